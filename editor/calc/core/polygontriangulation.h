#pragma once
// Cuts one area object of the drawing into triangles by ear clipping on a circular list of
// vertices, with exact sign tests on integer coordinates: (x - centre) * 100000 rounded
// (halves to even) about the centre of the object's box, as the polygon operations scale
// them, so detail below a metre survives. The ring runs counter-clockwise (a clockwise
// object is reversed first). Each triangle becomes a closed object of three points (ear,
// its previous, its next vertex; digits 1, 1, 8) with the active code.
#include "editor/procedures/drawingstate.h"

#include <cstdint>
#include <vector>

namespace kvp {

// One vertex of the ring.
struct RingVertex {
    int number = 0;        // 1-based position in reading order
    int64_t ix = 0, iy = 0; // scaled, rounded position about the box centre
    double x = 0, y = 0, z = 0;
    bool ear = false; // the segment from previous to next is a diagonal
    int next = -1, previous = -1;
};

// The outcome of a triangulation.
struct TriangulationResult {
    int triangles = 0;
    bool complete = true; // false: a ring of more than three vertices had no ear left
    int leftOver = 0;     // vertices of the ring when it stopped
};

class PolygonTriangulator {
  public:
    // The ring of object number objectIndex (as objectPoints counts them): every counted
    // point, without a closing point that repeats the first (within 1e-6); reversed when
    // clockwise. Gives the vertex count.
    int buildPolygonRing(const DrawingState& d, int objectIndex);
    // Cuts the ring into triangles, adding them to the drawing, until one triangle is left
    // (which is added too) or no vertex is an ear; the latter is reported ("Polygonen kan
    // ikke deles helt i trekanter") with the triangles found until then kept.
    TriangulationResult triangulatePolygon(DrawingState& d);
    // Releases the ring.
    void freePolygonRing();

    int vertexCount() const { return m_count; }
    int head() const { return m_head; }
    const std::vector<RingVertex>& vertices() const { return m_vertices; }

  private:
    bool isDiagonalie(int a, int b) const;
    bool isInCone(int a, int b) const;
    bool isDiagonal(int a, int b) const;
    void initEars();
    void addTriangle(DrawingState& d, int e, int p, int s) const;

    std::vector<RingVertex> m_vertices;
    int m_head = -1;
    int m_count = 0;
};

} // namespace kvp
