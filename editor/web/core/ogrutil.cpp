/*
 * Moves vector data between OGR sources and the drawing, and builds the connection, filter and
 * file name texts that go with it. Import reads a layer feature by feature, takes origin, height
 * and code from the attributes and then lets Importer append each vertex as a drawing point whose
 * kind digit tells where a run ends. Export walks the selected points or texts of one code,
 * gathers vertices up to a closing digit and writes features through Exporter, in transactions
 * where the driver has them. Both directions rely on the stored first coordinate being the negated
 * easting, and on the code table and coordinate system held in suite().
 */
#include "editor/web/core/ogrutil.h"

#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/fieldreaders.h"
#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/geometry/reference_systems.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogr_api.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

namespace kvp::ogr {

namespace {

// Closing is also what flushes a written dataset, so an export is complete only when its
// DatasetPtr goes out of scope. Layers belong to the dataset and must not be used after that.
struct DatasetCloser {
    void operator()(GDALDataset* ds) const { GDALClose(ds); }
};
using DatasetPtr = std::unique_ptr<GDALDataset, DatasetCloser>;

QByteArray utf8(const QString& s) { return s.toUtf8(); }

void showError(const QString& text) { dialogServices().ShowError(text); }

DatasetPtr openVector(const QString& name, bool update) {
    GDALAllRegister();
    const unsigned flags = GDAL_OF_VECTOR | (update ? GDAL_OF_UPDATE : GDAL_OF_READONLY);
    // GDAL's own messages are silenced because the callers report a failed open themselves.
    // Handlers form a stack, so each push needs its pop.
    CPLPushErrorHandler(CPLQuietErrorHandler);
    GDALDataset* ds = GDALDataset::Open(utf8(name).constData(), flags, nullptr, nullptr, nullptr);
    CPLPopErrorHandler();
    return DatasetPtr(ds);
}

// The source and the layer, or nothing after the two messages.
OGRLayer* openLayer(const QString& dsName, const QString& layer, DatasetPtr& ds, bool update = false) {
    // The dataset goes into the caller's pointer because the returned layer dies with it. When
    // only the layer is missing, ds stays open and the caller can still ask it for its driver.
    ds = openVector(dsName, update);
    if (!ds) {
        showError(QStringLiteral("Kan ikke åbne: ") + withoutPassword(dsName));
        return nullptr;
    }
    OGRLayer* l = ds->GetLayerByName(utf8(layer).constData());
    if (!l) showError(QStringLiteral("Kan ikke åbne layer %1").arg(layer));
    return l;
}

QString fromCharset(const char* bytes, bool utf8Charset) {
    if (utf8Charset) return QString::fromUtf8(bytes);
    QStringDecoder dec("Windows-1252");
    // The Windows-1252 decoder may be missing from the Qt build. Latin-1 then differs only for the
    // bytes 0x80 to 0x9F, such as the euro sign.
    return dec.isValid() ? dec(QByteArray(bytes)) : QString::fromLatin1(bytes);
}

// --- Import of one geometry ----------------------------------------------------------------

struct Importer {
    // d and o are kept as references, so the drawing and the options must outlive the importer;
    // the code is a copy because a DXF import changes it from feature to feature.
    Importer(DrawingState& drawing, const ImportOptions& options, const QString& c, const QString& system)
        : d(drawing), o(options), code(c), systemName(system) {}
    DrawingState& d;
    const ImportOptions& o;
    QString code;
    QString systemName;
    // When set, attributeHeight replaces the z of every vertex, also where the geometry has
    // heights of its own.
    bool useAttributeHeight = false;
    double attributeHeight = 0;
    int added = 0;
    bool failed = false;

    void vertex(double x, double y, double z, QChar kind) {
        // After the first failure every further vertex is ignored, so the loops over rings and
        // parts need no checks and the error message is shown once.
        if (failed) return;
        if (useAttributeHeight) z = attributeHeight;
        if (addImportPoint(d, code, kind, o.swap, x, y, z, o.sign1, o.sign2, systemName, o.driver))
            ++added;
        else
            failed = true;
    }
    // Only the last vertex gets the closing digit: a line of four vertices becomes 1, 1, 1, 9. A
    // curve of one vertex gets just the closing digit, an empty one adds nothing.
    void points(const OGRSimpleCurve& c, QChar kind, QChar lastKind) {
        const int n = c.getNumPoints();
        for (int i = 0; i < n; ++i) vertex(c.getX(i), c.getY(i), c.getZ(i), i == n - 1 ? lastKind : kind);
    }
    // With two holes the points come as hole 2, hole 1, outer ring. putShapeFile reads the closed
    // rings backwards and so gets outer ring, hole 1, hole 2, the order OGR had.
    void polygon(const OGRPolygon& p) {
        // Inner rings first, from the last one, then the outer ring: the order the export reads.
        for (int i = p.getNumInteriorRings() - 1; i >= 0; --i) points(*p.getInteriorRing(i), u'1', u'6');
        if (p.getExteriorRing()) points(*p.getExteriorRing(), u'1', u'8');
    }
    void geometry(const OGRGeometry& g) {
        // Flattening drops the Z and M variants of the type, so one case serves them all; getZ
        // gives 0 for a geometry without heights.
        switch (wkbFlatten(g.getGeometryType())) {
        case wkbPoint: {
            const auto& p = *g.toPoint();
            // An empty point has no position, and without this test it would be added as a point
            // with meaningless coordinates.
            if (!p.IsEmpty()) vertex(p.getX(), p.getY(), p.getZ(), u'0');
            break;
        }
        case wkbMultiPoint:
            for (const OGRPoint* p : *g.toMultiPoint())
                if (!p->IsEmpty()) vertex(p->getX(), p->getY(), p->getZ(), u'0');
            break;
        case wkbLineString:
            points(*g.toLineString(), u'1', u'9');
            break;
        case wkbMultiLineString:
            for (const OGRLineString* l : *g.toMultiLineString()) points(*l, u'1', u'9');
            break;
        case wkbPolygon:
            polygon(*g.toPolygon());
            break;
        case wkbMultiPolygon:
            // Each member is an area of its own, its holes ending with 6 like a polygon's.
            for (const OGRPolygon* p : *g.toMultiPolygon()) polygon(*p);
            break;
        case wkbCompoundCurve: {
            const auto& cc = *g.toCompoundCurve();
            QChar kind = u'1';
            // Every piece is closed with 9 and so becomes a line of its own, taken from the last
            // piece to the first. The vertices before the closing one carry 3 for arcs and 1 for
            // straight pieces.
            for (int i = cc.getNumCurves() - 1; i >= 0; --i) {
                const OGRCurve* c = cc.getCurve(i);
                const auto t = wkbFlatten(c->getGeometryType());
                if (t == wkbCircularString) kind = u'3';
                else if (t == wkbLineString)
                    kind = u'1';
                // The cast holds because line strings and circular strings are both simple curves,
                // and OGR does not nest compound curves.
                points(*static_cast<const OGRSimpleCurve*>(c), kind, u'9');
            }
            break;
        }
        default: // curve polygons, multi-curves, surfaces and collections are passed over
            break;
        }
    }
};

// --- Export ----------------------------------------------------------------------------------

OGRwkbGeometryType layerType(int kind, bool& ok) {
    ok = true;
    // putShapeFile also reads these numbers as ranges (up to 6 points, from 7 lines, from 10
    // areas), so a new kind must fit its range. Kind 20, the text export, is handled before the
    // ranges are tested and uses a plain point layer.
    switch (kind) {
    case 1: return wkbPoint;
    case 2: return wkbPoint25D;
    case 4: return wkbMultiPoint;
    case 5: return wkbMultiPoint25D;
    case 7: return wkbLineString;
    case 8: return wkbLineString25D;
    case 10: return wkbPolygon;
    case 11: return wkbPolygon25D;
    case 13: return wkbMultiPolygon;
    case 20: return wkbPoint;
    default: ok = false; return wkbUnknown;
    }
}

// File drivers create their dataset from the name, while a PostgreSQL database must already exist
// and is opened for update.
bool isFileDriver(const QString& driver) { return driver != QLatin1String("PostgreSQL"); }

// The info lines of an object: its first line and those after it up to the next sequence.
template <typename F> void forInfoLines(const infotype* first, F&& f) {
    for (const infotype* i = first; i; i = i->next) {
        // The first line may itself carry seqStart, so it is exempt; otherwise the walk would end
        // before its first line.
        if (i != first && i->seqStart) break;
        f(*i);
    }
}

// The label of an info line "<kind> <label>: <value>", when its ":" stands at position 5 or
// later; value is the text after the ":" as it stands.
bool infoLabel(const QString& line, QString& label, QString& value) {
    // "80 Layer: roads" has its first colon at index 8, which gives the label "LAYER" and the
    // value " roads" with its blank. A later colon stays in the value, and a line without a colon
    // gives -1 and is refused below.
    const int colon = int(line.indexOf(QLatin1Char(':')));
    if (colon < 4) return false;
    label = TextToUpper(line.mid(3, colon - 3).trimmed());
    value = line.mid(colon + 1);
    return true;
}

// Holds what writing one layer needs. putShapeFile must set ds, layer, geoJson, systemName and the
// field indexes before the first feature; after that, each feature is filled by setText or
// setPointValues and handed to write, and finish ends the run.
struct Exporter {
    Exporter(DrawingState& drawing, const ExportOptions& options) : d(drawing), o(options) {}
    DrawingState& d;
    const ExportOptions& o;
    GDALDataset* ds = nullptr;
    OGRLayer* layer = nullptr;
    bool geoJson = false;
    QString systemName;
    // Raised before use, so the ids of a new layer start at 0.
    int64_t counter = -1;
    int64_t written = 0;
    bool inTransaction = false;
    // Field indexes by role (-1: not written).
    int idIdx = -1, angleIdx = -1, sizeIdx = -1, justIdx = -1, textIdx = -1;
    int pnrIdx = -1, kodeIdx = -1, ktextIdx = -1, oprIdx = -1, zIdx = -1;
    std::vector<int> infoIdx;

    // OGR answers -1 for an unknown name, which the setters take as "do not write". The lookup
    // also accepts another letter case, which matters where a database has changed the names to
    // lower case.
    int index(const QString& name) const { return layer->GetLayerDefn()->GetFieldIndex(utf8(name).constData()); }

    bool createField(const QString& name, OGRFieldType type, int width, int precision = 0) {
        OGRFieldDefn f(utf8(name).constData(), type);
        f.SetWidth(width);
        f.SetPrecision(precision);
        // TRUE lets the driver adapt a definition it cannot hold exactly instead of refusing it.
        return layer->CreateField(&f, TRUE) == OGRERR_NONE;
    }

    // Plane coordinates of the file from the stored pair; false after a message when a GeoJSON
    // position cannot be made geographic.
    bool fileXY(double xp, double yp, double zp, double& x, double& y) {
        if (geoJson) {
            double lat = 0, lon = 0, h = 0;
            // The stored pair is turned back into northing yp and easting -xp, and an undefined
            // height counts as 0. The result is in radians with latitude first, while GeoJSON
            // wants degrees with longitude first. Swap and sign options play no part here.
            const TransformStatus st = TransformPointBetweenSystems(systemName, QStringLiteral("geo"), yp, -xp,
                                                                    zp == undefReal ? 0 : zp, lat, lon, h);
            if (st != TransformStatus::Ok) {
                showError(TransformStatusMessage(st, systemName, QStringLiteral("geo")));
                return false;
            }
            x = lon * 180 / std::numbers::pi;
            y = lat * 180 / std::numbers::pi;
            return true;
        }
        // The signs are applied before the swap, the reverse of addImportPoint, so a file read
        // with the same options gives the stored values back. A stored pair (-500, 6200) becomes
        // (500, 6200); with swap and sign1 it becomes (6200, -500).
        double a = -xp, b = yp;
        if (o.sign1) a = -a;
        if (o.sign2) b = -b;
        x = o.swap ? b : a;
        y = o.swap ? a : b;
        return true;
    }

    void setText(OGRFeature& f, int idx, const QString& v) {
        if (idx >= 0) f.SetField(idx, utf8(v).constData());
    }

    QString codeTextOf(const QString& base) {
        bool found = false;
        const int row = FindCode(base, found);
        return found ? suite().codeTable[std::size_t(row)].beskriv.trimmed() : QStringLiteral("Ukendt");
    }

    void setPointValues(OGRFeature& f, const punkttype& p) {
        // The call uses up an id, so it must be made exactly once per feature.
        setText(f, idIdx, QString::number(++counter));
        setText(f, pnrIdx, p.pktnr);
        const QString base = PktnrBase(p.pkode);
        setText(f, kodeIdx, base);
        if (ktextIdx >= 0) setText(f, ktextIdx, codeTextOf(base));
        setText(f, oprIdx, p.oprind);
        // An undefined height leaves the field unset rather than writing the marker value as a
        // number.
        if (zIdx >= 0 && p.zp != undefReal) f.SetField(zIdx, p.zp);
        if (!infoIdx.empty()) {
            // Values are placed by position: the nth labelled line goes to the nth info field, and
            // its label is not compared. With two fields and one labelled line the second field
            // gets "-"; labelled lines beyond the last field are dropped.
            std::size_t n = 0;
            forInfoLines(p.info, [&](const infotype& i) {
                QString label, value;
                if (n >= infoIdx.size()) return;
                if (infoLabel(i.info, label, value)) setText(f, infoIdx[n++], value);
            });
            for (; n < infoIdx.size(); ++n) setText(f, infoIdx[n], QStringLiteral("-"));
        }
    }

    bool write(OGRFeature& f, bool withErrorNumber) {
        // The transaction is opened only when a feature is about to be written. A driver without
        // transactions, or one that fails to start one, writes directly.
        if (!inTransaction && ds->TestCapability(ODsCTransactions)) inTransaction = ds->StartTransaction() == OGRERR_NONE;
        const OGRErr err = layer->CreateFeature(&f);
        if (err != OGRERR_NONE) {
            showError(withErrorNumber ? QStringLiteral("Kan ikke skrive feature til layer. err=") + QString::number(err)
                                      : QStringLiteral("Kan ikke skrive feature til layer."));
            return false;
        }
        ++written;
        // With a size of 100 the commits come after features 100, 200 and so on, and finish takes
        // the rest. The lower limit of 1 keeps a size of 0 from dividing by zero.
        if (inTransaction && written % std::max(1, o.transactionSize) == 0) {
            ds->CommitTransaction();
            inTransaction = false;
        }
        return true;
    }

    // Must run before the dataset is closed, or the features since the last commit can be lost. It
    // does nothing when no transaction is open.
    void finish() {
        if (inTransaction) ds->CommitTransaction();
        inTransaction = false;
    }
};

} // namespace

// --- Listing ---------------------------------------------------------------------------------

QStringList getShapeLayers(const QString& dsName, bool& ok) {
    ok = false;
    QStringList names;
    DatasetPtr ds = openVector(dsName, false);
    if (!ds) {
        // The failure is only logged and told through ok; unlike openLayer, no message is shown.
        LogWrite(QStringLiteral("Failed to open dataset: ") + withoutPassword(dsName));
        return names;
    }
    for (int i = 0; i < ds->GetLayerCount(); ++i)
        names << QString::fromUtf8(ds->GetLayer(i)->GetLayerDefn()->GetName()).trimmed();
    ok = true;
    return names;
}

bool getShapeFileInfo(const QString& dsName, const QString& layer, ShapeFileInfo& info) {
    DatasetPtr ds;
    OGRLayer* l = openLayer(dsName, layer, ds);
    // Filled in before the layer is tested, so the driver is known even when the function returns
    // false for a missing layer.
    if (ds) info.driver = QString::fromUtf8(ds->GetDriver()->GetDescription());
    if (!l) return false;
    OGREnvelope env;
    // FALSE asks only for an extent the driver can give cheaply. When it has none, extentKnown is
    // not set and the four limits are left as they were.
    if (l->GetExtent(&env, FALSE) == OGRERR_NONE) {
        info.extentKnown = true;
        info.minX = env.MinX;
        info.minY = env.MinY;
        info.maxX = env.MaxX;
        info.maxY = env.MaxY;
    }
    // Without forcing, a driver may answer -1 for a count it does not know.
    info.count = l->GetFeatureCount(FALSE);
    info.geometryType = QString::fromUtf8(OGRGeometryTypeToName(l->GetGeomType()));
    return true;
}

QStringList getShapeFields(const QString& dsName, const QString& layer) {
    QStringList names;
    DatasetPtr ds;
    OGRLayer* l = openLayer(dsName, layer, ds);
    if (!l) return names;
    const OGRFeatureDefn* def = l->GetLayerDefn();
    for (int i = 0; i < def->GetFieldCount(); ++i) {
        const OGRFieldDefn* f = def->GetFieldDefn(i);
        names << QString::fromUtf8(f->GetNameRef()).trimmed();
        LogWrite(QString::asprintf("%12s|%12s|%7d|%11d", f->GetNameRef(), OGR_GetFieldTypeName(f->GetType()),
                                   f->GetWidth(), f->GetPrecision())
                     .trimmed());
    }
    return names;
}

bool getShapeFieldType(const QString& dsName, const QString& layer, const QString& field, QString& typeName,
                       int& width, int& precision) {
    DatasetPtr ds;
    OGRLayer* l = openLayer(dsName, layer, ds);
    if (!l) return false;
    const int idx = l->GetLayerDefn()->GetFieldIndex(utf8(field).constData());
    // A missing field gives false without a message and leaves the three outputs untouched; a
    // missing source or layer has already been reported by openLayer.
    if (idx < 0) return false;
    const OGRFieldDefn* f = l->GetLayerDefn()->GetFieldDefn(idx);
    typeName = QString::fromLatin1(OGR_GetFieldTypeName(f->GetType()));
    width = f->GetWidth();
    precision = f->GetPrecision();
    return true;
}

QStringList getShapeUniqValues(const QString& dsName, const QString& layer, const QString& field) {
    // The set removes duplicates and sorts the values as text, so "10" comes before "9". Unset
    // fields count as an empty text.
    std::set<QString> values;
    DatasetPtr ds;
    OGRLayer* l = openLayer(dsName, layer, ds);
    if (l) {
        const int idx = l->GetLayerDefn()->GetFieldIndex(utf8(field).constData());
        if (idx >= 0) {
            l->ResetReading();
            for (auto& f : *l) values.insert(QString::fromUtf8(f->GetFieldAsString(idx)));
        }
    }
    return QStringList(values.begin(), values.end());
}

// --- Import ----------------------------------------------------------------------------------

QString projectSystemName() {
    const SuiteTables& s = suite();
    // "UTM" with zone "32" gives "utm32"; any other system is just its name in lower case.
    if (s.coordSystem.trimmed().compare(QLatin1String("UTM"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("utm") + s.utmZone.trimmed();
    return TextToLower(s.coordSystem.trimmed());
}

int findCodeByFeature(const QString& feature, bool& found) {
    const SuiteTables& s = suite();
    const QString wanted = TextToUpper(feature.trimmed());
    found = false;
    // Without this test an empty name would match the first row that has no feature name.
    if (wanted.isEmpty()) return 0;
    // Rows in use are 1 to codeCount, so 0 can stand for not found. With duplicates the first row
    // wins.
    for (int i = 1; i <= s.codeCount; ++i)
        if (TextToUpper(s.codeTable[std::size_t(i)].feature.trimmed()) == wanted) {
            found = true;
            return i;
        }
    return 0;
}

QString convertLayerToCode(const QString& layer, int& counter) {
    bool found = false;
    const int row = findCodeByFeature(layer, found);
    SuiteTables& s = suite();
    if (found) return s.codeTable[std::size_t(row)].kode.trimmed();
    // The counter belongs to the caller and lives through the whole import, so the search goes on
    // from the last number given. If it stands at 100 and code 101 is taken, the layer gets 102.
    do {
        ++counter;
        FindCode(QString::number(counter), found);
    } while (found);
    const QString code = QString::number(counter);
    if (s.codeCount < maxCodes) {
        // Row 0 serves as the pattern for all settings not assigned here. Storing the layer name
        // as feature is what lets the next call for the same layer find this row again.
        table_type t = s.codeTable[0];
        t.kode = code;
        t.vis = true;
        t.feature = layer.trimmed();
        t.beskriv = layer.trimmed();
        s.codeTable[std::size_t(++s.codeCount)] = t;
    }
    return code;
}

bool addImportPoint(DrawingState& d, const QString& code, QChar kind, bool swap, double x, double y, double z,
                    bool sign1, bool sign2, const QString& systemName, const QString& driver) {
    // A GeoJSON x below 180 is read as a longitude in degrees. From 180 up the pair is treated as
    // plane coordinates and goes through the swap and sign options like that of other drivers.
    if (driver == QLatin1String("GeoJSON") && x < 180) {
        double n = 0, e = 0, h = 0;
        const double rad = std::numbers::pi / 180;
        const TransformStatus st =
            TransformPointBetweenSystems(QStringLiteral("geo"), systemName, y * rad, x * rad, z, n, e, h);
        if (st != TransformStatus::Ok) {
            showError(TransformStatusMessage(st, QStringLiteral("geo"), systemName));
            return false;
        }
        // The first stored coordinate is the negated easting, the second the northing; fileXY
        // undoes this on export.
        d.curX = -e;
        d.curY = n;
    } else {
        // The swap comes first, so sign1 and sign2 act on the drawing's first and second
        // coordinate whichever way the file orders them. With swap and sign1, file values (6200,
        // -500) give a = 500 and b = 6200, stored as (-500, 6200).
        double a = swap ? y : x, b = swap ? x : y;
        if (sign1) a = -a;
        if (sign2) b = -b;
        d.curX = -a;
        d.curY = b;
    }
    d.curZ = z;
    // The kind digit built into the point code is what later marks the vertex as inside or at the
    // end of a run.
    d.curPkode = MakePktnr(code, kind, u'0');
    // Numbering continues from the last point of the drawing, and an empty drawing starts at 1.
    d.curPktnr = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
    punkttype* after = d.pointTail;
    newPoint(d, after);
    return true;
}

int getShapeFile(DrawingState& d, const QString& dsName, const QString& layer, const ImportOptions& o,
                 bool* attributeDataLoaded) {
    LogWrite(QStringLiteral("getShapeFile, dsName, layerName = ") + withoutPassword(dsName) + QStringLiteral(", ") +
             layer);
    // The start value has as many digits as a code: a length of 3 gives 100, so the first new code
    // tried is 101. Lengths of 1 and 0 both give 1.
    int counter = int(std::pow(10.0, std::max(0, suite().codeLength - 1)));
    DatasetPtr ds;
    OGRLayer* l = openLayer(dsName, layer, ds);
    if (!l) return -1;
    // The filter selects whole features that meet the rectangle; they are not clipped to it. The
    // limits are in the layer's own coordinates.
    if (o.areaFilter) l->SetSpatialFilterRect(o.p1X, o.p1Y, o.p2X, o.p2Y);
    if (!o.attributeFilter.trimmed().isEmpty()) {
        CPLPushErrorHandler(CPLQuietErrorHandler);
        const OGRErr err = l->SetAttributeFilter(utf8(o.attributeFilter.trimmed()).constData());
        CPLPopErrorHandler();
        if (err != OGRERR_NONE) {
            // A filter the driver refuses would otherwise read the whole layer.
            showError(QStringLiteral("Fejl i filter: ") + o.attributeFilter.trimmed());
            return -1;
        }
    }
    const OGRFeatureDefn* def = l->GetLayerDefn();
    // The flag is only ever raised, so the caller has to clear it beforehand; it may also pass
    // null.
    if (o.readAttributes && def->GetFieldCount() > 0 && attributeDataLoaded) *attributeDataLoaded = true;

    const QString driver = QString::fromUtf8(ds->GetDriver()->GetDescription());
    newInfoLine(d, 80, QStringLiteral("CAD/GIS Import"));
    newInfoLine(d, 80, QStringLiteral("Data: ") + withoutPassword(dsName));
    newInfoLine(d, 80, QStringLiteral("Type: ") + driver);
    newInfoLine(d, 80, QStringLiteral("Layer: ") + layer);

    // The importer keeps a reference to this copy, so it has to live as long as imp. A driver name
    // given by the caller takes precedence over the one reported by the dataset, and decides the
    // GeoJSON and DXF handling.
    ImportOptions opts = o;
    if (opts.driver.isEmpty()) opts.driver = driver;
    Importer imp(d, opts, o.code, projectSystemName());
    // Every charset other than UTF-8 is read as Windows-1252.
    const bool utf8Charset = o.charset.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
    const bool dxf = opts.driver == QLatin1String("DXF");
    // The current origin is borrowed for the imported points and put back after the loop, also
    // when the loop breaks off.
    const QString savedOrigin = d.curOprind;
    int64_t n = 0;
    l->ResetReading();
    for (auto& f : *l) {
        ++n;
        // The running number of the feature, from 1, is the origin unless the chosen attribute
        // replaces it below.
        d.curOprind = QString::number(n);
        // All attributes must be read before the geometry, since they set the origin, height and
        // code that its vertices are stored with.
        for (int i = 0; i < def->GetFieldCount(); ++i) {
            const QString name = QString::fromUtf8(def->GetFieldDefn(i)->GetNameRef());
            const QString value = fromCharset(f->GetFieldAsString(i), utf8Charset);
            if (o.infoLines) newInfoLine(d, 80, name + QStringLiteral(": ") + value);
            if (o.originFromAttribute && name.compare(o.originField, Qt::CaseInsensitive) == 0) d.curOprind = value;
            if (o.heightFromAttribute && name.compare(o.heightField, Qt::CaseInsensitive) == 0) {
                double h = undefReal;
                int pos = 1, status = 0;
                ReadRealField(value, h, pos, status);
                imp.useAttributeHeight = true;
                imp.attributeHeight = h;
            }
            if (dxf && name.compare(QLatin1String("LAYER"), Qt::CaseInsensitive) == 0)
                imp.code = convertLayerToCode(value, counter);
        }
        // A feature without a geometry adds no points, but its info lines have been written all
        // the same.
        if (const OGRGeometry* g = f->GetGeometryRef()) imp.geometry(*g);
        if (imp.failed) break;
    }
    d.curOprind = savedOrigin;
    // After a failed vertex this is the number of points added before it, and those points stay in
    // the drawing; -1 is returned only when nothing could be read at all.
    return imp.added;
}

// --- Export ----------------------------------------------------------------------------------

int64_t putShapeFile(DrawingState& d, const ExportOptions& o) {
    LogWrite(QStringLiteral("putShapeFile, dsName, layerName = ") + withoutPassword(o.dsName) + QStringLiteral(", ") +
             o.layer);
    bool kindOk = false;
    const OGRwkbGeometryType gtype = layerType(o.kind, kindOk);
    if (!kindOk) {
        showError(QStringLiteral("Fejl i geometri-type: ") + QString::number(o.kind));
        return -1;
    }
    GDALAllRegister();
    GDALDriver* drv = GetGDALDriverManager()->GetDriverByName(utf8(o.driver).constData());
    if (!drv) {
        showError(QStringLiteral("Kan ikke åbne driver: ") + o.driver);
        return -1;
    }
    const bool text = o.kind == 20;
    const bool threeD = o.kind == 2 || o.kind == 5 || o.kind == 8 || o.kind == 11;
    Exporter ex(d, o);
    ex.geoJson = o.driver == QLatin1String("GeoJSON");
    ex.systemName = projectSystemName();
    DatasetPtr ds;
    bool fresh = false;
    if (o.mode == WriteMode::Append) {
        OGRLayer* l = openLayer(o.dsName, o.layer, ds, true);
        if (!l) return -1;
        ex.layer = l;
        // If the driver does not know the count it answers -1, and the ids start at 0 as in a new
        // layer.
        ex.counter = l->GetFeatureCount(FALSE);
    } else if (isFileDriver(o.driver)) {
        if (o.mode == WriteMode::Overwrite) {
            // Kept quiet because there may be no earlier file to delete, which is no error here.
            CPLPushErrorHandler(CPLQuietErrorHandler);
            drv->Delete(utf8(o.dsName).constData());
            CPLPopErrorHandler();
        }
        // Sizes of zero and an unknown data type are how GDAL is asked for a dataset with vector
        // layers only.
        ds.reset(drv->Create(utf8(o.dsName).constData(), 0, 0, 0, GDT_Unknown, nullptr));
        if (!ds) {
            showError(QStringLiteral("Kan ikke oprette: ") + withoutPassword(o.dsName));
            return -1;
        }
        fresh = true;
    } else {
        ds = openVector(o.dsName, true);
        if (!ds) {
            showError(QStringLiteral("Kan ikke åbne: ") + withoutPassword(o.dsName));
            return -1;
        }
        fresh = true;
    }
    ex.ds = ds.get();
    if (fresh) {
        OGRSpatialReference srs;
        if (ex.geoJson) srs.importFromEPSG(4326);
        else
            srs.importFromEPSG(o.epsg);
        // Keeps easting or longitude as x. Without it GDAL follows the axis order of the EPSG
        // definition, which for 4326 puts latitude first.
        srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        CPLStringList options;
        // Eight decimals of a degree are about one millimetre on the ground.
        if (ex.geoJson) options.SetNameValue("COORDINATE_PRECISION", "8");
        // setText hands over UTF-8 bytes, so the attribute file has to be declared as UTF-8 too.
        if (o.driver == QLatin1String("ESRI Shapefile")) options.SetNameValue("ENCODING", "UTF-8");
        ex.layer = ds->CreateLayer(utf8(o.layer).constData(), &srs, gtype, options.List());
        if (!ex.layer) {
            showError(QStringLiteral("Kan ikke oprette layer %1 i datasource.").arg(o.layer));
            return -1;
        }
    }

    // Info fields come from the first selected point's labelled info lines.
    QStringList infoNames;
    if (o.info && !text) {
        for (const punkttype* p = d.pointHead; p; p = p->next)
            if (p->selected && !p->slettet) {
                forInfoLines(p->info, [&](const infotype& i) {
                    QString label, value;
                    if (infoLabel(i.info, label, value)) infoNames << label;
                });
                break;
            }
    }
    // An appended layer keeps the fields it has. In a new one only the id field is required;
    // another field that cannot be created is not found by index later, and its values are
    // skipped.
    if (fresh) {
        if (!ex.createField(o.idField, OFTString, 12)) {
            showError(QStringLiteral("Kan ikke oprette attribut."));
            return -1;
        }
        if (text) {
            ex.createField(QStringLiteral("ANGLE"), OFTReal, 8, 2);
            ex.createField(QStringLiteral("SIZE"), OFTString, 8);
            ex.createField(QStringLiteral("JUSTIFICATION"), OFTString, 2);
            ex.createField(QStringLiteral("TEXT"), OFTString, 40);
        } else {
            if (o.pointNumber) ex.createField(o.pnrField, OFTString, 20);
            if (o.codeField) ex.createField(o.kodeField, OFTString, 8);
            if (o.codeText) ex.createField(o.ktextField, OFTString, 20);
            if (o.origin) ex.createField(o.oprField, OFTString, 20);
            if (o.height) ex.createField(o.zField, OFTReal, 9, 3);
            for (const QString& n : infoNames) ex.createField(n, OFTString, 80);
        }
    }
    // Values go by field name, so an appended layer may hold its fields in any order.
    ex.idIdx = ex.index(o.idField);
    if (text) {
        ex.angleIdx = ex.index(QStringLiteral("ANGLE"));
        ex.sizeIdx = ex.index(QStringLiteral("SIZE"));
        ex.justIdx = ex.index(QStringLiteral("JUSTIFICATION"));
        ex.textIdx = ex.index(QStringLiteral("TEXT"));
    } else {
        // Only the fields asked for are looked up, so in an appended layer the others stay unset
        // in the new features.
        if (o.pointNumber) ex.pnrIdx = ex.index(o.pnrField);
        if (o.codeField) ex.kodeIdx = ex.index(o.kodeField);
        if (o.codeText) ex.ktextIdx = ex.index(o.ktextField);
        if (o.origin) ex.oprIdx = ex.index(o.oprField);
        if (o.height) ex.zIdx = ex.index(o.zField);
        // Names the layer lacks are left out, so infoIdx holds valid indexes only and
        // setPointValues can fill it from the front.
        for (const QString& n : infoNames)
            if (const int i = ex.index(n); i >= 0) ex.infoIdx.push_back(i);
    }

    const QString code = o.code.trimmed();
    // Commits what is pending before giving up, so features written before the failure stay in the
    // target although -1 is returned.
    auto fail = [&] {
        ex.finish();
        return int64_t(-1);
    };
    if (text) {
        for (const txt_type* t = d.textHead; t; t = t->next) {
            if (!t->selected || t->slettet || PktnrBase(t->pkode) != code) continue;
            OGRFeature f(ex.layer->GetLayerDefn());
            ex.setText(f, ex.idIdx, QString::number(++ex.counter));
            // Rounded to the two decimals the field is created with: 12.3456 becomes 12.35.
            if (ex.angleIdx >= 0) f.SetField(ex.angleIdx, std::round(t->rot * 100) / 100);
            ex.setText(f, ex.sizeIdx, QString::number(t->size));
            ex.setText(f, ex.justIdx, QString::number(t->just));
            ex.setText(f, ex.textIdx, t->txt);
            double x = 0, y = 0;
            if (!ex.fileXY(t->xp, t->yp, 0, x, y)) return fail();
            // The Directly calls hand ownership to the feature or to the enclosing geometry, so
            // nothing created here is deleted by hand.
            f.SetGeometryDirectly(new OGRPoint(x, y));
            if (!ex.write(f, false)) return fail();
        }
    } else if (o.kind <= 6) {
        for (const punkttype* p = d.pointHead; p; p = p->next) {
            if (!p->selected || p->slettet || PktnrBase(p->pkode) != code) continue;
            OGRFeature f(ex.layer->GetLayerDefn());
            ex.setPointValues(f, *p);
            double x = 0, y = 0;
            if (!ex.fileXY(p->xp, p->yp, p->zp, x, y)) return fail();
            // A 3D geometry needs some height, so an undefined one becomes 0 here, while the
            // height field is left unset.
            OGRPoint* pt = threeD ? new OGRPoint(x, y, p->zp == undefReal ? 0 : p->zp) : new OGRPoint(x, y);
            // Each drawing point becomes a multipoint with one member, since a point carries
            // attributes of its own.
            if (o.kind == 4 || o.kind == 5) {
                auto* mp = new OGRMultiPoint;
                mp->addGeometryDirectly(pt);
                f.SetGeometryDirectly(mp);
            } else {
                f.SetGeometryDirectly(pt);
            }
            if (!ex.write(f, false)) return fail();
        }
    } else {
        const bool polygon = o.kind >= 10;
        struct Vertex {
            double x, y, z;
        };
        std::vector<Vertex> current;              // the ring being collected
        std::vector<std::vector<Vertex>> rings;   // closed rings, in the order closed
        for (const punkttype* p = d.pointHead; p; p = p->next) {
            if (!p->selected || p->slettet || PktnrBase(p->pkode) != code) continue;
            const int k = p->gkod;
            if (k == 0 || k == 3) continue;
            double x = 0, y = 0;
            if (!ex.fileXY(p->xp, p->yp, p->zp, x, y)) return fail();
            current.push_back({x, y, p->zp == undefReal ? 0 : p->zp});
            // Digits 6, 8 and 9 close a run, but 6 closes only a hole and waits for the ring
            // around it. The digits 1 1 1 6 1 1 1 8 give two rings and one feature, written at the
            // 8. Vertices after the last closing digit are not written.
            if (k != 6 && k != 8 && k != 9) continue;
            rings.push_back(std::move(current));
            // A vector that has been moved from has unspecified contents; clearing makes sure the
            // next ring starts empty.
            current.clear();
            if (k == 6) continue;
            OGRFeature f(ex.layer->GetLayerDefn());
            // The attributes of a line or area come from its closing point alone.
            ex.setPointValues(f, *p);
            if (!polygon) {
                auto* ls = new OGRLineString;
                for (const auto& r : rings)
                    for (const Vertex& v : r) threeD ? ls->addPoint(v.x, v.y, v.z) : ls->addPoint(v.x, v.y);
                f.SetGeometryDirectly(ls);
            } else {
                auto* poly = new OGRPolygon;
                // The ring closed last (kind 8) is the outer one; the holes follow in file order.
                for (auto r = rings.rbegin(); r != rings.rend(); ++r) {
                    auto* lr = new OGRLinearRing;
                    for (const Vertex& v : *r) threeD ? lr->addPoint(v.x, v.y, v.z) : lr->addPoint(v.x, v.y);
                    // Adds the first vertex at the end only where the ring does not already return
                    // to it, so imported rings, which keep their repeated vertex, do not get
                    // another.
                    lr->closeRings();
                    poly->addRingDirectly(lr);
                }
                if (o.kind == 13) {
                    auto* mp = new OGRMultiPolygon;
                    mp->addGeometryDirectly(poly);
                    f.SetGeometryDirectly(mp);
                } else {
                    f.SetGeometryDirectly(poly);
                }
            }
            // The rings belong to the feature just built; left here they would turn up again in
            // the next one.
            rings.clear();
            if (!ex.write(f, true)) return fail();
        }
    }
    // Has to come before ds goes out of scope and closes the dataset.
    ex.finish();
    return ex.written;
}

// --- Texts for the dialogs -------------------------------------------------------------------

namespace {
QString libpqValue(const QString& v) {
    // An empty value does not match either and is written as '', since a key followed by nothing
    // would take the next word as its value.
    static const QRegularExpression plain(QStringLiteral("^[^\\s'\\\\]+$"));
    if (plain.match(v).hasMatch()) return v;
    QString q = v;
    // Backslashes are doubled before quotes are escaped; the other way round, the backslashes
    // added for the quotes would be doubled as well.
    q.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    q.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}
} // namespace

QString pgConnectionText(const QString& db, const QString& host, const QString& port, const QString& user,
                         const QString& password) {
    return QStringLiteral("PG:dbname=") + libpqValue(db) + QStringLiteral(" host=") + libpqValue(host) +
           QStringLiteral(" port=") + libpqValue(port) + QStringLiteral(" user=") + libpqValue(user) +
           QStringLiteral(" password=") + libpqValue(password);
}

QString withoutPassword(const QString& dsName) {
    // Only PostgreSQL connection texts are changed; file names pass through as they are.
    if (!dsName.startsWith(QLatin1String("PG:"), Qt::CaseInsensitive)) return dsName;
    // The password value, quoted (with escapes) or plain, up to the next blank.
    static const QRegularExpression pw(QStringLiteral("\\s*password=('(?:[^'\\\\]|\\\\.)*'|\\S*)"));
    QString s = dsName;
    s.remove(pw);
    return s;
}

QString filterCondition(const QString& attribute, const QString& op, const QString& value, bool isString) {
    static const QStringList ops{QStringLiteral("="),  QStringLiteral(">"),  QStringLiteral(">="),
                                 QStringLiteral("<"),  QStringLiteral("<="), QStringLiteral("LIKE")};
    // An unknown operator gives an empty condition, so only the listed ones reach the filter text.
    if (!ops.contains(op)) return {};
    QString id = attribute;
    id.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    bool number = false;
    value.trimmed().toDouble(&number);
    QString v;
    // A value that is no number is quoted even for a numeric field, so that it stays a single
    // literal. Value a'b on field NAVN with = gives ("NAVN" = 'a''b'), while 12.5 on a numeric
    // field stays unquoted.
    if (isString || !number) {
        v = value;
        v.replace(QLatin1Char('\''), QStringLiteral("''"));
        v = QLatin1Char('\'') + v + QLatin1Char('\'');
    } else {
        v = value.trimmed();
    }
    return QStringLiteral("(\"") + id + QStringLiteral("\" ") + op + QLatin1Char(' ') + v + QLatin1Char(')');
}

// Each forbidden or control character becomes "_" and leading dots are dropped: "../a:b" turns
// into ".._a_b" and then "_a_b".
QString safeFileComponent(const QString& name, const QString& fallback) {
    QString s;
    for (QChar c : name.trimmed()) {
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) s += QLatin1Char('_');
        else
            s += c;
    }
    while (s.startsWith(QLatin1Char('.'))) s.remove(0, 1);
    // Removing the dots can leave a blank in front, as in ". a", so the text is trimmed a second
    // time.
    s = s.trimmed();
    if (s.isEmpty()) {
        // The fallback is cleaned in the same way but gets no fallback itself, so the recursion
        // ends after one step. "..." with fallback "kort" gives "kort", and without one "_", so
        // the result is never empty.
        if (fallback.isEmpty() || fallback == name) return QStringLiteral("_");
        return safeFileComponent(fallback, QString());
    }
    return s;
}

} // namespace kvp::ogr
