#pragma once
// The computation shell's own state for the whole run: what the main window shows and which
// computation menu is in use. The project itself (folder, settings, the ten admin lines, the
// job and the Special-menu entries) and the install folder (programFolder) live in the
// suite's state (suite()), the module-running flag in the launcher's (launcher()); this
// object holds what only the shell keeps.
#include <QString>
#include <QStringList>

namespace kvp::shell {

// The texts that carry the version.
QString VersionCaption();   // "Kvp Version 6.6.0"
QString VersionDateText();  // "Kvp Version 6.6.0 (2026.06.01)"
QString VersionPrintText(); // "Kvp Version 6.6.0 - 2026.06.01"
// The main window's caption while a project is shown: "Kvp Version 6.6.0 - <job>".
QString ProjectCaption(const QString& job);

// Raw-data format numbers shared with the conversion forms.
inline constexpr int fmtGeodimeter = 2, fmtLeica = 3, fmtSokkia = 4, fmtZeiss = 5, fmtLeicaSkiIn = 6,
                     fmtLeicaSkiOut = 7, fmtTrimbleDc = 8, fmtTrimbleDini = 9, fmtLandXmlIn = 10,
                     fmtLandXmlOut = 11, fmtTrimbleText = 12;
inline constexpr int defaultSurveyFormat = fmtLeica;

struct ShellState {
    bool projectOpen = false;               // the project's parameter files were read
    bool windowFilled = false;              // while false, editing a field writes nothing
    bool debugLog = false;                  // the debug log is on for this run
    int stdSurveyFmt = defaultSurveyFormat; // the raw-data import the tool button repeats
    bool windowsModules = true; // the Windows-module "Funktioner" menu is shown (else the classic one)
    QStringList chosenFiles;    // the file chooser's list when several files were chosen
};

// The one state of the running shell; resetShellState() gives a fresh one (tests).
ShellState& shellState();
void resetShellState();

} // namespace kvp::shell
