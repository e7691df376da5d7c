/*
 * Computes new corners for the current view from positions, factors, scales or angles, and writes
 * them into the view table. Most commands save the old window with rememberPreviousView and then
 * set the corners. previousWindow and nextWindow instead exchange corners with table entries 6 and
 * 7, and backTaken tells which of the two may run next. Nothing is drawn here; the caller has to
 * redraw.
 */
#include "editor/shell/viewnavigation.h"

#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/viewtransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvp {

namespace {

// Takes the corners by value and leaves the rotation alone, so callers may derive them from the
// view they overwrite.
void setCorners(view_type& v, double xmin, double ymin, double xmax, double ymax) {
    v.xmin = xmin;
    v.ymin = ymin;
    v.xmax = xmax;
    v.ymax = ymax;
}

} // namespace

// Blanks around the name and its case do not matter: " geo " counts too.
bool geographicCoordinates() {
    return suite().coordSystem.trimmed().compare(QLatin1String("GEO"), Qt::CaseInsensitive) == 0;
}

bool zoomByTwo(DrawingState& d, double px, double py, bool in) {
    rememberPreviousView(d);
    view_type& v = currentView(d);
    if (v.xmax > zoomByTwoLimit || v.ymax > zoomByTwoLimit || v.xmin < -zoomByTwoLimit || v.ymin < -zoomByTwoLimit)
        return false;
    const double w = v.xmax - v.xmin;
    // h is half the new side. With w = 400, zooming in gives h = 100 and a window 200 wide;
    // zooming out gives h = 400 and a window 800 wide.
    const double h = in ? w / 4 : w;
    setCorners(v, px - h, py - h, px + h, py + h);
    return true;
}

void centreWindowOn(DrawingState& d, double px, double py) {
    rememberPreviousView(d);
    view_type& v = currentView(d);
    const double h = (v.xmax - v.xmin) / 2;
    setCorners(v, px - h, py - h, px + h, py + h);
}

ZoomResult zoomInOut(DrawingState& d, double factor, bool geographic) {
    const view_type& v = currentView(d);
    const double w = v.xmax - v.xmin, h = v.ymax - v.ymin;
    // The factor multiplies the full size on each side of the centre, so 0.5 keeps the size and
    // anything below it zooms in. Zooming out of a tiny window therefore stays possible.
    if (!geographic && h < smallestWindow && factor < 0.5) return ZoomResult::TooSmall;
    const double cx = (v.xmin + v.xmax) / 2, cy = (v.ymin + v.ymax) / 2;
    const double xmin = cx - factor * w, xmax = cx + factor * w;
    const double ymin = cy - factor * h, ymax = cy + factor * h;
    if (xmax > zoomFactorLimit || ymax > zoomFactorLimit || xmin < -zoomFactorLimit || ymin < -zoomFactorLimit)
        return ZoomResult::OutOfRange;
    // Only now, after both refusals, so that a refused zoom does not overwrite the remembered
    // window.
    rememberPreviousView(d);
    setCorners(currentView(d), xmin, ymin, xmax, ymax);
    return ZoomResult::Done;
}

// Example: side 100 on an 800 x 400 canvas gives m = 0.25, xmax = cx + 100 and ymax = cy + 50. The
// square runs from cx to cx + 100 and from cy - 50 to cy + 50. The lower limit of 1 pixel keeps an
// empty canvas from causing a division by zero.
void placeSquareWindow(DrawingState& d, double cx, double cy, double side, QSize canvas) {
    const int width = std::max(1, canvas.width()), height = std::max(1, canvas.height());
    // Metres per pixel when the square spans the shorter side.
    const double m = side / std::min(width, height);
    // The first coordinate decreases to the right, the second downwards, from (xmax, ymax)
    // at the top-left pixel.
    const double xmax = cx + width / 2.0 * m, ymax = cy + height / 2.0 * m;
    setCorners(currentView(d), xmax - side, ymax - side, xmax, ymax);
}

bool zoomToRectangle(DrawingState& d, QPointF a, QPointF b, QSize canvas, bool geographic) {
    if (!geographic && std::fabs(a.y() - b.y()) < smallestWindow) return false;
    const double cx = std::min(a.x(), b.x()) + std::fabs(a.x() - b.x()) / 2;
    const double cy = std::min(a.y(), b.y()) + std::fabs(a.y() - b.y()) / 2;
    rememberPreviousView(d);
    // On a wide canvas the rectangle's height decides, otherwise its width. A 300 x 100 rectangle
    // on an 800 x 400 canvas gives side 100.
    const double side = canvas.width() > canvas.height() ? std::fabs(a.y() - b.y()) : std::fabs(a.x() - b.x());
    placeSquareWindow(d, cx, cy, side, canvas);
    return true;
}

bool isZoomDrag(QPoint press, QPoint release) {
    return std::abs(release.x() - press.x()) > dragThreshold && std::abs(release.y() - press.y()) > dragThreshold;
}

std::optional<int> parsePositiveInteger(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n <= 0) return std::nullopt;
    return n;
}

// Example: 1:1000 at 40 pixels per cm is 4 pixels per metre, so an 800 x 400 canvas gives half =
// 400 / 4 / 2 = 50. The denominator must not be 0.
double zoomToScale(DrawingState& d, int denominator, int pixelsPerCm, QSize canvas) {
    const double pixelsPerMetre = pixelsPerCm * 100.0 / denominator;
    // The redraw maps the window onto the shorter side; taking that side keeps the scale
    // exact on a canvas higher than wide too.
    const double half = std::max(1, std::min(canvas.width(), canvas.height())) / pixelsPerMetre / 2;
    const view_type& v = currentView(d);
    const double cx = (v.xmin + v.xmax) / 2, cy = (v.ymin + v.ymax) / 2;
    rememberPreviousView(d);
    setCorners(currentView(d), cx - half, cy - half, cx + half, cy + half);
    return half;
}

bool previousWindow(DrawingState& d) {
    if (d.backTaken) return false;
    d.backTaken = true;
    view_type& v = currentView(d);
    const view_type& back = d.viewTable[6];
    view_type& forward = d.viewTable[7];
    // The current corners must be saved before the next line overwrites them.
    setCorners(forward, v.xmin, v.ymin, v.xmax, v.ymax);
    setCorners(v, back.xmin, back.ymin, back.xmax, back.ymax);
    return true;
}

bool nextWindow(DrawingState& d) {
    if (!d.backTaken) return false;
    d.backTaken = false;
    view_type& v = currentView(d);
    view_type& back = d.viewTable[6];
    const view_type& forward = d.viewTable[7];
    setCorners(back, v.xmin, v.ymin, v.xmax, v.ymax);
    setCorners(v, forward.xmin, forward.ymin, forward.xmax, forward.ymax);
    return true;
}

void turnView(DrawingState& d, double degrees) {
    view_type& v = currentView(d);
    v.rot = degrees;
    // An angle at or below epsilon, negative ones included, is only stored.
    if (!(degrees > epsilon)) return;
    const double t = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(t), s = std::sin(t);
    const double cx = d.viewCentreX, cy = d.viewCentreY;
    const auto turn = [&](double& x, double& y) {
        // Both offsets are taken before x and y are overwritten through the references. At 90
        // degrees an offset of (10, 0) becomes (0, -10).
        const double dx = x - cx, dy = y - cy;
        x = dx * c + dy * s + cx;
        y = -dx * s + dy * c + cy;
    };
    turn(v.xmin, v.ymin);
    turn(v.xmax, v.ymax);
    d.viewCos = c;
    d.viewSin = s;
    // Turning can reverse the order of the corners. About centre 0 at 90 degrees, (-50, -50)
    // becomes (-50, 50) and (50, 50) becomes (50, -50), so the y values are swapped back.
    if (v.xmin > v.xmax) std::swap(v.xmin, v.xmax);
    if (v.ymin > v.ymax) std::swap(v.ymin, v.ymax);
}

std::optional<double> viewAngleOfTwoPoints(QPointF a, QPointF b) {
    int flag = 0;
    double angle = Direction(flag, b.x() - a.x(), b.y() - a.y());
    if (flag != 0) return std::nullopt;
    // A direction of π/2 becomes -π/2, is wrapped to 3π/2 and gives 270 degrees.
    angle -= std::numbers::pi;
    if (angle < 0) angle += 2 * std::numbers::pi;
    return angle * 180.0 / std::numbers::pi;
}

} // namespace kvp
