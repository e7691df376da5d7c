// Drawing new objects from the main window: the drawing window, points at the target (keys X
// and Q, "Placér punkt") and on clicked boxes, snap points and spheres, the rubber band that
// shows the object under way, the snap points, finishing and leaving drawing, and "Ned".
#include "viewer3d/app/mainwindow.h"

#include "viewer3d/core/constructors.h"
#include "viewer3d/core/objectops.h"

#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "viewer3d/app/cursors.h"
#include "viewer3d/app/objectcommands.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/drawingwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLayout>
#include <QShortcut>
#include <QToolButton>

namespace kvp::viewer3d {

namespace {


// A Windows colour value (red in the low byte).
osg::Vec3 vec(const DrawPoint& p) {
    return {p.x, p.y, p.z};
}

} // namespace

// Sets up drawing once for the main window: the callbacks the drawing window works through, the
// action that ends drawing, the keys, the click taker and the buttons in the tool panel. The
// callbacks capture this, and the drawing window is made with the main window as its parent.
void TfrmMain::createDrawing() {
    DrawingHost host;
    host.finishObject = [this] { finishDrawnObject(); };
    host.placePoint = [this] { placeDrawPoint(); };
    host.status = [this](const QString& text) { wr_Info(text); };
    host.focusScene = [this] { m_view->setFocus(); };
    host.enableStopDrawing = [this](bool on) { m_stopDrawing->setEnabled(on); };
    host.openTargetWindow = [this] { openTargetWindow(); };
    host.zSnap = [this] { return zSnap; };
    host.setZSnap = [this](bool on) {
        zSnap = on;
        // The check box may not have been made yet. The setting itself is kept in zSnap either
        // way.
        if (m_zSnap) m_zSnap->setChecked(on);
    };
    host.drawCursor = [this](bool drawing) {
        // The enumerators stand in the same order as the cursors in the array, so the enum value
        // is the index: Info is 3 and Draw is 4. Reordering one without the other gives wrong
        // cursors.
        m_view->setCursor(viewerCursors()[std::size_t(drawing ? ViewerCursor::Draw : ViewerCursor::Info)]);
    };
    // Made before the drawing window, because the enableStopDrawing callback handed to that window
    // uses the action without a null test.
    m_stopDrawing = new QAction(QStringLiteral("Afbryd Tegn"), this);
    m_stopDrawing->setEnabled(false);
    connect(m_stopDrawing, &QAction::triggered, this, &TfrmMain::stopDrawing);
    if (m_objectCommands) m_objectCommands->addStopDrawing(m_stopDrawing);
    m_drawWindow = new TobjRedF(m_drawing, std::move(host), this);
    m_drawWindow->fillCodes(m_codeTable);
    m_drawWindow->setTerrainLoaded(terrainLoaded());

    // X or Q places a point at the target, once for each place the target has been moved to.
    for (int key : {int(Qt::Key_X), int(Qt::Key_Q)})
        setKeyCommand(key, [this](Qt::KeyboardModifiers) {
            const osg::Vec3 t = targetPosition();
            // X and Q are ordinary letters as well, so they place nothing while text is being
            // typed in the drawing window.
            if (m_drawWindow->typingText()) return;
            // targetMoved is asked only in draw mode. It is given x and z alone, so a target that
            // has changed in height only is not a new place.
            if (m_drawing.drawMode && m_drawing.targetMoved(t.x(), t.z())) placeDrawPoint();
        });
    addSceneClickTaker([this](const SceneClick& click) { return takeDrawClick(click); });
    connect(this, &TfrmMain::cameraChanged, this, &TfrmMain::followRubberBand);
    // Alt+T starts and Alt+A ends drawing while the drawing window is shown.
    auto* start = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_T), this);
    connect(start, &QShortcut::activated, this, [this] {
        // Starting and ending both go through finishClicked, so the test of drawMode is what keeps
        // Alt+T from ending an object under way.
        if (m_drawWindow->isVisible() && !m_drawing.drawMode) m_drawWindow->finishClicked();
    });
    auto* end = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_A), this);
    connect(end, &QShortcut::activated, this, [this] {
        if (m_drawWindow->isVisible() && m_drawing.drawMode) m_drawWindow->finishClicked();
    });

    // "Te&gn" and "Ned" under the pages of the tool panel.
    if (QWidget* panel = findChild<QWidget*>(QStringLiteral("Panel1")); panel && panel->layout()) {
        // Without the panel or its layout the buttons are left out and the rest of drawing still
        // works; showDrawingWindow therefore allows for a missing check box.
        auto* row = new QWidget(panel);
        auto* buttons = new QHBoxLayout(row);
        buttons->setContentsMargins(0, 0, 0, 0);
        auto* draw = new QToolButton(row);
        draw->setObjectName(QStringLiteral("drawButton"));
        draw->setText(QStringLiteral("Te&gn"));
        connect(draw, &QToolButton::clicked, this, &TfrmMain::showDrawingWindow);
        auto* down = new QToolButton(row);
        down->setObjectName(QStringLiteral("downhillButton"));
        down->setText(QStringLiteral("Ned"));
        down->setEnabled(terrainLoaded());
        connect(down, &QToolButton::clicked, this, &TfrmMain::walkDownhill);
        auto* snaps = new QCheckBox(QStringLiteral("Vis snap-punkter"), row);
        snaps->setObjectName(QStringLiteral("showSnapPoints"));
        snaps->setToolTip(QStringLiteral("Vis snap punkter på linjer/flader"));
        connect(snaps, &QCheckBox::toggled, this, [this](bool on) {
            m_drawing.showSnapPoints = on;
            resetSnapPoints();
        });
        buttons->addWidget(draw);
        buttons->addWidget(down);
        buttons->addWidget(snaps);
        buttons->addStretch(1);
        panel->layout()->addWidget(row);
    }
}

void TfrmMain::showDrawingWindow() {
    bool clouds = false;
    // Deleted objects stay in the model's list with a mark, so a list that is not empty proves
    // nothing: at least one cloud must be undeleted.
    for (const SceneObject& o : m_sceneModel.list(SceneKind::PointCloud))
        clouds = clouds || !o.deleted();
    m_drawWindow->setCloudsExist(clouds);
    auto* snaps = findChild<QCheckBox*>(QStringLiteral("showSnapPoints"));
    // Ticking an unticked box emits toggled, and that handler sets showSnapPoints and rebuilds the
    // points. A box already ticked emits nothing, so the other branch does both itself.
    if (snaps && !snaps->isChecked()) {
        snaps->setChecked(true); // rebuilds the snap points
    } else {
        m_drawing.showSnapPoints = true;
        resetSnapPoints();
    }
    m_drawWindow->show();
    m_drawWindow->raise();
}

void TfrmMain::placeDrawPoint() {
    platform::logWrite(QStringLiteral("Button39Click"));
    // addDrawPoint makes the same test, but here it also keeps the cloud snap below from moving
    // the target when nothing is being drawn.
    if (!m_drawing.drawMode) return;
    // The target onto the nearest cloud point first (it stays where it is when none is near).
    if (m_drawing.snapToCloud) snapPntCloud(m_drawing.cloudSnapDistance, CloudSnap::Nearest3D);
    // The target is read only now, after the snap, so that the point lands on the cloud point
    // found.
    addDrawPoint(targetPosition(), DrawPath::Target);
}

// Points from the target and from clicks both come through here, and path tells which it was. The
// answer of addPoint decides whether this point also completes the object. The result is true
// whenever drawing is on, also when the object was finished by this point.
bool TfrmMain::addDrawPoint(const osg::Vec3& at, DrawPath path) {
    if (!m_drawing.drawMode) return false;
    switch (m_drawing.addPoint({at.x(), at.y(), at.z()}, m_frame.heightFactor, path)) {
    case Completion::None: break;
    case Completion::FinishContinue: m_drawWindow->continueDrawing(); break;
    case Completion::FinishLeave: m_drawWindow->finishClicked(); break;
    case Completion::FinishKeep: finishDrawnObject(); break;
    }
    // The buffer is counted after any finishing above, so the prompt fits what is left in it: two
    // points held ask for the third, an emptied buffer asks for the first.
    wr_Info(QStringLiteral("Udpeg %1. punkt").arg(m_drawing.buffer.size() + 1));
    // showRubber reads the last point of the buffer, so it must not be called with an empty one.
    if (!m_drawing.buffer.empty()) showRubber();
    return true;
}

// Returns true only when the click gave a point. A drag, another button or a click that finds no
// place returns false, which leaves the click untaken.
bool TfrmMain::takeDrawClick(const SceneClick& click) {
    if (!m_drawing.drawMode || click.drag || click.button != Qt::LeftButton) return false;
    std::optional<osg::Vec3> at;
    if (const SceneObject* o = m_sceneModel.object(click.object);
        o && !o->nodes.empty() && (o->kind == SceneKind::Cube || o->kind == SceneKind::Sphere)) {
        const SceneNode& n = o->nodes.front();
        // A node without a height takes the height of the clicked spot, so that the undefined
        // value does not get into the drawing.
        at = osg::Vec3(n.x, IsUndef(n.y) ? click.point.y() : n.y, n.z);
    } else if (click.hit) {
        // A snap point is no object of the model: the nearest one within its box takes the click.
        const float reach = std::max(m_build.pointScale, 0.5f);
        // Distances are compared squared. A point scale of 0.2 is raised to a reach of 0.5, so
        // best starts at 0.25; a scale of 2 starts it at 4. It shrinks with each point found,
        // which leaves the nearest, and of equally near points the last.
        float best = reach * reach;
        for (const SnapPoint& s : m_drawing.snapPoints) {
            const float d = (vec(s.at) - click.point).length2();
            if (d <= best) {
                best = d;
                at = vec(s.at);
            }
        }
    }
    if (!at) return false;
    addDrawPoint(*at, DrawPath::Mouse);
    return true;
}

// Turns the buffered points into objects of the model, shows them and clears up after the drawing.
// The rubber band and the stop action are reset whether or not anything was written.
void TfrmMain::finishDrawnObject() {
    if (!m_drawing.drawMode) return;
    m_view->setCursor(viewerCursors()[std::size_t(ViewerCursor::Info)]);
    DrawTarget target{m_sceneModel, m_codeTable, m_frame, m_build, m_model.get(), m_inputList};
    FinishResult r = m_drawing.finish(target);
    if (!r.message.isEmpty()) platform::showMessage(r.message);
    if (r.written && m_drawing.triangulate && (m_drawing.drawType == u"POLYGON" || m_drawing.drawType == u"CUBE"))
        r.objects = triangulateDrawn(r.objects, r.firstLine);
    for (const ObjectRef& ref : r.objects) reshowObject(ref);
    if (r.written) {
        dataChanged = true;
        const ObjectRef first = r.objects.front();
        // After a triangulation the first object is one of the new areas, not the drawn one. Boxes
        // and other kinds leave the picked object as it was.
        if (m_drawing.autoPick && (first.kind == SceneKind::Line || first.kind == SceneKind::Polygon))
            setPickedObject(first);
        showSnapPoints();
    }
    clearRubber();
    m_stopDrawing->setEnabled(false);
}

std::vector<ObjectRef> TfrmMain::triangulateDrawn(const std::vector<ObjectRef>& drawn, int firstLine) {
    // "Triangulér": the drawn area's points, or the boxes', become areas of their Delaunay
    // triangulation in the drawn objects' place.
    SceneConstructors mesh(m_sceneModel, m_codeTable, m_build);
    // A negative line number is raised to 0 before the mesh gets it.
    mesh.firstRecordLine = std::max(firstLine, 0);
    QString number;
    for (const ObjectRef& ref : drawn) {
        SceneObject* o = m_sceneModel.object(ref);
        if (!o) continue;
        // A closed polygon repeats its first point at the end, and the triangulation should get
        // that point once: a square stored as five nodes gives four. Closing is judged by x and z,
        // without the height.
        std::size_t n = o->nodes.size();
        if (ref.kind == SceneKind::Polygon && n > 1 && o->nodes.back().x == o->nodes.front().x &&
            o->nodes.back().z == o->nodes.front().z)
            --n; // the closing point
        for (std::size_t i = 0; i < n; ++i) mesh.pointBuffer.push_back(o->nodes[i]);
        // The new areas take their number from the first drawn object that has one.
        if (number.isEmpty() && !o->nodes.empty()) number = o->nodes.front().record.number;
        MarkDeleted(*o);
        reshowObject(ref);
    }
    if (mesh.pointBuffer.size() < 3) return drawn;
    return mesh.addMesh3D(number, m_drawing.drawCode);
}

void TfrmMain::stopDrawing() {
    m_drawWindow->leaveDrawing();
}

// Sets boxes along the way down from the target, with the heights read from the terrain, and then
// moves the target to the last box.
void TfrmMain::walkDownhill() {
    if (!m_model) return;
    const osg::Vec3 t = targetPosition();
    const TerrainModel* terrain = m_model.get();
    const std::vector<DrawPoint> boxes = DownhillWalk(
        [terrain](float x, float z) { return terrain->getTerrainZ(x, z); }, terrain->zeroLevel, t.x(), t.z());
    for (const DrawPoint& p : boxes) {
        const ObjectRef ref = AddPointBox(m_sceneModel, m_codeTable, m_build, m_drawing.drawCode, QStringLiteral("1"),
                                          m_drawing.firstRecordLine, p);
        // A box that could not be made is passed over and the others are still shown.
        if (ref.valid()) reshowObject(ref);
    }
    if (boxes.empty()) return;
    dataChanged = true;
    // Only x and z follow the walk; the target keeps its height. Pressing the button again goes on
    // from where this walk ended.
    setTargetPosition({boxes.back().x, t.y(), boxes.back().z});
}

void TfrmMain::resetSnapPoints() {
    // Logged before the rebuild, so the number is that of the old snap points.
    platform::logWrite(QStringLiteral("numSnpPoint %1").arg(m_drawing.snapPoints.size()));
    m_drawing.resetSnapPoints(m_sceneModel);
    showSnapPoints();
}

// Builds all snap point boxes anew from m_drawing.snapPoints. It does not recompute the points;
// resetSnapPoints does that first and then calls this.
void TfrmMain::showSnapPoints() {
    for (osg::Node* n : m_snapNodes) m_scene.remove(n);
    m_snapNodes.clear();
    const int row = m_codeTable.findCode(QStringLiteral("SNP"));
    SurfaceLook look;
    float side = m_build.pointScale;
    if (row > 0) {
        const table_data_3d& e = m_codeTable.entry(row);
        look.colour = WindowsColour(e.mat_color);
        // A scale of nearly zero in the code table counts as not given, since it would shrink the
        // box to nothing. A point scale of 0.5 with a table scale of 2 gives a side of 1.
        if (e.mat_scale > 0.001f) side *= e.mat_scale;
    } else {
        look.transparency = 0.5;
    }
    for (const SnapPoint& s : m_drawing.snapPoints) {
        const SceneKind list = s.kind == SnapOwnerKind::Area ? SceneKind::Polygon
                               : s.kind == SnapOwnerKind::Pipe ? SceneKind::Pipe
                                                               : SceneKind::Line;
        // Owners are counted from 1 and the model's lists from 0, so owner 1 is looked up at index
        // 0.
        const SceneObject* owner = m_sceneModel.object({list, s.owner - 1});
        osg::Node* n = m_scene.addBox(vec(s.at), {side, side, side}, look,
                                      {QStringLiteral("SNP|%1|%2|%3").arg(s.number).arg(s.vertex).arg(s.owner), row, true});
        // The boxes are made even when snap points are switched off, and only hidden. A hidden
        // owner hides its points too, while a point whose owner is not found follows the switch
        // alone.
        Scene::setVisible(n, m_drawing.showSnapPoints && (!owner || owner->visible));
        m_snapNodes.push_back(n);
    }
    m_view->update();
}

void TfrmMain::clearRubber() {
    for (osg::Node* n : m_rubberBoxes) m_scene.remove(n);
    m_rubberBoxes.clear();
    m_scene.remove(m_rubberLine);
    m_scene.remove(m_rubberBand);
    // followRubberBand takes a set m_rubberLine as the sign that a line is under way, so the
    // pointers must not outlive the nodes.
    m_rubberLine = m_rubberBand = nullptr;
    m_view->update();
}

// Spheres, cubes and sprites show one box at the last point; other types show a line through all
// points and the band to the target. The buffer must hold at least one point.
void TfrmMain::showRubber() {
    clearRubber();
    const int row = m_codeTable.findCode(m_drawing.drawCode);
    const QColor colour = row > 0 ? WindowsColour(m_codeTable.entry(row).mat_color) : QColor(255, 255, 0);
    const QString& type = m_drawing.drawType;
    if (type == u"SPHERE" || type == u"CUBE" || type == u"SPRITE") {
        SurfaceLook look;
        look.colour = colour;
        const float side = m_build.pointScale;
        m_rubberBoxes.push_back(m_scene.addBox(vec(m_drawing.buffer.back()), {side, side, side}, look, {QString(), row, false}));
    } else {
        std::vector<osg::Vec3> points;
        for (const DrawPoint& p : m_drawing.buffer) points.push_back(vec(p));
        m_rubberLine = m_scene.addLines(points, colour, m_build.defaultLineWidth, false, {m_drawing.drawCode, row, false});
        // Called after m_rubberLine is set, as it does nothing without it. For the box types above
        // that pointer stays null, so they get no band when the camera moves.
        followRubberBand();
    }
    m_view->update();
}

// Runs at each cameraChanged as well as from showRubber, and replaces the old band by a new one
// each time.
void TfrmMain::followRubberBand() {
    // The band runs from the last point placed to the target while the target moves.
    if (!m_rubberLine) return;
    m_scene.remove(m_rubberBand);
    m_rubberBand = m_scene.addLines({vec(m_drawing.lastPlacedPoint()), targetPosition()}, QColor(255, 255, 255), 1,
                                    false, {QString(), 0, false});
}

} // namespace kvp::viewer3d
