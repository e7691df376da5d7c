// Observation record writers: station, known point, detail, orthogonal, levelling,
// standard-error, digital-level and vector records.
#include "modules/lib/state.h"
#include "modules/lib/writer_line.h"
#include "modules/lib/writers.h"

namespace kvp::modlib {

using detail::Line;

namespace {

// " NB: Obs.udskrift for bred. Benyt evt. færre decimaler!" (55 characters)
const std::string_view kObservationTooWide = " NB: Obs.udskrift for bred. Benyt evt. f\xe6"
                                             "rre decimaler!";
// " NB: Instr.hd. udskrift for bred. Benyt evt. færre decimaler!" (61 characters)
const std::string_view kInstrumentHeightTooWide = " NB: Instr.hd. udskrift for bred. Benyt evt. f\xe6"
                                                  "rre decimaler!";

using MissingTest = bool (*)(double);

int dec(int kind) {
    return detail::catalogue_decimals(kind);
}

// Shared body of " 2" and "82"; the two differ in record type, in how closely a height must match
// the missing mark, and in whether a too-wide height is reported.
void station(int32_t unit, std::string_view type, CText point_number, CText code, double instrument_height,
             const int32_t (&ints)[4], MissingTest missing, bool warn) {
    Line line(80);
    line.put(1, 2, type);
    line.put(4, 15, point_number.view());
    const std::string placed = padded(code.view(), 10);
    // Blankness is judged on the ten columns that will be written. The caller's code is left
    // alone, unlike in the point records.
    line.put(17, 26, detail::is_blank(placed) ? detail::missing_chars(10) : placed);
    line.real(28, 33, instrument_height, dec(kSetupHeightDecimals), missing(instrument_height));
    // Two-column fields at 35, 39, 43 and 47. A value of -999 is tested as the missing mark, so
    // just the first two characters of the missing text appear.
    for (int i = 0; i < 4; ++i)
        line.integer(35 + 4 * i, 36 + 4 * i, ints[i], ints[i] == -999);
    if (warn) detail::too_wide_check(line, 28, 33, kInstrumentHeightTooWide);
    write_record(unit, line.str());
}

void standard_errors(int32_t unit, std::string_view type, const double (&v)[7]) {
    // Decimals are fixed per field here and do not follow the `catalogue_decimals` setting. The
    // seventh breaks the 1, 2 alternation, so the table cannot be replaced by an odd/even rule.
    static const int kDecimals[7] = {1, 2, 1, 2, 1, 2, 2};
    Line line(80);
    line.put(1, 2, type);
    // Five columns per value with two blanks between: 5..9, 12..16 and so on up to 47..51.
    for (int i = 0; i < 7; ++i)
        line.real(5 + 7 * i, 9 + 7 * i, v[i], kDecimals[i], detail::missing_single(v[i]));
    write_record(unit, line.str());
}

} // namespace

void wdet_(int32_t unit, CText point_number, CText code, double horizontal_direction, double zenith_angle,
           double target_height, double distance, double eccentricity_along, double eccentricity_across) {
    LibState& s = lib();
    using detail::missing_library;
    Line line(128);
    line.put(2, 2, "4");
    line.put(4, 15, point_number.view());
    // The code has nine columns in this record, since the direction already starts in column 27; a
    // tenth character is cut off.
    const std::string placed = padded(code.view(), 9);
    line.put(17, 25, detail::is_blank(placed) ? detail::missing_chars(9) : placed);
    line.real(27, 35, horizontal_direction, dec(kAngleDecimals), missing_library(horizontal_direction));
    line.real(37, 45, zenith_angle, dec(kAngleDecimals), missing_library(zenith_angle));
    line.real(47, 52, target_height, dec(kSetupHeightDecimals), missing_library(target_height));
    // The field is nine columns wide but a missing distance writes eight characters, which leaves
    // column 62 blank.
    line.real_short_missing(54, 62, distance, dec(kDistanceDecimals), missing_library(distance), 8);
    // The range starts one column inside the direction field (27..35). A field full of asterisks
    // still has eight of them from column 28 on, so the overflow is found.
    detail::too_wide_check(line, 28, 62, kObservationTooWide);
    const Fixed<10>& mode = s.poi1.observation_catalogue_format;
    // Each nested test adds columns: "AFS" ends at 62, "FT" at 79 and "RVAL" at 112. Every other
    // setting also gets the two integers, up to column 126.
    if (!(mode == "AFS")) {
        line.real(65, 71, eccentricity_along, dec(kDistanceDecimals), missing_library(eccentricity_along));
        line.real(73, 79, eccentricity_across, dec(kDistanceDecimals), missing_library(eccentricity_across));
        if (!(mode == "FT")) {
            for (int i = 0; i < 3; ++i) {
                // Read from the same shared fields as in `wpkt_`, so they must hold this
                // observation's values before the call. All these columns lie one to the left of
                // those in the point record.
                const double v = s.poi2.point_reals[i];
                line.real(81 + 11 * i, 90 + 11 * i, v, dec(kCoordinateDecimals), missing_library(v));
            }
            if (!(mode == "RVAL")) {
                for (int i = 0; i < 2; ++i) {
                    const int32_t v = s.poi2.point_ints[i];
                    line.integer(114 + 7 * i, 119 + 7 * i, v, v == s.siv3.missing_integer);
                }
            }
        }
    }
    // Stored at the full 128 columns, before trailing blanks are dropped for the file.
    s.poi1.record_line.set(line.str());
    write_record(unit, line.trimmed());
}

void wdet_k_(int32_t unit, CText point_number, CText code, double horizontal_direction, double zenith_angle,
             double target_height, double distance, double eccentricity_along, double eccentricity_across) {
    using detail::missing_single;
    // Every field is written whatever the catalogue format says. The code gets ten columns here
    // against nine in `wdet_`, and both angles eight against nine, so a number can fit there and
    // overflow here without a warning.
    Line line(80);
    line.put(1, 2, "84");
    line.put(4, 15, point_number.view());
    line.put(17, 26, code.view());
    line.real(28, 35, horizontal_direction, dec(kAngleDecimals), missing_single(horizontal_direction));
    line.real(38, 45, zenith_angle, dec(kAngleDecimals), missing_single(zenith_angle));
    line.real(47, 52, target_height, dec(kSetupHeightDecimals), missing_single(target_height));
    line.real_short_missing(54, 62, distance, dec(kDistanceDecimals), missing_single(distance), 8);
    line.real(65, 71, eccentricity_along, dec(kDistanceDecimals), missing_single(eccentricity_along));
    line.real(73, 79, eccentricity_across, dec(kDistanceDecimals), missing_single(eccentricity_across));
    write_record(unit, line.str());
}

void wken_(int32_t unit, CText point_number, CText code, double horizontal_direction, double zenith_angle,
           double target_height, double distance) {
    using detail::missing_library;
    // Columns 4 to 62 match those of `wdet_`, so the same warning range applies. A blank code
    // stays blank, though, and the shared record line is not updated.
    Line line(80);
    line.put(1, 2, " 3");
    line.put(4, 15, point_number.view());
    line.put(17, 25, code.view());
    line.real(27, 35, horizontal_direction, dec(kAngleDecimals), missing_library(horizontal_direction));
    line.real(37, 45, zenith_angle, dec(kAngleDecimals), missing_library(zenith_angle));
    line.real(47, 52, target_height, dec(kSetupHeightDecimals), missing_library(target_height));
    line.real_short_missing(54, 62, distance, dec(kDistanceDecimals), missing_library(distance), 8);
    detail::too_wide_check(line, 28, 62, kObservationTooWide);
    write_record(unit, line.str());
}

void wsta_(int32_t unit, CText point_number, CText code, double instrument_height, int32_t i1, int32_t i2,
           int32_t i3, int32_t i4) {
    // The braced list becomes a temporary array that lives until `station` returns; its reference
    // must not be kept longer. The parameter type fixes the size at four.
    station(unit, " 2", point_number, code, instrument_height, {i1, i2, i3, i4}, detail::missing_library,
            true);
}

void wsta_k_(int32_t unit, CText point_number, CText code, double instrument_height, int32_t i1, int32_t i2,
             int32_t i3, int32_t i4) {
    station(unit, "82", point_number, code, instrument_height, {i1, i2, i3, i4}, detail::missing_single,
            false);
}

void wort_(int32_t unit, CText point_number, CText code, double d1, double d2, double d3) {
    Line line(80);
    line.put(1, 2, " 5");
    line.put(4, 15, point_number.view());
    line.put(17, 26, code.view());
    const double v[3] = {d1, d2, d3};
    // Twelve columns per value with one blank between: 28..39, 41..52 and 54..65.
    for (int i = 0; i < 3; ++i)
        line.real(28 + 13 * i, 39 + 13 * i, v[i], dec(kDistanceDecimals), detail::missing_library(v[i]));
    write_record(unit, line.str());
}

void wniv_(int32_t unit, CText point_number, CText code, double height_difference, double distance) {
    Line line(80);
    line.put(1, 2, " 7");
    line.put(4, 15, point_number.view());
    line.put(17, 26, code.view());
    // The two numbers follow different settings: the difference takes the height decimals, the
    // distance its own.
    line.real(28, 35, height_difference, dec(kHeightDecimals), detail::missing_library(height_difference));
    line.real(37, 45, distance, dec(kDistanceDecimals), detail::missing_library(distance));
    write_record(unit, line.str());
}

void wmidf_(int32_t unit, double s1, double s2, double s3, double s4, double s5, double s6, double s7) {
    standard_errors(unit, " 9", {s1, s2, s3, s4, s5, s6, s7});
}

void wmidf_k_(int32_t unit, double s1, double s2, double s3, double s4, double s5, double s6, double s7) {
    standard_errors(unit, "89", {s1, s2, s3, s4, s5, s6, s7});
}

void wna2000_(int32_t unit, CText point_number, double v1, double v2, double v3, double v4, double v5,
              CText text, double v6, double v7) {
    using detail::missing_library;
    const int dh = dec(kHeightDecimals);
    Line line(128);
    line.put(1, 2, "11");
    line.put(4, 15, point_number.view());
    line.real(18, 25, v1, dh, missing_library(v1));
    line.real(28, 35, v2, dh, missing_library(v2));
    line.real(38, 45, v3, dh, missing_library(v3));
    line.real(48, 55, v4, dec(kDistanceDecimals), missing_library(v4));
    line.real(58, 66, v5, dh, missing_library(v5));
    line.put(68, 77, text.view());
    // These two fields stay blank when the value is missing, where the five before them show the
    // missing text. The width of 8 given to `format_real` has to match the columns in `put`.
    if (!missing_library(v6)) line.put(79, 86, format_real(v6, 8, dh));
    if (!missing_library(v7)) line.put(88, 95, format_real(v7, 8, dh));
    lib().poi1.record_line.set(line.str());
    // Written at its full 128 columns, trailing blanks included, unlike the detail and vector
    // records.
    write_record(unit, line.str());
}

void wvector_(int32_t unit, CText from_point, CText to_point, double c1, double c2, double c3, double e1,
              double e2, double e3) {
    using detail::missing_vector;
    // The third component of each triple takes the height decimals, the first two the coordinate
    // decimals.
    const int dc = dec(kCoordinateDecimals), dh = dec(kHeightDecimals);
    Line line(128);
    line.put(1, 2, "60");
    line.put(4, 15, from_point.view());
    line.put(17, 28, to_point.view());
    // The mark for a missing value is read from the library state at each test, so it follows the
    // `missing_value` setting instead of the fixed -999.999 of the other records.
    line.real(30, 39, c1, dc, missing_vector(c1));
    line.real(41, 50, c2, dc, missing_vector(c2));
    line.real(52, 61, c3, dh, missing_vector(c3));
    line.real(63, 70, e1, dc, missing_vector(e1));
    line.real(72, 79, e2, dc, missing_vector(e2));
    line.real(81, 88, e3, dh, missing_vector(e3));
    // The shared copy keeps all 128 columns; the file line ends at the last non-blank character.
    lib().poi1.record_line.set(line.str());
    write_record(unit, line.trimmed());
}

} // namespace kvp::modlib
