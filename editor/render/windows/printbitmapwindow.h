#pragma once
// "Print til Billede": the print area drawn into a picture of a chosen pixel size. A thin view
// over the print state and the picture job.
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/printarea.h"
#include "editor/render/renderer.h"
#include "editor/render/windows/printwindowhost.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace kvp {

class TprintBitmapFrm1 : public QWidget {
    Q_OBJECT
  public:
    TprintBitmapFrm1(PrintState& state, DrawingState& d, Renderer& renderer, PrintWindowHost host,
                     QWidget* parent = nullptr);

    // The area picked on the map: the picture size at the current pixel size.
    void areaChanged();
    // "Punktstørrelse" left: the scale from it, the picture size.
    void pixelSizeEdited();
    // "X-størrelse" (fromWidth) or "Y-størrelse" left: the other side and the pixel size.
    void sizeEdited(bool fromWidth);
    // "&Print": the picture; the file name from the save dialog (chooseFile unset: none).
    void print();

    std::function<QString()> chooseFile; // the "Gem Billede" dialog; empty cancels

    QTabWidget* pages = nullptr;
    QLineEdit* pixelSizeEdit = nullptr;
    QPushButton* pickButton = nullptr;
    QPushButton* moveButton = nullptr;
    QLineEdit* xSizeEdit = nullptr;
    QLineEdit* ySizeEdit = nullptr;
    QSpinBox* lineFactor = nullptr;
    QSpinBox* rotation = nullptr;
    QCheckBox* grid = nullptr;
    QCheckBox* antiAliasing = nullptr;
    QCheckBox* colours256 = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* closeButton = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void showSizes();

    PrintState& p;
    DrawingState& d;
    Renderer& renderer;
    PrintWindowHost host;
};

} // namespace kvp
