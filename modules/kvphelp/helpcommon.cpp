/*
 * Wraps the library's point reader, point writer and listing writer, which keep further point
 * values, the page length and the failure flag in the shared lib() state, so that callers can work
 * with self-contained points and lines.
 */
#include "modules/kvphelp/helpcommon.h"

#include <algorithm>

namespace kvp::help {

using namespace kvp::modlib;

// The further values arrive in shared state, where another read could replace them, so they are
// copied at once.
CataloguePoint split_point(CText record) {
    CataloguePoint p;
    int32_t position = 1;
    rpkt_(record, position, p.number, p.code, p.first, p.second, p.height, p.origin);
    p.reals = lib().poi2.point_reals;
    p.ints = lib().poi2.point_ints;
    return p;
}

void write_point(int32_t unit, CataloguePoint p) {
    lib().poi2.point_reals = p.reals;
    lib().poi2.point_ints = p.ints;
    wpkt_(unit, p.number, p.code, p.first, p.second, p.height, p.origin);
}

void ColumnLine::put(int first, std::string_view text) {
    if (first < 1) return;
    const std::size_t at = static_cast<std::size_t>(first - 1);
    if (at >= s_.size()) return;
    // Text past the right edge is cut: at width 132, five characters put at column 130 keep three.
    const std::size_t n = std::min(text.size(), s_.size() - at);
    s_.replace(at, n, text.substr(0, n));
}

void ColumnLine::real(int first, int width, double v, int decimals) {
    if (miss_real_(v)) return;
    put(first, format_real(v, width, decimals));
}

void list_line(ColumnLine& line, int32_t keep) {
    wrres_(Text(line.str()), 0, lib().res2.page_length - keep);
}

void list_blank(int32_t keep) {
    ColumnLine blank(1);
    list_line(blank, keep);
}

void closing_message(std::string text) {
    if (lib().run.write_failed) text = std::string(trim_right(text)) + " - NB: skrivefejl, ikke alle er gemt!";
    wrmsg_(text);
}

// The character '4' gives 4; a blank or any other non-digit gives 3.
int listing_decimals(int entry) {
    const char c = lib().res3.listing_decimals[static_cast<std::size_t>(entry - 1)].c[0];
    return c >= '0' && c <= '9' ? c - '0' : 3;
}

} // namespace kvp::help
