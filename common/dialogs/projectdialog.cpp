/*
 * Lets the user choose, create or initialise a project folder and loads its settings into the
 * suite's tables. The free functions hold the folder rules and the file copying; the dialog calls
 * them and shows the outcome. A change in the folder list leads to FolderCheck, which sets the
 * state text, the buttons and a private preview of the folder's settings. Closing with OK passes
 * through done, which settles the folder and may commit it to suite(). The commands at the end run
 * the dialog modally and then commit the folder to the tables they were given, except for
 * ChooseProjectFolderToOpen, which just returns it.
 */
#include "common/dialogs/projectdialog.h"

#include "common/data/filekinds.h"
#include "common/data/projectfolder.h"
#include "common/data/settingsfiles.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/folderchooser.h"
#include "common/dialogs/presenterhints.h"
#include "common/dialogs/recentfiles.h"
#include "common/dialogs/regcombobox.h"
#include "common/dialogs/smalldialogs.h"
#include "common/dialogs/texteditorhost.h"
#include "common/dialogs/widgetpresenter.h"
#include "platform/filelookup.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

namespace {

// Gives folders one spelling so that they can be compared as text: " /a/b/../c/ " becomes "/a/c".
// Upper and lower case still count as different.
QString cleanFolder(const QString& folder) {
    return QDir::cleanPath(folder.trimmed());
}

// Adds the closing slash just once: "/a" becomes "/a/", while "/" stays as it is.
QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString placementKey() {
    return KvpRegistryKey() + QStringLiteral("\\winstate\\mavOpen");
}

} // namespace

// The checks run from weakest to strongest, and a later one overwrites the text and OK state of an
// earlier one. A writable folder without tovr.par gives the same text in both modes, but OK is
// enabled for New and disabled for Open.
ProjectFolderState CheckProjectFolder(const QString& folder, ProjectDialogMode mode,
                                      const QString& programFolder) {
    ProjectFolderState st;
    const QString dir = cleanFolder(folder);
    const QString par = platform::findFileNoCase(dir, QStringLiteral("tovr.par"));
    if (!par.isEmpty() && QFileInfo(par).isFile()) {
        st.hasParameterFiles = true;
        st.stateText = QStringLiteral("Kvp Projektmappe");
        st.okEnabled = true;
        // hasParameterFiles stays true for a read-only file, so FolderCheck still reads its
        // settings into the preview although OK is off.
        if (FileReadOnly(par)) {
            st.stateText = QStringLiteral("Kvp Parameterfiler kan ikke være readonly!");
            st.okEnabled = false;
        }
    } else {
        st.stateText = QStringLiteral("Kvp Parameterfiler findes ikke i mappe!");
        st.okEnabled = mode == ProjectDialogMode::New;
    }
    // Tested last because a folder that cannot be written rules out OK in both modes, whatever was
    // found in it.
    if (!DirWritable(dir)) {
        st.stateText = QStringLiteral("Kvp Projektmappe kan ikke være readonly!");
        st.okEnabled = false;
    }
    // The program folder is where the defaults are copied from, so it cannot be its own target.
    // InitialiseProjectFolder refuses it as well.
    st.initialiseEnabled = dir != cleanFolder(programFolder);
    return st;
}

// The folder is set before reading because ReadTovrPar gets its folder from the tables. A folder
// without tovr.par counts as success and leaves the other values alone. On a read error the result
// is false, but the new folder stays set.
bool CommitProjectFolder(const QString& folder, SuiteTables& s) {
    s.settingsFolder = cleanFolder(folder);
    if (platform::findFileNoCase(s.settingsFolder, QStringLiteral("tovr.par")).isEmpty()) return true;
    int error = 0;
    ReadTovrPar(error, s);
    return error == 0;
}

// Copies by reading the source's settings into a working copy of base and saving them again under
// the target folder. base itself is left unchanged, so the running program's tables can be passed
// in.
bool CopyParameterFiles(const QString& source, const QString& target, const SuiteTables& base) {
    auto work = std::make_unique<SuiteTables>(base);
    int error = 0;
    work->settingsFolder = cleanFolder(source);
    ReadTovrPar(error, *work);
    read_mav_par_file(error, *work);
    ReadTovr2Par(error, *work);
    ReadTovr3Par(error, *work);
    ReadTovrAdm(error, *work);
    // From here on the same tables belong to the target. This must come after the last read and
    // before the first save, since both take their folder from settingsFolder.
    work->settingsFolder = cleanFolder(target);
    // These two values hold a folder inside the settings themselves and would otherwise carry the
    // source's paths into the target. Both are kept with a closing slash, so "/p/new" is stored as
    // "/p/new/".
    work->kindFolder[kindDefault] = withSlash(work->settingsFolder);
    work->tovrPar[51].value = withSlash(work->settingsFolder);
    bool ok = SaveTovrAdm(*work);
    // The save stands to the left of && so that it runs even when an earlier one failed. One
    // failure is enough to make the result false.
    ok = SaveTovrPar(*work) && ok;
    ok = SaveTovr2Par(*work) && ok;
    ok = SaveTovr3Par(*work) && ok;
    ok = SaveMavPar(*work) && ok;
    return ok;
}

// Nothing is written before the user has accepted the final question. Each earlier way out has its
// own result, which InitialiseClick uses to decide whether the folder's state must be checked
// again.
InitialiseResult InitialiseProjectFolder(const QString& chosen, const QString& programFolder,
                                         const InitSourceChooser& chooser, const SuiteTables& base) {
    const QString target = cleanFolder(chosen);
    const QString program = cleanFolder(programFolder);
    if (program == target) {
        ShowError(QStringLiteral("Kvp Program-mappen kan ikke initialiseres"));
        return InitialiseResult::ProgramFolder;
    }
    // The start-up list is read into a copy, because its folder is set to the program folder and
    // base must keep its own.
    auto init = std::make_unique<SuiteTables>(base);
    init->settingsFolder = program;
    int error = 0;
    ReadKvpinitPar(error, *init);
    QString source = program;
    // If the start-up list cannot be read there is nothing to choose from: the chooser is skipped
    // and the program folder remains the source. With a readable list, a missing chooser counts as
    // a cancellation.
    if (error == 0) {
        const std::optional<QString> chosenSource = chooser ? chooser(*init, target) : std::nullopt;
        if (!chosenSource) return InitialiseResult::Cancelled;
        // The start-up list holds its folders upper-cased; on disk they are found in any case.
        // A relative folder counts from the program folder, where the list lies.
        QString named = chosenSource->trimmed();
        // With the program in "/opt/kvp", the entry "std" becomes "/opt/kvp/std". An empty entry
        // is left empty, or it would turn into the program folder and pass as a valid source.
        if (!named.isEmpty() && QFileInfo(named).isRelative()) named = QDir(program).filePath(named);
        const QString found = platform::resolvePathNoCase(QDir::cleanPath(named));
        if (chosenSource->trimmed().isEmpty() || !DirExists(found)) {
            ShowError(QStringLiteral("Mappen \r\n%1\r\n findes ikke.").arg(*chosenSource));
            return InitialiseResult::MissingSource;
        }
        source = cleanFolder(found);
    }
    if (!accept_win(QStringLiteral("Kopiér parametre fra: %1?").arg(source)))
        return InitialiseResult::Declined;
    CopyParameterFiles(source, target, base);
    return InitialiseResult::Copied;
}

QStringList RecentCatalogues(platform::Registry& registry) {
    return ReadRecentFiles(registry, KvpRegistryKey() + QStringLiteral("\\mav"));
}

// --- TkvpInitParF --------------------------------------------------------------------------

TkvpInitParF::TkvpInitParF(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Initialisér Kvp-mappe"));
    setModal(true);
    const auto readOnly = [this] {
        auto* f = new QLineEdit(this);
        f->setReadOnly(true);
        return f;
    };
    TargetField = readOnly();
    TaskTypeList = new QComboBox(this);
    SecondField = readOnly();
    SourceField = readOnly();
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Keeps the two read-only fields in step with the chosen task type.
    connect(TaskTypeList, &QComboBox::currentIndexChanged, this, &TkvpInitParF::showRow);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Par. kopieres til:"), TargetField);
    form->addRow(QStringLiteral("Opgave-type:"), TaskTypeList);
    form->addRow(QString(), SecondField);
    form->addRow(QStringLiteral("Par. kopieres fra: "), SourceField);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(480);
}

void TkvpInitParF::setRows(const SuiteTables& init, const QString& target) {
    TargetField->setText(target);
    // Adding the first item to an empty combo box changes its current index and would call showRow
    // while the lists are half filled. The signal is therefore blocked, and showRow is called by
    // hand at the end.
    const QSignalBlocker block(TaskTypeList);
    TaskTypeList->clear();
    m_second.clear();
    m_source.clear();
    for (int i = 1; i <= init.initCount && i < int(init.initLines.size()); ++i) {
        TaskTypeList->addItem(init.initLines[i].kort);
        m_second << init.initLines[i].lang;
        m_source << init.initLines[i].sti;
    }
    TaskTypeList->setCurrentIndex(TaskTypeList->count() > 0 ? 0 : -1);
    showRow(TaskTypeList->currentIndex());
}

// value() gives an empty string for an index outside the list, so index -1, when there are no
// rows, clears both fields.
void TkvpInitParF::showRow(int index) {
    SecondField->setText(m_second.value(index));
    SourceField->setText(m_source.value(index));
}

QString TkvpInitParF::source() const {
    return SourceField->text();
}

// --- Topenproj -----------------------------------------------------------------------------

Topenproj::Topenproj(QWidget* owner, platform::Registry* registry)
    : QDialog(owner), m_preview(std::make_unique<SuiteTables>(suite())), m_registry(registry) {
    setWindowTitle(QStringLiteral("Kvp - Projektmappe"));
    setModal(true);
    setMinimumSize(526, 366);
    // A null registry means the user's own. showEvent and done make the same choice, so the window
    // placement is read from the store it was written to.
    platform::Registry& store = m_registry ? *m_registry : platform::Registry::user();

    DriveList = new TDriveCombo(this);
    FolderList = new TFolderList(this);
    StateLabel = new QLabel(QStringLiteral("Parameter-filer findes ikke i mappe"), this);
    QFont bold = StateLabel->font();
    bold.setBold(true);
    StateLabel->setFont(bold);
    StateLabel->setWordWrap(true);
    NewFolderButton = new QPushButton(QStringLiteral("&Ny mappe"), this);
    InitialiseButton = new QPushButton(QStringLiteral("&Initialisér"), this);
    InitialiseButton->setToolTip(QStringLiteral("Kopiér Kvp parameter-filer til mappe"));
    RecentFolders = new TRegComboBox(this);
    RecentFolders->setRegistry(TRegLocation::CurrentUser, &store);
    RecentFolders->setRegKey(KvpRegistryKey() + QStringLiteral("\\openprj"));
    RecentFolders->setRegAutoFindValue(false);
    RecentFolders->Loaded();
    RecentFolders->setContextMenuPolicy(Qt::CustomContextMenu);
    // The line edit inside the box has a context menu of its own, so it needs the same policy for
    // a right click on the text to reach removeMenu.
    RecentFolders->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    const auto removeMenu = [this](const QPoint& at) {
        QMenu menu;
        QAction* remove = menu.addAction(QStringLiteral("&Fjern fra liste"));
        // exec gives null when the menu is dismissed, and nothing is removed then.
        if (menu.exec(RecentFolders->mapToGlobal(at)) == remove)
            RecentFolders->RemoveFromHistory(RecentFolders->currentText());
    };
    connect(RecentFolders, &QWidget::customContextMenuRequested, this, removeMenu);
    connect(RecentFolders->lineEdit(), &QWidget::customContextMenuRequested, this, removeMenu);
    CatalogueLabel = new QLabel(QStringLiteral("Punktkatalog"), this);
    CatalogueBox = new QComboBox(this);
    CatalogueBox->setEditable(true);
    // Making the box editable gives it a completer, so it can be taken away only after that call.
    // Without it, a typed path is not completed to an earlier one.
    CatalogueBox->setCompleter(nullptr);
    CatalogueBox->setInsertPolicy(QComboBox::NoInsert);
    CatalogueBox->setToolTip(QStringLiteral("Seneste punktkataloger"));
    CatalogueBox->addItems(RecentCatalogues(store));
    // Filling an empty box selects its first item. Clearing the selection means that no catalogue
    // counts as chosen until the user picks or types one.
    CatalogueBox->setCurrentIndex(-1);
    ChooseCatalogueButton = new QPushButton(QStringLiteral("Vælg katalog"), this);
    EditCatalogueButton = new QPushButton(QStringLiteral("Redigér fil"), this);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);

    connect(DriveList, &TDriveCombo::driveChosen, FolderList, &TFolderList::setFolder);
    // Folder changes reported by the list come together here, whether they started in the list,
    // the drive box, the recent folders or setFolder.
    connect(FolderList, &TFolderList::folderChanged, this, [this] {
        DriveList->showDriveOf(folder());
        FolderCheck();
    });
    connect(NewFolderButton, &QPushButton::clicked, this, &Topenproj::NewFolderClick);
    connect(InitialiseButton, &QPushButton::clicked, this, &Topenproj::InitialiseClick);
    // textActivated is sent for the user's choices, not for changes made by code, so the text
    // FolderCheck writes into the box does not come back here.
    connect(RecentFolders, &QComboBox::textActivated, this, &Topenproj::recentFolderChosen);
    // A folder typed into the box moves the list as it comes to name one.
    connect(RecentFolders->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // The flag covers the whole call because a folder change reported during it runs
        // FolderCheck at once. Without it, FolderCheck would rewrite the box's text in the middle
        // of the user's typing.
        m_typing = true;
        recentFolderChosen(text);
        m_typing = false;
    });
    connect(ChooseCatalogueButton, &QPushButton::clicked, this, &Topenproj::ChooseCatalogueClick);
    connect(EditCatalogueButton, &QPushButton::clicked, this, &Topenproj::EditCatalogueClick);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(StateLabel);
    side->addSpacing(8);
    side->addWidget(NewFolderButton);
    side->addWidget(InitialiseButton);
    side->addStretch();
    auto* lists = new QVBoxLayout;
    lists->addWidget(DriveList);
    lists->addWidget(FolderList, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(lists, 3);
    top->addLayout(side, 2);
    auto* rows = new QGridLayout;
    rows->addWidget(new QLabel(QStringLiteral("Seneste"), this), 0, 0);
    rows->addWidget(RecentFolders, 0, 1, 1, 3);
    rows->addWidget(CatalogueLabel, 1, 0);
    rows->addWidget(CatalogueBox, 1, 1);
    rows->addWidget(ChooseCatalogueButton, 1, 2);
    rows->addWidget(EditCatalogueButton, 1, 3);
    rows->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(rows);
    layout->addLayout(buttons);
    resize(620, 420);

    setFolder(suite().settingsFolder.isEmpty() ? QDir::currentPath() : suite().settingsFolder);
    // Checked explicitly so that the state is right even if setting the folder reported no change.
    FolderCheck();
}

Topenproj::~Topenproj() = default;

// The mode decides whether a folder without tovr.par is acceptable, so the current folder has to
// be judged again.
void Topenproj::setMode(ProjectDialogMode mode) {
    m_mode = mode;
    FolderCheck();
}

void Topenproj::setFolder(const QString& f) {
    // The drive box follows only when the list has accepted the folder, and it is given the list's
    // own form of the path.
    if (FolderList->setFolder(f)) DriveList->showDriveOf(FolderList->folder());
}

QString Topenproj::folder() const {
    return FolderList->folder();
}

void Topenproj::setInitialiseVisible(bool on) {
    InitialiseButton->setVisible(on);
}

void Topenproj::setCatalogueRowVisible(bool on) {
    CatalogueLabel->setVisible(on);
    CatalogueBox->setVisible(on);
    ChooseCatalogueButton->setVisible(on);
}

// May be "-", which ChooseCatalogueClick writes when no file was selected; ChooseProjectAtStartup
// turns that into an empty name.
QString Topenproj::catalogue() const {
    return CatalogueBox->currentText();
}

// Brings everything shown into line with the list's folder. It must run after any change of
// folder, mode or files on disk, because the OK state it sets is what done relies on.
void Topenproj::FolderCheck() {
    const ProjectFolderState st = CheckProjectFolder(folder(), m_mode, ProgramFolderOf(suite()));
    StateLabel->setText(st.stateText);
    OKButton->setEnabled(st.okEnabled);
    InitialiseButton->setEnabled(st.initialiseEnabled);
    // The dialog's own view of the folder's settings; the program's stay as they are.
    *m_preview = suite();
    // Set after the copy, which would overwrite it, and before ReadTovrPar, which needs it.
    // Starting from a fresh copy each time keeps values of a previously visited folder out of the
    // preview.
    m_preview->settingsFolder = folder();
    if (st.hasParameterFiles) {
        int error = 0;
        ReadTovrPar(error, *m_preview);
    }
    if (m_typing) return; // the box keeps what the user is typing
    const QSignalBlocker block(RecentFolders);
    // Drops the selected history row first, so that the box does not point to one folder while its
    // text names another.
    RecentFolders->setCurrentIndex(-1);
    RecentFolders->setEditText(folder());
}

// Serves both a pick from the history and each typed character, so text that names no folder yet
// is a normal case.
void Topenproj::recentFolderChosen(const QString& text) {
    const QString typed = text.trimmed();
    if (!typed.isEmpty() && DirExists(typed)) {
        // With the list at "/a/b", typing "/a/bx" turns OK off. Going back to "/a/b" is no change
        // for the list, so the state has to be restored by a direct check.
        if (QDir::cleanPath(QDir(typed).absolutePath()) == folder())
            FolderCheck(); // the list is there already: show its state again
        else
            setFolder(typed);
        return;
    }
    StateLabel->setText(QStringLiteral("Kvp Projektmappe findes ikke!"));
    // OK would take the list's folder, which is not the one the box names.
    OKButton->setEnabled(false);
}

void Topenproj::NewFolderClick() {
    PresentHints hints;
    hints.form = PresentForm::NewFolder;
    // The hints apply for as long as this object lives, so it must be created before the question
    // is asked.
    ScopedPresentHints scope(std::move(hints));
    const std::optional<QString> name = platform::askText(QStringLiteral("Kvp"), QStringLiteral("Ny mappe"));
    if (!name) return;
    const QString made = CreateSubfolder(folder(), *name);
    if (made.isEmpty()) {
        platform::showWarning(QStringLiteral("Kan ikke oprette mappe") + QDir(folder()).filePath(*name));
        return;
    }
    // Moves the list into the new folder, so that it becomes the one OK will take.
    setFolder(made);
}

void Topenproj::InitialiseClick() {
    // A chooser set from outside replaces the form; otherwise the form below asks the user.
    InitSourceChooser chooser = m_chooser;
    if (!chooser)
        chooser = [this](const SuiteTables& init, const QString& target) -> std::optional<QString> {
            TkvpInitParF form(this);
            form.setRows(init, target);
            if (form.exec() != QDialog::Accepted) return std::nullopt;
            // The text is read while the form still exists; it is destroyed on leaving the lambda.
            return form.source();
        };
    const InitialiseResult r = InitialiseProjectFolder(folder(), ProgramFolderOf(suite()), chooser, suite());
    // After these two refusals the folder is as it was and the state shown still holds. After a
    // copy, the check finds the new tovr.par and can enable OK.
    if (r != InitialiseResult::MissingSource && r != InitialiseResult::ProgramFolder) FolderCheck();
}

void Topenproj::ChooseCatalogueClick() {
    SuiteFileDialog request;
    request.title = QStringLiteral("Åbn punktkatalog");
    request.kind = kindCatalogue;
    QString name;
    // The preview is passed rather than suite(), so the selection works with the settings of the
    // folder shown in the dialog, not those of the open project.
    if (SelectSuiteFile(name, request, nullptr, *m_preview))
        CatalogueBox->setEditText(name);
    else
        CatalogueBox->setEditText(QStringLiteral("-"));
}

void Topenproj::EditCatalogueClick() {
    const QString file = CatalogueBox->currentText().trimmed();
    if (file.isEmpty()) return;
    EditTextFile(file, true, *m_preview);
}

void Topenproj::showEvent(QShowEvent* event) {
    // The stored placement is applied at the first showing only; a dialog that is hidden and shown
    // again stays where the user left it.
    if (!m_placed) {
        m_placed = true;
        platform::Registry& store = m_registry ? *m_registry : platform::Registry::user();
        if (const auto geometry = store.readBinary(placementKey(), QStringLiteral("Geometry")))
            restoreGeometry(*geometry);
    }
    QDialog::showEvent(event);
}

// OK and cancel both end here. Returning without calling QDialog::done keeps the dialog open.
void Topenproj::done(int result) {
    platform::Registry& store = m_registry ? *m_registry : platform::Registry::user();
    if (result == QDialog::Accepted) {
        // The box names the folder the user means when it names one (typed, then Enter or OK).
        const QString typed = RecentFolders->currentText().trimmed();
        // If the list stands at "/a" and the box names an existing "/b", the box wins. The list is
        // moved there, and the check that follows decides whether OK is still allowed.
        if (!typed.isEmpty() && DirExists(typed) && QDir::cleanPath(QDir(typed).absolutePath()) != folder()) {
            setFolder(typed);
            if (!OKButton->isEnabled()) return; // the state label tells why the folder will not do
        }
        // Written back before saving so that the history gets the list's form of the path, not the
        // typed one.
        RecentFolders->setEditText(folder());
        RecentFolders->Save();
        // Commits to suite() before the caller has seen the result. A new folder without tovr.par
        // is left out here; NewProjectCommand commits it once the files have been copied.
        if (CheckProjectFolder(folder(), m_mode, ProgramFolderOf(suite())).hasParameterFiles)
            CommitProjectFolder(folder(), suite());
    }
    // The placement is kept after a cancel too, but not when OK was refused above.
    store.writeBinary(placementKey(), QStringLiteral("Geometry"), saveGeometry());
    QDialog::done(result);
}

// --- Commands ------------------------------------------------------------------------------

namespace {
// Gives the stored folder only if it still exists, so a project that was moved or deleted does not
// become the starting point.
std::optional<QString> lastProjectFolder() {
    const std::optional<QString> last =
        platform::Registry::user().readText(KvpRegistryKey(), QStringLiteral("Lastproj"));
    if (last && DirExists(*last)) return last->trimmed();
    return std::nullopt;
}
} // namespace

// Three outcomes must be kept apart: no value means the user cancelled and the program is to end,
// an empty string means a project without a catalogue, and any other text is the catalogue to
// open.
std::optional<QString> ChooseProjectAtStartup(SuiteTables& s, QPoint* centre) {
    Topenproj dialog(DialogOwner());
    dialog.setWindowTitle(QStringLiteral("Kvp - Åbn Projektmappe"));
    if (const auto last = lastProjectFolder()) dialog.setFolder(*last);
    dialog.setInitialiseVisible(true);
    dialog.setMode(ProjectDialogMode::Open);
    const int result = dialog.exec();
    // Read after exec so that it reflects where the user moved the dialog, and set on a cancel as
    // well.
    if (centre) *centre = dialog.frameGeometry().center();
    if (result != QDialog::Accepted) {
        ShowError(QStringLiteral("Kvp Grafisk Editor afsluttes ..."), false);
        return std::nullopt;
    }
    CommitProjectFolder(dialog.folder(), s);
    // WriteLastProject gets nothing but s, so the folder must already have been committed to it.
    WriteLastProject(s);
    const QString catalogue = dialog.catalogue().trimmed();
    return catalogue == QStringLiteral("-") ? QString() : catalogue;
}

// Returns the folder without loading it into tables of the caller's. suite() may still have
// changed, since done commits an accepted folder that has tovr.par.
std::optional<QString> ChooseProjectFolderToOpen(const QString& title, const QString& folder, bool initialise,
                                                 bool catalogueRow) {
    Topenproj dialog(DialogOwner());
    dialog.setWindowTitle(title);
    dialog.setMode(ProjectDialogMode::Open);
    if (!folder.isEmpty()) dialog.setFolder(folder);
    dialog.setInitialiseVisible(initialise);
    dialog.setCatalogueRowVisible(catalogueRow);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.folder();
}

bool OpenProjectCommand(SuiteTables& s) {
    Topenproj dialog(DialogOwner());
    dialog.setWindowTitle(QStringLiteral("Kvp - Åbn Projektmappe"));
    dialog.setFolder(s.settingsFolder);
    dialog.setInitialiseVisible(true);
    dialog.setCatalogueRowVisible(false);
    dialog.setMode(ProjectDialogMode::Open);
    // A cancel leaves s as it was, and the false result tells the caller that no other project was
    // opened.
    if (dialog.exec() != QDialog::Accepted) return false;
    CommitProjectFolder(dialog.folder(), s);
    return true;
}

bool NewProjectCommand(SuiteTables& s) {
    Topenproj dialog(DialogOwner());
    dialog.setWindowTitle(QStringLiteral("Kvp - Ny Projektmappe"));
    dialog.setInitialiseVisible(false);
    // New mode is what allows OK on a folder that has no parameter files yet.
    dialog.setMode(ProjectDialogMode::New);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QString target = dialog.folder();
    const bool exists = !platform::findFileNoCase(target, QStringLiteral("tovr.par")).isEmpty();
    // An empty target is filled without a question. Answering no keeps the existing files, and the
    // folder is still opened with them.
    if (!exists || accept_win(QStringLiteral("Skal eksisterende parameterfiler overskrives ?")))
        CopyParameterFiles(ProgramFolderOf(s), target, s);
    // Must follow the copying, so that the tovr.par read here is the one just written.
    CommitProjectFolder(target, s);
    return true;
}

// --- TSplashScreen -------------------------------------------------------------------------

TSplashScreen::TSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    TitleLabel = new QLabel(QStringLiteral("Grafisk Editor"), this);
    QFont big = TitleLabel->font();
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    TitleLabel->setFont(big);
    TitleLabel->setStyleSheet(QStringLiteral("color: #1f4fa0"));
    VersionLabel = new QLabel(this);
    DateLabel = new QLabel(this);
    DateLabel->hide();
    auto* notice = new QLabel(QStringLiteral("Programmet er beskyttet af lov om ophavsret.\n"
                                             "Kopiering uden tilladelse er ikke tilladt."),
                              this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(TitleLabel);
    layout->addWidget(VersionLabel);
    layout->addStretch();
    layout->addWidget(notice);
    resize(420, 220);
}

void TSplashScreen::showEvent(QShowEvent* event) {
    // The texts are set at each showing, so the date is that of the day the window appears.
    // DateLabel itself was hidden in the constructor.
    VersionLabel->setText(QStringLiteral("Kvp Version 6.6.0 (2026.06.01)"));
    DateLabel->setText(TodayStr());
    QWidget::showEvent(event);
}

void TSplashScreen::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x1f, 0x4f, 0xa0), 2));
    // The pen is 2 wide and centred on the line, so the rectangle is moved in by 1 to keep the
    // frame whole. At 420 by 220 the left line covers 0 to 2 and the right one 418 to 420.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace kvp
