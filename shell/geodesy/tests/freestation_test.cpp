// Free stations and set-up computations against outside solutions: a network made by PROJ's
// cct from a known station and rotation, the weighted least squares solved again by numpy
// (data/lsq_oracle.py), PROJ's point scale for the distance reduction.
#include "shell/geodesy/freestation.h"
#include "shell/geodesy/setupcomputations.h"

#include "common/data/suitestate.h"
#include "common/geometry/angle_units.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace kvp::geodesy {
namespace {

constexpr double pi = std::numbers::pi;

QString RunTool(const QString& program, const QStringList& args, const QString& input) {
    QProcess p;
    p.start(program, args);
    p.waitForStarted();
    p.write(input.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QList<double> Numbers(const QString& text) {
    QList<double> v;
    for (const QString& f : text.simplified().split(u' ', Qt::SkipEmptyParts))
        v << f.toDouble();
    return v;
}

// A station at the local origin sighting six points; the project system is the local one
// rotated by 3600" clockwise (every bearing 1.1111 gon larger) and shifted by cct.
struct Network {
    double trueE = 0, trueN = 0;
    double orientation = 0; // radians
    std::vector<FreeStationSighting> sightings;
};

Network MakeNetwork(double dirNoiseGon, double distNoise) {
    const QStringList helmert = {"-d", "8", "+proj=helmert", "+x=6000.25", "+y=2500.5", "+theta=3600"};
    QRandomGenerator rng(99);
    QString input = QStringLiteral("0 0 0 0\n");
    std::vector<std::pair<double, double>> local; // bearing (rad), distance
    for (int i = 0; i < 6; ++i) {
        const double t = 2 * pi * i / 6 + 0.3 * rng.generateDouble(), d = 40 + 150 * rng.generateDouble();
        local.push_back({t, d});
        input +=
            QStringLiteral("%1 %2 0 0\n").arg(d * std::sin(t), 0, 'f', 8).arg(d * std::cos(t), 0, 'f', 8);
    }
    QStringList lines = RunTool(QStringLiteral("cct"), helmert, input).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 7);
    Network net;
    const QList<double> st = Numbers(lines[0]);
    net.trueE = st[0];
    net.trueN = st[1];
    net.orientation = 3600.0 / 3600 * pi / 180;
    for (int i = 0; i < 6; ++i) {
        const QList<double> p = Numbers(lines[i + 1]);
        FreeStationSighting s;
        s.first = p[0];
        s.second = p[1];
        s.rph = RadToAngle(local[std::size_t(i)].first) + dirNoiseGon * (rng.generateDouble() - 0.5);
        s.vph = 100;
        s.aph = local[std::size_t(i)].second + distNoise * (rng.generateDouble() - 0.5);
        net.sightings.push_back(s);
    }
    return net;
}

// The Helmert start of the window: local coordinates of the sightings fitted onto the fixed
// points.
void HelmertStart(const Network& net, SetupState& s) {
    s.sightings.clear();
    for (const FreeStationSighting& f : net.sightings) {
        Observation o;
        o.rph = f.rph;
        o.vph = f.vph;
        o.aph = f.aph;
        o.shph = 0;
        o.xp = f.first;
        o.yp = f.second;
        s.sightings.push_back(o);
    }
    calcOpstLocal(s, 0);
    double meanError = 0, scale = 0;
    ASSERT_TRUE(FitFreeStation(s, meanError, scale));
}

class FreeStationTest : public ::testing::Test {
  protected:
    void SetUp() override { resetSuite(); }
};

TEST_F(FreeStationTest, RecoversCctStationByTransformationAndAdjustment) {
    const Network net = MakeNetwork(0, 0);
    SetupState s;
    HelmertStart(net, s);
    EXPECT_NEAR(s.stationE, net.trueE, 1e-3);
    EXPECT_NEAR(s.stationN, net.trueN, 1e-3);
    // The fit's rotation turns bearings the other way round from its coefficients.
    EXPECT_NEAR(std::atan2(-s.setupHelmertB, s.setupHelmertA), net.orientation, 1e-7);

    double n = s.stationN + 0.3, e = s.stationE - 0.2, orientation = 0;
    const FreeStationResult r = Friopst(n, e, undefReal, net.sightings.data(), 6, 1, 1, orientation);
    ASSERT_FALSE(r.failed);
    EXPECT_NEAR(e, net.trueE, 1e-3);
    EXPECT_NEAR(n, net.trueN, 1e-3);
    EXPECT_NEAR(RadToAngle(orientation), RadToAngle(net.orientation), 1e-4); // 0.1 mgon
}

// With noise the adjustment equals numpy's weighted least squares; doubling both repetition
// counts keeps the station and the coordinates' mean errors and multiplies the unit-weight
// error by √2.
TEST_F(FreeStationTest, NoisyAdjustmentEqualsNumpyAndScalesWithRepetitions) {
    const Network net = MakeNetwork(0.002, 0.004);
    SetupState s;
    HelmertStart(net, s);
    double n1 = s.stationN, e1 = s.stationE, o1 = 0;
    const FreeStationResult r1 = Friopst(n1, e1, undefReal, net.sightings.data(), 6, 1, 1, o1);
    double n2 = s.stationN, e2 = s.stationE, o2 = 0;
    const FreeStationResult r2 = Friopst(n2, e2, undefReal, net.sightings.data(), 6, 2, 2, o2);
    ASSERT_FALSE(r1.failed);
    ASSERT_FALSE(r2.failed);
    EXPECT_NEAR(e2, e1, 1e-9);
    EXPECT_NEAR(n2, n1, 1e-9);
    EXPECT_NEAR(r2.unitWeightError / r1.unitWeightError, std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(r2.meanErrorE, r1.meanErrorE, 1e-12);
    EXPECT_NEAR(r2.meanErrorN, r1.meanErrorN, 1e-12);

    // The same weights in radians and metres: directions (0.1·10 cc)² + centring 1 cm over
    // the distance; distances (5 ppm)² + (1 cm)².
    const double mgonPerRad = 200000 / pi;
    QString input = QStringLiteral("S %1 %2\n").arg(s.stationE, 0, 'f', 9).arg(s.stationN, 0, 'f', 9);
    for (const FreeStationSighting& f : net.sightings) {
        const double d = std::hypot(f.first - e1, f.second - n1) * 1000;
        const double wdir = 1 / (1.0 + std::pow(mgonPerRad, 2) * 100 / (d * d)) * mgonPerRad * mgonPerRad;
        const double wdist = 1 / (std::pow(5e-6, 2) * d * d + 100) * 1e6;
        input += QStringLiteral("O %1 %2 %3 %4 %5 %6\n")
                     .arg(f.first, 0, 'f', 9)
                     .arg(f.second, 0, 'f', 9)
                     .arg(AngleToRad(f.rph), 0, 'g', 17)
                     .arg(f.aph, 0, 'f', 9)
                     .arg(wdir, 0, 'g', 17)
                     .arg(wdist, 0, 'g', 17);
    }
    const QList<double> o =
        Numbers(RunTool("/usr/bin/python3", {KVP_TEST_DATA_DIR "/lsq_oracle.py", "freestation"}, input));
    ASSERT_EQ(o.size(), 4);
    EXPECT_NEAR(e1, o[0], 1e-5);
    EXPECT_NEAR(n1, o[1], 1e-5);
    EXPECT_NEAR(o1, o[2], 1e-7);
    EXPECT_NEAR(r1.unitWeightError, o[3], 1e-3 * o[3]);
}

// Two points with direction and distance: four equations, one degree of freedom.
TEST_F(FreeStationTest, TwoPointsGiveOneDegreeOfFreedom) {
    Network net = MakeNetwork(0.003, 0.005);
    net.sightings.resize(2);
    double n = net.trueN + 0.05, e = net.trueE - 0.05, o = 0;
    const FreeStationResult r = Friopst(n, e, undefReal, net.sightings.data(), 2, 1, 1, o);
    ASSERT_FALSE(r.failed);
    EXPECT_NEAR(e, net.trueE, 0.01);
    EXPECT_NEAR(n, net.trueN, 0.01);
    EXPECT_GT(r.unitWeightError, 0);

    // A fixed point on the station and more than 20 points fail.
    FreeStationSighting onStation = net.sightings[0];
    onStation.first = e;
    onStation.second = n;
    double n2 = n, e2 = e, o2 = 0;
    EXPECT_TRUE(Friopst(n2, e2, undefReal, &onStation, 1, 1, 1, o2).failed);
    std::vector<FreeStationSighting> many(21, net.sightings[1]);
    EXPECT_TRUE(Friopst(n2, e2, undefReal, many.data(), 21, 1, 1, o2).failed);
}

TEST_F(FreeStationTest, ResectionsFindTheStation) {
    const double E = 1234.5, N = 6789.25, ori = 0.7;
    const double pe[3] = {1300, 1200, 1150}, pn[3] = {6850, 6900, 6700};
    double dirs[3], dist[3];
    for (int i = 0; i < 3; ++i) {
        double t = std::atan2(pe[i] - E, pn[i] - N) - ori;
        if (t < 0) t += 2 * pi;
        dirs[i] = RadToAngle(t);
        dist[i] = std::hypot(pe[i] - E, pn[i] - N);
    }
    double n = 0, e = 0;
    ASSERT_TRUE(ResectThreePoints(pn, pe, dirs, n, e));
    EXPECT_NEAR(e, E, 1e-6);
    EXPECT_NEAR(n, N, 1e-6);
    for (int known = 0; known < 2; ++known) {
        double d2[2] = {known == 0 ? dist[0] : undefReal, known == 1 ? dist[1] : undefReal};
        ASSERT_TRUE(ResectTwoPoints(pn, pe, dirs, d2, n, e)) << known;
        EXPECT_NEAR(e, E, 1e-6) << known;
        EXPECT_NEAR(n, N, 1e-6) << known;
    }
    const double same[3] = {6850, 6850, 6700}, sameE[3] = {1300, 1300, 1150};
    EXPECT_FALSE(ResectThreePoints(same, sameE, dirs, n, e));
}

// The distance reduction: the projection's point scale at the line's middle (PROJ) in a UTM
// project, whatever the axis order; the mean-height reduction only when setting 170 is yes.
TEST_F(FreeStationTest, ReducedDistanceCarriesProjectionScaleAndHeightReduction) {
    suite().coordSystem = QStringLiteral("UTM");
    suite().utmZone = QStringLiteral("32");
    const double e1 = 712000, e2 = 712100, n1 = 6170000, n2 = 6170000;
    const QString geo = RunTool("invproj", {"-f", "%.10f", "+proj=utm", "+zone=32", "+ellps=GRS80"},
                                QStringLiteral("%1 %2\n").arg((e1 + e2) / 2, 0, 'f', 3).arg(n1, 0, 'f', 3));
    const QString scaleText = RunTool("proj", {"-S", "+proj=utm", "+zone=32", "+ellps=GRS80"}, geo);
    // proj -S appends <h k s omega a b> to the coordinates; k is the point scale along parallels.
    const QString inside = scaleText.section(u'<', 1).section(u'>', 0, 0);
    const double k = inside.simplified().split(u' ')[1].toDouble();
    ASSERT_GT(k, 0.999);
    suite().tovrPar[170].value = QStringLiteral("NEJ");
    for (const char* order : {"NW", "NE", "EN"}) {
        suite().axisOrder = QString::fromLatin1(order);
        EXPECT_NEAR(ReduceDistance(false, 100, pi / 2, n1, e1, undefReal, n2, e2, undefReal) / 100, k, 2e-6)
            << order;
    }
    suite().axisOrder = QStringLiteral("NW");
    const double scale = ReduceDistance(false, 100, pi / 2, n1, e1, undefReal, n2, e2, undefReal) / 100;
    const struct {
        const char* setting;
        double expected; // without the projection's scale
    } cases[] = {{"JA", 100 * (1 - 500 / 6378388.0)}, {"NEJ", 100}};
    for (const auto& c : cases) {
        suite().tovrPar[170].value = QString::fromLatin1(c.setting);
        EXPECT_NEAR(ReduceDistance(true, 100, pi / 2, n1, e1, 400, n2, e2, 600), c.expected, 1e-9)
            << c.setting;
        EXPECT_NEAR(ReduceDistance(false, 100, pi / 2, n1, e1, 400, n2, e2, 600), c.expected * scale, 1e-9)
            << c.setting;
    }
}

// Orientation candidates on both sides of zero average on one side in every angle unit: a
// candidate one unit below the full circle is taken a full circle lower.
TEST_F(FreeStationTest, OrientationAveragesAcrossZeroInEveryUnit) {
    for (const char* unit : {"400 GON", "360 GRAD", "360 GMS"}) {
        SCOPED_TRACE(unit);
        suite().angleUnit = QString::fromLatin1(unit);
        SetupState s;
        // bearing, reading: candidates -0.01, +0.01 and 2π - 0.01 - 2π = +0.01 rad.
        const struct {
            double bearing, reading;
        } sightings[] = {{0.1745329, 0.1845329}, {1.7453293, 1.7353293}, {0.001, 2 * pi - 0.009}};
        for (const auto& c : sightings) {
            Observation o;
            o.xp = 100 * std::sin(c.bearing);
            o.yp = 100 * std::cos(c.bearing);
            o.rph = RadToAngle(c.reading);
            s.sightings.push_back(o);
        }
        bool nearZero = false, nearFull = false;
        calcOpstCheckAng0(s, 0, 0, nearZero, nearFull);
        EXPECT_TRUE(nearZero);
        EXPECT_TRUE(nearFull);
        double orientation = 0, scale = 0;
        calcOpstPar(s, nearZero, nearFull, 0, 0, orientation, scale);
        EXPECT_NEAR(orientation, 0.01 / 3, 1e-8);
        EXPECT_NEAR(s.sightings[2].rafv1, 0.01 - 0.01 / 3, 1e-8);
    }
}

} // namespace
} // namespace kvp::geodesy
