// The graphic editor Mavmain: Mavmain [<catalogue>] | Mavmain <project folder> <catalogue>.
#include "common/data/codetable.h"
#include "common/data/projectfolder.h"
#include "common/data/settingsfiles.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/projectdialog.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/keypadfilter.h"
#include "editor/shell/app/mavstartup.h"
#include "editor/shell/parameters.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

using namespace kvp;

namespace {
// Appended to the messages after which the program stops.
const QString ending = QStringLiteral("\r\n\r\nMav afsluttes.");

// The folder part of a start file must exist when it is given.
bool folderOfFileExists(const QString& file) {
    // A bare file name such as "plan" has no folder to test and passes. The file itself is not
    // looked for.
    const QString folder = QFileInfo(file).path();
    return file.indexOf(u'/') < 0 || QDir(folder).exists();
}
} // namespace

int main(int argc, char** argv) {
    // Must come first: the dialogs, the argument list and applicationDirPath below all depend on
    // the application object.
    TMavApplication app(argc, argv);
    InstallMavPresentation(app);
    InstallKeypadDecimalFilter(app);

    // Opened ahead of the first LogWrite; a refused log ends the program before any project is
    // read.
    if (OpenDebugLog(QStringLiteral("mav")) == platform::DebugLog::OpenResult::Refused) {
        ShowError(QStringLiteral("Kvp kører allerede i debug-mode..."), false);
        return 1;
    }
    // Drops the program name, so args[0] is the first real argument.
    const QStringList args = app.arguments().mid(1);
    LogWrite(QStringLiteral("Paramstr"));
    for (const QString& a : args)
        LogWrite(a);
    SuiteTables& s = suite();
    s.programFolder = QCoreApplication::applicationDirPath() + u'/';
    // The last project is a fallback, read only when ReadDefaultProject reports failure.
    if (!ReadDefaultProject(s)) ReadLastProject(s);
    QPoint splashPosition; // the middle of the screen, or where the project dialog stood
    QString startFile;
    if (args.size() == 1) {
        LogWrite(QStringLiteral("paramCount = 1"));
        startFile = args[0];
        LogWrite(QStringLiteral("KvpProgramDir: ") + s.programFolder);
        if (!folderOfFileExists(startFile)) {
            ShowError(QStringLiteral("Mappe for ") + args[0] + QStringLiteral(" findes ikke !") + ending,
                      false);
            return 1;
        }
    } else if (args.size() == 2) {
        LogWrite(QStringLiteral("paramCount = 2"));
        startFile = args[1];
        if (!QDir::setCurrent(args[0])) {
            ShowError(QStringLiteral("Mappe ") + args[0] + QStringLiteral(" findes ikke !") + ending, false);
            return 1;
        }
        s.settingsFolder = QDir(args[0]).absolutePath();
        LogWrite(QStringLiteral("KvpPrjDir: ") + s.settingsFolder);
        // The current folder is already the project folder, so a relative folder in the start file
        // is tested from there.
        if (!folderOfFileExists(startFile)) {
            ShowError(QStringLiteral("Mappe for ") + args[1] + QStringLiteral(" findes ikke !") + ending,
                      false);
            return 1;
        }
    } else {
        // Also reached with three or more arguments, which are then ignored in favour of the
        // project dialog.
        LogWrite(QStringLiteral("paramCount = 0"));
        const std::optional<QString> chosen = ChooseProjectAtStartup(s, &splashPosition);
        if (!chosen) return 1; // the dialog has shown "Kvp Grafisk Editor afsluttes ..."
        startFile = *chosen;
    }
    // All three ways of starting meet here, so the parameter files are checked however the project
    // was chosen.
    if (!TovrFilesExist(s)) {
        ShowError(QStringLiteral("Parameterfiler findes ikke i mappen ") + s.settingsFolder.trimmed() +
                      ending,
                  false);
        return 1;
    }
    LogWrite(QStringLiteral("Kvp Projektdir ") + s.settingsFolder);
    QDir::setCurrent(s.settingsFolder); // the project's folders are relative to it ("./")
    // Owned by main, so it must be deleted both when ReadParameters fails and after the drawing is
    // loaded.
    QWidget* splash = ShowSplash(splashPosition);
    if (!ReadParameters(s)) {
        delete splash;
        return 1;
    }
    InitProjection(s);
    ReadEditorCodeTable(s);
    // An empty name is left alone, since resolving it would turn it into the settings folder.
    if (!startFile.isEmpty() && QFileInfo(startFile).isRelative())
        startFile = QDir(s.settingsFolder).absoluteFilePath(startFile);

    // Created after the parameters, projection and code table are set up, and destroyed before app
    // because it is declared later.
    TMavMainForm form;
    form.show();
    form.kvpplot(startFile);
    // The splash stays up until the start file has been handled.
    delete splash;
    form.restoreToolWindowLayout();
    form.activateWindow();
    // Closing the window saves the parameter files and the project folder.
    return app.exec();
}
