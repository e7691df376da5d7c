/*
 * Turns a catalogue into one or more design files. kvp2mst opens the inputs, starts each output
 * with the seed file's elements and lets Run::loop pull items from next() and treat them by kind.
 * Lines and arcs gather in run and arc_points and reach a writer only when an end point, another
 * code row or another kind of item closes them. point_texts then reads the catalogue again, and
 * the files are written last. Items point into the code table, so it must be loaded before the
 * loop and not grow during it.
 */
#include "modules/kvpmst/mst_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvpmst/cell_library.h"
#include "modules/kvpmst/design_frame.h"
#include "modules/kvpmst/dgn_elements.h"
#include "modules/kvpmst/mst_codes.h"
#include "modules/kvpmst/mst_listing.h"
#include "modules/lib/modlib.h"

namespace kvp::mst {

using namespace kvp::modlib;

namespace {

constexpr int32_t kCatalogueUnit = 51;
constexpr int32_t kCodeUnit = 52;
constexpr int32_t kSeedUnit = 53;
constexpr int32_t kLibraryUnit = 54;
// Output k is opened on unit 40 + k. The theme list holds at most 10 names, the main file's
// included, so the units run from 40 to 49 and stay clear of the input units from 51 up. A larger
// theme limit would make them collide.
constexpr int32_t kFirstDesignUnit = 40;
constexpr std::size_t kMaxRunVertices = 10000;
constexpr std::size_t kMaxSegmentVertices = 91;

using Point = ElementWriter::Point;

// One catalogue record made ready for drawing: p is already shifted, turned and scaled to the
// design file's units. For a point record, kind is the digit split off its code; for a text record
// it is 10. row points into Run::codes and is owned there.
struct Item {
    Point p;
    int32_t kind = 0;
    const CodeRow* row = nullptr;
    std::string text; // of a text record
    double angle = 0; // degrees
    double size = 0;  // centimetres
    int32_t justification = 2;
    int32_t record = 0;
};

struct Run : DesignPlacement {
    const MstExportOptions& o;
    CodeTable codes;
    CellLibrary cells;
    std::vector<ElementWriter> outputs;
    std::vector<bool> used;
    int32_t records = 0, converted = 0;
    // One item of lookahead. The loop has to read past a symbol to see whether a direction point
    // follows, and an item that is something else waits here for the next call of next().
    std::optional<Item> pushed_back;
    bool skipped_theme_reported = false;

    // The line being built: its vertices and, per vertex, 1 straight or 2 curved.
    std::vector<Point> run;
    std::vector<int32_t> run_kinds;
    const CodeRow* run_row = nullptr;
    std::vector<Point> arc_points;

    // After the entry steps: the placement comes from the project's settings.
    explicit Run(const MstExportOptions& options)
        : DesignPlacement(design_placement(options.origin_x, options.origin_y)), o(options) {}

    // Picks the writer for a row. The reference points into outputs, so that vector must be filled
    // before the loop starts and must not grow afterwards.
    ElementWriter& out(const CodeRow& row) {
        int32_t k = lib().igr2.setting_101 == "JA " ? codes.theme_of(row) : 0;
        if (k < 0) k = 0; // a theme without a file of its own goes to the main file
        used[static_cast<std::size_t>(k)] = true;
        return outputs[static_cast<std::size_t>(k)];
    }

    static ElementWriter::Symbology symbology(const CodeRow& r) {
        return {r.level, r.colour, r.weight, r.style};
    }

    // The next point or text record as an item; false at the end of the catalogue.
    bool next(Item& it) {
        if (pushed_back) {
            it = *pushed_back;
            pushed_back.reset();
            return true;
        }
        char line[132];
        for (;;) {
            int32_t type = 0, status = 0;
            rdrec_(kCatalogueUnit, line, type, status);
            if (status == 2) return false;
            // A read error ends the run's input as the end of the catalogue does, after a line in
            // the listing; what was gathered up to then is still written.
            if (status != 0) {
                char m[40];
                std::snprintf(m, sizeof m, "Fejl i linie: %6d", records);
                conv::listing_line(CText(padded(m, 80)));
                return false;
            }
            if (type != 6 && type != 10) continue;
            if (type == 10 && lib().igr2.ig_convert_texts != "JA ") continue;
            // Counted before the tests below, so the total in the closing message includes records
            // that are then dropped for a missing coordinate, by the filter or as an unwanted
            // direction point. Text records left out by the setting above are not counted.
            ++records;
            char code[10], number[12], origin[12], text[80];
            double x = 0, y = 0, z = -999.999, angle = 0, size = 0;
            int32_t position = 1, justification = 2;
            if (type == 6) {
                rpkt_(CText(line), position, number, code, x, y, z, origin);
            } else {
                rtext_(CText(line), position, code, x, y, angle, size, justification, text);
                Text(number).blank();
            }
            if (miss_real_(x) || miss_real_(y)) continue;
            if (o.filter && conv::filtered_out(CText(number), Text(code))) continue;
            // A NaN origin means no shift on that axis. The shift comes before the turn, so the
            // origin is given in catalogue coordinates. Kind "1" turns by a quarter, (3, 1)
            // becoming (-1, 3), and kind "4" exchanges the axes, giving (1, 3). point_texts
            // repeats these steps and must stay in line with them, or its texts would part from
            // their points.
            if (!std::isnan(ox)) x += ox;
            if (!std::isnan(oy)) y += oy;
            const std::string_view rot = lib().igr2.ig_text_kind.trimmed();
            if (rot == "1") {
                const double t = x;
                x = -y;
                y = t;
            } else if (rot == "4") {
                std::swap(x, y);
            }
            it = Item{};
            it.record = records;
            it.p = {x * uor, y * uor, three_d && !miss_real_(z) ? z * uor : 0.0};
            char base[10];
            int32_t digit = 0;
            if (type == 10) {
                it.kind = 10;
                it.text.assign(trim_right(std::string_view(text, 80)));
                convert_letters(it.text, lib().igr2.ig_charset_conversion.view()[0], true);
                it.angle = torad_(angle) * 180.0 / M_PI;
                it.size = size;
                it.justification = justification;
                // A code that cannot be split falls back on "***". of_code then finds the table's
                // own row of that name or, failing that, the default row, so the item still gets a
                // symbology.
                if (conv::split_code(Text(code), Text(base), digit) != 0) Text(base).assign("***");
            } else if (trim_right(std::string_view(code, 10)).empty()) {
                char m[40];
                std::snprintf(m, sizeof m, "Linie %6d: Ingen kode !", records);
                conv::listing_line(CText(padded(m, 80)));
                Text(base).assign("***");
            } else if (conv::split_code(Text(code), Text(base), digit) != 0) {
                char m[80];
                std::snprintf(m, sizeof m, "Linie %6d: Forkert antal tegn i kode= %.10s", records, code);
                conv::listing_line(CText(padded(m, 80)));
                Text(base).assign("***");
            }
            // For a blank code the digit keeps its starting value 0, so such a point is drawn as a
            // symbol with the default row.
            if (type == 6) it.kind = digit;
            if (it.kind == 7 && lib().igr2.ig_symbol_directions != "JA ") continue;
            it.row = &codes.of_code(std::string(base, 10));
            return true;
        }
    }

    // A point's symbol: a cell, a font character or a line of no length.
    void symbol(const Item& it, double rotation) {
        const CodeRow& r = *it.row;
        ElementWriter& w = out(r);
        const char conversion = lib().igr2.ig_symbol_conversion.view()[0];
        const bool has_cell = r.cell != "-";
        const bool font_symbol = r.font != 0 && has_cell;
        // Setting '2' asks for font characters and '0' takes one when the row has both a font and
        // a name. A row without them goes on to the cell below even under '2', and what cannot be
        // placed as a cell ends as a line of no length, so no symbol point is lost. The rotation
        // is in radians; the text call gets it in degrees, the cell placement as it is.
        bool use_font = conversion == '2' || (conversion == '0' && font_symbol);
        if (use_font && font_symbol) {
            const int32_t j = lib().igr2.ig_font_symbol_placement.view()[0] == '1' ? 7 : 2;
            w.append(w.text(it.p, r.cell.substr(0, 1), r.font, j, r.text_height, r.text_width,
                            rotation * 180.0 / M_PI, uor, false, symbology(r)));
            ++converted;
            return;
        }
        if (has_cell && cells.loaded()) {
            CellLibrary::Placement p;
            p.at = it.p;
            p.rotation = rotation;
            p.sx = r.text_height / 100.0;
            p.sy = r.text_width / 100.0;
            p.symbology = symbology(r);
            int32_t bad = 0;
            const auto placed = cells.place(r.cell, p, w, bad);
            if (placed == CellLibrary::Placed::Done) {
                ++converted;
                return;
            }
            // Only an element type that cannot be handled is named in the listing. Any outcome
            // other than Done goes on to the replacement line below.
            if (placed == CellLibrary::Placed::Unhandled) {
                char m[80];
                std::snprintf(m, sizeof m, "Cellen %.6s indeholder ulovligt element type: %3d",
                              r.cell.c_str(), bad);
                conv::listing_line(CText(padded(m, 80)));
            }
        }
        // No symbol to place: the point is kept as a line of no length.
        w.append(w.line(it.p, it.p, symbology(r), false));
        ++converted;
    }

    // Writes the gathered line and empties run. An empty run does nothing, so callers may call
    // this before each new item without checking first. However many elements the line is split
    // into, it counts as one converted item.
    void end_line(bool closed) {
        if (run.empty()) return;
        const CodeRow& r = *run_row;
        ElementWriter& w = out(r);
        const auto s = symbology(r);
        if (run.size() == 1) {
            w.append(w.line(run[0], run[0], s, false));
        } else {
            // With this setting an open line whose ends lie closer together than setting 120 is
            // treated as closed. The limit is multiplied by uor because the vertices already are.
            if (!closed && lib().igr2.ig_close_lines == "JA ") {
                const double tol = lib().igr1.setting_120 * uor;
                if (std::hypot(run.back().x - run[0].x, run.back().y - run[0].y) < tol) closed = true;
            }
            if (closed) {
                // A closed line repeats its first vertex at the end, so a square of 4 points is
                // written with 5. The added vertex takes the kind of the last one and starts no
                // new segment by itself.
                run.push_back(run[0]);
                run_kinds.push_back(run_kinds.back());
            }
            // Segments: a change between straight and curved, or 91 vertices, starts a new one
            // at the vertex they share.
            std::vector<std::pair<std::size_t, std::size_t>> segments;
            std::size_t first = 0;
            // A straight line of 200 vertices gives the segments 0-90, 90-180 and 180-199, that is
            // 91, 91 and 20 vertices with two of them shared. With kinds 1, 1, 2, 2 the cut falls
            // at index 2: 0-2 is straight and 2-3 is curved, since a segment takes the kind of its
            // first vertex.
            for (std::size_t i = 1; i < run.size(); ++i) {
                if (run_kinds[i] != run_kinds[first] || i - first + 1 == kMaxSegmentVertices) {
                    segments.emplace_back(first, i);
                    first = i;
                }
            }
            // When the last cut fell on the final vertex nothing is left over, and a segment of
            // one point must not be made.
            if (first + 1 < run.size()) segments.emplace_back(first, run.size() - 1);
            // The parts are built before anything is written, because the header goes ahead of
            // them in the file and needs their number and their total length in words.
            std::vector<std::vector<uint16_t>> parts;
            for (const auto& [a, b] : segments) {
                std::vector<Point> v(run.begin() + static_cast<std::ptrdiff_t>(a),
                                     run.begin() + static_cast<std::ptrdiff_t>(b) + 1);
                const bool curved = run_kinds[a] == 2 && v.size() >= 2;
                const bool alone = segments.size() == 1;
                if (curved) {
                    parts.push_back(w.line_string(11, curve_points(a, b), s, !alone));
                } else {
                    parts.push_back(w.line_string(alone && closed ? 6 : 4, v, s, !alone));
                }
            }
            if (parts.size() == 1) {
                w.append(parts[0]);
            } else {
                int32_t total = w.words_per_vertex() - 1;
                for (const auto& p : parts)
                    total += static_cast<int32_t>(p.size());
                w.append(w.complex_header(closed ? 14 : 12, total, static_cast<int32_t>(parts.size()),
                                          ElementWriter::range_of(run), s));
                for (const auto& p : parts)
                    w.append(p);
            }
        }
        ++converted;
        run.clear();
        run_kinds.clear();
    }

    // The vertices of a curve over run[a..b] with two control points before and after.
    std::vector<Point> curve_points(std::size_t a, std::size_t b) const {
        auto lin = [](const Point& p, double f, const Point& q, double g) {
            return Point{f * p.x + g * q.x, f * p.y + g * q.y, f * p.z + g * q.z};
        };
        std::vector<Point> v;
        if (a >= 2) {
            v.push_back(run[a - 2]);
            v.push_back(lin(run[a - 2], 0.5, run[a], 0.5));
        } else {
            v.push_back(lin(run[a], 3, run[a + 1], -2));
            v.push_back(lin(run[a], 2, run[a + 1], -1));
        }
        for (std::size_t k = a; k <= b; ++k)
            v.push_back(run[k]);
        if (b + 2 < run.size()) {
            v.push_back(lin(run[b], 0.5, run[b + 2], 0.5));
            v.push_back(run[b + 2]);
        } else {
            v.push_back(lin(run[b], 2, run[b - 1], -1));
            v.push_back(lin(run[b], 3, run[b - 1], -2));
        }
        return v;
    }

    void vertex(const Item& it, int32_t kind) {
        // A change of code row ends the line, since a line has one symbology. run_row may be
        // replaced only after that, because end_line draws with the old one.
        if (!run.empty() && (run_row != it.row)) end_line(false);
        if (run.size() >= kMaxRunVertices) {
            wrerr_("NB: En linie har mere end 10000 punkter og er delt", 2);
            // The last vertex is copied before end_line empties run and then opens the next part,
            // so the parts meet: point 10001 becomes the second vertex of the new line.
            const Point last = run.back();
            const int32_t k = run_kinds.back();
            end_line(false);
            run.push_back(last);
            run_kinds.push_back(k);
        }
        run_row = it.row;
        run.push_back(it.p);
        run_kinds.push_back(kind);
        // The symbol is written at once, while the line waits for end_line, so the symbols of a
        // line come before it in the file.
        vertex_symbol(it);
    }

    // wr_symbol_: the code's cell, or its font character, at a vertex of a line.
    void vertex_symbol(const Item& it) {
        const CodeRow& r = *it.row;
        if (lib().kvp12c.ig_symbols_on_lines != "JA " || r.cell == "-") return;
        // Unlike symbol(), this draws only under '1' or '2' and has no fallback: a vertex whose
        // symbol cannot be placed is still there in the line. Nor is the symbol turned or counted
        // as converted.
        const char conversion = lib().igr2.ig_symbol_conversion.view()[0];
        ElementWriter& w = out(r);
        if (conversion == '1' && cells.loaded()) {
            CellLibrary::Placement p;
            p.at = it.p;
            p.sx = r.text_height / 100.0;
            p.sy = r.text_width / 100.0;
            p.symbology = symbology(r);
            int32_t bad = 0;
            cells.place(r.cell, p, w, bad);
        } else if (conversion == '2' && r.font != 0) {
            const int32_t j = lib().igr2.ig_font_symbol_placement.view()[0] == '1' ? 7 : 2;
            w.append(w.text(it.p, r.cell.substr(0, 1), r.font, j, r.text_height, r.text_width, 0, uor, false,
                            symbology(r)));
        }
    }

    // The circle through three points; false when they lie on a line.
    static bool circle(const Point& a, const Point& b, const Point& c, Point& m, double& r) {
        // d is zero when the points are in line, and the test keeps the divisions below from
        // blowing up. For (0, 0), (2, 0) and (0, 2) d is 8, the centre (1, 1) and the radius the
        // square root of 2. The height is taken from the first point.
        const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
        if (std::fabs(d) < 1e-9) return false;
        const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
        m = {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
             (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d, a.z};
        r = std::hypot(a.x - m.x, a.y - m.y);
        return true;
    }

    void arc_point(const Item& it) {
        arc_points.push_back(it.p);
        // Points of kind 3 are held back until there are three. An end point, kind 8 or 9, goes on
        // at once whatever the number: with three points in hand 8 gives a full circle and 9 an
        // arc, with fewer they become a line.
        if (arc_points.size() < 3 && (it.kind == 3)) return;
        const CodeRow& r = *it.row;
        ElementWriter& w = out(r);
        Point m;
        double radius = 0;
        if (arc_points.size() == 3 && circle(arc_points[0], arc_points[1], arc_points[2], m, radius)) {
            if (it.kind == 8) {
                w.append(w.ellipse(m, radius, symbology(r)));
            } else {
                auto bearing = [&](const Point& p) {
                    return std::atan2(p.y - m.y, p.x - m.x) * 180.0 / M_PI;
                };
                const double s = bearing(arc_points[0]);
                // Brings the difference of two bearings into 0 to 360 degrees: from 350 to 10
                // gives -340, which becomes 20.
                auto ccw = [](double from, double to) {
                    return std::fmod(std::fmod(to - from, 360.0) + 360.0, 360.0);
                };
                const double to_end = ccw(s, bearing(arc_points[2])), to_mid = ccw(s, bearing(arc_points[1]));
                // The middle point decides which way round the arc runs. From 0 to 180 by way of
                // 90 the sweep is 180; by way of 270 the middle lies beyond the end, and the sweep
                // is 180 - 360 = -180, clockwise.
                const double sweep = to_mid <= to_end ? to_end : to_end - 360.0;
                w.append(w.arc(m, radius, s, sweep, symbology(r)));
            }
            ++converted;
        } else {
            // Too few points, or on one line: kept as a line through them.
            run_row = it.row;
            // run can be taken over here because the loop ends an open line before the first arc
            // point, and arc_point is not called while one is being built.
            run = arc_points;
            run_kinds.assign(run.size(), 1);
            end_line(false);
        }
        arc_points.clear();
    }

    // The point texts: the number, code, height or origin of every point as a text with the
    // symbology of the row "PKT", "KOD", "KOT" or "OPR", from a second reading of the
    // catalogue. An option whose row the table lacks is named in the listing.
    void point_texts() {
        static const struct {
            const char* row;
            const char* missing;
        } kTexts[4] = {
            {"PKT", "Punkt-tekster konverteres ikke, da PKT ikke er anf\xf8rt i kodetabel!"},
            {"KOD", "Kode-tekster konverteres ikke, da KOD ikke er anf\xf8rt i kodetabel!"},
            {"KOT", "Kote-tekster konverteres ikke, da KOT ikke er anf\xf8rt i kodetabel!"},
            {"OPR", "Opr-tekster konverteres ikke, da OPR ikke er anf\xf8rt i kodetabel!"},
        };
        // Settings 96-99 are number, code, height, origin; 106-109 and 110-113 follow that order.
        const int order[4] = {0, 1, 2, 3};
        const LibState& s = lib();
        const CodeRow* rows[4] = {};
        bool any = false;
        for (int k : order) {
            if (s.igr2.ig_point_texts[static_cast<std::size_t>(k)] != "JA ") continue;
            rows[k] = codes.special(kTexts[k].row);
            if (!rows[k]) conv::listing_line(CText(padded(kTexts[k].missing, 80)));
            any = any || rows[k];
        }
        // The main loop has left the catalogue at its end, so it must be rewound. When no text is
        // wanted, or none has a row, the second reading is skipped.
        if (!any || !lib().units.rewind(kCatalogueUnit)) return;
        // The setting is a single character; a value outside 0 to 5 gives three decimals. With 2 a
        // height of 2.5 is written as 2.50.
        const int decimals = s.res4.catalogue_decimals[4].view()[0] - '0';
        char line[132];
        for (;;) {
            int32_t type = 0, status = 0;
            rdrec_(kCatalogueUnit, line, type, status);
            if (status != 0) break;
            if (type != 6) continue;
            char code[10], number[12], origin[12];
            double x = 0, y = 0, z = -999.999;
            int32_t position = 1;
            rpkt_(CText(line), position, number, code, x, y, z, origin);
            if (miss_real_(x) || miss_real_(y)) continue;
            if (o.filter && conv::filtered_out(CText(number), Text(code))) continue;
            Item it;
            if (!std::isnan(ox)) x += ox;
            if (!std::isnan(oy)) y += oy;
            const std::string_view rot = s.igr2.ig_text_kind.trimmed();
            if (rot == "1") {
                const double t = x;
                x = -y;
                y = t;
            } else if (rot == "4") {
                std::swap(x, y);
            }
            const Point p{x * uor, y * uor, three_d && !miss_real_(z) ? z * uor : 0.0};
            for (int k : order) {
                if (!rows[k]) continue;
                std::string t;
                if (k == 0) t = trim_right(std::string_view(number, 12));
                if (k == 1) t = trim_right(std::string_view(code, 10));
                if (k == 2) {
                    // A missing height drops only this text; the point's other texts are still
                    // written.
                    if (miss_real_(z)) continue;
                    char h[40];
                    std::snprintf(h, sizeof h, "%.*f", decimals < 0 || decimals > 5 ? 3 : decimals, z);
                    t = h;
                }
                if (k == 3) t = trim_right(std::string_view(origin, 12));
                if (t.empty() || t[0] == '-') continue;
                // Leading blanks push the text away from its point: 2 turns "12" into "  12".
                // Values outside 0 to 10 are brought to the nearer limit.
                const int32_t blanks = std::clamp(s.igr1.ig_ints[static_cast<std::size_t>(4 + k)], 0, 10);
                t = std::string(static_cast<std::size_t>(blanks), ' ') + t;
                const CodeRow& r = *rows[k];
                const bool independent = s.igr2.ig_text_placement.view()[0] == '2';
                const double angle = rot == "2" && !independent ? 270.0 : 0.0;
                ElementWriter& w = out(r);
                w.append(w.text(p, t, r.font, s.igr1.ig_ints[static_cast<std::size_t>(k)], r.text_height,
                                r.text_width, angle, uor, independent, symbology(r)));
            }
        }
    }

    void loop() {
        Item it;
        while (!conv::write_failed() && next(it)) {
            // Must come before the switch: the unfinished arc turns into a line by way of run,
            // which the new item may need for itself.
            if (it.kind != 3 && it.kind != 8 && it.kind != 9 && !arc_points.empty()) {
                // An arc left with fewer than three points.
                Item last = it;
                last.kind = 9;
                last.p = arc_points.back();
                // arc_point adds its item's point again, so the last one is taken out first.
                // Otherwise two points would count as three.
                arc_points.pop_back();
                arc_point(last);
            }
            switch (it.kind) {
            case 0: {
                end_line(false);
                double rotation = 0;
                Item after;
                // Only a direction point, kind 7, is used up here; its bearing from the symbol
                // gives the rotation. Another item is handed back and drawn in its turn, with the
                // symbol left unturned.
                if (next(after)) {
                    if (after.kind == 7)
                        rotation = std::atan2(after.p.y - it.p.y, after.p.x - it.p.x);
                    else
                        pushed_back = after;
                }
                symbol(it, rotation);
                break;
            }
            case 1:
            case 2:
                vertex(it, it.kind);
                break;
            case 3:
                end_line(false);
                arc_point(it);
                break;
            case 8:
            case 9:
                // Kinds 8 and 9 end lines and arcs alike, and waiting arc points tell which is
                // meant. For a line the end point takes the kind of the vertex before it, so a
                // curve stays curved to its end, and 8 closes the line while 9 leaves it open.
                if (!arc_points.empty()) {
                    arc_point(it);
                } else {
                    vertex(it, run_kinds.empty() ? 1 : run_kinds.back());
                    end_line(it.kind == 8);
                }
                break;
            case 10: {
                end_line(false);
                const CodeRow& r = *it.row;
                ElementWriter& w = out(r);
                // The record's size is in centimetres, as the code row's.
                const double h = it.size > 0.001 ? it.size : r.text_height;
                const double wd = it.size > 0.001 ? it.size : r.text_width;
                // An empty text writes nothing, though its record has already ended the line
                // before it.
                if (!it.text.empty()) {
                    w.append(w.text(it.p, it.text, r.font, it.justification, h, wd, it.angle, uor,
                                    lib().igr2.ig_text_placement.view()[0] == '2', symbology(r)));
                    ++converted;
                }
                break;
            }
            default: // a direction point without a symbol before it
                break;
            }
        }
        // The catalogue may stop in the middle of a line or an arc; without these last steps that
        // line or arc would be lost.
        end_line(false);
        if (!arc_points.empty()) {
            Item last;
            last.kind = 9;
            last.p = arc_points.back();
            last.row = run_row ? run_row : &codes.of_code("***");
            arc_points.pop_back();
            arc_point(last);
        }
    }
};

} // namespace

// The theme replaces the file's extension: "a/plan.dgn" with theme "VEJ" gives "a/plan.VEJ". A dot
// counts only after the last slash, so "a.b/plan" becomes "a.b/plan.VEJ". Index 0 is the main file
// and keeps its name.
std::string theme_file(const std::string& main, const std::string& theme, std::size_t index) {
    if (index == 0) return main;
    const std::size_t dot = main.rfind('.');
    const std::size_t slash = main.find_last_of("/\\");
    const std::string stem = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                                 ? main + "."
                                 : main.substr(0, dot + 1);
    return stem + std::string(trim_right(theme));
}

void kvp2mst(const MstExportOptions& o) {
    conv::begin_export("KVP --> Microstation", CText(o.project_folder));
    LibState& s = lib();
    // Built after begin_export, because the constructor takes the placement from the settings as
    // they stand then.
    Run run(o);
    if (o.filter) conv::load_filter_file(CText(o.filter_file));
    if (!conv::open_or_report(kCatalogueUnit, o.catalogue, 1, 8)) return;
    if (!conv::open_or_report(kSeedUnit, o.seed_file, 1, 0)) return s.units.close_all();
    const std::string seed = unit_bytes(kSeedUnit);
    s.units.close(kSeedUnit);
    // The seed's elements from its design-file header on, word for word.
    std::vector<uint16_t> seed_words;
    {
        ElementReader reader(seed);
        Element e;
        for (;;) {
            const auto next = reader.next(e, true);
            if (next == ElementReader::Next::End) break;
            if (next == ElementReader::Next::NotDesignFile) {
                wrerr_(CText(padded(not_design_file(o.seed_file), 80)), 1);
                return s.units.close_all();
            }
            if (next == ElementReader::Next::Element)
                seed_words.insert(seed_words.end(), e.w.begin(), e.w.end());
        }
    }
    // Opened before the code table and the loop, since next(), symbol() and point_texts report to
    // it.
    open_listing(o.result_file);
    if (conv::open_or_report(kCodeUnit, o.code_table, 1, 0)) {
        run.codes.load(kCodeUnit, s.igr2.setting_101 == "JA ");
        s.units.close(kCodeUnit);
    } else {
        // A code table that cannot be opened does not stop the run: the items are drawn with the
        // single default row, all into the main file.
        run.codes.defaults();
    }
    // The library is optional. Without it the symbols that would be cells become lines of no
    // length.
    if (!o.cell_library.empty() && o.cell_library != "-" &&
        conv::open_file(kLibraryUnit, CText(o.cell_library), 1, 0) == 0 && s.units.is_open(kLibraryUnit)) {
        run.cells.load(unit_bytes(kLibraryUnit), run.three_d);
        s.units.close(kLibraryUnit);
    }
    // The same setting governs the theme list in load and the choice in out(), so a theme's index
    // has a writer behind it.
    const std::size_t files = s.igr2.setting_101 == "JA " ? run.codes.themes().size() : 1;
    for (std::size_t k = 0; k < files; ++k) {
        run.outputs.emplace_back(run.three_d);
        run.outputs.back().append_words(seed_words.data(), seed_words.size());
    }
    run.used.assign(files, false);
    run.loop();
    // Runs after the loop and before the catalogue is closed, as it reads the same unit from the
    // start.
    run.point_texts();
    s.units.close(kCatalogueUnit);
    for (std::size_t k = 0; k < files; ++k) {
        ElementWriter& w = run.outputs[k];
        w.finish();
        const int32_t unit = kFirstDesignUnit + static_cast<int32_t>(k);
        const std::string name = theme_file(o.design_file, run.codes.themes()[k], k);
        // A design file is written anew: an older, longer one is cut at its new end, and one
        // that cannot be written in full is left as it was.
        if (!conv::open_or_report(unit, name + "/OW", 0, 0)) continue;
        if (!s.units.write_bytes(unit, 1, w.bytes())) report_failed_close(unit, s.units.path(unit));
        s.units.close(unit);
    }
    // The overview covers the whole run, so the counts of the writers are added up over the theme
    // files.
    ElementCounts counts{};
    for (const ElementWriter& w : run.outputs)
        for (std::size_t t = 0; t < counts.size(); ++t)
            counts[t] += w.counts()[t];
    element_overview(counts, run.converted);
    close_listing();
    char m[81];
    std::snprintf(m, sizeof m, "Der er l\xe6st %8d KVP Poster", run.records);
    summary_message(m);
}

} // namespace kvp::mst
