#pragma once
// "Kvp --> Datastak": a point catalogue written as the raw-data file of an instrument by the
// conversion modules KVP2GEO, KVP2LEICA, KVP2SOKKIA and KVP2ZEISS, by format number (2
// Geodimeter, 3 Leica, 4 Sokkia, 5 Zeiss). The Leica long-format choice is kept in setting
// 234 between runs.
#include "shell/forms/rawdataconversionform.h"

class QCheckBox;
class QGroupBox;

namespace kvp::shell {

class Tkvp3EXfrm : public TModuleForm {
    Q_OBJECT
  public:
    // format 2 to 5; caption and rawLabel as the menu sets them (empty: the defaults).
    explicit Tkvp3EXfrm(int format, const QString& caption = QString(), const QString& rawLabel = QString(),
                        QWidget* owner = nullptr);

    int format() const { return m_format; }
    void Change() override;
    // The module call of the format number; module empty for any other number.
    RawModuleCall moduleCall() const;

    TFileField* kvpfil; // "Punktkatalog"
    TFileField* raafil; // the raw-data file written
    QGroupBox* LeicaGroup;
    QGroupBox* SokkiaGroup;
    QCheckBox* CheckBox1; // "GSI - Langt format"
    QCheckBox* CheckBox2; // "Type 3 - format"

  protected:
    void run() override;

  private:
    int m_format;
    bool m_built = false;
};

void RegisterRawDataExportForm();

} // namespace kvp::shell
