/*
 * Turns the objects of a scene model into nodes of the displayed scene. LoadSceneData empties the
 * model, has it built from the input lines or the sample lines, and passes it to ShowSceneModel,
 * which walks the kinds in enumeration order with a single Shower. ReshowSceneObject replaces the
 * node of one object and relies on the node lists that the full pass filled. Those lists run
 * parallel to the model's lists, with null where nothing is shown, so an index is valid in both. A
 * copy finds its symbol by position in the Shower's symbols, so symbols must be shown before their
 * copies.
 */
#include "viewer3d/app/scenebuild.h"

#include "common/data/textutil.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "viewer3d/core/samplescene.h"

#include <QFileInfo>

#include <osg/MatrixTransform>
#include <osg/PolygonMode>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace kvp::viewer3d {

namespace {

constexpr QColor fallbackColour(142, 107, 35); // the look of a code without an entry

// An undefined height is drawn at 0, so the undefined marker never enters the geometry as a
// coordinate.
osg::Vec3 at(const SceneNode& n) {
    return {n.x, IsUndef(n.y) ? 0.f : n.y, n.z};
}

// A vector of no length comes back as zero, so corners that coincide give a zero direction instead
// of a division by zero.
osg::Vec3 unit(const osg::Vec3& v) {
    osg::Vec3 u = v;
    const float length = u.normalize();
    return length > 0 ? u : osg::Vec3(0, 0, 0);
}

// A symbol's own axes in the scene: its z along direction, its y as near up as that allows (a
// symbol looking straight up or down has its y along -z). A direction of no length turns nothing.
osg::Matrix turnTo(const std::array<float, 3>& d) {
    // The cross product of up and z gives the sideways axis. It vanishes when z is vertical, and
    // -z then stands in for up: for z = (0,1,0), x becomes (1,0,0) and y becomes (0,0,-1).
    osg::Vec3 z(d[0], d[1], d[2]);
    if (z.normalize() <= 0) return {};
    osg::Vec3 x = osg::Vec3(0, 1, 0) ^ z;
    if (x.normalize() < 1e-6f) {
        x = osg::Vec3(0, 0, -1) ^ z;
        x.normalize();
    }
    const osg::Vec3 y = z ^ x;
    // The axes are the rows of the matrix because osg multiplies row vectors from the left, so a
    // point (0,0,1) of the symbol lands on z.
    return osg::Matrix(x.x(), x.y(), x.z(), 0, y.x(), y.y(), y.z(), 0, z.x(), z.y(), z.z(), 0, 0, 0, 0, 1);
}

// Symbols and their copies stand scaled and turned by their own data.
void placeSymbol(osg::Node* node, const SceneObject& o, const osg::Vec3& at) {
    if (auto* t = dynamic_cast<osg::MatrixTransform*>(node)) {
        const float s = o.scale > 0 ? o.scale : 1;
        // Osg applies the factors from left to right: scale, turn, then move. With the move any
        // earlier, the position itself would be scaled and turned.
        t->setMatrix(osg::Matrix::scale(s, s, s) * turnTo(o.direction) * osg::Matrix::translate(at));
    }
}

// The wire model: faces drawn as their outlines.
void setWire(osg::Node* node, bool wire) {
    if (!node) return;
    // OVERRIDE lets the outline mode win over state set further down in the node's subtree.
    // Switching off only removes the attribute from a state set that already exists and creates
    // none.
    if (wire)
        node->getOrCreateStateSet()->setAttributeAndModes(
            new osg::PolygonMode(osg::PolygonMode::FRONT_AND_BACK, osg::PolygonMode::LINE),
            osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
    else if (osg::StateSet* state = node->getStateSet())
        state->removeAttribute(osg::StateAttribute::POLYGONMODE);
}

// One pass of handing objects to the scene: the entries' looks made once a code.
class Shower {
public:
    // Only references are kept, so the scene, table, library and settings must outlive the Shower.
    Shower(Scene& scene, Code3DTable& table, MaterialLibrary& library, const SceneBuildSettings& settings)
        : m_scene(scene), m_table(table), m_library(library), m_settings(settings) {}

    // Tags count from 1, so 0, negative tags and those beyond the table give null. Callers must
    // handle that with their own fallback.
    const table_data_3d* entry(const SceneObject& o) const {
        return o.tag >= 1 && o.tag <= m_table.count() ? &m_table.entry(o.tag) : nullptr;
    }
    QColor colour(const SceneObject& o) const {
        const table_data_3d* t = entry(o);
        return t ? WindowsColour(t->mat_color) : fallbackColour;
    }
    // The entry's scale means different things by kind: line width, pipe or arrow thickness, point
    // size or text factor. A value of 0.001 or less counts as not set and gives the caller's
    // default.
    float scaleOf(const SceneObject& o, float otherwise) const {
        const table_data_3d* t = entry(o);
        return t && t->mat_scale > 0.001f ? t->mat_scale : otherwise;
    }

    // The entry's colours, transparency and texture: a texture material made once an entry
    // ("IMG<n>", n kept in the entry), or its cube map when the entry asks for one.
    SurfaceLook look(const SceneObject& o, bool cubeMapAllowed = true) {
        SurfaceLook l;
        const table_data_3d* t = entry(o);
        // Without a table entry the look keeps the defaults of SurfaceLook; fallbackColour is used
        // only by colour().
        if (!t) return l;
        l.colour = WindowsColour(t->mat_color);
        l.transparency = t->mat_direction[0];
        const QString file = TrimBlanks(t->mat_filename);
        if (file.isEmpty() || file == u"-" || !QFileInfo(file).isFile()) return l;
        // The first direction value serves twice: as the material's transparency, and to choose
        // how the picture's clear pixels are treated.
        const TextureTransparency mode = transparencyOf(t->mat_direction[0]);
        // Pictures with clear pixels are drawn by their alpha, not by the material's.
        if (mode == TextureTransparency::TopLeftColour || mode == TextureTransparency::Black) l.transparency = 0.02;
        if (t->mat_direction[2] > 0.01f && cubeMapAllowed) {
            // Cube maps are kept by tag for the life of this Shower, so objects sharing an entry
            // share one map within a pass. The entry's colour stays in the look here, unlike with
            // a plain texture.
            auto& cube = m_cubeMaps[o.tag];
            if (!cube) cube = m_library.addCubeMap(file);
            l.texture = cube;
            return l;
        }
        // A picture that fails to load gives null, and the object then keeps the entry's colour.
        l.texture = texture(o.tag, file, mode);
        if (l.texture) l.colour = QColor(255, 255, 255); // the picture replaces the colour
        return l;
    }

    QSize pictureSize(int tag) const {
        // The number in mat_lib_used is set when look loads the texture, so look must have run for
        // this tag before the size is asked for.
        if (tag < 1 || tag > m_table.count()) return {};
        return m_library.pictureSize(QStringLiteral("IMG") + QString::number(m_table.entry(tag).mat_lib_used));
    }

    // A plane of four corners: its middle, facing and size, its texture's repeats by the entry.
    struct PlaneShape {
        // Stays false when there are fewer than four corners, and the other fields are then not to
        // be used.
        bool ok = false;
        osg::Vec3 centre, normal, up;
        float width = 0, height = 0;
        int tilesAcross = 1, tilesUp = 1;
    };
    PlaneShape planeShape(const SceneObject& o, const std::vector<osg::Vec3>& points) const {
        PlaneShape p;
        if (points.size() < 4) return p;
        // Corner 0 is the origin, corner 1 gives the width and corner 3 the height; the middle is
        // halfway along the diagonal from corner 0 to corner 2. This presumes corners in order
        // around a parallelogram. Corners (0,0,0), (1,0,0), (1,1,0), (0,1,0) give the normal
        // (0,0,1), and the reverse order turns it round.
        const osg::Vec3 across = points[1] - points[0], upward = points[3] - points[0];
        p.width = across.length(), p.height = upward.length();
        p.centre = (points[0] + points[2]) / 2;
        p.normal = unit(across) ^ unit(upward);
        p.up = unit(upward);
        const table_data_3d* t = entry(o);
        // The entry's scale is the size of one tile. A width of 10 with tiles of 3 gives 3
        // repeats, and a width of 1 rounds to 0 but is held at 1. Without a scale the picture is
        // stretched once over the plane.
        const float tile = t && t->mat_scale > 0.001f ? t->mat_scale : 0;
        p.tilesAcross = tile > 0 ? std::max(1, int(std::lround(p.width / tile))) : 1;
        p.tilesUp = tile > 0 ? std::max(1, int(std::lround(p.height / tile))) : 1;
        p.ok = true;
        return p;
    }

    // Needs an object with at least one node, which callers check first. Null means that nothing
    // was added to the scene, for instance because of too few points.
    osg::Node* show(const SceneObject& o);
    // show, with the data's height scaling of the kinds stretched where they stand.
    osg::Node* showScaled(const SceneObject& o);

private:
    osg::StateSet* texture(int tag, const QString& file, TextureTransparency mode) {
        table_data_3d& t = m_table.entry(tag);
        // The number lives in the table entry and so outlasts this Shower: later passes and single
        // reshows find the same material again. It is loaded anew only when the number is negative
        // or the library no longer holds that material.
        if (t.mat_lib_used < 0 || !m_library.material(QStringLiteral("IMG") + QString::number(t.mat_lib_used))) {
            const QString name = m_library.addTexture(file, mode);
            if (name.isEmpty()) {
                platform::logWrite(QStringLiteral("Fejl i fil: ") + file);
                return nullptr;
            }
            // The name is "IMG" and a number, so "IMG12" stores 12. After a failed load the number
            // is left as it was, and the next object with this entry tries again.
            t.mat_lib_used = QStringView(name).mid(3).toInt();
        }
        return m_library.material(QStringLiteral("IMG") + QString::number(t.mat_lib_used));
    }

    Scene& m_scene;
    // Not const, because loading a texture writes its number back into the entry.
    Code3DTable& m_table;
    MaterialLibrary& m_library;
    const SceneBuildSettings& m_settings;
    std::map<int, osg::ref_ptr<osg::StateSet>> m_cubeMaps;

public:
    std::vector<osg::Node*> symbols; // the FreeForm list's nodes by position, for their copies
};

namespace {

// A kind missing from this list keeps its heights under data scaling. For a cube only the position
// moves; its sides still come from the object's scale.
bool scalesNodes(SceneKind kind) {
    switch (kind) {
    case SceneKind::Polygon: case SceneKind::MultiPolygon: case SceneKind::Plane: case SceneKind::Mesh:
    case SceneKind::MeshGroup: case SceneKind::Line: case SceneKind::Edge: case SceneKind::Cube:
    case SceneKind::Pipe: case SceneKind::Arrow: case SceneKind::PointCloud:
        return true;
    default:
        return false;
    }
}

} // namespace

osg::Node* Shower::showScaled(const SceneObject& o) {
    osg::Node* node = show(o);
    const bool faces = o.kind == SceneKind::Polygon || o.kind == SceneKind::Plane || o.kind == SceneKind::Mesh ||
                       o.kind == SceneKind::MeshGroup;
    if (faces && m_settings.wireModel) setWire(node, true);
    const float f = m_settings.dataHeightScale;
    const bool stretched = o.kind == SceneKind::Sphere || o.kind == SceneKind::FreeForm || o.kind == SceneKind::Proxy;
    // The stretch is put in front of the node's matrix, so it works along the node's own y axis
    // before turning and moving, and the position is not multiplied.
    if (node && f != 1 && stretched)
        if (auto* t = dynamic_cast<osg::MatrixTransform*>(node)) t->setMatrix(osg::Matrix::scale(1, f, 1) * t->getMatrix());
    return node;
}

osg::Node* Shower::show(const SceneObject& o) {
    const ObjectInfo info{o.hint, o.tag, o.pickable};
    std::vector<osg::Vec3> points;
    points.reserve(o.nodes.size());
    for (const SceneNode& n : o.nodes) points.push_back(at(n));
    // The data's height scaling moves the nodes of shapes and boxes; spheres, symbols and their
    // copies are stretched where they stand (below), texts and sprites keep their heights.
    const float f = m_settings.dataHeightScale;
    if (f != 1 && scalesNodes(o.kind))
        for (osg::Vec3& q : points) q.y() *= f;
    // Reads the first point unchecked, which is why objects without nodes must be filtered out
    // before the call.
    const osg::Vec3 p = points.front();
    switch (o.kind) {
    case SceneKind::Line:
        return m_scene.addLines(points, colour(o), scaleOf(o, m_settings.defaultLineWidth), false, info);
    case SceneKind::Edge:
        return m_scene.addLines(points, QColor(192, 192, 192), m_settings.defaultLineWidth, false, info);
    case SceneKind::Polygon: {
        // A closed outline A, B, C, A loses its repeated last point and leaves three corners. Only
        // an exact match counts as closed.
        if (points.size() > 1 && points.back() == points.front()) points.pop_back();
        if (points.size() < 3) return nullptr;
        return m_scene.addPolygon(points, look(o), info);
    }
    case SceneKind::MultiPolygon: {
        // Points of digit 6 end contours; the points after the last one make the first.
        std::vector<std::vector<osg::Vec3>> rings(1);
        // With ten nodes and digit 6 at indexes 2 and 5, n is 9 and lastEnd is 6. Nodes 6 to 8
        // then make the first contour, 0 to 2 and 3 to 5 the next two, and node 9 is left out.
        // Without any digit 6, everything goes into the first contour.
        const std::size_t n = o.nodes.size() - (o.nodes.size() > 1 ? 1 : 0); // the closing point left out
        std::size_t lastEnd = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (o.nodes[i].record.digit == u'6') lastEnd = i + 1;
        for (std::size_t i = lastEnd; i < n; ++i) rings[0].push_back(points[i]);
        std::vector<osg::Vec3> ring;
        for (std::size_t i = 0; i < lastEnd; ++i) {
            ring.push_back(points[i]);
            // The exchange hands over the finished contour and leaves ring empty for the next one.
            if (o.nodes[i].record.digit == u'6') rings.push_back(std::exchange(ring, {}));
        }
        std::erase_if(rings, [](const auto& r) { return r.size() < 3; });
        if (rings.empty()) return nullptr;
        return m_scene.addMultiPolygon(rings, look(o), info);
    }
    case SceneKind::Plane: {
        const PlaneShape shape = planeShape(o, points);
        if (!shape.ok) return nullptr;
        // Cube maps are refused, so an entry asking for one still gets its plain picture, which
        // the tile counts can repeat.
        return m_scene.addPlane(shape.centre, shape.normal, shape.up, shape.width, shape.height, look(o, false),
                                shape.tilesAcross, shape.tilesUp, info);
    }
    case SceneKind::Mesh:
    case SceneKind::MeshGroup: {
        std::vector<unsigned> triangles;
        if (o.kind == SceneKind::Mesh) {
            if (points.size() < 3) return nullptr;
            // Four corners are split along the diagonal from 0 to 2. Points after the fourth take
            // part in no triangle.
            triangles = {0, 1, 2};
            if (points.size() >= 4) triangles.insert(triangles.end(), {0, 2, 3});
        } else {
            // Three points in a row make one separate triangle. Seven points give two triangles,
            // and the seventh is left over.
            for (unsigned i = 0; i + 2 < points.size(); i += 3) triangles.insert(triangles.end(), {i, i + 1, i + 2});
        }
        if (triangles.empty()) return nullptr;
        return m_scene.addMesh(points, triangles, look(o), info);
    }
    case SceneKind::Cube: {
        const float side = o.scale > 0 ? o.scale : 1;
        return m_scene.addBox(p, {side, side, side}, look(o), info);
    }
    case SceneKind::Sphere:
        return m_scene.addSphere(p, o.scale > 0 ? o.scale : 1, look(o), info);
    case SceneKind::Fire: {
        const table_data_3d* t = entry(o);
        const float radius = t && t->mat_scale > 0 ? t->mat_scale : 1;
        // Fire gets an empty hint and is never pickable, whatever the object says.
        return m_scene.addFire(p, radius, colour(o), {QString(), o.tag, false});
    }
    case SceneKind::Pipe:
        if (points.size() < 2) return nullptr;
        return m_scene.addPipe(points, scaleOf(o, 0.1f), look(o), info);
    case SceneKind::Arrow:
        if (points.size() < 2) return nullptr;
        return m_scene.addArrow(points[0], points[1], scaleOf(o, 0.1f), look(o), info);
    case SceneKind::FreeForm: {
        const table_data_3d* t = entry(o);
        osg::Node* node = nullptr;
        if (t) node = m_scene.addModel(TrimBlanks(t->mat_filename), p, o.scale > 0 ? o.scale : 1, info);
        if (node) placeSymbol(node, o, p);
        if (!node) {
            // A model that cannot be read shows where it stands as a box.
            platform::logWrite(QStringLiteral("Fejl i fil: ") + (t ? TrimBlanks(t->mat_filename) : QString()));
            node = m_scene.addBox(p, {1, 1, 1}, look(o), info);
        }
        symbols.push_back(node);
        return node;
    }
    case SceneKind::Proxy: {
        // The master number counts from 1. A copy whose symbol has no node is not shown either.
        if (o.master < 1 || o.master > int(symbols.size()) || !symbols[std::size_t(o.master - 1)]) return nullptr;
        osg::Node* node = m_scene.addProxy(symbols[std::size_t(o.master - 1)], p, info);
        // The copy shares the symbol's model but is scaled and turned by its own data.
        placeSymbol(node, o, p);
        return node;
    }
    case SceneKind::Sprite: {
        // Must come before pictureSize, since look loads the picture and stores its number. The
        // scale sets the height: a picture of 200 by 100 with scale 3 becomes 6 wide and 3 high,
        // and without a picture the sprite is square.
        const SurfaceLook l = look(o, false);
        const QSize picture = l.texture ? pictureSize(o.tag) : QSize();
        const float aspect = picture.height() > 0 ? float(picture.width()) / float(picture.height()) : 1.f;
        const float side = o.scale > 0 ? o.scale : 1;
        return m_scene.addSprite(p, side * aspect, side, l, info);
    }
    case SceneKind::PointCloud: {
        std::vector<QColor> colours;
        colours.reserve(o.colours.size());
        const QColor c = colour(o);
        // Points marked as having no colour of their own take the entry's colour.
        for (uint32_t pc : o.colours) colours.push_back(pc == noPointColour ? c : WindowsColour(int32_t(pc)));
        // Point sizes follow the point scaling.
        return m_scene.addPoints(points, colours, std::max(1.f, scaleOf(o, 2) * m_settings.pointScale), info);
    }
    case SceneKind::Text: {
        const table_data_3d* t = entry(o);
        const bool textEntry = t && t->mat_type == u"TEXT";
        // With a TEXT entry, size 100 and scale 2 give a height of 2. Without one, size 100 gives
        // 0.1, and the text is white.
        const float size = float(o.size) * (textEntry ? scaleOf(o, 1) * 0.01f : 0.001f);
        // Angle 0 becomes 90 degrees and gives the direction (1,0,0); angle 90 gives (0,0,-1).
        // Growing angles thus turn counter-clockwise seen from above.
        const double a = (o.angle + 90) * M_PI / 180;
        // Lying flat, facing up, reading along the record's angle.
        const osg::Vec3 direction(float(std::sin(a)), 0, float(std::cos(a)));
        return m_scene.addFlatText(p, o.text, textEntry ? colour(o) : QColor(255, 255, 255), size, direction,
                                   osg::Vec3(0, 0, 0) - (direction ^ osg::Vec3(0, 1, 0)), info);
    }
    case SceneKind::HUDText:
        // Standing at its scene position, always facing the screen.
        return m_scene.addText(p, o.text, colour(o), float(o.size) * scaleOf(o, 1) * 0.01f, info);
    case SceneKind::SpaceText: {
        const double a = (o.angle + 90) * M_PI / 180;
        const osg::Vec3 direction(float(std::sin(a)), 0, float(std::cos(a)));
        const float size = float(o.size) * 0.01f * scaleOf(o, 1);
        return m_scene.addExtrudedText(p, o.text, look(o), size, float(m_settings.textExtrusion), direction,
                                       {0, 1, 0}, info);
    }
    }
    return nullptr;
}

} // namespace

// Gives null when the model has no shadow plane or it has fewer than four corners. The corners are
// used at their stored heights, without the data's height scaling. The node goes into no node
// list, so a caller that needs it later must keep the returned pointer.
osg::Node* ShowShadowPlane(Scene& scene, const SceneModel& model, Code3DTable& table, MaterialLibrary& library,
                           const SceneBuildSettings& settings, std::function<std::optional<osg::Vec4>()> lightPosition) {
    if (!model.hasShadowPlane) return nullptr;
    const SceneObject& o = model.shadowPlane;
    Shower shower(scene, table, library, settings);
    std::vector<osg::Vec3> points;
    for (const SceneNode& n : o.nodes) points.push_back(at(n));
    const Shower::PlaneShape shape = shower.planeShape(o, points);
    if (!shape.ok) return nullptr;
    return scene.addShadowPlane(shape.centre, shape.normal, shape.up, shape.width, shape.height, shower.look(o, false),
                                shape.tilesAcross, shape.tilesUp, std::move(lightPosition), {QString(), o.tag, false});
}

// Switches the outlines of a node already shown, without building it again; null is accepted.
void SetWireModel(osg::Node* object, bool lines) {
    setWire(object, lines);
}

// Returns the number of nodes made, hidden ones included. The node lists are optional and are
// emptied first, but nodes already in the scene are not removed here.
int ShowSceneModel(Scene& scene, const SceneModel& model, Code3DTable& table, MaterialLibrary& library,
                   const SceneBuildSettings& settings, SceneNodes* nodes) {
    Shower shower(scene, table, library, settings);
    if (nodes)
        for (auto& list : *nodes) list.clear();
    int added = 0;
    for (int k = 0; k < sceneKindCount; ++k) {
        for (const SceneObject& o : model.list(SceneKind(k))) {
            osg::Node* node = o.deleted() || o.nodes.empty() ? nullptr : shower.showScaled(o);
            // A deleted or empty symbol never reaches show, which otherwise fills the list, so
            // null holds its place. If symbol 2 were skipped without this, a copy with master 2
            // would get symbol 3.
            if (SceneKind(k) == SceneKind::FreeForm && !node) shower.symbols.push_back(nullptr);
            // Null is stored too, which keeps the index equal to the one in the model's list.
            if (nodes) (*nodes)[std::size_t(k)].push_back(node);
            if (!node) continue;
            // Hidden objects are built as well, so making them visible later needs no rebuild.
            Scene::setVisible(node, o.visible);
            ++added;
        }
    }
    return added;
}

osg::Node* ReshowSceneObject(Scene& scene, const SceneModel& model, Code3DTable& table, MaterialLibrary& library,
                             const SceneBuildSettings& settings, ObjectRef ref, SceneNodes& nodes) {
    const SceneObject* o = model.object(ref);
    if (!o) return nullptr;
    auto& list = nodes[std::size_t(ref.kind)];
    // The model may have gained objects since the last full pass, so the list grows with null
    // entries to match.
    if (list.size() < std::size_t(model.count(ref.kind))) list.resize(std::size_t(model.count(ref.kind)), nullptr);
    // A reference into the list, so assigning to it updates the caller's nodes. The list must not
    // be resized while it is in use.
    osg::Node*& slot = list[std::size_t(ref.index)];
    scene.remove(slot);
    slot = nullptr;
    if (o->deleted() || o->nodes.empty()) return nullptr;
    Shower shower(scene, table, library, settings);
    // The new Shower has no symbols yet. They are taken from the last pass in the same order, so a
    // reshown copy still finds its master by number.
    for (osg::Node* n : nodes[std::size_t(SceneKind::FreeForm)]) shower.symbols.push_back(n);
    slot = shower.showScaled(*o);
    if (slot) Scene::setVisible(slot, o->visible);
    return slot;
}

SceneBuildResult LoadSceneData(Scene& scene, SceneModel& model, Code3DTable& table, SceneFrame& frame,
                               MaterialLibrary& library, const TerrainModel* terrain, const QStringList& inputList,
                               bool havePointFile, const SceneBuildSettings& settings, SceneNodes* nodes) {
    platform::logWrite(QStringLiteral("Loaddata start"));
    // Emptied before building, so that objects of the former scene do not mix with the new ones.
    model.freeObjects();
    platform::logWrite(QStringLiteral("inputList.Count ") + QString::number(inputList.size()));
    SceneBuilder builder(model, table, frame, settings, terrain);
    // Remembered before the build, since registering codes can mark the table as changed.
    const bool tableChanged = table.changed;
    const SceneBuildResult result = builder.build(havePointFile ? inputList : SampleSceneLines());
    // The sample scene's codes are no user data: their red-box entries are not offered for saving.
    if (!havePointFile) table.changed = tableChanged;
    // Only the first error is put to the user, and the load goes on: whatever was built is still
    // shown. Warnings go to the log alone.
    if (!result.errors.isEmpty()) platform::showMessage(result.errors.front());
    // One message appears for each kind of object that ran full.
    for (std::size_t i = 0; i < result.fullLists.size(); ++i) platform::showMessage(tooManyObjectsMessage);
    if (havePointFile && result.circleWarning)
        platform::showMessage(QStringLiteral("Advarsel: Cirkel/bue vises ikke i 3D. Benyt Mav stroke-funktion."));
    for (const QString& w : result.warnings) platform::logWrite(w);
    ShowSceneModel(scene, model, table, library, settings, nodes);
    platform::logWrite(QStringLiteral("Loaddata end"));
    // Logged after the build, so the values include what this load did to the frame's limits.
    for (const auto& [name, value] : {std::pair{"minx ", frame.minx}, {"maxx ", frame.maxx}, {"minh ", frame.minh},
                                      {"maxh ", frame.maxh}, {"minz ", frame.minz}, {"maxz ", frame.maxz}})
        platform::logWrite(QString::fromLatin1(name) + QString::number(double(value)));
    return result;
}

} // namespace kvp::viewer3d
