#pragma once
// The transformation window: point catalogues and fixed-point catalogues on the page
// "Filer", the common points in a grid on the page "Beregn", where single points are switched
// off by a double click in the column "Aktiv", the model and options are chosen and the
// transformation runs.
#include "shell/geodesy/commonpointtransformation.h"
#include "shell/moduleform.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace kvp::shell {

class Ttrans2F : public TModuleForm {
    Q_OBJECT
  public:
    explicit Ttrans2F(QWidget* owner = nullptr);

    // The page "Beregn" shown: the catalogues read, the common points into the grid.
    void BeregnEnter();
    // A model chosen: "2D", "2D Affin" or "3D" (0, 1, 2).
    void ChooseModel(int model);
    // The point of a grid row switched on or off.
    void ToggleRow(int row);

    TFileListField* PointLists;
    TFileListField* FixLists;
    TFileField* kvpfil;
    TFileField* resfil;
    QCheckBox* CheckDuplicates;
    QPushButton* BeregnButton;
    QWidget* ComputePage;
    QTableWidget* Grid;
    QLabel* PointCountLabel;
    QLabel* FixCountLabel;
    QLabel* CommonCountLabel;
    QButtonGroup* Model;
    QCheckBox* TransferFixed;
    QGroupBox* FixedGroup;
    QButtonGroup* FixedCoordinates;
    QCheckBox* ScaleOne;
    QLineEdit* MeanError;
    QLineEdit* ScaleFactor;
    QLineEdit* Rotation;
    QLabel* RotationLabel;

    geodesy::CommonPointTransformation transformation;

  protected:
    bool checks() override;
    void run() override;

  private:
    void FillGrid();
    void UpdateCommonCount();
    int model() const;
};

void RegisterTransformationForm();

} // namespace kvp::shell
