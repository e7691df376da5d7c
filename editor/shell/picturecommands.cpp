/*
 * Carries out the picture commands on the slots of d.pictures and on the map rectangles stored in
 * them. Loops over pictures take their slots from listedPictureSlots, so hit tests and footprints
 * agree on which ones count. The rectangle routines do plain arithmetic in metres, and only the
 * click tests convert to screen pixels. In the bitmap, columns run from xmax down to xmin and rows
 * from ymax down to ymin, which is why several routines hold the corner (xmax, ymin) still. The
 * last functions build the text lines of pict.par and leave reading and writing that file to the
 * caller.
 */
#include "editor/shell/picturecommands.h"

#include "common/data/numformat.h"
#include "common/geometry/terrain_grid.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/viewnavigation.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kvp {

namespace {

constexpr int32_t white = 0xFFFFFF;

// The count is forced into 0..maxPictures so that a loop up to it cannot index past the last slot.
int lastSlot(const DrawingState& d) {
    return std::clamp(d.pictureCount, 0, maxPictures);
}

// An empty slot as the loaders leave a closed one.
void emptySlot(Picture_type& s) {
    // Assigning a fresh record also gives up this slot's share of the bitmap.
    s = Picture_type{};
    s.Vis = true;
    s.TransPColor = white;
}

} // namespace

QList<int> listedPictureSlots(const DrawingState& d) {
    QList<int> used;
    for (int i = 1; i <= lastSlot(d); ++i)
        if (d.pictures[std::size_t(i)].Used) used << i;
    return used;
}

void closePictureShifting(DrawingState& d, int slot) {
    if (slot < 1 || slot > maxPictures) return;
    // Ascending order moves each record out before its slot is overwritten: closing 3 puts 4 into
    // 3, then 5 into 4. For slot maxPictures the loop does not run and only the emptying below
    // remains.
    for (int i = slot; i < maxPictures; ++i)
        d.pictures[std::size_t(i)] = std::move(d.pictures[std::size_t(i + 1)]);
    emptySlot(d.pictures[std::size_t(maxPictures)]);
    d.curPicture = -1;
    d.drawingChanged = true;
}

// curPicture is left alone, unlike in closePictureShifting, because no other picture changes its
// slot number.
void closePictureInPlace(DrawingState& d, int slot) {
    if (slot < 1 || slot > maxPictures) return;
    emptySlot(d.pictures[std::size_t(slot)]);
    d.drawingChanged = true;
}

void swapPictureSlots(DrawingState& d, int a, int b) {
    if (a < 1 || b < 1 || a > maxPictures || b > maxPictures) return;
    std::swap(d.pictures[std::size_t(a)], d.pictures[std::size_t(b)]);
}

bool fitPictureAspect(Picture_type& pic) {
    if (!pic.Bitmap || pic.Bitmap->isNull()) return false;
    view_type& r = pic.Rect;
    const double w = pic.Bitmap->width(), h = pic.Bitmap->height();
    const double dx = r.xmax - r.xmin, dy = r.ymax - r.ymin;
    // Written as a negated comparison so that a NaN extent is turned down as well as a zero or
    // reversed one.
    if (!(dx > 0) || !(dy > 0)) return false;
    // A 200 x 100 bitmap on a 100 x 100 m rectangle has ratio 2 against 1, so the height becomes
    // 100 * 100 / 200 = 50 m; a 100 x 200 bitmap gets its width cut to 50 m instead.
    if (w / h > dx / dy)
        r.ymax = r.ymin + h * dx / w;
    else
        r.xmax = r.xmin + w * dy / h;
    return true;
}

void zoomToPicture(DrawingState& d, const view_type& rect, QSize canvas) {
    const double cx = (rect.xmin + rect.xmax) / 2, cy = (rect.ymin + rect.ymax) / 2;
    // Only one side of the rectangle sets the scale: on an 800 x 600 canvas a picture of 300 x 200
    // m gives a side of 200.
    const double side = canvas.height() < canvas.width() ? rect.ymax - rect.ymin : rect.xmax - rect.xmin;
    placeSquareWindow(d, cx, cy, side, canvas);
}

// Both sizes are taken before any edge moves. With factor 2, x from 0 to 100 becomes -50 to 150
// about the centre, and -100 to 100 about the corner, where xmax stays.
void scalePictureRect(view_type& r, double f, ScaleAnchor anchor, ScaleAxes axes) {
    const double w = f * std::abs(r.xmax - r.xmin), h = f * std::abs(r.ymax - r.ymin);
    const bool x = axes != ScaleAxes::Y, y = axes != ScaleAxes::X;
    if (anchor == ScaleAnchor::Centre) {
        const double cx = (r.xmin + r.xmax) / 2, cy = (r.ymin + r.ymax) / 2;
        if (x) {
            r.xmin = cx - w / 2;
            r.xmax = r.xmin + w;
        }
        if (y) {
            r.ymin = cy - h / 2;
            r.ymax = r.ymin + h;
        }
    } else {
        if (x) r.xmin = r.xmax - w;
        if (y) r.ymax = r.ymin + h;
    }
}

// A width of 300 for 4000 x 3000 pixels gives 225. Without a pixel width the value is returned
// unchanged, which also avoids a division by zero.
double lockedHeight(double width, int pixelWidth, int pixelHeight) {
    return pixelWidth > 0 ? width * pixelHeight / pixelWidth : width;
}

double lockedWidth(double height, int pixelWidth, int pixelHeight) {
    return pixelHeight > 0 ? height * pixelWidth / pixelHeight : height;
}

void applyPictureSize(view_type& r, double width, double height) {
    r.xmin = r.xmax - width;
    r.ymax = r.ymin + height;
}

view_type placedPictureRect(QPointF c1, QPointF c2, int width, int height) {
    view_type r;
    r.xmin = std::min(c1.x(), c2.x());
    r.xmax = std::max(c1.x(), c2.x());
    r.ymin = std::min(c1.y(), c2.y());
    r.ymax = std::max(c1.y(), c2.y());
    const double dx = r.xmax - r.xmin, dy = r.ymax - r.ymin;
    // Without a usable pixel size or extent the sorted corners are returned as they are, with no
    // fitting to the aspect ratio.
    if (width <= 0 || height <= 0 || !(dx > 0) || !(dy > 0)) return r;
    // Corners (0, 0) and (100, 100) with a 200 x 100 picture lower ymax to 50; with a 100 x 200
    // picture xmin rises to 50. The corner (xmax, ymin) stays in both cases, whereas
    // fitPictureAspect keeps (xmin, ymin).
    if (double(width) / height > dx / dy)
        r.ymax = r.ymin + height * dx / width;
    else
        r.xmin = r.xmax - width * dy / height;
    return r;
}

QList<int> picturesAtPixel(const DrawingState& d, QPoint click) {
    QList<int> hits;
    for (int i : listedPictureSlots(d)) {
        const view_type& r = d.pictures[std::size_t(i)].Rect;
        const QPoint a = worldToScreen(d, r.xmin, r.ymin), b = worldToScreen(d, r.xmax, r.ymax);
        // Map axes can run against the screen axes, so a need not be the upper left corner; min
        // and max put the pixels in order.
        if (std::min(a.x(), b.x()) < click.x() && click.x() < std::max(a.x(), b.x()) &&
            std::min(a.y(), b.y()) < click.y() && click.y() < std::max(a.y(), b.y()))
            hits << i;
    }
    return hits;
}

std::optional<QPointF> pictureGrabPoint(const DrawingState& d, const view_type& r, QPoint click, int t,
                                        bool insideOnly) {
    // The first corner in reach wins, so this order decides when a small picture has several
    // within the tolerance. The exact map corner is returned, not the click's position.
    const QPointF corners[] = {{r.xmin, r.ymin}, {r.xmax, r.ymax}, {r.xmin, r.ymax}, {r.xmax, r.ymin}};
    for (const QPointF& c : corners) {
        const QPoint at = worldToScreen(d, c.x(), c.y());
        if (std::abs(at.x() - click.x()) <= t && std::abs(at.y() - click.y()) <= t) return c;
    }
    if (insideOnly) {
        // The box must be normalized before it is widened, since on reversed corners the same
        // adjustment would shrink it.
        const QRect box = QRect(worldToScreen(d, r.xmin, r.ymin), worldToScreen(d, r.xmax, r.ymax))
                              .normalized()
                              .adjusted(-t, -t, t, t);
        if (!box.contains(click)) return std::nullopt;
    }
    return screenToWorldSnap(d, click.x(), click.y());
}

// Each axis is handled by itself in two steps: the edge farther from the zero point moves while
// the nearer one stays, then the whole rectangle slides so that the zero point is back in place.
// With y from 0 to 100, zero 10, from 90 and to 100, the factor is 90 / 80: ymax becomes 112.5, sy
// is -1.25, and the result is -1.25 to 111.25.
void scalePictureByPoints(view_type& r, QPointF zero, QPointF from, QPointF to) {
    constexpr double minExtent = 1e-6;
    const double w = r.xmax - r.xmin, h = r.ymax - r.ymin;
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    const double ax = std::fabs(from.x() - zero.x()), ay = std::fabs(from.y() - zero.y());
    double sx = 0, sy = 0;
    // An axis on which the two points coincide is neither scaled nor moved, as the distance
    // between them is the divisor.
    if (ay > minExtent) {
        if (std::fabs(r.ymax - zero.y()) < std::fabs(zero.y() - r.ymin)) {
            r.ymin = r.ymax - h * (ay - dy) / ay;
            sy = -(r.ymax - zero.y()) * dy / ay;
        } else {
            r.ymax = r.ymin + h * (ay + dy) / ay;
            sy = -(zero.y() - r.ymin) * dy / ay;
        }
    }
    if (ax > minExtent) {
        if (std::fabs(r.xmax - zero.x()) < std::fabs(zero.x() - r.xmin)) {
            r.xmin = r.xmax - w * (ax - dx) / ax;
            sx = -(r.xmax - zero.x()) * dx / ax;
        } else {
            r.xmax = r.xmin + w * (ax + dx) / ax;
            sx = -(zero.x() - r.xmin) * dx / ax;
        }
    }
    r.xmin += sx;
    r.xmax += sx;
    r.ymin += sy;
    r.ymax += sy;
}

std::optional<PictureCutOut> cutOutOfPicture(const Picture_type& pic, QPointF c1, QPointF c2) {
    if (!pic.Bitmap || pic.Bitmap->isNull()) return std::nullopt;
    const view_type& r = pic.Rect;
    const double dx = r.xmax - r.xmin, dy = r.ymax - r.ymin;
    if (!(dx > 0) || !(dy > 0)) return std::nullopt;
    const QImage& img = *pic.Bitmap;
    const double sx = img.width() / dx, sy = img.height() / dy; // pixels per metre
    // Corners outside the picture are pulled to its edge, so a selection wholly beside it shrinks
    // to no width or height and ends as nullopt.
    const double xlo = std::clamp(std::min(c1.x(), c2.x()), r.xmin, r.xmax);
    const double xhi = std::clamp(std::max(c1.x(), c2.x()), r.xmin, r.xmax);
    const double ylo = std::clamp(std::min(c1.y(), c2.y()), r.ymin, r.ymax);
    const double yhi = std::clamp(std::max(c1.y(), c2.y()), r.ymin, r.ymax);
    // The picture's first column lies at xmax, its first row at ymax.
    const int left = int(std::lround((r.xmax - xhi) * sx)), top = int(std::lround((r.ymax - yhi) * sy));
    // With 1000 columns over x 0 to 100, a selection from 20 to 50 starts at column (100 - 50) *
    // 10 = 500 and is 300 wide.
    const int w = int(std::lround((xhi - xlo) * sx)), h = int(std::lround((yhi - ylo) * sy));
    // Start and size are rounded separately and can together reach one pixel past the image, so
    // the surplus is cut off here.
    const QRect src = QRect(left, top, w, h).intersected(img.rect());
    if (src.isEmpty()) return std::nullopt;
    PictureCutOut out;
    out.image = img.copy(src).convertToFormat(QImage::Format_RGB888);
    // The map rectangle of the whole pixels taken.
    out.rect.xmax = r.xmax - src.left() / sx;
    out.rect.xmin = out.rect.xmax - src.width() / sx;
    out.rect.ymax = r.ymax - src.top() / sy;
    out.rect.ymin = out.rect.ymax - src.height() / sy;
    return out;
}

int clampAlphaPct(int value) {
    return std::clamp(value, 0, 100);
}

int clampLevel(int value) {
    return std::clamp(value, -255, 255);
}

// The converted image is a new object, so other holders of the old bitmap keep theirs unchanged.
// Going to 8 bits reduces the colours to a palette of at most 256, and switching back to 32 does
// not restore them. PixFormat has to follow the bitmap's depth.
void toggleEightBit(Picture_type& pic) {
    if (!pic.Bitmap || pic.Bitmap->isNull()) return;
    if (pic.Bitmap->depth() == 8) {
        pic.Bitmap = std::make_shared<QImage>(pic.Bitmap->convertToFormat(QImage::Format_ARGB32));
        pic.PixFormat = 32;
    } else {
        pic.Bitmap = std::make_shared<QImage>(pic.Bitmap->convertToFormat(QImage::Format_Indexed8));
        pic.PixFormat = 8;
    }
}

int addPictureFootprints(DrawingState& d) {
    int n = 0;
    for (int i : listedPictureSlots(d)) {
        const view_type& r = d.pictures[std::size_t(i)].Rect;
        const double z = d.activeHeight;
        addClosedQuadrangle(d, false,
                            {FigurePoint{r.xmin, r.ymin, z}, {r.xmin, r.ymax, z}, {r.xmax, r.ymax, z}, {r.xmax, r.ymin, z}});
        // newText works from d.curText, so the record is reset and filled completely before the
        // call; nothing from the previous text carries over.
        d.curText = txt_type{};
        d.curText.pkode = d.activeCode + QLatin1Char('0');
        d.curText.xp = (r.xmin + r.xmax) / 2;
        d.curText.yp = (r.ymin + r.ymax) / 2;
        d.curText.zp = undefReal;
        d.curText.txt = QFileInfo(d.pictures[std::size_t(i)].FileName).fileName();
        // The text size follows the picture's height: 40 m gives 200.
        d.curText.size = int32_t(std::lround(5 * std::abs(r.ymax - r.ymin)));
        d.curText.rot = 180;
        d.curText.just = 7;
        d.curText.vis = true;
        newText(d);
        ++n;
    }
    d.drawingChanged = true;
    return n;
}

void addPictureBox(DrawingState& d, const Picture_type& pic) {
    const view_type& r = pic.Rect;
    const double z = d.activeHeight;
    addClosedQuadrangle(d, true,
                        {FigurePoint{r.xmin, r.ymin, z}, {r.xmax, r.ymin, z}, {r.xmax, r.ymax, z}, {r.xmin, r.ymax, z}});
    d.drawingChanged = true;
}

QStringList pictureFilesInFolder(const QString& folder, const QString& pattern) {
    QDir dir(folder);
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

std::optional<QString> measuredPictParLine(const QString& folder, const QString& name) {
    const RasterInfo info = GetRasterInfo(QDir(folder).filePath(name));
    if (!info.ok) return std::nullopt;
    const double lower = info.lowerLeftY, left = info.lowerLeftX;
    // The far edges are counted from the lower left corner: 1000 rows of 0.5 m above 200 give an
    // upper edge of 700.
    const double upper = lower + info.height * info.cellHeight, right = left + info.width * info.cellSize;
    return name + u',' + FormatCoord(lower) + u',' + FormatCoord(left) + u',' + FormatCoord(upper) + u',' +
           FormatCoord(right);
}

QStringList updatePictParLines(const QStringList& lines, const QStringList& found, const QString& folder) {
    QStringList out = lines;
    const auto firstField = [](const QString& line) { return line.section(u',', 0, 0).trimmed(); };
    for (const QString& name : found) {
        // The search covers names appended in this same loop, so a name that occurs twice in found
        // is added once. The comparison is case-sensitive.
        const bool listed =
            std::any_of(out.begin(), out.end(), [&](const QString& l) { return firstField(l) == name; });
        if (!listed) out << name;
    }
    for (QString& line : out) {
        const QString name = line.trimmed();
        // A comma marks a line that already has its fields, so existing extents are kept and not
        // measured again. A blank line resolves to the folder itself and fails the isFile test.
        if (name.contains(u',') || !QFileInfo(QDir(folder).filePath(name)).isFile()) continue;
        if (const std::optional<QString> measured = measuredPictParLine(folder, name)) line = *measured;
    }
    return out;
}

} // namespace kvp
