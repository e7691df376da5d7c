#pragma once
// "Punkt-tekster": which text the map writes beside each point (number, code, running
// number, height, origin or none), its rotation, whether only selected points get one, and the
// label font (shown on the sample at size 12).
#include <QDialog>
#include <QFont>

#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvp {

class FieldKeys;

struct PointLabelSettings {
    QString mode = QStringLiteral("I"); // "P", "K", "L", "Z", "O", "I"
    double rotation = 0;                // degrees
    bool selectedOnly = false;
    QFont font;
};

class TPkttextF : public QDialog {
  public:
    explicit TPkttextF(const PointLabelSettings& settings, QWidget* parent = nullptr);

    // The settings after OK: the chosen kind's letter, the rotation read as a real.
    PointLabelSettings settings() const;
    // The font button's chooser (tests put their own); gives the chosen font.
    std::function<std::optional<QFont>(const QFont&)> chooseFont;

    QButtonGroup* RadioGroup1; // "Tekst": ids 0..5 in the order of the kinds
    QLineEdit* rotationEdit;   // "Drejning"
    QCheckBox* selectedOnlyBox; // "Kun på valgte"
    QPushButton* fontButton;
    QLabel* sampleLabel;       // "Eksempel"
    QPushButton *okButton, *cancelButton;
    FieldKeys* keys;

  private:
    void showFont();
    PointLabelSettings m_settings;
};

} // namespace kvp
