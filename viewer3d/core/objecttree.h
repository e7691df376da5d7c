#pragma once
// The scene's objects as a tree: one root a kind with objects ("<type name>(<class>) (<count>)")
// and one entry an object ("<n>: <Hint>"), each with its state; deleting, restoring and
// retexting the object an entry names; and the editable values of one object (world
// coordinates of its nodes, text, size, angle) read back into it.
#include "viewer3d/core/sceneframe.h"
#include "viewer3d/core/scenemodel.h"

#include <QString>

#include <array>
#include <vector>

namespace kvp::viewer3d {

enum class ObjectState { Shown, Hidden, Deleted };

struct ObjectTreeEntry {
    QString text;
    ObjectState state = ObjectState::Shown;
    ObjectRef ref;
};

struct ObjectTreeKind {
    SceneKind kind = SceneKind::Polygon;
    QString text;
    std::vector<ObjectTreeEntry> entries;
};

// The kinds in the tree's order (sprites and face edges are not listed).
const std::vector<SceneKind>& ObjectTreeKinds();
ObjectState StateOf(const SceneObject& o);
// The tree of the model: the kinds with at least one object, in the tree's order.
std::vector<ObjectTreeKind> FillObjectTree(const SceneModel& model);
// The root and entry positions of ref in tree; false when it is not listed.
bool FindInObjectTree(const std::vector<ObjectTreeKind>& tree, ObjectRef ref, int& root, int& entry);

// Marks the object deleted (its tag negated) and hides it; false when it is none or already
// deleted. Sets dataChanged.
bool DeleteTreeObject(SceneModel& model, ObjectRef ref, bool& dataChanged);
// Takes a deleted object back: its tag negated again, shown when its code is shown. Sets
// dataChanged, so that closing asks before the restored object is lost.
bool RestoreTreeObject(SceneModel& model, ObjectRef ref, bool& dataChanged);
// Texts only: the new text; sets dataChanged.
bool ChangeTreeObjectText(SceneModel& model, ObjectRef ref, const QString& text, bool& dataChanged);
bool IsTextKind(SceneKind kind);
// The scene point that stands for the object (its first node).
bool ObjectReferencePoint(const SceneObject& o, std::array<float, 3>& point);

// One editable value of an object.
struct ObjectValue {
    enum class Field { X, Y, Height, Text, Size, Angle };
    Field field = Field::X;
    int node = 0; // the node the coordinate belongs to
    QString text;
};
// The values shown for editing: per node x, y and height for lines, faces and pipes; the
// position for boxes, spheres, sprites and 3D models; position, text, size (and for flat and 3D
// texts the angle) for texts. None for other kinds.
std::vector<ObjectValue> ObjectEditValues(const SceneObject& o, const SceneFrame& frame, const QString& axisOrder);
// Snap points keep their place: their values cannot be applied.
bool ObjectValuesApplicable(const SceneObject& o);
// Writes the values into o. Every value is read first: the first that is no number gives false
// with badText its text, and o stays as it was. Sets dataChanged on success.
bool ApplyObjectEditValues(SceneObject& o, const std::vector<ObjectValue>& values, const SceneFrame& frame,
                           const QString& axisOrder, QString& badText, bool& dataChanged);

} // namespace kvp::viewer3d
