#pragma once
// What the print, print-to-picture and plot windows ask of the map window that owns them:
// the pick commands on the map, a redraw, and the map's current view.
#include "common/data/records.h"

#include <QStringList>

#include <functional>

namespace kvp {

struct PrintWindowHost {
    // State and sub-state of the pick commands: 1/3 pick the area by two corners, 4/3 move it,
    // 4/4 place it by one click, 12/14, 12/21, 12/25 place the north arrow, the scale bar, the
    // legend.
    std::function<void(int state, int subState)> startPick;
    std::function<void()> redraw;
    // The map's current view (its rotation turns the area).
    std::function<view_type()> currentView;
    // The printer dialog before a print; false cancels (unset: no dialog).
    std::function<bool()> askPrinter;
    // The printer set-up dialog; true after OK (unset: no dialog).
    std::function<bool()> setupPrinter;
    // The window is closing.
    std::function<void()> closed;
};

// The scales the print and plot windows offer.
inline QStringList printScaleItems() {
    return {QStringLiteral("10"),     QStringLiteral("20"),     QStringLiteral("50"),     QStringLiteral("100"),
            QStringLiteral("200"),    QStringLiteral("250"),    QStringLiteral("500"),    QStringLiteral("1000"),
            QStringLiteral("1500"),   QStringLiteral("2000"),   QStringLiteral("2500"),   QStringLiteral("4000"),
            QStringLiteral("5000"),   QStringLiteral("10000"),  QStringLiteral("20000"),  QStringLiteral("25000"),
            QStringLiteral("50000"),  QStringLiteral("100000"), QStringLiteral("500000"), QStringLiteral("1000000")};
}

} // namespace kvp
