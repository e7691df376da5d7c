#pragma once
// The view that renders a Scene: a QOpenGLWidget driving an embedded viewer in the widget's
// own context (single-threaded), with the camera set by eye, target and up.
#include <QColor>
#include <QImage>
#include <QOpenGLWidget>

#include <osg/ref_ptr>
#include <osg/Vec3>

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
    // One frame rendered and read back at the widget's size.
    QImage renderToImage();

    osgViewer::Viewer* viewer() const { return m_viewer.get(); }

signals:
    void frameDrawn();

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int w, int h) override;

private:
    void updateProjection();

    Scene& m_scene;
    osg::ref_ptr<osgViewer::Viewer> m_viewer;
    osg::ref_ptr<osgViewer::GraphicsWindowEmbedded> m_window;
    double m_far = 60000;
};

} // namespace kvp::viewer3d
