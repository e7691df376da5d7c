// The catalogue merge: combined groups at the means or at the first values, B-only points
// after A, a merge of A alone, and the reports.
#include "modules/kvphelp/tests/help_test_support.h"

namespace kvp::help {
namespace {

using namespace testing;
using Strings = std::vector<std::string>;

class MergeTest : public HelpTest {
  protected:
    void SetUp() override {
        HelpTest::SetUp();
        a = path("a.pkt");
        b = path("b.pkt");
        out = path("new.pkt");
        listing = path("merge.res");
    }
    int groups_listed() {
        int n = 0;
        for (const std::string& line : read_lines(listing))
            n += line.rfind(" Punktnummer: ", 0) == 0;
        return n;
    }
    std::string a, b, out, listing;
};

TEST_F(MergeTest, NumberInBothIsCombinedAtTheMean) {
    write_file(a, " 8  not carried over\r\n" + point_line("5", "K", "100.0 200.0 10.0") + point_line("1", "K", "1 1"));
    write_file(b, point_line("5", "K", "102.0 204.0") + point_line("3", "L", "3 3") + point_line("9", "M", "9 9"));
    merge(2, a, b, out, listing);
    const auto p = points(out);
    ASSERT_EQ(p.size(), 4u);
    // A in its order (1, 5), then the B-only points (3, 9) after all of A.
    EXPECT_EQ(numbers(out), (Strings{"1", "5", "3", "9"}));
    EXPECT_NEAR(p[1].first, 101.0, 1e-9);
    EXPECT_NEAR(p[1].second, 202.0, 1e-9);
    EXPECT_NEAR(p[1].height, 10.0, 1e-9); // the one height there is
    EXPECT_EQ(groups_listed(), 1);
    EXPECT_EQ(comments(out).size(), 0u); // the header only; records of A's other kinds stay out
    const auto lines = read_lines(listing);
    bool blank_diff = false;
    for (const std::string& line : lines)
        if (line.rfind(" Nye koordinater:", 0) == 0) EXPECT_EQ(cols(line, 19, 30), "5           ");
        else if (line.rfind("(2)", 1) == 1 && line.size() < 60) blank_diff = true; // B's height blank
    EXPECT_TRUE(blank_diff);
    EXPECT_EQ(trimmed(log.messages), (Strings{"Slut ..."}));
}

TEST_F(MergeTest, CatalogueAAlone) {
    write_file(a, point_line("7", "K", "10 20") + point_line("7", "L", "12 22") + point_line("2", "K", "1 1"));
    for (const std::string& none : {std::string("-"), path("missing.pkt")}) {
        log.errors.clear();
        merge(2, a, none, out, listing);
        EXPECT_EQ(numbers(out), (Strings{"2", "7"}));
        EXPECT_NEAR(points(out)[1].first, 11.0, 1e-9);
        EXPECT_EQ(groups_listed(), 1);
        // A missing B is said; "-" asks for none.
        EXPECT_EQ(log.errors.size(), none == "-" ? 0u : 1u);
    }
}

TEST_F(MergeTest, FirstValuesOfAThenB) {
    write_file(a, point_line("4", "-", "---------- 50.0 5.0"));
    write_file(b, point_line("4", "K", "30.0 60.0 6.0"));
    merge(3, a, b, out, listing);
    const auto p = points(out);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].first, 30.0, 1e-9); // missing in A, so taken from B
    EXPECT_NEAR(p[0].second, 50.0, 1e-9);
    EXPECT_NEAR(p[0].height, 5.0, 1e-9);
    EXPECT_EQ(p[0].code, "K"); // the first member's code is missing
}

TEST_F(MergeTest, UnreadableAIsReportedAndNothingWritten) {
    merge(2, path("nothing.pkt"), b, out, listing);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("nothing.pkt"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(MergeTest, OddCataloguesAndAStopThroughKvprun) {
    for (const std::string& bytes : {std::string(), point_line("1", "K", "1 2") + " 6 1 K",
                                     conv::testing::junk_bytes(3, 2000)}) {
        write_file(a, bytes);
        write_file(b, bytes);
        const auto r = run_captured(KVPRUN_PATH, {"kvphelp", "SAMMENLAEG", "-1", "2", project, a, b, out, listing});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "MSG: Slut ...\n");
        const auto stopped = run_captured(
            KVPRUN_PATH, {"kvphelp", "SAMMENLAEG", "-1", "2", project, a, b, out, listing}, {"KVPDLL_MSG_ANSWERS=1"});
        EXPECT_EQ(stopped.status, 0);
        EXPECT_EQ(read_lines(out).size(), 2u + points(out).size());
    }
}

} // namespace
} // namespace kvp::help
