#include "shell/core/extramenu.h"

namespace kvp::shell {

QList<SpecialItem> SpecialMenuItems(const MenuTable& menu) {
    QList<SpecialItem> items;
    for (const supMenu_type& m : menu)
        if (!m.exe.trimmed().isEmpty()) items.append({m.txt.trimmed(), m.exe.trimmed()});
    return items;
}

QList<SpecialLine> SpecialEditorLines(const MenuTable& menu) {
    QList<SpecialLine> lines;
    for (int i = 1; i <= specialEntryMax; ++i) {
        const QString text = menu[i].txt.trimmed();
        const QString program = menu[i].exe.trimmed();
        if (!text.isEmpty() || !program.isEmpty()) lines.append({text, program});
    }
    return lines;
}

bool StoreSpecialLines(const QList<SpecialLine>& lines, SuiteTables& s) {
    for (int i = 1; i < menuEntryCount; ++i)
        s.supMenu[i] = supMenu_type{};
    for (int i = 0; i < lines.size() && i < specialEntryMax; ++i)
        s.supMenu[i + 1] = {lines[i].text, lines[i].program};
    return SaveTovr3Par(s);
}

} // namespace kvp::shell
