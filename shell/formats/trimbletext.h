#pragma once
// Reader of delimited Trimble text exports of set-ups, observations and comments (format 12
// of the raw-data conversion).
//
// Each line is split into fields (double quotes removed, the decimal sign turned into "."),
// and its first field chooses the kind: a line whose first field occurs inside the comment
// identifier is a comment, else inside the set-up identifier a set-up, else inside the
// observation identifier an observation (so "Topo" matches "Fikspunkt,Topo"); a line whose
// first field is empty or matches none is skipped. The index lists say, counted from 0, in
// which field each value stands:
//   set-up list:       number, code, x, y, z, instrument height, origin
//   observation list:  number, code, x, y, z, target height, horizontal direction,
//                      zenith angle, slope distance, origin
// Observations mode writes station and observation lines, coordinates mode point lines
// (the project's axis order and decimals); comments are written as info lines in both.
#include "shell/formats/conversionoutput.h"

#include <QString>

#include <iosfwd>

namespace kvp::formats {

struct TrimbleTextOptions {
    int dataType = 0;                          // 0 observations, 1 coordinates, other: comments only
    QString decimalSign = QStringLiteral(","); // "Decimaltegn"
    // "Skilletegn": "<TAB>" splits at tabs and at "|"; a blank (or empty) text splits at runs
    // of blanks and control characters; any other text at its first character.
    QString separator = QStringLiteral("<TAB>");
    QString setupId = QStringLiteral("Stationeringsopsætning");
    QString observationId = QStringLiteral("Fikspunkt,Topo");
    QString commentId = QStringLiteral("Overskrift");
    QString setupIndexes = QStringLiteral("2,4,10,11,12,23,25");
    QString observationIndexes = QStringLiteral("2,4,5,6,7,23,26,27,28,25");
};

// The stream layer. An index entry that is not a whole number, or that points past the
// fields of a line that uses it, ends the conversion with ok false and a message naming the
// line. On success records is the number of point, station and observation lines and the
// message is "<records> punkter gemt".
ConversionResult ConvertTrimbleText(std::istream& in, std::ostream& out, const TrimbleTextOptions& options);

// The form's call: the raw file and the output file as typed; the ten values are written to
// the debug log first. A missing raw file gives "Datafilen: <raw file> findes ikke ....".
ConversionResult ReadTrimbleText(const QString& rawFile, const QString& outputFile, const TrimbleTextOptions& options);

} // namespace kvp::formats
