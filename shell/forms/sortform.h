#pragma once
// "Sortering": the point records of a catalogue sorted into a new catalogue by one of five
// orders (the sort itself is shell/core's catalogue sort).
#include "shell/moduleform.h"

class QButtonGroup;
class QLabel;

namespace kvp::shell {

class TsortForm : public TModuleForm {
    Q_OBJECT
  public:
    explicit TsortForm(QWidget* owner = nullptr);

    // The method number, 1 to 5.
    int method() const;

    TFileField* pktfil;
    TFileField* kvpfil;
    QButtonGroup* RadioGroup1; // "Metode"
    QLabel* Label1;            // "Status"

    void Change() override;

  protected:
    bool checks() override;
    void run() override;
};

void RegisterSortForm();

} // namespace kvp::shell
