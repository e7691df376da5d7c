// Picture display settings: the brightness and contrast tables at the values the picture
// window offers, transparency, and the order in which the settings apply.
#include "editor/procedures/pictureadjust.h"

#include <gtest/gtest.h>

#include <QColor>

namespace kvp {
namespace {

struct TableCase {
    const char* name;
    bool contrast;
    int value;
    std::vector<std::pair<int, int>> entries; // index, expected value
};

void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

class Tables : public testing::TestWithParam<TableCase> {};

TEST_P(Tables, GiveTheirFixedEntries) {
    const TableCase& c = GetParam();
    LookupTable t{};
    if (c.contrast)
        makeContrastTable(c.value, t);
    else
        makeBrightnessTable(c.value, t);
    for (const auto& [index, expected] : c.entries)
        EXPECT_EQ(t[std::size_t(index)], expected) << "entry " << index;
    if (c.value < -127) return; // beyond that the ramp falls: a negative picture
    for (int i = 1; i < 256; ++i)
        EXPECT_LE(t[std::size_t(i - 1)], t[std::size_t(i)]) << "rises at " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Picture, Tables,
    testing::Values(
        TableCase{"BrightnessZeroIsIdentity", false, 0, {{0, 0}, {1, 1}, {77, 77}, {128, 128}, {255, 255}}},
        TableCase{"Brightness100", false, 100, {{0, 100}, {255, 255}}},
        TableCase{"BrightnessMinus100", false, -100, {{0, 0}, {255, 155}}},
        TableCase{"BrightnessMinus255IsBlack", false, -255, {{0, 0}, {128, 0}, {255, 0}}},
        TableCase{"Contrast50", true, 50, {{0, 0}, {49, 0}, {206, 255}, {255, 255}}},
        TableCase{"ContrastMinus50", true, -50, {{0, 50}, {255, 205}}},
        TableCase{"Contrast200", true, 200, {{0, 0}, {55, 0}, {56, 255}, {255, 255}}},
        // Typed values beyond the range are clamped, never read past the table.
        TableCase{"Brightness300AsWhite", false, 300, {{0, 255}, {255, 255}}},
        TableCase{"BrightnessMinus300AsBlack", false, -300, {{0, 0}, {255, 0}}},
        TableCase{"Contrast300As255", true, 300, {{0, 0}, {1, 255}, {255, 255}}}),
    [](const testing::TestParamInfo<TableCase>& i) { return std::string(i.param.name); });

QImage onePixel(QRgb colour) {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, colour);
    return image;
}

// The transparent colour goes altogether when no percentage is given (never opaque black);
// with a percentage it becomes black of that transparency; other pixels keep their values.
TEST(Transparency, PercentageAndKeyColour) {
    struct Case {
        bool key;
        int percentage;
        QRgb source;
        QRgb expected;
    } cases[] = {
        {false, 100, qRgb(10, 20, 30), qRgba(10, 20, 30, 0)},
        {false, 0, qRgb(10, 20, 30), qRgba(10, 20, 30, 255)},
        {false, 150, qRgb(10, 20, 30), qRgba(10, 20, 30, 0)}, // clamped to 100
        {true, 0, qRgb(0, 0, 255), qRgba(0, 0, 0, 0)},        // the key colour (red in the low byte)
        {true, 0, qRgb(0, 0, 254), qRgb(0, 0, 254)},
        {true, 50, qRgb(0, 0, 255), qRgba(0, 0, 0, 128)},
        {true, 100, qRgb(0, 0, 255), qRgba(0, 0, 0, 0)},
    };
    const int32_t blue = 0xFF0000; // red + 256 green + 65536 blue
    for (const Case& c : cases) {
        QImage out;
        applyTransparency(out, onePixel(c.source), c.key, c.percentage, blue);
        EXPECT_EQ(out.pixel(0, 0), c.expected) << "key " << c.key << " at " << c.percentage << " %";
    }
}

// Grey comes first: a red pixel made grey matches a grey transparent colour and goes; the
// brightness table then acts on the grey.
TEST(PictureAdjustments, GreyBeforeTransparencyBeforeBrightness) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0)); // grey 85
    image.setPixel(1, 0, qRgb(255, 255, 255));
    Picture_type pic;
    pic.Mono = true;
    pic.TransP = true;
    pic.TransPColor = 85 + 256 * 85 + 65536 * 85;
    pic.Light = -100;
    applyPictureAdjustments(image, pic);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(image.pixel(1, 0), qRgb(155, 155, 155));
}

TEST(PictureAdjustments, CopyOpaquePixelsLeavesTheColourOut) {
    QImage source(2, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgb(255, 255, 255));
    source.setPixel(1, 0, qRgb(1, 2, 3));
    QImage target(2, 1, QImage::Format_ARGB32);
    target.fill(qRgb(9, 9, 9));
    copyOpaquePixels(target, source, 0xFFFFFF);
    EXPECT_EQ(target.pixel(0, 0), qRgb(9, 9, 9));
    EXPECT_EQ(target.pixel(1, 0), qRgb(1, 2, 3));
    EXPECT_EQ(greyValue(3 + 256 * 6 + 65536 * 9), 6);
}

} // namespace
} // namespace kvp
