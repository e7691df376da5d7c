// The catalogue differences: by number against PROJ's shifted copy, by the nearest fixed
// point within the search distance, the spread of one value, no fixed points, the capacity
// of the fixed-point table and the distance pairs.
#include <sstream>

#include "modules/kvphelp/tests/help_test_support.h"

namespace kvp::help {
namespace {

using namespace testing;
using Strings = std::vector<std::string>;

// Runs DIFF on small catalogues and checks both of its results, the text listing and the catalogue
// of differences. A test writes fixed and cat, then calls diff(), which supplies the list file
// naming the fixed catalogue. summary() and detail_lines() read the listing, while differences()
// reads the catalogue. The paths are members, so a second diff() in one test works on the same
// files as the first.
class DiffTest : public HelpTest {
  protected:
    void SetUp() override {
        HelpTest::SetUp();
        fixed = path("fix.pkt");
        cat = path("cat.pkt");
        list = path("files.tmp");
        difference = path("dif.pkt");
        listing = path("dif.res");
    }
    void diff(int32_t by_coordinates, const std::string& search, int32_t heights = 0) {
        // Written anew on each call because a run deletes the list file.
        write_file(list, fixed + "\r\n");
        const int32_t mode = -1, count = 1;
        // The string lengths follow all the data pointers, in the same order as the strings, so a
        // change to one row must be made in the other.
        DIFF(&mode, &heights, &by_coordinates, &count, search.data(), project.data(), cat.data(), list.data(),
             difference.data(), listing.data(), len(search), len(project), len(cat), len(list), len(difference),
             len(listing));
    }
    // The value after the label of a summary line ("" when the line is not there).
    std::string summary(const std::string& label) {
        // The first line that starts with the label wins. Only trailing blanks are cut, so the
        // expected values also pin the columns.
        for (const std::string& line : read_lines(listing))
            if (line.rfind(label, 0) == 0) return std::string(modlib::trim_right(line.substr(label.size())));
        return "";
    }
    int detail_lines() {
        int n = 0;
        // Counts only points named P and a digit, such as P1. The length test comes first, so
        // short lines are never indexed.
        for (const std::string& line : read_lines(listing))
            n += line.size() > 70 && line[1] == 'P' && line[2] >= '0' && line[2] <= '9';
        return n;
    }
    // The difference catalogue has no header lines: every record is a point.
    std::vector<PointRecord> differences() {
        std::vector<PointRecord> out;
        for (const conv::testing::Record& r : records(difference, false))
            if (r.type == 6) out.push_back(point(r));
        return out;
    }
    std::string fixed, cat, list, difference, listing;
};

TEST_F(DiffTest, ByNumberAgainstProjHelmertShift) {
    const std::string cct = find_program("cct");
    if (cct.empty()) GTEST_SKIP() << "PROJ's cct is not installed";
    const double xy[5][3] = {{1000.0, 2000.0, 10.0}, {1500.25, 2100.5, 11.0}, {800.125, 2500.0, 12.0},
                             {1234.567, 1987.654, 13.0}, {999.999, 1999.001, 14.0}};
    std::string fixed_text, cct_in;
    for (int i = 0; i < 5; ++i) {
        std::ostringstream line;
        // The default six digits would turn 1234.567 into 1234.57.
        line.precision(12);
        line << xy[i][0] << " " << xy[i][1] << " " << xy[i][2];
        fixed_text += point_line("P" + std::to_string(i + 1), "FIX", line.str());
        // The same text feeds the fixed catalogue and cct, so both start from equal numbers; the 0
        // is cct's fourth coordinate.
        cct_in += line.str() + " 0\n";
    }
    write_file(fixed, fixed_text);
    write_file(path("in.txt"), cct_in);
    // The inputs have at most three decimals and the shifts are 0.010 and -0.020, so four decimals
    // lose nothing.
    const auto r = run_captured(cct, {"-d", "4", "+proj=helmert", "+x=0.010", "+y=-0.020", path("in.txt")});
    ASSERT_EQ(r.status, 0);
    std::istringstream shifted(r.out);
    std::string cat_text;
    for (int i = 0; i < 5; ++i) {
        std::string x, y, z, t;
        // t is read only to keep the stream in step, four values to a point.
        shifted >> x >> y >> z >> t;
        cat_text += point_line("P" + std::to_string(i + 1), "K", x + " " + y + " " + z);
    }
    write_file(cat, cat_text + point_line("Q9", "K", "1 1"));
    diff(0, "2.0");
    EXPECT_EQ(summary("  Antal fundet "), "        Y    :            5");
    // The Y row holds the first coordinate as catalogue less fixed: 1000.010 - 1000.0 = 0.010.
    EXPECT_EQ(summary("  Middelv\xe6rdi  "), "        Y    :        0.010");
    // All five points are shifted alike, so there is no spread.
    EXPECT_EQ(summary("  Spredning    "), "        Y    :        0.000");
    bool second_mean = false;
    // The X row has fifteen blanks where the label would stand, so summary() cannot find it and
    // the whole line is compared.
    for (const std::string& line : read_lines(listing))
        second_mean = second_mean || line == std::string(15, ' ') + "        X    :       -0.020";
    EXPECT_TRUE(second_mean);
    const auto d = differences();
    ASSERT_EQ(d.size(), 5u); // Q9 has no fixed point
    for (const PointRecord& p : d) {
        EXPECT_NEAR(p.first, 0.010, 1e-9) << p.number;
        EXPECT_NEAR(p.second, -0.020, 1e-9) << p.number;
        EXPECT_NEAR(p.height, 0.0, 1e-9) << p.number;
    }
    EXPECT_EQ(detail_lines(), 5);
    EXPECT_FALSE(std::filesystem::exists(list)); // the list file is gone
    EXPECT_EQ(trimmed(log.messages), (Strings{"Slut ..."}));
}

TEST_F(DiffTest, ByCoordinatesBeyondTheSearchDistanceIsListedOnly) {
    write_file(fixed, point_line("F1", "FIX", "100.0 200.0") + point_line("F2", "FIX", "100.0 200.0"));
    // P1 lies 0.01 and 0.02 from both fixed points, a distance of about 0.022: beyond 0.001 but
    // within 0.1.
    write_file(cat, point_line("P1", "K", "100.01 199.98"));
    diff(1, "0.001");
    EXPECT_EQ(detail_lines(), 1);
    EXPECT_EQ(summary("  Antal fundet "), "        Y    :            0");
    EXPECT_EQ(summary("  Middelv\xe6rdi  "), "");
    EXPECT_TRUE(differences().empty());
    // Within it: counted and written; the first of equally near fixed points wins.
    diff(1, "0.1");
    // summary() takes the first match, so a listing appended to the earlier one would still give 0
    // here.
    EXPECT_EQ(summary("  Antal fundet "), "        Y    :            1");
    ASSERT_EQ(differences().size(), 1u);
    // One value has no spread: the label stands with a blank value.
    EXPECT_EQ(summary("  Spredning    "), "        Y    :");
    EXPECT_EQ(summary("  Middelfejl   "), "        Y    :        0.010");
}

TEST_F(DiffTest, NoFixedPointInCoordinateModeIsSaidAndNothingPaired) {
    write_file(fixed, "");
    write_file(cat, point_line("P1", "K", "1 2") + point_line("P2", "K", "3 4"));
    diff(1, "5");
    EXPECT_EQ(detail_lines(), 0);
    EXPECT_TRUE(differences().empty());
    int said = 0;
    // The message must come once for the run, not once for each of the two points.
    for (const std::string& e : trimmed(log.errors))
        said += e == "Der er ingen fixpunkter at sammenligne med !";
    EXPECT_EQ(said, 1);
}

TEST_F(DiffTest, TheFixedPointTableHolds5000) {
    for (int n : {5000, 5001}) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += point_line("F" + std::to_string(i), "FIX", "1 2");
        write_file(fixed, text);
        write_file(cat, point_line("F1", "K", "1 2"));
        log.errors.clear();
        // The 5000 pass leaves a catalogue with one difference; if it stayed, the refused pass
        // would read that one instead of none.
        std::filesystem::remove(difference);
        diff(0, "1");
        const auto errors = trimmed(log.errors);
        const bool refused = std::find(errors.begin(), errors.end(), "Der er for mange punkter i fixpunktsfil !") !=
                             errors.end();
        EXPECT_EQ(refused, n == 5001);
        EXPECT_EQ(differences().size(), n == 5001 ? 0u : 1u);
        // The list file goes in the refused run too.
        EXPECT_FALSE(std::filesystem::exists(list));
    }
}

TEST_F(DiffTest, DistancePairsAndBadInputs) {
    write_file(fixed, point_line("A", "FIX", "0 0 0") + point_line("B", "FIX", "3 4 12") + "40 A B\r\n");
    write_file(cat, point_line("A", "K", "0 0") + point_line("B", "K", "6 8"));
    diff(0, "100");
    bool pair = false;
    for (const std::string& line : read_lines(listing))
        if (line.rfind(" A            B", 0) == 0) {
            pair = true;
            // From A to B the fixed points give 13 in space (3, 4, 12) and 5 in the plane (3, 4).
            // The catalogue points have no heights, so the space distance is -999.999, and the
            // plane distance is 10 (6, 8).
            EXPECT_EQ(line.substr(26), "      13.000       5.000    -999.999      10.000");
        }
    EXPECT_TRUE(pair);

    // Empty input, a good point followed by control bytes and a cut record, and plain junk: the
    // run must return, and any difference written must carry a point number.
    for (const std::string& bytes : {std::string(), std::string(" 6 A K 1 2\r\n\x01\x02 6"),
                                     conv::testing::junk_bytes(7, 3000)}) {
        write_file(cat, bytes);
        write_file(fixed, bytes);
        log.errors.clear();
        diff(1, "1");
        for (const PointRecord& p : differences())
            EXPECT_FALSE(p.number.empty());
    }
}

} // namespace
} // namespace kvp::help
