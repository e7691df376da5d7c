// Angle units: gon, degrees, dd.mmss and radians must agree, and dd.mmss must survive the trip
// through radians.
#include "common/geometry/angle_units.h"
#include "common/data/suitestate.h"
#include "common/data/tovrfiles.h"
#include "common/geometry/geometry_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace kvp {
namespace {

constexpr double pi = std::numbers::pi;

// Conversions called without a unit take it from the suite's settings, which outlive a single
// test. Resetting on both sides keeps a unit set by one test from reaching the next, even when a
// test returns early.
class AngleUnits : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGeometryState();
        resetSuite();
    }
    void TearDown() override {
        ResetGeometryState();
        resetSuite();
    }
};

TEST_F(AngleUnits, SettingsTextsAreRecognisedBySubstring) {
    struct Case {
        const char* text;
        AngleUnit unit;
    };
    // "360 GRAD" also contains "RAD", so degrees have to be told apart before radians are. The
    // empty text gives Gon, which makes Gon the answer when nothing matches.
    const Case cases[] = {
        {"400 GON", AngleUnit::Gon},
        {"360 GRAD", AngleUnit::Degrees},
        {"360 GMS", AngleUnit::Dms},
        {"RAD", AngleUnit::Radians},
        {"", AngleUnit::Gon},
        {"  360 GMS  ", AngleUnit::Dms},
        {"x 360 GRAD", AngleUnit::Degrees},
        {"gon", AngleUnit::Gon},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseAngleUnit(c.text), c.unit) << '"' << c.text << '"';
    // The text for a unit must parse back to that same unit, or a stored setting would change
    // meaning when read.
    for (AngleUnit u : {AngleUnit::Gon, AngleUnit::Degrees, AngleUnit::Dms, AngleUnit::Radians})
        EXPECT_EQ(ParseAngleUnit(AngleUnitText(u)), u) << AngleUnitText(u);
}

TEST_F(AngleUnits, KnownAnglesInEveryUnit) {
    struct Case {
        double gon, degrees, dms, radians;
    };
    // Each row is one angle in four notations. 13.90277… gon × 0.9 = 12.5125°; 0.5125 × 60 =
    // 30.75', which is 30' 45", so dd.mmss is 12.3045.
    const Case cases[] = {
        {100, 90, 90.0, pi / 2},
        {50, 45, 45.0, pi / 4},
        {300, 270, 270.0, 3 * pi / 2},
        {13.902777777777778, 12.5125, 12.3045, 12.5125 * pi / 180}, // 12° 30' 45"
        {0.0005, 0.00045, 0.000162, 0.00045 * pi / 180},            // 1.62"
        {399.99, 359.991, 359.5927600, 359.991 * pi / 180},         // 359° 59' 27.6"
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AngleToRad(c.gon, AngleUnit::Gon), c.radians, 1e-13) << c.gon << " gon";
        EXPECT_NEAR(AngleToRad(c.degrees, AngleUnit::Degrees), c.radians, 1e-13) << c.degrees << " deg";
        EXPECT_NEAR(AngleToRad(c.dms, AngleUnit::Dms), c.radians, 1e-12) << c.dms << " dms";
        // A tolerance of 0 demands that radians pass through unchanged.
        EXPECT_NEAR(AngleToRad(c.radians, AngleUnit::Radians), c.radians, 0) << c.radians << " rad";
        EXPECT_NEAR(RadToAngle(c.radians, AngleUnit::Gon), c.gon, 1e-11);
        EXPECT_NEAR(RadToAngle(c.radians, AngleUnit::Degrees), c.degrees, 1e-11);
        // In dd.mmss one second is 0.0001, so 1e-9 here allows an error of 0.00001".
        EXPECT_NEAR(RadToAngle(c.radians, AngleUnit::Dms), c.dms, 1e-9);
    }
}

TEST_F(AngleUnits, NegativeInputsWrapOnceAndLargeOnesNotAtAll) {
    // −100 gon is −π/2, and adding 2π gives 3π/2. 500 gon stays 5π/2, since positive input is not
    // reduced.
    EXPECT_NEAR(AngleToRad(-100, AngleUnit::Gon), 3 * pi / 2, 1e-15);
    EXPECT_NEAR(AngleToRad(-90, AngleUnit::Degrees), 3 * pi / 2, 1e-15);
    EXPECT_NEAR(AngleToRad(-90.0, AngleUnit::Dms), 3 * pi / 2, 1e-15);
    EXPECT_NEAR(AngleToRad(500, AngleUnit::Gon), 5 * pi / 2, 1e-15);
    EXPECT_NEAR(AngleToRad(-500, AngleUnit::Gon), -pi / 2, 1e-15); // 2π is added once only
    // The way back keeps the sign.
    EXPECT_NEAR(RadToAngle(-pi / 2, AngleUnit::Gon), -100, 1e-12);
    // The minus sign covers the whole dd.mmss number: the magnitude 12.5125° is split into 12° 30'
    // 45" and then negated.
    EXPECT_NEAR(RadToAngle(-12.5125 * pi / 180, AngleUnit::Dms), -12.3045, 1e-10);
}

// Every whole second of the circle typed as dd.mmss equals the same angle typed in degrees and in
// gon, and shows the same dd.mmss again after the trip through radians.
TEST_F(AngleUnits, EveryWholeSecondAgreesAcrossUnitsAndRoundTrips) {
    // Both checks below share this count, and the sixth failure ends the test, so a broken
    // conversion does not report up to 1,296,000 angles.
    int mismatches = 0;
    for (int d = 0; d < 360; ++d)
        for (int m = 0; m < 60; ++m)
            for (int s = 0; s < 60; ++s) {
                // 12° 30' 45" becomes 12 + 0.30 + 0.0045 = 12.3045. Such sums are seldom exact in
                // binary and may fall just below the whole second, where plain truncation would
                // lose a second or a minute.
                const double dms = d + m / 100.0 + s / 10000.0;
                const double degrees = d + m / 60.0 + s / 3600.0;
                const double r = AngleToRad(dms, AngleUnit::Dms);
                // 360° equals 400 gon, hence the division by 0.9.
                if (std::fabs(r - AngleToRad(degrees, AngleUnit::Degrees)) > 1e-12 ||
                    std::fabs(r - AngleToRad(degrees / 0.9, AngleUnit::Gon)) > 1e-12) {
                    ADD_FAILURE() << dms << " dms vs " << degrees << " degrees";
                    if (++mismatches > 5) return;
                }
                char typed[32], shown[32];
                // Four decimals are whole seconds. Comparing texts also catches a carry left
                // undone, such as 12.3060 shown for 12.3100.
                std::snprintf(typed, sizeof typed, "%.4f", dms);
                std::snprintf(shown, sizeof shown, "%.4f", RadToAngle(r, AngleUnit::Dms));
                if (std::string(typed) != shown) {
                    ADD_FAILURE() << "typed " << typed << " shown " << shown;
                    if (++mismatches > 5) return;
                }
            }
}

TEST_F(AngleUnits, ProjectUnitIsTheSuiteSetting) {
    EXPECT_EQ(CurrentAngleUnit(), AngleUnit::Gon);
    EXPECT_NEAR(AngleToRad(100), pi / 2, 1e-15);
    // The setting is read at each call, so assigning it takes effect at once.
    suite().angleUnit = QStringLiteral("360 GRAD");
    EXPECT_NEAR(AngleToRad(90), pi / 2, 1e-15);
    EXPECT_NEAR(RadToAngle(pi), 180, 1e-12);
    suite().angleUnit = QStringLiteral("RAD");
    EXPECT_EQ(AngleToRad(1), 1);
    resetSuite();
    EXPECT_NEAR(RadToAngle(pi), 200, 1e-12);
}

// tovr.par entry 1 reaches the geometry through the settings' working values alone.
TEST_F(AngleUnits, TovrParEntryOneSetsTheUnit) {
    FillTovrParDefaults(suite().tovrPar);
    suite().tovrPar[1].value = QStringLiteral("360 GMS");
    ApplyTovrSettings();
    EXPECT_EQ(CurrentAngleUnit(), AngleUnit::Dms);
    // 90.3 in dd.mmss is 90° 30', that is 90.5°.
    EXPECT_NEAR(AngleToRad(90.3), (90.5) * pi / 180, 1e-12);
    // Applying a second time must replace the unit set before, not just fill in a missing one.
    suite().tovrPar[1].value = QStringLiteral("400 GON");
    ApplyTovrSettings();
    EXPECT_NEAR(RadToAngle(pi / 2), 100, 1e-12);
}

} // namespace
} // namespace kvp
