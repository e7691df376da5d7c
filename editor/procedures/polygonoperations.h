#pragma once
// Boolean operations and buffers on the drawing's areas and lines, done by the Clipper
// library. Objects are runs of points ending at geometry digit 6 (a ring of an area, more
// rings follow), 8 (the area's last ring) or 9 (a line); deleted points are left out.
//
// Clipper works on integers: every position becomes round((xp - cx) * 100000) and
// round((yp - cy) * 100000) (halves to even) about the mean (cx, cy) of the first operand's
// points, so the results have a resolution of 0.00001 metres; heights are not carried.
//
// Each object's rings are filled even-odd among themselves (an inner ring is a hole), and
// the objects of one operand are then joined non-zero: parcels of one group that overlap
// merge instead of cancelling each other out.
//
// Results are appended after the last point: numbers on from the last point, height
// activeHeight, origin "clp_" + getDefaultOrigin, code digit 1 and second digit 0. A
// closed result is one area object whose rings end with 6 and the last with 8 (each ring's
// first vertex repeated); an open result is one line per path, ending with 9.
#include "editor/procedures/drawingstate.h"

#include <QString>

namespace kvp {

// Operation numbers.
enum PolygonOperation : int {
    polygonDifference = 0,   // "Klip": first minus second
    polygonIntersection = 1, // "Fælles"
    polygonXor = 2,          // "Ikke Fælles"
    polygonUnion = 3,        // "Samlet"
};

// Buffer end kinds: joins and the ends of open paths.
enum BufferEndKind : int {
    bufferSquare = 0, // "Kantet": square joins, square ends
    bufferRound = 1,  // "Rund": round joins, round ends
    bufferMiter = 2,  // "Miter": mitred joins (limit 2), square ends
};

// One operation between the object that begins at first1 (an area or a line) and the area
// that begins at first2; the result gets base code `code`. Gives the number of result
// paths written (0 for an empty result), -1 after the error message for an operand without
// a path ("Der er ikke udpeget en flade/linje (1)", "Der er ikke udpeget en flade (2)").
int poly_opr_clipper(DrawingState& d, punkttype* first1, punkttype* first2, const QString& code, int op);

// Operations between the objects of base code code1 (or the selected objects with useSel)
// and those of code2. Pairwise: every group-1 object with every group-2 object; merged: all
// of group 1 against all closed objects of group 2 in one operation ("Ingen polygoner" when
// group 1 is empty). The results have newCode, or with keep the code of their group-1
// object (merged with the selection: that of the first selected point). They go into one
// new group (the highest group + 1). Remembers the trimmed codes in polyGroup1Code and
// polyGroup2Code. Gives the number of result paths written, -1 after "Ingen polygoner".
int polygonOperationer(DrawingState& d, const QString& code1, const QString& code2, const QString& newCode,
                       int op, bool useSel, bool keep, bool merge);

// The outline at distance `dist` (metres) around every object of base code `code`: with
// lines, each path is offset as an open line with the end kind's ends; otherwise the areas
// are first united and offset as polygons. Rings of the result end with their own last
// vertex (digit 6, the last 8; the first vertex not repeated), base code newCode. Gives the
// number of rings written, -1 after "Ingen polygoner".
int bufferByCode(DrawingState& d, const QString& code, const QString& newCode, int endKind, bool lines,
                 double dist);

} // namespace kvp
