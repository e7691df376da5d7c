// The geodetic computation windows under a real X server (Xvfb, no window manager): each
// window's title as the server holds it, and a screenshot from the server that shows its
// buttons' texts. The checks run in a child run of this test program on the test's own Xvfb.
#include "shell/forms/polardetailform.h"
#include "shell/forms/setupcomputationform.h"
#include "shell/forms/tests/shellformfixture.h"
#include "shell/forms/trans2form.h"

#include <QLabel>
#include <QPushButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

const char* childVariable = "KVP_XVFB_SHELLFORMS";

class XvfbShellFormsChild : public XvfbFormsChild {
  protected:
    void SetUp() override { SetUpChild(childVariable); }

    // The window's title on the server, and its close button's text drawn in the shot.
    void CheckShown(TModuleForm& form, const QString& caption, const QString& shotName, int minWidth) {
        EXPECT_GE(ExpectButtonTexts(form, caption, shotName, {form.CloseButton}).width(), minWidth);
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
    const QImage shot =
        ExpectButtonTexts(setup, QStringLiteral("Beregn opstilling"), QStringLiteral("Tkvp6OpstF.png"),
                          {setup.View->NextButton});
    EXPECT_GE(shot.width(), 600);
    EXPECT_EQ(setup.View->StatusPanel0->text(), QStringLiteral("Opstillingspunkt fundet"));
    setup.close();
}

TEST(XvfbShellForms, WindowsUnderARealXServer) {
    RunChildUnderXvfb(childVariable, QStringLiteral("XvfbShellFormsChild.*"));
}

} // namespace
