#pragma once
// The reader of OBJ meshes: the "v" positions in file order and each "f" line's first three
// corners, with a fourth kept as a quadrangle's n; texture and normal references are ignored.
#include "editor/procedures/meshimport.h"

#include <QByteArray>
#include <QString>

namespace kvp {

MeshImport readObjMesh(const QString& fileName);
// The same on the file's bytes (for tests and the fuzz target).
MeshImport readObjMeshBytes(const QByteArray& bytes);

} // namespace kvp
