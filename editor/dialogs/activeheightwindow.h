#pragma once
// "Kote": the active height, which new points and snapped positions get when they have none
// of their own, shown and typed while working on the map. "-" (or an emptied field) is no
// height; a text that is not a number is refused ("Fejl i numerisk input !") and leaves no
// height. "Peg i kort"
// lets the next map click give the height; "Sæt til mangler" clears it.
#include "editor/dialogs/onefieldwindow.h"

namespace kvp {

class TKoteFrm : public OneFieldWindow {
  public:
    // height: the setting (metres, undefReal for none); the window writes it as typed.
    TKoteFrm(double& height, bool largeScreen, QWidget* owner);

    QToolButton* pickButton;  // "Peg i kort"
    QToolButton* clearButton; // "Sæt til mangler"
    // "Peg i kort": the main window waits for the click (command state 1006).
    std::function<void()> pickInMap;

  protected:
    QString settingText() const override;
    void takeText(const QString& text) override;
    void showEvent(QShowEvent* event) override;

  private:
    double& m_height;
};

} // namespace kvp
