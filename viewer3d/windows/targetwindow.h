#pragma once
// The tool window "Sigtepunkt": the target's world coordinates, and a move of the target to
// typed coordinates shifted by three offsets. It works on the target through its host.
#include "viewer3d/core/sceneaxes.h"

#include <QWidget>

#include <array>
#include <functional>

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace kvp::viewer3d {

struct TargetWindowHost {
    std::function<ScenePosition()> target;
    std::function<void(const ScenePosition&)> moveTarget;
    std::function<SceneFrame()> frame;
    std::function<QString()> axisOrder;
    std::function<void()> focusScene; // after a move the keys go to the scene view again
};

class TgetCoordF : public QWidget {
    Q_OBJECT

public:
    explicit TgetCoordF(TargetWindowHost host, QWidget* parent = nullptr);

    // The three fields from the target's world position ("%f").
    void fillFromTarget();
    // "Flyt til position": the fields plus the offsets; a field that is no number is reported
    // and the target stays.
    void moveToPosition();
    // "0-stil flytning".
    void clearOffsets();

    QLineEdit* field(int i) const { return m_fields[std::size_t(i)]; }
    QDoubleSpinBox* offset(int i) const { return m_offsets[std::size_t(i)]; }
    QPushButton* moveButton() const { return m_move; }
    QPushButton* clearButton() const { return m_clear; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TargetWindowHost m_host;
    std::array<QLineEdit*, 3> m_fields{};
    std::array<QDoubleSpinBox*, 3> m_offsets{};
    QPushButton* m_move = nullptr;
    QPushButton* m_clear = nullptr;
};

} // namespace kvp::viewer3d
