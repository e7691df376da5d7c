#pragma once
// The "Vis i Google Earth" export as the dialog sets it up: one KML file of the selection, or,
// with a region and network links, one file per block behind a master file whose network
// links show each block's file inside its region. Also the projection name the KML commands
// hand to the transformation, and the block keys the dialog lists.
#include "editor/web/core/kmlwriter.h"

#include <QString>
#include <QStringList>

namespace kvp {

struct SuiteTables;

// What the dialog collects (texts as typed).
struct KmlExportSettings {
    QString fileName;  // "KML filnavn"
    QString placeName; // "Stednavn (Places)"
    bool pictures = true, codeFolders = true;
    bool screenOverlay = false;
    QString overlayPicture;
    bool openAfter = true, selectAllPoints = true;
    int dataType = 0;
    double extrusionHeight = 0;
    QString iconHref;
    int tooltipMode = 0, descriptionMode = 0;
    bool camera = false;
    QString cameraSecond, cameraFirst, cameraHeight; // Edit3, Edit4, Edit5
    int heading = 0, tilt = 0;
    QString range = QStringLiteral("1000");
    bool region = false, networkLinks = false;
    QStringList blockKeys;
    QString minLodPixels = QStringLiteral("128");
    QString webAddress; // put before file names in references
    bool showFolders = true;
};

// "utm" + zone (blanks removed) for the system "UTM", else the system name in lower case.
QString kmlProjectionName(const SuiteTables& s);

// The distinct block numbers of every point at a level: 1 thousands, 2 hundreds, 3 tens,
// anything else the numbers themselves; sorted as text.
QStringList kmlBlockKeys(const DrawingState& d, int level);

struct KmlExportOutcome {
    bool written = false;
    QString error;               // to show when not written
    QString fileToOpen;          // the file the viewer opens (empty: nothing to open)
    QStringList files;           // every file written
    bool orthogonalValues = false; // the selection holds orthogonal points
};

// Runs the export (selection changes are the split export's own: it ends with nothing
// selected). projection: kmlProjectionName.
KmlExportOutcome exportKml(DrawingState& d, const KmlExportSettings& s, const QString& projection);

// The master file's text for the block results (name, box, link of each block).
struct KmlBlockLink {
    QString key;
    GeoBox box;
    QString href;
};
QByteArray kmlMasterDocument(const KmlExportSettings& s, const GeoBox& all, const QList<KmlBlockLink>& blocks);

} // namespace kvp
