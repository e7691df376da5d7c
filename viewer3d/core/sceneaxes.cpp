/*
 * Converts between catalogue coordinates and scene positions through one plane pair, so a change
 * to either direction must be mirrored in the other. The axis order is matched exactly, including
 * case.
 */
#include "viewer3d/core/sceneaxes.h"

namespace kvp::viewer3d {

namespace {

enum class Axes { NE, EN, NW, Unknown };

Axes axesOf(const QString& axisOrder) {
    if (axisOrder == u"NE") return Axes::NE;
    if (axisOrder == u"EN") return Axes::EN;
    if (axisOrder == u"NW") return Axes::NW;
    return Axes::Unknown;
}

// Zero counts as 1 in both directions, which keeps the division in ScreenToWorld defined.
double heightFactorOf(const SceneFrame& f) {
    return f.heightFactor != 0 ? double(f.heightFactor) : 1.0;
}

double cellOf(const SceneFrame& f) {
    return f.m3_cellsize > 0 ? double(f.m3_cellsize) : 1.0;
}

} // namespace

bool KnownAxisOrder(const QString& axisOrder) {
    return axesOf(axisOrder) != Axes::Unknown;
}

bool WorldToScreen(const SceneFrame& f, const QString& axisOrder, double first, double second, double height,
                   ScenePosition& out) {
    double e = 0, n = 0;
    switch (axesOf(axisOrder)) {
    case Axes::NE: e = first, n = -second; break;
    case Axes::EN: e = second, n = -first; break;
    case Axes::NW: e = first, n = second; break;
    case Axes::Unknown: return false;
    }
    const double c = cellOf(f);
    // With origin 100, cell size 2 and m3_height 10, e = 110 gives x = 10 / 2 - 5 = 0;
    // ScreenToWorld turns 0 back into 5 * 2 + 100 = 110.
    out.x = (e - f.m3_OriginX) / c - f.m3_height / 2.0;
    out.z = f.m3_width / 2.0 + (f.m3_OriginY - n) / c;
    out.y = height * heightFactorOf(f);
    return true;
}

bool ScreenToWorld(const SceneFrame& f, const QString& axisOrder, double x, double z, double y, WorldPosition& out) {
    const Axes axes = axesOf(axisOrder);
    if (axes == Axes::Unknown) return false;
    const double c = cellOf(f);
    const double e = (x + f.m3_height / 2.0) * c + f.m3_OriginX;
    const double n = f.m3_OriginY - (z - f.m3_width / 2.0) * c;
    switch (axes) {
    case Axes::NE: out.first = e, out.second = -n; break;
    case Axes::EN: out.first = -n, out.second = e; break;
    // Only "NW" reaches this, since an unknown order has already returned.
    default: out.first = e, out.second = n; break;
    }
    out.height = y / heightFactorOf(f);
    return true;
}

} // namespace kvp::viewer3d
