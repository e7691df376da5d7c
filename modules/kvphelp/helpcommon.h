// What the catalogue utilities of kvphelp share: a point as the catalogue reader splits it,
// the reading of a catalogue's point records and fixed-column listing lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "modules/lib/modlib.h"

namespace kvp::help {

using modlib::Fixed;

// A point record: number, code, the two plane coordinates and the height as the reader gives
// them, the origin, and the three further reals and two integers of the fuller formats.
struct CataloguePoint {
    Fixed<12> number;
    Fixed<10> code;
    double first = 0, second = 0, height = 0;
    Fixed<12> origin;
    std::array<double, 3> reals{};
    std::array<int32_t, 2> ints{};
};

// Splits a point record (the line as the record reader gives it).
CataloguePoint split_point(modlib::CText record);
// Writes the point with the point writer, its further values restored for it.
void write_point(int32_t unit, CataloguePoint p);

// A listing line of fixed columns (1-based), blank where nothing was put.
class ColumnLine {
  public:
    explicit ColumnLine(std::size_t width = 132) : s_(width, ' ') {}
    void put(int first, std::string_view text);
    // A real right-aligned in columns first..first+width-1; blank when the value is missing.
    void real(int first, int width, double v, int decimals);
    std::string& str() { return s_; }

  private:
    std::string s_;
};

// Writes a listing line with single spacing against the page length less `keep` lines.
void list_line(ColumnLine& line, int32_t keep = 0);
void list_blank(int32_t keep = 0);

// The closing message, with the note that not all was saved after a failed write of the call.
void closing_message(std::string text);

// A digit of the listing decimals (1-based entry as the settings number them).
int listing_decimals(int entry);

} // namespace kvp::help
