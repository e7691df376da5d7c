// The load of a polar detail survey and its set-ups computed, on the demo project's
// observation file and fixed points.
#include "shell/geodesy/freestation.h"
#include "shell/geodesy/observationfile.h"

#include "common/data/suitestate.h"
#include "common/geometry/angle_units.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>

namespace kvp::geodesy {
namespace {

// Loads the demo project's survey and checks the grouping into set-ups, the station computation
// and the values single records carry. The fixture resets the shared suite state and fills one
// SetupState, fixed points before observations; each set-up is then a range of indexes into one
// common observation list. The computing test picks a set-up's sightings by their fixed point
// index and goes on through station info, local coordinates and orientation to the detail points.
// The input check stands apart and needs no loaded survey.
const QString demo = QStringLiteral(KVP_SOURCE_DIR "/demo/");

class ObservationFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        suite().axisOrder = QStringLiteral("NE"); // the demo project's UTM
        ReadFixPointCatalogues(s, {demo + "fix.pkt", demo + "findes-ikke.pkt"});
        rows = ReadObservationFile(s, demo + "polar.obs");
    }
    SetupState s;
    std::vector<SetupRow> rows;
};

TEST_F(ObservationFileTest, GroupsTheDemoSurveyIntoSetups) {
    ASSERT_EQ(s.fixPoints.size(), 6u);
    EXPECT_EQ(s.fixPoints[0].xp, 575010.0); // the east-type coordinate first, whatever the order
    ASSERT_EQ(rows.size(), 2u);
    // Joins a row's columns into one string, so that a failing comparison shows the whole row.
    const auto text = [](const SetupRow& r) {
        return QStringList{
            r.index,   r.mark,         r.number, r.code, r.instrumentHeight.trimmed(), r.observationCount,
            r.fixKind, r.sightingKinds}
            .join(u'|')
            .toStdString();
    };
    EXPECT_EQ(text(rows[0]), "1|*|100|ST|1.55|6|XYZ|3-0-0");
    EXPECT_EQ(text(rows[1]), "2|*|200|FRI|1.60|7|-|4-0-0");
    // Both bounds are inclusive: 6 to 12 gives the 7 observations of the row, straight after the 6
    // of the first set-up.
    EXPECT_EQ(s.setups[1].obsIdx1, 6);
    EXPECT_EQ(s.setups[1].obsIdx2, 12);
    EXPECT_EQ(s.infoLines.size(), 2u);
    // One past the last observation index, 12: this info line stands after the whole survey.
    EXPECT_EQ(s.infoLines[1].position, 13);
}

// The known station: orientation and detail points; the free station: by the fit and by the
// adjustment.
TEST_F(ObservationFileTest, ComputesKnownAndFreeStations) {
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const geodesy::Setup& setup = s.setups[std::size_t(k)];
        s.currentSetup = k;
        // Without clearing, the second set-up's adjustment would also get the sightings of the
        // first.
        s.sightings.clear();
        for (int i = setup.obsIdx1; i <= setup.obsIdx2; ++i)
            if (s.observations[std::size_t(i)].fiksIdx >= 0)
                s.sightings.push_back(s.observations[std::size_t(i)]);
        getOpstInfo(s);
        calcOpstLocal(s, setup.stahd);
        double e = setup.xp, n = setup.yp, orientation = 0;
        if (k == 0) {
            bool nearZero = false, nearFull = false;
            // Finds the two flags that calcOpstPar takes as input, so it has to run before it.
            calcOpstCheckAng0(s, e, n, nearZero, nearFull);
            double scale = 0;
            calcOpstPar(s, nearZero, nearFull, e, n, orientation, scale);
            EXPECT_NEAR(RadToAngle(orientation), 37.1234, 1e-4);
            EXPECT_NEAR(scale, 1, 2e-5);
        } else {
            double meanError = 0, scale = 0;
            ASSERT_TRUE(FitFreeStation(s, meanError, scale));
            std::vector<FreeStationSighting> points;
            for (const Observation& o : s.sightings)
                points.push_back({o.xp, o.yp, o.zp, o.rph, o.vph, o.aph});
            e = s.stationE;
            n = s.stationN;
            // Friopst takes n before e, the reverse of calcOpstPar and calcDetail; on entry they
            // hold the station found by the fit.
            const FreeStationResult r = Friopst(n, e, undefReal, points.data(), int(points.size()), setup.arr,
                                                setup.ara, orientation);
            ASSERT_FALSE(r.failed);
            EXPECT_NEAR(e, 575080.0, 1e-3);
            EXPECT_NEAR(n, 6224050.0, 1e-3);
            EXPECT_NEAR(RadToAngle(orientation), 312.5, 1e-4);
        }
        calcDetail(s, k == 1, false, true, e, n, k == 0 ? setup.zp : 19.5, setup.stahd, orientation,
                   undefReal);
        // Third observation from the end: index 3 in the first set-up, 10 in the second.
        const Observation& first = s.observations[std::size_t(setup.obsIdx2 - 2)];
        EXPECT_NEAR(first.xp, k == 0 ? 575020.0 : 575090.0, 2e-3);
        EXPECT_NEAR(first.yp, k == 0 ? 6224030.0 : 6224070.0, 2e-3);
        EXPECT_NEAR(first.zp, k == 0 ? 20.6 : 19.2, 5e-3);
    }
}

// Info values come from the field after the record type; double-prism sections by type or
// by text; a station straight after a station has no observations; unreadable values are
// undefined.
TEST_F(ObservationFileTest, InfoLinesAndSectionsCarryTheirValues) {
    const QStringList lines = {
        " 2 A",
        " 2 B",
        " 22 0.05",
        " 3 P1 K 10 100 1.5 20.000 0 0",
        " 3 P2 K 10 100 0 20.000 0 0",
        " 23 0",
        " 8 STARTDP",
        " 3 P3 K 10 100 0 xx 0 0",
        " 8 SLUTDP",
        " 25 1.25",
        " 26 17",
        " 4 P4 K 10 100 1.5 20 0 0",
    };
    // The fixture has already loaded 2 set-ups and 13 observations; the sizes below hold only if
    // this read replaces them.
    ReadObservationLines(s, lines);
    ASSERT_EQ(s.setups.size(), 2u);
    // An empty set-up has obsIdx2 one below obsIdx1, so the usual count formula gives 0.
    EXPECT_EQ(s.setups[0].obsIdx2 - s.setups[0].obsIdx1 + 1, 0);
    ASSERT_EQ(s.observations.size(), 4u);
    const auto& o = s.observations;
    EXPECT_NEAR(o[0].det_offset, 0.05, 1e-9);
    // P1 and P2 follow record 22, P3 lies between STARTDP and SLUTDP, and P4 comes after the
    // section has ended.
    EXPECT_TRUE(o[0].detdob && o[1].detdob && o[2].detdob && !o[3].detdob);
    EXPECT_NEAR(o[2].det_offset, 0, 1e-9);
    // P3 has "xx" in its distance field; the observation is kept and only the distance becomes
    // undefined.
    EXPECT_TRUE(IsUndef(o[2].aph));
    EXPECT_NEAR(o[3].jt_dybde, 1.25, 1e-9);
    EXPECT_EQ(o[3].jt_prec, 17);
    EXPECT_TRUE(IsUndef(o[3].rval1));
}

TEST(SurveyInputCheck, SaysWhatIsMissing) {
    QTemporaryDir dir;
    EXPECT_EQ(CheckSurveyInput("  ", demo + "polar.obs"),
              QStringLiteral("Der skal angives navn på resultatfil"));
    // The temporary directory is new and empty, so this observation file cannot exist.
    EXPECT_EQ(CheckSurveyInput("res.res", dir.filePath("ingen.obs")),
              QStringLiteral("Observationskatalog findes ikke"));
    EXPECT_EQ(CheckSurveyInput("res.res", demo + "polar.obs"), QString());
}

} // namespace
} // namespace kvp::geodesy
