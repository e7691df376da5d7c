/*
 * Feeds text lines to the record splitters and checks which value lands in which field, with
 * -999.999 or -999 expected where the line has none. The point record first goes through a file
 * and rdrec_, so that rpkt_ gets the line in the form the reader leaves; the other lines are
 * passed directly. Some results arrive in the library's shared state instead of the arguments, and
 * that state lasts from call to call within a test.
 */
#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;

class SplittersTest : public LibraryTest {
  protected:
    // The line as rdrec_ leaves it: record type and separator blanked.
    std::string after_rdrec(const std::string& raw, int32_t& type) {
        const std::string file = path("one.txt");
        write_file(file, raw + "\r\n");
        lib().units.open(8, file, UnitMode::Old);
        std::string line(132, ' ');
        int32_t status = 0;
        rdrec_(8, line, type, status);
        lib().units.close(8);
        return line;
    }
    // The texts are blank-padded with no closing zero, so a comparison must give the length.
    struct Point {
        char number[12], code[10], origin[12];
        double first = 0, second = 0, height = 0;
    };
    Point split_point(const std::string& line) {
        Point p;
        int32_t position = 1;
        rpkt_(line, position, p.number, p.code, p.first, p.second, p.height, p.origin);
        return p;
    }
};

TEST_F(SplittersTest, PointRecord) {
    // Values other than the missing marks, so that the checks below show rpkt_ overwrote them.
    lib().poi2.point_reals = {1, 2, 3};
    lib().poi2.point_ints = {1, 2};
    int32_t type = 0;
    const std::string line = after_rdrec("6,1001,KL,100.5,200.25", type);
    EXPECT_EQ(type, 6);
    Point p = split_point(line);
    EXPECT_EQ(std::string(p.number, 12), "1001        ");
    EXPECT_EQ(std::string(p.code, 10), "KL        ");
    EXPECT_NEAR(p.first, 100.5, 1e-12);
    EXPECT_NEAR(p.second, 200.25, 1e-12);
    EXPECT_EQ(p.height, -999.999);
    EXPECT_EQ(std::string(p.origin, 12), std::string(12, ' '));
    // Every call renews the point's extra values, missing when the line has none.
    EXPECT_EQ(lib().poi2.point_reals[2], -999.999);
    EXPECT_EQ(lib().poi2.point_ints[0], -999);

    lib().kvc10.swap_axes = 1;
    p = split_point(line);
    EXPECT_NEAR(p.first, 200.25, 1e-12);
    EXPECT_NEAR(p.second, 100.5, 1e-12);
    lib().kvc10.swap_axes = 0;

    // Dashes of a missing height; the origin after them is read normally.
    p = split_point("   1 K 1.0 2.0 ------------ ORIG");
    EXPECT_EQ(p.height, -999.999);
    EXPECT_EQ(std::string(p.origin, 4), "ORIG");
    // A two-word origin shifts every later field.
    p = split_point("   1 K 1.0 2.0 3.0 a b 4.0");
    EXPECT_EQ(std::string(p.origin, 2), "A ");
    EXPECT_EQ(lib().poi2.point_reals[0], -999.999);
    EXPECT_NEAR(lib().poi2.point_reals[1], 4.0, 1e-12);
}

TEST_F(SplittersTest, FixedScanLengthsAndRawText) {
    std::string line(90, ' ');
    line.replace(3, 10, "200 K 1 2 ");
    // Offsets count from 0: this fills columns 21-23, and the distance below starts in column 81.
    line.replace(20, 3, "1.6");
    line.replace(80, 9, "123.45678"); // the distance beyond column 80
    char number[12], code[10];
    double hz, z, th, d;
    int32_t position = 1;
    rken_(line, position, number, code, hz, z, th, d);
    EXPECT_NEAR(th, 1.6, 1e-12);
    EXPECT_EQ(d, -999.999);

    // The text is taken raw: leading blanks, case and inner blanks kept.
    const std::string text_line = "   KODE 1 2 3 4 5   to Ord";
    char tcode[10], text[80];
    double a, b, angle, size;
    int32_t justification = 0;
    position = 1;
    rtext_(text_line, position, tcode, a, b, angle, size, justification, text);
    EXPECT_EQ(justification, 5);
    // Of the three blanks after the 5, one ends the number and two belong to the text.
    EXPECT_EQ(std::string(text, 10), "  to Ord  ");

    int32_t i1, i2, i3, i4;
    double ih;
    position = 1;
    // Only two whole numbers follow 1.5, so i1 and i2 are filled and the last two are missing.
    rsta_("   S1 ST 1.5 3 4", position, number, code, ih, i1, i2, i3, i4);
    EXPECT_EQ(i2, 4);
    EXPECT_EQ(i3, -999);
    EXPECT_EQ(i4, -999);

    char comment[80];
    // The position is not set back to 1 here, yet the whole line is expected, its four leading
    // blanks included.
    rkom_("    Opgave: vej", position, comment);
    EXPECT_EQ(std::string(comment, 16), "    Opgave: vej ");
}

} // namespace
} // namespace kvp::modlib
