/*
 * Keeps a raster height grid as the drawing's terrain model and samples heights into grid files
 * and pictures. Opening loads a TGrd, stores it in the drawing together with terrainActive, and
 * shows it through an outline and a picture slot; closing clears the grid and the slot but leaves
 * the outline. For export, a layout function turns a window into header values, a first sample and
 * a signed step, and the writers walk that layout asking a HeightSource for each sample. Header
 * and samples must come from the same AscGridLayout, or the heights land in the wrong place.
 */
#include "editor/procedures/terraingrids.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingchange.h"
#include "editor/procedures/heights.h"
#include "editor/procedures/worldfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kvp {

// The negation swaps the sides: the grid's west edge, at easting originX, becomes xmax. With
// originX 500, width 10 and cellsize 2, xp runs from −520 to −500.
view_type terrainGridExtent(const TGrd& g) {
    view_type v;
    v.xmax = -g.originX;
    v.xmin = -g.originX - double(g.width) * g.cellsize;
    v.ymin = g.OriginY;
    v.ymax = g.OriginY + double(g.height) * g.cellsize;
    return v;
}

QImage terrainGreyPicture(const TGrd& g) {
    QImage img(g.width, g.height, QImage::Format_RGB888);
    img.fill(Qt::black);
    // A span that is zero, negative or not finite gives no usable scale, so such a grid takes the
    // flat branch. With minz 10 and maxz 20 the scale is 25.6: height 15 gives 128, and height 20
    // gives 256, which the clamp brings down to 255.
    const double span = double(g.maxz) - double(g.minz);
    const bool flat = !(span > 0) || !std::isfinite(span);
    const double s = flat ? 0 : 256.0 / span;
    for (int r = 0; r < g.height; ++r) {
        // Grid row 0 is the southernmost while picture row 0 is at the top, so the rows are read
        // in reverse.
        const std::vector<float>& row = g.pts[std::size_t(g.height - 1 - r)];
        uchar* line = img.scanLine(r);
        for (int c = 0; c < g.width; ++c) {
            const float z = row[std::size_t(c)];
            int grey = 0;
            if (!g.IsNoData(z)) grey = flat ? 128 : std::clamp(int(std::lround((z - g.minz) * s)), 0, 255);
            line[3 * c] = line[3 * c + 1] = line[3 * c + 2] = uchar(grey);
        }
    }
    return img;
}

// Slot 0 is never chosen. When all the others are taken the last one is given out, and
// openTerrainGrid then replaces the picture in it.
int terrainPictureSlot(DrawingState& d) {
    for (int i = 1; i < pictureSlotCount; ++i)
        if (d.pictures[std::size_t(i)].PictName == terrainPictureName) return i;
    for (int i = 1; i < pictureSlotCount; ++i)
        if (!d.pictures[std::size_t(i)].Used) return i;
    return pictureSlotCount - 1;
}

int closeTerrainGrid(DrawingState& d) {
    d.terrainGrid.reset();
    d.terrainActive = false;
    for (int i = 1; i < pictureSlotCount; ++i) {
        Picture_type& p = d.pictures[std::size_t(i)];
        if (p.PictName != terrainPictureName) continue;
        // Assigning a default Picture_type also drops the slot's share of the image. curPicture
        // must not go on naming the emptied slot.
        p = Picture_type{};
        if (d.curPicture == i) d.curPicture = -1;
        return i;
    }
    return 0;
}

TerrainOpenResult openTerrainGrid(DrawingState& d, const QString& fileName) {
    TerrainOpenResult r;
    if (!QFileInfo::exists(fileName)) {
        r.status = GridStatus::OpenFailed;
        return r;
    }
    // The old grid is let go before the load, so a failed load leaves the drawing without a
    // terrain model. The new grid reaches the drawing only once it is fully loaded.
    d.terrainGrid.reset();
    d.terrainActive = false;
    auto grid = std::make_shared<TGrd>();
    r.status = grid->Loadfromfile(fileName);
    if (r.status != GridStatus::Ok) return r;
    grid->fname = fileName;
    d.terrainGrid = grid;
    d.terrainActive = true;
    r.opened = true;

    const view_type e = terrainGridExtent(*grid);
    const double z = d.activeHeight;
    // The corners run from the south-west northwards, then east and south, because xmax is the
    // west side.
    addClosedQuadrangle(d, false,
                        {FigurePoint{e.xmax, e.ymin, z}, FigurePoint{e.xmax, e.ymax, z}, FigurePoint{e.xmin, e.ymax, z},
                         FigurePoint{e.xmin, e.ymin, z}});

    r.slot = terrainPictureSlot(d);
    // pictureCount is raised when the slot lies beyond it, and is never lowered here.
    if (r.slot >= int(d.pictureCount) + 1) d.pictureCount = r.slot;
    Picture_type& p = d.pictures[std::size_t(r.slot)];
    p = Picture_type{};
    p.Bitmap = std::make_shared<QImage>(terrainGreyPicture(*grid));
    p.FileName = fileName;
    p.PictName = terrainPictureName;
    p.Rect = e;
    p.RectOrig = e;
    p.Used = p.Vis = true;
    p.located = true;
    return r;
}

int importGridPoints(DrawingState& d, const TGrd& g, int step) {
    // A step of 0 would never advance the loops, and a negative one would run out of the rows.
    step = std::max(step, 1);
    int made = 0;
    for (int i = 0; i < g.height; i += step)
        for (int j = 0; j < g.width; j += step) {
            const float h = g.pts[std::size_t(i)][std::size_t(j)];
            // Half a cell is added to reach the cell's middle: with originX 100 and cellsize 2,
            // column 3 lies at xp −107.
            const double x = -(g.originX + (j + 0.5) * double(g.cellsize));
            const double y = g.OriginY + (i + 0.5) * double(g.cellsize);
            addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), x, y, g.IsNoData(h) ? undefReal : double(h));
            ++made;
        }
    return made;
}

int projectSelectedHeights(DrawingState& d) {
    DrawingChange change(d, QStringLiteral("Proj. koter (3D)"));
    int set = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->slettet != 0) continue;
        double z = 0;
        // getZAt takes yp before xp, the reverse of a HeightSource. Points without a height are
        // skipped before aboutToChange, so a run that finds none announces no change.
        if (getZAt(d, p->yp, p->xp, z) != heightFound) continue;
        change.aboutToChange();
        p->zp = z;
        ++set;
    }
    change.finish();
    return set;
}

// The returned function holds a reference to the drawing: it must not outlive it, and it sees the
// drawing as it is at each call.
HeightSource modelHeightSource(const DrawingState& d) {
    return [&d](double xp, double yp, double& z) { return getZAt(d, yp, xp, z) == heightFound; };
}

// Refers to the drawing as modelHeightSource does, while s and quick are copied.
HeightSource neighbourHeightSource(const DrawingState& d, double s, bool quick) {
    return [&d, s, quick](double xp, double yp, double& z) {
        return heightFromNeighbours(d, QStringLiteral("-"), quick, xp, yp, s, z) == heightFound;
    };
}

bool axisOrderNegatesX(const QString& axisOrder) {
    return axisOrder == QLatin1String("NE") || axisOrder == QLatin1String("EN");
}

namespace {

// The nearest integer, halves to even.
double nearest(double v) { return std::nearbyint(v); }

} // namespace

// The window's corners are rounded to multiples of d, which must not be 0. Under "NE", x −120..−20
// and y 0..50 at d 10 give x0 −130, xN −30, y0 −10 and yN 40, so 10 columns and 5 rows. The corner
// is then (20, 0), and the samples start at xp −25, yp 45 and go down by 10, each in the middle of
// its cell.
AscGridLayout terrainAscGridLayout(double x1, double y1, double x2, double y2, double d, const QString& axisOrder) {
    AscGridLayout g;
    g.cellsize = d;
    const double y0 = nearest(y1 / d) * d - d, x0 = nearest(x1 / d) * d - d;
    const double yN = nearest(y2 / d) * d - d, xN = nearest(x2 / d) * d - d;
    g.nrows = int(nearest(std::fabs(yN - y0) / d));
    g.ncols = int(nearest(std::fabs(xN - x0) / d));
    if (axisOrderNegatesX(axisOrder)) {
        g.xllcorner = -x0 - std::fabs(xN - x0 + d);
        g.yllcorner = y0 + d;
        g.firstRow = yN + d / 2;
        g.firstColumn = xN + d / 2;
        g.step = -d;
    } else {
        g.xllcorner = y0;
        g.yllcorner = x0;
        g.firstRow = y0;
        g.firstColumn = x0;
        g.step = d;
    }
    return g;
}

// The extra row and column reach beyond the window. Under "NE" sampling starts from x2 and y2, so
// these must be the greater values. The window x −120..−20, y 0..50 at d 10 gives 11 columns and 6
// rows from xp −25, yp 45, with the corner at (20, −10).
AscGridLayout terrainBitmapLayout(double x1, double y1, double x2, double y2, double d, const QString& axisOrder) {
    AscGridLayout g;
    g.cellsize = d;
    g.nrows = int(nearest(std::fabs(y2 - y1) / d)) + 1;
    g.ncols = int(nearest(std::fabs(x2 - x1) / d)) + 1;
    if (axisOrderNegatesX(axisOrder)) {
        g.firstRow = y2 - d / 2;
        g.firstColumn = x2 - d / 2;
        g.step = -d;
        // The lower-left corner of the samples' cells (each sample in its cell's middle), so
        // that a reader of the grid finds every height where it was taken.
        g.xllcorner = -g.firstColumn - d / 2;
        g.yllcorner = g.firstRow - (g.nrows - 1) * d - d / 2;
    } else {
        g.firstRow = y1 + d / 2;
        g.firstColumn = x1 + d / 2;
        g.step = d;
        g.xllcorner = g.firstRow;
        g.yllcorner = g.firstColumn;
    }
    return g;
}

// The first five lines must keep this order, since measureTerrainList takes their values by
// position.
QString ascGridHeader(const AscGridLayout& g) {
    const auto key = [](const char* k) { return QString::fromLatin1(k).leftJustified(13, QLatin1Char(' ')); };
    QString h;
    h += key("ncols") + QString::number(g.ncols) + QStringLiteral("\r\n");
    h += key("nrows") + QString::number(g.nrows) + QStringLiteral("\r\n");
    h += key("xllcorner") + FormatCoord(g.xllcorner).trimmed() + QStringLiteral("\r\n");
    h += key("yllcorner") + FormatCoord(g.yllcorner).trimmed() + QStringLiteral("\r\n");
    h += key("cellsize") + FormatCoord(g.cellsize).trimmed() + QStringLiteral("\r\n");
    h += QStringLiteral("nodata_value  -9999\r\n");
    return h;
}

namespace {

// The leading blank separates the samples, and −9999 must match the nodata value in ascGridHeader.
QString sampleText(bool found, double z) {
    return found ? QStringLiteral(" ") + FormatReal12(z).trimmed() : QStringLiteral(" -9999");
}

} // namespace

bool writeAscGridFile(const QString& fileName, const AscGridLayout& g, const HeightSource& source,
                      const std::function<void(int)>& progress) {
    // QSaveFile writes to a temporary file and replaces the target only in commit, so an error on
    // the way leaves an existing file as it was.
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(ascGridHeader(g).toUtf8());
    int count = 0;
    for (int r = 0; r < g.nrows; ++r) {
        const double yp = g.firstRow + r * g.step;
        QString line;
        for (int c = 0; c < g.ncols; ++c) {
            const double xp = g.firstColumn + c * g.step;
            double z = 0;
            const bool found = source(xp, yp, z);
            line += sampleText(found, z);
            // The count runs on across rows: with 300 columns the first report comes in the second
            // row.
            if (++count % 400 == 0 && progress) progress(count);
        }
        f.write((QStringLiteral(" ") + line + QStringLiteral("\r\n")).toUtf8());
    }
    return f.commit();
}

TerrainBitmap makeTerrainBitmap(const AscGridLayout& g, const HeightSource& source, double min, double max,
                                const std::function<QRgb(double)>& colourAt, QRgb missingColour,
                                const QString& gridFile, const std::function<bool(int)>& progress) {
    TerrainBitmap out;
    // At least one pixel each way, so that an empty layout still gives a valid picture instead of
    // a null QImage.
    out.picture = QImage(std::max(g.ncols, 1), std::max(g.nrows, 1), QImage::Format_RGB888);
    out.picture.fill(QColor::fromRgb(missingColour));
    std::unique_ptr<QSaveFile> f;
    if (!gridFile.isEmpty()) {
        f = std::make_unique<QSaveFile>(gridFile);
        if (!f->open(QIODevice::WriteOnly)) {
            // The picture is still made when the grid file cannot be opened; with f null the
            // writes below are skipped.
            out.ok = false;
            f.reset();
        } else {
            f->write(ascGridHeader(g).toUtf8());
        }
    }
    const double span = max - min;
    for (int r = 0; r < g.nrows; ++r) {
        const double yp = g.firstRow + r * g.step;
        QString line;
        bool stop = false;
        for (int c = 0; c < g.ncols && !stop; ++c) {
            const double xp = g.firstColumn + c * g.step;
            double z = 0;
            const bool found = source(xp, yp, z);
            line += sampleText(found, z);
            QRgb colour = missingColour;
            // The file's line already has the height, so min and max limit only the colouring.
            // When they are equal the fraction is 0, which avoids dividing by zero.
            if (found && z >= min && z <= max) colour = colourAt(span > 0 ? (z - min) / span : 0);
            out.picture.setPixel(c, r, colour);
            if (++out.samples % 500 == 0 && progress) stop = !progress(out.samples);
        }
        if (f) f->write((QStringLiteral(" ") + line + QStringLiteral("\r\n")).toUtf8());
    }
    if (f && !f->commit()) out.ok = false;
    return out;
}

// y2 is handed on as the upper edge. For x −120..−20 on 200 pixels ps is 0.5, and left is 20 under
// "NE" but −20.5 under "NW".
bool writeTerrainWorldFile(const QString& pictureFile, int pixelWidth, int pixelHeight, double x1, double y1,
                           double x2, double y2, const QString& axisOrder) {
    (void)y1;
    const double width = std::fabs(x2 - x1);
    const double height = std::fabs(y2 - y1);
    if (pixelWidth <= 0) return false;
    const double ps = width / pixelWidth;
    // The west edge's easting is −x2; the writer negates its pixel centre under "NW" itself.
    const double left = axisOrderNegatesX(axisOrder) ? -x2 : (axisOrder == QLatin1String("NW") ? x2 - ps : -x2);
    return writeWorldFile(pictureFile, pixelWidth, pixelHeight, left, y2, width, height);
}

} // namespace kvp
