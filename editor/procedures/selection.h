#pragma once
// Setting and clearing the selection (the selected flags of points and texts) by attributes
// and by the structure of the drawing. Every procedure keeps selCount in step: one up for each
// record it selects that was not selected, one down for each it clears.
//
// Visible means vis, at scale scaleOK, deleted slettet != 0. Texts take part only while
// textsShown is on. Objects are counted over the points that are visible and at scale: a
// point starts a new object when the previous counted point has geometry digit 0, 8 or 9;
// the first starts object 1. The object the user picked last is objectCounter (set by the
// picking procedures). Positions are internal axes (metres).
#include "editor/procedures/drawingstate.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kvp {

// The counted points of object number `object` (1-based), in list order; empty when there is
// no such object.
std::vector<punkttype*> objectPoints(const DrawingState& d, int32_t object);

// With select: every visible point and (textsShown) text is selected. Without: every point and
// every visible text is cleared. selCount is recounted from 0.
void selectAll(DrawingState& d, bool select);
// Toggles every visible point and (textsShown) text.
void invertSelection(DrawingState& d);
// Asks "Min. <Z>: " (default -100) and "Max. <Z>: " (default 100); selects the visible points
// at scale whose height lies strictly between them. False when cancelled.
bool selectHeightInterval(DrawingState& d);
// Selects the visible points at scale nearer than distance to (x, y) (use3D: to (x, y, z);
// points without a height are then skipped).
void selectNearPosition(DrawingState& d, bool use3D, double distance, double x, double y, double z);
// Selects the points of object objectCounter.
void selectPickedObject(DrawingState& d);
// Moves p to the first point of object objectCounter; found false (p kept) when the object
// does not exist, or with objectsOnly when p is a single point (digit 0).
bool findObjectStart(const DrawingState& d, punkttype*& p, bool objectsOnly);
// Selects the first point of every object that is not a single point (all points counted,
// whatever their flags).
void selectObjectStarts(DrawingState& d);
// True when the selected points form only closed figures of line points (digits 1 and 8, an 8
// after at least one 1 among the two selected points before it); lastDigit the digit of the
// last selected point examined.
bool isTriangleSelection(const DrawingState& d, int32_t& lastDigit);
// Asks whether to clear a selection, shows the double-point form and selects the points (and
// with its option the texts) that coincide with another one; "I alt <n> valgte !". Stops early
// when the shell asks to abort. Gives the number of records newly selected.
int selectDoublePoints(DrawingState& d);
// Selects line ends (digit 9) and the starts (digit 1) of the next line within snapDistance;
// shows "<n> punkter valgt"; sets drawingChanged (the command takes the undo copy first).
void selectGapEnds(DrawingState& d);
// Selects the points whose trimmed origin equals the trimmed origin exactly ("*" is no
// wildcard), and with a base code, whose base code equals it.
void selectByOrigin(DrawingState& d, const QString& origin, const QString& baseCode = QString());
// Selects the points whose spatial block number, cut to the precision of block (div 1000 for
// a block of one digit, 100 for two, 10 for three), equals it; unless quiet "<n> punkter valgt".
void selectByBlock(DrawingState& d, int32_t block, bool quiet);

// The code mask: "*" any run of characters, "?" any one, "[...]" one of the listed characters
// or ranges ("[!...]" or "[^...]" none of them); letters compare without regard to case.
bool codeMatchesMask(const QString& code, const QString& mask);
// Selects the points (not deleted, not yet selected; with webOnly of origin "wfs") and texts
// (not deleted, not yet selected) whose code matches the mask: the full code with full, else
// the base code.
void selectByCodeMask(DrawingState& d, const QString& mask, bool full, bool webOnly);

} // namespace kvp
