/*
 * Keeps the result listing of a conversion in the library's shared state, where the open flag,
 * unit and page and line counters live. open_listing sets them and writes the heading,
 * element_overview adds its lines, and close_listing ends the listing, in that order. The closing
 * message goes through the message routine and needs no open listing.
 */
#include "modules/kvpmst/mst_listing.h"

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/lib/modlib.h"

#include <cstdio>
#include <utility>

namespace kvp::mst {

using namespace kvp::modlib;

void open_listing(const std::string& name) {
    LibState& s = lib();
    // Cleared first, so that an early return leaves the listing marked as closed.
    s.adm2.listing_open = 0;
    if (name.empty() || name == "-") return;
    // Written from its start; an older, longer listing is cut when it is closed.
    if (conv::open_file(kListingUnit, CText(name), -1, 0) != 0 || !s.units.is_open(kListingUnit)) return;
    s.res2.listing_unit = kListingUnit;
    s.res2.page_number = 0;
    s.res2.line_number = 1;
    s.adm2.listing_open = 1;
    filhead_();
}

void summary_message(const std::string& text) {
    std::string t = text;
    // The import's 34-character message plus this 37-character addition still fits in 80.
    if (conv::write_failed()) t += " - NB: skrivefejl, ikke alle er gemt!";
    wrmsg_(CText(padded(t, 80)));
}

void element_overview(const ElementCounts& counts, int32_t converted) {
    conv::listing_line(" Microstation element oversigt");
    conv::listing_line(" ");
    // Types without a row here were counted but are not shown.
    const std::pair<int32_t, const char*> rows[] = {
        {counts[2], " Cells"},           {counts[3], " Lines"},
        {counts[4], " Line Strings"},    {counts[6], " Shapes"},
        {counts[11], " Curves"},         {counts[12], " Complex Strings"},
        {counts[14], " Complex Shapes"}, {counts[15] + counts[16], " Circles/arcs"},
        {counts[17], " Texts/symbols"}};
    char line[81];
    for (const auto& [n, label] : rows) {
        std::snprintf(line, sizeof line, "%6d%s", n, label);
        conv::listing_line(CText(padded(line, 80)));
    }
    conv::listing_line(" ");
    std::snprintf(line, sizeof line, " Der er konverteret %8d KVP Poster", converted);
    conv::listing_line(CText(padded(line, 80)));
}

void close_listing() {
    LibState& s = lib();
    // Makes the call harmless when no listing was opened.
    if (s.adm2.listing_open == 0) return;
    // Runs while the unit is still open and the flag still set.
    close_ref_();
    s.adm2.listing_open = 0;
    s.units.close(kListingUnit);
}

} // namespace kvp::mst
