#include "editor/web/kmlexportdialog.h"

#include "common/data/filekinds.h"
#include "common/data/suitestate.h"
#include "editor/procedures/drawingservices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp {

namespace {

template <typename T> T* named(T* w, const char* name, const QString& hint = QString()) {
    w->setObjectName(QLatin1String(name));
    if (!hint.isEmpty()) w->setToolTip(hint);
    return w;
}

// A titled group of radio buttons; the group numbers them from 0.
QButtonGroup* radioGroup(QWidget* owner, QVBoxLayout* into, const char* name, const QString& title,
                         const QStringList& items) {
    auto* box = named(new QGroupBox(title, owner), name);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(owner);
    group->setObjectName(QLatin1String(name));
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        group->addButton(b, i);
        layout->addWidget(b);
    }
    group->button(0)->setChecked(true);
    into->addWidget(box);
    return group;
}

QSpinBox* spin(QWidget* owner, const char* name, int min, int max, int step, int value) {
    auto* s = named(new QSpinBox(owner), name);
    s->setRange(min, max);
    s->setSingleStep(step);
    s->setValue(value);
    return s;
}

} // namespace

Tkml1Frm::Tkml1Frm(const DrawingState& d, QWidget* owner) : QDialog(owner), m_d(d) {
    setObjectName(QStringLiteral("kml1Frm"));
    setWindowTitle(QStringLiteral("Vis i Google Earth"));
    setToolTip(QStringLiteral("Vælg alle punker, hvis ingen valgt først."));
    const QString installed = QStringLiteral("Kræver at GE er installeret på PC");
    const QString openPictures = QStringLiteral("Åbn billeder");
    const QString extrusionHint = QStringLiteral("Ekstrudering af 2D-objekter");
    const QString folderHint = QStringLiteral("Opret mappe (titel: Beskrivelse) for hver kode");
    const QString splitHint = QStringLiteral("Opdel store datamængder");

    auto* top = new QVBoxLayout(this);
    PageControl1 = named(new QTabWidget(this), "PageControl1");
    top->addWidget(PageControl1);

    // Generelle
    auto* general = new QWidget;
    auto* g = new QFormLayout(general);
    Edit1 = named(new QLineEdit(general), "Edit1");
    PngSpeedButton1 = named(new QToolButton(general), "PngSpeedButton1", openPictures);
    PngSpeedButton1->setText(QStringLiteral("..."));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(Edit1);
    fileRow->addWidget(PngSpeedButton1);
    g->addRow(named(new QLabel(QStringLiteral("KML filnavn"), general), "Label2"), fileRow);
    Edit2 = named(new QLineEdit(general), "Edit2");
    g->addRow(named(new QLabel(QStringLiteral("Stednavn (Places)"), general), "Label3"), Edit2);
    CheckBox1 = named(new QCheckBox(QStringLiteral("Billeder"), general), "CheckBox1",
                      QStringLiteral("Vis billeder (fx. ortofotos) som overlays"));
    CheckBox2 = named(new QCheckBox(QStringLiteral("Kode-mapper"), general), "CheckBox2", folderHint);
    CheckBox6 = named(new QCheckBox(QStringLiteral("Screen overlay"), general), "CheckBox6",
                      QStringLiteral("Logo, signaturforklaring mv."));
    Edit7 = named(new QLineEdit(general), "Edit7", QStringLiteral("Bitmap-fil"));
    PngSpeedButton2 = named(new QToolButton(general), "PngSpeedButton2", openPictures);
    PngSpeedButton2->setText(QStringLiteral("..."));
    auto* overlayRow = new QHBoxLayout;
    overlayRow->addWidget(Edit7);
    overlayRow->addWidget(PngSpeedButton2);
    CheckBox7 = named(new QCheckBox(QStringLiteral("Vis i Google Earth"), general), "CheckBox7", installed);
    CheckBox9 = named(new QCheckBox(QStringLiteral("Vælg alle punkter"), general), "CheckBox9", installed);
    g->addRow(CheckBox1);
    g->addRow(CheckBox2);
    g->addRow(CheckBox6, overlayRow);
    g->addRow(CheckBox7);
    g->addRow(CheckBox9);
    PageControl1->addTab(general, QStringLiteral("Generelle"));

    // Datatype
    auto* dataPage = new QWidget;
    auto* dl = new QVBoxLayout(dataPage);
    RadioGroup1 = radioGroup(dataPage, dl, "RadioGroup1", QStringLiteral("Datatype"),
                             {QStringLiteral("2D"), QStringLiteral("3D"), QStringLiteral("Ekstrudér objekter")});
    auto* df = new QFormLayout;
    RzSpinEdit1 = named(new QDoubleSpinBox(dataPage), "RzSpinEdit1", extrusionHint);
    RzSpinEdit1->setRange(0, 100);
    RzSpinEdit1->setDecimals(2);
    RzSpinEdit1->setValue(3.5);
    RzSpinEdit1->setEnabled(false);
    df->addRow(named(new QLabel(QStringLiteral("Objekt-højde"), dataPage), "Label1"), RzSpinEdit1);
    Edit8 = named(new QLineEdit(dataPage), "Edit8");
    df->addRow(named(new QLabel(QStringLiteral("Punkt-symbol Icon (URL)"), dataPage), "Label14"), Edit8);
    dl->addLayout(df);
    dl->addStretch();
    PageControl1->addTab(dataPage, QStringLiteral("Datatype"));

    // Tooltip
    auto* tipPage = new QWidget;
    auto* tl = new QHBoxLayout(tipPage);
    auto* tipLeft = new QVBoxLayout;
    auto* tipRight = new QVBoxLayout;
    tl->addLayout(tipLeft);
    tl->addLayout(tipRight);
    RadioGroup2 = radioGroup(tipPage, tipLeft, "RadioGroup2", QStringLiteral("Tooltip"),
                             {QStringLiteral("Ingen"), QStringLiteral("Punktnr"), QStringLiteral("Punktkode"),
                              QStringLiteral("Oprindelse"), QStringLiteral("Kote")});
    RadioGroup3 = radioGroup(tipPage, tipRight, "RadioGroup3", QStringLiteral("Beskrivelse (klik)"),
                             {QStringLiteral("Punktnr"), QStringLiteral("Punktkode"), QStringLiteral("Info-linier"),
                              QStringLiteral("Info-linier (billede)")});
    PageControl1->addTab(tipPage, QStringLiteral("Tooltip"));

    // Kamera
    const SuiteTables& s = suite();
    auto* cameraPage = new QWidget;
    auto* cf = new QFormLayout(cameraPage);
    CheckBox3 = named(new QCheckBox(QStringLiteral("Kamera"), cameraPage), "CheckBox3", folderHint);
    cf->addRow(CheckBox3);
    Edit3 = named(new QLineEdit(cameraPage), "Edit3");
    Edit4 = named(new QLineEdit(cameraPage), "Edit4");
    Edit5 = named(new QLineEdit(cameraPage), "Edit5");
    Label4 = named(new QLabel(s.colFirst, cameraPage), "Label4");
    Label5 = named(new QLabel(s.colSecond, cameraPage), "Label5");
    Label6 = named(new QLabel(s.colThird, cameraPage), "Label6");
    cf->addRow(Label4, Edit3);
    cf->addRow(Label5, Edit4);
    cf->addRow(Label6, Edit5);
    RzSpinEdit2 = spin(cameraPage, "RzSpinEdit2", 0, 360, 5, 0);
    RzSpinEdit3 = spin(cameraPage, "RzSpinEdit3", 0, 90, 5, 0);
    RzSpinEdit3->setToolTip(extrusionHint);
    RzSpinEdit4 = spin(cameraPage, "RzSpinEdit4", 10, 5000, 50, 1000);
    cf->addRow(named(new QLabel(QStringLiteral("Retning"), cameraPage), "Label7"), RzSpinEdit2);
    cf->addRow(named(new QLabel(QStringLiteral("Vipning"), cameraPage), "Label8"), RzSpinEdit3);
    cf->addRow(named(new QLabel(QStringLiteral("Afstand"), cameraPage), "Label9"), RzSpinEdit4);
    PageControl1->addTab(cameraPage, QStringLiteral("Kamera"));

    // Region
    auto* regionPage = new QWidget;
    auto* rf = new QFormLayout(regionPage);
    CheckBox4 = named(new QCheckBox(QStringLiteral("Region"), regionPage), "CheckBox4",
                      QStringLiteral("Definér Region(er)"));
    rf->addRow(CheckBox4);
    ComboBox2 = named(new QComboBox(regionPage), "ComboBox2");
    ComboBox2->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    ComboBox2->setCurrentIndex(3);
    rf->addRow(named(new QLabel(QStringLiteral("LOD-niveauer"), regionPage), "Label10"), ComboBox2);
    ComboBox3 = named(new QComboBox(regionPage), "ComboBox3",
                      QStringLiteral("Min. bredde af Region i pixels, før den vises i GE"));
    ComboBox3->addItems(
        {QStringLiteral("128"), QStringLiteral("256"), QStringLiteral("512"), QStringLiteral("1024"), QStringLiteral("2048")});
    auto* lodRow = new QHBoxLayout;
    lodRow->addWidget(ComboBox3);
    lodRow->addWidget(named(new QLabel(QStringLiteral("pixel"), regionPage), "Label12"));
    rf->addRow(named(new QLabel(QStringLiteral("Minimum LOD"), regionPage), "Label11"), lodRow);
    Button1 = named(new QPushButton(QStringLiteral("QuadList"), regionPage), "Button1");
    ComboBox1 = named(new QComboBox(regionPage), "ComboBox1");
    rf->addRow(Button1, ComboBox1);
    CheckBox5 = named(new QCheckBox(QStringLiteral("Network links"), regionPage), "CheckBox5", splitHint);
    CheckBox8 = named(new QCheckBox(QStringLiteral("Vis mapper"), regionPage), "CheckBox8", splitHint);
    CheckBox8->setChecked(true);
    rf->addRow(CheckBox5);
    rf->addRow(CheckBox8);
    Edit6 = named(new QLineEdit(regionPage), "Edit6", QStringLiteral("Angiv URL, hvis data skal ligge på Web-server"));
    rf->addRow(named(new QLabel(QStringLiteral("Evt. web-adresse for links"), regionPage), "Label13"), Edit6);
    PageControl1->addTab(regionPage, QStringLiteral("Region"));

    // Buttons
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OKButton = named(new QPushButton(QStringLiteral("&OK"), this), "OKButton");
    Button2 = named(new QPushButton(QStringLiteral("&Afbryd"), this), "Button2");
    OKButton->setDefault(true);
    buttons->addWidget(OKButton);
    buttons->addWidget(Button2);
    top->addLayout(buttons);

    PageControl1->setCurrentIndex(0);
    CheckBox5->setChecked(false);
    CheckBox6Click();

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(CheckBox6, &QCheckBox::clicked, this, [this] { CheckBox6Click(); });
    connect(CheckBox5, &QCheckBox::clicked, this, [this] { CheckBox5Click(); });
    connect(CheckBox8, &QCheckBox::clicked, this, [this] { CheckBox5Click(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { Button1Click(); });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { Button1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(PngSpeedButton1, &QToolButton::clicked, this, [this] { nyKmlFilClick(); });
    connect(PngSpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void Tkml1Frm::Button1Click() {
    const QStringList keys = kmlBlockKeys(m_d, ComboBox2->currentText().toInt());
    ComboBox1->clear();
    ComboBox1->addItems(keys);
    if (!keys.isEmpty()) ComboBox1->setCurrentIndex(0);
}

void Tkml1Frm::RadioGroup1Click() {
    RzSpinEdit1->setEnabled(RadioGroup1->checkedId() == 2);
}

void Tkml1Frm::CheckBox6Click() {
    Edit7->setEnabled(CheckBox6->isChecked());
    PngSpeedButton2->setEnabled(CheckBox6->isChecked());
}

void Tkml1Frm::CheckBox5Click() {
    if (CheckBox5->isChecked()) Button1Click();
}

void Tkml1Frm::nyKmlFilClick() {
    if (const auto answer = dialogServices().InputText(Edit1->text(), QStringLiteral("KML-fil"))) Edit1->setText(*answer);
}

void Tkml1Frm::SpeedButton1Click() {
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Åbn Billede");
    dialog.kind = kindPicture;
    QString name;
    if (SelectSuiteFile(name, dialog)) Edit7->setText(name);
}

void Tkml1Frm::setSettings(const KmlExportSettings& s) {
    Edit1->setText(s.fileName);
    Edit2->setText(s.placeName);
    CheckBox1->setChecked(s.pictures);
    CheckBox2->setChecked(s.codeFolders);
    CheckBox6->setChecked(s.screenOverlay);
    Edit7->setText(s.overlayPicture);
    CheckBox7->setChecked(s.openAfter);
    CheckBox9->setChecked(s.selectAllPoints);
    if (QAbstractButton* b = RadioGroup1->button(s.dataType)) b->setChecked(true);
    RzSpinEdit1->setValue(s.extrusionHeight);
    Edit8->setText(s.iconHref);
    if (QAbstractButton* b = RadioGroup2->button(s.tooltipMode)) b->setChecked(true);
    if (QAbstractButton* b = RadioGroup3->button(s.descriptionMode)) b->setChecked(true);
    CheckBox3->setChecked(s.camera);
    Edit3->setText(s.cameraSecond);
    Edit4->setText(s.cameraFirst);
    Edit5->setText(s.cameraHeight);
    RzSpinEdit2->setValue(s.heading);
    RzSpinEdit3->setValue(s.tilt);
    RzSpinEdit4->setValue(s.range.trimmed().toInt());
    CheckBox4->setChecked(s.region);
    CheckBox5->setChecked(s.networkLinks);
    ComboBox3->setCurrentText(s.minLodPixels);
    Edit6->setText(s.webAddress);
    CheckBox8->setChecked(s.showFolders);
    RadioGroup1Click();
    CheckBox6Click();
}

KmlExportSettings Tkml1Frm::settings() const {
    KmlExportSettings s;
    s.fileName = Edit1->text();
    s.placeName = Edit2->text();
    s.pictures = CheckBox1->isChecked();
    s.codeFolders = CheckBox2->isChecked();
    s.screenOverlay = CheckBox6->isChecked();
    s.overlayPicture = Edit7->text();
    s.openAfter = CheckBox7->isChecked();
    s.selectAllPoints = CheckBox9->isChecked();
    s.dataType = std::max(0, RadioGroup1->checkedId());
    s.extrusionHeight = RzSpinEdit1->value();
    s.iconHref = Edit8->text();
    s.tooltipMode = std::max(0, RadioGroup2->checkedId());
    s.descriptionMode = std::max(0, RadioGroup3->checkedId());
    s.camera = CheckBox3->isChecked();
    s.cameraSecond = Edit3->text();
    s.cameraFirst = Edit4->text();
    s.cameraHeight = Edit5->text();
    s.heading = RzSpinEdit2->value();
    s.tilt = RzSpinEdit3->value();
    s.range = RzSpinEdit4->text();
    s.region = CheckBox4->isChecked();
    s.networkLinks = CheckBox5->isChecked();
    for (int i = 0; i < ComboBox1->count(); ++i)
        s.blockKeys << ComboBox1->itemText(i);
    s.minLodPixels = ComboBox3->currentText();
    s.webAddress = Edit6->text();
    s.showFolders = CheckBox8->isChecked();
    return s;
}

} // namespace kvp
