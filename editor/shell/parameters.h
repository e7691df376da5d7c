#pragma once
// The editor's reading of the project's parameter files at start: tovr.par and tovr.adm
// (either failing stops the editor), mav.par (written with its defaults when it cannot be
// read), and the three web-service lists.
#include "common/data/suitestate.h"

#include <QString>

namespace kvp {

// Where the lists are read from: the WMS and WFS lists from the project folder, or from the
// shared service-list folder (tovr.par entry 235) when the project has none and the shared
// folder holds one; the WCS list from the shared folder whenever it holds one, else from the
// project folder.
QString wmsListFile(const SuiteTables& s = suite());
QString wfsListFile(const SuiteTables& s = suite());
QString wcsListFile(const SuiteTables& s = suite());

// False when tovr.par or tovr.adm could not be read (their readers have shown why). Logs
// "readparameters" first.
bool ReadParameters(SuiteTables& s = suite());
// The code table named by tovr.par entry 87; logs "read_code_table" first.
void ReadEditorCodeTable(SuiteTables& s = suite());

} // namespace kvp
