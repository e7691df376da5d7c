/*
 * Gathers the codes of a table's LINE entries as a list, from which the second function settles on
 * one.
 */
#include "viewer3d/core/gridlinecodes.h"

namespace kvp::viewer3d {

QStringList GridLineCodes(const Code3DTable& table) {
    QStringList codes;
    for (int slot = 1; slot <= table.count(); ++slot)
        if (table.entry(slot).mat_type.trimmed().compare(QLatin1String("LINE"), Qt::CaseInsensitive) == 0)
            codes << table.entry(slot).mat_code.trimmed();
    // Text order: "100" comes before "20".
    codes.sort();
    return codes;
}

QString ChooseGridLineCode(const QStringList& codes, const QString& wanted) {
    if (codes.isEmpty() || codes.contains(wanted)) return wanted;
    return codes.front();
}

} // namespace kvp::viewer3d
