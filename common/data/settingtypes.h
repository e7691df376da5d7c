#pragma once
// Typed working values kept beside the settings tables of SuiteTables: the graphic editor's
// typed copies of the mav.par entries and the colour state (palette flags, colour map).
// Kept apart from the readers and writers so that suitestate.h can hold them.
#include <QString>

#include <array>
#include <cstdint>

namespace kvp {

// --- mav.par -------------------------------------------------------------------------------

inline constexpr int mavEntries = 68;

// mav.par entries the suite's libraries use by name.
inline constexpr int mavBackgroundColour = 8; // background colour number of the editor
inline constexpr int mavActiveCode = 18;      // object code of new objects
inline constexpr int mavActiveHeight = 19;    // height of new points, metres (undefReal: none)
inline constexpr int mavPickTolerance = 21;     // half side of the pick box, pixels
inline constexpr int mavVectorFontAllowed = 28; // texts may be stroked with the vector font
inline constexpr int mavSymbolFont = 29;
inline constexpr int mavTextFont1 = 30;
inline constexpr int mavTextFont2 = 31;
inline constexpr int mavSharedWith20 = 38; // entries 20 and 38 feed one working value

enum class MavKind {
    Flag,      // set unless the text is exactly "0" (a missing entry is set); written "1" / "0"
    YesNo,     // "J" / "N"; flag holds yes
    Integer,   // decimal
    Real,      // decimal with "."
    Text,      // as read, the default when empty
    Unchanged, // kept as text (entries 20 and 68)
};

// Kind of mav.par entry k (1..68); Unchanged for any other k.
MavKind MavEntryKind(int k);

// The editor's typed copies of the mav.par entries, indexed by entry number 1..68 (element 0
// unused). Only the array of an entry's kind is meaningful: flag for Flag and YesNo, number
// for Integer, real for Real, text for Text. Constructed with the built-in defaults.
struct MavSettings {
    MavSettings();

    std::array<bool, mavEntries + 1> flag{};
    std::array<int32_t, mavEntries + 1> number{};
    std::array<double, mavEntries + 1> real{};
    std::array<QString, mavEntries + 1> text{};

    int32_t backgroundColour() const { return number[mavBackgroundColour]; }
};

// Puts the built-in default of entry k into settings (nothing for entries 20 and 68): flags
// set, J/N entries "J" (entry 4 "N"), integers 8 0, 9 1000, 11 2, 21 4, 23 3, 33 1, 34 1, 35 2,
// 36 1, 38 255, 42 1000, 48 1, 57 0, 59 255, 67 2, 24 and 25 0; reals 6 10.0, 10 180.0, 19
// undefReal, 32 180.0, 53 3.0, 54 1.0, 65 1.0; texts 3 "I", 18 "100", 29 "Wingdings", 30 and
// 31 "ARIAL", 49, 51 and 61 empty.
void SetMavDefault(int k, MavSettings& settings);
// Decimals a Real entry is written with: 3, 4 for entry 19, -1 (the whole part) for entry 32.
int MavWrittenDecimals(int k);

// --- Colours -------------------------------------------------------------------------------

inline constexpr int paletteSize = 23;
inline constexpr int32_t noColour = 0x1FFFFFFF; // palette entry 22: draws nothing
inline constexpr int colourMapSlots = 257;      // slots 0..256; the colour map file fills 1..256

struct ColourMapSlot {
    int32_t number = 0; // colour number as written in code tables
    int32_t value = 0;  // colour value (0x00BBGGRR) it stands for
};

struct ColourState {
    ColourState(); // the colour map in its start state (see LoadTranslationTable)

    bool monochrome = false;        // draw everything black
    bool fullColourNumbers = false; // colour numbers are not folded into the palette
    std::array<ColourMapSlot, colourMapSlots> colourMap{};
    int colourMapCount = 0; // lines read from the colour map file (0: none loaded)
};

// The palette value of colour number 0..22 (0x00BBGGRR); any other n is returned as it is.
int32_t PaletteEntry(int32_t n);

// Puts the colour map into its start state: slots 0..21 hold the palette numbers with their
// palette values, slots 22..256 their own number with value 0.
void ResetColourMap(ColourState& colours);

} // namespace kvp
