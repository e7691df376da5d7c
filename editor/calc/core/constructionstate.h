#pragma once
// The state the construction dialogs share with the main window's map picks: which
// construction runs and the construction points with their links to the drawing's point
// records (which point field the next pick fills is the command machine's click step, reached
// through ConstructionHost). One object, reached through
// constructionState(), reset by resetConstructionState().
//
// A link never holds a pointer past the moment it is used: it names the record by its place
// in the point list, its number and its stored position, and resolveLink finds the record
// again only when all three still agree. So a link taken before an undo, a reload or another
// drawing resolves to nothing (or to the identical record of a restored copy), never to
// freed memory or to an unrelated point.
#include "common/data/undef.h"

#include <QString>

#include <array>

namespace kvp {

struct DrawingState;
struct punkttype;

// The construction the dialogs compute (the menu command that opens a dialog sets it).
enum class ConstructionKind : int {
    None = 0,
    CircleCircle = 701, // "Cirkelskæring"
    Orthogonal = 702,   // "Ortogonal konstruktion"
    Polar = 703,        // "Polær konstruktion"
    LineLine = 801,     // intersection of two lines with parallel distances
    Extend1 = 802,      // line 1 extended to the intersection
    Extend2 = 803,      // both lines extended to the intersection
    LineAngle = 804,    // angle between two lines
    CornerArc = 810,    // corner rounded by an arc
    CornerLine = 811,   // corner cut by a chamfer
    ForwardIntersection = 812,
    Trilateration = 820, // the four-point dialog (no menu number of its own)
};

struct PointLink {
    int ordinal = -1; // place in the point list from its head (deleted records counted)
    QString number;
    double xp = 0, yp = 0;
    bool isSet() const { return ordinal >= 0; }
};

// A link to p (an element of d's point list); an unset link when p is null or not in the list.
PointLink linkTo(const DrawingState& d, const punkttype* p);
// The record the link names, or null when the link is unset or the record at its place is
// deleted or has another number or position.
punkttype* resolveLink(DrawingState& d, const PointLink& link);

// One construction point: its position (internal axes, metres; z undefReal when missing) and
// the record it was last taken from.
struct ConstructionPoint {
    double x = undefReal, y = undefReal, z = undefReal;
    PointLink link;
};

struct ConstructionState {
    ConstructionKind konsFunction = ConstructionKind::None;
    // Entries 1..5: points 1..4 of the two lines (or the reference points), 5 the new point
    // of the four-point dialog; the two-point dialog keeps its new point in entry 3.
    std::array<ConstructionPoint, 6> konsPoints{};
    // The work lines of the last computation: entries 0, 1 line 1, entries 2, 3 line 2.
    std::array<double, 4> konsLineX{}, konsLineY{};
    double konsResultX = undefReal, konsResultY = undefReal;
};

ConstructionState& constructionState();
void resetConstructionState();

} // namespace kvp
