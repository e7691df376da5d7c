#pragma once
// The small port interface the transfers talk through, and its implementation on a serial
// port. The transfers never see the serial device itself, so that they run the same on a
// real port and on a pseudo-terminal.
#include <QByteArray>
#include <QByteArrayView>

class QSerialPort;

namespace kvp::comm {

class CommPort {
  public:
    virtual ~CommPort() = default;
    virtual bool isOpen() const = 0;
    // Queues bytes for sending; gives the number queued (all of them, or -1 on an error).
    virtual qint64 send(QByteArrayView bytes) = 0;
    // Room left in the output buffer (bytes that may be queued without waiting).
    virtual qint64 outputFree() const = 0;
    // Hands queued bytes to the device for up to ms milliseconds; true when none are left.
    virtual bool drain(int ms) = 0;
    // True as soon as received bytes are ready, waiting up to ms for them (0: no wait).
    virtual bool waitForInput(int ms) = 0;
    // Takes up to max received bytes.
    virtual QByteArray take(qint64 max) = 0;
    // Drops every received byte not yet taken.
    virtual void flushInput() = 0;
    virtual void setRts(bool on) = 0;
    // Lets the port move bytes between the device and its buffers without waiting.
    virtual void serviceEvents() = 0;
};

// The output buffer the transfers assume of a port (the room a line must fit into).
inline constexpr qint64 outputBufferSize = 4096;

// A CommPort on an open QSerialPort (not owned).
class SerialCommPort : public CommPort {
  public:
    explicit SerialCommPort(QSerialPort& port) : m_port(port) {}
    bool isOpen() const override;
    qint64 send(QByteArrayView bytes) override;
    qint64 outputFree() const override;
    bool drain(int ms) override;
    bool waitForInput(int ms) override;
    QByteArray take(qint64 max) override;
    void flushInput() override;
    void setRts(bool on) override;
    void serviceEvents() override;

  private:
    QSerialPort& m_port;
};

} // namespace kvp::comm
