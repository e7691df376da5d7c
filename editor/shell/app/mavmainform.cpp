#include "editor/shell/app/mavmainform.h"

#include "common/data/cataloguelines.h"
#include "common/data/projectfolder.h"
#include "common/dialogs/dropfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/recentfiles.h"
#include "common/dialogs/records/windowplacement.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/undostore.h"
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
#include <QStatusBar>
#include <QToolBar>

namespace kvp {

// --- Canvas -----------------------------------------------------------------------------------

MapCanvas::MapCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void MapCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (Bitmap.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(0, 0, Bitmap);
    if (!drawBitmap.isNull()) p.drawImage(0, 0, drawBitmap);
}

void MapCanvas::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event);
}
void MapCanvas::resizeEvent(QResizeEvent*) {
    emit resized();
}

// --- Main window ------------------------------------------------------------------------------

TMavMainForm::TMavMainForm(QWidget* parent) : QMainWindow(parent), renderer(drawing()) {
    machine.setState(999, 0);
    Image1 = new MapCanvas(this);
    setCentralWidget(Image1);
    for (int i = 0; i < 3; ++i) {
        panels[i] = new QLabel(this);
        panels[i]->setMinimumWidth(i == 2 ? 300 : 200);
        statusBar()->addWidget(panels[i], i == 2 ? 1 : 0);
    }
    buildMenus();
    connect(Image1, &MapCanvas::mouseDown, this, &TMavMainForm::Image1MouseDown);
    connect(Image1, &MapCanvas::resized, this, [this] {
        if (!machine.RedrawBusy && machine.State != 999) plotpunkter(0);
    });
    drop = new TDragFilesTrg(this);
    drop->setTarget(Image1);
    drop->setEnabled(true);
    connect(drop, &TDragFilesTrg::OnDrop, this, [this](TDragFilesTrg* sender) {
        if (sender->FileCount() > 0) loadDroppedOrRecent(sender->FileList().first().trimmed(), true);
    });
    setDrawingServices(DrawingServices{this, this, this, nullptr});
    resize(1200, 800);
    mavKeys = RestoreMAVKeys(mavKeys);
    applyMavKeys();
    updateChecks();
    RestoreWindowPlacement(this, winStateName);
}

void TMavMainForm::applyMavKeys() {
    drawing().undoEnabled = mavKeys.undoEnabled;
    renderer.settings.lineAntiAliasing = mavKeys.AALines;
    renderer.settings.markSelected = mavKeys.vis_selected;
    machine.ShowFunctionWindow = mavKeys.shFunktion;
}

void TMavMainForm::updateChecks() {
    const RenderSettings& r = renderer.settings;
    const std::pair<QAction*, bool> checks[] = {
        {undoSwitch, drawing().undoEnabled},
        {aaLinesAction, mavKeys.AALines},
        {visSelectedAction, mavKeys.vis_selected},
        {keyActions[0], mavKeys.autoAccept},
        {keyActions[1], mavKeys.autoSnap},
        {keyActions[2], mavKeys.autoLabel},
        {keyActions[3], mavKeys.miniViews},
        {displayActions[0], r.showSymbols},
        {displayActions[1], r.showTexts},
        {displayActions[2], r.ftolk},
        {displayActions[3], r.ktolk},
        {displayActions[4], r.splineOn},
        {displayActions[5], r.lineTypesOn},
        {displayActions[6], r.lineWidthsOn},
        {displayActions[7], r.scaleVisibilityOn},
        {displayActions[8], r.showGrid},
        {displayActions[9], r.showPictures},
    };
    for (const auto& [action, on] : checks)
        if (action) action->setChecked(on);
    if (undoAction) undoAction->setEnabled(drawing().undoEnabled);
}

TMavMainForm::~TMavMainForm() {
    setDrawingServices(DrawingServices{});
}

void TMavMainForm::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Filer"));
    QAction* ny = file->addAction(QStringLiteral("&Ny"), this, &TMavMainForm::New1Click);
    ny->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    QAction* open = file->addAction(QStringLiteral("Å&bn..."), this, &TMavMainForm::Open1Click);
    open->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    QAction* save = file->addAction(QStringLiteral("&Gem"), this, &TMavMainForm::Save1Click);
    file->addAction(QStringLiteral("Ge&m som..."), this, &TMavMainForm::SaveAs1Click);
    file->addSeparator();
    file->addAction(QStringLiteral("Tekst &Editor"), this, &TMavMainForm::TekstEditor1Click);
    file->addAction(QStringLiteral("&Projekt genvej"), this, [this] { ProjektGenvej1Click(); });
    file->addSeparator();
    QMenu* recentMenu = file->addMenu(QStringLiteral("Seneste filer"));
    recent = new TRecentFileList2(this);
    recent->setFileMenu(recentMenu);
    recent->setIniFileName(QStringLiteral("software\\Kvp\\mav"));
    recent->setMaxRecFiles(8);
    recent->CreateFileList();
    connect(recent, &TRecentFileList2::OnClick, this,
            [this](QAction*, const QString& f) { loadDroppedOrRecent(f.trimmed(), false); });
    file->addSeparator();
    file->addAction(QStringLiteral("&Afslut"), this, &TMavMainForm::Exit1Click);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Editér"));
    undoAction = edit->addAction(QStringLiteral("&Undo"), this, &TMavMainForm::Undo2Click);
    undoAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    edit->addAction(QStringLiteral("&Fortryd slet"))->setEnabled(false);
    QAction* copy = edit->addAction(QStringLiteral("&Kopiér"), this, &TMavMainForm::Kopier1Click);
    copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    edit->addAction(QStringLiteral("Hove&doplysninger"))->setEnabled(false);
    edit->addAction(QStringLiteral("&Auto beregn"))->setEnabled(false);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&Vis"));
    view->addAction(QStringLiteral("&Opdatér"), this, [this] { plotpunkter(0); });
    view->addAction(QStringLiteral("&Tilpas"), this, &TMavMainForm::Tilpas1Click);
    for (const char* t : {"Zoom ind", "Zoom ud", "Panorér", "Vindue Center"})
        view->addAction(QString::fromUtf8(t))->setEnabled(false);

    QMenu* draw = menuBar()->addMenu(QStringLiteral("&Tegn"));
    for (const char* t : {"&Punkt", "&Linje", "Linjeføl&ge", "&Spline", "&Flade", "&Cirkel", "&Bue"})
        draw->addAction(QString::fromUtf8(t))->setEnabled(false);
    draw->addSeparator();
    undoSwitch = draw->addAction(QStringLiteral("Undo til/fra"), this, &TMavMainForm::Undotilfra1Click);
    undoSwitch->setCheckable(true);
    draw->addSeparator();
    // Switches kept in the registry whose commands are not built yet: their state shows.
    const char* keyTexts[] = {"&Acceptér auto", "&Snap auto", "Punktnr &auto", "&Mini Vinduer"};
    for (int i = 0; i < 4; ++i) {
        keyActions[i] = draw->addAction(QString::fromUtf8(keyTexts[i]));
        keyActions[i]->setCheckable(true);
        keyActions[i]->setEnabled(false);
    }

    aaLinesAction = view->addAction(QStringLiteral("Linje &kantudjævning"), this, [this] {
        mavKeys.AALines = !mavKeys.AALines;
        applyMavKeys();
        updateChecks();
        plotpunkter(0);
    });
    aaLinesAction->setCheckable(true);
    visSelectedAction = view->addAction(QStringLiteral("&Vis"), this, [this] {
        mavKeys.vis_selected = !mavKeys.vis_selected;
        applyMavKeys();
        updateChecks();
        plotpunkter(0);
    });
    visSelectedAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Ins")));
    visSelectedAction->setCheckable(true);
    // The display switches of the settings files (their commands are not built yet).
    QMenu* display = view->addMenu(QStringLiteral("Visning"));
    const char* displayTexts[] = {"S&ymboler", "&Tekster",    "&Fladeudfyldning", "&Linjer/flader",
                                  "Spli&ne",   "L&injetyper", "Linjebre&dder",    "Vis afh. af s&kala",
                                  "&Vis net",  "&Billeder"};
    for (int i = 0; i < 10; ++i) {
        displayActions[i] = display->addAction(QString::fromUtf8(displayTexts[i]));
        displayActions[i]->setCheckable(true);
        displayActions[i]->setEnabled(false);
    }

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Hjælp"));
    help->addAction(QStringLiteral("&Tastatur genveje - Navigation"), this, [] {
        platform::showMessage(
            QStringLiteral("Navigation - Genveje: \r\n<Pile>           - Flyt i pile-retning\r\n"
                           "<Ctrl><Pile>     - Flyt lidt i pile-retning\r\n<Page Up>        - Zoom ud\r\n"
                           "<Page Down>      - Zoom ind\r\n<Shift> Træk mus - Panorér"));
    });
    help->addAction(QStringLiteral("&Tastatur genveje - Tegn"), this, [] {
        platform::showMessage(
            QStringLiteral("Tegn - Genveje: \r\n<I> - Indtest koordinater\r\n<D> - Indtast differens\r\n"
                           "<V> - Indtast vinkel/afstand\r\n<S> - Slet sidste"));
    });
    help->addAction(QStringLiteral("&Om Mav..."), this, &TMavMainForm::OmMav1Click);

    QToolBar* bar = addToolBar(QStringLiteral("Værktøjer"));
    bar->addAction(QStringLiteral("Ny fil"), this, &TMavMainForm::New1Click);
    bar->addAction(QStringLiteral("Åbn fil"), this, &TMavMainForm::Open1Click);
    bar->addAction(QStringLiteral("Gem fil"), this, &TMavMainForm::Save1Click);
    bar->addSeparator();
    bar->addAction(QStringLiteral("Info"), this, &TMavMainForm::InfoButton1Click);
    bar->addAction(QStringLiteral("Tilpas"), this, &TMavMainForm::Tilpas1Click);
    (void)save;
}

void TMavMainForm::setPanel(int panel, const QString& text) {
    if (panel >= 0 && panel < 3) panels[panel]->setText(text);
}

void TMavMainForm::setCanvasCursor(int slot) {
    // The cursor images are not shipped; the slots map onto the platform's shapes.
    Qt::CursorShape shape = Qt::CrossCursor;
    switch (slot) {
    case 1:
        shape = Qt::OpenHandCursor;
        break;
    case 3:
        shape = Qt::ArrowCursor;
        break;
    case 6:
        shape = Qt::PointingHandCursor;
        break;
    case 8:
    case 11:
        shape = Qt::IBeamCursor;
        break;
    default:
        break;
    }
    Image1->setCursor(shape);
}

QString TMavMainForm::scaleText() {
    return lastScaleText;
}

void TMavMainForm::copyUndoData(DrawingState& d, const QString& label) {
    kvp::copyUndoData(d, label);
}

void TMavMainForm::plotpunkter(int mode) {
    if (machine.RedrawBusy) return;
    machine.RedrawBusy = true;
    const QSize size = Image1->size().expandedTo(QSize(1, 1));
    if (Image1->Bitmap.size() != size) Image1->Bitmap = QImage(size, QImage::Format_RGB32);
    Image1->drawBitmap = QImage(size, QImage::Format_ARGB32_Premultiplied);
    Image1->drawBitmap.fill(Qt::transparent);
    renderer.settings.backgroundColour = suite().mav.backgroundColour();
    renderer.status = [this](const QString& t) { setPanel(0, t); };
    const RenderResult r =
        renderer.plotpunkter(Image1->Bitmap, mode == 3 ? UpdateType::ScreenNotPresented : UpdateType::Screen);
    lastScaleText = r.scaleText;
    setPanel(1, r.scaleText);
    setPanel(0, machine.FunctionText);
    machine.RedrawBusy = false;
    if (mode != 3) Image1->update();
}

void TMavMainForm::Undo2Click() {
    if (machine.checkDrawing()) return;
    if (UndoData(drawing(), machine.CommandRunning) == UndoResult::Restored) {
        clearReferences();
        drawing().drawingChanged = true;
        plotpunkter(0);
        machine.InfoState();
    }
}

void TMavMainForm::Undotilfra1Click() {
    setUndoEnabled(drawing(), !drawing().undoEnabled);
    mavKeys.undoEnabled = drawing().undoEnabled;
    updateChecks();
}

void TMavMainForm::Kopier1Click() {
    QApplication::clipboard()->setImage(Image1->Bitmap);
}

void TMavMainForm::Exit1Click() {
    close();
}

void TMavMainForm::Tilpas1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    d.canvasWidth = std::max(1, Image1->width());
    d.canvasHeight = std::max(1, Image1->height());
    computeExtents(d, false);
    plotpunkter(0);
}

void TMavMainForm::InfoButton1Click() {
    machine.InfoState();
}

void TMavMainForm::Image1MouseDown(QMouseEvent* event) {
    const bool left = event->button() != Qt::RightButton;
    const QPoint pos = event->position().toPoint();
    if (!machine.mouseDownFrame(pos.x(), pos.y(), left, event->modifiers() & Qt::ShiftModifier)) return;
    if (!left) {
        switch (machine.rightClick()) {
        case RightClick::InfoState:
            machine.InfoState();
            break;
        case RightClick::InfoAndRedraw:
            machine.InfoState();
            plotpunkter(0);
            break;
        case RightClick::RedrawOrInfo:
            if (machine.SubState == 1)
                machine.InfoState();
            else
                plotpunkter(0);
            break;
        default:
            break;
        }
    }
}

void TMavMainForm::keyPressEvent(QKeyEvent* event) {
    MachineKey key = MachineKey::Other;
    switch (event->key()) {
    case Qt::Key_Escape:
        key = MachineKey::Escape;
        break;
    case Qt::Key_S:
        key = MachineKey::S;
        break;
    case Qt::Key_PageDown:
        key = MachineKey::PageDown;
        break;
    case Qt::Key_PageUp:
        key = MachineKey::PageUp;
        break;
    case Qt::Key_Left:
        key = MachineKey::Left;
        break;
    case Qt::Key_Right:
        key = MachineKey::Right;
        break;
    case Qt::Key_Up:
        key = MachineKey::Up;
        break;
    case Qt::Key_Down:
        key = MachineKey::Down;
        break;
    default:
        break;
    }
    const KeyModifiers m{bool(event->modifiers() & Qt::ShiftModifier),
                         bool(event->modifiers() & Qt::ControlModifier),
                         bool(event->modifiers() & Qt::AltModifier)};
    switch (machine.keyAction(key, m)) {
    case KeyAction::Afbryd:
        machine.Afbryd1Click();
        return;
    case KeyAction::Save:
        Save1Click();
        return;
    case KeyAction::Pan: {
        static const uint16_t codes[] = {keyLeft, keyUp, keyRight, keyDown};
        const int k = event->key() - Qt::Key_Left;
        panViewByKey(drawing(), k >= 0 && k < 4 ? codes[k] : 0, uint16_t(m.ctrl ? shiftCtrl : 0));
        plotpunkter(0);
        return;
    }
    default:
        QMainWindow::keyPressEvent(event);
    }
}

} // namespace kvp
