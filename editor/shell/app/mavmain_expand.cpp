// "&Auto beregn" of the edit menu: the geometry codes of the drawing expanded into points.
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/expansion.h"
#include "editor/shell/app/mavmainform.h"

namespace kvp {

void TMavMainForm::Autoberegn1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Auto beregn");
    machine.wr_status(machine.FunctionText);
    d.commandName = machine.FunctionText;
    if (autoCompute(d).expanded > 0) d.cellsOutdated = true;
    plotpunkter(0);
}

} // namespace kvp
