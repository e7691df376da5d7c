/*
 * The dialog works in two steps that share m_lines and m_extent. update() reads the named file,
 * keeps its lines, measures them and opens the load button when records were found; load() then
 * turns the kept lines into m_loaded and accepts. Choosing or editing a file only affects the name
 * or the file itself, so update() has to run afterwards for the dialog to take in the new content.
 * Closing with "&Luk" rejects and leaves m_loaded as it was.
 */
#include "viewer3d/windows/importwindow.h"

#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/regcombobox.h"
#include "common/dialogs/texteditor/editform.h"
#include "platform/textfile.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvp::viewer3d {

// The table and the labels are only used while the controls are built. A later change to the code
// table therefore does not reach the list of new codes.
TimportDataF::TimportDataF(const Code3DTable& table, const QStringList& labels, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Indlæs data"));
    setObjectName(QStringLiteral("importDataF"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Punktkatalog"), this));
    auto* fileRow = new QHBoxLayout;
    m_file = new TRegComboBox(this);
    m_file->setEditable(true);
    m_file->setToolTip(QStringLiteral("Afslut indtastning med <ENTER>"));
    m_file->setMaxCount(20);
    m_file->setRegKey(QStringLiteral("\\Software\\Kvp\\hist\\3dpktfil"));
    m_file->setMinimumWidth(300);
    fileRow->addWidget(m_file, 1);
    auto* choose = new QPushButton(QStringLiteral("..."), this);
    choose->setToolTip(QStringLiteral("Vælg katalog"));
    auto* edit = new QPushButton(QStringLiteral("Ret"), this);
    edit->setToolTip(QStringLiteral("Vælg katalog"));
    fileRow->addWidget(choose);
    fileRow->addWidget(edit);
    layout->addLayout(fileRow);

    auto* extent = new QGroupBox(QStringLiteral("Min/Max"), this);
    auto* grid = new QGridLayout(extent);
    for (int i = 0; i < 3; ++i) {
        // Fewer than three labels are allowed; the missing columns get an empty heading. Column 0
        // is kept for "Min" and "Max", hence i + 1.
        grid->addWidget(new QLabel(i < labels.size() ? TrimBlanks(labels[i]) : QString(), extent), 0, i + 1);
        m_minFields[i] = new QLineEdit(extent);
        m_maxFields[i] = new QLineEdit(extent);
        m_minFields[i]->setReadOnly(true);
        m_maxFields[i]->setReadOnly(true);
        grid->addWidget(m_minFields[i], 1, i + 1);
        grid->addWidget(m_maxFields[i], 2, i + 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("Min"), extent), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Max"), extent), 2, 0);
    layout->addWidget(extent);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("Antal punkter/tekster"), this));
    m_count = new QLineEdit(QStringLiteral("0"), this);
    m_count->setReadOnly(true);
    countRow->addWidget(m_count);
    layout->addLayout(countRow);

    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(QStringLiteral("Ny punktkode"), this));
    m_newCode = new QComboBox(this);
    // The empty first entry is the preselected one and stands for no chosen code; load() then
    // passes on an empty text.
    m_newCode->addItem(QString());
    // Table entries are numbered from 1, so the loop includes count(). Types and codes are trimmed
    // before use, as blanks around "POINT" would make the comparison fail.
    for (int i = 1; i <= table.count(); ++i)
        if (TrimBlanks(table.entry(i).mat_type) == u"POINT") m_newCode->addItem(TrimBlanks(table.entry(i).mat_code));
    m_newCode->setCurrentIndex(0);
    codeRow->addWidget(m_newCode, 1);
    layout->addLayout(codeRow);

    m_place = new QCheckBox(QStringLiteral("Placér i sigtepunkt"), this);
    layout->addWidget(m_place);
    auto* centre = new QGroupBox(QStringLiteral("Centrér"), this);
    m_centreGroup = centre;
    auto* centres = new QHBoxLayout(centre);
    const char* names[3] = {"( 0, 0, 0)", "( 0, 0, Zmin)", "Ingen"};
    for (int i = 0; i < 3; ++i) {
        m_centre[i] = new QRadioButton(QString::fromLatin1(names[i]), centre);
        centres->addWidget(m_centre[i]);
    }
    // Radio buttons with the same parent exclude each other, so with one ticked from the start
    // there is always exactly one choice for load() to read.
    m_centre[0]->setChecked(true);
    // Matches the unticked m_place; from here on its toggled signal switches the group.
    centre->setEnabled(false);
    layout->addWidget(centre);

    auto* buttons = new QHBoxLayout;
    m_update = new QPushButton(QStringLiteral("&Opdatér"), this);
    m_load = new QPushButton(QStringLiteral("&Indlæs"), this);
    m_close = new QPushButton(QStringLiteral("&Luk"), this);
    m_load->setEnabled(false);
    for (QPushButton* b : {m_update, m_load, m_close}) {
        // Push buttons in a QDialog are auto-default from the start; turning that off keeps Enter
        // in a field from pressing one of these three.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    connect(choose, &QPushButton::clicked, this, &TimportDataF::chooseFile);
    connect(edit, &QPushButton::clicked, this, &TimportDataF::editFile);
    connect(m_place, &QCheckBox::toggled, centre, &QWidget::setEnabled);
    connect(m_update, &QPushButton::clicked, this, &TimportDataF::update);
    connect(m_load, &QPushButton::clicked, this, &TimportDataF::load);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
}

QComboBox* TimportDataF::fileField() const {
    return m_file;
}

// Only the text of the field is set; nothing is read yet. When no file is selected the field gets
// "-" in place of its former text.
void TimportDataF::chooseFile() {
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Åbn 3d punktkatalog");
    dialog.kind = kindCatalogue;
    QString name;
    if (!SelectSuiteFile(name, dialog)) name = QStringLiteral("-");
    m_file->setEditText(name);
}

// Returns only when the editor is gone: a local event loop runs until the editor's destroyed
// signal ends it. The field and the lines already read are not touched.
void TimportDataF::editFile() {
    auto* editor = new TEditForm({}, this);
    // The wait below ends on destruction, not on closing. Without this attribute a closed editor
    // would live on and the loop would not end.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowModality(Qt::ApplicationModal);
    editor->Open(m_file->currentText());
    QEventLoop wait;
    // Connected before the editor is shown, so its end cannot be missed.
    connect(editor, &QObject::destroyed, &wait, &QEventLoop::quit);
    editor->show();
    wait.exec();
}

bool TimportDataF::update() {
    const QString name = m_file->currentText().trimmed();
    const platform::ReadLinesResult read = platform::readTextFile(name);
    // Leaves before any member is assigned, so lines, extent, fields and the load button keep the
    // state of the last good read.
    if (!read.ok()) {
        ShowError(QStringLiteral("Filen kan ikke læses: ") + name, false);
        return false;
    }
    m_lines = read.lines;
    m_extent = ReadImportExtent(m_lines);
    // The two plane coordinates and the height use different number formats; trimming drops any
    // padding before the text goes into the field.
    m_minFields[0]->setText(FormatCoord(m_extent.lowA).trimmed());
    m_minFields[1]->setText(FormatCoord(m_extent.lowB).trimmed());
    m_minFields[2]->setText(FormatReal12(m_extent.lowH).trimmed());
    m_maxFields[0]->setText(FormatCoord(m_extent.highA).trimmed());
    m_maxFields[1]->setText(FormatCoord(m_extent.highB).trimmed());
    m_maxFields[2]->setText(FormatReal12(m_extent.highH).trimmed());
    m_count->setText(QString::number(m_extent.records));
    // A readable file without records closes the load button again, even if an earlier file had
    // opened it.
    m_load->setEnabled(m_extent.records > 0);
    return true;
}

void TimportDataF::load() {
    // load() is public and can be called without a click, so the button's state is checked here as
    // the condition that records were found.
    if (!m_load->isEnabled()) return;
    if (m_place->isChecked()) {
        // Button 1 gives CentreLowest, button 2 None, and button 0 is what remains. The new code
        // is used only in this branch; unplaced lines are passed on unchanged.
        const ImportCentre centre = m_centre[1]->isChecked()   ? ImportCentre::CentreLowest
                                    : m_centre[2]->isChecked() ? ImportCentre::None
                                                               : ImportCentre::Centre;
        m_loaded = PlaceImportLines(m_lines, m_extent, m_target, centre, m_newCode->currentText().trimmed());
    } else {
        m_loaded = m_lines;
    }
    // Comes last, because accepting tells the caller that loadedLines() is ready.
    accept();
}

} // namespace kvp::viewer3d
