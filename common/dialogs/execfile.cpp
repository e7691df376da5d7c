/*
 * Starts a program detached, sets its nice value and can poll until it ends. When the direct start
 * fails and Associate is set, the MIME type of the file is looked up in the desktop's
 * mimeapps.list files, the desktop entry found there names a program, and the start is tried once
 * more with that. The end of the program is read from /proc, in a blocking loop or from a timer
 * inside a nested event loop, and both forms also watch m_stopWaiting.
 */
#include "common/dialogs/execfile.h"

#include "common/dialogs/shortcut.h"
#include "platform/process.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

namespace kvp {

namespace {

constexpr int pollMs = 50;

// An unset and an empty variable both give the fallback; "/a::/b" gives /a and /b.
QStringList envList(const char* name, const QString& fallback) {
    const QString v = qEnvironmentVariable(name);
    return (v.isEmpty() ? fallback : v).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// Folders of mimeapps.list, most important first (XDG MIME applications spec).
QStringList mimeAppsFiles() {
    QStringList files;
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME", QDir::homePath() + "/.config");
    files << configHome + "/mimeapps.list";
    for (const QString& d : envList("XDG_CONFIG_DIRS", "/etc/xdg"))
        files << d + "/mimeapps.list";
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath() + "/.local/share");
    files << dataHome + "/applications/mimeapps.list";
    for (const QString& d : envList("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        files << d + "/applications/mimeapps.list" << d + "/applications/defaults.list";
    return files;
}

QString desktopFilePath(const QString& id) {
    QStringList dirs{qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath() + "/.local/share")};
    dirs << envList("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    for (const QString& d : dirs) {
        const QString path = d + "/applications/" + id;
        if (QFileInfo::exists(path)) return path;
    }
    return QString();
}

// The desktop ids the file lists as defaults for mime ("a.desktop;b.desktop").
QStringList defaultsIn(const QString& file, const QString& mime) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    bool inDefaults = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each group header switches reading on or off, so entries for the same type in other
            // groups are not taken as defaults.
            inDefaults = line == QStringLiteral("[Default Applications]");
            continue;
        }
        if (!inDefaults) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // The first line with this type ends the search. For "text/plain=a.desktop;b.desktop;" the
        // result is two ids, as the empty part after the last semicolon is dropped.
        if (eq > 0 && line.left(eq).trimmed() == mime)
            return line.mid(eq + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return {};
}

// Finds the reason after a start has failed: a name with a slash is tested as a path, a bare name
// is searched on PATH. The result -1 means that the file is there and executable, so the cause
// lies elsewhere.
int startErrorCode(const QString& program) {
    const QString found = QFileInfo(program).isAbsolute() || program.contains(QLatin1Char('/'))
                              ? (QFileInfo::exists(program) ? program : QString())
                              : QStandardPaths::findExecutable(program);
    if (found.isEmpty()) return ENOENT;
    if (!QFileInfo(found).isExecutable() || QFileInfo(found).isDir()) return EACCES;
    return -1;
}

} // namespace

QString AssociatedProgram(const QString& file) {
    const QString mime = QMimeDatabase().mimeTypeForFile(file).name();
    for (const QString& list : mimeAppsFiles()) {
        for (const QString& id : defaultsIn(list, mime)) {
            const QString path = desktopFilePath(id.trimmed());
            // An id without a desktop file, or below without an Exec, is passed over, so a later
            // id or a less important list can still supply the program.
            if (path.isEmpty()) continue;
            const std::optional<DesktopEntry> entry = ReadDesktopEntry(path);
            if (entry && !entry->exec.isEmpty()) return entry->exec.first();
        }
    }
    return QString();
}

bool ProcessRunning(qint64 pid) {
    if (pid <= 0) return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    // "<pid> (<comm>) <state> ...": the state follows the last ')'.
    const QByteArray text = stat.readAll();
    // The command name may itself hold spaces and brackets: in "12 (a) b) S 1" the first ')'
    // belongs to the name, and the state S stands two characters after the last one.
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0 || close + 2 >= text.size()) return false;
    const char state = text[close + 2];
    return state != 'Z' && state != 'X';
}

TExecFile::TExecFile(QObject* parent) : QObject(parent) {}

bool TExecFile::start(const QString& program, const QStringList& arguments) {
    const platform::StartResult r =
        platform::startProgram(program, arguments, QString(), platform::StartMode::Detached);
    if (!r.started) {
        m_errorCode = startErrorCode(program);
        m_errorText = r.error;
        return false;
    }
    // Set only on success, so after a failed start Terminate and processId still refer to the
    // program started before.
    m_pid = r.pid;
    m_errorCode = 0;
    m_errorText.clear();
    // Nice values run from -20 to 19, and the highest gives the program the least claim on the
    // processor.
    if (Priority == TPriorityClass::pcIdle)
        setpriority(PRIO_PROCESS, id_t(m_pid), 19);
    else if (Priority == TPriorityClass::pcHigh)
        setpriority(PRIO_PROCESS, id_t(m_pid), -5); // fails quietly without the privilege
    return true;
}

bool TExecFile::Execute() {
    bool started = start(CommandLine, Parameters);
    if (!started && Associate) {
        const QString program = AssociatedProgram(CommandLine);
        // This second start replaces the error of the first: success clears it, failure reports on
        // the associated program. Without an association the first error stands.
        if (!program.isEmpty()) started = start(program, QStringList{CommandLine} + Parameters);
    }
    if (!started) {
        emit OnFail(this);
        return false;
    }
    if (Wait) waitForEnd();
    return true;
}

void TExecFile::waitForEnd() {
    m_waiting = true;
    // Cleared here so that a stop asked for during an earlier wait does not end this one at once.
    m_stopWaiting = false;
    // Without an application object there is no event loop to run, so wRegular blocks too.
    if (WaitStyle == TWaitStyle::wSuspend || !QCoreApplication::instance()) {
        while (!m_stopWaiting && ProcessRunning(m_pid))
            QThread::msleep(pollMs);
    } else {
        QEventLoop loop;
        bool ownExit = false;
        QTimer poll;
        poll.setInterval(pollMs);
        // The handler holds the locals by reference, which works because exec() below returns
        // before they go; poll is declared after loop and so is destroyed first.
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (m_stopWaiting || !ProcessRunning(m_pid)) {
                ownExit = true;
                loop.exit(0);
            }
        });
        poll.start();
        loop.exec();
        // Any other end of the loop is the application quitting: stop waiting, let it end.
        if (!ownExit) m_stopWaiting = true;
        QCoreApplication::processEvents();
    }
    m_waiting = false;
}

bool TExecFile::Terminate() {
    // m_pid is 0 before the first start, and kill with 0 would signal the caller's own process
    // group, so that value must not reach it.
    return m_pid > 0 && ProcessRunning(m_pid) && ::kill(pid_t(m_pid), SIGTERM) == 0;
}

bool TExecFile::StopWaiting() {
    m_stopWaiting = true;
    return true;
}

} // namespace kvp
