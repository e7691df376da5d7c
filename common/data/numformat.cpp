#include "common/data/numformat.h"

#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace kvp {

namespace {

constexpr int maxDecimals = 18;

// x in fixed notation with the given decimals, locale-free, correctly rounded like printf.
QString fixedText(double x, int decimals) {
    decimals = std::clamp(decimals, 0, maxDecimals);
    // Largest case: sign, 309 integer digits of DBL_MAX, point, 18 decimals.
    char buf[352];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buf, r.ptr - buf);
}

// The shortest fixed text of x that reads back as x, with at least minDecimals decimals.
template <typename T> QString exactText(T x, int minDecimals) {
    // Largest case: sign, 309 integer digits, or a point and 330 decimals of a tiny value.
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    if (r.ec != std::errc()) return QString::number(double(x), 'g', 17);
    const std::string_view text(buf, std::size_t(r.ptr - buf));
    const std::size_t point = text.find('.');
    const int decimals = point == std::string_view::npos ? 0 : int(text.size() - point - 1);
    const int wanted = std::clamp(minDecimals, 0, maxDecimals);
    if (decimals < wanted && std::isfinite(x)) // more digits than the shortest still read back
        r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, wanted);
    return QString::fromLatin1(buf, r.ptr - buf);
}

QString dashes(int width) {
    return QString(std::max(width, 0), u'-');
}

QString fixedField(int width, int decimals, double x) {
    if (IsUndef(x)) return dashes(width);
    return PadLeft(fixedText(x, decimals), width);
}

} // namespace

QString FormatCoord(double x) {
    const SuiteTables& s = suite();
    return fixedField(12, s.coordSystem == u"GEO" ? s.geoDecimals : s.coordDecimals, x);
}

QString FormatGeo(double x) {
    return fixedField(12, suite().geoDecimals, x);
}
QString FormatReal12(double x) {
    return fixedField(12, suite().heightDecimals, x);
}

QString FormatReal12Zero(double x) {
    if (IsUndef(x)) return QStringLiteral("0.0");
    return fixedField(12, suite().heightDecimals, x);
}

QString FormatReal9(double x) {
    return fixedField(9, suite().distanceDecimals, x);
}
QString FormatReal8(double x) {
    return fixedField(8, suite().angleDecimals, x);
}
QString FormatReal6(double x) {
    return fixedField(6, suite().instrHeightDecimals, x);
}

QString FormatRealWD(int width, int decimals, double x) {
    return fixedField(width, decimals, x);
}

QString FormatInt(int32_t n, int width) {
    if (IsUndefInt(n)) return dashes(width);
    return PadLeft(QString::number(n), width);
}

QString FormatRealTrim(int width, int decimals, double x) {
    if (IsUndef(x)) return QStringLiteral("-");
    decimals = std::clamp(decimals, 0, maxDecimals);
    // Without decimals the number is rounded, not cut to its whole part (12.6 is "13").
    const double whole = decimals == 0 ? std::nearbyint(x) : std::trunc(x);
    if (decimals == 0 || std::fabs(x - whole) < std::pow(10.0, -decimals))
        return whole == 0 ? QStringLiteral("0") : fixedText(whole, 0);
    return TrimBlanks(fixedField(width, decimals, x));
}

QString IntOrDash(int32_t n) {
    if (IsUndefInt(n)) return QStringLiteral("-");
    return QString::number(n);
}

QString FormatRealExact(double x, int minDecimals) {
    return exactText(x, minDecimals);
}

QString FormatFloatExact(float x, int minDecimals) {
    return exactText(x, minDecimals);
}

} // namespace kvp
