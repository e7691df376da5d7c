/*
 * Paints grids and their layers into pixel arrays, one pixel a cell, and encodes such pictures to
 * files through GDAL. Grid rows are flipped on the way, as row 0 is southern while picture row 0
 * is the top. Marks and shades are used only when the layers have the grid's size. A save checks
 * the extension, builds a dataset in memory, lets the format's driver copy it to a temporary file,
 * and finally renames that file.
 */
#include "viewer3d/core/terrainpicture.h"

#include "common/data/suitestate.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "viewer3d/core/sunutil.h"
#include "viewer3d/core/terrainedit.h"

#include <QFile>
#include <QFileInfo>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>
#include <gdal.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace kvp::viewer3d {

namespace {

constexpr quint32 opaqueWhite = 0xFFFFFFFFu;
constexpr quint32 transparentBlack = 0x00000000u;

// Black is the transparent colour of every picture the terrain writes.
quint32 withTransparency(quint32 p) {
    // The incoming alpha is ignored: 0xFF000000 becomes 0, while 0x00123456 becomes 0xFF123456.
    return (p & 0x00FFFFFFu) == 0 ? transparentBlack : (p | 0xFF000000u);
}

} // namespace

RgbaPicture::RgbaPicture(int w, int h, quint32 fill)
    : width(std::max(w, 0)), height(std::max(h, 0)), pixels(std::size_t(width) * std::size_t(height), fill) {}

quint32 PixelOfColour(int c) {
    const quint32 v = quint32(c);
    // Red and blue change places and green stays: 255 gives 0xFFFF0000, 16711680 gives 0xFF0000FF.
    return 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

int ColourOfPixel(quint32 p) {
    // Alpha is dropped, so opaque and transparent black both give 0.
    return int(((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16));
}

RgbaPicture PlanPicture(const TGrd& grid, const TerrainLayers& layers, const RgbaPicture* drape,
                        const HeightScale* scale) {
    const int rows = grid.height, cols = grid.width;
    RgbaPicture pic(cols, rows, transparentBlack);
    // A scale switches the drape off, so cells outside its range show their mark or shade, or stay
    // transparent. The drape is north up already and needs no flip. Its nearest pixel is taken: a
    // drape 200 wide on 50 columns gives column 49 pixel 196. The 64-bit product keeps large
    // pictures from overflowing.
    if (drape && !scale && drape->width > 0 && drape->height > 0)
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x)
                pic.at(x, y) = drape->at(int(std::min<qint64>(drape->width - 1, qint64(x) * drape->width / cols)),
                                         int(std::min<qint64>(drape->height - 1, qint64(y) * drape->height / rows)));
    // The index k is built from the layers' own dimensions, so layers of another size would put
    // colours on the wrong cells or run past the arrays.
    const bool haveLayers = layers.rows == rows && layers.columns == cols && !layers.editMarks.empty();
    for (int r = 0; r < rows; ++r) {
        const int y = rows - 1 - r;
        for (int c = 0; c < cols; ++c) {
            quint32& p = pic.at(c, y);
            if (haveLayers) {
                const std::size_t k = layers.at(r, c);
                // A shade below 1 means no shade.
                if (layers.hasShade() && layers.shade[k] >= 1) p = PixelOfColour(layers.shade[k]);
                if (layers.editMarks[k] != noMark) p = PixelOfColour(layers.editMarks[k]);
            }
            if (scale && !scale->pixels.empty()) {
                const float h = grid.pts[std::size_t(r)][std::size_t(c)];
                if (!grid.IsNoData(h) && h >= scale->low && h <= scale->high) {
                    const int w = int(scale->pixels.size());
                    const double span = double(scale->high) - scale->low;
                    // With 256 pixels over 0..100, height 50 takes pixel 128, and height 100 gives
                    // 256, which the clamp below brings to 255. A scale of zero span takes pixel 0
                    // instead of dividing by zero.
                    const int i = span > 0 ? int(std::nearbyint(w * (double(h) - scale->low) / span)) : 0;
                    p = scale->pixels[std::size_t(std::clamp(i, 0, w - 1))];
                }
            }
            // Done last for the cell, so that black from the drape, a mark or the scale turns
            // transparent too.
            p = withTransparency(p);
        }
    }
    return pic;
}

RgbaPicture ShadowPicture(const TGrd& grid, const TerrainLayers& layers) {
    RgbaPicture pic(grid.width, grid.height, opaqueWhite);
    // Without a shade layer that fits the grid the picture stays white.
    if (!layers.hasShade() || layers.rows != grid.height || layers.columns != grid.width) return pic;
    for (int r = 0; r < grid.height; ++r)
        for (int c = 0; c < grid.width; ++c)
            if (layers.shade[layers.at(r, c)] >= 1) pic.at(c, grid.height - 1 - r) = 0xFF000000u;
    return pic;
}

RgbaPicture PaintPicture(const TGrd& grid, const TerrainLayers& layers) {
    RgbaPicture pic(grid.width, grid.height, opaqueWhite);
    if (layers.rows != grid.height || layers.columns != grid.width || layers.editMarks.empty()) return pic;
    for (int r = 0; r < grid.height; ++r)
        for (int c = 0; c < grid.width; ++c) {
            const int m = layers.mark(r, c);
            // A black mark becomes transparent and so stays distinct from the white of an unmarked
            // cell.
            if (m != noMark) pic.at(c, grid.height - 1 - r) = withTransparency(PixelOfColour(m));
        }
    return pic;
}

RgbaPicture ColourGridPicture(const std::vector<std::vector<int>>& colours) {
    // The first row sets the width: longer rows are cut off, and shorter ones leave the rest
    // transparent.
    const int rows = int(colours.size()), cols = rows > 0 ? int(colours[0].size()) : 0;
    RgbaPicture pic(cols, rows, transparentBlack);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols && c < int(colours[std::size_t(r)].size()); ++c)
            pic.at(c, rows - 1 - r) = withTransparency(PixelOfColour(colours[std::size_t(r)][std::size_t(c)]));
    return pic;
}

namespace {

// The picture as byte bands of a dataset in memory: red, green, blue and, with alpha, alpha.
GDALDatasetH memoryBands(const RgbaPicture& pic, bool alpha) {
    GDALDriverH mem = GDALGetDriverByName("MEM");
    if (!mem) return nullptr;
    const int bands = alpha ? 4 : 3;
    // The caller owns the returned dataset and must close it; the failure path below closes it
    // here.
    GDALDatasetH ds = GDALCreate(mem, "", pic.width, pic.height, bands, GDT_Byte, nullptr);
    if (!ds) return nullptr;
    std::vector<unsigned char> band(pic.pixels.size());
    for (int b = 0; b < bands; ++b) {
        // Bands 0, 1 and 2 read at shifts 16, 8 and 0 (red, green, blue), and band 3 reads alpha
        // at 24.
        const int shift = b == 3 ? 24 : 16 - 8 * b;
        for (std::size_t i = 0; i < pic.pixels.size(); ++i) band[i] = (pic.pixels[i] >> shift) & 0xFFu;
        if (GDALRasterIO(GDALGetRasterBand(ds, b + 1), GF_Write, 0, 0, pic.width, pic.height, band.data(), pic.width,
                         pic.height, GDT_Byte, 0, 0) != CE_None) {
            GDALClose(ds);
            return nullptr;
        }
    }
    if (alpha) GDALSetRasterColorInterpretation(GDALGetRasterBand(ds, 4), GCI_AlphaBand);
    return ds;
}

// The picture as one band of palette indices: its own colours when there are at most 255 of
// them, else 3-3-2 bits of each; black is the transparent index 0.
GDALDatasetH memoryPalette(const RgbaPicture& pic) {
    GDALDriverH mem = GDALGetDriverByName("MEM");
    if (!mem) return nullptr;
    // Black is entered first, so it holds index 0 whether or not the picture contains it.
    std::map<quint32, int> index{{0u, 0}};
    for (quint32 p : pic.pixels) {
        const quint32 rgb = p & 0x00FFFFFFu;
        // A 257th entry already proves that the colours do not fit a byte, so the search can stop.
        if (index.size() > 256) break;
        // The size is read before the insertion and is therefore the next free index.
        if (!index.count(rgb)) index.emplace(rgb, int(index.size()));
    }
    const bool exact = index.size() <= 256;
    auto reduce = [](quint32 rgb) {
        const quint32 r = (rgb >> 16) & 0xFFu, g = (rgb >> 8) & 0xFFu, b = rgb & 0xFFu;
        // Red keeps its top three bits, green three and blue two: 0xFF8040 becomes 0xE0 | 0x10 |
        // 0x01 = 0xF1. The table below turns 0xF1 back into 0xE08040.
        return int((r & 0xE0u) | ((g & 0xE0u) >> 3) | (b >> 6));
    };
    GDALColorTableH table = GDALCreateColorTable(GPI_RGB);
    if (exact) {
        for (const auto& [rgb, i] : index) {
            const GDALColorEntry e{short((rgb >> 16) & 0xFF), short((rgb >> 8) & 0xFF), short(rgb & 0xFF), 255};
            GDALSetColorEntry(table, i, &e);
        }
    } else {
        for (int i = 0; i < 256; ++i) {
            const GDALColorEntry e{short(i & 0xE0), short((i << 3) & 0xE0), short((i << 6) & 0xC0), 255};
            GDALSetColorEntry(table, i, &e);
        }
    }
    std::vector<unsigned char> band(pic.pixels.size());
    for (std::size_t i = 0; i < pic.pixels.size(); ++i) {
        const quint32 rgb = pic.pixels[i] & 0x00FFFFFFu;
        band[i] = (unsigned char)(exact ? index[rgb] : reduce(rgb));
    }
    GDALDatasetH ds = GDALCreate(mem, "", pic.width, pic.height, 1, GDT_Byte, nullptr);
    if (!ds) {
        GDALDestroyColorTable(table);
        return nullptr;
    }
    GDALRasterBandH b = GDALGetRasterBand(ds, 1);
    GDALSetRasterColorTable(b, table);
    // The band keeps a copy of its own, so the table is freed here.
    GDALDestroyColorTable(table);
    // Index 0 as the no-data value is what the GIF driver writes as the transparent colour.
    GDALSetRasterNoDataValue(b, 0);
    if (GDALRasterIO(b, GF_Write, 0, 0, pic.width, pic.height, band.data(), pic.width, pic.height, GDT_Byte, 0, 0) !=
        CE_None) {
        GDALClose(ds);
        return nullptr;
    }
    return ds;
}

bool writeByGdal(const QString& target, const QString& ext, const RgbaPicture& pic) {
    GDALAllRegister();
    // Expects an upper-cased extension that the caller has checked, as anything unlisted falls
    // through to JPEG.
    const char* driverName = ext == u"TIF" ? "GTiff" : ext == u"PNG" ? "PNG" : ext == u"GIF" ? "GIF" : ext == u"BMP" ? "BMP" : "JPEG";
    GDALDriverH driver = GDALGetDriverByName(driverName);
    if (!driver || pic.width <= 0 || pic.height <= 0) return false;
    GDALDatasetH src = ext == u"GIF" ? memoryPalette(pic) : memoryBands(pic, ext == u"TIF" || ext == u"PNG");
    if (!src) return false;
    char** options = nullptr;
    if (ext == u"TIF") {
        options = CSLSetNameValue(options, "PHOTOMETRIC", "RGB");
        options = CSLSetNameValue(options, "ALPHA", "UNASSOCIATED");
    }
    // Keeps GDAL from leaving an .aux.xml file beside the picture. The setting is for this thread
    // and is cleared after the copy.
    CPLSetThreadLocalConfigOption("GDAL_PAM_ENABLED", "NO");
    CPLErrorReset();
    CPLPushErrorHandler(CPLQuietErrorHandler);
    const QByteArray path = QFile::encodeName(target);
    GDALDatasetH out = GDALCreateCopy(driver, path.constData(), src, FALSE, options, nullptr, nullptr);
    bool ok = out != nullptr;
    if (out) GDALClose(out);
    // Read after the close, because buffered data is flushed there and a full disk may show up
    // only then. The reset before the copy keeps earlier errors out of this test.
    ok = ok && CPLGetLastErrorType() < CE_Failure;
    CPLPopErrorHandler();
    CPLSetThreadLocalConfigOption("GDAL_PAM_ENABLED", nullptr);
    CSLDestroy(options);
    GDALClose(src);
    return ok && QFileInfo(target).size() > 0;
}

} // namespace

PictureSave SaveBitmapByExtension(const QString& name, const RgbaPicture& picture) {
    const QString ext = QFileInfo(name).suffix().toUpper();
    if (ext != u"BMP" && ext != u"GIF" && ext != u"PNG" && ext != u"TIF" && ext != u"JPG") {
        platform::showError(QString(), QStringLiteral("Vælg et gyldigt bitmap format.."));
        return PictureSave::Refused;
    }
    // Written under a name of its own and put in place when whole, so a failure leaves the old
    // file, or none, never a part of a picture.
    const QString part = name + QStringLiteral(".part");
    // Clears what an interrupted save may have left.
    QFile::remove(part);
    const bool ok = writeByGdal(part, ext, picture);
    // QFile::rename does not overwrite, so the old file has to go first, and it goes only once the
    // new one is encoded.
    if (ok) QFile::remove(name);
    if (!ok || !QFile::rename(part, name)) {
        QFile::remove(part);
        platform::logWrite(QStringLiteral("SaveBitmapByExtension failed ") + name);
        platform::showError(QString(), QStringLiteral("Filen ") + name + QStringLiteral(" kan ikke gemmes !"));
        return PictureSave::Failed;
    }
    return PictureSave::Saved;
}

PictureSave SavePictureAndTell(const QString& name, const RgbaPicture& picture) {
    const PictureSave r = SaveBitmapByExtension(name, picture);
    if (r == PictureSave::Saved) platform::showMessage(name + QStringLiteral(" gemt !"));
    return r;
}

bool WritePlanWorldFile(const QString& picture, const TGrd& grid) {
    if (grid.width <= 0 || grid.cellsize <= 0) return false;
    // The grid's corner is in the file's own easting and northing: no axis-order turn.
    SuiteTables s = suite();
    // Changed in a local copy, so the suite's own axis order stays as it is.
    s.axisOrder = QStringLiteral("NE");
    // OriginY is the southern edge, while a world file starts at the north: 1000 with 100 rows of
    // cell size 2 gives 1200.
    return WriteWorldFile(picture, grid.width, grid.width * double(grid.cellsize), grid.originX,
                          grid.OriginY + grid.height * double(grid.cellsize), s);
}

PictureSize ViewPictureSize(int viewWidth, int viewHeight, int dpi) {
    if (dpi <= 0) return {viewWidth, viewHeight};
    // A view 800 wide at 300 dpi gives 800 × 300 / 96 = 2500 pixels.
    return {int(std::nearbyint(viewWidth * double(dpi) / 96)), int(std::nearbyint(viewHeight * double(dpi) / 96))};
}

} // namespace kvp::viewer3d
