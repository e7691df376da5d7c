/*
 * Turns heights into colours by way of a picture: the settings are drawn as a strip, and a height
 * is then looked up by reading one pixel of that strip. Because the lookup reads pixels, a strip
 * loaded from disk serves as well as a drawn one, as long as the limits in the settings belong to
 * it. The text functions keep those limits and the wavelengths beside a saved strip.
 */
#include "common/dialogs/records/colourscale.h"

#include "common/dialogs/wavelengthcolours.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace kvp {

namespace {
// Red is the lowest byte: 0x00C08040 gives 0x40 at shift 0, 0x80 at 8 and 0xC0 at 16.
int channel(int32_t value, int shift) {
    return int((uint32_t(value) >> shift) & 0xFF);
}
QRgb rgbOf(int32_t value) {
    return qRgb(channel(value, 0), channel(value, 8), channel(value, 16));
}
} // namespace

ColourScaleSettings& colourScale() {
    static ColourScaleSettings s;
    return s;
}

void resetColourScale() {
    colourScale() = ColourScaleSettings{};
}

QImage DrawColourScale(const ColourScaleSettings& s, QSize size) {
    QImage picture(size, QImage::Format_RGB888);
    const int w = size.width();
    for (int y = 0; y < size.height(); ++y)
        picture.setPixel(0, y, rgbOf(s.missingColour));
    for (int x = 1; x < w; ++x) {
        QRgb rgb;
        if (s.spectrumMode) {
            const double t = w > 1 ? double(x) / double(w - 1) : 0.0;
            // The shortest wavelength may be larger than the longest, which runs the spectrum
            // backwards; std::clamp needs its bounds in order.
            const double low = std::min(s.shortest, s.longest);
            const double high = std::max(s.shortest, s.longest);
            const double lambda = std::clamp(s.shortest + t * (s.longest - s.shortest), low, high);
            const SpectrumRGB c = WavelengthToRGB(lambda);
            rgb = qRgb(c.red, c.green, c.blue);
        } else {
            int c[3];
            for (int k = 0; k < 3; ++k) {
                const int a = channel(s.minColour, 8 * k);
                const int b = channel(s.maxColour, 8 * k);
                // With width 265, channels 255 to 0 and column 132, the step is round(-127.02) =
                // -127, giving 128.
                c[k] = std::clamp(a + int(std::lround(double(x) * (b - a) / double(w))), 0, 255);
            }
            rgb = qRgb(c[0], c[1], c[2]);
        }
        for (int y = 0; y < size.height(); ++y)
            picture.setPixel(x, y, rgb);
    }
    return picture;
}

int32_t ScaleColourOf(const QImage& scale, const ColourScaleSettings& s, double h) {
    const double range = s.dataMax - s.dataMin;
    // Row 1 is the row read below, hence the minimum height of 2.
    if (scale.isNull() || scale.height() < 2 || range <= 0 || h < s.dataMin || h > s.dataMax)
        return s.missingColour;
    // At the upper limit the quotient equals the width, one past the last column, so 265 becomes
    // 264.
    const int x = std::clamp(int(scale.width() * (h - s.dataMin) / range), 0, scale.width() - 1);
    const QRgb p = scale.pixel(x, 1);
    return int32_t(uint32_t(qRed(p)) | (uint32_t(qGreen(p)) << 8) | (uint32_t(qBlue(p)) << 16));
}

int WavelengthAtClick(int x, int width, int shortest, int longest) {
    if (width <= 0) return shortest;
    // With 380 to 700 on 265 pixels, x = 132 gives 380 + round(159.4) = 539.
    return shortest + int(std::lround(double(x) / double(width) * double(longest - shortest)));
}

QString ScaleTextFileOf(const QString& picturePath) {
    const QFileInfo info(picturePath);
    // The picture's extension stays, so "a.png" and "a.bmp" get separate text files.
    return info.dir().filePath(info.fileName() + QStringLiteral(".txt"));
}

std::optional<ScaleTextValues> ReadScaleText(const QString& file) {
    if (!QFileInfo(file).isFile()) return std::nullopt;
    const platform::ReadLinesResult read = platform::readTextFile(file);
    if (!read.ok()) return std::nullopt;
    ScaleTextValues v;
    // A line past the end reads as empty, which fails toInt below and so keeps the default
    // wavelength.
    const auto line = [&](int i) { return i < read.lines.size() ? read.lines[i].trimmed() : QString(); };
    v.dataMin = line(0);
    v.dataMax = line(1);
    bool ok = false;
    if (const int n = line(2).toInt(&ok); ok) v.shortest = n;
    if (const int n = line(3).toInt(&ok); ok) v.longest = n;
    return v;
}

bool WriteScaleText(const QString& file, const ScaleTextValues& v) {
    return platform::writeTextFile(file, {v.dataMin.trimmed(), v.dataMax.trimmed(),
                                          QString::number(v.shortest), QString::number(v.longest)}) ==
           platform::FileError::None;
}

} // namespace kvp
