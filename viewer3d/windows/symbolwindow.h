#pragma once
// The symbol placement window "Placering": point number, code, position (the two plane
// coordinates in the project's axis order and the height), turn, pitch and roll, and scale of
// a 3D symbol shown live while it is placed or edited. Its mode tells the cases apart: 0 a new
// symbol, 1 a placed symbol, 2 a placed copy ("Proxy"). "OK" stores, "Afbryd" (or closing)
// throws the changes away; the opener does either through the signals.
#include "viewer3d/core/sceneaxes.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kvp::viewer3d {

class StepEdit;

class TplaceringF : public QDialog {
    Q_OBJECT

public:
    explicit TplaceringF(QWidget* parent = nullptr);

    // Opens the window for a mode: caption, info label and whether the code may be edited.
    void prepare(int mode, const QString& caption, const QString& number, const QString& code);
    int mode() const { return m_mode; }
    // Fills the fields without signals.
    void setValues(const WorldPosition& position, const std::array<double, 3>& angles, double scale);

    QString number() const;
    QString code() const;
    std::optional<double> scaleValue() const;
    std::array<double, 3> angles() const;
    QLineEdit* numberField() const { return m_number; }
    QLineEdit* codeField() const { return m_code; }
    QLabel* infoLabel() const { return m_info; }
    StepEdit* positionField(int i) const { return m_position[std::size_t(i)]; }
    StepEdit* rotationField(int i) const { return m_rotation[std::size_t(i)]; }
    StepEdit* scaleField() const { return m_scale; }
    // 0 scale, 1 position, 2 rotation.
    QToolButton* stepButton(int i) const { return m_stepButtons[std::size_t(i)]; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    // The step chooser the step buttons ask (the "Step" window unless a test sets another).
    std::function<std::optional<double>(const QString& steps, double current)> chooseStep;
    void chooseStepOf(int button);

signals:
    void positionEdited(double first, double second, double height);
    void rotationEdited(double turn, double pitch, double roll);
    void scaleEdited(double scale);
    void confirmed();
    void cancelled();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void positionChanged();
    void rotationChanged();
    void updateStepHints();

    int m_mode = 0;
    bool m_filling = false;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_code = nullptr;
    QLabel* m_info = nullptr;
    std::array<StepEdit*, 3> m_position{};
    std::array<StepEdit*, 3> m_rotation{};
    StepEdit* m_scale = nullptr;
    std::array<QToolButton*, 3> m_stepButtons{};
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace kvp::viewer3d
