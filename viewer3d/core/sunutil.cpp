/*
 * Computes the sun's direction from day, clock and place, converts project coordinates to
 * geographic ones, and offers small text, polygon, plane, kernel and world-file helpers.
 * SunPosition builds on EquationOfTime and the degree-based trigonometry, and GridConvergence
 * builds on transFormToGeo. The functions keep no state of their own; the project's zone,
 * hemisphere and axis order come in through SuiteTables.
 */
#include "viewer3d/core/sunutil.h"

#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "platform/debuglog.h"
#include "platform/textfile.h"
#include "viewer3d/core/tmerc.h"

#include <QFileInfo>

#include <cmath>

namespace kvp::viewer3d {

double CosDeg(double deg) { return std::cos(deg * 0.01745329251994); }
double SinDeg(double deg) { return std::sin(deg * 0.01745329251994); }
double TanDeg(double deg) { return std::tan(deg * M_PI / 180); }

// Counting from 31 December of the previous year makes 1 January day 1 and handles leap years: 1
// March is 60, or 61 in a leap year.
int DayOfYear(const QDate& date) {
    return int(QDate(date.year() - 1, 12, 31).daysTo(date));
}

// The bracket is in minutes and the division by 60 gives hours. On day 81 b is 0, so the result is
// -7.53 / 60, about -0.126 hours.
double EquationOfTime(int n) {
    const double b = (n - 81) * 360.0 / 364;
    return (9.87 * SinDeg(2 * b) - 7.53 * CosDeg(b) - 1.5 * SinDeg(b)) / 60;
}

double TimeZoneOffset(const QString& zone) {
    bool ok = false;
    double hours = zone.mid(3, 3).toInt(&ok);
    if (!ok) hours = 0;
    // The sign is read from the text, not from hours, because "-00" parses to 0 and would lose it:
    // "GMT-00:30" must give -0.5.
    if (zone.mid(7, 2) == u"30") hours += zone.mid(3, 1) == u"-" ? -0.5 : 0.5;
    return hours;
}

SunResult SunPosition(int n, double zoneHours, double clockHours, double lat, double lon) {
    const double e = EquationOfTime(n);
    const double m = 15 * zoneHours;
    const double decl = 23.45 * SinDeg((284 + n) * 360 / 365.25);
    // Hour angle in degrees, 0 at solar noon and positive before it. With zone 1, longitude 15,
    // clock 12 and e = 0 it is 15 + 180 - 15 - 180 = 0.
    const double h = m + 180 - lon - 15 * (clockHours + e);
    const double deg = 180 / M_PI;
    SunResult r;
    r.altitude = std::asin(CosDeg(h) * CosDeg(decl) * CosDeg(lat) + SinDeg(decl) * SinDeg(lat)) * deg;
    double cosA = (SinDeg(decl) - SinDeg(lat) * SinDeg(r.altitude)) / (CosDeg(r.altitude) * CosDeg(lat));
    // Rounding can carry the quotient just past 1 at solar noon.
    if (cosA > 1 && cosA < 1 + 1e-12) cosA = 1;
    // The same correction for the sun due south, where the cosine is -1; without it acos would
    // return NaN.
    if (cosA < -1 && cosA > -1 - 1e-12) cosA = -1;
    r.azimuth = std::acos(cosA) * deg;
    // acos covers just 0 to 180, the eastern half. A negative sine of h means afternoon, so the
    // angle is mirrored to the west: 120 becomes 240.
    if (SinDeg(h) < 0) r.azimuth = 360 - r.azimuth;
    r.direction = {CosDeg(r.azimuth), SinDeg(r.azimuth), 0};
    return r;
}

int transFormToGeo(double northing, double easting, double& lat, double& lon, const SuiteTables& s) {
    const int zone = TrimBlanks(s.utmZone).toInt();
    const QString hemisphere = TextToUpper(TrimBlanks(s.hemisphere));
    platform::logWrite(QStringLiteral("transFormToGeo"));
    platform::logWrite(QStringLiteral("%1 %2 %3 %4").arg(zone).arg(hemisphere).arg(northing, 0, 'f', 3).arg(easting, 0, 'f', 3));
    // UtmToGeodetic takes easting before northing, the reverse of this function's own parameters.
    // Its angles are scaled from radians to degrees in place below, whatever code it returns.
    const int code = UtmToGeodetic(zone, hemisphere, easting, northing, lat, lon);
    lat *= 180 / M_PI;
    lon *= 180 / M_PI;
    platform::logWrite(QStringLiteral("%1 %2 %3").arg(code).arg(lat, 0, 'f', 8).arg(lon, 0, 'f', 8));
    return code;
}

double GridConvergence(double northing, double easting, const SuiteTables& s) {
    double lat = 0, lon = 0;
    transFormToGeo(northing, easting, lat, lon, s);
    const int zone = TrimBlanks(s.utmZone).toInt();
    // Central meridian of the six-degree zone: zone 32 gives 192 - 183 = 9 degrees east.
    const double lon0 = 6.0 * zone - 183;
    const double c = std::atan(TanDeg(lon - lon0) * SinDeg(lat));
    platform::logWrite(QStringLiteral("utmZone %1").arg(zone));
    platform::logWrite(QStringLiteral("lat %1").arg(lat, 0, 'f', 6));
    platform::logWrite(QStringLiteral("long %1").arg(lon, 0, 'f', 6));
    // c is still in radians here, so the logged figure differs from the returned one, which is in
    // degrees.
    platform::logWrite(QStringLiteral("GridC %1").arg(c, 0, 'f', 6));
    return c * 180 / M_PI;
}

QString getFromHint(const QString& text, int index) {
    const QStringList parts = text.split(u'|');
    return index >= 0 && index < parts.size() ? parts[index] : QString();
}

// A negative index returns the text unchanged. Setting field 2 of "a" to "x" gives "a||x".
QString SetHintField(const QString& text, int index, const QString& value) {
    QStringList parts = text.split(u'|');
    if (index < 0) return text;
    while (parts.size() <= index) parts << QString();
    parts[index] = value;
    return parts.join(u'|');
}

bool PointInPolygon(int count, const std::vector<double>& f, const std::vector<double>& s, double x,
                    double y) {
    // Clamping to both vector sizes keeps the indexing below in range even when the caller's count
    // is too large.
    count = std::min<int>({count, 10000, int(f.size()), int(s.size())});
    if (count <= 0) return false;
    bool inside = false;
    int j = count - 1;
    for (int i = 0; i < count; ++i) {
        // Casts a ray towards larger f and flips inside at each crossing. The half-open test on s
        // counts a vertex shared by two edges going the same way once, and it skips edges with
        // equal s values, so the division cannot be by zero.
        if (((s[i] <= y && y < s[j]) || (s[j] <= y && y < s[i])) &&
            x < f[i] + (f[j] - f[i]) * (y - s[i]) / (s[j] - s[i]))
            inside = !inside;
        j = i;
    }
    return inside;
}

namespace {

// A zero vector is returned unchanged, which avoids dividing by zero.
Vec3 normalised(const Vec3& v) {
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (l == 0) return v;
    return {v[0] / l, v[1] / l, v[2] / l};
}

} // namespace

// a needs neither unit length nor a right angle to b, since the cross product is normalised again.
// If a and b are parallel the width direction is zero and the corners coincide in pairs. The first
// sign runs along the height, the second along the width.
std::array<Vec3, 4> PlaneCorners(const Vec3& p, const Vec3& a, const Vec3& b, double w, double h) {
    const Vec3 u = normalised(b);
    const Vec3 v = normalised({a[1] * u[2] - a[2] * u[1], a[2] * u[0] - a[0] * u[2], a[0] * u[1] - a[1] * u[0]});
    auto corner = [&](double su, double sv) {
        return Vec3{p[0] + su * h / 2 * u[0] + sv * w / 2 * v[0], p[1] + su * h / 2 * u[1] + sv * w / 2 * v[1],
                    p[2] + su * h / 2 * u[2] + sv * w / 2 * v[2]};
    };
    return {corner(-1, -1), corner(-1, 1), corner(1, -1), corner(1, 1)};
}

std::vector<double> GaussKernel(int& size, double sigma) {
    // Integer halving makes the size odd and at least 1, and the caller's variable is updated: 4
    // becomes 5, 0 becomes 1.
    const int half = std::max(size, 0) / 2;
    size = 2 * half + 1;
    std::vector<double> k(std::size_t(size) * std::size_t(size));
    double sum = 0;
    for (int i = -half; i <= half; ++i)
        for (int j = -half; j <= half; ++j) {
            const double v = std::exp(-(i * i + j * j) / (2 * sigma * sigma)) * 2 * M_PI * sigma * sigma;
            k[std::size_t((i + half) * size + (j + half))] = v;
            sum += v;
        }
    if (sum > 0)
        for (double& v : k) v /= sum;
    return k;
}

QString WorldFileName(const QString& picture) {
    const QFileInfo info(picture);
    const QString ext = info.suffix().toUpper();
    // First and third letters of the suffix plus W, so "tiff" gives "tfw"; a suffix under three
    // letters just gains the W.
    const QString worldExt = ext.size() >= 3 ? QString(ext[0]) + ext[2] + u'W' : ext + u'W';
    // Only the name is lower-cased: the folder must keep its spelling to be found.
    const QString name = TextToLower(info.completeBaseName() + u'.' + worldExt);
    const qsizetype cut = picture.size() - info.fileName().size();
    return picture.left(cut) + name;
}

bool WriteWorldFile(const QString& picture, int columns, double width, double left, double top,
                    const SuiteTables& s) {
    if (columns <= 0) return false;
    const double cell = width / columns;
    // A world file refers to the centre of the upper-left pixel, hence the half-cell shift. With
    // 100 columns over 200 units and left 1000, the cell is 2 and x is 1001.
    double x = left + cell / 2;
    if (s.axisOrder == u"NW") x = -x;
    const double y = top - cell / 2;
    auto coord = [](double v) { return TrimBlanks(std::fabs(v) < 180 ? FormatGeo(v) : FormatCoord(v)); };
    const QStringList lines = {QString::asprintf("%12.6f", cell), QStringLiteral("0"), QStringLiteral("0"),
                               QString::asprintf("%12.6f", -cell), coord(x), coord(y)};
    return platform::writeTextFile(WorldFileName(picture), lines) == platform::FileError::None;
}

} // namespace kvp::viewer3d
