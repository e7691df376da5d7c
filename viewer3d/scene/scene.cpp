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

void Scene::remove(osg::Node* object) {
    if (object) m_root->removeChild(object);
}

void Scene::clear() {
    m_root->removeChildren(0, m_root->getNumChildren());
    m_huds.clear();
}

osg::Node* Scene::addHeightField(const HeightFieldSpec& spec, const ObjectInfo& info) {
    const int step = std::max(spec.step, 1);
    // The samples drawn: every step-th of the window, and always its last row and column.
    auto samples = [step](int n, int lo, int hi) {
        std::vector<int> s;
        lo = std::max(lo, 0);
        hi = hi < 0 ? n - 1 : std::min(hi, n - 1);
        for (int i = lo; i <= hi; i += step) s.push_back(i);
        if (!s.empty() && s.back() != hi) s.push_back(hi);
        return s;
    };
    const std::vector<int> rows = samples(spec.rows, spec.rowMin, spec.rowMax),
                           cols = samples(spec.columns, spec.colMin, spec.colMax);
    if (rows.size() < 2 || cols.size() < 2) {
        auto* none = new osg::Geode;
        none->setName("HeightField1");
        return add(none, info);
    }
    const HeightFieldSpec::Window& hole = spec.hole;
    auto inHole = [&](unsigned i, unsigned j) {
        return !hole.empty() && rows[i] > hole.rowMin && rows[i + 1] < hole.rowMax && cols[j] > hole.colMin &&
               cols[j + 1] < hole.colMax;
    };
    const auto nr = unsigned(rows.size()), nc = unsigned(cols.size());
    // Every sample's position and colour once.
    std::vector<osg::Vec3> position(std::size_t(nr) * nc);
    std::vector<osg::Vec4ub> colour(position.size());
    const float halfRows = float(spec.rows) / 2, halfCols = float(spec.columns) / 2;
    for (unsigned i = 0; i < nr; ++i)
        for (unsigned j = 0; j < nc; ++j) {
            const float h = spec.height ? spec.height(rows[i], cols[j]) : 0.f;
            position[i * nc + j] = {float(rows[i]) - halfRows, h, float(cols[j]) - halfCols};
            QColor c = spec.cellColour ? spec.cellColour(rows[i], cols[j]) : QColor();
            if (!c.isValid()) c = spec.colour ? spec.colour(h) : QColor(Qt::darkGreen);
            colour[i * nc + j] = {(unsigned char)c.red(), (unsigned char)c.green(), (unsigned char)c.blue(), 255};
        }
    // Normals from the neighbouring samples, so the camera light shades the relief.
    auto at = [&](unsigned i, unsigned j) { return position[i * nc + j]; };
    auto normalAt = [&](unsigned i, unsigned j) {
        const osg::Vec3 dx = at(std::min(i + 1, nr - 1), j) - at(i > 0 ? i - 1 : 0, j);
        const osg::Vec3 dz = at(i, std::min(j + 1, nc - 1)) - at(i, j > 0 ? j - 1 : 0);
        osg::Vec3 n = dz ^ dx;
        if (n.length2() == 0) n = {0, 1, 0};
        n.normalize();
        return n;
    };
    // Square tiles of samples sharing their edges: the view culls the tiles outside it, and
    // few triangles cross the edges of the view (those are slow to clip in software).
    constexpr unsigned tile = 128;
    auto* geode = new osg::Geode;
    for (unsigned r0 = 0; r0 + 1 < nr; r0 += tile)
        for (unsigned c0 = 0; c0 + 1 < nc; c0 += tile) {
            const unsigned r1 = std::min(r0 + tile, nr - 1), c1 = std::min(c0 + tile, nc - 1);
            const unsigned w = c1 - c0 + 1;
            auto* vertices = new osg::Vec3Array;
            auto* colours = new osg::Vec4ubArray;
            auto* normals = new osg::Vec3Array;
            for (unsigned i = r0; i <= r1; ++i)
                for (unsigned j = c0; j <= c1; ++j) {
                    vertices->push_back(at(i, j));
                    colours->push_back(colour[i * nc + j]);
                    normals->push_back(normalAt(i, j));
                }
            colours->setNormalize(true);
            osg::Geometry* geometry = new osg::Geometry;
            geometry->setUseDisplayList(false);
            geometry->setUseVertexBufferObjects(true);
            geometry->setVertexArray(vertices);
            geometry->setColorArray(colours, osg::Array::BIND_PER_VERTEX);
            geometry->setNormalArray(normals, osg::Array::BIND_PER_VERTEX);
            // One strip a run of cells of a row outside the hole, counter-clockwise seen from
            // above: the front faces look up.
            for (unsigned i = 0; i + r0 < r1; ++i)
                for (unsigned j = 0; j + 1 < w;) {
                    if (inHole(r0 + i, c0 + j)) {
                        ++j;
                        continue;
                    }
                    auto* strip = new osg::DrawElementsUInt(GL_TRIANGLE_STRIP);
                    strip->push_back((i + 1) * w + j);
                    strip->push_back(i * w + j);
                    for (; j + 1 < w && !inHole(r0 + i, c0 + j); ++j) {
                        strip->push_back((i + 1) * w + j + 1);
                        strip->push_back(i * w + j + 1);
                    }
                    geometry->addPrimitiveSet(strip);
                }
            geode->addDrawable(geometry);
        }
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
