// The main window's background pictures: opening pictures ("Åbn Billede(r)", the tool
// button, drops and picture lists), the picture manager and its map picks, the picture
// clicks of the map (close, own aspect ratio, make active), placing a picture by two corners,
// moving and copying it, the "&Billeder" switch and the line-width entries. Terrain grids are
// opened in mavmain_grids.cpp.
#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "common/data/projectfolder.h"
#include "common/dialogs/errorwindow.h"
#include "editor/dialogs/picturemanager.h"
#include "common/dialogs/inputform.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/imagemap.h"
#include "editor/procedures/picturelist.h"
#include "editor/procedures/picturerotation.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/worldfile.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/imageutils.h"
#include "editor/render/picturecommands.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/picturecommands.h"
#include "editor/shell/pictureopen.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>

#include <cmath>

namespace kvp {

// The quiet way to open a picture: the caller gets the result code alone, no message is shown and
// no corner clicks are started. Paste1Click uses it and takes any code other than 0 as a failure.
int TMavMainForm::openPicture(DrawingState& d, const QString& fileName) {
    return openPictureFile(d, fileName, OpenPictureOptions{}, suite().axisOrder).PictErr;
}

// Opens the file and, when it carries no location, leaves the machine in state 12/12 so that the
// next two map clicks, handled in pictureMouseDown, place the picture. Errors are not shown here;
// the caller passes the returned code to reportPictureError or hands it on.
OpenPictureResult TMavMainForm::openPictureAsking(const QString& fileName) {
    DrawingState& d = drawing();
    const OpenPictureResult r = openPictureFile(d, fileName, OpenPictureOptions{}, suite().axisOrder);
    if (r.PictErr == pictureOk && !r.geoLoc) {
        // The user points out the picture's area with two corners (state 12/12).
        machine.setState(12, 12);
        // Placing counts its clicks from 1: at step 1 pictureMouseDown stores a corner, at any
        // other step it sets the rectangle.
        machine.ClickStep = 1;
        machine.FunctionText = QStringLiteral("Angiv område for: ") + d.pictures[std::size_t(r.slot)].PictName;
        machine.wr_status(machine.FunctionText);
        machine.wr_prompt(QStringLiteral(" Udpeg 1. punkt ..."));
        setCanvasCursor(cursorSystemCross);
        machine.popup = CanvasPopup::None;
        setPictures(true);
    } else if (r.geoLoc) {
        // A located picture needs no clicks, but the switch is still turned on, since the new
        // picture would otherwise stay hidden when pictures are off.
        setPictures(true);
    }
    return r;
}

// Gives true when a message was shown, so a caller can stop on it. An empty text means there is
// nothing to report, which lets callers pass the code of every open without testing it first.
bool TMavMainForm::reportPictureError(int pictErr, const QString& fileName) {
    const QString text = pictureErrorText(pictErr, fileName);
    if (text.isEmpty()) return false;
    // These two errors also go to the log; the others are just shown.
    if (pictErr == pictureMissing || pictErr == pictureUnreadable) LogWrite(text);
    ShowError(text, false);
    return true;
}

// Changes the setting and the menu checks but draws nothing. Callers that want the change seen at
// once follow it with plotpunkter(0), as Billede1Click does.
void TMavMainForm::setPictures(bool on) {
    renderer.settings.showPictures = on;
    updateChecks();
}

void TMavMainForm::bnbillede1Click() {
    DrawingState& d = drawing();
    // The sheet of pict.par under the view's centre is offered first.
    const QPointF c0 = screenToWorld(d, 0, 0);
    // Pixel (0,0) and the canvas size are turned into map positions; the mean of the two is the
    // view's centre at any zoom.
    const QPointF c1 = screenToWorld(d, int(d.canvasWidth), int(d.canvasHeight));
    const QString list = ExpandSuiteFileName(QStringLiteral("pict.par"), kindPicture);
    QString sheet;
    // The lookup takes y first and then x with its sign turned. Corners (-700000, 6200000) and
    // (-690000, 6190000) give 6195000 and 695000.
    findTileAtPosition(list, (c0.y() + c1.y()) / 2, -(c0.x() + c1.x()) / 2, sheet);
    LogWrite(QStringLiteral("pict.par ") + list);
    LogWrite(QStringLiteral("hfile2 ") + sheet);
    QString name = sheet.isEmpty() ? QString() : ExpandSuiteFileName(sheet, kindPicture);
    SuiteFileDialog dialog;
    dialog.offered = name;
    dialog.title = QStringLiteral("Åbn Billede(r)");
    dialog.kind = kindPicture;
    dialog.several = true;
    QStringList files;
    if (!SelectSuiteFile(name, dialog, &files)) return;
    // The dialog may fill the name and leave the list empty; the name then counts as a list of
    // one.
    if (files.isEmpty()) files << name;
    for (const QString& file : files) {
        const OpenPictureResult r = openPictureAsking(file);
        reportPictureError(r.PictErr, file);
        // With the table full no later file could get a slot, so the loop ends. After other errors
        // it goes on with the next file.
        if (r.PictErr == pictureTableFull) break;
        if (PictF && PictF->isVisible()) PictF->UpdateListBox();
        d.drawingChanged = true;
    }
    // One redraw after the loop serves all the files opened.
    plotpunkter(0);
}

// Opens one picture and then shows the picture manager. Cancelling the file dialog still shows the
// manager, while a failed open stops after its message.
void TMavMainForm::ToolButton35Click() {
    QString name;
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Åbn Billede");
    dialog.kind = kindPicture;
    if (SelectSuiteFile(name, dialog)) {
        const OpenPictureResult r = openPictureAsking(name);
        if (reportPictureError(r.PictErr, name)) return;
        // Must come before the lines below: it creates PictF at first use, and they call it
        // without a null test.
        Billede2Click();
        // A located picture becomes the active one and is handed to the manager's zoom. One
        // without a location is still waiting for its corner clicks, so the active picture stays
        // as it was.
        if (r.geoLoc) {
            drawing().activePict = r.slot;
            PictF->UpdateListBox();
            PictF->Zoom1Click();
        }
        drawing().drawingChanged = true;
        return;
    }
    Billede2Click();
}

// Turns the stored setting round instead of reading the menu entry's check; setPictures then
// brings the checks into line.
void TMavMainForm::Billede1Click() {
    setPictures(!renderer.settings.showPictures);
    plotpunkter(0);
}

// The factor runs from 1 to 6, as buildPictureEntries connects the entries.
void TMavMainForm::N111Click(int factor) {
    renderer.settings.lineWidthUnit = factor;
    updateChecks();
    plotpunkter(0);
}

// Gives the picture manager its way back into the main window as a set of callbacks. The lambdas
// hold this window's pointer, so they may be called only while the window lives.
PictureWindowHost TMavMainForm::pictureHost() {
    PictureWindowHost h;
    h.openPictures = [this] { bnbillede1Click(); };
    h.redraw = [this] { plotpunkter(0); };
    h.infoState = [this] { machine.InfoState(); };
    h.pickPicture = [this] { Udpeg1Click(); };
    h.scaleByPoints = [this] { Flyt3Click(); };
    h.cutOut = [this] { startPictureCutOut(); };
    h.imageMap = [this] { startImageMap(); };
    h.texture = [this] { startTexture(); };
    h.movePicture = [this] { Flyt4Click(); };
    h.copyPicture = [this] { CopyPictClick(); };
    h.pictureInfo = [this] { // picture size (mavmain_solids.cpp)
        PictSizeAdjust(drawing().activePict);
        plotpunkter(0);
    };
    h.showPictures = [this](bool on) { setPictures(on); };
    h.transformPicture = [this] { pictureTransformClick(); }; // mavmain_transform.cpp
    h.canvasSize = [this] { return Image1->size(); };
    // The extents are computed before the redraw, so that the drawing is shown with the new
    // values.
    h.afterFootprints = [this] {
        DrawingState& d = drawing();
        computeExtents(d, false);
        plotpunkter(0);
    };
    // The code goes back to the manager without a message from here, and the drawing counts as
    // changed only after a successful open.
    h.openOnePicture = [this](const QString& file) {
        const OpenPictureResult r = openPictureAsking(file);
        if (r.PictErr == pictureOk) drawing().drawingChanged = true;
        return r.PictErr;
    };
    return h;
}

// The manager is made at the first call and kept. Until then PictF is null, which is why other
// methods test both the pointer and isVisible() before they update its list.
void TMavMainForm::Billede2Click() {
    if (!PictF) PictF = new TPictF(drawing(), pictureHost(), this);
    PictF->show();
    PictF->raise();
    // The list is filled again at each call, because updates elsewhere are skipped while the
    // manager is hidden.
    PictF->UpdateListBox();
}

// Common start of the commands that wait for clicks on pictures. pictureMouseDown does the work
// for the state and leaves the state in force, so several pictures can be clicked in turn until a
// right click ends it in pictureRightClick.
void TMavMainForm::startPictureClicks(int state, const QString& function) {
    if (machine.checkDrawing()) return;
    machine.FunctionText = function;
    machine.wr_status(function);
    machine.setState(state, 0);
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral("Udpeg billede"));
}

void TMavMainForm::LukBillede1Click() {
    startPictureClicks(906, QStringLiteral("Luk billede"));
}

void TMavMainForm::Originalforhold1Click() {
    startPictureClicks(908, QStringLiteral("Justér billede"));
}

// The click sets activePict, which moving, copying, scaling, cutting out, image maps and textures
// then work on.
void TMavMainForm::Udpeg1Click() {
    startPictureClicks(925, QStringLiteral("Udpeg billede"));
}

// Starts a command on the active picture. Without one it does nothing and gives no message, so a
// caller can't take the start for granted.
void TMavMainForm::startActivePictureMove(int subState, const QString& function) {
    DrawingState& d = drawing();
    // Slots count from 1, and closing a picture sets activePict to -1, so any value below 1 means
    // no active picture.
    if (d.activePict < 1 || !d.pictures[std::size_t(d.activePict)].Used) return;
    if (machine.checkDrawing()) return;
    machine.FunctionText = function;
    machine.wr_status(function);
    machine.setState(12, subState);
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral("Udpeg punkt i billede"));
}

void TMavMainForm::Flyt4Click() {
    startActivePictureMove(20, QStringLiteral("Flyt billede"));
}

void TMavMainForm::Flyt3Click() {
    startActivePictureMove(19, QStringLiteral("Skalér billede"));
    // The common start may have refused, so its prompt is replaced only when state 12 is in force.
    if (machine.State == 12) machine.wr_prompt(QStringLiteral("Udpeg 0-punkt for skalering"));
}

// Scaling takes three clicks: the fixed zero point, a point to scale by, and that point's new
// place. Then it begins again at step 1. It returns true on every path, so the click goes no
// further even when it is ignored.
bool TMavMainForm::scalePictureClick(QPoint pos) {
    DrawingState& d = drawing();
    const int slot = d.activePict;
    // Tested again at each click, since the picture can be closed while the command waits. If it
    // is gone, the command ends.
    if (slot < 1 || slot > maxPictures || !d.pictures[std::size_t(slot)].Used) {
        machine.InfoState();
        return true;
    }
    Picture_type& pic = d.pictures[std::size_t(slot)];
    const int t = machine.PickTolerance;
    if (machine.ClickStep == 1) {
        const std::optional<QPointF> zero = pictureGrabPoint(d, pic.Rect, pos, t, true);
        if (!zero) return true; // a click outside the picture is ignored
        windowCorner1 = *zero;
        machine.ClickStep = 2;
        machine.wr_prompt(QStringLiteral("Udpeg skalerings-punkt"));
    } else if (machine.ClickStep == 2) {
        windowCorner2 = *pictureGrabPoint(d, pic.Rect, pos, t, false);
        machine.ClickStep = 3;
        machine.wr_prompt(QStringLiteral("Udpeg ny placering af punkt"));
    } else {
        scalePictureByPoints(pic.Rect, windowCorner1, windowCorner2, screenToWorldSnap(d, pos.x(), pos.y()));
        // RectOrig follows the new rectangle; otherwise it would still hold the size from before
        // the scaling.
        pic.RectOrig = pic.Rect;
        d.drawingChanged = true;
        machine.ClickStep = 1;
        machine.wr_prompt(QStringLiteral("Udpeg 0-punkt for skalering (eller afbryd)"));
        plotpunkter(0);
    }
    return true;
}

void TMavMainForm::CopyPictClick() {
    startActivePictureMove(31, QStringLiteral("Kopiér billede"));
}

// Ends the picture clicks. False means that the state is not one of these and the right click is
// left to others; the state-12 commands on pictures are among those.
bool TMavMainForm::pictureRightClick() {
    switch (machine.State) {
    case 906:
    case 908:
    case 912:
    case 925:
        machine.InfoState();
        return true;
    case 927:
    case 935: {
        // The right click ends the lines and saves them under a chosen name.
        DrawingState& d = drawing();
        // Read before InfoState() below, which ends the command and so may replace the state.
        const bool map = machine.State == 927;
        // completeBaseName() drops just the last suffix: "site.v2.dat" is offered as "site.v2.htm"
        // for the image map or "site.v2.kod" for the code table.
        QString name = QFileInfo(d.drawingFileName).completeBaseName() + (map ? QStringLiteral(".htm") : QStringLiteral(".kod"));
        SuiteFileDialog dialog;
        dialog.offered = name;
        dialog.title = map ? QStringLiteral("Gem HTML-fil") : QStringLiteral("Gem kodetabel");
        dialog.kind = map ? kindDefault : kindCodeTable;
        dialog.save = true;
        machine.InfoState();
        if (SelectSuiteFile(name, dialog)) {
            if (map)
                finishImageMap(pictureLines, name);
            else
                saveTextureList(pictureLines, name);
        }
        // Reached after a cancelled dialog too, so the collected lines are gone either way and the
        // next command starts with none. Slot -1 keeps a stray click from matching a picture.
        pictureLines.clear();
        pictureLinesSlot = -1;
        return true;
    }
    default: return false;
    }
}

// Handles the clicks of the picture states and gives false for the rest, so the caller can offer
// them to another handler. Most commands keep their state after a click; placing a picture by two
// corners ends itself.
bool TMavMainForm::pictureMouseDown(QPoint pos) {
    DrawingState& d = drawing();
    const int state = machine.State;
    if (state == 927 || state == 935) {
        machine.popup = CanvasPopup::Rest;
        const int slot = pictureLinesSlot;
        punkttype* p = picker.select_point(d, pos, false, pickHost());
        // The order matters: the point and the slot are tested first, then findObjectStart moves p
        // from the clicked point to its object's first point, where the lines are to begin. A
        // click that fails a test adds nothing and just repeats the prompt.
        if (p && slot >= 1 && slot <= maxPictures && d.pictures[std::size_t(slot)].Used &&
            findObjectStart(d, p, false)) {
            const Picture_type& pic = d.pictures[std::size_t(slot)];
            if (state == 927)
                addImageMapArea(pic, p, pictureLines);
            else
                addTextureMeshLine(pic, p, textureName, pictureLines);
        }
        machine.wr_prompt(QStringLiteral("Udpeg hjørne i flade, Højreklik for afbryd"));
        return true;
    }
    if (state == 912) {
        // Every picture under the pixel is turned, also those covered by another. The degrees stay
        // in pictureClickDegrees and the state stays 912, so a further click turns by the same
        // angle again.
        for (int slot : picturesAtPixel(d, pos)) {
            if (rotatePictureSlotSmoothed(d, slot, pictureClickDegrees)) {
                d.pictures[std::size_t(slot)].TransP = true;
                d.drawingChanged = true;
            }
        }
        plotpunkter(0);
        return true;
    }
    if (state == 906 || state == 908 || state == 925) {
        // The hits are gathered before the loop, so closing pictures does not alter the list being
        // walked. When pictures overlap, closing and adjusting act on all of them, while for state
        // 925 the last slot in the list ends as the active one.
        const QList<int> hits = picturesAtPixel(d, pos);
        for (int slot : hits) {
            Picture_type& pic = d.pictures[std::size_t(slot)];
            if (state == 906) {
                closePictureInPlace(d, slot);
            } else if (state == 908) {
                if (fitPictureAspect(pic)) d.drawingChanged = true;
                plotpunkter(0);
            } else {
                d.activePict = slot;
            }
        }
        if (state == 906) {
            // The active picture may be among those closed, so none is active afterwards.
            d.activePict = -1;
            if (PictF && PictF->isVisible()) PictF->UpdateListBox();
            plotpunkter(0);
        }
        if (state == 925 && !hits.isEmpty() && PictF && PictF->isVisible()) PictF->UpdateListBox();
        return true;
    }
    // Scaling is sent off before the snapping below, because it finds its own points from the raw
    // pixel position.
    if (state == 12 && machine.SubState == 19) return scalePictureClick(pos);
    // Sub-states other than these belong to the point picks, so the click is given back.
    if (state != 12 || (machine.SubState != 12 && machine.SubState != 20 && machine.SubState != 31)) return false;
    const QPointF at = screenToWorldSnap(d, pos.x(), pos.y());
    LogWrite(QStringLiteral("S=12 ") + FormatCoord(at.x()) + QLatin1Char(' ') + FormatCoord(at.y()));
    if (machine.SubState == 12) {
        // Placing works on curPicture, the slot being opened, whereas moving and copying further
        // down work on activePict.
        const int slot = d.curPicture;
        if (slot < 1 || slot > maxPictures || !d.pictures[std::size_t(slot)].Used) {
            machine.InfoState();
            return true;
        }
        if (machine.ClickStep == 1) {
            // Kept in map coordinates, so the corner stays right if the view is moved or zoomed
            // before the second click.
            windowCorner1 = at;
            lastPick = pos;
            machine.ClickStep = 2;
            machine.wr_prompt(QStringLiteral("Udpeg 2. punkt"));
            return true;
        }
        Picture_type& pic = d.pictures[std::size_t(slot)];
        // The bitmap's pixel size goes into the rectangle along with the two corners, so the
        // picture has to be loaded at this point.
        pic.Rect = placedPictureRect(windowCorner1, at, pic.Bitmap->width(), pic.Bitmap->height());
        pic.located = true;
        pic.RectOrig = pic.Rect;
        d.drawingChanged = true;
        // Must follow the new rectangle and come before the redraw, so that an adjusted size is
        // what gets drawn.
        PictSizeAdjust(slot); // the placed size, as typed
        plotpunkter(0);
        machine.InfoState();
        if (PictF && PictF->isVisible()) PictF->UpdateListBox();
        return true;
    }
    // Moving (20) and copying (31) the active picture: a click in it, then its new place.
    const int slot = d.activePict;
    if (slot < 1 || slot > maxPictures || !d.pictures[std::size_t(slot)].Used) {
        machine.InfoState();
        return true;
    }
    if (machine.ClickStep == 1) {
        LogWrite(QStringLiteral("S=12 SS=%1 1 - %2").arg(machine.SubState).arg(slot));
        const view_type& r = d.pictures[std::size_t(slot)].Rect;
        const QPoint a = worldToScreen(d, r.xmin, r.ymin), b = worldToScreen(d, r.xmax, r.ymax);
        const int t = machine.PickTolerance;
        // The two map corners need not be upper left and lower right on the screen, so
        // normalized() puts them in order first. With a tolerance of 5 pixels, side edges at 100
        // and 400 accept clicks from 95 to 405.
        const QRect box = QRect(a, b).normalized().adjusted(-t, -t, t, t);
        if (!box.contains(pos)) return true; // a click outside the picture is ignored
        windowCorner1 = at;
        machine.ClickStep = 2;
        machine.wr_prompt(QStringLiteral("Udpeg ny placering af punkt"));
        return true;
    }
    // The shift is the new place minus the grabbed point. Grabbed at (500, 200) and put at (530,
    // 190), the picture moves by 30 and -10, so an xmin of 100 becomes 130.
    const double dx = at.x() - windowCorner1.x(), dy = at.y() - windowCorner1.y();
    int target = slot;
    if (machine.SubState == 31) {
        // A copy is made by opening the file once more into a slot of its own; the source picture
        // is left as it is. If this fails, the command ends and nothing has moved.
        const OpenPictureResult r =
            openPictureFile(d, d.pictures[std::size_t(slot)].FileName, OpenPictureOptions{}, suite().axisOrder);
        LogWrite(QStringLiteral("S=12 SS=31 2 - %1").arg(r.PictErr));
        if (r.PictErr != pictureOk) {
            reportPictureError(r.PictErr, d.pictures[std::size_t(slot)].FileName);
            machine.InfoState();
            return true;
        }
        target = r.slot;
        Picture_type& copy = d.pictures[std::size_t(target)];
        copy.PictName = QFileInfo(copy.FileName).fileName() + QStringLiteral("(kopi)");
        // The copy takes the source's rectangles whatever location the file itself gave, so the
        // shift below starts from where the source lies.
        copy.Rect = d.pictures[std::size_t(slot)].Rect;
        copy.RectOrig = d.pictures[std::size_t(slot)].RectOrig;
        copy.located = true;
        // The copy becomes active, so the next pair of clicks copies the copy.
        d.activePict = target;
    }
    Picture_type& pic = d.pictures[std::size_t(target)];
    // Both rectangles get the same shift; moving Rect alone would leave RectOrig at the old place.
    for (view_type* r : {&pic.Rect, &pic.RectOrig}) {
        r->xmin += dx;
        r->xmax += dx;
        r->ymin += dy;
        r->ymax += dy;
    }
    d.drawingChanged = true;
    // Back to the first step: the command stays on for another move or copy.
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral("Udpeg punkt i billede"));
    plotpunkter(0);
    if (PictF && PictF->isVisible()) PictF->UpdateListBox();
    return true;
}

// The angle is asked once and kept for all clicks of the command. State 912 is set only after an
// accepted angle, so a cancel starts no clicks.
void TMavMainForm::Rotr2Click() {
    machine.FunctionText = QStringLiteral("Rotér billede");
    machine.wr_status(machine.FunctionText);
    bool ok = false;
    const double degrees = InputReal(0, 8, 3, QStringLiteral(" Vinkel (0->360): "), ok);
    if (!ok) return;
    // Typed clockwise; the smoothed turn takes counter-clockwise degrees.
    pictureClickDegrees = -degrees;
    machine.setState(912, 0);
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral("Udpeg billede"));
}

void TMavMainForm::GemsomBillede1Click() {
    DrawingState& d = drawing();
    QString name = QFileInfo(d.drawingFileName).completeBaseName();
    SuiteFileDialog dialog;
    dialog.offered = name;
    dialog.title = QStringLiteral("Gem Billede");
    dialog.kind = kindPicture;
    dialog.save = true;
    // A cancel leaves a running command as it is; InfoState() is reached only after a name was
    // chosen.
    if (!SelectSuiteFile(name, dialog)) return;
    // saveMapWindowPicture reports a failure itself and "<file> gemt..." only after success.
    saveMapWindowPicture(d, Image1->Bitmap, name);
    machine.InfoState();
}

// Starts the two window corners of a cut-out. They end up in windowCorner1 and windowCorner2,
// which savePictureCutOut reads together with the active picture.
void TMavMainForm::startPictureCutOut() {
    machine.setState(1, 4);
    machine.ClickStep = 1;
    machine.FunctionText = QStringLiteral("Billede udsnit");
    machine.wr_status(machine.FunctionText);
    machine.wr_prompt(QStringLiteral(" Udpeg 1. punkt ..."));
    setCanvasCursor(cursorSystemCross);
    machine.popup = CanvasPopup::None;
}

void TMavMainForm::savePictureCutOut(QPoint secondCorner) {
    DrawingState& d = drawing();
    const int slot = d.activePict;
    if (slot < 1 || slot > maxPictures || !d.pictures[std::size_t(slot)].Used) return;
    const Picture_type& pic = d.pictures[std::size_t(slot)];
    const QPoint a = worldToScreen(d, pic.Rect.xmin, pic.Rect.ymin), b = worldToScreen(d, pic.Rect.xmax, pic.Rect.ymax);
    // The second corner has to lie on the picture itself, with no pick tolerance as in moving.
    // Outside it nothing is saved and no dialog opens.
    if (!QRect(a, b).normalized().contains(secondCorner)) return;
    const std::optional<PictureCutOut> cut = cutOutOfPicture(pic, windowCorner1, windowCorner2);
    if (!cut) return;
    QString name = QFileInfo(d.drawingFileName).completeBaseName();
    SuiteFileDialog dialog;
    dialog.offered = name;
    dialog.title = QStringLiteral("Gem Billede");
    dialog.kind = kindPicture;
    dialog.save = true;
    if (!SelectSuiteFile(name, dialog)) return;
    if (saveBitmapFile(name, cut->image) != BitmapFileStatus::Ok) return;
    const view_type& r = cut->rect;
    const bool ne = suite().axisOrder == QLatin1String("NE");
    // The world file is written only once the image is saved. With axis order "NE" x changes sign:
    // a rectangle with x from -700100 to -700000 passes 700000 and a width of 100. If this step
    // fails, the saved image is left in place.
    if (!writeWorldFile(QFileInfo(name).absoluteFilePath(), cut->image.width(), cut->image.height(),
                        ne ? -r.xmax : r.xmax, r.ymax, std::fabs(r.xmax - r.xmin), std::fabs(r.ymax - r.ymin))) {
        ShowError(QStringLiteral("Fejl ved skrivning:\n\r") + worldFileName(name), false);
        return;
    }
    machine.wr_status2(name + QStringLiteral(" gemt..."));
}

void TMavMainForm::startImageMap() {
    DrawingState& d = drawing();
    if (d.activePict < 1 || !d.pictures[std::size_t(d.activePict)].Used) return;
    machine.FunctionText = QStringLiteral("Gem imagemap");
    machine.wr_status(machine.FunctionText);
    // The slot is remembered apart from activePict, so choosing another active picture meanwhile
    // does not change which picture the areas refer to. Right click saves the lines.
    pictureLinesSlot = d.activePict;
    // The lines begin with the head naming the picture file; pictureMouseDown adds the areas after
    // it.
    pictureLines = imageMapHead(d.pictures[std::size_t(d.activePict)].FileName);
    machine.setState(927, 0);
    machine.wr_prompt(QStringLiteral("Udpeg flade"));
}

void TMavMainForm::startTexture() {
    DrawingState& d = drawing();
    if (d.activePict < 1 || !d.pictures[std::size_t(d.activePict)].Used) return;
    machine.FunctionText = QStringLiteral("Gem Tekstur kodetabel");
    machine.wr_status(machine.FunctionText);
    pictureLinesSlot = d.activePict;
    // Unlike the image map, the code table has no head, so lines left from an earlier command are
    // simply removed.
    pictureLines.clear();
    textureName = d.pictures[std::size_t(d.activePict)].FileName;
    machine.setState(935, 0);
    machine.wr_prompt(QStringLiteral("Udpeg flade"));
}

// Call it once, and after Billeder1 and the line-width actions exist. A second call would connect
// Billeder1 twice, and each click would then turn the pictures on and off again.
void TMavMainForm::buildPictureEntries(QMenu* view) {
    view->addSeparator();
    QAction* manager = view->addAction(QStringLiteral("B&illeder (Baggrundskort)"), this, &TMavMainForm::Billede2Click);
    manager->setStatusTip(QStringLiteral("Billede-menu"));
    view->addAction(QStringLiteral("Åbn Billede(r)"), this, &TMavMainForm::bnbillede1Click)
        ->setStatusTip(QStringLiteral("Åbn Billede (Baggrundskort)"));
    QMenu* clicks = view->addMenu(QStringLiteral("Billede"));
    clicks->addAction(QStringLiteral("&Luk billede"), this, &TMavMainForm::LukBillede1Click);
    clicks->addAction(QStringLiteral("&Justér billede"), this, &TMavMainForm::Originalforhold1Click);
    clicks->addAction(QStringLiteral("&Udpeg billede"), this, &TMavMainForm::Udpeg1Click);
    clicks->addAction(QStringLiteral("&Rotér billede"), this, &TMavMainForm::Rotr2Click);
    Billeder1->setEnabled(true);
    connect(Billeder1, &QAction::triggered, this, &TMavMainForm::Billede1Click);
    for (int i = 0; i < 6; ++i) {
        QAction* a = lineWidthActions[std::size_t(i)];
        a->setEnabled(true);
        // The index is captured by value, so each entry keeps its own number: the first passes 1,
        // the last 6.
        connect(a, &QAction::triggered, this, [this, i] { N111Click(i + 1); });
    }
}

void TMavMainForm::buildPictureToolButton() {
    // The button leads to the single-picture command that also shows the manager, not to the
    // menu's command for several files.
    toolBar->addAction(QStringLiteral("Åbn Billede"), this, &TMavMainForm::ToolButton35Click)
        ->setToolTip(QStringLiteral("Åbn Billede (Baggrundskort)"));
}

} // namespace kvp
