/*
 * Geotagged photos become drawing points, and existing objects get photos linked to them, both
 * through the shared list d.photoList. importPhotos fills the drawing's cur* fields from each
 * photo's EXIF position before it calls newPoint, so those fields must be complete by then.
 * linkPhotoToObject appends to the same list but writes the index straight into the points of the
 * object.
 */
#include "editor/procedures/photoimport.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/objectmove.h"
#include "platform/textfile.h"

namespace kvp {

QPointF photoMapPosition(const ExifPosition& position) {
    const bool southOriented = suite().coordSystem.trimmed().toUpper().startsWith(u'S');
    return {southOriented ? position.y : -position.y, position.x};
}

int importPhotos(DrawingState& d, const QStringList& files, const QString& code, const ExifReader& reader) {
    int made = 0;
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        const ExifPosition exif = reader ? reader(file) : getExifGPSPosition(file);
        // A photo without a GPS position has no place on the map (not at 0° N, 0° E).
        if (exif.empty || !exif.hasPosition) continue;
        const QPointF at = photoMapPosition(exif);
        d.curX = at.x();
        d.curY = at.y();
        d.curZ = exif.height;
        d.curPktnr = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
        // The origin counts list positions, not points made: with files 0, 1 and 2 and no position
        // in file 1, the points get origins 0 and 2.
        d.curOprind = QString::number(i);
        d.curPkode = MakePktnr(code, QLatin1Char('0'), QLatin1Char('0'));
        d.photoList.append(file);
        d.photoListLoaded = true; // the list now belongs with the drawing and is saved with it
        // Taken after the append, so the index counts from 1: the first photo of an empty list
        // gets 1.
        d.curPhotoIdx = int32_t(d.photoList.size());
        punkttype* after = d.pointTail;
        newPoint(d, after);
        ++made;
    }
    return made;
}

int32_t linkPhotoToObject(DrawingState& d, punkttype* first, const QString& file) {
    d.photoList.append(file);
    d.photoListLoaded = true;
    const int32_t index = int32_t(d.photoList.size());
    for (punkttype* p : objectRun(first)) p->photoIdx = index;
    d.drawingChanged = true;
    return index;
}

bool readPhotoListFile(const QString& file, QStringList& lines) {
    platform::ReadLinesResult r = platform::readTextFile(file);
    if (!r.ok()) return false;
    // Assigned only after a good read, so a failure leaves the caller's lines alone.
    lines = r.lines;
    return true;
}

bool writePhotoListFile(const QString& file, const QStringList& lines) {
    return platform::writeTextFile(file, lines) == platform::FileError::None;
}

} // namespace kvp
