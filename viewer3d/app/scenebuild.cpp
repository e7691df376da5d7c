#include "viewer3d/app/scenebuild.h"

#include "platform/debuglog.h"
#include "platform/messages.h"
#include "viewer3d/core/samplescene.h"

namespace kvp::viewer3d {

namespace {

QColor windowsColour(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QColor codeColour(const SceneObject& o, const Code3DTable& table) {
    if (o.tag >= 1 && o.tag <= table.count()) return windowsColour(table.entry(o.tag).mat_color);
    return QColor(142, 107, 35); // the look of a code without an entry
}

osg::Vec3 at(const SceneNode& n) {
    return {n.x, IsUndef(n.y) ? 0.f : n.y, n.z};
}

} // namespace

int ShowSceneModel(Scene& scene, const SceneModel& model, const Code3DTable& table) {
    int added = 0;
    for (int k = 0; k < sceneKindCount; ++k) {
        const SceneKind kind = SceneKind(k);
        for (const SceneObject& o : model.list(kind)) {
            if (o.deleted() || o.nodes.empty()) continue;
            const ObjectInfo info{o.hint, o.tag, o.pickable};
            const QColor colour = codeColour(o, table);
            osg::Node* node = nullptr;
            std::vector<osg::Vec3> points;
            points.reserve(o.nodes.size());
            for (const SceneNode& n : o.nodes) points.push_back(at(n));
            switch (kind) {
            case SceneKind::Line:
            case SceneKind::Edge:
            case SceneKind::Pipe:
            case SceneKind::Arrow:
            case SceneKind::Polygon:
                node = scene.addLines(points, kind == SceneKind::Edge ? QColor(192, 192, 192) : colour, 2, false, info);
                break;
            case SceneKind::Plane:
                if (o.generated) break; // the back of a plane has the same outline
                points.push_back(points.front());
                node = scene.addLines(points, colour, 2, false, info);
                break;
            case SceneKind::Cube:
            case SceneKind::Sphere:
            case SceneKind::FreeForm:
            case SceneKind::Proxy:
            case SceneKind::Sprite:
                node = scene.addPoints(points, {colour}, 8, info);
                break;
            case SceneKind::PointCloud: {
                std::vector<QColor> colours;
                colours.reserve(o.colours.size());
                for (uint32_t c : o.colours) colours.push_back(c == noPointColour ? colour : windowsColour(int32_t(c)));
                node = scene.addPoints(points, colours, 2, info);
                break;
            }
            case SceneKind::Text:
            case SceneKind::HUDText:
            case SceneKind::SpaceText:
                node = scene.addText(points.front(), o.text, colour, float(o.size) * 0.01f, info);
                break;
            default:
                break;
            }
            if (!node) continue;
            Scene::setVisible(node, o.visible);
            ++added;
        }
    }
    return added;
}

SceneBuildResult LoadSceneData(Scene& scene, SceneModel& model, Code3DTable& table, SceneFrame& frame,
                               const TerrainModel* terrain, const QStringList& inputList, bool havePointFile,
                               const SceneBuildSettings& settings) {
    platform::logWrite(QStringLiteral("Loaddata start"));
    model.freeObjects();
    platform::logWrite(QStringLiteral("inputList.Count ") + QString::number(inputList.size()));
    SceneBuilder builder(model, table, frame, settings, terrain);
    const bool tableChanged = table.changed;
    const SceneBuildResult result = builder.build(havePointFile ? inputList : SampleSceneLines());
    // The sample scene's codes are no user data: their red-box entries are not offered for saving.
    if (!havePointFile) table.changed = tableChanged;
    if (!result.errors.isEmpty()) platform::showMessage(result.errors.front());
    for (std::size_t i = 0; i < result.fullLists.size(); ++i) platform::showMessage(tooManyObjectsMessage);
    if (havePointFile && result.circleWarning)
        platform::showMessage(QStringLiteral("Advarsel: Cirkel/bue vises ikke i 3D. Benyt Mav stroke-funktion."));
    for (const QString& w : result.warnings) platform::logWrite(w);
    ShowSceneModel(scene, model, table);
    platform::logWrite(QStringLiteral("Loaddata end"));
    for (const auto& [name, value] : {std::pair{"minx ", frame.minx}, {"maxx ", frame.maxx}, {"minh ", frame.minh},
                                      {"maxh ", frame.maxh}, {"minz ", frame.minz}, {"maxz ", frame.maxz}})
        platform::logWrite(QString::fromLatin1(name) + QString::number(double(value)));
    return result;
}

} // namespace kvp::viewer3d
