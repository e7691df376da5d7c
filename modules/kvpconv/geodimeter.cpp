/*
 * Turns Geodimeter raw data into a catalogue and writes catalogue points back as label lines.
 * geo2kvp loads the label entries and label texts, lets Normaliser rewrite the raw file as a work
 * file, and read_groups then gathers its lines for as long as some entry can still match them.
 * When a line no longer fits, the gathered record goes to convert with the type of the matching
 * entry, and that line opens the next group. State carries codes, heights and the last measurement
 * from group to group, and its list of written records lets a later line replace an earlier
 * record. Files are reached through unit numbers in the shared lib() state, so the order of
 * opening and closing matters. kvp2geo is independent of all this and runs on PointExport.
 */
#include "modules/kvpconv/geodimeter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvpconv/raw_fields.h"

namespace kvp::conv::geo {

using namespace kvp::modlib;

namespace {

// Units 12 to 16 belong to geo2kvp and must differ, since the catalogue stays open while the raw
// file, the labels and the work file are read. Units 17 and 18 belong to kvp2geo.
constexpr int32_t kRawUnit = 12;
constexpr int32_t kCatalogueUnit = 13;
constexpr int32_t kLabelsUnit = 14;
constexpr int32_t kLabelTextUnit = 15;
constexpr int32_t kWorkUnit = 16;
constexpr int32_t kPointCatalogueUnit = 17;
constexpr int32_t kGeoUnit = 18;
constexpr int32_t kRecordWidth = 80;

// Cuts blanks at both ends; a text of blanks alone gives an empty view. The result points into the
// argument and must not outlive it.
std::string_view trimmed(std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return trim_right(s.substr(a));
}

bool starts_with(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

// Where the label line of `label` begins in the record text, or npos.
std::size_t find_label(std::string_view record, std::string_view label) {
    // A hit counts at the start or after a blank, so that "5=" is not found inside "15=" or "55=".
    // In "  15=A 5=7" the hit at offset 3 follows a "1" and is passed over, and 7 is returned.
    for (std::size_t at = record.find(label); at != std::string_view::npos; at = record.find(label, at + 1))
        if (at == 0 || record[at - 1] == ' ') return at;
    return std::string_view::npos;
}

// The label texts of GEOLAB.TXT, read once.
struct LabelTexts {
    std::vector<std::pair<std::string, std::string>> rows; // label (2), text (20)

    // The first field of a line is the label, and the 20 columns from where rdatas_ left the
    // position are its text. Lines whose label is blank or "-" are skipped.
    void load(int32_t unit) {
        std::string line;
        while (lib().units.read_line(unit, line) == ReadStatus::Ok) {
            const std::string l = padded(line, 80);
            char field[2];
            int32_t position = 1, status = 0;
            rdatas_(CText(l), field, position, status);
            const std::string f(field, 2);
            if (same_text(f, "") || same_text(f, "-")) continue;
            std::string text(columns(l, position, position + 19));
            text = padded(text, 20);
            stgbln_(Text(text));
            rows.emplace_back(f, text);
        }
    }
    // The key is padded to the two characters the rows hold, so "5" finds "5 ". With duplicate
    // labels the first row wins; an unknown or empty label gives 20 blanks, which keeps the
    // comment lines aligned.
    std::string text_of(std::string_view label) const {
        const std::string key = padded(label, 2);
        for (const auto& [l, t] : rows)
            if (l == key) return t;
        return std::string(20, ' ');
    }
};

// The normalised label lines of the raw file: one label line each, 4, 5 and 6 held back until
// a 7, 3, 37 or 38 line, 21 dropped.
class Normaliser {
  public:
    // Writes the work file from the raw file.
    void fill(int32_t raw_unit, int32_t work_unit) {
        LibState& s = lib();
        std::string raw;
        while (!write_failed() && s.units.read_line(raw_unit, raw) == ReadStatus::Ok) {
            // Whatever stands beyond column 128 of a raw line is left out.
            const std::string line = raw.substr(0, std::min<std::size_t>(raw.size(), 128));
            // With exactly one "=" the whole line is one label, so blanks inside its value
            // survive, as in "4=Vej kant". Other lines are split into fields, which pass straight
            // through: nothing in them is held back or dropped, and their labels keep the order of
            // the line.
            if (std::count(line.begin(), line.end(), '=') == 1) {
                one_label(work_unit, trimmed(std::string_view(line).substr(0, 40)));
            } else {
                const std::string l = padded(line, 128);
                int32_t position = 1, status = 0;
                for (;;) {
                    char field[40];
                    rdatas_(CText(l), field, position, status);
                    if (status == kFieldNone) break;
                    write_record(work_unit, trimmed(std::string_view(field, 40)));
                }
            }
        }
    }

  private:
    // Takes a line holding a single label. "5=12", "4=KR", "7=100.0" come out as "4=KR", "5=12",
    // "7=100.0": the first two wait in their slots and are written, in slot order, just before the
    // line that releases them. A second line with the same held label replaces the first, and
    // labels that neither wait nor release go out at once.
    void one_label(int32_t unit, std::string_view l) {
        if (starts_with(l, "21=")) return;
        for (int i = 0; i < 3; ++i)
            if (starts_with(l, kHeld[i])) {
                held_[i] = std::string(l);
                return;
            }
        if (starts_with(l, "7=") || starts_with(l, "3=") || starts_with(l, "37=") || starts_with(l, "38=")) {
            for (std::optional<std::string>& h : held_)
                if (h) {
                    write_record(unit, *h);
                    h.reset();
                }
        }
        write_record(unit, l);
    }
    // The position here is the slot in held_ and so the order of writing. load_label_entries sorts
    // runs of 4, 5 and 6 to the same order; change both together.
    static constexpr std::string_view kHeld[3] = {"4=", "5=", "6="};
    std::optional<std::string> held_[3];
};

struct GroupLine {
    std::string line;  // 40
    std::string label; // 1 or 2 characters, or empty
};

constexpr double kNoHeight = 9.99;

// 9.99 in a height field means that no height was given. The tolerance is needed because
// real_value builds the decimals by repeated multiplication by 0.1, which is not exact in binary.
bool is_no_height(double h) {
    return std::fabs(h - kNoHeight) <= 0.0001;
}

// Looks at the first character alone, which is how text_value marks a missing text. An empty
// string does not count as missing.
bool missing_text(std::string_view s) {
    return !s.empty() && s[0] == lib().adm3.missing_text.c[0];
}

// Works on a copy, because stgbln_ changes the text in place.
std::string left(std::string s) {
    stgbln_(Text(s));
    return s;
}

// Everything one call keeps from group to group; made fresh at every call.
struct State {
    std::vector<LabelEntry> entries;
    LabelTexts label_texts;
    std::string number, code, current_code;
    double instrument_height = kMissingReal, hz = kMissingReal, v = kMissingReal, slope = kMissingReal;
    // `reflector` belongs to the current measurement; `remembered` is the last height actually
    // given, used for measurements without one until the next station clears it.
    double reflector = kMissingReal, remembered = kMissingReal, along = kMissingReal, across = kMissingReal;
    double third = kMissingReal;
    // The last measurement as written, kept so that measurement() can join a following distance to
    // it.
    std::string previous_number, previous_code;
    double previous_hz = kMissingReal, previous_slope = kMissingReal;
    std::string job, operator_name, date, time, instrument;
    int32_t temperature = -999, pressure = -999;
    // Both are raised before use: points without a number are called 1, 2 and so on, and code
    // records 10000, 10001 and so on.
    int32_t automatic = 0, code_record = 9999;
    bool pair_pending = false;
    int32_t counter = 0;
    WrittenRecords records{kCatalogueUnit};

    State() {
        number = missing_text_of(12);
        code = current_code = previous_code = missing_text_of(10);
        previous_number = missing_text_of(12);
        job = operator_name = missing_text_of(10);
        date = time = missing_text_of(9);
        instrument = missing_text_of(12);
    }
};

std::string text_of(std::string_view record, std::string_view label, int32_t width) {
    int32_t mark = 0;
    return text_value(record, label, width, mark);
}
// Tries `otherwise` when `label` is not in the record. If both are absent the result is the
// missing text.
std::string text_of(std::string_view record, std::string_view label, std::string_view otherwise,
                    int32_t width) {
    int32_t mark = 0;
    std::string v = text_value(record, label, width, mark);
    return mark == 1 ? text_value(record, otherwise, width, mark) : v;
}
double real_of(std::string_view record, std::string_view label) {
    int32_t mark = 0;
    return real_value(record, label, mark);
}
// The second label is tried on mark 1, that is when the first is absent or has no value. A "?"
// gives mark 2 and counts as an answer, so the second label is then left alone.
double real_of(std::string_view record, std::string_view label, std::string_view otherwise) {
    int32_t mark = 0;
    const double v = real_value(record, label, mark);
    return mark == 1 ? real_value(record, otherwise, mark) : v;
}
int32_t whole_of(std::string_view record, std::string_view label) {
    int32_t mark = 0;
    return whole_value(record, label, mark);
}

// Each record written to the catalogue is also reported to st.records; step_back_over relies on
// that list to find the last record, so a write without its report would put the two out of step.
void comment(State& st, std::string_view text) {
    wkom_(kCatalogueUnit, CText(text));
    st.records.wrote(RecordKind::Comment);
}

void detail(State& st) {
    wdet_(kCatalogueUnit, st.number, st.code, st.hz, st.v, st.reflector, st.slope, st.along, st.across);
    st.records.wrote(RecordKind::Detail);
}

// Two records are written here, hence the two reports.
void administration(State& st) {
    wakom_(kCatalogueUnit);
    wadm_(kCatalogueUnit, st.job, st.operator_name, st.date, st.time, st.temperature, st.pressure,
          st.instrument);
    st.records.wrote(RecordKind::Other);
    st.records.wrote(RecordKind::Other);
}

// Fills the state from one measurement record and writes it as a detail record. Missing values are
// completed first, since the comparison with the previous measurement must see the final number
// and code.
void measurement(State& st, std::string_view r) {
    st.number = left(text_of(r, "5=", "62=", 12));
    st.code = left(text_of(r, "4=", 10));
    int32_t mark = 0;
    st.hz = real_of(r, "7=", "21=");
    st.v = real_of(r, "8=");
    double reflector = real_value(r, "6=", mark);
    // A "?" is turned into the no-height value. This measurement then gets no height, but the
    // remembered one stays: after "6=1.5" a record without label 6 gets 1.5, one with "6=?" gets
    // none, and the next without label 6 gets 1.5 again.
    if (mark == 2) reflector = kNoHeight;
    st.slope = real_of(r, "9=");
    st.along = real_of(r, "72=");
    st.across = real_of(r, "73=");
    if (is_no_height(reflector)) {
        st.reflector = kMissingReal;
    } else if (reflector == kMissingReal) {
        st.reflector = st.remembered;
    } else {
        st.reflector = st.remembered = reflector;
    }
    // A measurement without a code takes the last code given since the station; convert() resets
    // that code at each station.
    if (missing_text(st.code))
        st.code = st.current_code;
    else
        st.current_code = st.code;
    if (missing_text(st.number)) st.number = padded(std::to_string(++st.automatic), 12);
    // Two sightings of one point, the first without a distance and the second with one, become one
    // record: the earlier record is taken back and its horizontal angle kept. step_back_over
    // stands last because it changes the catalogue and may run only when the other conditions
    // hold.
    if (st.number == st.previous_number && st.code == st.previous_code && st.slope != kMissingReal &&
        st.previous_slope == kMissingReal && st.records.step_back_over(RecordKind::Detail)) {
        st.hz = st.previous_hz;
        comment(st, padded(" NB: Observationer flettet !", 80));
    }
    detail(st);
    // Saved after the joining, so the previous slope is then present and a third sighting of the
    // point is written as a record of its own.
    st.previous_number = st.number;
    st.previous_code = st.code;
    st.previous_hz = st.hz;
    st.previous_slope = st.slope;
}

// Handles a record of the form "0=sub 1=text". Some subtypes just store a value for later, some
// write a record, and some correct the last one, so the counter is kept here case by case and not
// in convert().
void info_block(State& st, std::string_view r) {
    int32_t mark = 0;
    const int32_t sub = whole_value(r, "0=", mark);
    const std::string text = mark == 0 ? text_of(r, "1=", 76) : std::string(76, ' ');
    // The eccentricity arrives after its measurement. It is stored through the reference first, so
    // that the detail record, once taken back, is written again with the new value.
    auto redo_detail = [&](double& eccentricity) {
        eccentricity = number_at(text, 1, 76);
        if (st.records.step_back_over(RecordKind::Detail)) detail(st);
    };
    // Without a readable "0=" the value -1 leads to the default branch, which keeps the record as
    // a comment.
    switch (mark == 0 ? sub : -1) {
    case 1:
        st.date = padded(text, 9);
        return;
    case 2:
        st.job = padded(text, 10);
        return;
    case 3:
        st.pressure = whole_at(text, 1, 76);
        return;
    // The temperature closes the set: date, job, pressure and operator from subtypes 1, 2, 3 and 8
    // have just been stored, and the administration record with all of them is written here.
    case 4:
        st.temperature = whole_at(text, 1, 76);
        administration(st);
        ++st.counter;
        return;
    case 5:
        comment(st, text);
        ++st.counter;
        return;
    case 6:
    case 12:
        return redo_detail(st.along);
    case 7:
    case 13:
        return redo_detail(st.across);
    case 8:
        st.operator_name = padded(text, 10);
        return;
    // Takes back the last record if it is of kind Other, and its count with it.
    case 9:
        if (st.records.step_back_over(RecordKind::Other)) --st.counter;
        return;
    // First half of a pair: the "20" record is written and the flag makes the next subtype 11 its
    // "21" record. Without the flag a subtype 11 is a code record.
    case 10:
        if (write_record(kCatalogueUnit, padded("20 " + text, 80))) st.records.wrote(RecordKind::Other);
        st.pair_pending = true;
        return;
    case 11:
        if (st.pair_pending) {
            if (write_record(kCatalogueUnit, padded("21 " + text, 80))) st.records.wrote(RecordKind::Other);
            st.pair_pending = false;
            return;
        }
        st.code = padded(text, 10);
        ++st.code_record;
        {
            // The code record borrows st.number for its running number; the point's own number is
            // put back, because later corrections write the detail record again from the state.
            const std::string number = st.number;
            st.number = padded(std::to_string(st.code_record), 12);
            detail(st);
            st.number = number;
        }
        ++st.counter;
        return;
    default:
        comment(st, " " + padded("INFO", 20) + ":" + std::string(trimmed(r)));
        ++st.counter;
        return;
    }
}

// `type` comes from the labels file and decides which labels of `r` are read. All types but 10 add
// one to the counter at the end; type 10 returns early because info_block counts for itself.
void convert(State& st, int32_t type, std::string_view r) {
    switch (type) {
    case 1:
        st.job = text_of(r, "50=", "54=", 10);
        if (missing_text(st.job)) st.job = text_of(r, "15=", 10);
        st.operator_name = text_of(r, "53=", 10);
        st.date = text_of(r, "51=", 9);
        st.time = text_of(r, "52=", 9);
        st.temperature = whole_of(r, "56=");
        st.pressure = whole_of(r, "74=");
        st.instrument = text_of(r, "55=", 12);
        administration(st);
        break;
    case 2:
        st.number = left(text_of(r, "5=", "2=", 12));
        st.code = text_of(r, "4=", 10);
        st.instrument_height = real_of(r, "3=");
        // A new station starts without a remembered reflector height, and further down without a
        // current code, so nothing from the former station reaches its measurements.
        st.reflector = st.remembered = kMissingReal;
        if (is_no_height(st.instrument_height)) st.instrument_height = kMissingReal;
        wsta_(kCatalogueUnit, st.number, st.code, st.instrument_height, -999, -999, -999, -999);
        st.records.wrote(RecordKind::Station);
        st.current_code = missing_text_of(10);
        break;
    case 3:
    case 4:
        measurement(st, r);
        break;
    case 5:
        st.number = text_of(r, "5=", 12);
        st.code = text_of(r, "4=", 10);
        st.along = real_of(r, "72=");
        st.across = real_of(r, "73=");
        st.third = real_of(r, "67=");
        wort_(kCatalogueUnit, st.number, st.code, st.along, st.across, st.third);
        st.records.wrote(RecordKind::Other);
        break;
    case 6: {
        st.number = text_of(r, "5=", "2=", 12);
        st.code = text_of(r, "4=", 10);
        // Label 38, or else 41, is the first coordinate and 37, or else 40, the second; kvp2geo
        // writes easting as 38 and northing as 37 to match.
        wpkt_(kCatalogueUnit, Text(st.number), Text(st.code), real_of(r, "38=", "41="),
              real_of(r, "37=", "40="), real_of(r, "39="), "            ");
        st.records.wrote(RecordKind::Point);
        break;
    }
    case 8: {
        // When there is no "0=" the whole record becomes the comment text.
        int32_t mark = 0;
        std::string text = text_value(r, "0=", 76, mark);
        if (mark == 1) text = padded(r, 76);
        comment(st, text);
        break;
    }
    case 10:
        return info_block(st, r);
    // Also reached with type 0, which read_groups passes when the last group of the file fits no
    // entry.
    default:
        comment(st, "Denne linie i input er ikke identificeret");
        comment(st, r);
        break;
    }
    ++st.counter;
}

// Blanks are ignored because the two columns before "=" can hold a blank and a one-digit label, "
// 5" for "5".
bool labels_equal(std::string_view a, std::string_view b) {
    return trimmed(a) == trimmed(b);
}

// Reads the work file group by group and converts each.
void read_groups(State& st, int32_t unit) {
    LibState& s = lib();
    std::vector<GroupLine> group;
    std::string record(kRecordWidth, ' ');
    // Text starts at offset 2 and later lines follow after one blank: "5=12" fills offsets 2 to 5,
    // and the next label starts at 7. That blank is what find_label needs before a label.
    std::size_t record_end = 2; // columns used so far (0-based end)
    std::optional<std::string> pushed_back;
    auto reset = [&] {
        group.clear();
        record.assign(kRecordWidth, ' ');
        record_end = 2;
    };
    // Finds the type of an entry whose labels all stand at the start of the group; the group may
    // be longer. If several fit, the last in the labels file wins, not the longest.
    auto choice = [&]() -> std::optional<int32_t> {
        std::optional<int32_t> chosen;
        for (const LabelEntry& e : st.entries) {
            // Entries without labels must be skipped. One would match any group, and a single line
            // that fits nothing else would then be pushed back and read again without end.
            if (e.labels.empty() || e.labels.size() > group.size()) continue;
            bool same = true;
            for (std::size_t i = 0; same && i < e.labels.size(); ++i)
                same = labels_equal(e.labels[i], group[i].label);
            if (same) chosen = e.type;
        }
        return chosen;
    };
    // True while the whole group is the beginning of some entry, so that another line may still
    // belong to it.
    auto open_entry = [&] {
        for (const LabelEntry& e : st.entries) {
            if (group.size() > e.labels.size()) continue;
            bool same = true;
            for (std::size_t i = 0; same && i < group.size(); ++i)
                same = labels_equal(e.labels[i], group[i].label);
            if (same) return true;
        }
        return false;
    };
    std::string line;
    while (!write_failed()) {
        if (pushed_back) {
            line = std::move(*pushed_back);
            pushed_back.reset();
        } else if (s.units.read_line(unit, line) != ReadStatus::Ok) {
            break;
        }
        line = padded(line, 40);
        if (trimmed(line).empty()) continue;
        // Characters outside this set become blanks before the labels are cut out. The byte values
        // are the Danish letters in Latin-1.
        for (char& c : line) {
            const auto u = static_cast<unsigned char>(c);
            const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            u == 0xE6 || u == 0xC6 || u == 0xF8 || u == 0xD8 || u == 0xE5 || u == 0xC5 ||
                            std::string_view(" .-+,=/?").find(c) != std::string_view::npos;
            if (!ok) c = ' ';
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // The label is the two characters before "=", or one when "=" is the second character of
        // the line; a line starting with "=" has an empty label.
        const std::string label =
            eq == 0 ? std::string() : line.substr(eq == 1 ? 0 : eq - 2, eq == 1 ? 1 : 2);
        group.push_back({line, label});
        if (open_entry()) {
            // From the label on: a line "123=7" is label 23 and reads as "23=7".
            const std::string_view t = trimmed(std::string_view(line).substr(eq < 2 ? 0 : eq - 2));
            const std::size_t from = group.size() == 1 ? 2 : record_end + 1;
            // A record must stay short of column 80. A group that would grow past it is given up
            // as a whole, and the next line starts a new one.
            if (from + t.size() >= kRecordWidth) { // it would end in column 80 or later
                reset();
                continue;
            }
            record.replace(from, t.size(), t);
            record_end = from + t.size();
            continue;
        }
        // The last line did not fit, so a chosen entry can cover only lines before it. It is
        // therefore taken off the group, and as it was not added to `record` either, it can open
        // the next group unchanged.
        if (const auto type = choice()) {
            group.pop_back();
            pushed_back = line;
            convert(st, *type, record);
        } else {
            // No entry fits, so each line, the last included, is kept as a comment behind its
            // label text. Nothing is pushed back, which guarantees progress.
            for (const GroupLine& g : group)
                comment(st, st.label_texts.text_of(g.label) + " " + g.line);
        }
        reset();
    }
    // At the end of the file an open group has no following line to close it, so it is converted
    // here.
    if (!group.empty() && !write_failed()) convert(st, choice().value_or(0), record);
}

// Removes the work file when the call ends, also at a stop.
struct WorkFile {
    std::string name;
    // The unit is closed first, since Windows does not normally remove an open file. The
    // error_code form is used so that a failing removal throws nothing out of the destructor.
    ~WorkFile() {
        lib().units.close(kWorkUnit);
        std::error_code ec;
        const std::string p = disk_path(CText(name));
        if (!p.empty()) std::filesystem::remove(p, ec);
    }
};

} // namespace

std::vector<LabelEntry> load_label_entries(int32_t unit) {
    std::vector<LabelEntry> entries;
    std::size_t counted = 0;
    std::string raw;
    while (lib().units.read_line(unit, raw) == ReadStatus::Ok) {
        const std::string l = padded(raw, 80);
        int32_t type = -999, position = 1, status = 0;
        rditas_(CText(l), type, position, status);
        if (type > 100) {
            wrerr_("Label type: " + format_int(type, 3) + " ikke fundet", 1);
            continue;
        }
        // Counts accepted lines, not entries: the reordered twins added below can make the list
        // longer than kMaxLabelEntries. Each line too many gets its own message.
        if (++counted > kMaxLabelEntries) {
            wrerr_("Der er for mange labels i konverterings-fil !", 1);
            continue;
        }
        LabelEntry e;
        e.type = type;
        // Labels beyond the limit are ignored and the entry is kept with the first ones.
        while (e.labels.size() < kMaxLabelsPerEntry) {
            char field[2];
            rdatas_(CText(l), field, position, status);
            if (status == kFieldNone) break;
            e.labels.emplace_back(trimmed(std::string_view(field, 2)));
        }
        // Lines of one label each hold 4, 5 and 6 back and give them in that order, while the
        // labels of one raw line keep theirs: an entry matches its run of them in either order.
        LabelEntry in_work_order = e;
        // Sorts each unbroken run of 4, 5 and 6 and leaves other labels where they are: "5 4 7 8"
        // becomes "4 5 7 8", and "7 6 5 4" becomes "7 4 5 6". `end` itself is not a held label, so
        // the search goes on behind it.
        for (auto it = in_work_order.labels.begin(); it != in_work_order.labels.end();) {
            auto held = [](const std::string& l) { return l == "4" || l == "5" || l == "6"; };
            auto end = std::find_if_not(it, in_work_order.labels.end(), held);
            std::sort(it, end);
            it = end == in_work_order.labels.end() ? end : end + 1;
        }
        // Compared before e is moved from. The twin follows its original directly and has the same
        // type, so the rule that the last matching entry wins is not disturbed.
        const bool reordered = in_work_order.labels != e.labels;
        entries.push_back(std::move(e));
        if (reordered) entries.push_back(std::move(in_work_order));
    }
    return entries;
}

// A value may contain blanks: it ends at a blank that is followed by a one- or two-character label
// and "=", or at a blank from column 77 on. "4=Vej kant 7=1.0" gives "Vej kant" for "4=". An
// absent label sets mark 1 and gives the missing character padded to `width`.
std::string text_value(std::string_view record, std::string_view label, int32_t width, int32_t& mark) {
    mark = 0;
    const std::size_t at = find_label(record, label);
    if (at == std::string_view::npos) {
        mark = 1;
        return padded(lib().adm3.missing_text.view().substr(0, 1), static_cast<std::size_t>(width));
    }
    const std::size_t start = at + label.size();
    std::size_t end = record.size();
    for (std::size_t j = start; j < record.size(); ++j) {
        if (record[j] != ' ') continue;
        const bool next_label = (j + 2 < record.size() && record[j + 2] == '=') ||
                                (j + 3 < record.size() && record[j + 3] == '=');
        if (j + 1 >= 77 || next_label) {
            end = j;
            break;
        }
    }
    return padded(record.substr(start, end - start), static_cast<std::size_t>(width));
}

// Reads up to a blank or a point, so "12.7" gives 12. An absent label or an empty value gives -999
// with mark 1.
int32_t whole_value(std::string_view record, std::string_view label, int32_t& mark) {
    mark = 0;
    const std::size_t at = find_label(record, label);
    if (at == std::string_view::npos) return mark = 1, -999;
    std::size_t j = at + label.size();
    bool negative = false;
    if (j < record.size() && record[j] == '-') {
        negative = true;
        ++j;
    }
    if (j >= record.size() || record[j] == ' ') return mark = 1, -999;
    uint32_t v = 0; // the instruments' character arithmetic, wrapping instead of overflowing
    // Characters are not checked for being digits; each adds its distance from "0". "1A" gives 1 *
    // 10 + 17 = 27.
    for (; j < record.size() && record[j] != ' ' && record[j] != '.'; ++j)
        v = v * 10u + static_cast<uint32_t>(static_cast<unsigned char>(record[j]) - '0');
    const auto r = static_cast<int32_t>(v);
    // The sign is applied to the unsigned value, because negating the smallest int32_t would
    // overflow.
    return negative ? static_cast<int32_t>(0u - v) : r;
}

// Sets mark 1 for an absent label or an empty value and mark 2 for "?". Both return kMissingReal
// itself, so callers can compare with it exactly.
double real_value(std::string_view record, std::string_view label, int32_t& mark) {
    mark = 0;
    const std::size_t at = find_label(record, label);
    if (at == std::string_view::npos) return mark = 1, kMissingReal;
    std::size_t j = at + label.size();
    if (j < record.size() && record[j] == '?') return mark = 2, kMissingReal;
    bool negative = false;
    if (j < record.size() && record[j] == '-') {
        negative = true;
        ++j;
    }
    if (j >= record.size() || record[j] == ' ') return mark = 1, kMissingReal;
    double v = 0;
    for (; j < record.size() && record[j] != ' ' && record[j] != '.'; ++j)
        v = v * 10.0 + (static_cast<unsigned char>(record[j]) - '0');
    if (j < record.size() && record[j] == '.') {
        double scale = 0.1;
        for (++j; j < record.size() && record[j] != ' '; ++j, scale *= 0.1)
            v += (static_cast<unsigned char>(record[j]) - '0') * scale;
    }
    return negative ? -v : v;
}

void geo2kvp(int32_t append_mode, const std::string& raw_file, const std::string& catalogue,
             const std::string& labels_file, CText folder) {
    State st;
    begin_export("Geodimeter --> KVP", folder);
    LibState& s = lib();
    // Declared before the first open, so the work file is closed and removed on each of the early
    // returns below as well.
    WorkFile work{std::string(trim_right(folder.view())) + "/KVP3.TMP"};
    // The inputs first, so that a missing input never replaces an existing catalogue.
    if (!open_or_report(kRawUnit, raw_file, 1, 6) || !open_or_report(kLabelsUnit, labels_file, 1, 2))
        return s.units.close_all();
    const int32_t label_texts = open_file(kLabelTextUnit, "GEOLAB.TXT", 1, 2);
    if (!open_or_report(kCatalogueUnit, catalogue, append_mode, 7)) return s.units.close_all();
    st = State();
    wfilhead_(kCatalogueUnit);
    // The literal is split after \xe5 because a hex escape takes in all hex digits that follow,
    // and the "da" of "data" would become part of it.
    wkom_(kCatalogueUnit, std::string("3==> GEODIMETER r\xe5"
                                      "data-fil: ") +
                              std::string(std::string_view(raw_file).substr(0, 52)));
    // 0 means open and 3 not found, which has its own message; other results go to the general
    // report.
    if (label_texts != 0) {
        if (label_texts == 3)
            wrerr_("Fil :<GEOLAB.TXT> findes ikke !", 1);
        else
            report_open_failure("GEOLAB.TXT", label_texts);
        return s.units.close_all();
    }
    st.entries = load_label_entries(kLabelsUnit);
    st.label_texts.load(kLabelTextUnit);
    // After a failed write (even of the head) the conversion ends with the count that says so.
    if (!write_failed()) {
        if (!open_or_report(kWorkUnit, work.name, -1, 0)) return s.units.close_all();
        Normaliser normaliser;
        normaliser.fill(kRawUnit, kWorkUnit);
        // The work file is written under mode -1, closed, and opened again under mode 1 so that
        // read_groups starts at its first line.
        s.units.close(kWorkUnit);
        if (!open_or_report(kWorkUnit, work.name, 1, 0)) return s.units.close_all();
        read_groups(st, kWorkUnit);
    }
    st.records.close();
    s.units.close_all();
    count_message_out(st.counter, " poster konverteret ...");
}

// Writes each point as single-label lines and leaves out coordinates or heights that are missing.
// geo2kvp can read them back: Normaliser holds the "5=" and "4=" lines until the "38=" or "37="
// line of the point.
void kvp2geo(CText folder, const std::string& catalogue, const std::string& geo_file) {
    PointExport run("KVP --> GEODAT", folder, kPointCatalogueUnit, catalogue, kGeoUnit, geo_file);
    if (!run.opened()) return;
    int32_t counter = 0;
    // An empty value is written as one blank, so the line still has something after "=".
    auto text_line = [](const char* label, std::string_view value) {
        const std::string_view t = trimmed(value);
        return std::string(label) + (t.empty() ? std::string(" ") : std::string(t));
    };
    auto real_line = [](const char* label, double v) {
        return std::string(label) + std::string(trimmed(format_real(v, 16, 3)));
    };
    for (CataloguePoint p; run.next(p);) {
        ++counter;
        // The && chain and the tests of `ok` stop at the first failed write, and the loop then
        // ends.
        bool ok = write_record(kGeoUnit, text_line("5=", std::string_view(p.number, 12))) &&
                  write_record(kGeoUnit, text_line("4=", std::string_view(p.code, 10)));
        if (ok && !miss_real_(p.easting)) ok = write_record(kGeoUnit, real_line("38=", p.easting));
        if (ok && !miss_real_(p.northing)) ok = write_record(kGeoUnit, real_line("37=", p.northing));
        if (ok && !miss_real_(p.height)) ok = write_record(kGeoUnit, real_line("39=", p.height));
        if (!ok) break;
    }
    // The closing ">" holds no "=", so read_groups passes over it when such a file is read back.
    if (!write_failed()) write_record(kGeoUnit, ">");
    run.close(counter);
}

} // namespace kvp::conv::geo
