/*
 * Starts programs, waited for or detached, and finds or ends running ones by name through /proc.
 * startProgram() checks the working folder and resolves the program to a path, then either spawns
 * and waits or lets QProcess detach it. When an application object exists, the wait runs a nested
 * event loop: the caller's events are still handled meanwhile, and a quit can end the wait before
 * the program does. Name matching ignores folders, case and a final ".exe".
 */
#include "platform/process.h"

#include "platform/filelookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kvp::platform {

namespace {

bool endsWithExe(const QString& s) {
    return s.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
}

QString resolveProgram(const QString& program, const QString& workingFolder) {
    QString p = program;
    p.replace(u'\\', u'/');
    // A bare name is searched in PATH, first as given and then without ".exe" ("tool.exe", then
    // "tool"). If neither is found it is returned unchanged, and the start itself reports the
    // error.
    if (!p.contains(u'/')) {
        QString found = QStandardPaths::findExecutable(p);
        if (found.isEmpty() && endsWithExe(p))
            found = QStandardPaths::findExecutable(p.chopped(4));
        return found.isEmpty() ? p : found;
    }
    // A relative path counts from the program's working folder: "bin\tool.exe" with "/srv/a"
    // becomes "/srv/a/bin/tool.exe".
    if (QDir::isRelativePath(p))
        p = QDir(workingFolder.isEmpty() ? QDir::currentPath() : workingFolder).filePath(p);
    const QString resolved = resolvePathNoCase(p);
    if (!QFileInfo::exists(resolved) && endsWithExe(p)) {
        const QString bare = resolvePathNoCase(p.chopped(4));
        if (QFileInfo::exists(bare))
            return bare;
    }
    return resolved;
}

// True when pid has ended (and is reaped); status is then its wait status, or -1 when
// someone else reaped it.
bool reap(pid_t pid, int& status, bool block) {
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, block ? 0 : WNOHANG);
        if (r == pid)
            return true;
        if (r == 0)
            return false;
        if (errno == EINTR)
            continue;
        // Other errors, such as ECHILD, count as ended; otherwise the polling caller would wait
        // forever.
        status = -1;
        return true;
    }
}

StartResult spawnAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    StartResult result;
    std::vector<QByteArray> strings;
    strings.push_back(QFile::encodeName(program));
    for (const QString& a : arguments)
        strings.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    // The pointers lead into the buffers of strings, so that vector must be complete by now and
    // stay unchanged until the spawn.
    for (QByteArray& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    const QByteArray folder = QFile::encodeName(workingFolder);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // An ignored SIGPIPE and blocked signals would pass through exec to the child; it gets the
    // default action and an empty mask instead. Both settings take effect only through the flags
    // below.
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp() returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        result.error = QString::fromLocal8Bit(std::strerror(rc));
        return result;
    }
    result.started = true;
    result.pid = pid;

    int status = 0;
    bool ended = false;
    if (!QCoreApplication::instance()) {
        ended = reap(pid, status, true);
    } else {
        // Polls every 100 ms, so the end may be noticed that much late. The flag ended is what
        // separates the child's end from a loop stopped by something else, such as the application
        // quitting.
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(100);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (reap(pid, status, false)) {
                ended = true;
                loop.exit(0);
            }
        });
        poll.start();
        const int code = loop.exec();
        poll.stop();
        if (ended) {
            QCoreApplication::processEvents(); // what came in while it ended
        } else {
            // The child is not stopped here; the caller gets its pid and the loop's exit code to
            // act on.
            result.quitRequested = true;
            result.quitCode = code;
            return result;
        }
    }
    result.finished = ended;
    // -1 means the exit status was lost, and it must be ruled out before the macros read it as a
    // real wait status. The run still counts as finished, with no exit code set here.
    if (status != -1 && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    } else if (status != -1 && WIFSIGNALED(status)) {
        result.crashed = true;
    }
    return result;
}

QString programName(QString name) {
    name.replace(u'\\', u'/');
    // Without a slash lastIndexOf() gives -1, so mid(0) keeps the whole name. "C:\Kvp\Tool.EXE"
    // ends up as "Tool".
    name = name.mid(name.lastIndexOf(u'/') + 1);
    if (endsWithExe(name))
        name.chop(4);
    return name;
}

QByteArray readSmallFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    // Asks for a fixed amount because files in /proc report size 0. Longer content is cut at 4096
    // bytes, and a process that has just gone gives an empty array.
    return f.read(4096);
}

} // namespace

StartResult startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder,
                         StartMode mode) {
    // Checked first, so that the error names the folder and is not mistaken for a missing program.
    if (!workingFolder.isEmpty() && !QFileInfo(workingFolder).isDir()) {
        StartResult result;
        result.error = QString::fromLocal8Bit(std::strerror(ENOENT)) + QStringLiteral(": ") + workingFolder;
        return result;
    }
    const QString path = resolveProgram(program, workingFolder);
    if (mode == StartMode::Wait)
        return spawnAndWait(path, arguments, workingFolder);

    StartResult result;
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    qint64 pid = 0;
    result.started = process.startDetached(&pid);
    result.pid = pid;
    if (!result.started)
        result.error = process.errorString();
    return result;
}

QList<qint64> findProcessesByName(const QString& name) {
    QList<qint64> pids;
    const QString wanted = programName(name);
    // Names such as ".exe" or "dir/" shrink to nothing, and would match a process with an empty
    // candidate name.
    if (wanted.isEmpty())
        return pids;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return pids;
    const uid_t me = ::geteuid();
    const pid_t self = ::getpid();
    while (dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        // Skips entries that are not entirely a number, such as "self", and this process, which
        // killProcessesByName() would otherwise signal.
        if (pid <= 0 || *end != '\0' || pid == self)
            continue;
        const QString dir = QStringLiteral("/proc/") + QString::fromLatin1(entry->d_name);
        struct stat st;
        if (::stat(QFile::encodeName(dir).constData(), &st) != 0 || st.st_uid != me)
            continue;
        // A zombie has ended already.
        const QByteArray stat = readSmallFile(dir + QStringLiteral("/stat"));
        // The line reads "42 (name) S ...", and the name may itself contain ")". Only the last one
        // surely ends it, with the state two bytes further on.
        const qsizetype paren = stat.lastIndexOf(')');
        if (paren >= 0 && paren + 2 < stat.size() && stat[paren + 2] == 'Z')
            continue;

        QStringList candidates;
        QString exe = QFile::symLinkTarget(dir + QStringLiteral("/exe"));
        // The kernel adds these 10 characters when the executable was removed or replaced while
        // running.
        if (exe.endsWith(QStringLiteral(" (deleted)")))
            exe.chop(10);
        if (!exe.isEmpty())
            candidates.append(exe);
        const QByteArray cmdline = readSmallFile(dir + QStringLiteral("/cmdline"));
        if (!cmdline.isEmpty())
            candidates.append(QFile::decodeName(cmdline.left(cmdline.indexOf('\0'))));
        // comm is cut to 15 bytes; a name of that length may be cut and is not trusted.
        const QByteArray comm = readSmallFile(dir + QStringLiteral("/comm")).trimmed();
        if (comm.size() < 15)
            candidates.append(QString::fromUtf8(comm));
        for (const QString& c : candidates) {
            if (programName(c).compare(wanted, Qt::CaseInsensitive) == 0) {
                pids.append(pid);
                // Several sources can give the same name; stopping here lists the pid once.
                break;
            }
        }
    }
    ::closedir(proc);
    return pids;
}

bool killProcessesByName(const QString& name) {
    bool any = false;
    // SIGTERM only asks, so a process may still be running on return. One that ended since the
    // search merely fails its kill() and does not count.
    for (qint64 pid : findProcessesByName(name))
        if (::kill(static_cast<pid_t>(pid), SIGTERM) == 0)
            any = true;
    return any;
}

} // namespace kvp::platform
