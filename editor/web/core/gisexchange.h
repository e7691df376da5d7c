#pragma once
// The runs behind the GIS import and export windows: rows of layers to read into the drawing,
// and rows of codes to write out, one data source per code. The windows hold the rows and the
// options; everything they start happens here, so it can be run without a window.
#include "editor/procedures/drawingstate.h"
#include "editor/web/core/ogrutil.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace kvp::ogr {

// --- Import ----------------------------------------------------------------------------------

// One grid row of the import window.
struct GisImportRow {
    QString code;
    QString dsName; // file, folder or the full "PG:" connection text
    QString driver;
    QString layer;
    QString geometryType;
    int64_t count = -1;
    bool originFromAttribute = false;
    QString originField;
    bool heightFromAttribute = false;
    QString heightField;
    bool useFilter = false;
    QString filter;
};

// The options of the whole import (the row fields of ImportOptions are ignored).
struct GisImportSettings {
    ImportOptions options;
};

// The rows of the layers of some files: every layer of a one-layer file, the layers that
// chooseLayers gives of a file with several (it gets them sorted and gives the chosen ones;
// nullopt stops the whole choice and gives nullopt). A file that does not open, or has none,
// is passed over. A layer gets the code of the code-table row whose feature name it is, or
// the first free number above 10^(n-1) (n the code length); with updateCodeTable that number
// gets a row of its own (a copy of row 0 with the layer as feature and description).
std::optional<QList<GisImportRow>>
rowsForFiles(const QStringList& files, bool updateCodeTable,
             const std::function<std::optional<QStringList>(const QString& file, const QStringList& layers)>&
                 chooseLayers);

// Reads the rows with a non-empty data source into the drawing, each into a group of its own
// (the group after the highest in use), and adds a code-table row for a code the table lacks.
// Gives the number of points added. The code table is sorted afterwards.
int runGisImport(DrawingState& d, const QList<GisImportRow>& rows, const GisImportSettings& settings,
                 bool* attributeDataLoaded = nullptr);

// --- Export ----------------------------------------------------------------------------------

// One grid row of the export window.
struct GisExportRow {
    QString code;
    QString description;
    QString feature;  // the layer name
    QString geometry; // "Ingen", "Punkt", "Linje" or "Flade"
};

struct GisExportSettings {
    QString driver = QStringLiteral("ESRI Shapefile"); // "ESRI Shapefile", "GML", "GeoJSON" or "GPKG"
    QString folder;
    bool threeD = false;
    bool overwriteAlways = false;
    ExportOptions fields; // flags, field names and EPSG code; code, names, kind and mode are set here
};

// The file extension of a driver (".shp", ".gml", ".json", ".gpkg").
QString extensionOf(const QString& driver);
// The rows of the codes of the selected points and texts, in code order, with their
// description, feature name and geometry from the code table.
QList<GisExportRow> exportRowsOfSelection(const DrawingState& d);

// Writes each row's selected objects to "<folder>/<feature><extension>", the feature name made
// one safe file-name component (the code when it is empty). A row without geometry is passed
// over with "Geometritype skal angives (Punkt, Linje, Flade)"; a second code for a file already
// written in this run is refused. An existing layer gives "Layer <name> findes." and the choice
// "Afbryd", "Overskriv", "Append" (unless overwriteAlways); "Afbryd" or closing it stops the
// run, and false is given without the closing information window. True when the run went
// through ("Konvertering afsluttet..." shown).
bool runGisExport(DrawingState& d, const QList<GisExportRow>& rows, const GisExportSettings& settings);

} // namespace kvp::ogr
