// Design files both ways, with GDAL's DGN driver as the other reader and writer: what
// KVP2MST writes opens in ogrinfo with the catalogue's elements, and MST2KVP reads what
// ogr2ogr writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <tuple>

#include "modules/kvpconv/libcalls.h"
#include "modules/kvpconv/tests/conv_test_support.h"
#include "modules/kvpmst/dgn_codec.h"
#include "modules/kvpmst/dgn_elements.h"
#include "modules/kvpmst/exports.h"
#include "modules/lib/modlib.h"

namespace {

using kvp::conv::testing::ConversionTest;
using kvp::conv::testing::have_program;
using kvp::conv::testing::PointRecord;
using kvp::conv::testing::run_captured;

const std::string kOgrinfo = "/usr/bin/ogrinfo";
const std::string kOgr2ogr = "/usr/bin/ogr2ogr";
const std::string kSeed2d = "/usr/share/gdal/seed_2d.dgn";
// GDAL's 2D seed holds 120 design units per master unit and a global origin, which the
// conversions take as setting 93 and their origin arguments.
const char* const kSeedUnits = " 93 120\r\n";
const std::string kSeedOriginX = "-2082328.46666667", kSeedOriginY = "-5579064.25";

struct Feature {
    std::string type; // Type (Integer) of the element
    std::string geometry;
    std::string text;
};

std::string strip(const std::string& s) {
    const std::size_t f = s.find_first_not_of(' ');
    return f == std::string::npos ? std::string() : s.substr(f, s.find_last_not_of(' ') - f + 1);
}

std::vector<Feature> features(const std::string& file) {
    const auto r = run_captured(kOgrinfo, {"-al", "-q", file});
    std::vector<Feature> out;
    std::istringstream in(r.out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("OGRFeature(", 0) == 0) out.emplace_back();
        if (out.empty()) continue;
        const std::string s = strip(line);
        if (s.rfind("Type (Integer) = ", 0) == 0) out.back().type = s.substr(17);
        if (s.rfind("Text (String) = ", 0) == 0) out.back().text = s.substr(16);
        for (const char* g : {"POINT", "LINESTRING", "MULTILINESTRING", "POLYGON"})
            if (s.rfind(std::string(g) + " ", 0) == 0 || s.rfind(std::string(g) + "(", 0) == 0)
                out.back().geometry = s;
    }
    return out;
}

// The vertices of a WKT geometry.
std::vector<std::pair<double, double>> xy(const std::string& wkt) {
    std::string numbers;
    for (char c : wkt.substr(std::min(wkt.find('('), wkt.size())))
        numbers += (c == '(' || c == ')' || c == ',') ? ' ' : c;
    std::istringstream in(numbers);
    std::vector<std::pair<double, double>> out;
    double x = 0, y = 0;
    while (in >> x >> y)
        out.emplace_back(x, y);
    return out;
}

class MstTest : public ConversionTest {
  protected:
    void SetUp() override {
        ConversionTest::SetUp();
        if (!have_program(kOgrinfo) || !std::ifstream(kSeed2d))
            GTEST_SKIP() << "GDAL's DGN driver is missing";
        write_settings(kSeedUnits);
    }

    static int32_t len(const std::string& s) { return static_cast<int32_t>(s.size()); }

    struct ToDesign {
        std::string catalogue, design, code_table = "-", result = "-", cells = "-", seed = kSeed2d;
        std::string origin_x = kSeedOriginX, origin_y = kSeedOriginY;
        int32_t filter = 0;
        std::string filter_file = "-";
    };
    void to_design(const ToDesign& a) {
        const int32_t append = 1;
        ::KVP2MST(&append, &a.filter, project.data(), a.catalogue.data(), a.design.data(),
                  a.code_table.data(), a.result.data(), a.cells.data(), a.seed.data(), a.origin_x.data(),
                  a.origin_y.data(), a.filter_file.data(), len(project), len(a.catalogue), len(a.design),
                  len(a.code_table), len(a.result), len(a.cells), len(a.seed), len(a.origin_x),
                  len(a.origin_y), len(a.filter_file));
    }

    void to_catalogue(const std::string& design, const std::string& catalogue, const std::string& code_table,
                      int32_t no_code_table, const std::string& prefix = "-",
                      const std::string& origin_x = kSeedOriginX,
                      const std::string& origin_y = kSeedOriginY) {
        const int32_t first = 1;
        const std::string none, result = "-", cells = "0";
        ::MST2KVP(&first, &no_code_table, prefix.data(), project.data(), design.data(), catalogue.data(),
                  code_table.data(), result.data(), origin_x.data(), origin_y.data(), cells.data(),
                  len(prefix), len(project), len(design), len(catalogue), len(code_table), len(result),
                  len(origin_x), len(origin_y), len(cells));
    }

    // A code-table row in the fixed layout: level, colour, style, weight, font, cell, theme.
    static std::string code_row(const std::string& code, int level, int colour, int font = 0,
                                const std::string& cell = "-", const std::string& theme = "") {
        char row[100];
        std::snprintf(row, sizeof row, "%-3s %-10s%5d %2d %3d %1d %2d %3d %-6s %7s %7s %-19s %s",
                      code.c_str(), "-", 0, level, colour, 0, 0, font, cell.c_str(), "100", "100",
                      "Beskrivelse", theme.c_str());
        return std::string(row) + "\r\n";
    }

    std::string message_text(std::size_t i) const {
        return std::string(kvp::modlib::trim_right(log.messages.at(i)));
    }
};

TEST_F(MstTest, CataloguePointsLinesAreasAndTextsOpenInGdal) {
    const std::string codes = path("koder.kod");
    write_file(codes, code_row("100", 1, 3) + code_row("101", 2, 4) + code_row("200", 3, 5) +
                          code_row("300", 4, 6, 1));
    write_file(path("in.pkt"), " 6 1 1000 100.5 200.25\r\n"
                               " 6 2 1000 110.0 210.0\r\n"
                               " 6 3 1011 0 0\r\n 6 4 1011 10 0\r\n 6 5 1019 10 10\r\n"
                               " 6 6 2001 20 20\r\n 6 7 2001 30 20\r\n 6 8 2001 30 30\r\n 6 9 2008 20 30\r\n"
                               "10 300 50.0 60.0 0 2.5 2 Vej\r\n");
    to_design({path("in.pkt"), path("out.dgn"), codes});
    const auto f = features(path("out.dgn"));
    ASSERT_EQ(f.size(), 5u) << run_captured(kOgrinfo, {"-al", "-q", path("out.dgn")}).out;
    // The single points: lines of no length, which GDAL lists as points or two-vertex lines
    // at the point.
    for (int k = 0; k < 2; ++k) {
        const auto v = xy(f[static_cast<std::size_t>(k)].geometry);
        ASSERT_FALSE(v.empty());
        EXPECT_NEAR(v[0].first, k == 0 ? 100.5 : 110.0, 1e-3);
        EXPECT_NEAR(v[0].second, k == 0 ? 200.25 : 210.0, 1e-3);
    }
    EXPECT_EQ(f[2].geometry.rfind("LINESTRING", 0), 0u) << f[2].geometry;
    EXPECT_EQ(xy(f[2].geometry), (std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(f[3].geometry.rfind("POLYGON", 0), 0u) << f[3].geometry;
    EXPECT_EQ(xy(f[3].geometry),
              (std::vector<std::pair<double, double>>{{20, 20}, {30, 20}, {30, 30}, {20, 30}, {20, 20}}));
    EXPECT_EQ(f[4].text, "Vej");
    const auto t = xy(f[4].geometry);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].first, 50.0, 1e-3);
    EXPECT_NEAR(t[0].second, 60.0, 1e-3);
    ASSERT_FALSE(log.messages.empty());
    EXPECT_EQ(message_text(0), "Der er l\xe6st       10 KVP Poster");
}

TEST_F(MstTest, LongLineBecomesOneComplexChainOfShortComponents) {
    std::string catalogue;
    for (int k = 0; k < 120; ++k)
        catalogue += " 6 " + std::to_string(k + 1) + (k == 119 ? " 1019 " : " 1011 ") + std::to_string(k) +
                     " " + std::to_string(k % 7) + "\r\n";
    write_file(path("in.pkt"), catalogue);
    to_design({path("in.pkt"), path("long.dgn")});
    const auto f = features(path("long.dgn"));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].type, "12"); // a complex chain of line strings of at most 91 vertices
    // GDAL joins the components into one line, keeping the vertex two components share.
    auto v = xy(f[0].geometry);
    v.erase(std::unique(v.begin(), v.end()), v.end());
    ASSERT_EQ(v.size(), 120u);
    for (int k = 0; k < 120; ++k)
        EXPECT_EQ(v[static_cast<std::size_t>(k)], (std::pair<double, double>(k, k % 7)));
}

TEST_F(MstTest, CirclesArcsCurvesAndClosedLinesBothWays) {
    // A line ending 1 cm from its start closes to a shape under a tolerance of 5 cm.
    write_settings(std::string(kSeedUnits) + "119 JA\r\n120 0.05\r\n");
    const std::vector<std::tuple<std::string, double, double>> catalogue = {
        {"1003", 10, 0},    {"1003", 0, 10},    {"1008", -10, 0},                     // a circle
        {"1003", 110, 0},   {"1003", 100, 10},  {"1009", 90, 0},                      // an arc
        {"1002", 0, 50},    {"1002", 10, 55},   {"1002", 20, 50},   {"1009", 30, 55}, // a curve
        {"1001", 200, 200}, {"1001", 210, 200}, {"1001", 210, 210}, {"1009", 200.01, 200}};
    std::string text;
    for (std::size_t k = 0; k < catalogue.size(); ++k) {
        char line[80];
        std::snprintf(line, sizeof line, " 6 %zu %s %.3f %.3f\r\n", k + 1, std::get<0>(catalogue[k]).c_str(),
                      std::get<1>(catalogue[k]), std::get<2>(catalogue[k]));
        text += line;
    }
    write_file(path("in.pkt"), text);
    to_design({path("in.pkt"), path("g.dgn")});
    std::vector<std::string> types;
    for (const Feature& f : features(path("g.dgn")))
        types.push_back(f.type);
    EXPECT_EQ(types, (std::vector<std::string>{"15", "16", "11", "6"}));

    // Read back: the circle from its west point round to its east point (digit 8), the arc
    // from its start through its middle, the curve's own vertices, the shape without the
    // vertex that repeats its first.
    to_catalogue(path("g.dgn"), path("back.pkt"), "-", 1);
    const auto p = points(path("back.pkt"));
    const std::vector<std::tuple<char, double, double>> want = {
        {'3', -10, 0},   {'3', 0, 10},    {'8', 10, 0},    {'3', 110, 0},     {'3', 100, 10},
        {'9', 90, 0},    {'2', 0, 50},    {'2', 10, 55},   {'2', 20, 50},     {'9', 30, 55},
        {'1', 200, 200}, {'1', 210, 200}, {'1', 210, 210}, {'8', 200.01, 200}};
    ASSERT_EQ(p.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(p[k].code.back(), std::get<0>(want[k]));
        EXPECT_NEAR(p[k].first, std::get<1>(want[k]), 1.0 / 60);
        EXPECT_NEAR(p[k].second, std::get<2>(want[k]), 1.0 / 60);
    }
}

TEST_F(MstTest, ThreeDimensionalFilesCarryHeights) {
    // GDAL's 3D seed: 1000 design units per metre, no global origin.
    write_settings(" 93 1000\r\n 91 3D\r\n");
    write_file(path("in.pkt"), " 6 1 1000 10 20 5.5\r\n 6 2 1001 0 0 1\r\n 6 3 1009 10 0 2\r\n"
                               "10 300 50.0 60.0 50 250 2 Vej\r\n");
    ToDesign a{path("in.pkt"), path("d3.dgn")};
    a.seed = "/usr/share/gdal/seed_3d.dgn";
    a.origin_x = a.origin_y = "";
    to_design(a);
    const auto f = features(path("d3.dgn"));
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[1].geometry, "LINESTRING Z (0 0 1,10 0 2)");
    EXPECT_EQ(f[2].text, "Vej");
    to_catalogue(path("d3.dgn"), path("back.pkt"), "-", 1, "-", "", "");
    const auto p = points(path("back.pkt"));
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0].height, 5.5, 1e-9);
    EXPECT_NEAR(p[2].height, 2.0, 1e-9);
    const auto r = records(path("back.pkt"));
    ASSERT_EQ(r.size(), 4u);
    // The text at its place, with its angle and size (centimetres) back.
    EXPECT_EQ(std::string(kvp::modlib::trim_right(r[3].line.substr(14))),
              "      50.000       60.000  50     250  2 Vej");
}

TEST_F(MstTest, ThemesGetDesignFilesOfTheirOwn) {
    write_settings(std::string(kSeedUnits) + "101 JA\r\n");
    const std::string codes = path("koder.kod");
    write_file(codes, code_row("100", 1, 3, 0, "-", "VEJ") + code_row("200", 2, 4, 0, "-", "BYG") +
                          code_row("300", 3, 5, 0, "-", "ABC"));
    write_file(path("in.pkt"), " 6 1 1000 1 2\r\n 6 2 2000 3 4\r\n 6 3 2000 5 6\r\n");
    write_file(path("MAP.DGN"), std::string(100000, 'x')); // an older, longer file is replaced
    to_design({path("in.pkt"), path("MAP.DGN"), codes});
    std::ifstream in(path("MAP.DGN"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_LT(bytes.size(), 100000u);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string(4, '\xFF'));
    EXPECT_EQ(features(path("MAP.DGN")).size(), 0u);
    EXPECT_EQ(features(path("MAP.VEJ")).size(), 1u);
    EXPECT_EQ(features(path("MAP.BYG")).size(), 2u);
    // A theme that received nothing still holds the seed and the end marker.
    const auto r = run_captured(kOgrinfo, {"-so", "-al", path("MAP.ABC")});
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST_F(MstTest, TheCatalogueFilterOfOneCallNeverReachesTheNext) {
    const std::string codes = path("koder.kod");
    write_file(codes, code_row("100", 1, 3) + code_row("200", 2, 4));
    write_file(path("in.pkt"), " 6 1 1000 1 2\r\n 6 2 2000 3 4\r\n");
    to_design({path("in.pkt"), path("all.dgn"), codes});
    write_file(path("filter.tmp"), "48 200\r\n");
    ToDesign a{path("in.pkt"), path("some.dgn"), codes};
    a.filter = 1;
    a.filter_file = path("filter.tmp");
    to_design(a);
    EXPECT_EQ(features(path("some.dgn")).size(), 1u);
    // Neither the next conversion to a design file without the filter nor a reading
    // conversion drops anything.
    to_design({path("in.pkt"), path("again.dgn"), codes});
    EXPECT_EQ(features(path("again.dgn")).size(), 2u);
    to_design(a);
    to_catalogue(path("all.dgn"), path("all.pkt"), codes, 0);
    EXPECT_EQ(points(path("all.pkt")).size(), 2u);
}

TEST_F(MstTest, ElevenThemesAreTooMany) {
    write_settings(std::string(kSeedUnits) + "101 JA\r\n");
    std::string rows;
    for (int k = 0; k < 11; ++k)
        rows += code_row(std::to_string(100 + k), 1, k, 0, "-",
                         std::string(1, static_cast<char>('A' + k)) + "TM");
    write_file(path("koder.kod"), rows);
    write_file(path("in.pkt"), " 6 1 1100 1 2\r\n 6 2 1010 3 4\r\n");
    to_design({path("in.pkt"), path("MAP.DGN"), path("koder.kod")});
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(std::string(kvp::modlib::trim_right(log.errors[0])),
              "Der er angivet for mange tema filer i kodetabel!");
    // Ten files: the main one and nine themes; the eleventh theme's element goes to the main file.
    EXPECT_TRUE(std::filesystem::exists(path("MAP.ITM")));
    EXPECT_FALSE(std::filesystem::exists(path("MAP.KTM")));
    EXPECT_EQ(features(path("MAP.DGN")).size(), 1u);
    EXPECT_EQ(features(path("MAP.BTM")).size(), 1u);
}

TEST_F(MstTest, ViewRotationTurnsThePlane) {
    // On GDAL's 3D seed, which has no global origin (the rotation comes before the origin).
    write_settings(" 93 1000\r\n 91 3D\r\n");
    ToDesign a{path("in.pkt"), path("v.dgn")};
    a.seed = "/usr/share/gdal/seed_3d.dgn";
    a.origin_x = a.origin_y = "";
    write_file(a.catalogue, " 6 1 1000 10 20 0\r\n");
    to_design(a);
    // Setting 116 = 1 reads (x, y) as (y, -x), and writes the inverse.
    write_settings(" 93 1000\r\n 91 3D\r\n116 1\r\n");
    to_catalogue(path("v.dgn"), path("v.pkt"), "-", 1, "-", "", "");
    const auto p = points(path("v.pkt"));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].first, 20, 1e-9);
    EXPECT_NEAR(p[0].second, -10, 1e-9);
    a.catalogue = path("v.pkt");
    a.design = path("v2.dgn");
    to_design(a);
    const auto f = features(path("v2.dgn"));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].geometry, "LINESTRING Z (10 20 0,10 20 0)");
}

TEST_F(MstTest, ReadsWhatOgr2ogrWrites) {
    if (!have_program(kOgr2ogr)) GTEST_SKIP();
    write_file(path("in.csv"), "id,WKT\n1,\"POINT (100.5 200.25)\"\n2,\"POINT (-3 4)\"\n"
                               "3,\"POLYGON ((0 0,10 0,10 10,0 10,0 0))\"\n4,\"LINESTRING (1 1,2 2,3 1)\"\n");
    const auto made =
        run_captured(kOgr2ogr, {"-f", "DGN", "-dsco", "SEED=" + kSeed2d, path("g.dgn"), path("in.csv")});
    ASSERT_EQ(made.status, 0) << made.out;
    to_catalogue(path("g.dgn"), path("g.pkt"), path("new.kod"), 1);
    const auto p = points(path("g.pkt"));
    ASSERT_EQ(p.size(), 9u);
    EXPECT_NEAR(p[0].first, 100.5, 1e-6);
    EXPECT_NEAR(p[0].second, 200.25, 1e-6);
    EXPECT_NEAR(p[1].first, -3, 1e-6);
    EXPECT_NEAR(p[1].second, 4, 1e-6);
    // The closed polygon of 5 vertices: 4 points, the last of digit 8.
    for (int k = 2; k < 6; ++k)
        EXPECT_EQ(p[static_cast<std::size_t>(k)].code.back(), k == 5 ? '8' : '1')
            << p[static_cast<std::size_t>(k)].code;
    EXPECT_NEAR(p[5].first, 0, 1e-6);
    EXPECT_NEAR(p[5].second, 10, 1e-6);
    EXPECT_EQ(p[8].code.back(), '9');
    EXPECT_EQ(p[0].number, "1");
    EXPECT_EQ(p[8].number, "9");
    // The code table built on the way: one new row per symbology met, numbered from 101.
    const auto rows = read_lines(path("new.kod"));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].substr(0, 3), "101");
}

TEST_F(MstTest, RoundTripGivesCoordinatesAndCodesBack) {
    const std::string codes = path("koder.kod");
    write_file(codes, code_row("100", 1, 3) + code_row("101", 2, 4) + code_row("200", 3, 5));
    const std::string catalogue = " 6 1 1000 612345.678 6172345.125\r\n"
                                  " 6 2 1011 0 0\r\n 6 3 1011 10 0\r\n 6 4 1019 10 10\r\n"
                                  " 6 5 2001 20 20\r\n 6 6 2001 30 20\r\n 6 7 2008 30 30\r\n";
    write_file(path("in.pkt"), catalogue);
    to_design({path("in.pkt"), path("rt.dgn"), codes});
    to_catalogue(path("rt.dgn"), path("back.pkt"), codes, 0, "MS");
    const auto p = points(path("back.pkt"));
    const std::vector<std::tuple<std::string, double, double>> want = {{"1000", 612345.678, 6172345.125},
                                                                       {"1011", 0, 0},
                                                                       {"1011", 10, 0},
                                                                       {"1019", 10, 10},
                                                                       {"2001", 20, 20},
                                                                       {"2001", 30, 20},
                                                                       {"2008", 30, 30}};
    ASSERT_EQ(p.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(p[k].code, std::get<0>(want[k]));
        // Design coordinates are whole design units, truncated: 1/120 m in GDAL's seed.
        EXPECT_NEAR(p[k].first, std::get<1>(want[k]), 1.0 / 120);
        EXPECT_NEAR(p[k].second, std::get<2>(want[k]), 1.0 / 120);
        EXPECT_EQ(p[k].number, "MS" + std::to_string(k + 1));
    }
}

// The bytes of design-file words, low byte first.
std::string word_bytes(const std::vector<uint16_t>& words) {
    std::string b;
    for (uint16_t w : words) {
        b.push_back(static_cast<char>(w & 0xFF));
        b.push_back(static_cast<char>(w >> 8));
    }
    return b;
}

void put32(std::vector<uint16_t>& w, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    w.push_back(static_cast<uint16_t>(u >> 16));
    w.push_back(static_cast<uint16_t>(u & 0xFFFF));
}

// A 2D cell library element: the type-1 header of a cell named by two Radix-50 words.
std::vector<uint16_t> library_cell(uint16_t name1, uint16_t name2) {
    std::vector<uint16_t> w(18, 0);
    w[0] = 1 * 256;
    w[16] = name1;
    w[17] = name2;
    w.push_back(0);
    w.push_back(0);
    w[1] = static_cast<uint16_t>(w.size() - 2);
    return w;
}

// A 2D line component from (x1, y1) to (x2, y2) in design units.
std::vector<uint16_t> library_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    std::vector<uint16_t> w(18, 0);
    w[0] = 3 * 256 + 128;
    for (int32_t v : {x1, y1, x2, y2})
        put32(w, v);
    w[1] = static_cast<uint16_t>(w.size() - 2);
    return w;
}

TEST_F(MstTest, CellsArePlacedScaledAndACellWithAnUnhandledComponentIsSkippedWhole) {
    write_settings(std::string(kSeedUnits) + "206 1\r\n");
    // Cell "ABC" is a line of 10 m along x; cell "BAD" holds a text node as well (type 7).
    std::vector<uint16_t> lib;
    for (const auto& part :
         {library_cell(1683, 0), library_line(0, 0, 1200, 0), library_cell(2 * 1600 + 1 * 40 + 4, 0),
          library_line(0, 0, 1200, 0), std::vector<uint16_t>{7 * 256 + 128, 16}})
        lib.insert(lib.end(), part.begin(), part.end());
    lib.resize(lib.size() + 16, 0);
    lib.insert(lib.end(), {0xFFFF, 0xFFFF});
    write_file(path("lib.cel"), word_bytes(lib));
    const std::string codes = path("koder.kod");
    write_file(codes, code_row("100", 1, 3, 0, "ABC") + code_row("200", 2, 4, 0, "BAD"));
    write_file(path("in.pkt"),
               " 6 1 1000 100 200\r\n 6 2 2000 300 400\r\n 6 3 1000 500 600\r\n 6 4 1007 500 610\r\n");
    ToDesign a{path("in.pkt"), path("cells.dgn"), codes};
    a.cells = path("lib.cel");
    a.result = path("cells.lst");
    to_design(a);
    const auto f = features(path("cells.dgn"));
    std::vector<std::string> types;
    for (const Feature& x : f)
        types.push_back(x.type);
    // The good cell's line, moved to the point (GDAL lists a cell's components, not its
    // header); the bad cell not at all, its point kept as a line of no length.
    ASSERT_EQ(types, (std::vector<std::string>{"3", "3", "3"}))
        << run_captured(kOgrinfo, {"-al", "-q", path("cells.dgn")}).out;
    EXPECT_EQ(xy(f[0].geometry), (std::vector<std::pair<double, double>>{{100, 200}, {110, 200}}));
    const auto bad = xy(f[1].geometry);
    ASSERT_FALSE(bad.empty());
    EXPECT_EQ(bad[0], (std::pair<double, double>(300, 400)));
    bool reported = false;
    for (const std::string& l : read_lines(path("cells.lst")))
        reported =
            reported || l.find("Cellen BAD    indeholder ulovligt element type:   7") != std::string::npos;
    EXPECT_TRUE(reported);

    // Read back with cells as points: the cell header's origin gets its code from the cell
    // name, and its component gives nothing.
    to_catalogue(path("cells.dgn"), path("cells.pkt"), codes, 0);
    const auto p = points(path("cells.pkt"));
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].code, "1000");
    EXPECT_NEAR(p[0].first, 100, 1.0 / 120);
    EXPECT_NEAR(p[0].second, 200, 1.0 / 120);
    // The cell turned towards its direction point (a quarter turn here) gives that point
    // back one metre from its origin.
    EXPECT_EQ(p[1].code, "1000");
    EXPECT_EQ(p[2].code, "1007");
    EXPECT_NEAR(p[2].first, 500, 1.0 / 60);
    EXPECT_NEAR(p[2].second, 601, 1.0 / 60);
    const auto turned = features(path("cells.dgn"))[2];
    EXPECT_EQ(xy(turned.geometry), (std::vector<std::pair<double, double>>{{500, 600}, {500, 610}}));

    // A line of a code with a cell gets the cell at each vertex (setting 216).
    write_file(path("line.pkt"), " 6 1 1001 0 0\r\n 6 2 1009 50 0\r\n");
    ToDesign l{path("line.pkt"), path("line.dgn"), codes};
    l.cells = path("lib.cel");
    to_design(l);
    std::vector<std::string> line_types;
    for (const Feature& x : features(path("line.dgn")))
        line_types.push_back(x.type + " " + x.geometry);
    EXPECT_EQ(line_types, (std::vector<std::string>{"3 LINESTRING (0 0,10 0)", "3 LINESTRING (50 0,60 0)",
                                                    "4 LINESTRING (0 0,50 0)"}));
}

TEST_F(MstTest, ACellsTextIsPlacedWithIt) {
    write_settings(std::string(kSeedUnits) + "206 1\r\n");
    // Cell "TXT": a text "A" at its origin, 1 m high, and a line along x.
    std::vector<uint16_t> text(18, 0);
    text[0] = 17 * 256 + 128;
    text.push_back(2 * 256 + 1); // justification 2, font 1
    for (int32_t v : {200, 200, 0, 0, 0})
        put32(text, v);
    text.push_back(1);
    text.push_back('A');
    text[1] = static_cast<uint16_t>(text.size() - 2);
    std::vector<uint16_t> lib;
    for (const auto& part : {library_cell(20 * 1600 + 24 * 40 + 20, 0), text, library_line(0, 0, 1200, 0)})
        lib.insert(lib.end(), part.begin(), part.end());
    lib.insert(lib.end(), {0xFFFF, 0xFFFF});
    write_file(path("lib.cel"), word_bytes(lib));
    write_file(path("koder.kod"), code_row("100", 1, 3, 0, "TXT"));
    write_file(path("in.pkt"), " 6 1 1000 100 200\r\n");
    ToDesign a{path("in.pkt"), path("t.dgn"), path("koder.kod")};
    a.cells = path("lib.cel");
    to_design(a);
    const auto f = features(path("t.dgn"));
    ASSERT_EQ(f.size(), 2u) << run_captured(kOgrinfo, {"-al", "-q", path("t.dgn")}).out;
    EXPECT_EQ(f[0].text, "A");
    EXPECT_EQ(xy(f[0].geometry), (std::vector<std::pair<double, double>>{{100, 200}}));
    EXPECT_EQ(xy(f[1].geometry), (std::vector<std::pair<double, double>>{{100, 200}, {110, 200}}));
}

TEST_F(MstTest, DanishLettersOfTextsBySetting115) {
    write_settings(std::string(kSeedUnits) + "115 2\r\n");
    const std::string codes = path("koder.kod");
    write_file(codes, code_row("300", 4, 6, 1));
    write_file(path("in.pkt"), "10 300 50.0 60.0 0 2.5 2 S\x9bvej\r\n");
    to_design({path("in.pkt"), path("t.dgn"), codes});
    std::ifstream in(path("t.dgn"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("S|vej"), std::string::npos);
    to_catalogue(path("t.dgn"), path("t.pkt"), codes, 0);
    const auto r = records(path("t.pkt"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].type, 10);
    EXPECT_NE(r[0].line.find("S\x9bvej"), std::string::npos) << r[0].line;
}

TEST_F(MstTest, PointTextsOfTheRowsTheTableHas) {
    // Point numbers and heights as texts (settings 96 and 98); no code or origin texts.
    write_settings(std::string(kSeedUnits) + " 97 NEJ\r\n 99 NEJ\r\n110 0\r\n112 0\r\n124 2\r\n");
    const std::string codes = path("koder.kod");
    write_file(codes, code_row("100", 1, 3) + code_row("PKT", 5, 1, 1) + code_row("KOT", 6, 2, 1));
    write_file(path("in.pkt"), " 6 17 1000 100 200 12.345\r\n 6 18 1000 110 210\r\n");
    to_design({path("in.pkt"), path("pt.dgn"), codes, path("pt.lst")});
    std::vector<std::string> texts;
    for (const Feature& f : features(path("pt.dgn")))
        if (!f.text.empty()) texts.push_back(f.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"17", "12.35", "18"})); // no height text for 18

    // Without the rows the listing says which texts are not converted.
    write_file(codes, code_row("100", 1, 3));
    to_design({path("in.pkt"), path("pt.dgn"), codes, path("pt.lst")});
    const auto listing = read_lines(path("pt.lst"));
    int said = 0;
    for (const std::string& l : listing)
        said += l.find("Punkt-tekster konverteres ikke, da PKT ikke er anf\xf8rt i kodetabel!") !=
                    std::string::npos ||
                l.find("Kote-tekster konverteres ikke, da KOT ikke er anf\xf8rt i kodetabel!") !=
                    std::string::npos;
    EXPECT_EQ(said, 2);
}

// A seed's bytes up to its end marker (the first word 1 of an element that is 0xFFFF) or
// its end; empty when its last element is cut short.
std::string seed_bytes(const std::string& seed) {
    std::ifstream in(seed, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto word = [&](std::size_t k) {
        return static_cast<uint16_t>(static_cast<unsigned char>(bytes[2 * k]) |
                                     (static_cast<unsigned char>(bytes[2 * k + 1]) << 8));
    };
    std::size_t end = 0;
    while (2 * end + 3 < bytes.size() && word(end) != 0xFFFF)
        end += 2 + word(end + 1);
    if (2 * end > bytes.size()) return {};
    bytes.resize(2 * end);
    return bytes;
}

TEST_F(MstTest, AnElementOver768WordsIsSkippedAndTheNextRead) {
    // GDAL's seed without its end marker, an element of 800 words, a line, the end marker.
    std::string bytes = seed_bytes(kSeed2d);
    ASSERT_FALSE(bytes.empty());
    std::vector<uint16_t> big(800, 0);
    big[0] = 4 * 256;
    big[1] = 798;
    std::vector<uint16_t> line = library_line(0, 0, 1200, 0);
    line[0] = 3 * 256 + 2; // level 2, not a component
    bytes += word_bytes(big) + word_bytes(line) + word_bytes({0xFFFF, 0xFFFF});
    write_file(path("big.dgn"), bytes);
    to_catalogue(path("big.dgn"), path("big.pkt"), "-", 1);
    EXPECT_EQ(points(path("big.pkt")).size(), 2u);
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors[0].find("768"), std::string::npos) << log.errors[0];
}

TEST_F(MstTest, BareSeedGivesNoRecordsAndOtherFilesAreRefused) {
    to_catalogue(kSeed2d, path("seed.pkt"), "-", 1);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(message_text(0), "Der er skrevet        0 KVP Poster");
    EXPECT_EQ(records(path("seed.pkt"), false).size(), 2u); // the header only

    // A V8 file is an OLE compound document; a text file is no design file either.
    write_file(path("v8.dgn"), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0'));
    write_file(path("notes.dgn"), "Dette er en tekst\r\n");
    for (const char* name : {"v8.dgn", "notes.dgn"}) {
        SCOPED_TRACE(name);
        log.errors.clear();
        to_catalogue(path(name), path("x.pkt"), "-", 1);
        ASSERT_FALSE(log.errors.empty());
        EXPECT_EQ(std::string(kvp::modlib::trim_right(log.errors[0])),
                  path(name) + " er ikke en Microstation design-fil !");
        EXPECT_EQ(records(path("x.pkt")).size(), 0u);
    }
}

TEST_F(MstTest, MissingInputsAreReportedNeverCountedAsDone) {
    write_file(path("in.pkt"), " 6 1 1000 1 2\r\n");
    struct Case {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"design file", [&] { to_catalogue(path("none.dgn"), path("x.pkt"), "-", 1); }},
        {"catalogue",
         [&] {
             to_design({path("none.pkt"), path("x.dgn")});
         }},
        {"seed",
         [&] {
             ToDesign a{path("in.pkt"), path("x.dgn")};
             a.seed = path("none.seed");
             to_design(a);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.messages.clear();
        log.errors.clear();
        c.call();
        EXPECT_EQ(log.errors.size(), 1u);
        EXPECT_TRUE(log.messages.empty()) << log.messages.front();
        EXPECT_FALSE(std::filesystem::exists(path("x.dgn")));
    }
}

TEST_F(MstTest, TruncatedAndJunkDesignFilesEndCleanly) {
    const std::string codes = path("koder.kod");
    write_file(codes, code_row("101", 2, 4));
    write_file(path("in.pkt"), " 6 1 1011 0 0\r\n 6 2 1011 10 0\r\n 6 3 1019 10 10\r\n");
    to_design({path("in.pkt"), path("whole.dgn"), codes});
    std::ifstream in(path("whole.dgn"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 40u);
    // Cut inside the line string: the elements before it are read, the cut one is not.
    write_file(path("cut.dgn"), bytes.substr(0, bytes.size() - 10));
    log.messages.clear();
    to_catalogue(path("cut.dgn"), path("cut.pkt"), codes, 0);
    EXPECT_EQ(points(path("cut.pkt")).size(), 0u);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(message_text(0), "Der er skrevet        0 KVP Poster");
}

// The lines of a listing that end in one of the overview's labels, as "count label".
std::vector<std::string> overview_lines(const std::string& listing) {
    std::ifstream in(listing, std::ios::binary);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        for (const char* label :
             {" Cells", " Lines", " Line Strings", " Shapes", " Curves", " Complex Strings",
              " Complex Shapes", " Circles/arcs", " Texts/symbols", " KVP Poster"})
            if (line.size() > std::strlen(label) && line.ends_with(label)) {
                out.push_back(line);
                break;
            }
    }
    return out;
}

TEST_F(MstTest, TheWritersListingCountsTheElementsGdalFinds) {
    std::string catalogue = " 6 1 1000 100 200\r\n"                                     // no symbol: a line
                            " 6 2 1011 0 0\r\n 6 3 1011 10 0\r\n 6 4 1019 10 10\r\n"    // a line string
                            " 6 5 1001 20 20\r\n 6 6 1001 30 20\r\n 6 7 1008 30 30\r\n" // a shape
                            " 6 8 1003 10 0\r\n 6 9 1003 0 10\r\n 6 10 1008 -10 0\r\n"  // a circle
                            " 6 11 1003 110 0\r\n 6 12 1003 100 10\r\n 6 13 1009 90 0\r\n" // an arc
                            " 6 14 1002 0 50\r\n 6 15 1002 10 55\r\n 6 16 1009 20 50\r\n"  // a curve
                            "10 300 50.0 60.0 0 2.5 2 Vej\r\n";                            // a text
    for (int k = 0; k < 120; ++k)                                                          // a complex chain
        catalogue += " 6 " + std::to_string(k + 100) + (k == 119 ? " 1019 " : " 1011 ") + std::to_string(k) +
                     " " + std::to_string(500 + k % 7) + "\r\n";
    write_file(path("in.pkt"), catalogue);
    ToDesign a{path("in.pkt"), path("all.dgn")};
    a.result = path("all.lst");
    to_design(a);
    // GDAL lists each element, a complex chain as one.
    std::map<std::string, int> types;
    for (const Feature& f : features(path("all.dgn")))
        ++types[f.type];
    EXPECT_EQ(types,
              (std::map<std::string, int>{
                  {"3", 1}, {"4", 1}, {"6", 1}, {"11", 1}, {"12", 1}, {"15", 1}, {"16", 1}, {"17", 1}}));
    EXPECT_EQ(overview_lines(path("all.lst")),
              (std::vector<std::string>{"     0 Cells", "     1 Lines", "     1 Line Strings",
                                        "     1 Shapes", "     1 Curves", "     1 Complex Strings",
                                        "     0 Complex Shapes", "     2 Circles/arcs",
                                        "     1 Texts/symbols", " Der er konverteret        8 KVP Poster"}));
}

// A design file of GDAL's seed, the elements and the end marker.
void write_design(const std::string& file, const std::string& seed,
                  const std::vector<std::vector<uint16_t>>& elements) {
    std::string bytes = seed_bytes(seed);
    for (const auto& e : elements)
        bytes += word_bytes(e);
    bytes += word_bytes({0xFFFF, 0xFFFF});
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST_F(MstTest, ACurveOfTwoRealPointsGetsTwoMoreBetweenThem) {
    using P = kvp::mst::ElementWriter::Point;
    // Design units of 120 a metre; the control points before and after the real points.
    struct Case {
        const char* what;
        std::vector<P> vertices;
        std::vector<std::pair<double, double>> want;
    } cases[] = {
        {"controls in line: thirds of the chord",
         {{-7200, 0}, {-3600, 0}, {0, 0}, {3600, 0}, {7200, 0}, {10800, 0}},
         {{0, 0}, {10, 0}, {20, 0}, {30, 0}}},
        {"controls aside: leaving and reaching as they point",
         {{0, -7200}, {0, -3600}, {0, 0}, {3600, 0}, {3600, -3600}, {3600, -7200}},
         {{0, 0}, {0, 10}, {30, 10}, {30, 0}}},
    };
    kvp::mst::ElementWriter w(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_design(path("curve.dgn"), kSeed2d, {w.line_string(11, c.vertices, {}, false)});
        to_catalogue(path("curve.dgn"), path("curve.pkt"), "-", 1, "-", "", "");
        const auto p = points(path("curve.pkt"));
        ASSERT_EQ(p.size(), c.want.size());
        for (std::size_t k = 0; k < p.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(p[k].code.back(), k + 1 == p.size() ? '9' : '2');
            EXPECT_NEAR(p[k].first, c.want[k].first, 1e-6);
            EXPECT_NEAR(p[k].second, c.want[k].second, 1e-6);
        }
    }
    // What the writer makes of a two-point curve reads back as its chord in thirds.
    write_file(path("in.pkt"), " 6 1 1002 0 50\r\n 6 2 1009 30 50\r\n");
    to_design({path("in.pkt"), path("two.dgn")});
    to_catalogue(path("two.dgn"), path("two.pkt"), "-", 1);
    const auto p = points(path("two.pkt"));
    ASSERT_EQ(p.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(p[k].first, 10.0 * static_cast<double>(k), 1.0 / 60);
        EXPECT_NEAR(p[k].second, 50, 1.0 / 60);
    }
}

TEST_F(MstTest, CodeStyle2NumbersTheLinesInTheCodes) {
    std::string catalogue = " 6 1 1000 100 200\r\n"                                     // a single point
                            " 6 2 1011 0 0\r\n 6 3 1011 10 0\r\n 6 4 1019 10 10\r\n"    // a line
                            " 6 5 1001 20 20\r\n 6 6 1001 30 20\r\n 6 7 1008 30 30\r\n" // an area
                            " 6 8 1002 0 50\r\n 6 9 1002 10 55\r\n 6 10 1002 20 50\r\n 6 11 1009 30 55\r\n";
    for (int k = 0; k < 97; ++k) // 97 more lines: the numbers run to 399 and start again at 301
        catalogue += " 6 " + std::to_string(2 * k + 20) + " 1011 " + std::to_string(k) + " 0\r\n 6 " +
                     std::to_string(2 * k + 21) + " 1019 " + std::to_string(k) + " 5\r\n";
    write_file(path("in.pkt"), catalogue);
    to_design({path("in.pkt"), path("s2.dgn")});
    write_settings(std::string(kSeedUnits) + " 70 2\r\n");
    to_catalogue(path("s2.dgn"), path("s2.pkt"), path("new.kod"), 1);
    const auto p = points(path("s2.pkt"));
    ASSERT_EQ(p.size(), 11u + 2 * 97);
    // The codes made (the new table's first row is 101 under code length 3) and the digit
    // the code splitter of code style 2 reads back from each.
    const std::vector<std::pair<std::string, int32_t>> want = {
        {"101", 0},      {"101.301", 1},  {"101.301", 1},  {"101.301", 1},  {"101.302", 1}, {"101.302", 1},
        {"101.3026", 8}, {"101.3038", 2}, {"101.3039", 2}, {"101.3039", 2}, {"101.3038", 1}};
    for (std::size_t k = 0; k < p.size(); ++k) {
        SCOPED_TRACE(k);
        const std::string code = p[k].code;
        if (k < want.size()) {
            EXPECT_EQ(code, want[k].first);
            char c[10], base[10];
            kvp::modlib::Text(c).assign(code);
            int32_t digit = -1;
            EXPECT_EQ(kvp::conv::split_code(kvp::modlib::Text(c), kvp::modlib::Text(base), digit), 0);
            EXPECT_EQ(digit, want[k].second);
        }
    }
    EXPECT_EQ(p[p.size() - 3].code, "101.399");
    EXPECT_EQ(p[p.size() - 1].code, "101.301");
}

TEST_F(MstTest, ArcsOfThreeDimensionalFilesLieInTheirTurnedPlanes) {
    write_settings(" 93 1000\r\n 91 3D\r\n");
    const double h = std::sqrt(0.5), d = 10 * h;
    // A quarter arc of radius 10 about (100, 200, 5), from 0 degrees in its own plane.
    struct Case {
        const char* plane;
        std::array<double, 4> quaternion; // w, x, y, z
        std::array<std::array<double, 3>, 3> want;
    } cases[] = {
        {"level", {1, 0, 0, 0}, {{{110, 200, 5}, {100 + d, 200 + d, 5}, {100, 210, 5}}}},
        {"turned a quarter about z", {h, 0, 0, h}, {{{100, 210, 5}, {100 - d, 200 + d, 5}, {90, 200, 5}}}},
        // Clockwise seen from above: read from its end.
        {"turned over about x", {0, 1, 0, 0}, {{{100, 190, 5}, {100 + d, 200 - d, 5}, {110, 200, 5}}}},
        {"standing up about x", {h, h, 0, 0}, {{{110, 200, 5}, {100 + d, 200, 5 + d}, {100, 200, 15}}}},
    };
    kvp::mst::ElementWriter w(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plane);
        auto arc = w.arc({100000, 200000, 5000}, 10000, 0, 90, {});
        for (std::size_t k = 0; k < 4; ++k) {
            const auto q = kvp::mst::int32_words(c.quaternion[k] * 2147483647.0);
            arc[30 + 2 * k] = q[0];
            arc[31 + 2 * k] = q[1];
        }
        write_design(path("arc.dgn"), "/usr/share/gdal/seed_3d.dgn", {arc});
        to_catalogue(path("arc.dgn"), path("arc.pkt"), "-", 1, "-", "", "");
        const auto p = points(path("arc.pkt"));
        ASSERT_EQ(p.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(p[k].code.back(), k == 2 ? '9' : '3');
            EXPECT_NEAR(p[k].first, c.want[k][0], 2e-3);
            EXPECT_NEAR(p[k].second, c.want[k][1], 2e-3);
            EXPECT_NEAR(p[k].height, c.want[k][2], 2e-3);
        }
    }
}

} // namespace
