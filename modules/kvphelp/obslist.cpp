/*
 * Reads an observation catalogue once and prints each set-up as a block with its reduced
 * observations. list_observations() holds one set-up at a time: a set-up record starts it,
 * reduce() adds observations computed with its instrument height, and the next set-up record or
 * the end of the file sends it to list_station(). Observations therefore have to follow the set-up
 * they belong to. Page and line counters live in the shared library state and must be set before
 * the first line is written.
 */
#include "modules/kvphelp/obslist.h"

#include <vector>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvphelp/helpcommon.h"

namespace kvp::help {

using namespace kvp::modlib;

namespace {

constexpr int32_t kCatalogueUnit = 13;
constexpr int32_t kListingUnit = 14;

// Direction and zenith stay as read from the record; the last two fields are computed by reduce().
struct Observation {
    Fixed<12> number;
    Fixed<10> code;
    double direction = 0, zenith = 0, target_height = 0, horizontal_distance = 0, height_difference = 0;
};

struct Station {
    Fixed<12> number;
    Fixed<10> code;
    double instrument_height = 0;
    std::vector<Observation> observations;
};

// The four integers are read because rsta_ delivers them, but the listing does not use them.
Station split_station(CText record) {
    Station st;
    int32_t position = 1, i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    rsta_(record, position, st.number, st.code, st.instrument_height, i1, i2, i3, i4);
    return st;
}

// The observation is computed from a station at (0, 0, 0), so the resulting height is itself the
// height difference and the distance from the origin to (x, y) is the horizontal distance: x = 3
// and y = 4 give 5.
Observation reduce(CText record, const Station& st) {
    const double missing = lib().siv1.missing_value;
    Observation o;
    double distance = 0, along = 0, across = 0;
    int32_t position = 1;
    rdet_(record, position, o.number, o.code, o.direction, o.zenith, o.target_height, distance, along, across);
    // A missing angle is passed on as the missing value, since converting it to radians would turn
    // the marker into an ordinary number.
    double zenith = miss_real_(o.zenith) ? missing : torad_(o.zenith);
    const double direction = miss_real_(o.direction) ? missing : torad_(o.direction);
    double x = 0, y = 0, height = 0;
    polret_(0.0, 0.0, 0.0, distance, zenith, direction, along, across, st.instrument_height, o.target_height,
            0.0, x, y, height);
    o.height_difference = height;
    // One missing coordinate is enough to make the distance missing; the height difference is
    // judged separately.
    o.horizontal_distance = miss_real_(x) || miss_real_(y) ? missing : afstan_(0.0, 0.0, x, y);
    return o;
}

void list_station(int32_t count, const Station& st) {
    LibState& s = lib();
    ColumnLine head(80);
    head.put(1, format_int(count, 3) + ". Opstilling: ");
    list_line(head, 10);

    ColumnLine rule(17);
    rule.put(1, " ----------------");
    wrres_(Text(rule.str()), 1, s.res2.page_length);

    auto& labels = s.kvc3.point_column_labels;
    ColumnLine station_heading(80);
    station_heading.put(2, labels.e1.view());
    station_heading.put(14, labels.e2.view());
    station_heading.put(25, "  sthd. ");
    list_line(station_heading);

    ColumnLine station(80);
    station.put(2, st.number.view());
    station.put(14, st.code.view());
    station.real(25, 8, st.instrument_height, 3);
    wrres_(Text(station.str()), 1, s.res2.page_length);

    ColumnLine blank(80);
    list_line(blank);

    ColumnLine observations(15);
    observations.put(1, " Observationer:");
    wrres_(Text(observations.str()), 1, s.res2.page_length - 5);

    ColumnLine heading(80);
    heading.put(4, labels.e1.view());
    heading.put(17, labels.e2.view());
    heading.put(28, "   Hor. ");
    heading.put(38, "   Zen. ");
    heading.put(48, " Prhd. ");
    heading.put(55, "V. Afst.");
    heading.put(65, "   dZ  ");
    list_line(heading);

    for (const Observation& o : st.observations) {
        // The line must have its full 80 characters beforehand, because rwdet_ fills the existing
        // text in place.
        std::string line(80, ' ');
        rwdet_(Text(line), o.number, o.code, o.direction, o.zenith, o.target_height, o.horizontal_distance,
               o.height_difference, s.siv1.missing_value);
        wrres_(Text(line), 0, s.res2.page_length);
    }
    ColumnLine end(1);
    wrres_(Text(end.str()), 1, s.res2.page_length);
}

} // namespace

void list_observations(CText folder, const std::string& catalogue, const std::string& listing) {
    LibState& s = lib();
    conv::begin_export("Observationsliste", folder);
    s.adm2.listing_open = 0;
    s.res2.listing_unit = kListingUnit;
    s.res2.page_number = 0;
    s.res2.line_number = 1;

    // Shared by all the ways out, so the closing message also comes after an error or a catalogue
    // that could not be opened.
    auto finish = [&] {
        // Closed first: a write that fails only as the listing is closed is then told.
        s.units.close(kListingUnit);
        s.adm2.listing_open = 0;
        s.units.close(kCatalogueUnit);
        closing_message("Slut .. ");
    };
    if (!conv::open_or_report(kCatalogueUnit, catalogue, 1, 7)) return finish();
    s.adm2.listing_open =
        conv::open_file(kListingUnit, CText(listing), -1, 4) == 0 && s.units.is_open(kListingUnit) ? 1 : 0;
    ColumnLine first_page(1);
    wrres_(Text(first_page.str()), 0, 1);

    char record[80];
    int32_t type = 0, status = 0;
    // Up to the first set-up; observations before it belong to none.
    for (;;) {
        rdrec_(kCatalogueUnit, record, type, status);
        // Falls through to the next test, which ends the run for status 1 as well as for the end
        // of the file.
        if (status == 1) wrerr_("Fejl i format af observationsfil !", 1);
        if (status != 0) return finish();
        if (type == 2) break;
    }
    int32_t stations = 0;
    Station current = split_station(record);
    ++stations;
    for (;;) {
        rdrec_(kCatalogueUnit, record, type, status);
        // The set-up being collected is not printed after a format error; the earlier ones already
        // are.
        if (status == 1) {
            wrerr_("Fejl i format i observationsfil !", 1);
            return finish();
        }
        // The last set-up has no following set-up record to trigger its printing, so the end of
        // the file does it. Types 2, 3, 3, 2, 3 print set-up 1 with two observations at the second
        // type 2, and set-up 2 with one observation here.
        if (status == 2) {
            list_station(stations, current);
            return finish();
        }
        if (type == 2) {
            list_station(stations, current);
            current = split_station(record);
            ++stations;
        } else if (type == 3 || type == 4) {
            // Both observation types are reduced alike, and other record types are ignored.
            current.observations.push_back(reduce(record, current));
        }
    }
}

} // namespace kvp::help
