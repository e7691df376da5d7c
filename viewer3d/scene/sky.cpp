/*
 * Builds the sky as one geode holding a sphere of coloured rings and a cloud of star points, under
 * a transform that moves with the eye. The constructor sets up the state that keeps it a backdrop:
 * no lighting or fog, no depth writes and an early render bin. Each call of set throws the old
 * geometry away and makes it anew, while showing and hiding only change a node mask.
 */
#include "viewer3d/scene/sky.h"

#include <osg/Depth>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Point>
#include <osg/Transform>
#include <osgUtil/CullVisitor>

#include <algorithm>
#include <cmath>

namespace kvp::viewer3d {

namespace {

constexpr float radius = 1000;
constexpr float degree = float(M_PI / 180);

// Keeps its children centred on the eye, so the dome never comes nearer.
class FollowEye : public osg::Transform {
public:
    bool computeLocalToWorldMatrix(osg::Matrix& matrix, osg::NodeVisitor* nv) const override {
        // Only a cull visitor knows the eye. For other visitors the matrix is left alone, so they
        // meet the dome around its parent's origin.
        if (auto* cv = dynamic_cast<osgUtil::CullVisitor*>(nv)) matrix.preMultTranslate(cv->getEyeLocal());
        return true;
    }
    bool computeWorldToLocalMatrix(osg::Matrix& matrix, osg::NodeVisitor* nv) const override {
        // The inverse of the move above: opposite sign, applied on the other side of the matrix.
        if (auto* cv = dynamic_cast<osgUtil::CullVisitor*>(nv)) matrix.postMultTranslate(-cv->getEyeLocal());
        return true;
    }
};

osg::Vec4 mix(const LightColour& a, const LightColour& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The colour at an elevation: band 0 from its start to its stop angle, band 1 above; under
// the horizon band 0's start colour.
osg::Vec4 colourAt(const SkyDome& sky, float elevation) {
    for (const SkyBand& band : sky.bands)
        if (elevation <= band.stopAngle || &band == &sky.bands[1]) {
            const float span = band.stopAngle - band.startAngle;
            // With a band from 0 to 10 degrees, elevation 5 gives t = 0.5 and -30 is clamped to 0.
            // A band without height gives its start colour instead of dividing by zero.
            const float t = span > 0 ? std::clamp((elevation - band.startAngle) / span, 0.f, 1.f) : 0.f;
            return mix(band.startColour, band.stopColour, t);
        }
    return mix(sky.bands[1].stopColour, sky.bands[1].stopColour, 0);
}

osg::Vec3 onSphere(float azimuth, float elevation, float r) {
    // Scene X north, Z east, Y up, as the sun's placement.
    const float a = azimuth * degree, e = elevation * degree;
    // Azimuth 0 on the horizon gives (r, 0, 0), azimuth 90 gives (0, 0, r), and elevation 90 gives
    // (0, r, 0).
    return {r * std::cos(e) * std::cos(a), r * std::sin(e), r * std::cos(e) * std::sin(a)};
}

} // namespace

SkyDomeNode::SkyDomeNode(osg::Group* parent) : m_follow(new FollowEye), m_geode(new osg::Geode) {
    m_follow->setName("SkyDome");
    // The bounds are computed without an eye, so culling by them could drop the dome once the
    // camera is far from the origin.
    m_follow->setCullingActive(false);
    m_follow->addChild(m_geode);
    osg::StateSet* state = m_geode->getOrCreateStateSet();
    // PROTECTED keeps an override set higher in the graph from switching lighting, or fog below,
    // back on.
    state->setMode(GL_LIGHTING, osg::StateAttribute::OFF | osg::StateAttribute::PROTECTED);
    state->setMode(GL_FOG, osg::StateAttribute::OFF | osg::StateAttribute::PROTECTED);
    // Each fragment passes the test at the far depth and writes none, so whatever is drawn later
    // covers the sky.
    state->setAttributeAndModes(new osg::Depth(osg::Depth::ALWAYS, 1, 1, false));
    state->setAttributeAndModes(new osg::Point(2));
    // Drawn first, behind the scene.
    state->setRenderBinDetails(-10, "RenderBin");
    m_follow->setNodeMask(0);
    parent->insertChild(0, m_follow);
}

void SkyDomeNode::set(const SkyDome& sky) {
    m_geode->removeDrawables(0, m_geode->getNumDrawables());
    // Rings every 5 degrees from straight below to straight above, with the band joints exact.
    std::vector<float> rings;
    // Steps of 5 are exact in float, so the loop does reach 90 and gives 37 rings.
    for (float e = -90; e <= 90; e += 5)
        rings.push_back(e);
    for (const SkyBand& b : sky.bands) {
        rings.push_back(b.startAngle);
        rings.push_back(b.stopAngle);
    }
    // unique removes only neighbouring equals, hence the sort first. A ring left in twice would
    // make a strip of no height.
    std::sort(rings.begin(), rings.end());
    rings.erase(std::unique(rings.begin(), rings.end()), rings.end());
    constexpr int segments = 36;
    auto* dome = new osg::Geometry;
    auto* points = new osg::Vec3Array;
    auto* colours = new osg::Vec4Array;
    // Each ring has 37 points, the last one at 360 degrees lying on the first to close the seam.
    // Colour depends on the ring's elevation alone.
    for (float e : rings)
        for (int s = 0; s <= segments; ++s) {
            points->push_back(onSphere(360.f * float(s) / segments, e, radius));
            colours->push_back(colourAt(sky, e));
        }
    dome->setVertexArray(points);
    dome->setColorArray(colours, osg::Array::BIND_PER_VERTEX);
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        auto* strip = new osg::DrawElementsUInt(GL_TRIANGLE_STRIP);
        for (int s = 0; s <= segments; ++s) {
            // Point s of ring r has index r * 37 + s: ring 1, point 2 is 39, and its partner on
            // the ring above is 76. Taking the two in turn makes the strip.
            strip->push_back(unsigned(r * (segments + 1) + std::size_t(s)));
            strip->push_back(unsigned((r + 1) * (segments + 1) + std::size_t(s)));
        }
        dome->addPrimitiveSet(strip);
    }
    m_geode->addDrawable(dome);
    m_stars = unsigned(sky.stars.size());
    if (sky.stars.empty()) return;
    auto* stars = new osg::Geometry;
    auto* starPoints = new osg::Vec3Array;
    auto* starColours = new osg::Vec4Array;
    for (const SkyStar& star : sky.stars) {
        starPoints->push_back(onSphere(star.azimuth, star.elevation, radius * 0.99f));
        const LightColour c = LightColourOf(star.colour);
        starColours->push_back({c.r, c.g, c.b, 1});
    }
    stars->setVertexArray(starPoints);
    stars->setColorArray(starColours, osg::Array::BIND_PER_VERTEX);
    stars->addPrimitiveSet(new osg::DrawArrays(GL_POINTS, 0, GLsizei(starPoints->size())));
    m_geode->addDrawable(stars);
}

void SkyDomeNode::setVisible(bool on) {
    // A mask of 0 keeps visitors out of the whole subtree, and all bits set lets them in.
    m_follow->setNodeMask(on ? ~0u : 0u);
}

bool SkyDomeNode::visible() const {
    return m_follow->getNodeMask() != 0;
}

osg::Node* SkyDomeNode::node() const {
    return m_follow.get();
}

} // namespace kvp::viewer3d
