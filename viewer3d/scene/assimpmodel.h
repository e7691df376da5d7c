#pragma once
// Models that OpenSceneGraph's own readers do not take (glTF, binary glTF): read through assimp
// into one group of triangle geometries, each with its material's diffuse colour and the node
// transforms of the file applied.
#include <QString>

#include <osg/Node>
#include <osg/ref_ptr>

namespace kvp::viewer3d {

// True for the file kinds read here ("glb", "gltf"; case does not matter).
bool IsAssimpModelFile(const QString& file);
// The model, or null when the file cannot be read or holds no triangles.
osg::ref_ptr<osg::Node> ReadAssimpModel(const QString& file);

} // namespace kvp::viewer3d
