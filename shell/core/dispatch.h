#pragma once
// Starting the programs of the shell's menus: the suite's programs in the install folder,
// the classic computation programs and the Special-menu entries. Every start goes through
// the launcher (ProgramStart: the project folder is the current folder, a waited-for program
// refuses any other start) from a program path and an argument list; nothing typed into a
// field or a parameter file becomes part of a shell command.
#include "common/data/suitestate.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kvp::shell {

// The program file name in the install folder (ProgramFolderOf(s)), found without regard to
// case and also without a trailing ".exe" ("KVP50.EXE" finds "kvp50"); empty when none.
QString FindInstalledProgram(const QString& name, const SuiteTables& s);

// The arguments the shell gives a program of the suite: the project folder for the
// instrument communication and the coordinate transformation programs, none otherwise.
QStringList SuiteProgramArguments(const QString& program, const SuiteTables& s);
// Starts a program of the install folder through the launcher with those arguments, in the
// project folder (in the install folder while no project is open).
bool StartSuiteProgram(const QString& program, bool wait, SuiteTables& s);

// "Kvp Klassiske moduler er ikke installeret#Vælg Windows moduler i Funktioner menu"
QString ClassicNotInstalledText();
// Starts classic program n (a bare "KVP<n>.EXE": the launcher runs it from the install folder
// with the install folder as its argument) and waits; when it does not start, the text above
// follows the launcher's message.
bool StartClassicProgram(int n, SuiteTables& s);

struct ProgramCall {
    QString program;       // with its folder
    QStringList arguments; // each one argument as it stands
};
// What a Special-menu entry's program text starts. A text that names an existing file as a
// whole is that program without arguments; otherwise the text is split into words as a
// command line is (double quotes group a word with blanks, nothing is expanded), the first
// word being the program. A program without a folder is the install folder's (in any letter
// case), else one found on PATH. nullopt for an empty text.
std::optional<ProgramCall> SpecialEntryCall(const QString& programText, const SuiteTables& s);
// SpecialHandler: starts the entry's program without waiting.
bool RunSpecialEntry(const QString& programText, SuiteTables& s);

// "Mav &3D": starts the 3D viewer of the install folder on the project folder, without the
// launcher (so also while a waited-for program runs). False after a message when it cannot.
bool Open3DViewer(SuiteTables& s);

} // namespace kvp::shell
