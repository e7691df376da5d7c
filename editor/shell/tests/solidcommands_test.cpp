// The main window's solids, 3D constructions, parametric objects, code lists and picture size,
// offscreen: the commands' dialogs answered, clicks on the map, the drawing read back.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/answeringservices.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mainwindowfixture.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codes.h"
#include "common/data/listfiles.h"
#include "editor/calc/cylinderform.h"
#include "editor/calc/extrudeform.h"
#include "editor/calc/parametricform.h"
#include "editor/calc/revolutionform.h"
#include "editor/dialogs/coordinatedialog.h"
#include "editor/dialogs/picturemanager.h"
#include "editor/dialogs/picturesizedialog.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/groups.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <set>

namespace {
// A namespace-scope initialiser runs before main starts the tests, which is when googletest must
// be told of an environment. Googletest takes ownership of the object, so nothing here deletes it.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// Command tests that share one main window. A test usually registers an answer for the dialog,
// calls the menu handler, checks the machine's state, clicks in world coordinates and reads back
// the points that were added.
class SolidCommands : public test::MainWindowFixture {
  protected:
    test::MainWindowSetup windowSetup() const override { return {.autoAccept = true, .answeringServices = true}; }
    // Snapping is off so that clicks land on the coordinates given; a test that must pick existing
    // points turns snapToPoints on itself. The view spans -50 to 50 both ways, so click targets
    // have to stay within it. The replot comes last because it has to use the new view.
    void prepare(DrawingState& d) override {
        d.snapToPoints = false;
        d.snapToLines = false;
        d.activeHeight = 0;
        currentView(d) = view_type{-50, -50, 50, 50, 0};
        form->plotpunkter(0);
    }
    // Joins the gkod of the added points in drawing order, so one comparison checks both number
    // and shape: a closed four-sided face reads "11118", a triangle "118". Points a test adds
    // itself count too and come first.
    QString addedDigits() const {
        QString s;
        for (const punkttype* p : added())
            s += QString::number(p->gkod);
        return s;
    }
    // Expects a single digit, 0 to 9, since it is added to the character '0'. Points follow each
    // other in the drawing's list, so a line or face is built by calling this corner by corner.
    punkttype* add(int digit, double x, double y, double z) {
        return addCodedPoint(drawing(), QChar(u'0' + digit), QStringLiteral("-"), x, y, z);
    }

};

TEST_F(SolidCommands, FlatBoxIsItsBottomAloneInANewGroupAndTheStateStays) {
    DrawingState& d = drawing();
    // Read before the command runs, because the box itself raises the highest group number.
    const int32_t group = getMaxGroup(d) + 1;
    // The answer has to be waiting before the command is called: the handler returns only once its
    // modal dialog is closed. The hidden third field shows that a flat box asks for no height.
    onNextModal([](QWidget* w) {
        auto* f = static_cast<TgetCoordF*>(w);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Boks"));
        EXPECT_FALSE(f->Edit3->isVisible());
        f->Edit1->setText(QStringLiteral("4"));
        f->Edit2->setText(QStringLiteral("3"));
        f->okButton->click();
    });
    form->Boksbh1Click();
    ASSERT_EQ(form->machine.State, 942);
    // Set after the dialog but before the click, which shows that the height is taken when the box
    // is placed, not when the command starts.
    d.activeHeight = 5;
    click(10, 10);
    EXPECT_EQ(addedDigits(), QStringLiteral("11118"));
    std::set<int32_t> groups;
    for (const punkttype* p : added()) {
        groups.insert(p->grp);
        EXPECT_DOUBLE_EQ(p->zp, 5);
    }
    EXPECT_EQ(groups, std::set<int32_t>{group});
    EXPECT_EQ(d.curGrp, 0);
    // The command stays armed, so the second click places another box of the same size without a
    // new dialog. The digits then hold two closed faces, ten points in all.
    EXPECT_EQ(form->machine.State, 942);
    click(20, 20);
    EXPECT_EQ(addedDigits(), QStringLiteral("1111811118"));
    EXPECT_NEAR(form->solidWidth, 4, 1e-9);
}

// The undo level is compared as well as the state, since a cancelled command must not leave an
// undo copy that undoes nothing.
TEST_F(SolidCommands, CancelledDimensionsChangeNothing) {
    const int undo = drawing().undoLevels;
    onNextModal([](QWidget* w) { static_cast<TgetCoordF*>(w)->cancelButton->click(); });
    form->Kasse1Click();
    EXPECT_NE(form->machine.State, 942);
    EXPECT_EQ(drawing().undoLevels, undo);
}

TEST_F(SolidCommands, SpiralOfNoTurnIsRefusedAndOneTurnGives36Points) {
    // The third answer is the number of turns. With 0 the command reports an error and never
    // reaches its placing state, so no click is needed here.
    answers.inputs = {QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("0")};
    form->Spiral1Click();
    EXPECT_NE(form->machine.State, 946);
    ASSERT_FALSE(answers.errors.isEmpty());
    answers.inputs = {QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("1")};
    answers.yesNo = {false}; // not conical
    form->Spiral1Click();
    ASSERT_EQ(form->machine.State, 946);
    drawing().activeHeight = 2;
    click(0, 0);
    const auto p = added();
    ASSERT_EQ(p.size(), 36u);
    // The click is made at height 2 and the second answer was 7, so the last of the 36 points lies
    // at 2 + 7 = 9.
    EXPECT_NEAR(p.back()->zp, 9, 1e-9);
}

TEST_F(SolidCommands, ConeOfFortyStepsHasFortyTrianglesAndNoTop) {
    DrawingState& d = drawing();
    form->Orto3D1Click();
    ASSERT_EQ(form->machine.State, 952);
    click(0, 0);
    // Both axis clicks hit the same spot on the map, so only the height separates them. The first
    // is made at 0, this one at 10, which gives an upright axis; without the change the two ends
    // would coincide.
    d.activeHeight = 10;
    onNextModal([](QWidget* w) {
        auto* f = static_cast<Tcylinder1F*>(w);
        EXPECT_EQ(f->SpinEdit3->value(), 40);
        f->SpinEdit2->setValue(0);
        f->CheckBox2->setChecked(true);
        f->OKButton->click();
    });
    click(0, 0);
    // Each of the 40 steps gives one closed triangle, "118", 120 points in all. A top face would
    // show up as extra digits.
    EXPECT_EQ(addedDigits(), QString(QStringLiteral("118")).repeated(40));
    EXPECT_EQ(form->machine.State, 100);
    EXPECT_TRUE(d.drawingChanged);
}

// Seen from the first corner, the quad splits along the diagonal from (0,0) to (10,10). The line
// passes from z 5 to z -5, so it meets the face halfway, at (2.25, 8.25, 0). There y is greater
// than x, which puts the hit in the triangle with corner (0,10), the second one.
TEST_F(SolidCommands, LineThroughAQuadsSecondTriangleIsInside) {
    DrawingState& d = drawing();
    add(1, 0, 0, 0);
    add(1, 10, 0, 0);
    add(1, 10, 10, 0);
    add(1, 0, 10, 0);
    add(8, 0, 0, 0);
    add(1, 2, 8, 5);
    add(9, 2.5, 8.5, -5);
    d.snapToPoints = true;
    form->plotpunkter(0);
    const int points = count();
    form->Linjeflade1Click();
    ASSERT_EQ(form->machine.State, 507);
    // With snapping on, this picks the line by its end point; the next click picks the quad by a
    // corner.
    click(2, 8);
    ASSERT_EQ(form->machine.ClickStep, 2);
    click(10, 10);
    ASSERT_EQ(count(), points + 1);
    EXPECT_EQ(form->panelText(0), QStringLiteral("Inde"));
    EXPECT_NEAR(d.pointTail->zp, 0, 1e-9);
    EXPECT_NEAR(d.pointTail->xp, 2.25, 1e-9);
    EXPECT_EQ(d.pointTail->gkod, 0);
}

TEST_F(SolidCommands, ParametricPointsArePlacedAtTheClick) {
    DrawingState& d = drawing();
    onNextModal([](QWidget* w) {
        auto* f = static_cast<TCalcExp*>(w);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Parametrisk objekt"));
        f->XEdit->setText(QStringLiteral("u"));
        f->YEdit->setText(QStringLiteral("v"));
        f->ZEdit->setText(QStringLiteral("u+v"));
        // One value per line, u first and then v. Going to 1 in steps of 0.5 gives three values
        // each, hence the nine points expected below.
        f->ValuesMax->setPlainText(QStringLiteral("1\n1"));
        f->ValuesDelta->setPlainText(QStringLiteral("0.5\n0.5"));
        f->RadioGroup1->button(2)->setChecked(true);
        f->CalcBtn->click();
    });
    form->Parametriskobjekt1Click();
    ASSERT_EQ(form->machine.State, 603);
    EXPECT_EQ(form->machine.SubState, 1);
    EXPECT_EQ(form->panelText(1), QStringLiteral("Udpeg placering"));
    d.activeHeight = 3;
    click(10, 20);
    EXPECT_EQ(addedDigits(), QStringLiteral("000000000"));
    const auto p = added();
    ASSERT_FALSE(p.empty());
    EXPECT_NEAR(p.back()->xp - p.front()->xp, 1, 1e-9);
    // The last point has u = v = 1, so its own height is 2, and the active height of 3 at the
    // click lifts it to 5.
    EXPECT_NEAR(p.back()->zp, 5, 1e-9);
    EXPECT_EQ(form->machine.State, 100);
    EXPECT_EQ(d.curGrp, 0);
}

TEST_F(SolidCommands, CodeConversionTakesItsUndoCopyAndMarksTheDrawingChanged) {
    DrawingState& d = drawing();
    punkttype* p = addCodedPoint(d, QLatin1Char('1'), QStringLiteral("100"), 1, 1, 0);
    SuiteLists& l = suiteLists();
    // The conversion table is filled from index 1, so a count of 1 covers just this pair.
    l.convertFrom[1] = QStringLiteral("100");
    l.convertTo[1] = QStringLiteral("200");
    l.convertCount = 1;
    // Cleared after the point is added, so that the flag checked at the end can only come from the
    // conversion.
    d.drawingChanged = false;
    const int undo = d.undoLevels;
    onNextModal([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    form->Konvertrkoder1Click();
    EXPECT_EQ(PktnrBase(p->pkode), QStringLiteral("200"));
    EXPECT_EQ(d.undoLevels, undo + 1);
    EXPECT_TRUE(d.drawingChanged);
}

TEST_F(SolidCommands, PictureSizeKeepsTheCornerAndTheManagerOffersIt) {
    DrawingState& d = drawing();
    Picture_type& pic = d.pictures[1];
    pic.Used = pic.Vis = true;
    pic.PictName = QStringLiteral("kort");
    pic.Bitmap = std::make_shared<QImage>(200, 100, QImage::Format_RGB32);
    pic.Rect = pic.RectOrig = view_type{100, 50, 300, 150, 0};
    d.activePict = 1;
    onNextModal([](QWidget* w) {
        auto* f = static_cast<TPictSizeF*>(w);
        // Unlocking lets the width change alone. The picture is 200 wide from 100 to 300; at 400
        // the right and bottom edges stay put and the left one moves to 300 - 400 = -100. RectOrig
        // has to follow Rect.
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Billedstørrelse"));
        f->lockBox->setChecked(false);
        f->Edit2->setText(QStringLiteral("400"));
        f->okButton->click();
    });
    form->PictSizeAdjust(1);
    EXPECT_DOUBLE_EQ(pic.Rect.xmax, 300);
    EXPECT_DOUBLE_EQ(pic.Rect.ymin, 50);
    EXPECT_DOUBLE_EQ(pic.Rect.xmin, -100);
    EXPECT_DOUBLE_EQ(pic.RectOrig.xmin, -100);

    // The manager is built after the picture is in place and active. The entry is looked up by its
    // full text, including the ampersand that marks the shortcut letter.
    TPictF manager(d, form->pictureHost());
    QAction* info = nullptr;
    for (QAction* menu : manager.menuBar->actions())
        for (QAction* a : menu->menu()->actions())
            if (a->text() == QStringLiteral("&Vis info")) info = a;
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isEnabled());
}

TEST_F(SolidCommands, EntriesThisWorkEnables) {
    // The texts are matched as the menu shows them. Some hold Danish letters, so they are decoded
    // as UTF-8 before the lookup.
    for (const char* text : {"Omfangs-objekt", "Dan Asc grid-fil", "Vis (liste)", "Parametrisk objekt",
                             "Omdrejnings-objekt", "Konvertér koder", "Indsæt Info", "Cylinder"}) {
        QAction* a = menuEntry(QString::fromUtf8(text));
        ASSERT_TRUE(a) << text;
        EXPECT_TRUE(a->isEnabled()) << text;
    }
    form->Dan3Dgridfil1Click();
    EXPECT_EQ(form->machine.State, 1);
    EXPECT_EQ(form->machine.SubState, 7);
}

// With the box checked, angle and steps are tied to a full turn of 400: 400 / 7 is 57.14, giving
// 57 steps, and 3 steps give 133.33, so 133. The label follows the steps at 20 points each, so 3
// steps read 60.
TEST_F(SolidCommands, RevolutionStepsFollowTheAngleForAFullTurn) {
    TOmdrejning3DF f(5);
    EXPECT_EQ(f.Label3->text(), QStringLiteral("Antal pkt.: 100"));
    f.CheckBox1->setChecked(true);
    f.SpinEdit1->setValue(7);
    EXPECT_EQ(f.SpinEdit2->value(), 57);
    f.SpinEdit2->setValue(3);
    EXPECT_EQ(f.SpinEdit1->value(), 133);
    EXPECT_EQ(f.Label3->text(), QStringLiteral("Antal pkt.: 60"));
    // Halves go to the even neighbour, unlike std::round, which would turn 2.5 into 3.
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
}

TEST_F(SolidCommands, RevolutionOfASelectedLineAboutTwoPicks) {
    DrawingState& d = drawing();
    add(1, 5, 0, 0);
    punkttype* top = add(9, 5, 0, 4);
    // The flag and the counter are separate, so a selection made by hand has to update both.
    for (punkttype* p : {top->prev, top}) {
        p->selected = true;
        ++d.selCount;
    }
    form->plotpunkter(0);
    const int undo = d.undoLevels;
    onNextModal([](QWidget* w) {
        auto* f = static_cast<TOmdrejning3DF*>(w);
        // Four steps of 100 make the full turn of 400.
        f->SpinEdit1->setValue(100);
        f->SpinEdit2->setValue(4);
        f->OKButton->click();
    });
    form->Omdrejningsobjekt1Click();
    ASSERT_EQ(form->machine.State, 950);
    EXPECT_EQ(d.undoLevels, undo + 1);
    // The axis goes through the same spot at heights 0 and 10, so it is vertical. The undo copy
    // already exists before the first pick.
    click(0, 0);
    d.activeHeight = 10;
    click(0, 0);
    EXPECT_EQ(form->machine.State, 100);
    // A full turn in four quarter steps: the line is back where it was, four faces behind it.
    EXPECT_NEAR(top->xp, 5, 1e-6);
    EXPECT_NEAR(top->yp, 0, 1e-6);
    EXPECT_NEAR(top->zp, 4, 1e-6);
    // Only the 8s are counted, one per closed face, because the digits also hold the original
    // line.
    EXPECT_EQ(addedDigits().count(QLatin1Char('8')), 4);
}

// The first two lines cross at (0, 0, 2). The third runs from (20,-10,0) to (20,10,6) and never
// meets the first, so that pair gives a line of two points instead of one.
TEST_F(SolidCommands, LinesThatMeetGiveOnePointAndSkewLinesTheirCommonPerpendicular) {
    DrawingState& d = drawing();
    add(1, -10, 0, 2);
    add(9, 10, 0, 2);
    add(1, 0, -10, 2);
    add(9, 0, 10, 2);
    add(1, 20, -10, 0);
    add(9, 20, 10, 6);
    d.snapToPoints = true;
    form->plotpunkter(0);
    const int points = count();
    form->LinjeLinje3D1Click();
    click(-10, 0);
    click(0, 10);
    ASSERT_EQ(count(), points + 1);
    EXPECT_EQ(d.pointTail->gkod, 0);
    EXPECT_NEAR(d.pointTail->xp, 0, 1e-9);
    EXPECT_NEAR(d.pointTail->zp, 2, 1e-9);
    // Back at the first step, so the next pair can be picked without calling the command again.
    EXPECT_EQ(form->machine.ClickStep, 1);
    click(-10, 0);
    click(20, -10);
    ASSERT_EQ(count(), points + 3);
    EXPECT_EQ(d.pointTail->prev->gkod, 1);
    EXPECT_EQ(d.pointTail->gkod, 9);
    // The short line stands square on both lines.
    const double gx = d.pointTail->xp - d.pointTail->prev->xp, gy = d.pointTail->yp - d.pointTail->prev->yp,
                 gz = d.pointTail->zp - d.pointTail->prev->zp;
    EXPECT_NEAR(gx, 0, 1e-9) << "along the first line";
    // The dot product with the second line's direction (0, 20, 6) is zero when the two are square.
    // The foot on the first line is at x = 20 although that line ends at 10, so lines count as
    // unbounded here.
    EXPECT_NEAR(gy * 20 + gz * 6, 0, 1e-9) << "along the second line";
    EXPECT_NEAR(d.pointTail->xp, 20, 1e-9);
    EXPECT_NEAR(d.pointTail->prev->zp, 2, 1e-9);
}

TEST_F(SolidCommands, OrthogonalPointsFromTheDefaultsEachRound) {
    DrawingState& d = drawing();
    form->Ortogonal3D1Click();
    click(0, 0);
    // One answer is used per round: true asks for another, false ends the command, so two points
    // are expected.
    answers.yesNo = {true, false}; // a second round, then stop
    click(10, 0);
    const auto p = added();
    ASSERT_EQ(p.size(), 2u);
    // 10 along the level line, 1 to its left, 1 up: the same point each round.
    for (const punkttype* q : p) {
        // Only the distance from (10, 0) is checked, so this line accepts the offset on either
        // side.
        EXPECT_NEAR(std::hypot(q->xp - 10, q->yp), 1, 1e-9);
        EXPECT_NEAR(q->zp, 1, 1e-9);
    }
    EXPECT_EQ(answers.questions.count(QStringLiteral(" 3D-Afst : ")), 2);
    EXPECT_EQ(form->machine.State, 100);
    EXPECT_TRUE(d.drawingChanged);
}

TEST_F(SolidCommands, PlaneFromTooFewPointsReportsTheFit) {
    DrawingState& d = drawing();
    for (punkttype* p : {add(0, 0, 0, 0), add(0, 5, 1, 2)}) {
        p->selected = true;
        ++d.selCount;
    }
    form->Planfrapunkter3D1Click();
    ASSERT_FALSE(answers.errors.isEmpty());
    EXPECT_TRUE(answers.errors.last().startsWith(QStringLiteral("Fejl: ")))
        << answers.errors.last().toStdString();
    // The failed fit adds nothing: only the test's own two points are there.
    EXPECT_EQ(count(), before + 2);
    punkttype* third = add(0, 0, 5, 0);
    third->selected = true;
    ++d.selCount;
    form->Planfrapunkter3D1Click();
    // Three source points, then a two-point line, then the plane as a closed four-sided face.
    EXPECT_EQ(addedDigits(), QStringLiteral("000") + QStringLiteral("19") + QStringLiteral("11118"));
}

TEST_F(SolidCommands, ExtrusionRaisesThePickedLineInANewGroup) {
    DrawingState& d = drawing();
    add(1, 0, 0, 2);
    add(9, 10, 0, 2);
    d.snapToPoints = true;
    form->plotpunkter(0);
    const int32_t group = getMaxGroup(d) + 1;
    const int undo = d.undoLevels;
    const int points = count();
    onNextModal([](QWidget* w) {
        auto* f = static_cast<Textrude3DF*>(w);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("3D objekt"));
        // In this mode the 5 is added to the line's own height of 2, which is why a point at 7 is
        // looked for below.
        f->Metode->button(1)->setChecked(true); // "Relativ"
        f->Edit1->setText(QStringLiteral("5"));
        f->OKButton->click();
    });
    form->N3D2Click();
    ASSERT_EQ(form->machine.State, 944);
    click(0, 0);
    ASSERT_GT(count(), points);
    EXPECT_EQ(d.undoLevels, undo + 1);
    bool raised = false;
    // Walks back from the newest point and stops at the first one outside the new group, so the
    // original line is never examined.
    for (const punkttype* p = d.pointTail; p && count() > points; p = p->prev) {
        if (p->grp != group) break;
        if (std::abs(p->zp - 7) < 1e-9) raised = true;
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(form->machine.State, 944); // until the right button
    click(30, 30, Qt::RightButton);
}

TEST_F(SolidCommands, TriangulatedAreaGivesTwoTrianglesInAGroupThatStaysActive) {
    DrawingState& d = drawing();
    add(1, 0, 0, 1);
    add(1, 10, 0, 2);
    add(1, 10, 10, 3);
    add(1, 0, 10, 4);
    add(8, 0, 0, 1);
    d.snapToPoints = true;
    form->plotpunkter(0);
    const int32_t group = getMaxGroup(d) + 1;
    const int undo = d.undoLevels;
    form->Triangulr1Click();
    ASSERT_EQ(form->machine.State, 951);
    click(30, 30); // nothing there
    EXPECT_EQ(count(), before + 5);
    click(10, 0);
    EXPECT_EQ(d.undoLevels, undo + 1);
    EXPECT_EQ(addedDigits(), QStringLiteral("11118") + QStringLiteral("118118"));
    double area = 0;
    const std::vector<const punkttype*> pts = added();
    // Skips the five points of the source outline and takes three per triangle. Half the cross
    // product of two sides is the triangle's area; together they must equal the 10 by 10 square.
    for (std::size_t i = 5; i + 2 < pts.size(); i += 3) {
        EXPECT_EQ(pts[i]->grp, group);
        area += std::abs((pts[i + 1]->xp - pts[i]->xp) * (pts[i + 2]->yp - pts[i]->yp) -
                         (pts[i + 2]->xp - pts[i]->xp) * (pts[i + 1]->yp - pts[i]->yp)) / 2;
    }
    EXPECT_NEAR(area, 100.0, 1e-9);
    EXPECT_EQ(d.curGrp, group); // the triangles' group stays the active one
    EXPECT_EQ(form->machine.State, 951);
    click(30, 30, Qt::RightButton);
}

TEST_F(SolidCommands, ParametricSettingsSavedAndReadBackThroughTheWindow) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("snegl.frm"));
    TCalcExp a(form->constructionHost());
    a.Edit1->setText(QStringLiteral("Snegl"));
    a.ZEdit->setText(QStringLiteral("u/2"));
    a.RadioGroup1->button(1)->setChecked(true);
    ASSERT_TRUE(a.saveTo(file));
    TCalcExp b(form->constructionHost());
    ASSERT_TRUE(b.loadFrom(file));
    // Comparing the lines that would be written covers what the file stores without naming each
    // field.
    EXPECT_EQ(parametricFileLines(b.settings()), parametricFileLines(a.settings()));
    EXPECT_EQ(b.RadioGroup1->checkedId(), 1);
    // A missing file gives false and an error message, not an exception.
    EXPECT_FALSE(b.loadFrom(dir.filePath(QStringLiteral("mangler.frm"))));
    EXPECT_FALSE(answers.errors.isEmpty());
}

TEST_F(SolidCommands, GridFileOverAWindowFromNearbyPointsWhenNothingIsSelected) {
    // Four points at height 10 on the corners of the window used below, none of them selected, so
    // the grid must be built from nearby points.
    for (double x : {0.0, 4.0})
        for (double y : {0.0, 4.0})
            add(0, x, y, 10);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kvp3d.asc"));
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    // The file dialog is answered through the presenter and the two prompts through answers; both
    // have to be ready before the command starts.
    presenter.answerFiles(platform::FileChoice{{file}, 1});
    answers.inputs = {QStringLiteral("1"), QStringLiteral("3")};
    form->Dan3Dgridfil1Click();
    ASSERT_EQ(form->machine.SubState, 7);
    // Called directly with the window's corners, in place of picking them on the map.
    form->writeTerrainAscGrid(QPointF(0, 0), QPointF(4, 4));
    ASSERT_FALSE(answers.infos.isEmpty());
    EXPECT_TRUE(answers.infos.first().startsWith(QStringLiteral("Der er ikke valgt 3-kanter!")));
    EXPECT_TRUE(answers.infos.last().startsWith(QStringLiteral("Antal punkter: ")));
    const platform::ReadLinesResult r = platform::readTextFile(file);
    ASSERT_TRUE(r.ok());
    ASSERT_GT(r.lines.size(), 6);
    EXPECT_TRUE(r.lines[0].startsWith(QStringLiteral("ncols        ")));
    EXPECT_EQ(r.lines[5], QStringLiteral("nodata_value  -9999"));
    // Every sample near the points has their height.
    EXPECT_TRUE(r.lines.join(QLatin1Char(' ')).contains(QStringLiteral(" 10")));
}

// Nothing is selected, so the command has to stop with its message before any hull is computed.
TEST_F(SolidCommands, HullNeedsFourPoints) {
    form->testM1Click();
    ASSERT_FALSE(answers.errors.isEmpty());
    EXPECT_EQ(answers.errors.last(), QStringLiteral("Der er ikke valgt nok punkter (>3)"));
}

} // namespace
} // namespace kvp
