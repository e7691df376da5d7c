// The scene's surface objects, texts on and in the scene, models and proxies.
#include "viewer3d/scene/scene.h"
#include "viewer3d/scene/assimpmodel.h"

#include <osg/BlendFunc>
#include <osg/Billboard>
#include <osg/Camera>
#include <osg/CullFace>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Material>
#include <osg/MatrixTransform>
#include <osg/Point>
#include <osg/ShapeDrawable>
#include <osgDB/ReadFile>
#include <osgText/Text>
#include <osgText/Text3D>
#include <osgUtil/SmoothingVisitor>
#include <osgUtil/Tessellator>

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace kvp::viewer3d {

namespace {

// The colour's own alpha is ignored; a caller that wants it passes it as alpha.
osg::Vec4 toVec4(const QColor& c, double alpha = 1) {
    return {float(c.redF()), float(c.greenF()), float(c.blueF()), float(alpha)};
}

// Vertex buffers instead of display lists, which is also what lets addPointCloud's columns draw
// from one shared buffer.
osg::Geometry* newGeometry() {
    auto* g = new osg::Geometry;
    g->setUseDisplayList(false);
    g->setUseVertexBufferObjects(true);
    return g;
}

// Texture coordinates from the ground position (x, z), one repeat every scale units.
osg::Vec2Array* groundTexCoords(const osg::Vec3Array& v, float scale) {
    // A scale of 0.001 or less, negative ones included, counts as 1, which avoids dividing by
    // zero. With a scale of 10 the point (25, y, 5) gets (2.5, 0.5), whatever its height.
    const float s = scale > 0.001f ? scale : 1.f;
    auto* t = new osg::Vec2Array;
    t->reserve(v.size());
    for (const osg::Vec3& p : v) t->push_back({p.x() / s, p.z() / s});
    return t;
}

osg::Geode* geodeOf(osg::Drawable* d) {
    auto* geode = new osg::Geode;
    geode->addDrawable(d);
    return geode;
}

osg::MatrixTransform* placed(osg::Node* child, const osg::Vec3& position, float scale = 1) {
    // Scaled first, then moved, so the scale does not touch the position.
    auto* t = new osg::MatrixTransform(osg::Matrix::scale(scale, scale, scale) * osg::Matrix::translate(position));
    t->addChild(child);
    return t;
}

// A rotation taking the text's own axes (x reading, y up in the text's plane) onto the scene's.
osg::Quat textRotation(osg::Vec3 direction, osg::Vec3 up) {
    // A zero direction would stay zero when normalized; such a text reads along X.
    if (direction.length2() == 0) direction = {1, 0, 0};
    direction.normalize();
    osg::Vec3 normal = direction ^ up;
    // When up runs along direction the cross product is zero. For both at (0, 1, 0) the Z axis
    // steps in and gives the normal (1, 0, 0).
    if (normal.length2() == 0) normal = direction ^ osg::Vec3(0, 0, 1);
    normal.normalize();
    // The given up need only point roughly upwards; this one is square to the reading direction.
    const osg::Vec3 trueUp = normal ^ direction;
    osg::Matrix m(direction.x(), direction.y(), direction.z(), 0, trueUp.x(), trueUp.y(), trueUp.z(), 0, -normal.x(),
                  -normal.y(), -normal.z(), 0, 0, 0, 0, 1);
    return m.getRotate();
}

// Returns the first of the two paths that exists, or an empty string, on which the caller leaves
// the font unset.
QString fontFile() {
    for (const char* f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"})
        if (QFile::exists(QLatin1String(f))) return QLatin1String(f);
    return {};
}

// The tube's ring of sides around a point of the path.
constexpr int pipeSides = 12;

} // namespace

// Puts the material and blending on the object's own state set and the texture on its first child.
// It can be called again on an object that already has a look, which is why the opaque case undoes
// what a transparent one set.
void Scene::setLook(osg::Node* object, const SurfaceLook& look) {
    osg::StateSet* state = object->getOrCreateStateSet();
    auto* material = new osg::Material;
    // A transparency of 0.3 gives an alpha of 0.7, 0.005 stays fully opaque, and anything above 1
    // is held at alpha 0.
    const double alpha = look.transparency > 0.01 ? std::clamp(1.0 - look.transparency, 0.0, 1.0) : 1.0;
    material->setDiffuse(osg::Material::FRONT_AND_BACK, toVec4(look.colour, alpha));
    material->setAmbient(osg::Material::FRONT_AND_BACK, toVec4(look.colour, alpha));
    material->setSpecular(osg::Material::FRONT_AND_BACK, {0, 0, 0, 1});
    material->setEmission(osg::Material::FRONT_AND_BACK, toVec4(look.emission));
    material->setShininess(osg::Material::FRONT_AND_BACK, look.shininess);
    state->setAttributeAndModes(material);
    if (look.transparency > 0.01) {
        state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
        state->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
    } else {
        // Without this an object that was transparent before would go on blending and stay in the
        // transparent bin.
        state->removeAttribute(osg::StateAttribute::BLENDFUNC);
        state->setRenderingHint(osg::StateSet::DEFAULT_BIN);
    }
    // The shared texture state hangs one level below, so the object's own material stays its own.
    osg::Group* group = object->asGroup();
    if (group && group->getNumChildren() > 0) {
        osg::Node* child = group->getChild(0);
        // The child takes the library's state set itself, not a copy, so changing it through one
        // object changes each one that uses it. A look without a texture passes null and takes the
        // old texture off.
        child->setStateSet(look.texture.get());
    } else if (look.texture) {
        // A node without children has no level below, so the texture's attributes are copied into
        // its own state set.
        state->merge(*look.texture);
    }
}

// Sorts the points by ground column with a counting sort, so that each column is one unbroken run
// of the shared arrays and can be drawn with a single DrawArrays. The points and colours are taken
// by value, so a caller can move large vectors in.
osg::Node* Scene::addPointCloud(std::vector<osg::Vec3> points, std::vector<std::array<unsigned char, 4>> colours,
                                float size, const ObjectInfo& info) {
    const std::size_t n = points.size();
    // With a number of colours other than one a point, the first colour serves for the whole
    // cloud, or white when there is none.
    const bool perPoint = colours.size() == n && n > 1;
    // The cloud in square columns of about chunkPoints points over the ground, each drawn on
    // its own: the view culls the columns outside it, and a software renderer's cost of a draw
    // grows faster than its number of points while its vertices outgrow the processor's cache
    // (measured with llvmpipe, 1,000,000 points on a busy machine: about 850 ms a frame in
    // columns of 16384 points, 560 in columns of 512, 480 in columns of 256, 620 in columns of
    // 128, where the draws' own cost takes over).
    constexpr std::size_t chunkPoints = 256;
    // For 1,000,000 points the root of 3906.25 is 62.5, so side is 63: 3969 columns of about 252
    // points each. An even spread is assumed; a dense spot simply makes fuller columns. An empty
    // cloud gets one column.
    const int side = std::max(1, int(std::ceil(std::sqrt(double(n) / chunkPoints))));
    osg::BoundingBox box;
    for (const osg::Vec3& p : points) box.expandBy(p);
    // The lower limit keeps the division in cellOf from being by zero when all points share one x,
    // as in a cloud of a single point or a wall.
    const float cellX = std::max((box.xMax() - box.xMin()) / float(side), 1e-6f);
    const float cellZ = std::max((box.zMax() - box.zMin()) / float(side), 1e-6f);
    auto cellOf = [&](const osg::Vec3& p) {
        // A point on the far edge divides to side itself, one past the last column, and the clamp
        // brings it back.
        const int cx = std::clamp(int((p.x() - box.xMin()) / cellX), 0, side - 1);
        const int cz = std::clamp(int((p.z() - box.zMin()) / cellZ), 0, side - 1);
        return std::size_t(cx) * std::size_t(side) + std::size_t(cz);
    };
    // Counts are kept one place to the right, so the running sum turns them into starts: columns
    // of 3, 0 and 2 points give 0, 3, 3, 5. Column c then holds the points from start[c] up to but
    // not including start[c + 1].
    std::vector<std::size_t> start(std::size_t(side) * side + 1, 0);
    for (const osg::Vec3& p : points) ++start[cellOf(p) + 1];
    for (std::size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
    auto* vertices = new osg::Vec3Array(n);
    auto* c = new osg::Vec4ubArray(perPoint ? n : 1);
    {
        // The next free place of each column, in a copy because start is still needed for the
        // draws below. Points keep their given order within a column, and each colour moves with
        // its point.
        std::vector<std::size_t> next(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t k = next[cellOf(points[i])]++;
            (*vertices)[k] = points[i];
            if (perPoint) (*c)[k] = {colours[i][0], colours[i][1], colours[i][2], colours[i][3]};
        }
    }
    if (!perPoint) {
        const auto one = colours.empty() ? std::array<unsigned char, 4>{255, 255, 255, 255} : colours.front();
        (*c)[0] = {one[0], one[1], one[2], one[3]};
    }
    // The bytes 0 to 255 reach the renderer as 0 to 1.
    c->setNormalize(true);
    // The arrays hold the data now; clear alone would keep the memory, so a large cloud would
    // occupy it twice while the columns are built.
    points.clear();
    points.shrink_to_fit();
    colours.clear();
    colours.shrink_to_fit();
    auto* geode = new osg::Geode;
    // The columns share one vertex and one colour buffer.
    auto* buffer = new osg::VertexBufferObject;
    vertices->setVertexBufferObject(buffer);
    c->setVertexBufferObject(buffer);
    for (std::size_t cell = 0; cell + 1 < start.size(); ++cell) {
        // Equal starts mean an empty column, which needs no draw.
        if (start[cell + 1] == start[cell]) continue;
        osg::Geometry* geometry = newGeometry();
        geometry->setVertexArray(vertices);
        geometry->setColorArray(c, perPoint ? osg::Array::BIND_PER_VERTEX : osg::Array::BIND_OVERALL);
        geometry->addPrimitiveSet(
            new osg::DrawArrays(GL_POINTS, GLint(start[cell]), GLsizei(start[cell + 1] - start[cell])));
        // The column's own bounds, not the whole shared array's.
        osg::BoundingBox bounds;
        for (std::size_t k = start[cell]; k < start[cell + 1]; ++k) bounds.expandBy((*vertices)[k]);
        geometry->setInitialBound(bounds);
        // The base callback returns an empty box, so the initial bound set above is all that
        // counts. Without it each geometry would take its bounds from the whole vertex array and
        // no column could be culled by itself.
        geometry->setComputeBoundingBoxCallback(new osg::Drawable::ComputeBoundingBoxCallback);
        geode->addDrawable(geometry);
    }
    osg::StateSet* state = geode->getOrCreateStateSet();
    state->setAttributeAndModes(new osg::Point(size));
    // The points carry no normals to light them by.
    state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    return add(geode, info);
}

// Gathers the rings as polygons of one geometry, has them tessellated together, and only then
// makes texture coordinates and normals, because tessellation can change the vertices.
osg::Node* Scene::addMultiPolygon(const std::vector<std::vector<osg::Vec3>>& rings, const SurfaceLook& look,
                                  const ObjectInfo& info) {
    osg::Geometry* geometry = newGeometry();
    auto* vertices = new osg::Vec3Array;
    for (const auto& ring : rings) {
        std::size_t n = ring.size();
        // Drops a repeated closing point: a square given as five points counts as four. Rings left
        // with fewer than three points enclose nothing and are passed over.
        if (n > 1 && ring.front() == ring.back()) --n;
        if (n < 3) continue;
        const auto first = GLint(vertices->size());
        vertices->insert(vertices->end(), ring.begin(), ring.begin() + std::ptrdiff_t(n));
        geometry->addPrimitiveSet(new osg::DrawArrays(GL_POLYGON, first, GLsizei(n)));
    }
    geometry->setVertexArray(vertices);
    osg::ref_ptr<osgUtil::Tessellator> tessellator = new osgUtil::Tessellator;
    // All rings go in as contours of one area. Tessellated one by one, a ring inside another would
    // be filled rather than cut out.
    tessellator->setTessellationType(osgUtil::Tessellator::TESS_TYPE_GEOMETRY);
    // An area is filled when an odd number of rings surrounds it, so an island inside a hole is
    // filled again.
    tessellator->setWindingType(osgUtil::Tessellator::TESS_WINDING_ODD);
    tessellator->setBoundaryOnly(false);
    tessellator->retessellatePolygons(*geometry);
    // Read back because new points can arise where rings cross, and there must be one texture
    // coordinate for each vertex.
    auto* tessellated = static_cast<osg::Vec3Array*>(geometry->getVertexArray());
    geometry->setTexCoordArray(0, groundTexCoords(*tessellated, look.textureScale));
    osgUtil::SmoothingVisitor::smooth(*geometry);
    auto* object = new osg::Group;
    object->addChild(geodeOf(geometry));
    setLook(object, look);
    return add(object, info);
}

osg::Node* Scene::addPolygon(const std::vector<osg::Vec3>& ring, const SurfaceLook& look, const ObjectInfo& info) {
    // The even-odd rule holds here too: where a ring crosses itself and covers an area twice, that
    // area stays empty.
    return addMultiPolygon({ring}, look, info);
}

osg::Node* Scene::addPlane(const osg::Vec3& centre, const osg::Vec3& normal, const osg::Vec3& up, float width,
                           float height, const SurfaceLook& look, int tilesAcross, int tilesUp, const ObjectInfo& info) {
    osg::Vec3 n = normal, u = up;
    n.normalize();
    // For the normal (0, 1, 0) and up (0, 0, -1) across is (1, 0, 0). When up runs along the
    // normal the product is zero, and the X axis stands in for up.
    osg::Vec3 across = u ^ n;
    if (across.length2() == 0) across = osg::Vec3(1, 0, 0) ^ n;
    across.normalize();
    // Up is worked out again from the other two, so a slanted one still gives a true rectangle.
    u = n ^ across;
    const osg::Vec3 a = across * (width / 2), b = u * (height / 2);
    osg::Geometry* geometry = newGeometry();
    auto* v = new osg::Vec3Array;
    // The corners run counter-clockwise as seen from the side the normal points to, starting at
    // the lower left; the texture coordinates below follow the same order.
    for (const osg::Vec3& corner : {centre - a - b, centre + a - b, centre + a + b, centre - a + b}) v->push_back(corner);
    geometry->setVertexArray(v);
    auto* normals = new osg::Vec3Array;
    normals->push_back(n);
    geometry->setNormalArray(normals, osg::Array::BIND_OVERALL);
    // Tile counts below 1 count as 1.
    const float ta = float(std::max(tilesAcross, 1)), tu = float(std::max(tilesUp, 1));
    auto* t = new osg::Vec2Array;
    for (const osg::Vec2& c : {osg::Vec2(0, 0), osg::Vec2(ta, 0), osg::Vec2(ta, tu), osg::Vec2(0, tu)}) t->push_back(c);
    geometry->setTexCoordArray(0, t);
    geometry->addPrimitiveSet(new osg::DrawArrays(GL_QUADS, 0, 4));
    auto* object = new osg::Group;
    object->addChild(geodeOf(geometry));
    setLook(object, look);
    return add(object, info);
}

osg::Node* Scene::addMesh(const std::vector<osg::Vec3>& vertices, const std::vector<unsigned>& triangles,
                          const SurfaceLook& look, const ObjectInfo& info) {
    osg::Geometry* geometry = newGeometry();
    auto* v = new osg::Vec3Array(vertices.begin(), vertices.end());
    geometry->setVertexArray(v);
    auto* indices = new osg::DrawElementsUInt(GL_TRIANGLES);
    // Indices that do not fill a last group of three are ignored: 7 of them give two triangles.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // A triangle naming a vertex that does not exist is left out whole, and the rest of the
        // mesh is still drawn.
        if (triangles[i] >= v->size() || triangles[i + 1] >= v->size() || triangles[i + 2] >= v->size()) continue;
        for (std::size_t k = 0; k < 3; ++k) indices->push_back(triangles[i + k]);
    }
    geometry->addPrimitiveSet(indices);
    geometry->setTexCoordArray(0, groundTexCoords(*v, look.textureScale));
    osgUtil::SmoothingVisitor::smooth(*geometry);
    auto* object = new osg::Group;
    object->addChild(geodeOf(geometry));
    setLook(object, look);
    return add(object, info);
}

// The size is the full edge lengths. The box is built around the origin and its place kept in the
// transform, so a proxy can leave that place out and set its own.
osg::Node* Scene::addBox(const osg::Vec3& centre, const osg::Vec3& size, const SurfaceLook& look,
                         const ObjectInfo& info) {
    auto* shape = new osg::ShapeDrawable(new osg::Box({}, size.x(), size.y(), size.z()));
    osg::MatrixTransform* object = placed(geodeOf(shape), centre);
    setLook(object, look);
    return add(object, info);
}

osg::Node* Scene::addSphere(const osg::Vec3& centre, float radius, const SurfaceLook& look, const ObjectInfo& info) {
    auto* hints = new osg::TessellationHints;
    // Half the usual detail, to keep the number of triangles down.
    hints->setDetailRatio(0.5f);
    auto* shape = new osg::ShapeDrawable(new osg::Sphere({}, radius), hints);
    osg::MatrixTransform* object = placed(geodeOf(shape), centre);
    setLook(object, look);
    return add(object, info);
}

osg::Node* Scene::addPipe(const std::vector<osg::Vec3>& path, float radius, const SurfaceLook& look,
                          const ObjectInfo& info) {
    // Rings of sides around each point, turned to the mean direction of the segments there.
    std::vector<osg::Vec3> points;
    for (const osg::Vec3& p : path)
        if (points.empty() || (p - points.back()).length2() > 1e-12f) points.push_back(p);
    osg::Geometry* geometry = newGeometry();
    auto* v = new osg::Vec3Array;
    auto* normals = new osg::Vec3Array;
    const std::size_t n = points.size();
    // A path with fewer than two distinct points has no direction and gives an empty pipe.
    for (std::size_t i = 0; i < n && n > 1; ++i) {
        // From the previous point to the next; the first and last points have only one neighbour
        // and take their single segment.
        osg::Vec3 dir = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        dir.normalize();
        osg::Vec3 side = dir ^ osg::Vec3(0, 1, 0);
        // A vertical stretch runs along Y, so the first product is almost zero; X serves as the
        // reference there.
        if (side.length2() < 1e-6f) side = dir ^ osg::Vec3(1, 0, 0);
        side.normalize();
        const osg::Vec3 other = side ^ dir;
        // Twelve points 30 degrees apart. As side and other are unit vectors at right angles, out
        // has length 1 and is also the normal.
        for (int k = 0; k < pipeSides; ++k) {
            const double a = 2 * M_PI * k / pipeSides;
            const osg::Vec3 out = side * float(std::cos(a)) + other * float(std::sin(a));
            v->push_back(points[i] + out * radius);
            normals->push_back(out);
        }
    }
    auto* strip = new osg::DrawElementsUInt(GL_TRIANGLES);
    for (unsigned i = 0; i + 1 < n; ++i)
        for (unsigned k = 0; k < unsigned(pipeSides); ++k) {
            // Ring i starts at vertex 12 * i, and the modulo closes it. For i = 0 and k = 11 the
            // corners are 11, 0, 23 and 12, giving the triangles 11, 23, 0 and 0, 23, 12. The ends
            // of the tube stay open.
            const unsigned k1 = (k + 1) % pipeSides, a = i * pipeSides + k, b = i * pipeSides + k1,
                           c = a + pipeSides, d = b + pipeSides;
            for (unsigned j : {a, c, b, b, c, d}) strip->push_back(j);
        }
    geometry->setVertexArray(v);
    geometry->setNormalArray(normals, osg::Array::BIND_PER_VERTEX);
    geometry->addPrimitiveSet(strip);
    auto* object = new osg::Group;
    object->addChild(geodeOf(geometry));
    setLook(object, look);
    return add(object, info);
}

// Builds the arrow along Z from the origin, then turns Z onto the direction and moves it to from.
osg::Node* Scene::addArrow(const osg::Vec3& from, const osg::Vec3& to, float radius, const SurfaceLook& look,
                           const ObjectInfo& info) {
    osg::Vec3 dir = to - from;
    const float length = dir.length();
    if (length > 0) dir /= length;
    else dir = {0, 1, 0};
    const float head = length / 5, shaft = length - head;
    auto* geode = new osg::Geode;
    auto* hints = new osg::TessellationHints;
    hints->setDetailRatio(0.5f);
    // Cylinders and cones stand along Z around their centres (a cone's base a quarter up).
    auto* cylinder = new osg::Cylinder({0, 0, shaft / 2}, radius, shaft);
    // For a length of 10 the shaft reaches 8 and the head is 2 long: the cone's centre at 8.5 puts
    // its base at 8 and its tip at 10.
    auto* cone = new osg::Cone({0, 0, shaft + head / 4}, radius * 2.5f, head);
    geode->addDrawable(new osg::ShapeDrawable(cylinder, hints));
    geode->addDrawable(new osg::ShapeDrawable(cone, hints));
    osg::Quat turn;
    turn.makeRotate(osg::Vec3(0, 0, 1), dir);
    auto* object = new osg::MatrixTransform(osg::Matrix::rotate(turn) * osg::Matrix::translate(from));
    object->addChild(geode);
    setLook(object, look);
    return add(object, info);
}

osg::Node* Scene::addSprite(const osg::Vec3& centre, float width, float height, const SurfaceLook& look,
                            const ObjectInfo& info) {
    // Upright in the XZ plane around the origin, because a Billboard by default takes -Y as the
    // facing side and Z as up.
    osg::Geometry* quad = osg::createTexturedQuadGeometry({-width / 2, 0, -height / 2}, {width, 0, 0}, {0, 0, height});
    // Unlit: the colour comes from the vertices, not the material.
    auto* colour = new osg::Vec4Array;
    // The same threshold and clamp as in setLook, so the vertex alpha agrees with the blending
    // chosen there.
    colour->push_back(toVec4(look.colour, look.transparency > 0.01 ? std::clamp(1.0 - look.transparency, 0.0, 1.0) : 1.0));
    quad->setColorArray(colour, osg::Array::BIND_OVERALL);
    auto* billboard = new osg::Billboard;
    billboard->setMode(osg::Billboard::POINT_ROT_EYE);
    billboard->addDrawable(quad, {});
    auto* object = new osg::MatrixTransform(osg::Matrix::translate(centre));
    object->addChild(billboard);
    setLook(object, look);
    object->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    return add(object, info);
}

// The position goes into the text itself, with no transform above it, and the colour's own alpha
// is used.
osg::Node* Scene::addFlatText(const osg::Vec3& position, const QString& text, const QColor& colour, float size,
                              const osg::Vec3& direction, const osg::Vec3& up, const ObjectInfo& info) {
    auto* t = new osgText::Text;
    t->setText(text.toStdString(), osgText::String::ENCODING_UTF8);
    t->setPosition(position);
    t->setColor(toVec4(colour, colour.alphaF()));
    t->setCharacterSize(size);
    // Leaves the orientation to the rotation set next instead of one of the preset planes.
    t->setAxisAlignment(osgText::Text::USER_DEFINED_ROTATION);
    t->setRotation(textRotation(direction, up));
    osg::Geode* geode = geodeOf(t);
    geode->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    return add(geode, info);
}

// Each screen text gets a camera of its own, whose projection maps one unit to one pixel of the
// current view size.
osg::Node* Scene::addHudText(const QPointF& pixel, const QString& text, const QColor& colour, float size,
                             const ObjectInfo& info) {
    auto* t = new osgText::Text;
    t->setText(text.toStdString(), osgText::String::ENCODING_UTF8);
    t->setPosition({float(pixel.x()), float(pixel.y()), 0});
    t->setColor(toVec4(colour, colour.alphaF()));
    t->setCharacterSize(size);
    auto* camera = new osg::Camera;
    // Absolute, so the viewer's own camera does not move the text.
    camera->setReferenceFrame(osg::Transform::ABSOLUTE_RF);
    camera->setProjectionMatrixAsOrtho2D(0, m_hudWidth, 0, m_hudHeight);
    camera->setViewMatrix(osg::Matrix::identity());
    // Clears only the depth: the scene's picture stays, and nothing in it can hide the text.
    camera->setClearMask(GL_DEPTH_BUFFER_BIT);
    camera->setRenderOrder(osg::Camera::POST_RENDER);
    camera->setAllowEventFocus(false);
    osg::Geode* geode = geodeOf(t);
    geode->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    camera->addChild(geode);
    // Remembered so that setHudSize can give it a new projection when the view changes.
    m_huds.push_back(camera);
    return add(camera, info);
}

void Scene::setHudSize(int width, int height) {
    // A size of 0 would make the projection divide by zero. The size is kept for texts added
    // later, while the existing cameras are updated here.
    m_hudWidth = std::max(width, 1);
    m_hudHeight = std::max(height, 1);
    for (const auto& camera : m_huds) camera->setProjectionMatrixAsOrtho2D(0, m_hudWidth, 0, m_hudHeight);
}

osg::Node* Scene::addExtrudedText(const osg::Vec3& position, const QString& text, const SurfaceLook& look, float size,
                                  float depth, const osg::Vec3& direction, const osg::Vec3& up,
                                  const ObjectInfo& info) {
    auto* t = new osgText::Text3D;
    const QString font = fontFile();
    if (!font.isEmpty()) t->setFont(osgText::readRefFontFile(font.toStdString()));
    t->setText(text.toStdString(), osgText::String::ENCODING_UTF8);
    t->setCharacterSize(size);
    t->setCharacterDepth(depth);
    t->setAxisAlignment(osgText::Text::USER_DEFINED_ROTATION);
    t->setRotation(textRotation(direction, up));
    t->setPosition(position);
    // The group gives setLook a level for the material above the one for the texture.
    auto* object = new osg::Group;
    object->addChild(geodeOf(t));
    setLook(object, look);
    return add(object, info);
}

// A path that is no regular file gives null before any reader is tried, and so does a file its
// reader cannot load. No look is applied, so the model keeps the materials it came with.
osg::Node* Scene::addModel(const QString& file, const osg::Vec3& position, float scale, const ObjectInfo& info) {
    if (!QFileInfo(file).isFile()) return nullptr;
    osg::ref_ptr<osg::Node> model = IsAssimpModelFile(file)
                                        ? ReadAssimpModel(file)
                                        : osgDB::readRefNodeFile(QFile::encodeName(file).toStdString());
    if (!model) return nullptr;
    osg::MatrixTransform* object = placed(model.get(), position, scale);
    // Scaled models keep their lighting right.
    object->getOrCreateStateSet()->setMode(GL_NORMALIZE, osg::StateAttribute::ON);
    return add(object, info);
}

// Hangs the master's children under a second transform without copying them. For a master whose
// place is baked into its vertices, such as a pipe or a mesh, position acts as an offset from
// there.
osg::Node* Scene::addProxy(osg::Node* master, const osg::Vec3& position, const ObjectInfo& info) {
    if (!master) return nullptr;
    // The master's contents without its own placing; the master itself may stay hidden.
    auto* object = new osg::MatrixTransform(osg::Matrix::translate(position));
    if (auto* t = dynamic_cast<osg::MatrixTransform*>(master)) {
        osg::Matrix local = t->getMatrix();
        // Drops the master's place but keeps its turn and scale: for a master scaled by 2 at (5,
        // 0, 0) and a proxy at (1, 0, 0), the model point (1, 0, 0) shows at (3, 0, 0).
        local.setTrans(0, 0, 0);
        object->setMatrix(local * osg::Matrix::translate(position));
    }
    if (osg::Group* g = master->asGroup()) {
        for (unsigned i = 0; i < g->getNumChildren(); ++i) object->addChild(g->getChild(i));
        // The state set is shared as well, so a later setLook on the master or the proxy shows on
        // both.
        object->setStateSet(g->getStateSet());
    } else {
        object->addChild(master);
    }
    return add(object, info);
}

} // namespace kvp::viewer3d
