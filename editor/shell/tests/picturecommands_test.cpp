// The picture manager's rectangle rules: scaling by a factor, the size dialog's lock, placing
// by two corners and the own aspect ratio, each checked by what must stay and what must move.
#include "editor/shell/picturecommands.h"

#include <gtest/gtest.h>

namespace kvp {
namespace {

constexpr view_type start{100, 200, 140, 220, 0}; // 40 m wide, 20 m high

TEST(PictureRects, ScalingByAFactor) {
    struct Case {
        const char* name;
        double factor;
        ScaleAnchor anchor;
        ScaleAxes axes;
        view_type expected;
    };
    const Case cases[] = {
        {"factor 1 changes nothing", 1, ScaleAnchor::Centre, ScaleAxes::XY, start},
        {"centre, both", 2, ScaleAnchor::Centre, ScaleAxes::XY, {80, 190, 160, 230, 0}},
        {"centre, X only", 0.5, ScaleAnchor::Centre, ScaleAxes::X, {110, 200, 130, 220, 0}},
        {"centre, Y only", 3, ScaleAnchor::Centre, ScaleAxes::Y, {100, 180, 140, 240, 0}},
        {"corner (xmax, ymin) stays", 2, ScaleAnchor::Corner, ScaleAxes::XY, {60, 200, 140, 240, 0}},
        {"corner, X moves only xmin", 2, ScaleAnchor::Corner, ScaleAxes::X, {60, 200, 140, 220, 0}},
        {"corner, Y moves only ymax", 2, ScaleAnchor::Corner, ScaleAxes::Y, {100, 200, 140, 240, 0}},
    };
    for (const Case& k : cases) {
        view_type r = start;
        scalePictureRect(r, k.factor, k.anchor, k.axes);
        EXPECT_DOUBLE_EQ(r.xmin, k.expected.xmin) << k.name;
        EXPECT_DOUBLE_EQ(r.ymin, k.expected.ymin) << k.name;
        EXPECT_DOUBLE_EQ(r.xmax, k.expected.xmax) << k.name;
        EXPECT_DOUBLE_EQ(r.ymax, k.expected.ymax) << k.name;
    }
}

// Placing a 400 x 200 picture into a square keeps the width and halves the height; into a
// rectangle 4 wide and 1 high it keeps the height and moves xmin. "&Justér" keeps the corner
// (xmin, ymin) and only shrinks.
TEST(PictureRects, AspectRatioOfPlacementAndAdjustment) {
    const view_type square = placedPictureRect({0, 0}, {100, 100}, 400, 200);
    EXPECT_DOUBLE_EQ(square.xmax - square.xmin, 100);
    EXPECT_DOUBLE_EQ(square.ymin, 0);
    EXPECT_DOUBLE_EQ(square.ymax, 50);
    const view_type wide = placedPictureRect({40, 0}, {0, 10}, 400, 200);
    EXPECT_DOUBLE_EQ(wide.ymax - wide.ymin, 10);
    EXPECT_DOUBLE_EQ(wide.xmax, 40);
    EXPECT_DOUBLE_EQ(wide.xmin, 20);

    Picture_type pic;
    pic.Bitmap = std::make_shared<QImage>(100, 100, QImage::Format_ARGB32);
    pic.Rect = start;
    ASSERT_TRUE(fitPictureAspect(pic));
    EXPECT_DOUBLE_EQ(pic.Rect.xmin, 100);
    EXPECT_DOUBLE_EQ(pic.Rect.ymin, 200);
    EXPECT_DOUBLE_EQ(pic.Rect.xmax, 120);
    EXPECT_DOUBLE_EQ(pic.Rect.ymax, 220);
}

// The size dialog: with the lock the other side follows the pixels' ratio; OK keeps the
// corner (xmax, ymin).
TEST(PictureRects, SizeDialogRules) {
    EXPECT_DOUBLE_EQ(lockedHeight(30, 300, 100), 10);
    EXPECT_DOUBLE_EQ(lockedWidth(10, 300, 100), 30);
    view_type r = start;
    applyPictureSize(r, 10, 5);
    EXPECT_DOUBLE_EQ(r.xmax, 140);
    EXPECT_DOUBLE_EQ(r.ymin, 200);
    EXPECT_DOUBLE_EQ(r.xmin, 130);
    EXPECT_DOUBLE_EQ(r.ymax, 205);
}

} // namespace
} // namespace kvp
