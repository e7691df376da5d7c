// The floating tool windows (made hidden at start, shown from "Vis" > "&Menuer", the "Menuer"
// dialog and the stored menus key, arranged along the map's right edge), the accept dialogs
// beside the map, and the active-height and symbol-rotation windows.
#include "editor/dialogs/acceptpointdialog.h"
#include "editor/dialogs/activeheightwindow.h"
#include "editor/dialogs/findpointwindow.h"
#include "editor/dialogs/magnifierwindow.h"
#include "editor/dialogs/pointlabeldialog.h"
#include "editor/dialogs/selectionmethodwindow.h"
#include "editor/dialogs/textparameterdialog.h"
#include "editor/dialogs/textwindow.h"
#include "editor/dialogs/sketchtoolwindow.h"
#include "editor/dialogs/symbolrotationwindow.h"
#include "editor/dialogs/toolwindow.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/heights.h"
#include "editor/procedures/search.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menuselectdialog.h"
#include "editor/shell/floatingrules.h"
#include "editor/shell/windowrules.h"

#include "common/data/suitestate.h"
#include "common/data/undef.h"

#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <cmath>

namespace kvp {

// Builds each tool window once as a child of the main window, which therefore deletes it;
// toolWindowForms only holds plain pointers keyed by window number. The menu actions may be built
// before or after this call, since they are looked up when a window reports its showing. The map
// canvas Image1 must already exist, as the magnifier is constructed on it.
void TMavMainForm::createToolWindows() {
    // Must exist before the loop, because window 10 is constructed from the object it points to.
    sketchPen = std::make_unique<SketchPen>();
    const bool dense = largeToolBar;
    for (const ToolWindowInfo& info : toolWindows()) {
        ToolWindow* w = info.number == 10 ? new TskiterparTFrm(*sketchPen, dense, this)
                                          : new ToolWindow(info.number, this);
        // Window 10 is a class of its own and is left at the size it gives itself; the others are
        // fitted to their buttons before their stored position is applied.
        if (info.number != 10) w->sizeToButtons();
        // The window holds no command table: it passes a handler name to toolCommand and gets back
        // a function, which is empty for an unknown name.
        w->connectCommands([this](const QString& name) { return toolCommand(name); });
        w->restorePosition();
        if (info.number == 12) {
            // The names are read from the suite's tables at each call, so a list loaded later
            // shows without rebuilding the window. The loop stops at the smaller of the count and
            // the list's real size: a count of 5 over a list of 3 gives 3 names.
            w->wmsServiceNames = [] {
                QStringList names;
                const SuiteTables& s = suite();
                for (int i = 0; i < s.wmsCount && i < int(s.wmsList.size()); ++i)
                    names << s.wmsList[std::size_t(i)].Navn;
                return names;
            };
            w->WMSUpdateOne = [this](int index) { WMSUpdateOne(index); };
        }
        // Keeps the menu's check mark in step however the window was shown or hidden. setChecked
        // does not emit triggered, so this cannot run the menu handler and open the window again.
        // The number is captured by value, since the closure outlives the loop.
        connect(w, &ToolWindow::shownChanged, this, [this, n = info.number](bool shown) {
            if (QAction* a = toolWindowActions[n]) a->setChecked(shown);
        });
        toolWindowForms[info.number] = w;
    }
    KoteFrm = new TKoteFrm(drawing().activeHeight, dense, this);
    KoteFrm->pickInMap = [this] { machine.setState(1006, 0); };
    KoteFrm->onFieldFocus = [this](bool focused) { swapClipboardShortcuts(focused); };
    symbRotFrm = new TsymbRotFrm(drawing().activeRotation, this);
    symbRotFrm->onFieldFocus = [this](bool focused) { swapClipboardShortcuts(focused); };
    zoomF = new TzoomF(Image1, this);
    findForm = new TFindForm(drawing(), this);
    // Opening the search ends the command in progress by going to state 9999. The record edit is
    // finished 200 ms later from the event loop; with the form as the timer's context the call is
    // dropped if the form is destroyed first.
    findForm->onShown = [this] {
        machine.setState(9999, 0);
        QTimer::singleShot(200, this, &TMavMainForm::finishRecordEdit);
    };
    findForm->onClose = [this] { hideKShape(); };
    selectionMethodForm = new TudvalgMetodeF(selectOverlap, selectInside, this);
    txtForm = new TTxtForm(this);
}

// Only the entries are made here; a window is looked up when its entry is clicked, so the windows
// may be created later.
void TMavMainForm::buildToolWindowMenu(QMenu* view) {
    QMenu* menus = view->addMenu(QStringLiteral("&Menuer"));
    menus->menuAction()->setStatusTip(QStringLiteral("Sluk/tænd knap-menuer (toolbars)"));
    for (const ToolWindowInfo& info : toolWindows()) {
        QAction* a = menus->addAction(QString::fromUtf8(info.menuText));
        a->setCheckable(true);
        // Connected to triggered, not toggled: only a click by the user opens the window, while
        // the setChecked calls elsewhere in the form pass without effect.
        connect(a, &QAction::triggered, this, [this, n = info.number] {
            // The entry only shows its window; the check mark follows from the showing.
            if (ToolWindow* w = toolWindowForms[n]) w->show();
            // Qt has already flipped the check mark when triggered arrives. A click on the entry
            // of an open window would leave it unchecked with the window still showing, so the
            // mark is set again from the real visibility.
            toolWindowActions[n]->setChecked(toolWindowForms[n] && toolWindowForms[n]->isVisible());
        });
        toolWindowActions[info.number] = a;
    }
    menus->addSeparator();
    menus->addAction(QStringLiteral("Arrangér &menu'er"), this, &TMavMainForm::Resetmenuer1Click);
}

void TMavMainForm::buildActiveValueEntries(QMenu* par) {
    QAction* kote = par->addAction(QStringLiteral("Aktiv &kote"), this, &TMavMainForm::Aktivkote1Click);
    kote->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    kote->setStatusTip(QStringLiteral("Angiv aktiv kote (Z) for tegning"));
    QAction* rot = par->addAction(QStringLiteral("Aktiv symbol rotatio&n"), this,
                                  &TMavMainForm::Aktivsymbolrotation1Click);
    rot->setStatusTip(QStringLiteral("Angiv aktiv symbol rotation"));
}

// Turns the handler name stored with a tool button into a callable. The names are tried in order
// and the first match wins: the names listed here, the draw table, then the lookups of the other
// command groups, each of which passes the name on by returning an empty function. The closures
// capture this form, so they must not be called after it is gone.
std::function<void()> TMavMainForm::toolCommand(const QString& name) {
    // The commands of this window that the tool windows start; the others are not built.
    if (name == QLatin1String("BitBtn1Click")) return [this] { Tilpas1Click(); };
    if (name == QLatin1String("OpdaterButtonClick")) return [this] { OpdaterButtonClick(); };
    if (name == QLatin1String("Findpunkt1Click")) return [this] { Findpunkt1Click(); };
    if (name == QLatin1String("Findnste1Click")) return [this] { Findnste1Click(); };
    // The view commands: zoom window, zoom out, pan, previous and next window, the selected
    // points one by one, and the box of two points.
    if (name == QLatin1String("VindueButtonClick")) return [this] { VindueButtonClick(); };
    if (name == QLatin1String("ZoomUdButtonClick")) return [this] { ZoomUdButtonClick(); };
    if (name == QLatin1String("PanButtonClick")) return [this] { PanButtonClick(); };
    if (name == QLatin1String("ToolButton20Click")) return [this] { ToolButton20Click(); };
    if (name == QLatin1String("ToolButton21Click")) return [this] { ToolButton21Click(); };
    if (name == QLatin1String("N1valgte1Click")) return [this] { N1valgte1Click(); };
    if (name == QLatin1String("Nste1Click")) return [this] { Nste1Click(); };
    if (name == QLatin1String("Sidste1Click")) return [this] { Sidste1Click(); };
    if (name == QLatin1String("Boks1Click")) return [this] { Boks1Click(); };
    // The draw commands of the "Tegn" window and "Nyt Punkt" of "Redigér Punkt".
    static const std::pair<const char*, void (TMavMainForm::*)()> drawCommands[] = {
        {"Punkt1Click", &TMavMainForm::Punkt1Click},   {"Linie1Click", &TMavMainForm::Linie1Click},
        {"TegnButtonClick", &TMavMainForm::TegnButtonClick}, {"Spline1Click", &TMavMainForm::Spline1Click},
        {"Flade1Click", &TMavMainForm::Flade1Click},   {"Cirkel1Click", &TMavMainForm::Cirkel1Click},
        {"Bue1Click", &TMavMainForm::Bue1Click},       {"Nytpunkt1Click", &TMavMainForm::Nytpunkt1Click},
    };
    // The loop compares the name with each table entry and copies the member pointer into the
    // closure, so a new draw command needs just one more row in the table.
    for (const auto& [command, handler] : drawCommands)
        if (name == QLatin1String(command)) return [this, handler] { (this->*handler)(); };
    // The sketch window.
    if (name == QLatin1String("SkitserClick")) return [this] { SkitserClick(); };
    if (name == QLatin1String("Farve1Click")) return [this] { Farve1Click(); };
    if (name == QLatin1String("GemSkitsesomBillede")) return [this] { GemSkitsesomBillede(true); };
    // The selection window's buttons.
    if (auto command = selectToolCommand(name)) return command;
    // The move, delete and group commands of "Redigér Punkt", "Redigér" and "Udvælg".
    if (auto command = moveToolCommand(name)) return command;
    if (auto command = objectEditToolCommand(name)) return command;
    if (name == QLatin1String("Nytekst1Click")) return [this] { Nytekst1Click(); };
    // The Konstruktion and Målefunktioner windows.
    if (auto command = constructionToolCommand(name)) return command;
    // The "WEB" window (mavmain_web.cpp).
    if (auto command = webToolCommand(name)) return command;
    // An empty std::function tests as false, but calling it throws, so the receiver has to test it
    // before use.
    return {};
}

// Adds to the two menus given, but creates "&Tekst" itself at the end of the menu bar, so the
// moment of this call decides where that menu stands. The two search entries run the same handlers
// that toolCommand gives to the tool windows.
void TMavMainForm::buildSmallDialogEntries(QMenu* edit, QMenu* view) {
    QAction* find = edit->addAction(QStringLiteral("Find &punkt"), this, &TMavMainForm::Findpunkt1Click);
    find->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    find->setStatusTip(QStringLiteral("Søg efter punkt-nummer"));
    QAction* next = edit->addAction(QStringLiteral("Find &næste"), this, &TMavMainForm::Findnste1Click);
    next->setShortcut(QKeySequence(Qt::Key_F3));
    view->addAction(QStringLiteral("&Punkt Tekster"), this, &TMavMainForm::Punkttekster1Click)
        ->setStatusTip(QStringLiteral("Vælg punkt tekster samt skrift-type"));
    QMenu* text = menuBar()->addMenu(QStringLiteral("&Tekst"));
    text->addAction(QStringLiteral("&Ny tekst"), this, &TMavMainForm::Nytekst1Click)
        ->setStatusTip(QStringLiteral("Placér tekst"));
    text->addAction(QStringLiteral("&Tekst attrib."), this, &TMavMainForm::Tekstattrib1Click)
        ->setStatusTip(QStringLiteral("Sæt tekst-attributter"));
}

// The dialog gets a copy of the four text values and returns an empty optional on cancel, so the
// drawing state changes only as a whole and only on acceptance.
void TMavMainForm::Tekstattrib1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    double angle = d.curTextRot;
    // An angle above 360 loses one turn for display, so 405 is offered as 45, while exactly 360
    // stays 360.
    if (angle > 360) angle -= 360;
    // The dialog is offered a whole angle: 44.6 appears as 45. The stored angle is replaced by the
    // dialog's value once it is accepted.
    const TextAttributes current{int(std::lround(angle)), d.curTextSize, int(d.curTextJust), d.curLineSpacing};
    if (const std::optional<TextAttributes> chosen = askTextAttributes(current, this)) {
        d.curTextRot = chosen->angle;
        d.curTextSize = chosen->size;
        d.curTextJust = uint16_t(chosen->justification);
        d.curLineSpacing = chosen->lineSpacing;
    }
}

// Copies the renderer's label settings into the dialog and writes them back only on acceptance.
// The menu checks are refreshed and the map redrawn afterwards, since the settings alone change
// nothing on screen.
void TMavMainForm::Punkttekster1Click() {
    RenderSettings& r = renderer.settings;
    PointLabelSettings current;
    current.mode = r.labelMode;
    current.rotation = r.labelAngle;
    current.selectedOnly = r.labelSelectedOnly;
    current.font = QFont(r.labelFont, r.labelFontSize);
    TPkttextF dialog(current, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const PointLabelSettings chosen = dialog.settings();
    r.labelMode = chosen.mode;
    // An undefined rotation means that none was given, and the previous angle stays in force.
    if (!IsUndef(chosen.rotation)) r.labelAngle = chosen.rotation;
    r.labelSelectedOnly = chosen.selectedOnly;
    r.labelFont = chosen.font.family();
    // QFont reports a point size of -1 when its size was set in pixels; the previous size is kept
    // then.
    if (chosen.font.pointSize() > 0) r.labelFontSize = chosen.font.pointSize();
    updateChecks();
    plotpunkter(0);
}

// Starts a fresh search: pointCursor goes back to the head of the point list and the old search
// text is emptied, both in the drawing state and in the window's field. Findnste1Click resets
// neither, which is what makes it a continuation.
void TMavMainForm::Findpunkt1Click() {
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Find Punkt");
    machine.wr_status(machine.FunctionText);
    d.pointCursor = d.pointHead;
    d.searchText.clear();
    findForm->Edit1->clear();
    // An open window is neither brought forward nor given the keyboard by show alone, hence the
    // two calls after it.
    findForm->show();
    findForm->raise();
    findForm->activateWindow();
}

// Hands the drawing's present search data to findPointNumber and redraws whatever the outcome, as
// the result is not looked at here.
void TMavMainForm::Findnste1Click() {
    machine.FunctionText = QStringLiteral("Find Punkt");
    machine.wr_status(machine.FunctionText);
    findPointNumber(drawing());
    plotpunkter(0);
}

// Must run after createToolWindows, otherwise the lookups give null and no window opens. The
// layout read here also carries KeepMenuPlacements, which rearrangeToolWindows consults at each
// move and resize.
void TMavMainForm::restoreToolWindowLayout() {
    menuLayout = RestoreMenusReg();
    for (const ToolWindowInfo& info : toolWindows())
        if (menuLayout.menu[std::size_t(info.number)])
            if (ToolWindow* w = toolWindowForms[info.number]) w->show();
}

// Reads visibility at the moment of the call, so it must run while the windows still stand as the
// user left them; once hidden they would be stored as closed.
void TMavMainForm::saveToolWindowLayout() {
    SaveMenusReg(menuLayout, [this](int n) -> std::optional<bool> {
        // Uses find because operator[] would add a null entry for a number that has no window.
        // Such a number is answered with nullopt, which keeps "no such window" apart from
        // "hidden".
        const auto w = toolWindowForms.find(n);
        if (w == toolWindowForms.end() || !w->second) return std::nullopt;
        return w->second->isVisible();
    });
    // Positions are saved for hidden windows too, so a closed window can come back where it last
    // stood.
    for (const auto& [n, w] : toolWindowForms)
        if (w) w->savePosition();
}

// Offers the present visibility of the windows and applies the choice to each of them; cancel
// leaves windows and layout as they are.
void TMavMainForm::Menu21Click() {
    MenuChoice current;
    for (const auto& [n, w] : toolWindowForms)
        current.shown[std::size_t(n)] = w && w->isVisible();
    current.KeepMenuPlacements = menuLayout.KeepMenuPlacements;
    if (const std::optional<MenuChoice> chosen = runSelMenu(current, this)) {
        for (const auto& [n, w] : toolWindowForms) {
            if (!w) continue;
            w->setVisible(chosen->shown[std::size_t(n)]);
            // The mark is taken from the window after the change rather than from the choice, so
            // it tells what really happened.
            if (QAction* a = toolWindowActions[n]) a->setChecked(w->isVisible());
        }
        if (chosen->arrange) Resetmenuer1Click();
        menuLayout.KeepMenuPlacements = chosen->KeepMenuPlacements;
    }
    activateWindow();
}

// Measures the main window and the tool windows, lets ArrangeToolWindows work out the places and
// moves the windows there. Hidden windows are measured and moved as well, so one opened later
// already stands in its arranged place.
void TMavMainForm::Resetmenuer1Click() {
    MainWindowMetrics m;
    m.frame = frameGeometry();
    // The client area below the menu bar (tool bar and status bar inside it).
    const QRect client = geometry();
    // geometry() leaves out the window frame but still holds the menu bar. A client area of 1000
    // by 800 with a menu bar of 25 gives 1000 by 775.
    m.client = QSize(client.width(), client.height() - (menuBar() ? menuBar()->height() : 0));
    m.toolBarHeight = toolBar ? toolBar->height() : 0;
    std::map<int, QSize> sizes;
    for (const auto& [n, w] : toolWindowForms)
        if (w) sizes[n] = w->frameGeometry().size();
    for (const auto& [n, at] : ArrangeToolWindows(m, sizes))
        if (ToolWindow* w = toolWindowForms[n]) w->move(at);
}

// Called from the move and resize events, which can arrive before the tool windows exist; the test
// for an empty map covers that. Only the tool windows are moved, so the call does not set off
// another move of the main window. In state 999 nothing is rearranged.
void TMavMainForm::rearrangeToolWindows() {
    if (menuLayout.KeepMenuPlacements && !toolWindowForms.empty() && machine.State != 999) Resetmenuer1Click();
}

// Centres the window only when it is hidden; an open one is just raised where the user put it.
// With the main window's centre at (500, 400) and a window of 200 by 100 it opens at (400, 350).
void TMavMainForm::Aktivkote1Click() {
    if (!KoteFrm) return;
    if (!KoteFrm->isVisible()) {
        // Its placement is not kept: it opens centred on the main window.
        KoteFrm->move(frameGeometry().center() - QPoint(KoteFrm->width() / 2, KoteFrm->height() / 2));
    }
    KoteFrm->show();
    KoteFrm->raise();
}

void TMavMainForm::Aktivsymbolrotation1Click() {
    if (!symbRotFrm) return;
    symbRotFrm->show();
    symbRotFrm->raise();
}

// Shortcuts of the main window would catch Ctrl+C and Ctrl+V before a text field sees them, so
// while a field has focus the map's copy and paste move to Ctrl+Q and Ctrl+W. Each call with true
// must be followed by one with false when focus leaves. Ctrl+W may belong to just one action at a
// time, as Qt fires neither of two actions sharing a key.
void TMavMainForm::swapClipboardShortcuts(bool fieldFocused) {
    if (copyAction)
        copyAction->setShortcut(QKeySequence(fieldFocused ? QStringLiteral("Ctrl+Q") : QStringLiteral("Ctrl+C")));
    if (pasteAction)
        pasteAction->setShortcut(QKeySequence(fieldFocused ? QStringLiteral("Ctrl+W") : QStringLiteral("Ctrl+V")));
    // While a field has focus Ctrl-W is its paste, not the map update (web services).
    if (wmsUpdateAction)
        wmsUpdateAction->setShortcut(fieldFocused ? QKeySequence() : QKeySequence(QStringLiteral("Ctrl+W")));
}

// Takes a canvas pixel and sets the active height from what lies there: the snapped height first,
// then the height that getZAt finds at the click.
void TMavMainForm::pickActiveHeight(QPoint position) {
    DrawingState& d = drawing();
    const QPointF at = screenToWorld(d, position.x(), position.y());
    const SnapResult snapped = snapPosition(d, position.x(), position.y(), at.x(), at.y());
    // Starts undefined and may stay so: a click that finds no height clears the earlier active
    // height instead of keeping it.
    double z = undefReal;
    if (snapped.found) {
        // The cursor goes onto the snapped position.
        QCursor::setPos(Image1->mapToGlobal(worldToScreen(d, snapped.x, snapped.y)));
        z = snapped.z;
    }
    // getZAt is asked only when no point was hit and the snap gave no height, so a point without a
    // height leaves the active height undefined. Note that getZAt takes y before x.
    if (!snapped.pointFound && IsUndef(z) && getZAt(d, at.y(), at.x(), z) != heightFound) z = undefReal;
    d.activeHeight = z;
    if (KoteFrm) KoteFrm->showSetting();
    // The state stays for further clicks.
}

// Gives the accept dialogs a parent and a way to show and hide the map marker without knowing this
// class. The closures capture the form and must not outlive it.
AcceptHost TMavMainForm::acceptHost() {
    AcceptHost host;
    host.owner = this;
    host.showMarker = [this](QPoint found) { Shape1->showAt(found, QString()); };
    host.hideMarker = [this] { Shape1->hide(); };
    return host;
}

// Joins the form's settings to the free function of the same name; the kvp:: is needed because the
// member would otherwise hide it.
bool TMavMainForm::acceptP_win(const punkttype& link, const QString& msg_hdr, const QString& msg_sup, int x1, int y1,
                               int vis) {
    AcceptPointSettings settings{mavKeys.autoAccept, groupLock, acceptAborted};
    const bool accepted = kvp::acceptP_win(link, msg_hdr, msg_sup, x1, y1, vis, settings, acceptHost());
    // The dialog may change the abort flag, so it is copied back for the next call; the other two
    // settings only go in.
    acceptAborted = settings.acceptAborted;
    return accepted;
}

} // namespace kvp

namespace kvp {

// The base class handles the event first, then the tool windows are placed from the new size.
void TMavMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    rearrangeToolWindows();
}

void TMavMainForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    rearrangeToolWindows();
}

} // namespace kvp
