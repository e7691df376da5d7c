#pragma once
// "Symbol rotation": the active symbol rotation of new point symbols, a whole number, shown
// and typed while working on the map. A text without a whole number at its start is refused
// ("Fejl i numerisk input !") and gives 0; "Sæt til 0" sets 0. The window keeps its place and
// size between runs.
#include "editor/dialogs/onefieldwindow.h"

#include <cstdint>

namespace kvp {

// The window's placement under the editor's window placements.
inline const QString symbolRotationPlacement = QStringLiteral("mav\\menusymbrot1");

class TsymbRotFrm : public OneFieldWindow {
  public:
    TsymbRotFrm(int32_t& rotation, QWidget* owner);
    ~TsymbRotFrm() override;

    QToolButton* zeroButton; // "Sæt til 0"

  protected:
    QString settingText() const override;
    void takeText(const QString& text) override;
    // The map may have changed the setting: shown again when the mouse comes in.
    void enterEvent(QEnterEvent* event) override;

  private:
    int32_t& m_rotation;
};

} // namespace kvp
