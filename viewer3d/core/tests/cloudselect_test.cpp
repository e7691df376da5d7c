// Point-cloud selection by box, sphere, picked solid, face and line corridor, the height
// interval, the group filter, the object limits, the copy lines read back by scene building,
// colouring by height and snapping the target.
#include "viewer3d/core/cloudselect.h"

#include "common/data/suitestate.h"
#include "viewer3d/core/sceneaxes.h"
#include "viewer3d/core/scenebuilder.h"

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Builds a cloud whose nodes and colours run in parallel, one colour for each point. The colour
// 0x0000FF is what the colouring test later expects on points that were left alone, and the code
// also stands as the first field of the hint.
SceneObject cloud(const QString& code, const std::vector<std::array<float, 3>>& points, bool visible = true) {
    SceneObject o;
    o.kind = SceneKind::PointCloud;
    o.code = code;
    o.hint = code + QStringLiteral("|1|0|1|TGLPoints|1");
    o.tag = 1;
    o.visible = visible;
    for (const auto& p : points) {
        SceneNode n;
        n.x = p[0], n.y = p[1], n.z = p[2];
        o.nodes.push_back(n);
        o.colours.push_back(0x0000FF);
    }
    return o;
}

// The assignment replaces the whole appended object, including whatever append had set up, so each
// cloud must bring its own kind, code and tag. Clouds keep the order of the list, which lets tests
// address them by index.
SceneModel modelOf(std::initializer_list<SceneObject> clouds) {
    SceneModel m;
    for (const SceneObject& c : clouds) *m.append(SceneKind::PointCloud) = c;
    return m;
}

// Gives the selected positions in the order they were taken, duplicates kept, so a test can
// compare order and repeats as well as membership.
std::vector<std::array<float, 3>> taken(const CloudSelection& s) {
    std::vector<std::array<float, 3>> out;
    for (const CloudPoint& p : s.points()) out.push_back({p.x, p.y, p.z});
    return out;
}

} // namespace

TEST(CloudSelect, BoxAndSphereAreStrictAtTheirFacesPickedSolidsTakeTheSize) {
    // Around the origin with size 2: 1 is on the box face and on the sphere's radius.
    const SceneModel m = modelOf({cloud("500", {{0.99f, 0, 0}, {1, 0, 0}, {0, 0.99f, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, -0.99f}})});
    CloudRegion box;
    box.kind = CloudRegion::Kind::Box;
    // The box sides are full lengths: 2 reaches 1 to either side of the centre, so 0.99 is inside
    // and 1 lies on the face and is left out.
    box.width = box.height = box.depth = 2;
    CloudSelection s;
    EXPECT_EQ(SelectInRegion(m, allCloudGroups, box, s), 3u);
    EXPECT_EQ(taken(s), (std::vector<std::array<float, 3>>{{0.99f, 0, 0}, {0, 0.99f, 0}, {0, 0, -0.99f}}));

    CloudRegion sphere;
    sphere.kind = CloudRegion::Kind::Sphere;
    // For a sphere the size is the radius, not the diameter, so 1 here reaches exactly as far as
    // the box of width 2, and the same three points are expected.
    sphere.size = 1;
    s.clear();
    EXPECT_EQ(SelectInRegion(m, allCloudGroups, sphere, s), 3u);

    CloudRegion solid;
    solid.kind = CloudRegion::Kind::Solid;
    // Unlike the box and the sphere, a picked solid also takes points at exactly its size: the
    // three at distance 1 bring the count from three to six.
    solid.size = 1;
    for (bool threeD : {false, true}) {
        solid.threeD = threeD;
        s.clear();
        // In plan the two points straight above the centre are at distance 0.
        EXPECT_EQ(SelectInRegion(m, allCloudGroups, solid, s), 6u) << threeD;
    }
    // With the centre lifted to height 5 the closest point, (0, 1, 0), is 4 away in 3D, so none is
    // within 1. In plan the height drops out and all six count again.
    solid.centre = {0, 5, 0};
    solid.threeD = true;
    s.clear();
    EXPECT_EQ(SelectInRegion(m, allCloudGroups, solid, s), 0u);
    solid.threeD = false;
    EXPECT_EQ(SelectInRegion(m, allCloudGroups, solid, s), 6u);
}

TEST(CloudSelect, TheGroupTakesItsCodeAndAlleEveryVisibleCloud) {
    const SceneModel m = modelOf({cloud("500", {{0, 0, 0}}), cloud("501", {{0.1f, 0, 0}, {0.2f, 0, 0}}),
                                  cloud("502", {{0.3f, 0, 0}}, false)});
    CloudRegion sphere;
    sphere.kind = CloudRegion::Kind::Sphere;
    // Large enough to hold every point of the three clouds, so only the group and the visibility
    // decide the counts below.
    sphere.size = 5;
    // "Alle" gives 1 + 2 = 3 because the hidden cloud is left out. Naming the hidden cloud's code
    // does not bring it back, and a code that no cloud has gives 0 without an error.
    const std::pair<QString, std::size_t> cases[] = {{"Alle", 3}, {"500", 1}, {"501", 2}, {"502", 0}, {"9", 0}};
    for (const auto& [group, count] : cases) {
        CloudSelection s;
        EXPECT_EQ(SelectInRegion(m, group, sphere, s), count) << group.toStdString();
    }
}

TEST(CloudSelect, FaceAndLineCorridorSelectInPlanTheLineIn3DAlsoByHeight) {
    // A row of points along z = 0 from x = -2 to 6 at heights 0 and 10, and one beside.
    std::vector<std::array<float, 3>> pts;
    // Nine places at two heights give 18 points. Those at x = -2, -1, 5 and 6 lie beyond the ends
    // of the face and the line, and show that both are bounded along the row.
    for (int x = -2; x <= 6; ++x) pts.push_back({float(x), 0, 0}), pts.push_back({float(x), 10, 0});
    pts.push_back({2, 0, 3});
    const SceneModel m = modelOf({cloud("500", pts)});

    CloudRegion face;
    face.kind = CloudRegion::Kind::Face;
    // The face lies flat at height 0, yet the points at height 10 are expected too, since only the
    // position in plan is compared.
    face.nodes = {{-0.5, 0, -1}, {4.5, 0, -1}, {4.5, 0, 1}, {-0.5, 0, 1}};
    CloudSelection s;
    EXPECT_EQ(SelectInRegion(m, "500", face, s), 10u); // x = 0..4 at both heights

    CloudRegion line;
    line.kind = CloudRegion::Kind::Line;
    line.nodes = {{-0.5, 0, 0}, {4.5, 0, 0}};
    line.size = 2;
    s.clear();
    EXPECT_EQ(SelectInRegion(m, "500", line, s), 10u);
    // With height counted, the five points at height 10 are too far from a line at height 0, which
    // halves the 10 found in plan.
    line.threeD = true;
    s.clear();
    EXPECT_EQ(SelectInRegion(m, "500", line, s), 5u);
    for (const CloudPoint& p : s.points()) EXPECT_EQ(p.y, 0);
    // A bent line: each segment's corridor counts on its own.
    line.nodes = {{0, 0, 0}, {2, 0, 0}, {2, 0, 3}};
    line.threeD = false;
    line.size = 1;
    s.clear();
    SelectInRegion(m, "500", line, s);
    EXPECT_NE(std::find(taken(s).begin(), taken(s).end(), std::array<float, 3>{2, 0, 3}), taken(s).end());

    CloudRegion other;
    // A region of this kind selects nothing instead of failing; its class name serves only to fill
    // in the message for the user.
    other.kind = CloudRegion::Kind::Unsupported;
    other.className = QStringLiteral("TGLLines");
    s.clear();
    EXPECT_EQ(SelectInRegion(m, "500", other, s), 0u);
    EXPECT_EQ(UnsupportedRegionMessage(other.className), u"Objekttype: TGLLines er ikke understøttet");
}

TEST(CloudSelect, APointInAreaAndIntervalIsTakenTwiceAndAFullSelectionTakesNoMore) {
    const SceneModel m = modelOf({cloud("500", {{0, 1, 0}, {0, 3, 0}, {9, 1, 9}, {0, 2, 0}})});
    CloudRegion sphere;
    sphere.kind = CloudRegion::Kind::Sphere;
    // Measured from the origin, the points at heights 1 and 2 are within 2.5, while the one at
    // height 3 and the one at (9, 1, 9) are not. The selection is not cleared before the interval
    // search, which therefore adds height 2 a second time.
    sphere.size = 2.5;
    CloudSelection s;
    SelectInRegion(m, allCloudGroups, sphere, s);
    EXPECT_EQ(SelectInHeightInterval(m, allCloudGroups, 1, 3, s), 1u); // strictly between: only y = 2
    EXPECT_EQ(taken(s), (std::vector<std::array<float, 3>>{{0, 1, 0}, {0, 2, 0}, {0, 2, 0}}));

    // Room for two points only: all four lie between -10 and 10, but the search stops at two, and
    // the return value counts the points added, not those that matched. A further search adds 0.
    CloudSelection small(2);
    EXPECT_EQ(SelectInHeightInterval(m, allCloudGroups, -10, 10, small), 2u);
    EXPECT_TRUE(small.full());
    EXPECT_EQ(SelectInHeightInterval(m, allCloudGroups, -10, 10, small), 0u);
    EXPECT_EQ(CloudSelection().points().capacity(), 0u); // grows as points come
}

TEST(CloudSelect, LimitsCountTheLiveObjectsOfTheKind) {
    SceneModel m;
    for (int i = 0; i < 3; ++i) m.append(SceneKind::Sphere);
    m.list(SceneKind::Sphere)[0].tag = -1; // deleted: does not count
    // Two live spheres and 9997 new ones make 9999, which is allowed; one more makes 10000 and is
    // refused. Cubes follow the same pattern at 100000, here with none in the model beforehand.
    EXPECT_EQ(CopyLimitMessage("SPHERE", 9997, m), u"");
    EXPECT_EQ(CopyLimitMessage("SPHERE", 9998, m), u"Der kan ikke oprettes 9998 kugler.");
    EXPECT_EQ(CopyLimitMessage("CUBE", 99999, m), u"");
    EXPECT_EQ(CopyLimitMessage("CUBE", 100000, m), u"Der kan ikke oprettes 100000 punkter.");
    EXPECT_EQ(CopyLimitMessage("SPRITE", 100000, m), u"Der kan ikke oprettes 100000 sprites.");
    EXPECT_EQ(CopyLimitMessage("POINT", 10000000, m), u"");
    EXPECT_EQ(CopyKindOfType("SPRITE"), SceneKind::Sprite);
    // A type that copies cannot be made of gives an empty result, not some default kind.
    EXPECT_FALSE(CopyKindOfType("POLYGON"));
}

TEST(CloudSelect, CopyLinesReadBackAtTheSamePlacesAsNewObjectsOfTheCode) {
    const SuiteTables saved = suite();
    // Each order is used both for writing and for reading. The points have different x and z, so
    // an exchange of the axes on one side only would show up in the comparison.
    for (const char* order : {"NW", "NE", "EN"}) {
        suite().axisOrder = QString::fromLatin1(order);
        suite().codeSystemType = 3;
        SceneFrame frame = EmptyFrame(600000, 6200000);
        // A factor other than 1 makes the heights disagree if only one of writing and reading
        // applies it.
        frame.heightFactor = 2;
        const SceneModel m = modelOf({cloud("500", {{1.5f, 20, -3.25f}, {-7, 4, 8}})});
        CloudSelection s;
        SelectInHeightInterval(m, allCloudGroups, -100, 100, s);
        QString number = QStringLiteral("41");
        // number is both input and output: it enters as 41 and leaves as 43 after two lines, ready
        // for the next object.
        const QStringList lines = CopyCatalogueLines(s, frame, {QStringLiteral("777"), QString::fromLatin1(order), true}, number);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(number, u"43");
        EXPECT_TRUE(lines[0].contains(u"777.0")) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(u"NEW"));

        Code3DTable table;
        table_data_3d e = Code3DTable::defaultEntry(1);
        // The lines carry only the code 777; this entry ties the code to spheres, which is why the
        // objects read back are looked for in the sphere list.
        e.mat_type = QStringLiteral("SPHERE");
        e.mat_code = QStringLiteral("777");
        e.mat_filename = QStringLiteral("-");
        table.append(e);
        SceneModel back;
        SceneBuildSettings settings;
        settings.axisOrder = QString::fromLatin1(order);
        SceneBuilder(back, table, frame, settings).build(lines);
        ASSERT_EQ(back.count(SceneKind::Sphere), 2) << order;
        for (int i = 0; i < 2; ++i) {
            // Objects are compared with the selected points by index, so the test also requires
            // that lines and rebuilt objects keep the order of selection.
            const SceneNode& n = back.list(SceneKind::Sphere)[std::size_t(i)].nodes.front();
            EXPECT_NEAR(n.x, s.points()[std::size_t(i)].x, 1e-3) << order;
            EXPECT_NEAR(n.y, s.points()[std::size_t(i)].y, 2e-3) << order;
            EXPECT_NEAR(n.z, s.points()[std::size_t(i)].z, 1e-3) << order;
        }
    }
    suite() = saved;
}

TEST(CloudSelect, ColouringTakesTheScaleColumnAndLeavesHeightsOutsideTheRange) {
    SceneModel m = modelOf({cloud("500", {{0, 0, 0}, {0, 10, 0}, {0, 20, 0}, {0, 25, 0}, {0, -1, 0}}),
                            cloud("501", {{0, 10, 0}})});
    const std::vector<uint32_t> scale{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<int> changed;
    // Heights are scene heights / 2: 0, 5, 10, 12.5, -0.5; the range 0..10.
    EXPECT_EQ(ColourCloudsByHeight(m, "500", 2, 0, 10, scale, &changed), 3u);
    const auto& c = m.list(SceneKind::PointCloud)[0].colours;
    // Both ends of the range belong to it: height 0 takes the first column, 5 the sixth and 10 the
    // last. Heights 12.5 and -0.5 fall outside and keep their old colour.
    EXPECT_EQ(c, (std::vector<uint32_t>{1, 6, 10, 0x0000FF, 0x0000FF}));
    EXPECT_EQ(m.list(SceneKind::PointCloud)[1].colours.front(), 0x0000FFu);
    // Lists the indexes of the clouds that got new colours; the cloud of the other group is
    // absent, and its colour is checked as unchanged just above.
    EXPECT_EQ(changed, std::vector<int>{0});
    // An empty range colours its one height with the first column.
    EXPECT_EQ(ColourCloudsByHeight(m, allCloudGroups, 2, 5, 5, scale), 2u);
    EXPECT_EQ(m.list(SceneKind::PointCloud)[1].colours.front(), 1u);
}

TEST(CloudSelect, SnapTakesTheHighestTheLowestOrTheNearestWithinTheDistance) {
    // Cell size 2 m: 3 m is 1.5 units.
    const SceneModel m = modelOf({cloud("500", {{0.5f, 1, 0}, {1.2f, 8, 0}, {2, 50, 0}, {0, -4, 1.4f}}),
                                  cloud("501", {{0, 99, 0}}, false)});
    const ScenePoint3 target{0, 0, 0};
    // In plan the points lie 0.5, 1.2, 2 and 1.4 from the target, so the one at height 50 is out
    // of reach at 1.5 units. The one at height 99 is right above the target but belongs to a
    // hidden cloud.
    auto at = [&](CloudSnap mode) { return SnapToCloud(m, target, 3, 2, mode, 1, -1000, 1000); };
    ASSERT_TRUE(at(CloudSnap::Highest2D));
    EXPECT_EQ(at(CloudSnap::Highest2D)->index, 1); // the nearer point is lower
    EXPECT_EQ(at(CloudSnap::Lowest2D)->index, 3);
    ASSERT_TRUE(at(CloudSnap::Nearest3D));
    // In 3D the first point is about 1.12 away, the last about 4.24 and the second about 8.1, so
    // height now decides what plan distance alone would not.
    EXPECT_EQ(at(CloudSnap::Nearest3D)->index, 0);
    EXPECT_FALSE(SnapToCloud(m, {20, 0, 20}, 3, 2, CloudSnap::Lowest2D, 1, -1000, 1000));
    // The start heights bound the search.
    EXPECT_FALSE(SnapToCloud(m, target, 3, 2, CloudSnap::Highest2D, 1, 8, 1000));
}

TEST(CloudSelect, GroupAndNewCodeListsComeFromTheCodeTable) {
    Code3DTable empty;
    EXPECT_EQ(CloudGroupItems(empty), QStringList{"Alle | Alle Punktgrupper"});
    EXPECT_TRUE(CloudNewCodeItems(empty).isEmpty());
    Code3DTable table;
    // The rows are not in code order, so the expected lists below also show that the new codes are
    // sorted: 200, 500, 900.
    const char* rows[][2] = {{"SPRITE", "900"}, {"POLYGON", "100"}, {"POINT", "500"}, {"CUBE", "200"}};
    for (const auto& r : rows) {
        table_data_3d e = Code3DTable::defaultEntry(1);
        e.mat_type = QString::fromLatin1(r[0]);
        e.mat_code = QString::fromLatin1(r[1]);
        e.mat_theme = QStringLiteral("Træer");
        table.append(e);
    }
    // Only the POINT row becomes a group, after the fixed first item. The list of new codes also
    // takes cubes and sprites, but not the polygon.
    EXPECT_EQ(CloudGroupItems(table), (QStringList{"Alle | Alle Punktgrupper", "500 | Træer | POINT"}));
    const QStringList codes = CloudNewCodeItems(table);
    EXPECT_EQ(codes, (QStringList{"200 | Træer | CUBE", "500 | Træer | POINT", "900 | Træer | SPRITE"}));
    // Fields are counted from 0 and come back without the blanks around the separator.
    EXPECT_EQ(CloudItemField(codes[2], 0), u"900");
    EXPECT_EQ(CloudItemField(codes[2], 2), u"SPRITE");
    EXPECT_EQ(CloudItemField(CloudGroupItems(table)[0], 0), u"Alle");
}
