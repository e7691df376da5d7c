#pragma once
// Changing the selected points and texts in one go: a new code, height, origin, geometry
// digit or number; texts that show a point attribute; point numbers and heights taken from
// nearby texts; info lines attached to or removed from the selection; copying and deleting the
// selection; and two repairs of geometry digits. selCount stays in step.
//
// The commands here (editSelected, textsFromPointAttributes, explodeSelectedTexts,
// fixGeometryDigits, dissolveAreaGroup) take the undo copy (under commandName) before their
// first change and set drawingChanged; textsToHeights, attachInfoLines, removeInfoLines,
// addNumberInfoLines, copySelection and deleteSelected change the lists and set
// drawingChanged, their callers take the undo copy. Positions are internal axes (metres).
#include "editor/procedures/drawingstate.h"

#include <QString>

#include <cstdint>

namespace kvp {

// The attribute that editSelected changes.
enum class SelectedEdit {
    Code = 1,     // "Skift &objektkode": a new base code (points and texts)
    Height = 2,   // "Skift kote (&Z)": height, absolute or relative
    Origin = 3,   // "Skift op&rindelse"
    ToPoints = 4, // "Konv. til &punkter": geometry digit 0
    Renumber = 5, // "R&enummerér": consecutive numbers from the one typed
};
// After "Ret <n> valgte ?": the new value (code picker, input with prompt, or the choice
// "Absolut"/"Relativ" and a height), then every selected point in list order. Gives false when
// nothing was changed ("Der er ikke valgt punkter !" without a selection; cancelled; "Fejl i
// numerisk input !" for a height that is not a number).
bool editSelected(DrawingState& d, const QString& prompt, SelectedEdit mode);

// The attribute that textsFromPointAttributes writes.
enum class PointAttributeText {
    Number = 1, // "Punkt&nummer"
    Height = 2, // "&Kote"
    Origin = 3, // "&Oprindelse"
    Code = 4,   // "&Punktkode"
    Info = 5,   // "In&fo-tekst": the value after ":" of the first info line holding the key
};
// A text at every selected point whose number does not begin with "-": "Antal blanke før: "
// blanks followed by the value, with the text defaults and the code activeCode with digits 0.
// Gives the number of texts made, -1 when the command did not run.
int textsFromPointAttributes(DrawingState& d, PointAttributeText kind);

// Every point (deleted ones too) nearer than snapDistance to a selected text takes the
// trimmed text as its number (kind 1) or the text read as a real as its height (kind 2,
// undefReal when it is no number). Gives the number of changes.
int textsToHeights(DrawingState& d, int kind);

// Gives the selected points and texts (not deleted) the info sequence that starts at first;
// with keep, a record that has info lines gets a new sequence of copies of its own lines
// followed by copies of the new ones. False with "Der er ikke valgt punkter/tekster !" without
// a selection.
bool attachInfoLines(DrawingState& d, infotype* first, bool keep);
// Gives a record's info (its first info line, or null) a new sequence of copies of its own
// lines followed by the line (text and kind as newInfoLine takes them).
void appendInfoLine(DrawingState& d, infotype*& info, const QString& line, int32_t kind);
// Detaches the info lines of the selected texts and points (the lines stay in the list).
bool removeInfoLines(DrawingState& d);
// After "Indtast kodetekst :" (default "%D5103"): every selected point gets a new sequence of
// copies of its info lines and the line "90 <code text> <number>".
bool addNumberInfoLines(DrawingState& d);

// Appends a copy of every selected text and point that existed before the call. With keep
// the sources stay selected and the copies are not; otherwise the copies take the selection.
void copySelection(DrawingState& d, bool keep);
// Deletes the selected texts and points: with mark, marked with the next deleteGeneration
// (undoable, kept in the lists); without, unlinked from the lists and freed.
void deleteSelected(DrawingState& d, bool mark);
// "Flyt &øverst": the selected records move to the ends of their lists (drawn last),
// unselected. The caller takes the undo copy.
void moveSelectionToTop(DrawingState& d);

// Repairs geometry digits along the point list: a line left open before a single point ends
// in 9, a line goes on with one base code, an end directly after an end becomes 1. Shows
// "Antal geometri-koder rettet: <n>". Gives n.
int fixGeometryDigits(DrawingState& d);
// In the object of p (moved to the object's first point), every ring break (digit 6) becomes
// an area end (digit 8). Gives the number of points changed.
int dissolveAreaGroup(DrawingState& d, punkttype*& p);
// Strokes every selected text, then every selected single point's symbol, into vector lines
// (the renderer's stroking). False without a selection.
bool explodeSelectedTexts(DrawingState& d);

} // namespace kvp
