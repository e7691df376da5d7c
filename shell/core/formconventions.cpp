#include "shell/core/formconventions.h"

#include "common/data/filekinds.h"
#include "common/data/textutil.h"
#include "common/dialogs/records/core/filterfile.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace kvp::shell {

QString DefaultFileName(int kind, const SuiteTables& s) {
    const QString ext =
        kind >= 0 && kind < static_cast<int>(s.kindExt.size()) ? FirstField(s.kindExt[kind]) : QString();
    return ExpandSuiteFileName(s.currentJob.trimmed() + u'.' + ext, kind, s);
}

QString DefaultInputName(int kind, const SuiteTables& s) {
    const QString name = DefaultFileName(kind, s);
    return QFileInfo(name).isFile() ? name : QString();
}

bool SuiteFileExists(const QString& fieldText, int kind, const SuiteTables& s) {
    const QString text = fieldText.trimmed();
    return !text.isEmpty() && QFileInfo(ExpandSuiteFileName(text, kind, s)).isFile();
}

QString OptionalFileName(const QString& fieldText) {
    return fieldText.trimmed().isEmpty() ? QStringLiteral("-") : fieldText;
}

int32_t AppendModeOf(bool appendChecked, int32_t whenNew) {
    return appendChecked ? appendModeAppend : whenNew;
}

bool AskBeforeOverwriting(const SuiteTables& s) {
    return TextIsYes(s.tovrPar[75].value);
}

QStringList OutputsToConfirm(const QList<OutputFile>& outputs, const SuiteTables& s) {
    QStringList ask;
    if (!AskBeforeOverwriting(s)) return ask;
    for (const OutputFile& o : outputs)
        if (!o.appendChecked && SuiteFileExists(o.fieldText, o.kind, s)) ask << o.fieldText;
    return ask;
}

QString FileListPath(const SuiteTables& s) {
    return s.settingsFolder + QStringLiteral("/files.tmp");
}

bool WriteFileList(const QStringList& names, const SuiteTables& s) {
    const QString path = FileListPath(s);
    const platform::FileError e = platform::writeTextFile(path, names);
    if (e == platform::FileError::None) return true;
    platform::showMessage(platform::fileErrorMessage(e, path));
    return false;
}

QStringList AppendNewNames(const QStringList& list, const QStringList& chosen) {
    QStringList out = list;
    for (const QString& name : chosen)
        if (!out.contains(name)) out.append(name);
    return out;
}

QStringList FilterListLines(const QString& memoText) {
    QStringList lines;
    for (const QString& line : memoText.split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (!t.isEmpty()) lines.append(t);
    }
    return lines;
}

QString PointFilterPath(int n, const SuiteTables& s) {
    return s.settingsFolder + QStringLiteral("/filter%1.tmp").arg(n);
}

std::optional<QString> WritePointFilter(const PointFilterLists& filter, int n, const SuiteTables& s) {
    if (!filter.holdsLines()) return QStringLiteral("-");
    const QString path = PointFilterPath(n, s);
    const platform::FileError e = platform::writeTextFile(path, FilterFileLines(filter.numbers, filter.codes));
    if (e == platform::FileError::None) return path;
    platform::showMessage(platform::fileErrorMessage(e, path));
    return std::nullopt;
}

ModuleText::ModuleText(const QString& text) : m_bytes(platform::encodeCp1252(text)) {}

} // namespace kvp::shell
