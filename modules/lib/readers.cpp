#include "modules/lib/readers.h"

#include <string>

#include "modules/lib/state.h"
#include "modules/lib/textutil.h"

namespace kvp::modlib {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The first column at or after `from` that is not in `skip`; width + 1 when none is.
int32_t skip_separators(CText line, int32_t from, std::string_view skip) {
    int32_t c = std::max<int32_t>(from, 1);
    while (c <= line.width() && skip.find(line.col(c)) != std::string_view::npos)
        ++c;
    return c;
}

// The first column at or after `from` that is in `stops`; width + 1 when none is.
int32_t find_stop(CText line, int32_t from, std::string_view stops) {
    int32_t c = from;
    while (c <= line.width() && stops.find(line.col(c)) == std::string_view::npos)
        ++c;
    return c;
}

} // namespace

int32_t rdrec_(int32_t unit, Text line, int32_t& record_type, int32_t& status) {
    std::string raw;
    const ReadStatus rs = lib().units.read_line(unit, raw);
    if (rs != ReadStatus::Ok) {
        status = static_cast<int32_t>(rs);
        return 0;
    }
    line.assign(raw);
    status = 0;
    const std::string work = padded(line.view(), 80);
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
    const int32_t start = skip_separators(line, position, " ,\t");
    if (start > n) {
        if (position <= n) position = n + 1;
        status = kFieldNone;
        return 0;
    }
    position = start;
    const char missing_mark = lib().adm3.missing_text.c[0];
    if (line.col(start) == missing_mark && (start == n || line.col(start + 1) == ' ')) status = kFieldBad;
    const int32_t end = find_stop(line, start, " ,\t");
    field.assign(
        line.view().substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(end - start)));
    position = end;
    low2up_(field);
    return 0;
}

int32_t rditas_(CText line, int32_t& value, int32_t& position, int32_t& status) {
    value = 0;
    status = kFieldTaken;
    const int32_t n = line.width();
    const int32_t start = skip_separators(line, position, " ,/\t");
    if (start > n) {
        status = kFieldNone;
        value = -999;
        return 0;
    }
    auto bad = [&] {
        value = -999;
        status = kFieldBad;
        position = find_stop(line, start, " ,/\t");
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
    const int32_t start = skip_separators(line, position, " ,\t");
    if (start > n) {
        status = kFieldNone;
        value = -999.999;
        return 0;
    }
    auto bad = [&] {
        value = -999.999;
        status = kFieldBad;
        position = find_stop(line, start, " ,\t");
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
    for (; c <= n; ++c) {
        const char ch = line.col(c);
        if (ch == ' ' || ch == '.' || ch == ',' || ch == '*' || ch == '\t' || ch == '/') {
            stop = ch;
            break;
        }
        if (!is_digit(ch)) return bad();
        whole = whole * 10.0 + (ch - '0');
    }
    if (c <= n && (stop == '.' || stop == '*' || stop == '/')) {
        for (++c; c <= n; ++c) {
            const char ch = line.col(c);
            if (ch == ' ' || ch == ',' || ch == '*' || ch == '\t') break;
            if (!is_digit(ch)) return bad();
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
