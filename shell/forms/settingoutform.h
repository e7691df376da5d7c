#pragma once
// "Afsætning": setting-out (mode 1), stationing (mode 2) and alignment (mode 3) data from a
// point catalogue and fix-point catalogues by the outside library's SUB9B, SUB9C or SUB9D.
// The fix-point catalogues travel in files.tmp, the options in param.tmp, both in the
// project folder and both removed after the call.
#include "shell/moduleform.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace kvp::shell {

class Tsub9Frm : public TModuleForm {
    Q_OBJECT
  public:
    // mode 1 to 3, set by the menu entry.
    explicit Tsub9Frm(int mode, QWidget* owner = nullptr);
    ~Tsub9Frm() override;

    void Change() override;
    // "<project folder>/param.tmp"
    static QString ParamFilePath(const SuiteTables& s);
    // The lines of param.tmp: the common options, then those of the mode (9, 7 or 6 lines).
    QStringList ParamLines() const;

    int mode() const { return m_mode; }

    TFileField* kvpfil;
    TFileListField* ListBox1;
    TFileField* kodfil;
    TFileField* obsfil;
    TFileField* resfil;
    QLineEdit* maxafs;
    QCheckBox* regnzChk;
    QCheckBox* ortoChk;
    QCheckBox* obs9Chk;
    QGroupBox* Group1;
    QButtonGroup* RadioGroup1; // "2 punkter", "Alle punkter"
    QLineEdit* Edit1;          // "Punkt 1"
    QLineEdit* Edit2;          // "Punkt 2"
    QLineEdit* instrhd;
    QLineEdit* sighd;
    QGroupBox* Group2;
    QLineEdit* statioC;
    QLineEdit* maxperC;
    QButtonGroup* RadioGroup2; // "Rækkefølge", "Nærmeste"
    QGroupBox* Group3;
    QLineEdit* statioD;
    QLineEdit* maxperD;

  protected:
    void run() override;

  private:
    int m_mode;
};

void RegisterSettingOutForm();

} // namespace kvp::shell
