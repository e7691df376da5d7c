/*
 * Formats group codes and values as text lines and gathers them in one string that goes to the
 * unit in large blocks. Text, real and integer groups all pass through line(), and after a failed
 * write it drops whatever follows.
 */
#include "modules/kvpdxf/dxf_groups.h"

#include "modules/lib/modlib.h"

namespace kvp::dxf {

using namespace kvp::modlib;

namespace {

std::string strip(std::string_view s) {
    const std::size_t f = s.find_first_not_of(' ');
    if (f == std::string_view::npos) return {};
    return std::string(trim_right(s.substr(f)));
}

} // namespace

std::string left_real(double value, int width, int decimals) {
    return strip(format_real(value, width, decimals));
}

std::string left_int(int64_t value, int width) {
    return strip(format_int(value, width));
}

void GroupWriter::line(std::string_view value) {
    if (!ok_) return;
    const std::string_view v = trim_right(value);
    if (!pending_.empty()) pending_ += "\r\n";
    // A blank value still takes a line, so code and value lines stay paired.
    pending_ += v.empty() ? std::string_view(" ") : v;
    if (pending_.size() >= 32768) flush();
}

void GroupWriter::flush() {
    // One write of many lines: the file layer ends it with the last line's CR LF.
    if (ok_ && !pending_.empty()) ok_ = write_record(unit_, pending_);
    // Cleared after a failed write too, so the block is not sent again.
    pending_.clear();
}

void GroupWriter::text(int32_t code, std::string_view value) {
    line(format_int(code, 3));
    line(value);
}

void GroupWriter::real(int32_t code, double value) {
    text(code, left_real(value, 18, 6));
}

void GroupWriter::integer(int32_t code, int64_t value) {
    text(code, left_int(value, 15));
}

} // namespace kvp::dxf
