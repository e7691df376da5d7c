// The ASCII file protocol against a scripted instrument on a pseudo-terminal.
#include "tools/kvpcomm/core/asciiprotocol.h"

#include "tools/kvpcomm/core/portsettings.h"
#include "tools/kvpcomm/core/tests/ptyinstrument.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

namespace kvp::comm {
namespace {

using test::PtyPair;
using test::ScriptedInstrument;
using Outcome = AsciiProtocol::Outcome;

// Timers and serial ports need an application object. It is made once for all tests and never
// deleted; argc and argv are static because QCoreApplication goes on referring to them.
void EnsureApp() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "kvpcomm_test";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}

// A file that cannot be opened gives a text of its own, so that it is not mistaken for an empty
// one.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Joins the AsciiProtocol under test, on a real QSerialPort at the near end of a pseudo-terminal,
// to a ScriptedInstrument at the far end. outcome stays empty until the finished signal arrives,
// and that is what the tests wait for.
class AsciiProtocolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApp();
        ASSERT_TRUE(pty.ok());
        // COM2 is pointed at the pseudo-terminal in the user registry, so OpenSerialPort below
        // finds it by the same lookup as for any other COM number.
        ASSERT_TRUE(SetComDevice(2, pty.nearEnd()));
        instrument = std::make_unique<ScriptedInstrument>(pty.farEnd());
        ASSERT_TRUE(instrument->ok());
        PortSettings s;
        s.comNumber = 2;
        ASSERT_TRUE(OpenSerialPort(serial, s));
        port = std::make_unique<SerialCommPort>(serial);
        QObject::connect(&protocol, &AsciiProtocol::finished, [this](Outcome o) { outcome = o; });
    }
    void TearDown() override {
        // The transfer is ended while its port still exists, and the SerialCommPort goes before
        // the QSerialPort it was built on is closed.
        protocol.cancel();
        port.reset();
        serial.close();
        instrument.reset();
    }
    // Runs the event loop until the transfer has finished (or ms pass).
    void RunUntilFinished(int ms) {
        // Running out of time is not a failure here: outcome just stays empty, and the check that
        // follows in the test reports it.
        QElapsedTimer t;
        t.start();
        while (!outcome && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The bytes the instrument got equal those of expected, as cmp finds them.
    void ExpectReceivedAsFile(const QByteArray& expected) {
        const QString got = dir.filePath("got.bin"), want = dir.filePath("want.bin");
        // The last expected byte is an LF, which also ends earlier lines, so seeing one does not
        // prove that all has come. The 200 ms after it let the rest arrive, and any surplus byte
        // too, before the compare.
        ASSERT_TRUE(instrument->waitFor(expected.right(1), 3000));
        QThreadSleep();
        ASSERT_TRUE(WriteAll(got, instrument->received()));
        ASSERT_TRUE(WriteAll(want, expected));
        EXPECT_EQ(QProcess::execute(QStringLiteral("cmp"), {got, want}), 0)
            << instrument->received().toStdString();
    }
    // Keeps the event loop turning for 200 ms instead of sleeping, so that port and timer events
    // are still handled.
    static void QThreadSleep() {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    PtyPair pty;
    std::unique_ptr<ScriptedInstrument> instrument;
    QSerialPort serial;
    std::unique_ptr<SerialCommPort> port;
    AsciiProtocol protocol;
    std::optional<Outcome> outcome;
    QTemporaryDir dir;
};

// The input has a CR LF pair, a lone CR and a lone LF, so each row shows all three. Add takes no
// account of a neighbour that is already there: for CR it makes the pair CR LF LF, for LF it makes
// it CR CR LF.
TEST(TranslateLineEnds, EachSettingOfCrAndLf) {
    const QByteArray in("a\r\nb\rc\n");
    struct Case {
        Translate cr, lf;
        QByteArray out;
    } cases[] = {
        {Translate::None, Translate::None, "a\r\nb\rc\n"},
        {Translate::Add, Translate::None, "a\r\n\nb\r\nc\n"},
        {Translate::Strip, Translate::None, "a\nbc\n"},
        {Translate::None, Translate::Add, "a\r\r\nb\rc\r\n"},
        {Translate::None, Translate::Strip, "a\rb\rc"},
        {Translate::Strip, Translate::Strip, "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslateLineEnds(in, c.cr, c.lf), c.out) << int(c.cr) << int(c.lf);
}

TEST_F(AsciiProtocolTest, SendGivesTheFileBytesAndTakesAtLeastItsDelays) {
    const QByteArray bytes("POS 1 2.5 3.25\r\nPOS 2 4.5 6.75\r\n");
    const QString file = dir.filePath("up.geo");
    ASSERT_TRUE(WriteAll(file, bytes));
    AsciiOptions o;
    o.charDelayMs = 5;
    o.lineDelayMs = 100;
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(protocol.startSend(*port, file, o));
    EXPECT_TRUE(protocol.inProgress());
    RunUntilFinished(10000);
    // 32 bytes at 5 ms and two line ends at 100 ms give at least 360 ms. Only the lower bound is
    // checked, as a busy machine may take longer.
    EXPECT_GE(t.elapsed(), bytes.size() * 5 + 2 * 100);
    ASSERT_EQ(outcome, Outcome::Done);
    ExpectReceivedAsFile(bytes);
}

// The added LF is not stripped again: the CR LF after C3 loses the LF from the file and keeps the
// one put in after CR. The lone LF vanishes, which joins B2 and C3, and the ^Z itself is not sent.
TEST_F(AsciiProtocolTest, SendAddsLfAfterCrAndStripsLfAndStopsAtCtrlZ) {
    const QString file = dir.filePath("up.geo");
    // The literal is split after \x1a, or the "af" of "after" would be read as more hex digits.
    ASSERT_TRUE(WriteAll(file, "A1\rB2\nC3\r\n\x1a" "after"));
    AsciiOptions o;
    o.charDelayMs = 0;
    o.lineDelayMs = 0;
    o.sendCr = Translate::Add;   // "Send LF Efter"
    o.sendLf = Translate::Strip; // "Fjern"
    o.stopAtCtrlZ = true;
    ASSERT_TRUE(protocol.startSend(*port, file, o));
    RunUntilFinished(5000);
    ASSERT_EQ(outcome, Outcome::Done);
    ExpectReceivedAsFile("A1\r\nB2C3\r\n");
}

TEST_F(AsciiProtocolTest, ReceiveStopsAtCtrlZWhenAsked) {
    const QString file = dir.filePath("down.geo");
    AsciiOptions o;
    o.stopAtCtrlZ = true;
    ASSERT_TRUE(protocol.startReceive(*port, file, o, false));
    instrument->send("L1 1.0\r\nL2 2.0\r\n\x1ajunk after");
    QElapsedTimer t;
    t.start();
    RunUntilFinished(10000);
    // Far below the default end-of-file time-out, which the next test finds to be about 20 s, so
    // it was the ^Z that ended the receive.
    EXPECT_LT(t.elapsed(), 5000);
    ASSERT_EQ(outcome, Outcome::Done);
    EXPECT_EQ(ReadAll(file), "L1 1.0\r\nL2 2.0\r\n");
}

TEST_F(AsciiProtocolTest, ReceiveWithoutCtrlZEndsAfterTheEndOfFileTimeOut) {
    const QString file = dir.filePath("down.geo");
    AsciiOptions o; // 364 ticks, ^Z not a stop
    ASSERT_EQ(o.eofTimeoutTicks, 364);
    o.receiveLf = Translate::Strip;
    ASSERT_TRUE(protocol.startReceive(*port, file, o, true));
    instrument->send("L1\r\n\x1aL2\r\n");
    QElapsedTimer t;
    t.start();
    RunUntilFinished(30000);
    // The bounds put 364 ticks at about 20 s, with more slack above than below for a loaded
    // machine.
    EXPECT_GE(t.elapsed(), 19800);
    EXPECT_LT(t.elapsed(), 23000);
    ASSERT_EQ(outcome, Outcome::Done);
    // When ^Z is no stop it is a byte like the others and lands in the file with what follows;
    // only the LFs are gone.
    EXPECT_EQ(ReadAll(file), "L1\r\x1aL2\r");
}

TEST_F(AsciiProtocolTest, CancelEndsAReceiveAndAMissingFileStartsNothing) {
    EXPECT_FALSE(protocol.startSend(*port, dir.filePath("none.geo"), AsciiOptions{}));
    EXPECT_FALSE(protocol.inProgress());
    ASSERT_TRUE(protocol.startReceive(*port, dir.filePath("down.geo"), AsciiOptions{}, false));
    EXPECT_FALSE(protocol.startSend(*port, dir.filePath("down.geo"), AsciiOptions{})); // one at a time
    protocol.cancel();
    // No events are run between the call and this check, so cancel() has to emit finished before
    // it returns.
    EXPECT_EQ(outcome, Outcome::Cancelled);
    EXPECT_FALSE(protocol.inProgress());
}

TEST_F(AsciiProtocolTest, AReceiveThatCannotWriteEndsAsAWriteFailure) {
    AsciiOptions o;
    o.stopAtCtrlZ = true;
    // /dev/full can be opened, but each write to it fails for lack of space, so the start succeeds
    // and the error comes from the write.
    ASSERT_TRUE(protocol.startReceive(*port, "/dev/full", o, false));
    instrument->send("data\r\n\x1a");
    RunUntilFinished(5000);
    EXPECT_EQ(outcome, Outcome::WriteFailed);
}


// A receive holds RTS low while it writes to disk, so the instrument pauses; with "RTS ved
// disk-skrivning" set the line is left alone.
class RtsLogPort : public CommPort {
  public:
    bool isOpen() const override { return true; }
    qint64 send(QByteArrayView b) override { return b.size(); }
    qint64 outputFree() const override { return 1 << 16; }
    bool drain(int) override { return true; }
    bool waitForInput(int) override { return !pending.isEmpty(); }
    QByteArray take(qint64) override {
        log << "take";
        // Gives all it has whatever the limit, and leaves pending empty, so waitForInput() reports
        // nothing more after the first take.
        return std::exchange(pending, QByteArray());
    }
    void flushInput() override {}
    // Each change of RTS with the size of the received file at that moment.
    void setRts(bool on) override { log << QString("rts %1 at %2").arg(on ? "on" : "off").arg(QFileInfo(file).size()); }
    void serviceEvents() override {}
    QByteArray pending = "L1\r\n\x1a";
    QStringList log;
    QString file;
};

TEST(AsciiReceiveRts, IsLowDuringTheDiskWriteUnlessKeptByTheOption) {
    EnsureApp();
    QTemporaryDir dir;
    for (const bool keepRts : {false, true}) {
        // Declared before protocol, so it is destroyed after it and outlives the transfer that
        // uses it.
        RtsLogPort port;
        port.file = dir.filePath("down.geo");
        AsciiProtocol protocol;
        std::optional<Outcome> outcome;
        QObject::connect(&protocol, &AsciiProtocol::finished, [&](Outcome o) { outcome = o; });
        AsciiOptions o;
        o.stopAtCtrlZ = true;
        ASSERT_TRUE(protocol.startReceive(port, dir.filePath("down.geo"), o, keepRts));
        QElapsedTimer t;
        t.start();
        while (!outcome && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_EQ(outcome, Outcome::Done) << keepRts;
        EXPECT_EQ(ReadAll(dir.filePath("down.geo")), "L1\r\n");
        // The sizes show the order: 0 bytes when RTS falls and 4 when it rises, which is "L1" CR
        // LF without the ^Z. The bytes must therefore have left the program's own buffer before
        // RTS goes up again.
        EXPECT_EQ(port.log, keepRts ? QStringList({"take"}) : QStringList({"take", "rts off at 0", "rts on at 4"}));
    }
}

} // namespace
} // namespace kvp::comm
