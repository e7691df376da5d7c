// GSI code blocks (label type 10): special codes below the settings' limit set the station,
// reflector height, atmospheric correction, eccentricities, job administration and code
// lists, correct the last record or write records of their own; any other code number is a
// point code for the measurements that follow.
#include <cmath>

#include "modules/kvpconv/gsi_import.h"

namespace kvp::conv::gsi {

using namespace kvp::modlib;

namespace {

constexpr std::size_t kMaxListCodes = 100; // more codes than any instrument puts in a list

// Tests the whole word, not just its value, so a word holding zeros is not blank. Padding first
// makes a short word count as if filled out with spaces.
bool word_blank(ImportState& st, int32_t slot) {
    const CText w = word_at(st.words, st.line, slot);
    const std::string cols = padded(w.view(), static_cast<std::size_t>(st.words.data_width() + 8));
    return cols.find_first_not_of(' ') == std::string::npos;
}

// Text of nothing but blanks comes back empty.
std::string trimmed(std::string_view s) {
    const std::size_t f = s.find_first_not_of(' ');
    return f == std::string_view::npos ? std::string() : std::string(trim_right(s.substr(f)));
}

// The result is -999 when rdiord_ leaves v untouched, and callers' range tests must reject that
// value.
int32_t word_int(ImportState& st, int32_t slot) {
    int32_t v = -999;
    rdiord_(st.words, word_at(st.words, st.line, slot), v);
    return v;
}

// A raw value in millimetres unless it was typed with a decimal point (then metres).
double metres(ImportState& st, int32_t slot) {
    const double v = word_value(st, slot, 2);
    // The marker is compared exactly, so it must leave here unscaled; a scaled one would pass for
    // a real height.
    if (v == kMissing) return v;
    // A raw 1500 becomes 1.5, while a typed "1.500" is already 1.5 and is kept.
    return word_text(st, slot, 16).find('.') == std::string::npos ? v * 0.001 : v;
}

// Turns 1234 into 1.234 but hands kMissing on unchanged, because value_or_missing later recognises
// it by equality.
double times_0001_unless_missing(double v) {
    return v == kMissing ? v : v * 0.001;
}

// Whether the text of a code word (16 characters) is a special code under the settings.
bool is_special(const std::string& text) {
    // A decimal point makes the text a point code, whatever its number.
    if (text.find('.') != std::string::npos) return false;
    int32_t number = 0, position = 1, status = 0;
    rditas_(CText(text), number, position, status);
    if (status != kFieldTaken) return false;
    const std::string t(trim_right(text));
    // Length counts, not value: "007" has three characters and is a point code although 7 alone is
    // special.
    if (t.size() > 2) return false;
    // One digit is special without regard to the limit in the settings.
    if (t.size() == 1) return true;
    // The comparison is by characters and excludes the limit itself: with a limit of "32", "31" is
    // special and "32" is a point code.
    return padded(text, 16) < padded(lib().kvp3cm.max_special_code.view(), 16);
}

// With these types words 2 and 3 become parts of the point code itself; with others words 2 to 5
// go to list_b.
bool code_system_joins() {
    const char d = lib().res6.code_system_type.c[0];
    return d == '3' || d == '4';
}

// This setting changes what codes 1, 11 and 16 do: with '2', code 1 writes job administration and
// code 11 takes over the station.
bool info_system_2() {
    return lib().kvp3cm.info_code_system.c[0] == '2';
}

// The code and, each after a ".", the further parts; cut to 10 and left-justified.
std::string joined_code(const std::string& code, const std::vector<std::string>& parts) {
    // Code "12" with the parts "5" and "7" gives "12.5.7" followed by four blanks.
    std::string c = trimmed(code);
    for (const std::string& p : parts)
        c += "." + trimmed(p);
    return padded(trimmed(c), 10);
}

// A word of a code list: not blank and neither "-" nor "0".
bool list_word(ImportState& st, int32_t slot, std::string& text) {
    if (word_blank(st, slot)) return false;
    // The text is set even when the result is false, so callers may use it only on true.
    text = word_text(st, slot, 10);
    return !same_text(text, "-") && !same_text(text, "0");
}

// Entries are stored 10 wide because code 28 finds them by exact comparison with a 10-wide text.
// Duplicates are kept, and codes beyond the limit are dropped silently.
void add_to_list(std::vector<std::string>& list, const std::string& code) {
    if (list.size() < kMaxListCodes) list.push_back(padded(code, 10));
}

// A new point code ends the lists of the previous one: list_b is emptied, while list_a is only
// switched off and keeps its contents.
void point_code(ImportState& st, const std::string& text1) {
    std::string code = padded(text1, 10);
    st.list_b.clear();
    st.list_a_on = false;
    if (code_system_joins()) {
        if (!word_blank(st, 2)) {
            // Word 2 goes in as an integer, so its leading zeros are lost, whereas word 3 keeps
            // its text. Word 3 is looked at only when word 2 is filled.
            std::vector<std::string> parts{std::to_string(word_int(st, 2))};
            if (!word_blank(st, 3)) parts.push_back(word_text(st, 3, 16));
            code = joined_code(text1, parts);
        }
        set_current_code(st, code);
    } else {
        set_current_code(st, code);
        for (int32_t slot = 2; slot <= 5; ++slot) {
            std::string t;
            if (list_word(st, slot, t)) add_to_list(st.list_b, t);
        }
    }
    ++st.counter;
}

// Code 1 reads the station text from word 4; code 11 passes false and writes whatever text the
// state already holds.
void station_record(ImportState& st, bool read_station_text) {
    const std::string station = word_text(st, 2, 12);
    st.instrument_height = word_blank(st, 3) ? kMissing : metres(st, 3);
    if (read_station_text) st.station_text = word_blank(st, 4) ? missing_text(10) : word_text(st, 4, 10);
    wsta_(kCatalogueUnit, station, st.station_text, st.instrument_height, -999, -999, -999, -999);
    st.records.wrote(RecordKind::Station);
    // Cleared after writing, so that a text read for this station does not reach the next one.
    if (read_station_text) st.station_text = missing_text(10);
}

// Writes the job fields as they stand in the state, so a text set by code 8 must come before the
// code 1 or 3 that is to record it. Each write is noted in records straight away and in file
// order, since codes 6, 7 and 9 depend on the kind of the last record.
void administration(ImportState& st) {
    const Adm3& a = lib().adm3;
    wakom_(kCatalogueUnit);
    st.records.wrote(RecordKind::Comment);
    wadm_(kCatalogueUnit, st.job_texts[0], st.job_texts[1], a.run_date, a.run_time, st.job_integers[0],
          st.job_integers[1], st.job_texts[2]);
    st.records.wrote(RecordKind::Other);
}

void information_comment(ImportState& st, int32_t k) {
    std::string text(80, ' ');
    text.replace(0, 2, format_int(k, 2));
    text.replace(2, 5, " ==> ");
    // The words start at offsets 7, 24, 41 and 58, and the last ends at 73, inside the 80. Each
    // text must be exactly 16 long, or the replacement would shift the rest.
    for (int32_t slot = 2; slot <= 5; ++slot)
        text.replace(static_cast<std::size_t>(7 + 17 * (slot - 2)), 16, word_text(st, slot, 16));
    write_comment(st, text);
}

// The atmospheric correction in ppm of temperature t (degrees C) and pressure p (mb), in
// single precision as the instruments compute it.
int32_t atmospheric_ppm(int32_t t, int32_t p) {
    const float tf = static_cast<float>(t), pf = static_cast<float>(p);
    // The exponent is cut to a whole number before the power is taken: 20 degrees gives 0.583 +
    // 0.786 = 1.369, thus 1 and a power of 10.
    const int32_t x = static_cast<int32_t>(std::trunc(7.5f * tf / (237.3f + tf) + 0.7857f));
    const float d = 1.0f + 0.0036608581f * tf;
    const float power = static_cast<float>(std::pow(10.0, x));
    // With 20 degrees and 1013 mb this is 281.8 - 274.34 + 0.23 = 7.69, cut to 7. Double precision
    // could tip a value near a whole number to another ppm.
    return static_cast<int32_t>(std::trunc(281.8f - 0.29065f * pf / d + (0.0248f / d) * power));
}

void weather(ImportState& st) {
    const int32_t t = word_int(st, 2), p = word_int(st, 3);
    // Both limits are inclusive, and the -999 of an unread word fails them.
    if (t >= -98 && t <= 98 && p >= 701 && p <= 1299) {
        const int32_t ppm = atmospheric_ppm(t, p);
        // A correction of 7 ppm gives a scale of 1.000007.
        st.distance_scale = 1.0 + ppm * static_cast<double>(0.000001f);
        write_comment(st, "Temperatur (C): " + format_int(t, 3) + ",  Tryk (mb): " + format_int(p, 4));
        return;
    }
    // Values out of range leave the distance scale as it was; the two words are kept as a comment.
    const std::size_t w = static_cast<std::size_t>(st.words.data_width() + 8);
    const std::string w2 = padded(word_at(st.words, st.line, 2).view(), w);
    const std::string w3 = padded(word_at(st.words, st.line, 3).view(), w);
    write_comment(st, w2 + " " + w3);
}

void eccentricity(ImportState& st, bool along) {
    const double e = times_0001_unless_missing(word_value(st, 2, 2));
    // The value belongs to the measurement just written, so with any other kind of last record
    // nothing is changed and a warning is given.
    if (!st.records.last_is(RecordKind::Detail)) return warn_skipped_correction();
    (along ? st.last_detail.eccentricity_along : st.last_detail.eccentricity_across) = e;
    rewrite_last_detail(st);
}

// The missing text has the same width as the number, which keeps later columns in place.
std::string value_or_missing(double v, int width, int decimals) {
    return v == kMissing ? missing_text(width) : format_real(v, width, decimals);
}

// Cases that break reach the counter at the end; those that return leave it alone, apart from code
// 9, which lowers it.
void special_code(ImportState& st, int32_t k) {
    switch (k) {
    case 1:
        if (info_system_2()) {
            st.job_texts[0] = word_text(st, 2, 10);
            st.job_texts[2] = word_text(st, 3, 12);
            administration(st);
        } else {
            station_record(st, true);
        }
        break;
    case 2: {
        const double raw = word_value(st, 2, 2);
        // A raw value of about -1 clears the height. The test comes before scaling, and uses a
        // window instead of equality because the value is a real.
        st.reflector_height = raw > -1.5 && raw < -0.5 ? kMissing : metres(st, 2);
        return;
    }
    case 3:
        st.job_texts[2] = word_text(st, 2, 12);
        st.job_texts[0] = word_text(st, 3, 10);
        st.job_integers = {word_int(st, 4), word_int(st, 5)};
        administration(st);
        break;
    case 4:
        write_comment(st, word_text(st, 2, 16));
        break;
    case 5:
        weather(st);
        break;
    case 6:
    case 7:
        eccentricity(st, k == 6);
        return;
    case 8:
        st.job_texts[1] = word_text(st, 2, 10);
        return;
    case 9:
        // The counter goes down only if a record was really stepped back over.
        if (st.records.step_back_over(RecordKind::Other)) --st.counter;
        return;
    case 10:
        write_comment(st, "10 ==> Instrumentkontrol");
        break;
    case 11:
        if (info_system_2())
            station_record(st, false);
        else
            write_comment(st, "11 ==> Stadiekontrol");
        break;
    case 16:
        if (info_system_2())
            st.pending_second_real = times_0001_unless_missing(word_value(st, 2, 2));
        else
            information_comment(st, k);
        break;
    case 12:
    case 13:
    case 14:
    case 15:
    case 17:
    case 18:
    case 19:
        information_comment(st, k);
        break;
    case 20:
    case 21: {
        std::string record = format_int(k, 2) + " " + word_text(st, 2, 16);
        write_raw_record(st, padded(record, 80));
        break;
    }
    case 22:
    case 23: {
        const double v = times_0001_unless_missing(word_value(st, 2, 2));
        write_raw_record(st, format_int(k, 2) + "  " + value_or_missing(v, 8, 4));
        break;
    }
    case 24: {
        if (!st.last_detail.present) return warn_skipped_correction(); // nothing to repeat
        const std::string text2 = word_text(st, 2, 16);
        // A special code in word 2 means the repeated point keeps the current code; other text
        // replaces it for this record, without being stored as current here.
        std::string code = is_special(text2) ? st.current_code : padded(text2, 10);
        if (lib().res6.code_system_type.c[0] == '3' && !is_special(text2) && !word_blank(st, 3))
            code = joined_code(text2, {word_text(st, 3, 16)});
        write_detail(st, code);
        break;
    }
    case 25: {
        const double v = times_0001_unless_missing(word_value(st, 2, 2));
        write_raw_record(st, "25  " + value_or_missing(v, 9, 3));
        // The value is also left in the shared point data, kMissing included.
        lib().poi2.point_reals[2] = v;
        break;
    }
    case 26: {
        const double v = word_value(st, 2, 2);
        write_raw_record(st,
                         "26  " + (v == kMissing ? missing_text(9) : format_int(static_cast<int64_t>(v), 9)));
        break;
    }
    case 27:
        // Adds to list_b without clearing it, so several such blocks build one list until the next
        // point code.
        for (int32_t slot = 2; slot <= 5; ++slot) {
            std::string t;
            if (list_word(st, slot, t)) add_to_list(st.list_b, t);
        }
        break;
    case 28: {
        const std::string t = word_text(st, 2, 10);
        for (auto it = st.list_b.begin(); it != st.list_b.end(); ++it)
            if (*it == t) {
                // Erasing invalidates the iterator, so the loop must stop here; of duplicates only
                // the first goes.
                st.list_b.erase(it);
                break;
            }
        break;
    }
    case 29:
        // The list is replaced, not extended. Unlike list_b, it accepts "-" and "0" and skips only
        // blank words.
        st.list_a.clear();
        for (int32_t slot = 2; slot <= 5; ++slot)
            if (!word_blank(st, slot)) add_to_list(st.list_a, word_text(st, slot, 10));
        st.list_a_on = true;
        break;
    case 30:
        st.list_a_on = false;
        break;
    case 31:
        st.pending_second_real = times_0001_unless_missing(word_value(st, 2, 2));
        break;
    // Reached by special numbers without a case, such as 0; the line is still counted.
    default:
        write_comment(st, "Denne linie i input er ikke identificeret");
        break;
    }
    ++st.counter;
}

} // namespace

void code_block(ImportState& st) {
    const char column8 = st.line[7], column15 = st.line[14];
    if (column8 == '?') {
        // The byte is written as an escape so that the letter stays one character whatever the
        // encoding of the source.
        if (column15 == '1') write_comment(st, "M\xe5lemetode: BF BF ...");
        if (column15 == '2') write_comment(st, "M\xe5lemetode: BFFB BFFB ...");
        // Set for any column 15, even when neither comment was written.
        st.method_announced = true;
        ++st.counter;
        return;
    }
    if (column8 == '!') {
        write_comment(st, "NB: Gentagen m\xe5ling");
        ++st.counter;
        return;
    }
    // The choice is made on the text, because length and decimal point matter; only a special code
    // is then read again as a number.
    const std::string text1 = word_text(st, 1, 16);
    if (!is_special(text1)) return point_code(st, text1);
    special_code(st, word_int(st, 1));
}

} // namespace kvp::conv::gsi
