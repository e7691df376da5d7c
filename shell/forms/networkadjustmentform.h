#pragma once
// "Netudjævning": the front end of the network adjustment. The chosen catalogues, the a priori
// mean errors and the parameters go into tovr.par; files.tmp and the three point filters are
// written for the outside library's netud and removed after the call.
#include "shell/moduleform.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace kvp::shell {

class TKVP11Form : public TModuleForm {
    Q_OBJECT
  public:
    explicit TKVP11Form(QWidget* owner = nullptr);

    // "&Start" stays on; each output's colours, buttons and marker by whether it is named and
    // exists.
    void Change() override;

    TFileListField* FixListBox;
    TPointFilter* FixFilter;
    TFileListField* ForListBox;
    TPointFilter* ForFilter;
    TFileListField* ObsListBox;
    TPointFilter* ObsFilter;
    TFileField* pktFil;
    TFileField* resFil;
    QButtonGroup* RadioGroup2; // "Type": 0 "Plan", 1 "Højde"
    // "Apr. Middelfejl" Edit1..Edit8, then "Refraktions koefficient", "Max. antal iterationer"
    // and "Min. udgangsafstand" (Edit9..Edit11), index 0 for Edit1.
    std::array<QLineEdit*, 11> Edits{};
    QCheckBox* CheckBox1; // "Højde over geoide"
    QCheckBox* CheckBox2; // "Afstande for system"
    QCheckBox* CheckBox3; // "Retninger for system"
    QCheckBox* CheckBox4; // "Planlægningsnet"
    QCheckBox* CheckBox5; // "Beregn polære pkt."
    QButtonGroup* RadioGroup1; // "Udskriv til katalog": 0 "Middelfejl", 1 "Fejlellipser"

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool checks() override;
    void run() override;

  private:
    void storeSettings();
};

void RegisterNetworkAdjustmentForm();

} // namespace kvp::shell
