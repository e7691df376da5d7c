#pragma once
// "Nyt Punkt" from four reference points: the point in space at typed or picked distances
// from points 1 to 3, point 4 choosing between the two solutions (trilateration). Created
// once, shown modeless by its menu command (start); the main window's picks of state 14 come
// back through pointPicked and mouseMoved. "&Gem" is enabled only while the new point's
// fields hold a position.
#include "editor/calc/core/constructionstate.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace kvp {

class ConstructionHost;
class FieldKeys;

class TaddPkt4Frm : public QDialog {
  public:
    explicit TaddPkt4Frm(ConstructionHost& host, QWidget* parent = nullptr,
                         ConstructionState& state = constructionState());
    ~TaddPkt4Frm() override;

    // The set-up of the menu command: caption and function name "Trilateration", "&Gem"
    // disabled.
    void start();

    // State 14: sub-state 1..4 a position for point 1..4, 5 for the new point, snapped to
    // `snapped` when that is not null; the mouse over the map while the new point is picked.
    void pointPicked(int subState, double x, double y, double z, const punkttype* snapped);
    void mouseMoved(double x, double y, double z);

    // Shows a number and a position in the fields of point 1..4 or of the new point (5).
    void UpdateXYZ(int index, const QString& number, double x, double y, double z);
    void PnrEditChange(QLineEdit* sender);
    void P1AEditChange();      // "&Beregn"
    void pickPoint(int index); // SpeedButton1Click .. SpeedButton4Click
    void Button1Click();       // "&Gem"
    void Button2Click();       // "&Luk"
    void Button3Click();       // "&Udpeg"

    std::array<QLineEdit*, 5> pnrEdits{}, xEdits{}, yEdits{}, zEdits{}, distanceEdits{}; // 1..4
    std::array<QToolButton*, 5> pickButtons{};                                           // 1..4
    QLineEdit *PnPnrEdit, *PnKodEdit, *PnXEdit, *PnYEdit, *PnZEdit;
    QPushButton *Button4, *Button3, *Button1, *Button2;
    FieldKeys* keys;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void setNumber(int index, const QString& text); // the field's text, looked up once
    void blankNewPoint();
    void showDistances(double x, double y, double z);

    ConstructionHost& m_host;
    ConstructionState& m_state;
    bool m_pickingNewPoint = false;
};

} // namespace kvp
