// "&Ny tekst": the new-text window, and the text placed from it at once or at a map click
// (state 602, sub-state 1).
#include "editor/dialogs/newtextdialog.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/newtextplacement.h"

namespace kvp {

// Opens the new-text window and brings its text into the drawing. The window is made on first use
// and then reused; its onPlace callback leads to placeNewText, which places the text at typed
// coordinates or sets state 602 to wait for a map click, handled by placeClickedText. Both ways
// redraw, and the click way also ends the running command.
void TMavMainForm::Nytekst1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    warnCurrentCode(d, d.activeCode);
    if (!renderer.settings.showTexts)
        commandServices().info_win(QStringLiteral("Tekster vises ikke - Vælg Vis - Tekster"));
    machine.FunctionText = newTextFunction;
    machine.wr_status(machine.FunctionText);
    prepareNewTextDefaults(d);
    if (!nyTextF) {
        nyTextF = new TnyTextF(this, d);
        nyTextF->onPlace = [this] { placeNewText(); };
    }
    nyTextF->show();
    nyTextF->raise();
    nyTextF->showDefaults();
}

void TMavMainForm::placeNewText() {
    DrawingState& d = drawing();
    if (machine.checkDrawing()) return;
    d.commandName = newTextFunction;
    machine.FunctionText = newTextFunction;
    machine.wr_status(machine.FunctionText);
    if (placeTypedText(d)) {
        plotpunkter(0);
        return;
    }
    // A plane coordinate is missing: the text goes where the map is clicked next.
    d.textCursor = nullptr;
    d.pointCursor = nullptr;
    machine.setState(602, 1);
    machine.CommandRunning = true;
    machine.popup = CanvasPopup::Drawing;
    machine.setCursor();
    machine.wr_prompt(newTextPrompt);
}

void TMavMainForm::placeClickedText(QPoint position) {
    DrawingState& d = drawing();
    const ClickedText placed = placeTextAtClick(d, position.x(), position.y());
    // Only a snapped text moves the pointer: its plane coordinates are turned back into screen
    // pixels, so the pointer lands on the point found and not where the click was.
    if (placed.snapped) {
        const QPoint at = worldToScreen(d, placed.text->xp, placed.text->yp);
        ImageGotoXY(at.x(), at.y());
    }
    machine.CommandRunning = false;
    plotpunkter(0);
    machine.InfoState();
}

} // namespace kvp
