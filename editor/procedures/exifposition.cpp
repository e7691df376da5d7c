/*
 * Reads a photo's metadata with libexif and turns its GPS latitude and longitude into plane
 * coordinates. The bytes are parsed into one ExifData, and small helpers fetch entries from it and
 * check presence, format or size before decoding a value. The result is filled in step by step, so
 * an early return hands back whatever was found up to that point. The file variant loads the whole
 * content and passes it to the in-memory one.
 */
#include "editor/procedures/exifposition.h"

#include "common/geometry/projection_scale.h"

#include <QFile>

#include <libexif/exif-data.h>

#include <memory>

namespace kvp {

namespace {

// Lets unique_ptr drop the reference on every return path. Entries point into this data and must
// not be used after it is gone.
struct ExifDataFree {
    void operator()(ExifData* d) const { exif_data_unref(d); }
};

// The directory must be given because tag numbers are unique only within one: the low GPS numbers
// also occur in the interoperability directory.
ExifEntry* entryOf(ExifData* data, ExifIfd ifd, ExifTag tag) {
    return data->ifd[ifd] ? exif_content_get_entry(data->ifd[ifd], tag) : nullptr;
}

// A zero denominator counts as 0, so an unused part written as 0/0 does not spoil the sum.
double quotient(const ExifRational& r) {
    return r.denominator == 0 ? 0.0 : double(r.numerator) / double(r.denominator);
}

// Degrees, minutes and seconds (three rationals) as degrees; false when the entry is not that.
bool degreesOf(ExifData* data, ExifEntry* e, double& degrees) {
    if (!e || e->format != EXIF_FORMAT_RATIONAL || e->components < 1 || !e->data) return false;
    const ExifByteOrder order = exif_data_get_byte_order(data);
    const unsigned long n = e->components < 3 ? e->components : 3;
    // A rational takes 8 bytes; the stored size must cover all that are read, whatever the
    // component count claims.
    if (e->size < n * 8) return false;
    static constexpr double scale[3] = {1.0, 60.0, 3600.0};
    degrees = 0;
    // 55/1, 30/1, 36/1 gives 55 + 0.5 + 0.01 = 55.51. An entry with fewer than three parts counts
    // the absent ones as zero.
    for (unsigned long i = 0; i < n; ++i) degrees += quotient(exif_get_rational(e->data + i * 8, order)) / scale[i];
    return true;
}

// The first letter of an ASCII reference entry, upper-cased; 0 when missing.
char referenceOf(ExifEntry* e) {
    if (!e || !e->data || e->size < 1) return 0;
    const char c = char(e->data[0]);
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

QString asciiOf(ExifEntry* e) {
    if (!e || !e->data || e->format != EXIF_FORMAT_ASCII) return {};
    // The stored text need not end in a nul, so the entry's size bounds the copy, and anything
    // from the first nul on is cut away.
    QByteArray bytes(reinterpret_cast<const char*>(e->data), int(e->size));
    const int nul = bytes.indexOf('\0');
    if (nul >= 0) bytes.truncate(nul);
    return QString::fromLatin1(bytes).trimmed();
}

} // namespace

QString exifOrientationText(int code) {
    switch (code) {
    case 1: return QStringLiteral("Normal");
    case 2: return QStringLiteral("Mirror horizontal");
    case 3: return QStringLiteral("Rotate 180");
    case 4: return QStringLiteral("Mirror vertical");
    case 5: return QStringLiteral("Mirrow horizontal and rotate 270");
    case 6: return QStringLiteral("Rotate 90");
    case 7: return QStringLiteral("Mirror hotizontal and rotate 90");
    case 8: return QStringLiteral("Rotate 270");
    default: return {};
    }
}

ExifPosition exifPositionFromBytes(const QByteArray& bytes) {
    ExifPosition out;
    if (bytes.isEmpty()) return out;
    std::unique_ptr<ExifData, ExifDataFree> data(exif_data_new());
    if (!data) return out;
    // Keep the entries as stored: no fixing up of missing tags, no maker notes.
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
    exif_data_set_option(data.get(), EXIF_DATA_OPTION_DONT_CHANGE_MAKER_NOTE);
    exif_data_load_data(data.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                        static_cast<unsigned int>(bytes.size()));
    bool anyEntry = false;
    for (int i = 0; i < EXIF_IFD_COUNT; ++i)
        if (data->ifd[i] && data->ifd[i]->count > 0) anyEntry = true;
    if (!anyEntry) return out;
    out.empty = false;

    ExifData* d = data.get();
    const ExifByteOrder order = exif_data_get_byte_order(d);
    if (ExifEntry* e = entryOf(d, EXIF_IFD_0, EXIF_TAG_ORIENTATION); e && e->format == EXIF_FORMAT_SHORT && e->size >= 2)
        out.orientation = exifOrientationText(exif_get_short(e->data, order));
    out.dateTime = asciiOf(entryOf(d, EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL));
    if (out.dateTime.isEmpty()) out.dateTime = asciiOf(entryOf(d, EXIF_IFD_0, EXIF_TAG_DATE_TIME));

    ExifEntry* altitude = entryOf(d, EXIF_IFD_GPS, ExifTag(EXIF_TAG_GPS_ALTITUDE));
    if (altitude && altitude->format == EXIF_FORMAT_RATIONAL && altitude->size >= 8) {
        out.height = quotient(exif_get_rational(altitude->data, order));
        // Reference 1: below sea level.
        ExifEntry* ref = entryOf(d, EXIF_IFD_GPS, ExifTag(EXIF_TAG_GPS_ALTITUDE_REF));
        // This reference is a binary byte, not a letter, hence no referenceOf: 12.5 with reference
        // 1 becomes -12.5.
        if (ref && ref->data && ref->size >= 1 && ref->data[0] == 1) out.height = -out.height;
    }

    double lat = 0, lon = 0;
    // Both angles are needed; without them the orientation, time and height already read are still
    // returned.
    if (!degreesOf(d, entryOf(d, EXIF_IFD_GPS, ExifTag(EXIF_TAG_GPS_LATITUDE)), lat) ||
        !degreesOf(d, entryOf(d, EXIF_IFD_GPS, ExifTag(EXIF_TAG_GPS_LONGITUDE)), lon))
        return out;
    // The sign comes from the reference letter alone; a missing one leaves the angle north or
    // east.
    if (referenceOf(entryOf(d, EXIF_IFD_GPS, ExifTag(EXIF_TAG_GPS_LATITUDE_REF))) == 'S') lat = -lat;
    if (referenceOf(entryOf(d, EXIF_IFD_GPS, ExifTag(EXIF_TAG_GPS_LONGITUDE_REF))) == 'W') lon = -lon;
    // Stored before the transformation, so the angles survive when it fails; x and y count only
    // with hasPosition. The transformed height h is dropped, and height stays the GPS altitude.
    out.latitude = lat;
    out.longitude = lon;
    double northing = 0, easting = 0, h = 0;
    if (GeoToGrid(northing, easting, h, lat, lon, 0) != TransformStatus::Ok) return out;
    out.x = northing;
    out.y = easting;
    out.hasPosition = true;
    return out;
}

ExifPosition getExifGPSPosition(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // The EXIF block sits at the start of a JPEG (its APP1 segment, at most 64 KB) but may lie
    // anywhere in a TIFF: read the whole file, which photos keep small enough.
    return exifPositionFromBytes(f.readAll());
}

} // namespace kvp
