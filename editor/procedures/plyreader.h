#pragma once
// The reader of text PLY meshes: x, y, z (and r, g, b when the header names green) per vertex
// line, the first three corners of each face line and a quadrangle's fourth. Binary PLY is
// refused.
#include "editor/procedures/meshimport.h"

#include <QString>

namespace kvp {

MeshImport readPlyMesh(const QString& fileName);
// The same on the file's text (for tests and the fuzz target).
MeshImport readPlyMeshText(const QString& text);

} // namespace kvp
