// GSI levelling lines (label type 11) and additional-word lines (label types 13 to 19).
//
// A levelling line of a digital level becomes a levelling record (back, fore and
// intermediate sight readings, distance, height in metres); a later line that carries the
// point's height (word 83) completes the record just written. Additional-word lines add
// values to the last measurement, write points from coordinates in information words, or
// keep values for the next record.
#include <cmath>
#include <limits>

#include "modules/kvpconv/gsi_import.h"

namespace kvp::conv::gsi {

using namespace kvp::modlib;

namespace {

// The word index: the first two characters of the word.
std::string index_of(ImportState& st, int32_t slot) {
    // Padding guarantees enough characters for the cut, so an empty word gives two blanks and
    // matches no index.
    return padded(word_at(st.words, st.line, slot).view(), 3).substr(0, 2);
}

double measured(ImportState& st, int32_t slot) {
    return word_value(st, slot, 1);
}

// The whole-number part of v * 1000 (-999 when missing or beyond a 32-bit integer).
int32_t thousandths(double v, bool round) {
    // A value of 1.2346 gives 1235 when rounded and 1234 when cut. The range test is written in
    // the negated form so that a NaN fails it too; converting such a value to an integer would be
    // undefined.
    if (v == kMissing) return -999;
    const double x = round ? std::round(v * 1000.0) : std::trunc(v * 1000.0);
    if (!(x >= std::numeric_limits<int32_t>::min() && x <= std::numeric_limits<int32_t>::max())) return -999;
    return static_cast<int32_t>(x);
}

void write_levelling(ImportState& st, std::string_view point_number, double height, double further1,
                     double further2) {
    // The sights, distance and text come from last_levelling, which must be up to date before the
    // call. The height is only an argument and is not remembered there.
    const LastLevelling& l = st.last_levelling;
    wna2000_(kCatalogueUnit, point_number, l.back, l.fore, l.intermediate, l.distance, height, l.text,
             further1, further2);
    st.records.wrote(RecordKind::Levelling);
}

// Writes the last levelling record again with a height (and the further values).
void complete_levelling(ImportState& st, std::string_view point_number, double height, double further1,
                        double further2) {
    // The stored sights are written again together with the height, so the completed record
    // replaces the earlier one. If no levelling record can be stepped back over, the height stays
    // in the state only.
    if (!st.records.step_back_over(RecordKind::Levelling)) return;
    write_levelling(st, point_number, height, further1, further2);
}

void set_height(ImportState& st, double h) {
    st.height = h;
}

} // namespace

void levelling_line(ImportState& st) {
    LastLevelling& last = st.last_levelling;
    // Once the method has been announced, a height in word 4 or word 3 belongs to the record
    // already written. The words between the point number and the height go along as further
    // values: two in the first case, one in the second.
    if (st.method_announced && index_of(st, 4) == "83") {
        const double h = measured(st, 4);
        set_height(st, h);
        complete_levelling(st, last.point_number, h, measured(st, 2), measured(st, 3));
        return;
    }
    if (st.method_announced && index_of(st, 3) == "83") {
        const double h = measured(st, 3);
        set_height(st, h);
        complete_levelling(st, last.point_number, h, measured(st, 2), kMissing);
        return;
    }
    const std::string number = word_text(st, 1, 12);
    // A staff reading without a height word carries no height of its own.
    double height = kMissing;
    // With the method announced, a height in word 4 has already been dealt with above, so this
    // first test matters only without it.
    if (index_of(st, 4) == "83") {
        height = measured(st, 4);
        set_height(st, height);
    } else if (index_of(st, 5) == "83") {
        height = measured(st, 5);
        set_height(st, height);
    } else if (index_of(st, 2) == "83") {
        height = measured(st, 2);
        set_height(st, height);
        // After an intermediate sight the height completes that record, under the number of this
        // line, and the flag is cleared so that this happens once. Otherwise the height becomes a
        // record of its own, and the old sights are wiped first because write_levelling would
        // repeat them.
        if (st.intermediate_sight) {
            st.intermediate_sight = false;
            complete_levelling(st, number, height, kMissing, kMissing);
        } else {
            last.distance = last.back = last.fore = last.intermediate = kMissing;
            last.text = missing_text(10);
            last.point_number = number;
            write_levelling(st, number, height, kMissing, kMissing);
        }
        return;
    }

    last.point_number = number;
    last.distance = measured(st, 2);
    const double reading = measured(st, 3);
    last.back = last.fore = last.intermediate = kMissing;
    // The third character of word 3 tells the kind of sight: a word starting with 331 is a back
    // sight, 332 a fore sight and 333 an intermediate one. With any other character the reading is
    // dropped and the record keeps only its distance.
    const char sight = padded(word_at(st.words, st.line, 3).view(), 3)[2];
    st.intermediate_sight = false;
    switch (sight) {
    case '1':
    case '5':
        last.back = reading;
        break;
    case '0':
    case '2':
    case '6':
        last.fore = reading;
        break;
    case '3':
    case '4':
        last.intermediate = reading;
        st.intermediate_sight = true;
        break;
    default:
        break;
    }

    last.text = missing_text(10);
    // The fixed positions fit words of 16 characters: word 4 starts at 48, so 53 is its sixth
    // character and 58 to 62 are the last five of its eight data digits.
    if (index_of(st, 4) == "52" && st.line[53] == '8') {
        // The ids count from 0 and the slots from 1, so ids[3] and ids[4] are the words read as
        // slots 4 and 5.
        last.text = padded(std::string_view(st.line).substr(58, 5), 10);
    } else if (st.ids[3] == "390" && st.ids[4] == "391") {
        int32_t a = -999, b = -999;
        rdiord_(st.words, word_at(st.words, st.line, 4), a);
        rdiord_(st.words, word_at(st.words, st.line, 5), b);
        // The second number is filled with zeros to three digits: 5 and 7 first give "5+  7" and
        // then "5+007".
        std::string t = format_int(a, 1) + "+" + format_int(b, 3);
        for (std::size_t i = 2; i < 5; ++i)
            if (t[i] == ' ') t[i] = '0';
        last.text = padded(t, 10);
    }
    write_levelling(st, number, height, kMissing, kMissing);
    ++st.counter;
}

void additional_word_line(ImportState& st, int32_t type) {
    Poi2& extra = lib().poi2;
    auto clear_reals = [&] { extra.point_reals = {kMissing, kMissing, kMissing}; };
    switch (type) {
    case 13:
        extra.point_reals = {indexed_value(st, "34", 1), indexed_value(st, "35", 1),
                             indexed_value(st, "83", 1)};
        rewrite_last_detail(st);
        ++st.counter;
        break;
    case 14:
        // The integers exist only for this rewrite. They are set before it and reset after it, so
        // that no later record picks them up.
        extra.point_ints = {thousandths(indexed_value(st, "44", 2), false),
                            thousandths(indexed_value(st, "47", 2), false)};
        rewrite_last_detail(st);
        extra.point_ints = {-999, -999};
        clear_reals();
        break;
    case 15:
        extra.point_reals[0] = indexed_value(st, "34", 1);
        extra.point_reals[1] = indexed_value(st, "35", 1);
        rewrite_last_detail(st);
        ++st.counter;
        // The reals belong to the measurement just rewritten and are cleared before the point is
        // written. The point takes its coordinates from this line alone and leaves those in the
        // state unchanged.
        clear_reals();
        write_point(st, st.point_number, st.current_code, indexed_value(st, "81", 1),
                    indexed_value(st, "82", 1), kMissing);
        break;
    case 16: {
        // The raw value times 1000 is cut to a whole number, so 1.234567 becomes 1234. Unlike type
        // 15, the result also replaces the position in the state, even when it is missing.
        const int32_t e = thousandths(indexed_value(st, "42", 2), false);
        const int32_t n = thousandths(indexed_value(st, "43", 2), false);
        st.easting = e == -999 ? kMissing : e;
        st.northing = n == -999 ? kMissing : n;
        ++st.counter;
        write_point(st, st.point_number, st.current_code, st.easting, st.northing, kMissing);
        break;
    }
    case 17: {
        double* targets[4] = {&st.easting, &st.northing, &st.height, &extra.point_reals[0]};
        const char* ids[4] = {"81", "82", "83", "87"};
        // No record is written here. Only words that are present overwrite their target, so the
        // others keep their earlier values for a later record.
        for (int i = 0; i < 4; ++i)
            if (find_word(st.ids, WordId(ids[i]))) *targets[i] = indexed_value(st, ids[i], 1);
        break;
    }
    case 18:
        extra.point_reals[2] = indexed_value(st, "34", 1);
        extra.point_ints[0] = thousandths(indexed_value(st, "35", 1), true);
        break;
    case 19: {
        extra.point_reals[1] = indexed_value(st, "44", 2);
        // The running counter serves as the point number, right-aligned in 10 characters plus two
        // blanks to make 12. It is taken before the increment below and kept in the state, so
        // later lines refer to this point.
        const std::string number = format_int(st.counter, 10) + "  ";
        st.point_number = number;
        write_point(st, number, st.current_code, st.easting, st.northing, st.height);
        ++st.counter;
        break;
    }
    default:
        break;
    }
}

} // namespace kvp::conv::gsi
