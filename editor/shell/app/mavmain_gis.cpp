// The GIS entries: import of GIS layers into the drawing through the window "GIS --> KVP" and
// export of the selection through "Export - GIS", with the import window's area pick.
#include "editor/shell/app/mavmainform.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/canvascursors.h"
#include "editor/shell/app/menufind.h"
#include "editor/web/core/gisexchange.h"
#include "editor/web/gisexportwindow.h"
#include "editor/web/gisimportwindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace kvp {

namespace {

// The menu's entry of that caption, enabled (an entry made disabled before the command
// existed), or a new one.
QAction* enabledEntry(QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (!a->menu() && withoutAccelerator(a->text()) == withoutAccelerator(caption)) {
            a->setEnabled(true);
            return a;
        }
    return menu->addAction(caption);
}

} // namespace

void TMavMainForm::buildGisEntries() {
    QMenu* gis = subMenuOrNew(topMenu(menuBar(), "&Special"), "G&IS");
    connect(enabledEntry(gis, QStringLiteral("&GIS/CAD")), &QAction::triggered, this, &TMavMainForm::Shapeformat1Click);
    connect(enabledEntry(gis, QStringLiteral("E&xport")), &QAction::triggered, this, &TMavMainForm::Shapeformat2Click);
}

void TMavMainForm::Shapeformat1Click() {
    if (machine.checkDrawing()) return;
    if (!gisImportForm) {
        gisImportForm = new Tkvp3shpF(this);
        gisImportForm->mapWindow = [this](double& minX, double& minY, double& maxX, double& maxY) {
            const DrawingState& d = drawing();
            const QPointF a = screenToWorldSnap(d, 0, 0);
            const QPointF b = screenToWorldSnap(d, Image1->width(), Image1->height());
            // The stored first coordinate is the negated easting.
            minX = -std::max(a.x(), b.x());
            maxX = -std::min(a.x(), b.x());
            minY = std::min(a.y(), b.y());
            maxY = std::max(a.y(), b.y());
        };
        gisImportForm->startAreaPick = [this] {
            startAreaPick(14, QStringLiteral("Vis koordinater"));
        };
        gisImportForm->takeUndoCopy = [this] {
            machine.FunctionText = QStringLiteral("Indlæs data");
            copyUndoData(drawing(), machine.FunctionText);
        };
        gisImportForm->importDone = [this](bool fit) {
            if (fit) Tilpasvalgte1Click();
            else
                plotpunkter(0);
        };
    }
    gisImportForm->prepareShow();
    gisImportForm->show();
    gisImportForm->raise();
}

void TMavMainForm::shapeAreaPick(QPointF a, QPointF b) {
    if (!gisImportForm) return;
    const QPointF lower(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    const QPointF upper(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
    gisImportForm->setArea(-upper.x(), lower.y(), -lower.x(), upper.y());
}

void TMavMainForm::Shapeformat2Click() {
    if (machine.checkDrawing()) return;
    const DrawingState& d = drawing();
    bool any = false;
    for (const punkttype* p = d.pointHead; p && !any; p = p->next) any = p->selected && !p->slettet;
    for (const txt_type* t = d.textHead; t && !any; t = t->next) any = t->selected && !t->slettet;
    if (!any) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    Tkvp2shpF form(this);
    form.setRows(ogr::exportRowsOfSelection(d));
    form.PageControl1->setCurrentIndex(0);
    form.setFolder(suite().settingsFolder);
    form.exec();
}

} // namespace kvp
