/*
 * Keeps a command's name and prompt visible in a small window whose slider sets how opaque it is.
 * The constructor builds the controls and restores the stored placement; showPrompt then opens the
 * window when needed and replaces both texts. The opacity lives in m_alpha: the slider writes it
 * through setAlpha and is set from it again whenever the window is shown.
 */
#include "editor/dialogs/functionwindow.h"

#include "platform/registry.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace kvp {

namespace {

const QString geometryValue = QStringLiteral("geometry");

void savePlacement(const QWidget* window) {
    platform::Registry::user().writeBinary(functionWindowStateKey, geometryValue, window->saveGeometry());
}

void restorePlacement(QWidget* window) {
    const std::optional<QByteArray> blob = platform::Registry::user().readBinary(functionWindowStateKey, geometryValue);
    if (blob && !blob->isEmpty()) window->restoreGeometry(*blob);
}

} // namespace

TFunktionF::TFunktionF(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("funktionF"));
    setWindowTitle(QStringLiteral("Funktion"));

    Label1 = new QLabel(this);
    QFont italic = Label1->font();
    italic.setItalic(true);
    Label1->setFont(italic);

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setRange(20, 255);
    TrackBar1->setTickPosition(QSlider::NoTicks);
    TrackBar1->setToolTip(QStringLiteral("Gennemsigtighed"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setMaximumHeight(Memo1->fontMetrics().lineSpacing() * 3 + 12);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Label1);
    layout->addWidget(TrackBar1);
    layout->addWidget(Memo1, 1, Qt::AlignBottom);

    setAlpha(m_alpha);
    connect(TrackBar1, &QSlider::valueChanged, this, &TFunktionF::TrackBar1Change);
    resize(260, 120);
    // Comes after resize, so that a stored size wins over 260 by 120.
    restorePlacement(this);
}

TFunktionF::~TFunktionF() {
    // A window destroyed while shown gets no hideEvent of this class, because this part of the
    // object is gone before QWidget's destructor hides it.
    if (isVisible()) savePlacement(this);
}

void TFunktionF::showPrompt(const QString& functionName, const QString& prompt) {
    if (!isVisible()) show();
    Label1->setText(functionName);
    Memo1->setPlainText(prompt);
}

void TFunktionF::setAlpha(int alpha) {
    m_alpha = std::clamp(alpha, 0, 255);
    setWindowOpacity(m_alpha / 255.0);
}

void TFunktionF::FormShow() {
    // The slider starts at 20 while setAlpha accepts 0. With an alpha of 10 the slider goes to 20,
    // and without the blocker its signal would raise m_alpha to 20 as well.
    const QSignalBlocker quiet(TrackBar1);
    TrackBar1->setValue(m_alpha);
}

void TFunktionF::TrackBar1Change(int position) {
    setAlpha(position);
}

void TFunktionF::showEvent(QShowEvent* event) {
    FormShow();
    QWidget::showEvent(event);
}

void TFunktionF::hideEvent(QHideEvent* event) {
    // Spontaneous hides come from the window system, such as minimising, and store nothing.
    if (!event->spontaneous()) savePlacement(this);
    QWidget::hideEvent(event);
}

void TFunktionF::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // hide() does not pass through here, so hiding the window from code emits no signal.
    if (event->isAccepted()) emit closedByUser();
}

} // namespace kvp
