// Raster to vector: "Til Vektor" asks the wand's colour tolerance and the arrow height, then
// each click of state 931 traces the like-coloured patch of the map as shown into an area.
#include "common/data/undef.h"
#include "editor/dialogs/tovektordialog.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"
#include "editor/shell/rastervector.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <cmath>

namespace kvp {

void TMavMainForm::buildWandEntries(QMenu* edit) {
    edit->addAction(QStringLiteral("Til Vektor"), this, &TMavMainForm::TilVektor2Click)
        ->setStatusTip(QStringLiteral("Dan flade ud fra pixel-værdier (farver) i vindue."));
    // Its handler does nothing: the entry stays disabled.
    QMenu* misc = subMenuOrNew(topMenu(menuBar(), "&Konstruktion"), "&Diverse");
    QAction* raster = misc->addAction(QStringLiteral("Raster --> V&ektor"), this, &TMavMainForm::RasterVektor1Click);
    raster->setEnabled(false);
}

// Only sets the tool up: it settles the two settings and enters state 931, after which
// wandMouseDown does the tracing with them.
void TMavMainForm::TilVektor2Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Til vektor");
    d.commandName = machine.FunctionText;
    // The default is worked out only while the height is undefined, as 0.25 % of the view's width:
    // a view from x 1000 to 5000 gives 10. fabs keeps it positive if the limits are reversed.
    if (IsUndef(VectorArrowHeight)) {
        const view_type& v = currentView(d);
        VectorArrowHeight = 0.0025 * std::fabs(v.xmax - v.xmin);
    }
    machine.wr_status(machine.FunctionText);
    const std::optional<VectorSettings> chosen = askVectorSettings(this, VectorSettings{WandTolerance, VectorArrowHeight});
    // On cancel both settings keep their values and state 931 is not entered.
    if (!chosen) {
        machine.InfoState();
        return;
    }
    WandTolerance = chosen->tolerance;
    VectorArrowHeight = chosen->arrowHeight;
    machine.wr_prompt(QStringLiteral("Udpeg punkt i billede"));
    // Copied before state 931 is set, so the undo data predates the areas its clicks add.
    copyUndoData(d, machine.FunctionText);
    machine.setState(931, 0);
    machine.popup = CanvasPopup::Drawing;
    machine.setCursor();
}

void TMavMainForm::RasterVektor1Click() {}

// Returns false outside state 931. Within it the result is true even when nothing was traced, and
// the state is not changed here, so further clicks reuse the same settings.
bool TMavMainForm::wandMouseDown(QPoint pos) {
    if (machine.State != 931) return false;
    DrawingState& d = drawing();
    const RasterVectorResult traced = traceRasterPatch(d, Image1->Bitmap, pos, WandTolerance, VectorArrowHeight);
    // Without a traced result there is no replot and the drawing is not marked as changed.
    if (traced.first) {
        plotpunkter(0);
        d.drawingChanged = true;
    }
    return true;
}

} // namespace kvp
