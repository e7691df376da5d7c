/*
 * Finds a free bitmap name beside the drawing and turns canvas corners into map positions through
 * the current view.
 */
#include "editor/procedures/sketchsave.h"

#include "editor/procedures/viewtransform.h"

#include <QFileInfo>

namespace kvp {

QString freeSketchFileName(const QString& drawingFile) {
    const QFileInfo info(drawingFile);
    const QString base = info.path() + u'/' + info.completeBaseName();
    // The lowest free number wins: with _1 and _3 present the result ends in _2.bmp.
    for (int n = 1;; ++n) {
        const QString candidate = base + u'_' + QString::number(n) + QStringLiteral(".bmp");
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

SketchPlacement sketchPlacement(const DrawingState& d, QSize canvas) {
    return {screenToWorld(d, 0, 0), screenToWorld(d, canvas.width(), canvas.height())};
}

} // namespace kvp
