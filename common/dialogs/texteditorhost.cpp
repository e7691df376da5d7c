/*
 * Sends a file either to a registered callback or to an outside program. The callback is used only
 * when the setting asks for it and one is registered; otherwise the program name is resolved and
 * launched.
 */
#include "common/dialogs/texteditorhost.h"

#include "common/data/projectfolder.h"

#include <QStandardPaths>

#include <utility>

namespace kvp {

namespace {
// A function-local static exists from its first use, so registration does not depend on the
// start-up order of other source files.
BuiltinTextEditor& slot() {
    static BuiltinTextEditor editor;
    return editor;
}
} // namespace

BuiltinTextEditor setBuiltinTextEditor(BuiltinTextEditor editor) {
    return std::exchange(slot(), std::move(editor));
}

QString ExternalEditorProgram(const SuiteTables& s) {
    const QString program = s.tovrPar[65].value.trimmed();
    if (program.contains(QLatin1Char('/')) || program.contains(QLatin1Char('\\'))) return program;
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? program : found;
}

bool EditTextFile(const QString& file, bool modal, SuiteTables& s) {
    if (s.useBuiltinEditor && slot()) {
        slot()(file, modal);
        return true;
    }
    return ProgramStart(ExternalEditorProgram(s), {file}, true, s);
}

} // namespace kvp
