#pragma once
// The pixel operations with which a background picture's display settings are applied: grey,
// transparency, brightness and contrast. Brightness and contrast go through 256-entry lookup
// tables, one lookup per colour channel, row by row, so that large orthophotos stay quick.
//
// Bitmaps are QImage Format_ARGB32 (bytes blue, green, red, alpha). A colour value is
// red + 256 * green + 65536 * blue (the palette's order, as TransPColor holds it).
#include "common/data/records.h"

#include <QImage>

#include <array>
#include <cstdint>

namespace kvp {

using LookupTable = std::array<uint8_t, 256>;

// A linear ramp: entries first..last run from firstValue to lastValue (integer steps in units
// of 1/65536, as a byte). Nothing when last <= first.
void fillRamp(LookupTable& table, int first, int firstValue, int last, int lastValue);
// Brightness -255..255 (clamped): below 0 a ramp from 0 to 255 + a, else from a to 255.
void makeBrightnessTable(int brightness, LookupTable& table);
// Contrast -255..255 (clamped): below 0 a ramp from -a to 255 + a (less contrast); above 0
// entries below a become 0, those from 256 - a on 255, a ramp from 0 to 255 between.
void makeContrastTable(int contrast, LookupTable& table);

// target := the table of value applied to the source's blue, green and red; alpha kept. The
// target takes the source's size (Format_ARGB32).
void applyBrightness(QImage& target, const QImage& source, int value);
void applyContrast(QImage& target, const QImage& source, int value);

// The mean of the three channels of a colour value, 0..255.
int greyValue(int32_t colour);
// target := the grey (R + G + B) div 3 of every source pixel. Alpha is kept: our bitmaps'
// alpha is always in force, so a grey picture must stay as opaque as it was.
void pictureToGrey(QImage& target, const QImage& source);

// The alpha of a transparency percentage (0 opaque .. 100 clear; clamped to 0..100).
int alphaOfPercentage(int percentage);
// With keyColour the pixels of exactly colour become black with the alpha of percentage,
// the others keep their values; a percentage of 0 means that none was given, and the colour
// then goes altogether (alpha 0), never opaque black. Without keyColour every pixel takes the
// alpha of percentage. target takes the source's size.
void applyTransparency(QImage& target, const QImage& source, bool keyColour, int percentage, int32_t colour);
// Copies into target every source pixel whose colour value differs from colour (sizes must
// agree; the overlapping part is used otherwise).
void copyOpaquePixels(QImage& target, const QImage& source, int32_t colour);

// A picture's settings on a bitmap, in the redraw's order: Mono (grey), then TransP or
// AlphaPct > 0 (transparency), then Light != 0 (brightness), then Contrast != 0 (contrast).
void applyPictureAdjustments(QImage& bitmap, const Picture_type& pic);

} // namespace kvp
