// TKVPmain: creation, the project fields and the window's own handlers.
#include "shell/kvpmain.h"

#include "common/data/numberlocale.h"
#include "common/data/projectfolder.h"
#include "common/data/textutil.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/inputform.h"
#include "common/dialogs/recentfiles.h"
#include "common/dialogs/records/core/symbollists.h"
#include "common/dialogs/smalldialogs.h"
#include "platform/debuglog.h"
#include "shell/core/admindata.h"
#include "shell/core/projectopen.h"
#include "shell/core/shellstate.h"
#include "shell/keypaddecimal.h"
#include "shell/projectprint.h"
#include "shell/shellabout.h"
#include "shell/shellicons.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

namespace kvp::shell {

namespace {

// The job field holds upper case only.
class UpperCaseValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

const QString fieldHint = QStringLiteral("Vises i udskrifter, plot mv.");

QString PlacementKey() {
    return KvpRegistryKey() + QStringLiteral("\\winstate\\kvp");
}

} // namespace

TKVPmain::TKVPmain(ShellOptions options, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      m_options(std::move(options)) {
    m_chooseFolder = [this](const QString& caption, const QString& folder, ProjectDialogMode mode,
                            bool initialiseVisible) -> std::optional<QString> {
        // The dialog reads a chosen folder's settings into the suite's state on OK; the
        // command decides itself what is read or written, so the state is put back.
        const auto saved = std::make_unique<SuiteTables>(suite());
        Topenproj dialog(this, &registry());
        dialog.setWindowTitle(caption);
        dialog.setFolder(folder);
        dialog.setInitialiseVisible(initialiseVisible);
        dialog.setCatalogueRowVisible(false);
        dialog.setMode(mode);
        const bool ok = dialog.exec() == QDialog::Accepted;
        const QString chosen = dialog.folder();
        suite() = *saved;
        if (!ok) return std::nullopt;
        return chosen;
    };
    FormCreate();
}

TKVPmain::~TKVPmain() {
    if (m_keypad) qApp->removeEventFilter(m_keypad);
}

platform::Registry& TKVPmain::registry() const {
    return m_options.registry ? *m_options.registry : platform::Registry::user();
}

void TKVPmain::FormCreate() {
    SuiteTables& s = suite();
    ShellState& st = shellState();

    // 1. The debug log, only when the user made its file.
    if (OpenDebugLog(QStringLiteral("kvp"), m_options.debugLogFolder) ==
        platform::DebugLog::OpenResult::Refused) {
        ShowError(QStringLiteral("Kvp kører allerede i debug-mode..."), false);
        m_startFailed = true;
        return;
    }
    st.debugLog = platform::DebugLog::instance().enabled();
    LogWrite(QStringLiteral("FormCreate"));

    // 3. The keypad's decimal key, and 4. numbers with "." whatever the desktop's locale.
    m_keypad = new KeypadDecimalFilter(this);
    qApp->installEventFilter(m_keypad);
    UseDotDecimalNumbers();

    // 6. The install folder; no job, the window not filled.
    QString install =
        m_options.installFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_options.installFolder;
    install.replace(u'\\', u'/');
    if (!install.endsWith(u'/')) install += u'/';
    s.programFolder = install;
    s.settingsFolder.clear(); // no project is open yet
    s.currentJob.clear();
    st.windowFilled = false;
    st.projectOpen = false;

    buildFields();
    buildMenus();
    buildToolBar();

    // 2. Sizes for the screen, 7. the texts of a window without a project.
    StatusPanel[0]->setText(QStringLiteral(" "));
    StatusPanel[1]->setText(QStringLiteral("Vælg Åbn projekt fra Fil menuen"));
    setWindowTitle(VersionCaption());
    VersionLabel->setText(VersionDateText());
    DateLabel->setText(TodayStr());

    // 8. The libraries and the programs started see the install folder's kvpwin.ini.
    qputenv("INTINIT", QFile::encodeName(install + QStringLiteral("kvpwin.ini")));

    // 9. No project yet; the computation menu and the raw-data format of the last run.
    enableMenus(false);
    RestoreProgType();
    RestoreStdSurveyFmt();

    // 10. The install folder is the current folder until a project is opened.
    QDir::setCurrent(install);

    // 11. The project of the command line, or the remembered one.
    const StartupResult start = OpenStartupProject(m_options.arguments, st, s, registry());
    if (start.outcome == StartupOutcome::MissingFolder) info_win(MissingFolderText(start.folder), false);
    // 12.
    if (st.projectOpen) update_KVP_window();

    // 13. The chosen-files list starts empty; 14. the window where it was, on the desktop.
    st.chosenFiles.clear();
    placeWindow();
    // 15.
    launcher().moduleRunning = false;
}

void TKVPmain::buildFields() {
    const bool large = screen() && screen()->logicalDotsPerInch() > 1.5 * 96;

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);

    FieldPanel = new QWidget(central);
    auto* fieldsLayout = new QVBoxLayout(FieldPanel);
    auto* top = new QGridLayout;
    EditOpgave = new QLineEdit(FieldPanel);
    EditOpgave->setObjectName(QStringLiteral("EditOpgave"));
    EditOpgave->setMaxLength(jobMaxLength);
    EditOpgave->setValidator(new UpperCaseValidator(EditOpgave));
    EditOpgave->setToolTip(QStringLiteral("Benyttes bl.a. til navngivning af kataloger"));
    EditOpgave->setStatusTip(EditOpgave->toolTip());
    PngSpeedButton7 = new QToolButton(FieldPanel);
    PngSpeedButton7->setObjectName(QStringLiteral("PngSpeedButton7"));
    PngSpeedButton7->setIcon(ToolIcon(QStringLiteral("ToolOpen"), 16));
    PngSpeedButton7->setToolTip(QStringLiteral("Vælg Opgavenavn fra fil"));
    PngSpeedButton7->setStatusTip(PngSpeedButton7->toolTip());
    connect(PngSpeedButton7, &QToolButton::clicked, this, &TKVPmain::PngSpeedButton7Click);
    EditInitialer = new QLineEdit(FieldPanel);
    EditInitialer->setObjectName(QStringLiteral("EditInitialer"));
    EditJnr = new QLineEdit(FieldPanel);
    EditJnr->setObjectName(QStringLiteral("EditJnr"));
    for (QLineEdit* e : {EditInitialer, EditJnr}) {
        e->setToolTip(fieldHint);
        e->setStatusTip(fieldHint);
    }
    auto* jobRow = new QHBoxLayout;
    jobRow->addWidget(EditOpgave, 1);
    jobRow->addWidget(PngSpeedButton7);
    top->addWidget(new QLabel(QStringLiteral("Opgave"), FieldPanel), 0, 0);
    top->addLayout(jobRow, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Initialer"), FieldPanel), 0, 2);
    top->addWidget(EditInitialer, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("Journalnr."), FieldPanel), 1, 2);
    top->addWidget(EditJnr, 1, 3);
    top->setColumnStretch(1, 3);
    top->setColumnStretch(3, 2);
    fieldsLayout->addLayout(top);
    auto* lines = new QWidget(FieldPanel);
    lines->setAutoFillBackground(true);
    QPalette white = lines->palette();
    white.setColor(QPalette::Window, QColor(Qt::white));
    lines->setPalette(white);
    auto* linesLayout = new QVBoxLayout(lines);
    linesLayout->setSpacing(0);
    for (int i = 0; i < 5; ++i) {
        Edit[i] = new QLineEdit(lines);
        Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        Edit[i]->setFrame(false);
        Edit[i]->setFont(DescriptionFont());
        Edit[i]->setToolTip(fieldHint);
        Edit[i]->setStatusTip(fieldHint);
        linesLayout->addWidget(Edit[i]);
    }
    fieldsLayout->addWidget(lines);
    fieldsLayout->addStretch();
    for (QLineEdit* e : fields()) {
        connect(e, &QLineEdit::textChanged, this, &TKVPmain::EditChange);
        e->installEventFilter(this);
    }

    StartPanel = new QWidget(central);
    StartPanel->setObjectName(QStringLiteral("StartPanel"));
    auto* startLayout = new QVBoxLayout(StartPanel);
    StartImage = new QLabel(StartPanel);
    StartImage->setPixmap(StartPicture(560, 210));
    StartImage->setAlignment(Qt::AlignCenter);
    VersionLabel = new QLabel(StartPanel);
    VersionLabel->setAlignment(Qt::AlignCenter);
    QFont versionFont = VersionLabel->font();
    versionFont.setPointSizeF(versionFont.pointSizeF() * 1.3);
    versionFont.setBold(true);
    VersionLabel->setFont(versionFont);
    DateLabel = new QLabel(StartPanel);
    DateLabel->setVisible(false);
    startLayout->addWidget(StartImage, 1);
    startLayout->addWidget(VersionLabel);
    startLayout->addWidget(DateLabel);

    // The start panel lies over the fields until a project is shown.
    grid->addWidget(FieldPanel, 0, 0);
    grid->addWidget(StartPanel, 0, 0);
    StartPanel->raise();
    StartPanel->setAutoFillBackground(true);
    setCentralWidget(central);

    for (int i = 0; i < 2; ++i) {
        StatusPanel[i] = new QLabel(this);
        StatusPanel[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        statusBar()->addWidget(StatusPanel[i], 1);
    }
    statusBar()->setSizeGripEnabled(false);
    if (large) statusBar()->setFixedHeight(50);

    // Ctrl+F10 opens a project, as "Å&bn projekt ..." does.
    auto* openKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10), this);
    connect(openKey, &QShortcut::activated, this, &TKVPmain::FileOpen);
}

void TKVPmain::placeWindow() {
    adjustSize();
    const QSize fixed(std::max(sizeHint().width(), 640), std::max(sizeHint().height(), 440));
    setFixedSize(fixed);
    if (const auto blob = registry().readBinary(PlacementKey(), QStringLiteral("Geometry")))
        restoreGeometry(*blob);
    setFixedSize(fixed);
    if (const QScreen* sc = screen()) {
        const QRect desktop = sc->availableVirtualGeometry();
        QPoint p = pos();
        if (p.x() > desktop.right()) p.setX(desktop.left() + (desktop.width() - width()) / 2);
        if (p.y() > desktop.bottom()) p.setY(desktop.top() + (desktop.height() - height()) / 2);
        move(p);
    }
}

QList<QLineEdit*> TKVPmain::fields() const {
    return {EditOpgave, EditInitialer, EditJnr, Edit[0], Edit[1], Edit[2], Edit[3], Edit[4]};
}

QLineEdit* TKVPmain::focusedField() const {
    for (QLineEdit* e : fields())
        if (e->hasFocus()) return e;
    return nullptr;
}

bool TKVPmain::OpenProjectParameters() {
    return shellState().projectOpen = shell::OpenProjectParameters(suite());
}

void TKVPmain::update_KVP_window() {
    const SuiteTables& s = suite();
    ShellState& st = shellState();
    st.windowFilled = false;
    StartPanel->setVisible(false);
    setWindowTitle(ProjectCaption(s.currentJob));
    StatusPanel[0]->setText(s.currentJob);
    StatusPanel[1]->setText(s.settingsFolder);
    const AdminFields f = AdminFieldsOf(s);
    EditOpgave->setText(JobFieldText(f.job));
    EditInitialer->setText(f.initials);
    EditJnr->setText(f.journal);
    for (int i = 0; i < 5; ++i)
        Edit[i]->setText(f.lines[i]);
    enableMenus(true);
    st.windowFilled = true;
    rebuildSpecialMenu();
    // The code-row editor of the shell's text editor shows this project's symbols.
    LoadCodeEditorSymbols(s);
}

void TKVPmain::EditChange() {
    if (shellState().windowFilled) FileSave();
    skiftOpgave();
}

void TKVPmain::FileSave() {
    AdminFields f;
    f.job = EditOpgave->text();
    f.initials = EditInitialer->text();
    f.journal = EditJnr->text();
    for (int i = 0; i < 5; ++i)
        f.lines[i] = Edit[i]->text();
    StatusPanel[0]->setText(f.job);
    StoreAdminFields(f, suite());
}

void TKVPmain::skiftOpgave() {
    suite().currentJob = EditOpgave->text();
    setWindowTitle(ProjectCaption(suite().currentJob));
    StatusPanel[0]->setText(suite().currentJob);
}

void TKVPmain::DisplayHint(const QString& hint) {
    StatusPanel[0]->setText(hint.isEmpty() ? suite().currentJob : hint);
}

void TKVPmain::EditCut() {
    if (QLineEdit* e = focusedField()) e->cut();
}

void TKVPmain::EditCopy() {
    if (QLineEdit* e = focusedField()) e->copy();
}

void TKVPmain::EditPaste() {
    if (QLineEdit* e = focusedField()) e->paste();
}

void TKVPmain::HelpAbout() {
    TKvpAboutBox box(suite(), this);
    box.exec();
}

bool TKVPmain::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TKVPmain::eventFilter(QObject* watched, QEvent* event) {
    // Enter in a field moves on to the next control and goes no further.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && fields().contains(field) && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            FocusNextControl(field);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TKVPmain::closeEvent(QCloseEvent* event) {
    // The program ends with its main window: the text editor window goes too, not left behind.
    if (m_options.closeEditor && !m_options.closeEditor()) {
        event->ignore();
        return;
    }
    if (launcher().moduleRunning) ShowError(QStringLiteral("Husk at lukke alle Kvp-moduler"), false);
    // Only a project that was open is remembered, so a failed open does not replace it.
    if (shellState().projectOpen) WriteLastProject(suite(), registry());
    SaveProgType();
    registry().writeBinary(PlacementKey(), QStringLiteral("Geometry"), saveGeometry());
    LogWrite(QStringLiteral("FormClose"));
    platform::DebugLog::instance().close();
    event->accept();
}

} // namespace kvp::shell
