#pragma once
// The coordinate grid's spacings that the menus and the settings dialog offer, and the rule
// that finds the entry showing a spacing.
#include <QStringList>

namespace kvp {

// The grid-spacing entries of the net menu ("0.01" .. "50000") and of the tool button's menu
// ("0.01" .. "50000.0"), and their values (metres).
const QStringList& gridSpacingCaptions();
const QStringList& gridSpacingButtonCaptions();
double gridSpacingValue(int entry);
// The entry (0..9) that shows spacing, compared after rounding to whole numbers, halves to
// even: 0.01 as spacing x 100, 0.1 as spacing x 10, the others as the spacing itself; -1 when
// none does.
int gridSpacingEntry(double spacing);

} // namespace kvp
