// Fuzz target of the world-file reader: any bytes as a world file. What it accepts are six
// finite numbers of a pixel grid that is not degenerate, reading back the same when written
// again, and the drape's pixel of every cell of a small grid lies inside the picture or is
// marked outside.
#include "platform/fuzz/qt_fuzz_support.h"
#include "viewer3d/core/terraindrape.h"
#include "viewer3d/core/terrainpicture.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>

using namespace kvp;
using namespace kvp::viewer3d;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<WorldFile> w = ParseWorldFile(text);
    if (!w) return 0;
    for (double v : {w->a, w->d, w->b, w->e, w->c, w->f}) fuzz::expect(std::isfinite(v), "finite numbers");
    fuzz::expect(w->a * w->e - w->b * w->d != 0, "a pixel grid that is not degenerate");
    QByteArray again;
    for (double v : {w->a, w->d, w->b, w->e, w->c, w->f}) again += QByteArray::number(v, 'g', 17) + '\n';
    const std::optional<WorldFile> back = ParseWorldFile(again);
    fuzz::expect(back && back->a == w->a && back->d == w->d && back->b == w->b && back->e == w->e &&
                     back->c == w->c && back->f == w->f,
                 "written again it reads the same");
    TGrd grid;
    grid.CreateBase(4, 3, 0, 0, 1, -9999);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            const PixelPos p = PixelOfCell(grid, r, c, *w, 5, 6);
            fuzz::expect(!p.inside || (p.x >= 0 && p.x < 5 && p.y >= 0 && p.y < 6), "inside the picture");
        }
    return 0;
}
