#include "editor/procedures/viewtransform.h"

#include "common/data/fieldreaders.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "editor/procedures/drawingservices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvp {

bool negatedEasting() {
    const QString& order = suite().axisOrder;
    return order == QLatin1String("NE") || order == QLatin1String("EN");
}

namespace {

// Turns (x, y) about the view centre as worldToScreen does.
void rotateForward(const DrawingState& d, double& x, double& y) {
    if (currentView(d).rot <= epsilon) return;
    const double dx = x - d.viewCentreX, dy = y - d.viewCentreY;
    x = d.viewCentreX + dx * d.viewCos + dy * d.viewSin;
    y = d.viewCentreY - dx * d.viewSin + dy * d.viewCos;
}

int32_t roundPixel(double v) {
    return int32_t(std::nearbyint(v));
}

// Pixel values far outside any canvas are limited so that the conversion stays defined.
int32_t roundUnlimited(double v) {
    if (!(v > -2147483648.0)) return INT32_MIN;
    if (!(v < 2147483647.0)) return INT32_MAX;
    return roundPixel(v);
}

QPointF screenToWorldRaw(const DrawingState& d, int32_t column, int32_t row) {
    const view_type& v = currentView(d);
    double x = v.xmax - column * (v.xmax - v.xmin) / d.canvasWidth;
    double y = v.ymax - row * (v.ymax - v.ymin) / d.canvasHeight;
    if (v.rot > epsilon) {
        const double dx = x - d.viewCentreX, dy = y - d.viewCentreY;
        x = d.viewCentreX + dx * d.viewCos - dy * d.viewSin;
        y = d.viewCentreY + dx * d.viewSin + dy * d.viewCos;
    }
    return {x, y};
}

} // namespace

void setupViewTransform(DrawingState& d) {
    const view_type& v = currentView(d);
    if (v.xmax - v.xmin < 0.01 || v.ymax - v.ymin < 0.01) return;
    const double r = v.rot * std::numbers::pi / 180.0;
    d.viewCos = std::cos(r);
    d.viewSin = std::sin(r);
    d.viewCentreX = (v.xmin + v.xmax) / 2;
    d.viewCentreY = (v.ymin + v.ymax) / 2;
    d.scaleX = d.canvasWidth / (v.xmax - v.xmin);
    d.scaleY = d.canvasHeight / (v.ymax - v.ymin);
}

QPoint worldToScreen(const DrawingState& d, double x, double y) {
    rotateForward(d, x, y);
    const view_type& v = currentView(d);
    const double c = (v.xmax - x) * d.scaleX + d.canvasOrigin.x();
    const double r = (v.ymax - y) * d.scaleY + d.canvasOrigin.y();
    // NaN stays out of the integer conversion as well.
    const auto limit = [](double p) { return std::isnan(p) ? 0.0 : std::clamp(p, -32768.0, 32767.0); };
    return {roundPixel(limit(c)), roundPixel(limit(r))};
}

QPoint worldToScreenXY(const DrawingState& d, double x, double y) {
    rotateForward(d, x, y);
    const view_type& v = currentView(d);
    return {roundUnlimited((v.xmax - x) * d.scaleX + d.canvasOrigin.x()),
            roundUnlimited((v.ymax - y) * d.scaleY + d.canvasOrigin.y())};
}

QPointF screenToWorld(const DrawingState& d, int32_t column, int32_t row) {
    return screenToWorldRaw(d, column, row);
}

QPointF screenToWorldSnap(const DrawingState& d, int32_t column, int32_t row) {
    QPointF p = screenToWorldRaw(d, column, row);
    if (d.snapToGrid == QLatin1String("J")) {
        const double s = d.crossInterval * 0.1;
        if (s > 0) p = QPointF(std::nearbyint(p.x() / s) * s, std::nearbyint(p.y() / s) * s);
    }
    return p;
}

int32_t toPixelsX(const DrawingState& d, double length) {
    return roundUnlimited(length * d.devPixPerUnitX);
}

int32_t toPixelsY(const DrawingState& d, double length) {
    return roundUnlimited(length * d.devPixPerUnitY);
}

void computeViewScale(DrawingState& d) {
    view_type& v = currentView(d);
    double dx = v.xmax - v.xmin, dy = v.ymax - v.ymin;
    if (dx < 0.0001) dx = 10;
    if (dy < 0.0001) dy = 10;
    const double s = dy > dx ? dy : dx;
    const double x0 = v.xmin, y0 = v.ymin;
    v.xmax = x0 + 1.01 * s;
    v.xmin = x0 - 0.01 * s;
    v.ymax = y0 + 1.01 * s;
    v.ymin = y0 - 0.01 * s;
    d.scaleX = d.canvasWidth / (v.xmax - v.xmin);
    d.scaleY = d.canvasHeight / (v.ymax - v.ymin);
}

void computeExtents(DrawingState& d, bool selectedOnly) {
    rememberPreviousView(d);
    d.resetExtents();
    int taken = 0;
    for (const txt_type* t = d.textHead; t; t = t->next) {
        if (t->slettet != 0 || (selectedOnly && !t->selected)) continue;
        d.extendExtents(t->xp, t->yp, 0);
        ++taken;
    }
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != 0 || p->orto || (selectedOnly && !p->selected)) continue;
        d.extendExtents(p->xp, p->yp, p->zp);
        ++taken;
    }
    const int32_t slotCount = std::clamp(d.pictureCount, 0, pictureSlotCount);
    for (int32_t i = 1; i <= slotCount; ++i) {
        const Picture_type& pic = d.pictures[std::size_t(i)];
        if (!pic.Used) continue;
        d.extendExtents(pic.Rect.xmax, pic.Rect.ymax, 0);
        d.extendExtents(pic.Rect.xmin, pic.Rect.ymin, 0);
        ++taken;
    }
    // Nothing taken in (also a selected-only fit with nothing selected, or a drawing of
    // orthogonal points only): the default box rather than the empty extents' inverted box.
    if (taken == 0) clearExtents(d);
    storeCurrentView(d);
    computeViewScale(d);
    checkGridVisibility(d);
}

void storeCurrentView(DrawingState& d) {
    view_type& v = currentView(d);
    v.xmin = d.extXmin;
    v.xmax = d.extXmax;
    v.ymin = d.extYmin;
    v.ymax = d.extYmax;
    v.rot = 0;
}

void rememberPreviousView(DrawingState& d) {
    const view_type& v = currentView(d);
    view_type& back = d.viewTable[6];
    back.xmin = v.xmin;
    back.ymin = v.ymin;
    back.xmax = v.xmax;
    back.ymax = v.ymax;
    d.backTaken = false;
}

void saveViewTable(DrawingState& d) {
    d.savedViewTable = d.viewTable;
}

void restoreViewTable(DrawingState& d) {
    d.viewTable = d.savedViewTable;
}

void checkGridVisibility(DrawingState& d) {
    const view_type& v = currentView(d);
    if (d.crossInterval > v.xmax - v.xmin || d.crossInterval > v.ymax - v.ymin) d.crossVisible = false;
    shellServices().setCrossMenuChecked(d.crossVisible);
}

void centreViewOn(DrawingState& d, double x, double y) {
    view_type& v = currentView(d);
    const double w = v.xmax - v.xmin, h = v.ymax - v.ymin;
    v.xmin = x - w / 2;
    v.xmax = x + w / 2;
    v.ymin = y - h / 2;
    v.ymax = y + h / 2;
}

bool panViewByDrag(DrawingState& d, QPoint grab, QPoint release) {
    if (grab == release) return false;
    const QPointF from = screenToWorldSnap(d, grab.x(), grab.y());
    const QPointF to = screenToWorldSnap(d, release.x(), release.y());
    rememberPreviousView(d);
    view_type& v = currentView(d);
    const double dx = from.x() - to.x(), dy = from.y() - to.y();
    v.xmin += dx;
    v.xmax += dx;
    v.ymin += dy;
    v.ymax += dy;
    return true;
}

void panViewByKey(DrawingState& d, uint16_t key, uint16_t shiftState) {
    double factor;
    if (shiftState == 0)
        factor = 0.5;
    else if (shiftState == shiftCtrl)
        factor = 0.05;
    else
        return;
    view_type& v = currentView(d);
    const double u = factor * (v.xmax - v.xmin), m = factor * (v.ymax - v.ymin);
    switch (key) {
    case keyUp:
    case keyPad8:
        v.ymin += m;
        v.ymax += m;
        break;
    case keyDown:
    case keyPad2:
        v.ymin -= m;
        v.ymax -= m;
        break;
    case keyLeft:
    case keyPad4:
        v.xmin += u;
        v.xmax += u;
        break;
    case keyRight:
    case keyPad6:
        v.xmin -= u;
        v.xmax -= u;
        break;
    default:
        break;
    }
}

void clearExtents(DrawingState& d) {
    d.extYmin = 0;
    d.extYmax = 110;
    if (suite().axisOrder == QLatin1String("NE")) {
        d.extXmin = -110;
        d.extXmax = 0;
    } else {
        d.extXmin = 0;
        d.extXmax = 110;
    }
}

void computeCellBox(DrawingState& d) {
    d.cellH = 1.2 * (d.extYmax - d.extYmin);
    d.cellW = 1.2 * (d.extXmax - d.extXmin);
    d.cellY0 = d.extYmin - 0.1 * d.cellH;
    d.cellX0 = d.extXmin - 0.1 * d.cellW;
    d.cellMax = d.cellW > d.cellH ? d.cellW : d.cellH;
}

int32_t spatialCellIndex(const DrawingState& d, double y, double x) {
    if (!(d.cellH >= 0.01) || !(d.cellW >= 0.01)) return 0;
    int32_t n = 0;
    double x0 = d.cellX0, y0 = d.cellY0, w = d.cellW, h = d.cellH;
    for (int level = 0; level < 4; ++level) {
        w /= 2;
        h /= 2;
        const bool east = x >= x0 + w, north = y >= y0 + h;
        n = 10 * n + (east ? 3 : 1) + (north ? 1 : 0);
        if (east) x0 += w;
        if (north) y0 += h;
    }
    return n;
}

int32_t commonCell(int32_t a, int32_t b) {
    if (a / 1000 != b / 1000) return 0;
    if (a / 100 != b / 100) return a / 1000 * 1000;
    if (a / 10 != b / 10) return a / 100 * 100;
    if (a != b) return a / 10 * 10;
    return a;
}

bool cellsMatch(int32_t a, int32_t b) {
    if (a == 0 || b == 0 || a == b) return true;
    for (int32_t place = 1000; place >= 1; place /= 10) {
        const int32_t da = a / place, db = b / place;
        if (da == 0 || db == 0) return true;
        if (da != db) return false;
        a -= da * place;
        b -= db * place;
    }
    return true;
}

namespace {
void take(Extents& e, double x, double y) {
    e.xmin = std::min(e.xmin, x);
    e.xmax = std::max(e.xmax, x);
    e.ymin = std::min(e.ymin, y);
    e.ymax = std::max(e.ymax, y);
}
void takeZ(Extents& e, double z) {
    e.zmin = std::min(e.zmin, z);
    e.zmax = std::max(e.zmax, z);
}
} // namespace

Extents getDataExtents(const DrawingState& d) {
    Extents e;
    for (const txt_type* t = d.textHead; t; t = t->next)
        if (t->slettet == 0) take(e, t->xp, t->yp);
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != 0) continue;
        take(e, p->xp, p->yp);
        if (!IsUndef(p->zp)) takeZ(e, p->zp);
    }
    return e;
}

Extents getSelectedExtents(const DrawingState& d, bool& found) {
    Extents e;
    found = false;
    for (const txt_type* t = d.textHead; t; t = t->next) {
        if (!t->selected) continue;
        take(e, t->xp, t->yp);
        found = true;
    }
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->orto) continue;
        take(e, p->xp, p->yp);
        takeZ(e, p->zp);
        found = true;
    }
    return e;
}

void getHeightRangeInBox(const DrawingState& d, double x1, double y1, double x2, double y2, double& zmin,
                         double& zmax, bool& found) {
    zmin = emptyExtentMin;
    zmax = emptyExtentMax;
    found = false;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (p->xp < x1 || p->xp > x2 || p->yp < y1 || p->yp > y2 || IsUndef(p->zp)) continue;
        zmin = std::min(zmin, p->zp);
        zmax = std::max(zmax, p->zp);
        found = true;
    }
}

void toUserAxes(double& a, double& b) {
    if (IsUndef(a) || IsUndef(b)) return;
    const QString& order = suite().axisOrder;
    if (order == QLatin1String("NE")) {
        a = -a;
    } else if (order == QLatin1String("EN")) {
        a = -a;
        std::swap(a, b);
    }
}

void fromUserAxes(double& a, double& b) {
    const QString& order = suite().axisOrder;
    if (order == QLatin1String("NE")) {
        if (!IsUndef(a)) a = -a;
    } else if (order == QLatin1String("EN")) {
        if (!IsUndef(b)) b = -b;
        std::swap(a, b);
    }
}

QString formatCoordinate(int kind, double value) {
    if (IsUndef(value)) return QString(11, QLatin1Char('-'));
    switch (kind) {
    case 1:
        return FormatCoord(value).trimmed();
    case 2:
        return FormatCoord(negatedEasting() ? -value : value).trimmed();
    case 3:
        return FormatReal12(value).trimmed();
    default:
        return FormatCoord(value).trimmed();
    }
}

double parseCoordinate(const QString& text, int kind) {
    double v = undefReal;
    int pos = 1, status = 0;
    ReadRealField(text, v, pos, status);
    if (status != fieldOk) return undefReal;
    if (kind == 2 && negatedEasting()) v = -v;
    return v;
}

} // namespace kvp
