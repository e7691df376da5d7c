/*
 * Lays the print area out on the page, points the drawing state and the renderer at it for the map
 * and the frame template, then puts them back and writes title, logo and title block directly in
 * device pixels. printPageLayout does the arithmetic, and its result places everything that
 * follows. The renderer reads the shared drawing state, so view, device factors and settings have
 * to be switched before its passes and restored after them. Texts hang on a row height taken from
 * the font, columns on the pixels per centimetre.
 */
#include "editor/render/printjob.h"

#include "common/pictures/pictures.h"
#include "editor/render/pagefurniture.h"

#include <QFont>
#include <QFontMetrics>

#include <cmath>

namespace kvp {

PrintPageLayout printPageLayout(int64_t pageWidth, int64_t pageHeight, double dpiX, double dpiY,
                                QPointF halfSize, int scale) {
    PrintPageLayout l;
    // Resolutions become whole pixels per centimetre: 300 dpi gives 118.11, rounded to 118. A half
    // size of 100 at 1:1000 is then 200 * 118 * 100 / 1000 = 2360 pixels, or 20 cm.
    l.pxPerCmX = double(std::llround(dpiX / 2.54));
    l.pxPerCmY = double(std::llround(dpiY / 2.54));
    // A scale of zero or less counts as 1:1000, which keeps the divisions below valid.
    const double n = scale > 0 ? scale : 1000;
    l.H = std::llround(std::fabs(2 * halfSize.y()) * l.pxPerCmY * 100 / n);
    l.W = std::llround(std::fabs(2 * halfSize.x()) * l.pxPerCmX * 100 / n);
    // Negative when the area is larger than the page; the overhang is then shared by both sides.
    l.X0 = (pageWidth - l.W) / 2;
    l.Y0 = (pageHeight - l.H) / 2;
    return l;
}

namespace {

// Text written with its upper-left corner at (x, y).
void textAt(QPainter& painter, QFont font, int pointSize, double x, double y, const QString& text) {
    // The font is passed by value, so the caller's keeps its size.
    font.setPointSize(pointSize);
    painter.setFont(font);
    // Point sizes turn into pixels by the device's resolution, so the metrics must come from the
    // painter's device. The ascent moves y from the text's top to the baseline that drawText
    // expects.
    const QFontMetrics m(font, painter.device());
    painter.drawText(QPointF(x, y + m.ascent()), text);
}

} // namespace

PrintPageLayout printMapPage(QPainter& painter, DrawingState& d, Renderer& renderer, const PrintState& p,
                             const PrintPageRequest& r) {
    const PrintPageLayout l = printPageLayout(r.page.width(), r.page.height(), r.dpiX, r.dpiY, p.ExportHalfSize,
                                              p.ScaleDenominator);
    const double px = l.pxPerCmX, py = l.pxPerCmY;
    // The device factors of the centimetre conversions are the printer's for this page only.
    const int32_t savedPerUnitX = d.devPixPerUnitX, savedPerUnitY = d.devPixPerUnitY;
    d.devPixPerUnitX = int32_t(px);
    d.devPixPerUnitY = int32_t(py);
    // The layout counts from the page's corner, which need not be the painter's origin.
    const double X0 = double(r.page.left() + l.X0), Y0 = double(r.page.top() + l.Y0);
    const double W = double(l.W), H = double(l.H);
    const QRectF area(X0, Y0, W, H);

    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    const int savedView = d.viewIdx;
    view_type v;
    // The half size may have either sign: centre 500 and half size -100 still give xmin 400 and
    // xmax 600.
    v.xmin = std::min(p.ExportCentre.x() - p.ExportHalfSize.x(), p.ExportCentre.x() + p.ExportHalfSize.x());
    v.xmax = std::max(p.ExportCentre.x() - p.ExportHalfSize.x(), p.ExportCentre.x() + p.ExportHalfSize.x());
    v.ymin = std::min(p.ExportCentre.y() - p.ExportHalfSize.y(), p.ExportCentre.y() + p.ExportHalfSize.y());
    v.ymax = std::max(p.ExportCentre.y() - p.ExportHalfSize.y(), p.ExportCentre.y() + p.ExportHalfSize.y());
    // Read before viewIdx changes, so that the print takes over the rotation of the user's view.
    v.rot = currentView(d).rot;
    // Entry 5 is overwritten and keeps the print area afterwards; only viewIdx is set back.
    d.viewTable[5] = v;
    d.viewIdx = 5;

    painter.save();
    // A template's map window clips the map to its part of the area (fractions counted up from
    // the bottom edge).
    QRectF clip = area;
    // Rows grow downwards, so the larger fraction gives the top edge: with H 1000, TemplateYMax
    // 0.9 and TemplateYMin 0.2 the window runs from Y0 + 100 to Y0 + 800.
    if (p.TemplateWindow)
        clip = QRectF(QPointF(X0 + std::round(W * p.TemplateXMin), Y0 + H - std::round(H * p.TemplateYMax)),
                      QPointF(X0 + std::round(W * p.TemplateXMax), Y0 + H - std::round(H * p.TemplateYMin)));
    painter.setClipRect(clip);
    // The fill covers the whole area but is cut by the clip set just before.
    if (p.PrintBackground) painter.fillRect(area, r.background);
    const int savedPpi = renderer.pixelsPerInch;
    const int savedFactor = renderer.settings.printLineFactor;
    renderer.pixelsPerInch = int(std::lround(r.dpiY));
    renderer.settings.printLineFactor = p.PrintLineFactor;
    // An area under one pixel is skipped, and the upper bound keeps the conversions of W and H
    // within int.
    if (W >= 1 && H >= 1 && W < 2e9 && H < 2e9)
        renderer.plotpunkterPrinter(painter, QRect(int(X0), int(Y0), int(W), int(H)));
    // Takes the clip away, so this has to come before the frame pass.
    painter.restore();
    // The user frame's template objects, unclipped, areas filled.
    if (!p.StandardFrame && p.FrameTemplateLoaded && W >= 1 && H >= 1 && W < 2e9 && H < 2e9) {
        const bool fill = renderer.settings.ftolk;
        renderer.settings.ftolk = true;
        // Set only around this one pass; left on, it would carry over into the renderer's later
        // redraws.
        renderer.framePass = true;
        renderer.plotpunkterPrinter(painter, QRect(int(X0), int(Y0), int(W), int(H)));
        renderer.framePass = false;
        renderer.settings.ftolk = fill;
    }
    // Restored after the frame pass, which needs the printer's resolution and line factor as well.
    renderer.pixelsPerInch = savedPpi;
    renderer.settings.printLineFactor = savedFactor;

    if (p.PrintFrameEdge) {
        // A fiftieth of a centimetre, 0.2 mm, but never thinner than one pixel.
        painter.setPen(QPen(Qt::black, std::max(1.0, px / 50)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area);
    }
    d.viewIdx = savedView;
    d.devPixPerUnitX = savedPerUnitX;
    d.devPixPerUnitY = savedPerUnitY;

    QFont font(p.FrameFontName);
    font.setPointSize(11);
    const QFontMetrics metrics(font, painter.device());
    // B is the row height of the title block, which is 5 * B high, and C the drop from a label to
    // its value. A font height of 40 pixels gives B 60, C 20 and a block of 300.
    const double B = std::round(std::abs(metrics.height()) * 1.5);
    const double C = std::round(B * 0.33333);
    const double D = 0.2 * px, F = 0.5 * px, col2 = 8 * px, col3 = 12 * px;
    // Below 21 cm the block takes the full width of the area; from there on it is 16 cm wide,
    // leaving at least 5 cm for the logo at the right.
    const double G = W < 21 * px ? W : 16 * px;
    const double V = Y0 + H + std::round(0.3 * py);
    painter.setPen(Qt::black);

    if (!p.PrintTitle.isEmpty()) textAt(painter, font, 11, X0 + D, Y0 - B - 5, p.PrintTitle);
    // The title is written with any frame; the rest needs the standard frame and an area wider
    // than 16 cm.
    if (!p.StandardFrame || !(W > 16 * px)) return l;

    QImage logo;
    // A logo that cannot be loaded is left out and the block is drawn without it.
    if (!p.LogoFile.isEmpty() && LoadBitmapFile(p.LogoFile, logo) && !logo.isNull() && logo.height() > 0) {
        // Scaled to the block's height with its proportions kept and set flush with the area's
        // right edge: 400 x 200 pixels at B 60 become 600 x 300.
        const double h = 5 * B, w = std::round(double(logo.width()) / logo.height() * h);
        painter.drawImage(QRectF(X0 + W - w, V, w, h), logo);
    }
    painter.setPen(QPen(Qt::black, std::max(1.0, px / 100)));
    painter.drawLine(QPointF(X0, V), QPointF(X0 + G, V));
    painter.drawLine(QPointF(X0, V + 5 * B), QPointF(X0 + G, V + 5 * B));
    for (const double x : {X0, X0 + col2, X0 + G})
        painter.drawLine(QPointF(x, V), QPointF(x, V + 5 * B));

    const auto& on = p.TitleFields;
    const TitleBlockData& t = r.titleBlock;
    // Five lines, one per row, fill the block's height exactly.
    if (on[titleLines])
        for (std::size_t i = 0; i < t.lines.size(); ++i)
            textAt(painter, font, 11, X0 + D, V + double(i) * B, t.lines[i]);
    const auto field = [&](double x, double row, const QString& label, const QString& value, int valueSize) {
        textAt(painter, font, 6, x + D, row, label);
        textAt(painter, font, valueSize, x + F, row + C, value);
    };
    // L moves down only when a field is drawn, so without the initials the journal number takes
    // their row. With all fields on, the file name stands at V + 4 * B, the last row.
    double L = V;
    const double x2 = X0 + col2;
    if (on[titleJob]) field(x2, L, QStringLiteral("Opgave"), t.job, 11);
    if (on[titleInitials]) field(x2, L += B, QStringLiteral("Initialer"), t.initials, 11);
    if (on[titleJournal]) field(x2, L += B, QStringLiteral("Journalnr."), t.journal, 11);
    if (on[titleFile]) field(x2, L + 2 * B, QStringLiteral("Fil"), t.fileName, 6);
    // The third column advances the same way: scale at V, system at V + B, date at V + 2 * B when
    // all are on.
    double M = V;
    const double x3 = X0 + col3;
    if (on[titleScale]) field(x3, M, QStringLiteral("Målestok"), QStringLiteral("1:") + QString::number(p.ScaleDenominator), 11);
    if (on[titleSystem]) field(x3, M += B, QStringLiteral("System"), t.systemName, 11);
    if (on[titleDate]) field(x3, M + B, QStringLiteral("Dato"), t.date, 11);
    return l;
}

} // namespace kvp
