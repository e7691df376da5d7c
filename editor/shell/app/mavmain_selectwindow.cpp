// Selecting by window, along a line and in a given polygon: "Vælg i vindue" (state 1/2, the
// method from the window "Udvælg-metode"), "Vælg i vindue (skærm)", "Vælg langs linje (given)"
// (state 512), "Vælg i polygon (given)" (state 916), the object starts, and the figures built
// from the selection (Valgte > Grafik).
#include "editor/dialogs/selectionmethodwindow.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/figures.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/selectionwindow.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"

#include <QAction>
#include <QMenu>

namespace kvp {

void TMavMainForm::buildGraphicsEntries(QMenu* graphics) {
    const std::pair<const char*, int (*)(DrawingState&)> figures[] = {
        {"Cirkel om valgte", &circleAroundSelected}, {"Firkant om valgte", &squareAroundSelected},
        {"Kryds i valgte", &crossInSelected},         {"Punkt i valgte", &pointInSelected},
        {"Valgte til linjefølge", &selectedToLine},
    };
    for (const auto& [caption, figure] : figures)
        graphics->addAction(QString::fromUtf8(caption), this, [this, caption = caption, figure = figure] {
            if (machine.checkDrawing()) return;
            DrawingState& d = drawing();
            machine.FunctionText = QString::fromUtf8(caption);
            d.commandName = machine.FunctionText;
            if (figure(d) < 0) return;
            markBlocksOutdated(d);
            plotpunkter(0);
        });
}

void TMavMainForm::Vlgivindue1Click() {
    if (machine.checkDrawing()) return;
    machine.setState(1, 2);
    machine.ClickStep = 1;
    machine.FunctionText = QStringLiteral("Vælg i vindue");
    machine.wr_status(machine.FunctionText);
    machine.wr_prompt(QStringLiteral(" Udpeg 1. punkt ..."));
    machine.popup = CanvasPopup::None;
    machine.setCursor();
    if (selectionMethodForm) selectionMethodForm->show();
}

void TMavMainForm::Vlgivindueskrm1Click() {
    if (machine.checkDrawing()) return;
    selectOverlap = true;
    selectInside = false;
    selectInWindow(drawing(), true, false, false, QPoint(0, 0), QPoint(Image1->width(), Image1->height()));
    plotpunkter(0);
    machine.InfoState();
}

void TMavMainForm::Vlglangslinjegiven1Click() {
    if (machine.checkDrawing()) return;
    machine.FunctionText = QStringLiteral("Vælg punkter langs linjefølge");
    machine.wr_status(machine.FunctionText);
    dialogServices().writeResultHeading(machine.FunctionText);
    machine.setState(512, 0);
    machine.wr_prompt(QStringLiteral("Udpeg linjefølge"));
    machine.setCursor();
}

void TMavMainForm::Vlgipolygongiven1Click() {
    if (machine.checkDrawing()) return;
    machine.setState(916, 0);
    machine.FunctionText = QStringLiteral("Udvælg i polygon (given)");
    machine.wr_status(machine.FunctionText);
    machine.wr_prompt(QStringLiteral("Udpeg punkt i polygonkant"));
    machine.PointsTaken = 0;
    polygonOverlap = true;
    const int chosen = commandServices().chooseItem(
        {QStringLiteral("Overlap"), QStringLiteral("Indenfor"), QStringLiteral("Skæring")}, 0);
    if (chosen >= 0 && chosen != 0) polygonOverlap = false;
    machine.setCursor();
}

void TMavMainForm::Startpunkt1Click() {
    if (machine.checkDrawing()) return;
    selectObjectStarts(drawing());
    plotpunkter(0);
}

// The line or area under the click (a point that is no single point, else a straight
// segment) and its first point; null when none, or after a pick that found nothing.
punkttype* TMavMainForm::pickedObjectStart(QPoint pos) {
    DrawingState& d = drawing();
    punkttype* p = picker.select_point(d, pos, false, pickHost());
    if (!p && !picker.pickCancelled) {
        const QPointF at = screenToWorld(d, pos.x(), pos.y());
        double x = at.x(), y = at.y(), z = undefReal;
        p = picker.select_line(d, pos, x, y, z, false, false, pickHost());
    }
    if (p) findObjectStart(d, p, false);
    return p;
}

bool TMavMainForm::selectWindowMouseDown(QPoint pos) {
    DrawingState& d = drawing();
    switch (machine.State) {
    case 1: {
        if (machine.SubState != 2) return false;
        if (machine.ClickStep <= 1) {
            windowPickDown(pos);
            return true;
        }
        // A second corner on the first one's column or row gives no window.
        if (pos.x() != dragStart.x() && pos.y() != dragStart.y()) {
            if (selectionMethodForm) selectionMethodForm->hide();
            // "Indenfor" takes exactly what lies inside: the lines are cut at the border.
            const bool cut = selectOverlap && !selectInside;
            if (cut) copyUndoData(d, machine.FunctionText);
            selectInWindow(d, selectOverlap, selectInside, cut, dragStart, pos);
            machine.ClickStep = 1;
            plotpunkter(0);
        }
        machine.InfoState();
        return true;
    }
    case 512: {
        punkttype* first = pickedObjectStart(pos);
        if (!first) return true;
        const bool use3D = dialogServices().accept_win(QStringLiteral("3D ?"));
        const std::optional<double> distance = inputReal(QStringLiteral("Indtast max. afstand"), 1.0, 9, 3);
        if (!distance) return true;
        select_along_line(d, first, use3D, *distance);
        plotpunkter(0);
        return true;
    }
    case 916: {
        punkttype* first = pickedObjectStart(pos);
        if (!first) {
            if (!picker.pickCancelled) dialogServices().ShowError(QStringLiteral("Objekt ikke fundet !"));
            return true;
        }
        if (areaToAuxRing(d, first)) selectInArea(d, true, polygonOverlap);
        plotpunkter(0);
        return true;
    }
    default: return false;
    }
}

} // namespace kvp
