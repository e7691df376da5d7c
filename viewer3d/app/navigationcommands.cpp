// The navigation context menu of the scene view (the three navigation modes and "&Markér"), the
// navigation grid over the view, the target's two sprites ("Sigtepunkt" in the scene and its
// mark on the screen) and the camera backing off the point boxes it runs into.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/viewplacement.h"

#include "common/data/undef.h"

#include "viewer3d/core/cameracollision.h"
#include "viewer3d/core/navigationgrid.h"
#include "viewer3d/scene/hudsprites.h"
#include "viewer3d/scene/picking.h"
#include "viewer3d/scene/sceneview.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <osg/AutoTransform>
#include <osg/MatrixTransform>

#include <numbers>

namespace kvp::viewer3d {

struct NavigationAids : QObject {
    NavigationAids(Scene& scene, QObject* parent) : QObject(parent), hud(scene) {}
    HudSprites hud;
    std::array<int, 6> lines{};
    int screenTarget = -1;
    osg::ref_ptr<osg::MatrixTransform> targetPoint; // TargetPoint, at the target
    osg::ref_ptr<osg::MatrixTransform> targetScale; // its size in pixels
    bool backingOff = false;
    QSize viewSize;
};

void TfrmMain::createNavigationCommands() {
    m_navigationAids = new NavigationAids(m_scene, this);
    NavigationAids& aids = *m_navigationAids;
    for (int& line : aids.lines)
        line = aids.hud.addSquare(Qt::white);
    aids.screenTarget = aids.hud.addSquare(QColor(160, 160, 160, 100));
    SurfaceLook look;
    // A light, half transparent orange: it marks the target without hiding what lies there.
    look.colour = QColor(255, 170, 0);
    look.transparency = 0.5;
    aids.targetPoint =
        dynamic_cast<osg::MatrixTransform*>(m_scene.addSprite({}, 1, 1, look, {QString(), 0, false}));
    if (aids.targetPoint && aids.targetPoint->getNumChildren() == 1) {
        aids.targetPoint->setName("TargetPoint");
        // Its size is in pixels of the screen: one unit of the sprite a pixel at any distance.
        osg::ref_ptr<osg::Node> face = aids.targetPoint->getChild(0);
        aids.targetPoint->removeChildren(0, 1);
        auto* screen = new osg::AutoTransform;
        screen->setAutoScaleToScreen(true);
        aids.targetScale = new osg::MatrixTransform;
        aids.targetScale->setName("TargetPointScale");
        aids.targetScale->addChild(face);
        screen->addChild(aids.targetScale);
        aids.targetPoint->addChild(screen);
    }

    m_navMenu = new QMenu(this);
    m_navMenu->setObjectName(QStringLiteral("PopupMenu2"));
    const char* modes[] = {"&Flyv rundt om", "&Panorér", "&Kig omkring"};
    for (int mode = 0; mode < 3; ++mode)
        connect(m_navMenu->addAction(QString::fromUtf8(modes[mode])), &QAction::triggered, this,
                [this, mode] { setNavMode(mode); });
    m_navMenu->addSeparator();
    QAction* mark = m_navMenu->addAction(QStringLiteral("&Markér"));
    mark->setObjectName(QStringLiteral("Markr1"));
    connect(mark, &QAction::triggered, this, &TfrmMain::markTerrainAtTarget);
    // "Check kollisioner": a camera moved into a point box steps back out of it.
    connect(this, &TfrmMain::cameraChanged, this, [this] {
        if (m_build.checkCollisions) backOffCollision();
    });
    // Marking needs a terrain that no background job is working on.
    connect(m_navMenu, &QMenu::aboutToShow, this, [this, mark] { mark->setEnabled(terrainIdle()); });

    for (int i = 0; i < 6; ++i)
        if (QLineEdit* field = m_cameraFields[std::size_t(i)])
            connect(field, &QLineEdit::editingFinished, this,
                    i < 3 ? &TfrmMain::camPosExit : &TfrmMain::tarPosExit);
    // A right click (not a pan: the press and release within 5 pixels) with nothing picked; made
    // after the mouse handlers, so it comes after the release has been handled.
    connect(m_view, &SceneView::mouseReleased, this, [this](QMouseEvent* event) {
        const QPoint at = event->position().toPoint();
        if (event->button() == Qt::RightButton && std::abs(at.x() - m_mouseDownX) < 5 &&
            std::abs(at.y() - m_mouseDownY) < 5)
            showNavigationMenu(event->globalPosition().toPoint());
    });
    connect(this, &TfrmMain::cameraChanged, this, &TfrmMain::followTargetSprites);
    // A resized view draws the grid and the screen sprite again for its new size.
    connect(m_view, &SceneView::frameDrawn, this, [this] {
        const QSize now = m_view->size();
        if (now == m_navigationAids->viewSize) return;
        m_navigationAids->viewSize = now;
        showNavigationGrid();
        followTargetSprites();
    });
    navGridOn = navGridCentre = false;
    showNavigationGrid();
    showTargetSprite(true);
}

bool TfrmMain::showNavigationMenu(const QPoint& globalPosition) {
    if (!m_navMenu || objectContextMenu()) return false;
    m_navMenu->popup(globalPosition);
    return true;
}

void TfrmMain::markTerrainAtTarget() {
    if (!terrainIdle()) return;
    // The mark is round, as the terrain windows' "Cirkel" then shows.
    m_tools.brushCircle = true;
    const osg::Vec3 t = m_view->target();
    const float angle = float(NorthArrowRotation(PlacementOf(*m_view)) * std::numbers::pi / 180);
    m_editor->setTerrainZ(t.x(), t.z(), 0, angle, 5, true, true, BrushAction::Add);
    rebuildTerrainFields();
}

HudSprites* TfrmMain::navigationHud() const {
    return m_navigationAids ? &m_navigationAids->hud : nullptr;
}

int TfrmMain::navigationGridShape(int line) const {
    return m_navigationAids && line >= 0 && line < 6 ? m_navigationAids->lines[std::size_t(line)] : -1;
}

int TfrmMain::screenTargetShape() const {
    return m_navigationAids ? m_navigationAids->screenTarget : -1;
}

void TfrmMain::showNavigationGrid() {
    if (!m_navigationAids) return;
    HudSprites& hud = m_navigationAids->hud;
    const int w = m_view->width(), h = m_view->height();
    hud.setViewSize(w, h);
    const auto lines = NavigationGridLines(w, h, navGridOn, navGridCentre);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const HudLine& l = lines[i];
        const int shape = m_navigationAids->lines[i];
        hud.place(shape, {l.x, l.y}, l.width, l.height);
        QColor c(Qt::white);
        c.setAlphaF(float(l.alpha));
        hud.setColour(shape, c);
        hud.setShapeVisible(shape, l.visible);
    }
    m_view->update();
}

void TfrmMain::showTargetSprite(bool on) {
    if (auto* box = findChild<QCheckBox*>(QStringLiteral("CheckBox39")); box && box->isChecked() != on) {
        box->setChecked(on); // its toggle comes back here
        return;
    }
    if (!m_navigationAids) return;
    m_navigationAids->hud.setShapeVisible(m_navigationAids->screenTarget, on);
    followTargetSprites();
}

osg::Node* TfrmMain::targetSprite() const {
    return m_navigationAids ? m_navigationAids->targetPoint.get() : nullptr;
}

double TfrmMain::targetSpriteSize() const {
    return TargetSpriteSize(m_settings.targetPointSize, m_focalLength);
}

void TfrmMain::followTargetSprites() {
    if (!m_navigationAids) return;
    NavigationAids& aids = *m_navigationAids;
    const osg::Vec3 t = m_view->target();
    // The scene sprite's size follows the zoom level.
    const double size = targetSpriteSize();
    if (aids.targetPoint) aids.targetPoint->setMatrix(osg::Matrix::translate(t));
    if (aids.targetScale) aids.targetScale->setMatrix(osg::Matrix::scale(size, size, size));
    const osg::Vec3 pixel = SceneToWindow(m_view->camera(), t);
    const double ratio = m_view->devicePixelRatioF();
    const int h = m_view->height();
    aids.hud.setViewSize(m_view->width(), h);
    aids.hud.place(aids.screenTarget, {pixel.x() / ratio, h - pixel.y() / ratio}, m_settings.targetPointSize,
                   m_settings.targetPointSize);
}

void TfrmMain::camPosExit() {
    // The fields only show the camera: what was typed goes, the camera stays.
    navigateUpdate();
}

void TfrmMain::tarPosExit() {
    camPosExit();
    followTargetSprites();
}

bool TfrmMain::backOffCollision() {
    if (!m_navigationAids || m_navigationAids->backingOff) return false;
    std::vector<CollisionBox> boxes;
    const auto& cubes = m_sceneModel.list(SceneKind::Cube);
    // The boxes as they are drawn (at their node, side `scale`, heights by the data scaling),
    // from the model: this runs after every camera move.
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        const SceneObject& cube = cubes[i];
        osg::Node* node = nodeOf({SceneKind::Cube, int(i)});
        if (cube.deleted() || cube.nodes.empty() || !node || !Scene::isVisible(node)) continue;
        const SceneNode& n = cube.nodes.front();
        const float half = (cube.scale > 0 ? cube.scale : 1) / 2;
        const float y = (IsUndef(n.y) ? 0.f : n.y) * m_build.dataHeightScale;
        boxes.push_back({{n.x - half, y - half, n.z - half}, {n.x + half, y + half, n.z + half}});
    }
    const auto back = BackedOffCollision(PlacementOf(*m_view), boxes, m_settings.stepSize);
    if (!back) return false;
    m_navigationAids->backingOff = true;
    const auto& c = back->camera;
    placeCamera({c[0], c[1], c[2]}, m_view->target());
    m_navigationAids->backingOff = false;
    return true;
}

} // namespace kvp::viewer3d
