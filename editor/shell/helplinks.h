#pragma once
// The editor's user guide beside the program. The home page and support addresses of the
// help menu are the suite's (common/dialogs/helplinks.h).
#include <QString>

namespace kvp {

// The user guide: programFolder (with its trailing separator) + "mav.pdf".
QString userGuideFile(const QString& programFolder);

} // namespace kvp
