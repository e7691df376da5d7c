#pragma once
// "Differens mellem kataloger": a point catalogue compared with fixed-point catalogues by the
// utility library's DIFF, which writes the difference catalogue and the result listing.
#include "shell/moduleform.h"

class QCheckBox;
class QLineEdit;

namespace kvp::shell {

class Tdifferenser : public TModuleForm {
    Q_OBJECT
  public:
    explicit Tdifferenser(QWidget* owner = nullptr);
    ~Tdifferenser() override;

    TFileField* kvpfil;
    TFileListField* ListBox1;
    TFileField* diffil;
    TFileField* resfil;
    QCheckBox* kotbechk;
    QCheckBox* kotsachk;
    QLineEdit* maxEdit;

    void done(int result) override;

  protected:
    bool checks() override;
    void run() override;
};

void RegisterDifferencesForm();

} // namespace kvp::shell
