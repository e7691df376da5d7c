// kvpexcel's windows under a real X server (Xvfb, no window manager): each window's title as
// the server holds it, and a screenshot from the server that shows the texts of its labels
// and buttons, for every page of the main window. The checks run in a child run of this test
// program on its own Xvfb.
#include "tools/kvpexcel/aboutform.h"
#include "tools/kvpexcel/form1.h"
#include "tools/kvpexcel/progressform.h"

#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using namespace kvp;
using namespace kvp::excel;

namespace {

testing::Environment* const app = testing::AddGlobalTestEnvironment(new AppEnvironment<QApplication>);

const char* childVariable = "KVP_XVFB_KVPEXCEL";

class XvfbExcelChild : public testing::Test {
  protected:
    QString shots;
    void SetUp() override {
        shots = qEnvironmentVariable(childVariable);
        if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    }
    QString shot(const QString& name) const { return shots + u'/' + name; }
};

TEST_F(XvfbExcelChild, TheWindowsPagesAndItsTwoDialogs) {
    TForm1 form(QStringLiteral("/data/projekt/kat.pkt"));
    QCoreApplication::processEvents(); // the connection
    const QStringList pages = {"Filer", "Format", "Værdier"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(pages[i].toStdString());
        form.PageControl1->setCurrentIndex(i);
        // "&OK" stays disabled until a catalogue is chosen: its text is grey.
        const QImage picture =
            test::expectCaptionAndTexts(&form, "Kvp --> MS Excel", shot("TForm1-" + pages[i] + ".png"),
                                        [](const QWidget* w) { return w->isEnabled(); });
        const QRect ok(form.OkButton1->mapTo(&form, QPoint(0, 0)), form.OkButton1->size());
        EXPECT_EQ(test::darkPixels(picture, ok.adjusted(4, 4, -4, -4), 100), 0);
        // The page's tab is drawn with its text.
        QTabBar* tabs = form.PageControl1->tabBar();
        const QRect tab(tabs->mapTo(&form, tabs->tabRect(i).topLeft()), tabs->tabRect(i).size());
        EXPECT_GT(test::darkPixels(picture, tab.adjusted(3, 3, -3, -3), 120), 10);
    }
    // The catalogue's name stands in its field.
    form.PageControl1->setCurrentIndex(0);
    QCoreApplication::processEvents();
    const QImage filer = test::xShot(&form, shot("TForm1-felt.png"));
    const QRect field(form.PktFilnavn->mapTo(&form, QPoint(0, 0)), form.PktFilnavn->size());
    EXPECT_GT(test::darkPixels(filer, field.adjusted(4, 4, -4, -4), 120), 30);
    form.close();

    TprogressForm progress;
    progress.show();
    progress.ProgressBar1->setValue(60);
    const QImage status = test::expectCaptionAndTexts(&progress, "Status", shot("TprogressForm.png"));
    // The bar's filled part is the highlight colour, its empty part is not.
    const QRect bar(progress.ProgressBar1->mapTo(&progress, QPoint(0, 0)), progress.ProgressBar1->size());
    const QColor highlight = progress.palette().color(QPalette::Highlight);
    const QPoint filled(bar.left() + bar.width() / 5, bar.center().y());
    const QPoint empty(bar.right() - 4, bar.center().y());
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <
               60;
    };
    EXPECT_TRUE(near(QColor(status.pixel(filled)), highlight))
        << QColor(status.pixel(filled)).name().toStdString();
    EXPECT_FALSE(near(QColor(status.pixel(empty)), highlight));
    progress.close();

    TaboutForm about;
    test::expectCaptionAndTexts(&about, "Om Kvp --> MS Excel", shot("TaboutForm.png"));
    about.close();
}

TEST(XvfbExcel, WindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbExcelChild.*"), 1);
}

} // namespace
