#pragma once
// The "Mål" page: the group "Mål" with the four result fields, "Synlig", "Lås", "Aktiv" and
// "&Init", and the group "Profil" with the stroke and search distances, their step buttons and
// "Profil". The main window's commands act on the controls.
#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kvp::viewer3d {

class TMeasurePage : public QWidget {
    Q_OBJECT

public:
    explicit TMeasurePage(QWidget* parent = nullptr);

    // The values a step button offers for its field's increment.
    static const QList<double>& stepValues();
    // A field's increment := step; the button's hint says it.
    static void setStep(QDoubleSpinBox* field, QToolButton* button, double step);

    QLineEdit* Edit1 = nullptr; // "dZ"
    QLineEdit* Edit3 = nullptr; // "dXY"
    QLineEdit* Edit4 = nullptr; // "dXYZ"
    QLineEdit* Edit5 = nullptr; // "Fald"
    QCheckBox* CheckBox22 = nullptr;  // "Synlig", set by the program
    QCheckBox* CheckBox351 = nullptr; // "Lås"
    QCheckBox* CheckBox37 = nullptr;  // "Aktiv"
    QPushButton* Button23 = nullptr;  // "&Init"
    QDoubleSpinBox* RzSpinEdit2 = nullptr; // "Stroke-afstand"
    QDoubleSpinBox* RzSpinEdit1 = nullptr; // "Søge-bredde"
    QToolButton* PngBitBtn2 = nullptr;     // step of "Stroke-afstand"
    QToolButton* PngBitBtn1 = nullptr;     // step of "Søge-bredde"
    QPushButton* Button35 = nullptr;       // "Profil"
};

} // namespace kvp::viewer3d
