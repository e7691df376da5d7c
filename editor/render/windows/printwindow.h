#pragma once
// "Print Sideopsætning": the page set-up of a print (area, scale, paper, frame and furniture)
// and the print itself. A thin view over the print state and the print job.
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/printarea.h"
#include "editor/render/printjob.h"
#include "editor/render/renderer.h"
#include "editor/render/windows/printwindowhost.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace kvp {

class TprintFrm1 : public QWidget {
    Q_OBJECT
  public:
    TprintFrm1(PrintState& state, DrawingState& d, Renderer& renderer, QPrinter& printer, PrintWindowHost host,
               QWidget* parent = nullptr);

    // The area picked or moved on the map: the size edits from the print state.
    void areaChanged();
    // Device width and height (mm) and the two labels from the printer.
    void readDevice();
    // The print job: the printer dialog, the page, the redraw of the screen. titleBlock gives
    // the block's values.
    void PrintGo(const TitleBlockData& titleBlock);
    // The size update: the edits into the state, the corners, a redraw.
    void sizeUpdate();
    // The template named in the template edit onto the area (a loaded one removed first).
    void loadTemplate();

    QTabWidget* pages = nullptr;
    QLabel* printerLabel = nullptr;
    QLabel* orientationLabel = nullptr;
    QComboBox* scaleCombo = nullptr;
    QPushButton* pickButton = nullptr;
    QPushButton* moveButton = nullptr;
    QPushButton* placeButton = nullptr;
    QPushButton* fitButton = nullptr;
    QLineEdit* widthEdit = nullptr;
    QLineEdit* heightEdit = nullptr;
    QRadioButton* standardFrame = nullptr;
    QRadioButton* userFrame = nullptr;
    QLineEdit* templateEdit = nullptr;
    QPushButton* loadTemplateButton = nullptr;   // "Hent plotramme fra katalog"
    QPushButton* reloadTemplateButton = nullptr; // "Opdatér plotramme fra katalog"
    QLineEdit* titleEdit = nullptr;
    QPushButton* fontButton = nullptr;
    QLabel* fontLabel = nullptr;
    QLineEdit* logoEdit = nullptr;
    QPushButton* logoButton = nullptr;
    QPushButton* fieldsButton = nullptr;
    QCheckBox* northArrow = nullptr;
    QPushButton* northArrowPlace = nullptr;
    QCheckBox* scaleBar = nullptr;
    QPushButton* scaleBarPlace = nullptr;
    QCheckBox* legend = nullptr;
    QPushButton* legendPlace = nullptr;
    QCheckBox* frameEdge = nullptr;
    QSpinBox* lineFactor = nullptr;
    QCheckBox* background = nullptr;
    QCheckBox* optimizeBitmaps = nullptr;
    QPushButton* replaceTexts = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* setupButton = nullptr;
    QPushButton* closeButton = nullptr;
    // The title block's values at "&Print".
    std::function<TitleBlockData()> titleBlock;

    int DeviceWidthMM = 0, DeviceHeightMM = 0;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void frameTypeChanged(bool standard);
    void scaleChanged();
    void enableFurniture();
    double evaluated(const QLineEdit* e) const;

    PrintState& p;
    DrawingState& d;
    Renderer& renderer;
    QPrinter& printer;
    PrintWindowHost host;
};

} // namespace kvp
