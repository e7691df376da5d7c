#include "viewer3d/scene/sceneview.h"

#include "viewer3d/scene/scene.h"

#include <QSurfaceFormat>

#include <osg/Camera>
#include <osg/Light>
#include <osgViewer/Viewer>

namespace kvp::viewer3d {

void setSceneSurfaceFormat() {
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
}

SceneView::SceneView(Scene& scene, QWidget* parent) : QOpenGLWidget(parent), m_scene(scene) {
    m_viewer = new osgViewer::Viewer;
    m_window = m_viewer->setUpViewerAsEmbeddedInWindow(0, 0, 640, 480);
    m_viewer->setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
    m_viewer->setSceneData(m_scene.root());
    // The camera light: a headlight following the eye.
    m_viewer->setLightingMode(osg::View::HEADLIGHT);
    osg::Camera* camera = m_viewer->getCamera();
    camera->setComputeNearFarMode(osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR);
    setBackground(QColor(108, 147, 180));
}

SceneView::~SceneView() {
    makeCurrent();
    m_viewer = nullptr;
    m_window = nullptr;
    doneCurrent();
}

void SceneView::setBackground(const QColor& colour) {
    m_viewer->getCamera()->setClearColor({float(colour.redF()), float(colour.greenF()), float(colour.blueF()), 1});
    update();
}

void SceneView::lookAt(const osg::Vec3& eye, const osg::Vec3& target, const osg::Vec3& up) {
    m_viewer->getCamera()->setViewMatrixAsLookAt(eye, target, up);
    update();
}

void SceneView::setDepthOfView(double farDistance) {
    m_far = farDistance;
    updateProjection();
}

void SceneView::updateProjection() {
    const double aspect = height() > 0 ? double(width()) / height() : 1.0;
    m_viewer->getCamera()->setProjectionMatrixAsPerspective(45, aspect, std::max(0.1, m_far / 1e6), m_far);
    update();
}

void SceneView::initializeGL() {
    m_window->getState()->setUseModelViewAndProjectionUniforms(false);
}

void SceneView::paintGL() {
    // The widget draws into its own framebuffer object; the viewer must clear and draw there.
    m_viewer->getCamera()->getGraphicsContext()->setDefaultFboId(defaultFramebufferObject());
    m_viewer->frame();
    emit frameDrawn();
}

void SceneView::resizeGL(int w, int h) {
    const qreal ratio = devicePixelRatioF();
    m_window->resized(0, 0, int(w * ratio), int(h * ratio));
    m_viewer->getCamera()->setViewport(0, 0, int(w * ratio), int(h * ratio));
    updateProjection();
}

QImage SceneView::renderToImage() {
    return grabFramebuffer();
}

} // namespace kvp::viewer3d
