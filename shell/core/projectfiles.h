#pragma once
// The File-menu commands that write a project's parameter files: "Ge&m Som..." (the open
// project's files into another folder) and "Initialisé&r" (the install folder's files into
// the project). Both ask before they replace parameter files that are already there.
#include "common/data/suitestate.h"
#include "shell/core/shellstate.h"

#include <QString>
#include <QStringList>

namespace kvp::shell {

// The question asked before existing parameter files are replaced.
QString OverwriteParametersQuestion(); // "Skal eksisterende parameterfiler overskrives ?"

// The names of the five parameter files of a project.
QStringList ParameterFileNames(); // tovr.par, tovr.adm, mav.par, tovr2.par, tovr3.par

// Those of the five that exist in folder (found in any letter case).
QStringList ExistingParameterFiles(const QString& folder);

enum class SaveAsResult {
    SameFolder,  // the chosen folder is the open one: nothing written
    Declined,    // the folder holds parameter files and the user kept them: nothing changed
    Written,     // the chosen folder is the project folder, its five files written
    WriteFailed, // the chosen folder is the project folder, a file could not be written
};
// "Ge&m Som..." after the dialog's OK. When the chosen folder (one trailing separator
// removed) differs from the project folder (text comparison), it becomes the project folder,
// the data folder (entry 51) becomes "<folder>/" and tovr.par, tovr.adm, mav.par, tovr2.par
// and tovr3.par are written from memory (tovr2.par, which the shell does not keep, is first
// read from the old project when it has one). Before that, when the folder already holds any
// of the five files, the user is asked whether to replace them.
SaveAsResult SaveProjectAs(const QString& chosen, SuiteTables& s);

enum class InitialiseResult {
    Declined,         // the user kept the existing files
    SourceUnreadable, // the install folder's tovr.par or tovr.adm cannot be read: nothing written
    Written,
    WriteFailed,
};
// "Initialisé&r": reads tovr.adm, tovr.par, mav.par, tovr2.par and tovr3.par from the install
// folder (ProgramFolderOf) and writes them into the project folder with the data folder set
// to it: tovr.adm and tovr.par always, mav.par only when the shared mav.par folder (entry
// 230) is empty, tovr2.par only when entry 228 is, tovr3.par only when entry 229 is. When any
// of the files to be written exists, the user is asked first. On success the project's
// settings in memory are those written.
InitialiseResult InitialiseProject(SuiteTables& s);

} // namespace kvp::shell
