// Groups: the active group given to new points (dialog "Aktiv Gruppe", or picked on the map in
// state 917), the selection put into a group or taken out, the points and texts of a group
// selected, a picked object (or with the lock its whole group) moved into a chosen group
// (state 953), and the group lock (menu entry and tool button kept in step).
#include "common/data/fieldreaders.h"
#include "common/data/numformat.h"
#include "editor/dialogs/groupdialog.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/groups.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"
#include "editor/shell/objectrecode.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace kvp {

namespace {

// The group numbers in use, each right-aligned in width (trimmed when asked).
QStringList groupItems(const DrawingState& d, int width, bool trimmed) {
    // One text for each entry countGroups returns, in its order. Group 7 in width 8 becomes seven
    // blanks and "7", so numbers stand under each other in a list; trimmed gives plain "7".
    QStringList items;
    for (const GroupCount& g : countGroups(d)) {
        const QString text = FormatInt(g.group, width);
        items << (trimmed ? text.trimmed() : text);
    }
    return items;
}

// The number at the start of a typed or chosen text, or nullopt.
std::optional<int32_t> groupNumberOf(const QString& text) {
    // Reading starts at position 1, and a status other than fieldOk gives nullopt. The callers
    // decide what that means: Aktivgruppe1Click keeps the active group, Nygruppe1Click ends the
    // command, while Dangruppe1Click and Gruppe1Click take it as group 0.
    int32_t value = 0;
    int pos = 1, status = 0;
    ReadIntField(text, value, pos, status);
    if (status != fieldOk) return std::nullopt;
    return value;
}

const char* const imageProperty = "snapImage"; // as the snap buttons keep theirs

} // namespace

// Changes nothing but d.curGrp, the group given to new points. The proposal is one above the
// highest number in use: with groups up to 4 and group 2 active, the dialog proposes 5 and shows
// "(Aktiv=2)".
void TMavMainForm::Aktivgruppe1Click() {
    DrawingState& d = drawing();
    const int32_t highest = getMaxGroup(d);
    const std::optional<QString> answer =
        askGroup(groupItems(d, 10, true), FormatInt(highest + 1, 8),
                 QStringLiteral("(Aktiv=") + QString::number(d.curGrp) + u')', this);
    if (!answer) return;
    // An unreadable answer leaves the active group as it was, just as a cancelled dialog does.
    if (const std::optional<int32_t> g = groupNumberOf(*answer)) d.curGrp = *g;
}

// Starts the pick and returns at once; the group is taken from the clicked object in
// pickActiveGroup.
void TMavMainForm::Aktivgruppeudpeg1Click() {
    if (machine.checkDrawing()) return;
    machine.FunctionText = QStringLiteral("Aktiv gruppe (fra punkt)");
    machine.wr_status(machine.FunctionText);
    machine.setState(917, 0);
    machine.wr_prompt(QStringLiteral("Udpeg punkt"));
    machine.setCursor();
}

void TMavMainForm::pickActiveGroup(QPoint pos) {
    DrawingState& d = drawing();
    punkttype* p = picker.select_point(d, pos, true, pickHost());
    // Points are tried first, and a line is searched for at the same spot when no point was hit. A
    // pick the user cancelled must not go on to the line search, so null alone is not enough to
    // test.
    if (!p && !picker.pickCancelled) {
        const QPointF at = screenToWorld(d, pos.x(), pos.y());
        double x = at.x(), y = at.y(), z = undefReal;
        p = picker.select_line(d, pos, x, y, z, true, false, pickHost());
    }
    // A pick without result keeps the active group. An object outside all groups has grp 0, and
    // picking it makes 0 the active group.
    if (p) d.curGrp = p->grp;
    activateWindow();
}

void TMavMainForm::Dangruppe1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Dan gruppe med valgte punkter");
    d.curGrp = getMaxGroup(d);
    const std::optional<QString> answer =
        askGroup(groupItems(d, 8, false), FormatInt(d.curGrp + 1, 8), QString(), this);
    if (answer) {
        // The undo copy is taken after the answer and before the change, so a cancelled dialog
        // adds no undo step.
        copyUndoData(d, machine.FunctionText);
        // An answer that is no number counts as 0, the value Fjernfragruppe1Click uses to take
        // points out of their group.
        setSelectedGroup(d, groupNumberOf(*answer).value_or(0));
    }
    machine.InfoState();
}

void TMavMainForm::Gruppe1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Udvælg punkter i gruppe");
    // The proposal is "0", which selects what lies outside all groups. The drawing's data are not
    // changed here, so no undo copy is taken.
    const std::optional<QString> answer = askGroup(groupItems(d, 8, false), QStringLiteral("0"), QString(), this);
    if (!answer) return;
    selectGroup(d, groupNumberOf(*answer).value_or(0));
    plotpunkter(0);
}

// The group is chosen first and the object picked afterwards. d.curGrp carries the choice over to
// newGroupForPicked, which reads it when the click in state 953 comes, so it must not change in
// between.
void TMavMainForm::Nygruppe1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    const std::optional<QString> answer =
        askGroup(groupItems(d, 8, false), FormatInt(getMaxGroup(d) + 1, 8), QString(), this);
    const std::optional<int32_t> group = answer ? groupNumberOf(*answer) : std::nullopt;
    // A cancelled dialog and an unreadable number end alike: back to the resting state, with
    // d.curGrp untouched.
    if (!group) {
        machine.InfoState();
        return;
    }
    d.curGrp = *group;
    startObjectPick(953, QStringLiteral("Ny gruppe for objekt"), QStringLiteral("Udpeg objekt"), false);
}

void TMavMainForm::newGroupForPicked(QPoint pos) {
    DrawingState& d = drawing();
    punkttype* p = pickObjectAt(pos, true);
    ImageGotoXY(pos.x(), pos.y());
    if (!p) {
        // No message after a cancelled pick, as the user already knows that nothing was chosen.
        if (!picker.pickCancelled) dialogServices().ShowError(QStringLiteral("Objekt ikke fundet !"));
        return;
    }
    copyUndoData(d, machine.FunctionText);
    // With the lock on, an object in group 3 and 5 chosen, all of group 3 moves to group 5. Group
    // 0 is kept out of this, since it means no group and would otherwise bring along everything
    // ungrouped. setObjectGroup is given just the drawing and the number, not p, so the pick above
    // has to come first.
    if (groupLock && p->grp != 0)
        moveGroupPoints(d, p->grp, d.curGrp);
    else
        setObjectGroup(d, d.curGrp);
    d.drawingChanged = true;
    plotpunkter(0);
}

void TMavMainForm::Fjernfragruppe1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Fjern fra gruppe");
    // Copied before the group numbers are overwritten, as they cannot be worked out again
    // afterwards.
    copyUndoData(d, machine.FunctionText);
    setSelectedGroup(d, 0);
}

// The one place that changes the lock after start: flag, menu entry, button image and check marks
// are set together. The menu entry or the button may not have been made, hence the two tests.
// setChecked does not emit triggered, so the click handlers are not called again from here.
void TMavMainForm::setGroupLock(bool on) {
    groupLock = on;
    if (Gruppels1) Gruppels1->setChecked(on);
    if (ToolButton25) {
        ToolButton25->setProperty(imageProperty, on ? snapImageOn : snapImageOff);
        ToolButton25->setChecked(on);
    }
}

// Asks the flag, not the check mark: Qt has already flipped the mark of a checkable action when
// the click arrives.
void TMavMainForm::Gruppels1Click() { setGroupLock(!groupLock); }
void TMavMainForm::ToolButton13Click() { setGroupLock(!groupLock); }

void TMavMainForm::ToolButton25Click() {
    // The image still shows the state before the click, so the lock goes on unless the image says
    // on.
    setGroupLock(snapButtonImage(ToolButton25) != snapImageOn);
    setFocus();
}

void TMavMainForm::buildGroupEntries() {
    QMenuBar* bar = menuBar();
    QMenu* par = topMenu(bar, "&Par");
    par->addSeparator();
    par->addAction(QStringLiteral("Aktiv gruppe"), this, &TMavMainForm::Aktivgruppe1Click);
    par->addAction(QStringLiteral("Aktiv gruppe (udpeg)"), this, &TMavMainForm::Aktivgruppeudpeg1Click);
    Gruppels1 = par->addAction(QStringLiteral("Gruppe l&ås"), this, &TMavMainForm::Gruppels1Click);
    Gruppels1->setCheckable(true);
    QMenu* chosen = topMenu(bar, "&Valgte");
    chosen->addAction(QStringLiteral("Tilføj til gruppe"), this, &TMavMainForm::Dangruppe1Click);
    chosen->addAction(QStringLiteral("Fjern fra gruppe"), this, &TMavMainForm::Fjernfragruppe1Click);
    // These two menus are looked up and not created, so they must have been built before; without
    // them the entry is left out.
    if (QMenu* select = subMenu(bar, QStringLiteral("Udvælg")))
        if (QMenu* special = subMenu(select, QStringLiteral("Vælg speciel")))
            special->addAction(QStringLiteral("Gruppe"), this, &TMavMainForm::Gruppe1Click);
    if (toolBar) {
        ToolButton25 = toolBar->addAction(QStringLiteral("Gruppe lås"));
        ToolButton25->setToolTip(QStringLiteral("Gruppe lås aktiv"));
        ToolButton25->setCheckable(true);
        // The button's image says the state; a click asks the image, not the check mark.
        connect(ToolButton25, &QAction::triggered, this, [this] { ToolButton25Click(); });
    }
    // Comes last, when the menu entry and the button exist, so that both show the lock's present
    // value from the start.
    setGroupLock(groupLock);
}

} // namespace kvp
