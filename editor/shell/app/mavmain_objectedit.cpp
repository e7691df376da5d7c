// Object editing: reversing a picked object (state 900), splitting a line sequence at a point
// (910), dividing an area by a known area or distance (913), a new code for a picked object
// (940), texts and symbols to vectors (1001), and the commands on the selection: reversing
// lines and areas, exploding them into single lines, exploding texts, selecting the ends of
// the gaps between lines, changing code, height,
// origin, geometry or numbers, the texts' size, rotation and justification, and moving the
// selection to the top of the drawing order.
#include "editor/dialogs/codechoicedialog.h"
#include "editor/procedures/areasplit.h"
#include "editor/procedures/closelines.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/objectarea.h"
#include "editor/procedures/search.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/selectionedit.h"
#include "editor/procedures/selectionrework.h"
#include "editor/procedures/textprocs.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"
#include "editor/shell/objectrecode.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>

namespace kvp {

// Changes existing objects, either one picked on the map or the whole selection. A pick command
// goes through startObjectPick, which sets the machine's state; the next click arrives in
// objectEditMouseDown, where that state chooses the work. The selection commands act at once: they
// set the function name, ask for values where needed, call a procedure on the drawing state and
// redraw. An undo copy made here comes before the change; where none is made, the handler leaves
// the whole edit to the procedure it calls.
void TMavMainForm::buildObjectEditEntries() {
    QMenuBar* bar = menuBar();
    QMenu* edit = topMenu(bar, "&Rediger");
    edit->addAction(QStringLiteral("&Vend linjefølge"), this, &TMavMainForm::Vendlinieflge1Click)
        ->setStatusTip(QStringLiteral("Flyt punkter i modsat rækkefølge"));
    edit->addAction(QStringLiteral("Spli&t linjefølge"), this, &TMavMainForm::Split2Click)
        ->setStatusTip(QStringLiteral("Omdan liniefølge til 2 objekter"));
    // Cutting by a line waits for the cutting procedure.
    edit->addAction(QStringLiteral("Split linje/fl&ade"))->setEnabled(false);
    QMenu* object = subMenuOrNew(edit, "Ob&jekt");
    object->addAction(QStringLiteral("&Ny objektkode"), this, &TMavMainForm::Nyobjektkode1Click)
        ->setStatusTip(QStringLiteral("Skift objektkode på punkter i objekt"));
    object->addAction(QStringLiteral("Ny &gruppe"), this, &TMavMainForm::Nygruppe1Click);
    subMenuOrNew(topMenu(bar, "&Konstruktion"), "&Diverse")
        ->addAction(QStringLiteral("Op&del flade"), this, &TMavMainForm::Opdelflade1Click)
        ->setStatusTip(QStringLiteral("Opdel flade-objekt ud fra kendt areal"));
    topMenu(bar, "&Tekst")
        ->addAction(QStringLiteral("S&plit"), this, &TMavMainForm::Tilvektor1Click)
        ->setStatusTip(QStringLiteral("Split (eksplodér) tekster og symboler"));

    QMenu* chosen = topMenu(bar, "&Valgte");
    QMenu* misc = subMenuOrNew(chosen, "&Diverse");
    misc->addAction(QStringLiteral("&Vend linier"), this, &TMavMainForm::Vendlinie1Click);
    misc->addAction(QStringLiteral("Vend &flader"), this, &TMavMainForm::VendFlader1Click)
        ->setStatusTip(QStringLiteral("Vend flader (retning)"));
    misc->addAction(QStringLiteral("Spl&it"), this, &TMavMainForm::Split1Click)
        ->setStatusTip(QStringLiteral("Opdel liniefølger/flader i enkelt-linier"));
    misc->addAction(QStringLiteral("Luk &huller"), this, &TMavMainForm::Lukhuller1Click);
    QMenu* chosenEdit = subMenuOrNew(chosen, "&Redigér");
    const std::pair<const char*, void (TMavMainForm::*)()> edits[] = {
        {"Skift &objektkode", &TMavMainForm::Skiftobjektkode1Click},
        {"Skift kote (&Z)", &TMavMainForm::SkiftkoteZ1Click},
        {"Skift op&rindelse", &TMavMainForm::Skiftoprindelse1Click},
        {"Konv. til &punkter", &TMavMainForm::Skifttegnekode1Click},
        {"R&enummerér", &TMavMainForm::Omnummerr1Click},
    };
    // The captions hold letters outside ASCII, such as the é in "R&enummerér", and therefore go
    // through fromUtf8.
    for (const auto& [caption, handler] : edits)
        chosenEdit->addAction(QString::fromUtf8(caption), this, handler);
    QMenu* texts = subMenuOrNew(chosen, "&Tekster");
    texts->addAction(QStringLiteral("Spl&it"), this, &TMavMainForm::Split3Click)
        ->setStatusTip(QStringLiteral("Split (eksplodér) valgte tekster og symboler"));
    // The number tells editSelectedTexts what to change: 1 the size, 2 the rotation, 3 the
    // justification.
    texts->addAction(QStringLiteral("Ny &størrelse"), this, [this] { editTexts(1); })
        ->setStatusTip(QStringLiteral("Skift størrelse på valgte tekster"));
    texts->addAction(QStringLiteral("Ny &drejning"), this, [this] { editTexts(2); })
        ->setStatusTip(QStringLiteral("Skift rotation på valgte tekster"));
    texts->addAction(QStringLiteral("Ny &justifikation"), this, [this] { editTexts(3); })
        ->setStatusTip(QStringLiteral("Skift placerings-punkt på valgte tekster"));
    const std::pair<const char*, PointAttributeText> attributeTexts[] = {
        {"Punkt&nummer", PointAttributeText::Number},
        {"&Punktkode", PointAttributeText::Code},
        {"&Kote", PointAttributeText::Height},
        {"&Oprindelse", PointAttributeText::Origin},
    };
    // The kind is captured by value because the local table is gone by the time the user chooses
    // an entry.
    for (const auto& [caption, kind] : attributeTexts)
        texts->addAction(QString::fromUtf8(caption), this, [this, kind] { pointAttributeTexts(kind); });
    chosen->addAction(QStringLiteral("Flyt &øverst"), this, &TMavMainForm::Flytverst1Click)
        ->setStatusTip(QStringLiteral("Flyt valgte data øverst"));
}

// Only the new object code is offered to tool buttons from here; other names give an empty
// function, so the caller can look elsewhere.
std::function<void()> TMavMainForm::objectEditToolCommand(const QString& name) {
    if (name == QLatin1String("Nyobjektkode1Click")) return [this] { Nyobjektkode1Click(); };
    return {};
}

// Common start of the pick commands. It only prepares the state, the prompt and the cursor; the
// object is changed by the click in objectEditMouseDown. With undo set, the copy is taken now,
// before the user has picked anything, so it is also made when the pick later misses. Commands
// that pass false must take their own copy before changing the drawing.
void TMavMainForm::startObjectPick(int state, const QString& function, const QString& prompt, bool undo) {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = function;
    d.commandName = function;
    machine.wr_status(function);
    if (undo) copyUndoData(d, function);
    machine.setState(state, 0);
    machine.ClickStep = 1;
    machine.popup = CanvasPopup::None;
    if (!prompt.isEmpty()) machine.wr_prompt(prompt);
    machine.setCursor();
}

void TMavMainForm::Vendlinieflge1Click() {
    startObjectPick(900, QStringLiteral("Vend liniefølge"), QString(), true);
}

void TMavMainForm::Split2Click() {
    startObjectPick(910, QStringLiteral("Split liniefølge"), QStringLiteral("Udpeg punkt"), true);
}

void TMavMainForm::Opdelflade1Click() {
    startObjectPick(913, QStringLiteral("Opdel areal"), QStringLiteral("Udpeg udganglinie i areal"), true);
}

void TMavMainForm::Tilvektor1Click() {
    // Tested here as well as in startObjectPick, so that no result heading is written for a
    // command that won't start.
    if (machine.checkDrawing()) return;
    dialogServices().writeResultHeading(QStringLiteral("Tekst til vektor"));
    startObjectPick(1001, QStringLiteral("Tekst til vektor"), QStringLiteral("Udpeg tekst"), true);
}

void TMavMainForm::Nyobjektkode1Click() {
    if (machine.checkDrawing()) return;
    // The choice comes back as a position in this list and is then used in usedCodeList, so
    // ComboBox2 and usedCodeList must hold the codes in the same order.
    QStringList items;
    for (int i = 0; i < ComboBox2->count(); ++i)
        items << ComboBox2->itemText(i);
    const std::optional<int> chosen =
        chooseCode(items, ComboBox2->currentText(), QStringLiteral("Indtast objekt-kode: "), this);
    // No choice, or a position outside usedCodeList, ends the command. With five codes the
    // positions 0 to 4 are accepted, and 5 is refused before it could index past the end.
    if (!chosen || *chosen < 0 || *chosen >= int(usedCodeList.size())) {
        machine.InfoState();
        return;
    }
    // Kept in the form because the click that uses it comes later, in state 940.
    chosenObjectCode = usedCodeList[*chosen];
    // No undo copy at the start: state 940 takes it at the click, once an object has been found.
    startObjectPick(940, QStringLiteral("Ny objektkode"), QStringLiteral("Udpeg objekt"), false);
}

// Looks for a point under the pointer first and for a line only when there is none. A cancelled
// pick stops the search, so the user isn't asked again about lines. On null, callers must look at
// picker.pickCancelled to tell a cancelled pick from a miss.
punkttype* TMavMainForm::pickObjectAt(QPoint pos, bool singlePoints) {
    DrawingState& d = drawing();
    punkttype* p = picker.select_point(d, pos, singlePoints, pickHost());
    if (p || picker.pickCancelled) return p;
    const QPointF at = screenToWorld(d, pos.x(), pos.y());
    // The line search starts from the click in world coordinates with an undefined height. Only
    // the point it returns is used here, not these variables.
    double x = at.x(), y = at.y(), z = undefReal;
    return picker.select_line(d, pos, x, y, z, true, false, pickHost());
}

// Carries out the click for the state that a pick command has set. A state handled here returns
// true even when nothing was hit, so the click isn't tried by another tool; false means the state
// belongs elsewhere.
bool TMavMainForm::objectEditMouseDown(QPoint pos) {
    DrawingState& d = drawing();
    switch (machine.State) {
    case 900:
        if (pickObjectAt(pos, false)) {
            // reverseObject gets the drawing but not the picked point, so it relies on the pick
            // just before it. A miss in this state gives no message.
            reverseObject(d);
            d.drawingChanged = true;
            plotpunkter(0);
        }
        return true;
    case 910: {
        // Splitting needs an actual point, so there is no fallback to the nearest line as in
        // pickObjectAt.
        punkttype* p = picker.select_point(d, pos, false, pickHost());
        if (!p) {
            if (!picker.pickCancelled) dialogServices().ShowError(QStringLiteral("Punkt ikke fundet !"));
            return true;
        }
        // The drawing counts as changed only if the line was really broken, but the map is redrawn
        // in both cases.
        if (breakLineAtPoint(d, *p)) d.drawingChanged = true;
        plotpunkter(0);
        return true;
    }
    case 913: {
        punkttype* p = pickObjectAt(pos, true);
        // Puts the pointer back on the clicked pixel after the pick.
        ImageGotoXY(pos.x(), pos.y());
        if (p) {
            int picked = -1;
            const int n = collectObjectPolygon(d, p, picked);
            // The division needs a count above 3 and a known picked side. A count of 3, or picked
            // still at -1, leaves the area undivided without a message, and the map is redrawn all
            // the same.
            if (n > 3 && picked >= 0) splitAreaParallel(d, n, picked);
        } else if (!picker.pickCancelled) {
            dialogServices().ShowError(QStringLiteral("Objekt ikke fundet !"));
        }
        plotpunkter(0);
        return true;
    }
    case 940: {
        punkttype* p = pickObjectAt(pos, true);
        ImageGotoXY(pos.x(), pos.y());
        if (!p) {
            if (!picker.pickCancelled) dialogServices().ShowError(QStringLiteral("Objekt ikke fundet !"));
            return true;
        }
        // Taken only after a hit, so a missed or cancelled pick leaves the undo data untouched.
        copyUndoData(d, machine.FunctionText);
        // With the group lock on, an object in group 7 passes the new code to the whole of group
        // 7. Group 0 means no group, so there, or with the lock off, only the picked object is
        // recoded.
        if (groupLock && p->grp != 0)
            setGroupCode(d, p->grp, chosenObjectCode);
        else
            setObjectCode(d, chosenObjectCode);
        d.drawingChanged = true;
        plotpunkter(0);
        return true;
    }
    case 953: newGroupForPicked(pos); return true;
    case 1001: {
        // Vektor_txt takes either a point or a text, with null for the other. The point is tried
        // first, and a text is looked for only when no point was found and the pick wasn't
        // cancelled.
        if (punkttype* p = picker.select_point(d, pos, true, pickHost())) {
            commandServices().Vektor_txt(d, nullptr, p);
        } else if (!picker.pickCancelled) {
            // findTextAtScreen is given no position of its own; it reads the click from mouseX and
            // mouseY, which must therefore be set before the call.
            d.mouseX = pos.x();
            d.mouseY = pos.y();
            txt_type* t = findTextAtScreen(d);
            if (!t) return true;
            commandServices().Vektor_txt(d, t, nullptr);
        } else {
            // A cancelled pick ends here, so the drawing is neither marked as changed nor redrawn.
            return true;
        }
        d.drawingChanged = true;
        plotpunkter(0);
        return true;
    }
    default: return false;
    }
}

void TMavMainForm::Vendlinie1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Vend linjer");
    dialogServices().writeResultHeading(machine.FunctionText);
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    // Either kind of snap is enough; the command is refused only when both are off.
    if (!d.snapToPoints && !d.snapToLines) {
        dialogServices().ShowError(QStringLiteral("Snap skal være aktiv !"));
        return;
    }
    const std::optional<double> distance = inputReal(QStringLiteral(" Snap afstand: "), d.snapDistance, 8, 3);
    if (!distance) return;
    // The entered distance stays in the drawing and becomes the suggestion next time, also in
    // Lukhuller1Click: 0.05 entered here is proposed there until something changes it.
    d.snapDistance = *distance;
    // Follows the last way out, so cancelling the distance makes no undo copy.
    copyUndoData(d, machine.FunctionText);
    reverseTwoPointLines(d);
    plotpunkter(0);
}

void TMavMainForm::Lukhuller1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Luk huller");
    d.commandName = machine.FunctionText;
    dialogServices().writeResultHeading(machine.FunctionText);
    selectAll(d, false);
    const std::optional<double> gap = inputReal(QStringLiteral(" Max. hul-afstand: "), d.snapDistance, 8, 3);
    if (gap) {
        d.snapDistance = *gap;
        copyUndoData(d, machine.FunctionText);
        selectGapEnds(d);
    }
    // Redrawn after a cancelled input too, because selectAll has already run before the question.
    plotpunkter(0);
}

void TMavMainForm::VendFlader1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Vend flader");
    machine.wr_status(machine.FunctionText);
    d.commandName = machine.FunctionText;
    // A false result from orientSelectedAreas leaves the map as it stands.
    if (orientSelectedAreas(d)) plotpunkter(0);
}

void TMavMainForm::Split1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Split");
    d.commandName = machine.FunctionText;
    // The result is held back so that InfoState runs on both outcomes; the blocks are marked
    // outdated and the map redrawn only after a split.
    const bool split = splitSelectedLines(d);
    machine.InfoState();
    if (!split) return;
    markBlocksOutdated(d);
    plotpunkter(0);
}

void TMavMainForm::Split3Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Split tekster");
    d.commandName = machine.FunctionText;
    if (explodeSelectedTexts(d)) plotpunkter(0);
}

// Shared body of the five commands below. The prompt and the mode belong together: editSelected
// gets the text to ask with and the property to change. The redraw follows whatever the outcome.
void TMavMainForm::editSelection(const QString& function, const QString& prompt, SelectedEdit mode) {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = function;
    d.commandName = function;
    editSelected(d, prompt, mode);
    plotpunkter(0);
}

void TMavMainForm::Skiftobjektkode1Click() {
    editSelection(QStringLiteral("Skift objektkode"), QStringLiteral("Indtast objekt-kode: "), SelectedEdit::Code);
}
void TMavMainForm::SkiftkoteZ1Click() {
    editSelection(QStringLiteral("Skift kote"), QStringLiteral("Indtast kote: "), SelectedEdit::Height);
}
void TMavMainForm::Skiftoprindelse1Click() {
    editSelection(QStringLiteral("Skift oprindelse"), QStringLiteral("Indtast oprindelse: "), SelectedEdit::Origin);
}
void TMavMainForm::Skifttegnekode1Click() {
    editSelection(QStringLiteral("Konv. til punkter"), QStringLiteral("Tegne-kode=0: "), SelectedEdit::ToPoints);
}
void TMavMainForm::Omnummerr1Click() {
    editSelection(QStringLiteral("Renummerér"), QStringLiteral("Indtast start pktnr: "), SelectedEdit::Renumber);
}

void TMavMainForm::editTexts(int kind) {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Ret valgte tekster");
    d.commandName = machine.FunctionText;
    editSelectedTexts(d, kind);
    plotpunkter(0);
}

void TMavMainForm::pointAttributeTexts(PointAttributeText kind) {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    // Indexed by the numeric value of PointAttributeText, which is not the order of the menu, so
    // reordering that enumeration would put the wrong names in the status line. The remainder
    // keeps the index inside the five entries: 4 gives "Tekster - Punktkode", while 5 would wrap
    // round to the empty name.
    static const char* const names[] = {"", "Tekster - Punktnummer", "Tekster - Kote", "Tekster - Oprindelse",
                                        "Tekster - Punktkode"};
    machine.FunctionText = QString::fromUtf8(names[int(kind) % 5]);
    d.commandName = machine.FunctionText;
    machine.wr_status2(machine.FunctionText);
    // Zero also leads to a redraw; only a negative result skips it.
    if (textsFromPointAttributes(d, kind) >= 0) plotpunkter(0);
}

void TMavMainForm::Flytverst1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    // An empty selection ends the command before the function name is set and before the undo copy
    // is made.
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    machine.FunctionText = QStringLiteral("Flyt øverst");
    copyUndoData(d, machine.FunctionText);
    moveSelectionToTop(d);
    plotpunkter(0);
}

} // namespace kvp
