#pragma once
// The scene's objects built from the scene model: each object of a kind the scene layer draws
// today becomes one scene node with its hint, tag and pickable flag. Lines, pipes and arrows
// are lines; faces and planes are drawn by their outlines; boxes, spheres, symbols and sprites
// are points; point clouds are points in their colours; texts are texts. Kinds without a
// drawing yet (meshes, faces with holes, fire) are left out of the scene, not of the model.
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/scenebuilder.h"
#include "viewer3d/core/scenemodel.h"
#include "viewer3d/scene/scene.h"

#include <QStringList>

namespace kvp::viewer3d {

class TerrainModel;

// Hands every live object of model to scene; the number of nodes added.
int ShowSceneModel(Scene& scene, const SceneModel& model, const Code3DTable& table);

// The start-up's loading: the scene from inputList when there is a point file, else the sample
// scene; the build's messages are shown ("For mange objekter forsøgt indlæst." once, the first
// record that could not be read, the circle warning) and the objects handed to scene. Entries
// the sample scene adds to the code table leave its changed flag as it was.
SceneBuildResult LoadSceneData(Scene& scene, SceneModel& model, Code3DTable& table, SceneFrame& frame,
                               const TerrainModel* terrain, const QStringList& inputList, bool havePointFile,
                               const SceneBuildSettings& settings);

} // namespace kvp::viewer3d
