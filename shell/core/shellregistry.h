#pragma once
// The shell's own values in the registry store under "Software\Kvp": which computation menu
// is shown ("Winprogs") and the last raw-data import ("StdSurveyFmt"). Registry failures
// are ignored; the defaults apply.
#include "platform/registry.h"

#include <QString>

namespace kvp::shell {

// "Winprogs": the trimmed value "0" means the classic modules; any other value, and a
// missing one, the Windows modules (true).
bool RestoreProgType(platform::Registry& registry = platform::Registry::user());
// Writes "1" for the Windows modules, "0" for the classic ones (the key is created).
void SaveProgType(bool windowsModules, platform::Registry& registry = platform::Registry::user());

// "StdSurveyFmt": the decimal number stored; 3 (Leica) when missing or not a number.
int RestoreStdSurveyFmt(platform::Registry& registry = platform::Registry::user());
void SaveStdSurveyFmt(int format, platform::Registry& registry = platform::Registry::user());

} // namespace kvp::shell
