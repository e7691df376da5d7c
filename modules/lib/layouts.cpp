/*
 * Builds the fixed-column lines and headings of the listings. A line function creates a
 * ListingLine of 80 or 132 columns, places the identifiers, passes a table of column ranges and a
 * matching list of values to numbers, and stores the text in the caller's field. The heading
 * functions take their wording from the shared column labels, and two of them write straight to
 * the screen. Columns are agreed only by their numbers, so a line and its heading have to be
 * changed together.
 */
#include "modules/lib/layouts.h"

#include <string>

#include "modules/lib/listing_fields.h"
#include "modules/lib/messages.h"
#include "modules/lib/state.h"
#include "modules/lib/textutil.h"

namespace kvp::modlib {

using detail::Decimals;
using detail::ListingLine;
using detail::Missing;

namespace {

// These decimals are named by kind of quantity, whereas the three below are given as plain counts
// in this file.
constexpr Decimals kC = detail::kCoordinateDec, kA = detail::kAngleDec, kD = detail::kDistanceDec,
                   kH = detail::kHeightDec, kS = detail::kSetupDec;
constexpr Decimals d0 = detail::fixed_decimals(0), d1 = detail::fixed_decimals(1),
                   d4 = detail::fixed_decimals(4);

// Both columns belong to the field, so {25, 36} is 12 wide.
struct Field {
    int first, last;
    Decimals decimals;
};

// Places the values in their fields, in argument order.
void numbers(ListingLine& line, std::initializer_list<Field> fields, std::initializer_list<double> values,
             Missing test) {
    // The two lists are matched by position alone and their lengths are not compared. A field
    // without a value would read past the end of the list, so a column and its value must be added
    // at the same place in both.
    auto v = values.begin();
    for (const Field& f : fields)
        line.number(f.first, f.last, *v++, f.decimals, test);
}

// A point-column label left-justified: its first `n` characters.
std::string label_letters(int entry, std::size_t n) {
    // Works on a copy, because stgbln_ changes the text it is given and the shared label must stay
    // as it is. The result is shorter than n when the label is.
    std::string label(lib().kvc3.point_column_labels(entry).view());
    stgbln_(Text(label));
    return label.substr(0, n);
}

std::string label(int entry) {
    return std::string(lib().kvc3.point_column_labels(entry).view());
}

} // namespace

// The point number stands at both ends of this wide line, in columns 2 to 13 and again in 120 to
// 131. Columns 49 to 52 separate the coordinates from the observations.
int32_t wa132_(Text out, CText pn, CText code, double c1, double c2, double a1, double dd1, double a2,
               double dd2, double dd3, double dd4, double dd5) {
    ListingLine line(132);
    line.id(2, 13, pn.view());
    line.id(15, 24, code.view());
    numbers(line,
            {{25, 36, kC},
             {37, 48, kC},
             {53, 61, kA},
             {62, 70, kD},
             {71, 79, kA},
             {80, 88, kD},
             {89, 98, kD},
             {99, 108, kD},
             {109, 118, kD}},
            {c1, c2, a1, dd1, a2, dd2, dd3, dd4, dd5}, Missing::C);
    line.id(120, 131, pn.view());
    detail::store_fixed(out, line.str());
    return 0;
}

// The height follows the two coordinates directly, so the observations start at column 65, and the
// last value ends at 118. The point number is not repeated on the right.
int32_t wa132z_(Text out, CText pn, CText code, double c1, double c2, double h, double a1, double a2,
                double dd1, double a3, double a4, double dd2) {
    ListingLine line(132);
    line.id(2, 13, pn.view());
    line.id(15, 24, code.view());
    numbers(line,
            {{25, 36, kC},
             {37, 48, kC},
             {49, 60, kH},
             {65, 73, kA},
             {74, 82, kA},
             {83, 91, kD},
             {92, 100, kA},
             {101, 109, kA},
             {110, 118, kD}},
            {c1, c2, h, a1, a2, dd1, a3, a4, dd2}, Missing::C);
    detail::store_fixed(out, line.str());
    return 0;
}

// The first two coordinates begin one column further right than in the other 132-column lines with
// coordinates, and blank columns separate all the fields.
int32_t wa132oz_(Text out, CText pn, CText code, double c1, double c2, double h, double dd1, double dd2,
                 double dd3) {
    ListingLine line(132);
    line.id(2, 13, pn.view());
    line.id(15, 24, code.view());
    numbers(line, {{26, 37, kC}, {39, 50, kC}, {52, 63, kH}, {65, 73, kD}, {76, 84, kD}, {87, 95, kD}},
            {c1, c2, h, dd1, dd2, dd3}, Missing::C);
    detail::store_fixed(out, line.str());
    return 0;
}

// The point number and seven values take up columns 2 to 79 without a gap, which leaves no room
// for the code. This is the one layout that tests for missing values with Missing::V.
int32_t wa80_(Text out, CText pn, double a1, double dd1, double a2, double dd2, double dd3, double dd4,
              double dd5) {
    ListingLine line(80);
    line.id(2, 13, pn.view());
    numbers(
        line,
        {{14, 22, kA}, {23, 31, kD}, {32, 40, kA}, {41, 49, kD}, {50, 59, kD}, {60, 69, kD}, {70, 79, kD}},
        {a1, dd1, a2, dd2, dd3, dd4, dd5}, Missing::V);
    detail::store_fixed(out, line.str());
    return 0;
}

// The six observations of wa132z_ in the same order and widths, without coordinates and height,
// which makes room for the code at 15 to 24.
int32_t wa80z_(Text out, CText pn, CText code, double a1, double a2, double dd1, double a3, double a4,
               double dd2) {
    ListingLine line(80);
    line.id(2, 13, pn.view());
    line.id(15, 24, code.view());
    numbers(line, {{25, 33, kA}, {34, 42, kA}, {43, 51, kD}, {52, 60, kA}, {61, 69, kA}, {70, 78, kD}},
            {a1, a2, dd1, a3, a4, dd2}, Missing::C);
    detail::store_fixed(out, line.str());
    return 0;
}

// The three distances of wa132oz_ without its coordinates and height, each still nine columns
// wide.
int32_t wa80oz_(Text out, CText pn, CText code, double dd1, double dd2, double dd3) {
    ListingLine line(80);
    line.id(2, 13, pn.view());
    line.id(15, 24, code.view());
    numbers(line, {{26, 34, kD}, {37, 45, kD}, {48, 56, kD}}, {dd1, dd2, dd3}, Missing::C);
    detail::store_fixed(out, line.str());
    return 0;
}

namespace {
// The identifiers of the 132-column observation lines.
void observation_ids(ListingLine& line, CText pn, CText code, CText text) {
    // The fields at the right end hold 11 characters, one fewer than the point number's own field,
    // so both texts are cut to that length. A number of 12 characters loses its last one there.
    // The values of the calling layouts must stay within columns 24 to 103.
    line.id(2, 13, pn.view());
    line.id(14, 23, code.view());
    line.put(104, 114, text.view().substr(0, 11));
    line.id(116, 126, pn.view().substr(0, 11));
}
} // namespace

// The values run from column 24 to 100, between the identifiers placed by observation_ids. The
// first field starts directly after the code, with no blank column between them.
int32_t whu132_(Text out, CText pn, CText code, double setup, double a1, double v0, double v1a, double dd1,
                double v1b, double v1c, double dd2, CText text) {
    ListingLine line(132);
    observation_ids(line, pn, code, text);
    numbers(line,
            {{24, 29, kS},
             {31, 39, kA},
             {41, 50, d0},
             {52, 56, d1},
             {58, 66, kD},
             {70, 79, d1},
             {82, 86, d1},
             {90, 100, kD}},
            {setup, a1, v0, v1a, dd1, v1b, v1c, dd2}, Missing::C);
    detail::store_fixed(out, line.str());
    return 0;
}

// The last value ends at column 102, which leaves one blank before the text at 104. Missing values
// are tested with Missing::M here, unlike in whu132_.
int32_t wnu132_(Text out, CText pn, CText code, double a1, double v1a, double v1b, double a2, double dd1,
                double dd2, double v1c, double v1d, CText text) {
    ListingLine line(132);
    observation_ids(line, pn, code, text);
    numbers(line,
            {{25, 33, kA},
             {35, 44, d1},
             {46, 50, d1},
             {52, 60, kA},
             {62, 70, kD},
             {74, 82, kD},
             {86, 96, d1},
             {98, 102, d1}},
            {a1, v1a, v1b, a2, dd1, dd2, v1c, v1d}, Missing::M);
    detail::store_fixed(out, line.str());
    return 0;
}

// The narrow form of whu132_: the same values with the same widths, but without the code, the text
// and the last distance.
int32_t whu80_(Text out, CText pn, double setup, double a1, double v0, double v1a, double dd1, double v1b,
               double v1c) {
    ListingLine line(80);
    line.id(2, 13, pn.view());
    numbers(
        line,
        {{14, 19, kS}, {20, 28, kA}, {30, 39, d0}, {41, 45, d1}, {47, 55, kD}, {59, 68, d1}, {71, 75, d1}},
        {setup, a1, v0, v1a, dd1, v1b, v1c}, Missing::C);
    detail::store_fixed(out, line.str());
    return 0;
}

// The narrow form of wnu132_, without the code, the text and the second distance. The remaining
// fields keep their widths, but the missing test is Missing::C and not Missing::M.
int32_t wnu80_(Text out, CText pn, double a1, double v1a, double v1b, double a2, double dd1, double v1c,
               double v1d) {
    ListingLine line(80);
    line.id(2, 13, pn.view());
    numbers(
        line,
        {{14, 22, kA}, {24, 33, d1}, {35, 39, d1}, {41, 49, kA}, {51, 59, kD}, {63, 73, d1}, {75, 79, d1}},
        {a1, v1a, v1b, a2, dd1, v1c, v1d}, Missing::C);
    detail::store_fixed(out, line.str());
    return 0;
}

int32_t whpkt_(Text out, CText pn, double first, double second, double height, double fourth) {
    // The pair is passed by value, so exchanging it affects only this line and not the caller's
    // variables.
    if (lib().kvc10.swap_axes == 1) ombytr_(first, second);
    ListingLine line(80);
    line.id(2, 13, pn.view(), false);
    numbers(line, {{14, 25, kC}, {27, 38, kC}, {40, 49, kH}, {51, 58, d4}}, {first, second, height, fourth},
            Missing::M);
    detail::store_fixed(out, line.str());
    return 0;
}

int32_t wnpkt_(Text out, CText pn, double first, double second, double se_first, double se_second,
               double se_position) {
    if (lib().kvc10.swap_axes == 1) {
        ombytr_(first, second);
        // The two errors must change places along with their coordinates, or each would stand
        // under the wrong axis.
        ombytr_(se_first, se_second);
    }
    ListingLine line(80);
    line.id(2, 13, pn.view());
    numbers(line, {{15, 26, kC}, {29, 40, kC}, {43, 50, kC}, {53, 60, kC}},
            {first, second, se_first, se_second}, Missing::M);
    // The position error combines both axes, so it is written only when both parts are present.
    // Otherwise columns 63 to 71 are left unwritten.
    if (!detail::listing_missing(se_first, Missing::M) && !detail::listing_missing(se_second, Missing::M))
        line.number(63, 71, se_position, kC);
    detail::store_fixed(out, line.str());
    return 0;
}

// The column ranges are those of wnpkt_, from the point number at 2 to 13 to the position error at
// 63 to 71. Two letters of the axis label fill the last two columns of each error heading.
int32_t wnyhed_(Text out) {
    ListingLine line(80);
    line.put(2, 13, label(1));
    line.put(15, 26, label(3));
    line.put(29, 40, label(4));
    line.put(43, 48, "    M-");
    line.put(49, 50, label_letters(3, 2));
    line.put(53, 58, "    M-");
    line.put(59, 60, label_letters(4, 2));
    line.put(63, 71, "    M-P  ");
    detail::store_fixed(out, line.str());
    return 0;
}

// Writes two heading lines, with local above system names in the same columns. Only the first
// letter of each axis label is used, so a label starting with Y gives YLok over YSys.
int32_t w3dhea_() {
    const std::string y = label_letters(3, 1), x = label_letters(4, 1), z = label_letters(5, 1);
    ListingLine first(80);
    first.put(2, 13, label(1));
    first.put(22, 25, y + "Lok");
    first.put(34, 37, x + "Lok");
    first.put(43, 46, z + "Lok");
    first.put(53, 54, "d" + y);
    first.put(61, 62, "d" + x);
    first.put(69, 70, "d" + z);
    first.put(76, 78, "art");
    wrchar_(first.str(), 1);
    ListingLine second(80);
    second.put(22, 25, y + "Sys");
    second.put(34, 37, x + "Sys");
    second.put(43, 46, z + "Sys");
    wrchar_(second.str(), 1);
    return 0;
}

// Heads the rows that planh_ lists, and is called again after each clearing of the screen. The
// names stand within the row's fields: the first local coordinate takes columns 14 to 25 and its
// name 21 to 24, while the residuals at 63 to 69 and 71 to 77 have theirs at 66 and 74.
int32_t wtrhea_() {
    wrchar_(" Beregning af transformation :", 7);
    wrblan_(1);
    const std::string y = label_letters(3, 1), x = label_letters(4, 1);
    ListingLine line(80);
    line.put(2, 13, label(1));
    line.put(21, 24, y + "Lok");
    line.put(33, 36, x + "Lok");
    line.put(45, 48, y + "Sys");
    line.put(57, 60, x + "Sys");
    line.put(66, 67, "d" + y);
    line.put(74, 75, "d" + x);
    wrchar_(line.str(), 1);
    return 0;
}

} // namespace kvp::modlib
