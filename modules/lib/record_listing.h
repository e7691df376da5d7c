// Record listing formatters: one listing line per catalogue or observation record (its
// fields without the record type, with the listing decimals, a missing value left blank),
// which the caller writes with `wrres_`, and the heading blocks written through `wrres_`.
// Point numbers (12) go in columns 4-15 and codes (10) in 17-26 unless said otherwise,
// right-aligned when `right_aligned_ids` is yes. Angles are in the user's unit, distances,
// heights and coordinates in metres; coordinates (first, second) are exchanged on copies when
// `swap_axes` is 1.
#pragma once

#include <cstdint>

#include "modules/lib/text.h"

namespace kvp::modlib {

// Point line: coordinates in 28-39 and 42-53, height in 56-65 (the first 80 columns set).
int32_t rwpkt_(Text line, CText point_number, CText code, double first, double second, double height);
// The same, built in 80 columns and copied cut or blank-padded to the caller's line.
int32_t rwpktq_(Text line, CText point_number, CText code, double first, double second, double height);
// The following blank the caller's whole line first; their fields end by column 80 (102 for
// `rwobs_`).
int32_t rwdet_(Text line, CText point_number, CText code, double horizontal_direction, double zenith_angle,
               double target_height, double distance, double eccentricity_along, double eccentricity_across);
int32_t rwken_(Text line, CText point_number, CText code, double horizontal_direction, double zenith_angle,
               double target_height, double distance);
int32_t rwsta_(Text line, CText point_number, CText code, double instrument_height, int32_t i1, int32_t i2);
int32_t rwort1_(Text line, CText point_number, CText code, double d1, double d2, double first, double second);
int32_t rwort2_(Text line, CText point_number, CText code, double d1, double d2, double d3);
int32_t rwpobs_(Text line, CText point_number, CText code, double horizontal_direction, double zenith_angle,
                double target_height, double distance);
// The general observation line; the fields after the distance follow the form of entry 6 of
// `listing_decimals` ("1" to "6").
int32_t rwobs_(Text line, CText point_number, CText code, double horizontal_direction, double zenith_angle,
               double distance, double target_height, double eccentricity_along, double eccentricity_across,
               double first, double second, double height);
// Administration line (80 columns): the columns of the administration record.
int32_t rwadm_(Text line, CText job_number, CText operator_name, CText date, CText time, int32_t temperature,
               int32_t pressure, CText instrument);
// Comment line (80 columns): two blanks and the text in columns 3-78.
int32_t rwkom_(Text line, CText text);
// Heading blocks through `wrres_`: coordinates (mode 1 with the height column), observations
// (modes 1 to 4 for `rwken_`, `rwdet_`, `rwort1_`, `rwobs_`), and a station with its sights;
// a station code that begins with the missing mark is blanked in the caller's text.
int32_t rwkohe_(CText title, int32_t mode);
int32_t rwobhe_(CText title, int32_t mode);
int32_t rwpops_(CText title, CText station_number, Text station_code, double instrument_height);

} // namespace kvp::modlib
