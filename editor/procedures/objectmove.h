#pragma once
// Moving, copying, turning and deleting whole objects, groups and single records, and the
// batch of turn and pitch values on the selection. An object is the run of points from a
// first point up to and including the next point with geometry digit 0, 8 or 9.
//
// Positions are internal axes (xp westward, yp northward, metres), heights undefReal when
// missing; angles in radians unless a name says degrees. The callers take the undo copy; the
// changes here set drawingChanged.
#include "editor/procedures/drawingstate.h"

#include <cstdint>
#include <vector>

namespace kvp {

// Two plane positions coincide when the square of their distance is below 0.0001 (0.01 m).
inline constexpr double coincidenceDistance2 = 0.0001;
bool coincident(double ax, double ay, double bx, double by);

// The points of the object that starts at first, not deleted, up to and including its end
// point (digit 0, 8 or 9; the list's end when there is none).
std::vector<punkttype*> objectRun(punkttype* first);
// Every point (texts: every text) of group grp that is not deleted, in list order.
std::vector<punkttype*> groupPoints(const DrawingState& d, int32_t grp);
std::vector<txt_type*> groupTexts(const DrawingState& d, int32_t grp);

// A translation from a start to a target reference, optionally turned about the target.
struct MoveOffset {
    double dx = 0, dy = 0;
    double dz = 0;         // added to defined heights only
    bool turn = false;     // a "Snap vinkel" angle: turned about (targetX, targetY)
    double turnAngle = 0;  // radians added to the direction target -> translated position
    double targetX = 0, targetY = 0;
};
// The offset from (fromX, fromY, fromZ) to (toX, toY, toZ): the height difference only when
// both heights are given; with a snap angle (degrees) the turn of π − angle.
MoveOffset offsetBetween(double fromX, double fromY, double fromZ, bool fromHasHeight, double toX, double toY,
                         double toZ, bool toHasHeight);
void setSnapAngle(MoveOffset& offset, double angleDegrees);
// Where the offset takes a position.
void applyOffset(const MoveOffset& offset, double& x, double& y);
// The point moved by the offset (its height by dz unless undefined).
void movePoint(punkttype& p, const MoveOffset& offset);

// Every other point that is visible, at scale, whose code row snaps, not deleted, and that
// coincides with (oldX, oldY) is put at (x, y), with the height z too when withHeight. Gives
// the points moved.
std::vector<punkttype*> moveCoincidentPoints(DrawingState& d, const punkttype* except, double oldX, double oldY,
                                             double x, double y, double z, bool withHeight);
// Every visible snapping point outside run that coincides with a vertex of run is moved by the
// offset (its height by dz when withHeight). Gives the points moved.
std::vector<punkttype*> moveCoincidentWithObject(DrawingState& d, const std::vector<punkttype*>& run,
                                                 const MoveOffset& offset, bool withHeight);

// Copies of the points at the tail of the list (only those visible and at scale), each numbered
// on from the tail without a uniqueness test, with the source's code, symbol rotation and
// info, the origin of the origin mode, the active group, and the position moved by the
// offset. Gives the copies.
std::vector<punkttype*> copyPointsToTail(DrawingState& d, const std::vector<punkttype*>& points,
                                         const MoveOffset& offset);
// A full copy of the text at the end of the text list, deselected, moved by the offset.
txt_type* copyTextToTail(DrawingState& d, const txt_type& t, const MoveOffset& offset);

// The turn from the centre's directions to two angle points (radians, 0..2π): a vertex in the
// first point's direction comes to lie in the second's.
double rotationFromAnglePoints(double cx, double cy, double x1, double y1, double x2, double y2);
// The points turned by rotation about (cx, cy); heights kept.
void rotatePoints(const std::vector<punkttype*>& points, double cx, double cy, double rotation);
// The text's anchor turned the same way and its rotation (degrees) decreased by the turn.
void rotateText(txt_type& t, double cx, double cy, double rotation);

// Marks the point deleted in generation d.deleteGeneration: hidden, deselected; the point
// count (texts: the text count) drops by one and the selection count only when it was
// selected. False when it was deleted already.
bool markPointDeleted(DrawingState& d, punkttype& p);
bool markTextDeleted(DrawingState& d, txt_type& t);
// Deletes the points of the object at first, or with groupLock and a group, every point of
// its group, under a new deletion generation. Gives the number of points deleted.
int deleteObject(DrawingState& d, punkttype* first, bool groupLock);
// Deletes the text, or with groupLock and a group every text of its group, under a new
// deletion generation. Gives the number of texts deleted.
int deleteTextOrGroup(DrawingState& d, txt_type& t, bool groupLock);

// Turn and pitch towards the successor for every selected point that is no orthogonal point
// and has a successor that is not deleted: rval1 the pitch atan2(Δz, plane distance) in
// degrees (0 when a height is missing), rval2 the turn atan2(Δx, Δy) − 90 degrees (plus 360
// when Δx < 0 and Δy > 0), rval3 the distance in space (Δ = successor − point). Gives the
// number of points given values, -1 without a selection ("Der er ikke valgt punkter !").
int addTurnAndPitch(DrawingState& d);

} // namespace kvp
