/*
 * Reads and writes bitmap files by extension and turns pictures, either a free image or the one in
 * a drawing slot together with its rectangle. Loading flattens the file onto white, so the rest
 * works on opaque RGB32 pictures. Saving picks a format and goes through Qt, or through GDAL for
 * GIF; both ways build the new file beside the old one and swap it in at the end. Turning a slot
 * keeps the unrotated bitmap first, then replaces bitmap, rectangle and angle together.
 */
#include "editor/render/imageutils.h"

#include "common/data/projectfolder.h"
#include "common/dialogs/records/core/symbollists.h"
#include "common/geometry/gdal_support.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/picturerotation.h"
#include "platform/filelookup.h"

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <gdal.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <system_error>

namespace kvp {

namespace {

const QString badFormat = QStringLiteral("Vælg et gyldigt bitmap format..");

// The hourglass while a picture turns, put back however the turn ends.
class BusyCursor {
  public:
    // The override cursor needs a QGuiApplication; under a plain QCoreApplication, or with none,
    // m_on stays false. The destructor reads the stored flag, so each cursor set is taken back
    // exactly once.
    BusyCursor() : m_on(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (m_on) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyCursor() {
        if (m_on) QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time and remove an override that belongs to someone
    // else.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    bool m_on;
};

// Takes the part after the last dot, so "map.old.gif" gives "GIF". A name without a dot gives an
// empty string, which matches no format.
QString upperExtension(const QString& fileName) {
    return QFileInfo(fileName).suffix().toUpper();
}

// GIF through GDAL: the picture reduced to a palette of at most 256 colours, written to a
// neighbour file first and moved into place only when it is complete.
bool writeGif(const QString& fileName, const QImage& bitmap) {
    gdal::EnsureGdal();
    GDALDriverH mem = GDALGetDriverByName("MEM"), gif = GDALGetDriverByName("GIF");
    if (!mem || !gif) return false;
    // The ARGB32 step undoes premultiplied alpha, the RGB32 step drops the alpha, and only then
    // are the colours reduced to a palette. No white is laid under transparent pixels here, unlike
    // in writeWithQt.
    const QImage indexed = bitmap.convertToFormat(QImage::Format_ARGB32)
                               .convertToFormat(QImage::Format_RGB32)
                               .convertToFormat(QImage::Format_Indexed8);
    if (indexed.isNull()) return false;
    // The GIF driver creates files only by copying a finished dataset, so the pixels and palette
    // are gathered in a memory dataset first.
    gdal::Dataset ds(GDALCreate(mem, "", indexed.width(), indexed.height(), 1, GDT_Byte, nullptr));
    if (!ds) return false;
    GDALRasterBandH band = GDALGetRasterBand(ds.get(), 1);
    // QImage pads its rows to four bytes, so a picture 5 pixels wide has rows of 8 bytes; passing
    // bytesPerLine keeps the rows from shearing. GF_Write only reads the buffer, which is why the
    // const_cast does no harm.
    if (GDALRasterIO(band, GF_Write, 0, 0, indexed.width(), indexed.height(),
                     const_cast<uchar*>(indexed.constBits()), indexed.width(), indexed.height(), GDT_Byte, 1,
                     int(indexed.bytesPerLine())) != CE_None)
        return false;
    GDALColorTableH table = GDALCreateColorTable(GPI_RGB);
    const QList<QRgb> colours = indexed.colorTable();
    for (int i = 0; i < colours.size(); ++i) {
        const GDALColorEntry e{short(qRed(colours[i])), short(qGreen(colours[i])), short(qBlue(colours[i])),
                               255};
        GDALSetColorEntry(table, i, &e);
    }
    GDALSetRasterColorTable(band, table);
    // The band holds its own copy of the table, so this one must be freed here.
    GDALDestroyColorTable(table);
    const QString part = fileName + QStringLiteral(".part");
    const QByteArray partPath = QFile::encodeName(part);
    gdal::Dataset out(GDALCreateCopy(gif, partPath.constData(), ds.get(), FALSE, nullptr, nullptr, nullptr));
    if (!out) {
        QFile::remove(part);
        return false;
    }
    out.reset(); // closing writes the file
    // GDAL may leave a side file with metadata next to the part file; it would otherwise remain
    // after the rename.
    QFile::remove(part + QStringLiteral(".aux.xml"));
    // The error_code form reports a failed rename without throwing. The part file is then removed
    // and an older picture under fileName stays untouched.
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(partPath.toStdString()),
                            std::filesystem::path(QFile::encodeName(fileName).toStdString()), ec);
    if (ec) QFile::remove(part);
    return !ec;
}

bool writeWithQt(const QString& fileName, const QImage& bitmap, const char* format) {
    // QSaveFile writes to a temporary file and replaces the target only in commit, so the early
    // returns leave an older file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&file, format);
    // JPEG and BMP keep no alpha: the picture goes onto white as the map shows it.
    QImage image = bitmap;
    if (qstrcmp(format, "jpeg") == 0 || qstrcmp(format, "bmp") == 0) {
        image = QImage(bitmap.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.drawImage(0, 0, bitmap);
    }
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

BitmapFileStatus loadBitmapFile(const QString& fileName, QImage& bitmap) {
    const QString path = platform::resolvePathNoCase(fileName.trimmed());
    // This is the one failure that shows no message; the caller has to tell the user about a
    // missing file.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return BitmapFileStatus::Missing;
    static const QStringList formats{QStringLiteral("BMP"), QStringLiteral("GIF"), QStringLiteral("PNG"),
                                     QStringLiteral("TIF"), QStringLiteral("JPG")};
    if (!formats.contains(upperExtension(path))) {
        dialogServices().ShowError(badFormat);
        return BitmapFileStatus::BadFormat;
    }
    QImageReader reader(path);
    // The extension only decides whether the file is accepted. The decoder is chosen from the
    // content, so a PNG named ".jpg" still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        dialogServices().ShowError(QStringLiteral("Fejl i fil:\n\r") + fileName);
        return BitmapFileStatus::ReadFailed;
    }
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, image);
    // The painter must let go of out before the image is shared with bitmap.
    p.end();
    bitmap = out;
    return BitmapFileStatus::Ok;
}

BitmapFileStatus saveBitmapFile(const QString& fileName, const QImage& bitmap) {
    const QString ext = upperExtension(fileName);
    const char* format = nullptr;
    if (ext == QLatin1String("TIF"))
        format = "tiff";
    else if (ext == QLatin1String("JPG") || ext == QLatin1String("JPEG"))
        format = "jpeg";
    else if (ext == QLatin1String("PNG"))
        format = "png";
    else if (ext == QLatin1String("BMP"))
        format = "bmp";
    else if (ext == QLatin1String("GIF"))
        format = "gif";
    if (!format) {
        dialogServices().ShowError(badFormat);
        return BitmapFileStatus::BadFormat;
    }
    // A null bitmap counts as a failed write and stops before any file is opened.
    const bool ok = !bitmap.isNull() && (qstrcmp(format, "gif") == 0 ? writeGif(fileName, bitmap)
                                                                     : writeWithQt(fileName, bitmap, format));
    if (!ok) {
        dialogServices().ShowError(QStringLiteral("Fejl ved skrivning:\n\r") + fileName);
        return BitmapFileStatus::WriteFailed;
    }
    return BitmapFileStatus::Ok;
}

// The result has at least one pixel each way: a null picture gives a white 1 x 1 image. A 200 x
// 100 picture turned by 45 degrees gives 300 * 0.7071 = 212.1, so a box of 212 x 212.
QImage rotatePicture(const QImage& picture, double radians) {
    BusyCursor busy;
    const int w = picture.width(), h = picture.height();
    const double c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    // The box of the turned picture, rounded: a quarter turn of w x h gives exactly h x w.
    const int W = std::max(1, int(std::lround(w * c + h * s))),
              H = std::max(1, int(std::lround(w * s + h * c)));
    QImage out(W, H, QImage::Format_RGB32);
    out.fill(Qt::white);
    if (picture.isNull()) return out;
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Painter transforms act on the picture in reverse order of the calls: its centre is moved to
    // the origin, it is turned there, and then it is moved to the middle of the box. Changing the
    // order would swing the picture out of the box.
    p.translate(W / 2.0, H / 2.0);
    p.rotate(-radians * 180 /
             std::numbers::pi); // y grows downwards on the bitmap: minus turns counter-clockwise
    p.translate(-w / 2.0, -h / 2.0);
    p.drawImage(0, 0, picture);
    p.end();
    return out;
}

// Turns what the slot holds now, and r.rot is overwritten, not added to. To give a turned picture
// a new angle from its original, the caller must first put back the unrotated bitmap and its
// rectangle. An infinite or NaN angle is refused before anything changes.
bool RotateBitmap32(DrawingState& d, int slot, double radians) {
    Picture_type* pic = pictureWithBitmap(d, slot);
    if (!pic || !std::isfinite(radians)) return false;
    // A reference into the image that pic->Bitmap owns, so each use of old has to come before that
    // pointer is replaced at the end.
    const QImage& old = *pic->Bitmap;
    if (pic->Rect.rot == 0) pic->UnrotatedBitmap.reset(); // the present bitmap is the picture itself
    keepUnrotatedBitmap(*pic);
    QImage turned = radians == 0 ? old : rotatePicture(old, radians);
    LogWrite(QStringLiteral("RotateBitmap32 %1 %2").arg(turned.width()).arg(turned.height()));
    LogWrite(QStringLiteral("RotateBitmap32 %1 %2").arg(old.width()).arg(old.height()));
    view_type& r = pic->Rect;
    LogWrite(QString::number(r.xmin, 'f', 3) + u' ' + QString::number(r.xmax, 'f', 3));
    LogWrite(QString::number(r.ymin, 'f', 3) + u' ' + QString::number(r.ymax, 'f', 3));
    // The rectangle's corners turned about its centre; their bounding box.
    const double cx = (r.xmin + r.xmax) / 2, cy = (r.ymin + r.ymax) / 2;
    const double hx = (r.xmax - r.xmin) / 2, hy = (r.ymax - r.ymin) / 2;
    const double c = std::cos(radians), s = std::sin(radians);
    // Half sizes of the new box. A rectangle 40 wide and 20 high has hx 20 and hy 10; a quarter
    // turn gives ex 10 and ey 20, so it becomes 20 by 40 about the same centre.
    const double ex = std::fabs(hx * c) + std::fabs(hy * s), ey = std::fabs(hx * s) + std::fabs(hy * c);
    r.xmin = cx - ex;
    r.xmax = cx + ex;
    r.ymin = cy - ey;
    r.ymax = cy + ey;
    r.rot = radians;
    // A new image object is made instead of writing into the old one, so other holders of the old
    // pointer keep the unturned picture.
    pic->Bitmap = std::make_shared<QImage>(std::move(turned));
    return true;
}

bool loadThumbnailList(const QString& listFile) {
    return LoadImageListFromFile(listFile, codeEditorSymbols().bitmaps);
}

} // namespace kvp
