#pragma once
// Reduction of a triangle mesh to a target face count by edge collapse ordered by quadric
// error metrics, in passes with a rising error threshold instead of a priority queue.
#include <cstdint>
#include <vector>

namespace kvp {

struct TPoint3f {
    float X = 0, Y = 0, Z = 0;
};
struct TPoint3i {
    int32_t X = 0, Y = 0, Z = 0; // the three vertex indices of a face
};
using TVertices = std::vector<TPoint3f>;
using TFaces = std::vector<TPoint3i>;

// Reduces the mesh in place to about target faces (at most 100 passes). Nothing happens with
// fewer than 5 faces or vertices, a target under 4 or above the face count. With unitScale
// the passes run in the mesh's unit box, and the result is scaled back. Every output vertex
// is used by a face. Faces naming a vertex outside vertices are dropped first.
void reduceMesh(TFaces& faces, TVertices& vertices, int target, double aggressiveness, bool unitScale);

} // namespace kvp
