#pragma once
// The program's state for its whole run, and the loading of a project's parameter files.
// The project folder itself is the suite's settings folder (suite().settingsFolder).
#include "common/data/suitestate.h"
#include "tools/kvpcomm/core/asciioptions.h"

#include <QString>

namespace kvp::comm {

struct CommState {
    bool projectLoaded = false;
    int activeInstrument = 1; // 1..10, the entry of tovr2.par in state "2"
    bool gsiMode = false;     // the next transfer runs line by line
    FlowSettings flowSettings;
    AsciiOptions asciiOptions;
    GeneralOptions general;
};

// The number of the first of entries 1..10 whose state is "2"; 1 when there is none.
int FirstActiveInstrument(const SuiteTables& s = suite());

// Makes folder (one trailing separator removed) the project folder and reads tovr.par,
// tovr.adm and tovr2.par there, each reader showing its own message when its file cannot be
// read. When tovr.par has no installation folder (entry 51 empty in the file), the project
// folder becomes it and tovr.par is written back with every entry it holds. projectLoaded
// is set. False when any of the three could not be read.
bool LoadProjectParameters(const QString& folder, CommState& state, SuiteTables& s = suite());

} // namespace kvp::comm
