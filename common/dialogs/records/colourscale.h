#pragma once
// The colour scale of height pictures: a height range mapped onto a gradient between two
// colours or onto a part of the visible spectrum, the shared settings the colour-scale
// dialog reads and writes, and the scale's text file beside a saved scale picture.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace kvp {

inline constexpr int shortestWavelength = 380; // nanometres
inline constexpr int longestWavelength = 700;
inline const QSize colourScaleSize{265, 30};

struct ColourScaleSettings {
    double dataMin = 0, dataMax = 100;       // heights the scale covers, metres
    double defaultMin = 0, defaultMax = 100; // what "R" restores (set by the caller)
    int shortest = shortestWavelength;       // nanometres
    int longest = longestWavelength;
    int32_t minColour = 0x00FFFFFF; // suite colour values 0x00BBGGRR
    int32_t maxColour = 0x00000000;
    int32_t missingColour = 0x00C0C0C0; // heights outside the range
    bool spectrumMode = false;
    bool accepted = false; // the dialog ended with OK
    QImage scale;          // the scale picture as last drawn or loaded (24 bits)
};
ColourScaleSettings& colourScale();
void resetColourScale();

// The scale picture: column 0 the missing colour; columns 1..width-1 the gradient (each
// channel min + round(column * (max - min) / width)) or the spectrum colour of the wavelength
// at fraction column / (width - 1) between the shortest and the longest wavelength.
QImage DrawColourScale(const ColourScaleSettings& s, QSize size = colourScaleSize);

// The colour of height h (metres): the scale's pixel at column width * (h - min) / (max - min)
// of row 1; the missing colour outside the range (and for an empty range).
int32_t ScaleColourOf(const QImage& scale, const ColourScaleSettings& s, double h);

// A click at x on a scale of width pixels: shortest + round(x / width * (longest - shortest)).
int WavelengthAtClick(int x, int width, int shortest, int longest);

// The text file of a scale picture: the picture's file name with ".txt" appended, in the
// picture's own folder.
QString ScaleTextFileOf(const QString& picturePath);

// The four lines of a scale text file: minimum, maximum, shortest and longest wavelength.
struct ScaleTextValues {
    QString dataMin, dataMax;
    int shortest = shortestWavelength, longest = longestWavelength;
};
// Reads lines 1 to 4 of the text file; nullopt when it does not exist or cannot be read. A
// wavelength line that is not a number keeps its default.
std::optional<ScaleTextValues> ReadScaleText(const QString& file);
bool WriteScaleText(const QString& file, const ScaleTextValues& values);

} // namespace kvp
