// DXF group lines as the catalogue-to-DXF writer writes them: every group is two lines, the
// group code right-aligned in 3 columns and the value (reals F18.6, integers I15, both
// left-aligned; texts as they are), without trailing blanks; a blank value is one blank.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kvp::dxf {

// Lines are gathered and written a block at a time; `flush` before the unit is closed.
class GroupWriter {
  public:
    explicit GroupWriter(int32_t unit) : unit_(unit) {}

    void text(int32_t code, std::string_view value);
    void real(int32_t code, double value);
    void integer(int32_t code, int64_t value);
    // A line copied as it stands (header file lines), without trailing blanks.
    void line(std::string_view value);
    // Writes the lines gathered so far.
    void flush();
    // False once a line could not be written (it was reported).
    bool ok() const { return ok_; }

  private:
    int32_t unit_;
    bool ok_ = true;
    std::string pending_; // lines joined by CR LF, the last one without it
};

// Fw.d or Iw of the value with its leading and trailing blanks removed.
std::string left_real(double value, int width, int decimals);
std::string left_int(int64_t value, int width);

} // namespace kvp::dxf
