/*
 * Shows how far a transfer has come by asking the AsciiProtocol object at intervals instead of
 * waiting for its signals. The timer runs only while the window is visible, started by showEvent
 * and stopped by hideEvent. Cancel goes straight to the protocol; the main form hides the window
 * when the protocol reports its end.
 */
#include "tools/kvpcomm/forms/tprotocolstatus.h"

#include "tools/kvpcomm/core/asciiprotocol.h"
#include "tools/kvpcomm/core/ticks.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp::comm {

TProtocolStatus::TProtocolStatus(AsciiProtocol& protocol, QWidget* parent)
    : QDialog(parent), m_protocol(protocol) {
    setWindowTitle(QStringLiteral("Protocol Status"));
    // Not modal, so the main window stays usable while the transfer runs.
    setModal(false);
    auto* box = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Direction = new QLabel(this);
    FileName = new QLabel(this);
    Bytes = new QLabel(QStringLiteral("0"), this);
    form->addRow(QStringLiteral("Protocol:"), new QLabel(QStringLiteral("ASCII"), this));
    form->addRow(QStringLiteral("Direction:"), Direction);
    form->addRow(QStringLiteral("File name:"), FileName);
    form->addRow(QStringLiteral("Bytes transferred:"), Bytes);
    box->addLayout(form);
    Progress = new QProgressBar(this);
    Progress->setRange(0, 100);
    box->addWidget(Progress);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    box->addWidget(CancelButton, 0, Qt::AlignHCenter);
    connect(CancelButton, &QPushButton::clicked, &m_protocol, &AsciiProtocol::cancel);
    m_timer.setInterval(TicksToMs(10));
    connect(&m_timer, &QTimer::timeout, this, &TProtocolStatus::refresh);
}

void TProtocolStatus::refresh() {
    Direction->setText(m_protocol.sending() ? QStringLiteral("Transmit") : QStringLiteral("Receive"));
    FileName->setText(QFileInfo(m_protocol.fileName()).fileName());
    Bytes->setText(QString::number(m_protocol.bytesDone()));
    const qint64 total = m_protocol.bytesTotal();
    // Multiplying before dividing keeps the fraction: 512 of 2048 bytes gives 51200 / 2048 = 25. A
    // total of zero or less shows 0 and avoids a division by zero.
    Progress->setValue(total > 0 ? static_cast<int>(m_protocol.bytesDone() * 100 / total) : 0);
}

void TProtocolStatus::showEvent(QShowEvent* event) {
    // Refreshed at once, or the figures of the previous transfer would stand until the first
    // timeout.
    refresh();
    m_timer.start();
    QDialog::showEvent(event);
}

void TProtocolStatus::hideEvent(QHideEvent* event) {
    m_timer.stop();
    QDialog::hideEvent(event);
}

} // namespace kvp::comm
