#pragma once
// "Kvp --> Microstation": a point catalogue written into a MicroStation V7 design file by the
// CAD library's KVP2MST. The drawing parameters are project settings on four further pages;
// the module reads them from the settings file, which "&Gem" and every start write.
#include "shell/moduleform.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace kvp::shell {

// A number field holds one number: empty, a lone "-", or exactly one real ("1.5", "-3").
bool HoldsOneNumber(const QString& text);

class Tkvp12eForm : public TModuleForm {
    Q_OBJECT
  public:
    explicit Tkvp12eForm(QWidget* owner = nullptr);

    void Change() override;
    // "&Gem": every parameter into its setting, then the settings file.
    void GemParClick();
    // "&Def": the filter dialog on the shared lists.
    void FilterButtonClick();
    // The check of a number field after it was left: "Ulovligt input" and the focus back
    // unless it holds one number. False after the message.
    bool ValidateNumberEdit(QLineEdit* edit);
    QString filterFile() const { return m_filterFile; }

    TFileField* kvpfil;
    TFileField* kodefil;
    TFileField* mstfil;
    TFileField* resfil;
    QCheckBox* FilterCheckBox;
    QPushButton* FilterButton;
    QPushButton* GemPar;
    // "Parametre"
    QButtonGroup* RadioGroup1; // "Dimension"
    TFileField* seedfil;
    TFileField* cellfil;
    QCheckBox* CheckBox5; // "Tema sortering"
    QCheckBox* CheckBox7; // "Konverter punkter uden kode"
    QComboBox* ComboBox1; // "UOR skalering"
    QComboBox* ComboBox2; // "View rotation"
    QLineEdit* Edit1;     // global origin
    QLineEdit* Edit2;
    QCheckBox* CheckBox10; // "Luk linier til flader"
    QLineEdit* Edit13;     // "Flade lukke tolerence"
    // "Punkt tekster": number, code, height, origin
    QCheckBox* PointTextBoxes[4];  // CheckBox1..4
    QSpinBox* PlacementFields[4];  // Edit3..6
    QSpinBox* BlankCountFields[4]; // Edit7..10
    // "Tekster"
    QCheckBox* CheckBox6;      // "Konverter tekster"
    QLineEdit* Edit11;         // "Tekst skalerings faktor"
    QComboBox* ComboBox3;      // "Konvertering af danske tegn (ÆØÅ)"
    QButtonGroup* RadioGroup2; // "Tekst placering"
    // "Symboler"
    QCheckBox* CheckBox8;      // "Konverter symbol retninger"
    QLineEdit* Edit12;         // "Symbol skalerings faktor"
    QButtonGroup* RadioGroup4; // "Symbol konvertering"
    QButtonGroup* RadioGroup3; // "Font symbol placering"
    QCheckBox* CheckBox9;      // "Placér symboler på linier"

  protected:
    bool checks() override;
    void run() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString m_filterFile;
};

void RegisterMicrostationExportForm();

} // namespace kvp::shell
