/*
 * Ties a small one-field window to a height setting that the caller owns: takeText turns typed
 * text into m_height, and settingText gives the setting back as text. undefReal in the setting and
 * "-" in the field both stand for no height. As m_height is a reference, the caller's variable
 * must outlive the window.
 */
#include "editor/dialogs/activeheightwindow.h"

#include "common/data/projectfolder.h"
#include "common/data/undef.h"
#include "common/dialogs/errorwindow.h"
#include "editor/shell/floatingrules.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

namespace kvp {

TKoteFrm::TKoteFrm(double& height, bool largeScreen, QWidget* owner)
    : OneFieldWindow(QStringLiteral("Kote"), QStringLiteral("Aktiv kote"), owner), m_height(height) {
    setObjectName(QStringLiteral("TKoteFrm"));
    pickButton = addButton(QStringLiteral("Peg i kort"));
    clearButton = addButton(QStringLiteral("Sæt til mangler"));
    layOut(largeScreen);
    connect(pickButton, &QToolButton::clicked, this, [this] {
        // Tested at the click, so the callback may be set after construction; while it is empty
        // the button does nothing.
        if (pickInMap) pickInMap();
    });
    connect(clearButton, &QToolButton::clicked, this, [this] { Edit1->setText(QStringLiteral("-")); });
}

QString TKoteFrm::settingText() const {
    return activeHeightText(m_height);
}

void TKoteFrm::takeText(const QString& text) {
    // An emptied field is no height until something is typed: refusing it would put "-"
    // before the next digits and turn them into a negative height.
    if (text.trimmed().isEmpty()) {
        m_height = undefReal;
        return;
    }
    if (const std::optional<double> h = activeHeightOfText(text)) {
        m_height = *h;
        return;
    }
    // The text is neither empty nor a height: after the message both the setting and the field are
    // put to no height, so the two agree.
    ShowError(QStringLiteral("Fejl i numerisk input !"), false);
    m_height = undefReal;
    setFieldQuietly(QStringLiteral("-"));
}

// Logs the frame position and the screen measures before the base class handles the event; a
// missing screen is logged as 0.
void TKoteFrm::showEvent(QShowEvent* event) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QWidget* owner = parentWidget();
    LogWrite(QStringLiteral("KoteFrm.Left ") + QString::number(frameGeometry().left()));
    LogWrite(QStringLiteral("KoteFrm.Top ") + QString::number(frameGeometry().top()));
    LogWrite(QStringLiteral("screen.Width ") + QString::number(primary ? primary->geometry().width() : 0));
    LogWrite(QStringLiteral("MavMainForm.Monitor.Left ") +
             QString::number(owner && owner->screen() ? owner->screen()->geometry().left() : 0));
    LogWrite(QStringLiteral("screen.Desktopwidth ") +
             QString::number(primary ? primary->virtualGeometry().width() : 0));
    OneFieldWindow::showEvent(event);
}

} // namespace kvp
