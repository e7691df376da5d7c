#include "shell/core/sharedpointfilter.h"

#include "common/data/codes.h"
#include "common/dialogs/records/core/filterfile.h"
#include "platform/textfile.h"

namespace kvp::shell {

QString SharedFilterPath(const SuiteTables& s) {
    return s.settingsFolder + QStringLiteral("/filter.tmp");
}

QStringList SharedFilterLines(const SuiteTables& s) {
    return FilterFileLines(IntervalLines(s.pktnrIntervals), IntervalLines(s.codeIntervals));
}

bool WriteSharedFilterFile(const QString& path, const SuiteTables& s) {
    return platform::writeTextFile(path, SharedFilterLines(s)) == platform::FileError::None;
}

void SetSharedFilterLists(const QStringList& numberLines, const QStringList& codeLines) {
    ClearPktnrIntervals();
    for (const QString& l : numberLines)
        AddPktnrInterval(pktnrIntervalKind, l.trimmed());
    for (const QString& l : codeLines)
        AddPktnrInterval(codeIntervalKind, l.trimmed());
}

} // namespace kvp::shell
