// Port settings from instrument entries, the COM table, and the options kept in the registry.
#include "tools/kvpcomm/core/portsettings.h"

#include "common/data/settingsfiles.h"
#include "tools/kvpcomm/core/asciioptions.h"
#include "tools/kvpcomm/core/tests/ptyinstrument.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>

namespace kvp::comm {
namespace {

using platform::Registry;

// Asks the system's own stty for the settings, so the checks do not rely on what QSerialPort says
// about itself. If stty cannot run or takes longer than five seconds, the text is empty or
// incomplete and the flag checks fail.
QString Stty(const QString& device) {
    QProcess p;
    p.start(QStringLiteral("stty"), {QStringLiteral("-a"), QStringLiteral("-F"), device});
    p.waitForFinished(5000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The flags stty lists, as words ("-parenb" is parenb off).
QStringList Words(const QString& text) {
    // Whole words are compared because a plain text search for "ixon" would also be satisfied by
    // "-ixon".
    return text.split(QRegularExpression(QStringLiteral("[\\s;]+")), Qt::SkipEmptyParts);
}

// The same settings are carried from one entry to the next, so a field that does not read keeps
// the value of the entry before it, not the start value. Without an instrument the COM number is
// unknown and shown as a question mark.
TEST(PortSettings, StatusLineFromTheInstrumentEntry) {
    PortSettings p;
    EXPECT_EQ(PortLine(p), " COM? 8N1 19200");
    kvpcomm_type e = DefaultInstrument(1);
    e.baud = "9600";
    ApplyInstrument(e, p);
    EXPECT_EQ(PortLine(p), " COM1 7E1 9600");
    e.parity = "X"; // not a parity letter: kept
    e.comnr = "3";
    e.databit = "8";
    e.stopbit = "2";
    ApplyInstrument(e, p);
    EXPECT_EQ(PortLine(p), " COM3 8E2 9600");
    // A small letter is accepted and shown as a capital, while the baud rate stays at the 9600 set
    // by the first entry.
    e.parity = "m";
    e.baud = "fast"; // does not read: kept
    ApplyInstrument(e, p);
    EXPECT_EQ(PortLine(p), " COM3 8M2 9600");
}

// Without an entry COM n is /dev/ttyS(n-1), so COM4 gives ttyS3. Setting COM2 leaves its
// neighbours on their defaults. ComNumberOf reads the digits after "COM", ignores text that
// follows, and gives 0 when there is no number or no such prefix.
TEST(PortSettings, ComTableDefaultsAndOverrides) {
    QTemporaryDir dir;
    // A registry file in the temporary folder keeps the test apart from the default registry and
    // from other tests.
    Registry reg(dir.filePath("registry.ini"));
    EXPECT_EQ(ComDevice(1, reg), "/dev/ttyS0");
    EXPECT_EQ(ComDevice(4, reg), "/dev/ttyS3");
    ASSERT_TRUE(SetComDevice(2, "/dev/ttyUSB0", reg));
    EXPECT_EQ(ComDevice(2, reg), "/dev/ttyUSB0");
    EXPECT_EQ(ComDevice(3, reg), "/dev/ttyS2");
    EXPECT_EQ(ComNumberOf("COM3"), 3);
    EXPECT_EQ(ComNumberOf("COM12  /dev/ttyUSB0"), 12);
    EXPECT_EQ(ComNumberOf("COM"), 0);
    EXPECT_EQ(ComNumberOf("COM12"), 12);
    EXPECT_EQ(ComNumberOf("ttyS0"), 0);
}

TEST(PortSettings, MarkParityAndSoftwareFlowReachTheDevice) {
    test::PtyPair pty;
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(SetComDevice(1, pty.nearEnd()));
    PortSettings s;
    kvpcomm_type e = DefaultInstrument(1);
    e.parity = "M";
    e.baud = "4800";
    ApplyInstrument(e, s);
    s.flow.software = SoftwareFlow::Transmit;
    s.flow.xonChar = 0x11;
    // An unusual stop character is chosen on purpose: the common default is 0x13, shown as ^S, so
    // finding ^E proves that this setting reached the device. stty writes a control character as ^
    // and the code plus 0x40, here 0x45, which is E.
    s.flow.xoffChar = 0x05;
    QSerialPort port;
    QString error;
    ASSERT_TRUE(OpenSerialPort(port, s, &error)) << error.toStdString();
    // A pseudo-terminal's driver clears parenb and keeps cs8 whatever is asked; the flags it
    // keeps show mark parity (odd sense, stuck parity).
    const QStringList w = Words(Stty(pty.nearEnd()));
    // Flow control for sending alone means that ixon is on and ixoff off. The list must hold both
    // forms, so a wrong direction fails as well.
    for (const char* flag : {"parodd", "cmspar", "ixon", "-ixoff"})
        EXPECT_TRUE(w.contains(flag)) << flag << " in " << w.join(' ').toStdString();
    EXPECT_TRUE(Stty(pty.nearEnd()).contains("stop = ^E")) << Stty(pty.nearEnd()).toStdString();
    port.close();

    s.parity = 'S';
    s.flow = FlowSettings{};
    s.flow.rtsCts = true;
    ASSERT_TRUE(OpenSerialPort(port, s));
    const QStringList space = Words(Stty(pty.nearEnd()));
    // Space parity is stuck parity like mark, but with parodd off. Software flow is back to its
    // start value, so ixon has to be off while crtscts comes on.
    for (const char* flag : {"-parodd", "cmspar", "crtscts", "-ixon"})
        EXPECT_TRUE(space.contains(flag)) << flag;
}

TEST(PortSettings, APortThatIsNotThereDoesNotOpen) {
    QTemporaryDir dir;
    Registry reg(dir.filePath("registry.ini"));
    // The COM entry itself can be stored although nothing exists at that path; the failure shows
    // only on opening, as false, a closed port and an error text.
    ASSERT_TRUE(SetComDevice(1, dir.filePath("no-such-device"), reg));
    QSerialPort port;
    PortSettings s;
    s.comNumber = 1;
    QString error;
    EXPECT_FALSE(OpenSerialPort(port, s, &error, reg));
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(error.isEmpty());
}

TEST(KeptOptions, AsciiFlowAndGeneralOptionsComeBackFromTheRegistry) {
    QTemporaryDir dir;
    Registry reg(dir.filePath("registry.ini"));
    AsciiOptions a;
    EXPECT_FALSE(ReadAsciiOptions(a, reg)); // no key: start values stay
    EXPECT_EQ(a.eolChar, 13);
    EXPECT_EQ(a.charDelayMs, 10);
    EXPECT_EQ(a.lineDelayMs, 20);
    a.sendCr = Translate::Add;
    a.receiveLf = Translate::Strip;
    a.stopAtCtrlZ = true;
    a.eolChar = 10;
    // Zero is a value of its own and must come back as 0, not as the start value of 10.
    a.charDelayMs = 0;
    a.lineDelayMs = 500;
    a.eofTimeoutTicks = 91;
    ASSERT_TRUE(WriteAsciiOptions(a, reg));
    AsciiOptions b;
    ASSERT_TRUE(ReadAsciiOptions(b, reg));
    EXPECT_EQ(b.sendCr, Translate::Add);
    EXPECT_EQ(b.sendLf, Translate::None);
    EXPECT_EQ(b.receiveLf, Translate::Strip);
    EXPECT_TRUE(b.stopAtCtrlZ);
    EXPECT_EQ(b.eolChar, 10);
    EXPECT_EQ(b.charDelayMs, 0);
    EXPECT_EQ(b.lineDelayMs, 500);
    EXPECT_EQ(b.eofTimeoutTicks, 91);
    // Pins the stored form, which a round trip alone would not: sending is kept under Upload and
    // receiving under Download, with Add as 1 and Strip as 2.
    EXPECT_EQ(reg.readInteger(asciiOptKey, "UploadCR"), 1);
    EXPECT_EQ(reg.readInteger(asciiOptKey, "DownloadLF"), 2);

    // A value of the wrong kind or out of range is passed over, the others still read.
    ASSERT_TRUE(reg.writeText(asciiOptKey, "DelayLine", "lang"));
    // 7 stands for no Translate value, so sendCr keeps its start value None, although 1 was stored
    // before. The delay likewise falls back to 20 and not to the 500 written earlier.
    ASSERT_TRUE(reg.writeInteger(asciiOptKey, "UploadCR", 7));
    AsciiOptions c;
    ReadAsciiOptions(c, reg);
    EXPECT_EQ(c.lineDelayMs, 20);
    EXPECT_EQ(c.sendCr, Translate::None);
    EXPECT_EQ(c.eofTimeoutTicks, 91);

    FlowSettings f;
    f.rtsCts = true;
    // One setting is kept as two registry values, one for each direction.
    f.software = SoftwareFlow::Receive;
    f.xonChar = 17;
    f.xoffChar = 19;
    ASSERT_TRUE(WriteFlowOptions(f, reg));
    EXPECT_EQ(reg.readInteger(flowOptKey, "SoftwareRcv"), 1);
    EXPECT_EQ(reg.readInteger(flowOptKey, "SoftwareXmit"), 0);
    FlowSettings g;
    // Set beforehand to show that reading also turns options off: g equals f only if dtrDsr is
    // overwritten with false.
    g.dtrDsr = true;
    ASSERT_TRUE(ReadFlowOptions(g, reg));
    EXPECT_EQ(g, f);
    ASSERT_TRUE(reg.deleteValue(flowOptKey, "XOnChar")); // a missing character stays
    FlowSettings h;
    h.xonChar = 3;
    ReadFlowOptions(h, reg);
    EXPECT_EQ(h.xonChar, 3);
    EXPECT_EQ(h.xoffChar, 19);

    GeneralOptions gen{true, true};
    ASSERT_TRUE(WriteGeneralOptions(gen, reg));
    GeneralOptions back;
    ASSERT_TRUE(ReadGeneralOptions(back, reg));
    EXPECT_TRUE(back.savePartials);
    EXPECT_TRUE(back.rtsWhenWriting);
}

TEST(KeptOptions, WindowPlacementRoundTrip) {
    QTemporaryDir dir;
    Registry reg(dir.filePath("registry.ini"));
    EXPECT_FALSE(ReadWindowPlacement(kvpcommKey, reg).hasGeometry);
    WindowPlacement p{12, 34, 640, 480, 2, 1, true};
    ASSERT_TRUE(WriteWindowPlacement(kvpcommKey, p, reg));
    // The kind is checked separately because a state stored as an integer could pass the round
    // trip and still change the registry's format.
    EXPECT_EQ(reg.valueKind(kvpcommKey, "RCWindowState"), platform::RegistryValueKind::Binary);
    const WindowPlacement q = ReadWindowPlacement(kvpcommKey, reg);
    EXPECT_TRUE(q.hasGeometry);
    EXPECT_EQ(q.left, 12);
    EXPECT_EQ(q.top, 34);
    EXPECT_EQ(q.width, 640);
    EXPECT_EQ(q.height, 480);
    EXPECT_EQ(q.state, 2);
    EXPECT_EQ(q.zOrder, 1);
}

} // namespace
} // namespace kvp::comm
