// The placement window: the step buttons offer their lists and set the step of their fields,
// their hints following; turn fields wrap past 0 and 359; a scale that is no number or out of
// range goes out as nothing, and a field of text moves nothing.
#include "viewer3d/windows/symbolwindow.h"

#include "platform/testmain/appenvironment.h"
#include "viewer3d/windows/stepedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new AppEnvironment<QApplication>);
} // namespace

TEST(SymbolWindow, StepButtonsSetTheirFieldsStepsAndHints) {
    TplaceringF w;
    QStringList offered;
    // The chooser below captures this by reference, so changing it later changes the next answer.
    std::optional<double> answer = 10;
    // Takes the place of the step list and notes what each button offers. The answer 10 occurs in
    // all three lists.
    w.chooseStep = [&](const QString& steps, double) {
        offered << steps;
        return answer;
    };
    for (int i = 0; i < 3; ++i) w.stepButton(i)->click();
    EXPECT_EQ(offered, (QStringList{"0.001#0.01#0.1#1#10#100#", "0.01#0.1#1#10#100#", "1#5#10#45#90#"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.stepButton(i)->toolTip(), u"Step: 10") << i;
        EXPECT_DOUBLE_EQ(w.positionField(i)->step(), 10);
        EXPECT_DOUBLE_EQ(w.rotationField(i)->step(), 10);
    }
    // The scale has a single field, so it is checked outside the loop over the three axes.
    EXPECT_DOUBLE_EQ(w.scaleField()->step(), 10);
    answer.reset(); // cancelled: the step stays
    w.stepButton(1)->click();
    EXPECT_EQ(w.stepButton(1)->toolTip(), u"Step: 10");
}

TEST(SymbolWindow, TurnsWrapAndBadValuesGoOutAsNothing) {
    TplaceringF w;
    w.prepare(2, QStringLiteral("Redigér 3D-symbol"), QStringLiteral("7"), QStringLiteral("100"));
    EXPECT_EQ(w.infoLabel()->text(), u"Proxy");
    EXPECT_TRUE(w.codeField()->isReadOnly());
    w.setValues({1100, 2050, 3}, {0, 0, 358}, 1);
    // The spy is set up after setValues(), so filling the fields does not count as a turn.
    QSignalSpy turns(&w, &TplaceringF::rotationEdited);
    w.rotationField(0)->setStep(5);
    // 0 - 5 falls below 0 and comes round to 355.
    QTest::keyClick(w.rotationField(0), Qt::Key_Down);
    EXPECT_EQ(w.rotationField(0)->text(), u"355.0");
    w.rotationField(2)->setStep(5);
    // 358 + 5 passes 359 and lands on 0.0, not on 3.
    QTest::keyClick(w.rotationField(2), Qt::Key_Up);
    EXPECT_EQ(w.rotationField(2)->text(), u"0.0");
    ASSERT_EQ(turns.size(), 2);
    // The signal carries the angles together: turning the third field still reports 355 for the
    // first.
    EXPECT_DOUBLE_EQ(turns.back()[0].toDouble(), 355);

    QSignalSpy scales(&w, &TplaceringF::scaleEdited);
    // No number, then one below and one above the allowed range; none of them may reach the
    // listener.
    for (const char* bad : {"abc", "0", "2000"}) w.scaleField()->setText(QLatin1String(bad));
    EXPECT_EQ(scales.size(), 0);
    // A comma is read as the decimal point.
    w.scaleField()->setText(QStringLiteral("2,5"));
    ASSERT_EQ(scales.size(), 1);
    EXPECT_DOUBLE_EQ(scales.front()[0].toDouble(), 2.5);

    QSignalSpy places(&w, &TplaceringF::positionEdited);
    w.positionField(1)->setText(QStringLiteral("x"));
    EXPECT_EQ(places.size(), 0);
    w.positionField(1)->setText(QStringLiteral("2060"));
    ASSERT_EQ(places.size(), 1);
    // Argument 1 is the second coordinate, the one just typed.
    EXPECT_DOUBLE_EQ(places.front()[1].toDouble(), 2060);
}
