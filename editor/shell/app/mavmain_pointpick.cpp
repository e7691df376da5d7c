// The point picks of the map: state 12 (its click prelude and the sub-states that feed the
// construction dialogs or build circles, solids and random points), the line pick of state 13
// and the four-point dialog's state 14; and "Sæt ind", which imports the clipboard.
#include "common/data/codes.h"
#include "common/data/numformat.h"
#include "common/data/projectfolder.h"
#include "editor/dialogs/scaledialog.h"
#include "common/geometry/plane_geometry.h"
#include "common/geometry/space_geometry.h"
#include "editor/calc/constructionpointsform.h"
#include "editor/calc/core/constructionhost.h"
#include "editor/calc/newpointform.h"
#include "editor/calc/radiusform.h"
#include "editor/calc/trilaterationform.h"
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/circles.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/search.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/selectiontransform.h"
#include "editor/procedures/squarenet.h"
#include "editor/procedures/textplacement.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/groups.h"
#include "editor/procedures/profiles.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"
#include "platform/messages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>

namespace kvp {

namespace {

// The start of a state-12 command: the function's name, the state and the first prompt.
void startPick(TMavMainForm& f, const QString& name, int subState) {
    // The name is kept in the machine as well as shown, because later clicks use FunctionText as
    // the name of their undo copy.
    f.machine.FunctionText = name;
    f.machine.wr_status(name);
    drawing().commandName = name;
    f.machine.setState(12, subState);
    // pointPickMouseDown uses the step as the index of the pick slot, so every command has to
    // start at 1.
    f.machine.ClickStep = 1;
    f.machine.wr_prompt(pointPickPrompt(subState, 1));
    f.machine.setCursor();
}

void withCommandPopup(TMavMainForm& f) {
    f.machine.popup = CanvasPopup::Drawing;
}

bool onCircle(const punkttype* p) {
    // A point counts as on a circle when its own gkod is 3, or when it is 8 or 9 and the point
    // before it has 3. A gkod of 8 after any other code does not count.
    if (!p) return false;
    if (p->gkod == 3) return true;
    return (p->gkod == 8 || p->gkod == 9) && p->prev && p->prev->gkod == 3;
}

// The solids refuse while a command runs after warning about the active code.
bool solidRefused(TMavMainForm& f) {
    return f.machine.CommandRunning;
}

// A solid's command: its heading in the result log, one undo copy, then the picks.
void startSolidPick(TMavMainForm& f, const QString& name, int subState) {
    dialogServices().writeResultHeading(name);
    // Taken once at the start and not again when the picks are complete, so solids built one after
    // another in the same command share this undo copy.
    f.copyUndoData(drawing(), name);
    startPick(f, name, subState);
    withCommandPopup(f);
}

// The first two picks as the two-point commands of the drawing read them.
void takeTwoPicks(DrawingState& d, const PickSlots& picks) {
    // The pick slots count from 1; slot 0 is not used. Heights are left out, since these commands
    // work in the plane.
    d.pickX1 = picks.pickP[1].x;
    d.pickY1 = picks.pickP[1].y;
    d.pickX2 = picks.pickP[2].x;
    d.pickY2 = picks.pickP[2].y;
}

// The commands on the selection refuse without one, before they set the state.
bool noSelection() {
    // Callers test it after checkDrawing() in the same condition, so a refusal there does not
    // bring up this message as well.
    if (drawing().selCount > 0) return false;
    dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
    return true;
}

} // namespace

void TMavMainForm::Spejling1Click() {
    if (machine.checkDrawing() || noSelection()) return;
    // The undo copy is taken before the clicks, so the mirroring in sub-state 5 takes none of its
    // own. The scaling command does the same for sub-state 6.
    copyUndoData(drawing(), QStringLiteral("Spejling af valgte"));
    dialogServices().writeResultHeading(QStringLiteral("Spejling af valgte"));
    startPick(*this, QStringLiteral("Spejling af valgte"), 5);
    withCommandPopup(*this);
}

void TMavMainForm::Skalering1Click() {
    if (machine.checkDrawing() || noSelection()) return;
    copyUndoData(drawing(), QStringLiteral("Skalér valgte"));
    dialogServices().writeResultHeading(QStringLiteral("Skalér valgte"));
    startPick(*this, QStringLiteral("Skalér valgte"), 6);
}

void TMavMainForm::Profil1Click() {
    if (machine.checkDrawing() || noSelection()) return;
    dialogServices().writeResultHeading(QStringLiteral("Profil"));
    startPick(*this, QStringLiteral("Profil"), 9);
}

// No undo copy here: it waits in pointPickMouseDown until the scale has been given, so a command
// broken off before that leaves no undo step behind.
void TMavMainForm::Tvrprofil1Click() {
    if (machine.checkDrawing() || noSelection()) return;
    dialogServices().writeResultHeading(QStringLiteral("Tvær-profil"));
    startPick(*this, QStringLiteral("Tvær-profil"), 13);
}

void TMavMainForm::Indlstekstfil1Click() {
    if (machine.checkDrawing()) return;
    // Each placing takes its own undo copy, so that every click can be undone.
    startPick(*this, QStringLiteral("Indlæs tekst-fil"), 3);
}

void TMavMainForm::Dannet1Click() {
    startPick(*this, QStringLiteral("Koordinat net"), 2);
}

void TMavMainForm::Kvadratnet1Click() {
    const int chosen = commandServices().chooseItem(
        {QStringLiteral("100km"), QStringLiteral("10km"), QStringLiteral("1km"), QStringLiteral("250m"),
         QStringLiteral("100m")},
        0);
    // A negative index is a cancel. Otherwise the index itself is kept for squareNet at the second
    // click, so "1km" is stored as 2 and the order of the labels must not be changed alone.
    if (chosen < 0) return;
    netSizeIndex = chosen;
    copyUndoData(drawing(), QStringLiteral("Kvadratnet"));
    startPick(*this, QStringLiteral("Kvadratnet"), 22);
}

void TMavMainForm::Centrum1Click() {
    if (machine.checkDrawing()) return;
    copyUndoData(drawing(), QStringLiteral("Cirkel centrum"));
    dialogServices().writeResultHeading(QStringLiteral("Cirkel centrum"));
    startPick(*this, QStringLiteral("Cirkel centrum"), 4);
    withCommandPopup(*this);
}

void TMavMainForm::Radius1Click() {
    if (machine.checkDrawing()) return;
    // No undo copy is taken here; sub-state 8 takes it at the second click, just before the circle
    // is made.
    dialogServices().writeResultHeading(QStringLiteral("Cirkel center/radius"));
    machine.CommandRunning = false;
    startPick(*this, QStringLiteral("Cirkel center/radius"), 8);
}

void TMavMainForm::N2pktradius1Click() {
    if (machine.checkDrawing()) return;
    dialogServices().writeResultHeading(QStringLiteral("Cirkel 2 pkt,rad"));
    startPick(*this, QStringLiteral("Cirkel 2 pkt,rad"), 10);
}

// The undo copy is put off until the third click has really hit a circle.
void TMavMainForm::CirkelLinie1Click() {
    if (machine.checkDrawing()) return;
    dialogServices().writeResultHeading(QStringLiteral("Skæring: linie/cirkel"));
    startPick(*this, QStringLiteral("Skæring: linie/cirkel"), 18);
}

// The solid commands differ in name and sub-state only. Box, pyramid and random points need three
// picks, the sphere four.
void TMavMainForm::Kasse3pkt1Click() {
    if (solidRefused(*this)) return;
    startSolidPick(*this, QStringLiteral("Kasse (3 pkt)"), 26);
}

void TMavMainForm::Pyramide3pkt1Click() {
    if (solidRefused(*this)) return;
    startSolidPick(*this, QStringLiteral("Pyramide (3 pkt)"), 27);
}

void TMavMainForm::Kugle4pkt1Click() {
    if (solidRefused(*this)) return;
    startSolidPick(*this, QStringLiteral("Kugle (4 pkt)"), 28);
}

void TMavMainForm::Tilfldigepunkter1Click() {
    if (solidRefused(*this)) return;
    startSolidPick(*this, QStringLiteral("Tilfældige punkter i kasse (3 pkt)"), 29);
}

namespace {

// The work of a state-12 sub-state at the click of the given step. Gives whether the
// command ended.
void afterSolid(TMavMainForm& f, int subState) {
    // The command goes on: after the redraw the step returns to 1 under the same sub-state, ready
    // for the next solid.
    f.plotpunkter(0);
    f.machine.ClickStep = 1;
    f.machine.wr_prompt(pointPickPrompt(subState, 1));
}

} // namespace

// Takes the clicks of states 12, 13 and 14 and gives false for other states alone. Its default
// branch accepts any sub-state of 12, so pictureMouseDown has to be offered the click first;
// otherwise placing, moving, copying and scaling pictures would not get theirs.
bool TMavMainForm::pointPickMouseDown(QPoint pos, Qt::MouseButton button) {
    DrawingState& d = drawing();
    if (machine.State == 13) {
        // Any button picks a line for the dialogs.
        (void)button;
        const QPointF at = screenToWorldSnap(d, machine.DownX, machine.DownY);
        double x = at.x(), y = at.y(), z = undefReal;
        punkttype* hit = picker.select_line(d, pos, x, y, z, false, true, pickHost());
        if (!hit) return true;
        // The pick names a line by its end point, so the start is the point before it. A line from
        // B to C comes back as C, with B as prev.
        const punkttype* a = hit->prev;
        const punkttype* b = hit;
        if (picker.closingSegmentPicked) {
            // The closing segment runs from the area's last point back to its first.
            punkttype* first = hit;
            d.objectCounter = objectIndexOf(d, hit);
            // Moves first from the last point back to the object's start. In an area A-B-C-D, a
            // pick on the closing side gives D as hit, and the line becomes D to A.
            findObjectStart(d, first, false);
            a = hit;
            b = first;
        }
        // The object's first point may have no point before it; then there is no line to hand on.
        if (!a || !b) return true;
        LogWrite(QStringLiteral("hlinkp1 ") + FormatCoord(a->xp) + FormatCoord(a->yp));
        LogWrite(QStringLiteral("hlinkp2 ") + FormatCoord(b->xp) + FormatCoord(b->yp));
        constructionHost().thinLine(a->xp, a->yp, b->xp, b->yp);
        // Sub-state 3 fills slots 3 and 4 for the addPktForm dialog. The others go to konsPktForm:
        // sub-state 1 fills slots 1 and 2, any other 3 and 4.
        if (machine.SubState == 3) {
            picks.pickP[3] = {a->xp, a->yp, a->zp};
            picks.pickP[4] = {b->xp, b->yp, b->zp};
            addPktForm()->linePicked(a, b);
        } else {
            const std::size_t first = machine.SubState == 1 ? 1 : 3;
            picks.pickP[first] = {a->xp, a->yp, a->zp};
            picks.pickP[first + 1] = {b->xp, b->yp, b->zp};
            konsPktForm()->linePicked(machine.SubState, a, b);
        }
        return true;
    }
    if (machine.State != 12 && machine.State != 14) return false;

    // The prelude: the click on the grid, snapped, marked and kept in the step's slot.
    lastPick = pos;
    const QPointF at = screenToWorldSnap(d, pos.x(), pos.y());
    // The active height is the default for z; a snapped point may replace it below.
    double x = at.x(), y = at.y(), z = d.activeHeight;
    const SnapResult s = snapPosition(d, pos.x(), pos.y(), at.x(), at.y());
    punkttype* snappedPoint = nullptr;
    if (s.found) {
        x = s.x;
        y = s.y;
        // A point without a height leaves the default standing. With an active height of 12.5, a
        // snap to a point at 3.2 gives 3.2, and a snap to one without a height gives 12.5.
        if (!IsUndef(s.z)) z = s.z;
        const QPoint c = worldToScreen(d, x, y);
        ImageGotoXY(c.x(), c.y());
        // The snap can carry a point without pointFound being set. Its code is then kept, but the
        // dialogs get a null point and work from the coordinates.
        if (s.point) picks.pickCode = PktnrBase(s.point->pkode);
        if (s.pointFound) snappedPoint = s.point;
    }
    show_selected(pos.x(), pos.y());
    if (machine.State == 14) {
        // In state 14 the sub-state, not the click step, tells which of the four points is picked.
        // Sub-state 5 is the closing click that ends the command.
        const int sub = machine.SubState;
        addPkt4Form()->pointPicked(sub, x, y, z, snappedPoint);
        if (sub >= 1 && sub <= 4) picks.pickP[std::size_t(sub)] = {x, y, z};
        if (sub == 5) {
            machine.CommandRunning = false;
            machine.InfoState();
        }
        return true;
    }
    LogWrite(QStringLiteral("S=12 ") + FormatCoord(x) + FormatCoord(y));
    const int step = machine.ClickStep;
    // Steps outside 1 to 4 have no slot, so nothing is stored for them.
    if (step >= 1 && step <= 4) {
        const std::size_t n = std::size_t(step);
        // Index 0 is a filler that lets the step serve as index. The dialog may not exist yet; the
        // number is then set empty, so none is left over from an earlier command.
        const std::array<QLineEdit*, 5> fields{nullptr, KonsPktForm ? KonsPktForm->P1PnrEdit : nullptr,
                                               KonsPktForm ? KonsPktForm->P2PnrEdit : nullptr,
                                               KonsPktForm ? KonsPktForm->P3PnrEdit : nullptr,
                                               KonsPktForm ? KonsPktForm->P4PnrEdit : nullptr};
        picks.pickNumber[n] = fields[n] ? fields[n]->text() : QString();
        picks.pickP[n] = {x, y, z};
    }
    const int sub = machine.SubState;
    // Works from the step read at this click, so the prompt and ClickStep agree whatever was
    // called in between.
    const auto next = [&] {
        machine.ClickStep = step + 1;
        machine.wr_prompt(pointPickPrompt(sub, step + 1));
    };
    switch (sub) {
    case 1:
        // The dialog gets the point and the state stays on, so further clicks go to it as well.
        konsPktForm()->pointPicked(x, y, z, snappedPoint);
        return true;
    case 15:
    case 16:
    case 17:
        addPktForm()->pointPicked(x, y, z, snappedPoint);
        if (step == 3) machine.InfoState();
        return true;
    case 2:
    case 22: {
        // The first corner is already in its slot from the prelude, so there is nothing to do but
        // ask for the second.
        if (step == 1) {
            next();
            return true;
        }
        takeTwoPicks(d, picks);
        if (sub == 2)
            gridInWindow(d);
        else
            squareNet(d, netSizeIndex);
        plotpunkter(0);
        machine.InfoState();
        return true;
    }
    case 3:
    case 23: {
        // Sub-state 3 asks for the file after each click, when the place is known. Sub-state 23
        // reads the temporary file that Paste1Click wrote, so the name must be the same in both.
        // Neither ends the command, and the next click places a text again.
        if (sub == 3) {
            platform::FileRequest r;
            r.caption = QStringLiteral("Læs tekst fil");
            r.folder = QFileInfo(d.drawingFileName).absolutePath();
            r.filter = QStringLiteral("Tekst|*.txt|Alle filer|*.*");
            const std::optional<platform::FileChoice> c = platform::chooseFile(r);
            if (c && !c->files.isEmpty()) placeTextFile(d, c->files.first(), x, y);
        } else {
            placeTextFile(d, QDir(QDir::tempPath()).filePath(QStringLiteral("mavClp.tmp")), x, y);
        }
        plotpunkter(0);
        return true;
    }
    case 5: {
        if (step == 1) {
            next();
            return true;
        }
        takeTwoPicks(d, picks);
        // Mirrors in the line through the two picks. The undo copy was taken in Spejling1Click.
        mirrorSelected(d);
        plotpunkter(0);
        machine.InfoState();
        return true;
    }
    case 6: {
        // A cancelled dialog gives no factors; the selection is then left alone, but the command
        // still ends.
        const std::optional<std::array<double, 3>> f = askScaleFactors(this);
        // A field without a number scales nothing.
        if (f && !IsUndef((*f)[0]) && !IsUndef((*f)[1]) && !IsUndef((*f)[2])) {
            const FigurePoint& c = picks.pickP[1];
            // An undefined height of the centre counts as 0, so that the undefined value does not
            // enter the calculation.
            scaleSelected(d, c.x, c.y, IsUndef(c.z) ? 0.0 : c.z, (*f)[0], (*f)[1], (*f)[2]);
            markBlocksOutdated(d);
        }
        plotpunkter(0);
        machine.InfoState();
        return true;
    }
    case 4: {
        if (step < 3) {
            if (step == 2) machine.CommandRunning = true;
            next();
            return true;
        }
        // The circle arrays count from 0 and the pick slots from 1, hence the shift by one.
        for (std::size_t i = 0; i < 3; ++i) {
            d.circlePointX[i] = picks.pickP[i + 1].x;
            d.circlePointY[i] = picks.pickP[i + 1].y;
        }
        d.pickNr1 = picks.pickNumber[1];
        d.pickNr2 = picks.pickNumber[2];
        d.pickNr3 = picks.pickNumber[3];
        const punkttype* before = d.pointTail;
        addCircleCentre(d);
        // A centre is marked only if the list's last point has changed; when the call added
        // nothing, the old last point would otherwise be marked.
        if (d.pointTail && d.pointTail != before) {
            const QPoint c = worldToScreen(d, d.pointTail->xp, d.pointTail->yp);
            show_selected(c.x(), c.y());
        }
        // The command stays on for the next circle, under the undo copy taken in Centrum1Click.
        machine.ClickStep = 1;
        machine.wr_prompt(pointPickPrompt(4, 1));
        return true;
    }
    case 8: {
        ConstructionState& k = constructionState();
        if (step == 1) {
            k.konsPoints[1] = {x, y, z, linkTo(d, snappedPoint)};
            next();
            // The radius window opens once the centre is known; from then on constructionMouseMove
            // shows the distance to the cursor in it.
            radiusForm()->show();
            machine.CommandRunning = false;
            withCommandPopup(*this);
            return true;
        }
        // The centre is in entry 1 from the first click and this point goes in entry 2. Both must
        // be set before the circle is built below.
        k.konsPoints[2] = {x, y, z, linkTo(d, snappedPoint)};
        copyUndoData(d, machine.FunctionText);
        constructionHost().circleFrom3Points();
        if (radFrm) radFrm->hide();
        machine.InfoState();
        return true;
    }
    case 9:
    case 13: {
        if (step == 1) {
            next();
            return true;
        }
        const FigurePoint& a = picks.pickP[1];
        const FigurePoint& b = picks.pickP[2];
        if (sub == 9) {
            // "Profil": the selected points along the picked line.
            profileAlongLine(d, a.x, a.y, b.x, b.y);
        } else {
            // "Tvær-profil": a refused scale keeps the command at its second click.
            const std::optional<double> scale = askProfileScale();
            // The step is still 2, so the next click overwrites the second pick and the scale is
            // asked again.
            if (!scale) return true;
            copyUndoData(d, machine.FunctionText);
            sectionThroughLines(d, 1, a.x, a.y, a.z, b.x, b.y, b.z, *scale);
        }
        plotpunkter(0);
        machine.InfoState();
        return true;
    }
    case 10: {
        QString& number = step == 1 ? d.pickNr1 : d.pickNr2;
        // Each click empties the point number of its own end, so numbers left by an earlier
        // command do not end up on this arc.
        number.clear();
        if (step == 1) {
            next();
            return true;
        }
        takeTwoPicks(d, picks);
        copyUndoData(d, machine.FunctionText);
        arcFromTwoPointsAndRadius(d);
        plotpunkter(0);
        machine.InfoState();
        return true;
    }
    case 18: {
        // Two clicks give the line and the third the circle.
        if (step < 3) {
            next();
            return true;
        }
        punkttype* p = snappedPoint ? snappedPoint : picker.select_point(d, pos, false, pickHost());
        // A click that misses a circle is ignored; the step stays 3 and the user can try again.
        if (!onCircle(p)) return true;
        d.objectCounter = objectIndexOf(d, p);
        // Moves p to the first point of the circle's object, which is what the intersection is
        // given. The undo copy comes after this test, so a failed pick leaves no undo step.
        if (!findObjectStart(d, p, false)) return true;
        copyUndoData(d, machine.FunctionText);
        takeTwoPicks(d, picks);
        intersectLineCircle(d, p);
        machine.InfoState();
        plotpunkter(0);
        d.drawingChanged = true;
        return true;
    }
    case 26:
    case 27:
    case 29: {
        if (step < 3) {
            next();
            return true;
        }
        if (sub == 26) {
            addBox(d, picks.pickP[1], picks.pickP[2], picks.pickP[3]);
        } else if (sub == 27) {
            addPyramid(d, picks.pickP[1], picks.pickP[2], picks.pickP[3]);
        } else {
            // A cancelled count adds nothing.
            const std::optional<int> count = inputInteger(QStringLiteral("Antal punkter"), help_int);
            if (count && *count > 0) {
                // The count is remembered and offered as the default next time. The clock gives
                // the seed, so the same three corners yield different points in another run.
                help_int = *count;
                addRandomPoints(d, {picks.pickP[1], picks.pickP[2], picks.pickP[3]}, *count,
                                uint32_t(QDateTime::currentMSecsSinceEpoch()));
            }
        }
        afterSolid(*this, sub);
        return true;
    }
    case 28: {
        if (step < 4) {
            next();
            return true;
        }
        const auto v = [this](std::size_t i) {
            // Slots without a height are taken at height 0, so the sphere can be fitted to points
            // that have none.
            const FigurePoint& p = picks.pickP[i];
            return Vec3D{p.x, p.y, IsUndef(p.z) ? 0.0 : p.z};
        };
        Vec3D centre;
        double radius = 0;
        if (SphereFrom4Points(v(1), v(2), v(3), v(4), centre, radius) == ShapeFitStatus::Ok) {
            // The centre gets a group of its own, one above the highest in use: with 7 as the
            // highest it becomes 8. curGrp returns to 0 at once, so that later points do not join
            // the group. When the fit does not succeed nothing is added.
            d.curGrp = getMaxGroup(d) + 1;
            addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), centre.x, centre.y, centre.z);
            d.curGrp = 0;
        }
        afterSolid(*this, sub);
        return true;
    }
    // Sub-states 33, 34 and 35 stand for code boxes 1, 2 and 3. A click away from any point
    // changes nothing.
    case 33:
    case 34:
    case 35:
        // The polygon window's code boxes: each click on a point gives its code; the state
        // stays, so a later click replaces it.
        if (snappedPoint) polygonCodePicked(sub - 32, picks.pickCode);
        return true;
    case 11: // the transformation table's current row and side (mavmain_transform.cpp)
        transformTablePicked(x, y, z, snappedPoint);
        return true;
    case 14:
    case 21:
    case 25: // printing: the page furniture's places
        printFurniturePlaced(sub, x, y);
        return true;
    default:
        // Sub-states whose work is not part of this window only take the prelude.
        return true;
    }
}

// Shows live values in the open dialogs while the cursor moves and changes nothing in the drawing.
// The form pointers are tested directly, so a mere mouse move does not bring up a dialog.
void TMavMainForm::constructionMouseMove(QPoint pos) {
    const DrawingState& d = drawing();
    const QPointF at = screenToWorldSnap(d, pos.x(), pos.y());
    if (machine.State == 12 && machine.SubState == 8 && machine.ClickStep == 2 && radFrm) {
        const FigurePoint& c = picks.pickP[1];
        // Slot 1 holds the centre at step 2. With the centre at (10, 10) and the cursor at (13,
        // 14) the window shows a radius of 5.
        radFrm->setLiveRadius(Dist2D(c.x, c.y, at.x(), at.y()));
    } else if (machine.State == 12 && machine.SubState >= 15 && machine.SubState <= 17 && addPktFrm) {
        addPktFrm->mouseMoved(at.x(), at.y());
    } else if (machine.State == 14 && machine.SubState == 5 && addPkt4Frm) {
        addPkt4Frm->mouseMoved(at.x(), at.y(), d.activeHeight);
    }
}

// --- "Sæt ind" -----------------------------------------------------------------------------

namespace {

// The preset of the paste choice from the text's first field: a record type 6 or 8, another
// number, or a word.
int pastePreset(const QString& text) {
    // Empty fields are skipped, so leading blanks or separators do no harm. The result is an index
    // into the choices of Paste1Click: "6,100,200" gives 0, "512.3 604.1" gives 1 and "Hus 12"
    // gives 2.
    const QString first = text.section(QRegularExpression(QStringLiteral("[,;\\s]")), 0, 0,
                                       QString::SectionSkipEmpty);
    bool number = false;
    const double v = first.toDouble(&number);
    if (!number) return 2;
    return v == 6 || v == 8 ? 0 : 1;
}

} // namespace

void TMavMainForm::Paste1Click() {
    LogWrite(QStringLiteral("Paste1Click"));
    DrawingState& d = drawing();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // An image is taken before text when the clipboard holds both. Pictures are opened by file
    // name, so the image must first be saved to a file.
    if (data && data->hasImage()) {
        commandServices().info_win(QStringLiteral("1. Gem billede #2. Udpeg område"));
        const QImage image = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB888);
        platform::FileRequest r;
        r.mode = platform::FileRequest::Mode::Save;
        r.caption = QStringLiteral("Gem Billede");
        r.fileName = QFileInfo(d.drawingFileName).completeBaseName() + QStringLiteral(".bmp");
        r.folder = QFileInfo(d.drawingFileName).absolutePath();
        r.filter = QStringLiteral("Bitmap|*.bmp");
        r.defaultSuffix = QStringLiteral("bmp");
        const std::optional<platform::FileChoice> c = platform::chooseFile(r);
        if (!c || c->files.isEmpty()) return;
        // The order counts: an empty image is not saved, and the file has to be written before
        // openPicture can read it. Any of the three failures gives the same message.
        if (image.isNull() || !image.save(c->files.first(), "BMP") || openPicture(d, c->files.first()) != 0) {
            dialogServices().ShowError(QStringLiteral("Fejl i data fra udklipsholder"));
            return;
        }
        d.drawingChanged = true;
        return;
    }
    // Text of blanks alone counts as no data.
    if (!data || !data->hasText() || data->text().trimmed().isEmpty()) {
        dialogServices().ShowError(QStringLiteral("Ingen data i udklipsholder"));
        return;
    }
    const QString text = data->text();
    // A fixed name, overwritten at each paste. The file is not removed here, because sub-state 23
    // reads it again at every later click.
    const QString file = QDir(QDir::tempPath()).filePath(QStringLiteral("mavClp.tmp"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0) {
        dialogServices().ShowError(QStringLiteral("Fejl i data fra udklipsholder"));
        return;
    }
    // Closed before it is read, so that all the text has reached the file.
    out.close();
    const int choice = commandServices().chooseItem({QStringLiteral("Hent som KVP punkt-format"),
                                                     QStringLiteral("Hent som X,Y,Z-format"),
                                                     QStringLiteral("Hent som Lat,Lon-format"),
                                                     QStringLiteral("Hent som tekst og placér")},
                                                    pastePreset(text));
    // A cancelled choice imports nothing.
    if (choice < 0 || choice > 3) return;
    // Placing as text needs clicks on the map, so the method ends here and pointPickMouseDown goes
    // on with sub-state 23.
    if (choice == 3) {
        // The texts are placed at each click; every placing takes its own undo copy.
        startPick(*this, QStringLiteral("Kopier fra udklipsholder"), 23);
        withCommandPopup(*this);
        return;
    }
    machine.FunctionText = QStringLiteral("Kopier fra udklipsholder");
    copyUndoData(d, machine.FunctionText);
    // Stands in the order of the first three choices, which index it directly; choice 2 gives
    // geographicList. The fourth choice has returned above.
    static constexpr int kinds[] = {catalogueList, coordinateList, geographicList};
    // get_data takes its file from loadFileName, so the temporary name is lent for the call and
    // the drawing's own name put back afterwards. Without that, the drawing would go on pointing
    // at the clipboard file.
    const QString keep = d.loadFileName;
    d.loadFileName = file;
    get_data(d, true, kinds[choice], false);
    d.loadFileName = keep;
    d.drawingChanged = true;
    plotpunkter(0);
}

} // namespace kvp
