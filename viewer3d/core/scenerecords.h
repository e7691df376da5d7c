#pragma once
// Records the viewer adds to the scene's catalogue lines (eye and target points, profiles):
// each becomes a point record in catalogue coordinates, is appended to inputList and is built
// by the scene builder into the model, so that what the viewer adds is read exactly as a
// catalogue that holds it would be.
#include "viewer3d/core/scenebuilder.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kvp::viewer3d {

// A point record (type 6) of a scene position: number, code as written (with its geometry
// digit), origin ("-" when empty) and the three extra reals.
QString ScenePointRecord(const SceneFrame& frame, const QString& axisOrder, const QString& number, const QString& code,
                         float x, float y, float z, const QString& origin, double r1 = undefReal,
                         double r2 = undefReal, double r3 = undefReal);

// Appends lines to inputList and builds them into model; the objects built name their lines
// by their place in inputList. The refs of the objects added (an existing point cloud that
// took points is not among them).
std::vector<ObjectRef> AppendSceneLines(SceneModel& model, Code3DTable& table, const SceneFrame& frame,
                                        const SceneBuildSettings& settings, const TerrainModel* terrain,
                                        QStringList& inputList, const QStringList& lines);

} // namespace kvp::viewer3d
