/*
 * Turns the suite's colour numbers into colours by two separate routes: the fixed palette, and a
 * table of map slots searched by number. Both read the ColourState held in SuiteTables, whose
 * flags decide whether large numbers wrap into the palette or stand as direct values. Loading
 * resets the slots before the file lines are laid over them, and saving writes the slots back to
 * the same path.
 */
#include "common/data/colours.h"

#include "common/data/settingsfiles.h"
#include "common/data/suitestate.h"
#include "platform/filelookup.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace kvp {

namespace {

constexpr int fileSlots = colourMapSlots - 1; // slots 1..256 come from the file
constexpr int paletteSlots = 21;              // file lines 1..21 keep their palette value

// With fullNumbers false, 24 wraps to 1 when paletteSize is 23. The C++ remainder keeps the sign,
// so a negative n stays negative and reaches PaletteEntry that way.
int32_t PaletteValue(int32_t n, bool fullNumbers) {
    if (!fullNumbers) n %= paletteSize;
    return PaletteEntry(n);
}

// One number of a colour map line: decimal with an optional sign, or "$" and 1 to 8
// hexadecimal digits (the bits of a 32-bit value).
bool ParseColourNumber(const QString& word, int32_t& value) {
    bool ok = false;
    if (word.startsWith(u'$')) {
        const QString hex = word.mid(1);
        if (hex.isEmpty() || hex.size() > 8) return false;
        // Reading as unsigned lets "$FFFFFFFF" through, which becomes -1. The decimal branch below
        // rejects anything beyond the signed 32-bit range.
        const uint v = hex.toUInt(&ok, 16);
        if (ok) value = static_cast<int32_t>(v);
        return ok;
    }
    const int v = word.toInt(&ok, 10);
    if (ok) value = v;
    return ok;
}

bool ParseColourLine(const QString& line, int32_t& number, int32_t& value) {
    // Tabs and runs of blanks count as one separator, and words after the second are ignored.
    const QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
    return words.size() >= 2 && ParseColourNumber(words[0], number) && ParseColourNumber(words[1], value);
}

} // namespace

int32_t PaletteColor(int32_t n, const SuiteTables& s) {
    return PaletteValue(n, s.colours.fullColourNumbers);
}

int32_t ColorOfIndex(int32_t n, const SuiteTables& s) {
    if (s.colours.monochrome) return PaletteEntry(0);
    // The wrap comes before the background test, so with background 0 and short numbers, 23
    // becomes 0 and is then swapped to 15.
    if (!s.colours.fullColourNumbers) n %= paletteSize;
    if (n == s.mav.backgroundColour()) {
        if (n == 0)
            n = 15;
        else if (n == 15)
            n = 0;
    }
    // n is already reduced if it had to be, so it is passed on as a full number; a direct colour
    // value must not be wrapped here.
    return PaletteValue(n, true);
}

int32_t TranslateNumber(int32_t n, const SuiteTables& s) {
    const ColourState& c = s.colours;
    if (n <= 24 || c.colourMapCount <= 0) return n;
    // The count is capped so that the search never runs past the last slot.
    const int count = std::min(c.colourMapCount, fileSlots);
    for (int i = 1; i <= count; ++i)
        if (c.colourMap[i].number == n) return c.colourMap[i].value;
    return n;
}

int ParseColourMapLines(const QStringList& lines, ColourState& c) {
    c.colourMapCount = 0;
    // Blank lines take no slot but do count in the returned line number: "0 0", "", "x" gives 3
    // with one slot set.
    for (qsizetype i = 0; i < lines.size() && c.colourMapCount < fileSlots; ++i) {
        if (lines[i].trimmed().isEmpty()) continue;
        int32_t number = 0, value = 0;
        if (!ParseColourLine(lines[i], number, value)) return static_cast<int>(i + 1);
        const int slot = ++c.colourMapCount;
        c.colourMap[slot].number = number;
        // The values of slots 1 to 21 are left as they were, so the caller must have reset the map
        // beforehand.
        if (slot > paletteSlots) c.colourMap[slot].value = value;
    }
    return 0;
}

QStringList FormatColourMapLines(const ColourState& c) {
    QStringList lines;
    // Every slot is written, whatever colourMapCount says. The unsigned cast keeps negative values
    // at eight digits.
    for (int i = 1; i <= fileSlots; ++i)
        lines << QString::number(c.colourMap[i].number) + QStringLiteral(" $") +
                     QStringLiteral("%1")
                         .arg(static_cast<uint32_t>(c.colourMap[i].value), 8, 16, QLatin1Char('0'))
                         .toUpper();
    return lines;
}

QString ColourMapPath(const SuiteTables& s) {
    const QString name = s.tovrPar[127].value.trimmed();
    if (name.isEmpty()) return QString();
    return SuiteFileIn(s.settingsFolder, name);
}

bool LoadTranslationTable(SuiteTables& s) {
    ColourState& c = s.colours;
    // The reset comes before the file test, so a missing file leaves no entries of an earlier map
    // in use.
    ResetColourMap(c);
    c.colourMapCount = 0;
    c.fullColourNumbers = false;

    const QString path = ColourMapPath(s);
    if (path.isEmpty() || !QFileInfo::exists(path)) return true;
    // Set before reading, so the flag stays true even when the read or a line fails.
    c.fullColourNumbers = true;

    const platform::ReadLinesResult file = platform::readTextFile(path);
    const bool ok = file.ok() && ParseColourMapLines(file.lines, c) == 0;
    if (!ok) platform::showMessage(platform::fileErrorMessage(platform::FileError::CannotOpen, path));
    return ok;
}

bool SaveTranslationTable(SuiteTables& s) {
    const QString path = ColourMapPath(s);
    if (path.isEmpty()) return true;
    // The flag stays set even if the write below fails.
    s.colours.fullColourNumbers = true;
    if (platform::writeTextFile(path, FormatColourMapLines(s.colours)) != platform::FileError::None) {
        platform::showMessage(platform::fileErrorMessage(platform::FileError::CannotWrite, path));
        return false;
    }
    return true;
}

} // namespace kvp
