/*
 * Drives the point filter from loading to verdict against the library state behind lib(). Ranges
 * come in either from a file through setfil2_, where 47 lines give number ranges and 48 lines give
 * code ranges, or from console answers through setfil_. The routine filter_ then judges one point
 * at a time, and wr_filter_ writes the ranges back out. The switch res7.filter_on_read rules over
 * it all: unless it is on, points pass whatever ranges are held. The last test follows the filter
 * into lref_, which reads a reference catalogue, and fpunkt_, which looks points up in it.
 */
#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;

class FilterTest : public LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        // A new filter has no effect while this switch is off, and a failed load turns it off, so
        // each test starts with it on.
        lib().res7.filter_on_read.set("JA");
    }
    // Loads a filter file of these lines.
    int32_t load(const std::string& lines) {
        write_file(path("filter.fil"), lines);
        // A start value other than 0, 1 or 2 shows up if setfil2_ returns without setting the
        // status.
        int32_t status = -1;
        setfil2_(path("filter.fil"), status);
        return status;
    }
    // Pads the number to 12 and the code to 10 characters before asking filter_. The code goes
    // into a local string because filter_ rewrites it in place. The start value 99 makes a verdict
    // that was never set fail the check for 0 (passes) or -1 (rejected).
    bool passes(const std::string& number, const std::string& code = "") {
        std::string c = padded(code, 10);
        int32_t rejected = 99;
        filter_(padded(number, 12), c, rejected);
        EXPECT_TRUE(rejected == 0 || rejected == -1);
        return rejected == 0;
    }
};

TEST_F(FilterTest, NumberRangesCompareLikeTheirNumbers) {
    // A single number is a range of one value, and a point passes when it lies in either range.
    ASSERT_EQ(load("47 100>200\r\n47 7\r\n"), 0);
    for (const char* n : {"100", "150", "200", "7"})
        EXPECT_TRUE(passes(n)) << n;
    // Plain text order would put 1500 between 100 and 200. Length is compared first, so its four
    // characters place it above 200, and 70 is likewise no match for 7.
    for (const char* n : {"99", "1000", "1500", "201", "70", "8", "A"})
        EXPECT_FALSE(passes(n)) << n;
    // This name passes although neither range covers it; with eight characters it would otherwise
    // rank above 200.
    EXPECT_TRUE(passes("IGRTABEL"));

    // The same ranges however they are laid out in the file.
    ASSERT_EQ(load("47     100>200\r\n 8 a remark\r\n47 7\r\n"), 0);
    // The run of blanks does not become part of the number, and the remark line between the ranges
    // is skipped without ending the load.
    EXPECT_TRUE(passes("150"));
    EXPECT_FALSE(passes("1500"));

    // Numbers of mixed lengths and letters: a longer text is the larger.
    ASSERT_EQ(load("47 9>1000\r\n"), 0);
    // A1 passes because its two characters put it above 9 and below the four characters of 1000.
    for (const char* n : {"9", "10", "99", "999", "1000", "A1"})
        EXPECT_TRUE(passes(n)) << n;
    // A100 is as long as 1000, so the characters decide, and A sorts after 1.
    for (const char* n : {"8", "1001", "10000", "A100"})
        EXPECT_FALSE(passes(n)) << n;
    ASSERT_EQ(load("47 A10>A20\r\n"), 0);
    for (const char* n : {"A10", "A15", "A20"})
        EXPECT_TRUE(passes(n)) << n;
    // A2 is shorter than A10 and so below the range, A100 is longer than A20 and so above it, and
    // B15 has the right length but a later letter.
    for (const char* n : {"A21", "A100", "B15", "A2"})
        EXPECT_FALSE(passes(n)) << n;
}

TEST_F(FilterTest, NumbersAndCodesCombined) {
    lib().res6.code_system_type.set("1"); // three-character base codes
    // Number 7 is inside 1 to 50 and 70 is outside. Of the codes only the first three characters
    // are compared: 1501 counts as 150 and is inside 100 to 200, 3001 counts as 300 and is
    // outside.
    ASSERT_EQ(load("47 1>50\r\n48 100>200\r\n"), 0);
    struct Case {
        const char* combination;
        const char* number;
        const char* code;
        bool passes;
    } cases[] = {
        {"OG", "7", "1501", true},     {"OG", "7", "3001", false},     {"OG", "70", "1501", false},
        {"ELLER", "70", "1501", true}, {"ELLER", "70", "3001", false}, {"ELLER", "7", "3001", true},
        {"ANDET", "70", "3001", true}, // any other word filters nothing out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.combination) + " " + c.number + " " + c.code);
        lib().filt.filter_combination.set(c.combination);
        EXPECT_EQ(passes(c.number, c.code), c.passes);
    }
    // With "ELLER" an empty list counts as passed: number ranges alone then let every point by.
    ASSERT_EQ(load("47 1>50\r\n"), 0);
    lib().filt.filter_combination.set("ELLER");
    EXPECT_TRUE(passes("70", "3001"));
    // Under "OG" one failed test is enough: 70 is outside 1 to 50, so the empty code list cannot
    // save the point.
    lib().filt.filter_combination.set("OG");
    EXPECT_FALSE(passes("70", "3001"));

    // The code test splits the code in place.
    ASSERT_EQ(load("48 100>200\r\n"), 0);
    std::string code = padded("  1501", 10);
    int32_t rejected = 99;
    filter_(padded("1", 12), code, rejected);
    EXPECT_EQ(rejected, 0);
    // The leading blanks are gone afterwards, so a caller must pass a code it can afford to have
    // changed.
    EXPECT_EQ(code, padded("1501", 10));

    // The switch outranks the ranges: code 3001 is still outside 100 to 200, yet the point passes.
    lib().res7.filter_on_read.set("NEJ");
    EXPECT_TRUE(passes("70", "3001"));
}

TEST_F(FilterTest, FilterFiles) {
    int32_t status = -1;
    setfil2_("-", status); // changes nothing
    EXPECT_EQ(status, 0);
    ASSERT_EQ(load("47 100>200\r\n"), 0);
    setfil2_("-", status);
    // The range loaded just before is still there, so "-" neither clears nor adds to the lists.
    EXPECT_EQ(lib().filt2.number_range_count, 1);

    // A missing file: status 1, the filter off, and no file made.
    setfil2_(path("none.fil"), status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(lib().res7.filter_on_read.view(), "NEJ");
    // The old range is dropped as well, not merely switched off.
    EXPECT_EQ(lib().filt2.number_range_count, 0);
    EXPECT_FALSE(std::filesystem::exists(path("none.fil")));
    EXPECT_TRUE(passes("5000"));

    // 21 number ranges: reported, the first 20 kept.
    std::string lines;
    for (int i = 1; i <= 21; ++i)
        lines += "47 " + std::to_string(i) + "\r\n";
    EXPECT_EQ(load(lines + "48 7\r\n"), 2);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], padded("FEJL: For mange punkter i katalog (max.    20 punkter i alt)", 80));
    EXPECT_EQ(lib().filt2.number_range_count, 20);
    // Reading stops at the 21st number range, so the 48 line behind it is not taken in.
    EXPECT_EQ(lib().filt2.code_range_count, 0);
    // Unlike after a missing file, the filter stays on with the ranges that were kept.
    EXPECT_EQ(lib().res7.filter_on_read.view(), "JA ");
    // Breaking off early must still close the unit.
    EXPECT_FALSE(lib().units.is_open(14));
}

TEST_F(FilterTest, WrittenFilterReadsBackTheSame) {
    ASSERT_EQ(load("47 100>200\r\n47 100\r\n48 KL1>KL9\r\n48 ABC\r\n47 Q-7>Q-9\r\n"), 0);
    int32_t status = 4;
    opfile_(20, path("saved.fil"), kOpenNew, status);
    ASSERT_EQ(status, 0);
    wr_filter_(20, status);
    EXPECT_EQ(status, 0);
    lib().units.close(20);
    // The writer puts number ranges before code ranges and keeps the order within each kind, so
    // the Q line moves ahead of both 48 lines. A single value is written without ">".
    EXPECT_EQ(read_file(path("saved.fil")), "47 100>200\r\n47 100\r\n47 Q-7>Q-9\r\n48 KL1>KL9\r\n48 ABC\r\n");

    // The verdicts before and after are compared with each other, not with fixed answers, so the
    // test holds whichever way the numbers and the empty code combine.
    std::vector<std::string> before;
    for (const char* n : {"99", "100", "150", "200", "1500", "Q-8", "Q-10"})
        before.push_back(passes(n) ? "y" : "n");
    setfil2_(path("saved.fil"), status);
    ASSERT_EQ(status, 0);
    std::vector<std::string> after;
    for (const char* n : {"99", "100", "150", "200", "1500", "Q-8", "Q-10"})
        after.push_back(passes(n) ? "y" : "n");
    EXPECT_EQ(before, after);

    lib().res7.filter_on_read.set("NEJ");
    opfile_(20, path("off.fil"), kOpenNew, status);
    wr_filter_(20, status);
    lib().units.close(20);
    // The ranges are still in memory here; it is the switch alone that keeps them out of the file.
    EXPECT_EQ(read_file(path("off.fil")), "");
}

TEST_F(FilterTest, DialogueOnTheInertConsoleLetsEveryPointPass) {
    ASSERT_EQ(load("47 100>200\r\n"), 0);
    int32_t status = -1;
    // With no scripted answers the dialogue ends normally, but it has already cleared the range
    // loaded above.
    setfil_(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(lib().filt2.number_range_count, 0);
    EXPECT_TRUE(passes("5000"));
}

TEST_F(FilterTest, DialogueWithTypedAnswers) {
    // Each answer is a text and a number. An empty text with 4 leaves the dialogue with status 0,
    // while 2 comes back to the caller as the status.
    auto& script = lib().console.answers;
    // Number ranges typed, code ranges typed, saved to a file, then the dialogue left.
    script = {{"1", 0}, {"100>200 7", 0},       {"2", 0}, {"kl1>kl9", 0},
              {"4", 0}, {path("typed.fil"), 0}, {"", 4}};
    int32_t status = -1;
    setfil_(status);
    EXPECT_EQ(status, 0);
    // One answer can hold several ranges: "100>200 7" gives two.
    EXPECT_EQ(lib().filt2.number_range_count, 2);
    EXPECT_EQ(lib().filt2.code_range_count, 1);
    EXPECT_EQ(lib().filt1.code_from[0].trimmed(), "KL1"); // typed answers are upper-cased
    EXPECT_TRUE(passes("150", "KL5"));
    EXPECT_FALSE(passes("1500", "KL5"));
    EXPECT_EQ(read_file(path("typed.fil")), "47 100>200\r\n47 7\r\n48 KL1>KL9\r\n");

    // Saving over an existing file: asked, answered yes, written anew.
    write_file(path("typed.fil"), std::string(500, 'x') + "\r\n");
    script = {{"1", 0}, {"5", 0}, {"4", 0}, {path("typed.fil"), 0}, {"J", 0}, {"", 4}};
    setfil_(status);
    // The code range from the first dialogue is absent, so each dialogue starts from empty lists.
    // The 500 characters of old content make any remainder of the file visible.
    EXPECT_EQ(read_file(path("typed.fil")), "47 5\r\n");

    // Fetching a missing file is refused and asked again; then a good one is read.
    script = {{"3", 0}, {path("none.fil"), 0}, {path("typed.fil"), 0}, {"", 4}};
    setfil_(status);
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(log.errors.empty());
    EXPECT_EQ(trim_right(log.errors.back()), "Fil findes ikke, pr\xf8v igen !");
    EXPECT_EQ(lib().filt2.number_range_count, 1);
    EXPECT_TRUE(passes("5"));
    EXPECT_FALSE(std::filesystem::exists(path("none.fil")));

    script = {{"", 2}};
    setfil_(status);
    EXPECT_EQ(status, 2);
}

TEST_F(FilterTest, ReferenceCatalogue) {
    std::string catalogue;
    for (int i = 1; i <= 5000; ++i)
        catalogue += " 6 " + std::to_string(i) + " K " + std::to_string(1000 + i) + ".5 " +
                     std::to_string(2000 + i) + ".25 " + std::to_string(i % 100) + "\r\n";
    write_file(path("ref.pkt"), catalogue);
    // With the filter off, all 5000 points get an entry.
    lib().res7.filter_on_read.set("NEJ");
    int32_t status = 4;
    opfile_(21, path("ref.pkt"), kOpenOld, status);
    ASSERT_EQ(status, 0);
    int32_t count = 0;
    lref_(21, count);
    EXPECT_EQ(count, 5000);
    EXPECT_TRUE(log.errors.empty());
    lib().units.close(21);

    // One more line of any kind after the 5000th point is reported.
    write_file(path("ref.pkt"), catalogue + " 8 a remark\r\n");
    opfile_(21, path("ref.pkt"), kOpenOld, status);
    count = 0;
    lref_(21, count);
    // Even a remark, which is no point, triggers the report once the table is full; the count
    // stays at 5000.
    EXPECT_EQ(count, 5000);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(trim_right(log.errors[0]), "Der er indl\xe6st for mange punkter !");
    lib().units.close(21);

    double y = 0, x = 0, h = 0;
    fpunkt_(padded("4711", 12), count, "Fastpunkt", y, x, h, status);
    EXPECT_EQ(status, 0);
    // Point 4711 was generated with y 1000 + 4711 + 0.5, x 2000 + 4711 + 0.25 and height 4711 %
    // 100 = 11.
    EXPECT_NEAR(y, 5711.5, 1e-9);
    EXPECT_NEAR(x, 6711.25, 1e-9);
    EXPECT_NEAR(h, 11.0, 1e-9);

    // A filtered point takes no entry; the next point lands in its place.
    write_file(path("few.pkt"), " 6 1 K 1 1 1\r\n 6 300 K 2 2 2\r\n 6 2 K 3 3 3\r\n 6 1 K 9 9 9\r\n");
    lib().res7.filter_on_read.set("JA");
    ASSERT_EQ(load("47 1>100\r\n"), 0);
    opfile_(21, path("few.pkt"), kOpenOld, status);
    count = 0;
    lref_(21, count);
    // Number 300 is filtered out of the four lines, while the second point 1 is stored too:
    // duplicates are not merged.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(lib().ref2.ref_number[1].trimmed(), "2");
    EXPECT_EQ(lib().ref2.ref_code[1].trimmed(), "K");

    log.errors.clear();
    fpunkt_(padded("1", 12), count, "x", y, x, h, status); // the first of two wins
    EXPECT_NEAR(y, 1.0, 1e-9);
    y = -5;
    fpunkt_(padded("17", 12), count, "Fastpunkt", y, x, h, status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(y, -5); // left as it was
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], padded("Fastpunkt, punktnr : 17", 80));
    // A text starting with "INGEN" suppresses the message, so of this call and the next only the
    // next adds to the log.
    fpunkt_(padded("17", 12), count, "INGEN besked", y, x, h, status);
    fpunkt_("          17", count, "Fastpunkt", y, x, h, status); // right-aligned: another number
    EXPECT_EQ(log.errors.size(), 2u);
    // A count of 0 means nothing is searched, although point 1 is still in the table.
    fpunkt_(padded("1", 12), 0, "INGEN", y, x, h, status);
    EXPECT_EQ(status, 2);
}

} // namespace
} // namespace kvp::modlib
