/*
 * Builds the window that turns the picked print area into a picture and keeps its edits in step
 * with the shared PrintState. A finished edit goes into the state through setPixelSize or
 * setPictureSize, and showSizes then rewrites the three edits from the state, so the state stays
 * the master copy. print() takes width and height from the edits, fills a BitmapPrintRequest and
 * hands it to printAreaToBitmap. Picking on the map and redrawing go through the PrintWindowHost
 * callbacks. The constructor sets NoPlotFurniture and closeEvent clears it, so the two belong
 * together.
 */
#include "editor/render/windows/printbitmapwindow.h"

#include "common/geometry/expression.h"
#include "editor/procedures/drawingservices.h"
#include "editor/render/bitmapprint.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kvp {

// The state, drawing and renderer are kept as references and must outlive the window. Signals are
// connected last, after the start values are in, so filling the controls triggers no handler.
TprintBitmapFrm1::TprintBitmapFrm1(PrintState& state, DrawingState& drawing, Renderer& r, PrintWindowHost h,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), p(state), d(drawing), renderer(r), host(std::move(h)) {
    setWindowTitle(QStringLiteral("Print til Billede"));
    pages = new QTabWidget(this);
    auto* area = new QWidget(pages);
    auto* areaLayout = new QVBoxLayout(area);
    auto* pixelRow = new QHBoxLayout;
    pixelRow->addWidget(new QLabel(QStringLiteral("Punktstørrelse"), area));
    pixelSizeEdit = new QLineEdit(QStringLiteral("1.00"), area);
    pixelRow->addWidget(pixelSizeEdit);
    pixelRow->addWidget(new QLabel(QStringLiteral("m"), area));
    areaLayout->addLayout(pixelRow);
    auto* picks = new QHBoxLayout;
    pickButton = new QPushButton(QStringLiteral("&Udpeg"), area);
    moveButton = new QPushButton(QStringLiteral("&Flyt"), area);
    picks->addWidget(pickButton);
    picks->addWidget(moveButton);
    areaLayout->addLayout(picks);
    auto* size = new QGroupBox(QStringLiteral("Bitmap-format"), area);
    auto* sizeGrid = new QGridLayout(size);
    xSizeEdit = new QLineEdit(size);
    ySizeEdit = new QLineEdit(size);
    sizeGrid->addWidget(new QLabel(QStringLiteral("X-størrelse"), size), 0, 0);
    sizeGrid->addWidget(xSizeEdit, 0, 1);
    sizeGrid->addWidget(new QLabel(QStringLiteral("punkter"), size), 0, 2);
    sizeGrid->addWidget(new QLabel(QStringLiteral("Y-størrelse"), size), 1, 0);
    sizeGrid->addWidget(ySizeEdit, 1, 1);
    sizeGrid->addWidget(new QLabel(QStringLiteral("punkter"), size), 1, 2);
    areaLayout->addWidget(size);
    auto* options = new QGridLayout;
    lineFactor = new QSpinBox(area);
    lineFactor->setRange(1, 10);
    rotation = new QSpinBox(area);
    // The step only guides the arrows; a value such as 100 can still be typed, and print() brings
    // it down to a quarter turn.
    rotation->setRange(0, 270);
    rotation->setSingleStep(90);
    options->addWidget(new QLabel(QStringLiteral("Liniebredde skalering"), area), 0, 0);
    options->addWidget(lineFactor, 0, 1);
    options->addWidget(new QLabel(QStringLiteral("Bitmap rotation"), area), 1, 0);
    options->addWidget(rotation, 1, 1);
    areaLayout->addLayout(options);
    grid = new QCheckBox(QStringLiteral("Print koordinat-net"), area);
    antiAliasing = new QCheckBox(QStringLiteral("Linje kantudjævning"), area);
    colours256 = new QCheckBox(QStringLiteral("256 farver"), area);
    areaLayout->addWidget(grid);
    areaLayout->addWidget(antiAliasing);
    areaLayout->addWidget(colours256);
    antiAliasing->hide();
    colours256->hide();
    pages->addTab(area, QStringLiteral("Område"));
    auto* buttons = new QHBoxLayout;
    printButton = new QPushButton(QStringLiteral("&Print"), this);
    closeButton = new QPushButton(QStringLiteral("&Luk"), this);
    buttons->addWidget(printButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(buttons);

    // Opening: 1 m pixels; nothing to size until an area is picked.
    p.ScaleDenominator = 1000;
    p.NoPlotFurniture = true;
    lineFactor->setValue(std::clamp(p.PrintLineFactor, 1, 10));
    for (QWidget* w : {static_cast<QWidget*>(pixelSizeEdit), static_cast<QWidget*>(moveButton),
                       static_cast<QWidget*>(xSizeEdit), static_cast<QWidget*>(ySizeEdit)})
        w->setEnabled(false);

    // editingFinished comes on Enter or loss of focus, not on setText, so showSizes can rewrite
    // the edits from inside these handlers without setting them off again.
    connect(pixelSizeEdit, &QLineEdit::editingFinished, this, &TprintBitmapFrm1::pixelSizeEdited);
    connect(xSizeEdit, &QLineEdit::editingFinished, this, [this] { sizeEdited(true); });
    connect(ySizeEdit, &QLineEdit::editingFinished, this, [this] { sizeEdited(false); });
    connect(lineFactor, &QSpinBox::valueChanged, this, [this](int v) { p.PrintLineFactor = v; });
    connect(pickButton, &QPushButton::clicked, this, [this] {
        for (QWidget* w : {static_cast<QWidget*>(pixelSizeEdit), static_cast<QWidget*>(moveButton),
                           static_cast<QWidget*>(xSizeEdit), static_cast<QWidget*>(ySizeEdit)})
            w->setEnabled(true);
        if (host.startPick) host.startPick(1, 3);
    });
    connect(moveButton, &QPushButton::clicked, this, [this] {
        if (host.startPick) host.startPick(4, 3);
    });
    connect(printButton, &QPushButton::clicked, this, &TprintBitmapFrm1::print);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

// In this window PaperWidth and PaperHeight count picture points, not millimetres. Only the shown
// text is rounded: 799.6 appears as 800, while the state keeps its full value.
void TprintBitmapFrm1::showSizes() {
    xSizeEdit->setText(QString::number(std::llround(p.PaperWidth)));
    ySizeEdit->setText(QString::number(std::llround(p.PaperHeight)));
    pixelSizeEdit->setText(QString::number(pixelSizeOf(p), 'f', 2));
}

void TprintBitmapFrm1::areaChanged() {
    for (QWidget* w : {static_cast<QWidget*>(pixelSizeEdit), static_cast<QWidget*>(moveButton),
                       static_cast<QWidget*>(xSizeEdit), static_cast<QWidget*>(ySizeEdit)})
        w->setEnabled(true);
    showSizes();
}

void TprintBitmapFrm1::pixelSizeEdited() {
    setPixelSize(p, EvalExpression(pixelSizeEdit->text().toStdString()));
    showSizes();
}

// The text must be a whole number: "800.5" does not parse, and setPictureSize is then not called
// at all. On either failure showSizes puts the state's numbers back over the refused text.
void TprintBitmapFrm1::sizeEdited(bool fromWidth) {
    bool ok = false;
    const qlonglong typed = (fromWidth ? xSizeEdit : ySizeEdit)->text().trimmed().toLongLong(&ok);
    if (!ok || !setPictureSize(p, typed, fromWidth)) {
        dialogServices().ShowError(QStringLiteral("Billedstørrelse skal være større end 0"));
        showSizes();
        return;
    }
    showSizes();
}

// Both sizes are checked before the file dialog opens, so no name is asked for when the numbers
// are refused.
void TprintBitmapFrm1::print() {
    bool okX = false, okY = false;
    BitmapPrintRequest r;
    r.width = xSizeEdit->text().trimmed().toLongLong(&okX);
    r.height = ySizeEdit->text().trimmed().toLongLong(&okY);
    if (!okX || !okY) {
        dialogServices().ShowError(QStringLiteral("Billedstørrelse skal være et helt tal"));
        return;
    }
    // Integer division drops to the quarter turn below: 100 / 90 * 90 gives 90, and 269 gives 180.
    r.rotation = rotation->value() / 90 * 90;
    r.grid = grid->isChecked();
    r.antiAliasing = antiAliasing->isChecked();
    if (r.width <= 0 || r.height <= 0) {
        dialogServices().ShowError(QStringLiteral("Billedstørrelse skal være større end 0"));
        return;
    }
    r.fileName = chooseFile ? chooseFile() : QString();
    // An unset chooseFile and a cancelled dialog both arrive here as an empty name, and nothing is
    // drawn.
    if (r.fileName.isEmpty()) return;
    printAreaToBitmap(d, renderer, p, r);
    if (host.redraw) host.redraw();
}

// The flags live in the shared PrintState and would outlast the window, so they are put back
// before the host hears of the closing.
void TprintBitmapFrm1::closeEvent(QCloseEvent* event) {
    p.PlotBoxShown = false;
    p.NoPlotFurniture = false;
    if (host.closed) host.closed();
    event->accept();
}

} // namespace kvp
