#include "modules/kvpdxf/dxf_export.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvpdxf/dxf_groups.h"
#include "modules/kvpdxf/dxf_symbology.h"
#include "modules/lib/modlib.h"

namespace kvp::dxf {

using namespace kvp::modlib;

namespace {

constexpr int32_t kCatalogueUnit = 20;
constexpr int32_t kDxfUnit = 21;
constexpr int32_t kCodeUnit = 22;
constexpr int32_t kLevelUnit = 23;
constexpr int32_t kHeaderUnit = 24;
constexpr double kMissing = -999.999;
constexpr std::size_t kMaxPieceVertices = 91;
constexpr double kPi = 3.14159265358979323846;

// A point as written: (group 10, group 20) scaled, the height scaled or missing.
struct Vertex {
    double x = 0, y = 0, h = kMissing;
};

struct CatRecord {
    bool is_text = false;
    std::string number; // 12
    std::string base;   // 10
    int32_t digit = 0;
    Vertex p;
    double height = kMissing; // the catalogue's height, unscaled
    double rotation = 0;
    std::string text; // 80
};

bool missing_height(double h) {
    return std::fabs(h - kMissing) < 0.01;
}

bool named(const std::string& name) {
    return !name.empty() && name != "-";
}

struct Context {
    const DxfExportOptions& options;
    double scale = 1.0;
    CodeRows codes;
    LevelTable levels;
    bool three_d = false;
    int32_t counter = 0;
    int32_t line_number = 0; // lines read in the current pass, for the listing
    GroupWriter out{kDxfUnit};

    explicit Context(const DxfExportOptions& o) : options(o) {}
};

enum class Read { Record, End, Error };

// A text with a height (type 12) is a type 10 text with the height after its coordinates:
// the height is taken out and the rest of the line split as a type 10 text, so both kinds
// keep one reading of their fields.
void text_with_height(Text line, Text code, double& first, double& second, double& height, double& rotation,
                      double& size, int32_t& justification, Text text) {
    int32_t position = 1, status = 0;
    char skipped[10];
    rdatas_(line, Text(skipped), position, status);
    rdrtas_(line, first, position, status);
    rdrtas_(line, second, position, status);
    const int32_t from = position;
    rdrtas_(line, height, position, status);
    if (status != kFieldTaken) height = kMissing;
    for (int32_t column = from; column < position && column <= line.width(); ++column)
        line.col(column) = ' ';
    position = 1;
    rtext_(line, position, code, first, second, rotation, size, justification, text);
}

// The next point or text record of the catalogue with both plane coordinates, exchanged
// and scaled. `filter_texts` also asks the filter about texts (without a point number).
Read next_record(Context& c, CatRecord& r, bool filter_texts) {
    char line[132];
    for (;;) {
        int32_t type = 0, status = 0;
        rdrec_(kCatalogueUnit, line, type, status);
        if (status == 2) return Read::End;
        if (status != 0) return Read::Error;
        ++c.line_number;
        if (type != 6 && type != 10 && type != 12) continue;
        char code[10];
        double first = 0, second = 0, height = kMissing;
        int32_t position = 1;
        r = CatRecord{};
        if (type == 6) {
            char number[12], origin[12];
            rpkt_(line, position, number, code, first, second, height, origin);
            r.number.assign(number, 12);
            if (conv::filtered_out(CText(r.number), Text(code))) continue;
        } else {
            char text[80];
            double size = 0;
            int32_t justification = 0;
            if (type == 12)
                text_with_height(line, code, first, second, height, r.rotation, size, justification, text);
            else
                rtext_(line, position, code, first, second, r.rotation, size, justification, text);
            r.is_text = true;
            r.number.assign(12, ' ');
            r.text.assign(text, 80);
            if (filter_texts && conv::filtered_out(CText(r.number), Text(code))) continue;
        }
        if (miss_real_(first) || miss_real_(second)) continue;
        if (c.options.exchange) {
            const double f = first;
            first = -second;
            second = f;
        }
        r.height = missing_height(height) ? kMissing : height;
        r.p = {first * c.scale, second * c.scale, missing_height(height) ? kMissing : height * c.scale};
        r.base.assign(code, 10); // split by the geometry pass
        return Read::Record;
    }
}

// --- Entities ---

void head(Context& c, const char* name, const Symbology& s) {
    c.out.text(0, name);
    c.out.text(100, "AcDbEntity");
    c.out.text(8, c.levels.layer(s.level));
    c.out.text(6, line_type(s.line_style));
    c.out.text(62, left_int(s.colour, 3));
}

void coordinates(Context& c, int32_t first_code, const Vertex& v) {
    c.out.real(first_code, v.x);
    c.out.real(first_code + 10, v.y);
    if (c.three_d && !missing_height(v.h))
        c.out.real(first_code + 20, v.h);
    else
        c.out.text(first_code + 20, "0.0");
}

void point_entity(Context& c, const Vertex& v, const Symbology& s) {
    head(c, "POINT", s);
    c.out.text(100, "AcDbPoint");
    coordinates(c, 10, v);
}

void line_entity(Context& c, const Vertex& a, const Vertex& b, const Symbology& s) {
    head(c, "LINE", s);
    c.out.text(100, "AcDbLine");
    coordinates(c, 10, a);
    coordinates(c, 11, b);
}

void polyline_entity(Context& c, const std::vector<Vertex>& vertices, bool closed, const Symbology& s) {
    head(c, "POLYLINE", s);
    c.out.text(100, c.three_d ? "AcDb3dPolyline" : "AcDb2dPolyline");
    c.out.text(66, "1");
    c.out.text(10, "0.0");
    c.out.text(20, "0.0");
    c.out.text(30, "0.0");
    c.out.text(70, c.three_d ? (closed ? "9" : "8") : (closed ? "1" : "0"));
    for (const Vertex& v : vertices) {
        head(c, "VERTEX", s);
        c.out.text(100, "AcDbVertex");
        c.out.text(100, c.three_d ? "AcDb3dPolylineVertex" : "AcDb2dVertex");
        coordinates(c, 10, v);
        if (c.three_d && !missing_height(v.h)) c.out.text(70, "32");
    }
    c.out.text(0, "SEQEND");
}

// A piece of a figure: a point for a lone vertex, a LINE for two, else a POLYLINE.
void piece_entity(Context& c, const std::vector<Vertex>& vertices, bool closed, const Symbology& s) {
    if (vertices.size() == 1)
        point_entity(c, vertices[0], s);
    else if (vertices.size() == 2)
        line_entity(c, vertices[0], vertices[1], s);
    else if (vertices.size() > 2)
        polyline_entity(c, vertices, closed, s);
}

void text_entity(Context& c, const Vertex& v, std::string_view text, double rotation, const Symbology& s) {
    head(c, "TEXT", s);
    c.out.text(100, "AcDbText");
    coordinates(c, 10, v);
    c.out.text(40, left_real(s.text_height * 0.01, 15, 6));
    c.out.text(1, trim_right(text));
    c.out.text(50, left_real(rotation, 15, 6));
    c.out.text(7, "STANDARD");
}

void circle_entity(Context& c, const Vertex& centre, double radius, const Symbology& s) {
    head(c, "CIRCLE", s);
    c.out.text(100, "AcDbCircle");
    coordinates(c, 10, centre);
    c.out.text(40, left_real(radius, 15, 6));
}

// --- The geometry pass ---

class Geometry {
  public:
    explicit Geometry(Context& c) : c_(c) {}

    void feed(const CatRecord& r) {
        switch (mode_) {
        case Mode::Normal:
            return start(r);
        case Mode::Figure:
            return in_figure(r);
        case Mode::Arc:
            arc_.push_back(r);
            if (arc_.size() == 3) end_arc();
            return;
        }
    }

    // The end of the catalogue: a figure still open is written as an open line.
    void finish() {
        if (mode_ == Mode::Figure) {
            conv::listing_line("NB: Figur uden slutpunkt ved katalogets slutning, skrevet som \xe5"
                               "ben linie");
            write_all_open();
        } else if (mode_ == Mode::Arc) {
            std::vector<Vertex> v;
            for (const CatRecord& r : arc_)
                v.push_back(r.p);
            piece_entity(c_, v, false, c_.codes.of_code(arc_[0].base));
        }
        mode_ = Mode::Normal;
    }

  private:
    enum class Mode { Normal, Figure, Arc };

    // `continues`: the record ends an arc of the same object, whose first point an area
    // still closes back to.
    void start(const CatRecord& r, bool continues = false) {
        const Symbology s = c_.codes.of_code(r.base);
        if (!c_.codes.has_table()) return point_entity(c_, r.p, s);
        if (r.is_text) return text_entity(c_, r.p, r.text, r.rotation, s);
        switch (r.digit) {
        case 1:
        case 2:
            mode_ = Mode::Figure;
            base_ = r.base;
            kind_ = r.digit;
            symbology_ = s;
            if (!continues) object_first_ = r.p;
            continued_ = continues;
            piece_ = {r.p};
            pending_.clear();
            completed_ = 0;
            return;
        case 3:
            if (!continues) object_first_ = r.p;
            return begin_arc(r);
        default: // a single point, and a lone end or unknown digit as a point too
            return point_entity(c_, r.p, s);
        }
    }

    void in_figure(const CatRecord& r) {
        const bool goes_on = !r.is_text && r.base == base_ &&
                             (r.digit == 1 || r.digit == 2 || r.digit == 3 || r.digit == 8 || r.digit == 9);
        if (!goes_on) { // the figure ends without this record, which starts the next object
            write_all_open();
            mode_ = Mode::Normal;
            return start(r);
        }
        switch (r.digit) {
        case 1:
        case 2:
            add_vertex(r.p);
            if (r.digit != kind_) { // the pieces meet at the vertex where the kind changes
                complete_piece();
                piece_ = {r.p};
                kind_ = r.digit;
            }
            return;
        case 9:
            add_vertex(r.p);
            write_all_open();
            mode_ = Mode::Normal;
            return;
        case 3:
            add_vertex(r.p);
            write_all_open();
            return begin_arc(r);
        case 8:
            add_vertex(r.p);
            if (completed_ == 0 && kind_ == 1 && !continued_) {
                piece_entity(c_, piece_, true, symbology_);
                piece_.clear();
            } else { // closed back to the object's first point, also across its arcs
                add_vertex(object_first_);
                write_all_open();
            }
            mode_ = Mode::Normal;
            return;
        default:
            return;
        }
    }

    // A full piece is completed before a vertex is added; the next piece starts at its last
    // vertex, so that the pieces meet.
    void add_vertex(const Vertex& v) {
        if (piece_.size() == kMaxPieceVertices) {
            const Vertex last = piece_.back();
            complete_piece();
            piece_ = {last};
        }
        piece_.push_back(v);
    }

    // A completed piece waits until the next one completes or the figure ends, since a
    // figure of one piece may still be closed.
    void complete_piece() {
        for (const auto& p : pending_)
            piece_entity(c_, p, false, symbology_);
        pending_ = {piece_};
        piece_.clear();
        ++completed_;
    }

    void write_all_open() {
        for (const auto& p : pending_)
            piece_entity(c_, p, false, symbology_);
        pending_.clear();
        piece_entity(c_, piece_, false, symbology_);
        piece_.clear();
    }

    void begin_arc(const CatRecord& r) {
        mode_ = Mode::Arc;
        arc_ = {r};
    }

    // Three points on a circle: a CIRCLE when the third closes it (digit 8), else an ARC from
    // the first point through the second to the third.
    void end_arc() {
        const std::vector<CatRecord> p = arc_;
        arc_.clear();
        mode_ = Mode::Normal;
        const Symbology s = c_.codes.of_code(p[0].base);
        double x[4] = {p[0].p.x, p[1].p.x, p[2].p.x, 0}, y[4] = {p[0].p.y, p[1].p.y, p[2].p.y, 0};
        double xc = 0, yc = 0, radius = 0;
        int32_t status = 0;
        circle_(x, y, xc, yc, radius, status);
        Vertex centre{xc, yc, p[0].p.h};
        if (status != 0 || !std::isfinite(radius)) { // collinear points: no circle through them
            piece_entity(c_, {p[0].p, p[1].p, p[2].p}, false, s);
        } else if (p[2].digit == 8) {
            circle_entity(c_, centre, radius, s);
        } else {
            write_arc(centre, radius, p, s);
        }
        const bool same_object = !p[2].is_text && p[2].base == p[0].base;
        if (!p[2].is_text && (p[2].digit == 1 || p[2].digit == 2)) return start(p[2], same_object);
        if (!p[2].is_text && p[2].digit == 3) return start(p[2], same_object);
    }

    void write_arc(const Vertex& centre, double radius, const std::vector<CatRecord>& p, const Symbology& s) {
        // Directions from the centre, counter-clockwise from the group-10 axis, in [0, 2 pi).
        auto direction = [&](const Vertex& v) {
            const double a = std::atan2(v.y - centre.y, v.x - centre.x);
            return a < 0 ? a + 2 * kPi : a;
        };
        auto ccw_from = [](double from, double to) {
            double d = to - from;
            while (d < 0)
                d += 2 * kPi;
            return d;
        };
        const double a1 = direction(p[0].p), a2 = direction(p[1].p), a3 = direction(p[2].p);
        double start = a1, end = a3;
        // The DXF arc runs counter-clockwise from its start; when the second point is not on
        // the counter-clockwise way from the first to the third, the arc runs the other way.
        if (ccw_from(a1, a2) > ccw_from(a1, a3)) std::swap(start, end);
        head(c_, "ARC", s);
        c_.out.text(100, "AcDbCircle");
        coordinates(c_, 10, centre);
        c_.out.text(40, left_real(radius, 15, 6));
        c_.out.text(100, "AcDbArc");
        c_.out.text(50, left_real(start * 180.0 / kPi, 15, 6));
        c_.out.text(51, left_real(end * 180.0 / kPi, 15, 6));
    }

    Context& c_;
    Mode mode_ = Mode::Normal;
    std::string base_;
    int32_t kind_ = 1;
    Symbology symbology_;
    Vertex object_first_;    // where an area closes to
    bool continued_ = false; // the figure goes on from an arc of its object
    std::vector<Vertex> piece_;
    std::vector<std::vector<Vertex>> pending_;
    int32_t completed_ = 0;
    std::vector<CatRecord> arc_;
};

// Splits the record's code into base code and geometry digit; texts get digit 10.
// Answers false for a record that is skipped (direction points).
bool split_record(Context& c, CatRecord& r, const std::string& code) {
    char work[10], base[10];
    Text(work).assign(code);
    Text(base).assign("***");
    int32_t digit = 0;
    if (std::string_view(work, 10).find_first_not_of(' ') == std::string_view::npos) {
        conv::listing_line("Linie " + format_int(c.line_number, 5) + ": Ingen kode !");
    } else if (conv::split_code(Text(work), Text(base), digit) != 0) {
        conv::listing_line("Linie " + format_int(c.line_number, 5) +
                           ": Forkert antal tegn i kode= " + std::string(trim_right(code)));
        Text(base).assign("***");
        digit = 0;
    }
    r.base.assign(base, 10);
    if (r.is_text) {
        r.digit = 10;
        r.rotation -= 180.0;
        if (r.rotation < 0) r.rotation += 360.0;
        return true;
    }
    r.digit = digit;
    return digit != 7;
}

void geometry_pass(Context& c) {
    Geometry g(c);
    CatRecord r;
    c.line_number = 0;
    for (;;) {
        const Read result = next_record(c, r, true);
        if (result == Read::Error) {
            conv::listing_line("Fejl i linie: " + format_int(c.line_number + 1, 5));
            break;
        }
        if (result == Read::End) break;
        const std::string code = r.base;
        if (!split_record(c, r, code)) continue;
        ++c.counter;
        g.feed(r);
        if (!c.out.ok()) return;
    }
    g.finish();
}

void point_number_pass(Context& c) {
    const Symbology s = c.codes.row(kPointNumberRow);
    CatRecord r;
    while (next_record(c, r, true) == Read::Record && c.out.ok()) {
        if (r.is_text || r.number[0] == '-') continue;
        text_entity(c, r.p, " " + std::string(trim_right(r.number)), 0.0, s);
    }
}

void height_pass(Context& c) {
    const Symbology s = c.codes.row(kHeightRow);
    const int32_t decimals = std::clamp(lib().res4.catalogue_decimals[kHeightDecimals].c[0] - '0', 0, 9);
    CatRecord r;
    while (next_record(c, r, true) == Read::Record && c.out.ok()) {
        if (r.is_text || missing_height(r.height)) continue;
        text_entity(c, r.p, " " + left_real(r.height, 12, decimals), 0.0, s);
    }
}

// Extents of the scaled coordinates; the 3D flag when a point or text has a height. Answers false
// when the catalogue could not be read.
bool extents_pass(Context& c, Vertex& lo, Vertex& hi) {
    bool any = false, any_height = false;
    lo = hi = Vertex{0, 0, 0};
    CatRecord r;
    for (;;) {
        const Read result = next_record(c, r, false);
        if (result == Read::Error) return false;
        if (result == Read::End) break;
        if (!any) {
            lo.x = hi.x = r.p.x;
            lo.y = hi.y = r.p.y;
        }
        any = true;
        lo.x = std::min(lo.x, r.p.x);
        lo.y = std::min(lo.y, r.p.y);
        hi.x = std::max(hi.x, r.p.x);
        hi.y = std::max(hi.y, r.p.y);
        if (!missing_height(r.p.h)) { // a text with a height too: it is drawn there
            if (!any_height) lo.h = hi.h = r.p.h;
            any_height = true;
            c.three_d = true;
            lo.h = std::min(lo.h, r.p.h);
            hi.h = std::max(hi.h, r.p.h);
        }
    }
    return true;
}

// Copies the header file with the extents, then the layer table and an empty blocks section.
void header(Context& c, const Vertex& lo, const Vertex& hi) {
    const int32_t status = conv::open_file(kHeaderUnit, CText(c.options.header_file), 1, 0);
    if (status != 0 || !lib().units.is_open(kHeaderUnit)) {
        wrerr_(std::string_view(status == 4   ? "Ulovligt filnavn (header-fil) !"
                                : status == 2 ? "Header-fil er \xe5"
                                                "ben !"
                                              : "Header-fil findes ikke !"),
               1);
        return;
    }
    std::string line;
    int32_t drop = 0;
    while (lib().units.read_line(kHeaderUnit, line) == ReadStatus::Ok && c.out.ok()) {
        if (drop > 0) {
            --drop;
            continue;
        }
        c.out.line(line);
        const bool max = line.find("$EXTMAX") != std::string::npos;
        if (max || line.find("$EXTMIN") != std::string::npos) {
            const Vertex& v = max ? hi : lo;
            c.out.real(10, v.x);
            c.out.real(20, v.y);
            c.out.real(30, v.h);
            drop = 6;
        }
    }
    lib().units.close(kHeaderUnit);
    const std::vector<std::string> layers = c.levels.layers();
    c.out.text(0, "TABLE");
    c.out.text(2, "LAYER");
    c.out.integer(70, static_cast<int64_t>(layers.size()));
    for (const std::string& name : layers) {
        c.out.text(0, "LAYER");
        c.out.text(100, "AcDbLayerTableRecord");
        c.out.text(2, name);
        c.out.text(70, "    64");
        c.out.text(62, "7");
        c.out.text(6, "CONTINUOUS");
    }
    c.out.text(0, "ENDTAB");
    c.out.text(0, "ENDSEC");
    c.out.text(0, "SECTION");
    c.out.text(2, "BLOCKS");
    c.out.text(0, "ENDSEC");
}

bool load_symbology(Context& c) {
    const DxfExportOptions& o = c.options;
    if (!named(o.code_table)) {
        c.codes.defaults();
        return true;
    }
    if (!conv::open_or_report(kCodeUnit, o.code_table, 1, 2)) return false;
    wrchar_("Kodetabel indl\xe6ses...", 24);
    c.codes.load(kCodeUnit);
    lib().units.close(kCodeUnit);
    if (named(o.level_file)) {
        const int32_t status = conv::open_file(kLevelUnit, CText(o.level_file), 1, 2);
        if (status == 0 && lib().units.is_open(kLevelUnit)) {
            c.levels.load(kLevelUnit);
            lib().units.close(kLevelUnit);
        } else {
            conv::report_open_failure(o.level_file, status); // layers are then level numbers
        }
    }
    return true;
}

} // namespace

void kvp2dxf(const DxfExportOptions& options) {
    Context c(options);
    conv::begin_export("KVP --> DXF", CText(options.project_folder));
    LibState& s = lib();
    if (options.scale < 1) wrerr_("NB: Skaleringen skal v\xe6re mindst 1, 1 er brugt", 2);
    c.scale = options.scale < 1 ? 1.0 : options.scale;
    if (options.filter)
        conv::load_filter_file(CText(options.filter_file));
    else
        s.res7.filter_on_read.set(s.kvc6.no_text.view());

    if (!conv::open_or_report(kCatalogueUnit, options.catalogue, 1, 8)) return;
    if (!load_symbology(c)) return s.units.close(kCatalogueUnit);
    Vertex lo, hi;
    if (!extents_pass(c, lo, hi)) {
        wrerr_("Fejl i format af punktkatalog !", 1);
        return s.units.close(kCatalogueUnit);
    }
    if (!conv::open_or_report(kDxfUnit, options.dxf_file, -1, 10)) return s.units.close(kCatalogueUnit);

    if (options.header) header(c, lo, hi);
    c.out.text(0, "SECTION");
    c.out.text(2, "ENTITIES");
    s.units.rewind(kCatalogueUnit);
    geometry_pass(c);
    if (!c.codes.has_table() || c.codes.has_row(kPointNumberRow)) {
        s.units.rewind(kCatalogueUnit);
        point_number_pass(c);
    }
    if (c.codes.has_row(kHeightRow)) {
        s.units.rewind(kCatalogueUnit);
        height_pass(c);
    }
    c.out.text(0, "ENDSEC");
    c.out.text(0, "EOF");
    c.out.flush();
    s.units.close(kDxfUnit);
    s.units.close(kCatalogueUnit);
    // After a failed write the drawing is incomplete: no record counts as converted.
    conv::count_message_out(conv::write_failed() ? 0 : c.counter, " poster konverteret ...");
}

} // namespace kvp::dxf
