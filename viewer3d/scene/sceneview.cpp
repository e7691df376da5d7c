/*
 * Draws a scene inside a Qt OpenGL widget through an embedded osgViewer. The camera moves work out
 * a new eye and target and hand them to lookAt, which stores them, sets the view matrix and
 * schedules a repaint; the lens setters do the same through updateProjection. paintGL then renders
 * one frame into the widget's framebuffer. Mouse events are passed on as signals, and picking uses
 * the same camera that draws.
 */
#include "viewer3d/scene/sceneview.h"

#include "viewer3d/scene/scene.h"

#include <QMouseEvent>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include <osg/Camera>
#include <osg/Light>
#include <osgUtil/LineSegmentIntersector>
#include <osgViewer/Viewer>

#include <algorithm>
#include <cmath>

namespace kvp::viewer3d {

void setSceneSurfaceFormat() {
    QSurfaceFormat format;
    // Fixed-function state such as GL_LIGHTING, which the headlight and the sky work with, exists
    // only in a compatibility profile.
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
    // Planes computed by OSG during culling would replace the ones updateProjection sets.
    camera->setComputeNearFarMode(osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR);
    setBackground(QColor(108, 147, 180));
}

SceneView::~SceneView() {
    // Dropping the viewer and its window may release OpenGL objects, which needs the widget's
    // context to be current.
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
    m_eye = eye;
    m_target = target;
    m_up = up;
    m_viewer->getCamera()->setViewMatrixAsLookAt(eye, target, up);
    update();
}

// Turns the eye's offset into two angles, shifts them and rebuilds the offset at the same
// distance. From eye (0, 0, 10) and target at the origin, both angles are 0; a turn of 90 makes
// the heading -90 and puts the eye at (-10, 0, 0). If eye and target coincide there is no
// direction to turn, so nothing happens.
void SceneView::moveAroundTarget(double pitch, double turn) {
    osg::Vec3d offset = m_eye - m_target;
    const double distance = offset.length();
    if (distance <= 0) return;
    // Angles of the eye seen from the target: heading around Y, elevation above the ground.
    double heading = std::atan2(offset.x(), offset.z());
    // Rounding can push the ratio just past 1, where asin would give NaN.
    double elevation = std::asin(std::clamp(offset.y() / distance, -1.0, 1.0));
    heading -= osg::DegreesToRadians(turn);
    // At a full 90 degrees the view would be parallel to the up vector and the look-at matrix
    // would have no sideways axis.
    const double limit = osg::DegreesToRadians(89.9);
    elevation = std::clamp(elevation + osg::DegreesToRadians(pitch), -limit, limit);
    offset = {distance * std::cos(elevation) * std::sin(heading), distance * std::sin(elevation),
              distance * std::cos(elevation) * std::cos(heading)};
    // Up goes back to Y, the axis the elevation is measured against, even if lookAt was given
    // another one.
    lookAt(m_target + osg::Vec3(offset), m_target, {0, 1, 0});
}

void SceneView::adjustDistanceToTarget(double factor) {
    // A factor of 0 would put the eye on the target, and a negative one on its far side.
    if (factor <= 0) return;
    lookAt(m_target + (m_eye - m_target) * float(factor), m_target, m_up);
}

void SceneView::pan(double right, double upwards) {
    osg::Vec3 view = m_target - m_eye;
    view.normalize();
    // The operator ^ is the cross product: looking along -Z with Y up, side is +X. The second
    // product gives an up square to the view, which m_up need not be.
    osg::Vec3 side = view ^ m_up;
    side.normalize();
    const osg::Vec3 up = side ^ view;
    const osg::Vec3 move = side * float(right) + up * float(upwards);
    lookAt(m_eye + move, m_target + move, m_up);
}

void SceneView::moveForward(double distance) {
    osg::Vec3 view = m_target - m_eye;
    view.normalize();
    const osg::Vec3 move = view * float(distance);
    lookAt(m_eye + move, m_target + move, m_up);
}

// Hits are ordered from near to far. Each node path is walked from the root until objectOf names
// an object; if that one is hidden or not pickable, the walk stops and the next hit behind it is
// tried, so such objects do not block picking.
osg::Node* SceneView::pick(const QPoint& position) {
    const qreal ratio = devicePixelRatioF();
    osgUtil::LineSegmentIntersector::Intersections hits;
    // Widget positions count down from the top in logical pixels, window ones up from the bottom
    // in device pixels: with height 480 and ratio 2, y 100 becomes 760.
    const double x = position.x() * ratio, y = (height() - position.y()) * ratio;
    if (!m_viewer->computeIntersections(m_viewer->getCamera(), osgUtil::Intersector::WINDOW, x, y, hits))
        return nullptr;
    for (const auto& hit : hits)
        for (osg::Node* node : hit.nodePath) {
            osg::Node* object = m_scene.objectOf(node);
            if (object == nullptr) continue;
            if (Scene::isVisible(object) && Scene::info(object).pickable) return object;
            break;
        }
    return nullptr;
}

osg::Camera* SceneView::camera() const {
    return m_viewer->getCamera();
}

QPointF SceneView::windowPixel(const QPointF& position) const {
    const qreal ratio = devicePixelRatioF();
    return {position.x() * ratio, (height() - position.y()) * ratio};
}

void SceneView::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event);
}

void SceneView::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event);
}

void SceneView::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event);
}

void SceneView::mouseDoubleClickEvent(QMouseEvent* event) {
    emit mouseDoubleClicked(event);
}

void SceneView::wheelEvent(QWheelEvent* event) {
    emit wheelTurned(event);
}

void SceneView::setDepthOfView(double farDistance) {
    m_far = farDistance;
    updateProjection();
}

void SceneView::setNearPlane(double nearDistance) {
    m_near = nearDistance;
    updateProjection();
}

void SceneView::setFieldOfView(double degrees) {
    m_fov = std::clamp(degrees, 1.0, 170.0);
    updateProjection();
}

void SceneView::updateProjection() {
    const double aspect = height() > 0 ? double(width()) / height() : 1.0;
    // A near distance that was set is held to half the far one, so the planes cannot meet or swap.
    // The automatic one never goes under 0.1: for a far distance of 60000 it is max(0.1, 0.06) =
    // 0.1.
    m_viewer->getCamera()->setProjectionMatrixAsPerspective(
        m_fov, aspect, m_near > 0 ? std::min(m_near, m_far / 2) : std::max(0.1, m_far / 1e6), m_far);
    update();
}

void SceneView::initializeGL() {
    // Matrices go through OpenGL's built-in stacks instead of OSG's own uniforms, which suits the
    // compatibility profile.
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
    // Qt passes logical pixels, while the window, viewport and HUD take device pixels: 640 at
    // ratio 1.5 becomes 960.
    m_window->resized(0, 0, int(w * ratio), int(h * ratio));
    m_viewer->getCamera()->setViewport(0, 0, int(w * ratio), int(h * ratio));
    m_scene.setHudSize(int(w * ratio), int(h * ratio));
    updateProjection();
}

QImage SceneView::renderToImage() {
    // This repaints through paintGL, so frameDrawn is emitted as well; the dpi version calls the
    // viewer directly and emits nothing.
    return grabFramebuffer();
}

QImage SceneView::renderToImage(int dpi) {
    const double screen = logicalDpiX() > 0 ? logicalDpiX() : 96;
    if (dpi <= 0) dpi = int(screen);
    const qreal ratio = devicePixelRatioF();
    const QSize own(int(width() * ratio), int(height() * ratio));
    // Both sides scale by dpi over the screen's own value, so the aspect stays the same apart from
    // rounding and the projection needs no new setup: 800 x 600 on a 96 dpi screen gives 1600 x
    // 1200 at 192.
    const QSize size(std::max(1, int(std::lround(own.width() * dpi / screen))),
                     std::max(1, int(std::lround(own.height() * dpi / screen))));
    // Drawn into a framebuffer of its own at that size; the view's own size is then restored.
    makeCurrent();
    // Without this attachment the framebuffer would hold colour only, and the scene could not be
    // depth-tested.
    QOpenGLFramebufferObject fbo(size, QOpenGLFramebufferObject::CombinedDepthStencil);
    osg::Camera* camera = m_viewer->getCamera();
    m_window->resized(0, 0, size.width(), size.height());
    camera->setViewport(0, 0, size.width(), size.height());
    camera->getGraphicsContext()->setDefaultFboId(fbo.handle());
    fbo.bind();
    m_viewer->frame();
    fbo.release();
    // Reading the pixels back needs the context, so it comes before doneCurrent.
    QImage image = fbo.toImage();
    m_window->resized(0, 0, own.width(), own.height());
    camera->setViewport(0, 0, own.width(), own.height());
    camera->getGraphicsContext()->setDefaultFboId(defaultFramebufferObject());
    doneCurrent();
    image = image.convertToFormat(QImage::Format_RGB32);
    // An inch is 0.0254 m, so 96 dpi is stored as 3780 dots per metre.
    const int perMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    return image;
}

} // namespace kvp::viewer3d
