/*
 * Turns a focal length into the view angle of a second scene view with a slider beside it. A
 * slider move runs setFocalLength, which stores the value and hands the view the angle from
 * FieldOfViewOf. setFocalLength does not move the slider, so showEvent brings it up to date.
 */
#include "viewer3d/app/zoomwindow.h"

#include "viewer3d/scene/sceneview.h"

#include <QHBoxLayout>
#include <QSlider>

#include <cmath>

namespace kvp::viewer3d {

// At 200 the half angle is atan(0.4142 * 100 / 200) = 11.7, so the view spans 23.4 degrees. Values
// below 1 count as 1, which keeps zero out of the division.
double FieldOfViewOf(double focalLength) {
    const double f = std::max(focalLength, 1.0);
    return 2 * std::atan(std::tan(22.5 * M_PI / 180) * 100 / f) * 180 / M_PI;
}

TzoomWinF::TzoomWinF(Scene& scene, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Zoom "));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bar = new QSlider(Qt::Vertical, this);
    // Range and value are set before the connect below; once connected, the jump to 10 would
    // replace the initial 800.
    m_bar->setRange(10, 2000);
    m_bar->setTickInterval(100);
    m_bar->setTickPosition(QSlider::TicksBothSides);
    m_bar->setValue(10);
    layout->addWidget(m_bar);
    m_view = new SceneView(scene, this);
    layout->addWidget(m_view, 1);
    resize(400, 300);
    // Only the bar's own moves set the focal length; the main camera is not touched.
    connect(m_bar, &QSlider::valueChanged, this, [this](int value) { setFocalLength(value); });
}

void TzoomWinF::followCamera(const osg::Vec3& eye, const osg::Vec3& target) {
    m_view->lookAt(eye, target);
    if (isVisible()) m_view->update();
}

void TzoomWinF::setFocalLength(double focalLength) {
    m_focalLength = focalLength;
    m_view->setFieldOfView(FieldOfViewOf(focalLength));
    if (isVisible()) m_view->update();
}

void TzoomWinF::showEvent(QShowEvent* event) {
    // The bar shows the camera's focal length as a whole number, without changing it.
    const QSignalBlocker block(m_bar);
    m_bar->setValue(int(std::trunc(m_focalLength)));
    QWidget::showEvent(event);
}

} // namespace kvp::viewer3d
