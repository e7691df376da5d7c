#include "modules/kvpdxf/dxf_import.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvpdxf/dxf_groups.h"
#include "modules/lib/modlib.h"

namespace kvp::dxf {

using namespace kvp::modlib;

namespace {

constexpr int32_t kDxfUnit = 20;
constexpr int32_t kCatalogueUnit = 21;
constexpr double kMissing = -999.999;
constexpr int32_t kValueWidth = 80;

enum class Kind { None, Point, Symbol, Line, Polyline, LwPolyline, Vertex, Face, Text, Circle, Arc, SeqEnd };

// The entity kind of a group-0 name: the whole name decides, never a part of it.
Kind kind_of(std::string_view name) {
    static const std::pair<std::string_view, Kind> kKinds[] = {
        {"POINT", Kind::Point},   {"INSERT", Kind::Symbol},
        {"LINE", Kind::Line},     {"POLYLINE", Kind::Polyline},
        {"VERTEX", Kind::Vertex}, {"3DFACE", Kind::Face},
        {"TEXT", Kind::Text},     {"CIRCLE", Kind::Circle},
        {"ARC", Kind::Arc},       {"LWPOLYLINE", Kind::LwPolyline}};
    for (const auto& [n, k] : kKinds)
        if (name == n) return k;
    return Kind::None;
}

// A line of the file: leading blanks removed, trailing blanks and the line end too, at most
// 80 characters.
std::string value_text(const std::string& line) {
    const std::size_t f = line.find_first_not_of(" \t");
    if (f == std::string::npos) return {};
    std::string v = line.substr(f, kValueWidth);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t'))
        v.pop_back();
    return v;
}

// A number of a coordinate group: the library's free-field reader, or the exponent form
// other DXF writers use ("1.5E+03"). NaN when it is no number.
double number_of(const std::string& v) {
    double value = 0;
    int32_t position = 1, status = 0;
    rdrtas_(CText(v), value, position, status);
    if (status == kFieldTaken && position > static_cast<int32_t>(v.size())) return value;
    const char* first = v.data() + (v.starts_with('+') ? 1 : 0);
    const auto [end, ec] = std::from_chars(first, v.data() + v.size(), value);
    return ec == std::errc() && end == v.data() + v.size() && std::isfinite(value) ? value : NAN;
}

struct Corner {
    double v[3] = {NAN, NAN, NAN}; // groups 1x, 2x, 3x as read
    bool plane() const { return !std::isnan(v[0]) && !std::isnan(v[1]); }
};

// A vertex of a polyline: its corner, the bulge of the segment that starts there (the
// tangent of a quarter of the arc's angle, positive counter-clockwise) and its layer.
struct RunVertex {
    Corner k;
    double bulge = 0;
    Corner middle; // of the arc, when the polyline's own plane gave it
    std::string layer;
};

using Vector3 = std::array<double, 3>;

Vector3 cross(const Vector3& a, const Vector3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The vector scaled to length 1; false when it has no direction.
bool normalise(Vector3& a) {
    const double n = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    if (!(n > 1e-12) || !std::isfinite(n)) return false;
    for (double& c : a)
        c /= n;
    return true;
}

// The object coordinate system of an entity from its extrusion direction (groups 210, 220,
// 230), by the arbitrary-axis rule of the DXF format: its x axis is the world's y axis (for a
// direction near the world's z axis) or the world's z axis, crossed with the direction. The
// default direction (0, 0, 1) gives the world's own axes.
struct ObjectAxes {
    Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};

    explicit ObjectAxes(Vector3 direction) {
        if (!normalise(direction)) return;
        const double limit = 1.0 / 64;
        const Vector3 world = std::fabs(direction[0]) < limit && std::fabs(direction[1]) < limit
                                  ? Vector3{0, 1, 0}
                                  : Vector3{0, 0, 1};
        Vector3 ax = cross(world, direction);
        normalise(ax);
        Vector3 ay = cross(direction, ax);
        normalise(ay);
        x = ax;
        y = ay;
        z = direction;
    }

    // The world point of (first, second) at `elevation` (missing: 0, and then the height is
    // missing too when the plane lies level).
    Corner world(double first, double second, double elevation) const {
        const double e = std::isnan(elevation) ? 0.0 : elevation;
        Corner w;
        for (int i = 0; i < 3; ++i)
            w.v[i] = first * x[i] + second * y[i] + e * z[i];
        if (std::isnan(elevation) && std::fabs(x[2]) < 1e-12 && std::fabs(y[2]) < 1e-12) w.v[2] = NAN;
        return w;
    }
};

// The middle point of the arc from a to b with the given bulge (in the plane of both).
Corner arc_middle(const Corner& a, const Corner& b, double bulge) {
    const double dx = b.v[0] - a.v[0], dy = b.v[1] - a.v[1];
    Corner m;
    m.v[0] = (a.v[0] + b.v[0]) / 2 + bulge / 2 * dy;
    m.v[1] = (a.v[1] + b.v[1]) / 2 - bulge / 2 * dx;
    m.v[2] = (a.v[2] + b.v[2]) / 2; // missing when either height is
    return m;
}

bool is_arc(double bulge) {
    return std::isfinite(bulge) && std::fabs(bulge) > 1e-12;
}

int32_t integer_of(const std::string& v) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    return ec == std::errc() && end == v.data() + v.size() ? value : 0;
}

class Reader {
  public:
    explicit Reader(const DxfImportOptions& o, double scale) : options_(o), inverse_(1.0 / scale) {}

    // Reads the whole file.
    void run() {
        if (!find_entities()) return;
        std::string code_line, value_line;
        for (;;) {
            if (!next_line(code_line) || !next_line(value_line)) break; // the file ends here
            const std::string code_text = value_text(code_line);
            const std::string value = value_text(value_line);
            int32_t code = 0;
            const auto [end, ec] =
                std::from_chars(code_text.data(), code_text.data() + code_text.size(), code);
            if (ec != std::errc() || end != code_text.data() + code_text.size()) continue;
            if (code == 0) {
                finish_entity();
                // A polyline's vertices end at its SEQEND, or at the next entity when it has none.
                if (value != "VERTEX") end_run();
                if (value == "ENDSEC" || value == "EOF" || conv::write_failed()) return;
                start_entity(value == "SEQEND" ? Kind::SeqEnd : kind_of(value));
                continue;
            }
            group(code, value);
        }
        end_run(); // the vertices read before the file broke off
    }

    int32_t counter() const { return counter_; }

  private:
    bool next_line(std::string& line) { return lib().units.read_line(kDxfUnit, line) == ReadStatus::Ok; }

    // Skips to the line after "0 / SECTION / 2 / ENTITIES" (whatever the pairing of the lines
    // before it); false when the file has no entities section.
    bool find_entities() {
        std::array<std::string, 4> last;
        std::string line;
        while (next_line(line)) {
            last = {last[1], last[2], last[3], value_text(line)};
            if (last[3] == "ENTITIES" && last[2] == "2" && last[1] == "SECTION" && last[0] == "0")
                return true;
        }
        return false;
    }

    void start_entity(Kind kind) {
        kind_ = kind;
        corners_ = {};
        vertex_flags_ = 0;
        bulge_ = 0;
        if (kind == Kind::Polyline || kind == Kind::LwPolyline) {
            run_.clear();
            closed_ = false; // until group 70 says otherwise
        }
        elevation_ = NAN;
        extrusion_ = {0, 0, 1};
    }

    // A group of a lightweight polyline: its vertices are the repeated 10/20 pairs, each
    // followed by its own bulge (42). True when the group was taken here.
    bool lw_group(int32_t code, const std::string& value) {
        switch (code) {
        case 10:
            run_.emplace_back();
            run_.back().k.v[0] = number_of(value);
            return true;
        case 20:
            if (!run_.empty()) run_.back().k.v[1] = number_of(value);
            return true;
        case 42:
            if (!run_.empty()) run_.back().bulge = number_of(value);
            return true;
        case 30:
        case 38:
            elevation_ = number_of(value);
            return true;
        case 70:
            closed_ = (integer_of(value) & 1) != 0;
            return true;
        case 210:
        case 220:
        case 230:
            extrusion_[code / 10 - 21] = number_of(value);
            return true;
        default:
            // The other groups 11-33 are no part of a vertex here.
            return code >= 10 && code <= 33;
        }
    }

    void group(int32_t code, const std::string& value) {
        if (kind_ == Kind::SeqEnd) return; // the end mark of a polyline carries nothing of it
        if (kind_ == Kind::LwPolyline && lw_group(code, value)) return;
        switch (code) {
        case 1:
            text_ = value;
            return;
        case 6:
            line_type_ = value;
            return;
        case 8:
            layer_ = value.substr(0, 20);
            return;
        case 62:
            colour_ = value;
            return;
        case 42:
            if (kind_ == Kind::Vertex) bulge_ = number_of(value);
            return;
        case 70:
            // The closed flag is the polyline's own; a vertex's flags tell its role.
            if (kind_ == Kind::Polyline) closed_ = (integer_of(value) & 1) != 0;
            if (kind_ == Kind::Vertex) vertex_flags_ = integer_of(value);
            return;
        default:
            break;
        }
        if (code >= 10 && code <= 33 && code % 10 <= 3)
            corners_[code % 10].v[code / 10 - 1] = number_of(value);
    }

    // The corner divided by the scale factor and exchanged; missing parts stay missing.
    void converted(const Corner& k, double& first, double& second, double& height) const {
        first = std::isnan(k.v[0]) ? kMissing : k.v[0] * inverse_;
        second = std::isnan(k.v[1]) ? kMissing : k.v[1] * inverse_;
        height = std::isnan(k.v[2]) ? kMissing : k.v[2] * inverse_;
        if (options_.exchange && !std::isnan(k.v[0]) && !std::isnan(k.v[1])) {
            const double f = first;
            first = second;
            second = -f;
        }
    }

    std::string code_for(const std::string& layer, int32_t digit) const {
        char code[10], base[10];
        Text(code).assign(lib().adm3.missing_text.view()); // kept when no code can be formed
        Text(base).assign(layer.substr(0, 10));
        conv::form_code(Text(code), CText(base), digit);
        return std::string(code, 10);
    }

    void point(const Corner& k, int32_t digit, const std::string& layer) {
        if (conv::write_failed()) return;
        double first = 0, second = 0, height = 0;
        converted(k, first, second, height);
        std::string number = padded(left_int(++counter_, 12), 12);
        std::string code = code_for(layer, digit);
        wpkt_(kCatalogueUnit, number, code, first, second, height, "            ");
        if (conv::write_failed()) --counter_; // not saved: not counted
    }
    void point(const Corner& k, int32_t digit) { point(k, digit, layer_); }

    void text() {
        double first = 0, second = 0, height = 0;
        converted(corners_[0], first, second, height);
        std::string code = code_for(layer_, 0);
        wtext_(kCatalogueUnit, code, first, second, 180.0, 1000.0, 2, text_);
    }

    // The corners of a line or face that it has, the last with `last_digit`, the others with
    // digit 1; a lone corner is a single point.
    void corners(int count, int32_t last_digit) {
        std::vector<const Corner*> present;
        for (int k = 0; k < count; ++k)
            if (corners_[k].plane()) present.push_back(&corners_[k]);
        for (std::size_t i = 0; i < present.size(); ++i)
            point(*present[i], present.size() == 1 ? 0 : i + 1 == present.size() ? last_digit : 1);
    }

    // The vertices of a polyline: digit 1, the last one 9, or 8 when the polyline is closed.
    // A segment with a bulge is an arc, written as the catalogue writes one: its start and
    // its middle point with digit 3, then its end. An arc from the last vertex back to the
    // first ends the run at the first vertex again (digit 9: 3, 3, 8 would be a whole circle);
    // so does a straight closing segment after an arc, with digit 8.
    void end_run() {
        std::vector<RunVertex> run = std::move(run_);
        run_.clear();
        const std::size_t n = run.size();
        if (n == 0) return;
        const bool closed = closed_;
        const std::size_t segments = n == 1 ? 0 : closed ? n : n - 1;
        auto arc = [&](std::size_t i) { return i < segments && is_arc(run[i].bulge); };
        for (std::size_t i = 0; i < n; ++i) {
            int32_t digit = 1;
            if (arc(i))
                digit = 3;
            else if (i + 1 == n)
                digit = !closed ? 9 : (n > 1 && arc(i - 1)) ? 1 : 8;
            point(run[i].k, digit, run[i].layer);
            if (arc(i))
                point(run[i].middle.plane() ? run[i].middle
                                            : arc_middle(run[i].k, run[(i + 1) % n].k, run[i].bulge),
                      3, run[i].layer);
        }
        if (closed && n > 1 && (arc(n - 1) || arc(n - 2)))
            point(run[0].k, arc(n - 1) ? 9 : 8, run[n - 1].layer);
    }

    // A lightweight polyline: its vertices from its own plane into the world. The middle
    // point of an arc is found in that plane: turned into the world with its ends, it stays
    // on the arc.
    void lightweight_polyline() {
        const ObjectAxes axes(extrusion_);
        std::vector<RunVertex> plane;
        for (RunVertex& v : run_)
            if (v.k.plane()) plane.push_back(v);
        const std::size_t n = plane.size();
        run_.clear();
        for (std::size_t i = 0; i < n; ++i) {
            RunVertex v = plane[i];
            v.layer = layer_;
            v.k = axes.world(plane[i].k.v[0], plane[i].k.v[1], elevation_);
            if (is_arc(v.bulge)) {
                const Corner m = arc_middle(plane[i].k, plane[(i + 1) % n].k, v.bulge);
                v.middle = axes.world(m.v[0], m.v[1], elevation_);
            }
            run_.push_back(v);
        }
        end_run();
    }

    // Writes the entity being collected when its first corner has both plane coordinates;
    // a polyline's vertex joins the polyline's run.
    void finish_entity() {
        if (kind_ == Kind::LwPolyline) return lightweight_polyline();
        if (!corners_[0].plane()) return;
        switch (kind_) {
        case Kind::Point:
        case Kind::Symbol:
            return point(corners_[0], 0);
        case Kind::Line:
            return corners(2, 9);
        case Kind::Vertex:
            // The face records of a polyface mesh (flag 128 without 64) hold the numbers of
            // a face's vertices, not a place.
            if ((vertex_flags_ & 128) != 0 && (vertex_flags_ & 64) == 0) return;
            run_.push_back({corners_[0], bulge_, Corner{}, layer_});
            return;
        case Kind::Face:
            return corners(4, 8);
        case Kind::Text:
            return text();
        default:
            return;
        }
    }

    const DxfImportOptions& options_;
    double inverse_;
    Kind kind_ = Kind::None;
    std::array<Corner, 4> corners_{};
    std::string layer_, text_, colour_, line_type_;
    bool closed_ = false;
    int32_t vertex_flags_ = 0;
    double bulge_ = 0;           // of the vertex being read
    double elevation_ = NAN;     // of a lightweight polyline, as read
    Vector3 extrusion_{0, 0, 1}; // of a lightweight polyline
    std::vector<RunVertex> run_; // the vertices of the polyline being read
    int32_t counter_ = 0;
};

// True when the file begins as a binary DXF file does.
bool binary_dxf() {
    std::string first;
    const bool binary =
        lib().units.read_line(kDxfUnit, first) == ReadStatus::Ok && first.starts_with("AutoCAD Binary DXF");
    lib().units.rewind(kDxfUnit);
    return binary;
}

} // namespace

void dxf2kvp(const DxfImportOptions& options) {
    conv::begin_export("DXF --> KVP", CText(options.project_folder));
    LibState& s = lib();
    if (options.scale < 1) wrerr_("NB: Skaleringen skal v\xe6re mindst 1, 1 er brugt", 2);
    const double scale = options.scale < 1 ? 1.0 : options.scale;
    if (!conv::open_or_report(kDxfUnit, options.dxf_file, 1, 0)) return;
    if (binary_dxf()) {
        wrerr_("Bin\xe6r DXF-fil kan ikke l\xe6ses, gem tegningen som ASCII DXF !", 1);
        return s.units.close(kDxfUnit);
    }
    if (!conv::open_or_report(kCatalogueUnit, options.catalogue, -1, 8)) return s.units.close(kDxfUnit);
    wfilhead_(kCatalogueUnit);
    Reader reader(options, scale);
    if (!conv::write_failed()) reader.run();
    s.units.close(kCatalogueUnit);
    s.units.close(kDxfUnit);
    conv::count_message_out(reader.counter(), " poster konverteret ...");
}

} // namespace kvp::dxf
