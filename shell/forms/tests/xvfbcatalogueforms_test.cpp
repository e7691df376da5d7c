// The catalogue helper forms under a real X server (Xvfb, no window manager): each window's
// title as the server holds it, and a screenshot from the server that shows its start and
// close buttons' texts. The checks run in a child run of this test program on its own Xvfb.
#include "shell/forms/differencesform.h"
#include "shell/forms/extractpointsform.h"
#include "shell/forms/newcodetableform.h"
#include "shell/forms/printpointsform.h"
#include "shell/tests/shelltest.h"

#include "platform/tests/xwindowcheck.h"

#include <QPushButton>
#include <QTabWidget>

using namespace kvp;
using namespace kvp::shell;

namespace {

const char* childVariable = "KVP_XVFB_CATALOGUEFORMS";

class XvfbCatalogueFormsChild : public ShellTest {
  protected:
    QString shots;
    std::unique_ptr<TKVPmain> window;
    void SetUp() override {
        shots = qEnvironmentVariable(childVariable);
        if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
        ShellTest::SetUp();
        const QString project = DemoProject();
        for (const char* file : {"demo.pkt", "fix.pkt", "SDI.KOD"})
            QFile::copy(QStringLiteral(KVP_SOURCE_DIR "/demo/") + QString::fromLatin1(file),
                        project + u'/' + QString::fromLatin1(file));
        window = Window({project});
    }

    void CheckShown(TModuleForm& form, const QString& caption, const QString& shotName) {
        test::showAndWait(&form);
        EXPECT_EQ(test::xName(&form), caption);
        const QImage shot = test::xShot(&form, shots + u'/' + shotName);
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(form.StartButton->isEnabled()) << shotName.toStdString(); // the demo project's files
        for (QPushButton* b : {form.StartButton, form.CloseButton}) {
            const QRect r(b->mapTo(&form, QPoint(0, 0)), b->size());
            EXPECT_GT(test::darkPixels(shot, r.adjusted(4, 4, -4, -4), 100), 10) << shotName.toStdString();
        }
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
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbCatalogueFormsChild.*"), 1);
}

} // namespace
