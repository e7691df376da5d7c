#pragma once
// Area objects built from a network of selected single lines, as maps digitised one boundary
// at a time give them (each boundary shared by two parcels):
//   - with identifiers: every selected text names the parcel it stands in; the parcel's
//     boundary is traced, added as an area and labelled with its area under the text;
//   - without identifiers: every face of the network is traced once and added as an area,
//     on request with a centroid point.
//
// The network is the segment table of the drawing state (segTable): a selected point with
// geometry digit 1 (2 and 3 taken as 1, after one warning), not an orthogonal point, starts a
// segment to the next point of the list; segments of 0.001 or less are left out. End points
// within 0.001 of each other are one node.
//
// A face is traced by always taking the segment with the smallest turn at each node, so that
// the face stays on the chosen side; a dangling line is walked out and back. The walk ends
// when it comes back to its first vertex (at most 999 vertices, at most 19 segments a node).
// Positions are internal axes (metres); turns and areas are taken in the xp-yp plane.
#include "editor/procedures/drawingstate.h"

#include <cstdint>
#include <vector>

namespace kvp {

// The end points of the segment table found by position: for each end of each segment,
// the ends (of any segment) within 0.001 of it. Built once for a run of tracings, so a walk
// looks at the segments of its node only, whatever the size of the network. End e of
// segment k is 2k (its first point) or 2k + 1 (the point after it).
class SegmentNetwork {
  public:
    explicit SegmentNetwork(const DrawingState& d);

    int segmentCount() const { return m_count; }
    double x(int end) const { return m_x[std::size_t(end)]; }
    double y(int end) const { return m_y[std::size_t(end)]; }
    int32_t cell(int end) const { return m_cell[std::size_t(end)]; }
    // The ends within 0.001 of end (itself included), in rising order.
    const int* nearBegin(int end) const { return m_near.data() + m_nearStart[std::size_t(end)]; }
    const int* nearEnd(int end) const { return m_near.data() + m_nearStart[std::size_t(end) + 1]; }

  private:
    int m_count = 0;
    std::vector<double> m_x, m_y;
    std::vector<int32_t> m_cell;
    std::vector<int> m_nearStart, m_near;
};

// Traces one polygon into the polygon arrays (polyX, polyY, polyDigit, polySeg with the
// segment that reached each vertex, polyCell with its point's bloknr; the last entry repeats
// vertex 0).
//   mode 1: from identifier text idTexts[index] at (x, y): the walk starts on the segment
//           whose crossing with the horizontal through the position lies nearest to it, on
//           the position's side, and succeeds when the closed polygon holds the position;
//   mode 2: from segment index, on the side of A→B where (x, y) lies (the counter-clockwise
//           side, or on the line, turns to the left); it succeeds when the walk went round a
//           face on that side and not round the outside of the network (which runs the other
//           way round), so a face narrower than the probe's distance from its segment is
//           still found.
// Gives true with the polygon's area and count (vertices with the closing entry). Failures
// are written to the result log, and shown in the error window where the user must see
// them; a mode-2 walk round the outside is dropped silently.
bool buildPolygonFromSegments(DrawingState& d, const SegmentNetwork& network, int index, int mode, double x,
                              double y, double& area, int& count);
// The same on a network built from segTable for this call.
bool buildPolygonFromSegments(DrawingState& d, int index, int mode, double x, double y, double& area,
                              int& count);

// The command: collects the segments of the selection (and with identifiers the selected
// texts) and builds the areas. Stops with a message before anything is created when there
// is nothing selected, more than segTableCapacity segments or more than idTextCapacity
// identifiers. Without identifiers each face is built once, whichever of its segments comes
// first, and the user is asked whether centroid points are wanted (and their code); every
// 100th face is reported in the status bar, and the command stops when asked to abort.
// Sets drawingChanged when it created anything; the undo copy is the calling command's.
void buildAreasFromLines(DrawingState& d, bool withIdentifiers);

} // namespace kvp
