// SUB3SKIA, SUB3SKIB and SUB3SKIC: SKI point and vector lines to a catalogue, codes and
// accuracies that correct the last point, the three layouts written, PROJ's angles and the
// reports of files that cannot be opened.
#include <cmath>
#include <sstream>

#include "modules/kvpconv/exports.h"
#include "modules/kvpconv/ski.h"
#include "modules/kvpconv/tests/conv_test_support.h"

namespace kvp::conv {
namespace {

using namespace kvp::modlib;
using testing::ConversionTest;
using testing::raw_line;

// Holds one SKI file name and one catalogue name per test. A test writes the input, calls an
// exported routine through a helper, then reads back the output file and the messages gathered in
// the log.
class SkiTest : public ConversionTest {
  protected:
    void SetUp() override {
        ConversionTest::SetUp();
        ski = path("in.ski");
        catalogue = path("out.pkt");
    }
    // Ends every line with CR LF, the last one included.
    void write_ski(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& l : lines)
            all += l + "\r\n";
        write_file(ski, all);
    }
    // The exports take each text as a bare pointer, with the lengths following all the pointers in
    // the same order. A length passed out of order would be applied to the wrong text.
    void points_in() {
        SUB3SKIA(ski.data(), catalogue.data(), project.data(), static_cast<int32_t>(ski.size()),
                 static_cast<int32_t>(catalogue.size()), static_cast<int32_t>(project.size()));
    }
    void vectors_in() {
        SUB3SKIB(ski.data(), catalogue.data(), project.data(), static_cast<int32_t>(ski.size()),
                 static_cast<int32_t>(catalogue.size()), static_cast<int32_t>(project.size()));
    }
    // SUB3SKIC of `from` to `to`; answers the overwritten ellipsoid and projection names.
    std::pair<std::string, std::string> ski_out(const std::string& type, const std::string& from,
                                                const std::string& to) {
        // Filled with 'x' so that a character the routine leaves unwritten shows up in the
        // comparison; the expected names therefore include their trailing blanks to width 12.
        std::string ellipsoid(12, 'x'), projection(12, 'x');
        // Unlike the two readers, this export takes the output file before the input file, so `to`
        // precedes `from` in both the pointers and the lengths.
        SUB3SKIC(ellipsoid.data(), projection.data(), type.data(), to.data(), from.data(), project.data(), 12, 12,
                 static_cast<int32_t>(type.size()), static_cast<int32_t>(to.size()),
                 static_cast<int32_t>(from.size()), static_cast<int32_t>(project.size()));
        return {ellipsoid, projection};
    }
    std::string ski, catalogue;
};

// Columns count from 1: the number starts in column 3, the position text in column 19 and the
// two-digit record type in column 77, which is index 76 when a written line is checked.
std::string point_line(const std::string& number, const std::string& position, const std::string& type) {
    return raw_line({{1, "@#"}, {3, number}, {19, position}, {77, type}});
}

TEST_F(SkiTest, PointLinesByRecordType) {
    constexpr double M = -999.999;
    // Types 15 and 25 both carry blank-separated positions here, but 25 gives degrees, minutes and
    // seconds, which are packed: 55 40 12.5 becomes 55 * 10000 + 40 * 100 + 12.5 = 554012.5. Type
    // 35 has its three values at columns 22, 37 and 56. The point of type 40 is still stored and
    // counted, with all its values set to -999.999.
    write_ski({"@%Unit: m", "@%Reference ellipsoid: WGS 1984", "@%Projection set: UTM32",
               point_line("1001", "6172345.5 512345.678 12.3", "15"),
               point_line("1002", "55 40 12.5         12 30 1.25         45.1", "25"),
               raw_line({{1, "@#"}, {3, "1003"}, {22, "6172345.5"}, {37, "512345.678"}, {56, "12.3"}, {77, "35"}}),
               point_line("1004", "1 2 3", "40")});
    points_in();
    const auto c = comments(catalogue);
    ASSERT_EQ(c.size(), 1u);
    // The ellipsoid and projection lines together give a single comment record, with the
    // projection first although it is read last.
    EXPECT_EQ(c[0], "3==> Koordinatsystem: UTM32     Datum: WGS 1984");
    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 4u);
    const struct {
        double first, second, height;
    } want[] = {{6172345.5, 512345.678, 12.3}, {554012.5, 123001.25, 45.1}, {6172345.5, 512345.678, 12.3}, {M, M, M}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p[i].code, "GPS");
        EXPECT_NEAR(p[i].first, want[i].first, 1e-3);
        EXPECT_NEAR(p[i].second, want[i].second, 1e-3);
        EXPECT_NEAR(p[i].height, want[i].height, 1e-3);
    }
    EXPECT_EQ(log.messages.back(), padded("     4 punkter konverteret ...", 80));
}

TEST_F(SkiTest, CodeAndAccuracyLinesCorrectOnlyAPointOfThisCall) {
    write_settings("");
    // Two corrections come before any point and one follows the comment record that the projection
    // line writes; these account for the three errors. Only "@1K5" directly follows a point, so it
    // changes the code of 1001. "@4K7" cannot change 1001, yet its code is used for 1002.
    write_ski({"@1K0", "@&1 1 0 0 1 0 1", point_line("1001", "1 2 3", "15"), "@1K5", "@%Projection set: X",
               "@4K7", point_line("1002", "4 5 6", "15")});
    points_in();
    // The header is never stepped back over; a correction behind the comment is refused.
    EXPECT_EQ(types(catalogue), (std::vector<int32_t>{6, 8, 6}));
    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].number, "1001");
    EXPECT_EQ(p[0].code, "K5");
    EXPECT_EQ(p[1].code, "K7"); // the code stays current
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(log.messages.back(), padded("     2 punkter konverteret ...", 80));
}

TEST_F(SkiTest, VectorsWithTheirStandardDeviations) {
    // "@+" names the start point and "@-" the end point with the three components. "@=" holds a
    // factor and then the upper triangle of a symmetric matrix by rows, so the variances are its
    // 1st, 4th and 6th values. Each deviation is the factor times the root: 2 * sqrt(0.25) = 1.0,
    // 2 * sqrt(0.16) = 0.8, 2 * sqrt(0.09) = 0.6.
    write_ski({"@+1", raw_line({{1, "@-"}, {3, "2"}, {19, "10.0 20.0 30.0"}}), "@=2 0.25 0 0 0.16 0 0.09"});
    vectors_in();
    const auto r = records(catalogue);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(r[0].type, 60);
    char from[12], to[12];
    double v[6];
    int32_t position = 1;
    rvector_(CText(r[0].line), position, from, to, v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(std::string(from, 12), padded("1", 12));
    EXPECT_EQ(std::string(to, 12), padded("2", 12));
    const double want[6] = {10, 20, 30, 1.0, 0.8, 0.6};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(v[i], want[i], 1e-3) << i;
    EXPECT_EQ(log.messages.back(), padded("     1 vektorer konverteret ...", 80));
}

TEST_F(SkiTest, LayoutsWritten) {
    const std::string pkt = path("points.pkt"), out = path("out.ski");
    // -999.999 marks a missing value. The four points cover a full position with height, a
    // position without height, a height alone, and a lone second coordinate, which is not enough
    // for a line.
    write_file(pkt, " 6 1001        K1            554012.500    123001.250       45.100\r\n"
                    " 6 1002        K1              1.000         2.000     -999.999\r\n"
                    " 6 1003        K1           -999.999      -999.999          7.000\r\n"
                    " 6 1004        K1           -999.999         2.000     -999.999\r\n");
    // The first digit of a record type follows the layout and the second what the point has: 5 for
    // position and height, 3 for position only, 9 for height only. A blank type gives the geodetic
    // heading and record types, but no positions.
    struct Case {
        std::string type, kind;
        std::vector<std::string> types;
    } cases[] = {{"1", "Geodetic", {"25", "23", "29"}},
                 {"2", "Cartesian", {"15", "13", "19"}},
                 {"3", "Grid", {"35", "33", "39"}},
                 {" ", "Geodetic", {"25", "23", "29"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto [ellipsoid, projection] = ski_out(c.type, pkt, out);
        EXPECT_EQ(ellipsoid, "WGS 1984    ");
        EXPECT_EQ(projection, "undefined   ");
        const std::vector<std::string> lines = read_lines(out);
        // Four header lines and three points; 1004 gets no line.
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[1], "@%Coordinate type:     " + c.kind);
        EXPECT_EQ(lines[3], "@%Projection set:      undefined");
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(lines[4 + i].substr(76, 2), c.types[i]) << i;
        if (c.type == "1") {
            EXPECT_EQ(lines[4].substr(18, 48), " 55 40 12.500000 N  12 30  1.250000 E    45.1000");
            EXPECT_EQ(lines[5].find("-999"), std::string::npos);
            EXPECT_EQ(lines[6].substr(18, 48), "                 N                  E     7.0000");
        } else if (c.type == "2") {
            // Three fields of 15 characters, the missing height left blank.
            EXPECT_EQ(lines[5].substr(18, 45), "         1.0000         2.0000               ");
        } else if (c.type == " ") {
            EXPECT_EQ(lines[4].find_first_not_of(' ', 14), 76u); // no position
        }
        EXPECT_EQ(log.messages.back(), count_text(4)); // the left-out point is counted
    }
}

// The degrees, minutes and seconds of the geodetic layout are the angles PROJ reads from the
// same packed values written out as DMS.
TEST_F(SkiTest, GeodeticAnglesAgreeWithProj) {
    const std::string cs2cs = testing::find_program("cs2cs");
    if (cs2cs.empty()) GTEST_SKIP() << "cs2cs (proj-bin) is not installed";
    // Both sides use the same system and datum, so cs2cs only turns the DMS text into decimal
    // degrees. Longitude comes first in its input and output, hence the order in which the two
    // values are read.
    const auto r = testing::run_program({cs2cs, "-f", "%.9f", "+proj=latlong", "+datum=WGS84", "+to",
                                         "+proj=latlong", "+datum=WGS84"},
                                        "12d30'1.25\"E 55d40'12.5\"N\n");
    ASSERT_TRUE(r.has_value());
    std::istringstream in(*r);
    double lon = 0, lat = 0;
    in >> lon >> lat;
    const std::string pkt = path("points.pkt"), out = path("out.ski");
    write_file(pkt, " 6 1001        K1            554012.500    123001.250       45.100\r\n");
    ski_out("1", pkt, out);
    const std::string line = read_lines(out).at(4);
    // `c` is the 1-based column where an angle starts: three characters of degrees, two of minutes
    // after a blank, then nine of seconds after another blank. Latitude starts in column 19 and
    // longitude in column 38.
    auto angle = [&](std::size_t c) {
        return std::stod(line.substr(c - 1, 3)) + std::stod(line.substr(c + 3, 2)) / 60 +
               std::stod(line.substr(c + 6, 9)) / 3600;
    };
    EXPECT_NEAR(angle(19), lat, 1e-9);
    EXPECT_NEAR(angle(38), lon, 1e-9);
}

TEST_F(SkiTest, RoundTripAndFilesThatCannotBeOpened) {
    const std::string pkt = path("points.pkt"), out = path("out.ski");
    write_file(pkt, " 6 1001        K1         512345.678   6172345.500       12.300\r\n"
                    " 6 1002        K1         512346.678   6172346.500     -999.999\r\n");
    // Written to `ski`, the file that points_in() reads, so the Cartesian output goes straight
    // back in. The second point has no height and must return with -999.999, not zero.
    ski_out("2", pkt, ski);
    points_in();
    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].first, 512345.678, 1e-3);
    EXPECT_NEAR(p[1].second, 6172346.5, 1e-3);
    EXPECT_NEAR(p[1].height, -999.999, 1e-9);

    // A missing input or an uncreatable output: reported, no count message, nothing replaced.
    log.messages.clear();
    // Cleared so that the checks below count only the four failing calls: two with the SKI file
    // removed, one with a missing catalogue and one with an output folder that does not exist.
    log.errors.clear();
    // The catalogue still holds the points of the round trip, so a reader that emptied it before
    // finding its input missing would be noticed.
    const std::string old = read_file(catalogue);
    std::filesystem::remove(ski);
    points_in();
    vectors_in();
    ski_out("1", path("nowhere.pkt"), out);
    ski_out("1", pkt, path("no/such/folder/out.ski"));
    EXPECT_EQ(log.errors.size(), 4u);
    EXPECT_TRUE(log.messages.empty());
    EXPECT_EQ(read_file(catalogue), old);
}

TEST(SkiAngles, PackedAnglesSplit) {
    const struct {
        double packed;
        int32_t d, m;
        double s;
    } cases[] = {{554012.5, 55, 40, 12.5}, {123001.25, 12, 30, 1.25}, {100000.0, 10, 0, 0.0}, {5959.999, 0, 59, 59.999}};
    for (const auto& c : cases) {
        int32_t d = 0, m = 0;
        double s = 0;
        ski::split_packed_angle(c.packed, d, m, s);
        EXPECT_EQ(d, c.d) << c.packed;
        EXPECT_EQ(m, c.m) << c.packed;
        EXPECT_NEAR(s, c.s, 1e-6) << c.packed;
    }
}

} // namespace
} // namespace kvp::conv
