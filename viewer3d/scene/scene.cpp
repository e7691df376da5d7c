#include "viewer3d/scene/scene.h"

#include <osg/BlendFunc>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LightModel>
#include <osg/LineWidth>
#include <osg/Point>
#include <osg/ValueObject>
#include <osgText/Text>

namespace kvp::viewer3d {

namespace {

osg::Vec4 toVec4(const QColor& c) {
    return {float(c.redF()), float(c.greenF()), float(c.blueF()), float(c.alphaF())};
}

} // namespace

Scene::Scene() : m_root(new osg::Group) {
    m_root->setName("DummyCube1");
    // Ambient light, so faces turned away from the camera light still show their colour.
    auto* model = new osg::LightModel;
    model->setAmbientIntensity({0.45f, 0.45f, 0.45f, 1});
    // Areas are seen from above and below.
    model->setTwoSided(true);
    m_root->getOrCreateStateSet()->setAttributeAndModes(model);
}

osg::Node* Scene::add(osg::Node* node, const ObjectInfo& info) {
    node->setUserValue("hint", info.hint.toStdString());
    node->setUserValue("tag", info.tag);
    node->setUserValue("pickable", info.pickable);
    m_root->addChild(node);
    return node;
}

void Scene::setVisible(osg::Node* node, bool visible) {
    node->setNodeMask(visible ? ~0u : 0u);
}

bool Scene::isVisible(const osg::Node* node) {
    return node->getNodeMask() != 0;
}

ObjectInfo Scene::info(const osg::Node* node) {
    ObjectInfo i;
    std::string hint;
    if (node->getUserValue("hint", hint)) i.hint = QString::fromStdString(hint);
    node->getUserValue("tag", i.tag);
    node->getUserValue("pickable", i.pickable);
    return i;
}

void Scene::setPickable(osg::Node* node, bool pickable) {
    node->setUserValue("pickable", pickable);
}

osg::Node* Scene::objectOf(osg::Node* node) const {
    while (node) {
        for (unsigned i = 0; i < node->getNumParents(); ++i)
            if (node->getParent(i) == m_root.get()) return node;
        node = node->getNumParents() > 0 ? node->getParent(0) : nullptr;
    }
    return nullptr;
}

void Scene::clear() {
    m_root->removeChildren(0, m_root->getNumChildren());
    m_huds.clear();
}

osg::Node* Scene::addHeightField(const HeightFieldSpec& spec, const ObjectInfo& info) {
    const int step = std::max(spec.step, 1);
    // The samples drawn: every step-th, and always the last row and column.
    auto samples = [step](int n) {
        std::vector<int> s;
        for (int i = 0; i < n; i += step) s.push_back(i);
        if (n > 0 && s.back() != n - 1) s.push_back(n - 1);
        return s;
    };
    const std::vector<int> rows = samples(spec.rows), cols = samples(spec.columns);
    auto* geometry = new osg::Geometry;
    geometry->setUseDisplayList(false);
    geometry->setUseVertexBufferObjects(true);
    auto* vertices = new osg::Vec3Array;
    auto* colours = new osg::Vec4Array;
    vertices->reserve(rows.size() * cols.size());
    colours->reserve(rows.size() * cols.size());
    const float halfRows = float(spec.rows) / 2, halfCols = float(spec.columns) / 2;
    for (int r : rows)
        for (int c : cols) {
            const float h = spec.height ? spec.height(r, c) : 0.f;
            vertices->push_back({float(r) - halfRows, h, float(c) - halfCols});
            colours->push_back(toVec4(spec.colour ? spec.colour(h) : QColor(Qt::darkGreen)));
        }
    auto* triangles = new osg::DrawElementsUInt(GL_TRIANGLES);
    const auto nc = unsigned(cols.size());
    for (unsigned i = 0; i + 1 < rows.size(); ++i)
        for (unsigned j = 0; j + 1 < nc; ++j) {
            const unsigned a = i * nc + j, b = a + 1, c = a + nc, d = c + 1;
            // Counter-clockwise seen from above: the front faces look up.
            for (unsigned k : {a, b, c, b, d, c}) triangles->push_back(k);
        }
    geometry->setVertexArray(vertices);
    geometry->setColorArray(colours, osg::Array::BIND_PER_VERTEX);
    geometry->addPrimitiveSet(triangles);
    // Normals from the neighbouring samples, so the camera light shades the relief.
    auto* normals = new osg::Vec3Array(vertices->size());
    for (unsigned i = 0; i < rows.size(); ++i)
        for (unsigned j = 0; j < nc; ++j) {
            auto at = [&](unsigned ii, unsigned jj) { return (*vertices)[ii * nc + jj]; };
            const osg::Vec3 dx = at(std::min<unsigned>(i + 1, unsigned(rows.size()) - 1), j) - at(i > 0 ? i - 1 : 0, j);
            const osg::Vec3 dz = at(i, std::min(j + 1, nc - 1)) - at(i, j > 0 ? j - 1 : 0);
            osg::Vec3 n = dz ^ dx;
            if (n.length2() == 0) n = {0, 1, 0};
            n.normalize();
            (*normals)[i * nc + j] = n;
        }
    geometry->setNormalArray(normals, osg::Array::BIND_PER_VERTEX);
    auto* geode = new osg::Geode;
    geode->addDrawable(geometry);
    geode->setName("HeightField1");
    return add(geode, info);
}

osg::Node* Scene::addLines(const std::vector<osg::Vec3>& points, const QColor& colour, float width, bool segments,
                           const ObjectInfo& info) {
    auto* geometry = new osg::Geometry;
    geometry->setVertexArray(new osg::Vec3Array(points.begin(), points.end()));
    auto* colours = new osg::Vec4Array;
    colours->push_back(toVec4(colour));
    geometry->setColorArray(colours, osg::Array::BIND_OVERALL);
    geometry->addPrimitiveSet(new osg::DrawArrays(segments ? GL_LINES : GL_LINE_STRIP, 0, GLsizei(points.size())));
    osg::StateSet* state = geometry->getOrCreateStateSet();
    state->setAttributeAndModes(new osg::LineWidth(width));
    state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    auto* geode = new osg::Geode;
    geode->addDrawable(geometry);
    return add(geode, info);
}

osg::Node* Scene::addPoints(const std::vector<osg::Vec3>& points, const std::vector<QColor>& colours, float size,
                            const ObjectInfo& info) {
    std::vector<std::array<unsigned char, 4>> packed(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const QColor& c = colours[i];
        packed[i] = {(unsigned char)c.red(), (unsigned char)c.green(), (unsigned char)c.blue(), (unsigned char)c.alpha()};
    }
    return addPointCloud(points, std::move(packed), size, info);
}

osg::Node* Scene::addText(const osg::Vec3& position, const QString& text, const QColor& colour, float size,
                          const ObjectInfo& info) {
    auto* t = new osgText::Text;
    t->setText(text.toStdString(), osgText::String::ENCODING_UTF8);
    t->setPosition(position);
    t->setColor(toVec4(colour));
    t->setCharacterSize(size);
    t->setAxisAlignment(osgText::Text::SCREEN);
    auto* geode = new osg::Geode;
    geode->addDrawable(t);
    geode->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    return add(geode, info);
}

osg::Node* Scene::addTarget(const osg::Vec3& target, const osg::Vec3& lo, const osg::Vec3& hi) {
    auto* geometry = new osg::Geometry;
    auto* v = new osg::Vec3Array;
    v->push_back({lo.x(), target.y(), target.z()});
    v->push_back({hi.x(), target.y(), target.z()});
    v->push_back({target.x(), lo.y(), target.z()});
    v->push_back({target.x(), hi.y(), target.z()});
    v->push_back({target.x(), target.y(), lo.z()});
    v->push_back({target.x(), target.y(), hi.z()});
    auto* c = new osg::Vec4Array;
    for (const osg::Vec4& colour : {osg::Vec4(1, 0, 0, 1), osg::Vec4(0, 1, 0, 1), osg::Vec4(0, 0, 1, 1)}) {
        c->push_back(colour);
        c->push_back(colour);
    }
    geometry->setVertexArray(v);
    geometry->setColorArray(c, osg::Array::BIND_PER_VERTEX);
    geometry->addPrimitiveSet(new osg::DrawArrays(GL_LINES, 0, 6));
    osg::StateSet* state = geometry->getOrCreateStateSet();
    state->setAttributeAndModes(new osg::LineWidth(2));
    state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    auto* geode = new osg::Geode;
    geode->addDrawable(geometry);
    geode->setName("TargetCube");
    return add(geode, {QStringLiteral("TargetCube"), 0, false});
}

} // namespace kvp::viewer3d
