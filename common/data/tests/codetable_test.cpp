/*
 * Checks the way of the code table from text lines to rows in memory and back, with lookup by
 * code, error messages and the separate line form for 3D codes. Parser tests fill the fixture's
 * own rows, while tests that go through a file use codeTable, codeCount and codeTableChanged in
 * suite(). Rows are counted from 1; slot 0 holds the row that stands for an unknown code, and a
 * failed lookup returns its index. What FormatCodeEntry writes, ParseCodeTableLine has to read,
 * and a table that was read lies in character order.
 */
#include "common/data/codetable.h"

#include "common/data/fieldreaders.h"
#include "common/data/filekinds.h"
#include "common/data/tests/test_support.h"
#include "common/data/textutil.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <ostream>
#include <random>

namespace kvp {
namespace {

using platform::ScriptedPresenter;

// The header line carries a date, so the header test passes this one and can compare the whole
// line as text.
const QDate fixedDay(2024, 3, 7);

// Compares every field a code-table file carries (reals to well below their written decimals).
void expectSameRow(const table_type& a, const table_type& b) {
    SCOPED_TRACE(testing::Message() << "code " << a.kode.toStdString());
    EXPECT_EQ(a.kode, b.kode);
    EXPECT_EQ(a.beskriv, b.beskriv);
    EXPECT_NEAR(a.minScale, b.minScale, 1e-9);
    EXPECT_NEAR(a.maxScale, b.maxScale, 1e-9);
    EXPECT_EQ(a.dsfl_k, b.dsfl_k);
    EXPECT_EQ(a.dsfl_u, b.dsfl_u);
    EXPECT_EQ(a.cell, b.cell);
    EXPECT_EQ(a.symb, b.symb);
    EXPECT_EQ(a.feature, b.feature);
    EXPECT_NEAR(a.text_height, b.text_height, 1e-9);
    EXPECT_NEAR(a.text_width, b.text_width, 1e-9);
    EXPECT_NEAR(a.symbSize, b.symbSize, 1e-9);
    // Pointers to members let one loop compare the integer fields. A failure reports the position
    // in this list, counted from 0 for accu. An integer field added to the file format must be
    // added here too, or the round-trip tests will not notice its loss.
    const int32_t table_type::*ints[] = {
        &table_type::accu,
        &table_type::level,
        &table_type::color,
        &table_type::color_org,
        &table_type::lineWidth,
        &table_type::lineStyle,
        &table_type::fontNr,
        &table_type::symbColor,
        &table_type::symbColor_org,
        &table_type::symbFontNr,
        &table_type::symbType,
        &table_type::textColor,
        &table_type::textColor_org,
        &table_type::textFontNr,
        &table_type::textboks,
        &table_type::shapeFillStyle,
        &table_type::shapeLineWidth,
        &table_type::shapeLineStyle,
        &table_type::shapeLineColor,
        &table_type::shapeLineColor_org,
        &table_type::shapeFillColor,
        &table_type::shapeFillColor_org,
        &table_type::lineColor1,
        &table_type::lineColor1_org,
        &table_type::lineWidth1,
        &table_type::lineStyle1,
        &table_type::textOutline,
        &table_type::textOutLineColor,
        &table_type::textOutLineColor_org,
        &table_type::geomType,
        &table_type::snapActive,
        &table_type::locked,
        &table_type::priority,
    };
    for (std::size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(a.*ints[i], b.*ints[i]) << "integer field " << i;
    EXPECT_EQ(a.vis, b.vis);
}

// A row as the editor may hold it: upper-case code, every field set.
table_type sampleRow(int i) {
    table_type r = DefaultCodeRow();
    // 37 and 1000 have no common factor, so the codes stay distinct for i from 0 to 999. They do
    // not come in sorted order: i = 27 gives K999 and i = 28 gives K36, which leaves the sorting
    // something to do.
    r.kode = QStringLiteral("K%1").arg(i * 37 % 1000);
    r.beskriv = QStringLiteral("Beskrivelse nr %1").arg(i).left(19);
    r.dsfl_k = QStringLiteral("D");
    r.dsfl_u = QString::number(1000 + i);
    r.accu = i % 4;
    r.level = i % 60;
    // The line is written from the _org colour, and reading sets the working colour to match. Both
    // members are compared afterwards, so the sample must hold the same value in both.
    r.color_org = r.color = i % 23;
    r.lineStyle = i % 7;
    r.lineWidth = 1 + i % 5;
    r.fontNr = i % 20;
    r.cell = QStringLiteral("C%1").arg(i);
    // Quarters and halves can be written with two decimals without loss, so the heights and widths
    // survive the text form.
    r.text_height = 0.25 * (i % 9 + 1);
    r.text_width = 0.5 * (i % 5 + 1);
    r.minScale = 100 * (i % 3);
    r.maxScale = 50000;
    r.symb = QStringLiteral("s%1").arg(i);
    r.symbColor_org = r.symbColor = (i + 1) % 23;
    r.symbFontNr = 99;
    r.symbSize = 2.75;
    r.symbType = 2;
    r.textColor_org = r.textColor = (i + 2) % 23;
    r.textFontNr = 3;
    r.textboks = i % 2;
    r.shapeFillStyle = i % 8;
    r.shapeLineWidth = 1 + i % 3;
    r.shapeLineStyle = i % 5;
    r.shapeLineColor_org = r.shapeLineColor = (i + 3) % 23;
    r.shapeFillColor_org = r.shapeFillColor = (i + 4) % 23;
    r.lineColor1_org = r.lineColor1 = (i + 5) % 23;
    r.lineWidth1 = 2;
    r.lineStyle1 = i % 6;
    r.textOutline = i % 2;
    r.textOutLineColor_org = r.textOutLineColor = (i + 6) % 23;
    r.geomType = i % 4;
    r.feature = QStringLiteral("Lag_%1").arg(i);
    r.snapActive = i % 2;
    r.locked = (i + 1) % 2;
    r.priority = i % 1000;
    r.vis = true;
    return r;
}

// Fixture with a temporary folder and an emptied suite(), so that no rows, count or changed flag
// remain from an earlier test. Tests that pass rows to the parser work on this table and not on
// the shared one.
class CodeTable : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        resetSuite();
    }
    CodeTableRows rows;
};

TEST_F(CodeTable, FixedLineHasTheFileLayout) {
    table_type r = DefaultCodeRow();
    r.kode = QStringLiteral("4100");
    r.color_org = 3;
    r.cell = QStringLiteral("PKT");
    r.text_height = 1.5;
    r.text_width = 1.25;
    r.beskriv = QStringLiteral("Skel");
    r.symb = QStringLiteral("PKT");
    r.symbColor_org = 3;
    r.priority = 12;
    r.feature = QStringLiteral("Skel");
    // Each piece is one column, with the blank that separates it from its neighbour. Numbers are
    // set to the right and texts to the left: priority 12 becomes three blanks and 12, and the
    // code 4100 is filled up to six characters. Columns not set above show the values of
    // DefaultCodeRow.
    const QString expected = QStringLiteral("4100  ") + " - " + " -       " + "   0" + "  0" + "   3" + " 0" +
                             "  1" + "   0" + " PKT   " + "    1.50" + "    1.25" + " Skel               " +
                             " --- " + "         0" + "   10000000" + " PKT   " + "   3" + "   0" +
                             "    1.00" + "   0" + "   0" + " 0" + " 1" + "  1" + "  0" + "   0" + "   0" +
                             "   0" + "  1" + " 0" + " 0" + "   0" + " 0" + " Skel                " + " 0" +
                             " 1" + " 0" + "   12";
    EXPECT_EQ(FormatCodeEntry(r), expected);
}

// Codes, cells, symbols and features of up to ten characters and more, descriptions of 19
// characters with blanks, and empty texts all come back as they were.
TEST_F(CodeTable, RowsWriteAndReadBackIdentical) {
    std::vector<table_type> original;
    for (int i = 0; i < 40; ++i)
        original.push_back(sampleRow(i));
    original[0].kode = QStringLiteral("HEGN123456"); // ten characters
    original[1].cell = QStringLiteral("CELLE_NAVN_LANG");
    original[1].symb = QStringLiteral("Symbol.svg.10");
    original[2].beskriv = QStringLiteral("Nitten tegn i alt  ");
    original[3].beskriv = QStringLiteral("Kant af vej, asfalt");
    original[4].feature = QStringLiteral("Et meget langt lagnavn over tyve tegn");
    original[5].dsfl_k = QString();
    // The blank inside this name would split it into two fields if the writer did not protect it,
    // and the columns after it would then be read one place off.
    original[6].cell = QStringLiteral("a b,c");
    original[7].beskriv = QStringLiteral("Æble, Øre og Åen");

    for (const table_type& r : original) {
        table_type back = DefaultCodeRow();
        EXPECT_TRUE(ParseCodeTableLine(FormatCodeEntry(r), back)) << FormatCodeEntry(r).toStdString();
        // ParseCodeTableLine handles a single line, so the test must normalise the row itself
        // before comparing. The tests that read whole tables get their rows ready for use without
        // this call.
        NormaliseCodeRow(back);
        table_type expected = r;
        expected.beskriv = expected.beskriv.trimmed();
        expectSameRow(back, expected);
    }

    // Through the file: the second save is byte-identical to the first.
    SuiteTables& s = suite();
    for (std::size_t i = 0; i < original.size(); ++i)
        s.codeTable[i + 1] = original[i];
    s.codeCount = int(original.size());
    // The reader sorts what it reads. Without sorting before the first save, the second save would
    // have its rows in another order and the byte comparison below would fail.
    SortCodeTable(1, s.codeCount);
    s.codeTableChanged = true;
    ASSERT_TRUE(WriteCodeTableFile(path("a.kod"), true));
    EXPECT_FALSE(s.codeTableChanged);
    const QByteArray first = readBytes("a.kod");
    ASSERT_TRUE(ReadCodeTableFile(path("a.kod")));
    ASSERT_EQ(s.codeCount, int(original.size()));
    ASSERT_TRUE(WriteCodeTableFile(path("a.kod"), true));
    EXPECT_EQ(readBytes("a.kod"), first);
    EXPECT_TRUE(first.startsWith("999   Kvp kodetabel V6 ("));
    EXPECT_TRUE(first.contains("\nHEGN123456 ")) << "a ten-character code is written whole";
    EXPECT_TRUE(first.contains(" CELLE_NAVN_LANG ")) << "a long cell name is written whole";
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(CodeTable, HeaderAndRowsOfTheWrittenFile) {
    rows[1] = sampleRow(1);
    const QStringList lines = FormatCodeTableLines(rows, 1, true, fixedDay);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("999   Kvp kodetabel V6 (2024.03.07) #2D"));
    EXPECT_EQ(lines[1], QStringLiteral("999"));
    EXPECT_EQ(FormatCodeTableLines(rows, 1, false, fixedDay).size(), 2);
}

TEST_F(CodeTable, DashedColourNumbersTakeTheMainColour) {
    // Six colour columns hold three dashes and must take the main colour 5. The header starting
    // with 999 is no row, so the count is 1.
    const QStringList lines = {
        QStringLiteral("999 header"),
        QStringLiteral(
            "4100   - -          0  0  5 1  1   0 PKT       1.00    1.00 Skel                --- "
            "         0   10000000 PKT    ---   0    1.00 ---   0 0 1  1  0 --- --- ---  1 0 0 --- 0 "
            "-                    0 1 0    0"),
    };
    const CodeTableReadResult result = ParseCodeTableLines(lines, rows);
    ASSERT_EQ(result.count, 1);
    const table_type& r = rows[1];
    EXPECT_EQ(r.color_org, 5);
    for (int32_t v : {r.symbColor_org, r.textColor_org, r.shapeLineColor_org, r.shapeFillColor_org,
                      r.lineColor1_org, r.textOutLineColor_org})
        EXPECT_EQ(v, 5);
    EXPECT_EQ(r.symbColor, 5);
    EXPECT_EQ(r.beskriv, QStringLiteral("Skel"));
    EXPECT_TRUE(r.vis);
}

TEST_F(CodeTable, OldShortRowTakesDefaults) {
    // The line ends after the description, so it counts as a bad line, but its row is kept.
    // Missing columns are filled from those present: style 2 goes to lineStyle1 and
    // shapeLineStyle, width 3 to lineWidth1, font 5 to both font numbers and height 2.00 to
    // symbSize. The values 4, 2, 3 and 5 all differ, so a mix-up would show.
    const CodeTableReadResult result =
        ParseCodeTableLines({QStringLiteral("4100 - - 0 0 4 2 3 5 PKT 2.00 1.50 Skel")}, rows);
    ASSERT_EQ(result.count, 1);
    EXPECT_EQ(result.badLines, 1);
    const table_type& r = rows[1];
    EXPECT_EQ(r.kode, QStringLiteral("4100"));
    EXPECT_EQ(r.color_org, 4);
    EXPECT_EQ(r.lineStyle1, 2);
    EXPECT_EQ(r.shapeLineStyle, 2);
    EXPECT_EQ(r.lineWidth1, 3);
    EXPECT_EQ(r.textFontNr, 5);
    EXPECT_EQ(r.symbFontNr, 5);
    EXPECT_EQ(r.symbType, 1);
    EXPECT_DOUBLE_EQ(r.symbSize, r.text_height);
    EXPECT_EQ(r.minScale, 0);
    EXPECT_EQ(r.maxScale, 1000000000.0);
    EXPECT_EQ(r.symb, QStringLiteral("PKT")); // the cell stands in for a missing symbol
    EXPECT_EQ(r.snapActive, 1);
}

// Places texts at 1-based columns of a blank line.
QString columns(std::initializer_list<std::pair<int, const char*>> fields) {
    QString line(120, u' ');
    for (const auto& [column, text] : fields) {
        const QString t = QString::fromUtf8(text);
        // Replacing as many characters as the text has keeps the line length, so fields placed
        // later still land on their own columns. Inserting would push them to the right.
        line.replace(column - 1, t.size(), t);
    }
    return TrimTrailing(line);
}

TEST_F(CodeTable, KeywordFormHonoursItsColumns) {
    // Colour, width and the DSFL text stand at columns 30, 52 and 110, as the keyword lines below
    // ask. The other fields stand where the reader looks without a keyword. The description at 60
    // belongs to these, because the bad "!BEM" line must leave its column as it was.
    const QString row = columns({{1, "4100"},
                                 {24, "99"}, // where the colour would be without "!COL 030"
                                 {28, "2"},
                                 {30, "7"},
                                 {33, "5"},
                                 {37, "Hus"},
                                 {44, "2.5"},
                                 {52, "4"},
                                 {60, "Bygning med tag"},
                                 {84, "0"},
                                 {94, "5000"},
                                 {110, "%D1234"}});
    const QStringList lines = {
        QStringLiteral("999 gammel tabel"),
        QStringLiteral("!TYP 001"),
        QStringLiteral("!COL 030"),
        QStringLiteral("!WGT 052"),
        QStringLiteral("!DSF 110"),
        QStringLiteral("!BEM xyz"), // bad column: kept
        QStringLiteral("0 nul-kode springes over"),
        row,
        columns({{1, "9"}, {30, "1"}}),
    };
    const CodeTableReadResult result = ParseCodeTableLines(lines, rows);
    EXPECT_TRUE(result.keywordForm);
    EXPECT_EQ(result.badKeywordLines, 1);
    ASSERT_EQ(result.count, 2);
    const table_type& r = rows[1];
    EXPECT_EQ(r.kode, QStringLiteral("4100"));
    EXPECT_EQ(r.color_org, 7);
    EXPECT_EQ(r.lineStyle, 2);
    EXPECT_EQ(r.lineWidth, 4);
    EXPECT_EQ(r.fontNr, 5);
    EXPECT_EQ(r.symbFontNr, 5);
    EXPECT_EQ(r.symbType, 1);
    EXPECT_EQ(r.symb, QStringLiteral("Hus"));
    EXPECT_DOUBLE_EQ(r.text_height, 2.5 + 1e-13);
    // The keyword form takes a fixed width of 19 characters and does not trim: the text has 15, so
    // four blanks follow it.
    EXPECT_EQ(r.beskriv, QStringLiteral("Bygning med tag    "));
    EXPECT_NEAR(r.maxScale, 5000, 1e-9);
    EXPECT_EQ(r.dsfl_k, QStringLiteral("D"));
    EXPECT_EQ(r.dsfl_u, QStringLiteral("1234"));
    // The second row has no size, width or style: the keyword form's defaults.
    const table_type& nine = rows[2];
    EXPECT_EQ(nine.kode, QStringLiteral("9"));
    EXPECT_EQ(nine.lineStyle, 1);
    EXPECT_EQ(nine.lineWidth, 1);
    EXPECT_EQ(nine.text_height, 1.0);
    EXPECT_EQ(nine.maxScale, 1000000000.0);
    EXPECT_EQ(nine.dsfl_k, QStringLiteral("-"));
}

TEST_F(CodeTable, DsflTexts) {
    // With %K the first part runs to the next percent sign and the second follows the letter after
    // it, so %K12%U3456 gives 12 and 3456. With another letter, as in %D1234, the letter itself is
    // the first part. Text without a percent sign gives two dashes, whereas a bare %K gives two
    // empty parts.
    const struct {
        const char *text, *k, *u;
    } cases[] = {
        {"%D1234", "D", "1234"}, {"%K12%U3456", "12", "3456"},
        {"%KAB%", "AB", ""},     {"%K", "", ""},
        {"XYZ", "-", "-"},       {"", "-", "-"},
    };
    for (const auto& c : cases) {
        QString k, u;
        SplitDsflText(QString::fromLatin1(c.text), k, u);
        EXPECT_EQ(k, QString::fromLatin1(c.k)) << c.text;
        EXPECT_EQ(u, QString::fromLatin1(c.u)) << c.text;
    }
}

TEST_F(CodeTable, SortsInCharacterOrderAndFindsEveryCode) {
    QStringList lines;
    std::mt19937 random(7);
    std::vector<QString> codes;
    for (int i = 0; i < 300; ++i)
        codes.push_back(QString::number(random() % 100000));
    codes.push_back(QStringLiteral("9"));
    codes.push_back(QStringLiteral("10"));
    // std::unique removes only equal neighbours, so the codes are sorted first. A duplicate would
    // break the strict order checked below. The shuffle afterwards makes sure that the order found
    // in rows is the reader's work.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    std::shuffle(codes.begin(), codes.end(), random);
    for (const QString& c : codes)
        lines << c + QStringLiteral(" - - 0 0 1 0 1 0");
    const CodeTableReadResult result = ParseCodeTableLines(lines, rows);
    ASSERT_EQ(result.count, int(codes.size()));
    for (int i = 2; i <= result.count; ++i)
        EXPECT_LT(rows[i - 1].kode, rows[i].kode);
    bool found = false;
    EXPECT_LT(FindCode(rows, result.count, QStringLiteral("10"), found),
              FindCode(rows, result.count, "9", found));
    for (const QString& c : codes) {
        const int i = FindCode(rows, result.count, c, found);
        ASSERT_TRUE(found) << c.toStdString();
        EXPECT_EQ(rows[i].kode, c);
        EXPECT_EQ(FindCode(rows, result.count, QStringLiteral(" ") + c + QStringLiteral(" "), found), i);
    }
    EXPECT_EQ(FindCode(rows, result.count, QStringLiteral("X"), found), 0);
    EXPECT_FALSE(found);
    // A caller that uses the returned index without looking at found gets this row, so it must
    // have a description to show.
    EXPECT_EQ(rows[0].beskriv, QStringLiteral("Ikke i kodetabel"));
    // The code 9 is still in rows; the count of 0 alone must keep the search from finding it.
    EXPECT_EQ(FindCode(rows, 0, QStringLiteral("9"), found), 0);
    EXPECT_FALSE(found);
}

TEST_F(CodeTable, LowerCaseCodesAreFoundOnlyWithoutCase) {
    // The reader upper-cases a..z but not the Danish letters; the editor may hold any case.
    const CodeTableReadResult result = ParseCodeTableLines(
        {QStringLiteral("æble - - 0 0 1 0 1 0"), QStringLiteral("4100 - - 0 0 1 0 1 0")}, rows);
    ASSERT_EQ(result.count, 2);
    // This row is placed by hand, past the reader's upper-casing and sorting. It also breaks the
    // character order, since z comes before æ, and the search without case must find it all the
    // same.
    rows[3] = DefaultCodeRow();
    rows[3].kode = QStringLiteral("zhegn");
    const int count = 3;
    bool found = true;
    // found starts as true, so the first failed lookup has to clear it.
    for (const char* code : {"ÆBLE", "ZHEGN"}) {
        EXPECT_EQ(FindCode(rows, count, QString::fromUtf8(code), found), 0) << code;
        EXPECT_FALSE(found);
    }
    EXPECT_EQ(rows[FindCodeNoCase(rows, count, QStringLiteral("ÆBLE"), found)].kode, QStringLiteral("æBLE"));
    EXPECT_TRUE(found);
    EXPECT_EQ(FindCodeNoCase(rows, count, QStringLiteral(" Zhegn"), found), 3);
    EXPECT_TRUE(found);
    EXPECT_EQ(FindCodeNoCase(rows, count, QStringLiteral("ukendt"), found), 0);
    EXPECT_FALSE(found);
}

TEST_F(CodeTable, DamagedLinesNeverCostANeighbourRow) {
    const QString before = FormatCodeEntry(sampleRow(1));
    const QString after = FormatCodeEntry(sampleRow(2));
    const QString damaged[] = {
        QStringLiteral("4200"),                                           // fields missing
        QStringLiteral("4200 - - x y z"),                                 // bad numbers
        QStringLiteral("4200 - - 0 0 99999999999999 1 1 0 PKT 1e5 1.0"),  // overflow, exponent
        QString::fromLatin1("\x01\x02\xff\xfe\x7f \"unterminated , , ,"), // stray bytes, open quote
        QString(u'"'),                                                    // one quote
        QStringLiteral("4200 ") + QString(100000, u'x'),                  // very long
        QStringLiteral("4200 - - 0 0 1 0 1 0 C 1.0 1.0"),                 // ends before the description
        QString(1, QChar(0)) + QStringLiteral("4200"),                    // NUL byte
    };
    for (const QString& d : damaged) {
        SCOPED_TRACE(d.left(40).toStdString());
        const CodeTableReadResult result = ParseCodeTableLines({before, d, after}, rows);
        ASSERT_GE(result.count, 2);
        // The damaged line may give a row or be dropped; both are accepted. What counts is that
        // the lines before and after it are still there.
        ASSERT_LE(result.count, 3);
        bool found = false;
        table_type one = sampleRow(1), two = sampleRow(2);
        // The rows are looked up by code because their place can shift: a row 4200 sorts before
        // K37 and moves it from slot 1 to slot 2.
        expectSameRow(rows[FindCode(rows, result.count, one.kode, found)], one);
        EXPECT_TRUE(found);
        expectSameRow(rows[FindCode(rows, result.count, two.kode, found)], two);
        EXPECT_TRUE(found);
    }
}

TEST_F(CodeTable, AnyBytesReadSafely) {
    std::mt19937 random(11);
    for (int round = 0; round < 60; ++round) {
        QByteArray bytes(int(random() % 20000), '\0');
        // About one byte in four comes from blanks, digits, quotes, separators and line breaks, so
        // that the noise forms lines and fields and gets further than the first character.
        for (char& b : bytes)
            b = char(random() % 4 == 0 ? " 0123456789.-!\"\t,\n"[random() % 18] : random() % 256);
        // Every second round goes through the keyword form, with a colour column of 999 far to the
        // right and a description column that overlaps the start of the line.
        if (round % 2) bytes.prepend("!TYP 001\n!COL 999\n!BEM 005\n");
        const CodeTableReadResult result = ParseCodeTableLines(platform::splitTextLines(bytes), rows);
        EXPECT_GE(result.count, 0);
        EXPECT_LE(result.count, maxCodeRowsRead);
        // Slot 0 merely serves as a place to parse into. The return value is ignored, because the
        // point is that writing and reading such rows comes to an end without a crash.
        for (int i = 1; i <= result.count; ++i)
            ParseCodeTableLine(FormatCodeEntry(rows[i]), rows[0]); // what was read can be written
    }
}

TEST_F(CodeTable, RowsBeyondTheTableAreReported) {
    QStringList lines = {QStringLiteral("999"), QStringLiteral("999")};
    // Zero-padding to four digits keeps the codes distinct. The two header lines do not count as
    // rows, so exactly 21 codes are too many. The read then returns false, yet the table keeps the
    // rows that fitted.
    for (int i = 0; i < maxCodeRowsRead + 21; ++i)
        lines << QStringLiteral("K%1 - - 0 0 1 0 1 0").arg(i, 4, 10, QChar(u'0'));
    ASSERT_EQ(platform::writeTextFile(path("stor.kod"), lines), platform::FileError::None);
    EXPECT_FALSE(ReadCodeTableFile(path("stor.kod")));
    EXPECT_EQ(suite().codeCount, maxCodeRowsRead);
    const QStringList shown = errors();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("499"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(QStringLiteral("21 koder"))) << shown[0].toStdString();
}

TEST_F(CodeTable, MissingFileGivesEmptyTableAndMessage) {
    // The count is set to 5 beforehand to show that a failed read empties the table and does not
    // leave the old rows in use.
    suite().codeCount = 5;
    EXPECT_FALSE(ReadCodeTableFile(path("findes_ikke.kod")));
    EXPECT_EQ(suite().codeCount, 0);
    ASSERT_EQ(errors().size(), 1);
    EXPECT_EQ(errors()[0],
              QStringLiteral("Kodetabel: ") + path("findes_ikke.kod") + QStringLiteral(" eksisterer ikke!"));
    bool found = true;
    EXPECT_EQ(FindCode(QStringLiteral("100"), found), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(suite().codeTable[0].beskriv, QStringLiteral("Ikke i kodetabel"));
}

TEST_F(CodeTable, ExistingFileIsFoundAndReplacedWhateverItsCase) {
    SuiteTables& s = suite();
    s.kindFolder[kindCodeTable] = tmp.path() + u'/';
    ASSERT_EQ(platform::writeTextFile(path("sdi.kod"),
                                      {QStringLiteral("999"), QStringLiteral("4100 - - 0 0 3 0 1 0")}),
              platform::FileError::None);
    ASSERT_TRUE(ReadCodeTable(QStringLiteral("SDI.KOD")));
    ASSERT_EQ(s.codeCount, 1);
    EXPECT_EQ(s.codeTable[1].color_org, 3);

    s.codeTableChanged = true;
    ASSERT_TRUE(WriteCodeTable(QStringLiteral("SDI.KOD"), true));
    // On a file system that tells case apart, opening SDI.KOD directly would miss the file, and
    // saving under that name would leave two files side by side. One entry with the old spelling
    // shows that the existing file was replaced.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("sdi.kod")});
    EXPECT_TRUE(readBytes("sdi.kod").contains("4100"));
    EXPECT_FALSE(s.codeTableChanged);
}

TEST_F(CodeTable, FailedWriteIsReportedAndKeepsTheChangedFlag) {
    SuiteTables& s = suite();
    s.codeCount = 1;
    s.codeTable[1] = sampleRow(1);
    s.codeTableChanged = true;
    // The folder mangler is not created, so the file cannot be opened for writing. The changed
    // flag must stay set, or the rows would pass for saved.
    const QString target = path("mangler/sdi.kod");
    EXPECT_FALSE(WriteCodeTableFile(target, true));
    EXPECT_TRUE(s.codeTableChanged);
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Fejl ved filen: ") + target});
}

// --- 3D code line --------------------------------------------------------------------------

table_data_3d defaultEntry() {
    table_data_3d e;
    e.mat_type = QStringLiteral("POLYGON");
    e.mat_code = QStringLiteral("100");
    e.mat_theme = QStringLiteral("DEFAULT");
    e.mat_filename = QStringLiteral("-");
    e.mat_scale = 1;
    e.mat_direction = {1, 0, 0};
    // Ten numbers are held but the line carries the first eight; the last pair repeats the first.
    // With type, code, colour, file name, scale, three direction numbers, the pickable flag and
    // the theme this makes 18 fields.
    e.mat_txtCoord = {0, 0, 1, 0, 1, 1, 0, 1, 0, 0};
    e.mat_pickable = true;
    return e;
}

TEST_F(CodeTable, Default3DEntryLine) {
    EXPECT_EQ(
        Format3DCodeLine(defaultEntry()),
        QStringLiteral(" POLYGON      100 $00000000 - 1.000 1.00 0.00 0.00 0.00 0.00 1.00 0.00 1.00 1.00 "
                       "0.00 1.00 1    DEFAULT"));
}

TEST_F(CodeTable, ThreeDLinesReadBack) {
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Tex")));
    // The file must exist, because the reader restores the spelling from the disk. Its name has
    // upper case and a blank, neither of which is written to the line as it stands.
    QFile brick(path("Tex/Mur Sten.JPG"));
    ASSERT_TRUE(brick.open(QIODevice::WriteOnly));
    brick.close();
    const Code3DFolders folders{path("modeller/"), path("Tex/")};

    table_data_3d wall = defaultEntry();
    wall.mat_type = QStringLiteral("WALL");
    wall.mat_code = QStringLiteral("4100");
    // The value is above the largest int32_t, so the member holds a negative number. The line must
    // still show the eight hexadecimal digits and not a minus sign.
    wall.mat_color = int32_t(0xFF8000C0u);
    wall.mat_filename = path("Tex/Mur Sten.JPG");
    wall.mat_scale = 2.5f;
    // 12345 has five significant digits and comes back exactly. The 123456 below has six, is
    // written as 1.2346E+05 and comes back as 123460.
    wall.mat_direction = {0.25f, -1.5f, 12345.0f};
    wall.mat_txtCoord = {123456.0f, 0, 1, 0, 1, 1, 0, 1, 0, 0};
    wall.mat_theme = QStringLiteral("BYGNING");
    const QString line = Format3DCodeLine(wall, folders);
    EXPECT_TRUE(line.contains(QStringLiteral(" mur#sten.jpg "))) << line.toStdString(); // bare, lower case
    EXPECT_TRUE(line.contains(QStringLiteral("$FF8000C0"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral(" 1.2346E+05 "))) << line.toStdString();

    table_data_3d back = defaultEntry();
    ASSERT_TRUE(Parse3DCodeLine(line, back, folders));
    EXPECT_EQ(back.mat_type, QStringLiteral("WALL"));
    EXPECT_EQ(back.mat_code, QStringLiteral("4100"));
    EXPECT_EQ(back.mat_color, wall.mat_color);
    EXPECT_EQ(back.mat_filename, path("Tex/Mur Sten.JPG")) << "the file as it is spelled on disk";
    EXPECT_FLOAT_EQ(back.mat_scale, 2.5f);
    EXPECT_FLOAT_EQ(back.mat_direction[0], 0.25f);
    EXPECT_FLOAT_EQ(back.mat_direction[1], -1.5f);
    EXPECT_FLOAT_EQ(back.mat_direction[2], 12345.0f);
    EXPECT_FLOAT_EQ(back.mat_txtCoord[0], 123460.0f); // five significant digits
    EXPECT_FLOAT_EQ(back.mat_txtCoord[7], 1.0f);
    EXPECT_TRUE(back.mat_pickable);
    EXPECT_EQ(back.mat_theme, QStringLiteral("BYGNING"));
    // The rounding happens once: 123460 is written as 1.2346E+05 again, so a second save does not
    // change the line.
    EXPECT_EQ(Format3DCodeLine(back, folders), line);

    // A model takes the model folder; a name with a folder is kept.
    table_data_3d model = defaultEntry();
    ASSERT_TRUE(
        Parse3DCodeLine(QStringLiteral("3DS 200 0 hus.3ds 1 1 0 0 0 0 1 0 1 1 0 1 0 T"), model, folders));
    EXPECT_EQ(model.mat_filename, path("modeller/HUS.3DS"));
    EXPECT_FALSE(model.mat_pickable);
    // The second line is parsed into the same entry to show what a line without a theme leaves
    // alone. It has 17 fields, and the T of the line before must remain. The colour $10 is
    // hexadecimal and gives 16.
    ASSERT_TRUE(
        Parse3DCodeLine(QStringLiteral("WALL 200 $10 c:\\x.jpg 1 1 0 0 0 0 1 0 1 1 0 1 1"), model, folders));
    EXPECT_EQ(model.mat_filename, QStringLiteral("C:\\X.JPG"));
    EXPECT_EQ(model.mat_color, 16);
    EXPECT_EQ(model.mat_theme, QStringLiteral("T")) << "a missing theme keeps the one given";
}

TEST_F(CodeTable, Incomplete3DLinesAreRefused) {
    const QString full = Format3DCodeLine(defaultEntry());
    int pos = 1;
    QStringList fields;
    for (;;) {
        QString w;
        // status carries the reading mode into the call and the result out of it, so it must be
        // set anew for each field. pos moves on through the line, and the loop ends at the first
        // result other than fieldOk.
        int status = fieldRawMode;
        ReadTextField(full, w, pos, status);
        if (status != fieldOk) break;
        fields << w;
    }
    ASSERT_EQ(fields.size(), 18);
    // From 0 to 16 fields the line is refused. 17 are enough, since only the theme, the last
    // field, may be missing.
    for (int n = 0; n < 17; ++n) {
        table_data_3d e = defaultEntry();
        EXPECT_FALSE(Parse3DCodeLine(QStringList(fields.mid(0, n)).join(u' '), e)) << n << " fields";
    }
    // Counted from 0, these are the colour, the scale, the first direction number and two of the
    // texture coordinates, so each numeric group is hit at least once.
    for (int bad : {2, 4, 5, 10, 15}) {
        QStringList changed = fields;
        changed[bad] = QStringLiteral("x1");
        table_data_3d e = defaultEntry();
        EXPECT_FALSE(Parse3DCodeLine(changed.join(u' '), e)) << "field " << bad + 1;
    }
    // Number parsers often accept nan and inf as words, and 1e999 is beyond the range of a double.
    // None of them may end up in a direction.
    for (const char* number : {"nan", "inf", "1e999"}) {
        QStringList changed = fields;
        changed[5] = QString::fromLatin1(number);
        table_data_3d e = defaultEntry();
        EXPECT_FALSE(Parse3DCodeLine(changed.join(u' '), e)) << number;
    }
}

} // namespace
} // namespace kvp
