/*
 * Picks the way a file is opened for editing from the setting useBuiltinEditor: the built-in
 * window if it is registered, else an external program. ChooseAndEditFile asks for a name first
 * and passes it to EditFileByConvention, which makes that choice.
 */
#include "shell/fileediting.h"

#include "common/data/filekinds.h"
#include "common/data/projectfolder.h"
#include "common/dialogs/texteditorhost.h"

namespace kvp::shell {

bool BuiltinEditorRegistered() {
    // The registry of the window hands its function out only by exchange.
    BuiltinTextEditor editor = setBuiltinTextEditor({});
    // Read before the move below, which may leave editor empty. The function must then go back, or
    // the window would no longer count as registered.
    const bool registered = static_cast<bool>(editor);
    setBuiltinTextEditor(std::move(editor));
    return registered;
}

bool EditorAvailable(const SuiteTables& s) {
    return !s.useBuiltinEditor || BuiltinEditorRegistered();
}

QString EditInitialName(const EditPreset& preset, const SuiteTables& s) {
    if (preset.initialExtKind <= 0) return QString();
    return QStringLiteral("*.") + SuiteFileDefaultExt(preset.initialExtKind, s);
}

bool EditFileByConvention(const QString& file, SuiteTables& s) {
    if (s.useBuiltinEditor) {
        if (!BuiltinEditorRegistered()) return false;
        return EditTextFile(file, false, s);
    }
    return ProgramStart(ExternalEditorProgram(s), {file}, false, s);
}

bool ChooseAndEditFile(const EditPreset& preset, SuiteTables& s) {
    SuiteFileDialog dialog;
    dialog.offered = EditInitialName(preset, s);
    dialog.title = preset.title;
    dialog.kind = preset.kind;
    dialog.options = preset.optionSet;
    dialog.filterIndex = 1;
    // Goes in as the offered pattern and comes out as the name that is edited.
    QString name = dialog.offered;
    if (!SelectSuiteFile(name, dialog, nullptr, s)) return false;
    return EditFileByConvention(name, s);
}

} // namespace kvp::shell
