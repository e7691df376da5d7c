#pragma once
// The selected part of the drawing as one KML 2.2 document in geographic degrees: single
// points (geometry digit 0) as point placemarks, runs of line points (opened by digit 1, 2 or
// 3, closed by 9) as line placemarks and runs of area points (closed by 8, holes closed by 6)
// as polygon placemarks, each styled from the code table; optionally a screen overlay, a
// region with the box of the exported points, a camera, one folder per code and one ground
// overlay per visible background picture.
//
// Points are exported in code-table order (points of one row keep their drawing order). A
// run that is not closed by 8 or 9 (it meets a digit-0 point or the end of the selection)
// is written as the line it is, or as a point when it has one vertex; the digit-0 point that
// ended it is written as a point of its own.
//
// Every text taken from the drawing or the user (names, descriptions, info lines, folder
// names, file names, references) is XML-escaped; info lines written as picture references
// go into CDATA sections that never hold "]]>". The file is UTF-8 with CR LF.
#include "editor/web/core/kmlgeo.h"

#include <QByteArray>
#include <QString>

namespace kvp {

struct DrawingState;

struct KmlOptions {
    bool regionOn = false;
    bool lookAtOn = false;
    double lookAtFirst = 0, lookAtSecond = 0; // stored drawing coordinates of the camera
    double lookAtAltitude = 0, lookAtRange = 1000;
    int lookAtTilt = 0, lookAtHeading = 0; // whole degrees
    bool screenOverlayOn = false;
    QString screenOverlayHref;
    bool codeFoldersOn = false;
    bool pictureOverlaysOn = false;
    QString iconHref;
    QString minLodPixels = QStringLiteral("128");
    int tooltipMode = 0;     // point names: 0 none, 1 number, 2 code, 3 origin, 4 height
    int descriptionMode = 0; // 0 number, 1 code, 2 info lines, 3 info lines as pictures
    double extrusionHeight = 0;
    int dataType = 0; // 0 2D, 1 3D, 2 extruded
};

struct KmlResult {
    bool written = false;
    QString error;  // the message to show when not written
    GeoBox box;     // the box of the exported points (empty when none)
    int points = 0; // exported points
};

// The document for the selected, visible, live points of d (an empty box leaves the Region
// out). A point that cannot be transformed fails the whole document (error set, no bytes).
QByteArray kmlDocument(const DrawingState& d, const QString& documentName, const QString& systemName,
                       const KmlOptions& options, KmlResult& result);
// kmlDocument written to exportFileName (replaced when it exists).
KmlResult writeKML(const DrawingState& d, const QString& exportFileName, const QString& documentName,
                   const QString& systemName, const KmlOptions& options);

// Text for an element's content or an attribute.
QString kmlEscape(const QString& text);
// A CDATA section holding text ("]]>" split over two sections).
QString kmlCData(const QString& text);
// Degrees, box edges, altitudes: shortest form of at most 15 significant digits.
QString kmlNumber(double x);

} // namespace kvp
