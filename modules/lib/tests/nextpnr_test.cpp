// The next point number, a table of cases.
#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

TEST(NextPointNumber, Cases) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"100", "101"},
        {"A9", "A10"},
        {"", "1"},
        {"-999", "1"},
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL"}, // the appended 1 has no room
        {"ABCDEFGHIJK9", "ABCDEFGHIJK9"}, // 10 does not fit: unchanged, never a smaller number
        {"ABCDEFGHIJ99", "ABCDEFGHIJ99"},
        {"ABCDEFGHIJ98", "ABCDEFGHIJ99"},
        {"12.5", "13"},
        {"5/1", "6"},
        {"P 7", "P8"},
        {"P/7", "P8"},
        {"P,7", "P8"},
        {"12A", "12A1"},
        {"A", "A1"},
        {"K-5", "K-6"}, // the sign after a prefix belongs to the prefix
        {"10-20", "10-21"},
        {"A+5", "A+6"},
        {"007", "8"},
        {"A007", "A8"},
        {"   42", "43"},
        {"2147483647", "2147483647"},
        {"-5", "-4"},
    };
    for (const auto& [previous, expected] : cases) {
        char next[12];
        std::memset(next, '#', sizeof next);
        nextpnr_(previous, next);
        EXPECT_EQ(std::string(next, 12), padded(expected, 12)) << previous;
    }
    // Only the first 12 characters count, and no more than 12 are written.
    char wide[16];
    std::memset(wide, '#', sizeof wide);
    nextpnr_("B1          XYZ", Text(wide, 16));
    EXPECT_EQ(std::string(wide, 16), "B2          ####");
}

} // namespace
} // namespace kvp::modlib
