/*
 * Settles everything the window depends on and hands it back as an ExcelStart, whose run flag
 * tells the caller to go on or to quit with exitCode. A folder from the command line or the dialog
 * passes through makeProjectFolder, which changes the process's current folder and the settings
 * folder in the shared tables together. The parameter files are looked for and read only after
 * that, because both steps work on the same tables.
 */
#include "tools/kvpexcel/excelstart.h"

#include "common/data/numberlocale.h"
#include "common/data/projectfolder.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/projectdialog.h"
#include "common/dialogs/smalldialogs.h"
#include "common/dialogs/widgetpresenter.h"
#include "common/dialogs/windowtheme.h"
#include "platform/messages.h"
#include "platform/paths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace kvp::excel {

namespace {

const QString closing = QStringLiteral("Kvp Excel afsluttes ...");

// run keeps its default of false, so the caller quits with this code.
ExcelStart endWith(int code) {
    ExcelStart e;
    e.exitCode = code;
    return e;
}

bool makeProjectFolder(const QString& folder, SuiteTables& s) {
    if (folder.trimmed().isEmpty() || !QDir::setCurrent(folder)) return false;
    // Reading the path back from the process turns a relative argument such as "." into an
    // absolute path.
    QString absolute = QDir::currentPath();
    // The size test keeps a lone "/" from being emptied.
    while (absolute.size() > 1 && absolute.endsWith(QLatin1Char('/')))
        absolute.chop(1);
    s.settingsFolder = absolute;
    return true;
}

} // namespace

QString ExcelUsageText() {
    return QStringLiteral(
        "Kvp Excel startes med: \r\nkvpexcel <KVPDIR> <Punktkatalog> eller\r\nkvpexcel <KVPDIR>");
}

std::optional<QString> ChooseExcelProject(const QString& folder) {
    return ChooseProjectFolderToOpen(QStringLiteral("Kvp Excel - Åbn Projektdirectory"), folder, false, false);
}

ExcelStart PrepareExcelStart(const QStringList& arguments, SuiteTables& s,
                             const ExcelProjectChooser& chooser) {
    UseDotDecimalNumbers();
    // Under a plain QCoreApplication the cast gives null and the theme is skipped.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) ApplyWindowTheme(ReadWindowTheme());
    if (OpenDebugLog(QStringLiteral("kvpexcel")) == platform::DebugLog::OpenResult::Refused) {
        ShowError(QStringLiteral("Kvp kører allerede i debug-mode..."), false);
        return endWith(1);
    }
    LogWrite(QStringLiteral("KVPEXCEL START"));

    s.programFolder = platform::programFolder() + QLatin1Char('/');
    ExcelStart start;
    if (arguments.size() == 1 || arguments.size() == 2) {
        if (!makeProjectFolder(arguments[0], s)) makeProjectFolder(s.programFolder, s);
        if (arguments.size() == 2) start.catalogue = arguments[1];
    } else if (!ReadDefaultProject(s)) {
        ReadLastProject(s);
        const std::optional<QString> chosen = chooser(s.settingsFolder);
        if (!chosen || !makeProjectFolder(*chosen, s)) {
            info_win(ExcelUsageText(), false);
            platform::showMessage(closing);
            // Declining the dialog counts as a normal end, so the code is 0; missing parameter
            // files end with 1.
            return endWith(0);
        }
    }
    LogWrite(QStringLiteral("KvpPrjDir: ") + s.settingsFolder);

    if (!TovrFilesExist(s)) {
        ShowError(QStringLiteral("Parameterfiler findes ikke i ") + s.settingsFolder.trimmed(), false);
        platform::showMessage(closing);
        return endWith(1);
    }
    int error = 0;
    ReadTovrPar(error, s);
    ReadTovrAdm(error, s);
    start.run = true;
    return start;
}

} // namespace kvp::excel
