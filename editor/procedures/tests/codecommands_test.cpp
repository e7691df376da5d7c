/*
 * Exercises the commands that rewrite codes, colour points and keep the list of codes to choose
 * from. Conversion moves a code between system types by cutting or joining it at the code length,
 * and colouring writes rval1 to rval3 of selected points from a ramp, a picture or a fixed colour.
 * The code box and the choice of an active code work on the same suite table, whose rows run from
 * 1 to codeCount. Both can add a row for an unknown code until maxCodes is reached, after which
 * they report it and leave the table as it is.
 */
#include "drawingfixture.h"

#include "common/data/codes.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/codecommands.h"

#include <QImage>

namespace kvp::test {
namespace {

class CodeCommands : public DrawingTest {
  protected:
    // A table of maxCodes codes "1000".."1499".
    static void fullTable() {
        SuiteTables& s = suite();
        // Rows start at index 1, so the last one sits at maxCodes itself. With 500 rows the codes
        // run from 999 + 1 = 1000 to 999 + 500 = 1499.
        for (int i = 1; i <= maxCodes; ++i) {
            table_type t = DefaultCodeRow();
            t.kode = QString::number(999 + i);
            s.codeTable[std::size_t(i)] = t;
        }
        s.codeCount = maxCodes;
    }
    // Joins the shown text and the code behind it, so one comparison checks order, text and code
    // together.
    static QStringList texts(const CodeBoxEntries& e) {
        QStringList out;
        for (const CodeBoxEntry& x : e.entries)
            out << x.text + QLatin1Char('=') + x.code;
        return out;
    }
};

TEST_F(CodeCommands, PointAndTextCodesBetweenSystemsOneAndThree) {
    // From type 1 to 3 the code is cut after the given number of digits: "1234" at 2 gives
    // "12.34", and a code with nothing left over gets ".0". Back from 3 to 1 the "." is dropped. A
    // text keeps just the base and takes digit 0, so it becomes "12.0" one way and "120" the
    // other.
    struct Case {
        const char* code;
        int from, to, digits;
        const char* point;
        const char* text;
    } cases[] = {
        {"1234", 1, 3, 2, "12.34", "12.0"},
        {"1234", 1, 3, 4, "1234.0", "1234.0"},
        {"12", 1, 3, 3, "12.0", "12.0"},
        {"ABCDE.1", 1, 3, 3, "ABCDE.1", "ABC.0"}, // a point code with "." keeps it
        {"12.34", 3, 1, 2, "1234", "120"},
        {"4100.12", 3, 1, 4, "410012", "41000"},
        {"1234", 1, 2, 2, "1234", "1234"}, // other changes convert nothing
        {"12.34", 3, 4, 2, "12.34", "12.34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(convertPointCode(QString::fromLatin1(c.code), c.from, c.to, c.digits), QLatin1String(c.point));
        EXPECT_EQ(convertTextCode(QString::fromLatin1(c.code), c.from, c.to, c.digits), QLatin1String(c.text));
    }
}

// A drawing of type 1 converted to type 3 keeps each point's base and geometry digit as the
// code functions of the new system read them, and converting back gives the codes it had.
TEST_F(CodeCommands, ConvertingTheDrawingKeepsBasesAndDigitsAndGoesBack) {
    SuiteTables& s = suite();
    s.codeSystemType = 1;
    s.codeLength = 3;
    const QStringList before{"4101", "4109", "7000", "41012"};
    for (const QString& c : before)
        point("1", c.toLatin1().constData(), 0, 0);
    text("T", "4100", 0, 0);
    // Bases and suffixes are read under type 1 before the conversion, to compare with what type 3
    // reads afterwards. With length 3, "41012" is base 410, geometry digit 1 and second digit 2.
    QList<CodeSuffix> suffixes;
    QStringList bases;
    for (const QString& c : before) {
        suffixes << SplitPktnrSuffix(c, 1, 3);
        bases << PktnrBase(c, 1, 3);
    }
    s.codeSystemType = 3; // the setting changes first, so the refresh reads the new system
    // The count covers the four points and the text.
    EXPECT_EQ(convertDrawingCodes(d, 1, 3, 3), 5);
    EXPECT_EQ(codes(), (QStringList{"410.1", "410.9", "700.0", "410.12"}));
    EXPECT_EQ(d.textHead->pkode, QStringLiteral("410.0"));
    int i = 0;
    for (punkttype* p = d.pointHead; p; p = p->next, ++i) {
        SCOPED_TRACE(p->pkode.toStdString());
        EXPECT_EQ(PktnrBase(p->pkode, 3, 3), bases[i]);
        EXPECT_EQ(SplitPktnrSuffix(p->pkode, 3, 3).geometry, suffixes[i].geometry);
        EXPECT_EQ(SplitPktnrSuffix(p->pkode, 3, 3).second, suffixes[i].second);
    }
    // The stored digit matches the converted code "410.9", so the refresh read the new system.
    EXPECT_EQ(d.pointHead->next->gkod, 9);
    // The way back needs the same order: first the setting, then the conversion.
    s.codeSystemType = 1;
    convertDrawingCodes(d, 3, 1, 3);
    EXPECT_EQ(codes(), before);
    EXPECT_EQ(d.textHead->pkode, QStringLiteral("4100"));
}

TEST_F(CodeCommands, RampColumnsRunFromTheFirstToTheLast) {
    struct Case {
        // The share of the height range is rounded to a column, not cut off: 10.04 is 0.4 percent
        // of the way and stays in column 0, while 10.06 at 0.6 percent reaches column 1. Heights
        // outside the range are held at the first or last column.
        double z;
        int column;
    } cases[] = {{10, 0}, {20, 99}, {15, 50}, {10.04, 0}, {10.06, 1}, {19.96, 99}, {9, 0}, {21, 99}};
    for (const Case& c : cases)
        EXPECT_EQ(rampColumn(c.z, 10, 20, 100), c.column) << c.z;
    // A range without extent would mean dividing by zero, so it gives column 0.
    EXPECT_EQ(rampColumn(12, 12, 12, 100), 0);
}

// The highest point takes the ramp's last column; the lowest its first; points outside the
// range and unselected ones keep their colours; equal heights are refused untouched.
TEST_F(CodeCommands, ColoursFromHeightsTakeTheRampsColumns) {
    QImage ramp(4, 2, QImage::Format_RGB32);
    // Red tells the column (10, 20, 30, 40) and green the row, so a point's colour shows which
    // pixel it was taken from.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            ramp.setPixel(x, y, qRgb(10 * (x + 1), y, 0));
    punkttype* low = point("1", "100.0", 0, 0, 10);
    punkttype* high = point("2", "100.0", 0, 0, 20);
    punkttype* mid = point("3", "100.0", 0, 0, 15);
    punkttype* outside = point("4", "100.0", 0, 0, 25);
    punkttype* notSelected = point("5", "100.0", 0, 0, 15);
    for (punkttype* p : {low, high, mid, outside})
        p->selected = true;
    // A colour the ramp does not hold, so any write to these two points would show.
    outside->rval1 = notSelected->rval1 = 7;
    double zmin = 0, zmax = 0;
    ASSERT_TRUE(selectedHeightRange(d, zmin, zmax));
    // The range covers all selected points, including the one at 25. The colouring below is given
    // the narrower range 10 to 20, which leaves that point out.
    EXPECT_EQ(zmax, 25);
    EXPECT_EQ(colourPointsByHeight(d, ramp, 10, 20), 3);
    EXPECT_EQ(low->rval1, 10);
    EXPECT_EQ(high->rval1, 40);
    EXPECT_EQ(high->rval2, 1); // row 1
    // Height 15 is halfway through the range and falls on the third of the four columns, whose red
    // is 30.
    EXPECT_EQ(mid->rval1, 30);
    EXPECT_EQ(outside->rval1, 7);
    EXPECT_EQ(notSelected->rval1, 7);

    low->rval1 = 0;
    EXPECT_EQ(colourPointsByHeight(d, ramp, 15, 15), -1);
    EXPECT_EQ(low->rval1, 0);
}

// From the background only selected single points on the canvas take the pixel under them.
TEST_F(CodeCommands, ColoursFromThePictureSkipLinePointsAndPointsOffTheCanvas) {
    view(0, 0, 100, 100, 100, 100);
    QImage picture(100, 100, QImage::Format_RGB32);
    // One colour everywhere, so the result depends on which points are coloured and not on the
    // exact pixel read.
    picture.fill(qRgb(1, 2, 3));
    punkttype* single = point("1", "100.0", 50, 50);
    punkttype* linePoint = point("2", "100.1", 50, 50);
    punkttype* off = point("3", "100.0", 500, 50);
    for (punkttype* p : {single, linePoint, off})
        p->selected = true;
    EXPECT_EQ(colourPointsFromPicture(d, picture), 1);
    EXPECT_EQ(single->rval1, 1);
    EXPECT_EQ(single->rval3, 3);
    EXPECT_TRUE(IsUndef(linePoint->rval1)); // no colour of its own
    EXPECT_TRUE(IsUndef(off->rval1));
    // A fixed colour needs neither a pixel nor a single point, so the line point and the point off
    // the canvas are coloured as well.
    EXPECT_EQ(colourSelectedPoints(d, qRgb(9, 8, 7)), 3);
    EXPECT_EQ(off->rval2, 8);
}

TEST_F(CodeCommands, CodeBoxOfAnEmptyTableGetsTheActiveCodeOnce) {
    d.activeCode = QStringLiteral("100");
    CodeBoxEntries e = codeBoxEntries(d);
    EXPECT_EQ(texts(e), QStringList{"100=100"});
    EXPECT_EQ(e.active, 0);
    EXPECT_EQ(suite().codeCount, 1);
    // The first call added the active code as a row and flagged the table. The second finds that
    // row, shows its description and adds nothing.
    EXPECT_TRUE(suite().codeTableChanged);
    e = codeBoxEntries(d);
    EXPECT_EQ(texts(e), QStringList{"100 | Ikke i kodetabel=100"});
    EXPECT_EQ(suite().codeCount, 1);
}

// Opening a drawing fills the box without changing the table it read.
TEST_F(CodeCommands, CodeBoxWithoutAddingARowLeavesTheTable) {
    codeTable({{"200"}});
    d.activeCode = QStringLiteral("100");
    // With false the active code is still listed and marked as active, but it gets no row.
    const CodeBoxEntries e = codeBoxEntries(d, false);
    EXPECT_EQ(texts(e), (QStringList{"200 | Beskrivelse=200", "100=100"}));
    EXPECT_EQ(e.active, 1);
    EXPECT_EQ(suite().codeCount, 1);
    EXPECT_FALSE(suite().codeTableChanged);
}

TEST_F(CodeCommands, CodeBoxListsTheTableThenTheUsedCodesItLacks) {
    codeTable({{"200", 1, true, 3, 2, 1, 1, "Bygning"}, {"100", 1, true, 3, 2, 1, 1, "Skel"}});
    point("1", "300.1", 0, 0);
    point("2", "200.9", 0, 0);
    text("T", "050", 0, 0);
    d.activeCode = QStringLiteral("200");
    const CodeBoxEntries e = codeBoxEntries(d);
    // Table rows come first, sorted by code although they were entered as 200, 100. The used codes
    // without a row follow in their own order, and 200 is not repeated although a point uses it.
    EXPECT_EQ(texts(e), (QStringList{"100 | Skel=100", "200 | Bygning=200", "050=050", "300=300"}));
    EXPECT_EQ(e.active, 1);
    // Listing a used code does not give it a row, so the table still has its two.
    EXPECT_EQ(suite().codeCount, 2);
    EXPECT_TRUE(d.usedCodes.empty());
}

// Adding a code to a table of 500 codes is refused with a message; the table does not grow
// and nothing past its rows is written.
TEST_F(CodeCommands, AFullTableRefusesANewCode) {
    fullTable();
    // Copied by value, so the check below compares with the row as it was before the refused
    // addition.
    const table_type last = suite().codeTable[std::size_t(maxCodes)];
    d.activeCode = QStringLiteral("0999");
    const CodeBoxEntries e = codeBoxEntries(d);
    // The refused code still appears in the box, after the 500 rows, so that the active code can
    // be shown.
    EXPECT_EQ(e.entries.size(), maxCodes + 1);
    EXPECT_EQ(e.entries.back().code, QStringLiteral("0999"));
    EXPECT_EQ(fake.errors, QStringList{codeTableFullMessage});
    EXPECT_EQ(suite().codeCount, maxCodes);
    EXPECT_EQ(suite().codeTable[std::size_t(maxCodes)].kode, last.kode);

    fake.errors.clear();
    EXPECT_FALSE(chooseActiveCode(d, QStringLiteral("9")));
    EXPECT_EQ(fake.errors, QStringList{codeTableFullMessage});
    // A refusal leaves the previous active code in place.
    EXPECT_EQ(d.activeCode, QStringLiteral("0999"));
    EXPECT_EQ(suite().codeCount, maxCodes);
    EXPECT_TRUE(chooseActiveCode(d, QStringLiteral("1200"))); // one it holds
}

TEST_F(CodeCommands, ChoosingACodeAddsItOnceAndWarnsWhenItIsNotShown) {
    codeTable({{"100"}, {"300", 1, false}});
    punkttype* p = point("1", "200.1", 0, 0);
    // The blanks are trimmed before the lookup, and since 200 has no row one is added and
    // reported, bringing the count from 2 to 3.
    EXPECT_TRUE(chooseActiveCode(d, QStringLiteral(" 200 ")));
    EXPECT_EQ(d.activeCode, QStringLiteral("200"));
    EXPECT_EQ(fake.errors, QStringList{codeAddedMessage});
    EXPECT_EQ(suite().codeCount, 3);
    EXPECT_GT(p->codeTableIdx, 0); // the point finds its new row
    EXPECT_TRUE(chooseActiveCode(d, QStringLiteral("200")));
    EXPECT_EQ(suite().codeCount, 3);
    EXPECT_EQ(fake.errors.size(), 1);
    // A hidden code is accepted all the same; the warning is added as the second message.
    EXPECT_TRUE(chooseActiveCode(d, QStringLiteral("300")));
    EXPECT_EQ(fake.errors.value(1), codeHiddenWarning);
    EXPECT_FALSE(chooseActiveCode(d, QStringLiteral("  ")));
    EXPECT_EQ(d.activeCode, QStringLiteral("300"));
}

} // namespace
} // namespace kvp::test
