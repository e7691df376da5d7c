// Transforming the selection by clicks on the map: the plane rotation about a picked centre by
// two angle points or a typed angle (state 501), the projection onto a picked line (502) or
// onto the plane of a picked object (1509), the rotation in space about a picked axis by a
// typed angle (949), and the extrusion of the selection into 3D. Also the common-point
// transformation window with its map pick (12/11), the reference-system dialog and the
// conversions of the selection between UTM and the national systems.
#include "common/geometry/angle_units.h"
#include "editor/dialogs/projectiondialog.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/figures.h"
#include "editor/procedures/objectmove.h"
#include "editor/procedures/search.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/selectionrework.h"
#include "editor/procedures/selectiontransform.h"
#include "editor/procedures/viewtransform.h"
#include "editor/calc/core/systemtransform.h"
#include "editor/calc/systemtransformdialog.h"
#include "editor/calc/transformform.h"
#include "editor/procedures/commandservices.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace kvp {

// The menus are reached by their captions, accelerator mark included, so a caption changed where a
// menu is built must be changed here too.
void TMavMainForm::buildTransformEntries() {
    QMenu* chosen = topMenu(menuBar(), "&Valgte");
    QMenu* edit = subMenuOrNew(chosen, "&Redigér");
    edit->addAction(QStringLiteral("&Rotér"), this, &TMavMainForm::Rotr1Click);
    edit->addAction(QStringLiteral("Rotér &3D"), this, &TMavMainForm::Rotr3D1Click);
    edit->addAction(QStringLiteral("&2D --> 3D"), this, &TMavMainForm::N2D3D1Click)
        ->setStatusTip(QStringLiteral("Ekstrudér valgte data i 3D"));
    subMenuOrNew(chosen, "&Diverse")
        ->addAction(QStringLiteral("Proj. &valgte på linje"), this, &TMavMainForm::Projvalgte1Click);
    subMenuOrNew(topMenu(menuBar(), "&Konstruktion"), "&Diverse")
        ->addAction(QStringLiteral("Proj valgte til flade (3D)"), this, &TMavMainForm::ProjvalgtetilPlan3D1Click);
    edit->addAction(QStringLiteral("&Transformér (2D/3D)"), this, &TMavMainForm::Transformr1Click)
        ->setStatusTip(QStringLiteral("Transformér valgte data i 2D eller 3D"));
    QMenu* national = subMenuOrNew(subMenuOrNew(chosen, "&Diverse"), "UTM/S34/S45");
    // One row per conversion. Direction -1 leads to UTM and 1 leads away from it; zones 1 and 2
    // pair S34J and S34S with UTM32, zone 3 pairs S45B with UTM33.
    const struct {
        const char* caption;
        int zone, direction;
    } conversions[] = {{"S34J --> UTM32", 1, -1}, {"UTM32 --> S34J", 1, 1}, {"S34S --> UTM32", 2, -1},
                       {"UTM32 --> S34S", 2, 1},  {"S45B --> UTM33", 3, -1}, {"UTM33 --> S45B", 3, 1}};
    for (const auto& c : conversions) {
        // Plain copies for the closure, since the table is a local variable and is gone when the
        // entry is clicked.
        const int zone = c.zone, direction = c.direction;
        national->addAction(QString::fromLatin1(c.caption), this,
                            [this, zone, direction] { nationalConversionClick(zone, direction); });
    }
}

// --- Common-point transformation ------------------------------------------------------------

TransformWindowHost TMavMainForm::transformHost() {
    // The callbacks through which the transformation window reaches the map. They capture the
    // form, which as the window's parent outlives it.
    TransformWindowHost h;
    // Puts the map into state 12, substate 11, with the first click still to come. The picked
    // point returns to the window through transformTablePicked.
    h.startPick = [this] {
        machine.setState(12, 11);
        machine.ClickStep = 1;
        machine.wr_prompt(QStringLiteral("Udpeg punkt"));
        machine.setCursor();
    };
    h.redraw = [this] { plotpunkter(0); };
    // The blocks are marked outdated before the redraw, because the coordinates may have moved
    // under them.
    h.endCommand = [this] {
        markBlocksOutdated(drawing());
        machine.setState(9999, 0);
        plotpunkter(0);
    };
    h.centreOn = [this](double x, double y) {
        centreViewOn(drawing(), x, y);
        plotpunkter(0);
    };
    // Draws on the canvas overlay, not on the map picture: a cross reaching 4 pixels each way, red
    // for a system point and blue otherwise. The pixel is worked out once, so a mark does not
    // follow a later zoom or pan by itself.
    h.mark = [this](double x, double y, const QString& number, bool system) {
        if (Image1->drawBitmap.isNull()) return;
        const QPoint at = worldToScreen(drawing(), x, y);
        QPainter painter(&Image1->drawBitmap);
        const QColor colour = system ? QColor(255, 0, 0) : QColor(0, 0, 255);
        painter.setPen(QPen(colour, 2));
        painter.drawLine(at + QPoint(-4, 0), at + QPoint(4, 0));
        painter.drawLine(at + QPoint(0, -4), at + QPoint(0, 4));
        // drawText takes the baseline, so the font's ascent is added to put the top of the number
        // 5 pixels below the centre of the cross.
        painter.drawText(at + QPoint(5, 5 + painter.fontMetrics().ascent()), number);
        painter.end();
        Image1->update();
    };
    h.hideMarker = [this] { shellServices().hideKShape(); };
    return h;
}

// Creates the window at first use and keeps it for later calls, so its contents survive between
// openings; the form owns it as parent.
TtransFrm* TMavMainForm::transFrm() {
    if (!TransFrm) TransFrm = new TtransFrm(drawing(), transformHost(), this);
    return TransFrm;
}

// checkDrawing returning true means the command may not start. This mode works on the selection,
// so an empty one is refused before the window is created.
void TMavMainForm::Transformr1Click() {
    if (machine.checkDrawing()) return;
    if (drawing().selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    transFrm()->showMode(false);
}

// Opens the same window in its other mode. No selection is asked for here, unlike in
// Transformr1Click.
void TMavMainForm::pictureTransformClick() {
    machine.FunctionText = QStringLiteral("Helmert transformation");
    drawing().commandName = machine.FunctionText;
    dialogServices().writeResultHeading(machine.FunctionText);
    transFrm()->showMode(true);
}

// Tests the member directly instead of calling transFrm(), so a stray click does not create the
// window. snapped is null when no point was hit, and then the height of the click itself is passed
// on.
void TMavMainForm::transformTablePicked(double x, double y, double z, const punkttype* snapped) {
    // Without the window open a click has nowhere to go.
    if (!TransFrm) return;
    // A point hit gives its own height, whatever the snap settings give the click.
    TransFrm->pointPicked(snapped, x, y, snapped ? snapped->zp : z);
}

// --- Reference systems ----------------------------------------------------------------------

void TMavMainForm::KMSTrans1Click() {
    // The dialog works on the drawing itself, so the map is redrawn after it closes whichever way
    // it was closed.
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("System transformation");
    d.commandName = machine.FunctionText;
    TKMSTransF dialog(d, this);
    // The source system is preset while the target is left blank for the user to choose.
    dialog.ComboBox1->setEditText(presetSourceSystem());
    dialog.ComboBox2->setEditText(QString());
    dialog.exec();
    plotpunkter(0);
}

// zone and direction come from the table in buildTransformEntries. The text returned by the
// conversion is shown as it stands.
void TMavMainForm::nationalConversionClick(int zone, int direction) {
    if (machine.checkDrawing()) return;
    dialogServices().ShowError(convertSelectionNational(drawing(), zone, direction));
}

// Common start of the commands that work on the selection and need one pick on the map. All
// refusals come before anything is changed, so false means that the state, the undo data and the
// command name are as before.
bool TMavMainForm::startSelectionPick(int state, const QString& function, const QString& prompt) {
    if (machine.checkDrawing()) return false;
    DrawingState& d = drawing();
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return false;
    }
    machine.FunctionText = function;
    d.commandName = function;
    dialogServices().writeResultHeading(function);
    // The undo copy is taken when the command starts, before any pick can move points. State 502
    // stays active after a projection, and its later picks take no new copy.
    copyUndoData(d, function);
    machine.setState(state, 0);
    machine.ClickStep = 1;
    machine.popup = CanvasPopup::None;
    machine.wr_prompt(prompt);
    machine.setCursor();
    return true;
}

// The picks are handled in transformMouseDown under the state number given here.
void TMavMainForm::Projvalgte1Click() {
    startSelectionPick(502, QStringLiteral("Projekter valgte på linje"), QStringLiteral("Udpeg linjefølge"));
}

void TMavMainForm::ProjvalgtetilPlan3D1Click() {
    startSelectionPick(1509, QStringLiteral("Projekter valgte på flade"), QStringLiteral("Udpeg flade"));
}

// Returns null when nothing was hit or the hit point belongs to no object. The result is the point
// that was hit, not the object's start, which is only looked up as a test.
punkttype* TMavMainForm::pickedLineStart(QPoint pos) {
    punkttype* p = pickObjectAt(pos, true);
    // A single point is no line to project onto.
    if (!p || !findObjectStart(drawing(), p, true)) return nullptr;
    return p;
}

// z goes in holding the caller's default and is replaced only when something was snapped, height
// snapping is on and the found height is defined. With a default of 12.5 and a snapped point at 30
// the result is 30, or still 12.5 with height snapping off. Without a snap target the position
// from screenToWorldSnap is returned.
QPointF TMavMainForm::snappedClick(QPoint pos, double& z) {
    DrawingState& d = drawing();
    const QPointF at = screenToWorldSnap(d, pos.x(), pos.y());
    const SnapResult s = snapPosition(d, pos.x(), pos.y(), at.x(), at.y());
    if (!s.found) return at;
    if (machine.snapHeight && !IsUndef(s.z)) z = s.z;
    return QPointF(s.x, s.y);
}

void TMavMainForm::Rotr1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Roter valgte");
    machine.wr_scr_funktion(machine.FunctionText);
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    d.commandName = machine.FunctionText;
    // Taken before the first click, so the selection can be restored to what it was when the
    // command began.
    copyUndoData(d, machine.FunctionText);
    machine.setState(501, 0);
    machine.ClickStep = 1;
    // Counts the clicks of state 501: 1 waits for the centre, 2 for the first angle point and 0
    // for the second. typedSelectionRotation relies on the 0 as well.
    firstWindowPoint = 1;
    machine.popup = CanvasPopup::Drawing;
    machine.wr_prompt(QStringLiteral("Udpeg rotationspunkt"));
    machine.setCursor();
}

void TMavMainForm::typedSelectionRotation() {
    // The angle replaces the second angle point, so the first must have been taken.
    if (firstWindowPoint != 0) return;
    // Cancelling leaves the state untouched, so the command goes on waiting for the second angle
    // point.
    const std::optional<double> angle = inputReal(QStringLiteral(" Vinkel: "), 100, 8, 3);
    if (!angle) return;
    DrawingState& d = drawing();
    // Turns about the centre stored by the first click. The typed angle is passed on as it is, in
    // the same unit that RadToAngle gives for a clicked angle.
    rotateSelected(d, d.pickX1, d.pickY1, *angle);
    plotpunkter(0);
    machine.InfoState();
}

// The angle is asked for first and the axis is clicked afterwards, so the angle has to wait in
// rotation3DAngle until the second click in state 949.
void TMavMainForm::Rotr3D1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Rotér 3D");
    machine.wr_status(machine.FunctionText);
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        machine.InfoState();
        return;
    }
    const std::optional<double> angle = inputReal(QStringLiteral(" Vinkel : "), 100, 8, 2);
    if (!angle) return;
    // Held in radians, the form in which rotateSelected3D gets it. Undo data and state follow only
    // after a valid answer, so a cancelled prompt leaves no trace of them.
    rotation3DAngle = AngleToRad(*angle);
    d.commandName = machine.FunctionText;
    copyUndoData(d, machine.FunctionText);
    machine.setState(949, 0);
    machine.ClickStep = 1;
    machine.popup = CanvasPopup::None;
    machine.wr_prompt(QStringLiteral("Udpeg 1. punkt på rotation-linie"));
    machine.setCursor();
}

void TMavMainForm::N2D3D1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    d.commandName = QStringLiteral("2D --> 3D");
    // A negative result means that nothing was extruded; the blocks are then still valid and no
    // redraw is needed.
    if (extrudeSelected(d) < 0) return;
    markBlocksOutdated(d);
    plotpunkter(0);
}

// Handles a click for the four transformation states and returns true when it was used, even if it
// hit nothing. False tells the caller that the click belongs to another command.
bool TMavMainForm::transformMouseDown(QPoint pos) {
    DrawingState& d = drawing();
    switch (machine.State) {
    case 501: {
        double z = d.activeHeight;
        const QPointF at = snappedClick(pos, z);
        d.drawingChanged = true;
        // The first click fixes the centre, the second the direction to turn from, and the third
        // the direction to turn to; only the third changes any points.
        if (firstWindowPoint == 1) {
            d.pickX1 = at.x();
            d.pickY1 = at.y();
            firstWindowPoint = 2;
            machine.wr_prompt(QStringLiteral("Udpeg 1. vinkelpunkt eller indtast"));
            machine.popup = CanvasPopup::Drawing;
        } else if (firstWindowPoint == 2) {
            d.pickX2 = at.x();
            d.pickY2 = at.y();
            firstWindowPoint = 0;
            machine.wr_prompt(QStringLiteral("Udpeg 2. vinkelpunkt"));
        } else {
            const double turn = rotationFromAnglePoints(d.pickX1, d.pickY1, d.pickX2, d.pickY2, at.x(), at.y());
            // The angle between the two directions comes in radians, while rotateSelected expects
            // the user's angle unit.
            rotateSelected(d, d.pickX1, d.pickY1, RadToAngle(turn));
            plotpunkter(0);
            machine.InfoState();
        }
        return true;
    }
    case 949: {
        double z = d.activeHeight;
        const QPointF at = snappedClick(pos, z);
        // The first axis point is kept with its height in the drawing state until the second click
        // completes the axis.
        if (machine.ClickStep <= 1) {
            d.pickX1 = at.x();
            d.pickY1 = at.y();
            d.pickZ1 = z;
            machine.ClickStep = 2;
            machine.wr_prompt(QStringLiteral("Udpeg 2. punkt på rotations-linie"));
            return true;
        }
        // An undefined height must not enter the axis, so it counts as 0. An axis picked between
        // two points without heights therefore lies level at height 0.
        const SpacePoint a{d.pickX1, d.pickY1, IsUndef(d.pickZ1) ? 0 : d.pickZ1};
        const SpacePoint b{at.x(), at.y(), IsUndef(z) ? 0 : z};
        const bool turned = rotateSelected3D(d, false, rotation3DAngle, a, b);
        // The command ends whether or not the rotation succeeded; the changed flag and the block
        // marks follow only when points were really turned.
        machine.InfoState();
        if (turned) {
            d.drawingChanged = true;
            markBlocksOutdated(d);
        }
        plotpunkter(0);
        return true;
    }
    case 502: {
        const punkttype* line = pickedLineStart(pos);
        // A miss uses up the click but stays in state 502, so the user can simply try again.
        // Cancelling the options has the same effect.
        if (!line) return true;
        const std::optional<ProjectionOptions> options = askProjectionOptions(this);
        if (!options) return true;
        int projected = 0;
        // InfoState is not called here, so after a projection another line can be picked at once.
        if (projectSelectedToLine(d, line, *options, projected)) {
            d.drawingChanged = true;
            plotpunkter(0);
        }
        return true;
    }
    case 1509: {
        const punkttype* object = pickedLineStart(pos);
        if (!object) return true;
        // Unlike the projection onto a line, this command ends after one object has been picked,
        // whatever the outcome; the blocks are marked only when the projection succeeded.
        if (projectSelectedToPlane(d, object)) markBlocksOutdated(d);
        machine.InfoState();
        plotpunkter(0);
        return true;
    }
    default: return false;
    }
}

} // namespace kvp
