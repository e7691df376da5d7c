#pragma once
// Fast readers and writers of the fields of one record line, for the loops that read and
// write catalogues of millions of lines.
//
// The readers give exactly what ReadTextField, ReadIntField and ReadRealField give (status,
// value, position; see fieldreaders.h), but work on a view of the line: UTF-16 (QStringView)
// or Windows-1252 bytes (std::string_view), so a file can be read without making a QString
// of every line. Numbers are read with std::from_chars (or an exact shortcut for numbers of
// up to 15 digits), no locale and no heap. The writers give exactly what FormatRealWD,
// FormatInt, FormatRealTrim and IntOrDash give, written straight into a line (to_chars, or an
// exact shortcut), again without a heap allocation per field.
#include "common/data/fieldreaders.h"
#include "common/data/undef.h"
#include "platform/cp1252.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace kvp::linefields {

// ---- Lines ------------------------------------------------------------------------------

inline unsigned unitOf(char c) {
    return static_cast<unsigned char>(c);
}
inline unsigned unitOf(char16_t c) {
    return c;
}

// One line: Windows-1252 bytes (Ch = char) or UTF-16 code units (Ch = char16_t). Positions
// are 1-based as those of the field readers; a line longer than INT_MAX - 1 is read as if it
// ended there.
template <typename Ch> struct Line {
    const Ch* s = nullptr;
    int len = 0;
    unsigned at(int p) const { return unitOf(s[p - 1]); }
};

inline Line<char16_t> lineOf(QStringView v) {
    return {reinterpret_cast<const char16_t*>(v.utf16()), int(std::min<qsizetype>(v.size(), INT_MAX - 1))};
}
inline Line<char> lineOf(std::string_view v) {
    return {v.data(), int(std::min<std::size_t>(v.size(), INT_MAX - 1))};
}

inline bool isSeparator(unsigned c) {
    return c == ' ' || c == '\t' || c == ',';
}

// Character classes for the scanning loops: one table look-up per character.
enum : uint8_t {
    chSeparator = 1, // blank, tab, comma
    chSpecial = 2,   // double quote, or a byte of 0x80 and above (to be decoded)
    chLower = 4,     // a..z (upper-cased by the text reader)
};
inline constexpr auto charClasses = [] {
    std::array<uint8_t, 256> t{};
    t[' '] = t['\t'] = t[','] = chSeparator;
    t['"'] = chSpecial;
    for (int c = 'a'; c <= 'z'; ++c)
        t[std::size_t(c)] = chLower;
    for (int c = 0x80; c < 256; ++c)
        t[std::size_t(c)] = chSpecial;
    return t;
}();
inline uint8_t classOf(char c) {
    return charClasses[static_cast<unsigned char>(c)];
}
// UTF-16: characters outside ASCII need no decoding and belong to no class.
inline uint8_t classOf(char16_t c) {
    return c < 0x80 ? charClasses[c] : 0;
}
template <typename Ch> inline bool separatorAt(const Ch* s, int i) {
    return classOf(s[i]) & chSeparator;
}
inline bool isDigit(unsigned c) {
    return c - '0' < 10u;
}

template <typename Ch> int skipSeparators(Line<Ch> L, int p) {
    p = std::max(p, 1);
    while (p <= L.len && isSeparator(L.at(p)))
        ++p;
    return p;
}

template <typename Ch> int nextSeparator(Line<Ch> L, int p) {
    while (p <= L.len && !isSeparator(L.at(p)))
        ++p;
    return p;
}

// ---- Readers ----------------------------------------------------------------------------

inline char16_t decodeUnit(char c) {
    return platform::cp1252ToUnicode(static_cast<unsigned char>(c));
}
inline char16_t decodeUnit(char16_t c) {
    return c;
}

// ASCII units s[0..n) equal word.
inline bool sameText(const QString& word, const char* s, int n) {
    if (word.size() != n) return false;
    const char16_t* w = reinterpret_cast<const char16_t*>(word.utf16());
    for (int i = 0; i < n; ++i)
        if (w[i] != static_cast<unsigned char>(s[i])) return false;
    return true;
}
inline bool sameText(const QString& word, const char16_t* s, int n) {
    return word.size() == n && std::memcmp(word.utf16(), s, sizeof(char16_t) * std::size_t(n)) == 0;
}
inline QString textOf(const char* s, int n) {
    return QString::fromLatin1(s, n);
}
inline QString textOf(const char16_t* s, int n) {
    return QString(reinterpret_cast<const QChar*>(s), n);
}

// ReadTextField on a view, character by character (any field). When the field equals what
// word already holds, word is left as it is (so that a repeated code shares one string
// instead of allocating a new one).
template <typename Ch>
[[gnu::noinline]] void readTextExact(Line<Ch> L, QString& word, int& pos, int& status) {
    const bool raw = status == fieldRawMode;
    status = fieldOk;
    int p = skipSeparators(L, pos);
    if (p > L.len) {
        status = fieldEnd;
        pos = L.len + 1;
        word.clear();
        return;
    }
    const int b = p;
    bool quoted = false, changed = false;
    for (; p <= L.len; ++p) {
        const unsigned c = L.at(p);
        if (c == '"') {
            quoted = !quoted;
            changed = true;
            continue;
        }
        if (!quoted && isSeparator(c)) break;
        changed = changed || (!raw && c - 'a' < 26u) || (sizeof(Ch) == 1 && c >= 0x80);
    }
    pos = p;
    const Ch* first = L.s + (b - 1);
    const int n = p - b;
    if (!changed) {
        if (!sameText(word, first, n)) word = textOf(first, n);
        return;
    }
    QString out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        if (unitOf(first[i]) == '"') continue;
        char16_t u = decodeUnit(first[i]);
        if (!raw && u >= u'a' && u <= u'z') u = char16_t(u - 32);
        out.append(QChar(u));
    }
    if (out != word) word = std::move(out);
}

// ReadIntField on a view, character by character (any field).
template <typename Ch>
[[gnu::noinline]] void readIntExact(Line<Ch> L, int32_t& value, int& pos, int& status) {
    value = undefInt;
    status = fieldOk;
    int p = skipSeparators(L, pos);
    if (p > L.len) {
        status = fieldEnd;
        pos = L.len + 1;
        return;
    }
    auto bad = [&](int at) {
        status = fieldBad;
        value = undefInt;
        pos = nextSeparator(L, at);
    };
    unsigned c = L.at(p);
    bool negative = false;
    if (c == '-' || c == '+') {
        if (p + 1 > L.len || !isDigit(L.at(p + 1))) return bad(p);
        negative = c == '-';
        ++p;
    } else if (!isDigit(c) && c != '.') {
        return bad(p);
    }
    const int64_t limit = negative ? int64_t(INT32_MAX) + 1 : int64_t(INT32_MAX);
    int64_t magnitude = 0;
    bool tooLarge = false;
    for (; p <= L.len; ++p) {
        c = L.at(p);
        if (isSeparator(c)) break;
        if (!isDigit(c)) return bad(p);
        if (!tooLarge) {
            magnitude = magnitude * 10 + (c - '0');
            tooLarge = magnitude > limit;
        }
    }
    if (tooLarge) {
        status = fieldBad;
        pos = p;
        return;
    }
    value = int32_t(negative ? -magnitude : magnitude);
    pos = p;
}

inline constexpr double exactPowersOf10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// ReadRealField on a view, character by character (any field).
template <typename Ch>
[[gnu::noinline]] void readRealExact(Line<Ch> L, double& value, int& pos, int& status) {
    value = undefReal;
    status = fieldOk;
    int p = skipSeparators(L, pos);
    if (p > L.len) {
        status = fieldEnd;
        pos = L.len + 1;
        return;
    }
    auto bad = [&](int at) {
        status = fieldBad;
        value = undefReal;
        pos = nextSeparator(L, at);
    };
    unsigned c = L.at(p);
    bool negative = false;
    if (c == '-' || c == '+') {
        if (p == L.len) return bad(p);
        const unsigned after = L.at(p + 1);
        if (isSeparator(after) || after == c) return bad(p);
        negative = c == '-';
        ++p;
    } else if (!isDigit(c) && c != '.') {
        return bad(p);
    }

    // Digits [whole] [. [fraction]]; the mantissa is gathered on the way for the shortcut.
    uint64_t mantissa = 0;
    int significant = 0; // digits gathered from the first non-zero one on
    const int wholeBegin = p;
    bool wholePartNonZero = false;
    for (; p <= L.len; ++p) {
        c = L.at(p);
        if (isSeparator(c) || c == '.') break;
        if (!isDigit(c)) return bad(p);
        wholePartNonZero = wholePartNonZero || c != '0';
        if (significant < 20 && (significant > 0 || c != '0')) {
            mantissa = mantissa * 10 + (c - '0');
            ++significant;
        } else if (significant >= 20) {
            ++significant;
        }
    }
    const int wholeEnd = p;
    int fractionBegin = 0, fractionEnd = 0;
    const bool point = p <= L.len && L.at(p) == '.';
    if (point) {
        fractionBegin = ++p;
        for (; p <= L.len; ++p) {
            c = L.at(p);
            if (isSeparator(c)) break;
            if (!isDigit(c)) return bad(p);
            if (significant < 20 && (significant > 0 || c != '0')) {
                mantissa = mantissa * 10 + (c - '0');
                ++significant;
            } else if (significant >= 20) {
                ++significant;
            }
        }
        fractionEnd = p;
    }

    double magnitude = 0;
    const int fractionDigits = fractionEnd - fractionBegin;
    if (significant <= 19 && fractionDigits <= 22 && mantissa <= (uint64_t(1) << 53)) {
        // Both exact doubles: one correctly rounded division gives what from_chars gives.
        magnitude = double(mantissa) / exactPowersOf10[fractionDigits];
    } else {
        // "0" + whole [+ "." + fraction, "0" when empty], parsed as the general reader does.
        const std::size_t need = std::size_t(wholeEnd - wholeBegin) + std::size_t(fractionDigits) + 3;
        char small[128];
        std::string large;
        char* buf = small;
        if (need > sizeof small) {
            large.resize(need);
            buf = large.data();
        }
        char* o = buf;
        *o++ = '0';
        for (int i = wholeBegin; i < wholeEnd; ++i)
            *o++ = char(L.at(i));
        if (point) {
            *o++ = '.';
            for (int i = fractionBegin; i < fractionEnd; ++i)
                *o++ = char(L.at(i));
            if (fractionDigits == 0) *o++ = '0';
        }
        const auto [end, ec] = std::from_chars(buf, o, magnitude, std::chars_format::fixed);
        if (ec == std::errc::result_out_of_range) {
            if (wholePartNonZero) {
                status = fieldBad;
                pos = p;
                return;
            }
            magnitude = 0;
        } else if (ec != std::errc() || end != o || !std::isfinite(magnitude)) {
            status = fieldBad;
            pos = p;
            return;
        }
    }
    magnitude += 1e-13;
    value = negative ? -magnitude : magnitude;
    pos = p;
}

// ---- The readers: a shortcut for the usual field, the exact readers above for the rest ---

// Index (0-based) of the first character at or after 1-based position pos that is no
// separator, or len. Runs of blanks (the padding of fixed columns) are passed eight bytes
// (four UTF-16 units) at a time: the first unit that differs from a blank is found from the
// lowest set bit of the word XOR eight blanks.
template <typename Ch> [[gnu::always_inline]] inline int firstNonSeparator(Line<Ch> L, int pos) {
    int i = std::max(pos, 1) - 1;
    // Comma lines: the field follows the one separator that ended the field before.
    if (i + 1 < L.len && separatorAt(L.s, i) && !separatorAt(L.s, i + 1)) return i + 1;
    constexpr int step = int(8 / sizeof(Ch));
    constexpr uint64_t blanks = sizeof(Ch) == 1 ? 0x2020202020202020ULL : 0x0020002000200020ULL;
    while (i + step <= L.len) {
        uint64_t word;
        std::memcpy(&word, L.s + i, 8);
        const uint64_t other = word ^ blanks;
        if (other) {
            i += int(unsigned(__builtin_ctzll(other)) / (8 * sizeof(Ch)));
            if (!separatorAt(L.s, i)) return i;
            ++i; // a tab or a comma
            continue;
        }
        i += step;
    }
    while (i < L.len && separatorAt(L.s, i))
        ++i;
    return i;
}

// Index of the first separator at or after index j, or len; runs of dashes (missing values)
// are passed eight bytes or four UTF-16 units at a time.
template <typename Ch> [[gnu::always_inline]] inline int separatorFrom(Line<Ch> L, int j) {
    constexpr int step = int(8 / sizeof(Ch));
    constexpr uint64_t dashes = sizeof(Ch) == 1 ? 0x2D2D2D2D2D2D2D2DULL : 0x002D002D002D002DULL;
    while (j + step <= L.len) {
        uint64_t word;
        std::memcpy(&word, L.s + j, 8);
        const uint64_t other = word ^ dashes;
        if (other) {
            j += int(unsigned(__builtin_ctzll(other)) / (8 * sizeof(Ch)));
            break;
        }
        j += step;
    }
    while (j < L.len && !separatorAt(L.s, j))
        ++j;
    return j;
}

// A field that is a lone sign ("-", "+") or starts with two equal signs ("--", "++") is bad
// for both number readers: it is skipped up to the next separator. This is how missing
// values ("-", "----------") read.
template <typename Ch>
[[gnu::always_inline]] inline bool skipDashField(Line<Ch> L, int b, int& pos, int& status) {
    if (b >= L.len) return false;
    const unsigned c = unitOf(L.s[b]);
    if (c != '-' && c != '+') return false;
    if (b + 1 < L.len) {
        const unsigned after = unitOf(L.s[b + 1]);
        if (after != c && !(classOf(L.s[b + 1]) & chSeparator)) return false;
    }
    status = fieldBad;
    pos = separatorFrom(L, b + 1) + 1;
    return true;
}

// ReadTextField on a view (see readTextExact).
template <typename Ch>
[[gnu::always_inline]] inline void readText(Line<Ch> L, QString& word, int& pos, int& status) {
    const bool raw = status == fieldRawMode;
    const int b = firstNonSeparator(L, pos);
    // Quotes, letters to upper-case and bytes to decode take the exact reader.
    const uint8_t stop = uint8_t(chSeparator | chSpecial | (raw ? 0 : chLower));
    int j = b;
    for (; j < L.len; ++j) {
        const uint8_t k = classOf(L.s[j]);
        if (k & stop) {
            if (k & chSeparator) break;
            return readTextExact(L, word, pos, status);
        }
    }
    if (j == b) return readTextExact(L, word, pos, status); // end of line
    status = fieldOk;
    pos = j + 1;
    if (!sameText(word, L.s + b, j - b)) word = textOf(L.s + b, j - b);
}

// A few recent texts of one kind of field (codes, origins), so that the records of a
// drawing share one string per distinct code instead of allocating one each.
struct TextCache {
    std::array<QString, 16> entries{};
    unsigned next = 0;

    template <typename Ch> const QString* find(const Ch* s, int n) const {
        for (const QString& e : entries)
            if (sameText(e, s, n)) return &e;
        return nullptr;
    }
    void add(const QString& t) {
        entries[next] = t;
        next = (next + 1) % entries.size();
    }
};

// readText, taking an equal text from the cache (and adding a new one to it).
template <typename Ch>
[[gnu::always_inline]] inline void readTextCached(Line<Ch> L, QString& word, int& pos, int& status,
                                                  TextCache& cache) {
    const bool raw = status == fieldRawMode;
    const int b = firstNonSeparator(L, pos);
    const uint8_t stop = uint8_t(chSeparator | chSpecial | (raw ? 0 : chLower));
    int j = b;
    for (; j < L.len; ++j) {
        const uint8_t k = classOf(L.s[j]);
        if (k & stop) {
            if (k & chSeparator) break;
            readTextExact(L, word, pos, status);
            if (status == fieldOk) cache.add(word);
            return;
        }
    }
    if (j == b) return readTextExact(L, word, pos, status); // end of line
    status = fieldOk;
    pos = j + 1;
    if (sameText(word, L.s + b, j - b)) return;
    if (const QString* hit = cache.find(L.s + b, j - b)) {
        word = *hit;
        return;
    }
    word = textOf(L.s + b, j - b);
    cache.add(word);
}

// ReadIntField on a view (see readIntExact).
template <typename Ch>
[[gnu::always_inline]] inline void readInt(Line<Ch> L, int32_t& value, int& pos, int& status) {
    const int b = firstNonSeparator(L, pos);
    if (skipDashField(L, b, pos, status)) {
        value = undefInt;
        return;
    }
    int j = b;
    const bool negative = j < L.len && unitOf(L.s[j]) == '-';
    if (j < L.len && (negative || unitOf(L.s[j]) == '+')) ++j;
    const int digitsBegin = j;
    int32_t magnitude = 0;
    unsigned d;
    while (j < L.len && j - digitsBegin < 9 && (d = unitOf(L.s[j]) - '0') < 10u) {
        magnitude = magnitude * 10 + int32_t(d);
        ++j;
    }
    if (j == digitsBegin || (j < L.len && !separatorAt(L.s, j)))
        return readIntExact(L, value, pos, status); // no digits, a tenth digit, or a bad character
    value = negative ? -magnitude : magnitude;
    status = fieldOk;
    pos = j + 1;
}

// ReadRealField on a view (see readRealExact).
template <typename Ch>
[[gnu::always_inline]] inline void readReal(Line<Ch> L, double& value, int& pos, int& status) {
    const int b = firstNonSeparator(L, pos);
    if (skipDashField(L, b, pos, status)) {
        value = undefReal;
        return;
    }
    int j = b;
    const bool negative = j < L.len && unitOf(L.s[j]) == '-';
    if (j < L.len && (negative || unitOf(L.s[j]) == '+')) ++j;
    uint64_t mantissa = 0;
    unsigned d;
    const int wholeBegin = j;
    while (j < L.len && (d = unitOf(L.s[j]) - '0') < 10u) {
        mantissa = mantissa * 10 + d;
        ++j;
    }
    const int wholeDigits = j - wholeBegin;
    int fractionDigits = 0;
    if (j < L.len && unitOf(L.s[j]) == '.') {
        const int fractionBegin = ++j;
        while (j < L.len && (d = unitOf(L.s[j]) - '0') < 10u) {
            mantissa = mantissa * 10 + d;
            ++j;
        }
        fractionDigits = j - fractionBegin;
    }
    const int digits = wholeDigits + fractionDigits;
    // Up to 19 digits the mantissa is exact; up to 2^53 with up to 22 decimals one correctly
    // rounded division gives what from_chars gives.
    if (digits == 0 || digits > 19 || mantissa > (uint64_t(1) << 53) || (j < L.len && !separatorAt(L.s, j)))
        return readRealExact(L, value, pos, status);
    const double magnitude = double(mantissa) / exactPowersOf10[fractionDigits] + 1e-13;
    value = negative ? -magnitude : magnitude;
    status = fieldOk;
    pos = j + 1;
}

// The readers for callers outside the catalogue code.
inline void ScanTextField(QStringView line, QString& word, int& pos, int& status) {
    readText(lineOf(line), word, pos, status);
}
inline void ScanTextField(std::string_view cp1252, QString& word, int& pos, int& status) {
    readText(lineOf(cp1252), word, pos, status);
}
inline void ScanIntField(QStringView line, int32_t& value, int& pos, int& status) {
    readInt(lineOf(line), value, pos, status);
}
inline void ScanIntField(std::string_view cp1252, int32_t& value, int& pos, int& status) {
    readInt(lineOf(cp1252), value, pos, status);
}
inline void ScanRealField(QStringView line, double& value, int& pos, int& status) {
    readReal(lineOf(line), value, pos, status);
}
inline void ScanRealField(std::string_view cp1252, double& value, int& pos, int& status) {
    readReal(lineOf(cp1252), value, pos, status);
}

// ---- Writers ----------------------------------------------------------------------------

// The line of a sink: the first n units of a buffer that the caller keeps between lines (it
// only grows), so that writing a line allocates nothing.
template <typename C> struct SinkBuffer {
    std::basic_string<C>& buffer;
    std::size_t n = 0;

    explicit SinkBuffer(std::basic_string<C>& b) : buffer(b) {}
    qsizetype size() const { return qsizetype(n); }
    void clear() { n = 0; }
    void truncate(qsizetype size) { n = std::size_t(size); }
    [[gnu::noinline]] void grow(std::size_t k) { buffer.resize(std::max(buffer.size() * 2, n + k + 256)); }
    // Room for k more units at the end of the line (not yet counted in it).
    C* room(std::size_t k) {
        if (n + k > buffer.size()) [[unlikely]]
            grow(k);
        return buffer.data() + n;
    }
    // k units at the end of the line, for the caller to fill.
    C* claim(std::size_t k) {
        C* d = room(k);
        n += k;
        return d;
    }
};

// A line being written as Windows-1252 bytes (characters outside it become '?'); data() and
// size() give the line.
struct ByteSink : SinkBuffer<char> {
    explicit ByteSink(std::string& b) : SinkBuffer(b) {}
    const char* data() const { return buffer.data(); }
    void put(char c) {
        *room(1) = c;
        ++n;
    }
    // Fields are short: plain loops beat calls of memcpy and memset.
    void put(const char* s, qsizetype k) {
        char* d = room(std::size_t(k));
        for (qsizetype i = 0; i < k; ++i)
            d[i] = s[i];
        n += std::size_t(k);
    }
    void fill(qsizetype k, char c) {
        if (k <= 0) return;
        char* d = room(std::size_t(k));
        for (qsizetype i = 0; i < k; ++i)
            d[i] = c;
        n += std::size_t(k);
    }
    void blanks(qsizetype k) { fill(k, ' '); }
    void insertBlanks(qsizetype at, qsizetype k) {
        if (k <= 0) return;
        char* d = room(std::size_t(k));
        std::memmove(buffer.data() + at + k, buffer.data() + at, std::size_t(d - (buffer.data() + at)));
        std::memset(buffer.data() + at, ' ', std::size_t(k));
        n += std::size_t(k);
    }
    void text(QStringView t) {
        char* d = room(std::size_t(t.size()));
        const char16_t* u = reinterpret_cast<const char16_t*>(t.utf16());
        const qsizetype len = t.size();
        for (qsizetype i = 0; i < len; ++i) {
            const char16_t c = u[i];
            if (c < 0x80) {
                *d++ = char(c);
            } else if (QChar::isHighSurrogate(c) && i + 1 < len && QChar::isLowSurrogate(u[i + 1])) {
                *d++ = '?';
                ++i;
            } else {
                const int b = platform::unicodeToCp1252(c);
                *d++ = b < 0 ? '?' : char(b);
            }
        }
        n = std::size_t(d - buffer.data());
    }
};

// A line being written as UTF-16, in the same way.
struct TextSink : SinkBuffer<char16_t> {
    explicit TextSink(std::u16string& b) : SinkBuffer(b) {}
    void put(char c) {
        *room(1) = char16_t(static_cast<unsigned char>(c));
        ++n;
    }
    void put(const char* s, qsizetype k) {
        char16_t* d = room(std::size_t(k));
        for (qsizetype i = 0; i < k; ++i)
            d[i] = char16_t(static_cast<unsigned char>(s[i]));
        n += std::size_t(k);
    }
    void fill(qsizetype k, char c) {
        if (k <= 0) return;
        std::fill_n(room(std::size_t(k)), k, char16_t(static_cast<unsigned char>(c)));
        n += std::size_t(k);
    }
    void blanks(qsizetype k) { fill(k, ' '); }
    void insertBlanks(qsizetype at, qsizetype k) {
        if (k <= 0) return;
        char16_t* d = room(std::size_t(k));
        std::memmove(buffer.data() + at + k, buffer.data() + at,
                     std::size_t(d - (buffer.data() + at)) * sizeof(char16_t));
        std::fill_n(buffer.data() + at, k, u' ');
        n += std::size_t(k);
    }
    void text(QStringView t) {
        if (t.isEmpty()) return; // an empty view may have no data at all
        std::memcpy(room(std::size_t(t.size())), t.utf16(), std::size_t(t.size()) * sizeof(char16_t));
        n += std::size_t(t.size());
    }
    QString toString() const { return QString(reinterpret_cast<const QChar*>(buffer.data()), qsizetype(n)); }
};

inline constexpr int maxDecimals = 18;
inline constexpr int fixedBufferSize = 352; // sign, 309 digits of DBL_MAX, point, 18 decimals

// The shortcut of the fixed formatter: with decimals <= 9 and |x| * 10^decimals < 2^52, x
// rounded to decimals is n / 10^decimals with n the rounded scaled value, unless the scaled
// value lies within its rounding error of a tie (then printf's exact rounding decides, and
// the caller takes to_chars). Gives false when the shortcut does not apply.
inline bool fixedShortcut(double x, int decimals, uint64_t& n) {
    if (decimals > 9 || !std::isfinite(x)) return false;
    const double scaled = std::fabs(x) * exactPowersOf10[decimals]; // within half an ulp of the exact product
    if (!(scaled < 4503599627370496.0)) return false;               // 2^52: floor and fraction are exact
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (!(std::fabs(fraction - 0.5) > scaled * 4.5e-16 + 1e-300)) return false;
    n = uint64_t(whole) + (fraction > 0.5 ? 1 : 0);
    return true;
}

inline constexpr uint64_t exactScale[] = {1,      10,      100,      1000,      10000,
                                          100000, 1000000, 10000000, 100000000, 1000000000};

inline int digitCount(uint64_t v) {
    int k = 1;
    while (v >= 10) {
        v /= 10;
        ++k;
    }
    return k;
}

// Writes n / 10^decimals with its point (and a sign) backwards from end; gives the start.
template <typename C> inline C* writeScaled(C* end, uint64_t n, int decimals, bool negative) {
    C* p = end;
    uint64_t whole = n / exactScale[decimals];
    uint32_t fraction = uint32_t(n - whole * exactScale[decimals]);
    for (int i = 0; i < decimals; ++i) {
        *--p = C('0' + fraction % 10);
        fraction /= 10;
    }
    if (decimals > 0) *--p = C('.');
    if (whole < 4294967296ULL) {
        uint32_t w = uint32_t(whole);
        do {
            *--p = C('0' + w % 10);
            w /= 10;
        } while (w);
    } else {
        do {
            *--p = C('0' + whole % 10);
            whole /= 10;
        } while (whole);
    }
    if (negative) *--p = C('-');
    return p;
}

// printf "%.<decimals>f" of x into buf (fixedBufferSize bytes); gives the length. Decimals
// are clamped to 0..18 as the number formatters do.
inline int fixedChars(char* buf, double x, int decimals) {
    decimals = std::clamp(decimals, 0, maxDecimals);
    uint64_t n;
    if (fixedShortcut(x, decimals, n)) {
        const int len =
            int(std::signbit(x)) + digitCount(n / exactScale[decimals]) + (decimals ? decimals + 1 : 0);
        writeScaled(buf + len, n, decimals, std::signbit(x));
        return len;
    }
    return int(std::to_chars(buf, buf + fixedBufferSize, x, std::chars_format::fixed, decimals).ptr - buf);
}

template <typename Sink> [[gnu::always_inline]] inline void putDashes(Sink& out, int width) {
    out.fill(width, '-');
}

// FormatRealWD(width, decimals, x).
template <typename Sink>
[[gnu::always_inline]] inline void putFixed(Sink& out, int width, int decimals, double x) {
    if (IsUndef(x)) return putDashes(out, width);
    uint64_t scaled;
    const int d = std::clamp(decimals, 0, maxDecimals);
    if (fixedShortcut(x, d, scaled)) {
        // Straight into the line: padding, then the digits written from the end.
        const bool negative = std::signbit(x);
        const int len = int(negative) + digitCount(scaled / exactScale[d]) + (d ? d + 1 : 0);
        const int pad = std::max(width - len, 0);
        auto* o = out.claim(std::size_t(pad + len));
        for (int i = 0; i < pad; ++i)
            o[i] = ' ';
        writeScaled(o + pad + len, scaled, d, negative);
        return;
    }
    char buf[fixedBufferSize];
    const int len = fixedChars(buf, x, decimals);
    out.blanks(width - len);
    out.put(buf, len);
}

// FormatInt(n, width).
template <typename Sink> [[gnu::always_inline]] inline void putInt(Sink& out, int32_t n, int width) {
    if (IsUndefInt(n)) return putDashes(out, width);
    char buf[16];
    const int len = int(std::to_chars(buf, buf + sizeof buf, n).ptr - buf);
    out.blanks(width - len);
    out.put(buf, len);
}

// IntOrDash(n).
template <typename Sink> void putIntOrDash(Sink& out, int32_t n) {
    if (IsUndefInt(n)) return out.put('-');
    char buf[16];
    out.put(buf, std::to_chars(buf, buf + sizeof buf, n).ptr - buf);
}

// FormatRealTrim(width, decimals, x): the fixed text without blanks, only the whole part when
// the fraction is below 10^-decimals, "-" when undefined.
template <typename Sink> void putRealTrim(Sink& out, int /*width*/, int decimals, double x) {
    if (IsUndef(x)) return out.put('-');
    decimals = std::clamp(decimals, 0, maxDecimals);
    const double whole = decimals == 0 ? std::nearbyint(x) : std::trunc(x);
    char buf[fixedBufferSize];
    if (decimals == 0 || std::fabs(x - whole) < std::pow(10.0, -decimals)) {
        if (whole == 0) return out.put('0');
        return out.put(buf, fixedChars(buf, whole, 0));
    }
    out.put(buf, fixedChars(buf, x, decimals));
}

// A text field of a record line as the readers will take it back: a text that is empty or
// holds a separator is put in double quotes; double quotes in the text are left out (the
// readers could not give them back, and they would join the fields that follow).
template <typename Sink> void putField(Sink& out, QStringView t) {
    // The usual field: plain ASCII without separators or quotes, copied as it stands.
    const char16_t* src = reinterpret_cast<const char16_t*>(t.utf16());
    const qsizetype len = t.size();
    if (len > 0) {
        auto* o = out.claim(std::size_t(len));
        qsizetype i = 0;
        for (; i < len; ++i) {
            const char16_t c = src[i];
            if (c >= 0x80 || (charClasses[c] & (chSeparator | chSpecial))) break;
            o[i] = static_cast<std::remove_reference_t<decltype(*o)>>(c);
        }
        if (i == len) return;
        out.truncate(out.size() - len);
    }
    uint8_t classes = 0;
    const char16_t* u = reinterpret_cast<const char16_t*>(t.utf16());
    for (qsizetype i = 0; i < t.size(); ++i)
        classes |= classOf(u[i]);
    const bool quote = t.isEmpty() || (classes & chSeparator);
    if (quote) out.put('"');
    if (!(classes & chSpecial)) { // no double quote
        out.text(t);
    } else {
        for (qsizetype i = 0; i < t.size(); ++i)
            if (u[i] != u'"') out.text(t.mid(i, 1));
    }
    if (quote) out.put('"');
}

// Text field left-aligned in n characters; a longer one is written whole.
template <typename Sink> void putFieldLeft(Sink& out, QStringView t, int n) {
    const qsizetype start = out.size();
    putField(out, t);
    out.blanks(n - (out.size() - start));
}

// Text field right-aligned in n characters; a longer one is written whole.
template <typename Sink> void putFieldRight(Sink& out, QStringView t, int n) {
    const qsizetype start = out.size();
    putField(out, t);
    out.insertBlanks(start, n - (out.size() - start));
}

} // namespace kvp::linefields
