#pragma once
// The character-set conversions of the text editor window (menu "Tegn-konvertering").
#include <QString>

namespace kvp {

// The Danish letters of the DOS Nordic code page (865) as they appear when such a file is
// read as Windows-1252, turned into the Windows letters: U+008F "Å", U+009D "Ø", U+2018 "æ",
// U+2019 "Æ", U+2020 "å", U+203A "ø". Every other character is kept.
QString AsciiToWindows(const QString& text);
// The same table read the other way.
QString WindowsToAscii(const QString& text);
// The text encoded as UTF-8, each byte becoming one character (its Windows-1252 character).
QString WindowsToUtf8(const QString& text);
// The text as Windows-1252 bytes, decoded as UTF-8.
QString Utf8ToWindows(const QString& text);
// Percent-encoding of the UTF-8 bytes (letters, digits and "-._~" stay as they are).
QString UrlEncode(const QString& text);
QString UrlDecode(const QString& text);

} // namespace kvp
