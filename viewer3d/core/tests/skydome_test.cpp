// The sky dome's looks: day and night bands meeting at 15 and 5 degrees, and the night's
// stars added once a check and all taken away by the uncheck.
#include "viewer3d/core/skydome.h"

#include <gtest/gtest.h>

#include <map>

using namespace kvp::viewer3d;

TEST(SkyDome, NightAddsAThousandStarsEachCheckAndDayRemovesThem) {
    // A fixed seed makes each run place the same stars.
    std::mt19937 random(7);
    SkyDome sky = DaySky();
    EXPECT_FLOAT_EQ(sky.bands[0].stopAngle, 15);
    EXPECT_FLOAT_EQ(sky.bands[1].startAngle, 15);
    EXPECT_EQ(sky.bands[1].startColour, (LightColour{0, 0, 1, 1}));
    EXPECT_TRUE(sky.stars.empty());

    SetNightSky(sky, true, random);
    ASSERT_EQ(sky.stars.size(), 1000u);
    EXPECT_FLOAT_EQ(sky.bands[0].stopAngle, 5);
    EXPECT_FLOAT_EQ(sky.bands[1].startAngle, 5);
    EXPECT_EQ(sky.bands[1].stopColour, (LightColour{0, 0, 0.61f, 1}));
    std::map<int32_t, int> colours;
    for (const SkyStar& s : sky.stars) {
        // A colour not met before starts at 0, so the map ends up with every colour used and its
        // count: 700 + 3 * 100 = 1000.
        ++colours[s.colour];
        EXPECT_GE(s.elevation, 0);
        EXPECT_LE(s.elevation, 90);
        EXPECT_GE(s.azimuth, 0);
        // 360 is left out, being the same direction as 0.
        EXPECT_LT(s.azimuth, 360);
    }
    EXPECT_EQ(colours,
              (std::map<int32_t, int>{{16777215, 700}, {13158655, 100}, {16763080, 100}, {13172735, 100}}));

    SetNightSky(sky, false, random);
    EXPECT_TRUE(sky.stars.empty());
    EXPECT_FLOAT_EQ(sky.bands[0].stopAngle, 15);
    SetNightSky(sky, true, random);
    EXPECT_EQ(sky.stars.size(), 1000u) << "checked, unchecked, checked: 1000 stars";
    // Switching night on appends to the stars already there. Only switching it off empties the
    // list, so a caller repeating the check without an uncheck gets 2000.
    SetNightSky(sky, true, random);
    EXPECT_EQ(sky.stars.size(), 2000u) << "checked again without the uncheck adds another 1000";
}
