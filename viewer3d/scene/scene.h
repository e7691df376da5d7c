#pragma once
// The viewer's scene: one root under which every object hangs, each with its hint (the
// "|"-separated text of the object), tag (the slot of its code in the 3D code table), visible
// and pickable flags. Coordinates are scene coordinates: Y up, X along the terrain's rows, Z
// along its columns.
#include <QColor>
#include <QPointF>
#include <QString>

#include <osg/Camera>
#include <osg/Matrix>
#include <osg/Group>
#include <osg/StateSet>
#include <osg/ref_ptr>
#include <osg/Vec3>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace osg {
class Geometry;
class MatrixTransform;
class Node;
} // namespace osg

namespace kvp::viewer3d {

struct ObjectInfo {
    QString hint;
    int tag = 0;
    bool pickable = true;
};

// The look of a surface: its colour (diffuse and ambient), transparency (above 0.01 the diffuse
// alpha, blended), emission and shininess, and a texture or cube map shared from the material
// library (texture coordinates by the object's own coordinates, textureScale units a repeat).
struct SurfaceLook {
    QColor colour = QColor(142, 107, 35);
    double transparency = 0;
    QColor emission = QColor(51, 51, 51);
    float shininess = 5;
    osg::ref_ptr<osg::StateSet> texture;
    float textureScale = 1;
};

// A height field of rows × columns samples (X from -rows/2, Z from -columns/2, one unit a
// cell), every step-th sample of the window rowMin..rowMax × colMin..colMax drawn (the last ones
// always; a maximum below 0 means the last row or column); height(row, column) gives the scene
// height and colour a height's colour. The cells lying strictly inside the hole window are left
// out (the focus area's finer field stands there).
struct HeightFieldSpec {
    int rows = 0, columns = 0, step = 1;
    int rowMin = 0, rowMax = -1, colMin = 0, colMax = -1;
    struct Window {
        int rowMin = 0, rowMax = -1, colMin = 0, colMax = -1;
        bool empty() const { return rowMax < rowMin || colMax < colMin; }
    } hole;
    std::function<float(int row, int column)> height;
    std::function<QColor(float height)> colour;
    // terr41: a colour of the sample itself (marks, shading, a drape) over the height's colour;
    // an invalid QColor leaves the height's colour.
    std::function<QColor(int row, int column)> cellColour;
};

class Scene {
public:
    Scene();

    osg::Group* root() const { return m_root.get(); }

    osg::Node* addHeightField(const HeightFieldSpec& spec, const ObjectInfo& info = {});
    // One polyline, or separate segments (each pair of points) when segments is set.
    osg::Node* addLines(const std::vector<osg::Vec3>& points, const QColor& colour, float width, bool segments,
                        const ObjectInfo& info = {});
    // A point cloud: one colour a point (or one for all), size in pixels.
    osg::Node* addPoints(const std::vector<osg::Vec3>& points, const std::vector<QColor>& colours, float size,
                         const ObjectInfo& info = {});
    // A text facing the screen at a position, size in scene units.
    osg::Node* addText(const osg::Vec3& position, const QString& text, const QColor& colour, float size,
                       const ObjectInfo& info = {});
    // A packed cloud: colours as RGBA bytes, one a point (or one for all).
    osg::Node* addPointCloud(std::vector<osg::Vec3> points, std::vector<std::array<unsigned char, 4>> colours,
                             float size, const ObjectInfo& info = {});

    // An area inside a closed ring (the first point need not be repeated), concave or not.
    osg::Node* addPolygon(const std::vector<osg::Vec3>& ring, const SurfaceLook& look, const ObjectInfo& info = {});
    // Areas of several rings by the even-odd rule: a ring inside another is a hole.
    osg::Node* addMultiPolygon(const std::vector<std::vector<osg::Vec3>>& rings, const SurfaceLook& look,
                               const ObjectInfo& info = {});
    // A width × height rectangle at centre facing normal with up along its height; the texture
    // repeats tilesAcross × tilesUp times.
    osg::Node* addPlane(const osg::Vec3& centre, const osg::Vec3& normal, const osg::Vec3& up, float width,
                        float height, const SurfaceLook& look, int tilesAcross = 1, int tilesUp = 1,
                        const ObjectInfo& info = {});
    // Triangles over vertices, three indices each.
    osg::Node* addMesh(const std::vector<osg::Vec3>& vertices, const std::vector<unsigned>& triangles,
                       const SurfaceLook& look, const ObjectInfo& info = {});
    osg::Node* addBox(const osg::Vec3& centre, const osg::Vec3& size, const SurfaceLook& look,
                      const ObjectInfo& info = {});
    osg::Node* addSphere(const osg::Vec3& centre, float radius, const SurfaceLook& look, const ObjectInfo& info = {});
    // A round tube of radius along a path.
    osg::Node* addPipe(const std::vector<osg::Vec3>& path, float radius, const SurfaceLook& look,
                       const ObjectInfo& info = {});
    // A shaft from from to to, its head a cone a fifth of the length.
    osg::Node* addArrow(const osg::Vec3& from, const osg::Vec3& to, float radius, const SurfaceLook& look,
                        const ObjectInfo& info = {});
    // A width × height rectangle always facing the camera.
    osg::Node* addSprite(const osg::Vec3& centre, float width, float height, const SurfaceLook& look,
                         const ObjectInfo& info = {});
    // A text lying in the scene: reading along direction, its letters up along up.
    osg::Node* addFlatText(const osg::Vec3& position, const QString& text, const QColor& colour, float size,
                           const osg::Vec3& direction, const osg::Vec3& up, const ObjectInfo& info = {});
    // A text on the screen: pixel position from the view's lower left, size in pixels.
    osg::Node* addHudText(const QPointF& pixel, const QString& text, const QColor& colour, float size,
                          const ObjectInfo& info = {});
    // A solid text of the given depth, reading along direction.
    osg::Node* addExtrudedText(const osg::Vec3& position, const QString& text, const SurfaceLook& look, float size,
                               float depth, const osg::Vec3& direction, const osg::Vec3& up = {0, 1, 0},
                               const ObjectInfo& info = {});
    // A model file (OBJ, PLY, 3DS, ...) placed at position, scaled; null when it cannot be read.
    osg::Node* addModel(const QString& file, const osg::Vec3& position, float scale = 1, const ObjectInfo& info = {});
    // Another showing of master at position: master's geometry shared, hint and tag of its own.
    osg::Node* addProxy(osg::Node* master, const osg::Vec3& position, const ObjectInfo& info = {});

    // objects39: a fire burning at position, its flames rising from a ball of colour a tenth of
    // radius; the flames move with the frames drawn (scenefire.cpp).
    osg::Node* addFire(const osg::Vec3& position, float radius, const QColor& colour, const ObjectInfo& info = {});

    // objects39: a plane of addPlane's kind that catches the shadows the scene's objects (the
    // root's children with a hint) cast from the light lightPosition gives at each frame drawn
    // (w 0: a direction; none: no shadows) (sceneshadow.cpp).
    osg::Node* addShadowPlane(const osg::Vec3& centre, const osg::Vec3& normal, const osg::Vec3& up, float width,
                              float height, const SurfaceLook& look, int tilesAcross, int tilesUp,
                              std::function<std::optional<osg::Vec4>()> lightPosition, const ObjectInfo& info = {});
    // The matrix (for row vectors, as the scene's) that takes points along rays from light onto
    // the plane through planePoint with normal.
    static osg::Matrix shadowProjection(const osg::Vec4& light, const osg::Vec3& planePoint, const osg::Vec3& normal);

    // Gives an object (and everything under it) a look.
    static void setLook(osg::Node* object, const SurfaceLook& look);

    // The screen texts' pixel space: the view's size.
    void setHudSize(int width, int height);

    // The target with its three axes through it, spanning lo..hi.
    osg::Node* addTarget(const osg::Vec3& target, const osg::Vec3& lo, const osg::Vec3& hi);

    static void setVisible(osg::Node* node, bool visible);
    static bool isVisible(const osg::Node* node);
    static ObjectInfo info(const osg::Node* node);
    static void setPickable(osg::Node* node, bool pickable);
    // The object of the scene a node belongs to (the child of the root above it), or null.
    osg::Node* objectOf(osg::Node* node) const;

    // Takes one object (a child of the root) out of the scene.
    void remove(osg::Node* object);
    void clear();

private:
    osg::Node* add(osg::Node* node, const ObjectInfo& info);
    osg::ref_ptr<osg::Group> m_root;
    std::vector<osg::ref_ptr<osg::Camera>> m_huds;
    int m_hudWidth = 640, m_hudHeight = 480;
};

} // namespace kvp::viewer3d
