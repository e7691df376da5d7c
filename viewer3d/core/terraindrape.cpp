/*
 * Works out which picture pixel colours each terrain cell. DrapeColours visits the cells and,
 * depending on whether a world file is given, maps them through PixelOfCell or
 * PixelOfCellStretched. Both functions treat grid row 0 as the southern edge and picture row 0 as
 * the top, and they report through inside whether the pixel may be read.
 */
#include "viewer3d/core/terraindrape.h"

#include "viewer3d/core/terrainpicture.h"

#include <QFile>
#include <QList>

#include <cmath>

namespace kvp::viewer3d {

std::optional<WorldFile> ParseWorldFile(const QByteArray& text) {
    std::vector<double> v;
    for (const QByteArray& raw : text.split('\n')) {
        QByteArray line = raw.trimmed();
        if (line.isEmpty()) continue;
        line.replace(',', '.');
        bool ok = false;
        const double x = line.toDouble(&ok);
        if (!ok || !std::isfinite(x)) return std::nullopt;
        v.push_back(x);
        // Reading stops at the sixth number, so whatever follows is not checked.
        if (v.size() == 6) break;
    }
    if (v.size() < 6) return std::nullopt;
    // The file's order a, d, b, e, c, f is also the member order of WorldFile; reordering the
    // members would silently swap values.
    WorldFile w{v[0], v[1], v[2], v[3], v[4], v[5]};
    // Written as a negated comparison so that a NaN determinant is rejected along with zero.
    if (!(std::fabs(w.a * w.e - w.b * w.d) > 0)) return std::nullopt;
    return w;
}

std::optional<WorldFile> ReadWorldFile(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // A world file is six short lines; more than this is not one.
    return ParseWorldFile(f.read(4096));
}

// Inverts the world file's equations. With a = 2, e = -2, b = d = 0, c = 1001 and f = 499, a cell
// centre at (1004.2, 495) gives u = 1.6 and v = 2, hence pixel (2, 2).
PixelPos PixelOfCell(const TGrd& grid, int row, int column, const WorldFile& w, int width, int height) {
    const double x = grid.originX + (column + 0.5) * double(grid.cellsize);
    const double y = grid.OriginY + (row + 0.5) * double(grid.cellsize);
    const double det = w.a * w.e - w.b * w.d;
    if (det == 0) return {};
    const double dx = x - w.c, dy = y - w.f;
    // The world file's numbers are for pixel centres: a pixel reaches half a pixel either way.
    const double u = (w.e * dx - w.b * dy) / det, v = (w.a * dy - w.d * dx) / det;
    const double px = std::floor(u + 0.5), py = std::floor(v + 0.5);
    PixelPos p;
    // The range is tested on the doubles, because converting a far-off value to int first could
    // overflow.
    p.inside = px >= 0 && py >= 0 && px < width && py < height;
    if (p.inside) {
        p.x = int(px);
        p.y = int(py);
    }
    return p;
}

PixelPos PixelOfCellStretched(const TGrd& grid, int row, int column, int width, int height) {
    if (grid.width <= 0 || grid.height <= 0 || row < 0 || column < 0 || row >= grid.height || column >= grid.width)
        return {};
    PixelPos p;
    p.x = std::min(width - 1, int(std::floor((column + 0.5) * width / grid.width)));
    // Flips the rows: with 4 grid rows over 8 pixel rows, row 0 lands on pixel row 7 and row 3 on
    // pixel row 1.
    p.y = std::min(height - 1, int(std::floor((grid.height - 1 - row + 0.5) * height / grid.height)));
    p.inside = width > 0 && height > 0;
    return p;
}

std::vector<std::vector<quint32>> DrapeColours(const TGrd& grid, const RgbaPicture& picture,
                                               const std::optional<WorldFile>& world) {
    // Negative grid sizes are raised to 0, since converted to size_t they would become huge.
    std::vector<std::vector<quint32>> out(std::size_t(std::max(grid.height, 0)),
                                          std::vector<quint32>(std::size_t(std::max(grid.width, 0)), 0u));
    for (int r = 0; r < grid.height; ++r)
        for (int c = 0; c < grid.width; ++c) {
            const PixelPos p = world ? PixelOfCell(grid, r, c, *world, picture.width, picture.height)
                                     : PixelOfCellStretched(grid, r, c, picture.width, picture.height);
            if (p.inside) out[std::size_t(r)][std::size_t(c)] = picture.at(p.x, p.y);
        }
    return out;
}

} // namespace kvp::viewer3d
