// Areas and polygons: the boolean operations between two picked objects (state 932) or two
// code groups (the window "Polygon operationer"), buffers (the window "Buffer"), the centroid
// of an area (914), the dissolving of an area group (929) and the filling of the selected
// areas with points.
#include "editor/calc/bufferform.h"
#include "editor/calc/matrixform.h"
#include "editor/calc/polygonform.h"
#include "editor/calc/polyoprform.h"
#include "editor/procedures/areafill.h"
#include "editor/procedures/chainjoin.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/hatching.h"
#include "editor/procedures/matrixcopy.h"
#include "editor/procedures/objectarea.h"
#include "editor/procedures/polygonoperations.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/selectionedit.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kvp {

namespace {

// The object that begins at first ends as an area (digit 8), not as a line.
bool objectIsArea(const punkttype* first) {
    // Walks forward along the list and lets the first undeleted point with a closing digit decide.
    // Deleted points are skipped, so an old 8 on one of them does not count. Digits 9 and 0 answer
    // no, and so does a list that runs out, or a null first. With digits 1, 2, 8 the answer is
    // true; with 1, 9, 8 it is false, because the 9 is met first.
    for (const punkttype* p = first; p; p = p->next) {
        if (p->slettet != 0) continue;
        if (p->gkod == 8) return true;
        if (p->gkod == 9 || p->gkod == 0) return false;
    }
    return false;
}

} // namespace

// "&Diverse" is asked for under two different top menus, so the parent decides which one an entry
// lands in.
void TMavMainForm::buildPolygonEntries() {
    QMenu* kons = topMenu(menuBar(), "&Konstruktion");
    QMenu* ops = subMenuOrNew(kons, "&Polygon operationer");
    ops->addAction(QStringLiteral("Valg ved &Udpeg"), this, &TMavMainForm::ValgvedUdpeg1Click)
        ->setStatusTip(QStringLiteral("Logiske operationer på 2 objekter"));
    ops->addAction(QStringLiteral("Valg ved &Koder"), this, &TMavMainForm::polygonoperationer2Click);
    ops->addAction(QStringLiteral("&Buffer"), this, &TMavMainForm::Buffer1Click);
    QMenu* misc = subMenuOrNew(kons, "&Diverse");
    misc->addAction(QStringLiteral("Konstr. flade"), this, &TMavMainForm::Konstrflade1Click);
    misc->addAction(QStringLiteral("Konstr. linjefølge"), this, &TMavMainForm::Konstrlinieflge1Click);
    misc->addAction(QStringLiteral("Konstr. flade-gruppe"), this, &TMavMainForm::Konstrhuller1Click);
    misc->addAction(QStringLiteral("Centroide"), this, &TMavMainForm::Centroide1Click);
    misc->addAction(QStringLiteral("Opløs flade-gruppe"), this, &TMavMainForm::Oplsgruppe1Click);
    subMenuOrNew(topMenu(menuBar(), "&Valgte"), "&Diverse")
        ->addAction(QStringLiteral("Udfyld"), this, &TMavMainForm::Udfyld1Click);
    subMenuOrNew(topMenu(menuBar(), "&Valgte"), "&Redigér")
        ->addAction(QStringLiteral("Matrix"), this, &TMavMainForm::Matrix1Click);
    subMenuOrNew(topMenu(menuBar(), "&Valgte"), "&Grafik")
        ->addAction(QStringLiteral("Skravér flade"), this, &TMavMainForm::Skravr1Click);
    kons->addAction(QStringLiteral("Fix geometri-koder"), this, &TMavMainForm::Fixgeometrikoder1Click);
}

// Puts the machine in state 932, after which polygonMouseDown does the work. The undo copy is
// taken here once, before the chooser; polygonMouseDown makes no such call between the pairs
// picked afterwards.
void TMavMainForm::ValgvedUdpeg1Click() {
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Polygon operationer");
    d.commandName = machine.FunctionText;
    machine.wr_status(machine.FunctionText);
    copyUndoData(d, machine.FunctionText);
    machine.setState(932, 0);
    TPolyOprF chooser(this);
    if (chooser.exec() == QDialog::Accepted) {
        // The previous choice goes in and the new one replaces it. It stays in the member because
        // it is first used at the second click, long after the chooser is gone.
        PolygonOperation = chooser.operation(PolygonOperation);
    } else {
        // State 932 is already set at this point, so a cancelled chooser has to go through
        // InfoState instead of just returning.
        machine.InfoState();
        return;
    }
    // Step 1 and an empty pickedPolygon1 belong together: a pointer kept from an earlier,
    // half-finished pick must not become the first operand of this one.
    machine.ClickStep = 1;
    pickedPolygon1 = nullptr;
    machine.wr_prompt(QStringLiteral("Udpeg 1. Polygon/linje"));
    machine.setCursor();
}

void TMavMainForm::polygonoperationer2Click() {
    if (machine.checkDrawing()) return;
    machine.FunctionText = QStringLiteral("Polygon operationer");
    drawing().commandName = machine.FunctionText;
    machine.wr_status(machine.FunctionText);
    // The window is made at the first call and kept; later calls only bring it forward again.
    if (!polygonFrm1) polygonFrm1 = new TPolygonFrm1(constructionHost(), this);
    polygonFrm1->setWindowTitle(machine.FunctionText);
    polygonFrm1->show();
    polygonFrm1->raise();
}

void TMavMainForm::Buffer1Click() {
    machine.FunctionText = QStringLiteral("Buffer");
    if (machine.checkDrawing()) return;
    drawing().commandName = machine.FunctionText;
    machine.wr_status(machine.FunctionText);
    // Each "&OK" of the window takes its own undo copy.
    if (!bufferFrm1) bufferFrm1 = new TBufferFrm1(constructionHost(), this);
    bufferFrm1->setWindowTitle(QStringLiteral("Buffer"));
    bufferFrm1->show();
    bufferFrm1->raise();
}

void TMavMainForm::polygonCodePicked(int box, const QString& code) {
    // A code picked before the window has been made is dropped.
    if (polygonFrm1) polygonFrm1->setPickedCode(box, code);
}

// This command and the next two share state 928 and differ only in SubState. Each click in
// polygonMouseDown adds a chain to pickedChains, and finishChains passes them with SubState to
// joinChains. The sub-state is set after startObjectPick, which is not told about it, and the list
// is emptied so that chains from an earlier command are not joined in.
void TMavMainForm::Konstrflade1Click() {
    startObjectPick(928, QStringLiteral("Konstruér flade"), QStringLiteral("Udpeg 1. liniefølge"), true);
    machine.SubState = joinArea;
    pickedChains.clear();
}

void TMavMainForm::Konstrlinieflge1Click() {
    startObjectPick(928, QStringLiteral("Konstruér liniefølge"), QStringLiteral("Udpeg 1. liniefølge"), true);
    machine.SubState = joinLine;
    pickedChains.clear();
}

void TMavMainForm::Konstrhuller1Click() {
    startObjectPick(928, QStringLiteral("Konstruér huller/gruppe af flader"), QStringLiteral("Udpeg 1. hul/flade"),
                    true);
    machine.SubState = joinAreaGroup;
    pickedChains.clear();
}

// Joins the chains in the order they were picked. With nothing picked the drawing is left alone.
// The list is emptied afterwards because it holds raw pointers into the point list, which must not
// be reused once the objects have been joined.
void TMavMainForm::finishChains() {
    DrawingState& d = drawing();
    if (!pickedChains.empty()) joinChains(d, pickedChains, machine.SubState);
    pickedChains.clear();
}

void TMavMainForm::Centroide1Click() {
    startObjectPick(914, QStringLiteral("Placér centroide i flade"), QStringLiteral("Udpeg flade"), true);
}

void TMavMainForm::Oplsgruppe1Click() {
    startObjectPick(929, QStringLiteral("Opløs huller/grupper"), QStringLiteral("Udpeg flade i gruppe"), true);
}

void TMavMainForm::Udfyld1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Udfyld valgte flader");
    d.commandName = machine.FunctionText;
    machine.wr_status(machine.FunctionText);
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    // Asked as the command always has; the edges run straight between the points, so the
    // stroke distance does not change the grid. A cancelled question ends the command.
    const std::optional<double> stroke = inputReal(QStringLiteral("Stroke pkt. afstand"), 10, 12, 3);
    if (!stroke) return;
    const std::optional<double> spacing = inputReal(QStringLiteral("Afstand mellem pkt"), 10, 12, 3);
    if (!spacing) return;
    // Written as a negated comparison so that NaN is refused together with zero and negative
    // values.
    if (!(*spacing > 0)) {
        dialogServices().ShowError(QStringLiteral("Afstanden skal være større end 0"));
        return;
    }
    // Taken only when both questions are answered and the spacing is accepted, so a command that
    // ends early makes no undo copy.
    copyUndoData(d, machine.FunctionText);
    fillAreasWithPoints(d, *spacing);
    d.drawingChanged = true;
    plotpunkter(0);
    machine.InfoState();
}

void TMavMainForm::Matrix1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Kopier valgte i matrice");
    d.commandName = machine.FunctionText;
    machine.wr_status(machine.FunctionText);
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    TMatrixF dialog(this);
    // A cancelled dialog copies nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    // Must come before the copying, so that undo returns to the drawing without the matrix copies.
    copyUndoData(d, machine.FunctionText);
    copyInMatrix(d, dialog.counts(), dialog.distances());
    d.drawingChanged = true;
    plotpunkter(0);
}

void TMavMainForm::Skravr1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    d.commandName = machine.FunctionText;
    // The hatching asks its questions and takes its undo copy itself.
    hatchSelectedAreas(d);
    d.drawingChanged = true;
    machine.InfoState();
    plotpunkter(0);
}

void TMavMainForm::Fixgeometrikoder1Click() {
    DrawingState& d = drawing();
    d.commandName = QStringLiteral("Fix geometri-koder");
    fixGeometryDigits(d);
}

// Handles the clicks of states 932, 914, 929 and 928. False means the click belongs to another
// state and nothing was touched; true means it was consumed, even when no object was hit.
bool TMavMainForm::polygonMouseDown(QPoint pos) {
    const int state = machine.State;
    if (state != 932 && state != 914 && state != 929 && state != 928) return false;
    DrawingState& d = drawing();
    const QPointF at = screenToWorld(d, pos.x(), pos.y());
    double x = at.x(), y = at.y(), z = undefReal;
    if (state == 928) {
        // A point under the cursor is preferred; a line is tried only if none was found and the
        // user did not cancel the pick.
        punkttype* p = picker.select_point(d, pos, false, pickHost());
        if (!p && !picker.pickCancelled) p = picker.select_line(d, pos, x, y, z, true, false, pickHost());
        if (p && findObjectStart(d, p, true)) {
            PickedChain c{p, nullptr};
            // The search for the end goes forward only, which is why findObjectStart comes first.
            // The chain ends at the first point that is visible, within scale and has digit 8 or
            // 9. Without such a point nothing is stored and the prompt keeps its number.
            for (punkttype* q = p; q; q = q->next)
                if (q->vis && q->scaleOK && (q->gkod == 8 || q->gkod == 9)) {
                    c.end = q;
                    break;
                }
            if (c.end) {
                pickedChains.push_back(c);
                // The chain just picked is already counted, so after the first one the size is 1
                // and the prompt asks for number 2.
                const QString next = QString::number(pickedChains.size() + 1);
                machine.wr_prompt(machine.SubState == joinAreaGroup
                                      ? QStringLiteral("Udpeg ") + next + QStringLiteral(". hul/flade")
                                      : QStringLiteral("Udpeg ") + next + QStringLiteral(". liniefølge"));
            }
        }
        d.drawingChanged = true;
        return true;
    }
    if (state == 932) {
        punkttype* p = picker.select_line(d, pos, x, y, z, machine.ClickStep == 1, false, pickHost());
        // The order of the tests matters: objectIsArea expects the beginning of an object, so
        // findObjectStart has to succeed before it is called.
        const bool area = p && findObjectStart(d, p, true) && objectIsArea(p);
        if (machine.ClickStep == 1) {
            // The first operand may be a line or an area, so only the start of the object is
            // required here. The pointer is held until the second click.
            if (p && findObjectStart(d, p, true)) {
                pickedPolygon1 = p;
                machine.ClickStep = 2;
                machine.wr_prompt(QStringLiteral("Udpeg 2. polygon"));
            }
        } else if (area && pickedPolygon1) {
            // A line picked second does nothing: the step stays.
            poly_opr_clipper(d, pickedPolygon1, p, d.activeCode, PolygonOperation);
            plotpunkter(0);
            // Back to step 1 with the state and PolygonOperation unchanged, so the next pair can
            // be picked at once with the same operation. The first pointer is dropped because the
            // operation may have changed the object behind it.
            machine.ClickStep = 1;
            pickedPolygon1 = nullptr;
            machine.wr_prompt(QStringLiteral("Udpeg 1. polygon/linje"));
        }
        d.drawingChanged = true;
        return true;
    }
    // States 914 and 929 both come here and need just one object. The order is the same as for
    // chains: point first, then line.
    punkttype* p = picker.select_point(d, pos, state == 914, pickHost());
    if (!p && !picker.pickCancelled) p = picker.select_line(d, pos, x, y, z, false, false, pickHost());
    if (!p) {
        // A cancelled pick ends silently; only a real miss gives the message. The state is kept in
        // both cases, so the user can click again.
        if (!picker.pickCancelled) dialogServices().ShowError(QStringLiteral("Objekt ikke fundet !"));
        return true;
    }
    if (state == 929) {
        // The result is not tested here: dissolveAreaGroup is called whether or not a start was
        // found.
        findObjectStart(d, p, false);
        dissolveAreaGroup(d, p);
        plotpunkter(0);
        return true;
    }
    int pickedIndex = -1;
    // The collected polygon is passed on through the drawing state: polygonCentroid gets only d
    // and the count. Nothing that collects another polygon may come between the two calls.
    const int count = collectObjectPolygon(d, p, pickedIndex);
    double cx = 0, cy = 0;
    // Three collected points or fewer give no centroid, and neither does a polygon for which the
    // calculation fails. In those cases no point is added and no message is shown.
    if (count > 3 && polygonCentroid(d, count, cx, cy)) {
        // The new point gets the active height, not one derived from the heights along the area's
        // edge.
        addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), cx, cy, d.activeHeight);
        plotpunkter(0);
    }
    return true;
}

} // namespace kvp
