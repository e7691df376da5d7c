// The main window's file commands: the start-up load, new, open, save, save as, the recent
// list, dropped files and the close question. Reading and writing the catalogue and the save
// question are the drawing procedures' (get_data, Save_win, askSaveChanges); this side stops
// the timers, ends a running command where the old lists go away, and shows the result.
#include "common/data/filekinds.h"
#include "common/data/projectfolder.h"
#include "common/data/settingsfiles.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/recentfiles.h"
#include "common/dialogs/records/windowplacement.h"
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/picturelist.h"
#include "editor/procedures/viewtransform.h"
#include "editor/dialogs/picturemanager.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/movecommand.h"
#include "editor/shell/newobjectcommand.h"
#include "editor/shell/undostore.h"
#include "platform/debuglog.h"

#include <QCloseEvent>
#include <QFileInfo>

namespace kvp {

void TMavMainForm::updateCaption() {
    setWindowTitle(QStringLiteral("Kvp Version 6.6.0 - ") + drawing().drawingFileName);
}

void TMavMainForm::takeCanvasSize() {
    DrawingState& d = drawing();
    d.canvasWidth = std::max(1, Image1->width());
    d.canvasHeight = std::max(1, Image1->height());
}

void TMavMainForm::clearReferences() {
    DrawingState& d = drawing();
    d.pointCursor = nullptr;
    d.textCursor = nullptr;
    d.auxPicked = nullptr;
    freePointBuffer(d);
    picker.clear(d);
    machine.PointsTaken = 0;
    clearHoverReferences();
    if (newObjects) newObjects->forgetReferences();
    if (moveCommand) moveCommand->forgetReferences();
}

bool TMavMainForm::askSaveChanges(int32_t saveMethod) {
    DrawingState& d = drawing();
    d.saveMethod = saveMethod;
    return kvp::askSaveChanges(d);
}

bool TMavMainForm::readCatalogue(const QString& file) {
    DrawingState& d = drawing();
    // A file that cannot be read is reported and the drawing stays with its pictures and name.
    if (const CatalogueCheck check = checkCatalogueFile(file); check != CatalogueCheck::Readable) {
        ShowError(catalogueCheckMessage(check, file), false);
        return false;
    }
    clearReferences();
    takeCanvasSize();
    freePictures(d, false);
    clearInfoLines(d);
    d.loadFileName = file;
    d.fileTimeStamp = QFileInfo(file).lastModified();
    if (!get_data(d, false, catalogueList, true)) return false;
    // The snapshots belong to the drawing that was replaced.
    freeAllUndoLevels(d);
    bool exists = false;
    const QString lis = ExpandWithExt(file, QStringLiteral(".lis"), exists);
    if (exists) getPictlist(d, lis);
    const QString fli = ExpandWithExt(file, QStringLiteral(".fli"), exists);
    d.photoListLoaded = exists && loadListFile(d, fli);
    if (recent) recent->AddFile(file);
    markBlocksOutdated(d);
    updateCaption();
    if (ComboBox2) fillCodeBox(false);
    return true;
}

void TMavMainForm::kvpplot(const QString& startFile) {
    LogWrite(QStringLiteral("kvpplot start"));
    DrawingState& d = drawing();
    // The grid that is drawn is the grid that clicks snap to (applyDisplaySettings).
    applyDisplaySettings();
    applyMavKeys();
    updateChecks();
    resetUndo(d);
    // The pick box of clicks and of the procedures' searches: mav.par entry 21 (4 pixels).
    const int tolerance = suite().mav.number[mavPickTolerance];
    machine.PickTolerance = d.pickTolerance = tolerance > 0 ? tolerance : 4;
    readPaperFormats();
    loadSymbols();
    d.drawingFileName = unnamedDrawingName();
    if (!startFile.isEmpty() && QFileInfo::exists(startFile)) {
        LogWrite(QStringLiteral("get_data"));
        readCatalogue(startFile);
    }
    if (d.pointCount == 0 && d.textCount == 0) clearExtents(d);
    // The code of new objects (mav.par) in the code box.
    if (const QString code = suite().mav.text[mavActiveCode].trimmed(); !code.isEmpty()) d.activeCode = code;
    fillCodeBox(false);
    updateCaption();
    LogWrite(QStringLiteral("kvpplot slut"));
    plotpunkter(0);
    machine.State = 100;
    machine.InfoState();
    blocksAllowed = true;
    checkGridSnap();
    Shape1->hide();
}

void TMavMainForm::loadDroppedOrRecent(const QString& file, bool dropped) {
    // A command under way still holds records of the old lists: end it first.
    if (machine.State != 100) machine.InfoState();
    machine.CommandRunning = false;
    clearReferences();
    if (!QFileInfo::exists(file)) {
        if (!dropped)
            ShowError(QStringLiteral("Filen: ") + file + QStringLiteral(" eksisterer ikke !"), false);
        return;
    }
    if (dropped) {
        const QString ext = QFileInfo(file).suffix().toUpper();
        const QString own = FirstField(suite().kindExt[kindCatalogue]).remove(u'.').toUpper();
        const bool catalogue = ext == QLatin1String("PKT") || (!own.isEmpty() && ext == own);
        if (!catalogue) {
            if (isPictureFile(file)) openDroppedPicture(file);
            return;
        }
    }
    if (!askSaveChanges(saveBeforeReplace)) return; // the drawing is kept
    const bool loaded = readCatalogue(file);
    // Lines of a dropped catalogue that could not be read were skipped, the rest is loaded.
    if (loaded && dropped && drawing().loadErrors) ShowError(QStringLiteral("Der er fejl i punktfil"), false);
    plotpunkter(0);
}

bool TMavMainForm::isPictureFile(const QString& file) const {
    static const QStringList kinds{QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("PNG"),
                                   QStringLiteral("TIF"), QStringLiteral("BMP")};
    return kinds.contains(QFileInfo(file).suffix().toUpper());
}

void TMavMainForm::openDroppedPicture(const QString& file) {
    DrawingState& d = drawing();
    const int slotsBefore = d.pictureCount;
    const bool opened = pictureServices().openPicture(d, file) == 0;
    // A dropped picture is placed by its own georeference or world file; one without is not
    // kept.
    const int slot = d.curPicture;
    const bool placed = opened && slot >= 1 && d.pictures[std::size_t(slot)].located;
    if (opened && !placed && slot >= 1) d.pictures[std::size_t(slot)] = Picture_type{};
    if (!placed) {
        d.pictureCount = std::min(d.pictureCount, slotsBefore);
        d.curPicture = -1;
        ShowError(QStringLiteral("Der er fejl i billedefil"), false);
        return;
    }
    LogWrite(QStringLiteral("Dropfile") + file);
    d.drawingChanged = true;
    if (PictF && PictF->isVisible()) PictF->UpdateListBox();
    plotpunkter(0);
}

void TMavMainForm::New1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    hideKShapes();
    takeCanvasSize();
    if (!newDrawing(d)) return; // the save question ended the command
    clearReferences();
    resetUndo(d);
    updateCaption();
    plotpunkter(0);
    machine.InfoState();
}

void TMavMainForm::Open1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    hideKShapes();
    clearReferences();
    takeCanvasSize();
    if (!openCatalogue(d)) return;
    freeAllUndoLevels(d);
    if (recent) recent->AddFile(d.drawingFileName);
    markBlocksOutdated(d);
    updateCaption();
    plotpunkter(0);
}

bool TMavMainForm::saveDrawing(int32_t saveMethod) {
    DrawingState& d = drawing();
    d.saveMethod = saveMethod;
    bool saved = false;
    Save_win(d, saved, true);
    if (!saved) return false;
    machine.wr_prompt(d.drawingFileName + QStringLiteral(" gemt ..."));
    if (recent) recent->AddFile(d.drawingFileName);
    updateCaption();
    return true;
}

void TMavMainForm::Save1Click() {
    if (machine.checkDrawing()) return;
    saveDrawing(saveToDrawingFile);
}

void TMavMainForm::SaveAs1Click() {
    if (machine.checkDrawing()) return;
    drawing().drawingChanged = true;
    saveDrawing(saveAs);
}

void TMavMainForm::closeEvent(QCloseEvent* event) {
    // FormCloseQuery: the tool-window layout, then the question in the closing mode;
    // cancelled, the window stays.
    saveToolWindowLayout();
    if (!askSaveChanges(saveBeforeReplace)) {
        event->ignore();
        return;
    }
    // The result log is offered for saving; a cancelled or failed save keeps the window.
    if (!askSaveResultLog()) {
        event->ignore();
        return;
    }
    // FormClose.
    LogWrite(QStringLiteral("FormClose"));
    AppClosing = true;
    machine.InfoState();
    DrawingState& d = drawing();
    clearReferences();
    d.clear();
    freeAllUndoLevels(d);
    SuiteTables& s = suite();
    storeDisplaySettings();
    SaveMavPar(s);
    SaveTovrPar(s);
    SaveTovrAdm(s);
    WriteLastProject(s);
    mavKeys.undoEnabled = d.undoEnabled;
    saveMAVKeys(mavKeys);
    SaveWindowPlacement(this, winStateName);
    LogWrite(QStringLiteral("FormClose End"));
    platform::DebugLog::instance().close();
    event->accept();
}

} // namespace kvp
