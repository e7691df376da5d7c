#include "common/data/fieldreaders.h"

#include "common/data/undef.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <system_error>

namespace kvp {

namespace {

bool isWordSeparator(QChar c) {
    return c == u' ' || c == u'\t' || c == u',';
}
bool isSemicolon(QChar c) {
    return c == u';';
}
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

QChar upperAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
}

// Positions are int; a line beyond that size is read as if it ended there.
int lengthOf(const QString& line) {
    return int(std::min<qsizetype>(line.size(), INT_MAX - 1));
}

// Character at 1-based position p (1 <= p <= length).
QChar charAt(const QString& line, int p) {
    return line.at(p - 1);
}

template <typename Sep> int skipSeparators(const QString& line, int len, int p, Sep isSep) {
    p = std::max(p, 1);
    while (p <= len && isSep(charAt(line, p)))
        ++p;
    return p;
}

// First word separator at or after p, or length + 1.
int nextWordSeparator(const QString& line, int len, int p) {
    while (p <= len && !isWordSeparator(charAt(line, p)))
        ++p;
    return p;
}

// Shared body of the two text readers; quotes group only for the word reader.
template <typename Sep>
void readText(const QString& line, QString& text, int& pos, int& status, Sep isSep, bool quotesGroup) {
    const bool raw = status == fieldRawMode;
    text.clear();
    status = fieldOk;
    const int len = lengthOf(line);
    int p = skipSeparators(line, len, pos, isSep);
    if (p > len) {
        status = fieldEnd;
        pos = len + 1;
        return;
    }
    bool quoted = false;
    for (; p <= len; ++p) {
        const QChar c = charAt(line, p);
        if (quotesGroup && c == u'"') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && isSep(c)) break;
        text += raw ? c : upperAsciiLetter(c);
    }
    pos = p;
}

} // namespace

void ReadTextField(const QString& line, QString& word, int& pos, int& status) {
    readText(line, word, pos, status, isWordSeparator, true);
}

void ReadSemicolonField(const QString& line, QString& field, int& pos, int& status) {
    readText(line, field, pos, status, isSemicolon, false);
}

void ReadIntField(const QString& line, int32_t& value, int& pos, int& status) {
    value = undefInt;
    status = fieldOk;
    const int len = lengthOf(line);
    int p = skipSeparators(line, len, pos, isWordSeparator);
    if (p > len) {
        status = fieldEnd;
        pos = len + 1;
        return;
    }
    auto bad = [&](int at) {
        status = fieldBad;
        value = undefInt;
        pos = nextWordSeparator(line, len, at);
    };

    QChar c = charAt(line, p);
    bool negative = false;
    if (c == u'-' || c == u'+') {
        if (p + 1 > len || !isAsciiDigit(charAt(line, p + 1))) return bad(p);
        negative = c == u'-';
        ++p;
    } else if (!isAsciiDigit(c) && c != u'.') {
        return bad(p);
    }

    // The magnitude may reach 2^31 for a negative number; beyond the 32-bit range the
    // field is bad, but it is still scanned to its end so that the next field is found.
    const int64_t limit = negative ? int64_t(INT32_MAX) + 1 : int64_t(INT32_MAX);
    int64_t magnitude = 0;
    bool tooLarge = false;
    for (; p <= len; ++p) {
        c = charAt(line, p);
        if (isWordSeparator(c)) break;
        if (!isAsciiDigit(c)) return bad(p);
        if (!tooLarge) {
            magnitude = magnitude * 10 + (c.unicode() - u'0');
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

void ReadRealField(const QString& line, double& value, int& pos, int& status) {
    value = undefReal;
    status = fieldOk;
    const int len = lengthOf(line);
    int p = skipSeparators(line, len, pos, isWordSeparator);
    if (p > len) {
        status = fieldEnd;
        pos = len + 1;
        return;
    }
    auto bad = [&](int at) {
        status = fieldBad;
        value = undefReal;
        pos = nextWordSeparator(line, len, at);
    };

    QChar c = charAt(line, p);
    bool negative = false;
    if (c == u'-' || c == u'+') {
        if (p == len) return bad(p);
        const QChar after = charAt(line, p + 1);
        if (isWordSeparator(after) || after == c) return bad(p);
        negative = c == u'-';
        ++p;
    } else if (!isAsciiDigit(c) && c != u'.') {
        return bad(p);
    }

    // Collect the magnitude's characters and let the C library's locale-free parser round
    // it once, rather than summing powers of ten digit by digit.
    std::string text = "0";
    bool wholePartNonZero = false;
    for (; p <= len; ++p) {
        c = charAt(line, p);
        if (isWordSeparator(c) || c == u'.') break;
        if (!isAsciiDigit(c)) return bad(p);
        wholePartNonZero = wholePartNonZero || c != u'0';
        text += char(c.unicode());
    }
    if (p <= len && charAt(line, p) == u'.') {
        text += '.';
        for (++p; p <= len; ++p) {
            c = charAt(line, p);
            if (isWordSeparator(c)) break;
            if (!isAsciiDigit(c)) return bad(p);
            text += char(c.unicode());
        }
        if (text.back() == '.') text += '0';
    }

    double magnitude = 0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        if (wholePartNonZero) { // too large for a double
            status = fieldBad;
            pos = p;
            return;
        }
        magnitude = 0; // a fraction below the smallest double
    } else if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(magnitude)) {
        status = fieldBad;
        pos = p;
        return;
    }
    magnitude += 1e-13;
    value = negative ? -magnitude : magnitude;
    pos = p;
}

} // namespace kvp
