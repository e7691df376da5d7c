/*
 * Draws a survey network: points, error ellipses, observed lines and vectors. The list file is
 * consumed in sequence, first the fixed catalogues, then the new ones, then the observation
 * catalogues, and everything is held in memory before the plot file is opened. Stations own
 * consecutive stretches of one common observation list, and the observations are then folded into
 * one line per pair of points. A read error, or a station or target without coordinates, ends the
 * run before anything is drawn.
 */
#include "modules/kvpmav/netplot.h"

#include <cmath>
#include <vector>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvpmav/plotcommon.h"

namespace kvp::mav {

using namespace kvp::modlib;

namespace {

// Limits are tested before an entry is added and before the filter is asked. The 5001st point is
// refused, and for the other three kinds the 5000th entry.
constexpr std::size_t kMaxPoints = 5000;
constexpr std::size_t kMaxStations = 4999;
constexpr std::size_t kMaxObservations = 4999;
constexpr std::size_t kMaxVectors = 4999;

// e1 and e2 are the half axes of the ellipse and e3 its rotation, in the unit torad_ converts
// from. They stay 0 for fixed points.
struct NetPoint {
    Fixed<12> number;
    double x = 0, y = 0, z = 0;
    double e1 = 0, e2 = 0, e3 = 0;
    bool fresh = false; // a new point (with an ellipse)
};

// Covers observations_[first] up to, but not including, first + count. The count is valid only
// after close_station has run.
struct Station {
    Fixed<12> number;
    std::size_t first = 0, count = 0;
};

// The drawing asks only whether direction and distance are missing; their sizes do not affect the
// plot.
struct Observation {
    Fixed<12> target;
    double direction = 0, distance = 0;
};

struct Vector {
    Fixed<12> from, to;
};

// from and to are indices into points_, oriented as in the first observation between the two
// points. A later sight the other way updates the same line.
struct Line {
    std::size_t from = 0, to = 0;
    int direction_kind = 0; // 0 none, 2 from the from-point, 3 from the to-point, 1 both
    int distance_kind = 1;  // 1 none, 3 once, 2 more than once
};

// The network as the catalogues give it, and its drawing.
class NetworkPlot {
  public:
    explicit NetworkPlot(const NetworkPlotInput& in) : in_(in) {}

    // The order of the reading steps must match the list file, since next_name just hands out the
    // next line.
    void run() {
        LibState& s = lib();
        if (conv::open_file(kListUnit, CText(in_.list_file), 1, 0) != 0 || !s.units.is_open(kListUnit)) {
            wrerr_("TMP fil kan ikke findes !", 1);
            return close_plot_units();
        }
        if (!filter_set_up()) return close_plot_units();
        if (!read_points(in_.fixed_catalogues, false, "Fejl ved indl\xe6sning af fastholdte punkter !"))
            return close_plot_units();
        if (!read_points(in_.new_catalogues, true, "Fejl ved indl\xe6sning af nye koord. !")) return close_plot_units();
        // The filter is set up a second time, because the observations are filtered separately
        // from the points.
        if (!filter_set_up()) return close_plot_units();
        if (!read_observations()) return close_plot_units();
        s.units.close(kListUnit);

        scale_ = number_in(in_.ellipse_scale, 100.0);
        mark_ = number_in(in_.mark_length, 1.0);

        if (conv::open_file(kPlotUnit, CText(in_.plot_file), -1, 0) != 0 || !s.units.is_open(kPlotUnit))
            return close_plot_units();
        // Vectors are added only when the network itself could be drawn.
        if (draw_network()) draw_vectors();
        close_plot_units();
    }

  private:
    // Reads the point records of the next `count` catalogues of the list.
    bool read_points(int32_t count, bool fresh, std::string_view group_message) {
        LibState& s = lib();
        for (int32_t i = 0; i < count; ++i) {
            std::string name;
            if (!next_name(name)) break;
            conv::open_file(kCatalogueUnit, CText(name), 1, fresh ? 8 : 9);
            char record[128];
            for (;;) {
                int32_t type = 0, status = 0;
                rdrec_(kCatalogueUnit, Text(record, fresh ? 128 : 80), type, status);
                if (status == 1) {
                    wrerr_("Fejl i format af fil !", 1);
                    wrerr_(group_message, 1);
                    return false;
                }
                if (status != 0) break;
                if (type != 6) continue;
                if (points_.size() >= kMaxPoints) {
                    wrerr_("Der er for mange punkter i katalog !", 1);
                    wrerr_(group_message, 1);
                    return false;
                }
                NetPoint p;
                Fixed<10> code;
                int32_t position = 1;
                // origin_ is a member that each of these calls may set, and the drawing later uses
                // whatever the last one left in it.
                rpkt_(CText(record, fresh ? 128 : 80), position, p.number, code, p.x, p.y, p.z, origin_);
                if (!fresh && conv::filtered_out(p.number, code)) continue;
                // A point without a plane position cannot be drawn and is left out, while a
                // missing height becomes 0.
                if (miss_real_(p.x) || miss_real_(p.y)) continue;
                if (miss_real_(p.z)) p.z = 0;
                if (fresh) {
                    // These values lie in shared library state, so they are copied before the next
                    // record is read.
                    const auto& r = s.poi2.point_reals;
                    p.e1 = r[0], p.e2 = r[1], p.e3 = r[2];
                    p.fresh = true;
                }
                points_.push_back(p);
            }
            s.units.close(kCatalogueUnit);
        }
        return true;
    }

    // Sorts records by type: 2 opens a station, 3 and 4 are observations at the current station,
    // 60 is a vector. The current station stays open across the end of a catalogue, so
    // observations at the head of the next one still belong to it.
    bool read_observations() {
        LibState& s = lib();
        const std::string_view group = "Fejl ved indl\xe6sning af observationer !";
        auto refuse = [&](std::string_view text) {
            wrerr_(text, 1);
            wrerr_(group, 1);
            return false;
        };
        for (int32_t i = 0; i < in_.observation_catalogues; ++i) {
            std::string name;
            if (!next_name(name)) break;
            conv::open_file(kCatalogueUnit, CText(name), 1, 0);
            bool station_dropped = false;
            char record[128];
            for (;;) {
                int32_t type = 0, status = 0;
                rdrec_(kCatalogueUnit, record, type, status);
                if (status == 1) {
                    wrerr_("Fejl i format af fil !", 1);
                    wrerr_(group, 1);
                    return false;
                }
                if (status != 0) break;
                const CText head(record, 80);
                if (type == 2) {
                    // The previous station gets its count before the new one is tested, so a
                    // filtered-out station cannot take in or lose observations of its predecessor.
                    close_station();
                    if (stations_.size() >= kMaxStations) return refuse("Der er for mange opstillinger, > 5000");
                    Station st;
                    Fixed<10> code;
                    double instrument_height = 0;
                    int32_t position = 1, i1 = 0, i2 = 0, i3 = 0, i4 = 0;
                    rsta_(head, position, st.number, code, instrument_height, i1, i2, i3, i4);
                    station_dropped = conv::filtered_out(st.number, code);
                    if (station_dropped) continue;
                    st.first = observations_.size();
                    stations_.push_back(st);
                    open_station_ = true;
                } else if (station_dropped) {
                    continue;
                } else if (type == 3 || type == 4) {
                    if (!open_station_) continue; // an observation needs its station
                    if (observations_.size() >= kMaxObservations)
                        return refuse("Der er for mange observationer, > 5000");
                    Observation o;
                    Fixed<10> code;
                    double zenith = 0, target_height = 0;
                    int32_t position = 1;
                    rken_(head, position, o.target, code, o.direction, zenith, target_height, o.distance);
                    if (!miss_real_(o.direction)) o.direction = torad_(o.direction);
                    // A distance of practically zero counts as not measured, so it gives the line
                    // no distance mark.
                    if (!miss_real_(o.distance) && o.distance < 0.00001) o.distance = s.siv1.missing_value;
                    if (conv::filtered_out(o.target, code)) continue;
                    observations_.push_back(o);
                } else if (type == 60) {
                    if (vectors_.size() >= kMaxVectors) return refuse("Der er for mange vektorobs., > 5000");
                    Vector v;
                    double c[6];
                    int32_t position = 1;
                    rvector_(CText(record), position, v.from, v.to, c[0], c[1], c[2], c[3], c[4], c[5]);
                    vectors_.push_back(v);
                }
            }
            s.units.close(kCatalogueUnit);
        }
        close_station();
        return true;
    }

    // Called at each station record and once after the last catalogue, as the final station has no
    // successor to close it. With first 4 and seven observations stored, the count is 3; with no
    // open station nothing happens.
    void close_station() {
        if (!open_station_) return;
        stations_.back().count = observations_.size() - stations_.back().first;
        open_station_ = false;
    }

    // The first match wins, and since fixed points are read first, a number present in both groups
    // resolves to the fixed point. `index` is left unchanged when nothing is found.
    const NetPoint* find_point(const Fixed<12>& number, std::size_t* index = nullptr) const {
        for (std::size_t i = 0; i < points_.size(); ++i)
            if (points_[i].number.view() == number.view()) {
                if (index) *index = i;
                return &points_[i];
            }
        return nullptr;
    }

    // Looks in the given direction only, so callers ask twice with the ends swapped. The pointer
    // is valid until the next line is added.
    Line* find_line(std::size_t from, std::size_t to) {
        for (Line& l : lines_)
            if (points_[l.from].number.view() == points_[from].number.view() &&
                points_[l.to].number.view() == points_[to].number.view())
                return &l;
        return nullptr;
    }

    // The checks, the line table and the drawing of points, ellipses and lines; false when
    // the network cannot be drawn.
    bool draw_network() {
        if (stations_.empty() && vectors_.empty()) {
            wrerr_("Der er ikke opgivet observationer. Beregning kan ikke gennemf\xf8res !", 1);
            return false;
        }
        // Must come before the line table: there the result of find_point is not tested, and an
        // unknown number would silently become point 0. Vectors are not checked here.
        for (const Station& st : stations_) {
            bool all = find_point(st.number) != nullptr;
            for (std::size_t k = st.first; all && k < st.first + st.count; ++k)
                all = find_point(observations_[k].target) != nullptr;
            if (!all) {
                wrerr_("Der er ikke opgivet koordinater til alle punkter i nettet !", 1);
                return false;
            }
        }
        for (const Station& st : stations_) {
            std::size_t s = 0;
            find_point(st.number, &s);
            for (std::size_t k = st.first; k < st.first + st.count; ++k) {
                const Observation& o = observations_[k];
                std::size_t t = 0;
                find_point(o.target, &t);
                const bool direction = !miss_real_(o.direction), distance = !miss_real_(o.distance);
                auto count_distance = [&](Line& l) {
                    // The kind moves from 1 to 3 on the first distance and to 2 on the second,
                    // where it stays.
                    if (distance) l.distance_kind = (l.distance_kind == 2 || l.distance_kind == 3) ? 2 : 3;
                };
                // Example: A to B with direction and distance makes a line of kinds 2 and 3. The
                // sight back from B finds it reversed and changes the kinds to 1 and 2: directions
                // from both ends, distance measured more than once.
                if (Line* l = find_line(s, t)) {
                    if (direction) l->direction_kind = l->direction_kind == 3 ? 1 : l->direction_kind == 0 ? 2 : l->direction_kind;
                    count_distance(*l);
                } else if (Line* r = find_line(t, s)) {
                    // Kinds 1 and 2 already hold a direction from the from-point, so this one
                    // completes the pair; otherwise only the to-point has one.
                    if (direction) r->direction_kind = (r->direction_kind == 1 || r->direction_kind == 2) ? 1 : 3;
                    count_distance(*r);
                } else {
                    lines_.push_back({s, t, direction ? 2 : 0, distance ? 3 : 1});
                }
            }
        }
        for (const NetPoint& p : points_)
            if (!p.fresh) plot_point(p.number.view(), code_of(Base::Fix, 0), p.x, p.y, p.z, origin_);
        for (const NetPoint& p : points_)
            if (p.fresh) {
                const std::array<double, 3> ellipse_values = {p.e1, p.e2, p.e3};
                plot_point(p.number.view(), code_of(Base::Nyt, 0), p.x, p.y, p.z, origin_, &ellipse_values);
                ellipse(p);
            }
        for (const Line& l : lines_)
            line(l);
        return true;
    }

    // Traces the ellipse in 37 points at steps of 10 degrees; the last repeats the first and
    // carries the ending code. Without a complete set of values nothing is drawn.
    void ellipse(const NetPoint& p) {
        if (miss_real_(p.e1) || miss_real_(p.e2) || miss_real_(p.e3)) return;
        const double theta = torad_(p.e3);
        const double pi = lib().siv1.pi;
        for (int k = 0; k <= 36; ++k) {
            const double t = k * pi / 18.0;
            const double denominator =
                std::sqrt(p.e1 * p.e1 * std::sin(t) * std::sin(t) + p.e2 * p.e2 * std::cos(t) * std::cos(t));
            // Polar form of the ellipse. With e1 2, e2 1 and scale 100 the radius is 200 at t = 0
            // and 100 at a right angle. The test for zero avoids a division when an axis is 0.
            const double r = denominator > 0 ? scale_ * p.e1 * p.e2 / denominator : 0.0;
            const double u = r * std::cos(t), v = r * std::sin(t);
            // Rotates the point by theta and moves it to the centre.
            const double x = p.x + u * std::cos(theta) - v * std::sin(theta);
            const double y = p.y + u * std::sin(theta) + v * std::cos(theta);
            plot_point("-", code_of(Base::Ell, k == 36 ? 9 : 1), x, y, 0.0, origin_);
        }
    }

    // Writes the two end numbers first and then the pieces of the line. Each line gets a running
    // number from 1, stripped of its leading blanks, as its name.
    void line(const Line& l) {
        write_record(kPlotUnit, "51 " + std::string(points_[l.from].number.view()));
        write_record(kPlotUnit, "52 " + std::string(points_[l.to].number.view()));
        ++line_number_;
        std::string name = format_int(line_number_, 12);
        name.erase(0, name.find_first_not_of(' '));
        const Fixed<12> n(name);
        // A, M and E serve as start, middle and end: A to M is the half at the from-point, M to E
        // the half at the to-point.
        constexpr double A = -1000, M = -1050, E = -1100;
        auto ort = [&](Base base, int32_t digit, double at, double offset = 0.0) {
            wort_(kPlotUnit, n, code_of(base, digit), at, offset, 0.0);
        };
        const bool with_distance = l.distance_kind > 1;
        // d is the code for a half whose end observed a direction and e for one whose end did not;
        // each has a variant for lines with and without a distance.
        const Base d = with_distance ? Base::Afs : Base::Ret;
        const Base e = with_distance ? Base::Afx : Base::Rex;
        switch (l.direction_kind) {
        case 0:
            ort(Base::Afx, 1, A);
            ort(Base::Afx, 9, E);
            break;
        case 1:
            ort(d, 1, A);
            ort(d, 9, E);
            break;
        case 2:
            ort(d, 1, A);
            ort(d, 9, M);
            ort(e, 1, M);
            ort(e, 9, E);
            break;
        // Kind 3, the mirror of case 2: the direction was observed from the to-point, so d moves
        // to the second half.
        default:
            ort(e, 1, A);
            ort(e, 9, M);
            ort(d, 1, M);
            ort(d, 9, E);
            break;
        }
        // A stroke across the middle shows that the distance was measured; a mark length of 1
        // makes it run from -5 to 5. One or several distances look the same.
        if (with_distance) {
            ort(Base::Afs, 1, M, -5 * mark_);
            ort(Base::Afs, 9, M, 5 * mark_);
        }
    }

    // A vector with an unknown end is skipped without a message, unlike a station, which stops the
    // drawing.
    void draw_vectors() {
        for (const Vector& v : vectors_) {
            const NetPoint *a = find_point(v.from), *b = find_point(v.to);
            if (!a || !b) continue;
            plot_point(v.from.view(), code_of(Base::Vec, 1), a->x, a->y, a->z, origin_);
            plot_point(v.to.view(), code_of(Base::Vec, 9), b->x, b->y, b->z, origin_);
        }
    }

    // Held by reference, so the caller's input must outlive the object.
    const NetworkPlotInput& in_;
    std::vector<NetPoint> points_;
    std::vector<Station> stations_;
    std::vector<Observation> observations_;
    std::vector<Vector> vectors_;
    std::vector<Line> lines_;
    Fixed<12> origin_;
    double scale_ = 100, mark_ = 1;
    int32_t line_number_ = 0;
    bool open_station_ = false;
};

} // namespace

// A new object per call keeps points and line numbers of one plot out of the next; the shared
// library state is prepared before it runs.
void plot_network(CText folder, const NetworkPlotInput& input) {
    conv::begin_export("Plot Observationskatalog", folder);
    conv::filter_without_criteria();
    NetworkPlot(input).run();
}

} // namespace kvp::mav
