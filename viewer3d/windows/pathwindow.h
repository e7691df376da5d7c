#pragma once
// The tool window "Bevægelse": moves an object along a path (a point cloud of the scene) as an
// animation. It holds the options of the run and asks the main window to start, pause and stop
// it; closing the window while a run goes on stops it.
#include "viewer3d/core/pathmove.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace kvp::viewer3d {

class TpathF : public QWidget {
    Q_OBJECT

public:
    explicit TpathF(const Code3DTable& table, QWidget* parent = nullptr);

    // The options of the run as the controls show them.
    PathOptions options() const;
    // The chosen path code (the item's text up to its first "|").
    QString pathCode() const;
    bool smoothHeights() const;
    int speed() const;
    // The buttons after a start (running) or a stop.
    void setRunning(bool running);
    // Fills the code list from the 3D code table, the first item chosen.
    void fillCodes();

    QPushButton* startButton() const { return m_start; }
    QPushButton* pauseButton() const { return m_pause; }
    QPushButton* stopButton() const { return m_stop; }
    QComboBox* codeList() const { return m_code; }
    QCheckBox* cameraBox() const { return m_camera; }
    QCheckBox* followBox() const { return m_follow; }
    QCheckBox* repeatBox() const { return m_repeat; }
    QSpinBox* cameraOffset(int i) const { return m_cam[i]; }
    QSpinBox* speedBox() const { return m_speed; }

signals:
    void startRequested();
    void pauseRequested();
    void stopRequested();
    void sizeRequested(double factor); // 1.5 bigger, 0.7 smaller
    void speedChanged(int speed);
    void closing();                    // a run going on must stop

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const Code3DTable& m_table;
    QPushButton* m_start = nullptr;
    QPushButton* m_pause = nullptr;
    QPushButton* m_stop = nullptr;
    QToolButton* m_bigger = nullptr;
    QToolButton* m_smaller = nullptr;
    QComboBox* m_code = nullptr;
    QCheckBox* m_repeat = nullptr;
    QCheckBox* m_level = nullptr;
    QSpinBox* m_rotation = nullptr;
    QSpinBox* m_delta[3] = {};
    QCheckBox* m_camera = nullptr;
    QCheckBox* m_follow = nullptr;
    QSpinBox* m_cam[3] = {};
    QCheckBox* m_smooth = nullptr;
    QSpinBox* m_speed = nullptr;
};

} // namespace kvp::viewer3d
