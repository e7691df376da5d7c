/*
 * Builds small drawings, runs one selection procedure at a time and reads back which points carry
 * the selected flag. Points and texts hold their own flags and selCount their total, so one
 * selection carries into the next; several tests call selectAll(d, false) before a second run.
 * Replies to prompts and questions come from the fake and must be queued before the call that
 * asks.
 */
#include "commandfake.h"

#include "editor/procedures/selection.h"

#include <fnmatch.h>

namespace kvp::test {
namespace {

using SelectionTest = CommandTest;

// Follows the list order and leaves texts out, so a selected text shows in selCount but not here.
QStringList selectedNumbers(const DrawingState& d) {
    QStringList n;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected) n << p->pktnr;
    return n;
}

// The mask agrees with the shell's glob matching (fnmatch, case folded, no escapes) on every
// pair of a table of codes and masks.
TEST(CodeMaskTest, AgreesWithShellGlobMatching) {
    const char* codes[] = {"100", "1001", "10A", "110", "4100.1", "K1",  "k12", "SKEL", "skel9",
                           "A-B", "a]b",  "",    "abc", "ABC",    "xyz", "10",  "1"};
    // Among the masks are an unclosed bracket, a ] as first member of a set, a hyphen ending a
    // set, and an empty mask.
    const char* masks[] = {"*",       "10*",   "1?0",    "?",    "??",    "*1",         "[Kk]*",   "[a-c]*",
                           "[!a-c]*", "[^1]*", "*[0-9]", "S*L*", "*.?",   "[]]*",       "a[]]b",   "[a-]*",
                           "*b*",     "A?C",   "[",      "[abc", "**1**", "1*0*1",      "*[!0-9]", "x[y-z]z",
                           "",        "SKEL",  "skel?",  "[K]?", "*?*?",  "[A-Z]*[0-9]"};
    for (const char* c : codes)
        for (const char* m : masks) {
            const bool expected = fnmatch(m, c, FNM_CASEFOLD | FNM_NOESCAPE) == 0;
            EXPECT_EQ(codeMatchesMask(QString::fromLatin1(c), QString::fromLatin1(m)), expected)
                << "code \"" << c << "\" mask \"" << m << "\"";
        }
}

TEST_F(SelectionTest, CodeMaskOnBaseCodesAndTexts) {
    for (const char* code : {"100.1", "1001.1", "10A", "110.1"})
        point(code, code, 0, 0);
    txt_type* t = text("tekst", "10X.0", 1, 1);
    t->vis = true;
    selectByCodeMask(d, QStringLiteral("10*"), false, false);
    // 110.1 fails on its second character. The text 10X.0 passes, so three points and one text
    // make selCount 4.
    EXPECT_EQ(selectedNumbers(d), (QStringList{"100.1", "1001.1", "10A"}));
    EXPECT_TRUE(t->selected);
    EXPECT_EQ(d.selCount, 4);
    // The full code keeps the digits: "100.1" does not match "100".
    selectAll(d, false);
    selectByCodeMask(d, QStringLiteral("100"), true, false);
    EXPECT_TRUE(selectedNumbers(d).isEmpty());
    // Web-feature points only: the origin "wfs".
    points()[0]->oprind = QStringLiteral("wfs");
    // All four points fit 1*, so the origin alone narrows the result to the first.
    selectByCodeMask(d, QStringLiteral("1*"), false, true);
    EXPECT_EQ(selectedNumbers(d), QStringList{"100.1"});
}

TEST_F(SelectionTest, DeselectAllWithTextsHiddenLeavesTheirFlags) {
    point("1", "100", 0, 0);
    txt_type* t = text("a", "100", 0, 0);
    t->vis = true;
    selectAll(d, true);
    EXPECT_EQ(d.selCount, 2);
    d.textsShown = false;
    selectAll(d, false);
    EXPECT_EQ(d.selCount, 0);
    // The hidden text keeps its flag although the count is 0. Inverting then turns on the point
    // and counts it alone.
    EXPECT_TRUE(t->selected);
    EXPECT_FALSE(d.pointHead->selected);
    invertSelection(d);
    EXPECT_EQ(d.selCount, 1);
}

TEST_F(SelectionTest, HeightIntervalIsOpen) {
    point("1", "100", 0, 0, 5);
    point("2", "100", 0, 0, 6);
    point("3", "100", 0, 0, 10);
    point("4", "100", 0, 0, undefReal);
    // Answers are used in prompt order, lower bound first. Heights 5 and 10 equal the bounds and
    // drop out, as does the undefined one.
    fake.textAnswers = {QStringLiteral("5"), QStringLiteral("10")};
    ASSERT_TRUE(selectHeightInterval(d));
    EXPECT_EQ(fake.prompts, (QStringList{"Min. Z: ", "Max. Z: "}));
    EXPECT_EQ(selectedNumbers(d), QStringList{"2"});
    fake.textAnswers = {QString()};
    EXPECT_FALSE(selectHeightInterval(d));
}

TEST_F(SelectionTest, NearPositionIn2DAnd3D) {
    point("1", "100", 0, 0, 0);
    point("2", "100", 3, 0, 4);
    point("3", "100", 3, 0, undefReal);
    // In the plane points 2 and 3 both lie 3 away, inside 3.5, whatever their heights. In space
    // point 2 is at sqrt(9 + 16) = 5, not below the limit, and point 3 has no height to measure
    // with.
    selectNearPosition(d, false, 3.5, 0, 0, 0);
    EXPECT_EQ(selectedNumbers(d), (QStringList{"1", "2", "3"}));
    selectAll(d, false);
    selectNearPosition(d, true, 5, 0, 0, 0); // point 2 lies exactly 5 away
    EXPECT_EQ(selectedNumbers(d), QStringList{"1"});
}

TEST_F(SelectionTest, BlockCutToThePrecisionOfTheValue) {
    const int blocks[] = {1234, 1334, 1299, 234};
    int i = 0;
    for (int b : blocks) {
        point(QByteArray::number(++i).constData(), "100", 0, 0)->bloknr = b;
    }
    // Two digits are compared with the first two of four: 1234 and 1299 give 12, 1334 gives 13,
    // and 234 counts as 0234.
    selectByBlock(d, 12, false);
    EXPECT_EQ(selectedNumbers(d), (QStringList{"1", "3"}));
    EXPECT_EQ(cmd.messages, QStringList{"2 punkter valgt"});
    selectAll(d, false);
    selectByBlock(d, 0, true); // the thousands digit is 0
    EXPECT_EQ(selectedNumbers(d), QStringList{"4"});
}

TEST_F(SelectionTest, OriginHasNoWildcards) {
    point("1", "100", 0, 0)->oprind = QStringLiteral("GPS*");
    point("2", "100", 0, 0)->oprind = QStringLiteral("GPS1");
    point("3", "200", 0, 0)->oprind = QStringLiteral(" GPS* ");
    // The star is an ordinary character here, so GPS1 is out. Blanks around the stored origin are
    // ignored, which lets point 3 in.
    selectByOrigin(d, QStringLiteral("GPS*"));
    EXPECT_EQ(selectedNumbers(d), (QStringList{"1", "3"}));
    selectAll(d, false);
    selectByOrigin(d, QStringLiteral("GPS*"), QStringLiteral("200"));
    EXPECT_EQ(selectedNumbers(d), QStringList{"3"});
}

TEST_F(SelectionTest, DoublePoints) {
    point("1", "100", 5, 5);
    point("2", "100", 5, 5.0005);
    point("3", "100", 5.0002, 5);
    point("4", "100", 9, 9);
    cmd.doublePointOptions = DoublePointOptions{};
    EXPECT_EQ(selectDoublePoints(d), 2);
    EXPECT_EQ(selectedNumbers(d), (QStringList{"2", "3"}));
    EXPECT_EQ(cmd.messages.last(), QStringLiteral("I alt 2 valgte !"));

    // Without "Vælg ikke første punkt" the first one goes too; same numbers only.
    fake.acceptAnswers = {true};
    DoublePointOptions o;
    o.skipFirst = false;
    o.sameNumber = true;
    // The first and third points now share place and number; point 2 still coincides with them but
    // differs in number.
    points()[2]->pktnr = QStringLiteral("1");
    cmd.doublePointOptions = o;
    selectDoublePoints(d);
    EXPECT_EQ(fake.questions.last(), QStringLiteral("Skal alle punkter fravælges ?"));
    EXPECT_EQ(selectedNumbers(d), (QStringList{"1", "1"}));

    // The form closed without OK selects nothing.
    selectAll(d, false);
    cmd.doublePointOptions.reset();
    EXPECT_EQ(selectDoublePoints(d), 0);
}

TEST_F(SelectionTest, ObjectsStartsAndPickedObject) {
    // Object 1: a line 1, 1, 9; object 2: a single point; object 3: an area 1, 1, 8.
    const char* codes[] = {"100.1", "100.1", "100.9", "200.0", "300.1", "300.1", "300.8"};
    int i = 0;
    for (const char* c : codes) {
        ++i;
        point(QByteArray::number(i).constData(), c, i, 0);
    }
    selectObjectStarts(d);
    EXPECT_EQ(selectedNumbers(d), (QStringList{"1", "5"}));
    selectAll(d, false);
    // Objects are counted from 1 and the single point counts as one, so 3 means points 5 to 7.
    d.objectCounter = 3;
    selectPickedObject(d);
    EXPECT_EQ(selectedNumbers(d), (QStringList{"5", "6", "7"}));
    punkttype* p = points()[6];
    // p is passed by reference and moves from point 7 back to point 5.
    ASSERT_TRUE(findObjectStart(d, p, true));
    EXPECT_EQ(p->pktnr, QStringLiteral("5"));
    punkttype* single = points()[3];
    EXPECT_FALSE(findObjectStart(d, single, true));
    int32_t last = 0;
    EXPECT_TRUE(isTriangleSelection(d, last));
    EXPECT_EQ(last, 8);
    // Flags are set without touching selCount, and the outcome still follows them: digit 1 goes
    // with end digit 8, digit 9 does not.
    points()[0]->selected = true;
    EXPECT_TRUE(isTriangleSelection(d, last));
    points()[2]->selected = true; // digit 9
    EXPECT_FALSE(isTriangleSelection(d, last));
}

TEST_F(SelectionTest, GapEnds) {
    point("1", "100.1", 0, 0);
    point("2", "100.9", 10, 0);
    point("3", "100.1", 10.05, 0);
    point("4", "100.9", 20, 0);
    point("5", "100.1", 25, 0);
    // The break between points 2 and 3 is 0.05, within the snap distance; the one between 4 and 5
    // is 5 and stays unselected.
    d.snapDistance = 0.1;
    selectGapEnds(d);
    EXPECT_EQ(selectedNumbers(d), (QStringList{"2", "3"}));
    EXPECT_EQ(cmd.messages, QStringList{"2 punkter valgt"});
    EXPECT_TRUE(d.drawingChanged);
}

} // namespace
} // namespace kvp::test
