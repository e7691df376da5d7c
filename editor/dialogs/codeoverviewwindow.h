#pragma once
// The code overview "Benyttede koder": a grid of codes with their symbology, over the code
// table or over the codes the drawing uses (CodeOverview holds the rows and does the work).
// Each opening makes a window of its own, on top, centred on its owner, not modal, freed
// when it closes. The main window's code box and redraw are reached through the record
// dialogs' hooks and the drawing services.
#include "editor/shell/codeoverview.h"

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

namespace kvp {

class TshCodeFrm : public QDialog {
    Q_OBJECT
  public:
    TshCodeFrm(bool usedCodesMode, QWidget* owner = nullptr);

    // "&Opdatér" (also on creation): the rows, the caption and the commands' states.
    void fillGrid();
    // The help line's text over a cell; row -1 is the heading.
    static QString helpText(int row, int column);
    // A double click: on a heading sorts ("Kode", "Prioritet"); on a cell runs its command.
    void headingDoubleClicked(int column);
    void cellDoubleClicked(int row, int column);

    // The commands of the pop-up menu and the buttons.
    void makeActive();                // "&Aktiv"
    void switchCodes(bool on);        // "&Tænd", "&Sluk"
    void switchAll(bool on);          // "<+>", "<->"
    void editSymbology(int column);   // "S&ymbologi" (the column gives the page)
    void insertCode();                // "&Indsæt kode"
    void copyCode();                  // "&Kopiér"
    void deleteCode();                // "S&let"
    void selectCodes();               // "&Udvælg"
    void apply();                     // "&Anvend"
    void save();                      // "&Gem"

    CodeOverview overview;
    QTableWidget* StringGrid1;
    QLabel* Label1;
    QPushButton *AllOnButton, *AllOffButton, *CloseButton, *SaveButton, *ApplyButton, *RefreshButton;
    QMenu* PopupMenu1;
    QAction *Aktiv1, *Tnd1, *Sluk1, *Indst1, *Kopier1, *Slet1, *Symbologi1, *Udvlg1;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void showRows();
    void selectGridRow(int row);
    // The rows a command works on: the selected range, else the current row.
    QList<int> chosenRows() const;
    void missingCode(const QString& code);
    // "Indtast ny kode :" and a new row copied from the current row's (the template row when
    // there is none): "&Indsæt kode" of the code table and "&Kopiér" alike.
    void addTyped();
    void refreshMainWindow(bool redraw);
    bool m_sized = false;
};

// Opens a new overview of the whole code table (an empty table first says "Kodetabel er tom !")
// or of the drawing's used codes. Gives the window, shown.
TshCodeFrm* showCodeTable(QWidget* owner);
TshCodeFrm* showUsedCodes(QWidget* owner);

} // namespace kvp
