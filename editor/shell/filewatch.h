#pragma once
// The watch of the open catalogue on disk: a change made by another program is told once per
// change; the editor's own saves record the new time (fileTimeStamp) and so are not told.
#include <QDateTime>
#include <QString>

namespace kvp {

inline const QString fileChangedMessage =
    QStringLiteral("Filen blev ændret af et andet program!\r\nGenindlæs evt. filen, hvis aktuelle rettelser "
                   "ikke ønskes gemt.");

// True when the file's modification time differs from age (age then takes the new time); never
// for the unnamed drawing ("uden_navn.pkt"). A file that went away counts as one change.
bool catalogueChangedOnDisk(const QString& fileName, QDateTime& age);

} // namespace kvp
