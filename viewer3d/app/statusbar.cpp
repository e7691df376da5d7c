// The status bar after every camera change: the camera's world position in panels 0 to 2 under
// the project's column labels, and the view's heading and pitch in the labels "H=" and "P=".
#include "viewer3d/app/mainwindow.h"

#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "viewer3d/core/sceneaxes.h"
#include "viewer3d/scene/sceneview.h"

#include <QLabel>
#include <QStatusBar>

namespace kvp::viewer3d {

namespace {

QString label(int setting, const char* fallback) {
    const QString text = TrimBlanks(suite().tovrPar[std::size_t(setting)].value);
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

std::array<float, 3> array3(const osg::Vec3& v) {
    return {v.x(), v.y(), v.z()};
}

} // namespace

void TfrmMain::createStatusBarLabels() {
    m_turnLabel = new QLabel(statusBar());
    m_turnLabel->setObjectName(QStringLiteral("Turn"));
    m_pitchLabel = new QLabel(statusBar());
    m_pitchLabel->setObjectName(QStringLiteral("Pitch"));
    statusBar()->addPermanentWidget(m_turnLabel);
    statusBar()->addPermanentWidget(m_pitchLabel);
    connect(this, &TfrmMain::cameraChanged, this, [this] {
        UpdateStatusBarPos();
        UpdateStatusBarangle();
    });
    UpdateStatusBarPos();
    UpdateStatusBarangle();
}

void TfrmMain::UpdateStatusBarPos() {
    const osg::Vec3 eye = m_view->eye();
    WorldPosition w;
    if (!ScreenToWorld(m_frame, suite().axisOrder, eye.x(), eye.z(), eye.y(), w)) return;
    // Each column's label with that column's value: the second column first.
    setStatusPanel(0, label(40, "X") + QString::asprintf(" = %f", w.second));
    setStatusPanel(1, label(39, "Y") + QString::asprintf(" = %f", w.first));
    setStatusPanel(2, label(41, "Z") + QString::asprintf(" = %f", w.height));
}

void TfrmMain::UpdateStatusBarangle() {
    if (!m_turnLabel) return;
    const CameraPlacement p{array3(m_view->eye()), array3(m_view->target())};
    m_turnLabel->setText(QString::asprintf("H=%f", HeadingOfTurn(CameraTurnAngle(p))));
    m_pitchLabel->setText(QString::asprintf("P=%f", CameraPitchAngle(p)));
}

} // namespace kvp::viewer3d
