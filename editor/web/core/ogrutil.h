#pragma once
// The editor's bridge to vector GIS data through GDAL's OGR: listing the layers and fields of
// a data source (a file, a folder of files or a "PG:" connection text), reading one layer's
// features into drawing points, and writing the selected points of one code into a layer.
//
// No state is kept between calls: every routine opens its data source itself and closes it on
// every path. Names, filters and values travel to GDAL as UTF-8.
//
// Axes: a projected vertex (X easting, Y northing) becomes xp = -X, yp = Y, before the user's
// swap and sign options, and the export applies the exact inverse, so a layer read and
// written again keeps its coordinates.
//
// Imported vertices become points whose code carries the kind digit: 0 single point, 1 vertex,
// 3 arc vertex, 6 last vertex of an inner ring, 8 last vertex of an area's outer ring, 9 last
// vertex of a line. A polygon's rings are taken inner rings first (each ending with 6), the
// outer ring last (ending with 8), which is the order the export reads back.
#include "editor/procedures/drawingstate.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kvp::ogr {

// --- Listing ---------------------------------------------------------------------------------

// The layer names of a data source; ok false when it does not open (logged, no message).
QStringList getShapeLayers(const QString& dsName, bool& ok);

struct ShapeFileInfo {
    QString driver;       // GDAL short name, e.g. "ESRI Shapefile"
    QString geometryType; // e.g. "3D Polygon"
    int64_t count = -1;   // -1 when the driver cannot tell without reading
    bool extentKnown = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0; // the source's own coordinates
};
// False, after "Kan ikke åbne: <name>" or "Kan ikke åbne layer <layer>", when the source or
// the layer does not open.
bool getShapeFileInfo(const QString& dsName, const QString& layer, ShapeFileInfo& info);
// The layer's field names (empty after the messages above).
QStringList getShapeFields(const QString& dsName, const QString& layer);
// The field's OGR type name ("String", "Integer", "Real" ...), width and precision; false when
// the source, the layer or the field is missing.
bool getShapeFieldType(const QString& dsName, const QString& layer, const QString& field, QString& typeName,
                       int& width, int& precision);
// The distinct values of one field over the layer, sorted.
QStringList getShapeUniqValues(const QString& dsName, const QString& layer, const QString& field);

// --- Import ----------------------------------------------------------------------------------

struct ImportOptions {
    QString driver;         // the source's driver short name (GeoJSON and DXF are read specially)
    QString code;           // code base of the layer's points
    bool swap = false;      // exchange the two plane coordinates
    bool readAttributes = false;
    bool sign1 = false, sign2 = false;
    bool originFromAttribute = false, heightFromAttribute = false;
    bool infoLines = false; // every attribute becomes an info line "<name>: <value>"
    QString originField, heightField;
    QString attributeFilter; // an OGR SQL condition; blank: none
    QString charset = QStringLiteral("UTF-8"); // "UTF-8" or "ANSI" (Windows-1252)
    bool areaFilter = false;
    double p1X = 0, p1Y = 0, p2X = 0, p2Y = 0; // min X, min Y, max X, max Y in the source's coordinates
};

// Reads the layer's features into points appended to the drawing (with info lines of kind 80
// naming the source first). Gives the number of points added; -1 after a message when the
// source or the layer does not open. Sets attributeDataLoaded when asked to read attributes
// of a layer that has fields.
int getShapeFile(DrawingState& d, const QString& dsName, const QString& layer, const ImportOptions& o,
                 bool* attributeDataLoaded = nullptr);

// The project's system name as the transformations know it: "utm" + zone for UTM, otherwise
// the coordinate-system setting lower-cased.
QString projectSystemName();

// The code of a layer: the code-table row whose feature name is the layer name (trimmed,
// compared upper-cased), or a new row after the last one, a copy of row 0 with the first free
// decimal code above counter (counter advances to it).
QString convertLayerToCode(const QString& layer, int& counter);
// The row whose feature name is the name (trimmed, upper-cased with the Danish letters); 0 and
// found false when there is none.
int findCodeByFeature(const QString& feature, bool& found);

// One vertex as one point (see the axes above). For a GeoJSON vertex with X below 180 the
// vertex is longitude, latitude in degrees and is transformed into the system; false, and no
// point, when that transformation fails.
bool addImportPoint(DrawingState& d, const QString& code, QChar kind, bool swap, double x, double y, double z,
                    bool sign1, bool sign2, const QString& systemName, const QString& driver);

// --- Export ----------------------------------------------------------------------------------

enum class WriteMode { Create = 0, Overwrite = 1, Append = 2 };

struct ExportOptions {
    QString code;    // the code base whose selected points are written
    QString dsName;  // file name or "PG:" connection text
    QString layer;
    QString driver;  // "ESRI Shapefile", "GML", "GeoJSON", "GPKG", "PostgreSQL"
    int epsg = 25832;
    WriteMode mode = WriteMode::Create;
    int kind = 1; // 1 point, 2 point 3D, 4/5 multipoint, 7/8 line, 10/11 polygon, 13 multipolygon, 20 text
    bool swap = false, origin = false, height = false, sign1 = false, sign2 = false;
    bool pointNumber = false, codeField = false, codeText = false, info = false;
    QString idField = QStringLiteral("OBJNO"), pnrField = QStringLiteral("PNR"), oprField = QStringLiteral("OPR"),
            zField = QStringLiteral("Z"), kodeField = QStringLiteral("KODE"), ktextField = QStringLiteral("KTEXT");
    // Features written per transaction, where the format has transactions.
    int transactionSize = 100000;
};

// Writes the selected points (or texts, kind 20) of the code into the layer. Gives the number
// of features written, or -1 after a message (the features already written stay).
int64_t putShapeFile(DrawingState& d, const ExportOptions& o);

// --- Texts for the dialogs -------------------------------------------------------------------

// "PG:dbname=… host=… port=… user=… password=…", each value quoted in libpq's syntax when it
// is empty or holds a blank, a quote or a backslash, so no value can add a keyword of its own.
QString pgConnectionText(const QString& db, const QString& host, const QString& port, const QString& user,
                         const QString& password);
// The name with a connection text's password left out (for the log and the windows).
QString withoutPassword(const QString& dsName);
// One filter condition "(<attribute> <op> <value>)": the attribute in double quotes (doubled
// inside), a String value in single quotes (doubled inside), any other value as typed when it
// is a number, else quoted as a text too. Gives empty text for an operator it does not know.
QString filterCondition(const QString& attribute, const QString& op, const QString& value, bool isString);

// A layer name as one safe file-name component: path separators, control characters and the
// characters that Windows refuses become "_", leading dots are dropped; an empty result gives
// the fallback (the code).
QString safeFileComponent(const QString& name, const QString& fallback);

} // namespace kvp::ogr
