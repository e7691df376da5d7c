/*
 * Decides whether a point passes the catalogue filter, and keeps the ranges that decision rests
 * on. The ranges, their two counts and the on/off answer live in the library state, so a range
 * loaded in one call is still there for the next. They come from a filter file through `setfil2_`
 * or from the console through `setfil_`, and `filter_` then tests points against them. A count of
 * 0 means that kind of range restricts nothing. Both loaders use unit 14, so a file the dialogue
 * left open has to be closed before another is opened.
 */
#include "modules/lib/filter.h"

#include <algorithm>
#include <array>
#include <string>

#include "modules/lib/codes.h"
#include "modules/lib/files.h"
#include "modules/lib/format.h"
#include "modules/lib/messages.h"
#include "modules/lib/readers.h"
#include "modules/lib/state.h"
#include "modules/lib/textutil.h"
#include "modules/lib/writers.h"

namespace kvp::modlib {

namespace {

constexpr int32_t kFilterUnit = 14;
// Equals the array length 20 written out in `held` and `take_entry`; a larger value here alone
// would let the loops index past the arrays.
constexpr int32_t kMaxRanges = 20;

// Any answer other than the "no" text, a blank one included, leaves the filter on.
bool is_no(std::string_view v) {
    return same_text(v, lib().kvc6.no_text.view());
}

// Whether the range first..last holds v: texts of different significant lengths compare by
// length, texts of one length character by character.
bool range_holds(std::string_view first, std::string_view last, std::string_view v) {
    // With 90>1000, 500 passes because its length 3 lies between 2 and 4, 95 passes on the lower
    // bound alone, and 1200 fails on the upper bound. With 100>200, 1500 reaches the last line and
    // fails, being longer than both ends.
    const int32_t lf = last_nonblank(first), lt = last_nonblank(last), lv = last_nonblank(v);
    if (lf < lv && lv < lt) return true;
    if (lv == lf && lf == lt) return compare_text(first, v) <= 0 && compare_text(v, last) <= 0;
    if (lv == lf && lf != lt) return compare_text(v, first) >= 0;
    if (lv == lt && lf != lt) return compare_text(v, last) <= 0;
    return false;
}

template <int N>
bool held(const std::array<Fixed<N>, 20>& from, const std::array<Fixed<N>, 20>& to, int32_t count,
          std::string_view v) {
    // The count is shared state, so it is clamped to keep the index inside the arrays whatever it
    // holds.
    const int32_t n = std::clamp<int32_t>(count, 0, kMaxRanges);
    for (int32_t k = 0; k < n; ++k)
        if (range_holds(from[static_cast<std::size_t>(k)].view(), to[static_cast<std::size_t>(k)].view(), v))
            return true;
    return false;
}

// Splits "first>last" at its first ">" (a text without one is a single value).
template <int N> void set_range(Fixed<N>& from, Fixed<N>& to, std::string_view text) {
    // "100>200" gives 100 and 200, while "150" gives 150 twice, a range that holds just that
    // value. Only the first ">" splits: a second one stays in the upper text.
    const std::size_t gt = text.find('>');
    if (gt == std::string_view::npos) {
        from.set(text);
        to.set(text);
    } else {
        from.set(text.substr(0, gt));
        to.set(text.substr(gt + 1));
    }
}

// Resetting the counts is enough: the old texts stay in the arrays, but the test and the writer
// stop at the count.
void clear_ranges() {
    lib().filt2.number_range_count = 0;
    lib().filt2.code_range_count = 0;
}

std::string too_many_message() {
    return padded("FEJL: For mange punkter i katalog (max. " + format_int(kMaxRanges, 5) + " punkter i alt)",
                  80);
}

// Reads the filter file open on unit 14 into the ranges: 0 at its end, 2 at a read error or
// a 21st range of one kind (reported; the ranges read so far stay).
int32_t read_filter_file() {
    LibState& s = lib();
    for (;;) {
        char line[80];
        int32_t record_type = 0, status = 0;
        rdrec_(kFilterUnit, line, record_type, status);
        // Status 2 from `rdrec_` is the normal end of the file; other nonzero values are read
        // errors.
        if (status == 2) return 0;
        if (status != 0) {
            wrerr_("Fejl i format af katalog ", 2);
            return 2;
        }
        if (record_type != 47 && record_type != 48) continue;
        // A reference to the count of the line's own kind, so the limit below applies to each kind
        // separately: 20 number ranges and 20 code ranges fit together.
        int32_t& count = record_type == 47 ? s.filt2.number_range_count : s.filt2.code_range_count;
        // Tested before storing, so a file with exactly 20 ranges of a kind loads and the next one
        // of that kind is refused.
        if (count >= kMaxRanges) {
            wrerr_(too_many_message(), 2);
            return 2;
        }
        stgbln_(line);
        const std::string_view text(line, sizeof line);
        const auto k = static_cast<std::size_t>(count);
        if (record_type == 47)
            set_range(s.filt1.number_from[k], s.filt1.number_to[k], text);
        else
            set_range(s.filt1.code_from[k], s.filt1.code_to[k], text);
        ++count;
    }
}

// One line of a filter file: the type, then the value, or the first value without its
// blanks, ">" and the last value without its trailing blanks.
std::string range_line(std::string_view type, std::string_view from, std::string_view to) {
    // From "47", "100" and "200" comes "47 100>200"; equal ends give "47 100", which `set_range`
    // reads back as a single value.
    auto strip = [](std::string_view v) {
        const std::size_t f = v.find_first_not_of(' ');
        return f == std::string_view::npos ? std::string_view() : trim_right(v.substr(f));
    };
    std::string line(type);
    line += " ";
    line += strip(from);
    if (!same_text(from, to)) {
        line += ">";
        line += trim_right(to);
    }
    return std::string(trim_right(line));
}

// Console questions of the dialogue: the answer and its key code.
int32_t ask(std::string_view question, Text answer, int32_t prompt = 0) {
    // The key starts as 4, the code that ends the dialogue at the menu, so a console that leaves
    // it untouched makes `setfil_` return instead of asking again for ever.
    wrques_(question, 0);
    answer.blank();
    int32_t typed = 0, key = 4;
    rdchar_(answer, typed, prompt, key);
    return key;
}

// Reads the entry's fields into the ranges of one kind; status the last field status.
template <int N>
void take_entry(CText entry, std::array<Fixed<N>, 20>& from, std::array<Fixed<N>, 20>& to, int32_t& count,
                int32_t& status) {
    // The new entry replaces the old ranges of its kind. If the first field already gives a
    // nonzero status, the count stays 0 and that kind restricts nothing. After 20 fields the loop
    // stops without reading more.
    count = 0;
    int32_t position = 1;
    for (int32_t k = 0; k < kMaxRanges; ++k) {
        char field[160];
        rdatas_(entry, field, position, status);
        if (status != 0) return;
        set_range(from[static_cast<std::size_t>(k)], to[static_cast<std::size_t>(k)],
                  trim_right(std::string_view(field, sizeof field)));
        ++count;
    }
}

// The flag records that the dialogue itself opened unit 14, so calling this with nothing open does
// nothing.
void close_dialog_file() {
    FilterDialog& d = lib().filter_dialog;
    if (d.file_open != 0) lib().units.close(kFilterUnit);
    d.file_open = 0;
}

} // namespace

// A kind without ranges counts as passed. With "and" the other kind then decides alone; with "or"
// the point passes. If the combination is neither word, no point is rejected.
int32_t filter_(CText point_number, Text code, int32_t& rejected) {
    LibState& s = lib();
    rejected = 0;
    if (is_no(s.res7.filter_on_read.view())) return 0;
    const std::string number = padded(point_number.view(), 12);
    const bool and_combination = same_text(s.filt.filter_combination.view(), s.kvc6.and_word.view());
    const bool or_combination = same_text(s.filt.filter_combination.view(), s.kvc6.or_word.view());

    // The name "IGRTABEL" passes the number test whatever the ranges, but its code is still
    // tested.
    bool number_ok = s.filt2.number_range_count == 0 || same_text(number, "IGRTABEL") ||
                     held(s.filt1.number_from, s.filt1.number_to, s.filt2.number_range_count, number);
    bool code_ok = true;
    // With "and", a failed number already rejects the point, so the code is not split and stays
    // unaligned in the caller's text.
    if (number_ok || !and_combination) {
        if (s.filt2.code_range_count != 0) {
            char base[10];
            std::fill(std::begin(base), std::end(base), ' ');
            int32_t digit = 0, status = 0;
            findkod_(code, base, digit, status);
            // The ranges are compared with the base code that `findkod_` extracts, not with the
            // whole code.
            code_ok = held(s.filt1.code_from, s.filt1.code_to, s.filt2.code_range_count,
                           std::string_view(base, sizeof base));
        }
    }
    if (and_combination && !(number_ok && code_ok)) rejected = -1;
    if (or_combination && !number_ok && !code_ok) rejected = -1;
    return 0;
}

// The "-" test comes before the clearing, so that name leaves the ranges and the on/off answer as
// they were.
int32_t setfil2_(CText file_name, int32_t& status) {
    LibState& s = lib();
    status = 0;
    if (same_text(file_name.view(), "-")) return 0;
    clear_ranges();
    close_dialog_file();
    // An existing file is asked for: a missing filter file turns the filter off and makes
    // no empty file.
    int32_t open_status = 0;
    // `open_status` goes in as file kind 0 and comes back as the open status.
    opfile_(kFilterUnit, trim_right(file_name.view()), kOpenOld, open_status);
    if (open_status != kOpened) {
        status = 1;
        s.res7.filter_on_read.set(s.kvc6.no_text.view());
        return 0;
    }
    // Switched on before reading, so a faulty file leaves the filter on with the ranges read up to
    // the fault.
    s.res7.filter_on_read.set(s.kvc6.yes_text.view());
    status = read_filter_file();
    s.units.close(kFilterUnit);
    return 0;
}

// Number ranges go first. A failed write there ends the work at once, while a failed code line
// sets status 1 and the remaining code lines are still tried.
int32_t wr_filter_(int32_t unit, int32_t& status) {
    const LibState& s = lib();
    status = 0;
    if (is_no(s.res7.filter_on_read.view())) return 0;
    for (int32_t k = 0; k < std::clamp<int32_t>(s.filt2.number_range_count, 0, kMaxRanges); ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!write_record(unit,
                          range_line("47", s.filt1.number_from[i].view(), s.filt1.number_to[i].view()))) {
            status = 1;
            return 0;
        }
    }
    for (int32_t k = 0; k < std::clamp<int32_t>(s.filt2.code_range_count, 0, kMaxRanges); ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!write_record(unit, range_line("48", s.filt1.code_from[i].view(), s.filt1.code_to[i].view())))
            status = 1;
    }
    return 0;
}

// The ranges are cleared on entry, so leaving at the first question with the filter on lets every
// point pass. The menu returns after each fetch, save or entry, and numbers and codes can be set
// in turn.
int32_t setfil_(int32_t& status) {
    LibState& s = lib();
    FilterDialog& d = s.filter_dialog;
    status = 0;
    if (is_no(s.res7.filter_on_read.view())) return 0;
    clear_ranges();
    d.number_entry.set("");
    d.code_entry.set("");
    // Empties the entry texts but not the ranges: those set before leaving stay in force.
    auto leave = [&](int32_t with) {
        d.number_entry.set("");
        d.code_entry.set("");
        status = with;
        return 0;
    };

    for (;;) {
        char answer[160];
        const int32_t key = ask("Filter: 1-Pktnr, 2-Kode, 3-Hent, 4-Gem, <ENTER>-Forts\xe6t", answer);
        if (key == 1) continue;
        if (key == 2) return leave(2);
        if (key == 3) return leave(3);
        if (key == 4) return 0;
        const std::string_view choice = trim_right(std::string_view(answer, sizeof answer));

        if (choice == "3" || choice == "4") { // fetch or save a filter file
            const bool fetch = choice == "3";
            for (;;) {
                s.kvc8.filter_switch = 0;
                const int32_t name_key = ask("Indtast navn p\xe5 filter kat. < >", d.file_name);
                if (name_key == 1 || name_key == 3) continue;
                if (name_key == 2) return leave(2);
                if (name_key == 4) break;
                // A fetch that failed while reading leaves unit 14 open, so it is closed before
                // the unit is used again.
                close_dialog_file();
                // `opfile_` takes this variable as the file kind on entry; a 3 left from a missing
                // file in the last round would be read as kind 3.
                status = 0;
                opfile_(kFilterUnit, d.file_name, fetch ? kOpenOld : kOpenNew, status);
                wrchar_("Filter katalog : " + std::string(d.file_name.view()), 23);
                if (!fetch && status == kExistsNeedsConsent) {
                    char yes_no[1] = {' '};
                    for (;;) {
                        ask("Fil findes, skal den overskrives (J/N/T) ?  <N>", yes_no, 57);
                        const char a = yes_no[0];
                        if (a == s.kvc5.yes_letter.c[0] || a == s.kvc5.no_letter.c[0] || a == ' ' ||
                            a == s.kvc5.third_letter.c[0])
                            break;
                    }
                    // "No" or a blank goes back to the name question; the other two accepted
                    // letters go on to overwrite.
                    if (yes_no[0] == s.kvc5.no_letter.c[0] || yes_no[0] == ' ') continue;
                    // Overwriting: the file is written anew, none of its old lines kept.
                    status = 0;
                    // The suffix must end the whole name, hence the trimming; the stored name
                    // stays without it.
                    opfile_(kFilterUnit, std::string(trim_right(d.file_name.view())) + "/OW", kOpenNew,
                            status);
                    if (status == kOpened) d.file_open = 1;
                } else if (status == kAlreadyOpen) {
                    wrerr_("Fil er allerede \xe5"
                           "ben, pr\xf8v igen !",
                           2);
                    continue;
                } else if (status == kBadName) {
                    wrerr_("Ulovligt filnavn !", 2);
                    continue;
                } else if (status == kNoSuchFile) {
                    wrerr_("Fil findes ikke, pr\xf8v igen !", 2);
                    continue;
                } else if (status == kOpened) {
                    d.file_open = 1;
                }
                if (fetch) {
                    clear_ranges();
                    if (read_filter_file() != 0)
                        return leave(2); // the file stays open until the next fetch or save
                    close_dialog_file();
                } else {
                    wr_filter_(kFilterUnit, status);
                    close_dialog_file();
                }
                break;
            }
            continue;
        }

        // A choice other than 2, 3 or 4 is taken as point numbers.
        const bool codes = choice == "2";
        Fixed<160>& entry = codes ? d.code_entry : d.number_entry;
        entry.set("");
        for (;;) {
            char typed[160];
            const int32_t entry_key =
                ask(codes ? "Filter: Koder (<ENTER> for alle)" : "Filter: Pktnr. (<ENTER> for alle)", typed);
            if (entry_key == 1 || entry_key == 3) continue;
            if (entry_key == 2) return leave(2);
            // Key 0 alone takes over the typed text; after key 4 the entry stays empty.
            if (entry_key == 0) entry.set(std::string_view(typed, sizeof typed));
            break;
        }
        // Only the first 50 characters are shown, but the whole entry is read into ranges.
        if (!trim_right(entry.view()).empty())
            wrchar_(std::string(codes ? "Filter (punktkoder): " : "Filter (pktnr.): ") +
                        std::string(entry.view().substr(0, 50)),
                    23);
        if (codes)
            take_entry(entry, s.filt1.code_from, s.filt1.code_to, s.filt2.code_range_count, status);
        else
            take_entry(entry, s.filt1.number_from, s.filt1.number_to, s.filt2.number_range_count, status);
    }
}

} // namespace kvp::modlib
