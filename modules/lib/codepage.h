// Byte-level code-page helpers of the module library: the Danish letters of the DOS code
// pages 865/850, the Danish upper/lower casing, and Windows-1252 to and from UTF-8 (through
// the suite's one Windows-1252 table in platform/cp1252, built here without Qt).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kvp::modlib::codepage {

// Windows-1252 codes of the Danish letters.
inline constexpr unsigned char AE = 198, OE = 216, AA = 197, ae = 230, oe = 248, aa = 229;

// A Danish letter in the DOS code pages (865 and 850 agree on these six) becomes the same
// letter in Windows-1252; every other byte is returned unchanged.
unsigned char dos_to_windows(unsigned char c);

// Upper case of a to z and of å, æ, ø; every other byte unchanged (é, ä, ö, ü stay).
unsigned char upper_danish(unsigned char c);
// Lower case of A to Z and of Å, Æ, Ø; every other byte unchanged.
unsigned char lower_danish(unsigned char c);

// Windows-1252 bytes to UTF-8 (the five codes that Windows-1252 leaves undefined become the
// C1 control of the same value, so every byte survives the way there and back).
std::string cp1252_to_utf8(std::string_view bytes);

// UTF-8 to Windows-1252. A character that Windows-1252 cannot hold becomes "?". When the input
// is not valid UTF-8 it is returned unchanged and `valid` (if given) is set to false.
std::string utf8_to_cp1252(std::string_view utf8, bool* valid = nullptr);

} // namespace kvp::modlib::codepage
