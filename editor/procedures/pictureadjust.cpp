/*
 * Background pictures get their display settings here, pixel by pixel on ARGB32 images. Brightness
 * and contrast each build a 256-entry table from fillRamp and run it over the colour channels with
 * applyTable; grey and transparency work on the pixels directly. These operations build a separate
 * image and assign it to target last, so source and target may be the same bitmap, which
 * applyPictureAdjustments relies on. copyOpaquePixels instead writes into the existing target.
 */
#include "editor/procedures/pictureadjust.h"

#include <algorithm>
#include <cmath>

namespace kvp {

namespace {

// Floor modulo: (a - 1) mod 256 of the tables must give 255 + a for a in -255..-1.
int floorMod256(int v) {
    // C++ keeps the sign of the dividend: for a = -1 the tables pass -2, -2 % 256 is -2, and
    // adding 256 gives 254.
    const int m = v % 256;
    return m < 0 ? m + 256 : m;
}

QRgb pixelOf(int32_t colour, int alpha) {
    // A colour value holds red in its lowest byte, a QRgb holds blue there, so the channels must
    // be taken apart: 255 becomes pure red.
    return qRgba(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, alpha);
}

// target as an ARGB32 image of source's size (source converted when it has another format).
QImage argb32(const QImage& source) {
    return source.format() == QImage::Format_ARGB32 ? source : source.convertToFormat(QImage::Format_ARGB32);
}

void applyTable(QImage& target, const QImage& source, const LookupTable& t) {
    const QImage src = argb32(source);
    QImage out(src.size(), QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb p = in[x];
            line[x] = qRgba(t[qRed(p)], t[qGreen(p)], t[qBlue(p)], qAlpha(p));
        }
    }
    target = out;
}

} // namespace

void fillRamp(LookupTable& table, int first, int firstValue, int last, int lastValue) {
    first = std::clamp(first, 0, 255);
    last = std::clamp(last, 0, 255);
    // Also keeps the division below from dividing by zero.
    if (last <= first) return;
    // Integer division truncates towards zero, as the tables were always built.
    const int64_t step = (int64_t(lastValue - firstValue + 1) * 65536) / (last - first);
    // The + 1 in step makes a full ramp reach its end: for 0..255 to 0..255 step is 65793, and 255
    // * 65793 / 65536 truncates to 255. Each entry then maps to itself, so a setting of 0 changes
    // nothing.
    for (int k = 0; k <= last - first; ++k)
        table[std::size_t(first + k)] = uint8_t(((int64_t(firstValue) * 65536 + k * step) / 65536) & 0xFF);
}

// At -100 the ramp ends at floorMod256(-101) = 155, so white becomes 155; at 100 it starts at 100,
// so black becomes 100.
void makeBrightnessTable(int a, LookupTable& table) {
    a = std::clamp(a, -255, 255);
    if (a < 0)
        fillRamp(table, 0, 0, 255, floorMod256(a - 1));
    else
        fillRamp(table, 0, a, 255, 255);
}

void makeContrastTable(int a, LookupTable& table) {
    a = std::clamp(a, -255, 255);
    if (a < 0) {
        fillRamp(table, 0, -a, 255, floorMod256(a - 1));
        return;
    }
    for (int i = 0; i < a; ++i)
        table[std::size_t(i)] = 0;
    // With a = 50 entries 50..205 rise from 0 to 255. From a = 128 on, the range is empty and
    // fillRamp does nothing, which leaves a pure black and white split at 256 - a.
    fillRamp(table, a, 0, 255 - a, 255);
    for (int i = 256 - a; i <= 255; ++i)
        table[std::size_t(i)] = 255; // last: wins the overlap
}

void applyBrightness(QImage& target, const QImage& source, int value) {
    LookupTable t{};
    makeBrightnessTable(value, t);
    applyTable(target, source, t);
}

void applyContrast(QImage& target, const QImage& source, int value) {
    LookupTable t{};
    makeContrastTable(value, t);
    applyTable(target, source, t);
}

int greyValue(int32_t colour) {
    return ((colour & 0xFF) + ((colour >> 8) & 0xFF) + ((colour >> 16) & 0xFF)) / 3;
}

void pictureToGrey(QImage& target, const QImage& source) {
    const QImage src = argb32(source);
    QImage out(src.size(), QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int g = (qRed(in[x]) + qGreen(in[x]) + qBlue(in[x])) / 3;
            line[x] = qRgba(g, g, g, qAlpha(in[x]));
        }
    }
    target = out;
}

int alphaOfPercentage(int percentage) {
    // lround takes halves away from zero: 50 percent gives 127.5 and so alpha 128.
    return int(std::lround(255 - std::clamp(percentage, 0, 100) * 0.01 * 255));
}

void applyTransparency(QImage& target, const QImage& source, bool keyColour, int percentage, int32_t colour) {
    const QImage src = argb32(source);
    QImage out = src.copy();
    const int alpha = alphaOfPercentage(percentage);
    const int keyAlpha = percentage <= 0 ? 0 : alpha;
    // The key is compared without alpha, so a pixel of that colour matches however transparent it
    // already is.
    const QRgb key = pixelOf(colour, 0) & RGB_MASK;
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (!keyColour)
                line[x] = (line[x] & RGB_MASK) | (QRgb(alpha) << 24);
            else if ((line[x] & RGB_MASK) == key)
                line[x] = qRgba(0, 0, 0, keyAlpha);
        }
    }
    target = out;
}

void copyOpaquePixels(QImage& target, const QImage& source, int32_t colour) {
    const QImage src = argb32(source);
    // Changes only the format; the target keeps its size and its pixels wherever the source shows
    // the key colour.
    if (target.format() != QImage::Format_ARGB32) target = target.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = pixelOf(colour, 0) & RGB_MASK;
    const int w = std::min(src.width(), target.width()), h = std::min(src.height(), target.height());
    for (int y = 0; y < h; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < w; ++x)
            if ((in[x] & RGB_MASK) != key) line[x] = in[x];
    }
}

void applyPictureAdjustments(QImage& bitmap, const Picture_type& pic) {
    // Grey comes first, so with Mono the key colour meets grey pixels and only a grey TransPColor
    // can match. Transparency precedes the tables so that the key is compared before brightness
    // and contrast shift the colours.
    if (pic.Mono) pictureToGrey(bitmap, bitmap);
    if (pic.TransP || pic.AlphaPct > 0)
        applyTransparency(bitmap, bitmap, pic.TransP, pic.AlphaPct, pic.TransPColor);
    if (pic.Light != 0) applyBrightness(bitmap, bitmap, pic.Light);
    if (pic.Contrast != 0) applyContrast(bitmap, bitmap, pic.Contrast);
}

} // namespace kvp
