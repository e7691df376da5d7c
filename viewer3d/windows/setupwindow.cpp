/*
 * Asks for the project folder and the four files the viewer starts with, each in a field with its
 * own history. The project folder is stored in the caller's StartValues as soon as it is typed or
 * chosen, and typing it also moves the shared suite state to that folder. The file names stay in
 * their fields until takeFields() copies them, which accepting the dialog does not do by itself. A
 * setup file can fill several fields at once.
 */
#include "viewer3d/windows/setupwindow.h"

#include "common/data/startupparameters.h"
#include "common/data/suitestate.h"
#include "common/data/tovrfiles.h"
#include "common/data/filekinds.h"
#include "common/data/projectfolder.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/projectdialog.h"
#include "common/dialogs/regcombobox.h"
#include "common/dialogs/texteditor/editform.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "platform/textfile.h"
#include "viewer3d/core/setupfile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace kvp::viewer3d {

namespace {

// What sets one file field apart: its label, the name of its history, the caption of its chooser
// and the file kind. The position in the table below is the field number that historyKey(),
// chooseFile() and fileChanged() take, so their own lists of controls must keep the same order.
struct FileField {
    const char* label;
    const char* history;
    const char* caption;
    int kind;
};
// Grid, picture, point catalogue, 3D code table.
const FileField fileFields[4] = {
    {"DHM fil", "3dgridfil", "Åbn 3D gridfil", kindGeoTiff},
    {"Billede", "3dbmpfil", "Åbn Billede (drapering)", kindPicture},
    {"Punktkatalog", "3dpktfil", "Åbn 3d punktkatalog", kindCatalogue},
    {"3D Kodetabel", "3dkodfil", "Åbn 3D kodetabel", kindCodeTable},
};

} // namespace

// The number must be 0 to 3, as it is not checked. Field 1 gives the history key ending in
// "hist\3dbmpfil".
QString Tmav3dF::historyKey(int field) {
    return QStringLiteral("\\Software\\Kvp\\hist\\") + QLatin1String(fileFields[field].history);
}

QString Tmav3dF::projectHistoryKey() {
    return QStringLiteral("\\Software\\Kvp\\openprj");
}

// The start values are held by reference and changed while the dialog is open, so they must
// outlive it, and "Afbryd" does not put an already changed project folder back.
Tmav3dF::Tmav3dF(StartValues& v, QWidget* parent) : QDialog(parent), m_values(v) {
    setWindowTitle(QStringLiteral("Mav 3D"));
    auto* grid = new QGridLayout(this);
    auto field = [&](int row, const QString& label, const QString& key) {
        auto* combo = new TRegComboBox(this);
        // The key is set before Loaded() is called, so the box knows its history by then.
        combo->setRegKey(key);
        combo->Loaded();
        combo->setMinimumWidth(360);
        if (row > 0) combo->setToolTip(QStringLiteral("Afslut indtastning med <ENTER>"));
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(combo, row, 1);
        return combo;
    };
    m_project = field(0, QStringLiteral("Projekt Mappe"), projectHistoryKey());
    // Pointers to the members let one loop create the four boxes. File field i sits in grid row i
    // + 1, because row 0 holds the project folder.
    TRegComboBox** files[4] = {&m_grid, &m_picture, &m_points, &m_code};
    for (int i = 0; i < 4; ++i) {
        *files[i] = field(i + 1, QString::fromUtf8(fileFields[i].label), historyKey(i));
        (*files[i])->setEditText(QStringLiteral("-"));
        m_choose[i] = new QPushButton(QStringLiteral("Vælg katalog"), this);
        grid->addWidget(m_choose[i], i + 1, 2);
        connect(m_choose[i], &QPushButton::clicked, this, [this, i] { chooseFile(i); });
        // editingFinished comes on Enter or when the field loses focus, not at each key, so a
        // half-typed name raises no error. Text set by the program does not raise it.
        connect((*files[i])->lineEdit(), &QLineEdit::editingFinished, this, [this, i] { fileChanged(i); });
    }
    m_chooseFolder = new QPushButton(QStringLiteral("Vælg mappe"), this);
    grid->addWidget(m_chooseFolder, 0, 2);
    connect(m_chooseFolder, &QPushButton::clicked, this, &Tmav3dF::chooseFolder);
    m_editCatalogue = new QPushButton(QStringLiteral("Redigér katalog"), this);
    grid->addWidget(m_editCatalogue, 3, 3);
    connect(m_editCatalogue, &QPushButton::clicked, this, [this] { editFile(m_points); });
    m_editCode = new QPushButton(QStringLiteral("Redigér"), this);
    grid->addWidget(m_editCode, 4, 3);
    connect(m_editCode, &QPushButton::clicked, this, [this] { editFile(m_code); });

    m_load = new QPushButton(QStringLiteral("Hent ..."), this);
    m_load->setToolTip(QStringLiteral("Hent opsætning"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Afbryd"), QDialogButtonBox::RejectRole);
    buttons->addButton(m_load, QDialogButtonBox::ActionRole);
    grid->addWidget(buttons, 5, 0, 1, 4);
    // OK goes through acceptFields() instead of straight to accept(), so the histories are saved
    // before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &Tmav3dF::acceptFields);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_project->lineEdit(), &QLineEdit::editingFinished, this, &Tmav3dF::projectChanged);
    connect(m_load, &QPushButton::clicked, this, [this] {
        platform::FileRequest request;
        request.caption = QStringLiteral("Åbn 3D opsætnings-fil");
        request.folder = suite().settingsFolder;
        const auto choice = platform::chooseFile(request);
        // A cancelled chooser leaves all fields as they are.
        if (choice && !choice->files.isEmpty()) loadSetup(choice->files.front());
    });
}

// Passes name both as the starting text and as the place for the result, and writes it to the
// field when a file was selected.
void Tmav3dF::chooseFile(int field) {
    QComboBox* fields[4] = {m_grid, m_picture, m_points, m_code};
    SuiteFileDialog dialog;
    dialog.title = QString::fromUtf8(fileFields[field].caption);
    dialog.kind = fileFields[field].kind;
    // The code table's chooser starts from its field and a cancel leaves it; the others
    // become "-", no file.
    QString name = field == 3 ? fields[field]->currentText() : QString();
    dialog.offered = name;
    if (SelectSuiteFile(name, dialog)) fields[field]->setEditText(name);
    else if (field != 3) fields[field]->setEditText(QStringLiteral("-"));
}

// Only reports: the text stays as typed, even when the file is not found. Blank and "-" both mean
// no file and pass without a message. The name is expanded by its kind before the test, so the
// message shows the full name that was looked for.
void Tmav3dF::fileChanged(int field) {
    const QComboBox* fields[4] = {m_grid, m_picture, m_points, m_code};
    const QString text = fields[field]->currentText().trimmed();
    if (text == u"-" || text.isEmpty()) return;
    const QString full = ExpandSuiteFileName(text, fileFields[field].kind);
    if (!QFileInfo::exists(full)) ShowError(QStringLiteral("Fil findes ikke: ") + full, false);
}

// Opens the editor on the field's text and returns when it is closed. The editor has no exec() of
// its own here, so a local event loop does the waiting.
void Tmav3dF::editFile(QComboBox* field) {
    auto* editor = new TEditForm({}, this);
    // Closing must delete the editor, because its destroyed signal is what ends the loop below;
    // without this attribute the wait would go on after the window is gone.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowModality(Qt::ApplicationModal);
    editor->Open(field->currentText());
    QEventLoop wait;
    connect(editor, &QObject::destroyed, &wait, &QEventLoop::quit);
    editor->show();
    wait.exec();
}

void Tmav3dF::chooseFolder() {
    Topenproj dialog(this);
    dialog.setWindowTitle(QStringLiteral("Kvp 3D - Åbn Projektmappe"));
    dialog.setFolder(m_values.projectFolder);
    dialog.setInitialiseVisible(true);
    if (dialog.exec() != QDialog::Accepted) return;
    // Stored here directly, since setEditText() raises no editingFinished and so does not lead to
    // projectChanged().
    m_values.projectFolder = dialog.folder();
    m_project->setEditText(m_values.projectFolder);
}

// Records the last project from the suite state, not from the field, and saves the five histories.
// The file names are not tested again here.
void Tmav3dF::acceptFields() {
    WriteLastProject(suite());
    for (TRegComboBox* f : {m_project, m_grid, m_picture, m_points, m_code}) f->Save();
    accept();
}

void Tmav3dF::projectChanged() {
    SuiteTables& s = suite();
    const QString folder = m_project->currentText();
    // The folder is put into the suite state before it is known to be good, because
    // TovrFilesExist() is given that state and not a folder name.
    s.settingsFolder = folder;
    if (TovrFilesExist(s)) {
        m_values.projectFolder = folder;
    } else {
        ShowError(QStringLiteral("Fejl ved Projekt mappe: ") + folder, false);
        // A folder without the needed files is replaced by the program's own folder, in the suite
        // state and the start values alike.
        s.settingsFolder = QCoreApplication::applicationDirPath();
        m_values.projectFolder = s.settingsFolder;
    }
    // Runs for both outcomes, and after settingsFolder has its final value.
    InitParamFolder(s);
}

// Returns false without a message when the name is not an existing file. Otherwise it returns
// true, even if the setup names few of the fields; a field it does not name keeps its text.
bool Tmav3dF::loadSetup(const QString& file) {
    if (!QFileInfo(file).isFile()) return false;
    const SetupFields f = ReadSetupLines(platform::readTextFile(file).lines, m_values);
    if (f.projectFolder) m_project->setEditText(*f.projectFolder);
    else if (f.folderMissing) ShowError(MissingSetupFolderMessage(f.missingFolder, file), false);
    if (f.gridFile) m_grid->setEditText(*f.gridFile);
    if (f.drapeFile) m_picture->setEditText(*f.drapeFile);
    if (f.pointFile) m_points->setEditText(*f.pointFile);
    // The box height has no control in this dialog, so it is taken from the start values and noted
    // in the log.
    if (f.boxHeightRead) platform::logWrite(QStringLiteral("boxHeight %1").arg(double(m_values.boxHeight), 0, 'f', 3));
    if (f.codeFile3D) m_code->setEditText(*f.codeFile3D);
    return true;
}

// A grid, picture or catalogue field that is empty or holds just spaces becomes "-", no file.
// Other text is passed on exactly as typed, since trimming serves the test alone. The project
// folder and the code table are copied without this replacement.
void Tmav3dF::takeFields() {
    auto file = [](const QComboBox* f) {
        const QString t = f->currentText().trimmed();
        return t.isEmpty() ? QStringLiteral("-") : f->currentText();
    };
    m_values.projectFolder = m_project->currentText();
    m_values.gridFile = file(m_grid);
    m_values.drapeFile = file(m_picture);
    m_values.pointFile = file(m_points);
    m_values.codeFile3D = m_code->currentText();
}

} // namespace kvp::viewer3d
