// A polar detail survey computed set-up by set-up on the demo project: the known and the free
// station, the walk to the end of the run and the two files it writes.
#include "shell/geodesy/polarsurveyrun.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "common/geometry/angle_units.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace kvp::geodesy {
namespace {

const QString demo = QStringLiteral(KVP_SOURCE_DIR "/demo/");

QStringList FileLines(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString t = platform::decodeCp1252(f.readAll());
    t.chop(2);
    return t.split(QStringLiteral("\r\n"));
}

// The point line of number in the catalogue's lines, parsed.
bool FindPoint(const QStringList& lines, const QString& number, PointFields& f) {
    for (const QString& l : lines)
        if (ParsePointRecord(l, f) && f.number == number) return true;
    return false;
}

class PolarSurveyRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        suite().axisOrder = QStringLiteral("NE");
        ASSERT_TRUE(dir.isValid());
    }
    SurveyInput Input(const QString& observations = demo + "polar.obs") const {
        SurveyInput in;
        in.catalogueNames = {QStringLiteral("fix.pkt")};
        in.cataloguePaths = {demo + "fix.pkt"};
        in.observationName = QStringLiteral("polar.obs");
        in.observationPath = observations;
        in.newCatalogueName = QStringLiteral("ny.pkt");
        in.resultName = QStringLiteral("ny.res");
        in.resultPath = dir.filePath(QStringLiteral("ny.res"));
        return in;
    }
    QTemporaryDir dir;
};

TEST_F(PolarSurveyRunTest, RunOverBothSetupsWritesCatalogueAndResult) {
    for (int method = 1; method <= 2; ++method) {
        SCOPED_TRACE(method);
        PolarSurveyRun run;
        SurveyInput in = Input();
        in.freeStationMethod = method;
        ASSERT_EQ(run.Load(in).size(), 2u);
        run.allSetupsMode = true;
        run.ShowSetup(0);
        EXPECT_TRUE(run.stationFound);
        EXPECT_FALSE(run.isFreeStationSetup());
        ASSERT_TRUE(run.ComputeStation(false));
        EXPECT_EQ(run.outcome, StationOutcome::Known);
        EXPECT_NEAR(RadToAngle(run.result.orientation), 37.1234, 1e-4);
        EXPECT_NEAR(run.result.computedScale, 1, 2e-5);
        run.ComputeDetailPoints(QStringLiteral("demo"));
        EXPECT_EQ(run.pointsComputed, 3);
        ASSERT_TRUE(run.Next());

        EXPECT_EQ(run.state.currentSetup, 1);
        EXPECT_TRUE(run.isFreeStationSetup());
        ASSERT_TRUE(run.ComputeStation(false));
        EXPECT_EQ(run.outcome, method == 1 ? StationOutcome::Transformation : StationOutcome::Adjustment);
        EXPECT_NEAR(run.state.stationE, 575080.0, 1e-3);
        EXPECT_NEAR(run.state.stationN, 6224050.0, 1e-3);
        EXPECT_NEAR(run.setup().xp, 575080.0, 1e-3);
        if (method == 2) {
            EXPECT_GE(run.result.unitWeightError, 0);
        }
        // The fit's residuals are what is left of each sighting after the fit.
        double first = 0, second = 0;
        run.FitResiduals(run.state.sightings[0], first, second);
        EXPECT_NEAR(first, 0, 5e-3);
        EXPECT_NEAR(second, 0, 5e-3);
        run.ComputeDetailPoints(QStringLiteral("demo"));
        EXPECT_EQ(run.pointsComputed, 6);
        EXPECT_FALSE(run.Next()); // the last set-up ends the run

        const QString catalogue = dir.filePath(QStringLiteral("ny.pkt"));
        ASSERT_TRUE(run.FinishRun(catalogue, false));
        EXPECT_TRUE(run.runFinished);
        const QStringList lines = FileLines(catalogue);
        ASSERT_GE(lines.size(), 2);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral(" 8 1==> Polær detailmåling")));
        PointFields p;
        ASSERT_TRUE(FindPoint(lines, QStringLiteral("1001"), p));
        EXPECT_NEAR(p.y, 575020.0, 2e-3);
        EXPECT_NEAR(p.x, 6224030.0, 2e-3);
        ASSERT_TRUE(FindPoint(lines, QStringLiteral("2001"), p));
        EXPECT_NEAR(p.y, 575090.0, 2e-3);
        EXPECT_NEAR(p.x, 6224070.0, 2e-3);
        const QStringList result = FileLines(in.resultPath);
        EXPECT_TRUE(result.contains(QStringLiteral(" Observationskatalog : polar.obs")));
        EXPECT_TRUE(result.contains(QStringLiteral(" Fri opstilling")));
        QFile::remove(catalogue);
        QFile::remove(in.resultPath);
    }
}

// "Nulstil" makes a known station unknown: with its sightings it is then found as a free
// station at the fixed point's place.
TEST_F(PolarSurveyRunTest, ResetKnownStationComputesItAsFree) {
    PolarSurveyRun run;
    run.Load(Input());
    run.ShowSetup(0);
    run.ResetStation();
    ASSERT_TRUE(run.ComputeStation(false));
    EXPECT_EQ(run.outcome, StationOutcome::Transformation);
    EXPECT_NEAR(run.state.stationE, 575000.0, 2e-3);
    EXPECT_NEAR(run.state.stationN, 6224000.0, 2e-3);

    // A known station's instrument height adjusted and back gives the height read.
    run.ShowSetup(0);
    EXPECT_FALSE(run.AdjustInstrumentHeight(true)); // no height check yet
    ASSERT_TRUE(run.ComputeStation(false));
    const double read = run.setup().stahd;
    ASSERT_TRUE(run.AdjustInstrumentHeight(true));
    EXPECT_NE(run.setup().stahd, read);
    ASSERT_TRUE(run.AdjustInstrumentHeight(false));
    EXPECT_DOUBLE_EQ(run.setup().stahd, read);
}

// A set-up without sightings on an unknown station: local coordinates about the origin, never
// about the undefined value, and the station does not become a fixed point without place.
TEST_F(PolarSurveyRunTest, SetupWithoutSightingsGivesLocalCoordinates) {
    const QString obs = dir.filePath(QStringLiteral("lokal.obs"));
    QFile f(obs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(" 2 900         ST         1.500    1    1    0    0\r\n"
            " 3 D1          HJ          100.0000  100.0000  1.500    10.000   0.000   0.000\r\n");
    f.close();
    PolarSurveyRun run;
    run.Load(Input(obs));
    run.ShowSetup(0);
    EXPECT_TRUE(run.state.sightings.empty());
    EXPECT_EQ(run.state.detailCount, 1);
    const std::size_t fixed = run.state.fixPoints.size();
    run.ComputeDetailPoints(QStringLiteral("demo"));
    const Observation& d = run.state.observations[0];
    EXPECT_NEAR(d.xp, 10.0, 1e-9);
    EXPECT_NEAR(d.yp, 0.0, 1e-9);
    EXPECT_EQ(run.state.fixPoints.size(), fixed);
}

// The free station of the demo survey from directions alone (three fixed points), and from
// two directions with one distance.
TEST_F(PolarSurveyRunTest, ResectionsFindTheFreeStation) {
    const struct {
        const char* lines;
        StationOutcome outcome;
    } cases[] = {
        {" 2 200         FRI        1.600    2    2    1    1\r\n"
         " 3 F2          FIX         178.4666   99.8199  1.500\r\n"
         " 3 F3          FIX         279.5833   98.6841  1.500\r\n"
         " 3 F4          FIX         119.7829  100.4328  1.500\r\n",
         StationOutcome::ThreeDirections},
        {" 2 200         FRI        1.600    2    2    1    1\r\n"
         " 3 F2          FIX         178.4666   99.8199  1.500    70.711   0.000   0.000\r\n"
         " 3 F3          FIX         279.5833   98.6841  1.500\r\n",
         StationOutcome::TwoDirectionsOneDistance},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.outcome));
        const QString obs = dir.filePath(QStringLiteral("resektion.obs"));
        QFile f(obs);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.lines);
        f.close();
        PolarSurveyRun run;
        run.Load(Input(obs));
        run.ShowSetup(0);
        EXPECT_FALSE(run.isFreeStationSetup());
        ASSERT_TRUE(run.ComputeStation(false));
        EXPECT_EQ(run.outcome, c.outcome);
        EXPECT_NEAR(run.setup().xp, 575080.0, 5e-3);
        EXPECT_NEAR(run.setup().yp, 6224050.0, 5e-3);
        EXPECT_NEAR(RadToAngle(run.result.orientation), 312.5, 5e-3);
    }
}

// Scale 1 chosen for the project holds the free station's fit at scale 1 from the first
// set-up on; the fitted scale is still reported. Scale from the observations leaves it free.
TEST_F(PolarSurveyRunTest, ProjectScaleOneHoldsTheFitAtOne) {
    for (const char* mode : {"1", "2"}) {
        SCOPED_TRACE(mode);
        suite().tovrPar[43].value = QString::fromLatin1(mode);
        PolarSurveyRun run;
        run.Load(Input());
        run.ShowSetup(1);
        ASSERT_TRUE(run.ComputeStation(false));
        const double a = run.state.setupHelmertA, b = run.state.setupHelmertB;
        const double fitted = run.result.helmertScale;
        EXPECT_NE(fitted, 1.0);
        EXPECT_NEAR(std::hypot(a, b), *mode == '1' ? 1.0 : fitted, 1e-12);
    }
}

// Two runs of one load, each for one set-up: replaced, the catalogue keeps the first run's
// points; appended (new points as fixed points, sorted), no point is written twice.
TEST_F(PolarSurveyRunTest, SecondRunOfALoadNeitherLosesNorRepeatsPoints) {
    const QString catalogue = dir.filePath(QStringLiteral("ny.pkt"));
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append);
        QFile::remove(catalogue);
        suite().tovrPar[45].value = append ? QStringLiteral("2") : QStringLiteral("1");
        SurveyInput in = Input();
        in.appendCatalogue = append;
        PolarSurveyRun run;
        run.Load(in);
        for (int k = 0; k < 2; ++k) {
            run.ShowSetup(k);
            ASSERT_TRUE(run.ComputeStation(false));
            run.ComputeDetailPoints(QStringLiteral("demo"));
            EXPECT_FALSE(run.Next());
            ASSERT_TRUE(run.FinishRun(catalogue, true));
        }
        const QStringList lines = FileLines(catalogue);
        for (const char* number : {"1001", "2001", "200"}) {
            if (!append && QLatin1String(number) == QLatin1String("200")) continue; // stations: mode 2 only
            int count = 0;
            PointFields p;
            for (const QString& l : lines)
                count += ParsePointRecord(l, p) && p.number == QLatin1String(number);
            EXPECT_EQ(count, 1) << number;
        }
        EXPECT_EQ(lines.count(lines[1]), 1); // the header once
    }
}

// A station neither known nor computable (one sighting with a direction only).
TEST_F(PolarSurveyRunTest, UncomputableStationIsNotFound) {
    const QString obs = dir.filePath(QStringLiteral("en.obs"));
    QFile f(obs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(" 2 901         ST         1.500    1    1    0    0\r\n"
            " 3 F1          FIX         100.0000  100.0000  1.500\r\n"
            " 3 D1          HJ          100.0000  100.0000  1.500    10.000   0.000   0.000\r\n");
    f.close();
    PolarSurveyRun run;
    run.Load(Input(obs));
    run.ShowSetup(0);
    EXPECT_FALSE(run.ComputeStation(false));
    EXPECT_EQ(run.stationStatusText(),
              QStringLiteral("Opstillingspunkt er ikke fundet og kan ikke beregnes"));
}

} // namespace
} // namespace kvp::geodesy
