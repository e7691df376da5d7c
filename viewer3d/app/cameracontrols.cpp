// The camera's height, the target's height, the zoom level and the lock of the camera above the
// terrain ("Kamera" page), and the clipping and height scaling of terrain and data ("Generel").
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/viewplacement.h"

#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "viewer3d/app/zoomwindow.h"
#include "viewer3d/core/cameraviews.h"
#include "viewer3d/scene/sceneview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace kvp::viewer3d {

namespace {

// The range is set before the value because a spin box clamps what it is given, and its default
// maximum is 99.99. With keyboard tracking off, valueChanged waits until typing is finished, so a
// half-typed "1" of "150" does not move the camera.
QDoubleSpinBox* spin(QWidget* parent, const char* name, double lo, double hi, double value, double step, int decimals) {
    auto* s = new QDoubleSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(lo, hi);
    s->setDecimals(decimals);
    s->setSingleStep(step);
    s->setValue(value);
    s->setKeyboardTracking(false);
    return s;
}

} // namespace

void TfrmMain::buildCameraControls(QWidget* page, QVBoxLayout* layout) {
    auto* form = new QFormLayout;
    m_cameraHeight = spin(page, "JvSpinEdit8", -10000, 10000, 0, 1, 2);
    m_targetHeight = spin(page, "JvSpinEdit9", -10000, 10000, 0, 1, 2);
    // The field clamps and rounds to whole numbers, so it may show something other than
    // m_focalLength; the member holds the true value.
    m_zoomLevel = spin(page, "JvSpinEdit7", 20, 2000, m_focalLength, 10, 0);
    form->addRow(QStringLiteral("Kamera højde"), m_cameraHeight);
    form->addRow(QStringLiteral("Sigtepunkt højde"), m_targetHeight);
    form->addRow(QStringLiteral("Zoom-niveau"), m_zoomLevel);
    layout->addLayout(form);
    m_zLock = new QCheckBox(QStringLiteral("Z-lås"), page);
    // The object names of the three check boxes are lookup keys: startPath finds all three by name
    // to untick them during a run, and the point-cloud snap finds CheckBox36. Renaming one here
    // silently disconnects it there.
    m_zLock->setObjectName(QStringLiteral("CheckBox19"));
    m_zSnap = new QCheckBox(QStringLiteral("Z-snap"), page);
    m_zSnap->setObjectName(QStringLiteral("CheckBox36"));
    auto* showTarget = new QCheckBox(QStringLiteral("Vis"), page);
    showTarget->setObjectName(QStringLiteral("CheckBox39"));
    showTarget->setChecked(true);
    layout->addWidget(m_zLock);
    layout->addWidget(m_zSnap);
    layout->addWidget(showTarget);
    auto* closer = new QPushButton(QStringLiteral("▲"), page);
    closer->setObjectName(QStringLiteral("SpinButton7Up"));
    closer->setToolTip(QStringLiteral("Ryk øjepunkt mod/fra sigtepunkt"));
    auto* away = new QPushButton(QStringLiteral("▼"), page);
    away->setObjectName(QStringLiteral("SpinButton7Down"));
    away->setToolTip(QStringLiteral("Ryk øjepunkt mod/fra sigtepunkt"));
    auto* row = new QHBoxLayout;
    row->addWidget(closer);
    row->addWidget(away);
    layout->addLayout(row);
    // The connections come after the start values are set, so building the page does not move the
    // camera.
    connect(m_cameraHeight, &QDoubleSpinBox::valueChanged, this, &TfrmMain::setCameraHeight);
    connect(m_targetHeight, &QDoubleSpinBox::valueChanged, this, &TfrmMain::setTargetHeight);
    connect(m_zoomLevel, &QDoubleSpinBox::valueChanged, this, &TfrmMain::setZoomLevel);
    connect(m_zLock, &QCheckBox::toggled, this, &TfrmMain::setZLock);
    connect(m_zSnap, &QCheckBox::toggled, this, [this](bool on) { zSnap = on; });
    connect(showTarget, &QCheckBox::toggled, this, &TfrmMain::showTargetSprite);
    connect(closer, &QPushButton::clicked, this, [this] { moveEyeTowardTarget(true); });
    connect(away, &QPushButton::clicked, this, [this] { moveEyeTowardTarget(false); });
}

void TfrmMain::buildClippingAndScaling(QWidget* page, QVBoxLayout* layout) {
    auto* clipping = new QGroupBox(QStringLiteral("Afskæring"), page);
    auto* clipForm = new QFormLayout(clipping);
    m_nearClip = spin(clipping, "JvSpinEdit14", 0, 100000, 0, 10, 1);
    m_farClip = spin(clipping, "JvSpinEdit15", 1, 100000, m_view->depthOfView(), 10, 1);
    auto* steps = new QComboBox(clipping);
    steps->setObjectName(QStringLiteral("RzComboBox2"));
    steps->setEditable(true);
    steps->addItems({QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("1000")});
    steps->setCurrentIndex(1);
    clipForm->addRow(QStringLiteral("Afskæring i dybde"), m_nearClip);
    clipForm->addRow(QStringLiteral("Afskæring i dybde (fjern)"), m_farClip);
    clipForm->addRow(QString(), steps);
    layout->addWidget(clipping);
    // editingFinished applies a clipping plane on Enter or when the field loses focus, not at each
    // step of the arrows.
    connect(m_nearClip, &QDoubleSpinBox::editingFinished, this, [this] { m_view->setNearPlane(m_nearClip->value()); });
    connect(m_farClip, &QDoubleSpinBox::editingFinished, this, [this] { m_view->setDepthOfView(m_farClip->value()); });
    // The box is editable, so this runs while the user types. Text that is not a number, zero or a
    // negative number falls back to a step of 10; "0.5" gives 0.5.
    connect(steps, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        bool ok = false;
        const double step = text.toDouble(&ok);
        for (QDoubleSpinBox* s : {m_nearClip, m_farClip}) s->setSingleStep(ok && step > 0 ? step : 10);
    });

    auto* scaling = new QGroupBox(QStringLiteral("Højde-skalering"), page);
    auto* scaleForm = new QFormLayout(scaling);
    m_terrainScale = spin(scaling, "JvSpinEdit11", 0.1, 20, 1, 0.1, 2);
    m_dataScale = spin(scaling, "JvSpinEdit12", 0.1, 10, 1, 0.1, 2);
    m_lockRatio = new QCheckBox(QStringLiteral("Lås forhold"), scaling);
    m_lockRatio->setObjectName(QStringLiteral("CheckBox35"));
    scaleForm->addRow(QStringLiteral("Terræn"), m_terrainScale);
    scaleForm->addRow(QStringLiteral("Data"), m_dataScale);
    scaleForm->addRow(QString(), m_lockRatio);
    layout->addWidget(scaling);
    // True marks the change as coming from the user, which lets "Lås forhold" carry it over to the
    // other scale.
    connect(m_terrainScale, &QDoubleSpinBox::editingFinished, this, [this] { setTerrainScaling(m_terrainScale->value(), true); });
    connect(m_dataScale, &QDoubleSpinBox::editingFinished, this, [this] { setDataScaling(m_dataScale->value(), true); });
}

// Shows the view's heights in world units by dividing the scene's y by the height factor: y 30
// with factor 0.5 shows 60. Called by navigateUpdate after each camera move, and does nothing
// before the page is built.
void TfrmMain::refreshCameraControls() {
    if (!m_cameraHeight) return;
    // A height factor of zero is replaced by 1 to avoid dividing by zero.
    const float factor = m_frame.heightFactor != 0 ? m_frame.heightFactor : 1;
    // Without the blockers, setValue would fire setCameraHeight, which places the camera and comes
    // back here, moving the camera to the field's rounded value.
    const QSignalBlocker a(m_cameraHeight), b(m_targetHeight);
    m_cameraHeight->setValue(double(m_view->eye().y() / factor));
    m_targetHeight->setValue(double(m_view->target().y() / factor));
}

// While the lock is on, puts the eye at exactly the terrain height plus the locked distance:
// terrain 100 and distance 20 give 120, whether the eye was at 90 or 150. The value -999999 means
// that the lock is off.
void TfrmMain::keepCameraAboveTerrain() {
    if (m_zLockHeight <= -999999 || !m_model) return;
    const osg::Vec3 c = m_view->eye();
    const float y = m_model->getTerrainZ(c.x(), c.z()) + m_zLockHeight;
    // Calls lookAt directly, since placeCamera would run navigateUpdate, which is the caller of
    // this method.
    if (y != c.y()) m_view->lookAt({c.x(), y, c.z()}, m_view->target());
}

void TfrmMain::setCameraHeight(double worldHeight) {
    double value = worldHeight;
    // The lock's height above the terrain is the least the camera may be given.
    if (m_zLock && m_zLock->isChecked() && value * m_frame.heightFactor < m_zLockHeight)
        value = m_zLockHeight / m_frame.heightFactor;
    // x and z are kept; only y changes, from world height to scene height through the height
    // factor.
    const osg::Vec3 c = m_view->eye();
    placeCamera({c.x(), float(value * m_frame.heightFactor), c.z()}, m_view->target());
    addVideoFrame(); // while recording
}

// Moves only the target's height; the eye stays, so the view tilts.
void TfrmMain::setTargetHeight(double worldHeight) {
    const osg::Vec3 t = m_view->target();
    placeCamera(m_view->eye(), {t.x(), float(worldHeight * m_frame.heightFactor), t.z()});
}

void TfrmMain::setZoomLevel(double focalLength) {
    // The field takes 20 to 2000; the wheel and the navigator may go below.
    if (!(focalLength > 0)) return;
    // m_focalLength is set first because both the view's angle and the field below are derived
    // from it.
    m_focalLength = focalLength;
    m_view->setFieldOfView(FieldOfViewOf(m_focalLength));
    if (m_zoomLevel && m_zoomLevel->value() != m_focalLength) {
        // The field clamps: a focal length of 15 from the wheel shows as 20. Unblocked, that 20
        // would come back through valueChanged and replace the 15.
        const QSignalBlocker block(m_zoomLevel);
        m_zoomLevel->setValue(m_focalLength);
    }
    navigateUpdate();
    addVideoFrame(); // while recording
}

// Switching on stores the eye's present distance above the terrain, in scene units; switching off,
// or having no terrain model, stores the "off" value.
void TfrmMain::setZLock(bool on) {
    if (!on || !m_model) {
        m_zLockHeight = -999999;
        if (m_zLock) m_zLock->setToolTip(QString());
        return;
    }
    const osg::Vec3 c = m_view->eye();
    // Example: a field height of 60 with factor 2 is y 120; over terrain at 100 the stored
    // distance is 20.
    m_zLockHeight = float(m_cameraHeight->value()) * m_frame.heightFactor - m_model->getTerrainZ(c.x(), c.z());
    m_zLock->setToolTip(QStringLiteral("Lås øjepunkt min. Z (hd=") +
                        TrimBlanks(QString::number(double(m_zLockHeight), 'f', 2)) + u')');
}

// Only the eye is taken from the computed placement; the target is passed on unchanged.
void TfrmMain::moveEyeTowardTarget(bool closer) {
    const CameraPlacement p = MovedTowardTarget(PlacementOf(*m_view), closer);
    placeCamera({p.camera[0], p.camera[1], p.camera[2]}, m_view->target());
    // Measured from the view after placing, so a height correction made by the lock is included in
    // the distance shown.
    const osg::Vec3 d = m_view->target() - m_view->eye();
    setStatusPanel(3, QStringLiteral("Afs (sigtepunkt): ") + FormatReal9(double(d.length())));
}

// Sets the exaggeration of the terrain heights and rebuilds the height field. Zero, negative and
// NaN values are refused by the negated test.
void TfrmMain::setTerrainScaling(double exaggeration, bool fromControl) {
    if (!(exaggeration > 0)) return;
    const double old = m_settings.verticalExaggeration;
    m_settings.verticalExaggeration = exaggeration;
    // With a terrain the factor is divided by the cell size: exaggeration 2 with cells of 25 gives
    // 0.08. Without one the exaggeration is used as it is.
    m_frame.heightFactor = float(m_terrain && m_frame.m3_cellsize > 0 ? exaggeration / m_frame.m3_cellsize : exaggeration);
    if (m_model) {
        m_model->setHeightFactor(m_frame.heightFactor);
        rebuildHeightField();
    }
    if (m_terrainScale && m_terrainScale->value() != exaggeration) {
        const QSignalBlocker block(m_terrainScale);
        m_terrainScale->setValue(exaggeration);
    }
    // With the ratio locked, the data scale grows by the same proportion: terrain 1 to 2 takes
    // data 1.5 to 3. Passing false stops the two methods from calling each other endlessly.
    if (fromControl && m_lockRatio && m_lockRatio->isChecked() && old > 0)
        setDataScaling(m_build.dataHeightScale * exaggeration / old, false);
    m_view->setFocus();
}

void TfrmMain::setDataScaling(double scale, bool fromControl) {
    if (!(scale > 0)) return;
    const double old = m_build.dataHeightScale;
    m_build.dataHeightScale = float(scale);
    // The old nodes leave the scene before ShowSceneModel builds the objects again with the new
    // scale, otherwise both sets would be drawn.
    for (auto& list : m_nodes)
        for (osg::Node* n : list) m_scene.remove(n);
    ShowSceneModel(m_scene, m_sceneModel, m_codeTable, m_materials, m_build, &m_nodes);
    if (m_dataScale && m_dataScale->value() != scale) {
        const QSignalBlocker block(m_dataScale);
        m_dataScale->setValue(scale);
    }
    // The mirror of the rule in setTerrainScaling: data 1 to 2 doubles the exaggeration, and false
    // again ends the exchange.
    if (fromControl && m_lockRatio && m_lockRatio->isChecked() && old > 0)
        setTerrainScaling(m_settings.verticalExaggeration * scale / old, false);
    m_view->update();
}

} // namespace kvp::viewer3d
