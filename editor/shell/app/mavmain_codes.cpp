// The main window's code switches: one code of the drawing switched off or on.
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/shell/app/mavmainform.h"

namespace kvp {

void TMavMainForm::switchCode(bool on) {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    const std::optional<QString> code = commandServices().getObjCode(d);
    if (!code) return;
    showCode(d, *code, on);
    plotpunkter(0);
}

void TMavMainForm::Slukkode1Click() {
    switchCode(false);
}

void TMavMainForm::Tndkode1Click() {
    switchCode(true);
}

} // namespace kvp
