#pragma once
// Reading a project's parameter files when a program opens a project folder: the routine
// the 3D viewer, the text editor program and the text editor window share.
//
// The project folder is s.settingsFolder (no trailing separator once this has run).
#include "common/data/suitestate.h"

namespace kvp {

// What the start-up routines found; one object for the run, reset with resetStartUpState().
struct StartUpState {
    bool parametersRead = false; // tovr.par and tovr.adm were read for the current folder
};
StartUpState& startUpState();
void resetStartUpState();

// The full start-up read of a project folder, in this order:
//  1. one trailing separator ('/' or '\') is removed from the project folder;
//  2. tovr.par is read, 3. tovr.adm is read (each shows "Filen <path> kan ikke åbnes !" on
//     failure; the routine then stops and gives false: the caller ends the program);
//  4. mav.par is read; when it is missing or cannot be read it is written with its current
//     values, which creates it;
//  5. the colour-number table (tovr.par entry 127) is loaded;
//  6. when the installation folder (entry 51) is blank, it becomes the project folder with a
//     trailing '/', and tovr.par is written back;
//  7. the parameters are marked as read.
// Gives true when steps 2 and 3 succeeded.
bool StartUpParameters(SuiteTables& s = suite());

// The reduced form: steps 1 to 3 and 7.
bool InitParamFolder(SuiteTables& s = suite());

} // namespace kvp
