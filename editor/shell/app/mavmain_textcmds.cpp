// The text commands: the text attributes taken from or given to a picked text (state 601),
// text along a curve (947), coordinate texts at a grid crossing (504), dimension texts on the
// selected lines, texts into point numbers or heights, finding a text and the text font.
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/search.h"
#include "editor/procedures/selectionedit.h"
#include "editor/procedures/textplacement.h"
#include "editor/procedures/textprocs.h"
#include "editor/render/groups.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"
#include "editor/shell/placementclicks.h"

#include <QAction>
#include <QFontDialog>
#include <QMenu>
#include <QMenuBar>

namespace kvp {

// Builds the text entries in the Tekst, Konstruktion and Valgte menus and runs their commands. The
// picking commands only set a state, a click step and a prompt; the work is done for each click in
// textCommandMouseDown, so a state number set by a handler must have its case there. The other
// commands act at once, on the selection or on the whole drawing, and take any input from dialogs.
void TMavMainForm::buildTextCommandEntries() {
    QMenu* text = topMenu(menuBar(), "&Tekst");
    text->addAction(QStringLiteral("Ret &attrib."), this, &TMavMainForm::Stattrib1Click)
        ->setStatusTip(QStringLiteral("Ret attributter for tekst"));
    text->addAction(QStringLiteral("Sæt attri&b."), this, &TMavMainForm::Retattrib1Click)
        ->setStatusTip(QStringLiteral("Sæt attributter ud fra tekst"));
    text->addAction(QStringLiteral("&Kurve-tekst"), this, &TMavMainForm::Kurvetekst1Click)
        ->setStatusTip(QStringLiteral("Placér tekst langs spline/bue"));
    text->addAction(QStringLiteral("&Find tekst"), this, &TMavMainForm::Findtekst1Click)
        ->setStatusTip(QStringLiteral("Find tekst (Navigér til)"));
    text->addAction(QStringLiteral("Skriftt&ype"), this, &TMavMainForm::Skrifttype1Click)
        ->setStatusTip(QStringLiteral("Vælg standard skrift-type"));
    text->addAction(QStringLiteral("&Ret tekst"), this, &TMavMainForm::InfoButton1Click);

    QMenu* grid = subMenuOrNew(topMenu(menuBar(), "&Konstruktion"), "&Koordinatnet");
    grid->addAction(QStringLiteral("&Tekster"), this, &TMavMainForm::Tekster2Click)
        ->setStatusTip(QStringLiteral("Placér koordinat-tekster på punkter"));

    QMenu* texts = subMenuOrNew(topMenu(menuBar(), "&Valgte"), "&Tekster");
    texts->addAction(QStringLiteral("Tekst på linier"), this, &TMavMainForm::Lngdeplinier1Click)
        ->setStatusTip(QStringLiteral("Placér dimensions-tekst på valgte linier"));
    texts->addAction(QStringLiteral("&Tekst til punktnr"), this, &TMavMainForm::Teksttilpunktnr1Click)
        ->setStatusTip(QStringLiteral("Overfør tekst til punktnummer"));
    texts->addAction(QStringLiteral("Tekst til kot&e"), this, &TMavMainForm::Teksttilkote1Click)
        ->setStatusTip(QStringLiteral("Overfør tekst til kote for punkt"));
}

void TMavMainForm::Stattrib1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    // Sub-state 1 makes a click give the current defaults to the picked text; sub-state 2, set by
    // Retattrib1Click, copies the other way.
    machine.setState(601, 1);
    machine.FunctionText = QStringLiteral("Ret atributter for tekst");
    machine.wr_status(machine.FunctionText);
    d.commandName = machine.FunctionText;
    // The copy is taken once at the start, because the clicks take none of their own: all texts
    // changed in one run of the command share it.
    copyUndoData(d, machine.FunctionText);
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral("Udpeg tekst"));
    machine.setCursor();
}

void TMavMainForm::Retattrib1Click() {
    if (machine.checkDrawing()) return;
    machine.setState(601, 2);
    machine.FunctionText = QStringLiteral("Sæt atributter ud fra tekst");
    machine.wr_status(machine.FunctionText);
    drawing().commandName = machine.FunctionText;
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral("Udpeg tekst"));
    machine.setCursor();
}

void TMavMainForm::Kurvetekst1Click() {
    if (machine.checkDrawing()) return;
    machine.setState(947, 0);
    machine.FunctionText = QStringLiteral("Tekst på kurve");
    machine.wr_status(machine.FunctionText);
    drawing().commandName = machine.FunctionText;
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral("Udpeg punkt i cirkelbue/spline"));
    machine.setCursor();
}

void TMavMainForm::Tekster2Click() {
    if (machine.checkDrawing()) return;
    machine.setState(504, 0);
    machine.FunctionText = QStringLiteral("Koordinat tekst");
    machine.wr_status(machine.FunctionText);
    drawing().commandName = machine.FunctionText;
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral("Udpeg koordinatkryds"));
    machine.setCursor();
}

// Returns true when the current state belongs to a text command, even if the click hit nothing,
// and false for other states so that the caller can go on. A hit leaves the state as it is, so the
// next click repeats the command.
bool TMavMainForm::textCommandMouseDown(QPoint pos) {
    DrawingState& d = drawing();
    switch (machine.State) {
    case 601: {
        // findTextAtScreen gets only the drawing state, so the click position has to be stored
        // there before the search.
        d.mouseX = pos.x();
        d.mouseY = pos.y();
        txt_type* t = findTextAtScreen(d);
        // A miss counts as handled, but it leaves before the drawing is marked as changed.
        if (!t) return true;
        if (machine.SubState == 1)
            applyTextDefaults(d, *t);
        else
            takeTextDefaults(d, *t);
        d.drawingChanged = true;
        plotpunkter(0);
        return true;
    }
    case 947: {
        // The last argument is a group number one above the highest in use, for example 8 when the
        // highest is 7, so it does not collide with an existing group.
        const CurveTextOutcome placed = curveTextAt(d, picker, pos, pickHost(), getMaxGroup(d) + 1);
        ImageGotoXY(pos.x(), pos.y());
        // Placed and Cut both redraw, and Cancelled ends the command through InfoState. Any other
        // outcome does neither, and the command goes on waiting for a click.
        if (placed == CurveTextOutcome::Placed || placed == CurveTextOutcome::Cut) plotpunkter(0);
        if (placed == CurveTextOutcome::Cancelled) machine.InfoState();
        return true;
    }
    case 504: {
        const ClickedPosition at = clickedPosition(d, pos.x(), pos.y(), false);
        d.posX = at.x;
        d.posY = at.y;
        // annotateCoordinates takes its position from the drawing state, so the height is cleared
        // here; otherwise one left from an earlier position would remain beside the new x and y.
        d.posZ = undefReal;
        annotateCoordinates(d);
        plotpunkter(0);
        return true;
    }
    default: return false;
    }
}

void TMavMainForm::Lngdeplinier1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    d.commandName = QStringLiteral("Tekst på linier");
    machine.wr_status(d.commandName);
    bool lengths = true;
    // The question is asked only when something is selected. Item 0, Længder, keeps lengths; any
    // other answer gives angles.
    if (d.selCount > 0) lengths = commandServices().chooseItem({QStringLiteral("Længder"), QStringLiteral("Vinkel")}, 0) == 0;
    if (placeDimensionTexts(d, lengths) > 0) plotpunkter(0);
}

namespace {

// "&Tekst til punktnr" (kind 1) and "Tekst til kot&e" (kind 2).
void textsIntoPoints(TMavMainForm& form, int kind) {
    if (form.machine.checkDrawing()) return;
    DrawingState& d = drawing();
    if (!d.snapToPoints && !d.snapToLines) {
        dialogServices().ShowError(QStringLiteral("Snap skal være aktiv !"));
        return;
    }
    bool anySelected = false;
    // The walk ends at the first selected text. An empty list leaves the flag false and gives the
    // same message as a list with nothing selected.
    for (const txt_type* t = d.textHead; t && !anySelected; t = t->next)
        anySelected = t->selected;
    if (!anySelected) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt tekster !"));
        return;
    }
    const std::optional<double> distance = inputReal(QStringLiteral(" Snap afstand: "), d.snapDistance, 8, 3);
    if (!distance) return;
    // textsToHeights gets no distance as an argument, so the accepted value is stored first; it is
    // also the proposal next time.
    d.snapDistance = *distance;
    d.commandName = kind == 1 ? QStringLiteral("Tekst til punktnr") : QStringLiteral("Tekst til kote");
    // Taken after the last chance to cancel and before the points are changed, so leaving early
    // makes no undo copy.
    form.copyUndoData(d, d.commandName);
    // Serves both kinds despite its name: kind 1 changes point numbers and kind 2 heights, and the
    // result is the number changed.
    const int changed = textsToHeights(d, kind);
    commandServices().info_win(QString::number(changed) +
                               (kind == 1 ? QStringLiteral(" punktnr ændret !") : QStringLiteral(" koter ændret !")));
    form.plotpunkter(0);
}

} // namespace

void TMavMainForm::Teksttilpunktnr1Click() {
    textsIntoPoints(*this, 1);
}

void TMavMainForm::Teksttilkote1Click() {
    textsIntoPoints(*this, 2);
}

void TMavMainForm::Findtekst1Click() {
    findText(drawing());
    plotpunkter(0);
}

void TMavMainForm::Skrifttype1Click() {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, QFont(renderer.settings.textFont), this);
    // Cancelling keeps the old font. Of the chosen font only the family is stored, so a size or
    // style picked in the dialog has no effect.
    if (ok) renderer.settings.textFont = chosen.family();
}

} // namespace kvp
