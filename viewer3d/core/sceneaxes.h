#pragma once
// Catalogue coordinates and scene positions. A catalogue line holds its two plane coordinates
// (A, B) in the project's axis order; the scene maps them through a plane pair (E, N):
//    "NE": (E, N) = (A, -B)    "EN": (E, N) = (B, -A)    "NW": (E, N) = (A, B)
// then scene x = (E - m3_OriginX) / c - m3_height / 2 and scene z = m3_width / 2 +
// (m3_OriginY - N) / c (c the cell size), the height drawn at y = height x heightFactor.
// E is the northing and N the westing (the negated easting), so scene x runs north along a
// grid's rows and scene z east along its columns. ScreenToWorld and WorldToScreen are that
// mapping and its exact inverse, for grids of any shape.
#include "viewer3d/core/sceneframe.h"

#include <QString>

namespace kvp::viewer3d {

// A position in scene axes (Y up).
struct ScenePosition {
    double x = 0, y = 0, z = 0;
};

// A position in catalogue terms: the first and second plane coordinate in line order and the
// height.
struct WorldPosition {
    double first = 0, second = 0, height = 0;
};

// True for the three axis orders the scene knows.
bool KnownAxisOrder(const QString& axisOrder);

// The scene position of catalogue coordinates (first, second) and a height; an unknown axis
// order gives false and leaves out untouched.
bool WorldToScreen(const SceneFrame& frame, const QString& axisOrder, double first, double second, double height,
                   ScenePosition& out);
// The catalogue coordinates of scene (x, z) and the height of scene y; an unknown axis order
// gives false and leaves out untouched.
bool ScreenToWorld(const SceneFrame& frame, const QString& axisOrder, double x, double z, double y,
                   WorldPosition& out);

} // namespace kvp::viewer3d
