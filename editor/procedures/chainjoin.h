#pragma once
// One new object from chains picked on the map: an area, a line string, or an area group
// whose chains become its rings.
#include "editor/procedures/drawingstate.h"

#include <vector>

namespace kvp {

// A picked chain: the first point of the object and its end (digit 8 or 9).
struct PickedChain {
    punkttype* start = nullptr;
    punkttype* end = nullptr;
};

enum ChainJoinKind : int {
    joinArea = 1,      // the chains in a row, the last far end with digit 8
    joinLine = 2,      // the same ending with digit 9
    joinAreaGroup = 3, // every chain a ring: each ends with 6, the last with 8 (lines too)
};

// Copies the chains' live points as new points after the last point (same numbers,
// positions and origins; code activeCode with the points' geometry and second digits).
// Areas and line strings: each pair of neighbouring chains is turned end to end by their
// nearest ends (start-start and end-end both within 0.01 m: the second runs backward);
// each chain is copied in its direction without its far end (a backward chain's first copy
// takes the digit of the point before it in the chain), and the last far end closes the
// object. Area groups: every point of every chain, the sources selected. Gives the number
// of points made.
int joinChains(DrawingState& d, const std::vector<PickedChain>& chains, int kind);

} // namespace kvp
