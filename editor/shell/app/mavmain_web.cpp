// Web services on the main window: the map update of the active map services (Ctrl-W). The
// requests are built from a copy of the view taken at the start and run without blocking the
// window; the pictures are loaded only when every request of the run has succeeded.
#include "common/data/codes.h"
#include "common/data/filekinds.h"
#include "common/data/listfiles.h"
#include "editor/calc/viewer3ddialog.h"
#include "editor/procedures/picturelist.h"
#include "common/data/numformat.h"
#include "common/data/projectfolder.h"
#include "common/data/servicelists.h"
#include "common/data/suitestate.h"
#include "common/dialogs/errorwindow.h"
#include "editor/dialogs/textwindow.h"
#include "editor/shell/app/canvascursors.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"
#include "editor/shell/pictureopen.h"
#include "editor/web/core/servicetable.h"
#include "editor/web/core/kmlexport.h"
#include "editor/web/core/kmlgeo.h"
#include "editor/web/core/webqueries.h"
#include "editor/web/core/webquerysettings.h"
#include "editor/web/core/httpget.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/worldfile.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/measurecommands.h"
#include "common/geometry/projection_scale.h"
#include "common/data/undef.h"
#include "editor/web/core/wfsrun.h"
#include "editor/web/core/wmsrun.h"
#include "editor/shell/viewnavigation.h"
#include "editor/web/placeinfowindow.h"
#include "editor/web/wcslistwindow.h"
#include "editor/web/wfslistwindow.h"
#include "editor/web/wmslistwindow.h"
#include "platform/paths.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <QTextDocument>
#include <QToolButton>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QUrl>

namespace kvp {
namespace {

// A map coordinate in whole thousands, as the offered coverage file names carry it.
QString Thousands(double v) {
    // Example: 6123400 becomes 6123.4 and comes out as "6123". The trimming matters because a
    // blank left in here would later turn into an underscore in the file name.
    return FormatRealWD(12, 0, v / 1000).trimmed();
}

// "Gem WCS-data" offering fileName in the coverage folder: the chosen file with the blanks of
// its name made underscores, or nothing when the user cancels. An existing file is replaced
// only when the user says so.
std::optional<QString> ChooseCoverageFile(const QString& fileName) {
    // The variable goes into the dialog as the offered path and is read back afterwards as the
    // chosen one, so it must not be used as the offer after SelectSuiteFile has returned.
    QString name = ExpandSuiteFileName(fileName, 19);
    SuiteFileDialog dialog;
    dialog.offered = name;
    dialog.title = QStringLiteral("Gem WCS-data");
    dialog.kind = 19;
    dialog.save = true;
    dialog.options = 2;
    if (!SelectSuiteFile(name, dialog)) return std::nullopt;
    QFileInfo chosen(name);
    // The blanks are replaced in the last part of the path alone. "C:/my maps/WCS a.tif" becomes
    // "C:/my maps/WCS_a.tif"; changing the folder part as well would point to a folder that may
    // not exist.
    return chosen.path() + QLatin1Char('/') + chosen.fileName().replace(QLatin1Char(' '), QLatin1Char('_'));
}

} // namespace

// Builds the menu entries of the map, feature and coverage services. The actions kept in members
// are those that enableWMSFunctions and enableWFSFunctions grey out during a run. The coverage
// entries are not kept: their handlers test wcsRun themselves, so a choice made during a download
// does nothing.
void TMavMainForm::buildWebEntries() {
    QMenu* wms = subMenuOrNew(topMenu(menuBar(), "&Special"), "WMS");
    wms->addAction(QStringLiteral("&Admin"), this, &TMavMainForm::WEBMapServer1Click);
    wmsUpdateAction = wms->addAction(QStringLiteral("&Opdatér"), this, &TMavMainForm::WMSUpdate1Click);
    // The shortcut belongs to the action, and Qt does not fire the shortcut of a disabled action.
    // Disabling the entry during a run therefore stops Ctrl+W too.
    wmsUpdateAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    wmsUpdateAction->setStatusTip(QStringLiteral("Opdatér billede fra aktiv WMS-kilde"));
    wmsUpdateAction->setToolTip(QStringLiteral("Opdatér WMS Ctrl-W"));
    wmsSelectedAction =
        wms->addAction(QStringLiteral("Opdatér &valgte områder"), this, &TMavMainForm::Opdatrvalgteomrder1Click);
    wmsAreaAction = wms->addAction(QStringLiteral("O&pdatér om&råde"), this, &TMavMainForm::WMSUpdateAreaClick);
    wmsInfoAction = wms->addAction(QStringLiteral("&Info"), this, &TMavMainForm::WMSInfo1Click);
    wms->addAction(QStringLiteral("&Egenskaber"), this, &TMavMainForm::WMSIndhold1Click);
    QMenu* wfs = subMenuOrNew(topMenu(menuBar(), "&Special"), "WFS");
    wfs->addAction(QStringLiteral("&Admin"), this, &TMavMainForm::WFSadmin1Click);
    wfsUpdateAction = wfs->addAction(QStringLiteral("&Opdatér"), this, &TMavMainForm::WFSUpdate1Click);
    wfsAreaAction = wfs->addAction(QStringLiteral("Opdatér om&råde"), this, &TMavMainForm::WFSUpdateAreaClick);
    wfs->addAction(QStringLiteral("&Egenskaber"), this, &TMavMainForm::WFSIndhold1Click);
    QMenu* wcs = subMenuOrNew(topMenu(menuBar(), "&Special"), "WCS");
    wcs->addAction(QStringLiteral("W&CS (DHM)"), this, &TMavMainForm::WCSadmin1Click);
    wcs->addAction(QStringLiteral("&Opdatér"), this, &TMavMainForm::WCSUpdate1Click);
    // The heights of the selected points from the national elevation service.
    topMenu(menuBar(), "DHM")
        ->addAction(QStringLiteral("Projicér koter (Datafordeler)"), this,
                    &TMavMainForm::ProjicrkoterDatafordeler1Click);
}

// Gives a callable for three administration commands, looked up by their handler names. Another
// name gives an empty function, which the caller must test for, since calling an empty
// std::function throws.
std::function<void()> TMavMainForm::webToolCommand(const QString& name) {
    if (name == QLatin1String("WEBMapServer1Click")) return [this] { WEBMapServer1Click(); };
    if (name == QLatin1String("WFSadmin1Click")) return [this] { WFSadmin1Click(); };
    if (name == QLatin1String("WCSadmin1Click")) return [this] { WCSadmin1Click(); };
    return {};
}

// Creates the feature service window at the first call and reuses it afterwards, so the callbacks
// are set once. The service table is read before the window is made, and only when nothing has
// loaded it yet. Later calls refresh the list box and bring the window forward.
void TMavMainForm::WFSadmin1Click() {
    if (!wfsListForm) {
        SuiteTables& s = suite();
        if (!s.wfsLoaded) {
            bool ok = false;
            ReadWfsList(ServiceListPath(QStringLiteral("mavwfs.par")), ok);
        }
        wfsListForm = new web::TWFSListF(this);
        wfsListForm->onUpdate = [this] { WFSUpdate1Click(); };
        wfsListForm->onAreaUpdate = [this] { WFSUpdateAreaClick(); };
        wfsListForm->onShowRequest = [this](const QString& caption, const QString& url, const WFS_Type& svc) {
            // The feature services send a key=value login in the address only.
            showWebAnswer(caption, url, QString(), svc.passwordString, false);
        };
        // The codes are collected when the window asks for them, so they follow the drawing as it
        // is then. The list counts from 1: a count of 3 gives entries 1, 2 and 3. The capacity
        // test stops the loop from reading past the array if the count is larger.
        wfsListForm->objectCodes = [this] {
            const DrawingState& d = drawing();
            QStringList codes;
            for (int i = 1; i <= d.codeListCount && i <= codeListCapacity; ++i) codes << d.codeList[size_t(i)];
            return codes;
        };
    }
    // A run can be started from the menu before this window exists, and enableWFSFunctions then
    // had no buttons to disable. Setting them here from wfsRun makes a window opened in mid-run
    // show the right state.
    enableWFSFunctions(!wfsRun);
    wfsListForm->UpdateListBox();
    wfsListForm->show();
    wfsListForm->raise();
}

// Switches the update commands of the feature services in the window and in the menu together.
// startWfsRun turns them off and HandleWFSRunFinished turns them on. The pointers are tested
// because the window is made on first use and may not exist.
void TMavMainForm::enableWFSFunctions(bool enabled) {
    if (wfsListForm) {
        wfsListForm->SpeedButton3->setEnabled(enabled);
        wfsListForm->SpeedButton4->setEnabled(enabled);
    }
    if (wfsUpdateAction) wfsUpdateAction->setEnabled(enabled);
    if (wfsAreaAction) wfsAreaAction->setEnabled(enabled);
}

void TMavMainForm::WFSUpdate1Click() {
    if (wfsRun || machine.checkDrawing()) return; // one run at a time
    const web::ViewCopy view = web::ViewCopyOf(drawing(), suite());
    // Two opposite corners of the view, pixel (0,0) and the full pixel size, converted to map
    // coordinates. They are passed on unsorted, so the first corner need not hold the smaller
    // values.
    startWfsRun(view.toWorld(0, 0), view.toWorld(view.pixelWidth, view.pixelHeight));
}

// Prepares the pick of an area and returns at once; nothing is requested here. The sub state tells
// the commands apart: 9 for features, 12 for coverages and 6 for a map picture. ClickStep 1 makes
// the next click count as the first corner.
void TMavMainForm::startAreaPick(int subState, const QString& functionText) {
    machine.setState(1, subState);
    machine.ClickStep = 1;
    machine.FunctionText = functionText;
    drawing().commandName = machine.FunctionText;
    machine.wr_status(machine.FunctionText);
    machine.wr_prompt(QStringLiteral(" Udpeg 1. punkt ..."));
    setCanvasCursor(int(CanvasCursorSlot::WIND));
    machine.popup = CanvasPopup::None;
}

void TMavMainForm::WFSUpdateAreaClick() {
    if (wfsRun || machine.checkDrawing()) return;
    startAreaPick(9, QStringLiteral("Hent WFS data"));
}

// Starts a feature import for the rectangle between two map corners. The steps are in a fixed
// order: table loaded, commands disabled, undo copy taken, signal connected, run started. The
// function returns while the requests are under way, and HandleWFSRunFinished does the rest.
void TMavMainForm::startWfsRun(QPointF corner1, QPointF corner2) {
    if (wfsRun) return;
    SuiteTables& s = suite();
    if (!s.wfsLoaded) {
        bool ok = false;
        ReadWfsList(ServiceListPath(QStringLiteral("mavwfs.par")), ok);
    }
    machine.FunctionText = QStringLiteral("Hent WFS data");
    wr_status(machine.FunctionText);
    // Leaves before the commands are disabled and the undo copy is taken. Without a service table
    // there is no run to report an end, so nothing would enable the commands again.
    if (!s.wfsLoaded) return;
    DrawingState& d = drawing();
    enableWFSFunctions(false);
    copyUndoData(d, machine.FunctionText); // the whole import undoes at once
    wfsStopwatch.start();
    wfsRun = new web::WfsRun(this);
    // The choice is read once and captured by value. Changing it, or closing the window, during
    // the run does not affect the logging of the requests already started.
    const bool logCalls = wfsListForm && wfsListForm->logCalls();
    wfsRun->http().log = [logCalls](const QString& line) {
        LogWrite(line);
        if (logCalls) dialogServices().writeResultLine(line, 0); // "Log": the requests in the result log
    };
    // The queued connection delivers the signal from the event loop, after start has returned. A
    // run that ends inside start therefore cannot clear wfsRun or set a final status before the
    // lines below have finished.
    connect(wfsRun, &web::WfsRun::finished, this, &TMavMainForm::HandleWFSRunFinished, Qt::QueuedConnection);
    const int n = wfsRun->start(s.wfsList.data(), s.wfsCount, web::ViewCopyOf(d, s), corner1.x(), corner1.y(),
                                corner2.x(), corner2.y(), platform::tempFolder());
    // With n at 0 nothing is under way, so the function text set above stays as the status instead
    // of a waiting message that would not match.
    if (n > 0) wr_status(QStringLiteral("Vent ... Henter WFS-data..."));
}

// Ends a feature run: enables the commands, then either removes the fetched files or imports them.
// The member is cleared first, so that a new run can start. The local pointer stays usable to the
// end, because deleteLater destroys the object only when control is back in the event loop.
void TMavMainForm::HandleWFSRunFinished() {
    web::WfsRun* run = wfsRun;
    wfsRun = nullptr;
    run->deleteLater();
    const int requests = int(run->http().jobs().size());
    enableWFSFunctions(true);
    if (requests == 0) return; // no active service: the status keeps "Hent WFS data"
    if (run->failed()) {
        // Nothing of a run with a failed request is imported; the answers that came go too.
        for (const web::HttpJob& j : run->http().jobs()) QFile::remove(j.fileName);
        // Counts the results that are not ok for the message. Three requests with one failure give
        // "1 af 3 forespørgsler fejlede".
        int failed = 0;
        for (const web::HttpResult& r : run->http().results()) failed += r.ok ? 0 : 1;
        wr_status(QStringLiteral("Fejl ved WFS-kald... ") + QString::number(failed) + QStringLiteral(" af ") +
                  QString::number(requests) + QStringLiteral(" forespørgsler fejlede"));
        return;
    }
    const std::vector<WfsImageFile_Type> files = run->files();
    for (const WfsImageFile_Type& f : files)
        LogWrite(QStringLiteral("WfsImageFiles[i].FileName ") + QString::number(f.idx) + QLatin1Char(' ') + f.fileName);
    // Unlike the logging choice, this one is read when the answers are in, so a change made during
    // the run still counts. Without a window it is false and the import is told to delete nothing
    // first.
    const bool deleteBefore = wfsListForm && wfsListForm->deleteBeforeUpdate();
    const web::WfsImportResult r = web::ImportWfsFiles(drawing(), files, deleteBefore);
    // The stopwatch was started in startWfsRun, so the time covers both the requests and the
    // import. Example: 65432 ms is written as 00:01:05:432.
    LogWrite(QStringLiteral("WFS Total get ") +
             QTime::fromMSecsSinceStartOfDay(int(wfsStopwatch.elapsed())).toString(QStringLiteral("hh:mm:ss:zzz")));
    // Redrawn before the errors are examined, so that the window matches the drawing whichever way
    // the import ended.
    plotpunkter(0);
    if (!r.errors.isEmpty()) {
        for (const QString& e : r.errors) LogWrite(e);
        wr_status(QStringLiteral("Fejl ved læsning af WFS-data..."));
        return;
    }
    wr_status(QStringLiteral("OK...WFS-data hentet..."));
}

// Shows the capabilities of the chosen feature service. This command does not load the table
// itself: with no table, or an index outside 0 to wfsCount - 1, it returns without a message.
void TMavMainForm::WFSIndhold1Click() {
    const SuiteTables& s = suite();
    if (!s.wfsLoaded || s.wfsIndex < 0 || s.wfsIndex >= s.wfsCount) return; // no service chosen
    const WFS_Type& svc = s.wfsList[size_t(s.wfsIndex)];
    showWebAnswer(QStringLiteral("WFS Info"), web::WfsCapabilitiesUrl(svc), QString(), svc.passwordString, false);
}

// Works like WFSadmin1Click for the coverage services: table first, window once, refresh at every
// call. No buttons are switched here, because the coverage commands test wcsRun when they are
// chosen.
void TMavMainForm::WCSadmin1Click() {
    if (!wcsListForm) {
        SuiteTables& s = suite();
        if (!s.wcsLoaded) {
            bool ok = false;
            ReadWcsList(ServiceListPath(QStringLiteral("mavwcs.par")), ok);
        }
        wcsListForm = new web::TWCSListF(this);
        wcsListForm->onUpdate = [this] { WCSUpdate1Click(); };
        wcsListForm->onAreaUpdate = [this] { WCSOpdatromrde1Click(); };
        // The window hands over the service to ask about, so the question need not concern the
        // active one. LoginFor decides from the address and the login whether basic authentication
        // is used, and showWebAnswer passes that on to the request.
        wcsListForm->onCapabilities = [this](const WCS_Type& svc) {
            const web::Login login = web::LoginFor(svc.URL, svc.loginString, svc.passwordString, false);
            showWebAnswer(QStringLiteral("WCS Info"), web::WcsCapabilitiesUrl(svc), svc.loginString,
                          svc.passwordString, login.basicAuth);
        };
    }
    wcsListForm->UpdateListBox();
    wcsListForm->show();
    wcsListForm->raise();
}

// Moves the view to the extent of a service and then fetches its map. The run guard stands first
// because startWmsRun does not test for a run under way, and because the view should not move when
// no map can be fetched.
void TMavMainForm::WMSFitMap(const WMS_Type& svc) {
    if (wmsRun) return;
    const double dx = std::abs(svc.maxx - svc.minx), dy = std::abs(svc.maxy - svc.miny);
    if (dx <= 0 || dy <= 0) return; // no box to fit to
    DrawingState& d = drawing();
    // The view's first coordinate grows to the left: easting e is at -e. The box and a margin
    // of 1 % fit the canvas both ways.
    const int w = std::max(1, int(d.canvasWidth)), h = std::max(1, int(d.canvasHeight));
    // The larger of the two scales wins, so both sides fit. Example: a box of 100000 by 50000 on a
    // canvas of 1000 by 800 needs 102 and 63.75 units per pixel. 102 is used, and the window size
    // passed on is 102 * 800 = 81600, measured along the shorter canvas side.
    const double perPixel = std::max(1.02 * dx / w, 1.02 * dy / h);
    placeSquareWindow(d, -(svc.minx + svc.maxx) / 2, (svc.miny + svc.maxy) / 2, perPixel * std::min(w, h), QSize(w, h));
    // The map of this one service (the current service's working copy or an entry of the
    // table), not of every active one.
    const SuiteTables& s = suite();
    // The service is recognised by its address in memory, not by its contents, so the caller must
    // pass a reference to the working copy or to the table entry. A copy made on the way would
    // match neither, and the call would end in the update of the active services below.
    if (&svc == &s.wmsEdit && s.wmsIndex >= 0 && s.wmsIndex < s.wmsCount) return startWmsRun(s.wmsIndex);
    for (int i = 0; i < s.wmsCount; ++i)
        if (&s.wmsList[size_t(i)] == &svc) return startWmsRun(i);
    WMSUpdate1Click();
}

// Fetches the coverage of the current view from the first active service in the table and loads it
// as terrain. The file is chosen before anything is requested. A missing table, no active service
// or no possible request ends the command silently.
void TMavMainForm::WCSUpdate1Click() {
    if (wcsRun) return;
    SuiteTables& s = suite();
    if (!s.wcsLoaded) {
        bool ok = false;
        ReadWcsList(ServiceListPath(QStringLiteral("mavwcs.par")), ok);
    }
    int index = -1;
    // The test on index ends the loop at the first active entry. With entries 2 and 4 active,
    // index becomes 2 and entry 4 is not considered.
    for (int i = 0; i < s.wcsCount && index < 0; ++i)
        if (s.wcsList[size_t(i)].Aktiv) index = i;
    if (!s.wcsLoaded || index < 0) return;
    WCS_Type& svc = s.wcsList[size_t(index)];
    DrawingState& d = drawing();
    const web::ViewCopy view = web::ViewCopyOf(d, s);
    const QPointF p1 = view.toWorld(0, 0), p2 = view.toWorld(view.pixelWidth, view.pixelHeight);
    // The corners are sorted here because WcsRequest takes the minima before the maxima. The first
    // coordinate is a negated easting, so the left edge of the view has the larger x: eastings
    // 500000 to 510000 lie at -500000 to -510000.
    const std::optional<web::CoverageRequest> r =
        web::WcsRequest(svc, view, std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y()), std::max(p1.x(), p2.x()),
                        std::max(p1.y(), p2.y()), web::CellSizeOf(svc));
    if (!r) return;
    // The offered name carries the corner at pixel (0,0) in thousands, with the easting made
    // positive again. A corner at x = -500000, y = 6200000 gives "WCS_", the service name and
    // "_6200_500.tif".
    const std::optional<QString> name =
        ChooseCoverageFile(QStringLiteral("WCS_") + web::SafeFileNamePart(svc.Navn) + QStringLiteral("_") +
                           Thousands(p1.y()) + QStringLiteral("_") + Thousands(-p1.x()) + QStringLiteral(".tif"));
    if (!name) return; // cancelled: nothing is fetched
    wr_status(QStringLiteral("Vent ... Henter WCS-data ..."));
    startCoverageDownload(svc, r->url, r->login.basicAuth, *name);
}

// Downloads one coverage to a file and loads it as terrain when it has arrived. Both coverage
// commands end here. The caller must have tested wcsRun, since this function overwrites the
// pointer, and must have settled the file name with the user.
void TMavMainForm::startCoverageDownload(const WCS_Type& svc, const QString& url, bool basicAuth,
                                         const QString& name) {
    LogWrite(name + QLatin1Char(' ') + web::MaskSecrets(url, {svc.passwordString}));
    auto* run = new web::HttpRun(this);
    wcsRun = run;
    run->log = [](const QString& line) { LogWrite(line); };
    // The login, the password and the picture type are copied into the job here. The handler below
    // does not use the service record, so the table may change while the download runs.
    run->add({url, name, svc.loginString, svc.passwordString, basicAuth, svc.imageType});
    // The file name is captured by value, because the parameter is a reference that may no longer
    // be valid when the signal comes. The member is cleared before the result is tested, so a
    // failed download does not block the next one.
    connect(run, &web::HttpRun::finished, this, [this, run, name] {
        wcsRun = nullptr;
        run->deleteLater();
        if (!run->allOk()) {
            // A failed download loads no terrain: an older file of that name would mislead.
            wr_status(QStringLiteral("Fejl ved WCS-kald..."));
            return;
        }
        getDTMFile(drawing(), name);
        plotpunkter(0);
        wr_status(QStringLiteral("OK...WCS-kort hentet..."));
    });
    run->start();
}

void TMavMainForm::WCSOpdatromrde1Click() {
    if (wcsRun) return; // one download at a time
    startAreaPick(12, QStringLiteral("WCS opdatér område"));
}

// Fetches a coverage for a given area from the service at index. The bounds must already be
// sorted, as they go unchanged into the request. The user is asked for the cell size and then for
// the file, and cancelling either one ends the command before any request.
void TMavMainForm::getWCSArea(int index, double xmin, double ymin, double xmax, double ymax) {
    SuiteTables& s = suite();
    if (wcsRun || !s.wcsLoaded || index < 0 || index >= s.wcsCount) return;
    WCS_Type& svc = s.wcsList[size_t(index)];
    if (!svc.Aktiv) return; // only the active service answers areas
    // The service's own cell size is offered as the default. An empty answer means cancelled, and
    // 0.01 or less is refused, which also rules out zero and negative sizes.
    const std::optional<double> cell =
        inputReal(QStringLiteral("Indtast celle-størrelse (m)"), web::CellSizeOf(svc), 9, 2);
    if (!cell || *cell <= 0.01) return;
    const std::optional<web::CoverageRequest> r =
        web::WcsRequest(svc, web::ViewCopyOf(drawing(), s), xmin, ymin, xmax, ymax, *cell);
    if (!r) return; // outside the service's scale window
    // Here the name carries the lower y and the smallest easting, which is the negated xmax. With
    // ymin = 6120000 and xmax = -550000, the service name is followed by "_6120_550.tif".
    const std::optional<QString> name =
        ChooseCoverageFile(web::SafeFileNamePart(svc.Navn) + QStringLiteral("_") + Thousands(ymin) +
                           QStringLiteral("_") + Thousands(-xmax) + QStringLiteral(".tif"));
    if (!name) return; // cancelled: nothing is fetched
    wr_status(QStringLiteral("Vent ... Henter WCS-data..."));
    LogWrite(QStringLiteral("WCSUpdateAreaThrd ") + *name);
    startCoverageDownload(svc, r->url, r->login.basicAuth, *name);
}

// Opens the map service window, making it on the first call. The table is read before the window
// is created, and the callbacks lead to the same handlers as the menu entries, so both ways pass
// the same guards.
void TMavMainForm::WEBMapServer1Click() {
    if (!wmsListForm) {
        wmsListReady();
        wmsListForm = new web::TWMSListF(this);
        wmsListForm->onUpdate = [this] { WMSUpdate1Click(); };
        wmsListForm->onAreaUpdate = [this] { WMSUpdateAreaClick(); };
        wmsListForm->onSelectedAreasUpdate = [this] { Opdatrvalgteomrder1Click(); };
        wmsListForm->onFeatureInfo = [this] { WMSInfo1Click(); };
        wmsListForm->onCapabilities = [this] { WMSIndhold1Click(); };
        wmsListForm->onFit = [this](const WMS_Type& svc) { WMSFitMap(svc); };
        wmsListForm->onEditorCapabilities = [this](const WMS_Type& svc) {
            const web::Login login = web::LoginFor(svc.URL, svc.loginString, svc.passwordString, false);
            showWebAnswer(QStringLiteral("WMS Info"), web::WmsCapabilitiesUrl(svc), svc.loginString,
                          svc.passwordString, login.basicAuth);
        };
        wmsListForm->onDeactivated = [this](const WMS_Type& svc) {
            // Only this service's own downloads leave the drawing.
            DrawingState& d = drawing();
            for (int slot : web::PictureSlotsOfService(d, platform::tempFolder(), svc)) {
                // The slot is emptied but stays in the table, so the numbers of the other pictures
                // do not shift while the loop runs. Both bitmaps are released; keeping the
                // unrotated one would hold memory for a picture no longer in use.
                Picture_type& p = d.pictures[size_t(slot)];
                p.Bitmap.reset();
                p.UnrotatedBitmap.reset();
                p.Used = false;
                p.FileName.clear();
            }
            plotpunkter(0);
        };
    }
    enableWMSFunctions(!wmsRun);
    wmsListForm->UpdateListBox();
    wmsListForm->show();
    wmsListForm->raise();
}

// Switches the window buttons and the menu actions of the map services together. It is called with
// false before map requests start and with true from their finish handlers, so a new way of ending
// a run must call it as well.
void TMavMainForm::enableWMSFunctions(bool enabled) {
    if (wmsListForm) {
        for (QToolButton* b : {wmsListForm->SpeedButton3, wmsListForm->SpeedButton4, wmsListForm->SpeedButton5,
                               wmsListForm->SpeedButton6})
            b->setEnabled(enabled);
    }
    if (wmsUpdateAction) wmsUpdateAction->setEnabled(enabled);
    if (wmsSelectedAction) wmsSelectedAction->setEnabled(enabled);
    if (wmsInfoAction) wmsInfoAction->setEnabled(enabled);
    if (wmsAreaAction) wmsAreaAction->setEnabled(enabled);
}

// Makes sure that the map service table is there and tells whether it is. The answer comes from
// the table's own flag and not from ok, so a list that is still not loaded is tried again at the
// next call.
bool TMavMainForm::wmsListReady() {
    SuiteTables& s = suite();
    if (!s.wmsLoaded) {
        // No list window has read the user's list yet: read it here.
        bool ok = false;
        ReadWmsList(ServiceListPath(QStringLiteral("mavwms.par")), ok);
    }
    return s.wmsLoaded;
}

// Fetches the maps of the active services for the current view. The result of wmsListReady is not
// used, because a missing table and a table without an active service give the same message below.
void TMavMainForm::WMSUpdate1Click() {
    if (wmsRun) return; // one run at a time
    SuiteTables& s = suite();
    wmsListReady();
    bool active = false;
    for (int i = 0; i < s.wmsCount; ++i) active = active || s.wmsList[size_t(i)].Aktiv;
    if (!s.wmsLoaded || !active) {
        ShowError(QStringLiteral("WMS er ikke aktiv !"), false);
        return;
    }
    // -1 selects no single service, so the run covers the active ones; an index from 0 upwards
    // limits it to that entry.
    startWmsRun(-1);
}

void TMavMainForm::WMSUpdateOne(int index) {
    // The order of the tests matters: the table must be loaded before wmsCount is compared, or a
    // valid index would be refused against a count that has not been read yet.
    if (wmsRun || !wmsListReady() || index < 0 || index >= suite().wmsCount) return;
    startWmsRun(index);
}

// Starts a map run for the view. It does not test wmsRun, so each caller must have done that; a
// second call would lose the pointer to the first run.
void TMavMainForm::startWmsRun(int only) {
    SuiteTables& s = suite();
    enableWMSFunctions(false);
    wr_status(QStringLiteral("Vent ... Henter WMS-kort ..."));
    wmsRun = new web::WmsViewRun(this);
    wmsRun->http().log = [](const QString& line) { LogWrite(line); };
    connect(wmsRun, &web::WmsViewRun::finished, this, &TMavMainForm::HandleWMSRunFinished);
    // The finish handler is connected directly, so a run that ends at once may already have
    // cleared wmsRun when start returns. Nothing after this call may use the member.
    wmsRun->start(s.wmsList.data(), s.wmsCount, web::ViewCopyOf(drawing(), s), 1.0, platform::tempFolder(), only);
}

// Fetches one picture for each area formed by the selected points, all from the current service.
// The course is: ask for pixel size and display, collect the points, form boxes and names, build
// the requests, then start a single run that ends in HandleWMSRunFinished.
void TMavMainForm::Opdatrvalgteomrder1Click() {
    if (wmsRun || !wmsListReady()) return;
    SuiteTables& s = suite();
    DrawingState& d = drawing();
    if (d.selCount <= 0 || s.wmsCount <= 0) {
        ShowError(QStringLiteral("Der er ikke valgt punkter !"), false);
        return;
    }
    machine.FunctionText = QStringLiteral("Opdatér valgte områder");
    wr_status(machine.FunctionText);
    const std::optional<double> pixel = inputReal(QStringLiteral("Indtast pixelstørrelse"), 1.0, 9, 2);
    if (!pixel) return;
    const bool showMap = dialogServices().accept_win(QStringLiteral(" Vis WMS-kort J/N ?"));
    std::vector<web::KindPoint> points;
    // Points marked as deleted stay in the linked list, so they are skipped by the test on
    // slettet. The geometry suffix of the point code goes along, for SelectedAreaBoxes to use when
    // it groups the points into areas.
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected && p->slettet == 0) points.push_back({p->xp, p->yp, SplitPktnrSuffix(p->pkode).geometry});
    // A clamp into the table: with 3 services, -1 becomes 0 and 5 becomes 2. It needs at least one
    // service, which the test on wmsCount above ensures.
    const int index = std::clamp(s.wmsIndex, 0, s.wmsCount - 1);
    WMS_Type& svc = s.wmsList[size_t(index)];
    const web::ViewCopy view = web::ViewCopyOf(d, s);
    std::vector<web::MapRequest> requests;
    QString refused;
    const std::vector<web::AreaBox> boxes = web::SelectedAreaBoxes(points);
    // The names run parallel to the boxes, so names[i] belongs to boxes[i]. Neither list may be
    // sorted or filtered by itself before the loop below has paired them.
    const std::vector<QString> names = web::SelectedAreaPictureNames(svc, boxes);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const web::AreaBox& box = boxes[i];
        const QString name = ExpandSuiteFileName(names[i], kindPicture);
        const web::AreaRequest area = web::WmsAreaRequest(svc, view, name, box.xmin, box.ymin, box.xmax, box.ymax, *pixel);
        // A refused area does not stop the others, and the first reason alone is kept. If the
        // second and third of three areas are refused, one message appears and one request is
        // sent.
        if (area.request)
            requests.push_back(*area.request);
        else if (refused.isEmpty())
            refused = area.error;
    }
    LogWrite(QStringLiteral("numWMSTask ") + QString::number(requests.size()));
    if (!refused.isEmpty()) ShowError(refused, false); // that area is not fetched
    if (requests.empty()) return;
    enableWMSFunctions(false);
    wr_status(QStringLiteral("Vent ... Henter WMS-kort..."));
    wmsRun = new web::WmsViewRun(this);
    // With this off the pictures are still fetched to their files, but HandleWMSRunFinished does
    // not open them in the drawing. It must be set before the run starts.
    wmsRun->showMap = showMap;
    wmsRun->http().log = [](const QString& line) { LogWrite(line); };
    connect(wmsRun, &web::WmsViewRun::finished, this, &TMavMainForm::HandleWMSRunFinished);
    wmsRun->startRequests(svc, index, requests);
}

// Asks the view run to stop without deleting it; the pointer and the menu entries are put back by
// HandleWMSRunFinished. The download of a picked area has its own pointer and is not affected.
void TMavMainForm::cancelWMSUpdate() {
    if (wmsRun) wmsRun->cancel();
}

// The common end of view runs and runs for selected areas. If a request has failed, or the user
// did not want the maps shown, no picture is opened; the redraw, the commands and the status
// follow in either case.
void TMavMainForm::HandleWMSRunFinished() {
    web::WmsViewRun* run = wmsRun;
    wmsRun = nullptr;
    const bool failed = run->failed();
    LogWrite(QStringLiteral("numWmsImageFiles ") + QString::number(run->http().jobs().size()));
    if (!failed && run->showMap) {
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
    // The run is the sender of the signal being handled, so it must not be deleted directly. It is
    // released after the loop, which reads the pictures it owns.
    run->deleteLater();
    plotpunkter(0);
    enableWMSFunctions(true);
    wr_status(failed ? QStringLiteral("Fejl ved WMS-kald...") : QStringLiteral("OK...WMS-kort hentet..."));
}

// Prepares the drape choice of the 3D window: the check box can be used only when a map service is
// active, and its tool tip names the first active one. If the table cannot be loaded, the loop is
// skipped and the box is disabled.
void TMavMainForm::prepareViewerDrape(Tmav3dF& dialog) {
    const SuiteTables& s = suite();
    int active = -1;
    if (wmsListReady())
        for (int i = 0; i < s.wmsCount && active < 0; ++i)
            if (s.wmsList[size_t(i)].Aktiv) active = i;
    dialog.CheckBox2->setToolTip(active >= 0 ? s.wmsList[size_t(active)].Navn : QStringLiteral("WMS ikke aktiv"));
    dialog.CheckBox2->setEnabled(active >= 0);
}

// Fetches one map picture to lay over the terrain and reports through then: the picture name on
// success, "-" otherwise. A refusal calls then before this function returns, while a download
// calls it later from the event loop, so the caller must be ready for both.
void TMavMainForm::fetchViewerDrape(const QString& terrain, bool viewArea,
                                    std::function<void(const QString&)> then) {
    const QString none = QStringLiteral("-");
    if (viewerDrape) return then(none); // one drape at a time
    SuiteTables& s = suite();
    DrawingState& d = drawing();
    const RasterHeader grid = readRasterHeader(terrain);
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (viewArea) {
        const QPointF c0 = screenToWorld(d, 0, 0);
        const QPointF c1 = screenToWorld(d, int(d.canvasWidth), int(d.canvasHeight));
        xmin = std::min(c0.x(), c1.x());
        xmax = std::max(c0.x(), c1.x());
        ymin = std::min(c0.y(), c1.y());
        ymax = std::max(c0.y(), c1.y());
    } else {
        if (!grid.ok) return then(none); // no terrain: no extent to drape
        // A grid column runs along the drawing's -x.
        xmax = -grid.x;
        // Example: grid.x = 550000 with 1000 columns of 10 gives xmax = -550000 and xmin =
        // -560000. The columns are subtracted because growing eastings mean falling x.
        xmin = -grid.x - grid.columns * grid.cellSize;
        ymin = grid.y;
        ymax = grid.y + grid.rows * grid.cellSize;
    }
    // An empty picture type is "image/png" (stored into the record, as a map request does).
    for (int i = 0; i < s.wmsCount; ++i)
        if (s.wmsList[size_t(i)].Aktiv && s.wmsList[size_t(i)].imageType.isEmpty())
            s.wmsList[size_t(i)].imageType = QStringLiteral("image/png");
    QString name;
    int index = -1;
    // Fills in both the name and the index of the service. A name of "-" or an index left negative
    // means that there is no picture to fetch.
    getWMSFileName(name, index, xmin, ymin, xmax, ymax, s);
    if (name == none || index < 0) return then(none);
    // The longer side is limited to 4000 pixels, and no pixel is finer than half a terrain cell.
    // For 10000 by 8000 the first rule gives 2.5; with cells of 10 the second raises it to 5, or
    // 2000 pixels on the longer side.
    double pixel = std::max(xmax - xmin, ymax - ymin) / 4000;
    if (grid.ok) pixel = std::max(pixel, grid.cellSize / 2);
    WMS_Type& svc = s.wmsList[size_t(index)];
    const web::AreaRequest area = web::WmsAreaRequest(svc, web::ViewCopyOf(d, s), name, xmin, ymin, xmax, ymax, pixel);
    if (!area.request) {
        if (!area.error.isEmpty()) LogWrite(area.error);
        return then(none);
    }
    const web::MapRequest& r = *area.request;
    writeWorldFile(r.fileName, r.width, r.height, r.left, r.top, r.extentX, r.extentY);
    wr_status(QStringLiteral("Vent ... Henter WMS-kort..."));
    auto* run = new web::HttpRun(this);
    viewerDrape = run;
    run->log = [](const QString& line) { LogWrite(line); };
    run->add({r.url, r.fileName, svc.loginString, svc.passwordString, r.login.basicAuth, svc.imageType});
    // The request record r belongs to this call and is gone when the signal comes, so the handler
    // captures the name and the callback by value. viewerDrape is cleared before then is called,
    // which lets the callback ask for another drape.
    connect(run, &web::HttpRun::finished, this, [this, run, name, then] {
        viewerDrape = nullptr;
        run->deleteLater();
        const bool ok = run->allOk();
        wr_status(ok ? QStringLiteral("OK...WMS-kort hentet...") : QStringLiteral("Fejl ved WMS-kald..."));
        then(ok ? name : QStringLiteral("-"));
    });
    run->start();
}

void TMavMainForm::WMSUpdateAreaClick() {
    if (wmsAreaRun || machine.checkDrawing() || !wmsListReady()) return;
    startAreaPick(6, QStringLiteral("Hent WMS-område"));
}

// Fetches one map picture for the picked rectangle from the current service and opens it in the
// drawing. The corners may come in any order. It works with wmsAreaRun and its own finish handler,
// not with the view run.
void TMavMainForm::wmsAreaPicked(QPointF corner1, QPointF corner2) {
    if (wmsAreaRun) return;
    SuiteTables& s = suite();
    if (!wmsListReady() || s.wmsCount <= 0) return;
    WMS_Type& svc = s.wmsList[size_t(std::clamp(s.wmsIndex, 0, s.wmsCount - 1))];
    const double xmin = std::min(corner1.x(), corner2.x()), xmax = std::max(corner1.x(), corner2.x());
    const double ymin = std::min(corner1.y(), corner2.y()), ymax = std::max(corner1.y(), corner2.y());
    const std::optional<double> pixel = inputReal(QStringLiteral("Indtast pixelstørrelse"), 10, 9, 2);
    if (!pixel) return;
    // Hundreds are used here, a finer step than the thousands of the coverage names. 6120000 gives
    // "61200", so areas some hundred units apart get different names.
    const auto hundreds = [](double v) { return FormatRealWD(12, 0, v / 100).trimmed(); };
    const QString type = svc.imageType.toUpper();
    // The first match decides, in upper case: "image/png; mode=8bit" gives .png. A type with none
    // of the three words, such as "image/tiff", gives a name without an extension.
    const QString ext = type.contains(QStringLiteral("PNG"))    ? QStringLiteral(".png")
                        : type.contains(QStringLiteral("SVG"))  ? QStringLiteral(".svg")
                        : type.contains(QStringLiteral("JPEG")) ? QStringLiteral(".jpg")
                                                                : QString();
    // Example for a PNG service: ymin = 6120000 and xmin = -560000 put "_61200_5600.png" after the
    // service name.
    QString name = web::SafeFileNamePart(svc.Navn) + QStringLiteral("_") + hundreds(ymin) + QStringLiteral("_") +
                   hundreds(-xmin) + ext;
    SuiteFileDialog dialog;
    dialog.offered = name;
    dialog.title = QStringLiteral("Gem WMS-billede");
    dialog.kind = kindPicture;
    dialog.save = true;
    if (!SelectSuiteFile(name, dialog)) return; // cancelled: nothing is fetched
    const web::AreaRequest area =
        web::WmsAreaRequest(svc, web::ViewCopyOf(drawing(), s), name, xmin, ymin, xmax, ymax, *pixel);
    if (!area.request) {
        if (!area.error.isEmpty()) ShowError(area.error, false);
        return;
    }
    const web::MapRequest& r = *area.request;
    enableWMSFunctions(false);
    wr_status(QStringLiteral("Vent ... Henter WMS-kort ..."));
    auto* run = new web::HttpRun(this);
    wmsAreaRun = run;
    run->log = [](const QString& line) { LogWrite(line); };
    run->add({r.url, r.fileName, svc.loginString, svc.passwordString, r.login.basicAuth, svc.imageType});
    const bool transparent = svc.Transparent;
    // Capturing r by value copies the whole request, although r itself is a reference into a local
    // variable. The transparency is copied beforehand too, so the service table may be edited
    // while the picture is on its way.
    connect(run, &web::HttpRun::finished, this, [this, run, r, transparent] {
        wmsAreaRun = nullptr;
        run->deleteLater();
        enableWMSFunctions(true);
        if (!run->allOk()) {
            wr_status(QStringLiteral("Fejl ved WMS-kald..."));
            return;
        }
        // Written after the download has succeeded and before the picture is opened, so a failed
        // request leaves no new world file and the placement is in place when openPictureFile
        // runs.
        writeWorldFile(r.fileName, r.width, r.height, r.left, r.top, r.extentX, r.extentY);
        OpenPictureOptions options;
        options.replacePict = true;
        options.transP = transparent;
        options.wms = true;
        const OpenPictureResult opened = openPictureFile(drawing(), r.fileName, options, suite().axisOrder);
        if (opened.PictErr != pictureOk && txtForm) {
            // Typically the server's error document in place of the picture.
            txtForm->setWindowTitle(QStringLiteral("Fejl"));
            txtForm->loadTextFile(r.fileName);
            txtForm->show();
            wr_status(QStringLiteral("Fejl ved WMS-kald..."));
            return;
        }
        plotpunkter(0);
        wr_status(QStringLiteral("OK...WMS-kort hentet..."));
    });
    run->start();
}

// Puts the window into state 1002, in which webMouseDown passes a click to WMSInfo. The request is
// made at the click, as the position is not known before.
void TMavMainForm::WMSInfo1Click() {
    LogWrite(QStringLiteral("WMSInfo1Click"));
    if (!wmsListReady()) return;
    machine.FunctionText = QStringLiteral("WMS Info");
    machine.wr_status(machine.FunctionText);
    machine.setState(1002, 0);
    machine.wr_prompt(QStringLiteral("Udpeg objekt"));
}

// Starts the question for a height at a point. State 524 sends the click to askHeight, where sub
// state 1 asks for the surface; a model other than 1 gives sub state 0 and the terrain question.
void TMavMainForm::KoteDatafordeler1Click(int model) {
    machine.FunctionText = QStringLiteral("Kote (Datafordeler)");
    machine.wr_status(machine.FunctionText);
    machine.setState(524, model == 1 ? 1 : 0);
    machine.wr_prompt(QStringLiteral("Udpeg punkt"));
}

// Builds the address of a height question for a map position. On failure it has already shown the
// message, so callers just return. url and password are set on success alone; the password is
// handed back so that the caller can mask it in the log.
bool TMavMainForm::heightQueryUrl(QPointF at, bool surface, QString& url, QString& password) {
    const web::WebQuerySettings settings = web::ReadWebQuerySettings(suite().settingsFolder);
    if (settings.elevationBase.isEmpty()) {
        ShowError(QStringLiteral("Adressen til højdetjenesten mangler i ") +
                      web::WebQuerySettingsFile(suite().settingsFolder),
                  false);
        return false;
    }
    GeoPoint geo;
    if (kmlToGeo(kmlProjectionName(suite()), at.x(), at.y(), geo) != TransformStatus::Ok) {
        ShowError(QStringLiteral("Positionen kan ikke omregnes til geografiske koordinater"), false);
        return false;
    }
    url = web::HeightQueryUrl(settings.elevationBase, settings.elevationUser, settings.elevationPassword, geo.lon,
                              geo.lat, surface);
    password = settings.elevationPassword;
    return true;
}

// Gives the selected points the heights of the elevation service, one request per point. The
// points are collected first and the answers come later, so the finish handler must check every
// point again before writing to it.
void TMavMainForm::ProjicrkoterDatafordeler1Click() {
    if (heightProjection) return; // one projection at a time
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Proj. koter (3D)");
    machine.wr_status(machine.FunctionText);
    // The points with their positions as asked: a point that has moved or gone when the
    // answers come keeps what it has.
    struct Asked {
        punkttype* point;
        double x, y;
    };
    std::vector<Asked> asked;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected && p->slettet == 0) asked.push_back({p, p->xp, p->yp});
    if (d.selCount <= 0 || asked.empty()) {
        commandServices().info_win(QStringLiteral("Der er ikke valgt data!"));
        return;
    }
    // Each point costs a request of its own, which is why the number is limited. Exactly 100
    // selected points are still accepted.
    if (d.selCount > 100) {
        commandServices().info_win(QStringLiteral("Der er valgt > 100 punkter."));
        return;
    }
    auto* run = new web::HttpRun(this);
    QString password;
    for (const Asked& a : asked) {
        QString url;
        // The run has not been started, connected or stored in the member yet, so it can be
        // deleted directly. One position that cannot be converted stops the whole command, and no
        // request has been sent by then.
        if (!heightQueryUrl(QPointF(a.x, a.y), false, url, password)) {
            delete run;
            return;
        }
        // One job is added per asked point in the same order; the finish handler relies on this
        // when it pairs results()[i] with asked[i].
        run->add({url, QString(), QString(), QString(), false, QString()});
    }
    LogWrite(QStringLiteral("Proj. koter (3D) ") + QString::number(asked.size()));
    run->log = [password](const QString& line) { LogWrite(web::MaskSecrets(line, {password})); };
    heightProjection = run;
    wr_status(QStringLiteral("Vent ... Henter koter ..."));
    connect(run, &web::HttpRun::finished, this, [this, run, asked] {
        heightProjection = nullptr;
        run->deleteLater();
        DrawingState& d = drawing();
        // The drawing may have been edited during the wait, so a stored pointer may refer to a
        // point that no longer exists. The set holds the addresses of the points in the list now,
        // and a pointer is looked up there before it is followed.
        std::unordered_set<const punkttype*> live;
        for (const punkttype* p = d.pointHead; p; p = p->next) live.insert(p);
        copyUndoData(d, QStringLiteral("Proj. koter (3D)"));
        int missing = 0;
        for (size_t i = 0; i < asked.size(); ++i) {
            const web::HttpResult& r = run->results()[i];
            const std::optional<double> kote =
                r.ok ? web::HeightFromAnswer(web::ReadJsonValues(r.body)) : std::optional<double>();
            punkttype* p = asked[i].point;
            // The order of the tests is essential: live.count(p) must come before the reads
            // through p. The positions are compared exactly, which works because asked holds
            // unaltered copies; any move, however small, rejects the height.
            if (!kote || !live.count(p) || p->slettet != 0 || p->xp != asked[i].x || p->yp != asked[i].y) {
                ++missing; // no height there: the point keeps its own
                continue;
            }
            p->zp = *kote;
            d.drawingChanged = true;
        }
        plotpunkter(0);
        QString status = QStringLiteral("Proj. koter (3D) slut...");
        if (missing > 0)
            status += QLatin1Char(' ') + QString::number(missing) + QStringLiteral(" af ") +
                      QString::number(asked.size()) + QStringLiteral(" punkter fik ingen kote");
        wr_status(status);
    });
    run->start();
}

// Asks for the height at the clicked position and makes it the active height of the drawing. No
// point is changed. The settings are also read here because the log lines need the password
// masked, both now and when the answer comes.
void TMavMainForm::askHeight(QPoint pos) {
    const web::WebQuerySettings settings = web::ReadWebQuerySettings(suite().settingsFolder);
    QString url, password;
    if (!heightQueryUrl(screenToWorld(drawing(), pos.x(), pos.y()), machine.SubState == 1, url, password)) return;
    LogWrite(QStringLiteral("524 ") + web::MaskSecrets(url, {settings.elevationPassword}));
    // Deleting the earlier query keeps its late answer from overwriting the height of the newer
    // click. The pointer may be null, which delete accepts.
    delete heightQuery; // a newer click replaces the question under way
    heightQuery = web::HttpGetThen(
        this, {url, QString(), QString(), QString(), false, QString()},
        [this](const web::HttpResult& r) {
            heightQuery = nullptr;
            if (!r.ok) {
                wr_status(QStringLiteral("Fejl ved kald af højdetjenesten: ") + r.error);
                return;
            }
            const std::optional<double> kote = web::HeightFromAnswer(web::ReadJsonValues(r.body));
            if (!kote) return; // no height there: the active height stays
            drawing().activeHeight = *kote;
            wr_status(QStringLiteral("Aktiv kote: ") + FormatReal12(*kote).trimmed());
        },
        [settings](const QString& line) {
            LogWrite(QStringLiteral("524 ") + web::MaskSecrets(line, {settings.elevationPassword}));
        });
}

// Makes the place information window once and shows it. A pick in that window sets state 521 with
// a sub state, which weatherAt reads at the next click. The settings are read again each time, so
// changes in the file count without a restart.
void TMavMainForm::showPlaceInfo() {
    if (!placeInfoForm) {
        placeInfoForm = new web::TrestF(this);
        placeInfoForm->setWindowFlag(Qt::Tool);
        placeInfoForm->onPick = [this](int subState) {
            machine.FunctionText = QStringLiteral("Stedbestemt Information");
            machine.wr_status(machine.FunctionText);
            machine.setState(521, subState);
            machine.wr_prompt(QStringLiteral("Udpeg punkt"));
        };
    }
    placeInfoForm->settings = web::ReadWebQuerySettings(suite().settingsFolder);
    placeInfoForm->show();
    placeInfoForm->raise();
}

// Handles a click in state 521: converts the position to latitude and longitude, sends the
// question chosen by the sub state, and draws the 10 km cell around the place. If the conversion
// fails, nothing is asked or drawn.
void TMavMainForm::weatherAt(QPoint pos) {
    DrawingState& d = drawing();
    const QPointF at = screenToWorldSnap(d, pos.x(), pos.y());
    const double x = at.x(), y = at.y();
    picks.pickP[1] = {x, y, d.activeHeight};
    const QString cell = gridCellName(10000, x, y);
    // The first coordinate is the negated easting unless the system is a southern-oriented one.
    const double first = suite().coordSystem.trimmed().toUpper().startsWith(u'S') ? x : -x;
    double lat = undefReal, lon = undefReal, h = undefReal;
    // The second map coordinate goes in before the first. Example: x = -550000, y = 6200000 in a
    // system whose name does not begin with S is passed as 6200000 and 550000.
    if (GridToGeo(lat, lon, h, y, first, 0.0) != TransformStatus::Ok) {
        ShowError(QStringLiteral("Positionen kan ikke omregnes til geografiske koordinater"), false);
        return;
    }
    const QString location = FormatGeo(lat).trimmed() + u',' + FormatGeo(lon).trimmed();
    LogWrite(QStringLiteral("521 ") + location);
    // Must come before the switch: it creates the window on first use, and the calls below go
    // through placeInfoForm without a test.
    showPlaceInfo();
    switch (machine.SubState) {
    case 1: placeInfoForm->getWAPIData(location, QStringLiteral("current")); break;
    case 2: placeInfoForm->getWAPIData(location, QStringLiteral("forecast")); break;
    case 3: placeInfoForm->getDMIData(cell, placeInfoForm->chosenDate()); break;
    case 4: placeInfoForm->getYRData(lat, lon); break;
    default: break;
    }
    // The 10 km cell the answers speak of, drawn as a closed outline.
    const double x1 = std::trunc(x / 10000) * 10000, y1 = std::trunc(y / 10000) * 10000;
    const double z = d.activeHeight;
    // Example: x = -553200, y = 6204500 are cut towards zero to x1 = -550000, y1 = 6200000. The
    // outline then runs from -560000 to -550000 and from 6200000 to 6210000, with the point
    // inside. Going from x1 towards lower x is what encloses a negative x.
    addClosedQuadrangle(d, true, {FigurePoint{x1, y1, z}, {x1, y1 + 10000, z}, {x1 - 10000, y1 + 10000, z},
                                  {x1 - 10000, y1, z}});
    plotpunkter(0);
}

// Passes a canvas click to the web question in progress and returns true when it has taken it;
// false leaves the click to the caller. The state is not reset here, so a further click asks again
// for the new position.
bool TMavMainForm::webMouseDown(QPoint pos) {
    if (machine.State == 521) {
        weatherAt(pos);
        return true;
    }
    if (machine.State == 524) {
        askHeight(pos);
        return true;
    }
    if (machine.State != 1002) return false;
    WMSInfo(pos.x(), pos.y());
    return true;
}

// Asks a map service what lies at a canvas position and shows the answer in the text window. The
// position is in pixels, and the request is built together with a copy of the current view.
void TMavMainForm::WMSInfo(int x, int y) {
    LogWrite(QStringLiteral("WMSInfo"));
    if (!wmsListReady()) return;
    const SuiteTables& s = suite();
    // Only the first wmsCount entries are copied, so unused entries at the end of the table are
    // not taken for services. As the copy starts at entry 0, serviceIndex is valid for it and for
    // the table alike.
    const std::vector<WMS_Type> services(s.wmsList.begin(), s.wmsList.begin() + s.wmsCount);
    const std::optional<web::FeatureInfoRequest> r = web::WmsFeatureInfoRequest(services, web::ViewCopyOf(drawing(), s), x, y);
    if (!r) return; // no active service answers feature information
    LogWrite(QStringLiteral("WMSInfo ") + QString::number(r->serviceIndex));
    const WMS_Type& svc = services[size_t(r->serviceIndex)];
    // The login is worked out for the service's separate map address when it has one, and
    // otherwise for its general address.
    const web::Login login = web::LoginFor(svc.GetMapURL.isEmpty() ? svc.URL : svc.GetMapURL, svc.loginString,
                                           svc.passwordString);
    showWebAnswer(QStringLiteral("WMS FeatureInfo"), r->url, svc.loginString, svc.passwordString, login.basicAuth);
}

void TMavMainForm::WMSIndhold1Click() {
    if (!wmsListReady()) return;
    const SuiteTables& s = suite();
    const WMS_Type& svc = s.wmsList[size_t(std::clamp(s.wmsIndex, 0, int(s.wmsList.size()) - 1))];
    const web::Login login = web::LoginFor(svc.URL, svc.loginString, svc.passwordString, false);
    showWebAnswer(QStringLiteral("WMS Info"), web::WmsCapabilitiesUrl(svc), svc.loginString, svc.passwordString,
                  login.basicAuth);
}

// Shows the answer to one web question in the text window, with the address above it. The window
// appears at once with a waiting text, and the answer replaces that when it comes. Without a text
// window nothing is requested.
void TMavMainForm::showWebAnswer(const QString& caption, const QString& url, const QString& login,
                                 const QString& password, bool basicAuth) {
    if (!txtForm) return;
    // The masked address is used for both the log and the text field; the request itself is sent
    // with the real one.
    const QString shown = web::MaskSecrets(url, {password});
    LogWrite(caption + QLatin1Char(' ') + shown);
    txtForm->setWindowTitle(caption);
    txtForm->Memo1->setPlainText(shown);
    txtForm->Memo1->show();
    txtForm->showHtml(QStringLiteral("<p>Vent ... henter</p>"));
    txtForm->show();
    txtForm->raise();
    // Deleting the sender also removes its connection, so a slow earlier answer cannot replace the
    // text of the newer question.
    if (webAnswer) delete webAnswer; // a newer question replaces the answer under way
    auto* run = new web::HttpRun(this);
    webAnswer = run;
    run->log = [](const QString& line) { LogWrite(line); };
    // The file name is left empty, and the handler takes the answer from the body of the result
    // instead of from a file.
    run->add({url, QString(), login, password, basicAuth, QString()});
    connect(run, &web::HttpRun::finished, this, [this, run] {
        if (webAnswer == run) webAnswer = nullptr;
        run->deleteLater();
        if (!txtForm) return;
        const web::HttpResult& r = run->results().front();
        const QByteArray& body = r.body;
        QImage picture;
        // The plain error text is used only when there is no body, so an error page sent by the
        // server is still shown. Whether the body is a picture is decided by trying to decode it,
        // not by its declared type, and this comes before the text tests.
        if (!r.ok && body.isEmpty()) {
            txtForm->browser->setPlainText(QStringLiteral("Fejl: ") + r.error);
        } else if (picture.loadFromData(body)) {
            // The decoded picture is registered with the document under a made-up address, and the
            // image tag below refers to the same one. The two must stay identical, or the picture
            // is not found.
            txtForm->browser->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("web:svar")),
                                                      picture);
            txtForm->showHtml(QStringLiteral("<img src=\"web:svar\">"));
        } else if (body.left(512).toLower().contains("<html")) {
            // The mark is sought in the first 512 bytes in lower case, so a page that begins with
            // a document type line followed by "<HTML>" is recognised too.
            txtForm->showHtml(QString::fromUtf8(body));
        } else {
            // Text and XML as they stand.
            txtForm->browser->setPlainText(QString::fromUtf8(body));
        }
    });
    run->start();
}

} // namespace kvp
