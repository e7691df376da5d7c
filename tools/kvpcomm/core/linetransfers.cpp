/*
 * Moves a text file to or from an instrument one line at a time over a CommPort. A send reads the
 * whole file first, then for each line waits for buffer room, writes the line and its "w", and
 * waits for the answer. A receive feeds single bytes to a LineReceiver, and writes and flushes
 * each finished line before it answers. Neither looks at the result of WaitForString, so a missing
 * blank or "?" costs its ticks and the transfer goes on.
 */
#include "tools/kvpcomm/core/linetransfers.h"

#include "platform/messages.h"
#include "platform/textfile.h"
#include "tools/kvpcomm/core/waitforstring.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>

namespace kvp::comm {

bool LineReceiver::feed(char b) {
    if (b == '\r') {
        // A CR straight after another completes an empty line. m_done holds one line only, so
        // takeLine() has to run before the next line completes.
        m_done = std::move(m_line);
        m_line.clear();
        return true;
    }
    if (b == '\n') return false;
    m_line.append(b);
    if (m_line.size() >= maxLineLength) {
        m_done = std::move(m_line);
        m_line.clear();
        return true;
    }
    return false;
}

QByteArray LineReceiver::takeLine() {
    QByteArray l = std::move(m_done);
    m_done.clear();
    return l;
}

QByteArray LineReceiver::takePending() {
    QByteArray l = std::move(m_line);
    m_line.clear();
    return l;
}

namespace {

void Emit(const TerminalSink& terminal, const QByteArray& text) {
    if (terminal) terminal(text);
}

// Waits until bytes fit the output buffer; a line longer than the whole buffer waits for an
// empty one. False when the port has gone or nothing has left the buffer for stallTicks (an
// instrument that holds its handshake line forever must not hang the program).
bool WaitForRoom(CommPort& port, qint64 bytes, int stallTicks) {
    const qint64 need = std::min(bytes, outputBufferSize);
    qint64 free = port.outputFree();
    QElapsedTimer stalled;
    stalled.start();
    while (free < need) {
        if (!port.isOpen()) return false;
        port.drain(50);
        const qint64 now = port.outputFree();
        // Any movement in the free space restarts the clock, so a slow instrument may take longer
        // than stallTicks in all, as long as bytes keep leaving.
        if (now != free) stalled.restart();
        else if (stalled.elapsed() >= TicksToMs(stallTicks)) return false;
        free = now;
    }
    return true;
}

} // namespace

LineTransferResult LineByLineSend(CommPort& port, const QString& path, const TerminalSink& terminal,
                                  const LineTransferTimes& times) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::showMessage(QStringLiteral("Fil kan ikke åbnes !"));
        return LineTransferResult::CannotOpen;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    WaitForString(port, " ", times.blankTicks, true);
    // The splitter gets a view of bytes, not a copy, so bytes must stay unchanged while the loop
    // runs.
    platform::LineSplitter lines(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    std::string_view l;
    while (lines.next(l)) {
        port.serviceEvents();
        const QByteArray line = QByteArray(l.data(), static_cast<qsizetype>(l.size())) + ' ';
        // A file line "A1" goes out as "A1 " CR LF, then "w" CR LF, and the terminal shows "+A1
        // +".
        const QByteArray text = line + "\r\n";
        if (!WaitForRoom(port, text.size(), times.stallTicks)) {
            platform::showMessage(QStringLiteral("Udstyr er ikke klar"));
            return LineTransferResult::Stalled;
        }
        port.send(text);
        port.send("w\r\n");
        Emit(terminal, '+' + line + "+\r\n");
        WaitForString(port, "?", times.answerTicks, false);
    }
    port.drain(1000);
    platform::showMessage(QStringLiteral(" Data overført !"));
    return LineTransferResult::Done;
}

LineTransferResult LineByLineReceive(CommPort& port, const QString& path, const TerminalSink& terminal,
                                     const LineTransferTimes& times) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        platform::showMessage(QStringLiteral("Fil kan ikke åbnes !"));
        return LineTransferResult::CannotOpen;
    }
    LineReceiver receiver;
    bool writeFailed = false;
    const auto writeLine = [&](const QByteArray& line) {
        // The 2 counts CR LF. A failure is only remembered, so the instrument is still answered to
        // its last line and the error is shown once, at the end.
        if (file.write(line + "\r\n") != line.size() + 2 || !file.flush()) writeFailed = true;
    };
    const int idleMs = TicksToMs(times.idleTicks);
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < idleMs) {
        port.serviceEvents();
        // Slices of at most 20 ms keep events served; the lower bound of 0 covers a deadline that
        // passes after the loop's own test.
        if (!port.waitForInput(static_cast<int>(std::clamp<qint64>(idleMs - idle.elapsed(), 0, 20)))) continue;
        const QByteArray got = port.take(1);
        // One byte at a time, so that whatever follows the CR is still in the port for the wait
        // below.
        if (got.isEmpty() || !receiver.feed(got[0])) continue;
        const QByteArray line = receiver.takeLine();
        writeLine(line);
        Emit(terminal, line + "\r\n");
        WaitForString(port, " ", times.blankTicks, true);
        port.send("?\r\n");
        // Restarted after the answer, so the wait for the blank does not count against the next
        // line.
        idle.restart();
    }
    // The instrument's last line may lack its CR: it is data all the same.
    if (!receiver.pending().isEmpty()) {
        const QByteArray line = receiver.takePending();
        writeLine(line);
        Emit(terminal, line + "\r\n");
    }
    file.close();
    if (writeFailed) {
        // Lines that did not reach the disk are no transfer to report as done.
        platform::showMessage(platform::fileErrorMessage(platform::FileError::CannotWrite, path));
        return LineTransferResult::WriteFailed;
    }
    platform::showMessage(QStringLiteral(" Data overført !"));
    return LineTransferResult::Done;
}

} // namespace kvp::comm
