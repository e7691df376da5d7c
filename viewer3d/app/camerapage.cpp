// The "Kamera" page: the camera's and the target's positions, the standard views "N", "S",
// "Ø", "V" (with Alt a level view), "&R" back to the start view and "<+>" exchanging camera
// and target.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/viewplacement.h"

#include "viewer3d/app/zoomwindow.h"
#include "viewer3d/core/cameraviews.h"
#include "viewer3d/scene/sceneview.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kvp::viewer3d {

namespace {

// One decimal for the position fields; the view keeps its full precision, as these texts are not
// read back here.
QString shown(float v) {
    return QString::number(double(v), 'f', 1);
}

} // namespace

QWidget* TfrmMain::buildCameraPage() {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("KameraPage"));
    auto* layout = new QVBoxLayout(page);
    auto* positions = new QGridLayout;
    // The order must match the values array in navigateUpdate, which fills the fields by index.
    const char* names[] = {"CamPosX", "CamPosY", "CamPosZ", "TarPosX", "TarPosY", "TarPosZ"};
    positions->addWidget(new QLabel(QStringLiteral("Kamera"), page), 0, 0);
    positions->addWidget(new QLabel(QStringLiteral("Sigtepunkt"), page), 1, 0);
    for (int i = 0; i < 6; ++i) {
        auto* edit = new QLineEdit(QStringLiteral("0.0"), page);
        edit->setObjectName(QString::fromLatin1(names[i]));
        m_cameraFields[std::size_t(i)] = edit;
        // The first three fields go on the camera row and the rest on the target row: index 4,
        // TarPosY, lands in row 1, column 2.
        positions->addWidget(edit, i / 3, 1 + i % 3);
    }
    layout->addLayout(positions);
    auto* views = new QGridLayout;
    struct ViewButton {
        const char* caption;
        const char* hint;
        StandardView view;
    };
    const ViewButton buttons[] = {{"N", "Kig Nord (Alt=Vandret view)", StandardView::North},
                                  {"S", "Kig Syd (Alt=Vandret view)", StandardView::South},
                                  {"Ø", "Kig Øst (Alt=Vandret view)", StandardView::East},
                                  {"V", "Kig Vest (Alt=Vandret view)", StandardView::West}};
    int column = 0;
    for (const ViewButton& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), page);
        button->setObjectName(QStringLiteral("view") + QString::fromUtf8(b.caption));
        button->setToolTip(QString::fromUtf8(b.hint));
        // Copied out of the loop because the lambda outlives both b and the buttons array.
        const StandardView view = b.view;
        connect(button, &QPushButton::clicked, this, [this, view] {
            // The Alt key is read at the moment of the click, not when the button is made.
            standardView(int(view), QApplication::keyboardModifiers().testFlag(Qt::AltModifier));
        });
        views->addWidget(button, 0, column++);
    }
    auto* reset = new QPushButton(QStringLiteral("&R"), page);
    reset->setObjectName(QStringLiteral("resetView"));
    reset->setToolTip(QStringLiteral("Reset View"));
    connect(reset, &QPushButton::clicked, this, &TfrmMain::resetView);
    views->addWidget(reset, 1, 0);
    auto* exchange = new QPushButton(QStringLiteral("<+>"), page);
    exchange->setObjectName(QStringLiteral("exchangeEyeTarget"));
    exchange->setToolTip(QStringLiteral("Ombyt øje- og sigte-punkt"));
    connect(exchange, &QPushButton::clicked, this, &TfrmMain::exchangeEyeAndTarget);
    views->addWidget(exchange, 1, 1);
    layout->addLayout(views);
    auto* zoom = new QPushButton(QStringLiteral("Zoom Vindue"), page);
    zoom->setObjectName(QStringLiteral("zoomWindow"));
    zoom->setToolTip(QStringLiteral("Vis zoom-vindue"));
    connect(zoom, &QPushButton::clicked, this, &TfrmMain::showZoomWindow);
    layout->addWidget(zoom);
    // Adds the heights, zoom and lock controls below; the stretch comes last so that everything
    // stays at the top of the page.
    buildCameraControls(page, layout);
    layout->addStretch(1);
    return page;
}

// The common way to move the camera. navigateUpdate has to follow lookAt because it reads the eye
// back from the view, and it may still change the eye's height when the lock is on. m_target is
// not written here, so a caller that moves the target for good sets it first, as setTargetPosition
// does.
void TfrmMain::placeCamera(const osg::Vec3& camera, const osg::Vec3& target) {
    m_view->lookAt(camera, target);
    m_view->update();
    navigateUpdate();
}

void TfrmMain::navigateUpdate() {
    // Runs first, since it can move the eye; the fields, the zoom window and the listeners of
    // cameraChanged then see the final position.
    keepCameraAboveTerrain();
    refreshCameraControls();
    const osg::Vec3 c = m_view->eye(), t = m_view->target();
    const float values[] = {c.x(), c.y(), c.z(), t.x(), t.y(), t.z()};
    for (int i = 0; i < 6; ++i)
        if (m_cameraFields[std::size_t(i)]) m_cameraFields[std::size_t(i)]->setText(shown(values[i]));
    // A hidden zoom window is not updated; showZoomWindow brings it up to date before showing it.
    if (m_zoom && m_zoom->isVisible()) m_zoom->followCamera(c, t);
    emit cameraChanged();
}

osg::Vec3 TfrmMain::targetPosition() const {
    // Falls back to the member while there is no view yet.
    return m_view ? m_view->target() : m_target;
}

void TfrmMain::setTargetPosition(const osg::Vec3& target) {
    // The eye keeps its offset from the target: eye (10, 50, 10) and target (0, 0, 0) moved to (5,
    // 0, 0) gives eye (15, 50, 10).
    const osg::Vec3 offset = m_view->eye() - m_view->target();
    m_target = target;
    placeCamera(target + offset, target);
}

void TfrmMain::setPickedObject(ObjectRef ref) {
    // Picking the same object again sends no signal, so listeners are not run for nothing.
    if (ref == m_picked) return;
    m_picked = ref;
    emit pickedObjectChanged();
}

osg::Node* TfrmMain::nodeOf(ObjectRef ref) const {
    const auto& list = m_nodes[std::size_t(ref.kind)];
    // An index past the end of the list gives null, and startPath then falls back to its own
    // sphere.
    return ref.valid() && std::size_t(ref.index) < list.size() ? list[std::size_t(ref.index)] : nullptr;
}

osg::Node* TfrmMain::reshowObject(ObjectRef ref) {
    osg::Node* node = ReshowSceneObject(m_scene, m_sceneModel, m_codeTable, m_materials, m_build, ref, m_nodes);
    m_view->update();
    return node;
}

void TfrmMain::showZoomWindow() {
    // Created at first use and kept for later calls.
    if (!m_zoom) m_zoom = new TzoomWinF(m_scene, this);
    // Eight times the main view's focal length, worked out afresh at each call: 50 gives 400.
    m_zoom->setFocalLength(8 * m_focalLength);
    // The zoom window shows the target itself: its screen sprite would only hide it.
    showTargetSprite(false);
    m_zoom->followCamera(m_view->eye(), m_view->target());
    m_zoom->show();
}

void TfrmMain::standardView(int view, bool level) {
    // The new placement is computed from the present one, and "level" comes from the Alt key.
    const CameraPlacement p =
        StandardViewOf(PlacementOf(*m_view), StandardView(view), level);
    placeCamera(VecOf(p.camera), VecOf(p.target));
}

void TfrmMain::exchangeEyeAndTarget() {
    const CameraPlacement p = Exchanged(PlacementOf(*m_view));
    placeCamera(VecOf(p.camera), VecOf(p.target));
}

void TfrmMain::resetView() {
    // Only the camera is put back; zoom and height scaling stay as they are.
    placeCamera(m_startCamera, m_startTarget);
}

} // namespace kvp::viewer3d
