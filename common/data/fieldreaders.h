#pragma once
// Field readers that take the lines of the suite's text files apart.
//
// Positions are 1-based character positions in the line; each reader starts at pos, skips
// separators, reads one field and leaves pos on the separator that ended it (length + 1 at
// the end of the line), so the next call reads the next field. The status is
//   fieldOk  (0)  a field was read,
//   fieldBad (1)  the field held a character that does not belong to it (value = marker),
//   fieldEnd (-1) only separators, or nothing, remained; pos is then length + 1.
// A bad field is skipped up to the next separator. Any input is safe: the readers never
// raise, never read outside the line and always move pos forward or report fieldEnd.
// Numbers use "." as decimal mark whatever the locale.
#include <QString>

#include <cstdint>

namespace kvp {

inline constexpr int fieldOk = 0;
inline constexpr int fieldBad = 1;
inline constexpr int fieldEnd = -1;
// Status value to pass into ReadTextField / ReadSemicolonField to keep the case of letters.
inline constexpr int fieldRawMode = 99;

// One word separated by tab, blank or comma; double quotes group a word with separators and
// are dropped. On entry status is the case mode: fieldRawMode keeps the characters, any other
// value upper-cases a to z (only those; Danish letters keep their case). Status is
// overwritten, so a caller that wants raw text sets it before every call.
void ReadTextField(const QString& line, QString& word, int& pos, int& status);

// One field separated by ";" (runs of ";" are skipped, so an empty field is never returned);
// blanks belong to the field, quotes have no meaning; the same case mode as ReadTextField.
void ReadSemicolonField(const QString& line, QString& field, int& pos, int& status);

// One decimal integer separated by tab, blank or comma, with an optional sign directly
// before its digits. A field that is not such a number, or whose value does not fit 32 bits,
// is bad; failure gives undefInt.
void ReadIntField(const QString& line, int32_t& value, int& pos, int& status);

// One decimal real ([sign] digits [. digits], no exponent), separated as ReadIntField. The
// value read carries an addend of 1e-13 on its magnitude (so that truncating a value read as
// 2.3 never gives 2.299...). A lone "." reads as 1e-13. Failure gives undefReal; a number too
// large for a double is bad.
void ReadRealField(const QString& line, double& value, int& pos, int& status);

} // namespace kvp
