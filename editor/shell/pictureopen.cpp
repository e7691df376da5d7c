/*
 * Loads a raster file into one of the drawing's numbered picture slots and works out which map
 * rectangle it covers. openPictureFile first runs the checks that can refuse the file (existence,
 * header, size, a slot, decoding) and writes to the slot only after they pass. It then tries the
 * georeference of a TIFF and, failing that, the world file that worldFileOf finds and
 * readWorldFile turns into a rectangle. Both ways of placing build the rectangle with boxOf, so
 * its limits are in order whatever the sign of the eastings.
 */
#include "editor/shell/pictureopen.h"

#include "common/data/projectfolder.h"
#include "common/geometry/terrain_grid.h"
#include "common/pictures/pictures.h"
#include "editor/procedures/exifposition.h"
#include "editor/render/imageutils.h"
#include "platform/filelookup.h"
#include "platform/textfile.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kvp {

namespace {

constexpr int32_t white = 0xFFFFFF;

// The match is exact and upper case; any other axis order, an empty one included, keeps the sign
// of the eastings.
bool negatedEastings(const QString& axisOrder) {
    return axisOrder == QLatin1String("NE") || axisOrder == QLatin1String("EN");
}

// Takes two opposite corners in any order. This matters once eastings are negated: 500 and 600
// become -500 and -600, and xmin must then be -600.
view_type boxOf(double x1, double y1, double x2, double y2) {
    view_type r;
    r.xmin = std::min(x1, x2);
    r.xmax = std::max(x1, x2);
    r.ymin = std::min(y1, y2);
    r.ymax = std::max(y1, y2);
    r.rot = 0;
    return r;
}

// The slot for the file: with replace the first slot of the same file; else the first free
// one among 1..maxPictures; 0 when there is none.
int slotFor(const DrawingState& d, const QString& fileName, bool replace) {
    // The name is compared as the caller gave it, not as a resolved path, so another spelling of
    // the same file takes a new slot. Used is not tested here; openPictureFile resets a slot that
    // carries the name but is not in use.
    if (replace)
        for (int i = 1; i <= maxPictures; ++i)
            if (d.pictures[std::size_t(i)].FileName == fileName) return i;
    for (int i = 1; i <= maxPictures; ++i)
        if (!d.pictures[std::size_t(i)].Used) return i;
    return 0;
}

} // namespace

QString worldFileOf(const QString& picture) {
    const QFileInfo fi(picture);
    const QString ext = fi.suffix().toUpper();
    if (ext.isEmpty()) return {};
    const QString dotted = u'.' + ext;
    QStringList candidates;
    // The length test keeps dotted[3] in range. A two-letter extension such as "JP" skips this
    // rule and starts with "JPW" from the next one.
    if (dotted.size() >= 4) candidates << QString(dotted[1]) + dotted[3] + u'W';
    if (ext.size() >= 2) candidates << QString(ext.front()) + ext.back() + u'W';
    candidates << ext + u'W' << QStringLiteral("WLD");
    // For a three-letter extension both letter rules give the same name ("TFW" twice for "TIF"),
    // which would cost a second search. The order of preference is kept.
    candidates.removeDuplicates();
    for (const QString& c : candidates) {
        // completeBaseName cuts only at the last dot, so "a.b.tif" looks for "a.b.TFW".
        const QString found = platform::findFileNoCase(fi.path(), fi.completeBaseName() + u'.' + c);
        if (!found.isEmpty()) return found;
    }
    return {};
}

bool readWorldFile(const QString& worldFile, int width, int height, const QString& axisOrder, view_type& rect) {
    const platform::ReadLinesResult text = platform::readTextFile(worldFile);
    if (!text.ok()) return false;
    double v[6];
    int n = 0;
    for (const QString& line : text.lines) {
        const QString t = line.trimmed();
        if (t.isEmpty()) continue;
        if (n == 6) break;
        bool ok = false;
        v[n] = t.toDouble(&ok);
        if (!ok || !std::isfinite(v[n])) return false;
        ++n;
    }
    // Every refusal comes before rect is written, so the caller's rectangle is unchanged when the
    // result is false.
    if (n < 6 || v[0] == 0 || v[3] == 0 || width <= 0 || height <= 0) return false;
    // The signs of the pixel sizes are dropped, as the height is normally negative in a world
    // file; the picture is taken to run downwards from its upper edge.
    const double p = std::abs(v[0]), ph = std::abs(v[3]);
    // With A = 2, E = -2, C = 1001, F = 4999 and 100 x 50 pixels, y becomes 5000 and y2 4900,
    // while x becomes 1000 and x2 1200.
    double x = v[4], y = v[5] + ph / 2;
    const bool nw = axisOrder == QLatin1String("NW");
    double x2 = 0;
    if (nw && x < 0) {
        // A negated first coordinate: the picture runs towards smaller values.
        x = -x + p / 2;
        // The half pixel was added because the outer edge is now on the larger side: C = -1001, A
        // = 2 and a width of 100 give 1002 down to 802.
        x2 = x - width * p;
    } else {
        x -= p / 2;
        x2 = x + width * p;
    }
    const double y2 = y - height * ph;
    if (negatedEastings(axisOrder)) {
        x = -x;
        x2 = -x2;
    }
    rect = boxOf(x, y, x2, y2);
    return true;
}

OpenPictureResult openPictureFile(DrawingState& d, const QString& fileName, const OpenPictureOptions& options,
                                  const QString& axisOrder) {
    LogWrite(QStringLiteral("openPicture"));
    OpenPictureResult result;
    // Cleared first, so that each early return below leaves no current picture.
    d.curPicture = -1;
    // The resolved path is used for reading only; the slot keeps fileName as given, which is what
    // slotFor compares later.
    const QString path = platform::resolvePathNoCase(fileName.trimmed());
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        result.PictErr = pictureMissing;
        return result;
    }
    const RasterInfo info = GetRasterInfo(path);
    if (!info.ok) {
        result.PictErr = pictureUnreadable;
        return result;
    }
    // Tested before DecodePictureFile, so an oversized picture is never decoded in full here. A
    // side of exactly maxPicturePixels is accepted.
    if (info.width > maxPicturePixels || info.height > maxPicturePixels) {
        result.PictErr = pictureTooLarge;
        return result;
    }
    const int slot = slotFor(d, fileName, options.replacePict);
    if (slot == 0) {
        result.PictErr = pictureTableFull;
        return result;
    }
    const QString ext = QFileInfo(path).suffix().toUpper();
    LogWrite(QStringLiteral("Extension .") + ext);
    // Decoded into a local image, so a picture that is being replaced stays intact if decoding
    // fails.
    auto bitmap = std::make_shared<QImage>(DecodePictureFile(path));
    if (bitmap->isNull()) {
        result.PictErr = pictureUnreadable;
        return result;
    }
    if (ext == QLatin1String("JPG") || ext == QLatin1String("JPEG")) {
        const QString orientation = getExifGPSPosition(path).orientation;
        LogWrite(QStringLiteral("Orientation ") + orientation);
        // A camera held upright stores the picture a quarter turn counter-clockwise and tags it
        // "Rotate 90": a clockwise quarter turn shows it upright.
        if (orientation == QLatin1String("Rotate 90")) *bitmap = rotatePicture(*bitmap, -M_PI / 2);
    }
    if (options.transP) {
        // White becomes transparent in the decoded picture.
        for (int y = 0; y < bitmap->height(); ++y) {
            // The cast needs four bytes per pixel. The alpha byte is masked out of the test, and
            // only pure white matches: 0xFEFFFF stays as it is.
            QRgb* line = reinterpret_cast<QRgb*>(bitmap->scanLine(y));
            for (int x = 0; x < bitmap->width(); ++x)
                if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = 0;
        }
    }

    Picture_type& pic = d.pictures[std::size_t(slot)];
    // Must be worked out before the fields are overwritten. A reused slot keeps the fields not
    // assigned below; any other slot starts from a fresh record.
    const bool reused = pic.Used && pic.FileName == fileName;
    if (!reused) {
        pic = Picture_type{};
        pic.TransPColor = white;
        pic.TransP = options.transP;
    }
    pic.Bitmap = bitmap;
    pic.PixFormat = 32;
    // Cleared for a reused slot too, since the placement steps below test it and an earlier
    // placement must not count as a new one.
    pic.located = false;
    pic.Used = pic.Vis = true;
    if (options.wms && options.transP) pic.AlphaPct = 100;
    pic.plotramme = false;
    pic.FileName = fileName;
    pic.PictName = QFileInfo(fileName).fileName();
    pic.wms = options.wms;
    // The highest slot filled so far, not the number in use: filling slot 3 when the count is 7
    // leaves 7.
    d.pictureCount = std::max(d.pictureCount, slot);
    d.curPicture = slot;
    result.slot = slot;

    // Taken after the quarter turn, which swaps width and height, so that a world file is applied
    // to the picture as it is shown.
    const int w = bitmap->width(), h = bitmap->height();
    if ((ext == QLatin1String("TIF") || ext == QLatin1String("TIFF")) && !info.projection.trimmed().isEmpty()) {
        // A GeoTIFF: its own georeference, with each axis's own cell size.
        const double east = info.lowerLeftX, lower = info.lowerLeftY;
        // The far edges follow from the lower left corner: 1000 pixels of 0.5 from easting 500000
        // end at 500500.
        const double east2 = east + info.width * info.cellSize, upper = lower + info.height * info.cellHeight;
        const double s = negatedEastings(axisOrder) ? -1 : 1;
        pic.Rect = boxOf(s * east, lower, s * east2, upper);
        pic.located = true;
    }
    if (!pic.located) {
        const QString world = worldFileOf(path);
        if (!world.isEmpty()) {
            LogWrite(QStringLiteral("worldfile"));
            if (readWorldFile(world, w, h, axisOrder, pic.Rect))
                pic.located = true;
            else
                result.PictErr = pictureUnreadable; // the picture stays in its slot, unplaced
        }
    }
    if (pic.located) {
        pic.Rect.rot = 0;
        pic.RectOrig = pic.Rect;
        LogWrite(QStringLiteral("Pict located"));
    }
    result.geoLoc = pic.located;
    return result;
}

QString pictureErrorText(int pictErr, const QString& fileName) {
    switch (pictErr) {
    case pictureMissing:
    case pictureUnreadable: return QStringLiteral("Fejl i fil:\n\r") + fileName;
    case pictureTableFull: return QStringLiteral("For mange billeder indlæst. Max: ") + QString::number(maxPictures);
    case pictureTooLarge:
        return QStringLiteral("Billede er for stort (max: ") + QString::number(maxPicturePixels) +
               QStringLiteral("): \n\r") + fileName;
    default: return {};
    }
}

} // namespace kvp
