// Turning picture slots: the smoothed turn of the map's rotate command and the parallelogram
// turn; sizes, the rectangle about its centre, and where the picture's pixels go.
#include "drawingfixture.h"

#include "editor/procedures/picturerotation.h"

#include <QColor>

namespace kvp::test {
namespace {

class PictureRotation : public DrawingTest {
  protected:
    // A 100 x 50 picture over 200 x 100 m, white with a red 10 x 10 block in its upper-left
    // corner.
    Picture_type& slot1() {
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 2; y < 12; ++y)
            for (int x = 2; x < 12; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        Picture_type& p = d.pictures[1];
        p.Used = p.Vis = true;
        p.Bitmap = std::make_shared<QImage>(image);
        p.Rect = p.RectOrig = view_type{1000, 2000, 1200, 2100, 0};
        d.pictureCount = 1;
        return p;
    }
    static void expectQuarterTurned(const Picture_type& p) {
        EXPECT_EQ(p.Bitmap->size(), QSize(50, 100));
        EXPECT_DOUBLE_EQ((p.Rect.xmin + p.Rect.xmax) / 2, 1100);
        EXPECT_DOUBLE_EQ((p.Rect.ymin + p.Rect.ymax) / 2, 2050);
        EXPECT_NEAR(p.Rect.xmax - p.Rect.xmin, 100, 1e-9);
        EXPECT_NEAR(p.Rect.ymax - p.Rect.ymin, 200, 1e-9);
    }
    static bool red(const QImage& image, int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    }
};

// The smoothed quarter turn is counter-clockwise: the upper-left corner goes to the lower left.
TEST_F(PictureRotation, SmoothedQuarterTurn) {
    Picture_type& p = slot1();
    ASSERT_TRUE(rotatePictureSlotSmoothed(d, 1, 90));
    expectQuarterTurned(p);
    EXPECT_TRUE(red(*p.Bitmap, 7, 92));
    EXPECT_FALSE(red(*p.Bitmap, 42, 7));
    EXPECT_EQ(p.UnrotatedBitmap->size(), QSize(100, 50)) << "the picture itself is kept";
}

// The parallelogram turn runs the other way round (clockwise for a positive angle).
TEST_F(PictureRotation, ParallelogramTurnEnlargedOrInPlace) {
    Picture_type& p = slot1();
    ASSERT_TRUE(rotatePictureSlot(d, 1, true, Qt::blue, 90));
    expectQuarterTurned(p);
    EXPECT_TRUE(red(*p.Bitmap, 42, 7)) << "the upper-left corner goes to the upper right";
    EXPECT_FALSE(red(*p.Bitmap, 7, 92));

    QImage square(40, 40, QImage::Format_RGB32);
    square.fill(Qt::white);
    rotateBitmapPlg(square, false, Qt::blue, 45);
    EXPECT_EQ(square.size(), QSize(40, 40));
    EXPECT_EQ(square.pixelColor(0, 0), QColor(Qt::blue)) << "a corner the turned picture leaves";
    EXPECT_EQ(square.pixelColor(20, 20), QColor(Qt::white));
    rotateBitmapPlg(square, true, Qt::blue, 45);
    EXPECT_EQ(square.size(), QSize(57, 57));
}

TEST_F(PictureRotation, ASlotWithoutBitmapIsLeftAlone) {
    EXPECT_FALSE(rotatePictureSlotSmoothed(d, 3, 90));
    EXPECT_FALSE(rotatePictureSlot(d, 0, true, Qt::white, 90));
    EXPECT_FALSE(rotatePictureSlot(d, pictureSlotCount + 1, true, Qt::white, 90));
}

} // namespace
} // namespace kvp::test
