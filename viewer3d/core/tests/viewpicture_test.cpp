// Pictures of the view: the resolution answer, the frame taken opaque, the drape cells north up.
#include "viewer3d/core/viewpicture.h"

#include <gtest/gtest.h>

using namespace kvp::viewer3d;

TEST(ViewPicture, ResolutionAnswerFrameAndDrapeCells) {
    const struct {
        const char* answer;
        int dpi;
    } cases[] = {{"0", 0}, {"192", 192}, {" 300 ", 300}, {"abc", 0}, {"", 0}, {"-5", -5}, {"1.5", 0}};
    for (const auto& c : cases) EXPECT_EQ(PictureResolution(QString::fromLatin1(c.answer)), c.dpi) << c.answer;

    QImage frame(3, 2, QImage::Format_ARGB32);
    frame.fill(qRgba(10, 20, 30, 0));
    frame.setPixel(2, 1, qRgba(200, 100, 50, 7));
    const RgbaPicture p = PictureOfFrame(frame);
    ASSERT_EQ(p.width, 3);
    ASSERT_EQ(p.height, 2);
    EXPECT_EQ(p.at(0, 0), 0xFF0A141Eu) << "a frame buffer's alpha says nothing: opaque";
    EXPECT_EQ(p.at(2, 1) & 0x00FFFFFFu, 0x00C86432u);

    // Grid row 0 is the southern one: it is the picture's bottom row.
    const std::vector<std::vector<quint32>> cells{{1, 2, 3}, {4, 5, 6}};
    const RgbaPicture d = DrapePictureOfCells(cells, 2, 3);
    EXPECT_EQ(d.at(0, 1), 1u);
    EXPECT_EQ(d.at(2, 0), 6u);
}
