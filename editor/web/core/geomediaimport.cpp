/*
 * Builds the conversion script for one warehouse table, runs the converter on it and adds the
 * catalogue that comes back to the drawing. runGeoMediaImport drives the run: it gets the visible
 * area from geoMediaMapWindow, hands it to geoMediaScriptLines and writes the lines to a file.
 * Script and catalogue have fixed names in one folder, so runs that share a folder must not
 * overlap. A step that fails ends the run early, and the flags of the outcome tell how far it
 * came.
 */
#include "editor/web/core/geomediaimport.h"

#include "common/data/numformat.h"
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace kvp {

namespace {

QString quoted(const QString& t) {
    return QLatin1Char('"') + t + QLatin1Char('"');
}

} // namespace

QStringList geoMediaWarehouseTypes() {
    return {QStringLiteral("ACCESS"),       QStringLiteral("WFS"),          QStringLiteral("MAPINFO"),
            QStringLiteral("ARCVIEW"),      QStringLiteral("CAD"),          QStringLiteral("GEOGRAPHICS"),
            QStringLiteral("MGE"),          QStringLiteral("ORACLEOBJECT"), QStringLiteral("SQLSERVER"),
            QStringLiteral("TEXTFILE"),     QStringLiteral("GEOMEDIASMARTSTORE")};
}

QStringList geoMediaScriptLines(const GeoMediaRequest& r, const QString& outputFolder, const QString& mapWindow) {
    QStringList l;
    l << QStringLiteral("<INIT>") << QStringLiteral("  INPUT_WAREHOUSE_TYPE = ") + r.warehouseType
      << QStringLiteral("  OUTPUT_WAREHOUSE_TYPE = KVP");
    // The request's default of one blank counts as no connection information: the line is left
    // out, not written with an empty value.
    if (!r.connectInfo.trimmed().isEmpty()) l << QStringLiteral("  INPUT_CONNECTIONINFO = ") + r.connectInfo.trimmed();
    l << QStringLiteral("  INPUT_CONNECTIONSTRING = ") + r.connection.trimmed()
      << QStringLiteral("  OUTPUT_CONNECTIONSTRING = ") + outputFolder << QStringLiteral("  VALIDATE = TRUE")
      << QStringLiteral("  EXECUTE = TRUE") << QStringLiteral("  VERBOSE = TRUE") << QStringLiteral("  OVERWRITE = TRUE")
      << QStringLiteral("  APPEND = FALSE");
    // Compared as text: 1.00 writes no line, while 1.0 or 1 is passed on to the converter as a
    // scale.
    if (r.scale.trimmed() != QLatin1String("1.00"))
        l << QStringLiteral("  COORDTRANS_INPUTSCALE  = ") + r.scale.trimmed();
    l << QStringLiteral("</INIT>") << QStringLiteral("<CONV>") << QStringLiteral("  <TABLES>")
      << QStringLiteral("    <TABLE>") << QStringLiteral("      SRCTABLE = ") + quoted(r.table.trimmed())
      << QStringLiteral("      DSTTABLE = ") + quoted(QLatin1String(geoMediaCatalogueName))
      << QStringLiteral("      GEOMETRYFIELD = ") + quoted(r.geometryField.trimmed())
      << QStringLiteral("      LEVEL = ") + quoted(r.code.trimmed());
    if (!r.whereClause.trimmed().isEmpty()) l << QStringLiteral("      WHERECLAUSE = ") + quoted(r.whereClause.trimmed());
    // A WFS source gets the map window even when the request asks for no spatial filter.
    if (r.spatialFilter || r.warehouseType == QLatin1String("WFS"))
        l << QStringLiteral("      SPATIALFILTER = ") + quoted(mapWindow);
    l << QStringLiteral("      OVERWRITE = ") + quoted(QStringLiteral("TRUE"))
      << QStringLiteral("      APPEND = ") + quoted(QStringLiteral("FALSE")) << QStringLiteral("    </TABLE>")
      << QStringLiteral("  </TABLES>") << QStringLiteral("  <COLS>") << QStringLiteral("  *")
      << QStringLiteral("  </COLS>") << QStringLiteral("</CONV>");
    return l;
}

// Negating X can change which corner is the smaller, so minima and maxima are taken after the sign
// change. Corners (-500, 900) and (-700, 600) give X 500 and 700, Y 900 and 600, and so the window
// 500,600,700,900, each number as FormatCoord writes it.
QString geoMediaMapWindow(const DrawingState& d) {
    const QPointF a = screenToWorld(d, 0, 0);
    const QPointF b = screenToWorld(d, int32_t(d.canvasWidth), int32_t(d.canvasHeight));
    const double x1 = -a.x(), x2 = -b.x(), y1 = a.y(), y2 = b.y();
    return QStringList{FormatCoord(std::min(x1, x2)).trimmed(), FormatCoord(std::min(y1, y2)).trimmed(),
                       FormatCoord(std::max(x1, x2)).trimmed(), FormatCoord(std::max(y1, y2)).trimmed()}
        .join(QLatin1Char(','));
}

GeoMediaOutcome runGeoMediaImport(DrawingState& d, const GeoMediaRequest& request, const QString& converterPath,
                                  const QString& temporaryFolder) {
    GeoMediaOutcome out;
    QString folder = temporaryFolder.isEmpty() ? platform::tempFolder() : temporaryFolder;
    // The file names are appended directly, and geoMediaScriptLines expects a folder that ends
    // with its separator.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    const QString script = folder + QLatin1String(geoMediaScriptName);
    const QString catalogue = folder + QLatin1String(geoMediaCatalogueName);

    const QStringList lines = geoMediaScriptLines(request, QDir::toNativeSeparators(folder), geoMediaMapWindow(d));
    if (platform::writeTextFile(script, lines) != platform::FileError::None) {
        out.error = QStringLiteral("Fejl ved filen: ") + script;
        return out;
    }
    out.scriptWritten = true;
    // An older catalogue must not pass for this run's.
    QFile::remove(catalogue);

    const platform::StartResult started =
        platform::startProgram(converterPath, {QDir::toNativeSeparators(script)}, folder, platform::StartMode::Wait);
    if (!started.started) {
        out.error = QStringLiteral("Kan ikke starte program: ") + converterPath;
        return out;
    }
    out.started = true;
    // A converter that ran but left no catalogue gives no error text: the caller sees started
    // true, read false and error empty.
    if (!QFile::exists(catalogue)) return out;

    // Read as an addition: the drawing keeps its name and its catalogue file name.
    const QString loadBefore = d.loadFileName;
    // Taken before the read, since the points added are counted as a difference: 120 before and
    // 150 after give 30.
    const int before = d.pointCount;
    // get_data is passed no file name, so the catalogue stands in as the drawing's load file
    // during the call and the old name is put back straight after.
    d.loadFileName = catalogue;
    out.read = get_data(d, true, catalogueList, false);
    d.loadFileName = loadBefore;
    out.points = d.pointCount - before;
    // Deleted whether or not the read succeeded; the script file stays until a later run
    // overwrites it.
    QFile::remove(catalogue);
    return out;
}

} // namespace kvp
