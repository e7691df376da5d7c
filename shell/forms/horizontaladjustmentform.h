#pragma once
// "Horisontudjævning": the direction sets of an observation catalogue adjusted by the outside
// library's HORUD into a new observation catalogue and a result listing.
#include "shell/moduleform.h"

class QCheckBox;

namespace kvp::shell {

class ThorForm : public TModuleForm {
    Q_OBJECT
  public:
    explicit ThorForm(QWidget* owner = nullptr);

    // The three names trimmed, then the buttons and colours; the result's hint its full name.
    void Change() override;

    TFileField* obsfil;
    TFileField* redFil;
    TFileField* resFil;
    QCheckBox* CheckBox1; // "Fuld udskrift til resultatfil"
    QCheckBox* CheckBox2; // "Fasthold antal repetetioner = 1"
    QCheckBox* CheckBox3; // "Midling af dobbeltsigter før udjævning"

  protected:
    bool checks() override;
    void run() override;
};

void RegisterHorizontalAdjustmentForm();

} // namespace kvp::shell
