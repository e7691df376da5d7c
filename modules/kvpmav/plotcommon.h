// What the two plots share: the file units, the code of a base text and geometry digit, the
// point records of the plot file, the filter set-up and the name list the caller wrote.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modules/lib/modlib.h"

namespace kvp::mav {

using modlib::Fixed;

constexpr int32_t kListUnit = 12;
constexpr int32_t kCatalogueUnit = 13;
constexpr int32_t kPlotUnit = 14;

// The fixed code bases of the settings (FIX, NYT, ELL, ...), by their place in the list.
enum class Base { Fix = 0, Ret = 2, Afs = 3, Vec = 4, Rex = 5, Afx = 6, Ell = 7, Dif = 8, Nyt = 12 };
Fixed<10> base_text(Base b);
// The code of a base text and a geometry digit (0 point, 1 point of a line, 9 its last).
Fixed<10> code_of(std::string_view base, int32_t digit);
Fixed<10> code_of(Base base, int32_t digit);

// A point record of the plot; the origin is the plot's current one. The further values of
// the fuller record formats are missing unless given.
void plot_point(std::string_view number, const Fixed<10>& code, double first, double second, double height,
                const Fixed<12>& origin, const std::array<double, 3>* further = nullptr);

// The filter set-up, run again while it asks for it; false when it says stop.
bool filter_set_up();

// The next name of the list file, without trailing blanks; false at its end.
bool next_name(std::string& name);

// The first number of a text; `fallback` when it holds none.
double number_in(const std::string& text, double fallback);

// Closes every unit the plots use.
void close_plot_units();

} // namespace kvp::mav
