#pragma once
// "Sammenlæg 2 kataloger": two point catalogues merged into a new one by the help library's
// SAMMENLAEG, with a result listing.
#include "shell/moduleform.h"

namespace kvp::shell {

class TsammenForm : public TModuleForm {
    Q_OBJECT
  public:
    explicit TsammenForm(QWidget* owner = nullptr);

    TFileField* pkta;
    TFileField* pktb;
    TFileField* kvpfil;
    TFileField* resfil;

  protected:
    bool checks() override;
    void run() override;
};

void RegisterMergeForm();

} // namespace kvp::shell
