#pragma once
// The two files that make a folder a project folder:
//
//   tovr.par  the project's numbered settings 1..261, one "<number> <value>" a line. Missing
//             entries take their built-in defaults; writing puts every entry back in number
//             order, the number right-aligned in 2 columns (1..99) or 3 (100..261), one blank
//             and the value (" 9 80", "100 JA").
//   tovr.adm  the job administration lines 1..10, each "<number> <text>"; written back as ten
//             catalogue info lines " 8  <text>". Line 6 is the job (currentJob).
//
// Both are Windows-1252 text with CR LF (LF read as well), looked up in the project folder
// without regard to case (TOVR.PAR is found as tovr.par). Writes are atomic: a failed write
// leaves the old file as it was and shows "Filen <path> kan ikke gemmes !"; a file that
// cannot be read shows "Filen <path> kan ikke åbnes !" and gives error 1.
//
// Built-in defaults that would name a drive-letter folder ("c:\kvp6\...") follow one rule:
// they are places in the user's data folder,
//   DefaultDataFolder() = "$XDG_DATA_HOME/Kvp/" (normally "~/.local/share/Kvp/"),
// because on Linux the program folder is read-only once installed while the default folder
// receives the user's files. So entry 51 (the standard folder) is DefaultDataFolder() and
// entry 140 (the geoid table) DefaultDataFolder() + "GEOIDER/DNN/MANAGER.TAB". Entry 260 (the
// projection library's data) is PROJ's own "/usr/share/proj", and entry 65 (the outside text
// editor) the first editor found on PATH (DefaultTextEditor()). Every other default is as the
// suite has always had it. The core never creates these folders.
//
// Folder settings are prefixes (they end with a separator); a '\' in an older file's folder
// setting is taken as '/' in the working values, the table keeps the text as read.
#include "common/data/suitestate.h"

#include <QString>
#include <QStringList>

#include <array>

namespace kvp {

using TovrParTable = std::array<kvppar_type, tovrParCount + 1>; // entry k at index k
using AdmLines = std::array<QString, admLineCount + 1>;         // line i at index i

// "<user data folder>/Kvp/", with a trailing '/'.
QString DefaultDataFolder();
// Absolute path of the first of $VISUAL, $EDITOR, gedit, kate, mousepad, xed, nano,
// xdg-open that is an executable on PATH (or an executable absolute path); "xdg-open" when
// none is.
QString DefaultTextEditor();
// The built-in default of entry 1..261 (ported as above); empty for any other number.
QString TovrParDefault(int entry);

// Entries whose value keeps its leading blanks on reading (column texts of lists).
bool TovrKeepsLeadingBlanks(int entry);

// Reads tovr.par lines into table.value (other entries untouched). A line holds an entry
// number, optionally after blanks, then one separating blank and the value (at most 255
// characters). Blank lines are skipped; a line whose number lies outside 1..261 belongs to no
// entry and is skipped. Gives 0 when every line was read, else the 1-based number of the
// first line that does not begin with a number (the lines before it have been stored).
int ParseTovrParLines(const QStringList& lines, TovrParTable& table);
// Gives every entry whose value is empty its default.
void FillTovrParDefaults(TovrParTable& table);
// The 261 lines of tovr.par for table.
QStringList FormatTovrParLines(const TovrParTable& table);
QString FormatTovrParLine(int entry, const QString& value);

// Reads up to ten tovr.adm lines into adm (all ten emptied first; the number of each line is
// read and ignored, the rest stored trimmed; blank lines skipped, lines after the tenth
// ignored). Gives 0, or the 1-based number of the first line that does not begin with a
// number.
int ParseTovrAdmLines(const QStringList& lines, AdmLines& adm);
// The ten lines " 8  <trimmed text>".
QStringList FormatTovrAdmLines(const AdmLines& adm);

// Full paths of the two files in s.settingsFolder (the spelling on disk when one exists in
// any case, else "tovr.par" / "tovr.adm"); an empty settingsFolder is the current folder.
QString TovrParPath(const SuiteTables& s = suite());
QString TovrAdmPath(const SuiteTables& s = suite());

// Both files exist in s.settingsFolder.
bool TovrFilesExist(const SuiteTables& s = suite());

// Reads tovr.par into s.tovrPar: every value and caption emptied, the file's entries read,
// defaults filled, ApplyTovrSettings. error 0 on success; 1 when the file cannot be read or a
// line does not begin with a number: the message "Filen <path> kan ikke åbnes !" is shown,
// the entries read so far keep their values and no defaults are filled.
void ReadTovrPar(int& error, SuiteTables& s = suite());
// Reads tovr.adm into s.admLines and sets s.currentJob to line 6; error as ReadTovrPar.
void ReadTovrAdm(int& error, SuiteTables& s = suite());

// Copies the working code system type into entry 70 and keptTexts into 249..258, then
// writes tovr.par. False (after the message) when the file cannot be written.
bool SaveTovrPar(SuiteTables& s = suite());
// Writes tovr.adm; false (after the message) when it cannot be written.
bool SaveTovrAdm(const SuiteTables& s = suite());

// Derives every working value of s from s.tovrPar: the file-kind tables (kinds 1..19 with
// their folder and extension settings, kinds 13..19 fixed extensions), angle unit,
// coordinate system and its axis order, UTM zone and hemisphere, decimals, page length,
// code length and code system type, earth radius, flags, column texts, working texts,
// folders, and the kept texts of entries 249..258. A number that does not convert gives 0.
void ApplyTovrSettings(SuiteTables& s = suite());

} // namespace kvp
