#pragma once
// The scene's objects built from the scene model: each live object becomes one scene node of its
// kind with its hint, tag and pickable flag, in the look of its code's 3D code-table entry
// (colour, transparency, a texture or cube map made once an entry in the material library).
// Models are read by their file's kind; one that cannot be read stands as a box. Symbols and
// their copies stand turned by their direction; fire burns with its flames, taking no picks.
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/scenebuilder.h"
#include "viewer3d/core/scenemodel.h"
#include "viewer3d/scene/materiallibrary.h"
#include "viewer3d/scene/scene.h"

#include <QColor>
#include <QStringList>

#include <array>
#include <vector>

namespace kvp::viewer3d {

class TerrainModel;

// A Windows colour value (0x00BBGGRR) as the scene draws it.
inline QColor WindowsColour(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The scene node of each model object, by kind and list position (null: not shown).
using SceneNodes = std::array<std::vector<osg::Node*>, sceneKindCount>;

// Hands every live object of model to scene; the number of nodes added. With nodes, each
// object's node is kept there. Textures made for entries are kept in library, their numbers in
// the entries' mat_lib_used.
int ShowSceneModel(Scene& scene, const SceneModel& model, Code3DTable& table, MaterialLibrary& library,
                   const SceneBuildSettings& settings = {}, SceneNodes* nodes = nullptr);

// Shows one object again after its data changed: its old node leaves the scene, a new one (none
// for a deleted or hidden-by-data object) takes its place in nodes. The new node or null.
osg::Node* ReshowSceneObject(Scene& scene, const SceneModel& model, Code3DTable& table, MaterialLibrary& library,
                             const SceneBuildSettings& settings, ObjectRef ref, SceneNodes& nodes);

// objects39: a face, plane or mesh drawn as its outlines (the wire model), or filled again.
void SetWireModel(osg::Node* object, bool lines);

// objects39: the model's shadow plane ("SHPLANE") in its entry's look, catching the shadows cast
// from the light lightPosition gives (see Scene::addShadowPlane); null when the model has none.
osg::Node* ShowShadowPlane(Scene& scene, const SceneModel& model, Code3DTable& table, MaterialLibrary& library,
                           const SceneBuildSettings& settings, std::function<std::optional<osg::Vec4>()> lightPosition);

// The start-up's loading: the scene from inputList when there is a point file, else the sample
// scene; the build's messages are shown ("For mange objekter forsøgt indlæst." once, the first
// record that could not be read, the circle warning) and the objects handed to scene. Entries
// the sample scene adds to the code table leave its changed flag as it was.
SceneBuildResult LoadSceneData(Scene& scene, SceneModel& model, Code3DTable& table, SceneFrame& frame,
                               MaterialLibrary& library, const TerrainModel* terrain, const QStringList& inputList,
                               bool havePointFile, const SceneBuildSettings& settings, SceneNodes* nodes = nullptr);

} // namespace kvp::viewer3d
