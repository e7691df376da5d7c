// The new code table: an empty catalogue, codes longer than three characters read back
// through the code-table reader in character-code order, kinds and counts, an old table's
// lines kept.
#include "modules/kvphelp/tests/help_test_support.h"

namespace kvp::help {
namespace {

using namespace testing;
using Strings = std::vector<std::string>;

// Runs NYKODE on a small catalogue and reads the new table back through the library's own
// code-table reader, so most checks rest on what a reader gets, not on the exact layout. Settings
// and catalogue are written first, then nykode() runs, then rows() gives codes and descriptions in
// file order. A second run can take the first run's table as its old table.
class NykodeTest : public HelpTest {
  protected:
    void SetUp() override {
        HelpTest::SetUp();
        cat = path("cat.pkt");
        table = path("new.kod");
        listing = path("kode.res");
    }
    void nykode(const std::string& old = "-") {
        NYKODE(project.data(), cat.data(), table.data(), old.data(), listing.data(), len(project), len(cat),
               len(table), len(old), len(listing));
    }
    struct Row {
        std::string code, description;
    };
    // The table read back through the library's code-table reader.
    std::vector<Row> rows() {
        std::vector<Row> out;
        auto& units = modlib::lib().units;
        // A table that cannot be opened gives no rows, so the comparison in the test fails.
        if (units.open(91, table, modlib::UnitMode::SharedRead) != modlib::OpenResult::Opened) return out;
        modlib::init_code_tab_(91);
        std::string line;
        while (units.read_line(91, line) == modlib::ReadStatus::Ok) {
            char code[10], key[2], extra[7], cell[6], description[40], theme[3];
            int32_t accuracy = 0, level = 0, colour = 0, style = 0, weight = 0, font = 0, height = 0, width = 0,
                    status = 0;
            // Short lines are widened to 132 characters before they are handed to the reader.
            modlib::rcode_(modlib::CText(modlib::padded(line, 132)), code, key, extra, accuracy, level, colour, style,
                           weight, font, cell, height, width, description, theme, status);
            if (status != 0) continue;
            // Both fields are taken at full width and lose only trailing blanks, so no terminating
            // zero is needed.
            out.push_back({std::string(modlib::trim_right(std::string_view(code, 10))),
                           std::string(modlib::trim_right(std::string_view(description, 40)))});
        }
        // Frees unit 91 for the next rows() call in the same test.
        units.close(91);
        return out;
    }
    std::string cat, table, listing;
};

TEST_F(NykodeTest, EmptyCatalogue) {
    write_file(cat, "");
    nykode();
    const auto lines = read_lines(table);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].rfind("999   Kvp <--> DSFL <--> Intergraph kodetabel (", 0), 0u);
    for (const std::string& l : lines)
        EXPECT_EQ(l.substr(0, 3), "999");
    const auto listed = read_lines(listing);
    EXPECT_NE(std::find(listed.begin(), listed.end(), " I alt" + std::string(62, ' ') + "    0"), listed.end());
    EXPECT_EQ(trimmed(log.messages), (Strings{"     0 punkter/tekster l\xe6st"}));
}

TEST_F(NykodeTest, LongCodesReadBackInCharacterOrder) {
    write_settings("11 4\r\n");
    // KANT1 and KANT9 are cut to KANT and counted together, which gives LINIE 2.
    write_file(cat, point_line("1", "SKEL", "1 1") + point_line("2", "KANT1", "2 2") + point_line("3", "KANT9", "3 3") +
                        point_line("4", "abcd", "4 4") + point_line("5", "9ABC", "5 5") +
                        "10 TEKS 100.0 200.0 0.0 1.0 1 Hej\r\n" + "12 TEKS 100.0 200.0 0.0 1.0 1 Nej\r\n" +
                        point_line("6", "KANS", "6 6"));
    nykode();
    const auto r = rows();
    Strings codes, descriptions;
    for (const Row& row : r) {
        codes.push_back(row.code);
        descriptions.push_back(row.description);
    }
    // Four-character codes keep all four: KANS and KANT stay two codes.
    // (the reader gives codes in upper case)
    EXPECT_EQ(codes, (Strings{"9ABC", "ABCD", "KANS", "KANT", "SKEL", "TEKS"}));
    EXPECT_EQ(descriptions, (Strings{"PUNKT     1", "PUNKT     1", "PUNKT     1", "LINIE     2", "PUNKT     1",
                                     "TEKST     1"}));
    // Six points and the kind 10 text make 7; the kind 12 record is not counted, and TEKS likewise
    // stands at 1.
    EXPECT_EQ(trimmed(log.messages), (Strings{"     7 punkter/tekster l\xe6st"}));

    // Three-character codes keep the older layout; an old table's line and its reserved codes stay.
    write_settings("");
    write_file(cat, point_line("1", "BYG", "1 1") + point_line("2", "VEJ1", "1 1"));
    write_file(path("old.kod"), "999\r\n");
    const std::string old_table = path("old.kod");
    nykode();
    // Moving the first table away means rows() can only see what the second run writes.
    std::rename(table.c_str(), old_table.c_str());
    nykode(old_table);
    codes.clear();
    for (const Row& row : rows())
        codes.push_back(row.code);
    // Each code comes once, though both the old table and the catalogue have it.
    EXPECT_EQ(codes, (Strings{"BYG", "VEJ"}));
    EXPECT_EQ(read_lines(table).at(1), "999");
}

} // namespace
} // namespace kvp::help
