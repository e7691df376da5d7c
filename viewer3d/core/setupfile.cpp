/*
 * Reads the lines of a set-up file by position into SetupFields and StartValues. Lines that are
 * missing at the end leave their fields and start values as they were.
 */
#include "viewer3d/core/setupfile.h"

#include <QFileInfo>

namespace kvp::viewer3d {

SetupFields ReadSetupLines(const QStringList& lines, StartValues& v) {
    SetupFields f;
    if (!lines.isEmpty()) {
        if (!lines[0].isEmpty() && QFileInfo(lines[0]).isDir()) f.projectFolder = lines[0];
        else {
            f.folderMissing = true;
            f.missingFolder = lines[0];
        }
    }
    std::optional<QString>* files[] = {&f.gridFile, &f.drapeFile, &f.pointFile};
    for (int i = 1; i <= 3 && i < lines.size(); ++i) *files[i - 1] = lines[i];
    float* numbers[] = {&v.startX, &v.startY, &v.startZ, &v.boxWidth, &v.boxHeight};
    // Unreadable numbers at indexes 4 to 6 become 0, the box sides at 7 and 8 become -1, which
    // keeps boxLoad from being switched on below.
    for (int i = 4; i <= 8 && i < lines.size(); ++i)
        if (!ParseStartNumber(lines[i], *numbers[i - 4])) *numbers[i - 4] = i <= 6 ? 0 : -1;
    f.boxHeightRead = lines.size() > 8;
    if (v.boxWidth > 0 && v.boxHeight > 0) v.boxLoad = true;
    if (lines.size() > 9) f.codeFile3D = lines[9];
    return f;
}

QString MissingSetupFolderMessage(const QString& line, const QString& file) {
    return QStringLiteral("Mappe findes ikke:#") + line + QStringLiteral("#Fejl i 3D opsætnings-fil:#") + file;
}

} // namespace kvp::viewer3d
