// Stroking (one picked object, state 941, or the selection), the areas closed from the
// selected line strings ("Dan flader") and the thinning of lines ("Udtynd").
#include "editor/calc/strokeform.h"
#include "editor/procedures/closelines.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/linefit.h"
#include "editor/procedures/parallelcopy.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/groups.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"
#include "editor/shell/newobjectcommand.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kvp {

// Adds the stroke, area-closing and thinning entries to the menus and runs their commands. A
// command first asks checkDrawing, then sets the function text that also labels its undo copy, and
// ends by redrawing with plotpunkter(0). The stroke settings live in strokeSettings, so a choice
// made in the dialog carries over to the next stroke command. Stroking one object takes two
// stages: Stroke1Click asks for the settings and enters state 941, and strokeMouseDown then
// strokes an object for each successful click while that state lasts.
void TMavMainForm::buildAreaToolEntries() {
    QMenu* object = subMenuOrNew(topMenu(menuBar(), "&Rediger"), "Ob&jekt");
    object->addAction(QStringLiteral("Stroke objekt"), this, [this] { Stroke1Click(false); });
    object->addAction(QStringLiteral("Stroke 3D"), this, [this] { Stroke1Click(true); });
    QMenu* misc = subMenuOrNew(topMenu(menuBar(), "&Valgte"), "&Diverse");
    misc->addAction(QStringLiteral("Stroke"), this, &TMavMainForm::Stroke2Click);
    misc->addAction(QStringLiteral("Dan flader"), this, &TMavMainForm::Danflader1Click);
    misc->addAction(QStringLiteral("Udtynd"), this, &TMavMainForm::Udtynd1Click);
}

bool TMavMainForm::askStrokeSettings(const QString& caption) {
    TstrokeF dialog(strokeSettings, this);
    dialog.setWindowTitle(caption);
    if (dialog.exec() != QDialog::Accepted) {
        machine.wr_status(QStringLiteral("Afbrudt"));
        return false;
    }
    // The present settings go in as the base and the dialog's answer replaces them only after an
    // accept, so a cancel keeps the earlier values.
    strokeSettings = dialog.settings(strokeSettings);
    return true;
}

void TMavMainForm::Stroke1Click(bool threeD) {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Stroke objekt");
    d.commandName = machine.FunctionText;
    machine.wr_status(machine.FunctionText);
    strokeSettings.use3D = threeD;
    // Each stroked object takes its own undo copy, so a cancelled dialog leaves none.
    if (!askStrokeSettings(machine.FunctionText)) return;
    machine.popup = CanvasPopup::None;
    // strokeMouseDown reacts to this state only; the number must be the same in both places.
    machine.setState(941, 0);
    machine.wr_prompt(QStringLiteral("Udpeg punkt i objekt"));
    machine.setCursor();
}

void TMavMainForm::Stroke2Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Stroke valgte");
    d.commandName = machine.FunctionText;
    machine.wr_status2(machine.FunctionText);
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    if (!askStrokeSettings(QStringLiteral("Stroke valgte"))) return;
    copyUndoData(d, machine.FunctionText);
    // A copy, so that the group number stays out of the remembered settings. The group is one
    // above the highest in the drawing: with 7 as the highest, the stroked points get 8 and can't
    // mix with an existing group.
    StrokeOptions o = strokeSettings;
    o.group = getMaxGroup(d) + 1;
    if (strokeSelected(d, o) > 0) {
        d.drawingChanged = true;
        markBlocksOutdated(d);
    }
    plotpunkter(0);
}

bool TMavMainForm::strokeMouseDown(QPoint pos) {
    if (machine.State != 941) return false;
    DrawingState& d = drawing();
    const QPointF at = screenToWorld(d, pos.x(), pos.y());
    double x = at.x(), y = at.y(), z = undefReal;
    // A point under the cursor wins over a line. A cancelled pick ends the search: the line is not
    // tried and no error is shown. A miss still returns true, because the click belongs to this
    // state.
    punkttype* p = picker.select_point(d, pos, false, pickHost());
    if (!p && !picker.pickCancelled) p = picker.select_line(d, pos, x, y, z, true, false, pickHost());
    if (!p || !findObjectStart(d, p, true)) {
        if (!picker.pickCancelled) dialogServices().ShowError(QStringLiteral("Objekt ikke fundet !"));
        return true;
    }
    copyUndoData(d, machine.FunctionText);
    StrokeOptions o = strokeSettings;
    o.group = getMaxGroup(d) + 1;
    // With terrain snapping the stroked points take the terrain height where there is one.
    const bool savedTerrain = d.zFromTerrain;
    // The flag belongs to the drawing and is only borrowed for this call, so the saved value must
    // be put back right after strokeObject. Without newObjects it counts as off.
    d.zFromTerrain = newObjects && newObjects->switches.snapDTM;
    const int added = strokeObject(d, objectPoints(d, d.objectCounter), o);
    d.zFromTerrain = savedTerrain;
    if (added > 0) {
        d.drawingChanged = true;
        markBlocksOutdated(d);
    }
    plotpunkter(0);
    return true;
}

void TMavMainForm::Danflader1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Dan flader");
    d.commandName = machine.FunctionText;
    // A negative result means that there is nothing to redraw or mark.
    machine.wr_status(machine.FunctionText);
    // The closing asks its questions and takes its undo copy before it changes anything.
    if (closeLinesToAreas(d) < 0) return;
    markBlocksOutdated(d);
    plotpunkter(0);
}

void TMavMainForm::Udtynd1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Udtynd linjer");
    d.commandName = machine.FunctionText;
    machine.wr_status2(machine.FunctionText);
    commandServices().info_win(QStringLiteral(" Der skal angives maks. pilhøjde\r\n"
                                              " Alle punkter, der kan fjernes, udvælges\r\n"
                                              " Brug <Slet valgte> efterfølgende."));
    if (!dialogServices().accept_win(QStringLiteral("Alle punkter fravælges, OK ?"))) return;
    const std::optional<double> height = inputReal(QStringLiteral(" Maks. Pilehøjde"), 0.5, 8, 3);
    if (!height) return;
    // The result of the command is itself a selection, so the old one is cleared first; otherwise
    // points selected earlier would be deleted along with the thinnable ones by <Slet valgte>.
    selectAll(d, false);
    copyUndoData(d, machine.FunctionText);
    selectThinnablePoints(d, *height);
    plotpunkter(0);
}

} // namespace kvp
