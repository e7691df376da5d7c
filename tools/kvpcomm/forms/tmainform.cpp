/*
 * Runs the main window: it loads the project, opens the serial port, feeds the terminal and starts
 * the file transfers. Typed bytes go from the terminal through its sender to m_port; received
 * bytes go from ComPort through portReadyRead to the terminal. The terminal's active flag decides
 * who has the line, so a transfer switches it off before taking the bytes. SendCommand runs before
 * a transfer and settles through m_state.gsiMode whether it goes line by line within the call or
 * through Protocol, which ends later in ProtocolProtocolFinish. FormCreate must follow the
 * constructor, which opens no port.
 */
#include "tools/kvpcomm/forms/tmainform.h"

#include "common/dialogs/projectdialog.h"
#include "platform/messages.h"
#include "platform/textfile.h"
#include "tools/kvpcomm/core/instrumentcommand.h"
#include "tools/kvpcomm/core/linetransfers.h"
#include "tools/kvpcomm/core/waitforstring.h"
#include "tools/kvpcomm/forms/modalrun.h"
#include "tools/kvpcomm/forms/taboutform.h"
#include "tools/kvpcomm/forms/tasciioptionsform.h"
#include "tools/kvpcomm/forms/tcommsplash.h"
#include "tools/kvpcomm/forms/tcomportoptions.h"
#include "tools/kvpcomm/forms/tgeneralprotocoloptionsform.h"
#include "tools/kvpcomm/forms/tprotocolstatus.h"
#include "tools/kvpcomm/forms/tregform.h"
#include "tools/kvpcomm/forms/tselectport.h"
#include "tools/kvpcomm/forms/tsendkom.h"
#include "tools/kvpcomm/forms/tterminal.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::comm {

int TMainForm::splashMilliseconds = 1000;

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Kvp Seriel Kommunikation"));
    auto* tools = addToolBar(QStringLiteral("Værktøj"));
    tools->setMovable(false);
    const auto toolButton = [&](QStyle::StandardPixmap icon, const QString& hint) {
        auto* b = new QToolButton(tools);
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(hint);
        tools->addWidget(b);
        return b;
    };
    UploadBtn = toolButton(QStyle::SP_ArrowUp, QStringLiteral("Send data til udstyr"));
    DownloadBtn = toolButton(QStyle::SP_ArrowDown, QStringLiteral("Hent data fra udstyr"));
    ParametersBtn = toolButton(QStyle::SP_FileDialogDetailedView, QStringLiteral("Kommunikations parametre"));
    SpeedButton1 = toolButton(QStyle::SP_DirOpenIcon, QStringLiteral("Åbn nyt Kvp directory"));
    tools->addSeparator();
    Button1 = new QPushButton(QStringLiteral("Kommando"), tools);
    Button1->setToolTip(QStringLiteral("Send kommando til udstyr"));
    tools->addWidget(Button1);
    AfbrydB = new QPushButton(QStringLiteral("Afbryd"), tools);
    AfbrydB->setToolTip(QStringLiteral("Afbryd datatransmission"));
    // A button in a tool bar shows and hides through its action.
    tools->addWidget(AfbrydB)->setObjectName(QStringLiteral("AfbrydBAction"));

    Terminal1 = new TTerminal(this);
    setCentralWidget(Terminal1);
    // Typed keys are already stopped in an inactive terminal, but answers from its screen are not:
    // text written during a line-by-line transfer could trigger one, and this check keeps it off
    // the line.
    Terminal1->setSender([this](const QByteArray& bytes) {
        if (Terminal1->Active()) m_port.send(bytes);
    });
    for (int i = 0; i < 4; ++i) {
        StatusLine[static_cast<size_t>(i)] = new QLabel(this);
        StatusLine[static_cast<size_t>(i)]->setMinimumWidth(i == 0 ? 150 : 80);
        statusBar()->addWidget(StatusLine[static_cast<size_t>(i)], i == 3 ? 1 : 0);
    }
    // Stands only until the window is shown; showEvent then puts in the settings in use.
    StatusLine[0]->setText(QStringLiteral("COM? N81 19200"));

    ApdProtocolStatus1 = new TProtocolStatus(Protocol, this);
    RegForm1 = new TRegForm(this, QStringLiteral("\\Software\\Kvp\\kvpcomm"));
    buildMenus();

    connect(UploadBtn, &QToolButton::clicked, this, &TMainForm::UploadBtnClick);
    connect(DownloadBtn, &QToolButton::clicked, this, &TMainForm::DownloadBtnClick);
    connect(ParametersBtn, &QToolButton::clicked, this, &TMainForm::S1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TMainForm::FileOpen);
    connect(Button1, &QPushButton::clicked, this, &TMainForm::SendCommand);
    connect(AfbrydB, &QPushButton::clicked, this, &TMainForm::AfbrydBClick);
    connect(&Protocol, &AsciiProtocol::finished, this, &TMainForm::ProtocolProtocolFinish);
    connect(&ComPort, &QSerialPort::readyRead, this, &TMainForm::portReadyRead);
    qApp->installEventFilter(this); // keys reach the window before its controls
    // The default size comes before Restore so that a stored geometry can replace it; with none
    // stored, 700 by 480 remains.
    resize(700, 480);
    RegForm1->Restore();
}

TMainForm::~TMainForm() {
    // The filter sits on the application, so it is taken off before the members are destroyed;
    // otherwise a late event could still enter eventFilter.
    qApp->removeEventFilter(this);
}

void TMainForm::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Filer"));
    file->addAction(QStringLiteral("Å&bn Projekt ..."), this, &TMainForm::FileOpen);
    file->addAction(QStringLiteral("&Send"), this, &TMainForm::UploadBtnClick);
    file->addAction(QStringLiteral("&Hent"), this, &TMainForm::DownloadBtnClick);
    file->addAction(QStringLiteral("&Ryd vindue"), this, &TMainForm::Rydvindue1Click);
    file->addSeparator();
    file->addAction(QStringLiteral("&Afslut"), this, &TMainForm::E2Click);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Redigér"));
    edit->addAction(QStringLiteral("Kopier"), this, &TMainForm::C3Click);
    QMenu* params = menuBar()->addMenu(QStringLiteral("&Parametre"));
    params->addAction(QStringLiteral("&Skrifttype"), this, &TMainForm::F2Click);
    params->addAction(QStringLiteral("&Parametre"), this, &TMainForm::S1Click);
    Duplex1 = params->addAction(QStringLiteral("&Duplex"), this, &TMainForm::Duplex1Click);
    Duplex1->setCheckable(true);
    QMenu* protocol = params->addMenu(QStringLiteral("Proto&kol"));
    protocol->addAction(QStringLiteral("&Generellle"), this, &TMainForm::Generellle1Click);
    protocol->addAction(QStringLiteral("&ASCII"), this, &TMainForm::Ascii1Click);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Hjælp"));
    help->addAction(QStringLiteral("Om ..."), this, &TMainForm::AboutItemClick);
}

// Sections run from 0 to 3; another index, such as -1 or 4, gives an empty string.
QString TMainForm::statusSection(int i) const {
    return i >= 0 && i < 4 ? StatusLine[static_cast<size_t>(i)]->text() : QString();
}

namespace {

// Finds the action by the object name set in the constructor, so the two strings must stay equal;
// without a match the loop does nothing.
void SetAfbrydVisible(QMainWindow* w, bool on) {
    for (QAction* a : w->findChildren<QAction*>(QStringLiteral("AfbrydBAction")))
        a->setVisible(on);
}

// Waits while events are still handled, so that the splash window can paint itself; a plain sleep
// would block that. The clock is read again after at most about 20 ms of events.
void Linger(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

// The project is loaded before the port is opened, because OpenPort takes its settings from
// suite().instruments and m_state. Without an argument the user picks the folder, and giving up
// there returns Ended; a folder argument that cannot be entered or loaded returns Failed. Giving
// up the port choice returns Ended too.
TMainForm::StartResult TMainForm::FormCreate(const QStringList& arguments) {
    {
        // The inner scope destroys the splash window before a message or the project dialog below
        // can appear.
        TCommSplash splash;
        if (splashMilliseconds > 0) {
            splash.show();
            Linger(splashMilliseconds);
        }
    }
    SetAfbrydVisible(this, false);
    suite().programFolder = QCoreApplication::applicationDirPath() + u'/';
    m_state.projectLoaded = false;
    QDir::setCurrent(suite().programFolder);

    bool loaded = true;
    if (arguments.isEmpty()) {
        platform::showMessage(QStringLiteral(" Program startes med: KVPCOMM <KVPDIR> !"));
        FileOpen();
        if (m_end) return StartResult::Ended;
    } else {
        const QString folder = arguments.first();
        // Entering the folder doubles as the test that it exists, since setCurrent returns false
        // when it cannot change to it.
        if (!QDir::setCurrent(folder)) {
            platform::showMessage(QStringLiteral("Directory %1 findes ikke!").arg(folder.trimmed()));
            return StartResult::Failed;
        }
        suite().settingsFolder = folder;
        loaded = LoadProjectParameters();
    }
    if (!loaded || m_end) return StartResult::Failed;
    m_state.activeInstrument = FirstActiveInstrument();
    if (!OpenPort()) return StartResult::Ended;
    StatusLine[3]->clear();
    m_state.asciiOptions = AsciiOptions{};
    return StartResult::Running;
}

// A failed load only sets m_end here. FormCreate turns that into its result, and FileOpen closes a
// window that is already visible.
bool TMainForm::LoadProjectParameters() {
    const bool ok = comm::LoadProjectParameters(suite().settingsFolder, m_state);
    if (!ok) requestEnd();
    return ok;
}

void TMainForm::FileOpen() {
    Topenproj dialog(this);
    dialog.setWindowTitle(QStringLiteral("Kvp - Åbn Projektdirectory"));
    dialog.setMode(ProjectDialogMode::Open);
    dialog.setCatalogueRowVisible(false);
    dialog.setFolder(suite().settingsFolder.isEmpty() ? QDir::currentPath() : suite().settingsFolder);
    dialog.NewFolderButton->hide();
    if (RunModal(dialog) == QDialog::Accepted) {
        suite().settingsFolder = dialog.folder();
        // A project whose files cannot be read ends the program, also when it is chosen later.
        if (!LoadProjectParameters() && isVisible()) close();
        return;
    }
    // Cancelling asks for the end of the program only while no project is loaded; later the
    // current project simply stays in use.
    if (!m_state.projectLoaded) requestEnd();
}

// The terminal goes inactive together with the port. When the port is already closed, the
// terminal's state is left alone.
void TMainForm::ClosePort() {
    if (ComPort.isOpen()) {
        Terminal1->setActive(false);
        ComPort.close();
    }
}

bool TMainForm::OpenPort() {
    ClosePort();
    // Valid instrument entries start at 1, so the clamp turns an activeInstrument of 0 into entry
    // 1 and one above the count into the last entry.
    ApplyInstrument(suite().instruments[std::clamp(m_state.activeInstrument, 1, instrumentEntryCount)], m_settings);
    // Set after ApplyInstrument so that the flow settings kept in m_state win over whatever the
    // instrument entry gave.
    m_settings.flow = m_state.flowSettings;
    QString error;
    // Tries again with each newly chosen COM number until a port opens or the user gives up; the
    // other settings stay as they are. Giving up requests the end of the program and leaves the
    // terminal inactive.
    while (!OpenSerialPort(ComPort, m_settings, &error)) {
        TSelectPort chooser(this);
        if (RunModal(chooser) != QDialog::Accepted || chooser.chosenNumber() == 0) {
            requestEnd();
            return false;
        }
        m_settings.comNumber = chooser.chosenNumber();
    }
    Terminal1->setActive(true);
    return true;
}

void TMainForm::ShowPortLine() {
    StatusLine[0]->setText(PortLine(m_settings));
}

// FormCreate may change the COM number through the port chooser without touching the status line,
// so the line is brought up to date when the window shows.
void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    ShowPortLine();
}

void TMainForm::TakeOverFlowSettings() {
    m_state.flowSettings = m_settings.flow;
}

// Refused during a protocol transfer, because accepting the dialog closes the port that the
// transfer is using.
void TMainForm::S1Click() {
    if (Protocol.inProgress()) {
        platform::showMessage(QStringLiteral("Dataoverførsel er aktiv !"));
        return;
    }
    {
        TComPortOptions dialog(m_state.activeInstrument, m_settings, this);
        if (dialog.Execute()) {
            ClosePort();
            m_settings = dialog.port();
            // Must come before OpenPort, which copies the flow settings back from m_state; without
            // it the old ones would overwrite the choice just made.
            TakeOverFlowSettings();
            Terminal1->setActive(true);
            OpenPort();
        }
    }
    ShowPortLine();
    Terminal1->setFocus();
}

// Only ever sets gsiMode and never clears it, so both transfers reset it before calling. A
// cancelled dialog sends nothing and leaves the flag as it was, which the transfers then take as
// the ASCII protocol.
void TMainForm::SendCommand() {
    TSendKom dialog(this);
    if (RunModal(dialog) != QDialog::Accepted) return;
    const CommandOutcome out = SendInstrumentCommand(m_port, dialog.request());
    if (out.lineByLine) m_state.gsiMode = true;
}

QString TMainForm::chooseRawFile(bool save) {
    // With a defext of " obs " the trimmed extension is "obs", the proposed name ".obs" and the
    // first filter "*.obs".
    const QString ext = suite().instruments[std::clamp(m_state.activeInstrument, 1, instrumentEntryCount)].defext.trimmed();
    platform::FileRequest r;
    r.mode = save ? platform::FileRequest::Mode::Save : platform::FileRequest::Mode::Open;
    r.caption = QStringLiteral("Vælg fil");
    r.fileName = u'.' + ext;
    r.filter = QStringLiteral("Rådata filer|*.%1|Alle filer|*.*").arg(ext);
    r.defaultSuffix = ext;
    r.folder = suite().tovrPar[56].value.trimmed();
    // Backslashes in the stored path become the slashes Qt works with, so C:\data turns into
    // C:/data.
    r.folder.replace(u'\\', u'/');
    const auto choice = platform::chooseFile(r);
    // An empty string stands for a cancelled dialog, and both transfers stop on it before a
    // command is sent.
    return choice && !choice->files.isEmpty() ? choice->files.first() : QString();
}

void TMainForm::UploadBtnClick() {
    SetAfbrydVisible(this, true);
    if (Protocol.inProgress()) {
        platform::showMessage(QStringLiteral("Hent/send fil er aktiv !"));
        return;
    }
    const QString file = chooseRawFile(false);
    if (file.isEmpty()) return;
    m_state.gsiMode = false;
    SendCommand();
    const auto terminal = [this](const QByteArray& t) { Terminal1->write(t); };
    if (!m_state.gsiMode) {
        WaitForString(m_port, " ", 10, true);
        Terminal1->setActive(false);
        // The transfer goes on after startSend has returned, so this method leaves the terminal
        // inactive and ends; ProtocolProtocolFinish switches it on again. Only a failed start has
        // to do so here.
        if (!Protocol.startSend(m_port, file, m_state.asciiOptions)) {
            platform::showMessage(QStringLiteral("Fil kan ikke åbnes !"));
            Terminal1->setActive(true);
            return;
        }
        ApdProtocolStatus1->show();
        return;
    }
    // Protocol is not in progress during a line-by-line transfer, so the inactive terminal is all
    // that keeps portReadyRead from taking the bytes this transfer waits for.
    Terminal1->setActive(false);
    if (LineByLineSend(m_port, file, terminal) != LineTransferResult::CannotOpen) Terminal1->setActive(true);
}

void TMainForm::DownloadBtnClick() {
    SetAfbrydVisible(this, true);
    if (Protocol.inProgress()) {
        platform::showMessage(QStringLiteral("Hent/send fil er aktiv !"));
        return;
    }
    const QString file = chooseRawFile(true);
    if (file.isEmpty()) return;
    // Old input is dropped before the command goes out; doing it afterwards could throw away the
    // start of the instrument's reply.
    m_port.flushInput();
    m_state.gsiMode = false;
    SendCommand();
    if (!m_state.gsiMode) {
        StartAsciiReceive(file);
        return;
    }
    Terminal1->setActive(false);
    const auto terminal = [this](const QByteArray& t) { Terminal1->write(t); };
    if (LineByLineReceive(m_port, file, terminal) != LineTransferResult::CannotOpen) Terminal1->setActive(true);
}

// On success the terminal stays inactive until ProtocolProtocolFinish; when the file cannot be
// opened it is switched back on at once.
void TMainForm::StartAsciiReceive(const QString& file) {
    Terminal1->setActive(false);
    if (!Protocol.startReceive(m_port, file, m_state.asciiOptions, m_state.general.rtsWhenWriting)) {
        platform::showMessage(QStringLiteral("Fil kan ikke åbnes !"));
        Terminal1->setActive(true);
        return;
    }
    ApdProtocolStatus1->show();
}

void TMainForm::ProtocolProtocolFinish(AsciiProtocol::Outcome outcome) {
    ApdProtocolStatus1->hide();
    if (outcome == AsciiProtocol::Outcome::WriteFailed)
        platform::showMessage(platform::fileErrorMessage(platform::FileError::CannotWrite, Protocol.fileName()));
    // Shown for every outcome, so a failed write gives its own message first and then this one.
    platform::showMessage(QStringLiteral("Overførsel slut !"));
    Terminal1->setActive(true);
    SetAfbrydVisible(this, false);
}

void TMainForm::AfbrydBClick() {
    if (Protocol.inProgress()) Protocol.cancel();
    SetAfbrydVisible(this, false);
}

// Returning early reads nothing, so the bytes stay in ComPort's buffer for the transfer.
void TMainForm::portReadyRead() {
    // While a transfer runs the terminal is inactive and the transfer takes the bytes.
    if (!Terminal1->Active() || Protocol.inProgress()) return;
    Terminal1->write(ComPort.readAll());
}

void TMainForm::Rydvindue1Click() {
    Terminal1->clearAll();
}

void TMainForm::C3Click() {
    QApplication::clipboard()->setText(Terminal1->screenText());
}

void TMainForm::Duplex1Click() {
    Terminal1->setHalfDuplex(!Terminal1->HalfDuplex());
    // Triggering a checkable action has already flipped its mark; setting it from the terminal
    // keeps the menu in step with the real mode.
    Duplex1->setChecked(Terminal1->HalfDuplex());
}

void TMainForm::F2Click() {
    QFontDialog dialog(Terminal1->font(), this);
    dialog.setOptions(QFontDialog::MonospacedFonts);
    if (RunModal(dialog) != QDialog::Accepted) return;
    Terminal1->setFont(dialog.selectedFont());
    // Follows setFont because the cell size is measured with the terminal's current font. The
    // window is then fitted around the new 80 by 25 cells.
    Terminal1->sizeToCells(80, 25);
    adjustSize();
}

void TMainForm::Ascii1Click() {
    TAsciiOptionsForm dialog(m_state.asciiOptions, this);
    RunModal(dialog);
}

void TMainForm::Generellle1Click() {
    TGeneralProtocolOptionsForm dialog(m_state.general, this);
    RunModal(dialog);
}

void TMainForm::AboutItemClick() {
    TAboutForm dialog(this);
    RunModal(dialog);
}

void TMainForm::E2Click() {
    close();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (Protocol.inProgress()) Protocol.cancel();
    QMainWindow::closeEvent(event);
    // Comes after the base handler, since only then does isAccepted tell whether the window
    // closes; a refused close stores no placement.
    RegForm1->OwnerCloseQuery(event->isAccepted());
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        // The filter sees the events of the whole application, so the window test leaves Insert to
        // the dialogs. Returning true keeps the key from the focused control.
        if (w && w->window() == this && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Insert) {
            Terminal1->setScrollbackMode(!Terminal1->ScrollbackMode());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace kvp::comm
