#include "viewer3d/scene/lights.h"

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Light>
#include <osg/LineWidth>
#include <osg/Material>
#include <osg/MatrixTransform>
#include <osg/Shape>
#include <osg/ShapeDrawable>
#include <osgViewer/Viewer>

#include <algorithm>

namespace kvp::viewer3d {

namespace {

osg::Vec4 vec4(const LightColour& c) {
    return {c.r, c.g, c.b, c.a};
}

osg::Vec3 vec3(const LightVec& v) {
    return {v[0], v[1], v[2]};
}

// The camera light is the view's headlight, light 0; the others take the next numbers.
int glLightNumber(int index) {
    return index < CameraLight ? index + 1 : index;
}

void setLight(osg::Light& gl, const LightState& l, bool headlight) {
    const osg::Vec4 black(0, 0, 0, 1);
    gl.setDiffuse(l.shining ? vec4(l.diffuse) : black);
    gl.setAmbient(l.shining ? vec4(l.ambient) : black);
    gl.setSpecular(l.shining ? vec4(l.specular) : black);
    gl.setConstantAttenuation(l.constantAttenuation);
    gl.setLinearAttenuation(l.linearAttenuation);
    gl.setQuadraticAttenuation(l.quadraticAttenuation);
    gl.setSpotExponent(l.spotExponent);
    if (headlight) {
        if (l.style == LightStyle::Spot && l.spotCutoff < 90) {
            // A narrow cone from the eye along the view, from the camera to the target.
            gl.setPosition({0, 0, 0, 1});
            gl.setDirection({0, 0, -1});
            gl.setSpotCutoff(l.spotCutoff);
            return;
        }
        // A cone of 90 degrees or more takes in everything in front of the camera: the light
        // shines along the view, and its constant attenuation divides its colours as it would
        // those of a light at the eye.
        const float k = 1 / std::max(l.constantAttenuation, 0.01f);
        auto scaled = [k](const osg::Vec4& c) { return osg::Vec4(c.r() * k, c.g() * k, c.b() * k, c.a()); };
        gl.setDiffuse(scaled(gl.getDiffuse()));
        gl.setSpecular(scaled(gl.getSpecular()));
        gl.setPosition({0, 0, 1, 0});
        gl.setSpotCutoff(180);
        return;
    }
    const osg::Vec3 direction = vec3(l.spotDirection);
    switch (l.style) {
    case LightStyle::Omni:
        gl.setPosition({vec3(l.position), 1});
        gl.setSpotCutoff(180);
        break;
    case LightStyle::Spot:
        gl.setPosition({vec3(l.position), 1});
        gl.setDirection(direction);
        gl.setSpotCutoff(l.spotCutoff);
        break;
    case LightStyle::Parallel:
    case LightStyle::ParallelSpot:
        // Rays all along the spot direction; a parallel light has no cone in this renderer.
        gl.setPosition({-direction, 0});
        gl.setSpotCutoff(180);
        break;
    }
}

} // namespace

SceneLights::SceneLights(osgViewer::Viewer* viewer) : m_viewer(viewer), m_top(new osg::Group) {
    m_top->setName("Environment");
    osg::StateSet* state = m_top->getOrCreateStateSet();
    for (int i = 0; i < 6; ++i) {
        if (i == CameraLight) continue;
        auto* source = new osg::LightSource;
        source->getLight()->setLightNum(glLightNumber(i));
        source->setReferenceFrame(osg::LightSource::RELATIVE_RF);
        source->setStateSetModes(*state, osg::StateAttribute::ON);
        m_top->addChild(source);
        m_sources[std::size_t(i)] = source;
    }
    auto* rays = new osg::Geode;
    rays->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    rays->getOrCreateStateSet()->setAttributeAndModes(new osg::LineWidth(2));
    for (int i : {int(LS1), int(LS2), int(LS3), int(SunLight)}) {
        auto* ray = new osg::Geometry;
        ray->setVertexArray(new osg::Vec3Array(2));
        auto* colour = new osg::Vec4Array;
        colour->push_back(i == SunLight ? osg::Vec4(1, 0.9f, 0.2f, 1) : osg::Vec4(1, 1, 0.6f, 1));
        ray->setColorArray(colour, osg::Array::BIND_OVERALL);
        ray->addPrimitiveSet(new osg::DrawArrays(GL_LINES, 0, 2));
        ray->setNodeMask(0);
        rays->addDrawable(ray);
        m_rays[std::size_t(i)] = ray;
    }
    m_top->addChild(rays);
    m_sun = new osg::MatrixTransform;
    auto* disc = new osg::Geode;
    auto* sphere = new osg::ShapeDrawable(new osg::Sphere({0, 0, 0}, 150));
    sphere->setColor({1, 0.85f, 0.1f, 1});
    disc->addDrawable(sphere);
    disc->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    m_sun->addChild(disc);
    m_sun->setNodeMask(0);
    m_top->addChild(m_sun);
    m_fog = new osg::Fog;
    m_fog->setMode(osg::Fog::EXP2);
    osg::Node* scene = m_viewer->getSceneData();
    if (scene) m_top->addChild(scene);
    m_viewer->setSceneData(m_top);
}

void SceneLights::apply(int index, const LightState& light) {
    if (index < 0 || index >= 6) return;
    if (index == CameraLight) {
        if (osg::Light* head = m_viewer->getLight()) setLight(*head, light, true);
        return;
    }
    setLight(*m_sources[std::size_t(index)]->getLight(), light, false);
}

const osg::Light* SceneLights::light(int index) const {
    if (index < 0 || index >= 6) return nullptr;
    if (index == CameraLight) return m_viewer->getLight();
    return m_sources[std::size_t(index)]->getLight();
}

void SceneLights::setRay(int index, const LightVec& from, const LightVec& to, bool visible) {
    if (index < 0 || index >= 6 || !m_rays[std::size_t(index)]) return;
    osg::Geometry* ray = m_rays[std::size_t(index)].get();
    auto* points = static_cast<osg::Vec3Array*>(ray->getVertexArray());
    (*points)[0] = vec3(from);
    (*points)[1] = vec3(to);
    points->dirty();
    ray->dirtyBound();
    ray->setNodeMask(visible ? ~0u : 0u);
}

bool SceneLights::rayVisible(int index) const {
    return index >= 0 && index < 6 && m_rays[std::size_t(index)] &&
           m_rays[std::size_t(index)]->getNodeMask() != 0;
}

void SceneLights::setSunPicture(const LightVec& position, bool visible) {
    m_sun->setMatrix(osg::Matrix::translate(vec3(position)));
    m_sun->setNodeMask(visible ? ~0u : 0u);
}

bool SceneLights::sunPictureVisible() const {
    return m_sun->getNodeMask() != 0;
}

void SceneLights::setFog(bool on, const LightColour& colour, float density) {
    m_fogOn = on;
    LightColour c = colour;
    c.a = density;
    m_fog->setColor(vec4(c));
    m_fog->setDensity(density);
    m_top->getOrCreateStateSet()->setAttributeAndModes(m_fog, on ? osg::StateAttribute::ON
                                                                 : osg::StateAttribute::OFF);
}

} // namespace kvp::viewer3d
