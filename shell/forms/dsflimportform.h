#pragma once
// "DSFL --> Kvp": a DSFL map file read into a new point catalogue by the conversion module
// DSFL2KVP, with an optional code table, a prefix and a start value for the new point
// numbers and three translation options.
#include "shell/moduleform.h"

#include <QStringList>

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;

namespace kvp::shell {

// What DSFL2KVP is called with: the nine numbers and the seven texts, in argument order.
struct Dsfl2KvpArguments {
    std::array<int32_t, 9> numbers{};
    QStringList texts;
};

class TDSFL_KVP : public TModuleForm {
    Q_OBJECT
  public:
    explicit TDSFL_KVP(QWidget* owner = nullptr);

    void Change() override;
    Dsfl2KvpArguments arguments() const;

    TFileField* dsflfil;
    TFileField* kodefil;
    TFileField* kvpfil;
    TFileField* resfil;
    QLineEdit* prefix;   // "Præfixværdi for punktnr.", upper case, at most 5 characters
    QLineEdit* startval; // "Begyndelsesværdi for punktnr."
    QLineEdit* mslink;   // hidden, empty
    QCheckBox* pkt_retning;
    QCheckBox* d_felter;
    QCheckBox* CheckBox7;
    QLineEdit* Edit2; // "Tekststørrelse målforhold"

  protected:
    void run() override;

  private:
    bool m_built = false;
};

void RegisterDsflImportForm();

} // namespace kvp::shell
