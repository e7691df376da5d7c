#include "common/data/settingtypes.h"

#include "common/data/undef.h"

#include <utility>

namespace kvp {

namespace {

struct MavEntry {
    MavKind kind = MavKind::Unchanged;
    double def = 0;        // default of Integer and Real entries; for Flag/YesNo 1 = set
    const char* text = ""; // default of Text entries
    int realDecimals = 3;  // Real: decimals written; -1 the whole part
};

std::array<MavEntry, mavEntries + 1> BuildMavTable() {
    std::array<MavEntry, mavEntries + 1> t{};
    for (int k : {5,  12, 13, 15, 16, 17, 22, 26, 27, 28, 37, 39, 40, 41, 43,
                  44, 45, 46, 47, 50, 52, 55, 56, 58, 60, 62, 63, 64, 66})
        t[k] = {MavKind::Flag, 1, "", 0};
    for (int k : {1, 2, 7, 14})
        t[k] = {MavKind::YesNo, 1, "", 0};
    t[4] = {MavKind::YesNo, 0, "", 0};
    const std::pair<int, int> integers[] = {{8, 0},  {9, 1000}, {11, 2}, {21, 4},   {23, 3},    {33, 1},
                                            {34, 1}, {35, 2},   {36, 1}, {38, 255}, {42, 1000}, {48, 1},
                                            {57, 0}, {59, 255}, {67, 2}, {24, 0},   {25, 0}};
    for (const auto& [k, d] : integers)
        t[k] = {MavKind::Integer, double(d), "", 0};
    const std::pair<int, double> reals[] = {{6, 10.0}, {10, 180.0}, {53, 3.0}, {54, 1.0}, {65, 1.0}};
    for (const auto& [k, d] : reals)
        t[k] = {MavKind::Real, d, "", 3};
    t[19] = {MavKind::Real, undefReal, "", 4};
    t[32] = {MavKind::Real, 180.0, "", -1};
    const std::pair<int, const char*> texts[] = {{3, "I"},      {18, "100"}, {29, "Wingdings"}, {30, "ARIAL"},
                                                 {31, "ARIAL"}, {49, ""},    {51, ""},          {61, ""}};
    for (const auto& [k, d] : texts)
        t[k] = {MavKind::Text, 0, d, 0};
    t[20] = {MavKind::Unchanged, 0, "", 0};
    t[68] = {MavKind::Unchanged, 0, "", 0};
    return t;
}

const std::array<MavEntry, mavEntries + 1>& MavTable() {
    static const std::array<MavEntry, mavEntries + 1> table = BuildMavTable();
    return table;
}

} // namespace

void SetMavDefault(int k, MavSettings& m) {
    if (k < 1 || k > mavEntries) return;
    const MavEntry& e = MavTable()[k];
    switch (e.kind) {
    case MavKind::Flag:
    case MavKind::YesNo:
        m.flag[k] = e.def != 0;
        break;
    case MavKind::Integer:
        m.number[k] = static_cast<int32_t>(e.def);
        break;
    case MavKind::Real:
        m.real[k] = e.def;
        break;
    case MavKind::Text:
        m.text[k] = QString::fromLatin1(e.text);
        break;
    case MavKind::Unchanged:
        break;
    }
}

int MavWrittenDecimals(int k) {
    if (k < 1 || k > mavEntries) return 0;
    return MavTable()[k].realDecimals;
}

MavKind MavEntryKind(int k) {
    if (k < 1 || k > mavEntries) return MavKind::Unchanged;
    return MavTable()[k].kind;
}

MavSettings::MavSettings() {
    for (int k = 1; k <= mavEntries; ++k)
        SetMavDefault(k, *this);
}

// --- Colours ---------------------------------------------------------------------------------

namespace {

constexpr std::array<int32_t, paletteSize> palette = {
    0x000000, // 0 black
    0xFF0000, // 1 blue
    0x008000, // 2 green
    0x0000FF, // 3 red
    0x00FFFF, // 4 yellow
    0xFF00FF, // 5 magenta
    0x000080, // 6 dark red
    0xFFFF00, // 7 cyan
    0x808080, // 8 grey
    0xC0C0C0, // 9 silver
    0x800000, // 10 navy
    0x008080, // 11 olive
    0x800080, // 12 purple
    0x808000, // 13 teal
    0x00FF00, // 14 lime
    0xFFFFFF, // 15 white
    0xC0DCC0, // 16 pale green
    0xF0CAA6, // 17 light blue
    0xF0FBFF, // 18 cream
    0xA4A0A0, // 19 medium grey
    0x0080FF, // 20 orange
    0xD0FFFF, // 21 light yellow
    noColour, // 22 no colour
};

} // namespace

int32_t PaletteEntry(int32_t n) {
    return n >= 0 && n < paletteSize ? palette[n] : n;
}

void ResetColourMap(ColourState& c) {
    for (int i = 0; i < colourMapSlots; ++i)
        c.colourMap[i] = {i, i < paletteSize - 1 ? palette[i] : 0};
}

ColourState::ColourState() {
    ResetColourMap(*this);
}

} // namespace kvp
