// KVP2LEICA: the lines written, and round trips GSI -> catalogue -> GSI -> catalogue.
#include "modules/kvpconv/exports.h"
#include "modules/kvpconv/tests/conv_test_support.h"

namespace kvp::conv {
namespace {

using namespace kvp::modlib;
using testing::ConversionTest;
using testing::PointRecord;

// Each test writes its own input files, calls the exports through the helpers below and then reads
// back the output file and the collected log. The round trips need both exports, so the fixture
// wraps KVP2LEICA as well as LEICA2KVP.
class GsiExportTest : public ConversionTest {
  protected:
    void SetUp() override {
        ConversionTest::SetUp();
        catalogue = path("in.pkt");
        gsi = path("out.gsi");
    }
    // The export takes the three texts as bare pointers first and their lengths after them, in the
    // same order: project, catalogue, GSI file. A changed order of texts needs the same change
    // among the lengths, or a name is read with another name's length.
    void to_gsi(int32_t long_format, const std::string& from, const std::string& to) {
        KVP2LEICA(&long_format, project.data(), from.data(), to.data(), static_cast<int32_t>(project.size()),
                  static_cast<int32_t>(from.size()), static_cast<int32_t>(to.size()));
    }
    // The parameter order here (source, labels, target) is not that of the export, which wants raw
    // data, catalogue, labels and project.
    void to_catalogue(const std::string& from, const std::string& labels, const std::string& to) {
        // Mode -1 replaces the catalogue. A mode that appends, such as 2000 in the import tests,
        // would leave points of earlier cases in it.
        int32_t mode = -1;
        LEICA2KVP(&mode, from.data(), to.data(), labels.data(), project.data(),
                  static_cast<int32_t>(from.size()), static_cast<int32_t>(to.size()),
                  static_cast<int32_t>(labels.size()), static_cast<int32_t>(project.size()));
    }
    std::string catalogue, gsi;
};

// Three points that differ in what they stress: a plain number with large coordinates, a
// ten-character number with negative values, and a height given as dashes. The type 8 record must
// give no GSI line.
const char* const kPoints = " 6 1001         K1          512345.678   6172345.500        12.300\r\n"
                            " 6 ABCDEFGHIJ   K1         -512345.678    100000.000        -1.250\r\n"
                            " 6 P3           K1            1000.000      2000.000  ------------\r\n"
                            " 8  a comment is not a point\r\n";

// A short word has room for eight characters, so numbers and coordinates lose what stands to the
// left of them.
TEST_F(GsiExportTest, ShortFormatLines) {
    write_file(catalogue, kPoints);
    to_gsi(0, catalogue, gsi);
    const auto lines = read_lines(gsi);
    // Three points and the end line.
    ASSERT_EQ(lines.size(), 4u);
    // 512345.678 m is 512345678 mm, of which the last eight digits, 12345678, are kept. In the
    // same way 6172345.500 gives 72345500. The height is in 1/10 mm: 12.300 becomes 123000.
    EXPECT_EQ(lines[0], "110001+00001001 81...0+12345678 82...0+72345500 83...6+00123000 ");
    // The point number keeps its last eight characters. 100000.000 m is 100000000 mm, whose last
    // eight digits are zeros, so the word gets the minus sign of a zero although the coordinate is
    // positive.
    EXPECT_EQ(lines[1], "110002+CDEFGHIJ 81...0-12345678 82...0-00000000 83...6-00012500 ");
    // The dashes mean no height: sixteen blanks, the width of one word with its separator, stand
    // where word 83 would be.
    EXPECT_EQ(lines[2], "110003+000000P3 81...0+01000000 82...0+02000000                 ");
    EXPECT_EQ(lines[3], "\x03");
    ASSERT_EQ(log.messages.size(), 1u);
    // The count is that of points written; neither the comment record nor the end line is in it.
    EXPECT_EQ(log.messages[0], count_text(3));
}

// A zero is written with "-" as its sign, in either format: a height of 0.000 or -0.000 read
// from the catalogue, and in the short format coordinates that reduce to 0.
TEST_F(GsiExportTest, ZeroValuesCarryAMinusSign) {
    // Z1 has coordinates that are whole multiples of 100 km, so they are zero in eight digits but
    // not in sixteen. Z2 has ordinary coordinates and a height with a negative zero.
    write_file(catalogue, " 6 Z1           K1          100000.000   6100000.000         0.000\r\n"
                          " 6 Z2           K1            1000.000      2000.000        -0.000\r\n");
    struct Case {
        int32_t long_format;
        std::vector<std::string> lines;
    } cases[] = {
        {0,
         {"110001+000000Z1 81...0-00000000 82...0-00000000 83...6-00000000 ",
          "110002+000000Z2 81...0+01000000 82...0+02000000 83...6-00000000 ", "\x03"}},
        {1,
         {"*110001+00000000000000Z1 81...0+0000000100000000 82...0+0000006100000000 83...6-0000000000000000 ",
          "*110002+00000000000000Z2 81...0+0000000001000000 82...0+0000000002000000 83...6-0000000000000000 ",
          "\x03"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.long_format);
        to_gsi(c.long_format, catalogue, gsi);
        EXPECT_EQ(read_lines(gsi), c.lines);
    }
}

// Sixteen digits hold the coordinates whole: 6172345.500 m is written as 6172345500 mm, with
// nothing cut from the left.
TEST_F(GsiExportTest, LongFormatLines) {
    write_file(catalogue, kPoints);
    to_gsi(1, catalogue, gsi);
    const auto lines = read_lines(gsi);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "*110001+0000000000001001 81...0+0000000512345678 82...0+0000006172345500 "
                        "83...6+0000000000123000 ");
    // 97 is the leading star and four words of 24 characters: six for the word's head, one for the
    // sign, sixteen for the data and one blank.
    EXPECT_EQ(lines[2].size(), 97u); // a point without height keeps the line's length
    EXPECT_EQ(lines[1].substr(0, 25), "*110002+000000ABCDEFGHIJ ");
}

// The long format is chosen by the value 1; a value of 2 is not taken as "not zero".
TEST_F(GsiExportTest, EmptyCatalogueAndArgumentTwoGivesShort) {
    write_file(catalogue, " 8  only comments\r\n");
    to_gsi(2, catalogue, gsi);
    // Without points the file is still made, and holds just the end line. This call can't show
    // which format was used, so a second one follows with points.
    EXPECT_EQ(read_file(gsi), "\x03\r\n");
    EXPECT_EQ(log.messages[0], count_text(0));
    write_file(catalogue, kPoints);
    to_gsi(2, catalogue, gsi);
    // Four words of 16 characters without a leading star, so 64 and not 97.
    EXPECT_EQ(read_lines(gsi)[0].size(), 64u);
}

// The catalogue must be found before the target is touched, or a mistyped name would cost the user
// an existing GSI file.
TEST_F(GsiExportTest, MissingCatalogueIsReportedAndNothingWritten) {
    write_file(gsi, "keep me\r\n");
    to_gsi(0, path("none.pkt"), gsi);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], padded("Fil findes ikke: " + path("none.pkt"), 80));
    EXPECT_TRUE(log.messages.empty());
    EXPECT_EQ(read_file(gsi), "keep me\r\n");
}

TEST_F(GsiExportTest, EmptyTextArgumentsAreNeverReadThrough) {
    const int32_t long_format = 0;
    // Null pointers with length 0 stand for the empty names. Code that looks for a terminator, or
    // reads a first character before it checks the length, would fail here.
    KVP2LEICA(&long_format, project.data(), nullptr, nullptr, static_cast<int32_t>(project.size()), 0, 0);
    ASSERT_EQ(log.errors.size(), 1u);
    // The literal is split after \xe5 because a hexadecimal escape takes in every hex digit that
    // follows, and the next letter is a "b".
    EXPECT_EQ(log.errors[0], padded("Fil kan ikke \xe5"
                                    "bnes: (intet navn)",
                                    80));
    EXPECT_TRUE(log.messages.empty());
}

// The new file is about 200 bytes against 10000 old ones, so any "q" left would show that the old
// contents were overwritten in place without being cut.
TEST_F(GsiExportTest, ALongerOldFileIsCut) {
    write_file(gsi, std::string(10000, 'q'));
    write_file(catalogue, kPoints);
    to_gsi(0, catalogue, gsi);
    EXPECT_EQ(read_file(gsi).find('q'), std::string::npos);
    EXPECT_EQ(read_lines(gsi).size(), 4u);
}

// The block number has four digits, so point 10000 gets 0000 and point 10001 gets 0001.
TEST_F(GsiExportTest, BlockNumbersStartAgainAfter9999) {
    std::string text;
    // 10001 points are the fewest that reach 9999, 0000 and 0001. The records are free of the
    // usual column layout: one blank between the fields is enough for the reader.
    for (int i = 1; i <= 10001; ++i)
        text += " 6 " + std::to_string(i) + " K 1.0 2.0 3.0\r\n";
    write_file(catalogue, text);
    to_gsi(0, catalogue, gsi);
    const auto lines = read_lines(gsi);
    ASSERT_EQ(lines.size(), 10002u);
    // The lines are counted from 0, so this is point 9999. The first 16 characters are the whole
    // of word 11, with block number and point number.
    EXPECT_EQ(lines[9998].substr(0, 16), "119999+00009999 ");
    EXPECT_EQ(lines[9999].substr(0, 16), "110000+00010000 "); // every point keeps its number
    EXPECT_EQ(lines[10000].substr(0, 16), "110001+00010001 ");
    // The count in the message does not start again with the block numbers.
    EXPECT_EQ(log.messages[0], count_text(10001));
}

// GSI -> catalogue -> GSI -> catalogue keeps every coordinate to the millimetre, in both
// formats, and with the axis order of a UTM project.
TEST_F(GsiExportTest, RoundTripKeepsCoordinates) {
    const std::string labels = path("pkt.lab");
    // Each label line is a catalogue record type followed by the words a raw line has. The points
    // without word 83 need a label line of their own.
    write_file(labels, "6 11 81 82 83\r\n6 11 81 82\r\n");
    struct Case {
        const char* name;
        const char* settings;
        int32_t long_format;
        std::string raw;
    } cases[] = {
        {"GSI-8", "", 0,
         "110001+00000001 81...0+12345678 82...0+72345678 83...0+00012345 \r\n"
         "110002+0000A1B2 81...0-00000001 82...0+99999999 83...6-00123456 \r\n"
         "110003+00000003 81...0+00000000 82...0+00000000 \r\n"},
        {"GSI-16", "", 1,
         "*110001+0000000000000001 81...0+0000000512345678 82...0+0000006172345678 83...0+0000000000012345 "
         "\r\n"
         "*110002+000000000000A1B2 81...8+0000051234567891 82...0+0000006100000001 83...6-0000000000123456 "
         "\r\n"},
        {"GSI-16 in a UTM project", "  2 UTM\r\n", 1,
         "*110001+0000000000000001 81...0+0000000512345678 82...0+0000006172345678 83...0+0000000000012345 "
         "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written for every case, also with empty settings, so that a case does not run with those
        // of the one before.
        write_settings(c.settings);
        const std::string raw = path("a.gsi"), first = path("first.pkt"), again = path("again.gsi"),
                          second = path("second.pkt");
        write_file(raw, c.raw);
        to_catalogue(raw, labels, first);
        // The comparison starts from the first catalogue and not from the raw data, because
        // reading already rounds to the millimetre: unit digit 8 counts 1/100 mm, so 51234567891
        // is 512345.67891 m and is kept as 512345.679.
        to_gsi(c.long_format, first, again);
        to_catalogue(again, labels, second);
        const std::vector<PointRecord> a = points(first), b = points(second);
        ASSERT_EQ(a.size(), b.size());
        // Two empty catalogues have equal sizes too, and the loop below would then check nothing.
        ASSERT_FALSE(a.empty());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].number, b[i].number);
            // Half a millimetre is less than the last decimal kept, so a difference of one unit
            // there fails.
            EXPECT_NEAR(a[i].first, b[i].first, 0.0005);
            EXPECT_NEAR(a[i].second, b[i].second, 0.0005);
            EXPECT_NEAR(a[i].height, b[i].height, 0.0005);
        }
        EXPECT_TRUE(log.errors.empty());
    }
}

// Raw GSI -> catalogue -> GSI gives back the raw file's words. The catalogue carries the
// point number (12 characters), one code and the coordinates to the millimetre, and the writer
// writes words 11, 81, 82 and 83 only, so a raw file of point lines as the writer writes them
// comes back byte for byte: block numbers 1, 2, ... in file order, easting and northing in mm
// (unit digit 0), the height in 1/10 mm (unit digit 6) with a last digit of 0, "-" on a zero,
// sixteen blanks where a point has no height, and the end line of code 3 (which the reader
// takes as an unidentified line and the writer writes again).
TEST_F(GsiExportTest, RawPointLinesComeBackWordForWord) {
    const std::string labels = path("pkt.lab");
    // One label line for each set of words used below, including a height without position and a
    // point with code word 71.
    write_file(labels, "6 11 81 82 83\r\n6 11 81 82\r\n6 11 83\r\n6 11 81 82 83 71\r\n");
    const std::string raw = path("a.gsi"), cat = path("a.pkt"), again = path("again.gsi");
    struct Case {
        const char* name;
        int32_t long_format;
        std::string raw;
    } cases[] = {
        {"GSI-8", 0,
         "110001+00000001 81...0+12345678 82...0+72345678 83...6+00123450 \r\n"
         "110002+0000A1B2 81...0-00000001 82...0+99999999 83...6-00123450 \r\n"
         "110003+00000003 81...0+00000010 82...0+00000020                 \r\n"
         "110004+00000004 81...0-00000000 82...0+00000020 83...6-00000000 \r\n"
         "\x03\r\n"},
        {"GSI-16", 1,
         "*110001+0000000000000001 81...0+0000000512345678 82...0+0000006172345678 83...6+0000000000123450 "
         "\r\n"
         "*110002+0000ABCDEFGHIJKL 81...0-0000000000000001 82...0+0000099999999999 83...6-0000000001234560 "
         "\r\n"
         "*110003+000000000000P003 81...0+0000000000000010 82...0+0000000000000020                         "
         "\r\n"
         "\x03\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(raw, c.raw);
        to_catalogue(raw, labels, cat);
        to_gsi(c.long_format, cat, again);
        // The whole file is compared, so blanks at the end of a line, line ends and the end line
        // count as well.
        EXPECT_EQ(read_file(again), c.raw);
    }

    // What the catalogue does not hold comes back as the writer writes it.
    struct Changed {
        const char* why;
        const char* raw;
        const char* again;
    } changed[] = {
        {"block numbers count the points written", //
         "110007+00000001 81...0+00001000 82...0+00002000 83...6+00030000 ",
         "110001+00000001 81...0+00001000 82...0+00002000 83...6+00030000 "},
        {"a height in mm is written in 1/10 mm", //
         "110001+00000001 81...0+00001000 82...0+00002000 83...0+00012345 ",
         "110001+00000001 81...0+00001000 82...0+00002000 83...6+00123450 "},
        {"coordinates in 1/10 mm are written in mm, rounded", //
         "110001+00000001 81...6+12345678 82...6+00000004 83...6+00123456 ",
         "110001+00000001 81...0+01234568 82...0-00000000 83...6+00123460 "},
        {"a zero with a plus sign", //
         "110001+00000001 81...0+00000000 82...0+00002000 83...6+00000000 ",
         "110001+00000001 81...0-00000000 82...0+00002000 83...6-00000000 "},
        {"a code word stays in the catalogue", //
         "110001+00000001 81...0+00001000 82...0+00002000 83...6+00030000 71....+00000KL1 ",
         "110001+00000001 81...0+00001000 82...0+00002000 83...6+00030000 "},
        {"information in columns 3 to 5 is not kept", //
         "110001+00000001 81..10+00001000 82..10+00002000 83..16+00030000 ",
         "110001+00000001 81...0+00001000 82...0+00002000 83...6+00030000 "},
        {"a point without a position", //
         "110001+00000001 83...6+00030000 ",
         "110001+00000001                                 83...6+00030000 "},
        {"a point number of more than 12 characters is cut to its first 12",
         "*110001+ABCDEFGHIJKLMNOP 81...0+0000000000001000 82...0+0000000000002000 83...6+0000000000030000 ",
         "*110001+0000ABCDEFGHIJKL 81...0+0000000000001000 82...0+0000000000002000 83...6+0000000000030000 "},
    };
    for (const Changed& c : changed) {
        SCOPED_TRACE(c.why);
        write_file(raw, std::string(c.raw) + "\r\n");
        to_catalogue(raw, labels, cat);
        // The expected line tells the format: a leading star means long.
        to_gsi(c.again[0] == '*' ? 1 : 0, cat, again);
        const auto lines = read_lines(again);
        // The raw file has one line here and no end line; the writer adds that itself.
        ASSERT_EQ(lines.size(), 2u);
        // In the rounded case 12345678 in 1/10 mm is 1234567.8 mm and becomes 1234568, while 4 is
        // 0.4 mm and becomes a zero with its minus sign. The height 12.3456 m is held as 12.346
        // and comes back as 123460.
        EXPECT_EQ(lines[0], c.again);
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GsiExportTest, ThroughKvprun) {
    write_file(catalogue, kPoints);
    // The same export through the command line program, where the format is given as text and no
    // lengths are passed.
    const auto r = testing::run_captured(KVPRUN_PATH, {"kvpconv", "KVP2LEICA", "1", project, catalogue, gsi});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "MSG:      3 poster konverteret ...\n");
    EXPECT_EQ(read_lines(gsi).size(), 4u);
}

} // namespace
} // namespace kvp::conv
