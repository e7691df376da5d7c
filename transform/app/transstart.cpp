/*
 * Takes the program from its command line to the point where the window may open.
 * PrepareTransStart works in fixed steps and returns at the first that fails. The folder it
 * settles on goes into settingsFolder of the shared tables, and the last check, for the parameter
 * files, depends on it.
 */
#include "transform/app/transstart.h"

#include "common/data/numberlocale.h"
#include "common/data/projectfolder.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/projectdialog.h"
#include "common/dialogs/smalldialogs.h"
#include "common/dialogs/widgetpresenter.h"
#include "common/dialogs/windowtheme.h"
#include "platform/paths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace kvp {

namespace {

TransStart endWith(int code) {
    TransStart t;
    t.exitCode = code;
    return t;
}

} // namespace

QString TransUsageText() {
    return QStringLiteral("Kvp System transformationer startes med: \r\nKvpKMS <KVPDIR> <Punktkatalog> eller\r\n"
                          "KvpKMS <KVPDIR>");
}

std::optional<QString> ChooseTransProject(const QString& folder) {
    return ChooseProjectFolderToOpen(QStringLiteral("Kvp - Åbn Projektmappe"), folder, true, true);
}

TransStart PrepareTransStart(const QStringList& arguments, SuiteTables& s, const TransProjectChooser& chooser) {
    // 1. The debug log, when the user made its file.
    if (OpenDebugLog(QStringLiteral("kvpcoordtrans")) == platform::DebugLog::OpenResult::Refused) {
        ShowError(QStringLiteral("Kvp Coordtrans kører allerede i debug-mode..."), false);
        return endWith(1);
    }
    LogWrite(QStringLiteral("KVPCOORDTRANS START"));
    // 2. and 3.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) ApplyWindowTheme(ReadWindowTheme());
    UseDotDecimalNumbers();
    // 4.
    s.programFolder = platform::programFolder() + QLatin1Char('/');
    s.currentJob.clear();
    TransStart start;
    if (arguments.size() == 1) {
        // A folder that cannot be entered is no error here: the program folder takes its place,
        // and the check of the parameter files decides.
        if (QDir::setCurrent(arguments[0]))
            s.settingsFolder = QFileInfo(arguments[0]).absoluteFilePath();
        else
            s.settingsFolder = platform::programFolder();
    } else if (arguments.size() == 2) {
        // Made absolute before the current folder changes: started in /a, the argument p gives
        // /a/p, but after setCurrent it would give /a/p/p.
        const QString folder = QFileInfo(arguments[0]).absoluteFilePath();
        if (!QDir::setCurrent(arguments[0])) {
            ShowError(QStringLiteral("Mappe ") + arguments[0] + QStringLiteral(" findes ikke!"), false);
            return endWith(1);
        }
        s.settingsFolder = folder;
        // Resolved after the change, so a relative catalogue name belongs to the project folder.
        start.startFile = QFileInfo(arguments[1]).absoluteFilePath();
    } else if (!ReadDefaultProject(s)) {
        // Reached with no argument or more than two. The last project only serves as the folder
        // handed to the chooser.
        ReadLastProject(s);
        const std::optional<QString> chosen = chooser(s.settingsFolder);
        if (!chosen) {
            info_win(TransUsageText(), false);
            // Cancelling is the user's choice and no failure, hence 0.
            return endWith(0);
        }
        s.settingsFolder = QFileInfo(*chosen).absoluteFilePath();
        QDir::setCurrent(s.settingsFolder);
    }
    while (s.settingsFolder.size() > 1 && s.settingsFolder.endsWith(QLatin1Char('/'))) s.settingsFolder.chop(1);
    // 5.
    if (!TovrFilesExist(s)) {
        ShowError(QStringLiteral("Parameterfiler findes ikke i ") + s.settingsFolder, false);
        return endWith(1);
    }
    start.run = true;
    return start;
}

} // namespace kvp
