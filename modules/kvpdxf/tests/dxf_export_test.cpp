// kvp2dxf: the groups written, and what GDAL's DXF reader makes of the drawing.
#include <cmath>

#include "modules/kvpdxf/tests/dxf_test_support.h"

namespace kvp::dxf {
namespace {

using namespace kvp::modlib;
using testing::DxfTest;
using testing::Feature;
using testing::Group;

// Small catalogues go through kvp2dxf, mostly by to_dxf, and the drawing is read back as pairs of
// group code and value. SetUp writes a code table and a level file for every test, but they count
// only once with_tables or the test itself puts them into args. values_of, entity_names and pieces
// then read what was written, while log collects the messages and errors of the calls. Where GDAL
// is installed, its reader gives a second opinion after the group checks.
class DxfExportTest : public DxfTest {
  protected:
    void SetUp() override {
        DxfTest::SetUp();
        args.catalogue = path("in.pkt");
        args.dxf = path("out.dxf");
        codes = path("codes.tab");
        levels = path("levels.txt");
        // The first number of a row is the level that the level file below turns into a layer
        // name, and the last is the text height. Code 100 thus draws on level 3, layer VEJ, with
        // texts 2.50 high; the row *** takes the codes that have no row.
        write_file(codes, code_row("100", 3, 1, 0, "2.50") + "\r\n" + code_row("200", 4, 2, 3, "1.00") +
                              "\r\n" + code_row("PKT", 5, 3, 0, "1.50") + "\r\n" +
                              code_row("KOT", 6, 4, 0, "1.00") + "\r\n" + code_row("***", 7, 5, 0, "1.00") +
                              "\r\n");
        write_file(levels, "3 VEJ\r\n4 HUS\r\n5 PKTNR\r\n6 KOTE\r\n7 ANDET\r\n");
    }
    // Some tests set a code table alone and others none at all, so the tables are switched on per
    // test and not in SetUp.
    void with_tables() {
        args.code_table = codes;
        args.level_file = levels;
    }
    // Asked only after the group checks, so that a machine without ogrinfo still runs those before
    // the test is skipped.
    bool gdal() const { return testing::have_program(testing::kOgrinfo); }

    // The values of the groups with `code` that follow the n-th entity named `name`.
    std::vector<std::string> values_of(const std::string& name, int n, int code) {
        std::vector<std::string> out;
        // Starts at -1 because it is raised before the comparison: the first entity of the name
        // has n = 0.
        int seen = -1;
        bool inside = false;
        for (const Group& g : groups(args.dxf)) {
            if (g.code == 0) {
                // The && raises seen only on a matching name. A VERTEX is an entity of its own
                // here, so values of a POLYLINE stop at its first vertex, and vertices are
                // numbered through the whole drawing, across polylines.
                inside = g.value == name && ++seen == n;
                if (!inside && seen > n) break;
                continue;
            }
            if (inside && g.code == code) out.push_back(g.value);
        }
        // Empty when there is no n-th entity or it lacks the group; callers that use at(0) then
        // fail with an exception instead of reading past the end.
        return out;
    }

    ExportArgs args;
    std::string codes, levels;
};

// The last digit of a point's code says how it is joined: 1001 is code 100 inside a line, 1009
// ends the line and 1000 stands alone. Points 1 and 2 so become one LINE.
TEST_F(DxfExportTest, PointsLinesAndTextsOnTheLevelFilesLayers) {
    write_file(args.catalogue, " 6 1 1001 100.0 200.0\r\n"
                               " 6 2 1009 110.0 200.0\r\n"
                               " 6 3 1000 150.0 250.0\r\n"
                               " 6 4 999 1.0 2.0\r\n" // a code of no row: the *** row
                               "10 100 300.0 300.0 45 150 1 Tekst her\r\n");
    with_tables();
    to_dxf(args);
    const auto lines = read_lines(args.dxf);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "  0"); // without the header option the file starts with the entities
    EXPECT_EQ(lines[1], "SECTION");
    EXPECT_EQ(lines[3], "ENTITIES");
    for (const std::string& l : lines)
        EXPECT_TRUE(!l.empty() && l.back() != ' ') << "<" << l << ">";
    // Five records give eight entities: the line, two points, the catalogue's own text and a
    // number text for each of the four points.
    EXPECT_EQ(entity_names(args.dxf),
              (std::vector<std::string>{"LINE", "POINT", "POINT", "TEXT", "TEXT", "TEXT", "TEXT", "TEXT"}));
    EXPECT_EQ(values_of("LINE", 0, 10), (std::vector<std::string>{"100.000000"}));
    EXPECT_EQ(values_of("LINE", 0, 30), (std::vector<std::string>{"0.0"}));
    EXPECT_EQ(values_of("LINE", 0, 62), (std::vector<std::string>{"1"}));
    EXPECT_EQ(values_of("TEXT", 0, 50), (std::vector<std::string>{"225.000000"})); // 45 - 180 + 360
    EXPECT_EQ(values_of("TEXT", 0, 40), (std::vector<std::string>{"2.500000"}));
    // The count is of catalogue records taken, not of entities written: 5, where the drawing holds
    // 8.
    EXPECT_EQ(log.messages[0], count_text(5));

    if (!gdal()) GTEST_SKIP() << "ogrinfo is not installed";
    const auto f = testing::ogr_features(args.dxf);
    ASSERT_EQ(f.size(), 8u);
    EXPECT_EQ(f[0].layer, "VEJ");
    EXPECT_EQ(f[0].kind, "LINESTRING");
    EXPECT_EQ(f[0].coordinates.size(), 2u);
    EXPECT_EQ(f[2].layer, "ANDET");
    EXPECT_EQ(f[3].text, "Tekst her");
    EXPECT_EQ(f[4].layer, "PKTNR");
    // GDAL keeps the leading blank of the number text, which the group reader of these tests
    // strips.
    EXPECT_EQ(f[4].text, " 1");
}

TEST_F(DxfExportTest, LongLinesComeInPiecesOf91Vertices) {
    std::string text;
    // The first coordinate and the height both grow with i, so each vertex is unique and a lost or
    // doubled one at a joint shows. The heights also make the line a 3D one.
    for (int i = 1; i <= 200; ++i)
        text += " 6 " + std::to_string(i) + (i < 200 ? " 1001 " : " 1009 ") + std::to_string(i) + ".0 " +
                std::to_string(i % 7) + ".0 " + std::to_string(i) + ".5\r\n";
    write_file(args.catalogue, text);
    write_file(codes, code_row("100", 3, 1, 0, "2.50") + "\r\n");
    args.code_table = codes;
    to_dxf(args);
    EXPECT_EQ(values_of("POLYLINE", 0, 70), (std::vector<std::string>{"8"})); // open 3D
    if (!gdal()) GTEST_SKIP() << "ogrinfo is not installed";
    const auto f = testing::ogr_features(args.dxf);
    // Neighbouring pieces share a vertex: points 1 to 91, 91 to 181 and 181 to 200 make 91, 91 and
    // 20 vertices, 202 in all for 200 points.
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].coordinates.size(), 91u);
    EXPECT_EQ(f[1].coordinates.size(), 91u);
    EXPECT_EQ(f[2].coordinates.size(), 20u);
    EXPECT_EQ(f[0].coordinates.back(), f[1].coordinates.front());
    EXPECT_EQ(f[1].coordinates.back(), f[2].coordinates.front());
    EXPECT_EQ(f[2].coordinates.back(), (std::array<double, 3>{200, 200 % 7, 200.5}));
}

// The pieces of a figure as written: the vertex count of each LINE or POLYLINE ("closed"
// added for a closed one), "ARC" for an arc.
std::vector<std::string> pieces(const std::vector<Group>& g) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < g.size(); ++i) {
        if (g[i].code != 0) continue;
        if (g[i].value == "LINE") out.push_back("2");
        if (g[i].value == "ARC") out.push_back("ARC");
        if (g[i].value != "POLYLINE") continue;
        int vertices = 0;
        std::string flag;
        // Moves the outer loop's own index on to the SEQEND, so the vertices are counted once and
        // the outer loop goes on behind the polyline.
        for (++i; i < g.size() && !(g[i].code == 0 && g[i].value == "SEQEND"); ++i) {
            if (g[i].code == 0 && g[i].value == "VERTEX") ++vertices;
            // Vertices can carry a group 70 of their own; only the one before the first VERTEX is
            // the polyline's.
            if (g[i].code == 70 && vertices == 0) flag = g[i].value;
        }
        // Only the value 1 counts as closed. A closed 3D polyline has 9 and would be listed as
        // open, so catalogues given to this function should have no heights.
        out.push_back(std::to_string(vertices) + (flag == "1" ? " closed" : ""));
    }
    return out;
}

// Also the vertex that ends a run, closes it or starts an arc comes into a piece of at most
// 91 vertices.
TEST_F(DxfExportTest, NoPieceHoldsMoreThan91Vertices) {
    // line_points is the number of points with digit 1 before the point whose code is end. With 91
    // and 1009 there are 92 points: the first piece takes 1 to 91, the second 91 and 92. With 91
    // and 1008 the second piece is 91, 92 and 1, hence 3 vertices.
    struct Case {
        int line_points;
        const char* end;
        std::vector<std::string> expected;
    } cases[] = {
        {90, "1009", {"91"}},
        {91, "1009", {"91", "2"}},
        {90, "1008", {"91 closed"}},
        {91, "1008", {"91", "3"}}, // no longer one piece: closed by its first vertex again
        {91, "1003", {"91", "2", "ARC"}},
        {181, "1009", {"91", "91", "2"}},
    };
    write_file(codes, code_row("100", 3, 1, 0, "2.50") + "\r\n");
    args.code_table = codes;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line_points) + " " + c.end);
        std::string text;
        int n = 0;
        auto add = [&](const char* code) {
            ++n;
            // The second coordinate keeps the arc's points out of one line, as no circle passes
            // through three such points. After 91 line points the arc runs over (92, 5), (93, 3)
            // and (94, 3).
            text += " 6 " + std::to_string(n) + " " + code + " " + std::to_string(n) + ".0 " +
                    std::to_string(n * n % 11) + ".0\r\n";
        };
        for (int i = 0; i < c.line_points; ++i)
            add("1001");
        add(c.end);
        // Compared as a string, since == on the two char pointers would compare addresses. An arc
        // needs a middle and an end after its start, so two more points follow.
        if (std::string(c.end) == "1003") {
            add("1001");
            add("1009");
        }
        write_file(args.catalogue, text);
        to_dxf(args);
        EXPECT_EQ(pieces(groups(args.dxf)), c.expected);
    }
}

// An area whose outline holds an arc closes back to the area's first point, not to the
// end of the arc.
TEST_F(DxfExportTest, AreasWithArcsCloseToTheirFirstPoint) {
    // In the first area the line runs from point 1 to 2, the arc over 2, 3 and 4, and the last
    // piece over 4, 5 and 1 again, so it has 3 vertices. In the second the arc comes first and the
    // last piece is 3, 4, 5 and 1. last_vertex counts from 0.
    struct Case {
        const char* catalogue;
        std::vector<std::string> pieces;
        int last_vertex;
    } cases[] = {
        {" 6 1 1001 0 0\r\n 6 2 1003 10 0\r\n 6 3 1003 15 5\r\n 6 4 1001 10 10\r\n 6 5 1008 0 10\r\n",
         {"2", "ARC", "3"},
         2},
        {" 6 1 1003 0 0\r\n 6 2 1003 5 5\r\n 6 3 1001 10 0\r\n 6 4 1001 10 -10\r\n 6 5 1008 0 -10\r\n",
         {"ARC", "4"},
         3},
    };
    write_file(codes, code_row("100", 3, 1, 0, "2.50") + "\r\n");
    args.code_table = codes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catalogue);
        write_file(args.catalogue, c.catalogue);
        to_dxf(args);
        EXPECT_EQ(pieces(groups(args.dxf)), c.pieces);
        // LINE and ARC have no VERTEX entities, so the index counts in the closing polyline alone.
        // Both areas start at (0, 0), which no other point of theirs shares.
        EXPECT_EQ(values_of("VERTEX", c.last_vertex, 10), (std::vector<std::string>{"0.000000"}));
        EXPECT_EQ(values_of("VERTEX", c.last_vertex, 20), (std::vector<std::string>{"0.000000"}));
    }
}

// Three figures in one catalogue: an area of straight sides, an area that changes from digit 1 to
// digit 2 at its second point, and a line that has neither an 8 nor a 9 at its end.
TEST_F(DxfExportTest, AreasAndOpenEnds) {
    write_file(args.catalogue, " 6 1 1001 0 0\r\n 6 2 1001 10 0\r\n 6 3 1001 10 10\r\n 6 4 1008 0 10\r\n"
                               " 6 5 1001 0 0\r\n 6 6 1002 10 0\r\n 6 7 1002 10 10\r\n 6 8 1008 0 10\r\n"
                               " 6 9 2001 5 5\r\n 6 10 2001 6 6\r\n"); // a line the catalogue leaves open
    with_tables();
    to_dxf(args);
    EXPECT_EQ(values_of("POLYLINE", 0, 70), (std::vector<std::string>{"1"})); // one piece of 1: closed
    EXPECT_EQ(values_of("VERTEX", 3, 10), (std::vector<std::string>{"0.000000"}));
    // Two pieces (straight, then curve) meet at point 6; the area is closed by its first point.
    EXPECT_EQ(values_of("LINE", 0, 11), (std::vector<std::string>{"10.000000"}));
    // The flag stays 0 because this piece is only part of the outline; closing it by flag would
    // draw a side from point 8 to point 6. It repeats point 5 as its last vertex instead.
    EXPECT_EQ(values_of("POLYLINE", 1, 70), (std::vector<std::string>{"0"}));
    const auto names = entity_names(args.dxf);
    ASSERT_GE(names.size(), 13u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "VERTEX"), 8); // 4, then 6, 7, 8 and 5 again
    EXPECT_EQ(values_of("LINE", 1, 10), (std::vector<std::string>{"5.000000"})); // the open end is drawn
}

// An arc through three points is drawn through its middle point, from the first point to
// the third, whichever way round they lie.
TEST_F(DxfExportTest, ArcsPassThroughTheirMiddlePoint) {
    // The last case lies on a circle of radius 50 about (500, 600), at 10, 200 and 300 degrees.
    // Its arc spans 290 degrees and its middle point is not halfway, so a shorter arc between the
    // same ends would be noticed.
    struct Case {
        double x[3], y[3];
    } cases[] = {
        {{1, 0, -1}, {0, 1, 0}},     // counter-clockwise over the top
        {{-1, 0, 1}, {0, 1, 0}},     // clockwise over the top
        {{10, 0, -10}, {0, -10, 0}}, // under the centre
        {{500 + 50 * std::cos(10 * M_PI / 180), 500 + 50 * std::cos(200 * M_PI / 180),
          500 + 50 * std::cos(300 * M_PI / 180)},
         {600 + 50 * std::sin(10 * M_PI / 180), 600 + 50 * std::sin(200 * M_PI / 180),
          600 + 50 * std::sin(300 * M_PI / 180)}},
    };
    with_tables();
    for (const Case& c : cases) {
        char text[300];
        std::snprintf(text, sizeof text,
                      " 6 1 1003 %.6f %.6f\r\n 6 2 1001 %.6f %.6f\r\n 6 3 1009 %.6f %.6f\r\n", c.x[0], c.y[0],
                      c.x[1], c.y[1], c.x[2], c.y[2]);
        write_file(args.catalogue, text);
        write_file(codes, code_row("100", 3, 1, 0, "2.50") + "\r\n");
        to_dxf(args);
        ASSERT_EQ(entity_names(args.dxf), (std::vector<std::string>{"ARC"})) << text;
        // Goes on instead of skipping, so that the ARC entity is checked for all the cases before
        // the skip at the end.
        if (!gdal()) continue;
        const auto f = testing::ogr_features(args.dxf);
        ASSERT_EQ(f.size(), 1u);
        const auto& p = f[0].coordinates;
        ASSERT_GE(p.size(), 3u);
        auto near = [](const std::array<double, 3>& a, double x, double y) {
            return std::hypot(a[0] - x, a[1] - y) < 1e-4;
        };
        // A DXF arc runs counter-clockwise from its start angle to its end angle, so a clockwise
        // one can only be written with its ends swapped. Either order is therefore right.
        EXPECT_TRUE((near(p.front(), c.x[0], c.y[0]) && near(p.back(), c.x[2], c.y[2])) ||
                    (near(p.front(), c.x[2], c.y[2]) && near(p.back(), c.x[0], c.y[0])))
            << text;
        double closest = 1e9; // from the middle point to the drawn arc
        // GDAL returns the arc as a chain of short segments, and the middle point usually falls
        // between two of its vertices. So the distance is measured to each segment and not to the
        // vertices.
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            const double dx = p[i + 1][0] - p[i][0], dy = p[i + 1][1] - p[i][1];
            // t is the foot of the perpendicular as a fraction of the segment; held between 0 and
            // 1 it stays on the segment and not on its extension.
            double t = ((c.x[1] - p[i][0]) * dx + (c.y[1] - p[i][1]) * dy) / (dx * dx + dy * dy);
            t = std::clamp(t, 0.0, 1.0);
            closest = std::min(closest, std::hypot(p[i][0] + t * dx - c.x[1], p[i][1] + t * dy - c.y[1]));
        }
        // The first case has ends 2 apart, so 0.02 is allowed. Drawn the wrong way round, under
        // the centre, the arc would come no nearer to (0, 1) than its ends, about 1.41 away.
        EXPECT_LT(closest, 0.01 * std::hypot(c.x[0] - c.x[2], c.y[0] - c.y[2])) << text;
    }
    if (!gdal()) GTEST_SKIP() << "ogrinfo is not installed";
}

// Texts with a height are drawn like the others, at their height; the suite's demo
// catalogue holds three of them.
TEST_F(DxfExportTest, TextsWithAHeight) {
    write_file(args.catalogue, " 6 1 1000 1.0 1.0\r\n"
                               "12 100 10.0 20.0 3.5 45 150 1 Med kote\r\n"
                               "12,100,30.0,40.0,-2.25,90,150,1,Med komma\r\n"
                               "10 100 50.0 60.0 0 150 1 Uden kote\r\n");
    with_tables();
    // The scale multiplies the height of the record as well as its place: 3.5 becomes 35 and 10.0
    // becomes 100.
    args.scale = 10;
    to_dxf(args);
    std::vector<std::string> texts, heights, places;
    // The three texts of the catalogue come before the number text of point 1, although the point
    // is the first record; n from 0 to 2 reaches just them.
    for (int n = 0; n < 3; ++n) {
        texts.push_back(values_of("TEXT", n, 1).at(0));
        heights.push_back(values_of("TEXT", n, 30).at(0));
        places.push_back(values_of("TEXT", n, 10).at(0));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Med kote", "Med komma", "Uden kote"}));
    EXPECT_EQ(heights, (std::vector<std::string>{"35.000000", "-22.500000", "0.0"}));
    EXPECT_EQ(places, (std::vector<std::string>{"100.000000", "300.000000", "500.000000"}));
    EXPECT_EQ(values_of("TEXT", 1, 50), (std::vector<std::string>{"270.000000"}));
    EXPECT_EQ(log.messages[0], count_text(4));

    if (!gdal()) GTEST_SKIP() << "ogrinfo is not installed";
    // The bounds below are in the demo's own units. The level file is dropped too, as it belongs
    // to the made-up code table.
    args.scale = 1;
    // The suite's demo project, four folders above the test data.
    const auto demo = (std::filesystem::path(KVP_TEST_DATA_DIR) / "../../../../demo").lexically_normal();
    args.catalogue = (demo / "demo.pkt").string();
    args.code_table = (demo / "SDI.KOD").string();
    args.level_file = "-";
    to_dxf(args);
    std::vector<std::string> demo_texts;
    for (const Feature& f : testing::ogr_features(args.dxf))
        if (f.text == "Hus nr. 12" || f.text == "Vestergade" || f.text == "Have") {
            demo_texts.push_back(f.text);
            ASSERT_EQ(f.coordinates.size(), 1u);
            EXPECT_GT(f.coordinates[0][0], 6223980.0);
            EXPECT_GT(f.coordinates[0][1], 575020.0);
        }
    EXPECT_EQ(demo_texts, (std::vector<std::string>{"Hus nr. 12", "Vestergade", "Have"}));
}

TEST_F(DxfExportTest, CirclesAndScale) {
    // An arc that ends with digit 8 closes on itself and is drawn as a full circle. These three
    // points lie on the circle of radius 1 about (0, 0), which the scale turns into 1000.
    write_file(args.catalogue, " 6 1 1003 1 0\r\n 6 2 1001 0 1\r\n 6 3 1008 -1 0\r\n"
                               "10 100 3.0 4.0 0 150 1 T\r\n");
    with_tables();
    args.scale = 1000;
    to_dxf(args);
    EXPECT_EQ(values_of("CIRCLE", 0, 40), (std::vector<std::string>{"1000.000000"}));
    // Compared as a number, because a computed centre may come out as minus zero and be written
    // with a sign.
    EXPECT_EQ(std::abs(std::stod(values_of("CIRCLE", 0, 10).at(0))), 0.0);
    EXPECT_EQ(values_of("TEXT", 0, 10), (std::vector<std::string>{"3000.000000"}));
    EXPECT_EQ(values_of("TEXT", 0, 40),
              (std::vector<std::string>{"2.500000"})); // text heights are not scaled
}

TEST_F(DxfExportTest, NumberAndHeightTexts) {
    // The first point has a height but no number, the second a number but no height, so each gives
    // just one text.
    write_file(args.catalogue, " 6 - 1000 1 1 5.25\r\n 6 7 1000 2 2\r\n");
    with_tables();
    to_dxf(args);
    std::vector<std::string> texts;
    // Asks for one text more than expected: a third one would lengthen the list, while a missing
    // one adds nothing.
    for (int n = 0; n < 3; ++n)
        for (const std::string& v : values_of("TEXT", n, 1))
            texts.push_back(v);
    EXPECT_EQ(texts, (std::vector<std::string>{"7", "5.250"})); // the values stripped of the leading blank
    EXPECT_EQ(values_of("TEXT", 1, 8), (std::vector<std::string>{"KOTE"}));
}

TEST_F(DxfExportTest, HeaderFileWithExtentsAndLayerTable) {
    const std::string header = path("header.dxf");
    // The header ends inside an open TABLES section, where the layer table is written, and its
    // extents are zeros that the drawing's must replace.
    write_file(header, "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n"
                       "  9\r\n$EXTMIN\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
                       "  9\r\n$EXTMAX\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
                       "  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nTABLES\r\n");
    write_file(args.catalogue, " 6 1 1000 -5 7 1.5\r\n 6 2 1000 20 -3 9\r\n");
    with_tables();
    args.header = 1;
    args.header_file = header;
    to_dxf(args);
    const auto g = groups(args.dxf);
    auto after = [&](const std::string& value) {
        for (std::size_t i = 0; i + 3 < g.size(); ++i)
            if (g[i].value == value)
                return std::vector<std::string>{g[i + 1].value, g[i + 2].value, g[i + 3].value};
        return std::vector<std::string>{};
    };
    // Each coordinate has its own minimum: -5 and 1.5 come from the first point, -3 from the
    // second.
    EXPECT_EQ(after("$EXTMIN"), (std::vector<std::string>{"-5.000000", "-3.000000", "1.500000"}));
    EXPECT_EQ(after("$EXTMAX"), (std::vector<std::string>{"20.000000", "7.000000", "9.000000"}));
    std::vector<std::string> layers;
    // Only entries of the table begin with group 0 LAYER; the table's own name LAYER stands in a
    // group 2 and is passed over.
    for (std::size_t i = 0; i + 2 < g.size(); ++i)
        if (g[i].code == 0 && g[i].value == "LAYER" && g[i + 2].code == 2) layers.push_back(g[i + 2].value);
    // The table follows the level file and not the use made of it: HUS and ANDET are listed
    // although nothing is drawn on them.
    EXPECT_EQ(layers, (std::vector<std::string>{"VEJ", "HUS", "PKTNR", "KOTE", "ANDET"}));
    if (!gdal()) GTEST_SKIP() << "ogrinfo is not installed";
    const auto f = testing::ogr_features(args.dxf);
    ASSERT_EQ(f.size(), 6u); // 2 points, 2 number texts, 2 height texts
    EXPECT_EQ(f[0].coordinates.at(0), (std::array<double, 3>{-5, 7, 1.5}));
}

// A missing header file is reported but the drawing is still written and counted. A missing
// catalogue or code table stops the call before there is a drawing or a count.
TEST_F(DxfExportTest, MissingFilesAreReported) {
    write_file(args.catalogue, " 6 1 1000 1 1\r\n");
    args.header = 1;
    args.header_file = path("none.dxf");
    to_dxf(args);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], padded("Header-fil findes ikke !", 80));
    EXPECT_EQ(read_lines(args.dxf).at(3), "ENTITIES"); // written without header and tables
    EXPECT_EQ(log.messages.size(), 1u);

    struct Case {
        std::string catalogue, code_table, error;
    } cases[] = {
        {path("none.pkt"), "-", "Fil findes ikke: " + path("none.pkt")},
        {args.catalogue, path("none.tab"), "Fil findes ikke: " + path("none.tab")},
    };
    for (const Case& c : cases) {
        log = {};
        // The drawing of the call before must go, or its presence would hide whether this call
        // wrote one.
        std::filesystem::remove(args.dxf);
        ExportArgs a = args;
        a.header = 0;
        a.catalogue = c.catalogue;
        a.code_table = c.code_table;
        to_dxf(a);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_EQ(log.errors[0], padded(c.error, 80));
        EXPECT_TRUE(log.messages.empty());
        EXPECT_FALSE(std::filesystem::exists(args.dxf));
    }
}

TEST_F(DxfExportTest, AFailedWriteConvertsNothing) {
    // On Linux /dev/full can be opened but refuses each write for want of space, so the failure
    // comes while writing and not on opening.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
    write_file(args.catalogue, " 6 1 1001 0 0\r\n 6 2 1009 1 1\r\n");
    args.dxf = "/dev/full";
    to_dxf(args);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].substr(0, 49), "NB: En fejl opstod under skrivning af et katalog:");
    ASSERT_EQ(log.messages.size(), 1u);
    // The count message still comes, with 0 and a note of the write error, although both points
    // were read.
    EXPECT_EQ(log.messages[0].substr(0, 29), "     0 poster konverteret ...");
    EXPECT_NE(log.messages[0].find("skrivefejl"), std::string::npos);
}

TEST_F(DxfExportTest, FilterAndTwoCallsAlike) {
    write_file(args.catalogue, " 6 1 1000 1 1\r\n 6 2 1000 2 2\r\n 6 3 1000 3 3\r\n");
    const std::string filter = path("filter.tmp");
    write_file(filter, "47 1>2\r\n");
    to_dxf(args);
    const std::string first = read_file(args.dxf);
    args.filter = 1;
    args.filter_file = filter;
    to_dxf(args);
    EXPECT_EQ(entity_names(args.dxf).size(), 4u); // two points and their numbers
    args.filter = 0;
    to_dxf(args);
    // The third call must equal the first byte for byte: a filter left over from the second call
    // would drop point 3 again.
    EXPECT_EQ(read_file(args.dxf), first);
    EXPECT_EQ(entity_names(args.dxf).size(), 6u);
    EXPECT_EQ(log.messages, (std::vector<std::string>{count_text(3), count_text(2), count_text(3)}));
}

TEST_F(DxfExportTest, ThroughKvprun) {
    write_file(args.catalogue, " 6 1 1001 0 0\r\n 6 2 1009 1 1\r\n");
    // The arguments follow the order of the export, without the text lengths. The drawing is read
    // back from args.dxf, so the /OW at the end is no part of the file name.
    const auto r =
        testing::run_captured(KVPRUN_PATH, {"kvpdxf", "kvp2dxf", "1", "0", "0", "0", args.catalogue,
                                            args.dxf + "/OW", codes, project, "-", levels, "-"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "MSG:      2 poster konverteret ...\n");
    EXPECT_EQ(entity_names(args.dxf), (std::vector<std::string>{"LINE", "TEXT", "TEXT"}));
}

} // namespace
} // namespace kvp::dxf
