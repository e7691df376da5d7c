/*
 * Writes the points of chosen catalogues to a text file, in fixed columns or as separated values.
 * The constructor builds the pages from the suite tables. After that the widgets hold the user's
 * choices, and options() gathers them for both the checks and the run. Every edit of a start or
 * end column passes through ColumnChanged, which writes all rows back in order. A run refills the
 * code table shared through suite(), saves the columns, and only then makes and writes the lines.
 */
#include "shell/forms/printpointsform.h"

#include "common/data/codetable.h"
#include "common/data/filekinds.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/dropfiles.h"
#include "common/dialogs/errorwindow.h"
#include "shell/formregistry.h"
#include "shell/forms/filelistpopup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::shell {

namespace {

// The same numbers serve the rows on "Format" and the boxes on "CSV", so a new row has to fit
// both. Rows 0 to 4 take their names from the suite tables; anything above 6 becomes "Middelfejl".
QString RowName(const SuiteTables& s, int row) {
    switch (row) {
    case 0: return s.colPktnr.trimmed();
    case 1: return s.colKode.trimmed();
    case 2: return s.colFirst.trimmed();
    case 3: return s.colSecond.trimmed();
    case 4: return s.colThird.trimmed();
    case 5: return QStringLiteral("Oprindelse");
    case 6: return QStringLiteral("Kodetekst");
    default: return QStringLiteral("Middelfejl");
    }
}

} // namespace

Tprintpktfrm::Tprintpktfrm(QWidget* owner) : TModuleForm(QStringLiteral("Kvp --> Tekst-fil"), owner) {
    const SuiteTables& s = suite();
    ListBox1 = addFileList(QStringLiteral("Punktkataloger"), kindCatalogue, QStringLiteral("Åbn Punktkatalog(er)"));
    kodfil = addFileField(QStringLiteral("Kode-tabel"), FieldRole::Input, kindCodeTable, QStringLiteral("Åbn kodefil"));
    resfil = addFileField(QStringLiteral("Ny tekst-fil"), FieldRole::Output, kindResult,
                          QStringLiteral("Åbn Resultat-fil"), true);
    // A blank entry 160 falls back to its default. The field is filled only when the completed
    // name is an existing file, so an outdated setting leaves it empty.
    QString table = s.tovrPar[160].value.trimmed();
    if (table.isEmpty()) table = TovrParDefault(160).trimmed();
    const QString tablePath = ExpandSuiteFileName(table, kindCodeTable, s);
    kodfil->setText(!table.isEmpty() && QFileInfo(tablePath).isFile() ? tablePath : QString());
    resfil->setText(DefaultFileName(kindResult, s));

    auto* typeBox = new QGroupBox(QStringLiteral("Type"), FilesPage);
    auto* typeLayout = new QVBoxLayout(typeBox);
    // The ids 0 and 1 matter: options() and RadioGroup1Click() both take id 1 as separated values.
    RadioGroup1 = new QButtonGroup(this);
    const QString types[] = {QStringLiteral("Fast format"), QStringLiteral("Komma-separeret (csv)")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(types[i], typeBox);
        RadioGroup1->addButton(b, i);
        typeLayout->addWidget(b);
    }
    RadioGroup1->button(0)->setChecked(true);
    CheckBox1 = new QCheckBox(QStringLiteral("1. linje felt-navne"), FilesPage);
    StatusLabel = new QLabel(this);
    if (auto* form = qobject_cast<QFormLayout*>(FilesPage->layout())) {
        form->addRow(typeBox);
        form->addRow(CheckBox1);
    }
    if (auto* main = qobject_cast<QVBoxLayout*>(layout())) main->insertWidget(1, StatusLabel);

    // Page "Format": one row per field.
    FormatPage = new QWidget(Pages);
    auto* grid = new QGridLayout(FormatPage);
    const QString heads[] = {QString(), QStringLiteral("Start"), QStringLiteral("Slut"), QStringLiteral("Bredde"),
                             QStringLiteral("Dec.")};
    for (int c = 0; c < 5; ++c)
        grid->addWidget(new QLabel(heads[c], FormatPage), 0, c);
    const auto columns = PrintColumnsFromSettings(s);
    for (int r = 0; r < printColumnRows; ++r) {
        const std::size_t i = std::size_t(r);
        ud[i] = new QCheckBox(FormatPage);
        ud[i]->setChecked(true);
        labels[i] = new QLabel(RowName(s, r), FormatPage);
        start[i] = new QSpinBox(FormatPage);
        slut[i] = new QSpinBox(FormatPage);
        // The range comes before the values, since a spin box clips what it is given. Without
        // keyboard tracking, typing 12 reports only 12 and not 1 first, which would shift other
        // columns midway.
        for (QSpinBox* b : {start[i], slut[i]}) {
            b->setRange(1, printMaxColumn);
            b->setKeyboardTracking(false);
        }
        // Set before the signals are connected: ColumnChanged reads every row, and the later rows
        // have no spin boxes yet.
        start[i]->setValue(columns[i].start);
        slut[i]->setValue(columns[i].end);
        bredde[i] = new QLineEdit(FormatPage);
        bredde[i]->setReadOnly(true);
        auto* box = new QHBoxLayout;
        box->addWidget(ud[i]);
        box->addWidget(labels[i]);
        grid->addLayout(box, r + 1, 0);
        grid->addWidget(start[i], r + 1, 1);
        grid->addWidget(slut[i], r + 1, 2);
        grid->addWidget(bredde[i], r + 1, 3);
        connect(start[i], &QSpinBox::valueChanged, this, [this] { ColumnChanged(true); });
        connect(slut[i], &QSpinBox::valueChanged, this, [this] { ColumnChanged(false); });
        // Only rows 2, 3 and 4 have decimals. The three fields are created after this loop, which
        // works because the box was ticked before the connection and cannot toggle again until the
        // form is in use.
        connect(ud[i], &QCheckBox::toggled, this, [this, i](bool on) {
            start[i]->setEnabled(on);
            slut[i]->setEnabled(on);
            bredde[i]->setEnabled(on);
            if (i == 2) ydec->setEnabled(on);
            if (i == 3) xdec->setEnabled(on);
            if (i == 4) zdec->setEnabled(on);
        });
        // The last row is hidden but still built, because ColumnChanged and options() go through
        // all rows and would meet null pointers otherwise.
        if (r == printColumnRows - 1)
            for (QWidget* w : {static_cast<QWidget*>(ud[i]), static_cast<QWidget*>(labels[i]),
                               static_cast<QWidget*>(start[i]), static_cast<QWidget*>(slut[i]),
                               static_cast<QWidget*>(bredde[i])})
                w->hide();
    }
    // Geographic coordinates have their own number of decimals. The three fields are for display
    // only; options() does not read them.
    const bool geo = s.coordSystem.trimmed().toUpper() == QLatin1String("GEO");
    ydec = new QLineEdit(QString::number(geo ? s.geoDecimals : s.coordDecimals), FormatPage);
    xdec = new QLineEdit(ydec->text(), FormatPage);
    zdec = new QLineEdit(QString::number(s.heightDecimals), FormatPage);
    for (int k = 0; k < 3; ++k) {
        QLineEdit* e = k == 0 ? ydec : k == 1 ? xdec : zdec;
        e->setReadOnly(true);
        grid->addWidget(e, 3 + k, 4);
    }
    grid->setRowStretch(printColumnRows + 1, 1);
    Pages->addTab(FormatPage, QStringLiteral("Format"));

    // Page "CSV".
    CsvPage = new QWidget(Pages);
    auto* csv = new QFormLayout(CsvPage);
    ComboBox2 = new QComboBox(CsvPage);
    ComboBox2->addItems({",", ";", ":", "|", "!", "#", "*", "+", ""});
    ComboBox1 = new QComboBox(CsvPage);
    ComboBox1->addItems({".", ","});
    csv->addRow(QStringLiteral("Skilletegn"), ComboBox2);
    csv->addRow(QStringLiteral("Decimaltegn"), ComboBox1);
    auto* fieldsBox = new QGroupBox(QStringLiteral("Felter i CSV-fil"), CsvPage);
    auto* fieldsLayout = new QVBoxLayout(fieldsBox);
    for (int f = 0; f < printFieldCount; ++f) {
        udCsv[std::size_t(f)] = new QCheckBox(RowName(s, f), fieldsBox);
        udCsv[std::size_t(f)]->setChecked(true);
        fieldsLayout->addWidget(udCsv[std::size_t(f)]);
    }
    ud81 = new QCheckBox(QStringLiteral("Ekstra"), fieldsBox);
    fieldsLayout->addWidget(ud81);
    csv->addRow(fieldsBox);
    Edit1 = new QLineEdit(CsvPage);
    csv->addRow(QStringLiteral("Linje præfiks"), Edit1);
    CheckBox2 = new QCheckBox(QStringLiteral("Ombyt X/Y"), CsvPage);
    CheckBox2->setEnabled(false); // the separated fields keep the catalogue's order
    csv->addRow(CheckBox2);
    Pages->addTab(CsvPage, QStringLiteral("CSV"));
    // Hidden by hand to match the fixed format chosen above: idClicked comes from the user's
    // clicks, not from setChecked, so RadioGroup1Click has not run.
    Pages->setTabVisible(Pages->indexOf(CsvPage), false);
    connect(RadioGroup1, &QButtonGroup::idClicked, this, &Tprintpktfrm::RadioGroup1Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &Tprintpktfrm::ComboBox1Change);

    // The list: dropped files appended, the edit button takes the only entry.
    DropTarget = new TDragFilesTrg(this);
    DropTarget->setTarget(ListBox1->List);
    connect(DropTarget, &TDragFilesTrg::OnDrop, this, [this](TDragFilesTrg* t) { ListBox1->addNames(t->FileList()); });
    // Drops the list field's own answer to the button, leaving the click to the lambda below.
    disconnect(ListBox1->EditButton, nullptr, ListBox1, nullptr);
    connect(ListBox1->EditButton, &QToolButton::clicked, this, [this] {
        // A single entry needs no selecting first. With two or more entries and none selected,
        // nothing is picked on the user's behalf.
        if (ListBox1->List->count() == 1 && ListBox1->List->selectedItems().isEmpty())
            ListBox1->List->setCurrentRow(0);
        ListBox1->EditClick();
    });

    // "Rediger" edits the selected entry only; "Fjern" removes it.
    AddFileListPopup(ListBox1, [this] { ListBox1->RemoveClick(); }, [this] { ListBox1->EditClick(); });

    Pages->setCurrentIndex(0);
    // The stored columns were set before the signals were connected, so this first call orders
    // them and fills in the widths.
    ColumnChanged(true);
    Change();
}

// All rows are handed over as in use, ticked or not, so a row switched off keeps its place in the
// order. The argument tells KeepStartBeforeEnd which side the user moved.
void Tprintpktfrm::ColumnChanged(bool startChanged) {
    std::array<PrintColumn, printColumnRows> c{};
    for (std::size_t i = 0; i < c.size(); ++i)
        c[i] = {true, start[i]->value(), slut[i]->value()};
    KeepStartBeforeEnd(c, startChanged);
    for (std::size_t i = 0; i < c.size(); ++i) {
        // Without the blockers each setValue would call this method again while some rows still
        // hold old values.
        const QSignalBlocker b1(start[i]), b2(slut[i]);
        start[i]->setValue(c[i].start);
        slut[i]->setValue(c[i].end);
        bredde[i]->setText(QString::number(c[i].width()));
    }
}

// Only the tabs change; what was entered on the page now hidden stays and returns with it.
void Tprintpktfrm::RadioGroup1Click() {
    const bool separated = RadioGroup1->checkedId() == 1;
    Pages->setTabVisible(Pages->indexOf(FormatPage), !separated);
    Pages->setTabVisible(Pages->indexOf(CsvPage), separated);
}

// Warns as soon as the decimal sign is changed. A new separator does not come through here;
// checks() asks the same question again.
void Tprintpktfrm::ComboBox1Change() {
    const QString problem = PrintPointsProblem(options());
    if (!problem.isEmpty()) ShowError(problem);
}

// Reads both pages whatever the format; the separated flag tells which part applies.
PrintPointsOptions Tprintpktfrm::options() const {
    PrintPointsOptions o;
    o.separated = RadioGroup1->checkedId() == 1;
    o.heading = CheckBox1->isChecked();
    for (std::size_t i = 0; i < o.columns.size(); ++i)
        o.columns[i] = {ud[i]->isChecked(), start[i]->value(), slut[i]->value()};
    for (std::size_t f = 0; f < udCsv.size(); ++f)
        o.separatedFields[f] = udCsv[f]->isChecked();
    o.extra = ud81->isChecked();
    o.separator = ComboBox2->currentText();
    // The test for empty text protects the index, as an empty string has no first character.
    o.decimal = ComboBox1->currentText().isEmpty() ? QChar(u'.') : ComboBox1->currentText()[0];
    o.prefix = Edit1->text();
    return o;
}

// The list file goes whichever way the window is closed through done(). A missing file does no
// harm: remove() then just returns false.
void Tprintpktfrm::done(int result) {
    QFile::remove(FileListPath(suite()));
    TModuleForm::done(result);
}

bool Tprintpktfrm::checks() {
    if (!requireName(resfil, QStringLiteral("Der skal angives navn på resultatfil"))) return false;
    if (ListBox1->names().isEmpty()) {
        ShowError(QStringLiteral("Der skal angives punktktalog(er)"));
        return false;
    }
    // Separated values whose decimal sign is the separator could not be read back.
    const QString problem = PrintPointsProblem(options());
    if (!problem.isEmpty()) {
        ShowError(problem);
        return false;
    }
    return true;
}

void Tprintpktfrm::run() {
    SuiteTables& s = suite();
    const PrintPointsOptions o = options();
    // The table is shared by the suite, so it is emptied first. Otherwise a run with a blank or
    // missing code file would print texts from a table read earlier.
    s.codeTable.fill(table_type{});
    s.codeCount = 0;
    const QString table = kodfil->text().trimmed();
    if (!table.isEmpty() && QFileInfo(ExpandSuiteFileName(table, kindCodeTable, s)).isFile())
        ReadCodeTable(table, s);
    StatusLabel->setText(QStringLiteral("Udskriver...."));
    // Saved before the writing starts, so the column layout is kept even if the result file cannot
    // be written.
    StorePrintColumns(o.columns, s);
    SaveTovrPar(s);
    const PrintPointsResult r = PrintPointLines(ListBox1->names(), o, s.codeTable, s.codeCount, s);
    if (!WritePrintPoints(resfil->text(), resfil->appendChecked(), r.lines, s)) {
        StatusLabel->clear();
        return;
    }
    StatusLabel->setText(QStringLiteral("%1 punkter udskrevet....").arg(r.points));
    // Shown last, when the file is already written: values too wide for their columns give a
    // message but do not stop the run.
    if (r.tooWide > 0) ShowError(printTooWideMessage);
}

void RegisterPrintPointsForm() {
    RegisterShellForm(QStringLiteral("Tprintpktfrm"), [](QWidget* owner, const FormPreset&) {
        Tprintpktfrm form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
