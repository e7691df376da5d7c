#pragma once
// "Ramme oplysninger": which fields the standard title block prints.
#include "editor/procedures/printarea.h"

#include <QDialog>

#include <array>

class QCheckBox;

namespace kvp {

class TprRammeFrm : public QDialog {
    Q_OBJECT
  public:
    // Each box shows and sets its flag at once.
    TprRammeFrm(std::array<bool, titleFieldCount>& fields, QWidget* parent = nullptr);
    std::array<QCheckBox*, titleFieldCount> boxes{};
};

} // namespace kvp
