#pragma once
// "Polygonberegning": a traverse computed by the outside library, by transformation
// (kind 1, POLYTRANS) or the ordinary way (kind 2, POLYALM), from an observation catalogue and
// the fix-point catalogues listed in files.tmp.
#include "shell/moduleform.h"

namespace kvp::shell {

class TpolyFrm : public TModuleForm {
    Q_OBJECT
  public:
    // kind 1 or 2, set by the menu entry; caption as the entry gives it.
    TpolyFrm(int kind, const QString& caption, QWidget* owner = nullptr);

    // "&Beregn": the overwrite question for the result file, the checks, the call.
    void BeregnClick();

    TFileListField* ListBox1;
    TFileField* Edit7;   // "Observationskatalog"
    TFileField* pktEdit; // "Punktkatalog", with "Tilføj" (appendPktFil)
    TFileField* resEdit; // "Resultatfil", with "Tilføj" (appendResFil)

  protected:
    void run() override;

  private:
    int m_kind;
};

void RegisterTraverseForm();

} // namespace kvp::shell
