#pragma once
// "Udvælg-metode": shown while the user gives the corners of a selection window; its radio
// group "Valg" sets the two flags of the selection method ("Overlap", "Indenfor", "Helt
// indenfor") that the main window keeps.
#include <QWidget>

class QButtonGroup;

namespace kvp {

class TudvalgMetodeF : public QWidget {
  public:
    // first, second: the main window's two flags, changed as the entries are chosen.
    TudvalgMetodeF(bool& first, bool& second, QWidget* owner);

    QButtonGroup* RadioGroup1; // ids 0 "Overlap", 1 "Indenfor", 2 "Helt indenfor"

  protected:
    // Selects the entry that matches the flags (none when both are clear).
    void showEvent(QShowEvent* event) override;

  private:
    bool& m_first;
    bool& m_second;
};

} // namespace kvp
