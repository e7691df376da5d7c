// The light rules of the light page: brightness to attenuation, the spot width's stops, the
// light-height step, the light-6 window's names and numbers; the sun for a UTM place against
// PROJ's inverse with the viewer's formulas and against the national oceanic agency's
// equations; the time-zone list and the "Nu" choice.
#include "viewer3d/core/lights.h"
#include "viewer3d/core/timezones.h"

#include "viewer3d/core/tests/sunreference.h"

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

// The three points fit 1 - brightness / 100, so 20 gives 1 - 0.2 = 0.8. In the blocks below
// cutoff, step and the light carry over from check to check, so the order of the lines decides the
// numbers expected.
TEST(Lights, BrightnessSpotWidthAndHeightStep) {
    EXPECT_FLOAT_EQ(AttenuationOfBrightness(100), 0);
    EXPECT_FLOAT_EQ(AttenuationOfBrightness(0), 1);
    EXPECT_FLOAT_EQ(AttenuationOfBrightness(20), 0.8f);

    float cutoff = 90;
    // At 5 a step, 17 presses take 90 down to 5; the other 13 press against the lower stop and
    // must leave 5.
    for (int i = 0; i < 30; ++i)
        cutoff = SpotWidthDown(cutoff);
    EXPECT_FLOAT_EQ(cutoff, 5);
    EXPECT_FLOAT_EQ(SpotWidthUp(cutoff), 10);
    // From 5 to 180 is 35 steps, so the last 15 of the 50 press against the upper stop. The
    // SpotWidthUp check above did not change cutoff, which is still 5 here.
    for (int i = 0; i < 50; ++i)
        cutoff = SpotWidthUp(cutoff);
    EXPECT_FLOAT_EQ(cutoff, 180);
    EXPECT_FLOAT_EQ(SpotWidthDown(cutoff), 175);

    int step = 10;
    ASSERT_TRUE(ReadLightHeightStep(QStringLiteral("25"), step));
    LightState light;
    light.position = {1, 40, 2};
    EXPECT_FLOAT_EQ(MoveLightHeight(light, step, true), 65);
    // MoveLightHeight stores the new height in the light as well as returning it: 40 + 25 = 65,
    // then 65 - 25 = 40. Without the stored height this call would return 15.
    EXPECT_FLOAT_EQ(MoveLightHeight(light, step, false), 40);
    for (const char* bad : {"", "2.5", "x"}) {
        EXPECT_FALSE(ReadLightHeightStep(QString::fromLatin1(bad), step)) << bad;
        EXPECT_EQ(step, 25) << "the step keeps its value after \"" << bad << '"';
    }
    ASSERT_TRUE(ReadLightHeightStep(QStringLiteral("-5"), step));
    EXPECT_FLOAT_EQ(MoveLightHeight(light, step, true), 35) << "a negative step turns the buttons round";
    EXPECT_EQ(LightHeightStatus(LS2, 35), u"Lys2 Z = 35.0");
    EXPECT_EQ(LightHeightStatus(LS1, 5), u"Lys1 Z =  5.0");
}

TEST(Lights, StyleNamesAndAttenuationTexts) {
    LightStyle style = LightStyle::Omni;
    ASSERT_TRUE(LightStyleFromName(QStringLiteral("ParallelSpot"), style));
    EXPECT_EQ(style, LightStyle::ParallelSpot);
    EXPECT_FALSE(LightStyleFromName(QStringLiteral("Cone"), style));
    EXPECT_EQ(style, LightStyle::ParallelSpot);
    for (LightStyle s :
         {LightStyle::Omni, LightStyle::Parallel, LightStyle::ParallelSpot, LightStyle::Spot}) {
        LightStyle back = LightStyle::Omni;
        EXPECT_TRUE(LightStyleFromName(LightStyleName(s), back));
        EXPECT_EQ(back, s);
    }
    float value = 0.7f;
    ASSERT_TRUE(ReadAttenuation(QStringLiteral("0.000007"), value));
    EXPECT_FLOAT_EQ(value, 0.000007f);
    EXPECT_FALSE(ReadAttenuation(QStringLiteral("0,35"), value)) << "the decimal mark is the point";
    EXPECT_FLOAT_EQ(value, 0.000007f);
    // Windows packs a colour as red + 256 * green + 65536 * blue, so 11834220 is 108 + 256 * 147 +
    // 65536 * 180, three different channels. The round trip would still hold if both directions
    // swapped red and blue; the check on 255 below fixes the order.
    for (int32_t c : {0, 255, 65280, 11834220, 16777215})
        EXPECT_EQ(WindowsColourOf(LightColourOf(c)), c);
    EXPECT_FLOAT_EQ(LightColourOf(255).r, 1) << "red in the low byte";
}

namespace {

// The place is the same pair the next test hands to utm32ToGeo; change one and the other must
// follow, or the reference is computed for a different place.
SunRequest midsummer(const QString& zone, QTime time) {
    return {6232728.280, 595254.044, QDate(2026, 6, 21), time, zone};
}

} // namespace

TEST(Sun, PlaceOfAUtmPointAgreesWithProjAndTheAgencyEquations) {
    const auto geo = test::utm32ToGeo(6232728.280, 595254.044);
    if (!geo) GTEST_SKIP() << "cs2cs is not installed";
    const QString zone = TimeZoneItems()[defaultTimeZoneItem];
    ASSERT_TRUE(zone.startsWith(u"GMT+01:00 "));
    const LightVec target{12, 30, -7};
    const int n = QDate(2026, 6, 21).dayOfYear();
    for (double hour : {7.5, 10.0, 13.0, 16.25, 20.0}) {
        const QTime time = QTime(0, 0).addSecs(int(hour * 3600));
        const SunPlacement sun = ComputeSun(midsummer(zone, time), target);
        EXPECT_EQ(sun.geoResult, 0);
        const auto [az, alt] = test::viewerSun(n, 1, hour, geo->first, geo->second);
        // Comparing texts makes the viewer's formulas agree to the decimal shown. The agency's
        // equations are another method and get 1.5 degrees.
        EXPECT_EQ(SunAngleText(sun.azimuth), QString::asprintf("%5.1f", az)) << hour;
        EXPECT_EQ(SunAngleText(sun.altitude), QString::asprintf("%5.1f", alt)) << hour;
        const auto [naz, nalt] = test::noaaSun(n, 1, hour, geo->first, geo->second);
        EXPECT_NEAR(sun.azimuth, naz, 1.5) << hour;
        EXPECT_NEAR(sun.altitude, nalt, 1.5) << hour;
        // 5000 units out along the azimuth from the target, the height not offset by its height.
        EXPECT_NEAR(sun.position[0] - target[0], 5000 * std::cos(naz * test::sunRad), 150);
        // The plan distance is 5000 whatever the altitude, with no cosine of it applied; x follows
        // the cosine of the azimuth and z the sine. An error of 1.5 degrees at 5000 units is about
        // 131 units, which the 150 covers.
        EXPECT_NEAR(sun.position[2] - target[2], 5000 * std::sin(naz * test::sunRad), 150);
        EXPECT_NEAR(sun.position[1], 5000 * std::sin(nalt * test::sunRad), 150);
        EXPECT_TRUE(sun.shines);
    }
    EXPECT_EQ(SunAngleText(7.04), u"  7.0");
    EXPECT_EQ(SunAngleText(-12.36), u"-12.4");
}

TEST(Sun, BelowTheHorizonItDoesNotShineAndTheZoneShiftsTheClock) {
    const QString zone = TimeZoneItems()[defaultTimeZoneItem];
    const SunPlacement night = ComputeSun(midsummer(zone, QTime(1, 0)), {0, 50, 0});
    EXPECT_LT(night.altitude, 0);
    EXPECT_LT(night.position[1], 0);
    EXPECT_FALSE(night.shines);

    const int newfoundland = int(TimeZoneItems().indexOf(QStringLiteral("GMT-03:30 Newfoundland")));
    ASSERT_GE(newfoundland, 0);
    const SunPlacement there = ComputeSun(midsummer(TimeZoneItems()[newfoundland], QTime(9, 0)), {});
    const SunPlacement utc = ComputeSun(midsummer(QString(), QTime(12, 30)), {});
    EXPECT_NEAR(there.azimuth, utc.azimuth, 1e-9) << "9:00 at -3.5 hours is 12:30 at 0";
    EXPECT_NEAR(there.altitude, utc.altitude, 1e-9);

    SuiteTables outside;
    // UTM zones run from 1 to 60, so 99 names none and the conversion must fail. A placement still
    // comes back, so a caller has to look at shines or geoResult before using it.
    outside.utmZone = QStringLiteral("99");
    const SunPlacement lost = ComputeSun(midsummer(zone, QTime(13, 0)), {}, outside);
    EXPECT_NE(lost.geoResult, 0);
    EXPECT_FALSE(lost.shines) << "a place the conversion refused gives no sun";
}

TEST(TimeZones, ListAndTheChoiceOfNow) {
    const QStringList& items = TimeZoneItems();
    ASSERT_GT(items.size(), defaultTimeZoneItem);
    EXPECT_TRUE(items[defaultTimeZoneItem].startsWith(u"GMT+01:00 "));
    // Strictly rising offsets mean no two items share one, so an offset fits at most one item in
    // the choices below.
    for (int i = 1; i < items.size(); ++i)
        EXPECT_LT(TimeZoneOffset(items[i - 1]), TimeZoneOffset(items[i])) << i;

    // The offset is the zone's standard one, without daylight time: Copenhagen in July runs two
    // hours ahead of UTC but expects 1 here, with "+1" as its daylight.
    struct Case {
        const char* zone;
        QDateTime at;
        double offset;
        const char* daylight;
        const char* message;
    };
    const QDateTime summer(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC);
    const QDateTime winter(QDate(2026, 1, 10), QTime(12, 0), Qt::UTC);
    const Case cases[] = {
        {"Europe/Copenhagen", summer, 1, "+1", ""},
        {"Europe/Copenhagen", winter, 1, "0", ""},
        {"America/St_Johns", summer, -3.5, "+1", ""},
        {"Asia/Kolkata", summer, 5.5, "0", ""},
        {"Australia/Lord_Howe", winter, 10.5, "0", "Unexpected Daylight Savings Time bias = -30 minutes."},
    };
    for (const Case& c : cases) {
        const TimeZoneChoice choice = ChooseTimeZone(QTimeZone(c.zone), c.at);
        ASSERT_GE(choice.item, -1);
        EXPECT_TRUE(choice.available);
        EXPECT_EQ(choice.daylight, QLatin1String(c.daylight)) << c.zone;
        EXPECT_EQ(choice.message, QLatin1String(c.message)) << c.zone;
        // Lord Howe's standard offset is 10.5, and its January shift of half an hour gives
        // daylight "0" and a message. The item is then -1 although available is true, so test the
        // item itself before indexing the list with it.
        if (std::fabs(c.offset - 10.5) > 0.1) {
            ASSERT_GE(choice.item, 0) << c.zone;
            EXPECT_DOUBLE_EQ(TimeZoneOffset(items[choice.item]), c.offset) << c.zone;
        } else {
            EXPECT_EQ(choice.item, -1) << "no item has +10:30";
        }
    }
    const TimeZoneChoice none = ChooseTimeZone(QTimeZone(), summer);
    EXPECT_FALSE(none.available);
    EXPECT_EQ(none.message, u"Time zone information not available in this system");
}
