/*
 * Reports errors that the user can silence by source. ShowError works out the key, drops the
 * report when that key is silenced, and otherwise calls the message layer with presenting hints in
 * scope. TerrFrm displays a report: setReport fills it, showing it centres it and starts the
 * timer, and its check box writes the key to the silenced set. That set and the name of the
 * current function are statics shared by the whole program.
 */
#include "common/dialogs/errorwindow.h"

#include "common/dialogs/editorservices.h"
#include "common/dialogs/presenterhints.h"
#include "platform/messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace kvp {

namespace {
QString& currentFunction() {
    static QString function;
    return function;
}

bool shown(const QWidget* w) {
    return w && w->isVisible() && !w->isMinimized();
}

// The main window the error window centres on. Right after a file dialog has closed no window
// may be active yet (the window system gives the focus back later), so the owner can be none
// or a window that is going away: then the editor's main window, the active main window, or
// the program's shown main window. Null when there is none.
QWidget* mainWindowFor(QWidget* owner) {
    QWidget* ownerWindow = owner ? owner->window() : nullptr;
    // qobject_cast gives null for a null pointer or another window type, so both cases fall
    // through to the next candidates.
    if (qobject_cast<QMainWindow*>(ownerWindow) && shown(ownerWindow)) return ownerWindow;
    if (EditorShell* shell = editorShell())
        if (QWidget* w = shell->mainWindow(); shown(w)) return w;
    if (QWidget* active = QApplication::activeWindow(); qobject_cast<QMainWindow*>(active) && shown(active))
        return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && shown(w)) return w;
    // An owner that is not a main window counts only after the main windows have been tried.
    return shown(ownerWindow) ? ownerWindow : nullptr;
}
} // namespace

void ErrorSilencing::setSilenced(const QString& source, bool on) {
    if (on)
        m_silenced.insert(source);
    else
        m_silenced.remove(source);
}

ErrorSilencing& errorSilencing() {
    static ErrorSilencing silencing;
    return silencing;
}

// The exchange installs the new name and keeps the one it replaces for the destructor to put back,
// so scopes must end in the reverse order of their start. With A current, a scope B makes B
// current, and its end brings A back.
ErrorFunctionScope::ErrorFunctionScope(QString function)
    : m_previous(std::exchange(currentFunction(), std::move(function))) {}

ErrorFunctionScope::~ErrorFunctionScope() {
    currentFunction() = std::move(m_previous);
}

QString CurrentErrorFunction() {
    return currentFunction();
}

QString ErrorReportSource(const QString& source, const QString& text) {
    if (!source.isEmpty()) return source;
    // With no source given and a scope "Import" open, every text gets the key "Import"; without
    // the scope, the text "No file" is its own key and silences only itself.
    if (!currentFunction().isEmpty()) return currentFunction();
    return text;
}

void ShowError(const QString& text, bool allowSilencing, const QString& source) {
    const QString key = ErrorReportSource(source, text);
    if (errorSilencing().isSilenced(key)) return;
    PresentHints hints;
    hints.form = PresentForm::Error;
    hints.allowSilencing = allowSilencing;
    hints.errorSource = key;
    // Must stay a named local: it then lives until the function returns and so spans the showError
    // call.
    ScopedPresentHints scope(std::move(hints));
    platform::showError(QStringLiteral("Kvp Fejl !"), text);
}

TerrFrm::TerrFrm(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Kvp Fejl !"));
    setModal(true);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    CheckBox1 = new QCheckBox(QStringLiteral("Vis ikke flere fejlmeddelelser for funktion"), this);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setDefault(true);
    Timer1 = new QTimer(this);
    Timer1->setInterval(errorWindowCloseMs);
    Timer1->setSingleShot(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // The state counts at once, also when the window then closes by itself.
    connect(CheckBox1, &QCheckBox::toggled, this,
            [this](bool on) { errorSilencing().setSilenced(m_source, on); });
    connect(Timer1, &QTimer::timeout, this, &TerrFrm::Timer1Timer);

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(40, 40));
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(Memo1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CheckBox1);
    bottom->addStretch();
    bottom->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    resize(460, 200);
}

void TerrFrm::Timer1Timer() {
    Timer1->stop();
    accept();
}

void TerrFrm::setReport(const QString& text, bool allowSilencing, const QString& source) {
    m_source = source;
    // Empty parts are kept, so "a##b" gives three lines with a blank one in the middle.
    Memo1->setPlainText(text.split(QLatin1Char('#')).join(QLatin1Char('\n')));
    CheckBox1->setVisible(allowSilencing);
    // Filling the window is not a user's choice, so the box is set without running the toggled
    // handler.
    const QSignalBlocker block(CheckBox1);
    CheckBox1->setChecked(errorSilencing().isSilenced(source));
}

void TerrFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QWidget* main = mainWindowFor(parentWidget())) {
        const QRect frame = frameGeometry();
        // Shifts by the distance between the two centres: from (300, 200) to a main window's
        // centre at (800, 500) the window moves by (500, 300). Without a main window it stays
        // where it was placed.
        move(pos() + main->frameGeometry().center() - frame.center());
    }
    Timer1->start();
}

} // namespace kvp
