#include "editor/web/gisimportwindow.h"

#include "common/data/codes.h"
#include "common/data/fieldreaders.h"
#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/folderchooser.h"
#include "common/dialogs/regcombobox.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/web/core/gisexchange.h"
#include "editor/web/core/ogrutil.h"
#include "editor/web/defcodedialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvp {

namespace {
QString rememberedPassword; // this run only

QComboBox* editableCombo() {
    auto* c = new QComboBox;
    c->setEditable(true);
    return c;
}

// The last entries of a login field, most recent first and shown.
TRegComboBox* historyBox(const char* section) {
    auto* c = new TRegComboBox;
    c->setEditable(true);
    c->setRegKey(QString::fromLatin1(dbHistoryKey) + u'\\' + QString::fromLatin1(section));
    c->Loaded();
    if (c->count() > 0) c->setCurrentIndex(0);
    return c;
}
} // namespace

// --- PG Database connect ----------------------------------------------------------------------

TdbConnectF::TdbConnectF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("PG Database connect"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Database"), RzMRUComboBox1 = historyBox("dbnavn"));
    form->addRow(QStringLiteral("Host"), RzMRUComboBox2 = historyBox("dbhost"));
    form->addRow(QStringLiteral("Port"), Edit3 = new QLineEdit(QStringLiteral("5432")));
    form->addRow(QStringLiteral("User"), RzMRUComboBox3 = historyBox("dbuser"));
    form->addRow(QStringLiteral("Password"), Edit5 = new QLineEdit(rememberedPassword));
    Edit5->setEchoMode(QLineEdit::Password);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton = new QPushButton(QStringLiteral("&OK")));
    buttons->addWidget(cancelButton = new QPushButton(QStringLiteral("&Afbryd")));
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(buttons);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString TdbConnectF::connectionText() const {
    return ogr::pgConnectionText(RzMRUComboBox1->currentText().trimmed(), RzMRUComboBox2->currentText().trimmed(),
                                 Edit3->text().trimmed(), RzMRUComboBox3->currentText().trimmed(), Edit5->text());
}

void TdbConnectF::accept() {
    rememberedPassword = Edit5->text();
    for (TRegComboBox* box : {RzMRUComboBox1, RzMRUComboBox2, RzMRUComboBox3}) box->Save();
    QDialog::accept();
}

// --- Vælg lag/tema ----------------------------------------------------------------------------

TselLayerF::TselLayerF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Vælg lag/tema"));
    CheckListBox1 = new QListWidget;
    okButton = new QPushButton(QStringLiteral("&OK"));
    cancelButton = new QPushButton(QStringLiteral("&Afbryd"));
    allButton = new QPushButton(QStringLiteral("<+>"));
    allButton->setToolTip(QStringLiteral("Vælg alle"));
    noneButton = new QPushButton(QStringLiteral("<->"));
    noneButton->setToolTip(QStringLiteral("Fravælg alle"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(allButton);
    buttons->addWidget(noneButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* v = new QVBoxLayout(this);
    v->addWidget(CheckListBox1);
    v->addLayout(buttons);
    const auto tickAll = [this](Qt::CheckState s) {
        for (int i = 0; i < CheckListBox1->count(); ++i) CheckListBox1->item(i)->setCheckState(s);
    };
    connect(allButton, &QPushButton::clicked, this, [tickAll] { tickAll(Qt::Checked); });
    connect(noneButton, &QPushButton::clicked, this, [tickAll] { tickAll(Qt::Unchecked); });
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TselLayerF::setLayers(const QStringList& layers) {
    CheckListBox1->clear();
    for (const QString& l : layers) {
        auto* item = new QListWidgetItem(l, CheckListBox1);
        item->setData(Qt::UserRole, l);
        item->setCheckState(Qt::Unchecked);
    }
}

QStringList TselLayerF::ticked() const {
    QStringList out;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            out << CheckListBox1->item(i)->data(Qt::UserRole).toString();
    return out;
}

std::optional<QStringList> TselLayerF::choose(const QStringList& layers, QWidget* parent) {
    TselLayerF f(parent);
    f.setLayers(layers);
    if (f.exec() != QDialog::Accepted) return std::nullopt;
    return f.ticked();
}

// --- GIS --> KVP ------------------------------------------------------------------------------

namespace {
enum Column { ColCode, ColSource, ColDriver, ColLayer, ColGeom, ColCount, ColOprOn, ColOpr, ColZOn, ColZ,
              ColFilterOn, ColFilter, ColumnCount };
}

Tkvp3shpF::Tkvp3shpF(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("GIS --> KVP"));
    PageControl1 = new QTabWidget;

    // Data
    auto* data = new QWidget;
    StringGrid1 = new QTableWidget(2, ColumnCount);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Kode"), QStringLiteral("Datakilde"),
                                            QStringLiteral("Datatype"), QStringLiteral("Lag"),
                                            QStringLiteral("Geom-type"), QStringLiteral("Antal")});
    for (int c = ColOprOn; c < ColumnCount; ++c) StringGrid1->setColumnHidden(c, true);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setRowHidden(0, true); // row 0 is the header row of the grid's own numbering
    // A double click on a code opens "Kode"; typing still edits the cell in place.
    StringGrid1->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                                 QAbstractItemView::SelectedClicked);
    PngSpeedButton3 = new QPushButton(QStringLiteral("Vælg fil"));
    PngSpeedButton1 = new QPushButton(QStringLiteral("Åbn database"));
    PngSpeedButton4 = new QPushButton(QStringLiteral("Åbn Mappe med GIS-filer"));
    PngSpeedButton2 = new QPushButton(QStringLiteral("Fjern all"));
    auto* dataButtons = new QHBoxLayout;
    for (QPushButton* b : {PngSpeedButton3, PngSpeedButton1, PngSpeedButton4, PngSpeedButton2}) dataButtons->addWidget(b);
    dataButtons->addStretch();
    auto* dataLayout = new QVBoxLayout(data);
    dataLayout->addLayout(dataButtons);
    dataLayout->addWidget(StringGrid1);
    PageControl1->addTab(data, QStringLiteral("Data"));

    // Indstillinger
    auto* settings = new QWidget;
    auto* sl = new QGridLayout(settings);
    CheckBox1 = new QCheckBox(QStringLiteral("Ombyt 1. && 2. koord."));
    CheckBox6 = new QCheckBox(QStringLiteral("Skift fortegn på 1. koord."));
    CheckBox7 = new QCheckBox(QStringLiteral("Skift fortegn på 2. koord."));
    CheckBox4 = new QCheckBox(QStringLiteral("Indlæs attrib-data"));
    CheckBox13 = new QCheckBox(QStringLiteral("Attrib-data som info-linjer"));
    CheckBox11 = new QCheckBox(QStringLiteral("Attribut til OPR"));
    CheckBox12 = new QCheckBox(QStringLiteral("Attribut til Z"));
    CheckBox3 = new QCheckBox(QStringLiteral("Opdatér kodetabel"));
    ComboBox3 = new QComboBox;
    ComboBox4 = new QComboBox;
    ComboBox3->setToolTip(QStringLiteral("Punktkode i database"));
    ComboBox4->setToolTip(QStringLiteral("Punktkode i database"));
    ComboBox3->setEnabled(false);
    ComboBox4->setEnabled(false);
    ComboBox6 = new QComboBox;
    ComboBox6->addItems({QStringLiteral("UTF-8"), QStringLiteral("ANSI")});
    sl->addWidget(CheckBox1, 0, 0);
    sl->addWidget(CheckBox6, 1, 0);
    sl->addWidget(CheckBox7, 2, 0);
    sl->addWidget(CheckBox4, 3, 0);
    sl->addWidget(CheckBox13, 4, 0);
    sl->addWidget(CheckBox3, 5, 0);
    sl->addWidget(CheckBox11, 0, 1);
    sl->addWidget(ComboBox3, 0, 2);
    sl->addWidget(CheckBox12, 1, 1);
    sl->addWidget(ComboBox4, 1, 2);
    sl->addWidget(new QLabel(QStringLiteral("Tegnsæt")), 2, 1);
    sl->addWidget(ComboBox6, 2, 2);
    sl->setRowStretch(6, 1);
    PageControl1->addTab(settings, QStringLiteral("Indstillinger"));

    // Filter
    auto* filter = new QWidget;
    auto* fl = new QGridLayout(filter);
    filterCheck = new QCheckBox(QStringLiteral("Benyt filter"));
    ComboBox1 = new QComboBox;
    ComboBox1->setToolTip(QStringLiteral("Attribut"));
    operatorBox = new QComboBox;
    operatorBox->addItems({QStringLiteral("="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<"),
                           QStringLiteral("<="), QStringLiteral("LIKE")});
    joinerBox = new QComboBox;
    joinerBox->addItems({QStringLiteral("AND"), QStringLiteral("OR")});
    valueBox = editableCombo();
    valueBox->setToolTip(QStringLiteral("Værdi"));
    Memo1 = new QPlainTextEdit;
    SpeedButton5 = new QPushButton(QStringLiteral("Værdier"));
    SpeedButton3 = new QPushButton(QStringLiteral("Tilføj"));
    SpeedButton4 = new QPushButton(QStringLiteral("Slet"));
    fl->addWidget(filterCheck, 0, 0, 1, 2);
    fl->addWidget(ComboBox1, 1, 0);
    fl->addWidget(operatorBox, 1, 1);
    fl->addWidget(valueBox, 1, 2);
    fl->addWidget(SpeedButton5, 1, 3);
    fl->addWidget(joinerBox, 2, 0);
    fl->addWidget(SpeedButton3, 2, 1);
    fl->addWidget(SpeedButton4, 2, 2);
    fl->addWidget(Memo1, 3, 0, 1, 4);
    PageControl1->addTab(filter, QStringLiteral("Filter"));
    const auto filterControls = [this](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, operatorBox, joinerBox, valueBox, Memo1,
                                                          SpeedButton5, SpeedButton3, SpeedButton4})
            w->setEnabled(on);
    };
    filterControls(false);

    // Område
    auto* area = new QWidget;
    auto* al = new QGridLayout(area);
    CheckBox16 = new QCheckBox(QStringLiteral("Benyt område-filter"));
    // The project's axis names (tovr.par 39 and 40).
    const auto axisName = [](int entry, const char* fallback) {
        const QString v = suite().tovrPar[std::size_t(entry)].value;
        return v.trimmed().isEmpty() ? QString::fromLatin1(fallback) : v;
    };
    Label17 = new QLabel(axisName(39, "   Y"));
    Label18 = new QLabel(axisName(40, "   X"));
    p1XEdit = new QLineEdit;
    p1YEdit = new QLineEdit;
    p2XEdit = new QLineEdit;
    p2YEdit = new QLineEdit;
    mapWindowButton = new QPushButton(QStringLiteral("Kortvindue"));
    pickButton = new QPushButton(QStringLiteral("Udpeg"));
    showButton = new QPushButton(QStringLiteral("Vis"));
    showButton->setToolTip(QStringLiteral("Vis udstrækning af data"));
    al->addWidget(CheckBox16, 0, 0, 1, 3);
    al->addWidget(Label17, 1, 1);
    al->addWidget(Label18, 1, 2);
    al->addWidget(new QLabel(QStringLiteral("Min")), 2, 0);
    al->addWidget(p1XEdit, 2, 1);
    al->addWidget(p1YEdit, 2, 2);
    al->addWidget(new QLabel(QStringLiteral("Max")), 3, 0);
    al->addWidget(p2XEdit, 3, 1);
    al->addWidget(p2YEdit, 3, 2);
    al->addWidget(mapWindowButton, 4, 0);
    al->addWidget(pickButton, 4, 1);
    al->addWidget(showButton, 4, 2);
    al->setRowStretch(5, 1);
    PageControl1->addTab(area, QStringLiteral("Område"));
    const auto areaControls = [this](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{p1XEdit, p1YEdit, p2XEdit, p2YEdit, mapWindowButton, pickButton})
            w->setEnabled(on);
    };
    areaControls(false);

    CheckBox5 = new QCheckBox(QStringLiteral("Tilpas vindue"));
    startButton = new QPushButton(QStringLiteral("&Start"));
    closeButton = new QPushButton(QStringLiteral("&Luk"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CheckBox5);
    bottom->addStretch();
    bottom->addWidget(startButton);
    bottom->addWidget(closeButton);
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    v->addLayout(bottom);
    resize(720, 420);
    setPagesEnabled(false);

    connect(PngSpeedButton3, &QPushButton::clicked, this, [this] {
        QString name;
        QStringList files;
        SuiteFileDialog dlg;
        dlg.title = QStringLiteral("Åbn GIS/CAD-fil(er)");
        dlg.several = true;
        if (!SelectSuiteFile(name, dlg, &files)) return;
        if (files.isEmpty()) files << name;
        addFiles(files);
    });
    connect(PngSpeedButton1, &QPushButton::clicked, this, [this] {
        TdbConnectF db(this);
        if (db.exec() == QDialog::Accepted) addSource(db.connectionText());
    });
    connect(PngSpeedButton4, &QPushButton::clicked, this, [this] {
        if (const auto folder = SelectFolder(QStringLiteral("Åbn Mappe med GIS-filer"), QString())) addSource(*folder);
    });
    connect(PngSpeedButton2, &QPushButton::clicked, this, &Tkvp3shpF::clearAll);
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        if (col == ColCode) editCode(row);
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1) showSettingsPage();
        if (page == 2) showFilterPage();
    });
    for (QCheckBox* c : {CheckBox11, CheckBox12}) connect(c, &QCheckBox::toggled, this, &Tkvp3shpF::writeSettings);
    for (QComboBox* c : {ComboBox3, ComboBox4}) connect(c, &QComboBox::currentTextChanged, this, &Tkvp3shpF::writeSettings);
    connect(filterCheck, &QCheckBox::toggled, this, [this, filterControls](bool on) {
        filterControls(on);
        setCell(filterRow, ColFilterOn, on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { setCell(filterRow, ColFilter, Memo1->toPlainText()); });
    connect(SpeedButton5, &QPushButton::clicked, this, &Tkvp3shpF::fillValues);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tkvp3shpF::addFilterTerm);
    connect(SpeedButton4, &QPushButton::clicked, Memo1, &QPlainTextEdit::clear);
    connect(CheckBox16, &QCheckBox::toggled, this, areaControls);
    connect(mapWindowButton, &QPushButton::clicked, this, [this] {
        if (!mapWindow) return;
        double a = 0, b = 0, c = 0, e = 0;
        mapWindow(a, b, c, e);
        setArea(a, b, c, e);
    });
    connect(pickButton, &QPushButton::clicked, this, [this] {
        if (startAreaPick) startAreaPick();
    });
    connect(showButton, &QPushButton::clicked, this, &Tkvp3shpF::showExtent);
    connect(startButton, &QPushButton::clicked, this, &Tkvp3shpF::startImport);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void Tkvp3shpF::setPagesEnabled(bool on) {
    for (int i = 1; i <= 3; ++i) PageControl1->setTabEnabled(i, on);
}

QString Tkvp3shpF::cell(int row, int col) const {
    const QTableWidgetItem* i = StringGrid1->item(row, col);
    return i ? i->text() : QString();
}

void Tkvp3shpF::setCell(int row, int col, const QString& text) {
    if (row < 1 || row >= StringGrid1->rowCount()) return;
    auto* item = StringGrid1->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        if (col != ColCode) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        StringGrid1->setItem(row, col, item);
    }
    item->setText(text);
}

QString Tkvp3shpF::sourceOf(int row) const {
    return row >= 0 && row < fullNames.size() && !fullNames[row].isEmpty() ? fullNames[row] : cell(row, ColSource);
}

void Tkvp3shpF::setArea(double firstMin, double secondMin, double firstMax, double secondMax) {
    p1XEdit->setText(FormatCoord(firstMin).trimmed());
    p1YEdit->setText(FormatCoord(secondMin).trimmed());
    p2XEdit->setText(FormatCoord(firstMax).trimmed());
    p2YEdit->setText(FormatCoord(secondMax).trimmed());
}

void Tkvp3shpF::prepareShow() {
    if (mapWindow) {
        double a = 0, b = 0, c = 0, e = 0;
        mapWindow(a, b, c, e);
        setArea(a, b, c, e);
    }
    for (int c = ColCode; c <= ColCount; ++c) setCell(1, c, QString());
    StringGrid1->setRowCount(2);
    while (fullNames.size() > 2) fullNames.removeLast();
}

void Tkvp3shpF::appendRow(const QString& code, const QString& ds, const QString& driver, const QString& layer,
                          const QString& geom, const QString& count) {
    const int row = StringGrid1->rowCount() - 1;
    while (fullNames.size() <= row) fullNames << QString();
    fullNames[row] = ds;
    const QStringList texts{code, ogr::withoutPassword(ds), driver, layer, geom, count};
    for (int c = 0; c < texts.size(); ++c) setCell(row, c, texts[c]);
    for (int c = ColOprOn; c < ColumnCount; ++c) setCell(row, c, QString());
    StringGrid1->setRowCount(row + 2);
}

void Tkvp3shpF::addFiles(const QStringList& files) {
    const auto rows = ogr::rowsForFiles(files, CheckBox3->isChecked(),
                                        [this](const QString&, const QStringList& layers) {
                                            return TselLayerF::choose(layers, this);
                                        });
    if (!rows) return;
    StringGrid1->setRowCount(2);
    fullNames.clear();
    for (const ogr::GisImportRow& r : *rows)
        appendRow(r.code, r.dsName, r.driver, r.layer, r.geometryType, QString::number(r.count));
    refreshCodeAttributes(drawing());
    if (!rows->isEmpty()) {
        setPagesEnabled(true);
        StringGrid1->setRowCount(StringGrid1->rowCount() - 1);
        StringGrid1->setCurrentCell(StringGrid1->rowCount() - 1, 0);
    }
    rowCounter = int(rows->size()) + 1;
}

void Tkvp3shpF::addSource(const QString& dsName) {
    bool ok = false;
    QStringList layers = ogr::getShapeLayers(dsName, ok);
    if (!ok || layers.isEmpty()) return;
    if (layers.size() > 1) {
        layers.sort();
        const auto chosen = TselLayerF::choose(layers, this);
        if (!chosen) return;
        layers = *chosen;
    }
    if (StringGrid1->rowCount() < 2 || !cell(StringGrid1->rowCount() - 1, ColSource).isEmpty())
        StringGrid1->setRowCount(StringGrid1->rowCount() + 1);
    for (const QString& l : layers) {
        ogr::ShapeFileInfo info;
        ogr::getShapeFileInfo(dsName, l, info);
        appendRow(QString::number(rowCounter + 102), dsName, info.driver, l, info.geometryType,
                  QString::number(info.count));
        ++rowCounter;
    }
    StringGrid1->setRowCount(StringGrid1->rowCount() - 1);
    StringGrid1->setCurrentCell(StringGrid1->rowCount() - 1, 0);
    setPagesEnabled(true);
}

void Tkvp3shpF::editCode(int row) {
    if (row < 1 || row >= StringGrid1->rowCount() || cell(row, ColSource).isEmpty()) return;
    TdefCodeF dialog(cell(row, ColCode), sourceOf(row), this);
    if (dialog.exec() == QDialog::Accepted) setCell(row, ColCode, dialog.code());
}

void Tkvp3shpF::clearAll() {
    StringGrid1->clearContents();
    StringGrid1->setRowCount(2);
    fullNames.clear();
    ComboBox1->clear();
    valueBox->clear();
    ComboBox3->clear();
    ComboBox4->clear();
    for (QCheckBox* c : {filterCheck, CheckBox4, CheckBox11, CheckBox12, CheckBox13}) c->setChecked(false);
    setPagesEnabled(false);
    rowCounter = 0;
}

void Tkvp3shpF::showSettingsPage() {
    settingsRow = std::max(1, StringGrid1->currentRow());
    const QString ds = sourceOf(settingsRow);
    if (ds.isEmpty()) return;
    const QStringList fields = ogr::getShapeFields(ds, cell(settingsRow, ColLayer));
    const QString opr = cell(settingsRow, ColOpr), z = cell(settingsRow, ColZ);
    const bool oprOn = cell(settingsRow, ColOprOn) == QLatin1String("1");
    const bool zOn = cell(settingsRow, ColZOn) == QLatin1String("1");
    for (QComboBox* c : {ComboBox3, ComboBox4}) {
        const QSignalBlocker block(c);
        c->clear();
        c->addItems(fields);
    }
    {
        const QSignalBlocker b1(ComboBox3), b2(ComboBox4), b3(CheckBox11), b4(CheckBox12);
        ComboBox3->setCurrentText(opr);
        ComboBox4->setCurrentText(z);
        CheckBox11->setChecked(oprOn);
        CheckBox12->setChecked(zOn);
    }
    ComboBox3->setEnabled(oprOn);
    ComboBox4->setEnabled(zOn);
}

void Tkvp3shpF::writeSettings() {
    ComboBox3->setEnabled(CheckBox11->isChecked());
    ComboBox4->setEnabled(CheckBox12->isChecked());
    setCell(settingsRow, ColOprOn, CheckBox11->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    setCell(settingsRow, ColOpr, ComboBox3->currentText());
    setCell(settingsRow, ColZOn, CheckBox12->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    setCell(settingsRow, ColZ, ComboBox4->currentText());
}

void Tkvp3shpF::showFilterPage() {
    filterRow = std::max(1, StringGrid1->currentRow());
    const QString ds = sourceOf(filterRow);
    if (ds.isEmpty()) return;
    ComboBox1->clear();
    ComboBox1->addItems(ogr::getShapeFields(ds, cell(filterRow, ColLayer)));
    const QString memo = cell(filterRow, ColFilter);
    const bool on = cell(filterRow, ColFilterOn) == QLatin1String("1");
    Memo1->setPlainText(memo);
    filterCheck->setChecked(on);
}

void Tkvp3shpF::fillValues() {
    if (ComboBox1->currentText().isEmpty()) {
        dialogServices().ShowError(QStringLiteral("Vælg attribut"));
        return;
    }
    valueBox->clear();
    valueBox->addItems(ogr::getShapeUniqValues(sourceOf(filterRow), cell(filterRow, ColLayer), ComboBox1->currentText()));
    if (valueBox->count() > 0) valueBox->setCurrentIndex(0);
}

void Tkvp3shpF::addFilterTerm() {
    const QString attribute = ComboBox1->currentText();
    if (attribute.isEmpty()) {
        dialogServices().ShowError(QStringLiteral("Vælg attribut"));
        return;
    }
    QString type;
    int width = 0, precision = 0;
    ogr::getShapeFieldType(sourceOf(filterRow), cell(filterRow, ColLayer), attribute, type, width, precision);
    const QString term = ogr::filterCondition(attribute, operatorBox->currentText(), valueBox->currentText(),
                                              type == QLatin1String("String"));
    QStringList lines = Memo1->toPlainText().split(QLatin1Char('\n'));
    if (lines.isEmpty()) lines << QString();
    if (lines[0].contains(QLatin1Char(')'))) lines[0] += QLatin1Char(' ') + joinerBox->currentText() + QLatin1Char(' ');
    lines[0] += term;
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void Tkvp3shpF::showExtent() {
    const int row = std::max(1, StringGrid1->currentRow());
    ogr::ShapeFileInfo info;
    if (sourceOf(row).isEmpty() || !ogr::getShapeFileInfo(sourceOf(row), cell(row, ColLayer), info) || !info.extentKnown)
        return;
    DrawingState& d = drawing();
    const double corners[5][2] = {{-info.minX, info.minY},
                                  {-info.maxX, info.minY},
                                  {-info.maxX, info.maxY},
                                  {-info.minX, info.maxY},
                                  {-info.minX, info.minY}};
    d.curOprind = getDefaultOrigin(d);
    for (int i = 0; i < 5; ++i) {
        d.curPktnr = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
        d.curPkode = MakePktnr(d.activeCode, i == 4 ? u'8' : u'1', u'0');
        d.curX = corners[i][0];
        d.curY = corners[i][1];
        d.curZ = undefReal;
        punkttype* after = d.pointTail;
        newPoint(d, after);
    }
    if (importDone) importDone(false);
}

int Tkvp3shpF::startImport() {
    DrawingState& d = drawing();
    shellServices().wr_status(QStringLiteral("Indlæs data"));
    if (takeUndoCopy) takeUndoCopy();
    shellServices().wr_status(QStringLiteral("Vent ... Henter data ..."));
    ogr::GisImportSettings s;
    ogr::ImportOptions& o = s.options;
    o.swap = CheckBox1->isChecked();
    o.sign1 = CheckBox6->isChecked();
    o.sign2 = CheckBox7->isChecked();
    o.readAttributes = CheckBox4->isChecked();
    o.infoLines = CheckBox13->isChecked();
    o.charset = ComboBox6->currentText();
    o.areaFilter = CheckBox16->isChecked();
    if (o.areaFilter) {
        const auto real = [](const QLineEdit* e) {
            double v = undefReal;
            int pos = 1, status = 0;
            ReadRealField(e->text(), v, pos, status);
            return v;
        };
        o.p1X = real(p1XEdit);
        o.p1Y = real(p1YEdit);
        o.p2X = real(p2XEdit);
        o.p2Y = real(p2YEdit);
    }
    QList<ogr::GisImportRow> rows;
    for (int r = 1; r < StringGrid1->rowCount(); ++r) {
        if (cell(r, ColSource).trimmed().isEmpty()) continue;
        ogr::GisImportRow row;
        row.code = cell(r, ColCode);
        row.dsName = sourceOf(r);
        row.driver = cell(r, ColDriver);
        row.layer = cell(r, ColLayer);
        row.originFromAttribute = cell(r, ColOprOn) == QLatin1String("1");
        row.originField = cell(r, ColOpr);
        row.heightFromAttribute = cell(r, ColZOn) == QLatin1String("1");
        row.heightField = cell(r, ColZ);
        row.useFilter = cell(r, ColFilterOn) != QLatin1String("0");
        row.filter = cell(r, ColFilter);
        rows << row;
    }
    const int added = ogr::runGisImport(d, rows, s);
    if (importDone) importDone(CheckBox5->isChecked());
    if (added > 0)
        commandServices().info_win(QStringLiteral("Konvertering afsluttet...\n\r") + QString::number(added) +
                                   QStringLiteral(" punkter indlæst"));
    return added;
}

} // namespace kvp
