/*
 * Runs the page setup window: it gathers scale, paper size, frame and furniture choices into the
 * shared PrintState and prints the map page from them. Scale, size and frame type changes meet in
 * sizeUpdate, which copies the edits to the state, recomputes the print size, drops a loaded frame
 * template and asks for a redraw. areaChanged goes the other way, from state to edits. Work on the
 * map, such as picking corners, is started through optional PrintWindowHost callbacks. PrintGo
 * opens a painter on the printer and hands the page to printMapPage, and closeEvent takes the
 * template and plot box away again.
 */
#include "editor/render/windows/printwindow.h"

#include "common/geometry/expression.h"
#include "common/data/filekinds.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/plotframetemplate.h"
#include "editor/procedures/textprocs.h"
#include "editor/render/windows/printfieldsdialog.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kvp {

namespace {

// Rounds to whole millimetres, so 193.6 becomes "194"; whatever is later read back from the edit
// has lost the fraction.
QString mmText(double v) { return QString::number(v, 'f', 0); }

// The parent owns the new button, so nobody deletes it by hand. An empty hint leaves it without a
// tooltip.
QPushButton* button(const QString& text, const QString& hint, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

} // namespace

// The references must outlive the window. The order inside matters: the controls are built first,
// then filled from the state and the printer, and connected last, so that the opening values do
// not run the handlers.
TprintFrm1::TprintFrm1(PrintState& state, DrawingState& drawing, Renderer& r, QPrinter& pr, PrintWindowHost h,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), p(state), d(drawing), renderer(r), printer(pr), host(std::move(h)) {
    setWindowTitle(QStringLiteral("Print Sideopsætning"));
    pages = new QTabWidget(this);

    // --- "Område" ---------------------------------------------------------------------------
    auto* area = new QWidget(pages);
    auto* areaLayout = new QVBoxLayout(area);
    printerLabel = new QLabel(area);
    orientationLabel = new QLabel(area);
    areaLayout->addWidget(printerLabel);
    areaLayout->addWidget(orientationLabel);
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(new QLabel(QStringLiteral("Målestok"), area));
    scaleCombo = new QComboBox(area);
    scaleCombo->setEditable(true);
    scaleCombo->addItems(printScaleItems());
    scaleCombo->setCurrentText(QStringLiteral("1000"));
    scaleRow->addWidget(scaleCombo);
    areaLayout->addLayout(scaleRow);
    auto* picks = new QHBoxLayout;
    pickButton = button(QStringLiteral("&Udpeg"), QStringLiteral("Udpeg område ved  2 hjørnepunkter"), area);
    moveButton = button(QStringLiteral("&Flyt"), QStringLiteral("Flyt område"), area);
    placeButton = button(QStringLiteral("&Placér"), QStringLiteral("Placér område udfra målestok og papir-størrelse"), area);
    fitButton = button(QStringLiteral("&Tilpas "), QStringLiteral("Tilpas område til valgt papir-størrelse"), area);
    for (QPushButton* b : {pickButton, moveButton, placeButton, fitButton}) picks->addWidget(b);
    areaLayout->addLayout(picks);
    auto* size = new QGroupBox(QStringLiteral("Papir-format"), area);
    auto* sizeGrid = new QGridLayout(size);
    widthEdit = new QLineEdit(size);
    heightEdit = new QLineEdit(size);
    sizeGrid->addWidget(new QLabel(QStringLiteral("Bredde"), size), 0, 0);
    sizeGrid->addWidget(widthEdit, 0, 1);
    sizeGrid->addWidget(new QLabel(QStringLiteral("mm"), size), 0, 2);
    sizeGrid->addWidget(new QLabel(QStringLiteral("Højde"), size), 1, 0);
    sizeGrid->addWidget(heightEdit, 1, 1);
    sizeGrid->addWidget(new QLabel(QStringLiteral("mm"), size), 1, 2);
    areaLayout->addWidget(size);
    auto* frameType = new QGroupBox(QStringLiteral("Ramme-type"), area);
    auto* frameLayout = new QVBoxLayout(frameType);
    standardFrame = new QRadioButton(QStringLiteral("Standard-ramme"), frameType);
    userFrame = new QRadioButton(QStringLiteral("Bruger-ramme"), frameType);
    frameLayout->addWidget(standardFrame);
    frameLayout->addWidget(userFrame);
    templateEdit = new QLineEdit(frameType);
    frameLayout->addWidget(templateEdit);
    loadTemplateButton = button(QStringLiteral("Hent plotramme fra katalog"), QString(), frameType);
    reloadTemplateButton = button(QStringLiteral("Opdatér plotramme fra katalog"), QString(), frameType);
    frameLayout->addWidget(loadTemplateButton);
    frameLayout->addWidget(reloadTemplateButton);
    // Stays off until a catalogue file has been chosen, since reloading takes its path from
    // templateEdit.
    reloadTemplateButton->setEnabled(false);
    areaLayout->addWidget(frameType);
    pages->addTab(area, QStringLiteral("Område"));

    // --- "Ramme" ----------------------------------------------------------------------------
    auto* frame = new QWidget(pages);
    auto* frameTab = new QVBoxLayout(frame);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(QStringLiteral("Titel"), frame));
    titleEdit = new QLineEdit(frame);
    titleRow->addWidget(titleEdit);
    frameTab->addLayout(titleRow);
    auto* standard = new QGroupBox(QStringLiteral("Standard-ramme"), frame);
    auto* standardGrid = new QGridLayout(standard);
    fontButton = button(QStringLiteral("Skrifttype"), QStringLiteral("Skrifttype for ramme-tekster"), standard);
    fontLabel = new QLabel(QStringLiteral("Skrifttype"), standard);
    logoEdit = new QLineEdit(standard);
    logoButton = button(QStringLiteral("Åbn Logo-billede"), QString(), standard);
    fieldsButton = button(QStringLiteral("Vælg ramme-tekster"), QString(), standard);
    standardGrid->addWidget(fontButton, 0, 0);
    standardGrid->addWidget(fontLabel, 0, 1);
    standardGrid->addWidget(logoEdit, 1, 0);
    standardGrid->addWidget(logoButton, 1, 1);
    standardGrid->addWidget(fieldsButton, 2, 0, 1, 2);
    frameTab->addWidget(standard);
    auto* furniture = new QGridLayout;
    northArrow = new QCheckBox(QStringLiteral("Nordpil"), frame);
    northArrowPlace = button(QStringLiteral("Placér"), QStringLiteral("Udpeg placering af nordpil"), frame);
    scaleBar = new QCheckBox(QStringLiteral("Målestok"), frame);
    scaleBarPlace = button(QStringLiteral("Placér"), QStringLiteral("Udpeg placering af målestok"), frame);
    legend = new QCheckBox(QStringLiteral("Signatur"), frame);
    legendPlace = button(QStringLiteral("Placér"), QStringLiteral("Udpeg placering af målestok"), frame);
    furniture->addWidget(northArrow, 0, 0);
    furniture->addWidget(northArrowPlace, 0, 1);
    furniture->addWidget(scaleBar, 1, 0);
    furniture->addWidget(scaleBarPlace, 1, 1);
    furniture->addWidget(legend, 2, 0);
    furniture->addWidget(legendPlace, 2, 1);
    frameTab->addLayout(furniture);
    frameEdge = new QCheckBox(QStringLiteral("Udskriv rammekant"), frame);
    frameTab->addWidget(frameEdge);
    pages->addTab(frame, QStringLiteral("Ramme"));

    // --- "Indstillinger" ----------------------------------------------------------------------
    auto* settings = new QWidget(pages);
    auto* settingsLayout = new QFormLayout(settings);
    lineFactor = new QSpinBox(settings);
    lineFactor->setRange(1, 10);
    settingsLayout->addRow(QStringLiteral("Liniebredde skalering"), lineFactor);
    background = new QCheckBox(QStringLiteral("Udskriv baggrundsfarve"), settings);
    optimizeBitmaps = new QCheckBox(QStringLiteral("Optimér udskrift af bitmap"), settings);
    replaceTexts = button(QStringLiteral("Udskift tekster"), QStringLiteral("Erstat TXT_xxxx med aktuelle værdier"), settings);
    settingsLayout->addRow(background);
    settingsLayout->addRow(optimizeBitmaps);
    settingsLayout->addRow(replaceTexts);
    pages->addTab(settings, QStringLiteral("Indstillinger"));

    auto* buttons = new QHBoxLayout;
    closeButton = button(QStringLiteral("&Luk"), QString(), this);
    setupButton = button(QStringLiteral("&Setup"), QStringLiteral("Vælg printer og papir-type"), this);
    printButton = button(QStringLiteral("&Print"), QString(), this);
    buttons->addWidget(closeButton);
    buttons->addWidget(setupButton);
    buttons->addWidget(printButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(buttons);

    // --- Opening ------------------------------------------------------------------------------
    p.PrintLineFactor = std::clamp(p.PrintLineFactor, 1, 10);
    titleEdit->setText(p.PrintTitle);
    // Needs the labels built above, and must run before the two sizes below, which are worked out
    // from the device millimetres it reads.
    readDevice();
    widthEdit->setText(mmText(DeviceWidthMM - 6));
    // The standard frame leaves room for its title block. With a printable height of 287 mm the
    // edit starts at 217 with the standard frame and at 273 with a user frame; the gap of 56 is
    // the one frameTypeChanged adds or takes away.
    heightEdit->setText(mmText(p.StandardFrame ? DeviceHeightMM - 70 : DeviceHeightMM - 14));
    (p.StandardFrame ? standardFrame : userFrame)->setChecked(true);
    // Matches the north arrow and scale bar boxes, which start unchecked; the legend box instead
    // follows the state it finds.
    p.ShowNorthArrow = p.ShowScaleBar = false;
    p.PrintFrameEdge = true;
    p.TitleFields.fill(true);
    p.FrameTemplateLoaded = false;
    logoEdit->setText(p.LogoFile);
    background->setChecked(p.PrintBackground);
    optimizeBitmaps->setChecked(p.OptimizeBitmapPrint);
    frameEdge->setChecked(true);
    lineFactor->setValue(p.PrintLineFactor);
    legend->setChecked(p.ShowLegend);
    // Fields and logo are tied to the standard frame; frameTypeChanged switches the same three
    // controls later.
    for (QWidget* w : {static_cast<QWidget*>(fieldsButton), static_cast<QWidget*>(logoButton),
                       static_cast<QWidget*>(logoEdit)})
        w->setEnabled(p.StandardFrame);
    enableFurniture();
    // Read back from the edits rather than from the device numbers, so the state holds exactly
    // what the user sees.
    p.PaperWidth = evaluated(widthEdit);
    p.PaperHeight = evaluated(heightEdit);
    if (const auto s = scaleOfText(scaleCombo->currentText())) p.ScaleDenominator = *s;
    // Must follow the paper size and the scale, as it is worked out from all three.
    p.ExportHalfSize = halfSizeFor(p.PaperWidth, p.PaperHeight, p.ScaleDenominator);

    // --- Handlers -----------------------------------------------------------------------------
    connect(scaleCombo, &QComboBox::currentTextChanged, this, [this] { scaleChanged(); });
    // setText does not emit editingFinished, so code that fills these edits has to call sizeUpdate
    // itself when the state should follow.
    connect(widthEdit, &QLineEdit::editingFinished, this, &TprintFrm1::sizeUpdate);
    connect(heightEdit, &QLineEdit::editingFinished, this, &TprintFrm1::sizeUpdate);
    // A loaded template is taken out of the drawing before a new area is picked, as sizeUpdate
    // also does when the size changes.
    connect(pickButton, &QPushButton::clicked, this, [this] {
        if (p.FrameTemplateLoaded) removePlotFrame(d, p);
        if (host.startPick) host.startPick(1, 3);
    });
    // The old template goes before the file dialog opens. If the choice is cancelled the edit
    // keeps the old name, so the reload button can bring that frame back.
    connect(loadTemplateButton, &QPushButton::clicked, this, [this] {
        if (p.FrameTemplateLoaded) removePlotFrame(d, p);
        QString name = templateEdit->text();
        SuiteFileDialog dialog;
        dialog.offered = name;
        dialog.title = QStringLiteral("Indlæs data");
        dialog.kind = kindCatalogue;
        if (!SelectSuiteFile(name, dialog)) return;
        // Must come before loadTemplate, which reads the path from this edit and not from a
        // parameter.
        templateEdit->setText(name);
        loadTemplate();
        reloadTemplateButton->setEnabled(true);
    });
    connect(reloadTemplateButton, &QPushButton::clicked, this, &TprintFrm1::loadTemplate);
    connect(moveButton, &QPushButton::clicked, this, [this] {
        if (host.startPick) host.startPick(4, 3);
    });
    // Size and position go into the state before the pick starts: placeAtView works on the state,
    // so the edits are read first, and the plot box is switched on before the host takes over.
    // Without a view callback a default view is used.
    connect(placeButton, &QPushButton::clicked, this, [this] {
        p.PaperWidth = evaluated(widthEdit);
        p.PaperHeight = evaluated(heightEdit);
        placeAtView(p, host.currentView ? host.currentView() : view_type{});
        p.PlotBoxShown = true;
        if (host.startPick) host.startPick(4, 4);
    });
    // Repeats the opening sizes for the printer as last read. The explicit sizeUpdate is needed
    // because setText alone leaves the state untouched.
    connect(fitButton, &QPushButton::clicked, this, [this] {
        widthEdit->setText(mmText(DeviceWidthMM - 6));
        heightEdit->setText(mmText(p.StandardFrame ? DeviceHeightMM - 70 : DeviceHeightMM - 14));
        sizeUpdate();
    });
    // One connection serves both radio buttons: they share a parent and exclude each other, so
    // choosing userFrame switches standardFrame off and arrives here as false.
    connect(standardFrame, &QRadioButton::toggled, this, [this](bool on) { frameTypeChanged(on); });
    connect(titleEdit, &QLineEdit::textChanged, this, [this](const QString& t) { p.PrintTitle = t; });
    connect(logoEdit, &QLineEdit::textChanged, this, [this](const QString& t) { p.LogoFile = t; });
    connect(fontButton, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, QFont(p.FrameFontName, 12), this);
        if (!ok) return;
        p.FrameFontName = f.family();
        fontLabel->setText(p.FrameFontName);
        fontLabel->setFont(QFont(p.FrameFontName, 12));
    });
    // Setting the text is enough, because textChanged also fires for changes made by code and
    // stores the name in the state. A cancelled dialog returns an empty name and keeps the old
    // logo.
    connect(logoButton, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, QStringLiteral("Åbn Bitmap"), QString(),
                                                       QStringLiteral("Bitmaps (*.bmp *.jpg *.gif *.tif)"));
        if (!f.isEmpty()) logoEdit->setText(f);
    });
    connect(fieldsButton, &QPushButton::clicked, this, [this] {
        TprRammeFrm fields(p.TitleFields, this);
        fields.exec();
    });
    // The inner lambda holds a reference to the flag inside the PrintState, not to a local, so it
    // stays valid after this helper is gone. Enabling comes with the toggle, so a place button is
    // usable only while its box is checked.
    const auto furnitureToggle = [this](QCheckBox* box, bool& flag) {
        connect(box, &QCheckBox::toggled, this, [this, &flag](bool on) {
            flag = on;
            enableFurniture();
            if (host.redraw) host.redraw();
        });
    };
    furnitureToggle(northArrow, p.ShowNorthArrow);
    furnitureToggle(scaleBar, p.ShowScaleBar);
    furnitureToggle(legend, p.ShowLegend);
    // The three place buttons start the same kind of pick, 12, and differ only in the second
    // number, which must stay distinct for each piece of furniture.
    connect(northArrowPlace, &QPushButton::clicked, this, [this] {
        if (host.startPick) host.startPick(12, 14);
    });
    connect(scaleBarPlace, &QPushButton::clicked, this, [this] {
        if (host.startPick) host.startPick(12, 21);
    });
    connect(legendPlace, &QPushButton::clicked, this, [this] {
        if (host.startPick) host.startPick(12, 25);
    });
    connect(frameEdge, &QCheckBox::toggled, this, [this](bool on) { p.PrintFrameEdge = on; });
    connect(lineFactor, &QSpinBox::valueChanged, this, [this](int v) { p.PrintLineFactor = v; });
    connect(background, &QCheckBox::toggled, this, [this](bool on) { p.PrintBackground = on; });
    connect(optimizeBitmaps, &QCheckBox::toggled, this, [this](bool on) { p.OptimizeBitmapPrint = on; });
    connect(replaceTexts, &QPushButton::clicked, this, [this] {
        fillTitleBlock(d);
        if (host.redraw) host.redraw();
    });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Only a confirmed setup refreshes the device size. The width and height edits keep their
    // values until the fit button or the user changes them.
    connect(setupButton, &QPushButton::clicked, this, [this] {
        if (host.setupPrinter && host.setupPrinter()) readDevice();
    });
    // The title block data is fetched at the click, so it is as fresh as the callback makes it;
    // without a callback an empty block is used.
    connect(printButton, &QPushButton::clicked, this, [this] {
        PrintGo(titleBlock ? titleBlock() : TitleBlockData{});
    });
}

// Turns an unusable result into 0: infinities, NaN and anything at or below -1e300. Other negative
// numbers pass through unchanged, so a caller must not count on a positive size.
double TprintFrm1::evaluated(const QLineEdit* e) const {
    const double v = EvalExpression(e->text().toStdString());
    return std::isfinite(v) && v > -1e300 ? v : 0;
}

void TprintFrm1::readDevice() {
    const QRectF mm = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    DeviceWidthMM = int(std::lround(mm.width()));
    DeviceHeightMM = int(std::lround(mm.height()));
    printerLabel->setText(QStringLiteral("Printer: ") + printer.printerName());
    const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    orientationLabel->setText((landscape ? QStringLiteral("Orientering: Liggende (") : QStringLiteral("Orientering: Stående (")) +
                              QString::number(DeviceWidthMM) + u',' + QString::number(DeviceHeightMM) + u')');
    fontLabel->setFont(QFont(p.FrameFontName, 12));
}

// The printer object is shared with the caller and may have been set up differently while the
// window was hidden, so its size is read again at each showing.
void TprintFrm1::showEvent(QShowEvent* event) {
    readDevice();
    QWidget::showEvent(event);
}

void TprintFrm1::enableFurniture() {
    northArrowPlace->setEnabled(northArrow->isChecked());
    scaleBarPlace->setEnabled(scaleBar->isChecked());
    legendPlace->setEnabled(legend->isChecked());
}

// The combo is editable and reports each keystroke. Text that gives no scale, such as a half-typed
// one, is ignored and the last good scale stays in force.
void TprintFrm1::scaleChanged() {
    const std::optional<int> s = scaleOfText(scaleCombo->currentText());
    if (!s) return;
    p.ScaleDenominator = *s;
    sizeUpdate();
}

// The paper size has to be in the state before updatePrintSize, which works from it. A template
// loaded for the old size is then removed, so after a size change the user has to load it again.
// Without a view callback the rotation counts as 0.
void TprintFrm1::sizeUpdate() {
    p.PaperWidth = evaluated(widthEdit);
    p.PaperHeight = evaluated(heightEdit);
    updatePrintSize(p, host.currentView ? host.currentView().rot : 0.0);
    if (p.FrameTemplateLoaded) removePlotFrame(d, p);
    if (host.redraw) host.redraw();
}

// A path that is not an existing file changes nothing, and a template already loaded stays.
// Otherwise the old one is removed first, so that reloading does not leave two frames in the
// drawing.
void TprintFrm1::loadTemplate() {
    if (!QFileInfo(templateEdit->text()).isFile()) return;
    if (p.FrameTemplateLoaded) removePlotFrame(d, p);
    loadPlotFrame(d, p, templateEdit->text(), host.currentView ? host.currentView().rot : 0.0);
    if (host.redraw) host.redraw();
}

// Only the texts change here; editingFinished does not fire, so the rounded numbers are not
// written back over the exact size in the state.
void TprintFrm1::areaChanged() {
    widthEdit->setText(mmText(p.PaperWidth));
    heightEdit->setText(mmText(p.PaperHeight));
}

// Shifts the height instead of resetting it, so a typed size survives the switch: 150 becomes 94
// with the standard frame and 150 again without it. An empty height edit is left empty.
void TprintFrm1::frameTypeChanged(bool standard) {
    p.StandardFrame = standard;
    for (QWidget* w : {static_cast<QWidget*>(fieldsButton), static_cast<QWidget*>(logoButton),
                       static_cast<QWidget*>(logoEdit)})
        w->setEnabled(standard);
    // The standard title block takes 56 mm of the page's height.
    if (!heightEdit->text().isEmpty()) heightEdit->setText(mmText(evaluated(heightEdit) + (standard ? -56 : 56)));
    // Called here because the new height was set by code, and last, so that it sees the new frame
    // type and the shifted height.
    sizeUpdate();
}

// A paper size beyond the printable area only brings up a message, and the job goes on. The one
// way to call it off is a refusal from askPrinter; when that callback is unset, the printer is
// used as it stands.
void TprintFrm1::PrintGo(const TitleBlockData& block) {
    if (evaluated(widthEdit) > DeviceWidthMM || evaluated(heightEdit) > DeviceHeightMM)
        dialogServices().ShowError(QStringLiteral("Valgt papir-størrelse er for lille"));
    if (host.askPrinter && !host.askPrinter()) {
        if (host.redraw) host.redraw();
        return;
    }
    // The name has to be set before the painter begins, because that starts the print job.
    printer.setDocName(QStringLiteral("MAV - ") + d.drawingFileName);
    QPainter painter;
    if (painter.begin(&printer)) {
        PrintPageRequest r;
        // The page is given in device dots, not millimetres: 8 inches at 600 dpi is 4800 wide. The
        // resolution goes along so that millimetres can be converted.
        r.page = QRect(QPoint(0, 0), QSize(printer.width(), printer.height()));
        r.dpiX = printer.logicalDpiX();
        r.dpiY = printer.logicalDpiY();
        r.background = colourOfIndex(renderer.settings.backgroundColour);
        r.titleBlock = block;
        // The renderer is shared, so its plot box flag is borrowed for this page and put back
        // afterwards; otherwise the print state's choice would stay behind in it.
        const bool shown = renderer.plotBoxShown;
        renderer.plotBoxShown = p.PlotBoxShown;
        printMapPage(painter, d, renderer, p, r);
        renderer.plotBoxShown = shown;
        // Ends the print job; until then the printer is still held by this painter.
        painter.end();
    } else {
        dialogServices().ShowError(QStringLiteral("Printeren kan ikke startes"));
    }
    if (host.redraw) host.redraw();
}

// The template is part of the drawing while loaded, so it must be removed here or it would stay
// there after the window has gone. The host is told last, when state and drawing are already
// tidied.
void TprintFrm1::closeEvent(QCloseEvent* event) {
    p.PlotBoxShown = false;
    if (p.FrameTemplateLoaded) removePlotFrame(d, p);
    if (host.closed) host.closed();
    event->accept();
}

} // namespace kvp
