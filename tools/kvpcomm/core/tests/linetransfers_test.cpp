// The line-by-line handshake against a scripted instrument on a pseudo-terminal.
#include "tools/kvpcomm/core/linetransfers.h"

#include "tools/kvpcomm/core/instrumentcommand.h"

#include "platform/messages.h"
#include "tools/kvpcomm/core/portsettings.h"
#include "tools/kvpcomm/core/tests/ptyinstrument.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>

#include <memory>

namespace kvp::comm {
namespace {

using platform::ScriptedPresenter;
using test::PtyPair;
using test::ScriptedInstrument;

// Creates the one application object per process if none exists yet. QCoreApplication keeps a
// reference to argc and uses argv for as long as it lives, so both are static, and the object is
// left alive until the process ends so that later tests find it.
void EnsureApp() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "kvpcomm_test";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}

// Gives "<missing>" when the file cannot be opened, so a test that expects an empty file does not
// pass because the file is absent.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Wires a test up from end to end: COM1 is pointed at the near end of the pair and opened as a
// real serial port, while the scripted instrument plays the other side on the far end. Messages
// land in presenter and the terminal text in terminal, so a test can compare both with the bytes
// that crossed the line. Each test gets a new pair, instrument and folder.
class LineTransferTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApp();
        // A failed ASSERT here ends SetUp and skips the test body, but TearDown still runs; it
        // copes with port and instrument being null.
        ASSERT_TRUE(pty.ok()) << "socat did not make a pty pair";
        // Must come before OpenSerialPort, which is given only the COM number and has to find the
        // pseudo-terminal through this entry.
        ASSERT_TRUE(SetComDevice(1, pty.nearEnd()));
        instrument = std::make_unique<ScriptedInstrument>(pty.farEnd());
        ASSERT_TRUE(instrument->ok());
        PortSettings s;
        s.comNumber = 1;
        s.baud = 9600;
        QString error;
        ASSERT_TRUE(OpenSerialPort(serial, s, &error)) << error.toStdString();
        port = std::make_unique<SerialCommPort>(serial);
    }
    void TearDown() override {
        // The order matters: port was built on serial, so it goes first. The instrument's thread
        // then ends before the pair is destroyed, since pty is the first member and members are
        // destroyed in reverse.
        port.reset();
        serial.close();
        instrument.reset();
    }
    QStringList Messages() const {
        QStringList m;
        for (const auto& s : presenter.shown())
            m << s.text;
        return m;
    }

    PtyPair pty;
    std::unique_ptr<ScriptedInstrument> instrument;
    QSerialPort serial;
    std::unique_ptr<SerialCommPort> port;
    QTemporaryDir dir;
    ScriptedPresenter presenter;
    // Has to stay below presenter, because members are built in the order of declaration and this
    // one is given presenter.
    platform::ScopedPresenter scoped{presenter};
    QByteArray terminal;
    TerminalSink sink = [this](const QByteArray& t) { terminal += t; };
};

TEST_F(LineTransferTest, SendGivesEachLineWithBlankCrLfThenWAndShowsItFramed) {
    const QString file = dir.filePath("job.geo");
    const QByteArray longLine(300, 'x');
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("110001+00001 81..00+12345\r\n110002+00002\r\n" + longLine + "\r\n");
    }
    // Fires for every "w\r\n" that arrives, three times here, so the sender gets its "?" after
    // each line instead of waiting out the answer time.
    instrument->answer("w\r\n", "?");
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(LineByLineSend(*port, file, sink), LineTransferResult::Done);
    EXPECT_LT(t.elapsed(), 4000); // every line was answered: no wait ran out but the first
    ASSERT_TRUE(instrument->waitFor(longLine + " \r\nw\r\n", 2000));
    EXPECT_EQ(instrument->received(), "110001+00001 81..00+12345 \r\nw\r\n110002+00002 \r\nw\r\n" + longLine +
                                          " \r\nw\r\n");
    EXPECT_EQ(terminal, "+110001+00001 81..00+12345 +\r\n+110002+00002 +\r\n+" + longLine + " +\r\n");
    EXPECT_EQ(Messages(), QStringList({" Data overført !"}));
}

// Silence from the instrument is not an error: the send goes on and ends with Done. The file also
// shows that a bare LF ends a line and that a last line without any line end is still sent.
TEST_F(LineTransferTest, SendWithoutAnswersStillSendsEveryLine) {
    const QString file = dir.filePath("a.geo");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("A\nB");
    }
    LineTransferTimes fast;
    fast.blankTicks = 1;
    // Five ticks are 274 ms, so the two unanswered lines cost little time.
    fast.answerTicks = 5;
    EXPECT_EQ(LineByLineSend(*port, file, sink, fast), LineTransferResult::Done);
    EXPECT_TRUE(instrument->waitFor("B \r\nw\r\n", 2000));
    EXPECT_EQ(instrument->received(), "A \r\nw\r\nB \r\nw\r\n");
}

TEST_F(LineTransferTest, MissingFileIsSaidAndNothingSent) {
    EXPECT_EQ(LineByLineSend(*port, dir.filePath("none.geo"), sink), LineTransferResult::CannotOpen);
    EXPECT_EQ(Messages(), QStringList({"Fil kan ikke åbnes !"}));
    // The folders do not exist below the temporary directory, so the file to receive into cannot
    // be created. The presenter gathers messages, which is why the next check lists the text
    // twice.
    EXPECT_EQ(LineByLineReceive(*port, dir.filePath("no/such/folder.geo"), sink), LineTransferResult::CannotOpen);
    EXPECT_EQ(Messages(), QStringList({"Fil kan ikke åbnes !", "Fil kan ikke åbnes !"}));
    EXPECT_TRUE(instrument->received().isEmpty());
}

TEST_F(LineTransferTest, ReceiveWritesOneLinePerCrAndAnswersEach) {
    const QString file = dir.filePath("in.geo");
    // The second and third lines are held back until a "?\r\n" has come in, so a receiver that
    // failed to answer would get the first line only. Three answers in the check below mean that
    // the last line was answered too.
    instrument->sendInTurn({"*110001+0001\r\n", "*110002+0002\r\n", "*110003+0003\r\n"}, "?\r\n");
    LineTransferTimes times;
    times.idleTicks = 40; // about two seconds after the last line
    EXPECT_EQ(LineByLineReceive(*port, file, sink, times), LineTransferResult::Done);
    EXPECT_EQ(ReadAll(file), "*110001+0001\r\n*110002+0002\r\n*110003+0003\r\n");
    EXPECT_EQ(instrument->received(), "?\r\n?\r\n?\r\n");
    EXPECT_EQ(terminal, "*110001+0001\r\n*110002+0002\r\n*110003+0003\r\n");
    EXPECT_EQ(Messages(), QStringList({" Data overført !"}));
}

// The unfinished text stays pending until the idle time runs out (30 ticks, 1648 ms); it is then
// written with a CR LF of its own, and the transfer still counts as done.
TEST_F(LineTransferTest, ReceiveWritesALastLineThatHasNoCr) {
    const QString file = dir.filePath("in.geo");
    instrument->sendInTurn({"first\r\n", "last without end"}, "?\r\n");
    LineTransferTimes times;
    times.idleTicks = 30;
    EXPECT_EQ(LineByLineReceive(*port, file, sink, times), LineTransferResult::Done);
    EXPECT_EQ(ReadAll(file), "first\r\nlast without end\r\n");
    EXPECT_EQ(Messages(), QStringList({" Data overført !"}));
}

TEST_F(LineTransferTest, ReceiveKeepsALongLineWhole) {
    const QString file = dir.filePath("in.geo");
    const QByteArray line(600, 'y');
    // With a single part there is nothing left to send when the answer comes, so the receive ends
    // through its idle time.
    instrument->sendInTurn({line + "\r\n"}, "?\r\n");
    LineTransferTimes times;
    times.idleTicks = 30;
    LineByLineReceive(*port, file, sink, times);
    EXPECT_EQ(ReadAll(file), line + "\r\n");
}

TEST_F(LineTransferTest, ReceiveWithoutDataEndsAfterTenSecondsWithAnEmptyFile) {
    const QString file = dir.filePath("in.geo");
    {
        // The file starts with contents so that an empty result proves it was cut to nothing when
        // the receive opened it.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents\r\n");
    }
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(LineByLineReceive(*port, file, sink), LineTransferResult::Done);
    // The default idle time is used here. The lower bound is a little under ten seconds to leave
    // room for rounding of ticks and timers.
    EXPECT_GE(t.elapsed(), 9900);
    EXPECT_LT(t.elapsed(), 12000);
    EXPECT_EQ(ReadAll(file), QByteArray());
    EXPECT_EQ(Messages(), QStringList({" Data overført !"}));
}

TEST_F(LineTransferTest, CommandGoesWithCrLfAndAMissingReadyTextIsSaid) {
    CommandRequest r;
    r.command = "OM=JOB1";
    r.waitForReady = true;
    QElapsedTimer t;
    t.start();
    CommandOutcome o = SendInstrumentCommand(*port, r);
    // TicksToMs(100) is 5494, so 5400 leaves about 90 ms of slack. The command counts as sent even
    // though no ready text followed.
    EXPECT_GE(t.elapsed(), 5400); // 100 ticks
    EXPECT_TRUE(o.sent);
    EXPECT_FALSE(o.ready);
    EXPECT_TRUE(instrument->waitFor("OM=JOB1\r\n", 1000));
    EXPECT_EQ(Messages(), QStringList({"Udstyr er ikke klar"}));

    // The rule is added after the first command and matches only the second, so the first wait had
    // to run out. The message count stays at one below because this reply satisfies the wait.
    instrument->answer("OI=7\r\n", "ready*");
    r.command = "OI=7";
    r.lineByLine = true;
    o = SendInstrumentCommand(*port, r);
    EXPECT_TRUE(o.ready);
    EXPECT_TRUE(o.lineByLine);
    EXPECT_EQ(Messages().size(), 1);

    r.command.clear(); // nothing to send
    o = SendInstrumentCommand(*port, r);
    EXPECT_FALSE(o.sent);
    // The request still asks for line by line, but the outcome grants it only when a command went
    // out.
    EXPECT_FALSE(o.lineByLine);
    EXPECT_EQ(instrument->received(), "OM=JOB1\r\nOI=7\r\n");
}

TEST_F(LineTransferTest, ALineThatCouldNotBeWrittenIsNoTransferDone) {
    instrument->sendInTurn({"one\r\n"}, "?\r\n");
    LineTransferTimes times;
    times.idleTicks = 20;
    // On Linux /dev/full opens normally and fails each write with "no space left", so this reaches
    // the write error and not CannotOpen.
    EXPECT_EQ(LineByLineReceive(*port, "/dev/full", sink, times), LineTransferResult::WriteFailed);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("/dev/full")) << Messages()[0].toStdString();
    EXPECT_FALSE(Messages().contains(" Data overført !"));
}

// A port whose output buffer is full for a while: a line waits for room, none is skipped.
class SlowPort : public CommPort {
  public:
    bool isOpen() const override { return true; }
    qint64 send(QByteArrayView b) override {
        sent.append(b.data(), b.size());
        return b.size();
    }
    qint64 outputFree() const override { return busy > 0 ? 0 : outputBufferSize; }
    bool drain(int) override {
        if (busy > 0) --busy;
        return busy == 0;
    }
    // No input ever comes, which is why the tests on this port set the answer time to zero or stop
    // before an answer is due.
    bool waitForInput(int) override { return false; }
    QByteArray take(qint64) override { return {}; }
    void flushInput() override {}
    void setRts(bool) override {}
    void serviceEvents() override {}
    int busy = 5;
    QByteArray sent;
};

TEST_F(LineTransferTest, ALineWaitsForRoomInTheOutputBuffer) {
    const QString file = dir.filePath("job.geo");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("L1\r\n" + QByteArray(5000, 'x') + "\r\n");
    }
    SlowPort slow;
    LineTransferTimes fast;
    fast.blankTicks = 0;
    fast.answerTicks = 0;
    EXPECT_EQ(LineByLineSend(slow, file, sink, fast), LineTransferResult::Done);
    // Zero shows that the sender kept draining until there was room; it started at 5.
    EXPECT_EQ(slow.busy, 0);
    EXPECT_EQ(slow.sent, "L1 \r\nw\r\n" + QByteArray(5000, 'x') + " \r\nw\r\n");
    EXPECT_EQ(Messages(), QStringList({" Data overført !"}));

    // An instrument that never takes another byte: the send stops and says so.
    SlowPort stuck;
    // Over a thousand million drain() calls would be needed to free this port, so the stall time
    // of 5 ticks (274 ms) ends the send first.
    stuck.busy = 1 << 30;
    fast.stallTicks = 5;
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(LineByLineSend(stuck, file, sink, fast), LineTransferResult::Stalled);
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_TRUE(stuck.sent.isEmpty());
    EXPECT_EQ(Messages(), QStringList({" Data overført !", "Udstyr er ikke klar"}));
}

// feed() returns true when a line is ready and takeLine() hands it over. In the nine bytes, CR
// ends "ab" and "cd", both LFs vanish wherever they stand, and "e" stays pending.
TEST(LineReceiver, CrEndsLinesLfIsDroppedAndNoiseStaysBounded) {
    LineReceiver r;
    QStringList lines;
    for (char c : QByteArray("ab\r\ncd\n\re", 9))
        if (r.feed(c)) lines << QString::fromLatin1(r.takeLine());
    EXPECT_EQ(lines, QStringList({"ab", "cd"}));
    EXPECT_EQ(r.pending(), "e");
    LineReceiver noise;
    int pieces = 0;
    // Without any CR the receiver hands over a piece each time maxLineLength is reached: twice the
    // limit plus 5 bytes gives two full pieces and 5 bytes pending.
    for (qsizetype i = 0; i < LineReceiver::maxLineLength * 2 + 5; ++i)
        if (noise.feed('z')) {
            EXPECT_EQ(noise.takeLine().size(), LineReceiver::maxLineLength);
            ++pieces;
        }
    EXPECT_EQ(pieces, 2);
    EXPECT_EQ(noise.pending().size(), 5);
}

// Both conversions round down: 1 second is 18.2 ticks and gives 18, and 100 ticks are 5494.5 ms
// and give 5494.
TEST(Ticks, SecondsAndMilliseconds) {
    EXPECT_EQ(TicksFromSeconds(10), 182);
    EXPECT_EQ(TicksFromSeconds(20), 364);
    EXPECT_EQ(TicksFromSeconds(1), 18);
    EXPECT_EQ(TicksToMs(364), 20000);
    EXPECT_EQ(TicksToMs(100), 5494);
}

} // namespace
} // namespace kvp::comm
