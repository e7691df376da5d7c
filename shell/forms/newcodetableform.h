#pragma once
// "Opret kodetabel": a new code table of the codes a point catalogue uses, with the rows of a
// master code table, and the overview of the codes and their counts in a result file.
#include "shell/moduleform.h"

namespace kvp::shell {

class TnyKodeF : public TModuleForm {
    Q_OBJECT
  public:
    explicit TnyKodeF(QWidget* owner = nullptr);

    TFileField* kvpfil;
    TFileField* kodefil;
    TFileField* nyefil;
    TFileField* resfil;

  protected:
    bool checks() override;
    void run() override;
};

void RegisterNewCodeTableForm();

} // namespace kvp::shell
