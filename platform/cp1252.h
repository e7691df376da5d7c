#pragma once
// Windows-1252 <-> Unicode with our own table (Qt 6.4 has no such codec).
//
// The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// C1 control of the same value and back, so every byte survives a decode/encode round trip.
// Characters outside Windows-1252 encode as '?'.
//
// The std-only part is built without Qt as well (the module library shares the table);
// the Qt overloads exist only where Qt Core is linked.

#include <cstdint>
#include <string>
#include <string_view>

#ifdef QT_CORE_LIB
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#endif

namespace kvp::platform {

// The Unicode code point of one Windows-1252 byte (always within the BMP).
char16_t cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when Windows-1252 has none.
int unicodeToCp1252(char32_t codePoint);

// Windows-1252 bytes -> UTF-8.
std::string cp1252ToUtf8(std::string_view bytes);

// UTF-8 -> Windows-1252; unmappable code points and invalid UTF-8 bytes give '?'.
std::string utf8ToCp1252(std::string_view utf8);

// The code point of the well-formed UTF-8 sequence at s[i] and its length in bytes; 0 for
// bytes that do not start one (overlong forms, surrogates and values past U+10FFFF are not
// well-formed).
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& codePoint);
// True when the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view s);

#ifdef QT_CORE_LIB
QString decodeCp1252(QByteArrayView bytes);
// Unmappable characters give '?' (a surrogate pair gives one '?').
QByteArray encodeCp1252(QStringView text);
#endif

} // namespace kvp::platform
