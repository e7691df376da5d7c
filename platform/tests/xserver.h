#pragma once
// An X server of a test's own (Xvfb on the display number it picks, no window manager), for
// window checks that need a real X server: titles, screenshots, the clipboard.
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace kvp::test {

class XServer {
  public:
    // size: the screen, as Xvfb's "WxHxD".
    explicit XServer(const QString& size = QStringLiteral("1600x1200x24")) {
        m_server.setProgram(QStandardPaths::findExecutable(QStringLiteral("Xvfb")));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), size});
        m_server.start();
        if (!m_server.waitForStarted(5000)) return;
        QElapsedTimer t;
        t.start();
        while (!m_server.canReadLine() && t.elapsed() < 10000)
            m_server.waitForReadyRead(200);
        const QByteArray number = m_server.readLine().trimmed();
        if (!number.isEmpty()) m_display = QStringLiteral(":") + QString::fromLatin1(number);
    }
    ~XServer() {
        m_server.terminate();
        if (!m_server.waitForFinished(3000)) m_server.kill();
        m_server.waitForFinished(1000);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    // ":<n>", empty when the server did not start.
    QString display() const { return m_display; }

  private:
    QProcess m_server;
    QString m_display;
};

} // namespace kvp::test
