/*
 * Builds a tool window from the tables for its number and starts the main window's commands from
 * its buttons. The constructor makes every table button disabled; connectCommands later looks each
 * command up by the name stored on the button and enables those it finds. A position read by
 * restorePosition waits in m_storedPosition until the first show, which moves the window there and
 * then pulls it onto the desktop. Shows and hides are reported through shownChanged.
 */
#include "editor/dialogs/toolwindow.h"

#include "editor/shell/floatingrules.h"
#include "editor/shell/menulayout.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace kvp {

namespace {

// Windows whose pictures are 32 by 32.
bool largePictures(int number) {
    return number == 11 || number == 12 || number == 13;
}

// The dynamic property that ties a button to its command: addButton writes the name,
// connectCommands reads it.
const char* commandProperty = "kvpToolCommand";

} // namespace

void keepOnDesktop(QWidget& window) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return;
    ToolDesktop desktop;
    const QWidget* owner = window.parentWidget();
    // The main monitor is the one the owner is on; a window without an owner counts the primary
    // screen instead.
    const QScreen* mainScreen = owner && owner->screen() ? owner->screen() : primary;
    desktop.mainMonitorLeft = mainScreen->geometry().left();
    desktop.primary = primary->geometry().size();
    desktop.desktopWidth = primary->virtualGeometry().width();
    const QPoint at = window.frameGeometry().topLeft();
    const QPoint kept = keepToolWindowOnScreen(at, window.frameGeometry().size(), desktop);
    // Both the corner read above and move() refer to the frame, border included, so the corrected
    // corner can be passed on as it is.
    if (kept != at) window.move(kept);
}

QIcon toolButtonIcon(const QString& hint, int size) {
    // The initials of the hint's words (at most three), white on blue.
    QString letters;
    // Only the first letter of each word is taken, its case kept: "WMS administration" gives "Wa".
    for (const QString& word : hint.split(QRegularExpression(QStringLiteral("[\\s:/,.]+")), Qt::SkipEmptyParts))
        if (letters.size() < 3) letters += word.front();
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(40, 90, 160));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), 4, 4);
    QFont f = p.font();
    // Three letters need a smaller font than one or two: a 24 pixel picture gets 10 or 13 pixels,
    // a 32 pixel one 13 or 17 (integer division).
    f.setPixelSize(size * (letters.size() > 2 ? 10 : 13) / 24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, letters);
    return QIcon(pixmap);
}

ToolWindow::ToolWindow(int number, QWidget* owner) : QWidget(owner, Qt::Tool), m_number(number) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const ToolWindowInfo* info = toolWindow(number);
    // A number without a table entry still gives a usable window, just without caption and object
    // name.
    if (info) {
        setWindowTitle(QString::fromUtf8(info->caption));
        setObjectName(QString::fromUtf8(info->formName));
    }
    ToolBar1 = new QWidget(this);
    m_row = new QHBoxLayout(ToolBar1);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Must be set before the buttons are added below, since addButton takes picture and button
    // size from it.
    m_picture = largePictures(number) ? 32 : 24;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    for (const ToolButtonInfo& b : toolWindowButtons(number))
        addButton(QString::fromUtf8(b.hint), QString::fromLatin1(b.command));
    if (number == 12) {
        // The WMS button's drop-down of the services.
        if (QToolButton* wms = button(QStringLiteral("WMS administration"))) {
            wmsMenu = new QMenu(wms);
            wms->setMenu(wmsMenu);
            wms->setPopupMode(QToolButton::MenuButtonPopup);
            // addButton has already fixed the size, so width() is valid before the window is
            // shown: 32 + 6 = 38 here, widened to 52.
            wms->setFixedWidth(wms->width() + 14); // room for the drop-down arrow
            // Filling the menu on opening lets the owner set wmsServiceNames and WMSUpdateOne
            // after construction, and picks up changes in the services.
            connect(wmsMenu, &QMenu::aboutToShow, this, &ToolWindow::rebuildWmsMenu);
        }
    }
}

QToolButton* ToolWindow::addButton(const QString& hint, const QString& command, const QString& textCaption) {
    auto* b = new QToolButton(ToolBar1);
    const int picture = m_picture;
    b->setAutoRaise(true);
    b->setIconSize(QSize(picture, picture));
    b->setToolTip(hint);
    b->setStatusTip(hint);
    if (textCaption.isEmpty()) {
        b->setIcon(toolButtonIcon(hint, picture));
        b->setText(hint);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setFixedSize(picture + 6, picture + 6);
    } else {
        b->setText(textCaption);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setFixedSize(48, picture + 6);
    }
    b->setProperty(commandProperty, command);
    // Stays disabled until connectCommands finds a command for it, so a click can't come to
    // nothing.
    b->setEnabled(false);
    m_row->addWidget(b);
    m_buttons.push_back(b);
    return b;
}

void ToolWindow::connectCommands(const ToolCommandLookup& lookup) {
    for (QToolButton* b : m_buttons) {
        const QString command = b->property(commandProperty).toString();
        // Buttons made without a command name are left alone, both their enabled state and their
        // connections.
        if (command.isEmpty()) continue;
        std::function<void()> run = lookup ? lookup(command) : std::function<void()>();
        // Drops every receiver of the button's clicked signal, so calling this again with another
        // lookup does not run a command twice per click. Other click handlers on a button with a
        // command must therefore be connected after this call.
        disconnect(b, &QToolButton::clicked, nullptr, nullptr);
        b->setEnabled(bool(run));
        if (run) connect(b, &QToolButton::clicked, this, [run] { run(); });
    }
}

void ToolWindow::addToToolBar(QWidget* control) {
    m_row->addWidget(control);
}

QToolButton* ToolWindow::button(const QString& hint) const {
    // The hint is compared exactly, and the first of several equal hints wins.
    for (QToolButton* b : m_buttons)
        if (b->toolTip() == hint) return b;
    return nullptr;
}

void ToolWindow::sizeToButtons(int controlsWidth) {
    ensurePolished();
    // The first button stands for the size of them all; a window without buttons counts with 24 by
    // 24.
    const QSize first = m_buttons.empty() ? QSize(24, 24) : m_buttons.front()->size();
    // The widths are summed only when the caller gave none: four buttons of 30 make 120. A width
    // passed in is used unchanged.
    if (controlsWidth == 0 && toolWidthRule(m_number) == ToolWidthRule::ClientControlsPlus15)
        for (const QToolButton* b : m_buttons)
            controlsWidth += b->width();
    // The border's share of the window size, from the window system (none offscreen).
    const QSize frame = frameGeometry().size() - geometry().size();
    setFixedSize(toolWindowClientSize(m_number, int(m_buttons.size()), first, controlsWidth, frame));
}

QString ToolWindow::positionKey() const {
    const ToolWindowInfo* info = toolWindow(m_number);
    return mavWinStateKeyPath + u'\\' + QString::fromLatin1(info ? info->winState : "tool");
}

// Both values must be present; with only one of them the window keeps the place it would have had
// anyway.
void ToolWindow::restorePosition(platform::Registry& registry) {
    const auto left = registry.readInteger(positionKey(), QStringLiteral("Left"));
    const auto top = registry.readInteger(positionKey(), QStringLiteral("Top"));
    // Put in place when first shown: only then is the border known, which the frame's
    // corner includes.
    if (left && top) m_storedPosition = QPoint(*left, *top);
}

void ToolWindow::savePosition(platform::Registry& registry) const {
    // A window restored but not yet shown has no real position of its own, so the pending one is
    // written back; otherwise a session in which it was never opened would lose its place. Once
    // shown, the pending position is gone and the frame's corner counts, also while hidden.
    const QPoint p = isVisible() || !m_storedPosition ? frameGeometry().topLeft() : *m_storedPosition;
    registry.writeInteger(positionKey(), QStringLiteral("Left"), p.x());
    registry.writeInteger(positionKey(), QStringLiteral("Top"), p.y());
}

void ToolWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window returns;
    // the window then stays where it is.
    if (!event->spontaneous()) {
        // The exchange empties the stored position, so it is applied once and later shows keep the
        // place the user dragged the window to.
        if (m_storedPosition) move(*std::exchange(m_storedPosition, std::nullopt));
        keepOnDesktop(*this);
    }
    emit shownChanged(true);
}

void ToolWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hiding by the window system, such as minimising, is not reported as closing.
    if (!event->spontaneous()) emit shownChanged(false);
}

void ToolWindow::rebuildWmsMenu() {
    if (!wmsMenu) return;
    // clear() also deletes the actions the menu owns, and their connections with them, so nothing
    // piles up from one opening to the next.
    wmsMenu->clear();
    const QStringList names = wmsServiceNames ? wmsServiceNames() : QStringList();
    for (int i = 0; i < names.size(); ++i) {
        QAction* a = wmsMenu->addAction(names[i]);
        a->setObjectName(QStringLiteral("SM") + QString::number(i));
        a->setCheckable(false);
        a->setEnabled(bool(WMSUpdateOne));
        connect(a, &QAction::triggered, this, [this, a] {
            // The index is read back from the item's name: the two characters after "SM".
            bool ok = false;
            const int index = a->objectName().mid(2, 2).toInt(&ok);
            if (ok && WMSUpdateOne) WMSUpdateOne(index);
        });
    }
}

} // namespace kvp
