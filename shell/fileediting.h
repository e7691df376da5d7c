#pragma once
// Opening a file for editing from the shell's menus: the suite's text editor window when the
// project asks for it (tovr.par entry 233) and the window is there, else the outside editor
// of entry 65, started beside the shell (not waited for).
#include "common/data/suitestate.h"
#include "shell/core/menutable.h"

#include <QString>

namespace kvp::shell {

// The suite's text editor window has registered itself (texteditorhost.h).
bool BuiltinEditorRegistered();
// A file can be edited: the project asks for the outside editor, or the window is there.
bool EditorAvailable(const SuiteTables& s);

// The chooser's initial name of an edit preset: "*.<default extension of the kind>" or empty.
QString EditInitialName(const EditPreset& preset, const SuiteTables& s);

// Edits file as above; false when nothing could be opened (the launcher has said why).
bool EditFileByConvention(const QString& file, SuiteTables& s);

// The edit entries: the file chooser with the preset, then the file chosen is edited. False
// when the user cancelled or it could not be opened.
bool ChooseAndEditFile(const EditPreset& preset, SuiteTables& s);

} // namespace kvp::shell
