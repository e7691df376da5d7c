#pragma once
// Request addresses of the web map, feature and coverage services (GetMap, GetFeatureInfo,
// GetCapabilities, GetFeature, DescribeFeatureType, GetCoverage), built from a service record
// and a copy of the view taken when a run starts, so that a run never reads a view that moves
// under it. No network here: the downloads (httpget.h) send what these build.
#include "common/data/servicerecords.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace kvp::web {

// What a request needs of the view: its size in pixels, the view coordinates of a screen
// pixel (the view's first coordinate grows to the left), the drawing's system, zone and axis
// order, and the map scale.
struct ViewCopy {
    int pixelWidth = 0, pixelHeight = 0;
    std::function<QPointF(int column, int row)> toWorld;
    QString coordSystem, utmZone, axisOrder;
    double scale = 0;
};

// "?" when base holds no "?"; nothing when it ends with "?" or "&"; else "&".
QString RequestSeparator(const QString& base);
// "&" when url holds a "?", else "?" (capabilities and coverage requests).
QString QuerySeparator(const QString& url);

// A login of the form key=value goes into the address ("&login", "&password" when not
// empty), unless skipWhenInBase and base already holds it; any other non-empty login goes by
// HTTP basic authentication.
struct Login {
    QString params;
    bool basicAuth = false;
};
Login LoginFor(const QString& base, const QString& login, const QString& password, bool skipWhenInBase = true);

// The system's EPSG text, or refSys when the system has none.
QString RefSysValue(const QString& coordSystem, const QString& zone, const QString& refSys);
// True when the service lies outside its scale window at scale (both limits set, max not "0").
bool OutsideScaleWindow(const QString& minScale, const QString& maxScale, double scale);
// Four numbers joined by ",", each trimmed; geographic decimals when geo.
QString BoxText(double a1, double b1, double a2, double b2, bool geo);
// ".png", ".gif", ".svg", ".jpg" or "" from a MIME type.
QString ImageExtension(const QString& imageType);
// A service or layer name made fit to be part of a file name: every character that is not a
// letter, digit, "-" or "." becomes "_", so no name can reach outside the temporary folder.
QString SafeFileNamePart(const QString& name);
// url with every secret (and every value of a password, key or token parameter) shown as
// "****": what goes into a log, the clipboard or a window.
QString MaskSecrets(const QString& url, const QStringList& secrets = {});

// One picture request of a map service.
struct MapRequest {
    QString url, fileName, layer;
    int width = 0, height = 0;
    int column = 1, row = 1;
    // World file of the picture: upper-left corner and extents in map units.
    double left = 0, top = 0, extentX = 0, extentY = 0;
    Login login;
};

// The GetMap requests of one service for the view (tiles, one request per layer, buffer
// factor, scale window); empty outside the scale window. svc.imageType is set to "image/png"
// when empty. Files are named <folder>/wms_<Navn>_[<layer>_]<column><row><extension>.
std::vector<MapRequest> WmsViewRequests(WMS_Type& svc, const ViewCopy& view, double bufferFactor,
                                        const QString& folder);

// The GetMap request of one rectangle (view coordinates) at pixel size pixelSize into
// fileName; an error text when the picture would pass the service's limits.
struct AreaRequest {
    std::optional<MapRequest> request;
    QString error;
};
AreaRequest WmsAreaRequest(WMS_Type& svc, const ViewCopy& view, const QString& fileName, double xmin, double ymin,
                           double xmax, double ymax, double pixelSize);

// The rectangle of selected areas: each area opens at a point after one of kind "9", "8",
// "0", " " or "7" and closes at a point of kind "8", which belongs to it. Areas not larger
// than 10 map units on both axes are left out.
struct AreaBox {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};
struct KindPoint {
    double x = 0, y = 0;
    QChar kind;
};
std::vector<AreaBox> SelectedAreaBoxes(const std::vector<KindPoint>& points);
// The picture name of a selected area of svc: "<Navn>_<ymin/100>_<-xmin/100><extension>", both
// numbers rounded to whole numbers (the service name made safe, ImageExtension's extension).
QString SelectedAreaPictureName(const WMS_Type& svc, const AreaBox& box);
// The names of one run over boxes: two areas whose corners round to the same hundreds would
// share a name and the second picture would replace the first, so a repeated name gets "_2",
// "_3", … before its extension.
std::vector<QString> SelectedAreaPictureNames(const WMS_Type& svc, const std::vector<AreaBox>& boxes);

// INFO_FORMAT of a service's infoFormat number.
QString InfoFormatText(int infoFormat);
// GetFeatureInfo of the last active queryable service at a clicked pixel; nullopt when none.
struct FeatureInfoRequest {
    QString url;
    int serviceIndex = -1;
};
std::optional<FeatureInfoRequest> WmsFeatureInfoRequest(const std::vector<WMS_Type>& services, const ViewCopy& view,
                                                        int x, int y);

QString WmsCapabilitiesUrl(const WMS_Type& svc);
QString WcsCapabilitiesUrl(const WCS_Type& svc);
// version empty: the service's own or "VERSION=1.0.0".
QString WfsCapabilitiesUrl(const WFS_Type& svc, const QString& version = QString());
QString WfsDescribeFeatureTypeUrl(const WFS_Type& svc);

// One GetFeature request of a feature service. idx (service × layersPerService + layer)
// never repeats across services; the imported objects take the origin "wfs<idx>".
inline constexpr int layersPerService = 1000;
struct FeatureRequest {
    QString url, fileName, typeName;
    int idx = 0;
    Login login;
};
// The requests of one service for the rectangle (x1, y1)–(x2, y2) in view coordinates, one per
// layer with sepLayers, else one; empty when inactive or outside its scale window.
std::vector<FeatureRequest> WfsRequests(const WFS_Type& svc, int serviceIndex, const ViewCopy& view, double x1,
                                        double y1, double x2, double y2, const QString& folder);

// The coverage grid of a rectangle with upper-left corner (x0, y0) in map coordinates and
// extents dx, dy: the cell grows so that the grid keeps within maxWidth × maxHeight (0 = no
// limit), the rectangle snapped to whole cells.
struct CoverageGrid {
    int nx = 0, ny = 0;
    double cell = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
CoverageGrid CoverageGridFor(double x0, double y0, double dx, double dy, double cell, int maxWidth, int maxHeight);
struct CoverageRequest {
    QString url;
    CoverageGrid grid;
    Login login;
};
// GetCoverage of the rectangle (view coordinates, minima and maxima) at cell size cell;
// svc.imageType is set to "tif" when empty. nullopt outside the scale window or for a cell
// size of 0.01 or less.
std::optional<CoverageRequest> WcsRequest(WCS_Type& svc, const ViewCopy& view, double xmin, double ymin,
                                          double xmax, double ymax, double cell);
// The service's CellSize, 0.4 when it does not read.
double CellSizeOf(const WCS_Type& svc);

} // namespace kvp::web
