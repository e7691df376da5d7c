#pragma once
// Reworking the geometry of the selected lines, areas and single points: splitting lines and
// areas into two-point lines, snapping line ends onto nearby points or lines, reversing
// two-point lines, giving area rings a fixed orientation, projecting points onto a line and
// adding direction points beside single points. Orthogonal points (orto) are never moved or
// split. The procedures change the lists in place and set drawingChanged; splitSelectedLines
// and orientSelectedAreas take their undo copy (under commandName), the others' commands take
// it before calling them.
//
// The snap search here is the construction snap of search.h with snapDistance (or the
// maximum distance of the direction points) as its radius, as the snap switches allow.
// Positions are internal axes (metres).
#include "editor/procedures/drawingstate.h"

#include <cstdint>

namespace kvp {

// Cuts every selected line at each inner vertex (an end with digit 9 and a new start with
// digit 1 at the same place and number) and opens every selected area into two-point lines,
// closed back to its first position. False with "Der er ikke valgt punkter !".
bool splitSelectedLines(DrawingState& d);
// Every selected line start, line end and single point that finds a snap target takes the
// target's position (the command checks the snap switches and the selection and asks
// snapDistance first). Stops when the shell asks to abort. Gives the number moved.
int snapSelectedLineEnds(DrawingState& d);
// Every selected two-point line whose end finds a snap target has its two positions
// exchanged; shows "<n> linier vendt". Gives n.
int reverseTwoPointLines(DrawingState& d);
// Every selected area ring gets a fixed orientation: an outer ring (ending with digit 8) a
// signed area sum of at least 0, an inner ring (6) at most 0, by reversing the positions of
// its points. A ring longer than the object buffer (objBufferCapacity) is left as it is and
// reported. False with "Der er ikke valgt punkter !".
bool orientSelectedAreas(DrawingState& d);

// The fields of the form "Projicér valgte".
struct ProjectionOptions {
    double maxDistance = 100;  // "Max. proj. afstand:"
    double snapDistance = 0.1; // "Snap til pkt afstand:"
    bool createNew = true;     // "Opret nye" (else "Flyt valgte")
    bool newOnLine = false;    // "Nye på linje" (else "Ikke nye på linje")
    bool use3D = false;        // "3D" (else "2D")
    bool connect = false;      // "Forbind med linjer"
};
// Projects every selected point onto the line that starts at line (up to its point with
// digit 9): onto the nearest foot inside a segment and away from its vertices, else onto the
// nearest vertex, within maxDistance. Moves the point there or adds a single point, with
// connect adds a two-point line to it, and with newOnLine adds the foot to the line as a
// vertex. The settings and every point before and after go to the result log. False with
// "Der er ikke valgt punkter !". Gives the number of points projected in projected.
bool projectSelectedToLine(DrawingState& d, const punkttype* line, const ProjectionOptions& options,
                           int& projected);
// Beside every selected single point within maxDistance of a line, a direction point (digit
// 7, number + ".1") at directionDistance: parallel to the line, or with perpendicular on the
// far side of the point from the line. The snap switches are restored afterwards. False
// with "Der er ikke valgt punkter !". Gives the number made in made.
bool makeDirectionPoints(DrawingState& d, double maxDistance, double directionDistance, bool perpendicular,
                         int& made);

} // namespace kvp
