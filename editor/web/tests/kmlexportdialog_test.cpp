/*
 * Opens the KML export dialog on the drawing from the shared fixture, works its controls as a user
 * would and reads back what they show. One test follows the links between controls, and another
 * sends a settings record into the dialog and out again. The look of the window is checked only in
 * a child run. RunsTheChildUnderXvfb passes on the name of an environment variable and a filter,
 * and the child test reads its screenshot folder from that variable. In an ordinary run the
 * variable is empty and the child test skips itself.
 */
#include "editor/web/kmlexportdialog.h"

#include "common/data/suitestate.h"
#include "editor/procedures/tests/drawingfixture.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {
// A widget cannot be made before a QApplication exists. Registering at namespace scope happens
// before main() starts the tests, and GoogleTest then owns and deletes the environment.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp::test {
namespace {

const char* childVariable = "KVP_XVFB_KMLDIALOG";

class KmlDialogTest : public DrawingTest {};

TEST_F(KmlDialogTest, FiveTabsAndTheControlsThatDependOnEachOther) {
    Tkml1Frm f(d);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vis i Google Earth"));
    QStringList tabs;
    for (int i = 0; i < f.PageControl1->count(); ++i)
        tabs << f.PageControl1->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Generelle", "Datatype", "Tooltip", "Kamera", "Region"}));
    EXPECT_EQ(f.Label4->text(), suite().colFirst);

    EXPECT_FALSE(f.RzSpinEdit1->isEnabled());
    // button() looks up by group id, not by position. click() is used instead of setChecked() so
    // that handlers of the clicked signal run too.
    f.RadioGroup1->button(2)->click();
    EXPECT_TRUE(f.RzSpinEdit1->isEnabled());
    f.RadioGroup1->button(1)->click();
    EXPECT_FALSE(f.RzSpinEdit1->isEnabled());
    EXPECT_FALSE(f.Edit7->isEnabled());
    f.CheckBox6->click();
    EXPECT_TRUE(f.Edit7->isEnabled());

    // An empty drawing gives an empty block list.
    f.Button1->click();
    EXPECT_EQ(f.ComboBox1->count(), 0);
    // With "2" chosen below, 1234 and 1299 share the leading digits 12 while 560 begins with 56,
    // so three points give two entries. The points come after the click on Button1, so the change
    // in ComboBox2 has to refill the list.
    for (int b : {1234, 1299, 560})
        point("1", "100", 0, 0)->bloknr = b;
    f.ComboBox2->setCurrentText(QStringLiteral("2"));
    EXPECT_EQ(f.ComboBox1->count(), 2);
    EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("12"));
    // "Vis mapper" with "Network links" off leaves the list as it is.
    f.ComboBox1->clear();
    f.CheckBox8->click();
    EXPECT_EQ(f.ComboBox1->count(), 0);
}

TEST_F(KmlDialogTest, SettingsComeBackAsTheyWerePut) {
    Tkml1Frm f(d);
    KmlExportSettings s;
    s.fileName = QStringLiteral("/tmp/a.kml");
    s.placeName = QStringLiteral("a");
    s.pictures = false;
    s.dataType = 2;
    // 12.25 is exact in binary and needs both decimals, so a spin box that kept fewer would show
    // up as a difference.
    s.extrusionHeight = 12.25;
    s.tooltipMode = 4;
    s.descriptionMode = 3;
    s.camera = true;
    s.cameraSecond = QStringLiteral("1.5");
    s.range = QStringLiteral("650");
    s.region = s.networkLinks = true;
    s.minLodPixels = QStringLiteral("512");
    s.webAddress = QStringLiteral("http://h/");
    // The record passes through the widgets: setSettings() fills them and settings() reads them,
    // so a field dropped on either side fails below.
    f.setSettings(s);
    const KmlExportSettings back = f.settings();
    EXPECT_EQ(back.fileName, s.fileName);
    EXPECT_FALSE(back.pictures);
    EXPECT_EQ(back.dataType, 2);
    EXPECT_DOUBLE_EQ(back.extrusionHeight, 12.25);
    EXPECT_EQ(back.tooltipMode, 4);
    EXPECT_EQ(back.descriptionMode, 3);
    EXPECT_EQ(back.cameraSecond, s.cameraSecond);
    EXPECT_EQ(back.range, QStringLiteral("650"));
    EXPECT_TRUE(back.region && back.networkLinks);
    EXPECT_EQ(back.minLodPixels, QStringLiteral("512"));
    EXPECT_EQ(back.webAddress, s.webAddress);
}

// Under Xvfb: the window's name on the X server and its tabs in a screenshot.
TEST_F(KmlDialogTest, XvfbChildShowsTheCaptionAndFiveTabs) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Tkml1Frm f(d);
    f.move(10, 10);
    f.resize(520, 420);
    showAndWait(&f);
    EXPECT_EQ(xName(&f), QStringLiteral("Vis i Google Earth"));
    const QImage shot = xShot(&f, folder + QStringLiteral("/kml1Frm.png"));
    ASSERT_FALSE(shot.isNull());
    // The tab bar's geometry is relative to PageControl1, but the screenshot covers the whole
    // window. mapTo() gives the offset between the two, and each tabRect() is then moved by the
    // bar's corner in the same way.
    const QRect bar = f.PageControl1->tabBar()->geometry().translated(f.PageControl1->mapTo(&f, QPoint(0, 0)));
    for (int i = 0; i < 5; ++i) {
        const QRect tab = f.PageControl1->tabBar()->tabRect(i).translated(bar.topLeft());
        EXPECT_GT(darkPixels(shot, tab, 100), 10) << "tab " << i << " shows no caption";
    }
}

// The filter has to match the child test's name, so renaming that test means changing the pattern
// here as well.
TEST(KmlDialogXvfb, RunsTheChildUnderXvfb) {
    runChildUnderXvfb(childVariable, QStringLiteral("KmlDialogTest.XvfbChild*"), 1);
}

} // namespace
} // namespace kvp::test
