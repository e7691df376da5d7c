/*
 * Checks the readers that take one integer, real or text field at a time off a line, and the
 * record reader that fetches lines from an open unit. The field readers share a 1-based position:
 * a call starts looking there, leaves it behind what it took, and answers status 0 for a field, 1
 * for a bad one and -1 when nothing is left. The tables pin value, status and position together,
 * because the next call goes on from where the last one stopped. The last test feeds random bytes
 * to the same functions and checks statuses, fill values and positions instead of exact answers.
 */
#include <cmath>

#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;

class ReadersTest : public LibraryTest {};

// One read of one field: start is the column handed in, position the column expected back. -999 is
// the fill value that goes with status 1 and with status -1.
struct IntCase {
    const char* name;
    std::string line;
    int32_t start;
    int32_t value;
    int32_t status;
    int32_t position;
};

// In "1,234" a read from column 1 gives 1 and stops on the comma in column 2; a read from there
// skips the comma, gives 234 and ends in column 6, one past the line. A bad field is still
// consumed: "12a 5" ends in column 4, so the next read would meet the 5. A lone point reads as 0
// and leaves the position where it was.
TEST_F(ReadersTest, IntegerFieldTable) {
    const IntCase cases[] = {
        {"negative_then_blank", "  -12 x", 1, -12, 0, 6},
        {"lone_minus", "-", 1, -999, 1, 2},
        {"plus_sign", "+7", 1, 7, 0, 3},
        {"minus_plus", "-+7", 1, -999, 1, 4},
        {"comma_separates", "1,234", 1, 1, 0, 2},
        {"after_comma", "1,234", 2, 234, 0, 6},
        {"slash_separates", "7/3", 1, 7, 0, 2},
        {"after_slash", "7/3", 2, 3, 0, 4},
        {"lone_point", ".", 1, 0, 0, 1},
        {"point_ends_digits", "12.7", 1, 12, 0, 3},
        {"star_ends_digits", "12*7", 1, 12, 0, 3},
        {"letter_is_bad", "12a 5", 1, -999, 1, 4},
        {"bad_start", "x12 5", 1, -999, 1, 4},
        {"only_separators", " ,/\t ", 1, -999, -1, 1},
        {"position_beyond", "12", 5, -999, -1, 5},
        {"largest", "2147483647", 1, 2147483647, 0, 11},
        {"smallest", "-2147483648", 1, INT32_MIN, 0, 12},
        {"overflow_is_bad", "2147483648 1", 1, -999, 1, 11},
        {"negative_overflow_is_bad", "-2147483649", 1, -999, 1, 12},
        {"many_digits_are_bad", "99999999999999999999", 1, -999, 1, 21},
        {"quote_is_ordinary", "\"12\"", 1, -999, 1, 5},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t value = 0, status = 0, position = c.start;
        rditas_(c.line, value, position, status);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(position, c.position);
    }
}

struct RealCase {
    const char* name;
    std::string line;
    double value;
    int32_t status;
    int32_t position;
};

// Point, star and slash are all decimal marks here, so "7/3" is the single number 7.3, where the
// integer reader finds 7 and then 3. After a fraction they differ: the star in "1.25*" ends the
// number and stays unread in column 5, while the second point in "1.2.3" makes the whole field
// bad.
TEST_F(ReadersTest, RealFieldTable) {
    const RealCase cases[] = {
        {"point", "12.5", 12.5 + 1e-13, 0, 5},
        {"star_decimal_mark", "12*5", 12.5 + 1e-13, 0, 5},
        {"slash_decimal_mark", "12/5", 12.5 + 1e-13, 0, 5},
        {"no_whole_part", ".5", 0.5 + 1e-13, 0, 3},
        {"negative_no_whole_part", "-.5", -(0.5 + 1e-13), 0, 4},
        {"minus_plus", "-+5", -(5 + 1e-13), 0, 4},
        {"zero_reads_as_tiny", "0", 1e-13, 0, 2},
        {"seven_slash_three", "7/3", 7.3 + 1e-13, 0, 4},
        {"exponent_is_bad", "1.5E3 9", -999.999, 1, 6},
        {"two_points_are_bad", "1.2.3", -999.999, 1, 6},
        {"double_minus_is_bad", "--", -999.999, 1, 3},
        {"lone_minus_is_bad", "-", -999.999, 1, 2},
        {"dashes_of_missing_text", "------------ 5", -999.999, 1, 13},
        {"star_ends_fraction", "1.25*", 1.25 + 1e-13, 0, 5},
        {"nothing_left", "  ,  ", -999.999, -1, 1},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.name);
        double value = 0;
        int32_t status = 0, position = 1;
        rdrtas_(c.line, value, position, status);
        // The tolerance is ten times the added 1e-13, so this table cannot tell whether the
        // addition took place; the exact comparison after the loop does.
        EXPECT_NEAR(value, c.value, 1e-12);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(position, c.position);
    }
    // The 1e-13 added to every number read is part of the value, not a rounding.
    double v = 0;
    int32_t status = 0, position = 1;
    // Zero is the text to use, because the sum is then exactly 1e-13; added to 12.5 it would be
    // rounded.
    rdrtas_("0", v, position, status);
    EXPECT_EQ(v, 1e-13);
    // Whole parts of up to 15 digits are exact, longer ones within a few units of the last place.
    const struct {
        const char* text;
        double value;
    } long_wholes[] = {{"999999999999999", 999999999999999.0},
                       {"-123456789012345.5", -123456789012345.5},
                       {"9007199254740993", 9007199254740992.0},
                       {"12345678901234567890.25", 12345678901234567890.0}};
    // The third text is 2^53 + 1, which no double can hold, so 2^53 is expected. At these sizes
    // the added 1e-13 is far below the last place and vanishes.
    for (const auto& c : long_wholes) {
        SCOPED_TRACE(c.text);
        position = 1;
        rdrtas_(std::string_view(c.text), v, position, status);
        EXPECT_EQ(status, 0);
        // EXPECT_DOUBLE_EQ allows four units in the last place, which is the slack the longer
        // whole parts need.
        EXPECT_DOUBLE_EQ(v, c.value);
    }
}

TEST_F(ReadersTest, TextField) {
    char field[12];
    int32_t position = 1, status = 0;
    rdatas_("  kl-12,x", field, position, status);
    // The field is filled to its full width with blanks and compared by length, not as a
    // zero-terminated string.
    EXPECT_EQ(std::string(field, 12), "KL-12       ");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(position, 8); // on the comma

    position = 1;
    rdatas_("ABCDEFGHIJKLMNO x", field, position, status);
    EXPECT_EQ(std::string(field, 12), "ABCDEFGHIJKL");
    EXPECT_EQ(position, 16); // past all 15 characters

    position = 1;
    // The literal is split because a hex escape swallows any hex digits after it: the b of "blegr"
    // and the d that follows \xf8 would otherwise become part of the escapes.
    rdatas_("\xe6"
            "blegr\xf8"
            "d p\xe5",
            field, position, status);
    EXPECT_EQ(std::string(field, 12), "\xc6"
                                      "BLEGR\xd8"
                                      "D    ");

    // The lone first character of the missing text is flagged, but still taken.
    position = 1;
    rdatas_("- x", field, position, status);
    EXPECT_EQ(std::string(field, 12), "-           ");
    EXPECT_EQ(status, 1);
    position = 1;
    rdatas_("-", field, position, status);
    EXPECT_EQ(status, 1);
    position = 1;
    rdatas_("-- x", field, position, status);
    EXPECT_EQ(std::string(field, 12), "--          ");
    EXPECT_EQ(status, 0);

    // Nothing left: blanks, status -1, position at the line length + 1 (or left beyond).
    position = 3;
    rdatas_("ab   ", field, position, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(position, 6);
    EXPECT_EQ(std::string(field, 12), std::string(12, ' '));
    position = 40;
    rdatas_("ab", field, position, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(position, 40);
}

TEST_F(ReadersTest, RecordLineTakesTheTypeOff) {
    const std::string file = path("cat.pkt");
    // The same lines with LF and with CR LF line ends must read alike.
    const std::vector<std::string> lines = {"6,1001,KL,100.5,200.25", "", "  8 Opgave", "V1==> 10 20",
                                            "10 KODE 1 2 3 4 5  tekst"};
    for (const char* end : {"\n", "\r\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
        std::string bytes;
        for (const auto& l : lines)
            bytes += l + end;
        write_file(file, bytes);
        ASSERT_EQ(lib().units.open(7, file, UnitMode::Old), OpenResult::Opened);
        char line[80];
        // -5 is none of the statuses expected below, so the first check also proves that rdrec_
        // sets the status.
        int32_t type = 0, status = -5;

        rdrec_(7, line, type, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(type, 6);
        // The type and its comma are overwritten with blanks, not cut out, so the rest of the
        // record keeps its columns: 1001 still starts in column 3.
        EXPECT_EQ(testing::cols(std::string(line, 80), 1, 24), "  1001,KL,100.5,200.25  ");
        int32_t p = 1, fs = 0;
        char number[12], code[10];
        double a = 0, b = 0;
        // The four reads run on one position, each skipping the comma on which the one before it
        // stopped.
        rdatas_(line, number, p, fs);
        rdatas_(line, code, p, fs);
        rdrtas_(line, a, p, fs);
        rdrtas_(line, b, p, fs);
        EXPECT_EQ(std::string(number, 4), "1001");
        EXPECT_EQ(std::string(code, 3), "KL ");
        EXPECT_NEAR(a, 100.5, 1e-12);
        EXPECT_NEAR(b, 200.25, 1e-12);

        rdrec_(7, line, type, status);
        EXPECT_EQ(type, 8);
        EXPECT_EQ(std::string(line, 80), std::string(80, ' '));

        rdrec_(7, line, type, status);
        EXPECT_EQ(type, 8);
        EXPECT_EQ(testing::cols(std::string(line, 80), 1, 10), "    Opgave");

        // The first word "V1==>" is no number: the type becomes 8, as for an empty line, and the
        // word is blanked like a type would be.
        rdrec_(7, line, type, status);
        EXPECT_EQ(type, 8);
        EXPECT_EQ(testing::cols(std::string(line, 80), 1, 11), "      10 20");

        rdrec_(7, line, type, status);
        EXPECT_EQ(type, 10);
        EXPECT_EQ(testing::cols(std::string(line, 80), 19, 26), " tekst  "); // no CR left behind

        // All five records are used up; status 2 is the end of the file, distinct from the 1 of a
        // unit that is not open.
        rdrec_(7, line, type, status);
        EXPECT_EQ(status, 2);
        // Unit 7 must be free again before the second round opens it with the other line ends.
        lib().units.close(7);
    }
    char line[80];
    int32_t type = 0, status = 0;
    rdrec_(99, line, type, status); // a unit that is not open
    EXPECT_EQ(status, 1);
}

// Whatever the bytes, the readers and splitters end, stay inside the line and answer one
// of their statuses.
TEST_F(ReadersTest, ArbitraryBytesAreSafe) {
    // The fixed seed gives the same lines on each run, so a failure can be repeated.
    std::mt19937 rng(12345);
    const std::string alphabet = "0123456789 ,./*+-\t\"eEaZ\xe6\xf8\x91\r\n";
    for (int round = 0; round < 20000; ++round) {
        const std::size_t length = rng() % 140;
        std::string line(length, ' ');
        for (char& ch : line)
            ch = rng() % 3 ? alphabet[rng() % alphabet.size()] : static_cast<char>(rng() % 256);
        const int32_t n = static_cast<int32_t>(line.size());
        // The cast comes before the subtraction, since unsigned arithmetic would wrap instead of
        // giving starts from -5 up to 144, before and beyond the line.
        int32_t position = static_cast<int32_t>(rng() % 150) - 5;
        // A count bounds the loop, not status -1, because a read may leave the position unmoved,
        // as the integer reader does on a lone point.
        for (int step = 0; step < 40; ++step) {
            int32_t status = 0;
            const int32_t before = position;
            switch (rng() % 3) {
            case 0: {
                int32_t v = 0;
                rditas_(line, v, position, status);
                if (status == 1) {
                    ASSERT_EQ(v, -999);
                }
                break;
            }
            case 1: {
                double v = 0;
                rdrtas_(line, v, position, status);
                if (status != 0) {
                    ASSERT_EQ(v, -999.999);
                }
                break;
            }
            default: {
                char field[10];
                rdatas_(line, field, position, status);
            }
            }
            ASSERT_TRUE(status == 0 || status == 1 || status == -1);
            // A start already beyond the line may stay there, hence the larger of the two limits.
            ASSERT_LE(position, std::max(n + 1, before));
        }
        char pnr[12], code[10], origin[12], text[80];
        double a, b, c;
        int32_t j, p = static_cast<int32_t>(rng() % 10);
        // Nothing is asserted about these two calls; the test is that they return for any line.
        rpkt_(line, p, pnr, code, a, b, c, origin);
        p = 1;
        rtext_(line, p, code, a, b, c, c, j, text);
    }
}

} // namespace
} // namespace kvp::modlib
