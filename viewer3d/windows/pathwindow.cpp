/*
 * Collects the settings for moving an object along a path and passes the user's wishes on as
 * signals; the movement itself runs elsewhere. The owner reads options, pathCode, smoothHeights
 * and speed when it needs them, and must call setRunning as the movement starts and ends, since
 * the buttons do not change their own state. The list of codes is filled again whenever the window
 * is shown, and closing is emitted before the window goes away.
 */
#include "viewer3d/windows/pathwindow.h"

#include "common/dialogs/records/windowplacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::viewer3d {

namespace {

// Shared by restoring and saving, so both use the same record.
const QString placementName = QStringLiteral("mav3d\\pathF");

// The range is set before the value, because setValue clamps to the range in force, which is 0 to
// 99 in a new spin box.
QSpinBox* spin(QWidget* parent, int lo, int hi, int step, int value = 0) {
    auto* s = new QSpinBox(parent);
    s->setRange(lo, hi);
    s->setSingleStep(step);
    s->setValue(value);
    return s;
}

} // namespace

TpathF::TpathF(const Code3DTable& table, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint), m_table(table) {
    setWindowTitle(QStringLiteral("Bevægelse"));
    setObjectName(QStringLiteral("pathF"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    m_start = new QPushButton(QStringLiteral("start"), this);
    m_start->setToolTip(QStringLiteral("Start"));
    m_pause = new QPushButton(QStringLiteral("pause"), this);
    m_pause->setToolTip(QStringLiteral("Pause"));
    m_stop = new QPushButton(QStringLiteral("stop"), this);
    m_stop->setToolTip(QStringLiteral("Stop flytning"));
    m_bigger = new QToolButton(this);
    m_bigger->setArrowType(Qt::UpArrow);
    m_smaller = new QToolButton(this);
    m_smaller->setArrowType(Qt::DownArrow);
    m_bigger->setToolTip(QStringLiteral("Størrelse"));
    m_smaller->setToolTip(QStringLiteral("Størrelse"));
    // The list's type is spelled out because push buttons and tool buttons are mixed and no common
    // type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{m_start, m_pause, m_stop, m_bigger, m_smaller}) buttons->addWidget(w);
    layout->addLayout(buttons);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Kode for sti"), this), 0, 0);
    m_code = new QComboBox(this);
    m_code->setToolTip(QStringLiteral("Aktiv kode for Path"));
    grid->addWidget(m_code, 0, 1, 1, 3);
    m_repeat = new QCheckBox(QStringLiteral("Gentag"), this);
    m_level = new QCheckBox(QStringLiteral("Altid vandret"), this);
    m_level->setToolTip(QStringLiteral("Objekt altid vandret (som helikopter)"));
    m_smooth = new QCheckBox(QStringLiteral("Z-smooth"), this);
    grid->addWidget(m_repeat, 1, 0);
    grid->addWidget(m_level, 1, 1);
    grid->addWidget(m_smooth, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Obj rotation"), this), 2, 0);
    m_rotation = spin(this, 0, 360, 90);
    grid->addWidget(m_rotation, 2, 1);
    const char* deltaNames[3] = {"Delta-X", "Delta-Y", "Delta-Z"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(deltaNames[i]), this), 3, i);
        m_delta[i] = spin(this, -1000, 1000, 10);
        grid->addWidget(m_delta[i], 4, i);
    }
    m_camera = new QCheckBox(QStringLiteral("Kamera"), this);
    m_follow = new QCheckBox(QStringLiteral("Følg"), this);
    m_follow->setToolTip(QStringLiteral("Følg objekt, Afstand/vinkel kan ændres."));
    // Matches "Kamera", which starts unticked; the connection below enables it.
    m_follow->setEnabled(false);
    grid->addWidget(m_camera, 5, 0);
    grid->addWidget(m_follow, 5, 1);
    const char* camNames[3] = {"Kam-X", "Kam-Y", "Kam-Z"};
    const char* camHints[3] = {"Kamera flytning X", "Kamera flytning Y", "Kamera flytning Z"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(camNames[i]), this), 6, i);
        // X and Y reach 10000 upwards, Z only 1000; downwards the limit is -1000 for the three.
        m_cam[i] = spin(this, -1000, i < 2 ? 10000 : 1000, 10);
        m_cam[i]->setToolTip(QString::fromLatin1(camHints[i]));
        m_cam[i]->setEnabled(false);
        grid->addWidget(m_cam[i], 7, i);
    }
    grid->addWidget(new QLabel(QStringLiteral("Speed (%)"), this), 8, 0);
    // The value 90 is set before speedChanged is connected, so no signal tells of it; the starting
    // speed has to be read with speed().
    m_speed = spin(this, 1, 100, 1, 90);
    m_speed->setToolTip(QStringLiteral("Tid mellem flytning"));
    grid->addWidget(m_speed, 8, 1);
    layout->addLayout(grid);

    connect(m_start, &QPushButton::clicked, this, &TpathF::startRequested);
    connect(m_pause, &QPushButton::clicked, this, &TpathF::pauseRequested);
    connect(m_stop, &QPushButton::clicked, this, &TpathF::stopRequested);
    // The signal carries a factor, not a size. The two are not inverse: 1.5 times 0.7 is 1.05.
    connect(m_bigger, &QToolButton::clicked, this, [this] { emit sizeRequested(1.5); });
    connect(m_smaller, &QToolButton::clicked, this, [this] { emit sizeRequested(0.7); });
    connect(m_speed, &QSpinBox::valueChanged, this, &TpathF::speedChanged);
    // This changes whether "Følg" can be used, not its tick, so unticking "Kamera" sends no
    // toggled from "Følg" and the camera offsets stay as they are.
    connect(m_camera, &QCheckBox::toggled, m_follow, &QWidget::setEnabled);
    connect(m_follow, &QCheckBox::toggled, this, [this](bool on) {
        for (QSpinBox* s : m_cam) s->setEnabled(on);
        // Each time "Følg" is switched on Kam-X goes back to 10, while Kam-Y and Kam-Z keep their
        // values.
        if (on) m_cam[0]->setValue(10);
    });
    setRunning(false);
    RestoreWindowPlacement(this, placementName);
}

// A snapshot of the controls; later changes do not reach a copy already handed out.
PathOptions TpathF::options() const {
    PathOptions o;
    o.level = m_level->isChecked();
    o.rotation = m_rotation->value();
    o.dx = m_delta[0]->value();
    o.dy = m_delta[1]->value();
    o.dz = m_delta[2]->value();
    o.camera = m_camera->isChecked();
    // The tick alone is not enough: with both boxes ticked and "Kamera" then unticked, "Følg" is
    // still ticked but disabled, and follow must be false. The camera offsets below are copied in
    // either case.
    o.follow = m_follow->isChecked() && m_follow->isEnabled();
    o.cx = m_cam[0]->value();
    o.cy = m_cam[1]->value();
    o.cz = m_cam[2]->value();
    o.repeat = m_repeat->isChecked();
    return o;
}

QString TpathF::pathCode() const {
    return PathCodeOfItem(m_code->currentText());
}

bool TpathF::smoothHeights() const {
    return m_smooth->isChecked();
}

int TpathF::speed() const {
    return m_speed->value();
}

// Start is open only while nothing runs, pause and stop only while something does. The constructor
// calls this with false for the opening state.
void TpathF::setRunning(bool running) {
    m_start->setEnabled(!running);
    m_pause->setEnabled(running);
    m_stop->setEnabled(running);
}

// Drops the earlier choice and selects the first code. With no codes the list stays empty and
// pathCode gets an empty text to work on.
void TpathF::fillCodes() {
    m_code->clear();
    m_code->addItems(PathCodeItems(m_table));
    if (m_code->count() > 0) m_code->setCurrentIndex(0);
}

// Takes in changes to the code table since the last showing, at the price of resetting the chosen
// code.
void TpathF::showEvent(QShowEvent* event) {
    fillCodes();
    QWidget::showEvent(event);
}

// closing goes out first, so a directly connected listener can still read the settings and stop
// the movement while the window is open.
void TpathF::closeEvent(QCloseEvent* event) {
    emit closing();
    SaveWindowPlacement(this, placementName);
    QWidget::closeEvent(event);
}

} // namespace kvp::viewer3d
