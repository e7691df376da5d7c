#pragma once
// The start of the transformation program kvpCoordTrans2, before its window exists: the
// debug log, the number format and theme, the project folder and the start catalogue from
// the command line, the registry or the project-folder dialog, and the check of the project's
// parameter files.
#include "common/data/suitestate.h"
#include "common/dialogs/projectdialog.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kvp {

using TransProjectChooser = ProjectFolderChooser;
// The suite's dialog "Kvp - Åbn Projektmappe" with its initialise button.
std::optional<QString> ChooseTransProject(const QString& folder);

// "Kvp System transformationer startes med: " and the two command lines ("KvpKMS ...").
QString TransUsageText();

struct TransStart {
    bool run = false; // the window is to be created; else the program ends with exitCode
    int exitCode = 0;
    QString startFile; // the catalogue of the second argument
};

// 1 argument: the project folder (the program folder when it cannot be made current);
// 2 arguments: the project folder (which must exist) and a catalogue; any other number: the
// default project of the registry, else the last one and the project-folder dialog. Failures
// show their message and give run false.
TransStart PrepareTransStart(const QStringList& arguments, SuiteTables& s = suite(),
                             const TransProjectChooser& chooser = ChooseTransProject);

} // namespace kvp
