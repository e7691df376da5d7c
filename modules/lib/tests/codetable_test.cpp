/*
 * Checks the code-table routines from both sides: rows written by wcode_ must read back through
 * rcode_, and hand-written rows must decode by the layout of their table. Each table is opened on
 * unit 40, where init_code_tab_ scans it and leaves what it found in the shared cod1 state. rcode_
 * then splits a single line by that state, so the same text gives different fields after another
 * table. Every test therefore has to scan a table before it decodes a row.
 */
#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;

// The outputs of one rcode_ call, started from recognisable values.
struct Row {
    // The texts are fixed-width and carry no terminating null. A '#' left after a call shows a
    // character that rcode_ did not write.
    char code[10], key[2], extra[7], cell[6], description[40], theme[3];
    // Each number differs from the others, so an output left alone or swapped with its neighbour
    // shows up in the checks.
    int32_t accuracy = 11, level = 12, colour = 13, style = 14, weight = 15, font = 16;
    int32_t height = 17, width = 18, status = -1;
    Row() {
        std::fill(std::begin(code), std::end(code), '#');
        std::fill(std::begin(key), std::end(key), '#');
        std::fill(std::begin(extra), std::end(extra), '#');
        std::fill(std::begin(cell), std::end(cell), '#');
        std::fill(std::begin(description), std::end(description), '#');
        std::fill(std::begin(theme), std::end(theme), '#');
    }
    // The length must be given, and may not exceed the array behind p, because no null ends these
    // texts.
    std::string s(const char* p, std::size_t n) const { return std::string(p, n); }
};

class CodeTableTest : public LibraryTest {
  protected:
    // Opens a code table of these lines on unit 40 and finds its layout.
    void table(const std::string& lines) {
        write_file(path("koder.kod"), lines);
        // Goes in as the file's kind and comes back as the result of the open.
        int32_t status = 2;
        // A test may call this twice, and a file still open in the library would be refused with
        // status 2.
        lib().units.close(40);
        opfile_(40, path("koder.kod"), kOpenOld, status);
        ASSERT_EQ(status, 0);
        init_code_tab_(40);
    }
    // Decodes by the layout that the latest table() call found, not by anything in the line
    // itself.
    Row read(const std::string& line) {
        Row r;
        rcode_(line, r.code, r.key, r.extra, r.accuracy, r.level, r.colour, r.style, r.weight, r.font, r.cell,
               r.height, r.width, r.description, r.theme, r.status);
        return r;
    }
};

TEST_F(CodeTableTest, RowsWrittenByTheWriterReadBack) {
    write_file(path("koder.kod"), "");
    int32_t status = 0;
    opfile_(41, path("written.kod"), kOpenNew, status);
    ASSERT_EQ(status, 0);
    // Sizes are whole hundredths: 250 stands for 2.50.
    wcode_(41, "KL1", "AB", "1234567", 3, 21, 7, 2, 1, 105, "CELL1", 250, 125, "Skel i marken", "MAT");
    wcode_(41, "999", "", "", 0, 0, 0, 0, 0, 0, "", 100, 100, "", "");
    // In double arithmetic 0.29 * 100 falls just below 29, so plain truncation would give 28; this
    // row guards the round trip.
    wcode_(41, "BYG", "", "", 0, 5, 255, 0, 12, 0, "", 29, 31, "", "");
    lib().units.close(41);
    status = 1;
    opfile_(40, path("written.kod"), kOpenOld, status);
    init_code_tab_(40);
    EXPECT_EQ(lib().cod1.layout_version, 1);
    EXPECT_EQ(lib().cod1.keyword_layout, 0);

    std::string line;
    ASSERT_EQ(lib().units.read_line(40, line), ReadStatus::Ok); // rewound by the scan
    Row r = read(line);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.s(r.code, 10), padded("KL1", 10));
    EXPECT_EQ(r.s(r.key, 2), "AB");
    EXPECT_EQ(r.s(r.extra, 7), "1234567");
    EXPECT_EQ(r.accuracy, 3);
    EXPECT_EQ(r.level, 21);
    EXPECT_EQ(r.colour, 7);
    EXPECT_EQ(r.style, 2);
    EXPECT_EQ(r.weight, 1);
    EXPECT_EQ(r.font, 105);
    EXPECT_EQ(r.s(r.cell, 6), "CELL1 ");
    EXPECT_EQ(r.height, 250);
    EXPECT_EQ(r.width, 125);
    EXPECT_EQ(r.s(r.description, 40), padded("Skel i marken", 40)); // not upper-cased
    EXPECT_EQ(r.s(r.theme, 3), "MAT");

    ASSERT_EQ(lib().units.read_line(40, line), ReadStatus::Ok);
    EXPECT_EQ(read(line).status, 1); // "999" is no code row
    ASSERT_EQ(lib().units.read_line(40, line), ReadStatus::Ok);
    r = read(line);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.height, 29); // 0.29 read, times 100, truncated
    EXPECT_EQ(r.width, 31);
    EXPECT_EQ(r.colour, 255);
}

TEST_F(CodeTableTest, CurrentLayoutByItsHeader) {
    const std::string row = "KL1234 AB 12345      3 21   7 2  1 105 CELL12    2.50    1.25 Skel"
                            "                MAT";
    table("Kodetabel V6 fra kortet\r\n" + row + "\r\n");
    EXPECT_EQ(lib().cod1.layout_version, 6);
    Row r = read(row);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.s(r.code, 10), padded("KL1234", 10));
    EXPECT_EQ(r.s(r.key, 2), "AB");
    EXPECT_EQ(r.s(r.extra, 7), "12345  ");
    EXPECT_EQ(r.accuracy, 3);
    EXPECT_EQ(r.font, 105);
    EXPECT_EQ(r.s(r.cell, 6), "CELL12");
    EXPECT_EQ(r.height, 250);
    EXPECT_EQ(r.width, 125);
    EXPECT_EQ(r.s(r.theme, 3), "MAT");

    table(row + "\r\n"); // the same row in the older layout
    EXPECT_EQ(lib().cod1.layout_version, 1);
    // The older layout ends the code after three characters, so KL1234 gives KL1. Both temporaries
    // live to the end of the expression, which keeps the pointer valid.
    EXPECT_EQ(read(row).s(read(row).code, 10), padded("KL1", 10));

    // Blank size, weight and colour fields.
    const std::string blanks = padded("ABC", 90);
    r = read(blanks);
    // A blank size counts as 1.00, hence 100, while a blank weight gives -999 and a blank colour
    // 0.
    EXPECT_EQ(r.height, 100);
    EXPECT_EQ(r.width, 100);
    EXPECT_EQ(r.weight, -999);
    EXPECT_EQ(r.colour, 0);
    EXPECT_EQ(read("0").status, 1);
    EXPECT_EQ(read("").status, 1);
    EXPECT_EQ(read("9990").status, 1);
}

TEST_F(CodeTableTest, KeywordLayout) {
    // Each keyword line gives a field's first and last column, counted from 1 and both included:
    // !TYP 2 7 takes the code just after the "*".
    table("!TYP   2   7\r\n!TXT  20  25\r\n!DSF  30  39\r\nnot a row\r\n");
    EXPECT_EQ(lib().cod1.keyword_layout, 1);
    Row r = read("*KL77              1.5       %KAB1234");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.s(r.code, 10), padded("KL77", 10));
    EXPECT_EQ(r.height, 150);
    EXPECT_EQ(r.width, 150); // no width field: as the height
    // In %KAB1234 the key is characters 3 and 4 and the extra text starts at character 7, so "12"
    // goes to neither.
    EXPECT_EQ(r.s(r.key, 2), "AB");
    EXPECT_EQ(r.s(r.extra, 7), "34     ");
    EXPECT_EQ(r.accuracy, 11); // fields without a keyword line keep the caller's values
    EXPECT_EQ(r.level, 12);
    EXPECT_EQ(r.s(r.cell, 6), "######");
    r = read("*KL78                        X1234567");
    // Without the %K start the key is character 2 alone, blank-filled, and the extra text follows
    // from character 3.
    EXPECT_EQ(r.s(r.key, 2), "1 ");
    EXPECT_EQ(r.s(r.extra, 7), "234567 ");
    EXPECT_EQ(read("KL77").status, 1); // a code row begins with "*"

    // A keyword line that names columns off the line reads an empty field.
    table("!TYP 200 300\r\n");
    EXPECT_EQ(read("*ABC").status, 1);
    // A first column before the line makes the row fail, even though column 3 lies inside it.
    table("!TYP  -5   3\r\n");
    EXPECT_EQ(read("*ABC").status, 1);
}

TEST_F(CodeTableTest, CallersShorterTextsAreNotOverrun) {
    table("KL1 AB 1234567    3 21   7 2  1 105 CELL1     2.50    1.25 Skel\r\n");
    // Shorter than the arrays in Row: texts must be cut or blank-filled to the size of the
    // caller's array, so "KL1" fills four characters as "KL1 ".
    char code[4] = {'#', '#', '#', '#'}, key[1], extra[3], cell[2], description[5], theme[1];
    int32_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, h = 0, w = 0, status = -1;
    rcode_("KL1 AB 1234567    3 21   7 2  1 105 CELL1     2.50    1.25 Skel", code, key, extra, a, b, c, d, e,
           f, cell, h, w, description, theme, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(code, 4), "KL1 ");
    EXPECT_EQ(std::string(description, 5), "Skel ");
}

} // namespace
} // namespace kvp::modlib
