// Fire: a small ball of the code's colour with flames of glowing particles rising from it. The
// particles live in the fire's own group, so a fire that leaves the scene takes them along; they
// need no picture file (round soft points, added up where they overlap).
#include "viewer3d/scene/scene.h"

#include <osg/BlendFunc>
#include <osg/Geode>
#include <osg/MatrixTransform>
#include <osg/ShapeDrawable>
#include <osgParticle/ModularEmitter>
#include <osgParticle/ParticleSystem>
#include <osgParticle/ParticleSystemUpdater>
#include <osgParticle/RadialShooter>
#include <osgParticle/RandomRateCounter>
#include <osgParticle/SectorPlacer>

namespace kvp::viewer3d {

osg::Node* Scene::addFire(const osg::Vec3& position, float radius, const QColor& colour,
                          const ObjectInfo& info) {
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
    state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE));
    state->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);

    auto* emitter = new osgParticle::ModularEmitter;
    emitter->setParticleSystem(flames);
    auto* counter = new osgParticle::RandomRateCounter;
    counter->setRateRange(40, 60);
    emitter->setCounter(counter);
    auto* placer = new osgParticle::SectorPlacer;
    placer->setCenter(0, 0, 0);
    placer->setRadiusRange(0, r * 0.3f);
    emitter->setPlacer(placer);
    // Flames rise: along the scene's y, spread a little.
    auto* shooter = new osgParticle::RadialShooter;
    shooter->setThetaRange(osg::PI_2 - 0.35f, osg::PI_2 + 0.35f);
    shooter->setPhiRange(osg::PI_2 - 0.35f, osg::PI_2 + 0.35f);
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
