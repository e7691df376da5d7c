/*
 * Drives the calculator window through keys, buttons, menu actions and the clipboard, and checks
 * its display, its tape and the settings it keeps. One environment variable splits the tests in
 * two groups. While it is empty the plain tests run and the fixture's test skips itself; in the
 * child run, started by the last test, it is the other way round. A new plain test therefore needs
 * the same skip line at its top, and a new child test belongs on the fixture.
 */
#include "tools/kvpcalc/calcwindow.h"

#include "platform/messages.h"
#include "platform/registry.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Registered during static initialisation, so it is in place before the tests run. GoogleTest
// takes ownership of the object.
testing::Environment* const app = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);

using kvp::tools::AngleUnit;
using kvp::tools::CalculatorWindow;

// Serves as switch and as path: a value that is not empty marks the child run, and the screenshot
// is written into the folder it names.
const char* childVariable = "KVP_XVFB_KVPCALC";

TEST(CalculatorWindow, KeysOfTheKeyboardReachTheCalculator) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    CalculatorWindow w;
    w.show();
    w.activateWindow();
    for (int key : {Qt::Key_2, Qt::Key_0, Qt::Key_0, Qt::Key_Plus, Qt::Key_1, Qt::Key_0}) w.pressKey(key, false);
    // The percent key takes 10 % of the first operand and completes the sum without "=": 200 + 20
    // = 220.00.
    QTest::mouseClick(w.button("%"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(w.display()->text(), "220.00");
    // The key with "'" (shift: "*") multiplies, Enter is "=".
    EXPECT_TRUE(w.pressKey(Qt::Key_Apostrophe, false));
    EXPECT_TRUE(w.pressKey(Qt::Key_2, false));
    EXPECT_TRUE(w.pressKey(Qt::Key_Return, false));
    EXPECT_EQ(w.display()->text(), "440.00");
    // The result 220.00 is carried on as the first operand, so the tape ends with only the new
    // one. Numbers are right-aligned in 12 columns: "2.00" gets 8 blanks before it, "440.00" gets
    // 6.
    EXPECT_TRUE(w.tape()->toPlainText().endsWith("* " + QString("2.00").rightJustified(12) + "\n= " +
                                                 QString("440.00").rightJustified(12) + "\n"));
    EXPECT_TRUE(w.pressKey(Qt::Key_Escape, false));
    EXPECT_EQ(w.display()->text(), "0.00");
    EXPECT_FALSE(w.pressKey(Qt::Key_Q, false));

    // Keys typed into the window, whichever of its controls has the focus.
    QTest::keyClick(&w, Qt::Key_9);
    QTest::keyClick(w.tape(), Qt::Key_Asterisk, Qt::KeypadModifier);
    QTest::keyClick(w.display(), Qt::Key_3);
    QTest::keyClick(&w, Qt::Key_Enter, Qt::KeypadModifier);
    // 9 * 3 = 27.00 comes out only when all four keys reach the same calculator and none is kept
    // by the control it was sent to.
    EXPECT_EQ(w.display()->text(), "27.00");
}

TEST(CalculatorWindow, ButtonsMenusAndSettingsAcrossARestart) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    {
        // The inner block destroys the first window before the second is built, so the second has
        // just the kept settings to start from.
        CalculatorWindow w;
        w.show();
        w.decimalsAction(3)->trigger();
        for (const char* b : {"1", "/", "4", "="}) QTest::mouseClick(w.button(QString::fromUtf8(b)), Qt::LeftButton);
        EXPECT_EQ(w.display()->text(), "0.250");
        w.storeAction(2)->trigger();
        // The menu shows the stored number without the padding zero of the display (0.250 at three
        // decimals).
        EXPECT_EQ(w.storeAction(2)->text(), "&2 : 0.25");
        EXPECT_EQ(w.recallAction(2)->text(), "&2 : 0.25");
        w.calculator().setAngleUnit(AngleUnit::Gon);
        w.close();
    }
    CalculatorWindow again;
    EXPECT_EQ(again.calculator().decimals(), 3);
    EXPECT_EQ(again.calculator().angleUnit(), AngleUnit::Gon);
    EXPECT_TRUE(again.decimalsAction(3)->isChecked());
    // The number of decimals survives the restart, the displayed value does not.
    EXPECT_EQ(again.display()->text(), "0.000");
    EXPECT_EQ(kvp::platform::Registry::user().readText("Software\\Kvp\\calc", "numdec"), QString("3"));
}

TEST(CalculatorWindow, PasteTakesTheNumberOfTheClipboardOrSaysItIsNone) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    // While the scope object lives, messages go to this presenter, where the test can read them
    // afterwards.
    kvp::platform::ScriptedPresenter presenter;
    kvp::platform::ScopedPresenter scope(presenter);
    CalculatorWindow w;
    QAction* paste = nullptr;
    // The action is looked up by its visible text, so a changed menu caption ends the test at the
    // assertion below, before the pointer is used.
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == QString::fromUtf8("&Sæt ind")) paste = a;
    ASSERT_NE(paste, nullptr);
    QGuiApplication::clipboard()->setText("Sum: 1.5 kr");
    paste->trigger();
    // The number is picked out from between the words, and shown with two decimals.
    EXPECT_EQ(w.display()->text(), "1.50");
    QGuiApplication::clipboard()->setText("abc");
    paste->trigger();
    EXPECT_EQ(w.display()->text(), "1.50");
    ASSERT_EQ(presenter.shown().size(), 1);
    EXPECT_EQ(presenter.shown()[0].text, "'' er ikke et gyldigt tal");
    w.pressKey(Qt::Key_Plus, false);
    w.pressKey(Qt::Key_2, false);
    w.pressKey(Qt::Key_Return, false);
    // The refused paste left 1.5 usable as an operand: 1.5 + 2 = 3.50.
    EXPECT_EQ(w.display()->text(), "3.50");
}

class XvfbCalculatorChild : public testing::Test {
  protected:
    // A skip in SetUp also keeps the test body from running.
    void SetUp() override {
        if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    }
};

TEST_F(XvfbCalculatorChild, CaptionButtonsAndDisplay) {
    CalculatorWindow w;
    for (const char* b : {"2", "+", "3", "="}) QTest::mouseClick(w.button(QString::fromUtf8(b)), Qt::LeftButton);
    const QImage shot = kvp::test::expectCaptionAndTexts(&w, QStringLiteral("Kvp Regnemaskine"),
                                                         qEnvironmentVariable(childVariable) + "/kvpcalc.png");
    EXPECT_EQ(w.display()->text(), "5.00");
    // The display's text is drawn: dark pixels in its right half.
    const QRect display(w.display()->mapTo(&w, QPoint(w.display()->width() / 2, 0)),
                        QSize(w.display()->width() / 2, w.display()->height()));
    EXPECT_GT(kvp::test::darkPixels(shot, display, 160), 10);
    w.close();
}

TEST(XvfbCalculator, WindowUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    // The filter repeats the fixture's name as text, so renaming the fixture means changing it
    // here too.
    kvp::test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbCalculatorChild.*"), 1);
}

} // namespace
