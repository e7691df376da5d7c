/*
 * Turns one catalogue line into typed fields, with one routine per record type. Each routine makes
 * its reader calls in the order of the record, and the shared `position` carries the place in the
 * line from one call to the next, so reordering two calls changes which field lands in which
 * variable. Texts, reals and integers go through small helpers that drop the reader's status. Two
 * record types also fill the shared `poi2` block, and the coordinate routines consult `swap_axes`
 * once their values are read.
 */
#include "modules/lib/splitters.h"

#include "modules/lib/readers.h"
#include "modules/lib/state.h"
#include "modules/lib/textutil.h"

namespace kvp::modlib {

namespace {

// The shortened view starts at the same character as the full line, so `position` means the same
// column in both. A line shorter than `length` keeps its own width and is not padded: 50 columns
// scanned at 80 stay 50.
CText scan(CText line, int32_t length) {
    return CText(line.data(), std::min(line.width(), length));
}

// A text field stored at exactly `width` characters into the caller's variable.
void text_field(CText line, int32_t& position, Text target, int32_t width) {
    // The reader gets a field of exactly `width` characters whatever the size of the caller's
    // variable. The widths used here are 10 and 12; a wider field needs a larger buffer, since
    // nothing checks `width` against these 16 bytes.
    char buffer[16];
    Text field(buffer, width);
    int32_t status = 0;
    rdatas_(line, field, position, status);
    target.sub(1, width).assign(field.view());
}

// The status ends here, so a caller can recognise a bad field only by the value the reader left in
// `v`.
double real_field(CText line, int32_t& position) {
    double v = 0;
    int32_t status = 0;
    rdrtas_(line, v, position, status);
    return v;
}

int32_t int_field(CText line, int32_t& position) {
    int32_t v = 0, status = 0;
    rditas_(line, v, position, status);
    return v;
}

// Here the target's own width governs the read, unlike `text_field`, so the caller's declaration
// decides how many characters a field may have.
void any_text_field(CText line, int32_t& position, Text target) {
    int32_t status = 0;
    rdatas_(line, target, position, status);
}

// The five values go into the library state and not to the caller. The next record read through
// here overwrites them, so they must be used or copied before that.
void point_extras(CText line, int32_t& position) {
    Poi2& p = lib().poi2;
    for (double& r : p.point_reals)
        r = real_field(line, position);
    for (int32_t& i : p.point_ints)
        i = int_field(line, position);
}

} // namespace

void radm_(CText line, int32_t& position, Text job_number, Text operator_name, Text date, Text time,
           int32_t& temperature, int32_t& pressure, Text instrument) {
    any_text_field(line, position, job_number);
    any_text_field(line, position, operator_name);
    any_text_field(line, position, date);
    any_text_field(line, position, time);
    temperature = int_field(line, position);
    pressure = int_field(line, position);
    any_text_field(line, position, instrument);
}

void rsta_(CText full, int32_t& position, Text point_number, Text code, double& instrument_height,
           int32_t& i1, int32_t& i2, int32_t& i3, int32_t& i4) {
    // Fields beyond column 80 are invisible to the readers, which then treat them as absent. Only
    // the view is shortened; `position` still refers to the caller's line.
    const CText line = scan(full, 80);
    text_field(line, position, point_number, 12);
    text_field(line, position, code, 10);
    instrument_height = real_field(line, position);
    i1 = int_field(line, position);
    i2 = int_field(line, position);
    i3 = int_field(line, position);
    i4 = int_field(line, position);
}

void rken_(CText full, int32_t& position, Text point_number, Text code, double& horizontal_direction,
           double& zenith_angle, double& target_height, double& distance) {
    const CText line = scan(full, 80);
    text_field(line, position, point_number, 12);
    text_field(line, position, code, 10);
    horizontal_direction = real_field(line, position);
    zenith_angle = real_field(line, position);
    target_height = real_field(line, position);
    distance = real_field(line, position);
}

void rdet_(CText line, int32_t& position, Text point_number, Text code, double& horizontal_direction,
           double& zenith_angle, double& target_height, double& distance, double& eccentricity_along,
           double& eccentricity_across) {
    // This record is read from the full line without a column limit: its two texts, six reals and
    // the five extras make 13 fields.
    text_field(line, position, point_number, 12);
    text_field(line, position, code, 10);
    horizontal_direction = real_field(line, position);
    zenith_angle = real_field(line, position);
    target_height = real_field(line, position);
    distance = real_field(line, position);
    eccentricity_along = real_field(line, position);
    eccentricity_across = real_field(line, position);
    point_extras(line, position);
}

void rort_(CText full, int32_t& position, Text point_number, Text code, double& d1, double& d2, double& d3) {
    const CText line = scan(full, 80);
    text_field(line, position, point_number, 12);
    text_field(line, position, code, 10);
    d1 = real_field(line, position);
    d2 = real_field(line, position);
    d3 = real_field(line, position);
}

void rpkt_(CText line, int32_t& position, Text point_number, Text code, double& first, double& second,
           double& height, Text origin) {
    text_field(line, position, point_number, 12);
    text_field(line, position, code, 10);
    first = real_field(line, position);
    second = real_field(line, position);
    height = real_field(line, position);
    text_field(line, position, origin, 12);
    point_extras(line, position);
    // The exchange comes after the reads because the line has one fixed order. With `swap_axes` 1,
    // a line holding 100.0 and then 200.0 gives `first` 200.0 and `second` 100.0; the height is
    // not touched.
    if (lib().kvc10.swap_axes == 1) ombytr_(first, second);
}

// This must apply the same exchange as `rpkt_`, or two passes over one catalogue would disagree
// about the axes. `position` ends after the height, and `poi2` still describes an earlier record.
void rpkt_coordinates_(CText line, int32_t& position, Text point_number, Text code, double& first,
                       double& second, double& height) {
    text_field(line, position, point_number, 12);
    text_field(line, position, code, 10);
    first = real_field(line, position);
    second = real_field(line, position);
    height = real_field(line, position);
    if (lib().kvc10.swap_axes == 1) ombytr_(first, second);
}

void rniv_(CText full, int32_t& position, Text point_number, Text code, double& height_difference,
           double& distance) {
    const CText line = scan(full, 80);
    text_field(line, position, point_number, 12);
    text_field(line, position, code, 10);
    height_difference = real_field(line, position);
    distance = real_field(line, position);
}

void rkom_(CText line, int32_t& /*position*/, Text comment) {
    // A line shorter than 80 characters is filled up with blanks, so no remainder of an earlier
    // comment survives in the caller's variable.
    comment.sub(1, 80).assign(padded(line.view(), 80));
}

void rmidf_(CText full, int32_t& position, double& s1, double& s2, double& s3, double& s4, double& s5,
            double& s6, double& s7) {
    const CText line = scan(full, 80);
    // The order of this list is the order of the fields in the record.
    for (double* s : {&s1, &s2, &s3, &s4, &s5, &s6, &s7})
        *s = real_field(line, position);
}

void rtext_(CText full, int32_t& position, Text code, double& first, double& second, double& angle,
            double& size, int32_t& justification, Text text) {
    const CText line = scan(full, 132);
    text_field(line, position, code, 10);
    first = real_field(line, position);
    second = real_field(line, position);
    angle = real_field(line, position);
    size = real_field(line, position);
    justification = int_field(line, position);
    // The text is columns position+1 to 132 of the line, as they stand.
    std::string raw;
    // The 64-bit sum cannot overflow for a large `position`, and the lower bound of 1 keeps `col`
    // off columns before the line. Columns past the line's end count as blanks. With `position` 60
    // the loop takes columns 61 to 132, 72 characters, and the padding adds 8; from 132 upwards
    // the text is all blanks. `position` itself is not moved past the text.
    for (int64_t c = std::max<int64_t>(int64_t{position} + 1, 1); c <= 132; ++c)
        raw += c <= line.width() ? line.col(static_cast<int32_t>(c)) : ' ';
    text.sub(1, 80).assign(padded(raw, 80));
    if (lib().kvc10.swap_axes == 1) ombytr_(first, second);
}

void rna2000_(CText full, int32_t& position, Text point_number, double& v1, double& v2, double& v3,
              double& v4, double& v5, Text text) {
    const CText line = scan(full, 80);
    text_field(line, position, point_number, 12);
    for (double* v : {&v1, &v2, &v3, &v4, &v5})
        *v = real_field(line, position);
    // The closing text is an ordinary field found by the reader, not raw columns as in `rtext_`.
    text_field(line, position, text, 10);
}

void rvector_(CText line, int32_t& position, Text from_point, Text to_point, double& c1, double& c2,
              double& c3, double& e1, double& e2, double& e3) {
    text_field(line, position, from_point, 12);
    // Both point numbers have the full 12 characters and no code follows, so the six reals start
    // directly after the second number.
    text_field(line, position, to_point, 12);
    for (double* v : {&c1, &c2, &c3, &e1, &e2, &e3})
        *v = real_field(line, position);
}

} // namespace kvp::modlib
