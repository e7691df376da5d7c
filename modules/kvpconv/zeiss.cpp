/*
 * Converts Zeiss raw data to a KVP catalogue and catalogue points back to REC 500 lines. Reading
 * is one loop over the raw file: a State made for the call goes to rec500_line, or to m5_line once
 * an M5 mark has been met, and these write through station, detail and point. Data type 0 lets
 * stations and details through, 1 lets points through. M5 observations met before the first
 * station wait in a buffer, because the station record has to precede them. Writing goes through
 * PointExport, one line for each point that has both coordinates.
 */
#include "modules/kvpconv/zeiss.h"

#include <cmath>
#include <vector>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvpconv/raw_fields.h"

namespace kvp::conv::zeiss {

using namespace kvp::modlib;

namespace {

// Both directions use these two unit numbers; what is input in one is output in the other.
constexpr int32_t kRawUnit = 12;
constexpr int32_t kCatalogueUnit = 13;
// The fixed-column reads go as far as column 112, so lines are kept at a width that contains them.
constexpr int32_t kLineWidth = 132;

// What a detail needs, copied out of the state. A buffered observation thus keeps the signal
// height that held when it was read, even if the height changes before the station arrives.
struct Observation {
    std::string number, code; // 12, 10
    double hz = kMissingReal, v = kMissingReal, signal_height = kMissingReal, slope = kMissingReal;
};

// Everything one call keeps from line to line; made fresh at every call.
struct State {
    int32_t data_type = 0;
    std::string line = std::string(kLineWidth, ' ');
    // The previous number and code start blank and are updated after every line, whatever its
    // kind.
    std::string number = std::string(12, ' '), code, previous_number = std::string(12, ' '),
                previous_code = std::string(10, ' ');
    double instrument_height = kMissingReal, signal_height = kMissingReal;
    // Set by FL= and FT= lines, and used up by the next REC 500 observation.
    double along = kMissingReal, across = kMissingReal;
    // These go from false to true once and stay so for the rest of the call.
    bool m5 = false, station_seen = false, buffer_full_reported = false;
    std::vector<Observation> buffered;
    int32_t counter = 0;
    std::string origin;
};

// An exact comparison works because the marker is assigned and copied, not the result of a
// calculation.
bool missing(double v) {
    return v == kMissingReal;
}

void station(State& st) {
    if (st.data_type == 0)
        wsta_(kCatalogueUnit, st.number, st.code, st.instrument_height, -999, -999, -999, -999);
}

// Does not look at the data type, unlike station and point; callers must have checked that it is
// 0.
void detail(const Observation& o, double along, double across) {
    wdet_(kCatalogueUnit, o.number, o.code, o.hz, o.v, o.signal_height, o.slope, along, across);
}

// Takes the easting first. Callers whose line has the northing first must swap the two values.
void point(State& st, double easting, double northing, double height) {
    if (st.data_type != 1) return;
    wpkt_(kCatalogueUnit, Text(st.number), Text(st.code), easting, northing, height, st.origin);
}

Observation current(const State& st, double hz, double v, double slope) {
    return {st.number, st.code, hz, v, st.signal_height, slope};
}

// A REC 500 observation: a detail only when the point differs from the previous line's.
void rec500_observation(State& st, double hz, double v, double slope) {
    // The comparison is with the line just before, not with earlier points: 1001, 1001 gives one
    // detail, but 1001, 1002, 1001 gives three.
    if (st.data_type == 0 && (st.number != st.previous_number || st.code != st.previous_code))
        detail(current(st, hz, v, slope), st.along, st.across);
    // Cleared even when no detail was written, so an eccentricity cannot pass on to a later point.
    st.along = st.across = kMissingReal;
}

// Takes the identification apart first, then lets one branch act on the line. The order of the
// branches matters, as several conditions can hold for the same line.
void rec500_line(State& st) {
    std::string& line = st.line;
    Text id = Text(line).sub(9, 27);
    low2up_(id);
    // The position is carried through the three reads, so each continues where the one before
    // stopped: number, code, then a possible signal height.
    int32_t position = 1, status = 0;
    char number[12], code[10];
    rdatas_(CText(id), number, position, status);
    rdatas_(CText(id), code, position, status);
    // The third item counts only while no signal height is known. With 1.600 on one line and 1.800
    // on a later one, 1.600 stays until an SH= or th item replaces it.
    if (missing(st.signal_height)) {
        double v = kMissingReal;
        rdrtas_(CText(id), v, position, status);
        if (status == kFieldTaken) st.signal_height = v;
    }
    st.number = or_missing(std::string_view(number, 12), 12);
    st.code = or_missing(std::string_view(code, 10), 10);

    const std::string_view l(line);
    const std::string_view t1 = columns(l, 37, 38), t2 = columns(l, 52, 54);
    // Without types the value columns may hold ordinary text, so no numbers are taken from them.
    const bool blank_types = t1 == "  " && t2 == "   ";
    const double v1 = blank_types ? kMissingReal : number_at(l, 39, 50);
    // Column 54 belongs to the type field and to the value as well: kvp2zeiss writes a northing 13
    // wide from there. 6172345.500 has 11 characters and leaves the column blank, so the type
    // still matches.
    const double v2 = blank_types ? kMissingReal : number_at(l, 54, 66);
    const double v3 = blank_types ? kMissingReal : number_at(l, 70, 78);
    const int32_t end = kLineWidth;
    // Most lines are values: the keyed items are looked for only where a key can stand.
    const bool keyed = columns(l, 9, 35).find('=') != std::string_view::npos;
    const bool ih = l.find("ih") != std::string_view::npos;
    if (keyed && holds(l, "IH=", 9, 35)) {
        st.instrument_height = number_after(l, "IH=", 9, 35);
        station(st);
    } else if (keyed && holds(l, "SH=", 9, 35)) {
        st.signal_height = number_after(l, "SH=", 9, 35);
    } else if (ih && holds(l, "th", 1, end)) {
        // Tested before ih alone, because a line with both heights only changes them, while ih
        // alone also writes a station.
        st.signal_height = number_after(l, "th", 1, end);
        st.instrument_height = number_after(l, "ih", 1, end);
    } else if (ih) {
        st.instrument_height = number_after(l, "ih", 1, end);
        station(st);
    } else if (keyed && holds(l, "FL=", 9, 35)) {
        st.along = number_after(l, "FL=", 9, 35);
    } else if (keyed && holds(l, "FT=", 9, 35)) {
        st.across = number_after(l, "FT=", 9, 35);
    } else if (t1 == "D " && t2 == "Hz ") {
        rec500_observation(st, v2, v3, v1);
    } else if (t1 == "  " && t2 == "Hz ") {
        // A direction without a distance: the slope stays missing and the other two values are
        // used.
        rec500_observation(st, v2, v3, kMissingReal);
    } else if (t1 == "E " && t2 == "Hz " && columns(l, 68, 68) == "V") {
        // Must come before the plain E branch, which would take the third value for a height
        // difference.
        rec500_observation(st, v2, 100.0, v1);
    } else if (t1 == "E " && t2 == "Hz ") {
        const double v = zenith_angle(v1, v3);
        // The angle is in gon, hence pi / 200. For E 100 and h 100 it is 50, and 100 / 0.7071
        // gives 141.421. For E 0 zenith_angle returns 100, the sine is 1 and the slope 0. A
        // missing distance is kept apart so that the marker is never divided.
        const double slope = missing(v1) ? kMissingReal : std::fabs(v1 / std::sin(v * lib().siv1.pi / 200.0));
        rec500_observation(st, v2, v, slope);
    } else if ((t1 == "E " && t2 == "N  ") || (t1 == "Y " && t2 == "X  ")) {
        point(st, v1, v2, v3);
    } else if (t1 == "X " && t2 == "Y  ") {
        // The northing stands first on this line, so the values change places.
        point(st, v2, v1, v3);
    } else if (blank_types) {
        // A line with neither types nor a known key is kept as a comment, but just its
        // identification columns. Lines with types that match no branch write nothing.
        wkom_(kCatalogueUnit, padded(id.view(), 76));
    }
}

void m5_line(State& st) {
    const std::string_view l(st.line);
    {
        int32_t position = 1, status = 0;
        // Unlike in rec500_line, the identification is not put in upper case, and no third item is
        // read as a signal height.
        const CText id(columns(l, 22, 48));
        char n[12], c[10];
        rdatas_(id, n, position, status);
        rdatas_(id, c, position, status);
        st.number.assign(n, 12);
        st.code.assign(c, 10);
    }
    const std::string_view t1 = columns(l, 50, 51), t2 = columns(l, 73, 74);
    const int32_t end = kLineWidth;
    // Both heights together only update the state; the branch for ih alone also opens a station.
    if (holds(l, "th", 1, end) && holds(l, "ih", 1, end)) {
        st.signal_height = number_after(l, "th", 1, end);
        st.instrument_height = number_after(l, "ih", 1, end);
    } else if (holds(l, "ih", 1, end)) {
        st.instrument_height = number_after(l, "ih", 1, end);
        station(st);
        // The waiting observations are written straight after their station, in the order they
        // were read.
        if (st.data_type == 0)
            for (const Observation& o : st.buffered)
                detail(o, kMissingReal, kMissingReal);
        // Emptied here so that the next station does not write them again.
        st.buffered.clear();
        st.station_seen = true;
    } else if (t1 == "Y " && t2 == "X ") {
        point(st, number_at(l, 52, 66), number_at(l, 75, 89), number_at(l, 98, 112));
    } else if (t1 == "X " && t2 == "Y ") {
        point(st, number_at(l, 75, 89), number_at(l, 52, 66), number_at(l, 98, 112));
    } else if (t1 == "SD" && t2 == "Hz") {
        // An FL= or FT= value read before the file switched to M5 must not survive its first
        // observation.
        st.along = st.across = kMissingReal;
        if (st.data_type != 0) return;
        // The values stand as slope, direction, zenith angle, while current takes direction,
        // zenith angle, slope.
        const Observation o = current(st, number_at(l, 75, 89), number_at(l, 98, 112), number_at(l, 52, 66));
        if (st.station_seen) {
            detail(o, kMissingReal, kMissingReal);
        } else if (st.buffered.size() < kMaxBufferedObservations) {
            st.buffered.push_back(o);
        } else if (!st.buffer_full_reported) {
            // Never past the table: the observations beyond it are reported, not written.
            st.buffer_full_reported = true;
            wrerr_("Mere end 5000 m\xe5linger f\xf8r f\xf8rste opstilling, resten er sprunget over", 2);
        }
    }
}

// The seven administration lines; false when the file ends within them.
bool header_lines() {
    std::string lines[7];
    for (std::string& h : lines) {
        // Returns before anything is written, so an incomplete block leaves no administration
        // record.
        if (lib().units.read_line(kRawUnit, h) != ReadStatus::Ok) return false;
        // Short lines are filled up so that items can be taken by column.
        h = padded(h, kLineWidth);
    }
    const bool project = lines[0].find("Projekt") != std::string::npos;
    // The item column depends on the form of the header: 19 when the first line contains Projekt,
    // 9 otherwise.
    const int32_t c = project ? 19 : 9;
    auto item = [&](int i, int32_t width) { return item_at(lines[i], c, kLineWidth, width); };
    const std::string none = missing_text_of(12);
    std::string job = item(0, 10), op = item(1, 10), date = none.substr(0, 9), time = none.substr(0, 9),
                instrument = none;
    int32_t temperature = -999, pressure = -999;
    if (project) {
        // This form gives the date on its fourth line; time, temperature, pressure and instrument
        // keep their missing values.
        date = item(3, 9);
    } else {
        date = item(2, 9);
        time = item(3, 9);
        temperature = whole_at(lines[4], c, kLineWidth);
        pressure = whole_at(lines[5], c, kLineWidth);
        instrument = item(6, 12);
    }
    wakom_(kCatalogueUnit);
    wadm_(kCatalogueUnit, job, op, date, time, temperature, pressure, instrument);
    return true;
}

} // namespace

double zenith_angle(double horizontal, double height_difference) {
    if (horizontal == kMissingReal || height_difference == kMissingReal || std::fabs(horizontal) < 1e-9)
        return 100.0; // no distance: taken as a horizontal sight, never a division by 0
    // The arctangent is converted to gon and taken from 100, the horizontal. Sights downwards come
    // out above 100: a distance of 100 with a height difference of -100 gives 150.
    return 100.0 - (200.0 / lib().siv1.pi) * std::atan(height_difference / horizontal);
}

void zeiss2kvp(int32_t append_mode, int32_t header_flag, int32_t data_type, const std::string& raw_file,
               const std::string& catalogue, CText folder) {
    // A new state for each call, so no height, layout or buffered observation passes from one
    // conversion to the next.
    State st;
    begin_export("Zeiss --> KVP", folder);
    st.data_type = data_type;
    st.code = missing_text_of(10);
    st.origin = std::string(lib().adm3.job_origin.view());
    LibState& s = lib();
    // The input first, so that a missing raw file never replaces an existing catalogue.
    if (!open_or_report(kRawUnit, raw_file, 1, 6) ||
        !open_or_report(kCatalogueUnit, catalogue, append_mode, 7))
        return s.units.close_all();
    wfilhead_(kCatalogueUnit);
    // The header is read only when asked for. If the file ends inside it the loop is skipped, but
    // the units are still closed and a count of 0 is reported.
    bool reading = header_flag != 1 || header_lines();
    std::string raw;
    // A failed write ends the loop too, rather than reading on with nowhere to put the result.
    while (reading && !write_failed()) {
        const ReadStatus rs = s.units.read_line(kRawUnit, raw);
        if (rs == ReadStatus::Error)
            wrerr_("Fejl ved l\xe6sning af r\xe5"
                   "data-fil, konverteringen er afbrudt",
                   1);
        // The end of the file and a read error both stop here; the error has been reported just
        // above.
        if (rs != ReadStatus::Ok) break;
        // Written through Text into the existing line. A plain string assignment would shrink it
        // to the raw length, and the column reads expect the full width.
        Text(st.line).assign(raw);
        // Counts each line read after the header, including those that write no record.
        ++st.counter;
        // The first line with the mark is itself read as M5, and so is everything after it, with
        // or without a mark.
        if (!st.m5 && raw.find("M5|") != std::string::npos) st.m5 = true;
        if (st.m5)
            m5_line(st);
        else
            rec500_line(st);
        // Done for remarks and keyed lines as well, so an observation repeated after such a line
        // normally counts as a new point.
        st.previous_number = st.number;
        st.previous_code = st.code;
    }
    s.units.close(kRawUnit);
    s.units.close(kCatalogueUnit);
    count_message_out(st.counter, " poster konverteret ...");
}

void kvp2zeiss(CText folder, const std::string& catalogue, const std::string& raw_file) {
    PointExport run("KVP --> Zeiss REC 500", folder, kCatalogueUnit, catalogue, kRawUnit, raw_file);
    if (!run.opened()) return;
    int32_t counter = 0;
    std::string out(80, ' ');
    for (CataloguePoint p; run.next(p);) {
        // Counted before the skip below, so a line keeps its point's place in the catalogue: if
        // the third of four points lacks an easting, the lines are numbered 1, 2 and 4.
        ++counter;
        if (miss_real_(p.easting) || miss_real_(p.northing)) continue;
        // Blanked for each point; otherwise a point without a height would show the height of the
        // one before.
        out.assign(80, ' ');
        auto put = [&](int32_t c, std::string_view v) {
            // Replaces as many characters as it inserts, so the line stays 80 long and the columns
            // after it do not move.
            out.replace(static_cast<std::size_t>(c - 1), v.size(), v);
        };
        put(1, format_int(counter, 7));
        put(9, std::string_view(p.number, 12));
        // Nine of the code's characters are written; a tenth is cut off.
        put(22, std::string_view(p.code, 9));
        put(37, "Y ");
        put(39, format_real(p.easting, 12, 3));
        put(52, "X ");
        put(54, format_real(p.northing, 13, 3));
        put(68, "Z ");
        if (!miss_real_(p.height)) put(70, format_real(p.height, 9, 3));
        if (!write_record(kRawUnit, out)) break;
    }
    // The count tells the user what was written, and a failed write says so.
    run.close(counter);
}

} // namespace kvp::conv::zeiss
