/*
 * Turns PortSettings into an open serial port and handles their text forms. OpenSerialPort finds
 * the device through ComDevice, opens it and then applies each setting; a refused one is logged
 * and passed over, so a true result means that the port is open, not that the device took
 * everything. ApplySoftwareFlow must come after setFlowControl, because it narrows what the port's
 * software mode has set. ApplyInstrument and SetComDevice only change what the next open will use.
 */
#include "tools/kvpcomm/core/portsettings.h"

#include "platform/debuglog.h"

#include <QSerialPort>

#include <termios.h>

namespace kvp::comm {

QString ComDevice(int n, platform::Registry& registry) {
    const auto key = platform::RegistryKey::open(portsKey, false, registry);
    if (key) {
        // A value of nothing but blanks counts as none, so it falls through to the default device.
        if (const auto v = key->readText(QStringLiteral("COM%1").arg(n)); v && !v->trimmed().isEmpty())
            return v->trimmed();
    }
    // COM numbers start at 1 and the devices at 0, so 3 gives /dev/ttyS2. The unset number 0 gives
    // an empty name.
    return n >= 1 ? QStringLiteral("/dev/ttyS%1").arg(n - 1) : QString();
}

bool SetComDevice(int n, const QString& device, platform::Registry& registry) {
    auto key = platform::RegistryKey::open(portsKey, true, registry);
    return key && key->writeText(QStringLiteral("COM%1").arg(n), device);
}

int ComNumberOf(const QString& entry) {
    // The digits that follow the first three characters ("COM3  /dev/ttyS2" gives 3).
    int n = 0;
    // The limit on n keeps a long run of digits from overflowing: "COM1234567" stops at 123456. An
    // entry of three characters or fewer never enters the loop and gives 0.
    for (qsizetype i = 3; i < entry.size() && entry[i].isDigit() && n < 100000; ++i)
        n = n * 10 + entry[i].digitValue();
    return n;
}

void ApplyInstrument(const kvpcomm_type& e, PortSettings& p) {
    // Each toInt call sets ok anew, so one variable serves all four numbers; a blank field does
    // not convert and leaves its setting alone.
    bool ok = false;
    if (const int n = e.comnr.trimmed().toInt(&ok); ok) p.comNumber = n;
    if (const int n = e.baud.trimmed().toInt(&ok); ok) p.baud = n;
    const QString parity = e.parity.trimmed().toUpper();
    // The length is tested first because contains() is also true for an empty text and for a run
    // such as "NO".
    if (parity.size() == 1 && QStringLiteral("NOEMS").contains(parity)) p.parity = parity[0].toLatin1();
    if (const int n = e.databit.trimmed().toInt(&ok); ok) p.dataBits = n;
    if (const int n = e.stopbit.trimmed().toInt(&ok); ok) p.stopBits = n;
}

QString PortLine(const PortSettings& p) {
    const QString com = p.comNumber > 0 ? QStringLiteral("COM%1").arg(p.comNumber) : QStringLiteral("COM?");
    return QStringLiteral(" %1 %2%3%4 %5").arg(com).arg(p.dataBits).arg(QChar(p.parity)).arg(p.stopBits).arg(p.baud);
}

namespace {

QSerialPort::Parity ParityOf(char c) {
    switch (c) {
    case 'O': return QSerialPort::OddParity;
    case 'E': return QSerialPort::EvenParity;
    case 'M': return QSerialPort::MarkParity;
    case 'S': return QSerialPort::SpaceParity;
    default: return QSerialPort::NoParity;
    }
}

QSerialPort::DataBits DataBitsOf(int n) {
    switch (n) {
    case 5: return QSerialPort::Data5;
    case 6: return QSerialPort::Data6;
    case 7: return QSerialPort::Data7;
    default: return QSerialPort::Data8;
    }
}

// The software flow directions and the XON/XOFF characters, set on the device itself: the
// port's software mode always takes both directions and the default characters.
bool ApplySoftwareFlow(QSerialPort& port, const FlowSettings& f) {
    termios t{};
    const int fd = port.handle();
    // The current settings are read first, so that the speed and format made through QSerialPort
    // survive the write below.
    if (fd < 0 || ::tcgetattr(fd, &t) != 0) return false;
    const bool out = f.software == SoftwareFlow::Both || f.software == SoftwareFlow::Transmit;
    const bool in = f.software == SoftwareFlow::Both || f.software == SoftwareFlow::Receive;
    // Cleared first, since the software mode turned on both directions. Transmit then gets IXON
    // back alone: the instrument can pause our output, but the driver sends no XOFF itself.
    // Without IXANY only the XON character resumes the output.
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    if (out) t.c_iflag |= IXON;
    if (in) t.c_iflag |= IXOFF;
    // A character of 0 means none was chosen and keeps the one the device has.
    if (f.xonChar != 0) t.c_cc[VSTART] = static_cast<cc_t>(f.xonChar);
    if (f.xoffChar != 0) t.c_cc[VSTOP] = static_cast<cc_t>(f.xoffChar);
    return ::tcsetattr(fd, TCSANOW, &t) == 0;
}

} // namespace

bool OpenSerialPort(QSerialPort& port, const PortSettings& s, QString* error, platform::Registry& registry) {
    if (port.isOpen()) port.close();
    port.setPortName(ComDevice(s.comNumber, registry));
    if (!port.open(QIODevice::ReadWrite)) {
        if (error) *error = port.errorString();
        return false;
    }
    // A line setting the device will not take is noted, not fatal: a pseudo-terminal, for
    // one, always keeps 8 data bits without parity.
    const auto setting = [&](bool done, const char* what) {
        if (done) return;
        platform::logWrite(QStringLiteral("kvpcomm: %1 %2: %3").arg(port.portName(), QLatin1String(what), port.errorString()));
        port.clearError();
    };
    setting(port.setBaudRate(s.baud), "baud");
    setting(port.setDataBits(DataBitsOf(s.dataBits)), "data bits");
    setting(port.setParity(ParityOf(s.parity)), "parity");
    setting(port.setStopBits(s.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop), "stop bits");
    // RTS/CTS wins the port's mode when both kinds are asked for; the XON/XOFF bits are then added
    // on the device below, so both are in force.
    const QSerialPort::FlowControl mode = s.flow.rtsCts                              ? QSerialPort::HardwareControl
                                          : s.flow.software != SoftwareFlow::None ? QSerialPort::SoftwareControl
                                                                                   : QSerialPort::NoFlowControl;
    setting(port.setFlowControl(mode), "flow control");
    if (s.flow.software != SoftwareFlow::None) setting(ApplySoftwareFlow(port, s.flow), "xon/xoff");
    const bool ok = port.isOpen();
    if (ok) {
        // Instruments look for DTR; with DTR/DSR flow it stays raised (no such mode here).
        port.setDataTerminalReady(true);
        // Under hardware control the driver moves RTS itself, and QSerialPort refuses to set it by
        // hand.
        if (mode != QSerialPort::HardwareControl) port.setRequestToSend(true);
        port.clearError(); // a pseudo-terminal has no modem lines; that is no failure
    }
    if (!ok) {
        if (error) *error = port.errorString();
        port.close();
        return false;
    }
    return true;
}

} // namespace kvp::comm
