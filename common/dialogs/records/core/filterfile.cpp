/*
 * Converts between the lines of a filter file and the interval lists in suite(). Loading replaces
 * both lists, even when no line is usable. IntervalLines gives bare intervals, and FilterFileLines
 * adds the kind numbers that loading looks for.
 */
#include "common/dialogs/records/core/filterfile.h"

#include "common/data/codes.h"
#include "common/data/fieldreaders.h"

namespace kvp {

bool LoadFilterLines(const QStringList& lines) {
    ClearPktnrIntervals();
    for (const QString& line : lines) {
        int pos = 1;
        int status = 0;
        int32_t kind = 0;
        ReadIntField(line, kind, pos, status);
        if (status != fieldOk || (kind != pktnrIntervalKind && kind != codeIntervalKind)) continue;
        // pos counts from 1 but mid() from 0: with pos at 3, "47 100>200" leaves "100>200".
        AddPktnrInterval(kind, line.mid(pos - 1).trimmed());
    }
    return suite().pktnrIntervals.count > 0 || suite().codeIntervals.count > 0;
}

QStringList IntervalLines(const IntervalList& list) {
    QStringList lines;
    // The second test keeps the index within intervalCount even if count is larger.
    for (int i = 0; i < list.count && i < intervalCount; ++i)
        lines.append(list.from[i] == list.to[i] ? list.from[i]
                                                : list.from[i] + QLatin1Char('>') + list.to[i]);
    return lines;
}

QStringList FilterFileLines(const QStringList& numberLines, const QStringList& codeLines) {
    QStringList out;
    for (const QString& l : numberLines)
        if (!l.trimmed().isEmpty()) out.append(QStringLiteral("47 ") + l);
    for (const QString& l : codeLines)
        if (!l.trimmed().isEmpty()) out.append(QStringLiteral("48 ") + l);
    return out;
}

} // namespace kvp
