#pragma once
// The project folder remembered per user, the launcher of the suite's other programs, the
// debug log, and a few folder and process queries.
//
// Registry: key "Software\Kvp" of the user's registry store, text values "Lastproj" (the
// last project folder) and "Defproj" (the default project folder).
//
// Launching: a program is started from a program path and an argument list, never from a
// command line joined from texts and never through a shell, so blanks, quotes or shell
// characters in names reach the program as they stand. It runs in the project folder
// (settingsFolder), which is made the current folder first.
//
// The monitor query of the settings dialog needs Qt Gui and lives with the dialogs.
#include "common/data/suitestate.h"
#include "platform/debuglog.h"
#include "platform/registry.h"

#include <QString>
#include <QStringList>

namespace kvp {

// The registry key of the suite's values.
QString KvpRegistryKey(); // "Software\Kvp"

// Reads "Lastproj"; when the trimmed value names a folder that can be made the current
// folder, it is made current, becomes s.settingsFolder (without a trailing separator) and the
// result is true. A missing value or a registry error gives false.
bool ReadLastProject(SuiteTables& s = suite(), platform::Registry& registry = platform::Registry::user());
// The same with "Defproj".
bool ReadDefaultProject(SuiteTables& s = suite(), platform::Registry& registry = platform::Registry::user());
// The trimmed "Defproj" value when it names a folder that could be made the current folder
// (the current folder is not changed), else empty (also on a registry error).
QString GetDefaultProject(platform::Registry& registry = platform::Registry::user());
// Writes s.settingsFolder as "Lastproj" (the key is created when needed); a registry error
// is ignored.
void WriteLastProject(const SuiteTables& s = suite(),
                      platform::Registry& registry = platform::Registry::user());
// Writes folder as "Defproj" likewise.
void WriteDefaultProject(const QString& folder, platform::Registry& registry = platform::Registry::user());

// The launcher's state for the whole run.
struct LauncherState {
    bool moduleRunning = false; // a program started with waiting is still running
    QString lastCommand;        // the last start as text, program and arguments (for showing only)
    QString lastProgram;        // the program path of the last start
    QStringList lastArguments;  // and its arguments
};
LauncherState& launcher();
void resetLauncher();

// s.programFolder with a trailing '/'; the folder of the running program when it is empty.
QString ProgramFolderOf(const SuiteTables& s = suite());

// Starts program with arguments in the project folder s.settingsFolder; with wait, returns
// when the program has ended, the Qt event loop running meanwhile.
//
// A program given as a bare name (no folder) is one of the suite's own: it is taken from the
// program folder, and the program folder (with its trailing '/') follows the arguments as the
// last one: ProgramStart("kvpcomm.exe", {}, wait) runs "<programFolder>kvpcomm.exe" with the one
// argument "<programFolder>" (a missing ".exe" is tried without it). A program with a folder
// runs as given with the arguments as given.
//
// Gives false, after showing the reason in the error window, when a waited-for program is
// still running ("Luk åbent Kvp-modul først ..."), when the project folder cannot be made the
// current folder, or when the program cannot be started ("Kan ikke starte program: ...").
// Gives true once the program has been started (and, with wait, has ended, or the
// application has been told to quit meanwhile: its event loops then end as Qt asked).
bool ProgramStart(const QString& program, const QStringList& arguments, bool wait, SuiteTables& s = suite());

// The temporary folder with a trailing '/'.
QString GetTempDir();
// The trimmed name is not empty and names an existing folder.
bool DirExists(const QString& name);
// A new file "chk.tmp" can be created in folder.
bool DirWritable(const QString& folder);
// The file exists and cannot be written.
bool FileReadOnly(const QString& name);

// Ends (SIGTERM) this user's processes whose program file name is name, ignoring case and a
// trailing ".exe"; true when at least one was signalled.
bool KillProcessByName(const QString& name);

// Opens the debug log "<program>_debug.txt" in folder (the temporary folder when empty) at
// start: Enabled when the user made that file before (it is emptied), Missing when not
// (no logging), Refused when it exists but may not be used (not a regular file of this
// user, or it cannot be opened); the start-up then shows its message and ends.
platform::DebugLog::OpenResult OpenDebugLog(const QString& program, const QString& folder = QString());
// Appends "<hh:mm:ss>.<milliseconds> * <text>" when logging is on.
void LogWrite(const QString& text);
// LogWrite(text + " X=" + FormatCoord(x) + " Y=" + FormatCoord(y) + " Z=" + FormatReal12(z)):
// x, y the plane coordinates in the file's order, z the height (metres).
void LogCoords(const QString& text, double x, double y, double z);

} // namespace kvp
