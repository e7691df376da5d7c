#pragma once
// The order of grid cells when a window sorts its rows by a column: cells that both read as
// numbers compare as numbers ("9" before "10"), any other pair as texts by the locale's
// comparison ("10" before "A1").
#include <QString>

namespace kvp {

// Negative, zero or positive.
int CompareGridCells(const QString& a, const QString& b);

} // namespace kvp
