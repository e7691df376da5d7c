// Info lines and the placement commands: info lines typed for the next point, put on or taken
// off the selection, searched for, turned into texts; the coordinate list of the selection
// (state 500) and the legend of the symbols (state 506) placed at a click; the function window.
#include "editor/dialogs/functionwindow.h"
#include "editor/dialogs/infolinesdialog.h"
#include "editor/dialogs/scaledialog.h"
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/loadplace.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/groups.h"
#include "common/data/filekinds.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/infosearch.h"
#include "editor/procedures/selectionedit.h"
#include "editor/procedures/textplacement.h"
#include "editor/procedures/textprocs.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"
#include "editor/shell/placementclicks.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>

namespace kvp {

// Top menus are looked up by their titles, while the submenus for info and texts are made if they
// do not exist yet. The entries appear in the order they are added.
void TMavMainForm::buildInfoLineEntries() {
    QMenu* edit = topMenu(menuBar(), "&Editér");
    edit->addSeparator();
    edit->addAction(QStringLiteral("In&dsæt Info"), this, &TMavMainForm::IndstInfo1Click);
    edit->addAction(QStringLiteral("Find Inf&o"), this, &TMavMainForm::FindInfo1Click)
        ->setStatusTip(QStringLiteral("Find Info-tekst i data"));
    edit->addAction(QStringLiteral("Find næst&e Info"), this, &TMavMainForm::FindnsteInfo1Click)
        ->setStatusTip(QStringLiteral("Find Info-tekst i data (næste)"));
    edit->addAction(QStringLiteral("&Info"), this, &TMavMainForm::InfoButton1Click);
    edit->addAction(QStringLiteral("Hent og &placér"), this, &TMavMainForm::Hentogplacr1Click)
        ->setStatusTip(QStringLiteral("Indlæs data og udpeg placering"));

    QMenu* chosen = topMenu(menuBar(), "&Valgte");
    QMenu* info = subMenuOrNew(chosen, "&Info");
    info->addAction(QStringLiteral("&Indsæt"), this, &TMavMainForm::Indst1Click)
        ->setStatusTip(QStringLiteral("Indsæt Info-linier på valgte punkter"));
    info->addAction(QStringLiteral("&Slet"), this, &TMavMainForm::SletInfo1Click)
        ->setStatusTip(QStringLiteral("Slet Info-linier for valgte punkter"));
    QMenu* texts = subMenuOrNew(chosen, "&Tekster");
    texts->addAction(QStringLiteral("In&fo-tekst"), this, &TMavMainForm::Infotekst1Click);
    texts->addAction(QStringLiteral("Koordinat&liste"), this, &TMavMainForm::Koordinatliste1Click)
        ->setStatusTip(QStringLiteral("Placér koordinatliste som tekster"));

    topMenu(menuBar(), "&Koder")
        ->addAction(QStringLiteral("Signa&turer"), this, &TMavMainForm::Signatur1Click)
        ->setStatusTip(QStringLiteral("Dan signatur-forklaring"));
    topMenu(menuBar(), "&Vis")->addAction(QStringLiteral("&Info"), this, &TMavMainForm::Info3Click);
}

// The lines are only queued in the drawing for the next point. Existing points are not touched, so
// there is neither an undo copy nor a redraw.
void TMavMainForm::IndstInfo1Click() {
    if (machine.checkDrawing()) return;
    TpktInfoFrm dialog(this);
    dialog.setWindowTitle(QStringLiteral("Indtast INFO-linier"));
    // Puts the dialog into memo use; the lines are then read with memoLines, whereas Indst1Click
    // reads the grid.
    dialog.setMemoUse(true);
    if (dialog.exec() != QDialog::Accepted) return;
    queueInfoLines(drawing(), dialog.memoLines());
}

// Order matters here: the lines are read and filtered first, then the selection is tested, and the
// undo copy is taken just before the points are changed.
void TMavMainForm::Indst1Click() {
    if (machine.checkDrawing()) return;
    TpktInfoFrm dialog(this);
    dialog.setWindowTitle(QStringLiteral("Indsæt INFO-linier på valgte"));
    dialog.CheckBox1->show();
    if (dialog.exec() != QDialog::Accepted) return;
    QStringList lines;
    // Blank rows of the grid are dropped: "A", " ", "B" gives two lines. If nothing remains, the
    // command ends before anything is copied or attached.
    for (const QString& line : dialog.gridLines())
        if (!line.trimmed().isEmpty()) lines << line;
    if (lines.isEmpty()) return;
    DrawingState& d = drawing();
    const bool keep = dialog.CheckBox1->isChecked();
    // Without a selection the attachment only reports it; no lines are made for nobody.
    if (d.selCount <= 0) {
        attachInfoLines(d, nullptr, keep);
        return;
    }
    d.commandName = QStringLiteral("Info for valgte");
    copyUndoData(d, d.commandName);
    attachInfoLines(d, buildInfoChain(d, lines), keep);
    plotpunkter(0);
}

void TMavMainForm::SletInfo1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    // The undo copy needs a selection, as nothing is removed without one. removeInfoLines is
    // called in both cases and tells whether a redraw is needed.
    if (d.selCount > 0) copyUndoData(d, QStringLiteral("Slet Info"));
    if (removeInfoLines(d)) plotpunkter(0);
}

void TMavMainForm::Infotekst1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    d.commandName = QStringLiteral("Info-tekst");
    textsFromPointAttributes(d, PointAttributeText::Info);
    plotpunkter(0);
}

void TMavMainForm::FindInfo1Click() {
    machine.FunctionText = QStringLiteral("Find Info");
    machine.wr_status(machine.FunctionText);
    const std::optional<QString> text = dialogServices().InputText(QStringLiteral(" "), QStringLiteral("Info: "));
    // Cancelling leaves infoSearch as it was, so FindnsteInfo1Click can still go on with the
    // former search.
    if (!text) return;
    infoSearch.text = *text;
    // A new text starts the search over from 0. findInfo works on the same infoSearch object in
    // both commands, which is how the next search knows where to go on.
    infoSearch.next = 0;
    if (findInfo(drawing(), infoSearch)) plotpunkter(0);
}

// Asks for nothing: text and position come from the last search. The map is redrawn only when
// findInfo reports a find.
void TMavMainForm::FindnsteInfo1Click() {
    if (findInfo(drawing(), infoSearch)) plotpunkter(0);
}

// Only sets the state and the texts; the list is made in placementMouseDown when the click for its
// position comes.
void TMavMainForm::Koordinatliste1Click() {
    if (machine.checkDrawing()) return;
    machine.setState(500, 0);
    machine.FunctionText = QStringLiteral("Koordinatliste (valgte)");
    machine.wr_status(machine.FunctionText);
    drawing().commandName = machine.FunctionText;
    machine.setCursor();
}

// As with the coordinate list, the legend is drawn by placementMouseDown, here in state 506.
void TMavMainForm::Signatur1Click() {
    machine.setState(506, 0);
    machine.FunctionText = QStringLiteral("Signaturer");
    machine.wr_status(machine.FunctionText);
    drawing().commandName = machine.FunctionText;
    machine.setCursor();
}

void TMavMainForm::Hentogplacr1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Hent og placér");
    machine.wr_status(machine.FunctionText);
    d.commandName = machine.FunctionText;
    dialogServices().writeResultHeading(machine.FunctionText);
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Indlæs data");
    dialog.kind = kindCatalogue;
    dialog.options = 2;
    // A separate variable, so that a cancelled file dialog cannot disturb the name kept in
    // placeFile.
    QString chosen;
    // Without a new choice the catalogue chosen before is placed again.
    if (SelectSuiteFile(chosen, dialog)) {
        copyUndoData(d, machine.FunctionText);
        placeFile = chosen;
    }
    machine.setState(505, 0);
    machine.popup = CanvasPopup::Drawing;
    machine.setCursor();
    machine.wr_prompt(QStringLiteral(" Udpeg placering"));
}

// Asks for scale factors and angle, loads the catalogue into the drawing and places what was
// loaded at the click. Both questions come before the load, so that giving up leaves the drawing
// untouched.
void TMavMainForm::placeLoadedCatalogue(QPoint pos) {
    DrawingState& d = drawing();
    const ClickedPosition at = clickedPosition(d, pos.x(), pos.y(), machine.snapHeight);
    SelectionPlacement placement;
    placement.x = at.x;
    placement.y = at.y;
    placement.z = at.z;
    // A factor left undefined keeps the value SelectionPlacement starts with, and a cancelled
    // dialog keeps all three. Typing 2 for the first one alone changes factors[0] and nothing
    // else.
    if (const std::optional<std::array<double, 3>> typed = askScaleFactors(this))
        for (std::size_t i = 0; i < 3; ++i)
            if (!IsUndef((*typed)[i])) placement.factors[i] = (*typed)[i];
    // The angle is in gon, with 400 to the full circle, so 100 is a right angle. The proposal is
    // 0.
    const std::optional<double> angle = inputReal(QStringLiteral(" Vinkel (0-400): "), 0, 8, 3);
    // Without an angle the command waits for another click.
    if (!angle) return;
    placement.angle = *angle;
    // The view table is put aside before the catalogue is read and brought back below, so the
    // views the user had survive the load.
    saveViewTable(d);
    // Counts from before the load; comparing them afterwards shows whether the catalogue brought
    // anything in.
    const int points = d.pointCount, texts = d.textCount;
    d.loadFileName = placeFile;
    get_data(d, true, catalogueList, false);
    // The highest group is asked for after the load, so the new number lies above the loaded
    // groups too: if the highest is then 6, the placed data get 7. When no point or text was
    // added, the active group stays.
    if (d.pointCount != points || d.textCount != texts) d.curGrp = getMaxGroup(d) + 1;
    placeSelection(d, placement, d.curGrp);
    machine.InfoState();
    storeCurrentView(d);
    restoreViewTable(d);
    // The transform is set up again after the view table has come back and before plotpunkter
    // draws with it.
    setupViewTransform(d);
    plotpunkter(0);
}

// Both flags are set even when the window has not been made; it is shown only if it exists.
void TMavMainForm::Info3Click() {
    machine.ShowFunctionWindow = true;
    mavKeys.shFunktion = true;
    if (functionWindow) functionWindow->show();
}

// Returns true when the click belonged to one of the placement states 500, 505 and 506, and false
// for other states, so that the caller can offer the click elsewhere.
bool TMavMainForm::placementMouseDown(QPoint pos) {
    const int state = machine.State;
    if (state == 505) {
        placeLoadedCatalogue(pos);
        return true;
    }
    if (state != 500 && state != 506) return false;
    DrawingState& d = drawing();
    const ClickedPosition at = clickedPosition(d, pos.x(), pos.y(), false);
    // insertPointListText and drawCodeLegend are given the drawing alone, so the clicked position
    // must be stored in it before they are called. Both sets of fields get the same values.
    d.pickX1 = d.posX = at.x;
    d.pickY1 = d.posY = at.y;
    d.pickZ1 = d.posZ = at.z;
    if (state == 500)
        insertPointListText(d);
    else
        drawCodeLegend(d);
    // One click places one list or legend; the command then ends and the map is redrawn with the
    // new texts.
    machine.InfoState();
    plotpunkter(0);
    return true;
}

} // namespace kvp
