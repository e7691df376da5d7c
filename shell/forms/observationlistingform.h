#pragma once
// "Print Observationskatalog": an observation catalogue listed into a result file by the
// help library's PRINTOBS, appended to with "Tilføj", else replaced.
#include "shell/moduleform.h"

namespace kvp::shell {

class TprintobsFrm : public TModuleForm {
    Q_OBJECT
  public:
    explicit TprintobsFrm(QWidget* owner = nullptr);

    TFileField* obsfil;
    TFileField* resfil;

  protected:
    bool checks() override;
    void run() override;
};

void RegisterObservationListingForm();

} // namespace kvp::shell
