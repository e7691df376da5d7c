#include <cstdlib>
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
        double e1, e2, expected;
    } cases[] = {
        {"UTM", 500000, 500000, 0.9996},
        {"UTM", 600000, 600000, 0.9997225},
        {"UTM", 400000, 600000, 0.999640833333},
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
        EXPECT_NEAR(scale(k.system, k.e1, k.e2), k.expected, 1e-11) << k.system << " " << k.e1 << " " << k.e2;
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

} // namespace
} // namespace kvp::modlib
