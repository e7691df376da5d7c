/*
 * Turns one pass over a point catalogue into a sorted code table and a listing of the same codes.
 * make_code_table() sets the shared listing state and hands over to CodeCollection::run(), which
 * opens the units, loads the old table, counts codes while reading, sorts them, and only then
 * writes. The table layout is settled before the first row, because it depends on the codes of
 * both the catalogue and the old table. Table rows and listing lines come from the same loop, so
 * their order agrees. run() passes through close_units() on each way out.
 */
#include "modules/kvphelp/nykode.h"

#include <cstring>
#include <vector>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvphelp/helpcommon.h"
#include "modules/lib/writer_line.h"

namespace kvp::help {

using namespace kvp::modlib;

namespace {

constexpr int32_t kCatalogueUnit = 12;
constexpr int32_t kOldUnit = 13;
constexpr int32_t kNewUnit = 14;
constexpr int32_t kListingUnit = 15;
// Bounds both the rows kept from the old table and the distinct codes counted in the catalogue.
constexpr std::size_t kMaxCodes = 5000;

// One distinct code. The kind is that of the first record with the code; later records only raise
// the count, so a point and then a text with the same base give kind 1 and count 2.
struct Collected {
    Fixed<10> code;
    int32_t count = 0;
    int kind = 1; // 1 point, 2 line, 3 text
};

// Old-table rows with these codes are copied to the new table after the counted codes, whether or
// not the catalogue uses them.
bool reserved(std::string_view code) {
    for (std::string_view r : {"PKT", "KOD", "KOT", "OPR", "***"})
        if (same_text(code, r)) return true;
    return false;
}

// A code-table line in the six-column layout (marked "V6" in the table), for tables whose
// codes do not all fit the three columns of the older layout.
void write_wide_row(const conv::CodeRow& r) {
    // A blank value becomes a dash padded to the field's width, so an empty two-character key is
    // written as "-" and a blank.
    auto text_or_dash = [](std::string_view t, std::size_t width) {
        const std::string field = padded(t, width);
        return trim_right(field).empty() ? padded("-", width) : field;
    };
    detail::Line line(85);
    line.put(1, 6, text_or_dash(std::string_view(r.code, 10).substr(0, 6), 6));
    line.put(8, 9, text_or_dash(std::string_view(r.dsfl_key, 2), 2));
    line.put(11, 17, text_or_dash(std::string_view(r.dsfl_extra, 7), 7));
    line.integer(20, 22, r.accuracy, false);
    line.integer(24, 25, r.level, false);
    line.integer(27, 29, r.colour, false);
    line.integer(31, 31, r.line_style, false);
    line.integer(33, 34, r.line_weight, false);
    line.integer(36, 38, r.font, false);
    line.put(40, 45, text_or_dash(std::string_view(r.cell, 6), 6));
    // Height and width are held in hundredths: the 100 that default_row() sets is printed as 1.00.
    line.put(47, 53, format_real(r.text_height * 0.01, 7, 2));
    line.put(55, 61, format_real(r.text_width * 0.01, 7, 2));
    line.put(63, 81, text_or_dash(padded(std::string_view(r.description, 40), 20).substr(0, 19), 19));
    line.put(83, 85, text_or_dash(std::string_view(r.theme, 3), 3));
    write_record(kNewUnit, line.str());
}

// The caller passes the same flag for every row, since the table's header announces one layout for
// the whole file.
void write_row(const conv::CodeRow& r, bool wide) {
    if (wide) return write_wide_row(r);
    wcode_(kNewUnit, CText(r.code, 10), CText(r.dsfl_key, 2), CText(r.dsfl_extra, 7), r.accuracy, r.level, r.colour,
           r.line_style, r.line_weight, r.font, CText(r.cell, 6), r.text_height, r.text_width,
           CText(r.description, 20), CText(r.theme, 3));
}

// The line of a code that the old table does not hold: the whole code, no key, the kind
// and the count as its description.
conv::CodeRow default_row(const Collected& c) {
    // Fields not set here keep the defaults of CodeRow. The kind must be 1 to 3, as it indexes the
    // names below; collect() passes no other value.
    conv::CodeRow r;
    std::memcpy(r.code, c.code.c.data(), 10);
    r.level = 1;
    r.text_height = r.text_width = 100;
    const char* kinds[3] = {"PUNKT", "LINIE", "TEKST"};
    // Kind 2 with count 12 gives "LINIE" followed by 12 right-aligned in six places. That is 11
    // characters, well inside the 20 that the older layout writes.
    const std::string description = std::string(kinds[c.kind - 1]) + format_int(c.count, 6);
    std::memcpy(r.description, padded(description, 40).data(), 40);
    return r;
}

class CodeCollection {
  public:
    explicit CodeCollection(const NewCodeTableFiles& f) : files_(f) {}

    void run() {
        LibState& s = lib();
        // Without a catalogue the run ends here, before the new table and the listing are opened
        // in mode -1, which would replace existing files.
        if (!conv::open_or_report(kCatalogueUnit, files_.catalogue, 1, 8)) return close_units();
        bool old_used = false;
        // An old table that cannot be opened is treated like none at all: no message, and the
        // codes get default rows.
        if (!files_.old_table.empty() && files_.old_table[0] != '-')
            old_used = conv::open_file(kOldUnit, CText(files_.old_table), 1, 2) == 0 && s.units.is_open(kOldUnit);
        const bool table_open = conv::open_file(kNewUnit, CText(files_.new_table), -1, 2) == 0 && s.units.is_open(kNewUnit);
        s.adm2.listing_open =
            conv::open_file(kListingUnit, CText(files_.listing), -1, 4) == 0 && s.units.is_open(kListingUnit) ? 1 : 0;

        // Has to come before the width test and the rows below, which both look in old_.
        if (old_used) read_old_table();
        const bool read = collect();
        if (!read) {
            wrerr_("Fejl i format af punktkatalog ", 1);
            return close_units();
        }
        sort_codes();
        // One code longer than three characters, such as "ABCD", moves the whole table to the wide
        // layout. Old rows count here even if they are not written later.
        bool wide = false;
        for (const Collected& c : codes_)
            wide = wide || trim_right(c.code.view()).size() > 3;
        for (const conv::CodeRow& r : old_)
            wide = wide || trim_right(std::string_view(r.code, 10)).size() > 3;
        if (table_open) header(wide);
        listing_and_rows(wide);
        for (const conv::CodeRow& r : old_)
            if (reserved(std::string_view(r.code, 10))) write_row(r, wide);
        close_units();
        closing_message(" " + format_int(total_, 5) + " punkter/tekster l\xe6st");
    }

  private:
    // Lines that do not parse as a code row are passed over, and reading stops at the end of the
    // file or at kMaxCodes rows.
    void read_old_table() {
        init_code_tab_(kOldUnit);
        std::string line;
        while (lib().units.read_line(kOldUnit, line) == ReadStatus::Ok && old_.size() < kMaxCodes) {
            conv::CodeRow row;
            if (conv::read_code_row(CText(padded(line, 132)), row) != 0) continue;
            std::memset(row.description + 20, ' ', 20); // kept to its first 20 characters
            old_.push_back(row);
        }
    }

    // The total is raised before the search, so it also includes records whose code no longer
    // finds room. When the list is full, codes already in it go on being counted and the message
    // is given once.
    void count(const Fixed<10>& base, int kind) {
        ++total_;
        for (Collected& c : codes_)
            if (c.code.view() == base.view()) {
                ++c.count;
                return;
            }
        if (codes_.size() >= kMaxCodes) {
            if (!told_full_) wrerr_("Der er for mange koder i katalog, max. 5000 !", 1);
            told_full_ = true;
            return;
        }
        codes_.push_back({base, 1, kind});
    }

    // Returns false only for a format error (status 1); another non-zero status ends the reading
    // normally. Records other than points (6) and texts (10) are passed over.
    bool collect() {
        char record[132];
        for (;;) {
            int32_t type = 0, status = 0;
            rdrec_(kCatalogueUnit, record, type, status);
            if (status == 1) return false;
            if (status != 0) return true;
            if (type == 6) {
                CataloguePoint p = split_point(CText(record));
                Fixed<10> base;
                int32_t digit = 0;
                // A code that does not fit the code system counts as it is.
                if (conv::split_code(p.code, base, digit) != 0) base = p.code, digit = 0;
                // Points with digit 7 are left out of both the code counts and the total.
                if (digit == 7) continue;
                // Digit 0 makes the code a point code, any other remaining digit a line code.
                count(base, digit != 0 ? 2 : 1);
            } else if (type == 10) {
                Fixed<10> code, base;
                Fixed<80> text;
                double first = 0, second = 0, angle = 0, size = 0;
                int32_t position = 1, justification = 0, digit = 0;
                rtext_(CText(record), position, code, first, second, angle, size, justification, text);
                // For a text the digit is not used: the base alone is counted, always as kind 3.
                if (conv::split_code(code, base, digit) != 0) base = code;
                count(base, 3);
            }
        }
    }

    // A plain exchange sort, which need not be stable because count() keeps the codes distinct. A
    // full list of 5000 takes about 12.5 million comparisons.
    void sort_codes() {
        for (std::size_t i = 0; i + 1 < codes_.size(); ++i)
            for (std::size_t j = i + 1; j < codes_.size(); ++j)
                if (compare_text(codes_[j].code.view(), codes_[i].code.view()) < 0) std::swap(codes_[i], codes_[j]);
    }

    void header(bool wide) {
        const std::string date(lib().adm3.run_date.view());
        const std::string lines[6] = {"999   Kvp <--> DSFL <--> Intergraph kodetabel (" + date + ")",
                                      wide ? "999 V6" : "999",
                                      "999 %K %U       ACC LV CO LC WT FT  AC     TH      TW      BESKRIVELSE         TM",
                                      "999",
                                      "999 vv vvvvvvv  hhh hh hhh h hh hhh vvvvvv hhhh.hh hhhh.hh vvvvvvvvvvvvvvvvvvv vv",
                                      "999"};
        for (const std::string& l : lines)
            write_record(kNewUnit, l);
    }

    // The first matching row wins if the old table repeats a code; null makes the caller use a
    // default row or blanks.
    const conv::CodeRow* old_row(const Fixed<10>& code) const {
        for (const conv::CodeRow& r : old_)
            if (same_text(std::string_view(r.code, 10), code.view())) return &r;
        return nullptr;
    }

    void listing_and_rows(bool wide) {
        ColumnLine title(80);
        // The text before the name takes 29 columns, so 51 characters of the name fill the line to
        // exactly 80.
        title.put(1, " Punktkatalog oversigt, fil: " + files_.catalogue.substr(0, 51));
        wrres_(Text(title.str()), 1, 0);
        int32_t first = 0, last = 0;
        // The stars run from the first to the last non-blank column of the title. A ten-character
        // name ends in column 39, which gives 38 stars from column 2.
        chrnbl_(CText(title.str()), first, last);
        ColumnLine stars(80);
        stars.put(first, std::string(static_cast<std::size_t>(last - first + 1), '*'));
        list_line(stars);
        list_blank();
        ColumnLine head(80);
        head.put(1, " Kode       DSFL-Kode      Kode tekst                               Antal");
        list_line(head);
        list_blank();
        for (const Collected& c : codes_) {
            const conv::CodeRow* old = old_row(c.code);
            // The listing is written even if the table could not be opened.
            if (lib().units.is_open(kNewUnit)) write_row(old ? *old : default_row(c), wide);
            const std::string key = old ? std::string(old->dsfl_key, 2) : "  ";
            const std::string extra = old ? std::string(old->dsfl_extra, 7) : std::string(7, ' ');
            // A code unknown to the old table has blank fields in the listing; the default
            // description goes only into the table.
            const std::string description = old ? std::string(old->description, 20) : std::string(20, ' ');
            std::string text = " " + std::string(c.code.view()) + " ";
            // Both forms are 15 characters long, 2+7+6 and 2+2+4+7, which keeps the description
            // and count columns aligned.
            if (c.kind == 3) text += "%D" + extra + std::string(6, ' ');
            else text += "%K" + key + "  %U" + extra;
            text += description + std::string(21, ' ') + format_int(c.count, 5);
            ColumnLine line(80);
            line.put(1, text);
            list_line(line);
        }
        list_blank();
        ColumnLine total(80);
        // The 62 blanks put the total in columns 69 to 73, right under the counts.
        total.put(1, " I alt" + std::string(62, ' ') + format_int(total_, 5));
        list_line(total);
    }

    // Also called when some units were never opened, as after a failed catalogue.
    static void close_units() {
        for (int32_t unit : {kNewUnit, kListingUnit, kCatalogueUnit, kOldUnit})
            lib().units.close(unit);
        lib().adm2.listing_open = 0;
    }

    const NewCodeTableFiles& files_;
    std::vector<Collected> codes_;
    std::vector<conv::CodeRow> old_;
    int32_t total_ = 0;
    bool told_full_ = false;
};

} // namespace

// The listing is marked closed until run() has opened it, and its unit number must be in place
// before the first listing line.
void make_code_table(CText folder, const NewCodeTableFiles& files) {
    LibState& s = lib();
    conv::begin_export("Opret kodetabel fra katalog", folder);
    s.adm2.listing_open = 0;
    s.res2.listing_unit = kListingUnit;
    s.res2.page_number = 0;
    s.res2.line_number = 2;
    CodeCollection(files).run();
}

} // namespace kvp::help
