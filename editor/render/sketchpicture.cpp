/*
 * Saves a bitmap, then a world file that places it on the map from two opposite corners; a failed
 * image save returns before the second step.
 */
#include "editor/render/sketchpicture.h"

#include "common/data/suitestate.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/worldfile.h"

#include <QFileInfo>

#include <cmath>

namespace kvp {

BitmapFileStatus saveSketchPicture(const QImage& bitmap, const QString& file, const SketchPlacement& placement) {
    const BitmapFileStatus status = saveBitmapFile(file, bitmap);
    if (status != BitmapFileStatus::Ok) return status;
    const QPointF a = placement.topLeft, b = placement.bottomRight;
    const bool eastingNegated = suite().axisOrder == QLatin1String("NE");
    // Under NE the sign of x is flipped: corners at -500 and -700 become 500 and 700, giving left
    // edge 500 and width 200.
    const double x1 = eastingNegated ? -a.x() : a.x(), x2 = eastingNegated ? -b.x() : b.x();
    const QString path = QFileInfo(file).absoluteFilePath();
    if (!writeWorldFile(path, bitmap.width(), bitmap.height(), std::min(x1, x2), std::max(a.y(), b.y()),
                        std::fabs(x2 - x1), std::fabs(b.y() - a.y()))) {
        // The bitmap already written is not removed here.
        dialogServices().ShowError(QStringLiteral("Fejl ved skrivning:\n\r") + worldFileName(path));
        return BitmapFileStatus::WriteFailed;
    }
    return BitmapFileStatus::Ok;
}

} // namespace kvp
