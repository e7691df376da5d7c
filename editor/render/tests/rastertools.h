#pragma once
// gdalinfo as the judge of the rasters the tests write.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace kvp::test {

// gdalinfo's geotransform and driver of a raster, or an empty object without gdalinfo.
inline QJsonObject gdalinfo(const QString& file) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gdalinfo"));
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-json"), file});
    p.waitForFinished();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

} // namespace kvp::test
