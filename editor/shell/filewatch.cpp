/*
 * Compares a file's modification time with the one the caller keeps, and updates the caller's on a
 * difference.
 */
#include "editor/shell/filewatch.h"

#include "editor/procedures/catalogueio.h"

#include <QFileInfo>

namespace kvp {

bool catalogueChangedOnDisk(const QString& fileName, QDateTime& age) {
    if (fileName.isEmpty()) return false;
    QFileInfo info(fileName);
    if (info.fileName().compare(unnamedDrawingName(), Qt::CaseInsensitive) == 0) return false;
    const QDateTime now = info.lastModified();
    // Any difference counts, an older time too. A missing file gives an invalid time, which equals
    // itself on the next call.
    if (now == age) return false;
    age = now;
    return true;
}

} // namespace kvp
