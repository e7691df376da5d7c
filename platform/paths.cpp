/*
 * Finds folders through Qt, the environment and /proc; configFolder() alone also creates what it
 * returns.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace kvp::platform {

QString programFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // readlink() adds no terminator and cuts silently, so a completely filled buffer counts as a
    // failure.
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof buffer))
        return QDir::currentPath();
    return QFileInfo(QFile::decodeName(QByteArray(buffer, n))).absolutePath();
}

QString tempFolder() {
    return QDir::tempPath();
}

QString configFolder() {
    QString folder = qEnvironmentVariable("KVP_CONFIG_DIR");
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config/Kvp");
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(folder).isDir())
        return folder;
    // The folder holds the secret key file, so it is private to the user.
    const QString parent = QFileInfo(folder).absolutePath();
    if (!QDir().mkpath(parent))
        return {};
    // mkpath() made only the parents, so this folder has mode 0700 from its first moment. EEXIST
    // may mean another process was quicker, or a plain file; the last check tells which.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return QFileInfo(folder).isDir() ? folder : QString();
}

} // namespace kvp::platform
