/*
 * Checks the fixed-column text that the library's line routines put into a caller's buffer or onto
 * an open listing. A test sets options such as decimals, axis swap and right alignment in the
 * shared state behind lib(), calls a routine and compares the result; the options must be set
 * first, because the routines read them there and do not take them as arguments. In cols the
 * columns count from 1 and both ends are included. The heading test works on a real file, which is
 * closed before it is read back.
 */
#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::cols;
using testing::LibraryTest;

// The mark for a missing number. The integer arguments and the station height in the tests below
// use -999 instead.
constexpr double M = -999.999;

class LayoutsTest : public LibraryTest {
  protected:
    // A line buffer of `width` columns filled with a mark, so that columns left alone show.
    static std::string buffer(std::size_t width = 132) { return std::string(width, '#'); }
    static std::string blanks(std::size_t n) { return std::string(n, ' '); }
};

TEST_F(LayoutsTest, MissingValuesLeaveTheirColumnsBlank) {
    std::string line = buffer(140);
    // The whole line is pinned here: column 1 blank, number in 2 to 13, code from 15, the nine
    // missing values blank, and the number repeated in 120 to 131 before a last blank, 119 + 12 +
    // 1 = 132.
    wa132_(line, "17", "KL1", M, M, M, M, M, M, M, M, M);
    EXPECT_EQ(line.substr(0, 132), padded(" 17           KL1", 119) + padded("17", 12) + " ");
    EXPECT_EQ(line.substr(132), "########"); // beyond its 132 columns nothing is touched

    // -999.995 is missing under the single-precision test, not under the library's.
    line = buffer();
    // The value lies 0.004 from the mark. wa132_ and wa80_ still take it as missing, while wnu132_
    // prints it, so the two tests cannot be exchanged without changing listings.
    wa132_(line, "1", "K", -999.995, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(cols(line, 25, 36), blanks(12));
    line = buffer();
    wnu132_(line, "1", "K", -999.995, 0, 0, 0, 0, 0, 0, 0, "tekst");
    EXPECT_EQ(cols(line, 25, 33), "-999.9950");
    line = buffer(80);
    wa80_(line, "1", -999.995, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(cols(line, 14, 22), blanks(9));
}

TEST_F(LayoutsTest, ColumnsAndDecimals) {
    std::string line = buffer();
    // The nine numbers differ in size and decimals so that a swapped argument or a wrong format
    // shows up. 99.9999 rounds up to 100.000, and 123456789.000 needs 13 characters where ten
    // columns are given, so the field fills with asterisks and does not push later columns aside.
    wa132_(line, "100", "KODE", 6123456.789, 512345.6789, 123.45678, 1234.5678, 1.23456789, 0.5, 99.9999,
           123456789.0, -12.3456);
    EXPECT_EQ(cols(line, 2, 13), padded("100", 12));
    EXPECT_EQ(cols(line, 25, 36), " 6123456.789");
    EXPECT_EQ(cols(line, 37, 48), "  512345.679");
    EXPECT_EQ(cols(line, 49, 52), blanks(4));
    EXPECT_EQ(cols(line, 53, 61), " 123.4568"); // angle decimals 4
    EXPECT_EQ(cols(line, 62, 70), " 1234.568"); // distance decimals 3
    EXPECT_EQ(cols(line, 71, 79), "   1.2346");
    EXPECT_EQ(cols(line, 80, 88), "    0.500");
    EXPECT_EQ(cols(line, 89, 98), "   100.000");
    EXPECT_EQ(cols(line, 99, 108), "**********"); // too wide for its columns
    EXPECT_EQ(cols(line, 109, 118), "   -12.346");
    EXPECT_EQ(cols(line, 120, 131), padded("100", 12));

    // Even with this entry at 2, the 1.0 below still comes out as 1.000.
    lib().res3.listing_decimals[1].set("2");
    line = buffer(80);
    wa80oz_(line, "5", "K", 123456789.0, 1.0, M);
    EXPECT_EQ(cols(line, 26, 34), "*********");
    EXPECT_EQ(cols(line, 37, 45), "    1.000");
    EXPECT_EQ(cols(line, 48, 56), blanks(9));

    line = buffer();
    // Rounding is pinned by 7.6, shown without decimals as "8.", and by 0.25, an exact tie that
    // must give 0.3 where rounding half to even would give 0.2. The trailing text is cut from 14
    // to 11 characters, and the repeated number loses its twelfth digit because its second field
    // has 11 columns.
    whu132_(line, "123456789012", "CODE", 1.5, 12.3, 7.6, 0.25, 10, 1.05, 2, 3, "ABCDEFGHIJKLMN");
    EXPECT_EQ(cols(line, 24, 29), "  1.50");
    EXPECT_EQ(cols(line, 41, 50), "        8.");
    EXPECT_EQ(cols(line, 52, 56), "  0.3");
    EXPECT_EQ(cols(line, 104, 114), "ABCDEFGHIJK");
    EXPECT_EQ(cols(line, 116, 126), "12345678901");
    EXPECT_EQ(cols(line, 127, 132), blanks(6));
}

TEST_F(LayoutsTest, RightAlignedIdentifiers) {
    // Alignment applies to number and code alike, and also to the number repeated at the end: its
    // field is 120 to 131, so "12" lands in 130 and 131.
    lib().res1.right_aligned_ids.set("JA");
    std::string line = buffer();
    wa132_(line, "12", "KL", 1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(cols(line, 2, 13), blanks(10) + "12");
    EXPECT_EQ(cols(line, 15, 24), blanks(8) + "KL");
    EXPECT_EQ(cols(line, 130, 131), "12");
    line = buffer(80);
    whpkt_(line, "12", 1, 2, 3, 4); // never aligned
    EXPECT_EQ(cols(line, 2, 13), padded("12", 12));
}

TEST_F(LayoutsTest, PointLinesWithStandardErrors) {
    std::string line = buffer(80);
    // The last value needs both standard errors: with the second one missing it is left blank
    // although 0.02 was given. With both present it is printed unchecked, so even the missing mark
    // appears as a number.
    wnpkt_(line, "7", 100, 200, 0.01, M, 0.02);
    EXPECT_EQ(cols(line, 43, 50), "   0.010");
    EXPECT_EQ(cols(line, 53, 60), blanks(8));
    EXPECT_EQ(cols(line, 63, 71), blanks(9)); // not written: a standard error is missing
    line = buffer(80);
    wnpkt_(line, "7", 100, 200, 0.01, 0.03, M);
    EXPECT_EQ(cols(line, 63, 71), " -999.999"); // written, the value itself not tested

    // With the swap on, the second coordinate is printed first, and its standard error moves with
    // it: 0.2 takes the place of 0.1. The heading has to follow the same order, Y before X and M-Y
    // before M-X.
    lib().kvc10.swap_axes = 1;
    line = buffer(80);
    whpkt_(line, "7", 6000000.5, 500000.25, 12.5, 1.23456);
    EXPECT_EQ(cols(line, 14, 25), "  500000.250");
    EXPECT_EQ(cols(line, 27, 38), " 6000000.500");
    EXPECT_EQ(cols(line, 40, 49), "    12.500");
    EXPECT_EQ(cols(line, 51, 58), "  1.2346");
    line = buffer(80);
    wnpkt_(line, "7", 1, 2, 0.1, 0.2, 0.3);
    EXPECT_EQ(cols(line, 43, 50), "   0.200");

    line = buffer(80);
    wnyhed_(line);
    EXPECT_EQ(line, padded(" Pktnr", 22) + "Y" + padded("", 13) + "X" + padded("", 9) + "M-Y" +
                        padded("", 7) + "M-X" + padded("", 7) + "M-P" + blanks(11));
    // Console headings show nothing here.
    w3dhea_();
    wtrhea_();
}

TEST_F(LayoutsTest, RecordLinesBesideTheCatalogueRecords) {
    // With equal decimals a point's listing line shows its numbers in the columns of the record.
    for (int k = 0; k < 5; ++k)
        lib().res3.listing_decimals[static_cast<std::size_t>(k)] =
            lib().res4.catalogue_decimals[static_cast<std::size_t>(k)];
    // The number and code are padded on the right below, so alignment has to move the text inside
    // its field, and has to do so equally in the catalogue record and in the listing line.
    lib().res1.right_aligned_ids.set("JA");
    lib().kvc10.swap_axes = 1;
    int32_t status = 0;
    opfile_(5, path("p.pkt"), kOpenNew, status);
    std::string number = padded("4711", 12), code = padded("KL1", 10);
    wpkt_(5, number, code, 6123456.7891, 512345.12, 33.3333, "ORIG");
    lib().units.close(5);
    const std::string record = read_lines(path("p.pkt")).at(0);
    std::string line = buffer(80);
    rwpkt_(line, number, code, 6123456.7891, 512345.12, 33.3333);
    // Column 56 onwards is compared apart, because the record carries the text "ORIG" that rwpkt_
    // is not given.
    EXPECT_EQ(cols(line, 3, 55), cols(record, 3, 55));
    EXPECT_EQ(cols(line, 56, 80), "    33.333" + blanks(15));

    std::string longer = buffer(90);
    rwpktq_(longer, number, code, 1, 2, M);
    EXPECT_EQ(longer.substr(56), blanks(34)); // copied blank-padded to the caller's length
    std::string shorter = buffer(20);
    rwpktq_(shorter, number, code, 1, 2, 3);
    // The number's field is columns 4 to 15, so "4711" ends at 15. The code would end at column
    // 26, beyond the 20 of this buffer, so nothing of it is seen.
    EXPECT_EQ(shorter, blanks(11) + "4711" + blanks(5));
}

TEST_F(LayoutsTest, ObservationLineForms) {
    struct Case {
        char form;
        std::vector<std::pair<int, std::string>> filled; // first column and contents
    } cases[] = {
        {'1', {}},
        {'2', {{65, "  0.100"}, {74, "  0.200"}}},
        {'3', {{58, " 1.60"}}},
        {'4', {{58, " 1.60"}, {65, "  0.100"}, {74, "  0.200"}}},
        {'5', {{65, "  512345.000"}, {79, " 6123456.000"}}},
        {'6', {{58, " 1.60"}, {65, "  512345.000"}, {79, " 6123456.000"}, {93, "    44.000"}}},
    };
    lib().kvc10.swap_axes = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // The sixth decimals entry is no count of decimals here but selects the form. Forms 2 and
        // 4 put 0.1 and 0.2 where 5 and 6 put the coordinates, so column 65 starts a field of 7 or
        // of 12 characters depending on the form.
        lib().res3.listing_decimals[5].set(std::string(1, c.form));
        std::string line = buffer(110);
        rwobs_(line, "1", "K", 100, 99.5, 250.25, 1.6, 0.1, 0.2, 6123456, 512345, 44);
        EXPECT_EQ(cols(line, 28, 55), "100.0000   99.5000   250.250");
        // Starting from blanks and comparing all 110 columns also proves that a form leaves no '#'
        // behind and prints nothing it should omit.
        std::string expected = blanks(110);
        expected.replace(3, 12, padded("1", 12));
        expected.replace(16, 10, padded("K", 10));
        expected.replace(27, 28, "100.0000   99.5000   250.250");
        for (const auto& [first, text] : c.filled)
            expected.replace(static_cast<std::size_t>(first - 1), text.size(), text);
        EXPECT_EQ(line, expected);
    }
}

TEST_F(LayoutsTest, OtherRecordLines) {
    std::string line = buffer();
    rwdet_(line, "1", "K", 1, 2, 1.5, 10, M, 0.25);
    EXPECT_EQ(line, "   " + padded("1", 12) + " " + padded("K", 10) + "   1.0000    2.0000   1.50    10.000" +
                        blanks(11) + "  0.250" + blanks(52));

    line = buffer(80);
    // A missing height and two missing integers leave their fields blank. In the second call 123
    // does not fit its two columns and becomes "**".
    rwsta_(line, "S1", "K", M, -999, -999);
    EXPECT_EQ(cols(line, 27, 80), blanks(54));
    rwsta_(line, "S1", "K", 1.55, 3, 123);
    EXPECT_EQ(cols(line, 28, 40), " 1.55   3  **");

    line = buffer(80);
    rwadm_(line, "JOB1", "PER", "20240115", "0930", 12, -999, "TC1800");
    EXPECT_EQ(line, padded("    JOB1        PER         20240115  0930       12" + blanks(8) + "TC1800", 80));

    std::string eighty(80, 'x');
    // The text field is 76 characters wide, in columns 3 to 78: 'y' is character 76 and stays, 'z'
    // is character 77 and is dropped. A shorter text is set against the right end, so "kort" fills
    // columns 75 to 78.
    eighty[75] = 'y';
    eighty[76] = 'z';
    line = buffer(80);
    rwkom_(line, eighty);
    EXPECT_EQ(line, "  " + std::string(75, 'x') + "y  ");
    rwkom_(line, "kort");
    EXPECT_EQ(line, blanks(74) + "kort  ");

    line = buffer(80);
    rwpobs_(line, "12", "KL", 1, 2, 3, 4);
    EXPECT_EQ(cols(line, 2, 13), padded("12", 12));
    EXPECT_EQ(cols(line, 14, 23), padded("KL", 10));
    EXPECT_EQ(cols(line, 25, 32), "  1.0000");
}

TEST_F(LayoutsTest, HeadingBlocks) {
    LibState& s = lib();
    s.res2.listing_unit = 30;
    int32_t status = 4;
    opfile_(30, path("liste.res"), kOpenNew, status);
    s.adm2.listing_open = 1;
    // Without a page under way the routines could start one, and its header would mix with the
    // expected lines.
    s.res2.page_number = 1; // a page is under way
    s.res2.line_number = 1;
    rwkohe_("Titel", 1);
    rwobhe_(padded("Obs", 40), 2);
    std::string code = padded("-ABC", 10);
    // A code that begins with '-' is blanked in the caller's own string, not just in the listing.
    // The height -999 replaces the "Stahd." line and the empty line after it by a single blank
    // line, so this block is one line shorter than the next.
    rwpops_("Station", padded("S7", 12), code, -999.0);
    EXPECT_EQ(code, blanks(10));
    std::string code2 = padded("K", 10);
    rwpops_("Station", padded("S8", 12), code2, 1.5);
    s.units.close(30);
    const std::vector<std::string> lines = read_lines(path("liste.res"));
    // The underline is one dash longer than the heading without its trailing blanks: 6 for
    // "Titel", 4 for "Obs" although it is passed 40 wide.
    const std::vector<std::string> expected = {
        " ",
        "",
        " Titel :",
        " ------",
        "",
        "   Pktnr        Kode               Y             X           Z",
        "",
        " ",
        "",
        " Obs :",
        " ----",
        "",
        "   Pktnr        Kode          Hor.      Zen.   Prhd.     Afst.     Fl.      Ft.",
        "",
        " ",
        "",
        " Station :",
        " --------",
        "",
        " Pktnr.:  S7",
        " Kode.:",
        " ",
        " Sigte til:",
        "",
        "   Pktnr        Kode          Hor.      Zen.   Prhd.     Afst.",
        "",
        " ",
        "",
        " Station :",
        " --------",
        "",
        " Pktnr.:  S8",
        " Kode.:   K",
        " Stahd.:  1.50",
        "",
        " Sigte til:",
        "",
        "   Pktnr        Kode          Hor.      Zen.   Prhd.     Afst.",
        ""};
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace kvp::modlib
