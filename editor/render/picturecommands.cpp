/*
 * Changes the picture in a slot of the drawing state, derives coded points from its grey values,
 * and writes bitmaps together with the world files that place them on the map. The saving
 * functions share one order: the bitmap file first, the world file only after that succeeded, and
 * a message when the world file fails. Map x grows towards the left edge of a picture, so its
 * upper-left corner is (xmax, ymax), and under axis order "NE" the sign of x is changed on the way
 * into the world file.
 */
#include "editor/render/picturecommands.h"

#include "common/data/suitestate.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/picturerotation.h"
#include "editor/procedures/viewtransform.h"
#include "editor/procedures/worldfile.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace kvp {

namespace {

bool negatedX() {
    return suite().axisOrder == QLatin1String("NE");
}

void reportWorldFileFailure(const QString& pictureFile) {
    dialogServices().ShowError(QStringLiteral("Fejl ved skrivning:\n\r") + worldFileName(pictureFile));
}

// The world file of a picture whose upper-left corner is (ymax, xmax) of rect.
bool worldFileOfRect(const QString& file, const QImage& bitmap, const view_type& rect) {
    // Only the corner depends on the sign; the extents are passed as absolute values and come out
    // the same under either axis order.
    const double x = negatedX() ? -rect.xmax : rect.xmax;
    return writeWorldFile(QFileInfo(file).absoluteFilePath(), bitmap.width(), bitmap.height(), x, rect.ymax,
                          std::fabs(rect.xmax - rect.xmin), std::fabs(rect.ymax - rect.ymin));
}

} // namespace

bool rotatePictureFromOriginal(DrawingState& d, int slot, double radians) {
    Picture_type* pic = pictureWithBitmap(d, slot);
    if (!pic) return false;
    // The kept bitmap and the original placement go back before the turn. Without that a turn of
    // 0.5 after one of 0.3 would add up to 0.8 and resample pixels that were already resampled.
    if (pic->UnrotatedBitmap) pic->Bitmap = pic->UnrotatedBitmap;
    pic->Rect = pic->RectOrig;
    // RectOrig may carry a rotation of its own, so it is cleared here and the turn starts from
    // zero.
    pic->Rect.rot = 0;
    RotateBitmap32(d, slot, radians);
    d.drawingChanged = true;
    return true;
}

bool resetPicture(DrawingState& d, int slot) {
    Picture_type* pic = pictureWithBitmap(d, slot);
    if (!pic) return false;
    if (pic->Rect.rot != 0) {
        // The kept bitmap gives back the exact pixels; turning by the opposite angle is the
        // fallback when there is none.
        if (pic->UnrotatedBitmap)
            pic->Bitmap = pic->UnrotatedBitmap;
        else
            RotateBitmap32(d, slot, -pic->Rect.rot);
    }
    // Dropped only after its use above. From here Bitmap itself is the unturned picture, and a
    // later rotation starts from it.
    pic->UnrotatedBitmap.reset();
    pic->Rect = pic->RectOrig;
    pic->Rect.rot = 0;
    d.drawingChanged = true;
    return true;
}

void setPictureTransparency(Picture_type& pic, int percentage) {
    pic.AlphaPct = std::clamp(percentage, 0, 100);
}

void setPictureLight(Picture_type& pic, int light) {
    pic.Light = std::clamp(light, -255, 255);
}

void setPictureContrast(Picture_type& pic, int contrast) {
    pic.Contrast = std::clamp(contrast, -255, 255);
}

int makePictureGrid3D(DrawingState& d, int slot, const PictureGridRequest& request) {
    // The destructor redraws on every way out of the function, so the early returns below need no
    // call of their own.
    struct Redraw {
        ~Redraw() { renderServices().plotpunkter(0); }
    } redraw;
    const Picture_type* pic = pictureWithBitmap(d, slot);
    if (!pic) return -1;
    const view_type r = pic->Rect;
    const double dx = r.xmax - r.xmin, dy = r.ymax - r.ymin, s = request.spacing;
    // The negated comparison catches NaN and isfinite catches infinity. A spacing of zero would
    // keep the loops below from ever advancing.
    if (!(s > 0) || !std::isfinite(s)) {
        dialogServices().ShowError(QStringLiteral("Ugyldig net afstand !"));
        return -1;
    }
    // Both extents are divisors further down; an empty or inverted rectangle ends here without a
    // message.
    if (!(dx > 0) || !(dy > 0)) return -1;
    // In this format each pixel is one QRgb, which the scan line cast below relies on.
    const QImage bitmap = pic->Bitmap->convertToFormat(QImage::Format_RGB32);
    const int w = bitmap.width(), h = bitmap.height();
    // The start values lie outside or at the end of the grey range 0..255, so the first pixel
    // replaces gmin, and a bitmap without pixels fails the test after the loop.
    int gmin = 256, gmax = 0;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int g = (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x])) / 3;
            gmin = std::min(gmin, g);
            gmax = std::max(gmax, g);
        }
    }
    // This also keeps the divisor of the height factor at 1 or more.
    if (gmax <= gmin) {
        dialogServices().ShowError(
            QStringLiteral("Billedet har kun én gråtone: højderne kan ikke skaleres !"));
        return -1;
    }
    const double n = std::nearbyint((dx / s) * dy / s);
    if (!dialogServices().accept_win(QStringLiteral("Der dannes max. ") + QString::number(n, 'f', 0) +
                                     QStringLiteral(" punkter.") + QStringLiteral(" Acceptér J/N ?")))
        return -1;
    // Taken after the user has accepted and before the first point is added, so a declined request
    // leaves no undo step.
    shellServices().copyUndoData(d, QStringLiteral("3D-Grid"));
    const double factor = (request.maxZ - request.minZ) / (gmax - gmin);
    int made = 0;
    for (double x = r.xmin; x < r.xmax; x += s) {
        // The pixel under the point: column 0 lies at xmax, row 0 at ymax, as the picture is drawn.
        const int column = std::clamp(int(std::nearbyint(w * (r.xmax - x) / dx)), 0, w - 1);
        // Counted from xmin, the opposite direction to column: in the same example x = 10 gives
        // "20".
        const QString origin = QString::number(std::nearbyint(w * (x - r.xmin) / dx), 'f', 0);
        for (double y = r.ymin; y < r.ymax; y += s) {
            const int row = std::clamp(int(std::nearbyint(h * (r.ymax - y) / dy)), 0, h - 1);
            const QRgb p = bitmap.pixel(column, row);
            const int g = (qRed(p) + qGreen(p) + qBlue(p)) / 3;
            punkttype* point = addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), x, y, g * factor);
            point->oprind = origin;
            ++made;
        }
    }
    d.drawingChanged = true;
    commandServices().info_win(QStringLiteral("Antal punkter: ") + QString::number(made));
    return made;
}

BitmapFileStatus savePictureWithWorldFile(const DrawingState& d, int slot, const QString& fileName) {
    // Slots count from 1 and index the array directly, so the range must be checked before the
    // access.
    if (slot < 1 || slot > pictureSlotCount) return BitmapFileStatus::Missing;
    const Picture_type& pic = d.pictures[std::size_t(slot)];
    if (!pic.Bitmap || pic.Bitmap->isNull()) return BitmapFileStatus::Missing;
    return saveBitmapWithWorldFile(*pic.Bitmap, pic.Rect, fileName);
}

BitmapFileStatus saveBitmapWithWorldFile(const QImage& bitmap, const view_type& rect, const QString& fileName) {
    const BitmapFileStatus status = saveBitmapFile(fileName, bitmap);
    if (status != BitmapFileStatus::Ok) return status;
    // When this fails the picture file has already been written and stays on disk, although the
    // status is WriteFailed.
    if (!worldFileOfRect(fileName, bitmap, rect)) {
        reportWorldFileFailure(fileName);
        return BitmapFileStatus::WriteFailed;
    }
    return BitmapFileStatus::Ok;
}

bool writePictureWorldFile(const DrawingState& d, int slot) {
    if (slot < 1 || slot > pictureSlotCount) return false;
    const Picture_type& pic = d.pictures[std::size_t(slot)];
    // The world file is named after FileName, so a picture that has none is refused, silently like
    // an empty slot.
    if (!pic.Bitmap || pic.Bitmap->isNull() || pic.FileName.isEmpty()) return false;
    if (worldFileOfRect(pic.FileName, *pic.Bitmap, pic.Rect)) return true;
    reportWorldFileFailure(pic.FileName);
    return false;
}

// The view in d must still be the one canvas was drawn with, because the world file's corners are
// worked out from it.
BitmapFileStatus saveMapWindowPicture(const DrawingState& d, const QImage& canvas, const QString& fileName) {
    BitmapFileStatus status;
    // The suffix is compared in upper case, so ".png" counts too.
    if (QFileInfo(fileName).suffix().toUpper() == QLatin1String("PNG")) {
        // White is the transparent colour of the saved map.
        QImage copy = canvas.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < copy.height(); ++y) {
            // The changes go into the converted copy; canvas keeps its white pixels.
            QRgb* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
            for (int x = 0; x < copy.width(); ++x)
                if ((line[x] & RGB_MASK) == (qRgb(255, 255, 255) & RGB_MASK))
                    line[x] = qRgba(255, 255, 255, 0);
        }
        status = saveBitmapFile(fileName, copy);
    } else {
        status = saveBitmapFile(fileName, canvas);
    }
    if (status != BitmapFileStatus::Ok) return status;
    // Opposite corners of the canvas in map coordinates: c1.x 700 and c2.x 500 give a width of
    // 200, and under "NE" the corner is written as -700.
    const QPointF c1 = screenToWorld(d, 0, 0), c2 = screenToWorld(d, canvas.width(), canvas.height());
    const double x1 = negatedX() ? -c1.x() : c1.x(), x2 = negatedX() ? -c2.x() : c2.x();
    if (!writeWorldFile(QFileInfo(fileName).absoluteFilePath(), canvas.width(), canvas.height(), x1, c1.y(),
                        std::fabs(x2 - x1), std::fabs(c2.y() - c1.y()))) {
        reportWorldFileFailure(fileName);
        return BitmapFileStatus::WriteFailed;
    }
    commandServices().wr_status2(fileName + QStringLiteral(" gemt..."));
    return BitmapFileStatus::Ok;
}

} // namespace kvp
