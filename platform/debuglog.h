#pragma once
// The debug log <temp>/<program>_debug.txt. Logging is on only when the user has made
// that file before the program starts; it is then emptied and receives one line per
// write: "<hh:mm:ss>.<milliseconds> * <text>" (milliseconds 0 to 999, no padding),
// Windows-1252 with CR LF, written through at once so that a line survives a crash.
//
// The temporary folder is shared on Linux, so the file is opened without following a
// symbolic link and used only when it is a regular file owned by this user.

#include <QMutex>
#include <QString>

namespace kvp::platform {

class DebugLog {
public:
    DebugLog() = default;
    ~DebugLog();
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    // The log of this process.
    static DebugLog& instance();

    enum class OpenResult { Enabled, Missing, Refused };
    // Opens folder/<program>_debug.txt (folder: the temporary folder when empty).
    OpenResult open(const QString& program, const QString& folder = QString());
    void close();

    bool enabled() const;
    QString path() const;
    void write(const QString& text);

private:
    mutable QMutex m_mutex;
    int m_fd = -1;
    QString m_path;
};

// DebugLog::instance().write(text).
void logWrite(const QString& text);

} // namespace kvp::platform
