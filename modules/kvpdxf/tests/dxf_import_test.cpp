// dxf2kvp: hand-made entities, DXF written by GDAL, by another writer and by the suite itself.
#include <set>

#include "modules/kvpdxf/tests/dxf_test_support.h"

namespace kvp::dxf {
namespace {

using namespace kvp::modlib;
using conv::testing::PointRecord;
using conv::testing::Record;
using testing::DxfTest;
using testing::Group;

// Tests write a DXF file, mostly from a list of groups by way of convert, run dxf2kvp on it and
// read the catalogue back as points, records or codes. A point's code is its layer name and one
// digit: 1 inside a line, 9 at its end, 8 at the end of an area, 3 on an arc and 0 for a single
// point. Comparing the codes thus checks layers, order and joins at once. Other tests compare the
// result with GDAL's reading or with a catalogue the suite itself has drawn.
class DxfImportTest : public DxfTest {
  protected:
    void SetUp() override {
        DxfTest::SetUp();
        dxf = path("in.dxf");
        catalogue = path("out.pkt");
    }
    // Writes over the drawing and catalogue of the call before, so a test that compares two
    // conversions must read the first result before the second call. The log is not cleared, so
    // messages[0] belongs to the first conversion.
    void convert(const std::vector<Group>& entities, int32_t scale = 1, int32_t exchange = 0) {
        write_file(dxf, dxf_of(entities));
        to_catalogue(dxf, catalogue, scale, exchange);
    }
    // Codes of the point records only, in the order of the catalogue; texts do not appear here.
    std::vector<std::string> codes() {
        std::vector<std::string> out;
        for (const PointRecord& p : points(catalogue))
            out.push_back(p.code);
        return out;
    }
    std::string dxf, catalogue;
};

TEST_F(DxfImportTest, ALineGivesItsTwoEnds) {
    convert({{0, "LINE"}, {8, "VEJ"}, {10, "10"}, {20, "20"}, {30, "0"}, {11, "30"}, {21, "40"}, {31, "0"}});
    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].number, "1");
    EXPECT_EQ(p[0].code, "VEJ1");
    EXPECT_NEAR(p[0].first, 10.0, 1e-9);
    EXPECT_NEAR(p[0].second, 20.0, 1e-9);
    EXPECT_EQ(p[1].number, "2");
    EXPECT_EQ(p[1].code, "VEJ9");
    EXPECT_NEAR(p[1].first, 30.0, 1e-9);
    EXPECT_NEAR(p[1].second, 40.0, 1e-9);
    // The count is of the points written, 2, and not of the one entity read.
    EXPECT_EQ(log.messages[0], count_text(2));
}

// Entity kinds come from the whole group-0 name: layer names, texts and longer entity names
// that merely contain an entity word change nothing.
TEST_F(DxfImportTest, EntityKindsByTheirWholeName) {
    // PARCEL holds the letters ARC, POINTS holds POINT, and LWPOLYLINE holds both LINE and
    // POLYLINE, so a search for part of a name would go wrong on this list. The MTEXT gives no
    // record.
    convert({{0, "LINE"},  {8, "PARCEL"}, {10, "1"}, {20, "1"}, {11, "2"}, {21, "2"},
             {0, "LINE"},  {8, "POINTS"}, {10, "3"}, {20, "3"}, {11, "4"}, {21, "4"},
             {0, "TEXT"},  {8, "T"},      {10, "5"}, {20, "5"}, {40, "1"}, {1, "LINE POINT ARC"},
             {0, "MTEXT"}, {8, "T"},      {10, "6"}, {20, "6"}, {1, "x"},  {0, "LWPOLYLINE"},
             {8, "L"},     {90, "2"},     {10, "7"}, {20, "7"}, {10, "8"}, {20, "8"},
             {0, "POINT"}, {8, "P"},      {10, "9"}, {20, "9"}});
    EXPECT_EQ(codes(),
              (std::vector<std::string>{"PARCEL1", "PARCEL9", "POINTS1", "POINTS9", "L1", "L9", "P0"}));
    int texts = 0;
    // Texts are not among the codes checked above, so they are counted apart: just the TEXT may
    // give one, not the MTEXT.
    for (const Record& r : records(catalogue))
        if (r.type == 10) {
            ++texts;
            EXPECT_NE(r.line.find("LINE POINT ARC"), std::string::npos);
        }
    EXPECT_EQ(texts, 1);
}

TEST_F(DxfImportTest, PointsOnTheAxesAreKept) {
    // A point counts when groups 10 and 20 are there, whatever their values; taking 0 for missing
    // would lose the first two. Group 30 may be absent, as in the second. An INSERT gives a single
    // point at its place, and 1.5E+01 is read as 15.
    convert({{0, "POINT"},
             {8, "A"},
             {10, "0.0"},
             {20, "0.0"},
             {30, "0.0"},
             {0, "POINT"},
             {8, "A"},
             {10, "0.0"},
             {20, "5.0"},
             {0, "POINT"},
             {8, "A"},
             {10, "7.0"},
             {30, "1.0"}, // no group 20: dropped
             {0, "INSERT"},
             {8, "S"},
             {2, "BLOK"},
             {10, "1.5E+01"},
             {20, "-2"}});
    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0].first, 0.0, 1e-9);
    EXPECT_NEAR(p[0].second, 0.0, 1e-9);
    EXPECT_NEAR(p[1].second, 5.0, 1e-9);
    EXPECT_EQ(p[2].code, "S0");
    EXPECT_NEAR(p[2].first, 15.0, 1e-9);
    EXPECT_NEAR(p[2].second, -2.0, 1e-9);
}

TEST_F(DxfImportTest, PolylinesFacesAndWhatIsNotRead) {
    auto polyline = [](const char* flag) {
        // The place in the POLYLINE's own groups is no vertex: four vertices must give four
        // records and not five.
        std::vector<Group> g = {{0, "POLYLINE"}, {8, "O"},  {66, "1"}, {10, "0"},
                                {20, "0"},       {30, "0"}, {70, flag}};
        // The 70 of a vertex holds the vertex's own flags. If it replaced the polyline's 1, the
        // closed line would end with digit 9 instead of 8.
        for (int i = 1; i <= 4; ++i)
            g.insert(g.end(), {{0, "VERTEX"}, {8, "O"}, {10, std::to_string(i)}, {20, "1"}, {70, "32"}});
        g.push_back({0, "SEQEND"});
        return g;
    };
    std::vector<Group> all = polyline("1");
    for (const Group& g : polyline("8"))
        all.push_back(g);
    all.insert(all.end(), {{0, "3DFACE"}, {8, "F"},  {10, "0"}, {20, "0"},  {11, "1"},     {21, "0"},
                           {12, "1"},     {22, "1"}, {13, "0"}, {23, "1"},  {0, "CIRCLE"}, {8, "C"},
                           {10, "5"},     {20, "5"}, {40, "1"}, {0, "ARC"}, {8, "C"},      {10, "5"},
                           {20, "5"},     {40, "1"}, {50, "0"}, {51, "90"}});
    convert(all);
    // The flag 1 gives a final O8 and the flag 8, an open 3D line, a final O9. The face closes at
    // its fourth corner, and the CIRCLE and the ARC leave no record.
    EXPECT_EQ(codes(), (std::vector<std::string>{"O1", "O1", "O1", "O8", "O1", "O1", "O1", "O9", "F1", "F1",
                                                 "F1", "F8"}));
}

// A lightweight polyline gives the records of the same line written as POLYLINE and VERTEX:
// one open with an elevation and a vertex that lacks group 20, one closed whose flags carry
// other bits and whose vertices carry widths and a bulge.
TEST_F(DxfImportTest, LightweightPolylinesAsPolylines) {
    // Each group 10 begins a new vertex, so the 5 that is followed by another 10 is left
    // incomplete and dropped. Group 38 is the height of all vertices. The flags 129 are 128 + 1,
    // and only the bit 1 means closed. The extrusion (0, 0, 1) is the default and moves nothing.
    const std::vector<Group> lightweight = {
        {0, "LWPOLYLINE"}, {8, "VEJ"}, {90, "4"},  {70, "0"},  {38, "12.5"}, {10, "1"},         {20, "2"},
        {10, "3"},         {20, "4"},  {10, "5"},  {10, "6"},  {20, "7"},    {0, "LWPOLYLINE"}, {8, "SKEL"},
        {70, "129"},       {43, "0"},  {10, "0"},  {20, "0"},  {40, "1"},    {41, "1"},         {42, "0.5"},
        {10, "10"},        {20, "0"},  {10, "10"}, {20, "10"}, {91, "7"},    {10, "0"},         {20, "10"},
        {210, "0"},        {220, "0"}, {230, "1"}};
    std::vector<Group> classic = {{0, "POLYLINE"}, {8, "VEJ"}, {66, "1"}, {10, "0"}, {20, "0"}, {30, "12.5"}};
    // An empty second text stands for the missing group 20 of the third vertex.
    for (const auto& [x, y] : {std::pair{"1", "2"}, {"3", "4"}, {"5", ""}, {"6", "7"}}) {
        classic.insert(classic.end(), {{0, "VERTEX"}, {8, "VEJ"}, {10, x}});
        if (*y) classic.insert(classic.end(), {{20, y}, {30, "12.5"}});
    }
    classic.insert(classic.end(), {{0, "SEQEND"}, {0, "POLYLINE"}, {8, "SKEL"}, {66, "1"}, {70, "1"}});
    for (const auto& [x, y] : {std::pair{"0", "0"}, {"10", "0"}, {"10", "10"}, {"0", "10"}}) {
        classic.insert(classic.end(), {{0, "VERTEX"}, {8, "SKEL"}, {10, x}, {20, y}});
        // Testing the first characters is enough to pick out (0, 0): the last vertex has 0 and 10,
        // which starts with a 1. Only the segment from the first vertex is curved.
        if (*x == '0' && *y == '0') classic.push_back({42, "0.5"});
    }
    classic.push_back({0, "SEQEND"});

    // The second round shows that scale and exchange, too, reach both kinds of polyline alike.
    for (const auto& [scale, exchange] : {std::pair{1, 0}, std::pair{10, 1}}) {
        SCOPED_TRACE(scale);
        convert(classic, scale, exchange);
        // Read now, because the next conversion writes to the same catalogue.
        const auto expected = records(catalogue);
        convert(lightweight, scale, exchange);
        const auto got = records(catalogue);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i].line, expected[i].line);
        // SKEL has four vertices but five records: the bulge adds the middle point of its arc
        // behind the first vertex, also with digit 3.
        EXPECT_EQ(codes(), (std::vector<std::string>{"VEJ1", "VEJ1", "VEJ9", "SKEL3", "SKEL3", "SKEL1",
                                                     "SKEL1", "SKEL8"})); // an arc: start and middle point 3
    }
    const auto p = points(catalogue);
    // The catalogue left by the loop is the lightweight one at scale 10, so the elevation 12.5 is
    // divided to 1.25.
    EXPECT_NEAR(p[2].height, 1.25, 1e-9);
}

// Parts of an entity that are no place of their own write no record: a LINE or 3DFACE
// corner that is not there, the face records of a polyface mesh, a SEQEND's layer.
TEST_F(DxfImportTest, OnlyPlacesBecomeRecords) {
    // In the mesh the flag 64 marks a polyface. Vertices with 192, which is 128 + 64, are places;
    // the one with 128 alone is a face that names its corners by number in groups 71 to 73, and
    // its 0, 0, 0 is only a filler. A line without its end is left as a single point with digit 0.
    struct Case {
        const char* name;
        std::vector<Group> groups;
        std::vector<std::string> codes;
    } cases[] = {
        {"line without its end", {{0, "LINE"}, {8, "L"}, {10, "1"}, {20, "2"}}, {"L0"}},
        {"face of three corners",
         {{0, "3DFACE"}, {8, "F"}, {10, "1"}, {20, "1"}, {11, "2"}, {21, "1"}, {12, "2"}, {22, "2"}},
         {"F1", "F1", "F8"}},
        {"polyface mesh",
         {{0, "POLYLINE"}, {8, "M"},  {66, "1"}, {70, "64"},    {71, "3"}, {72, "1"},
          {0, "VERTEX"},   {8, "M"},  {10, "1"}, {20, "1"},     {30, "1"}, {70, "192"},
          {0, "VERTEX"},   {8, "M"},  {10, "2"}, {20, "1"},     {30, "1"}, {70, "192"},
          {0, "VERTEX"},   {8, "M"},  {10, "2"}, {20, "2"},     {30, "1"}, {70, "192"},
          {0, "VERTEX"},   {8, "M"},  {10, "0"}, {20, "0"},     {30, "0"}, {70, "128"},
          {71, "1"},       {72, "2"}, {73, "3"}, {0, "SEQEND"}, {8, "M"}},
         {"M1", "M1", "M9"}},
        {"end mark on another layer",
         {{0, "POLYLINE"},
          {8, "A"},
          {0, "VERTEX"},
          {8, "A"},
          {10, "1"},
          {20, "1"},
          {0, "VERTEX"},
          {8, "A"},
          {10, "2"},
          {20, "2"},
          {0, "SEQEND"},
          {8, "B"},
          {0, "POINT"},
          {8, "C"},
          {10, "3"},
          {20, "3"}},
         {"A1", "A9", "C0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        convert(c.groups);
        EXPECT_EQ(codes(), c.codes);
        for (const PointRecord& p : points(catalogue)) {
            // The places given all lie at 1 or more, so a missing corner read as 0, or the filler
            // place of the face record, would fail here.
            EXPECT_GT(p.first, 0.5);
            EXPECT_GT(p.second, 0.5);
        }
        EXPECT_EQ(records(catalogue).size(), c.codes.size()); // every record a point of the list
    }
}

TEST_F(DxfImportTest, BinaryDrawingsAreRefused) {
    // The length is given because the mark at the start of a binary DXF ends with a zero byte,
    // which would otherwise be cut off: 18 letters and blanks, CR, LF, 0x1A and the zero make 22.
    write_file(dxf, std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + testing::junk_bytes(5, 300));
    to_catalogue(dxf, catalogue);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], padded("Bin\xe6r DXF-fil kan ikke l\xe6ses, gem tegningen som ASCII DXF !", 80));
    EXPECT_TRUE(log.messages.empty()); // nothing converted, so no count
    // The refusal comes before the output is opened, so no empty catalogue is left behind.
    EXPECT_FALSE(std::filesystem::exists(catalogue));
}

// What GDAL's reader makes of drawings from another writer (tests/data/ezdxf_shapes.dxf,
// written once with ezdxf: add_polyface, add_lwpolyline with extrusions (0.3, -0.4, 0.866)
// and (0, 0, -1) and with bulges, add_polyline2d closed with a bulge): the points of a polyface
// mesh, polylines in a tilted and a mirrored plane, closed polylines with arcs. Vertices
// agree with GDAL's to 1 mm; each arc becomes its start and a middle point (digit 3) and
// its end, and the middle point lies on the circle through the points GDAL gives for
// that arc.
TEST_F(DxfImportTest, ReadsAsGdalDoes) {
    if (!testing::have_program(testing::kOgrinfo)) GTEST_SKIP() << "ogrinfo is not installed";
    const std::string fixture = std::string(KVP_TEST_DATA_DIR) + "/ezdxf_shapes.dxf";
    to_catalogue(fixture, catalogue);
    const auto features = testing::ogr_features(fixture);
    ASSERT_EQ(features.size(), 5u);
    const auto all = points(catalogue);
    std::set<std::string> layers_seen;
    for (const testing::Feature& f : features) {
        SCOPED_TRACE(f.layer);
        layers_seen.insert(f.layer);
        std::vector<PointRecord> ours;
        // Everything but the last digit must equal the layer name. Comparing just the beginning
        // would mix the layers BUE and BUE2.
        for (const auto& p : all)
            if (p.code.substr(0, p.code.size() - 1) == f.layer) ours.push_back(p);
        ASSERT_FALSE(ours.empty());
        const auto& g = f.coordinates;
        auto near = [&](const PointRecord& p, const std::array<double, 3>& q) {
            // Without a height the difference is q[2] itself, so GDAL's point must then lie at
            // height 0.
            const double dz = p.height < -999 ? q[2] : p.height - q[2]; // no height: GDAL's is 0
            return std::hypot(p.first - q[0], p.second - q[1], dz) < 0.001;
        };
        // GDAL repeats a corner for each face that uses it, while the catalogue holds each of the
        // five once. Order and number differ, so each side is searched for in the other.
        if (f.kind == "POLYHEDRALSURFACE") { // the same points, each as often as needed
            EXPECT_EQ(ours.size(), 5u);
            for (const auto& p : ours)
                EXPECT_TRUE(std::any_of(g.begin(), g.end(), [&](const auto& q) { return near(p, q); }))
                    << p.first << " " << p.second;
            for (const auto& q : g)
                EXPECT_TRUE(std::any_of(ours.begin(), ours.end(), [&](const auto& p) { return near(p, q); }))
                    << q[0] << " " << q[1];
            continue;
        }
        // Our run as vertices, each with the middle point of the arc to the next one when
        // it has digit 3; each vertex is found among GDAL's points, in order.
        struct Step {
            // Points into ours, which must not change while steps is in use.
            const PointRecord* vertex;
            // Null for a straight segment.
            const PointRecord* middle;
            // Index of the matching point in g, filled in by the search below.
            std::size_t found;
        };
        std::vector<Step> steps;
        for (std::size_t i = 0; i < ours.size(); ++i) {
            // The start of an arc takes the next record as its middle point, which also has digit
            // 3 and must be stepped over, or it would pass for another start. The codes 3, 3, 1,
            // 1, 8 thus give four steps, the first with a middle.
            const bool arc = ours[i].code.back() == '3' && i + 1 < ours.size();
            steps.push_back({&ours[i], arc ? &ours[i + 1] : nullptr, 0});
            if (arc) ++i;
        }
        // True when GDAL's point k coincides with one of the two ends: a straight segment may
        // repeat its ends but have no points in between.
        auto on_line = [&](std::size_t k, const Step& s, const Step& t) {
            return near(*s.vertex, g[k]) || near(*t.vertex, g[k]);
        };
        // Never goes back, so the vertices must appear in GDAL's order. It is not moved on after a
        // match either, so two vertices at one place may share a point.
        std::size_t at = 0;
        for (std::size_t j = 0; j < steps.size(); ++j) {
            while (at < g.size() && !near(*steps[j].vertex, g[at]))
                ++at;
            ASSERT_LT(at, g.size()) << "vertex " << j << " is none of GDAL's";
            steps[j].found = at;
            if (j == 0) {
                // The run must begin where GDAL's line begins; otherwise the search would pass
                // over leading points unnoticed.
                EXPECT_EQ(at, 0u);
                continue;
            }
            const Step& s = steps[j - 1];
            if (!s.middle) { // a straight segment: GDAL has nothing between its ends
                for (std::size_t k = s.found + 1; k < at; ++k)
                    EXPECT_TRUE(on_line(k, s, steps[j]));
                continue;
            }
            // The circle through GDAL's points of the arc, and our middle point on it.
            ASSERT_GE(at, s.found + 2);
            const auto &a = g[s.found], &b = g[(s.found + at) / 2], &c = g[at];
            // With c as the origin, (ux, uy) is the centre of the circle through a, b and c, and
            // its length is the radius. d is twice the cross product of the two differences; it is
            // 0 when the three points lie in one line, and then there is no circle.
            const double ax = a[0] - c[0], ay = a[1] - c[1], bx = b[0] - c[0], by = b[1] - c[1];
            const double d = 2 * (ax * by - ay * bx);
            const double ux = (by * (ax * ax + ay * ay) - ay * (bx * bx + by * by)) / d;
            const double uy = (ax * (bx * bx + by * by) - bx * (ax * ax + ay * ay)) / d;
            const PointRecord& m = *s.middle;
            EXPECT_NEAR(std::hypot(m.first - c[0] - ux, m.second - c[1] - uy), std::hypot(ux, uy), 0.001);
            // ... on the arc itself, not on the rest of its circle.
            std::size_t closest = 0;
            // Searches all of GDAL's points and not just those of the arc: a middle point on the
            // far side of the circle then finds its nearest point outside the range from s.found
            // to at.
            for (std::size_t k = 0; k < g.size(); ++k)
                if (std::hypot(m.first - g[k][0], m.second - g[k][1]) <
                    std::hypot(m.first - g[closest][0], m.second - g[closest][1]))
                    closest = k;
            EXPECT_TRUE(closest > s.found && closest < at) << "the middle point is off the arc";
        }
        // The ends agree: a run that ends with digit 8 closes back to its first vertex.
        const bool closes = ours.back().code.back() == '8';
        // For a closed run GDAL repeats the first vertex at the end, while the catalogue says the
        // same by digit 8 and has no such record.
        EXPECT_TRUE(near(closes ? ours.front() : ours.back(), g.back()));
        // What GDAL has after the last vertex may only be the closing side or, in an open run, a
        // repeat of that vertex.
        for (std::size_t k = steps.back().found + 1; k < g.size(); ++k)
            EXPECT_TRUE(closes ? on_line(k, steps.back(), steps.front()) : near(ours.back(), g[k]));
    }
    // The loop checks only the layers GDAL reports, so the full set is asked for here.
    EXPECT_EQ(layers_seen, (std::set<std::string>{"MESH", "SKRAA", "SPEJL", "BUE", "BUE2"}));
    EXPECT_EQ(log.messages[0], count_text(static_cast<int>(all.size())));
}

TEST_F(DxfImportTest, ScaleAndExchange) {
    // All three values are divided by 1000, giving 1, 2 and 3; the exchange then puts the 2 first
    // and the 1, with its sign turned, second.
    convert({{0, "POINT"}, {8, "A"}, {10, "1000"}, {20, "2000"}, {30, "3000"}}, 1000, 1);
    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].first, 2.0, 1e-9); // (group 20, minus group 10)
    EXPECT_NEAR(p[0].second, -1.0, 1e-9);
    EXPECT_NEAR(p[0].height, 3.0, 1e-9);
}

TEST_F(DxfImportTest, BadInputGivesAWellFormedCatalogue) {
    const std::string junk = testing::junk_bytes(777, 6000);
    struct Case {
        const char* name;
        std::string bytes;
        // -1 where the number of points is not foretold; then only the form of the catalogue is
        // checked.
        int count;
    } cases[] = {
        {"empty file", "", 0},
        {"no entities section", "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  0\r\nENDSEC\r\n", 0},
        {"cut off in an entity", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nPOINT\r\n 10\r\n1\r\n 20", 0},
        {"numbers that are none",
         dxf_of({{0, "POINT"}, {10, "x1"}, {20, "--"}, {0, "POINT"}, {10, "1"}, {20, "2"}}), 1},
        {"binary junk", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" + junk, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.messages.clear();
        write_file(dxf, c.bytes);
        to_catalogue(dxf, catalogue);
        // The conversion must leave its input as it was.
        EXPECT_EQ(read_file(dxf), c.bytes);
        ASSERT_EQ(log.messages.size(), 1u);
        if (c.count >= 0) {
            EXPECT_EQ(log.messages[0], count_text(c.count));
        }
        const auto all = records(catalogue, false);
        // Even when no point is counted the catalogue is not empty: it has at least two records.
        ASSERT_GE(all.size(), 2u);
        for (const Record& r : all)
            EXPECT_TRUE(r.type == 6 || r.type == 8 || r.type == 10) << r.type;
    }
}

TEST_F(DxfImportTest, AFailedWriteIsNotCounted) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
    write_file(dxf, dxf_of({{0, "POINT"}, {8, "A"}, {10, "1"}, {20, "2"}}));
    to_catalogue(dxf, "/dev/full");
    ASSERT_EQ(log.messages.size(), 1u);
    // The place of the count is six wide, so this is a plain 0, although one point was read before
    // the write failed.
    EXPECT_EQ(log.messages[0].substr(0, 6), "     0");
    EXPECT_NE(log.messages[0].find("skrivefejl"), std::string::npos);
}

TEST_F(DxfImportTest, ReadsWhatGdalWrites) {
    if (!testing::have_program(testing::kOgr2ogr)) GTEST_SKIP() << "ogr2ogr is not installed";
    const std::string source = path("g.geojson");
    auto feature = [](const char* type, const char* coordinates) {
        return std::string("{\"type\":\"Feature\",\"properties\":{},\"geometry\":{\"type\":\"") + type +
               "\",\"coordinates\":" + coordinates + "}}";
    };
    // The second point lies on an axis, where a zero coordinate could be mistaken for a missing
    // one, and the line has heights so that it is written as a 3D polyline.
    write_file(source, "{\"type\":\"FeatureCollection\",\"features\":[" + feature("Point", "[10,20]") + "," +
                           feature("Point", "[0,5]") + "," +
                           feature("LineString", "[[1,2,3],[4,5,6],[7,8,9]]") + "]}");
    const auto r = testing::run_captured(testing::kOgr2ogr, {"-q", "-f", "DXF", dxf, source});
    ASSERT_EQ(r.status, 0);
    to_catalogue(dxf, catalogue);
    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 5u); // two points and the three vertices of the 3D line
    EXPECT_NEAR(p[1].first, 0.0, 1e-9);
    EXPECT_NEAR(p[1].second, 5.0, 1e-9);
    // GDAL puts the features on layer 0, so 00 is that layer with the digit of a single point, and
    // 01 and 09 are the inside and the end of the line.
    EXPECT_EQ(codes(), (std::vector<std::string>{"00", "00", "01", "01", "09"}));
    EXPECT_NEAR(p[4].height, 9.0, 1e-9);
}

// GDAL writes a 2D line as a lightweight polyline.
TEST_F(DxfImportTest, ReadsA2DLineGdalWrites) {
    if (!testing::have_program(testing::kOgr2ogr)) GTEST_SKIP() << "ogr2ogr is not installed";
    const std::string source = path("line.geojson");
    write_file(source, "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\","
                       "\"properties\":{},\"geometry\":{\"type\":\"LineString\","
                       "\"coordinates\":[[1,2],[4,5],[7,8]]}}]}");
    const auto r = testing::run_captured(testing::kOgr2ogr, {"-q", "-f", "DXF", dxf, source});
    ASSERT_EQ(r.status, 0);
    to_catalogue(dxf, catalogue);
    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(codes(), (std::vector<std::string>{"01", "01", "09"}));
    for (std::size_t i = 0; i < p.size(); ++i) {
        // The line was given in steps of 3 in both coordinates: the third point, i = 2, is (7, 8).
        EXPECT_NEAR(p[i].first, 1.0 + 3.0 * i, 1e-9);
        EXPECT_NEAR(p[i].second, 2.0 + 3.0 * i, 1e-9);
    }
}

// The suite's own drawing reads back as the catalogue's points, in the catalogue's order.
TEST_F(DxfImportTest, ReadsWhatTheSuiteWrites) {
    const std::string source = path("source.pkt"), codes_file = path("codes.tab");
    // A line of three points and a single one, with coordinates of the size found in real
    // catalogues, so that digits lost in writing would show in the third decimal.
    write_file(source, " 8  header 1\r\n 8  header 2\r\n"
                       " 6 1 1001 512345.678 6172345.500 12.3\r\n 6 2 1001 512355.678 6172355.500 12.4\r\n"
                       " 6 3 1009 512365.678 6172345.500 12.5\r\n 6 4 1000 512300.001 6172300.002 0\r\n");
    write_file(codes_file, code_row("100", 3, 1, 0, "2.50") + "\r\n");
    // Written and read back with the same scale and exchange, the drawing is the catalogue.
    for (const auto& [scale, exchange] : {std::pair{1, 0}, std::pair{1000, 1}, std::pair{10, 0}}) {
        SCOPED_TRACE(scale);
        ExportArgs a;
        a.catalogue = source;
        a.dxf = dxf;
        a.code_table = codes_file;
        a.scale = scale;
        a.exchange = exchange;
        to_dxf(a);
        to_catalogue(dxf, catalogue, scale, exchange);
        const auto in = points(source), out = points(catalogue);
        ASSERT_EQ(out.size(), in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            // Half a unit of the third decimal, the last one given in the source catalogue.
            EXPECT_NEAR(out[i].first, in[i].first, 0.0005);
            EXPECT_NEAR(out[i].second, in[i].second, 0.0005);
            EXPECT_NEAR(out[i].height, in[i].height, 0.0005);
        }
        // Without a level file the level number itself is the layer name, so code 100 comes back
        // as 3 and only the last digit is kept.
        EXPECT_EQ(codes(), (std::vector<std::string>{"31", "31", "39", "30"})); // layer "3" of level 3
    }
}

TEST_F(DxfImportTest, TwoCallsAlikeAndThroughKvprun) {
    const std::vector<Group> closed = {{0, "POLYLINE"}, {8, "O"},     {70, "1"},     {0, "VERTEX"},
                                       {10, "1"},       {20, "1"},    {0, "VERTEX"}, {10, "2"},
                                       {20, "2"},       {0, "SEQEND"}};
    write_file(path("other.dxf"), dxf_of(closed)); // ends with the closed flag set
    // The polyline has no group 70. If the closed flag of the other file outlived its call, this
    // line would end with O8 instead of O9. The vertices and the point name no layer and take over
    // the O of the polyline.
    write_file(dxf, dxf_of({{0, "POLYLINE"},
                            {8, "O"},
                            {0, "VERTEX"},
                            {10, "1"},
                            {20, "1"},
                            {0, "VERTEX"},
                            {10, "2"},
                            {20, "2"},
                            {0, "SEQEND"},
                            {0, "POINT"},
                            {10, "3"},
                            {20, "3"}}));
    to_catalogue(dxf, catalogue);
    const auto first = codes();
    to_catalogue(path("other.dxf"), path("other.pkt"));
    to_catalogue(dxf, catalogue);
    EXPECT_EQ(codes(), first);
    EXPECT_EQ(first, (std::vector<std::string>{"O1", "O9", "O0"}));

    // The same conversion in a process of its own. The arguments follow the order of the export,
    // without the text lengths.
    const auto r =
        testing::run_captured(KVPRUN_PATH, {"kvpdxf", "dxf2kvp", "1", "0", "0", dxf, catalogue, project});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "MSG:      3 poster konverteret ...\n");
}

} // namespace
} // namespace kvp::dxf
