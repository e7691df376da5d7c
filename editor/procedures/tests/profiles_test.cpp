// Profiles: the samples, marks and height range of a profile along a line, and the profile
// drawings built from points and from a section through lines.
#include "drawingfixture.h"

#include "common/data/codes.h"
#include "common/geometry/terrain_grid.h"
#include "editor/procedures/profiles.h"

#include <gtest/gtest.h>

#include <memory>

namespace kvp {
namespace {

class ProfilesTest : public test::DrawingTest {
  protected:
    // A flat grid of height z, cell 1, lower-left corner at easting e0, northing n0.
    void terrain(double e0, double n0, int w, int h, float z) {
        auto grid = std::make_shared<TGrd>();
        grid->CreateBase(w, h, e0, n0, 1, z);
        d.terrainGrid = grid;
        d.terrainActive = true;
    }
    static std::vector<double> chainages(const ProfileData& p) {
        std::vector<double> c;
        for (const ProfileSample& s : p.samples)
            c.push_back(s.dist);
        return c;
    }
    QString code(char digit) const { return MakePktnr(d.activeCode, QLatin1Char(digit), QLatin1Char('0')); }
};

TEST_F(ProfilesTest, SamplesEveryStepFromTheStartPlusOneAtEachLaterVertex) {
    struct Case {
        std::vector<double> northings; // the line's vertices along x = 0
        double step;
        std::vector<double> expected;
    };
    const std::vector<Case> cases{
        {{0, 10.5}, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10.5}},
        // the offset carries across the vertex; a sample on a vertex is followed by the vertex's own
        {{0, 2.5, 5}, 1, {0, 1, 2, 2.5, 3, 4, 5, 5}},
        {{0, 3}, 1.5, {0, 1.5, 3, 3}},
        // no step: the vertices only, and no endless loop
        {{0, 2, 4}, 0, {2, 4}},
    };
    terrain(-10, -10, 20, 30, 5);
    for (const Case& c : cases) {
        resetDrawing();
        terrain(-10, -10, 20, 30, 5);
        for (std::size_t i = 0; i < c.northings.size(); ++i)
            point("1", i + 1 == c.northings.size() ? "100.9" : "100.1", 0, c.northings[i], 3);
        const ProfileData p = lineProfile(d, d.pointHead, 1, c.step);
        EXPECT_EQ(chainages(p), c.expected) << c.northings.back() << " step " << c.step;
        EXPECT_DOUBLE_EQ(p.totalLength, c.northings.back());
        // the vertices take the terrain's height
        for (const ProfileVertex& v : p.vertices)
            EXPECT_DOUBLE_EQ(v.z, 5);
        EXPECT_FLOAT_EQ(p.minHeight, 5);
        EXPECT_FLOAT_EQ(p.maxHeight, 5);
    }
}

TEST_F(ProfilesTest, SamplesKeepFullPrecisionAtProjectCoordinates) {
    // 32-bit positions would be centimetres off this far from the origin.
    terrain(574990, 6199990, 40, 40, 7);
    point("1", "100.1", -575000.125, 6200000.375, 0);
    point("2", "100.9", -575000.125, 6200010.875, 0);
    const ProfileData p = lineProfile(d, d.pointHead, 1, 1);
    ASSERT_EQ(p.samples.size(), 12u);
    for (std::size_t k = 0; k + 1 < p.samples.size(); ++k) {
        EXPECT_EQ(p.samples[k].x, -575000.125);
        EXPECT_NEAR(p.samples[k].y, 6200000.375 + double(k), 1e-9);
    }
    EXPECT_EQ(p.samples.back().y, 6200010.875);
}

TEST_F(ProfilesTest, WithoutTerrainTheLineKeepsItsOwnHeightsAndEndsAtItsLastPoint) {
    point("1", "100.1", 0, 0, 10);
    point("2", "100.1", 0, 3, 11);
    point("3", "100.9", 4, 3, 12);
    point("4", "100.1", 100, 100, 50); // the next line
    point("5", "100.9", 100, 200, 50);
    const ProfileData p = lineProfile(d, d.pointHead, 1, 1);
    EXPECT_TRUE(p.samples.empty());
    ASSERT_EQ(p.vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(p.vertices[2].z, 12);
    EXPECT_DOUBLE_EQ(p.vertices[2].dist, 7);
    EXPECT_DOUBLE_EQ(p.totalLength, 7);
    // nothing sampled or marked: the vertices give the range
    EXPECT_FLOAT_EQ(p.minHeight, 10);
    EXPECT_FLOAT_EQ(p.maxHeight, 12);
}

TEST_F(ProfilesTest, MarksCrossingLinesAndNearPoints) {
    point("1", "100.1", 0, 0, 0); // the profile line along y, 0 .. 20
    point("2", "100.1", 0, 10, 0);
    point("3", "100.9", 0, 20, 0);
    point("4", "200.1", -5, 4, 10); // crosses at y = 4 with height 10 + 5/10 · 10 = 15
    point("5", "200.9", 5, 4, 20);
    point("6", "200.1", -5, 10, 1); // crosses at the profile's vertex: no mark
    point("7", "200.9", 5, 10, 1);
    point("8", "300.0", 0.9, 15, 30);  // nearer than the corridor: blue
    point("9", "300.0", 1.0, 16, 40);  // at the corridor: none
    point("10", "300.0", 0.5, 25, 40); // beyond the end: none
    point("11", "300.0", 0.5, 17, undefReal); // no height: left out
    const ProfileData p = lineProfile(d, d.pointHead, 1, 1);
    ASSERT_EQ(p.marks.size(), 2u);
    EXPECT_DOUBLE_EQ(p.marks[0].dist, 4);
    EXPECT_DOUBLE_EQ(p.marks[0].z, 15);
    EXPECT_EQ(p.marks[0].colour, profileCrossingColour);
    EXPECT_DOUBLE_EQ(p.marks[1].dist, 15);
    EXPECT_DOUBLE_EQ(p.marks[1].z, 30);
    EXPECT_EQ(p.marks[1].colour, profileNearPointColour);
    EXPECT_FLOAT_EQ(p.minHeight, 15);
    EXPECT_FLOAT_EQ(p.maxHeight, 30);
}

TEST_F(ProfilesTest, ProfileAlongLineProjectsTheSelectedPoints) {
    punkttype* a = point("125", "100.0", 30, 5, 12.5);
    punkttype* b = point("7", "100.1", -20, 3, 4);
    punkttype* c = point("8", "100.9", 50, 1, undefReal); // no height: no profile point
    a->selected = b->selected = c->selected = true;
    fake.textAnswers = {QStringLiteral("10")};
    fake.acceptAnswers = {true};
    EXPECT_EQ(profileAlongLine(d, 0, 0, 100, 0), 2);
    EXPECT_EQ(fake.undoLabels, QStringList{QStringLiteral("Profil")});
    ASSERT_EQ(fake.questions.size(), 1);
    EXPECT_TRUE(fake.questions[0].contains(QStringLiteral(" Z-skalering : 10 m")));
    const std::vector<punkttype*> all = points();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_DOUBLE_EQ(all[3]->xp, -30);
    EXPECT_DOUBLE_EQ(all[3]->yp, 125);
    EXPECT_DOUBLE_EQ(all[3]->zp, 0);
    EXPECT_EQ(all[3]->pktnr, QStringLiteral("9")); // after the last point "8"
    EXPECT_EQ(all[3]->pkode, code('0'));
    EXPECT_DOUBLE_EQ(all[4]->xp, 20); // its foot lies before the first pick
    EXPECT_DOUBLE_EQ(all[4]->yp, 40);
    EXPECT_EQ(all[4]->pktnr, QStringLiteral("10"));
    EXPECT_EQ(all[4]->pkode, code('1'));
    EXPECT_EQ(d.lastNewPktnr, QStringLiteral("10"));

    // refused at the question: nothing
    fake.textAnswers = {QStringLiteral("1")};
    fake.acceptAnswers = {false};
    EXPECT_EQ(profileAlongLine(d, 0, 0, 100, 0), 0);
    EXPECT_EQ(points().size(), 5u);
}

TEST_F(ProfilesTest, ProfileOfSelectedRunsAlongTheSelectedPoints) {
    punkttype* a = point("A", "100.1", 0, 0, 1);
    punkttype* b = point("B", "100.1", 10, 0, 2);
    point("u", "100.1", 14, 4, 9); // not selected: no piece of the chainage is lost to it
    punkttype* c = point("C", "100.9", 10, 10, 3);
    a->selected = b->selected = c->selected = true;
    fake.textAnswers = {QStringLiteral("2")};
    fake.acceptAnswers = {true};
    EXPECT_EQ(profileOfSelected(d), 3);
    const std::vector<punkttype*> all = points();
    ASSERT_EQ(all.size(), 7u);
    const std::vector<std::pair<double, double>> expected{{0, 2}, {-10, 4}, {-20, 6}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(all[4 + i]->xp, expected[i].first);
        EXPECT_DOUBLE_EQ(all[4 + i]->yp, expected[i].second);
    }
    EXPECT_EQ(all[6]->pktnr, QStringLiteral("C"));
    EXPECT_EQ(all[6]->oprind, QStringLiteral("-20.000"));
    EXPECT_EQ(all[6]->pkode, code('9'));
}

TEST_F(ProfilesTest, SectionThroughSelectedLines) {
    // three lines across the section y = 0, x 0 .. 100
    for (auto [x, z0, z1] : {std::tuple{30.0, 10.0, 20.0}, std::tuple{30.0, 5.0, 5.0}, std::tuple{60.0, 2.0, 2.0}}) {
        point("t", "200.1", x, -10, z0)->selected = true;
        point("u", "200.9", x, 10, z1);
    }
    point("e", "200.1", 100, 0, 1)->selected = true; // ends on the section's end: not a crossing
    point("f", "200.9", 100, 10, 1);
    d.curPktnr = QStringLiteral("P1");
    EXPECT_EQ(sectionThroughLines(d, 1, 0, 0, 7, 100, 0, 8, 2), 4);
    std::vector<punkttype*> all = points();
    ASSERT_EQ(all.size(), 12u);
    struct Want {
        const char* number;
        double xp, yp;
        char digit;
        const char* origin;
    };
    const std::vector<Want> want{{"P1", 0, 14, '1', "0.000"},
                                 {"----------", -30, 30, '1', "30.000"}, // 10 + 10/20 · 10 = 15
                                 {"----------", -60, 4, '1', "60.000"},
                                 {"----------", -100, 16, '9', "100.000"}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        const punkttype* p = all[8 + i];
        EXPECT_EQ(p->pktnr, QLatin1String(want[i].number)) << i;
        EXPECT_DOUBLE_EQ(p->xp, want[i].xp) << i;
        EXPECT_DOUBLE_EQ(p->yp, want[i].yp) << i;
        EXPECT_EQ(p->pkode, code(want[i].digit)) << i;
        EXPECT_EQ(p->oprind, QLatin1String(want[i].origin)) << i;
    }

    // in place: the crossings with their heights
    EXPECT_EQ(sectionThroughLines(d, 0, 0, 0, 7, 100, 0, 8, 2), 2);
    all = points();
    ASSERT_EQ(all.size(), 14u);
    EXPECT_DOUBLE_EQ(all[12]->xp, 30);
    EXPECT_DOUBLE_EQ(all[12]->zp, 15);
    EXPECT_DOUBLE_EQ(all[13]->xp, 60);
    EXPECT_DOUBLE_EQ(all[13]->zp, 2);

    // a section shorter than 1e-6: nothing at all
    EXPECT_EQ(sectionThroughLines(d, 1, 5, 5, 1, 5, 5 + 1e-7, 1, 1), 0);
    EXPECT_EQ(points().size(), 14u);
}

} // namespace
} // namespace kvp
