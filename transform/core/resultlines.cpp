/*
 * Turns point values into the fixed-column text lines of the transformation program. The padding
 * and number formats set the columns, so the order and widths of the pieces are the format itself.
 * Geographic values are first turned into text and then go through the same builder as ready-made
 * texts.
 */
#include "transform/core/resultlines.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"

namespace kvp::trans {

QString PointLineOf(const QString& number, const QString& code, const QString& first, const QString& second,
                    double height) {
    return QStringLiteral(" 6 ") + PadRight(number, 12) + QLatin1Char(' ') + PadRight(code, 10) +
           QLatin1Char(' ') + first + QStringLiteral("  ") + second + QStringLiteral("  ") + FormatReal12(height);
}

QString GeoPointLine(const QString& number, const QString& code, double first, double second, double height) {
    const int n = suite().geoDecimals;
    return PointLineOf(number, code, FormatRealWD(12, n, first), FormatRealWD(12, n, second), height);
}

QString ResultHeaderLine(int fromCode, int toCode) {
    return QStringLiteral(" 8 EPSG:%1 --> EPSG:%2").arg(fromCode).arg(toCode);
}

QString ClipboardPointLine(const QString& number, const QString& first, const QString& second,
                           const QString& height) {
    // The dash fills the code column, and the single blank plus the two before the first value
    // leave three blanks there.
    return QStringLiteral(" 6 ") + PadRight(number, 12) + QLatin1Char(' ') + PadRight(QStringLiteral("-"), 10) +
           QLatin1Char(' ') + QStringLiteral("  ") + PadRight(first, 12) + QStringLiteral("  ") +
           PadRight(second, 12) + QStringLiteral("  ") + PadRight(height, 12);
}

} // namespace kvp::trans
