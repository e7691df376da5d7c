// The print area's arithmetic: sizes between paper and map, the corners under a turned view,
// typed scales and pixel sizes, and the scale bar's steps and labels.
#include "editor/procedures/printarea.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kvp {
namespace {

TEST(PrintArea, PaperAtScaleGivesHalfSizeAndPickingGivesPaperBack) {
    PrintState p;
    p.ScaleDenominator = 500;
    const QPointF half = halfSizeFor(200, 150, 500);
    EXPECT_DOUBLE_EQ(half.x(), 50);
    EXPECT_DOUBLE_EQ(half.y(), 37.5);
    // Picking a 100 x 75 m area by its corners at 1:500 gives 200 x 150 mm of paper.
    view_type view{1000, 2000, 1400, 2400, 0};
    pickPrintArea(p, {1100, 2075}, {1000, 2075}, {1100, 2000}, {1050, 2037.5}, view);
    EXPECT_DOUBLE_EQ(p.PaperWidth, 200);
    EXPECT_DOUBLE_EQ(p.PaperHeight, 150);
    EXPECT_TRUE(p.PlotBoxShown);
    // The furniture waits below the view until it is placed.
    EXPECT_EQ(p.NorthArrowPos, QPointF(1000, 1000));
    EXPECT_EQ(p.ScaleBarPos, QPointF(1000, 1000));
    EXPECT_EQ(p.LegendPos, QPointF(1000, 1000));
    // A new scale keeps the centre and scales the area.
    p.ScaleDenominator = 1000;
    updatePrintSize(p, 0);
    EXPECT_DOUBLE_EQ(p.ExportHalfSize.x(), 100);
    EXPECT_NEAR(p.ExportCentre.x(), 1050, 1e-9);
    EXPECT_NEAR(p.ExportCentre.y(), 2037.5, 1e-9);
}

TEST(PrintArea, CornersOfATurnedViewKeepTheRectangle) {
    for (const double rot : {0.0, 30.0, 90.0, 200.0}) {
        PrintState p;
        p.ExportCentre = {10, 20};
        p.ExportHalfSize = {4, 3};
        recomputeCorners(p, rot);
        const auto& c = p.PlotBoxCorner;
        const QPointF side12 = c[1] - c[0], side23 = c[2] - c[1];
        EXPECT_NEAR(std::hypot(side12.x(), side12.y()), 8, 1e-9) << rot;
        EXPECT_NEAR(std::hypot(side23.x(), side23.y()), 6, 1e-9) << rot;
        // The paper's width runs along the view's turned first axis.
        EXPECT_NEAR(std::atan2(side12.y(), side12.x()) * 180 / M_PI, std::remainder(rot, 360.0), 1e-9) << rot;
        EXPECT_NEAR(((c[0] + c[2]) / 2 - p.ExportCentre).manhattanLength(), 0, 1e-9) << rot;
    }
}

TEST(PrintArea, TypedScalesAndPixelSizes) {
    struct Case {
        const char* text;
        std::optional<int> scale;
    } cases[] = {{"500", 500}, {"0", 1000}, {"-20", 1000}, {"abc", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(scaleOfText(QString::fromLatin1(c.text)), c.scale) << c.text;
    EXPECT_EQ(scaleOfPixelSize(1.0), 1000);
    EXPECT_EQ(scaleOfPixelSize(0.5), 500);
    EXPECT_EQ(scaleOfPixelSize(0), 1000);
    EXPECT_EQ(scaleOfPixelSize(-2), 1000);
    EXPECT_EQ(scaleOfPixelSize(std::nan("")), 1000);
}

TEST(PrintArea, PictureSizeKeepsTheAreasRatioAndRefusesNoSize) {
    const auto wide = pictureSizeKeepingRatio(500, 300, 1000, true);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->height, 600);
    const auto tall = pictureSizeKeepingRatio(500, 300, 600, false);
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->width, 1000);
    EXPECT_FALSE(pictureSizeKeepingRatio(500, 300, 0, true));
    EXPECT_FALSE(pictureSizeKeepingRatio(500, 300, -10, false));
    EXPECT_FALSE(pictureSizeKeepingRatio(0, 300, 100, true));
}

TEST(PrintArea, ScaleBarLabels) {
    struct Case {
        int64_t n;
        const char* labels;
    } cases[] = {
        {1000, "0|25|50|75|100 m"},
        {149500, "0|2|5|8|10 km"},
        {149000, "0|2500|5000|7500|10000 m"},
        {149001, "0|2|5|8|10 km"},
        {10, "0|0|0|1|1 m"},
        {500, "0|10|20|30|40 m"},
        {50000000, "0|100|200|300|400 km"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaleBarLabels(c.n).join(u'|'), QString::fromLatin1(c.labels)) << c.n;
}

} // namespace
} // namespace kvp

namespace kvp {
namespace {

// An area of 500 x 300 map units in the picture window: 1.00 m pixels give 500 x 300 pixels;
// 1000 typed as the width gives 600 as the height and 0.50 m pixels.
TEST(PrintArea, PictureWindowSizing) {
    PrintState p;
    p.ExportHalfSize = {250, 150};
    setPixelSize(p, 1.00);
    EXPECT_DOUBLE_EQ(p.PaperWidth, 500);
    EXPECT_DOUBLE_EQ(p.PaperHeight, 300);
    const auto s = setPictureSize(p, 1000, true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->height, 600);
    EXPECT_DOUBLE_EQ(pixelSizeOf(p), 0.5);
    EXPECT_FALSE(setPictureSize(p, 0, false));
    EXPECT_DOUBLE_EQ(pixelSizeOf(p), 0.5); // a refused size changes nothing
    setPixelSize(p, 0);
    EXPECT_DOUBLE_EQ(pixelSizeOf(p), 1.0);
}

} // namespace
} // namespace kvp
