// The cell library on arbitrary bytes: indexing it and placing each of its cells.
#include <cstddef>
#include <cstdint>
#include <string>

#include "modules/kvpmst/cell_library.h"
#include "modules/lib/modlib.h"

// Loads the input as a cell library and places each named cell with three_d off and on, turned and
// unevenly scaled so that the placement arithmetic is exercised too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvp::modlib::reset_library();
    kvp::mst::CellLibrary cells;
    // The parity of the input length picks the second argument, so both values are reached without
    // spending a byte.
    cells.load(std::string(reinterpret_cast<const char*>(data), size), size % 2 == 0);
    for (bool three_d : {false, true}) {
        kvp::mst::ElementWriter out(three_d);
        kvp::mst::CellLibrary::Placement p;
        p.at = {1000, 2000, 0};
        p.rotation = 0.5;
        p.sx = 2;
        p.sy = 0.5;
        for (const std::string& name : cells.names()) {
            int32_t bad = 0;
            cells.place(name, p, out, bad);
        }
    }
    return 0;
}
