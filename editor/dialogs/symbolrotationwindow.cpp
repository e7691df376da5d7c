/*
 * Ties the one-field base window to a rotation number owned by the caller. The base asks
 * settingText for the text to show and hands typed text to takeText, which writes through the
 * reference, so the number must outlive the window.
 */
#include "editor/dialogs/symbolrotationwindow.h"

#include "common/dialogs/errorwindow.h"
#include "common/dialogs/records/windowplacement.h"
#include "editor/shell/floatingrules.h"

#include <QLineEdit>
#include <QToolButton>

namespace kvp {

TsymbRotFrm::TsymbRotFrm(int32_t& rotation, QWidget* owner)
    : OneFieldWindow(QStringLiteral("Symbol rotation"), QStringLiteral("Aktiv rotation (decimalgrader)"), owner),
      m_rotation(rotation) {
    setObjectName(QStringLiteral("TsymbRotFrm"));
    zeroButton = addButton(QStringLiteral("Sæt til 0"));
    layOut(false);
    // Sets only the text; m_rotation follows through takeText, as with typed input.
    connect(zeroButton, &QToolButton::clicked, this, [this] { Edit1->setText(QStringLiteral("0")); });
    RestoreWindowPlacement(this, symbolRotationPlacement);
}

TsymbRotFrm::~TsymbRotFrm() {
    SaveWindowPlacement(this, symbolRotationPlacement);
}

QString TsymbRotFrm::settingText() const {
    return QString::number(m_rotation);
}

void TsymbRotFrm::takeText(const QString& text) {
    if (const std::optional<int32_t> r = symbolRotationOfText(text)) {
        m_rotation = *r;
        return;
    }
    ShowError(QStringLiteral("Fejl i numerisk input !"), false);
    // Number and field are both set to 0, so they agree after a refused text such as "x".
    m_rotation = 0;
    setFieldQuietly(QStringLiteral("0"));
}

void TsymbRotFrm::enterEvent(QEnterEvent* event) {
    OneFieldWindow::enterEvent(event);
    showSetting();
}

} // namespace kvp
