/*
 * Gives tests a serial line without hardware. The code under test opens one end of a linked pair;
 * its bytes cross socat to the other end, where a background thread records them, looks for
 * triggers and queues the replies it writes on its next round. Test thread and background thread
 * share the script, the queue and the record under a single mutex. The pair must be made before
 * the instrument and outlive it, and both report failure through ok(), which a test has to check
 * first.
 */
#pragma once
// A pseudo-terminal pair made by socat, and a scripted instrument on its far end: it
// records every byte it receives, answers triggers with replies, and sends what the test
// gives it. The near end is the device the program under test opens.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kvp::comm::test {

class PtyPair {
  public:
    PtyPair() {
        m_socat.setProgram(QStringLiteral("socat"));
        // Given twice, -d makes socat log its notices to standard error; the device names are
        // known only from there.
        m_socat.setArguments({QStringLiteral("-d"), QStringLiteral("-d"), QStringLiteral("pty,raw,echo=0"),
                              QStringLiteral("pty,raw,echo=0")});
        m_socat.start();
        if (!m_socat.waitForStarted(5000)) return;
        static const QRegularExpression re(QStringLiteral("PTY is (\\S+)"));
        QElapsedTimer t;
        // A single clock covers both loops, so they share one limit of five seconds.
        t.start();
        QString err;
        while (m_devices.size() < 2 && t.elapsed() < 5000) {
            m_socat.waitForReadyRead(100);
            err += QString::fromLocal8Bit(m_socat.readAllStandardError());
            // The whole text is searched again on each round because a notice can arrive in
            // pieces; clearing the list first keeps a name from being counted twice.
            m_devices.clear();
            for (auto it = re.globalMatch(err); it.hasNext();)
                m_devices << it.next().captured(1);
        }
        // socat is ready to pass bytes once it says so.
        while (!err.contains(QStringLiteral("starting data transfer loop")) && t.elapsed() < 5000) {
            m_socat.waitForReadyRead(100);
            err += QString::fromLocal8Bit(m_socat.readAllStandardError());
        }
    }
    ~PtyPair() {
        if (m_socat.state() != QProcess::NotRunning) {
            m_socat.terminate();
            // socat gets three seconds to end by itself before it is killed. The last wait lets
            // the process finish before QProcess is destroyed.
            if (!m_socat.waitForFinished(3000)) m_socat.kill();
            m_socat.waitForFinished(3000);
        }
    }
    bool ok() const { return m_devices.size() == 2; }
    QString nearEnd() const { return m_devices.value(0); }
    QString farEnd() const { return m_devices.value(1); }

  private:
    QProcess m_socat;
    QStringList m_devices;
};

class ScriptedInstrument {
  public:
    explicit ScriptedInstrument(const QString& device) {
        // O_NOCTTY keeps the device from becoming the test's controlling terminal. O_NONBLOCK
        // keeps reads and writes from holding the thread, so it can notice m_stop.
        m_fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0) return;
        termios t{};
        ::tcgetattr(m_fd, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(m_fd, TCSANOW, &t);
        // Started last, when every member has its start value and the device is set to raw, since
        // run() uses them at once. After a failed open there is no thread, hence the joinable()
        // check in the destructor.
        m_thread = std::thread([this] { run(); });
    }
    ~ScriptedInstrument() {
        // Stop, join, then close: closing first would leave the thread working on a descriptor
        // that is gone.
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_fd >= 0) ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0; }

    // Each time the received bytes hold trigger once more, reply is sent.
    void answer(QByteArray trigger, QByteArray reply) {
        std::lock_guard lock(m_mutex);
        // Counting starts at zero over everything received, so a trigger that came in before the
        // rule was added is answered after the next read.
        m_rules.push_back({std::move(trigger), std::move(reply), 0});
    }
    // Bytes sent in turn: the first at once, each further one after the received bytes hold
    // its trigger once more than before (the instrument waits for its answer).
    void sendInTurn(std::vector<QByteArray> parts, QByteArray trigger) {
        std::lock_guard lock(m_mutex);
        // Triggers already received count as answers here too, so call this before the traffic
        // starts. An empty list queues nothing.
        m_turns = std::move(parts);
        m_turnTrigger = std::move(trigger);
        m_turnIndex = 0;
        m_turnCount = 0;
        m_pendingSend.append(m_turns.empty() ? QByteArray() : m_turns[m_turnIndex++]);
    }
    void send(const QByteArray& bytes) {
        std::lock_guard lock(m_mutex);
        m_pendingSend.append(bytes);
    }
    QByteArray received() const {
        std::lock_guard lock(m_mutex);
        return m_received;
    }
    // Waits until the received bytes hold text (or ms pass).
    bool waitFor(const QByteArray& text, int ms) const {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            // received() copies under the lock and lets go of it, so the thread can add bytes
            // between two looks. The check after the loop catches text that came during the last
            // sleep.
            if (received().contains(text)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return received().contains(text);
    }

  private:
    struct Rule {
        QByteArray trigger, reply;
        qsizetype seen;
    };
    void run() {
        char buf[4096];
        while (!m_stop) {
            QByteArray out;
            {
                std::lock_guard lock(m_mutex);
                // Takes the queue in one step and writes it without the lock, so a slow line does
                // not block a test that calls received().
                out = std::exchange(m_pendingSend, QByteArray());
            }
            while (!out.isEmpty()) {
                const ssize_t n = ::write(m_fd, out.constData(), static_cast<size_t>(out.size()));
                // A write may take only part of the bytes; the rest stays in out. When the line is
                // full the thread pauses for 2 ms and tries again, and the stop check lets the
                // destructor end this loop.
                if (n > 0) out.remove(0, n);
                else std::this_thread::sleep_for(std::chrono::milliseconds(2));
                if (m_stop) return;
            }
            pollfd p{m_fd, POLLIN, 0};
            // The short wait bounds how long newly queued bytes or a stop request stay unnoticed
            // when no input comes.
            if (::poll(&p, 1, 10) <= 0) continue;
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n <= 0) continue;
            std::lock_guard lock(m_mutex);
            m_received.append(buf, n);
            for (Rule& r : m_rules) {
                // Counts over the whole record, not the last read, so a trigger split as "w\r" and
                // "\n" is still found. Overlapping matches count separately.
                const qsizetype count = m_received.count(r.trigger);
                for (; r.seen < count; ++r.seen)
                    m_pendingSend.append(r.reply);
            }
            // An empty trigger means that no turns were set. Triggers beyond the last part raise
            // the count and send nothing.
            if (!m_turnTrigger.isEmpty()) {
                const qsizetype count = m_received.count(m_turnTrigger);
                for (; m_turnCount < count; ++m_turnCount)
                    if (m_turnIndex < m_turns.size()) m_pendingSend.append(m_turns[m_turnIndex++]);
            }
        }
    }

    int m_fd = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QByteArray m_received, m_pendingSend;
    std::vector<Rule> m_rules;
    std::vector<QByteArray> m_turns;
    QByteArray m_turnTrigger;
    size_t m_turnIndex = 0;
    qsizetype m_turnCount = 0;
};

} // namespace kvp::comm::test
