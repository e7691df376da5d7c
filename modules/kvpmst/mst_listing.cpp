#include "modules/kvpmst/mst_listing.h"

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/lib/modlib.h"

namespace kvp::mst {

using namespace kvp::modlib;

void open_listing(const std::string& name) {
    LibState& s = lib();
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
    if (conv::write_failed()) t += " - NB: skrivefejl, ikke alle er gemt!";
    wrmsg_(CText(padded(t, 80)));
}

void close_listing() {
    LibState& s = lib();
    if (s.adm2.listing_open == 0) return;
    close_ref_();
    s.adm2.listing_open = 0;
    s.units.close(kListingUnit);
}

} // namespace kvp::mst
