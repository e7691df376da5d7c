/*
 * Reads a frame template into the drawing, scales it onto the print area and can later move or
 * remove it as one unit. The plotramme mark ties the parts together: loading sets it on the new
 * points, texts and pictures, and moving and removing find their records by it alone. Loading
 * reads the catalogue, measures the points, derives one scale and anchor, and applies these to
 * points, texts and pictures alike. A template window is kept in the print state as fractions of
 * the page, and removal clears it.
 */
#include "editor/procedures/plotframetemplate.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/picturelist.h"
#include "editor/procedures/textprocs.h"
#include "editor/procedures/viewtransform.h"
#include "common/data/projectfolder.h"
#include "platform/filelookup.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kvp {

namespace {

// The picture list beside the template (its name with ".lis", whatever the case): the pictures
// it adds are laid onto the area as the template's points are, and marked as the frame's so
// that they are printed by the frame pass and removed with the frame.
template <typename Place> void placeTemplatePictures(DrawingState& d, const QString& fileName, Place place) {
    const QFileInfo info(fileName);
    const QString list =
        platform::resolvePathNoCase(QDir(info.path()).filePath(info.completeBaseName() + QStringLiteral(".lis")));
    if (!QFileInfo(list).isFile()) return;
    const int32_t before = std::clamp(d.pictureCount, 0, pictureSlotCount);
    // Notes which slots were occupied before the list is read, so that pictures already in the
    // drawing are neither scaled nor marked as the frame's. Slots count from 1, hence the extra
    // entry.
    std::vector<bool> used(std::size_t(pictureSlotCount) + 1, false);
    for (int32_t i = 1; i <= before; ++i) used[std::size_t(i)] = d.pictures[std::size_t(i)].Used;
    getPictlist(d, list);
    const int32_t after = std::clamp(d.pictureCount, 0, pictureSlotCount);
    const auto placed = [&](view_type& r) {
        // The first axis may be mirrored, which swaps the sides, so the rectangle is put in order
        // again. With a factor of -2 and an anchor of 5, x from 0 to 10 becomes 5 and -15, stored
        // as xmin -15 and xmax 5.
        const QPointF a = place(r.xmin, r.ymin), b = place(r.xmax, r.ymax);
        r.xmin = std::min(a.x(), b.x());
        r.xmax = std::max(a.x(), b.x());
        r.ymin = std::min(a.y(), b.y());
        r.ymax = std::max(a.y(), b.y());
    };
    for (int32_t i = 1; i <= after; ++i) {
        Picture_type& pic = d.pictures[std::size_t(i)];
        if (!pic.Used || used[std::size_t(i)]) continue;
        placed(pic.Rect);
        placed(pic.RectOrig);
        pic.plotramme = true;
    }
}

} // namespace

void removePlotFrame(DrawingState& d, PrintState& p) {
    p.TemplateWindow = false;
    const int32_t generation = ++d.deleteGeneration;
    for (txt_type* t = d.textHead; t; t = t->next) {
        // Records deleted earlier keep their own deletion number and must not lower the counts a
        // second time.
        if (!t->plotramme || t->slettet != 0) continue;
        t->slettet = generation;
        t->vis = false;
        d.textCount = std::max(0, d.textCount - 1);
        if (t->selected) d.selCount = std::max(0, d.selCount - 1);
        t->selected = false;
    }
    for (punkttype* q = d.pointHead; q; q = q->next) {
        if (!q->plotramme || q->slettet != 0) continue;
        q->slettet = generation;
        q->vis = false;
        d.pointCount = std::max(0, d.pointCount - 1);
        if (q->selected) d.selCount = std::max(0, d.selCount - 1);
        q->selected = false;
    }
    for (int i = 1; i <= std::min<int>(d.pictureCount, pictureSlotCount); ++i) {
        Picture_type& pic = d.pictures[std::size_t(i)];
        if (!pic.Used || !pic.plotramme) continue;
        // Pictures carry no deletion number here: the bitmaps are released at once and the slot is
        // marked free, while pictureCount stays, since later slots may still be in use.
        pic.Bitmap.reset();
        pic.UnrotatedBitmap.reset();
        pic.Used = false;
        pic.plotramme = false;
        pic.FileName.clear();
    }
    p.FrameTemplateLoaded = false;
}

// Goes by the plotramme mark and not by the selection, so selected records outside the frame stay
// where they are.
void offsetSelected(DrawingState& d, double dx, double dy) {
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->plotramme) {
            t->xp += dx;
            t->yp += dy;
        }
    for (punkttype* q = d.pointHead; q; q = q->next)
        if (q->plotramme) {
            q->xp += dx;
            q->yp += dy;
        }
    for (int i = 1; i <= std::min<int>(d.pictureCount, pictureSlotCount); ++i) {
        Picture_type& pic = d.pictures[std::size_t(i)];
        if (!pic.Used || !pic.plotramme) continue;
        pic.Rect.xmin += dx;
        pic.Rect.xmax += dx;
        pic.Rect.ymin += dy;
        pic.Rect.ymax += dy;
    }
}

bool loadPlotFrame(DrawingState& d, PrintState& p, const QString& fileName, double rotation) {
    if (!QFileInfo(fileName).isFile() || p.TemplateWindow || p.StandardFrame) return false;
    LogWrite(QStringLiteral("get_file ") + fileName);
    saveViewTable(d);
    // The tails before reading tell old records from new: whatever follows them afterwards is the
    // template's. With an empty list the new records begin at the head.
    punkttype* lastPoint = d.pointTail;
    txt_type* lastText = d.textTail;
    const QString savedLoad = d.loadFileName;
    d.loadFileName = fileName;
    LogWrite(QStringLiteral("get_data"));
    const bool read = get_data(d, true, catalogueList, false);
    // The drawing's own file name is put back before any exit, so a failed template does not leave
    // its name behind.
    d.loadFileName = savedLoad;
    punkttype* firstPoint = lastPoint ? lastPoint->next : d.pointHead;
    txt_type* firstText = lastText ? lastText->next : d.textHead;
    // The scale is measured on points alone, so a template holding only texts is refused.
    if (!read || !firstPoint) {
        restoreViewTable(d);
        return false;
    }
    // The limits start inside out so that the first point replaces them; the second set covers
    // only points whose code is PLR, which span the template window.
    double xmin = 99999999.0, xmax = -99999999.0, ymin = 99999999.0, ymax = -99999999.0;
    double wxmin = 99999999.0, wxmax = -99999999.0, wymin = 99999999.0, wymax = -99999999.0;
    bool window = false;
    for (punkttype* q = firstPoint; q; q = q->next) {
        xmin = std::min(xmin, q->xp);
        xmax = std::max(xmax, q->xp);
        ymin = std::min(ymin, q->yp);
        ymax = std::max(ymax, q->yp);
        if (PktnrBase(q->pkode).trimmed() == QLatin1String("PLR")) {
            window = true;
            wxmin = std::min(wxmin, q->xp);
            wxmax = std::max(wxmax, q->xp);
            wymin = std::min(wymin, q->yp);
            wymax = std::max(wymax, q->yp);
        }
    }
    const double xExtent = xmax - xmin, yExtent = ymax - ymin;
    // Both extents are divisors below. The negated comparison also turns away NaN.
    if (!(xExtent > 0) || !(yExtent > 0)) {
        restoreViewTable(d);
        return false;
    }
    // With a half size of 50 and a template 200 wide the factor is 100 / 200 = 0.5. The axes are
    // scaled separately, so proportions may change.
    double rx = 2 * p.ExportHalfSize.x() / xExtent;
    const double ry = 2 * p.ExportHalfSize.y() / yExtent;
    const bool northEast = suite().axisOrder == QLatin1String("NE");
    if (!northEast) rx = -rx;
    QPointF anchor;
    if (p.PlotBoxShown) {
        // The anchor is where the template's origin (0, 0) lands.
        anchor = p.PlotBoxCorner[2];
    } else {
        // Without a box the two corners are set opposite each other, which makes their midpoint,
        // the export centre, (0, 0). For y from 0 to 200 and ry 0.5 the anchor is -50, and the
        // template lands on -50 to 50.
        anchor = {-0.5 * xmin * rx, -0.5 * ymax * ry};
        p.PlotBoxCorner[0] = anchor;
        p.PlotBoxCorner[2] = {0.5 * xmin * rx, 0.5 * ymax * ry};
        p.ExportCentre = (p.PlotBoxCorner[0] + p.PlotBoxCorner[2]) / 2;
        recomputeCorners(p, rotation);
        // A mirrored template runs downward from its anchor, so it starts half a width further up:
        // x from 0 to 200 with rx -0.5 and a half size of 50 lands on 50 to -50.
        if (!northEast) anchor.rx() += p.ExportHalfSize.x();
    }
    const auto place = [&](double x, double y) { return QPointF(x * rx + anchor.x(), y * ry + anchor.y()); };
    for (punkttype* q = firstPoint; q; q = q->next) {
        q->xp = q->xp * rx + anchor.x();
        q->yp = q->yp * ry + anchor.y();
        q->plotramme = true;
    }
    for (txt_type* t = firstText; t; t = t->next) {
        t->xp = t->xp * rx + anchor.x();
        t->yp = t->yp * ry + anchor.y();
        // Text sizes are whole numbers and follow the second axis: size 12 at ry 0.5 becomes 6.
        t->size = int32_t(std::lround(t->size * ry));
        t->plotramme = true;
    }
    LogWrite(QStringLiteral("Picture"));
    placeTemplatePictures(d, fileName, place);
    if (window) {
        // The window's part of the page, measured on the placed template from the page's left
        // edge (the area's largest first coordinate: it runs westward) and from its bottom edge,
        // so that the part holds whatever the signs of the template's coordinates.
        const double left = p.ExportCentre.x() + std::fabs(p.ExportHalfSize.x());
        const double bottom = p.ExportCentre.y() - std::fabs(p.ExportHalfSize.y());
        const double across = 2 * std::fabs(p.ExportHalfSize.x()), up = 2 * std::fabs(p.ExportHalfSize.y());
        const QPointF a = place(wxmin, wymin), b = place(wxmax, wymax);
        p.TemplateWindow = across > 0 && up > 0;
        // The larger x is the left side. With the page from 50 to -50 and a window from 40 to -50,
        // the fractions are 0.1 and 1.0; parts beyond the page are cut off by the clamp.
        p.TemplateXMin = std::clamp((left - std::max(a.x(), b.x())) / across, 0.0, 1.0);
        p.TemplateXMax = std::clamp((left - std::min(a.x(), b.x())) / across, 0.0, 1.0);
        p.TemplateYMin = std::clamp((std::min(a.y(), b.y()) - bottom) / up, 0.0, 1.0);
        p.TemplateYMax = std::clamp((std::max(a.y(), b.y()) - bottom) / up, 0.0, 1.0);
    }
    computeExtents(d, false);
    d.drawingChanged = true;
    LogWrite(QStringLiteral("read_plotRamme original"));
    LogWrite(QStringLiteral("restoreAllViews"));
    // The view table saved before the read is put back here as on the failing exits, once the
    // extents have been computed.
    restoreViewTable(d);
    LogWrite(QStringLiteral("subst_txt"));
    fillTitleBlock(d);
    p.FrameTemplateLoaded = true;
    return true;
}

} // namespace kvp
