/*
 * Borrows the shared drawing state and renderer to draw the print area into a picture of its own,
 * then puts the borrowed display settings back and saves. The order matters: overrides, export
 * window, plotpunkter, restore, save.
 */
#include "editor/render/bitmapprint.h"

#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"
#include "editor/render/picturecommands.h"

#include <QTransform>

#include <cmath>

namespace kvp {

BitmapFileStatus printAreaToBitmap(DrawingState& d, Renderer& renderer, const PrintState& p,
                                   const BitmapPrintRequest& r) {
    // The 64-bit sizes are checked before they are narrowed to int.
    constexpr int64_t largest = 32767;
    if (r.width <= 0 || r.height <= 0 || r.width > largest || r.height > largest) {
        dialogServices().ShowError(QStringLiteral("Billedstørrelse skal være større end 0"));
        return BitmapFileStatus::BadFormat;
    }
    QImage picture(int(r.width), int(r.height), QImage::Format_RGB32);
    const bool grid = d.crossVisible, aa = renderer.settings.lineAntiAliasing;
    d.crossVisible = r.grid;
    renderer.settings.lineAntiAliasing = r.antiAliasing;
    const int savedFactor = renderer.settings.printLineFactor;
    renderer.settings.printLineFactor = p.PrintLineFactor;
    renderer.exportWindow = {p.ExportCentre.x(), p.ExportCentre.y(), p.ExportHalfSize.x(), p.ExportHalfSize.y()};
    renderer.plotpunkter(picture, UpdateType::Bitmap);
    // Restored before saving, so that a failed save cannot leave the screen with the print's
    // settings.
    d.crossVisible = grid;
    renderer.settings.lineAntiAliasing = aa;
    renderer.settings.printLineFactor = savedFactor;

    BitmapFileStatus status;
    // A full turn counts as unturned, so 0 and 360 both get a world file; its rotation terms are
    // zero and could not describe a turned picture.
    if (r.rotation % 360 != 0) {
        status = saveBitmapFile(r.fileName, picture.transformed(QTransform().rotate(r.rotation)));
    } else {
        view_type rect;
        // With fabs, a negative half size still gives xmin at or below xmax.
        rect.xmin = p.ExportCentre.x() - std::fabs(p.ExportHalfSize.x());
        rect.xmax = p.ExportCentre.x() + std::fabs(p.ExportHalfSize.x());
        rect.ymin = p.ExportCentre.y() - std::fabs(p.ExportHalfSize.y());
        rect.ymax = p.ExportCentre.y() + std::fabs(p.ExportHalfSize.y());
        status = saveBitmapWithWorldFile(picture, rect, r.fileName);
    }
    if (status == BitmapFileStatus::Ok) commandServices().wr_status2(r.fileName + QStringLiteral(" gemt..."));
    return status;
}

} // namespace kvp
