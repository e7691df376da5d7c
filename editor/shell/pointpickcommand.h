#pragma once
// The point picks of the map (state 12 and the four-point dialog's state 14): the pick slots
// the clicks fill, the prompts of each sub-state's steps, and the solids and random points
// built from three picks. Positions are internal axes (metres).
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kvp {

struct PickSlots {
    std::array<FigurePoint, 5> pickP{};       // 1..4: the picks of steps 1..4
    std::array<QString, 5> pickNumber{};      // their point numbers
    QString pickCode;                         // base code of the last point snapped onto
};

// The prompt of state 12's sub-state before the pick of step (1 is the setter's prompt); empty
// when the sub-state has no such step.
QString pointPickPrompt(int subState, int step);
// The number of picks a sub-state takes before its work.
int pointPickSteps(int subState);

// The box over the axis-parallel base with the diagonal p1-p2, its top at the height of p3:
// six closed rectangles in one new group. Gives the group.
int32_t addBox(DrawingState& d, const FigurePoint& p1, const FigurePoint& p2, const FigurePoint& p3);
// The base rectangle and four triangles up to the apex over the middle of the base.
int32_t addPyramid(DrawingState& d, const FigurePoint& p1, const FigurePoint& p2, const FigurePoint& p3);
// count single points uniformly in the box spanned by the three picks, coded activeCode with
// digit 0, in one new group (seed: the random generator's start).
int32_t addRandomPoints(DrawingState& d, const std::array<FigurePoint, 3>& p, int count, uint32_t seed);

} // namespace kvp
