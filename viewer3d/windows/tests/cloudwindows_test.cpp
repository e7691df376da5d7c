// The point-function, path and data import windows: their lists from the 3D code table, the
// controls each choice enables, the data import's placing at the target, and their captions and
// texts under a real X server.
#include "viewer3d/windows/importwindow.h"
#include "viewer3d/windows/pathwindow.h"
#include "viewer3d/windows/pointfunctionwindow.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Registered while globals are initialised, so gtest sets it up before the first test; widgets
// cannot be created without a QApplication.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new AppEnvironment<QApplication>);
// Has two uses: being set marks the child run under Xvfb, and its value is the folder for the
// screenshots.
const char* childVariable = "KVP_XVFB_CLOUDWINDOWS";

// Builds a table from type and code pairs. Entries are numbered from 1 by the count so far, and
// all share one theme, so tests differ only in the type and code they list.
Code3DTable tableOf(std::initializer_list<std::pair<const char*, const char*>> rows) {
    Code3DTable t;
    for (const auto& [type, code] : rows) {
        table_data_3d e = Code3DTable::defaultEntry(t.count() + 1);
        e.mat_type = QString::fromLatin1(type);
        e.mat_code = QString::fromLatin1(code);
        e.mat_theme = QStringLiteral("Sti");
        t.append(e);
    }
    return t;
}

// One fixed-format record without a line end. The height is the last argument, after y and x, and
// the code is 12.0 throughout, which lets the import test see whether a code was replaced.
QString point(const QString& number, double y, double x, double z) {
    PointFields f;
    f.number = number;
    f.code = QStringLiteral("12.0");
    f.origin = QStringLiteral("-");
    f.y = y, f.x = x, f.z = z;
    return FormatPointRecordFixed(f);
}

// Writes a header line and two points with heights 10 and 20, on which the import test's expected
// numbers rest. The file is closed when f goes out of scope, so its content is on disk before a
// window reads it. It lives as long as tmp.
QString catalogue(const QTemporaryDir& tmp) {
    const QString name = tmp.filePath(QStringLiteral("model.pkt"));
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((QStringLiteral(" 8 model\r\n") + point("1", 0, 0, 10) + "\r\n" + point("2", 2, 2, 20) + "\r\n").toLatin1());
    return name;
}

} // namespace

TEST(PointFunctionWindow, ListsFromTheCodeTableAndTheRegionChoices) {
    const Code3DTable table = tableOf({{"CUBE", "300"}, {"POINT", "500"}, {"POLYGON", "100"}});
    // Declared before the window, which writes its choices into it; the checks below read them
    // from here, not from the controls.
    CloudFunctionInputs inputs;
    inputs.size = 7.5;
    inputs.group = QStringLiteral("500");
    TpntFuncF w(table, inputs);
    w.show();
    EXPECT_EQ(w.windowTitle(), u"Punktsky");
    // "Alle" and the one POINT code; the CUBE and POLYGON rows do not count as point groups.
    EXPECT_EQ(w.groupList()->count(), 2);
    EXPECT_EQ(w.groupList()->itemText(0), u"Alle | Alle Punktgrupper");
    EXPECT_EQ(inputs.group, u"Alle"); // showing chooses all groups
    EXPECT_EQ(w.sizeBox()->value(), 7.5);
    // The new code starts at the table's first row, with its type taken along.
    EXPECT_EQ(inputs.newCode, u"300");
    EXPECT_EQ(inputs.newType, u"CUBE");
    w.groupList()->setCurrentIndex(1);
    EXPECT_EQ(inputs.group, u"500");
    w.groupList()->setCurrentIndex(0);
    EXPECT_EQ(inputs.group, u"Alle");

    EXPECT_FALSE(w.placeButton()->isEnabled()); // "Område" cleared on show
    // With the area on, region choice 0 allows placing at the target and locks the dimensions, and
    // choice 2 does the reverse. Going back to 0 shows that the switch works both ways.
    w.areaBox()->setChecked(true);
    EXPECT_TRUE(w.placeButton()->isEnabled());
    EXPECT_FALSE(w.dimensionGroup()->isEnabled());
    w.regionButton(2)->setChecked(true);
    EXPECT_FALSE(w.placeButton()->isEnabled());
    EXPECT_TRUE(w.dimensionGroup()->isEnabled());
    w.regionButton(0)->setChecked(true);
    EXPECT_TRUE(w.placeButton()->isEnabled());
    EXPECT_FALSE(w.dimensionGroup()->isEnabled());

    w.heightBox()->setChecked(true);
    w.minBox()->setValue(12.25);
    w.maxBox()->setValue(40);
    int copies = 0;
    QObject::connect(&w, &TpntFuncF::copyRequested, [&] { ++copies; });
    // One click must give one request, with the area, the height interval and its lower limit
    // already in inputs.
    w.copyButton()->click();
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(inputs.area);
    EXPECT_TRUE(inputs.heightInterval);
    EXPECT_EQ(inputs.minHeight, 12.25);
    w.setSizeStep(0.1);
    EXPECT_EQ(w.sizeStepButton()->toolTip(), u"Step: 0.1");

    // An empty table still offers "Alle", but there is no new code to give the points, so copying
    // is disabled.
    Code3DTable empty;
    CloudFunctionInputs none;
    TpntFuncF bare(empty, none);
    bare.show();
    EXPECT_EQ(bare.groupList()->count(), 1);
    EXPECT_EQ(bare.newCodeList()->count(), 0);
    EXPECT_FALSE(bare.copyButton()->isEnabled());
}

// The camera options unlock in steps: the camera box enables the follow box, and that in turn
// enables the offsets. The code list takes the two POINT rows and leaves out the CUBE.
TEST(PathWindow, CameraOptionsEnableInTurnAndTheCodeListHoldsPointCodes) {
    const Code3DTable table = tableOf({{"CUBE", "300"}, {"POINT", "500"}, {"POINT", "510"}});
    TpathF w(table);
    w.show();
    EXPECT_EQ(w.windowTitle(), u"Bevægelse");
    EXPECT_EQ(w.codeList()->count(), 2);
    EXPECT_EQ(w.pathCode(), u"500");
    EXPECT_TRUE(w.startButton()->isEnabled());
    EXPECT_FALSE(w.pauseButton()->isEnabled());
    EXPECT_FALSE(w.stopButton()->isEnabled());
    EXPECT_FALSE(w.followBox()->isEnabled());
    w.cameraBox()->setChecked(true);
    EXPECT_TRUE(w.followBox()->isEnabled());
    EXPECT_FALSE(w.cameraOffset(0)->isEnabled());
    w.followBox()->setChecked(true);
    EXPECT_TRUE(w.cameraOffset(2)->isEnabled());
    EXPECT_EQ(w.cameraOffset(0)->value(), 10);
    EXPECT_TRUE(w.options().follow);
    EXPECT_EQ(w.speedBox()->value(), 90);
    // Running swaps the buttons: start goes off and stop comes on.
    w.setRunning(true);
    EXPECT_FALSE(w.startButton()->isEnabled());
    EXPECT_TRUE(w.stopButton()->isEnabled());
    int closings = 0;
    QObject::connect(&w, &TpathF::closing, [&] { ++closings; });
    // The owner learns of the closing through a signal, which must come exactly once.
    w.close();
    EXPECT_EQ(closings, 1);
}

TEST(ImportWindow, LoadsOnlyAfterUpdateAndPlacesAtTheTarget) {
    // suite() is shared by the whole process, so a copy is taken here and put back at the end of
    // the test; otherwise the axis order and code system would leak into other tests.
    const SuiteTables saved = suite();
    suite().axisOrder = QStringLiteral("NW");
    suite().codeSystemType = 3;
    QTemporaryDir tmp;
    const QString file = catalogue(tmp);
    const Code3DTable table = tableOf({{"POINT", "500"}, {"CUBE", "300"}});
    // Each case holds the button and the two expected heights, for points at 10 and 20 and a
    // target at 100. Button 1 puts the lowest point on the target: +90 gives 100 and 110. Button 0
    // puts the middle, 15, there: +85 gives 95 and 105. Button 2 adds the target's height as it
    // is: 110 and 120.
    const std::tuple<int, double, double> cases[] = {{1, 100, 110}, {0, 95, 105}, {2, 110, 120}};
    for (const auto& [centre, first, second] : cases) {
        TimportDataF w(table, {"Y", "X", "H"});
        EXPECT_EQ(w.windowTitle(), u"Indlæs data");
        EXPECT_EQ(w.newCodeList()->count(), 2); // the empty item and the one POINT code
        w.fileField()->setEditText(file);
        EXPECT_FALSE(w.loadButton()->isEnabled());
        // Calls load() directly, past the disabled button, to show that the method itself refuses
        // before an update.
        w.load(); // not before "&Opdatér"
        EXPECT_TRUE(w.loadedLines().isEmpty());
        w.updateButton()->click();
        EXPECT_TRUE(w.loadButton()->isEnabled());
        EXPECT_EQ(w.countField()->text(), u"2");
        // The fields are indexed in the order of the axis names given to the window: 2 is the
        // height, with minimum 10, and 0 is Y, with maximum 2.
        EXPECT_EQ(w.minField(2)->text(), u"10.000");
        EXPECT_EQ(w.maxField(0)->text(), u"2.000");
        w.setTarget({1000, 2000, 100});
        w.placeBox()->setChecked(true);
        w.centreButton(centre)->setChecked(true);
        w.loadButton()->click();
        ASSERT_EQ(w.result(), QDialog::Accepted);
        ASSERT_EQ(w.loadedLines().size(), 3);
        PointFields a, b;
        ASSERT_TRUE(ParsePointRecord(w.loadedLines()[1], a));
        ASSERT_TRUE(ParsePointRecord(w.loadedLines()[2], b));
        EXPECT_NEAR(a.z, first, 1e-6) << centre;
        EXPECT_NEAR(b.z, second, 1e-6) << centre;
        // No new code was chosen, so placing changes the position and leaves the code from the
        // file.
        EXPECT_EQ(a.code, u"12.0");
    }
    // Without placing, the lines stay as in the file; a missing file is said and enables nothing.
    TimportDataF plain(table, {"Y", "X", "H"});
    plain.fileField()->setEditText(file);
    plain.updateButton()->click();
    // A new code is picked here, yet loadedLines must still hold the record exactly as written,
    // with its 12.0.
    plain.newCodeList()->setCurrentIndex(1);
    plain.loadButton()->click();
    EXPECT_EQ(plain.loadedLines()[1], point("1", 0, 0, 10));
    // Takes the place of the real message display while scope lives, so the error about the
    // missing file can be counted and does not wait for a user.
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    TimportDataF missing(table, {"Y", "X", "H"});
    missing.fileField()->setEditText(tmp.filePath(QStringLiteral("borte.pkt")));
    EXPECT_FALSE(missing.update());
    EXPECT_FALSE(missing.loadButton()->isEnabled());
    EXPECT_EQ(messages.shown().size(), 1);
    suite() = saved;
}

// Does its work only when started by the Xvfb test below; in an ordinary run the variable is empty
// and it skips.
TEST(XvfbCloudWindowsChild, CaptionsAndTextsShow) {
    const QString shots = qEnvironmentVariable(childVariable);
    if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    const Code3DTable table = tableOf({{"CUBE", "300"}, {"POINT", "500"}});
    CloudFunctionInputs inputs;
    TpntFuncF points(table, inputs);
    test::expectCaptionAndTexts(&points, QStringLiteral("Punktsky"), shots + QStringLiteral("/pntfunc.png"),
                                [](const QWidget* c) { return c->isEnabled(); });
    TpathF path(table);
    test::expectCaptionAndTexts(&path, QStringLiteral("Bevægelse"), shots + QStringLiteral("/path.png"),
                                [](const QWidget* c) { return c->isEnabled(); });
    TimportDataF import(table, {"Y", "X", "H"});
    const QImage shot = test::expectCaptionAndTexts(&import, QStringLiteral("Indlæs data"), shots + QStringLiteral("/import.png"),
                                                   [](const QWidget* c) { return c->isEnabled(); });
    EXPECT_FALSE(import.loadButton()->isEnabled());
    EXPECT_FALSE(shot.isNull());
}

// Starts the child test above under Xvfb. With the variable set it skips, so a child run cannot
// start another.
TEST(XvfbCloudWindows, UnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbCloudWindowsChild.*"), 1);
}
