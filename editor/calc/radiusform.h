#pragma once
// "Radius": the radius of a circle whose centre has been picked (construction point 1). The
// main window writes the live radius into the field while the second point is picked;
// "&Gem" finishes the circle from the typed radius instead.
#include "editor/calc/core/constructionstate.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kvp {

class ConstructionHost;
class FieldKeys;

class TradFrm : public QDialog {
  public:
    explicit TradFrm(ConstructionHost& host, QWidget* parent = nullptr,
                     ConstructionState& state = constructionState());
    ~TradFrm() override;

    // The mouse-move handling of the second pick: the radius shown (metres).
    void setLiveRadius(double radius);
    // "&Gem": construction point 2 := centre + (r, 0), an undo copy, the circle through the
    // main window's circleFrom3Points, then the command ends (state 9999) and the window
    // closes. A radius that is not a positive number is refused.
    void Button1Click();

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button1;
    FieldKeys* keys;

  private:
    ConstructionHost& m_host;
    ConstructionState& m_state;
};

} // namespace kvp
