// LEICA2KVP: hand-made GSI-8 and GSI-16 raw data through the export, read back through the
// library's record readers.
#include "modules/kvpconv/exports.h"
#include "modules/kvpconv/tests/conv_test_support.h"

namespace kvp::conv {
namespace {

using namespace kvp::modlib;
using testing::cols;
using testing::ConversionTest;
using testing::Record;

// Label types of the instrument set-up the fixtures use.
const char* const kLabels = "2 11 84 85 86 88\r\n"
                            "3 11 21 22 31 87\r\n"
                            "4 11 21 22 31\r\n"
                            "6 11 81 82 83\r\n"
                            "6 11 81 82 83 71\r\n"
                            "10 41\r\n"
                            "10 41 42\r\n"
                            "10 41 42 43\r\n"
                            "11 11 32 331\r\n"
                            "11 11 32 332\r\n"
                            "11 11 32 333\r\n"
                            "11 11 83\r\n"
                            "12 11 25\r\n";

// A station, a measurement, two coordinate lines and a line of no known kind.
const char* const kShortRaw =
    "110001+00000100 84...0+12345678 85...0+72345678 86...0+00012345 88...0+00001500 \r\n"
    "110002+00000101 21.324+12345678 22.324+09876543 31...0+00012345 87...0+00001500 \r\n"
    "110003+00000200 81...0+12345678 82...0+72345678 83...0+00012345 \r\n"
    "110004+00000201 81...0+12345000 82...0+72345000 83...0+00010000 71....+00000KL1 \r\n"
    "junk line that matches nothing\r\n";

// The same kinds of lines in the long format, with full UTM coordinates.
const char* const kLongRaw = "*110001+0000000000000100 84...0+0000000512345678 85...0+0000006172345678 "
                             "86...0+0000000000012345 88...0+0000000000001500 \r\n"
                             "*110002+0000000000000101 21.324+0000000012345678 22.324+0000000009876543 "
                             "31...0+0000000000012345 87...0+0000000000001500 \r\n"
                             "*110003+000000000000A200 81...0+0000000512345678 82...0+0000006172345678 "
                             "83...6+0000000000123456 \r\n";

// What the record readers return for a number the record does not hold.
constexpr double kMissingReal = -999.999;

// The values of a type 4 record in the order rdet_ gives them. In the raw data hz comes from word
// 21, v from word 22, distance from word 31 and target, the reflector height, from word 87. The
// last two are eccentricities, set by correction codes.
struct Detail {
    std::string number, code;
    double hz = 0, v = 0, target = 0, distance = 0, along = 0, across = 0;
};

// The tests write raw lines, run the import and check the records and the log. The label file is
// what ties raw lines to record types, so a test with other sets of words writes its own over the
// one from SetUp.
class GsiImportTest : public ConversionTest {
  protected:
    void SetUp() override {
        ConversionTest::SetUp();
        raw = path("raw.gsi");
        labels = path("std.lab");
        catalogue = path("out.pkt");
        // Written for every test, while the raw file and any older catalogue are left to the test
        // itself.
        write_file(labels, kLabels);
    }

    void run(int32_t mode = -1) { run_with(mode, raw, catalogue, labels); }
    // The files come in the order of the export: raw data, catalogue, labels. The lengths follow
    // after the pointers, again in that order, and the project comes last in both groups.
    void run_with(int32_t mode, const std::string& r, const std::string& c, const std::string& l) {
        LEICA2KVP(&mode, r.data(), c.data(), l.data(), project.data(), static_cast<int32_t>(r.size()),
                  static_cast<int32_t>(c.size()), static_cast<int32_t>(l.size()),
                  static_cast<int32_t>(project.size()));
    }

    // Reads one type 4 record with the library's own reader, so the tests depend on the record's
    // contents and not on its columns.
    static Detail detail(const Record& r) {
        // Fixed fields of 12 and 10 characters padded with blanks. They are not taken as
        // terminated strings, which is why the views below are given their lengths before the
        // blanks are cut.
        char number[12], code[10];
        Detail d;
        int32_t position = 1;
        rdet_(CText(r.line), position, number, code, d.hz, d.v, d.target, d.distance, d.along, d.across);
        d.number = std::string(trim_right(std::string_view(number, 12)));
        d.code = std::string(trim_right(std::string_view(code, 10)));
        return d;
    }

    // The records of one type in file order. Called without its second argument, records() leaves
    // out the header lines; tests that count the whole file pass false.
    std::vector<Record> of_type(int32_t type) {
        std::vector<Record> out;
        for (const Record& r : records(catalogue))
            if (r.type == type) out.push_back(r);
        return out;
    }

    std::string raw, labels, catalogue;
};

// One raw line of each kind the standard labels cover for the total station, plus one that matches
// no label.
TEST_F(GsiImportTest, ShortFormatStationsMeasurementsAndCoordinates) {
    write_file(raw, kShortRaw);
    run();
    const auto all = records(catalogue, false);
    // Nine records from five raw lines: two header lines, the comment naming the raw file, four
    // converted lines, and two comments for the line that was not identified.
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(cols(all[0].line, 5, 35), "1==> Leica/WILD --> KVP        ");
    EXPECT_EQ(cols(all[1].line, 5, 17), "2==> Opgave: ");
    // The text is split after the escape because the "d" that follows would be read as one more
    // hex digit.
    EXPECT_EQ(std::string(trim_right(all[2].line.substr(4))), "3==> Leica/WILD r\xe5"
                                                              "data-fil: " +
                                                                  raw);
    EXPECT_EQ(all[3].type, 2);
    // Leading zeros are padding in a GSI word and are dropped: 00000100 is point 100,
    // left-justified in its twelve columns.
    EXPECT_EQ(cols(all[3].line, 4, 15), "100         ");

    // Unit digit 4 goes with five decimals in the angle words: 12345678 is 123.45678 and is kept
    // as 123.4568. The lengths have unit digit 0, millimetres, so 1500 is 1.50 m.
    const Detail d = detail(all[4]);
    EXPECT_EQ(all[4].type, 4);
    EXPECT_EQ(d.number, "101");
    EXPECT_NEAR(d.hz, 123.4568, 1e-9); // four angle decimals
    EXPECT_NEAR(d.v, 98.7654, 1e-9);
    EXPECT_NEAR(d.target, 1.50, 1e-9);
    EXPECT_NEAR(d.distance, 12.345, 1e-9);

    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].number, "200");
    EXPECT_NEAR(p[0].first, 12345.678, 1e-9);
    EXPECT_NEAR(p[0].second, 72345.678, 1e-9);
    EXPECT_NEAR(p[0].height, 12.345, 1e-9);
    // Word 71 gives the point its code, again without the zeros in front.
    EXPECT_EQ(p[1].code, "KL1");

    EXPECT_EQ(all[7].type, 8);
    EXPECT_EQ(std::string(trim_right(all[7].line.substr(4))), "Denne linie i input er ikke identificeret");
    EXPECT_EQ(std::string(trim_right(all[8].line.substr(4))), "junk line that matches nothing");
    ASSERT_EQ(log.messages.size(), 1u);
    // The message counts the five raw lines, the unidentified one included, and not the nine
    // records.
    EXPECT_EQ(log.messages[0], count_text(5));
    EXPECT_TRUE(log.errors.empty());
}

// The data part has sixteen characters here, so the coordinates come out with the digits that the
// short format has no room for.
TEST_F(GsiImportTest, LongFormatKeepsFullCoordinates) {
    write_file(raw, kLongRaw);
    run();
    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 1u);
    // Padding zeros are dropped up to the first other character, and the zeros inside the number
    // stay.
    EXPECT_EQ(p[0].number, "A200");
    EXPECT_NEAR(p[0].first, 512345.678, 1e-9);
    EXPECT_NEAR(p[0].second, 6172345.678, 1e-9);
    EXPECT_NEAR(p[0].height, 12.346, 1e-9); // 1/10 mm unit, three height decimals
    const auto d = of_type(4);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_NEAR(detail(d[0]).hz, 123.4568, 1e-9);
    EXPECT_EQ(log.messages[0], count_text(3));
}

// A coordinate line gives its point only the words it holds: no height without word 83 and no
// position without words 81 and 82, whatever the point before it had.
TEST_F(GsiImportTest, CoordinateLinesTakeNothingFromTheLineBefore) {
    // Each combination of words has its own label line, as a line whose words match no label would
    // end up as a comment.
    write_file(labels, "6 11 81 82 83\r\n6 11 81 82\r\n6 11 83\r\n6 11 81 82 71\r\n");
    write_file(raw, "110001+00000001 81...0+01000000 82...0+02000000 83...0+00030000 \r\n"
                    "110002+00000002 81...0+04000000 82...0+05000000 \r\n"
                    "110003+00000003 83...0+00060000 \r\n"
                    "110004+00000004 81...0+07000000 82...0+08000000 71....+00000KL1 \r\n");
    run();
    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 4u);
    // Points 2 and 4 follow a point with a height, and point 3 follows one with a position, so a
    // value carried over would replace the missing one expected here.
    struct Expected {
        const char* number;
        double first, second, height;
    } expected[] = {{"1", 1000, 2000, 30},
                    {"2", 4000, 5000, kMissingReal},
                    {"3", kMissingReal, kMissingReal, 60},
                    {"4", 7000, 8000, kMissingReal}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].number);
        EXPECT_EQ(p[i].number, expected[i].number);
        EXPECT_NEAR(p[i].first, expected[i].first, 1e-9);
        EXPECT_NEAR(p[i].second, expected[i].second, 1e-9);
        EXPECT_NEAR(p[i].height, expected[i].height, 1e-9);
    }
}

TEST_F(GsiImportTest, MeasurementLines) {
    // The added label line lets a measurement carry two code words, 72 and 73.
    write_file(labels, std::string(kLabels) + "3 11 21 22 31 72 73\r\n");
    write_file(raw, "110009+00000301 21...2+01000000 22...2+10000000 31...0+01000000 87...0+00001700 \r\n"
                    "110009+00000302 21...2+01000000 22...2+10000000 31...8+00000050 \r\n" // 0.5 mm
                    "110009+00000303 21...2+01000000 22...2+10000000 31...0+01000000 72....+00000K72 "
                    "73....+00000K73 \r\n"
                    "\"   110009+00000304 21...2+01000000 22...2+10000000 31...0+01000000 \r\n"
                    " 110009+00000305 21...2+01000000 22...2+10000000 31...0+01000000 \r\n");
    run();
    // Number, code, reflector height and distance are put into one text per record, so a failure
    // shows the whole sequence at once.
    std::vector<std::string> seen;
    for (const Record& r : of_type(4)) {
        const Detail d = detail(r);
        seen.push_back(d.number + " " + d.code + " " + format_real(d.target, 5, 2) + " " +
                       format_real(d.distance, 9, 3));
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  "301 ---------  1.70  1000.000", // the missing code, cut to the code field
                  "302 ---------  1.70  -999.999", // the reflector height kept; no distance
                  "303 K72  1.70  1000.000", "303 K73  1.70  1000.000", "304 ---------  1.70  1000.000"}));
    // The raw-file comment and two for the unidentified line: the notice and the line itself.
    EXPECT_EQ(comments(catalogue).size(), 3u); // the indented line is not identified
    EXPECT_EQ(log.messages[0], count_text(5));
}

TEST_F(GsiImportTest, PointsFromInformationWords) {
    // Record types 16 and 19 in the label file do not appear in the catalogue as such: both kinds
    // of line give ordinary points.
    write_file(labels, "6 11 81 82 83\r\n16 11 42 43\r\n19 11 44\r\n");
    write_file(raw, "*110001+0000000000000010 81...0+0000000000001000 82...0+0000000000002000 "
                    "83...0+0000000000003000 \r\n"
                    "*110002+0000000000000011 42....+00000000612.3456 43....+00000005123.4567 \r\n"
                    "*110003+0000000000000012 44....+0000000000000001 \r\n");
    run();
    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 3u);
    // The number is that of the first line, although this line has 11 in its own word 11.
    EXPECT_EQ(p[1].number, "10");
    // The words are in kilometres and cut to whole metres, not rounded: 612.3456 gives 612345 and
    // 5123.4567 gives 5123456.
    EXPECT_NEAR(p[1].first, 612345.0, 1e-9);
    EXPECT_NEAR(p[1].second, 5123456.0, 1e-9);
    EXPECT_EQ(p[2].number, "2"); // the record counter when the line came
    // The line has no word 83; 3.0 is the height from the first line, 3000 mm.
    EXPECT_NEAR(p[2].height, 3.0, 1e-9);
    EXPECT_EQ(log.messages[0], count_text(3));
}

TEST_F(GsiImportTest, CodeBlocksSetCodesAndLists) {
    // The same measurement follows each code block, so a change in the records can come from the
    // codes alone.
    const std::string measure = "110009+00000300 21...2+01000000 22...2+10000000 31...0+01000000 \r\n";
    write_file(raw, std::string("410001+00000031 \r\n") + measure + // 31 is no special code: a point code
                        "410002+000000A7 42....+000000K2 \r\n" + measure + // list B: A7 and K2
                        "410003+00000029 42....+00000PA1 43....+00000PA2 \r\n" + measure + // list A
                        "410004+00000030 \r\n" + measure);
    run();
    std::vector<std::string> codes;
    for (const Record& r : of_type(4))
        codes.push_back(detail(r).code);
    // One record for each code in force: one for the point code 31, two for list B, two for list
    // A. Code 30 brings list B back, so A7 and K2 must have been kept while list A was in use.
    EXPECT_EQ(codes, (std::vector<std::string>{"31", "A7", "K2", "PA1", "PA2", "A7", "K2"}));
    // Four code blocks and four measurements are counted as lines, although they give seven
    // records.
    EXPECT_EQ(log.messages[0], count_text(8));
}

TEST_F(GsiImportTest, WeatherCodeScalesDistances) {
    // Code 5 carries temperature and pressure in words 42 and 43. The measurement stands between a
    // valid pair and one with 200 degrees, so it is scaled by the first.
    write_file(raw, "410001+00000005 42....+00000020 43....+00001013 \r\n"
                    "110009+00000300 21...2+01000000 22...2+10000000 31...0+01000000 \r\n"
                    "410002+00000005 42....+00000200 43....+00001013 \r\n");
    run();
    const auto c = comments(catalogue);
    ASSERT_EQ(c.size(), 3u); // after the raw-file comment
    EXPECT_EQ(c[1], "Temperatur (C):  20,  Tryk (mb): 1013");
    EXPECT_EQ(c[2], "42....+00000200  43....+00001013"); // out of range: the words as they stand
    const auto d = of_type(4);
    ASSERT_EQ(d.size(), 1u);
    // 1000 m times 7 ppm is 0.007 m.
    EXPECT_NEAR(detail(d[0]).distance, 1000.007, 1e-9); // 7 ppm
}

// Code 9 steps back over the record before, and code 6 changes it. Both work on what this call has
// written, so the first code 9 must not reach back into the header.
TEST_F(GsiImportTest, CorrectionsReplaceOnlyRecordsOfThisCall) {
    write_file(raw, "410001+00000009 \r\n" // nothing of this call to step back over
                    "110009+00000301 21...2+01000000 22...2+10000000 31...0+01000000 \r\n"
                    "410002+00000009 \r\n" // the next measurement replaces this one
                    "110009+00000302 21...2+02000000 22...2+10000000 31...0+01000000 \r\n"
                    "410003+00000006 42....+00000250 \r\n"); // eccentricity along, in mm
    run();
    const auto all = records(catalogue, false);
    // Two header lines, the raw-file comment and one measurement. Point 301 has been overwritten
    // by 302.
    ASSERT_EQ(all.size(), 4u); // the header and the raw-file comment are still there
    EXPECT_EQ(cols(all[0].line, 5, 9), "1==> ");
    const Detail d = detail(all[3]);
    EXPECT_EQ(d.number, "302");
    // 250 mm was put into the record already written; no new record came from the code.
    EXPECT_NEAR(d.along, 0.25, 1e-9);
    // One error, for the first code 9. The second had a measurement to step back over and is
    // carried out silently.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].substr(0, 14), "NB: Rettelse u");
    // Neither the measurement that was replaced nor the correction lines are in the count.
    EXPECT_EQ(log.messages[0], count_text(1));
}

// Here no later record covers the one stepped over, so the file itself must be cut at the new end.
TEST_F(GsiImportTest, AStepBackAtTheEndDropsTheRecord) {
    // Longer than the new catalogue, so that an old tail would be seen.
    write_file(catalogue, std::string(3000, 'x') + "\r\n"); // an older, longer catalogue
    write_file(raw, "110009+00000301 21...2+01000000 22...2+10000000 31...0+01000000 \r\n"
                    "110009+00000302 21...2+01000000 22...2+10000000 31...0+01000000 \r\n"
                    "410002+00000009 \r\n");
    run();
    const auto d = of_type(4);
    // A record left behind the new end would show up here as a second measurement, 302.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(detail(d[0]).number, "301");
    EXPECT_EQ(read_file(catalogue).find('x'), std::string::npos);
    // The count goes down with the step back: two measurements were read and one remains.
    EXPECT_EQ(log.messages[0], count_text(1));
}

// Words 331, 332 and 333 give the back, fore and intermediate sight, each in its own field with
// the other two missing. Unit digit 8 is 1/100 mm, so 123456 is 1.23456 m and is kept as 1.235.
TEST_F(GsiImportTest, LevellingLines) {
    write_file(raw, "110001+0000L001 32...0+00025000 331..8+00123456 \r\n"
                    "110002+0000L002 32...0+00025000 332..8+00123456 \r\n"
                    "110003+0000L003 32...0+00025000 333..8+00123456 \r\n"
                    "110004+0000L003 83...0+00012345 \r\n");
    run();
    const auto lev = of_type(11);
    // Four raw lines give three records, because the line with word 83 has the point number of the
    // sight before it and fills in that record's height.
    ASSERT_EQ(lev.size(), 3u); // the height line completes the intermediate sight
    struct Expected {
        const char* number;
        double back, fore, intermediate, height;
    } expected[] = {{"L001", 1.235, -999.999, -999.999, -999.999},
                    {"L002", -999.999, 1.235, -999.999, -999.999},
                    {"L003", -999.999, -999.999, 1.235, 12.345}};
    for (std::size_t i = 0; i < 3; ++i) {
        char number[12], text[10];
        double v[5];
        int32_t position = 1;
        // The reader gives back, fore and intermediate sight, then distance and height, which is
        // the order of v below.
        rna2000_(CText(lev[i].line), position, number, v[0], v[1], v[2], v[3], v[4], text);
        EXPECT_EQ(std::string(trim_right(std::string_view(number, 12))), expected[i].number);
        EXPECT_NEAR(v[0], expected[i].back, 1e-9) << i;
        EXPECT_NEAR(v[1], expected[i].fore, 1e-9) << i;
        EXPECT_NEAR(v[2], expected[i].intermediate, 1e-9) << i;
        // 25000 mm in word 32, the same for all three sights.
        EXPECT_NEAR(v[3], 25.0, 1e-9) << i;
        EXPECT_NEAR(v[4], expected[i].height, 1e-9) << i;
    }
    // The height line is not counted beside the sight it completes.
    EXPECT_EQ(log.messages[0], count_text(3));
}

TEST_F(GsiImportTest, ShiftedCircleOffsetsTheNextDirections) {
    // The standard labels know the set-up line with word 25, the offset itself. This adds the one
    // with word 21, which announces a shift without giving its size.
    write_file(labels, std::string(kLabels) + "12 11 21\r\n");
    write_file(raw, "110001+00000001 25...2+03000000 \r\n" // the offset given: 30 gon
                    "110009+00000301 21...2+13000000 22...2+10000000 31...0+01000000 \r\n"
                    "110001+00000001 21...2+00000000 \r\n" // shifted: the next direction is the last one
                    "110009+00000302 21...2+01000000 22...2+10000000 31...0+01000000 \r\n"
                    "110009+00000303 21...2+02000000 22...2+10000000 31...0+01000000 \r\n");
    run();
    std::vector<double> hz;
    for (const Record& r : of_type(4))
        hz.push_back(detail(r).hz);
    ASSERT_EQ(hz.size(), 3u);
    // The circle reads 130 and the given offset is 30, which leaves 100.
    EXPECT_NEAR(hz[0], 100.0, 1e-9);
    EXPECT_NEAR(hz[1], 100.0, 1e-9); // 10 read on the shifted circle is 100 on the first
    // The shift was found from the measurement before: a reading of 10 that stands for 100 means
    // 90 is to be added, so 20 becomes 110.
    EXPECT_NEAR(hz[2], 110.0, 1e-9);
    EXPECT_EQ(comments(catalogue)[1], "NB: Fri opstilling, HZ-kreds forskudt!");
}

// Every call starts from a fresh state: a run that ends with a pending shift, a distance
// scale, a code list and a reflector height leaves nothing for the next run.
TEST_F(GsiImportTest, TwoCallsGiveTheSameResult) {
    const std::string other = path("other.gsi"), plain = path("plain.gsi");
    // This line has no code, no reflector height and no weather, so anything the other run left
    // behind would change its record.
    write_file(plain, "110009+00000301 21...2+13000000 22...2+10000000 31...0+01000000 \r\n");
    // Sets each kind of state that lasts beyond its own line. The shift and the code come last, so
    // they are still waiting for a measurement when the run ends.
    write_file(other, "410001+00000005 42....+00000020 43....+00001013 \r\n"
                      "410002+00000029 42....+00000PA1 43....+00000PA2 \r\n"
                      "110009+00000300 21...2+10000000 22...2+10000000 31...0+01000000 87...0+00001500 \r\n"
                      "110001+00000001 21...2+03000000 \r\n"
                      "410002+000000A7 \r\n");
    write_file(labels, std::string(kLabels) + "12 11 21\r\n");
    const std::string first = path("first.pkt"), second = path("second.pkt"), scratch = path("x.pkt");
    // The same raw file is run before and after the other one. The raw-file comment names it, so
    // two copies under different names would not compare equal.
    run_with(-1, plain, first, labels);
    run_with(-1, other, scratch, labels);
    run_with(-1, plain, second, labels);
    auto body = [&](const std::string& f) {
        std::vector<std::string> lines = read_lines(f);
        lines.erase(lines.begin()); // the first header line holds the time of the run
        return lines;
    };
    EXPECT_EQ(body(first), body(second));
    // The first and the third message: the counter starts again as well.
    EXPECT_EQ(log.messages.front(), log.messages.back());
}

// Whatever the raw data holds, the run must end with one count message and a catalogue of whole
// records of known types.
TEST_F(GsiImportTest, BadInputGivesAWellFormedCatalogue) {
    const std::string junk = testing::junk_bytes(12345, 4000);
    struct Case {
        const char* name;
        std::string bytes;
        // The count expected in the message, or -1 where it is not checked, as with the junk
        // bytes. The truncated case counts 2, so a last line without a line end is read too. The
        // end line gives 0: it is not counted, and the valid point after it is not read.
        int count;
    } cases[] = {
        {"empty file", "", 0},
        {"truncated word", "110002+00000101 21.324+1234\r\n110002+0000", 2},
        {"words of 15 characters",
         "110001+0000100 84...0+1234567 85...0+7234567 86...0+0001234 88...0+0000150\r\n", 1},
        {"line of 300 characters", std::string(300, '1') + "\r\n", 1},
        {"binary junk", junk, -1},
        {"end line", "! ----+\r\n110003+00000200 81...0+12345678 82...0+72345678 83...0+00012345 \r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the messages of earlier cases would add up and the check for exactly one
        // would fail from the second case on.
        log.messages.clear();
        write_file(raw, c.bytes);
        run();
        EXPECT_EQ(read_file(raw), c.bytes); // the raw data is only read
        ASSERT_EQ(log.messages.size(), 1u);
        if (c.count >= 0) {
            EXPECT_EQ(log.messages[0], count_text(c.count));
        }
        const auto all = records(catalogue, false);
        // The two header lines and the raw-file comment are there even for an empty file. This
        // also keeps back() below from being called on an empty text.
        ASSERT_GE(all.size(), 3u);
        for (const Record& r : all)
            EXPECT_TRUE(r.type == 2 || r.type == 4 || r.type == 6 || r.type == 8 || r.type == 11) << r.type;
        // The last record is complete with its line end, so a later call that appends starts on a
        // new line.
        EXPECT_EQ(read_file(catalogue).back(), '\n');
    }
}

TEST_F(GsiImportTest, FilesThatCannotBeOpenedAreReported) {
    write_file(raw, kShortRaw);
    // Each case has one bad path and two good ones, so the single error expected can be tied to
    // that path.
    struct Case {
        std::string raw, catalogue, labels;
        std::string error;
    } cases[] = {
        {path("none.gsi"), catalogue, labels, "Fil findes ikke: " + path("none.gsi")},
        {raw, catalogue, path("none.lab"), "Fil findes ikke: " + path("none.lab")},
        {raw, path("no/such/folder/out.pkt"), labels,
         "Fil kan ikke \xe5"
         "bnes: " +
             path("no/such/folder/out.pkt")},
    };
    for (const Case& c : cases) {
        // A new log for each case, with errors, messages and any prepared answers gone.
        log = {};
        // Removed before the call, so that a file found afterwards must come from this case.
        std::filesystem::remove(catalogue);
        run_with(-1, c.raw, c.catalogue, c.labels);
        ASSERT_EQ(log.errors.size(), 1u) << c.error;
        EXPECT_EQ(log.errors[0], padded(c.error, 80));
        EXPECT_TRUE(log.messages.empty()); // no count claims a conversion
        // A missing raw or label file must not leave an empty catalogue behind.
        EXPECT_FALSE(std::filesystem::exists(catalogue));
    }
}

TEST_F(GsiImportTest, FailedWritesAreNotCountedAsConverted) {
    // On Linux this device can be opened for writing, but writes to it fail for lack of space.
    // That gives a write error without filling a disk; other systems may not have it.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
    write_file(raw, kShortRaw);
    run_with(-1, raw, "/dev/full", labels);
    // How many errors come is left open, since it depends on how often the writing is tried; the
    // first one must be the write error.
    ASSERT_FALSE(log.errors.empty());
    EXPECT_EQ(log.errors[0].substr(0, 49), "NB: En fejl opstod under skrivning af et katalog:");
    ASSERT_EQ(log.messages.size(), 1u);
    // The count fills the first six columns. The message still comes, but with 0 and the Danish
    // word for a write error, although five raw lines were read.
    EXPECT_EQ(log.messages[0].substr(0, 6), "     0");
    EXPECT_NE(log.messages[0].find("skrivefejl"), std::string::npos);
}

TEST_F(GsiImportTest, AppendingKeepsTheCatalogueAndSilencedErrorsComeBack) {
    // Record types 150 and 151 are not accepted, and each gives an error. With the code 9 that has
    // nothing to step back over, a call has three errors to report.
    write_file(labels, std::string("150 11\r\n151 11\r\n") + kLabels);
    write_file(raw, "410001+00000009 \r\n"
                    "110003+00000200 81...0+12345678 82...0+72345678 83...0+00012345 \r\n");
    write_file(catalogue, " 6 OLD          K           1.000         2.000\r\n");
    log.error_answers = {1}; // the user declines further errors of this call
    // Mode 2000 appends to the catalogue.
    run(2000);
    // The answer to the first report silences the second label error and the correction.
    EXPECT_EQ(log.errors.size(), 1u);
    const auto p = points(catalogue);
    ASSERT_EQ(p.size(), 1u); // the old point stands where records() skips the header
    const auto lines = read_lines(catalogue);
    // The old record is still first and unchanged; the code 9 did not step back into it.
    EXPECT_EQ(lines[0], " 6 OLD          K           1.000         2.000");
    EXPECT_EQ(lines.size(), 5u); // old point, header, raw-file comment, new point
    run(-1);
    // One error from the first call and three from the second, so the user's answer holds for one
    // call only.
    EXPECT_EQ(log.errors.size(), 4u); // both label reports and the skipped correction again
}

TEST_F(GsiImportTest, ThroughKvprun) {
    write_file(raw, kShortRaw);
    // Longer than the result, to show that the program's run cuts the old file as well.
    write_file(catalogue, std::string(5000, 'z') + "\r\n");
    const auto r =
        testing::run_captured(KVPRUN_PATH, {"kvpconv", "LEICA2KVP", "-1", raw, catalogue, labels, project});
    EXPECT_EQ(r.status, 0);
    // The standard output holds the count message and nothing else, so no error was printed there.
    EXPECT_EQ(r.out, "MSG:      5 poster konverteret ...\n");
    EXPECT_EQ(points(catalogue).size(), 2u);
    // A stop at the count message: the catalogue is complete and holds no older tail.
    write_file(catalogue, std::string(5000, 'z') + "\r\n");
    // The variable supplies the answer 1 to the message, which asks the program to stop. By then
    // the catalogue must already be closed at its right length.
    const auto stopped =
        testing::run_captured(KVPRUN_PATH, {"kvpconv", "LEICA2KVP", "-1", raw, catalogue, labels, project},
                              {"KVPDLL_MSG_ANSWERS=1"});
    // Stopping at the message is the user's choice and not a failure, so the status stays 0.
    EXPECT_EQ(stopped.status, 0);
    EXPECT_EQ(points(catalogue).size(), 2u);
    EXPECT_EQ(read_file(catalogue).find('z'), std::string::npos);
}

} // namespace
} // namespace kvp::conv
