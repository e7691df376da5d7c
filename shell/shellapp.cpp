/*
 * Runs the shell from process start to exit code. RunShell creates the application object first
 * and sets up theme, messages and editor hooks before the main window, which takes those hooks
 * through its options. Once the loop runs, events pass through KvpApplication::notify, which turns
 * an escaping exception into a message box.
 */
#include "shell/shellapp.h"

#include "common/dialogs/programstart.h"
#include "common/dialogs/texteditor/editform.h"
#include "common/dialogs/widgetpresenter.h"
#include "common/dialogs/windowtheme.h"
#include "platform/messages.h"
#include "shell/kvpmain.h"
#include "shell/modulemessages.h"

#include <exception>

namespace kvp::shell {

KvpApplication::KvpApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KvpApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        platform::showError(QStringLiteral("Kvp"), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        platform::showError(QStringLiteral("Kvp"), QStringLiteral("Ukendt fejl"));
    }
    return true;
}

void ConnectBuiltinEditor(ShellOptions& options) {
    EditForm();
    options.checkEditorSave = [] { return EditForm()->CheckFileSave(); };
    options.closeEditor = [] {
        TEditForm* form = EditForm();
        // A hidden editor counts as closed. Otherwise close() gives false when the user cancels at
        // its save question, and the main window then stays open too.
        return !form->isVisible() || form->close();
    };
}

int RunShell(int argc, char** argv) {
    KvpApplication app(argc, argv);
    StartProgram(app, QStringLiteral("Kvp"));
    ApplyWindowTheme(ReadWindowTheme());
    InstallWidgetPresenter(app);
    InstallModuleMessageHandlers();

    // The suite's text editor window, shared by every edit entry of the shell.
    ShellOptions options;
    ConnectBuiltinEditor(options);
    const QStringList args = QApplication::arguments();
    // Argument 0 is the program itself and is dropped.
    if (args.size() > 1) options.arguments = args.mid(1);
    TKVPmain window(options);
    if (window.startFailed()) return 1;
    window.show();
    const int rc = app.exec();
    RemoveModuleMessageHandlers();
    return rc;
}

} // namespace kvp::shell
