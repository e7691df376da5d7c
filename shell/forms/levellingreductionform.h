#pragma once
// "Nivellements reduktion": levelling observations reduced by the outside library's NIVRED
// into a new catalogue and a result listing.
#include "shell/moduleform.h"

class QLineEdit;
class QSpinBox;

namespace kvp::shell {

class TnivForm : public TModuleForm {
    Q_OBJECT
  public:
    explicit TnivForm(QWidget* owner = nullptr);

    // The pattern; right after a computation only the outputs' edit buttons come on, their
    // colours stay until a field is edited.
    void Change() override;

    TFileField* obsfil;
    TFileField* nytFil;
    TFileField* resFil;
    QSpinBox* SpinEdit1; // "Angiv min. længde af id for hovedpkt"
    QLineEdit* Edit1;    // "Højdesystem"

  protected:
    bool checks() override;
    void run() override;

  private:
    bool m_justComputed = false;
};

void RegisterLevellingReductionForm();

} // namespace kvp::shell
