/*
 * Checks how the library divides a listing into pages: when a new page starts, what header it gets
 * and how the line counter moves. The fixture writes settings files, loads them with getpar_,
 * opens unit 30 and sets the shared page and line counters; the tests then send lines through
 * wrres_ and compare the file once it is closed. The room argument decides the break: with the
 * 11-line header a page starts when the line counter exceeds room minus 11. Further tests cover
 * the catalogue overview, the closing page break and the conversion of DOS letters.
 */
#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::cols;
using testing::LibraryTest;

class ListingTest : public LibraryTest {
  protected:
    // A run's settings and administration texts, then an open listing as a module opens it.
    void open_listing(const std::string& settings) {
        // Eight lines whose order matters: the first five form the left side of the header, the
        // last three are task, journal and initials on the right. The empty ones still have to be
        // present to hold their places.
        write_file(path("TOVR.ADM"), " 8  Landinspekt\xf8rfirma\r\n 8  Vejen 1\r\n 8\r\n 8  Aarhus\r\n 8\r\n"
                                     " 8  Skelsag 17\r\n 8  J-2024-99\r\n 8  ABC\r\n");
        write_file(path("TOVR.PAR"), settings);
        LibState& s = lib();
        s.res1.program_title.set("PUNKTUDSKRIFT");
        s.adm2.listing_open = 0;
        s.res2.listing_unit = 30;
        getpar_(dir.string());
        // A fixed date and time make the header predictable; header80 expects exactly these texts.
        s.adm3.run_date.set("20240115");
        s.adm3.run_time.set("0930    ");
        filhead_();
        // The catalogue table is emptied before the listing is opened, so that the listing becomes
        // its first entry, as the overview test expects.
        inikat_();
        int32_t status = 4;
        // The "/OW" is not part of the file name: close_and_read finds the file as LISTE.RES.
        opfile_(30, path("LISTE.RES/OW"), kOpenNew, status);
        ASSERT_EQ(status, kOpened);
        s.adm2.listing_open = 1;
        s.res2.page_number = 0;
        s.res2.line_number = 1;
    }
    void write(const std::string& text, int32_t spacing, int32_t room) {
        // wrres_ converts letters in the string it is given, so it gets a copy.
        std::string line = text;
        wrres_(line, spacing, room);
    }
    std::vector<std::string> close_and_read() {
        lib().units.close(30);
        return read_lines(path("LISTE.RES"));
    }
};

// The eleven header lines of page `page` at width 80 with the administration texts above.
std::vector<std::string> header80(int page) {
    const std::string rule = " " + std::string(131, '-');
    auto right = [](std::string left, const std::string& label, const std::string& value) {
        left = padded(" " + left, 50) + label + value;
        return padded(left, 80);
    };
    std::string page_text = std::to_string(page);
    // The title line adds up to 80: title to column 31, version to 71, "Side" and a page number
    // three wide to 78, then two blanks. On the lines below, the right-hand labels start at column
    // 51.
    return {
        rule.substr(0, 80),
        padded(padded(" PUNKTUDSKRIFT", 31) + "Vers: 6.2", 71) + "Side" +
            std::string(3 - page_text.size(), ' ') + page_text + "  ",
        rule.substr(0, 80),
        right("Landinspekt\xf8rfirma", "Opgave  : ", "Skelsag 17"),
        right("Vejen 1", "Journal : ", "J-2024-99"),
        right("", "Dato    : ", "20240115"),
        right("Aarhus", "Tid     : ", "0930"),
        right("", "Init.   : ", "ABC"),
        rule.substr(0, 80),
        std::string(80, ' '),
        std::string(80, ' '),
    };
}

TEST_F(ListingTest, FullHeaderOnEveryPage) {
    open_listing("10 20\r\n");
    write("F\xf8rste linje", 0, 1); // room 1 starts the first page at once
    EXPECT_EQ(lib().res2.line_number, 2);
    for (int i = 2; i <= 9; ++i)
        write("linje " + std::to_string(i), 0, 20);
    EXPECT_EQ(lib().res2.page_number, 1);
    write("linje 10", 1, 20); // line 10 > 20 - 11: a new page first
    write("", 0, 20);
    std::vector<std::string> expected;
    expected.push_back("\f");
    for (const std::string& h : header80(1))
        expected.push_back(h);
    expected.push_back("F\xf8rste linje");
    for (int i = 2; i <= 9; ++i)
        expected.push_back("linje " + std::to_string(i));
    expected.push_back("\f");
    for (const std::string& h : header80(2))
        expected.push_back(h);
    expected.push_back("linje 10");
    expected.push_back("");  // spacing 1
    expected.push_back(" "); // an all-blank line holds one blank
    EXPECT_EQ(close_and_read(), expected);
    // After the break the counter restarts at 1; "linje 10" with its spacing line takes it to 3
    // and the blank line to 4.
    EXPECT_EQ(lib().res2.line_number, 4);
}

TEST_F(ListingTest, PagingModes) {
    struct Case {
        const char* what;
        std::string settings;
        std::vector<std::string> expected; // the first characters of each line
    } cases[] = {
        {"no page break before page 1",
         "10 20\r\n220 NEJ\r\n",
         {" ---", " PUN", " ---", " Lan", " Vej", "    ", " Aar", "    ", " ---", "    ", "    ", "a", "b",
          "\f", " ---"}},
        {"carriage-control page break",
         "10 20\r\n34 2\r\n",
         {"1", " ---", " PUN", " ---", " Lan", " Vej", "    ", " Aar", "    ", " ---", "    ", "    ", "a",
          "b", "1"}},
        {"short header after page 1",
         "10 20\r\n35 S1\r\n",
         {"\f", " ---", " PUN", " ---", " Lan", " Vej", "    ", " Aar", "    ", " ---", "    ", "    ", "a",
          "b",  "\f",   " PUN", " ",    "c",    "d",    "e",    "f",    "g",    "h",    "i",    "j",    "k",
          "l",  "m",    "n",    "o",    "p",    "q",    "r",    "s",    "t",    "\f",   " PUN"}},
        {"no pages", "10 20\r\n35 NEJ\r\n", {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open_listing(c.settings);
        // 'a' has room 1 to start page 1 and 'c' has room 0 to force a break after two lines. In
        // the short form page 2 has 2 header lines, so the 18 letters 'c' to 't' fill its 20 lines
        // and 'u' goes to page 3.
        for (char ch = 'a'; ch <= 'z'; ++ch)
            write(std::string(1, ch), 0, ch == 'a' ? 1 : (ch == 'c' ? 0 : 20));
        std::vector<std::string> got = close_and_read();
        // The expected lists cover just the start of the file, so extra lines are allowed but a
        // shorter file must stop the test before the loop indexes past its end.
        ASSERT_GE(got.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(got[i].substr(0, c.expected[i].size()), c.expected[i]) << "line " << i + 1;
        lib().units.close_all();
    }
    // Without pages the counter runs to the room and starts again; nothing else is written.
    open_listing("10 20\r\n35 NEJ\r\n");
    // The counter starts at 1 and reaches 21 after 20 lines; the next line finds it above the room
    // of 20 and starts again at 1, which leaves 6 after 25 lines.
    for (int i = 0; i < 25; ++i)
        write("x", 0, 20);
    EXPECT_EQ(lib().res2.line_number, 6);
    EXPECT_EQ(close_and_read().size(), 25u);
}

TEST_F(ListingTest, PageBreakTestAgreesWithTheWriter) {
    for (const char* mode : {"JA", "S1", "NEJ"}) {
        SCOPED_TRACE(mode);
        open_listing(std::string("10 30\r\n35 ") + mode + "\r\n");
        for (int i = 0; i < 80; ++i) {
            // Every seventh line asks with the smaller room 12, so that breaks also fall in the
            // middle of a page: with the full header any line after the first is then too far
            // down.
            const int32_t room = i % 7 == 0 ? 12 : 30;
            int32_t due = -1;
            chk_sideskift_(due, room);
            // Taken after the check and before the write, so that a change can come from wrres_
            // alone. chk_sideskift_ must be given the same room as the write it predicts.
            const int32_t page = lib().res2.page_number;
            write("line", 0, room);
            EXPECT_EQ(lib().res2.page_number != page, due == 1) << "line " << i;
        }
        lib().units.close_all();
    }
}

TEST_F(ListingTest, PaperWidths) {
    open_listing("9 72\r\n");
    write(std::string(100, 'x'), 0, 1);
    std::vector<std::string> lines = close_and_read();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[1], std::string(7, ' ') + std::string(73, '-')); // header lines are 80 wide
    EXPECT_EQ(cols(lines[2], 9, 38), padded("PUNKTUDSKRIFT", 30));
    EXPECT_EQ(cols(lines[2], 72, 78), "Side  1");
    EXPECT_EQ(cols(lines[4], 58, 80), "Opgave  : Skelsag 17   "); // the value cut at column 80
    // The text starts at column 9 and is cut to the 72 characters left up to column 80.
    EXPECT_EQ(lines[12], std::string(8, ' ') + std::string(72, 'x'));

    open_listing("9 132\r\n");
    write(std::string(150, 'y'), 0, 1);
    lines = close_and_read();
    EXPECT_EQ(lines[1].size(), 132u);
    EXPECT_EQ(cols(lines[2], 124, 130), "Side  1");
    // At 132 columns the right-hand block moves out: the label goes from column 51 to 102 and
    // "Side" from 72 to 124.
    EXPECT_EQ(cols(lines[4], 102, 121), "Opgave  : Skelsag 17");
    EXPECT_EQ(lines[12], std::string(150, 'y')); // not wrapped, not cut
}

TEST_F(ListingTest, CatalogueOverviewAndClosingPageBreak) {
    open_listing("221 JA\r\n");
    write_file(path("PUNKTER.PKT"), " 6 1 1 1\r\n");
    int32_t status = 8;
    opfile_(31, path("punkter.pkt"), kOpenOld, status);
    ASSERT_EQ(status, kOpened);
    // opfile_ returns its result in the variable that also brought in the catalogue kind, so the
    // kind must be set again before each call. 8 is listed as "Punktkatalog" and 4 as
    // "Resultatkatalog".
    status = 4;
    opfile_(32, path("UD.RES"), kOpenNew, status);
    write("Start", 0, 1);
    wrkata_();
    close_ref_();
    const std::vector<std::string> lines = close_and_read();
    // Form feed, header, "Start", the overview with its heading, three files and a blank line, and
    // the closing form feed.
    ASSERT_EQ(lines.size(), 1u + 11u + 1u + 5u + 1u);
    EXPECT_EQ(lines[13], " Katalog oversigt:");
    EXPECT_EQ(lines[14], " Resultatkatalog     : " + path("LISTE.RES")); // the listing itself
    EXPECT_EQ(lines[15], " Punktkatalog        : " + path("PUNKTER.PKT"));
    EXPECT_EQ(lines[16], " Resultatkatalog     : " + path("UD.RES"));
    EXPECT_EQ(lines[17], " ");
    EXPECT_EQ(lines[18], "\f");

    // Not open: nothing is written or counted.
    open_listing("");
    lib().adm2.listing_open = 0;
    write("x", 0, 1);
    wrkata_();
    close_ref_();
    EXPECT_EQ(lib().res2.line_number, 1);
    lib().adm2.listing_open = 1;
    inikat_();
    wrkata_();    // an empty table: the heading and one blank line
    close_ref_(); // end_with_page_break is NEJ: nothing
    // With room 55 - 6 on the first line no page is due yet: no header.
    EXPECT_EQ(close_and_read(), (std::vector<std::string>{" Katalog oversigt:", " "}));
}

TEST_F(ListingTest, DosLettersOfLinesAreConverted) {
    open_listing("");
    std::string line = "Gr\x91nse";
    wrres_(line, 0, 1);
    EXPECT_EQ(line, "Gr\xe6nse"); // in the caller's line too
    EXPECT_EQ(close_and_read().back(), "Gr\xe6nse");
    // The literal is split because 'd' and 'a' are hex digits and would otherwise be read as part
    // of the \xe5 escape. Labels are 20 wide, and number 11 gives blanks.
    EXPECT_EQ(catalogue_label(6), "R\xe5"
                                  "data fil          ");
    EXPECT_EQ(catalogue_label(11), std::string(20, ' '));
}

} // namespace
} // namespace kvp::modlib
