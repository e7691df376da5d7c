#pragma once
// Terrain surfaces as GeoTIFFs for comparing with GDAL's own tools: the heights as a raw
// float grid with its EHdr header, turned into a GeoTIFF by gdal_translate; and the grid's
// cell centres as a face list (two triangles per cell), the surface GDAL samples.
#include "common/data/records.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace kvp::test {

// Columns × rows of square cells; (x0, y0) the lower left corner; height(x, y) at cell centres.
struct TerrainRaster {
    int cols = 0, rows = 0;
    double x0 = 0, y0 = 0, cell = 1;
    double centreX(int c) const { return x0 + (c + 0.5) * cell; }
    double centreY(int r) const { return y0 + (rows - r - 0.5) * cell; } // row 0 at the top
};

// The standard output of a tool, nullopt when it is missing or fails.
inline std::optional<QString> runTool(const QString& program, const QStringList& args, int timeoutMs = 120000) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(path, args);
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Writes the heights (row-major from the top row) as the GeoTIFF tifPath; false on failure.
inline bool writeGeoTiff(const QString& tifPath, const TerrainRaster& r, const std::vector<float>& heights) {
    const QString base = tifPath + QStringLiteral(".src");
    QFile bil(base + QStringLiteral(".bil"));
    if (!bil.open(QIODevice::WriteOnly)) return false;
    bil.write(reinterpret_cast<const char*>(heights.data()), qint64(heights.size() * sizeof(float)));
    bil.close();
    QFile hdr(base + QStringLiteral(".hdr"));
    if (!hdr.open(QIODevice::WriteOnly)) return false;
    hdr.write(QStringLiteral("BYTEORDER I\nLAYOUT BIL\nNROWS %1\nNCOLS %2\nNBANDS 1\nNBITS 32\nPIXELTYPE FLOAT\n"
                             "ULXMAP %3\nULYMAP %4\nXDIM %5\nYDIM %5\n")
                  .arg(r.rows)
                  .arg(r.cols)
                  .arg(r.centreX(0), 0, 'f', 6)
                  .arg(r.centreY(0), 0, 'f', 6)
                  .arg(r.cell, 0, 'f', 6)
                  .toLatin1());
    hdr.close();
    const bool ok = runTool(QStringLiteral("gdal_translate"),
                            {QStringLiteral("-q"), QStringLiteral("-of"), QStringLiteral("GTiff"),
                             base + QStringLiteral(".bil"), tifPath})
                        .has_value();
    QFile::remove(base + QStringLiteral(".bil"));
    QFile::remove(base + QStringLiteral(".hdr"));
    return ok;
}

inline std::vector<float> sampleRaster(const TerrainRaster& r, const std::function<double(double, double)>& height) {
    std::vector<float> z(std::size_t(r.cols) * std::size_t(r.rows));
    for (int row = 0; row < r.rows; ++row)
        for (int c = 0; c < r.cols; ++c)
            z[std::size_t(row) * std::size_t(r.cols) + std::size_t(c)] = float(height(r.centreX(c), r.centreY(row)));
    return z;
}

// The cell centres as vertices (heights as stored, in float) and two triangles per square of
// four neighbouring centres.
inline void rasterTriangles(const TerrainRaster& r, const std::vector<float>& heights, std::vector<XYZType>& vertices,
                            std::vector<TriangleType>& faces) {
    vertices.clear();
    faces.clear();
    vertices.reserve(heights.size());
    for (int row = 0; row < r.rows; ++row)
        for (int c = 0; c < r.cols; ++c)
            vertices.push_back(XYZType{r.centreX(c), r.centreY(row),
                                       double(heights[std::size_t(row) * std::size_t(r.cols) + std::size_t(c)])});
    faces.reserve(std::size_t(r.cols - 1) * std::size_t(r.rows - 1) * 2);
    for (int row = 0; row + 1 < r.rows; ++row)
        for (int c = 0; c + 1 < r.cols; ++c) {
            const int32_t a = row * r.cols + c, b = a + 1, d = a + r.cols, e = d + 1;
            faces.push_back(TriangleType{a, d, e, 0});
            faces.push_back(TriangleType{a, e, b, 0});
        }
}

} // namespace kvp::test
