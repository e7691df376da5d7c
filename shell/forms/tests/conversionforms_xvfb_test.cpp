// The DSFL and shape conversion forms under a real X server (Xvfb, no window manager): each
// window's title as the server holds it and a screenshot that shows its buttons' and labels'
// texts, on both pages. The checks run in a child run of this test program on its own Xvfb.
#include "shell/forms/dsflexportform.h"
#include "shell/forms/dsflimportform.h"
#include "shell/forms/shapeconversionform.h"
#include "shell/forms/tests/shellformfixture.h"

#include <QCheckBox>

using namespace kvp;
using namespace kvp::shell;

namespace {

const char* childVariable = "KVP_XVFB_CONVERSIONFORMS";

class XvfbConversionFormsChild : public XvfbFormsChild {
  protected:
    void SetUp() override { SetUpChild(childVariable); }

    // Both pages ("Filer" and "Parametre"), at a size that shows every field.
    void CheckPages(TModuleForm& form, const QString& caption, const QString& name) {
        ASSERT_EQ(form.Pages->count(), 2);
        form.resize(form.sizeHint().expandedTo(QSize(560, 380)));
        XvfbFormsChild::CheckPages(form, caption, name);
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
    RunChildUnderXvfb(childVariable, QStringLiteral("XvfbConversionFormsChild.*"));
}

} // namespace
