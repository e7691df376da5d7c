// Fuzz target of the terrain grid's ASCII reader: the bytes become a grid file that is loaded
// whole and by a box, and queried. Built with libFuzzer under Clang (-DKVP_FUZZ_LIBFUZZER=ON);
// otherwise with the file driver of platform/fuzz/fuzz_driver.cpp.
#include "common/geometry/geometry_state.h"
#include "common/geometry/terrain_grid.h"
#include "platform/fuzz/fuzz_support.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    kvp::geometryState().logWrite = [](const std::string&) {};
    const QString file = QString::fromStdString(kvp::fuzz::Scratch::file("grid.asc", data, size).string());
    kvp::TGrd g;
    if (g.Loadfromfile(file) == kvp::GridStatus::Ok) {
        for (double f : {0.0, 0.5, 1.5, 7.25})
            (void)g.getTerrainZ(g.OriginY + f * g.cellsize, g.originX + f * g.cellsize);
        kvp::TGrd b;
        b.outXMin = g.OriginY;
        b.outXMax = g.OriginY + 3 * static_cast<double>(g.cellsize);
        b.outYMin = -(g.originX + 3 * static_cast<double>(g.cellsize));
        b.outYMax = -g.originX;
        (void)b.LoadfromfileBox(file);
    }
    return 0;
}
