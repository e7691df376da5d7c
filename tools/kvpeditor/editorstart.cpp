/*
 * Takes the editor from its command line to a ready window. PrepareEditorStart works on the shared
 * SuiteTables: it fills in the program folder and the registry's project, lets the arguments or
 * the dialog override that project, and checks the parameter files last, when the project folder
 * is final. A failure shows its own message and comes back as an EditorStart with run false and an
 * exit code. CreateEditorWindow is meant for a start whose run is true, since it relies on the
 * folder and file name settled before it.
 */
#include "tools/kvpeditor/editorstart.h"

#include "common/data/numberlocale.h"
#include "common/data/projectfolder.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/projectdialog.h"
#include "common/dialogs/regcombobox.h"
#include "common/dialogs/smalldialogs.h"
#include "common/dialogs/texteditor/editform.h"
#include "common/dialogs/widgetpresenter.h"
#include "common/dialogs/windowtheme.h"
#include "platform/paths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>

namespace kvp {

namespace {

const QString unnamedFile = QStringLiteral("uden_navn.pkt");

// The folder part of a file argument, trimmed ("" for a bare name).
QString folderPart(const QString& file) {
    // Backslashes are turned first so that both path styles split alike: "C:\maps\kat.pkt" gives
    // "C:/maps/", while "kat.pkt" gives "".
    const QString f = QString(file).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype slash = f.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : f.left(slash + 1).trimmed();
}

// A bare name has no folder part and so never counts as missing. A relative folder is looked up
// from the directory that is current at the time of the call.
bool fileFolderMissing(const QString& file) {
    const QString folder = folderPart(file);
    return !folder.isEmpty() && !QFileInfo(folder).isDir();
}

// The default project wins; the last used one is read only when there is no default.
void readRegistryProject(SuiteTables& s) {
    if (!ReadDefaultProject(s)) ReadLastProject(s);
}

// run keeps its false, so the caller ends the program with this code.
EditorStart endWith(int code) {
    EditorStart e;
    e.exitCode = code;
    return e;
}

} // namespace

QString EditorUsageText() {
    return QStringLiteral("Kvp Editor startes med: \r\nKvpEditor <KVPDIR> <Punktkatalog> eller\r\n"
                          "KvpEditor <Punktkatalog>\r\n\r\nKvp Editor afsluttes ...");
}

std::optional<ProjectChoice> ChooseEditorProject(const QString& folder, const QString& startFile) {
    Topenproj dialog(DialogOwner());
    dialog.setWindowTitle(QStringLiteral("Kvp Editor - Åbn Projektmappe"));
    dialog.setMode(ProjectDialogMode::Open);
    if (!folder.isEmpty()) dialog.setFolder(folder);
    dialog.setInitialiseVisible(true);
    dialog.setCatalogueRowVisible(true);
    dialog.CatalogueBox->setEditText(startFile);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return ProjectChoice{dialog.folder(), dialog.catalogue().trimmed()};
}

EditorStart PrepareEditorStart(const QStringList& arguments, SuiteTables& s, const ProjectChooser& chooser) {
    // 1. Numbers with "." whatever the locale; the window theme.
    UseDotDecimalNumbers();
    // The theme needs a widget application; with a plain core application, or none, this step is
    // skipped.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) ApplyWindowTheme(ReadWindowTheme());

    // 2. The debug log, when the user made its file.
    if (OpenDebugLog(QStringLiteral("kvpeditor")) == platform::DebugLog::OpenResult::Refused) {
        ShowError(QStringLiteral("Kvp kører allerede i debug-mode..."), false);
        return endWith(1);
    }
    LogWrite(QStringLiteral("KVPEDITOR START"));

    // 3. and 4.
    s.programFolder = platform::programFolder() + QLatin1Char('/');
    // Done before the arguments are looked at, because a single file argument brings no folder and
    // the project then comes from here.
    readRegistryProject(s);
    EditorStart start;
    start.startFile = unnamedFile;

    if (arguments.size() == 1) {
        start.startFile = arguments[0];
        if (fileFolderMissing(arguments[0])) {
            ShowError(QStringLiteral("Mappe for ") + arguments[0] +
                          QStringLiteral(" findes ikke !\r\n\r\nKvp Editor afsluttes ..."),
                      false);
            return endWith(1);
        }
    } else if (arguments.size() == 2) {
        start.startFile = arguments[1];
        // The absolute path is taken before the directory changes; afterwards a relative argument
        // would be resolved from inside the new folder.
        const QString folder = QFileInfo(arguments[0]).absoluteFilePath();
        // The change of directory is also the test that the folder exists.
        if (!QDir::setCurrent(arguments[0])) {
            ShowError(QStringLiteral("Mappe ") + arguments[0] +
                          QStringLiteral(" findes ikke !\r\n\r\nKvp Editor afsluttes ..."),
                      false);
            return endWith(1);
        }
        s.settingsFolder = folder;
        LogWrite(QStringLiteral("KvpPrjDir: ") + arguments[0]);
        if (fileFolderMissing(arguments[1])) {
            ShowError(QStringLiteral("Mappe for ") + arguments[1] +
                          QStringLiteral(" findes ikke !\r\n\r\nKvp Editor afsluttes ..."),
                      false);
            return endWith(1);
        }
        // A relative file name counts from the project folder, which is now the current one.
        start.startFile = QFileInfo(arguments[1]).absoluteFilePath();
    } else {
        readRegistryProject(s);
        const std::optional<ProjectChoice> choice = chooser(s.settingsFolder, start.startFile);
        if (!choice) {
            // Cancel is an ordinary way out, so the usage text is shown and the exit code is 0.
            info_win(EditorUsageText(), false);
            return endWith(0);
        }
        s.settingsFolder = QFileInfo(choice->folder).absoluteFilePath();
        QDir::setCurrent(s.settingsFolder);
        // An emptied catalogue field falls back to the unnamed file.
        start.startFile = choice->startFile.isEmpty() ? unnamedFile : choice->startFile;
        // Only a folder chosen in the dialog is recorded as the last project; one given on the
        // command line leaves the registry as it was.
        WriteLastProject(s);
    }

    // 8. The project's parameter files.
    if (!TovrFilesExist(s)) {
        ShowError(QStringLiteral("Parameterfiler findes ikke i ") + s.settingsFolder.trimmed() +
                      QStringLiteral("\n\nKVP EDITOR afsluttes ..."),
                  false);
        return endWith(1);
    }
    start.run = true;
    return start;
}

TEditForm* CreateEditorWindow(const EditorStart& start) {
    EditFormOptions options;
    options.standalone = true;
    options.startFile = start.startFile;
    auto* form = new TEditForm(options);
    // The window deletes itself when closed, so a caller that shows it must not keep the pointer
    // beyond that.
    form->setAttribute(Qt::WA_DeleteOnClose);
    RegisterEditForm(form);
    return form;
}

} // namespace kvp
