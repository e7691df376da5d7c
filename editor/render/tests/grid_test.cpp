// The coordinate grid of the full redraw on an empty drawing: no grid at all below 10 pixels
// of spacing, three-pixel zero lines, and no numbers in a turned view.
#include "platform/testmain/appenvironment.h"
#include "common/data/settingtypes.h"
#include "editor/render/renderer.h"

#include "common/data/suitestate.h"
#include "editor/procedures/viewtransform.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QFontInfo>
#include <QFont>

#include <functional>
#include <memory>

namespace kvp {
namespace {

// The numbers need fonts, and fonts a GUI application (offscreen).
using GuiEnvironment = AppEnvironment<QGuiApplication>;
testing::Environment* const guiEnvironment = testing::AddGlobalTestEnvironment(new GuiEnvironment);

class Grid : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        d.viewIdx = 1;
        d.crossVisible = true;
        d.crossVisible = true;
        r.settings.gridColour = 15; // white on the black background
    }
    // A square view of side metres onto a square image of pixels.
    void view(double xmin, double side, int pixels, double rotation = 0) {
        d.viewTable[1] = view_type{xmin, xmin, xmin + side, xmin + side, rotation};
        image = QImage(pixels, pixels, QImage::Format_RGB32);
    }
    int count(const std::function<bool(QColor)>& which) const {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += which(image.pixelColor(x, y));
        return n;
    }
    int lit() const {
        return count([](QColor c) { return c != QColor(Qt::black); });
    }

    DrawingState d;
    Renderer r{d};
    QImage image;
};

// Interval 10 m at 0.9 and at 1 pixel per metre, with lines and with crosses (the view is
// under ten intervals across, so the sub-grid dots are due too): 9 pixels draw nothing.
TEST_F(Grid, NineOrFewerPixelsOfSpacingDrawNothing) {
    d.crossInterval = 10;
    struct Case {
        double pixelsPerMetre;
        bool drawn;
    } cases[] = {{0.9, false}, {1.0, true}};
    for (const bool lines : {true, false})
        for (const Case& c : cases) {
            r.settings.gridLines = lines;
            view(3, 60 / c.pixelsPerMetre, 60);
            r.plotpunkter(image);
            EXPECT_EQ(lit() > 0, c.drawn) << "lines " << lines << " at " << c.pixelsPerMetre;
        }
}

// Lines every 10 m over -50..50 m at one pixel per metre: the lines x = 0 and y = 0 are three
// pixels wide, the others one.
TEST_F(Grid, ZeroLinesAreThreePixelsWide) {
    d.crossInterval = 10;
    r.settings.gridLines = true;
    view(-50, 100, 100);
    r.plotpunkter(image);
    const QColor white(Qt::white);
    const auto lineWidthAt = [&](QPoint p, QPoint step) {
        if (image.pixelColor(p) != white) return 0;
        int w = 1;
        for (QPoint q = p + step; image.valid(q) && image.pixelColor(q) == white; q += step)
            ++w;
        for (QPoint q = p - step; image.valid(q) && image.pixelColor(q) == white; q -= step)
            ++w;
        return w;
    };
    const QPoint zero = worldToScreen(d, 0, 0), ten = worldToScreen(d, 10, 10);
    // Across each line, half-way between two crossing lines.
    const int between = (zero.y() + ten.y()) / 2, betweenX = (zero.x() + ten.x()) / 2;
    EXPECT_EQ(lineWidthAt({zero.x(), between}, {1, 0}), 3);  // x = 0
    EXPECT_EQ(lineWidthAt({ten.x(), between}, {1, 0}), 1);   // x = 10
    EXPECT_EQ(lineWidthAt({betweenX, zero.y()}, {0, 1}), 3); // y = 0
    EXPECT_EQ(lineWidthAt({betweenX, ten.y()}, {0, 1}), 1);  // y = 10
}

// Numbers at the edges (in their own colour, neither the grid's white nor the black map) in a
// straight view; a view turned by 30 degrees keeps the lines but has none.
TEST_F(Grid, ATurnedViewHasNoNumbers) {
    d.crossInterval = 100; // 100 pixels: a tenth of it is between 6 pixels and half the canvas
    r.settings.gridLines = true;
    r.settings.gridNumbers = true;
    const auto numbered = [&] {
        return count([](QColor c) { return c != QColor(Qt::black) && c != QColor(Qt::white); });
    };
    view(0, 300, 300);
    r.plotpunkter(image);
    EXPECT_GT(numbered(), 20);
    view(0, 300, 300, 30);
    r.plotpunkter(image);
    EXPECT_GT(lit(), 300);
    EXPECT_EQ(numbered(), 0);
    r.settings.gridNumbers = false;
    view(0, 300, 300);
    r.plotpunkter(image);
    EXPECT_EQ(numbered(), 0);
}

// The numbers are written in the text font of mav.par line 31.
TEST_F(Grid, NumbersInTheTextFont) {
    d.crossInterval = 100;
    r.settings.gridLines = true;
    r.settings.gridNumbers = true;
    view(0, 300, 300);
    QImage drawn[2];
    const char* fonts[] = {"DejaVu Sans", "DejaVu Serif"};
    for (int i = 0; i < 2; ++i) {
        MavSettings mav;
        mav.text[31] = QString::fromLatin1(fonts[i]);
        r.settings.textFont = RenderSettings::fromMav(mav).textFont;
        ASSERT_EQ(r.settings.textFont, QString::fromLatin1(fonts[i]));
        r.plotpunkter(image);
        drawn[i] = image.copy();
    }
    if (QFontInfo(QFont(QString::fromLatin1(fonts[0]))).family() == QFontInfo(QFont(QString::fromLatin1(fonts[1]))).family())
        GTEST_SKIP() << "the two DejaVu families are not installed";
    EXPECT_NE(drawn[0], drawn[1]);
}

} // namespace
} // namespace kvp
