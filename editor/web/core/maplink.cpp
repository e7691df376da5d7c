/*
 * Builds the web map address for the current view from a host setting and the view's corners, and
 * holds the replaceable object through which addresses are opened. mapLinkForView turns the canvas
 * corners into drawing coordinates, converts their centre to latitude and longitude, derives a
 * zoom from their distance and passes these to mapLinkUrl. The opener in use is shared state for
 * the whole process.
 */
#include "editor/web/core/maplink.h"

#include "common/data/numformat.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/web/core/kmlgeo.h"

#include <QDesktopServices>

#include <cmath>

namespace kvp {

namespace {

const QString webKey = QStringLiteral("Software\\Kvp\\Web");

class DesktopOpener final : public UrlOpener {
  public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

DesktopOpener desktopOpener;
UrlOpener* currentOpener = &desktopOpener;

// A missing value and a blank one both come back as an empty text.
QString setting(platform::Registry& registry, const QString& name) {
    const auto text = registry.readText(webKey, name);
    return text ? text->trimmed() : QString();
}

} // namespace

UrlOpener& urlOpener() {
    return *currentOpener;
}

// Null brings the desktop opener back. The opener is not owned here, so it must live until another
// one replaces it.
UrlOpener* setUrlOpener(UrlOpener* opener) {
    UrlOpener* previous = currentOpener;
    currentOpener = opener ? opener : &desktopOpener;
    return previous;
}

QString mapHost(platform::Registry& registry) {
    QString host = setting(registry, QStringLiteral("MapHost"));
    // mapLinkUrl adds its own "/maps", so a closing slash here would be doubled.
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

QString kmlIconAddress(platform::Registry& registry) {
    QString host = setting(registry, QStringLiteral("IconHost"));
    if (host.isEmpty()) return {};
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host + QStringLiteral("/mapfiles/kml/shapes/placemark_circle.png");
}

QString missingMapHostText() {
    return QStringLiteral("Kortets web-adresse er ikke angivet (MapHost under Software\\Kvp\\Web)");
}

int mapZoomLevel(double diagonal, double widthPixels) {
    // A diagonal of 10000 on 1000 pixels gives 8 - log2(16.446 / 1414.2) = 14.4, so 14; doubling
    // the diagonal lowers the value by one before truncation.
    return int(std::trunc(8 - std::log2(diagonal / 1000 * 1.6446 / std::sqrt(2 * widthPixels * widthPixels))));
}

QUrl mapLinkUrl(const QString& host, double lat, double lon, int zoom) {
    const QString ll = FormatGeo(lat).trimmed() + QLatin1Char(',') + FormatGeo(lon).trimmed();
    return QUrl(host + QStringLiteral("/maps?ll=") + ll + QStringLiteral("&t=k&z=") + QString::number(zoom));
}

MapLink mapLinkForView(const DrawingState& d, const QString& projection, const QString& host, int widthPixels,
                       int heightPixels) {
    MapLink link;
    const QPointF a = screenToWorld(d, 0, 0);
    const QPointF b = screenToWorld(d, widthPixels, heightPixels);
    // The corners with their first coordinates negated, as the centre conversion takes them.
    const double x1 = -a.x(), y1 = a.y(), x2 = -b.x(), y2 = b.y();
    double lat = 0, lon = 0;
    const TransformStatus s = kmlCentreToGeo(lat, lon, projection, x1, y1, x2, y2);
    // On failure only error is filled; url and latLon stay empty.
    if (s != TransformStatus::Ok) {
        link.error = TransformStatusMessage(s, projection, QStringLiteral("geo"));
        return link;
    }
    const double diagonal = std::hypot(x2 - x1, y2 - y1);
    link.latLon = FormatGeo(lat).trimmed() + QLatin1Char(',') + FormatGeo(lon).trimmed();
    link.url = mapLinkUrl(host, lat, lon, mapZoomLevel(diagonal, widthPixels));
    return link;
}

} // namespace kvp
