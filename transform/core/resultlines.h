#pragma once
// The point lines that the transformation program builds itself (not the catalogue's own
// point records): geographic point lines, the result-file lines of a single point and the
// line the copy button puts on the clipboard.
#include <QString>

namespace kvp::trans {

// " 6 ", the number left-aligned in 12, " ", the code left-aligned in 10, " ", the two values
// given as texts with two blanks between them, two blanks and the height by FormatReal12.
QString PointLineOf(const QString& number, const QString& code, const QString& first, const QString& second,
                    double height);
// A point line of a geographic system: both values "%12.<geo decimals>f".
QString GeoPointLine(const QString& number, const QString& code, double first, double second, double height);
// " 8 EPSG:<from> --> EPSG:<to>", the first result-file line of a single point.
QString ResultHeaderLine(int fromCode, int toCode);
// " 6 ", the number left-aligned in 12, " ", "-" left-aligned in 10, " ", then each of the two
// coordinates and the height left-aligned in 12 with two blanks before it (longer texts cut).
QString ClipboardPointLine(const QString& number, const QString& first, const QString& second,
                           const QString& height);

} // namespace kvp::trans
