// The design-file element reader on arbitrary bytes: every element it yields lies inside the
// file and inside the 768-word buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "modules/kvpmst/dgn_elements.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvp::mst::ElementReader reader(std::string(reinterpret_cast<const char*>(data), size));
    kvp::mst::Element e;
    for (int n = 0; n < 100000; ++n) {
        const auto next = reader.next(e, n == 0);
        if (next == kvp::mst::ElementReader::Next::End ||
            next == kvp::mst::ElementReader::Next::NotDesignFile)
            break;
        if (next != kvp::mst::ElementReader::Next::Element) continue;
        if (e.w.size() > kvp::mst::kMaxElementWords || e.w.size() * 2 > size) std::abort();
        (void)e.real(19);
        (void)e.int32(e.w.size());
    }
    return 0;
}
