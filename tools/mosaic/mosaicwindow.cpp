/*
 * Takes a merge from the window's fields to a worker task and brings its outcome back. chooseFiles
 * fills the list and proposes an output; start checks the fields, copies them into a MergeRequest
 * and runs MergeRasters through QtConcurrent. m_watcher then calls finished on the main thread, so
 * the worker reads no widget. running() and the disabled Button2 keep merges one at a time. The
 * window's placement is written in closeEvent and read back by the constructor.
 */
#include "tools/mosaic/mosaicwindow.h"

#include "platform/messages.h"
#include "platform/registry.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace kvp::tools {

namespace {

const QString windowKey = QStringLiteral("SOFTWARE\\Kvp\\mosaic");
const QString geometryValue = QStringLiteral("WindowGeometry");

} // namespace

MosaicWindow::MosaicWindow(const QString& tempFolder, QWidget* parent) : QWidget(parent), m_tempFolder(tempFolder) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Konvertér til GeoTiff"));
    auto* column = new QVBoxLayout(this);

    auto* listRow = new QHBoxLayout;
    ListBox1 = new QListWidget(this);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* listMenu = new QMenu(this);
    listMenu->addAction(QStringLiteral("Fjern alle"), ListBox1, &QListWidget::clear);
    // The position arrives in the coordinates of the list's viewport, not of the list itself, so
    // it is mapped to the screen through the viewport.
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this, listMenu](const QPoint& p) { listMenu->popup(ListBox1->viewport()->mapToGlobal(p)); });
    auto* listButtons = new QVBoxLayout;
    Button1 = new QPushButton(QStringLiteral("&Vælg filer"), this);
    connect(Button1, &QPushButton::clicked, this, &MosaicWindow::chooseFiles);
    SpeedButton3 = new QToolButton(this);
    SpeedButton3->setText(QStringLiteral("<->"));
    SpeedButton3->setToolTip(QStringLiteral("Fjern alle"));
    connect(SpeedButton3, &QToolButton::clicked, ListBox1, &QListWidget::clear);
    listButtons->addWidget(Button1);
    listButtons->addWidget(SpeedButton3);
    listButtons->addStretch();
    listRow->addWidget(ListBox1, 1);
    listRow->addLayout(listButtons);
    column->addLayout(listRow, 1);

    auto* form = new QFormLayout;
    auto* outputRow = new QHBoxLayout;
    Edit2 = new QLineEdit(this);
    OutputButton = new QToolButton(this);
    OutputButton->setText(QStringLiteral("..."));
    connect(OutputButton, &QToolButton::clicked, this, [this] {
        platform::FileRequest request;
        request.mode = platform::FileRequest::Mode::Save;
        request.filter = QStringLiteral("Tif filer|*.tif|Alle filer|*.*");
        request.defaultSuffix = QStringLiteral("tif");
        request.fileName = Edit2->text();
        // A cancelled dialog leaves the typed output as it was.
        if (const auto choice = platform::chooseFile(request); choice && !choice->files.isEmpty())
            Edit2->setText(choice->files.first());
    });
    outputRow->addWidget(Edit2);
    outputRow->addWidget(OutputButton);
    form->addRow(QStringLiteral("Ny GeoTiff-fil"), outputRow);
    Edit3 = new QLineEdit(defaultResolutionText, this);
    Edit3->setMaximumWidth(100);
    Edit3->installEventFilter(this);
    // textEdited comes from typing only, so the setText below does not call this again. setText
    // moves the cursor to the end; the saved position stays right because one character replaces
    // one: "1,25" with the cursor at 2 becomes "1.25" with the cursor at 2.
    connect(Edit3, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString typed = ResolutionTyping(text);
        if (typed != text) {
            const int at = Edit3->cursorPosition();
            Edit3->setText(typed);
            Edit3->setCursorPosition(at);
        }
    });
    form->addRow(QStringLiteral("Opløsning (m)"), Edit3);
    column->addLayout(form);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(90);
    column->addWidget(Memo1);

    auto* bottom = new QHBoxLayout;
    LinkLabel1 = new QLabel(QStringLiteral("<a href=\"https://gdal.org/license.html\">GDAL licens</a>"), this);
    LinkLabel1->setTextFormat(Qt::RichText);
    connect(LinkLabel1, &QLabel::linkActivated, this, [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    ActivityIndicator1 = new QProgressBar(this);
    // With the range 0 to 1 and value 0 the bar stands empty; start() sets the range 0 to 0, which
    // Qt draws as a busy bar.
    ActivityIndicator1->setRange(0, 1);
    ActivityIndicator1->setValue(0);
    ActivityIndicator1->setTextVisible(false);
    ActivityIndicator1->setMaximumWidth(80);
    Button2 = new QPushButton(QStringLiteral("&Start"), this);
    connect(Button2, &QPushButton::clicked, this, &MosaicWindow::start);
    Button3 = new QPushButton(QStringLiteral("&Luk"), this);
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(LinkLabel1);
    bottom->addStretch();
    bottom->addWidget(ActivityIndicator1);
    bottom->addWidget(Button2);
    bottom->addWidget(Button3);
    column->addLayout(bottom);

    // Connected before start() can set a future, so that no end of a merge is missed.
    connect(&m_watcher, &QFutureWatcher<MergeResult>::finished, this, &MosaicWindow::finished);
    resize(560, 420);
    // Comes after resize, so a stored placement overrides 560 x 420, which holds only when nothing
    // is stored.
    if (const auto geometry = platform::Registry::user().readBinary(windowKey, geometryValue)) restoreGeometry(*geometry);
}

// Blocks until a running merge has ended. The wait runs no event loop, so a merge that ends here
// shows no message and emits no mergeFinished.
MosaicWindow::~MosaicWindow() {
    m_watcher.waitForFinished();
}

// Row order matters: the first file decides the proposed output's folder, and where rasters
// overlap the later one lies on top in the virtual raster.
QStringList MosaicWindow::files() const {
    QStringList list;
    for (int i = 0; i < ListBox1->count(); ++i) list << ListBox1->item(i)->text();
    return list;
}

void MosaicWindow::chooseFiles() {
    platform::FileRequest request;
    request.mode = platform::FileRequest::Mode::OpenMany;
    request.filter = QStringLiteral("Tiff filer|*.tif|Asc filer|*.asc|PNG filer|*.png|JPG filer|*.jpg|ECW filer|*.ecw|Lst filer|*.lst|"
                                    "Alle filer|*.*");
    request.defaultSuffix = QStringLiteral("tif");
    const auto choice = platform::chooseFile(request);
    if (!choice || choice->files.isEmpty()) return;
    QString error;
    // Gives the whole new list, not just the additions, which is why the box is cleared and
    // refilled below. An unreadable list file returns before that, leaving rows and output
    // untouched.
    const QStringList list = ChosenInputs(files(), choice->files, &error);
    if (!error.isEmpty()) {
        platform::showWarning(error);
        return;
    }
    ListBox1->clear();
    ListBox1->addItems(list);
    Edit2->setText(ProposedOutput(list));
}

bool MosaicWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit3) {
        if (event->type() == QEvent::KeyPress) {
            // Return and the keypad's Enter move on to the next field; the FocusOut this causes
            // then starts the resolution check. Returning true keeps the key from the field
            // itself.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Checked once the focus has moved, so that the message does not fight the change.
            QTimer::singleShot(0, this, &MosaicWindow::checkResolution);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The comma is replaced before reading, since ReadResolution expects a point: "0,25" becomes
// "0.25" and passes, while "abc" gives the warning, "0.10" and the focus back.
void MosaicWindow::checkResolution() {
    Edit3->setText(ResolutionTyping(Edit3->text()));
    if (ReadResolution(Edit3->text())) return;
    platform::showWarning(QStringLiteral("Fejl i numerisk input"));
    Edit3->setText(defaultResolutionText);
    Edit3->setFocus();
}

void MosaicWindow::start() {
    // One merge at a time: Start waits until the running one has ended.
    if (running()) return;
    if (const auto refusal = CheckStart(files(), Edit2->text())) {
        platform::showWarning(*refusal);
        return;
    }
    // Checked here too, because start() can run without Edit3 having lost the focus. The corrected
    // text is also what the request and the log take.
    Edit3->setText(ResolutionTyping(Edit3->text()));
    if (!ReadResolution(Edit3->text())) {
        platform::showWarning(QStringLiteral("Fejl i numerisk input"));
        Edit3->setText(defaultResolutionText);
        return;
    }
    // The request holds values only, so edits in the window during the merge do not reach the
    // worker.
    MergeRequest request;
    request.files = files();
    request.output = Edit2->text().trimmed();
    request.resolution = Edit3->text();
    request.tempFolder = m_tempFolder;
    Memo1->appendPlainText(MergeArgumentText(request));
    ActivityIndicator1->setRange(0, 0); // turning
    Button2->setEnabled(false);
    // From here running() is true until the task ends; setFuture comes last so that the busy state
    // is already in place when finished() is called.
    m_watcher.setFuture(QtConcurrent::run(MergeRasters, request));
}

// Idle state is restored before the message, which may keep the user waiting in a dialog. Every
// merge passes here, failed or not, so Button2 is enabled again in both cases.
void MosaicWindow::finished() {
    ActivityIndicator1->setRange(0, 1);
    ActivityIndicator1->setValue(0);
    Button2->setEnabled(true);
    // Does not block, as the future has already finished when this slot is called.
    const MergeResult result = m_watcher.result();
    if (result.ok)
        platform::showMessage(QStringLiteral("Finito!"));
    else
        platform::showWarning(result.error);
    emit mergeFinished(result.ok);
}

// Stores the placement on each accepted or repeated close; a running merge is not cancelled by it.
void MosaicWindow::closeEvent(QCloseEvent* event) {
    platform::Registry::user().writeBinary(windowKey, geometryValue, saveGeometry());
    QWidget::closeEvent(event);
}

} // namespace kvp::tools
