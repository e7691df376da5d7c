#pragma once
// The serial settings of the port: from the active instrument entry and the flow options,
// the status-line text, the COM-number table and opening a QSerialPort with them.
//
// COM numbers name devices through one table: COM1..COM4 are /dev/ttyS0../dev/ttyS3 unless
// the text value COM<n> under \Software\Kvp\kvpcomm\ports names another device.
//
// Flow control: RTS/CTS and XON/XOFF are the port's own modes; the XON and XOFF characters
// are set on the device (VSTART, VSTOP). Linux has no DTR/DSR flow mode, so with DTR/DSR
// the port raises DTR and the setting is kept for the dialog and the registry only.
#include "common/data/records.h"
#include "platform/registry.h"
#include "tools/kvpcomm/core/asciioptions.h"

#include <QString>

class QSerialPort;

namespace kvp::comm {

struct PortSettings {
    int comNumber = 0; // 0: not set yet ("COM?")
    int baud = 19200;
    char parity = 'N'; // N, O, E, M, S
    int dataBits = 8;
    int stopBits = 1;
    FlowSettings flow;
    bool operator==(const PortSettings&) const = default;
};

inline const QString portsKey = QStringLiteral("\\Software\\Kvp\\kvpcomm\\ports");

// The device of COM number n.
QString ComDevice(int n, platform::Registry& registry = platform::Registry::user());
// Puts device into the table for COM number n.
bool SetComDevice(int n, const QString& device, platform::Registry& registry = platform::Registry::user());
// The number after the first three characters of a port list entry ("COM3" gives 3, "COM5
// /dev/ttyUSB0" 5); 0 when there is none.
int ComNumberOf(const QString& entry);

// Takes port number, baud, parity, data bits and stop bits from the entry (texts read as
// integers; a parity letter other than N O E M S, or a number that does not read, leaves
// that setting).
void ApplyInstrument(const kvpcomm_type& entry, PortSettings& port);

// " COM1 7E1 9600": port name, data bits, parity letter, stop bits, baud.
QString PortLine(const PortSettings& port);

// Opens port on the device of settings.comNumber with every setting; false with the reason
// in error when it cannot be opened (the port is then closed).
bool OpenSerialPort(QSerialPort& port, const PortSettings& settings, QString* error = nullptr,
                    platform::Registry& registry = platform::Registry::user());

} // namespace kvp::comm
