// The geodetic computation windows under a real X server (Xvfb, no window manager): each
// window's title as the server holds it, and a screenshot from the server that shows its
// buttons' texts. The checks run in a child run of this test program on the test's own Xvfb.
#include "shell/forms/polardetailform.h"
#include "shell/forms/setupcomputationform.h"
#include "shell/forms/trans2form.h"
#include "shell/tests/shelltest.h"

#include "platform/tests/xwindowcheck.h"

#include <QLabel>
#include <QPushButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

const char* childVariable = "KVP_XVFB_SHELLFORMS";

class XvfbShellFormsChild : public ShellTest {
  protected:
    QString shots;
    std::unique_ptr<TKVPmain> window;
    void SetUp() override {
        shots = qEnvironmentVariable(childVariable);
        if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
        ShellTest::SetUp();
        window = Window({DemoProject()});
    }

    // The window's title on the server, and its close button's text drawn in the shot.
    void CheckShown(TModuleForm& form, const QString& caption, const QString& shotName, int minWidth) {
        test::showAndWait(&form);
        EXPECT_EQ(test::xName(&form), caption);
        const QImage shot = test::xShot(&form, shots + u'/' + shotName);
        ASSERT_FALSE(shot.isNull());
        EXPECT_GE(shot.width(), minWidth);
        const QRect button(form.CloseButton->mapTo(&form, QPoint(0, 0)), form.CloseButton->size());
        EXPECT_GT(test::darkPixels(shot, button.adjusted(4, 4, -4, -4), 100), 10) << shotName.toStdString();
        form.close();
    }
};

TEST_F(XvfbShellFormsChild, CaptionsAndScreenshots) {
    Ttrans2F transformation;
    CheckShown(transformation, QStringLiteral("2D transformation"), QStringLiteral("Ttrans2F.png"), 100);
    Tkvp6Frm1 polar;
    CheckShown(polar, QStringLiteral("Polær detailmåling"), QStringLiteral("Tkvp6Frm1.png"), 750);

    // The set-up window on the demo survey's first set-up, its station computed.
    geodesy::PolarSurveyRun run;
    geodesy::SurveyInput in;
    in.catalogueNames = in.cataloguePaths = {QStringLiteral(KVP_SOURCE_DIR "/demo/fix.pkt")};
    in.observationName = in.observationPath = QStringLiteral(KVP_SOURCE_DIR "/demo/polar.obs");
    run.Load(in);
    run.allSetupsMode = true;
    Tkvp6OpstF setup(run);
    setup.View->VisOpstilling(0);
    setup.View->OpstillingButton->click();
    test::showAndWait(&setup);
    EXPECT_EQ(test::xName(&setup), QStringLiteral("Beregn opstilling"));
    const QImage shot = test::xShot(&setup, shots + QStringLiteral("/Tkvp6OpstF.png"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_GE(shot.width(), 600);
    QPushButton* next = setup.View->NextButton;
    const QRect button(next->mapTo(&setup, QPoint(0, 0)), next->size());
    EXPECT_GT(test::darkPixels(shot, button.adjusted(4, 4, -4, -4), 100), 10);
    EXPECT_EQ(setup.View->StatusPanel0->text(), QStringLiteral("Opstillingspunkt fundet"));
    setup.close();
}

TEST(XvfbShellForms, WindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbShellFormsChild.*"), 1);
}

} // namespace
