/*
 * Builds the viewer's main window, loads a project into it and offers to save changes when it
 * closes. The work has two stages: the constructor makes the widgets, then create() reads
 * settings, code tables and terrain, builds the scene and adds the tools. Most steps share
 * m_frame, which ties scene coordinates to the map and holds the scene's bounds: loadTerrain sets
 * it, and the camera and sun panel are placed from it. The terrain itself is drawn by
 * rebuildHeightField, which the sampling and focus methods call again after changing their state.
 */
#include "viewer3d/app/mainwindow.h"

#include "viewer3d/app/scenebuild.h"

#include "common/data/codetable.h"
#include "common/data/numformat.h"
#include "common/data/servicelists.h"
#include "common/data/startupparameters.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/dialogs/bmspinedit.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "platform/textfile.h"
#include "viewer3d/app/cursors.h"
#include "viewer3d/core/gridlinecodes.h"
#include "viewer3d/core/sunutil.h"
#include "viewer3d/core/viewextent.h"
#include "viewer3d/scene/sceneview.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QMenu>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace kvp::viewer3d {

namespace {

void log(const QString& text) {
    platform::logWrite(text);
}

bool askYes(const QString& question) {
    return platform::askYesNo(QStringLiteral("Kvp 3D"), question, platform::Button::None);
}

// Low ground green, rising through brown to light grey.
QColor terrainColour(float t) {
    // Clamping keeps heights outside the expected range at the end colours. As an example, t =
    // 0.25 is halfway from low to mid and gives red 105, green 130, blue 65.
    t = std::clamp(t, 0.f, 1.f);
    const QColor low(60, 140, 60), mid(150, 120, 70), high(220, 220, 210);
    auto mix = [](const QColor& a, const QColor& b, float f) {
        return QColor(int(a.red() + (b.red() - a.red()) * f), int(a.green() + (b.green() - a.green()) * f),
                      int(a.blue() + (b.blue() - a.blue()) * f));
    };
    // Each half of the range is stretched to 0..1 before mixing, and both halves meet at mid when
    // t is 0.5, so the colours have no jump there.
    return t < 0.5f ? mix(low, mid, t * 2) : mix(mid, high, (t - 0.5f) * 2);
}

} // namespace

// Makes only the widgets and their connections; no project data is read until create(). buildMenu
// and buildPages come before the panel layout because they create m_menuButton and m_pages, which
// the layout takes in.
TfrmMain::TfrmMain(const StartValues& start, QWidget* parent) : QMainWindow(parent), m_start(start) {
    setWindowTitle(QStringLiteral("Kvp 3D"));
    m_view = new SceneView(m_scene, this);
    // Cursor 1, flying, until a navigation mode says otherwise.
    m_view->setCursor(viewerCursors()[std::size_t(ViewerCursor::Fly)]);
    buildMenu();
    buildPages();
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget(central);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(m_menuButton);
    panelLayout->addWidget(m_pages, 1);
    panel->setMinimumWidth(260);
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The loading panel covers the view until its first frame is drawn.
    m_loadingPanel = new QLabel(QStringLiteral("Mav 3D - Indlæser ...."), m_view);
    m_loadingPanel->setObjectName(QStringLiteral("Panel2"));
    m_loadingPanel->setAlignment(Qt::AlignCenter);
    m_loadingPanel->setAutoFillBackground(true);
    // The loading panel is a child of the view without a layout, so the window watches the view's
    // resize events to keep the panel covering it.
    m_view->installEventFilter(this);
    // The connection removes itself after the first frame, so later frames do not touch the panel.
    connect(m_view, &SceneView::frameDrawn, m_loadingPanel, &QWidget::hide, Qt::SingleShotConnection);
    row->addWidget(m_view, 1);
    row->addWidget(panel);
    setCentralWidget(central);
    // The first three panels are at least 120 pixels wide and the last two 160. Only the last one
    // has a stretch factor and takes up the remaining width. The limit of 5 is repeated in
    // setStatusPanel and statusPanel.
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(statusBar());
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setMinimumWidth(i < 3 ? 120 : 160);
        statusBar()->addWidget(label, i == 4 ? 1 : 0);
        m_statusPanels[std::size_t(i)] = label;
    }
    resize(1000, 700);
}

// Only resizes the loading panel and then passes on the base class result, so the view still
// handles its own event.
bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view && event->type() == QEvent::Resize) m_loadingPanel->setGeometry(m_view->rect());
    return QMainWindow::eventFilter(watched, event);
}

// A panel number outside 0 to 4 is ignored, and statusPanel answers such a number with an empty
// string.
void TfrmMain::setStatusPanel(int panel, const QString& text) {
    if (panel >= 0 && panel < 5) m_statusPanels[std::size_t(panel)]->setText(text);
}

QString TfrmMain::statusPanel(int panel) const {
    return panel >= 0 && panel < 5 ? m_statusPanels[std::size_t(panel)]->text() : QString();
}

TfrmMain::~TfrmMain() = default;

// Tabs appear in the order they are added here, and the numbered tooltip at the end repeats that
// order by hand, so a page that is moved or added needs both changed. Widgets that are looked up
// later get an object name.
void TfrmMain::buildPages() {
    m_pages = new QTabWidget(this);
    auto* general = new QWidget(m_pages);
    auto* layout = new QVBoxLayout(general);
    m_showAxis = new QCheckBox(QStringLiteral("Vis akser"), general);
    m_showAxis->setObjectName(QStringLiteral("showAxis"));
    layout->addWidget(m_showAxis);
    layout->addWidget(new QLabel(QStringLiteral("Kode for Grid-linjer"), general));
    m_gridLineCodes = new QComboBox(general);
    m_gridLineCodes->setObjectName(QStringLiteral("gridLineCodes"));
    // The grid itself is drawn by the grid command; until it comes the list only shows the code.
    m_gridLineCodes->setEnabled(false);
    layout->addWidget(m_gridLineCodes);
    // Full screen, also by Esc (view39: main menu and view toggles).
    auto* fullScreen = new QToolButton(general);
    fullScreen->setObjectName(QStringLiteral("fullScreen"));
    fullScreen->setText(QStringLiteral("Fuld skærm"));
    layout->addWidget(fullScreen);
    connect(fullScreen, &QToolButton::clicked, this, &TfrmMain::toggleFullScreen);
    // The shortcut belongs to the whole window and calls the same toggle as the button, so Esc
    // both enters and leaves full screen.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TfrmMain::toggleFullScreen);
    buildClippingAndScaling(general, layout);
    layout->addStretch(1);
    // The box can be toggled before placeTargetAndCamera has made the target cube, hence the null
    // test. The setting is stored either way, and create() applies it to the cube later.
    connect(m_showAxis, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.showAxis = on;
        if (m_targetCube) Scene::setVisible(m_targetCube, on);
        m_view->update();
    });
    m_pages->addTab(general, QStringLiteral("Generel"));
    // Pages whose commands the viewer does not have yet stay disabled.
    // The camera page holds more than a small window shows: it scrolls.
    auto* cameraScroll = new QScrollArea(m_pages);
    cameraScroll->setWidgetResizable(true);
    cameraScroll->setFrameShape(QFrame::NoFrame);
    cameraScroll->setObjectName(QStringLiteral("KameraScroll"));
    cameraScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cameraScroll->setWidget(buildCameraPage());
    m_pages->addTab(cameraScroll, QStringLiteral("Kamera")); // view39: camera and navigation
    for (const char* name : {"Lys", "Objekter"}) {
        const int i = m_pages->addTab(new QWidget(m_pages), QString::fromUtf8(name));
        m_pages->setTabEnabled(i, false);
    }
    buildTerrainPage();
    m_pages->setTabEnabled(m_pages->addTab(new QWidget(m_pages), QStringLiteral("Mål")), false);
    m_pages->setToolTip(QStringLiteral("1.Indstillinger\r2.Kamera\r3.Lys\r4.Objekter\r5.DHM\r6.Mål"));
}

// Loads everything in a fixed order, since later steps use the results of earlier ones: the code
// table and terrain before the scene, the scene before the target and camera, and these before the
// tools. Returns false, with nothing loaded into the scene, when InitParamFolder fails.
bool TfrmMain::create() {
    log(QStringLiteral("Create start"));
    SuiteTables& s = suite();
    log(QStringLiteral("readparameters 2"));
    // The folder must be set before InitParamFolder gets the tables; the service list and the 2D
    // code table below are also looked up relative to it.
    s.settingsFolder = m_start.projectFolder;
    if (!InitParamFolder(s)) return false;
    readServiceList();

    log(QStringLiteral("restoreMAV3DKeys"));
    restoreMAV3DKeys(m_settings);
    placePanel();

    // The 3D code table: the start value, else the project's default when it exists.
    const QString defaultTable = TrimBlanks(s.tovrPar[237].value);
    if (m_start.codeFile3D == u"-" && !defaultTable.isEmpty() && QFileInfo(defaultTable).isFile())
        m_start.codeFile3D = defaultTable;
    m_codeTable.codeFile = m_start.codeFile3D;
    const QString textures = TrimBlanks(s.tovrPar[238].value), symbols = TrimBlanks(s.tovrPar[239].value);
    // A folder that is not set or does not exist becomes an empty string, so the code table does
    // not carry a dead path. The symbol folder is treated the same way.
    m_codeTable.textureFolder = !textures.isEmpty() && QFileInfo(textures).isDir() ? textures : QString();
    m_codeTable.symbolFolder = !symbols.isEmpty() && QFileInfo(symbols).isDir() ? symbols : QString();
    log(QStringLiteral("read_mat_map"));
    m_codeTable.read();
    log(QStringLiteral("after read_mat_map"));
    // Cleared after reading so that closeEvent asks to save the table only for changes made from
    // here on.
    m_codeTable.changed = false;
    const QStringList lineCodes = GridLineCodes(m_codeTable);
    m_gridLineCode = ChooseGridLineCode(lineCodes, m_gridLineCode);
    m_gridLineCodes->addItems(lineCodes);
    // The list is not editable, so setCurrentText can only select an entry that is already there;
    // the codes must be added first.
    m_gridLineCodes->setCurrentText(m_gridLineCode);
    // The project's 2D code table, when the project has one.
    const QString table2D = TrimBlanks(s.editorCodeTable);
    if (!table2D.isEmpty() && QFileInfo(QDir(s.settingsFolder).filePath(table2D)).isFile()) ReadCodeTable(table2D, s);

    // The colour is stored with red in the lowest byte, then green, then blue. For example
    // 0xFF8040 gives red 0x40 = 64, green 0x80 = 128 and blue 0xFF = 255.
    m_view->setBackground(QColor(m_settings.backgroundColor & 0xFF, (m_settings.backgroundColor >> 8) & 0xFF,
                                 (m_settings.backgroundColor >> 16) & 0xFF));

    // Without a point file m_inputList is left as it is, and LoadSceneData is told below that the
    // file is missing.
    if (QFileInfo(m_start.pointFile).isFile()) m_inputList = platform::readTextFile(m_start.pointFile).lines;

    // Has to come before the steps below: it chooses m_sampling, which the spin box then shows,
    // and sets m_frame whether or not a grid is read. Only without a terrain may the catalogue's
    // centre replace that frame.
    loadTerrain();
    if (auto* thinning = findChild<TBMSpinEdit*>(QStringLiteral("thinning"))) thinning->setValue(m_sampling);
    if (!terrainLoaded()) searchViewExtentCentre();
    log(QStringLiteral("m3_OriginX: ") + FormatCoord(m_frame.m3_OriginX).trimmed());
    log(QStringLiteral("m3_OriginY: ") + FormatCoord(m_frame.m3_OriginY).trimmed());
    log(QStringLiteral("m3_cellsize: ") + QString::number(double(m_frame.m3_cellsize)));
    log(QStringLiteral("m3_width: ") + QString::number(m_frame.m3_width));
    log(QStringLiteral("m3_height: ") + QString::number(m_frame.m3_height));
    enableTerrainControls();
    createTerrainTools(); // terr41: terrain editor, tool windows, drape and picture commands

    // The scene from inputList, or the sample scene without a point file (view39: scene building).
    m_build.axisOrder = s.axisOrder;
    // Copied only now because loadTerrain resets startZ to 0 when it has read a grid.
    m_build.startZ = m_start.startZ;
    m_build.textExtrusion = m_settings.txtExtrusion;
    // m_model is null when no terrain was loaded, so the pointer passed here may be null.
    LoadSceneData(m_scene, m_sceneModel, m_codeTable, m_frame, m_materials, m_model.get(), m_inputList,
                  QFileInfo(m_start.pointFile).isFile(), m_build, &m_nodes);
    showShadowPlane(); // objects39: the shadow plane

    placeTargetAndCamera();
    createMouseAndKeys(); // pick40: mouse, picking, keys and status bar
    createLights(); // sky42: the light page, lights, sky and fog, the 3D mouse
    // Works out the map position from m_target, so it must follow placeTargetAndCamera.
    placeSunPanel();
    createObjectCommands(); // ops40: picked-object operations
    createFlightTools(); // flight42: eye and target lists, flight, video, measuring, profile
    createCloudCommands(); // cloud42: point clouds, path movement, data import
    m_showAxis->setChecked(m_settings.showAxis);
    // setChecked emits toggled only when the state changes. If the box is already off and the
    // setting is off too, the handler does not run, so the cube's visibility is set here directly.
    Scene::setVisible(m_targetCube, m_settings.showAxis);
    createTreeTools(); // tree40: object trees, code windows, target window
    createDrawing(); // draw40: the drawing window and its keys and clicks
    createSymbologyCommand();
    createNavigationCommands(); // nav120: navigation menu, grid, target sprites, collisions
    // The camera page scrolls up and down only: the panel is as wide as the page's controls.
    if (auto* scroll = findChild<QScrollArea*>(QStringLiteral("KameraScroll")); scroll && scroll->widget())
        scroll->setMinimumWidth(scroll->widget()->minimumSizeHint().width() +
                                scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    log(QStringLiteral("Create end"));
    return true;
}

// The project's own list comes first, and the shared folder's file is used only when the project
// has none. When neither exists, the project path is still passed on and logged, and
// m_wmsAvailable takes whatever ok holds after the read.
void TfrmMain::readServiceList() {
    SuiteTables& s = suite();
    QString file = QDir(s.settingsFolder).filePath(QStringLiteral("mavwms.par"));
    const QString shared = TrimBlanks(s.tovrPar[235].value);
    if (!QFileInfo(file).isFile() && !shared.isEmpty() && QFileInfo(QDir(shared).filePath(QStringLiteral("mavwms.par"))).isFile())
        file = QDir(shared).filePath(QStringLiteral("mavwms.par"));
    bool ok = false;
    ReadWmsList(file, ok, s);
    log(QStringLiteral("OGCFilename ") + file);
    m_wmsAvailable = ok;
    // The index is checked against both ends of the list before use; an index outside it gives an
    // empty hint.
    m_wmsHint = ok && s.wmsIndex >= 0 && s.wmsIndex < s.wmsCount ? s.wmsList[std::size_t(s.wmsIndex)].Navn : QString();
}

void TfrmMain::searchViewExtentCentre() {
    // Without a terrain the catalogue's view extent gives the centre, unless the arguments did.
    if (m_start.argumentCount >= 7 || m_inputList.size() <= 10 || !QFileInfo(m_start.pointFile).isFile()) return;
    // x and y start as the current start point. The start values and m_frame are replaced only
    // when a centre is found; otherwise the frame from loadTerrain stays.
    float x = m_start.startX, y = m_start.startY;
    if (FindViewExtentCentre(m_inputList, suite().axisOrder, x, y)) {
        m_start.startX = x;
        m_start.startY = y;
        m_frame = EmptyFrame(x, y, suite().axisOrder);
    }
}

void TfrmMain::placeSunPanel() {
    // The target's world position and the grid convergence there.
    const double rx = -((m_frame.m3_width / 2.0 - m_target.z()) * m_frame.m3_cellsize + m_frame.m3_OriginY);
    // Target coordinates count cells from the middle of the grid, so half the size is added before
    // scaling. With height 200, target x 5, cell size 2 and origin 6000, ry is (100 + 5) * 2 +
    // 6000 = 6210. rx is built likewise from width and z, then negated because the second plane
    // axis is a negated easting.
    const double ry = (m_frame.m3_height / 2.0 + m_target.x()) * m_frame.m3_cellsize + m_frame.m3_OriginX;
    // The two calls take the pair in opposite order: GridConvergence gets ry first, fillSunPanel
    // gets rx first.
    m_gridConvergence = GridConvergence(ry, rx);
    fillSunPanel(rx, ry); // sky42: the sun panel's place, time zone, date and time
    log(QStringLiteral("GridConv %1").arg(m_gridConvergence, 0, 'f', 6));
    log(QStringLiteral("rx %1").arg(rx, 0, 'f', 6));
    log(QStringLiteral("ry %1").arg(ry, 0, 'f', 6));
}

// Reads the grid, whole or as a box, and derives sampling, frame, model and height field from it.
// Each way out sets m_frame: without a usable grid it becomes an empty frame at the start point,
// and m_terrain and m_model are left untouched.
void TfrmMain::loadTerrain() {
    const QString grid = TrimBlanks(m_start.gridFile);
    if (grid.isEmpty() || grid == u"-" || !QFileInfo(grid).isFile()) {
        log(QStringLiteral("no gridfile"));
        m_frame = EmptyFrame(m_start.startX, m_start.startY, suite().axisOrder);
        return;
    }
    log(QStringLiteral("grdFile"));
    auto terrain = std::make_unique<TGrd>();
    GridStatus status;
    if (m_start.boxLoad) {
        // The box lies around the start point's plane pair (northing, negated easting), the
        // start point itself being in catalogue order.
        const SceneFrame start = EmptyFrame(m_start.startX, m_start.startY, suite().axisOrder);
        // Half the size goes to each side of the centre: an origin of 6000 and a width of 500 give
        // limits 5750 and 6250. The limits must be set before LoadfromfileBox is called.
        terrain->outXMin = start.m3_OriginX - m_start.boxWidth / 2;
        terrain->outXMax = start.m3_OriginX + m_start.boxWidth / 2;
        terrain->outYMin = start.m3_OriginY - m_start.boxHeight / 2;
        terrain->outYMax = start.m3_OriginY + m_start.boxHeight / 2;
        status = terrain->LoadfromfileBox(grid);
    } else {
        status = terrain->Loadfromfile(grid);
        log(QStringLiteral("grd.OriginX ") + FormatCoord(terrain->originX).trimmed());
        log(QStringLiteral("grd.OriginY ") + FormatCoord(terrain->OriginY).trimmed());
    }
    log(QStringLiteral("grdFile end"));
    // A grid without rows or columns counts as unreadable even when the status is Ok, because the
    // frame and the model need at least one cell.
    if (status != GridStatus::Ok || terrain->width <= 0 || terrain->height <= 0) {
        // A grid that cannot be read: the viewer goes on without terrain and says why.
        platform::showMessage(GridStatusMessage(status, grid));
        m_frame = EmptyFrame(m_start.startX, m_start.startY, suite().axisOrder);
        return;
    }
    m_sampling = TerrainSampling(terrain->width, terrain->height);
    log(QStringLiteral("Null ") + QString::number(double(terrain->null)));
    log(QStringLiteral("TerrainSampling ") + QString::number(m_sampling));
    m_start.startZ = 0;
    const SuiteTables& s = suite();
    m_frame = TerrainFrame(*terrain, s.axisOrder, s.coordSystem, m_settings.verticalExaggeration);

    HeightFieldSpec spec;
    spec.rows = terrain->height;
    spec.columns = terrain->width;
    // The grid moves into the member before the model is made, because the model is built on
    // *m_terrain. The local pointer is empty from here on.
    m_terrain = std::move(terrain);
    m_model = std::make_unique<TerrainModel>(*m_terrain, m_frame.heightFactor, s.axisOrder);
    rebuildHeightField();
    // Scales the height bounds to the exaggerated heights on screen, which placeTargetAndCamera
    // works with. With a factor of 2, bounds 10 and 50 become 20 and 100. Doing this twice for the
    // same frame would scale them twice.
    m_frame.minh *= m_frame.heightFactor;
    m_frame.maxh *= m_frame.heightFactor;
}

namespace {

// Holds what the coarse and the fine height field have in common; the caller adds step, window,
// hole and cell colours. The functions keep the raw pointers g and model, so both objects must
// live as long as the specification is in use.
HeightFieldSpec terrainSpec(const TGrd* g, const TerrainModel* model) {
    HeightFieldSpec spec;
    spec.rows = g->height;
    spec.columns = g->width;
    spec.height = [g, model](int r, int c) { return model->shown(g->pts[std::size_t(r)][std::size_t(c)]); };
    const float factor = model->heightFactor(), lo = g->minz, hi = g->maxz;
    // Dividing by the factor takes the exaggeration out again, so colours follow real heights.
    // With factor 2, range 10 to 50 and h = 60, the result is (30 - 10) / 40 = 0.5, the middle
    // colour. Flat terrain uses 0, which avoids dividing by zero.
    spec.colour = [factor, lo, hi](float h) { return terrainColour(hi > lo ? (h / factor - lo) / (hi - lo) : 0.f); };
    return spec;
}

} // namespace

// Replaces the drawn terrain with one made from the current sampling and focus state, so callers
// change those members first and then call this. Without a terrain it does nothing.
void TfrmMain::rebuildHeightField() {
    if (!m_model) return;
    if (m_heightField) m_scene.root()->removeChild(m_heightField);
    HeightFieldSpec spec = terrainSpec(m_terrain.get(), m_model.get());
    spec.step = m_sampling;
    spec.cellColour = [this](int r, int c) { return terrainCellColour(r, c); }; // terr41: marks, shading, drape
    // The coarse field leaves out the focus window, so that it does not overlap the fine field
    // drawn there.
    if (m_focusShown) spec.hole = {m_focus.rowMin, m_focus.rowMax, m_focus.colMin, m_focus.colMax};
    m_heightField = m_scene.addHeightField(spec, {QStringLiteral("DHM| |"), 0, false});
    if (m_focusField) m_scene.root()->removeChild(m_focusField);
    // Reset even when no new fine field follows; otherwise the next rebuild would try to remove
    // the old one again.
    m_focusField = nullptr;
    if (m_focusShown) {
        // step is not set here, so the fine field keeps the default of HeightFieldSpec instead of
        // m_sampling.
        HeightFieldSpec fine = terrainSpec(m_terrain.get(), m_model.get());
        fine.rowMin = m_focus.rowMin;
        fine.rowMax = m_focus.rowMax;
        fine.colMin = m_focus.colMin;
        fine.colMax = m_focus.colMax;
        fine.cellColour = spec.cellColour; // terr41
        m_focusField = m_scene.addHeightField(fine, {QStringLiteral("DHM| |"), 0, false});
        m_focusField->setName("HeightField2");
    }
    m_view->update();
}

void TfrmMain::setTerrainSampling(int step) {
    // Values outside 1 to 10 are moved to the nearest end, so 0 becomes 1 and 15 becomes 10; a
    // step of 0 never reaches the height field.
    m_sampling = std::clamp(step, 1, 10);
    rebuildHeightField();
}

void TfrmMain::updateHeightField2() {
    if (!m_model) return;
    log(QStringLiteral("updateHeightField2"));
    // The window is worked out from where the target is now and does not follow it afterwards.
    // After the target moves, this method must be called again to bring the detail along.
    m_focus = m_model->focusWindow(m_target.x(), m_target.z(), m_settings.detailDTMSize);
    m_focusShown = true;
    rebuildHeightField();
}

void TfrmMain::showFocusArea(bool on) {
    if (on) {
        updateHeightField2();
        return;
    }
    // m_focus keeps its old window, but rebuildHeightField ignores it while the flag is off, so
    // the hole and the fine field both disappear.
    m_focusShown = false;
    rebuildHeightField();
}

void TfrmMain::placeTargetAndCamera() {
    // An empty frame is widened with the origin first, so that the midpoints below are taken from
    // real bounds.
    if (m_frame.empty()) m_frame.widen(0, 0, 0);
    m_target = {(m_frame.minx + m_frame.maxx) / 2, (m_frame.minh + m_frame.maxh) / 2, (m_frame.minz + m_frame.maxz) / 2};
    m_targetCube = m_scene.addTarget(m_target, {m_frame.minx, m_frame.minh, m_frame.minz},
                                     {m_frame.maxx, m_frame.maxh, m_frame.maxz});
    // d sets the camera distance: the extent in x, or in z when x is almost flat. It becomes 10
    // when both are, or when there is neither point data nor terrain.
    float d = std::fabs(m_frame.maxx - m_frame.minx);
    if (d < 0.01f) d = std::fabs(m_frame.maxz - m_frame.minz);
    if (d < 0.01f || (m_inputList.isEmpty() && !terrainLoaded())) d = 10;
    // The camera stands to one side of the target and above it, higher when the ground is more
    // uneven. With target (50, 10, 50), d = 100 and heights 0 to 20 it lands at (-250, 210, 350).
    m_camera = {m_target.x() - 3 * d, m_target.y() + 5 * (m_frame.maxh - m_frame.minh) + d, m_target.z() + 3 * d};
    m_view->lookAt(m_camera, m_target);
    // Keeps the opening view in separate members, so it stays known after m_camera and m_target
    // have changed.
    m_startCamera = m_camera;
    m_startTarget = m_target;
    navigateUpdate();
    m_view->setDepthOfView(60000);
    log(QStringLiteral("init camx %1").arg(double(m_camera.x()), 0, 'f', 1));
    log(QStringLiteral("init camy %1").arg(double(m_camera.y()), 0, 'f', 1));
    log(QStringLiteral("init camz %1").arg(double(m_camera.z()), 0, 'f', 1));
    log(QStringLiteral("init targetx %1").arg(double(m_target.x()), 0, 'f', 1));
    log(QStringLiteral("init targety %1").arg(double(m_target.y()), 0, 'f', 1));
    log(QStringLiteral("init targetz %1").arg(double(m_target.z()), 0, 'f', 1));
}

void TfrmMain::enableTerrainControls() {
    for (QAction* a : m_menu->actions())
        if (a->text() == u"Gem &DHM" || a->text() == u"Gem DHM (&fokus-omr.)") a->setEnabled(terrainLoaded());
    // The page is found by its object name, not by a fixed number, so the tab order may change. If
    // it is not found, indexOf gives -1 and Qt ignores the call.
    m_pages->setTabEnabled(m_pages->indexOf(m_pages->findChild<QWidget*>(QStringLiteral("DHMPage"))), terrainLoaded());
    wr_Info(terrainLoaded() ? QStringLiteral("DHM: ") + QFileInfo(m_start.gridFile).fileName() : QString());
}

// Asks first whether to leave at all, but only when something has changed, and then about data,
// terrain and code table separately. Ignoring the event keeps the window open; accepting it lets
// the window be deleted.
void TfrmMain::closeEvent(QCloseEvent* event) {
    log(QStringLiteral("FormCloseQuery start"));
    const bool terrainChanged = m_model && m_model->terrainChanged;
    if ((dataChanged || terrainChanged || m_codeTable.changed) && !askYes(QStringLiteral("Afslut Mav 3D?"))) {
        event->ignore();
        return;
    }
    log(QStringLiteral("FormClose start"));
    // A save that fails or is cancelled keeps the window open, so the changes are not lost.
    if (dataChanged && askYes(QStringLiteral("Gem ændringer i data?")) && !saveData()) {
        // Reached only when the user wanted to save and saveData returned false. Answering no to
        // the question skips the save, and closing goes on.
        event->ignore();
        return;
    }
    if (terrainChanged && askYes(QStringLiteral("Gem rettet DHM?"))) m_model->saveDhmFile(m_start.gridFile);
    if (m_codeTable.changed && askYes(QStringLiteral("Gem kodetabel?"))) m_codeTable.write();
    // Comes after the last point where closing can be cancelled, so the settings are stored only
    // when the window really closes.
    saveMAV3DKeys(m_settings);
    log(QStringLiteral("Close End"));
    event->accept();
}

} // namespace kvp::viewer3d
