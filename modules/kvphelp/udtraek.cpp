/*
 * Filters the point records of several catalogues and writes the accepted ones, changed, to a new
 * catalogue. The catalogue names and a thirteen-line parameter file are read first, then all
 * inputs are opened on consecutive units and the output after them. Each point passes the window,
 * the number ranges and the code ranges in that order, and only then gets its prefix, shifts and
 * origin, so the criteria apply to the values as read. All files go through the units of the
 * shared library state, which are closed on every way out once the inputs are opened.
 */
#include "modules/kvphelp/udtraek.h"

#include <array>
#include <vector>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvphelp/helpcommon.h"

namespace kvp::help {

using namespace kvp::modlib;

namespace {

constexpr int32_t kListUnit = 12;
constexpr int32_t kParameterUnit = 13;
constexpr int32_t kNewUnit = 14;
constexpr int32_t kFirstCatalogueUnit = 15; // and the four after it
// Tied to the unit numbers: catalogues take units 15 to 19, so a higher limit needs more free
// units after kFirstCatalogueUnit.
constexpr int32_t kMaxCatalogues = 5;
constexpr int32_t kMaxRanges = 25;

struct Range {
    std::string from, to;
};

struct Parameters {
    std::array<double, 9> numbers{}; // window X, Y, height (low, high), then the three shifts
    std::vector<Range> numbers_ranges, code_ranges;
    std::string prefix, origin;
};

// Cuts a parameter line into ranges, with `side` as the greatest length of a bound. Reading stops
// at an empty field, at a position that did not advance (which would otherwise loop on the same
// field), at kMaxRanges, or after a field that came with a status; that last field is still kept.
std::vector<Range> split_ranges(const std::string& line80, std::size_t side) {
    std::vector<Range> out;
    int32_t position = 1;
    while (static_cast<int32_t>(out.size()) < kMaxRanges) {
        char field[80];
        int32_t status = 0;
        const int32_t before = position;
        rdatas_(CText(line80), Text(field), position, status);
        const std::string f(trim_right(std::string_view(field, 80)));
        if (f.empty() || position <= before) break;
        const std::size_t gt = f.find('>');
        Range r;
        // "10>200" has its sign at index 2 and gives 10 and 200. Without a sign the minimum is
        // `side`, and both bounds become the same text, which the range rule treats as a single
        // value.
        r.from = f.substr(0, std::min(gt, side));
        r.to = gt == std::string::npos ? r.from : f.substr(gt + 1, side);
        out.push_back(r);
        if (status != 0) break;
    }
    return out;
}

Parameters read_parameters(const std::string& name) {
    LibState& s = lib();
    Parameters p;
    // Missing is the neutral value for bounds and shifts, so a parameter file that cannot be
    // opened leads to a plain copy of the points.
    p.numbers.fill(s.siv1.missing_value);
    if (conv::open_file(kParameterUnit, CText(name), 1, 0) != 0 || !s.units.is_open(kParameterUnit)) return p;
    std::array<std::string, 13> lines;
    // A short file leaves the remaining lines empty, and padding below makes them readable as
    // blank fields.
    for (std::string& l : lines)
        if (s.units.read_line(kParameterUnit, l) != ReadStatus::Ok) break;
    s.units.close(kParameterUnit);
    for (std::size_t i = 0; i < 9; ++i) {
        int32_t position = 1, status = 0;
        rdrtas_(CText(padded(lines[i], 255)), p.numbers[i], position, status);
    }
    p.numbers_ranges = split_ranges(padded(lines[9], 80), 12);
    p.code_ranges = split_ranges(padded(lines[10], 80), 10);
    p.prefix = std::string(trim_right(padded(lines[11], 10)));
    while (!p.prefix.empty() && p.prefix.front() == ' ')
        p.prefix.erase(0, 1);
    p.origin = padded(lines[12], 10);
    return p;
}

// Both bounds are inclusive, and a missing bound leaves its side open.
bool inside(double v, double low, double high) {
    return (miss_real_(low) || v >= low) && (miss_real_(high) || v <= high);
}

std::string_view span(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return trim_right(s);
}

// An empty list matches nothing, so callers must test for "no ranges given" before they ask.
bool in_any(std::string_view value, const std::vector<Range>& ranges) {
    for (const Range& r : ranges)
        if (in_extraction_range(value, r.from, r.to)) return true;
    return false;
}

} // namespace

// A value longer than `from` and shorter than `to` is inside without a look at its characters: 50
// lies in 1>100. At the length of one bound only that bound is compared, so for plain digits the
// result follows numeric order.
bool in_extraction_range(std::string_view value, std::string_view from, std::string_view to) {
    const std::string_view p = trim_right(value), f = trim_right(from), t = trim_right(to);
    if (f == t) return p == f;
    const std::size_t lp = p.size(), lf = f.size(), lt = t.size();
    if (lf < lp && lp < lt) return true;
    if (lp == lf && lf == lt) return compare_text(f, p) <= 0 && compare_text(p, t) <= 0;
    if (lp == lf) return compare_text(p, f) >= 0;
    if (lp == lt) return compare_text(p, t) <= 0;
    return false;
}

void extract_points(int32_t catalogue_count, CText folder, const std::string& list_file,
                    const std::string& parameter_file, const std::string& new_catalogue) {
    LibState& s = lib();
    conv::begin_export("Udtr\xe6k af punkter", folder);
    conv::filter_without_criteria();
    std::vector<std::string> names;
    if (conv::open_file(kListUnit, CText(list_file), 1, 0) == 0) {
        std::string line;
        for (int32_t i = 0; i < std::min(catalogue_count, kMaxCatalogues) &&
                            s.units.read_line(kListUnit, line) == ReadStatus::Ok;
             ++i)
            names.emplace_back(trim_right(line));
    }
    s.units.close(kListUnit);
    const Parameters par = read_parameters(parameter_file);

    // Closes the whole block of units, including those whose catalogue was never opened.
    auto close_all = [&] {
        for (int32_t u = 0; u < kMaxCatalogues; ++u)
            s.units.close(kFirstCatalogueUnit + u);
        s.units.close(kNewUnit);
    };
    for (std::size_t i = 0; i < names.size(); ++i)
        conv::open_file(kFirstCatalogueUnit + static_cast<int32_t>(i), CText(names[i]), 1, 8);
    if (!conv::open_or_report(kNewUnit, new_catalogue, -1, 8)) return close_all();
    wfilhead_(kNewUnit);

    int32_t written = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int32_t unit = kFirstCatalogueUnit + static_cast<int32_t>(i);
        if (!s.units.is_open(unit)) continue;
        char record[80];
        for (;;) {
            int32_t type = 0, status = 0;
            rdrec_(unit, record, type, status);
            // A format error ends the whole extraction, not just this catalogue. Points already
            // written stay in the new catalogue, but the closing message with the count is not
            // given.
            if (status == 1) {
                wrerr_("Fejl i format af fil !", 1);
                return close_all();
            }
            if (status != 0) break;
            if (type != 6) continue;
            CataloguePoint p = split_point(CText(record));
            const auto& n = par.numbers;
            // The window is tested before the shift: with an upper bound of 100 and a shift of 10,
            // a point at 95 is kept and written as 105.
            if (!inside(p.first, n[0], n[1]) || !inside(p.second, n[2], n[3]) || !inside(p.height, n[4], n[5]))
                continue;
            if (!par.numbers_ranges.empty() && !in_any(p.number.view(), par.numbers_ranges)) continue;
            if (!par.code_ranges.empty()) {
                // Ranges are matched against the base of the code, so the split-off digit plays no
                // part.
                Fixed<10> base, code = p.code;
                int32_t digit = 0;
                if (conv::split_code(code, base, digit) != 0) base = code; // not of the code system: as it is
                if (!in_any(base.view(), par.code_ranges)) continue;
            }
            // Blanks around the number are removed first, so that the prefix stands directly
            // against it.
            p.number.set(par.prefix + std::string(span(p.number.view())));
            // A missing coordinate is left alone; adding a shift would turn the missing mark into
            // an ordinary number.
            if (!miss_real_(n[6]) && !miss_real_(p.first)) p.first += n[6];
            if (!miss_real_(n[7]) && !miss_real_(p.second)) p.second += n[7];
            if (!miss_real_(n[8]) && !miss_real_(p.height)) p.height += n[8];
            if (!trim_right(par.origin).empty()) p.origin.set(par.origin);
            write_point(kNewUnit, p);
            ++written;
        }
    }
    close_all();
    closing_message("Der er skrevet i alt " + format_int(written, 4) + " punkter ");
}

} // namespace kvp::help
