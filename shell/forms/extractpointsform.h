#pragma once
// "Punktkatalog Filter": the points and texts of point catalogues that pass a window, number
// and code lists and an origin copied into a new catalogue, changed on request.
#include "shell/core/extractpoints.h"
#include "shell/moduleform.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kvp {
class TDragFilesTrg;
}

namespace kvp::shell {

class TudtraekFrm : public TModuleForm {
    Q_OBJECT
  public:
    explicit TudtraekFrm(QWidget* owner = nullptr);

    // The options of the pages as the extraction takes them.
    ExtractOptions options() const;
    void pktEditChange();
    void DefNumbersClick(); // first "Def.": the point numbers of the catalogues
    void DefCodesClick();   // second "Def.": their base codes
    void HentClick();
    void GemClick();
    // "Sæt ind": the clipboard's point into the lower (upper false) or upper bounds.
    void PasteClick(bool upper);

    TFileListField* ListBox1;
    TFileField* pktEdit;
    QCheckBox* CheckBox2; // "Kopier alle data til nyt katalog"
    QCheckBox* CheckBox3; // "Backup"
    QLineEdit *yminEdit, *ymaxEdit, *xminEdit, *xmaxEdit, *zminEdit, *zmaxEdit;
    QLineEdit *pnotex, *pkotex, *oprtex;
    QPushButton *DefNumbers, *DefCodes, *HentButton, *GemButton, *PasteLower, *PasteUpper;
    QLineEdit *yforEdit, *xforEdit, *zforEdit, *prefixEdit, *nyoprEdit;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit7, *Edit4, *Edit5, *Edit8, *Edit6;
    QCheckBox* CheckBox1; // "Ombyt X && Y"
    TDragFilesTrg* DropTarget;

    void done(int result) override;

  protected:
    bool checks() override;
    void run() override;
};

void RegisterExtractPointsForm();

} // namespace kvp::shell
