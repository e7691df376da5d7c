// Terrain commands over the drawing: triangles cut from the terrain grid, projected copies of
// coded points, footprints of terrain and picture lists, the mesh reduction at map coordinates.
#include "commandfake.h"

#include "common/data/codes.h"
#include "common/geometry/terrain_grid.h"
#include "editor/procedures/terraincommands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace kvp::test {
namespace {

class TerrainCommands : public CommandTest {
  protected:
    // A triangle of three corners (digits 1, 1, 8), selected.
    void triangle(std::array<std::array<double, 3>, 3> c) {
        const char* codes[] = {"TRK.1", "TRK.1", "TRK.8"};
        for (int k = 0; k < 3; ++k) {
            punkttype* p = point("t", codes[k], c[k][0], c[k][1], c[k][2]);
            p->selected = true;
            ++d.selCount;
        }
    }
    std::vector<punkttype*> after(int n) const {
        std::vector<punkttype*> all = points();
        return std::vector<punkttype*>(all.begin() + n, all.end());
    }
    static void write(const QString& file, const QByteArray& text) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

// The two triangles of the square 0..10 on a plane: every copy has the plane's height at its
// position, a point beyond the triangles keeps its own; a digit-1 point's segment to the next
// point gets one point where it crosses the shared diagonal (counted once) with the plane's
// height there.
TEST_F(TerrainCommands, ProjectionOntoTrianglesGivesThePlaneHeight) {
    const auto plane = [](double x, double y) { return 2 + 0.5 * x - 0.25 * y; };
    triangle({{{0, 0, plane(0, 0)}, {10, 0, plane(10, 0)}, {10, 10, plane(10, 10)}}});
    triangle({{{0, 0, plane(0, 0)}, {10, 10, plane(10, 10)}, {0, 10, plane(0, 10)}}});
    point("20", "200.1", 2, 6, 99);  // segment to 21 crosses the diagonal at (6, 6)
    point("21", "200.9", 9, 6, 99);
    point("22", "200", 3.5, 1.25, 99);
    point("23", "200", 40, 40, 5);   // outside every triangle
    point("24", "300", 4, 4, 99);    // another code
    point("25", "200.5", 5, 5, 99);  // a digit the command leaves
    const int before = d.pointCount;
    ASSERT_EQ(projectCodedPoints(d, QStringLiteral(" 2 00"), QStringLiteral("700"), std::nullopt), 4);
    EXPECT_EQ(fake.undoLabels, QStringList{"Projicér koter"});
    const std::vector<punkttype*> made = after(before);
    ASSERT_EQ(made.size(), 5u);
    const struct {
        const char* number;
        char digit;
        double x, y, z;
    } expected[] = {
        {"26", '1', 2, 6, plane(2, 6)},     {"----------", '1', 6, 6, plane(6, 6)},
        {"27", '9', 9, 6, plane(9, 6)},     {"28", '0', 3.5, 1.25, plane(3.5, 1.25)},
        {"29", '0', 40, 40, 5},
    };
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(made[i]->pktnr, QString::fromLatin1(expected[i].number));
        EXPECT_EQ(made[i]->pkode, MakePktnr(QStringLiteral("700"), QLatin1Char(expected[i].digit), QLatin1Char('0')));
        EXPECT_NEAR(made[i]->xp, expected[i].x, 1e-9);
        EXPECT_NEAR(made[i]->yp, expected[i].y, 1e-9);
        EXPECT_NEAR(made[i]->zp, expected[i].z, 1e-9);
    }
    EXPECT_TRUE(d.drawingChanged);
}

// Inverse distance against a hand computation: from (1, 1) the points at squared distances 2,
// 10 and 5 weigh 1/2, 1/10 and 1/5. The projected points themselves never count, nor does a
// copy made before (the second source lies 0.05 from the first, where a copy would weigh 1000).
TEST_F(TerrainCommands, InverseDistanceHeightsByHand) {
    point("1", "K", 0, 0, 10);
    point("2", "K", 4, 0, 20);
    point("3", "K", 0, 3, 30);
    point("4", "P", 1, 1, 100);
    point("5", "P", 1.05, 1, 100);
    point("6", "P", 100, 100, 7); // nothing within reach: keeps its height
    const int before = d.pointCount;
    ASSERT_EQ(projectCodedPoints(d, QStringLiteral("P"), QStringLiteral("Q"), 5.0), 3);
    const std::vector<punkttype*> made = after(before);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_NEAR(made[0]->zp, (0.5 * 10 + 0.1 * 20 + 0.2 * 30) / 0.8, 1e-9);
    const double w1 = 1 / (1.05 * 1.05 + 1), w2 = 1 / (2.95 * 2.95 + 1), w3 = 1 / (1.05 * 1.05 + 4);
    EXPECT_NEAR(made[1]->zp, (w1 * 10 + w2 * 20 + w3 * 30) / (w1 + w2 + w3), 1e-9);
    EXPECT_DOUBLE_EQ(made[2]->zp, 7);
    // Within 1.5 only the first point is inside the square around (1, 1) once the copies are gone.
    for (punkttype* p : made)
        p->slettet = 1;
    ASSERT_EQ(projectCodedPoints(d, QStringLiteral("P"), QStringLiteral("Q"), 1.5), 3);
    EXPECT_DOUBLE_EQ(after(before + 3)[0]->zp, 10);
}

// A 4 × 3 grid of heights 5 + column + 2·row (cell 10 at 1000, 2000): the window over columns
// 0..1 of row 0 gives two triangles a cell with the plane's heights at the nodes; nodes on the
// grid's last column have no height to interpolate and are left without one (never 0); what
// cannot be cut gives nothing.
TEST_F(TerrainCommands, TrianglesCutFromTheGrid) {
    auto grid = std::make_shared<TGrd>();
    grid->CreateBase(4, 3, 1000, 2000, 10, 0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            grid->pts[std::size_t(r)][std::size_t(c)] = float(5 + c + 2 * r);
    d.terrainGrid = grid;
    d.terrainActive = true;
    const QPointF lower(-1015, 2002), upper(-1005, 2008);
    ASSERT_EQ(trianglesFromTerrainGrid(d, lower, upper, 10), 4);
    EXPECT_EQ(d.pointCount, 16);
    EXPECT_EQ(fake.undoLabels.size(), 1);
    const auto check = [this](int lastColumn) {
        int closing = 0, missing = 0;
        for (const punkttype* p : points()) {
            const double column = (-p->xp - 1000) / 10, row = (p->yp - 2000) / 10;
            EXPECT_NEAR(column, std::round(column), 1e-9);
            EXPECT_NEAR(row, std::round(row), 1e-9);
            EXPECT_LE(column, lastColumn);
            EXPECT_LE(row, 1);
            if (IsUndef(p->zp)) {
                ++missing;
                EXPECT_EQ(column, 3);
            } else {
                EXPECT_NEAR(p->zp, 5 + column + 2 * row, 1e-5) << column << "," << row;
            }
            closing += p->gkod == 8;
        }
        return std::pair{closing, missing};
    };
    EXPECT_EQ(check(2), (std::pair{4, 0}));
    ASSERT_EQ(trianglesFromTerrainGrid(d, QPointF(-1025, 2002), upper, 10), 6);
    EXPECT_GT(check(3).second, 0);
    const int made = d.pointCount;

    const struct {
        const char* what;
        QPointF a, b;
        double cell;
        bool open;
    } refused[] = {
        {"no grid", lower, upper, 10, false},
        {"cell 0", lower, upper, 0, true},
        {"cell negative", lower, upper, -10, true},
        {"east of the grid by half a metre", QPointF(-1025, 2005), QPointF(-999.5, 2015), 10, true},
        {"north of the grid", lower, QPointF(-1005, 2035), 10, true},
    };
    for (const auto& c : refused) {
        d.terrainActive = c.open;
        EXPECT_EQ(trianglesFromTerrainGrid(d, c.a, c.b, c.cell), 0) << c.what;
        EXPECT_EQ(d.pointCount, made) << c.what;
    }
}

// Footprints of a list: the rectangle through the list line's corners (eastings negated) and a
// label at its middle; a line without four numbers is passed by; the active code is the same
// afterwards and the whole list is one undo step. A missing list says so and changes nothing.
TEST_F(TerrainCommands, FootprintsOfAList) {
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("dtm.par"));
    write(list, "tiles\\dtm_1.tif,6100000,500000,6101000,501000\r\nbroken.asc\r\nb.asc,10,20,30,x\r\n"
                "c.asc,2000,1000,2020,1030\r\n");
    d.activeCode = QStringLiteral("100");
    d.activeHeight = 12;
    d.commandName = QStringLiteral("Vis placering af DHM-filer");
    ASSERT_EQ(gridfilPlacering2(d, list, QStringLiteral("FP")), 2);
    EXPECT_EQ(fake.undoLabels, QStringList{"Vis placering af DHM-filer"});
    EXPECT_EQ(d.activeCode, QStringLiteral("100"));
    const std::vector<punkttype*> p = points();
    ASSERT_EQ(p.size(), 10u);
    const double xs[] = {-500000, -500000, -501000, -501000, -500000};
    const double ys[] = {6100000, 6101000, 6101000, 6100000, 6100000};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(p[std::size_t(i)]->xp, xs[i]);
        EXPECT_DOUBLE_EQ(p[std::size_t(i)]->yp, ys[i]);
        EXPECT_DOUBLE_EQ(p[std::size_t(i)]->zp, 12);
        EXPECT_EQ(PktnrBase(p[std::size_t(i)]->pkode), QStringLiteral("FP"));
        EXPECT_EQ(p[std::size_t(i)]->gkod, i == 4 ? 9 : 1);
    }
    ASSERT_NE(d.textHead, nullptr);
    const txt_type& t = *d.textHead;
    EXPECT_EQ(t.txt, QStringLiteral("dtm_1.tif"));
    EXPECT_EQ(t.pkode, MakePktnr(QStringLiteral("FP"), QLatin1Char('0'), QLatin1Char('0')));
    EXPECT_DOUBLE_EQ(t.xp, -500500);
    EXPECT_DOUBLE_EQ(t.yp, 6100500);
    EXPECT_EQ(t.size, 5000);
    EXPECT_DOUBLE_EQ(t.rot, 180);
    EXPECT_EQ(t.just, 7);
    ASSERT_NE(t.next, nullptr);
    EXPECT_EQ(t.next->size, 100);
    EXPECT_EQ(t.next->txt, QStringLiteral("c.asc"));

    fake.undoLabels.clear();
    EXPECT_EQ(gridfilPlacering2(d, dir.filePath(QStringLiteral("none.par")), QStringLiteral("FP")), -1);
    EXPECT_EQ(fake.errors, QStringList{"DHM parameterfil findes ikke."});
    EXPECT_TRUE(fake.undoLabels.isEmpty());
    EXPECT_EQ(d.pointCount, 10);
}

// "Grid-fil (Placering)": a 3 × 2 ASCII grid of cell 10 at (1000, 2000) is outlined over
// x −1000 … −1030, y 2000 … 2020 with its name at the middle.
TEST_F(TerrainCommands, GridFileOutlineFromItsHeader) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("small.asc"));
    write(file, "ncols 3\nnrows 2\nxllcorner 1000\nyllcorner 2000\ncellsize 10\nNODATA_value -9999\n1 2 3\n4 5 6\n");
    const RasterHeader h = readRasterHeader(file);
    ASSERT_TRUE(h.ok);
    ASSERT_TRUE(addGridFileFootprint(d, file, h));
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (const punkttype* p : points()) {
        xmin = std::min(xmin, p->xp);
        xmax = std::max(xmax, p->xp);
        ymin = std::min(ymin, p->yp);
        ymax = std::max(ymax, p->yp);
    }
    EXPECT_DOUBLE_EQ(xmin, -1030);
    EXPECT_DOUBLE_EQ(xmax, -1000);
    EXPECT_DOUBLE_EQ(ymin, 2000);
    EXPECT_DOUBLE_EQ(ymax, 2020);
    ASSERT_NE(d.textHead, nullptr);
    EXPECT_EQ(d.textHead->txt, QStringLiteral("small.asc"));
    EXPECT_DOUBLE_EQ(d.textHead->xp, -1015);
    EXPECT_DOUBLE_EQ(d.textHead->yp, 2010);
    EXPECT_FALSE(addGridFileFootprint(d, file, RasterHeader{}));
}

// A flat 10 × 10 grid of 200 faces at map coordinates, reduced by half, keeps its outline to
// the millimetre and its height: single precision alone would round 6.1e6 to half a metre.
TEST_F(TerrainCommands, ReductionAtMapCoordinatesKeepsTheOutline) {
    const double x0 = -512345.678, y0 = 6123456.789;
    std::vector<XYZType> vertices;
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 10; ++i)
            vertices.push_back(XYZType{x0 + i, y0 + j, 42.125});
    std::vector<TriangleType> faces;
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) {
            const int a = j * 11 + i;
            faces.push_back(TriangleType{a, a + 1, a + 12, 0});
            faces.push_back(TriangleType{a, a + 12, a + 11, 0});
        }
    quadricMeshReducer()(faces, vertices, (int(faces.size()) - 1) / 2, 7, true);
    ASSERT_FALSE(faces.empty());
    EXPECT_LT(faces.size(), 200u);
    double xmin = 1e18, xmax = -1e18, ymin = 1e18, ymax = -1e18;
    for (const XYZType& v : vertices) {
        xmin = std::min(xmin, v.x);
        xmax = std::max(xmax, v.x);
        ymin = std::min(ymin, v.y);
        ymax = std::max(ymax, v.y);
        EXPECT_NEAR(v.z, 42.125, 1e-3);
    }
    EXPECT_NEAR(xmin, x0, 1e-3);
    EXPECT_NEAR(xmax, x0 + 10, 1e-3);
    EXPECT_NEAR(ymin, y0, 1e-3);
    EXPECT_NEAR(ymax, y0 + 10, 1e-3);
}

} // namespace
} // namespace kvp::test
