#pragma once
// Point filter files: one interval a line, "<kind> <interval>", kind 47 a point-number
// interval and 48 a point-code interval; the interval is "<from>><to>" or one value. Lines
// of other kinds are read and ignored; each list keeps at most 10 intervals.
#include "common/data/suitestate.h"

#include <QString>
#include <QStringList>

namespace kvp {

// Empties both interval lists of suite() and fills them from the lines. Gives whether the
// filter is on afterwards (either list holds an interval).
bool LoadFilterLines(const QStringList& lines);

// The intervals of a list, one a line: "<from>><to>", or the single value when both are equal.
QStringList IntervalLines(const IntervalList& list);

// The lines of a filter file: "47 " and each non-blank point-number line, then "48 " and each
// non-blank code line.
QStringList FilterFileLines(const QStringList& numberLines, const QStringList& codeLines);

} // namespace kvp
