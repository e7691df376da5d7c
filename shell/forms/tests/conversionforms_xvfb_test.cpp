// The DSFL and shape conversion forms under a real X server (Xvfb, no window manager): each
// window's title as the server holds it and a screenshot that shows its buttons' and labels'
// texts, on both pages. The checks run in a child run of this test program on its own Xvfb.
#include "shell/forms/dsflexportform.h"
#include "shell/forms/dsflimportform.h"
#include "shell/forms/shapeconversionform.h"
#include "shell/tests/shelltest.h"

#include "platform/tests/xwindowcheck.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

using namespace kvp;
using namespace kvp::shell;

namespace {

const char* childVariable = "KVP_XVFB_CONVERSIONFORMS";

class XvfbConversionFormsChild : public ShellTest {
  protected:
    QString shots;
    std::unique_ptr<TKVPmain> window;
    void SetUp() override {
        shots = qEnvironmentVariable(childVariable);
        if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
        ShellTest::SetUp();
        window = Window({DemoProject()});
    }

    // Both pages: the title on the server, and every enabled text drawn dark in the shots
    // (disabled ones are drawn grey).
    void CheckPages(TModuleForm& form, const QString& caption, const QString& name) {
        const auto enabled = [](const QWidget* c) { return c->isEnabled(); };
        form.resize(form.sizeHint().expandedTo(QSize(560, 380)));
        test::expectCaptionAndTexts(&form, caption, shots + u'/' + name + QStringLiteral("_filer.png"), enabled);
        form.Pages->setCurrentIndex(1);
        QTest::qWait(50);
        test::expectCaptionAndTexts(&form, caption, shots + u'/' + name + QStringLiteral("_parametre.png"), enabled);
        form.close();
    }
};

TEST_F(XvfbConversionFormsChild, CaptionsPagesAndTexts) {
    TKVP_DSFL exportForm;
    CheckPages(exportForm, QStringLiteral("Kvp --> DSFL"), QStringLiteral("TKVP_DSFL"));
    EXPECT_TRUE(exportForm.CheckBox7->isChecked());
    TDSFL_KVP importForm;
    CheckPages(importForm, QStringLiteral("DSFL --> Kvp"), QStringLiteral("TDSFL_KVP"));
    Tkvp3shpF fromShape(shapeToCatalogue);
    CheckPages(fromShape, QStringLiteral("Shape --> Kvp"), QStringLiteral("Tkvp3shpF_1"));
    Tkvp3shpF toShape(catalogueToShape);
    CheckPages(toShape, QStringLiteral("Kvp --> Shape"), QStringLiteral("Tkvp3shpF_2"));
}

TEST(XvfbConversionForms, WindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbConversionFormsChild.*"), 1);
}

} // namespace
