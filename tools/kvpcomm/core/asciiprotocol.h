#pragma once
// The ASCII file protocol: a file sent or received as plain bytes, driven by the event loop.
//
// Sending applies the send-side CR and LF translations, stops at the first ^Z when asked,
// waits the character delay after every byte and the line delay after every end-of-line
// byte. Receiving applies the receive-side translations, ends at a ^Z when asked (the ^Z is
// not written) and otherwise when nothing has come for the end-of-file time-out; RTS is held
// low while received bytes are written to disk unless rtsWhenWriting is set.
#include "tools/kvpcomm/core/asciioptions.h"
#include "tools/kvpcomm/core/commport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

namespace kvp::comm {

// Translates line-end bytes by the two settings.
QByteArray TranslateLineEnds(QByteArrayView bytes, Translate cr, Translate lf);

class AsciiProtocol : public QObject {
    Q_OBJECT
  public:
    enum class Outcome { Done, Cancelled, CannotOpen, WriteFailed };

    explicit AsciiProtocol(QObject* parent = nullptr);
    ~AsciiProtocol() override;

    bool inProgress() const { return m_running; }
    // False (and nothing started) when the file cannot be opened or a transfer runs.
    bool startSend(CommPort& port, const QString& path, const AsciiOptions& options);
    bool startReceive(CommPort& port, const QString& path, const AsciiOptions& options, bool rtsWhenWriting);
    void cancel();

    qint64 bytesDone() const { return m_done; }
    qint64 bytesTotal() const { return m_total; } // 0 when receiving
    QString fileName() const { return m_path; }
    bool sending() const { return m_sending; }

  signals:
    void progress(qint64 done, qint64 total);
    void finished(kvp::comm::AsciiProtocol::Outcome outcome);

  private:
    void sendStep();
    void receiveStep();
    void finish(Outcome outcome);

    QTimer m_timer;
    CommPort* m_port = nullptr;
    AsciiOptions m_options;
    QString m_path;
    QFile m_file;
    QByteArray m_out;
    qint64 m_done = 0, m_total = 0;
    bool m_running = false, m_sending = false, m_rtsWhenWriting = false, m_writeFailed = false;
    QElapsedTimer m_idle;
};

} // namespace kvp::comm
