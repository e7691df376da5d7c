/*
 * Builds the window that turns delimited text files into a point catalogue. The settings page
 * previews one sample line of the first input file, and its fields become the rows of a table
 * where a combo box per row holds the field's type. Whatever rebuilds that table goes through
 * Button3Click() and setRows(), and the types are later read back by row position. options()
 * gathers the controls for the import in run(), while layoutFile() and applyLayoutFile() carry
 * most of the same settings to and from a layout file. The catalogue field has its own change
 * handler, which adds a folder test to the base form's handling.
 */
#include "shell/forms/textimportform.h"

#include "common/data/filekinds.h"
#include "common/data/projectfolder.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/smalldialogs.h"
#include "shell/core/formconventions.h"
#include "shell/formregistry.h"
#include "shell/forms/designfilesettings.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <fstream>

namespace kvp::shell {

Tkvp3eForm::Tkvp3eForm(QWidget* owner) : TModuleForm(QStringLiteral("Tekst-fil --> Kvp"), owner) {
    setObjectName(QStringLiteral("Tkvp3eForm"));
    inputListBox = addFileList(QStringLiteral("Input tekst-filer"), 20, QStringLiteral("Åbn input fil(er)"));
    inputListBox->editTakesSoleEntry = true;
    inputListBox->removeTakesSoleEntry = true;
    inputListBox->List->setAcceptDrops(true);
    inputListBox->List->viewport()->setAcceptDrops(true);
    // An item view receives its drag and drop events on the viewport, not on the list widget
    // itself, so the filter has to sit here for eventFilter() to see them.
    inputListBox->List->viewport()->installEventFilter(this);
    pktEdit = addFileField(QStringLiteral("Nyt punktkatalog"), FieldRole::Output, 8, QStringLiteral("Åbn Punktkatalog"),
                           true);
    appendKvpFil = pktEdit->Append;
    // pktEditChange() calls Change() itself and then puts its own colours on top. With the direct
    // connection left in place, Change() would run twice for each edit.
    disconnect(pktEdit, &TFileField::changed, this, &TModuleForm::Change);
    connect(pktEdit, &TFileField::changed, this, &Tkvp3eForm::pktEditChange);
    CheckBox3 = new QCheckBox(QStringLiteral("Kompakt"), FilesPage);
    CheckBox3->setToolTip(QStringLiteral("Skriv kompakt Kvp-format"));
    qobject_cast<QFormLayout*>(FilesPage->layout())->addRow(CheckBox3);

    SettingsPage = new QWidget(Pages);
    Pages->addTab(SettingsPage, QStringLiteral("Indstillinger"));
    auto* grid = new QGridLayout(SettingsPage);
    ComboBox2 = new QComboBox(SettingsPage);
    // Editable, so a separator outside this list can be typed, and applyLayoutFile() can set one
    // that a layout file brings along. The decimal sign box below is a fixed choice.
    ComboBox2->setEditable(true);
    ComboBox2->addItems({",", ";", ":", "|", "!", "#", "*", "+", "<TAB>", " "});
    ComboBox1 = new QComboBox(SettingsPage);
    ComboBox1->addItems({".", ","});
    RzSpinEdit1 = new QSpinBox(SettingsPage);
    RzSpinEdit1->setRange(0, 20);
    CheckBox2 = new QCheckBox(QStringLiteral("Geografiske koordinater"), SettingsPage);
    auto* defaults = new QGroupBox(QStringLiteral("Standardværdier"), SettingsPage);
    auto* defaultsForm = new QFormLayout(defaults);
    Edit2 = new QLineEdit(QStringLiteral("100"), defaults);
    Edit3 = new QLineEdit(QStringLiteral("1"), defaults);
    // The pattern lets digits or an empty field through, so a sign or a decimal point can't be
    // typed.
    Edit3->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit3));
    defaultsForm->addRow(QStringLiteral("Kode"), Edit2);
    defaultsForm->addRow(QStringLiteral("Start\npunktnr."), Edit3);
    RzSpinEdit2 = new QSpinBox(SettingsPage);
    RzSpinEdit2->setRange(1, 1000);
    RzSpinEdit2->setValue(1);
    Button3 = new QPushButton(QStringLiteral("Opdater"), SettingsPage);
    CheckBox1 = new QCheckBox(QStringLiteral("Vis felt-navne"), SettingsPage);
    ValueListEditor1 = new QTableWidget(0, 2, SettingsPage);
    ValueListEditor1->setToolTip(QStringLiteral("Vælg  felter/typer for data"));
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Skilletegn"), ComboBox2);
    left->addRow(QStringLiteral("Decimaltegn"), ComboBox1);
    left->addRow(QStringLiteral("Antal linjer der\noverspringes"), RzSpinEdit1);
    left->addRow(CheckBox2);
    auto* sample = new QHBoxLayout;
    sample->addWidget(new QLabel(QStringLiteral("Vis\nlinje"), SettingsPage));
    sample->addWidget(RzSpinEdit2);
    sample->addWidget(Button3);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addLayout(left);
    leftColumn->addWidget(defaults);
    leftColumn->addLayout(sample);
    leftColumn->addWidget(CheckBox1);
    leftColumn->addStretch();
    grid->addLayout(leftColumn, 0, 0);
    grid->addWidget(ValueListEditor1, 0, 1);
    grid->setColumnStretch(1, 1);

    // The layout-file buttons sit with Start and Close, below the pages.
    PngSpeedButton8 = new QPushButton(QStringLiteral("Åbn fil med opsætning"), this);
    PngSpeedButton6 = new QPushButton(QStringLiteral("Gem fil med opsætning"), this);
    // Relies on the base form's layout having its button row as the last item. Both inserts go to
    // position 0, so the one made last, the open button, ends up leftmost, followed by the save
    // button and then the base's own buttons.
    if (auto* outer = qobject_cast<QBoxLayout*>(layout()))
        if (auto* buttons = qobject_cast<QBoxLayout*>(outer->itemAt(outer->count() - 1)->layout())) {
            buttons->insertWidget(0, PngSpeedButton6);
            buttons->insertWidget(0, PngSpeedButton8);
        }

    connect(ComboBox1, &QComboBox::currentTextChanged, this, &Tkvp3eForm::ComboBox1Change);
    connect(Button3, &QPushButton::clicked, this, &Tkvp3eForm::Button3Click);
    connect(PngSpeedButton6, &QPushButton::clicked, this, &Tkvp3eForm::PngSpeedButton6Click);
    connect(PngSpeedButton8, &QPushButton::clicked, this, &Tkvp3eForm::PngSpeedButton8Click);
    // Entering the settings page runs the preview, so the table follows the current file list. The
    // rows are made anew each time, and types chosen before are not carried over.
    connect(Pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (Pages->widget(index) == SettingsPage) Button3Click();
    });

    // Defaults.
    Pages->setCurrentIndex(0);
    pktEdit->setText(JobFileName(157, 8));
    ValueListEditor1->setHorizontalHeaderLabels({QStringLiteral("Felt"), QStringLiteral("Type")});
    // Until this is set, Change() returns at once, so signals raised during construction do no
    // work there. The call after it makes the first real pass over the catalogue field.
    m_built = true;
    pktEditChange();
}

bool Tkvp3eForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == inputListBox->List->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // Drag enter and drag move events both derive from QDropEvent, so one cast serves for
            // both. Returning true keeps the list's own drag handling from judging the event
            // afterwards.
            auto* e = static_cast<QDropEvent*>(event);
            if (e->mimeData()->hasUrls()) {
                e->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(event);
            QStringList files;
            for (const QUrl& url : e->mimeData()->urls())
                if (url.isLocalFile()) files << QDir::toNativeSeparators(url.toLocalFile());
            // URLs that are not local files were skipped above, so a mixed drop adds just its
            // local ones.
            inputListBox->addNames(files);
            inputListBox->EditButton->setEnabled(true);
            e->acceptProposedAction();
            return true;
        }
    }
    return TModuleForm::eventFilter(watched, event);
}

void Tkvp3eForm::Change() {
    if (!m_built) return;
    TModuleForm::Change();
    // Puts the normal hint back, since pktEditChange() may have left the folder error on the
    // marker after an earlier edit.
    pktEdit->Marker->setToolTip(QStringLiteral("Fil findes !"));
    pktEdit->Edit->setToolTip(ExpandSuiteFileName(pktEdit->text(), 8));
}

// Change() must come first: it sets the ordinary state and hint, which the lines below override
// when neither the file nor its folder exists. A new file name in an existing folder is accepted
// and keeps the ordinary look.
void Tkvp3eForm::pktEditChange() {
    Change();
    const QString full = ExpandSuiteFileName(pktEdit->text(), 8);
    if (pktEdit->exists() || QFileInfo(full).absoluteDir().exists()) return;
    // Neither the file nor its folder: red, with the marker telling why.
    pktEdit->EditButton->setEnabled(false);
    appendKvpFil->setEnabled(false);
    QPalette p = pktEdit->Edit->palette();
    p.setColor(QPalette::Text, Qt::red);
    pktEdit->Edit->setPalette(p);
    pktEdit->Marker->setVisible(true);
    pktEdit->Marker->setToolTip(QStringLiteral("Fejl ved mappe"));
}

// Reports the clash, for example "," in both boxes, but leaves both choices as they are.
void Tkvp3eForm::ComboBox1Change() {
    if (ComboBox1->currentText() == ComboBox2->currentText())
        ShowError(QStringLiteral("Skilletegn og deimaltegn kan ikke være ens!"));
}

// Going through zero rows deletes the old items and combo boxes, so no earlier type survives. Each
// new combo box starts at the first type name.
void Tkvp3eForm::setRows(const QStringList& fields) {
    ValueListEditor1->setRowCount(0);
    ValueListEditor1->setRowCount(int(fields.size()));
    for (int i = 0; i < fields.size(); ++i) {
        ValueListEditor1->setItem(i, 0, new QTableWidgetItem(fields[i]));
        auto* types = new QComboBox(ValueListEditor1);
        types->addItems(formats::TextFieldTypeNames());
        ValueListEditor1->setCellWidget(i, 1, types);
    }
}

// A row without an item gives an empty string instead of being skipped, so index i here and in
// rowTypes() means the same row.
QStringList Tkvp3eForm::rowFields() const {
    QStringList out;
    for (int i = 0; i < ValueListEditor1->rowCount(); ++i)
        out << (ValueListEditor1->item(i, 0) ? ValueListEditor1->item(i, 0)->text() : QString());
    return out;
}

// Needs the combo box that setRows() places in column 1 of every row; a row added in another way
// would give a null pointer here.
QStringList Tkvp3eForm::rowTypes() const {
    QStringList out;
    for (int i = 0; i < ValueListEditor1->rowCount(); ++i)
        out << qobject_cast<QComboBox*>(ValueListEditor1->cellWidget(i, 1))->currentText();
    return out;
}

// The row must exist, with its combo box. A type name that isn't in the list selects the first
// type.
void Tkvp3eForm::setRowType(int row, const QString& type) {
    auto* box = qobject_cast<QComboBox*>(ValueListEditor1->cellWidget(row, 1));
    const int index = box->findText(type.trimmed());
    box->setCurrentIndex(index < 0 ? 0 : index);
}

void Tkvp3eForm::Button3Click() {
    const formats::TextFieldSplitter splitter(ComboBox2->currentText());
    QStringList lines;
    const QStringList files = inputListBox->names();
    if (!files.isEmpty()) {
        // Binary mode hands the line ends to ReadSampleLines() untranslated. With no file in the
        // list, or one that can't be opened, the lines stay empty and the table is still rebuilt
        // from what PreviewFields() gives for them.
        std::ifstream in(QFile::encodeName(files.first()).toStdString(), std::ios::binary);
        if (in) lines = formats::ReadSampleLines(in, 1001);
    }
    const QStringList fields = formats::PreviewFields(lines, RzSpinEdit2->value(), CheckBox1->isChecked(), splitter);
    for (const QString& line : lines)
        LogWrite(line);
    for (const QString& field : fields)
        LogWrite(field);
    setRows(fields);
}

formats::TextLayoutFile Tkvp3eForm::layoutFile() const {
    formats::TextLayoutFile l;
    l.separator = ComboBox2->currentText();
    l.decimalSign = ComboBox1->currentText();
    l.skipLines = RzSpinEdit1->value();
    l.sampleLine = RzSpinEdit2->value();
    l.defaultCode = Edit2->text();
    l.startNumber = Edit3->text();
    l.geographic = CheckBox2->isChecked();
    const QStringList fields = rowFields(), types = rowTypes();
    for (qsizetype i = 0; i < fields.size(); ++i)
        l.rows.append({fields[i], types[i]});
    // Stored beside the rows themselves; applyLayoutFile() respects both this count and the length
    // of the list.
    l.rowCount = int(l.rows.size());
    return l;
}

// The order matters: the separator and sample line must be in place before Button3Click() splits
// the line, and the rows can be written only after it, because the preview replaces the whole
// table.
void Tkvp3eForm::applyLayoutFile(const formats::TextLayoutFile& l) {
    ComboBox2->setCurrentText(l.separator);
    const int decimal = ComboBox1->findText(l.decimalSign);
    // A decimal sign that isn't one of the two choices leaves the current one standing.
    if (decimal >= 0) ComboBox1->setCurrentIndex(decimal);
    // The spin boxes clamp to their ranges: 25 lines to skip becomes 20, and a sample line of 0
    // becomes 1.
    RzSpinEdit1->setValue(l.skipLines);
    RzSpinEdit2->setValue(l.sampleLine);
    Edit2->setText(l.defaultCode);
    Edit3->setText(l.startNumber);
    CheckBox2->setChecked(l.geographic);
    Button3Click();
    // Stops at the shortest of the three lengths. With 5 rows in the file and 8 in the preview,
    // rows 6 to 8 keep the previewed field and the first type; with 3 in the preview, the file's
    // last two rows are dropped.
    for (int i = 0; i < l.rowCount && i < l.rows.size() && i < ValueListEditor1->rowCount(); ++i) {
        ValueListEditor1->item(i, 0)->setText(l.rows[i].field);
        setRowType(i, l.rows[i].type);
    }
}

void Tkvp3eForm::PngSpeedButton6Click() {
    SuiteFileDialog dialog;
    dialog.offered = QStringLiteral("csvpar.txt");
    dialog.title = QStringLiteral("Gem Parameterfil");
    dialog.kind = 1;
    dialog.options = 2;
    dialog.save = true;
    QString name = dialog.offered;
    if (!SelectSuiteFile(name, dialog)) return;
    QString message;
    if (!formats::SaveTextLayout(name, layoutFile(), message)) ShowError(message);
}

void Tkvp3eForm::PngSpeedButton8Click() {
    SuiteFileDialog dialog;
    dialog.offered = QStringLiteral("csvpar.txt");
    dialog.title = QStringLiteral("Åbn Parameterfil");
    dialog.kind = 1;
    dialog.options = 2;
    QString name = dialog.offered;
    if (!SelectSuiteFile(name, dialog)) return;
    QString message;
    // The file is loaded completely before any control is touched, so a failed load leaves the
    // window as it was.
    const std::optional<formats::TextLayoutFile> l = formats::LoadTextLayout(name, message);
    if (!l) {
        ShowError(message);
        return;
    }
    applyLayoutFile(*l);
}

// The compact choice goes to the import but is not part of the layout file; the sample line is the
// reverse, as it matters just for the preview.
formats::TextImportOptions Tkvp3eForm::options() const {
    formats::TextImportOptions o;
    o.separator = ComboBox2->currentText();
    o.decimalSign = ComboBox1->currentText();
    o.skipLines = RzSpinEdit1->value();
    o.defaultCode = Edit2->text();
    o.startNumber = Edit3->text();
    o.compact = CheckBox3->isChecked();
    o.geographic = CheckBox2->isChecked();
    // Entry i is the type of field i. The list is empty as long as no preview has filled the
    // table.
    for (const QString& type : rowTypes())
        o.layout << formats::TextFieldTypeOf(type);
    return o;
}

bool Tkvp3eForm::checks() {
    const QString name = pktEdit->text().trimmed();
    if (name.isEmpty()) {
        ShowError(QStringLiteral("Der skal angives navn på punktkatalog"));
        return false;
    }
    // Writes the trimmed name back, because run() reads the field again.
    pktEdit->setText(name);
    return true;
}

void Tkvp3eForm::run() {
    const formats::ConversionResult r =
        formats::ImportTextFiles(inputListBox->names(), pktEdit->text(), appendKvpFil->isChecked(), options());
    if (r.ok) info_win(r.message, false);
    else ShowError(r.message);
}

void RegisterTextImportForm() {
    // The form lives on the stack and exec() blocks until it is closed, so nothing is kept between
    // openings. The preset is not used.
    RegisterShellForm(QStringLiteral("Tkvp3eForm"), [](QWidget* owner, const FormPreset&) {
        Tkvp3eForm form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
