#pragma once
// Raster tiles made by gdal_create for the merge tests, and what gdalinfo and
// gdallocationinfo say of the merged file.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kvp::tools::test {

inline QByteArray RunGdalTool(const QString& tool, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(120000)) return {};
    if (exitCode) *exitCode = p.exitCode();
    return p.readAllStandardOutput();
}

// A one-band Byte tile of constant value, 1 m pixels, upper-left corner (ulx, uly).
inline bool MakeTile(const QString& path, double ulx, double uly, int width, int height, int value) {
    int code = -1;
    RunGdalTool("gdal_create", {"-of", "GTiff", "-outsize", QString::number(width), QString::number(height), "-bands", "1",
                                "-ot", "Byte", "-burn", QString::number(value), "-a_srs", "EPSG:25832", "-a_ullr",
                                QString::number(ulx, 'f', 3), QString::number(uly, 'f', 3), QString::number(ulx + width, 'f', 3),
                                QString::number(uly - height, 'f', 3), path},
                &code);
    return code == 0;
}

inline QJsonObject GdalInfo(const QString& path) {
    return QJsonDocument::fromJson(RunGdalTool("gdalinfo", {"-json", path})).object();
}

inline QString ValueAt(const QString& path, double x, double y) {
    return QString::fromUtf8(
               RunGdalTool("gdallocationinfo", {"-valonly", "-geoloc", path, QString::number(x, 'f', 3), QString::number(y, 'f', 3)}))
        .trimmed();
}

} // namespace kvp::tools::test
