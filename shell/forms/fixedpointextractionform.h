#pragma once
// "Udtræk af fikspunkter" / "Udtræk af observationer": fix points (kind 1, FIXUD) or
// observations (kind 2, OBSUD) extracted by the outside network library from the listed
// catalogues into a new catalogue.
#include "shell/moduleform.h"

namespace kvp::shell {

class TfixudFrm : public TModuleForm {
    Q_OBJECT
  public:
    TfixudFrm(int kind, const QString& caption, QWidget* owner = nullptr);

    // The new catalogue red with its edit button on while it exists (completed as a catalogue).
    void Change() override;

    TFileListField* ListBox1; // "Fikspunktskataloger"
    TFileListField* ListBox2; // "Observationskataloger"
    TFileField* pktEdit;      // "Nyt katalog"

  protected:
    bool checks() override;
    void run() override;

  private:
    int m_kind;
};

void RegisterFixedPointExtractionForm();

} // namespace kvp::shell
