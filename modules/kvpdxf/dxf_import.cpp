#include "modules/kvpdxf/dxf_import.h"

#include <array>
#include <charconv>
#include <cmath>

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

enum class Kind { None, Point, Symbol, Line, Polyline, LwPolyline, Vertex, Face, Text, Circle, Arc };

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

class Reader {
  public:
    explicit Reader(const DxfImportOptions& o, double scale) : options_(o), inverse_(1.0 / scale) {}

    // Reads the whole file; false when a write failed.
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
                if (value == "SEQEND") {
                    seqend_ = true;
                    continue;
                }
                finish_entity();
                if (value == "ENDSEC" || value == "EOF" || conv::write_failed()) return;
                start_entity(kind_of(value));
                continue;
            }
            group(code, value);
        }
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
        // A polyline without group 70 is open; a lightweight one has no elevation until 38 or 30.
        if (kind == Kind::Polyline || kind == Kind::LwPolyline) closed_ = false;
        elevation_ = NAN;
    }

    // A group of a lightweight polyline. Its vertices are the repeated 10/20 pairs; each vertex
    // is written as a polyline VERTEX once the next one begins, so only one is held at a time,
    // and the last one is written when the entity ends. True when the group was taken here.
    bool lw_group(int32_t code, const std::string& value) {
        Corner& vertex = corners_[0];
        switch (code) {
        case 10:
            if (vertex.plane() && !conv::write_failed()) polyline_vertex(false);
            vertex = {};
            vertex.v[0] = number_of(value);
            return true;
        case 20:
            vertex.v[1] = number_of(value);
            return true;
        case 30:
        case 38:
            elevation_ = number_of(value);
            return true;
        case 70: {
            int32_t flags = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), flags);
            if (ec == std::errc() && end == value.data() + value.size()) closed_ = (flags & 1) != 0;
            return true;
        }
        default:
            // The other groups 11-33 are no part of a vertex here.
            return code >= 10 && code <= 33;
        }
    }

    void group(int32_t code, const std::string& value) {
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
        case 70:
            if (kind_ != Kind::Polyline) return; // the closed flag is the polyline's own
            if (value == "0" || value == "8") closed_ = false;
            if (value == "1" || value == "9") closed_ = true;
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

    std::string code_for(int32_t digit) const {
        char code[10], base[10];
        Text(code).assign(lib().adm3.missing_text.view()); // kept when no code can be formed
        Text(base).assign(layer_.substr(0, 10));
        conv::form_code(Text(code), CText(base), digit);
        return std::string(code, 10);
    }

    void point(const Corner& k, int32_t digit) {
        double first = 0, second = 0, height = 0;
        converted(k, first, second, height);
        std::string number = padded(left_int(++counter_, 12), 12);
        std::string code = code_for(digit);
        wpkt_(kCatalogueUnit, number, code, first, second, height, "            ");
        if (conv::write_failed()) --counter_; // not saved: not counted
    }

    void text() {
        double first = 0, second = 0, height = 0;
        converted(corners_[0], first, second, height);
        std::string code = code_for(0);
        wtext_(kCatalogueUnit, code, first, second, 180.0, 1000.0, 2, text_);
    }

    // A polyline vertex: digit 1, the last one 9, or 8 when the polyline is closed. A vertex
    // of a lightweight polyline carries the entity's elevation as its height.
    void polyline_vertex(bool last) {
        Corner k = corners_[0];
        if (kind_ == Kind::LwPolyline) k.v[2] = elevation_;
        point(k, last ? (closed_ ? 8 : 9) : 1);
    }

    // Writes the entity being collected when its first corner has both plane coordinates.
    void finish_entity() {
        const bool last_vertex = seqend_;
        seqend_ = false;
        if (!corners_[0].plane()) return;
        switch (kind_) {
        case Kind::Point:
        case Kind::Symbol:
            return point(corners_[0], 0);
        case Kind::Line:
            point(corners_[0], 1);
            return point(corners_[1], 9);
        case Kind::Vertex:
            return polyline_vertex(last_vertex);
        case Kind::LwPolyline:
            return polyline_vertex(true);
        case Kind::Face:
            for (int k = 0; k < 3; ++k)
                point(corners_[k], 1);
            return point(corners_[3], 8);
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
    double elevation_ = NAN; // of a lightweight polyline, as read
    bool seqend_ = false;
    int32_t counter_ = 0;
};

} // namespace

void dxf2kvp(const DxfImportOptions& options) {
    conv::begin_export("DXF --> KVP", CText(options.project_folder));
    LibState& s = lib();
    if (options.scale < 1) wrerr_("NB: Skaleringen skal v\xe6re mindst 1, 1 er brugt", 2);
    const double scale = options.scale < 1 ? 1.0 : options.scale;
    if (!conv::open_or_report(kDxfUnit, options.dxf_file, 1, 0)) return;
    if (!conv::open_or_report(kCatalogueUnit, options.catalogue, -1, 8)) return s.units.close(kDxfUnit);
    wfilhead_(kCatalogueUnit);
    Reader reader(options, scale);
    if (!conv::write_failed()) reader.run();
    s.units.close(kCatalogueUnit);
    s.units.close(kDxfUnit);
    conv::count_message_out(reader.counter(), " poster konverteret ...");
}

} // namespace kvp::dxf
