/*
 * Asks the user for one line of input, as dialogs and as functions. The dialog classes lay out an
 * edit with two buttons and leave reading the text to the code that shows them. InputText passes a
 * question to the message layer, and InputInteger and InputReal call it in a loop, feeding a
 * rejected answer back in as the new default until it parses or the user cancels. FocusNextControl
 * gives fields the suite's Enter behaviour and is used here by the event filter.
 */
#include "common/dialogs/inputform.h"

#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "platform/messages.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

namespace {
const QString inputCaption = QStringLiteral("Indtast");
}

TinputFrm::TinputFrm(QWidget* owner) : QDialog(owner) {
    setWindowTitle(inputCaption);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    Label2 = new QLabel(this);
    Label3 = new QLabel(QStringLiteral("Afslut indtastning med <ENTER>"), this);
    Edit1 = new QLineEdit(this);
    // The filter sees a key before the edit does; without it Enter would go on to the dialog and
    // press its default button at once.
    Edit1->installEventFilter(this);
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button2 = new QPushButton(QStringLiteral("&Afbryd"), this);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    auto* promptRow = new QHBoxLayout;
    promptRow->addWidget(Label2);
    promptRow->addWidget(Edit1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label3);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(promptRow);
    layout->addLayout(buttons);
    setMinimumWidth(380);
    // Gives both labels a defined state from the start: an empty prompt counts as short, so Label1
    // begins hidden.
    setPrompt(QString());
}

void TinputFrm::setPrompt(const QString& prompt) {
    const bool isShort = prompt.size() <= shortPromptLength;
    // The label not in use is emptied as well as hidden, so a form given a second prompt keeps
    // nothing of the first.
    Label2->setText(isShort ? prompt : QString());
    Label1->setText(isShort ? QString() : prompt);
    Label2->setVisible(isShort);
    Label1->setVisible(!isShort);
}

void TinputFrm::setValue(const QString& value) {
    Edit1->setText(value);
    // With the whole text selected, the first typed character replaces the default.
    Edit1->selectAll();
}

QString TinputFrm::value() const {
    return Edit1->text();
}

void TinputFrm::setPassword(bool on) {
    Edit1->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

// Enter moves on to the next control (so that a second Enter presses OK); a typed comma
// becomes the decimal point the suite reads.
bool TinputFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FocusNextControl(Edit1);
            return true;
        }
        if (key->text() == QStringLiteral(",")) {
            // insert replaces a selection just as typing would. Pasted text does not pass through
            // here, so its commas stay.
            Edit1->insert(QStringLiteral("."));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FocusNextControl(QWidget* from) {
    // The focus chain is a ring, so the walk ends when it is back at the start; if no control
    // qualifies, the focus stays where it is.
    for (QWidget* next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain()) {
        // isVisibleTo asks whether the control would show once its window does, so this also works
        // before the window is on screen. A control with a focus proxy is passed over, as the
        // focus would land on the proxy instead.
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(from->window()) && next->isEnabled() &&
            next->window() == from->window() && !next->focusProxy()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

namespace {
// A label above one edit, "&OK" (default) and "&Afbryd" to its right.
void buildOneFieldForm(QDialog* form, QLabel*& label, QLineEdit*& edit, QPushButton*& ok,
                       QPushButton*& cancel) {
    form->setModal(true);
    label = new QLabel(form);
    edit = new QLineEdit(form);
    label->setBuddy(edit);
    ok = new QPushButton(QStringLiteral("&OK"), form);
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("&Afbryd"), form);
    QObject::connect(ok, &QPushButton::clicked, form, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, form, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addLayout(buttons);
    form->setMinimumWidth(320);
}
} // namespace

TnewDirForm::TnewDirForm(QWidget* owner) : QDialog(owner) {
    buildOneFieldForm(this, Label1, Edit1, OKButton, CancelButton);
    setWindowTitle(QStringLiteral("Kvp"));
    Label1->setText(QStringLiteral("Ny mappe"));
}

TParExtension::TParExtension(QWidget* owner) : QDialog(owner) {
    buildOneFieldForm(this, Label1, Edit1, OKButton, CancelButton);
    setWindowTitle(QStringLiteral("Ext"));
    Edit1->setMaxLength(extensionMaxLength);
}

QString InputText(const QString& defaultText, const QString& prompt, bool& ok) {
    const std::optional<QString> answer = platform::askText(inputCaption, prompt, defaultText);
    ok = answer.has_value();
    return answer.value_or(QString());
}

int32_t InputInteger(int32_t defaultValue, const QString& prompt, bool& ok) {
    QString text = QString::number(defaultValue);
    for (;;) {
        // The refused text is shown again for correction: "12x" comes back as "12x", while " 12 "
        // gives 12. A number too large for an int, such as 3000000000, fails to parse and is asked
        // for again too.
        text = InputText(text, prompt, ok);
        if (!ok) return defaultValue;
        bool parsed = false;
        const int32_t value = text.trimmed().toInt(&parsed, 10);
        if (parsed) return value;
    }
}

double InputReal(double defaultValue, int width, int decimals, const QString& prompt, bool& ok) {
    // Trimming drops the padding of the width: 12.5 with width 8 and 2 decimals is offered as
    // "12.50".
    QString text = FormatRealWD(width, decimals, defaultValue).trimmed();
    for (;;) {
        text = InputText(text, prompt, ok);
        if (!ok) return defaultValue;
        if (IsNumberText(text)) break;
    }
    bool parsed = false;
    // The C locale keeps "." as the decimal mark whatever the desktop's language. Dashes leave the
    // loop above but fail here, so the caller gets the default with ok false, just as after a
    // cancel.
    const double value = QLocale::c().toDouble(text.trimmed(), &parsed);
    ok = parsed;
    return parsed ? value : defaultValue;
}

} // namespace kvp
