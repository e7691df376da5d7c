/*
 * Moves the shared point filter between the dialog's memo text, the suite's interval lists and the
 * filter file. MemoLines cuts the text into lines, SaveDialogFilter puts lines in the lists and in
 * the file, and WriteSharedFilterFile rebuilds a file later from the lists alone, through
 * SharedFilterLines.
 */
#include "shell/core/sharedpointfilter.h"

#include "common/data/codes.h"
#include "common/dialogs/records/core/filterfile.h"
#include "platform/textfile.h"

namespace kvp::shell {

QString SharedFilterPath(const SuiteTables& s) {
    return s.settingsFolder + QStringLiteral("/filter.tmp");
}

QStringList SharedNumberLines(const SuiteTables& s) {
    return IntervalLines(s.pktnrIntervals);
}

QStringList SharedCodeLines(const SuiteTables& s) {
    return IntervalLines(s.codeIntervals);
}

QStringList SharedFilterLines(const SuiteTables& s) {
    return FilterFileLines(SharedNumberLines(s), SharedCodeLines(s));
}

bool WriteSharedFilterFile(const QString& path, const SuiteTables& s) {
    return platform::writeTextFile(path, SharedFilterLines(s)) == platform::FileError::None;
}

// The change goes through ClearPktnrIntervals and AddPktnrInterval, not to a SuiteTables handed in
// by the caller as with the reading functions.
void SetSharedFilterLists(const QStringList& numberLines, const QStringList& codeLines) {
    ClearPktnrIntervals();
    for (const QString& l : numberLines)
        AddPktnrInterval(pktnrIntervalKind, l.trimmed());
    for (const QString& l : codeLines)
        AddPktnrInterval(codeIntervalKind, l.trimmed());
}

QStringList MemoLines(const QString& memoText) {
    if (memoText.isEmpty()) return {};
    QStringList lines = memoText.split(u'\n');
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    // Runs after the split at line feeds, so that "1\r\n2" gives "1" and "2" just as "1\n2" does.
    for (QString& l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    return lines;
}

bool SaveDialogFilter(const QStringList& numberLines, const QStringList& codeLines, const QString& file) {
    // Unlike a start's file, the dialog's keeps its blank lines: each memo line is one record.
    QStringList out;
    for (const QString& l : numberLines)
        out.append(QStringLiteral("47 ") + l);
    for (const QString& l : codeLines)
        out.append(QStringLiteral("48 ") + l);
    SetSharedFilterLists(numberLines, codeLines);
    return platform::writeTextFile(file, out) == platform::FileError::None;
}

} // namespace kvp::shell
