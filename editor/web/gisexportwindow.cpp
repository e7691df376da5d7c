/*
 * Shows the codes to export in an editable grid, with tabs for the output format and the attribute
 * fields, and starts the export. Data goes in through setRows() and setFolder(); on Start, rows()
 * and settings() read the controls back, so the user's edits in the grid count. start() checks the
 * EPSG code first and then hands everything to ogr::runGisExport(). The window stays open
 * afterwards, so another export can follow.
 */
#include "editor/web/gisexportwindow.h"

#include "common/data/suitestate.h"
#include "common/dialogs/folderchooser.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/web/gisimportwindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvp {

// Most widgets are made without a parent; the layouts and the tab widget adopt them, so the dialog
// ends up owning them all and deletes them with itself.
Tkvp2shpF::Tkvp2shpF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Export - GIS"));
    // The setting replaces the caption only when it holds more than blanks, and is then used
    // untrimmed.
    const QString codeLabel = suite().tovrPar[38].value.trimmed().isEmpty() ? QStringLiteral("   Kode")
                                                                             : suite().tovrPar[38].value;
    StringGrid1 = new QTableWidget(0, 4);
    StringGrid1->setHorizontalHeaderLabels(
        {codeLabel, QStringLiteral("Beskrivelse"), QStringLiteral("Tema"), QStringLiteral("Geometri")});
    StringGrid1->verticalHeader()->hide();

    PageControl1 = new QTabWidget;
    auto* files = new QWidget;
    auto* fl = new QGridLayout(files);
    RadioButton1 = new QRadioButton(QStringLiteral("Shape"));
    RadioButton3 = new QRadioButton(QStringLiteral("GML"));
    RadioButton4 = new QRadioButton(QStringLiteral("GeoJSON"));
    RadioButton1->setChecked(true);
    auto* folderGroup = new QGroupBox(QStringLiteral("Output mappe"));
    auto* folderRow = new QHBoxLayout(folderGroup);
    kvpfil = new QLineEdit;
    PngSpeedButton2 = new QPushButton(QStringLiteral("..."));
    folderRow->addWidget(kvpfil);
    folderRow->addWidget(PngSpeedButton2);
    fl->addWidget(RadioButton1, 0, 0);
    fl->addWidget(RadioButton3, 0, 1);
    fl->addWidget(RadioButton4, 0, 2);
    fl->addWidget(folderGroup, 1, 0, 1, 3);
    fl->setRowStretch(2, 1);
    PageControl1->addTab(files, QStringLiteral("Filer"));

    auto* db = new QWidget;
    auto* dl = new QVBoxLayout(db);
    RadioButton2 = new QRadioButton(QStringLiteral("PostGIS Database"));
    auto* pgGroup = new QGroupBox(QStringLiteral("PostGIS Featureklasse"));
    auto* pgRow = new QHBoxLayout(pgGroup);
    PngSpeedButton1 = new QPushButton(QStringLiteral("Åbn database"));
    PngSpeedButton1->setToolTip(QStringLiteral("Åbn database"));
    Label1 = new QLabel;
    pgRow->addWidget(PngSpeedButton1);
    pgRow->addWidget(Label1, 1);
    // toggled() comes only on a change, so the state that fits the preselected Shape button is set
    // by hand.
    pgGroup->setEnabled(false);
    // Writing to a database is not offered: the file formats take precedence.
    RadioButton2->setEnabled(false);
    dl->addWidget(RadioButton2);
    dl->addWidget(pgGroup);
    dl->addStretch();
    PageControl1->addTab(db, QStringLiteral("Database"));
    // Radio buttons exclude each other by themselves only under the same parent. These four sit on
    // two tabs, so they need a common group.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton1, RadioButton3, RadioButton4, RadioButton2}) group->addButton(r);
    connect(RadioButton2, &QRadioButton::toggled, this, [folderGroup, pgGroup](bool on) {
        pgGroup->setEnabled(on);
        folderGroup->setEnabled(!on);
    });

    auto* fields = new QWidget;
    auto* al = new QGridLayout(fields);
    Edit7 = new QLineEdit(QStringLiteral("25832"));
    Edit9 = new QLineEdit;
    // Makes one row of a tick box and its field name. The pointers are taken by reference because
    // the lambda sets the members themselves; the captions go through fromUtf8 so that they may
    // hold Danish letters.
    const auto pair = [&](int row, QCheckBox*& box, QLineEdit*& edit, const char* caption, const char* name) {
        box = new QCheckBox(QString::fromUtf8(caption));
        edit = new QLineEdit(QString::fromLatin1(name));
        al->addWidget(box, row, 0);
        al->addWidget(edit, row, 1);
    };
    al->addWidget(new QLabel(QStringLiteral("EPSG-Kode")), 0, 0);
    al->addWidget(Edit7, 0, 1);
    al->addWidget(new QLabel(QStringLiteral("Id (OBJNO)")), 1, 0);
    al->addWidget(Edit9, 1, 1);
    pair(2, CheckBox1, Edit8, "Punktnr (PNR)", "PNR");
    pair(3, CheckBox5, Edit1, "Oprindelse (OPR)", "OPR");
    pair(4, CheckBox10, Edit3, "Kote (Z)", "Z");
    pair(5, CheckBox14, Edit2, "Kode (KODE)", "KODE");
    pair(6, CheckBox15, Edit4, "Kodetekst (KTEXT)", "KTEXT");
    CheckBox18 = new QCheckBox(QStringLiteral("Info (INFO)"));
    al->addWidget(CheckBox18, 7, 0);
    // The doubled ampersand shows as one; a single one would mark a shortcut key.
    CheckBox2 = new QCheckBox(QStringLiteral("Ombyt 1. && 2. koord."));
    CheckBox8 = new QCheckBox(QStringLiteral("Skift fortegn på 1. koord."));
    CheckBox9 = new QCheckBox(QStringLiteral("Skift fortegn på 2. koord."));
    CheckBox3 = new QCheckBox(QStringLiteral("3D"));
    CheckBox3->setToolTip(QStringLiteral("Konvertér 3D (inkl. Z)"));
    CheckBox4 = new QCheckBox(QStringLiteral("Overskriv altid"));
    al->addWidget(CheckBox2, 0, 2);
    al->addWidget(CheckBox8, 1, 2);
    al->addWidget(CheckBox9, 2, 2);
    al->addWidget(CheckBox3, 3, 2);
    al->addWidget(CheckBox4, 4, 2);
    PageControl1->addTab(fields, QStringLiteral("Attributter"));

    startButton = new QPushButton(QStringLiteral("&Start"));
    closeButton = new QPushButton(QStringLiteral("&Luk"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(startButton);
    bottom->addWidget(closeButton);
    auto* v = new QVBoxLayout(this);
    v->addWidget(StringGrid1, 1);
    v->addWidget(PageControl1);
    v->addLayout(bottom);
    resize(640, 520);

    connect(PngSpeedButton2, &QPushButton::clicked, this, [this] {
        // Without a chosen folder the result is empty and the old text stays.
        if (const auto f = SelectFolder(QStringLiteral("Vælg output mappe"), kvpfil->text())) kvpfil->setText(*f);
    });
    connect(PngSpeedButton1, &QPushButton::clicked, this, [this] {
        TdbConnectF dbForm(this);
        if (dbForm.exec() == QDialog::Accepted) {
            // dsname keeps the full connection text, while the label shows it without the
            // password. Cancelling the dialog forgets an earlier connection as well.
            dsname = dbForm.connectionText();
            Label1->setText(ogr::withoutPassword(dsname));
        } else {
            dsname.clear();
            Label1->clear();
        }
    });
    connect(startButton, &QPushButton::clicked, this, &Tkvp2shpF::start);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void Tkvp2shpF::setRows(const QList<ogr::GisExportRow>& rows) {
    StringGrid1->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList texts{rows[r].code, rows[r].description, rows[r].feature, rows[r].geometry};
        // The table takes ownership of each item and deletes the one it replaces, so setRows() can
        // be called again.
        for (int c = 0; c < 4; ++c) StringGrid1->setItem(r, c, new QTableWidgetItem(texts[c]));
    }
    // At a width of 600 the columns get 75, 200, 200 and 75, which leaves 50 free. The widths are
    // worked out from the viewport as it is during this call.
    const int w = StringGrid1->viewport()->width();
    StringGrid1->setColumnWidth(0, w / 8);
    StringGrid1->setColumnWidth(1, w / 3);
    StringGrid1->setColumnWidth(2, w / 3);
    StringGrid1->setColumnWidth(3, w / 8);
}

void Tkvp2shpF::setFolder(const QString& folder) { kvpfil->setText(folder); }

QList<ogr::GisExportRow> Tkvp2shpF::rows() const {
    QList<ogr::GisExportRow> out;
    const auto text = [this](int r, int c) {
        const QTableWidgetItem* i = StringGrid1->item(r, c);
        // A cell without an item gives a null pointer and is read as empty text.
        return i ? i->text().trimmed() : QString();
    };
    // The column order here must match the one in setRows(), code, description, feature and
    // geometry, or the values land in the wrong fields. Rows with empty cells are passed on too.
    for (int r = 0; r < StringGrid1->rowCount(); ++r) out.append({text(r, 0), text(r, 1), text(r, 2), text(r, 3)});
    return out;
}

ogr::GisExportSettings Tkvp2shpF::settings() const {
    ogr::GisExportSettings s;
    // These are OGR's own driver names and must be spelt exactly so. Shapefile is the fallback
    // when neither GML nor GeoJSON is chosen.
    s.driver = RadioButton3->isChecked()   ? QStringLiteral("GML")
               : RadioButton4->isChecked() ? QStringLiteral("GeoJSON")
                                           : QStringLiteral("ESRI Shapefile");
    s.folder = kvpfil->text();
    s.threeD = CheckBox3->isChecked();
    s.overwriteAlways = CheckBox4->isChecked();
    ogr::ExportOptions& f = s.fields;
    // A blank field name falls back to the standard one. Edit9 starts empty, so the id field is
    // "OBJNO" until the user types another.
    const auto name = [](const QLineEdit* e, const char* fallback) {
        return e->text().trimmed().isEmpty() ? QString::fromLatin1(fallback) : e->text().trimmed();
    };
    f.idField = name(Edit9, "OBJNO");
    f.pnrField = name(Edit8, "PNR");
    f.oprField = name(Edit1, "OPR");
    f.zField = name(Edit3, "Z");
    f.kodeField = name(Edit2, "KODE");
    f.ktextField = name(Edit4, "KTEXT");
    f.pointNumber = CheckBox1->isChecked();
    f.origin = CheckBox5->isChecked();
    f.height = CheckBox10->isChecked();
    f.codeField = CheckBox14->isChecked();
    f.codeText = CheckBox15->isChecked();
    f.info = CheckBox18->isChecked();
    f.swap = CheckBox2->isChecked();
    f.sign1 = CheckBox8->isChecked();
    f.sign2 = CheckBox9->isChecked();
    bool ok = false;
    const int epsg = Edit7->text().trimmed().toInt(&ok);
    // start() turns away a text that is not a number before it gets here; this default serves a
    // direct call of settings().
    f.epsg = ok ? epsg : 25832;
    return s;
}

// Gives false when the EPSG text is refused, otherwise the result of the export. The Start button
// ignores the value, so it matters only to code that calls start() itself.
bool Tkvp2shpF::start() {
    bool ok = false;
    // Only the form is checked: " 25832 " passes after trimming, "25832.0" and an empty field do
    // not, and any whole number that fits an int is accepted.
    Edit7->text().trimmed().toInt(&ok);
    if (!ok) {
        dialogServices().ShowError(QStringLiteral("'") + Edit7->text() + QStringLiteral("' er ikke et gyldigt heltal"));
        return false;
    }
    return ogr::runGisExport(drawing(), rows(), settings());
}

} // namespace kvp
