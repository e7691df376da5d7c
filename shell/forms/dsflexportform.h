#pragma once
// "Kvp --> DSFL": a point catalogue written out as a DSFL map file by the conversion module
// KVP2DSFL, with the DSFL header file, the code table, a point filter from the shell-wide
// interval lists, the coordinate and height systems, the axis order, a parallel shift and the
// translation options.
#include "shell/moduleform.h"

#include <QStringList>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace kvp::shell {

// The two axis orders offered for a coordinate system, and which is chosen (0 or 1). The
// comparison is exact: "dktm1" is not "DKTM1".
struct AxisOrderChoice {
    QString first, second;
    int chosen = 1;
};
AxisOrderChoice AxisOrderFor(const QString& coordinateSystem, bool heights);

// What KVP2DSFL is called with: the ten numbers and the twelve texts, in argument order.
struct Kvp2DsflArguments {
    std::array<int32_t, 10> numbers{};
    QStringList texts;
};

// The coordinate systems the form offers, in list order.
QStringList DsflCoordinateSystems();

class TKVP_DSFL : public TModuleForm {
    Q_OBJECT
  public:
    explicit TKVP_DSFL(QWidget* owner = nullptr);

    void Change() override;
    void ComboBox1Change(); // the axis order items of the coordinate system
    void CheckBox4Click();  // "Punktnr oversættes til %T" only with "Punkter oversættes som tekster"
    void FilterButtonClick(); // "&Def": the filter dialog on the shell's interval lists

    // "<project folder>/filter.tmp".
    QString filterFile() const;
    Kvp2DsflArguments arguments() const;

    TFileField* kvpfil;
    TFileField* dsflhdr;
    TFileField* kodefil;
    TFileField* dsflfil;
    TFileField* resfil;
    QCheckBox* FilterCheckBox;
    QPushButton* FilterButton;

    QComboBox* ComboBox1; // "Koordinatsystem:"
    QComboBox* ComboBox2; // "Højdesystem:"
    QLineEdit* Edit8;     // "Parallelforskydning X"
    QLineEdit* Edit9;     // "Parallelforskydning Y"
    QGroupBox* RadioGroup2; // "Koordinatrækkefølge"
    QRadioButton* Order[2];
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;
    QCheckBox* CheckBox7;
    QLineEdit* Edit2; // "Tekststørrelse målforhold"

  protected:
    bool checks() override;
    void run() override;

  private:
    bool m_built = false;
};

void RegisterDsflExportForm();

} // namespace kvp::shell
