#pragma once
// A triangle mesh read from a PLY or OBJ file, on its way into the drawing's mesh store.
#include "common/data/records.h"

#include <QString>

#include <vector>

namespace kvp {

struct DrawingState;

struct MeshImport {
    std::vector<XYZType> vertices;
    std::vector<RGBType> colours; // one per vertex, or none
    std::vector<TriangleType> faces; // n = -1 for a triangle, else the fourth corner
    // Faces that named a vertex the file does not hold; they are left out of faces.
    int skippedFaces = 0;
    // Empty when the file was read; else the message for the user, and the lists are empty.
    QString error;
};

// Keeps only the faces whose corners all lie in vertices; returns how many were dropped.
int dropFacesWithMissingVertices(std::vector<TriangleType>& faces, std::size_t vertexCount);

// The imported mesh replaces the store: vertices, colours and faces.
void storeImportedMesh(DrawingState& d, MeshImport&& mesh);

// The current view fitted to the drawing and the mesh store together.
void fitViewToDrawingAndMesh(DrawingState& d);

// "<n> flader med ukendte punkter er sprunget over." or empty for none.
QString skippedFacesMessage(int skipped);

} // namespace kvp
