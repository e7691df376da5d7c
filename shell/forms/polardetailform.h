#pragma once
// The polar detail survey window: fixed-point catalogues, the observation file and the two
// outputs on the page "Filer", the options (kept in tovr.par) on the page "Parametre", and
// the survey computed in one go by the outside library's POLDET ("&AutoBeregn").
#include "shell/moduleform.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kvp::shell {

class Tkvp6Frm1 : public TModuleForm {
    Q_OBJECT
  public:
    explicit Tkvp6Frm1(QWidget* owner = nullptr);

    // The options on "Parametre" into tovr.par (the first ten catalogue names included).
    void SaveSettings();
    // "&AutoBeregn": the checks, tovr.par, files.tmp and the filter files, then POLDET.
    void AutoBeregnClassic();

    TFileListField* ListBox1;   // "Fikspunktskataloger"
    TPointFilter* FixFilter;    // the fixed points' filter (filter1.tmp)
    TFileField* RegComboBox1;   // "Observationskatalog"
    TPointFilter* ObsFilter;    // the observations' filter (filter3.tmp)
    TFileField* pktEdit;        // "Punktkatalog", the new catalogue
    TFileField* resEdit;        // "Resultatfil"
    QPushButton* BeregnButton;  // the set-up dialogue, not offered in this version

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
};

void RegisterPolarDetailForm();

} // namespace kvp::shell
