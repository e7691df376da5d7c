// The shadow plane: a plane with the objects' shadows on it, the objects drawn once more each
// frame, flattened onto the plane along the light's rays in a see-through dark colour.
#include "viewer3d/scene/scene.h"

#include <osg/BlendFunc>
#include <osg/Depth>
#include <osg/Material>
#include <osg/PolygonOffset>
#include <osgUtil/CullVisitor>

#include <utility>

namespace kvp::viewer3d {

namespace {

// A node without geometry of its own: during the cull traversal it sends the root's objects
// through the visitor a second time, under a flattening matrix and its own dark state. It hangs
// beside the plane in the same group, so it comes and goes with it.
class ShadowCaster : public osg::Node {
  public:
    ShadowCaster(osg::Group* objects, osg::Node* plane, const osg::Vec3& point, const osg::Vec3& normal,
                 std::function<std::optional<osg::Vec4>()> light)
        : m_objects(objects), m_plane(plane), m_point(point), m_normal(normal), m_light(std::move(light)) {
        // The node has no bounds to test. Switching culling off here also keeps the groups above
        // it from being culled, so the shadows are still visited when the plane itself is out of
        // view.
        setCullingActive(false);
        m_state = new osg::StateSet;
        auto* dark = new osg::Material;
        dark->setColorMode(osg::Material::OFF);
        dark->setDiffuse(osg::Material::FRONT_AND_BACK, {0, 0, 0, 0.5f});
        dark->setAmbient(osg::Material::FRONT_AND_BACK, {0, 0, 0, 0.5f});
        dark->setEmission(osg::Material::FRONT_AND_BACK, {0, 0, 0, 0.5f});
        const auto forced = osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE;
        m_state->setAttributeAndModes(dark, forced);
        m_state->setMode(GL_LIGHTING, osg::StateAttribute::OFF | osg::StateAttribute::OVERRIDE);
        m_state->setTextureMode(0, GL_TEXTURE_2D, osg::StateAttribute::OFF | osg::StateAttribute::OVERRIDE);
        m_state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA), forced);
        // Just in front of the plane, and leaving the depth as the plane set it.
        m_state->setAttributeAndModes(new osg::PolygonOffset(-1, -1), forced);
        m_state->setAttributeAndModes(new osg::Depth(osg::Depth::LEQUAL, 0, 1, false), forced);
        // Bin 20 comes after the default bin 0 and the transparent bin 10, so the plane is already
        // drawn, opaque or see-through, when its shadows blend over it.
        m_state->setRenderBinDetails(20, "RenderBin");
    }

    // Visitors other than the cull visitor find nothing here, so shadows take no part in picking
    // or bounds. The light is asked for anew at each cull, and no light means no shadows.
    void traverse(osg::NodeVisitor& nv) override {
        auto* cv = dynamic_cast<osgUtil::CullVisitor*>(&nv);
        osg::ref_ptr<osg::Group> objects;
        if (!cv || !m_light || !m_objects.lock(objects)) return;
        const std::optional<osg::Vec4> light = m_light();
        if (!light) return;
        const osg::Matrix flatten = Scene::shadowProjection(*light, m_point, m_normal);
        // Flattened objects have no bounds the frustum test could use.
        const osg::CullSettings::CullingMode culling = cv->getCullingMode();
        cv->setCullingMode(osg::CullSettings::NO_CULLING);
        // With row vectors the left matrix acts first: a point is flattened in scene coordinates,
        // then taken to the eye.
        cv->pushModelViewMatrix(new osg::RefMatrix(flatten * *cv->getModelViewMatrix()),
                                osg::Transform::RELATIVE_RF);
        cv->pushStateSet(m_state.get());
        for (unsigned i = 0; i < objects->getNumChildren(); ++i) {
            osg::Node* child = objects->getChild(i);
            std::string hint;
            // The caster's own group must be skipped, or the traversal would come straight back to
            // this node. Hidden objects and the screen texts' cameras cast nothing.
            if (child == m_plane || child->getNodeMask() == 0 || dynamic_cast<osg::Camera*>(child)) continue;
            if (!child->getUserValue("hint", hint) || hint.empty()) continue;
            child->accept(*cv);
        }
        cv->popStateSet();
        cv->popModelViewMatrix();
        cv->setCullingMode(culling);
    }

  private:
    // Not an owning reference: the root holds this node through the plane's group, and owning it
    // back would form a cycle that is never freed.
    osg::observer_ptr<osg::Group> m_objects;
    // Compared by address only, never followed; it is the group this node hangs in.
    osg::Node* m_plane;
    osg::Vec3 m_point, m_normal;
    std::function<std::optional<osg::Vec4>()> m_light;
    osg::ref_ptr<osg::StateSet> m_state;
};

} // namespace

// Light at (0, 10, 0, 1) over the plane y = 0: dot is 10, and the point (2, 5, 0, 1) becomes (20,
// 0, 0, 5), that is (4, 0, 0). For the direction (0, 1, 0, 0) the same point lands at (2, 0, 0).
// The normal's length scales the whole matrix and so cancels out.
osg::Matrix Scene::shadowProjection(const osg::Vec4& light, const osg::Vec3& planePoint,
                                    const osg::Vec3& normal) {
    const osg::Vec4 plane(normal, -(normal * planePoint));
    const double dot = plane * light;
    // p' = (plane·light) p - (plane·p) light: on the plane, on the ray from light through p.
    osg::Matrix m;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m(i, j) = (i == j ? dot : 0) - double(plane[i]) * double(light[j]);
    return m;
}

osg::Node* Scene::addShadowPlane(const osg::Vec3& centre, const osg::Vec3& normal, const osg::Vec3& up,
                                 float width, float height, const SurfaceLook& look, int tilesAcross,
                                 int tilesUp, std::function<std::optional<osg::Vec4>()> lightPosition,
                                 const ObjectInfo& info) {
    // addPlane has already hung the plane under the root. This reference keeps it alive while it
    // is taken off there and moved into the group.
    osg::ref_ptr<osg::Node> plane =
        addPlane(centre, normal, up, width, height, look, tilesAcross, tilesUp, info);
    m_root->removeChild(plane.get());
    auto* group = new osg::Group;
    // The plane must stay the first child, because setLook on the group puts the texture on child
    // 0.
    group->addChild(plane.get());
    osg::Vec3 n = normal;
    n.normalize();
    group->addChild(new ShadowCaster(m_root.get(), group, centre, n, std::move(lightPosition)));
    return add(group, info);
}

} // namespace kvp::viewer3d
