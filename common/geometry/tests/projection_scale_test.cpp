// Scale reduction and geographic conversion: the UTM line scale factor against PROJ's point scale,
// the fixed cases of each system, and grid ↔ geo round trips through the project's settings.
#include "common/geometry/projection_scale.h"

#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "common/geometry/geometry_state.h"
#include "common/geometry/reference_systems.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <geodesic.h>
#include <proj.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace kvp {
namespace {

using testing_tools::RunTool;

constexpr double pi = std::numbers::pi;

class ProjectionScale : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        ResetGeometryState();
        geometryState().logWrite = [](const std::string&) {};
    }
    void TearDown() override {
        resetSuite();
        ResetGeometryState();
    }
    static void Project(const char* system, const char* axisOrder, const char* zone = "32") {
        suite().coordSystem = QLatin1String(system);
        suite().axisOrder = QLatin1String(axisOrder);
        suite().utmZone = QLatin1String(zone);
    }
};

struct PointScale {
    double lat, lon, easting, k;
};

// PROJ's point scale of UTM zone 32 on GRS80 (proj -V prints it with eight decimals).
std::vector<PointScale> ProjPointScales(const std::vector<std::pair<double, double>>& latLon) {
    std::ostringstream in;
    for (const auto& [lat, lon] : latLon)
        in << lon << ' ' << lat << '\n';
    const auto r = RunTool(QStringLiteral("proj"),
                           {QStringLiteral("-V"), QStringLiteral("+proj=utm"), QStringLiteral("+zone=32"),
                            QStringLiteral("+ellps=GRS80")},
                           QByteArray::fromStdString(in.str()));
    std::vector<PointScale> out;
    if (!r || r->exitCode != 0) return out;
    std::istringstream lines(r->out.toStdString());
    std::string line;
    std::size_t i = 0;
    PointScale p{};
    while (std::getline(lines, line)) {
        const auto value = [&line]() { return std::stod(line.substr(line.find(':') + 1)); };
        if (line.rfind("Easting (x):", 0) == 0) p.easting = value();
        if (line.rfind("Parallel scale (k)", 0) == 0 && i < latLon.size()) {
            p.k = value();
            p.lat = latLon[i].first;
            p.lon = latLon[i].second;
            out.push_back(p);
            ++i;
        }
    }
    if (out.size() != latLon.size()) out.clear();
    return out;
}

TEST_F(ProjectionScale, UtmLineFactorAgreesWithProjPointScale) {
    Project("UTM", "NE");
    // Exactly the central scale on the central meridian (internal first coordinate −easting).
    EXPECT_EQ(LineScaleFactor(-500000, -500000), 0.9996);

    std::vector<std::pair<double, double>> latLon;
    for (double lat : {54.6, 55.7, 56.8, 57.7})
        for (double lon : {8.1, 9.0, 9.6, 10.5, 11.4, 12.0, 12.7})
            latLon.push_back({lat, lon});
    const auto scales = ProjPointScales(latLon);
    if (scales.empty()) GTEST_SKIP() << "proj is not installed";
    for (const PointScale& p : scales) {
        // A short line (10 m) at the point.
        EXPECT_NEAR(LineScaleFactor(-p.easting + 5, -p.easting - 5), p.k, 1e-6)
            << "latitude " << p.lat << ", longitude " << p.lon << ", easting " << p.easting;
    }
    // The mean over a long line lies between the factors of its ends.
    const double f = LineScaleFactor(-500000, -700000);
    EXPECT_GT(f, LineScaleFactor(-500000, -500000));
    EXPECT_LT(f, LineScaleFactor(-700000, -700000));
}

TEST_F(ProjectionScale, FixedCasesOfTheSystems) {
    struct Case {
        const char* system;
        const char* order;
        double x1, x2, expected;
    };
    const Case cases[] = {
        {"S34J", "NW", 265000, 265000, 1 - 5e-5},
        {"DKTM1", "EN", -200000, -200000, 1 - 2e-5},
        {"KP2000B", "NE", -900000, -900000, 1.0},
        {"SITE", "NW", 12345, 54321, 1.0},
        {"LOK", "NW", 12345, 54321, 1.0},       // entry 71 default "1.0000000000"
        {"F54", "NW", 0, 0, 1.00312},           // Faroese formula at easting 0
        {"F89", "NW", 200000, 200000, 1.00312}, // the same, 200 km on
        {"F54", "NW", 100000, 100000, 1.002},
        {"S45B", "NW", 50000 + 1e5, 50000 + 1e5, 1 + 1.226e-14 * 1e10},
        {"utm", "NE", -500000, -500000, 1.0}, // names compare exactly: no table row
    };
    for (const Case& c : cases) {
        Project(c.system, c.order);
        EXPECT_NEAR(LineScaleFactor(c.x1, c.x2), c.expected, 1e-12) << c.system;
    }
    Project("LOK", "NW");
    suite().tovrPar[71].value = QStringLiteral("0.9999500000");
    EXPECT_DOUBLE_EQ(LineScaleFactor(0, 1000), 0.99995);
}

TEST_F(ProjectionScale, GroundDistances) {
    Project("UTM", "NE");
    // A short line on the central meridian: the grid distance over 0.9996.
    EXPECT_NEAR(GroundDistance(-500000, 6200000, -500000, 6200100), 100 / 0.9996, 1e-9);
    // Farther out the ground distance is shorter than the grid distance.
    EXPECT_LT(GroundDistance(-700000, 6200000, -700000, 6200100), 100.0);

    for (const char* system : {"LOK", "LOKXY", "GEO", "PSEUDO-MERCATOR"}) {
        Project(system, "NW");
        EXPECT_DOUBLE_EQ(GroundDistance(0, 0, 30, 40), 50.0) << system;
    }
    Project("S34J", "NW");
    EXPECT_NEAR(GroundDistance(265000, 0, 265000, 100), 100 / (1 - 5e-5), 1e-9);
    // DKTM2 on its central meridian (false easting 400000, axis order EN).
    Project("DKTM2", "EN");
    EXPECT_NEAR(GroundDistance(-400000, 6200000, -400000, 6200100), 100 / 0.99998, 1e-9);
}

// Lines of 25 km over Denmark, Bornholm included: the ground distance is the length of the
// geodesic between the points that PROJ's projection gives for their ends, and it is the grid
// distance over the line scale factor. Each system is taken over the land it serves (UTM zone
// 32 over Denmark west of Bornholm, zone 33 over Bornholm and the east of Zealand): there one
// radius of curvature, that of 56° N, holds the scale within 2e-7.
TEST_F(ProjectionScale, GroundDistancesAgreeWithProjGeodesics) {
    struct Box {
        double lon0, lon1, lat0, lat1;
    };
    const Box jutland{8.1, 10.6, 54.85, 57.7}, funen{9.7, 10.9, 55.05, 55.6},
        zealand{10.9, 12.7, 55.05, 56.1}, lollandFalster{10.9, 12.5, 54.55, 55.05},
        bornholm{14.7, 15.15, 55.0, 55.3}, eastZealand{12.0, 12.7, 55.0, 56.1};
    struct System {
        const char* name;
        const char* zone;
        const char* projection;
        std::vector<Box> land;
    };
    const System systems[] = {
        {"UTM", "32", "+proj=utm +zone=32 +ellps=GRS80", {jutland, funen, zealand, lollandFalster}},
        {"UTM", "33", "+proj=utm +zone=33 +ellps=GRS80", {bornholm, eastZealand}},
        {"DKTM1", "", "+proj=tmerc +lon_0=9 +k=0.99998 +x_0=200000 +ellps=GRS80", {jutland}},
        {"DKTM2", "", "+proj=tmerc +lon_0=10 +k=0.99998 +x_0=400000 +ellps=GRS80", {jutland, funen}},
        {"DKTM3",
         "",
         "+proj=tmerc +lon_0=11.75 +k=0.99998 +x_0=600000 +ellps=GRS80",
         {zealand, lollandFalster}},
        {"DKTM4", "", "+proj=tmerc +lon_0=15 +k=1 +x_0=800000 +ellps=GRS80", {bornholm}},
        {"KP2000J", "", "+proj=tmerc +lon_0=9.5 +k=0.99995 +x_0=200000 +ellps=GRS80", {jutland}},
        {"KP2000S",
         "",
         "+proj=tmerc +lon_0=12 +k=0.99995 +x_0=500000 +ellps=GRS80",
         {funen, zealand, lollandFalster}},
        {"KP2000B", "", "+proj=tmerc +lon_0=15 +k=1 +x_0=900000 +ellps=GRS80", {bornholm}},
    };
    geod_geodesic geod;
    geod_init(&geod, 6378137.0, 1 / 298.257222101);
    std::unique_ptr<PJ_CONTEXT, decltype(&proj_context_destroy)> ctx(proj_context_create(),
                                                                     proj_context_destroy);
    for (const System& sys : systems) {
        SCOPED_TRACE(sys.projection);
        std::unique_ptr<PJ, decltype(&proj_destroy)> pj(proj_create(ctx.get(), sys.projection), proj_destroy);
        ASSERT_TRUE(pj);
        Project(sys.name, "NE", sys.zone);
        const auto geographic = [&](double e, double n) {
            return proj_trans(pj.get(), PJ_INV, proj_coord(e, n, 0, 0)).lp;
        };
        for (const Box& b : sys.land)
            for (double lon = b.lon0; lon <= b.lon1 + 1e-9; lon += (b.lon1 - b.lon0) / 5)
                for (double lat = b.lat0; lat <= b.lat1 + 1e-9; lat += (b.lat1 - b.lat0) / 4) {
                    const PJ_COORD start =
                        proj_trans(pj.get(), PJ_FWD, proj_coord(proj_torad(lon), proj_torad(lat), 0, 0));
                    const double e1 = start.enu.e, n1 = start.enu.n, e2 = e1 - 20000, n2 = n1 + 15000;
                    const PJ_LP a = geographic(e1, n1), z = geographic(e2, n2);
                    double geodesic = 0;
                    geod_inverse(&geod, proj_todeg(a.phi), proj_todeg(a.lam), proj_todeg(z.phi),
                                 proj_todeg(z.lam), &geodesic, nullptr, nullptr);
                    const double ground = GroundDistance(-e1, n1, -e2, n2);
                    EXPECT_NEAR(ground / geodesic, 1, 2e-7) << lon << " " << lat;
                    EXPECT_NEAR(ground, 25000 / LineScaleFactor(-e1, -e2), 1e-9) << lon << " " << lat;
                }
    }
}

TEST_F(ProjectionScale, GridAndGeoRoundTripInTheProjectSystem) {
    struct Case {
        const char* system;
        const char* order;
        const char* zone;
        const char* expectedName;
    };
    const Case cases[] = {
        {"UTM", "NE", " 32 ", "utm32"}, {"DKTM2", "EN", "32", "dktm2"}, {"UTM", "NE", "33", "utm33"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        Project(c.system, c.order, c.zone);
        EXPECT_EQ(ProjectSystemName(), QLatin1String(c.expectedName));
        double n, e, h;
        ASSERT_EQ(GeoToGrid(n, e, h, 56.1, 10.2, 42.0), TransformStatus::Ok);
        EXPECT_GT(n, 1.0e6); // DKTM northings are 5000 km short of UTM's
        EXPECT_GT(e, 1.0e5);
        EXPECT_NEAR(h, 42.0, 1e-9);
        double lat, lon, h2;
        ASSERT_EQ(GridToGeo(lat, lon, h2, n, e, h), TransformStatus::Ok);
        EXPECT_NEAR(lat, 56.1, 1e-10);
        EXPECT_NEAR(lon, 10.2, 1e-10);
    }
    Project("S34J", "NW");
    double lat, lon, h;
    EXPECT_EQ(GridToGeo(lat, lon, h, 1, 2, 0), TransformStatus::NotSupported);
    EXPECT_TRUE(IsUndef(lat) && IsUndef(lon));
}

TEST_F(ProjectionScale, HaversineDistance) {
    Project("UTM", "NE");
    // One degree along a meridian on the sphere of 6378.137 km.
    double n1, e1, n2, e2, h;
    ASSERT_EQ(GeoToGrid(n1, e1, h, 55.0, 9.5, 0), TransformStatus::Ok);
    ASSERT_EQ(GeoToGrid(n2, e2, h, 56.0, 9.5, 0), TransformStatus::Ok);
    EXPECT_NEAR(HaversineDistance(-e1, n1, -e2, n2), 6378.137 * pi / 180, 1e-9);

    // The same point: 0 without asking the transformer.
    class NoCalls : public CrsTransformer {
      public:
        TransformStatus describe(int, bool&) override {
            ADD_FAILURE();
            return TransformStatus::Ok;
        }
        TransformStatus transform(int, int, bool, double&, double&, double&) override {
            ADD_FAILURE();
            return TransformStatus::Ok;
        }
    } noCalls;
    CrsTransformer* previous = setCrsTransformer(&noCalls);
    EXPECT_EQ(HaversineDistance(-512345.678, 6212345.678, -512345.678, 6212345.678), 0.0);
    setCrsTransformer(previous);

    Project("LOK", "NW");
    EXPECT_TRUE(IsUndef(HaversineDistance(0, 0, 100, 100)));
}

} // namespace
} // namespace kvp
