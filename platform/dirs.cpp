/*
 * Answers questions about folders and files by asking the file system at the moment of the call.
 * Nothing is remembered, so an answer can be out of date by the time it is used.
 */
#include "platform/dirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvp::platform {

bool DirExists(const QString& name) {
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && QFileInfo(trimmed).isDir();
}

bool DirWritable(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("chk.tmp")));
    // O_EXCL makes the open fail if the name is taken, so the unlink below only follows a file
    // created here.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(path.constData());
        return true;
    }
    if (errno != EEXIST)
        return false;
    // Someone else's chk.tmp is there: never remove it, ask with a file of our own.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("chk_XXXXXX.tmp")));
    return probe.open();
}

bool FileReadOnly(const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return false;
    // For root, access() grants writing even on a file with mode 0444, so the mode bits are tested
    // too.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.constData(), W_OK) != 0;
}

} // namespace kvp::platform
