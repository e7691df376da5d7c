/*
 * Shows a caller's AsciiOptions as editable fields and takes them back on OK. The constructor
 * builds the controls first, then refreshes the options from the registry and fills the controls
 * from them. OKClick goes the other way: fields into options, options into the registry, and only
 * then the dialog closes. Number fields pass through TakeNumber, and the four radio groups are
 * tied to Translate by row number.
 */
#include "tools/kvpcomm/forms/tasciioptionsform.h"

#include "tools/kvpcomm/forms/radiogroup.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace kvp::comm {

namespace {

// The limit is on characters, not on value or kind: letters can be typed too, and the check is
// left to TakeNumber at OK.
QLineEdit* NumberField(int maxLength, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setMaxLength(maxLength);
    e->setMaximumWidth(80);
    return e;
}

// The field's whole number when it holds one within 0..max.
template <typename T> void TakeNumber(const QLineEdit* field, T& value) {
    // toInt clears ok for empty or non-numeric text, and value then keeps what it held. The same
    // goes for a number too large for T: with an 8-bit unsigned T, 255 is taken and 256 is not.
    bool ok = false;
    const int v = field->text().trimmed().toInt(&ok);
    if (ok && v >= 0 && v <= std::numeric_limits<T>::max()) value = static_cast<T>(v);
}

} // namespace

// Both options and registry are kept as references, so they must outlive the dialog.
TAsciiOptionsForm::TAsciiOptionsForm(AsciiOptions& options, QWidget* parent, platform::Registry& registry)
    : QDialog(parent), m_options(options), m_registry(registry) {
    setWindowTitle(QStringLiteral("ASCII Protokol Parametre"));
    auto* box = new QVBoxLayout(this);

    auto* send = new QGroupBox(QStringLiteral("Send"), this);
    auto* sendRow = new QHBoxLayout(send);
    // The row order must follow the numeric values of Translate, because the row index is cast to
    // and from it. The receiving groups word the same three positions differently, so a reordering
    // has to be made in all four groups.
    UploadCR = new RadioGroup(QStringLiteral("&CR"), {"Send", "Send LF Efter", "Fjern"}, send);
    UploadLF = new RadioGroup(QStringLiteral("&LF"), {"Send", "Send CR Før", "Fjern"}, send);
    sendRow->addWidget(UploadCR);
    sendRow->addWidget(UploadLF);
    auto* receive = new QGroupBox(QStringLiteral("Hent"), this);
    auto* receiveRow = new QHBoxLayout(receive);
    // The mnemonics differ from those of the sending groups, so Alt+R and Alt+F lead here while
    // Alt+C and Alt+L lead there.
    DownloadCR = new RadioGroup(QStringLiteral("C&R"), {"Behold", "Tilføj LF efter", "Fjern"}, receive);
    DownloadLF = new RadioGroup(QStringLiteral("L&F"), {"Behold", "Tilføj CR før", "Fjern"}, receive);
    receiveRow->addWidget(DownloadCR);
    receiveRow->addWidget(DownloadLF);
    auto* groups = new QHBoxLayout;
    groups->addWidget(send);
    groups->addWidget(receive);
    box->addLayout(groups);

    auto* lower = new QHBoxLayout;
    auto* ends = new QGroupBox(QStringLiteral("Afslutninger"), this);
    auto* endsForm = new QFormLayout(ends);
    StopCtrlZ = new QCheckBox(QStringLiteral("Stop ved ^&Z"), ends);
    EolChar = NumberField(3, ends);
    endsForm->addRow(StopCtrlZ);
    endsForm->addRow(QStringLiteral("&EOL Tegn"), EolChar);
    auto* delays = new QGroupBox(this);
    auto* delaysForm = new QFormLayout(delays);
    DelayChar = NumberField(5, delays);
    DelayLine = NumberField(5, delays);
    delaysForm->addRow(QStringLiteral("Pause efter tegn (MS)"), DelayChar);
    delaysForm->addRow(QStringLiteral("Pause efter linie (MS)"), DelayLine);
    auto* eof = new QGroupBox(QStringLiteral("EOF Timeout"), this);
    auto* eofForm = new QFormLayout(eof);
    AscTimeout = NumberField(5, eof);
    eofForm->addRow(QStringLiteral("&Timeout (ticks)"), AscTimeout);
    lower->addWidget(ends);
    lower->addWidget(delays);
    lower->addWidget(eof);
    box->addLayout(lower);

    auto* buttons = new QHBoxLayout;
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    AfbrydButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    OKButton->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(AfbrydButton);
    box->addLayout(buttons);
    // OK goes to OKClick and not straight to accept, since the fields must be taken and stored
    // before the dialog closes.
    connect(OKButton, &QPushButton::clicked, this, &TAsciiOptionsForm::OKClick);
    connect(AfbrydButton, &QPushButton::clicked, this, &QDialog::reject);

    // The stored options take effect from the first opening in a run.
    ReadAsciiOptions(m_options, m_registry);
    // The controls are filled after the registry has been read; filled earlier, they would show
    // the values from before the reading.
    UploadCR->setItemIndex(static_cast<int>(m_options.sendCr));
    UploadLF->setItemIndex(static_cast<int>(m_options.sendLf));
    DownloadCR->setItemIndex(static_cast<int>(m_options.receiveCr));
    DownloadLF->setItemIndex(static_cast<int>(m_options.receiveLf));
    StopCtrlZ->setChecked(m_options.stopAtCtrlZ);
    EolChar->setText(QString::number(m_options.eolChar));
    DelayChar->setText(QString::number(m_options.charDelayMs));
    DelayLine->setText(QString::number(m_options.lineDelayMs));
    AscTimeout->setText(QString::number(m_options.eofTimeoutTicks));
}

void TAsciiOptionsForm::OKClick() {
    // Each number is taken on its own: a field that is refused leaves its option as it was, and
    // the others still go through.
    TakeNumber(EolChar, m_options.eolChar);
    TakeNumber(DelayChar, m_options.charDelayMs);
    TakeNumber(DelayLine, m_options.lineDelayMs);
    TakeNumber(AscTimeout, m_options.eofTimeoutTicks);
    // itemIndex is -1 while no row is chosen; max turns that into row 0, so the cast starts from a
    // real row.
    const auto translate = [](const RadioGroup* g) { return static_cast<Translate>(std::max(0, g->itemIndex())); };
    m_options.sendCr = translate(UploadCR);
    m_options.sendLf = translate(UploadLF);
    m_options.receiveCr = translate(DownloadCR);
    m_options.receiveLf = translate(DownloadLF);
    m_options.stopAtCtrlZ = StopCtrlZ->isChecked();
    WriteAsciiOptions(m_options, m_registry);
    accept();
}

} // namespace kvp::comm
