#pragma once
// "Nyt Punkt" from two reference points: circle intersection (701), orthogonal (702) and
// polar (703) constructions. Created once, shown modeless by the menu command that chose the
// function (setFunction); the main window's picks come back through pointPicked, linePicked
// and mouseMoved. The measures fill from a picked position and each edit recomputes the point.
// "&Gem" is enabled only while the new point's fields hold a position.
#include "editor/calc/core/constructionstate.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kvp {

class ConstructionHost;
class FieldKeys;

class TaddPktFrm : public QDialog {
  public:
    explicit TaddPktFrm(ConstructionHost& host, QWidget* parent = nullptr,
                        ConstructionState& state = constructionState());
    ~TaddPktFrm() override;

    // The set-up of the menu command (701, 702 or 703): caption, function name, measure
    // labels; "&Gem" disabled.
    void setFunction(ConstructionKind kind);

    // Picks of the main window (states 12/15..17 and 13/3): a position for the field
    // click step (1, 2 the reference points, 3 the new point), snapped to `snapped` when that is
    // not null; a segment whose ends become points 1 and 2; the mouse over the map while the
    // new point is picked.
    void pointPicked(double x, double y, double z, const punkttype* snapped);
    void linePicked(const punkttype* start, const punkttype* end);
    void mouseMoved(double x, double y);

    // Shows a position in the fields of point 1, 2 or the new point (3).
    void UpdateXYZ(int index, double x, double y, double z);
    void PnrEditChange(QLineEdit* sender);
    void P1AEditChange(); // a measure changed, or "&Beregn"
    void PnPnrEditChange();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void PngSpeedButton1Click();
    void Button1Click(); // "&Gem"
    void Button2Click(); // "&Luk"
    void Button3Click(); // "&Udpeg"

    QLineEdit *P1PnrEdit, *P2PnrEdit;
    QLineEdit *P1XEdit, *P1YEdit, *P1ZEdit, *P2XEdit, *P2YEdit, *P2ZEdit;
    QLabel *Label4, *Label5;
    QLineEdit *P1AEdit, *P2AEdit;
    QLineEdit *PnPnrEdit, *PnKodEdit, *PnXEdit, *PnYEdit, *PnZEdit;
    QToolButton *PngSpeedButton1, *PngSpeedButton2, *PngSpeedButton3;
    QPushButton *Button4, *Button3, *Button1, *Button2;
    FieldKeys* keys;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Fields {
        QLineEdit *nr = nullptr, *x = nullptr, *y = nullptr, *z = nullptr;
    };
    void pickPoint(int index);
    void setText(QLineEdit* field, const QString& text); // without its change handler
    void blankNewPoint();
    // The measures of P by the inverse rules, into the measure fields (which recompute).
    void fillMeasures(double x, double y);
    bool readBasePoints(double& x1, double& y1, double& x2, double& y2) const;
    int pickSubState() const;

    ConstructionHost& m_host;
    ConstructionState& m_state;
    std::array<Fields, 4> m_fields{}; // 1, 2 the reference points, 3 the new point
};

} // namespace kvp
