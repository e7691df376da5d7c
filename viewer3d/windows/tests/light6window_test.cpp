// The light-6 window: each control writes its property of the light at once; brightness 100
// gives attenuation 0 shown as 0, the style list takes only its four names, the spot cut-off
// stays within 5..180, a colour box takes the dialog's OK and ignores Cancel, a typed
// attenuation that is no number is reported and left out. Under Xvfb the window shows its
// caption and labels.
#include "viewer3d/windows/light6window.h"

#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"
#include "viewer3d/windows/colourbox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new AppEnvironment<QApplication>);
// Set only for the child run, where its value is the folder for the picture.
const char* childVariable = "KVP_XVFB_LIGHT6";

// findChild matches the object name and the class together, so T must be the widget's class or a
// base of it. A miss is recorded under the name looked for, and the result is then null.
template <class T> T* child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

} // namespace

TEST(Light6Window, EveryControlWritesTheLight) {
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    // The window works on this very object, so the test reads the results straight from it. It is
    // declared before the window and so outlives it.
    LightState light = InitialLights().light[Light6];
    Tl6f w(light);
    int changes = 0;
    QObject::connect(&w, &Tl6f::changed, [&] { ++changes; });
    EXPECT_EQ(w.windowTitle(), u"Lys - LightSource 6");

    auto* brightness = child<QSlider>(w, "brightness");
    EXPECT_EQ(brightness->value(), 1);
    // The slider counts in percent and the attenuation runs against it: 1 - 100/100 = 0, and
    // further down 1 - 25/100 = 0.75.
    brightness->setValue(100);
    EXPECT_FLOAT_EQ(light.constantAttenuation, 0);
    EXPECT_EQ(child<QLabel>(w, "brightnessValue")->text(), u"0");
    brightness->setValue(25);
    EXPECT_FLOAT_EQ(light.constantAttenuation, 0.75f);
    EXPECT_EQ(child<QLabel>(w, "brightnessValue")->text(), u"0.75");

    auto* style = child<QComboBox>(w, "style");
    style->setCurrentText(QStringLiteral("ParallelSpot"));
    EXPECT_EQ(light.style, LightStyle::ParallelSpot);
    // The box accepts free text, so a name outside the list can get in; the light then keeps the
    // style chosen before.
    style->setEditText(QStringLiteral("Cone"));
    EXPECT_EQ(light.style, LightStyle::ParallelSpot) << "an unknown style changes nothing";

    auto* cutoff = child<QSpinBox>(w, "spotCutoff");
    EXPECT_EQ(cutoff->value(), 90);
    // One step is 5 degrees: 90 becomes 95.
    cutoff->stepBy(1);
    EXPECT_FLOAT_EQ(light.spotCutoff, 95);
    EXPECT_EQ(cutoff->toolTip(), u"Spot bredde: 95");
    // A hundred steps would lead to 595; the field stops at its upper end, 180. The 0 set next is
    // lifted to the lower end, 5.
    cutoff->stepBy(100);
    EXPECT_FLOAT_EQ(light.spotCutoff, 180);
    cutoff->setValue(0);
    EXPECT_FLOAT_EQ(light.spotCutoff, 5);
    child<QSlider>(w, "spotExponent")->setValue(128);
    EXPECT_FLOAT_EQ(light.spotExponent, 128);

    auto* linear = child<QComboBox>(w, "linearAttenuation");
    EXPECT_EQ(linear->currentText(), u"0.7");
    linear->setCurrentIndex(6);
    // setCurrentIndex() does not emit activated, which Qt reserves for a choice by the user, so
    // the test emits it itself. Entry 6 is 0.045.
    emit linear->activated(6);
    EXPECT_FLOAT_EQ(light.linearAttenuation, 0.045f);
    auto* quadratic = child<QComboBox>(w, "quadraticAttenuation");
    EXPECT_EQ(quadratic->currentText(), u"1.8");
    quadratic->setEditText(QStringLiteral("0.5"));
    // Text set from code does not emit editingFinished; this stands for the user leaving the field
    // or pressing Return.
    emit quadratic->lineEdit()->editingFinished();
    EXPECT_FLOAT_EQ(light.quadraticAttenuation, 0.5f);
    // The trailing letter spoils the number. The message must quote the text exactly as typed,
    // comma included.
    quadratic->setEditText(QStringLiteral("0,5x"));
    emit quadratic->lineEdit()->editingFinished();
    EXPECT_FLOAT_EQ(light.quadraticAttenuation, 0.5f) << "the light keeps its value";
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, u"'0,5x' is not a valid floating point value");

    // The chooser is static and thus shared by all colour boxes; it is put back at the end so that
    // later tests do not get a replacement.
    const auto saved = TColourBox::chooser;
    auto* diffuse = child<TColourBox>(w, "Diffuse");
    EXPECT_EQ(diffuse->toolTip(), u"Lys-farve");
    // Stands in for the colour dialog. It also checks that the dialog would open on the light's
    // present colour, white. Its answer, 255, 0, 0, is stored as 1, 0, 0 with alpha 1, since
    // 255/255 = 1.
    TColourBox::chooser = [](const QColor& start, QWidget*) {
        EXPECT_EQ(start, QColor(255, 255, 255));
        return QColor(255, 0, 0);
    };
    QTest::mouseClick(diffuse, Qt::LeftButton);
    EXPECT_EQ(light.diffuse, (LightColour{1, 0, 0, 1}));
    EXPECT_EQ(diffuse->colour(), QColor(255, 0, 0));
    // An invalid QColor is what Qt's colour dialog returns on Cancel.
    TColourBox::chooser = [](const QColor&, QWidget*) { return QColor(); };
    // Taken after the earlier edits, so that only a signal caused by the cancelled choice could
    // raise the count.
    const int before = changes;
    QTest::mouseClick(child<TColourBox>(w, "Ambient"), Qt::LeftButton);
    EXPECT_EQ(light.ambient, (LightColour{0, 0, 0, 1})) << "Cancel changes nothing";
    EXPECT_EQ(changes, before);
    TColourBox::chooser = saved;
}

TEST(XvfbLight6Child, WindowShowsItsCaptionAndLabels) {
    const QString shots = qEnvironmentVariable(childVariable);
    // Without the variable there is no screen set up for this test and no folder for its picture.
    if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    LightState light = InitialLights().light[Light6];
    Tl6f w(light);
    test::expectCaptionAndTexts(&w, QStringLiteral("Lys - LightSource 6"),
                                QDir(shots).filePath(QStringLiteral("light6window.png")));
    QStringList labels;
    for (QLabel* l : w.findChildren<QLabel*>())
        labels << l->text();
    // Only the presence of each text is checked, so the labels may be moved about the window
    // freely.
    for (const char* t : {"ConstAttenuation", "LinearAttenuation", "QuadraticAttenuation", "Diffuse",
                          "Ambient", "Specular", "Style", "Spot cutoff"})
        EXPECT_TRUE(labels.contains(QLatin1String(t))) << t;
}

TEST(XvfbLight6, UnderARealXServer) {
    // The child process inherits the variable; this check keeps it from starting a further child
    // even when it is run without the filter.
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbLight6Child.*"), 1);
}
