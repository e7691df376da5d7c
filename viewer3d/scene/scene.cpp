#include "viewer3d/scene/scene.h"

#include <osg/BlendFunc>
#include <osg/Camera>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LightModel>
#include <osg/LineWidth>
#include <osg/Point>
#include <osg/ValueObject>
#include <osgText/Text>

#include <algorithm>
#include <cmath>

namespace kvp::viewer3d {

namespace {

osg::Vec4 toVec4(const QColor& c) {
    return {float(c.redF()), float(c.greenF()), float(c.blueF()), float(c.alphaF())};
}

// The sample lines of a coarser level of a tile of n cells: every step-th and the last.
std::vector<unsigned> coarseLines(unsigned n, unsigned step) {
    std::vector<unsigned> lines;
    for (unsigned k = 0; k <= n; k += step) lines.push_back(k);
    if (lines.back() != n) lines.push_back(n);
    return lines;
}

// A height-field tile drawn coarser when its cells are small on the screen: a software renderer
// pays for every triangle, and far away several cells share a pixel. Each coarser level keeps the
// tile's border at full resolution, so neighbouring tiles at other levels meet without cracks.
// The tile's own geometry stays the full one (picking, bounds); only its drawing is replaced.
class TileLevels : public osg::Drawable::DrawCallback {
public:
    // A cell of the coarser level at most this many pixels long on the screen.
    static constexpr double maxCellPixels = 2.0;

    explicit TileLevels(float cellLength) : m_cellLength(cellLength) {}

    void add(unsigned step, osg::Geometry* geometry) { m_levels.push_back({step, geometry}); }
    bool empty() const { return m_levels.empty(); }

    void drawImplementation(osg::RenderInfo& renderInfo, const osg::Drawable* drawable) const override {
        const osg::Geometry* level = chosen(renderInfo, drawable);
        if (level)
            level->draw(renderInfo);
        else
            drawable->drawImplementation(renderInfo);
    }

    void releaseGLObjects(osg::State* state) const override {
        for (const Level& l : m_levels) l.geometry->releaseGLObjects(state);
    }

private:
    struct Level {
        unsigned step;
        osg::ref_ptr<osg::Geometry> geometry;
    };

    // The coarsest level whose cells stay small at the tile's point nearest to the eye; null: the
    // full resolution.
    const osg::Geometry* chosen(osg::RenderInfo& renderInfo, const osg::Drawable* drawable) const {
        const osg::State* state = renderInfo.getState();
        const osg::Viewport* viewport = state->getCurrentViewport();
        if (viewport == nullptr && renderInfo.getCurrentCamera()) viewport = renderInfo.getCurrentCamera()->getViewport();
        if (viewport == nullptr) return nullptr;
        const osg::Matrix& modelView = state->getModelViewMatrix();
        const osg::Matrix& projection = state->getProjectionMatrix();
        const osg::BoundingBox& box = drawable->getBoundingBox();
        if (!box.valid()) return nullptr;
        const osg::Vec3d eye = osg::Vec3d(0, 0, 0) * osg::Matrix::inverse(modelView);
        const osg::Vec3d nearest(std::clamp<double>(eye.x(), box.xMin(), box.xMax()),
                                 std::clamp<double>(eye.y(), box.yMin(), box.yMax()),
                                 std::clamp<double>(eye.z(), box.zMin(), box.zMax()));
        const double distance = (nearest * modelView).length();
        // A cell's length in the eye's space (the scene may be scaled), and pixels a unit there.
        const double length = std::max(osg::Matrix::transform3x3(osg::Vec3d(m_cellLength, 0, 0), modelView).length(),
                                       osg::Matrix::transform3x3(osg::Vec3d(0, 0, m_cellLength), modelView).length());
        const bool perspective = projection(3, 3) == 0;
        const double scale = std::max(projection(0, 0) * viewport->width(), projection(1, 1) * viewport->height()) / 2;
        if (perspective && distance <= 0) return nullptr;
        const double cellPixels = length * scale / (perspective ? distance : 1.0);
        const osg::Geometry* best = nullptr;
        for (const Level& l : m_levels)
            if (cellPixels * l.step <= maxCellPixels) best = l.geometry.get();
        return best;
    }

    float m_cellLength;
    std::vector<Level> m_levels; // finer first
};

// The tile (hr x hc cells, its samples row by row) at every step-th sample inside and every sample
// on its border; null when the tile is too small for the step.
osg::Geometry* coarseTile(const osg::Vec3Array& vertices, const osg::Vec4ubArray& colours, const osg::Vec3Array& normals,
                          unsigned hr, unsigned hc, unsigned step) {
    if (hr < 2 * step || hc < 2 * step) return nullptr;
    const unsigned w = hc + 1;
    std::vector<int> local(std::size_t(hr + 1) * w, -1);
    auto* v = new osg::Vec3Array;
    auto* c = new osg::Vec4ubArray;
    auto* n = new osg::Vec3Array;
    auto vertex = [&](unsigned i, unsigned j) {
        int& k = local[std::size_t(i) * w + j];
        if (k < 0) {
            k = int(v->size());
            v->push_back(vertices[i * w + j]);
            c->push_back(colours[i * w + j]);
            n->push_back(normals[i * w + j]);
        }
        return GLushort(k);
    };
    const std::vector<unsigned> rows = coarseLines(hr, step), cols = coarseLines(hc, step);
    const std::size_t nr = rows.size(), nc = cols.size();
    auto* geometry = new osg::Geometry;
    geometry->setUseDisplayList(false);
    geometry->setUseVertexBufferObjects(true);
    // The inner cells in strips, wound as the full tile's.
    for (std::size_t a = 1; a + 2 < nr; ++a) {
        auto* strip = new osg::DrawElementsUShort(GL_TRIANGLE_STRIP);
        for (std::size_t b = 1; b + 1 < nc; ++b) {
            strip->push_back(vertex(rows[a + 1], cols[b]));
            strip->push_back(vertex(rows[a], cols[b]));
        }
        geometry->addPrimitiveSet(strip);
    }
    // The border cells as fans from a corner off the border, over the border's fine samples.
    auto* ring = new osg::DrawElementsUShort(GL_TRIANGLES);
    using Sample = std::pair<unsigned, unsigned>;
    auto triangle = [&](Sample p, Sample q, Sample r) {
        using Wide = long long;
        const Wide up = (Wide(q.second) - p.second) * (Wide(r.first) - p.first) -
                        (Wide(q.first) - p.first) * (Wide(r.second) - p.second);
        if (up == 0) return;
        if (up < 0) std::swap(q, r);
        ring->push_back(vertex(p.first, p.second));
        ring->push_back(vertex(q.first, q.second));
        ring->push_back(vertex(r.first, r.second));
    };
    for (std::size_t a = 0; a + 1 < nr; ++a)
        for (std::size_t b = 0; b + 1 < nc; ++b) {
            if (a != 0 && b != 0 && a + 2 != nr && b + 2 != nc) continue;
            const unsigned i0 = rows[a], i1 = rows[a + 1], j0 = cols[b], j1 = cols[b + 1];
            // The cell's outline once around, every sample on a side along the tile's border.
            std::vector<Sample> outline;
            auto side = [&](Sample from, Sample to, bool border) {
                if (!border) {
                    outline.push_back(from);
                    return;
                }
                const int di = to.first > from.first ? 1 : to.first < from.first ? -1 : 0;
                const int dj = to.second > from.second ? 1 : to.second < from.second ? -1 : 0;
                for (Sample s = from; s != to; s = {s.first + di, s.second + dj}) outline.push_back(s);
            };
            const bool top = i0 == 0, right = j1 == hc, bottom = i1 == hr, left = j0 == 0;
            side({i0, j0}, {i0, j1}, top);
            side({i0, j1}, {i1, j1}, right);
            side({i1, j1}, {i1, j0}, bottom);
            side({i1, j0}, {i0, j0}, left);
            // A corner between two inner sides: none of the fan's triangles lies along a side.
            const Sample apex = !top && !left ? Sample{i0, j0} : !top && !right ? Sample{i0, j1}
                                : !bottom && !right                    ? Sample{i1, j1}
                                                                       : Sample{i1, j0};
            const std::size_t at = std::size_t(std::find(outline.begin(), outline.end(), apex) - outline.begin());
            const std::size_t m = outline.size();
            for (std::size_t k = 1; k + 1 < m; ++k) triangle(apex, outline[(at + k) % m], outline[(at + k + 1) % m]);
        }
    geometry->addPrimitiveSet(ring);
    c->setNormalize(true);
    geometry->setVertexArray(v);
    geometry->setColorArray(c, osg::Array::BIND_PER_VERTEX);
    geometry->setNormalArray(n, osg::Array::BIND_PER_VERTEX);
    return geometry;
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
            // above: the front faces look up. A tile's samples fit short indices.
            for (unsigned i = 0; i + r0 < r1; ++i)
                for (unsigned j = 0; j + 1 < w;) {
                    if (inHole(r0 + i, c0 + j)) {
                        ++j;
                        continue;
                    }
                    auto* strip = new osg::DrawElementsUShort(GL_TRIANGLE_STRIP);
                    strip->push_back(GLushort((i + 1) * w + j));
                    strip->push_back(GLushort(i * w + j));
                    for (; j + 1 < w && !inHole(r0 + i, c0 + j); ++j) {
                        strip->push_back(GLushort((i + 1) * w + j + 1));
                        strip->push_back(GLushort(i * w + j + 1));
                    }
                    geometry->addPrimitiveSet(strip);
                }
            // Coarser levels for a tile away from the hole (whose cells they would cover).
            const bool nearHole = !hole.empty() && rows[r0] < hole.rowMax && rows[r1] > hole.rowMin &&
                                  cols[c0] < hole.colMax && cols[c1] > hole.colMin;
            if (!nearHole) {
                osg::ref_ptr<TileLevels> levels = new TileLevels(float(step));
                for (unsigned s : {2u, 4u, 8u})
                    if (osg::Geometry* g = coarseTile(*vertices, *colours, *normals, r1 - r0, c1 - c0, s))
                        levels->add(s, g);
                if (!levels->empty()) geometry->setDrawCallback(levels.get());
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
