/*
 * Converts fixed-column survey lines to a catalogue, and a catalogue's points back to such lines.
 * Inwards, sokkia2kvp passes the lines to record(), which picks fields by the code in columns 1-2
 * and by the layout last announced in a 00 line. One State lives through the whole run because
 * lines depend on earlier ones: heights, job and antenna values must come before the records that
 * use them, and a 13NM note may take back and rewrite the last station or detail. Outwards,
 * kvp2sokkia writes 08 lines between a start and an end mark.
 */
#include "modules/kvpconv/sokkia.h"

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvpconv/raw_fields.h"

namespace kvp::conv::sokkia {

using namespace kvp::modlib;

namespace {

constexpr int32_t kRawUnit = 12;
constexpr int32_t kCatalogueUnit = 13;
constexpr int32_t kRawUnitOut = 18;
// Must cover the rightmost column that record() reads, which is 109, the end of the antenna offset
// in a 61 line.
constexpr int32_t kLineWidth = 160;

enum class Event { Station, Observation };

// Everything one call keeps from line to line; made fresh at every call.
struct State {
    // Stays at the SDR2 layout until a 00 line names SDR3, so fields read before that line use the
    // SDR2 columns.
    bool sdr33 = false;
    int32_t keep_comments = 0;
    std::string line = std::string(kLineWidth, ' ');
    std::string number = std::string(12, ' '), code;
    double instrument_height = kMissingReal, signal_height = kMissingReal;
    double slope = kMissingReal, zenith = kMissingReal, hz = kMissingReal;
    std::string job, instrument;
    int32_t temperature = -999, pressure = -999;
    double antenna_height = 0, antenna_radius = 0, antenna_offset = 0;
    Event last_event = Event::Observation;
    // Number of points derived by D notes since the last 09 line; it supplies the digit after the
    // point in their numbers.
    int32_t derived = 0;
    // The total reported at the end. Lines that only set a value, such as 03 and 10, and the
    // correcting notes do not raise it.
    int32_t counter = 0;
    std::string origin;
    // Has to be told of each record that a note may later take back, so the write helpers below
    // call wrote() straight after writing.
    WrittenRecords records{kCatalogueUnit};
};

// A number field; the writers of the format fill a field with zeros before its minus sign
// ("00-123.456"), which reads as the negative number.
double value_at(std::string_view line, int32_t first, int32_t last) {
    std::string field(columns(line, first, last));
    const std::size_t start = field.find_first_not_of(' ');
    if (start != std::string::npos && field[start] == '0') {
        // Finds the first character after the leading zeros. In "00-123.456" that is the minus at
        // index 2, so three characters become "-" and "-123.456" is left. In "000123.4" it is a
        // digit, and the field stays as it is.
        const std::size_t sign = field.find_first_not_of('0', start);
        if (sign != std::string::npos && field[sign] == '-') {
            field.replace(start, sign - start + 1, "-");
        }
    }
    return number_at(field, 1, static_cast<int32_t>(field.size()));
}

std::string_view col(const State& st, int32_t first, int32_t last) {
    return columns(st.line, first, last);
}

// A text field left-justified (leading blanks removed) and cut or padded to `width`.
std::string left_justified(std::string_view field, int32_t width) {
    const std::size_t start = field.find_first_not_of(' ');
    return padded(start == std::string_view::npos ? std::string_view() : field.substr(start),
                  static_cast<std::size_t>(width));
}

// A point number of the SDR2 layout: a whole number written back without leading zeros; a
// field that holds no whole number is kept as text.
std::string whole_point_number(std::string_view field) {
    int32_t v = -999, position = 1, status = 0;
    rditas_(CText(field), v, position, status);
    if (status == kFieldTaken) return padded(std::to_string(v), 12);
    return left_justified(field, 12);
}

// With `justify` false, leading blanks stay and count towards the ten characters; the SDR2 08 and
// 09 lines are read that way.
std::string code_field(std::string_view field, bool justify) {
    return or_missing(justify ? left_justified(field, 10) : padded(field, 10), 10);
}

void comment(State& st, std::string_view text) {
    wkom_(kCatalogueUnit, CText(text));
    st.records.wrote(RecordKind::Comment);
}

void copy_line(State& st) {
    comment(st, col(st, 1, 76));
}

void write_station(State& st) {
    wsta_(kCatalogueUnit, st.number, st.code, st.instrument_height, -999, -999, -999, -999);
    st.records.wrote(RecordKind::Station);
}

// Builds the record wholly from State, so a correction only has to change the field there and
// write again.
void write_detail(State& st) {
    wdet_(kCatalogueUnit, st.number, st.code, st.hz, st.zenith, st.signal_height, st.slope, kMissingReal,
          kMissingReal);
    st.records.wrote(RecordKind::Detail);
}

void write_point(State& st, double easting, double northing, double height) {
    wpkt_(kCatalogueUnit, Text(st.number), Text(st.code), easting, northing, height, st.origin);
    st.records.wrote(RecordKind::Point);
}

// Replaces the last detail: steps back over it, then writes it again from the changed State. After
// a station, or when the step back is refused, nothing is written, but the new value stays in
// State for later records.
void correct_detail(State& st) {
    if (st.last_event == Event::Observation && st.records.step_back_over(RecordKind::Detail))
        write_detail(st);
}

// Writes the last observation once more under a derived number. After an observation of "101" the
// first call gives "101.1"; the second finds the point already there and overwrites the last
// character, giving "101.2". The digit runs from 1 to 9 and then goes to 0. The derived number
// stays in State, so the next call builds on it.
void derived_point(State& st) {
    std::string n(trim_right(st.number));
    std::size_t digit_at;
    if (n.find('.') == std::string::npos) {
        n = n.substr(0, 11) + ".";
        digit_at = n.size();
        n += ' ';
    } else {
        digit_at = n.empty() ? 0 : n.size() - 1;
    }
    ++st.derived;
    n[digit_at] = static_cast<char>('0' + st.derived % 10);
    st.number = padded(n, 12);
    write_detail(st);
}

void note(State& st) {
    const std::string_view text = col(st, 5, 64);
    // The note's letter stands in column 5 of the line, and its value or text follows from column
    // 6.
    const char command = text.empty() ? ' ' : text[0];
    const int32_t last = static_cast<int32_t>(text.size());
    auto value = [&] { return number_at(text, 2, last); };
    auto item = [&](int32_t width) { return item_at(text, 2, last, width); };
    switch (command) {
    case 'A':
        // The note's value is a correction to add: a slope of 12.500 and a note of 0.200 give
        // 12.700. With no slope yet, the value is taken as the slope itself, since adding to the
        // missing mark would give a false distance.
        st.slope = st.slope == kMissingReal ? value() : st.slope + value();
        return correct_detail(st);
    case 'D':
        st.code = or_missing(item(10), 10);
        derived_point(st);
        ++st.counter;
        return;
    case 'H':
        st.hz = st.hz == kMissingReal ? value() : st.hz + value();
        return correct_detail(st);
    case 'I':
        st.instrument_height = value();
        // A height given after an observation rewrites nothing, but it stays in State until a new
        // one is read.
        if (st.last_event == Event::Station && st.records.step_back_over(RecordKind::Station))
            write_station(st);
        return;
    case 'P':
        st.number = or_missing(item(12), 12);
        if (st.last_event == Event::Station) {
            if (st.records.step_back_over(RecordKind::Station)) write_station(st);
        } else {
            correct_detail(st);
        }
        return;
    case 'Q':
        // The count drops only when a record was stepped back over, and this note never takes it
        // below 1.
        if (st.counter > 1 && st.records.step_back_over(RecordKind::Other)) --st.counter;
        return;
    case 'S':
        st.signal_height = value();
        return correct_detail(st);
    case 'T':
        st.code = or_missing(item(10), 10);
        return correct_detail(st);
    // Free text is kept whatever keep_comments says, unlike the other 13 lines. An empty note also
    // lands here.
    case 'X':
    case ' ':
        comment(st, columns(text, 2, 76));
        ++st.counter;
        return;
    default:
        return;
    }
}

// Writes an explanation followed by the line itself, so the reader of the catalogue sees both
// together.
void unidentified(State& st, std::string_view words) {
    if (st.keep_comments == 1) {
        comment(st, words);
        copy_line(st);
    }
}

void scaled_point(State& st, int32_t code) {
    st.number = or_missing(left_justified(col(st, 5, 20), 12), 12);
    st.code = code_field(col(st, 69, 84), true);
    const double v1 = value_at(st.line, 21, 36), v2 = value_at(st.line, 37, 52);
    double v3 = value_at(st.line, 53, 68);
    // Only code 54 has the antenna taken off its height: 52.000 with an antenna height of 1.500
    // and an offset of 0.100 becomes 50.400. Both come from earlier 57 and 61 lines and are 0
    // until then.
    if (code == 54 && v3 != kMissingReal) v3 = v3 - st.antenna_height - st.antenna_offset;
    // A reference into the library's shared settings, not a copy. The geographic decimals apply to
    // this one write and `kept` must be put back afterwards, or later 08 points would be written
    // with them too.
    Fixed<1>& decimals = lib().res4.catalogue_decimals[kCoordinateDecimals];
    const Fixed<1> kept = decimals;
    decimals = lib().res4.catalogue_decimals[kGeographicDecimals];
    // Moves the decimal point four places: 55.4030 becomes 554030, the packed form of 55 degrees
    // 40 minutes 30 seconds. A missing value is passed on unscaled, because multiplied it would no
    // longer equal kMissingReal.
    write_point(st, v1 == kMissingReal ? v1 : v1 * 10000.0, v2 == kMissingReal ? v2 : v2 * 10000.0, v3);
    decimals = kept;
}

std::string four_decimals(double v) {
    return format_real(v, 12, 4);
}

void record(State& st) {
    const std::string_view c = col(st, 1, 2);
    int32_t code = 0;
    // Blanks are skipped, so " 2" reads as 2 and two blanks as 0. A character that is neither
    // blank nor digit gives -1, which ends in the default case.
    for (char ch : c) {
        if (ch == ' ') continue;
        if (ch < '0' || ch > '9') {
            code = -1;
            break;
        }
        code = code * 10 + (ch - '0');
    }
    const bool s3 = st.sdr33;
    switch (code) {
    case 0: {
        // An identifier with neither name leaves the layout as it was.
        const std::string_view id = col(st, 5, 14);
        if (id.find("SDR2") != std::string_view::npos)
            st.sdr33 = false;
        else if (id.find("SDR3") != std::string_view::npos)
            st.sdr33 = true;
        copy_line(st);
        ++st.counter;
        return;
    }
    case 1:
        st.instrument = padded(col(st, 5, 16), 12);
        ++st.counter;
        return;
    case 2:
        st.number =
            s3 ? or_missing(left_justified(col(st, 5, 20), 12), 12) : whole_point_number(col(st, 5, 8));
        st.instrument_height = s3 ? value_at(st.line, 69, 84) : value_at(st.line, 39, 48);
        st.code = s3 ? code_field(col(st, 85, 100), true) : code_field(col(st, 49, 64), true);
        if (st.instrument_height < -999.0) st.instrument_height = st.signal_height;
        write_station(st);
        st.last_event = Event::Station;
        ++st.counter;
        return;
    case 3:
        // Only kept: the height goes into the details that follow, until another 03 line or an S
        // note changes it.
        st.signal_height = s3 ? value_at(st.line, 5, 20) : value_at(st.line, 5, 14);
        return;
    case 4:
    case 6:
        copy_line(st);
        ++st.counter;
        return;
    case 5:
        st.pressure = s3 ? whole_at(st.line, 5, 20) : whole_at(st.line, 5, 14);
        st.temperature = s3 ? whole_at(st.line, 21, 36) : whole_at(st.line, 15, 24);
        wakom_(kCatalogueUnit);
        wadm_(kCatalogueUnit, st.job, missing_text_of(10), missing_text_of(8), missing_text_of(8),
              st.temperature, st.pressure, st.instrument);
        // Reported twice because two records were just written, one by each call above.
        st.records.wrote(RecordKind::Other);
        st.records.wrote(RecordKind::Other);
        ++st.counter;
        return;
    case 7:
        if (st.keep_comments == 1) unidentified(st, "Denne linie i input er ikke identificeret (EKB)");
        ++st.counter;
        return;
    case 8:
        st.number =
            s3 ? or_missing(left_justified(col(st, 5, 20), 12), 12) : whole_point_number(col(st, 5, 8));
        st.code = s3 ? code_field(col(st, 69, 84), true) : code_field(col(st, 39, 54), false);
        if (s3)
            write_point(st, value_at(st.line, 21, 36), value_at(st.line, 37, 52), value_at(st.line, 53, 68));
        else
            write_point(st, value_at(st.line, 9, 18), value_at(st.line, 19, 28), value_at(st.line, 29, 38));
        ++st.counter;
        return;
    case 9:
        // Left out before anything is stored, so State still describes the previous observation
        // and later notes correct that one.
        if (col(st, 3, 4) == "MC") return;
        st.number =
            s3 ? or_missing(left_justified(col(st, 21, 36), 12), 12) : whole_point_number(col(st, 9, 12));
        st.slope = s3 ? value_at(st.line, 37, 52) : value_at(st.line, 13, 22);
        st.zenith = s3 ? value_at(st.line, 53, 68) : value_at(st.line, 23, 32);
        st.hz = s3 ? value_at(st.line, 69, 84) : value_at(st.line, 33, 42);
        st.code = s3 ? code_field(col(st, 85, 100), true) : code_field(col(st, 43, 58), false);
        write_detail(st);
        // Derived numbers start again at 1 for each new observation.
        st.derived = 0;
        st.last_event = Event::Observation;
        ++st.counter;
        return;
    case 10:
        st.job = padded(col(st, 5, 14), 10);
        return;
    case 11:
    case 12:
    case 14:
        return;
    case 13:
        if (col(st, 3, 4) == "NM") return note(st);
        if (st.keep_comments == 1) copy_line(st);
        ++st.counter;
        return;
    case 52:
    case 53:
    case 54:
        scaled_point(st, code);
        ++st.counter;
        return;
    case 57:
        st.antenna_height = value_at(st.line, 5, 20);
        // Zero instead of the missing mark keeps the subtraction for code 54 meaningful.
        if (st.antenna_height == kMissingReal) st.antenna_height = 0;
        comment(st, "Antennehd.: " + four_decimals(st.antenna_height));
        // Shows the values of the last 61 line, or zeros if none has come yet.
        comment(st, "Antennerad.: " + four_decimals(st.antenna_radius) +
                        "; Antenne offset:" + four_decimals(st.antenna_offset));
        ++st.counter;
        return;
    case 61:
        st.antenna_radius = value_at(st.line, 78, 93);
        st.antenna_offset = value_at(st.line, 94, 109);
        if (st.antenna_radius == kMissingReal) st.antenna_radius = 0;
        if (st.antenna_offset == kMissingReal) st.antenna_offset = 0;
        ++st.counter;
        return;
    default:
        unidentified(st, "Denne linie i input er ikke identificeret");
        ++st.counter;
        return;
    }
}

// Gives the format's zero-filled fields: 7.5 in ten columns becomes "000007.500" and -7.5 becomes
// "0000-7.500", a form value_at reads back as negative.
std::string zero_filled(double v, int width) {
    std::string s = format_real(v, width, 3);
    for (char& ch : s)
        if (ch == ' ') ch = '0';
    return s;
}

} // namespace

void sokkia2kvp(int32_t append_mode, const std::string& raw_file, const std::string& catalogue, CText folder,
                int32_t keep_comments) {
    State st;
    begin_export("Sokkia SDR --> KVP", folder);
    st.keep_comments = keep_comments;
    st.code = missing_text_of(10);
    st.job = missing_text_of(10);
    st.instrument = missing_text_of(12);
    st.origin = std::string(lib().adm3.job_origin.view());
    LibState& s = lib();
    // The catalogue is not opened if the raw file fails, and either failure closes all units
    // before returning.
    if (!open_or_report(kRawUnit, raw_file, 1, 6) ||
        !open_or_report(kCatalogueUnit, catalogue, append_mode, 7))
        return s.units.close_all();
    wfilhead_(kCatalogueUnit);
    // The literal is split after \xe5 because the following "da" are hex digits and would be read
    // as part of the escape.
    wkom_(kCatalogueUnit, std::string("3==> Sokkia r\xe5"
                                      "data-fil: ") +
                              std::string(std::string_view(raw_file).substr(0, 52)));
    std::string raw;
    while (!write_failed()) {
        const ReadStatus rs = s.units.read_line(kRawUnit, raw);
        if (rs == ReadStatus::Error)
            wrerr_("Fejl ved l\xe6sning af r\xe5"
                   "data-fil, konverteringen er afbrudt",
                   1);
        if (rs != ReadStatus::Ok) break;
        // Lines beginning with character 3 or 2 are the end and start marks that kvp2sokkia
        // writes: the first ends the reading, the second is skipped.
        if (!raw.empty() && raw[0] == '\x03') break;
        if (!raw.empty() && raw[0] == '\x02') continue;
        Text(st.line).assign(raw);
        record(st);
    }
    st.records.close();
    s.units.close(kRawUnit);
    count_message_out(st.counter, " poster konverteret ...");
}

void kvp2sokkia(int32_t sdr33_flag, CText folder, const std::string& catalogue, const std::string& raw_file) {
    const bool sdr33 = sdr33_flag != 0;
    PointExport run("KVP --> Sokkia", folder, kCatalogueUnit, catalogue, kRawUnitOut, raw_file);
    if (!run.opened()) return;
    int32_t counter = 0;
    write_record(kRawUnitOut, "\x02");
    // The name stands from column 5, where record() looks for it to choose the layout when such a
    // file is read back.
    write_record(kRawUnitOut, sdr33 ? "00NMSDR33  V04-04.030000                211121"
                                    : "00NMSDR2     V02-08S1169 Koord. fra KVP 213121");
    // Ten positions with three decimals hold at most 999999.999; 1000000.000 needs eleven and is
    // refused below for SDR2.
    const int width = sdr33 ? 16 : 10;
    std::string out;
    for (CataloguePoint p; run.next(p);) {
        ++counter;
        if (miss_real_(p.easting) || miss_real_(p.northing)) continue;
        hjuster_(Text(p.number));
        const std::string_view name = trim_right(std::string_view(p.number, 12));
        // A blank number gives an empty text; the test for npos keeps substr from being called
        // with a start beyond the end.
        const std::string shown(name.substr(name.find_first_not_of(' ') == std::string_view::npos
                                                ? name.size()
                                                : name.find_first_not_of(' ')));
        std::string e = zero_filled(p.easting, width), n = zero_filled(p.northing, width);
        // A missing height is written as blanks and the point is kept, while a missing easting or
        // northing drops the point.
        std::string h = miss_real_(p.height) ? std::string(static_cast<std::size_t>(width), ' ')
                                             : zero_filled(p.height, width);
        if (!sdr33 && (e[0] == '*' || n[0] == '*' || h[0] == '*')) {
            // The SDR2 fields hold 10 positions: a point that does not fit is not written as
            // asterisks the instrument would take for a coordinate.
            wrerr_("Punkt " + shown + ": koordinaterne passer ikke i SDR2-formatet, punktet er ikke skrevet",
                   2);
            continue;
        }
        // The pieces must fill the columns record() reads for code 08. SDR33 has the number in
        // 5-20, coordinates in 21-36, 37-52 and 53-68, and the code from 69; SDR2 has them in 5-8,
        // 9-18, 19-28 and 29-38, and the code from 39.
        out = "08KI";
        if (sdr33) {
            out += "    ";
            out += std::string_view(p.number, 12);
        } else {
            // SDR2 has room for the last four characters of the right-aligned number: "7" becomes
            // "0007", while "1234567" becomes "4567" and is reported as shortened.
            std::string four(std::string_view(p.number, 12).substr(8, 4));
            for (char& ch : four)
                if (ch == ' ') ch = '0';
            if (shown.size() > 4)
                wrerr_("Punkt " + shown + " er afkortet til " + four + " i SDR2-formatet", 2);
            out += four;
        }
        out += e;
        out += n;
        out += h;
        out += padded(std::string_view(p.code, 10), 10);
        out += "      ";
        if (!write_record(kRawUnitOut, out)) break;
    }
    // The end mark is written only if no write has failed. The literal is split because the zeros
    // would otherwise be read as part of the hex escape.
    if (!write_failed())
        write_record(kRawUnitOut, "\x03"
                                  "00000");
    run.close(counter);
}

} // namespace kvp::conv::sokkia
