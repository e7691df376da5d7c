// Binary glTF models: a triangle written by hand into a GLB file becomes a model of its extent
// with its material colour; a damaged file or one without triangles gives none.
#include "viewer3d/scene/assimpmodel.h"
#include "viewer3d/scene/scene.h"

#include <QFile>
#include <QTemporaryDir>

#include <osg/ComputeBoundsVisitor>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Material>

#include <gtest/gtest.h>

#include <cstring>

using namespace kvp::viewer3d;

namespace {

void append32(QByteArray& b, quint32 v) {
    b.append(reinterpret_cast<const char*>(&v), 4);
}

// A GLB of one triangle (0,0,0), (2,0,0), (0,3,1), red; indices cut short when broken.
QByteArray triangleGlb(bool broken = false) {
    QByteArray bin;
    const float v[] = {0, 0, 0, 2, 0, 0, 0, 3, 1};
    bin.append(reinterpret_cast<const char*>(v), sizeof v);
    const quint16 idx[] = {0, 1, 2, 0};
    bin.append(reinterpret_cast<const char*>(idx), sizeof idx);
    QByteArray json = QByteArrayLiteral(
        R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],)"
        R"("meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1,"material":0}]}],)"
        R"("materials":[{"pbrMetallicRoughness":{"baseColorFactor":[1,0,0,1]}}],)"
        R"("buffers":[{"byteLength":44}],)"
        R"("bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6}],)"
        R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[2,3,1]},)");
    json += broken ? QByteArrayLiteral(R"({"bufferView":1,"componentType":5123,"count":30,"type":"SCALAR"}]})")
                   : QByteArrayLiteral(R"({"bufferView":1,"componentType":5123,"count":3,"type":"SCALAR"}]})");
    while (json.size() % 4) json.append(' ');
    QByteArray glb("glTF", 4);
    append32(glb, 2);
    append32(glb, quint32(12 + 8 + json.size() + 8 + bin.size()));
    append32(glb, quint32(json.size()));
    glb.append("JSON", 4);
    glb += json;
    append32(glb, quint32(bin.size()));
    glb.append("BIN\0", 4);
    glb += bin;
    return glb;
}

QString written(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

} // namespace

TEST(AssimpModel, ATriangleGlbBecomesAModelOfItsExtentAndColour) {
    QTemporaryDir dir;
    const QString file = written(dir, "trekant.GLB", triangleGlb());
    EXPECT_TRUE(IsAssimpModelFile(file));
    EXPECT_FALSE(IsAssimpModelFile(QStringLiteral("hus.obj")));
    Scene scene;
    osg::Node* model = scene.addModel(file, {10, 0, 0});
    ASSERT_NE(model, nullptr);
    osg::ComputeBoundsVisitor bounds;
    model->accept(bounds);
    const osg::BoundingBox& box = bounds.getBoundingBox();
    EXPECT_FLOAT_EQ(box.xMin(), 10);
    EXPECT_FLOAT_EQ(box.xMax(), 12);
    EXPECT_FLOAT_EQ(box.yMax(), 3);
    EXPECT_FLOAT_EQ(box.zMax(), 1);

    // The material's colour reaches the geometry.
    struct Colours : osg::NodeVisitor {
        Colours() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
        void apply(osg::Geode& g) override {
            for (unsigned i = 0; i < g.getNumDrawables(); ++i)
                if (const osg::StateSet* s = g.getDrawable(i)->getStateSet())
                    if (auto* m = dynamic_cast<const osg::Material*>(s->getAttribute(osg::StateAttribute::MATERIAL)))
                        diffuse.push_back(m->getDiffuse(osg::Material::FRONT));
        }
        std::vector<osg::Vec4> diffuse;
    } colours;
    model->accept(colours);
    ASSERT_EQ(colours.diffuse.size(), 1u);
    EXPECT_NEAR(colours.diffuse[0].r(), 1, 1e-6);
    EXPECT_NEAR(colours.diffuse[0].g(), 0, 1e-6);
}

TEST(AssimpModel, DamagedOrEmptyFilesGiveNoModel) {
    QTemporaryDir dir;
    const QByteArray good = triangleGlb();
    for (const auto& [name, bytes] : {std::pair{"kort.glb", good.left(40)}, {"indeks.glb", triangleGlb(true)},
                                      {"tom.glb", QByteArray()}, {"tekst.glb", QByteArray("ikke en model")}}) {
        Scene scene;
        EXPECT_EQ(scene.addModel(written(dir, name, bytes), {}), nullptr) << name;
    }
}
