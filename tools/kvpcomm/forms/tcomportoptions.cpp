/*
 * Edits two things side by side: the instrument entry that active() points to, and a private copy
 * of the port settings in m_port. Choosing an instrument sends its entry through Readkvpcomm into
 * the controls, and changes in the controls go back into the entry through the slots. Parity and
 * stop bits have no slot of their own and reach the entry through SavetoKvpComm. m_port takes the
 * controls' values only after an accepted run, so the dialog should be run through Execute, which
 * also fills the flow controls.
 */
#include "tools/kvpcomm/forms/tcomportoptions.h"

#include "common/data/settingsfiles.h"
#include "platform/messages.h"
#include "tools/kvpcomm/forms/modalrun.h"
#include "tools/kvpcomm/forms/radiogroup.h"
#include "tools/kvpcomm/forms/tedudstyr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSerialPortInfo>
#include <QVBoxLayout>

#include <algorithm>

namespace kvp::comm {

namespace {

// These texts are both the button labels and the values kept in the instrument entry. A changed
// spelling would no longer match the entries that Readkvpcomm looks up.
const QStringList baudTexts = {"300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "57600"};
const QStringList dataBitTexts = {"8", "7", "6", "5"};
const QStringList parityNames = {"None", "Odd", "Even", "Mark", "Space"};
// Runs parallel to parityNames, so a row translates by position: row 2, Even, is E.
const QString parityLetters = QStringLiteral("NOEMS");

} // namespace

// port is copied, but activeInstrument, s and registry are held by reference and must outlive the
// dialog. A change of instrument therefore reaches the caller's variable at once, confirmed or
// not.
TComPortOptions::TComPortOptions(int& activeInstrument, const PortSettings& port, QWidget* parent, SuiteTables& s,
                                 platform::Registry& registry)
    : QDialog(parent), m_active(activeInstrument), m_port(port), m_s(s), m_registry(registry) {
    auto* box = new QVBoxLayout(this);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Vælg udstyr"), this), 0, 0);
    udstyr = new QComboBox(this);
    udstyr->setMinimumWidth(260);
    top->addWidget(udstyr, 0, 1);
    Button2 = new QPushButton(QStringLiteral("Ret"), this);
    top->addWidget(Button2, 0, 2);
    top->addWidget(new QLabel(QStringLiteral("Vælg comport"), this), 1, 0);
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems({"1", "2", "3", "4"});
    top->addWidget(ComboBox1, 1, 1, Qt::AlignLeft);
    top->addWidget(new QLabel(QStringLiteral("Vælg filextension"), this), 2, 0);
    Edit3 = new QLineEdit(this);
    Edit3->setMaxLength(3);
    Edit3->setMaximumWidth(60);
    top->addWidget(Edit3, 2, 1, Qt::AlignLeft);
    box->addLayout(top);

    auto* groups = new QHBoxLayout;
    Bauds = new RadioGroup(QStringLiteral("&Baud:"), baudTexts, this, 2);
    Databits = new RadioGroup(QStringLiteral("&Databit:"), dataBitTexts, this);
    Paritet = new RadioGroup(QStringLiteral("&Paritet:"), parityNames, this);
    Stopbits = new RadioGroup(QStringLiteral("&Stopbit:"), {"1", "2"}, this);
    groups->addWidget(Bauds);
    groups->addWidget(Databits);
    groups->addWidget(Paritet);
    groups->addWidget(Stopbits);
    box->addLayout(groups);

    auto* flow = new QGroupBox(this);
    auto* flowGrid = new QGridLayout(flow);
    DTRDSR = new QCheckBox(QStringLiteral("DTR/DSR"), flow);
    RTSCTS = new QCheckBox(QStringLiteral("RTS/CTS"), flow);
    SoftwareXmit = new QCheckBox(QStringLiteral("Software send"), flow);
    SoftwareRcv = new QCheckBox(QStringLiteral("Software modtag"), flow);
    Edit1 = new QLineEdit(QStringLiteral("17"), flow);
    Edit2 = new QLineEdit(QStringLiteral("19"), flow);
    Edit1->setMaximumWidth(60);
    Edit2->setMaximumWidth(60);
    flowGrid->addWidget(DTRDSR, 0, 0);
    flowGrid->addWidget(RTSCTS, 1, 0);
    flowGrid->addWidget(SoftwareXmit, 0, 1);
    flowGrid->addWidget(SoftwareRcv, 1, 1);
    flowGrid->addWidget(new QLabel(QStringLiteral("Xon char:"), flow), 0, 2);
    flowGrid->addWidget(Edit1, 0, 3);
    flowGrid->addWidget(new QLabel(QStringLiteral("Xoff char:"), flow), 1, 2);
    flowGrid->addWidget(Edit2, 1, 3);
    box->addWidget(flow);
    PortComboBox = new QComboBox(this);
    PortComboBox->hide();

    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("&Gem indstillinger"), this);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    AfbrydButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    OKButton->setDefault(true);
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(AfbrydButton);
    box->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &TComPortOptions::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TComPortOptions::Button2Click);
    connect(OKButton, &QPushButton::clicked, this, &TComPortOptions::OKClick);
    connect(AfbrydButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Bauds, &RadioGroup::clicked, this, &TComPortOptions::BaudsClick);
    connect(Databits, &RadioGroup::clicked, this, &TComPortOptions::DatabitsClick);

    // The instruments read, and one built-in entry after them (at most ten).
    m_active = std::clamp(m_active, 1, instrumentEntryCount);
    // With 3 instruments read, entries 1 to 4 are listed; with none read, the count is raised to 1
    // and entries 1 and 2 are listed.
    const int shown = std::min(std::max(m_s.instrumentCount, 1) + 1, instrumentEntryCount);
    for (int i = 1; i <= shown; ++i)
        udstyr->addItem(m_s.instruments[i].besk);
    // Entries count from 1 and rows from 0. An active number past the list falls back to its last
    // row: 7 with 4 shown gives row 3, entry 4.
    udstyr->setCurrentIndex(std::min(m_active, shown) - 1);
    // Called directly because the signal is connected only afterwards. Connected earlier, the
    // first addItem would make row 0 current and so overwrite m_active before it had been used.
    udstyrChange(udstyr->currentIndex());
    connect(udstyr, &QComboBox::currentIndexChanged, this, &TComPortOptions::udstyrChange);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TComPortOptions::ComboBox1Change);
    // textEdited comes from typing only, so the setText calls in Readkvpcomm and Edit3Change do
    // not lead back here.
    connect(Edit3, &QLineEdit::textEdited, this, &TComPortOptions::Edit3Change);
    setWindowTitle(QStringLiteral("Kommunikationsparametre: ") + Tovr2ParPath(m_s));
}

kvpcomm_type& TComPortOptions::active() {
    // Clamped at each use, as the number lives in the caller's variable and may have changed since
    // the constructor.
    return m_s.instruments[std::clamp(m_active, 1, instrumentEntryCount)];
}

bool TComPortOptions::Execute() {
    // Must come first, since the boxes and character fields below are filled from m_port.flow.
    ReadFlowOptions(m_port.flow, m_registry);
    DTRDSR->setChecked(m_port.flow.dtrDsr);
    RTSCTS->setChecked(m_port.flow.rtsCts);
    SoftwareXmit->setChecked(m_port.flow.software == SoftwareFlow::Both ||
                             m_port.flow.software == SoftwareFlow::Transmit);
    SoftwareRcv->setChecked(m_port.flow.software == SoftwareFlow::Both ||
                            m_port.flow.software == SoftwareFlow::Receive);
    Edit1->setText(QString::number(m_port.flow.xonChar));
    Edit2->setText(QString::number(m_port.flow.xoffChar));
    // Emptied first so that a second Execute does not list the devices twice.
    PortComboBox->clear();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        PortComboBox->addItem(info.systemLocation());
    m_confirmed = RunModal(*this) == QDialog::Accepted;
    if (m_confirmed) takeConfirmedSettings();
    return m_confirmed;
}

void TComPortOptions::takeConfirmedSettings() {
    m_port.baud = Bauds->itemText().toInt();
    // With no parity row chosen, -1 is raised to 0 and gives N.
    m_port.parity = parityLetters[std::max(0, Paritet->itemIndex())].toLatin1();
    m_port.dataBits = Databits->itemText().toInt();
    m_port.stopBits = Stopbits->itemIndex() == 1 ? 2 : 1;
    m_port.flow.dtrDsr = DTRDSR->isChecked();
    m_port.flow.rtsCts = RTSCTS->isChecked();
    const bool xmit = SoftwareXmit->isChecked(), rcv = SoftwareRcv->isChecked();
    // Folds the two boxes back into one value, the reverse of what Execute does when it ticks
    // them.
    m_port.flow.software = xmit && rcv ? SoftwareFlow::Both
                           : xmit      ? SoftwareFlow::Transmit
                           : rcv       ? SoftwareFlow::Receive
                                       : SoftwareFlow::None;
    bool ok = false;
    // toInt sets ok anew at each call, so one variable serves both fields. Text that is not a
    // number from 0 to 255 leaves the character as it was.
    if (const int v = Edit1->text().trimmed().toInt(&ok); ok && v >= 0 && v <= 255) m_port.flow.xonChar = static_cast<uint8_t>(v);
    if (const int v = Edit2->text().trimmed().toInt(&ok); ok && v >= 0 && v <= 255) m_port.flow.xoffChar = static_cast<uint8_t>(v);
    // Only the flow options go to the registry; the line settings are kept in the instrument
    // entry.
    WriteFlowOptions(m_port.flow, m_registry);
}

void TComPortOptions::udstyrChange(int index) {
    if (index < 0) return;
    // active() follows m_active, so the order matters: going from entry 2 to entry 4, entry 2 gets
    // "1" before the number moves and entry 4 gets "2" after it.
    active().active = QStringLiteral("1");
    m_active = index + 1;
    active().active = QStringLiteral("2");
    Readkvpcomm();
}

void TComPortOptions::Readkvpcomm() {
    // setCurrentIndex below emits a signal that would make ComboBox1Change write to the entry
    // while it is being read. The radio groups need no such guard, as setting them by code emits
    // no clicked.
    m_loading = true;
    const kvpcomm_type& e = active();
    const int port = ComboBox1->findText(e.comnr.trimmed());
    if (port >= 0) ComboBox1->setCurrentIndex(port);
    Stopbits->setItemText(e.stopbit.trimmed());
    const qsizetype parity = parityLetters.indexOf(e.parity.trimmed().toUpper());
    // The length test is needed because indexOf looks for a substring: an empty text is found at 0
    // and would otherwise choose None.
    if (e.parity.trimmed().size() == 1 && parity >= 0) Paritet->setItemIndex(static_cast<int>(parity));
    Databits->setItemText(e.databit.trimmed());
    Bauds->setItemText(e.baud.trimmed());
    Edit3->setText(e.defext.trimmed().toUpper().left(3));
    m_loading = false;
}

void TComPortOptions::BaudsClick(int index) {
    active().baud = baudTexts.value(index);
}

void TComPortOptions::DatabitsClick(int index) {
    active().databit = dataBitTexts.value(index);
}

void TComPortOptions::ComboBox1Change(int index) {
    if (!m_loading && index >= 0) active().comnr = ComboBox1->itemText(index);
}

void TComPortOptions::Edit3Change(const QString& text) {
    // Cut after the conversion because upper case can be longer: "ß" becomes "SS".
    const QString upper = text.toUpper().left(3);
    if (upper != text) Edit3->setText(upper);
    active().defext = upper;
}

// Gathers the controls into the active entry in one go. A radio group without a choice is skipped,
// so that the entry keeps its text instead of getting an empty one.
void TComPortOptions::SavetoKvpComm() {
    kvpcomm_type& e = active();
    if (Bauds->itemIndex() >= 0) e.baud = Bauds->itemText();
    if (Paritet->itemIndex() >= 0) e.parity = QString(parityLetters[Paritet->itemIndex()]);
    if (Databits->itemIndex() >= 0) e.databit = Databits->itemText();
    if (Stopbits->itemIndex() >= 0) e.stopbit = Stopbits->itemText();
    e.comnr = ComboBox1->currentText();
    e.besk = udstyr->currentText();
    e.defext = Edit3->text().toUpper();
}

void TComPortOptions::Button1Click() {
    SavetoKvpComm();
    // The entry has to be complete before the table is written. The message appears only when the
    // saving reports success, and the dialog stays open either way.
    if (SaveTovr2Par(m_s)) platform::showMessage(QStringLiteral("Parametre gemt"));
}

void TComPortOptions::OKClick() {
    // Updates the table in memory only; accept then ends the modal run, and Execute goes on to
    // fill m_port.
    SavetoKvpComm();
    accept();
}

void TComPortOptions::Button2Click() {
    TEdudstyr name(active().besk, this);
    if (RunModal(name) != QDialog::Accepted) return;
    active().besk = name.text();
    // The row must change along with the entry, because SavetoKvpComm copies the row's text back
    // into besk and an old row would undo the renaming.
    udstyr->setItemText(udstyr->currentIndex(), name.text());
}

} // namespace kvp::comm
