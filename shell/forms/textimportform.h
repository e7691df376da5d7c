#pragma once
// "Tekst-fil --> Kvp": points of delimited text files imported into a point catalogue. The
// page "Indstillinger" splits a sample line of the first file into its fields, and the
// layout table gives each field its type; the layout is saved to and loaded from a layout
// file ("csvpar.txt"). The import itself is the shell's (shell/formats/textimport.h).
#include "shell/formats/textimport.h"
#include "shell/formats/textlayoutfile.h"
#include "shell/moduleform.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace kvp::shell {

class Tkvp3eForm : public TModuleForm {
    Q_OBJECT
  public:
    explicit Tkvp3eForm(QWidget* owner = nullptr);

    void Change() override;
    void pktEditChange();   // the catalogue field's colours, marker and hint
    void ComboBox1Change(); // the decimal sign may not be the separator
    void Button3Click();    // "Opdater": the preview of the sample line
    void PngSpeedButton6Click(); // "Gem fil med opsætning"
    void PngSpeedButton8Click(); // "Åbn fil med opsætning"
    // The layout shown, and a layout into the controls (the preview runs in between, and the
    // file's rows then replace the table's, as far as both go).
    formats::TextLayoutFile layoutFile() const;
    void applyLayoutFile(const formats::TextLayoutFile& layout);
    formats::TextImportOptions options() const;
    // The table's rows: the field shown and its type.
    QStringList rowFields() const;
    QStringList rowTypes() const;
    void setRowType(int row, const QString& type);

    TFileListField* inputListBox;
    TFileField* pktEdit;
    QCheckBox* appendKvpFil; // "Tilføj"
    QCheckBox* CheckBox3;    // "Kompakt"
    QWidget* SettingsPage;   // "Indstillinger"
    QComboBox* ComboBox2;    // "Skilletegn"
    QComboBox* ComboBox1;    // "Decimaltegn"
    QSpinBox* RzSpinEdit1;   // lines to skip
    QCheckBox* CheckBox2;    // "Geografiske koordinater"
    QLineEdit* Edit2;        // "Kode"
    QLineEdit* Edit3;        // start point number
    QSpinBox* RzSpinEdit2;   // the sample line
    QPushButton* Button3;    // "Opdater"
    QCheckBox* CheckBox1;    // "Vis felt-navne"
    QTableWidget* ValueListEditor1;
    QPushButton* PngSpeedButton8; // "Åbn fil med opsætning"
    QPushButton* PngSpeedButton6; // "Gem fil med opsætning"

  protected:
    bool checks() override;
    void run() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setRows(const QStringList& fields);
    bool m_built = false;
};

void RegisterTextImportForm();

} // namespace kvp::shell
