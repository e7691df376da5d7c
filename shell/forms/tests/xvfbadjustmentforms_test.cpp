// The adjustment, setting-out, traverse, extraction, network and plot forms opened from the
// shell's menu entries and tool buttons, and shown under a real X server (Xvfb): each title
// as the server holds it and a screenshot that shows the forms' texts.
#include "shell/forms/fixedpointextractionform.h"
#include "shell/forms/horizontaladjustmentform.h"
#include "shell/forms/levellingreductionform.h"
#include "shell/forms/networkadjustmentform.h"
#include "shell/forms/plotsetupform.h"
#include "shell/forms/settingoutform.h"
#include "shell/forms/tests/shellformfixture.h"
#include "shell/forms/traverseform.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

using namespace kvp;
using namespace kvp::shell;

namespace {

// Tells the two sides apart. In a plain run it is unset: the child fixture skips and the parent
// test starts the child. In the child run it holds the screenshot folder, and the parent test
// skips, so that it does not start itself again.
const char* childVariable = "KVP_XVFB_ADJUSTMENTFORMS";

// Needed only by the test of the menu entries, which finds the forms through the registry; the
// child test constructs them directly.
void RegisterAll() {
    RegisterHorizontalAdjustmentForm();
    RegisterLevellingReductionForm();
    RegisterSettingOutForm();
    RegisterTraverseForm();
    RegisterFixedPointExtractionForm();
    RegisterPlotSetupForm();
    RegisterNetworkAdjustmentForm();
}

using AdjustmentFormEntriesTest = ShellTest;

// Each entry opens its form modally with the caption and mode the entry gives.
TEST_F(AdjustmentFormEntriesTest, MenuEntriesAndToolButtonsOpenTheirForms) {
    RegisterAll();
    auto w = Window({DemoProject()});
    // The loop below requires every action to be enabled.
    w->enableMenus(true);
    // Some entries share a form and are told apart by the title alone, as the two traverse entries
    // are; others, such as "Network" and "ToolNetwork", must give the same window.
    const struct {
        const char* entry;
        const char* title;
        const char* start; // the start button's text
    } cases[] = {{"Horizontal", "Horisontudjævning", "&Start"},
                 {"Levelling", "Nivellements reduktion", "&Start"},
                 {"SettingOutPoints", "Afsætning", "&OK"},
                 {"SettingOutAlignment", "Afsætning", "&OK"},
                 {"TraverseTransformation", "Polygon (Transformation)", "&Beregn"},
                 {"TraversePlain", "Polygon (Alm.)", "&Beregn"},
                 {"ExtractFix", "Udtræk af fikspunkter", "&Start"},
                 {"ExtractObs", "Udtræk af observationer", "&Start"},
                 {"Network", "Netudjævning", "&Start"},
                 {"ToolNetwork", "Netudjævning", "&Start"},
                 {"Mav", "Mav", "&OK"},
                 {"ToolMav", "Mav", "&OK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QAction* a = w->action(QString::fromLatin1(c.entry));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        // Fresh for each entry, so a form that never opens leaves both empty and fails the
        // comparison.
        QString title, start;
        QTimer poll;
        // trigger() does not return while the modal form is open, so the form is read and closed
        // from a timer that runs inside the form's own event loop. Without the close the test
        // would hang.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // The timer may fire before the form is up; the next tick tries again.
            if (!modal) return;
            title = modal->windowTitle();
            for (const QPushButton* b : modal->findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8(c.start)) start = b->text();
            modal->close();
        });
        // Started before trigger(), since nothing after that call runs until the form is closed.
        poll.start(10);
        a->trigger();
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_EQ(start, QString::fromUtf8(c.start));
    }
}

class XvfbAdjustmentFormsChild : public XvfbFormsChild {
  protected:
    void SetUp() override { SetUpChild(childVariable); }
};

TEST_F(XvfbAdjustmentFormsChild, CaptionsPagesAndScreenshots) {
    ThorForm hor;
    CheckPages(hor, hor.Pages, QStringLiteral("Horisontudjævning"), QStringLiteral("ThorForm"));
    TnivForm niv;
    CheckPages(niv, niv.Pages, QStringLiteral("Nivellements reduktion"), QStringLiteral("TnivForm"));
    // The three modes have the same caption, so the mode goes into the name of the shot: page 0 of
    // mode 2 becomes "Tsub9Frm2_0.png". Without it each mode would overwrite the shots of the one
    // before.
    for (int mode : {1, 2, 3}) {
        Tsub9Frm sub(mode);
        CheckPages(sub, sub.Pages, QStringLiteral("Afsætning"), QStringLiteral("Tsub9Frm%1").arg(mode));
    }
    // This form gets its caption from the caller, so the same text is passed in and expected back.
    TpolyFrm poly(2, QStringLiteral("Polygon (Alm.)"));
    CheckPages(poly, poly.Pages, QStringLiteral("Polygon (Alm.)"), QStringLiteral("TpolyFrm"));
    TfixudFrm fix(1, QStringLiteral("Udtræk af fikspunkter"));
    CheckPages(fix, fix.Pages, QStringLiteral("Udtræk af fikspunkter"), QStringLiteral("TfixudFrm"));
    TKVP11Form net;
    CheckPages(net, net.Pages, QStringLiteral("Netudjævning"), QStringLiteral("TKVP11Form"));
    TMavForm mav;
    CheckPages(mav, mav.Pages, QStringLiteral("Mav"), QStringLiteral("TMavForm"));
}

TEST(XvfbAdjustmentForms, WindowsUnderARealXServer) {
    // The filter must match the child fixture's name. The count of tests is left at its default of
    // 1, which fits the single test there.
    RunChildUnderXvfb(childVariable, QStringLiteral("XvfbAdjustmentFormsChild.*"));
}

} // namespace
