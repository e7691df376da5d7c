// The observation listing: the reduced horizontal distance and height difference, blank
// columns without a distance, appending and replacing the listing, its Danish letters.
#include "modules/kvphelp/tests/help_test_support.h"

namespace kvp::help {
namespace {

using namespace testing;
using Strings = std::vector<std::string>;

class ObsListTest : public HelpTest {
  protected:
    void SetUp() override {
        HelpTest::SetUp();
        catalogue = path("obs.pkt");
        listing = path("obs.res");
    }
    // The observation lines of the listing: those with a code in columns 17-26 after the
    // heading's code label.
    std::vector<std::string> observation_lines() {
        std::vector<std::string> out;
        bool in_block = false;
        for (const std::string& line : read_lines(listing)) {
            if (line.find("V. Afst.") != std::string::npos) in_block = true;
            else if (in_block && line.size() > 4 && line[3] != ' ') out.push_back(line);
            else if (line.empty()) in_block = false;
        }
        return out;
    }
    std::string catalogue, listing;
};

TEST_F(ObsListTest, HorizontalDistanceAndHeightDifference) {
    write_file(catalogue, " 4 BEFORE K 0 100 1.5 10.0\r\n"
                          " 2 ST1 S 1.600\r\n"
                          " 4 P1 K 50.0000 100.0000 1.500 123.456\r\n"
                          " 4 P2 K 60.0000 90.0000 1.500\r\n"
                          " 2 ST2 S\r\n"
                          " 2 ST3 S 1.5\r\n"
                          " 3 P3 K 0.0 50.0 0.0 100.0\r\n");
    printobs(catalogue, listing);
    const auto lines = observation_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(cols(lines[0], 4, 15), "P1          ");
    EXPECT_EQ(cols(lines[0], 55, 62), " 123.456"); // zenith 100 gon: horizontal = slope
    // Instrument 1.6 less prism 1.5, and the curvature and refraction of the default settings.
    EXPECT_EQ(cols(lines[0], 65, 71), "  0.101");
    EXPECT_EQ(lines[1].size(), 52u);               // no distance: both columns blank
    // Zenith 50 gon: the horizontal distance 100 sin 45 degrees (70.7107) reduced for height.
    EXPECT_EQ(cols(lines[2], 55, 62), "  70.710");
    EXPECT_EQ(cols(lines[2], 65, 71), " 72.211");
    int setups = 0;
    for (const std::string& line : read_lines(listing))
        setups += line.find(". Opstilling:") != std::string::npos;
    EXPECT_EQ(setups, 3);
    EXPECT_EQ(read_file(listing).find("BEFORE"), std::string::npos);
    EXPECT_EQ(trimmed(log.messages), (Strings{"Slut .."}));
}

TEST_F(ObsListTest, AppendGrowsOverwriteReplaces) {
    write_file(catalogue, " 2 ST1 S 1.6\r\n 4 P1 K 50 100 1.5 10\r\n");
    printobs(catalogue, listing);
    const auto once = read_file(listing).size();
    printobs(catalogue, listing + "/APPEND");
    EXPECT_EQ(read_file(listing).size(), 2 * once);
    printobs(catalogue, listing + "/OW");
    EXPECT_EQ(read_file(listing).size(), once);
}

TEST_F(ObsListTest, DanishLettersReadAsWindows1252) {
    const std::string iconv = find_program("iconv");
    if (iconv.empty()) GTEST_SKIP() << "iconv is not installed";
    write_file(catalogue, " 2 S\xd8 \xc6\xc5 1.6\r\n 4 P\xe6 K 50 100 1.5 10\r\n");
    printobs(catalogue, listing);
    const auto r = run_captured(iconv, {"-f", "WINDOWS-1252", "-t", "UTF-8", listing});
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("S\xc3\x98"), std::string::npos);
    EXPECT_NE(r.out.find("P\xc3\x86"), std::string::npos); // point numbers are read in capitals
}

TEST_F(ObsListTest, OddCataloguesAndReports) {
    printobs(path("none.obs"), listing);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("none.obs"), std::string::npos);
    for (const std::string& bytes : {std::string(), std::string(" 2 ST1 S 1.6\r\n 4 P1 K 50"),
                                     conv::testing::junk_bytes(11, 3000)}) {
        write_file(catalogue, bytes);
        const auto r = run_captured(KVPRUN_PATH, {"kvphelp", "PRINTOBS", "1", project, catalogue, listing},
                                    {"KVPDLL_MSG_ANSWERS=1"});
        EXPECT_EQ(r.status, 0);
        EXPECT_FALSE(read_lines(listing).empty()); // at least the page head
    }
}

} // namespace
} // namespace kvp::help
