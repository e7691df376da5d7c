/*
 * Draws, for the points of one catalogue, arrows that show how they differ from fixed points with
 * the same number. The fixed catalogues named in the list file are first loaded into the shared
 * reference tables, and only then is the plot file opened and the catalogue read record by record.
 * A matched point is compared with its table entry, which yields a plane arrow, a height arrow,
 * both or neither. Each arrow is written as two chains of points whose last point carries an
 * ending code.
 */
#include "modules/kvpmav/difplot.h"

#include <cmath>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvpmav/plotcommon.h"

namespace kvp::mav {

using namespace kvp::modlib;

namespace {

constexpr int32_t kFixedUnit = 15;

// Only a capital J with nothing but trailing blanks counts; "JA" and an empty text mean no.
bool yes(const std::string& flag) {
    return trim_right(flag) == "J";
}

struct Arrow {
    double x = 0, y = 0; // the tail P
    double tip_x = 0, tip_y = 0;
};

// Shaft from P to the tip, then the head: 0.8 of the shaft from P, 0.1 of it to each side.
void draw_arrow(const Fixed<10>& line_code, const Fixed<10>& last_code, const Arrow& a, double tail_height,
                double tip_height, const Fixed<12>& origin) {
    const double length = std::hypot(a.tip_x - a.x, a.tip_y - a.y);
    int32_t status = 0;
    const double direction = alfa_(a.x, a.y, a.tip_x, a.tip_y, status);
    // The angle runs from the x axis towards y. For a tail at 0,0, a tip at 10,0 and direction 0,
    // the head's corners are 8,-1 and 8,1.
    const double d1 = std::cos(direction), d2 = std::sin(direction);
    const double along_x = a.x + 0.8 * length * d1, along_y = a.y + 0.8 * length * d2;
    const double h1x = along_x + 0.1 * length * d2, h1y = along_y - 0.1 * length * d1;
    const double h2x = along_x - 0.1 * length * d2, h2y = along_y + 0.1 * length * d1;
    // The order is the drawing: tail to tip is the first chain, corner, tip, other corner the
    // second. An ending code in the wrong place would join or break the strokes.
    plot_point("-", line_code, a.x, a.y, tail_height, origin);
    plot_point("-", last_code, a.tip_x, a.tip_y, tip_height, origin);
    plot_point("-", line_code, h1x, h1y, tip_height, origin);
    plot_point("-", line_code, a.tip_x, a.tip_y, tip_height, origin);
    plot_point("-", last_code, h2x, h2y, tip_height, origin);
}

} // namespace

void plot_differences(CText folder, const DifferencePlotInput& in) {
    LibState& s = lib();
    conv::begin_export("Plot Differenskatalog", folder);
    conv::filter_without_criteria();
    if (conv::open_file(kListUnit, CText(in.list_file), 1, 0) != 0 || !s.units.is_open(kListUnit)) {
        wrerr_("TMP fil kan ikke findes !", 1);
        return close_plot_units();
    }
    if (!filter_set_up()) return close_plot_units();

    inikat_();
    conv::open_file(kCatalogueUnit, CText(in.catalogue), 1, 8);
    // The running total is handed to lref_ for one catalogue after another and later bounds the
    // search in the tables.
    int32_t count = 0;
    for (int32_t i = 0; i < in.fixed_catalogues; ++i) {
        std::string name;
        if (!next_name(name)) break;
        if (conv::open_file(kFixedUnit, CText(name), 1, 9) != 0 || !s.units.is_open(kFixedUnit)) continue;
        lref_(kFixedUnit, count);
        s.units.close(kFixedUnit);
    }
    s.units.close(kListUnit);

    const bool plane = yes(in.plane_arrows), copy_code = yes(in.copy_code), height = yes(in.height_arrows),
               differences = yes(in.holds_differences);
    // A factor without a number draws the arrows at their true size.
    const double fxy = plane ? number_in(in.plane_factor, 1.0) : 1.0;
    const double fz = height ? number_in(in.height_factor, 1.0) : 1.0;

    // Opened after all the reading of fixed points, so an earlier failure returns without touching
    // the plot file.
    if (conv::open_file(kPlotUnit, CText(in.plot_file), -1, 0) != 0 || !s.units.is_open(kPlotUnit))
        return close_plot_units();

    Fixed<12> origin;
    char record[80];
    for (;;) {
        int32_t type = 0, status = 0;
        rdrec_(kCatalogueUnit, record, type, status);
        if (status == 1) {
            wrerr_("Fejl i format af input fil !", 1);
            break; // the plot keeps what was written, ended at its last record
        }
        if (status != 0) break;
        if (type != 6) continue;
        Fixed<12> number;
        Fixed<10> code;
        double x = 0, y = 0, z = 0;
        int32_t position = 1;
        rpkt_(CText(record), position, number, code, x, y, z, origin);
        if (conv::filtered_out(number, code)) continue;
        // Counted from 1, with 0 for no match. The first entry with the number wins, and points
        // without one are not drawn.
        int32_t index = 0;
        for (int32_t k = 0; k < count && index == 0; ++k)
            if (s.ref2.ref_number[static_cast<std::size_t>(k)].view() == number.view()) index = k + 1;
        if (index == 0) continue;
        const auto k = static_cast<std::size_t>(index - 1);
        // A copy of the fixed point: a number met twice gets the differences once each time.
        double rx = s.ref1.ref_y[k], ry = s.ref1.ref_x[k];
        const double rz_read = s.ref1.ref_h[k];
        const bool fixed_in_plane = !miss_real_(rx) && !miss_real_(ry);
        if (fixed_in_plane) {
            if (miss_real_(x) || miss_real_(y)) continue;
            // Held differences are turned into a position here, so the arrow is computed alike in
            // both cases. With x 100 and a difference of 0.02, rx is 100.02, and a factor of 100
            // puts the tip at 102.
            if (differences) rx += x, ry += y;
            Fixed<10> base = base_text(Base::Dif);
            if (copy_code) {
                Fixed<10> fixed_code = s.ref2.ref_code[k];
                int32_t digit = 0;
                // A code that cannot be split is used whole as the base.
                if (conv::split_code(fixed_code, base, digit) != 0) base = fixed_code;
            }
            plot_point(number.view(), code_of(Base::Nyt, 0), x, y, z, origin);
            if (plane) {
                Arrow a{x, y, x + fxy * (rx - x), y + fxy * (ry - y)};
                draw_arrow(code_of(base.view(), 1), code_of(base.view(), 9), a, z, rz_read, origin);
            }
        }
        // Independent of the plane part: a fixed point with a height but no plane coordinates
        // still gets this arrow, placed at the catalogue's point.
        if (height && !miss_real_(x) && !miss_real_(y) && !miss_real_(z) && !miss_real_(rz_read)) {
            const double rz = differences ? z - rz_read : rz_read;
            // The height difference is drawn along y. For z 10, a fixed height of 10.5 and factor
            // 10, h is 5 and the tip lies at y - 5.
            const double h = (rz - z) * fz;
            Arrow a{x, y, x, y - h};
            draw_arrow(code_of("DIZ", 1), code_of("DIZ", 9), a, z, rz_read, origin);
        }
    }
    close_plot_units();
}

} // namespace kvp::mav
