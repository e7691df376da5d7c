#pragma once
// The shell's program: the application object whose unhandled exceptions show in a message
// box (the program goes on), and the start-up that Kvp's main runs.
#include <QApplication>

namespace kvp::shell {

class KvpApplication : public QApplication {
    Q_OBJECT
  public:
    KvpApplication(int& argc, char** argv);
    // An exception that escapes a handler is shown, and the event counts as handled.
    bool notify(QObject* receiver, QEvent* event) override;
};

struct ShellOptions;

// Connects the shell to the suite's text editor window (created here when it is not): the
// edit commands let it save first, and closing the main window closes it.
void ConnectBuiltinEditor(ShellOptions& options);

// Kvp: the theme, the message windows, the module libraries' handlers, the main window on
// the first argument, and the event loop. Gives the program's exit code.
int RunShell(int argc, char** argv);

} // namespace kvp::shell
