#pragma once
// A one-line number field of the tool windows: the arrow keys and the wheel step its value by
// its step within its range; a turn field wraps (below 0 to 360 minus the step, above 359 to 0).
// Text that is no number may stand in it; number() then has none.
#include <QLineEdit>

#include <optional>

namespace kvp::viewer3d {

class StepEdit : public QLineEdit {
    Q_OBJECT

public:
    StepEdit(double min, double max, double step, int decimals, QWidget* parent = nullptr);

    double step() const { return m_step; }
    void setStep(double step) { m_step = step; }
    void setTurnWrapping(bool on) { m_wrapsTurn = on; }
    // The field's number (a comma read as a point); none for text that is no number.
    std::optional<double> number() const;
    void setNumber(double v);
    // Steps the value n steps up (n < 0: down).
    void stepBy(int n);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double m_min, m_max, m_step;
    int m_decimals;
    bool m_wrapsTurn = false;
};

} // namespace kvp::viewer3d
