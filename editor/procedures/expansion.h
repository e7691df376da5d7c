#pragma once
// The automatic computation of the drawing ("Auto beregn"): field crews code points so that
// the office can build geometry from them, and this expands those codes into ordinary
// points. Also the symbol rotation of points from their direction points.
//
// The codes read (base code, geometry digit k, second digit s; rval1 a measured size):
//   (1,2) three times, or 4 three times   three corners of a rectangle: a fourth is added
//   (1,1) twice, rval1 of the first       a base line and the rectangle's width (negative
//                                         rval1: to the right of the line on the map)
//   (3,1) twice                           an arc of radius rval1 of the first point
//   (3,5) twice / (3,6) twice             a circle of circumference / diameter rval1
//   (3,2)                                 a circle around the point of diameter rval1
//   (3,3) twice                           a circle around the second through the first
//   (3,4) twice                           a circle on the two points as its diameter
//   (3,7) three times                     a circle through the three points
// A positive radius puts the arc's centre to the right of the chord on the map (seen from the
// first point), so the arc bulges to the left; a negative one the other way. An arc is the
// shorter of the two through its end points.
//
// Inserted points get the default origin, numbers from nextPointNumber that name no existing
// point, the group of the point they are built from, and the height of the point they are
// built from (an arc's middle point the mean of its ends, when both have one). A size that is
// missing (undefined rval1), and a pair of coinciding points, leave the points as they were:
// a made-up size would put the geometry hundreds of metres away.
#include "editor/procedures/drawingstate.h"

namespace kvp {

struct AutoComputeResult {
    bool completed = true; // false: stopped at an arc whose radius is shorter than half its chord
    int orthoPlaced = 0;   // orthogonal points given their position
    int expanded = 0;      // figures expanded
};

// Walks the point list and expands the codes above. Orthogonal points whose position can be
// found become plain points (after the question "Sæt Pktnr til "-" (orto. pkt.)?" also
// numbered "-"); one whose base points are missing keeps its measures and its relation. The
// first arc whose radius is shorter than half its chord stops the walk with "Fejl: R for lille:
// (<number>) <radius>"; what was changed before it stays. The undo copy is taken under
// "Auto beregn" before the first change, and drawingChanged is set when anything changed.
AutoComputeResult autoCompute(DrawingState& d);

// The symbol rotation (degrees) that a direction point at (dx, dy) gives the point before it
// at (qx, qy) (internal axes): always within 0..90 or 270..360, so a symbol never stands on
// its head.
double rotationFromDirectionPoint(double qx, double qy, double dx, double dy);

// Every selected point of geometry digit 7 whose predecessor is a single point (digit 0)
// turns that predecessor's symbol (iRot, tenths of a degree) towards it, and the predecessor
// loses its selection. Shows its hints in the information window and ends with "Antal punkter
// roteret: <n>". Without a selection "Der er ikke valgt punkter !" and nothing changes: -1.
// Gives the number of pairs.
int rotatePointsFromDirection(DrawingState& d);

} // namespace kvp
