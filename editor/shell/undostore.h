#pragma once
// The undo store of the graphic editor: up to five deep snapshots of the drawing's four lists
// (points, texts, info lines, orthogonal relations), each under the name of the command that
// was about to change the drawing. The slots live in the drawing state (undoSlots 1..5,
// undoLevels the number held, undoEnabled the switch); these are the shell's operations on
// them.
//
// Freeing and resetting happen whether undo is on or off: a store left filled while undo was
// off would otherwise bring an older drawing back over one loaded later.
#include "editor/procedures/drawingstate.h"

#include <QString>

namespace kvp {

// Deep copy of the four lists of from into to (emptied first): records in list order, links
// rebuilt, points and texts deselected, each copy's info link pointing at the copy of its
// info line (through the info lines' undoP); counts and extents copied; selCount 0.
void copyCatalogueLists(CatalogueLists& from, CatalogueLists& to);

// When undo is on: takes the next level (past 5 the oldest slot is dropped and the others
// move down), stores label for it and copies the drawing into it. Logs "copyUndoData <n>".
// Gives true when a snapshot was taken.
bool copyUndoData(DrawingState& d, const QString& label);

enum class UndoResult {
    Disabled,      // undo is off: nothing happens
    NothingToUndo, // no snapshot or a command runs: "Der kan ikke fortrydes" shown
    Declined,      // the "Fortryd: <name>" question was answered no
    Restored,      // the newest snapshot is the drawing again
};

// Logs "UndoData <n>"; refuses with "Der kan ikke fortrydes" when no snapshot is held or a
// command runs; asks "Fortryd: <name>" (accept_win of the dialog services); on yes the
// newest snapshot's lists become the drawing's (the old records disposed, the auxiliary list
// emptied, the selection count 0) and the level goes down by one. The caller redraws and
// returns to the Info state.
UndoResult UndoData(DrawingState& d, bool commandRunning);

// Frees one slot (0..5).
void freeUndoLevel(DrawingState& d, int slot);
// Frees slots 0..undoLevels; afterwards no snapshot is held.
void freeAllUndoLevels(DrawingState& d);
// Frees every slot, clears their names and sets the level to 0.
void resetUndo(DrawingState& d);
// The switch of "Undo til/fra"; switching it off also empties the store.
void setUndoEnabled(DrawingState& d, bool on);

} // namespace kvp
