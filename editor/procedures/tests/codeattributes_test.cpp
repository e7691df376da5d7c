/*
 * Checks how a code such as "100.9" is resolved: the base before the "." finds a row in the
 * suite's code table, and the digit after it becomes the geometry digit. Points and texts keep
 * their own copy of the row's attributes, so a changed code reaches them through
 * refreshCodeAttributes, and showCode and showAll have to switch both the row and the records. The
 * filter tests start with everything hidden and look at what a filter file switches on. The table
 * is shared suite state, which SetUp fills before any record is created, while the used codes and
 * the code list belong to the drawing.
 */
#include "drawingfixture.h"

#include "common/data/codes.h"
#include "editor/procedures/codeattributes.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QTemporaryDir>

namespace kvp::test {
namespace {

class CodeAttributes : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The rows differ where the tests need it: 200 has line width 0 and 300 is switched off.
        // The values after the visibility flag are colour, width and style, so 100 draws with 4, 3
        // and 2.
        codeTable({{"100", 1, true, 4, 3, 2, 2, "Skel"},
                   {"200", 1, true, 7, 0, 1, 3, "Bygning"},
                   {"300", 1, false, 9, 1, 0, 1, "Brønd"}});
    }
};

TEST_F(CodeAttributes, PointAttributesFromTheRowOrTheDefaults) {
    PointCodeAttributes a = getPointCodeAttributes(QStringLiteral("100.9"));
    EXPECT_EQ(a.pcolor, 4);
    EXPECT_EQ(a.pwidth, 3);
    EXPECT_EQ(a.pStyle, 2);
    EXPECT_EQ(a.gkod, 9);
    EXPECT_GT(a.codeTableIdx, 0);
    EXPECT_EQ(getPointCodeAttributes(QStringLiteral("200.1")).pwidth, 1); // row width 0 draws 1
    EXPECT_FALSE(getPointCodeAttributes(QStringLiteral("300.0")).vis);
    // A base without a row gives the defaults and index 0, which is free to mean "no row" because
    // rows count from 1. The digit is still read from the code, hence 8.
    a = getPointCodeAttributes(QStringLiteral("999.8"));
    EXPECT_EQ(a.pcolor, 1);
    EXPECT_EQ(a.pwidth, 1);
    EXPECT_EQ(a.pStyle, 0);
    EXPECT_TRUE(a.vis);
    EXPECT_EQ(a.codeTableIdx, 0);
    EXPECT_EQ(a.gkod, 8);
}

TEST_F(CodeAttributes, TextAttributesTakeTheFontOfTheRowsFontNumber) {
    SuiteLists& lists = suiteLists();
    // A row names its font by number. The number is looked up in numberedTextNos, ignoring the
    // blanks around it, and the same index in numberedTexts holds the font name. Where no font is
    // found the answer is ARIAL.
    lists.numberedTextNos[1] = QStringLiteral(" 3 ");
    lists.numberedTexts[1] = QStringLiteral("Courier");
    lists.numberedTextCount = 1;
    suite().codeTable[std::size_t(getPointCodeAttributes(QStringLiteral("100")).codeTableIdx)].textFontNr = 3;
    EXPECT_EQ(getTextCodeAttributes(QStringLiteral("100")).font, QStringLiteral("Courier"));
    EXPECT_EQ(getTextCodeAttributes(QStringLiteral("200")).font, QStringLiteral("ARIAL"));
    EXPECT_EQ(getTextCodeAttributes(QStringLiteral("777")).font, QStringLiteral("ARIAL"));
    EXPECT_EQ(fontNameOf(3), QStringLiteral("Courier"));
}

TEST_F(CodeAttributes, RefreshLooksUpEveryCodeOfTextsAndPoints) {
    // 999 has no row, so the records start with the default attributes. Assigning pkode below
    // changes nothing but the string, and colour, digit and visibility stay stale until the
    // refresh.
    punkttype* p = point("1", "999.0", 0, 0);
    point("2", "999.0", 0, 0);
    text("T", "999", 0, 0);
    d.pointHead->pkode = QStringLiteral("200.1");
    d.pointHead->next->pkode = QStringLiteral("200.9");
    d.textHead->pkode = QStringLiteral("300");
    refreshCodeAttributes(d);
    EXPECT_EQ(p->pcolor, 7);
    EXPECT_EQ(d.pointTail->gkod, 9);
    EXPECT_FALSE(d.textHead->vis);
}

TEST_F(CodeAttributes, ScaleRangeAndWarnings) {
    suite().codeTable[std::size_t(getPointCodeAttributes(QStringLiteral("100")).codeTableIdx)].maxScale = 500;
    // Scale 1000 lies beyond the row's limit of 500, but the limit counts only while scaleCheck is
    // on. A code without a row has no limit and stays shown.
    d.curScale = 1000;
    EXPECT_TRUE(codeShownAtScale(d, QStringLiteral("100.1")));
    d.scaleCheck = true;
    EXPECT_FALSE(codeShownAtScale(d, QStringLiteral("100.1")));
    EXPECT_TRUE(codeShownAtScale(d, QStringLiteral("999.1")));
    // A running command adds its own warning ahead of the one about the code, with the command
    // name trimmed, so the two calls below give four messages.
    d.commandRunning = true;
    d.commandName = QStringLiteral(" Linje ");
    warnCurrentCode(d, QStringLiteral("100"));
    warnCurrentCode(d, QStringLiteral("300"));
    EXPECT_EQ(fake.errors, (QStringList{"Advarsel: Afbryd først [Linje] funktion",
                                        "Advarsel: Aktuel kode(100) vises ikke i denne skala !",
                                        "Advarsel: Afbryd først [Linje] funktion",
                                        "Advarsel: Aktuel kode(300) er slukket !"}));
}

TEST_F(CodeAttributes, SwitchingACodeAlsoDeselectsItsRecords) {
    punkttype* a = point("1", "100.1", 0, 0);
    punkttype* b = point("2", "200.0", 0, 0);
    a->selected = b->selected = true;
    d.selCount = 2;
    // Switching a code on deselects its records just as switching it off would. The selection
    // count falls with them, from 2 to 1, while the point with code 200 keeps its selection.
    showCode(d, QStringLiteral("100"), true);
    EXPECT_TRUE(a->vis);
    EXPECT_FALSE(a->selected);
    EXPECT_TRUE(b->selected);
    EXPECT_EQ(d.selCount, 1);
    EXPECT_FALSE(codeVisible(QStringLiteral("300")));
    showCode(d, QStringLiteral("300"), true);
    EXPECT_TRUE(codeVisible(QStringLiteral("300")));
    showAll(d, false);
    EXPECT_FALSE(b->vis);
    EXPECT_EQ(d.selCount, 0);
    EXPECT_FALSE(codeVisible(QStringLiteral("200")));
}

TEST_F(CodeAttributes, UsedCodesCountPointsAndTextsPerCode) {
    // Points and texts are counted together under the base code: five points, one of them with
    // digit 9, and two texts make 7 for code 200.
    for (int i = 0; i < 5; ++i)
        point("p", i == 4 ? "200.9" : "200.1", 0, 0);
    text("a", "200", 0, 0);
    text("b", "200", 0, 0);
    text("c", "ZZZ", 0, 0);
    point("q", "AAA.0", 0, 0);
    // A deleted point does not count, so code 100 is missing from the list and three codes remain.
    deletePoint(d, *point("r", "100.0", 0, 0), true);
    suite().codeTable[std::size_t(getPointCodeAttributes(QStringLiteral("200")).codeTableIdx)].feature =
        QStringLiteral("BYG");
    buildUsedCodeList(d, false);
    ASSERT_EQ(d.usedCodeCount, 3);
    EXPECT_EQ(d.usedCodes[0].kode, QStringLiteral("200"));
    EXPECT_EQ(d.usedCodes[0].antal, 7);
    EXPECT_EQ(d.usedCodes[0].beskriv, QStringLiteral("Bygning"));
    EXPECT_EQ(d.usedCodes[1].kode, QStringLiteral("AAA"));
    // Without a row the geometry type comes from the records using the code: 0 for the single
    // point of AAA, 4 for the text of ZZZ. Code 200 takes its type from the table and is listed as
    // "Flade".
    EXPECT_EQ(d.usedCodes[1].geomType, 0);
    EXPECT_EQ(d.usedCodes[2].kode, QStringLiteral("ZZZ"));
    EXPECT_EQ(d.usedCodes[2].geomType, 4);
    EXPECT_EQ(d.usedCodes[2].beskriv, QStringLiteral("Ikke i kodetabel !"));
    EXPECT_TRUE(d.usedCodes[2].vis);
    EXPECT_EQ(usedCodeLines(d, false, false), (QStringList{"200", "AAA", "ZZZ"}));
    EXPECT_EQ(usedCodeLines(d, false, true).front(), QStringLiteral("200 | Bygning | BYG | Flade"));
    EXPECT_EQ(usedCodeLines(d, false, true).back(),
              QStringLiteral("ZZZ | Ikke i kodetabel ! | ---------- | Tekst"));
    d.pointHead->selected = true;
    // With the second argument true, the list is cut down to the codes of selected records, here
    // the first point's 200.
    EXPECT_EQ(usedCodeLines(d, true, false), QStringList{"200"});
    EXPECT_EQ(codeTableLines(), (QStringList{"100 | Skel", "200 | Bygning", "300 | Brønd"}));
}

// ---- Filter files ---------------------------------------------------------------------------

class CodeFilters : public CodeAttributes {
  protected:
    // The order matters: the points need the table for their attributes, and showAll comes last so
    // that everything visible after a load was switched on by the filter.
    void SetUp() override {
        CodeAttributes::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Numbered filters are looked up in this folder. The file name follows it directly, so the
        // path has to end with a slash.
        suite().kindFolder[8] = dir.path() + QLatin1Char('/');
        a = point("10", "100.1", 0, 0);
        b = point("20", "200.1", 0, 0);
        c = point("30", "300.1", 0, 0);
        showAll(d, false);
    }
    void filterFile(const char* name, const QStringList& lines) {
        ASSERT_EQ(platform::writeTextFile(dir.filePath(QString::fromLatin1(name)), lines),
                  platform::FileError::None);
    }
    QTemporaryDir dir;
    punkttype *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(CodeFilters, CodeIntervalsSwitchTheirCodes) {
    // Kind 48 is an interval of codes with both ends included: 100 and 200 are switched on, 300
    // stays off. The rows are switched along with the points.
    filterFile("mav1.flt", {"48 100>200"});
    loadFilter(d, 1, true);
    EXPECT_TRUE(a->vis);
    EXPECT_TRUE(b->vis);
    EXPECT_FALSE(c->vis);
    EXPECT_TRUE(codeVisible(QStringLiteral("200")));
    EXPECT_EQ(d.usedCodeCount, 0);
}

TEST_F(CodeFilters, PointNumberIntervalsLeaveTheCodesAlone) {
    // Kind 47 is an interval of point numbers: 30 lies within 25 to 99, while 10 and 20 do not.
    // Point 30 becomes visible although its code 300 stays off in the table.
    filterFile("MAV2.FLT", {"47 25>99", "", "not a kind", "48 100"});
    loadFilter(d, 2, true);
    EXPECT_FALSE(a->vis);
    EXPECT_FALSE(b->vis);
    EXPECT_TRUE(c->vis);
    EXPECT_FALSE(codeVisible(QStringLiteral("300")));
    EXPECT_EQ(suite().codeIntervals.count, 0); // reading ended at the line without a kind
}

TEST_F(CodeFilters, AMissingOrUnchosenFilterIsReported) {
    loadFilter(d, 1, true);
    EXPECT_EQ(fake.errors, QStringList{"Fejl ved filter-fil :" + dir.path() + "/MAV1.FLT"});
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scope(presenter);
    // Filter number 0 asks the user for a file instead of building a name from the number. One
    // answer is scripted, so the second load finds none, counts as cancelled and adds the second
    // error.
    presenter.answerFiles(platform::FileChoice{{dir.filePath("mine.flt")}, 1});
    filterFile("mine.flt", {"48 300"});
    loadFilter(d, 0, true);
    EXPECT_TRUE(c->vis);
    loadFilter(d, 0, true); // cancelled
    EXPECT_EQ(fake.errors.size(), 2);
}

TEST_F(CodeAttributes, CodeListIndexOfTheBaseCode) {
    appendCodeList(d, QStringLiteral("100"));
    appendCodeList(d, QStringLiteral("200"));
    // The index counts from 1, and 0 stands both for "not in the list" and for a list that is
    // switched off.
    EXPECT_EQ(codeListIndex(d, QStringLiteral("200.1")), 0);
    d.codeListOn = true;
    EXPECT_EQ(codeListIndex(d, QStringLiteral("200.1")), 2);
    EXPECT_EQ(codeListIndex(d, QStringLiteral("300.1")), 0);
    // Two codes are already in the list, so counting from 3 fills it exactly to its capacity and
    // the next append is refused.
    for (int i = 3; i <= codeListCapacity; ++i)
        ASSERT_TRUE(appendCodeList(d, QString::number(i)));
    EXPECT_FALSE(appendCodeList(d, QStringLiteral("full")));
    EXPECT_EQ(codeListIndex(d, QString::number(codeListCapacity)), codeListCapacity);
}

} // namespace
} // namespace kvp::test
