// ZEISS2KVP and KVP2ZEISS: the REC 500 and M5 lines, the peer reader's coordinates, round
// trips, and the reports of files that cannot be opened.
#include <map>
#include <sstream>

#include "modules/kvpconv/exports.h"
#include "modules/kvpconv/tests/conv_test_support.h"

namespace kvp::conv {
namespace {

using namespace kvp::modlib;
using testing::ConversionTest;
using testing::fixed;
using testing::raw_line;

// The fixture keeps the raw path and the catalogue path for to_catalogue. KVP2ZEISS gets its paths
// from the test, so that a round trip can write one file and then make it the raw input.
class ZeissTest : public ConversionTest {
  protected:
    void SetUp() override {
        ConversionTest::SetUp();
        raw = path("in.rec");
        catalogue = path("out.pkt");
    }
    // Data type 0 writes stations and details, and 1 writes points; remarks come out in both. A
    // header value of 1 makes the first seven lines an administration block. Numbers go by
    // address, and the text lengths follow by value in the order of the texts.
    void to_catalogue(int32_t data_type, int32_t header = 0, int32_t mode = -1) {
        ZEISS2KVP(&mode, &header, &data_type, raw.data(), catalogue.data(), project.data(),
                  static_cast<int32_t>(raw.size()), static_cast<int32_t>(catalogue.size()),
                  static_cast<int32_t>(project.size()));
    }
    // The order is project folder, catalogue, raw file, and the three lengths keep that same
    // order.
    void to_rec500(const std::string& from, const std::string& to) {
        KVP2ZEISS(project.data(), from.data(), to.data(), static_cast<int32_t>(project.size()),
                  static_cast<int32_t>(from.size()), static_cast<int32_t>(to.size()));
    }
    void write_raw(const std::vector<std::string>& lines) { write_lines(raw, lines); }
    std::string raw, catalogue;
};

// Columns follow what rec500_line reads: the identification from 9, the first type at 37 with its
// value in 39-50, the direction in 55-66 and the third value in 70-78. The V in column 68 marks
// the third value as a zenith angle.
std::string observation(const std::string& id, const std::string& t1, double v1, double hz, double v3,
                        bool zenith = false) {
    return raw_line({{9, id},
                     {37, t1},
                     {39, fixed(v1, 12, 3)},
                     {52, "Hz "},
                     {55, fixed(hz, 12, 4)},
                     {68, zenith ? "V" : " "},
                     {70, fixed(v3, 9, 4)}});
}

// The northing stands first under X and the easting second under Y, the reverse of what KVP2ZEISS
// writes, so these lines exercise the branch of the reader that swaps the two. Number and code
// both lie in the identification columns 9-35.
std::string coordinates(int seq, const std::string& number, const std::string& code, double north,
                        double east, double height) {
    return raw_line({{1, std::to_string(seq)},
                     {9, number},
                     {28, code},
                     {37, "X "},
                     {39, fixed(north, 12, 3)},
                     {52, "Y  "},
                     {55, fixed(east, 12, 3)},
                     {68, "Z "},
                     {70, fixed(height, 9, 3)}});
}

// The observation tests of a REC 500 line: the zenith angle and slope distance of each kind.
TEST_F(ZeissTest, ObservationLinesGiveZenithAngleAndSlopeDistance) {
    // With E 100 and height difference 100 the zenith angle is 100 - 50 = 50 gon, and the slope
    // distance is 100 / sin(50 gon) = 141.421. In the last case the third value 97 is ignored: a V
    // beside E gives 100 gon and the distance as it stands.
    struct Case {
        std::string line;
        double v, distance;
    } cases[] = {
        {observation("1001 K1", "D ", 141.421, 10.0, 50.0, true), 50.0, 141.421},
        {observation("1001 K1", "E ", 100.0, 10.0, 100.0), 50.0, 141.421},   // E 100, h 100
        {observation("1001 K1", "E ", 100.0, 10.0, 0.0), 100.0, 100.0},      // h 0
        {observation("1001 K1", "E ", 0.0, 10.0, 5.0), 100.0, 0.0},          // E 0: no division
        {observation("1001 K1", "E ", 80.0, 10.0, 97.0, true), 100.0, 80.0}, // "V": horizontal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        write_raw({c.line});
        to_catalogue(0);
        const auto d = details(catalogue);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].number, "1001");
        EXPECT_EQ(d[0].code, "K1");
        EXPECT_NEAR(d[0].v, c.v, 1e-4);
        EXPECT_NEAR(d[0].distance, c.distance, 1e-3);
        EXPECT_NEAR(d[0].hz, 10.0, 1e-4);
        ASSERT_EQ(log.messages.size(), 1u);
        EXPECT_EQ(log.messages[0], count_text(1));
        // Each case expects exactly one message, so the log has to be emptied before the next one.
        log.messages.clear();
    }
}

// Station, heights and eccentricities carry from line to line; a repeated point writes no
// second detail; the data type chooses what is written.
TEST_F(ZeissTest, StateAcrossRec500Lines) {
    // Nine lines, and nine is the count expected below although five records come out. The INPUT
    // line holds both th and ih, so it sets the two heights without writing a station. The
    // coordinate line gives nothing under data type 0.
    write_raw({raw_line({{9, "S1 IH=1.550"}}), raw_line({{9, "FL=0.2"}}),
               observation("1001 KD1 1.600", "D ", 50.0, 10.0, 99.0, true),
               observation("1001 KD1", "D ", 51.0, 11.0, 99.0, true), // same point: no detail
               observation("1002 KD1 1.800", "D ", 52.0, 12.0, 99.0, true),
               raw_line({{9, "INPUT"}, {40, "th"}, {44, "1.300"}, {52, "ih"}, {56, "1.450"}}),
               observation("1003 KD2", "D ", 53.0, 13.0, 99.0, true),
               coordinates(1, "2001", "P", 6172345.5, 512345.678, 12.3), raw_line({{9, "a remark"}})});
    to_catalogue(0);
    EXPECT_EQ(types(catalogue), (std::vector<int32_t>{2, 4, 4, 4, 8}));
    const auto d = details(catalogue);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].number, "1001");
    EXPECT_NEAR(d[0].signal_height, 1.6, 1e-9);
    // FL=0.2 stood on a line of its own and was kept for the observation that followed it.
    EXPECT_NEAR(d[0].along, 0.2, 1e-9);
    EXPECT_LT(d[1].along, -999.0); // an eccentricity lives for one observation
    // The second detail is 1002, which shows that the repeated 1001 was skipped.
    EXPECT_EQ(d[1].number, "1002");
    EXPECT_NEAR(d[1].signal_height, 1.6, 1e-9); // a later third item does not change it
    // The th item of the INPUT line does replace the height of 1.6, unlike the third item of an
    // observation.
    EXPECT_NEAR(d[2].signal_height, 1.3, 1e-9);
    EXPECT_EQ(comments(catalogue).back(), "A REMARK");
    EXPECT_EQ(log.messages.back(), count_text(9));

    // The same file read for points: the coordinate line now counts, the station and the
    // observations write nothing, and the remark is kept as before.
    to_catalogue(1);
    EXPECT_EQ(types(catalogue), (std::vector<int32_t>{6, 8}));
}

TEST_F(ZeissTest, M5ObservationsBeforeTheStationFollowIt) {
    // Three blocks of type and value, with the values in columns 52-66, 75-89 and 98-112. The M5|
    // in the address part is what switches the reader to these columns.
    auto m5 = [](int n, const std::string& id, const std::string& t1, double v1, const std::string& t2,
                 double v2, double v3) {
        return raw_line({{1, "For M5|Adr " + std::to_string(n) + "|"},
                         {22, id},
                         {50, t1},
                         {52, fixed(v1, 15, 3)},
                         {73, t2},
                         {75, fixed(v2, 15, 4)},
                         {98, fixed(v3, 15, 4)}});
    };
    // Three observations precede S1, one follows it, and S2 comes last with none waiting.
    write_raw({m5(1, "101 K1", "SD", 10.0, "Hz", 1.0, 99.0), m5(2, "102 K1", "SD", 11.0, "Hz", 2.0, 99.0),
               m5(3, "103 K1", "SD", 12.0, "Hz", 3.0, 99.0),
               raw_line({{1, "For M5|"}, {22, "S1"}, {50, "ih 1.5"}}),
               m5(5, "104 K1", "SD", 13.0, "Hz", 4.0, 99.0),
               raw_line({{1, "For M5|"}, {22, "S2"}, {50, "ih 1.6"}})});
    to_catalogue(0);
    // S1 moves ahead of the three waiting observations, which keep their order. If the buffer were
    // not emptied after S1, S2 would write them a second time.
    EXPECT_EQ(types(catalogue), (std::vector<int32_t>{2, 4, 4, 4, 4, 2}));
    const auto d = details(catalogue);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].number, "101");
    EXPECT_EQ(d[2].number, "103");
    // The values, not just the numbers, must survive the wait in the buffer.
    EXPECT_NEAR(d[2].distance, 12.0, 1e-9);
    EXPECT_NEAR(d[3].hz, 4.0, 1e-9);
}

// More observations before the first station than the buffer holds are reported, never
// written past it.
TEST_F(ZeissTest, M5BufferOverflowIsReported) {
    std::string all;
    const std::string sd =
        raw_line({{1, "M5|"}, {22, "7 K1"}, {50, "SD"}, {52, fixed(1, 15, 3)}, {73, "Hz"}});
    // The lines are identical on purpose. M5 lines have no test for a repeated point, so 5000
    // details come out where REC 500 lines would give one.
    for (std::size_t i = 0; i < 5003; ++i)
        all += sd + "\r\n";
    // The station line is what empties the buffer; before it nothing is written.
    all += raw_line({{1, "M5|"}, {22, "S1"}, {50, "ih 1.5"}}) + "\r\n";
    write_file(raw, all);
    to_catalogue(0);
    EXPECT_EQ(details(catalogue).size(), 5000u);
    // Three observations are dropped, 5003 - 5000, but the message is given once.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("5000"), std::string::npos);
}

TEST_F(ZeissTest, HeaderLinesGiveTheAdministrationRecord) {
    // With Projekt in the first line the items start at column 19, and the date is taken from the
    // fourth line. The lines marked x only fill up the seven that must be present.
    write_raw({"Projekt           JOB7", "Bearb.            ab", "x", "Datum             20260101", "x", "x",
               "x", raw_line({{9, "a remark"}})});
    to_catalogue(0, 1);
    const auto r = records(catalogue);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].type, 1);
    EXPECT_NE(r[1].line.find("JOB7"), std::string::npos);
    // The initials ab are written in upper case.
    EXPECT_NE(r[1].line.find("AB"), std::string::npos);
    // The seven header lines are not counted, so the count is the one remark after them.
    EXPECT_EQ(log.messages.back(), count_text(1));
    // Fewer than seven lines: no administration record, the count 0.
    write_raw({"Projekt           JOB7", "Bearb.            ab"});
    to_catalogue(0, 1);
    EXPECT_TRUE(records(catalogue).empty());
    EXPECT_EQ(log.messages.back(), count_text(0));
}

// The peer reader of REC 500 coordinate files gives the same points, by number and axis.
TEST_F(ZeissTest, CoordinatesAgreeWithThePeerReader) {
    const std::string peer = testing::find_program("totalopenstation-cli-parser");
    if (peer.empty()) GTEST_SKIP() << "totalopenstation is not installed";
    write_raw({coordinates(1, "1001", "K1", 6172345.5, 512345.678, 12.3),
               coordinates(2, "1002", "K2", 6100000.001, 499999.999, -1.25),
               coordinates(3, "17", "FS", 1000.0, 2000.0, 0.0)});
    // Data type 1 is needed here, since coordinate lines write nothing under 0.
    to_catalogue(1);
    const auto csv = testing::run_program({peer, "-i", raw, "-f", "zeiss_rec_500", "-t", "csv"});
    ASSERT_TRUE(csv.has_value());
    // The peer's x is the file's Y (easting), its y the file's X (northing).
    PeerPoints theirs;
    for (const std::vector<std::string>& f : testing::csv_rows(*csv)) {
        ASSERT_GE(f.size(), 6u);
        theirs[f[0]] = {std::stod(f[3]), std::stod(f[4]), std::stod(f[5])};
    }
    const auto ours = points(catalogue);
    // Equal sizes first: a row missing on either side, or two rows sharing a number in the map, is
    // caught here before the points are compared.
    ASSERT_EQ(ours.size(), 3u);
    ASSERT_EQ(theirs.size(), 3u);
    expect_points_agree(ours, theirs);
}

TEST_F(ZeissTest, RoundTripThroughRec500AndDxf) {
    const std::string in = path("in.pkt"), rec = path("out.rec");
    // The points test in turn a complete record, a missing height, a missing easting and a code of
    // ten characters.
    write_file(in, " 6 1001         K1          512345.678   6172345.500        12.300\r\n"
                   " 6 1002         k2          512000.000   6172000.000  ------------\r\n"
                   " 6 1003         K3        ------------   6172000.000         1.000\r\n"
                   " 6 ABC          LONGCODE10      10.000        20.000         3.000\r\n");
    to_rec500(in, rec);
    const auto lines = read_lines(rec);
    ASSERT_EQ(lines.size(), 3u);
    // Easting first under Y, then northing under X. The line is 80 characters, with the last two
    // blank.
    EXPECT_EQ(lines[0], "      1 1001         K1             Y   512345.678 X   6172345.500 Z    12.300  ");
    EXPECT_EQ(lines[1].substr(0, 7), "      2");
    EXPECT_EQ(lines[2].substr(0, 7), "      4"); // the point without an easting keeps its number
    // The letter Z is written even without a height, and its value columns stay blank, so the
    // height reads back as missing.
    EXPECT_EQ(lines[1].substr(67), "Z            ");
    // Four points were read and three lines written; the count follows the numbering, not the
    // lines.
    EXPECT_EQ(log.messages.back(), count_text(4));

    // The written file becomes the input. It has Y before X, so this runs the reader's other
    // coordinate branch than the lines from coordinates() do.
    raw = rec;
    to_catalogue(1);
    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].number, "1001");
    EXPECT_NEAR(p[0].first, 512345.678, 0.001);
    EXPECT_NEAR(p[0].second, 6172345.5, 0.001);
    EXPECT_NEAR(p[0].height, 12.3, 0.001);
    EXPECT_EQ(p[1].code, "K2");
    EXPECT_LT(p[1].height, -999.0);
    // The code column holds nine characters, so LONGCODE10 loses its last one for good.
    EXPECT_EQ(p[2].code, "LONGCODE1");

    const std::string ogrinfo = testing::find_program("ogrinfo");
    // The skip comes after the REC 500 checks, so those run even where ogrinfo is not installed.
    if (ogrinfo.empty()) GTEST_SKIP() << "GDAL's ogrinfo is not installed";
    const std::string dxf = path("out.dxf");
    // The catalogue read back above is the input here, so the DXF shows coordinates that have been
    // through both conversions.
    const auto r = testing::run_captured(
        KVPRUN_PATH, {"kvpdxf", "kvp2dxf", "1", "0", "0", "0", catalogue, dxf, "-", project, "-", "-", "-"});
    ASSERT_EQ(r.status, 0);
    const auto info = testing::run_program({ogrinfo, "-al", "-q", dxf});
    ASSERT_TRUE(info.has_value());
    EXPECT_NE(info->find("POINT Z (512345.678 6172345.5 12.3)"), std::string::npos) << *info;
}

// A missing raw file or an uncreatable catalogue is reported, with no count message, and an
// existing catalogue is left as it was.
TEST_F(ZeissTest, FilesThatCannotBeOpenedAreReported) {
    write_file(catalogue, "keep\r\n");
    // The raw file does not exist yet. It is opened before the catalogue, which is why the old
    // contents survive.
    to_catalogue(0);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("Fil findes ikke"), std::string::npos);
    EXPECT_TRUE(log.messages.empty());
    EXPECT_EQ(read_file(catalogue), "keep\r\n");

    write_raw({raw_line({{9, "a remark"}})});
    // Now the input exists and the output cannot be created, which tests the second of the two
    // opens.
    catalogue = path("no/such/folder/out.pkt");
    to_catalogue(0);
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(log.messages.empty());
    to_rec500(path("missing.pkt"), path("out.rec"));
    // Errors add up over the three calls, one for each, as the log is not cleared between them.
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(path("out.rec")));
}

// Two calls in one process give the same catalogue: no height or mode of the first leaks.
TEST_F(ZeissTest, TwoCallsGiveTheSameResult) {
    // The first call turns on the M5 layout and sets a signal height of 1.3; the second file is
    // plain REC 500 and has neither.
    write_raw({raw_line({{1, "M5|"}, {22, "S1"}, {50, "th 1.3 ih 1.5"}}),
               raw_line({{1, "M5|"}, {22, "1 K1"}, {50, "SD"}, {52, fixed(1, 15, 3)}, {73, "Hz"}})});
    to_catalogue(0);
    write_raw({observation("1 K1", "D ", 5.0, 1.0, 99.0, true)});
    to_catalogue(0);
    const auto d = details(catalogue);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_LT(d[0].signal_height, -999.0); // not the 1.3 of the first call
    EXPECT_NEAR(d[0].distance, 5.0, 1e-9); // read as REC 500, not as M5
}

} // namespace
} // namespace kvp::conv
