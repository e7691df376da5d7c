#pragma once
// "Microstation --> Kvp": a MicroStation V7 design file read into a new point catalogue by
// the CAD library's MST2KVP. The settings it shares with the export window are saved at the
// start; the module reads them from the settings file.
#include "shell/moduleform.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kvp::shell {

class Tkvp12fForm : public TModuleForm {
    Q_OBJECT
  public:
    explicit Tkvp12fForm(QWidget* owner = nullptr);

    void Change() override;

    TFileField* igsfil;
    TFileField* kvpfil;
    TFileField* kodfil;
    TFileField* resfil;
    // "Parametre"
    QButtonGroup* RadioGroup1; // "Dimension af designfil"
    QComboBox* ComboBox1;      // "UOR skalering"
    QComboBox* ComboBox2;      // "View rotation"
    QLineEdit* Edit1;          // global origin
    QLineEdit* Edit2;
    QLineEdit* preEdit; // "Præfix for punktnr"
    QLineEdit* offEdit; // "Begyndelsesværdi for punktnr"
    // "Symboler/Tekster"
    QCheckBox* CheckBox8; // "Konverter symbol retninger"
    QCheckBox* CheckBox1; // "Drop celle-grafik"
    QCheckBox* CheckBox6; // "Konverter tekster"

  protected:
    void run() override;
};

void RegisterMicrostationImportForm();

} // namespace kvp::shell
