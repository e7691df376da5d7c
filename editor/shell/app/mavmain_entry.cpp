// Typed entry while drawing (the drawing pop-up's "&Indtast", "Indtast &dx,dy,dz",
// "Vi&nkel, afstand", "Cirkelbue" and "&Slet sidste", and their keys I, D, V, S) and the window
// "Indtast Linie" of "Indtast Linjef&ølge".
#include "editor/dialogs/linesequencewindow.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/newobjectcommand.h"
#include "editor/shell/typedentry.h"

#include <QMenu>

namespace kvp {

void TMavMainForm::connectDrawingPopup() {
    // drawingPopupActions: "&Slet sidste", "Vi&nkel, afstand", "Indtast &dx,dy,dz", "Cirkelbue".
    connect(drawingPopupActions[0], &QAction::triggered, this, &TMavMainForm::Sletsidste1Click);
    connect(drawingPopupActions[1], &QAction::triggered, this, &TMavMainForm::Vinkelafstand1Click);
    connect(drawingPopupActions[2], &QAction::triggered, this, &TMavMainForm::Indtastdxdydz1Click);
    QAction* arc = drawingPopupActions[3];
    arc->setCheckable(true);
    // "Cirkelbue": the next points are arc points (digit 3) while it is checked, else line points.
    connect(arc, &QAction::triggered, this, [this](bool checked) {
        newObjects->poi_kod = QLatin1Char(checked ? '3' : '1');
    });
    connect(PopupMenu2, &QMenu::aboutToShow, this,
            [this, arc] { arc->setChecked(newObjects->poi_kod == QLatin1Char('3')); });
    drawingPopupConnected = {true, true, true, true};
}

void TMavMainForm::Sletsidste1Click() {
    newObjects->deleteLast();
}

void TMavMainForm::Indtast1Click() {
    if (machine.State == 501) {
        typedSelectionRotation();
        return;
    }
    enterTypedPoint(*newObjects, QPoint(machine.MouseX, machine.MouseY));
}

void TMavMainForm::Indtastdxdydz1Click() {
    enterRelativePoint(*newObjects, RelativeEntry::Offsets, QPoint(machine.MouseX, machine.MouseY));
}

void TMavMainForm::Vinkelafstand1Click() {
    enterRelativePoint(*newObjects, RelativeEntry::AngleDistance, QPoint(machine.MouseX, machine.MouseY));
}

void TMavMainForm::IndtastLinieflge1Click() {
    if (machine.checkDrawing()) return;
    machine.FunctionText = QStringLiteral("Indtast Liniefølge");
    machine.wr_status(machine.FunctionText);
    IndtastLinieF->show();
    IndtastLinieF->raise();
    IndtastLinieF->activateWindow();
}

} // namespace kvp
