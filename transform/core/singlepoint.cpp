/*
 * Transforms one typed point and turns the result into texts for the output fields and the result
 * file. The step routine fills a local result; unless its status is Ok, the caller gets just the
 * codes, the status and a message. A geographic result arrives in radians and is written in two
 * ways, split into fields and packed into one number, while a plain pair uses the same text for
 * both, trimmed for the fields.
 */
#include "transform/core/singlepoint.h"

#include "common/data/numformat.h"
#include "transform/core/angleformats.h"
#include "transform/core/resultlines.h"

#include <cmath>

namespace kvp::trans {

namespace {

const StepOptions singleOptions{false, true, true};

QString GeoText(double value, int decimals) {
    return FormatRealWD(12, decimals, value).trimmed();
}

// The output fields of one geographic value (radians) in the angle format.
QStringList GeoFields(double rad, const QString& format, int decimals) {
    if (format == QLatin1String("GMS")) {
        const DegMinSec d = RadToDegMinSec(rad);
        // Rounding to integers makes whole degrees and minutes print without a decimal part; the
        // seconds alone take the decimals.
        return {QString::number(std::lround(d.degrees)), QString::number(std::lround(d.minutes)),
                GeoText(d.seconds, decimals)};
    }
    if (format == QLatin1String("GM")) {
        const DegMinSec d = RadToDegMin(rad);
        return {QString::number(std::lround(d.degrees)), GeoText(d.minutes, decimals)};
    }
    return {GeoText(RadToAngleFormat(rad, format), decimals)};
}

} // namespace

double AngleFieldsValue(const QString& format, double degrees, double minutes, double seconds) {
    // 56, 13 and 47.604 give 560000 + 1300 + 47.604 = 561347.604 as one packed number.
    if (format == QLatin1String("GMS")) return degrees * 10000 + minutes * 100 + seconds;
    if (format == QLatin1String("GM")) return degrees * 100 + minutes;
    return degrees;
}

SinglePointResult TransformSinglePoint(const TransformRequest& r, const SinglePointInput& in,
                                       const SuiteTables& s) {
    SinglePointResult res;
    res.fromCode = EpsgCodeOfSystem(r.from);
    res.toCode = EpsgCodeOfSystem(r.to);
    // Blank input becomes "1", so neither column of the point line is left empty.
    const QString number = in.number.trimmed().isEmpty() ? QStringLiteral("1") : in.number.trimmed();
    const QString code = in.code.trimmed().isEmpty() ? QStringLiteral("1") : in.code.trimmed();

    StepsOut out;
    res.status = TransformPair(r, in.c1, in.c2, in.h, singleOptions, out, false);
    if (res.status != TransformStatus::Ok) {
        res.message = TransformStatusMessage(res.status, r.from.name, r.to.name);
        return res;
    }
    res.number = number;
    const bool geoTarget = IsGeoSystem(r.to.name);
    QString line1, line2;
    if (geoTarget) {
        res.first = GeoFields(out.first, r.angleFormat, s.geoDecimals);
        res.second = GeoFields(out.second, r.angleFormat, s.geoDecimals);
        // For "GMS" the line takes one packed value such as 561347.604, not the three field texts.
        line1 = FormatRealWD(12, s.geoDecimals, RadToAngleFormat(out.first, r.angleFormat));
        line2 = FormatRealWD(12, s.geoDecimals, RadToAngleFormat(out.second, r.angleFormat));
    } else {
        line1 = FormatCoord(out.first);
        line2 = FormatCoord(out.second);
        res.first = {line1.trimmed()};
        res.second = {line2.trimmed()};
    }
    res.z = FormatReal12(out.height).trimmed();
    // The shift in height from input to output: 10 in and 46.5 out give 36.5. It is filled in even
    // when the flag below is false.
    res.geoidHeight = FormatReal12(out.height - in.h).trimmed();
    res.showGeoidHeight = r.from.heightSystem == QLatin1String("ELLIPSOIDE") ||
                          r.to.heightSystem == QLatin1String("ELLIPSOIDE");
    res.resultLines = {ResultHeaderLine(res.fromCode, res.toCode),
                       PointLineOf(number, code, line1, line2, out.height)};
    return res;
}

} // namespace kvp::trans
