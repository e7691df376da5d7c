#pragma once
// A component that starts another program and can wait for its end while the caller's
// windows stay responsive. The program is started from a path and an argument list, never
// from a command line joined from texts and never through a shell.
#include <QObject>
#include <QString>
#include <QStringList>

namespace kvp {

enum class TWaitStyle {
    wRegular, // wait with the event loop running (windows repaint and respond)
    wSuspend, // block until the program ends
};

// Linux has no priority classes: they map to nice values of the started program; raising
// the priority needs privileges and is then left as it is; pcRealTime is not offered.
enum class TPriorityClass { pcNormal, pcIdle, pcHigh };

class TExecFile : public QObject {
    Q_OBJECT
  public:
    explicit TExecFile(QObject* parent = nullptr);

    QString CommandLine;    // the program, with or without a folder (bare names searched on PATH)
    QStringList Parameters; // its arguments, each one argument as it stands
    bool Associate = false; // when CommandLine cannot be started: start the program the
                            // desktop associates with it as a file, with it as first argument
    bool Wait = false;
    TWaitStyle WaitStyle = TWaitStyle::wRegular;
    TPriorityClass Priority = TPriorityClass::pcNormal;

    // Starts the program; true when it was started and, with Wait, has ended (or the
    // application was told to quit meanwhile: the wait then ends and Qt's loops end as asked).
    // False when it could not be started: ErrorCode is set and OnFail is emitted once.
    bool Execute();
    // Ends the last started program (SIGTERM); true when it was signalled.
    bool Terminate();
    bool IsWaiting() const { return m_waiting; }
    // Makes a waiting Execute return at its next turn; true.
    bool StopWaiting();
    // The system error code of the last failed start (ENOENT: not found, EACCES: not
    // executable, -1: another reason); 0 after a start.
    int ErrorCode() const { return m_errorCode; }
    QString ErrorText() const { return m_errorText; }
    qint64 processId() const { return m_pid; }

  signals:
    void OnFail(TExecFile* sender);

  private:
    bool start(const QString& program, const QStringList& arguments);
    void waitForEnd();

    bool m_waiting = false;
    bool m_stopWaiting = false;
    int m_errorCode = 0;
    QString m_errorText;
    qint64 m_pid = 0;
};

// The program the desktop associates with file (its MIME type's default application in
// mimeapps.list, the first word of that application's Exec line); empty when none.
QString AssociatedProgram(const QString& file);

// True while process pid runs (an ended process that is not yet reaped counts as ended).
bool ProcessRunning(qint64 pid);

} // namespace kvp
