#pragma once
// Flat shapes drawn over the scene in screen pixels (origin top left, as the mouse gives them):
// squares for buttons and an arrow that turns, all in one layer that can be shown or hidden.
// The layer is an object of the scene that is never picked.
#include <QColor>
#include <QPointF>
#include <QRectF>

#include <osg/Geometry>
#include <osg/MatrixTransform>
#include <osg/ref_ptr>

#include <array>
#include <vector>

namespace kvp::viewer3d {

class Scene;

class HudSprites {
public:
    explicit HudSprites(Scene& scene);

    // A width × height square, or an arrow pointing up before it turns.
    int addSquare(const QColor& colour);
    int addArrow(const QColor& colour);
    // Centre, size, turn (degrees, clockwise on the screen) and colour of a shape.
    void place(int shape, const QPointF& centre, double width, double height, double degrees = 0);
    void setColour(int shape, const QColor& colour);
    QColor colour(int shape) const;
    // The view's size in pixels.
    void setViewSize(int width, int height);
    void setVisible(bool visible);
    // One shape shown or hidden within the layer; its centre and size as last placed.
    void setShapeVisible(int shape, bool visible);
    bool shapeVisible(int shape) const;
    QRectF placement(int shape) const;
    osg::Node* node() const { return m_camera.get(); }

private:
    int add(osg::Geometry* geometry);

    osg::ref_ptr<osg::Camera> m_camera;
    std::vector<osg::ref_ptr<osg::MatrixTransform>> m_places;
    std::vector<osg::ref_ptr<osg::Geometry>> m_shapes;
    int m_height = 480;
    std::vector<std::array<double, 5>> m_placement; // x, y, width, height, degrees
};

} // namespace kvp::viewer3d
