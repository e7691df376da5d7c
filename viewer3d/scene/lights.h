#pragma once
// The lights of a view: the six light sources of the light page with their ray lines and the
// sun's picture, and the fog. The camera light is the view's own headlight, so it follows the
// camera; the others are light sources in the scene. Everything hangs in a group above the
// scene's object root, so a reload of the objects leaves the lights as they are.
#include "viewer3d/core/lights.h"

#include <osg/Fog>
#include <osg/Geometry>
#include <osg/Group>
#include <osg/LightSource>
#include <osg/MatrixTransform>
#include <osg/ref_ptr>

#include <array>

namespace osgViewer {
class Viewer;
}

namespace kvp::viewer3d {

class SceneLights {
public:
    // Puts a group with the lights, the fog and the environment above the viewer's scene data.
    explicit SceneLights(osgViewer::Viewer* viewer);

    // Sets one light (LightIndex) as the data says; a light that does not shine gives no light.
    void apply(int index, const LightState& light);
    const osg::Light* light(int index) const;

    // The ray line of LS1..LS3 and the sun, from the light to the target; hidden or shown.
    void setRay(int index, const LightVec& from, const LightVec& to, bool visible);
    bool rayVisible(int index) const;
    // The sun's picture at its position (shown all the time once the sun was placed).
    void setSunPicture(const LightVec& position, bool visible);
    bool sunPictureVisible() const;

    // The fog: on or off, its colour (the background's) and density (the colour's alpha).
    void setFog(bool on, const LightColour& colour, float density);
    bool fogOn() const { return m_fogOn; }
    const osg::Fog* fog() const { return m_fog.get(); }

    // The group above the scene's root, for further surroundings (the sky dome).
    osg::Group* environment() const { return m_top.get(); }

private:
    osgViewer::Viewer* m_viewer;
    osg::ref_ptr<osg::Group> m_top;
    std::array<osg::ref_ptr<osg::LightSource>, 6> m_sources;
    std::array<osg::ref_ptr<osg::Geometry>, 6> m_rays;
    osg::ref_ptr<osg::MatrixTransform> m_sun;
    osg::ref_ptr<osg::Fog> m_fog;
    bool m_fogOn = false;
};

} // namespace kvp::viewer3d
