// Record writers of point catalogues and observation files.
//
// Each call builds one record line in fixed columns (record type right-aligned in columns
// 1-2) and writes it to the unit. Numbers take their decimals from `catalogue_decimals`; a
// number that does not fit its field fills it with asterisks; a missing value is written as
// the first characters of `missing_text`. The too-wide warning is given once between two
// catalogue headers (`too_wide_reported`, cleared by `wfilhead_`).
//
// A failed line write is reported once per file through `wrerr_`, flags the run as failed
// (`run.write_failed`, see `count_message`) and the writer returns normally.
// Coordinates are (first, second) in the order of the point record; `wpkt_`, `wpkt_k_` and
// `wtext_` exchange them on writing when `swap_axes` is 1 (the caller's values stay).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "modules/lib/text.h"

namespace kvp::modlib {

// --- Catalogue records ---

// Point record " 6". A blank point number or code is replaced by `missing_text` in the
// caller's text. How much is written follows `point_catalogue_format`.
void wpkt_(int32_t unit, Text point_number, Text code, double first, double second, double height,
           CText origin);
// Point record, alternative form "86" (80 columns).
void wpkt_k_(int32_t unit, CText point_number, Text code, double first, double second, double height,
             CText last_text);
// Text record "10". A blank code is replaced by `missing_text` in the caller's text.
void wtext_(int32_t unit, Text code, double first, double second, double angle, double size,
            int32_t justification, CText text);
// Comment records " 8", "90" and "91": two blanks and the first 76 characters of the text,
// its control bytes (below 32) as blanks.
void wkom_(int32_t unit, CText text);
void wdfelt_(int32_t unit, CText text);
void wnfelt_(int32_t unit, CText text);
// The two catalogue header lines; clears `too_wide_reported`.
void wfilhead_(int32_t unit);
// The heading line over administration records.
void wakom_(int32_t unit);
// Administration record " 1".
void wadm_(int32_t unit, CText job_number, CText operator_name, CText date, CText time, int32_t temperature,
           int32_t pressure, CText instrument);
// Code-table line (no record type); text height and width in hundredths.
void wcode_(int32_t unit, CText code, CText dsfl_key, CText dsfl_extra, int32_t accuracy, int32_t level,
            int32_t colour, int32_t line_style, int32_t line_weight, int32_t font, CText cell,
            int32_t text_height, int32_t text_width, CText description, CText theme);
// The console's write-error report; shows nothing, as the console is inert.
void skrerr_();

// --- Observation records ---

// Detail observation " 4"; how much is written follows `observation_catalogue_format`.
void wdet_(int32_t unit, CText point_number, CText code, double horizontal_direction, double zenith_angle,
           double target_height, double distance, double eccentricity_along, double eccentricity_across);
void wdet_k_(int32_t unit, CText point_number, CText code, double horizontal_direction, double zenith_angle,
             double target_height, double distance, double eccentricity_along, double eccentricity_across);
// Observation to a known point " 3".
void wken_(int32_t unit, CText point_number, CText code, double horizontal_direction, double zenith_angle,
           double target_height, double distance);
// Station set-up " 2" and "82".
void wsta_(int32_t unit, CText point_number, CText code, double instrument_height, int32_t i1, int32_t i2,
           int32_t i3, int32_t i4);
void wsta_k_(int32_t unit, CText point_number, CText code, double instrument_height, int32_t i1, int32_t i2,
             int32_t i3, int32_t i4);
// Orthogonal record " 5".
void wort_(int32_t unit, CText point_number, CText code, double d1, double d2, double d3);
// Levelling record " 7".
void wniv_(int32_t unit, CText point_number, CText code, double height_difference, double distance);
// Standard-error records " 9" and "89".
void wmidf_(int32_t unit, double s1, double s2, double s3, double s4, double s5, double s6, double s7);
void wmidf_k_(int32_t unit, double s1, double s2, double s3, double s4, double s5, double s6, double s7);
// Digital-level record "11" (128 columns).
void wna2000_(int32_t unit, CText point_number, double v1, double v2, double v3, double v4, double v5,
              CText text, double v6, double v7);
// Vector record "60".
void wvector_(int32_t unit, CText from_point, CText to_point, double c1, double c2, double c3, double e1,
              double e2, double e3);

// --- Shared by the writers and the modules ---

// Writes one line to the unit; a failure is reported once per file and flags the run.
// Answers false when the line was not written.
bool write_record(int32_t unit, std::string_view line);

// The same report for a write failure that shows only when the unit at `path` is closed
// (the file layer's close-failure report, set on every library state).
void report_failed_close(int32_t unit, const std::string& path);

// The closing count message of a module: the count right-aligned in 6 columns and the
// module's words (" poster konverteret ..."), cut to 80; after a failed line write of the
// run it says that not all records were saved.
std::string count_message(int32_t count, std::string_view words);

} // namespace kvp::modlib
