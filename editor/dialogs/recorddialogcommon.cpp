#include "editor/dialogs/recorddialogcommon.h"

#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/inputform.h"
#include "editor/procedures/codeattributes.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <utility>

namespace kvp {

RecordDialogHooks& recordDialogHooks() {
    static RecordDialogHooks hooks;
    return hooks;
}

bool setActiveCodeFromField(DrawingState& d, const QString& code) {
    const QString base = TrimBlanks(PktnrBase(TrimBlanks(code)));
    if (base.isEmpty()) return false;
    SuiteTables& s = suite();
    bool found = false;
    FindCode(base, found, s);
    if (!found) {
        if (s.codeCount >= codeTableRows - 1) {
            ShowError(codeTableFullMessage);
            return false;
        }
        ShowError(codeAddedMessage);
        table_type row = s.codeTable[0];
        row.kode = base;
        row.vis = true;
        s.codeTable[std::size_t(++s.codeCount)] = row;
        SortCodeTable(1, s.codeCount, s);
        s.codeTableChanged = true;
        if (const auto& rebuild = recordDialogHooks().rebuildCodeList) rebuild();
    }
    refreshCodeAttributes(d);
    d.activeCode = base;
    if (const auto& show = recordDialogHooks().setActiveCode) show(base);
    return true;
}

// --- RecordFieldKeys -------------------------------------------------------------------------

namespace {
const char* numericProperty = "kvpRecordNumericField";

QLineEdit* lineEditOf(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->findChild<QLineEdit*>();
    return nullptr;
}
} // namespace

RecordFieldKeys::RecordFieldKeys(QObject* parent, std::function<void()> onEdit)
    : QObject(parent), m_onEdit(std::move(onEdit)) {}

void RecordFieldKeys::add(QWidget* field) {
    field->installEventFilter(this);
}

void RecordFieldKeys::addNumeric(QLineEdit* field) {
    field->setProperty(numericProperty, true);
    add(field);
}

bool RecordFieldKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress && w) {
        if (m_onEdit) m_onEdit();
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            FocusNextControl(w);
            return true;
        }
        if (key->text() == QLatin1String(",")) {
            if (QLineEdit* e = lineEditOf(w)) {
                e->insert(QStringLiteral("."));
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusOut) {
        auto* e = qobject_cast<QLineEdit*>(watched);
        if (e && e->property(numericProperty).toBool()) {
            if (m_onEdit) m_onEdit();
            const auto* focus = static_cast<QFocusEvent*>(event);
            if (focus->reason() != Qt::ActiveWindowFocusReason && focus->reason() != Qt::PopupFocusReason &&
                (!m_cancel || QApplication::focusWidget() != m_cancel))
                check(e);
        }
    }
    return QObject::eventFilter(watched, event);
}

void RecordFieldKeys::check(QLineEdit* field) {
    if (m_checking || IsNumberText(field->text())) return;
    m_checking = true;
    ShowError(invalidNumberText, false);
    QPointer<QLineEdit> f(field);
    QTimer::singleShot(0, field, [f] {
        if (f) f->setFocus(Qt::OtherFocusReason);
    });
    m_checking = false;
}

} // namespace kvp
