#pragma once
// Starting other programs, and finding and ending running ones by name.
//
// A program is always started from a program path and an argument list, never from a
// command line joined from texts and never through a shell.

#include <QList>
#include <QString>
#include <QStringList>

namespace kvp::platform {

enum class StartMode {
    Detached, // the program runs on by itself
    Wait,     // wait for it to end while the Qt event loop keeps running
};

struct StartResult {
    bool started = false;   // the program was found and is (or was) running
    QString error;          // why it did not start (system message), when it did not
    qint64 pid = 0;         // its process id, when it started
    bool finished = false;  // Wait: it ended while we waited
    int exitCode = -1;      // Wait: its exit code, when it ended normally
    bool crashed = false;   // Wait: it was ended by a signal
    bool quitRequested = false; // Wait: the application was told to quit during the wait;
    int quitCode = 0;           // the program runs on, the caller returns towards the event loop
};

// Starts program with arguments in workingFolder (empty: the current folder).
//
// The program path is looked up case-insensitively; a name ending in ".exe" that does not
// exist is tried without it. A path with a folder that is relative counts from
// workingFolder; a bare name is searched on PATH. A missing working folder means the
// program is not started.
//
// With StartMode::Wait the call returns when the program ends; meanwhile it polls every
// 100 ms and the Qt event loop dispatches events. When QCoreApplication::exit() or quit()
// is called during the wait, the call returns at once with quitRequested set (the event
// loops of the application end as Qt asked). Without a QCoreApplication it just blocks.
StartResult startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder,
                         StartMode mode);

// The process ids of this user's processes (this one excluded) whose program file name
// equals name ignoring case. A trailing ".exe" and any folder are dropped from name. A
// process matches by its executable's file name, its command name (/proc/<pid>/comm,
// which names scripts too) or the file name of its argv[0].
QList<qint64> findProcessesByName(const QString& name);

// Sends SIGTERM to every process findProcessesByName(name) gives; true when at least one
// was signalled.
bool killProcessesByName(const QString& name);

} // namespace kvp::platform
