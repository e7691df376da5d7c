// Web services on the main window: the map update of the active map services (Ctrl-W). The
// requests are built from a copy of the view taken at the start and run without blocking the
// window; the pictures are loaded only when every request of the run has succeeded.
#include "common/data/projectfolder.h"
#include "common/data/servicelists.h"
#include "common/data/suitestate.h"
#include "common/dialogs/errorwindow.h"
#include "editor/dialogs/textwindow.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"
#include "editor/shell/pictureopen.h"
#include "editor/web/core/wmsrun.h"
#include "platform/paths.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kvp {

void TMavMainForm::buildWebEntries() {
    QMenu* wms = subMenuOrNew(topMenu(menuBar(), "&Special"), "WMS");
    wmsUpdateAction = wms->addAction(QStringLiteral("&Opdatér"), this, &TMavMainForm::WMSUpdate1Click);
    wmsUpdateAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    wmsUpdateAction->setStatusTip(QStringLiteral("Opdatér billede fra aktiv WMS-kilde"));
    wmsUpdateAction->setToolTip(QStringLiteral("Opdatér WMS Ctrl-W"));
}

void TMavMainForm::enableWMSFunctions(bool enabled) {
    if (wmsUpdateAction) wmsUpdateAction->setEnabled(enabled);
}

void TMavMainForm::WMSUpdate1Click() {
    if (wmsRun) return; // one run at a time
    SuiteTables& s = suite();
    if (!s.wmsLoaded) {
        bool ok = false;
        ReadWmsList(ServiceListPath(QStringLiteral("mavwms.par")), ok);
    }
    bool active = false;
    for (int i = 0; i < s.wmsCount; ++i) active = active || s.wmsList[size_t(i)].Aktiv;
    if (!s.wmsLoaded || !active) {
        ShowError(QStringLiteral("WMS er ikke aktiv !"), false);
        return;
    }
    enableWMSFunctions(false);
    wr_status(QStringLiteral("Vent ... Henter WMS-kort ..."));
    wmsRun = new web::WmsViewRun(this);
    wmsRun->http().log = [](const QString& line) { LogWrite(line); };
    connect(wmsRun, &web::WmsViewRun::finished, this, &TMavMainForm::HandleWMSRunFinished);
    wmsRun->start(s.wmsList.data(), s.wmsCount, web::ViewCopyOf(drawing(), s), 1.0, platform::tempFolder());
}

void TMavMainForm::cancelWMSUpdate() {
    if (wmsRun) wmsRun->cancel();
}

void TMavMainForm::HandleWMSRunFinished() {
    web::WmsViewRun* run = wmsRun;
    wmsRun = nullptr;
    const bool failed = run->failed();
    LogWrite(QStringLiteral("numWmsImageFiles ") + QString::number(run->http().jobs().size()));
    if (!failed) {
        DrawingState& d = drawing();
        for (const web::WmsPicture& p : run->pictures()) {
            LogWrite(QStringLiteral("WmsImageFiles[i].FileName ") + p.fileName);
            OpenPictureOptions options;
            options.replacePict = true;
            options.transP = p.transparent;
            options.wms = true;
            const OpenPictureResult r = openPictureFile(d, p.fileName, options, suite().axisOrder);
            if (r.PictErr != pictureOk && txtForm) {
                // Typically the server's error document in place of the picture.
                txtForm->setWindowTitle(QStringLiteral("Fejl"));
                txtForm->loadTextFile(p.fileName);
                txtForm->show();
            }
        }
    }
    run->deleteLater();
    plotpunkter(0);
    enableWMSFunctions(true);
    wr_status(failed ? QStringLiteral("Fejl ved WMS-kald...") : QStringLiteral("OK...WMS-kort hentet..."));
}

} // namespace kvp
