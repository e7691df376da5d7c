/*
 * Turns picture files and bytes into Format_ARGB32 images and keeps a list of SVG icons that are
 * drawn on demand. A file name is first matched to the spelling on disk; a TIFF then goes to GDAL,
 * and what gives no image there goes to Qt's reader. Icons are parsed when they are appended and
 * turned into pixels in render, so one parsed renderer serves whatever size is asked for. A failed
 * icon still takes a place, which keeps icon index and list line equal.
 */
#include "common/pictures/pictures.h"

#include "platform/debuglog.h"
#include "platform/filelookup.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cpl_error.h>
#include <gdal.h>

#include <memory>
#include <mutex>
#include <type_traits>

namespace kvp {

namespace {

const QString errorCaption = QStringLiteral("Kvp Fejl !");
constexpr qint64 maxSvgBytes = qint64(32) << 20;          // larger files are not icons
constexpr qint64 maxGdalPictureBytes = qint64(256) << 20; // decoded size of a TIFF picture

// An empty name or one that exists as written comes back unchanged, so the search without regard
// to case runs only when the exact spelling is not found.
QString existingSpelling(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path)) return path;
    return platform::resolvePathNoCase(path);
}

// A null image is passed on as it is, so callers can still test for failure after the conversion.
QImage toArgb32(const QImage& image) {
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

// --- TIFF through GDAL ---------------------------------------------------------------------

struct DatasetCloser {
    void operator()(GDALDatasetH h) const noexcept { GDALClose(h); }
};
using Dataset = std::unique_ptr<std::remove_pointer_t<GDALDatasetH>, DatasetCloser>;

// GDAL's messages about a file that is no picture are not the user's concern here.
struct QuietGdal {
    QuietGdal() { CPLPushErrorHandler(CPLQuietErrorHandler); }
    ~QuietGdal() { CPLPopErrorHandler(); }
};

// Looks at the suffix only, whatever the bytes hold. A wrong guess costs just the attempt, since
// LoadBitmapFile falls back to Qt's reader.
bool isTiffName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"tif" || suffix == u"tiff";
}

// One 8-bit band into byte `offset` of every ARGB32 pixel (memory order B, G, R, A).
bool readBand(GDALRasterBandH band, QImage& image, int offset) {
    // The pixel step of 4 leaves the other three bytes of a pixel untouched, so bands can be read
    // one after the other into the same image. The line step must be bytesPerLine, the row length
    // of the image itself.
    return GDALRasterIO(band, GF_Read, 0, 0, image.width(), image.height(), image.bits() + offset,
                        image.width(), image.height(), GDT_Byte, 4, int(image.bytesPerLine())) == CE_None;
}

QImage readTiffWithGdal(const QString& path) {
    static std::once_flag registered;
    std::call_once(registered, [] { GDALAllRegister(); });
    // Declared before the dataset and so destroyed after it: messages raised while the dataset
    // closes are silenced too.
    QuietGdal quiet;
    const char* const drivers[] = {"GTiff", nullptr};
    Dataset ds(GDALOpenEx(QFile::encodeName(path).constData(), GDAL_OF_RASTER | GDAL_OF_READONLY, drivers,
                          nullptr, nullptr));
    if (!ds) return {};
    const int width = GDALGetRasterXSize(ds.get()), height = GDALGetRasterYSize(ds.get());
    const int bands = GDALGetRasterCount(ds.get());
    // The product is taken in 64 bits so that large sizes cannot overflow. 8192 x 8192 pixels of 4
    // bytes are exactly 256 MiB and still pass; one more column is refused.
    if (width <= 0 || height <= 0 || bands < 1 || qint64(width) * height * 4 > maxGdalPictureBytes) return {};
    // One band of another type refuses the whole file, because reading 16-bit samples as GDT_Byte
    // would clamp them to 255.
    for (int b = 1; b <= bands; ++b)
        if (GDALGetRasterDataType(GDALGetRasterBand(ds.get(), b)) != GDT_Byte) return {};

    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) return {};
    image.fill(Qt::black); // alpha 255 where no band gives it
    GDALRasterBandH first = GDALGetRasterBand(ds.get(), 1);
    GDALColorTableH palette = GDALGetRasterColorTable(first);
    if (bands < 3 && palette && GDALGetRasterColorInterpretation(first) == GCI_PaletteIndex) {
        QImage index(width, height, QImage::Format_Indexed8);
        if (index.isNull() || GDALRasterIO(first, GF_Read, 0, 0, width, height, index.bits(), width, height,
                                           GDT_Byte, 1, int(index.bytesPerLine())) != CE_None)
            return {};
        // Each possible byte value gets a colour, so an index beyond the palette shows opaque
        // black: with 16 entries, pixel value 20 keeps this preset.
        QList<QRgb> colours(256, qRgba(0, 0, 0, 255));
        const int entries = std::min(GDALGetColorEntryCount(palette), 256);
        for (int i = 0; i < entries; ++i) {
            GDALColorEntry e;
            if (GDALGetColorEntryAsRGB(palette, i, &e)) colours[i] = qRgba(e.c1, e.c2, e.c3, e.c4);
        }
        index.setColorTable(colours);
        return toArgb32(index);
    }
    if (bands >= 3) {
        // GDAL counts bands from 1 and red comes first, while blue lies first in memory: b = 0
        // reads band 1 into byte 2 (red), b = 2 reads band 3 into byte 0 (blue). A fourth band is
        // taken as alpha.
        for (int b = 0; b < 3; ++b)
            if (!readBand(GDALGetRasterBand(ds.get(), b + 1), image, 2 - b)) return {};
        if (bands >= 4 && !readBand(GDALGetRasterBand(ds.get(), 4), image, 3)) return {};
    } else {
        // The single grey band is copied into blue, green and red; a second band becomes alpha.
        for (int offset = 0; offset < 3; ++offset)
            if (!readBand(first, image, offset)) return {};
        if (bands == 2 && !readBand(GDALGetRasterBand(ds.get(), 2), image, 3)) return {};
    }
    return image;
}

} // namespace

QImage DecodePictureBytes(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    return toArgb32(reader.read());
}

bool LoadBitmapFile(const QString& name, QImage& bitmap) {
    const QString path = existingSpelling(name.trimmed());
    // A directory stops here as well, before a decoder is tried or a message shown.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    // TIFF through GDAL first: it keeps 8-bit bands exactly, where Qt's TIFF plugin rounds the
    // colours of an unassociated alpha band; Qt reads the layouts GDAL's reading here refuses.
    QImage image = isTiffName(path) ? readTiffWithGdal(path) : QImage();
    if (image.isNull()) image = QImageReader(path).read();
    if (image.isNull()) {
        // The message carries the name as the caller gave it, not the spelling found on disk.
        platform::showError(errorCaption, QStringLiteral("Fejl i fil:\n") + name);
        return false;
    }
    bitmap = toArgb32(image);
    return true;
}

// --- SVG icons ---------------------------------------------------------------------------------

SvgIconCollection::SvgIconCollection() = default;
SvgIconCollection::~SvgIconCollection() = default;

void SvgIconCollection::clearIcons() {
    m_icons.clear();
}

// Appends exactly one entry whether the bytes parse or not; a null renderer marks the failure,
// which isValid and render test for.
bool SvgIconCollection::appendFromData(const QByteArray& svg, const QString& name) {
    auto renderer = std::make_shared<QSvgRenderer>();
    const bool ok = !svg.isEmpty() && renderer->load(svg) && renderer->isValid();
    m_icons.append({name, ok ? std::move(renderer) : nullptr});
    return ok;
}

bool SvgIconCollection::appendFromFile(const QString& file) {
    const QString path = existingSpelling(file.trimmed());
    QFile f(path);
    QByteArray data;
    // The size is tested before opening, so an oversized file is not read into memory. When a test
    // fails, data stays empty and appendFromData records a place without a renderer.
    if (!path.isEmpty() && QFileInfo(path).isFile() && f.size() <= maxSvgBytes && f.open(QIODevice::ReadOnly))
        data = f.readAll();
    return appendFromData(data, path.isEmpty() ? file : path);
}

bool SvgIconCollection::isValid(int index) const {
    return index >= 0 && index < m_icons.size() && m_icons[index].renderer;
}

QString SvgIconCollection::fileOf(int index) const {
    return index >= 0 && index < m_icons.size() ? m_icons[index].file : QString();
}

QImage SvgIconCollection::render(int index, const QSize& size) const {
    // isValid must come first, as the renderer is dereferenced below. The limit of 2^26 pixels
    // just admits 8192 x 8192.
    if (!isValid(index) || size.isEmpty() || qint64(size.width()) * size.height() > (qint64(1) << 26))
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    QSvgRenderer& r = *m_icons[index].renderer;
    // An icon without a size of its own fills the whole picture. Otherwise a 10 x 10 icon in a 20
    // x 10 picture stays 10 x 10 and starts at x = (20 - 10) / 2 = 5.
    QSizeF drawn = r.defaultSize().isEmpty() ? QSizeF(size) : QSizeF(r.defaultSize());
    drawn.scale(QSizeF(size), Qt::KeepAspectRatio);
    const QRectF target((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2,
                        drawn.width(), drawn.height());
    QPainter painter(&image);
    r.render(&painter, target);
    painter.end();
    return image;
}

SvgIconCollection& svgIcons() {
    static SvgIconCollection icons;
    return icons;
}

bool LoadSvgIcons(const QString& listName, SvgIconCollection& icons) {
    // The old icons go before the list is read, so an unreadable list leaves the collection empty
    // rather than with its former contents.
    icons.svgIconFiles.clear();
    platform::logWrite(QStringLiteral("Clear "));
    icons.clearIcons();
    platform::logWrite(QStringLiteral("ClearIcons "));
    const platform::ReadLinesResult list = platform::readTextFile(existingSpelling(listName.trimmed()));
    if (!list.ok()) return false;
    icons.svgIconFiles = list.lines;
    bool all = true;
    for (const QString& file : icons.svgIconFiles) {
        if (file.trimmed().isEmpty()) { // a blank line keeps its place but is no error
            icons.appendFromData(QByteArray());
            continue;
        }
        // The append stands to the left of && so that it still runs after an earlier icon has
        // failed; the other way round, later icons would lose their places.
        all = icons.appendFromFile(file) && all;
    }
    platform::logWrite(QStringLiteral("LoadFromFiles "));
    return all;
}

} // namespace kvp
