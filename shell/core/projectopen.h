#pragma once
// Opening a project in the computation shell: at start-up (from the command line or the
// remembered folders), from the project-folder dialog and from the recent list.
//
// An open that fails keeps the previous project: its folder and settings stay as they were,
// so later commands never work in a folder whose files were not read.
#include "common/data/suitestate.h"
#include "platform/registry.h"
#include "shell/core/shellstate.h"

#include <QString>
#include <QStringList>

namespace kvp::shell {

// The suite's error window ("Kvp Fejl !"); "#" breaks the line.
void ShellError(const QString& text);

// folder without one trailing '/' or '\' (the root stays "/").
QString WithoutTrailingSeparator(const QString& folder);

// Reads the parameter files of the project in s.settingsFolder: tovr.par, mav.par, tovr.adm,
// tovr3.par (when the project has one; without it the Special menu is empty) and the colour
// number table. When tovr.par or tovr.adm is missing: the error "Parameterfiler findes ikke i
// mappen:#<folder>#Vælg Åbn Projekt fra Fil-menuen." and false. False too when tovr.par or
// tovr.adm cannot be read (the reader has said so). When tovr.par names no data folder
// (entry 51), it becomes "<project folder>/" and tovr.par is written.
bool OpenProjectParameters(SuiteTables& s);

// Makes folder (one trailing separator removed) the project folder and reads it with
// OpenProjectParameters. On success st.projectOpen is set; on failure the folder and the
// settings of the previous project are restored and st.projectOpen stays as it was.
bool OpenProjectFolder(const QString& folder, ShellState& st, SuiteTables& s);

enum class StartupOutcome {
    NoProject,     // no argument and neither remembered folder could be made current
    Opened,        // a project is open
    NotOpened,     // a folder was found but its parameter files are missing or unreadable
    MissingFolder, // the folder given as argument cannot be made the current folder
};
struct StartupResult {
    StartupOutcome outcome = StartupOutcome::NoProject;
    QString folder; // the trimmed argument, or the remembered folder tried
};

// The start-up choice of the project. With arguments: the trimmed first one; when it can be
// made the current folder it is opened (OpenProjectFolder), else MissingFolder (the registry
// is not tried). Without: "Defproj", then "Lastproj"; the first that names a folder that can
// be made current is opened, the other is not tried.
StartupResult OpenStartupProject(const QStringList& arguments, ShellState& st, SuiteTables& s,
                                 platform::Registry& registry);
// The information text for MissingFolder, "#" between its two lines.
QString MissingFolderText(const QString& argument);

// "Åbn projekt" after the dialog's OK: folder becomes the project folder; tovr.par, mav.par,
// tovr.adm and tovr3.par are read and the data-folder rule applies (no tovr.adm check first:
// a missing tovr.adm is reported by its reader and the project opens without admin data).
// False, keeping the previous project, when tovr.par cannot be read or tovr.adm exists but
// cannot be read (typing into the fields would overwrite it).
bool OpenChosenProject(const QString& folder, ShellState& st, SuiteTables& s);

// A recent-projects entry: when folder can be made the current folder it is opened
// (OpenProjectFolder); otherwise "Mappen:#<folder>#findes ikke !" and false.
bool OpenRecentProject(const QString& folder, ShellState& st, SuiteTables& s);

} // namespace kvp::shell
