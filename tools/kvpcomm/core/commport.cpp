/*
 * Carries out the transfers' port calls on a QSerialPort that the caller opens and owns. Sent
 * bytes wait in its write buffer until flush or a wait call moves them on, and received ones in
 * its read buffer until take fetches them. The wait calls do this work themselves, so the
 * functions need no running event loop.
 */
#include "tools/kvpcomm/core/commport.h"

#include <QElapsedTimer>
#include <QSerialPort>

#include <algorithm>

namespace kvp::comm {

bool SerialCommPort::isOpen() const {
    return m_port.isOpen();
}

qint64 SerialCommPort::send(QByteArrayView bytes) {
    if (!m_port.isOpen()) return -1;
    const qint64 n = m_port.write(bytes.data(), bytes.size());
    m_port.flush(); // as much as the device takes now, without waiting
    return n;
}

qint64 SerialCommPort::outputFree() const {
    // Measured against the assumed buffer size, not asked of the device. With 5000 bytes queued
    // the result is 0, not -904.
    return std::max<qint64>(0, outputBufferSize - m_port.bytesToWrite());
}

bool SerialCommPort::drain(int ms) {
    QElapsedTimer t;
    t.start();
    while (m_port.bytesToWrite() > 0) {
        const qint64 left = ms - t.elapsed();
        if (left <= 0) break;
        // Waits in slices of at most 50 ms. A slice that times out is no failure; another port
        // error ends the loop early.
        if (!m_port.waitForBytesWritten(static_cast<int>(std::min<qint64>(left, 50))) && m_port.error() != QSerialPort::NoError &&
            m_port.error() != QSerialPort::TimeoutError)
            break;
    }
    return m_port.bytesToWrite() == 0;
}

bool SerialCommPort::waitForInput(int ms) {
    if (m_port.bytesAvailable() > 0) return true;
    if (!m_port.isOpen()) return false;
    if (ms <= 0) {
        // Even without waiting, this call is needed to bring bytes from the device into the read
        // buffer.
        m_port.waitForReadyRead(0);
        return m_port.bytesAvailable() > 0;
    }
    QElapsedTimer t;
    t.start();
    while (m_port.bytesAvailable() == 0 && t.elapsed() < ms)
        m_port.waitForReadyRead(static_cast<int>(std::max<qint64>(1, ms - t.elapsed())));
    return m_port.bytesAvailable() > 0;
}

QByteArray SerialCommPort::take(qint64 max) {
    return m_port.read(max);
}

void SerialCommPort::flushInput() {
    m_port.waitForReadyRead(0);
    m_port.clear(QSerialPort::Input);
    m_port.readAll();
}

void SerialCommPort::setRts(bool on) {
    // Under hardware flow control the RTS line belongs to the driver, and Qt refuses to set it by
    // hand.
    if (m_port.isOpen() && m_port.flowControl() != QSerialPort::HardwareControl) m_port.setRequestToSend(on);
}

void SerialCommPort::serviceEvents() {
    if (!m_port.isOpen()) return;
    if (m_port.bytesToWrite() > 0) m_port.flush();
    m_port.waitForReadyRead(0);
}

} // namespace kvp::comm
