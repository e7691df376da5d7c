// LEICA2KVP: the run, the labels, stations, measurements, coordinates and the shifted
// horizontal circle. Code blocks, levelling and additional-word lines are in their own units.
#include "modules/kvpconv/gsi_import.h"

#include <span>

#include "modules/kvpconv/libcalls.h"

namespace kvp::conv::gsi {

using namespace kvp::modlib;

// The result can be shorter than `width`, because substr stops at the end of the stored text and
// nothing is padded here.
std::string missing_text(int32_t width) {
    return std::string(lib().adm3.missing_text.view().substr(0, static_cast<std::size_t>(width)));
}

// Only the first character is compared, so a width that differs from the stored text does not
// matter. An empty string counts as present.
bool is_missing_text(std::string_view s) {
    return !s.empty() && s[0] == lib().adm3.missing_text.c[0];
}

// The texts start as missing rather than empty, because is_missing_text takes an empty string for
// a real value. List B starts with one entry, so a measurement before any code has been read still
// gives one record, with the missing code.
ImportState::ImportState() {
    line.assign(kLineWidth, ' ');
    point_number = missing_text(12);
    for (std::string& r : remarks)
        r = missing_text(10);
    current_code = missing_text(10);
    list_b = {current_code};
    station_text = missing_text(10);
    job_texts = {missing_text(10), missing_text(10), missing_text(12)};
    last_levelling.point_number = missing_text(12);
    last_levelling.text = missing_text(10);
}

void write_comment(ImportState& st, std::string_view text) {
    wkom_(kCatalogueUnit, text);
    st.records.wrote(RecordKind::Comment);
}

void write_detail(ImportState& st, std::string_view code) {
    // The values come from last_detail, not from the working fields of the state, so the caller
    // must fill last_detail first. This is what lets rewrite_last_detail repeat a measurement
    // after later lines have changed the state.
    const LastDetail& d = st.last_detail;
    wdet_(kCatalogueUnit, d.point_number, code, d.hz, d.v, d.reflector_height, d.slope_distance,
          d.eccentricity_along, d.eccentricity_across);
    st.records.wrote(RecordKind::Detail);
}

void write_point(ImportState& st, std::string_view point_number, std::string_view code, double easting,
                 double northing, double height) {
    std::string number = padded(point_number, 12), c = padded(code, 10);
    wpkt_(kCatalogueUnit, number, c, easting, northing, height, "            ");
    st.records.wrote(RecordKind::Point);
}

void write_raw_record(ImportState& st, std::string_view text) {
    // Only a record that was really written is noted, since the corrections step back over noted
    // records.
    if (write_record(kCatalogueUnit, text)) st.records.wrote(RecordKind::Other);
}

double word_value(ImportState& st, int32_t slot, int32_t kind) {
    double v = kMissing;
    rdrord_(st.words, word_at(st.words, st.line, slot), v, kind);
    return v;
}

double indexed_value(ImportState& st, const char* index, int32_t kind) {
    // Slots count from 1, which leaves 0 free to mean that the line has no such word.
    const int32_t slot = find_word(st.ids, WordId(index));
    return slot ? word_value(st, slot, kind) : kMissing;
}

std::string word_text(ImportState& st, int32_t slot, int32_t width) {
    std::string t(static_cast<std::size_t>(width), ' ');
    rdaord_(st.words, word_at(st.words, st.line, slot), Text(t));
    return t;
}

// Only the first entry of list B is replaced; its further codes stay. List A is not touched, so
// while it is on and has entries a new current code does not change which codes are written.
void set_current_code(ImportState& st, const std::string& code) {
    st.current_code = padded(code, 10);
    if (st.list_b.empty())
        st.list_b.push_back(st.current_code);
    else
        st.list_b[0] = st.current_code;
}

void rewrite_last_detail(ImportState& st) {
    // When there is no detail record to step back over, nothing is written, so a correction never
    // adds a record of its own.
    if (!st.records.step_back_over(RecordKind::Detail)) return;
    write_detail(st, st.current_code);
}

void unidentified_line(ImportState& st) {
    write_comment(st, "Denne linie i input er ikke identificeret");
    write_comment(st, std::string_view(st.line).substr(0, 80));
    ++st.counter;
}

namespace {

// The full circle in the project's angle unit.
double full_circle() {
    return frrad_(2 * lib().siv1.pi);
}

// The codes of the active list (list A when it is switched on, else list B); the current
// code when the list is empty. A view of the state's own strings, so no line copies a list.
std::span<const std::string> active_codes(const ImportState& st) {
    // The span points into the state. Call set_current_code before taking it, and do not change
    // the lists while looping over it, or the view may refer to strings that have moved.
    const std::vector<std::string>& list = st.list_a_on ? st.list_a : st.list_b;
    return list.empty() ? std::span<const std::string>(&st.current_code, 1)
                        : std::span<const std::string>(list);
}

bool remarks_2_to_4_missing(const ImportState& st) {
    return is_missing_text(st.remarks[1]) && is_missing_text(st.remarks[2]) && is_missing_text(st.remarks[3]);
}

// The coordinates are read straight into the state, where a later line of type 19 can take them
// for its point.
void station_line(ImportState& st) {
    char station[12], text[10];
    rdstaw_(st.words, st.line, Text(station), Text(text), st.easting, st.northing, st.height,
            st.instrument_height);
    st.station_text.assign(text, 10);
    wsta_(kCatalogueUnit, CText(station), st.station_text, st.instrument_height, -999, -999, -999, -999);
    st.records.wrote(RecordKind::Station);
    ++st.counter;
}

void measurement_line(ImportState& st) {
    char number[12], r[4][10];
    rddetw_(st.words, st.line, Text(number), Text(r[0]), st.hz, st.v, st.slope_distance, st.ppm,
            st.mm_constant, st.reflector_height, Text(r[1]), Text(r[2]), Text(r[3]));
    st.point_number.assign(number, 12);
    for (int i = 0; i < 4; ++i)
        st.remarks[i].assign(r[i], 10);
    // The first remark becomes the current code even when remarks 2 to 4 supply the codes of the
    // records below. coordinate_line differs: there it is taken over only when those three are
    // missing.
    if (!is_missing_text(st.remarks[0])) set_current_code(st, st.remarks[0]);

    // A missing Hz stays missing: no offset is taken from it or applied to it.
    if (st.shift_pending && st.hz != kMissing && st.shift_reference != kMissing) {
        // The offset is chosen so that this first reading after the shift gives the reference
        // again. With a circle of 400, a reference of 390 and a reading of 10, the offset is -380
        // + 400 = 20; the reading then becomes 10 - 20 + 400 = 390.
        st.hz_offset = st.hz - st.shift_reference;
        if (st.shift_reference > st.hz) st.hz_offset += full_circle();
        st.shift_pending = false;
    }
    if (st.hz != kMissing) {
        st.hz -= st.hz_offset;
        if (st.hz < 0) st.hz += full_circle();
    }

    // The measurement is stored after the offset has been applied, so writing it again must not
    // subtract the offset a second time. The eccentricities are reset, or those of the previous
    // point would follow along.
    LastDetail& d = st.last_detail;
    d.present = true;
    d.point_number = st.point_number;
    d.hz = st.hz;
    d.v = st.v;
    d.reflector_height = st.reflector_height;
    d.eccentricity_along = kMissing;
    d.eccentricity_across = kMissing;
    // The single-precision 0.001 of the instruments' firmware decides what is no distance.
    d.slope_distance =
        st.slope_distance >= static_cast<double>(0.001f) ? st.slope_distance * st.distance_scale : kMissing;

    // The extra reals are shared library state and must be in place before the records are
    // written. Both sources are used once: each is set back to missing here so that the next
    // measurement does not inherit it.
    Poi2& extra = lib().poi2;
    bool set_extra = false;
    if (st.pending_second_real != kMissing) {
        extra.point_reals[1] = st.pending_second_real;
        st.pending_second_real = kMissing;
        set_extra = true;
    }
    if (st.mm_constant != kMissing) {
        extra.point_reals[0] = st.mm_constant * 0.001;
        st.mm_constant = kMissing;
        set_extra = true;
    }

    // Remarks 2 to 4 take the place of the active code list. With remarks 2 and 4 present and 3
    // missing, the same measurement is written twice, once under each of the two codes.
    if (remarks_2_to_4_missing(st)) {
        for (const std::string& code : active_codes(st))
            write_detail(st, code);
    } else {
        for (int i = 1; i < 4; ++i)
            if (!is_missing_text(st.remarks[i])) write_detail(st, st.remarks[i]);
    }
    // The reals are cleared only when this line set some of them, and then all three go, including
    // one that an earlier type 18 line left in the third place.
    if (set_extra) extra.point_reals = {kMissing, kMissing, kMissing};
    ++st.counter;
}

void coordinate_line(ImportState& st) {
    char number[12], r[4][10];
    // The point gets only the coordinates its own line holds: a word that is absent gives the
    // missing value, never the position or height of an earlier point.
    double easting = kMissing, northing = kMissing, height = kMissing, value37 = kMissing;
    rdpktw_(st.words, st.line, Text(number), Text(r[0]), easting, northing, height, value37, Text(r[1]),
            Text(r[2]), Text(r[3]));
    st.point_number.assign(number, 12);
    for (int i = 0; i < 4; ++i)
        st.remarks[i].assign(r[i], 10);
    // The coordinate state that later lines use takes the words present.
    if (easting != kMissing) st.easting = easting;
    if (northing != kMissing) st.northing = northing;
    if (height != kMissing) st.height = height;
    // This is assigned even when the word is absent, which also removes a value left by an earlier
    // line.
    lib().poi2.point_reals[0] = value37;
    if (remarks_2_to_4_missing(st)) {
        // The code must be set before active_codes is called, so that this point is already
        // written with it.
        if (!is_missing_text(st.remarks[0])) set_current_code(st, st.remarks[0]);
        for (const std::string& code : active_codes(st))
            write_point(st, st.point_number, code, easting, northing, height);
    } else {
        for (int i = 1; i < 4; ++i)
            if (!is_missing_text(st.remarks[i]))
                write_point(st, st.point_number, st.remarks[i], easting, northing, height);
    }
    ++st.counter;
}

// A word 25 gives the offset directly, and a missing value there means no shift. Any other second
// word leaves the offset to the next measurement with an Hz. The reference is the last Hz after
// correction, so successive shifts build on each other.
void shifted_circle(ImportState& st) {
    const double value = word_value(st, 2, 1);
    if (std::string_view(word_at(st.words, st.line, 2).view()).substr(0, 2) == "25") {
        st.hz_offset = value == kMissing ? 0.0 : value;
    } else {
        st.shift_pending = true;
        st.shift_reference = st.hz;
    }
    write_comment(st, "NB: Fri opstilling, HZ-kreds forskudt!");
    ++st.counter;
}

void convert_line(ImportState& st) {
    // The ids are renewed before anything else, because the label lookup and the handlers' word
    // searches work on them.
    st.ids = word_ids(st.words, st.line);
    const int32_t type = label_type(st.labels, st.ids);
    switch (type) {
    case 2:
        return station_line(st);
    case 3:
    case 4:
        return measurement_line(st);
    case 6:
        return coordinate_line(st);
    case 10:
        return code_block(st);
    case 11:
        return levelling_line(st);
    case 12:
        return shifted_circle(st);
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
        return additional_word_line(st, type);
    default:
        return unidentified_line(st);
    }
}

// Reads the raw lines to the end of the file, the end line or a failed write.
void read_raw_data(ImportState& st) {
    LibState& s = lib();
    std::string raw;
    for (;;) {
        const ReadStatus rs = s.units.read_line(kRawUnit, raw);
        // A read error is reported and then leaves through the same return as the end of the file,
        // so the lines converted so far are kept and counted.
        if (rs == ReadStatus::Error)
            wrerr_("Fejl ved l\xe6sning af r\xe5"
                   "data-fil, konverteringen er afbrudt",
                   1);
        if (rs != ReadStatus::Ok) return;
        Text line(st.line); // always a raw line's width
        line.assign(raw);
        if (st.line[0] == '"') {
            st.line[0] = ' ';
            stgbln_(line);
        }
        // The format is set for each line from its first character, so short and long lines can be
        // mixed in one file. It must precede convert_line, which splits the line into words by it.
        st.words.set_line_format(st.line[0] == '*');
        if (st.line.find_first_not_of(' ') == std::string::npos) continue;
        if (same_text(st.line, "! ----+")) return;
        const int32_t before = st.counter;
        convert_line(st);
        if (write_failed()) {
            st.counter = before; // the line's records were not all saved
            return;
        }
        if (st.end) return;
    }
}

} // namespace

void leica2kvp(int32_t append_mode, const std::string& raw_file, const std::string& catalogue,
               const std::string& labels_file, CText folder) {
    ImportState st;
    begin_export("Leica/WILD --> KVP", folder);
    // The first unit that fails to open ends the chain, and close_all then releases those already
    // open.
    LibState& s = lib();
    // The inputs first, so that a missing input never replaces an existing catalogue.
    if (!open_or_report(kRawUnit, raw_file, 1, 6) || !open_or_report(kLabelsUnit, labels_file, 1, 2) ||
        !open_or_report(kCatalogueUnit, catalogue, append_mode, 7))
        return s.units.close_all();
    wfilhead_(kCatalogueUnit);
    // The prefix has 28 characters, so with at most 52 of the file name the comment stays within
    // 80. The literal is split after \xe5 because the following "da" would otherwise be read as
    // more hexadecimal digits.
    wkom_(kCatalogueUnit, std::string("3==> Leica/WILD r\xe5"
                                      "data-fil: ") +
                              std::string(std::string_view(raw_file).substr(0, 52)));
    load_labels(kLabelsUnit, st.labels);
    // If the heading could not be written no line is read, but the closing steps and the count
    // still run.
    if (!write_failed()) read_raw_data(st);
    st.records.close();
    s.units.close(kRawUnit);
    s.units.close(kLabelsUnit);
    count_message_out(st.counter, " poster konverteret ...");
}

} // namespace kvp::conv::gsi
