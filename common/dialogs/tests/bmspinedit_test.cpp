// The spin edit: texts of values and values of texts, the clamps of its properties, the up
// and down steps, the track bar's positions and the gauge it paints.
#include "common/dialogs/bmspinedit.h"
#include "dialogtest.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kvp;

TEST(BMSpinEdit, TextsAndValues) {
    TBMSpinEdit e;
    e.setValueUnit(QStringLiteral("m"));
    e.setValue(3);
    EXPECT_EQ(e.text(), u"3.00 m");
    struct Case {
        const char* text;
        double value;
    };
    // The leading number counts and whatever follows it is ignored; a lone minus reads as 0. Typed
    // text isn't held to the bounds here: -2.25 comes back although the default minimum is 0.
    for (const Case& c : {Case{"4.50 m", 4.5}, {"12abc", 12}, {"-", 0}, {".5 m", 0.5}, {"7.", 7}, {"-2.25m", -2.25}}) {
        e.setText(QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(e.value(), c.value) << c.text;
    }
    e.setValueUnit(QString());
    // A blank between digits is skipped, so grouped thousands read as one number.
    e.setText(QStringLiteral("1 000"));
    EXPECT_DOUBLE_EQ(e.value(), 1000);
    e.setMinValue(2);
    e.setText(QString());
    EXPECT_DOUBLE_EQ(e.value(), 2); // the minimum is shown again
    EXPECT_EQ(e.text(), u"2.00");
    e.setText(QStringLiteral("--"));
    EXPECT_DOUBLE_EQ(e.value(), 2);

    TBMSpinEdit any;
    // The minimum is still 0, so this makes both bounds equal and switches the clamping off.
    any.setMaxValue(0);
    any.setValue(-12345.5);
    EXPECT_DOUBLE_EQ(any.value(), -12345.5); // equal bounds: no clamping
    TBMSpinEdit clamped;
    clamped.setValue(500);
    EXPECT_DOUBLE_EQ(clamped.value(), 100);
}

TEST(BMSpinEdit, PropertyClampsAndSteps) {
    TBMSpinEdit e;
    // Precision is held to -1 through 6, where -1 selects significant digits instead of fixed
    // decimals.
    e.setPrecision(9);
    EXPECT_EQ(e.precision(), 6);
    e.setPrecision(-3);
    EXPECT_EQ(e.precision(), -1);
    e.setValue(12.34567);
    EXPECT_EQ(e.text(), u"12.35"); // 4 significant digits
    e.setPrecision(2);
    e.setTrackBarWidth(20);
    EXPECT_EQ(e.trackBarWidth(), 50);
    e.setTrackBarWidth(500);
    EXPECT_EQ(e.trackBarWidth(), 300);

    // The spy starts here, so it counts setValue(99.5) and the first step, which stops at the
    // maximum of 100.
    QSignalSpy changes(&e, &TBMSpinEdit::changed);
    e.setValue(99.5);
    e.stepUp();
    EXPECT_DOUBLE_EQ(e.value(), 100);
    e.stepUp();
    EXPECT_DOUBLE_EQ(e.value(), 100);
    EXPECT_EQ(changes.count(), 2); // the second step changed nothing
    e.setValue(0.5);
    e.stepDown();
    EXPECT_DOUBLE_EQ(e.value(), 0);

    e.setValue(25);
    EXPECT_EQ(e.trackPosition(), 250);
    e.setIncrementGauge(5);
    // The track has 1000 positions for 0 to 100, so 333 means 33.3, which rounds to 35, the
    // nearest multiple of 5. Vertically the track runs the other way: 1000 - 250 = 750.
    EXPECT_DOUBLE_EQ(e.valueOfTrackPosition(333), 35);
    e.setTrackBarOrientation(Qt::Vertical);
    EXPECT_EQ(e.trackPosition(), 750);
}

TEST(BMSpinEdit, GaugeAroundItsCentreOnScreen) {
    TBMSpinEdit e;
    e.setMinValue(-10);
    e.setMaxValue(10);
    e.setGaugeAroundCenter(0);
    e.setGaugeHeight(8);
    e.setGaugeColors(QColor(0, 0, 255), QColor(255, 0, 0));
    e.setValue(-5);
    e.resize(201, 40);
    e.show();
    QApplication::processEvents();

    // The gauge gets its final width from the layout, so it is read only after the window is shown
    // and events are processed.
    const int width = e.gauge()->width();
    const TBMSpinEdit::GaugeBar bar = e.gaugeBar(width);
    ASSERT_TRUE(bar.drawn);
    EXPECT_EQ(bar.to, bar.centreX); // from the centre to the left
    EXPECT_LT(bar.from, bar.centreX);
    // The colour follows the distance from the centre, not the place in the whole range: -5 lies
    // 5/10 of the way to the minimum, giving an even mix of blue and red.
    EXPECT_NEAR(bar.colour.red(), 128, 2); // halfway to the end colour
    EXPECT_NEAR(bar.colour.blue(), 127, 2);

    const QImage shot = e.grab().toImage();
    const int y = e.gauge()->geometry().center().y();
    const int gx = e.gauge()->geometry().x();
    // Bar positions are relative to the gauge while the shot covers the whole widget, hence the
    // added gx.
    const QColor inside = shot.pixelColor(gx + (bar.from + bar.centreX) / 2, y);
    EXPECT_NEAR(inside.red(), bar.colour.red(), 2);
    EXPECT_NEAR(inside.blue(), bar.colour.blue(), 2);
    const QColor right = shot.pixelColor(gx + (bar.centreX + width) / 2 + 5, y);
    EXPECT_EQ(right, e.editor()->palette().color(QPalette::Base)); // no bar right of the centre

    // At the centre value the bar has no length.
    e.setValue(0);
    EXPECT_FALSE(e.gaugeBar(width).drawn);
}
