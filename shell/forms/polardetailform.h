#pragma once
// The polar detail survey window: fixed-point catalogues, the observation file and the two
// outputs on the page "Filer", the options (kept in tovr.par) on the page "Parametre", the
// loaded set-ups on the page "Beregn", computed one by one in the set-up view ("&Beregn"),
// or the survey computed in one go by the outside library's POLDET ("&AutoBeregn").
#include "shell/geodesy/polarsurveyrun.h"
#include "shell/moduleform.h"

class QButtonGroup;
class QTableWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kvp::shell {

class TSetupView;

class Tkvp6Frm1 : public TModuleForm {
    Q_OBJECT
  public:
    explicit Tkvp6Frm1(QWidget* owner = nullptr);

    // The options on "Parametre" into tovr.par (the first ten catalogue names included).
    void SaveSettings();
    // "&AutoBeregn": the checks, tovr.par, files.tmp and the filter files, then POLDET.
    void AutoBeregnClassic();
    // The load of the "Beregn" page: catalogues and observation file into the set-up grid;
    // false (the "Filer" page shown) after its message.
    bool BeregningEnter();
    // The set-up view over all set-ups ("Beregn alle"), for the grid's row ("Beregn
    // opstilling"), both in the modal window, or embedded for the current row ("Beregn valgt").
    void BeregnAlleClick();
    void BeregnOpstillingClick(int row);
    void BeregnValgtClick();
    // The grid's mark of row (from 1 on): "*" computes the set-up.
    void ToggleMark(int row);
    void Change() override;

    TFileListField* ListBox1;   // "Fikspunktskataloger"
    TPointFilter* FixFilter;    // the fixed points' filter (filter1.tmp)
    TFileField* RegComboBox1;   // "Observationskatalog"
    TPointFilter* ObsFilter;    // the observations' filter (filter3.tmp)
    TFileField* pktEdit;        // "Punktkatalog", the new catalogue
    TFileField* resEdit;        // "Resultatfil"
    QPushButton* BeregnButton = nullptr; // shows the "Beregn" page
    QWidget* CalcPage;          // "Beregn"
    QTableWidget* StringGrid1;  // the set-ups
    QLabel* HintLine;
    QLabel* FixCountLabel;
    QLabel* SetupCountLabel;
    QLabel* ComputedLabel;
    QPushButton* AllButton;     // "Beregn alle"
    QPushButton* ChosenButton;  // "Beregn valgt"
    QPushButton* ResetButton;   // "Reset"
    TSetupView* Panel3;         // the embedded set-up view
    geodesy::PolarSurveyRun survey;

    QButtonGroup* ScaleChoice;     // entry 43
    QButtonGroup* SetupChoice;     // entry 45
    QComboBox* ListingType;        // entry 8
    QLabel* ListingTypeLabel;
    QCheckBox* ViaTransformation;  // 144
    QCheckBox* WeightSightings;    // 164
    QCheckBox* WeightScale;        // 181
    QCheckBox* EarthCurvature;     // 170
    QCheckBox* HeightsOnlyMeasured; // 215
    QCheckBox* SortByCode;         // 165
    QLineEdit* Apriori[4];         // 12..15
    QCheckBox* AdjustHeights;      // "Justér instr.hd. ud fra observationer"
    QButtonGroup* FreeStation;     // "Transformation", "Udjævning"
    QButtonGroup* DoublePoints;    // not shown; "Skift punktnr" chosen

  protected:
    void run() override { AutoBeregnClassic(); }

  private:
    void ShowListingType();
    void BuildCalcPage();
    void PaintGrid();
    void GridHint(int row, int column);
    void GridEdited(int row, int column);
    void ShowEmbeddedView(bool shown);
    // The overwrite question of the result file (setting 75; not with "Tilføj").
    bool ResultMayBeReplaced();
    // A run starts: the new catalogue's name taken, the result file may be replaced.
    bool StartRun(TSetupView* view);
    void AfterRun();
    bool m_loading = false;
};

void RegisterPolarDetailForm();

} // namespace kvp::shell
