// The Målefunktioner commands: digitizing a polygon on the map (state 201: select in it, its
// area, the distances between the clicks in the distance window), the coordinates of a
// clicked position (520), the selection within a distance (511) and the area or length of
// an object (902).
#include "common/data/numformat.h"
#include "common/geometry/plane_geometry.h"
#include "common/data/projectfolder.h"
#include "editor/calc/distanceform.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/heights.h"
#include "editor/procedures/objectarea.h"
#include "editor/procedures/search.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/selectionwindow.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/newobjectcommand.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace kvp {

// Most of the commands added here only set a state and a prompt; the work is done by
// measureMouseDown when the click comes. The submenus are made if they are not there yet.
void TMavMainForm::buildMeasureEntries() {
    QMenu* measure = subMenuOrNew(topMenu(menuBar(), "&Konstruktion"), "&Målefunktioner");
    measure->addAction(QStringLiteral("Afstand"), this, &TMavMainForm::Afstand1Click);
    measure->addAction(QStringLiteral("Areal (punkter)"), this, &TMavMainForm::Arealpunkter1Click);
    measure->addAction(QStringLiteral("Areal (flade)"), this, &TMavMainForm::Arealflade1Click);
    measure->addAction(QStringLiteral("Areal (auto)"), this, &TMavMainForm::Arealauto1Click);
    measure->addAction(QStringLiteral("Længde (linje)"), this, &TMavMainForm::Afstandlinie1Click);
    measure->addAction(QStringLiteral("Vinkel 2 linier"), this, &TMavMainForm::Vinkel2linier1Click);

    QMenu* select = topMenu(menuBar(), "&Udvælg");
    select->addAction(QStringLiteral("Vælg i polygon"), this, &TMavMainForm::Vlgipolygon1Click);
    QMenu* special = subMenuOrNew(select, "Vælg &speciel");
    special->addAction(QStringLiteral("Afstand (2D)"), this, &TMavMainForm::Afstand2D1Click);
    special->addAction(QStringLiteral("Afstand (3D)"), this, &TMavMainForm::Afstand3D1Click);

    // The terrain heights of the loaded terrain; the national height service's entries come
    // with the web services.
    QMenu* dhm = topMenu(menuBar(), "DHM");
    QAction* triangles = subMenuOrNew(dhm, "DHM - Trekanter")->addAction(QStringLiteral("Vis kote"), this,
                                                                         &TMavMainForm::Viskote1Click);
    QAction* grid = subMenuOrNew(dhm, "DHM - Grid")->addAction(QStringLiteral("Vis kote"), this,
                                                               &TMavMainForm::Viskote1Click);
    // The two entries are judged anew each time the menu opens, as terrain and selection change
    // while the program runs. Loaded terrain or at least one selected object is enough, the same
    // condition that Viskote1Click tests.
    connect(dhm, &QMenu::aboutToShow, this, [triangles, grid] {
        const DrawingState& d = drawing();
        const bool terrain = d.terrainActive || d.selCount > 0;
        triangles->setEnabled(terrain);
        grid->setEnabled(terrain);
    });
    // Web services: the height from the national elevation service (mavmain_web.cpp).
    dhm->addAction(QStringLiteral("Kote - DTM  (Datafordeler)"), this, [this] { KoteDatafordeler1Click(0); });
    dhm->addAction(QStringLiteral("Kote - DSM  (Datafordeler)"), this, [this] { KoteDatafordeler1Click(1); });

    // The coordinate entry goes under the screen menu if there is one, and otherwise under the
    // view menu. subMenu is used for the question because it does not create the menu it looks
    // for.
    if (QMenu* screen = subMenu(menuBar(), QStringLiteral("Skærm"))) {
        QMenu* coords = subMenuOrNew(screen, "Vis Koordinater");
        coords->addAction(QStringLiteral("Punkt"), this, &TMavMainForm::Punkt2Click);
    } else {
        subMenuOrNew(topMenu(menuBar(), "&Vis"), "Vis Koordinater")
            ->addAction(QStringLiteral("Punkt"), this, &TMavMainForm::Punkt2Click);
    }
}

void TMavMainForm::Arealauto1Click() {
    areasFromLinesCommand(true);
}

namespace {

// Common start of the digitizing commands in state 201. The substate decides what the clicks are
// for: 1 selects in the polygon, 2 finds its area and 3 measures distances.
void startDigitizing(TMavMainForm& f, const QString& name, int subState, int cursor) {
    f.machine.FunctionText = name;
    f.machine.wr_status(name);
    drawing().commandName = name;
    f.machine.setState(201, subState);
    f.machine.PointsTaken = 0;
    f.machine.popup = CanvasPopup::Drawing;
    f.setCanvasCursor(cursor);
    // Vertices left from an earlier polygon would otherwise become the first corners of the new
    // one.
    freePointBuffer(drawing());
}

} // namespace

void TMavMainForm::Vlgipolygon1Click() {
    if (machine.checkDrawing()) return;
    startDigitizing(*this, QStringLiteral("Vælg i polygon"), 1, 6);
    // Both flags start as true and the choice clears them: the first item leaves only overlap, the
    // second only inside, and the third neither. With no item chosen both stay true. The state is
    // already set at this point, so the choice does not hold back the command.
    digitizeOverlap = digitizeInside = true;
    const int chosen = commandServices().chooseItem(
        {QStringLiteral("Overlap"), QStringLiteral("Indenfor"), QStringLiteral("Skæring")}, 0);
    if (chosen == 0) digitizeInside = false;
    if (chosen == 1) digitizeOverlap = false;
    if (chosen == 2) digitizeOverlap = digitizeInside = false;
}

void TMavMainForm::Arealpunkter1Click() {
    if (machine.checkDrawing()) return;
    startDigitizing(*this, QStringLiteral("Arealberegning"), 2, 9);
    DialogServices& log = dialogServices();
    // The heading is asked for only when results are being logged. Cancelling drops the heading,
    // not the command, which has already been started above.
    if (log.resultLogActive()) {
        const std::optional<QString> heading = log.InputText(QStringLiteral(" "), QStringLiteral("Overskrift til Resultat fil"));
        if (heading) {
            log.writeResultLine(QString(), 0);
            log.writeResultLine(*heading, 0);
        }
    }
}

void TMavMainForm::Afstand1Click() {
    // The command may be started again while digitizing is going on; in state 201 the check is
    // skipped and the measuring begins afresh.
    if (machine.State != 201 && machine.checkDrawing()) return;
    startDigitizing(*this, QStringLiteral("Afstandsberegning"), 3, 9);
    // Taken once for the whole measuring, since the clicks in measureMouseDown can add dimension
    // lines to the drawing without taking a copy of their own.
    copyUndoData(drawing(), machine.FunctionText);
    dialogServices().writeResultHeading(machine.FunctionText);
    distanceSums = {};
    distanceForm()->show();
    machine.wr_prompt(QStringLiteral("Udpeg 1. punkt"));
}

void TMavMainForm::Punkt2Click() {
    if (machine.checkDrawing()) return;
    machine.FunctionText = QStringLiteral("Vis koordinater (Punkt)");
    machine.wr_status(machine.FunctionText);
    dialogServices().writeResultHeading(machine.FunctionText);
    // State 520 is not left by the click, so several positions can be read off one after another.
    machine.setState(520, 0);
    machine.wr_prompt(QStringLiteral(" Udpeg punkt"));
    machine.setCursor();
}

namespace {

void startSelectWithin(TMavMainForm& f, bool space) {
    if (f.machine.CommandRunning) return;
    f.machine.FunctionText = space ? QStringLiteral("Udvælg - Afstand (3D)") : QStringLiteral("Udvælg - Afstand (2D)");
    f.machine.wr_status(f.machine.FunctionText);
    dialogServices().writeResultHeading(f.machine.FunctionText);
    // The substate carries the choice to the click: 1 measures in space, 0 in the plane.
    f.machine.setState(511, space ? 1 : 0);
    f.machine.wr_prompt(QStringLiteral(" Udpeg punkt"));
    f.machine.setCursor();
}

} // namespace

void TMavMainForm::Afstand2D1Click() { startSelectWithin(*this, false); }
void TMavMainForm::Afstand3D1Click() { startSelectWithin(*this, true); }

void TMavMainForm::Arealflade1Click() {
    if (machine.checkDrawing()) return;
    machine.FunctionText = QStringLiteral("Arealberegning (flade)");
    machine.wr_status(machine.FunctionText);
    // Substate 1 asks for the area; Afstandlinie1Click uses the same state with 2 for the length.
    // measureMouseDown passes the number on to get_areal_objekt.
    machine.setState(902, 1);
    machine.PointsTaken = 0;
    machine.wr_prompt(QStringLiteral("Udpeg punkt i flade"));
    machine.setCursor();
}

void TMavMainForm::Afstandlinie1Click() {
    if (machine.checkDrawing()) return;
    machine.FunctionText = QStringLiteral("Længdeberegning (linie)");
    machine.wr_status(machine.FunctionText);
    machine.setState(902, 2);
    machine.PointsTaken = 0;
    machine.wr_prompt(QStringLiteral("Udpeg punkt på linie"));
    machine.setCursor();
}

void TMavMainForm::Viskote1Click() {
    const DrawingState& d = drawing();
    // Heights can be found from the loaded terrain or from the selection. With neither, the
    // command stops here and the state is not changed.
    if (d.selCount <= 0 && !d.terrainActive) {
        dialogServices().ShowError(QStringLiteral("Der er ikke indlæst datagrundlag for kote-beregning !"));
        return;
    }
    machine.setState(1005, 0);
    machine.FunctionText = QStringLiteral("Vis kote");
    machine.wr_status(machine.FunctionText);
    dialogServices().writeResultHeading(machine.FunctionText);
    machine.wr_prompt(QStringLiteral("Udpeg punkt"));
    machine.setCursor();
}

// Ends the digitizing of state 201 and does the work for substates 1 and 2. Distances were already
// worked out click by click, so for substate 3 there is only the clearing up.
void TMavMainForm::finishDigitizing() {
    DrawingState& d = drawing();
    // An empty list of lines takes the rubber band off the canvas.
    drawRubberBand({});
    machine.CommandRunning = false;
    if (machine.PointsTaken > 0) {
        // The polygon is closed by its first pick again, for the selection and for the area.
        if (machine.SubState == 1 || machine.SubState == 2) {
            // With the clicks A, B and C the buffer becomes A, B, C, A. A distance path is left
            // open, so substate 3 gets no closing point.
            const punkttype* first = d.auxHead;
            if (first) makeTempPoint(d, first->pktnr, first->xp, first->yp, first->zp);
        }
        if (machine.SubState == 1)
            selectInArea(d, true, digitizeOverlap);
        else if (machine.SubState == 2)
            areaOfDrawnPolygon(d);
        // Must follow the selection and the area, which read the polygon from this buffer.
        freePointBuffer(d);
    }
}

namespace {

// The click of a measuring state on the grid, snapped; z the active height when the snap gave
// none.
struct MeasuredClick {
    double x = 0, y = 0, z = undefReal;
    punkttype* point = nullptr; // the point snapped onto
};

MeasuredClick measuredClick(TMavMainForm& f, QPoint pos) {
    DrawingState& d = drawing();
    const QPointF at = screenToWorldSnap(d, pos.x(), pos.y());
    // Starts from the position under the pointer with the drawing's active height and no point; a
    // snap then replaces what it found.
    MeasuredClick c{at.x(), at.y(), d.activeHeight, nullptr};
    const SnapResult s = snapPosition(d, pos.x(), pos.y(), at.x(), at.y());
    if (s.found) {
        c.x = s.x;
        c.y = s.y;
        // A snap onto something without a height changes x and y but keeps the active height.
        if (!IsUndef(s.z)) c.z = s.z;
        // The point stays null when the snap hit something other than a point, and numberOr then
        // writes "Pkt" instead of a number.
        if (s.pointFound) c.point = s.point;
        // The graphics position follows to the snapped place, which may lie some pixels from the
        // click.
        const QPoint back = worldToScreen(d, c.x, c.y);
        f.ImageGotoXY(back.x(), back.y());
    }
    return c;
}

QString numberOr(const punkttype* p) {
    return p ? p->pktnr : QStringLiteral("Pkt");
}

} // namespace

void TMavMainForm::measureMouseMove(QPoint pos, Qt::KeyboardModifiers modifiers) {
    DrawingState& d = drawing();
    // There is no band before the first click. auxTail is tested as well because its coordinates
    // are used right below.
    if (machine.State != 201 || machine.PointsTaken <= 0 || !d.auxTail) return;
    // The last vertex as it lies now: the view may have moved since it was clicked.
    lastPick = worldToScreen(d, d.auxTail->xp, d.auxTail->yp);
    // Each axis is held on its own when the pointer is less than 40 pixels from the last pick.
    // From (200, 300) a pointer at (215, 420) becomes (200, 420), an upright line. Within 40
    // pixels on both axes the line shrinks to a point.
    if (modifiers & Qt::ControlModifier) {
        if (std::abs(pos.x() - lastPick.x()) < 40) pos.setX(lastPick.x());
        if (std::abs(pos.y() - lastPick.y()) < 40) pos.setY(lastPick.y());
    }
    drawRubberBand({QLine(lastPick, pos)});
    // Shows the length of the leg being drawn while the pointer moves. The sums are not touched;
    // they grow at the click.
    if (machine.SubState == 3 && afstFrm) {
        const QPointF at = screenToWorldSnap(d, pos.x(), pos.y());
        const FigurePoint& last = picks.pickP[2];
        afstFrm->Edit1->setText(FormatRealWD(11, 3, Dist2D(last.x, last.y, at.x(), at.y())).trimmed());
    }
}

// Gives the line from the last pick to the right-angled point for the pointer, and shows its
// length in the prompt. When there is no such point it returns false and leaves line and prompt
// alone.
bool TMavMainForm::visret(QPoint pointer, QLine& line) {
    DrawingState& d = drawing();
    const QPointF c = screenToWorldSnap(d, pointer.x(), pointer.y());
    double x = c.x(), y = c.y();
    if (!newObjects->rightAnglePoint(c, std::nullopt, x, y)) return false;
    line = QLine(worldToScreen(d, d.pickX2, d.pickY2), worldToScreen(d, x, y));
    machine.wr_prompt(QStringLiteral(" Længde  = ") + FormatRealWD(11, 3, Dist2D(d.pickX2, d.pickY2, x, y)));
    return true;
}

// Returns true when the state is one of the measuring states and the click is used up here, and
// false for other states.
bool TMavMainForm::measureMouseDown(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    DrawingState& d = drawing();
    const bool right = button == Qt::RightButton;
    switch (machine.State) {
    case 201: {
        machine.wr_status(machine.FunctionText);
        // The right button is used up without adding a vertex.
        if (right) return true;
        // With Ctrl the click keeps to the axes of the last pick.
        if ((modifiers & Qt::ControlModifier) && machine.PointsTaken > 0) {
            if (std::abs(pos.x() - lastPick.x()) < 40) pos.setX(lastPick.x());
            if (std::abs(pos.y() - lastPick.y()) < 40) pos.setY(lastPick.y());
        }
        const MeasuredClick c = measuredClick(*this, pos);
        if (machine.SubState == 3) {
            TafstFrm* w = distanceForm();
            // The first click has no leg to measure. It clears the results and sums of the former
            // path and writes the start point's number in the window.
            if (machine.PointsTaken == 0) {
                picks.pickNumber[1] = numberOr(c.point);
                w->clearResults();
                distanceSums = {};
                picks.pickNumber[2] = picks.pickNumber[1];
                w->Memo1->appendPlainText(picks.pickNumber[1]);
            } else {
                // The former end becomes the start of the new leg, and must be moved before the
                // new pick is stored. With clicks A, B and C, the third one measures from B to C.
                picks.pickP[1] = picks.pickP[2];
                picks.pickNumber[1] = picks.pickNumber[2];
                picks.pickNumber[2] = numberOr(c.point);
                const FigurePoint& a = picks.pickP[1];
                DialogServices& log = dialogServices();
                log.writeResultPoint(QStringLiteral("1. pkt.: "), picks.pickNumber[1], a.x, a.y, a.z);
                log.writeResultPoint(QStringLiteral("2. pkt.: "), picks.pickNumber[2], c.x, c.y, c.z);
                const DistanceLeg leg = measureLeg(a.x, a.y, a.z, c.x, c.y, c.z);
                // The leg is added to the sums before they are shown: after legs of 10 and 15
                // metres, Edit1 shows 15 and Edit2 shows 25.
                addLeg(distanceSums, leg);
                w->Edit1->setText(legValue(leg.plane));
                w->Edit2->setText(legValue(distanceSums.plane));
                w->Edit3->setText(FormatRealWD(11, 6, leg.bearing).trimmed());
                w->Edit8->setText(legValue(leg.ground));
                w->Edit9->setText(legValue(distanceSums.ground));
                if (!IsUndef(leg.space)) {
                    w->Edit6->setText(legValue(leg.space));
                    w->Edit7->setText(legValue(distanceSums.space));
                }
                // An undefined length empties the field, so that the value of the leg before does
                // not stay standing.
                w->Edit4->setText(IsUndef(leg.ellipsoid) ? QString() : legValue(leg.ellipsoid));
                for (const QString& line : distanceLogLines(leg, distanceSums))
                    log.writeResultLine(line, 0);
                w->Memo1->appendPlainText(picks.pickNumber[2] + u',' + legValue(leg.plane) + u',' +
                                          legValue(distanceSums.plane));
                // The map is redrawn only when a dimension line was added to the drawing.
                if (w->CheckBox1->isChecked()) {
                    addDimensionLine(d, a.x, a.y, a.z, c.x, c.y, c.z, dimensions);
                    plotpunkter(0);
                }
            }
            // Stored after the leg is worked out, for the first click too. It is the start of the
            // next leg, and measureMouseMove measures from it.
            picks.pickP[2] = {c.x, c.y, c.z};
        }
        // All three substates put their clicks in the buffer: measureMouseMove draws from its last
        // point, and finishDigitizing takes the polygon from it.
        makeTempPoint(d, picks.pickNumber[2], c.x, c.y, c.z);
        show_selected(pos.x(), pos.y());
        ++machine.PointsTaken;
        // PointsTaken has just been raised, so after the first click the prompt asks for point 2.
        machine.wr_prompt(QStringLiteral(" Udpeg ") + QString::number(machine.PointsTaken + 1).rightJustified(2) +
                          QStringLiteral(". punkt"));
        lastPick = pos;
        // Set from the first click on and cleared by finishDigitizing; startSelectWithin refuses
        // to start in the meantime.
        machine.CommandRunning = true;
        return true;
    }
    case 520: {
        const MeasuredClick c = measuredClick(*this, pos);
        picks.pickP[1] = {c.x, c.y, c.z};
        commandServices().info_win(coordinateInfoText(c.x, c.y, c.z));
        return true;
    }
    case 1005: {
        const MeasuredClick c = measuredClick(*this, pos);
        picks.pickP[1] = {c.x, c.y, c.z};
        double z = undefReal;
        // getZAt takes y before x. A result other than heightFound is shown as an undefined
        // height, whatever z was left holding.
        if (getZAt(d, c.y, c.x, z) != heightFound) z = undefReal;
        commandServices().info_win(QStringLiteral("Kote: ") + FormatReal12(z));
        return true;
    }
    case 511: {
        const MeasuredClick c = measuredClick(*this, pos);
        LogWrite(QStringLiteral("Select_Afs ") + FormatCoord(c.x) + FormatCoord(c.y));
        // Asked at each click, with 100 as the proposal. Cancelling keeps state 511, so the user
        // can click another position.
        const std::optional<double> distance = inputReal(QStringLiteral("Max. afstand: "), 100, 8, 3);
        if (!distance) return true;
        selectNearPosition(d, machine.SubState == 1, *distance, c.x, c.y, c.z);
        machine.InfoState();
        plotpunkter(0);
        return true;
    }
    case 902: {
        // The right button ends this command, while the left one can go on to measure one object
        // after another.
        if (right) {
            machine.InfoState();
            return true;
        }
        punkttype* p = picker.select_point(d, pos, true, pickHost());
        // A line is searched for only when no point was hit and the user did not cancel, as in
        // pickActiveGroup.
        if (!p && !picker.pickCancelled) {
            const QPointF at = screenToWorld(d, pos.x(), pos.y());
            double x = at.x(), y = at.y(), z = undefReal;
            p = picker.select_line(d, pos, x, y, z, true, machine.CommandRunning, pickHost());
            ImageGotoXY(pos.x(), pos.y());
        }
        if (!p) {
            if (!picker.pickCancelled) dialogServices().ShowError(QStringLiteral("Objekt ikke fundet"));
            return true;
        }
        // The index of the picked object is stored in the drawing before get_areal_objekt is
        // called for it.
        d.objectCounter = objectIndexOf(d, p);
        bool ok = true;
        get_areal_objekt(d, machine.SubState, p, ok);
        return true;
    }
    default: return false;
    }
}

} // namespace kvp
