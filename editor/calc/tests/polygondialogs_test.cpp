// The polygon-operation, buffer and operation-choice windows: what they pass on, what they
// grey, and that every run is a command of its own (undo copy, changed drawing, redraw).
#include "editor/calc/bufferform.h"
#include "editor/calc/polygonform.h"
#include "editor/calc/polyoprform.h"

#include "editor/calc/tests/fakehost.h"
#include "editor/procedures/polygonoperations.h"
#include "editor/procedures/tests/drawingfixture.h"
#include "editor/procedures/tests/polygonops.h"
#include "platform/testmain/appenvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp::test {
namespace {

class PolygonDialogs : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        addAreaObject(d, QStringLiteral("100"), {rectangle(0, 0, 10, 10)});
        addAreaObject(d, QStringLiteral("100"), {rectangle(5, 5, 10, 10)});
        d.drawingChanged = false;
    }
    FakeHost host;
};

TEST_F(PolygonDialogs, EveryOperationRunIsItsOwnCommand) {
    TPolygonFrm1 w(host);
    w.FormShow();
    EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("100"));
    EXPECT_EQ(w.ComboBox3->currentText(), QStringLiteral("100")); // the active code
    w.ComboBox2->setCurrentText(QStringLiteral("200"));
    w.ComboBox3->setCurrentText(QStringLiteral("300"));
    w.operation->button(polygonUnion)->setChecked(true);
    w.CheckBox1->setChecked(true);
    const int before = d.pointCount;
    w.OKButtonClick();
    const int once = d.pointCount - before;
    EXPECT_EQ(once, 9); // the two parcels merged into one outline
    w.OKButtonClick();
    EXPECT_EQ(d.pointCount - before, 2 * once);
    EXPECT_EQ(fake.undoLabels, QStringList(2, QStringLiteral("Polygon operationer")));
    EXPECT_EQ(fake.redraws.size(), 2);
    EXPECT_TRUE(d.drawingChanged);
    EXPECT_EQ(host.function, QStringLiteral("Polygon operationer"));
}

TEST_F(PolygonDialogs, ChecksGreyTheBoxesTheyReplaceAndPicksFillTheirBox) {
    TPolygonFrm1 w(host);
    w.FormShow();
    w.CheckBox2->setChecked(true);
    EXPECT_FALSE(w.ComboBox3->isEnabled());
    EXPECT_FALSE(w.SpeedButton3->isEnabled());
    EXPECT_TRUE(w.ComboBox1->isEnabled());
    w.CheckBox3->setChecked(true);
    EXPECT_FALSE(w.ComboBox1->isEnabled());
    EXPECT_FALSE(w.SpeedButton1->isEnabled());
    w.CheckBox2->setChecked(false);
    EXPECT_TRUE(w.ComboBox3->isEnabled());
    w.SpeedButton2->click();
    w.SpeedButton3->click();
    EXPECT_EQ(host.states, (QList<std::pair<int, int>>{{12, 34}, {12, 35}}));
    EXPECT_EQ(host.step, 1);
    w.setPickedCode(2, QStringLiteral("BYG"));
    EXPECT_EQ(w.ComboBox2->currentText(), QStringLiteral("BYG"));
}

TEST_F(PolygonDialogs, BufferReadsEitherDecimalSignAndRefusesANonNumber) {
    TBufferFrm1 w(host);
    w.FormShow();
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("1.00"));
    EXPECT_TRUE(w.ends->button(bufferRound)->isChecked());
    EXPECT_FALSE(w.Edit2->isVisibleTo(&w));
    const int before = d.pointCount;
    w.Edit1->setText(QStringLiteral("abc"));
    w.OKButtonClick();
    EXPECT_EQ(d.pointCount, before);
    EXPECT_TRUE(fake.undoLabels.isEmpty());
    EXPECT_FALSE(d.drawingChanged);
    EXPECT_EQ(fake.errors.size(), 1);

    w.ends->button(bufferMiter)->setChecked(true);
    w.Edit1->setText(QStringLiteral("1,5"));
    punkttype* tail = d.pointTail;
    w.OKButtonClick();
    EXPECT_EQ(fake.undoLabels, QStringList{QStringLiteral("Buffer")});
    EXPECT_TRUE(d.drawingChanged);
    // The union of the two squares (175, perimeter 60) grown by 1.5 with mitred corners (all
    // within limit 2): each of the six outer corners adds a square of 1.5, each of the two
    // inner corners takes one away.
    EXPECT_NEAR(areaAfter(d, tail), 175 + 1.5 * 60 + (6 - 2) * 1.5 * 1.5, 1e-6);
}

TEST_F(PolygonDialogs, ChooserGivesTheFirstCheckedOperation) {
    TPolyOprF w;
    EXPECT_EQ(w.operation(3), polygonDifference);
    w.RadioButton3->setChecked(true);
    EXPECT_EQ(w.operation(0), polygonXor);
    w.RadioButton3->setAutoExclusive(false);
    w.RadioButton3->setChecked(false);
    EXPECT_EQ(w.operation(2), 2); // none checked keeps the old choice
}

} // namespace
} // namespace kvp::test
