// The coordinate listing: column placement from the column file, a column of no width, a
// number too wide for its column (one warning), the mean-error heading, the code text with
// its ditto mark, and the listing's code page.
#include "modules/kvphelp/tests/help_test_support.h"

namespace kvp::help {
namespace {

using namespace testing;
using Strings = std::vector<std::string>;

class PrintpktTest : public HelpTest {
  protected:
    // Columns as (print, first, last) for each of the eight.
    void print(const std::vector<std::array<int, 3>>& columns, const std::string& catalogue,
               const std::string& code_table = "-") {
        std::string text;
        for (const auto& c : columns)
            for (int v : c)
                text += std::to_string(v) + "\r\n";
        write_file(path("cols.par"), text);
        write_file(path("cat.pkt"), catalogue);
        write_file(path("files.tmp"), path("cat.pkt") + "\r\n");
        const int32_t ignored = 0, count = 1;
        const std::string cols_file = path("cols.par"), list = path("files.tmp");
        listing = path("list.res");
        PRINTPKT(&ignored, &count, project.data(), cols_file.data(), list.data(), listing.data(), code_table.data(),
                 len(project), len(cols_file), len(list), len(listing), len(code_table));
    }
    std::string line_of(const std::string& number) {
        for (const std::string& l : read_lines(listing))
            if (l.rfind(number + " ", 0) == 0 || l == number) return l;
        return "";
    }
    std::string listing;
};

TEST_F(PrintpktTest, ColumnsWidthsAndTheWarning) {
    print({{1, 1, 6}, {1, 10, 9}, {1, 8, 15}, {1, 17, 28}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 31, 40}},
          point_line("P1", "KODE", "1234567.891 200.5") + point_line("P2", "KODE", "1.5 2.25"));
    const auto lines = read_lines(listing);
    std::string heading;
    for (const std::string& l : lines)
        if (l.find("Middelfejl") != std::string::npos) heading = l;
    // The first-coordinate heading cut to its 8 columns is blank.
    EXPECT_EQ(heading, "Pktnr                   X     Middelfejl");
    EXPECT_EQ(line_of("P1"), "P1     1234567.      200.500"); // cut to its 8 columns
    EXPECT_EQ(line_of("P2"), "P2        1.500        2.250");
    const auto errors = trimmed(log.errors);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Advarsel: Et eller flere tal kan ikke indplaceres i kolonne!"),
              1);
    EXPECT_EQ(trimmed(log.messages), (Strings{"Slut ..."}));
}

TEST_F(PrintpktTest, CodeTextDittoAndDanishLettersInWindowsCodePage) {
    std::string row(82, ' ');
    row.replace(0, 3, "KAN");
    row.replace(59, 11, "Kant af vej");
    write_file(path("k.kod"), "999\r\n" + row + "\r\n");
    print({{1, 1, 6}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 10, 29}, {0, 0, 0}},
          point_line("A", "KAN1", "1 1") + point_line("B", "KAN9", "2 2") + point_line("C", "XYZ", "3 3"),
          path("k.kod"));
    EXPECT_EQ(line_of("A"), "A        Kant af vej");
    EXPECT_EQ(line_of("B"), "B         \"");
    EXPECT_EQ(line_of("C"), "C");
    const std::string iconv = find_program("iconv");
    if (iconv.empty()) GTEST_SKIP() << "iconv is not installed";
    const auto r = run_captured(iconv, {"-f", "WINDOWS-1252", "-t", "UTF-8", listing});
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("H\xc3\xb8jdesystem:"), std::string::npos);
}

} // namespace
} // namespace kvp::help
