/*
 * Reads numbers, whole numbers and items from fixed columns of a line. Each reader first cuts its
 * range with columns(), so the library's field readers cannot run on into a neighbouring field,
 * and then turns a failed read into a missing value. The functions keep no state and may be called
 * in any order.
 */
#include "modules/kvpconv/raw_fields.h"

namespace kvp::conv {

using namespace kvp::modlib;

std::string_view columns(std::string_view line, int32_t first, int32_t last) {
    const auto from = static_cast<std::size_t>(first - 1);
    // Must come before the subtraction below, which would wrap around for a start beyond the line.
    // Columns 75 to 90 of an 80-character line give the last 6 characters.
    if (from >= line.size() || last < first) return {};
    return line.substr(from, std::min(line.size() - from, static_cast<std::size_t>(last - first + 1)));
}

double number_at(std::string_view line, int32_t first, int32_t last) {
    double v = kMissingReal;
    int32_t position = 1, status = 0;
    rdrtas_(CText(columns(line, first, last)), v, position, status);
    // The status decides, not v, since a failed read may have changed v.
    return status == kFieldTaken ? v : kMissingReal;
}

int32_t whole_at(std::string_view line, int32_t first, int32_t last) {
    int32_t v = -999, position = 1, status = 0;
    rditas_(CText(columns(line, first, last)), v, position, status);
    return status == kFieldTaken ? v : -999;
}

std::string item_at(std::string_view line, int32_t first, int32_t last, int32_t width) {
    // Starts blank at full width, because the reader writes into the string in place and its
    // status is not looked at.
    std::string item(static_cast<std::size_t>(width), ' ');
    int32_t position = 1, status = 0;
    rdatas_(CText(columns(line, first, last)), Text(item), position, status);
    return item;
}

double number_after(std::string_view line, std::string_view key, int32_t first, int32_t last) {
    const std::string_view c = columns(line, first, last);
    const std::size_t at = c.find(key);
    if (at == std::string_view::npos) return kMissingReal;
    // Only what stands right behind the key is read: with key "HR=", " 1.500" is left of "HR=
    // 1.500" and gives 1.5.
    const std::string_view rest = c.substr(at + key.size());
    double v = kMissingReal;
    int32_t position = 1, status = 0;
    rdrtas_(CText(rest), v, position, status);
    return status == kFieldTaken ? v : kMissingReal;
}

bool holds(std::string_view line, std::string_view key, int32_t first, int32_t last) {
    // A key that runs past the last column is not found.
    return columns(line, first, last).find(key) != std::string_view::npos;
}

std::string missing_text_of(int32_t width) {
    return std::string(lib().adm3.missing_text.view().substr(0, static_cast<std::size_t>(width)));
}

std::string or_missing(std::string_view text, int32_t width) {
    // An empty text counts as blank too.
    return text.find_first_not_of(' ') == std::string_view::npos
               ? missing_text_of(width)
               : padded(text, static_cast<std::size_t>(width));
}

} // namespace kvp::conv
