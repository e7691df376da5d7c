// The CAD conversion, sort, merge and observation listing windows under a real X server
// (Xvfb): each window's title as the server holds it, and a screenshot of every page in which
// each visible button and label of the page shows its text.
#include "shell/forms/dxfconversionform.h"
#include "shell/forms/mergeform.h"
#include "shell/forms/microstationexportform.h"
#include "shell/forms/microstationimportform.h"
#include "shell/forms/observationlistingform.h"
#include "shell/forms/sortform.h"
#include "shell/tests/shelltest.h"

#include "platform/tests/xwindowcheck.h"

#include <QTabWidget>

using namespace kvp;
using namespace kvp::shell;

namespace {

const char* childVariable = "KVP_XVFB_CADFORMS";

class XvfbCadFormsChild : public ShellTest {
  protected:
    QString shots;
    std::unique_ptr<TKVPmain> window;
    void SetUp() override {
        shots = qEnvironmentVariable(childVariable);
        if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
        ShellTest::SetUp();
        const QString project = DemoProject();
        QFile::copy(QStringLiteral(KVP_SOURCE_DIR "/demo/demo.pkt"), project + QStringLiteral("/demo.pkt"));
        window = Window({project});
    }

    // Every page in turn: the title on the server, the texts of the page's controls drawn.
    void CheckPages(TModuleForm& form, const QString& caption, const QString& name) {
        for (int page = 0; page < form.Pages->count(); ++page) {
            SCOPED_TRACE(form.Pages->tabText(page).toStdString());
            form.Pages->setCurrentIndex(page);
            QWidget* shown = form.Pages->widget(page);
            test::expectCaptionAndTexts(
                &form, caption, shots + QStringLiteral("/%1_%2.png").arg(name).arg(page),
                [shown, &form](const QWidget* c) {
                    // Disabled controls draw their text grey.
                    return c->isEnabled() && (shown->isAncestorOf(c) || !form.Pages->isAncestorOf(c));
                });
        }
        form.close();
    }
};

TEST_F(XvfbCadFormsChild, EveryPageShowsItsTexts) {
    TDXFFORM toDxf(TDXFFORM::toDxf);
    CheckPages(toDxf, QStringLiteral("Kvp --> DXF"), QStringLiteral("TDXFFORM2"));
    TDXFFORM fromDxf(TDXFFORM::fromDxf);
    CheckPages(fromDxf, QStringLiteral("DXF --> Kvp"), QStringLiteral("TDXFFORM3"));
    Tkvp12eForm exportForm;
    CheckPages(exportForm, QStringLiteral("Kvp --> Microstation"), QStringLiteral("Tkvp12eForm"));
    Tkvp12fForm importForm;
    CheckPages(importForm, QStringLiteral("Microstation --> Kvp"), QStringLiteral("Tkvp12fForm"));
    TsortForm sort;
    CheckPages(sort, QStringLiteral("Sortering"), QStringLiteral("TsortForm"));
    TsammenForm merge;
    CheckPages(merge, QStringLiteral("Sammenlæg 2 kataloger"), QStringLiteral("TsammenForm"));
    TprintobsFrm listing;
    CheckPages(listing, QStringLiteral("Print Observationskatalog"), QStringLiteral("TprintobsFrm"));
}

TEST(XvfbCadForms, WindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbCadFormsChild.*"), 1);
}

} // namespace
