/*
 * Lets the user pick a serial device when the configured port does not open. The constructor fills
 * the list, each row carrying its COM number in the text and its device path as item data; accept
 * reads both back and chosenNumber hands the number to the caller, which tries the port again.
 */
#include "tools/kvpcomm/forms/tselectport.h"

#include "tools/kvpcomm/core/portsettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QVBoxLayout>

namespace kvp::comm {

TSelectPort::TSelectPort(QWidget* parent, platform::Registry& registry) : QDialog(parent), m_registry(registry) {
    setWindowTitle(QStringLiteral("Select Port"));
    auto* box = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("The configured serial port is not valid."), this);
    Label2 = new QLabel(QStringLiteral("Please choose another port."), this);
    PortList = new QListWidget(this);
    box->addWidget(Label1);
    box->addWidget(Label2);
    box->addWidget(PortList);
    auto* buttons = new QHBoxLayout;
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    OKButton->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    box->addLayout(buttons);
    connect(OKButton, &QPushButton::clicked, this, &TSelectPort::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(PortList, &QListWidget::itemDoubleClicked, this, &TSelectPort::accept);

    QStringList inTable;
    // Runs on past the first loop, so two devices that are not in the table become COM5 and COM6.
    int n = 1;
    for (; n <= 4; ++n) {
        const QString device = ComDevice(n, m_registry);
        inTable << device;
        auto* item = new QListWidgetItem(QStringLiteral("COM%1  %2").arg(n).arg(device), PortList);
        item->setData(Qt::UserRole, device);
    }
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (inTable.contains(info.systemLocation())) continue;
        auto* item = new QListWidgetItem(QStringLiteral("COM%1  %2").arg(n++).arg(info.systemLocation()), PortList);
        item->setData(Qt::UserRole, info.systemLocation());
    }
    // The first four rows are always there, so a row is selected and OK works at once.
    PortList->setCurrentRow(0);
}

int TSelectPort::chosenNumber() const {
    return m_chosen;
}

void TSelectPort::accept() {
    const QListWidgetItem* item = PortList->currentItem();
    // Without a current row the dialog stays open and m_chosen keeps its 0.
    if (!item) return;
    m_chosen = ComNumberOf(item->text());
    // Rows 1 to 4 were read from the table itself, so only a higher number has a new device to
    // store.
    if (m_chosen > 4) SetComDevice(m_chosen, item->data(Qt::UserRole).toString(), m_registry);
    QDialog::accept();
}

} // namespace kvp::comm
