#pragma once
// The texts of the status bar: the coordinate read-out under the mouse in its four kinds, the
// hint over the coordinate panel and the entries of the read-out choice. Positions are pixels
// of the canvas, converted through the drawing's current view with grid snap.
#include "editor/procedures/drawingstate.h"

#include <QPointF>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>

namespace kvp {

// coordDisplayMode: what the read-out shows.
enum class ReadoutMode { Map = 0, GeographicDms = 1, GeographicDegrees = 2, Pixel = 3 };

struct ReadoutRequest {
    ReadoutMode mode = ReadoutMode::Map;
    int column = 0, row = 0;  // the pointer on the canvas
    double height = undefReal; // the active height (or the terrain's there)
    // While a rectangle is being picked: its first corner's pixel.
    std::optional<QPoint> rectangleStart;
    QRgb pixel = 0; // the canvas's colour under the pointer, rubber figures included
};

// The read-out text:
// - Map: "[A , B , C][V=rot]" with A the second coordinate, B the first in the user's sign
//   (formatCoordinate kinds 1 and 2), C the height (kind 3), A and B exchanged under "EN", rot
//   the view's rotation in whole degrees; while a rectangle is picked "[WxHm]" follows, the
//   rounded extents of the first and of the second coordinate (exchanged under "EN").
// - GeographicDms, GeographicDegrees: "[lat , lon , C]" in the project's system, each as
//   "D M SS.SSS" or FormatGeo; undefined values (no transformation) as FormatGeo's dashes.
// - Pixel: "[X , Y][RGB=(r,g,b)]".
QString coordinateReadout(const DrawingState& d, const ReadoutRequest& r);

// The hint over the coordinate panel: "Projektion: <name>" and, while the grid is shown,
// ", Grid: <interval>m".
QString coordinatePanelHint(const QString& coordSystemName, bool gridShown, double gridInterval);

// The entries of the read-out choice, in the order of ReadoutMode.
QStringList readoutChoices(const QString& coordSystemName);

} // namespace kvp
