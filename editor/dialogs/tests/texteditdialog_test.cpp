// The text dialog driven through its fields and buttons, and the info-lines dialog it opens.
#include "recorddialogfixture.h"

#include "editor/dialogs/infolinesdialog.h"
#include "editor/dialogs/texteditdialog.h"

#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>

using namespace kvp;

namespace {

// Adds two helpers to the shared record dialog fixture: one places a text in the drawing, the
// other answers the nested info-lines dialog.
class TextDialog : public test::RecordDialogTest {
  protected:
    // Any info lines are made before newText runs, because the tests expect the returned text to
    // carry them. lastWasInfo is cleared once ahead of the loop, not between the lines.
    txt_type* text(const char* content, double xp, double yp, const QStringList& info = {}) {
        if (!info.isEmpty()) {
            d.lastWasInfo = false;
            for (const QString& line : info)
                newInfoLine(d, 90, line);
        }
        // A fresh txt_type clears what an earlier call left in curText. The text then gets code
        // 100, no height, angle 180 and size 100.
        d.curText = txt_type{};
        d.curText.txt = QString::fromUtf8(content);
        d.curText.pkode = QStringLiteral("100");
        d.curText.xp = xp;
        d.curText.yp = yp;
        d.curText.zp = undefReal;
        d.curText.rot = 180;
        d.curText.size = 100;
        d.curText.just = 1;
        return newText(d);
    }
    // Acts on the info-lines dialog that Button3Click opens.
    void answerInfoDialog(TredigerText& dialog, std::function<void(TpktInfoFrm*)> act) {
        // The answer is registered before the click because Button3Click blocks in exec until the
        // nested dialog closes. act therefore has to close the form, and it receives null if the
        // modal widget is of another type.
        whenModal([act](QWidget* w) { act(qobject_cast<TpktInfoFrm*>(w)); });
        dialog.Button3Click();
    }
};

// 450 is reduced to 90 in both the field and the copy, while 360 is not above the limit and stays.
// 123.4 shows as 123, and since the field still holds 123 at OK, the fraction survives.
TEST_F(TextDialog, AnAngleAbove360OpensReducedAndAnUntouchedAngleIsKeptExactly) {
    struct Case {
        double rot;
        int shown;
        double stored;
    };
    for (const Case& c : {Case{450, 90, 90}, Case{123.4, 123, 123.4}, Case{360, 360, 360}}) {
        TredigerText dialog;
        dialog.workText.rot = c.rot;
        dialog.FormCreate();
        EXPECT_EQ(dialog.SpinEdit2->value(), c.shown) << c.rot;
        dialog.OKButton->click();
        EXPECT_DOUBLE_EQ(dialog.workText.rot, c.stored) << c.rot;
    }
    TredigerText turned;
    turned.workText.rot = 123.4;
    turned.FormCreate();
    // One step down takes the shown 123 to 108. That differs from the angle the dialog opened
    // with, so OK stores the whole number and the .4 is gone.
    turned.SpinEdit2->stepDown();
    turned.OKButton->click();
    EXPECT_TRUE(turned.editChanged);
    EXPECT_DOUBLE_EQ(turned.workText.rot, 108);
}

TEST_F(TextDialog, TheSizeStepFollowsTheSize) {
    struct Case {
        int size;
        int steps; // spin steps, negative down
        int value, step;
    };
    // Five single steps from 5 reach 10, where the step grows to 10. From 100 one step down gives
    // 0, which is replaced by 90 with step 10. From 1 the step is 1, so the 0 stands.
    const Case cases[] = {
        {5, 0, 5, 1},      {5, 5, 10, 10},          {9, 1, 10, 10}, {100, -1, 90, 10},
        {90, 1, 100, 100}, {10000, -1, 9000, 1000}, {10, -1, 9, 1}, {1, -1, 0, 1},
    };
    for (const Case& c : cases) {
        TredigerText dialog;
        dialog.workText.size = c.size;
        dialog.FormCreate();
        dialog.SpinEdit3->stepBy(c.steps);
        EXPECT_EQ(dialog.SpinEdit3->value(), c.value) << c.size << " by " << c.steps;
        EXPECT_EQ(dialog.SpinEdit3->singleStep(), c.step) << c.size << " by " << c.steps;
        // Filling the fields must not count as an edit, and stepBy(0) sends no change signal, so
        // the flag stays false for the case without steps.
        EXPECT_EQ(dialog.editChanged, c.steps != 0);
    }
}

TEST_F(TextDialog, AnUnchangedOkKeepsTheTextWhereItWasInEveryAxisOrder) {
    for (const char* order : {"NE", "EN", "NW"}) {
        SCOPED_TRACE(order);
        suite().axisOrder = QString::fromLatin1(order);
        TredigerText dialog;
        dialog.workText.xp = -512345.678;
        dialog.workText.yp = 6123456.789;
        dialog.workText.zp = undefReal;
        // The trailing blanks test that OK trims the text even when nothing was edited, without
        // setting editChanged.
        dialog.workText.txt = QStringLiteral("Skel  ");
        dialog.FormCreate();
        dialog.OKButton->click();
        EXPECT_NEAR(dialog.workText.xp, -512345.678, 1e-9);
        EXPECT_NEAR(dialog.workText.yp, 6123456.789, 1e-9);
        EXPECT_TRUE(IsUndef(dialog.workText.zp));
        EXPECT_EQ(dialog.workText.txt, "Skel");
        EXPECT_FALSE(dialog.editChanged);
    }
    // An undo copy is taken only when editChanged is set, so three untouched OKs leave no label.
    EXPECT_TRUE(services.undoLabels.isEmpty());
}

TEST_F(TextDialog, ValgtChangesTheSelectionCountByOneAndACommaIsEnteredAsAPoint) {
    txt_type* t = text("Skel", 0, 0);
    // The node is marked selected directly, so the count is set by hand to match: this text and
    // two others.
    t->selected = true;
    d.selCount = 3;
    TredigerText dialog;
    dialog.workText = *t;
    dialog.FormCreate();
    typeInto(dialog.Edit1, "a,b");
    EXPECT_EQ(dialog.Edit1->text(), "a.b");
    dialog.ValgtCheckBox->setChecked(false);
    dialog.OKButton->click();
    EXPECT_EQ(d.selCount, 2);
    EXPECT_FALSE(dialog.workText.selected);
    EXPECT_EQ(services.undoLabels, QStringList{"Redigér tekst"});
    // Until this call the node still holds its old text and selection, as OK changes only the
    // copy.
    dialog.writeBack(t);
    EXPECT_EQ(t->txt, "a.b");
    EXPECT_FALSE(t->selected);
}

TEST_F(TextDialog, InfoLinesFromTheMemoReplaceTheChainOnlyAtOkAndAnEmptiedMemoKeepsThem) {
    txt_type* t = text("Skel", 0, 0, {"90 Ejer:Kommunen"});
    // The pointer is kept so that the checks can tell the same chain from a rebuilt one with equal
    // lines.
    infotype* const chain = t->info;

    // Emptied memo: the text keeps its lines.
    {
        TredigerText dialog;
        dialog.workText = *t;
        dialog.FormCreate();
        answerInfoDialog(dialog, [](TpktInfoFrm* form) {
            ASSERT_TRUE(form);
            EXPECT_EQ(form->windowTitle(), "Tekst : Skel");
            EXPECT_TRUE(form->Memo1->isVisible());
            EXPECT_FALSE(form->StringGrid1->isVisible());
            EXPECT_EQ(form->memoLines(), QStringList{"90 Ejer:Kommunen"});
            form->Memo1->clear();
            form->OKButton->click();
        });
        // Accepting the info dialog marks an edit even when the memo was emptied, although no new
        // lines are then pending.
        EXPECT_TRUE(dialog.editChanged);
        dialog.OKButton->click();
        dialog.writeBack(t);
        EXPECT_EQ(t->info, chain);
        EXPECT_EQ(d.infoCount, 1);
    }
    // New lines, then cancel: nothing is written or added.
    {
        TredigerText dialog;
        dialog.workText = *t;
        dialog.FormCreate();
        answerInfoDialog(dialog, [](TpktInfoFrm* form) {
            form->setMemoLines({"Ny linje"});
            form->OKButton->click();
        });
        // The accepted lines were held only as strings, so cancelling the outer dialog leaves no
        // new info records behind and the count stays 1.
        dialog.Button2->click();
        EXPECT_EQ(dialog.workText.info, chain);
        EXPECT_EQ(d.infoCount, 1);
    }
    // New lines and OK: a chain of kind 90 lines, the old one freed.
    {
        TredigerText dialog;
        dialog.workText = *t;
        dialog.FormCreate();
        answerInfoDialog(dialog, [](TpktInfoFrm* form) {
            // A line without a leading number gets kind 90, while one that starts with a number
            // keeps it.
            form->setMemoLines({"Ny linje", "85 behold"});
            form->OKButton->click();
        });
        dialog.OKButton->click();
        dialog.writeBack(t);
        EXPECT_EQ(infoChainLines(t->info), (QStringList{"90 Ny linje", "85 behold"}));
        // The old line is gone after writeBack, so the count is the two new lines and not three.
        EXPECT_EQ(d.infoCount, 2);
    }
}

} // namespace
