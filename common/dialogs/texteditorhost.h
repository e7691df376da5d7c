#pragma once
// Opening a file for editing: in the suite's own text editor window when the project asks
// for it (tovr.par entry 233) and that window has registered itself, else in the outside
// editor program of entry 65, started with the file as its one argument and waited for.
#include "common/data/suitestate.h"

#include <QString>

#include <functional>

namespace kvp {

// The suite's text editor window: opens file, shown modally when modal is set.
using BuiltinTextEditor = std::function<void(const QString& file, bool modal)>;
// Registers the window (an empty function: none); gives the previous one.
BuiltinTextEditor setBuiltinTextEditor(BuiltinTextEditor editor);

// The program of entry 65: a bare name found on PATH is taken with its full path (the
// launcher would take a bare name for one of the suite's own programs).
QString ExternalEditorProgram(const SuiteTables& s = suite());

// Edits file as above; the outside editor runs in the project folder s.settingsFolder.
// False when the outside editor could not be started (the launcher has said why).
bool EditTextFile(const QString& file, bool modal, SuiteTables& s = suite());

} // namespace kvp
