/*
 * Sends or receives one file at a time in steps run by a single-shot timer, so the event loop
 * turns between them. A start function sets up the state, connects the timer to its step and
 * starts it; each step then either restarts the timer or ends the transfer through finish. A send
 * reads and translates the whole file beforehand, while a receive writes each block as it comes.
 * The port is kept as a plain pointer and must outlive the transfer.
 */
#include "tools/kvpcomm/core/asciiprotocol.h"

#include "tools/kvpcomm/core/ticks.h"

namespace kvp::comm {

// Each byte is translated by itself, without regard to its neighbours, so a pair split over two
// calls comes out the same as in one. With Add for both, CR LF becomes CR LF CR LF.
QByteArray TranslateLineEnds(QByteArrayView bytes, Translate cr, Translate lf) {
    QByteArray out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        if (c == '\r') {
            if (cr == Translate::Strip) continue;
            out.append('\r');
            if (cr == Translate::Add) out.append('\n');
        } else if (c == '\n') {
            if (lf == Translate::Strip) continue;
            if (lf == Translate::Add) out.append('\r');
            out.append('\n');
        } else {
            out.append(c);
        }
    }
    return out;
}

AsciiProtocol::AsciiProtocol(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
}

// Does not go through finish, so no finished signal is sent from an object being destroyed.
AsciiProtocol::~AsciiProtocol() {
    if (m_running) {
        m_timer.stop();
        m_file.close();
    }
}

bool AsciiProtocol::startSend(CommPort& port, const QString& path, const AsciiOptions& options) {
    if (m_running) return false;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = m_file.readAll();
    m_file.close();
    // The cut comes before the translation, and the ^Z itself is not sent.
    if (options.stopAtCtrlZ) {
        const qsizetype z = bytes.indexOf('\x1a');
        if (z >= 0) bytes.truncate(z);
    }
    m_out = TranslateLineEnds(bytes, options.sendCr, options.sendLf);
    m_port = &port;
    m_options = options;
    m_path = path;
    m_done = 0;
    // Counts translated bytes, so it can differ from the size of the file.
    m_total = m_out.size();
    m_sending = true;
    m_running = true;
    // Both directions share the timer. Without this, a step connected by an earlier transfer would
    // run as well.
    disconnect(&m_timer, nullptr, this, nullptr);
    connect(&m_timer, &QTimer::timeout, this, &AsciiProtocol::sendStep);
    m_timer.start(0);
    return true;
}

void AsciiProtocol::sendStep() {
    if (!m_running) return;
    if (!m_port->isOpen()) return finish(Outcome::Cancelled);
    const int charDelay = m_options.charDelayMs;
    const int lineDelay = m_options.lineDelayMs;
    // Without delays the bytes go in blocks the output buffer takes.
    qsizetype n = 1;
    // A character delay forces single bytes. Otherwise a block is as large as the room and the
    // remaining bytes allow, and with a line delay it ends at the next end-of-line byte: one 79
    // places ahead gives n = 80.
    if (charDelay == 0) {
        n = static_cast<qsizetype>(std::min<qint64>(m_port->outputFree(), m_total - m_done));
        if (lineDelay > 0) {
            const qsizetype eol = m_out.indexOf(static_cast<char>(m_options.eolChar), m_done);
            if (eol >= 0 && eol - m_done + 1 < n) n = eol - m_done + 1;
        }
    }
    // With a full buffer n is 0 and the room test still holds; n > 0 then keeps an empty chunk
    // from reaching chunk.back().
    if (m_done < m_total && m_port->outputFree() >= n && n > 0) {
        const QByteArray chunk = m_out.mid(m_done, n);
        m_port->send(chunk);
        m_done += n;
        emit progress(m_done, m_total);
        int wait = charDelay;
        // The cast matters for end-of-line values above 127, where a signed char would be
        // negative. With delays of 10 and 20 ms, an end-of-line byte is followed by 30 ms.
        if (static_cast<uint8_t>(chunk.back()) == m_options.eolChar) wait += lineDelay;
        m_timer.start(wait); // the last byte's delays too, before the transfer counts as done
        return;
    }
    // An empty file arrives here on the first step, without any progress signal. The drain may
    // hold up the event loop for as long as five seconds.
    if (m_done >= m_total) {
        m_port->drain(5000);
        return finish(Outcome::Done);
    }
    m_port->serviceEvents();
    m_timer.start(5); // no room yet
}

bool AsciiProtocol::startReceive(CommPort& port, const QString& path, const AsciiOptions& options,
                                 bool rtsWhenWriting) {
    if (m_running) return false;
    m_file.setFileName(path);
    // An existing file is emptied at once, even if nothing is received afterwards.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    m_port = &port;
    m_options = options;
    m_path = path;
    m_done = 0;
    m_total = 0;
    m_sending = false;
    m_rtsWhenWriting = rtsWhenWriting;
    m_writeFailed = false;
    m_running = true;
    // Started here so that the time-out also covers the wait for the first byte.
    m_idle.start();
    disconnect(&m_timer, nullptr, this, nullptr);
    connect(&m_timer, &QTimer::timeout, this, &AsciiProtocol::receiveStep);
    m_timer.start(0);
    return true;
}

void AsciiProtocol::receiveStep() {
    if (!m_running) return;
    if (!m_port->isOpen()) return finish(Outcome::Cancelled);
    m_port->serviceEvents();
    if (m_port->waitForInput(0)) {
        QByteArray got = m_port->take(65536);
        bool stop = false;
        if (m_options.stopAtCtrlZ) {
            const qsizetype z = got.indexOf('\x1a');
            // Bytes behind the ^Z in the same block have already been taken from the port and are
            // dropped with it.
            if (z >= 0) {
                got.truncate(z);
                stop = true;
            }
        }
        const QByteArray bytes = TranslateLineEnds(got, m_options.receiveCr, m_options.receiveLf);
        if (!m_rtsWhenWriting) m_port->setRts(false);
        // The flush belongs inside the RTS pause, so the bytes have left the file's buffer before
        // the sender may go on. A failure is remembered while receiving continues, and decides the
        // outcome at the end.
        if (m_file.write(bytes) != bytes.size() || !m_file.flush()) m_writeFailed = true;
        if (!m_rtsWhenWriting) m_port->setRts(true);
        // Counts bytes as received, before the translation.
        m_done += got.size();
        emit progress(m_done, 0);
        m_idle.restart();
        if (stop) return finish(m_writeFailed ? Outcome::WriteFailed : Outcome::Done);
    } else if (m_idle.elapsed() >= TicksToMs(m_options.eofTimeoutTicks)) {
        return finish(m_writeFailed ? Outcome::WriteFailed : Outcome::Done);
    }
    m_timer.start(10);
}

void AsciiProtocol::cancel() {
    if (m_running) finish(Outcome::Cancelled);
}

// The signal comes last, when the object is idle again, so a slot connected to it may start the
// next transfer directly.
void AsciiProtocol::finish(Outcome outcome) {
    m_timer.stop();
    if (m_file.isOpen()) m_file.close();
    m_running = false;
    m_out.clear();
    emit finished(outcome);
}

} // namespace kvp::comm
