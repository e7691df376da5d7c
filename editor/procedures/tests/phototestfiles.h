#pragma once
// Test photos: small JPEGs written by Qt and tagged by exiftool, and the project coordinates
// of a geographic position by PROJ's cs2cs (EPSG:4326 to EPSG:25832).
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cmath>

namespace kvp::test {

inline bool photoToolsPresent() {
    return !QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("cs2cs")).isEmpty();
}

// A width x height JPEG of one colour with a black left half-column (so a turn shows).
inline bool writeTestPhoto(const QString& file, int width = 40, int height = 20, QColor colour = Qt::yellow) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 4; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
    return image.save(file, "JPEG", 95);
}

// exiftool with the tag assignments ("-GPSLatitude=56.1", ...) on the file, in place.
inline bool tagPhoto(const QString& file, const QStringList& tags) {
    QProcess p;
    p.start(QStringLiteral("exiftool"), QStringList{QStringLiteral("-q"), QStringLiteral("-overwrite_original")} + tags +
                                            QStringList{file});
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The GPS tags of a signed position (south and west negative) and altitude.
inline QStringList gpsTags(double lat, double lon, double altitude) {
    return {QStringLiteral("-GPSLatitude=%1").arg(std::abs(lat), 0, 'f', 7),
            QStringLiteral("-GPSLatitudeRef=") + QLatin1String(lat < 0 ? "S" : "N"),
            QStringLiteral("-GPSLongitude=%1").arg(std::abs(lon), 0, 'f', 7),
            QStringLiteral("-GPSLongitudeRef=") + QLatin1String(lon < 0 ? "W" : "E"),
            QStringLiteral("-GPSAltitude=%1").arg(std::abs(altitude), 0, 'f', 2),
            QStringLiteral("-GPSAltitudeRef#=%1").arg(altitude < 0 ? 1 : 0)};
}

// cs2cs EPSG:4326 EPSG:25832 of (lat, lon): (easting, northing); NaN on failure.
inline QPointF utm32OfCs2cs(double lat, double lon) {
    QProcess p;
    p.start(QStringLiteral("cs2cs"), {QStringLiteral("-f"), QStringLiteral("%.4f"), QStringLiteral("EPSG:4326"),
                                      QStringLiteral("EPSG:25832")});
    p.write(QByteArray::number(lat, 'f', 9) + ' ' + QByteArray::number(lon, 'f', 9) + '\n');
    p.closeWriteChannel();
    if (!p.waitForFinished(10000)) return {qQNaN(), qQNaN()};
    const QStringList f = QString::fromLatin1(p.readAllStandardOutput()).simplified().split(u' ');
    if (f.size() < 2) return {qQNaN(), qQNaN()};
    return {f[0].toDouble(), f[1].toDouble()};
}

} // namespace kvp::test
