/*
 * Ties a print area's paper size in millimetres, its scale and its rotated rectangle on the ground
 * together in PrintState. Changes of paper or placement set the half size and centre first and
 * then derive the four corners from them. Changes of pixel or picture size go the other way: the
 * ground rectangle stays, and the paper size and scale follow it. The remaining functions turn
 * typed text into a scale and choose the steps and labels of the scale bar.
 */
#include "editor/procedures/printarea.h"

#include "common/data/fieldreaders.h"

#include <cmath>
#include <numbers>

namespace kvp {

QPointF halfSizeFor(double paperWidth, double paperHeight, int scale) {
    // Paper 400 mm wide at scale 1000 covers 400 m, so the half width is 200.
    return {paperWidth / 1000.0 * scale * 0.5, paperHeight / 1000.0 * scale * 0.5};
}

void recomputeCorners(PrintState& p, double rotation) {
    const double t = rotation * std::numbers::pi / 180.0;
    const double c = std::cos(t), s = std::sin(t);
    const double w = p.ExportHalfSize.x(), h = p.ExportHalfSize.y();
    const auto at = [&](double a, double b) {
        return QPointF(p.ExportCentre.x() + a * c - b * s, p.ExportCentre.y() + a * s + b * c);
    };
    // Corners 0 and 2 must stay diagonal opposites, because updatePrintSize() takes the centre
    // from their midpoint.
    p.PlotBoxCorner = {at(-w, h), at(w, h), at(w, -h), at(-w, -h)};
}

void updatePrintSize(PrintState& p, double rotation) {
    p.ExportHalfSize = halfSizeFor(p.PaperWidth, p.PaperHeight, p.ScaleDenominator);
    // Read from the old corners before they are recomputed, so the area keeps its place while its
    // size changes.
    p.ExportCentre = (p.PlotBoxCorner[0] + p.PlotBoxCorner[2]) / 2.0;
    recomputeCorners(p, rotation);
}

void placeAtView(PrintState& p, const view_type& view) {
    p.ExportHalfSize = halfSizeFor(p.PaperWidth, p.PaperHeight, p.ScaleDenominator);
    const QPointF first(view.xmin, view.ymin);
    const QPointF third = first + 2.0 * p.ExportHalfSize;
    // The rectangle is laid unrotated from the view's minimum corner; the rotation then turns it
    // about this centre.
    p.ExportCentre = (first + third) / 2.0;
    recomputeCorners(p, view.rot);
}

void pickPrintArea(PrintState& p, QPointF firstCorner, QPointF rowCorner, QPointF columnCorner, QPointF centre,
                   const view_type& view) {
    const QPointF across = rowCorner - firstCorner, down = columnCorner - firstCorner;
    p.ExportCentre = centre;
    // Edge lengths, not coordinate differences, so a rotated rectangle gives the same size.
    p.ExportHalfSize = {std::hypot(across.x(), across.y()) / 2.0, std::hypot(down.x(), down.y()) / 2.0};
    // The fallback serves only the paper size here; ScaleDenominator itself is left as it was.
    const int scale = p.ScaleDenominator > 0 ? p.ScaleDenominator : 1000;
    p.PaperWidth = 2.0 * p.ExportHalfSize.x() * 1000.0 / scale;
    p.PaperHeight = 2.0 * p.ExportHalfSize.y() * 1000.0 / scale;
    recomputeCorners(p, view.rot);
    const QPointF offView(view.xmin, view.ymin - 1000.0);
    p.NorthArrowPos = p.ScaleBarPos = p.LegendPos = offView;
    p.PlotBoxShown = true;
}

std::optional<int> scaleOfText(const QString& text) {
    int32_t value = 0;
    int pos = 1, status = 0;
    ReadIntField(text, value, pos, status);
    if (status != fieldOk) return std::nullopt;
    // Zero or a negative number becomes 1000, while text that fails to read gives no value.
    return value <= 0 ? 1000 : value;
}

double scaleBarStep(int64_t n) {
    struct Step {
        int64_t upTo;
        double step;
    };
    static constexpr Step steps[] = {
        {14, 0.25},       {29, 0.5},        {74, 1},          {149, 2.5},        {299, 5},        {749, 10},
        {1499, 25},       {2999, 50},       {7499, 100},      {14999, 250},      {29999, 500},    {74999, 1000},
        {149999, 2500},   {299999, 5000},   {749999, 10000},  {1499999, 25000},  {2999999, 50000}, {7499999, 100000},
    };
    // The first row whose limit reaches n wins: 1000 passes 749 and stops at 1499, giving 25.
    for (const Step& s : steps)
        if (n <= s.upTo) return s.step;
    return 100000;
}

QStringList scaleBarLabels(int64_t n) {
    const double step = scaleBarStep(n);
    const bool metres = n <= 149000;
    QStringList labels;
    for (int j = 0; j <= 4; ++j) {
        // For n = 100 the step is 2.5, and the labels become 0, 2, 5, 8 and 10 m.
        const double value = metres ? j * step : j * step * 0.001;
        // nearbyint rounds halves to the even neighbour in the default rounding mode.
        QString text = QString::number(static_cast<long long>(std::nearbyint(value)));
        if (j == 4) text += metres ? QStringLiteral(" m") : QStringLiteral(" km");
        labels << text;
    }
    return labels;
}

int scaleOfPixelSize(double pixelSize) {
    if (!std::isfinite(pixelSize)) return 1000;
    const double scale = std::round(pixelSize * 1000.0);
    // The upper limit keeps the value within int before the cast.
    return scale <= 0 || scale > 2e9 ? 1000 : int(scale);
}

std::optional<PictureSize> pictureSizeKeepingRatio(double paperWidth, double paperHeight, int64_t typed,
                                                   bool fromWidth) {
    // Written as !(x > 0) so that NaN is refused too.
    if (typed <= 0 || !(paperWidth > 0) || !(paperHeight > 0)) return std::nullopt;
    const double ratio = paperWidth / paperHeight;
    PictureSize s;
    if (fromWidth) {
        s.width = typed;
        s.height = std::llround(double(typed) / ratio);
    } else {
        s.height = typed;
        s.width = std::llround(double(typed) * ratio);
    }
    // Rounding can bring the derived side to 0: width 1 at ratio 4 gives height 0.25.
    if (s.width <= 0 || s.height <= 0) return std::nullopt;
    return s;
}

void setPixelSize(PrintState& p, double pixelSize) {
    p.ScaleDenominator = scaleOfPixelSize(pixelSize);
    p.PaperWidth = std::fabs(2 * p.ExportHalfSize.x()) * 1000.0 / p.ScaleDenominator;
    p.PaperHeight = std::fabs(2 * p.ExportHalfSize.y()) * 1000.0 / p.ScaleDenominator;
}

std::optional<PictureSize> setPictureSize(PrintState& p, int64_t typed, bool fromWidth) {
    const std::optional<PictureSize> s = pictureSizeKeepingRatio(p.PaperWidth, p.PaperHeight, typed, fromWidth);
    if (!s) return std::nullopt;
    p.PaperWidth = double(s->width);
    p.PaperHeight = double(s->height);
    // Uses the rounded new width: 200 m across 400 mm gives scale 500.
    const double scale = std::round(std::fabs(2 * p.ExportHalfSize.x()) / double(s->width) * 1000.0);
    p.ScaleDenominator = scale >= 1 && scale <= 2e9 ? int(scale) : 1000;
    return s;
}

} // namespace kvp
