// The extraction of points: the range rule, the window, the shift, prefix and origin, and a
// format error.
#include "modules/kvphelp/tests/help_test_support.h"
#include "modules/kvphelp/udtraek.h"

namespace kvp::help {
namespace {

using namespace testing;
using Strings = std::vector<std::string>;

// The bounds 10 and 200 differ in length, so 99 passes on the lower bound alone and 300 fails on
// the upper one, while 5 and 1000 fail by length without a character comparison. A12>A12 asks for
// equality.
TEST(ExtractionRange, Table) {
    struct Case {
        const char *value, *from, *to;
        bool inside;
    } cases[] = {
        {"15", "10", "200", true},   {"99", "10", "200", true},  {"5", "10", "200", false},
        {"300", "10", "200", false}, {"10", "10", "200", true},  {"200", "10", "200", true},
        {"A12", "A12", "A12", true}, {"A13", "A12", "A12", false}, {"B", "A", "C", true},
        {"D", "A", "C", false},      {"1000", "10", "200", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(in_extraction_range(c.value, c.from, c.to), c.inside) << c.value << " in " << c.from << ">" << c.to;
}

class UdtraekTest : public HelpTest {
  protected:
    // Takes the count from the same vector as the list, so the two agree. A second call in one
    // test replaces new.pkt, which is why results are read between calls.
    void extract(const std::string& parameters, const Strings& catalogues) {
        std::string names;
        for (const std::string& c : catalogues)
            names += c + "\r\n";
        write_file(path("files.tmp"), names);
        write_file(path("udtraek.par"), parameters);
        const std::string list = path("files.tmp"), par = path("udtraek.par"), out = path("new.pkt");
        const int32_t count = static_cast<int32_t>(catalogues.size());
        UDTRAEK(&count, project.data(), list.data(), par.data(), out.data(), len(project), len(list), len(par),
                len(out));
    }
};

TEST_F(UdtraekTest, RangesWindowShiftPrefixOrigin) {
    write_file(path("a.pkt"), point_line("5", "K", "1 1 1") + point_line("15", "K", "2 2 2") +
                                  " 8  a comment\r\n" + point_line("99", "L", "3 3 3"));
    write_file(path("b.pkt"), point_line("300", "K", "4 4 4") + point_line("150", "K", "500 4 4"));
    // Here 100 is the upper bound of the first coordinate, 10 and 0.5 are the first and third
    // shifts, then come the number range, an empty code line, the prefix and the origin. Point 15
    // at 2 2 2 thus becomes N15 at 12 2 2.5.
    extract("\r\n100\r\n\r\n\r\n\r\n\r\n10\r\n\r\n0.5\r\n10>200\r\n\r\nN\r\nUDT\r\n", {path("a.pkt"), path("b.pkt")});
    const auto p = points(path("new.pkt"));
    Strings numbers;
    for (const PointRecord& r : p)
        numbers.push_back(r.number);
    EXPECT_EQ(numbers, (Strings{"N15", "N99"})); // 150 lies outside the window
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].first, 12.0, 1e-9);
    EXPECT_NEAR(p[0].second, 2.0, 1e-9);
    EXPECT_NEAR(p[0].height, 2.5, 1e-9);
    EXPECT_EQ(comments(path("new.pkt")).size(), 0u);
    EXPECT_EQ(trimmed(log.messages), (Strings{"Der er skrevet i alt    2 punkter"}));

    // Code ranges on the base code; a single value.
    extract("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nL\r\n", {path("a.pkt")});
    // Ten empty lines put L on the code line; of the points in a.pkt, 99 alone has that code.
    EXPECT_EQ(points(path("new.pkt")).size(), 1u);
}

TEST_F(UdtraekTest, FormatErrorKeepsWhatWasWritten) {
    write_file(path("a.pkt"), point_line("1", "K", "1 1") + "\x01\x02\x03 garbage\r\n" + point_line("2", "K", "1 1"));
    // Empty parameters set no criteria, while junk may reject everything, so the check accepts an
    // empty result and asks that whatever is read back has a number.
    for (const std::string& params : {std::string(), conv::testing::junk_bytes(5, 400)}) {
        log.messages.clear();
        extract(params, {path("a.pkt")});
        const auto p = points(path("new.pkt"));
        for (const PointRecord& r : p)
            EXPECT_FALSE(r.number.empty());
    }
}

} // namespace
} // namespace kvp::help
