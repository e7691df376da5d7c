// The view extent line of a catalogue gives the start-up centre: only within the first ten
// lines, the first one that reads, in catalogue order under every axis order.
#include "viewer3d/core/viewextent.h"

#include <gtest/gtest.h>

using namespace kvp::viewer3d;

TEST(FindViewExtentCentre, FirstReadableLineOfTheFirstTen) {
    const QString extent = QStringLiteral(" 8 V1==>   512000.000  6123000.000   513000.000  6124000.000");
    float x = 1, y = 2;
    EXPECT_TRUE(FindViewExtentCentre({QStringLiteral(" 8 Punktkatalog"), extent}, QStringLiteral("NW"), x, y));
    EXPECT_FLOAT_EQ(x, 512500);
    EXPECT_FLOAT_EQ(y, 6123500);
    EXPECT_TRUE(FindViewExtentCentre({extent}, QStringLiteral("NE"), x, y));
    EXPECT_FLOAT_EQ(x, 512500);
    EXPECT_FLOAT_EQ(y, 6123500);

    // A bad line is passed over for a later good one.
    EXPECT_TRUE(FindViewExtentCentre({QStringLiteral("8 V1==> 1 2 x 4"), QStringLiteral("8 V1==> 0 0 10 20")},
                                     QStringLiteral("NW"), x, y));
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FLOAT_EQ(y, 10);

    // Past the tenth line, another record type, three numbers: none; the centre stays.
    QStringList late(10, QStringLiteral(" 6 1 K 1 2"));
    late << extent;
    x = 7;
    y = 8;
    EXPECT_FALSE(FindViewExtentCentre(late, QStringLiteral("NW"), x, y));
    EXPECT_FALSE(FindViewExtentCentre({QStringLiteral("18 V1==> 0 0 10 20"), QStringLiteral("8 V1==> 1 2 3"),
                                       QStringLiteral("8 V2==> 0 0 10 20")},
                                      QStringLiteral("NW"), x, y));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
}
