// SOKKIA2KVP and KVP2SOKKIA: records of both layouts, the field-book notes, the peer reader's
// coordinates, round trips, and what the SDR2 layout cannot hold.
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

// The fixture keeps the two paths the helpers share: raw is what to_catalogue reads and catalogue
// is what it writes. A test may point raw at another file, as the round trip does, but must do so
// before it calls to_catalogue.
class SokkiaTest : public ConversionTest {
  protected:
    void SetUp() override {
        ConversionTest::SetUp();
        raw = path("in.sdr");
        catalogue = path("out.pkt");
    }
    // The exported function takes its numbers by address and its texts as pointers, with the text
    // lengths following by value in the same order as the texts. A length that does not match its
    // text would make the callee read a wrong path. By default comments are kept; 0 leaves some of
    // them out.
    void to_catalogue(int32_t keep_comments = 1, int32_t mode = -1) {
        SOKKIA2KVP(&mode, raw.data(), catalogue.data(), project.data(), &keep_comments,
                   static_cast<int32_t>(raw.size()), static_cast<int32_t>(catalogue.size()),
                   static_cast<int32_t>(project.size()));
    }
    // The first argument chooses the layout: 0 writes SDR2 and 1 writes SDR33. The paths are
    // parameters, so a test can write from one catalogue and read back into another.
    void to_sdr(int32_t sdr33, const std::string& from, const std::string& to) {
        KVP2SOKKIA(&sdr33, project.data(), from.data(), to.data(), static_cast<int32_t>(project.size()),
                   static_cast<int32_t>(from.size()), static_cast<int32_t>(to.size()));
    }
    void write_raw(const std::vector<std::string>& lines) { write_lines(raw, lines); }
    std::string raw, catalogue;
};

// SDR2 records.
std::string station2(const std::string& number, const std::string& ih, const std::string& code) {
    // Pairs are a column, counted from 1, and the text that starts there. An empty instrument
    // height leaves its columns blank, which is how a test asks for the fallback to the signal
    // height.
    return raw_line({{1, "02TP"}, {5, number}, {39, ih}, {49, code}});
}
std::string observation2(const std::string& number, double slope, double zenith, double hz,
                         const std::string& code) {
    // The fields touch without separators: slope 13-22, zenith angle 23-32, direction 33-42, then
    // the code. The point number has just the four columns 9-12 before the slope begins, so a
    // longer number would collide with it.
    return raw_line({{1, "09F1"},
                     {9, number},
                     {13, fixed(slope, 10, 3)},
                     {23, fixed(zenith, 10, 4)},
                     {33, fixed(hz, 10, 4)},
                     {43, code}});
}
// The first letter of the text selects the kind of note (A, D, H, Q, S or T in these tests), and
// what follows is its value.
std::string note(const std::string& text) {
    return raw_line({{1, "13NM"}, {5, text}});
}

TEST_F(SokkiaTest, Sdr2RecordsAndCounts) {
    // The signal height comes before the station and the observation because it applies to the
    // records after it. The end mark and its zeros are two literals, since a hexadecimal escape
    // would otherwise take the zeros as further digits. The observation after the end mark must
    // not reach the catalogue.
    write_raw({"\x02", "00NMSDR2     V02-08S1169 Koord. fra KVP 213121",
               raw_line({{1, "03NM"}, {5, "1.300"}}), station2("0007", "", "  STN"),
               raw_line({{1, "10NM"}, {5, "JOB1"}}), observation2("0012", 25.0, 99.5, 12.3456, "KD1"),
               raw_line({{1, "09MC"}, {9, "0013"}}), "", raw_line({{1, "99XX"}, {5, "what"}}),
               "\x03"
               "00000",
               observation2("0014", 1, 1, 1, "K")});
    to_catalogue();
    // Type 2 is a station, 4 a detail and 8 a comment, so this checks the order of the output as
    // well as its kinds.
    EXPECT_EQ(types(catalogue), (std::vector<int32_t>{8, 8, 2, 4, 8, 8, 8}));
    const auto r = records(catalogue);
    // rsta_ fills fixed-width buffers without a terminator, so the checks below build strings with
    // an explicit length.
    char number[12], code[10];
    double ih = 0;
    int32_t i1, i2, i3, i4, position = 1;
    rsta_(CText(r[2].line), position, number, code, ih, i1, i2, i3, i4);
    // The leading zeros of 0007 are dropped and the rest of the field is blank.
    EXPECT_EQ(std::string(number, 4), "7   ");
    EXPECT_EQ(std::string(code, 3), "STN");
    EXPECT_NEAR(ih, 1.3, 1e-9); // no instrument height: the signal height
    const auto d = details(catalogue);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].number, "12");
    EXPECT_NEAR(d[0].distance, 25.0, 1e-9);
    EXPECT_NEAR(d[0].v, 99.5, 1e-9);
    EXPECT_NEAR(d[0].hz, 12.3456, 1e-9);
    EXPECT_NEAR(d[0].signal_height, 1.3, 1e-9);
    // Counted: header, station, observation, the empty line, the unidentified line; not the
    // signal height, the job, the "MC" observation or anything after the end of text.
    EXPECT_EQ(log.messages.back(), count_text(5));
    EXPECT_EQ(comments(catalogue).back().substr(0, 4), "99XX");

    // Without comments two of the three closing type 8 records disappear, yet the count stays 5:
    // it counts input lines and not records written.
    to_catalogue(0);
    EXPECT_EQ(types(catalogue), (std::vector<int32_t>{8, 8, 2, 4, 8}));
    EXPECT_EQ(log.messages.back(), count_text(5));
}

// Field-book notes correct or extend only a record of their own kind that this call wrote.
TEST_F(SokkiaTest, FieldBookNotes) {
    // The size of numbers is also the expected number of details, and distances runs parallel to
    // it. Warnings is the number of error messages the notes of that case must cause.
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> numbers; // of the details, in order
        std::vector<double> distances;
        std::size_t warnings;
    } cases[] = {
        {{observation2("1001", 10, 100, 1, "K1"), note("DK2"), note("DK3"),
          observation2("1002", 20, 100, 2, "K1"), note("DK4")},
         {"1001", "1001.1", "1001.2", "1002", "1002.1"},
         {10, 10, 10, 20, 20},
         0},
        {{observation2("1001", 10, 100, 1, "K1"), note("A0.250")}, {"1001"}, {10.25}, 0},
        {{observation2("1001", 10, 100, 1, "K1"), note("TNEW"), note("S1.700")}, {"1001"}, {10}, 0},
        // Before any record of the call: nothing to correct, the header stays.
        {{note("A0.250"), note("H1.0"), observation2("1001", 10, 100, 1, "K1")}, {"1001"}, {10}, 2},
        // After a point record: an A note does not replace the point.
        {{raw_line({{1, "08KI"}, {5, "0005"}, {9, "0000001.00"}, {19, "0000002.00"}}), note("A0.5")},
         {},
         {},
         1},
    };
    // A D note copies the latest detail under a numbered suffix: 1001 gives 1001.1 and 1001.2, and
    // after 1002 the numbering starts again at 1002.1. The copies keep the distance of their
    // source. An A note changes the detail in place, so 10 and 0.250 give one detail of 10.25.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        write_raw(c.lines);
        // The log lives as long as the test, so without this the warnings of earlier cases would
        // be added to those of the next.
        log.errors.clear();
        to_catalogue();
        const auto d = details(catalogue);
        // The sizes must agree before the loop indexes both expected lists by the position of the
        // detail.
        ASSERT_EQ(d.size(), c.numbers.size());
        for (std::size_t i = 0; i < d.size(); ++i) {
            EXPECT_EQ(d[i].number, c.numbers[i]);
            EXPECT_NEAR(d[i].distance, c.distances[i], 1e-9);
        }
        EXPECT_EQ(log.errors.size(), c.warnings);
        // The raw lines are checked because a note with nothing to correct could otherwise
        // overwrite the opening comment lines without changing the details.
        const auto head = read_lines(catalogue);
        ASSERT_GE(head.size(), 3u);
        EXPECT_EQ(head[0].substr(0, 24), " 8  1==> Sokkia SDR --> ");
        // The literal is split after the escape because the d and a that follow are hexadecimal
        // digits and would be read as part of it.
        EXPECT_EQ(head[2].substr(0, 24), " 8  3==> Sokkia r\xe5"
                                         "data-f");
    }
    // T and S corrections rewrite the detail with the new code and signal height.
    write_raw({observation2("1001", 10, 100, 1, "K1"), note("TNEW"), note("S1.700")});
    to_catalogue();
    const auto d = details(catalogue);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].code, "NEW");
    EXPECT_NEAR(d[0].signal_height, 1.7, 1e-9);
    // D after 12.5 gives 12.1; Q removes the point record just written.
    write_raw({observation2("", 10, 100, 1, "K1"),
               raw_line({{1, "09F1"}, {9, "12.5"}, {13, fixed(1, 10, 3)}}), note("DK2"),
               raw_line({{1, "08KI"}, {5, "0005"}, {9, "0000001.00"}, {19, "0000002.00"}}), note("Q")});
    to_catalogue();
    EXPECT_TRUE(points(catalogue).empty());
    // The copy made by the D note is still the last detail, so Q took away the point and nothing
    // before it. The old suffix 5 was replaced, not extended or counted up.
    EXPECT_EQ(details(catalogue).back().number, "12.1");
}

TEST_F(SokkiaTest, Sdr2OutputLayout) {
    const std::string in = path("in.pkt"), sdr = path("out.sdr");
    // Dashes mark a missing value. The second point lacks a height and is written; the third lacks
    // its first coordinate and is left out.
    write_file(in, " 6 12           K1            1234.567      2345.678        12.300\r\n"
                   " 6 13           K2            -123.456       100.000  ------------\r\n"
                   " 6 14           K3        ------------       100.000         1.000\r\n");
    to_sdr(0, in, sdr);
    // Numbers are filled with zeros to ten positions, and the zeros stand before the sign:
    // -123.456 becomes 00-123.456. A missing height is ten blanks, so it cannot be read back as 0.
    EXPECT_EQ(read_lines(sdr), (std::vector<std::string>{
                                   "\x02",
                                   "00NMSDR2     V02-08S1169 Koord. fra KVP 213121",
                                   "08KI0012001234.567002345.678000012.300K1              ",
                                   "08KI001300-123.456000100.000          K2              ",
                                   "\x03"
                                   "00000",
                               }));
    // The count is of catalogue points read, so it includes the third one although two point lines
    // were written.
    EXPECT_EQ(log.messages.back(), count_text(3));
    EXPECT_TRUE(log.errors.empty());
    write_file(in, "");
    to_sdr(0, in, sdr);
    // An empty catalogue still gives a complete file: the start mark, the header and the end mark.
    EXPECT_EQ(read_lines(sdr).size(), 3u);
    EXPECT_EQ(log.messages.back(), count_text(0));
}

// What the SDR2 layout cannot hold is reported: a point number cut to 4 characters, and a
// coordinate of more than 10 positions, whose point is left out rather than written as
// asterisks.
TEST_F(SokkiaTest, Sdr2ReportsWhatDoesNotFit) {
    const std::string in = path("in.pkt"), sdr = path("out.sdr");
    // 512345.678 fills the ten positions exactly, while 6172345.500 needs eleven, so the second
    // point fails on its second coordinate alone.
    write_file(in, " 6 123456       K1            1234.567      2345.678        12.300\r\n"
                   " 6 1001         K1          512345.678   6172345.500        12.300\r\n");
    to_sdr(0, in, sdr);
    const auto lines = read_lines(sdr);
    // The start mark, the header, one point and the end mark.
    ASSERT_EQ(lines.size(), 4u);
    // The cut keeps the last four characters, so 123456 becomes 3456.
    EXPECT_EQ(lines[2].substr(0, 8), "08KI3456");
    for (const std::string& l : lines)
        EXPECT_EQ(l.find('*'), std::string::npos);
    ASSERT_EQ(log.errors.size(), 2u);
    // Both messages name the full point number from the catalogue, so the user can find a point
    // whose number was cut.
    EXPECT_NE(log.errors[0].find("123456"), std::string::npos);
    EXPECT_NE(log.errors[1].find("1001"), std::string::npos);
    // The SDR33 layout holds both.
    log.errors.clear();
    // Same catalogue, wider layout: both points are written, which makes five lines, and nothing
    // is reported.
    to_sdr(1, in, sdr);
    EXPECT_EQ(read_lines(sdr).size(), 5u);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SokkiaTest, Sdr33RoundTrip) {
    const std::string in = path("in.pkt"), sdr = path("out.sdr");
    // The second point tests a large negative coordinate, a number that is not plain digits, a
    // code in lower case and a missing height.
    write_file(in, " 6 1001         K1          512345.678   6172345.500        12.300\r\n"
                   " 6 P.17         k2         -512000.001   6172000.000  ------------\r\n");
    to_sdr(1, in, sdr);
    const auto lines = read_lines(sdr);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "00NMSDR33  V04-04.030000                211121");
    // The number is set to the right in 16 positions with blanks, and the three values follow in
    // 16 positions each, filled with zeros. They therefore start at columns 21, 37 and 53, with
    // the code at 69.
    EXPECT_EQ(lines[2],
              "08KI            1001000000512345.678000006172345.500000000000012.300K1              ");
    // The file just written becomes the input. The result goes to out.pkt, so the catalogue it
    // came from is left alone.
    raw = sdr;
    to_catalogue();
    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].number, "1001");
    EXPECT_NEAR(p[0].first, 512345.678, 0.001);
    EXPECT_NEAR(p[0].second, 6172345.5, 0.001);
    EXPECT_NEAR(p[0].height, 12.3, 0.001);
    EXPECT_EQ(p[1].number, "P.17");
    // The code k2 comes back in upper case.
    EXPECT_EQ(p[1].code, "K2");
    EXPECT_NEAR(p[1].first, -512000.001, 0.001);
    // The missing height comes back as the missing marker, which lies below -999, and not as 0.
    EXPECT_LT(p[1].height, -999.0);
}

// The peer reader of SDR33 files gives the same points; it names the first value of a
// coordinate record its y and the second its x.
TEST_F(SokkiaTest, Sdr33CoordinatesAgreeWithThePeerReader) {
    const std::string peer = testing::find_program("totalopenstation-cli-parser");
    if (peer.empty()) GTEST_SKIP() << "totalopenstation is not installed";
    // Numbers are set to the right in 16 columns as in the layout KVP2SOKKIA writes. A name of
    // more than 16 characters would make the unsigned subtraction wrap round.
    auto point = [](const std::string& n, double a, double b, double h, const std::string& code) {
        return raw_line({{1, "08TP"},
                         {5, std::string(16 - n.size(), ' ') + n},
                         {21, fixed(a, 12, 3)},
                         {37, fixed(b, 12, 3)},
                         {53, fixed(h, 11, 3)},
                         {69, code}});
    };
    // The header line must come first, as it selects the SDR33 columns for the lines after it.
    write_raw({"00NMSDR33  V04-04.030000                211121",
               point("1001", 512345.678, 6172345.5, 12.3, "K1"),
               point("1002", 499999.999, 6100000.001, -1.25, "K2"), point("7", 1.0, 2.0, 0.0, "FS")});
    to_catalogue();
    const auto csv = testing::run_program({peer, "-i", raw, "-f", "sokkia_sdr33", "-t", "csv"});
    ASSERT_TRUE(csv.has_value());
    PeerPoints theirs;
    for (const std::vector<std::string>& f : testing::csv_rows(*csv)) {
        ASSERT_GE(f.size(), 6u);
        // Fields 3 and 4 are the peer's x and y. They are swapped here so that the first value of
        // the record is compared with our first value.
        theirs[f[0]] = {std::stod(f[4]), std::stod(f[3]), std::stod(f[5])};
    }
    const auto ours = points(catalogue);
    ASSERT_EQ(ours.size(), 3u);
    // The peer's points are keyed by number, so two rows with one number would collapse into one;
    // the size check shows that.
    ASSERT_EQ(theirs.size(), 3u);
    expect_points_agree(ours, theirs);
}

TEST_F(SokkiaTest, FilesThatCannotBeOpenedAreReported) {
    // No raw file has been written, so the old catalogue must survive the failed call.
    write_file(catalogue, "keep\r\n");
    to_catalogue();
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.messages.empty());
    EXPECT_EQ(read_file(catalogue), "keep\r\n");
    to_sdr(1, path("missing.pkt"), path("out.sdr"));
    // The log was not cleared, so 2 means one new message from this call.
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(log.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(path("out.sdr")));
}

// Two calls in one process give the same catalogue: the layout and heights start afresh.
TEST_F(SokkiaTest, TwoCallsGiveTheSameResult) {
    // This call leaves behind an SDR33 layout and a signal height of 1.3, the two things the next
    // call must not inherit. The second file has no header line of its own.
    write_raw({"00NMSDR33", raw_line({{1, "03NM"}, {5, "1.300"}})});
    to_catalogue();
    write_raw({observation2("0012", 25.0, 99.5, 12.3456, "KD1")});
    to_catalogue();
    const auto d = details(catalogue);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].number, "12"); // read in the SDR2 layout
    EXPECT_LT(d[0].signal_height, -999.0);
}

} // namespace
} // namespace kvp::conv
