#pragma once
// The colours of the text editor window's lines: by record type when line colouring is on,
// purple for lines holding the highlight text, orange for the line whose record editor is
// open. Later rules override earlier ones; the background stays white.
#include <QString>

#include <cstdint>

namespace kvp {

enum class LineColour {
    Normal, // the window's text colour
    Green,  // type 8 and 80..89: comments and info lines, RGB(0, 128, 0)
    Red,    // type 2: set-ups, RGB(255, 0, 0)
    Blue,   // types 3 and 4: observations, RGB(0, 0, 255)
    Purple, // holds the highlight text, RGB(128, 0, 128)
    Orange, // its record editor is open, RGB(255, 128, 0)
};

// The record type of a line for colouring: its first field as an integer whose digits start
// within the first three characters; -1 otherwise.
int32_t ColouringRecordType(const QString& line);

// highlight: the highlight text when highlighting is on, else empty.
LineColour LineColourOf(const QString& line, bool colouring, const QString& highlight, bool edited);

// 0xRRGGBB of a colour (Normal: black).
uint32_t LineColourRgb(LineColour colour);

} // namespace kvp
