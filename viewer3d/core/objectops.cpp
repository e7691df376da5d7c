/*
 * Objects are looked up in the model by kind and index, and a reference that finds nothing usable
 * ends the operation without changing the model. Deletion is a reversible mark, so objects keep
 * their places in the lists and references to them stay valid. An ObjectMove runs in stages: start
 * takes a snapshot, moveTo or moveToWorld places the object relative to that snapshot as often as
 * wanted, and confirm or cancel ends the move and drops it. Changes in height pass over nodes
 * whose height is undefined.
 */
#include "viewer3d/core/objectops.h"

#include "common/data/textutil.h"
#include "viewer3d/core/objecttypes3d.h"
#include "viewer3d/core/sunutil.h"

#include <QLocale>

#include <cstdlib>

namespace kvp::viewer3d {

namespace {

// A node without a height holds the undefined real as a float.
bool noHeight(float y) {
    // The constant is narrowed to float first, so that the equality holds at the precision the
    // node stores.
    return y == float(undefReal);
}

// An undefined height is left untouched, because noHeight recognises it by exact equality.
void shift(SceneNode& n, float dx, float dy, float dz) {
    n.x += dx;
    if (!noHeight(n.y)) n.y += dy;
    n.z += dz;
}

// A node made in the viewer at p, numbered.
SceneNode freshNode(const SceneNode& p, const QString& number) {
    SceneNode n;
    n.x = p.x, n.y = p.y, n.z = p.z;
    n.record.number = number;
    return n;
}

// Joined by bars: an area with code 120 and four nodes gives "120|120.1|0|4|", then its class name
// and the number of objects of its kind.
QString hintOf(const SceneObject& o, const QString& number, std::size_t count, const SceneModel& model) {
    return o.code + u'|' + number + QStringLiteral("|0|") + QString::number(count) + u'|' + KindClassName(o.kind) +
           u'|' + QString::number(model.count(o.kind));
}

} // namespace

QString DeleteObject(SceneModel& model, ObjectRef ref) {
    SceneObject* o = model.object(ref);
    if (!o || o->deleted() || ref.kind == SceneKind::HUDText) return pickFirstDeleteMessage;
    MarkDeleted(*o);
    return {};
}

// The sign of the tag carries the mark while its magnitude survives, which is what lets
// RestoreObject recover the code: 7 becomes -7 and later 7 again.
void MarkDeleted(SceneObject& o) {
    o.visible = false;
    // Row 0 has no sign to give: the flag marks it.
    if (o.tag > 0)
        o.tag = -o.tag;
    else
        o.removed = true;
}

bool RestoreObject(SceneModel& model, ObjectRef ref) {
    SceneObject* o = model.object(ref);
    if (!o || !o->deleted()) return false;
    // Taking the absolute value and clearing the flag undoes both forms of the mark, so the tag
    // needs no test for which one was used.
    o->tag = std::abs(o->tag);
    o->removed = false;
    o->visible = true;
    return true;
}

CopyOutcome CopyObject(SceneModel& model, ObjectRef ref, QString& lastPnr) {
    const SceneObject* picked = model.object(ref);
    if (!picked || picked->deleted()) return {{}, pickFirstMessage};
    if (ref.kind == SceneKind::Line) return {{}, lineCopyMessage};
    const SceneKind kind = ref.kind;
    if (picked->nodes.empty() ||
        (kind != SceneKind::Sphere && kind != SceneKind::Cube && kind != SceneKind::Polygon &&
         kind != SceneKind::Pipe && kind != SceneKind::FreeForm))
        return {{}, QStringLiteral("Objekttype: ") + KindClassName(kind) + QStringLiteral(" kan ikke kopieres ...")};
    const SceneKind into = kind == SceneKind::FreeForm ? SceneKind::Proxy : kind;
    // The list that receives the copy is the one tested, and before lastPnr advances, so a copy
    // that finds no room uses up no number.
    if (model.full(into)) return {};
    const SceneObject source = *picked; // the append below may move the list
    SceneObject* o = model.append(into);
    o->kind = into;
    o->code = source.code;
    o->tag = source.tag;
    o->pickable = source.pickable;
    o->scale = source.scale;
    o->direction = source.direction;
    QString number;
    if (kind == SceneKind::Sphere || kind == SceneKind::Cube) {
        number = QStringLiteral("1");
        o->nodes = {freshNode(source.nodes.front(), number)};
    } else if (kind == SceneKind::FreeForm) {
        // With lastPnr "12" the copy becomes "13" and the caller's lastPnr moves on with it; a
        // text that is no whole number restarts at "999".
        lastPnr = NextFreeCode(lastPnr);
        number = lastPnr;
        // The proxy refers to its symbol by position counted from 1, hence the added one.
        o->master = ref.index + 1;
        o->nodes = {freshNode(source.nodes.front(), number)};
    } else {
        number = source.code + QStringLiteral(".1");
        o->spline = source.spline;
        for (const SceneNode& n : source.nodes) o->nodes.push_back(freshNode(n, QString()));
    }
    for (SceneNode& n : o->nodes) shift(n, 1, 1, 1);
    // Built last, since it reports the copy's nodes and the size of the list it has joined.
    o->hint = hintOf(*o, number, o->nodes.size(), model);
    return {{into, model.count(into) - 1}, {}};
}

std::vector<ObjectRef> RaiseVisibleObjects(SceneModel& model, float v) {
    std::vector<ObjectRef> changed;
    for (int k = 0; k < sceneKindCount; ++k) {
        const SceneKind kind = SceneKind(k);
        auto& list = model.list(kind);
        for (std::size_t i = 0; i < list.size(); ++i) {
            SceneObject& o = list[i];
            // A point cloud is lifted even while hidden; other kinds must be visible as well as
            // not deleted.
            const bool lifted = kind == SceneKind::PointCloud ? !o.deleted() : o.visible && !o.deleted();
            if (!lifted || o.nodes.empty()) continue;
            for (SceneNode& n : o.nodes) shift(n, 0, v, 0);
            changed.push_back({kind, int(i)});
        }
    }
    return changed;
}

bool ObjectMove::start(const SceneModel& model, ObjectRef ref) {
    // Dropping the old snapshot first means a refused start leaves no move active. An earlier
    // unfinished move is thereby kept where it stood, not undone.
    m_before.reset();
    const SceneObject* o = model.object(ref);
    // Faces with holes and meshes are saved as the lines they were read from: a move of theirs
    // would be lost on saving.
    const bool savedAsRead =
        ref.kind == SceneKind::MultiPolygon || ref.kind == SceneKind::Mesh || ref.kind == SceneKind::MeshGroup;
    if (!o || o->deleted() || o->nodes.empty() || ref.kind == SceneKind::Line || savedAsRead) return false;
    m_ref = ref;
    m_before = *o;
    const SceneNode& a = o->nodes.front();
    m_origin = {a.x, a.y, a.z};
    return true;
}

// Scene y is the height, so x and z go in as the plane coordinates and y last. An axis order the
// conversion refuses falls back to "NW", as moveToWorld does for an unknown one.
WorldPosition ObjectMove::originWorld(const SceneFrame& frame, const QString& axisOrder) const {
    WorldPosition w;
    if (!ScreenToWorld(frame, axisOrder, m_origin.x, m_origin.z, m_origin.y, w))
        ScreenToWorld(frame, QStringLiteral("NW"), m_origin.x, m_origin.z, m_origin.y, w);
    return w;
}

bool ObjectMove::moveToWorld(SceneModel& model, const SceneFrame& frame, const QString& axisOrder, double first,
                             double second, double height) {
    ScenePosition p;
    if (!WorldToScreen(frame, KnownAxisOrder(axisOrder) ? axisOrder : QStringLiteral("NW"), first, second, height, p))
        return false;
    moveTo(model, p);
    return true;
}

// Offsets are measured from the snapshot, not from the present position, so repeated calls do not
// add up. With the anchor at x 10 and another node at 14, moving to 13 and then to 15 puts that
// node at 17 and then at 19. If the object's node count has changed since start, nothing is moved,
// as nodes are paired with the snapshot by index.
void ObjectMove::moveTo(SceneModel& model, const ScenePosition& p) {
    SceneObject* o = model.object(m_ref);
    if (!active() || !o || o->nodes.size() != m_before->nodes.size()) return;
    const SceneNode& a0 = m_before->nodes.front();
    const double dx = p.x - a0.x, dz = p.z - a0.z;
    const double dy = noHeight(a0.y) ? 0 : p.y - a0.y;
    for (std::size_t i = 0; i < o->nodes.size(); ++i) {
        const SceneNode& b = m_before->nodes[i];
        SceneNode& n = o->nodes[i];
        n.x = float(b.x + dx);
        n.y = noHeight(b.y) ? b.y : float(b.y + dy);
        n.z = float(b.z + dz);
    }
}

std::vector<ObjectRef> ObjectMove::confirm(SceneModel& model) {
    std::vector<ObjectRef> changed;
    const SceneObject* o = model.object(m_ref);
    if (!active() || !o) {
        m_before.reset();
        return changed;
    }
    changed.push_back(m_ref);
    // A snap point stands for vertex k of its owner (position from 1 in its list).
    const QString role = getFromHint(o->hint, 1);
    // Cube serves here as the value for "no owner", so an ordinary object skips the block below.
    const SceneKind ownerKind = role == u"SnapLine"   ? SceneKind::Line
                                : role == u"SnapPoly" ? SceneKind::Polygon
                                : role == u"SnapPipe" ? SceneKind::Pipe
                                                      : SceneKind::Cube;
    if (ownerKind != SceneKind::Cube) {
        bool okVertex = false, okOwner = false;
        const int k = getFromHint(o->hint, 2).toInt(&okVertex);
        const int owner = getFromHint(o->hint, 3).toInt(&okOwner);
        SceneObject* target = okOwner ? model.object({ownerKind, owner - 1}) : nullptr;
        if (okVertex && target && k >= 0 && std::size_t(k) < target->nodes.size()) {
            const SceneNode& a = o->nodes.front();
            const SceneNode& b = m_before->nodes.front();
            // The vertex is shifted by the distance the snap point travelled, not set to its
            // position. With role SnapPipe, vertex 2 and owner 5, node index 2 of the pipe at
            // index 4 is shifted, and that pipe is reported as changed too.
            shift(target->nodes[std::size_t(k)], a.x - b.x, noHeight(b.y) ? 0 : a.y - b.y, a.z - b.z);
            changed.push_back({ownerKind, owner - 1});
        }
    }
    m_before.reset();
    return changed;
}

void ObjectMove::cancel(SceneModel& model) {
    // The whole object is restored from the snapshot. A snap point's owner needs no undoing,
    // because its vertex is touched only in confirm.
    if (SceneObject* o = active() ? model.object(m_ref) : nullptr) *o = *m_before;
    m_before.reset();
}

// "12,5" reads as 12.5, whereas "1.234,5" becomes "1.234.5" and is refused. On failure value keeps
// what it held.
bool ReadFieldNumber(const QString& text, double& value) {
    QString t = TrimBlanks(text);
    t.replace(u',', u'.');
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok) return false;
    value = v;
    return true;
}

} // namespace kvp::viewer3d
