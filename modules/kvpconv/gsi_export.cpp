#include "modules/kvpconv/gsi_export.h"

#include <cmath>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"

namespace kvp::conv::gsi {

using namespace kvp::modlib;

namespace {

constexpr int32_t kCatalogueUnit = 17;
constexpr int32_t kGsiUnit = 18;

// The multiplier of a unit digit (the divisor the reader divides by); 0 for none.
double unit_multiplier(int32_t digit) {
    switch (digit) {
    case 0:
    case 1:
        return 1000.0;
    case 2:
    case 3:
    case 4:
    case 8:
        return 100000.0;
    case 5:
    case 6:
    case 7:
        return 10000.0;
    default:
        return 0.0;
    }
}

void put(Text word, int32_t first, std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i)
        word.col(first + static_cast<int32_t>(i)) = s[i];
}

void zero_fill(Text word, int32_t last) {
    for (int32_t c = 1; c <= last; ++c)
        if (word.col(c) == ' ') word.col(c) = '0';
}

int32_t point_word(Text word, int32_t data, int32_t index, int32_t block, CText number, int32_t& error) {
    const int32_t w = data + 8;
    error = 0;
    if (word.width() != w) return error = 1, 0;
    if (index < 1 || index > 99) return error = 2, 0;
    if (block < 0 || block > 9999) return error = 3, 0;
    word.blank();
    put(word, 1, format_int(index, 2));
    put(word, 3, format_int(block, 4));
    word.col(7) = '+';
    int32_t f = 1, l = 1;
    chrnbl_(number, f, l);
    const std::string_view v = number.view();
    const int32_t n = l - f + 1;
    if (n <= data)
        put(word, 8 + data - n, v.substr(static_cast<std::size_t>(f - 1), static_cast<std::size_t>(n)));
    else
        put(word, 8, v.substr(static_cast<std::size_t>(l - data), static_cast<std::size_t>(data)));
    word.col(w) = ' ';
    zero_fill(word, w - 1);
    return 0;
}

int32_t measured_word(double& last_scaled, Text word, int32_t data, int32_t index, int32_t unit_digit,
                      double value, int32_t& error) {
    const int32_t w = data + 8;
    error = 0;
    if (word.width() != w) return error = 1, 0;
    if (index < 1 || index > 99) return error = 2, 0;
    if (unit_digit < 0 || unit_digit > 9999) return error = 3, 0;
    word.blank();
    put(word, 1, format_int(index, 2));
    put(word, 3, format_int(unit_digit, 4));
    const double multiplier = unit_multiplier(unit_digit);
    if (multiplier > 0) last_scaled = value * multiplier;
    const double magnitude = std::fabs(last_scaled);
    if (data == 8) {
        // Rounded to the nearest whole number, halves away from zero; asterisks when it
        // needs more than 8 digits.
        const double r = std::round(magnitude);
        put(word, 8, r < 1e8 ? format_int(static_cast<int64_t>(r), 8) : std::string(8, '*'));
    } else {
        put(word, 8, format_real(magnitude, 17, 0)); // the decimal point falls on the separator
    }
    // A word whose digits are all zero is a zero and carries "-". The catalogue reader adds
    // 1e-13 to every number, so a height written as 0.000 arrives here as a tiny positive value.
    bool zero = true;
    for (int32_t c = 8; c < w; ++c)
        zero = zero && (word.col(c) == '0' || word.col(c) == ' ');
    word.col(7) = value > 0.0 && !zero ? '+' : '-';
    word.col(w) = ' ';
    for (int32_t c = 3; c <= 6; ++c)
        if (word.col(c) == ' ') word.col(c) = '.';
    zero_fill(word, w - 1);
    return 0;
}

// The coordinate reduced to its last five whole digits of metres (toward zero).
double reduce(double v) {
    return v - std::trunc(v / 100000.0) * 100000.0;
}

} // namespace

int32_t wgrw_1_(Text word, int32_t index, int32_t block, CText point_number, int32_t& error) {
    return point_word(word, 8, index, block, point_number, error);
}

int32_t wgrw_1_24_(Text word, int32_t index, int32_t block, CText point_number, int32_t& error) {
    return point_word(word, 16, index, block, point_number, error);
}

int32_t wgr_word_(BuilderMemory& memory, Text word, int32_t index, int32_t unit_digit, double value,
                  int32_t& error) {
    return measured_word(memory.last_short, word, 8, index, unit_digit, value, error);
}

int32_t wgr_word_24_(BuilderMemory& memory, Text word, int32_t index, int32_t unit_digit, double value,
                     int32_t& error) {
    return measured_word(memory.last_long, word, 16, index, unit_digit, value, error);
}

void kvp2leica(int32_t long_format, CText folder, const std::string& catalogue, const std::string& gsi_file) {
    BuilderMemory memory;
    int32_t counter = 0;
    PointExport run("KVP --> Leica/WILD", folder, kCatalogueUnit, catalogue, kGsiUnit, gsi_file);
    if (!run.opened()) return;
    const bool is_long = long_format == 1;
    const int32_t data = is_long ? 16 : 8, w = data + 8;

    for (CataloguePoint p; run.next(p);) {
        // The point has its coordinates in (easting, northing) order whatever the axis
        // setting, as the reader of GSI files passes them to the point writer.
        ++counter;
        std::string line(128, ' ');
        Text buffer(line);
        int32_t error = 0;
        // The block number only numbers the lines: from the 10000th point on it starts again.
        const int32_t block = counter % 10000;
        double values[3] = {p.easting, p.northing, p.height};
        const int32_t indexes[3] = {81, 82, 83}, digits[3] = {0, 0, 6};
        if (is_long) {
            wgrw_1_24_(buffer.sub(1, w), 11, block, CText(p.number), error);
            for (int i = 0; i < 3; ++i)
                if (!miss_real_(values[i]))
                    wgr_word_24_(memory, buffer.sub(1 + w * (i + 1), w), indexes[i], digits[i], values[i],
                                 error);
        } else {
            wgrw_1_(buffer.sub(1, w), 11, block, CText(p.number), error);
            for (int i = 0; i < 3; ++i)
                if (!miss_real_(values[i]))
                    wgr_word_(memory, buffer.sub(1 + w * (i + 1), w), indexes[i], digits[i],
                              i < 2 ? reduce(values[i]) : values[i], error);
        }
        const std::string out = is_long ? "*" + line.substr(0, 96) : line.substr(0, 64);
        if (!write_record(kGsiUnit, out)) {
            --counter;
            break;
        }
    }
    if (!write_failed()) write_record(kGsiUnit, "\x03");
    run.close(counter);
}

} // namespace kvp::conv::gsi
