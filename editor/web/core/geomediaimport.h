#pragma once
// Import of one warehouse table through the outside warehouse converter: the conversion
// script "Gmwctemp.txt" is written to the temporary folder, the converter (its path is a
// setting) is started with the script's path as its one argument and waited for, and the
// point catalogue "Gmwctemp.pkt" it leaves in the temporary folder is added to the drawing
// and deleted. The drawing keeps its own file name.
#include <QString>
#include <QStringList>

namespace kvp {

struct DrawingState;

inline constexpr const char* geoMediaScriptName = "Gmwctemp.txt";
inline constexpr const char* geoMediaCatalogueName = "Gmwctemp.pkt";
// The registry value (under Software\kvp\mav) that holds the converter's path.
inline constexpr const char* geoMediaConverterValue = "Warehouseconverter";

// The warehouse types the converter reads.
QStringList geoMediaWarehouseTypes();

struct GeoMediaRequest {
    QString warehouseType = QStringLiteral("ACCESS");
    QString connection{};
    QString connectInfo = QStringLiteral(" ");
    QString table{};
    QString code{};
    QString geometryField = QStringLiteral("AUTO");
    QString scale = QStringLiteral("1.00");
    QString whereClause{};
    bool spatialFilter = false;
};

// The script's lines. outputFolder ends with its separator; mapWindow is the spatial
// filter's "minX,minY,maxX,maxY".
QStringList geoMediaScriptLines(const GeoMediaRequest& request, const QString& outputFolder,
                                const QString& mapWindow);

// The map window as the converter wants it: the corners of the canvas, X the negated first
// stored coordinate, Y the second, minima and maxima joined by commas.
QString geoMediaMapWindow(const DrawingState& d);

struct GeoMediaOutcome {
    bool scriptWritten = false;
    bool started = false;
    bool read = false;  // a catalogue came back and was added
    int points = 0;     // points it added
    QString error;      // the message to show, when there is one
};

// The whole run; temporaryFolder empty: the system's.
GeoMediaOutcome runGeoMediaImport(DrawingState& d, const GeoMediaRequest& request, const QString& converterPath,
                                  const QString& temporaryFolder = {});

} // namespace kvp
