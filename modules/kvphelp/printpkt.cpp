/*
 * Gathers the points of several catalogues in the library's reference arrays and prints them as
 * 132-column lines. CoordinateListing::run() reads the catalogue names and column settings, loads
 * the points and then the code texts, and lets points() write the lines. Headings and values both
 * go through put(), so one column setting governs them alike. Numbers too wide for their column
 * set a flag that finish() turns into a single warning.
 */
#include "modules/kvphelp/printpkt.h"

#include <array>
#include <vector>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvphelp/helpcommon.h"

namespace kvp::help {

using namespace kvp::modlib;

namespace {

constexpr int32_t kListUnit = 12;
constexpr int32_t kCatalogueUnit = 13;
constexpr int32_t kCodeUnit = 14;
constexpr int32_t kListingUnit = 15;
constexpr int32_t kColumnsUnit = 16;
constexpr std::size_t kMaxCodes = 5000;

// Columns count from 1 and the last one is included, so 5 to 12 is eight wide. A last column
// before the first gives width 0, but 0 to 0 gives width 1, which is why put() tests the flag and
// the start too.
struct Column {
    bool printed = false;
    int first = 0, last = 0;
    int width() const { return std::max(0, last - first + 1); }
};

struct CodeText {
    Fixed<10> code;
    Fixed<20> text;
};

// Stops at the given count or at the end of the file, whichever comes first, and cuts names at 255
// characters.
std::vector<std::string> read_names(int32_t unit, int32_t count) {
    std::vector<std::string> names;
    std::string line;
    for (int32_t i = 0; i < count && lib().units.read_line(unit, line) == ReadStatus::Ok; ++i)
        names.emplace_back(trim_right(line.substr(0, std::min<std::size_t>(line.size(), 255))));
    return names;
}

class CoordinateListing {
  public:
    explicit CoordinateListing(const PrintPointsFiles& f) : files_(f) {}

    void run(int32_t catalogue_count) {
        LibState& s = lib();
        std::vector<std::string> names;
        // A name list that cannot be opened leaves no names; the run goes on and lists no points.
        if (conv::open_file(kListUnit, CText(files_.list_file), 1, 0) == 0) names = read_names(kListUnit, catalogue_count);
        s.units.close(kListUnit);
        read_columns();

        // Answers 1 and 3 call setfil_ again, 2 ends the run without a listing, and anything else
        // goes on.
        for (;;) {
            int32_t answer = 0;
            setfil_(answer);
            if (answer == 2) return finish(false);
            if (answer != 1 && answer != 3) break;
        }

        inikat_();
        int32_t count = 0;
        // The same count is handed to each lref_ call, so points() can walk the points of all the
        // catalogues as one sequence. A catalogue that cannot be opened is skipped and the others
        // are still listed.
        for (const std::string& name : names) {
            if (conv::open_file(kCatalogueUnit, CText(name), 1, 8) != 0 || !s.units.is_open(kCatalogueUnit)) continue;
            lref_(kCatalogueUnit, count);
            s.units.close(kCatalogueUnit);
        }
        read_codes();

        s.adm2.listing_open =
            conv::open_file(kListingUnit, CText(files_.listing), -1, 4) == 0 && s.units.is_open(kListingUnit) ? 1 : 0;
        // Only "NEJ" turns the headings off; any other setting, also a blank one, keeps them.
        const bool headed = !same_text(s.kvc2.header_and_page_break.view(), "NEJ");
        if (headed) {
            text_line(" Koordinatsystem : " + std::string(s.res1.coordinate_system.view().substr(0, 8)) +
                      " H\xf8jdesystem: " + std::string(s.res1.height_system.view()));
            text_line(" " + std::string(45, '-'));
            wrkata_();
            heading();
        }
        points(count, headed);
        finish(true);
    }

  private:
    // If the file cannot be opened, all eight columns stay unprinted; if it is short, the columns
    // it does not reach do.
    void read_columns() {
        LibState& s = lib();
        if (conv::open_file(kColumnsUnit, CText(files_.columns), 1, 0) != 0) return;
        std::string line;
        for (int i = 0; i < 24 && s.units.read_line(kColumnsUnit, line) == ReadStatus::Ok; ++i) {
            int32_t value = 0, position = 1, status = 0;
            rditas_(CText(padded(line, 10)), value, position, status);
            // A missing value counts as 0, which means not printed for a flag and outside the line
            // for a start column.
            if (miss_int_(value)) value = 0;
            // Each column takes three lines in turn: flag, first, last. Line index 7 gives column
            // 2 (7 / 3) and its first position (7 % 3 = 1).
            Column& c = columns_[static_cast<std::size_t>(i / 3)];
            if (i % 3 == 0) c.printed = value == 1;
            else if (i % 3 == 1) c.first = value;
            else c.last = value;
        }
        s.units.close(kColumnsUnit);
    }

    void read_codes() {
        LibState& s = lib();
        if (conv::open_file(kCodeUnit, CText(files_.code_table), 1, 2) != 0 || !s.units.is_open(kCodeUnit)) return;
        // Set as soon as the table is open, even if it turns out to hold no usable row. Without a
        // table the code-text column stays empty.
        codes_read_ = true;
        init_code_tab_(kCodeUnit);
        std::string line;
        while (s.units.read_line(kCodeUnit, line) == ReadStatus::Ok && codes_.size() < kMaxCodes) {
            conv::CodeRow row;
            if (conv::read_code_row(CText(padded(line, 132)), row) != 0) continue;
            CodeText c;
            c.code.set(std::string_view(row.code, 10));
            c.text.set(std::string_view(row.description, 20));
            codes_.push_back(c);
        }
        s.units.close(kCodeUnit);
    }

    static void text_line(const std::string& text) {
        ColumnLine line;
        line.put(1, text);
        list_line(line);
    }

    // Puts `text` cut to the column at its start; nothing for a column of no width.
    void put(std::string& line, std::size_t index, std::string_view text, bool right) {
        // A later column overwrites an earlier one where their positions overlap.
        const Column& c = columns_[index];
        const int w = c.width();
        if (!c.printed || w == 0 || c.first < 1 || c.first > 132) return;
        std::string field = padded(text, static_cast<std::size_t>(w));
        // The field already has the column's width, so the adjustment puts the text against the
        // column's right edge.
        if (right) {
            Text t(field);
            hjuster_(t);
        }
        const auto at = static_cast<std::size_t>(c.first - 1);
        // A column may run past the end of the line. With first 130 and last 135 only three
        // characters fit, so the line keeps its length of 132.
        line.replace(at, std::min(field.size(), line.size() - at), field.substr(0, line.size() - at));
    }

    // A number that is too long keeps its leading characters and raises the warning flag:
    // 123456.789 in an eight-wide column becomes 123456.7. A missing value leaves the column
    // blank.
    void number(std::string& line, std::size_t index, double v, int width, int decimals) {
        const Column& c = columns_[index];
        if (!c.printed || c.width() == 0 || miss_real_(v)) return;
        std::string text(trim_left(format_real(v, width, decimals)));
        if (text.size() > static_cast<std::size_t>(c.width())) overflow_ = true;
        put(line, index, text.substr(0, static_cast<std::size_t>(c.width())), true);
    }

    // The result is a view into the caller's characters, so number() copies it to a string within
    // the same expression.
    static std::string_view trim_left(std::string_view s) {
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        return s;
    }

    void heading() {
        const auto& labels = lib().kvc3.point_column_labels;
        static const std::array<std::string_view, 8> fixed_heads = {"", "Kode", "        Y", "        X", "      Z",
                                                                    "Oprindelse", "Kodetekst", "Middelfejl"};
        std::string line(132, ' ');
        // Only the first heading comes from the settings; its entry in the fixed list is an empty
        // place-holder. The blanks inside some headings shift them towards the right-aligned
        // numbers.
        for (std::size_t i = 0; i < 8; ++i)
            put(line, i, i == 0 ? labels.e1.view() : fixed_heads[i], false);
        ColumnLine l;
        l.str() = line;
        list_line(l);
    }

    void points(int32_t count, bool headed) {
        LibState& s = lib();
        const bool right = same_text(s.res1.right_aligned_ids.view(), s.kvc6.yes_text.view());
        const int c = listing_decimals(4), h = listing_decimals(5);
        Fixed<10> previous_base;
        bool first_on_page = true;
        for (int32_t i = 0; i < count; ++i) {
            const auto k = static_cast<std::size_t>(i);
            Fixed<12> number = s.ref2.ref_number[k];
            Fixed<10> code = s.ref2.ref_code[k];
            // Filtered points are dropped before the page check, so they neither start a page nor
            // affect the repeat mark.
            if (conv::filtered_out(number, code)) continue;
            int32_t new_page = 0;
            // The page is checked before the line is built, because a new page also cancels the
            // repeat mark.
            chk_sideskift_(new_page, s.res2.page_length);
            if (new_page) {
                first_on_page = true;
                if (headed) {
                    list_blank();
                    heading();
                }
            }
            std::string line(132, ' ');
            put(line, 0, number.view(), right);
            put(line, 1, code.view(), right);
            double first = s.ref1.ref_y[k], second = s.ref1.ref_x[k];
            // Only the values change places; column settings 2 and 3 stay where they are.
            if (s.kvc10.swap_axes == 1) std::swap(first, second);
            number_column(line, 2, first, 12, c);
            number_column(line, 3, second, 12, c);
            number_column(line, 4, s.ref1.ref_h[k], 9, h);
            put(line, 5, s.ref2.ref_origin[k].view(), right);
            Fixed<10> base;
            int32_t digit = 0;
            Fixed<10> split = code;
            // A code that does not split is looked up whole.
            if (conv::split_code(split, base, digit) != 0) base = split;
            if (codes_read_) {
                // A base equal to that of the line above gets a ditto mark instead of its text.
                // Three points with one base print the text once and then two marks, but the first
                // line of a page looks the text up again.
                if (!first_on_page && base.view() == previous_base.view()) put(line, 6, " \"", false);
                else
                    for (const CodeText& t : codes_)
                        if (t.code.view() == base.view()) {
                            put(line, 6, t.text.view(), false);
                            break;
                        }
            }
            // Updated for each listed point, so the mark always refers to the line directly above.
            previous_base = base;
            first_on_page = false;
            ColumnLine l;
            l.str() = line;
            list_line(l);
        }
    }

    void number_column(std::string& line, std::size_t index, double v, int width, int decimals) {
        number(line, index, v, width, decimals);
    }

    // The width warning is given only when points were listed. The units are closed before the
    // closing message.
    void finish(bool listed) {
        if (listed && overflow_) wrerr_("Advarsel: Et eller flere tal kan ikke indplaceres i kolonne!", 1);
        for (int32_t unit : {kListingUnit, kCatalogueUnit, kCodeUnit, kListUnit, kColumnsUnit})
            lib().units.close(unit);
        lib().adm2.listing_open = 0;
        closing_message("Slut ...");
    }

    const PrintPointsFiles& files_;
    std::array<Column, 8> columns_{};
    std::vector<CodeText> codes_;
    bool codes_read_ = false;
    bool overflow_ = false;
};

} // namespace

void print_points(int32_t catalogue_count, CText folder, const PrintPointsFiles& files) {
    LibState& s = lib();
    conv::begin_export("Koordinatliste", folder);
    s.adm2.listing_open = 0;
    s.res2.listing_unit = kListingUnit;
    s.res2.page_number = 0;
    s.res2.line_number = 1;
    CoordinateListing(files).run(catalogue_count);
}

} // namespace kvp::help
