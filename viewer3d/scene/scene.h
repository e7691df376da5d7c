#pragma once
// The viewer's scene: one root under which every object hangs, each with its hint (the
// "|"-separated text of the object), tag (the slot of its code in the 3D code table), visible
// and pickable flags. Coordinates are scene coordinates: Y up, X along the terrain's rows, Z
// along its columns.
#include <QColor>
#include <QString>

#include <osg/Group>
#include <osg/ref_ptr>
#include <osg/Vec3>

#include <functional>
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

// A height field of rows × columns samples (X from -rows/2, Z from -columns/2, one unit a
// cell), every step-th sample drawn; height(row, column) gives the scene height and colour a
// height's colour.
struct HeightFieldSpec {
    int rows = 0, columns = 0, step = 1;
    std::function<float(int row, int column)> height;
    std::function<QColor(float height)> colour;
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
    // The target with its three axes through it, spanning lo..hi.
    osg::Node* addTarget(const osg::Vec3& target, const osg::Vec3& lo, const osg::Vec3& hi);

    static void setVisible(osg::Node* node, bool visible);
    static bool isVisible(const osg::Node* node);
    static ObjectInfo info(const osg::Node* node);

    void clear();

private:
    osg::Node* add(osg::Node* node, const ObjectInfo& info);
    osg::ref_ptr<osg::Group> m_root;
};

} // namespace kvp::viewer3d
