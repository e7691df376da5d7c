/*
 * Joins folder and file name as given, adding no separator.
 */
#include "editor/shell/helplinks.h"

namespace kvp {

QString userGuideFile(const QString& programFolder) {
    return programFolder + QStringLiteral("mav.pdf");
}

} // namespace kvp
