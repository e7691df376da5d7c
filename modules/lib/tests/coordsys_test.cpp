#include <geodesic.h>
#include <proj.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <sstream>

#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::find_program;
using testing::LibraryTest;
using testing::run_program;

class SystemsTest : public LibraryTest {
  protected:
    double scale(const char* system, double e1, double e2) {
        lib().res1.coordinate_system.set(system);
        double k = 0;
        mkorr_(e1, e2, k);
        return k;
    }
    double direction(const char* system, double p1, double p2, double q1, double q2, double t) {
        lib().res1.coordinate_system.set(system);
        double corrected = 0;
        rmkorr_(p1, p2, q1, q2, t, corrected);
        return corrected;
    }
};

TEST_F(SystemsTest, KnownNames) {
    for (const char* name : {"S34J", "DKTM3", "UTM", "SBBKP", "NTM", "SWEREF99", "F\xc6R\xd8", "LOK", "WS"})
        EXPECT_EQ(cksys_(padded(name, 20)), 0) << name;
    for (const char* name : {"s34j", " S34J", "", "S34J1", "\x8b\x8e\x8a", "F\xe6r\xf8"})
        EXPECT_EQ(cksys_(padded(name, 20)), 1) << name;
}

TEST_F(SystemsTest, ConstantsAndLineScaleFactors) {
    double e0 = -1, c = -1, r = -1;
    lib().res1.coordinate_system.set("UTM");
    getmkpar_(e0, c, r);
    EXPECT_EQ(e0, 500000.0);
    EXPECT_EQ(c, 1.225e-14);
    EXPECT_EQ(r, 0.0004);
    lib().res1.coordinate_system.set("KK");
    getmkpar_(e0, c, r);
    EXPECT_EQ(e0 + c + r, 0.0);

    struct Case {
        const char* system;
        double e1, e2, expected, tolerance = 1e-11;
    } cases[] = {
        {"UTM", 500000, 500000, 0.9996},
        // PROJ's scale factor 100 km from the central meridian at 56 deg N, and the mean of
        // it along a line across the meridian.
        {"UTM", 600000, 600000, 0.99972265, 1e-8},
        {"UTM", 400000, 600000, (2 * 0.99972265 + 4 * 0.9996) / 6, 1e-8},
        {"DKTM1", 200000, 200000, 0.99998},
        {"F54", 0, 0, 1.00312},
        {"F54", 100000, 100000, 1.002},
        {"F\xc6R\xd8", 0, 0, 1.00312},
        {"F89", 200000, 200000, 1.00312},
        {"SITE", 1e6, 0, 1.0},
        {"NTM", 300000, 300000, 1.0},
        {"KK", 1e6, 2e6, 1.0},
        {"UNKNOWN", 1e6, 2e6, 1.0},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(scale(k.system, k.e1, k.e2), k.expected, k.tolerance)
            << k.system << " " << k.e1 << " " << k.e2;
    lib().kvc1.local_scale_factor = 1.0123;
    EXPECT_EQ(scale("LOK", 17, 4711), 1.0123);
}

TEST_F(SystemsTest, DirectionCorrection) {
    EXPECT_NEAR(direction("UTM", 6000000, 6001000, 600000, 600000, 1.0), 1.0 - 1.225e-6, 1e-15);
    // Form B: the first coordinate runs across the projection.
    EXPECT_NEAR(direction("S34J", 365000, 365000, 6000000, 6001000, 1.0), 1.0 + 1.226e-6, 1e-15);
    EXPECT_EQ(direction("SBBKP", 6000000, 6001000, 600000, 600000, 1.0), 1.0);
    EXPECT_EQ(direction("LOK", 6000000, 6001000, 600000, 600000, 1.0), 1.0);
    EXPECT_EQ(direction("KK", 6000000, 6001000, 600000, 600000, 1.0), 1.0);
    lib().res6.direction_correction.set("NEJ");
    EXPECT_EQ(direction("UTM", 6000000, 6001000, 600000, 600000, 1.0), 1.0);

    // The older copy, as the plot modules have it, through the same routines.
    using systems::Variant;
    EXPECT_EQ(systems::check(padded("NTM", 20), Variant::Older), 1);
    EXPECT_EQ(systems::check("\x8b\x8e\x8a", Variant::Older), 0);
    EXPECT_EQ(systems::line_scale_factor("SBBKP", Variant::Older, 1.0, 140000, 140000), 1.0);
    EXPECT_NEAR(systems::line_scale_factor("SBBKP", Variant::Current, 1.0, 140000, 140000), 1.0001226, 1e-12);
}

// Longitude/latitude (degrees, GRS80) in Denmark through PROJ's "proj -V": the easting and
// the point scale factor k there.
struct ProjPoint {
    double easting;
    double k;
};
std::vector<ProjPoint> proj_point_scales(const std::string& proj, const std::vector<std::string>& projection,
                                         const std::string& lon_lat) {
    std::vector<std::string> argv = {proj, "-V"};
    argv.insert(argv.end(), projection.begin(), projection.end());
    const std::optional<std::string> out = run_program(argv, lon_lat);
    std::vector<ProjPoint> points;
    if (!out) return points;
    // The number after each occurrence of a label.
    auto numbers_after = [&](std::string_view label) {
        std::vector<double> v;
        for (std::size_t at = out->find(label); at != std::string::npos; at = out->find(label, at + 1)) {
            std::size_t p = at + label.size();
            while (p < out->size() && ((*out)[p] == ' ' || (*out)[p] == ':' || (*out)[p] == '\t'))
                ++p;
            v.push_back(std::strtod(out->c_str() + p, nullptr));
        }
        return v;
    };
    const std::vector<double> e = numbers_after("Easting (x)"), s = numbers_after("Parallel scale (k)");
    for (std::size_t i = 0; i < std::min(e.size(), s.size()); ++i)
        points.push_back({e[i], s[i]});
    return points;
}

TEST_F(SystemsTest, ScaleFactorsAgreeWithProj) {
    const std::string proj = find_program("proj");
    if (proj.empty()) GTEST_SKIP() << "PROJ's proj program is not installed";
    struct System {
        const char* name;
        std::vector<std::string> projection;
        double central_longitude;
    } systems_[] = {
        {"UTM", {"+proj=utm", "+zone=32", "+ellps=GRS80"}, 9.0},
        {"DKTM1", {"+proj=tmerc", "+lon_0=9", "+k=0.99998", "+x_0=200000", "+ellps=GRS80"}, 9.0},
        {"DKTM2", {"+proj=tmerc", "+lon_0=10", "+k=0.99998", "+x_0=400000", "+ellps=GRS80"}, 10.0},
        {"DKTM3", {"+proj=tmerc", "+lon_0=11.75", "+k=0.99998", "+x_0=600000", "+ellps=GRS80"}, 11.75},
        {"DKTM4", {"+proj=tmerc", "+lon_0=15", "+k=1", "+x_0=800000", "+ellps=GRS80"}, 15.0},
    };
    for (const System& sys : systems_) {
        SCOPED_TRACE(sys.name);
        std::ostringstream input;
        for (double dlon : {0.0, -1.2, -0.6, 0.4, 0.9, 1.5})
            for (double lat : {54.8, 56.0, 57.6})
                input << sys.central_longitude + dlon << " " << lat << "\n";
        const std::vector<ProjPoint> points = proj_point_scales(proj, sys.projection, input.str());
        ASSERT_EQ(points.size(), 18u);
        for (const ProjPoint& p : points)
            EXPECT_NEAR(scale(sys.name, p.easting, p.easting), p.k, 1e-6) << "easting " << p.easting;
        // On the central meridian: the scale factor of the projection itself.
        EXPECT_NEAR(points[0].k,
                    1.0 - (std::string(sys.name) == "UTM"     ? 0.0004
                           : std::string(sys.name) == "DKTM4" ? 0.0
                                                              : 0.00002),
                    1e-8);
    }
}

// A transverse Mercator projection of GRS80 through PROJ: grid coordinates, point scale
// factors and geodesics. Longitudes and latitudes in degrees.
class ProjProjection {
  public:
    explicit ProjProjection(const std::string& definition)
        : ctx_(proj_context_create(), proj_context_destroy),
          pj_(proj_create(ctx_.get(), definition.c_str()), proj_destroy) {
        geod_init(&geod_, 6378137.0, 1 / 298.257222101);
    }
    bool ok() const { return pj_ != nullptr; }
    // (easting, northing) in metres.
    std::pair<double, double> grid(double lon, double lat) const {
        PJ_COORD c = proj_coord(proj_torad(lon), proj_torad(lat), 0, 0);
        c = proj_trans(pj_.get(), PJ_FWD, c);
        return {c.enu.e, c.enu.n};
    }
    std::pair<double, double> geographic(double easting, double northing) const {
        PJ_COORD c = proj_coord(easting, northing, 0, 0);
        c = proj_trans(pj_.get(), PJ_INV, c);
        return {proj_todeg(c.lp.lam), proj_todeg(c.lp.phi)};
    }
    double scale(double lon, double lat) const {
        return proj_factors(pj_.get(), proj_coord(proj_torad(lon), proj_torad(lat), 0, 0)).parallel_scale;
    }
    // The mean scale along the straight grid line between two grid points (Simpson's rule,
    // exact for a scale that varies with the square of the cross distance).
    double line_scale(double e1, double n1, double e2, double n2) const {
        const auto k = [&](double e, double n) {
            const auto [lon, lat] = geographic(e, n);
            return scale(lon, lat);
        };
        return (k(e1, n1) + 4 * k((e1 + e2) / 2, (n1 + n2) / 2) + k(e2, n2)) / 6;
    }
    // The grid bearing (radians, clockwise from grid north) of the projected geodesic from
    // point 1 to point 2 where it leaves point 1: the direction an instrument at point 1
    // measures, as a central difference of two points 5 m either side along the geodesic.
    double geodesic_bearing(double e1, double n1, double e2, double n2) const {
        const auto [lon1, lat1] = geographic(e1, n1);
        const auto [lon2, lat2] = geographic(e2, n2);
        double s12 = 0, azi1 = 0, azi2 = 0;
        geod_inverse(&geod_, lat1, lon1, lat2, lon2, &s12, &azi1, &azi2);
        double latf, lonf, latb, lonb;
        geod_direct(&geod_, lat1, lon1, azi1, 5.0, &latf, &lonf, nullptr);
        geod_direct(&geod_, lat1, lon1, azi1 + 180, 5.0, &latb, &lonb, nullptr);
        const auto [ef, nf] = grid(lonf, latf);
        const auto [eb, nb] = grid(lonb, latb);
        return std::atan2(ef - eb, nf - nb);
    }

  private:
    std::unique_ptr<PJ_CONTEXT, decltype(&proj_context_destroy)> ctx_;
    std::unique_ptr<PJ, decltype(&proj_destroy)> pj_;
    geod_geodesic geod_{};
};

// Denmark's land, Bornholm included, as boxes of longitude and latitude (degrees) with a
// grid of points in each.
std::vector<std::pair<double, double>> denmark_grid() {
    struct Box {
        double lon0, lon1, lat0, lat1;
    } boxes[] = {
        {8.1, 10.5, 54.85, 57.05},  // Jutland
        {8.3, 10.6, 57.05, 57.7},   // Vendsyssel to Skagen
        {9.7, 10.9, 55.05, 55.6},   // Funen
        {10.9, 12.7, 55.05, 56.1},  // Zealand
        {10.9, 12.6, 54.55, 55.05}, // Lolland, Falster, Møn
        {14.7, 15.15, 55.0, 55.3},  // Bornholm
    };
    std::vector<std::pair<double, double>> grid;
    for (const Box& b : boxes)
        for (double lon = b.lon0; lon <= b.lon1 + 1e-9; lon += (b.lon1 - b.lon0) / 6)
            for (double lat = b.lat0; lat <= b.lat1 + 1e-9; lat += (b.lat1 - b.lat0) / 4)
                grid.emplace_back(lon, lat);
    return grid;
}

// GRS80's Gaussian mean radius sqrt(rho nu) at a latitude in degrees.
double gauss_radius(double lat) {
    const double a = 6378137.0, f = 1 / 298.257222101, e2 = f * (2 - f);
    const double s = std::sin(lat * std::numbers::pi / 180), w = 1 - e2 * s * s;
    return a * std::sqrt(1 - e2) / w;
}

// The line scale factor and the direction correction over Denmark, Bornholm included, against
// PROJ's point scale factors and geodesics, for every system of the table that PROJ has (UTM
// in zones 32 and 33; each system across the whole country, not only its own zone).
//
// What the formulas reach, with x the distance from the central line, k0 the scale there and
// rho nu between its values at 54.5 and 57.8 deg N:
// - scale: k = k0 + x^2/(2 rho nu k0) + x^4/(24 (rho nu)^2 k0^3) + ...; the formulas take the
//   coefficient of a radius of 6386 km, 1.226e-14/k0, so they are off by at most
//   x^2 |1.226e-14 - 1/(2 rho nu)|/k0 (the spread of the earth's curvature over Denmark, 3.6e-4
//   of the correction either way) plus the quartic term where it is dropped;
// - direction: the arc-to-chord term dN (2 x1 + x2)/(6 rho nu k0^2) drops a part x^2/(3 R^2) of
//   itself, takes its coefficient to 2e-3 (1.225e-14 for UTM against 1.227e-14), and leaves out
//   the effect of the north-south change of the curvature on the line's easting part,
//   dE x^2 e^2/R^3.
TEST_F(SystemsTest, MapCorrectionsAcrossDenmarkAgreeWithProj) {
    struct System {
        const char* name;
        const char* projection;
        double k0;
    } systems_[] = {
        {"UTM", "+proj=utm +zone=32 +ellps=GRS80", 0.9996},
        {"UTM", "+proj=utm +zone=33 +ellps=GRS80", 0.9996},
        {"DKTM1", "+proj=tmerc +lon_0=9 +k=0.99998 +x_0=200000 +ellps=GRS80", 0.99998},
        {"DKTM2", "+proj=tmerc +lon_0=10 +k=0.99998 +x_0=400000 +ellps=GRS80", 0.99998},
        {"DKTM3", "+proj=tmerc +lon_0=11.75 +k=0.99998 +x_0=600000 +ellps=GRS80", 0.99998},
        {"DKTM4", "+proj=tmerc +lon_0=15 +k=1 +x_0=800000 +ellps=GRS80", 1.0},
        {"KP2000J", "+proj=tmerc +lon_0=9.5 +k=0.99995 +x_0=200000 +ellps=GRS80", 0.99995},
        {"KP2000S", "+proj=tmerc +lon_0=12 +k=0.99995 +x_0=500000 +ellps=GRS80", 0.99995},
        {"KP2000B", "+proj=tmerc +lon_0=15 +k=1 +x_0=900000 +ellps=GRS80", 1.0},
    };
    const double r_south = gauss_radius(54.5), r_north = gauss_radius(57.8), e2 = 0.00669438;
    const double spread = std::max(std::fabs(1.226e-14 - 1 / (2 * r_south * r_south)),
                                   std::fabs(1.226e-14 - 1 / (2 * r_north * r_north)));
    for (const System& sys : systems_) {
        SCOPED_TRACE(sys.projection);
        const ProjProjection proj(sys.projection);
        ASSERT_TRUE(proj.ok());
        double e0 = 0, c = 0, r = 0;
        lib().res1.coordinate_system.set(sys.name);
        getmkpar_(e0, c, r);
        const auto scale_tolerance = [&](double x) {
            const double quartic = std::pow(x / r_north, 4) / (24 * std::pow(sys.k0, 3));
            return x * x * spread / sys.k0 + quartic + 1e-9;
        };
        for (const auto& [lon, lat] : denmark_grid()) {
            const auto [e, n] = proj.grid(lon, lat);
            SCOPED_TRACE(::testing::Message() << lon << " " << lat);
            // A point, and a line of 25 km towards the north-east.
            EXPECT_NEAR(scale(sys.name, e, e), proj.scale(lon, lat), scale_tolerance(e - e0));
            const double e_end = e + 20000, n_end = n + 15000;
            const double x = std::max(std::fabs(e - e0), std::fabs(e_end - e0));
            EXPECT_NEAR(scale(sys.name, e, e_end), proj.line_scale(e, n, e_end, n_end), scale_tolerance(x));

            // The corrected direction of the measured (geodesic) direction is the chord's.
            const double measured = proj.geodesic_bearing(e, n, e_end, n_end);
            const double chord = std::atan2(e_end - e, n_end - n);
            const double arc_to_chord = std::fabs(measured - chord);
            const double tolerance = arc_to_chord * (x * x / (3 * r_north * r_north) + 2e-3) +
                                     (e_end - e) * x * x * e2 / std::pow(r_north, 3) + 1e-9;
            EXPECT_NEAR(direction(sys.name, n, n_end, e, e_end, measured), chord, tolerance);
        }
    }
}

} // namespace
} // namespace kvp::modlib
