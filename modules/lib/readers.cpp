#include "modules/lib/readers.h"

#include <string>

#include "modules/lib/state.h"
#include "modules/lib/textutil.h"

namespace kvp::modlib {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The separators between fields: blank, comma and tab, and for integers also the slash.
// Tested inline: these run for every character of every record read.
bool is_separator(char c) {
    return c == ' ' || c == ',' || c == '\t';
}

bool is_int_separator(char c) {
    return is_separator(c) || c == '/';
}

// The first column at or after `from` that is not a separator; width + 1 when none is.
template <bool (*Separator)(char)> int32_t skip_separators(CText line, int32_t from) {
    const char* d = line.data();
    const int32_t n = line.width();
    int32_t c = std::max<int32_t>(from, 1);
    while (c <= n && Separator(d[c - 1]))
        ++c;
    return c;
}

// The first column at or after `from` that is a separator; width + 1 when none is.
template <bool (*Separator)(char)> int32_t find_stop(CText line, int32_t from) {
    const char* d = line.data();
    const int32_t n = line.width();
    int32_t c = from;
    while (c <= n && !Separator(d[c - 1]))
        ++c;
    return c;
}

} // namespace

int32_t rdrec_(int32_t unit, Text line, int32_t& record_type, int32_t& status) {
    // One line buffer that keeps its room from record to record: no allocation per line.
    thread_local std::string raw;
    const ReadStatus rs = lib().units.read_line(unit, raw);
    if (rs != ReadStatus::Ok) {
        status = static_cast<int32_t>(rs);
        return 0;
    }
    line.assign(raw);
    status = 0;
    // The record type is read from the line's first 80 columns, blank-padded.
    char work[80];
    Text(work).assign(line.view());
    int32_t position = 1, field_status = 0;
    rditas_(CText(work), record_type, position, field_status);
    const int32_t p = std::min({position, int32_t{80}, line.width()});
    for (int32_t c = 1; c <= p; ++c)
        line.col(c) = ' ';
    if (field_status != kFieldTaken) record_type = 8;
    return 0;
}

int32_t rdatas_(CText line, Text field, int32_t& position, int32_t& status) {
    field.blank();
    status = kFieldTaken;
    const int32_t n = line.width();
    const int32_t start = skip_separators<is_separator>(line, position);
    if (start > n) {
        if (position <= n) position = n + 1;
        status = kFieldNone;
        return 0;
    }
    position = start;
    const char missing_mark = lib().adm3.missing_text.c[0];
    if (line.col(start) == missing_mark && (start == n || line.col(start + 1) == ' ')) status = kFieldBad;
    const int32_t end = find_stop<is_separator>(line, start);
    field.assign(
        line.view().substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(end - start)));
    position = end;
    // Upper case of what was taken; the blanks after it have none.
    low2up_(field.sub(1, end - start));
    return 0;
}

int32_t rditas_(CText line, int32_t& value, int32_t& position, int32_t& status) {
    value = 0;
    status = kFieldTaken;
    const int32_t n = line.width();
    const int32_t start = skip_separators<is_int_separator>(line, position);
    if (start > n) {
        status = kFieldNone;
        value = -999;
        return 0;
    }
    auto bad = [&] {
        value = -999;
        status = kFieldBad;
        position = find_stop<is_int_separator>(line, start);
        return 0;
    };
    int32_t c = start;
    const char first = line.col(c);
    if (!is_digit(first) && first != '.' && first != '-' && first != '+') return bad();
    bool negative = false;
    if (first == '-' || first == '+') {
        if (c + 1 > n || !is_digit(line.col(c + 1))) return bad();
        negative = first == '-';
        ++c;
    }
    // A 32-bit value holds at most 2147483647, or 2147483648 before a minus sign.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    int64_t v = 0;
    for (; c <= n; ++c) {
        const char ch = line.col(c);
        if (ch == ' ' || ch == '.' || ch == ',' || ch == '*' || ch == '\t' || ch == '/') break;
        if (!is_digit(ch)) return bad();
        v = v * 10 + (ch - '0');
        if (v > limit) return bad();
    }
    value = static_cast<int32_t>(negative ? -v : v);
    position = c;
    return 0;
}

int32_t rdrtas_(CText line, double& value, int32_t& position, int32_t& status) {
    status = kFieldTaken;
    const int32_t n = line.width();
    const int32_t start = skip_separators<is_separator>(line, position);
    if (start > n) {
        status = kFieldNone;
        value = -999.999;
        return 0;
    }
    auto bad = [&] {
        value = -999.999;
        status = kFieldBad;
        position = find_stop<is_separator>(line, start);
        return 0;
    };
    int32_t c = start;
    const char first = line.col(c);
    if (!is_digit(first) && first != '.' && first != '-' && first != '+') return bad();
    bool negative = false;
    if (line.col(c) == '-' && c < n) {
        const char next = line.col(c + 1);
        if (next == '-' || next == ' ' || next == ',' || next == '*' || next == '\t') return bad();
        negative = true;
        ++c;
    }
    if (c <= n && line.col(c) == '+' && c < n) {
        const char next = line.col(c + 1);
        if (next == '+' || next == ' ' || next == ',' || next == '\t') return bad();
        ++c;
    }
    double whole = 0.0, fraction = 0.0, weight = 1.0;
    char stop = ' ';
    // The whole part in an integer while it has at most 15 digits: below 2^53 every step of
    // whole * 10 + digit is exact in a double too, so the value is the same, and the digits
    // do not wait on each other's floating-point multiply.
    int64_t whole_digits = 0;
    int counted = 0;
    for (; c <= n; ++c) {
        const char ch = line.col(c);
        if (!is_digit(ch)) { // (a digit is no stop: the common case is tested first)
            if (ch == ' ' || ch == '.' || ch == ',' || ch == '*' || ch == '\t' || ch == '/') {
                stop = ch;
                break;
            }
            return bad();
        }
        if (counted < 15) {
            whole_digits = whole_digits * 10 + (ch - '0');
            ++counted;
            continue;
        }
        if (counted == 15) {
            whole = static_cast<double>(whole_digits);
            ++counted;
        }
        whole = whole * 10.0 + (ch - '0');
    }
    if (counted <= 15) whole = static_cast<double>(whole_digits);
    if (c <= n && (stop == '.' || stop == '*' || stop == '/')) {
        for (++c; c <= n; ++c) {
            const char ch = line.col(c);
            if (!is_digit(ch)) {
                if (ch == ' ' || ch == ',' || ch == '*' || ch == '\t') break;
                return bad();
            }
            fraction += (ch - '0') * weight * 0.1;
            weight *= 0.1;
        }
    }
    value = whole + fraction + 1e-13;
    if (negative) value = -value;
    position = c;
    return 0;
}

} // namespace kvp::modlib
