#pragma once
// The view that renders a Scene: a QOpenGLWidget driving an embedded viewer in the widget's
// own context (single-threaded), with the camera set by eye, target and up.
#include <QColor>
#include <QImage>
#include <QOpenGLWidget>

#include <osg/ref_ptr>
#include <osg/Node>
#include <osg/Vec3>

namespace osg {
class Camera;
}

namespace osgViewer {
class GraphicsWindowEmbedded;
class Viewer;
} // namespace osgViewer

namespace kvp::viewer3d {

class Scene;

// The default surface format of every window: compatibility profile, 24-bit depth. Set before
// the application object is created.
void setSceneSurfaceFormat();

class SceneView : public QOpenGLWidget {
    Q_OBJECT

public:
    explicit SceneView(Scene& scene, QWidget* parent = nullptr);
    ~SceneView() override;

    void setBackground(const QColor& colour);
    void lookAt(const osg::Vec3& eye, const osg::Vec3& target, const osg::Vec3& up = {0, 1, 0});
    void setDepthOfView(double farDistance);
    // The near clipping distance; 0 or less: a millionth of the far one.
    void setNearPlane(double nearDistance);
    double nearPlane() const { return m_near; }
    double depthOfView() const { return m_far; }
    void setFieldOfView(double degrees);
    // One frame rendered and read back at the widget's size.
    QImage renderToImage();
    // One frame at dpi (the screen's dots per inch give the widget's size, more a larger
    // picture of the same view), the picture's resolution set to dpi.
    QImage renderToImage(int dpi);

    osg::Vec3 eye() const { return m_eye; }
    osg::Vec3 target() const { return m_target; }
    osg::Vec3 up() const { return m_up; }
    // The camera moves: around the target (pitch up, turn to the right, degrees; the camera never
    // passes over the top or under the bottom), its distance to the target times factor, both
    // sideways and up in the view's plane, and eye and target together along the view.
    void moveAroundTarget(double pitch, double turn);
    void adjustDistanceToTarget(double factor);
    void pan(double right, double upwards);
    void moveForward(double distance);
    // The visible, pickable object of the scene under a widget position, or null.
    osg::Node* pick(const QPoint& position);

    osgViewer::Viewer* viewer() const { return m_viewer.get(); }

    // The camera that renders the scene (it holds the scene, with its viewport): for picking.
    osg::Camera* camera() const;
    // A widget position as a window pixel of the camera (from the lower left, device pixels).
    QPointF windowPixel(const QPointF& position) const;

signals:
    void frameDrawn();
    // The mouse in the view, for the viewer's navigation and picking.
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void mouseDoubleClicked(QMouseEvent* event);
    void wheelTurned(QWheelEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int w, int h) override;

private:
    void updateProjection();

    Scene& m_scene;
    osg::ref_ptr<osgViewer::Viewer> m_viewer;
    osg::ref_ptr<osgViewer::GraphicsWindowEmbedded> m_window;
    double m_far = 60000;
    double m_near = 0;
    double m_fov = 45;
    osg::Vec3 m_eye{0, 0, 10}, m_target{0, 0, 0}, m_up{0, 1, 0};
};

} // namespace kvp::viewer3d
