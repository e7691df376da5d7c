/*
 * Checks the fixed-column catalogue lines that the record writers produce, the number formatting
 * under them, and what happens when a line cannot be written. A typical test sets formats and
 * values in the shared state behind lib(), calls writers on unit 20, then takes the lines from
 * written() and compares them with lines laid out column by column. The state is read while a
 * writer runs, so it has to be set before the call, and written() has to come after the last write
 * because it closes the unit. Other tests compare the rounding with a second, digit-based
 * calculation, read a written catalogue back through the readers, and provoke failed writes.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <functional>

#include "modules/lib/tests/test_support.h"

// Handed to posix_spawnp so that the child process gets this process's environment.
extern char** environ;

namespace kvp::modlib {
namespace {

using testing::cols;
using testing::LibraryTest;

// An expected line built from the column layout: texts placed at their first column,
// blanks elsewhere; `full` keeps `width` columns, otherwise the line ends at its last
// non-blank character.
struct Golden {
    // Starts as `width` blanks, so a column that no at() call covers is expected to be blank.
    std::string s;
    explicit Golden(int width) : s(static_cast<std::size_t>(width), ' ') {}
    // Columns count from 1. As many characters are replaced as the text has, so later columns stay
    // in place; a text that runs past the width would lengthen the line instead of being cut.
    // Returning the object allows chained calls, and a later call overwrites an earlier one where
    // they overlap.
    Golden& at(int column, std::string_view text) {
        s.replace(static_cast<std::size_t>(column - 1), text.size(), text);
        return *this;
    }
    std::string full() const { return s; }
    // For an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    std::string trimmed() const { return s.substr(0, s.find_last_not_of(' ') + 1); }
};

// `text` right-aligned in `width` columns.
std::string ra(std::string_view text, int width) {
    // The text must not be longer than `width`: the subtraction is unsigned and would wrap to a
    // huge count. ra("12.000", 12) gives six blanks and then the six characters.
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + std::string(text);
}

class WritersTest : public LibraryTest {
  protected:
    // The ASSERT makes a failed open end the test here; googletest does not run the test body
    // after a fatal failure in SetUp.
    void SetUp() override {
        LibraryTest::SetUp();
        file = path("out.pkt");
        ASSERT_EQ(lib().units.open(20, file, UnitMode::OldOrNew), OpenResult::Opened);
    }
    // Closes the unit and answers the lines written.
    std::vector<std::string> written() {
        // Closing comes first so that the file is complete when it is read. Unit 20 is no longer
        // open afterwards, so a test calls this once, after its last write.
        lib().units.close(20);
        return read_lines(file);
    }
    std::string file;
};

TEST_F(WritersTest, PointRecordInEveryMode) {
    // The writers take these extra values from the shared state, not from their arguments.
    // -999.999 and -999 mark a missing real and integer, which must appear as dashes over the full
    // field.
    lib().poi2.point_reals = {1.5, -999.999, 22.25};
    lib().poi2.point_ints = {5, -999};
    const std::string head = Golden(80)
                                 .at(2, "6")
                                 .at(4, "1001")
                                 .at(17, "KL")
                                 .at(28, ra("1234.500", 12))
                                 .at(42, ra("6789.250", 12))
                                 .trimmed();
    // Each expected line is laid over the one before, since every richer mode keeps the earlier
    // columns and adds its own further right. The shorter text goes in at column 1 and the rest of
    // the new line stays blank.
    const std::string with_height = Golden(80).at(1, head).at(56, ra("12.000", 12)).trimmed();
    const std::string with_origin = Golden(80).at(1, with_height).at(69, "ORIG").trimmed();
    const std::string with_reals = Golden(128)
                                       .at(1, with_origin)
                                       .at(82, ra("1.500", 10))
                                       .at(93, std::string(10, '-'))
                                       .at(104, ra("22.250", 10))
                                       .trimmed();
    // The two integers follow in six columns each: the 5 ends in column 120 and the missing one
    // fills columns 122 to 127.
    const std::string full = Golden(128).at(1, with_reals).at(115, ra("5", 6)).at(122, "------").trimmed();
    // ANDET expects the same line as FULDT, so both modes must give the complete record.
    const struct {
        const char* mode;
        std::string expected;
    } cases[] = {{"2D", head},         {"3D", with_height}, {"OPR", with_origin},
                 {"RVAL", with_reals}, {"FULDT", full},     {"ANDET", full}};
    for (const auto& c : cases) {
        lib().poi1.point_catalogue_format.set(c.mode);
        // wpkt_ takes number and code as writable texts and may change them, so they are named
        // strings, made anew for each mode.
        std::string number = "1001", code = "KL";
        wpkt_(20, number, code, 1234.5, 6789.25, 12.0, "ORIG");
    }
    const auto lines = written();
    // A fatal check, because the loop below indexes `lines` and `cases` together.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(cases[i].mode);
        EXPECT_EQ(lines[i], cases[i].expected);
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(WritersTest, PointRecordFieldRules) {
    std::string number = "1001", code = "KL";
    // The five writes below each vary one setting or value, and each setting is in force only for
    // the calls that follow it. The order of these statements therefore decides which rule
    // lines[0] to lines[4] show.
    lib().kvc10.swap_axes = 1;
    wpkt_(20, number, code, 1.0, 2.0, 3.0, ""); // exchanged on writing
    lib().kvc10.swap_axes = 0;
    lib().poi1.point_catalogue_format.set("3D");
    wpkt_(20, number, code, 1.0, 2.0, -999.999, ""); // missing height: dashes
    lib().res4.catalogue_decimals[kCoordinateDecimals].set("0");
    wpkt_(20, number, code, 1234.6, 0.4, 1.0, ""); // no decimals: still a point
    lib().res4.catalogue_decimals[kCoordinateDecimals].set("3");
    lib().res1.right_aligned_ids.set("JA ");
    std::string short_number = "17";
    wpkt_(20, short_number, code, 1.0, 2.0, 3.0, "");
    lib().res1.right_aligned_ids.set("NEJ");
    // Twelve blanks, the full width of the number field, so the dashes written for a missing
    // number fit exactly into the caller's string.
    std::string blank_number(12, ' ');
    wpkt_(20, blank_number, code, 1.0, 2.0, 3.0, "");
    const auto lines = written();
    ASSERT_EQ(lines.size(), 5u);
    // The arguments were 1.0 and then 2.0; with the axes swapped 2.000 stands first, in columns 28
    // to 39, and 1.000 in columns 42 to 53, with two blanks between them.
    EXPECT_EQ(cols(lines[0], 28, 53), ra("2.000", 12) + "  " + ra("1.000", 12));
    EXPECT_EQ(cols(lines[1], 56, 67), std::string(12, '-'));
    // The height field starts in column 56 and is 12 wide, so it ends in column 67. Nothing may
    // follow it in 3D mode, not even blanks.
    EXPECT_EQ(lines[1].size(), 67u);
    // 1234.6 without decimals rounds up to 1235 and 0.4 rounds down to 0; the point stays in both.
    EXPECT_EQ(cols(lines[2], 28, 53), ra("1235.", 12) + "  " + ra("0.", 12));
    EXPECT_EQ(cols(lines[3], 4, 15), std::string(10, ' ') + "17");
    EXPECT_EQ(cols(lines[4], 4, 15), std::string(12, '-'));
    EXPECT_EQ(blank_number, std::string(12, '-')); // the caller's variable now holds dashes
}

TEST_F(WritersTest, TooWideWarningOncePerHeader) {
    std::string number = "1", code = "K";
    lib().poi1.point_catalogue_format.set("2D");
    // 123456789.000 needs 13 characters and the field has 12, so the whole field is filled with
    // asterisks instead of a cut number.
    wpkt_(20, number, code, 123456789.0, 1.0, 1.0, ""); // asterisks, no warning in 2D
    EXPECT_TRUE(log.errors.empty());
    lib().poi1.point_catalogue_format.set("OPR");
    wpkt_(20, number, code, 123456789.0, 1.0, 1.0, "");
    wpkt_(20, number, code, 1.0, 123456789.0, 1.0, "");
    // A detail record that is too wide adds no message of its own here: point and detail records
    // share one "already reported" flag, and the first wide point record has set it.
    wdet_(20, "1", "K", 123456.7, 1.0, 1.0, 1.0, 0.0, 0.0);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], padded(" NB: Koordinatudskrift for bred. Benyt evt. f\xe6"
                                    "rre decimaler!",
                                    80));
    wfilhead_(20); // a new catalogue may warn again
    wdet_(20, "1", "K", 123456.7, 1.0, 1.0, 1.0, 0.0, 0.0);
    // The second wide record after the header stays silent again, which leaves two messages in
    // total.
    wdet_k_(20, "1", "K", 123456.7, 1.0, 1.0, 1.0, 0.0, 0.0);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[1], padded(" NB: Obs.udskrift for bred. Benyt evt. f\xe6"
                                    "rre decimaler!",
                                    80));
    const auto lines = written();
    EXPECT_EQ(cols(lines[0], 28, 39), std::string(12, '*'));
    // Four records come before the header, the header itself takes two lines, and two records
    // follow it: 4 + 2 + 2 = 8. The wide detail records are therefore lines[3], lines[6] and
    // lines[7].
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(cols(lines[3], 27, 35), std::string(9, '*'));
    EXPECT_EQ(cols(lines[6], 27, 35), std::string(9, '*'));
    EXPECT_EQ(cols(lines[7], 28, 35), std::string(8, '*'));
}

// Every writer once, against its column layout.
TEST_F(WritersTest, GoldenLines) {
    LibState& s = lib();
    s.res1.program_title.set("Test --> KVP");
    s.adm3.run_date.set("20240131");
    s.adm3.run_time.set("0905    ");
    // The job name and the journal number are longer than their places in the header: the expected
    // line shows 20 characters of the first, ending in "Sy", and 8 of the second, ending in "-1".
    s.adm3.job_name.set("Vejprojekt Aarhus Syd");
    s.adm3.journal_number.set("J-2024-17");
    s.adm3.initials.set("ABC");
    s.poi2.point_reals = {1.0, 2.0, 3.0};
    s.poi2.point_ints = {7, -999};

    // One case stands for one line of the file, matched by position. wfilhead_ writes two lines,
    // so it is followed by a case whose `write` does nothing and which only holds the second
    // expected line.
    struct Case {
        const char* name;
        std::function<void()> write;
        std::string expected;
    };
    // These codes go to writers that take a writable text, so they must be variables. The closures
    // hold them by reference, which lets the checks at the end see what the writers did to them.
    std::string text_code = "TK";
    std::string blank_code = "   ";
    std::string pk_code = "KL";
    // Many inputs sit on an edge. Angle 399.6 becomes 400 and size 2.5 becomes 3, while 1000.0
    // does not fit three columns and gives asterisks. The 250 given to wcode_ is printed as 2.50.
    // Values close to -999.999, such as -999.99, -999.995 and -999.99905, must still count as
    // missing. wkom_ gets 80 characters, of which the 76 from column 5 on fit. In the control-byte
    // text each byte below the space turns into one blank, while \x7f and \xe6 stay; its explicit
    // length of 16 keeps the NUL from ending the string early.
    const std::vector<Case> cases = {
        {"wpkt_k_", [&] { wpkt_k_(20, "1001", pk_code, 10.0, -999.99, 12.345, "ORIG"); },
         Golden(80)
             .at(1, "86")
             .at(4, "1001")
             .at(17, "KL")
             .at(28, ra("10.000", 12))
             .at(42, std::string(12, '-'))
             .at(56, ra("12.345", 10))
             .at(68, "ORIG")
             .full()},
        {"wtext_", [&] { wtext_(20, text_code, 100.0, 200.0, 399.6, 2.5, 1, "  Skolevej 12"); },
         Golden(132)
             .at(1, "10")
             .at(4, "TK")
             .at(15, ra("100.000", 12))
             .at(28, ra("200.000", 12))
             .at(41, "400")
             .at(45, ra("3", 7))
             .at(53, " 1")
             .at(56, "  Skolevej 12")
             .trimmed()},
        {"wtext_ missing", [&] { wtext_(20, blank_code, 1.0, 2.0, 1000.0, -999.999, -999, "x"); },
         Golden(132)
             .at(1, "10")
             .at(4, "---")
             .at(15, ra("1.000", 12))
             .at(28, ra("2.000", 12))
             .at(41, "***")
             .at(45, "-------")
             .at(53, "--")
             .at(56, "x")
             .trimmed()},
        {"wkom_", [&] { wkom_(20, std::string(80, 'x')); },
         Golden(80).at(1, " 8").at(5, std::string(76, 'x')).full()},
        {"wkom_ with control bytes", [&] { wkom_(20, std::string("a\0b\rc\nd\te\x1f\x1b[1m\x7f\xe6", 16)); },
         Golden(80).at(1, " 8").at(5, "a b c d e  [1m\x7f\xe6").full()},
        {"wdfelt_", [&] { wdfelt_(20, "D-felt"); }, Golden(80).at(1, "90").at(5, "D-felt").full()},
        {"wnfelt_ with a CR LF", [&] { wnfelt_(20, "N\r\n"); }, Golden(80).at(1, "91").at(5, "N").full()},
        {"wnfelt_", [&] { wnfelt_(20, "N-felt"); }, Golden(80).at(1, "91").at(5, "N-felt").full()},
        {"wfilhead_ 1", [&] { wfilhead_(20); },
         Golden(80)
             .at(1, " 8")
             .at(5, "1==> Test --> KVP")
             .at(40, ", Katalog oprettet: 20240131,0905")
             .full()},
        {"wfilhead_ 2", [] {},
         Golden(80)
             .at(1, " 8")
             .at(5, "2==> Opgave: Vejprojekt Aarhus Sy, Jnr.: J-2024-1, Init.: ABC")
             .full()},
        {"wakom_", [&] { wakom_(20); },
         Golden(76)
             .at(2, "8")
             .at(5, "Jobnr.")
             .at(17, "Operat\xf8r")
             .at(29, "Dato")
             .at(39, "Tid")
             .at(48, "Temp")
             .at(54, "Tryk")
             .at(60, "Instrument")
             .full()},
        {"wadm_", [&] { wadm_(20, "J17", "ABC", "31.01.24", "09:05", -999, 1013, "TC1201"); },
         Golden(80)
             .at(1, " 1")
             .at(5, "J17")
             .at(17, "ABC")
             .at(29, "31.01.24")
             .at(39, "09:05")
             .at(49, "---")
             .at(54, "1013")
             .at(60, "TC1201")
             .full()},
        {"wcode_", [&] { wcode_(20, "KL", "", "X", 1, 12, 3, 0, 2, 105, "", 250, 0, "Kantlinje", ""); },
         Golden(85)
             .at(1, "KL")
             .at(5, "-")
             .at(8, "X")
             .at(17, "  1")
             .at(21, "12")
             .at(24, "  3")
             .at(28, "0")
             .at(30, " 2")
             .at(33, "105")
             .at(37, "-")
             .at(44, "   2.50")
             .at(52, "   0.00")
             .at(60, "Kantlinje")
             .at(80, "-")
             .full()},
        {"wsta_", [&] { wsta_(20, "100", "", 1.567, 1, -999, 3, 12); },
         Golden(80)
             .at(1, " 2")
             .at(4, "100")
             .at(17, std::string(10, '-'))
             .at(28, "  1.57")
             .at(35, " 1")
             .at(39, "--")
             .at(43, " 3")
             .at(47, "12")
             .full()},
        {"wsta_k_", [&] { wsta_k_(20, "100", "ST", -999.995, 1, 2, 3, 4); },
         Golden(80)
             .at(1, "82")
             .at(4, "100")
             .at(17, "ST")
             .at(28, "------")
             .at(35, " 1")
             .at(39, " 2")
             .at(43, " 3")
             .at(47, " 4")
             .full()},
        {"wken_", [&] { wken_(20, "200", "FIX", 123.4567, 99.9, 1.6, -999.999); },
         Golden(80)
             .at(1, " 3")
             .at(4, "200")
             .at(17, "FIX")
             .at(27, " 123.4567")
             .at(37, "  99.9000")
             .at(47, "  1.60")
             .at(54, "--------")
             .full()},
        {"wdet_k_", [&] { wdet_k_(20, "300", "", 1.0, 2.0, 3.0, 4.0, -999.999, 0.5); },
         Golden(80)
             .at(1, "84")
             .at(4, "300")
             .at(28, "  1.0000")
             .at(38, "  2.0000")
             .at(47, "  3.00")
             .at(54, "    4.000")
             .at(65, "-------")
             .at(73, "  0.500")
             .full()},
        {"wort_", [&] { wort_(20, "400", "", 1.0, -999.999, 3.0); },
         Golden(80)
             .at(1, " 5")
             .at(4, "400")
             .at(28, ra("1.000", 12))
             .at(41, std::string(12, '-'))
             .at(54, ra("3.000", 12))
             .full()},
        {"wniv_", [&] { wniv_(20, "500", "NIV", -1.2346, -999.999); },
         Golden(80).at(1, " 7").at(4, "500").at(17, "NIV").at(28, "  -1.235").at(37, "---------").full()},
        {"wmidf_", [&] { wmidf_(20, 1.0, 0.5, -999.999, 2.0, 3.0, 4.0, 5.0); },
         Golden(80)
             .at(1, " 9")
             .at(5, "  1.0")
             .at(12, " 0.50")
             .at(19, "-----")
             .at(26, " 2.00")
             .at(33, "  3.0")
             .at(40, " 4.00")
             .at(47, " 5.00")
             .full()},
        {"wmidf_k_", [&] { wmidf_k_(20, 1.0, 0.5, -999.99, 2.0, 3.0, 4.0, 5.0); },
         Golden(80)
             .at(1, "89")
             .at(5, "  1.0")
             .at(12, " 0.50")
             .at(19, "-----")
             .at(26, " 2.00")
             .at(33, "  3.0")
             .at(40, " 4.00")
             .at(47, " 5.00")
             .full()},
        {"wna2000_", [&] { wna2000_(20, "600", 1.0, 2.0, -999.999, 40.0, 5.0, "NA", -999.999, 7.0); },
         Golden(128)
             .at(1, "11")
             .at(4, "600")
             .at(18, "   1.000")
             .at(28, "   2.000")
             .at(38, "--------")
             .at(48, "  40.000")
             .at(58, "    5.000")
             .at(68, "NA")
             .at(88, "   7.000")
             .full()},
        {"wvector_", [&] { wvector_(20, "A", "B", 1.0, -999.99905, 3.0, 0.01, 0.02, -999.999); },
         Golden(128)
             .at(1, "60")
             .at(4, "A")
             .at(17, "B")
             .at(30, "     1.000")
             .at(41, "----------")
             .at(52, "     3.000")
             .at(63, "   0.010")
             .at(72, "   0.020")
             .at(81, "--------")
             .trimmed()},
    };
    // The closures run only now, in list order, and that order fixes which line belongs to which
    // case.
    for (const Case& c : cases)
        c.write();
    const auto lines = written();
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(lines[i], cases[i].expected);
    }
    // A code that is not blank must come back unchanged.
    EXPECT_EQ(text_code, "TK");
    EXPECT_EQ(blank_code, "---");            // replaced in the caller's text
    EXPECT_EQ(s.kvc10.too_wide_reported, 0); // cleared by the header
    // The text record checks only its coordinate columns for asterisks, not the angle's.
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(WritersTest, DetailRecordInEveryMode) {
    lib().poi2.point_reals = {1.0, -999.999, 3.0};
    lib().poi2.point_ints = {5, -999};
    const std::string afs = Golden(80)
                                .at(2, "4")
                                .at(4, "1001")
                                .at(17, std::string(9, '-'))
                                .at(27, " 123.4567")
                                .at(37, "  99.0000")
                                .at(47, "  1.60")
                                .at(54, "--------")
                                .trimmed();
    // FT adds two columns to AFS; the negative value shows that the sign fits within the seven
    // characters of the field.
    const std::string ft = Golden(80).at(1, afs).at(65, "  0.100").at(73, " -0.200").trimmed();
    const std::string rval = Golden(128)
                                 .at(1, ft)
                                 .at(81, ra("1.000", 10))
                                 .at(92, std::string(10, '-'))
                                 .at(103, ra("3.000", 10))
                                 .trimmed();
    const std::string fuldt = Golden(128).at(1, rval).at(114, ra("5", 6)).at(121, "------").trimmed();
    const struct {
        const char* mode;
        std::string expected;
    } cases[] = {{"AFS", afs}, {"FT", ft}, {"RVAL", rval}, {"FULDT", fuldt}};
    for (const auto& c : cases) {
        // The detail records have a format setting of their own, separate from the one for point
        // records.
        lib().poi1.observation_catalogue_format.set(c.mode);
        wdet_(20, "1001", "", 123.4567, 99.0, 1.6, -999.999, 0.1, -0.2);
    }
    // The missing integer now comes first. FULDT is still set from the last round of the loop, so
    // the fifth line has the integer columns too.
    lib().poi2.point_ints = {-999, 5};
    wdet_(20, "1001", "K", 1.0, 1.0, 1.0, 1.0, 0.0, 0.0);
    const auto lines = written();
    ASSERT_EQ(lines.size(), 5u);
    // Stops at four because the fifth line has no entry in `cases`; it is checked by columns
    // below.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].mode);
        EXPECT_EQ(lines[i], cases[i].expected);
    }
    // Columns 114 to 119 hold six dashes, 120 is the blank between the fields, and 121 to 126 hold
    // the right-aligned 5. Dashes in the first field must not shift the second.
    EXPECT_EQ(cols(lines[4], 114, 126), "------ " + ra("5", 6));
    EXPECT_EQ(cols(lines[0], 62, 62), " ");
}

TEST_F(WritersTest, NumberFieldFormatting) {
    // The edges of a number field: 0.5 in three columns drops its leading zero to fit, -0.0001
    // rounds to zero and loses its sign, the exact ties 0.125 and -0.125 round away from zero, and
    // 99.996 carries into a new digit, 100.00. A value that does not fit, and a NaN, fill the
    // field with asterisks.
    const struct {
        double value;
        int width, decimals;
        const char* expected;
    } cases[] = {
        {1234.0, 6, 0, " 1234."},      {0.5, 5, 2, " 0.50"},      {0.5, 3, 2, ".50"},
        {-0.5, 4, 2, "-.50"},          {-0.0001, 6, 3, " 0.000"}, {0.125, 5, 2, " 0.13"},
        {-0.125, 6, 2, " -0.13"},      {2.5, 3, 0, " 3."},        {99.996, 6, 2, "100.00"},
        {123456.7, 9, 4, "*********"}, {1e300, 5, 1, "*****"},    {-12.3456, 8, 3, " -12.346"},
        {NAN, 4, 1, "****"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(format_real(c.value, c.width, c.decimals), c.expected);
        // The in-place form writes the same field and not a byte beside it.
        std::string field = "#" + std::string(static_cast<std::size_t>(c.width), '?') + "#";
        // Writing starts one byte in, after the first '#'. With width 6 the string has 8 bytes,
        // and only the middle six may change.
        format_real_to(field.data() + 1, c.value, c.width, c.decimals);
        EXPECT_EQ(field, "#" + std::string(c.expected) + "#");
    }
    // -999 needs four characters, so three columns give asterisks. format_int does not turn the
    // missing marker into dashes here, although the records do show dashes for it.
    EXPECT_EQ(format_int(-999, 3), "***");
    EXPECT_EQ(format_int(42, 6), "    42");
    EXPECT_EQ(format_rounded(-2.5, 3), " -3");
}

// |v| rounded to `decimals` decimals, halves up, worked out on the exact decimal expansion
// of the double (printed with 60 more decimals) by hand: an independent rounding.
std::string rounded_by_hand(double v, int decimals) {
    // The result of to_chars is used without a look at its error code, so the value has to fit.
    // The largest values tested are about 10^11: 12 digits, the point and at most 71 decimals make
    // 84 characters.
    char buf[200];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, decimals + 60);
    std::string s(buf, r.ptr);
    const std::size_t point = s.find('.');
    // The first dropped digit alone decides: 5 or more means at least half a unit of the last kept
    // decimal. For 0.125 with 2 decimals the point is at index 1, so index 4 is read, a '5', and
    // the kept "0.12" goes up to "0.13".
    const bool up = s[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    s.erase(point + 1 + static_cast<std::size_t>(decimals));
    // Without decimals the point is taken off, so that the carry below works on digits alone; it
    // is put back afterwards because format_real prints it too.
    if (decimals == 0) s.erase(point);
    if (up)
        for (std::size_t i = s.size(); i-- > 0;) {
            if (s[i] == '.') continue;
            if (s[i] != '9') {
                ++s[i];
                break;
            }
            s[i] = '0';
            if (i == 0) s.insert(0, "1");
        }
    if (decimals == 0) s += '.';
    // A negative value that rounds to zero is printed without its sign, as format_real does:
    // -0.0001 with 3 decimals gives "0.000".
    const bool zero = s.find_first_not_of("0.") == std::string::npos;
    return (v < 0 && !zero ? "-" : "") + s;
}

TEST_F(WritersTest, RoundingAgreesWithTheExactDecimalExpansion) {
    // A fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 rng(20240131);
    std::vector<std::pair<double, int>> values;
    for (int i = 0; i < 20000; ++i) {
        const int d = static_cast<int>(rng() % 7);
        const double magnitude = std::pow(10.0, static_cast<double>(rng() % 13) - 4.0);
        // A fraction from -1 to 1 in steps of a millionth, scaled by a power of ten from 10^-4 to
        // 10^8.
        values.push_back({(static_cast<double>(rng() % 2000001) / 1000000.0 - 1.0) * magnitude, d});
    }
    // Exact ties of d decimals: the odd multiples of 2^-(d+1), and their neighbours.
    for (int d = 0; d <= 6; ++d)
        for (int k = 0; k < 300; ++k) {
            // An odd n times 2^-(d+1), multiplied by 10^d, is n * 5^d / 2, half of an odd number,
            // so it lies exactly between two results with d decimals. With n = 1 and d = 2 it is
            // 0.125. The double holds it exactly, so the tie is real and not a product of input
            // rounding.
            const double tie = std::ldexp(2.0 * static_cast<double>(rng() % 100000) + 1.0, -(d + 1));
            // The neighbours are one representable step below and above the tie, so they must
            // round to different sides. A calculation that loses the last bit would treat them as
            // ties.
            for (const double v : {tie, -tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)})
                values.push_back({v, d});
        }
    // Round the short path's edges: up to 9 decimals and past them, magnitudes about 10^9 and
    // values far below the last decimal.
    for (int i = 0; i < 20000; ++i) {
        const int d = static_cast<int>(rng() % 12);
        const double magnitude = std::pow(10.0, static_cast<double>(rng() % 8) + 4.0);
        values.push_back({(static_cast<double>(rng() % 2000001) / 1000000.0 - 1.0) * magnitude, d});
    }
    for (int d = 7; d <= 11; ++d)
        for (int k = 0; k < 300; ++k) {
            const double tie = std::ldexp(2.0 * static_cast<double>(rng() % 100000) + 1.0, -(d + 1));
            for (const double v : {tie, -tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)})
                values.push_back({v, d});
        }
    // 999999999.5 without decimals has to gain a digit, to 1000000000. The tiny values must come
    // out as zero, -1e-200 without a sign.
    for (const double v : {999999999.99999, 999999999.5, 1e9, 1e9 - 0.5, 4.9e-324, 1e-30, -1e-200, 0.0})
        for (int d = 0; d <= 11; ++d)
            values.push_back({v, d});
    for (const auto& [v, d] : values) {
        // Width 30 is more than any of these needs: sign, 12 digits, point and 11 decimals are 25
        // characters. Asterisks and a dropped leading zero therefore cannot occur, and only the
        // padding has to be removed.
        const std::string got = format_real(v, 30, d);
        ASSERT_EQ(got.substr(got.find_first_not_of(' ')), rounded_by_hand(v, d)) << v << " with " << d;
    }
}

// A host program (the shell sets the user's locale) with a decimal comma still gets "."
// in the record lines. The Danish locale is compiled into the test's folder with localedef.
TEST_F(WritersTest, NumbersIgnoreTheLocale) {
    const std::string locales = path("locales");
    std::filesystem::create_directories(locales);
    std::string out = locales + "/da_DK.UTF-8";
    std::vector<std::string> words = {"localedef", "-i", "da_DK", "-f", "UTF-8", out};
    // Holds pointers into the strings of `words`, so `words` must stay unchanged until the spawn.
    // The null pointer at the end marks the end of the argument list.
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, "localedef", nullptr, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    // Whether the locale was built is judged by its folder, not by the exit status; the test is
    // skipped on machines without localedef or the Danish source.
    if (!std::filesystem::exists(out)) GTEST_SKIP() << "localedef could not build da_DK";
    // Tells the C library to look for locales in the test's folder; it must be set before
    // setlocale is called.
    setenv("LOCPATH", locales.c_str(), 1);
    if (!std::setlocale(LC_ALL, "da_DK.UTF-8")) {
        unsetenv("LOCPATH");
        GTEST_SKIP() << "da_DK not loadable";
    }
    // A control: snprintf follows the locale, so "1,5" proves that the comma was in force. Without
    // it the test could pass under a locale that uses a point.
    char check[16];
    std::snprintf(check, sizeof check, "%.1f", 1.5);
    const std::string printed = check;
    const std::string formatted = format_real(1234.5, 10, 3);
    std::string number = "1", code = "K";
    wpkt_(20, number, code, 1.25, 2.5, 3.0, "");
    // The locale belongs to the whole process, so it is put back before the checks; the values to
    // compare were produced while it was still Danish.
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    EXPECT_EQ(printed, "1,5"); // the locale was in force
    EXPECT_EQ(formatted, "  1234.500");
    EXPECT_EQ(testing::cols(written()[0], 28, 39), "       1.250");
}

// A catalogue written by the writers and read back by the readers gives the same values,
// with LF line ends as with the CR LF the writers use.
TEST_F(WritersTest, WriteThenReadRoundTrip) {
    LibState& s = lib();
    s.poi1.point_catalogue_format.set("FULDT");
    s.poi1.observation_catalogue_format.set("FULDT");
    // The exchange has to happen both on writing and on reading, so the coordinates must come back
    // in the order they were passed in.
    s.kvc10.swap_axes = 1;
    wfilhead_(20);
    std::string number = "P17", code = "KL1";
    s.poi2.point_reals = {0.012, -999.999, 0.5};
    s.poi2.point_ints = {3, -999};
    wpkt_(20, number, code, 6123456.789, 512345.678, -999.999, "GPS");
    std::string tcode = "TXT";
    // The literal is split after \xe6 because a hex escape takes in every hex digit that follows,
    // and the 'b' of the next part is one.
    wtext_(20, tcode, 100.5, 200.25, 50.0, 3.0, 2,
           "  Skole\xe6"
           "ble vej");
    wdet_(20, "D1", "FIX", 123.4567, 99.87, 1.55, 45.678, 0.1, -999.999);
    wsta_(20, "S1", "ST", 1.56, 1, 2, -999, 4);
    wken_(20, "K1", "K", 10.5, 100.0, 1.6, 12.345);
    wort_(20, "O1", "ORT", 1.5, -2.5, 3.5);
    wniv_(20, "N1", "NIV", -0.123, 45.6);
    wmidf_(20, 0.1, 0.22, 0.3, 0.44, 0.5, 0.66, 0.77);
    wna2000_(20, "NA1", 1.234, 2.345, 3.456, 40.5, 5.678, "ABC", 6.0, 7.0);
    wvector_(20, "V1", "V2", 100.123, -200.456, 3.789, 0.001, 0.002, 0.003);
    wadm_(20, "J17", "OPR", "31.01.24", "09:05", 12, 1013, "TC1201");
    lib().units.close(20);

    const std::string crlf = read_file(file);
    // The same catalogue with each CR removed, so both files hold identical records and differ
    // only in their line ends.
    std::string lf;
    for (char ch : crlf)
        if (ch != '\r') lf += ch;
    const std::string lf_file = path("lf.pkt");
    write_file(lf_file, lf);

    for (const std::string& f : {file, lf_file}) {
        SCOPED_TRACE(f);
        ASSERT_EQ(lib().units.open(21, f, UnitMode::Old), OpenResult::Opened);
        char line[132];
        int32_t type = 0, status = 0, p = 1;
        // Reads the next record into `line`, sets the position back to 1 and gives the record's
        // type number. The ASSERTs on it below must follow the order of the writes above, since
        // the file is read straight through.
        auto next = [&] {
            rdrec_(21, line, type, status);
            p = 1;
            return type;
        };
        // The header wrote two comment lines, so two records of type 8 come before the data.
        ASSERT_EQ(next(), 8);
        ASSERT_EQ(next(), 8);

        ASSERT_EQ(next(), 6);
        char pn[12], cd[10], origin[12];
        double a, b, c, d, e, f2;
        rpkt_(line, p, pn, cd, a, b, c, origin);
        // The readers fill whole fields with trailing blanks and no terminating NUL, so the length
        // has to be given when a string is made from them.
        EXPECT_EQ(std::string(pn, 12), "P17         ");
        EXPECT_EQ(std::string(cd, 10), "KL1       ");
        // Doubles of this size lie about 9.3e-10 apart, so the tolerance leaves room for one step
        // at most.
        EXPECT_NEAR(a, 6123456.789, 1e-9);
        EXPECT_NEAR(b, 512345.678, 1e-9);
        EXPECT_TRUE(miss_real_(c));
        EXPECT_EQ(std::string(origin, 12), "GPS         ");
        EXPECT_NEAR(s.poi2.point_reals[0], 0.012, 1e-9);
        EXPECT_TRUE(miss_real_(s.poi2.point_reals[1]));
        EXPECT_EQ(s.poi2.point_ints[0], 3);
        EXPECT_EQ(s.poi2.point_ints[1], -999);

        ASSERT_EQ(next(), 10);
        char tx[80];
        int32_t just = 0;
        rtext_(line, p, cd, a, b, c, d, just, tx);
        EXPECT_EQ(std::string(cd, 3), "TXT");
        EXPECT_NEAR(a, 100.5, 1e-9);
        EXPECT_NEAR(b, 200.25, 1e-9);
        EXPECT_NEAR(c, 50.0, 1e-9);
        EXPECT_NEAR(d, 3.0, 1e-9);
        EXPECT_EQ(just, 2);
        // The two leading blanks of the text belong to it and must survive; the rest is blank up
        // to 80 characters.
        EXPECT_EQ(std::string(tx, 80), padded("  Skole\xe6"
                                              "ble vej",
                                              80));

        ASSERT_EQ(next(), 4);
        rdet_(line, p, pn, cd, a, b, c, d, e, f2);
        EXPECT_EQ(std::string(pn, 2), "D1");
        EXPECT_NEAR(a, 123.4567, 1e-9);
        EXPECT_NEAR(b, 99.87, 1e-9);
        EXPECT_NEAR(c, 1.55, 1e-9);
        EXPECT_NEAR(d, 45.678, 1e-9);
        EXPECT_NEAR(e, 0.1, 1e-9);
        EXPECT_TRUE(miss_real_(f2));

        ASSERT_EQ(next(), 2);
        int32_t i1, i2, i3, i4;
        rsta_(line, p, pn, cd, a, i1, i2, i3, i4);
        EXPECT_NEAR(a, 1.56, 1e-9);
        // The missing third integer was written as dashes and must come back as -999, without
        // moving the 4 after it.
        EXPECT_EQ(std::vector<int32_t>({i1, i2, i3, i4}), std::vector<int32_t>({1, 2, -999, 4}));

        ASSERT_EQ(next(), 3);
        rken_(line, p, pn, cd, a, b, c, d);
        EXPECT_NEAR(a, 10.5, 1e-9);
        EXPECT_NEAR(d, 12.345, 1e-9);

        ASSERT_EQ(next(), 5);
        rort_(line, p, pn, cd, a, b, c);
        EXPECT_NEAR(b, -2.5, 1e-9);

        ASSERT_EQ(next(), 7);
        rniv_(line, p, pn, cd, a, b);
        EXPECT_NEAR(a, -0.123, 1e-9);
        EXPECT_NEAR(b, 45.6, 1e-9);

        ASSERT_EQ(next(), 9);
        double m[7];
        rmidf_(line, p, m[0], m[1], m[2], m[3], m[4], m[5], m[6]);
        EXPECT_NEAR(m[1], 0.22, 1e-9);
        EXPECT_NEAR(m[6], 0.77, 1e-9);

        ASSERT_EQ(next(), 11);
        // The reader gives back five reals and the text; the last two reals passed to wna2000_ are
        // not among its results.
        double v[5];
        char nt[10];
        rna2000_(line, p, pn, v[0], v[1], v[2], v[3], v[4], nt);
        EXPECT_NEAR(v[3], 40.5, 1e-9);
        EXPECT_EQ(std::string(nt, 3), "ABC");

        ASSERT_EQ(next(), 60);
        char to[12];
        double w[6];
        rvector_(line, p, pn, to, w[0], w[1], w[2], w[3], w[4], w[5]);
        EXPECT_EQ(std::string(to, 2), "V2");
        EXPECT_NEAR(w[1], -200.456, 1e-9);
        EXPECT_NEAR(w[5], 0.003, 1e-9);

        ASSERT_EQ(next(), 1);
        char job[10], op[10], date[9], time[8], instr[12];
        int32_t temp = 0, pressure = 0;
        radm_(line, p, job, op, date, time, temp, pressure, instr);
        EXPECT_EQ(std::string(job, 3), "J17");
        EXPECT_EQ(std::string(date, 8), "31.01.24");
        EXPECT_EQ(temp, 12);
        EXPECT_EQ(pressure, 1013);
        EXPECT_EQ(std::string(instr, 6), "TC1201");

        // One read past the last record: status 2 reports the end of the file.
        rdrec_(21, line, type, status);
        EXPECT_EQ(status, 2);
        // Frees unit 21 for the second file.
        lib().units.close(21);
    }
}

// A failed line write is reported once per file, flags the run, and the closing message
// says so; the writers return normally.
TEST_F(WritersTest, FailedWriteReportedOnceAndFlagged) {
    // Taken before anything fails, to show the closing message without the note on write errors:
    // the count in six columns, then the text, padded to 80.
    EXPECT_EQ(count_message(12, " poster konverteret ..."), padded("    12 poster konverteret ...", 80));
    // A full disk where the machine has /dev/full; a file open for reading only elsewhere.
    const bool full_disk = std::filesystem::exists("/dev/full");
    // Both choices end in "full", because the message expected below names the file by the last
    // part of its path.
    const std::string target = full_disk ? "/dev/full" : path("full");
    if (!full_disk) write_file(target, "");
    ASSERT_EQ(lib().units.open(40, target, full_disk ? UnitMode::OldOrNew : UnitMode::SharedRead),
              OpenResult::Opened);
    std::string number = "1", code = "K";
    wpkt_(40, number, code, 1.0, 2.0, 3.0, "");
    wkom_(40, "x");
    wdet_(40, "1", "K", 1, 1, 1, 1, 1, 1);
    // Three writers failed on the same unit, but one message is expected.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], padded("NB: En fejl opstod under skrivning af et katalog: full", 80));
    EXPECT_EQ(lib().run.write_failed, 1);
    wkom_(41, "unit not open"); // a unit that is not open counts as a failed write too
    wkom_(41, "again");
    ASSERT_EQ(log.errors.size(), 2u);
    // There is no file name for this unit, so the message gives its number; it is counted apart
    // from unit 40 and gets its own single message.
    EXPECT_EQ(log.errors[1], padded("NB: En fejl opstod under skrivning af et katalog: enhed 41", 80));
    const std::string closing = count_message(3, " poster konverteret ...");
    EXPECT_NE(closing.find("skrivefejl"), std::string::npos);
    // The count and the text keep their places, 6 + 23 = 29 characters, and the note on the write
    // error comes after them.
    EXPECT_EQ(closing.substr(0, 29), "     3 poster konverteret ...");
    apply_defaults(lib()); // the next module entry starts clean
    EXPECT_EQ(lib().run.write_failed, 0);
}

} // namespace
} // namespace kvp::modlib
