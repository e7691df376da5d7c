/*
 * Checks how a code is split into a base code and a digit, how the two are formed into a code
 * again, and how a point number is looked up in the library's table. The rules for codes depend on
 * the code system type in the shared state, so the type is set before a code is split or formed.
 * Type 2 also remembers something from one split to the next, which makes the order of those calls
 * part of the result.
 */
#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;

class CodesTest : public LibraryTest {
  protected:
    // Everything findkod_ can change, the caller's code included, since the call may move its
    // text.
    struct Split {
        std::string code; // the caller's code after the call
        std::string base;
        int32_t digit;
        int32_t status;
    };
    // The base starts as '#' characters, so a base the call left alone differs from one it set to
    // blanks.
    Split split(const std::string& code, const std::string& base_before = std::string(10, '#')) {
        Split r{padded(code, 10), base_before, -1, -1};
        findkod_(r.code, r.base, r.digit, r.status);
        return r;
    }
    void system(const char* type) { lib().res6.code_system_type.set(type); }
};

struct SplitCase {
    const char* type;
    const char* code;
    const char* base; // "#" marks a base code left as it was
    int32_t digit;
    int32_t status;
};

TEST_F(CodesTest, SplitByCodeSystem) {
    // In type 4 the digits 8 and 9 are written .89 and .98, and .99 also gives 8; the other digits
    // come from the first decimal. A failed split can still set the base: 123.x gives 123 with
    // status 1.
    const SplitCase cases[] = {
        {"1", "1234", "123", 4, 0},
        {"1", "123", "123", 0, 0},
        {"1", "12345", "123", 4, 0},
        {"1", "12", "#", 0, 1},
        {"1", "123456", "#", 0, 1},
        {"1", "123A", "#", 0, 1},
        {"1", "123 5", "123", 0, 0},
        {"1", "  1231", "123", 1, 0},
        {"3", "123.4", "123", 4, 0},
        {"3", "123", "123", 0, 0},
        {"3", "123.", "123", 0, 0},
        {"3", "123.x", "123", 0, 1},
        {"4", "123.89", "123", 8, 0},
        {"4", "123.98", "123", 9, 0},
        {"4", "123.99", "123", 8, 0},
        {"4", "123.10", "123", 1, 0},
        {"4", "123.9", "123", 9, 0},
        {"2", "KL.ABC", "KL     ABC", 1, 0},
        {"2", "KL.ABC6", "KL     ABC", 8, 0},
        {"2", "KL.ABC4", "KL     ABC", 1, 0},
        {"2", "KL.ABC8", "KL     ABC", 2, 0},
        {"2", "KL.AB", "KL     AB ", 0, 0},
        {"2", "KL", "KL", 0, 0},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.code);
        system(c.type);
        const Split r = split(c.code);
        EXPECT_EQ(r.base, std::string(c.base) == "#" ? std::string(10, '#') : padded(c.base, 10));
        EXPECT_EQ(r.digit, c.digit);
        EXPECT_EQ(r.status, c.status);
    }
    system("1");
    EXPECT_EQ(split("  1231").code, padded("1231", 10)); // left-aligned in the caller's text
}

TEST_F(CodesTest, NineThenEightIsOneRunOnly) {
    system("2");
    // The nine leaves a mark that the next eight uses up: that eight gives 1, and the one after it
    // gives 2 as usual.
    EXPECT_EQ(split("KL.ABC9").digit, 2);
    EXPECT_EQ(split("KL.ABC8").digit, 1);
    EXPECT_EQ(split("KL.ABC8").digit, 2);

    // A nine of one module run does not change the codes of the next.
    EXPECT_EQ(split("KL.ABC9").digit, 2);
    // Starts the next run and clears the mark; without that the eight below would give 1. The type
    // is set again so that it does not depend on the settings loaded here.
    getpar_(dir.string());
    system("2");
    EXPECT_EQ(lib().siv3.pending_nine, 0);
    EXPECT_EQ(split("KL.ABC8").digit, 2);
}

TEST_F(CodesTest, FormAndSplitAgain) {
    // The edges are a digit above 9, which becomes an asterisk, and a result longer than 10
    // characters, which is cut: ABCDEFGH with .89 keeps only .8, and a base of 10 characters loses
    // its digit. The status is 0 even then.
    struct Case {
        const char* type;
        const char* base;
        int32_t digit;
        const char* code;
    } cases[] = {
        {"1", "123", 4, "1234"},
        {"3", "123", 4, "123.4"},
        {"4", "123", 4, "123.40"},
        {"4", "123", 8, "123.89"},
        {"4", "123", 9, "123.98"},
        {"1", "  123", 4, "1234"},
        {"1", "", 7, " 7"},
        {"1", "123", 12, "123*"},
        {"1", "ABCDEFGHIJ", 3, "ABCDEFGHIJ"},
        {"4", "ABCDEFGH", 8, "ABCDEFGH.8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.base);
        system(c.type);
        std::string code(10, '#');
        int32_t status = -1;
        dankod_(code, padded(c.base, 10), c.digit, status);
        EXPECT_EQ(code, padded(c.code, 10));
        EXPECT_EQ(status, 0);
    }
    system("2");
    // Type 2 codes are not formed: the caller's text stays as it was.
    std::string code = "unchanged ";
    int32_t status = -1;
    dankod_(code, "123", 4, status);
    EXPECT_EQ(code, "unchanged ");

    // Round trip for every digit of types 1, 3 and 4.
    for (const char* type : {"1", "3", "4"}) {
        system(type);
        for (int32_t digit = 0; digit <= 9; ++digit) {
            std::string formed(10, ' ');
            // The letter in the base is accepted: in type 1, K124 splits into K12 and 4, while
            // 123A fails because its last character is no digit.
            dankod_(formed, "K12", digit, status);
            const Split r = split(formed);
            EXPECT_EQ(r.base, padded("K12", 10)) << type << digit;
            EXPECT_EQ(r.digit, digit) << type << digit;
            EXPECT_EQ(r.status, 0);
        }
    }
}

TEST_F(CodesTest, PointNumberLookup) {
    LibState& s = lib();
    // 17 stands at places 3 and 7, so the lookups show that the first one wins; places count from
    // 1, and 0 means not found.
    const char* numbers[] = {"1", "", "17", "5", "", "9", "17"};
    for (std::size_t i = 0; i < 7; ++i)
        s.ref2.ref_number[i].set(numbers[i]);
    int32_t index = -1;
    findit_("17", 7, index);
    EXPECT_EQ(index, 3);
    // Only the first two places are searched, and 17 comes after them.
    findit_("17", 2, index);
    EXPECT_EQ(index, 0);
    findit_("", 7, index); // a blank number is never found
    EXPECT_EQ(index, 0);
    findit_("17", 0, index);
    EXPECT_EQ(index, 0);
    findit_("17", 999999, index); // a count beyond the table stops at its end
    EXPECT_EQ(index, 3);
    // The text after the blanks takes no part in the comparison, so the 9 at place 6 is still
    // found.
    findit_("9            and more", 7, index);
    EXPECT_EQ(index, 6);
}

} // namespace
} // namespace kvp::modlib
