/*
 * Writes time-stamped lines to an existing text file through a raw descriptor. open() takes the
 * file over and empties it, write() adds lines, and close() or the destructor releases it. An m_fd
 * of -1 means that logging is off, and write() then returns without doing anything. m_mutex guards
 * both the descriptor and the path.
 */
#include "platform/debuglog.h"

#include "platform/cp1252.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QTime>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvp::platform {

DebugLog::~DebugLog() {
    close();
}

DebugLog& DebugLog::instance() {
    static DebugLog log;
    return log;
}

DebugLog::OpenResult DebugLog::open(const QString& program, const QString& folder) {
    // close() locks m_mutex itself and the mutex is not recursive, so it must run before the
    // locker below.
    close();
    QMutexLocker locker(&m_mutex);
    const QString path =
        QDir(folder.isEmpty() ? tempFolder() : folder).filePath(program + QStringLiteral("_debug.txt"));
    // O_NONBLOCK: a FIFO planted there must not hang the start.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? OpenResult::Missing : OpenResult::Refused;
    struct stat st;
    // The checks use the open descriptor, so they apply to the very file that will be written.
    // Truncation comes last, so a file refused by an earlier check keeps its contents.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return OpenResult::Refused;
    }
    // Non-blocking mode was needed only for the open. O_APPEND makes each write land at the
    // current end of the file.
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, (flags & ~O_NONBLOCK) | O_APPEND);
    m_fd = fd;
    m_path = path;
    return OpenResult::Enabled;
}

void DebugLog::close() {
    QMutexLocker locker(&m_mutex);
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

bool DebugLog::enabled() const {
    QMutexLocker locker(&m_mutex);
    return m_fd >= 0;
}

QString DebugLog::path() const {
    QMutexLocker locker(&m_mutex);
    return m_path;
}

void DebugLog::write(const QString& text) {
    QMutexLocker locker(&m_mutex);
    if (m_fd < 0)
        return;
    const QTime now = QTime::currentTime();
    const QByteArray line = encodeCp1252(now.toString(QStringLiteral("hh:mm:ss")) + u'.' +
                                         QString::number(now.msec()) + QStringLiteral(" * ") + text) +
                            "\r\n";
    // write() may accept only part of the line, so the loop continues from done. An interrupted
    // call is retried; any other failure drops the rest of the line silently.
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(m_fd, line.constData() + done, static_cast<size_t>(line.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += n;
    }
}

void logWrite(const QString& text) {
    DebugLog::instance().write(text);
}

} // namespace kvp::platform
