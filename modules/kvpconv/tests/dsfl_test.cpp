// DSFL2KVP and KVP2DSFL: the lines written, the codes translated and round trips between them.
#include <algorithm>
#include <cstdio>

#include "modules/kvpconv/dsfl_export.h"
#include "modules/kvpconv/exports.h"
#include "modules/kvpconv/tests/conv_test_support.h"

namespace kvp::conv {
namespace {

using namespace kvp::modlib;
using testing::ConversionTest;
using testing::PointRecord;
using testing::run_captured;

// A code-table row in the fixed columns: code, %K, %U, ACC, then the defaults.
std::string row(const std::string& code, const std::string& k, const std::string& u, int acc = 0,
                const std::string& description = "-") {
    // The fixed widths matter: code in 3 columns, %K in 2, %U in 7, with single blanks between
    // them, so the first 14 characters of a row identify it. The tests on created tables compare
    // exactly that stretch.
    std::string l = padded(code, 3) + " " + padded(k, 2) + " " + padded(u, 7) + "  " + format_int(acc, 3) +
                    "  1   0 0  0   0 -         1.00    1.00 " + padded(description, 19) + " -  ";
    return l + "\r\n";
}

// Fixture for both directions. A test writes the code table and its input under the names set in
// SetUp, calls to_dsfl or to_catalogue, and then inspects the output file together with the log
// kept by the base class. The two helpers share the table and listing names, so a table created by
// one call is the input of the next unless the test removes it.
class DsflTest : public ConversionTest {
  protected:
    // Names are set here but no file is written, so a test that needs a code table must write it
    // before converting.
    void SetUp() override {
        ConversionTest::SetUp();
        table = path("dsfl.kod");
        dsfl = path("map.dsf");
        catalogue = path("in.pkt");
        back = path("back.pkt");
        listing = path("list.res");
    }
    // Exports the catalogue `from` into the file `dsfl`, overwriting what a former call left
    // there. With the defaults the result is in Y, X order, without heights, with areas as %F
    // objects and without text sizes or shift.
    void to_dsfl(const std::string& from, const std::string& order = "YX", int32_t heights = 0,
                 int32_t areas_as_lines = 0, int32_t text_sizes = 0, const std::string& shift1 = "0.00",
                 const std::string& shift2 = "0.00") {
        const int32_t zero = 0, one = 1, scale = 1000;
        const std::string sys = "DKTM1", hsys = "DVR90", answer = "-", filter = path("filter.tmp");
        // The texts stand in the order in which the export takes them, which is not the order of
        // this helper's parameters: shift2 comes before shift1 and the output file before the
        // input. Taking both address and length from one index keeps the two lists in step.
        const std::string* t[12] = {&shift2, &shift1, &sys, &order, &hsys, &project,
                                    &dsfl,   &from,   &table, &answer, &listing, &filter};
        auto len = [](const std::string* s) { return static_cast<int32_t>(s->size()); };
        // Ten numbers go by address, then twelve text addresses, then the twelve lengths in the
        // same order. A text added in the middle has to be added at the same place in both halves.
        KVP2DSFL(&one, &zero, &heights, &zero, &areas_as_lines, &zero, &zero, &zero, &text_sizes, &scale,
                 t[0]->data(), t[1]->data(), t[2]->data(), t[3]->data(), t[4]->data(), t[5]->data(), t[6]->data(),
                 t[7]->data(), t[8]->data(), t[9]->data(), t[10]->data(), t[11]->data(), len(t[0]), len(t[1]),
                 len(t[2]), len(t[3]), len(t[4]), len(t[5]), len(t[6]), len(t[7]), len(t[8]), len(t[9]),
                 len(t[10]), len(t[11]));
    }
    // Reads a DSFL file into the catalogue `to`. new_table lets unknown codes be added to the
    // table, control_database turns on the linking of texts to `database`, and links_out, when
    // given, receives the number of links.
    void to_catalogue(const std::string& from, const std::string& to, int32_t new_table = 0,
                      int32_t control_database = 0, const std::string& database = "-----",
                      int32_t* links_out = nullptr, int32_t field_copy = 0) {
        const int32_t mode = -1, zero = 0, one = 1, scale = 1000;
        // Starts at 0 on each call, so a count from an earlier conversion can't show up in
        // links_out.
        int32_t links = 0;
        const std::string prefix = "-";
        DSFL2KVP(&mode, &zero, &field_copy, &control_database, &zero, &links, &new_table, &one, &scale, project.data(),
                 from.data(), table.data(), to.data(), listing.data(), database.data(), prefix.data(),
                 static_cast<int32_t>(project.size()), static_cast<int32_t>(from.size()),
                 static_cast<int32_t>(table.size()), static_cast<int32_t>(to.size()),
                 static_cast<int32_t>(listing.size()), static_cast<int32_t>(database.size()),
                 static_cast<int32_t>(prefix.size()));
        if (links_out) *links_out = links;
    }
    // The lines after the header, with trailing blanks removed. The tests index into this list, so
    // dropping the %H lines keeps those indexes the same whether or not heights add lines to the
    // header.
    std::vector<std::string> body() {
        std::vector<std::string> out;
        for (const std::string& l : read_lines(dsfl))
            if (l.rfind("%H", 0) != 0) out.push_back(std::string(trim_right(l)));
        return out;
    }
    std::string table, dsfl, catalogue, back, listing;
};

// The last digit of a four-digit code tells the point's role and the first three are the row in
// the code table. Points 3 to 5 (2001, 2001, 2009) form one line of row 200, points 6 to 9 a
// second line that changes form at 2002, and points 10 to 12 an area closed by 3008. The two type
// 10 records are texts that differ in angle and justification, so that each choice gives a
// different DSFL line.
const char* const kCatalogue = " 8  1==> header\r\n"
                               " 8  2==> header\r\n"
                               " 6 1            1000          1000.000      2000.000        10.000\r\n"
                               " 6 2            1000          1010.000      2010.000        11.000\r\n"
                               " 6 3            2001          1100.000      2100.000        12.000\r\n"
                               " 6 4            2001          1110.000      2100.000        13.000\r\n"
                               " 6 5            2009          1120.000      2110.000        14.000\r\n"
                               " 6 6            2001          1200.000      2200.000        15.000\r\n"
                               " 6 7            2002          1210.000      2200.000        16.000\r\n"
                               " 6 8            2002          1220.000      2210.000        17.000\r\n"
                               " 6 9            2009          1230.000      2220.000        18.000\r\n"
                               " 6 10           3001          1300.000      2300.000        19.000\r\n"
                               " 6 11           3001          1310.000      2300.000        20.000\r\n"
                               " 6 12           3008          1310.000      2310.000        21.000\r\n"
                               "10 400          1400.000      2400.000     0.000   250.000  0 Vej 1\r\n"
                               "10 400          1410.000      2410.000    90.000   250.000  7 Vej 2\r\n";

// Rows 200 and 300 share the ACC value 5, and 300 alone has a description, which shows when %N and
// %B are written. Row 400 is a %D code and serves the texts.
std::string table_rows() {
    return row("100", "KR", "PKT", 0) + row("200", "KR", "VEJ", 5) + row("300", "KR", "BYG", 5, "Bygning") +
           row("400", "D", "NAVN", 0);
}

// Covers one full export: points, lines with a change of form, an area, texts, the header's range
// and the message with the count.
TEST_F(DsflTest, WritesObjectsTextsAndCodeRecords) {
    write_file(table, table_rows());
    write_file(catalogue, kCatalogue);
    to_dsfl(catalogue);
    // Traced from kCatalogue: %N comes once before VEJ and is not repeated for BYG, which has the
    // same 5. In the second line object, point 7 (code 2002) still ends the %L1KR part, and points
    // 8 and 9 follow under %L3KS. The area keeps its three points without repeating the first.
    // Text angles are turned into gon counted backwards from 400: 0 degrees gives %VV 400, and 90
    // degrees, or 100 gon, gives %VV 300.
    const std::vector<std::string> expected = {
        "%KKR%UPKT",
        "%P1K        1000.000    2000.000",
        "%P1K        1010.000    2010.000",
        "%N   5",
        "%KKR%UVEJ",
        "%L1KR       1100.000    2100.000    1110.000    2100.000    1120.000    2110.000",
        "%L1KR       1200.000    2200.000    1210.000    2200.000",
        "%L3KS       1220.000    2210.000    1230.000    2220.000",
        "%KKR%UBYG %B Bygning",
        "%F1KR       1300.000    2300.000    1310.000    2300.000    1310.000    2310.000",
        "%VV 400",
        "%DNAVN \"Vej 1\"",
        "%T1         1400.000    2400.000",
        "%D",
        "%VV 300",
        "%DNAVN \"Vej 2\"",
        "%T5         1410.000    2410.000",
        "%D",
        "%D",
        "%S",
    };
    EXPECT_EQ(body(), expected);
    const auto lines = read_lines(dsfl);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(trim_right(lines[0]), "%H1 DKTM1");
    EXPECT_EQ(trim_right(lines[1]), "%H3 YX");
    // The largest values come from the second text at 1410, 2410, since the points end at 1310 and
    // 2310: texts count in the range too.
    EXPECT_EQ(trim_right(lines[2]), "%H4     1410.000    2410.000");
    EXPECT_EQ(trim_right(lines[3]), "%H5     1000.000    2000.000");
    ASSERT_EQ(log.messages.size(), 1u);
    // The 12 are the type 6 records; the two texts are not in the count. The text is in a
    // single-byte character set, hence the escaped letter.
    EXPECT_EQ(trim_right(log.messages[0]), "    12 punkter l\xe6st fra " + catalogue);
    // The streamed part is evaluated only when the check fails, that is when there is an error to
    // index.
    EXPECT_TRUE(log.errors.empty()) << log.errors[0];
}

// Areas as closed lines, the range's missing heights, and an empty catalogue's header.
TEST_F(DsflTest, HeaderAndAreaForms) {
    write_file(table, table_rows());
    write_file(catalogue, " 6 10           3001          1300.000      2300.000\r\n"
                          " 6 11           3001          1310.000      2300.000\r\n"
                          " 6 12           3008          1310.000      2310.000\r\n");
    to_dsfl(catalogue, "XY", 0, 1); // X first: each point's second number first
    // body() starts with the %N and %KKR lines, so the object is at index 2. It is %L1KR where the
    // area option off would give %F1KR.
    EXPECT_EQ(body()[2], "%L1KR       2300.000    1300.000    2300.000    1310.000    2310.000    1310.000");
    // A closed line has to repeat its first point. Three points fit on a line, so this fourth one
    // goes to a continuation line that starts with blanks.
    EXPECT_EQ(body()[3], "            2300.000    1300.000");

    // These points have no height column. The order still gets its height letter, because the
    // letter follows the option and not the data, and a warning is logged. With heights on, %H3
    // stands at index 2 instead of 1.
    to_dsfl(catalogue, "XY", 1);
    auto lines = read_lines(dsfl);
    EXPECT_EQ(trim_right(lines[2]), "%H3 XYZ");
    ASSERT_FALSE(log.errors.empty());
    EXPECT_EQ(trim_right(log.errors.back()), "Advarsel: Koter valgt, men ingen fundet i data !");

    // With no points there is no range to compute; %H4 and %H5 are then written as zeros, three
    // numbers each because heights are on, and the body holds just the closing %D and %S.
    write_file(catalogue, "");
    log.errors.clear();
    to_dsfl(catalogue, "NE", 1);
    lines = read_lines(dsfl);
    EXPECT_EQ(trim_right(lines[2]), "%H3 NEH");
    EXPECT_EQ(trim_right(lines[3]), "%H4        0.000       0.000       0.000");
    EXPECT_EQ(trim_right(lines[4]), "%H5        0.000       0.000       0.000");
    EXPECT_EQ(body(), (std::vector<std::string>{"%D", "%S"}));
    // One error in total: the message about missing points replaces the warning about missing
    // heights seen above.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("Ingen punkter"), std::string::npos);
}

// The letters in %H3 must match the number of values per point. A height letter in the order is
// dropped when heights are off (XYZ gives XY), and a missing one is added when they are on: Z
// after X and Y, H after E and N. One already there is not doubled, as NEH shows.
TEST_F(DsflTest, HeightLetterFollowsWhatIsWritten) {
    struct Case {
        const char* order;
        bool heights;
        const char* letters;
    } cases[] = {{"XY", false, "XY"}, {"YX", true, "YXZ"}, {"EN", true, "ENH"},
                 {"XYZ", false, "XY"}, {"NEH", true, "NEH"}};
    for (const Case& c : cases)
        EXPECT_EQ(dsfl::coordinate_order_letters(c.order, c.heights), c.letters) << c.order;
}

// A line whose later objects were mistaken: a text and points without coordinates between
// objects must not shift which objects are areas.
TEST_F(DsflTest, AreaOrLineIsDecidedPerObject) {
    write_file(table, table_rows());
    write_file(catalogue, "10 400          1400.000      2400.000     0.000   250.000  0 A\r\n"
                          " 6 20           2001\r\n"
                          " 6 21           2009\r\n"
                          " 6 1            3001          1300.000      2300.000\r\n"
                          " 6 2            3001          1310.000      2300.000\r\n"
                          " 6 3            3008          1310.000      2310.000\r\n"
                          " 6 4            2001          1100.000      2100.000\r\n"
                          " 6 5            2009          1120.000      2110.000\r\n");
    to_dsfl(catalogue);
    const auto b = body();
    // Searches the whole body for a line with this beginning, because the test is about the form
    // of the objects and not about their place in the file.
    const auto has = [&](const std::string& prefix) {
        return std::any_of(b.begin(), b.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(has("%F1KR       1300.000"));
    EXPECT_TRUE(has("%L1KR       1100.000"));
}

// Exports kCatalogue and reads the result back, then compares codes, coordinates and texts with
// the original.
TEST_F(DsflTest, RoundTripGivesPointsAndCodesBack) {
    write_file(table, table_rows());
    write_file(catalogue, kCatalogue);
    // Every order the shell offers, with and without heights and a parallel shift: the numbers
    // follow the %H3 letters, %H6 too, so the reader puts each coordinate back in its place.
    const struct {
        const char* order;
        int32_t heights;
        const char* shift1;
        const char* shift2;
    } runs[] = {{"YX", 0, "0.00", "0.00"},  {"YX", 1, "0.00", "0.00"},  {"XY", 0, "100", "7"},
                {"XYZ", 1, "100", "7"},     {"EN", 0, "0.00", "0.00"},  {"ENH", 1, "12.5", "0"},
                {"NE", 0, "0", "-3"},       {"NEH", 1, "0.00", "0.00"}, {"YXZ", 1, "5", "5"}};
    for (const auto& run : runs) {
        const int32_t heights = run.heights;
        SCOPED_TRACE(run.order);
        // The shifts are given to the writer alone. to_catalogue gets none, so the original
        // coordinates can come back only through the %H6 line in the file.
        to_dsfl(catalogue, run.order, heights, 0, 0, run.shift1, run.shift2);
        to_catalogue(dsfl, back);
        const auto in = points(catalogue);
        const auto out = points(back);
        // Must stop the test on a difference, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(out.size(), in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            EXPECT_EQ(out[i].code, in[i].code) << i;
            EXPECT_NEAR(out[i].first, in[i].first, 1e-6) << i;
            EXPECT_NEAR(out[i].second, in[i].second, 1e-6) << i;
            // Without heights the DSFL file holds two numbers per point, so there is no height to
            // get back.
            if (heights) {
                EXPECT_NEAR(out[i].height, in[i].height, 1e-6) << i;
            }
        }
        std::vector<double> angles;
        std::vector<int32_t> justifications;
        for (const auto& r : records(back)) {
            // points() covers the type 6 records; the texts are type 10 and have to be taken apart
            // here.
            if (r.type != 10) continue;
            char code[10], text[80];
            double first = 0, second = 0, angle = 0, size = 0;
            int32_t justification = 0, position = 1;
            rtext_(CText(r.line), position, code, first, second, angle, size, justification, text);
            angles.push_back(angle);
            justifications.push_back(justification);
        }
        ASSERT_EQ(angles.size(), 2u);
        // The angle 0 went out as %VV 400, a full turn, and must come back as 0 and not as 360.
        // The second went out as 300 and comes back as 90.
        EXPECT_NEAR(angles[0], 0.0, 1e-9);
        EXPECT_NEAR(angles[1], 90.0, 1e-9);
        // Justification 0 was written as %T1 and 7 as %T5, and both must map back to the numbers
        // they came from.
        EXPECT_EQ(justifications, (std::vector<int32_t>{0, 7}));
    }
}

// The reader: %H3 order and offsets, missing values, arcs, continuation lines, and that
// nothing of one call's header reaches the next.
TEST_F(DsflTest, ReadsOrderOffsetsAndMissingValues) {
    write_file(table, table_rows());
    // Four points under one %P1K, spread over three lines: (1, 2), (3, 4), (-1, 5) and (-, 6). %H7
    // makes -1 the mark for a missing value, and %S stands on the same line as the last numbers,
    // so the reader has to work by items and not by whole lines.
    write_file(dsfl, "%H3 XY\r\n%H6 100 200\r\n%H7 -1\r\n%KKR%UPKT\r\n%P1K 1 2\r\n 3 4 -1 5\r\n - 6 %S\r\n");
    to_catalogue(dsfl, back);
    const auto p = points(back);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].number, "1");
    // Row 100 of the table with the role digit 0, which marks a single point.
    EXPECT_EQ(p[0].code, "1000");
    EXPECT_NEAR(p[0].first, 202, 1e-9); // Y is the second number plus the second offset
    EXPECT_NEAR(p[0].second, 101, 1e-9);
    EXPECT_NEAR(p[1].first, 204, 1e-9);
    // A missing value must be recognised before the offset is added; otherwise -1 + 100 would give
    // the believable coordinate 99. The other coordinate of the point is kept: 5 + 200 = 205.
    EXPECT_TRUE(miss_real_(p[2].second)); // X given as -1, the marker
    EXPECT_NEAR(p[2].first, 205, 1e-9);
    EXPECT_TRUE(miss_real_(p[3].second)); // a lone dash
    EXPECT_NEAR(p[3].first, 206, 1e-9);

    // The next file has no %H3: its coordinates are reported, not read in the old order.
    write_file(path("next.dsf"), "%KKR%UPKT\r\n%P1K 1 2\r\n%S\r\n");
    // The log gathers messages over several calls, so it is emptied before a count that concerns
    // the next call alone.
    log.errors.clear();
    to_catalogue(path("next.dsf"), back);
    EXPECT_TRUE(points(back).empty());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("%H3"), std::string::npos);
}

TEST_F(DsflTest, LinesAreasAndArcs) {
    write_file(table, table_rows());
    // The first object goes from (0, 0) to (10, 0), and %L3KC continues it with an arc of radius 5
    // to (10, 10). The last object is an arc of radius 1 from (0, 0) to (10, 10), whose chord of
    // about 14.1 exceeds the diameter 2, so no such circle exists. It belongs to BYG but is given
    // as %L, and so ends in 3009, while the %F area ends in 3008.
    write_file(dsfl, "%H3 YX\r\n%KKR%UVEJ\r\n%L1KR 0 0 10 0\r\n%L3KC R 5 10 10\r\n"
                     "%KKR%UBYG\r\n%F1KR 0 0 1 0 1 1\r\n%L1KC 0 0 R 1 10 10 %S\r\n");
    to_catalogue(dsfl, back);
    const auto p = points(back);
    std::vector<std::string> codes;
    for (const PointRecord& q : p)
        codes.push_back(q.code);
    // The arc's middle point follows its start vertex with the same number and code; an arc
    // whose chord is longer than its diameter gets none, and is reported.
    EXPECT_EQ(codes, (std::vector<std::string>{"2001", "2003", "2003", "2009", "3001", "3001", "3008", "3003",
                                               "3009"}));
    ASSERT_GE(p.size(), 3u);
    EXPECT_EQ(p[2].number, p[1].number);
    // The chord from (10, 0) to (10, 10) is as long as the diameter, so the centre is its midpoint
    // (10, 5) and the arc's middle point must lie 5 from there. The test leaves open on which
    // side.
    EXPECT_NEAR(std::hypot(p[2].first - 10 - 5 * 0, p[2].second - 5) , 5.0, 1e-6);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("radius"), std::string::npos);
}

TEST_F(DsflTest, NewCodeTableAndUnknownCodes) {
    // Holds three pairs for the table in the order VEJ, BYG, NAVN. The last line has the text and
    // its %T5 together, which the reader must not split up or lose.
    write_file(dsfl, "%H3 YX\r\n%N 7\r\n%KKR%UVEJ %B Vejkant\r\n%L1KR 0 0 1 1\r\n%KKR%UBYG\r\n%P1K 5 5\r\n"
                     "%DNAVN \"Torvet\" %T5 3 4\r\n%D\r\n%S\r\n");
    // The table must be absent, so that the reader has to create it.
    std::filesystem::remove(table);
    to_catalogue(dsfl, back, 1);
    auto lines = read_lines(table);
    ASSERT_GE(lines.size(), 9u) << read_file(table) << log.errors.size();
    // Only the start of the heading is compared, up to the bracket. The first six lines carry the
    // mark 999 and are comments, so the code rows begin at index 6.
    EXPECT_EQ(lines[0].rfind("999   KVP <--> DSFL <--> Intergraph kodetabel (", 0), 0u);
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i)].substr(0, 3), "999");
    // New codes are numbered from 101 in the order in which they are met, and the %B text goes
    // into the row as its description.
    EXPECT_EQ(lines[6].substr(0, 14), "101 KR VEJ    ");
    EXPECT_NE(lines[6].find("Vejkant"), std::string::npos);
    EXPECT_EQ(lines[7].substr(0, 14), "102 KR BYG    ");
    EXPECT_EQ(lines[8].substr(0, 14), "103 D  NAVN   ");
    const auto p = points(back);
    ASSERT_EQ(p.size(), 3u);
    // The line's two points get row 101 with the digits 1 for the start and 9 for the end; the BYG
    // point gets row 102 with 0.
    EXPECT_EQ(p[0].code, "1011");
    EXPECT_EQ(p[1].code, "1019");
    EXPECT_EQ(p[2].code, "1020");
    const auto all = records(back);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& r) { return r.type == 10; }), 1)
        << "a %T after the text on its line";

    // Read with that table again: every code is found; the table keeps its rows.
    log.errors.clear();
    // new_table is still on, but the table now exists. Adding rows again would give the same pair
    // two codes, so the file must stay line for line the same.
    to_catalogue(dsfl, back, 1);
    EXPECT_EQ(read_lines(table), lines);
    EXPECT_TRUE(log.errors.empty());

    // An unknown pair is reported once, listed once, and its objects skipped.
    write_file(path("odd.dsf"), "%H3 YX\r\n%KKR%UXXX\r\n%P1K 1 1\r\n%KKR%UXXX\r\n%P1K 2 2\r\n%KKR%UBYG\r\n%P1K 3 3\r\n%S\r\n");
    // Without new_table an unknown pair is not added. Both XXX points are dropped, and the BYG
    // point after them proves that reading goes on.
    to_catalogue(path("odd.dsf"), back);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(trim_right(log.errors[0]), " En eller flere koder kunne ikke findes i tabel");
    ASSERT_EQ(points(back).size(), 1u);
    const std::string list = read_file(listing);
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n') > 0, true);
    std::size_t n = 0;
    // Moves on by one character after a hit, so a second listing of the pair would raise n to 2.
    for (std::size_t i = list.find("%KKR    %UXX"); i != std::string::npos; i = list.find("%KKR    %UXX", i + 1))
        ++n;
    EXPECT_EQ(n, 1u);
}

TEST_F(DsflTest, ALevelStandingAloneInItsFieldGoesToTheNewCodeRow) {
    // Builds a table from scratch for one line object, optionally with a level line before its
    // code, and returns the first code row. An empty string means that no row came after the six
    // comment lines, which the later checks on the row's start then catch.
    const auto created_row = [&](const std::string& level_line) {
        write_file(dsfl, "%H3 YX\r\n" + level_line + "%KKR%UVEJ\r\n%L1KR 0 0 1 1\r\n%S\r\n");
        std::filesystem::remove(table);
        to_catalogue(dsfl, back, 1, 0, "-----", nullptr, 1);
        const auto lines = read_lines(table);
        return lines.size() > 6 ? lines[6] : std::string();
    };
    const std::string plain = created_row(""), levelled = created_row("%N 7\r\n");
    ASSERT_EQ(plain.substr(0, 14), "101 KR VEJ    ");
    ASSERT_EQ(levelled.substr(0, 14), "101 KR VEJ    ");
    // The rows differ in the level alone: a 7 where the plain row has its 0.
    ASSERT_EQ(plain.size(), levelled.size());
    // Counts the differing characters and remembers the place of the last. The lengths were found
    // equal before, so the index is valid in both rows, and with a count of 1 `at` is the one
    // place that differs.
    std::size_t differing = 0, at = 0;
    for (std::size_t i = 0; i < plain.size(); ++i)
        if (plain[i] != levelled[i]) ++differing, at = i;
    EXPECT_EQ(differing, 1u) << plain << "\n" << levelled;
    EXPECT_EQ(levelled[at], '7');
}

TEST_F(DsflTest, TextSizeRotationAndUnwritableCharacters) {
    write_file(table, table_rows());
    // The text contains a percent sign and quotation marks, which DSFL itself uses to start codes
    // and to enclose texts. The size 250.000 appears in the file as 2.5.
    write_file(catalogue, "10 400          1400.000      2400.000    90.000   250.000  7 50% \"rabat\"\r\n");
    to_dsfl(catalogue, "YX", 0, 0, 1);
    const auto b = body();
    EXPECT_NE(std::find(b.begin(), b.end(), "%TT5   2.5"), b.end());
    EXPECT_NE(std::find(b.begin(), b.end(), "%TT6   2.5"), b.end());
    // One message covers the text, though it has several such characters.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("DSFL"), std::string::npos);

    // The exported file must remain readable: one text record comes back and the odd characters
    // start no record of their own.
    to_catalogue(dsfl, back);
    const auto r = records(back);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].type, 10);
}

// The control database: tables made by GDAL, the control record appended with the next
// entity number, one record per completed text in the file's own table, and the link points.
TEST_F(DsflTest, ControlDatabaseLinksTexts) {
    using modlib::testing::find_program;
    using modlib::testing::run_program;
    const std::string ogr2ogr = find_program("ogr2ogr"), ogrinfo = find_program("ogrinfo");
    if (ogr2ogr.empty() || ogrinfo.empty()) GTEST_SKIP() << "GDAL's ogr2ogr and ogrinfo are not installed";
    write_file(table, table_rows());
    // Three texts with a position each, so that numbering, coordinates and contents can be told
    // apart in the database.
    write_file(dsfl, "%H3 YX\r\n%DNAVN \"Torvet\"\r\n%T1 10 20\r\n%DNAVN \"Gaden\"\r\n%T1 30 40\r\n"
                     "%DNAVN \"Pladsen\"\r\n%T1 50 60\r\n%D\r\n%S\r\n");
    // Set to a value that no count can have, so the 0 below must come from the call.
    int32_t links = -1;
    to_catalogue(dsfl, back, 0, 1, "MAP", &links);
    EXPECT_EQ(links, 0);
    ASSERT_FALSE(log.errors.empty());
    EXPECT_EQ(trim_right(log.errors[0]), "KVP kontrol database ikke fundet");
    // Three records means texts alone, without link points, as there was no control database to
    // link to.
    EXPECT_EQ(records(back).size(), 3u); // the texts are still converted

    // The row already there has the entity number 7, so the number given to MAP must be 8.
    write_file(path("ctrl.csv"), "DBFILE,ENTITY,DBTYPE,NUMKEYS,KEY1,KEY2,KEY3,DSFL1,DSFL2,DSFL3,DBIDX\n"
                                 "OTHER,7,ODB,1,VEJNAVN,,,NAVN,,,OTHER\n");
    // GDAL's CSV driver takes column types and widths from the .csvt file beside the .csv. Without
    // it, every column would become text of a default width.
    write_file(path("ctrl.csvt"), "\"String(8)\",\"String(8)\",\"String(3)\",\"String(8)\",\"String(10)\","
                                  "\"String(10)\",\"String(10)\",\"String(10)\",\"String(10)\",\"String(10)\","
                                  "\"String(8)\"\n");
    ASSERT_TRUE(run_program({ogr2ogr, "-f", "ESRI Shapefile", path("kvpctrl.dbf"), path("ctrl.csv")}));
    // A heading and no rows: the table for the texts starts empty, so its MSLINK numbers start at
    // 1.
    write_file(path("map.csv"), "MSLINK,C1,C2,VEJNAVN\n");
    write_file(path("map.csvt"), "\"Integer(8)\",\"Real(12.3)\",\"Real(12.3)\",\"String(10)\"\n");
    ASSERT_TRUE(run_program({ogr2ogr, "-f", "ESRI Shapefile", path("MAP.dbf"), path("map.csv")}));

    log.errors.clear();
    // The name is given with its extension this time, while the control record below must hold MAP
    // without it.
    to_catalogue(dsfl, back, 0, 1, "MAP.DBF", &links);
    EXPECT_TRUE(log.errors.empty()) << log.errors[0];
    EXPECT_EQ(links, 3);
    const auto control = run_program({ogrinfo, "-al", "-q", path("kvpctrl.dbf")});
    ASSERT_TRUE(control);
    EXPECT_NE(control->find("DBFILE (String) = MAP"), std::string::npos) << *control;
    EXPECT_NE(control->find("ENTITY (String) = 8"), std::string::npos) << *control;
    const auto table_out = run_program({ogrinfo, "-al", "-q", path("MAP.dbf")});
    ASSERT_TRUE(table_out);
    // Rows are numbered in the order of the texts. C1 is the first coordinate and C2 the second:
    // Gaden at (30, 40) gives C1 30, and Pladsen at (50, 60) gives C2 60.
    for (const char* want : {"MSLINK (Integer) = 1", "MSLINK (Integer) = 2", "MSLINK (Integer) = 3",
                             "VEJNAVN (String) = Gaden", "C1 (Real) = 30.000", "C2 (Real) = 60.000"})
        EXPECT_NE(table_out->find(want), std::string::npos) << want << "\n" << *table_out;
    const auto p = points(back);
    ASSERT_EQ(p.size(), 3u);
    // Each linked text adds a point with the code DBF0 at the text's position, which is why three
    // points appear though the DSFL file has none.
    EXPECT_EQ(p[0].code, "DBF0");
    EXPECT_NEAR(p[2].first, 50, 1e-9);
    const std::string all = read_file(back);
    // The link is the entity number and the row's MSLINK joined by a plus sign, here 8 and 1 to 3.
    for (const char* want : {"8+1", "8+2", "8+3"})
        EXPECT_NE(all.find(want), std::string::npos) << want;
}

// Against GDAL's DXF reader, through the DXF export of the same catalogue: the DSFL vertices
// plus the %H6 offset arrive, and the DSFL header's extent is the drawing's.
TEST_F(DsflTest, AgreesWithTheDxfExportSeenByGdal) {
    using modlib::testing::find_program;
    const std::string ogrinfo = find_program("ogrinfo");
    if (ogrinfo.empty()) GTEST_SKIP() << "GDAL's ogrinfo is not installed";
    write_file(table, table_rows());
    // With the offset, (1, 2) becomes (1001, 2002) and (7.5, 8.25) becomes (1007.5, 2008.25). The
    // line has its third point on a continuation line.
    write_file(dsfl, "%H3 YX\r\n%H6 1000 2000\r\n%KKR%UVEJ\r\n%L1KR 1 2 3 4\r\n 5 6\r\n"
                     "%KKR%UPKT\r\n%P1K 7.5 8.25\r\n%S\r\n");
    to_catalogue(dsfl, back);
    const std::string dxf = path("out.dxf");
    const auto r = run_captured(KVPRUN_PATH, {"kvpdxf", "kvp2dxf", "1", "0", "0", "0", back, dxf + "/OW", "-",
                                              project, "-", "-", "-"});
    ASSERT_EQ(r.status, 0) << r.out;
    const auto all = run_captured(ogrinfo, {"-al", "-q", dxf});
    // The missing heights arrive as 0 in the drawing.
    for (const char* want : {"POINT Z (1001 2002 0)", "POINT Z (1003 2004 0)", "POINT Z (1005 2006 0)",
                             "POINT Z (1007.5 2008.25 0)"})
        EXPECT_NE(all.out.find(want), std::string::npos) << want << "\n" << all.out;

    // Overwrites the input file with an export of the catalogue. No shift is asked for, so the
    // header holds the full coordinates, offset included, and can be compared with the drawing.
    to_dsfl(back);
    const auto lines = read_lines(dsfl);
    ASSERT_GE(lines.size(), 4u);
    const auto summary = run_captured(ogrinfo, {"-so", "-al", dxf});
    // The extent is taken from ogrinfo's text. All four numbers must be read, or the comparison
    // below would work on the zeros set beforehand.
    const std::size_t at = summary.out.find("Extent: ");
    ASSERT_NE(at, std::string::npos) << summary.out;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    ASSERT_EQ(std::sscanf(summary.out.c_str() + at, "Extent: (%lf, %lf) - (%lf, %lf)", &xmin, &ymin, &xmax, &ymax),
              4);
    // The drawing's x axis is the catalogue's first coordinate.
    EXPECT_EQ(trim_right(lines[2]), "%H4 " + format_real(xmax, 12, 3) + format_real(ymax, 12, 3));
    EXPECT_EQ(trim_right(lines[3]), "%H5 " + format_real(xmin, 12, 3) + format_real(ymin, 12, 3));
}

// A created table stops growing before its codes would leave the code column or turn into
// the comment mark "999"; the objects of codes it cannot take are skipped and listed.
TEST_F(DsflTest, CreatedTableStopsWhenFull) {
    std::string map = "%H3 YX\r\n%KKR\r\n";
    // %KKR is given once and stays in force, so each %U makes a new pair, followed by one point of
    // its own.
    for (int i = 0; i < 900; ++i)
        map += "%U" + std::to_string(i) + "\r\n%P1K 1 1\r\n";
    write_file(dsfl, map + "%S\r\n");
    std::filesystem::remove(table);
    to_catalogue(dsfl, back, 1);
    const auto lines = read_lines(table);
    // Codes run from 101 to 998, which is 898 rows after the six comment lines. Of the 900 pairs,
    // the last two find no room.
    ASSERT_EQ(lines.size(), 6u + 898u);
    EXPECT_EQ(lines.back().substr(0, 3), "998");
    EXPECT_EQ(points(back).size(), 898u);
    // One message for the full table and one for the codes not found, although two codes were
    // refused: neither is repeated per code.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("fuld"), std::string::npos);
    EXPECT_EQ(trim_right(log.errors[1]), " En eller flere koder kunne ikke findes i tabel");
}

// Missing files are reported and no count pretends that anything was converted.
TEST_F(DsflTest, MissingFilesAreReported) {
    // No table is written either, yet the one error must name the file that was asked for.
    to_catalogue(path("none.dsf"), back);
    EXPECT_TRUE(log.messages.empty());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("none.dsf"), std::string::npos);
    log.errors.clear();
    to_dsfl(path("none.pkt"));
    EXPECT_TRUE(log.messages.empty());
    ASSERT_EQ(log.errors.size(), 1u);
}

} // namespace
} // namespace kvp::conv
