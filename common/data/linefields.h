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
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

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

// ReadTextField on a view. When the field equals what word already holds, word is left as it
// is (so that a repeated code shares one string instead of allocating a new one).
template <typename Ch> void readText(Line<Ch> L, QString& word, int& pos, int& status) {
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

// ReadIntField on a view.
template <typename Ch> void readInt(Line<Ch> L, int32_t& value, int& pos, int& status) {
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

// ReadRealField on a view.
template <typename Ch> void readReal(Line<Ch> L, double& value, int& pos, int& status) {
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

// A line being written as Windows-1252 bytes (characters outside it become '?').
struct ByteSink {
    QByteArray& out;
    qsizetype size() const { return out.size(); }
    void put(char c) { out.append(c); }
    void put(const char* s, qsizetype n) { out.append(s, n); }
    void blanks(qsizetype n) {
        if (n > 0) out.append(n, ' ');
    }
    void insertBlanks(qsizetype at, qsizetype n) {
        if (n > 0) out.insert(at, n, ' ');
    }
    void text(QStringView t) {
        for (qsizetype i = 0; i < t.size(); ++i) {
            const char16_t u = t[i].unicode();
            if (u < 0x80) {
                out.append(char(u));
            } else if (QChar::isHighSurrogate(u) && i + 1 < t.size() && QChar::isLowSurrogate(t[i + 1].unicode())) {
                out.append('?');
                ++i;
            } else {
                const int b = platform::unicodeToCp1252(u);
                out.append(b < 0 ? '?' : char(b));
            }
        }
    }
};

// A line being written as UTF-16.
struct TextSink {
    QString& out;
    qsizetype size() const { return out.size(); }
    void put(char c) { out.append(QChar(char16_t(static_cast<unsigned char>(c)))); }
    void put(const char* s, qsizetype n) { out.append(QLatin1StringView(s, n)); }
    void blanks(qsizetype n) {
        if (n > 0) out.append(QString(n, u' '));
    }
    void insertBlanks(qsizetype at, qsizetype n) {
        if (n > 0) out.insert(at, QString(n, u' '));
    }
    void text(QStringView t) { out.append(t); }
};

inline constexpr int maxDecimals = 18;
inline constexpr int fixedBufferSize = 352; // sign, 309 digits of DBL_MAX, point, 18 decimals

// printf "%.<decimals>f" of x into buf (fixedBufferSize bytes); gives the length. Decimals
// are clamped to 0..18 as the number formatters do.
inline int fixedChars(char* buf, double x, int decimals) {
    decimals = std::clamp(decimals, 0, maxDecimals);
    static constexpr uint64_t scale[] = {1,      10,      100,      1000,      10000,
                                         100000, 1000000, 10000000, 100000000, 1000000000};
    if (decimals <= 9 && std::isfinite(x)) {
        const double ax = std::fabs(x);
        const double scaled = ax * exactPowersOf10[decimals]; // within half an ulp of the exact product
        if (scaled < 4503599627370496.0) {                     // 2^52: floor and fraction are exact
            const double whole = std::floor(scaled);
            const double fraction = scaled - whole;
            // Away from a tie the rounding of the exact value is that of the computed one.
            if (std::fabs(fraction - 0.5) > scaled * 4.5e-16 + 1e-300) {
                uint64_t n = uint64_t(whole) + (fraction > 0.5 ? 1 : 0);
                char* o = buf;
                if (std::signbit(x)) *o++ = '-';
                o = std::to_chars(o, o + 24, n / scale[decimals]).ptr;
                if (decimals > 0) {
                    uint64_t f = n % scale[decimals];
                    *o = '.';
                    for (int i = decimals; i >= 1; --i) {
                        o[i] = char('0' + f % 10);
                        f /= 10;
                    }
                    o += decimals + 1;
                }
                return int(o - buf);
            }
        }
    }
    return int(std::to_chars(buf, buf + fixedBufferSize, x, std::chars_format::fixed, decimals).ptr - buf);
}

template <typename Sink> void putDashes(Sink& out, int width) {
    for (int i = 0; i < width; ++i)
        out.put('-');
}

// FormatRealWD(width, decimals, x).
template <typename Sink> void putFixed(Sink& out, int width, int decimals, double x) {
    if (IsUndef(x)) return putDashes(out, width);
    char buf[fixedBufferSize];
    const int n = fixedChars(buf, x, decimals);
    out.blanks(width - n);
    out.put(buf, n);
}

// FormatInt(n, width).
template <typename Sink> void putInt(Sink& out, int32_t n, int width) {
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
    bool quote = t.isEmpty(), hasQuote = false;
    for (QChar c : t) {
        quote = quote || isSeparator(c.unicode());
        hasQuote = hasQuote || c == u'"';
    }
    if (quote) out.put('"');
    if (!hasQuote) {
        out.text(t);
    } else {
        for (qsizetype i = 0; i < t.size(); ++i)
            if (t[i] != u'"') out.text(t.mid(i, 1));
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
