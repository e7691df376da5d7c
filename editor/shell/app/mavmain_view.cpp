// The main window's view commands: zoom, pan, centring, typed scale and angle, previous and
// next window, the four views with their previews, stepping through the selection, the
// window-pick commands of state 1 (zoom window, box, coordinate box, turning by two points),
// the mouse feedback of those commands on the canvas's overlay, and the status bar's
// coordinate read-out. The arithmetic is in viewnavigation.h and coordreadout.h.
#include "common/data/codes.h"
#include "common/data/colours.h"
#include "common/data/numformat.h"
#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/search.h"
#include "editor/procedures/viewtransform.h"
#include "editor/dialogs/coordinatedialog.h"
#include "editor/dialogs/magnifierwindow.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/coordreadout.h"
#include "editor/shell/viewnavigation.h"
#include "platform/messages.h"

#include <QActionGroup>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QColor>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

namespace kvp {

namespace {

// The translucent red of a picked rectangle (alpha 50 of 255).
const QColor pickRectangleColour(255, 0, 0, 50);

// Accepts the corners in any order: (30, 10) and (10, 40) give left 10, top 10, width 20 and
// height 30. Two points in the same column or row give an empty rectangle.
QRect rectangleBetween(QPoint a, QPoint b) {
    return QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
}

// Tells which substates of state 1 snap both corners by the common path. Substate 1 zooms from the
// raw pixels, and 5 snaps in its own branches because it also follows the grid.
bool usesFirstCornerSnap(int subState) {
    return subState == 3 || subState == 4 || (subState >= 6 && subState <= 15);
}

// The map position of a click and its snap target, when there is one: the click's pixel moves
// onto the target and the mouse pointer follows.
QPointF snappedCorner(TMavMainForm& form, QPoint& pixel, bool& snapped) {
    // Changes the caller's pixel as well as returning the map position, so the rectangle on screen
    // starts where the stored corner lies. Without a target the pixel stays and the position comes
    // from screenToWorldSnap alone.
    DrawingState& d = drawing();
    QPointF corner = screenToWorldSnap(d, pixel.x(), pixel.y());
    const SnapResult s = snapPosition(d, pixel.x(), pixel.y(), corner.x(), corner.y());
    snapped = s.found;
    if (s.found) {
        corner = QPointF(s.x, s.y);
        pixel = worldToScreen(d, s.x, s.y);
        form.ImageGotoXY(pixel.x(), pixel.y());
    }
    return corner;
}

// The pixel of the nearest grid node (converted with grid snap and back).
QPoint gridNode(QPoint pixel) {
    const DrawingState& d = drawing();
    const QPointF p = screenToWorldSnap(d, pixel.x(), pixel.y());
    return worldToScreen(d, p.x(), p.y());
}

// The setting is a text, and only exactly "J" counts as on.
bool gridSnapOn() {
    return drawing().snapToGrid == QLatin1String("J");
}

} // namespace

// --- Set-up -----------------------------------------------------------------------------------

void TMavMainForm::setupNavigation() {
    // Minimum widths of the three status panels, whose order statusPanelAt depends on.
    const int widths[] = {300, 300, 500};
    for (int i = 0; i < 3; ++i)
        panels[i]->setMinimumWidth(widths[i]);
    // Without tracking, Qt reports mouse moves only while a button is held, and navigationFilter
    // needs them all the time to know the panel under the pointer.
    statusBar()->setMouseTracking(true);
    statusBar()->setToolTip(QStringLiteral("Dobbelt-klik for info"));
    for (int i = 0; i < 6; ++i) {
        QAction* a = pointSizeActions[std::size_t(i)];
        a->setEnabled(true);
        // The actions are numbered from 0 but the sizes from 1, so the first entry sets size 1 and
        // the last size 6.
        connect(a, &QAction::triggered, this, [this, i] { N112Click(i + 1); });
    }
    // Must stay a QLabel, because showViewPreview casts WinSelectF back to that type. Its contents
    // are scaled, so a snapshot of any canvas size fills the label.
    auto* preview = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
    preview->setScaledContents(true);
    preview->hide();
    WinSelectF = preview;
}

// Builds the navigation part of the view menu. "Zoom ind" and "Vindue" start the same window pick.
void TMavMainForm::buildViewMenu(QMenu* view) {
    QMenu* zoom = view->addMenu(QStringLiteral("Zoom menu"));
    zoom->addAction(QStringLiteral("Zoom &ind"), this, &TMavMainForm::VindueButtonClick);
    zoom->addAction(QStringLiteral("Zoom &ud"), this, &TMavMainForm::ZoomUdButtonClick);
    QAction* window = zoom->addAction(QStringLiteral("&Vindue"), this, &TMavMainForm::VindueButtonClick);
    // F6 is the window's key (FormKeyDown); the entry only shows it.
    window->setShortcut(QKeySequence(Qt::Key_F6));
    // With the default context the action would take F6 before it reached the form's key handler.
    // The widget context leaves the key to FormKeyDown while the menu still displays it.
    window->setShortcutContext(Qt::WidgetShortcut);
    zoom->addAction(QStringLiteral("Vindue &Center"), this, &TMavMainForm::VindueCenter2Click);
    zoom->addAction(QStringLiteral("Zoom vindue"), this, &TMavMainForm::Zoomvindue1Click)
        ->setStatusTip(QStringLiteral("Vis zoom vindue"));
    QAction* refresh = zoom->addAction(QStringLiteral("&Opdatér"), this, &TMavMainForm::Opdatr1Click);
    refresh->setStatusTip(QStringLiteral("Gentegn data"));
    view->addAction(QStringLiteral("Tilpas v&algte"), this, &TMavMainForm::Tilpasvalgte1Click);
    view->addAction(QStringLiteral("Zoom &skala"), this, &TMavMainForm::ZoomSkale1Click);
    QMenu* views = view->addMenu(QStringLiteral("Udsnit"));
    auto* viewGroup = new QActionGroup(this);
    for (int i = 1; i <= 4; ++i) {
        QAction* a = views->addAction(QStringLiteral("&%1").arg(i), this, [this, i] { selectView(i); });
        // The key code is counted up from Qt::Key_0, so view 3 gets Ctrl+3.
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + i)));
        a->setCheckable(true);
        a->setChecked(i == 1);
        // The group is exclusive, so checking one view releases the others. The tool bar has a
        // separate group, and selectView therefore checks an action in both.
        viewGroup->addAction(a);
        viewMenuEntries[std::size_t(i)] = a;
    }
    QMenu* turn = view->addMenu(QStringLiteral("Rotation (Vindue)"));
    turn->addAction(QStringLiteral("&Indtast vinkel"), this, &TMavMainForm::Rotationudsnit1Click);
    turn->addAction(QStringLiteral("&Udpeg 2 punkter"), this, &TMavMainForm::Udpeg2punkter1Click);
    QMenu* selected = view->addMenu(QStringLiteral("Panorér valgte"));
    selected->addAction(QStringLiteral("&Første"), this, &TMavMainForm::N1valgte1Click);
    selected->addAction(QStringLiteral("&Næste"), this, &TMavMainForm::Nste1Click);
    selected->addAction(QStringLiteral("F&orrige"), this, &TMavMainForm::Sidste1Click);
    QMenu* coordinates = view->addMenu(QStringLiteral("Vis Koordinater"));
    coordinates->addAction(QStringLiteral("&Boks"), this, &TMavMainForm::VisKoordinater1Click);
    view->addAction(QStringLiteral("Vindue &Størrelse"), this, &TMavMainForm::VindueStrrelse1Click);
}

// Adds the navigation buttons to the tool bar. The three mode buttons stand in no exclusive group,
// because all of them must be able to be up at once; putNavigationButtonsDown does that work
// instead.
void TMavMainForm::buildViewToolButtons() {
    const auto button = [this](const char* text, void (TMavMainForm::*slot)(), bool checkable) {
        QAction* a = toolBar->addAction(QString::fromUtf8(text), this, slot);
        a->setCheckable(checkable);
        return a;
    };
    zoomInButton = button("Zoom ind", &TMavMainForm::VindueButtonClick, true);
    zoomOutButton = button("Zoom ud", &TMavMainForm::ZoomUdButtonClick, true);
    panButton = button("Panorér", &TMavMainForm::PanButtonClick, true);
    button("Forrige vindue", &TMavMainForm::ToolButton20Click, false);
    button("Næste Vindue", &TMavMainForm::ToolButton21Click, false);
    auto* group = new QActionGroup(this);
    for (int i = 1; i <= 4; ++i) {
        QAction* a = toolBar->addAction(QStringLiteral("Udsnit %1").arg(i), this, [this, i] { selectView(i); });
        a->setCheckable(true);
        a->setChecked(i == 1);
        group->addAction(a);
        viewButtons[std::size_t(i)] = a;
    }
}

// Fills both kinds of popup: accelerated chooses captions with shortcut letters and leaves out the
// pan entry. The zoom and centre handlers use the last mouse position held by the machine, not a
// position passed to them.
void TMavMainForm::addNavigationPopupEntries(QMenu* popup, bool accelerated) {
    popup->addAction(accelerated ? QStringLiteral("&Zoom ind") : QStringLiteral("Zoom ind"), this,
                     &TMavMainForm::Zoomind2Click);
    popup->addAction(accelerated ? QStringLiteral("Zoom &ud") : QStringLiteral("Zoom ud"), this,
                     &TMavMainForm::Zoomud2Click);
    popup->addAction(accelerated ? QStringLiteral("&Tilpas") : QStringLiteral("Tilpas"), this,
                     &TMavMainForm::Tilpas1Click);
    popup->addAction(accelerated ? QStringLiteral("&Vindue Center") : QStringLiteral("Vindue Center"), this,
                     &TMavMainForm::Vindue3Click);
    popup->addAction(accelerated ? QStringLiteral("Vindue &Center - Indtast") : QStringLiteral("Vindue Center - Indtast"),
                     this, &TMavMainForm::VindueCenter2Click);
    if (!accelerated) popup->addAction(QStringLiteral("Panorér"), this, &TMavMainForm::PanButtonClick);
    popup->addAction(accelerated ? QStringLiteral("&Opdatér") : QStringLiteral("Opdatér"), this,
                     &TMavMainForm::OpdaterButtonClick);
}

// --- Starting the commands --------------------------------------------------------------------

void TMavMainForm::putNavigationButtonsDown(QAction* down) {
    // Sets each button outright, since Qt has already toggled the one that was clicked and a
    // second click on a pressed button would otherwise raise it. Null raises all three. setChecked
    // emits no triggered, so no command is started from here.
    for (QAction* a : {zoomInButton, zoomOutButton, panButton})
        if (a) a->setChecked(a == down);
}

void TMavMainForm::releaseNavigationButtons() {
    putNavigationButtonsDown(nullptr);
}

// Starts the zoom window: in state 1 the substate names the use of the picked rectangle, and 1
// means zoom. The press goes to windowPickDown and the release to zoomWindowRelease, so the window
// is drawn in one drag.
void TMavMainForm::VindueButtonClick() {
    if (machine.checkDrawing()) return;
    machine.setState(1, 1);
    machine.ClickStep = 1;
    machine.FunctionText = QStringLiteral("Zoom ind");
    machine.wr_status(machine.FunctionText);
    machine.wr_prompt(QStringLiteral(" Udpeg 1. punkt ..."));
    setCanvasCursor(4);
    machine.popup = CanvasPopup::None;
    putNavigationButtonsDown(zoomInButton);
}

// In state 933 each click zooms out through Zoomud2Click, and the state stays on for further
// clicks.
void TMavMainForm::ZoomUdButtonClick() {
    if (machine.checkDrawing()) return;
    machine.setState(933, 0);
    machine.FunctionText = QStringLiteral("Zoom ud");
    machine.wr_status(machine.FunctionText);
    machine.popup = CanvasPopup::None;
    setCanvasCursor(5);
    putNavigationButtonsDown(zoomOutButton);
}

// State 4 with substate 1 is the drag: the press stores the start, the moves shift the painted
// picture, and the release moves the view itself.
void TMavMainForm::PanButtonClick() {
    if (machine.checkDrawing()) return;
    machine.setState(4, 1);
    machine.ClickStep = 1;
    setCanvasCursor(1);
    machine.FunctionText = QStringLiteral("Panorer");
    machine.wr_status(machine.FunctionText);
    machine.wr_prompt(QStringLiteral(" Udpeg punkt og træk ..."));
    machine.popup = CanvasPopup::None;
    putNavigationButtonsDown(panButton);
}

// Substate 15 takes two points whose direction becomes the view's angle; no rectangle is drawn
// while picking.
void TMavMainForm::Udpeg2punkter1Click() {
    if (machine.checkDrawing()) return;
    machine.setState(1, 15);
    machine.ClickStep = 1;
    machine.FunctionText = QStringLiteral("Rotation (Vindue)");
    machine.wr_status(machine.FunctionText);
    machine.wr_prompt(QStringLiteral(" Udpeg 1. punkt ..."));
    setCanvasCursor(cursorSystemCross);
    machine.popup = CanvasPopup::None;
}

// Substate 11 collects two corners and shows their coordinates as text in windowPickSecond.
void TMavMainForm::VisKoordinater1Click() {
    machine.setState(1, 11);
    machine.ClickStep = 1;
    machine.FunctionText = QStringLiteral("Vis koordinater");
    machine.wr_status(machine.FunctionText);
    machine.wr_prompt(QStringLiteral(" Udpeg 1. punkt ..."));
    setCanvasCursor(cursorSystemCross);
    machine.popup = CanvasPopup::None;
}

void TMavMainForm::Boks1Click() {
    DrawingState& d = drawing();
    warnCurrentCode(d, d.activeCode);
    // A command already under way is not replaced. The flag is set at the end of this method and
    // cleared in windowPickSecond when the box is finished.
    if (machine.CommandRunning) return;
    machine.FunctionText = QStringLiteral("Boks");
    machine.wr_status(machine.FunctionText);
    dialogServices().writeResultHeading(machine.FunctionText);
    setCanvasCursor(17);
    machine.popup = CanvasPopup::Drawing;
    // Copied before the first corner is taken, so undo returns to the drawing without the box.
    copyUndoData(d, machine.FunctionText);
    machine.setState(1, 5);
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral(" Udpeg 1. hjørne"));
    machine.CommandRunning = true;
}

// --- Zoom, centre, scale ----------------------------------------------------------------------

QSize TMavMainForm::canvasPixels() const {
    // At least 1 by 1 even for a collapsed canvas, because callers divide by these sizes.
    return Image1->size().expandedTo(QSize(1, 1));
}

void TMavMainForm::showNewWindow() {
    plotpunkter(0);
}

// The rubber band is held in pixels, and any change of window moves the pixel of the last point.
// Both ends are set to that point again, or the next line would start from where it used to be on
// screen. Without points there is nothing to anchor.
void TMavMainForm::reanchorRubberBand() {
    const DrawingState& d = drawing();
    if (!d.pointTail) return;
    lastPick = rubberEnd = worldToScreen(d, d.pointTail->xp, d.pointTail->yp);
}

// Zooms in at the mouse position. A refused zoom changes nothing, so it skips both the redraw and
// the new anchor.
void TMavMainForm::Zoomind2Click() {
    DrawingState& d = drawing();
    const QPointF p = screenToWorldSnap(d, machine.MouseX, machine.MouseY);
    if (!zoomByTwo(d, p.x(), p.y(), true)) return;
    showNewWindow();
    reanchorRubberBand();
}

void TMavMainForm::Zoomud2Click() {
    DrawingState& d = drawing();
    const QPointF p = screenToWorldSnap(d, machine.MouseX, machine.MouseY);
    if (!zoomByTwo(d, p.x(), p.y(), false)) return;
    showNewWindow();
    reanchorRubberBand();
}

// Moves the window's centre to the mouse position without changing the scale.
void TMavMainForm::Vindue3Click() {
    DrawingState& d = drawing();
    const QPointF p = screenToWorldSnap(d, machine.MouseX, machine.MouseY);
    centreWindowOn(d, p.x(), p.y());
    showNewWindow();
    reanchorRubberBand();
}

void TMavMainForm::VindueCenter2Click() {
    DrawingState& d = drawing();
    const QPointF p = screenToWorldSnap(d, machine.MouseX, machine.MouseY);
    // Shown in the project's axis order, northing and easting as the read-out shows them.
    const bool en = suite().axisOrder == QLatin1String("EN");
    const double north = p.y(), east = negatedEasting() ? -p.x() : p.x();
    // With axis order "EN" the two fields swap places. For x = -500 and y = 6200 with negated
    // easting the fields hold 500 and 6200, otherwise 6200 and 500. The third field is the present
    // window width.
    CoordValues values{en ? east : north, en ? north : east, currentView(d).xmax - currentView(d).xmin};
    TgetCoordF dialog(values, this);
    dialog.setWindowTitle(QStringLiteral("Vindue center"));
    dialog.setLabels(QString(), QString(), QStringLiteral("Min. str."));
    if (dialog.exec() != QDialog::Accepted) return;
    // Undoes the swap made when the fields were filled, so the two places must be changed
    // together.
    const double n = en ? values.second : values.first, e = en ? values.first : values.second;
    // A missing number or a size of 0 or below leaves the window as it is, without a message.
    if (IsUndef(n) || IsUndef(e) || IsUndef(values.third) || values.third <= 0) return;
    // Has to come before the new window is placed, since it keeps the one still shown for "Forrige
    // vindue".
    rememberPreviousView(d);
    placeSquareWindow(d, negatedEasting() ? -e : e, n, values.third, canvasPixels());
    showNewWindow();
    reanchorRubberBand();
}

// "Zoom vindue": the magnifier over the map.
void TMavMainForm::Zoomvindue1Click() {
    zoomF->show();
    zoomF->raise();
}

// The qualified call reaches the free function, which the member would otherwise hide. Only a
// window that would become too small gives a message; one out of range is dropped silently.
void TMavMainForm::zoomInOut(double factor) {
    switch (kvp::zoomInOut(drawing(), factor, geographicCoordinates())) {
    case ZoomResult::TooSmall:
        dialogServices().ShowError(QStringLiteral("Der kan ikke zoomes mere ind !"));
        return;
    case ZoomResult::OutOfRange: return;
    case ZoomResult::Done: break;
    }
    showNewWindow();
    reanchorRubberBand();
    // Set afresh after the redraw from the state alone: true in state 201, and in state 2 unless
    // new_type is 11.
    machine.CommandRunning = (machine.State == 2 && machine.new_type != 11) || machine.State == 201;
}

// Only the sign of the wheel step counts, so a fast turn reported as one event zooms once. A
// sideways wheel gives 0 and does nothing.
void TMavMainForm::wheelEvent(QWheelEvent* event) {
    event->accept();
    // A wheel step arriving during a redraw is dropped, so that the window does not change under
    // the drawing in progress.
    if (machine.RedrawBusy) return;
    const int delta = event->angleDelta().y();
    if (delta > 0)
        zoomInOut(wheelInFactor);
    else if (delta < 0)
        zoomInOut(wheelOutFactor);
    statusBar()->repaint();
}

// computeExtents works on the canvas size kept in the drawing state, so the size is refreshed
// first, with 1 as the least value.
void TMavMainForm::Tilpasvalgte1Click() {
    DrawingState& d = drawing();
    d.canvasWidth = std::max(1, Image1->width());
    d.canvasHeight = std::max(1, Image1->height());
    computeExtents(d, true);
    plotpunkter(0);
}

void TMavMainForm::ZoomSkale1Click() {
    DrawingState& d = drawing();
    // The present scale is offered as a whole number, so 1000.4 is shown as 1000.
    const std::optional<QString> answer =
        dialogServices().InputText(QString::number(qint64(std::nearbyint(d.curScale))), QStringLiteral("Indtast målestok"));
    if (!answer) return;
    // A scale of 0 or below would divide by zero or turn the window inside out.
    const std::optional<int> n = parsePositiveInteger(*answer);
    if (!n) {
        dialogServices().ShowError(QStringLiteral("'") + *answer + QStringLiteral("' er ikke en gyldig heltalsværdi"));
        return;
    }
    // Rounded to whole pixels: 96 pixels per inch divided by 2.54 is 37.8, which becomes 38.
    const int pixelsPerCm = int(std::lround(renderer.pixelsPerInch / 2.54));
    const double half = zoomToScale(d, *n, pixelsPerCm, canvasPixels());
    LogWrite(QStringLiteral("canvasHeightMap = ") + QString::number(half));
    // half is stretched by the canvas width over its shorter side. On a canvas of 800 by 400 a
    // half of 100 is logged as a width of 200.
    LogWrite(QStringLiteral("canvasWidthMap = ") + QString::number(half * canvasPixels().width() /
                                                                    std::min(canvasPixels().width(), canvasPixels().height())));
    plotpunkter(0);
}

void TMavMainForm::Opdatr1Click() {
    plotpunkter(0);
}

// False means there is no earlier window to return to, and then the redraw is saved.
// ToolButton21Click does the same in the other direction.
void TMavMainForm::ToolButton20Click() {
    if (previousWindow(drawing())) showNewWindow();
}

void TMavMainForm::ToolButton21Click() {
    if (nextWindow(drawing())) showNewWindow();
}

// Switches to one of the four stored views; a number outside 1 to 4 is ignored, as it would index
// past the used entries.
void TMavMainForm::selectView(int view) {
    if (view < 1 || view > 4) return;
    DrawingState& d = drawing();
    // A view that never had a window starts from the one shown.
    const view_type& target = d.viewTable[std::size_t(view)];
    // Less than 0.01 in either direction counts as never set. The shown window is copied without
    // its rotation, and this must come before viewIdx changes, while currentView still gives the
    // old view.
    if (target.xmax - target.xmin < 0.01 || target.ymax - target.ymin < 0.01) {
        view_type copy = currentView(d);
        copy.rot = 0;
        d.viewTable[std::size_t(view)] = copy;
    }
    d.viewIdx = view;
    // Menu and tool bar are both set because the view can be chosen from either. setChecked does
    // not emit triggered, so this method is not entered again.
    if (viewButtons[std::size_t(view)]) viewButtons[std::size_t(view)]->setChecked(true);
    if (viewMenuEntries[std::size_t(view)]) viewMenuEntries[std::size_t(view)]->setChecked(true);
    plotpunkter(0);
}

// copy() makes a separate image, so the snapshot stays as it is while the canvas goes on drawing
// into its own.
void TMavMainForm::takeViewSnapshot() {
    const int v = drawing().viewIdx;
    if (v >= 1 && v <= 4) ViewSnapshots[std::size_t(v)] = Image1->Bitmap.copy();
}

// Shows the last snapshot of a view under its tool button; view must be 1 to 4. A view without a
// snapshot has an empty image.
void TMavMainForm::showViewPreview(int view, QWidget* button) {
    if (!mavKeys.miniViews || !WinSelectF) return;
    auto* preview = static_cast<QLabel*>(WinSelectF);
    const QSize canvas = canvasPixels();
    // The width is fixed at 400 and the height follows the canvas: 1000 by 600 gives 400 by 240.
    preview->resize(400, int(std::lround(400.0 * canvas.height() / canvas.width())));
    // The label is a window of its own and needs screen coordinates: across it follows the button,
    // down it starts 70 pixels below the top of the canvas.
    const QPoint at = mapToGlobal(QPoint(button->mapTo(this, QPoint(0, 0)).x(), Image1->y() + 70));
    preview->move(at);
    preview->setPixmap(QPixmap::fromImage(ViewSnapshots[std::size_t(view)]));
    preview->show();
    // Gives the activation back to the main window, so that the preview does not take the
    // keyboard.
    activateWindow();
}

// selectedIndex counts from 1 and is shared by the three stepping commands, so this also resets
// where the next step starts.
void TMavMainForm::N1valgte1Click() {
    selectedIndex = 1;
    centreOnSelected(drawing(), 1);
    plotpunkter(0);
}

void TMavMainForm::Nste1Click() {
    DrawingState& d = drawing();
    ++selectedIndex;
    // Past the end the index returns to the last point: with 3 selected, a step from 3 goes to 4
    // and back to 3, with a message. The view is centred again all the same.
    if (selectedIndex > d.selCount) {
        selectedIndex = d.selCount;
        dialogServices().ShowError(QStringLiteral("Sidst valgte punkt !"));
    }
    centreOnSelected(d, selectedIndex);
    plotpunkter(0);
}

// The counterpart of Nste1Click: at the first point the index stays at 1 and a message is shown.
void TMavMainForm::Sidste1Click() {
    if (selectedIndex <= 1) {
        selectedIndex = 1;
        dialogServices().ShowError(QStringLiteral("Først valgte punkt !"));
    } else {
        --selectedIndex;
    }
    centreOnSelected(drawing(), selectedIndex);
    plotpunkter(0);
}

void TMavMainForm::Rotationudsnit1Click() {
    machine.FunctionText = QStringLiteral("Rotér udsnit");
    DrawingState& d = drawing();
    // Offers the view's present angle, so an unchanged answer keeps the rotation.
    const std::optional<double> angle = inputReal(QStringLiteral(" Vinkel: "), currentView(d).rot, 8, 3);
    if (!angle) return;
    turnView(d, *angle);
    // The plot box is put out of sight on a turn, here as well as when turning by two points.
    renderer.plotBoxShown = false;
    plotpunkter(0);
}

// Sets the size of the canvas rather than of the window; cancelling either question changes
// nothing.
void TMavMainForm::VindueStrrelse1Click() {
    // A size of 0 or below is asked again, as a text that is no number is.
    const auto askSize = [](const QString& prompt, int preset) -> std::optional<int> {
        for (;;) {
            const std::optional<int> v = inputInteger(prompt, preset);
            // Leaves the loop on cancel or on a positive number, so the caller can use the value
            // without testing it again.
            if (!v || *v > 0) return v;
        }
    };
    const std::optional<int> w = askSize(QStringLiteral("Indtast bredde i pixels"), Image1->width());
    if (!w) return;
    const std::optional<int> h = askSize(QStringLiteral("Indtast højde i pixels"), Image1->height());
    if (!h) return;
    // What the window needs around the canvas. With a window of 1100 by 900 and a canvas of 1000
    // by 700 this is 100 by 200, so a request for 800 by 600 makes the window 900 by 800.
    const QSize around = size() - Image1->size();
    QRect frame(pos(), QSize(*w, *h) + around);
    if (const QScreen* s = screen()) {
        const QRect screenRect = s->availableGeometry();
        // A window wider than the screen is cut to the available width and moved to the left edge;
        // the next line does the same for the height.
        if (screenRect.width() < frame.width()) frame.setRect(1, frame.top(), screenRect.width(), frame.height());
        if (screenRect.height() < frame.height()) frame.setRect(frame.left(), 1, frame.width(), screenRect.height());
    }
    move(frame.topLeft());
    resize(frame.size());
}

void TMavMainForm::N112Click(int size) {
    renderer.settings.cloudPixelSize = size;
    updateChecks();
    plotpunkter(0);
}

// Takes a canvas pixel and converts it, since QCursor works in screen coordinates.
void TMavMainForm::ImageGotoXY(int x, int y) {
    QCursor::setPos(Image1->mapToGlobal(QPoint(x, y)));
}

// --- Clicks, moves and releases on the canvas -------------------------------------------------

bool TMavMainForm::navigationMouseDown(QPoint pos) {
    // Returns true when a navigation command has used the click, and false when it is left to
    // others. ClickStep tells the first corner from the second.
    switch (machine.State) {
    case 1:
        if (machine.ClickStep == 1)
            windowPickDown(pos);
        else
            windowPickSecond(pos);
        return true;
    case 4:
        if (machine.SubState != 1) return false;
        // A further press before the release is used up but does not move the start of the drag.
        if (machine.ClickStep == 1) {
            dragStart = pos;
            machine.ClickStep = 2;
            lastPick = rubberEnd = pos;
        }
        return true;
    case 933: Zoomud2Click(); return true;
    default: return false;
    }
}

// Stores the first corner twice: as a pixel in dragStart for the feedback and, for the substates
// that snap, as a map position in windowCorner1.
void TMavMainForm::windowPickDown(QPoint pos) {
    DrawingState& d = drawing();
    dragStart = pos;
    bool snapped = false;
    if (usesFirstCornerSnap(machine.SubState)) {
        windowCorner1 = snappedCorner(*this, dragStart, snapped);
    } else if (machine.SubState == 5) {
        // The code for the box's points is built from the active code now, before the points are
        // created by the second click.
        d.curPkode = MakePktnr(d.activeCode, QLatin1Char('1'), QLatin1Char('0'));
        d.drawingChanged = true;
        windowCorner1 = snappedCorner(*this, dragStart, snapped);
        // With no snap target the start pixel moves to the grid node, so the rectangle is drawn
        // from where the corner will really lie.
        if (!snapped && gridSnapOn()) dragStart = gridNode(dragStart);
    }
    machine.ClickStep = 2;
    lastPick = rubberEnd = dragStart;
    machine.wr_prompt(QStringLiteral("Udpeg 2. punkt"));
}

// Finishes the pick by substate. The corners may have been clicked in any order, so users of the
// area must sort them where order matters.
void TMavMainForm::windowPickSecond(QPoint pos) {
    DrawingState& d = drawing();
    dragEnd = pos;
    const int sub = machine.SubState;
    // Two picks in the same pixel column or row span no area, and nothing is carried out. The box
    // command then still waits for its second corner, while the others end below.
    if (dragEnd.x() != dragStart.x() && dragEnd.y() != dragStart.y()) {
        bool snapped = false;
        // Substate 5 is not in this group and snaps its second corner in its own case.
        if (usesFirstCornerSnap(sub)) windowCorner2 = snappedCorner(*this, dragEnd, snapped);
        switch (sub) {
        case 1: {
            const QPointF a = screenToWorld(d, dragStart.x(), dragStart.y());
            const QPointF b = screenToWorld(d, dragEnd.x(), dragEnd.y());
            if (!zoomToRectangle(d, a, b, canvasPixels(), geographicCoordinates()))
                dialogServices().ShowError(QStringLiteral("Udsnit kan ikke blive mindre!"));
            plotpunkter(0);
            break;
        }
        case 3: printAreaPicked(); break;           // printing: the print area
        case 4: savePictureCutOut(dragEnd); break; // pictures: "Gem &udsnit"
        case 5: {
            windowCorner2 = snappedCorner(*this, dragEnd, snapped);
            const double x1 = windowCorner1.x(), y1 = windowCorner1.y();
            const double x2 = windowCorner2.x(), y2 = windowCorner2.y();
            // The box has no height of its own, so its four corners are created with an undefined
            // one.
            const double z = undefReal;
            addClosedQuadrangle(d, true, {FigurePoint{x1, y1, z}, {x2, y1, z}, {x2, y2, z}, {x1, y2, z}});
            plotpunkter(0);
            // Ready for another box: state and substate stay, and the next click is a first corner
            // again. The cleared flag also lets a new command start.
            machine.ClickStep = 1;
            machine.CommandRunning = false;
            return;
        }
        case 11: {
            const QPointF p1 = windowCorner1, p2 = windowCorner2;
            QString text;
            // Values below 180 are taken as degrees and written as one line: smallest x, smallest
            // y, largest x, largest y.
            if (std::fabs(p1.x()) < 180) {
                text = QStringList{FormatGeo(std::min(p1.x(), p2.x())).trimmed(), FormatGeo(std::min(p1.y(), p2.y())).trimmed(),
                                   FormatGeo(std::max(p1.x(), p2.x())).trimmed(), FormatGeo(std::max(p1.y(), p2.y())).trimmed()}
                           .join(u',');
            } else {
                // Projected eastings are stored negated, so the sign is turned for display.
                // Corners (-600, 100) and (-500, 200) give a = 600, c = 500, b = 100 and e = 200.
                const QString a = FormatCoord(-std::min(p1.x(), p2.x())).trimmed();
                const QString c = FormatCoord(-std::max(p1.x(), p2.x())).trimmed();
                const QString b = FormatCoord(std::min(p1.y(), p2.y())).trimmed();
                const QString e = FormatCoord(std::max(p1.y(), p2.y())).trimmed();
                // Writes the two corners in both axis orders, parted by #. Number format aside,
                // the example gives 600,100#500,200#100,600#200,500.
                text = QStringList{a + u',' + b, c + u',' + e, b + u',' + a, e + u',' + c}.join(u'#');
            }
            commandServices().info_win(text);
            break;
        }
        case 7: // grid file (mavmain_solids.cpp)
            // This case and the next two leave the pick state before their work starts, and return
            // so that it is not left a second time at the end.
            machine.InfoState();
            writeTerrainAscGrid(windowCorner1, windowCorner2);
            return;
        case 8: // terrain picture (mavmain_grids.cpp)
            machine.InfoState();
            makeTerrain3D(windowCorner1, windowCorner2);
            return;
        case 13: // triangles from the terrain grid (mavmain_terrain.cpp)
            machine.InfoState();
            trianglesFromGridPick(windowCorner1, windowCorner2);
            return;
        case 6: // web services: the map of the area (mavmain_web.cpp)
            wmsAreaPicked(windowCorner1, windowCorner2);
            break;
        case 9: // web services: the feature update of the area (mavmain_web.cpp)
            startWfsRun(windowCorner1, windowCorner2);
            break;
        case 12: // web services: the coverage of the area (mavmain_web.cpp)
            // The smallest and largest values are sorted out here, so the corners can be picked in
            // any order.
            getWCSArea(suite().wcsIndex, std::min(windowCorner1.x(), windowCorner2.x()),
                       std::min(windowCorner1.y(), windowCorner2.y()), std::max(windowCorner1.x(), windowCorner2.x()),
                       std::max(windowCorner1.y(), windowCorner2.y()));
            break;
        case 14: // the GIS import window's area (mavmain_gis.cpp)
            shapeAreaPick(windowCorner1, windowCorner2);
            break;
        case 15: {
            const std::optional<double> angle = viewAngleOfTwoPoints(windowCorner1, windowCorner2);
            // Without an angle the view is left alone, but the command still ends below.
            if (!angle) break;
            LogWrite(QStringLiteral("Map angle; ") + QString::number(*angle));
            turnView(d, *angle);
            renderer.plotBoxShown = false;
            plotpunkter(0);
            break;
        }
        default: break;
        }
    }
    // The box command stays active for further corners; the other substates that come this far
    // fall back to the info state.
    if (sub != 5) machine.InfoState();
}

// Ends a press in the zoom window command: a real drag zooms to the rectangle, while a mere click
// zooms in by two around the point.
void TMavMainForm::zoomWindowRelease(QPoint pos) {
    DrawingState& d = drawing();
    if (isZoomDrag(dragStart, pos)) {
        const QPointF a = screenToWorldSnap(d, dragStart.x(), dragStart.y());
        const QPointF b = screenToWorldSnap(d, pos.x(), pos.y());
        if (!zoomToRectangle(d, a, b, canvasPixels(), geographicCoordinates()))
            dialogServices().ShowError(QStringLiteral("Udsnit kan ikke blive mindre!"));
    } else {
        const QPointF p = screenToWorldSnap(d, pos.x(), pos.y());
        zoomByTwo(d, p.x(), p.y(), true);
    }
    // Runs after the window has changed and before the redraw, so that the grid suits the new
    // scale.
    checkGridVisibility(d);
    showNewWindow();
    reanchorRubberBand();
    // The state is kept, so the next press starts another zoom window.
    machine.ClickStep = 1;
}

// lastPick is the fixed corner, lastEnd the moving corner as last drawn and rubberEnd its new
// place. The caller must save the old end before overwriting it, or the old rectangle cannot be
// wiped.
void TMavMainForm::drawPickRectangle(QPoint lastEnd) {
    QImage& overlay = Image1->drawBitmap;
    if (overlay.isNull()) return;
    QPainter p(&overlay);
    // Source mode replaces the pixels together with their alpha. In the default mode a transparent
    // fill would erase nothing, and the translucent red would grow denser with each move.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // What lay under the old rectangle is the back buffer again.
    p.fillRect(rectangleBetween(lastPick, lastEnd), Qt::transparent);
    p.fillRect(rectangleBetween(lastPick, rubberEnd), pickRectangleColour);
    p.end();
    Image1->update();
}

// Erases the old cross at its remembered place and, when show is true, draws a new one across the
// whole overlay. With show false the position given does not affect the picture.
void TMavMainForm::drawCrosshair(bool show, QPoint at) {
    QImage& overlay = Image1->drawBitmap;
    if (overlay.isNull()) return;
    QPainter p(&overlay);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // crossAt is where the lines were really drawn, so they are removed there even when the
    // pointer has moved on.
    if (crossShown) {
        p.fillRect(QRect(0, crossAt.y(), overlay.width(), 1), Qt::transparent);
        p.fillRect(QRect(crossAt.x(), 0, 1, overlay.height()), Qt::transparent);
    }
    crossShown = show;
    crossAt = at;
    if (show) {
        // The background's opposite colour, so that the lines show on any map.
        const int32_t background = PaletteColor(renderer.settings.backgroundColour);
        // The colour holds red in the lowest byte, then green and blue. Pure red, 0x0000ff, gives
        // a line of 0, 255, 255; a white background gives black, and no background colour gives
        // white.
        const QColor line = background == noColour
                                ? QColor(Qt::white)
                                : QColor(255 - (background & 0xff), 255 - ((background >> 8) & 0xff),
                                         255 - ((background >> 16) & 0xff));
        p.fillRect(QRect(0, at.y(), overlay.width(), 1), line);
        p.fillRect(QRect(at.x(), 0, 1, overlay.height()), line);
    }
    p.end();
    Image1->update();
}

void TMavMainForm::navigationMouseMove(QPoint pos, Qt::MouseButtons buttons) {
    // The old crosshair goes first and the new one is drawn last, over the command's figure.
    const bool hadCrosshair = crossShown;
    if (crossShown) drawCrosshair(false, pos);
    // With the crosshair on, the position itself jumps to the grid node, so the figure, the lines
    // and the read-out all use the same place.
    if (machine.CrosshairCursor && gridSnapOn()) pos = gridNode(pos);
    if (machine.State == 1 && machine.ClickStep == 2 && machine.SubState != 15) {
        QPoint pointer = pos;
        // The box and the grid file follow the grid even without the crosshair, so the rectangle
        // shows the area in grid steps.
        if ((machine.SubState == 5 || machine.SubState == 7) && gridSnapOn()) pointer = gridNode(pointer);
        // Worked out again from the map position at each move, so the fixed corner stays right if
        // the view has changed since the first click.
        if (machine.SubState == 5) lastPick = worldToScreen(drawing(), windowCorner1.x(), windowCorner1.y());
        // Kept because rubberEnd is overwritten next, and the old rectangle has to be erased
        // first.
        const QPoint lastEnd = rubberEnd;
        rubberEnd = pointer;
        drawPickRectangle(lastEnd);
    } else if (machine.State == 4 && machine.SubState == 1 && machine.ClickStep == 2 && (buttons & Qt::LeftButton)) {
        // During the drag only the finished picture is painted with an offset, which needs no
        // redraw of the data; the view changes when the button is released.
        Image1->panOffset = pos - dragStart;
        Image1->update();
    }
    if (machine.CrosshairCursor) {
        drawCrosshair(true, pos);
        // The drawn lines take the place of the pointer. The branch below brings the pointer back
        // once, when the crosshair has just been switched off.
        Image1->setCursor(Qt::BlankCursor);
    } else if (hadCrosshair) {
        machine.setCursor();
    }
    // With automatic snapping on, the read-out is not written from here in states 2 and 201.
    const bool autoSnapPause = mavKeys.autoSnap && (machine.State == 2 || machine.State == 201);
    if (machine.State != 999 && !autoSnapPause) showCoordinateReadout(pos.x(), pos.y());
}

void TMavMainForm::navigationMouseUp(QPoint pos) {
    // Only the zoom window ends on release; the other commands of state 1 take their second corner
    // from a second press.
    if (machine.State == 1 && machine.ClickStep == 2 && machine.SubState == 1) {
        zoomWindowRelease(pos);
        return;
    }
    if (machine.State != 4 || machine.SubState == 2 || machine.SubState == 3) return;
    if (machine.ClickStep == 2) {
        // Cleared before the redraw, or the new picture would be painted shifted by the drag as
        // well.
        Image1->panOffset = QPoint();
        // False means that the view did not move. The canvas is then only repainted, to put the
        // picture back in its place.
        if (panViewByDrag(drawing(), dragStart, pos))
            showNewWindow();
        else
            Image1->update();
    }
    machine.ClickStep = 1;
}

// --- Status bar -------------------------------------------------------------------------------

QRgb TMavMainForm::canvasPixel(int x, int y) const {
    // Composed as the canvas paints itself: the back buffer under the overlay.
    QImage dot(1, 1, QImage::Format_RGB32);
    // Black remains where neither image has a pixel, for instance outside the map picture.
    dot.fill(Qt::black);
    QPainter p(&dot);
    if (!Image1->Bitmap.isNull()) p.drawImage(QPoint(0, 0), Image1->Bitmap, QRect(x, y, 1, 1));
    // Drawn in the default mode, so a translucent overlay such as the red pick rectangle mixes
    // with the map just as on screen.
    if (!Image1->drawBitmap.isNull()) p.drawImage(QPoint(0, 0), Image1->drawBitmap, QRect(x, y, 1, 1));
    p.end();
    return dot.pixel(0, 0);
}

void TMavMainForm::showCoordinateReadout(int x, int y) {
    ReadoutRequest r;
    // Clamped before the conversion, so a stray stored number cannot become an unknown mode: 7
    // turns into 3.
    r.mode = ReadoutMode(std::clamp(coordDisplayMode, 0, 3));
    r.column = x;
    r.row = y;
    r.height = drawing().activeHeight; // the active height ("Kote")
    // While a second corner is awaited, the fixed corner goes along, so the read-out can relate to
    // the rectangle as well as to the pointer.
    if ((machine.State == 1 && machine.ClickStep == 2) ||
        (machine.State == 12 && machine.SubState == 2 && machine.ClickStep == 2))
        r.rectangleStart = lastPick;
    // Fetched for the pixel mode alone, since it means painting an image at each mouse move.
    if (r.mode == ReadoutMode::Pixel) r.pixel = canvasPixel(x, y);
    machine.wr_coord(coordinateReadout(drawing(), r));
}

// Compares with the left edges of the panels, so a gap between two panels counts to the one on its
// left. Right of the last panel gives -1.
int TMavMainForm::statusPanelAt(int x) const {
    if (x < panels[1]->geometry().left()) return 0;
    if (x < panels[2]->geometry().left()) return 1;
    if (x <= panels[2]->geometry().right()) return 2;
    return -1;
}

void TMavMainForm::StatusBar1DblClick() {
    const DrawingState& d = drawing();
    // Pixels per metre, with 1 as stand-by so that an unset scale does not divide by zero. A
    // canvas 800 pixels wide at 4 pixels per metre is shown as 200.
    const double perMetre = d.scaleY > 0 ? d.scaleY : 1;
    setPanel(1, formatScaleText(d.curScale, Image1->width() / perMetre, Image1->height() / perMetre));
    // The scale text is refreshed by a double click anywhere on the bar, but the choice of
    // read-out opens only over the third panel. statusMouseX must have been set by
    // navigationFilter first.
    if (statusPanelAt(statusMouseX) != 2) return;
    const int chosen = commandServices().chooseItem(readoutChoices(suite().coordSystem), coordDisplayMode);
    // A result outside 0 to 3, as when nothing was chosen, keeps the present mode.
    if (chosen >= 0 && chosen <= 3) coordDisplayMode = chosen;
}

// Event filter for the status bar and the view buttons. Returning true stops the event, which is
// done only for the double click; the others go on to their widget.
bool TMavMainForm::navigationFilter(QObject* watched, QEvent* event) {
    if (watched == statusBar()) {
        if (event->type() == QEvent::MouseMove) {
            const int x = int(static_cast<QMouseEvent*>(event)->position().x());
            statusMouseX = x;
            const int panel = statusPanelAt(x);
            if (panel == 0) setPanel(0, QStringLiteral("Valgte: ") + QString::number(drawing().selCount));
            // The hint belongs to the coordinate panel; an empty text removes it over the others,
            // as the bar has one tool tip for its whole width.
            statusBar()->setToolTip(panel == 2 ? coordinatePanelHint(suite().coordSystem, drawing().crossVisible,
                                                                     drawing().crossInterval)
                                               : QString());
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            statusMouseX = int(static_cast<QMouseEvent*>(event)->position().x());
            StatusBar1DblClick();
            return true;
        }
        return false;
    }
    // Most events are sorted out here, before the buttons are searched.
    if (event->type() != QEvent::Enter && event->type() != QEvent::Leave) return false;
    for (int i = 1; i <= 4; ++i) {
        QAction* a = viewButtons[std::size_t(i)];
        // The tool bar makes the button widget for an action, so the watched object is compared
        // with that widget and not with the action.
        if (!a || watched != toolBar->widgetForAction(a)) continue;
        if (event->type() == QEvent::Enter)
            showViewPreview(i, static_cast<QWidget*>(watched));
        else if (mavKeys.miniViews && WinSelectF)
            WinSelectF->hide();
    }
    return false;
}

} // namespace kvp
