/*
 * Reads one photo's EXIF block with libexif and returns its position, height, time and orientation
 * as an ExifPosition. Binary values are decoded only after the entry's size is checked, and in the
 * block's own byte order. getExifGPSPosition owns the loaded data through ExifHandle, and the
 * entries it looks at point into that data.
 */
#include "editor/render/exifposition.h"

#include "common/data/undef.h"
#include "common/geometry/projection_scale.h"
#include "platform/filelookup.h"

#include <QFile>

#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>

#include <memory>

namespace kvp {

namespace {

// Drops libexif's reference when the handle goes, so each return path releases the data.
struct ExifDataUnref {
    void operator()(ExifData* d) const noexcept { exif_data_unref(d); }
};
using ExifHandle = std::unique_ptr<ExifData, ExifDataUnref>;

double quotient(const ExifRational& r) {
    return r.denominator == 0 ? 0.0 : double(r.numerator) / double(r.denominator);
}

// Gives null when the tag is absent; the entry belongs to data and must not be freed.
ExifEntry* gpsEntry(ExifData* data, int tag) {
    return exif_content_get_entry(data->ifd[EXIF_IFD_GPS], ExifTag(tag));
}

// Degrees, minutes and seconds of a GPS coordinate entry as degrees; false when it is not
// three rationals.
bool degreesOf(ExifEntry* e, ExifByteOrder order, double& degrees) {
    // Three rationals of 8 bytes each, a 4-byte numerator and denominator, make the 24 bytes read
    // below.
    if (!e || e->format != EXIF_FORMAT_RATIONAL || e->components < 3 || e->size < 24) return false;
    const double d = quotient(exif_get_rational(e->data, order));
    const double m = quotient(exif_get_rational(e->data + 8, order));
    const double s = quotient(exif_get_rational(e->data + 16, order));
    // For example 55, 30 and 36 give 55 + 0.5 + 0.01 = 55.51.
    degrees = d + m / 60 + s / 3600;
    return true;
}

QChar referenceOf(ExifEntry* e) {
    // A missing reference gives a null QChar, which equals neither 'S' nor 'W', so the coordinate
    // keeps its sign.
    if (!e || e->format != EXIF_FORMAT_ASCII || e->size < 1 || !e->data) return QChar();
    return QChar(QLatin1Char(char(e->data[0]))).toUpper();
}

QString asciiOf(ExifEntry* e) {
    if (!e || e->format != EXIF_FORMAT_ASCII || !e->data) return {};
    // The text need not end in a zero byte within its size, so the search for the end stops at
    // size.
    return QString::fromLatin1(reinterpret_cast<const char*>(e->data),
                               qsizetype(qstrnlen(reinterpret_cast<const char*>(e->data), e->size)))
        .trimmed();
}

bool hasEntries(const ExifData* data) {
    for (int i = 0; i < EXIF_IFD_COUNT; ++i)
        if (data->ifd[i] && data->ifd[i]->count > 0) return true;
    return false;
}

// GPS tag numbers (they share their values with the interoperability tags in libexif's enum).
constexpr int gpsLatitudeRef = 0x0001, gpsLatitude = 0x0002, gpsLongitudeRef = 0x0003, gpsLongitude = 0x0004,
              gpsAltitudeRef = 0x0005, gpsAltitude = 0x0006;

} // namespace

QString exifOrientationText(int code) {
    switch (code) {
    case 1:
        return QStringLiteral("Normal");
    case 2:
        return QStringLiteral("Mirror horizontal");
    case 3:
        return QStringLiteral("Rotate 180");
    case 4:
        return QStringLiteral("Mirror vertical");
    case 5:
        return QStringLiteral("Mirrow horizontal and rotate 270");
    case 6:
        return QStringLiteral("Rotate 90");
    case 7:
        return QStringLiteral("Mirror hotizontal and rotate 90");
    case 8:
        return QStringLiteral("Rotate 270");
    default:
        return {};
    }
}

ExifPosition getExifGPSPosition(const QString& fileName) {
    ExifPosition r;
    const QString path = platform::resolvePathNoCase(fileName);
    if (!QFile::exists(path)) return r;
    ExifHandle data(exif_data_new_from_file(QFile::encodeName(path).constData()));
    // On an early return r keeps its defaults, with empty set and x and y at 0.
    if (!data || !hasEntries(data.get())) return r;
    r.empty = false;
    const ExifByteOrder order = exif_data_get_byte_order(data.get());

    double lat = 0, lon = 0;
    if (degreesOf(gpsEntry(data.get(), gpsLatitude), order, lat) &&
        degreesOf(gpsEntry(data.get(), gpsLongitude), order, lon)) {
        if (referenceOf(gpsEntry(data.get(), gpsLatitudeRef)) == u'S') lat = -lat;
        if (referenceOf(gpsEntry(data.get(), gpsLongitudeRef)) == u'W') lon = -lon;
        // Set before the transformation: hasPosition stays true when GeoToGrid fails, and x and y
        // then hold undefReal.
        r.hasPosition = true;
        double h = 0;
        if (GeoToGrid(r.x, r.y, h, lat, lon, 0) != TransformStatus::Ok) r.x = r.y = undefReal;
    } else {
        r.x = r.y = undefReal;
    }
    // The altitude is read even when latitude and longitude are missing.
    if (ExifEntry* e = gpsEntry(data.get(), gpsAltitude);
        e && e->format == EXIF_FORMAT_RATIONAL && e->components >= 1 && e->size >= 8) {
        r.height = quotient(exif_get_rational(e->data, order));
        ExifEntry* ref = gpsEntry(data.get(), gpsAltitudeRef);
        if (ref && ref->size >= 1 && ref->data && ref->data[0] == 1) r.height = -r.height;
    }
    ExifEntry* taken = exif_data_get_entry(data.get(), EXIF_TAG_DATE_TIME_ORIGINAL);
    // The general date tag stands in when the photo has no original time.
    if (!taken) taken = exif_data_get_entry(data.get(), EXIF_TAG_DATE_TIME);
    r.dateTime = asciiOf(taken);
    if (ExifEntry* e = exif_data_get_entry(data.get(), EXIF_TAG_ORIENTATION);
        e && e->format == EXIF_FORMAT_SHORT && e->size >= 2)
        r.orientation = exifOrientationText(exif_get_short(e->data, order));
    return r;
}

} // namespace kvp
