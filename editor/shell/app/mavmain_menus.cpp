// The main window's menus, tool bar and canvas pop-up menus, and the check marks that show
// the display and snap settings (updateChecks). Entries of commands that this window does not
// carry yet are present and disabled; check-marked ones still show their setting.
#include "common/dialogs/recentfiles.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/windowrules.h"
#include "platform/messages.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace kvp {

namespace {

// A hint "short|long": the short part as tool tip, the long part as status tip.
QAction* hinted(QAction* a, const char* hint) {
    // One string carries both parts, so a call site gives a single literal. It is read as UTF-8
    // because the Danish letters stand in plain char literals. The action is returned so that an
    // addAction call can be wrapped directly in hinted().
    const QString h = QString::fromUtf8(hint);
    a->setToolTip(shortHint(h));
    a->setStatusTip(longHint(h));
    return a;
}

// An entry whose command is not part of this window yet.
QAction* later(QMenu* menu, const char* text, const char* hint = nullptr) {
    // No slot is connected here. Enabling the action later is therefore not enough to make it do
    // something; a command has to be connected to the returned pointer as well.
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setEnabled(false);
    // Without a hint the tips stay unset, and Qt then derives the tool tip from the entry's text.
    if (hint) hinted(a, hint);
    return a;
}

// A disabled check-marked entry that shows a setting.
QAction* shows(QMenu* menu, const char* text, const char* hint = nullptr) {
    // Built on later(), so the entry starts disabled and without a command. It must be checkable,
    // or the setChecked calls in updateChecks would show no mark.
    QAction* a = later(menu, text, hint);
    a->setCheckable(true);
    return a;
}

// Marks one entry of a list and clears the others, in place of a QActionGroup. An index outside 0
// to N-1 is allowed and clears every mark: with six entries, index 2 marks the third, while -1 or
// 6 marks none. Entries not created yet are skipped.
template <std::size_t N> void checkOnly(const std::array<QAction*, N>& entries, int index) {
    for (std::size_t i = 0; i < N; ++i)
        if (entries[i]) entries[i]->setChecked(int(i) == index);
}

} // namespace

// Fills the menu bar from left to right, then the tool bar, and keeps in fields the actions that
// other methods need. The order of the calls matters in two ways: entries appear in a menu in the
// order they are added, and steps that work on existing entries or buttons must come after those
// that make them. The setting entries get their marks from updateChecks.
void TMavMainForm::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Filer"));
    QAction* ny = file->addAction(QStringLiteral("&Ny"), this, &TMavMainForm::New1Click);
    ny->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    QAction* open = file->addAction(QStringLiteral("Å&bn..."), this, &TMavMainForm::Open1Click);
    open->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    QAction* save = file->addAction(QStringLiteral("&Gem"), this, &TMavMainForm::Save1Click);
    // Ctrl+S is the window's key (FormKeyDown); the entry only shows it.
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    // With the default window context Qt would take Ctrl+S as this action's shortcut before it
    // arrived as an ordinary key press, and FormKeyDown would not get it. The widget context keeps
    // the key text visible in the menu without claiming the key.
    save->setShortcutContext(Qt::WidgetShortcut);
    file->addAction(QStringLiteral("Ge&m som..."), this, &TMavMainForm::SaveAs1Click);
    // pictures: the map window saved as a georeferenced picture
    file->addAction(QStringLiteral("Gem som Bi&llede"), this, &TMavMainForm::GemsomBillede1Click)
        ->setStatusTip(QStringLiteral("Gem kort-vindue som billede"));
    file->addSeparator();
    file->addAction(QStringLiteral("Tekst &Editor"), this, &TMavMainForm::TekstEditor1Click);
    // The lambda drops the checked flag that triggered() sends, so the method is called with no
    // argument from the menu.
    file->addAction(QStringLiteral("&Projekt genvej"), this, [this] { ProjektGenvej1Click(); });
    buildPhotoEntries(file); // photos
    file->addSeparator();
    buildResultMenu(file->addMenu(QStringLiteral("&Resultatfil")));
    file->addSeparator();
    QMenu* recentMenu = file->addMenu(QStringLiteral("Seneste filer"));
    // The window is the parent and so deletes the list. CreateFileList takes no arguments, so the
    // target menu, the settings name and the limit of eight files are set before it is called.
    recent = new TRecentFileList2(this);
    recent->setFileMenu(recentMenu);
    recent->setIniFileName(QStringLiteral("software\\Kvp\\mav"));
    recent->setMaxRecFiles(8);
    recent->CreateFileList();
    // Blanks at both ends of the stored name are removed before loading. The clicked action is
    // ignored, since the file name alone decides what is opened.
    connect(recent, &TRecentFileList2::OnClick, this,
            [this](QAction*, const QString& f) { loadDroppedOrRecent(f.trimmed(), false); });
    file->addSeparator();
    file->addAction(QStringLiteral("&Afslut"), this, &TMavMainForm::Exit1Click);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Editér"));
    // Kept in a field because updateChecks enables it only while undo is switched on. A disabled
    // action does not react to its shortcut either, so Ctrl+Z goes off together with the entry.
    undoAction = edit->addAction(QStringLiteral("&Undo"), this, &TMavMainForm::Undo2Click);
    undoAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    // A separate command from Ctrl+Z above, with its own handler. updateChecks does not touch this
    // entry, so the undo switch does not disable it there.
    hinted(edit->addAction(QStringLiteral("&Fortryd slet"), this, &TMavMainForm::Undo1Click),
           "Gendan slettede data");
    QAction* copy = edit->addAction(QStringLiteral("&Kopiér"), this, &TMavMainForm::Kopier1Click);
    copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    copyAction = copy;
    pasteAction = edit->addAction(QStringLiteral("&Sæt ind"), this, &TMavMainForm::Paste1Click);
    pasteAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    edit->addAction(QStringLiteral("Hove&doplysninger"), this, &TMavMainForm::Hovedoplysninger1Click);
    edit->addAction(QStringLiteral("&Auto beregn"), this, &TMavMainForm::Autoberegn1Click);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&Vis"));
    hinted(view->addAction(QStringLiteral("&Opdatér"), this, &TMavMainForm::OpdaterButtonClick),
           "Gentegn data");
    view->addAction(QStringLiteral("&Tilpas"), this, &TMavMainForm::Tilpas1Click);
    buildViewMenu(view);
    view->addSeparator();
    Linjerflader1 = shows(view, "&Linjer/flader", "Vis linje/flade-objekter");
    Fladeudfyldning1 = shows(view, "&Fladeudfyldning", "Vis Fladeudfyldning");
    QMenu* fill = view->addMenu(QStringLiteral("Fladeudfyldnin&g"));
    fill->menuAction()->setStatusTip(QStringLiteral("Standard fladeudfyldning (Kodetabel har 1. prioritet)"));
    // Entry i stands for fill style i + 1, since updateChecks marks defaultFillStyle - 1: style 1
    // marks the first entry and style 9 the last. A changed order of captions would put the mark
    // on the wrong style.
    for (int i = 0; i < 9; ++i) {
        fillStyleActions[std::size_t(i)] = fill->addAction(fillStyleCaptions()[i]);
        fillStyleActions[std::size_t(i)]->setCheckable(true);
        fillStyleActions[std::size_t(i)]->setEnabled(false);
    }
    Symboler1 = shows(view, "S&ymboler", "Vis symboler (eller punkter)");
    Tekster1 = shows(view, "&Tekster", "Sluk/tænd tekster");
    Punktmarkering1 = shows(view, "Punktmarkerin&g", "Vis Punktmarkering på linier/flader");
    Linjetyper1 = shows(view, "L&injetyper", "Vis linietyper");
    Linjebredder1 = shows(view, "Linjebre&dder", "Vis liniebredder");
    // The slot flips the stored setting and does not read the action's own mark, which Qt has
    // already toggled by then. updateChecks afterwards writes the mark from the setting, so the
    // two agree even if they had differed before the click. The setting is applied before
    // plotpunkter, so the redraw comes after the change.
    aaLinesAction = view->addAction(QStringLiteral("Linje &kantudjævning"), this, [this] {
        mavKeys.AALines = !mavKeys.AALines;
        applyMavKeys();
        updateChecks();
        plotpunkter(0);
    });
    aaLinesAction->setCheckable(true);
    Spline1 = shows(view, "Spli&ne", "Vis spline-kurver (eller rette linier)");
    Farver1 = shows(view, "Far&ver", "Vis data i farver (eller s/h)");
    Punktfarver1 = shows(view, "Punktf&arver");
    Visafhskala1 = shows(view, "Vis afh. af s&kala", "Vis data afh. af skala for koder i kode-tabel");
    Fremhv1 = shows(view, "Fr&emhæv");
    Billeder1 = shows(view, "&Billeder");
    Viskryds2 = shows(view, "&Vis net");
    Baggrund1 = later(view, "&Farver - Cursor", "Vælg farver på baggrund, kvadrat-net mv. ");
    Koteinterval1 = later(view, "&Kote-interval", "Vælg punkter i kote-interval");
    // Same pattern as the line smoothing entry: flip the setting, apply it, refresh the marks,
    // redraw.
    visSelectedAction = view->addAction(QStringLiteral("&Vis"), this, [this] {
        mavKeys.vis_selected = !mavKeys.vis_selected;
        applyMavKeys();
        updateChecks();
        plotpunkter(0);
    });
    visSelectedAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Ins")));
    visSelectedAction->setCheckable(true);
    view->addSeparator();
    QMenu* codes = view->addMenu(QStringLiteral("Sluk / tænd"));
    QAction* off = codes->addAction(QStringLiteral("&Sluk kode"), this, &TMavMainForm::Slukkode1Click);
    off->setShortcut(QKeySequence(Qt::Key_F11));
    QAction* on = codes->addAction(QStringLiteral("&Tænd kode"), this, &TMavMainForm::Tndkode1Click);
    on->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F11));
    view->addSeparator();
    QMenu* pointSize = view->addMenu(QStringLiteral("&Punktstørrelse"));
    QMenu* lineWidth = view->addMenu(QStringLiteral("&LinjeBredde"));
    for (int i = 0; i < 6; ++i) {
        // The named byte array keeps the characters alive while shows() reads the bare pointer.
        // The text is the value with a mnemonic: i = 0 gives "&1", the entry for size or width 1,
        // which fits the "- 1" in updateChecks.
        const QByteArray n = "&" + QByteArray::number(i + 1);
        pointSizeActions[std::size_t(i)] = shows(pointSize, n.constData());
        lineWidthActions[std::size_t(i)] = shows(lineWidth, n.constData());
    }

    QMenu* net = menuBar()->addMenu(QStringLiteral("&Net menu"));
    // Twin of Viskryds2 in the view menu. Both show crossVisible, so code that marks one has to
    // mark the other, as setCrossMenuChecked does.
    Viskryds1 = shows(net, "&Vis net");
    Netlinjer1 = shows(net, "&Net-linjer");
    Tal1 = shows(net, "&Tal");
    Snaptilnet1 = shows(net, "&Snap til net");
    net->addSeparator();
    // The position in this list is the index that gridSpacingEntry gives for the current interval.
    // The pop-up of the net button is filled with the same number of entries and marked by the
    // same index, so the two lists must keep the same order.
    for (int i = 0; i < 10; ++i) {
        gridSpacingActions[std::size_t(i)] = net->addAction(gridSpacingCaptions()[i]);
        gridSpacingActions[std::size_t(i)]->setCheckable(true);
        gridSpacingActions[std::size_t(i)]->setEnabled(false);
    }

    QMenu* draw = menuBar()->addMenu(QStringLiteral("&Tegn"));
    buildDrawEntries(draw, edit);
    draw->addSeparator();
    draw->addAction(QStringLiteral("B&oks (2 pkt)"), this, &TMavMainForm::Boks1Click);
    buildSketchEntries(draw); // sketch mode
    draw->addSeparator();
    // Enabled from the start, unlike the entries made by shows(). Its mark follows undoEnabled,
    // which also decides whether the undo entry can be used.
    undoSwitch = draw->addAction(QStringLiteral("Undo til/fra"), this, &TMavMainForm::Undotilfra1Click);
    undoSwitch->setCheckable(true);

    // Switches of the registry and of the snapping (connected by connectSwitches).
    QMenu* par = menuBar()->addMenu(QStringLiteral("&Par"));
    Snappunkt1 = shows(par, "Snap &punkt", "Snap til punkter");
    Snaplinie1 = shows(par, "Snap &linje", "Snap til linie-/flade-objekter");
    SnapZ1 = shows(par, "Snap &Z", "Snap kote (Z)");
    Snapvedflyt1 = shows(par, "Snap ved &flyt", "Flyt sammenfaldende punkter");
    Retvinkells1 = shows(par, "&Retvinkel lås", "Retvinkel lås ved tegning");
    // The keyActions index is not the menu order. updateChecks ties 0 to autoAccept, 1 to
    // autoSnap, 2 to autoLabel and 3 to miniViews, and the last two are put in the view menu
    // further down.
    keyActions[1] = shows(par, "&Snap auto", "Snap til punkter uden bekræftelse");
    keyActions[0] = shows(par, "&Acceptér auto", "Acceptér redigeringsfunktioner uden bekræftelse");
    par->addSeparator();
    // The hook of the renderer's blocks: blocksAllowed, on at start.
    Benytblokke1 = par->addAction(QStringLiteral("Benyt blokke"), this, [this] {
        blocksAllowed = !blocksAllowed;
        Benytblokke1->setChecked(blocksAllowed);
        // Only switching on marks the cells as outdated, and it does so before plotpunkter, so the
        // flag is already set when the redraw starts. Switching off leaves it as it is.
        if (blocksAllowed) drawing().cellsOutdated = true;
        plotpunkter(0);
    });
    Benytblokke1->setCheckable(true);
    par->addSeparator();
    par->addAction(QStringLiteral("&Indstillinger - Mav"), this, &TMavMainForm::Object1Click);
    par->addAction(QStringLiteral("Indstillin&ger - Kvp"), this, &TMavMainForm::OpstningKvp1Click);
    // Added to the view menu after the Par menu was filled. They therefore follow the point size
    // and line width submenus, ahead of the separator and the tool window entries.
    keyActions[2] = shows(view, "Punktnr &auto", "Vis punktnr for data under cursor");
    keyActions[3] = shows(view, "&Mini Vinduer");
    // Tool windows and the active values.
    view->addSeparator();
    buildToolWindowMenu(view);
    par->addSeparator();
    buildActiveValueEntries(par);
    buildOriginEntries(par);
    buildSmallDialogEntries(edit, view);

    // Selection commands.
    buildSelectMenus(view, edit);
    // Text commands, info lines and placements.
    buildTextCommandEntries();
    buildInfoLineEntries();
    // Background pictures.
    buildPictureEntries(view);
    // Raster to vector.
    buildWandEntries(edit);
    // Constructions and measurements.
    buildConstructionEntries();
    buildSolidEntries(); // solids, 3D constructions, code lists
    buildMeasureEntries();
    // Terrain: the DHM menu's triangle commands.
    buildTerrainEntries();
    // Terrain grids and the 3D viewer.
    buildGridEntries();
    // Web services: the map update (web28).
    buildWebEntries();
    // Profiles.
    buildProfileEntries();
    // Exchange formats: SK, GPF, KMS and KML.
    buildExchangeEntries();
    // Areas and polygons.
    buildPolygonEntries();
    // Area tools: stroking, "Dan flader", "Udtynd".
    buildAreaToolEntries();
    // Printing, print to picture and plotting.
    buildPrintEntries();
    // GIS import and export (after the exchange entries, whose G&IS entries it takes over).
    buildGisEntries();

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Hjælp"));
    // The key list is fixed text, not taken from the key handling. When a key changes, this text
    // and the one for drawing below have to be changed by hand.
    help->addAction(QStringLiteral("&Tastatur genveje - Navigation"), this, [] {
        commandServices().info_win(
            QStringLiteral("Navigation - Genveje: \r\n<Pile>           - Flyt i pile-retning\r\n"
                           "<Ctrl><Pile>     - Flyt lidt i pile-retning\r\n<Page Up>        - Zoom ud\r\n"
                           "<Page Down>      - Zoom ind\r\n<Shift> Træk mus - Panorér"));
    });
    help->addAction(QStringLiteral("&Tastatur genveje - Tegn"), this, [] {
        commandServices().info_win(
            QStringLiteral("Tegn - Genveje: \r\n<I> - Indtast koordinater\r\n<D> - Indtast differens\r\n"
                           "<V> - Indtast vinkel/afstand\r\n<S> - Slet sidste"));
    });
    help->addAction(QStringLiteral("&Brugervejledning (PDF)"), this, &TMavMainForm::Brugervejledning1Click);
    help->addAction(QStringLiteral("Kvp &Hjemmeside"), this, &TMavMainForm::KvpHjemmeside1Click);
    help->addAction(QStringLiteral("&Mail til Kvp support"), this, &TMavMainForm::MailtilKvpsupport1Click);
    help->addAction(QStringLiteral("&Om Mav..."), this, &TMavMainForm::OmMav1Click);

    toolBar = addToolBar(QStringLiteral("Værktøjer"));
    toolBar->setAttribute(Qt::WA_OpaquePaintEvent);
    toolBar->setAutoFillBackground(true);
    // A right click on the tool bar opens the "Menuer" dialog.
    toolBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(toolBar, &QToolBar::customContextMenuRequested, this, &TMavMainForm::Menu21Click);
    toolBar->addAction(QStringLiteral("Ny fil"), this, &TMavMainForm::New1Click);
    toolBar->addAction(QStringLiteral("Åbn fil"), this, &TMavMainForm::Open1Click);
    toolBar->addAction(QStringLiteral("Gem fil"), this, &TMavMainForm::Save1Click);
    toolBar->addSeparator();
    toolBar->addAction(QStringLiteral("Info"), this, &TMavMainForm::InfoButton1Click);
    toolBar->addAction(QStringLiteral("Tilpas"), this, &TMavMainForm::Tilpas1Click);
    hinted(toolBar->addAction(QStringLiteral("Opdatér vindue"), this, &TMavMainForm::OpdaterButtonClick),
           "Opdatér vindue");
    // The action is not made in this method's own lines, so one of the build steps before this
    // point, or earlier code, must have set it.
    toolBar->addAction(resultButton);
    toolBar->addSeparator();
    buildViewToolButtons();
    buildPictureToolButton();
    toolBar->addSeparator();
    // Does for the tool bar what shows() does for a menu: checkable, disabled and without a
    // command. Each of the three buttons has a twin in a menu (Snappunkt1, Snaplinie1,
    // Snaptilnet1), and updateChecks gives both the same value.
    const auto snapButton = [this](const char* text, const char* hint) {
        QAction* a = hinted(toolBar->addAction(QString::fromUtf8(text)), hint);
        a->setCheckable(true);
        a->setEnabled(false);
        return a;
    };
    ToolButton14 = snapButton("Snap punkt", "Snap punkt|Snap til punkt aktiv");
    ToolButton18 = snapButton("Snap Linje", "Snap Linje|Snap til linje aktiv");
    ToolButton23 = snapButton("Snap net", "Snap net|Snap til net aktiv");
    // The grid spacing pop-up of the net button.
    auto* gridMenu = new QMenu(this);
    // The same index as in gridSpacingActions means the same spacing; only the captions come from
    // another list.
    for (int i = 0; i < 10; ++i) {
        gridSpacingButtonActions[std::size_t(i)] = gridMenu->addAction(gridSpacingButtonCaptions()[i]);
        gridSpacingButtonActions[std::size_t(i)]->setCheckable(true);
        gridSpacingButtonActions[std::size_t(i)]->setEnabled(false);
    }
    // The tool bar makes the button widget when the action is added, so it can be looked up only
    // after that. If the widget is not a QToolButton, the menu is simply not attached.
    if (auto* b = qobject_cast<QToolButton*>(toolBar->widgetForAction(ToolButton23))) {
        b->setMenu(gridMenu);
        // This mode gives the menu its own arrow, so a click on the button itself still works the
        // net snap switch.
        b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    // The point-text button: its caption shows the current kind.
    ToolButton30 = new QToolButton(this);
    ToolButton30->setToolTip(QStringLiteral("Punkt-tekster"));
    ToolButton30->setStatusTip(QStringLiteral("Vælg hvilken type tekst, der vises ved punkter"));
    // The button has no command of its own, so a press opens the menu at once.
    ToolButton30->setPopupMode(QToolButton::InstantPopup);
    // A starting caption only. updateChecks replaces it as soon as labelMode matches one of the
    // six kinds.
    ToolButton30->setText(labelModeCaptions()[5]);
    // setMenu does not take ownership, so the button is made the parent and deletes the menu with
    // itself.
    auto* labelMenu = new QMenu(ToolButton30);
    for (int i = 0; i < 6; ++i) {
        labelModeActions[std::size_t(i)] = labelMenu->addAction(labelModeCaptions()[i]);
        labelModeActions[std::size_t(i)]->setCheckable(true);
        labelModeActions[std::size_t(i)]->setEnabled(false);
    }
    ToolButton30->setMenu(labelMenu);
    toolBar->addWidget(ToolButton30);
    // The snap and editing switches of the menus and the snap tool buttons.
    connectSwitches();
    // Moving, copying and deleting; groups and the group lock.
    buildMoveEntries();
    buildGroupEntries();
    // Transforming the selection and editing objects.
    buildTransformEntries();
    buildObjectEditEntries();
    // Triangle meshes: PLY and OBJ import, conversion to points and faces.
    buildMeshEntries();
}

// Creates the three canvas menus once. The first two keep fixed entries whose enabled state is
// adjusted at each opening through aboutToShow, while the third is filled anew each time.
// currentCanvasPopup picks one of them from the state of the machine.
void TMavMainForm::buildPopupMenus() {
    PopupMenu1 = new QMenu(this);
    later(PopupMenu1, "Redigér");
    PopupMenu1->addAction(QStringLiteral("Vælg objekt"), this, &TMavMainForm::Vlgobjekt1Click);
    PopupMenu1->addSeparator();
    addNavigationPopupEntries(PopupMenu1, false);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QStringLiteral("Vis menu'er"), this, &TMavMainForm::Menu21Click);
    QAction* full = PopupMenu1->addAction(QStringLiteral("Fuld skærm"), this, &TMavMainForm::Fuldskrm1Click);
    // PopupMenu1Popup finds the entry by this name. If only one of the two strings is changed, the
    // search gives null and the entry is passed over without a message.
    full->setObjectName(QStringLiteral("Fuldskrm1"));
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TMavMainForm::PopupMenu1Popup);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->addAction(QStringLiteral("&Afbryd"), this, &TMavMainForm::Afbryd1Click);
    PopupMenu2->addSeparator();
    PopupMenu2->addAction(QStringLiteral("&Indtast"), this, &TMavMainForm::Indtast1Click);
    // The indices follow the rule array in PopupMenu2Popup, not the order in the menu: 0 deletes
    // the last point, 1 is angle and distance, 2 the difference, 3 the arc.
    drawingPopupActions[2] = later(PopupMenu2, "Indtast &dx,dy,dz");
    drawingPopupActions[1] = later(PopupMenu2, "Vi&nkel, afstand");
    drawingPopupActions[3] = later(PopupMenu2, "Cirkelbue");
    drawingPopupActions[0] = later(PopupMenu2, "&Slet sidste");
    PopupMenu2->addSeparator();
    addNavigationPopupEntries(PopupMenu2, true);
    connect(PopupMenu2, &QMenu::aboutToShow, this, &TMavMainForm::PopupMenu2Popup);
    // Comes after the four entries above exist, since they are created without a command.
    connectDrawingPopup();

    // Left empty here. aboutToShow is sent before the menu is displayed, so PopupMenu3Popup can
    // still add the entries in time.
    PopupMenu3 = new QMenu(this);
    connect(PopupMenu3, &QMenu::aboutToShow, this, &TMavMainForm::PopupMenu3Popup);
}

void TMavMainForm::PopupMenu1Popup() {
    if (QAction* full = PopupMenu1->findChild<QAction*>(QStringLiteral("Fuldskrm1"))) full->setEnabled(true);
}

void TMavMainForm::PopupMenu2Popup() {
    // Worked out anew at every opening, because the drawing state, the object type, the right
    // angle lock and the number of points taken can change in between.
    const DrawingPopupEntries e =
        drawingPopupEntries(machine.State, machine.new_type, machine.rightAngleLock, machine.PointsTaken);
    // The order must match the indices given in buildPopupMenus. An entry is enabled only if the
    // drawing state allows it and its command is connected: with enterDelta true but
    // drawingPopupConnected[2] false, the difference entry stays disabled.
    const bool rule[4] = {e.deleteLast, e.angleDistance, e.enterDelta, e.arc};
    for (std::size_t i = 0; i < 4; ++i)
        drawingPopupActions[i]->setEnabled(rule[i] && drawingPopupConnected[i]);
}

void TMavMainForm::PopupMenu3Popup() {
    // clear() also deletes the actions this menu owns, and with them the connections that hold
    // points from the previous opening.
    PopupMenu3->clear();
    const QStringList lines = hoverPopupEntries(hoverLabelText);
    for (int i = 0; i < lines.size(); ++i) {
        QAction* a = PopupMenu3->addAction(lines[i]);
        // Names count from 1, so the first line is SM1.
        a->setObjectName(QStringLiteral("SM") + QString::number(i + 1));
        // Line i of the label belongs to hover entry i. There may be more lines than entries: with
        // three lines and two entries, the third has i = 2, gets null and is shown disabled.
        const punkttype* point = i < int(hover.entries.size()) ? hover.entries[std::size_t(i)] : nullptr;
        a->setEnabled(point != nullptr);
        // The pointer is captured, not the point's data, so the point must still exist when the
        // entry is clicked. A null pointer does not get this far through a click, since its entry
        // is disabled.
        connect(a, &QAction::triggered, this, [this, point] { editHoverPoint(point); });
    }
}

// Returns null when no menu applies, which openCanvasPopup accepts. The switch has no default, so
// a compiler can warn when a new CanvasPopup value is not handled.
QMenu* TMavMainForm::currentCanvasPopup() const {
    switch (machine.popup) {
    case CanvasPopup::Rest:
        return PopupMenu1;
    case CanvasPopup::Drawing:
        return PopupMenu2;
    case CanvasPopup::Hover:
        return PopupMenu3;
    case CanvasPopup::None:
        break;
    }
    return nullptr;
}

// popup() returns at once and does not wait for a choice, so code after the call runs while the
// menu is open. The position is in screen coordinates, not those of the canvas.
void TMavMainForm::openCanvasPopup(QMenu* menu, QPoint globalPosition) {
    if (menu) menu->popup(globalPosition);
}

// Changes only the marks. crossVisible has to be set by the caller, or the next updateChecks puts
// the old mark back.
void TMavMainForm::setCrossMenuChecked(bool checked) {
    if (Viskryds1) Viskryds1->setChecked(checked);
    if (Viskryds2) Viskryds2->setChecked(checked);
}

// Copies settings to actions, never the other way. setChecked does not send triggered(), so the
// menu slots that call this method are not started again by it. Actions that are still null are
// skipped.
void TMavMainForm::updateChecks() {
    const RenderSettings& r = renderer.settings;
    const DrawingState& d = drawing();
    // The setting is a text: "J" means on, and any other value counts as off. checkGridSnap writes
    // "N" to switch it off.
    const bool gridSnap = d.snapToGrid == QLatin1String("J");
    // A setting shown in several places has one row for each action, so a new twin needs its own
    // row here. Punktmarkering1 is the inverted one: it is marked when smallPunkt is false.
    const std::pair<QAction*, bool> checks[] = {
        {undoSwitch, d.undoEnabled},
        {aaLinesAction, mavKeys.AALines},
        {visSelectedAction, mavKeys.vis_selected},
        {keyActions[0], mavKeys.autoAccept},
        {keyActions[1], mavKeys.autoSnap},
        {keyActions[2], mavKeys.autoLabel},
        {keyActions[3], mavKeys.miniViews},
        {Fladeudfyldning1, r.ftolk},
        {Linjerflader1, r.ktolk},
        {Spline1, r.splineOn},
        {Symboler1, r.showSymbols},
        {Tekster1, r.showTexts},
        {Snappunkt1, d.snapToPoints},
        {ToolButton14, d.snapToPoints},
        {Snaplinie1, d.snapToLines},
        {ToolButton18, d.snapToLines},
        {Linjetyper1, r.lineTypesOn},
        {Linjebredder1, r.lineWidthsOn},
        {Visafhskala1, r.scaleVisibilityOn},
        {Snapvedflyt1, machine.snapOnMove},
        {SnapZ1, machine.snapHeight},
        {Retvinkells1, machine.rightAngleLock},
        {Viskryds1, d.crossVisible},
        {Viskryds2, d.crossVisible},
        {Netlinjer1, r.gridLines},
        {Tal1, r.gridNumbers},
        {Billeder1, r.showPictures},
        {Snaptilnet1, gridSnap},
        {ToolButton23, gridSnap},
        {Farver1, r.coloursOn},
        {Punktfarver1, pointColoursOn},
        {Punktmarkering1, !r.smallPunkt},
        {Fremhv1, r.textOutlinesOn},
        {Benytblokke1, blocksAllowed},
    };
    for (const auto& [action, on] : checks)
        if (action) action->setChecked(on);
    updateSnapButtonImages();
    if (undoAction) undoAction->setEnabled(d.undoEnabled);
    // These three settings count from 1 and the lists from 0. A cloudPixelSize of 3 marks entry 2,
    // captioned "3"; a size of 7 gives index 6, outside the six entries, and leaves none marked.
    checkOnly(pointSizeActions, r.cloudPixelSize - 1);
    checkOnly(lineWidthActions, r.lineWidthUnit - 1);
    checkOnly(fillStyleActions, r.defaultFillStyle - 1);
    // Looked up once for both lists, so menu and button cannot show different spacings.
    const int spacing = gridSpacingEntry(d.crossInterval);
    checkOnly(gridSpacingActions, spacing);
    checkOnly(gridSpacingButtonActions, spacing);
    // Another letter leaves the entries and the caption as they are.
    if (const int label = labelModeEntry(r.labelMode); label >= 0) {
        // The test above also guards the caption lookup below, which needs an index that is not
        // negative.
        checkOnly(labelModeActions, label);
        if (ToolButton30) ToolButton30->setText(labelModeCaptions()[label]);
    }
}

// Switches grid snapping off when the grid no longer suits the visible width, then refreshes the
// marks. It works in one direction only: a later view that fits does not switch snapping on again
// here.
void TMavMainForm::checkGridSnap() {
    DrawingState& d = drawing();
    const view_type& v = currentView(d);
    // The view's width in drawing coordinates is what counts, not its position: xmin 1000 and xmax
    // 1500 pass 500 to the test, along with the grid interval.
    if (d.snapToGrid == QLatin1String("J") && !gridSnapFitsView(v.xmax - v.xmin, d.crossInterval))
        d.snapToGrid = QStringLiteral("N");
    // Runs even when snapping was left alone, so a caller gets all marks refreshed in either case.
    updateChecks();
}

} // namespace kvp
