#pragma once
// Reference suns for the tests: the viewer's formulas written out in radians, the US national
// oceanic agency's general solar-position equations, and the UTM inverse by PROJ's cs2cs.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace kvp::test {

constexpr double sunRad = M_PI / 180;

// Azimuth and altitude (degrees) by the viewer's own formulas: declination
// 23.45 sin((284 + n) 360/365.25), equation of time (9.87 sin 2B - 7.53 cos B - 1.5 sin B)/60.
inline std::pair<double, double> viewerSun(int n, double zone, double t, double lat, double lon) {
    const double b = (n - 81) * 2 * M_PI / 364;
    const double e = (9.87 * std::sin(2 * b) - 7.53 * std::cos(b) - 1.5 * std::sin(b)) / 60;
    const double d = 23.45 * sunRad * std::sin((284 + n) * 2 * M_PI / 365.25);
    const double h = (15 * zone + 180 - lon - 15 * (t + e)) * sunRad;
    const double p = lat * sunRad;
    const double alt = std::asin(std::cos(h) * std::cos(d) * std::cos(p) + std::sin(d) * std::sin(p));
    double az = std::acos(std::clamp(
                    (std::sin(d) - std::sin(p) * std::sin(alt)) / (std::cos(alt) * std::cos(p)), -1.0, 1.0)) /
                sunRad;
    if (std::sin(h) < 0) az = 360 - az;
    return {az, alt / sunRad};
}

// The agency's equations: fractional year, equation of time in minutes, declination series;
// azimuth from north by atan2.
inline std::pair<double, double> noaaSun(int n, double zone, double t, double lat, double lon) {
    const double g = 2 * M_PI / 365 * (n - 1 + (t - 12) / 24);
    const double eqtime = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                    0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
    const double decl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) -
                        0.006758 * std::cos(2 * g) + 0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) +
                        0.00148 * std::sin(3 * g);
    const double tst = t * 60 + eqtime + 4 * lon - 60 * zone;
    const double ha = (tst / 4 - 180) * sunRad;
    const double phi = lat * sunRad;
    const double alt =
        std::asin(std::sin(phi) * std::sin(decl) + std::cos(phi) * std::cos(decl) * std::cos(ha));
    double az =
        std::atan2(std::sin(ha), std::cos(ha) * std::sin(phi) - std::tan(decl) * std::cos(phi)) / sunRad +
        180;
    if (az >= 360) az -= 360;
    return {az, alt / sunRad};
}

// Latitude and longitude of a UTM zone 32 north point by cs2cs; none without PROJ's tools.
inline std::optional<std::pair<double, double>> utm32ToGeo(double northing, double easting) {
    if (QStandardPaths::findExecutable(QStringLiteral("cs2cs")).isEmpty()) return std::nullopt;
    QProcess p;
    p.start(QStringLiteral("cs2cs"), {QStringLiteral("-f"), QStringLiteral("%.9f"),
                                      QStringLiteral("EPSG:25832"), QStringLiteral("EPSG:4258")});
    if (!p.waitForStarted()) return std::nullopt;
    p.write(QByteArray::number(easting, 'f', 3) + ' ' + QByteArray::number(northing, 'f', 3) + '\n');
    p.closeWriteChannel();
    p.waitForFinished();
    const QStringList f = QString::fromLatin1(p.readAllStandardOutput())
                              .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (f.size() < 2) return std::nullopt;
    return std::make_pair(f[0].toDouble(), f[1].toDouble());
}

} // namespace kvp::test
