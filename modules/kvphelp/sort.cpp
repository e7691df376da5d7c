/*
 * Copies a catalogue with its point records in a chosen order. sort_catalogue() writes other
 * records straight to the output while reading and holds the points in memory, so in the result
 * the points follow all the rest, after a header. Two small sorts serve the orders: a stable
 * insertion sort, and an exchange pass whose result the insertion sort can refine. From the
 * opening of the output on, each exit closes both units.
 */
#include "modules/kvphelp/sort.h"

#include <optional>
#include <vector>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvphelp/helpcommon.h"

namespace kvp::help {

using namespace kvp::modlib;

namespace {

constexpr int32_t kInputUnit = 13;
constexpr int32_t kOutputUnit = 12;
constexpr std::size_t kMaxPoints = 5000;

// The length is measured on the code for kind 4 and on the number otherwise; only sort_by_length()
// uses it.
struct Entry {
    CataloguePoint point;
    int32_t length = 1; // last non-blank position of the number or the code
};

int32_t last_column(CText text) {
    int32_t first = 1, last = 1;
    chrnbl_(text, first, last);
    return last;
}

// Empty when the number does not read as numeric; sort_catalogue() checks this for all entries
// before it compares any.
std::optional<double> number_value(const Fixed<12>& number) {
    double v = 0;
    int32_t position = 1, status = 0;
    rdrtas_(number, v, position, status);
    if (status != 0) return std::nullopt;
    return v;
}

// Moves each entry up past the entries before it whose key is greater (stable).
template <class Less> void insertion_sort(std::vector<Entry>& e, Less less) {
    for (std::size_t j = 1; j < e.size(); ++j) {
        Entry moving = e[j];
        std::size_t k = j;
        // The comparison has to be strict: an equal key stops the move, which keeps equal entries
        // in their order.
        while (k > 0 && less(moving, e[k - 1])) {
            e[k] = e[k - 1];
            --k;
        }
        e[k] = moving;
    }
}

// Swaps every pair j < k that is out of order (not stable, as the catalogue order has it).
template <class Greater> void exchange_pass(std::vector<Entry>& e, Greater greater) {
    // Written as j + 1 because size() - 1 would wrap round to a huge value for an empty list.
    for (std::size_t j = 0; j + 1 < e.size(); ++j)
        for (std::size_t k = j + 1; k < e.size(); ++k)
            if (greater(e[j], e[k])) std::swap(e[j], e[k]);
}

// Sorts by text first and then by length. The second sort must be the stable one, so that entries
// of equal length stay in text order: 10, 9, 2 become 10, 2, 9 and then 2, 9, 10.
void sort_by_length(std::vector<Entry>& e, bool by_code) {
    exchange_pass(e, [&](const Entry& a, const Entry& b) {
        return by_code ? compare_text(a.point.code.view(), b.point.code.view()) > 0
                       : compare_text(a.point.number.view(), b.point.number.view()) > 0;
    });
    insertion_sort(e, [](const Entry& moving, const Entry& k) { return moving.length < k.length; });
}

// The code-system key of a code: its base and geometry digit in the order that groups codes
// by base (N the code length, T the code-system type).
Fixed<20> code_key(const Fixed<10>& code, int32_t n, int32_t t) {
    // Positions count from 1, and those outside the ten characters read as blank, so short codes
    // and large lengths need no tests below.
    auto at = [&](int32_t p) { return p >= 1 && p <= 10 ? code.c[static_cast<std::size_t>(p - 1)] : ' '; };
    auto cols = [&](int32_t from, int32_t to) {
        std::string s;
        for (int32_t p = from; p <= to; ++p)
            s += at(p);
        return s;
    };
    std::string key;
    // The digit leads the key here: with n = 3, "ABC.2" gives "2ABC".
    if (t == 1) {
        key = std::string(1, at(n + 2)) + cols(1, n);
    } else if (t == 2) {
        // Here the base leads: with n = 3, "ABC.123" gives "ABC123".
        key = cols(1, n) + cols(n + 2, n + 4);
    } else {
        const std::size_t dot = code.view().find('.');
        // The dot's position replaces n. For type 3, "12.345" has p = 3 and gives "LBNR412"; a
        // code with no dot, or with one in front, is its own key.
        const int32_t p = dot == std::string_view::npos ? 0 : static_cast<int32_t>(dot) + 1;
        if (p > 1)
            key = "LBNR" + std::string(1, at(t == 3 ? p + 2 : p + 4)) + cols(1, p - 1);
        else
            key = std::string(code.view());
    }
    Fixed<20> k(key);
    stgbln_(k);
    return k;
}

// A setting that is blank or not a digit gives the fallback.
int32_t setting_digit(const Fixed<1>& f, int32_t fallback) {
    const char c = f.c[0];
    return c >= '0' && c <= '9' ? c - '0' : fallback;
}


void close_both() {
    lib().units.close(kInputUnit);
    lib().units.close(kOutputUnit);
}

// Null for an unknown kind, which makes the caller keep the current program title.
const char* title_of(int32_t kind) {
    switch (kind) {
    case 1:
        return "Sortering: Punktnr (numerisk)";
    case 2:
        return "Sortering: Punktnr (l\xe6ngde)";
    case 3:
        return "Sortering: Punktkode (kodesys.)";
    case 4:
        return "Sortering: Punktkode (l\xe6ngde)";
    case 5:
        return "Sortering: Koordinater";
    default:
        return nullptr;
    }
}

} // namespace

void sort_catalogue(int32_t kind, CText folder, const std::string& input, const std::string& output) {
    LibState& s = lib();
    const char* title = title_of(kind);
    // Copied into its own string because it comes from shared state and is handed to
    // begin_export() below.
    const std::string kept_title(s.res1.program_title.trimmed());
    conv::begin_export(title ? title : kept_title, folder);
    conv::filter_without_criteria();
    if (!conv::open_or_report(kInputUnit, input, 1, 8)) return;
    if (!conv::open_or_report(kOutputUnit, output, -1, 3)) return close_both();
    // A refusal writes no points: an older catalogue of that name must not show through.
    s.units.end_here(kOutputUnit);

    std::vector<Entry> entries;
    char record[128];
    for (;;) {
        int32_t type = 0, status = 0;
        rdrec_(kInputUnit, record, type, status);
        if (status == 1) {
            wrerr_("Fejl i format af punktfil ! ", 1);
            return close_both();
        }
        if (status != 0) break;
        if (type != 6) {
            // The record goes out at once, with its type in the first two columns and without
            // trailing blanks.
            std::string line(record, sizeof record);
            line.replace(0, 2, format_int(type, 2).substr(0, 2));
            write_record(kOutputUnit, trim_right(line));
            continue;
        }
        if (entries.size() >= kMaxPoints) {
            wrerr_("For mange punkter i katalog ! (max.: " + format_int(kMaxPoints, 4) + " punkter.)", 1);
            return close_both();
        }
        Entry e{split_point(record)};
        // Filtered points are neither written nor included in the closing count.
        if (conv::filtered_out(e.point.number, e.point.code)) continue;
        e.length = last_column(kind == 4 ? CText(e.point.code) : CText(e.point.number));
        entries.push_back(e);
    }

    switch (kind) {
    case 1: {
        std::vector<double> values;
        // A single point is never compared, so its number need not be numeric.
        if (entries.size() > 1) {
            for (const Entry& e : entries) {
                const auto v = number_value(e.point.number);
                if (!v) {
                    wrerr_("Fejl: Punktnummer er ikke et tal", 1);
                    return close_both();
                }
            }
        }
        // Reading the values without a test relies on the check above.
        insertion_sort(entries, [](const Entry& moving, const Entry& k) {
            return *number_value(moving.point.number) < *number_value(k.point.number);
        });
        break;
    }
    case 2:
        sort_by_length(entries, false);
        break;
    case 3: {
        const int32_t n = setting_digit(s.siv2.code_length, 3), t = setting_digit(s.res6.code_system_type, 1);
        insertion_sort(entries, [&](const Entry& moving, const Entry& k) {
            return compare_text(code_key(moving.point.code, n, t).view(), code_key(k.point.code, n, t).view()) < 0;
        });
        break;
    }
    case 4:
        sort_by_length(entries, true);
        break;
    case 5:
        // The first coordinate weighs a million times the second: (1, 900000) gives 1900000 and
        // comes before (2, 5) with 2000005.
        exchange_pass(entries, [](const Entry& j, const Entry& k) {
            return 1000000.0 * k.point.first + k.point.second < 1000000.0 * j.point.first + j.point.second;
        });
        break;
    // An unknown kind leaves the points in input order.
    default:
        break;
    }

    wfilhead_(kOutputUnit);
    for (const Entry& e : entries)
        write_point(kOutputUnit, e.point);
    // Closed first: a write that fails only as the file is closed is then told by the message.
    close_both();
    closing_message(format_int(static_cast<int64_t>(entries.size()), 5) + "  punkter indl\xe6st og sorteret ...");
}

} // namespace kvp::help
