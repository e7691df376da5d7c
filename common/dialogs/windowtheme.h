#pragma once
// The window theme of the suite's programs: a name read at start from the registry value
// "WinTheme" under "Software\Kvp" (written by the computation shell), applied to the running
// program as a Qt style and palette.
#include "platform/registry.h"

#include <QString>
#include <QStringList>

namespace kvp {

// The theme names the settings dialog offers, "Windows" first.
QStringList WindowThemeNames();
// "WinTheme"; "Windows" when the key or value is missing or empty.
QString ReadWindowTheme(platform::Registry& registry = platform::Registry::user());
// Applies the theme to the running program and keeps its name (an unknown name: "Windows",
// the desktop's own look).
void ApplyWindowTheme(const QString& name);
// The theme in force ("Windows" until one is applied).
QString ActiveWindowTheme();

} // namespace kvp
