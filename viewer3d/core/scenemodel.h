#pragma once
// The viewer's scene objects as data, one list a kind, before anything is drawn. Scene
// building fills the lists from catalogue lines (scenebuilder.h), saving writes them back
// (scenesave.h) and the scene layer draws them. An object keeps the catalogue values of each
// of its nodes (number, origin, extra values, source line) so that a save gives back what was
// read; an object made in the viewer has nodes without them.
//
// Identity: every object built from catalogue data carries a hint of six "|"-separated fields
// (code, point number, first catalogue line, point count, scene class, list position) and a
// tag, the 3D code-table slot of its code; a deleted object has its tag negated.
#include "common/data/undef.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace kvp::viewer3d {

enum class SceneKind : int {
    Polygon,      // faces (TGLPolygon)
    MultiPolygon, // faces with holes (TGLMultiPolygon)
    Plane,        // textured planes, front and back (TGLPlane)
    Mesh,         // single triangles and quads (TGLMesh)
    MeshGroup,    // one mesh a code (TGLMesh)
    Line,         // coded lines (TGLLines)
    Edge,         // face edges of polygons (TGLLines)
    Cube,         // point boxes (TGLCube)
    Pipe,         // pipes (TGLPipe)
    Sphere,       // spheres (TGLSphere)
    Fire,         // fire spheres
    FreeForm,     // loaded 3D symbols (TGLFreeForm)
    Proxy,        // placed copies of 3D symbols (TGLProxyObject)
    Arrow,        // arrows (TGLArrowLine)
    Text,         // flat texts (TGLFlatText)
    HUDText,      // screen texts (TGLAbsoluteHUDText)
    SpaceText,    // 3D texts (TGLSpaceText)
    PointCloud,   // point clouds, one a code or a path line (TGLPoints)
    Sprite,       // sprites (TGLSprite)
};
inline constexpr int sceneKindCount = 19;

// The most objects a list takes.
int KindCapacity(SceneKind kind);
// The scene class of the kind's objects ("TGLPolygon").
QString KindClassName(SceneKind kind);
// The list's name ("PolygonObjects").
QString KindListName(SceneKind kind);
// The lists in the order the build reports full ones.
const std::array<SceneKind, sceneKindCount>& KindReportOrder();

// What a catalogue record gave a node besides its position.
struct NodeRecord {
    QString number;        // point number; empty for a node made in the viewer
    QString origin;        // origin text ("Tekst" for text records)
    double r1 = undefReal, r2 = undefReal, r3 = undefReal, r4 = undefReal;
    int32_t i1 = undefInt, i2 = undefInt, i3 = undefInt;
    QChar digit = u'0';    // geometry digit of the record's code
    int line = -1;         // index of the line in the input; -1 none
};

// A node in scene axes: x along the terrain's rows, y up (undefReal when the record had no
// height and none could be found), z along the columns.
struct SceneNode {
    float x = 0, y = 0, z = 0;
    NodeRecord record;
};

inline constexpr uint32_t noPointColour = 536870911;

struct SceneObject {
    SceneKind kind = SceneKind::Cube;
    QString code;     // object code (the code without its geometry digit)
    QString hint;     // six fields, see above; empty for generated objects
    int tag = 0;      // 3D code-table slot; negative when deleted
    bool visible = true;
    bool pickable = true;
    bool generated = false; // made by the build itself (code texts, back planes): never saved
    bool spline = false;    // lines and pipes through cubic-spline nodes
    bool path = false;      // a point cloud of one line's points (not a code's cloud)
    std::vector<SceneNode> nodes;
    std::vector<uint32_t> colours; // point clouds: a Windows colour a node (noPointColour: none)
    // Texts.
    QString text;
    int32_t size = 100;
    double angle = 0;
    int32_t just = 7;
    // Symbols, copies and sprites.
    std::array<float, 3> direction{0, 0, 1};
    float scale = 1;
    int master = -1; // a copy: position (from 1) of its symbol in the FreeForm list
    // Multi-polygons and meshes: the input lines they were built from, saved unchanged.
    std::vector<int> sourceLines;

    // An object of slot 0 has no negative tag: its deletion is kept by a flag of its own
    // (ops40: picked-object operations).
    bool removed = false;

    bool deleted() const { return tag < 0 || removed; }
};

// One object of the model: its kind and its position in that kind's list (-1: none).
struct ObjectRef {
    SceneKind kind = SceneKind::Cube;
    int index = -1;
    bool valid() const { return index >= 0; }
    friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
};

// A code in use by the scene.
struct UsedCode {
    QString code;
    bool vis = true;
    bool pickable = true;
    int codeIdx = 0;
};

// An eye point of the eye list (a "VPO" box).
struct EyePoint {
    int boxIndex = 0; // position (from 1) in the Cube list
    int32_t focalLength = undefInt;
    double pitch = undefReal, turn = undefReal, distance = 100;
};

struct LightPlacement {
    bool on = false;
    float x = 0, y = 0, z = 0;
};

class SceneModel {
public:
    static constexpr int usedCodeCapacity = 1024;

    const std::vector<SceneObject>& list(SceneKind kind) const { return m_lists[std::size_t(kind)]; }
    std::vector<SceneObject>& list(SceneKind kind) { return m_lists[std::size_t(kind)]; }
    int count(SceneKind kind) const { return int(list(kind).size()); }
    // The object ref names; nullptr when ref is none or out of its list.
    SceneObject* object(ObjectRef ref) {
        return ref.valid() && ref.index < count(ref.kind) ? &list(ref.kind)[std::size_t(ref.index)] : nullptr;
    }
    const SceneObject* object(ObjectRef ref) const { return const_cast<SceneModel*>(this)->object(ref); }
    bool full(SceneKind kind) const { return count(kind) >= KindCapacity(kind); }
    // Appends an object of kind (its position is count(kind) afterwards); nullptr when the list
    // is full. The lists grow as objects come, up to their capacities.
    SceneObject* append(SceneKind kind);
    // Objects of all lists that are not deleted.
    int liveObjects() const;

    // Frees every object and the eye and target lists; the used codes, lights and shadow plane
    // stay.
    void freeObjects();

    // The position of code in usedCodes (from 0), -1 when absent.
    int findUsedCode(const QString& code) const;
    // Sorts usedCodes by code.
    void sortUsedCodes();

    std::vector<UsedCode> usedCodes;
    std::array<LightPlacement, 3> lights{}; // "LS1", "LS2", "LS3"
    bool hasShadowPlane = false;
    SceneObject shadowPlane; // the one shadow-catching plane ("SHPLANE")
    QStringList eyeList, targetList; // point numbers of the eye and target lists
    std::vector<EyePoint> eyePoints;
    std::vector<int> targetPoints; // positions (from 1) in the Cube list

private:
    std::array<std::vector<SceneObject>, sceneKindCount> m_lists;
};

} // namespace kvp::viewer3d
