/*
 * Edits fixed-width character fields in place: finding the non-blank span, justifying, changing
 * case, cutting to the first word, exchanging and recoding. The scan in chrnbl_ is what
 * last_nonblank, hjuster_ and, through last_nonblank, clean_ build on. Columns count from 1, so
 * code that indexes a std::string or the raw data shifts by one.
 */
#include "modules/lib/textutil.h"

#include <array>
#include <string>

#include "modules/lib/codepage.h"
#include "modules/lib/messages.h"

namespace kvp::modlib {

void chrnbl_(CText text, int32_t& first, int32_t& last) {
    first = 1;
    last = 1;
    bool seen = false;
    for (int32_t i = 1; i <= text.width(); ++i) {
        if (text.col(i) == ' ') continue;
        if (!seen) first = i;
        seen = true;
        last = i;
    }
}

int32_t last_nonblank(CText text) {
    int32_t first = 1, last = 1;
    chrnbl_(text, first, last);
    return last;
}

void stgbln_(Text text) {
    const int32_t n = text.width();
    int32_t s = 0;
    for (int32_t i = 1; i <= n && s == 0; ++i)
        if (text.col(i) != ' ') s = i;
    // s is 0 for a blank or empty text and 1 for one already at the left edge: neither needs
    // moving.
    if (s <= 1) return;
    for (int32_t i = s; i <= n; ++i) {
        const char ch = text.col(i);
        text.col(i) = ' ';
        // With s above 1 the target lies left of i, so no unread character is overwritten: "  AB"
        // has s = 3 and becomes "AB  ".
        text.col(i - s + 1) = ch;
    }
}

void hjuster_(Text text) {
    const int32_t n = text.width();
    if (n == 0) return;
    std::string work = padded(text.view(), 80);
    int32_t f = 1, l = 1;
    chrnbl_(CText(work), f, l);
    // chrnbl_ also answers 1, 1 for a single character in column 1, so blankness needs its own
    // test.
    const bool blank = work.find_first_not_of(' ') == std::string::npos;
    text.blank();
    if (blank) return;
    // Columns f..l of the work text end in column n; any that would fall before column 1 are lost.
    for (int32_t c = l; c >= f; --c) {
        // With n = 10 and l = 3, columns 3, 2, 1 go to 10, 9, 8.
        const int32_t target = n - (l - c);
        if (target < 1) break;
        text.col(target) = work[c - 1];
    }
}

void fill_(Text text, CText fill) {
    if (text.empty() || fill.empty()) return;
    for (int32_t i = 1; i <= text.width(); ++i)
        text.col(i) = fill.col(1);
}

void low2up_(Text text) {
    // Every field a record reader takes goes through here: a table of the mapping, not a call
    // per character.
    static const auto upper = [] {
        std::array<char, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[static_cast<std::size_t>(c)] = static_cast<char>(codepage::upper_danish(static_cast<unsigned char>(c)));
        return t;
    }();
    char* d = text.data();
    const int32_t n = text.width();
    bool high = false; // a byte of the upper half: å, æ, ø may be among them
    for (int32_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(d[i]);
        high |= c >= 0x80;
        // Bytes below 'a' wrap to huge unsigned values, so one comparison checks both ends of the
        // range.
        d[i] = static_cast<char>(static_cast<unsigned>(c - 'a') < 26u ? c - 32 : c);
    }
    if (high)
        for (int32_t i = 0; i < n; ++i)
            d[i] = upper[static_cast<unsigned char>(d[i])];
}

void up2low_(Text text) {
    for (int32_t i = 1; i <= text.width(); ++i)
        text.col(i) = static_cast<char>(codepage::lower_danish(static_cast<unsigned char>(text.col(i))));
}

void clean_(Text text, int32_t& kept) {
    const int32_t last = last_nonblank(text);
    int32_t k = last;
    for (int32_t i = 1; i <= last && i <= text.width(); ++i) {
        if (text.col(i) == ' ') {
            k = i - 1;
            break;
        }
    }
    // A leading blank stops the scan at i = 1 with k = 0; raising it to 1 keeps that one blank as
    // the word.
    if (k < 1) k = 1;
    const std::string word(text.view().substr(0, static_cast<std::size_t>(std::min(k, 80))));
    text.assign(word);
    kept = k;
}

void centex_(CText text) {
    // A text of 79 characters or more starts in column 1 and is cut at column 80.
    std::string line(80, ' ');
    // A width of 11 gives (80 - 11) / 2 = 34, so the text fills columns 34 to 44.
    int32_t c = (80 - text.width()) / 2;
    if (c < 1) c = 1;
    const std::string_view v = text.view();
    for (std::size_t i = 0; i < v.size() && c - 1 + i < line.size(); ++i)
        line[c - 1 + i] = v[i];
    wrchar_(CText(line), 1);
}

void ombytc_(Text first, Text second, Text work) {
    // Saves the old first before it is overwritten; a work narrower than first loses the tail.
    work.assign(first.view());
    first.assign(second.view());
    second.assign(work.view());
}

void ombyti_(int32_t& first, int32_t& second) {
    std::swap(first, second);
}

void ombytr_(double& first, double& second) {
    std::swap(first, second);
}

void dkdoswin_(Text text) {
    for (int32_t i = 1; i <= text.width(); ++i)
        text.col(i) = static_cast<char>(codepage::dos_to_windows(static_cast<unsigned char>(text.col(i))));
}

} // namespace kvp::modlib
