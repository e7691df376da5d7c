#pragma once
// "Vis i Google Earth": the options of a KML export on five tabs ("Generelle", "Datatype",
// "Tooltip", "Kamera", "Region"). The caller presets the controls (setSettings) and reads them
// after OK (settings); the block list ("QuadList") comes from the drawing's block numbers.
#include "editor/web/core/kmlexport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace kvp {

struct DrawingState;

class Tkml1Frm : public QDialog {
    Q_OBJECT
  public:
    explicit Tkml1Frm(const DrawingState& d, QWidget* owner = nullptr);

    void setSettings(const KmlExportSettings& s);
    KmlExportSettings settings() const;

    QTabWidget* PageControl1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QToolButton *PngSpeedButton1 = nullptr, *PngSpeedButton2 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
              *CheckBox9 = nullptr;
    QButtonGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;
    QDoubleSpinBox* RzSpinEdit1 = nullptr;
    QSpinBox *RzSpinEdit2 = nullptr, *RzSpinEdit3 = nullptr, *RzSpinEdit4 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr;
    QPushButton *Button1 = nullptr, *OKButton = nullptr, *Button2 = nullptr;

    // "QuadList": the block keys at the level of ComboBox2 into ComboBox1 (an empty list
    // leaves the box empty).
    void Button1Click();
    void RadioGroup1Click();
    void CheckBox6Click();
    void CheckBox5Click();
    void nyKmlFilClick();
    void SpeedButton1Click();

  private:
    const DrawingState& m_d;
};

} // namespace kvp
