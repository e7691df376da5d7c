// The grid spacings of the profile picture.
#include "common/geometry/profile_data.h"

#include <gtest/gtest.h>

namespace kvp {
namespace {

TEST(ProfileData, HeightAndChainageSteps) {
    struct Case {
        double value, heightStep, chainageStep;
    };
    // a tenth of the value against the bounds; 190..250 gets 50, as the bound of 20 is 20
    const Case cases[] = {{0.9, 0.1, 1},    {1.2, 0.1, 1},   {2, 0.2, 1},     {5, 0.5, 1},
                          {10, 1, 1},       {120, 10, 10},   {199, 20, 20},   {210, 50, 50},
                          {1000, 100, 100}, {9000, 1000, 1000}, {80000, 1000, 10000}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(profileHeightStep(c.value), c.heightStep) << c.value;
        EXPECT_DOUBLE_EQ(profileChainageStep(c.value), c.chainageStep) << c.value;
    }
}

TEST(ProfileData, FirstGridHeightIsTheMinimumRoundedTowardsZero) {
    EXPECT_DOUBLE_EQ(profileGridStart(12.3, 1), 12);
    EXPECT_DOUBLE_EQ(profileGridStart(10, 0.1), 10);
    EXPECT_DOUBLE_EQ(profileGridStart(-12.3, 5), -10);
}

} // namespace
} // namespace kvp
