// The library as the plot module library links it: the older coordinate-system routines.
#include <gtest/gtest.h>

#include "modules/lib/modlib.h"

namespace kvp::modlib {
namespace {

TEST(OlderSystemsTest, TheRoutinesOfThePlotModules) {
    reset_library();
    EXPECT_EQ(cksys_("SBBKP"), 1);
    EXPECT_EQ(cksys_("NTM"), 1);
    EXPECT_EQ(cksys_("SWEREF99"), 1);
    EXPECT_EQ(cksys_("\x8b\x8e\x8a"), 0);
    EXPECT_EQ(cksys_("DKTM3"), 0);

    LibState& s = lib();
    double e0 = -1, c = -1, r = -1, k = 0;
    s.res1.coordinate_system.set("NTM");
    getmkpar_(e0, c, r);
    EXPECT_EQ(e0, 0.0);
    mkorr_(300000, 300000, k);
    EXPECT_EQ(k, 1.0);
    s.res1.coordinate_system.set("SBBKP");
    mkorr_(140000, 140000, k);
    EXPECT_EQ(k, 1.0); // no constants in the older copy
    double t = 0;
    rmkorr_(6000000, 6001000, 140000, 140000, 1.0, t);
    EXPECT_EQ(t, 1.0);
    s.res1.coordinate_system.set("UTM");
    mkorr_(500000, 500000, k);
    EXPECT_NEAR(k, 0.9996, 1e-15);
}

} // namespace
} // namespace kvp::modlib
