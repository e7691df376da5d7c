// The catalogue helper forms under a real X server (Xvfb, no window manager): each window's
// title as the server holds it, and a screenshot from the server that shows its start and
// close buttons' texts. The checks run in a child run of this test program on its own Xvfb.
#include "shell/forms/differencesform.h"
#include "shell/forms/extractpointsform.h"
#include "shell/forms/newcodetableform.h"
#include "shell/forms/printpointsform.h"
#include "shell/forms/tests/shellformfixture.h"

#include <QPushButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

const char* childVariable = "KVP_XVFB_CATALOGUEFORMS";

class XvfbCatalogueFormsChild : public XvfbFormsChild {
  protected:
    void SetUp() override { SetUpChild(childVariable, {"demo.pkt", "fix.pkt", "SDI.KOD"}); }

    void CheckShown(TModuleForm& form, const QString& caption, const QString& shotName) {
        EXPECT_TRUE(form.StartButton->isEnabled()) << shotName.toStdString(); // the demo project's files
        ExpectButtonTexts(form, caption, shotName, {form.StartButton, form.CloseButton});
        form.close();
    }
};

TEST_F(XvfbCatalogueFormsChild, CaptionsAndScreenshots) {
    Tdifferenser differences;
    CheckShown(differences, QStringLiteral("Differens mellem kataloger"), QStringLiteral("Tdifferenser.png"));
    TnyKodeF codes;
    CheckShown(codes, QStringLiteral("Opret kodetabel"), QStringLiteral("TnyKodeF.png"));
    Tprintpktfrm print;
    print.Pages->setCurrentWidget(print.FormatPage);
    CheckShown(print, QStringLiteral("Kvp --> Tekst-fil"), QStringLiteral("Tprintpktfrm.png"));
    TudtraekFrm extract;
    extract.Pages->setCurrentIndex(1);
    CheckShown(extract, QStringLiteral("Punktkatalog Filter"), QStringLiteral("TudtraekFrm.png"));
}

TEST(XvfbCatalogueForms, WindowsUnderARealXServer) {
    RunChildUnderXvfb(childVariable, QStringLiteral("XvfbCatalogueFormsChild.*"));
}

} // namespace
