/*
 * Keeps a second catalogue's points in the shared `ref1` and `ref2` tables and looks them up by
 * point number. `lref_` fills the tables from an open unit, and `fpunkt_` then searches them from
 * the front. The two are tied only by the caller's count, so the count `lref_` leaves must be the
 * one passed on to `fpunkt_`.
 */
#include "modules/lib/reference.h"

#include <algorithm>
#include <string>

#include "modules/lib/filter.h"
#include "modules/lib/messages.h"
#include "modules/lib/readers.h"
#include "modules/lib/splitters.h"
#include "modules/lib/state.h"
#include "modules/lib/textutil.h"

namespace kvp::modlib {

int32_t lref_(int32_t unit, int32_t& count) {
    LibState& s = lib();
    count = std::clamp<int32_t>(count, 0, kReferenceSize);
    for (;;) {
        char line[80];
        int32_t record_type = 0, status = 0;
        rdrec_(unit, line, record_type, status);
        if (status == 1) {
            wrerr_("Fejl i format af katalog ! ", 2);
            return 0;
        }
        if (status == 2) return 0;
        // Tested after the end of the file, so a catalogue that ends just as the table fills loads
        // without a message.
        if (count >= kReferenceSize) {
            wrerr_("Der er indl\xe6st for mange punkter !", 2);
            return 0;
        }
        if (record_type != 6) continue;
        const auto i = static_cast<std::size_t>(count);
        ++count;
        // The record is unpacked straight into the table entry, because the filter works on the
        // stored number and code.
        int32_t position = 1;
        rpkt_(line, position, s.ref2.ref_number[i], s.ref2.ref_code[i], s.ref1.ref_y[i], s.ref1.ref_x[i],
              s.ref1.ref_h[i], s.ref2.ref_origin[i]);
        int32_t rejected = 0;
        filter_(s.ref2.ref_number[i], s.ref2.ref_code[i], rejected);
        if (rejected != 0) --count; // the next point takes this entry
    }
}

int32_t fpunkt_(CText point_number, int32_t count, CText label, double& first, double& second, double& height,
                int32_t& status) {
    const LibState& s = lib();
    const std::string title = padded(label.view(), 40);
    const std::string number = padded(point_number.view(), 12);
    status = 0;
    const int32_t n = std::clamp<int32_t>(count, 0, kReferenceSize);
    for (int32_t k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The first match wins, so of two points with the same number the one loaded earlier is
        // returned.
        if (s.ref2.ref_number[i].view() == number) {
            first = s.ref1.ref_y[i];
            second = s.ref1.ref_x[i];
            height = s.ref1.ref_h[i];
            return 0;
        }
    }
    status = 2;
    if (title.compare(0, 5, "INGEN") == 0) return 0;
    const std::string_view shown = trim_right(title);
    wrerr_(std::string(shown) + ", punktnr : " + number, 2);
    return 0;
}

} // namespace kvp::modlib
