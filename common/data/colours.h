#pragma once
// Colour numbers of the suite's files and the colour map table.
//
// Colour values are 0x00BBGGRR (red in the low byte). Colour numbers
// 0..22 name the suite's fixed palette; 22 is "no colour" (noColour, draws nothing). Larger
// numbers are direct colour values, unless a colour map file (tovr.par entry 127) maps them.
// The state (ColourState, settingtypes.h) is SuiteTables::colours; the background colour is
// mav.par entry 8 (SuiteTables::mav).
#include "common/data/suitestate.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kvp {

// Palette value of n: n modulo 23 unless fullColourNumbers is set; 0..22 give the palette,
// any other number is returned as it is (a direct colour value).
int32_t PaletteColor(int32_t n, const SuiteTables& s = suite());

// Screen colour of colour number n: black when monochrome; else as PaletteColor, except that
// black (0) and white (15) change places when n is the background colour, so that such
// objects stay visible on a background of their own colour.
int32_t ColorOfIndex(int32_t n, const SuiteTables& s = suite());

// Drawing colour of a colour number written in a code table: numbers up to 24, and every
// number while no map is loaded, pass unchanged; otherwise the value of the first of slots
// 1..colourMapCount whose number is n, or n itself when there is none.
int32_t TranslateNumber(int32_t n, const SuiteTables& s = suite());

// Fills colour map slots from the lines of a colour map file: the i-th non-blank line
// (i = 1..256; later lines are ignored) holds "<number> <value>", each decimal or "$" and
// up to 8 hexadecimal digits, and sets slot i's number, and from line 22 on its value too;
// colourMapCount := lines taken. Gives 0, or the 1-based number of the first line that does
// not begin with two numbers (the slots before it are set).
int ParseColourMapLines(const QStringList& lines, ColourState& colours);
// Slots 1..256 as "<number> $<8 upper-case hex digits>" ("20 $0000FF00").
QStringList FormatColourMapLines(const ColourState& colours);

// Path of the colour map file: entry 127 in the settings folder (an existing file found
// case-insensitively; an absolute entry as it stands); empty when entry 127 is empty.
QString ColourMapPath(const SuiteTables& s = suite());

// Resets the colour map (ResetColourMap), colourMapCount 0, fullColourNumbers false. When
// the colour map file exists: fullColourNumbers := true and the file is read. A file that
// cannot be read or a bad line shows "Filen <file> kan ikke åbnes !" and gives false; the
// slots read before it stay.
bool LoadTranslationTable(SuiteTables& s = suite());

// When entry 127 is not empty: fullColourNumbers := true and the file is replaced
// atomically by FormatColourMapLines. A failure shows "Filen <file> kan ikke gemmes !" and
// gives false.
bool SaveTranslationTable(SuiteTables& s = suite());

} // namespace kvp
