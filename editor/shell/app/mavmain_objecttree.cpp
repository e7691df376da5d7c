// The object tree "Vis": the points of an object picked on the map (state 948), or of the
// selection, with their data; the tree's marker Shape4 on the focused point.
#include "editor/dialogs/objecttreewindow.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/objecttree.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"

namespace kvp {

void TMavMainForm::Vis3Click() {
    if (machine.checkDrawing()) return;
    machine.FunctionText = QStringLiteral("Vis objekt");
    machine.wr_status(machine.FunctionText);
    machine.setState(948, 0);
    machine.wr_prompt(QStringLiteral("Udpeg objekt"));
    machine.setCursor();
}

void TMavMainForm::Vis4Click() {
    if (drawing().selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    showObjectTree(treeOfSelection, 0);
}

void TMavMainForm::pickObjectForTree(QPoint pos) {
    DrawingState& d = drawing();
    punkttype* p = picker.select_point(d, pos, true, pickHost());
    if (!p && !picker.pickCancelled) {
        const QPointF at = screenToWorld(d, pos.x(), pos.y());
        double x = at.x(), y = at.y(), z = undefReal;
        p = picker.select_line(d, pos, x, y, z, true, false, pickHost());
        freePointBuffer(d);
    }
    if (p)
        showObjectTree(treeOfObject, d.objectCounter);
    else if (!picker.pickCancelled)
        dialogServices().ShowError(QStringLiteral("Objekt ikke fundet"));
}

void TMavMainForm::showObjectTree(int mode, int32_t object) {
    if (!VisObjF) {
        VisObjF = new TVisObjF(this);
        Shape4 = new MarkerShape(Image1, MarkerShape::Outline::Square);
        Shape4->hide();
        VisObjF->markPoint = [this](double x, double y, const QString& hint) {
            Shape4->hasMapPosition = true;
            Shape4->mapX = x;
            Shape4->mapY = y;
            Shape4->showAt(worldToScreen(drawing(), x, y), hint);
        };
        VisObjF->hideMarker = [this] { Shape4->hide(); };
        VisObjF->onClose = [this] { machine.InfoState(); };
    }
    // Hidden and shown again, so that it is rebuilt in the new mode.
    VisObjF->hide();
    VisObjF->mode = mode;
    VisObjF->setTree(buildObjectTree(drawing(), mode, object));
    VisObjF->show();
    VisObjF->raise();
}

} // namespace kvp
