// Moving the drawing between reference systems, checked against PROJ's cs2cs on the same
// points: projected systems as easting/northing, "geo" as degrees.
#include "editor/calc/core/systemtransform.h"

#include "common/data/suitestate.h"
#include "common/geometry/reference_systems.h"
#include "editor/procedures/tests/drawingfixture.h"

#include <QProcess>
#include <QStandardPaths>

#include <random>

namespace kvp {
namespace {

// cs2cs on "a b" lines in each system's authority order (latitude first for 4258/4326).
std::vector<std::pair<double, double>> cs2cs(int from, int to, const std::vector<std::pair<double, double>>& in) {
    // Runs the external program once for the whole list and returns one pair per answered line. A
    // timeout gives an empty result, which the caller notices by comparing sizes.
    QProcess p;
    p.start(QStringLiteral("cs2cs"), {QStringLiteral("-f"), QStringLiteral("%.10f"), QStringLiteral("EPSG:%1").arg(from),
                                      QStringLiteral("EPSG:%1").arg(to)});
    for (const auto& [a, b] : in) p.write(QByteArray::number(a, 'f', 10) + ' ' + QByteArray::number(b, 'f', 10) + '\n');
    // cs2cs reads until end of input, so without closing the channel it would not finish and the
    // wait below would run out.
    p.closeWriteChannel();
    std::vector<std::pair<double, double>> out;
    if (!p.waitForFinished(20000)) return out;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        // Simplifying turns tabs and repeated blanks into single spaces before the split. Fields
        // after the second, such as a height, are ignored, and the empty piece after the last
        // newline has too few fields to be taken.
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() >= 2) out.emplace_back(f[0].toDouble(), f[1].toDouble());
    }
    return out;
}

bool geographic(int epsg) { return epsg == 4326 || epsg == 4258; }

// Stored (xp, yp) from a position in the system's authority order, and back.
std::pair<double, double> stored(int epsg, std::pair<double, double> v) {
    // The drawing stores the east coordinate negated in xp and the north coordinate in yp.
    // Latitude comes first in the geographic systems, so (55, 10) becomes (-10, 55), while a
    // projected (550000, 6200000) becomes (-550000, 6200000).
    return geographic(epsg) ? std::pair{-v.second, v.first} : std::pair{-v.first, v.second};
}

class SystemTransform : public test::DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // PROJ stays initialised between tests in the same process, so it is set up just the first
        // time.
        if (!ProjReady()) projInit(QStringLiteral("/usr/share/proj"));
    }
};

TEST_F(SystemTransform, PointsAndTextsAgreeWithCs2cs) {
    if (QStandardPaths::findExecutable(QStringLiteral("cs2cs")).isEmpty()) GTEST_SKIP() << "cs2cs (proj-bin) missing";
    struct System {
        const char* name;
        int epsg;
        const char* axes;
    };
    // The axes column is the axis order that must be active before a drawing can be moved out of
    // that system; a wrong order is refused, as the refusal cases below show.
    const System systems[] = {{"UTM32", 25832, "NE"}, {"UTM33", 25833, "NE"}, {"DKTM1", 4093, "EN"},
                              {"DKTM2", 4094, "EN"},  {"DKTM3", 4095, "EN"},  {"DKTM4", 4096, "EN"},
                              {"GEO", 4326, "NE"}};
    // A fixed seed keeps the twelve positions the same from run to run. They are stored latitude
    // first, as EPSG:4326 expects.
    std::mt19937 random(29);
    std::uniform_real_distribution<double> lat(54.8, 57.6), lon(8.1, 12.6);
    std::vector<std::pair<double, double>> geo;
    for (int i = 0; i < 12; ++i) geo.emplace_back(lat(random), lon(random));

    for (const System& from : systems) {
        for (const System& to : systems) {
            if (from.epsg == to.epsg) continue;
            SCOPED_TRACE(std::string(from.name) + " -> " + to.name);
            // All pairs start from the same twelve positions. For a projected source they are
            // first carried into that system by cs2cs, so the drawing's input does not depend on
            // the code under test.
            const auto source = from.epsg == 4326 ? geo : cs2cs(4326, from.epsg, geo);
            // The suite's "geo" is EPSG:4326; cs2cs answers for ETRS89 (4258) must agree too.
            const auto expected = cs2cs(from.epsg, to.epsg == 4326 ? 4258 : to.epsg, source);
            // These stop the pair if cs2cs timed out or lost a line, since source[0] and
            // expected[i] are indexed below.
            ASSERT_EQ(source.size(), geo.size());
            ASSERT_EQ(expected.size(), geo.size());
            resetDrawing();
            axes(from.axes);
            for (const auto& v : source) {
                const auto [x, y] = stored(from.epsg, v);
                point("1", "100", x, y, 10.0);
            }
            // The text is placed exactly on the first point, so its expected position is
            // expected[0] and texts are shown to follow the same transformation as points.
            const auto [tx, ty] = stored(from.epsg, source[0]);
            text("Vej", "200", tx, ty);
            const SystemTransformResult r = transformDrawingBetweenSystems(d, QString::fromLatin1(from.name),
                                                                           QString::fromLatin1(to.name), false);
            ASSERT_EQ(r.outcome, SystemTransformOutcome::Done) << r.message.toStdString();
            // The units differ with the target: 1e-9 degrees is about 0.1 mm of latitude, while
            // projected coordinates are compared to 1 mm.
            const double tolerance = geographic(to.epsg) ? 1e-9 : 0.001;
            std::size_t i = 0;
            // The index follows the list, which relies on points being kept in the order they were
            // added.
            for (punkttype* p = d.pointHead; p; p = p->next, ++i) {
                const auto [ex, ey] = stored(to.epsg, expected[i]);
                EXPECT_NEAR(p->xp, ex, tolerance);
                EXPECT_NEAR(p->yp, ey, tolerance);
                EXPECT_EQ(p->zp, 10.0);
            }
            const auto [ex, ey] = stored(to.epsg, expected[0]);
            EXPECT_NEAR(d.textHead->xp, ex, tolerance);
            EXPECT_NEAR(d.textHead->yp, ey, tolerance);
            EXPECT_EQ(fake.undoLabels.size(), 1);
            // The recorded labels are cleared so that the next pair again counts a single undo
            // step for its own run.
            fake.undoLabels.clear();
        }
    }
}

TEST_F(SystemTransform, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        const char* axes;
        const char* source;
        const char* target;
        SystemTransformOutcome outcome;
        const char* message; // start of it
    };
    // The order of the checks shows in the S34J rows: under NE the run stops at the axis check,
    // and under NW it gets past it and fails because the pair is unsupported. A target of blanks
    // counts as no target and gives no message.
    const Case cases[] = {
        {"UTM under EN", "EN", "UTM32", "UTM33", SystemTransformOutcome::AxisMismatch,
         "Aktivt koordinatsystem skal være UTM"},
        {"KP2000 under NW", "NW", "KP2000J", "UTM32", SystemTransformOutcome::AxisMismatch,
         "Aktivt koordinatsystem skal være KP2000x"},
        {"DKTM under NE", "NE", "dktm2", "UTM32", SystemTransformOutcome::AxisMismatch,
         "Aktivt koordinatsystem skal være DKTMx"},
        {"S34 under NE", "NE", "S34J", "UTM32", SystemTransformOutcome::AxisMismatch,
         "Aktivt koordinatsystem skal være S34j/S34s/S34b"},
        {"S34J is not supported", "NW", "S34J", "UTM32", SystemTransformOutcome::Failed,
         "Transformation mellem S34J og UTM32 understøttes ikke"},
        {"S45B passes the axis check, then is not supported", "EN", "S45B", "UTM33",
         SystemTransformOutcome::Failed, "Transformation mellem S45B og UTM33"},
        {"a name without EPSG code", "NE", "UTM32", "utm32_ed50", SystemTransformOutcome::Failed,
         "Koordinatsystemet "},
        {"empty target", "NE", "UTM32", "  ", SystemTransformOutcome::NoTarget, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetDrawing();
        axes(c.axes);
        point("1", "100", -550000, 6200000, 5);
        point("2", "100", -551000, 6201000, 5);
        text("T", "200", -550500, 6200500);
        // Cleared after the objects are added, so that a set flag at the end can come only from
        // the transformation.
        d.drawingChanged = false;
        const SystemTransformResult r =
            transformDrawingBetweenSystems(d, QString::fromLatin1(c.source), QString::fromLatin1(c.target), true);
        EXPECT_EQ(r.outcome, c.outcome);
        // An empty expected text means here that no message may be given, so it needs its own
        // branch; startsWith would accept anything.
        if (*c.message)
            EXPECT_TRUE(r.message.startsWith(QString::fromUtf8(c.message))) << r.message.toStdString();
        else
            EXPECT_TRUE(r.message.isEmpty());
        // Compared exactly, because a refused run must not write the coordinates at all, not even
        // with a rounding difference.
        EXPECT_EQ(d.pointHead->xp, -550000);
        EXPECT_EQ(d.pointTail->yp, 6201000);
        EXPECT_EQ(d.textHead->xp, -550500);
        EXPECT_FALSE(d.drawingChanged);
        EXPECT_TRUE(fake.undoLabels.isEmpty());
    }
}

// A point PROJ refuses (far outside the zone's range) stops the run before the first one moves.
TEST_F(SystemTransform, APointProjRefusesStopsBeforeAnyChange) {
    axes("NE");
    point("1", "100", -550000, 6200000);
    point("2", "100", -1e12, 1e12);
    const SystemTransformResult r = transformDrawingBetweenSystems(d, QStringLiteral("UTM32"), QStringLiteral("GEO"), false);
    ASSERT_EQ(r.outcome, SystemTransformOutcome::Failed);
    EXPECT_FALSE(r.message.isEmpty());
    // The valid point comes first in the list, so a run that wrote each result as it went would
    // already have moved it when the second one failed.
    EXPECT_EQ(d.pointHead->xp, -550000);
    EXPECT_TRUE(fake.undoLabels.isEmpty());
}

TEST_F(SystemTransform, OrthogonalPointsStayAndHeightsAreKept) {
    axes("NE");
    punkttype* moved = point("1", "100", -550000, 6200000, 12.5);
    punkttype* ortho = point("2", "100", -550010, 6200010, 3);
    // A point marked orto is passed over: it keeps its coordinates and is not included in
    // r.points, which is therefore 1 of 2. The lower-case system names in the call are accepted as
    // well.
    ortho->orto = true;
    const SystemTransformResult r = transformDrawingBetweenSystems(d, QStringLiteral("utm32"), QStringLiteral("utm33"), true);
    ASSERT_EQ(r.outcome, SystemTransformOutcome::Done);
    EXPECT_EQ(r.points, 1);
    EXPECT_NE(moved->xp, -550000);
    EXPECT_EQ(moved->zp, 12.5);
    EXPECT_EQ(ortho->xp, -550010);
    EXPECT_EQ(ortho->yp, 6200010);
}

TEST_F(SystemTransform, SwitchingTheProjectSystem) {
    struct Case {
        const char* target;
        const char* system;
        const char* zone;
        const char* axes;
    };
    const Case cases[] = {{"utm33", "UTM", "33", "NE"}, {"utm32", "UTM", "32", "NE"}, {"dktm2", "DKTM2", "32", "EN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // The suite state is shared by the whole process, so it is reset for each target to keep
        // one switch from affecting the next.
        resetSuite();
        // The parameter holds 32 in all three cases, so the zone 33 expected for utm33 has to come
        // from the target name.
        suite().tovrPar[240].value = QStringLiteral("32");
        switchProjectSystem(QString::fromLatin1(c.target));
        EXPECT_EQ(suite().coordSystem, QString::fromLatin1(c.system));
        // The zone is trimmed because blanks around the number do not matter to this check.
        EXPECT_EQ(suite().utmZone.trimmed(), QString::fromLatin1(c.zone));
        EXPECT_EQ(suite().axisOrder, QString::fromLatin1(c.axes));
        // For UTM the preset name is the system joined with its zone, such as UTM33. For the
        // others the system name already holds the number, as in DKTM2, and is used alone.
        EXPECT_EQ(presetSourceSystem(), QString::fromLatin1(c.system) == QLatin1String("UTM")
                                            ? QStringLiteral("UTM") + QString::fromLatin1(c.zone)
                                            : QString::fromLatin1(c.system));
    }
}

TEST_F(SystemTransform, NationalConversionChecksThenSaysNotSupported) {
    struct Case {
        const char* axes;
        int zone, direction;
        bool selected;
        const char* message;
    };
    // The rows follow the order of the checks: a selection first, then the axis order, then
    // whether the pair is supported. Zone and direction together pick the systems: 1 and 1 is
    // UTM32 to S34J, 2 and -1 is S34S to UTM32, and 3 and 1 is UTM33 to S45B.
    const Case cases[] = {
        {"NE", 1, 1, false, "Der er ikke valgt punkter !"},
        {"NW", 1, 1, true, "Aktivt koordinatsystem skal være UTM"},
        {"NE", 2, -1, true, "Aktivt koordinatsystem skal være S34x/LOK"},
        {"NE", 1, 1, true, "Transformation mellem UTM32 og S34J understøttes ikke"},
        {"NW", 2, -1, true, "Transformation mellem S34S og UTM32 understøttes ikke"},
        {"NE", 3, 1, true, "Transformation mellem UTM33 og S45B understøttes ikke"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        resetDrawing();
        axes(c.axes);
        punkttype* p = point("1", "100", -550000, 6200000);
        // Selection is kept both as a flag on the point and as a count on the drawing, so the test
        // sets the two together to keep them in agreement.
        p->selected = c.selected;
        d.selCount = c.selected ? 1 : 0;
        d.drawingChanged = false;
        EXPECT_TRUE(convertSelectionNational(d, c.zone, c.direction).startsWith(QString::fromUtf8(c.message)));
        // Even the rows that pass the selection and axis checks end in a message, so the point
        // must stay put and the drawing must remain unmarked in all of them.
        EXPECT_EQ(p->xp, -550000);
        EXPECT_FALSE(d.drawingChanged);
    }
}

} // namespace
} // namespace kvp
