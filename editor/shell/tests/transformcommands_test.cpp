// The transformation commands of the main window: the common-point window opened from the
// menu and from the picture window, its map pick (12/11) into the current row and side, the
// reference-system dialog's refusals and the national conversions of the selection.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/answeringservices.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mainwindowfixture.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/suitestate.h"
#include "editor/calc/systemtransformdialog.h"
#include "editor/calc/transformform.h"
#include "editor/dialogs/picturemanager.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
// These tests drive the real main window through its menu entries, its windows' buttons and clicks
// on the map, then read the outcome from the windows' cells, from drawing() and from the refusals
// collected in answers.errors. The window and the tests share drawing() and suite(), so a test
// puts points, selection and axis order in place before it triggers a command. A map pick needs
// the row and column set first, then the pick button, then the click. The environment registered
// here is owned by GoogleTest and set up before the first test.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

using test::Answers;

class TransformCommands : public test::MainWindowFixture {
  protected:
    test::MainWindowSetup windowSetup() const override { return {.autoAccept = true, .answeringServices = true}; }
    void prepare(DrawingState& d) override {
        // Picks depend on this: a click on a point's position takes that point, and with lines off
        // nothing but a point can attract it.
        d.snapToPoints = true;
        d.snapToLines = false;
        // A window of 100 × 100 units around the origin, unturned, so that (10, 10) and (-30, -30)
        // both lie well inside it and far from each other.
        currentView(d) = view_type{-50, -50, 50, 50, 0};
    }
    // Adds a point behind the last one. newPoint takes number, code and position from the
    // drawing's cur fields, so these are filled before the call and keep their values after it.
    punkttype* point(const QString& number, double x, double y) {
        DrawingState& d = drawing();
        d.curPktnr = number;
        d.curPkode = QStringLiteral("100");
        d.curX = x;
        d.curY = y;
        d.curZ = 1.5;
        punkttype* after = d.pointTail;
        punkttype* p = newPoint(d, after);
        p->vis = p->scaleOK = true;
        return p;
    }
    // Depth-first search in menu order. The text must match exactly, mnemonic ampersand and
    // accents included; an entry's own text is compared before its submenu is entered, so a
    // submenu's title can be found too.
    QAction* find(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions()) {
            if (a->text() == text) return a;
            if (a->menu())
                if (QAction* found = find(a->menu(), text)) return found;
        }
        return nullptr;
    }
    // Searches below the menu bar's titles, which are not compared themselves; nullptr when no
    // menu has the text.
    QAction* entry(const QString& text) {
        for (QAction* top : form->menuBar()->actions())
            if (top->menu())
                if (QAction* a = find(top->menu(), text)) return a;
        return nullptr;
    }

};

TEST_F(TransformCommands, EntriesAreEnabled) {
    for (const char* text : {"&Transformation", "&Transformér (2D/3D)", "S34J --> UTM32", "UTM33 --> S45B"}) {
        SCOPED_TRACE(text);
        QAction* a = entry(QString::fromUtf8(text));
        // Ends the test on a missing entry, since the next line dereferences it.
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->isEnabled());
    }
}

TEST_F(TransformCommands, PickBesideEveryPointWritesRowAndSide) {
    punkttype* p = point(QStringLiteral("17"), 10, 10);
    // Redraws with the new point, so that the later clicks are placed by the window set in
    // prepare.
    form->plotpunkter(0);
    QAction* open = entry(QStringLiteral("&Transformér (2D/3D)"));
    ASSERT_TRUE(open);
    open->trigger();
    // value(0) gives an empty string for an empty list, so a refusal that never came fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(answers.errors.value(0), QStringLiteral("Der er ikke valgt punkter !"));
    // The pointer may still be null here; a refused command may leave the window unmade or hidden.
    EXPECT_FALSE(form->TransFrm && form->TransFrm->isVisible());

    // The flag and the count are set together, because the count has to agree with the flagged
    // points.
    p->selected = true;
    drawing().selCount = 1;
    open->trigger();
    ASSERT_TRUE(form->TransFrm);
    TtransFrm* w = form->TransFrm;
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Punkt transformation"));
    EXPECT_TRUE(w->D3CheckBox->isEnabled());

    // Column 5, row 3, beside every point.
    w->setCurrent(3, colSystemNumber);
    // Marked as picked beforehand, so that the check after the click shows the mark being taken
    // away.
    w->table().setPicked(colSystemNumber, 3, true);
    w->P3UdpegClick();
    EXPECT_EQ(form->machine.State, 12);
    EXPECT_EQ(form->machine.SubState, 11);
    // 40 units from point 17 along both axes, so nothing is snapped to and the cell gets a number
    // made from the row: row 3 gives "3T".
    click(-30, -30);
    EXPECT_EQ(w->table().cell(colSystemNumber, 3), QStringLiteral("3T"));
    EXPECT_FALSE(w->table().picked(colSystemNumber, 3));
    EXPECT_FALSE(w->table().cell(6, 3).isEmpty());
    EXPECT_EQ(form->machine.SubState, 11); // the state stays for the next pick

    // Column 1, row 1, on the point: its number, picked.
    w->setCurrent(1, colLocalNumber);
    w->P3UdpegClick();
    click(10, 10);
    EXPECT_EQ(w->table().cell(colLocalNumber, 1), QStringLiteral("17"));
    EXPECT_TRUE(w->table().picked(colLocalNumber, 1));
    // The height comes along with the snapped point: curZ 1.5 from point(), written with three
    // decimals.
    EXPECT_EQ(w->table().cell(4, 1), QStringLiteral("1.500"));
}

TEST_F(TransformCommands, PictureWindowOpensPictureMode) {
    DrawingState& d = drawing();
    form->Billede2Click();
    ASSERT_TRUE(form->PictF);
    QAction* transform = form->PictF->action(QStringLiteral("Rediger"), QStringLiteral("Trans&formér"));
    ASSERT_TRUE(transform);
    EXPECT_TRUE(transform->isEnabled());
    // No picture is chosen, which is the case the command must refuse.
    d.activePict = -1;
    transform->trigger();
    EXPECT_EQ(answers.errors.value(0), QStringLiteral("Udpeg billede i liste først"));
    EXPECT_FALSE(form->TransFrm && form->TransFrm->isVisible());

    Picture_type& pic = d.pictures[1];
    pic.Used = true;
    // 100 × 50 pixels over a rectangle of 40 × 20 units: 2.5 pixels per unit both ways.
    pic.Bitmap = std::make_shared<QImage>(100, 50, QImage::Format_ARGB32);
    pic.Rect = {-20, -10, 20, 10, 0};
    d.pictureCount = 1;
    d.activePict = 1;
    transform->trigger();
    ASSERT_TRUE(form->TransFrm);
    EXPECT_EQ(form->TransFrm->windowTitle(), QStringLiteral("Billede transformation"));
    EXPECT_FALSE(form->TransFrm->D3CheckBox->isEnabled());
    EXPECT_TRUE(answers.results.contains(QStringLiteral("Helmert transformation")));

    // A local pick in picture mode gives the pixel of the picture under it.
    form->TransFrm->setCurrent(2, colLocalNumber);
    form->TransFrm->P3UdpegClick();
    click(10, 0);
    // The click lands on a whole pixel, so the expected values start from that pixel's world
    // position and not from exactly (10, 0).
    const QPoint at = worldToScreen(d, 10, 0);
    const QPointF world = screenToWorldSnap(d, at.x(), at.y());
    // Pixel columns count from the rectangle's largest x and rows from its largest y. At (10, 0)
    // that is 100 * (20 - 10) / 40 = 25 and 50 * (10 - 0) / 20 = 25.
    EXPECT_EQ(form->TransFrm->table().cell(colImgX, 2), QString::number(std::lround(100 * (20 - world.x()) / 40)));
    EXPECT_EQ(form->TransFrm->table().cell(colImgY, 2), QString::number(std::lround(50 * (10 - world.y()) / 20)));
}

TEST_F(TransformCommands, SystemDialogRefusalsKeepItOpenAndTheDrawing) {
    DrawingState& d = drawing();
    punkttype* p = point(QStringLiteral("1"), -550000, 6200000);
    // Cleared after the point is added, so that a flag set later can only come from the dialog.
    d.drawingChanged = false;
    struct Case {
        const char* axes;
        const char* source;
        const char* target;
        const char* message;
    };
    // The first case is refused for the active system, the second gets past that check and is
    // refused for its pair of systems.
    const Case cases[] = {
        {"EN", "UTM32", "UTM33", "Aktivt koordinatsystem skal være UTM"},
        {"NW", "S34J", "UTM32", "Transformation mellem S34J og UTM32 understøttes ikke"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Emptied for each case, so that the count of one below belongs to this dialog alone.
        answers.errors.clear();
        suite().axisOrder = QString::fromLatin1(c.axes);
        TKMSTransF dialog(d, form.get());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("System transformationer"));
        dialog.ComboBox1->setEditText(QString::fromLatin1(c.source));
        dialog.ComboBox2->setEditText(QString::fromLatin1(c.target));
        dialog.Button1Click();
        ASSERT_EQ(answers.errors.size(), 1);
        EXPECT_TRUE(answers.errors[0].startsWith(QString::fromUtf8(c.message))) << answers.errors[0].toStdString();
        // A QDialog's result stays 0 until it is accepted, so the refusal has not closed it with
        // success.
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(p->xp, -550000);
        EXPECT_FALSE(d.drawingChanged);
    }
}

// The entry can be triggered, but the conversion is refused with one message and the selected
// point stays where it was.
TEST_F(TransformCommands, NationalConversionSaysNotSupported) {
    DrawingState& d = drawing();
    punkttype* p = point(QStringLiteral("1"), -550000, 6200000);
    p->selected = true;
    d.selCount = 1;
    suite().axisOrder = QStringLiteral("NE");
    QAction* a = entry(QStringLiteral("UTM32 --> S34J"));
    ASSERT_TRUE(a);
    a->trigger();
    ASSERT_EQ(answers.errors.size(), 1);
    EXPECT_TRUE(answers.errors[0].startsWith(QStringLiteral("Transformation mellem UTM32 og S34J")));
    EXPECT_EQ(p->xp, -550000);
}

} // namespace
} // namespace kvp
