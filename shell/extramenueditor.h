#pragma once
// The two dialogs that edit the Special menu: the list of entries ("Redigér Special-menu")
// and one entry's menu text and program ("Ret special-menu"). Nothing is stored before the
// list's "&OK", which writes tovr3.par.
#include "common/data/suitestate.h"
#include "shell/core/extramenu.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kvp::shell {

// "Ret special-menu": "Menu-tekst", "Menu-Program" with "Vælg fil", "&OK", "&Afbryd".
class TedtMFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TedtMFrm(QWidget* owner = nullptr);
    void setLine(const SpecialLine& line);
    SpecialLine line() const;

    // "Vælg fil": a program or command file; the chosen full name replaces "Menu-Program".
    void ChooseFileClick();

    QLineEdit* Edit1; // menu text
    QLineEdit* Edit2; // program
    QPushButton* ChooseButton;
    QPushButton* OKButton;
    QPushButton* CancelButton;
};

// "Redigér Special-menu": the menu texts of the entries, "&Ret", "&Tilføj" (off once nine
// entries are listed), "&Slet", "&OK", "&Afbryd".
class TEdtSpFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TEdtSpFrm(SuiteTables& s = suite(), QWidget* owner = nullptr);

    QList<SpecialLine> lines() const { return m_lines; }

    void RetClick();
    void TilfoejClick();
    void SletClick();
    // Stores the lines into the slots and writes tovr3.par, then closes with OK.
    void OKClick();

    QListWidget* ListBox1;
    QPushButton* RetButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QPushButton* OKButton;
    QPushButton* CancelButton;

  private:
    void refresh(int current);

    SuiteTables& m_s;
    QList<SpecialLine> m_lines;
};

} // namespace kvp::shell
