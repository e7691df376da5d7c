#pragma once
// The DXF conversion window: a point catalogue to a DXF drawing (mode 2, "Kvp --> DXF") or a
// DXF drawing to a point catalogue (mode 3, "DXF --> Kvp"), by the CAD library's kvp2dxf and
// dxf2kvp. The export's point filter is the suite's shared one.
#include "shell/moduleform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace kvp::shell {

class TDXFFORM : public TModuleForm {
    Q_OBJECT
  public:
    static constexpr int toDxf = 2, fromDxf = 3;
    explicit TDXFFORM(int mode, QWidget* owner = nullptr);

    int mode() const { return m_mode; }
    // The filter file name of the call: "<project folder>/filter.tmp".
    QString filterFile() const { return m_filterFile; }
    // "&Def": the filter dialog on the shared lists.
    void FilterButtonClick();

    TFileField* RaaFil; // input: the catalogue (mode 2) or the drawing (mode 3)
    TFileField* nyfil;  // output: the drawing (mode 2) or the catalogue (mode 3)
    TFileField* kodefil;
    TFileField* hdrfil;
    TFileField* lvlfil;
    QLabel* Label1; // the output's label
    QLabel* Label2; // the input's label
    QCheckBox* FilterCheckBox;
    QPushButton* FilterButton;
    QCheckBox* CheckBox1; // "Y, X --> - X, Y"
    QCheckBox* CheckBox2; // "DXF Header"
    QComboBox* ComboBox1; // "Skalering"

  protected:
    void run() override;

  private:
    int m_mode;
    QString m_filterFile;
};

void RegisterDxfConversionForm();

} // namespace kvp::shell
