#pragma once
// Links from the drawing to outside viewers: the web map at the current view, and the opening
// of a file or address by the desktop (behind a small interface, so that tests can record
// what would be opened).
//
// The web map's host is a setting: the text value "MapHost" under Software\Kvp\Web (for
// example "https://maps.example.org"); the point symbol of KML exports is the value
// "IconHost" there followed by "/mapfiles/kml/shapes/placemark_circle.png".
#include "platform/registry.h"

#include <QString>
#include <QUrl>

namespace kvp {

struct DrawingState;

// Hands an address or a local file to the desktop.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual bool openUrl(const QUrl& url) = 0;
};
// The opener in use (the desktop's, until a test installs its own); set gives the previous.
UrlOpener& urlOpener();
UrlOpener* setUrlOpener(UrlOpener* opener);

QString mapHost(platform::Registry& registry = platform::Registry::user());
// The default point symbol address; empty while IconHost is not set.
QString kmlIconAddress(platform::Registry& registry = platform::Registry::user());
// The message shown while MapHost is not set.
QString missingMapHostText();

// Zoom level of a view whose corners lie diagonal map units apart on a map widthPixels wide:
// Trunc(8 - log2(diagonal / 1000 * 1.6446 / sqrt(2 w^2))).
int mapZoomLevel(double diagonal, double widthPixels);
// host + "/maps?ll=<lat>,<lon>&t=k&z=<zoom>" (latitude and longitude in the geographic format).
QUrl mapLinkUrl(const QString& host, double lat, double lon, int zoom);

struct MapLink {
    QUrl url;
    QString latLon; // "<lat>,<lon>"
    QString error;  // a transformation that failed
};
// The link of the current view of d on a canvas of widthPixels x heightPixels.
MapLink mapLinkForView(const DrawingState& d, const QString& projection, const QString& host, int widthPixels,
                       int heightPixels);

} // namespace kvp
