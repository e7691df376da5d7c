/*
 * Edits one row of the code table in a tabbed dialog, covering point symbol, line, area, text, CAD
 * and DSFL settings, with a read-only 3D tab. The row lives in the shared codeRowEdit() state: the
 * constructor builds the controls, connects them and calls loadRow, and storeRow writes the values
 * back on OK only. Between the two, setSymbolType decides which symbol fields show, and small
 * drawing methods keep the samples in step with their fields. Two members, m_loading and
 * m_symbolNumberChanged, tell a symbol number set by code from one the user picked, which storeRow
 * needs to know.
 */
#include "common/dialogs/records/codeeditor.h"

#include "common/data/codetable.h"
#include "common/data/filekinds.h"
#include "common/data/listfiles.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/dialogs/records/core/fonttext.h"
#include "common/dialogs/records/core/objecttypes.h"
#include "common/dialogs/records/core/recordstate.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/recordfields.h"
#include "common/dialogs/records/swatch.h"
#include "common/dialogs/records/tableeditors.h"
#include "common/pictures/pictures.h"
#include "platform/textfile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace kvp {

namespace {

// The position in this list is the number held in the row's geomType, so the order must not
// change. "Flade", for example, is stored as 3.
const QStringList& geometryTypes() {
    static const QStringList t = {QStringLiteral("Ingen"), QStringLiteral("Punkt"),
                                  QStringLiteral("Linie"), QStringLiteral("Flade"),
                                  QStringLiteral("Tekst"), QStringLiteral("Punktsky")};
    return t;
}

// The line tab and the area tab share all styles but the wording of the first, which the caller
// passes as UTF-8. The combo index is stored as the style number, so each text has to stay at the
// position its leading digit names.
QStringList lineStyles(const char* first) {
    return {QString::fromUtf8(first),
            QStringLiteral("1 - streg streg"),
            QStringLiteral("2 - prik prik"),
            QStringLiteral("3 - streg prik"),
            QStringLiteral("4 - streg prik prik"),
            QStringLiteral("5 - Ingen")};
}

// The range also acts on values set by code. A row with a line width of 120 shows as 99 in a spin
// limited to 99, and OK then stores 99.
QSpinBox* spin(QWidget* owner, int low, int high) {
    auto* s = new QSpinBox(owner);
    s->setRange(low, high);
    return s;
}

QComboBox* list(QWidget* owner, const QStringList& items, bool editable = false) {
    auto* c = new QComboBox(owner);
    c->addItems(items);
    c->setEditable(editable);
    return c;
}

// A number with no item of its own leaves the box without a choice, so that an unknown value is
// not shown as one of the known ones.
void setIndex(QComboBox* c, int index) {
    c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
}

QString realText(int width, int decimals, double v) {
    return shownNumber(FormatRealWD(width, decimals, v));
}

// The row keeps its switches as integers. loadRow takes only the value 1 as checked, which matches
// the 1 and 0 written here.
int32_t flag(const QCheckBox* c) {
    return c->isChecked() ? 1 : 0;
}

// The character map of the symbol font: a grid of the characters 32 to 255.
std::optional<QString> pickCharacter(const QFont& font, const QColor& colour, QWidget* owner) {
    QDialog d(owner);
    d.setWindowTitle(QStringLiteral("Vælg symbol"));
    // The 224 characters from 32 to 255 fill 14 rows of 16 exactly. Character 65 lands in row 2,
    // column 1, since 65 - 32 = 33 is 2 * 16 + 1.
    auto* grid = new QTableWidget(14, 16, &d);
    grid->horizontalHeader()->setVisible(false);
    grid->verticalHeader()->setVisible(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont big = font;
    big.setPointSize(32);
    grid->setFont(big);
    for (int c = 32; c < 256; ++c) {
        auto* item = new QTableWidgetItem(QString(QChar(c)));
        item->setForeground(colour);
        item->setBackground(Qt::white);
        grid->setItem((c - 32) / 16, (c - 32) % 16, item);
    }
    grid->resizeColumnsToContents();
    grid->resizeRowsToContents();
    // A double click on a cell picks it at once, with the same effect as selecting it and pressing
    // OK.
    QObject::connect(grid, &QTableWidget::cellDoubleClicked, &d, &QDialog::accept);
    auto* ok = new QPushButton(QStringLiteral("&OK"), &d);
    auto* cancel = new QPushButton(QStringLiteral("&Afbryd"), &d);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
    auto* layout = new QVBoxLayout(&d);
    layout->addWidget(grid);
    layout->addLayout(buttonRow(ok, cancel));
    // OK without a current cell counts as no choice, so the caller always gets a character or
    // nothing.
    if (d.exec() != QDialog::Accepted || !grid->currentItem()) return std::nullopt;
    return grid->currentItem()->text();
}

} // namespace

QString FontNameOfNumber(const QString& number) {
    // Looks the number up as text in the numbered-text list, whose entries start at 1. Both sides
    // are trimmed but not converted, so "07" does not find "7". The first match wins, and a number
    // that is not listed gives an empty name, which the callers treat as font not found.
    const SuiteLists& l = suiteLists();
    const QString n = number.trimmed();
    // Without this test an empty number would match the first list entry that has no number.
    if (n.isEmpty()) return {};
    for (int i = 1; i <= numberedTextMax; ++i)
        if (l.numberedTextNos[i].trimmed() == n) return l.numberedTexts[i];
    return {};
}

// These are only suggestions. Both scale boxes are editable, so a row can hold a scale that is not
// listed, and loadRow can show it.
const QStringList& codeScaleTexts() {
    static const QStringList t = {"1",     "100",   "250",    "500",    "1000",    "2500",    "5000",
                                  "10000", "50000", "100000", "500000", "1000000", "5000000", "10000000"};
    return t;
}

// Builds the tabs one after another, then the connections, and calls loadRow last. The order
// matters: the slots reach across tabs, so every control has to exist before a signal can arrive,
// and the connections have to be in place for values set by loadRow to update their samples.
TredKodfrm::TredKodfrm(QWidget* owner) : QDialog(owner) {
    setModal(true);
    setWindowTitle(QStringLiteral("Redigér kode"));
    m_keys = new FieldKeys(this);
    PageControl1 = new QTabWidget(this);

    // "&Kode"
    auto* kode = new QWidget;
    auto* kf = new QFormLayout(kode);
    EditKode = new QLineEdit(kode);
    EditBeskriv = new QLineEdit(kode);
    MinScale = list(kode, codeScaleTexts(), true);
    MaxScale = list(kode, codeScaleTexts(), true);
    GeomType = list(kode, geometryTypes());
    EditFeature = new QLineEdit(kode);
    SnapActive = new QCheckBox(QStringLiteral("Snap aktiv"), kode);
    SnapActive->setToolTip(QStringLiteral("Der kan snappes til punkter"));
    Locked = new QCheckBox(QStringLiteral("Låst"), kode);
    Locked->setToolTip(QStringLiteral("Punkter kan editeres"));
    // The box is hidden but still takes part in loadRow and storeRow, so the row's locked value is
    // carried through an edit that cannot show it.
    Locked->setVisible(false);
    Priority = spin(kode, 0, 255);
    kf->addRow(QStringLiteral("Kode"), EditKode);
    kf->addRow(QStringLiteral("Beskrivelse"), EditBeskriv);
    kf->addRow(QStringLiteral("Min. Skala"), MinScale);
    kf->addRow(QStringLiteral("Max. Skala"), MaxScale);
    kf->addRow(QStringLiteral("Geometritype"), GeomType);
    kf->addRow(QStringLiteral("Tema"), EditFeature);
    kf->addRow(SnapActive);
    kf->addRow(Locked);
    kf->addRow(QStringLiteral("Prioritet"), Priority);
    m_keys->add(EditKode);
    PageControl1->addTab(kode, QStringLiteral("&Kode"));

    // "&Punkt"
    auto* punkt = new QWidget;
    auto* pl = new QGridLayout(punkt);
    auto* typeBox = new QGroupBox(QStringLiteral("Symbol type"), punkt);
    auto* typeLayout = new QHBoxLayout(typeBox);
    auto* typeGroup = new QButtonGroup(this);
    const QStringList typeNames = {QStringLiteral("Punkt"), QStringLiteral("Font"), QStringLiteral("Bitmap"),
                                   QStringLiteral("MAV"), QStringLiteral("SVG")};
    // The loop index is both the button's id in the group and its place in SymbolTypes. It is
    // passed on as the symbol type and stored in symbType, so the names above must keep the order
    // of the symbol constants.
    for (int i = 0; i < 5; ++i) {
        SymbolTypes[i] = new QRadioButton(typeNames[i], typeBox);
        typeGroup->addButton(SymbolTypes[i], i);
        typeLayout->addWidget(SymbolTypes[i]);
    }
    // idClicked is sent for clicks by the user only. Checking a button from code does not send it,
    // so setSymbolType can check the buttons itself without being called again, and loadRow has to
    // call it directly.
    connect(typeGroup, &QButtonGroup::idClicked, this, &TredKodfrm::setSymbolType);
    SymbColor = spin(punkt, 0, 255);
    SymbColorSample = new TColourSwatch(TColourSwatch::Shape::Circle, punkt);
    SymbSize = new QDoubleSpinBox(punkt);
    SymbSize->setRange(0, 1000);
    SymbSize->setDecimals(2);
    SymbSize->setToolTip(QStringLiteral("Symbol Størrelse ( > 0.00)"));
    SymbFontNr = new QLineEdit(punkt);
    SymbFontButton = new QPushButton(QStringLiteral("Symbol-font"), punkt);
    SymbFontName = new QLabel(punkt);
    SymbText = new QLineEdit(punkt);
    ChooseSymbolButton = new QPushButton(QStringLiteral("Vælg symbol"), punkt);
    SymbolFontCheck = new QCheckBox(QStringLiteral("Symbolfont"), punkt);
    SymbolFontCheck->setChecked(true);
    // The spin can hold nothing but 0 until setSymbolType raises its maximum to the last symbol
    // loaded.
    SymbNr = spin(punkt, 0, 0);
    const QStringList nav = {QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"),
                             QStringLiteral(">|")};
    auto* navRow = new QHBoxLayout;
    navRow->addWidget(SymbNr);
    for (int i = 0; i < 4; ++i) {
        SymbNav[i] = new QPushButton(nav[i], punkt);
        SymbNav[i]->setMaximumWidth(36);
        navRow->addWidget(SymbNav[i]);
    }
    SymbPreview = new QLabel(punkt);
    // The size is fixed because drawPreview takes its picture size from the label, and loadRow
    // calls it from the constructor, before a layout has run. The line and pattern samples are
    // fixed for the same reason.
    SymbPreview->setFixedSize(64, 64);
    SymbCount = new QLabel(punkt);
    navRow->addWidget(SymbCount);
    SymbCode = new QComboBox(punkt);
    SymbCode->setEditable(true);
    SymbolMessage = new QLabel(punkt);
    SymbolMessage->setStyleSheet(QStringLiteral("color: red"));
    // r is the grid row being filled; the last widget placed on a row moves it on. Widgets added
    // to a row therefore belong before the one with r++.
    int r = 0;
    pl->addWidget(typeBox, r++, 0, 1, 4);
    pl->addWidget(new QLabel(QStringLiteral("Farve"), punkt), r, 0);
    pl->addWidget(SymbColor, r, 1);
    pl->addWidget(SymbColorSample, r++, 2);
    SymbSizeLabel = new QLabel(QStringLiteral("Størrelse"), punkt);
    SymbFontLabel = new QLabel(QStringLiteral("Symbol-font"), punkt);
    SymbTextLabel = new QLabel(QStringLiteral("Symbol"), punkt);
    SymbNrLabel = new QLabel(QStringLiteral("Symbol-nr."), punkt);
    SymbCodeLabel = new QLabel(QStringLiteral("Symbol-kode"), punkt);
    pl->addWidget(SymbSizeLabel, r, 0);
    pl->addWidget(SymbSize, r++, 1);
    pl->addWidget(SymbFontLabel, r, 0);
    pl->addWidget(SymbFontNr, r, 1);
    pl->addWidget(SymbFontButton, r, 2);
    pl->addWidget(SymbFontName, r++, 3);
    pl->addWidget(SymbTextLabel, r, 0);
    pl->addWidget(SymbText, r, 1);
    pl->addWidget(ChooseSymbolButton, r, 2);
    pl->addWidget(SymbolFontCheck, r++, 3);
    pl->addWidget(SymbNrLabel, r, 0);
    pl->addLayout(navRow, r, 1, 1, 2);
    pl->addWidget(SymbPreview, r++, 3);
    pl->addWidget(SymbCodeLabel, r, 0);
    pl->addWidget(SymbCode, r++, 1, 1, 2);
    pl->addWidget(SymbolMessage, r++, 0, 1, 4);
    PageControl1->addTab(punkt, QStringLiteral("&Punkt"));

    // "&Linie"
    auto* linie = new QWidget;
    auto* ll = new QGridLayout(linie);
    LineColor = spin(linie, 0, 255);
    LineColorSample = new TColourSwatch(TColourSwatch::Shape::Circle, linie);
    LineWidth = spin(linie, 0, 99);
    LineSample = new QLabel(linie);
    LineSample->setFixedSize(120, 24);
    LineStyle = list(linie, lineStyles("0 - Fuldt optrukket"));
    ll->addWidget(new QLabel(QStringLiteral("Farve"), linie), 0, 0);
    ll->addWidget(LineColor, 0, 1);
    ll->addWidget(LineColorSample, 0, 2);
    ll->addWidget(new QLabel(QStringLiteral("Liniebredde"), linie), 1, 0);
    ll->addWidget(LineWidth, 1, 1);
    ll->addWidget(LineSample, 1, 2);
    ll->addWidget(new QLabel(QStringLiteral("Linietype"), linie), 2, 0);
    ll->addWidget(LineStyle, 2, 1, 1, 2);
    PageControl1->addTab(linie, QStringLiteral("&Linie"));

    // "&Flade"
    auto* flade = new QWidget;
    auto* fl = new QVBoxLayout(flade);
    auto* kant = new QGroupBox(QStringLiteral("Kant"), flade);
    auto* kl = new QGridLayout(kant);
    ShapeLineColor = spin(kant, 0, 255);
    ShapeLineColorSample = new TColourSwatch(TColourSwatch::Shape::Circle, kant);
    ShapeLineWidth = spin(kant, 0, 99);
    ShapeLineSample = new QLabel(kant);
    ShapeLineSample->setFixedSize(120, 24);
    ShapeLineStyle = list(kant, lineStyles("0 - Fuld"));
    kl->addWidget(new QLabel(QStringLiteral("Farve"), kant), 0, 0);
    kl->addWidget(ShapeLineColor, 0, 1);
    kl->addWidget(ShapeLineColorSample, 0, 2);
    kl->addWidget(new QLabel(QStringLiteral("Liniebredde"), kant), 1, 0);
    kl->addWidget(ShapeLineWidth, 1, 1);
    kl->addWidget(ShapeLineSample, 1, 2);
    kl->addWidget(new QLabel(QStringLiteral("Linietype"), kant), 2, 0);
    kl->addWidget(ShapeLineStyle, 2, 1, 1, 2);
    auto* fill = new QGroupBox(QStringLiteral("Udfyldning"), flade);
    auto* ul = new QGridLayout(fill);
    ShapeFillColor = spin(fill, 0, 255);
    ShapeFillColorSample = new TColourSwatch(TColourSwatch::Shape::Circle, fill);
    // The combo index is stored as shapeFillStyle, and drawPattern picks its brush by the same
    // index, so new styles belong at the end of the list.
    ShapeFillStyle =
        list(fill, {QStringLiteral("0 - Standard"), QStringLiteral("1 - Udfyldt"),
                    QStringLiteral("2 - Diagonal kryds"), QStringLiteral("3 - Kryds"),
                    QStringLiteral("4 - Diagonal"), QStringLiteral("5 - 20% gennemsigtig"),
                    QStringLiteral("6 - 60% gennemsigtig"), QStringLiteral("7 - 75% gennemsigtig"),
                    QStringLiteral("8 - 90% gennemsigtig"), QStringLiteral("9 - Ingen")});
    PatternSample = new QLabel(fill);
    PatternSample->setFixedSize(64, 40);
    ul->addWidget(new QLabel(QStringLiteral("Farve"), fill), 0, 0);
    ul->addWidget(ShapeFillColor, 0, 1);
    ul->addWidget(ShapeFillColorSample, 0, 2);
    ul->addWidget(new QLabel(QStringLiteral("Mønster"), fill), 1, 0);
    ul->addWidget(ShapeFillStyle, 1, 1);
    ul->addWidget(PatternSample, 1, 2);
    fl->addWidget(kant);
    fl->addWidget(fill);
    PageControl1->addTab(flade, QStringLiteral("&Flade"));

    // "&Tekst"
    auto* tekst = new QWidget;
    auto* tl = new QGridLayout(tekst);
    TextColor = spin(tekst, 0, 255);
    TextColorSample = new TColourSwatch(TColourSwatch::Shape::Circle, tekst);
    TextFontNr = new QLineEdit(tekst);
    TextFontButton = new QPushButton(QStringLiteral("Tekst-font"), tekst);
    TextFontName = new QLabel(tekst);
    TextBox = list(tekst, {QStringLiteral("0 - Ingen"), QStringLiteral("1 - Rektangel"),
                           QStringLiteral("2 - Rektangel - afrundet")});
    TextBox->setToolTip(QStringLiteral("Vises kun for tekstjust: 0,2,6,8,12,14"));
    TextOutline = new QCheckBox(QStringLiteral("Kant"), tekst);
    TextOutline->setToolTip(QStringLiteral("Fremhæv kant"));
    TextOutlineColor = spin(tekst, 0, 255);
    TextOutlineColorSample = new TColourSwatch(TColourSwatch::Shape::Circle, tekst);
    tl->addWidget(new QLabel(QStringLiteral("Farve"), tekst), 0, 0);
    tl->addWidget(TextColor, 0, 1);
    tl->addWidget(TextColorSample, 0, 2);
    tl->addWidget(new QLabel(QStringLiteral("Skrift"), tekst), 1, 0);
    tl->addWidget(TextFontNr, 1, 1);
    tl->addWidget(TextFontButton, 1, 2);
    tl->addWidget(TextFontName, 1, 3);
    auto* boxLabel = new QLabel(QStringLiteral("Tekstboks"), tekst);
    boxLabel->setToolTip(TextBox->toolTip());
    tl->addWidget(boxLabel, 2, 0);
    tl->addWidget(TextBox, 2, 1, 1, 2);
    tl->addWidget(TextOutline, 3, 0);
    tl->addWidget(new QLabel(QStringLiteral("Kant farve"), tekst), 4, 0);
    tl->addWidget(TextOutlineColor, 4, 1);
    tl->addWidget(TextOutlineColorSample, 4, 2);
    PageControl1->addTab(tekst, QStringLiteral("&Tekst"));

    // "&CAD"
    auto* cad = new QWidget;
    auto* cl = new QFormLayout(cad);
    Level = spin(cad, -1, 63);
    Level->setToolTip(QStringLiteral("Microstation Level"));
    CadColor = spin(cad, 0, 255);
    CadLineCode = spin(cad, -1, 99);
    CadWeight = spin(cad, -1, 99);
    CadFont = new QLineEdit(cad);
    TextHeight = new QLineEdit(cad);
    TextWidth = new QLineEdit(cad);
    CadCell = new QLineEdit(cad);
    cl->addRow(QStringLiteral("Level"), Level);
    cl->addRow(QStringLiteral("Color"), CadColor);
    cl->addRow(QStringLiteral("Linecode"), CadLineCode);
    cl->addRow(QStringLiteral("Weight"), CadWeight);
    cl->addRow(QStringLiteral("Font"), CadFont);
    cl->addRow(QStringLiteral("TH"), TextHeight);
    cl->addRow(QStringLiteral("TW"), TextWidth);
    cl->addRow(QStringLiteral("Cell"), CadCell);
    PageControl1->addTab(cad, QStringLiteral("&CAD"));

    // "&DSFL"
    auto* dsfl = new QWidget;
    auto* dl = new QFormLayout(dsfl);
    DsflK = new QLineEdit(dsfl);
    DsflK->setToolTip(QStringLiteral("DSFL Kode"));
    DsflU = new QLineEdit(dsfl);
    DsflU->setToolTip(QStringLiteral("DSFL Underkode"));
    Accu = new QLineEdit(dsfl);
    dl->addRow(QStringLiteral("%K"), DsflK);
    dl->addRow(QStringLiteral("%U"), DsflU);
    dl->addRow(QStringLiteral("Acc"), Accu);
    for (QLineEdit* e : {DsflK, DsflU, Accu})
        m_keys->add(e);
    PageControl1->addTab(dsfl, QStringLiteral("&DSFL"));

    // "3D": shown disabled.
    Page3D = new QWidget;
    auto* l3 = new QFormLayout(Page3D);
    Type3D = list(Page3D, code3DPageTypes());
    Color3D = new QLineEdit(Page3D);
    Color3DSample = new TColourSwatch(TColourSwatch::Shape::Rectangle, Page3D);
    File3D = new QLineEdit(Page3D);
    Scale3D = new QLineEdit(Page3D);
    Transparency3D = new QSlider(Qt::Horizontal, Page3D);
    Transparency3D->setRange(0, 100);
    Transparent3D = new QCheckBox(QStringLiteral("Transparent"), Page3D);
    Cubemap3D = new QCheckBox(QStringLiteral("Cubemap"), Page3D);
    Pickable3D = new QCheckBox(QStringLiteral("Lokalisérbar"), Page3D);
    l3->addRow(QStringLiteral("Geometritype"), Type3D);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(Color3D);
    colourRow->addWidget(Color3DSample);
    l3->addRow(QStringLiteral("Farve"), colourRow);
    l3->addRow(QStringLiteral("Fil"), File3D);
    l3->addRow(QStringLiteral("Størrelse"), Scale3D);
    l3->addRow(QStringLiteral("Gennemsigtighed"), Transparency3D);
    l3->addRow(Transparent3D);
    l3->addRow(Cubemap3D);
    l3->addRow(Pickable3D);
    // Disabling the page disables every control on it. The tab only informs: load3DPage fills it
    // and storeRow never reads it.
    Page3D->setEnabled(false);
    PageControl1->addTab(Page3D, QStringLiteral("3D"));

    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    connect(OKButton, &QPushButton::clicked, this, &TredKodfrm::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(buttonRow(OKButton, CancelButton));

    // Samples follow their spins.
    const auto follow = [this](QSpinBox* s, TColourSwatch* sample) {
        // The spin holds the colour number and the swatch just shows it. A click on the swatch
        // opens the colour picker, which writes into the spin, and the spin's change then
        // recolours the swatch. Typing a number and picking a colour thus take the same path.
        connect(s, &QSpinBox::valueChanged, this, [sample](int v) { sample->setColour(ColourOfNumber(v)); });
        connect(sample, &TColourSwatch::clicked, this, [this, s](TColourSwatch* sw) { chooseColour(sw, s); });
    };
    follow(SymbColor, SymbColorSample);
    follow(LineColor, LineColorSample);
    follow(ShapeLineColor, ShapeLineColorSample);
    follow(ShapeFillColor, ShapeFillColorSample);
    follow(TextColor, TextColorSample);
    follow(TextOutlineColor, TextOutlineColorSample);
    // The symbol colour also tints the character in the symbol field, so a change has to refresh
    // more than the swatch.
    connect(SymbColor, &QSpinBox::valueChanged, this, [this] { updateSymbolFont(); });
    connect(ShapeFillColor, &QSpinBox::valueChanged, this, [this] { drawPattern(); });
    connect(ShapeFillStyle, &QComboBox::currentIndexChanged, this, [this] { drawPattern(); });
    connect(LineWidth, &QSpinBox::valueChanged, this, [this](int w) { drawLineSample(LineSample, w); });
    connect(ShapeLineWidth, &QSpinBox::valueChanged, this,
            [this](int w) { drawLineSample(ShapeLineSample, w); });
    connect(SymbSize, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        // The red text is a hint only. OK still stores a size of 0.
        SymbSize->setStyleSheet(v <= 0.001 ? QStringLiteral("color: red") : QString());
    });
    connect(SymbNr, &QSpinBox::valueChanged, this, [this] {
        // Only a change made outside loading counts as the user's. storeRow uses this to tell
        // whether the number on show may replace the one in the row.
        if (!m_loading) m_symbolNumberChanged = true;
        drawPreview();
    });
    connect(SymbNav[0], &QPushButton::clicked, this, [this] { SymbNr->setValue(0); });
    // The step buttons stop at the ends and do not wrap around: back from 0 stays at 0, and
    // forward stops at m_symbolMax.
    connect(SymbNav[1], &QPushButton::clicked, this,
            [this] { SymbNr->setValue(std::max(0, SymbNr->value() - 1)); });
    connect(SymbNav[2], &QPushButton::clicked, this,
            [this] { SymbNr->setValue(std::min(m_symbolMax, SymbNr->value() + 1)); });
    connect(SymbNav[3], &QPushButton::clicked, this, [this] { SymbNr->setValue(m_symbolMax); });
    connect(SymbFontButton, &QPushButton::clicked, this, &TredKodfrm::chooseSymbolFont);
    connect(TextFontButton, &QPushButton::clicked, this, &TredKodfrm::chooseTextFont);
    connect(SymbolFontCheck, &QCheckBox::toggled, this, [this] { updateSymbolFont(); });
    connect(ChooseSymbolButton, &QPushButton::clicked, this, [this] {
        // The character map uses the font that updateSymbolFont gave the symbol field, so it shows
        // the same glyphs the field will. A choice replaces the whole text with that one
        // character.
        if (const auto c = pickCharacter(SymbText->font(), ColourOfNumber(SymbColor->value()), this))
            SymbText->setText(*c);
    });
    connect(SymbCode, &QComboBox::currentTextChanged, this, [this] {
        // The message under the symbol shows the description of the code typed here, so for MAV
        // symbols each change of the text runs the type's setup again to look it up.
        if (SymbolTypes[symbolMav]->isChecked()) setSymbolType(symbolMav);
    });
    loadRow();
}

void TredKodfrm::loadRow() {
    // From here to the end, changes of the symbol number are the dialog's own work and must not be
    // taken for a choice by the user.
    m_loading = true;
    m_symbolNumberChanged = false;
    const table_type& row = codeRowEdit().row;
    setWindowTitle(QStringLiteral("Ret symbologi - Kode: ") + TrimBlanks(row.kode));
    PageControl1->setCurrentIndex(0);
    EditKode->setText(TrimBlanks(row.kode));
    EditBeskriv->setText(TrimBlanks(row.beskriv));
    MinScale->setCurrentText(realText(9, 0, row.minScale));
    MaxScale->setCurrentText(realText(9, 0, row.maxScale));
    setIndex(GeomType, row.geomType);
    EditFeature->setText(TrimBlanks(row.feature));
    SnapActive->setChecked(row.snapActive == 1);
    Locked->setChecked(row.locked == 1);
    Priority->setValue(row.priority);

    SymbColor->setValue(row.symbColor_org);
    // The swatch is set by hand because the spin signals only real changes. A row with colour 0
    // leaves a new spin at its starting value, so no signal would come and the swatch would never
    // be coloured. The other swatches below are set in the same way.
    SymbColorSample->setColour(ColourOfNumber(SymbColor->value()));
    SymbSize->setValue(row.symbSize);
    SymbFontNr->setText(QString::number(row.symbFontNr));
    SymbText->setText(TrimBlanks(row.symb));
    // The list is rebuilt from the loaded symbol library on every load. The box is editable, so a
    // cell that is not in the library still appears as text.
    SymbCode->clear();
    SymbCode->addItem(QStringLiteral("000"));
    SymbCode->addItems(codeEditorSymbols().libraryNames);
    SymbCode->setCurrentText(TrimBlanks(row.cell));

    LineColor->setValue(row.lineColor1_org);
    LineColorSample->setColour(ColourOfNumber(LineColor->value()));
    LineWidth->setValue(row.lineWidth1);
    setIndex(LineStyle, row.lineStyle1);
    ShapeLineColor->setValue(row.shapeLineColor_org);
    ShapeLineColorSample->setColour(ColourOfNumber(ShapeLineColor->value()));
    ShapeLineWidth->setValue(row.shapeLineWidth);
    setIndex(ShapeLineStyle, row.shapeLineStyle);
    ShapeFillColor->setValue(row.shapeFillColor_org);
    ShapeFillColorSample->setColour(ColourOfNumber(ShapeFillColor->value()));
    setIndex(ShapeFillStyle, row.shapeFillStyle);

    TextColor->setValue(row.textColor_org);
    TextColorSample->setColour(ColourOfNumber(TextColor->value()));
    TextFontNr->setText(QString::number(row.textFontNr));
    setIndex(TextBox, row.textboks);
    TextOutline->setChecked(row.textOutline == 1);
    TextOutlineColor->setValue(row.textOutLineColor_org);
    TextOutlineColorSample->setColour(ColourOfNumber(TextOutlineColor->value()));

    Level->setValue(row.level);
    CadColor->setValue(row.color_org);
    CadLineCode->setValue(row.lineStyle);
    CadWeight->setValue(row.lineWidth);
    CadFont->setText(QString::number(row.fontNr));
    TextHeight->setText(realText(7, 2, row.text_height));
    TextWidth->setText(realText(7, 2, row.text_width));
    CadCell->setText(TrimBlanks(row.cell));

    DsflK->setText(TrimBlanks(row.dsfl_k));
    DsflU->setText(TrimBlanks(row.dsfl_u));
    Accu->setText(QString::number(row.accu));

    // The symbol number: for Bitmap and SVG symbols that are loaded, the number in symb.
    const int type = std::clamp(row.symbType, 0, 4);
    // The type is limited to 0 to 4 above because it indexes SymbolTypes; a row with type 7 is
    // treated as 4. It is remembered so that storeRow can tell whether the user moved to another
    // type.
    m_loadedType = type;
    SymbolTypes[type]->setChecked(true);
    // This comes before the number is set, since it raises the spin's maximum. In the other order
    // a stored symbol 12 would be cut to the old limit, which is 0 in a new dialog.
    setSymbolType(type);
    if (type == symbolBitmap || type == symbolSvg) {
        bool isNumber = false;
        // Text that is not a number shows as symbol 0. A number beyond the loaded symbols is cut
        // to the last one. In both cases the row's own text survives OK as long as the user leaves
        // type and number alone.
        const int n = TrimBlanks(row.symb).toInt(&isNumber);
        SymbNr->setValue(isNumber ? n : 0);
    } else {
        SymbNr->setValue(0);
    }
    clampSymbolNumber();
    // The samples are drawn outright, because a value equal to the one already in its control
    // sends no signal and would leave a sample blank.
    updateSymbolFont();
    updateTextFont();
    drawLineSample(LineSample, LineWidth->value());
    drawLineSample(ShapeLineSample, ShapeLineWidth->value());
    drawPattern();
    drawPreview();
    load3DPage();
    m_loading = false;
}

// Counts the loaded symbols of the type whose button is checked, so the buttons must be up to date
// before the call. Types without numbered symbols give 0, as does an SVG set that is not loaded.
int TredKodfrm::symbolCount() const {
    const CodeEditorSymbols& s = codeEditorSymbols();
    if (SymbolTypes[symbolBitmap]->isChecked()) return int(s.bitmaps.images.size());
    if (SymbolTypes[symbolSvg]->isChecked()) return s.svg ? s.svg->count() : 0;
    return 0;
}

void TredKodfrm::setSymbolType(int type) {
    // Bounds and resets made here are not the user's choice of a number.
    const bool wasLoading = std::exchange(m_loading, true);
    // The buttons are set here as well as by clicks, since loadRow and chooseSymbolFont also
    // choose a type. It has to come first: symbolCount and drawPreview below read the buttons and
    // not the argument.
    for (int i = 0; i < 5; ++i)
        SymbolTypes[i]->setChecked(i == type);
    const bool font = type == symbolFont;
    const bool numbered = type == symbolBitmap || type == symbolSvg;
    for (QWidget* w : {static_cast<QWidget*>(SymbFontLabel), static_cast<QWidget*>(SymbFontNr),
                       static_cast<QWidget*>(SymbFontButton), static_cast<QWidget*>(SymbFontName),
                       static_cast<QWidget*>(SymbTextLabel), static_cast<QWidget*>(SymbText),
                       static_cast<QWidget*>(ChooseSymbolButton), static_cast<QWidget*>(SymbolFontCheck)})
        w->setVisible(font);
    SymbSizeLabel->setVisible(type != symbolPoint);
    SymbSize->setVisible(type != symbolPoint);
    SymbCodeLabel->setVisible(type == symbolMav);
    SymbCode->setVisible(type == symbolMav);
    SymbNrLabel->setVisible(numbered);
    SymbCount->setVisible(numbered);
    SymbPreview->setVisible(numbered);
    for (QPushButton* b : SymbNav)
        b->setVisible(numbered);
    SymbNr->setVisible(numbered);
    QString message;
    // The number is looked up in the field and not in the row, so the message goes away once
    // chooseSymbolFont has put in a number that exists.
    if (font && FontNameOfNumber(SymbFontNr->text()).isEmpty())
        message = QStringLiteral("Symbol-font ikke fundet - vælg ny");
    if (type == symbolMav) {
        if (codeEditorSymbols().libraryNames.isEmpty()) {
            message = QStringLiteral("Punkt symboler er ikke indlæst (Indstillinger)");
        } else {
            // With the library loaded, the message line serves as a description: it shows the text
            // of the code table entry named in the symbol-code box, or nothing when the code is
            // unknown.
            bool found = false;
            const int idx = FindCode(SymbCode->currentText().trimmed(), found);
            message = found ? suite().codeTable[idx].beskriv.trimmed() : QString();
        }
    }
    if (numbered) {
        const int count = symbolCount();
        // Symbols are numbered from 0, so ten loaded symbols give 0 to 9. With none loaded the
        // maximum stays 0 and not -1.
        m_symbolMax = std::max(0, count - 1);
        // Lowering the maximum can change the current number. Going from symbol 30 to a set of ten
        // moves the spin to 9 and sends its signal, which is why loading is marked as on
        // throughout this method.
        SymbNr->setMaximum(m_symbolMax);
        SymbCount->setText(QStringLiteral("Antal: ") + QString::number(count));
        if (count == 0) {
            message = type == symbolBitmap ? QStringLiteral("Bitmap symboler er ikke indlæst (Indstillinger)")
                                           : QStringLiteral("SVG symboler er ikke indlæst (Indstillinger)");
            SymbNr->setValue(0);
            SymbNr->setVisible(false);
            SymbNrLabel->setVisible(false);
        }
        // The picture is drawn even when the number did not move. Symbol 3 among the bitmaps and
        // symbol 3 among the SVG symbols are different pictures, yet the spin sends no signal
        // between them.
        drawPreview();
    }
    SymbolMessage->setText(message);
    // The earlier value is put back instead of false, because loadRow calls this method halfway
    // through and still needs the mark for the numbers it sets afterwards.
    m_loading = wasLoading;
}

void TredKodfrm::clampSymbolNumber() {
    SymbNr->setValue(std::clamp(SymbNr->value(), SymbNr->minimum(), SymbNr->maximum()));
}

void TredKodfrm::drawPreview() {
    QImage picture(SymbPreview->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    const int n = SymbNr->value();
    const CodeEditorSymbols& s = codeEditorSymbols();
    // The number is checked against the count before use, so a type with no symbols draws just the
    // frame and the cross. An SVG symbol is rendered at the size of the label, while a bitmap is
    // stretched to fill it.
    if (SymbolTypes[symbolSvg]->isChecked() && s.svg && n < s.svg->count()) {
        p.drawImage(0, 0, s.svg->render(n, picture.size()));
    } else if (SymbolTypes[symbolBitmap]->isChecked() && n < s.bitmaps.images.size()) {
        p.drawImage(picture.rect(), s.bitmaps.images[n]);
    }
    p.setPen(Qt::black);
    // A one-pixel outline is drawn on the far edge of its rectangle, so the rectangle is made one
    // smaller each way. In a 64 by 64 picture the frame then ends on pixel 63 and stays visible.
    p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    p.drawLine(0, 0, picture.width() - 1, picture.height() - 1);
    p.drawLine(0, picture.height() - 1, picture.width() - 1, 0);
    // Painting has to end before the image is turned into a pixmap, as the painter still holds the
    // image until then.
    p.end();
    SymbPreview->setPixmap(QPixmap::fromImage(picture));
}

void TredKodfrm::updateSymbolFont() {
    const QString name = FontNameOfNumber(SymbFontNr->text());
    SymbFontName->setText(name);
    // Starting from the field's present font means that an unknown number keeps the last family in
    // use. Size and colour are applied either way.
    QFont f = SymbText->font();
    if (!name.isEmpty()) {
        const FontCell cell = ParseFontCell(name);
        f = QFont(cell.family);
        f.setItalic(cell.italic);
        f.setBold(cell.bold);
        // Symbol fonts map their own glyphs onto the character codes.
        f.setStyleStrategy(SymbolFontCheck->isChecked() ? QFont::NoFontMerging : QFont::PreferDefault);
    }
    f.setPointSize(24);
    SymbText->setFont(f);
    QPalette pal = SymbText->palette();
    pal.setColor(QPalette::Text, ColourOfNumber(SymbColor->value()));
    SymbText->setPalette(pal);
}

void TredKodfrm::updateTextFont() {
    const QString name = FontNameOfNumber(TextFontNr->text());
    // The label is hidden for an unknown number. For a known one it shows the font's name in that
    // font, so it is a sample as well.
    TextFontName->setVisible(!name.isEmpty());
    TextFontName->setText(name);
    if (!name.isEmpty()) {
        const FontCell cell = ParseFontCell(name);
        QFont f(cell.family);
        f.setItalic(cell.italic);
        f.setBold(cell.bold);
        TextFontName->setFont(f);
    }
}

void TredKodfrm::drawLineSample(QLabel* sample, int width) {
    QImage picture(sample->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    // A width of 0 is drawn as one pixel so that the sample is never empty. In a label of 120 by
    // 24 the line runs from x = 4 to x = 115 at y = 12, and a wide line is cut off at the label's
    // edges.
    p.setPen(QPen(Qt::black, std::max(1, width)));
    const int y = picture.height() / 2;
    p.drawLine(4, y, picture.width() - 5, y);
    p.end();
    sample->setPixmap(QPixmap::fromImage(picture));
}

void TredKodfrm::drawPattern() {
    QImage picture(PatternSample->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    const QColor c = ColourOfNumber(ShapeFillColor->value());
    Qt::BrushStyle style = Qt::SolidPattern;
    // Only styles 2, 3 and 4 have a hatch of their own. The other choices, and a box without a
    // choice, are drawn as a solid area in the fill colour; a hatch leaves the white ground
    // showing between its lines.
    switch (ShapeFillStyle->currentIndex()) {
    case 2:
        style = Qt::DiagCrossPattern;
        break;
    case 3:
        style = Qt::CrossPattern;
        break;
    case 4:
        style = Qt::BDiagPattern;
        break;
    default:
        break;
    }
    p.fillRect(picture.rect(), QBrush(c, style));
    p.end();
    PatternSample->setPixmap(QPixmap::fromImage(picture));
}

void TredKodfrm::chooseColour(TColourSwatch*, QSpinBox* spin) {
    TedtcolF picker(this);
    picker.setWindowTitle(QStringLiteral("Vælg farve"));
    picker.edt = false;
    // OK without a selected colour leaves a negative number, which must not reach the spin, since
    // its lower limit would turn it into colour 0.
    if (picker.exec() == QDialog::Accepted && picker.selCol >= 0) spin->setValue(picker.selCol);
}

namespace {
// The font-table picker; the selected font number, or empty.
QString pickFontNumber(QWidget* owner) {
    TedtFntF picker(owner);
    picker.setWindowTitle(QStringLiteral("Vælg symbol font"));
    picker.loadFontList();
    picker.setPickerMode(true);
    if (picker.exec() != QDialog::Accepted) return {};
    // The font list is stored on every OK, even when no row turns out to be selected below.
    picker.storeFontList();
    const int row = picker.selectedRow();
    // The picker counts its rows from 1 while the grid counts from 0, so selected row 3 is read
    // from grid row 2. Anything below 1 means no selection and gives an empty number, on which
    // both callers leave their field alone.
    if (row < 1) return {};
    const QTableWidgetItem* item = picker.FontGrid->item(row - 1, 0);
    return item ? item->text().trimmed() : QString();
}
} // namespace

void TredKodfrm::chooseSymbolFont() {
    const QString n = pickFontNumber(this);
    if (n.isEmpty()) return;
    // The field is filled first because both calls below read the number from it: one for the font
    // of the symbol text, the other to drop or set the message about a missing font.
    SymbFontNr->setText(n);
    updateSymbolFont();
    setSymbolType(symbolFont);
}

void TredKodfrm::chooseTextFont() {
    const QString n = pickFontNumber(this);
    if (n.isEmpty()) return;
    TextFontNr->setText(n);
    updateTextFont();
}

// Looks for the edited code in the 3D code table named by a setting and shows the 3D tab if a line
// for it is found. The first matching line is used and the rest of the file is left unread by the
// search.
void TredKodfrm::load3DPage() {
    const int index = PageControl1->indexOf(Page3D);
    // The tab is hidden before anything is checked. An empty setting, a missing file or a code
    // without a line can then simply return, and a tab shown for an earlier row does not stay.
    PageControl1->setTabVisible(index, false);
    const QString setting = TrimBlanks(suite().tovrPar[237].value);
    if (setting.isEmpty()) return;
    const QString path = ExpandSuiteFileName(setting, kindCodeTable);
    if (!QFileInfo(path).isFile()) return;
    const platform::ReadLinesResult file = platform::readTextFile(path);
    const QString code = TrimBlanks(codeRowEdit().row.kode);
    // The search begins at the second line, so the first line of the file is never taken as a
    // code.
    for (qsizetype i = 1; i < file.lines.size(); ++i) {
        table_data_3d row;
        // Each line gets a new row with a dash as its file name, so nothing from the line before
        // can carry over.
        row.mat_filename = QStringLiteral("-");
        Parse3DCodeLine(file.lines[i], row);
        // Blanks around the codes are ignored but case counts, so "ab1" does not match "AB1".
        if (TrimBlanks(row.mat_code) != code) continue;
        setIndex(Type3D, code3DPageTypeIndex(row.mat_type));
        Color3D->setText(QStringLiteral("$%1").arg(uint32_t(row.mat_color), 8, 16, QLatin1Char('0')));
        Color3DSample->setColour(ColourOfValue(row.mat_color));
        File3D->setText(row.mat_filename);
        Scale3D->setText(QString::number(double(row.mat_scale)));
        Transparency3D->setValue(int(std::lround(100.0 * row.mat_direction[0])));
        // The check allows for rounding in the stored value: 0.995 counts as 1 and ticks the box,
        // while 0.5 puts the slider at 50 and leaves the box clear.
        Transparent3D->setChecked(row.mat_direction[0] > 0.99f && row.mat_direction[0] < 1.01f);
        // The cube-map flag is the third direction value, as the 3D code table holds it.
        Cubemap3D->setChecked(row.mat_direction[2] > 0.01f);
        Pickable3D->setChecked(row.mat_pickable);
        PageControl1->setTabVisible(index, true);
        return;
    }
}

// Copies the controls into the shared row. The symbol type goes first, because the decision about
// the symbol number further down depends on the new type. Nothing is validated here, and the row
// is marked as accepted only after the last field is in.
void TredKodfrm::storeRow() {
    table_type& r = codeRowEdit().row;
    for (int i = 0; i < 5; ++i)
        if (SymbolTypes[i]->isChecked()) r.symbType = i;
    r.kode = TrimBlanks(EditKode->text());
    r.dsfl_k = TrimBlanks(DsflK->text());
    r.dsfl_u = TrimBlanks(DsflU->text());
    r.accu = intOf(Accu->text());
    r.cell = SymbCode->currentText().trimmed();
    r.level = Level->value();
    r.color_org = CadColor->value();
    r.lineStyle = CadLineCode->value();
    r.lineWidth = CadWeight->value();
    r.fontNr = intOf(CadFont->text());
    r.text_height = realOf(TextHeight->text());
    r.text_width = realOf(TextWidth->text());
    r.minScale = realOf(MinScale->currentText());
    r.maxScale = realOf(MaxScale->currentText());
    r.beskriv = EditBeskriv->text();
    // A Bitmap or SVG number is taken from the spin only where the spin could show it: with
    // symbols of that kind loaded, and changed by the user or of the type the row had.
    const bool numbered = r.symbType == symbolBitmap || r.symbType == symbolSvg;
    // Suppose a Bitmap row holds symbol 12 and ten bitmaps are loaded: the spin shows 9. Left
    // alone, the row keeps 12; stepped back to 8, it gets 8. With no bitmaps loaded it keeps 12 in
    // any case. A row that was a Font symbol and is switched to Bitmap takes the spin's number
    // even if the user never touched it, as its old text was a character and not a number.
    const bool keepNumber =
        numbered && (symbolCount() == 0 || (!m_symbolNumberChanged && r.symbType == m_loadedType));
    if (r.symbType == symbolFont)
        r.symb = SymbText->text();
    else if (!keepNumber)
        r.symb = QString::number(SymbNr->value());
    r.feature = EditFeature->text();
    r.shapeLineColor_org = ShapeLineColor->value();
    r.shapeLineWidth = ShapeLineWidth->value();
    r.shapeLineStyle = ShapeLineStyle->currentIndex();
    r.shapeFillColor_org = ShapeFillColor->value();
    r.shapeFillStyle = ShapeFillStyle->currentIndex();
    r.symbColor_org = SymbColor->value();
    r.textColor_org = TextColor->value();
    r.lineColor1_org = LineColor->value();
    r.textboks = TextBox->currentIndex();
    r.symbFontNr = intOf(SymbFontNr->text());
    r.textFontNr = intOf(TextFontNr->text());
    r.symbSize = SymbSize->value();
    r.lineStyle1 = LineStyle->currentIndex();
    r.lineWidth1 = LineWidth->value();
    r.textOutLineColor_org = TextOutlineColor->value();
    r.textOutline = flag(TextOutline);
    r.geomType = GeomType->currentIndex();
    r.snapActive = flag(SnapActive);
    r.locked = flag(Locked);
    r.priority = Priority->value();
    // This flag marks the row as changed by OK. It is set here and not on Cancel, so it has to be
    // cleared before the dialog is used for another row if it is to tell the two apart.
    codeRowEdit().accepted = true;
}

void TredKodfrm::accept() {
    // Storing comes before closing, so the row is complete by the time exec() returns to the
    // caller. Cancel goes straight to reject and leaves the row as it was loaded.
    storeRow();
    QDialog::accept();
}

} // namespace kvp
