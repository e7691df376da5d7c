/*
 * Runs the editor's main window: it builds the window, turns canvas mouse events and keys into
 * commands, and brings the map up to date after a change. MapCanvas only paints two images and
 * passes its mouse events on as signals; the form owns the logic and fills those images in
 * plotpunkter. The state number in the CommandMachine decides what a click or key means, so
 * handlers ask the machine first and then run the command it names. Commands here that change the
 * drawing or the view end in plotpunkter, which RedrawBusy protects against re-entry. The
 * constructor registers the form for services and application-wide events, and the destructor
 * withdraws both.
 */
#include "editor/shell/app/mavmainform.h"

#include "editor/dialogs/functionwindow.h"
#include "editor/dialogs/resultlog.h"
#include "editor/dialogs/sketchtoolwindow.h"
#include "editor/procedures/commandservices.h"
#include "editor/shell/app/canvascursors.h"
#include "editor/shell/movecommand.h"
#include "editor/shell/newobjectcommand.h"

#include "common/data/cataloguelines.h"
#include "common/data/projectfolder.h"
#include "common/dialogs/dropfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/recentfiles.h"
#include "common/dialogs/records/windowplacement.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/undostore.h"
#include "editor/shell/windowrules.h"
#include "platform/messages.h"
#include "platform/registry.h"
#include "platform/textfile.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>

namespace kvp {

// --- Canvas -----------------------------------------------------------------------------------

MapCanvas::MapCanvas(QWidget* parent) : QWidget(parent) {
    // With this attribute Qt does not erase the background first, so paintEvent has to cover the
    // whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves must arrive with no button held as well, because rubber bands, the crosshair and hover
    // labels follow the free pointer.
    setMouseTracking(true);
}

// The black fill is needed only where the back buffer may leave pixels uncovered: before the first
// redraw, while a pan shifts the map, or after a resize that has not been redrawn yet. The overlay
// is drawn at the same offset, so its figures travel with the map during a pan.
void MapCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (Bitmap.isNull() || !panOffset.isNull() || Bitmap.size() != size()) p.fillRect(rect(), Qt::black);
    if (!Bitmap.isNull()) p.drawImage(panOffset, Bitmap);
    if (!drawBitmap.isNull()) p.drawImage(panOffset, drawBitmap);
}

void MapCanvas::mousePressEvent(QMouseEvent* event) {
    // Qt owns the event and it is valid only during this call, so receivers must be connected
    // directly and must not keep the pointer.
    emit mouseDown(event);
}
void MapCanvas::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMove(event);
}
void MapCanvas::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(event);
}
void MapCanvas::resizeEvent(QResizeEvent*) {
    emit resized();
}

// --- Main window ------------------------------------------------------------------------------

TMavMainForm::TMavMainForm(QWidget* parent) : QMainWindow(parent), renderer(drawing()) {
    LogWrite(QStringLiteral("152"));
    LogWrite(QStringLiteral("FormCreate"));
    if (const QScreen* s = QGuiApplication::primaryScreen())
        LogWrite(QStringLiteral("Screen.PixelsPerInch = ") + QString::number(qRound(s->logicalDotsPerInch())));
    // State 999 covers start-up. The resized handler below ignores size changes in this state, so
    // the resize and the restored placement do not ask for redraws of a half-built window.
    machine.setState(999, 0);
    AppClosing = false;
    Image1 = new MapCanvas(this);
    Image1->setContextMenuPolicy(Qt::PreventContextMenu);
    setCentralWidget(Image1);
    for (int i = 0; i < 3; ++i) {
        panels[i] = new QLabel(this);
        panels[i]->setMinimumWidth(i == 2 ? 300 : 200);
        // Panel 2 has stretch 1 and takes the width left over; panels 0 and 1 have stretch 0.
        statusBar()->addWidget(panels[i], i == 2 ? 1 : 0);
    }
    Shape1 = new MarkerShape(Image1, MarkerShape::Outline::Square);
    for (MarkerShape*& k : kShapes)
        k = new MarkerShape(Image1);
    createOwnDialogs();
    buildMenus();
    buildCodeControls();
    buildPopupMenus();
    createTimers();
    connectDisplayCommands();
    setupNavigation();
    if (const QScreen* s = screen()) largeToolBar = useLargeToolBar(s->logicalDotsPerInch());
    if (largeToolBar) applyLargeToolBar();
    createToolWindows();
    connect(Image1, &MapCanvas::mouseDown, this, &TMavMainForm::Image1MouseDown);
    connect(Image1, &MapCanvas::mouseMove, this, &TMavMainForm::Image1MouseMove);
    connect(Image1, &MapCanvas::mouseUp, this, &TMavMainForm::Image1MouseUp);
    // A resize is redrawn by the next Timer2 tick, once for a whole drag of the border.
    connect(Image1, &MapCanvas::resized, this, [this] {
        if (!AppClosing && !machine.RedrawBusy && machine.State != 999) formResized = true;
    });
    drop = new TDragFilesTrg(this);
    drop->setTarget(Image1);
    drop->setEnabled(true);
    // Only the first of several dropped files is loaded.
    connect(drop, &TDragFilesTrg::OnDrop, this, [this](TDragFilesTrg* sender) {
        if (sender->FileCount() > 0) loadDroppedOrRecent(sender->FileList().first().trimmed(), true);
    });
    // The form stands in for three of the four services and lends the dialog services as a raw
    // pointer, so the registration must not outlive it; the destructor replaces it with an empty
    // set.
    setDrawingServices(DrawingServices{this, this, this, dialogServicesImpl.get()});
    resize(1200, 800);
    LogWrite(QStringLiteral("restoreMAVKeys"));
    // The switches are read and applied before updateChecks, so that the check marks show the
    // values in force.
    mavKeys = RestoreMAVKeys(mavKeys);
    applyMavKeys();
    LogWrite(QStringLiteral("updateChecks"));
    updateChecks();
    RestoreWindowPlacement(this, winStateName);
    // Has to follow the restored placement, since it corrects the frame that the placement
    // produced.
    fitToScreen();
    machine.wr_err(suite().settingsFolder);
    // The form sees keys before the focused control.
    qApp->installEventFilter(this);
    Timer2->start();
}

// Overwrites the panel widths 200, 200 and 300 set in the constructor, so it must run after the
// panels and the tool bar exist.
void TMavMainForm::applyLargeToolBar() {
    toolBar->setIconSize(QSize(56, 56));
    statusBar()->setFixedHeight(50);
    const int widths[] = {600, 600, 800};
    for (int i = 0; i < 3; ++i)
        panels[i]->setMinimumWidth(widths[i]);
}

void TMavMainForm::fitToScreen() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return;
    const QRect frame = frameGeometry();
    const QRect fitted = fitWindowToScreen(frame, primary->geometry().size(), primary->virtualSize());
    if (fitted == frame) return;
    // move() takes the frame's corner but resize() takes the size without the frame, so the border
    // is subtracted. A frame of 1216 x 839 around a content of 1200 x 800 has a border of 16 x 39;
    // fitted to 1000 x 700, the content becomes 984 x 661.
    const QSize border = frame.size() - geometry().size();
    move(fitted.topLeft());
    resize(fitted.size() - border);
}

// Copies one way, from the stored switches to the drawing, the renderer and the machine. A command
// that changes a switch in force must write it back to mavKeys itself, as Undotilfra1Click does.
void TMavMainForm::applyMavKeys() {
    drawing().undoEnabled = mavKeys.undoEnabled;
    renderer.settings.lineAntiAliasing = mavKeys.AALines;
    renderer.settings.markSelected = mavKeys.vis_selected;
    machine.ShowFunctionWindow = mavKeys.shFunktion;
}

// The members are destroyed after this body, so the filter and the registered service pointers are
// withdrawn while the objects behind them still exist.
TMavMainForm::~TMavMainForm() {
    qApp->removeEventFilter(this);
    setDrawingServices(DrawingServices{});
    setCommandServices(nullptr);
}

// A panel number outside 0..2 is ignored here, and panelText answers it with an empty string.
void TMavMainForm::setPanel(int panel, const QString& text) {
    if (panel >= 0 && panel < 3) panels[panel]->setText(text);
}

QString TMavMainForm::panelText(int panel) const {
    return panel >= 0 && panel < 3 ? panels[panel]->text() : QString();
}

void TMavMainForm::setCanvasCursor(int slot) {
    Image1->setCursor(canvasCursor(slot));
}

// Gives the text kept from the last redraw; until the first one it is a single blank.
QString TMavMainForm::scaleText() {
    return lastScaleText;
}

void TMavMainForm::copyUndoData(DrawingState& d, const QString& label) {
    // The namespace qualifier is essential: the plain name would find this member and call itself
    // without end.
    kvp::copyUndoData(d, label);
}

// A call that arrives while a redraw is running is dropped, not queued. Mode 0 also stores the
// view's snapshot; mode 3 fills the back buffer but does not ask the canvas to repaint.
void TMavMainForm::plotpunkter(int mode) {
    if (machine.RedrawBusy) return;
    // Sketch mode: the paint is saved before the map is drawn over it.
    saveSketchBeforeRedraw();
    machine.RedrawBusy = true;
    timersBeforeRedraw();
    // A canvas without width or height still gets a 1 x 1 image, because a QImage of size zero is
    // null and cannot be drawn on.
    const QSize size = Image1->size().expandedTo(QSize(1, 1));
    if (Image1->Bitmap.size() != size) Image1->Bitmap = QImage(size, QImage::Format_RGB32);
    // The overlay is made anew each time, so rubber bands and marks drawn on it are gone after a
    // redraw and must be drawn again by whoever still needs them.
    Image1->drawBitmap = QImage(size, QImage::Format_ARGB32_Premultiplied);
    Image1->drawBitmap.fill(Qt::transparent);
    // These settings live outside the renderer and are copied before each drawing, so a change to
    // them takes effect at the next redraw.
    renderer.settings.backgroundColour = suite().mav.backgroundColour();
    renderer.settings.blocksAllowed = blocksAllowed;
    renderer.settings.pointColoursOn = pointColoursOn;
    renderer.status = [this](const QString& t) { setPanel(0, t); };
    const RenderResult r =
        renderer.plotpunkter(Image1->Bitmap, mode == 3 ? UpdateType::ScreenNotPresented : UpdateType::Screen);
    lastScaleText = r.scaleText;
    setPanel(1, r.scaleText);
    // The renderer can write its own status to panel 0 while drawing, so the command's prompt is
    // put back afterwards.
    setPanel(0, machine.FunctionText);
    machine.RedrawBusy = false;
    timersAfterRedraw();
    if (mode == 0) takeViewSnapshot();
    followMarkers();
    followPictureBox(); // picture rectangle editing: the box keeps to the picture
    if (mode != 3) Image1->update();
}

void TMavMainForm::Undo2Click() {
    if (machine.checkDrawing()) return;
    // Only a restored snapshot goes further. The references are cleared before the redraw, since
    // picks made in the former drawing may no longer match the restored one.
    if (UndoData(drawing(), machine.CommandRunning) == UndoResult::Restored) {
        clearReferences();
        drawing().drawingChanged = true;
        plotpunkter(0);
        machine.InfoState();
    }
}

void TMavMainForm::Undo1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    // A deleteGeneration of 0 or below means that no deletion is left to bring back; the command
    // then stops before the drawing is marked as changed.
    if (d.deleteGeneration <= 0) {
        dialogServices().ShowError(QStringLiteral("Der kan ikke gendannes flere punkter !"));
        return;
    }
    undeleteLast(d);
    d.drawingChanged = true;
    plotpunkter(0);
}

void TMavMainForm::Undotilfra1Click() {
    setUndoEnabled(drawing(), !drawing().undoEnabled);
    // Read back from the drawing after the switch, so the stored key follows the value that is in
    // force.
    mavKeys.undoEnabled = drawing().undoEnabled;
    updateChecks();
}

void TMavMainForm::Kopier1Click() {
    // Copies the back buffer alone; rubber bands and marks on the overlay are not in the picture.
    QApplication::clipboard()->setImage(Image1->Bitmap);
}

void TMavMainForm::Exit1Click() {
    close();
}

void TMavMainForm::Tilpas1Click() {
    DrawingState& d = drawing();
    // The drawing gets the current canvas size before its extents are computed, with at least one
    // pixel each way so that no zero size gets in.
    d.canvasWidth = std::max(1, Image1->width());
    d.canvasHeight = std::max(1, Image1->height());
    computeExtents(d, false);
    plotpunkter(0);
}

void TMavMainForm::InfoButton1Click() {
    machine.InfoState();
}

void TMavMainForm::OpdaterButtonClick() {
    plotpunkter(0);
    // The redraw has emptied the overlay, so the rubber band can only be set up again after it.
    reanchorRubberBand();
}

// State 2 ends entirely in newObjects. States 102, 201 and 928 first finish their own work and
// then go on to the machine's general ending, which must come last because the tests above depend
// on the state.
void TMavMainForm::Afbryd1Click() {
    if (machine.State == 2) {
        newObjects->finish();
        return;
    }
    // A move under way lets go of what it picked before the redraw.
    if (machine.State == 102) moveCommand->cancel();
    if (machine.State == 201) finishDigitizing();
    if (machine.State == 928) finishChains(); // polygons: the picked chains joined
    machine.Afbryd1Click();
}

void TMavMainForm::Fuldskrm1Click() {
    if (!isFullScreen()) {
        // Both values are read before showFullScreen, since geometry() describes the full-screen
        // window afterwards. A window that was maximised returns through showMaximized, and
        // savedBounds is then not used.
        savedBounds = geometry();
        savedMaximised = isMaximized();
        showFullScreen();
        return;
    }
    if (savedMaximised) {
        showMaximized();
    } else {
        showNormal();
        setGeometry(savedBounds);
    }
}

void TMavMainForm::Image1MouseDown(QMouseEvent* event) {
    // Every button except the right one counts as left, so the middle button also picks.
    const bool left = event->button() != Qt::RightButton;
    const QPoint pos = event->position().toPoint();
    panActive = false;
    // When mouseDownFrame returns false, the press starts a pan and no command sees it. The state
    // is not touched, so the command under way continues after the release.
    if (!machine.mouseDownFrame(pos.x(), pos.y(), left, event->modifiers() & Qt::ShiftModifier)) {
        panActive = true;
        panStart = pos;
        setCanvasCursor(1);
        return;
    }
    // The first handler that returns true ends the chain. In state 931 the handlers ahead of
    // wandMouseDown return false, it returns true, and neither the later ones nor
    // navigationMouseDown are called. A new handler must therefore return false outside its own
    // states, or it swallows clicks meant for those after it.
    if (left) {
        if (machine.State == 100)
            InfoClick(pos);
        else if (machine.State == 1006)
            pickActiveHeight(pos);
        else if (machine.State == 602)
            placeClickedText(pos);
        else if (sketchDab(pos)) // sketch mode
            ;
        // Each command group takes the clicks of its own states; the rest navigate.
        else if (!textCommandMouseDown(pos) && !placementMouseDown(pos) &&
                 !drawingMouseDown(pos, event->button(), event->modifiers()) && !selectionMouseDown(pos) &&
                 !moveMouseDown(pos) && !pictureMouseDown(pos) && !transformMouseDown(pos) &&
                 !objectEditMouseDown(pos) && !selectWindowMouseDown(pos) && !wandMouseDown(pos) &&
                 !pointPickMouseDown(pos, event->button()) && !constructionMouseDown(pos, event->button()) &&
                 !measureMouseDown(pos, event->button(), event->modifiers()) &&
                 !profileMouseDown(pos) &&
                 !solidsMouseDown(pos, event->button()) && // solids and 3D constructions
                 !polygonMouseDown(pos) && // polygons
                 !printMouseDown(pos) && // printing: moving the print area
                 !webMouseDown(pos) && // web services: feature info
                 !strokeMouseDown(pos)) // area tools: stroking one object
            navigationMouseDown(pos);
        return;
    }
    // The machine only classifies the right click; the menus, redraws and endings that follow from
    // it are carried out here.
    switch (machine.rightClick()) {
    case RightClick::OpenPopup:
        // The selection states end when the canvas has no menu now.
        if (machine.State != 100 && !currentCanvasPopup()) {
            machine.InfoState();
        } else if (machine.State == 100) {
            // At the click on the canvas (the window's corner moved by the click would put it
            // above the mouse by the height of the menu and tool bars).
            openCanvasPopup(currentCanvasPopup(), Image1->mapToGlobal(QPoint(machine.MouseX, machine.MouseY)));
        } else {
            openCanvasPopup(currentCanvasPopup(), QCursor::pos());
        }
        break;
    case RightClick::InfoState:
        machine.InfoState();
        break;
    case RightClick::InfoAndRedraw:
        machine.InfoState();
        plotpunkter(0);
        break;
    case RightClick::RedrawOrInfo:
        // The picked rectangle is drawn away; the command ends in every sub-state.
        if (machine.SubState != 1) plotpunkter(0);
        machine.InfoState();
        break;
    case RightClick::ObjectPending:
        // Without a point the command ends; with points the drawing menu finishes the object.
        if (machine.PointsTaken == 0)
            machine.InfoState();
        else
            openCanvasPopup(currentCanvasPopup(), QCursor::pos());
        break;
    case RightClick::Nothing:
        // The command goes on; its menu (when it has one) offers "&Afbryd".
        if (machine.State != 999 && machine.State != 9999) openCanvasPopup(currentCanvasPopup(), QCursor::pos());
        break;
    case RightClick::Branch:
        if (pictureRightClick()) break;
        if (machine.State == 503) drawingMouseDown(pos, event->button(), event->modifiers());
        // The plane rotation takes its first angle point from any button; its menu follows.
        if (machine.State == 501) {
            // The value 2 means that the first angle point is awaited. While the centre (1) or the
            // second angle point (0) is awaited, the right button only opens the menu.
            if (firstWindowPoint == 2) transformMouseDown(pos);
            openCanvasPopup(currentCanvasPopup(), QCursor::pos());
            break;
        }
        // The text attributes and the placements take any button.
        if (!textCommandMouseDown(pos) && !placementMouseDown(pos) && !pointPickMouseDown(pos, event->button()))
            constructionMouseDown(pos, event->button()) || measureMouseDown(pos, event->button()) ||
                solidsMouseDown(pos, event->button()); // solids: the right button ends their picks
        // State 602: the pending new text is given up.
        if (machine.State == 602) {
            machine.CommandRunning = false;
            machine.InfoState();
        }
        break;
    }
}

void TMavMainForm::Image1MouseMove(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // The position is stored before anything else, because zooming and the pop-up menu later read
    // it from the machine.
    machine.MouseX = pos.x();
    machine.MouseY = pos.y();
    // While Shift is held only the offset changes and the finished image is shown shifted, with no
    // rendering. A grab at (100, 100) moved to (130, 90) gives the offset (30, -10). If Shift is
    // let go, the moves reach the commands again while the map stays at its last offset until the
    // release.
    if (panActive && (event->modifiers() & Qt::ShiftModifier)) {
        Image1->panOffset = pos - panStart;
        Image1->update();
        return;
    }
    // buttons() is used because a move event carries no single button; button() would give none.
    if (event->buttons() & Qt::LeftButton) sketchDab(pos); // sketch mode
    drawingMouseMove(pos, event->modifiers());
    measureMouseMove(pos, event->modifiers()); // state 201's rubber band (mavmain_measure.cpp)
    moveMouseMove(pos);
    constructionMouseMove(pos);
    navigationMouseMove(pos, event->buttons());
    printMouseMove(pos); // printing: the print area's outline while it is moved or placed
    // A pan returns earlier, so no hover scan is started while the map is being carried.
    restartHoverTimer();
}

void TMavMainForm::Image1MouseUp(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    machine.MouseX = pos.x();
    machine.MouseY = pos.y();
    if (!panActive) {
        navigationMouseUp(pos);
        return;
    }
    panActive = false;
    // Cleared before the redraw, otherwise the newly drawn map would appear shifted by the drag a
    // second time. When panViewByDrag reports no change of view, a repaint alone puts the old
    // image back in place.
    Image1->panOffset = QPoint();
    machine.setCursor();
    if (panViewByDrag(drawing(), panStart, pos))
        plotpunkter(0);
    else
        Image1->update();
}

// Handled here because QMainWindow would show the tip as a temporary status bar message, which
// hides the three panels. An empty tip clears panel 2.
bool TMavMainForm::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        setPanel(2, static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// The filter sits on the application and sees the events of all its objects. The widget test makes
// the cast valid, and the window() test leaves keys typed in dialogs and other top-level windows
// alone. A key taken by FormKeyDown never reaches the focused control; everything else is offered
// to navigationFilter.
bool TMavMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (FormKeyDown(key->key(), key->modifiers())) return true;
    }
    if (navigationFilter(watched, event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

// The keypad flag is passed along because Qt gives the same key code for a keypad key and its
// counterpart on the main keyboard. The machine chooses the action and this method runs it; a
// false result lets the key go on to the focused control.
bool TMavMainForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const MachineKey k = machineKeyOf(key, modifiers & Qt::KeypadModifier);
    const KeyModifiers m{bool(modifiers & Qt::ShiftModifier), bool(modifiers & Qt::ControlModifier),
                         bool(modifiers & Qt::AltModifier)};
    switch (machine.keyAction(k, m)) {
    case KeyAction::Afbryd:
        Afbryd1Click();
        return true;
    case KeyAction::Save:
        Save1Click();
        return true;
    case KeyAction::Pan:
        panViewByKey(drawing(), panKeyCode(k), panShiftState(m));
        plotpunkter(0);
        return true;
    case KeyAction::ZoomWindow:
        VindueButtonClick();
        return true;
    case KeyAction::ZoomIn:
        Zoomind2Click();
        return true;
    case KeyAction::ZoomOut:
        Zoomud2Click();
        return true;
    case KeyAction::DrawPoints:
        Punkt1Click();
        return true;
    case KeyAction::EnterPoint:
        Indtast1Click();
        return true;
    case KeyAction::EnterDelta:
        Indtastdxdydz1Click();
        return true;
    case KeyAction::EnterPolar:
        Vinkelafstand1Click();
        return true;
    case KeyAction::DeleteLast:
        Sletsidste1Click();
        return true;
    // Distance: its command is not part of this window yet.
    default: return false;
    }
}

} // namespace kvp

