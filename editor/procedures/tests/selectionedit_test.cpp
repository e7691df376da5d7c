/*
 * Runs the edits that work on the current selection and checks the drawing's point, text and info
 * lists afterwards. An edit needs a selection, then a yes to its question, then its value from a
 * prompt or a choice; the fake must hold these replies before the call. The procedures change the
 * drawing in place, so pointers to surviving records can be read again after an edit, while
 * positions in points() follow the current list.
 */
#include "commandfake.h"

#include "common/data/codes.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/selectionedit.h"

namespace kvp::test {
namespace {

class SelectionEditTest : public CommandTest {
  protected:
    // Sets the flag and selCount together; the edits refuse to run while the count is 0, whatever
    // the flags say.
    punkttype* selectedPoint(const char* number, const char* code, double x = 0, double y = 0,
                             double z = undefReal) {
        punkttype* p = point(number, code, x, y, z);
        p->selected = true;
        ++d.selCount;
        return p;
    }
    QStringList texts() const {
        QStringList t;
        for (const txt_type* x = d.textHead; x; x = x->next)
            t << x->txt;
        return t;
    }
    // Info lines of different points hang in one chain, and seqStart marks where a new sequence
    // begins. The walk stops there, except on the line it was given, which may carry the mark
    // itself. A null start gives an empty list.
    QStringList infoOf(const infotype* first) const {
        QStringList lines;
        for (const infotype* i = first; i; i = i->next) {
            if (i != first && i->seqStart) break;
            lines << i->info;
        }
        return lines;
    }
};

TEST_F(SelectionEditTest, RenumberFromNumbersAndNames) {
    // A number counts up, a name without digits gets .1 and .2 after it, and a trailing number is
    // raised as a number: K.9 goes to K.10.
    const struct {
        const char* start;
        QStringList expected;
    } cases[] = {
        {"100", {"100", "101", "102"}}, {"A", {"A", "A.1", "A.2"}}, {"K.9", {"K.9", "K.10", "K.11"}}};
    for (const auto& c : cases) {
        resetDrawing();
        point("x", "100", 0, 0); // not selected: keeps its number
        for (const char* n : {"7", "8", "9"})
            selectedPoint(n, "100");
        fake.acceptAnswers = {true};
        fake.textAnswers = {QString::fromLatin1(c.start)};
        ASSERT_TRUE(editSelected(d, QStringLiteral("Indtast start pktnr: "), SelectedEdit::Renumber));
        EXPECT_EQ(numbers(), QStringList{"x"} + c.expected) << c.start;
        EXPECT_TRUE(d.drawingChanged);
    }
    EXPECT_EQ(fake.questions.last(), QStringLiteral("Ret 3 valgte ?"));
}

TEST_F(SelectionEditTest, HeightsAbsoluteAndRelative) {
    selectedPoint("1", "100", 0, 0, 10);
    selectedPoint("2", "100", 0, 0, undefReal);
    fake.acceptAnswers = {true};
    // Choice 1 is the second option, Relativ: 10 + 2.5 gives 12.5. An undefined height has nothing
    // to add to and stays undefined.
    cmd.choices = {1};
    fake.textAnswers = {QStringLiteral("2.5")};
    ASSERT_TRUE(editSelected(d, QStringLiteral("Indtast kote: "), SelectedEdit::Height));
    EXPECT_DOUBLE_EQ(points()[0]->zp, 12.5);
    EXPECT_TRUE(IsUndef(points()[1]->zp));
    EXPECT_EQ(cmd.shownChoices, QStringList{"Absolut|Relativ"});
    // The choice closed without OK counts as absolute.
    fake.acceptAnswers = {true};
    fake.textAnswers = {QStringLiteral("3")};
    ASSERT_TRUE(editSelected(d, QStringLiteral("Indtast kote: "), SelectedEdit::Height));
    EXPECT_DOUBLE_EQ(points()[1]->zp, 3);
    // Not a number: reported, heights kept.
    fake.acceptAnswers = {true};
    fake.textAnswers = {QStringLiteral("3,5x")};
    EXPECT_FALSE(editSelected(d, QStringLiteral("Indtast kote: "), SelectedEdit::Height));
    EXPECT_EQ(fake.errors, QStringList{"Fejl i numerisk input !"});
    EXPECT_DOUBLE_EQ(points()[1]->zp, 3);
}

TEST_F(SelectionEditTest, CodesAndGeometryDigits) {
    codeTable({{"1101", 1, true, 5}, {"2200", 1, true, 7}});
    // Colour 42 differs from the table's 5 for this code, so a new lookup would show.
    selectedPoint("1", "1101.12")->pcolor = 42;
    txt_type* t = text("t", "1101.01", 0, 0);
    t->selected = true;
    ++d.selCount;
    fake.acceptAnswers = {true};
    ASSERT_TRUE(editSelected(d, QString(), SelectedEdit::ToPoints));
    // 1101.12 becomes 1101.02: the digit before the last is cleared, the last one is kept, and
    // gkod follows to 0.
    EXPECT_EQ(points()[0]->pkode, QStringLiteral("1101.02"));
    EXPECT_EQ(points()[0]->gkod, 0);
    EXPECT_EQ(points()[0]->pcolor, 42); // attributes not looked up again

    fake.acceptAnswers = {true};
    cmd.codes = {QStringLiteral("2200")};
    ASSERT_TRUE(editSelected(d, QString(), SelectedEdit::Code));
    // The new base code replaces 1101 while each record keeps its suffix. This edit does look up
    // the attributes, so 42 gives way to 7.
    EXPECT_EQ(points()[0]->pkode, QStringLiteral("2200.02"));
    EXPECT_EQ(points()[0]->pcolor, 7);
    EXPECT_EQ(t->pkode, QStringLiteral("2200.01"));

    fake.acceptAnswers = {true};
    fake.textAnswers = {QStringLiteral("GPS")};
    ASSERT_TRUE(editSelected(d, QString(), SelectedEdit::Origin));
    EXPECT_EQ(points()[0]->oprind, QStringLiteral("GPS"));
}

TEST_F(SelectionEditTest, NothingSelectedOrDeclined) {
    point("1", "100", 0, 0);
    EXPECT_FALSE(editSelected(d, QString(), SelectedEdit::Origin));
    EXPECT_EQ(fake.errors, QStringList{"Der er ikke valgt punkter !"});
    points()[0]->selected = true;
    d.selCount = 1;
    // Refusing the question leaves no undo step behind.
    fake.acceptAnswers = {false};
    EXPECT_FALSE(editSelected(d, QString(), SelectedEdit::Origin));
    EXPECT_TRUE(fake.undoLabels.isEmpty());
}

TEST_F(SelectionEditTest, TextsFromPointAttributes) {
    selectedPoint("17", "100.1", 5, 6, 12.3456);
    selectedPoint("-3", "100.1", 1, 1, 1);
    selectedPoint("18", "100.9", 7, 8, undefReal);
    // Three answers serve one prompt, which repeats until it gets a number of at least 0. The 3
    // becomes three blanks before each text. The point numbered -3 gives no text, hence 2.
    fake.textAnswers = {QStringLiteral("x"), QStringLiteral("-1"), QStringLiteral("3")};
    EXPECT_EQ(textsFromPointAttributes(d, PointAttributeText::Number), 2);
    EXPECT_EQ(texts(), (QStringList{"   17", "   18"}));
    EXPECT_EQ(fake.errors, QStringList{"Fejl i numerisk input !"}); // "x"; "-1" asked again quietly
    EXPECT_EQ(fake.undoLabels, QStringList{"Tekster - Punktnummer"});
    // The text takes the point's position but not its height, and its geometry digit is set to 0.
    EXPECT_DOUBLE_EQ(d.textHead->xp, 5);
    EXPECT_TRUE(IsUndef(d.textHead->zp));
    EXPECT_EQ(d.textHead->pkode, QStringLiteral("100.0"));

    resetDrawing();
    selectedPoint("1", "100", 0, 0, 12.3456);
    selectedPoint("2", "100", 0, 0, undefReal);
    fake.textAnswers = {QStringLiteral("0")};
    textsFromPointAttributes(d, PointAttributeText::Height);
    // Heights are rounded to three decimals. A point without a height still gets a text, an empty
    // one.
    EXPECT_EQ(texts(), (QStringList{"12.346", ""}));
}

TEST_F(SelectionEditTest, InfoValueTexts) {
    // The lines go in before the point is made, because a new point takes the info lines waiting
    // in the drawing.
    const auto withInfo = [&](const char* number, std::initializer_list<const char*> lines) {
        d.lastWasInfo = false;
        for (const char* l : lines)
            d.appendInfoLine(QString::fromLatin1(l), 90);
        return selectedPoint(number, "100");
    };
    withInfo("1", {"90 Ejer : Hansen", "90 Type : Skel"});
    withInfo("2", {"Type : at first position"});
    withInfo("3", {"90 intet kolon"});
    // Point 1 gives the part after the colon, with its leading blank. Point 2 is passed over
    // because the key stands at the very start of its line, point 3 because it has no colon.
    fake.textAnswers = {QStringLiteral("Type"), QStringLiteral("0")};
    EXPECT_EQ(textsFromPointAttributes(d, PointAttributeText::Info), 1);
    EXPECT_EQ(texts(), QStringList{" Skel"});
}

TEST_F(SelectionEditTest, TextsGiveNumbersAndHeights) {
    point("1", "100", 10, 10, 1);
    point("2", "100", 10.05, 10, 1)->slettet = 1; // deleted ones count too
    point("3", "100", 20, 20, 1);
    txt_type* t = text(" 12.5 ", "100", 10, 10);
    t->selected = true;
    // Points 1 and 2 lie 0 and 0.05 from the text, so both are reached; point 3 is far outside.
    // Mode 2 writes heights and mode 1 numbers.
    d.snapDistance = 0.1;
    EXPECT_EQ(textsToHeights(d, 2), 2);
    EXPECT_NEAR(points()[0]->zp, 12.5, 1e-9); // the field reader's 1e-13 addend
    EXPECT_NEAR(points()[1]->zp, 12.5, 1e-9);
    EXPECT_DOUBLE_EQ(points()[2]->zp, 1);
    // A text that is no number still counts both points, but wipes their heights to undefined.
    t->txt = QStringLiteral("K7");
    EXPECT_EQ(textsToHeights(d, 2), 2);
    EXPECT_TRUE(IsUndef(points()[0]->zp));
    EXPECT_EQ(textsToHeights(d, 1), 2);
    EXPECT_EQ(points()[0]->pktnr, QStringLiteral("K7"));
}

TEST_F(SelectionEditTest, InfoLinesAttachedKeptAndRemoved) {
    d.appendInfoLine(QStringLiteral(" 8 gammel"), 8);
    punkttype* a = selectedPoint("1", "100");
    d.lastWasInfo = false;
    punkttype* b = selectedPoint("2", "100");
    // Without lines of its own, b takes the new sequence by pointer, while a, which has one, gets
    // the new line after it.
    b->info = nullptr;
    d.lastWasInfo = false;
    infotype* first = newInfoLine(d, 90, QStringLiteral("Ejer : Jensen"));
    ASSERT_TRUE(attachInfoLines(d, first, true));
    EXPECT_EQ(infoOf(a->info), (QStringList{" 8 gammel", "90 Ejer : Jensen"}));
    EXPECT_EQ(b->info, first);
    EXPECT_EQ(infoOf(first), QStringList{"90 Ejer : Jensen"}); // the new sequence unchanged

    fake.textAnswers = {QStringLiteral("%D5103")};
    ASSERT_TRUE(addNumberInfoLines(d));
    // The number line is made of the type 90, the prompted key and the point's own number.
    EXPECT_EQ(infoOf(b->info), (QStringList{"90 Ejer : Jensen", "90 %D5103 2"}));
    const int lines = d.infoCount;
    // Removal detaches the lines from the points; the drawing's count of lines stays as it was.
    ASSERT_TRUE(removeInfoLines(d));
    EXPECT_EQ(a->info, nullptr);
    EXPECT_EQ(d.infoCount, lines);
}

TEST_F(SelectionEditTest, CopyMoveAndDelete) {
    selectedPoint("1", "100", 1, 1);
    point("2", "100", 2, 2);
    selectedPoint("3", "100", 3, 3);
    // Copies go to the end of the list. With keep on, the sources stay selected, so selCount
    // remains 2 with five points.
    copySelection(d, true);
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "1", "3"}));
    EXPECT_EQ(d.pointCount, 5);
    EXPECT_EQ(d.selCount, 2);
    EXPECT_TRUE(points()[0]->selected);
    EXPECT_FALSE(points()[3]->selected);

    // Without keep the copies take the selection; moving them leaves the sources in place.
    copySelection(d, false);
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "1", "3", "1", "3"}));
    EXPECT_FALSE(points()[0]->selected);
    EXPECT_TRUE(points()[6]->selected);
    // The selected copies are already the last two, so the order does not change; the selection is
    // cleared.
    moveSelectionToTop(d);
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "1", "3", "1", "3"}));
    EXPECT_EQ(d.selCount, 0);
    EXPECT_EQ(d.pointCount, 7);

    // Marking keeps the records for undo; without the mark they are freed.
    points()[1]->selected = true;
    d.selCount = 1;
    // The marked record stays in the list, where points() still finds it, but leaves pointCount
    // until it is undeleted.
    deleteSelected(d, true);
    EXPECT_EQ(points()[1]->slettet, d.deleteGeneration);
    EXPECT_EQ(d.pointCount, 6);
    undeleteLast(d);
    EXPECT_EQ(d.pointCount, 7);
    // Freeing the first and the last record exercises both ends of the chain: the head, its prev
    // link and the tail must be set anew.
    points()[0]->selected = points()[6]->selected = true;
    d.selCount = 2;
    deleteSelected(d, false);
    EXPECT_EQ(numbers(), (QStringList{"2", "3", "1", "3", "1"}));
    EXPECT_EQ(d.pointTail->pktnr, QStringLiteral("1"));
    EXPECT_EQ(d.pointHead->prev, nullptr);
    EXPECT_EQ(d.selCount, 0);
}

TEST_F(SelectionEditTest, FixGeometryDigits) {
    const struct {
        QStringList before, after;
    } cases[] = {
        // A line left open before a single point ends in 9.
        {{"100.1", "100.1", "200.0"}, {"100.1", "100.9", "200.0"}},
        // A line goes on with one base code.
        {{"100.1", "300.1", "300.9"}, {"100.1", "100.1", "100.9"}},
        // An end directly after an end joins the object before it.
        {{"100.1", "100.9", "100.9"}, {"100.1", "100.1", "100.9"}},
        // Nothing to mend.
        {{"100.1", "100.9", "200.0", "300.1", "300.8"}, {"100.1", "100.9", "200.0", "300.1", "300.8"}},
    };
    for (const auto& c : cases) {
        resetDrawing();
        cmd.infos.clear();
        for (const QString& code : c.before)
            point("n", code.toLatin1().constData(), 0, 0);
        fixGeometryDigits(d);
        EXPECT_EQ(codes(), c.after) << c.before.join(u' ').toStdString();
        // The expected count comes from the table: two codes differ in the second case, and none
        // in the last, which is reported as 0.
        int changed = 0;
        for (int i = 0; i < c.before.size(); ++i)
            if (c.before[i] != c.after[i]) ++changed;
        EXPECT_EQ(cmd.infos, QStringList{QStringLiteral("Antal geometri-koder rettet: %1").arg(changed)});
        // gkod repeats the last digit of the code, so a mended code must carry it along.
        for (const punkttype* p : points())
            EXPECT_EQ(p->gkod, SplitPktnrSuffix(p->pkode).geometry.digitValue());
    }
}

TEST_F(SelectionEditTest, DissolveAreaGroupAndExplode) {
    for (const char* c : {"100.1", "100.1", "100.6", "100.1", "100.1", "100.8"})
        point("n", c, 0, 0);
    d.objectCounter = 1;
    punkttype* p = points()[4];
    // p starts in the second ring and comes back at the first point of the group. The first ring's
    // end digit 6 turns into 8, which makes it an area of its own.
    EXPECT_EQ(dissolveAreaGroup(d, p), 1);
    EXPECT_EQ(p, points()[0]);
    EXPECT_EQ(points()[2]->pkode, QStringLiteral("100.8"));

    EXPECT_FALSE(explodeSelectedTexts(d));
    txt_type* t = text("abc", "100", 3, 4);
    t->selected = true;
    point("s", "200.0", 9, 9)->selected = true;
    d.selCount = 2;
    ASSERT_TRUE(explodeSelectedTexts(d));
    EXPECT_EQ(cmd.stroked, 2);
    EXPECT_EQ(fake.redraws, (QList<int>{3, 3, 0}));
}

} // namespace
} // namespace kvp::test
