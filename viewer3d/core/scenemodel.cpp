/*
 * Holds the fixed facts of each scene kind and the list operations of the scene model. One table,
 * indexed by the kind's enum value, supplies the capacities and names; the capacity decides
 * through full() whether append adds an object or returns null. Deleted objects stay in their
 * lists and still count towards capacity, so positions held elsewhere remain valid until
 * freeObjects.
 */
#include "viewer3d/core/scenemodel.h"

#include <algorithm>

namespace kvp::viewer3d {

namespace {

struct KindInfo {
    int capacity;
    const char16_t* className;
    const char16_t* listName;
};

// Rows must stand in SceneKind's order, since the enum value is the index; a forgotten last row
// would be zero-filled, giving capacity 0 and null names.
constexpr KindInfo kinds[sceneKindCount] = {
    {100000, u"TGLPolygon", u"PolygonObjects"},
    {10000, u"TGLMultiPolygon", u"MultiPolygonObjects"},
    {50000, u"TGLPlane", u"planeObjects"},
    {10000, u"TGLMesh", u"MeshObjects"},
    {100, u"TGLMesh", u"MeshGroupObjects"},
    {50000, u"TGLLines", u"LineObjects"},
    {50000, u"TGLLines", u"EdgeObjects"},
    {100000, u"TGLCube", u"CubeObjects"},
    {50000, u"TGLPipe", u"PipeObjects"},
    {10000, u"TGLSphere", u"SphereObjects"},
    {50, u"TGLSphere", u"FireObjects"},
    {500, u"TGLFreeForm", u"FreeFormObjects"},
    {10000, u"TGLProxyObject", u"ProxyObjects"},
    {500, u"TGLArrowLine", u"ArrowObjects"},
    {500, u"TGLFlatText", u"TextObjects"},
    {500, u"TGLAbsoluteHUDText", u"HUDTextObjects"},
    {500, u"TGLSpaceText", u"SpaceTextObjects"},
    {50, u"TGLPoints", u"PointArrObjects"},
    {100000, u"TGLSprite", u"SpriteObjects"},
};

} // namespace

int KindCapacity(SceneKind kind) {
    return kinds[std::size_t(kind)].capacity;
}

QString KindClassName(SceneKind kind) {
    return QString::fromUtf16(kinds[std::size_t(kind)].className);
}

QString KindListName(SceneKind kind) {
    return QString::fromUtf16(kinds[std::size_t(kind)].listName);
}

const std::array<SceneKind, sceneKindCount>& KindReportOrder() {
    using K = SceneKind;
    static const std::array<SceneKind, sceneKindCount> order{
        K::Mesh,      K::MeshGroup,  K::Plane,   K::Text,   K::MultiPolygon, K::Polygon,    K::Edge,
        K::Proxy,     K::FreeForm,   K::Sphere,  K::Fire,   K::SpaceText,    K::HUDText,    K::PointCloud,
        K::Cube,      K::Pipe,       K::Arrow,   K::Line,   K::Sprite};
    return order;
}

SceneObject* SceneModel::append(SceneKind kind) {
    // With 50 Fire objects, count 50 >= capacity 50, so the 51st is refused.
    if (full(kind)) return nullptr;
    auto& l = list(kind);
    l.emplace_back();
    l.back().kind = kind;
    // The pointer holds only until the list next grows, as the vector may move its objects; keep
    // an ObjectRef for longer use.
    return &l.back();
}

int SceneModel::liveObjects() const {
    int n = 0;
    for (const auto& l : m_lists)
        for (const SceneObject& o : l) n += o.deleted() ? 0 : 1;
    return n;
}

void SceneModel::freeObjects() {
    for (auto& l : m_lists) {
        l.clear();
        l.shrink_to_fit();
    }
    // Eye and target points store positions in the Cube list, so they must go with it.
    eyeList.clear();
    targetList.clear();
    eyePoints.clear();
    targetPoints.clear();
}

int SceneModel::findUsedCode(const QString& code) const {
    for (std::size_t i = 0; i < usedCodes.size(); ++i)
        if (usedCodes[i].code == code) return int(i);
    return -1;
}

// Moves entries, so indices from findUsedCode go stale; stability keeps the same duplicate first.
void SceneModel::sortUsedCodes() {
    std::stable_sort(usedCodes.begin(), usedCodes.end(),
                     [](const UsedCode& a, const UsedCode& b) { return a.code < b.code; });
}

} // namespace kvp::viewer3d
