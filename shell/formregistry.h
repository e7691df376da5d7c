#pragma once
// The front-end forms the shell can open, by class name. A form's area registers it once
// (RegisterShellForm) and the menu entries that open it come alive; an entry whose form is
// not registered stays disabled.
#include "shell/core/menutable.h"

#include <QString>

#include <functional>

class QWidget;

namespace kvp::shell {

// Creates the form modally with owner as its owner, applies the preset, shows it and frees it.
using FormOpener = std::function<void(QWidget* owner, const FormPreset& preset)>;

void RegisterShellForm(const QString& form, FormOpener opener);
void UnregisterShellForm(const QString& form);
bool ShellFormBuilt(const QString& form);
// Opens the preset's form; false when none is registered for it.
bool OpenShellForm(QWidget* owner, const FormPreset& preset);

} // namespace kvp::shell
