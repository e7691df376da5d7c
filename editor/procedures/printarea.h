#pragma once
// The print area and the print settings that printing, print to picture and plotting share:
// the rotated rectangle of the map that goes onto the page, the positions of its page
// furniture, the scale and the paper size, and the arithmetic between them.
//
// Map positions are the drawing's internal axes (xp westward, yp northward, metres). Paper
// sizes are millimetres (print to picture: pixels). A view rotation is degrees, counter-
// clockwise positive.
#include "common/data/records.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace kvp {

// The eight title-block fields, in the order of the field window.
enum TitleField {
    titleScale = 0,    // "Målestoksfaktor"
    titleFile = 1,     // "Filnavn"
    titleSystem = 2,   // "Koordinatsystem"
    titleJob = 3,      // "Opgave"
    titleDate = 4,     // "Dato"
    titleInitials = 5, // "Initialer"
    titleJournal = 6,  // "Journalnr."
    titleLines = 7,    // "Tekstlinier"
};
inline constexpr int titleFieldCount = 8;

struct PrintState {
    // --- The area --------------------------------------------------------------------------
    QPointF ExportCentre;
    QPointF ExportHalfSize;                 // along the area's own first and second axis
    std::array<QPointF, 4> PlotBoxCorner{}; // PlotBoxCorner1..4 as 0..3
    QPointF NorthArrowPos, ScaleBarPos, LegendPos;
    bool PlotBoxShown = false;

    // --- The settings ------------------------------------------------------------------------
    int ScaleDenominator = 1000;
    double PaperWidth = 0, PaperHeight = 0;
    bool StandardFrame = true;
    QString PrintTitle;
    QString LogoFile;
    QString FrameFontName = QStringLiteral("Arial");
    bool ShowNorthArrow = false, ShowScaleBar = false, ShowLegend = false;
    bool PrintBackground = false;
    bool PrintFrameEdge = true;
    bool OptimizeBitmapPrint = false;
    int PrintLineFactor = 1;
    std::array<bool, titleFieldCount> TitleFields{true, true, true, true, true, true, true, true};
    bool NoPlotFurniture = false; // the print-to-picture window is open
    // A plot-frame template loaded from a catalogue (user frame), and the map window it holds
    // (points coded "PLR"): its extremes as fractions of the template's extent.
    bool FrameTemplateLoaded = false;
    bool TemplateWindow = false;
    double TemplateXMin = 0, TemplateXMax = 1, TemplateYMin = 0, TemplateYMax = 1;
};

// Half the area's extent in map units for a paper size (mm) at 1:scale.
QPointF halfSizeFor(double paperWidth, double paperHeight, int scale);
// The four corners from ExportCentre and ExportHalfSize turned by rotation (degrees):
// 1 = centre + R(-w, +h), 2 = R(+w, +h), 3 = R(+w, -h), 4 = R(-w, -h).
void recomputeCorners(PrintState& p, double rotation);
// After a change of scale or paper size: the half size from the paper size, the centre kept
// between corners 1 and 3, the corners again.
void updatePrintSize(PrintState& p, double rotation);
// The area with its first corner at the view's (xmin, ymin) and the size of the paper.
void placeAtView(PrintState& p, const view_type& view);
// The area picked by two corners: the centre, the map distance along the pick's pixel row
// (rowCorner: the corner on the first corner's row) and along its column. The paper size
// follows at the current scale; the furniture goes off the view, below it by 1000.
void pickPrintArea(PrintState& p, QPointF firstCorner, QPointF rowCorner, QPointF columnCorner, QPointF centre,
                   const view_type& view);

// The scale of a typed text (a whole number): nullopt when it is no number; 1000 for 0 or less.
std::optional<int> scaleOfText(const QString& text);

// The scale bar: its step (map units) at 1:n, and its five labels, the last with its unit
// (" m" up to 1:149000, " km" above), rounded half to even.
double scaleBarStep(int64_t n);
QStringList scaleBarLabels(int64_t n);

// Print to picture: the scale of a pixel size (metres; 0 or less gives 1000) and the other
// side of a picture that keeps the width-to-height ratio of the area.
int scaleOfPixelSize(double pixelSize);
struct PictureSize {
    int64_t width = 0, height = 0;
};
// A new width (fromWidth) or height in pixels; nullopt when the size is 0 or less or the area
// has no extent.
std::optional<PictureSize> pictureSizeKeepingRatio(double paperWidth, double paperHeight, int64_t typed,
                                                   bool fromWidth);

// The picture window's two ways to size the area's picture. A pixel size (metres): the scale
// from it, the picture's size in pixels from the area. A typed width (fromWidth) or height:
// the other side keeping the ratio, the scale from the area's width over the picture's;
// nullopt (nothing changed) for a size of 0 or less.
void setPixelSize(PrintState& p, double pixelSize);
std::optional<PictureSize> setPictureSize(PrintState& p, int64_t typed, bool fromWidth);
// The ground size of one pixel (metres) at the state's scale.
inline double pixelSizeOf(const PrintState& p) { return p.ScaleDenominator * 0.001; }

} // namespace kvp
