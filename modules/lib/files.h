// File names and opening: every file a module or the library reads or writes is opened here.
//
// A file is named by a unit number the caller chooses, a name (Windows-1252, blank-padded;
// trailing blanks are not part of it), an open mode and a file kind. A bare name gets the
// standard folder of its extension or kind (`getnavn_`); a name holding "\", "/" or ":"
// already has a folder. On disk the name is the UTF-8 path with "\" as "/", and an existing
// file is found whatever the letter case of its name ("TOVR.PAR" finds "tovr.par"); a new
// file gets the spelling it was asked for.
#pragma once

#include <cstdint>
#include <string>

#include "modules/lib/text.h"

namespace kvp::modlib {

// Open modes of `opfile_`.
inline constexpr int32_t kOpenNew = 0;         // must not exist (see the overwrite rule)
inline constexpr int32_t kOpenOld = 1;         // 1 to 999 but 10: must exist
inline constexpr int32_t kOpenSharedRead = 10; // must exist; read only
inline constexpr int32_t kOpenBytes = 1000;    // byte access, created when missing
inline constexpr int32_t kOpenBytes2 = 1010;   // byte access as well, created when missing
inline constexpr int32_t kOpenAppend = 2000;   // text, created when missing, written at its end
// Any negative mode: a text file created when missing, read and written from its start.

// Statuses of `opfile_`.
inline constexpr int32_t kOpened = 0;
inline constexpr int32_t kExistsNeedsConsent = 1;
inline constexpr int32_t kAlreadyOpen = 2;
inline constexpr int32_t kNoSuchFile = 3;
inline constexpr int32_t kBadName = 4;

// Completes `name` and opens it on `unit`. `kind_status` is the file kind (0 to 13) on entry
// and the status on return: 0 opened (or the name is "-": nothing opened), 1 a new file was
// asked for, it exists and overwriting needs consent, 2 the file is already open in the
// library, 3 an existing file was asked for and there is none, 4 the name is unusable or the
// open failed. A trailing "/OW" on the whole name allows overwriting; a trailing "/APPEND"
// opens for appending. A new file, or an existing one that may be overwritten, is opened
// empty. Files of kinds 2 to 10 that opened are recorded in the listing's catalogue table
// while `inikat_` has it on and it has room.
int32_t opfile_(int32_t unit, CText name, int32_t mode, int32_t& kind_status);

// Puts the standard folder before a bare file name: by the name's extension, else by entry
// `kind` of `folders`, else entry 1; the result is left-justified in `full_name`.
int32_t getnavn_(CText name, Text full_name, int32_t kind);

// Normalises a folder answer ("-" becomes blank; a missing closing "/" is added) and checks
// that a file can be made in it. status 0 good, 1 refused (reported " Directory findes ikke !").
int32_t chksti_(Text folder, int32_t& status);

// "JA"/"YES" become `yes_text`, "NEJ"/"NO" `no_text` (case-sensitive, blank-padded); status
// 0 when the answer is now one of the two, else 1 (the answer is then left as it was).
int32_t chk_sprog_(Text answer, int32_t& status);

// Reads the open unit to its end, so that the next line written is appended.
int32_t appfil_(int32_t unit);

// Copies the lines of one open unit to another (the first field of each line blanked, as
// `rdrec_` leaves it), then rewinds both. status 0 copied, 1 read error, 2 empty input.
int32_t copyf_(int32_t input_unit, int32_t output_unit, int32_t& status);

// Opens the instrument parameter table "INSTR.TAB" on unit 20 and reads up to 16 lines into
// `ipar1` and `ipar2`.
int32_t opparf_();

// The path on disk of a full file name: trailing blanks dropped, Windows-1252 as UTF-8, "\"
// as "/", each existing component found whatever its letter case. Empty for a blank name.
std::string disk_path(CText full_name);

} // namespace kvp::modlib
