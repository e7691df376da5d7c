#pragma once
// Code work on the whole drawing by a list of code pairs: renaming codes (old code → new code,
// the geometry digits kept) and giving the points of listed codes an info line of kind 90.
// Codes compare as the lists hold them: upper case, against the base of each record's code.
#include "editor/procedures/drawingstate.h"

#include <QString>

#include <vector>

namespace kvp {

struct CodePair {
    QString first;  // the old code, or the code the info line is for
    QString second; // the new code, or the info text
};

// The rows held in suiteLists() (1..count, at most codeListMax).
std::vector<CodePair> convertCodeRows();
std::vector<CodePair> codeInfoRows();

// Clears the selection, then gives every point and text whose base code is an old code of the
// rows that row's new code with the record's own digits (the last matching row wins) and
// selects it. The caller takes the undo copy; drawingChanged is set when anything changed.
// Gives the number of records converted.
int convertCodes(DrawingState& d, const std::vector<CodePair>& rows);

// Every live point whose base code is a row's code gets one more info line "90 <text>" after
// its own lines, for each such row in order. drawingChanged set when any line was added.
// Gives the number of lines added.
int insertCodeInfo(DrawingState& d, const std::vector<CodePair>& rows);

} // namespace kvp
