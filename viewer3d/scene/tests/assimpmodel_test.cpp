// Binary glTF models: a triangle written by hand into a GLB file becomes a model of its extent
// with its material colour; a damaged file or one without triangles gives none.
#include "viewer3d/scene/assimpmodel.h"
#include "viewer3d/scene/scene.h"
#include "viewer3d/scene/tests/glbfixture.h"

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

// Returns the path of a new file in the test's folder. QFile closes, and so flushes, as the
// function returns, before a loader opens the path. EXPECT is used because ASSERT cannot stand in
// a function that returns a value.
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
    const QString file = written(dir, "trekant.GLB", TriangleGlb());
    // The upper-case ending checks that the file type is recognised whatever its case.
    EXPECT_TRUE(IsAssimpModelFile(file));
    EXPECT_FALSE(IsAssimpModelFile(QStringLiteral("hus.obj")));
    Scene scene;
    osg::Node* model = scene.addModel(file, {10, 0, 0});
    ASSERT_NE(model, nullptr);
    osg::ComputeBoundsVisitor bounds;
    model->accept(bounds);
    const osg::BoundingBox& box = bounds.getBoundingBox();
    // The fixture's corners (0, 0, 0), (2, 0, 0) and (0, 3, 1), moved by 10 along X, span 10 to
    // 12, with Y up to 3 and Z up to 1.
    EXPECT_FLOAT_EQ(box.xMin(), 10);
    EXPECT_FLOAT_EQ(box.xMax(), 12);
    EXPECT_FLOAT_EQ(box.yMax(), 3);
    EXPECT_FLOAT_EQ(box.zMax(), 1);

    // The material's colour reaches the geometry.
    struct Colours : osg::NodeVisitor {
        // Looks only at state sets on the drawables themselves; a material placed on the geode or
        // higher would not be collected.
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
    // This must stop the test on failure, since the lines below read element 0.
    ASSERT_EQ(colours.diffuse.size(), 1u);
    EXPECT_NEAR(colours.diffuse[0].r(), 1, 1e-6);
    EXPECT_NEAR(colours.diffuse[0].g(), 0, 1e-6);
}

TEST(AssimpModel, DamagedOrEmptyFilesGiveNoModel) {
    QTemporaryDir dir;
    const QByteArray good = TriangleGlb();
    // The cases are a file cut after 40 bytes, inside its JSON; an index count beyond the data; no
    // bytes at all; and plain text.
    for (const auto& [name, bytes] : {std::pair{"kort.glb", good.left(40)}, {"indeks.glb", TriangleGlb(true)},
                                      {"tom.glb", QByteArray()}, {"tekst.glb", QByteArray("ikke en model")}}) {
        Scene scene;
        EXPECT_EQ(scene.addModel(written(dir, name, bytes), {}), nullptr) << name;
    }
}
