// Every window of the program under a real X server (Xvfb, no window manager): its title as
// the server holds it and a screenshot that shows its buttons' and labels' texts. The checks
// run in a child run of this test program on its own Xvfb.
#include "tools/kvpcomm/forms/taboutform.h"
#include "tools/kvpcomm/forms/tasciioptionsform.h"
#include "tools/kvpcomm/forms/tcomportoptions.h"
#include "tools/kvpcomm/forms/tedudstyr.h"
#include "tools/kvpcomm/forms/tests/commtest.h"
#include "tools/kvpcomm/forms/tgeneralprotocoloptionsform.h"
#include "tools/kvpcomm/forms/tmainform.h"
#include "tools/kvpcomm/forms/tprotocolstatus.h"
#include "tools/kvpcomm/forms/tselectport.h"
#include "tools/kvpcomm/forms/tsendkom.h"
#include "tools/kvpcomm/forms/tterminal.h"

#include "platform/tests/xwindowcheck.h"

namespace kvp::comm {
namespace {

// One environment variable does two jobs: being set marks the child run, and its value is the
// folder for the screenshots.
const char* childVariable = "KVP_XVFB_KVPCOMM";

// Holds the checks that need a real X server. In an ordinary run of the test program it skips
// itself; the test at the end of the file starts it again under Xvfb.
class XvfbCommWindowsChild : public test::CommTest {
  protected:
    QString shots;
    void SetUp() override {
        shots = qEnvironmentVariable(childVariable);
        // Comes before the base class's SetUp, so a skipped run prepares nothing. GTEST_SKIP in
        // SetUp also keeps the test body from running.
        if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
        test::CommTest::SetUp();
        TMainForm::splashMilliseconds = 0;
    }
    // Gives a window its preferred size, checks its title and texts, and closes it again. Closing
    // matters because no window manager is there to keep windows apart. The filter leaves out
    // disabled controls, whose texts are drawn in a weaker colour.
    void Check(QWidget& w, const QString& caption, const QString& name) {
        const auto enabled = [](const QWidget* c) { return c->isEnabled(); };
        w.resize(w.sizeHint());
        kvp::test::expectCaptionAndTexts(&w, caption, shots + u'/' + name + QStringLiteral(".png"), enabled);
        w.close();
    }
};

TEST_F(XvfbCommWindowsChild, CaptionsAndTexts) {
    StartInstrument();
    {
        TMainForm w;
        ASSERT_EQ(w.FormCreate({project}), TMainForm::StartResult::Running);
        instrument->send("Kvp terminal\r\n");
        QElapsedTimer t;
        t.start();
        // The screenshot has to show terminal text, so the loop runs events until the first line
        // has arrived, for three seconds at most.
        while (w.Terminal1->screen().lines().isEmpty() && t.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        w.resize(720, 480);
        const QImage shot = kvp::test::expectCaptionAndTexts(&w, QStringLiteral("Kvp Seriel Kommunikation"),
                                                             shots + QStringLiteral("/TMainForm.png"));
        EXPECT_EQ(w.statusSection(0), " COM1 7E1 9600");
        // The terminal is black with light text.
        const QRect term(w.Terminal1->mapTo(&w, QPoint(0, 0)), w.Terminal1->size());
        // The text stands on the top line, so a point five pixels above the bottom edge shows bare
        // background.
        EXPECT_EQ(QColor(shot.pixel(term.center().x(), term.bottom() - 5)).lightness(), 0);
        int light = 0;
        // Counts light pixels in the top left 200 by 30 area, where the received line is drawn.
        // More than 20 out of 6000 is enough to tell text from an empty screen without depending
        // on the exact font.
        for (int y = term.top(); y < term.top() + 30; ++y)
            for (int x = term.left(); x < term.left() + 200; ++x)
                if (QColor(shot.pixel(x, y)).lightness() > 128) ++light;
        EXPECT_GT(light, 20);
        w.close();
    }
    TSendKom kom;
    Check(kom, QStringLiteral("Send Kommando til udstyr"), QStringLiteral("TSendKom"));
    // The dialog takes the number by reference, so it needs a variable and not a literal.
    int active = 1;
    TComPortOptions options(active, PortSettings{});
    Check(options, QStringLiteral("Kommunikationsparametre: ") + dir.filePath("tovr2.par"),
          QStringLiteral("TComPortOptions"));
    TEdudstyr name(QStringLiteral("Standard"));
    Check(name, QStringLiteral("Ret tekst"), QStringLiteral("TEdudstyr"));
    AsciiOptions a;
    TAsciiOptionsForm ascii(a);
    Check(ascii, QStringLiteral("ASCII Protokol Parametre"), QStringLiteral("TAsciiOptionsForm"));
    GeneralOptions g;
    TGeneralProtocolOptionsForm general(g);
    Check(general, QStringLiteral("Generelle Protokol Parametre"), QStringLiteral("TGeneralProtocolOptionsForm"));
    TAboutForm about;
    Check(about, QStringLiteral("Om Kvp ..."), QStringLiteral("TAboutForm"));
    TSelectPort chooser;
    Check(chooser, QStringLiteral("Select Port"), QStringLiteral("TSelectPort"));
    AsciiProtocol protocol;
    TProtocolStatus status(protocol);
    Check(status, QStringLiteral("Protocol Status"), QStringLiteral("TProtocolStatus"));
}

TEST(XvfbCommWindows, WindowsUnderARealXServer) {
    // Without this the child run could start yet another child. The filter below already names
    // only the child class, and this check also covers a run with the variable set by hand.
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::App();
    kvp::test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbCommWindowsChild.*"), 1);
}

} // namespace
} // namespace kvp::comm
