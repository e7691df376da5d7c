#pragma once
// The user's web-service lists: mavwms.par (map services), mavwfs.par (feature services) and
// mavwcs.par (coverage services), one service a line, fields separated by ";".
//
// Text fields are written followed by "; " (an empty text as one blank, since the reader
// skips runs of ";" with nothing between them; a text holding ";" or starting with a double
// quote in double quotes, its quotes doubled, so that it reads back as one field), numeric
// fields followed by a bare ";". Flags are "1"/"0" (read with TextIsYes). The reals of a
// service's box are written whole (FormatRealExact), with at least 7 decimals for a box in
// degrees and 3 for one in metres, dashes when undefined, and read with "." whatever the
// locale. Fields are read in raw mode (case kept) and trimmed; fields missing at the end of a
// line read as empty texts, false flags and zero numbers (so an older line without queryable
// and infoFormat reads false and 0). The addresses of single requests (GetMapURL of a map
// service; GetFeatureURL, DescribeFeatureTypeURL, extraParams and noFilter of a feature
// service) follow the older fields at the end of the line.
//
// Passwords are stored sealed with the user's key (platform/secretstore.h); a stored value
// that does not unseal (a plain value of an older list, or one sealed with another key) is
// taken as it stands, and is written back unchanged when it already is in sealed form.
#include "common/data/suitestate.h"

#include <QString>

#include <optional>

namespace kvp {

// Reads one line into entry (entry is reset first; the fields that are not stored stay
// empty). Gives 0, or the line position (1-based) after a numeric field that
// does not hold a number.
int ParseWmsLine(const QString& line, WMS_Type& entry);
int ParseWfsLine(const QString& line, WFS_Type& entry);
int ParseWcsLine(const QString& line, WCS_Type& entry);

// The line of entry, the password sealed; nullopt when the password cannot be sealed (the
// user's key file cannot be made or is refused).
std::optional<QString> FormatWmsLine(const WMS_Type& entry);
std::optional<QString> FormatWfsLine(const WFS_Type& entry);
std::optional<QString> FormatWcsLine(const WCS_Type& entry);

// Reads the list file (found case-insensitively) into the table: blank lines are skipped,
// each other line fills the next entry from 0 up (lines beyond 51 entries are ignored); the
// count := entries read, the current index := 0, the list is marked loaded and ok := true.
// A missing file leaves the table as it was, ok false, no message. A file that cannot be read
// or a bad field shows "Fejl ved filen: <file> <entry index> <line position>" and gives ok
// false; the entries read before it stay and count, the list is not marked loaded.
void ReadWmsList(const QString& file, bool& ok, SuiteTables& s = suite());
void ReadWfsList(const QString& file, bool& ok, SuiteTables& s = suite());
void ReadWcsList(const QString& file, bool& ok, SuiteTables& s = suite());

// Writes entries 0..count-1, one line each, replacing the file atomically. A failure (also a
// password that cannot be sealed) shows "Filen <file> kan ikke gemmes !", gives ok false and
// leaves the old file as it was.
void SaveWmsList(const QString& file, bool& ok, const SuiteTables& s = suite());
void SaveWfsList(const QString& file, bool& ok, const SuiteTables& s = suite());
void SaveWcsList(const QString& file, bool& ok, const SuiteTables& s = suite());

// Where the list windows keep a list file: in the service-list folder (tovr.par entry 235)
// when that entry is not empty and the file exists there, else in the settings folder.
QString ServiceListPath(const QString& fileName, const SuiteTables& s = suite());

} // namespace kvp
