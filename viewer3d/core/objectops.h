#pragma once
// Operations on one object of the scene model, as the picked-object commands use them: delete
// and restore by marking, a copy one scene unit off, the lift of every visible object, and a
// move to typed catalogue coordinates that can be confirmed or undone. They change the model
// only; the caller shows the changed objects again and keeps its change flag.
#include "viewer3d/core/sceneaxes.h"
#include "viewer3d/core/sceneframe.h"
#include "viewer3d/core/scenemodel.h"

#include <QString>

#include <optional>
#include <vector>

namespace kvp::viewer3d {

inline const QString pickFirstMessage = QStringLiteral("Udpeg objekt først...");
inline const QString pickFirstDeleteMessage = QStringLiteral("Udpeg objekt først ...");
inline const QString lineCopyMessage = QStringLiteral("Linje-objekter kan ikke kopieres...");
inline const QString lineMoveMessage = QStringLiteral("Linje-objekter kan ikke flyttes...");
inline const QString pickMovableMessage = QStringLiteral("Udpeg flytbart objekt først...");

// Hides ref and marks it deleted: its tag negated, or for slot 0 its removed flag. Screen texts
// are not deleted here. Empty on success, else the message to show.
QString DeleteObject(SceneModel& model, ObjectRef ref);
// The mark itself, for every kind (the object tree deletes screen texts too).
void MarkDeleted(SceneObject& o);
// Brings a deleted object back, shown; false when ref is not deleted.
bool RestoreObject(SceneModel& model, ObjectRef ref);

struct CopyOutcome {
    ObjectRef copy;  // the new object; none when nothing was copied
    QString message; // why not; empty also when a full list quietly took nothing
};
// A copy of ref one scene unit off in x, y and z: boxes and spheres with point number "1", areas
// and pipes with "<code>.1", a symbol as a placed copy numbered after lastPnr (which advances).
CopyOutcome CopyObject(SceneModel& model, ObjectRef ref, QString& lastPnr);

// Lifts every visible object (point clouds: every one not deleted) by v scene units, each from
// its own height; nodes without a height keep none. The objects changed.
std::vector<ObjectRef> RaiseVisibleObjects(SceneModel& model, float v);

// A move of one object: its anchor (the first node) follows typed catalogue coordinates; the
// whole object goes along. Confirming also moves the vertex a snap point stands for; undoing
// puts the object back as it was.
class ObjectMove {
public:
    // Begins moving ref; false (nothing kept) for an object without nodes, a line, and faces
    // with holes and meshes (saved as the lines they were read from).
    bool start(const SceneModel& model, ObjectRef ref);
    bool active() const { return m_before.has_value(); }
    ObjectRef object() const { return m_ref; }
    // The anchor's scene position when the move began.
    ScenePosition origin() const { return m_origin; }
    // The anchor's catalogue coordinates when the move began.
    WorldPosition originWorld(const SceneFrame& frame, const QString& axisOrder) const;
    // Places the anchor at catalogue coordinates (first, second, height).
    bool moveToWorld(SceneModel& model, const SceneFrame& frame, const QString& axisOrder, double first,
                     double second, double height);
    // Places the anchor at a scene position.
    void moveTo(SceneModel& model, const ScenePosition& p);
    // Keeps the move; the objects changed (the moved one and a snap point's owner).
    std::vector<ObjectRef> confirm(SceneModel& model);
    // Puts the object back as it was.
    void cancel(SceneModel& model);

private:
    ObjectRef m_ref;
    std::optional<SceneObject> m_before;
    ScenePosition m_origin;
};

// A number typed into a field: blanks trimmed, a comma read as a point; false when no number.
bool ReadFieldNumber(const QString& text, double& value);

} // namespace kvp::viewer3d
