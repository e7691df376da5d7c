// Fire: a small ball of the code's colour with flames of glowing particles rising from it. The
// particles live in the fire's own group, so a fire that leaves the scene takes them along; they
// need no picture file (soft round dots made here).
#include "viewer3d/scene/scene.h"

#include <osg/BlendFunc>
#include <osg/Geode>
#include <osg/MatrixTransform>
#include <osg/ShapeDrawable>
#include <osg/Texture2D>
#include <osgParticle/ModularEmitter>
#include <osgParticle/ParticleSystem>
#include <osgParticle/ParticleSystemUpdater>
#include <osgParticle/RadialShooter>
#include <osgParticle/RandomRateCounter>
#include <osgParticle/SectorPlacer>

#include <algorithm>
#include <cmath>

namespace kvp::viewer3d {

namespace {

// A white dot fading out to its edge: each flame particle's shape.
osg::Texture2D* softDot() {
    // Built on the first call and held by the static reference, so the bare pointer handed out
    // stays valid and later fires share the one texture.
    static osg::ref_ptr<osg::Texture2D> dot = [] {
        constexpr int side = 32;
        osg::ref_ptr<osg::Image> image = new osg::Image;
        image->allocateImage(side, side, 1, GL_RGBA, GL_UNSIGNED_BYTE);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const float dx = (x + 0.5f) / side * 2 - 1, dy = (y + 0.5f) / side * 2 - 1;
                // Opacity falls from the centre to zero at the inscribed circle; the clamp keeps
                // the corners, which lie farther out than 1, at zero. Squaring a softens the edge:
                // at x = y = 15, dx and dy are about -0.031, a is 0.956 and the alpha byte 233.
                const float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                unsigned char* p = image->data(x, y);
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<unsigned char>(std::lround(a * a * 255));
            }
        return osg::ref_ptr<osg::Texture2D>(new osg::Texture2D(image.get()));
    }();
    return dot.get();
}

} // namespace

// Hangs the ball, the emitter, the geode drawing the particles and the updater that ages and moves
// them under one transform. Sizes and speeds are multiples of the radius, so a fire keeps its
// proportions at any scale.
osg::Node* Scene::addFire(const osg::Vec3& position, float radius, const QColor& colour,
                          const ObjectInfo& info) {
    // A zero or negative radius counts as 1, since the sizes and speeds below would otherwise
    // vanish or turn negative.
    const float r = radius > 0 ? radius : 1;
    auto* fire = new osg::MatrixTransform(osg::Matrix::translate(position));

    auto* ball = new osg::ShapeDrawable(new osg::Sphere({}, r * 0.1f));
    ball->setColor(osg::Vec4(float(colour.redF()), float(colour.greenF()), float(colour.blueF()), 1));
    auto* ballGeode = new osg::Geode;
    ballGeode->addDrawable(ball);
    fire->addChild(ballGeode);

    auto* flames = new osgParticle::ParticleSystem;
    flames->setDefaultAttributes("", true, false);
    flames->setParticleScaleReferenceFrame(osgParticle::ParticleSystem::WORLD_COORDINATES);
    osgParticle::Particle& flame = flames->getDefaultParticleTemplate();
    flame.setLifeTime(1.2);
    flame.setSizeRange({r * 0.6f, r * 0.1f});
    flame.setAlphaRange({0.9f, 0});
    flame.setColorRange({osg::Vec4(1, 0.85f, 0.3f, 1), osg::Vec4(0.9f, 0.15f, 0, 1)});
    flame.setRadius(r * 0.1f);
    flame.setMass(0.01f);
    osg::StateSet* state = flames->getOrCreateStateSet();
    // Replaces the additive blending that the emissive default attributes set up, so overlapping
    // flames cover one another instead of adding up to white.
    state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
    state->setTextureAttributeAndModes(0, softDot(), osg::StateAttribute::ON);
    state->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);

    auto* emitter = new osgParticle::ModularEmitter;
    emitter->setParticleSystem(flames);
    auto* counter = new osgParticle::RandomRateCounter;
    // Particles a second: with a life of 1.2 seconds, about 48 to 72 are alive at once.
    counter->setRateRange(40, 60);
    emitter->setCounter(counter);
    auto* placer = new osgParticle::SectorPlacer;
    placer->setCenter(0, 0, 0);
    placer->setRadiusRange(0, r * 0.3f);
    emitter->setPlacer(placer);
    // Flames rise: along the scene's y, spread a little.
    auto* shooter = new osgParticle::RadialShooter;
    // Both angles at a right angle point along +y; 0.35 radians either way is a spread of about 20
    // degrees.
    shooter->setThetaRange(osg::PI_2 - 0.35f, osg::PI_2 + 0.35f);
    shooter->setPhiRange(osg::PI_2 - 0.35f, osg::PI_2 + 0.35f);
    // Nothing here slows the particles, so in 1.2 seconds one shot straight up climbs between 0.96
    // and 1.92 times r.
    shooter->setInitialSpeedRange(r * 0.8f, r * 1.6f);
    emitter->setShooter(shooter);
    fire->addChild(emitter);

    auto* flameGeode = new osg::Geode;
    flameGeode->addDrawable(flames);
    fire->addChild(flameGeode);
    auto* updater = new osgParticle::ParticleSystemUpdater;
    updater->addParticleSystem(flames);
    fire->addChild(updater);
    fire->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    return add(fire, info);
}

} // namespace kvp::viewer3d
