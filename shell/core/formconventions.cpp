#include "shell/core/formconventions.h"

#include "common/data/filekinds.h"
#include "common/data/textutil.h"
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

ModuleText::ModuleText(const QString& text) : m_bytes(platform::encodeCp1252(text)) {}

} // namespace kvp::shell
