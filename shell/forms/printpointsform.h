#pragma once
// "Kvp --> Tekst-fil": the points of point catalogues written to a text file, in fixed
// columns placed on the page "Format" (kept in the project's settings) or as separated values
// set up on the page "CSV".
#include "shell/core/printpoints.h"
#include "shell/moduleform.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace kvp {
class TDragFilesTrg;
}

namespace kvp::shell {

class Tprintpktfrm : public TModuleForm {
    Q_OBJECT
  public:
    explicit Tprintpktfrm(QWidget* owner = nullptr);

    // The options of the pages as the writer takes them.
    PrintPointsOptions options() const;
    // A start or end column changed: start kept before end, the widths shown.
    void ColumnChanged(bool start);
    void RadioGroup1Click();
    void ComboBox1Change();

    TFileListField* ListBox1;
    TFileField* kodfil;
    TFileField* resfil;
    QButtonGroup* RadioGroup1; // 0 "Fast format", 1 "Komma-separeret (csv)"
    QCheckBox* CheckBox1;      // "1. linje felt-navne"
    QWidget* FormatPage;
    QWidget* CsvPage;
    std::array<QCheckBox*, printColumnRows> ud{};
    std::array<QSpinBox*, printColumnRows> start{};
    std::array<QSpinBox*, printColumnRows> slut{};
    std::array<QLineEdit*, printColumnRows> bredde{};
    std::array<QLabel*, printColumnRows> labels{};
    QLineEdit* ydec;
    QLineEdit* xdec;
    QLineEdit* zdec;
    QComboBox* ComboBox2; // "Skilletegn"
    QComboBox* ComboBox1; // "Decimaltegn"
    std::array<QCheckBox*, printFieldCount> udCsv{};
    QCheckBox* ud81;
    QLineEdit* Edit1;
    QCheckBox* CheckBox2;
    QLabel* StatusLabel;
    TDragFilesTrg* DropTarget;

    void done(int result) override;

  protected:
    bool checks() override;
    void run() override;
};

void RegisterPrintPointsForm();

} // namespace kvp::shell
