/*
 * Turns buffered points and a code into objects appended to the scene model. Most constructors run
 * the same course: lookup finds the code's table row, begin checks the kind's limit and appends an
 * object with its tag and flags, the constructor fills in nodes and scale, setHint writes the
 * identity string and refOf returns the reference. Both setHint and refOf take the kind's current
 * count as the object's position, so no other object may be appended to that list before they run.
 * An invalid reference or a short vector tells the caller that something was not built.
 */
#include "viewer3d/core/constructors.h"

#include "common/data/textutil.h"
#include "platform/debuglog.h"
#include "viewer3d/core/objecttypes3d.h"

#include <QFileInfo>

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cmath>

namespace kvp::viewer3d {

namespace {

// The last positions of the lists as new objects fill them (they differ from list to list).
int constructorLimit(SceneKind kind) {
    switch (kind) {
    case SceneKind::Line: case SceneKind::Pipe: case SceneKind::Plane: return 49999;
    case SceneKind::Edge: return 50000;
    case SceneKind::Arrow: case SceneKind::FreeForm: case SceneKind::HUDText: return 499;
    case SceneKind::Text: case SceneKind::SpaceText: return 500;
    case SceneKind::Polygon: case SceneKind::Cube: return 99999;
    case SceneKind::Sphere: case SceneKind::Sprite: return 9999;
    case SceneKind::Proxy: return 10000;
    case SceneKind::PointCloud: return 50;
    // Kinds not named above have no constructor limit of their own and may fill their whole list.
    default: return KindCapacity(kind);
    }
}

} // namespace

SceneConstructors::SceneConstructors(SceneModel& model, const Code3DTable& table, const SceneBuildSettings& settings)
    : m_model(model), m_table(table), m_settings(settings) {}

// The smaller value counts, so a constructor limit set above a list's capacity cannot let a
// constructor go past the end of that list.
int SceneConstructors::limit(SceneKind kind) {
    return std::min(constructorLimit(kind), KindCapacity(kind));
}

// Row 0 is the defaults slot, so findCode's 0 becomes an Entry without data and the defaults are
// never used in its place. Callers must test data before reading it. The pointer leads into the
// table itself and is meant for the current call only.
SceneConstructors::Entry SceneConstructors::lookup(const QString& code) const {
    const int row = m_table.findCode(code);
    return row > 0 ? Entry{row, &m_table.entry(row)} : Entry{};
}

// Returns null when the kind is at its limit or the model refuses the object; callers then return
// without having changed the scene.
SceneObject* SceneConstructors::begin(SceneKind kind, const Entry& e, bool entryPickable) {
    if (m_model.count(kind) >= limit(kind)) return nullptr;
    SceneObject* o = m_model.append(kind);
    if (!o) return nullptr;
    o->tag = e.row;
    // The condition groups as (entryPickable && e.data). Passing false therefore does not make the
    // object unpickable: it ignores the table's flag and makes the object pickable, just as a code
    // without an entry does.
    o->pickable = entryPickable && e.data ? e.data->mat_pickable : true;
    o->visible = true;
    return o;
}

void SceneConstructors::setHint(SceneObject& o, const QString& code, const QString& pnr, int count, int line) const {
    o.code = TrimBlanks(code);
    o.hint = QStringList{o.code, pnr, QString::number(line), QString::number(count), KindClassName(o.kind),
                         QString::number(m_model.count(o.kind))}
                 .join(u'|');
}

ObjectRef SceneConstructors::addLine3D(const QString& pnr, const QString& code) {
    const Entry e = lookup(code);
    SceneObject* o = begin(SceneKind::Line, e, false);
    if (!o) return {};
    o->nodes = pointBuffer;
    // A code without an entry gives straight segments, because only the table type SLINE turns the
    // curve on.
    o->spline = e.data && e.data->mat_type == u"SLINE";
    setHint(*o, code, pnr, int(pointBuffer.size()), firstRecordLine);
    return refOf(SceneKind::Line);
}

// Keeps the first two points as the arrow's ends. Further points are not drawn, but the hint still
// reports the size of the whole buffer.
ObjectRef SceneConstructors::addArrow3D(const QString& pnr, const QString& code) {
    if (pointBuffer.size() < 2) return {};
    const Entry e = lookup(code);
    SceneObject* o = begin(SceneKind::Arrow, e, true);
    if (!o) return {};
    o->nodes.assign(pointBuffer.begin(), pointBuffer.begin() + 2);
    setHint(*o, code, pnr, int(pointBuffer.size()), firstRecordLine);
    return refOf(SceneKind::Arrow);
}

ObjectRef SceneConstructors::addPipe3D(const QString& pnr, const QString& code) {
    const Entry e = lookup(code);
    SceneObject* o = begin(SceneKind::Pipe, e, true);
    if (!o) return {};
    o->nodes = pointBuffer;
    o->spline = e.data && e.data->mat_type == u"SPIPE";
    setHint(*o, code, pnr, int(pointBuffer.size()), firstRecordLine);
    return refOf(SceneKind::Pipe);
}

ObjectRef SceneConstructors::addPolygon3D(const QString& pnr, const QString& code) {
    const Entry e = lookup(code);
    SceneObject* o = begin(SceneKind::Polygon, e, false);
    if (!o) return {};
    o->nodes = pointBuffer;
    setHint(*o, code, pnr, int(pointBuffer.size()), firstRecordLine);
    const ObjectRef area = refOf(SceneKind::Polygon);
    // A full edge list does not undo the area; it is then returned without an edge.
    if (m_model.count(SceneKind::Edge) < limit(SceneKind::Edge)) {
        SceneObject* edge = m_model.append(SceneKind::Edge);
        if (edge) {
            edge->tag = e.row;
            edge->code = TrimBlanks(code);
            edge->pickable = false;
            edge->generated = true; // saved with its area
            // The edge is built even while edges are hidden; the setting decides only its
            // visibility at this moment.
            edge->visible = m_settings.showEdges;
            edge->nodes = pointBuffer;
        }
    }
    return area;
}

// Triangulates in x and z only. The height plays no part in choosing the triangles and comes back
// with the full nodes, which each vertex finds through the buffer index it carries.
std::vector<ObjectRef> SceneConstructors::addMesh3D(const QString& pnr, const QString& code) {
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    using Vb = CGAL::Triangulation_vertex_base_with_info_2<std::size_t, K>;
    using Tds = CGAL::Triangulation_data_structure_2<Vb>;
    using Delaunay = CGAL::Delaunay_triangulation_2<K, Tds>;
    std::vector<std::pair<K::Point_2, std::size_t>> input;
    input.reserve(pointBuffer.size());
    // Points whose x or z is not finite are left out, as the triangulation cannot place them. The
    // stored index is still the position in pointBuffer, so a skipped point does not shift those
    // after it.
    for (std::size_t i = 0; i < pointBuffer.size(); ++i)
        if (std::isfinite(pointBuffer[i].x) && std::isfinite(pointBuffer[i].z))
            input.emplace_back(K::Point_2(pointBuffer[i].x, pointBuffer[i].z), i);
    platform::logWrite(QStringLiteral("Delaunay2D iDrw ") + QString::number(pointBuffer.size()));
    // Points with the same x and z fall together into one vertex, so only one of their heights is
    // used. Fewer than three distinct points, or points all on one line, give no finite face and
    // an empty result.
    Delaunay triangulation(input.begin(), input.end());
    platform::logWrite(QStringLiteral("Delaunay2D HowMany ") + QString::number(triangulation.number_of_faces()));
    const Entry e = lookup(code);
    std::vector<ObjectRef> made;
    int i = 0;
    for (auto f = triangulation.finite_faces_begin(); f != triangulation.finite_faces_end(); ++f) {
        SceneObject* o = begin(SceneKind::Polygon, e, false);
        if (!o) break; // the remaining triangles are dropped
        ++i;
        for (int k = 0; k < 3; ++k) o->nodes.push_back(pointBuffer[f->vertex(k)->info()]);
        // The triangle's running number, from 1, serves as both the count and the line in the
        // hint, so the triangles of one mesh can be told apart.
        setHint(*o, code, pnr, i, i);
        made.push_back(refOf(SceneKind::Polygon));
    }
    return made;
}

ObjectRef SceneConstructors::addPlane3D(const QString& pnr, const QString& code, bool front) {
    if (pointBuffer.size() < 4) return {};
    const Entry e = lookup(code);
    SceneObject* o = begin(SceneKind::Plane, e, true);
    if (!o) return {};
    o->nodes.assign(pointBuffer.begin(), pointBuffer.begin() + 4);
    if (!front) {
        // Corners 0, 1, 2, 3 become 0, 3, 2, 1, which reverses the winding while the first corner
        // stays where it was.
        std::swap(o->nodes[1], o->nodes[3]); // facing the other way
        o->generated = true;                 // the rectangle is saved once, with its front
    }
    o->code = TrimBlanks(code);
    // This hint has four fields, not the six of setHint: code, pnr, line and point count, without
    // class name and position. Code that splits hints must not count on the last two for a plane.
    o->hint = QStringList{o->code, pnr, QString::number(firstRecordLine), QString::number(pointBuffer.size())}.join(u'|');
    return refOf(SceneKind::Plane);
}

namespace {

// Calls make for the points in buffer order, so the reference at index i belongs to point i. The
// first invalid reference ends the loop, and the result is then shorter than the buffer.
template <class Make>
std::vector<ObjectRef> perPoint(const std::vector<SceneNode>& buffer, Make make) {
    std::vector<ObjectRef> made;
    for (const SceneNode& p : buffer) {
        const ObjectRef r = make(p);
        if (!r.valid()) break; // a full list drops the remaining points
        made.push_back(r);
    }
    return made;
}

} // namespace

// The code is looked up once, so all spheres of the call share tag and scale. Each hint carries
// the size of the whole buffer as its count, not 1.
std::vector<ObjectRef> SceneConstructors::addSphere3D(const QString& pnr, const QString& code) {
    const Entry e = lookup(code);
    return perPoint(pointBuffer, [&](const SceneNode& p) -> ObjectRef {
        SceneObject* o = begin(SceneKind::Sphere, e, true);
        if (!o) return {};
        o->nodes = {p};
        o->scale = e.data ? e.data->mat_scale : 1;
        setHint(*o, code, pnr, int(pointBuffer.size()), firstRecordLine);
        return refOf(SceneKind::Sphere);
    });
}

std::vector<ObjectRef> SceneConstructors::addSprite3D(const QString& pnr, const QString& code) {
    const Entry e = lookup(code);
    return perPoint(pointBuffer, [&](const SceneNode& p) -> ObjectRef {
        SceneObject* o = begin(SceneKind::Sprite, e, true);
        if (!o) return {};
        o->nodes = {p};
        o->scale = e.data ? e.data->mat_scale : 1;
        setHint(*o, code, pnr, int(pointBuffer.size()), firstRecordLine);
        return refOf(SceneKind::Sprite);
    });
}

std::vector<ObjectRef> SceneConstructors::addCube3D(const QString& pnr, const QString& code) {
    const Entry e = lookup(code);
    return perPoint(pointBuffer, [&](const SceneNode& p) -> ObjectRef {
        SceneObject* o = begin(SceneKind::Cube, e, true);
        if (!o) return {};
        o->nodes = {p};
        // A table scale of 0.001 or less counts as 1, so the box cannot shrink to nothing because
        // of it. With pointScale 2, a table scale of 0.5 gives 1 and a table scale of 0 gives 2.
        o->scale = m_settings.pointScale * (e.data && e.data->mat_scale > 0.001f ? e.data->mat_scale : 1.f);
        setHint(*o, code, pnr, 1, firstRecordLine);
        return refOf(SceneKind::Cube);
    });
}

// Reuses a cloud with the same tag that has no path and is not deleted, otherwise starts one.
// Codes without an entry all have tag 0 and so share a cloud.
ObjectRef SceneConstructors::addPointArrObjects3D(const QString& code) {
    const Entry e = lookup(code);
    auto& clouds = m_model.list(SceneKind::PointCloud);
    int position = -1;
    // There is no break, so the last matching cloud is the one that grows.
    for (std::size_t i = 0; i < clouds.size(); ++i)
        if (clouds[i].tag == e.row && !clouds[i].path && !clouds[i].deleted()) position = int(i);
    if (position < 0) {
        SceneObject* o = begin(SceneKind::PointCloud, e, true);
        if (!o) return {};
        o->scale = e.data ? e.data->mat_scale : 1;
        o->code = TrimBlanks(code);
        // The middle fields are fixed at 1, 0 and 0; they are not updated as later calls add
        // points.
        o->hint = QStringList{o->code, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                              KindClassName(SceneKind::PointCloud), QString::number(m_model.count(SceneKind::PointCloud))}
                      .join(u'|');
        position = m_model.count(SceneKind::PointCloud) - 1;
    }
    // The element is taken only now, after a possible append, because growing a list may move its
    // elements.
    SceneObject& cloud = clouds[std::size_t(position)];
    platform::logWrite(QStringLiteral("addPointArrObjects3D ix ") + QString::number(e.row));
    platform::logWrite(QStringLiteral("addPointArrObjects3D actPointArr ") + QString::number(position + 1));
    platform::logWrite(QStringLiteral("addPointArrObjects3D iDrw ") + QString::number(pointBuffer.size()));
    for (std::size_t i = 0; i < pointBuffer.size(); ++i) {
        cloud.nodes.push_back(pointBuffer[i]);
        // Nodes and colours grow in step, so index k means the same point in both. With five
        // points and three colours, the last two points get noPointColour.
        cloud.colours.push_back(i < pointColours.size() ? pointColours[i] : noPointColour);
    }
    return {SceneKind::PointCloud, position};
}

// Only a missing model file sets the message; an empty buffer or a full list returns an invalid
// reference without one.
ObjectRef SceneConstructors::add3DS3D(const QString& pnr, const QString& code, QString* message) {
    if (pointBuffer.empty()) return {};
    const Entry e = lookup(code);
    const QString file = e.data ? TrimBlanks(e.data->mat_filename) : QString();
    if (!e.data || file.isEmpty() || file == u"-" || !QFileInfo(file).isFile()) {
        if (message) *message = QStringLiteral("Symbol: ") + file + QStringLiteral(" ikke fundet!");
        return {};
    }
    const auto& masters = m_model.list(SceneKind::FreeForm);
    int master = -1;
    // Looks for the last symbol of this code that is still in the scene, so a deleted one is not
    // used as a master.
    for (std::size_t i = 0; i < masters.size(); ++i)
        if (masters[i].tag == e.row && !masters[i].deleted()) master = int(i);
    // A 3DSP code without a master goes on below and loads the symbol itself; that object then
    // serves as the master for the next call.
    if (e.data->mat_type == u"3DSP" && master >= 0) {
        if (m_model.count(SceneKind::Proxy) >= limit(SceneKind::Proxy)) return {};
        SceneObject* o = m_model.append(SceneKind::Proxy);
        if (!o) return {};
        const SceneObject& m = masters[std::size_t(master)];
        o->tag = m.tag;
        o->pickable = true;
        o->visible = true;
        // One-based, unlike the index in an ObjectRef.
        o->master = master + 1;
        o->direction = m.direction;
        o->scale = m.scale;
        o->code = m.code;
        // The copy takes the next running number instead of pnr and keeps it in its node's record.
        // No hint is written for a copy.
        lastPnr = NextFreeCode(lastPnr);
        o->nodes = {pointBuffer.front()};
        o->nodes.front().record.number = lastPnr;
        return refOf(SceneKind::Proxy);
    }
    SceneObject* o = begin(SceneKind::FreeForm, e, true);
    if (!o) return {};
    o->nodes = {pointBuffer.front()};
    o->direction = e.data->mat_direction;
    o->scale = e.data->mat_scale;
    setHint(*o, code, pnr, 1, firstRecordLine);
    return refOf(SceneKind::FreeForm);
}

namespace {

// Gives the text one node holding only the position; its record keeps the default values.
void placeText(SceneObject& o, const QString& text, int size, double rotation, float x, float y, float z) {
    SceneNode n;
    n.x = x, n.y = y, n.z = z;
    o.nodes = {n};
    o.text = text;
    o.size = size;
    o.angle = rotation;
}

} // namespace

ObjectRef SceneConstructors::addHUDText(const QString& text, const QString& code, int size, float x, float y, float z) {
    // Logged before the limit is checked, so the number is the position the text would take, even
    // when none is built.
    platform::logWrite(QStringLiteral("HUDTEXT, ") + TrimBlanks(code) + QStringLiteral(": ") +
                       QString::number(m_model.count(SceneKind::HUDText) + 1));
    const Entry e = lookup(code);
    SceneObject* o = begin(SceneKind::HUDText, e, true);
    if (!o) return {};
    placeText(*o, text, size, 0, x, y, z);
    o->scale = e.data ? e.data->mat_scale : 1;
    setHint(*o, code, QString(), 1, firstRecordLine);
    return refOf(SceneKind::HUDText);
}

// Differs from add3DText only in the list the object enters; neither has a point number, so that
// hint field is empty.
ObjectRef SceneConstructors::addText(const QString& text, const QString& code, double rotation, int size, float x,
                                     float y, float z) {
    const Entry e = lookup(code);
    SceneObject* o = begin(SceneKind::Text, e, true);
    if (!o) return {};
    placeText(*o, text, size, rotation, x, y, z);
    o->scale = e.data ? e.data->mat_scale : 1;
    setHint(*o, code, QString(), 1, firstRecordLine);
    return refOf(SceneKind::Text);
}

ObjectRef SceneConstructors::add3DText(const QString& text, const QString& code, double rotation, int size, float x,
                                       float y, float z) {
    const Entry e = lookup(code);
    SceneObject* o = begin(SceneKind::SpaceText, e, true);
    if (!o) return {};
    placeText(*o, text, size, rotation, x, y, z);
    o->scale = e.data ? e.data->mat_scale : 1;
    setHint(*o, code, QString(), 1, firstRecordLine);
    return refOf(SceneKind::SpaceText);
}

ObjectRef SceneConstructors::addPoint(const QString& pnr, const QString& code, float x, float y, float z) {
    const Entry e = lookup(code);
    SceneObject* o = begin(SceneKind::Cube, e, false);
    if (!o) return {};
    SceneNode n;
    n.x = x, n.y = y, n.z = z;
    n.record.number = pnr;
    o->nodes = {n};
    o->scale = e.data ? m_settings.pointScale * (e.data->mat_scale > 0.001f ? e.data->mat_scale : 1.f) : 1;
    setHint(*o, code, pnr, 1, firstRecordLine);
    // The letters may stand anywhere in the code, in capitals. The two target lists grow together,
    // so equal indexes belong together, and targetPoints holds the box's one-based position in the
    // cube list.
    if (code.contains(u"TPO")) {
        m_model.targetList << pnr;
        m_model.targetPoints.push_back(m_model.count(SceneKind::Cube));
        o->pickable = false;
    }
    return refOf(SceneKind::Cube);
}

} // namespace kvp::viewer3d
