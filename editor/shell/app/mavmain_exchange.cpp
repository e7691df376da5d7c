// The exchange-format entries: the SK, GPF, KMS and text-list exports, KML out (for a KML
// viewer, optionally split into block files behind network links) and in, and the web map at
// the current view. Entries whose readers or windows do not exist are shown disabled.
#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/dialogs/errorwindow.h"
#include "editor/procedures/catalogueexports.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"
#include "editor/web/core/kmlexport.h"
#include "editor/web/core/kmlreader.h"
#include "editor/web/core/maplink.h"
#include "editor/web/kmlexportdialog.h"
#include "platform/debuglog.h"

#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

namespace kvp {

namespace {

// Adds the action without a handler; the callers connect the action returned. An empty hint leaves
// Qt's own tips in place.
QAction* entry(QMenu* menu, const QString& text, const QString& hint = QString()) {
    QAction* a = menu->addAction(text);
    if (!hint.isEmpty()) {
        a->setStatusTip(hint);
        a->setToolTip(hint);
    }
    return a;
}

// An entry whose worker does not exist yet.
void disabled(QMenu* menu, const QString& text) {
    // No handler is connected, so enabling such an entry later also needs a connect.
    entry(menu, text)->setEnabled(false);
}

// The drawing's file name without folder and extension.
QString drawingBaseName(const DrawingState& d) {
    // completeBaseName cuts only the last extension: "town.north.pkt" gives "town.north".
    return QFileInfo(d.drawingFileName).completeBaseName();
}

// The folder new files of the drawing go to: the drawing's own, else the project's.
QString drawingFolder(const DrawingState& d) {
    // A drawing called "/maps/town.pkt" gives "/maps". A name without a full path says nothing
    // about the folder, so the settings folder is used, or the current folder when that is empty
    // too.
    const QFileInfo f(d.drawingFileName);
    if (f.isAbsolute()) return f.absolutePath();
    return suite().settingsFolder.isEmpty() ? QStringLiteral(".") : suite().settingsFolder;
}

} // namespace

// Entries appear in the order they are added here, so moving a block moves it in the menu. The
// &Import, &Eksport, G&IS and &Database menus are asked for by title, and the titles must match
// those used elsewhere for the same menus.
void TMavMainForm::buildExchangeEntries() {
    QMenu* special = topMenu(menuBar(), "&Special");
    QMenu* import = subMenuOrNew(special, "&Import");
    disabled(import, QStringLiteral("&SK-format"));
    disabled(import, QStringLiteral("G&PF-format"));
    connect(entry(import, QStringLiteral("&KML"), QStringLiteral("Indlæs KML-fil")), &QAction::triggered, this,
            &TMavMainForm::KMLformat1Click);
    // GML, CityGML, GPX and warehouse-converter imports (mavmain_gisread.cpp)
    connect(entry(import, QStringLiteral("&CityGML")), &QAction::triggered, this, &TMavMainForm::CityGML1Click);
    connect(entry(import, QStringLiteral("&GML-format")), &QAction::triggered, this, &TMavMainForm::GMLformat1Click);
    connect(entry(import, QStringLiteral("GP&X-format")), &QAction::triggered, this, &TMavMainForm::GPXformat1Click);
    connect(entry(import, QStringLiteral("GeoMedia")), &QAction::triggered, this, &TMavMainForm::GeoMedia1Click);
    disabled(import, QStringLiteral("Mapinfo MIF/MID"));

    QMenu* exportMenu = subMenuOrNew(special, "&Eksport");
    connect(entry(exportMenu, QStringLiteral("&SK-format"), QStringLiteral("Gem tekster og punkter i SK-format")),
            &QAction::triggered, this, &TMavMainForm::SKformat2Click);
    connect(entry(exportMenu, QStringLiteral("G&PF-format"), QStringLiteral("Gem valgte objekter i GPF-format")),
            &QAction::triggered, this, &TMavMainForm::GPFformat2Click);
    connect(entry(exportMenu, QStringLiteral("&KMS-format"), QStringLiteral("Exportér valgte til KMS-format")),
            &QAction::triggered, this, &TMavMainForm::KMSmatr1Click);
    connect(entry(exportMenu, QStringLiteral("&Tekst-liste"), QStringLiteral("Gem alle tekster i en liste-fil")),
            &QAction::triggered, this, &TMavMainForm::Tekstliste1Click);
    disabled(exportMenu, QStringLiteral("Mapinfo MIF/MID"));

    QMenu* gis = subMenuOrNew(special, "G&IS");
    disabled(gis, QStringLiteral("&GIS/CAD"));
    disabled(gis, QStringLiteral("E&xport"));
    // Reference-system transformation (mavmain_transform.cpp).
    connect(entry(special, QStringLiteral("&Transformation"), QStringLiteral("Transformér data mellem koordinatsystemer")),
            &QAction::triggered, this, &TMavMainForm::KMSTrans1Click);
    disabled(special, QStringLiteral("Opsætning FTP"));
    QMenu* database = subMenuOrNew(special, "&Database");
    disabled(database, QStringLiteral("&Database"));
    disabled(database, QStringLiteral("Database &redigér"));
    connect(entry(special, QStringLiteral("Google Maps"), QStringLiteral("Åbn Google Maps i samme område")),
            &QAction::triggered, this, &TMavMainForm::GoogleMaps1Click);

    QMenu* chosen = topMenu(menuBar(), "&Valgte");
    connect(entry(chosen, QStringLiteral("Vis i Google Earth"), QStringLiteral("Vis valgte data i Google Earth")),
            &QAction::triggered, this, &TMavMainForm::VisiGoogleEarth1Click);
    connect(entry(subMenuOrNew(chosen, "&Tekster"), QStringLiteral("Gem Liste")), &QAction::triggered, this,
            &TMavMainForm::GemListe1Click);
}

// saved starts as false and is set by exportSK, so the prompt appears only after a file was
// reported written. The KMS and text exports below work in the same way.
void TMavMainForm::SKformat2Click() {
    bool saved = false;
    exportSK(drawing(), saved);
    if (saved) machine.wr_prompt(QStringLiteral("SK-fil gemt ..."));
}

void TMavMainForm::GPFformat2Click() {
    DrawingState& d = drawing();
    SuiteFileDialog dialog;
    // The drawing's own file name is the suggestion, and the target chosen goes to exportGPF;
    // drawingFileName is not changed by this export.
    dialog.offered = d.drawingFileName;
    dialog.title = QStringLiteral("Gem data");
    dialog.kind = kindCatalogue;
    dialog.save = true;
    QString target;
    // Leaves before anything is written when no file was chosen.
    if (!SelectSuiteFile(target, dialog)) return;
    if (exportGPF(d, target)) machine.wr_prompt(QStringLiteral("GPF-fil gemt ..."));
}

void TMavMainForm::KMSmatr1Click() {
    if (machine.checkDrawing()) return;
    // The status line is set before the export starts, so it names the command while exportKMSList
    // is at work.
    machine.FunctionText = QStringLiteral("Exportér valgte til KMS-format");
    machine.wr_status(machine.FunctionText);
    bool saved = false;
    exportKMSList(drawing(), saved);
    if (saved) machine.wr_prompt(QStringLiteral("Valgte data gemt ..."));
}

void TMavMainForm::Tekstliste1Click() {
    bool saved = false;
    exportTextList(drawing(), saved);
    if (saved) machine.wr_prompt(QStringLiteral("Tekster gemt ..."));
}

// Reads the file into the drawing already open: the new points are added under an undo step, and
// the drawing's name stays as it was.
void TMavMainForm::KMLformat1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    const QString projection = kmlProjectionName(suite());
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Åbn KML-fil");
    // Suggests the drawing's own name with the other extension, such as "town.kml" for "town.pkt".
    dialog.offered = drawingBaseName(d) + QStringLiteral(".kml");
    dialog.kind = kindGisCad;
    QString name;
    if (!SelectSuiteFile(name, dialog)) return;
    // Must stand after the file choice and before the reading. A cancelled choice then leaves no
    // undo step, and the step holds the drawing as it was before the import.
    copyUndoData(d, QStringLiteral("Indlæs KML"));
    const KmlReadResult r = readKML(d, name, projection);
    // An error does not end the command, because points may have been read before it occurred.
    // They are counted separately below and stay in the drawing.
    if (!r.ok) ShowError(r.error, false);
    // With no points read, the drawing is not marked as changed and its extents are left alone.
    // Otherwise the extents are computed before the redraw.
    if (r.points > 0) {
        d.drawingChanged = true;
        computeExtents(d, false);
    }
    plotpunkter(0);
}

// Fills in suggested settings, lets the user change them in the dialog, exports with the answer
// and, if asked, opens the result.
void TMavMainForm::VisiGoogleEarth1Click() {
    DrawingState& d = drawing();
    const QString projection = kmlProjectionName(suite());
    platform::logWrite(QStringLiteral("VisiGoogleEarth1Click iproj ") + projection);

    KmlExportSettings s;
    s.fileName = drawingFolder(d) + QLatin1Char('/') + drawingBaseName(d) + QStringLiteral(".kml");
    s.placeName = drawingBaseName(d);
    s.iconHref = kmlIconAddress();
    const view_type& v = currentView(d);
    // The camera is aimed at the middle of the current view: with ymin 100 and ymax 300 the value
    // is 200. The y middle goes to the second camera field and the x middle to the first.
    s.cameraSecond = formatCoordinate(1, (v.ymin + v.ymax) / 2);
    s.cameraFirst = formatCoordinate(2, (v.xmin + v.xmax) / 2);
    // An undefined height is replaced by 0, so that the marker value for undefined does not end up
    // as a camera height.
    s.cameraHeight = FormatReal12(IsUndef(d.activeHeight) ? 0 : d.activeHeight).trimmed();
    Tkml1Frm dialog(d, this);
    dialog.setSettings(s);
    if (dialog.exec() != QDialog::Accepted) {
        // Brings the state display back after a cancel; nothing has been exported or redrawn at
        // this point.
        machine.InfoState();
        return;
    }
    // The settings are read from the dialog again, since the user may have changed the name or
    // other fields in s.
    const KmlExportOutcome out = exportKml(d, dialog.settings(), projection);
    // A notice apart from the result: it can appear for a file that was written as well as for one
    // that was not.
    if (out.orthogonalValues)
        ShowError(QStringLiteral("Der er ortogonal-værdier i data. Benyt \"Funktioner - Auto beregn\""), false);
    if (!out.written) ShowError(out.error, false);
    plotpunkter(0);
    // Opened only if the export succeeded, the user asked for it and the file is really there. The
    // name comes from the export's outcome, not from the file name in the settings.
    if (out.written && dialog.settings().openAfter && QFileInfo(out.fileToOpen).isFile())
        urlOpener().openUrl(QUrl::fromLocalFile(out.fileToOpen));
}

void TMavMainForm::GoogleMaps1Click() {
    const DrawingState& d = drawing();
    const QString projection = kmlProjectionName(suite());
    platform::logWrite(QStringLiteral("GoogleMaps1Click iproj ") + projection);
    // Without a map host no link can be built, so the user gets the explanation and no browser is
    // started.
    const QString host = mapHost();
    if (host.isEmpty()) {
        ShowError(missingMapHostText(), false);
        return;
    }
    // The bitmap's size in pixels goes along with the view, so the link can be fitted to the area
    // shown on the canvas.
    const MapLink link = mapLinkForView(d, projection, host, Image1->Bitmap.width(), Image1->Bitmap.height());
    // link.url is used only when the error text is empty.
    if (!link.error.isEmpty()) {
        ShowError(link.error, false);
        return;
    }
    urlOpener().openUrl(link.url);
}

void TMavMainForm::GemListe1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    // Stops at the first text that is selected and has slettet equal to 0. If the only selected
    // texts have another slettet value, the list counts as empty and the message below is shown.
    bool any = false;
    for (const txt_type* t = d.textHead; t && !any; t = t->next)
        any = t->selected && t->slettet == 0;
    if (!any) {
        ShowError(QStringLiteral("Der er ikke valgt tekster !"), false);
        return;
    }
    // Set only after the check above, so a refused command leaves the earlier function text and
    // status line standing.
    machine.FunctionText = QStringLiteral("Exportér valgte tekster til liste-fil");
    machine.wr_status(machine.FunctionText);
    bool saved = false;
    saveTextList(d, saved);
    if (saved) machine.wr_prompt(QStringLiteral("Valgte tekster gemt ..."));
}

} // namespace kvp
