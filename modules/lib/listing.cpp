#include "modules/lib/listing.h"

#include <algorithm>
#include <array>
#include <string>

#include "modules/lib/format.h"
#include "modules/lib/state.h"
#include "modules/lib/textutil.h"
#include "modules/lib/writers.h"

namespace kvp::modlib {

namespace {

enum class Paging { Full, FirstPageOnly, None };

Paging paging() {
    const Kvc2& k = lib().kvc2;
    if (same_text(k.header_and_page_break.view(), lib().kvc6.yes_text.view())) return Paging::Full;
    if (same_text(k.header_and_page_break.view(), "S1")) return Paging::FirstPageOnly;
    return Paging::None;
}

bool is_yes(std::string_view v) {
    return same_text(v, lib().kvc6.yes_text.view());
}

// 72, 80 or 132; any other paper width is laid out as 132.
int paper_width() {
    const std::string_view w = lib().res1.paper_width.view();
    if (same_text(w, "72")) return 72;
    if (same_text(w, "80")) return 80;
    return 132;
}
// Paper of 72 columns gets eight blank columns on the left, so header texts begin in column 9
// there and in column 2 otherwise.
int margin() {
    return paper_width() == 72 ? 8 : 1;
}
int header_width() {
    return paper_width() == 132 ? 132 : 80;
}

bool new_page_due(int32_t room) {
    const Res2& r = lib().res2;
    switch (paging()) {
    case Paging::Full:
        return r.line_number > room - 11;
    case Paging::FirstPageOnly:
        // Page number 0 starts page 1 whatever the room. Later pages carry two header lines
        // instead of 11, the title and a blank one, so with `room` 66 they hold 64 lines.
        return r.page_number == 0 || (r.page_number == 1 && r.line_number > room - 11) ||
               (r.page_number > 1 && r.line_number > room - 2);
    case Paging::None:
        break;
    }
    return false;
}

// Places `text` from column `column` (1-based) of a header line, cut at its end.
void put(Fixed<132>& line, int column, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t c = static_cast<std::size_t>(column - 1) + i;
        if (c < line.c.size()) line.c[c] = text[i];
    }
}

// Header lines 4 to 8: an administration text, then a label and its value on the right.
void build_admin_line(int index, std::string_view admin, std::string_view label, std::string_view value) {
    LibState& s = lib();
    Fixed<132>& line = s.res1.header_lines[static_cast<std::size_t>(index - 1)];
    line.set("");
    const bool wide = paper_width() == 132;
    const int m = margin();
    const int t = wide ? 80 : 40; // width of the administration text
    const int g = wide ? 20 : 9;  // gap before the label
    // On 80 columns the administration text fills columns 2 to 41, the label starts in column 51
    // and the value in 61, which leaves 20 columns to the edge. On 132 columns the label starts in
    // 102 and the value in 112.
    put(line, m + 1, padded(admin, static_cast<std::size_t>(t)));
    put(line, m + t + g + 1, label);
    put(line, m + t + g + 11, value);
}

// Kept apart from the other lines because `start_page` rebuilds it for each page, so that it shows
// `run_time` as it stands then.
void build_time_line() {
    const Adm3& a = lib().adm3;
    build_admin_line(7, a.admin_lines[3].view(), "Tid     : ", a.run_time.view());
}

void build_title_line() {
    LibState& s = lib();
    Fixed<132>& line = s.res1.header_lines[1];
    line.set("");
    const int m = margin();
    put(line, m + 1, s.res1.program_title.view().substr(0, 30));
    put(line, m + 31, "Vers: ");
    put(line, m + 37, s.res1.version_text.view().substr(0, 14));
    const int side = paper_width() == 132 ? 124 : 72;
    put(line, side, "Side");
    put(line, side + 4, format_int(s.res2.page_number, 3));
}

// The page-break line of `page_break_kind`: a form feed ("1") or the carriage-control
// character "1" ("2"); any other kind writes nothing. False when the write failed.
bool write_page_break() {
    LibState& s = lib();
    const char kind = s.kvc3.page_break_kind.c[0];
    if (kind == '1') return write_record(s.res2.listing_unit, "\f");
    if (kind == '2') return write_record(s.res2.listing_unit, "1");
    return true;
}

bool write_header_line(int index) {
    LibState& s = lib();
    Fixed<132>& line = s.res1.header_lines[static_cast<std::size_t>(index - 1)];
    dkdoswin_(line);
    return write_record(s.res2.listing_unit, line.view().substr(0, static_cast<std::size_t>(header_width())));
}

// Starts a new page; false when a write failed.
bool start_page() {
    LibState& s = lib();
    // Raised before the title line is built, which prints this number. A write that fails later
    // leaves it raised and `line_number` unchanged.
    ++s.res2.page_number;
    build_title_line();
    build_time_line();
    // Page 1 begins without a page break unless `start_with_page_break` is yes.
    if (s.res2.page_number > 1 || is_yes(s.kvc2.start_with_page_break.view()))
        if (!write_page_break()) return false;
    const Paging p = paging();
    if (p == Paging::Full || (p == Paging::FirstPageOnly && s.res2.page_number == 1)) {
        for (int i = 1; i <= 11; ++i)
            if (!write_header_line(i)) return false;
    } else if (p == Paging::FirstPageOnly) {
        if (!write_header_line(2)) return false;
        if (!write_record(s.res2.listing_unit, " ")) return false;
    }
    s.res2.line_number = 1;
    return true;
}

// Indexed by file kind less 1. The literal with `\xe5` is split because a hex escape would take
// the following `da` as further digits.
constexpr std::array<std::string_view, 10> kLabels = {"Parameterfil        ",
                                                      "Kodetabel           ",
                                                      "Sikkerhedskopi      ",
                                                      "Resultatkatalog     ",
                                                      "Plotfil             ",
                                                      "R\xe5"
                                                      "data fil          ",
                                                      "Observationskatalog ",
                                                      "Punktkatalog        ",
                                                      "Fikspunktkatalog    ",
                                                      "IGS fil             "};

} // namespace

std::string_view catalogue_label(int32_t kind) {
    // Static, because the function returns a view and the text must outlive the call.
    static const std::string blank(20, ' ');
    if (kind < 1 || kind > 10) return blank;
    return kLabels[static_cast<std::size_t>(kind - 1)];
}

int32_t wrres_(Text line, int32_t spacing, int32_t room) {
    LibState& s = lib();
    if (s.adm2.listing_open == 0) return 0;
    dkdoswin_(line);
    if (new_page_due(room) && !start_page()) return 0;
    // Without pages the line number only wraps to 1 when it passes `room`; nothing is written for
    // it.
    if (paging() == Paging::None && s.res2.line_number > room) s.res2.line_number = 1;

    const auto last = static_cast<std::size_t>(last_nonblank(line));
    std::string out = padded(line.view().substr(0, std::min(last, line.view().size())), last);
    if (paper_width() == 72) out = std::string(8, ' ') + out.substr(0, std::min<std::size_t>(out.size(), 72));
    if (!write_record(s.res2.listing_unit, out)) return 0;

    // Line number 10 becomes 11 or, with the empty line, 12. Any other `spacing` writes the line
    // without counting it.
    if (spacing == 0) {
        s.res2.line_number += 1;
    } else if (spacing == 1) {
        write_record(s.res2.listing_unit, "");
        s.res2.line_number += 2;
    }
    return 0;
}

int32_t chk_sideskift_(int32_t& answer, int32_t room) {
    answer = new_page_due(room) ? 1 : 0;
    return 0;
}

int32_t filhead_() {
    LibState& s = lib();
    dkdoswin_(s.res1.program_title);
    for (auto& line : s.res1.header_lines)
        line.set("");
    const int from = paper_width() == 72 ? 8 : 1;
    for (int index : {1, 3, 9}) {
        Fixed<132>& line = s.res1.header_lines[static_cast<std::size_t>(index - 1)];
        for (int c = from; c <= 132; ++c)
            line.c[static_cast<std::size_t>(c - 1)] = '-';
        line.c[0] = ' ';
    }
    const Adm3& a = s.adm3;
    build_admin_line(4, a.admin_lines[0].view(), "Opgave  : ", a.job_name.view().substr(0, 20));
    build_admin_line(5, a.admin_lines[1].view(), "Journal : ", a.journal_number.view().substr(0, 20));
    build_admin_line(6, a.admin_lines[2].view(), "Dato    : ", a.run_date.view());
    build_time_line();
    build_admin_line(8, a.admin_lines[4].view(), "Init.   : ", a.initials.view().substr(0, 20));
    return 0;
}

int32_t inikat_() {
    LibState& s = lib();
    s.res8.catalogue_count = 0;
    for (auto& name : s.res7.catalogue_names)
        name.set("");
    s.res8.catalogue_kinds.fill(0);
    s.adm2.catalogue_table_on = 1;
    return 0;
}

int32_t wrkata_() {
    LibState& s = lib();
    std::string heading = " Katalog oversigt:";
    wrres_(heading, 0, s.res2.page_length - 6);
    const int32_t count = std::clamp<int32_t>(s.res8.catalogue_count, 0, 10);
    for (int32_t i = 0; i < count; ++i) {
        const Fixed<255>& name = s.res7.catalogue_names[static_cast<std::size_t>(i)];
        std::string line =
            " " + std::string(catalogue_label(s.res8.catalogue_kinds[static_cast<std::size_t>(i)])) + ": " +
            std::string(name.view().substr(0, static_cast<std::size_t>(last_nonblank(name))));
        wrres_(line, 0, s.res2.page_length);
    }
    std::string blank = " ";
    wrres_(blank, 0, s.res2.page_length);
    return 0;
}

int32_t close_ref_() {
    LibState& s = lib();
    // Written past `wrres_`, so the page and line numbers do not change.
    if (is_yes(s.kvc2.end_with_page_break.view()) && s.adm2.listing_open != 0) write_page_break();
    return 0;
}

} // namespace kvp::modlib
