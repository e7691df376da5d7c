// The point, observation, set-up and text record editors on the current record fields.
#include "common/dialogs/records/core/recordstate.h"
#include "common/dialogs/records/obseditors.h"
#include "common/dialogs/records/pointeditor.h"

#include "common/data/suitestate.h"
#include "common/dialogs/tests/dialogtest.h"
#include "platform/messages.h"

#include <QSpinBox>

using namespace kvp;
using platform::ScriptedPresenter;

namespace {

// Checks how the editors for points, observations, set-ups and texts carry the fields of
// currentRecord() into their widgets and back. A test fills the record, constructs the editor,
// types or clicks, and then reads the same record after OK. Undefined numbers appear as dashes on
// the way in and dashes become undefined on the way out. The flags for visible fields live in the
// same record, so they pass from one editor to the next.
class RecordEditors : public testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        resetCurrentRecord();
    }
    ScriptedPresenter script;
    platform::ScopedPresenter scope{script};
};

// Sends real key events, so that the fields' handling of typed characters takes part, which
// setText would bypass. Selecting first makes the typing replace the old contents.
void typeInto(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
}

} // namespace

TEST_F(RecordEditors, PointEditorEditsTheFieldsAndReadsDashesAsUndefined) {
    PointFields& p = currentRecord().point;
    p.number = "1001";
    p.code = "K1";
    p.y = 512345.678;
    p.x = 6123456.789;
    p.z = undefReal;
    p.origin = "GPS";
    p.i1 = 3;
    p.i3 = 7; // not shown: passes through
    p.r4 = 1.5;

    TredigerPunktEx editor;
    EXPECT_EQ(editor.windowTitle(), "Rediger Punkt");
    // The first coordinate field holds y and the second x, shown with three decimals.
    EXPECT_EQ(editor.EditFirst->text(), "512345.678");
    EXPECT_EQ(editor.EditHeight->text(), "------------");
    EXPECT_EQ(editor.EditI2->text(), "----------");
    // isVisibleTo asks whether the button would show if the editor did, so the editor need not be
    // on the screen.
    EXPECT_FALSE(editor.FormatButton->isVisibleTo(&editor));
    EXPECT_EQ(editor.Labels[pointFlagFirst]->text(), "Y");

    // Comes back as "P17": in upper case, and without the blank and what follows it.
    typeInto(editor.EditNumber, "p17 a");
    editor.EditCode->clear();
    typeInto(editor.EditSecond, "6123000,5"); // a typed comma is a point
    // Three dashes are enough; they need not fill the field's width to mean undefined.
    typeInto(editor.EditR1, "---");
    typeInto(editor.EditI2, "12");
    editor.OKButton->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);

    EXPECT_EQ(p.number, "P17");
    EXPECT_EQ(p.code, "-");
    EXPECT_NEAR(p.x, 6123000.5, 1e-9);
    EXPECT_NEAR(p.y, 512345.678, 1e-9);
    EXPECT_TRUE(IsUndef(p.z));
    EXPECT_TRUE(IsUndef(p.r1));
    EXPECT_EQ(p.i1, 3);
    EXPECT_EQ(p.i2, 12);
    EXPECT_EQ(p.i3, 7);
    EXPECT_EQ(p.r4, 1.5);
    EXPECT_EQ(p.origin, "GPS");
}

TEST_F(RecordEditors, LeavingANumericFieldWithAWordShowsTheMessageAndKeepsTheFocus) {
    TredigerPunktEx editor;
    editor.show();
    // Keyboard focus belongs to the active window, so without this the focus checks would have
    // nothing to go by.
    QApplication::setActiveWindow(&editor);
    editor.EditFirst->setFocus();
    typeInto(editor.EditFirst, "12a");
    // Leaving the field starts the check. The refused "12a" gives one message, and the focus must
    // be back in the field once the events are handled.
    editor.EditSecond->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, "Indtast gyldigt tal");
    EXPECT_EQ(QApplication::focusWidget(), editor.EditFirst);

    // Dashes are a missing value, not an error.
    typeInto(editor.EditFirst, "------------");
    editor.EditSecond->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(script.shown().size(), 1);
    editor.reject();
}

TEST_F(RecordEditors, EnterMovesToTheNextField) {
    TredigerPunktEx editor;
    editor.show();
    QApplication::setActiveWindow(&editor);
    editor.EditNumber->setFocus();
    // In a dialog, Enter normally presses the default button; here it must only move the focus
    // from the number to the code.
    QTest::keyClick(editor.EditNumber, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), editor.EditCode);
    EXPECT_TRUE(editor.isVisible()); // Enter did not press OK
    editor.reject();
}

TEST_F(RecordEditors, FormatDialogHidesFieldsAndACancelledOneShowsAllNextTime) {
    {
        TredigerPunktEx editor;
        editor.setFormatButtonVisible(true);
        // Has to be set up before formatFields(), which opens a modal dialog: the function given
        // here is what operates and closes it.
        whenModal([](QWidget* w) {
            auto* format = qobject_cast<TIndFormat*>(w);
            ASSERT_TRUE(format);
            EXPECT_EQ(format->windowTitle(), "Indaterings Format");
            format->CheckBoxes[pointFlagOrigin]->setChecked(false);
            format->OKButton->click();
        });
        editor.formatFields();
        EXPECT_FALSE(editor.EditOrigin->isVisibleTo(&editor));
        EXPECT_FALSE(currentRecord().visible[pointFlagOrigin]);
    }
    {
        TredigerPunktEx editor;
        EXPECT_FALSE(editor.EditOrigin->isVisibleTo(&editor)); // the flags outlive the editor
        // Cancel does not keep the previous choice; it makes the hidden origin field visible
        // again, as the next editor shows.
        whenModal([](QWidget* w) { qobject_cast<TIndFormat*>(w)->CancelButton->click(); });
        editor.formatFields();
    }
    TredigerPunktEx next;
    EXPECT_TRUE(next.EditOrigin->isVisibleTo(&next));
}

TEST_F(RecordEditors, ObservationEditorKeepsTheRecordTypeAndReadsSixReals) {
    ObservationFields& o = currentRecord().observation;
    o.type = 3;
    o.number = "12";
    o.horizontalAngle = 123.4567;
    o.zenithAngle = 99.5;
    o.targetHeight = 1.6;
    o.slopeDistance = 45.678;
    o.eccentricityAlong = 0;
    o.eccentricityAcross = undefReal;
    TredigerPoObs editor;
    EXPECT_EQ(editor.Fields[2]->text(), "123.4567");
    // Undefined is shown here with six dashes, fewer than in the point editor.
    EXPECT_EQ(editor.Fields[7]->text(), "------");
    typeInto(editor.Fields[5], "46.001");
    editor.OKButton->click();
    // The record type has no part in the edit and must come through OK unchanged.
    EXPECT_EQ(o.type, 3);
    EXPECT_NEAR(o.slopeDistance, 46.001, 1e-9);
    EXPECT_NEAR(o.zenithAngle, 99.5, 1e-9);
    EXPECT_TRUE(IsUndef(o.eccentricityAcross));
}

// A count that the line did not hold is undefined, which is not the same as 0. It shows as "-" and
// must remain undefined unless the user enters a number.
TEST_F(RecordEditors, SetUpEditorKeepsCountsTheLineDidNotHoldAndLimitsCountsToNine) {
    SetupFields& s = currentRecord().setup;
    s.number = "100";
    s.instrumentHeight = 1.55;
    s.repetitions = {2, undefInt, 0, undefInt};
    TredigerSta editor;
    EXPECT_EQ(editor.Repetitions[1]->text(), "-");
    // Beyond the spin box's range, so the box cuts 12 down to 9.
    editor.Repetitions[0]->setValue(12);
    EXPECT_EQ(editor.Repetitions[0]->value(), 9);
    editor.Repetitions[3]->setValue(4);
    editor.OKButton->click();
    // One result of each kind: cut to 9, left undefined, a real 0 kept, and an undefined count
    // replaced by 4.
    EXPECT_EQ(s.repetitions, (std::array<int32_t, 4>{9, undefInt, 0, 4}));
    EXPECT_NEAR(s.instrumentHeight, 1.55, 1e-9);
}

TEST_F(RecordEditors, TextEditorTypesACommaAsAPointAndKeepsTheAngleDecimals) {
    TextFields& t = currentRecord().text;
    t.code = "TXT";
    t.y = 100;
    t.x = 200;
    t.angle = 12.6;
    t.size = 250;
    t.just = 7;
    t.text = "Skel";
    TredigerTekst editor;
    EXPECT_EQ(editor.EditAngle->text(), "12.6000");
    EXPECT_EQ(editor.JustSpin->toolTip(), "Just 15 = Hævede bogstaver");
    editor.EditText->setFocus();
    // Puts the cursor at the end with nothing selected, so that the keys add to "Skel" and do not
    // replace it.
    editor.EditText->end(false);
    QTest::keyClicks(editor.EditText, " 1,5");
    editor.OKButton->click();
    EXPECT_EQ(t.text, "Skel 1.5");
    EXPECT_NEAR(t.angle, 12.6, 1e-9);
    EXPECT_EQ(t.size, 250);
    EXPECT_EQ(t.just, 7);
}
