/*
 * Turns catalogue lines into scene objects. The build loop parses each record, places it in the
 * scene and collects points in a shared buffer until a geometry digit completes an object: 0 a
 * single point, 8 a closed figure, 9 an open line. The matching finish method then picks the
 * object kind from the code's table entry and creates it through add. When an object list has no
 * room, the finish method returns false and loading stops. Calls add to the model already there,
 * and lookup may also add entries to the code table.
 */
#include "viewer3d/core/scenebuilder.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "viewer3d/core/sceneaxes.h"
#include "viewer3d/core/terrainmodel.h"

#include <QFileInfo>

#include <cmath>

namespace kvp::viewer3d {

// The text part of the current record. Only finishSingle receives it, so a text record inside a
// line or figure contributes just its point.
struct SceneBuilder::RecordInHand {
    bool isText = false;
    QString text;
    int32_t size = 100;
    double angle = 0;
    int32_t just = 7;
};

namespace {

// Compares each axis on its own with a tolerance of 0.01 scene units, so points differing only in
// height stay distinct.
bool same(const SceneNode& a, const SceneNode& b) {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f && std::fabs(a.z - b.z) < 0.01f;
}

} // namespace

struct SceneBuilder::Prefix {
    const QString& code;
    const SceneNode& first;
    int count;
    QString text() const {
        return code + u'|' + first.record.number + u'|' + QString::number(std::max(first.record.line, 0)) + u'|' +
               QString::number(count);
    }
};

// Makes a code missing from the table visible as a red, pickable box of scale 1.
table_data_3d UnknownCodeEntry(const QString& code) {
    table_data_3d e = Code3DTable::defaultEntry(0);
    e.mat_type = QStringLiteral("CUBE");
    e.mat_theme = QStringLiteral("NAN");
    e.mat_code = code;
    e.mat_scale = 1;
    e.mat_direction[0] = 0;
    e.mat_color = 255;
    e.mat_pickable = true;
    e.mat_lib_used = -1;
    return e;
}

SceneBuilder::SceneBuilder(SceneModel& model, Code3DTable& table, SceneFrame& frame,
                           const SceneBuildSettings& settings, const TerrainModel* terrain)
    : m_model(model), m_table(table), m_frame(frame), m_settings(settings), m_terrain(terrain) {}

// Null means the code has no usable entry. Callers then work with an empty type and fall through
// to the plain kinds.
const table_data_3d* SceneBuilder::entry(const Entry& e) const {
    return e.found && e.index >= 1 && e.index <= m_table.count() ? &m_table.entry(e.index) : nullptr;
}

// Asks the file system once for each slot and remembers the answer: -1 not asked, 0 no file, 1
// file present. The index must be a valid slot.
bool SceneBuilder::textureExists(int index) {
    if (m_textureKnown.size() < std::size_t(Code3DTable::slotCount)) m_textureKnown.assign(Code3DTable::slotCount, -1);
    signed char& known = m_textureKnown[std::size_t(index)];
    if (known < 0) {
        const QString file = TrimBlanks(m_table.entry(index).mat_filename);
        known = file.isEmpty() || file == u"-" || !QFileInfo(file).isFile() ? 0 : 1;
    }
    return known == 1;
}

// Resolves a code in three stages: the table, the codes already used in the model, then a new box
// entry. A code already in use keeps its recorded index, so objects from separate builds share one
// tag.
SceneBuilder::Entry SceneBuilder::lookup(const QString& code) {
    Entry e;
    const QString trimmed = TrimBlanks(code);
    if (const int row = m_table.findCode(trimmed); row > 0) {
        e.found = true;
        e.index = row;
        e.textured = textureExists(row);
    }
    const int used = m_model.findUsedCode(trimmed);
    if (used >= 0) {
        // An unknown code already given a box entry by an earlier build keeps it.
        const int idx = m_model.usedCodes[std::size_t(used)].codeIdx;
        if (!e.found && idx >= 1 && idx <= m_table.count()) {
            e.found = true;
            e.textured = textureExists(idx);
        }
        e.index = idx;
        return e;
    }
    if (!e.found) {
        // The table may be full: the code then goes on without an entry (the fallback look).
        const int slot = m_table.append(UnknownCodeEntry(trimmed));
        if (slot > 0) {
            m_table.changed = true;
            // The slot may have been asked about before it held this entry, so the remembered
            // answer is dropped.
            if (m_textureKnown.size() > std::size_t(slot)) m_textureKnown[std::size_t(slot)] = -1;
            e.found = true;
            e.index = slot;
        }
    }
    // When this list is full the code is not recorded, but its entry still serves the objects
    // being built.
    if (int(m_model.usedCodes.size()) < SceneModel::usedCodeCapacity)
        m_model.usedCodes.push_back({trimmed, true, e.found ? m_table.entry(e.index).mat_pickable : true, e.index});
    return e;
}

// A list without room sets m_full, which ends the build loop. The position in the hint is the
// count after appending, so it starts at 1.
SceneObject* SceneBuilder::add(SceneKind kind, const Entry& e, const Prefix& prefix, bool withHint) {
    SceneObject* o = m_model.append(kind);
    if (!o) {
        m_full = true;
        return nullptr;
    }
    const table_data_3d* t = entry(e);
    o->tag = e.index;
    o->pickable = t ? t->mat_pickable : true;
    o->code = prefix.code;
    if (withHint) o->hint = prefix.text() + u'|' + KindClassName(kind) + u'|' + QString::number(m_model.count(kind));
    o->visible = true;
    return o;
}

// Returns false only when an object could not be added; shapes that are left out return true so
// that loading goes on. The checks run from special types to the plain polygon, and their order
// decides which kind wins.
bool SceneBuilder::finishFigure(const Entry& e, const Prefix& prefix, SceneBuildResult&) {
    // Consecutive duplicates go, and the ring is closed back to its first point.
    std::vector<SceneNode> pts;
    pts.reserve(m_buffer.size() + 1);
    for (const SceneNode& p : m_buffer)
        if (pts.empty() || !same(p, pts.back())) pts.push_back(p);
    if (pts.empty()) return true;
    if (!same(pts.back(), pts.front())) {
        SceneNode closing = pts.front();
        closing.record.digit = u'8';
        pts.push_back(closing);
    }
    // The closing point is counted, so a triangle has n = 4 and a quad n = 5.
    const std::size_t n = pts.size();
    const table_data_3d* t = entry(e);
    const QString type = t ? t->mat_type : QString();
    // Taken from the buffer rather than from pts, so the lines of dropped duplicates are included
    // and the added closing point does not list the first line twice.
    std::vector<int> sources;
    for (const SceneNode& p : m_buffer)
        if (p.record.line >= 0) sources.push_back(p.record.line);

    if (type == u"MESH") {
        SceneObject* o = add(SceneKind::Mesh, e, prefix);
        if (!o) return false;
        // Leaves the closing point out: a quad keeps 4 nodes and a triangle 3. The inner min keeps
        // the range inside pts for figures with fewer points.
        o->nodes.assign(pts.begin(), pts.begin() + std::ptrdiff_t(std::min<std::size_t>(n - 1 > 3 ? 4 : 3, n)));
        o->sourceLines = sources;
        return true;
    }
    if (type == u"MESHGRP") {
        if (n != 4 && n != 5) return true; // only triangles and quads join a group
        SceneObject* g = nullptr;
        // All faces of one code share a group, found by its tag, so a group can grow over several
        // builds.
        for (SceneObject& m : m_model.list(SceneKind::MeshGroup))
            if (m.tag == e.index) g = &m;
        if (!g) {
            g = add(SceneKind::MeshGroup, e, prefix);
            if (!g) return false;
        }
        // Each triangle both ways round, so it shows from both sides.
        auto tri = [g](const SceneNode& a, const SceneNode& b, const SceneNode& c) {
            for (const SceneNode* p : {&c, &b, &a, &a, &b, &c}) g->nodes.push_back(*p);
        };
        tri(pts[0], pts[1], pts[2]);
        // A quad is split along the diagonal from corner 0 to corner 2. With both sides it adds 12
        // nodes, a triangle 6.
        if (n == 5) tri(pts[0], pts[2], pts[3]);
        g->sourceLines.insert(g->sourceLines.end(), sources.begin(), sources.end());
        return true;
    }
    // The model holds one shadow plane outside the object lists. A later one replaces it, and it
    // takes no room from the other planes.
    if (n == 5 && type == u"SHPLANE") {
        m_model.shadowPlane = SceneObject{};
        m_model.shadowPlane.kind = SceneKind::Plane;
        m_model.shadowPlane.code = prefix.code;
        m_model.shadowPlane.tag = e.index;
        m_model.shadowPlane.pickable = false;
        m_model.shadowPlane.nodes.assign(pts.begin(), pts.begin() + 4);
        m_model.hasShadowPlane = true;
        return true;
    }
    // Adds the code as a text at the given place when the setting asks for it. The emptied record
    // keeps the label from passing for the source point it was placed from.
    auto codeText = [&](const SceneNode& at) {
        if (!m_settings.showObjectCodes) return true;
        SceneObject* c = add(SceneKind::Text, e, prefix, false);
        if (!c) return false;
        c->generated = true;
        c->pickable = false;
        c->text = c->code;
        SceneNode mid = at;
        mid.record = {};
        c->nodes = {mid};
        return true;
    };
    // Only a quad whose texture file exists becomes a plane; any other PLANE figure goes on to the
    // polygon cases below.
    if (n == 5 && e.textured && type == u"PLANE") {
        SceneObject* front = add(SceneKind::Plane, e, prefix);
        if (!front) return false;
        front->nodes.assign(pts.begin(), pts.begin() + 4);
        SceneNode mid = pts[0];
        mid.x = (pts[0].x + pts[2].x) / 2, mid.y = (pts[0].y + pts[2].y) / 2, mid.z = (pts[0].z + pts[2].z) / 2;
        if (!codeText(mid)) return false;
        SceneObject* back = add(SceneKind::Plane, e, prefix);
        if (!back) return false;
        back->nodes.assign(pts.begin(), pts.begin() + 4);
        // Swapping corners 1 and 3 turns the order 0, 1, 2, 3 into 0, 3, 2, 1, which reverses the
        // side it faces.
        std::swap(back->nodes[1], back->nodes[3]); // facing the other way
        back->pickable = false;
        back->generated = true; // written once, with its front
        return true;
    }
    bool holes = false;
    // One point with digit 6 anywhere makes the whole ring a multi-polygon, which gets neither an
    // edge nor a code text.
    for (const SceneNode& p : pts) holes = holes || p.record.digit == u'6';
    if (holes) {
        SceneObject* o = add(SceneKind::MultiPolygon, e, prefix);
        if (!o) return false;
        o->nodes = std::move(pts);
        o->sourceLines = sources;
        return true;
    }
    SceneObject* o = add(SceneKind::Polygon, e, prefix);
    if (!o) return false;
    o->nodes = pts;
    // Edges are created whenever loadEdges is set and only hidden by showEdges, so they can be
    // shown later without a new build.
    if (m_settings.loadEdges) {
        SceneObject* edge = add(SceneKind::Edge, e, prefix, false);
        if (!edge) return false;
        edge->generated = true;
        edge->pickable = false;
        edge->visible = m_settings.showEdges;
        edge->nodes = pts;
    }
    // The middle is taken between corners 0 and 2, so at least three points are needed.
    if (n >= 3) {
        SceneNode mid = pts[0];
        mid.x = (pts[0].x + pts[2].x) / 2, mid.y = (pts[0].y + pts[2].y) / 2, mid.z = (pts[0].z + pts[2].z) / 2;
        if (!codeText(mid)) return false;
    }
    return true;
}

// The type picks pipe, arrow or point path; everything else, including a code without an entry,
// becomes a plain line. The nodes are copied because the caller still owns the buffer and empties
// it.
bool SceneBuilder::finishLine(const Entry& e, const Prefix& prefix, SceneBuildResult&) {
    const table_data_3d* t = entry(e);
    const QString type = t ? t->mat_type : QString();
    if (type == u"PIPE" || type == u"SPIPE") {
        SceneObject* o = add(SceneKind::Pipe, e, prefix);
        if (!o) return false;
        o->nodes = m_buffer;
        o->spline = type == u"SPIPE";
        return true;
    }
    if (type == u"ARROW") {
        if (m_buffer.size() < 2) return true; // an arrow needs its two ends
        SceneObject* o = add(SceneKind::Arrow, e, prefix);
        if (!o) return false;
        o->nodes.assign(m_buffer.begin(), m_buffer.begin() + 2);
        return true;
    }
    if (type == u"POINT") {
        SceneObject* o = add(SceneKind::PointCloud, e, prefix);
        if (!o) return false;
        o->pickable = true;
        // Marks the cloud as a path of its own, which keeps finishSingle from adding loose points
        // to it.
        o->path = true;
        o->nodes = m_buffer;
        o->colours.assign(m_buffer.size(), uint32_t(t->mat_color));
        return true;
    }
    SceneObject* o = add(SceneKind::Line, e, prefix);
    if (!o) return false;
    o->nodes = m_buffer;
    o->spline = type == u"SLINE";
    return true;
}

// Tests run in order of precedence: lights by code, then types with their own look, then text,
// loose cloud points, and last the box. Text under a POINT code is therefore drawn as text, while
// under a SPHERE code it gives a sphere.
bool SceneBuilder::finishSingle(const Entry& e, const Prefix& prefix, const RecordInHand& rec) {
    const SceneNode& p = m_buffer.back();
    const QString code = TrimBlanks(prefix.code);
    if (code.size() == 3 && code.startsWith(u"LS") && code[2] >= u'1' && code[2] <= u'3') {
        // "LS1" to "LS3" fill light slots 0 to 2 and create no object; a later record of the same
        // code overwrites the slot.
        m_model.lights[std::size_t(code[2].unicode() - u'1')] = {true, p.x, p.y, p.z};
        return true;
    }
    const table_data_3d* t = entry(e);
    const QString type = t ? t->mat_type : QString();
    const NodeRecord& r = p.record;
    // A direction counts only when all three values are given; otherwise the master's or the
    // table's is used where the kind has one.
    const bool direction = !IsUndef(r.r1) && !IsUndef(r.r2) && !IsUndef(r.r3);
    if (t && (type == u"3DS" || type == u"3DSP") && e.textured) {
        bool proxied = false;
        if (type == u"3DSP") {
            // The first 3DSP record of a code finds no master and becomes a FreeForm itself; later
            // records of that code then become proxies of it. Several masters with one tag give a
            // proxy each.
            const auto& masters = m_model.list(SceneKind::FreeForm);
            for (std::size_t m = 0; m < masters.size(); ++m) {
                if (masters[m].tag != e.index) continue;
                // Tested before add, because a failing add would set m_full and end the build.
                if (m_model.full(SceneKind::Proxy)) break; // a full copy list does not stop loading
                SceneObject* o = add(SceneKind::Proxy, e, prefix);
                o->hint.clear();
                // Masters are numbered from 1.
                o->master = int(m) + 1;
                o->nodes = {p};
                o->direction = direction ? std::array<float, 3>{float(r.r1), float(r.r2), float(r.r3)}
                                         : masters[m].direction;
                o->scale = IsUndef(r.r4) ? masters[m].scale : float(r.r4);
                proxied = true;
            }
        }
        if (!proxied) {
            SceneObject* o = add(SceneKind::FreeForm, e, prefix);
            if (!o) return false;
            o->nodes = {p};
            o->direction = direction ? std::array<float, 3>{float(r.r1), float(r.r2), float(r.r3)}
                                     : t->mat_direction;
            o->scale = IsUndef(r.r4) ? t->mat_scale : float(r.r4);
        }
        return true;
    }
    if (t && type == u"SPHERE") {
        SceneObject* o = add(SceneKind::Sphere, e, prefix);
        if (!o) return false;
        o->nodes = {p};
        o->scale = t->mat_scale;
        return true;
    }
    if (t && type == u"SPRITE") {
        SceneObject* o = add(SceneKind::Sprite, e, prefix);
        if (!o) return false;
        o->nodes = {p};
        o->scale = IsUndef(r.r4) ? t->mat_scale : float(r.r4);
        if (direction) o->direction = {float(r.r1), float(r.r2), float(r.r3)};
        return true;
    }
    if (t && type == u"FIRE") {
        SceneObject* o = add(SceneKind::Fire, e, prefix, false);
        if (!o) return false;
        o->pickable = false;
        o->nodes = {p};
        o->scale = t->mat_scale;
        return true;
    }
    if (rec.isText) {
        const SceneKind kind = t && type == u"3DTEXT"    ? SceneKind::SpaceText
                               : t && type == u"HUDTEXT" ? SceneKind::HUDText
                                                         : SceneKind::Text;
        SceneObject* o = add(kind, e, prefix);
        if (!o) return false;
        o->nodes = {p};
        o->text = rec.text;
        o->size = rec.size;
        o->angle = rec.angle;
        o->just = rec.just;
        o->scale = t ? t->mat_scale : 1;
        return true;
    }
    if (t && type == u"POINT") {
        SceneObject* cloud = nullptr;
        auto& clouds = m_model.list(SceneKind::PointCloud);
        // Searches from the newest cloud back, so loose points of a code gather in the latest
        // cloud that is not a path.
        for (auto it = clouds.rbegin(); it != clouds.rend(); ++it)
            if (it->tag == e.index && !it->path) {
                cloud = &*it;
                break;
            }
        if (!cloud) {
            cloud = add(SceneKind::PointCloud, e, prefix);
            if (!cloud) return false;
            cloud->visible = true;
            cloud->scale = t->mat_scale;
        }
        // With r1 and r2 given, r3 decides between the table's colour and a packed one, red in the
        // lowest byte: 10, 20, 30 give 10 + 20 * 256 + 30 * 65536 = 1971210.
        uint32_t colour = noPointColour;
        if (!IsUndef(r.r1) && !IsUndef(r.r2))
            colour = IsUndef(r.r3) ? uint32_t(t->mat_color)
                                   : (uint32_t(std::lround(r.r1)) & 255u) | ((uint32_t(std::lround(r.r2)) & 255u) << 8) |
                                         ((uint32_t(std::lround(r.r3)) & 255u) << 16);
        cloud->colours.push_back(colour);
        // Must stay the last use of the point: p, r and the prefix all refer to the node moved
        // away here.
        cloud->nodes.push_back(std::move(m_buffer.back())); // the buffer is emptied after a single point
        return true;
    }
    SceneObject* o = add(SceneKind::Cube, e, prefix);
    if (!o) return false;
    o->nodes = {p};
    // A table scale of 0.001 or less counts as 1, so the box does not shrink to nothing.
    o->scale = m_settings.pointScale * (t && t->mat_scale > 0.001f ? t->mat_scale : 1.f);
    // Read after add, so it is the new box's own position from 1. The target and eye lists use it
    // to refer back to the box.
    const int position = m_model.count(SceneKind::Cube);
    if (code == u"TPO") {
        m_model.targetList << r.number;
        m_model.targetPoints.push_back(position);
        o->pickable = false;
    } else if (code == u"VPO") {
        m_model.eyeList << r.number;
        EyePoint eye;
        eye.boxIndex = position;
        bool ok = false;
        const int focal = TrimBlanks(r.origin).toInt(&ok);
        eye.focalLength = ok ? focal : undefInt;
        eye.pitch = r.r1;
        // An undefined turn is passed on as it is; adding the convergence would make it look like
        // a real angle.
        eye.turn = IsUndef(r.r2) ? r.r2 : r.r2 + m_settings.gridConvergence;
        m_model.eyePoints.push_back(eye);
    }
    return true;
}

SceneBuildResult SceneBuilder::build(const QStringList& lines) {
    return build(lines, 0);
}

// Lines before from are skipped, but line numbers in nodes and messages still count from the start
// of the whole list.
SceneBuildResult SceneBuilder::build(const QStringList& lines, int from) {
    SceneBuildResult result;
    m_buffer.clear();
    m_full = false;
    m_hasPrevious = false; // the table may have changed since the last call
    // Remembers which lists were full beforehand, so that only those filled by this call are
    // reported.
    std::vector<bool> wasFull(sceneKindCount);
    for (int k = 0; k < sceneKindCount; ++k) wasFull[std::size_t(k)] = m_model.full(SceneKind(k));
    bool splitWarned = false;
    PointFields pf;
    TextFields tf;
    // The record parsers exchange the two coordinates under the project's "NE".
    const bool exchanged = suite().axisOrder == u"NE";
    QString lastFullCode, lastBase;
    QChar lastDigit;
    bool haveLast = false;
    for (int index = std::max(from, 0); index < lines.size() && !m_full; ++index) {
        const QString& line = lines[index];
        const int32_t type = FieldToInt(line);
        // Type 6 is a point record, 10 and 12 are text records; other lines are passed over
        // without being counted.
        if (type != 6 && type != 10 && type != 12) continue;
        ++result.numDataRecords;
        RecordInHand rec;
        SceneNode node;
        NodeRecord& nr = node.record;
        QString code;
        double first = 0, second = 0, height = undefReal;
        if (type == 6) {
            pf = PointFields{};
            const bool ok = ParsePointRecord(line, pf);
            code = pf.code;
            if (!ok) {
                result.errors << QStringLiteral("Data kan ikke vises, Kode = ") + code + QStringLiteral(" Linje: ") +
                                     QString::number(index);
                continue;
            }
            // The parser gives (easting, northing); the scene wants line order back.
            first = exchanged ? pf.x : pf.y;
            second = exchanged ? pf.y : pf.x;
            height = pf.z;
            nr.number = pf.number;
            nr.origin = pf.origin;
            nr.r1 = pf.r1, nr.r2 = pf.r2, nr.r3 = pf.r3, nr.r4 = pf.r4;
            nr.i1 = pf.i1, nr.i2 = pf.i2, nr.i3 = pf.i3;
        } else {
            tf = TextFields{};
            const bool ok = ParseTextRecord(line, tf);
            code = tf.code;
            if (!ok) {
                result.errors << QStringLiteral("Data kan ikke vises, Kode = ") + code + QStringLiteral(" Linje: ") +
                                     QString::number(index);
                continue;
            }
            first = exchanged ? tf.x : tf.y;
            second = exchanged ? tf.y : tf.x;
            // Type 10 takes the starting height, while type 12 uses the height in its record.
            height = type == 10 ? m_settings.startZ : tf.z;
            nr.origin = QStringLiteral("Tekst");
            rec.isText = true;
            rec.text = tf.text;
            rec.size = tf.size <= 0 ? 100 : tf.size;
            rec.angle = tf.angle;
            rec.just = tf.just;
        }
        nr.line = index;
        // A rejected record leaves the buffer alone, so an object in progress goes on without that
        // point.
        if (!std::isfinite(first) || !std::isfinite(second)) {
            result.errors << QStringLiteral("Data kan ikke vises, Kode = ") + code + QStringLiteral(" Linje: ") +
                                 QString::number(index);
            continue;
        }

        ScenePosition pos;
        if (!WorldToScreen(m_frame, m_settings.axisOrder, first, second, 0, pos))
            WorldToScreen(m_frame, QStringLiteral("NW"), first, second, 0, pos);
        // A missing height becomes the starting height in a scene without terrain. With terrain it
        // is read from the grid, and outside the grid it stays undefined.
        if (IsUndef(height) && !m_frame.terrain) height = m_settings.startZ;
        double sceneY = undefReal;
        if (!IsUndef(height)) {
            sceneY = height * m_frame.heightFactor;
        } else if (m_terrain && m_terrain->covers(pos.x, pos.z)) { // frame39: on a cell of the grid
            // The terrain's value is already a scene height, so the height factor is not applied
            // again.
            sceneY = m_terrain->getTerrainZ(float(pos.x), float(pos.z));
        }
        node.x = float(pos.x), node.y = float(sceneY), node.z = float(pos.z);
        // Checked again after narrowing, since a finite double can be too large for a float.
        if (!std::isfinite(node.x) || !std::isfinite(node.z)) {
            result.errors << QStringLiteral("Data kan ikke vises, Kode = ") + code + QStringLiteral(" Linje: ") +
                                 QString::number(index);
            continue;
        }
        // Without terrain the frame grows with the points; with terrain it keeps its extent.
        if (!m_frame.terrain) m_frame.widen(node.x, node.y, node.z);
        // The data limits are kept in world heights, so the factor is divided out, and a factor of
        // 0 is left out.
        if (!IsUndef(sceneY) && m_frame.heightFactor != 0) {
            const double h = sceneY / m_frame.heightFactor;
            dataMinHeight = std::min(dataMinHeight, h);
            dataMaxHeight = std::max(dataMaxHeight, h);
        }

        // Code and geometry digit.
        QString base;
        QChar digit;
        if (haveLast && code == lastFullCode) {
            // Point clouds repeat one code record after record.
            base = lastBase;
            digit = lastDigit;
        } else if (code.startsWith(u'-')) {
            digit = u'0';
            base = QStringLiteral("101");
        } else {
            digit = SplitPktnrSuffix(code).geometry;
            base = PktnrBase(code);
            if (base.startsWith(u'-')) base = QStringLiteral("101");
        }
        lastFullCode = code, lastBase = base, lastDigit = digit, haveLast = true;
        nr.digit = digit;
        // Runs of one code reuse the last lookup, which spares a table search for each record.
        if (!m_hasPrevious || base != m_previousCode) {
            m_previousEntry = lookup(base);
            m_previousCode = base;
            m_hasPrevious = true;
        }
        const Entry e = m_previousEntry;

        if (digit == u'0') {
            // A single point cannot belong to an open object, so the unfinished points are
            // reported and dropped before it is handled.
            if (!m_buffer.empty()) {
                result.warnings << QStringLiteral("Uafsluttet objekt udeladt, Punkt = ") + m_buffer.front().record.number +
                                       QStringLiteral(" Linje: ") + QString::number(m_buffer.front().record.line);
                m_buffer.clear();
            }
            m_buffer.push_back(std::move(node));
            const Prefix prefix{base, m_buffer.front(), 1};
            if (!finishSingle(e, prefix, rec)) break;
            m_buffer.clear();
            continue;
        }

        if (int(m_buffer.size()) >= maxObjectPoints) {
            // A long unterminated line is drawn in parts, each starting where the last ended.
            const SceneNode last = m_buffer.back();
            if (m_buffer.front().record.digit != u'3') {
                if (!finishLine(e, Prefix{base, m_buffer.front(), int(m_buffer.size())}, result)) break;
            }
            if (!splitWarned) {
                result.warnings << QStringLiteral("Linje med mere end %1 punkter vist i flere dele, Kode = ")
                                           .arg(maxObjectPoints) +
                                       code + QStringLiteral(" Linje: ") + QString::number(index);
                splitWarned = true;
            }
            m_buffer.clear();
            m_buffer.push_back(last);
        }
        m_buffer.push_back(std::move(node));
        // Other digits only collect points, so an object grows until an 8 or 9 arrives.
        if (digit != u'8' && digit != u'9') continue;
        if (m_buffer.front().record.digit == u'3') {
            // Circles and arcs are not drawn in 3D.
            result.circleWarning = true;
            m_buffer.clear();
            continue;
        }
        // The closing record's code names the object, while the number and line in the hint come
        // from its first point.
        const Prefix prefix{base, m_buffer.front(), int(m_buffer.size())};
        const bool ok = digit == u'8' ? finishFigure(e, prefix, result) : finishLine(e, prefix, result);
        m_buffer.clear();
        if (!ok) break;
    }
    m_buffer.clear();
    for (SceneKind k : KindReportOrder())
        if (m_model.full(k) && !wasFull[std::size_t(k)]) result.fullLists.push_back(k);
    // Loading can also stop at a list that was full before this call. The first full list in
    // report order is then named, so the stop does not go unreported.
    if (m_full && result.fullLists.empty()) {
        for (SceneKind k : KindReportOrder())
            if (m_model.full(k)) {
                result.fullLists.push_back(k);
                break;
            }
    }
    m_model.sortUsedCodes();
    return result;
}

} // namespace kvp::viewer3d
