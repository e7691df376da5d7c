#include "modules/kvpconv/ski.h"

#include <cmath>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/raw_fields.h"

namespace kvp::conv::ski {

using namespace kvp::modlib;

namespace {

constexpr int32_t kSkiUnit = 12;
constexpr int32_t kCatalogueUnit = 13;
constexpr int32_t kSourceUnit = 17;
constexpr int32_t kTargetUnit = 18;
constexpr int32_t kLineWidth = 80;

bool missing(double v) {
    return v == kMissingReal;
}

// The next `n` numbers from column `from` of the line, each the missing value when absent.
void numbers_from(const std::string& line, int32_t from, double* out, int n) {
    int32_t position = from;
    if (from > static_cast<int32_t>(line.size())) position = static_cast<int32_t>(line.size()) + 1;
    for (int i = 0; i < n; ++i) {
        int32_t status = 0;
        out[i] = kMissingReal;
        rdrtas_(CText(line), out[i], position, status);
        if (status != kFieldTaken) out[i] = kMissingReal;
    }
}

// Columns first..80 left-justified, their first 10 characters.
std::string header_value(const std::string& line, int32_t first) {
    std::string v(columns(line, first, kLineWidth));
    Text t(v);
    stgbln_(t);
    return padded(v, 10);
}

// What the header lines of one call give.
struct Header {
    std::string ellipsoid = std::string(10, ' ');
};

// A header line: "Projection set:" writes the comment of the coordinate system. Answers true
// when it wrote a record.
bool header_line(Header& h, const std::string& line, int32_t unit) {
    const std::string_view key = std::string_view(line).substr(2);
    if (key.starts_with("Reference ellipsoid:")) h.ellipsoid = header_value(line, 23);
    if (!key.starts_with("Projection set:")) return false;
    std::string text(76, ' ');
    auto put = [&](int32_t c, std::string_view v) { text.replace(static_cast<std::size_t>(c - 1), v.size(), v); };
    put(1, "3==> Koordinatsystem: ");
    put(23, header_value(line, 18));
    put(33, "Datum: ");
    put(40, h.ellipsoid);
    wkom_(unit, CText(text));
    return true;
}

// The three standard deviations of an accuracy line: s0 times the roots of the diagonal.
// A negative element has none (the missing value) unless `magnitudes` takes its size.
void deviations(const std::string& line, bool magnitudes, double out[3]) {
    double v[7];
    numbers_from(line, 3, v, 7);
    const double diagonal[3] = {v[1], v[4], v[6]};
    for (int i = 0; i < 3; ++i) {
        const double q = magnitudes ? std::fabs(diagonal[i]) : diagonal[i];
        out[i] = missing(v[0]) || missing(diagonal[i]) || q < 0 ? kMissingReal : v[0] * std::sqrt(q);
    }
}

double packed(const double dms[3]) {
    if (missing(dms[0]) || missing(dms[1]) || missing(dms[2])) return kMissingReal;
    return dms[0] * 10000.0 + dms[1] * 100.0 + dms[2];
}

// The point of the last "@#" line, completed by the code and accuracy lines behind it.
struct LastPoint {
    std::string number = std::string(12, ' '), code;
    bool geographic = false;
    double first = kMissingReal, second = kMissingReal, height = kMissingReal;
    std::array<double, 3> deviations{kMissingReal, kMissingReal, kMissingReal};
};

// One read loop over the SKI file; `act` takes each non-blank line of 80 characters.
template <class Act> void read_lines(Act act) {
    std::string raw;
    while (!write_failed()) {
        const ReadStatus rs = lib().units.read_line(kSkiUnit, raw);
        if (rs == ReadStatus::Error) wrerr_("Fejl ved l\xe6sning af SKI-fil, resten er sprunget over", 1);
        if (rs != ReadStatus::Ok) break;
        const std::string line = padded(raw, kLineWidth);
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        act(line);
    }
}

bool open_reading(const std::string& ski_file, const std::string& catalogue) {
    // The input first, so that a missing SKI file never replaces an existing catalogue.
    if (!open_or_report(kSkiUnit, ski_file, 1, 6) || !open_or_report(kCatalogueUnit, catalogue, -1, 8)) {
        lib().units.close_all();
        return false;
    }
    wfilhead_(kCatalogueUnit);
    return true;
}

} // namespace

void split_packed_angle(double v, int32_t& degrees, int32_t& minutes, double& seconds) {
    degrees = static_cast<int32_t>(v * 0.0001 + 1e-10);
    minutes = static_cast<int32_t>((v - degrees * 10000.0) * 0.01 + 1e-10);
    seconds = v - degrees * 10000.0 - minutes * 100.0;
}

void ski2kvp_points(const std::string& ski_file, const std::string& catalogue, CText folder) {
    begin_export("Leica SKI --> KVP", folder);
    LibState& s = lib();
    if (!open_reading(ski_file, catalogue)) return;
    Header header;
    // The last point is held until a line of another kind follows, so that its code and
    // accuracy lines complete it; a correction with no point held (before the first point,
    // or behind a comment record) is reported and ignored.
    LastPoint last;
    bool held = false;
    std::string code = padded("GPS", 10);
    const std::string origin(s.adm3.job_origin.view());
    const auto coordinate_decimals = s.res4.catalogue_decimals[kCoordinateDecimals];
    const auto geographic_decimals = s.res4.catalogue_decimals[kGeographicDecimals];
    int32_t counter = 0;
    auto write_held = [&] {
        if (!held) return;
        held = false;
        s.res4.catalogue_decimals[kCoordinateDecimals] = last.geographic ? geographic_decimals : coordinate_decimals;
        s.poi2 = Poi2{};
        for (std::size_t i = 0; i < 3; ++i)
            s.poi2.point_reals[i] = last.deviations[i];
        std::string number = last.number, c = last.code;
        wpkt_(kCatalogueUnit, Text(number), Text(c), last.first, last.second, last.height, CText(origin));
    };
    auto correction = [&](std::string_view what) {
        if (!held) wrerr_(std::string(what) + " uden forudg\xe5" "ende punktlinje er sprunget over", 2);
        return held;
    };
    read_lines([&](const std::string& line) {
        const std::string_view kind = std::string_view(line).substr(0, 2);
        if (kind == "@%") {
            if (line.substr(2).starts_with("Projection set:")) write_held();
            header_line(header, line, kCatalogueUnit);
        } else if (kind == "@#") {
            write_held();
            const int32_t end = static_cast<int32_t>(line.find_last_not_of(' ')) + 1;
            const int32_t type = whole_at(line, end - 1, end);
            // The fields end before the record type, so a blank height is never read from it.
            const std::string body(columns(line, 1, end - 2));
            last = LastPoint{};
            last.number = item_at(line, 3, 18, 12);
            last.code = code;
            // Geographic points take the decimals of geographic coordinates, the others the
            // project's own: a grid coordinate never overflows its field after a geographic one.
            last.geographic = type >= 21 && type <= 29;
            if (type >= 11 && type <= 19) {
                double v[3];
                numbers_from(body, 19, v, 3);
                last.first = v[0], last.second = v[1], last.height = v[2];
            } else if (last.geographic) {
                double a[3], b[3], h[1];
                numbers_from(body, 19, a, 3);
                numbers_from(body, 38, b, 3);
                numbers_from(body, 57, h, 1);
                last.first = packed(a), last.second = packed(b), last.height = h[0];
            } else if (type >= 31 && type <= 39) {
                last.first = number_at(line, 22, 33);
                last.second = number_at(line, 37, 48);
                last.height = number_at(line, 56, end - 2);
            }
            held = true;
            ++counter;
        } else if (kind == "@1" || kind == "@4") {
            code = padded(columns(line, 3, 12), 10); // current for the points that follow
            if (correction("En kodelinje")) last.code = code;
        } else if (kind == "@&") {
            double d[3];
            deviations(line, false, d);
            if (correction("En n\xf8jagtighedslinje"))
                for (std::size_t i = 0; i < 3; ++i)
                    last.deviations[i] = d[i];
        }
    });
    write_held();
    s.units.close_all();
    count_message_out(counter, " punkter konverteret ...");
}

void ski2kvp_vectors(const std::string& ski_file, const std::string& catalogue, CText folder) {
    begin_export("Leica SKI --> KVP vektor", folder);
    LibState& s = lib();
    if (!open_reading(ski_file, catalogue)) return;
    Header header;
    std::string from(12, ' '), to(12, ' ');
    double components[3] = {kMissingReal, kMissingReal, kMissingReal};
    int32_t counter = 0;
    read_lines([&](const std::string& line) {
        const std::string_view kind = std::string_view(line).substr(0, 2);
        if (kind == "@%") {
            header_line(header, line, kCatalogueUnit);
        } else if (kind == "@+") {
            from = item_at(line, 3, 18, 12);
        } else if (kind == "@-") {
            to = item_at(line, 3, 18, 12);
            numbers_from(line, 19, components, 3);
        } else if (kind == "@=") {
            double d[3];
            deviations(line, true, d);
            wvector_(kCatalogueUnit, from, to, components[0], components[1], components[2], d[0], d[1], d[2]);
            ++counter;
        }
    });
    s.units.close_all();
    count_message_out(counter, " vektorer konverteret ...");
}

void kvp2ski(Text ellipsoid, Text projection, CText coordinate_type, const std::string& ski_file,
             const std::string& catalogue, CText folder) {
    begin_export("KVP --> Leica SKI", folder);
    ellipsoid.assign("WGS 1984");
    projection.assign("undefined");
    LibState& s = lib();
    if (!open_or_report(kSourceUnit, catalogue, 1, 8)) return;
    if (!open_or_report(kTargetUnit, ski_file, -1, 6)) return s.units.close_all();
    const std::string_view type = trim_right(coordinate_type.view());
    const bool planar = type == "2" || type == "3", geodetic = type == "1";
    const int32_t base = type == "2" ? 10 : type == "3" ? 30 : 20;
    const char* kind = type == "2" ? "Cartesian" : type == "3" ? "Grid" : "Geodetic";
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"@%Unit:", "m"},
                                     {"@%Coordinate type:", kind},
                                     {"@%Reference ellipsoid:", "WGS 1984"},
                                     {"@%Projection set:", "undefined"}})
        if (!write_record(kTargetUnit, padded(key, 23) + value)) break;

    int32_t counter = 0;
    char record[80];
    std::string out;
    while (!write_failed()) {
        int32_t record_type = 0, status = 0;
        rdrec_(kSourceUnit, record, record_type, status);
        if (status == 1) wrerr_("Fejl ved l\xe6sning af punktkatalog, resten er ikke konverteret", 1);
        if (status != 0) break;
        if (record_type != 6) continue;
        ++counter;
        char number[12], code[10], origin[12];
        double first = 0, second = 0, height = 0;
        int32_t position = 1;
        rpkt_(record, position, number, code, first, second, height, origin);
        const bool no_height = miss_real_(height);
        const bool no_first = miss_real_(first), no_second = miss_real_(second);
        if (no_height && (no_first || no_second)) continue;
        out.assign(kLineWidth, ' ');
        auto put = [&](int32_t c, std::string_view v) {
            out.replace(static_cast<std::size_t>(c - 1), std::min(v.size(), out.size() - (c - 1)), v);
        };
        put(1, "@#");
        put(3, std::string_view(number, 12));
        if (planar) {
            const double v[3] = {first, second, height};
            for (int i = 0; i < 3; ++i)
                if (!miss_real_(v[i])) put(19 + 15 * i, format_real(v[i], 15, 4));
        } else if (geodetic) {
            // A missing value stays blank, as in the other layouts, never an angle made of it.
            auto angle = [&](double v, int32_t c) {
                if (miss_real_(v)) return;
                int32_t d = 0, m = 0;
                double sec = 0;
                split_packed_angle(v, d, m, sec);
                put(c, format_int(d, 3));
                put(c + 4, format_int(m, 2));
                put(c + 7, format_real(sec, 9, 6));
            };
            angle(first, 19);
            put(36, "N");
            angle(second, 38);
            put(55, "E");
            if (!no_height) put(57, format_real(height, 10, 4));
        }
        put(77, format_int(base + (no_height ? 3 : no_first && no_second ? 9 : 5), 2));
        if (!write_record(kTargetUnit, std::string_view(out).substr(0, out.find_last_not_of(' ') + 1))) break;
    }
    s.units.close_all();
    count_message_out(counter, " poster konverteret ...");
}

} // namespace kvp::conv::ski
