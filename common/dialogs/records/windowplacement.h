#pragma once
// Window placement kept in the registry store under "Software\Kvp\winstate\<name>": the
// window's position and size (not its minimised or maximised state), saved when it closes
// and restored when it is created.
#include "platform/registry.h"

#include <QString>

class QWidget;

namespace kvp {

// "Software\Kvp\winstate\" + name.
QString WindowStateKey(const QString& name);
// Restores the stored placement; false when none is stored or it does not fit a screen.
bool RestoreWindowPlacement(QWidget* window, const QString& name,
                            platform::Registry& registry = platform::Registry::user());
// Stores the window's normal placement (errors ignored).
void SaveWindowPlacement(const QWidget* window, const QString& name,
                         platform::Registry& registry = platform::Registry::user());

} // namespace kvp
