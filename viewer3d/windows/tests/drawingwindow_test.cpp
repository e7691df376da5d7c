// The drawing window "Tegn objekter": its code list (drawable codes only, sorted by a header
// double click with numbers before texts), the find field, starting to collect from the list or
// the finish button, the snap switches that exclude each other, the text controls of text
// types, a number field that refuses a bad text, and closing while collecting.
#include "viewer3d/windows/drawingwindow.h"

#include "common/dialogs/bmspinedit.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"
#include "viewer3d/core/codetable3d.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Registering in a static initializer puts the QApplication in place before the first test builds
// a widget. GoogleTest takes ownership of the environment, so nothing here deletes it.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new AppEnvironment<QApplication>);
// Links the launcher test at the end to the child test. Empty means an ordinary run; otherwise the
// value is the folder for the child's screenshots.
const char* childVariable = "KVP_XVFB_DRAWING_WINDOW";

// The order matters: 10 stands before 9 and A1 comes first, so neither the given order nor a plain
// text sort passes for the expected one. Tests also address rows by position, row 1 being code 10
// (TEXT) and row 2 code 9 (CUBE), so a new entry belongs behind these.
Code3DTable codes() {
    Code3DTable table;
    const std::pair<const char*, const char*> entries[] = {
        {"A1", "LINE"}, {"10", "TEXT"}, {"9", "CUBE"}, {"7", "MESH"}, {"8", "PLANE"}, {"12", "FIRE"}};
    for (const auto& [code, type] : entries) {
        table_data_3d e = Code3DTable::defaultEntry(1);
        e.mat_code = QLatin1String(code);
        e.mat_type = QLatin1String(type);
        e.mat_theme = QStringLiteral("Tema");
        table.append(e);
    }
    return table;
}

// Records what the window asks of its surroundings: two counters, the last status text and the
// last state of the stop command. The functions capture this, so a Host must outlive the window
// that uses them; the tests declare it before the window for that reason.
struct Host {
    int finished = 0, placed = 0;
    QString status;
    bool stopEnabled = false;
    DrawingHost functions() {
        DrawingHost h;
        h.finishObject = [this] { ++finished; };
        h.placePoint = [this] { ++placed; };
        h.status = [this](const QString& s) { status = s; };
        h.enableStopDrawing = [this](bool on) { stopEnabled = on; };
        return h;
    }
};

// Reads the cells from top to bottom in their present row order, so a sort shows in the result.
// Each cell must have an item, since the pointer is used unchecked.
QStringList column(const QTableWidget* grid, int c) {
    QStringList cells;
    for (int r = 0; r < grid->rowCount(); ++r) cells << grid->item(r, c)->text();
    return cells;
}

} // namespace

TEST(DrawingWindow, ListsDrawableCodesAndSortsNumbersBeforeTexts) {
    DrawingState state;
    Host host;
    TobjRedF w(state, host.functions());
    w.fillCodes(codes());
    // The FIRE code behind the last drawable one is left out; the MESH code before it stays.
    EXPECT_EQ(column(w.grid(), 0), (QStringList{"A1", "10", "9", "7", "8"}));
    // Row 3 is code 7; the third column shows a readable name for the type MESH, not the word from
    // the table.
    EXPECT_EQ(column(w.grid(), 2)[3], u"Flade(Mesh)");
    // By text, 10 would come before 7. By value the numbers give 7, 8, 9, 10, and A1, which is no
    // number, follows them.
    w.sortByColumn(0);
    EXPECT_EQ(column(w.grid(), 0), (QStringList{"7", "8", "9", "10", "A1"}));
}

TEST(DrawingWindow, FindFieldChoosesACodeWithoutStartingToDraw) {
    DrawingState state;
    Host host;
    TobjRedF w(state, host.functions());
    w.fillCodes(codes());
    // isVisible() is true only when the parents are shown too, so the visibility checks below need
    // the window on screen.
    w.show();
    // Both A1 and 10 contain a 1, and 10 even starts with it, but only a whole code counts as
    // found.
    w.findField()->setText(QStringLiteral("1"));
    EXPECT_FALSE(w.finishButton()->isVisible());
    EXPECT_TRUE(w.chooseLabel()->isVisible());
    w.findField()->setText(QStringLiteral("10"));
    EXPECT_TRUE(w.finishButton()->isVisible());
    EXPECT_TRUE(w.placeButton()->isVisible());
    EXPECT_TRUE(w.placeLabel()->isVisible());
    EXPECT_EQ(state.drawType, u"TEXT");
    // Finding a code sets the type but not the draw mode; a click on a row, tested below, does
    // both.
    EXPECT_FALSE(state.drawMode);
    // The list is unsorted here, so code 10 keeps its table position, row 1.
    EXPECT_EQ(w.grid()->currentRow(), 1);
}

TEST(DrawingWindow, ListRowsStartCollectingAndTheFinishButtonEndsIt) {
    DrawingState state;
    Host host;
    TobjRedF w(state, host.functions());
    w.fillCodes(codes());
    w.show();
    w.gridClicked(-1); // the header row
    EXPECT_FALSE(state.drawMode);
    // Row 2 holds code 9, a CUBE; the click both chooses it and starts collecting.
    w.gridClicked(2);
    EXPECT_TRUE(state.drawMode);
    EXPECT_EQ(state.drawCode, u"9");
    EXPECT_EQ(state.drawType, u"CUBE");
    EXPECT_EQ(host.status, u"Udpeg 1. punkt");
    EXPECT_TRUE(host.stopEnabled);
    EXPECT_FALSE(w.textField()->isVisible());
    // The window is 330 high for a type without text and 410 once the text controls are visible,
    // as checked again after the change to TEXT.
    EXPECT_EQ(w.height(), 330);
    // Another row while collecting drops the points and goes on with the new code.
    state.buffer = {{1, 2, 3}};
    w.gridClicked(1);
    EXPECT_TRUE(state.buffer.empty());
    EXPECT_EQ(state.drawType, u"TEXT");
    EXPECT_TRUE(w.textField()->isVisible());
    EXPECT_TRUE(w.rotationField()->isVisible());
    EXPECT_EQ(w.height(), 410);
    // The change of code threw the collected point away without handing an object to the host.
    EXPECT_EQ(host.finished, 0);
    // The button works both ways: while collecting it finishes the object, and when idle, as
    // further down, it starts collecting with the code chosen.
    w.finishClicked();
    EXPECT_EQ(host.finished, 1);
    EXPECT_FALSE(state.drawMode);
    EXPECT_FALSE(host.stopEnabled);
    EXPECT_TRUE(w.grid()->isEnabled());
    EXPECT_FALSE(w.finishButton()->isVisible());
    // Started by the finish button the list is locked until the object is finished.
    w.findField()->setText(QStringLiteral("A1"));
    w.finishClicked();
    EXPECT_TRUE(state.drawMode);
    EXPECT_FALSE(w.grid()->isEnabled());
    // Closing while collecting finishes the object.
    w.close();
    // The count goes from 1 to 2, so closing takes the same way through finishObject as the button
    // does.
    EXPECT_EQ(host.finished, 2);
    EXPECT_FALSE(state.drawMode);
}

TEST(DrawingWindow, SnapSwitchesExcludeEachOtherAndBadNumbersChangeNothing) {
    DrawingState state;
    state.drawDeltaZ = 1.5;
    Host host;
    TobjRedF w(state, host.functions());
    w.setCloudsExist(true);
    w.setGridDrawn(true);
    w.show();
    w.snapGridBox()->setChecked(true);
    // Checking the second switch must clear the first in both places, the box on screen and the
    // flag in the drawing state.
    w.snapCloudBox()->setChecked(true);
    EXPECT_FALSE(w.snapGridBox()->isChecked());
    EXPECT_TRUE(state.snapToCloud);
    EXPECT_FALSE(state.snapToGrid);

    // The scripted presenter collects messages instead of opening a box that would wait for a
    // user. It is declared before the scope that refers to it, so it is destroyed after it.
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    w.deltaZField()->editor()->setFocus();
    // Each character of this text can occur in a number, yet the whole is none; the check comes
    // when Return commits the field.
    w.deltaZField()->editor()->setText(QStringLiteral("1-2"));
    QTest::keyClick(w.deltaZField()->editor(), Qt::Key_Return);
    // ASSERT rather than EXPECT, because the next line reads the first message and must not run on
    // an empty list.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, u"Indtast gyldigt tal");
    EXPECT_DOUBLE_EQ(state.drawDeltaZ, 1.5);
    // The refused text is gone as well: the field is back at the value the state still holds.
    EXPECT_DOUBLE_EQ(w.deltaZField()->value(), 1.5);
    // A value set from code reaches the state just as a typed one does, and it may be negative.
    w.deltaZField()->setValue(-2.25);
    EXPECT_DOUBLE_EQ(state.drawDeltaZ, -2.25);
    // The rotation goes round past either end.
    w.rotationField()->setValue(-10);
    // -10 + 360 = 350. At the other end 360 itself becomes 0, so a full turn is not kept as 360.
    EXPECT_DOUBLE_EQ(state.textRotation, 350);
    w.rotationField()->setValue(360);
    EXPECT_DOUBLE_EQ(state.textRotation, 0);
}

TEST(DrawingWindow, KeepsItsPlacementFromOneRunToTheNext) {
    DrawingState state;
    Host host;
    QRect placed;
    {
        TobjRedF w(state, host.functions());
        w.show();
        w.setGeometry(140, 120, 330, 360);
        // Read back instead of repeating the numbers above, so the comparison holds even if the
        // window limits its size.
        placed = w.geometry();
        w.close();
    }
    // The first window is already destroyed, so the placement must come from what was stored. This
    // one is never shown: the constructor alone has to restore it. The height is left out, as it
    // depends on the chosen type.
    TobjRedF again(state, host.functions());
    EXPECT_EQ(again.geometry().topLeft(), placed.topLeft());
    EXPECT_EQ(again.geometry().width(), placed.width());
}

TEST(XvfbDrawingWindowChild, CaptionListAndMessageOnScreen) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    DrawingState state;
    // Set before the window exists, so that filling the list finds a code to choose without a
    // click.
    state.drawCode = QStringLiteral("A1");
    Host host;
    TobjRedF w(state, host.functions());
    w.fillCodes(codes());
    const QString shots = qEnvironmentVariable(childVariable);
    // Disabled controls are drawn in grey.
    test::expectCaptionAndTexts(&w, QStringLiteral("Tegn objekter"), shots + QStringLiteral("/drawingwindow.png"),
                                [](const QWidget* c) { return c->isEnabled(); });
    EXPECT_TRUE(w.finishButton()->isVisible()) << "the code from the drawing state is chosen";
    // A double click on the "Kode" header sorts the rows: 9 before 10 before A1.
    QHeaderView* header = w.grid()->horizontalHeader();
    // Five pixels into the first section and half way down the header, in the coordinates of the
    // header's viewport, which is also the widget that gets the click.
    const QPoint at(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Lets the event loop run, so that the sorted rows are painted before the picture is taken.
    QTest::qWait(50);
    EXPECT_EQ(column(w.grid(), 0), (QStringList{"7", "8", "9", "10", "A1"}));
    const QImage shot = test::xShot(&w, shots + QStringLiteral("/drawingwindow_sorted.png"));
    ASSERT_FALSE(shot.isNull());
    // The first row's cell shows its code in dark text.
    const QRect cell = w.grid()->visualItemRect(w.grid()->item(0, 0));
    // visualItemRect() counts from the grid's viewport while the picture covers the window, so the
    // corner has to be mapped over.
    const QRect inWindow(w.grid()->viewport()->mapTo(&w, cell.topLeft()), cell.size());
    EXPECT_GT(test::darkPixels(shot, inWindow, 160), 3);

    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    w.activateWindow();
    w.deltaZField()->editor()->setFocus();
    // The selection makes the typed characters replace the old number instead of joining it.
    // Unlike setText(), key clicks also pass through the field's own key handling.
    w.deltaZField()->editor()->selectAll();
    QTest::keyClicks(w.deltaZField()->editor(), QStringLiteral("--"));
    QTest::keyClick(w.deltaZField()->editor(), Qt::Key_Return);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, u"Indtast gyldigt tal");
    EXPECT_DOUBLE_EQ(state.drawDeltaZ, 0);
    w.close();
}

// Starts this program again with the variable set and the filter below. The filter must keep
// matching the child test's suite name, or the child run would find nothing to do.
TEST(XvfbDrawingWindow, UnderARealXServer) {
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbDrawingWindowChild.*"), 1);
}
