#pragma once
// The set-up view of the polar detail survey: the station of the shown set-up, its sightings
// and detail observations, "Beregn opstilling", "Beregn detailpunkter" and "Næste opstilling".
// It lives twice: in the modal window "Beregn opstilling" (Tkvp6OpstF) and embedded in the
// polar detail survey window. Everything it computes is the run's (geodesy::PolarSurveyRun).
#include "shell/geodesy/polarsurveyrun.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableWidget;

namespace kvp::shell {

class TSetupView : public QWidget {
    Q_OBJECT
  public:
    // embedded: the twin inside the polar detail survey window (one chosen set-up; "Nulstil"
    // and "Justér instrumenthøjde" only where the station had to be, or could be, adjusted).
    TSetupView(geodesy::PolarSurveyRun& run, bool embedded, QWidget* parent = nullptr);

    // Shows the run's set-up index (0-based); the caller sets allSetupsMode first.
    void VisOpstilling(int index);
    void CalcOpstillingClick();
    void CalcDetailPointsClick();
    void Next1Click();
    void NulstilClick();
    // "Aktiv": the mark of the sight grid's row (from 1 on) and its flag.
    void AktivClick(int row);
    void LukClick();

    // Where the run's new catalogue goes (the field's name, completed).
    QString newCataloguePath;

    QLabel* Panel1;       // station title
    QPushButton* Button1; // "Nulstil"
    QTableWidget* OpstStringGrid;
    QLabel* Panel2;           // sight title
    QRadioButton* ObsView;    // "Observationer"
    QRadioButton* CalcView;   // "Beregning"
    QRadioButton* DetailView; // "Detailpunkter"
    QTableWidget* SigteStringGrid;
    QWidget* Panel4;      // results
    QLineEdit* Edit1;     // "Middelretning"
    QLineEdit* Edit2;     // "Målestok, beregnet"
    QLineEdit* Edit3;     // "Målestok, benyttet"
    QCheckBox* CheckBox1; // "Målestok=1.00"
    QCheckBox* CheckBox2; // "Justér instrumenthøjde"
    QGroupBox* Panel3;    // free station
    QLabel* Label7;
    QLabel* Label5;
    QLineEdit* Edit4;
    QLabel* Label6;
    QLineEdit* Edit5;
    QPushButton* OpstillingButton;
    QPushButton* DetailButton;
    QPushButton* NextButton;
    QPushButton* Button3; // "Luk"
    QStatusBar* StatusBar;
    QLabel* StatusPanel0;
    QLabel* StatusPanel1;

  signals:
    // "Luk" was accepted or the run ended.
    void closed();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    enum class SightView { Observations, Computation, Details };
    // The column widths by the grids' widths (designed for 810 pixels).
    void SetWidths();
    void SetCols(int mode);
    void FillSightGrid(SightView view);
    void ChooseView(SightView view);
    void ShowStationRow();
    void ScaleOneClick(bool checked);
    void AdjustHeightClick(bool checked);
    QString AxisSwapped(double first, double second, bool secondColumn) const;

    geodesy::PolarSurveyRun& m_run;
    bool m_embedded;
    SightView m_view = SightView::Observations;
    int m_mode = 1;
};

// "Beregn opstilling": the set-up view as a modal window.
class Tkvp6OpstF : public QDialog {
    Q_OBJECT
  public:
    explicit Tkvp6OpstF(geodesy::PolarSurveyRun& run, QWidget* owner = nullptr);
    TSetupView* View;
};

} // namespace kvp::shell
