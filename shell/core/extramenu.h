#pragma once
// The Special menu: up to nine programs of the user's own choice, kept in tovr3.par as ten
// slots of menu text and program (slot 0 never used).
#include "common/data/settingsfiles.h"
#include "common/data/suitestate.h"

#include <QList>
#include <QString>

namespace kvp::shell {

inline constexpr int specialEntryMax = 9;

// One menu item built from a slot.
struct SpecialItem {
    QString caption; // the trimmed menu text (may be empty)
    QString program; // the trimmed program text, the item's hint
};
// The items of the Special menu: the slots in order whose trimmed program is not empty.
QList<SpecialItem> SpecialMenuItems(const MenuTable& menu);

// One line of the Special-menu editor.
struct SpecialLine {
    QString text;
    QString program;
    bool operator==(const SpecialLine&) const = default;
};
// The editor's lines: slots 1 to 9 in order whose trimmed menu text or trimmed program is
// not empty (an entry with a program and no text is kept, so that "&OK" does not lose it),
// both texts trimmed.
QList<SpecialLine> SpecialEditorLines(const MenuTable& menu);
// "&OK": slots 1 to 9 emptied, the lines copied into slots 1, 2, ... as typed (at most nine),
// tovr3.par written. False when it could not be written (the slots are changed all the same).
bool StoreSpecialLines(const QList<SpecialLine>& lines, SuiteTables& s);

} // namespace kvp::shell
