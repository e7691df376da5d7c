#pragma once
// The smaller parameter files of a project folder: tovr2.par (serial settings of surveying
// instruments), tovr3.par (extra menu entries that start outside programs), kvpinit.par
// (start-up lines) and mav.par (the graphic editor's 68 settings).
//
// tovr2.par, tovr3.par and mav.par are first sought in a shared folder (tovr.par entries
// 228, 229, 230); the writers put a file found there back there. Files are Windows-1252 text
// with CR LF (LF read as well), found without regard to case. Every reader reports a failure
// by its error flag (0 ok, 1 failed) and keeps what it read so far; every writer replaces its
// file atomically (a failed write leaves the old file as it was) and gives false after its
// message. The Parse/Format functions do the same on lines in memory.
#include "common/data/suitestate.h"

#include <QString>
#include <QStringList>

#include <array>

namespace kvp {

using InstrumentTable = std::array<kvpcomm_type, instrumentEntryCount + 1>; // entry i at index i
using MenuTable = std::array<supMenu_type, menuEntryCount>;                 // entries 1..9 used
using InitTable = std::array<initline, initLineCount + 1>;                  // line i at index i
using MavParTable = std::array<kvppar_type, mavParCount + 1>;               // entry k at index k

// --- File locations ------------------------------------------------------------------------

// An existing file name in folder, found ignoring case; when there is none, folder/name with
// the given spelling (for creating it). folder may use '\' or '/' and may end with either;
// an absolute name ignores folder; an empty folder is the current folder.
QString SuiteFileIn(const QString& folder, const QString& name);

// Where tovr2.par (entry 228), tovr3.par (229) or mav.par (230) is read and written: in the
// shared folder of that entry when the trimmed entry is not empty and the file exists there,
// else in the settings folder.
QString SharedSettingsFile(int folderEntry, const QString& fileName, const SuiteTables& s = suite());

QString Tovr2ParPath(const SuiteTables& s = suite());   // entry 228, "tovr2.par"
QString Tovr3ParPath(const SuiteTables& s = suite());   // entry 229, "tovr3.par"
QString MavParPath(const SuiteTables& s = suite());     // entry 230, "mav.par"
QString KvpinitParPath(const SuiteTables& s = suite()); // always in the settings folder

// --- tovr2.par: instruments ----------------------------------------------------------------

// The built-in instrument entry i (1..10): active "2" for the first, "1" for the others,
// "Standard", 7 E 1, port 1, 1200 baud, "N", 0, 0, "GEO", "J", 0, 0.
kvpcomm_type DefaultInstrument(int entry);

// Fills entries 1..10 from the first ten lines (further lines are ignored): 14 words
// separated by blanks, tabs or commas, upper-cased (double quotes group), in the record's
// order; words missing at the end of a line keep the entry's value. Gives the number of lines
// taken.
int ParseTovr2Lines(const QStringList& lines, InstrumentTable& table);
// One line of an entry, each field after one blank: besk padded to 40, baud right-aligned in
// 5, ack, nack, defext and ilev right-aligned in 2. A field that is empty or holds a blank,
// tab or comma is written in double quotes, so that it reads back as one word.
QString FormatTovr2Line(const kvpcomm_type& entry);

// Sets the ten entries to their defaults and reads tovr2.par; instrumentCount := lines read
// (at least 1). A file that cannot be read: "Filen <path> kan ikke åbnes !" and error 1.
void ReadTovr2Par(int& error, SuiteTables& s = suite());
// Writes entries 1..10. A failure shows "Fejl ved filen: <path>".
bool SaveTovr2Par(const SuiteTables& s = suite());

// --- tovr3.par: extra menu entries ---------------------------------------------------------

// Empties all entries, then reads "<key> <text>" lines: keys 1..9 give the programs (exe),
// 10..18 the captions (txt) of entries 1..9, texts trimmed; other keys are ignored, blank
// lines skipped. Gives 0, or the 1-based number of the first line that does not begin with a
// number (the lines before it are stored).
int ParseTovr3Lines(const QStringList& lines, MenuTable& menu);
// 18 lines: key right-aligned in 2, one blank, the trimmed text; keys 1..9, then 10..18.
QStringList FormatTovr3Lines(const MenuTable& menu);

// Reads tovr3.par into supMenu; a file that cannot be read or a bad line gives
// "Filen <path> kan ikke åbnes !" and error 1.
void ReadTovr3Par(int& error, SuiteTables& s = suite());
// A failure shows "Filen <path> kan ikke gemmes !".
bool SaveTovr3Par(const SuiteTables& s = suite());

// --- kvpinit.par: start-up lines -----------------------------------------------------------

// Empties the table, skips the header line, then reads up to 100 lines of three words
// (kort, lang, sti; upper-cased, double quotes group a word with blanks); blank lines are
// skipped, further lines ignored. Gives the number of lines read.
int ParseKvpinitLines(const QStringList& lines, InitTable& table);
// Reads <settingsFolder>/kvpinit.par; initCount := lines read. A file that cannot be read:
// "Filen <path> kan ikke åbnes !" and error 1.
void ReadKvpinitPar(int& error, SuiteTables& s = suite());

// --- mav.par: editor settings --------------------------------------------------------------

// Reads "<number> <value>" lines into table 1..68 (value = the rest of the line, trimmed;
// numbers outside 1..68 ignored, blank lines skipped; other entries untouched). Gives 0, or
// the 1-based number of the first line that does not begin with a number.
int ParseMavParLines(const QStringList& lines, MavParTable& table);
// Entries 1..68 in order: number right-aligned in 3, one blank, the value.
QStringList FormatMavParLines(const MavParTable& table);

// Converts the entries' texts into typed values: a missing or unconvertible value takes its
// default; flags are set unless the text is "0"; entry 34 is kept within 1..6; 24 and 25
// default to entry 8's value; the value shared by entries 20 and 38 comes from 38.
void MavTextsToSettings(const MavParTable& texts, MavSettings& settings);
// The reverse: flags "1"/"0", J/N entries "J"/"N", integers decimal, reals "%12.3f"
// (entry 19 "%12.4f", entry 32 its whole part), texts as held; entries 20 and 38 both get
// the shared value, entry 68 keeps its text.
void MavSettingsToTexts(const MavSettings& settings, MavParTable& texts);

// Empties mavPar, reads mav.par and converts every entry into mav (MavTextsToSettings).
// A missing file is no error: every entry takes its default. A file that cannot be read, or
// a line that does not begin with a number, gives error 1 without a message; the entries read
// before it keep their values. Logs " >> read_mav_par_file" and " << read_mav_par_file".
void read_mav_par_file(int& error, SuiteTables& s = suite());
// Converts mav back into mavPar and writes mav.par. A failure shows
// "Filen <path> kan ikke gemmes !".
bool SaveMavPar(SuiteTables& s = suite());

} // namespace kvp
