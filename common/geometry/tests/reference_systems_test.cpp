// Reference systems: points transformed through GDAL agree with PROJ's cs2cs in both directions,
// the suite's axis order is kept, systems that cannot be transformed give a status and never a
// point, and GDAL's messages reach the suite's log.
#include "common/geometry/reference_systems.h"

#include "common/data/undef.h"
#include "common/geometry/gdal_support.h"
#include "common/geometry/geometry_state.h"
#include "tool_runner.h"

#include <QStringList>
#include <QTemporaryDir>

#include <cpl_string.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace kvp {
namespace {

using testing_tools::RunTool;

constexpr double pi = std::numbers::pi;
constexpr double rad = pi / 180;

class ReferenceSystems : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGeometryState();
        geometryState().logWrite = [this](const std::string& line) { log.push_back(line); };
    }
    void TearDown() override {
        projInit(QStringLiteral("/usr/share/proj"));
        ResetGeometryState();
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> log;
};

struct Geo {
    double lat, lon; // degrees
};
// Aalborg, Aarhus, Esbjerg, Odense, Copenhagen, Rønne.
const std::vector<Geo> danishPoints = {{57.048, 9.919},  {56.157, 10.211}, {55.476, 8.459},
                                       {55.396, 10.388}, {55.676, 12.568}, {55.100, 14.700}};

// cs2cs with one "p q 0" line per point; gives three numbers per point, or nothing.
std::vector<std::array<double, 3>> Cs2cs(const QString& from, const QString& to,
                                         const std::vector<std::array<double, 2>>& in) {
    std::ostringstream text;
    text.precision(15);
    for (const auto& p : in)
        text << p[0] << ' ' << p[1] << " 0\n";
    const auto r = RunTool(QStringLiteral("cs2cs"), {QStringLiteral("-f"), QStringLiteral("%.10f"), from, to},
                           QByteArray::fromStdString(text.str()));
    std::vector<std::array<double, 3>> out;
    if (!r || r->exitCode != 0) return out;
    std::istringstream lines(r->out.toStdString());
    std::array<double, 3> q;
    while (lines >> q[0] >> q[1] >> q[2])
        out.push_back(q);
    if (out.size() != in.size()) out.clear();
    return out;
}

// Geographic → plane and back agree with cs2cs within 1 mm for the suite's names of EPSG:25832
// and the four DKTM zones; the suite gives plane points north first.
TEST_F(ReferenceSystems, AgreesWithCs2csBothWays) {
    struct System {
        const char* name;
        const char* epsg;
    };
    const System systems[] = {{"utm32", "EPSG:25832"}, {"dktm1", "EPSG:4093"}, {"dktm2", "EPSG:4094"},
                              {"dktm3", "EPSG:4095"},  {"dktm4", "EPSG:4096"}, {"UTM33", "EPSG:25833"}};
    std::vector<std::array<double, 2>> latLon;
    for (const Geo& g : danishPoints)
        latLon.push_back({g.lat, g.lon});

    for (const System& s : systems) {
        SCOPED_TRACE(s.name);
        const auto forward = Cs2cs(QStringLiteral("EPSG:4326"), QLatin1String(s.epsg), latLon);
        if (forward.empty()) GTEST_SKIP() << "cs2cs is not installed";
        std::vector<std::array<double, 2>> plane;
        for (std::size_t i = 0; i < latLon.size(); ++i) {
            double n, e, h;
            ASSERT_EQ(TransformPointBetweenSystems("geo", s.name, latLon[i][0] * rad, latLon[i][1] * rad, 0,
                                                   n, e, h),
                      TransformStatus::Ok);
            EXPECT_NEAR(e, forward[i][0], 1e-3) << "easting, m";
            EXPECT_NEAR(n, forward[i][1], 1e-3) << "northing, m";
            plane.push_back({forward[i][0], forward[i][1]});
        }
        const auto back = Cs2cs(QLatin1String(s.epsg), QStringLiteral("EPSG:4326"), plane);
        ASSERT_EQ(back.size(), plane.size());
        for (std::size_t i = 0; i < plane.size(); ++i) {
            double lat, lon, h;
            ASSERT_EQ(TransformPointBetweenSystems(s.name, "geo", plane[i][1], plane[i][0], 0, lat, lon, h),
                      TransformStatus::Ok);
            // 1 mm on the ground in radians of latitude and of longitude.
            EXPECT_NEAR(lat, back[i][0] * rad, 1e-3 / 6.37e6) << "latitude, rad";
            EXPECT_NEAR(lon, back[i][1] * rad, 1e-3 / (6.37e6 * std::cos(lat))) << "longitude, rad";
        }
    }
}

// TransformByEpsg works in GDAL's authority order: EPSG:4326 latitude first, EPSG:25832 easting
// first, EPSG:4326 back again latitude first.
TEST_F(ReferenceSystems, TransformByEpsgKeepsTheAuthorityAxisOrder) {
    double e, n, z;
    ASSERT_EQ(TransformByEpsg(4326, 25832, false, 56.0, 9.0, 0, e, n, z), TransformStatus::Ok);
    EXPECT_NEAR(e, 500000, 1e-6);
    EXPECT_GT(n, 6.2e6);
    double lat, lon;
    ASSERT_EQ(TransformByEpsg(25832, 4326, false, e, n, 0, lat, lon, z), TransformStatus::Ok);
    EXPECT_NEAR(lat, 56.0, 1e-10);
    EXPECT_NEAR(lon, 9.0, 1e-10);
    // Promoted to 3D the ellipsoidal height takes part (unchanged between these two systems).
    ASSERT_EQ(TransformByEpsg(4326, 25832, true, 56.0, 9.0, 42.5, e, n, z), TransformStatus::Ok);
    EXPECT_NEAR(e, 500000, 1e-6);
    EXPECT_NEAR(z, 42.5, 1e-6);
}

// A system whose first axis is the northing (EPSG:3006) is not exchanged; the same point reaches
// it in the same suite order as a system with the easting first.
TEST_F(ReferenceSystems, PlaneOrderIsNorthFirstWhateverTheSystemsAxes) {
    double n1, e1, h1, n2, e2, h2;
    ASSERT_EQ(TransformPointBetweenSystems("geo", "epsg:3006", 59.3 * rad, 18.0 * rad, 0, n1, e1, h1),
              TransformStatus::Ok);
    const auto forward = Cs2cs(QStringLiteral("EPSG:4326"), QStringLiteral("EPSG:3006"), {{59.3, 18.0}});
    if (forward.empty()) GTEST_SKIP() << "cs2cs is not installed";
    // cs2cs writes EPSG:3006 in its own order, northing first.
    EXPECT_NEAR(n1, forward[0][0], 1e-3);
    EXPECT_NEAR(e1, forward[0][1], 1e-3);
    ASSERT_EQ(TransformPointBetweenSystems("epsg:3006", "utm33", n1, e1, 0, n2, e2, h2), TransformStatus::Ok);
    double lat, lon;
    ASSERT_EQ(TransformPointBetweenSystems("utm33", "geo", n2, e2, 0, lat, lon, h2), TransformStatus::Ok);
    EXPECT_NEAR(lat / rad, 59.3, 1e-9);
    EXPECT_NEAR(lon / rad, 18.0, 1e-9);
}

TEST_F(ReferenceSystems, SameSystemGivesThePointBackInItsOrder) {
    double o1, o2, o3;
    ASSERT_EQ(TransformPointBetweenSystems("UTM32", "utm32", 6211000.25, 512000.75, 12.5, o1, o2, o3),
              TransformStatus::Ok);
    EXPECT_NEAR(o1, 6211000.25, 1e-6);
    EXPECT_NEAR(o2, 512000.75, 1e-6);
    EXPECT_NEAR(o3, 12.5, 1e-9);
}

// A transformer that records whether it was asked anything.
class RecordingTransformer : public CrsTransformer {
  public:
    TransformStatus describe(int, bool& northFirst) override {
        ++calls;
        northFirst = false;
        return TransformStatus::Ok;
    }
    TransformStatus transform(int, int, bool, double&, double&, double&) override {
        ++calls;
        return TransformStatus::Ok;
    }
    int calls = 0;
};

// Local systems and the national systems PROJ lacks give a status and a Danish text, undefined
// outputs, and never reach the transformer; a code PROJ does not know is reported as such.
TEST_F(ReferenceSystems, SystemsThatCannotBeTransformedGiveAStatus) {
    struct Case {
        const char* source;
        const char* target;
        TransformStatus status;
    };
    const Case cases[] = {
        {"S34J", "utm32", TransformStatus::NotSupported}, {"utm32", "s34s", TransformStatus::NotSupported},
        {"s45b", "geo", TransformStatus::NotSupported},   {"KK", "utm32", TransformStatus::NotSupported},
        {"geo", "F89", TransformStatus::NotSupported},    {"LOK", "utm32", TransformStatus::NoEpsgCode},
        {"utm32", "site", TransformStatus::NoEpsgCode},   {"utm30", "geo", TransformStatus::NoEpsgCode},
    };
    RecordingTransformer recorder;
    CrsTransformer* previous = setCrsTransformer(&recorder);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.target);
        double o1 = 1, o2 = 2, o3 = 3;
        EXPECT_EQ(TransformPointBetweenSystems(c.source, c.target, 6.2e6, 5e5, 0, o1, o2, o3), c.status);
        EXPECT_TRUE(IsUndef(o1) && IsUndef(o2) && IsUndef(o3));
        const QString text = TransformStatusMessage(c.status, c.source, c.target);
        EXPECT_TRUE(text.contains(QLatin1String(c.source)) && text.contains(QLatin1String(c.target)));
        // The system without a code is the one the message says has none.
        if (c.status == TransformStatus::NoEpsgCode) {
            EXPECT_TRUE(text.startsWith(QStringLiteral("Koordinatsystemet ") +
                                        QLatin1String(std::string(c.source) == "utm32" ? c.target : c.source) +
                                        QStringLiteral(" har ingen EPSG-kode")))
                << text.toStdString();
        }
    }
    EXPECT_EQ(recorder.calls, 0);
    setCrsTransformer(previous);

    double o1, o2, o3;
    // The code the suite's tables give System 34 Jylland is not in PROJ's data.
    EXPECT_EQ(TransformPointBetweenSystems("epsg:34003", "geo", 1, 2, 0, o1, o2, o3),
              TransformStatus::UnknownEpsgCode);
    EXPECT_TRUE(IsUndef(o1));
    EXPECT_EQ(TransformByEpsg(10160, 25832, false, 1, 2, 0, o1, o2, o3), TransformStatus::UnknownEpsgCode);
    EXPECT_TRUE(IsUndef(o1) && IsUndef(o2) && IsUndef(o3));
    EXPECT_TRUE(TransformStatusMessage(TransformStatus::Ok, "a", "b").isEmpty());
    EXPECT_TRUE(TransformStatusMessage(TransformStatus::NotSupported, "S34J", "utm32")
                    .contains(QStringLiteral("understøttes ikke")));
}

// A datum change without a real transformation (a "ballpark" offset) would move the point by
// about 100 m silently; ED50 → ETRS89 in Denmark must use a real one, as cs2cs does.
TEST_F(ReferenceSystems, DatumChangeIsNotABallparkOffset) {
    double e, n, z;
    const TransformStatus s = TransformByEpsg(23032, 25832, false, 500000, 6200000, 0, e, n, z);
    const auto reference =
        Cs2cs(QStringLiteral("EPSG:23032"), QStringLiteral("EPSG:25832"), {{500000, 6200000}});
    if (reference.empty()) GTEST_SKIP() << "cs2cs is not installed";
    ASSERT_EQ(s, TransformStatus::Ok);
    EXPECT_NEAR(e, reference[0][0], 0.01);
    EXPECT_NEAR(n, reference[0][1], 0.01);
    EXPECT_GT(std::hypot(e - 500000, n - 6200000), 50.0) << "no datum shift applied";
}

QStringList ProjSearchPaths() {
    QStringList paths;
    char** list = OSRGetPROJSearchPaths();
    for (char** p = list; p && *p; ++p)
        paths << QString::fromUtf8(*p);
    CSLDestroy(list);
    return paths;
}

// projInit gives PROJ exactly the one folder (a folder name with a Danish letter is passed as
// UTF-8), and transformations work again once the real folder is set.
TEST_F(ReferenceSystems, ProjInitSetsTheSearchPath) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QStringLiteral("/prøj");
    EXPECT_EQ(projInit(folder), 0);
    EXPECT_TRUE(ProjReady());
    EXPECT_TRUE(Logged(">> projInitF"));
    EXPECT_TRUE(Logged("<< projInitF"));
    EXPECT_EQ(ProjSearchPaths(), QStringList{folder});

    EXPECT_EQ(projInit(QStringLiteral("/usr/share/proj")), 0);
    EXPECT_EQ(ProjSearchPaths(), QStringList{QStringLiteral("/usr/share/proj")});
    double o1, o2, o3;
    EXPECT_EQ(TransformByEpsg(4326, 25832, false, 56, 9, 0, o1, o2, o3), TransformStatus::Ok);
    EXPECT_NEAR(o1, 500000, 1e-6);
    EXPECT_EQ(projInitStub(), 0);
}

TEST_F(ReferenceSystems, GdalMessagesGoToTheSuiteLog) {
    QTemporaryDir dir;
    const QByteArray missing = (dir.path() + QStringLiteral("/missing.tif")).toUtf8();
    EXPECT_EQ(gdal::OpenRaster(missing.constData(), GA_ReadOnly), nullptr);
    EXPECT_TRUE(Logged("GDAL error")) << "GDAL's message was not routed";
}

} // namespace
} // namespace kvp
