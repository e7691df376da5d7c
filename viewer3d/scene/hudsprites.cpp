#include "viewer3d/scene/hudsprites.h"

#include "viewer3d/scene/scene.h"

#include <osg/BlendFunc>
#include <osg/Camera>
#include <osg/Geode>

#include <array>

namespace kvp::viewer3d {

namespace {

osg::Geometry* shapeOf(const std::vector<osg::Vec3>& corners, GLenum mode, const QColor& colour) {
    auto* g = new osg::Geometry;
    auto* v = new osg::Vec3Array(corners.begin(), corners.end());
    g->setVertexArray(v);
    auto* c = new osg::Vec4Array(1);
    (*c)[0] = {float(colour.redF()), float(colour.greenF()), float(colour.blueF()), float(colour.alphaF())};
    g->setColorArray(c, osg::Array::BIND_OVERALL);
    g->addPrimitiveSet(new osg::DrawArrays(mode, 0, GLsizei(corners.size())));
    g->setDataVariance(osg::Object::DYNAMIC);
    return g;
}

} // namespace

HudSprites::HudSprites(Scene& scene) : m_camera(new osg::Camera) {
    m_camera->setReferenceFrame(osg::Transform::ABSOLUTE_RF);
    m_camera->setViewMatrix(osg::Matrix::identity());
    m_camera->setClearMask(GL_DEPTH_BUFFER_BIT);
    m_camera->setRenderOrder(osg::Camera::POST_RENDER, 10);
    m_camera->setAllowEventFocus(false);
    osg::StateSet* state = m_camera->getOrCreateStateSet();
    state->setMode(GL_LIGHTING, osg::StateAttribute::OFF | osg::StateAttribute::OVERRIDE);
    state->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
    state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
    state->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
    setViewSize(640, 480);
    scene.root()->addChild(m_camera.get());
    Scene::setPickable(m_camera.get(), false);
}

int HudSprites::add(osg::Geometry* geometry) {
    auto* place = new osg::MatrixTransform;
    auto* geode = new osg::Geode;
    geode->addDrawable(geometry);
    place->addChild(geode);
    m_camera->addChild(place);
    m_places.emplace_back(place);
    m_shapes.emplace_back(geometry);
    m_placement.push_back({0, 0, 1, 1, 0});
    return int(m_shapes.size()) - 1;
}

int HudSprites::addSquare(const QColor& colour) {
    return add(shapeOf({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}, GL_QUADS, colour));
}

int HudSprites::addArrow(const QColor& colour) {
    return add(shapeOf({{0, 0.5f, 0}, {-0.3f, -0.5f, 0}, {0, -0.25f, 0}, {0.3f, -0.5f, 0}}, GL_TRIANGLE_FAN, colour));
}

void HudSprites::place(int shape, const QPointF& centre, double width, double height, double degrees) {
    if (shape < 0 || shape >= int(m_shapes.size())) return;
    m_placement[std::size_t(shape)] = {centre.x(), centre.y(), width, height, degrees};
    const double y = m_height - centre.y();
    m_places[std::size_t(shape)]->setMatrix(osg::Matrix::scale(width, height, 1) *
                                            osg::Matrix::rotate(osg::DegreesToRadians(-degrees), 0, 0, 1) *
                                            osg::Matrix::translate(centre.x(), y, 0));
}

void HudSprites::setColour(int shape, const QColor& colour) {
    if (shape < 0 || shape >= int(m_shapes.size())) return;
    auto* c = static_cast<osg::Vec4Array*>(m_shapes[std::size_t(shape)]->getColorArray());
    (*c)[0] = {float(colour.redF()), float(colour.greenF()), float(colour.blueF()), float(colour.alphaF())};
    c->dirty();
}

QColor HudSprites::colour(int shape) const {
    if (shape < 0 || shape >= int(m_shapes.size())) return {};
    const auto* c = static_cast<const osg::Vec4Array*>(m_shapes[std::size_t(shape)]->getColorArray());
    return QColor::fromRgbF((*c)[0].r(), (*c)[0].g(), (*c)[0].b(), (*c)[0].a());
}

void HudSprites::setViewSize(int width, int height) {
    m_height = std::max(height, 1);
    m_camera->setProjectionMatrixAsOrtho2D(0, std::max(width, 1), 0, m_height);
    for (std::size_t i = 0; i < m_placement.size(); ++i) {
        const auto& p = m_placement[i];
        place(int(i), {p[0], p[1]}, p[2], p[3], p[4]);
    }
}

void HudSprites::setVisible(bool visible) {
    Scene::setVisible(m_camera.get(), visible);
}

void HudSprites::setShapeVisible(int shape, bool visible) {
    if (shape < 0 || shape >= int(m_places.size())) return;
    Scene::setVisible(m_places[std::size_t(shape)].get(), visible);
}

bool HudSprites::shapeVisible(int shape) const {
    return shape >= 0 && shape < int(m_places.size()) && Scene::isVisible(m_places[std::size_t(shape)].get());
}

QRectF HudSprites::placement(int shape) const {
    if (shape < 0 || shape >= int(m_placement.size())) return {};
    const auto& p = m_placement[std::size_t(shape)];
    return {p[0] - p[2] / 2, p[1] - p[3] / 2, p[2], p[3]};
}

} // namespace kvp::viewer3d
