#include "commandfake.h"

#include "common/data/codes.h"
#include "common/geometry/terrain_grid.h"
#include "editor/procedures/heights.h"

#include <cmath>

namespace kvp::test {
namespace {

class HeightsTest : public CommandTest {
  protected:
    // A triangle R, Q, P (digits 1, 1, 8), selected, in the whole cell box.
    void triangle(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                  double z3, const char* code = "500") {
        const QByteArray c = code;
        for (punkttype* p :
             {point("r", (c + ".1").constData(), x1, y1, z1), point("q", (c + ".1").constData(), x2, y2, z2),
              point("p", (c + ".8").constData(), x3, y3, z3)}) {
            p->selected = true;
            ++d.selCount;
        }
    }
};

// On a plane z = 2 + 0.5x - 0.25y every position inside a triangle of three plane points
// has the plane's height: the interpolation is linear.
TEST_F(HeightsTest, TriangleHeightIsTheirPlane) {
    const auto plane = [](double x, double y) { return 2 + 0.5 * x - 0.25 * y; };
    triangle(0, 0, plane(0, 0), 10, 0, plane(10, 0), 3, 8, plane(3, 8));
    const double positions[][2] = {{4, 2}, {1, 0.5}, {9, 0.2}, {3, 7.9}, {5, 0}, {0, 0}};
    for (const auto& pos : positions) {
        double z = -1;
        ASSERT_EQ(getZAt(d, pos[1], pos[0], z), heightFound) << pos[0] << "," << pos[1];
        EXPECT_NEAR(z, plane(pos[0], pos[1]), 1e-9) << pos[0] << "," << pos[1];
    }
    double z = -1;
    EXPECT_EQ(getZAt(d, 9, 9, z), heightMissing);
    EXPECT_EQ(z, 0);
}

TEST_F(HeightsTest, FirstTriangleOnASharedEdgeAndUndefinedCorners) {
    triangle(0, 0, 10, 10, 0, 10, 0, 10, 10);   // height 10
    triangle(10, 0, 20, 10, 10, 20, 0, 10, 20); // height 20, shares the edge (10,0)-(0,10)
    double z = 0;
    ASSERT_EQ(getZAt(d, 5, 5, z), heightFound);
    EXPECT_DOUBLE_EQ(z, 10);
    ASSERT_EQ(getZAt(d, 9, 9, z), heightFound);
    EXPECT_DOUBLE_EQ(z, 20);
    points()[0]->zp = undefReal; // the first triangle loses a height
    ASSERT_EQ(getZAt(d, 5, 5, z), heightFound);
    EXPECT_DOUBLE_EQ(z, 20);
    points()[3]->selected = points()[4]->selected = points()[5]->selected = false;
    EXPECT_EQ(getZAt(d, 5, 5, z), heightMissing);
}

TEST_F(HeightsTest, TerrainGridWhenLoaded) {
    auto grid = std::make_shared<TGrd>();
    grid->CreateBase(10, 10, 100, 200, 1, 7);
    d.terrainGrid = grid;
    d.terrainActive = true;
    double z = 0;
    // Internal x is the negated easting of the grid: easting 105 at x = -105.
    EXPECT_EQ(getZAt(d, 205, -105, z), heightFound);
    EXPECT_DOUBLE_EQ(z, 7);
    EXPECT_EQ(getZAt(d, 205, 105, z), heightMissing);
}

TEST_F(HeightsTest, NeighbourHeights) {
    point("1", "100", 0, 0, 10);
    point("2", "100", 2, 0, 20);
    point("3", "300", 0, 2, 99);
    point("4", "100", 1, 1, undefReal);
    double z = 0;
    // A point at the position weighs 1000 against 1/4 for the other.
    ASSERT_EQ(heightFromNeighbours(d, QStringLiteral("300"), false, 0, 0, 2.5, z), heightFound);
    EXPECT_NEAR(z, (1000 * 10 + 0.25 * 20) / 1000.25, 1e-9);
    ASSERT_EQ(heightFromNeighbours(d, QStringLiteral("-"), false, 1, 0, 1, z), heightFound);
    EXPECT_NEAR(z, 15, 1e-9); // 1 and 2 at distance 1; 3 outside the square
    ASSERT_EQ(heightFromNeighbours(d, QStringLiteral("-"), true, 0, 2, 0.5, z), heightFound);
    EXPECT_DOUBLE_EQ(z, 99);
    EXPECT_EQ(heightFromNeighbours(d, QStringLiteral("-"), false, 50, 50, 1, z), heightMissing);
}

TEST_F(HeightsTest, ContourLevelsCodesAndLabels) {
    // Two triangles sloping from height 0 at y = 0 to 2 at y = 10.
    triangle(0, 0, 0, 10, 0, 0, 0, 10, 2);
    triangle(10, 0, 0, 10, 10, 2, 0, 10, 2);
    const int before = d.pointCount;
    ContourOptions o;
    o.mainCode = QStringLiteral("C1");
    o.subCode = QStringLiteral("C2");
    o.labelCode = QStringLiteral("T");
    o.interval = 1;
    o.subLevels = 1;
    EXPECT_EQ(contours(d, o), 3); // 0.5, 1, 1.5 (0 and 2 touch corners, raised above them)
    QStringList heights, lineCodes;
    for (const punkttype* p = points()[std::size_t(before)]; p; p = p->next) {
        if (p->gkod == 9) lineCodes << PktnrBase(p->pkode);
        if (!heights.contains(QString::number(p->zp))) heights << QString::number(p->zp);
        // The contour of level h lies where the slope reaches h.
        EXPECT_NEAR(p->yp, p->zp * 5, 1e-9);
    }
    EXPECT_EQ(heights, (QStringList{"0.5", "1", "1.5"}));
    EXPECT_EQ(lineCodes, (QStringList{"C2", "C1", "C2"}));
    ASSERT_EQ(d.textCount, 1);
    EXPECT_EQ(d.textHead->txt.trimmed(), QStringLiteral("1.000"));
    EXPECT_EQ(d.textHead->pkode, QStringLiteral("T.0"));
    EXPECT_EQ(fake.undoLabels.size(), 1);
    EXPECT_TRUE(d.drawingChanged);
}

TEST_F(HeightsTest, CornerOnALevelIsNotMoved) {
    triangle(0, 0, 1, 10, 0, 0, 0, 10, 2); // the corner at (0, 0) lies on level 1
    ContourOptions o;
    o.mainCode = o.subCode = QStringLiteral("C");
    ASSERT_EQ(contours(d, o), 1);
    EXPECT_DOUBLE_EQ(points()[0]->zp, 1); // the points' heights are never raised
    // The contour of level 1 runs from just beside the corner (on the edge Q-R) to the middle
    // of the edge Q-P.
    const std::vector<punkttype*> p = points();
    ASSERT_EQ(p.size(), 5u);
    const double nearCorner = std::hypot(p[3]->xp, p[3]->yp);
    EXPECT_GT(nearCorner, 0.0);
    EXPECT_LT(nearCorner, 0.02);
    EXPECT_NEAR(p[4]->xp, 5, 1e-9);
    EXPECT_NEAR(p[4]->yp, 5, 1e-9);
}

TEST_F(HeightsTest, TriangleGroupsAsFaces) {
    // A triangle 1, 1, 8; a triangle repeating its first corner 1, 1, 1, 8; a quadrangle
    // repeating its first corner; all in group 4.
    const struct {
        double x, y;
        const char* code;
    } pts[] = {{0, 0, "1.1"},  {1, 0, "1.1"},  {0, 1, "1.8"},                 //
               {5, 0, "1.1"},  {6, 0, "1.1"},  {5, 1, "1.1"},  {5, 0, "1.8"}, //
               {10, 0, "1.1"}, {11, 0, "1.1"}, {11, 1, "1.1"}, {10, 1, "1.1"}, {10, 0, "1.8"}};
    for (const auto& q : pts)
        point("n", q.code, q.x, q.y, q.x + q.y)->grp = 4;
    point("x", "1.0", 50, 50, 0)->grp = 3;
    std::vector<TriangleType> faces;
    std::vector<XYZType> vertices;
    toTriangles(d, 4, faces, vertices);
    EXPECT_EQ(faces.size(), 1u + 1u + 2u);
    EXPECT_EQ(vertices.size(), 3u + 3u + 4u);

    // Added back as triangles of another group, they give the same faces.
    addTriangles(d, 9, faces, vertices);
    std::vector<TriangleType> again;
    std::vector<XYZType> againVertices;
    toTriangles(d, 9, again, againVertices);
    ASSERT_EQ(again.size(), faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const auto corner = [](const std::vector<XYZType>& v, int32_t k) { return v[std::size_t(k)]; };
        for (int32_t k : {0, 1, 2}) {
            const int32_t a = k == 0 ? faces[i].i : k == 1 ? faces[i].j : faces[i].k;
            const int32_t b = k == 0 ? again[i].i : k == 1 ? again[i].j : again[i].k;
            EXPECT_DOUBLE_EQ(corner(vertices, a).x, corner(againVertices, b).x);
            EXPECT_DOUBLE_EQ(corner(vertices, a).y, corner(againVertices, b).y);
            EXPECT_DOUBLE_EQ(corner(vertices, a).z, corner(againVertices, b).z);
        }
    }
}

TEST_F(HeightsTest, SimplifyAsksAndRefusesAZeroFactor) {
    triangle(0, 0, 0, 1, 0, 0, 0, 1, 0);
    for (punkttype* p : points())
        p->grp = 2;
    int target = -1;
    const MeshReducer reduce = [&target](std::vector<TriangleType>&, std::vector<XYZType>&, int t, double a,
                                         bool unit) {
        target = t;
        EXPECT_EQ(a, 7);
        EXPECT_TRUE(unit);
    };
    fake.textAnswers = {QStringLiteral("0")};
    EXPECT_FALSE(simplifyTriangles(d, 2, reduce));
    EXPECT_EQ(fake.errors, QStringList{"Fejl i numerisk input !"});
    EXPECT_EQ(target, -1);

    fake.textAnswers = {QStringLiteral("1"), QStringLiteral("5")};
    ASSERT_TRUE(simplifyTriangles(d, 2, reduce));
    EXPECT_EQ(fake.prompts.mid(1), (QStringList{"Indtast faktor", "Indtast gruppenr. for nye trekanter"}));
    EXPECT_EQ(target, 0);
    EXPECT_EQ(d.pointCount, 6);
    EXPECT_EQ(points()[5]->grp, 5);
}

} // namespace
} // namespace kvp::test
