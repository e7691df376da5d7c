// The catalogue sort: the five orders, the non-point records before the header, the limits
// and the reports, and the run through kvprun.
#include <fstream>
#include <sstream>

#include "modules/kvphelp/tests/help_test_support.h"

namespace kvp::help {
namespace {

using namespace testing;
using Strings = std::vector<std::string>;

// Writes a catalogue, runs SORT on it and reads the points back in file order. sorted() does all
// three steps for a list of point numbers. Numeric order is checked against GNU sort, the other
// orders against short lists set by hand. The log gathers messages over all runs in a test, so it
// is cleared wherever an exact count would otherwise include an earlier run.
class SortTest : public HelpTest {
  protected:
    void SetUp() override {
        HelpTest::SetUp();
        in = path("in.pkt");
        out = path("out.pkt");
    }
    std::string in, out;

    Strings sorted(int32_t kind, const Strings& point_numbers) {
        std::string catalogue;
        // Code and coordinates are the same for all points, so only the number can decide the
        // order.
        for (const std::string& n : point_numbers)
            catalogue += point_line(n, "K", "1.0 2.0 3.0");
        write_file(in, catalogue);
        sort(kind, in, out);
        return numbers(out);
    }
};

TEST_F(SortTest, NumericOrderAsGnuSortGeneralNumeric) {
    const std::string gnu_sort = find_program("sort");
    if (gnu_sort.empty()) GTEST_SKIP() << "sort is not installed";
    // Duplicates carry codes of their own so that the stability of both sorts shows.
    const Strings input = {"10", "9", "100", "12.5", "0.5", "7", "10", "3", "99.99", "2", "10", "0", "-4"};
    std::string catalogue, listed;
    for (std::size_t i = 0; i < input.size(); ++i) {
        // The three 10s become C0, C6 and C10 and must stay in that order.
        catalogue += point_line(input[i], "C" + std::to_string(i), "1.0 2.0");
        listed += input[i] + " C" + std::to_string(i) + "\n";
    }
    write_file(in, catalogue);
    write_file(path("numbers.txt"), listed);
    sort(1, in, out);
    // Without -s, GNU sort would break ties on the whole line and put C10 before C6. The key is
    // the first field alone, and the C locale fixes the decimal point.
    const auto r = run_captured(gnu_sort, {"-s", "-g", "-k1,1", path("numbers.txt")}, {"LC_ALL=C"});
    ASSERT_EQ(r.status, 0);
    // Holds what SORT wrote, in the form of the reference lines; the reference itself is r.out.
    std::string expected;
    for (const PointRecord& p : points(out))
        expected += p.number + " " + p.code + "\n";
    EXPECT_EQ(expected, r.out);
}

TEST_F(SortTest, KindsTable) {
    // Length decides first and characters only between equal lengths: 9 and A come before 10, and
    // B2 before B10.
    EXPECT_EQ(sorted(2, {"9", "10", "A", "100"}), (Strings{"9", "A", "10", "100"}));
    EXPECT_EQ(sorted(2, {"B2", "A", "B10", "B1"}), (Strings{"A", "B1", "B2", "B10"}));
    // Coordinates: the first coordinate, then the second.
    write_file(in, point_line("P1", "K", "5.0 3.0") + point_line("P2", "K", "5.0 1.0") +
                       point_line("P3", "K", "2.0 9.0"));
    // P1 and P2 tie at 5.0, so the second coordinate puts P2 (1.0) before P1 (3.0).
    sort(5, in, out);
    EXPECT_EQ(numbers(out), (Strings{"P3", "P2", "P1"}));
    // Codes by length, and by the code system (type 1, code length 3: base then digit).
    write_file(in, point_line("P1", "ABCD", "1 2") + point_line("P2", "A", "1 2") + point_line("P3", "AB", "1 2"));
    sort(4, in, out);
    EXPECT_EQ(numbers(out), (Strings{"P2", "P3", "P1"}));
    write_file(in, point_line("P1", "KAN19", "1 2") + point_line("P2", "BYG01", "1 2") +
                       point_line("P3", "KAN11", "1 2"));
    // BYG comes before KAN; within KAN, 11 goes before 19 although it was read later.
    sort(3, in, out);
    EXPECT_EQ(numbers(out), (Strings{"P2", "P3", "P1"}));
    // Another kind copies the points as they stand.
    EXPECT_EQ(sorted(9, {"3", "1", "2"}), (Strings{"3", "1", "2"}));
}

TEST_F(SortTest, OtherRecordsFirstThenHeaderThenPoints) {
    write_file(in, " 8  Info\r\n" + point_line("2", "K", "1 2") + "10 K 1 2 0 1 1 tekst\r\n" + point_line("1", "K", "1 2"));
    sort(1, in, out);
    const auto lines = read_lines(out);
    // Two other records, two header lines and two points.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], " 8  Info");
    EXPECT_EQ(lines[1], "10 K 1 2 0 1 1 tekst");
    EXPECT_EQ(lines[2].substr(0, 35), " 8  1==> Sortering: Punktnr (numeri");
    EXPECT_EQ(lines[4].substr(0, 5), " 6 1 ");
    // Only the points are counted, not the two other records.
    EXPECT_EQ(trimmed(log.messages), (Strings{"    2  punkter indl\xe6st og sorteret ..."}));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SortTest, RefusalsWriteNoPoints) {
    // A number that is not a number under kind 1.
    EXPECT_TRUE(sorted(1, {"1", "A1", "2"}).empty());
    // One bad number refuses the whole catalogue, including the valid 1 and 2, and there is no
    // closing message.
    EXPECT_EQ(trimmed(log.errors), (Strings{"Fejl: Punktnummer er ikke et tal"}));
    EXPECT_TRUE(log.messages.empty());
    // 5000 points sort; a 5001st is refused and nothing is written past the table.
    log.errors.clear();
    std::string catalogue;
    // Written from 5000 down to 1, so the sort has to reverse the whole table.
    for (int i = 5000; i >= 1; --i)
        catalogue += point_line(std::to_string(i), "K", "1 2");
    // A record of another kind after the 5000th point must not count as one point too many.
    write_file(in, catalogue + " 8  Slut\r\n");
    sort(1, in, out);
    const auto all = numbers(out);
    ASSERT_EQ(all.size(), 5000u);
    EXPECT_EQ(all.front(), "1");
    EXPECT_EQ(all.back(), "5000");
    write_file(in, catalogue + point_line("5001", "K", "1 2"));
    sort(1, in, out);
    EXPECT_TRUE(numbers(out).empty());
    // The errors were not cleared after the 5000-point run, so this single message also shows that
    // run reported none.
    EXPECT_EQ(trimmed(log.errors), (Strings{"For mange punkter i katalog ! (max.: 5000 punkter.)"}));
}

TEST_F(SortTest, MissingInputIsReportedAndCountsNothing) {
    sort(1, path("none.pkt"), out);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("none.pkt"), std::string::npos);
    EXPECT_TRUE(log.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(SortTest, OddCataloguesGiveWellFormedOutput) {
    // Each case is paired with the points expected from it. The cut record with one coordinate
    // still counts, hence 2. The binary case needs an explicit length because it starts with a
    // zero byte.
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"", 0},
        {point_line("2", "K", "1 2") + " 6 1 K 3", 2},                  // truncated last record
        {std::string("\x00\xff\x01 6\r\n", 6) + point_line("1", "K", "1 2"), 1}, // binary junk
        {conv::testing::junk_bytes(7, 3000), 0},
    };
    for (const auto& [bytes, count] : cases) {
        write_file(in, bytes);
        log.messages.clear();
        // Kind 2 accepts numbers that are not numeric, where kind 1 would refuse the catalogue.
        sort(2, in, out);
        EXPECT_EQ(points(out).size(), count);
        ASSERT_EQ(log.messages.size(), 1u);
        // The message opens with the count in five columns, which must agree with the points
        // written.
        EXPECT_EQ(std::stoi(log.messages[0].substr(0, 5)), static_cast<int>(count));
        const auto lines = read_lines(out);
        for (const std::string& line : lines)
            EXPECT_EQ(line.find('\n'), std::string::npos);
    }
}

TEST_F(SortTest, ThroughKvprun) {
    write_file(in, point_line("10", "K", "1 2") + point_line("9", "K", "1 2"));
    const auto r = run_captured(KVPRUN_PATH, {"kvphelp", "SORT", "0", "1", project, in, out});
    EXPECT_EQ(r.status, 0);
    // kvprun prints the letter as two UTF-8 bytes, while the log in the other tests holds it as
    // the single byte E6.
    EXPECT_EQ(r.out, "MSG:     2  punkter indl\xc3\xa6st og sorteret ...\n");
    EXPECT_EQ(numbers(out), (Strings{"9", "10"}));
    // A stop answered at the closing message: the files are closed complete.
    const auto stopped =
        run_captured(KVPRUN_PATH, {"kvphelp", "SORT", "0", "1", project, in, out}, {"KVPDLL_MSG_ANSWERS=1"});
    EXPECT_EQ(stopped.status, 0);
    EXPECT_EQ(numbers(out), (Strings{"9", "10"}));
}

} // namespace
} // namespace kvp::help
