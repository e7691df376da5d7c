// The terrain commands of the main window: the editor and layers of the loaded terrain, the
// terrain tool windows "DHM redigering", "DHM farver" and "DHM funktioner" with their buttons on
// the page "DHM" and the menu entry "Redigér D&HM", editing, painting, visibility, smoothing and
// the aspect picture. Every change of heights or layers rebuilds both height fields; while a
// background job works on the terrain, the commands that change it refuse.
#include "viewer3d/app/mainwindow.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/dialogs/bmspinedit.h"
#include "common/dialogs/smalldialogs.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "viewer3d/core/navigation.h"
#include "viewer3d/core/terrainhelpers.h"
#include "viewer3d/core/terrainpicture.h"
#include "viewer3d/core/terrainshading.h"
#include "viewer3d/core/terrainvisibility.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/terraindrawwindow.h"
#include "viewer3d/windows/terraineditwindow.h"
#include "viewer3d/windows/terrainfuncwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace kvp::viewer3d {

namespace {

void log(const QString& text) {
    platform::logWrite(text);
}

// Red sits in the lowest byte: 255 gives pure red, 255 * 65536 pure blue.
QColor qtColour(int windowsColour) {
    return QColor(windowsColour & 0xFF, (windowsColour >> 8) & 0xFF, (windowsColour >> 16) & 0xFF);
}

// The caption must match with its "&" and all; null when no entry has it, which the callers test.
QAction* menuAction(QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

// The brush angle: the north arrow's rotation (radians), so the brush turns with the view.
float northArrowAngle(const SceneView& view) {
    const osg::Vec3 c = view.eye(), t = view.target();
    // NorthArrowRotation answers in degrees, the brush wants radians: 90 becomes about 1.571.
    return float(NorthArrowRotation({{c.x(), c.y(), c.z()}, {t.x(), t.y(), t.z()}}) * M_PI / 180);
}

} // namespace

// Called once the terrain is known: the editor is built only when there is a model. Without one
// m_editor stays null, and the handlers and commands that need it return early.
void TfrmMain::createTerrainTools() {
    m_jobs = std::make_unique<TerrainJobs>();
    m_dhmRed = new TDHMRedF(m_tools, this);
    m_dhmDraw = new TDHMDrawF(m_tools, this);
    m_dhmFunc = new TDHMFuncF(m_tools, this);
    if (m_model) {
        // The layers are set up from the terrain before the editor is built on them, since the
        // editor works on this same m_layers.
        m_layers.init(*m_terrain);
        m_editor = std::make_unique<TerrainEditor>(*m_model, m_layers, suite().axisOrder, m_frame.objectHeightScale);
        m_dhmRed->setCellSize(m_terrain->cellsize);
    }

    // The windows' buttons.
    connect(m_dhmRed, &TDHMRedF::heightFromTargetRequested, this, [this] {
        // The target's y is a scene height; divided by the height factor it is a terrain height.
        // With factor 2 a target at y 30 puts 15 in the field.
        if (m_model) m_dhmRed->setHeightValue(m_target.y() / m_model->heightFactor());
    });
    connect(m_dhmRed, &TDHMRedF::areaChanged, this, &TfrmMain::updateAreaSphere);
    // One editor serves both the editing and the painting window, so each button sets paintMode
    // before it acts; otherwise an edit could run in the mode the other window left behind.
    connect(m_dhmRed, &TDHMRedF::pointRequested, this, [this] {
        if (m_editor) m_editor->paintMode = false;
        editAtTarget();
    });
    connect(m_dhmRed, &TDHMRedF::pickedRequested, this, [this] {
        if (m_editor) m_editor->paintMode = false;
        editUnderPicked();
    });
    // Shared by the code buttons of both windows. It captures just this window's pointer and is
    // copied into the two connections, so it outlives this function. The mode is set before the
    // picker opens and stays set when the picker is cancelled.
    auto askCode = [this](bool paint) {
        if (!m_editor) return;
        m_editor->paintMode = paint;
        // The code picker with the scene's used codes, the first chosen.
        QStringList codes;
        for (const UsedCode& u : m_sceneModel.usedCodes) codes << u.code;
        TgetCodeF picker(this);
        picker.setEntries(codes, codes.isEmpty() ? QString() : codes.front());
        if (picker.exec() != QDialog::Accepted) return;
        const QString code = ObjCodeOfEntry(picker.text());
        if (!code.isEmpty()) editByCode(code);
    };
    connect(m_dhmRed, &TDHMRedF::codeRequested, this, [askCode] { askCode(false); });
    connect(m_dhmRed, &TDHMRedF::secondaryRequested, this, &TfrmMain::mergeSecondaryTerrain);
    connect(m_dhmRed, &TDHMRedF::cloneSourceRequested, this, [this] {
        // A clone point mixes units: x and z stay scene coordinates, the height is turned into a
        // terrain height.
        if (m_model) m_tools.cloneSource = {m_target.x(), m_target.z(), m_target.y() / m_model->heightFactor()};
    });
    connect(m_dhmRed, &TDHMRedF::cloneTargetRequested, this, [this](bool dif) {
        if (!m_model) return;
        m_tools.cloneTarget = {m_target.x(), m_target.z(), m_target.y() / m_model->heightFactor()};
        // For a difference clone the height field gets target minus source: a source at 10 and a
        // target at 12.5 give 2.5. It is set before cloneTerrain runs.
        if (dif) {
            log(QStringLiteral("Clone2SaveY,Clone1SaveY: %1  %2")
                    .arg(double(m_tools.cloneTarget.height))
                    .arg(double(m_tools.cloneSource.height)));
            m_dhmRed->setHeightValue(m_tools.cloneTarget.height - m_tools.cloneSource.height);
        }
        if (m_editor) m_editor->paintMode = false;
        cloneTerrain();
    });
    connect(m_dhmRed, &TDHMRedF::colourCloneRequested, this, [this] {
        if (!m_model) return;
        // Source and target are the same point here, so the clone works with no shift in the
        // plane.
        m_tools.cloneSource = m_tools.cloneTarget = {m_target.x(), m_target.z(), m_target.y() / m_model->heightFactor()};
        if (m_editor) m_editor->paintMode = false;
        cloneTerrain();
    });
    connect(m_dhmRed, &TDHMRedF::acceptRequested, this, &TfrmMain::acceptTerrainEdits);
    connect(m_dhmRed, &TDHMRedF::undoRequested, this, &TfrmMain::undoTerrainEdits);
    connect(m_dhmRed, &TDHMRedF::saveRequested, this, [this] {
        // Saving is refused as well while a job runs.
        if (terrainCommandReady()) saveTerrain();
    });

    connect(m_dhmDraw, &TDHMDrawF::paintColourChosen, this, [this](int c) {
        if (m_editor) m_editor->paintColour = c;
    });
    connect(m_dhmDraw, &TDHMDrawF::pointRequested, this, [this] {
        if (m_editor) m_editor->paintMode = true;
        paintAtTarget();
    });
    connect(m_dhmDraw, &TDHMDrawF::pickedRequested, this, [this] {
        if (m_editor) m_editor->paintMode = true;
        editUnderPicked();
    });
    connect(m_dhmDraw, &TDHMDrawF::codeRequested, this, [askCode] { askCode(true); });
    connect(m_dhmDraw, &TDHMDrawF::eraseModeChanged, this, [this](bool on) {
        if (m_editor) m_editor->eraseMode = on;
    });
    connect(m_dhmDraw, &TDHMDrawF::paintOnMoveChanged, this, [this](bool on) {
        // Switching on also enters paint mode, since takeTerrainClick wants both flags; switching
        // off leaves the mode alone.
        if (m_editor && on) m_editor->paintMode = true;
    });
    connect(m_dhmDraw, &TDHMDrawF::intervalRequested, this, &TfrmMain::paintInterval);
    connect(m_dhmDraw, &TDHMDrawF::removeRequested, this, &TfrmMain::removePaint);
    connect(m_dhmDraw, &TDHMDrawF::saveRequested, this, &TfrmMain::savePaintPicture);

    connect(m_dhmFunc, &TDHMFuncF::visibilityRequested, this, &TfrmMain::showVisibility);
    connect(m_dhmFunc, &TDHMFuncF::clearShadingRequested, this, &TfrmMain::clearShading);
    connect(m_dhmFunc, &TDHMFuncF::smoothRequested, this, &TfrmMain::smoothTerrainHeights);
    connect(m_dhmFunc, &TDHMFuncF::restoreRequested, this, &TfrmMain::restoreSmoothing);
    connect(m_dhmFunc, &TDHMFuncF::spikesRequested, this, &TfrmMain::removeSpikes);
    connect(m_dhmFunc, &TDHMFuncF::aspectRequested, this, &TfrmMain::showAspect);
    // The casts give the list one common element type; the signal is declared in the base class.
    for (TerrainToolWindow* w : {static_cast<TerrainToolWindow*>(m_dhmRed), static_cast<TerrainToolWindow*>(m_dhmDraw)})
        connect(w, &TerrainToolWindow::activated, this, [this] {
            // The target is shown while the editing and painting windows are in use.
            if (m_showAxis) m_showAxis->setChecked(true);
        });

    // "Mal": scene clicks and drags paint under the cursor.
    addSceneClickTaker([this](const SceneClick& click) { return takeTerrainClick(click); });

    // The page "DHM": the three windows, the snap to a local high or low point.
    if (QWidget* page = m_pages->findChild<QWidget*>(QStringLiteral("DHMPage"))) {
        // Null when the page has another kind of layout; the groups are then still made as
        // children of the page but not placed by it.
        auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
        auto* group = new QGroupBox(QStringLiteral("DHM redigering"), page);
        auto* g = new QVBoxLayout(group);
        auto add = [group, g](const char* name, const QString& caption, const QString& hint) {
            auto* b = new QPushButton(caption, group);
            b->setObjectName(QString::fromLatin1(name));
            b->setToolTip(hint);
            g->addWidget(b);
            return b;
        };
        connect(add("SpeedButton26", QStringLiteral("Redigér DHM"),
                    QStringLiteral("Redigér DHM. \rÅbn dialog med funktioner til redigering af terræn")),
                &QPushButton::clicked, this, &TfrmMain::showTerrainEditWindow);
        connect(add("SpeedButton30", QStringLiteral("Farvelæg DHM"),
                    QStringLiteral("Farvelæg DHM.\rÅbn dialog med funktioner til farvelægning af terræn")),
                &QPushButton::clicked, this, &TfrmMain::showTerrainDrawWindow);
        connect(add("SpeedButton3", QStringLiteral("DHM funktioner"),
                    QStringLiteral("DHM Terrænfunktioner\rÅbn dialog med terræn funktioner ")),
                &QPushButton::clicked, this, &TfrmMain::showTerrainFuncWindow);
        // Each group goes in before the layout's last item. With a label and a stretch on the
        // page, the three inserts give label, editing, snap, drape, stretch, so the order of these
        // calls is the order on screen.
        if (layout) layout->insertWidget(std::max(0, layout->count() - 1), group);

        auto* snap = new QGroupBox(QStringLiteral("Snap"), page);
        auto* sg = new QGridLayout(snap);
        sg->addWidget(new QLabel(QStringLiteral("Snap afstand (2D)"), snap), 0, 0, 1, 2);
        auto* distance = new TBMSpinEdit(snap);
        // snapTarget finds this field by its name. If the name changes here alone, the search
        // fails and a distance of 5 is used whatever the user typed.
        distance->setObjectName(QStringLiteral("terrainSnapDistance"));
        distance->setToolTip(QStringLiteral("Snap afstand (2D)"));
        distance->setMinValue(1);
        distance->setMaxValue(1000);
        distance->setPrecision(0);
        distance->setTrackBarEnabled(false);
        distance->setValue(5);
        sg->addWidget(distance, 1, 0, 1, 2);
        auto* snapMax = new QPushButton(QStringLiteral("Snap max"), snap);
        snapMax->setObjectName(QStringLiteral("snapMax"));
        auto* snapMin = new QPushButton(QStringLiteral("Snap min"), snap);
        snapMin->setObjectName(QStringLiteral("snapMin"));
        auto* autoSnap = new QCheckBox(QStringLiteral("Auto"), snap);
        // Also looked up by name in snapTarget; without a match the snap takes a single step.
        autoSnap->setObjectName(QStringLiteral("snapAuto"));
        autoSnap->setToolTip(QStringLiteral("Gentag Snap min/max"));
        sg->addWidget(snapMax, 2, 0);
        sg->addWidget(snapMin, 2, 1);
        sg->addWidget(autoSnap, 3, 0, 1, 2);
        connect(snapMax, &QPushButton::clicked, this, [this] { snapTarget(true); });
        connect(snapMin, &QPushButton::clicked, this, [this] { snapTarget(false); });
        if (layout) layout->insertWidget(std::max(0, layout->count() - 1), snap);

        // "DHM Drapering": a picture file or the map of the active web-map service.
        auto* drape = new QGroupBox(QStringLiteral("DHM Drapering"), page);
        auto* dg = new QHBoxLayout(drape);
        auto* picture = new QPushButton(QStringLiteral("Billede"), drape);
        picture->setObjectName(QStringLiteral("drapePicture"));
        picture->setToolTip(QStringLiteral("Vælg nyt DHM billede\rIndlæs nyt billede til drapering af terræn"));
        auto* wms = new QPushButton(QStringLiteral("WMS"), drape);
        wms->setObjectName(QStringLiteral("btnWMS"));
        wms->setToolTip(m_wmsHint.isEmpty() ? QStringLiteral("Vælg ny WMS-kilde til drapering af terræn") : m_wmsHint);
        wms->setEnabled(m_wmsAvailable);
        dg->addWidget(picture);
        dg->addWidget(wms);
        connect(picture, &QPushButton::clicked, this, [this] {
            platform::FileRequest request;
            request.mode = platform::FileRequest::Mode::Open;
            request.caption = QStringLiteral("Fil med DHM billede");
            request.filter = QStringLiteral("Billeder (*.bmp *.gif *.jpg *.jpeg *.png *.tif *.tiff)|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.tif;*.tiff");
            const auto choice = platform::chooseFile(request);
            // A cancelled dialog, an empty choice or a path that is not a file ends here, before
            // the drape is touched.
            if (!choice || choice->files.isEmpty() || !QFileInfo(choice->files.front()).isFile()) return;
            // A picture that cannot be read leaves the drape as it was.
            applyDrapeFile(choice->files.front());
        });
        connect(wms, &QPushButton::clicked, this, [this, wms] {
            // The service to drape: chosen among the service list's names, the active one first.
            SuiteTables& st = suite();
            if (st.wmsCount <= 0) return;
            QStringList names;
            // Bounded by both the count and the list's size, so a count larger than the list reads
            // nothing past its end.
            for (int i = 0; i < st.wmsCount && i < int(st.wmsList.size()); ++i) names << st.wmsList[std::size_t(i)].Navn;
            bool ok = false;
            // The title shows the active index and the last one: with five services and the third
            // active it ends in "2 4". The list is not editable, so the answer is one of the
            // names.
            const QString chosen = QInputDialog::getItem(
                this, QStringLiteral("Vælg WMS-kilde %1 %2").arg(st.wmsIndex).arg(st.wmsCount - 1), QString(), names,
                std::clamp(st.wmsIndex, 0, int(names.size()) - 1), false, &ok);
            // A cancelled choice leaves the active service as it was; the index must be set before
            // startWmsDrape, which is given no service of its own.
            if (!ok) return;
            st.wmsIndex = int(names.indexOf(chosen));
            startWmsDrape();
            wms->setToolTip(chosen);
        });
        if (layout) layout->insertWidget(std::max(0, layout->count() - 1), drape);
    }
    // This entry and the plan picture need a terrain and are enabled only with one; the picture of
    // the view is enabled in either case.
    if (QAction* a = menuAction(m_menu, QStringLiteral("Redigér D&HM"))) {
        a->setEnabled(terrainLoaded());
        connect(a, &QAction::triggered, this, &TfrmMain::showTerrainEditWindow);
    }
    if (QAction* a = menuAction(m_menu, QStringLiteral("Gem &Billede (Skærm)"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, &TfrmMain::saveViewPicture);
    }
    if (QAction* a = menuAction(m_menu, QStringLiteral("Gem Billede (&2D)"))) {
        a->setEnabled(terrainLoaded());
        connect(a, &QAction::triggered, this, &TfrmMain::savePlanPicture);
    }
}

// The silent form of terrainCommandReady: the same condition, but without a message to the user.
bool TfrmMain::terrainIdle() const {
    return m_editor && m_jobs && !m_jobs->busy();
}

// The gate at the start of the commands that change heights or layers. m_jobs is used without a
// test because createTerrainTools makes it before the editor, so an editor implies the jobs
// object.
bool TfrmMain::terrainCommandReady() {
    if (!m_editor) return false;
    if (m_jobs->busy()) {
        // The job's result would be laid over heights changed under it.
        wr_Info(QStringLiteral("DHM-beregning er i gang..."));
        return false;
    }
    return true;
}

void TfrmMain::showTerrainEditWindow() {
    if (!m_editor) return;
    m_dhmRed->show();
    m_dhmRed->raise();
}

void TfrmMain::showTerrainDrawWindow() {
    if (!m_editor) return;
    // Colour and height range are refreshed at each opening, so the window shows the editor's
    // present colour and the terrain's present limits.
    m_dhmDraw->setPaintColour(m_editor->paintColour);
    m_dhmDraw->setHeightRange(m_terrain->minz, m_terrain->maxz);
    m_dhmDraw->show();
    m_dhmDraw->raise();
}

void TfrmMain::showTerrainFuncWindow() {
    if (!m_editor) return;
    m_dhmFunc->show();
    m_dhmFunc->raise();
}

void TfrmMain::rebuildTerrainFields() {
    rebuildHeightField();
}

// The layers lie over each other in a fixed order: paint mark, shade, aspect, drape; the first
// with a colour for the cell wins. An invalid QColor means that none of them colours it, also for
// a cell outside the layers.
QColor TfrmMain::terrainCellColour(int row, int column) const {
    if (m_layers.rows <= 0 || row < 0 || column < 0 || row > m_layers.rows || column > m_layers.columns) return {};
    const int mark = m_layers.mark(row, column);
    if (mark != noMark) return qtColour(mark);
    // A shade of 0 counts as no shade, so the cell falls through to the aspect and the drape.
    if (m_layers.hasShade() && m_layers.shade[m_layers.at(row, column)] > 0)
        return qtColour(m_layers.shade[m_layers.at(row, column)]);
    // The aspect and drape tables are separate from m_layers and may be empty or smaller, so each
    // row and column is tested against their own sizes.
    if (!m_aspect.empty() && row < int(m_aspect.size()) && column < int(m_aspect[std::size_t(row)].size()))
        return qtColour(m_aspect[std::size_t(row)][std::size_t(column)]);
    if (!m_drape.empty() && row < int(m_drape.size()) && column < int(m_drape[std::size_t(row)].size())) {
        // Unlike the other layers this is alpha, red, green, blue from the top byte down:
        // 0xFF102030 gives red 16, green 32, blue 48. With alpha 0 the cell has no drape colour.
        const quint32 p = m_drape[std::size_t(row)][std::size_t(column)];
        if (p >> 24) return QColor((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    return {};
}

// The sphere is made anew rather than changed, so radius and position are right after each call.
void TfrmMain::updateAreaSphere() {
    if (m_areaSphere) m_scene.remove(m_areaSphere);
    // Cleared at once, so that a later call does not remove the same node a second time when no
    // new sphere is made.
    m_areaSphere = nullptr;
    if (m_dhmRed && m_dhmRed->areaShown()) {
        SurfaceLook look;
        look.colour = QColor(255, 255, 0);
        look.transparency = 0.5;
        // One scene unit is one cell: the radius is the brush width in cells.
        m_areaSphere = m_scene.addSphere(m_target, m_dhmRed->areaRadius(), look, {QStringLiteral("GLSphere1"), 0, false});
    }
    m_view->update();
}

void TfrmMain::editAtTarget() {
    if (!terrainCommandReady()) return;
    log(QStringLiteral("DTMRed Point- Height ") + TrimBlanks(FormatReal12(m_tools.brushHeight)));
    EditVolumes v;
    // When the editor reports that nothing was done, the height fields are not rebuilt and the
    // volumes in the window stay as they were.
    if (!m_editor->editAtTarget(m_target.x(), m_target.z(), m_tools.editOperator, m_tools.brushHeight,
                                m_tools.brushSize, m_tools.brushCircle, northArrowAngle(*m_view), v))
        return;
    rebuildTerrainFields();
    m_dhmRed->setVolumes(v.plus, v.minus);
}

namespace {

// The edit under one object: boxes and spheres by the brush at their position, areas under
// their polygon, lines along their segments. nullopt for a kind the edit does not take (said).
std::optional<EditVolumes> editUnderObject(TerrainEditor& editor, const TerrainToolState& tools,
                                           const SceneObject& o, float heightFactor, float angle) {
    // The height and operator are local copies, so the override for painting does not change the
    // user's settings in tools.
    float height = tools.brushHeight;
    EditOperator op = tools.editOperator;
    if (editor.paintMode) {
        // Painting only marks the cells.
        height = 0;
        op = EditOperator::Rel;
    }
    std::vector<TerrainEditor::SceneVertex> nodes;
    // The vertex has the plane coordinates first and the height last: a node at x 1, y 2, z 3
    // becomes 1, 3, 2.
    for (const SceneNode& n : o.nodes) nodes.push_back({n.x, n.z, n.y});
    EditVolumes v;
    switch (o.kind) {
    case SceneKind::Cube:
    case SceneKind::Sphere: {
        // An object without nodes is no error: it gives zero volumes and the caller goes on.
        if (o.nodes.empty()) return v;
        const SceneNode& n = o.nodes.front();
        // With Z and Dif the object's own height counts, turned into a terrain height: y 40 with
        // factor 2 gives 20. Other operators use the brush height.
        const float h = op == EditOperator::Z || op == EditOperator::Dif ? n.y / heightFactor : height;
        // Abs is turned into Set here; the other operators get their action from actionOf.
        const BrushAction action = op == EditOperator::Abs ? BrushAction::Set : TerrainEditor::actionOf(op);
        // The circle flag is false here, whatever brush form the user has chosen; the size does
        // follow the brush.
        editor.setTerrainZ(n.x, n.z, h, angle, tools.brushSize, false, true, action);
        // The brush reports no volumes, so these are zeros. editUnderPicked therefore does not
        // show them.
        return EditVolumes{};
    }
    case SceneKind::Polygon:
        if (!editor.editUnderPolygon(nodes, op, height, heightFactor, v)) return std::nullopt;
        return v;
    case SceneKind::Line:
        return editor.editAlongLine(nodes, op, height, tools.brushSize, heightFactor);
    default:
        // Reached from editUnderPicked alone, as editByCode goes through just the kinds handled
        // above.
        platform::showError(QString(), QStringLiteral("Objekttype: %1 er ikke understøttet").arg(KindClassName(o.kind)));
        return std::nullopt;
    }
}

} // namespace

// The picked object may have been deleted since it was picked, so that is tested along with a
// missing pick.
void TfrmMain::editUnderPicked() {
    if (!terrainCommandReady()) return;
    const SceneObject* o = m_sceneModel.object(m_picked);
    if (!o || o->deleted()) {
        platform::showError(QString(), QStringLiteral("Udpeg objekt (Linje/polygon)..."));
        return;
    }
    const std::optional<EditVolumes> v =
        editUnderObject(*m_editor, m_tools, *o, m_frame.heightFactor, northArrowAngle(*m_view));
    // The user has either been told or nothing was edited, so no rebuild is needed.
    if (!v) return;
    rebuildTerrainFields();
    // Boxes and spheres return zeros, which would wipe the volumes of the last real measurement.
    if (o->kind == SceneKind::Polygon || o->kind == SceneKind::Line) m_dhmRed->setVolumes(v->plus, v->minus);
}

// Goes through the polygons first, then the lines, then the boxes; where objects overlap, later
// edits meet the heights left by earlier ones. Spheres are left out, though editUnderPicked takes
// them.
void TfrmMain::editByCode(const QString& code) {
    if (!terrainCommandReady()) return;
    double cut = 0, fill = 0;
    for (SceneKind kind : {SceneKind::Polygon, SceneKind::Line, SceneKind::Cube})
        for (const SceneObject& o : m_sceneModel.list(kind)) {
            if (o.deleted() || o.code != code) continue;
            // An object that gives no result is skipped and the others still count: polygons with
            // plus volumes 10 and 5 and one without a result show 15.
            if (const std::optional<EditVolumes> v =
                    editUnderObject(*m_editor, m_tools, o, m_frame.heightFactor, northArrowAngle(*m_view))) {
                cut += v->plus;
                fill += v->minus;
            }
        }
    // Rebuilt once after all objects, not once for each. This also happens when no object had the
    // code; the volumes shown are then 0.
    rebuildTerrainFields();
    m_dhmRed->setVolumes(cut, fill);
}

void TfrmMain::mergeSecondaryTerrain() {
    if (!terrainCommandReady()) return;
    platform::FileRequest request;
    request.mode = platform::FileRequest::Mode::Open;
    request.caption = QStringLiteral("Åbn 3D DHM-fil");
    request.filter = QStringLiteral("GeoTiff filer (*.tif)|*.tif|ArcGrid filer (*.asc)|*.asc|Alle filer (*.*)|*.*");
    const auto choice = platform::chooseFile(request);
    if (!choice || choice->files.isEmpty()) return;
    // A negative answer means that the merge failed, and the height fields are left as they are.
    if (m_editor->mergeSecondaryFile(choice->files.front(), m_tools.editOperator) < 0) return;
    rebuildTerrainFields();
}

void TfrmMain::acceptTerrainEdits() {
    if (!terrainCommandReady()) return;
    m_editor->resetDHM();
    rebuildTerrainFields();
}

void TfrmMain::undoTerrainEdits() {
    if (!terrainCommandReady()) return;
    m_editor->undoDHM();
    rebuildTerrainFields();
}

// Works with the points last stored in m_tools. The buttons store them before this check, so when
// a running job makes it refuse, the new points are still kept.
void TfrmMain::cloneTerrain() {
    if (!terrainCommandReady()) return;
    m_editor->cloneDHM(m_tools.cloneSource.x, m_tools.cloneSource.z, m_tools.cloneTarget.x, m_tools.cloneTarget.z,
                       m_tools.editOperator, m_tools.brushHeight);
    rebuildTerrainFields();
}

void TfrmMain::paintAtTarget() {
    if (!terrainCommandReady()) return;
    // Paints through the editor's own colour call, so the edit operator and the brush height play
    // no part.
    m_editor->setTerrainCol(m_target.x(), m_target.z(), northArrowAngle(*m_view), m_tools.brushSize,
                            m_tools.brushCircle, true);
    rebuildTerrainFields();
}

// The answer tells whether the click was used up. It is false unless drag painting and paint mode
// are both on and the left button hit something, so that other uses of the click stay possible.
bool TfrmMain::takeTerrainClick(const SceneClick& click) {
    if (!m_editor || !m_tools.paintOnMove || !m_editor->paintMode || !click.hit || click.button != Qt::LeftButton)
        return false;
    // During a job the click paints nothing but still counts as taken, so it does not turn into
    // something else.
    if (!terrainCommandReady()) return true;
    // Paint mode is on here, so the height of 0 with Add goes with marking cells, as in
    // editUnderObject.
    m_editor->setTerrainZ(click.point.x(), click.point.z(), 0, northArrowAngle(*m_view), m_tools.brushSize,
                          m_tools.brushCircle, true, BrushAction::Add);
    rebuildTerrainFields();
    return true;
}

void TfrmMain::paintInterval(float minZ, float maxZ) {
    if (!terrainCommandReady()) return;
    // The callback ends the busy state and rebuilds when the job is done. Busy is set below only
    // if the job did start; otherwise nothing would ever end it.
    if (!startIntervalPaint(*m_jobs, *m_editor, *m_terrain, minZ, maxZ, [this] {
            m_dhmDraw->setBusy(false);
            rebuildTerrainFields();
        }))
        return;
    m_dhmDraw->setBusy(true);
}

void TfrmMain::removePaint() {
    if (!terrainCommandReady()) return;
    m_editor->resetDraw();
    rebuildTerrainFields();
}

void TfrmMain::savePaintPicture() {
    // Asks only for the editor, so unlike the edits it also runs while a job is busy.
    if (!m_editor) return;
    platform::FileRequest request;
    request.mode = platform::FileRequest::Mode::Save;
    request.caption = QStringLiteral("Gem billede");
    request.filter = QStringLiteral("Bitmaps (*.bmp)|*.bmp|Gif (*.gif)|*.gif|Png (*.png)|*.png|Jpg (*.jpg)|*.jpg");
    request.defaultSuffix = QStringLiteral("bmp");
    const auto choice = platform::chooseFile(request);
    if (!choice || choice->files.isEmpty()) return;
    SavePictureAndTell(choice->files.front(), PaintPicture(*m_terrain, m_layers));
}

void TfrmMain::showVisibility() {
    if (!terrainCommandReady()) return;
    int row = 0, column = 0;
    float ignored = 0;
    // Only the cell under the target is wanted; the height found there is dropped, since the
    // observer's height comes from the target itself.
    m_model->getTerrainXYZ(m_target.x(), m_target.z(), row, column, ignored);
    // The eye stands 0.1 above the target in terrain units: y 30 with factor 2 gives 15.1.
    const float observer = m_target.y() / m_model->heightFactor() + 0.1f;
    // The distance becomes a number of cells: 500 with a cell size of 0.4 gives 1250. The lower
    // limit keeps the divisor from being zero.
    const int radius = int(std::nearbyint(m_tools.viewshedDistance / std::max(double(m_terrain->cellsize), 1e-9)));
    const int colour = m_tools.viewshedColour;
    // The job gets copies of the cell, height, radius and colour, so moving the target or changing
    // the settings meanwhile does not alter a running calculation.
    if (!StartShadeJob(
            *m_jobs, m_layers,
            [row, column, observer, radius, colour](const TGrd& g) {
                return VisibilityShade(g, row, column, observer, radius, colour);
            },
            *m_terrain, [this] {
                m_dhmFunc->setVisibilityRunning(false);
                rebuildTerrainFields();
            }))
        return;
    m_dhmFunc->setVisibilityRunning(true);
}

void TfrmMain::sunShadowTerrain(const osg::Vec3& sun, bool on) {
    if (!terrainCommandReady()) return;
    log(QStringLiteral("Shadow"));
    // Switching off needs no job: the shade layer is cleared and the fields rebuilt at once.
    if (!on) {
        m_layers.clearShade();
        rebuildTerrainFields();
        return;
    }
    int row = 0, column = 0;
    float ignored = 0;
    // The sun's scene position is turned into a cell and a terrain height, as the calculation
    // works on the grid.
    m_model->getTerrainXYZ(sun.x(), sun.z(), row, column, ignored);
    const float height = sun.y() / m_model->heightFactor();
    const int colour = m_tools.sunShadowColour;
    // No window shows a running state for this job, so whether it started is not looked at.
    StartShadeJob(
        *m_jobs, m_layers, [row, column, height, colour](const TGrd& g) { return SunShadowShade(g, row, column, height, colour); },
        *m_terrain, [this] { rebuildTerrainFields(); });
}

// Takes away the shade and the aspect colours; paint marks and the drape stay and show again where
// they were covered.
void TfrmMain::clearShading() {
    if (!terrainCommandReady()) return;
    if (m_layers.hasShade()) m_layers.clearShade();
    m_aspect.clear();
    rebuildTerrainFields();
}

void TfrmMain::smoothTerrainHeights() {
    if (!terrainCommandReady()) return;
    // Same pattern as paintInterval: the running state is set only after a successful start and
    // ended by the callback.
    if (!startSmoothing(*m_jobs, *m_editor, *m_terrain, m_tools.smoothSize, [this] {
            m_dhmFunc->setSmoothingRunning(false);
            rebuildTerrainFields();
        }))
        return;
    m_dhmFunc->setSmoothingRunning(true);
}

void TfrmMain::restoreSmoothing() {
    if (!terrainCommandReady()) return;
    restoreFromBackup(*m_terrain, m_layers);
    // Set by hand, because the restore works on the terrain and the layers without knowing the
    // editor.
    m_editor->terrainChanged = true;
    rebuildTerrainFields();
}

void TfrmMain::removeSpikes() {
    if (!terrainCommandReady()) return;
    RemoveTerrainSpikes(*m_terrain, 5, float(m_tools.spikeThreshold));
    // The spike removal also bypasses the editor, so the change is noted here before resetDHM is
    // called.
    m_editor->terrainChanged = true;
    m_editor->resetDHM();
    rebuildTerrainFields();
}

void TfrmMain::showAspect() {
    if (!terrainCommandReady()) return;
    log(QStringLiteral("Test 1"));
    // The smoothing runs here directly and not as a job, so it has finished before AspectColours
    // reads the terrain. The colours lie below paint and shade in terrainCellColour, so cells with
    // either keep that colour.
    smoothTerrain(*m_editor, *m_terrain, m_tools.smoothSize);
    log(QStringLiteral("Test 2"));
    m_aspect = AspectColours(*m_terrain);
    log(QStringLiteral("Test 5"));
    rebuildTerrainFields();
}

// Moves the target to the highest or lowest point within the snap distance. As a side effect the
// round brush and paint mode are switched on and stay on afterwards.
void TfrmMain::snapTarget(bool highest) {
    if (!terrainCommandReady()) return;
    m_tools.brushCircle = true;
    m_editor->paintMode = true;
    auto* spin = findChild<TBMSpinEdit*>(QStringLiteral("terrainSnapDistance"));
    // Without the field, as when the page "DHM" does not exist, a distance of 5 is used.
    const float distance = spin ? float(spin->value()) : 5;
    const auto* autoSnap = findChild<QCheckBox*>(QStringLiteral("snapAuto"));
    // Searches around the present target and moves the target there, so the next call searches
    // around the new point.
    auto step = [&] {
        const LocalExtreme best = localMinMax(*m_model, m_target.x(), m_target.z(), distance, highest);
        setTargetPosition({best.x, best.height, best.z});
        return best.height;
    };
    // The first step is taken with or without "Auto", and marks no cells.
    float height = step();
    if (autoSnap && autoSnap->isChecked()) {
        // Each step moves strictly up (or down) or stops: the climb ends within the grid's cells.
        const long long limit = (long long)m_terrain->width * m_terrain->height;
        for (long long i = 0; i < limit; ++i) {
            const float before = height;
            height = step();
            // Marks a round spot at each point reached, so the climb shows as a painted trail.
            m_editor->setTerrainZ(m_target.x(), m_target.z(), 0, northArrowAngle(*m_view), 5, true, true,
                                  BrushAction::Add);
            // Stops when a step hardly changes the height: from 10 to 12.5 it goes on, from 12.5
            // to 12.505 it ends. The test comes after the marking, so the end point is painted
            // too.
            if (std::fabs(height - before) < 0.01f) break;
        }
    }
    // Once for the whole climb, since a rebuild at each step would repeat the work for every cell
    // passed.
    rebuildTerrainFields();
}

// True only when a hole was filled; a missing terrain, a running job and a fill that fails all
// give false, and then nothing is rebuilt.
bool TfrmMain::fillHoleAtTarget() {
    if (!terrainCommandReady()) return false;
    int row = 0, column = 0;
    float ignored = 0;
    m_model->getTerrainXYZ(m_target.x(), m_target.z(), row, column, ignored);
    if (!FillHole(*m_terrain, m_layers, row, column, m_editor->paintColour)) return false;
    // FillHole is given the terrain and layers but not the editor, so the change is noted here.
    m_editor->terrainChanged = true;
    rebuildTerrainFields();
    return true;
}

} // namespace kvp::viewer3d
