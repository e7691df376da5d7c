/*
 * Converts between a line-based point catalogue and a shape file, in both directions, through
 * GDAL. Towards shape, the catalogue is read whole, its records are gathered into features by
 * their codes' geometry digits, and the features are then written one by one. Towards the
 * catalogue, the features' vertices are appended as point records to the lines already there, and
 * the file is written once at the end. Both directions share the coordinate helpers, which must
 * stay each other's inverse. The run functions parse the arguments, convert, and turn the outcome
 * into a message and an exit code.
 */
#include "tools/shapeconv/shapeconversion.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/undef.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace kvp::shapeconv {

namespace {

constexpr int codeSystemWithPoint = 3; // base "." geometry digit
const char* const shapeDriver = "ESRI Shapefile";

// Closing is also what makes GDAL finish the files on disk, so a dataset being written must be
// closed before its files are touched.
struct DatasetCloser {
    void operator()(GDALDataset* d) const { GDALClose(d); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

void RegisterDrivers() {
    // The static is initialised once for the process, so every conversion can call this without
    // registering the drivers again.
    static const bool done = [] {
        GDALAllRegister();
        return true;
    }();
    (void)done;
}

// The match is exact: " 1" with a blank or "true" gives nullopt.
std::optional<bool> Flag(const QString& text) {
    if (text == QLatin1String("1")) return true;
    if (text == QLatin1String("0")) return false;
    return std::nullopt;
}

// Reads one text for each target, in order, without checking the length of the list; the parsers
// do that first, so that 7 arguments leave 4 flags and 8 leave 5. On failure the targets before
// the bad text are already set, so the caller must drop the job.
bool Flags(const QStringList& texts, std::initializer_list<bool*> out, QString& error) {
    auto it = texts.begin();
    for (bool* b : out) {
        const std::optional<bool> f = Flag(*it);
        if (!f) {
            error = QStringLiteral("Flag skal være 1 eller 0: ") + *it;
            return false;
        }
        *b = *f;
        ++it;
    }
    return true;
}

// Catalogue (first, second) to shape (X, Y) and back; see the header.
void ToShape(double& first, double& second, bool swap, bool sign1, bool sign2) {
    // The signs belong to the catalogue's axes and so change before the exchange. With swap and
    // sign1, (6224020, 575020) becomes (-6224020, 575020) and then (575020, -6224020).
    if (sign1) first = -first;
    if (sign2) second = -second;
    if (swap) std::swap(first, second);
}

// Undoes ToShape by taking its steps in reverse: (575020, -6224020) is exchanged to (-6224020,
// 575020) and then gets its sign back as (6224020, 575020). A change to the order in one of the
// two must be made in the other.
void FromShape(double& x, double& y, bool swap, bool sign1, bool sign2) {
    if (swap) std::swap(x, y);
    if (sign1) x = -x;
    if (sign2) y = -y;
}

QChar GeometryDigit(const QString& code) {
    return SplitPktnrSuffix(code, codeSystemWithPoint, 0).geometry;
}

// --- kvp2shp ---------------------------------------------------------------------------------

struct Vertex {
    double x = 0, y = 0, z = 0;
    bool zDefined = false;
};

// One feature to write: its vertices (one ring or line; a polygon has its rings), the
// attributes of its first point.
struct Feature {
    std::vector<std::vector<Vertex>> parts; // polygon: inner rings first, the outer ring last
    // Left at its defaults for a text, whose attributes come from the next field.
    PointFields first;
    TextFields text; // type 20
};

// Text counts as flat, so the height of a text record does not reach the shape file.
bool IsZ(ShapeType t) {
    return t == ShapeType::PointZ || t == ShapeType::ArcZ || t == ShapeType::PolygonZ;
}

OGRwkbGeometryType GeometryOf(ShapeType t) {
    switch (t) {
    case ShapeType::Point:
    case ShapeType::Text: return wkbPoint;
    case ShapeType::PointZ: return wkbPoint25D;
    case ShapeType::Arc: return wkbLineString;
    case ShapeType::ArcZ: return wkbLineString25D;
    case ShapeType::Polygon: return wkbPolygon;
    case ShapeType::PolygonZ: return wkbPolygon25D;
    }
    return wkbUnknown;
}

Vertex VertexOf(const PointFields& p, const CatalogueToShape& job) {
    Vertex v;
    v.x = p.y, v.y = p.x; // line order: the first coordinate is held in y
    ToShape(v.x, v.y, job.swap, job.sign1, job.sign2);
    v.zDefined = !IsUndef(p.z);
    // An undefined height goes out as 0, so the catalogue's marker value for "undefined" does not
    // end up as a coordinate.
    v.z = v.zDefined ? p.z : 0.0;
    return v;
}

// The catalogue's objects as features of the shape type.
std::vector<Feature> CollectFeatures(const QStringList& lines, const CatalogueToShape& job) {
    std::vector<Feature> out;
    const bool lines_ = job.type == ShapeType::Arc || job.type == ShapeType::ArcZ;
    const bool areas = job.type == ShapeType::Polygon || job.type == ShapeType::PolygonZ;
    // Holds the object being built: for an area the rings closed so far, with the attributes of
    // its first point. The vertices not yet closed off wait in the next variable, and openBase is
    // the base code they share.
    Feature current;
    std::vector<Vertex> open; // the vertices of the line or ring under way
    QString openBase;
    // Writes a line of at least two vertices and empties the vertex list. For areas it only
    // empties the list, so a ring without its end digit is not written.
    const auto closeLine = [&] {
        if (lines_ && open.size() >= 2) {
            current.parts = {open};
            out.push_back(current);
        }
        open.clear();
    };
    for (const QString& line : lines) {
        const int32_t type = FieldToInt(line);
        if (job.type == ShapeType::Text) {
            if (type != 10 && type != 12) continue;
            TextFields t;
            // A record that does not parse or lacks a coordinate is passed over without an error
            // and is not counted.
            if (!ParseTextRecord(line, t) || IsUndef(t.x) || IsUndef(t.y)) continue;
            Feature f;
            f.text = t;
            PointFields p;
            p.y = t.y, p.x = t.x, p.z = t.z;
            f.parts = {{VertexOf(p, job)}};
            out.push_back(f);
            continue;
        }
        if (type != 6) continue;
        PointFields p;
        if (!ParsePointRecord(line, p) || IsUndef(p.x) || IsUndef(p.y)) continue;
        // For the point types each point record becomes a feature of its own, whatever its
        // geometry digit, so the vertices of lines and areas come out as points too.
        if (!lines_ && !areas) {
            Feature f;
            f.first = p;
            f.parts = {{VertexOf(p, job)}};
            out.push_back(f);
            continue;
        }
        // A single point met in the middle of a line is passed over with the open vertices
        // untouched, so the line goes on after it.
        const QChar digit = GeometryDigit(p.code);
        if (digit == u'0' || digit == u' ') continue; // a single point is no part of a line
        const QString base = PktnrBase(p.code, codeSystemWithPoint, 0);
        if (!open.empty() && base != openBase) {
            // Another code begins another object; an area cut off is dropped.
            closeLine();
            current.parts.clear();
        }
        // Taken only when neither vertices nor finished rings are waiting. An area with inner
        // rings therefore gets its attributes from the first point of its first inner ring.
        if (open.empty() && current.parts.empty()) current.first = p;
        openBase = base;
        open.push_back(VertexOf(p, job));
        // When lines are wanted, all three end digits close one, so the boundary of an area goes
        // out as a line as well.
        if (digit == u'9' || digit == u'8' || digit == u'6') {
            if (lines_) {
                closeLine();
                current = Feature{};
            } else if (digit == u'9') {
                open.clear(); // a line is no area
                current = Feature{};
            } else {
                // A ring needs three vertices, and a shorter one is left out.
                if (open.size() >= 3) current.parts.push_back(open);
                open.clear();
                // Only 8 completes the area; after a 6 the object lives on and the next ring joins
                // it. The digits 1 1 6 1 1 1 8 give two parts, an inner ring of 3 vertices and
                // then the outer ring of 4.
                if (digit == u'8') {
                    if (!current.parts.empty()) out.push_back(current);
                    current = Feature{};
                }
            }
        }
    }
    // A line that runs to the end of the catalogue without an end digit is still written; an
    // unfinished area is not.
    closeLine();
    return out;
}

// Clears the named file and its siblings so that the new set does not mix with parts of an old
// one. Only the last suffix is cut, so "a.b.shp" has the stem "a.b". Both spellings are tried for
// file systems that tell upper from lower case, and files that are not there do no harm.
void RemoveShapeSet(const QString& shapeFile) {
    const QFileInfo info(shapeFile);
    const QString stem = info.path() + u'/' + info.completeBaseName();
    for (const char* ext : {".shp", ".shx", ".dbf", ".prj", ".cpg", ".SHP", ".SHX", ".DBF", ".PRJ", ".CPG"})
        QFile::remove(stem + QLatin1String(ext));
    QFile::remove(shapeFile);
}

OGRLinearRing RingOf(const std::vector<Vertex>& ring, bool z) {
    OGRLinearRing r;
    for (const Vertex& v : ring)
        z ? r.addPoint(v.x, v.y, v.z) : r.addPoint(v.x, v.y);
    // Adds the first vertex again at the end when the ring does not already close, since catalogue
    // areas do not repeat it. AddCurve takes it off again on the way back.
    r.closeRings();
    return r;
}

// Builds the OGR geometry for one feature and hands it to the caller. It relies on
// CollectFeatures: a point or text has one part with one vertex, a line one part, and an area at
// least one ring.
std::unique_ptr<OGRGeometry> GeometryFor(const Feature& f, ShapeType type) {
    const bool z = IsZ(type);
    switch (type) {
    case ShapeType::Point:
    case ShapeType::PointZ:
    case ShapeType::Text: {
        const Vertex& v = f.parts.front().front();
        return z ? std::make_unique<OGRPoint>(v.x, v.y, v.z) : std::make_unique<OGRPoint>(v.x, v.y);
    }
    case ShapeType::Arc:
    case ShapeType::ArcZ: {
        auto line = std::make_unique<OGRLineString>();
        for (const Vertex& v : f.parts.front())
            z ? line->addPoint(v.x, v.y, v.z) : line->addPoint(v.x, v.y);
        return line;
    }
    case ShapeType::Polygon:
    case ShapeType::PolygonZ: {
        auto polygon = std::make_unique<OGRPolygon>();
        // OGR takes the first ring added as the exterior one, while the parts hold the outer ring
        // last, so it is added before the others. The polygon keeps copies, so the local rings may
        // go out of scope.
        OGRLinearRing outer = RingOf(f.parts.back(), z);
        polygon->addRing(&outer);
        for (std::size_t i = 0; i + 1 < f.parts.size(); ++i) {
            OGRLinearRing inner = RingOf(f.parts[i], z);
            polygon->addRing(&inner);
        }
        return polygon;
    }
    }
    return nullptr;
}

bool AddField(OGRLayer* layer, const char* name, OGRFieldType type, int width, int precision = 0) {
    OGRFieldDefn field(name, type);
    field.SetWidth(width);
    if (precision > 0) field.SetPrecision(precision);
    return layer->CreateField(&field) == OGRERR_NONE;
}

// The returned array owns the bytes, so a constData pointer taken from it holds only to the end of
// the full expression, as in the calls below.
QByteArray Utf8(const QString& s) {
    return s.toUtf8();
}

// --- shp2kvp ---------------------------------------------------------------------------------

struct CatalogueOut {
    // Starts as the lines of an existing catalogue, gets the new records at its end and is written
    // out as a whole.
    QStringList lines;
    int points = 0;     // type-6 records in the catalogue, those read before included
    int written = 0;    // points added by this run
    QString code;       // the base code
    bool swap = false, sign1 = false, sign2 = false;

    void point(double x, double y, double z, QChar digit, const QString& number, const QString& origin) {
        FromShape(x, y, swap, sign1, sign2);
        PointFields p;
        ++points;
        ++written;
        // Without a number of its own, a point gets its place in the catalogue. After 2 existing
        // point records the next one is number 3, because the count has already gone up.
        p.number = number.isEmpty() ? QString::number(points) : number;
        p.code = MakePktnr(code, digit, QChar(), codeSystemWithPoint);
        p.y = x, p.x = y; // line order: the first coordinate is held in y
        p.z = z;
        p.origin = origin;
        lines.append(FormatPointRecordFixed(p));
    }
};

// Writes the vertices with digit 1 and the last one with lastDigit, and calls afterFirst right
// after the first record so that info lines land there. A curve of one vertex gets only lastDigit.
void AddCurve(CatalogueOut& out, const OGRSimpleCurve& curve, QChar lastDigit, bool closed, bool z,
              const std::function<void()>& afterFirst) {
    int n = curve.getNumPoints();
    // Drops the closing vertex that a ring repeats: a stored ring of 6 vertices gives 5 records,
    // with the digits 1 1 1 1 8. Only x and y are compared.
    if (closed && n > 1 && curve.getX(0) == curve.getX(n - 1) && curve.getY(0) == curve.getY(n - 1)) --n;
    for (int i = 0; i < n; ++i) {
        out.point(curve.getX(i), curve.getY(i), z ? curve.getZ(i) : undefReal, i + 1 == n ? lastDigit : QChar(u'1'),
                  QString(), QString());
        if (i == 0) afterFirst();
    }
}

// Inner rings go out before the outer one, the order in which CollectFeatures puts an area
// together again.
void AddPolygon(CatalogueOut& out, const OGRPolygon& polygon, bool z, const std::function<void()>& afterFirst) {
    bool first = true;
    // AddCurve calls back for each ring; this lets only the first call through, so the info lines
    // appear once for the polygon.
    const auto once = [&] {
        if (first) afterFirst();
        first = false;
    };
    for (int i = 0; i < polygon.getNumInteriorRings(); ++i)
        AddCurve(out, *polygon.getInteriorRing(i), u'6', true, z, once);
    if (const OGRLinearRing* outer = polygon.getExteriorRing()) AddCurve(out, *outer, u'8', true, z, once);
}

} // namespace

std::optional<ShapeToCatalogue> ParseShp2KvpArguments(const QStringList& a, QString& error) {
    if (a.size() != 7) {
        error = QStringLiteral("Brug: shp2kvp <shape-fil> <katalog> <kode> <ombyt> <attributter> <fortegn 1> <fortegn 2>");
        return std::nullopt;
    }
    ShapeToCatalogue job;
    job.shapeFile = a[0];
    job.catalogue = a[1];
    bool ok = false;
    // A signed number is accepted, so a code of -5 gives points with the code "-5.0".
    job.code = a[2].trimmed().toInt(&ok);
    if (!ok) {
        error = QStringLiteral("Koden er ikke et heltal: ") + a[2];
        return std::nullopt;
    }
    if (!Flags(a.mid(3), {&job.swap, &job.attributes, &job.sign1, &job.sign2}, error)) return std::nullopt;
    return job;
}

std::optional<CatalogueToShape> ParseKvp2ShpArguments(const QStringList& a, QString& error) {
    if (a.size() != 8) {
        error = QStringLiteral(
            "Brug: kvp2shp <katalog> <shape-fil> <type> <ombyt> <dbase> <oprindelse> <fortegn 1> <fortegn 2>");
        return std::nullopt;
    }
    CatalogueToShape job;
    job.catalogue = a[0];
    job.shapeFile = a[1];
    bool ok = false;
    const int type = a[2].trimmed().toInt(&ok);
    // Must be kept in step with ShapeType, because the number is cast to it below with no other
    // check.
    static const int known[] = {1, 2, 7, 8, 10, 11, 20};
    if (!ok || std::find(std::begin(known), std::end(known), type) == std::end(known)) {
        error = QStringLiteral("Ukendt shape-type: ") + a[2];
        return std::nullopt;
    }
    job.type = ShapeType(type);
    if (!Flags(a.mid(3), {&job.swap, &job.dbase, &job.origin, &job.sign1, &job.sign2}, error)) return std::nullopt;
    return job;
}

Outcome ConvertCatalogueToShape(const CatalogueToShape& job) {
    RegisterDrivers();
    // The catalogue and the driver are both checked before the old shape files are removed, so a
    // failure in either leaves those files as they were.
    const platform::ReadLinesResult read = platform::readTextFile(job.catalogue);
    if (!read.ok()) return {exitInputUnreadable, QStringLiteral("Kan ikke læse katalog: ") + job.catalogue, 0};
    const std::vector<Feature> features = CollectFeatures(read.lines, job);

    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(shapeDriver);
    if (!driver) return {exitOutputUnwritable, QStringLiteral("GDAL mangler driveren ") + QLatin1String(shapeDriver), 0};
    RemoveShapeSet(job.shapeFile);
    Dataset ds(driver->Create(Utf8(job.shapeFile).constData(), 0, 0, 0, GDT_Unknown, nullptr));
    const QString cannot = QStringLiteral("Kan ikke skrive shape-fil: ") + job.shapeFile;
    if (!ds) return {exitOutputUnwritable, cannot, 0};
    // Matches the UTF-8 strings given to the attribute fields below.
    const char* options[] = {"ENCODING=UTF-8", nullptr};
    OGRLayer* layer = ds->CreateLayer(Utf8(QFileInfo(job.shapeFile).completeBaseName()).constData(), nullptr,
                                      GeometryOf(job.type), const_cast<char**>(options));
    if (!layer) return {exitOutputUnwritable, cannot, 0};
    const bool text = job.type == ShapeType::Text;
    if (job.dbase) {
        bool ok = AddField(layer, "KODE", OFTString, 10);
        if (text) {
            ok = ok && AddField(layer, "TEKST", OFTString, 80) && AddField(layer, "VINKEL", OFTReal, 12, 4) &&
                 AddField(layer, "STR", OFTInteger, 6);
        } else {
            ok = ok && AddField(layer, "PKTNR", OFTString, 12) && AddField(layer, "Z", OFTReal, 12, 3);
            if (job.origin) ok = ok && AddField(layer, "ORIGIN", OFTString, 10);
        }
        if (!ok) return {exitOutputUnwritable, cannot, 0};
    }
    int written = 0;
    for (const Feature& f : features) {
        OGRFeature* feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
        // The feature takes ownership of the geometry here, which is why the pointer is released.
        feature->SetGeometryDirectly(GeometryFor(f, job.type).release());
        if (job.dbase) {
            if (text) {
                feature->SetField("KODE", Utf8(f.text.code).constData());
                feature->SetField("TEKST", Utf8(f.text.text).constData());
                feature->SetField("VINKEL", f.text.angle);
                feature->SetField("STR", f.text.size);
            } else {
                // The geometry digit describes one vertex, so lines and areas get the base code
                // alone: a line that starts at 2000.1 has KODE 2000. The height is likewise set
                // only for points, and an undefined one leaves the field unset.
                const bool point = job.type == ShapeType::Point || job.type == ShapeType::PointZ;
                feature->SetField("KODE",
                                  Utf8(point ? f.first.code : PktnrBase(f.first.code, codeSystemWithPoint, 0))
                                      .constData());
                feature->SetField("PKTNR", Utf8(f.first.number).constData());
                if (point && !IsUndef(f.first.z)) feature->SetField("Z", f.first.z);
                if (job.origin) feature->SetField("ORIGIN", Utf8(f.first.origin).constData());
            }
        }
        const OGRErr e = layer->CreateFeature(feature);
        // CreateFeature does not take the feature over. It is destroyed before the result is
        // tested so that the error return does not leak it.
        OGRFeature::DestroyFeature(feature);
        if (e != OGRERR_NONE) return {exitOutputUnwritable, cannot, written};
        ++written;
    }
    // The dataset must be closed before the .dbf is removed, since GDAL may still write to the
    // file until then.
    ds.reset();
    if (!job.dbase) {
        const QFileInfo info(job.shapeFile);
        QFile::remove(info.path() + u'/' + info.completeBaseName() + QStringLiteral(".dbf"));
    }
    return {exitOk, QString(), written};
}

Outcome ConvertShapeToCatalogue(const ShapeToCatalogue& job) {
    RegisterDrivers();
    // Limits opening to the Shapefile driver, so other vector formats that GDAL could read are
    // turned down as unreadable.
    const char* const drivers[] = {shapeDriver, nullptr};
    Dataset ds(GDALDataset::Open(Utf8(job.shapeFile).constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers));
    if (!ds || ds->GetLayerCount() < 1)
        return {exitInputUnreadable, QStringLiteral("Kan ikke åbne shape-fil: ") + job.shapeFile, 0};
    OGRLayer* layer = ds->GetLayer(0);

    CatalogueOut out;
    out.code = QString::number(job.code);
    out.swap = job.swap, out.sign1 = job.sign1, out.sign2 = job.sign2;
    // An existing catalogue that cannot be read ends the run, because going on would replace its
    // contents with the new points alone. Its point records are counted so that numbering
    // continues after them.
    if (QFileInfo::exists(job.catalogue)) {
        const platform::ReadLinesResult read = platform::readTextFile(job.catalogue);
        if (!read.ok()) return {exitOutputUnwritable, QStringLiteral("Kan ikke læse katalog: ") + job.catalogue, 0};
        out.lines = read.lines;
        for (const QString& line : out.lines)
            if (FieldToInt(line) == 6) ++out.points;
    }

    const OGRFeatureDefn* defn = layer->GetLayerDefn();
    // An index is negative when the file has no such field, which the uses below test for.
    const int numberField = defn->GetFieldIndex("PKTNR"), heightField = defn->GetFieldIndex("Z"),
              originField = defn->GetFieldIndex("ORIGIN");
    layer->ResetReading();
    while (OGRFeature* raw = layer->GetNextFeature()) {
        // The caller owns each feature that GetNextFeature returns; the deleter frees it on every
        // way out of the loop body, the continue below included.
        std::unique_ptr<OGRFeature, void (*)(OGRFeature*)> feature(raw, OGRFeature::DestroyFeature);
        const OGRGeometry* g = feature->GetGeometryRef();
        if (!g || g->IsEmpty()) continue;
        // The info lines of the attributes follow the feature's first point.
        const auto info = [&] {
            if (!job.attributes) return;
            for (int i = 0; i < defn->GetFieldCount(); ++i) {
                if (i == numberField || i == heightField || i == originField) continue;
                if (!feature->IsFieldSetAndNotNull(i)) continue;
                out.lines.append(FormatCommentRecord(QString::fromUtf8(defn->GetFieldDefn(i)->GetNameRef()) +
                                                     QStringLiteral(": ") +
                                                     QString::fromUtf8(feature->GetFieldAsString(i)).trimmed()));
            }
        };
        const bool z = g->Is3D();
        // Gives an empty string when attributes are off or the field is missing or unset; for the
        // number this makes the point take the running count.
        const auto text = [&](int i) {
            return job.attributes && i >= 0 && feature->IsFieldSetAndNotNull(i)
                       ? QString::fromUtf8(feature->GetFieldAsString(i)).trimmed()
                       : QString();
        };
        const auto addPoint = [&](const OGRPoint& p) {
            // The height of a 3D geometry comes first. The Z attribute is used only for a flat
            // point with attributes on, and otherwise the height stays undefined.
            double height = z ? p.getZ() : undefReal;
            if (!z && job.attributes && heightField >= 0 && feature->IsFieldSetAndNotNull(heightField))
                height = feature->GetFieldAsDouble(heightField);
            out.point(p.getX(), p.getY(), height, u'0', text(numberField), text(originField));
            info();
        };
        // Flattening removes the Z and M variants, so flat and 3D shapes share a case. Each member
        // of a multi-geometry becomes an object of its own with its own info lines, and types not
        // listed add no records.
        switch (wkbFlatten(g->getGeometryType())) {
        case wkbPoint: addPoint(*g->toPoint()); break;
        case wkbMultiPoint:
            for (const OGRPoint* p : *g->toMultiPoint())
                addPoint(*p);
            break;
        case wkbLineString: AddCurve(out, *g->toLineString(), u'9', false, z, info); break;
        case wkbMultiLineString:
            for (const OGRLineString* l : *g->toMultiLineString())
                AddCurve(out, *l, u'9', false, z, info);
            break;
        case wkbPolygon: AddPolygon(out, *g->toPolygon(), z, info); break;
        case wkbMultiPolygon:
            for (const OGRPolygon* p : *g->toMultiPolygon())
                AddPolygon(out, *p, z, info);
            break;
        default: break;
        }
    }
    // The catalogue is first written here, after the last feature, so the error returns above
    // leave the old one untouched.
    if (platform::writeTextFile(job.catalogue, out.lines) != platform::FileError::None)
        return {exitOutputUnwritable, QStringLiteral("Kan ikke skrive katalog: ") + job.catalogue, out.written};
    return {exitOk, QString(), out.written};
}

namespace {
// Only a failure carries a message, so a successful run prints nothing.
int Finish(const Outcome& o) {
    if (!o.message.isEmpty()) std::fprintf(stderr, "%s\n", o.message.toLocal8Bit().constData());
    return o.exitCode;
}
} // namespace

int RunShp2Kvp(const QStringList& arguments) {
    QString error;
    const std::optional<ShapeToCatalogue> job = ParseShp2KvpArguments(arguments, error);
    if (!job) return Finish({exitBadArguments, error, 0});
    return Finish(ConvertShapeToCatalogue(*job));
}

int RunKvp2Shp(const QStringList& arguments) {
    QString error;
    const std::optional<CatalogueToShape> job = ParseKvp2ShpArguments(arguments, error);
    if (!job) return Finish({exitBadArguments, error, 0});
    return Finish(ConvertCatalogueToShape(*job));
}

} // namespace kvp::shapeconv
