#pragma once
// The start of kvpexcel before its window exists: the project folder from the command line,
// the registry or the project-folder dialog, the check that it holds the parameter files,
// and reading them.
#include "common/data/suitestate.h"
#include "common/dialogs/projectdialog.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kvp::excel {

using ExcelProjectChooser = ProjectFolderChooser;
// The suite's project-folder dialog as "Kvp Excel - Åbn Projektdirectory".
std::optional<QString> ChooseExcelProject(const QString& folder);

// "Kvp Excel startes med: " CR LF "kvpexcel <KVPDIR> <Punktkatalog> eller" CR LF "kvpexcel <KVPDIR>".
QString ExcelUsageText();

struct ExcelStart {
    bool run = false; // the window is to be made; else the program ends with exitCode
    int exitCode = 0;
    QString catalogue; // the second argument, which presets the catalogue field
};

// The steps before the window: numbers with "." whatever the locale, the theme, the debug
// log "kvpexcel_debug.txt", the program folder; with one or two arguments the first is the
// project folder (the program folder when it cannot be made the current folder), otherwise
// "Defproj", else the dialog preset with "Lastproj" (Cancel: the usage, "Kvp Excel afsluttes
// ...", the end); then "Parameterfiler findes ikke i <folder>" and "Kvp Excel afsluttes ..."
// unless tovr.par and tovr.adm are there, and both read.
ExcelStart PrepareExcelStart(const QStringList& arguments, SuiteTables& s = suite(),
                             const ExcelProjectChooser& chooser = ChooseExcelProject);

} // namespace kvp::excel
