/*
 * Lays out the fixed-column lines of the result listings: point, observation, station and job
 * records, and the headings above them. A row function fills a `ListingLine` by 1-based inclusive
 * column ranges and stores it in the caller's text, while a heading function writes straight to
 * the listing through `write`. Rows and headings share no column table, so a column moved in one
 * must be moved by hand in the other. The axis setting, column labels, page length and listing
 * form come from the shared state, and the `rw` functions here return 0 in every case.
 */
#include "modules/lib/record_listing.h"

#include <algorithm>
#include <string>

#include "modules/lib/format.h"
#include "modules/lib/listing.h"
#include "modules/lib/listing_fields.h"
#include "modules/lib/state.h"
#include "modules/lib/textutil.h"

namespace kvp::modlib {

using detail::ListingLine;
using detail::Missing;

namespace {

constexpr auto kC = detail::kCoordinateDec, kA = detail::kAngleDec, kD = detail::kDistanceDec,
               kH = detail::kHeightDec, kS = detail::kSetupDec;

// The point number and code of a record line in their usual columns.
ListingLine record_line(std::size_t width, CText pn, CText code) {
    ListingLine line(width);
    line.id(4, 15, pn.view());
    line.id(17, 26, code.view());
    return line;
}

// Callers pass their own by-value copies, so the swap changes the printed order and leaves the
// coordinates of the caller alone.
void swap_if_asked(double& first, double& second) {
    if (lib().kvc10.swap_axes == 1) ombytr_(first, second);
}

// The point line in 80 columns.
std::string point_line(CText pn, CText code, double first, double second, double height) {
    // The same setting swaps a typed pair in `askpkt_`, so a point is listed in the order in which
    // it is typed.
    swap_if_asked(first, second);
    ListingLine line = record_line(80, pn, code);
    line.number(28, 39, first, kC, Missing::M);
    line.number(42, 53, second, kC, Missing::M);
    line.number(56, 65, height, kH, Missing::M);
    return line.str();
}

int32_t page_length() {
    return lib().res2.page_length;
}

// The line is taken by value, so `wrres_` gets a string of its own and literals can be passed.
void write(std::string line, int32_t spacing, int32_t room) {
    wrres_(line, spacing, room);
}

// The title line and the rule under it; `room` of the title line.
void title_lines(CText title, int32_t title_room) {
    // The cut to 79 leaves room for the leading blank within 80 columns; with a title that long
    // the colon no longer fits.
    const std::string t(trim_right(title.view()).substr(0, 79));
    write(padded(" " + t + " :", 80), 0, title_room);
    // The rule runs from column 2 to column `last`. A title of 7 characters gives last = 9 and 8
    // dashes, ending just before the colon; an empty title still gets one dash.
    const int last = std::min<int>(static_cast<int>(t.size()) + 2, 80);
    write(std::string(1, ' ') + std::string(static_cast<std::size_t>(std::max(last - 1, 1)), '-'), 1,
          page_length());
}

// Labels 1 and 2 head the number and the code, 3 and 4 the coordinates and 5 the height.
std::string label(int entry) {
    return std::string(lib().kvc3.point_column_labels(entry).view());
}

} // namespace

int32_t rwpkt_(Text out, CText pn, CText code, double first, double second, double height) {
    detail::store_fixed(out, point_line(pn, code, first, second, height));
    return 0;
}

// The same line as `rwpkt_`, stored by a plain `assign` instead of `store_fixed`.
int32_t rwpktq_(Text out, CText pn, CText code, double first, double second, double height) {
    out.assign(point_line(pn, code, first, second, height));
    return 0;
}

int32_t rwdet_(Text out, CText pn, CText code, double hd, double zen, double th, double dist, double along,
               double across) {
    ListingLine line = record_line(80, pn, code);
    line.number(28, 35, hd, kA, Missing::C);
    line.number(38, 45, zen, kA, Missing::C);
    line.number(48, 52, th, kS, Missing::C);
    line.number(55, 62, dist, kD, Missing::C);
    line.number(65, 71, along, kD, Missing::C);
    line.number(74, 80, across, kD, Missing::C);
    detail::store_over_blanks(out, line.str());
    return 0;
}

int32_t rwken_(Text out, CText pn, CText code, double hd, double zen, double th, double dist) {
    ListingLine line = record_line(80, pn, code);
    line.number(28, 35, hd, kA, Missing::M);
    line.number(38, 45, zen, kA, Missing::M);
    line.number(48, 52, th, kS, Missing::M);
    // The distance has nine columns here, one more than in `rwdet_`.
    line.number(55, 63, dist, kD, Missing::M);
    detail::store_over_blanks(out, line.str());
    return 0;
}

int32_t rwsta_(Text out, CText pn, CText code, double ih, int32_t i1, int32_t i2) {
    ListingLine line = record_line(80, pn, code);
    line.number(28, 32, ih, kS, Missing::C);
    line.integer(35, 36, i1);
    line.integer(39, 40, i2);
    detail::store_over_blanks(out, line.str());
    return 0;
}

// Here `first` and `second` are coordinates and follow the axis setting; d1 and d2 are distances
// and keep their order.
int32_t rwort1_(Text out, CText pn, CText code, double d1, double d2, double first, double second) {
    swap_if_asked(first, second);
    ListingLine line = record_line(80, pn, code);
    line.number(28, 35, d1, kD, Missing::C);
    line.number(38, 45, d2, kD, Missing::C);
    line.number(48, 59, first, kC, Missing::C);
    line.number(62, 73, second, kC, Missing::C);
    detail::store_over_blanks(out, line.str());
    return 0;
}

int32_t rwort2_(Text out, CText pn, CText code, double d1, double d2, double d3) {
    ListingLine line = record_line(80, pn, code);
    line.number(28, 35, d1, kD, Missing::C);
    line.number(38, 45, d2, kD, Missing::C);
    line.number(48, 55, d3, kD, Missing::C);
    detail::store_over_blanks(out, line.str());
    return 0;
}

int32_t rwpobs_(Text out, CText pn, CText code, double hd, double zen, double th, double dist) {
    // The number starts in column 2 and the code follows it without a gap, so this line does not
    // use `record_line`, and its observations stand three columns further left than in `rwdet_`.
    ListingLine line(80);
    line.id(2, 13, pn.view());
    line.id(14, 23, code.view());
    line.number(25, 32, hd, kA, Missing::C);
    line.number(35, 42, zen, kA, Missing::C);
    line.number(45, 49, th, kS, Missing::C);
    line.number(52, 59, dist, kD, Missing::C);
    detail::store_over_blanks(out, line.str());
    return 0;
}

int32_t rwobs_(Text out, CText pn, CText code, double hd, double zen, double dist, double th, double along,
               double across, double first, double second, double height) {
    // The first character of this entry selects the optional columns. Form 4 adds th, along and
    // across; form 6 adds th, the coordinates and the height; a character outside 2 to 6 leaves
    // the basic observation.
    const char form = lib().res3.listing_decimals[5].c[0];
    swap_if_asked(first, second);
    // The line is 102 columns wide because the height of form 6 ends there.
    ListingLine line = record_line(102, pn, code);
    line.number(28, 35, hd, kA, Missing::C);
    line.number(38, 45, zen, kA, Missing::C);
    line.number(48, 55, dist, kD, Missing::C);
    if (form == '3' || form == '4' || form == '6') line.number(58, 62, th, kS, Missing::C);
    if (form == '2' || form == '4') {
        line.number(65, 71, along, kD, Missing::C);
        line.number(74, 80, across, kD, Missing::C);
    }
    // These columns overlap those of along and across, so a form may select one of the two groups
    // but not both.
    if (form == '5' || form == '6') {
        line.number(65, 76, first, kC, Missing::C);
        line.number(79, 90, second, kC, Missing::C);
    }
    if (form == '6') line.number(93, 102, height, kH, Missing::C);
    detail::store_over_blanks(out, line.str());
    return 0;
}

int32_t rwadm_(Text out, CText job_number, CText operator_name, CText date, CText time, int32_t temperature,
               int32_t pressure, CText instrument) {
    ListingLine line(80);
    line.put(5, 14, job_number.view());
    line.put(17, 26, operator_name.view());
    line.put(29, 36, date.view());
    line.put(39, 46, time.view());
    line.integer(49, 51, temperature);
    line.integer(54, 57, pressure);
    line.put(60, 71, instrument.view());
    detail::store_fixed(out, line.str());
    return 0;
}

int32_t rwkom_(Text out, CText text) {
    ListingLine line(80);
    // Trailing blanks count towards the length: a text padded to 76 columns or more is cut and
    // starts in column 3, while one of 10 characters fills columns 69 to 78.
    const std::string_view t = text.view();
    // A shorter text stands right-aligned in the 76 columns, as a fixed-width write puts it.
    if (t.size() >= 76)
        line.put(3, 78, t.substr(0, 76));
    else
        line.put(static_cast<int>(79 - t.size()), 78, t);
    detail::store_fixed(out, line.str());
    return 0;
}

int32_t rwkohe_(CText title, int32_t mode) {
    write(" ", 1, page_length() - 12);
    title_lines(title, page_length());
    ListingLine line(80);
    // The ranges are those of `point_line`; mode 1 adds the height column. The labels are printed
    // in their stored order, without regard to the axis setting.
    line.put(4, 15, label(1));
    line.put(17, 26, label(2));
    line.put(28, 39, label(3));
    line.put(42, 53, label(4));
    if (mode == 1) line.put(56, 65, label(5));
    write(line.str(), 1, page_length());
    return 0;
}

int32_t rwobhe_(CText title, int32_t mode) {
    write(" ", 1, page_length() - 12);
    // Unlike in `rwkohe_`, the title line gets the same reduced room as the blank line before it.
    title_lines(title, page_length() - 12);
    ListingLine line(80);
    line.put(4, 15, label(1));
    line.put(17, 26, label(2));
    // Mode 2 matches the columns of `rwdet_`, mode 1 its first four after the code, and mode 3
    // those of `rwort1_`. Mode 4 closes the gap between the coordinates so that both fit within 80
    // columns. Another mode prints the number and code labels alone.
    switch (mode) {
    case 1:
    case 2:
        line.put(28, 35, "   Hor. ");
        line.put(38, 45, "   Zen. ");
        line.put(48, 52, "Prhd.");
        line.put(55, 62, "   Afst.");
        if (mode == 2) {
            line.put(65, 71, "   Fl. ");
            line.put(74, 80, "   Ft. ");
        }
        break;
    case 3:
        line.put(28, 35, " Fodpkt.");
        line.put(38, 45, " Perpdk.");
        line.put(48, 59, label(3));
        line.put(62, 73, label(4));
        break;
    case 4:
        line.put(28, 35, "   Hor. ");
        line.put(38, 45, "   Zen. ");
        line.put(48, 55, "   Afst.");
        line.put(57, 68, label(3));
        line.put(69, 80, label(4));
        break;
    default:
        break;
    }
    write(line.str(), 1, page_length());
    return 0;
}

int32_t rwpops_(CText title, CText station_number, Text station_code, double instrument_height) {
    const LibState& s = lib();
    write(" ", 1, page_length() - 12);
    const std::string t(trim_right(title.view()).substr(0, 80));
    write(" " + t + " :", 0, page_length());
    // The same rule as in `title_lines`: limiting the length to 79 keeps it within column 80
    // although the title itself may have 80 characters.
    const int last = std::min<int>(static_cast<int>(std::min<std::size_t>(t.size(), 79)) + 2, 80);
    write(" " + std::string(static_cast<std::size_t>(std::max(last - 1, 1)), '-'), 1, page_length());
    write(" Pktnr.:  " + std::string(padded(station_number.view(), 12)), 0, page_length());
    // A code that begins with the missing mark is printed blank. The blanking happens in the
    // caller's own text, which stays changed after the return.
    if (!station_code.empty() && station_code.col(1) == s.adm3.missing_text.c[0])
        station_code.sub(1, 10).blank();
    write(" Kode.:   " + std::string(padded(station_code.view(), 10)), 0, page_length());
    // The missing value of the field readers, -999.999, lies below this limit, and a blank line
    // then takes the place of the height.
    if (instrument_height > -999.0)
        write(" Stahd.: " + format_real(instrument_height, 5, detail::decimals_of(kS)), 1, page_length());
    else
        write(" ", 0, page_length());
    write(" Sigte til: ", 1, page_length());
    ListingLine line(80);
    // The same columns as mode 1 of `rwobhe_`, repeated here and to be kept in step with it.
    line.put(4, 15, label(1));
    line.put(17, 26, label(2));
    line.put(28, 35, "   Hor. ");
    line.put(38, 45, "   Zen. ");
    line.put(48, 52, "Prhd.");
    line.put(55, 62, "   Afst.");
    write(line.str(), 1, page_length());
    return 0;
}

} // namespace kvp::modlib
