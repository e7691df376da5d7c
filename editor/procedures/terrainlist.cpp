/*
 * Measures terrain files, through GetRasterInfo or the header of an ASCII grid, and writes their
 * extents into the lines of a list. measureTerrainList works on a copy of the list and formats
 * each Extent with listLine, so the number and order of the lines stay the same.
 */
#include "editor/procedures/terrainlist.h"

#include "common/data/numformat.h"
#include "common/geometry/terrain_grid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <optional>

namespace kvp {

QStringList terrainFilesInFolder(const QString& folder, const QString& pattern) {
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

namespace {

struct Extent {
    double x = 0, y = 0, width = 0, height = 0;
};

// The header value of an ASCII grid line: the text after the first blank, at most 20 characters.
std::optional<double> headerValue(const QString& line) {
    // Relies on a simplified line, where one blank parts keyword and number: "ncols 200" gives
    // 200.
    const int blank = line.indexOf(QLatin1Char(' '));
    if (blank < 0) return std::nullopt;
    bool ok = false;
    const double v = line.mid(blank + 1, 20).trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// nullopt when the header cannot be read.
std::optional<Extent> ascExtent(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    QTextStream in(&f);
    QStringList header;
    for (int i = 0; i < 5 && !in.atEnd(); ++i) header << in.readLine().simplified();
    if (header.size() < 5) return std::nullopt;
    // Values go by position: columns, rows, x, y, cell size. 200 columns of size 10 give a width
    // of 2000.
    double v[5];
    for (int i = 0; i < 5; ++i) {
        const auto value = headerValue(header[i]);
        if (!value) return std::nullopt;
        v[i] = *value;
    }
    Extent e{v[2], v[3], v[0] * v[4], v[1] * v[4]};
    if (!header[2].toUpper().contains(QLatin1String("XLLCORNER"))) {
        // With cell size 10, a centre at 505 gives a left edge at 500.
        e.x -= v[4] / 2;
        e.y -= v[4] / 2;
    }
    return e;
}

// The order south, west, north, east is the one addBitmapFootprint reads.
QString listLine(const QString& name, const Extent& e) {
    return name + u',' + FormatCoord(e.y) + u',' + FormatCoord(e.x) + u',' + FormatCoord(e.y + e.height) + u',' +
           FormatCoord(e.x + e.width);
}

} // namespace

QStringList measureTerrainList(const QString& folder, const QStringList& lines, bool& ok) {
    ok = true;
    QStringList out = lines;
    for (int i = 0; i < out.size(); ++i) {
        // Only the text before the first comma counts, so a line that already has an extent is
        // measured afresh.
        const QString name = out[i].section(u',', 0, 0).trimmed();
        const QString file = QDir(folder).filePath(name);
        if (name.isEmpty() || !QFileInfo(file).isFile()) continue;
        const QString ext = QFileInfo(name).suffix().toUpper();
        if (ext == QLatin1String("TIF")) {
            const RasterInfo r = GetRasterInfo(file);
            if (!r.ok) continue;
            // Without a positive cell height the cells are taken as square.
            const double cellHeight = r.cellHeight > 0 ? r.cellHeight : r.cellSize;
            out[i] = listLine(name, Extent{r.lowerLeftX, r.lowerLeftY, r.width * r.cellSize, r.height * cellHeight});
        } else if (ext == QLatin1String("ASC")) {
            const auto e = ascExtent(file);
            if (!e) {
                // Lines measured before this one keep their new extents.
                ok = false;
                return out;
            }
            out[i] = listLine(name, *e);
        }
    }
    return out;
}

} // namespace kvp
