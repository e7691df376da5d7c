/*
 * Turns the elements of a design file into point and text records of a catalogue. mst2kvp reads
 * the whole design file into memory, prepares the code table and passes the elements one by one to
 * Run::element, which picks a handler by type. The handlers work in design units and hand their
 * points to Run::point, which finds the code, applies the filter, converts the coordinates and
 * writes the record; texts take a similar path of their own. Run carries state from a complex
 * header to its components, so elements must arrive in file order.
 */
#include "modules/kvpmst/mst_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "modules/kvpconv/frame.h"
#include "modules/lib/codes.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvpmst/design_frame.h"
#include "modules/kvpmst/dgn_codec.h"
#include "modules/kvpmst/dgn_elements.h"
#include "modules/kvpmst/mst_codes.h"
#include "modules/kvpmst/mst_listing.h"
#include "modules/lib/modlib.h"

namespace kvp::mst {

using namespace kvp::modlib;

namespace {

constexpr int32_t kDesignUnit = 50;
constexpr int32_t kCatalogueUnit = 51;
constexpr int32_t kCodeUnit = 52;
// Written as the height of a point when the design file is two-dimensional.
constexpr double kMissing = -999.999;

struct Run : DesignPlacement {
    const MstImportOptions& o;
    CodeTable codes;
    bool has_table = false;
    std::string prefix;
    // counter numbers the points only, while written also counts the texts.
    int32_t counter = 0, written = 0;
    int32_t components_left = 0; // of the complex element being read
    // Type of the latest element that is not a component; it tells a component whether it belongs
    // to a cell.
    int32_t top_type = 0;
    StyleTwoCodes style2; // the codes of code style 2
    // Raised by next_figure and lowered by the first point whose digit is neither 0 nor 7.
    bool new_figure = false;
    ElementCounts counts{};

    // After the entry steps: the placement comes from the project's settings.
    explicit Run(const MstImportOptions& options)
        : DesignPlacement(design_placement(options.origin_x, options.origin_y)), o(options) {}

    // Design coordinates to the catalogue's.
    void place(double& x, double& y) const {
        // Scaling comes first, then the turn of the axes, then the origin, so the origin is given
        // in catalogue units and catalogue axes. With setting 1 a scaled point (100, 20) becomes
        // (20, -100), with 4 it becomes (20, 100).
        x /= uor;
        y /= uor;
        const std::string_view rot = lib().igr2.ig_text_kind.trimmed();
        if (rot == "1") {
            const double t = x;
            x = y;
            y = -t;
        } else if (rot == "4") {
            std::swap(x, y);
        }
        // An origin that is not a number was not given and leaves its axis alone.
        if (!std::isnan(ox)) x -= ox;
        if (!std::isnan(oy)) y -= oy;
    }

    // The code of an element's point of geometry digit `digit`; false when the record is
    // not to be written.
    bool code_for(const Element& e, int32_t digit, const std::string& cell, int32_t font, char* code) {
        const CodeRow* row = nullptr;
        // A one-character symbol is looked up by font and character first; only when that finds
        // nothing does the general match on symbology decide.
        if (font != 0 && cell.size() == 1) row = codes.font_symbol(font, cell[0]);
        if (!row) row = codes.match(e.level, e.colour(), e.weight(), e.style(), font, cell);
        // Without a code table an unknown symbology gets a new row. The row is also written to the
        // table file if that could be opened, so a failed open still leaves the codes usable in
        // memory.
        if (!row && !has_table) {
            CodeRow made;
            made.level = e.level;
            made.colour = e.colour();
            made.weight = e.weight();
            made.style = e.style();
            made.font = font;
            made.cell = cell.empty() ? "-" : padded(cell, 6);
            // The code length is held as a digit character; subtracting '0' gives its value.
            row = codes.create(made, lib().siv2.code_length.view()[0] - '0');
            if (row && lib().units.is_open(kCodeUnit)) {
                char c[10];
                Text(c).assign(row->code);
                wcode_(kCodeUnit, CText(c), "  ", "-      ", 0, row->level, row->colour, row->style,
                       row->weight, row->font, CText(padded(row->cell, 6)), row->text_height * 100,
                       row->text_width * 100, CText(padded("", 40)), "DGN");
            }
        }
        Text out(code, 10);
        if (!row) {
            // The replacement text is filled in either way, but the return value lets the record
            // be written only when the setting asks for points without code.
            out.assign(lib().adm3.missing_text.view().substr(0, 10));
            return lib().igr2.ig_points_without_code == "JA ";
        }
        // In style 2 the code comes from the running line number; otherwise form_code works the
        // digit into a copy of the row's code.
        if (lib().res6.code_system_type.view() == "2") {
            out.assign(style2_code(row->code, digit));
            return true;
        }
        out.assign(row->code);
        char base[10];
        Text(base).assign(row->code);
        conv::form_code(out, CText(base), digit);
        return true;
    }

    // Code style 2: the figure's line number advances with its first point of a line.
    std::string style2_code(const std::string& base, int32_t digit) {
        // Digits 0 and 7 leave the flag up, so single points and direction points use no line
        // number. A circle sends digits 3, 3 and 8: the first advances the number and the other
        // two share it.
        if (digit != 0 && digit != 7 && new_figure) {
            style2.next_line();
            new_figure = false;
        }
        return style2.code(base, digit);
    }

    // A new line, shape, curve, complex figure, circle or arc takes the next line number
    // with its first point of a line (a line of no length is a single point).
    void next_figure() {
        new_figure = true;
        style2.end_curve();
    }

    // Writes one point record. x, y and z are in design units and are converted here, so callers
    // must not call place first.
    void point(const Element& e, double x, double y, double z, int32_t digit, const std::string& cell = "",
               int32_t font = 0) {
        if (conv::write_failed()) return;
        char code[10];
        if (!code_for(e, digit, cell, font, code)) return;
        char number[12];
        char digits[16];
        // The number is built from the counter before it moves. With prefix A and first number 1
        // the points become A1, A2 and so on; a point dropped for its code or by the filter leaves
        // no gap.
        std::snprintf(digits, sizeof digits, "%d", o.first_number + counter);
        Text(number).assign(prefix + digits);
        if (conv::filtered_out(CText(number), Text(code))) return;
        place(x, y);
        ++counter;
        wpkt_(kCatalogueUnit, Text(number), Text(code), x, y, three_d ? z / uor : kMissing, "            ");
        if (!conv::write_failed()) ++written;
    }

    // In two dimensions the word is not read, since the words there belong to the next vertex or
    // other data.
    double z_of(const Element& e, std::size_t word) const { return three_d ? e.int32(word) : 0.0; }
    // Words per vertex: two for each coordinate.
    int32_t vw() const { return three_d ? 6 : 4; }

    // The final point of a figure inside a complex element only from its last component.
    bool last_component(const Element& e) const { return !e.complex || components_left <= 1; }
    // Must run after the handler's points, because last_component looks at the count. With three
    // components the count is 3, 2 and 1 in turn, and only the third line writes its end point.
    void component_done(const Element& e) {
        if (e.complex && components_left > 0) --components_left;
    }

    void line(const Element& e) {
        const double x1 = e.int32(19), y1 = e.int32(21), z1 = z_of(e, 23);
        const std::size_t b = 19 + vw();
        const double x2 = e.int32(b), y2 = e.int32(b + 2), z2 = z_of(e, b + 4);
        // The coordinates are whole numbers, so a difference below 1 means equal.
        if (std::fabs(x1 - x2) < 1 && std::fabs(y1 - y2) < 1 && std::fabs(z1 - z2) < 1) {
            point(e, x1, y1, z1, 0);
        } else {
            point(e, x1, y1, z1, 1);
            if (last_component(e)) point(e, x2, y2, z2, 9);
        }
        component_done(e);
    }

    // Appends up to n vertices starting at first_word, which counts from 1. The stored count is
    // held to what the element has room for and to 101: in 2D, 31 words with first_word 20 give
    // room for (31 - 20 + 1) / 4 = 3 vertices.
    void vertices(const Element& e, std::size_t first_word, std::size_t n,
                  std::vector<std::array<double, 3>>& v) {
        const std::size_t room = e.w.size() >= first_word ? (e.w.size() - first_word + 1) / vw() : 0;
        n = std::min({n, room, std::size_t{101}});
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t w = first_word + k * vw();
            v.push_back(
                {static_cast<double>(e.int32(w)), static_cast<double>(e.int32(w + 2)), z_of(e, w + 4)});
        }
    }

    void line_string(const Element& e, bool shape) {
        std::vector<std::array<double, 3>> v;
        vertices(e, 20, e.word(19), v);
        if (v.size() >= 2) {
            const std::size_t n = v.size();
            const std::size_t last = shape ? n - 1 : n; // a shape's last vertex repeats its first
            // A square stored with 5 vertices has last = 4: three points get digit 1 and the
            // fourth closes with digit 8. A line string of 5 vertices writes four points with
            // digit 1 and the fifth with 9.
            for (std::size_t k = 0; k + 1 < last; ++k)
                point(e, v[k][0], v[k][1], v[k][2], 1);
            if (last_component(e)) point(e, v[last - 1][0], v[last - 1][1], v[last - 1][2], shape ? 8 : 9);
        }
        component_done(e);
    }

    // The two vertices at each end are control points, and the curve passes through those between.
    // With 8 vertices, indexes 2 to 4 get digit 2 and index 5 ends the curve; fewer than 6
    // vertices write nothing but still count as a component.
    void curve(const Element& e) {
        std::vector<std::array<double, 3>> v;
        vertices(e, 20, e.word(19), v);
        const std::size_t n = v.size();
        if (n >= 6) {
            for (std::size_t k = 2; k + 3 < n; ++k)
                point(e, v[k][0], v[k][1], v[k][2], 2);
            if (n == 6) {
                // Two real points only: two more between them, so that the catalogue's curve
                // leaves and reaches them as the control points say. Each lies a third of
                // the way to its neighbouring control point, mirrored through the real point.
                for (const auto& [real, control] : {std::pair{v[2], v[1]}, std::pair{v[3], v[4]}}) {
                    // Along one axis, a real point at 30 with its control point at 27 gives 30 + 3
                    // / 3 = 31, on the side away from the control point.
                    std::array<double, 3> q{};
                    for (std::size_t c = 0; c < 3; ++c)
                        q[c] = real[c] + (real[c] - control[c]) / 3.0;
                    point(e, q[0], q[1], q[2], 2);
                }
            }
            if (last_component(e)) point(e, v[n - 3][0], v[n - 3][1], v[n - 3][2], 9);
        }
        component_done(e);
    }

    void ellipse(const Element& e) {
        const double a = e.real(19);
        // The centre follows two axes of four words each and the rotation, which takes 2 words in
        // 2D and 8 in 3D: word 29 or 35.
        const std::size_t c = 19 + 8 + (three_d ? 8 : 2);
        const double x = e.real(c), y = e.real(c + 4), z = three_d ? e.real(c + 8) : 0.0;
        // Three points fix the circle: with centre (0, 0) and a = 10 they are (-10, 0), (0, 10)
        // and (10, 0), the last closing it with digit 8.
        point(e, x - a, y, z, 3);
        point(e, x, y + a, z, 3);
        point(e, x + a, y, z, 8);
        component_done(e);
    }

    void arc(const Element& e) {
        // Angles are stored in units of 1/360000 degree.
        const double start = e.int32(19) / 360000.0 * M_PI / 180.0;
        // The sweep is a sign bit and a 31-bit magnitude, not two's complement, so it can't be
        // read with int32. Words 0x81EE and 0x6280 hold the sign and 32400000, which is -90
        // degrees.
        const uint16_t high = e.word(21);
        const double sweep = ((high & 0x8000) ? -1.0 : 1.0) *
                             static_cast<double>((static_cast<int64_t>(high & 0x7FFF) << 16) | e.word(22)) /
                             360000.0 * M_PI / 180.0;
        const double a = e.real(23);
        const std::size_t c = 23 + 8 + (three_d ? 8 : 2);
        const double x = e.real(c), y = e.real(c + 4), z = three_d ? e.real(c + 8) : 0.0;
        // In 3D the angles are taken in the arc's own plane, turned by its quaternion; an arc
        // whose plane is turned over runs clockwise seen from above and is written from its
        // end, so that the catalogue's arc keeps its sense (a standing plane has none).
        Rotation r{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        if (three_d) r = quaternion_rotation({e.int32(31), e.int32(33), e.int32(35), e.int32(37)});
        const bool turned_over = r[2][2] < -1e-9;
        // Start, middle and end of the sweep: a start of 0 and a sweep of 90 degrees give 0, 45
        // and 90, or 90, 45 and 0 when turned over. The digits stay 3, 3, 9 in the order written.
        for (int k = 0; k < 3; ++k) {
            const double t = start + sweep * (turned_over ? 2 - k : k) / 2;
            const double u = a * std::cos(t), v = a * std::sin(t);
            // The point lies in the arc's own plane, so the third column of the rotation is not
            // needed. In 2D the rotation is the identity.
            point(e, x + r[0][0] * u + r[0][1] * v, y + r[1][0] * u + r[1][1] * v,
                  z + r[2][0] * u + r[2][1] * v, k == 2 ? 9 : 3);
        }
        component_done(e);
    }

    void text(const Element& e) {
        const int32_t font = e.word(19) & 0xFF, justification = e.word(19) >> 8;
        const std::size_t origin = three_d ? 32 : 26; // after the size words and the rotation
        const std::size_t count_word = origin + (three_d ? 6 : 4);
        // Characters are packed two to a word, so the stored count is limited to twice the words
        // left after it.
        const std::size_t n =
            std::min<std::size_t>(e.word(count_word), 2 * (e.w.size() - std::min(e.w.size(), count_word)));
        std::string t;
        for (std::size_t k = 0; k < n; ++k) {
            const uint16_t w = e.word(count_word + 1 + k / 2);
            // The low byte holds the first character of each pair.
            t.push_back(static_cast<char>(k % 2 == 0 ? (w & 0xFF) : (w >> 8)));
        }
        const double x = e.int32(origin), y = e.int32(origin + 2), z = z_of(e, origin + 4);
        // The 3D angle is taken from the first and last parts of the quaternion, as a turn about
        // the vertical axis; in 2D it is stored directly.
        const double angle =
            three_d ? 2.0 * std::atan2(e.int32(30) / 2147483648.0, std::fabs(e.int32(24) / 2147483648.0))
                    : e.int32(24) / 360000.0 * M_PI / 180.0;
        // A single character that the code table knows as a font symbol becomes a point, whether
        // or not texts are converted.
        if (t.size() == 1 && codes.font_symbol(font, t[0])) {
            point(e, x, y, z, 0, t, font);
            return direction(e, x, y, z, angle, t, font);
        }
        if (lib().igr2.ig_convert_texts != "JA ") return;
        // Sizes are stored in thousandths of 6 design units and rounded to whole centimetres:
        // 500000 with 1000 units per metre gives 300 cm.
        const double width_cm = std::round(e.int32(20) * 6.0 / uor / 10.0);
        const double height_cm = std::round(e.int32(22) * 6.0 / uor / 10.0);
        // From the justification point to the lower left corner.
        const double h = height_cm * 0.01 * uor, w = width_cm * 0.01 * uor;
        // Four characters give a length of 3 * 0.992 + 0.661 = 3.637 character widths.
        const double len = ((static_cast<double>(t.size()) - 1) * 0.992 + 0.661) * w;
        // across is 0 at the top, 1 in the middle, 2 at the bottom; along is 0 left, 1 centre, 2
        // right. Value 7 gives 1 and 1, the centre of the text. Values outside this scheme keep
        // the stored origin.
        const int32_t across = justification % 6, along = justification / 6;
        double dy = 0, dx = 0;
        if (justification <= 14 && across <= 2) {
            dy = across == 0 ? h : across == 1 ? h / 2 : 0;
            dx = along == 0 ? 0 : along == 1 ? len / 2 : len;
        }
        // The offset is measured along the text, so it is turned by the text's angle before it is
        // taken off.
        const double lx = x - dx * std::cos(angle) + dy * std::sin(angle);
        const double ly = y - dx * std::sin(angle) - dy * std::cos(angle);
        char code[10];
        if (!code_for(e, 0, "", font, code)) return;
        // Texts carry no number, so the filter gets a blank one.
        if (conv::filtered_out(CText("            "), Text(code))) return;
        // Letters are converted only after the symbol lookup and the length, which use the
        // characters as stored.
        convert_letters(t, lib().igr2.ig_charset_conversion.view()[0], false);
        double px = lx, py = ly;
        place(px, py);
        const double gon = frrad_(angle);
        char text80[80];
        Text(text80).assign(t);
        wtext_(kCatalogueUnit, Text(code), px, py, gon, height_cm, justification, CText(text80));
        if (!conv::write_failed()) ++written;
    }

    void cell(const Element& e) {
        const std::string name = radix50_name(e);
        // After the name, class, level mask, range and transformation.
        const double x = three_d ? e.int32(57) : e.int32(43), y = three_d ? e.int32(59) : e.int32(45);
        const double z = three_d ? e.int32(61) : 0.0;
        point(e, x, y, z, 0, name);
        // The turn of the cell from the first column of its transformation.
        const double turn =
            three_d ? std::atan2(e.int32(45), e.int32(39)) : std::atan2(e.int32(37), e.int32(35));
        direction(e, x, y, z, turn, name, 0);
    }

    // A symbol's direction point one metre from it, when the symbol is turned.
    void direction(const Element& e, double x, double y, double z, double turn, const std::string& name,
                   int32_t font) {
        // remainder brings the turn to within half a turn of zero, so a full turn counts as none.
        if (lib().igr2.ig_symbol_directions != "JA " || std::fabs(std::remainder(turn, 2 * M_PI)) < 1e-6)
            return;
        point(e, x + uor * std::cos(turn), y + uor * std::sin(turn), z, 7, name, font);
    }

    static std::string radix50_name(const Element& e);

    void element(const Element& e) {
        // Only elements standing alone or heading a group reset the figure and are counted. The
        // components of a complex string therefore share one line number.
        if (!e.complex) {
            top_type = e.type;
            if (e.type == 3 || e.type == 4 || e.type == 6 || (e.type >= 11 && e.type <= 16 && e.type != 13))
                next_figure();
            // The mask keeps the index inside the 128 counters.
            ++counts[static_cast<std::size_t>(e.type & 127)];
        } else if (top_type == 2 && !o.cell_components) {
            return;
        }
        switch (e.type) {
        case 2:
            // A cell gives either its origin point or its components, not both.
            if (!o.cell_components) cell(e);
            return;
        case 3:
            return line(e);
        case 4:
            return line_string(e, false);
        case 6:
            return line_string(e, true);
        case 11:
            return curve(e);
        case 12:
        case 14:
            // The header gives the number of components that follow, which decides which one
            // writes the final point.
            components_left = e.word(20);
            return;
        case 15:
            return ellipse(e);
        case 16:
            return arc(e);
        case 17:
            return text(e);
        // These types are passed over silently; other unhandled types are named in the listing.
        case 5:
        case 8:
        case 9:
        case 10:
        case 66:
            return;
        default: {
            char m[80];
            std::snprintf(m, sizeof m, "Microstation element type: %3d kan ikke overs\xe6ttes !", e.type);
            conv::listing_line(CText(padded(m, 80)));
        }
        }
    }
};

} // namespace
} // namespace kvp::mst

#include "modules/kvpmst/dgn_codec.h"

namespace kvp::mst {
namespace {
// Radix-50 packs three characters into a word, so two words give a name of six.
std::string Run::radix50_name(const Element& e) {
    return radix50_text(e.word(20)) + radix50_text(e.word(21));
}
} // namespace

void mst2kvp(const MstImportOptions& o) {
    // Must come before Run is made, since its constructor reads the project's settings.
    conv::begin_export("Microstation --> KVP", CText(o.project_folder));
    LibState& s = lib();
    Run run(o);
    run.prefix = std::string(trim_right(o.prefix.substr(0, 12)));
    if (run.prefix == "-") run.prefix.clear();
    if (!conv::open_or_report(kDesignUnit, o.design_file, 1, 0)) return;
    // The elements are read from this copy, so the unit can be closed at once.
    const std::string bytes = unit_bytes(kDesignUnit);
    s.units.close(kDesignUnit);
    if (!conv::open_or_report(kCatalogueUnit, o.catalogue, -1, 8)) return;
    run.has_table = !o.no_code_table;
    if (run.has_table) {
        if (conv::open_or_report(kCodeUnit, o.code_table, 1, 0)) {
            run.codes.load(kCodeUnit, false);
            s.units.close(kCodeUnit);
        } else {
            // has_table stays true here, so the default codes are used but no rows are created for
            // unknown symbology.
            run.codes.defaults();
        }
    } else {
        // The table file stays open through the run, because code_for writes each row as it
        // creates it.
        run.codes.defaults();
        conv::open_or_report(kCodeUnit, o.code_table, -1, 0);
    }
    if (s.igr3.setting_100.trimmed().starts_with("JA")) open_listing(o.result_file);
    wfilhead_(kCatalogueUnit);
    ElementReader reader(bytes);
    Element e;
    for (bool first = true; !conv::write_failed(); first = false) {
        const auto next = reader.next(e, true);
        if (next == ElementReader::Next::End) break;
        // The run still goes on to the closing steps, so the units are closed and the summary is
        // given.
        if (next == ElementReader::Next::NotDesignFile) {
            wrerr_(CText(padded(not_design_file(o.design_file), 80)), 1);
            conv::listing_line(CText(padded(not_design_file(o.design_file), 80)));
            break;
        }
        // An element that is too long is reported and skipped, and reading goes on with the next.
        if (next == ElementReader::Next::TooLong) {
            wrerr_("NB: Et element er l\xe6ngere end 768 ord og er sprunget over", 2);
            continue;
        }
        (void)first;
        run.element(e);
    }
    s.units.close(kCatalogueUnit);
    s.units.close(kCodeUnit);
    char m[81];
    std::snprintf(m, sizeof m, "Der er skrevet %8d KVP Poster", run.written);
    // The overview goes to the listing and so must come before it is closed.
    element_overview(run.counts, run.written);
    close_listing();
    summary_message(m);
}

} // namespace kvp::mst
