/*
 * Lays a square net over the selected triangles, writes each cell that has a height at all four
 * corners as a four-point object, and sums volume and area. triangleNet first checks the selection
 * and collects its answers: spacing, consent, classes and base level. Only then does it walk the
 * cells row by row, so a refusal at any question leaves the point list as it was. Each new point
 * travels through the d.cur fields to newPoint, and the finished sums go to netReport and back to
 * the caller. selectedTriangleCount is a separate count that the net does not use.
 */
#include "editor/calc/terrain/trianglenet.h"

#include "common/data/codes.h"
#include "common/data/numformat.h"
#include "common/data/undef.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingchange.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/heights.h"
#include "editor/procedures/viewtransform.h"

#include <array>
#include <cmath>

namespace kvp {

bool selectionIsTriangles(const DrawingState& d) {
    int selected = 0;
    // Starting at 2 refuses a digit-8 point that comes before any corner. In 1, 1, 1, 8 the count
    // is 0 at the 8, which passes.
    int sinceCorner = 2; // selected points since the last digit-1 point
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected) continue;
        ++selected;
        if (p->gkod == 8) {
            if (sinceCorner >= 2) return false;
        } else if (p->gkod != 1) {
            return false;
        }
        sinceCorner = p->gkod == 1 ? 0 : sinceCorner + 1;
    }
    return selected > 0;
}

// Judges only at a digit-8 point, so corners left without one at the end add nothing. The sequence
// 1, 8 gives -1 here, while selectionIsTriangles accepts it.
int selectedTriangleCount(const DrawingState& d) {
    int triangles = 0, corners = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected) continue;
        if (p->gkod == 1) {
            ++corners;
        } else if (p->gkod == 8) {
            if (corners != 2 && corners != 3) return -1;
            ++triangles;
            corners = 0;
        }
    }
    return triangles;
}

QString netReport(const NetSums& s) {
    const QString br = QStringLiteral("\r\n");
    return QStringLiteral("Volumen: ") + FormatCoord(s.volume) + QStringLiteral(" - Areal: ") + FormatCoord(s.area) +
           br + QStringLiteral("Kote-niveau: ") + FormatCoord(s.baseLevel) + br + QStringLiteral("Volumen over: ") +
           FormatCoord(s.volumeAbove) + QStringLiteral(" - Areal over: ") + FormatCoord(s.areaAbove) + br +
           QStringLiteral("Volumen under: ") + FormatCoord(s.volumeBelow) + QStringLiteral(" - Areal under: ") +
           FormatCoord(s.areaBelow);
}

std::optional<NetSums> triangleNet(DrawingState& d, const HeightClassChooser& chooseClasses) {
    d.commandName = QStringLiteral("Dan net");
    if (!selectionIsTriangles(d)) {
        dialogServices().ShowErrorUnsilenced(QStringLiteral("Der er ikke valgt trekanter !"));
        return std::nullopt;
    }
    bool found = false;
    const Extents e = getSelectedExtents(d, found);
    if (!found) return std::nullopt;
    const std::optional<double> spacing = inputReal(QStringLiteral("Afstand mellem punkter i net"), 1.0);
    if (!spacing) return std::nullopt;
    const double s = *spacing;
    // A spacing of zero or less would never step across the net.
    if (!(s > 1e-6)) {
        // NaN ends here too, because the comparison is negated.
        dialogServices().ShowError(QStringLiteral("Fejl i numerisk input !"));
        return std::nullopt;
    }
    const double most = std::nearbyint(std::fabs(e.xmax - e.xmin) / s * std::fabs(e.ymax - e.ymin) / s);
    if (!dialogServices().accept_win(QStringLiteral("Der dannes max. ") + QString::number(qlonglong(most)) +
                                     QStringLiteral(" punkter. Acceptér J/N ?")))
        return std::nullopt;
    // Stays empty without a chooser or after a cancelled dialog. Then n is 0, the class loop does
    // not run and the squares keep the active code.
    HeightClasses classes;
    if (chooseClasses) {
        const HeightClassChoice chosen = chooseClasses(e.zmin, e.zmax);
        if (chosen.endCommand) return std::nullopt;
        if (chosen.classes) classes = *chosen.classes;
    }
    const int n = int(classes.codes.size());
    // From 0 to 10 with 5 codes g is 2: a mean of 3 falls in class 2, codes[1], while a mean of
    // exactly 4 lies on a bound, matches no class and keeps the active code.
    const double g = n > 0 ? (classes.zmax - classes.zmin) / n : 0;
    const std::optional<double> level = inputReal(QStringLiteral("Kote for udgangsniveau (volumen)"), 0.0);
    if (!level) return std::nullopt;

    NetSums sums;
    sums.baseLevel = *level;
    const bool levelDefined = !IsUndef(*level);
    // Net lines lie on whole multiples of s. Rounding can land half a cell past the minimum, so
    // the net starts one cell earlier, and the two extra rows and columns make up for both
    // roundings at the far end. From 0 to 10 with s = 1 it runs from -1 to 11.
    const double x0 = std::nearbyint(e.xmin / s) * s - s, y0 = std::nearbyint(e.ymin / s) * s - s;
    const auto rows = qlonglong(std::nearbyint(std::fabs(e.ymax - e.ymin) / s)) + 2;
    const auto cols = qlonglong(std::nearbyint(std::fabs(e.xmax - e.xmin) / s)) + 2;
    const double a = s * s;
    // The points written here are not selected, so later cells see the same triangles.
    DrawingChange change(d);
    for (qlonglong r = 0; r < rows; ++r) {
        const double y = y0 + double(r) * s;
        for (qlonglong c = 0; c < cols; ++c) {
            const double x = x0 + double(c) * s;
            // The order goes up, across and down. The fourth corner carries digit 8 itself, so the
            // first is not repeated.
            const std::array<std::array<double, 2>, 4> corner{{{x, y}, {x, y + s}, {x + s, y + s}, {x + s, y}}};
            std::array<double, 4> z{};
            bool all = true;
            // The call passes y before x. The first corner without a height ends the loop, and the
            // whole cell is left out of both drawing and sums.
            for (std::size_t k = 0; k < 4 && all; ++k)
                all = getZAt(d, corner[k][1], corner[k][0], z[k]) == heightFound;
            if (!all) continue;
            const double m = (z[0] + z[1] + z[2] + z[3]) * 0.25;
            QString code = d.activeCode;
            for (int k = 1; k <= n; ++k)
                if (classes.zmin + (k - 1) * g < m && m < classes.zmin + k * g) code = classes.codes[k - 1];
            // Comes before the cell's first point, and is not reached at all when no cell has four
            // heights.
            change.aboutToChange();
            for (std::size_t k = 0; k < 4; ++k) {
                // The tail is read again for each corner, so that the number follows the last
                // point in the list. The d.cur fields must be set before newPoint.
                d.curPktnr = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
                d.curOprind = getDefaultOrigin(d);
                d.curPkode = MakePktnr(code, k < 3 ? QLatin1Char('1') : QLatin1Char('8'), QLatin1Char('0'));
                d.curX = corner[k][0];
                d.curY = corner[k][1];
                d.curZ = z[k];
                punkttype* after = d.pointTail;
                newPoint(d, after);
            }
            ++sums.cells;
            if (sums.cells % 100 == 0) {
                shellServices().wr_status(QString::number(sums.cells * 4) + QStringLiteral(" punkter"));
                commandServices().processMessages();
            }
            sums.volume += m * a;
            sums.area += a;
            if (!levelDefined) continue;
            // A cell goes whole to one side by its mean. One exactly at the level adds its area
            // below and no volume, so the two areas make up the total.
            if (m > *level) {
                sums.volumeAbove += (m - *level) * a;
                sums.areaAbove += a;
            } else {
                sums.volumeBelow += (*level - m) * a;
                sums.areaBelow += a;
            }
        }
    }
    // Also reached when no cell was written: the caller then gets zero sums, not nullopt.
    change.finish();
    markBlocksOutdated(d);
    renderServices().plotpunkter(0);
    commandServices().info_win(netReport(sums));
    return sums;
}

} // namespace kvp
