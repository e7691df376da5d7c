// The magic wand over bitmaps drawn as character maps ('#' one colour, '.' another), its
// colour distance at known points of the scale, and the 3 x 3 anti-aliasing shrink.
#include "editor/render/magicwand.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace kvp {
namespace {

constexpr QRgb red = 0xffff0000, white = 0xffffffff, black = 0xff000000;

// '#' red, '.' white, 'o' a red a little off (distance about 9.5).
QImage picture(const QStringList& rows) {
    QImage image(int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QChar c = rows[y][x];
            image.setPixel(x, y, c == u'#' ? red : c == u'o' ? qRgb(250, 3, 0) : white);
        }
    return image;
}

QStringList marks(const WandMask& m) {
    QStringList rows;
    for (int y = 0; y < m.height; ++y) {
        QString row;
        for (int x = 0; x < m.width; ++x) row += m.marked(x, y) ? u'*' : u' ';
        rows << row;
    }
    return rows;
}

TEST(ColourDistance, KnownPointsOfTheScale) {
    struct Case {
        QRgb a, b;
        double expected;
    };
    // Black to white is the scale's far end; green weighs 4: 2 x 255.
    const Case cases[] = {{red, red, 0.0}, {black, white, 764.8339}, {black, 0xff00ff00, 510.0},
                          {white, black, 764.8339}};
    for (const Case& c : cases) EXPECT_NEAR(colourDistance(c.a, c.b), c.expected, 1e-3);
}

TEST(MagicWand, FillsConnectedRegionsOnly) {
    struct Case {
        const char* name;
        QStringList image;
        QPoint seed;
        double tolerance;
        QStringList expected;
    };
    const Case cases[] = {
        {"a winding corridor is followed to its end; a diagonal touch does not connect",
         {"#.###", "#.#.#", "###..", ".....", "#...."},
         {0, 0},
         5,
         {"* ***", "* * *", "***  ", "     ", "     "}},
        {"a seed alone in its colour marks nothing",
         {".....", "..#..", "....."},
         {2, 1},
         5,
         {"     ", "     ", "     "}},
        {"a near colour joins within the tolerance",
         {"#o#..", "....."},
         {0, 0},
         20,
         {"***  ", "     "}},
        {"and stops the fill below it",
         {"#o#..", "....."},
         {0, 0},
         5,
         {"     ", "     "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = picture(c.image);
        WandMask mask(image.width(), image.height());
        magicWandFill(image, c.seed.x(), c.seed.y(), mask, c.tolerance, image.pixel(c.seed));
        EXPECT_EQ(marks(mask), c.expected);
    }
}

TEST(MagicWand, FillsALargeUniformPictureCompletely) {
    // Far more pending pixels than a fixed table of 4096 would hold.
    QImage image(3000, 2500, QImage::Format_RGB32);
    image.fill(qRgb(40, 120, 200));
    WandMask mask(image.width(), image.height());
    magicWandFill(image, 1500, 1250, mask, 5, image.pixel(1500, 1250));
    EXPECT_EQ(mask.markedCount(), std::size_t(3000) * 2500);
    // A seed at a corner reaches everything too.
    WandMask fromCorner(image.width(), image.height());
    magicWandFill(image, 2999, 0, fromCorner, 5, image.pixel(2999, 0));
    EXPECT_EQ(fromCorner.markedCount(), std::size_t(3000) * 2500);
}

TEST(MagicWand, SeedOutsideOrMaskOfAnotherSizeMarksNothing) {
    const QImage image = picture({"###", "###"});
    WandMask mask(3, 2);
    magicWandFill(image, 3, 0, mask, 5, red);
    magicWandFill(image, -1, 1, mask, 5, red);
    EXPECT_EQ(mask.markedCount(), 0u);
    WandMask other(2, 2);
    magicWandFill(image, 0, 0, other, 5, red);
    EXPECT_EQ(other.markedCount(), 0u);
}

TEST(FastAntiAlias, EachPixelIsTheMeanOfItsBlock) {
    QImage big(7, 5, QImage::Format_RGB32); // the last column and the last two rows are left over
    big.fill(black);
    big.setPixel(1, 1, white);                // block (0, 0): one white of nine
    for (int y = 0; y < 3; ++y)
        for (int x = 3; x < 6; ++x) big.setPixel(x, y, qRgb(9, 18, 27 + x + y)); // block (1, 0)
    const QImage small = fastAntiAlias(big);
    ASSERT_EQ(small.size(), QSize(2, 1));
    EXPECT_EQ(small.pixel(0, 0), qRgb(28, 28, 28));
    // Blues 30..34 over the block sum to 288: mean 32.
    EXPECT_EQ(small.pixel(1, 0), qRgb(9, 18, 32));
}

} // namespace
} // namespace kvp
