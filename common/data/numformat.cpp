#include "common/data/numformat.h"

#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

} // namespace kvp
