#include "common/dialogs/smalldialogs.h"

#include "common/data/colours.h"
#include "common/data/suitestate.h"
#include "common/dialogs/buttonrow.h"
#include "common/dialogs/editorservices.h"
#include "common/dialogs/inputform.h"
#include "common/dialogs/presenterhints.h"
#include "platform/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace kvp {

using platform::Button;

namespace {

const QString acceptCaption = QStringLiteral("Kvp Accept");

bool askAccept(QStringList lines, const QString& yes, const QString& no) {
    PresentHints hints;
    hints.form = PresentForm::Accept;
    hints.lines = lines;
    hints.yesText = yes;
    hints.noText = no;
    ScopedPresentHints scope(std::move(hints));
    lines.removeAll(QString());
    return platform::askMessage({platform::MessageIcon::Question, acceptCaption,
                                 lines.join(QLatin1Char('\n')), Button::Yes | Button::No, Button::Yes}) ==
           Button::Yes;
}

QLineEdit* readOnlyLine(QWidget* parent) {
    auto* line = new QLineEdit(parent);
    line->setReadOnly(true);
    line->setFrame(false);
    line->setFocusPolicy(Qt::NoFocus);
    return line;
}

} // namespace

bool accept_win(const QString& message) {
    return askAccept({message}, QString(), QString());
}

bool accept_2(const QString& info1, const QString& info2, const QString& message) {
    return askAccept({info1, info2, message}, QString(), QString());
}

bool accept_3(const QString& info1, const QString& info2, const QString& message) {
    return askAccept({info1, info2, message}, QStringLiteral("Overskriv"), QStringLiteral("Tilføj"));
}

int confirm_win(const QString& question) {
    PresentHints hints;
    hints.form = PresentForm::Confirm;
    ScopedPresentHints scope(std::move(hints));
    switch (platform::askMessage({platform::MessageIcon::Question, QStringLiteral("Bekræft"), question,
                                  Button::Yes | Button::No | Button::Cancel, Button::Yes})) {
    case Button::Yes:
        return confirmYes;
    case Button::No:
        return confirmNo;
    default:
        return confirmCancel;
    }
}

void info_win(const QString& text, bool showCopyHint) {
    PresentHints hints;
    hints.form = PresentForm::Info;
    hints.showCopyHint = showCopyHint;
    ScopedPresentHints scope(std::move(hints));
    platform::askMessage({platform::MessageIcon::Information, QStringLiteral("MAV INFO"),
                          text.split(QLatin1Char('#')).join(QLatin1Char('\n')), Button::Ok, Button::Ok});
}

// --- TacceptForm ---------------------------------------------------------------------------

TacceptForm::TacceptForm(QWidget* owner) : QDialog(owner) {
    setWindowTitle(acceptCaption);
    setModal(true);
    Info1 = readOnlyLine(this);
    Info2 = readOnlyLine(this);
    Message = readOnlyLine(this);
    QFont bold = Message->font();
    bold.setBold(true);
    Message->setFont(bold);
    YesButton = new QPushButton(QStringLiteral("&Ja"), this);
    YesButton->setDefault(true);
    NoButton = new QPushButton(QStringLiteral("&Nej"), this);
    connect(YesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(NoButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(YesButton);
    buttons->addWidget(NoButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Info1);
    layout->addWidget(Info2);
    layout->addWidget(Message);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

void TacceptForm::setLines(const QStringList& lines) {
    const bool all = lines.size() >= 3;
    Info1->setText(all ? lines[0] : QString());
    Info2->setText(all ? lines[1] : QString());
    Message->setText(lines.isEmpty() ? QString() : lines.last());
    Info1->setVisible(all);
    Info2->setVisible(all);
}

void TacceptForm::setButtonTexts(const QString& yes, const QString& no) {
    YesButton->setText(yes.isEmpty() ? QStringLiteral("&Ja") : yes);
    NoButton->setText(no.isEmpty() ? QStringLiteral("&Nej") : no);
}

// --- TmavConfF -----------------------------------------------------------------------------

TmavConfF::TmavConfF(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Bekræft"));
    setModal(true);
    Picture = new QLabel(this);
    Picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::NoFocus);
    YesButton = new QPushButton(QStringLiteral("&Ja"), this);
    YesButton->setDefault(true);
    NoButton = new QPushButton(QStringLiteral("&Nej"), this);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    const auto answerWith = [this](int answer) {
        m_answer = answer;
        done(answer == confirmCancel ? QDialog::Rejected : QDialog::Accepted);
    };
    connect(YesButton, &QPushButton::clicked, this, [answerWith] { answerWith(confirmYes); });
    connect(NoButton, &QPushButton::clicked, this, [answerWith] { answerWith(confirmNo); });
    connect(CancelButton, &QPushButton::clicked, this, [answerWith] { answerWith(confirmCancel); });
    // Escape and the close box reject without a button: the answer stays "cancel".
    connect(this, &QDialog::rejected, this, [this] {
        if (m_answer != confirmNo && m_answer != confirmYes) m_answer = confirmCancel;
    });

    auto* top = new QHBoxLayout;
    top->addWidget(Picture, 0, Qt::AlignTop);
    top->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(YesButton);
    buttons->addWidget(NoButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    resize(420, 160);
}

void TmavConfF::setQuestion(const QString& question) {
    Memo1->setPlainText(question);
    m_answer = confirmCancel;
}

// --- TinfoFrm ------------------------------------------------------------------------------

TinfoFrm::TinfoFrm(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("MAV INFO"));
    setModal(true);
    HintLabel = new QLabel(QStringLiteral("Markér tekst og kopiér vha. højreklik menu."), this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* buttons = okButtonRow(this, OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HintLabel);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    resize(460, 300);
}

void TinfoFrm::setText(const QString& text, bool showCopyHint) {
    Memo1->setPlainText(text);
    HintLabel->setVisible(showCopyHint);
}

// --- Object-code picker ----------------------------------------------------------------------

QStringList ObjCodeEntries(ObjectCodeSource& source) {
    QList<UsedCode> inTable, notInTable;
    source.buildUsedCodeList(inTable, notInTable);
    QStringList entries;
    for (const UsedCode& c : inTable)
        entries << c.code + QStringLiteral(" | ") + c.text;
    for (const UsedCode& c : notInTable)
        entries << c.code + QStringLiteral(" | ") + c.text;
    return entries;
}

QString ObjCodeOfEntry(const QString& entry) {
    const qsizetype bar = entry.indexOf(QLatin1Char('|'));
    return (bar >= 0 ? entry.left(bar) : entry).trimmed();
}

TgetCodeF::TgetCodeF(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Kode"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    Label1 = new QLabel(QStringLiteral("Kode"), this);
    CodeList = new QComboBox(this);
    CodeList->setEditable(true);
    CodeList->setInsertPolicy(QComboBox::NoInsert);
    CodeList->setToolTip(QStringLiteral("kode (*,? kan benyttes)"));
    CodeList->setMinimumContentsLength(30);
    CodeList->installEventFilter(this);
    if (CodeList->lineEdit()) CodeList->lineEdit()->installEventFilter(this);
    Label1->setBuddy(CodeList);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(CodeList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
}

void TgetCodeF::setEntries(const QStringList& entries, const QString& preset) {
    CodeList->clear();
    CodeList->addItems(entries);
    CodeList->setCurrentIndex(-1);
    CodeList->setEditText(preset);
}

QString TgetCodeF::text() const {
    return CodeList->currentText();
}

bool TgetCodeF::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == CodeList || watched == CodeList->lineEdit()) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FocusNextControl(CodeList);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TgetCodeF::getObjCode(ObjectCodeSource& source, QString& code, bool& ok) {
    ok = false;
    const QStringList entries = ObjCodeEntries(source);
    if (entries.isEmpty()) return;
    QString preset;
    const QString setting = suite().mav.text[mavActiveCode];
    QString description;
    if (source.findCode(setting, description) > 0) preset = setting + QStringLiteral(" | ") + description;

    PresentHints hints;
    hints.form = PresentForm::CodePicker;
    hints.items = entries;
    ScopedPresentHints scope(std::move(hints));
    const std::optional<QString> answer =
        platform::askText(QStringLiteral("Kode"), QStringLiteral("Kode"), preset);
    code = answer ? ObjCodeOfEntry(*answer) : QString();
    ok = !code.isEmpty();
}

// --- TVentFrm ------------------------------------------------------------------------------

TVentFrm::TVentFrm(EditorShell* shell, QWidget* owner)
    : QDialog(owner, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("MAV INFO"));
    setWindowOpacity(0.85);
    if (shell) shell->setAbortRequested(false);
    const int32_t bgr = ColorOfIndex(suite().mav.backgroundColour());
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
    setPalette(p);
    setAutoFillBackground(true);
    auto* busy = new QProgressBar(this);
    busy->setRange(0, 0); // an endless activity indicator
    busy->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(busy);
    resize(240, 60);
}

// --- TAboutBoxEditor -----------------------------------------------------------------------

TAboutBoxEditor::TAboutBoxEditor(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Om Kvp Editor"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    m_topPanel = new QWidget(this);
    auto* title = new QLabel(QStringLiteral("Kvp Editor"), m_topPanel);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    auto* topLayout = new QVBoxLayout(m_topPanel);
    topLayout->addWidget(title);
    m_fieldPanel = new QWidget(this);
    auto* form = new QFormLayout(m_fieldPanel);
    const auto field = [this, form](const QString& label) {
        QLineEdit* f = readOnlyLine(m_fieldPanel);
        f->setFrame(true);
        form->addRow(label, f);
        return f;
    };
    ProjectField = field(QStringLiteral("Projektmappe"));
    FileField = field(QStringLiteral("Fil"));
    LinesField = field(QStringLiteral("Antal linier"));
    JobField = field(QStringLiteral("Opgave"));
    auto* buttons = okButtonRow(this, OKButton);
    m_topPanel->installEventFilter(this);
    m_fieldPanel->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_topPanel);
    layout->addWidget(m_fieldPanel);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

void TAboutBoxEditor::setFields(const QString& projectFolder, const QString& file, int lineCount,
                                const QString& job) {
    ProjectField->setText(projectFolder);
    FileField->setText(file);
    LinesField->setText(QString::number(lineCount));
    JobField->setText(job);
}

bool TAboutBoxEditor::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_topPanel || watched == m_fieldPanel) && event->type() == QEvent::MouseButtonRelease) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kvp
