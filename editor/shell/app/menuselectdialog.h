#pragma once
// The "Menuer" dialog: which floating tool windows are shown, whether to arrange them now and
// whether they follow the main window. It works on a choice passed in and out; showing,
// hiding and arranging the windows is the main window's part.
#include "editor/shell/menulayout.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace kvp {

struct MenuChoice {
    ToolWindowFlags shown{};        // by window number; numbers without a window pass through
    bool arrange = false;           // "Arrangér menu'er"
    bool KeepMenuPlacements = true; // "Fasthold placeringer"
};

class TselMenuF : public QDialog {
  public:
    explicit TselMenuF(QWidget* parent = nullptr);

    // Checks the list from choice.shown and "Fasthold placeringer" from choice; "Arrangér
    // menu'er" starts off whatever choice.arrange holds.
    void setChoice(const MenuChoice& choice);
    MenuChoice choice() const;

    QListWidget* CheckListBox1; // one checkable line per tool window, in number order
    QCheckBox* arrangeBox;      // "Arrangér menu'er"
    QCheckBox* keepBox;         // "Fasthold placeringer"
    QPushButton* allOnButton;   // "<+>": ticks every line
    QPushButton* allOffButton;  // "<->": clears every line
    QPushButton* okButton;
    QPushButton* cancelButton;

  private:
    MenuChoice m_in;
};

// Runs the dialog modally on current; the choice on OK, nullopt otherwise.
std::optional<MenuChoice> runSelMenu(const MenuChoice& current, QWidget* parent = nullptr);

} // namespace kvp
