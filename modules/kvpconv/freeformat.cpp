/*
 * Converts up to five text files into one catalogue, line by line. Until a format is in force, a
 * line is taken as one of the suite's own records and copied by copy_record; afterwards
 * write_point turns each data line into a point. The format comes from the caller's format line or
 * from "!" lines in the data, and parse_format updates it in place, so it carries on from file to
 * file. fri2kvp drives this: it reads the list of names, opens all inputs, then the catalogue,
 * writes the header and comments, and finally the records.
 */
#include "modules/kvpconv/freeformat.h"

#include <algorithm>
#include <array>
#include <vector>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvpconv/raw_fields.h"

namespace kvp::conv::freeformat {

using namespace kvp::modlib;

namespace {

constexpr int32_t kListUnit = 25;
// Input files take consecutive units from here: five files use 12 to 16, just below the catalogue
// on 17. A higher file limit would need other unit numbers.
constexpr int32_t kFirstInputUnit = 12;
constexpr int32_t kCatalogueUnit = 17;
constexpr int32_t kLineWidth = 80;
constexpr int32_t kFormatFields = 10;
constexpr int32_t kNoField = 80; // an item the format does not name is read from column 80

// The values index the arrays of formats, texts and reals; kItems must stay last, as it gives
// their size.
enum Item { kNumber, kCode, kFirst, kSecond, kHeight, kOrigin, kItems };

struct ItemFormat {
    // 0 means that no format line has named the item; real field numbers start at 1.
    int32_t field = 0;
    int32_t from = kNoField, to = kNoField;
};

// The format in force: made fresh at every call and kept across the input files.
struct Format {
    std::array<ItemFormat, kItems> items;
    bool in_force = false, by_columns = false, numbered = false;
};

// One format line from the field at `position`: the n-th field names what the n-th field of
// the data lines holds; a field that names nothing only holds its place.
void parse_format(Format& f, std::string_view line, int32_t position) {
    static constexpr struct {
        std::string_view name;
        Item item;
    } names[] = {{"PKT", kNumber}, {"KOD", kCode}, {"OPR", kOrigin},
                 {"K1", kFirst},   {"K2", kSecond}, {"K3", kHeight}};
    const std::string l(line);
    for (int32_t n = 1; n <= kFormatFields; ++n) {
        char field[20];
        int32_t status = 0;
        rdatas_(CText(l), field, position, status);
        if (status == kFieldNone) break;
        const std::string_view text(field, 20);
        for (const auto& [name, item] : names) {
            if (!text.starts_with(name)) continue;
            ItemFormat& it = f.items[item];
            // The place in the format line is the place in the data line: "PKT X K1" puts the
            // number in field 1 and the first coordinate in field 3. A later format line changes
            // only the items it names; the others keep their earlier fields and ranges.
            it.field = n;
            const std::string_view behind = text.substr(name.size());
            column_range(behind, it.from, it.to);
            if (item == kNumber) {
                f.numbered = true;
                // The range behind PKT alone switches the whole format to columns. Ranges on other
                // items are stored, but write_point uses them only once this flag is set, and no
                // later format line clears it.
                if (behind.starts_with('(')) f.by_columns = true;
            }
            break;
        }
    }
    f.in_force = true;
}

bool is_text(Item item) {
    return item == kNumber || item == kCode || item == kOrigin;
}

// No width may exceed 12, the size of the buffer that write_point reads a text field into.
int32_t width_of(Item item) {
    return item == kCode ? 10 : 12;
}

// A data line as a point record of the items the format names.
void write_point(const Format& f, std::string_view line, int32_t& sequence) {
    std::array<std::string, kItems> texts;
    std::array<double, kItems> reals{};
    for (int i = 0; i < kItems; ++i) {
        const Item item = static_cast<Item>(i);
        const ItemFormat& it = f.items[item];
        // By columns, or not named: read from the item's own columns (column 80 when none).
        if (f.by_columns || it.field == 0) {
            const int32_t from = f.by_columns ? it.from : kNoField, to = f.by_columns ? it.to : kNoField;
            if (is_text(item))
                texts[item] = item_at(line, from, to, width_of(item));
            else
                reals[item] = number_at(line, from, to);
        }
    }
    if (!f.by_columns) {
        // The fields of the line in order, each read once: by the reader of the item that
        // names it, or stepped over (a one-character field is never upper-cased whole). Only
        // as far as the last field an item names.
        int32_t last = 0;
        // Stays 0 when no item is named, and the field loop below is then skipped.
        for (const ItemFormat& it : f.items)
            last = std::max(last, it.field);
        const CText l(line);
        int32_t position = 1;
        for (int32_t n = 1; n <= last; ++n) {
            const int32_t start = position;
            bool stepped = false;
            for (int i = 0; i < kItems; ++i) {
                const Item item = static_cast<Item>(i);
                if (f.items[item].field != n) continue;
                // Two format lines can give two items the same field number, so each reader begins
                // at the start of the field with a position of its own.
                int32_t at = start, status = 0;
                if (is_text(item)) {
                    char text[12];
                    rdatas_(l, Text(text, width_of(item)), at, status);
                    texts[item].assign(text, static_cast<std::size_t>(width_of(item)));
                } else {
                    rdrtas_(l, reals[item], at, status);
                    // A field without a usable number must end as a missing value, not as the 0
                    // that the array starts with.
                    if (status != kFieldTaken) reals[item] = kMissingReal;
                }
                // Only the first reader moves the line on; a second item on the same field must
                // not advance it again.
                if (!stepped) position = at;
                stepped = true;
            }
            if (!stepped) {
                char skip[1];
                int32_t status = 0;
                rdatas_(l, skip, position, status);
            }
        }
    }
    std::string number = texts[kNumber], code = texts[kCode];
    // Without a PKT item the points are numbered 1, 2, 3 and so on. The caller holds the sequence,
    // so numbering continues across the input files.
    if (!f.numbered) number = padded(std::to_string(++sequence), 12);
    // This block is shared library state; resetting it keeps values left by earlier work from
    // still standing there when the point is written.
    lib().poi2 = Poi2{};
    wpkt_(kCatalogueUnit, Text(number), Text(code), reals[kFirst], reals[kSecond], reals[kHeight],
          CText(texts[kOrigin]));
}

// A line of the suite's own records, read by its type's splitter and written again by its
// writer. Answers false when the line is not a record this conversion copies.
bool copy_record(std::string_view line) {
    std::string l(line);
    int32_t position = 1, status = 0, type = -999;
    // Leaves `position` behind the type number, which is where each splitter below goes on
    // reading.
    rditas_(CText(l), type, position, status);
    if (status != kFieldTaken) {
        wrerr_("Linje uden posttype er sprunget over: " + std::string(trim_right(line.substr(0, 40))), 2);
        return false;
    }
    constexpr int32_t u = kCatalogueUnit;
    char number[12], code[10];
    // Seven reals are what type 9 needs, the most of the types below; the others use the first
    // few.
    double r[7] = {};
    if (type == 8 || (type >= 80 && type <= 89)) {
        Text t(l);
        // `t` works on the characters of `l` itself, so blanking the type number here changes the
        // text that wkom_ then writes.
        t.sub(1, position - 1).blank();
        stgbln_(t);
        wkom_(u, CText(l));
        return true;
    }
    switch (type) {
    case 1: {
        char job[10], op[10], date[9], time[9], instrument[12];
        int32_t temperature = -999, pressure = -999;
        radm_(CText(l), position, job, op, date, time, temperature, pressure, instrument);
        wadm_(u, job, op, date, time, temperature, pressure, instrument);
        return true;
    }
    case 2: {
        int32_t i[4];
        rsta_(CText(l), position, number, code, r[0], i[0], i[1], i[2], i[3]);
        wsta_(u, number, code, r[0], i[0], i[1], i[2], i[3]);
        return true;
    }
    case 3:
        rken_(CText(l), position, number, code, r[0], r[1], r[2], r[3]);
        wken_(u, number, code, r[0], r[1], r[2], r[3]);
        return true;
    case 4:
        rdet_(CText(l), position, number, code, r[0], r[1], r[2], r[3], r[4], r[5]);
        wdet_(u, number, code, r[0], r[1], r[2], r[3], r[4], r[5]);
        return true;
    case 5:
        rort_(CText(l), position, number, code, r[0], r[1], r[2]);
        wort_(u, number, code, r[0], r[1], r[2]);
        return true;
    case 6: {
        char origin[12];
        rpkt_(CText(l), position, number, code, r[0], r[1], r[2], origin);
        wpkt_(u, number, code, r[0], r[1], r[2], CText(origin, 12));
        return true;
    }
    case 7:
        rniv_(CText(l), position, number, code, r[0], r[1]);
        wniv_(u, number, code, r[0], r[1]);
        return true;
    case 9:
        rmidf_(CText(l), position, r[0], r[1], r[2], r[3], r[4], r[5], r[6]);
        wmidf_(u, r[0], r[1], r[2], r[3], r[4], r[5], r[6]);
        return true;
    case 11: {
        char text[10];
        rna2000_(CText(l), position, number, r[0], r[1], r[2], r[3], r[4], text);
        // The splitter yields five reals, so the writer's last two are passed as missing.
        wna2000_(u, number, r[0], r[1], r[2], r[3], r[4], text, kMissingReal, kMissingReal);
        return true;
    }
    case 10:
        return true; // dropped, but counted
    default:
        wrerr_("Post type: " + format_int(type, 2) + " ikke fundet", 2);
        return false;
    }
}

} // namespace

// Takes the two numbers out of "(12-19)": the dash is at index 3 and the last non-blank at 6,
// which leaves "12" and "19". That last character is taken as the closing bracket and dropped.
// Text without an opening bracket, or with nothing behind the dash, leaves `from` and `to` as they
// were.
void column_range(std::string_view text, int32_t& from, int32_t& to) {
    if (!text.starts_with('(')) return;
    const std::size_t dash = text.find('-');
    const std::size_t last = text.find_last_not_of(' ');
    if (dash == std::string_view::npos || last <= dash) return;
    const std::string a(text.substr(1, dash - 1)), b(text.substr(dash + 1, last - dash - 1));
    int32_t position = 1, status = 0;
    rditas_(CText(a), from, position, status);
    position = 1;
    rditas_(CText(b), to, position, status);
}

void fri2kvp(int32_t file_count, int32_t format_source, CText folder, const std::string& format_line,
             const std::string& list_file, const std::string& catalogue) {
    begin_export("Frit format --> KVP", folder);
    LibState& s = lib();
    if (file_count < 1 || file_count > kMaxInputFiles) {
        wrerr_("Antal datafiler skal v\xe6re 1 til 5, ikke " + std::to_string(file_count), 1);
        return;
    }
    const std::string list(list_file);
    if (open_file(kListUnit, CText(list), 1, 0) != 0 || !s.units.is_open(kListUnit)) {
        wrerr_("TMP fil kan ikke findes !", 1);
        return;
    }
    std::vector<std::string> names;
    for (int32_t i = 0; i < file_count; ++i) {
        std::string name;
        // A list that is too short is reported but does not end the call: with 2 names for a count
        // of 3, those two files are still converted.
        if (s.units.read_line(kListUnit, name) != ReadStatus::Ok) {
            wrerr_("TMP fil n\xe6vner kun " + std::to_string(i) + " af " + std::to_string(file_count) + " filer",
                   1);
            break;
        }
        names.emplace_back(trim_right(padded(name, 255)));
    }
    s.units.close(kListUnit, true);

    // The inputs first, so that a missing data file never replaces an existing catalogue.
    std::vector<int32_t> units;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int32_t unit = kFirstInputUnit + static_cast<int32_t>(i);
        if (!open_or_report(unit, names[i], 1, 6)) return s.units.close_all();
        units.push_back(unit);
    }
    if (!open_or_report(kCatalogueUnit, catalogue, -1, 8)) return s.units.close_all();

    Format format;
    // Given here, the format applies from the first data line, though "!" lines can still change
    // it. Otherwise lines are copied as records until the first "!" line.
    if (format_source == 1) parse_format(format, padded(format_line, kLineWidth), 1);
    wfilhead_(kCatalogueUnit);
    for (const std::string& name : names)
        wkom_(kCatalogueUnit, CText("3==> Data fil: " + padded(name, 65)));

    int32_t counter = 0, sequence = 0;
    std::string raw;
    for (const int32_t unit : units) {
        // After a failed write this test also stops the loops of the remaining files at once, and
        // control falls through to the closing message.
        while (!write_failed()) {
            const ReadStatus rs = s.units.read_line(unit, raw);
            if (rs == ReadStatus::Error) wrerr_("Fejl ved l\xe6sning af datafil, resten er sprunget over", 1);
            // A read error ends only the current file; the next unit is still read.
            if (rs != ReadStatus::Ok) break;
            const std::string line = padded(raw, kLineWidth);
            char first[1]; // only whether the first field begins with "!"
            int32_t position = 1, status = 0;
            rdatas_(CText(line), first, position, status);
            // The status is tested first because `first` has no initial value and may hold nothing
            // when the line has no field.
            if (status != kFieldNone && first[0] == '!') {
                parse_format(format, line, position);
                continue;
            }
            if (format.in_force) {
                write_point(format, line, sequence);
                ++counter;
            } else if (copy_record(line)) {
                // Rejected lines are not counted, so the closing figure can be lower than the
                // number of lines read.
                ++counter;
            }
        }
    }
    s.units.close_all();
    count_message_out(counter, " poster konverteret ...");
}

} // namespace kvp::conv::freeformat
