#pragma once
// The editor's application for a whole test executable (see AppEnvironment).
#include "editor/shell/app/mavstartup.h"
#include "platform/testmain/appenvironment.h"

namespace kvp {

using MavTestApp = AppEnvironment<TMavApplication>;

} // namespace kvp
