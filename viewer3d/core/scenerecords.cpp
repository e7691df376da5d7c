/*
 * Turns scene positions back into point records and feeds such lines through the scene builder
 * into a model that is already built. ScenePointRecord gives one line; AppendSceneLines stores
 * lines in inputList, builds them, then moves the line numbers of the new objects to their place
 * in that list. New objects are told from old ones by the length of each kind's list before the
 * build.
 */
#include "viewer3d/core/scenerecords.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "viewer3d/core/sceneaxes.h"

namespace kvp::viewer3d {

QString ScenePointRecord(const SceneFrame& frame, const QString& axisOrder, const QString& number, const QString& code,
                         float x, float y, float z, const QString& origin, double r1, double r2, double r3) {
    WorldPosition w;
    // y and z change places in the call because scene y is the height. If the given axis order
    // cannot be converted, NW is tried.
    if (!ScreenToWorld(frame, axisOrder, x, z, y, w)) ScreenToWorld(frame, QStringLiteral("NW"), x, z, y, w);
    PointFields f;
    f.number = number;
    f.code = code;
    // The formatter takes (easting, northing) and exchanges them under the project's "NE".
    if (suite().axisOrder == u"NE") f.x = w.first, f.y = w.second;
    else f.y = w.first, f.x = w.second;
    f.z = w.height;
    f.origin = origin.isEmpty() ? QStringLiteral("-") : origin;
    f.r1 = r1, f.r2 = r2, f.r3 = r3;
    return FormatPointRecordFixed(f);
}

std::vector<ObjectRef> AppendSceneLines(SceneModel& model, Code3DTable& table, const SceneFrame& frame,
                                        const SceneBuildSettings& settings, const TerrainModel* terrain,
                                        QStringList& inputList, const QStringList& lines) {
    std::array<int, sceneKindCount> before{};
    for (int k = 0; k < sceneKindCount; ++k) before[std::size_t(k)] = model.count(SceneKind(k));
    const int offset = int(inputList.size());
    inputList << lines;
    // The frame stays as it is: what the viewer adds lies in the scene already shown.
    SceneFrame copy = frame;
    SceneBuilder builder(model, table, copy, settings, terrain);
    builder.build(lines);
    std::vector<ObjectRef> added;
    for (int k = 0; k < sceneKindCount; ++k)
        for (int i = before[std::size_t(k)]; i < model.count(SceneKind(k)); ++i) {
            SceneObject& o = model.list(SceneKind(k))[std::size_t(i)];
            for (SceneNode& n : o.nodes)
                if (n.record.line >= 0) n.record.line += offset;
            for (int& l : o.sourceLines) l += offset;
            // The hint's third part repeats the first node's line, so it has to follow the shift;
            // a negative line is put there as 0.
            QStringList fields = o.hint.split(u'|');
            if (fields.size() >= 3 && !o.nodes.empty()) {
                fields[2] = QString::number(std::max(o.nodes.front().record.line, 0));
                o.hint = fields.join(u'|');
            }
            added.push_back({SceneKind(k), i});
        }
    return added;
}

} // namespace kvp::viewer3d
