// The raw-data conversion windows and the text import window under a real X server (Xvfb, no
// window manager): each window's title as the server holds it and screenshots that show its
// labels' and buttons' texts on every page. The checks run in a child run on its own Xvfb.
#include "shell/core/menutable.h"
#include "shell/core/shellstate.h"
#include "shell/forms/rawdataconversionform.h"
#include "shell/forms/rawdataexportform.h"
#include "shell/forms/textimportform.h"
#include "shell/tests/shelltest.h"

#include "platform/tests/xwindowcheck.h"

#include <QTabWidget>

using namespace kvp;
using namespace kvp::shell;

namespace {

const char* childVariable = "KVP_XVFB_RAWDATAFORMS";

class XvfbRawDataFormsChild : public ShellTest {
  protected:
    QString shots;
    std::unique_ptr<TKVPmain> window;
    void SetUp() override {
        shots = qEnvironmentVariable(childVariable);
        if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
        ShellTest::SetUp();
        window = Window({DemoProject()});
    }

    // Every page: the title on the server, and every enabled text drawn dark in the shots.
    void CheckPages(TModuleForm& form, const QString& caption, const QString& name) {
        const auto enabled = [](const QWidget* c) { return c->isEnabled(); };
        form.resize(form.sizeHint().expandedTo(QSize(600, 420)));
        for (int i = 0; i < form.Pages->count(); ++i) {
            form.Pages->setCurrentIndex(i);
            QTest::qWait(50);
            test::expectCaptionAndTexts(&form, caption, shots + u'/' + name + u'_' + QString::number(i) + ".png",
                                        enabled);
        }
        form.close();
    }
};

TEST_F(XvfbRawDataFormsChild, CaptionsPagesAndTexts) {
    for (int format : {fmtGeodimeter, fmtLeica, fmtSokkia, fmtZeiss, fmtTrimbleDc, fmtTrimbleDini, fmtLandXmlIn,
                       fmtTrimbleText}) {
        const FormPreset preset = RawDataImportPreset(format);
        Tkvp3aForm f(format, preset.caption);
        CheckPages(f, preset.caption, QStringLiteral("Tkvp3aForm_%1").arg(format));
    }
    Tkvp3aForm toXml(fmtLandXmlOut, QStringLiteral("Kvp --> LandXML"));
    CheckPages(toXml, QStringLiteral("Kvp --> LandXML"), QStringLiteral("Tkvp3aForm_11"));
    for (const auto& [format, caption] : {std::pair{fmtGeodimeter, "Kvp --> Geodimeter"}, std::pair{fmtLeica, "Kvp --> Leica"},
                                          std::pair{fmtSokkia, "Kvp --> Sokkia"}, std::pair{fmtZeiss, "Kvp --> Zeiss"}}) {
        Tkvp3EXfrm f(format, QString::fromLatin1(caption));
        CheckPages(f, QString::fromLatin1(caption), QStringLiteral("Tkvp3EXfrm_%1").arg(format));
    }
    Tkvp3eForm text;
    CheckPages(text, QStringLiteral("Tekst-fil --> Kvp"), QStringLiteral("Tkvp3eForm"));
}

TEST(XvfbRawDataForms, WindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbRawDataFormsChild.*"), 1);
}

} // namespace
