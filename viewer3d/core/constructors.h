#pragma once
// New objects entering a scene that is already loaded (drawing, copying, the profile, imported
// point lists, the grid plane): one constructor a kind, each taking the points of the shared
// point buffer and a code, looking the code up in the 3D code table, and appending one object
// (or one a point) to the kind's list with the identity the rest of the viewer relies on: the
// six-field hint, the tag (the code's row, 0 when it has none) and the pickable flag. The caller
// fills and empties the buffer and shows the new objects. At a list's limit nothing is built.
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/scenebuilder.h"
#include "viewer3d/core/scenemodel.h"

#include <QString>

#include <vector>

namespace kvp::viewer3d {

class SceneConstructors {
public:
    SceneConstructors(SceneModel& model, const Code3DTable& table, const SceneBuildSettings& settings = {});

    // The object's points, scene coordinates (x, z horizontal, y up); a cloud's colours beside.
    std::vector<SceneNode> pointBuffer;
    std::vector<uint32_t> pointColours;
    // The index in the input of the first catalogue line written for the object; 0 for none.
    int firstRecordLine = 0;
    // The running point number of placed symbol copies.
    QString lastPnr;

    // The most objects a constructor puts in a list (the list's last position).
    static int limit(SceneKind kind);

    ObjectRef addLine3D(const QString& pnr, const QString& code);
    ObjectRef addArrow3D(const QString& pnr, const QString& code);
    ObjectRef addPipe3D(const QString& pnr, const QString& code);
    // The area and, while the edge list has room, its edge line (no hint, shown only with edges).
    ObjectRef addPolygon3D(const QString& pnr, const QString& code);
    // One area a triangle of the points' Delaunay triangulation in the horizontal plane.
    std::vector<ObjectRef> addMesh3D(const QString& pnr, const QString& code);
    // A textured rectangle from the first four points; front: facing along c0c1 × c0c3, else
    // the other way (drawing makes both). Nothing with fewer than four points.
    ObjectRef addPlane3D(const QString& pnr, const QString& code, bool front);
    std::vector<ObjectRef> addSphere3D(const QString& pnr, const QString& code);
    std::vector<ObjectRef> addSprite3D(const QString& pnr, const QString& code);
    std::vector<ObjectRef> addCube3D(const QString& pnr, const QString& code);
    // Adds the points with their colours to the code's one point cloud, made when missing.
    ObjectRef addPointArrObjects3D(const QString& code);
    // A 3D symbol at the first point: a copy of the code's last loaded symbol for "3DSP", else
    // the symbol itself. Without its model file message gets "Symbol: <file> ikke fundet!".
    ObjectRef add3DS3D(const QString& pnr, const QString& code, QString* message = nullptr);
    ObjectRef addHUDText(const QString& text, const QString& code, int size, float x, float y, float z);
    ObjectRef addText(const QString& text, const QString& code, double rotation, int size, float x, float y, float z);
    ObjectRef add3DText(const QString& text, const QString& code, double rotation, int size, float x, float y,
                        float z);
    // A pickable point box; a "TPO" code joins the target list and is not pickable.
    ObjectRef addPoint(const QString& pnr, const QString& code, float x, float y, float z);

private:
    struct Entry {
        int row = 0; // 0: the code has no entry
        const table_data_3d* data = nullptr;
    };
    Entry lookup(const QString& code) const;
    SceneObject* begin(SceneKind kind, const Entry& e, bool entryPickable);
    void setHint(SceneObject& o, const QString& code, const QString& pnr, int count, int line) const;
    ObjectRef refOf(SceneKind kind) const { return {kind, m_model.count(kind) - 1}; }

    SceneModel& m_model;
    const Code3DTable& m_table;
    SceneBuildSettings m_settings;
};

} // namespace kvp::viewer3d
