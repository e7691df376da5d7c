/*
 * The tree is a snapshot of texts, states and references built from the model's lists, one entry
 * for each list position, so a reference leads from an entry to its object and back. Changes go to
 * the model, not to the tree, and set dataChanged without ever clearing it; a tree filled earlier
 * therefore keeps its old texts and states. Editing is a round trip: ObjectEditValues turns scene
 * positions into world coordinates as text, and ApplyObjectEditValues parses such texts and
 * converts them back, using the same frame and axis order.
 */
#include "viewer3d/core/objecttree.h"

#include "viewer3d/core/objectops.h"

#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "viewer3d/core/codegrid.h"
#include "viewer3d/core/objecttypes3d.h"
#include "viewer3d/core/sceneaxes.h"

#include <cmath>
#include <optional>

namespace kvp::viewer3d {

namespace {

// These kinds offer the coordinates of each node for editing.
bool isNodeKind(SceneKind k) {
    return k == SceneKind::Line || k == SceneKind::Polygon || k == SceneKind::Pipe;
}

// These kinds offer only their first node, as the position of the whole object.
bool isPositionKind(SceneKind k) {
    return k == SceneKind::Cube || k == SceneKind::Sphere || k == SceneKind::Sprite || k == SceneKind::FreeForm;
}

// The finite test is needed because the conversion also accepts words such as "nan" and "inf".
// Unlike ReadFieldNumber, a comma is not taken as a decimal point, so "12,5" is refused.
std::optional<double> readReal(const QString& text) {
    bool ok = false;
    const double v = TrimBlanks(text).toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

} // namespace

const std::vector<SceneKind>& ObjectTreeKinds() {
    using K = SceneKind;
    // A kind missing from this list gets no root, and FindInObjectTree then answers false for its
    // objects.
    static const std::vector<SceneKind> kinds{K::Polygon, K::Line,         K::Cube,  K::Plane,     K::Arrow,  K::FreeForm,
                                              K::Proxy,   K::Sphere,       K::MultiPolygon, K::Mesh, K::MeshGroup,
                                              K::Pipe,    K::Text,         K::HUDText,      K::SpaceText, K::PointCloud};
    return kinds;
}

bool IsTextKind(SceneKind kind) {
    return kind == SceneKind::Text || kind == SceneKind::HUDText || kind == SceneKind::SpaceText;
}

ObjectState StateOf(const SceneObject& o) {
    // Deleted is tested first, since a deleted object is hidden as well and would otherwise pass
    // for merely hidden.
    return o.deleted() ? ObjectState::Deleted : o.visible ? ObjectState::Shown : ObjectState::Hidden;
}

std::vector<ObjectTreeKind> FillObjectTree(const SceneModel& model) {
    std::vector<ObjectTreeKind> tree;
    for (SceneKind kind : ObjectTreeKinds()) {
        const auto& list = model.list(kind);
        if (list.empty()) continue;
        ObjectTreeKind root;
        root.kind = kind;
        const QString className = KindClassName(kind);
        // For class TGLPolygon with three objects this reads "Flade(TGLPolygon) (3)". Deleted
        // objects are included in the count.
        root.text = SceneClassToTypeName(className) + u'(' + className + QStringLiteral(") (") +
                    QString::number(list.size()) + u')';
        // No object is skipped, not even a deleted one, so an entry's position equals the object's
        // index in its list; FindInObjectTree relies on this. The text shows that index plus one.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const SceneObject& o = list[i];
            QString text = QString::number(i + 1) + QStringLiteral(": ");
            if (kind == SceneKind::Proxy)
                text += o.code;
            else {
                text += o.hint;
                if (IsTextKind(kind)) text += QStringLiteral(" - ") + o.text;
            }
            root.entries.push_back({text, StateOf(o), {kind, int(i)}});
        }
        tree.push_back(std::move(root));
    }
    return tree;
}

bool FindInObjectTree(const std::vector<ObjectTreeKind>& tree, ObjectRef ref, int& root, int& entry) {
    for (std::size_t r = 0; r < tree.size(); ++r) {
        if (tree[r].kind != ref.kind) continue;
        // A tree has at most one root of a kind, so an index outside this one ends the search. On
        // false, root and entry are left unchanged.
        if (ref.index < 0 || ref.index >= int(tree[r].entries.size())) return false;
        root = int(r);
        entry = ref.index;
        return true;
    }
    return false;
}

// Marks the object directly instead of calling DeleteObject, which refuses screen texts.
bool DeleteTreeObject(SceneModel& model, ObjectRef ref, bool& dataChanged) {
    SceneObject* o = model.object(ref);
    if (!o || o->deleted()) return false;
    MarkDeleted(*o);
    dataChanged = true;
    return true;
}

bool RestoreTreeObject(SceneModel& model, ObjectRef ref, bool& dataChanged) {
    if (!RestoreObject(model, ref)) return false;
    // Back as its code shows it: a hidden code keeps it hidden.
    SceneObject* o = model.object(ref);
    // Must come after RestoreObject, which has made the tag positive again and set the object
    // visible; this line overrides that visibility.
    o->visible = CodeVisible(model, o->tag);
    dataChanged = true;
    return true;
}

bool ChangeTreeObjectText(SceneModel& model, ObjectRef ref, const QString& text, bool& dataChanged) {
    SceneObject* o = model.object(ref);
    if (!o || !IsTextKind(ref.kind)) return false;
    o->text = text;
    dataChanged = true;
    return true;
}

// Without nodes the answer is false and point is left as it was.
bool ObjectReferencePoint(const SceneObject& o, std::array<float, 3>& point) {
    if (o.nodes.empty()) return false;
    point = {o.nodes.front().x, o.nodes.front().y, o.nodes.front().z};
    return true;
}

std::vector<ObjectValue> ObjectEditValues(const SceneObject& o, const SceneFrame& frame, const QString& axisOrder) {
    using F = ObjectValue::Field;
    std::vector<ObjectValue> values;
    // Adds the three coordinates together, or none of them when the position cannot be converted.
    // Scene z is passed before y because y is the height.
    auto addNode = [&](int n) {
        const SceneNode& s = o.nodes[std::size_t(n)];
        WorldPosition w;
        if (!ScreenToWorld(frame, axisOrder, s.x, s.z, s.y, w)) return;
        values.push_back({F::X, n, TrimBlanks(FormatCoord(w.first))});
        values.push_back({F::Y, n, TrimBlanks(FormatCoord(w.second))});
        values.push_back({F::Height, n, QString::number(w.height, 'f', 3)});
    };
    // Without a node nothing is offered, not even the text and size of a text object.
    if (o.nodes.empty()) return values;
    if (isNodeKind(o.kind)) {
        for (int n = 0; n < int(o.nodes.size()); ++n) addNode(n);
    } else if (isPositionKind(o.kind) || IsTextKind(o.kind)) {
        addNode(0);
    }
    if (IsTextKind(o.kind)) {
        values.push_back({F::Text, 0, o.text});
        values.push_back({F::Size, 0, QString::number(o.size)});
        if (o.kind != SceneKind::HUDText) values.push_back({F::Angle, 0, QString::number(o.angle, 'f', 2)});
    }
    return values;
}

// ApplyObjectEditValues does not test this itself, so the caller has to ask first.
bool ObjectValuesApplicable(const SceneObject& o) {
    return !o.hint.contains(QStringLiteral("SNP"));
}

bool ApplyObjectEditValues(SceneObject& o, const std::vector<ObjectValue>& values, const SceneFrame& frame,
                           const QString& axisOrder, QString& badText, bool& dataChanged) {
    using F = ObjectValue::Field;
    // Changes gather in this copy and reach o only at the end, so a bad number halfway through the
    // list leaves no partial edit.
    SceneObject edited = o;
    // World values of each node as far as given, the others from the node itself.
    std::vector<WorldPosition> world(o.nodes.size());
    for (std::size_t n = 0; n < o.nodes.size(); ++n)
        ScreenToWorld(frame, axisOrder, o.nodes[n].x, o.nodes[n].z, o.nodes[n].y, world[n]);
    // Marks the nodes given a coordinate. The others are not converted back and keep their exact
    // floats, free of rounding from the round trip.
    std::vector<bool> moved(o.nodes.size(), false);
    for (const ObjectValue& v : values) {
        if (v.field == F::Text) {
            edited.text = v.text;
            continue;
        }
        // The number is read before its node is checked, so bad text is reported even for a node
        // that does not exist; a good number for such a node is ignored.
        const auto number = readReal(v.text);
        if (!number) {
            badText = v.text;
            return false;
        }
        switch (v.field) {
        case F::X:
        case F::Y:
        case F::Height: {
            if (v.node < 0 || v.node >= int(world.size())) break;
            // A value replaces one coordinate and leaves the other two as converted from the node.
            // With only Height 12.5 given for node 1, that node keeps its plane position and gets
            // the new height.
            WorldPosition& w = world[std::size_t(v.node)];
            (v.field == F::X ? w.first : v.field == F::Y ? w.second : w.height) = *number;
            moved[std::size_t(v.node)] = true;
            break;
        }
        // Size is whole, so a typed 2.5 is rounded to 3.
        case F::Size: edited.size = int32_t(std::lround(*number)); break;
        case F::Angle: edited.angle = *number; break;
        case F::Text: break;
        }
    }
    for (std::size_t n = 0; n < world.size(); ++n) {
        if (!moved[n]) continue;
        ScenePosition s;
        if (!WorldToScreen(frame, axisOrder, world[n].first, world[n].second, world[n].height, s)) continue;
        edited.nodes[n].x = float(s.x);
        edited.nodes[n].y = float(s.y);
        edited.nodes[n].z = float(s.z);
    }
    o = std::move(edited);
    // Set on every successful call, even if the values equal the old ones.
    dataChanged = true;
    return true;
}

} // namespace kvp::viewer3d
