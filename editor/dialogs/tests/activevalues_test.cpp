// The one-field windows "Kote" and "Symbol rotation": typed and pasted texts, the fallback
// after a refused text, their buttons, Enter, leaving the field, and the focus report that
// frees Ctrl+C and Ctrl+V for the field.
#include "editor/dialogs/activeheightwindow.h"
#include "editor/dialogs/symbolrotationwindow.h"

#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "common/dialogs/tests/dialogtest.h"
#include "platform/messages.h"

#include <QClipboard>
#include <QToolButton>

namespace kvp {
namespace {

using platform::ScriptedPresenter;

class ActiveValues : public testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        suite().heightDecimals = 3;
        owner.resize(400, 300);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    int errorCount() const {
        int n = 0;
        for (const auto& s : script.shown())
            if (s.kind == ScriptedPresenter::Kind::Error && s.text == "Fejl i numerisk input !") ++n;
        return n;
    }
    void focusField(OneFieldWindow& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.Edit1->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    ScriptedPresenter script;
    platform::ScopedPresenter scope{script};
    QWidget owner;
};

TEST_F(ActiveValues, HeightFieldTakesTypedNumbersAndRefusesOthers) {
    double height = 7.25;
    TKoteFrm w(height, false, &owner);
    std::vector<bool> focusReports;
    w.onFieldFocus = [&](bool f) { focusReports.push_back(f); };
    focusField(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kote"));
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("7.250"));
    EXPECT_EQ(w.Edit1->toolTip(), QStringLiteral("Aktiv kote"));
    EXPECT_EQ(w.pickButton->toolTip(), QStringLiteral("Peg i kort"));
    EXPECT_EQ(w.clearButton->toolTip(), QStringLiteral("Sæt til mangler"));
    saveScreenshot(&w, QStringLiteral("kote"));

    // An emptied field is no height for now, without a message, so that what is typed next is
    // not put after a "-".
    w.Edit1->clear();
    EXPECT_TRUE(IsUndef(height));
    EXPECT_EQ(w.Edit1->text(), QString());
    // Typed with the keyboard, a comma arrives as a point.
    QTest::keyClicks(w.Edit1, "1,5");
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(height, 1.5);
    EXPECT_EQ(errorCount(), 0);

    // Pasted, the comma stays and the text is refused: no height.
    QApplication::clipboard()->setText(QStringLiteral("1,5"));
    w.Edit1->selectAll();
    w.Edit1->paste();
    EXPECT_EQ(errorCount(), 1);
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("-"));
    EXPECT_TRUE(IsUndef(height));

    w.Edit1->setText(QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(height, 12.5);
    w.clearButton->click();
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("-"));
    EXPECT_TRUE(IsUndef(height));
    EXPECT_EQ(errorCount(), 1);

    // The mouse leaving the field shows the setting formatted.
    w.Edit1->setText(QStringLiteral("2"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.Edit1, &leave);
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("2.000"));

    // Enter gives the focus back to the main window; the field reports the focus it had.
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));
    ASSERT_FALSE(focusReports.empty());
    EXPECT_TRUE(focusReports.front());
    EXPECT_FALSE(focusReports.back());

    bool picked = false;
    w.pickInMap = [&] { picked = true; };
    w.pickButton->click();
    EXPECT_TRUE(picked);
}

TEST_F(ActiveValues, RotationFieldTakesWholeNumbers) {
    int32_t rotation = 900;
    TsymbRotFrm w(rotation, &owner);
    focusField(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Symbol rotation"));
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("900"));
    EXPECT_EQ(w.Edit1->toolTip(), QStringLiteral("Aktiv rotation (decimalgrader)"));
    EXPECT_EQ(w.zeroButton->toolTip(), QStringLiteral("Sæt til 0"));
    saveScreenshot(&w, QStringLiteral("symbol_rotation"));
    const struct {
        const char* text;
        int32_t rotation;
        const char* shown;
        int errors;
    } cases[] = {
        {"450", 450, "450", 0}, {"", 0, "0", 1},       {"45", 45, "45", 1},
        {"x", 0, "0", 2},       {"-30", -30, "-30", 2}, {"12abc", 0, "0", 3},
    };
    for (const auto& c : cases) {
        w.Edit1->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(rotation, c.rotation) << c.text;
        EXPECT_EQ(w.Edit1->text(), QString::fromLatin1(c.shown)) << c.text;
        EXPECT_EQ(errorCount(), c.errors) << c.text;
    }
    w.Edit1->setText(QStringLiteral("77"));
    w.zeroButton->click();
    EXPECT_EQ(rotation, 0);
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("0"));
    // A rotation the map set is shown when the mouse comes in.
    rotation = 1234;
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&w, &enter);
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("1234"));
}

} // namespace
} // namespace kvp
