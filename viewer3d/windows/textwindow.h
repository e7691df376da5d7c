#pragma once
// The text editing window "Redigér Tekst": a 3D text's text, its code (read only), offsets
// added to its start position, turn, pitch and roll, and scale, each group stepped by the
// step field beside it. Changes go out as they are typed; "&OK" stores, "&Afbryd" (or closing)
// throws them away.
#include <QDialog>

#include <array>
#include <optional>

class QLineEdit;
class QPushButton;

namespace kvp::viewer3d {

class StepEdit;

class TeditTextF : public QDialog {
    Q_OBJECT

public:
    explicit TeditTextF(QWidget* parent = nullptr);

    // Fills the window without signals: zero offsets.
    void setValues(const QString& text, const QString& code, const std::array<double, 3>& angles, double scale);

    QLineEdit* textField() const { return m_text; }
    QLineEdit* codeField() const { return m_code; }
    StepEdit* offsetField(int i) const { return m_offset[std::size_t(i)]; }
    StepEdit* rotationField(int i) const { return m_rotation[std::size_t(i)]; }
    StepEdit* scaleField() const { return m_scale; }
    // 0 offsets, 1 rotations, 2 scale.
    QLineEdit* stepField(int i) const { return m_steps[std::size_t(i)]; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    // Takes a step field's value as its fields' step (a field left).
    void applyStep(int i);

signals:
    void textEdited(const QString& text);
    // Only the fields that read as numbers; the others keep their coordinate.
    void offsetEdited(int axis, double value);
    void rotationEdited(double turn, double pitch, double roll);
    void scaleEdited(double scale);
    void confirmed();
    void cancelled();

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_filling = false;
    QLineEdit* m_text = nullptr;
    QLineEdit* m_code = nullptr;
    std::array<StepEdit*, 3> m_offset{};
    std::array<StepEdit*, 3> m_rotation{};
    StepEdit* m_scale = nullptr;
    std::array<QLineEdit*, 3> m_steps{};
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace kvp::viewer3d
