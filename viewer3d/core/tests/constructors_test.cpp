// New objects of a loaded scene: hints, tags and limits by kind, the Delaunay mesh covering the
// points' hull, one cloud a code, symbols loaded once and copied after, target boxes.
#include "viewer3d/core/constructors.h"

#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// The default file name "-" stands for no file. Fields not set here keep whatever table_data_3d
// starts with.
table_data_3d entry(const char* type, const char* code, float scale, bool pickable = true, QString file = "-") {
    table_data_3d t;
    t.mat_type = QString::fromLatin1(type);
    t.mat_code = QString::fromLatin1(code);
    t.mat_scale = scale;
    t.mat_pickable = pickable;
    t.mat_filename = file;
    t.mat_direction = {0, 0, 1};
    return t;
}

SceneNode node(float x, float y, float z) {
    SceneNode n;
    n.x = x, n.y = y, n.z = z;
    return n;
}

// The order of the appends fixes the rows, counted from 1, and with them the tags the tests
// expect: VEJ 1, KUG 2, SKY 3, PKT 4. New entries belong at the end, or those tags shift.
struct Fixture {
    SceneModel model;
    Code3DTable table;
    Fixture() {
        table.append(entry("LINE", "VEJ", 2));
        table.append(entry("SPHERE", "KUG", 0.5, false));
        table.append(entry("POINT", "SKY", 3));
        table.append(entry("CUBE", "PKT", 2));
    }
};

// Half the cross product of two sides in the x-z plane, so height plays no part and fabs makes the
// winding irrelevant. For (0,0), (10,0), (5,5) it gives |10·5 − 5·0| / 2 = 25. The object must
// have at least three nodes.
double areaOf(const SceneObject& o) {
    const SceneNode &a = o.nodes[0], &b = o.nodes[1], &c = o.nodes[2];
    return std::fabs((b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z)) / 2;
}

} // namespace

TEST(SceneConstructors, HintsTagsAndTheKindsThatNeedSeveralPoints) {
    Fixture f;
    SceneConstructors c(f.model, f.table);
    // Comes back as the third field of the hints, the 7 in "VEJ|101|7|1|TGLLines|1".
    c.firstRecordLine = 7;
    c.pointBuffer = {node(0, 1, 0)};
    // One point makes a line of one node; an arrow wants two, a plane four.
    const ObjectRef line = c.addLine3D(QStringLiteral("101"), QStringLiteral("VEJ"));
    ASSERT_TRUE(line.valid());
    const SceneObject& l = *f.model.object(line);
    EXPECT_EQ(l.nodes.size(), 1u);
    // The fields are code, number, first record line, number of points, kind name and the object's
    // position in its list counted from 1.
    EXPECT_EQ(l.hint, u"VEJ|101|7|1|TGLLines|1");
    EXPECT_EQ(l.tag, 1);
    // A refused object gives an invalid reference, so valid() has to be checked before the model
    // is asked for the object.
    EXPECT_FALSE(c.addArrow3D(QStringLiteral("102"), QStringLiteral("VEJ")).valid());
    // Filled once for several calls: the arrow and both planes below are built from these same
    // four points, so a constructor leaves the buffer standing and the caller must refill it for
    // the next object.
    c.pointBuffer = {node(0, 0, 0), node(4, 0, 0), node(4, 0, 3), node(0, 0, 3)};
    EXPECT_TRUE(c.addArrow3D(QStringLiteral("102"), QStringLiteral("VEJ")).valid());
    const ObjectRef front = c.addPlane3D(QStringLiteral("103"), QStringLiteral("XXX"), true);
    const ObjectRef back = c.addPlane3D(QStringLiteral("103"), QStringLiteral("XXX"), false);
    ASSERT_TRUE(front.valid() && back.valid());
    // A plane's hint stops after the point count; it has no kind name or list position.
    EXPECT_EQ(f.model.object(front)->hint, u"XXX|103|7|4");
    // The object is built even though XXX is in no row of the table.
    EXPECT_EQ(f.model.object(front)->tag, 0) << "an unknown code has row 0";
    EXPECT_FALSE(f.model.object(front)->generated);
    EXPECT_TRUE(f.model.object(back)->generated) << "the rectangle is saved once";
    c.pointBuffer.resize(3);
    EXPECT_FALSE(c.addPlane3D(QStringLiteral("104"), QStringLiteral("XXX"), true).valid());

    // An area brings its edge line: no hint, not pickable, never saved of its own.
    const ObjectRef area = c.addPolygon3D(QStringLiteral("105"), QStringLiteral("VEJ"));
    ASSERT_TRUE(area.valid());
    ASSERT_EQ(f.model.count(SceneKind::Edge), 1);
    const SceneObject& edge = f.model.list(SceneKind::Edge)[0];
    EXPECT_TRUE(edge.hint.isEmpty());
    EXPECT_FALSE(edge.pickable);
    EXPECT_TRUE(edge.generated);
    // The edge has the area's three points; the first is not repeated to close the ring.
    EXPECT_EQ(edge.nodes.size(), 3u);
}

TEST(SceneConstructors, PerPointKindsStopAtTheirListsLimit) {
    Fixture f;
    // Leaves exactly one free place below the limit of 9999, so only the first of the three points
    // can become a sphere.
    for (int i = 0; i < 9998; ++i) f.model.append(SceneKind::Sphere);
    SceneConstructors c(f.model, f.table);
    c.pointBuffer = {node(1, 1, 1), node(2, 2, 2), node(3, 3, 3)};
    const std::vector<ObjectRef> made = c.addSphere3D(QStringLiteral("9"), QStringLiteral("KUG"));
    // The result lists the objects actually made, so it can be shorter than the point buffer.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(f.model.count(SceneKind::Sphere), 9999);
    const SceneObject& s = *f.model.object(made[0]);
    EXPECT_FALSE(s.pickable) << "the entry says not pickable";
    EXPECT_FLOAT_EQ(s.scale, 0.5f);
    // The count field says 3, the size of the buffer, although a single sphere was placed. The
    // line field is 0 because firstRecordLine was left unset.
    EXPECT_EQ(s.hint, u"KUG|9|0|3|TGLSphere|9999");
    // Boxes: the point size times the entry's scale, a point count of 1.
    SceneBuildSettings settings;
    // With the PKT entry's scale of 2 this gives boxes of 0.5 · 2 = 1.
    settings.pointScale = 0.5f;
    SceneConstructors boxes(f.model, f.table, settings);
    boxes.pointBuffer = c.pointBuffer;
    const std::vector<ObjectRef> b = boxes.addCube3D(QStringLiteral("20"), QStringLiteral("PKT"));
    ASSERT_EQ(b.size(), 3u);
    EXPECT_FLOAT_EQ(f.model.object(b[2])->scale, 1.f);
    EXPECT_EQ(f.model.object(b[2])->hint, u"PKT|20|0|1|TGLCube|3");
}

TEST(SceneConstructors, TheMeshCoversThePointsHullWithDelaunayTriangles) {
    Fixture f;
    SceneConstructors c(f.model, f.table);
    // The corners of a 10 by 10 square and its centre. The centre lies inside the circle through
    // any three corners, so no Delaunay triangle can use corners alone, and the fan of four is the
    // only answer.
    c.pointBuffer = {node(0, 1, 0), node(10, 2, 0), node(10, 3, 10), node(0, 4, 10), node(5, 9, 5)};
    const std::vector<ObjectRef> mesh = c.addMesh3D(QStringLiteral("1"), QStringLiteral("VEJ"));
    ASSERT_EQ(mesh.size(), 4u); // four triangles around the middle point
    double area = 0;
    for (std::size_t i = 0; i < mesh.size(); ++i) {
        const SceneObject& t = *f.model.object(mesh[i]);
        ASSERT_EQ(t.nodes.size(), 3u);
        area += areaOf(t);
        const QStringList fields = t.hint.split(u'|');
        // Each triangle takes its own running number in both the line field and the count field,
        // instead of the shared record line and buffer size seen in the other hints.
        EXPECT_EQ(fields[2], QString::number(i + 1));
        EXPECT_EQ(fields[3], QString::number(i + 1));
        bool middle = false;
        // Exact comparison is sound here: 5 and 9 have exact float values, and the mesh is
        // expected to reuse the input points, not to compute new ones.
        for (const SceneNode& n : t.nodes) middle = middle || (n.x == 5 && n.y == 9);
        EXPECT_TRUE(middle) << "each triangle reaches the middle point with its height";
    }
    // Four triangles of 25 each add up to the square's 100; overlaps would raise the sum and holes
    // lower it.
    EXPECT_NEAR(area, 100, 1e-9);
}

TEST(SceneConstructors, OneCloudACodeSymbolsLoadedOnceThenCopied) {
    Fixture f;
    QTemporaryDir dir;
    const QString model = dir.filePath(QStringLiteral("hus.obj"));
    QFile obj(model);
    ASSERT_TRUE(obj.open(QIODevice::WriteOnly));
    // The smallest useful model: three vertices and one face.
    obj.write("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    obj.close();
    f.table.append(entry("3DSP", "HUS", 2, true, model));
    // This file is deliberately not created, for the failure case further down.
    f.table.append(entry("3DS", "MANGLER", 1, true, dir.filePath(QStringLiteral("ingen.obj"))));
    SceneConstructors c(f.model, f.table);
    c.pointBuffer = {node(0, 0, 0), node(1, 1, 1)};
    // Runs parallel to pointBuffer, one colour for each point in the same order.
    c.pointColours = {255, 65280};
    const ObjectRef cloud = c.addPointArrObjects3D(QStringLiteral("SKY"));
    // The second call appends to the cloud that SKY already has and returns the same reference.
    // Two points added twice make the four nodes and the repeated colour pair checked below.
    EXPECT_EQ(c.addPointArrObjects3D(QStringLiteral("SKY")), cloud);
    EXPECT_EQ(f.model.count(SceneKind::PointCloud), 1);
    EXPECT_EQ(f.model.object(cloud)->nodes.size(), 4u);
    EXPECT_EQ(f.model.object(cloud)->colours, (std::vector<uint32_t>{255, 65280, 255, 65280}));
    EXPECT_EQ(f.model.object(cloud)->hint, u"SKY|1|0|0|TGLPoints|1");

    // Not a number, so the next number handed out starts from 999 instead of counting on.
    c.lastPnr = QStringLiteral("abc");
    const ObjectRef first = c.add3DS3D(QStringLiteral("500"), QStringLiteral("HUS"));
    ASSERT_EQ(first.kind, SceneKind::FreeForm);
    const ObjectRef copy = c.add3DS3D(QStringLiteral("501"), QStringLiteral("HUS"));
    ASSERT_EQ(copy.kind, SceneKind::Proxy);
    const SceneObject& p = *f.model.object(copy);
    // Counted from 1: it names the free form at index 0, the object that holds the loaded
    // geometry.
    EXPECT_EQ(p.master, 1);
    EXPECT_FLOAT_EQ(p.scale, 2.f);
    EXPECT_EQ(p.code, u"HUS");
    EXPECT_TRUE(p.hint.isEmpty());
    // The number went to the copy: its first node carries 999, and lastPnr has got no further
    // after both calls.
    EXPECT_EQ(c.lastPnr, u"999");
    EXPECT_EQ(p.nodes.front().record.number, u"999");
    QString message;
    // The message pointer is optional, as the two calls above leave it out.
    EXPECT_FALSE(c.add3DS3D(QStringLiteral("502"), QStringLiteral("MANGLER"), &message).valid());
    EXPECT_EQ(message, QStringLiteral("Symbol: ") + dir.filePath(QStringLiteral("ingen.obj")) + QStringLiteral(" ikke fundet!"));

    // Texts carry no point number; a target box joins the target list and is not pickable.
    const ObjectRef text = c.add3DText(QStringLiteral("Hej"), QStringLiteral("VEJ"), 90, 200, 1, 2, 3);
    EXPECT_EQ(f.model.object(text)->hint, u"VEJ||0|1|TGLSpaceText|1");
    EXPECT_EQ(f.model.object(text)->angle, 90);
    const ObjectRef target = c.addPoint(QStringLiteral("T1"), QStringLiteral("TPO"), 1, 2, 3);
    EXPECT_FALSE(f.model.object(target)->pickable);
    // The name list and the index list grow together, one entry each for a target box.
    EXPECT_EQ(f.model.targetList, QStringList{QStringLiteral("T1")});
    EXPECT_EQ(f.model.targetPoints, std::vector<int>{1});
}
