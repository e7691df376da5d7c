/*
 * Takes an imported mesh into the drawing: filters out faces with unknown corners, moves the lists
 * into the store and fits the view to drawing and mesh together.
 */
#include "editor/procedures/meshimport.h"

#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"

#include <algorithm>

namespace kvp {

int dropFacesWithMissingVertices(std::vector<TriangleType>& faces, std::size_t vertexCount) {
    const auto present = [&](int32_t i) { return i >= 0 && std::size_t(i) < vertexCount; };
    const auto missing = [&](const TriangleType& f) {
        // The fourth corner goes unchecked only when it is exactly -1. With 4 vertices, corners 0,
        // 1, 2, -1 are kept and 0, 1, 2, 4 dropped.
        return !present(f.i) || !present(f.j) || !present(f.k) || (f.n != -1 && !present(f.n));
    };
    const auto kept = std::remove_if(faces.begin(), faces.end(), missing);
    const int dropped = int(faces.end() - kept);
    faces.erase(kept, faces.end());
    return dropped;
}

void storeImportedMesh(DrawingState& d, MeshImport&& mesh) {
    // The lists are moved, so the caller's mesh should not be read for them afterwards.
    d.importVertices = std::move(mesh.vertices);
    d.importColours = std::move(mesh.colours);
    d.importFaces = std::move(mesh.faces);
}

void fitViewToDrawingAndMesh(DrawingState& d) {
    computeExtents(d, false);
    if (d.importVertices.empty()) return;
    // An empty drawing gives the default box, which must not widen the mesh's extents.
    if (!d.pointHead && !d.textHead) d.resetExtents();
    for (const XYZType& v : d.importVertices)
        d.extendExtents(v.x, v.y, v.z);
    // The view and its scale are set only after all vertices have widened the extents.
    storeCurrentView(d);
    computeViewScale(d);
    checkGridVisibility(d);
}

QString skippedFacesMessage(int skipped) {
    if (skipped <= 0) return {};
    return QStringLiteral("%1 flader med ukendte punkter er sprunget over.").arg(skipped);
}

} // namespace kvp
