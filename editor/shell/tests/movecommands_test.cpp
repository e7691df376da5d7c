// The main window's move, copy, turn and delete commands and the group commands, offscreen:
// clicks on the map, the drawing saved and read back.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mainwindowfixture.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codes.h"
#include "editor/dialogs/groupdialog.h"
#include "editor/dialogs/objecttreewindow.h"
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "platform/messages.h"

#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <memory>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class MoveCommands : public test::MainWindowFixture {
  protected:
    test::MainWindowSetup windowSetup() const override { return {.autoAccept = true, .scriptedMessages = true}; }
    void prepare(DrawingState& d) override {
        d.noTextConfirm = true;
        d.snapToPoints = d.snapToLines = false; // targets are where the clicks are
        currentView(d) = view_type{0, 0, 100, 100, 0};
        presenter.clear();
    }
    void cleanUp() override {
        if (form->VisObjF) form->VisObjF->close();
    }
    punkttype* add(const char* number, const char* base, int digit, double x, double y, double z = undefReal,
                   int group = 0) {
        // Every code of these drawings takes part in the snapping.
        return addPoint(number, base, digit, x, y, z, group, true);
    }
    txt_type* text(const char* content, double x, double y, double rot = 0, int group = 0) {
        DrawingState& d = drawing();
        d.curText.txt = QString::fromUtf8(content);
        d.curText.pkode = QStringLiteral("90200");
        d.curText.xp = x;
        d.curText.yp = y;
        d.curText.rot = rot;
        txt_type* t = newText(d);
        t->scaleOK = t->vis = true;
        t->grp = group;
        return t;
    }
    void redraw() {
        form->plotpunkter(0);
        drawing().drawingChanged = false;
    }
    // The drawing saved as a catalogue and read into a fresh drawing.
    struct Saved {
        QStringList numbers;
        std::vector<std::array<double, 3>> positions;
        QStringList texts;
        std::vector<std::array<double, 3>> textPlaces; // x, y, rotation
    };
    Saved saveAndRead() {
        DrawingState& d = drawing();
        d.drawingFileName = project.path() + QStringLiteral("/moved.pkt");
        EXPECT_TRUE(form->saveDrawing(saveToDrawingFile));
        DrawingState back;
        back.loadFileName = d.drawingFileName;
        EXPECT_TRUE(get_data(back, false, catalogueList, false));
        Saved s;
        for (const punkttype* p = back.pointHead; p; p = p->next) {
            s.numbers << p->pktnr.trimmed();
            s.positions.push_back({p->xp, p->yp, p->zp});
        }
        for (const txt_type* t = back.textHead; t; t = t->next) {
            s.texts << t->txt.trimmed();
            s.textPlaces.push_back({t->xp, t->yp, t->rot});
        }
        return s;
    }
    QStringList errors() const {
        QStringList out;
        for (const auto& s : presenter.shown())
            out << s.text;
        return out;
    }

};

class AreaEndMove : public MoveCommands, public ::testing::WithParamInterface<bool> {};

// The end point of the first of three areas moves from (40, 40) to the click at (50, 50); the
// next area starts 0.009 away, the third 0.02 away. With "Snap ved flyt" the first point of
// the next area goes along, the one 0.02 away stays; without it only the picked point moves.
TEST_P(AreaEndMove, MovingAnAreaEndTakesCoincidentPointsAlongWithSnapOnMove) {
    const bool snapOnMove = GetParam();
    DrawingState& d = drawing();
    add("1", "700", 1, 10, 10);
    add("2", "700", 1, 40, 10);
    add("3", "700", 8, 40, 40); // the area's end point
    add("4", "700", 1, 40.009, 40);
    add("5", "700", 1, 70, 40);
    add("6", "700", 8, 70, 70);
    add("7", "700", 1, 40, 40.02);
    add("8", "700", 1, 10, 70);
    add("9", "700", 8, 20, 90);
    redraw();
    form->machine.snapOnMove = snapOnMove;
    form->FlytPunkt1Click();
    ASSERT_EQ(form->machine.State, 102);
    ASSERT_EQ(form->machine.SubState, 1);
    click(40, 40);
    EXPECT_EQ(form->machine.ClickStep, 2);
    click(50, 50);
    EXPECT_EQ(form->machine.ClickStep, 1);
    EXPECT_TRUE(d.drawingChanged);
    const Saved s = saveAndRead();
    ASSERT_EQ(s.numbers.size(), 9);
    const QPoint at = worldToScreen(d, 50, 50);
    const QPointF target = screenToWorld(d, at.x(), at.y());
    EXPECT_NEAR(s.positions[2][0], target.x(), 1e-3);
    EXPECT_NEAR(s.positions[2][1], target.y(), 1e-3);
    EXPECT_NEAR(s.positions[3][0], snapOnMove ? target.x() : 40.009, 1e-3);
    EXPECT_NEAR(s.positions[3][1], snapOnMove ? target.y() : 40, 1e-3);
    EXPECT_NEAR(s.positions[6][0], 40, 1e-3);
    EXPECT_NEAR(s.positions[6][1], 40.02, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(SnapOnMove, AreaEndMove, ::testing::Bool());

TEST_F(MoveCommands, ACopiedObjectIsAppendedWithNumbersAfterTheLastPoint) {
    add("10", "700", 1, 10, 10, 5);
    add("11", "700", 1, 30, 10, 6);
    add("12", "700", 9, 30, 30, 7);
    add("50", "800", 0, 80, 80);
    redraw();
    form->KopierPunktTekst1Click();
    click(10, 10); // the first point: the start reference with its height
    click(20, 60);
    const Saved s = saveAndRead();
    ASSERT_EQ(s.numbers, (QStringList{"10", "11", "12", "50", "51", "52", "53"}));
    const QPoint at = worldToScreen(drawing(), 20, 60);
    const QPointF target = screenToWorld(drawing(), at.x(), at.y());
    const double dx = target.x() - 10, dy = target.y() - 10;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(s.positions[std::size_t(4 + i)][0], s.positions[std::size_t(i)][0] + dx, 1e-3);
        EXPECT_NEAR(s.positions[std::size_t(4 + i)][1], s.positions[std::size_t(i)][1] + dy, 1e-3);
        // The target took no height: the heights stay.
        EXPECT_NEAR(s.positions[std::size_t(4 + i)][2], s.positions[std::size_t(i)][2], 1e-3);
    }
    // The copy is one unbroken object after the single point.
    QStringList digits;
    for (const punkttype* p = drawing().pointHead; p; p = p->next)
        digits << QString::number(p->gkod);
    EXPECT_EQ(digits, (QStringList{"1", "1", "9", "0", "1", "1", "9"}));
}

// Angle points 90 degrees apart as seen from the centre: every vertex turns by a right angle
// about the centre (the one in the first angle point's direction comes to lie in the second's),
// heights stay; a text's rotation goes 90 degrees the other way.
TEST_F(MoveCommands, RotatingAnObjectTurnsEveryVertexAboutTheCentre) {
    add("1", "700", 1, 60, 50, 3);
    add("2", "700", 1, 70, 50, 4);
    add("3", "700", 8, 70, 60, 5);
    txt_type* t = text("Hus", 60, 40, 10);
    redraw();
    DrawingState& d = drawing();
    // Clicks land on whole pixels: the centre, angle points and vertices as the canvas has them.
    const auto snapped = [&d](double x, double y) {
        const QPoint s = worldToScreen(d, x, y);
        return screenToWorld(d, s.x(), s.y());
    };
    const QPointF c = snapped(50, 50);
    form->Rotrobjekt1Click();
    click(65, 50); // on the first segment
    ASSERT_EQ(form->machine.ClickStep, 2);
    click(50, 50);
    ASSERT_EQ(form->machine.ClickStep, 3);
    click(80, 50); // first angle point: along +x from the centre
    click(50, 80); // second: along +y
    EXPECT_EQ(form->machine.ClickStep, 1);
    const QPointF a1 = snapped(80, 50), a2 = snapped(50, 80);
    const double turn = std::atan2(a2.y() - c.y(), a2.x() - c.x()) - std::atan2(a1.y() - c.y(), a1.x() - c.x());
    ASSERT_NEAR(turn, M_PI / 2, 0.01);
    const Saved s = saveAndRead();
    const double before[3][3] = {{60, 50, 3}, {70, 50, 4}, {70, 60, 5}};
    for (int i = 0; i < 3; ++i) {
        const double rx = before[i][0] - c.x(), ry = before[i][1] - c.y();
        EXPECT_NEAR(s.positions[std::size_t(i)][0], c.x() + rx * std::cos(turn) - ry * std::sin(turn), 1e-3);
        EXPECT_NEAR(s.positions[std::size_t(i)][1], c.y() + rx * std::sin(turn) + ry * std::cos(turn), 1e-3);
        EXPECT_NEAR(s.positions[std::size_t(i)][2], before[i][2], 1e-6);
    }
    // The text: picked at its anchor, turned about the same centre.
    form->Rotrobjekt1Click();
    click(t->xp, t->yp);
    ASSERT_EQ(form->machine.ClickStep, 2);
    click(50, 50);
    click(80, 50);
    click(50, 80);
    EXPECT_NEAR(t->rot, 10 - turn * 180 / M_PI, 1e-6);
    EXPECT_NEAR(t->xp, c.x() + (60 - c.x()) * std::cos(turn) - (40 - c.y()) * std::sin(turn), 1e-3);
}

// With "Gruppe lås" deleting an object deletes every point of its group and no text; the
// counts follow each deleted point (the selection only for selected ones). A text of a group
// takes the group's texts along.
TEST_F(MoveCommands, DeletingWithGroupLockTakesTheWholeGroupAndKeepsTheCountsTrue) {
    add("1", "700", 1, 10, 10, undefReal, 4);
    add("2", "700", 9, 30, 10, undefReal, 4);
    add("3", "700", 0, 60, 60, undefReal, 4)->selected = true;
    add("4", "700", 0, 80, 80, undefReal, 5)->selected = true;
    add("5", "700", 0, 90, 20);
    text("Skur", 20, 50, 0, 4);
    text("Lade", 20, 80, 0, 4);
    text("Mark", 50, 80, 0, 6);
    DrawingState& d = drawing();
    d.selCount = 2;
    redraw();
    form->Gruppels1->trigger();
    ASSERT_TRUE(form->groupLock);
    form->Sletobjekt1Click();
    EXPECT_EQ(form->machine.State, 930);
    click(20, 10); // on the line of group 4
    EXPECT_EQ(d.pointCount, 2);
    EXPECT_EQ(d.selCount, 1); // only point 3 was selected
    EXPECT_EQ(d.textCount, 3);
    Saved s = saveAndRead();
    EXPECT_EQ(s.numbers, (QStringList{"4", "5"}));
    EXPECT_EQ(s.texts, (QStringList{"Skur", "Lade", "Mark"}));
    click(20, 50); // a text of group 4
    s = saveAndRead();
    EXPECT_EQ(s.texts, QStringList{"Mark"});
    EXPECT_EQ(d.textCount, 1);
    // "&Fortryd slet" brings back the last deletion only.
    form->Undo1Click();
    EXPECT_EQ(saveAndRead().texts, (QStringList{"Skur", "Lade", "Mark"}));
    click(50, 80, Qt::RightButton);
    EXPECT_EQ(form->machine.State, 100);
}

TEST_F(MoveCommands, SelectionCommandsWithoutASelectionSaySoAndChangeNothing) {
    add("1", "700", 0, 10, 10, 2);
    add("2", "700", 0, 20, 20, 3);
    redraw();
    const std::pair<const char*, void (TMavMainForm::*)()> commands[] = {
        {"Slet", &TMavMainForm::Slet4Click},
        {"Kopier valgte", &TMavMainForm::Kopiervalgte1Click},
        {"Rotér punkt ud fra retningspunkt", &TMavMainForm::Rotrpunktudfraretningspunkt1Click},
        {"Tilføj turn/pitch", &TMavMainForm::ilfjturnpitch1Click},
        {"Vis (liste)", &TMavMainForm::Vis4Click},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        presenter.clear();
        (form.get()->*command)();
        EXPECT_TRUE(errors().contains(QStringLiteral("Der er ikke valgt punkter !"))) << errors().join('|').toStdString();
        EXPECT_FALSE(drawing().drawingChanged);
        EXPECT_EQ(drawing().pointCount, 2);
        EXPECT_EQ(form->machine.State, 100);
    }
}

TEST_F(MoveCommands, DeletingTheSelectionAsksAndMarksItDeleted) {
    add("1", "700", 0, 10, 10)->selected = true;
    add("2", "700", 0, 20, 20);
    drawing().selCount = 1;
    redraw();
    presenter.answer(platform::Button::No);
    form->Slet4Click();
    EXPECT_EQ(drawing().pointCount, 2);
    presenter.answer(platform::Button::Yes);
    form->Slet4Click();
    EXPECT_EQ(saveAndRead().numbers, QStringList{"2"});
    EXPECT_EQ(drawing().selCount, 0);
    ASSERT_GE(presenter.shown().size(), 2);
    EXPECT_EQ(presenter.shown()[0].text, QStringLiteral("Slet 1 valgte ?"));
}

// Adding the selection to a group with the number proposed makes a group one above the
// largest; "Fjern fra gruppe" takes the selection out again; "Gruppe" selects a group.
TEST_F(MoveCommands, GroupCommandsPutTheSelectionIntoANewGroupAndSelectGroups) {
    add("1", "700", 0, 10, 10, undefReal, 3);
    add("2", "700", 0, 20, 20, undefReal, 7)->selected = true;
    add("3", "700", 0, 30, 30)->selected = true;
    text("Skur", 40, 40)->selected = true;
    DrawingState& d = drawing();
    d.selCount = 3;
    redraw();
    QStringList offered;
    QString proposed;
    onNextModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<TselGrpF*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Aktiv Gruppe"));
        for (int i = 0; i < dialog->ComboBox1->count(); ++i)
            offered << dialog->ComboBox1->itemText(i);
        proposed = dialog->ComboBox1->currentText();
        dialog->okButton->click();
    });
    form->Dangruppe1Click();
    EXPECT_EQ(offered, (QStringList{"       0", "       3", "       7"}));
    EXPECT_EQ(proposed, QStringLiteral("       8"));
    int32_t groups[3];
    int i = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        groups[i++] = p->grp;
    EXPECT_EQ(groups[0], 3);
    EXPECT_EQ(groups[1], 8);
    EXPECT_EQ(groups[2], 8);
    EXPECT_EQ(d.textHead->grp, 8);
    EXPECT_EQ(form->machine.State, 100);

    // "Gruppe" with 3 selects point 1 beside the selection.
    onNextModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<TselGrpF*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->ComboBox1->setEditText(QStringLiteral("3"));
        dialog->okButton->click();
    });
    form->Gruppe1Click();
    EXPECT_TRUE(d.pointHead->selected);
    EXPECT_EQ(d.selCount, 4);
    form->Fjernfragruppe1Click();
    for (const punkttype* p = d.pointHead; p; p = p->next)
        EXPECT_EQ(p->grp, 0) << p->pktnr.toStdString();
    EXPECT_EQ(d.textHead->grp, 0);
}

// The group lock from the menu and from the tool button keeps the check mark and the
// button's image in step; state 917 takes the picked point's group as the active group.
TEST_F(MoveCommands, GroupLockAndActiveGroupByPick) {
    ASSERT_NE(form->Gruppels1, nullptr);
    ASSERT_NE(form->ToolButton25, nullptr);
    const auto state = [this] {
        return std::tuple(form->groupLock, form->Gruppels1->isChecked(),
                          TMavMainForm::snapButtonImage(form->ToolButton25));
    };
    EXPECT_EQ(state(), std::tuple(false, false, TMavMainForm::snapImageOff));
    form->Gruppels1->trigger();
    EXPECT_EQ(state(), std::tuple(true, true, TMavMainForm::snapImageOn));
    form->ToolButton25->trigger();
    EXPECT_EQ(state(), std::tuple(false, false, TMavMainForm::snapImageOff));
    form->ToolButton13Click();
    EXPECT_EQ(state(), std::tuple(true, true, TMavMainForm::snapImageOn));

    add("1", "700", 0, 10, 10, undefReal, 12);
    add("2", "700", 1, 40, 40, undefReal, 5);
    add("3", "700", 9, 60, 40, undefReal, 5);
    redraw();
    form->Aktivgruppeudpeg1Click();
    EXPECT_EQ(form->machine.State, 917);
    click(10, 10);
    EXPECT_EQ(drawing().curGrp, 12);
    click(50, 40); // on the line
    EXPECT_EQ(drawing().curGrp, 5);
    EXPECT_EQ(form->machine.State, 917);
}

TEST_F(MoveCommands, ObjectTreeOfAPickedLineTicksItsSelectedPoints) {
    add("1", "700", 0, 10, 10);
    add("7", "700", 1, 30, 30)->selected = true;
    add("8", "700", 1, 50, 30);
    add("9", "700", 9, 50, 50);
    drawing().selCount = 1;
    redraw();
    form->Vis3Click();
    EXPECT_EQ(form->machine.State, 948);
    click(40, 30);
    ASSERT_NE(form->VisObjF, nullptr);
    ASSERT_TRUE(form->VisObjF->isVisible());
    QTreeWidget* tree = form->VisObjF->VirtualStringTree1;
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_TRUE(tree->headerItem()->text(0).startsWith(QStringLiteral("Objektnr: 2 (")));
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("7"));
    EXPECT_EQ(tree->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(tree->topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(form->VisObjF->Label1->text(), QStringLiteral("Antal punkter: 3"));
    // A focused line of data marks its point; closing hides the marker.
    tree->setCurrentItem(tree->topLevelItem(1)->child(2));
    ASSERT_TRUE(form->Shape4->isVisible());
    EXPECT_LE((form->Shape4->centre() - worldToScreen(drawing(), 50, 30)).manhattanLength(), 2);
    form->VisObjF->closeButton->click();
    EXPECT_FALSE(form->Shape4->isVisible());
    EXPECT_EQ(form->machine.State, 100);
    click(90, 90); // at rest a click is the Info pick
}

// "Tilkn&yt foto": a click on a line's middle point links the chosen photo to every point of
// that line only, the link is saved with the drawing, and a cancelled choice links nothing.
TEST_F(MoveCommands, LinkingAPhotoGivesTheWholeObjectItsIndex) {
    punkttype* a = add("1", "100", 1, 10, 10);
    punkttype* b = add("2", "100", 1, 30, 10);
    punkttype* c = add("3", "100", 0, 50, 10);
    punkttype* single = add("4", "100", 0, 70, 70);
    redraw();
    const QString photo = project.path() + QStringLiteral("/hus.jpg");
    form->ilknytfoto1Click();
    EXPECT_EQ(form->machine.State, 102);
    EXPECT_EQ(form->machine.SubState, 8);
    EXPECT_EQ(form->machine.FunctionText, QStringLiteral("Tilknyt foto"));
    presenter.answerFiles(std::nullopt);
    click(30, 10);
    EXPECT_TRUE(drawing().photoList.isEmpty());
    presenter.answerFiles(platform::FileChoice{{photo}, 1});
    click(30, 10);
    EXPECT_EQ(presenter.lastFileRequest()->caption, QStringLiteral("Vælg Foto"));
    EXPECT_EQ(drawing().photoList, QStringList{photo});
    for (const punkttype* p : {a, b, c}) EXPECT_EQ(p->photoIdx, 1) << p->pktnr.toStdString();
    EXPECT_NE(single->photoIdx, 1);
    EXPECT_TRUE(drawing().drawingChanged);
    EXPECT_EQ(form->machine.State, 102); // further clicks link again until the command ends
    form->Afbryd1Click();
    saveAndRead();
    const QString fli = project.path() + QStringLiteral("/moved.fli");
    EXPECT_EQ(platform::readTextFile(fli).lines, QStringList{photo});
}

} // namespace
} // namespace kvp
