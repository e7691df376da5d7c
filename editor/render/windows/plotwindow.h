#pragma once
// "HPGL-Plot": the plot window (scale, plot area and its turn, paper format, only the
// selection) over the outside plot program, and "Plot parametre", the plotter settings of
// tovr.par.
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/printarea.h"
#include "editor/render/windows/printwindowhost.h"

#include <QDialog>
#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kvp {

class TplotFrm1 : public QWidget {
    Q_OBJECT
  public:
    TplotFrm1(PrintState& state, DrawingState& d, PrintWindowHost host, QWidget* parent = nullptr);

    // Each showing starts again: the plot file from the job, scale 1000, the formats, no turn.
    void prepare();
    // The area picked on the map: the size edits from the print state.
    void areaChanged();
    // "&Plot": the plot data file, the parameter file and the plot program.
    void plot();

    QString plotfil;
    bool rotate_plot = false;
    QPointF PlotWindowFirst, PlotWindowSecond;
    int PaperFormatIndex = 0;

    QLineEdit* plotFileEdit = nullptr;
    QPushButton* plotFileButton = nullptr;
    QComboBox* scaleCombo = nullptr;
    QCheckBox* northArrow = nullptr;
    QPushButton* northArrowPick = nullptr;
    QCheckBox* onlySelected = nullptr;
    QPushButton* pickArea = nullptr;
    QPushButton* moveArea = nullptr;
    QSpinBox* turn = nullptr;
    QLineEdit* xSizeEdit = nullptr;
    QLineEdit* ySizeEdit = nullptr;
    QCheckBox* standardFormat = nullptr;
    QCheckBox* rotate90 = nullptr;
    QComboBox* formatCombo = nullptr;
    QPushButton* parametersButton = nullptr;
    QPushButton* plotButton = nullptr;
    QPushButton* closeButton = nullptr;

  private:
    void scaleChanged();
    void formatChosen(int index);
    void turned(int degrees);

    PrintState& p;
    DrawingState& d;
    PrintWindowHost host;
};

// "Plot parametre": one control per plotter setting of tovr.par on five pages; "&OK" writes
// them back and saves the file.
class TplotFrm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TplotFrm2(QWidget* parent = nullptr);
    void OKButtonClick();

    struct Control {
        int setting;
        QWidget* widget;
    };
    std::vector<Control> controls;
};

} // namespace kvp
