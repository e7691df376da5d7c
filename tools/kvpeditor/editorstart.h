#pragma once
// The start of the text editor program kvpeditor: the project folder and the file to open
// from the command line, the registry or the project-folder dialog, the check of the
// project's parameter files, and the editor window as the main window.
#include "common/data/suitestate.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kvp {

class TEditForm;

// The project-folder dialog's answer: the folder and the catalogue field.
struct ProjectChoice {
    QString folder;
    QString startFile;
};
// Shows the dialog on folder with the catalogue field preset to startFile; nullopt on Cancel.
using ProjectChooser =
    std::function<std::optional<ProjectChoice>(const QString& folder, const QString& startFile)>;
// The suite's project-folder dialog ("Kvp Editor - Åbn Projektmappe", with "&Initialisér"
// and the catalogue field).
std::optional<ProjectChoice> ChooseEditorProject(const QString& folder, const QString& startFile);

// "Kvp Editor startes med: " ... "Kvp Editor afsluttes ..." (lines separated by CR LF).
QString EditorUsageText();

struct EditorStart {
    bool run = false; // the window is to be created; else the program ends (exitCode)
    int exitCode = 0;
    QString startFile; // "uden_navn.pkt" unless the command line or the dialog names one
};

// The start-up steps before the window exists: number format and theme, the debug log, the
// program and project folders, the arguments (1: the file; 2: the folder and the file; any
// other number: the project-folder dialog) and the check that the project folder holds
// tovr.par and tovr.adm. Failures show their message and give run false.
EditorStart PrepareEditorStart(const QStringList& arguments, SuiteTables& s = suite(),
                               const ProjectChooser& chooser = ChooseEditorProject);

// The main window: the editor window of the program, which reads the project's settings and
// opens the start file.
TEditForm* CreateEditorWindow(const EditorStart& start);

} // namespace kvp
