/*
 * Turns a drawing's linked lists of points and texts, its pictures and its coordinate grid into
 * pixels of an image or strokes on a printer's painter. plotpunkter and plotpunkterPrinter both
 * end in run, which fixes the drawing area, the view, the transform and the scale, then paints the
 * layers from back to front. Within the point layer, drawPoints gathers an object's vertices,
 * show_spline turns them into screenPolyline, and drawObject paints that. The layers share the
 * area edges, lineFactor, pixelsPerMetre and useBlocks, so run must have set these first. Point
 * records carry state onward: xs, ys and inside, written while points are drawn, steer the vertex
 * markers, labels and selection marks that follow.
 */
#include "editor/render/renderer.h"
#include "editor/render/pixeldistance.h"
#include "editor/render/thinstroke.h"

#include "common/data/codes.h"
#include "common/data/colours.h"
#include "common/data/numformat.h"
#include "common/data/projectfolder.h"
#include "common/data/undef.h"
#include "common/pictures/pictures.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/pictureadjust.h"
#include "editor/procedures/viewtransform.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace kvp {

namespace {
constexpr double pi = std::numbers::pi;

// The settings are numbered slots, and k indexes the array directly with no offset and no range
// check, so callers pass constant slot numbers.
bool mavFlag(const MavSettings& m, int k) {
    return m.flag[std::size_t(k)];
}
int mavInt(const MavSettings& m, int k) {
    return m.number[std::size_t(k)];
}

// Circle through three points; false when they are collinear within 1e-4.
bool circleThrough3(double x1, double y1, double x2, double y2, double x3, double y3, double& cx, double& cy,
                    double& r) {
    // det is four times the signed area of the triangle. For (0,0), (1,0), (0,1) it is 2, which
    // gives the centre (0.5, 0.5) and the radius 0.707.
    const double det = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
    // On false, cx, cy and r are left untouched, so a caller must not read them. The test also
    // keeps the divisions below away from zero.
    if (std::abs(det) < 1e-4) return false;
    const double a = x1 * x1 + y1 * y1, b = x2 * x2 + y2 * y2, c = x3 * x3 + y3 * y3;
    cx = (a * (y2 - y3) + b * (y3 - y1) + c * (y1 - y2)) / det;
    cy = (a * (x3 - x2) + b * (x1 - x3) + c * (x2 - x1)) / det;
    r = std::hypot(x1 - cx, y1 - cy);
    return true;
}

// Brings an angle in radians into the range 0 up to, but not including, 2 pi; -pi/2 becomes 3
// pi/2. It steps one turn at a time, which suits the callers here: atan2 results and differences
// of normalised angles need one step at the most.
double normAngle(double a) {
    while (a < 0)
        a += 2 * pi;
    while (a >= 2 * pi)
        a -= 2 * pi;
    return a;
}
} // namespace

// Builds the settings from the numbered slots. Members not assigned here keep the defaults of the
// struct, and the reverse way, storeInMav, covers just a part of these slots.
RenderSettings RenderSettings::fromMav(const MavSettings& m) {
    RenderSettings r;
    r.ktolk = mavFlag(m, 1);
    r.ftolk = mavFlag(m, 2);
    // A blank mode becomes "I", the mode for which run draws no labels. Trimming and upper case
    // matter because the mode is later compared with single capital letters.
    r.labelMode = m.text[3].trimmed().isEmpty() ? QStringLiteral("I") : m.text[3].trimmed().toUpper();
    r.gridColour = mavInt(m, 25);
    r.backgroundColour = m.backgroundColour();
    r.splineOn = mavFlag(m, 14);
    r.showSymbols = mavFlag(m, 15);
    r.showTexts = mavFlag(m, 16);
    r.smallPunkt = mavFlag(m, 17);
    r.labelAngle = m.real[32];
    // The unit multiplies the pen widths in drawObject, so the clamp keeps a stored 0 from making
    // lines vanish and a large number from flooding the drawing. A stored 9 is used as 6.
    r.lineWidthUnit = std::clamp(mavInt(m, 34), 1, 6);
    r.cloudPixelSize = mavInt(m, 35);
    r.defaultFillStyle = mavInt(m, 36);
    r.lineTypesOn = mavFlag(m, 37);
    r.highlightColour = mavInt(m, 38);
    r.lineWidthsOn = mavFlag(m, 39);
    r.scaleVisibilityOn = mavFlag(m, 40);
    r.printLineFactor = std::max(1, mavInt(m, 48));
    r.showPictures = mavFlag(m, 50);
    r.vertexColour = mavInt(m, 57);
    r.vertexSolid = mavFlag(m, 58);
    r.selectedColour = mavInt(m, 59);
    r.selectedFilled = mavFlag(m, 60);
    r.selectedMarkSize = mavInt(m, 67);
    // Blank symbol and label fonts leave the struct's default names in place. The text font is
    // taken even when blank, and koordkryds tests for that before it changes the painter's font.
    if (!m.text[29].trimmed().isEmpty()) r.symbolFont = m.text[29].trimmed();
    if (!m.text[30].trimmed().isEmpty()) r.labelFont = m.text[30].trimmed();
    r.textFont = m.text[31].trimmed();
    r.labelBackground = r.backgroundColour;
    // Styles 5 to 8 are the transparent fills. Their effect is worked out in drawObject, so
    // brushStyle keeps its default for them instead of being derived here.
    if (r.defaultFillStyle < 5 || r.defaultFillStyle > 8) r.brushStyle = brushOfFillStyle(r.defaultFillStyle);
    return r;
}

// Writes back a limited set of flags, the label mode and the default fill style; other slots of m
// keep what they hold. The slot numbers must stay in step with those read in fromMav.
void RenderSettings::storeInMav(MavSettings& m) const {
    const std::pair<int, bool> flags[] = {{1, ktolk},          {2, ftolk},          {14, splineOn},
                                          {15, showSymbols},   {16, showTexts},     {17, smallPunkt},
                                          {37, lineTypesOn},   {39, lineWidthsOn},  {40, scaleVisibilityOn}};
    for (const auto& [k, on] : flags)
        m.flag[std::size_t(k)] = on;
    m.text[3] = labelMode;
    m.number[36] = defaultFillStyle;
}

// An interval of zero or less is replaced by 10, because the grid code divides by the interval
// when it looks for its first node.
void RenderSettings::gridFromMav(const MavSettings& m, DrawingState& d) {
    d.crossVisible = mavFlag(m, 5);
    d.crossInterval = m.real[6] > 0 ? m.real[6] : 10;
}

// Styles without a case of their own, the transparent ones 5 to 8 included, give a solid brush.
// drawObject relies on this: where it can't blend, a transparent style is still filled, just
// opaquely.
Qt::BrushStyle brushOfFillStyle(int style) {
    switch (style) {
    case 2:
        return Qt::DiagCrossPattern;
    case 3:
        return Qt::CrossPattern;
    case 4:
        return Qt::BDiagPattern;
    case 9:
        return Qt::NoBrush;
    default:
        return Qt::SolidPattern;
    }
}

Qt::PenStyle penStyleOfLineStyle(int style) {
    switch (style) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

// The table value holds red in the lowest byte, then green, then blue, so 0x0000FF is pure red. An
// entry without colour gives an invalid QColor, which callers test with isValid to leave the
// drawing step out.
QColor colourOfIndex(int n, const SuiteTables& s) {
    const int32_t v = ColorOfIndex(n, s);
    if (v == noColour) return QColor();
    return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
}

// If one of the three channels is undefined, colour keeps the value it came in with. Callers
// therefore put the row's colour in first and can ignore the result.
bool pointOwnColour(const punkttype& p, PointColour& colour) {
    if (IsUndef(p.rval1) || IsUndef(p.rval2) || IsUndef(p.rval3)) return false;
    // fmax/fmin first: a NaN becomes 0 and lround never sees a value out of range.
    const auto channel = [](double v) { return int(std::lround(std::fmin(std::fmax(v, 0.0), 255.0))); };
    colour = PointColour::fromRgb(qRgb(channel(p.rval1), channel(p.rval2), channel(p.rval3)));
    return true;
}

// Compares just the start of the unit's name, without regard to case. A rotation of 100 in a unit
// that begins with 400 gives 90 degrees; an unknown or blank unit is taken as degrees.
double rotationToDegrees(double rotation, const QString& angleUnit) {
    const QString u = angleUnit.trimmed().toUpper();
    if (u.startsWith(QLatin1String("400"))) return rotation * 0.9;
    if (u.startsWith(QLatin1String("RAD"))) return rotation * 180 / pi;
    return rotation;
}

// Takes the view's edges, turn, scales and canvas origin at construction, so that a long walk over
// points need not look them up again. It must be built after the transform of the current redraw
// has been set up.
ScreenMapping::ScreenMapping(const DrawingState& drawing)
    : d(drawing), turned(currentView(drawing).rot > epsilon), right(currentView(drawing).xmax),
      top(currentView(drawing).ymax), scaleX(drawing.scaleX), scaleY(drawing.scaleY),
      originX(drawing.canvasOrigin.x()), originY(drawing.canvasOrigin.y()) {}

// The settings are read from the tables once, here. A later change in the tables' mav reaches the
// renderer when settings is assigned anew.
Renderer::Renderer(DrawingState& drawingState, const SuiteTables& suiteTables)
    : settings(RenderSettings::fromMav(suiteTables.mav)), d(drawingState), s(suiteTables) {}

// Code rows count from 1. A code index of 0 or one beyond the table gives null, which the drawing
// methods take as "no code" and answer with colour 1 and the plain line width.
const table_type* Renderer::rowOf(int idx) const {
    if (idx < 1 || idx > s.codeCount) return nullptr;
    return &s.codeTable[std::size_t(idx)];
}

// A direct RGB colour is drawn as it is, except in monochrome, where it falls back to palette
// entry 0. An index goes through the palette in both cases.
QColor Renderer::markColour(PointColour c) const {
    if (!c.direct) return colourOfIndex(c.index, s);
    if (s.colours.monochrome) return colourOfIndex(0, s);
    return QColor::fromRgb(c.rgb);
}

// Both limits are exclusive: a row for 100 to 1000 is hidden at exactly 1:1000. Records without a
// row are shown at each scale. currentScale must already belong to this redraw.
bool Renderer::rowVisibleAtScale(const table_type* row) const {
    if (!settings.scaleVisibilityOn || s.codeCount == 0 || !row) return true;
    return row->minScale < currentScale && currentScale < row->maxScale;
}

QPoint Renderer::toScreen(double x, double y) const {
    return worldToScreen(d, x, y);
}

// The tests are strict while areaRight and areaBottom lie one past the last pixel. In an image 800
// wide, x from 1 to 799 passes. drawPoints counts on this when it writes straight into a scan line
// with no further check.
bool Renderer::insideArea(int x, int y) const {
    return x > areaLeft && x < areaRight && y > areaTop && y < areaBottom;
}

// The default QRect that stands for an empty polyline has right() = -1, so it does not overlap an
// area that starts at 0 and the object is passed over.
bool Renderer::boxOverlapsArea(const QRect& b) const {
    return b.right() > areaLeft && b.left() < areaRight && b.bottom() > areaTop && b.top() < areaBottom;
}

// Fonts are cached under family, size and style, for example "Sans|12b-" for bold at 12 pixels.
// The result refers to the cache entry itself, so a caller that changes the font or keeps it
// should take a copy, as drawLabels does.
const QFont& Renderer::fontFor(const QString& family, int pixelSize, bool bold, bool italic) {
    const QString key = family + QLatin1Char('|') + QString::number(pixelSize) + (bold ? u'b' : u'-') +
                        (italic ? u'i' : u'-');
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        QFont f(family);
        // Qt refuses a pixel size of zero or less, so the size is raised to 1. The key keeps the
        // size that was asked for.
        f.setPixelSize(std::max(1, pixelSize));
        f.setBold(bold);
        f.setItalic(italic);
        it = fonts.insert(key, f);
    }
    return it.value();
}

// --- Redraw ---------------------------------------------------------------------------------

RenderResult Renderer::plotpunkter(QImage& target, UpdateType type) {
    LogWrite(QStringLiteral("Plotpunkter start"));
    LogWrite(QStringLiteral("update_type = %1").arg(int(type)));
    // A null image yields an empty result before any state of the drawing is changed.
    if (target.isNull()) return {};
    // Parts of the renderer write pixels as 32-bit QRgb values into the scan lines, so the image
    // must have four bytes per pixel in one of these layouts. Another format is converted, which
    // replaces the caller's image.
    if (target.format() != QImage::Format_RGB32 && target.format() != QImage::Format_ARGB32 &&
        target.format() != QImage::Format_ARGB32_Premultiplied)
        target = target.convertToFormat(QImage::Format_RGB32);
    // The background is the palette entry itself (no exchange with white).
    const int32_t bgv = PaletteColor(settings.backgroundColour, s);
    target.fill(bgv == noColour ? QColor(Qt::black)
                                : QColor(bgv & 0xff, (bgv >> 8) & 0xff, (bgv >> 16) & 0xff));
    QPainter painter(&target);
    return run(painter, &target, target.rect(), type);
}

// Passing no image switches off the paths that write pixels directly, so everything goes through
// the painter. Printing also takes just the records whose plotramme equals framePass.
RenderResult Renderer::plotpunkterPrinter(QPainter& painter, const QRect& page) {
    LogWrite(QStringLiteral("Plotpunkter start"));
    LogWrite(QStringLiteral("update_type = 1"));
    return run(painter, nullptr, page, UpdateType::Printer);
}

RenderResult Renderer::run(QPainter& painter, QImage* image, const QRect& area, UpdateType type) {
    RenderResult result;
    const bool printing = type == UpdateType::Printer;
    if (status) status(QStringLiteral("Vent ... Afbryd med højreklik"));
    areaLeft = area.left();
    areaTop = area.top();
    // Right and bottom are one past the last pixel, unlike QRect::right(): an area from 0 with
    // width 800 gets areaRight 800 while its last column is 799.
    areaRight = area.left() + area.width();
    areaBottom = area.top() + area.height();
    d.drawAreaLeft = areaLeft;
    d.drawAreaTop = areaTop;
    d.drawAreaRight = areaRight;
    d.drawAreaBottom = areaBottom;
    // The bitmap export fills view slot 5 and makes it current, so the caller's view index is kept
    // here and put back once the layers are done.
    const int savedView = d.viewIdx;
    if (type == UpdateType::Bitmap) {
        view_type v;
        v.rot = currentView(d).rot;
        // min and max put the edges in order even if a half extent is negative: centre 100 with
        // half 20 or -20 gives 80 to 120 both times.
        v.xmin =
            std::min(exportWindow.centreX - exportWindow.halfX, exportWindow.centreX + exportWindow.halfX);
        v.xmax =
            std::max(exportWindow.centreX - exportWindow.halfX, exportWindow.centreX + exportWindow.halfX);
        v.ymin =
            std::min(exportWindow.centreY - exportWindow.halfY, exportWindow.centreY + exportWindow.halfY);
        v.ymax =
            std::max(exportWindow.centreY - exportWindow.halfY, exportWindow.centreY + exportWindow.halfY);
        d.viewTable[5] = v;
        d.viewIdx = 5;
        d.canvasWidth = area.width();
        d.canvasHeight = area.height();
    } else if (printing) {
        d.canvasWidth = area.width();
        d.canvasHeight = area.height();
    } else {
        // The screen view is made square; its pixel extent is the canvas's smaller side.
        view_type& v = currentView(d);
        const double w = v.xmax - v.xmin, h = v.ymax - v.ymin;
        // The shorter side is stretched while xmin and ymin stay put: 200 by 100 becomes 200 by
        // 200 by raising ymax. v is a reference, so the stored view itself changes and stays
        // square after the redraw.
        if (w > h)
            v.ymax = v.ymin + w;
        else
            v.xmax = v.xmin + h;
        d.canvasWidth = d.canvasHeight = std::min(area.width(), area.height());
    }
    d.canvasOrigin = area.topLeft();
    // On the screen widths stay as set. For other targets they are multiplied, so that lines keep
    // a visible thickness at a higher resolution.
    lineFactor =
        (type == UpdateType::Screen || type == UpdateType::ScreenNotPresented) ? 1 : settings.printLineFactor;
    // Rounded to whole pixels, so 96 per inch gives 38 per centimetre. With 3.8 pixels per metre
    // the scale below is then 38 * 100 / 3.8 = 1000, shown as 1:1000.
    const int pixelsPerCm = int(std::lround(pixelsPerInch / 2.54));

    setupViewTransform(d);
    LogWrite(QStringLiteral("init_trans"));
    // Scale from the canvas's left and top edges in map units.
    const QPointF c00 = screenToWorld(d, 0, 0);
    const QPointF c0h = screenToWorld(d, 0, int(d.canvasHeight));
    const QPointF cw0 = screenToWorld(d, int(d.canvasWidth), 0);
    const double H = std::hypot(c0h.x() - c00.x(), c0h.y() - c00.y());
    const double W = std::hypot(cw0.x() - c00.x(), cw0.y() - c00.y());
    // With a canvas of no height the division is avoided. currentScale and pixelsPerMetre then
    // keep their former values, and the text is a single blank.
    if (H > 1e-6) {
        pixelsPerMetre = d.canvasHeight / H;
        currentScale = pixelsPerCm * 100.0 / pixelsPerMetre;
        d.curScale = currentScale;
        result.scaleText = QStringLiteral("1:%1 (%2x%3m)")
                               .arg(std::lround(currentScale))
                               .arg(std::lround(W))
                               .arg(std::lround(H));
    } else {
        result.scaleText = QStringLiteral(" ");
    }
    result.currentScale = currentScale;
    result.pixelsPerMetre = pixelsPerMetre;
    if (status) status(QStringLiteral("Vent ..."));

    // Blocks only where a block stands for an axis-parallel piece of the drawing area.
    useBlocks =
        d.blockNumbering && settings.blocksAllowed && !printing && std::abs(currentView(d).rot) <= 1e-6;

    painter.setRenderHint(QPainter::Antialiasing, false);
    if (settings.showPictures) show_pict(painter, printing, 1);
    LogWrite(QStringLiteral("show_pict"));
    if (d.cellsOutdated && (d.pointHead.peek() || d.textHead)) {
        LogWrite(QStringLiteral("cr_blokke start"));
        rebuildBlocks();
        LogWrite(QStringLiteral("cr_blokke slut"));
    } else {
        collectOrthoPositions();
    }
    // Must follow the rebuilding of the blocks and precede the drawing of points and texts, which
    // leave out records whose block is not in view.
    computeViewBlock();
    if (d.pointCount > 0 || d.pointHead.peek()) {
        LogWrite(QStringLiteral("Plotpunkter punkter start"));
        if (useBlocks) LogWrite(QStringLiteral("blokke=yes"));
        // Cloud pixels come before the other points so that lines and symbols lie on top of them.
        drawCloud(painter, image);
        drawPoints(painter, image, result, printing);
        LogWrite(QStringLiteral("Plotpunkter punkter slut"));
        if (settings.labelMode == QLatin1String("L")) drawDirectionMarks(painter, image, printing);
        if (settings.labelMode != QLatin1String("I")) drawLabels(painter);
        LogWrite(QStringLiteral("Punkt-tekster slut"));
    }
    drawMesh(painter);
    if (settings.showPictures) show_pict(painter, printing, 0);
    LogWrite(QStringLiteral("Bitmaps over map slut"));
    if (d.textCount > 0 && settings.showTexts) drawTexts(painter, result, printing);
    LogWrite(QStringLiteral("Plot Tekster slut"));
    // Selection marks are a screen aid and are left out in printing. They must come after
    // drawPoints, since they use the positions and flags that it stores.
    if (!printing && settings.markSelected && d.selCount > 0) drawSelection(painter);
    LogWrite(QStringLiteral("Plot valgte slut"));
    drawPlotFrame(painter, type);

    if (d.crossVisible) koordkryds(painter);
    LogWrite(QStringLiteral("Plotpunkter koordkryds"));

    // Blocks are fresh now; they are used from the next redraw on when the drawing is large.
    d.cellsOutdated = false;
    d.blockNumbering = d.pointCount > blockNumberingPoints;
    d.viewIdx = savedView;
    // The transform still belongs to the export window in slot 5, so it is computed again for the
    // view that has just been restored.
    if (type == UpdateType::Bitmap) setupViewTransform(d);
    LogWrite(QStringLiteral("Inde: %1").arg(result.visiblePoints));
    LogWrite(QStringLiteral("Plotpunkter slut"));
    return result;
}

void applyPictureSettings(QImage& piece, const Picture_type& pic) {
    applyPictureAdjustments(piece, pic);
}

// Draws the pictures of one layer and returns how many were painted. Slots count from 1, and a
// picture that is unused, hidden, without pixels or outside the area is passed over.
int Renderer::show_pict(QPainter& painter, bool printing, int pass) {
    LogWrite(QStringLiteral("show_pict start"));
    int drawn = 0;
    const QRectF area(areaLeft, areaTop, areaRight - areaLeft, areaBottom - areaTop);
    const int last = std::min<int>(d.pictureCount, pictureSlotCount);
    for (int i = 1; i <= last; ++i) {
        const Picture_type& pic = d.pictures[i];
        if (!pic.Used || !pic.Vis || !pic.Bitmap || pic.Bitmap->isNull()) continue;
        // pass names the group to leave out, not the one to draw. run calls with 1 first, for the
        // pictures beneath the map, and with 0 after the objects, for those on top.
        if (int(pic.onTop) == pass) continue;
        if (printing && pic.plotramme != framePass) continue; // drawn by the frame pass of printing only
        const QImage& img = *pic.Bitmap;
        const QPoint c1 = worldToScreenXY(d, pic.Rect.xmin, pic.Rect.ymin);
        const QPoint c2 = worldToScreenXY(d, pic.Rect.xmax, pic.Rect.ymax);
        LogWrite(pic.FileName);
        LogWrite(QStringLiteral("I: %1 upd_typ: %2 W: %3 H: %4")
                     .arg(i)
                     .arg(printing ? 1 : 0)
                     .arg(img.width())
                     .arg(img.height()));
        LogWrite(QStringLiteral("%1 %2 %3 %4").arg(c1.x()).arg(c1.y()).arg(c2.x()).arg(c2.y()));
        if (c1.x() == c2.x() || c1.y() == c2.y()) continue; // no placement, or under a pixel
        // Picture pixel (0, 0) at c2, (width, height) at c1; either axis may be mirrored.
        const double sx = double(c1.x() - c2.x()) / img.width(), sy = double(c1.y() - c2.y()) / img.height();
        const QTransform toScreen = QTransform(sx, 0, 0, sy, c2.x(), c2.y());
        const QRectF dest = toScreen.mapRect(QRectF(img.rect()));
        if (!dest.intersects(area)) continue;
        // Only the source pixels that reach the drawing area are copied and filtered.
        const QRectF visible = toScreen.inverted().mapRect(dest.intersected(area));
        // toAlignedRect rounds outwards, so source pixels that are partly visible stay in. Cutting
        // with the image's own rectangle then removes what the rounding added beyond its edges.
        QRect src = visible.toAlignedRect().intersected(img.rect());
        if (src.isEmpty()) continue;
        // The adjustments work on this copy, so the stored picture is not altered by being drawn.
        QImage piece = img.copy(src).convertToFormat(QImage::Format_ARGB32);
        applyPictureSettings(piece, pic);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Within the clip already set: a template's map window keeps pictures off its frame.
        painter.setClipRect(area, Qt::IntersectClip);
        painter.setTransform(toScreen, true);
        // The painter works in picture pixels here, so placing the piece at src puts it just where
        // it would lie in the full picture.
        painter.drawImage(QRectF(src), piece);
        painter.restore();
        ++drawn;
    }
    // Picture manager: the active picture's frame on the screen, white under red.
    const int a = d.activePict;
    if (!printing && d.showPictFrame && a >= 1 && a <= last && d.pictures[std::size_t(a)].Used) {
        const view_type& r = d.pictures[std::size_t(a)].Rect;
        // normalized is needed because the map's smaller coordinates can land right of or below
        // the larger ones, which would give a rectangle of negative size.
        const QRect frame = QRect(worldToScreen(d, r.xmin, r.ymin), worldToScreen(d, r.xmax, r.ymax)).normalized();
        painter.save();
        painter.setBrush(Qt::NoBrush);
        // White is 5 wide and red 3 wide on the same rectangle, which leaves a white rim of one
        // pixel on both sides of the red, visible on dark ground.
        painter.setPen(QPen(Qt::white, 5));
        painter.drawRect(frame);
        painter.setPen(QPen(Qt::red, 3));
        painter.drawRect(frame);
        painter.restore();
    }
    LogWrite(QStringLiteral("show_pict end"));
    return drawn;
}

void Renderer::drawCloud(QPainter& painter, QImage* image) {
    // Cloud points (code rows of geometry type 5) are pixels; one pass, drawn before the rest,
    // and no pass at all without such a code.
    bool cloudCodes = false;
    for (int i = 1; i <= std::min(s.codeCount, codeTableRows - 1) && !cloudCodes; ++i)
        cloudCodes = s.codeTable[std::size_t(i)].geomType == 5;
    if (!cloudCodes) return;
    bool any = false;
    for (punkttype* p = d.pointHead.peek(); p; p = p->next) {
        const table_type* row = rowOf(p->codeTableIdx);
        if (!row || row->geomType != 5 || p->slettet != 0) continue;
        const bool inView = !useBlocks || p->bloknr == 0 || blockInView(p->bloknr);
        // The flags are written for hidden points too, so none keeps a value from an earlier
        // redraw. A point of a cloud row whose gkod is not 0 gets its flags here but is drawn by
        // drawPoints, which passes over just those with gkod 0.
        p->scaleOK = p->inside = inView && p->vis && rowVisibleAtScale(row);
        if (!p->scaleOK || p->gkod != 0) continue;
        double px, py;
        if (!positionOf(p, px, py)) {
            p->scaleOK = p->inside = false;
            continue;
        }
        const QPoint sp = toScreen(px, py);
        p->xs = sp.x();
        p->ys = sp.y();
        PointColour colour = row->symbColor;
        int size = settings.cloudPixelSize;
        // Later choices win: the row's colour, then the point's own, then 9 for an unselected
        // point under highlighting, and last the selection colour with its own mark size.
        if (settings.pointColoursOn) pointOwnColour(*p, colour);
        if (settings.highlightSelected && !p->selected) colour = 9;
        if (settings.markSelected && p->selected) {
            colour = settings.selectedColour;
            size = settings.selectedMarkSize;
        }
        const QColor c = markColour(colour);
        if (!c.isValid() || c == Qt::white || size <= 0) continue;
        any = true;
        const QRgb rgb = c.rgb();
        // Writes straight into the image after a bounds check, since the neighbours of a point at
        // the edge may lie outside. When printing there is no image and the painter sets the
        // pixel.
        const auto set = [&](int x, int y) {
            if (image) {
                if (x >= 0 && y >= 0 && x < image->width() && y < image->height())
                    reinterpret_cast<QRgb*>(image->scanLine(y))[x] = rgb;
            } else {
                painter.setPen(c);
                painter.drawPoint(x, y);
            }
        };
        const int x = sp.x(), y = sp.y();
        // Size 1 is the point's own pixel. Size 2 is a block of two by two with the point at its
        // lower right.
        if (size == 1) {
            set(x, y);
        } else if (size == 2) {
            set(x, y), set(x - 1, y), set(x, y - 1), set(x - 1, y - 1);
        } else {
            // Sizes from 3 upwards give the same mark: the eight neighbours, with the middle pixel
            // left as it was.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy) set(x + dx, y + dy);
        }
    }
    (void)any;
}

// Turns a point's stored code into the one the object assembly works with. prevCode must be the
// effective code of the point before, not the stored one, because a 9 counts as a line's end just
// after an open vertex of 1 to 3; elsewhere it becomes 0, a lone point.
int Renderer::effectiveCode(const punkttype* p, int prevCode) {
    int code = p->gkod;
    if (code == 9 && !(prevCode >= 1 && prevCode <= 3)) code = 0;
    if (code < 1 || code > 3) return code;
    // The line ends where the code changes (the next record is read only for a vertex).
    bool baseChanges = true;
    if (const punkttype* next = p->next) {
        // Rows are compared as soon as one of the two points has one; the code names are compared
        // when neither has. For stored codes 1, 1, 1 with rows 5, 5, 7 the second point becomes 9,
        // so the line ends before the new code. The last point of the list ends its line likewise.
        if (p->codeTableIdx != 0 || next->codeTableIdx != 0)
            baseChanges = p->codeTableIdx != next->codeTableIdx;
        else
            baseChanges = PktnrBase(p->pkode) != PktnrBase(next->pkode);
    }
    return baseChanges ? 9 : code;
}

void Renderer::drawPoints(QPainter& painter, QImage* image, RenderResult& result, bool printing) {
    int passes = 1;
    if (settings.codePriorityOn) {
        int maxPriority = 0;
        for (int i = 1; i <= s.codeCount; ++i)
            maxPriority = std::max(maxPriority, s.codeTable[std::size_t(i)].priority);
        // One walk for each priority from 0 upwards, so a highest priority of 3 gives four walks.
        // Rows with a higher priority are drawn later and cover the others.
        passes = std::min(maxPriority + 1, 1000);
    }
    int prevCode = 0;
    int objectNumber = 0;
    QPoint firstScreen;
    int ringVertices = 0;
    int curObjectRow = 0;
    // The screen box of the vertices gathered so far, and whether every one of them is a
    // straight vertex: then the object's polyline is made of these very pixels, and an object
    // whose box misses the drawing area needs neither its curve nor its drawing.
    int boxX0 = 0, boxY0 = 0, boxX1 = 0, boxY1 = 0;
    bool straightOnly = true;
    const ScreenMapping mapping(d);
    objectsCulled = 0;
    int pass = 0;
    // What the walk of an indexed point takes from its run: the code row, and whether the
    // run's points are shown (all are live, shown, of the row and of the block).
    struct IndexedRun {
        int rowIdx = 0;
        const table_type* row = nullptr;
        bool shown = false;
    } indexedRun;
    PointRunIndex& index = d.pointRuns;
    const char* const imageBits = image ? reinterpret_cast<const char*>(image->constBits()) : nullptr;
    const qsizetype imageStride = image ? image->bytesPerLine() : 0;
    const int imageWidth = image ? image->width() : 0, imageHeight = image ? image->height() : 0;
    // One point in list order; false when the redraw is to stop. Indexed (a point of a
    // skippable run entered with no object open): the position and the digit as read come
    // from the run index, the rest from the run, and the record is read only for what is
    // written into it or what a lone point's symbol needs.
    const auto visit = [&](auto indexed, punkttype* p, uint32_t i) {
        // The tag type makes two versions of this lambda: the branches on fromIndex are settled at
        // compile time, so the walk over a long list pays for no test between them.
        constexpr bool fromIndex = decltype(indexed)::value;
        // Asked before each visited point, so that a long redraw can be stopped; what has been
        // drawn by then stays.
        if (abortRequested && abortRequested()) return false;
        int rowIdx;
        const table_type* row;
        bool visible;
        double px, py;
        if constexpr (fromIndex) {
            rowIdx = indexedRun.rowIdx;
            row = indexedRun.row;
            if (prevCode == 0 || prevCode == 8 || prevCode == 9) ++objectNumber;
            p->objekt = objectNumber;
            visible = indexedRun.shown;
            // Written before the early return because the markers, labels and selection marks read
            // inside later, and a hidden point must not carry over an old true.
            p->scaleOK = p->inside = visible;
            if (!visible) return true;
            px = index.position(i).x;
            py = index.position(i).y;
        } else {
            (void)i;
            rowIdx = p->codeTableIdx;
            row = rowOf(rowIdx);
            if (row && row->geomType == 5 && p->gkod == 0) return true;
            if (settings.codePriorityOn && row && row->priority != pass) return true;
            if (printing && p->plotramme != framePass) return true; // printing: the frame pass
            // A number is drawn when no object is open, so the vertices of an object share one.
            // Effective codes 0, 1, 1, 9, 0 get the numbers 1, 2, 2, 2, 3. A deleted point takes
            // the current number without raising it.
            if (p->slettet == 0 && (prevCode == 0 || prevCode == 8 || prevCode == 9)) ++objectNumber;
            p->objekt = objectNumber;
            // Out of view by its block: nothing more is done with it.
            const bool inView = !useBlocks || p->bloknr == 0 || blockInView(p->bloknr);
            visible = inView && p->slettet == 0 && p->vis && rowVisibleAtScale(row);
            p->scaleOK = p->inside = visible;
            // Leaving here keeps prevCode as it was, so a hidden point neither opens nor ends an
            // object: the next visible point follows on from the last visible one.
            if (!visible) return true;
            if (!positionOf(p, px, py)) {
                p->scaleOK = p->inside = false;
                return true;
            }
        }
        ++result.visiblePoints;
        const QPoint sp = mapping(px, py);
        p->xs = sp.x();
        p->ys = sp.y();
        // The image's rows about the point, which its object or symbol is drawn into soon:
        // the drawing's order leaves them far apart, and the strokes wait on them otherwise.
        if (imageBits && sp.x() >= 0 && sp.x() < imageWidth && sp.y() >= 1 && sp.y() + 1 < imageHeight) {
            // The factor 4 is the pixel size of the formats that plotpunkter lets through.
            const char* at = imageBits + sp.y() * imageStride + sp.x() * 4;
            __builtin_prefetch(at - imageStride, 1);
            __builtin_prefetch(at, 1);
            __builtin_prefetch(at + imageStride, 1);
        }
        int code;
        if constexpr (fromIndex)
            code = index.readCode(i);
        else
            code = effectiveCode(p, prevCode);
        PointColour colour = row ? row->symbColor : 1;
        // The same order of colours as in the cloud layer: row, then the point's own colour, then
        // 9 for what is not selected.
        if (settings.pointColoursOn) pointOwnColour(*p, colour);
        if (settings.highlightSelected && !p->selected) colour = 9;
        if (settings.ktolk) {
            if (code == 0) {
                if (settings.showSymbols) {
                    if (plot_symb(painter, rowIdx, p->iRot, sp.x(), sp.y(), colour, p->selected, px, py))
                        ++result.symbolsDrawn;
                } else {
                    plot_point(painter, sp.x(), sp.y(), false, 0, colour);
                }
            }
            // Object assembly.
            if ((prevCode == 0 || prevCode == 7 || prevCode == 8 || prevCode == 9) && code != 0) {
                // The polyline is started with the first vertex because show_spline adds none for
                // a straight vertex at index 0. firstScreen is kept for closing a ring later. The
                // row of this first vertex sets the style of the whole object.
                screenPolyline.clear();
                screenPolyline.push_back(sp);
                firstScreen = sp;
                objectBuffer.clear();
                objectPixels.clear();
                ringEnds.clear();
                ringVertices = 0;
                multiRing = false;
                hasSplineVertex = false;
                curObjectRow = rowIdx;
                boxX0 = boxX1 = sp.x();
                boxY0 = boxY1 = sp.y();
                straightOnly = true;
            }
            if (code == 1 || code == 2 || code == 3 || code == 6 || code == 8 || code == 9) {
                // Vertices beyond the capacity are left out. objectPixels and objectBuffer grow
                // together, so that entry i of both is the same vertex, which show_spline needs.
                if (objectBuffer.size() < std::size_t(objBufferCapacity)) {
                    objectPixels.push_back(sp);
                    if constexpr (fromIndex)
                        objectBuffer.push_back({code, px, py, index.position(i).z});
                    else
                        objectBuffer.push_back({code, px, py, p->zp});
                }
                ++ringVertices;
                if (code == 6) multiRing = true;
                if (code == 2) hasSplineVertex = true;
                if (code == 2 || code == 3) straightOnly = false;
                boxX0 = std::min(boxX0, sp.x()), boxX1 = std::max(boxX1, sp.x());
                boxY0 = std::min(boxY0, sp.y()), boxY1 = std::max(boxY1, sp.y());
            }
            if ((code == 8 || code == 9) && straightOnly && cullOffArea &&
                !boxOverlapsArea(QRect(QPoint(boxX0, boxY0), QPoint(boxX1, boxY1)))) {
                // Out of the drawing area: the polyline's box lies inside this one.
                ++objectsCulled;
                screenPolyline.clear();
                multiRing = false;
                ringEnds.clear();
            } else if (code == 8 || code == 9) {
                // The pixels already found for the vertices are handed over to spare a second
                // mapping; null makes show_spline map the vertices itself.
                show_spline(objectPixels.size() == objectBuffer.size() ? objectPixels.data() : nullptr);
                if (code == 8) {
                    // Code 8 closes the object by repeating its first point. Entries in ringEnds
                    // are indices one past a ring's last point, hence the size after the push.
                    screenPolyline.push_back(firstScreen);
                    if (multiRing) ringEnds.push_back(int(screenPolyline.size()));
                }
                QRect box;
                if (!screenPolyline.empty()) {
                    // Measured afresh on the finished polyline, because an arc or a spline can
                    // bulge beyond the box of its vertices.
                    int x0 = screenPolyline[0].x(), x1 = x0, y0 = screenPolyline[0].y(), y1 = y0;
                    for (const QPoint& q : screenPolyline) {
                        x0 = std::min(x0, q.x()), x1 = std::max(x1, q.x());
                        y0 = std::min(y0, q.y()), y1 = std::max(y1, q.y());
                    }
                    box = QRect(QPoint(x0, y0), QPoint(x1, y1));
                }
                if (boxOverlapsArea(box)) {
                    drawObject(painter, image, rowOf(curObjectRow), code, printing,
                               settings.highlightSelected && !p->selected);
                    ++result.objectsDrawn;
                }
                multiRing = false;
                ringEnds.clear();
            }
        } else {
            if (settings.smallPunkt && !printing && image) {
                // The strict area test also serves as the bounds check for the pixel written
                // below.
                if (insideArea(sp.x(), sp.y())) {
                    const QColor c = markColour(colour);
                    if (c.isValid()) reinterpret_cast<QRgb*>(image->scanLine(sp.y()))[sp.x()] = c.rgb();
                }
            } else {
                plot_point(painter, sp.x(), sp.y(), false, 0, colour);
            }
        }
        prevCode = code;
        return true;
    };
    // A window that holds the whole drawing passes over nothing: the plain walk spares the
    // check of the runs. (The extents only choose the walk; either walk draws the same.)
    const auto holds = [&](double x, double y) {
        const QPoint c = mapping(x, y);
        return insideArea(c.x(), c.y());
    };
    const bool wholeDrawing = holds(d.extXmin, d.extYmin) && holds(d.extXmin, d.extYmax) &&
                              holds(d.extXmax, d.extYmin) && holds(d.extXmax, d.extYmax);
    const bool byRuns = runsInUse(printing) && !wholeDrawing;
    for (pass = 0; pass < passes; ++pass) {
        // An object left open at the end of one walk must not run into the next, so the buffers
        // start empty in each pass.
        objectBuffer.clear();
        objectPixels.clear();
        ringEnds.clear();
        multiRing = false;
        if (byRuns) {
            if (pass == 0) {
                // Once is enough for the further passes, as walking the runs changes flags and
                // screen positions but not the order of the list.
                d.pointRuns.refresh(d.pointHead.peek(), d.pointChanges);
                beginRunWalk();
            }
            bool stopped = false;
            for (PointRunIndex::Run& r : index.runs()) {
                if (passOverRun(r, prevCode, objectNumber, result)) continue;
                const table_type* row = rowOf(r.codeTableIdx);
                // The codes in the index hold for a run entered with no object open, hence the
                // test on prevCode. Rows of geometry type 5 take the other branch, since there
                // visit must look at each point's gkod to leave the lone ones to drawCloud.
                if (r.skippable && (prevCode == 0 || prevCode == 8 || prevCode == 9) && row &&
                    row->geomType != 5) {
                    indexedRun = {r.codeTableIdx, row,
                                  (!useBlocks || r.bloknr == 0 || blockInView(r.bloknr)) && rowVisibleAtScale(row)};
                    for (uint32_t i = r.begin; i < r.end && !stopped; ++i) {
                        index.prefetchWrittenAhead(i);
                        stopped = !visit(std::true_type(), index.record(i), i);
                    }
                } else {
                    for (uint32_t i = r.begin; i < r.end && !stopped; ++i) {
                        index.prefetchAhead(i);
                        stopped = !visit(std::false_type(), index.record(i), i);
                    }
                }
                if (stopped) break;
            }
            if (stopped) break;
            continue;
        }
        for (punkttype* p = d.pointHead.peek(); p; p = p->next)
            if (!visit(std::false_type(), p, 0)) break;
        // Every point may be flagged as shown now.
        for (PointRunIndex::Run& r : d.pointRuns.runs())
            r.flagsSet = true;
    }
    LogWrite(QStringLiteral("plot_point slut"));
    // Vertex markers.
    if (settings.ktolk && !settings.smallPunkt) {
        QPoint last(INT32_MIN, INT32_MIN);
        for (const punkttype* p = d.pointHead.peek(); p; p = p->next) {
            // Lone points already have their symbol or mark, so just visible vertices are left. xs
            // and ys come from the walk above, which is why this is a second loop; it also puts
            // the markers on top of lines and fills drawn later in the list.
            if (!p->inside || p->orto || p->gkod == 0) continue;
            const QPoint sp(p->xs, p->ys);
            // Vertices in a row that fall on the same pixel get one marker. last starts at a
            // position no point on the screen has, so the first one is always drawn.
            if (sp == last) continue;
            plot_point(painter, sp.x(), sp.y(), settings.vertexSolid, 0, settings.vertexColour);
            last = sp;
        }
    }
}

// Paints screenPolyline as a closed surface for code 8 and as a line otherwise. highlightOff
// replaces edge, fill and line colour by entry 9, and a missing row means colour 1 and the plain
// width. A polyline of fewer than two points draws nothing.
void Renderer::drawObject(QPainter& painter, QImage* image, const table_type* row, int code, bool printing,
                          bool highlightOff) {
    if (screenPolyline.size() < 2) return;
    // A unit of 2 with a line factor of 3 gives 6 pixels; a row with line width 2 then gets 12
    // while row widths are switched on.
    const int unit = settings.lineWidthUnit * lineFactor;
    const bool aa = settings.lineAntiAliasing && !printing && image;
    if (code == 8) {
        const int edgeColour = highlightOff ? 9 : (row ? row->shapeLineColor : 1);
        const int fillColour = highlightOff ? 9 : (row ? row->shapeFillColor : 1);
        int width = unit;
        if (settings.lineWidthsOn && row) width = row->shapeLineWidth * unit;
        QColor pc = colourOfIndex(edgeColour, s);
        Qt::PenStyle style =
            settings.lineTypesOn && row ? penStyleOfLineStyle(row->shapeLineStyle) : Qt::SolidLine;
        // A row with outline width 0 has no outline, even while row widths are switched off. An
        // invalid colour must end in NoPen too, since a QPen made from it would still draw.
        if ((row && row->shapeLineWidth == 0) || !pc.isValid()) style = Qt::NoPen;
        const QPen& pen = penOf(style == Qt::NoPen ? QColor() : pc, std::max(width, 0), style);
        // Rings: as polygons of one path, even-odd.
        QPainterPath path;
        if (multiRing && !ringEnds.empty()) {
            // With the even-odd rule a ring inside another becomes a hole, whatever the direction
            // in which the rings run.
            path.setFillRule(Qt::OddEvenFill);
            int start = 0;
            for (int end : ringEnds) {
                end = std::min<int>(end, int(screenPolyline.size()));
                if (end - start >= 2)
                    path.addPolygon(QPolygonF(QPolygon(
                        QList<QPoint>(screenPolyline.begin() + start, screenPolyline.begin() + end))));
                start = end;
            }
        }
        // The outline is needed at several points below, alone or after a fill. It takes the
        // smoothed stroke if that is on, else the direct stroke for a solid single ring, else the
        // painter.
        const auto outline = [&]() {
            if (style == Qt::NoPen) return;
            if (aa) {
                EZLine.SetProp(pc.rgb(), std::max(width, 1), 1, 0, true, false,
                               style == Qt::DashLine         ? EZPenStyle::Dash
                               : style == Qt::DotLine        ? EZPenStyle::Dot
                               : style == Qt::DashDotLine    ? EZPenStyle::DashDot
                               : style == Qt::DashDotDotLine ? EZPenStyle::DashDotDot
                                                             : EZPenStyle::Solid,
                               EZPenMode::Copy);
                if (multiRing && !ringEnds.empty()) {
                    std::vector<int> counts;
                    int start = 0;
                    for (int end : ringEnds)
                        counts.push_back(end - start), start = end;
                    EZLine.PolyPolyLine(screenPolyline, counts, *image);
                } else {
                    EZLine.PolyLine(screenPolyline, *image);
                }
                return;
            }
            // sweepPolyline returns false when it can't draw directly, and the painter then
            // strokes the same points. Several rings skip it, as it would join one ring to the
            // next by a line.
            if (!(multiRing && !ringEnds.empty()) && style == Qt::SolidLine &&
                sweepPolyline(painter, image, pc, width))
                return;
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            if (multiRing && !ringEnds.empty())
                painter.drawPath(path);
            else
                painter.drawPolyline(screenPolyline.data(), int(screenPolyline.size()));
        };
        if (!settings.ftolk) {
            outline();
            return;
        }
        const QColor fc = colourOfIndex(fillColour, s);
        int fillStyle = row ? row->shapeFillStyle : 1;
        int transparency = 0;
        // Style 0 takes the drawing's default, of which only the transparent and empty
        // styles (5 to 9) change the solid fill.
        const int fill = fillStyle != 0 ? fillStyle : (settings.defaultFillStyle >= 5 ? settings.defaultFillStyle : 1);
        Qt::BrushStyle brush = fillStyle == 0 ? settings.brushStyle : brushOfFillStyle(fill);
        // The number is the share of the ground that shows through, in percent: style 5 keeps 20
        // percent of it and 80 percent of the fill.
        switch (fill) {
        case 5:
            transparency = 20;
            break;
        case 6:
            transparency = 60;
            break;
        case 7:
            transparency = 75;
            break;
        case 8:
            transparency = 90;
            break;
        default:
            break;
        }
        if (!fc.isValid()) brush = Qt::NoBrush;
        // Blending needs pixels to read, so it takes an image. In printing, a row's transparent
        // style goes on with the solid brush instead. The outline follows the fill, or the blend
        // would tint it.
        if (transparency > 0 && !printing && image && brush != Qt::NoBrush) {
            PaintPolyGon(*image, fc, transparency);
            outline();
            return;
        }
        if (brush == Qt::NoBrush) {
            outline();
            return;
        }
        painter.setBrush(brushOf(fc, brush));
        // A one-pixel solid outline round one ring: the fill by the painter, the outline by the
        // walk, as the painter strokes it after the fill.
        if (!aa && !(multiRing && !ringEnds.empty()) && style == Qt::SolidLine && width == 1 &&
            directImage(painter, pc) == image) {
            painter.setPen(Qt::NoPen);
            painter.drawPolygon(screenPolyline.data(), int(screenPolyline.size()), Qt::OddEvenFill);
            ThinStroke::polygonOutline(*image, screenPolyline.data(), int(screenPolyline.size()), pc.rgb());
            return;
        }
        // With smoothing on, the painter just fills and the smoothed outline is laid over the
        // fill's edge afterwards.
        painter.setPen(aa ? QPen(Qt::NoPen) : pen);
        if (multiRing && !ringEnds.empty())
            painter.drawPath(path);
        else
            painter.drawPolygon(screenPolyline.data(), int(screenPolyline.size()), Qt::OddEvenFill);
        if (aa) outline();
        return;
    }
    // A line.
    const int lineColour = highlightOff ? 9 : (row ? row->lineColor1 : 1);
    const QColor pc = colourOfIndex(lineColour, s);
    if (!pc.isValid()) return;
    int width = unit;
    // A line is at least one unit wide even if the row says 0, unlike a surface, where width 0
    // takes the outline away.
    if (settings.lineWidthsOn && row) width = std::max(row->lineWidth1, 1) * unit;
    const Qt::PenStyle style =
        settings.lineTypesOn && row ? penStyleOfLineStyle(row->lineStyle1) : Qt::SolidLine;
    if (style == Qt::NoPen) return;
    if (aa) {
        EZLine.SetProp(pc.rgb(), width, 1, 0, true, false,
                       style == Qt::DashLine         ? EZPenStyle::Dash
                       : style == Qt::DotLine        ? EZPenStyle::Dot
                       : style == Qt::DashDotLine    ? EZPenStyle::DashDot
                       : style == Qt::DashDotDotLine ? EZPenStyle::DashDotDot
                                                     : EZPenStyle::Solid,
                       EZPenMode::Copy);
        EZLine.PolyLine(screenPolyline, *image);
        return;
    }
    // Dashes and dots are drawn piece by piece as solid strokes, starting anew at each vertex. The
    // mixed dash-dot styles are left to the painter's own pen.
    if (style == Qt::DashLine || style == Qt::DotLine) {
        painter.setPen(penOf(pc, width, Qt::SolidLine));
        for (std::size_t i = 0; i + 1 < screenPolyline.size(); ++i)
            DrawDottedLine(painter, screenPolyline[i], screenPolyline[i + 1], style, width);
        return;
    }
    if (style == Qt::SolidLine && sweepPolyline(painter, image, pc, width)) return;
    painter.setPen(penOf(pc, width, style));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(screenPolyline.data(), int(screenPolyline.size()));
}

// Returns the painter's image if writing pixels directly gives the same result as the painter:
// opaque colour, no clip, no transform, no smoothing and plain source-over. In other cases it
// returns null and the caller falls back to the painter.
QImage* Renderer::directImage(QPainter& painter, const QColor& colour) const {
    QPaintDevice* device = painter.device();
    if (!useWideStroke || !device || device->devType() != QInternal::Image || colour.alpha() != 255) return nullptr;
    if (painter.hasClipping() || !painter.transform().isIdentity() ||
        painter.testRenderHint(QPainter::Antialiasing) ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    return WideStroke::suits(*image) ? image : nullptr;
}

// The result says whether the polyline has been drawn; on false the caller must stroke it itself.
// The painter has to be working on this very image, else the stroke would land somewhere else.
bool Renderer::sweepPolyline(QPainter& painter, QImage* image, const QColor& colour, int width) {
    if (!image || width < 1 || directImage(painter, colour) != image) return false;
    const QPoint* points = screenPolyline.data();
    const int n = int(screenPolyline.size());
    if (width == 1) {
        // A ring whose last point lies on its first is stroked as a closed outline.
        if (n >= 2 && points[0] == points[n - 1]) return ThinStroke::polygonOutline(*image, points, n, colour.rgb());
        return ThinStroke::polyline(*image, points, n, colour.rgb());
    }
    return wideStroke.strokePolyline(*image, points, n, width, colour.rgb());
}

// Keeps up to 64 pens and empties the store when it is full. The reference is good until the next
// call of penOf, which may clear or extend the store. drawObject holds one across brushOf, which
// has a store of its own.
const QPen& Renderer::penOf(const QColor& colour, int width, Qt::PenStyle style) {
    for (const auto& [c, w, st, pen] : pens)
        if (w == width && st == style && c == colour) return pen;
    if (pens.size() >= 64) pens.clear(); // a bound for drawings of many colours
    QPen pen(colour);
    pen.setWidth(width);
    pen.setStyle(style);
    pens.push_back({colour, width, style, pen});
    return std::get<3>(pens.back());
}

const QBrush& Renderer::brushOf(const QColor& colour, Qt::BrushStyle style) {
    for (const auto& [c, st, brush] : brushes)
        if (st == style && c == colour) return brush;
    if (brushes.size() >= 64) brushes.clear();
    brushes.push_back({colour, style, QBrush(colour, style)});
    return std::get<2>(brushes.back());
}

// Sets the canvas, the transform and part of the area so that single methods can be called without
// run. currentScale and the left and top edges stay as they are.
void Renderer::setupForTests() {
    d.canvasWidth = d.canvasHeight = 100;
    setupViewTransform(d);
    pixelsPerMetre = d.scaleY;
    areaRight = areaBottom = 100;
}

// --- Object geometry -------------------------------------------------------------------------

void Renderer::show_spline(const QPoint* mapped) {
    // Appends the object's course to screenPolyline: straight vertices as they are, arcs through
    // three vertices and spline pieces as chains of short steps. mapped holds the vertices' pixels
    // in the same order, or is null. Where a ring ends, its end index is noted.
    const int n = int(objectBuffer.size());
    const auto vertexOnScreen = [&](int i) {
        return mapped ? mapped[i] : toScreen(objectBuffer[std::size_t(i)].x, objectBuffer[std::size_t(i)].y);
    };
    // Akima tangents per axis of the unit segment directions.
    std::vector<double> segLen, ux, uy, tx, ty;
    const bool splines = settings.splineOn && hasSplineVertex;
    if (splines && n >= 2) {
        segLen.assign(std::size_t(n), 0);
        ux.assign(std::size_t(n), 0);
        uy.assign(std::size_t(n), 0);
        for (int i = 0; i + 1 < n; ++i) {
            const double dx = objectBuffer[std::size_t(i + 1)].x - objectBuffer[std::size_t(i)].x;
            const double dy = objectBuffer[std::size_t(i + 1)].y - objectBuffer[std::size_t(i)].y;
            const double l = std::hypot(dx, dy);
            segLen[std::size_t(i)] = l;
            // Segments of almost no length keep the direction (0, 0), which avoids a division by
            // zero for vertices that repeat.
            if (l > 1e-5) ux[std::size_t(i)] = dx / l, uy[std::size_t(i)] = dy / l;
        }
        const auto seg = [&](int k, const std::vector<double>& u) {
            // Beyond the ends the first or last segment is used again, which gives the end
            // vertices their tangents: with four vertices, -2 becomes segment 0 and 3 becomes
            // segment 2. n is at least 2 here, so the range is not empty.
            k = std::clamp(k, 0, n - 2);
            return u[std::size_t(k)];
        };
        tx.assign(std::size_t(n), 0);
        ty.assign(std::size_t(n), 0);
        for (int i = 0; i < n; ++i) {
            for (int axis = 0; axis < 2; ++axis) {
                const std::vector<double>& u = axis == 0 ? ux : uy;
                const double m1 = seg(i - 2, u), m2 = seg(i - 1, u), m3 = seg(i, u), m4 = seg(i + 1, u);
                // The straighter side gets the greater weight. For directions 0, 0, 1, 0 the
                // weights are w1 = 1 and w2 = 0, so the tangent is 0 and the curve goes on from
                // the straight part before the vertex. If neither side bends, the mean of the two
                // directions ahead is taken.
                const double w1 = std::abs(m4 - m3), w2 = std::abs(m2 - m1);
                const double t = (w1 > 1e-5 || w2 > 1e-5) ? (w2 * m3 + w1 * m2) / (w1 + w2) : (m3 + m4) / 2;
                (axis == 0 ? tx : ty)[std::size_t(i)] = t;
            }
        }
    }
    const auto append = [&](const QPoint& q) {
        if (screenPolyline.size() >= std::size_t(objBufferCapacity)) return;
        // Steps shorter than a pixel would repeat the same point, so repeats are dropped. The
        // capacity bounds the length of the whole polyline.
        if (!screenPolyline.empty() && screenPolyline.back() == q) return;
        screenPolyline.push_back(q);
    };
    const auto appendFar = [&](const QPoint& q) {
        // Arc samples lie close together, so one is kept when it is more than 4 pixels from the
        // last in x or y. This thins small arcs and leaves large ones smooth.
        if (screenPolyline.empty() || std::abs(q.x() - screenPolyline.back().x()) > 4 ||
            std::abs(q.y() - screenPolyline.back().y()) > 4)
            append(q);
    };
    int counter = 2;
    for (int i = 0; i < n; ++i) {
        const ObjVertex& v = objectBuffer[std::size_t(i)];
        if (i >= 2 && objectBuffer[std::size_t(i - 2)].code == 3 &&
            objectBuffer[std::size_t(i - 1)].code == 3) {
            // Arcs in a row share their end points. With five vertices of code 3 or an end after
            // them, index 2 draws 0-1-2 and sets the counter to 1, index 3 raises it to 2 and is
            // passed over, and index 4 draws 2-3-4.
            if (++counter <= 2) continue;
            const ObjVertex& a = objectBuffer[std::size_t(i - 2)];
            const ObjVertex& b = objectBuffer[std::size_t(i - 1)];
            double cx, cy, r;
            if (circleThrough3(a.x, a.y, b.x, b.y, v.x, v.y, cx, cy, r)) {
                const QPoint c = toScreen(cx, cy), cr = toScreen(cx + r, cy);
                if (std::hypot(double(cr.x() - c.x()), double(cr.y() - c.y())) > 5) {
                    if (v.code == 8) {
                        // Two arc vertices followed by the closing code 8 stand for a full circle
                        // through the three points, not for an arc, so the whole turn is sampled
                        // in steps of 2 degrees.
                        for (int deg = 0; deg <= 360; deg += 2) {
                            const double t = deg * pi / 180;
                            appendFar(toScreen(cx + r * std::cos(t), cy + r * std::sin(t)));
                        }
                    } else {
                        const double a1 = normAngle(std::atan2(a.y - cy, a.x - cx));
                        const double am = normAngle(std::atan2(b.y - cy, b.x - cx));
                        const double a3 = normAngle(std::atan2(v.y - cy, v.x - cx));
                        // Sense: counter-clockwise when the middle lies on the way from a1 to a3.
                        const double ccw = normAngle(a3 - a1);
                        const bool counterClockwise = normAngle(am - a1) < ccw;
                        // With a start at 10, a middle at 40 and an end at 90 degrees, ccw is 80
                        // and the middle is 30 on, so the arc turns counter-clockwise through 80.
                        // A middle at 200 lies 190 on, so it goes the other way through 280.
                        const double sweep = counterClockwise ? ccw : 2 * pi - ccw;
                        append(vertexOnScreen(i - 2));
                        double diff = std::abs(normAngle(am - a1));
                        diff = std::min(diff, 2 * pi - diff);
                        // If start and middle are 5 degrees or less apart, seen from the centre,
                        // two straight pieces through the middle vertex replace the sampling.
                        if (diff * 180 / pi > 5) {
                            // Two steps to a degree: a sweep of 80 degrees is sampled 160 times,
                            // and appendFar then thins the samples by pixel distance.
                            const int steps = int(std::lround(sweep * 180 / pi * 2));
                            for (int k = 1; k <= steps; ++k) {
                                const double t = a1 + (counterClockwise ? 1 : -1) * sweep * k / steps;
                                appendFar(toScreen(cx + r * std::cos(t), cy + r * std::sin(t)));
                            }
                            // The last samples may have been held back as too near, so the end
                            // vertex is added by itself; without it the arc would stop short of
                            // where the next piece begins.
                            append(vertexOnScreen(i));
                        } else {
                            append(vertexOnScreen(i - 1));
                            append(vertexOnScreen(i));
                        }
                    }
                }
            }
            counter = 1;
            if (v.code == 6) ringEnds.push_back(int(screenPolyline.size()));
            continue;
        }
        // A spline piece runs from this vertex to the next, so the last vertex has none and is
        // added as an ordinary one. Very short segments are treated the same way, as hermite
        // divides by L.
        if (v.code == 2 && splines && i + 1 < n && segLen[std::size_t(i)] >= 1e-5) {
            const ObjVertex& w = objectBuffer[std::size_t(i + 1)];
            const double L = segLen[std::size_t(i)];
            // At least five steps to a segment and none longer than one map unit: a length of 2 is
            // sampled every 0.4, a length of 100 every 1.
            const double step = std::min(L / 5, 1.0);
            const auto hermite = [&](double p0, double p1, double t0, double t1, double t) {
                // The cubic with slope t0 at 0 and t1 at L, given as the offset from p0. At t = L
                // the terms add up to p1 - p0, so the piece meets the next vertex; if both slopes
                // equal (p1 - p0) / L, A and C vanish and the piece is straight.
                const double A = (3 * (p1 - p0) / L - 2 * t0 - t1) / L;
                const double C = (t0 + t1 - 2 * (p1 - p0) / L) / (L * L);
                return t0 * t + A * t * t + C * t * t * t;
            };
            // The end, t = L, is left out because the next vertex adds itself in its own turn.
            for (double t = 0; t < L; t += step)
                append(toScreen(v.x + hermite(v.x, w.x, tx[std::size_t(i)], tx[std::size_t(i + 1)], t),
                                v.y + hermite(v.y, w.y, ty[std::size_t(i)], ty[std::size_t(i + 1)], t)));
        } else if (i > 0 && objectBuffer[std::size_t(i - 1)].code != 3) {
            append(vertexOnScreen(i));
        } else if (i > 0 && v.code != 3) {
            // An ordinary vertex after a lone arc vertex gives a straight piece. A second arc
            // vertex in a row adds nothing here, since its place on the curve comes with the
            // third.
            append(vertexOnScreen(i));
        }
        if (v.code == 6) ringEnds.push_back(int(screenPolyline.size()));
    }
}

void Renderer::PaintPolyGon(QImage& target, QColor brush, int transparency) {
    // Fewer than 3 points enclose nothing. The upper limit bounds the work, as each row of the box
    // looks at each edge; a longer polyline is not filled here.
    if (screenPolyline.size() > 2000 || screenPolyline.size() < 3 || target.isNull()) return;
    transparency = std::clamp(transparency, 0, 100);
    // Rings: the whole polyline, or its rings when it has several.
    std::vector<std::pair<int, int>> rings;
    if (multiRing && !ringEnds.empty()) {
        int start = 0;
        for (int end : ringEnds) {
            end = std::min<int>(end, int(screenPolyline.size()));
            if (end - start >= 3) rings.emplace_back(start, end);
            start = end;
        }
    } else {
        rings.emplace_back(0, int(screenPolyline.size()));
    }
    int x0 = INT32_MAX, x1 = INT32_MIN, y0 = INT32_MAX, y1 = INT32_MIN;
    for (const QPoint& q : screenPolyline)
        x0 = std::min(x0, q.x()), x1 = std::max(x1, q.x()), y0 = std::min(y0, q.y()),
        y1 = std::max(y1, q.y());
    // The box is cut to the image, so the rows and columns below can be written without a further
    // check. A shape wholly outside gives an empty loop.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, target.width() - 1);
    y1 = std::min(y1, target.height() - 1);
    const int br = brush.red(), bgc = brush.green(), bb = brush.blue();
    std::vector<double> xs;
    // Every row of the box, its top row too; a pixel belongs to the area when its centre lies
    // inside (even-odd).
    for (int y = y0; y <= y1; ++y) {
        xs.clear();
        const double yc = y + 0.5;
        for (auto [start, end] : rings) {
            for (int i = start; i < end; ++i) {
                const QPoint a = screenPolyline[std::size_t(i)];
                // The last point of a ring is joined to the ring's own start, so the rings are
                // closed even if their points are not.
                const QPoint b = screenPolyline[std::size_t(i + 1 < end ? i + 1 : start)];
                // Points have whole coordinates and yc ends in .5, so no corner lies on the scan
                // line and each crossing counts once. Level edges have both ends on one side and
                // drop out, which keeps the division below from being by zero.
                if ((a.y() <= yc) == (b.y() <= yc)) continue;
                xs.push_back(a.x() + (yc - a.y()) * (b.x() - a.x()) / double(b.y() - a.y()));
            }
        }
        std::sort(xs.begin(), xs.end());
        QRgb* line = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            // Crossings at 2.3 and 5.3 fill the pixels 2 to 4, whose centres 2.5 to 4.5 lie
            // between them. A neighbour that starts at 5.3 begins with pixel 5, so areas with a
            // common edge don't blend twice along it.
            const int from = std::max(x0, int(std::ceil(xs[k] - 0.5)));
            const int to = std::min(x1, int(std::ceil(xs[k + 1] - 0.5)) - 1);
            for (int x = from; x <= to; ++x) {
                const QRgb o = line[x];
                // Blends in whole percent: fill 255 on ground 0 at transparency 20 gives 204. The
                // pixel's own alpha is kept.
                line[x] = qRgba(((100 - transparency) * br + transparency * qRed(o)) / 100,
                                ((100 - transparency) * bgc + transparency * qGreen(o)) / 100,
                                ((100 - transparency) * bb + transparency * qBlue(o)) / 100, qAlpha(o));
            }
        }
    }
}

void Renderer::DrawDottedLine(QPainter& painter, QPoint p1, QPoint p2, Qt::PenStyle style, int penWidth) {
    const double len = pixelDistance(p2.x() - p1.x(), p2.y() - p1.y());
    // A length that rounds to 0, under half a pixel, draws nothing, which also keeps the division
    // by len below from failing.
    if (std::lround(len) < 0.001) return;
    double piece, period;
    if (style == Qt::DotLine) {
        // A dot is one width long with a gap of two, a dash five widths long with a gap of five.
        // For width 1 and line factor 1 that is 1 of every 3 pixels or 5 of every 10.
        piece = penWidth * lineFactor;
        period = 3 * piece;
    } else {
        piece = 5.0 * penWidth * lineFactor;
        period = 2 * piece;
    }
    if (period < 1) return;
    // The pieces are solid lines of penWidth in the painter's colour.
    if (painter.pen().style() != Qt::SolidLine || painter.pen().width() != penWidth) {
        QPen pen = painter.pen();
        pen.setStyle(Qt::SolidLine);
        pen.setWidth(penWidth);
        painter.setPen(pen);
    }
    const double ux = (p2.x() - p1.x()) / len, uy = (p2.y() - p1.y()) / len;
    // The pieces straight into the image where the painter's state allows; a piece of one
    // pixel (its ends on one point) by the painter.
    const QColor colour = painter.pen().color();
    QImage* image = penWidth >= 1 ? directImage(painter, colour) : nullptr;
    for (int k = 0; k * period < len; ++k) {
        // The last piece is cut at the line's end: dashes of width 1 on a length of 12 run from 0
        // to 5 and from 10 to 12.
        const double a = k * period, b = std::min(a + piece, len);
        const QPoint ends[2] = {QPoint(int(std::lround(p1.x() + ux * a)), int(std::lround(p1.y() + uy * a))),
                                QPoint(int(std::lround(p1.x() + ux * b)), int(std::lround(p1.y() + uy * b)))};
        // The direct strokes report whether they drew, so the painter takes over for a single
        // piece without affecting the others. They use the colour of the pen that is set, so the
        // caller must set it first.
        if (image && (penWidth == 1 ? ThinStroke::line(*image, ends[0], ends[1], colour.rgb())
                                    : wideStroke.strokePolyline(*image, ends, 2, penWidth, colour.rgb())))
            continue;
        painter.drawLine(ends[0], ends[1]);
    }
}

// --- Markers and symbols ----------------------------------------------------------------------

void Renderer::plot_point(QPainter& painter, int x, int y, bool solid, int size, PointColour colour) {
    // The middle of the mark decides: a mark just outside the area is dropped as a whole.
    if (recordingOutline || !insideArea(x, y)) return;
    // A size of 0 asks for the common point size; most marks here are drawn that way.
    if (size <= 0) size = settings.cloudPixelSize;
    const QColor c = settings.coloursOn ? markColour(colour) : colourOfIndex(0, s);
    if (!c.isValid()) return;
    if (lineFactor == 1 && size >= 1) {
        if (QImage* image = directImage(painter, c))
            if (ThinStroke::square(*image, x, y, size, c.rgb(), qRgb(255, 255, 255), solid)) return;
    }
    painter.setPen(penOf(c, lineFactor, Qt::SolidLine));
    static const QBrush white(Qt::white), none(Qt::NoBrush);
    painter.setBrush(solid ? white : none);
    // A one-pixel pen makes the frame 2 * size + 1 pixels across, which puts (x, y) exactly in the
    // middle: size 2 covers x - 2 to x + 2.
    painter.drawRect(x - size, y - size, 2 * size, 2 * size);
}

bool Renderer::plot_symb(QPainter& painter, int tableIdx, int rotation, int x, int y, PointColour colour,
                         bool selected, double worldX, double worldY) {
    const table_type* row = rowOf(tableIdx);
    // Draws a code's symbol and returns whether it did; the caller counts by this. Without a row
    // or a symbol type the point still gets its plain mark.
    if (!row || row->symbType == 0) {
        plot_point(painter, x, y, false, 0, colour);
        return false;
    }
    // Nothing of a symbol far outside the drawing area can show.
    const int reach = int(std::min(row->symbSize * pixelsPerMetre * 2, 1e6)) + 2;
    // reach is twice the symbol's size in pixels plus 2, which leaves room for turned symbols. Its
    // limit of a million keeps the conversion to int and the sums here in range at extreme zoom.
    // No mark is needed, as plot_point would refuse it here too.
    if (x + reach < areaLeft || x - reach > areaRight || y + reach < areaTop || y - reach > areaBottom)
        return false;
    const double viewRot = currentView(d).rot;
    // rotation counts tenths of a degree, so a view turned by 30 adds 300. A symbol with rotation
    // 0 stays upright in a turned view.
    if (std::abs(viewRot) > 1e-6 && rotation > 0) rotation += int(std::lround(viewRot * 10));
    const double angle = rotation * pi / 1800;
    // Type 3 is found by the name in cell; the other types take symb, which is a text to draw or
    // an index into a list of symbols.
    const QString text = (row->symbType == 3 ? row->cell : row->symb).trimmed();
    // The size is first rounded to hundredths: 1.234 at 10 pixels per metre becomes 1.23 and then
    // 12 pixels.
    const int pix = int(std::lround(std::lround(row->symbSize * 100) * 0.01 * pixelsPerMetre));
    bool drawn = false;
    // Symbols under 10 pixels or taller than the area are not drawn, and the plain mark at the end
    // stands in for them.
    if (pix >= 10 && pix <= areaBottom - areaTop) {
        switch (row->symbType) {
        case 1: {
            const QColor c = markColour(colour);
            if (!c.isValid() || text.isEmpty()) break;
            const QString family =
                row->symbFontNr == 0 ? settings.symbolFont : fontNameOf(row->symbFontNr).trimmed();
            painter.save();
            painter.setFont(fontFor(family, pix, false, false));
            painter.setPen(c);
            painter.translate(x, y);
            // Qt turns clockwise for positive angles because its y axis points down, so the sign
            // is changed to turn counter-clockwise.
            painter.rotate(-rotation / 10.0);
            const QFontMetrics fm(painter.font());
            const QRect r = fm.boundingRect(text);
            // Placed about the point: half the width to the left, and the baseline lowered by half
            // the difference of ascent and descent.
            painter.drawText(QPointF(-r.width() / 2.0, fm.ascent() / 2.0 - fm.descent() / 2.0), text);
            painter.restore();
            drawn = true;
            break;
        }
        case 2: {
            bool ok = false;
            const int idx = text.toInt(&ok);
            // A name that is not a number, or a number outside the list, leaves drawn false, so
            // the point falls back to its mark.
            if (!ok || idx < 0 || idx >= pictureSymbols.size()) break;
            QImage img;
            if (!LoadBitmapFile(pictureSymbols[idx], img) || img.isNull()) break;
            painter.drawImage(QRect(x - pix / 2, y - pix / 2, pix, pix), img);
            drawn = true;
            break;
        }
        case 4: {
            bool ok = false;
            const int idx = text.toInt(&ok);
            if (!ok || idx < 0 || idx >= svgSymbols.size()) break;
            QSvgRenderer svg(svgSymbols[idx]);
            if (!svg.isValid()) break;
            svg.render(&painter, QRectF(x - pix / 2, y - pix / 2, pix, pix));
            drawn = true;
            break;
        }
        case 3: {
            if (!d.symbHead || d.symbCount <= 0) break;
            const bool off = settings.highlightSelected && !selected;
            QPen pen(colourOfIndex(off ? 9 : row->shapeLineColor, s));
            pen.setWidth(std::max(row->shapeLineWidth, 0));
            const QColor fill = colourOfIndex(off ? 9 : row->shapeFillColor, s);
            const Qt::BrushStyle bs = brushOfFillStyle(row->shapeFillStyle);
            const double size = row->symbSize, ca = std::cos(angle), sa = std::sin(angle);
            std::vector<QPoint> verts;
            std::vector<std::pair<double, double>> world;
            int prev = 0, prevPrev = 0;
            for (const symbtype* r = d.symbHead; r; r = r->next) {
                // The symbol cells share one list, so the records of this cell are picked out by
                // the base of their code name.
                if (PktnrBase(r->pkode) != text) continue;
                // The cell's point is scaled by the row's size, turned and moved to the symbol's
                // place in the map. Turned by 90 degrees at size 1, the cell point (1, 0) goes to
                // (0, -1). Working in map units lets toScreen apply the view's turn.
                const double wx = worldX + size * (r->xp * ca + r->yp * sa);
                const double wy = worldY + size * (-r->xp * sa + r->yp * ca);
                // A cell can hold several figures: after a lone point, a closed figure or a line's
                // end, the next record starts a new one.
                if (prev == 0 || prev == 8 || prev == 9) verts.clear(), world.clear();
                verts.push_back(toScreen(wx, wy));
                world.emplace_back(wx, wy);
                // As in show_spline, two arc points and a closing third mean a full circle through
                // them. Circles with a radius of 5 pixels or less are left out.
                if (r->gkod == 8 && prev == 3 && prevPrev == 3 && world.size() >= 3) {
                    double cx, cy, rad;
                    const auto& a = world[world.size() - 3];
                    const auto& b = world[world.size() - 2];
                    if (circleThrough3(a.first, a.second, b.first, b.second, wx, wy, cx, cy, rad)) {
                        const QPoint c = toScreen(cx, cy);
                        const double pr = rad * pixelsPerMetre;
                        if (pr > 5) {
                            pen.setStyle(penStyleOfLineStyle(row->shapeLineStyle));
                            painter.setPen(pen);
                            painter.setBrush(fill.isValid() ? QBrush(fill, bs) : QBrush(Qt::NoBrush));
                            painter.drawEllipse(QPointF(c), pr, pr);
                        }
                    }
                } else if (r->gkod == 9 && verts.size() >= 2) {
                    QPen lp(colourOfIndex(off ? 9 : row->lineColor1, s));
                    lp.setWidth(std::max(row->lineWidth1, 1));
                    painter.setPen(lp);
                    painter.setBrush(Qt::NoBrush);
                    painter.drawPolyline(verts.data(), int(verts.size()));
                } else if (r->gkod == 8 && verts.size() >= 3) {
                    pen.setStyle(penStyleOfLineStyle(row->shapeLineStyle));
                    painter.setPen(pen);
                    painter.setBrush(fill.isValid() ? QBrush(fill, bs) : QBrush(Qt::NoBrush));
                    painter.drawPolygon(verts.data(), int(verts.size()));
                }
                prevPrev = prev;
                prev = r->gkod;
                drawn = true;
            }
            break;
        }
        default:
            break;
        }
    }
    // The mark is drawn over the symbol as well, unless small points are switched on; then it
    // appears just where the symbol failed.
    if (!drawn || !settings.smallPunkt) plot_point(painter, x, y, false, 0, colour);
    return drawn;
}

// --- Texts ----------------------------------------------------------------------------------

bool Renderer::plottxt(QPainter& painter, const txt_type& t, const table_type* row,
                       std::array<QPoint, 4>& extent) {
    // Cleared first, as the returns below and some justifications leave it unfilled; an extent of
    // zeros means that none was worked out.
    extent = {};
    const QPoint anchor = toScreen(t.xp, t.yp);
    // Whether a text is drawn depends on its anchor point alone, not on how far its letters reach.
    if (!insideArea(anchor.x(), anchor.y())) return false;
    const double angle = rotationToDegrees(t.rot, s.angleUnit) + currentView(d).rot;
    if (d.vectorFontLoaded) {
        const int textColour =
            row ? (settings.highlightSelected && !t.selected ? 9 : row->textColor) : t.pcolor;
        drawVectorText(painter, t, angle, colourOfIndex(textColour, s));
        return true;
    }
    // The size counts hundredths of a map unit, so 200 at 10 pixels per metre is 20 pixels high.
    // Texts of 6 pixels or less, or of half the area's height or more, return false, and drawTexts
    // can then mark their place on the screen.
    const int pixelHeight = int(std::lround(t.size * 0.01 * pixelsPerMetre));
    if (pixelHeight <= 6 || pixelHeight >= (areaBottom - areaTop) / 2) return false;
    QString family = row ? fontNameOf(row->textFontNr) : defaultFontName();
    // The text's own font counts when it has no code row; with a row, the row's font number
    // decides.
    if (!t.font.trimmed().isEmpty() && !row) family = t.font;
    const bool italic = family.contains(QLatin1String(" Italic"));
    const bool bold = family.contains(QLatin1String(" Bold"));
    // Style words are part of the font's name, so they are read as flags first and then removed to
    // leave a plain family name.
    family.remove(QLatin1String(" Italic")).remove(QLatin1String(" Bold"));
    const int textColour = row ? (settings.highlightSelected && !t.selected ? 9 : row->textColor) : t.pcolor;
    const QColor colour = colourOfIndex(textColour, s);
    if (!colour.isValid()) return false;
    const QFont& font = fontFor(family.trimmed(), pixelHeight, bold, italic);
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(t.txt);
    // Horizontal and vertical anchor of the justification; offsets from the anchor along the
    // unturned text, in pixels (y down).
    const int just = t.just;
    double ox = 0, oy = 0;      // of the text's baseline start relative to the anchor
    // The justification packs both directions into one number: 8 is 6 + 2, so centred and standing
    // on its bottom edge, and 12 is right and top. 15 stands apart, and remainders above 2 sit on
    // the baseline.
    const int group = just / 6; // 0 left, 1 centre, 2 right
    const int step = just % 6;  // 0 top, 1 baseline, 2 bottom
    if (just == 15) {
        ox = -w / 2.0;
        oy = 0;
    } else {
        ox = group == 1 ? -w / 2.0 : group == 2 ? -w : 0;
        oy = step == 0 ? fm.ascent() : step == 2 ? -fm.descent() : 0;
    }
    // Orientation (angle + 180) degrees counter-clockwise.
    const double orientation = angle + 180;
    painter.save();
    painter.translate(anchor);
    painter.rotate(-orientation);
    if (!settings.labelTransparent) {
        const QColor lb = colourOfIndex(settings.labelBackground, s);
        if (lb.isValid()) painter.fillRect(QRectF(ox, oy - fm.ascent(), w, fm.height()), lb);
    }
    const int box = row ? row->textboks : t.textboks;
    const bool hasExtent =
        just == 0 || just == 2 || just == 6 || just == 7 || just == 8 || just == 12 || just == 14;
    const QRectF rect(ox, oy - fm.ascent(), w, fm.height());
    if (hasExtent) {
        // The corners are mapped by the painter's present transform, so this must happen before
        // restore. It gives the turned rectangle in pixels, which drawTexts outlines for a
        // selected text.
        const QTransform tr = painter.transform();
        extent = {tr.map(rect.topLeft()).toPoint(), tr.map(rect.topRight()).toPoint(),
                  tr.map(rect.bottomRight()).toPoint(), tr.map(rect.bottomLeft()).toPoint()};
        if (box > 0 && row) {
            QPen pen(colourOfIndex(row->shapeLineColor, s));
            pen.setWidth(row->shapeLineWidth * settings.lineWidthUnit * lineFactor);
            painter.setPen(row->shapeLineWidth > 0 ? pen : QPen(Qt::NoPen));
            const QColor fill = colourOfIndex(row->shapeFillColor, s);
            painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
            // Rounded corners are used for box kind 2 if the text stands upright, within a tenth
            // of a degree; turned texts get plain corners.
            if (box == 2 && std::abs(orientation - 360) <= 0.1)
                painter.drawRoundedRect(rect, 10, 10);
            else
                painter.drawRect(rect);
        }
    }
    painter.setFont(font);
    if (settings.textOutlinesOn && row && row->textOutline == 1) {
        QPainterPath path;
        path.addText(QPointF(ox, oy), font, t.txt);
        QPainterPathStroker stroker;
        stroker.setWidth(6);
        const QColor oc = colourOfIndex(row->textOutLineColor, s);
        // A stroke 6 wide reaches 3 pixels beyond the letters. It is filled first, together with
        // the letters, so that the text drawn next lies on top of its own rim.
        if (oc.isValid()) painter.fillPath(stroker.createStroke(path).united(path), oc);
    }
    painter.setPen(colour);
    if (just == 15) {
        int digits = 0;
        // The head takes each character up to '9' in code order, so points, signs and blanks stay
        // with the digits: "1.5m" splits into "1.5" and "m".
        while (digits < t.txt.size() && t.txt[digits] <= QLatin1Char('9'))
            ++digits;
        const QString head = t.txt.left(digits), tail = t.txt.mid(digits);
        const double down = fm.height() / 2.0;
        // The head is set half a line lower than the tail, and the tail starts where the head
        // ends.
        painter.drawText(QPointF(ox, oy + down), head);
        painter.drawText(QPointF(ox + fm.horizontalAdvance(head), oy), tail);
    } else {
        painter.drawText(QPointF(ox, oy), t.txt);
    }
    painter.restore();
    return true;
}

void Renderer::drawTexts(QPainter& painter, RenderResult& result, bool printing) {
    for (txt_type* t = d.textHead; t; t = t->next) {
        if (abortRequested && abortRequested()) break;
        if (printing && t->plotramme != framePass) continue; // printing: the frame pass
        // Cleared before the tests, so a text left out in this redraw does not keep an old true.
        t->scaleOK = false;
        if (t->slettet != 0) continue;
        // The drawing's extents grow by hidden texts too, as this comes before the test for
        // visibility; deleted ones are already out.
        d.extendExtents(t->xp, t->yp, t->zp);
        if (!t->vis) continue;
        if (useBlocks && t->bloknr != 0 && !blockInView(t->bloknr)) continue;
        const table_type* row = rowOf(t->codeTableIdx);
        if (!rowVisibleAtScale(row)) continue;
        t->scaleOK = true;
        const bool drawn = plottxt(painter, *t, row, t->txtExtend);
        if (drawn) ++result.textsDrawn;
        // On the screen the anchor gets a mark, so that a text too small to read can still be
        // found. It is left out when the text was drawn and small points are on.
        if (!printing && !(drawn && settings.smallPunkt)) {
            const QPoint a = toScreen(t->xp, t->yp);
            plot_point(painter, a.x(), a.y(), false, 0, row ? row->textColor : t->pcolor);
        }
        if (settings.markSelected && t->selected && drawn) {
            QPen pen(colourOfIndex(settings.highlightColour, s));
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPolygon(t->txtExtend.data(), 4);
        }
    }
}

void Renderer::drawLabels(QPainter& painter) {
    // The label font's size in points, in pixels of the target (screen or printer).
    const int pixelSize = int(std::lround(settings.labelFontSize * pixelsPerInch / 72.0));
    // A copy, so that the font stays good whatever is asked of the cache afterwards.
    QFont font = fontFor(settings.labelFont, pixelSize, false, false);
    painter.save();
    painter.setFont(font);
    // Without a set colour the labels are black on a white background and white on any other.
    if (settings.labelFontColour.isValid())
        painter.setPen(settings.labelFontColour);
    else
        painter.setPen(Qt::white == colourOfIndex(settings.backgroundColour, s) ? QColor(Qt::black)
                                                                                : QColor(Qt::white));
    const QString mode = settings.labelMode;
    int running = 0;
    for (const punkttype* p = d.pointHead.peek(); p; p = p->next) {
        if (p->slettet != 0) continue;
        // Counts before the tests below, so the number in mode L is the point's place among those
        // not deleted and does not change when points are hidden or out of view.
        ++running;
        if (!p->inside || p->plotramme || p->orto || !insideArea(p->xs, p->ys)) continue;
        if (settings.labelSelectedOnly && !p->selected) continue;
        QString text;
        if (mode == QLatin1String("P") || mode == QLatin1String("K") || mode == QLatin1String("O")) {
            // A point number that starts with a minus sign suppresses the label in the three text
            // modes, even if the mode shows the code or the origin text instead.
            if (p->pktnr.startsWith(u'-')) continue;
            text = mode == QLatin1String("P") ? p->pktnr : mode == QLatin1String("K") ? p->pkode : p->oprind;
        } else if (mode == QLatin1String("Z")) {
            // Heights below -999.9 are shown as a dash, not as a number.
            text = p->zp < -999.9 ? QStringLiteral("-") : QString::number(p->zp, 'f', s.heightDecimals);
        } else if (mode == QLatin1String("L")) {
            text = QString::number(running);
        } else {
            continue;
        }
        painter.save();
        painter.translate(p->xs, p->ys);
        painter.rotate(-(settings.labelAngle + 180));
        // The leading blank sets the text off from the point's mark.
        painter.drawText(QPointF(0, 0), QLatin1Char(' ') + text.trimmed());
        painter.restore();
    }
    painter.restore();
}

bool Renderer::initkryds(double& pixelSpacing) const {
    const view_type& v = currentView(d);
    const double I = d.crossInterval;
    // The pixel width of one interval, measured on the screen. Under 10 pixels no grid is drawn,
    // as it would cover the map and its nodes would be too many.
    pixelSpacing =
        std::abs(worldToScreen(d, v.xmin + I, v.ymin + I).x() - worldToScreen(d, v.xmin, v.ymin).x());
    return I > 0 && pixelSpacing >= 10;
}

void Renderer::koordkryds(QPainter& painter) {
    double spacing = 0;
    if (!initkryds(spacing)) return;
    const QColor colour = colourOfIndex(settings.gridColour, s);
    if (!colour.isValid()) return;
    painter.save();
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    const QPointF a = screenToWorld(d, areaLeft, areaTop), b = screenToWorld(d, areaRight, areaBottom);
    // The diagonal of the drawing area in map units. Reaching that far from the centre on both
    // sides covers the area however the view is turned.
    const double D = std::hypot(b.x() - a.x(), b.y() - a.y());
    const view_type& v = currentView(d);
    const double cx = (v.xmin + v.xmax) / 2, cy = (v.ymin + v.ymax) / 2;
    // The nodes of interval I that cover the centre plus and minus D.
    const auto nodes = [&](double centre, double I) {
        std::vector<double> out;
        for (double x = std::trunc((centre - D) / I) * I - I;
             std::lround(x / I) <= std::lround((centre + D) / I); x += I)
            out.push_back(x);
        return out;
    };
    const double I = d.crossInterval;
    const std::vector<double> xs = nodes(cx, I), ys = nodes(cy, I);
    // In these axis orders the x numbers are shown with the opposite sign; the lines themselves
    // stay where they are.
    const bool negated = s.axisOrder == QLatin1String("NE") || s.axisOrder == QLatin1String("EN");
    // Numbers need an unturned view, since they are set along the lower and left edges, and lines
    // at least 60 pixels apart to have room.
    const bool numbers = settings.gridNumbers && std::lround(v.rot) == 0 && spacing / 10 >= 6 &&
                         spacing / 10 <= d.canvasHeight / 2;
    if (numbers && !settings.textFont.isEmpty()) {
        QFont font = painter.font();
        font.setFamily(settings.textFont);
        painter.setFont(font);
    }
    if (settings.gridLines) {
        const auto line = [&](QPointF p1, QPointF p2, bool axis) {
            const QPoint s1 = toScreen(p1.x(), p1.y()), s2 = toScreen(p2.x(), p2.y());
            painter.drawLine(s1, s2);
            if (!axis) return;
            // A line through coordinate 0 is thickened by a neighbour on both sides, shifted
            // across its main direction: up and down for a level line, sideways for an upright
            // one.
            const QPoint step =
                std::abs(s2.x() - s1.x()) > std::abs(s2.y() - s1.y()) ? QPoint(0, 1) : QPoint(1, 0);
            painter.drawLine(s1 - step, s2 - step);
            painter.drawLine(s1 + step, s2 + step);
        };
        for (const double x : xs) {
            line({x, ys.front()}, {x, ys.back()}, std::abs(x) < 0.001);
            if (numbers) {
                painter.save();
                painter.setPen(colourOfIndex(8, s));
                painter.drawText(QPoint(toScreen(x, cy).x(), areaBottom - 2),
                                 QLatin1Char(' ') + QString::number(std::lround(negated ? -x : x)));
                painter.restore();
            }
        }
        for (const double y : ys) {
            line({xs.front(), y}, {xs.back(), y}, std::abs(y) < 0.001);
            if (numbers) {
                painter.save();
                painter.setPen(colourOfIndex(8, s));
                painter.drawText(QPoint(2, toScreen(cx, y).y()),
                                 QLatin1Char(' ') + QString::number(std::lround(y)));
                painter.restore();
            }
        }
    } else {
        // Crosses with arms of a millimetre of screen.
        const double arm = pixelsPerInch / 25.4 / std::max(pixelsPerMetre, 1e-12);
        for (const double x : xs)
            for (const double y : ys) {
                const QPoint c = toScreen(x, y);
                if (!insideArea(c.x(), c.y())) continue;
                // The arm ends are mapped as map points, so the crosses turn with the view.
                painter.drawLine(toScreen(x - arm, y), toScreen(x + arm, y));
                painter.drawLine(toScreen(x, y - arm), toScreen(x, y + arm));
            }
    }
    // Tenths of the interval are marked once the diagonal is shorter than ten intervals, which
    // also keeps their number to little over 200 in each direction.
    if (D < 10 * I) {
        // Above 144 pixels per inch a single pixel is hard to see, so the dot grows into a small
        // cross of 5 by 5 pixels.
        const bool large = pixelsPerInch > 1.5 * 96;
        for (const double x : nodes(cx, I / 10))
            for (const double y : nodes(cy, I / 10)) {
                const QPoint c = toScreen(x, y);
                if (!insideArea(c.x(), c.y())) continue;
                painter.drawPoint(c);
                if (large) {
                    painter.drawLine(c - QPoint(2, 0), c + QPoint(2, 0));
                    painter.drawLine(c - QPoint(0, 2), c + QPoint(0, 2));
                }
            }
    }
    painter.restore();
}

// Relies on inside, xs and ys from the point layers of this same redraw, so it must run after
// them. A mark reaches selectedMarkSize pixels to each side, and points in a row on one pixel are
// marked once.
void Renderer::drawSelection(QPainter& painter) {
    const QColor c = colourOfIndex(settings.selectedColour, s);
    if (!c.isValid()) return;
    painter.setPen(c);
    painter.setBrush(settings.selectedFilled ? QBrush(c) : QBrush(Qt::NoBrush));
    const int h = settings.selectedMarkSize;
    QPoint last(INT32_MIN, INT32_MIN);
    for (const punkttype* p = d.pointHead.peek(); p; p = p->next) {
        if (!p->inside || !p->selected) continue;
        const QPoint sp(p->xs, p->ys);
        if (sp == last) continue;
        painter.drawRect(sp.x() - h, sp.y() - h, 2 * h, 2 * h);
        last = sp;
    }
}

} // namespace kvp
