/*
 * Keeps the point filter in two forms, the shell-wide interval lists and the "47 " and "48 " lines
 * of a filter file. Confirming the dialog writes its memo lines out and refills the lists from
 * them; a later module call builds the file from the lists alone, so the memo texts need not be
 * kept.
 */
#include "shell/core/sharedfilterfile.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "common/dialogs/records/core/filterfile.h"
#include "platform/textfile.h"

namespace kvp::shell {

QStringList MemoLines(const QString& memoText) {
    if (memoText.isEmpty()) return {};
    QStringList lines = memoText.split(u'\n');
    // "1\n2\n" splits into "1", "2" and "", and just that last piece goes: "1\n\n" still keeps one
    // blank line.
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    return lines;
}

bool SaveDialogFilter(const QStringList& numberLines, const QStringList& codeLines, const QString& file) {
    ClearPktnrIntervals();
    QStringList out;
    for (const QString& l : numberLines) {
        out.append(QStringLiteral("47 ") + l);
        AddPktnrInterval(pktnrIntervalKind, l.trimmed());
    }
    for (const QString& l : codeLines) {
        out.append(QStringLiteral("48 ") + l);
        AddPktnrInterval(codeIntervalKind, l.trimmed());
    }
    return platform::writeTextFile(file, out) == platform::FileError::None;
}

QStringList SharedNumberLines() {
    return IntervalLines(suite().pktnrIntervals);
}

QStringList SharedCodeLines() {
    return IntervalLines(suite().codeIntervals);
}

bool WriteSharedFilterFile(const QString& file) {
    return platform::writeTextFile(file, FilterFileLines(SharedNumberLines(), SharedCodeLines())) ==
           platform::FileError::None;
}

} // namespace kvp::shell
