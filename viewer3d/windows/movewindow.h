#pragma once
// The move window "Flyt objekt": the picked object's catalogue coordinates in three fields (the
// two plane coordinates in the project's axis order and the height), stepped by the "Step"
// list's value. Every change of a field that reads as a number moves the object; "&OK" keeps
// the move, "&Afbryd" (or closing) undoes it.
#include "viewer3d/core/sceneaxes.h"

#include <QDialog>

#include <array>

class QComboBox;
class QPushButton;

namespace kvp::viewer3d {

class StepEdit;

class TmoveObjectF : public QDialog {
    Q_OBJECT

public:
    explicit TmoveObjectF(QWidget* parent = nullptr);

    // Fills the three fields without moving anything.
    void setPosition(const WorldPosition& w);
    StepEdit* field(int i) const { return m_fields[std::size_t(i)]; }
    QComboBox* stepList() const { return m_step; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    double step() const;
    // Takes the "Step" list's text as the step of the fields; a bad value is refused with its
    // message and the list shows the step it had.
    void applyStep();

signals:
    void positionEdited(double first, double second, double height);
    void confirmed();
    void cancelled();

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fieldChanged();
    void confirm();

    std::array<StepEdit*, 3> m_fields{};
    QComboBox* m_step = nullptr;
    QString m_stepText = QStringLiteral("1.0");
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_filling = false;
};

} // namespace kvp::viewer3d
