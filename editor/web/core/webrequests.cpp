/*
 * Turns the settings of map, feature and coverage services and a copy of the view into complete
 * request addresses, with the login, extent and file name that belong to them. The request
 * builders share a pattern: choose the base address, fill in a default version, settle the
 * reference system and login, order the box, then join the parts. Parameters that the base may
 * already hold are tested for first, so that they are not sent twice. The view's first coordinate
 * generally has the opposite sign to the one services expect, which is why it is negated on the
 * way out. Nothing is sent or saved here.
 */
#include "editor/web/core/webrequests.h"

#include "common/data/crsnames.h"
#include "common/data/numformat.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace kvp::web {

namespace {

bool Contains(const QString& text, const QString& part) { return text.toUpper().contains(part.toUpper()); }

// Empty, non-numeric and overflowing texts all give 0, which the size limits below read as "no
// limit".
int IntOrZero(const QString& t) {
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString Num(double v, bool geo) { return (geo ? FormatGeo(v) : FormatCoord(v)).trimmed(); }

// The key is the whole prefix, with its "&" and "="; without a value the parameter disappears
// entirely.
QString Optional(const QString& key, const QString& value) { return value.isEmpty() ? QString() : key + value; }

// The test ignores case and includes the kind, so a base with "service=wms" suppresses only the
// WMS parameter. The caller supplies the spelling to add.
QString ServiceParam(const QString& base, const QString& kind, const QString& spelled) {
    return Contains(base, QStringLiteral("SERVICE=") + kind) ? QString() : spelled;
}

// Login parts of requests that take a key=value login whatever the base holds.
QString LoginParamsWhenKeyValue(const QString& login, const QString& password) {
    if (!login.contains(QLatin1Char('='))) return {};
    return QStringLiteral("&") + login + Optional(QStringLiteral("&"), password);
}

} // namespace

// For addresses that may be stored half finished: "x" gets "?", "x?" and "x?a=1&" get nothing, and
// "x?a=1" gets "&". The part that follows must therefore not bring its own "&".
QString RequestSeparator(const QString& base) {
    if (!base.contains(QLatin1Char('?'))) return QStringLiteral("?");
    if (base.endsWith(QLatin1Char('?')) || base.endsWith(QLatin1Char('&'))) return {};
    return QStringLiteral("&");
}

// Unlike RequestSeparator, it asks only whether there is a "?", not where it stands.
QString QuerySeparator(const QString& url) {
    return url.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?");
}

// The login text chooses the method. One with "=" is sent as URL parameters, and the password must
// then be a complete parameter too: "user=a" and "password=b" give "&user=a&password=b". One
// without "=" is a plain user name, which only sets basicAuth and leaves the URL alone. An empty
// login gives neither.
Login LoginFor(const QString& base, const QString& login, const QString& password, bool skipWhenInBase) {
    Login out;
    if (login.isEmpty()) return out;
    const bool inBase = skipWhenInBase && Contains(base, login);
    if (!inBase && login.contains(QLatin1Char('='))) {
        out.params = QStringLiteral("&") + login + Optional(QStringLiteral("&"), password);
        return out;
    }
    // A key=value login the base already carries goes nowhere else.
    out.basicAuth = !login.contains(QLatin1Char('='));
    return out;
}

// The view's own system goes first, so that the box and the stated system agree; the service's
// setting is used only when the lookup answers "-".
QString RefSysValue(const QString& coordSystem, const QString& zone, const QString& refSys) {
    const QString epsg = TextToEpsg(coordSystem, zone);
    return epsg == QStringLiteral("-") ? refSys : epsg;
}

// Both ends are inside: with 1000 and 25000, scale 25000 is asked for and 25001 is not. If either
// limit is empty, or the upper one is "0", there is no window at all, even when the other is set.
bool OutsideScaleWindow(const QString& minScale, const QString& maxScale, double scale) {
    if (minScale.trimmed().isEmpty() || maxScale.trimmed().isEmpty() || maxScale.trimmed() == QStringLiteral("0"))
        return false;
    return scale < IntOrZero(minScale) || scale > IntOrZero(maxScale);
}

// Each axis is ordered by itself, so callers may pass any two opposite corners: 5,9 and 2,4 become
// 2,4,5,9. Services expect the lower corner first. The caller decides which axis is a.
QString BoxText(double a1, double b1, double a2, double b2, bool geo) {
    return QStringList{Num(std::min(a1, a2), geo), Num(std::min(b1, b2), geo), Num(std::max(a1, a2), geo),
                       Num(std::max(b1, b2), geo)}
        .join(QLatin1Char(','));
}

// The type is searched for a known word, so both "PNG" and "image/png; mode=8bit" give ".png". A
// type with none of these words gives an empty extension, which the name builders must cope with.
QString ImageExtension(const QString& imageType) {
    const QString t = imageType.toUpper();
    if (t.contains(QStringLiteral("PNG"))) return QStringLiteral(".png");
    if (t.contains(QStringLiteral("GIF"))) return QStringLiteral(".gif");
    if (t.contains(QStringLiteral("SVG"))) return QStringLiteral(".svg");
    if (t.contains(QStringLiteral("JPEG"))) return QStringLiteral(".jpg");
    return {};
}

// Letters of any alphabet stay, so Danish names remain readable, while slashes, spaces and other
// signs become "_": "Kort/2 a" gives "Kort_2_a". With the separators gone, the name cannot add a
// folder level.
QString SafeFileNamePart(const QString& name) {
    QString out = name;
    for (QChar& c : out)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('.')) c = QLatin1Char('_');
    // Dots alone could still name a parent folder.
    if (!out.isEmpty() && std::all_of(out.cbegin(), out.cend(), [](QChar c) { return c == QLatin1Char('.'); }))
        out.fill(QLatin1Char('_'));
    return out;
}

// Makes a URL fit to show or log. The known secrets go first, wherever they stand in the text,
// both as written and percent-encoded; after that the values of parameters with telling names go,
// which also covers secrets not in the list.
QString MaskSecrets(const QString& url, const QStringList& secrets) {
    static const QString mask = QStringLiteral("****");
    QString out = url;
    for (const QString& s : secrets) {
        // Replacing an empty text would insert the mask between all characters.
        if (s.isEmpty()) continue;
        out.replace(s, mask);
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(s));
        if (encoded != s) out.replace(encoded, mask);
    }
    // The value runs to the next "&", so "?key=ab&q=1" becomes "?key=****&q=1"; the name is
    // captured in order to be put back.
    static const QRegularExpression secretParam(
        QStringLiteral("([?&](?:password|passwd|pwd|api-key|apikey|api_key|key|token)=)[^&]*"),
        QRegularExpression::CaseInsensitiveOption);
    out.replace(secretParam, QStringLiteral("\\1") + mask);
    return out;
}

// Gives one request per layer, column and row, or none outside the scale window. An empty image
// type is filled in on the service itself, so the caller's copy keeps the default afterwards.
std::vector<MapRequest> WmsViewRequests(WMS_Type& svc, const ViewCopy& view, double bufferFactor,
                                        const QString& folder) {
    std::vector<MapRequest> out;
    if (OutsideScaleWindow(svc.minScale, svc.maxScale, view.scale)) return out;
    if (svc.imageType.isEmpty()) svc.imageType = QStringLiteral("image/png");
    const QString base = svc.GetMapURL.isEmpty() ? svc.URL : svc.GetMapURL;
    const QString servicePar = ServiceParam(base, QStringLiteral("WMS"), QStringLiteral("&SERVICE=WMS"));
    // An EXCEPTIONS setting in the base wins. Version 1.1.1 names the format by its MIME type, the
    // others here by the short word.
    const QString exceptions = Contains(base, QStringLiteral("EXCEPTIONS")) ? QString()
                               : svc.Wmtver.contains(QStringLiteral("1.1.1"))
                                   ? QStringLiteral("&EXCEPTIONS=application/vnd.ogc.se_xml")
                                   : QStringLiteral("&EXCEPTIONS=XML");
    // The version setting holds the whole parameter, "VERSION=1.3.0", not just the number.
    const QString version = svc.Wmtver.isEmpty() ? QStringLiteral("VERSION=1.1.0") : svc.Wmtver;
    const QString request = version.contains(QStringLiteral("1.0.0")) ? QStringLiteral("map") : QStringLiteral("GetMap");
    // WMS 1.3.0 renamed SRS to CRS, and 1.0.0 still called the request "map".
    const QString crsKey = version.contains(QStringLiteral("1.3.0")) ? QStringLiteral("&CRS=") : QStringLiteral("&SRS=");
    const QString refSys = RefSysValue(view.coordSystem, view.utmZone, svc.RefSys);
    const Login login = LoginFor(base, svc.loginString, svc.passwordString);
    const QString serviceName = Optional(QStringLiteral("&Servicename="), svc.ServiceName);
    const QString ext = ImageExtension(svc.imageType);
    const QString transparent = svc.Transparent ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    const bool s34 = view.coordSystem.contains(QStringLiteral("s34"), Qt::CaseInsensitive);

    // Splitting an empty text still gives one empty entry, so a service without layers gets its
    // request, just without the layer and style parameters.
    const QStringList layers = svc.sepLayers ? svc.Layers.split(QLatin1Char(',')) : QStringList{svc.Layers};
    const int maxW = IntOrZero(svc.maxWidth), maxH = IntOrZero(svc.maxHeight);
    // Tiles have the size of the service's limits, so both limits must be known.
    const bool tiles = svc.useTiles && maxW > 0 && maxH > 0;
    // The division rounds down and the extra one covers the rest: 1000 pixels with 256 wide tiles
    // give 3 + 1 = 4 columns, which reach 1024, past the edge of the view.
    const int columns = tiles ? view.pixelWidth / maxW + 1 : 1;
    const int rows = tiles ? view.pixelHeight / maxH + 1 : 1;

    for (const QString& layer : layers) {
        const QString layersPar = svc.Layers.isEmpty() ? QString() : QStringLiteral("&Layers=") + layer;
        const QString stylesPar = svc.Layers.isEmpty() ? QString() : QStringLiteral("&Styles=") + svc.Styles;
        for (int j = 1; j <= columns; ++j)
            for (int k = 1; k <= rows; ++k) {
                MapRequest r;
                QPointF p1, p2;
                if (tiles) {
                    r.width = maxW;
                    r.height = maxH;
                    // Corners are reckoned from whole pixels, and a tile's far corner is its
                    // neighbour's near one, so tiles meet without gap or overlap.
                    p1 = view.toWorld((j - 1) * maxW, (k - 1) * maxH);
                    p2 = view.toWorld(j * maxW, k * maxH);
                } else {
                    r.width = int(std::lround(view.pixelWidth * bufferFactor));
                    r.height = int(std::lround(view.pixelHeight * bufferFactor));
                    if (maxW > 0 && maxW < view.pixelWidth) {
                        r.height = int(std::lround(double(r.height) * maxW / view.pixelWidth));
                        r.width = maxW;
                    } else if (maxH > 0 && maxH < view.pixelHeight) {
                        r.width = int(std::lround(double(r.width) * maxH / view.pixelHeight));
                        r.height = maxH;
                    }
                    p1 = view.toWorld(0, 0);
                    p2 = view.toWorld(view.pixelWidth, view.pixelHeight);
                }
                // Request axes: the negated first view coordinate (kept under s34), the second.
                double a1 = s34 ? p1.x() : -p1.x(), a2 = s34 ? p2.x() : -p2.x();
                double b1 = p1.y(), b2 = p2.y();
                // The border added on each side is half of the extra size: an extent of 1000 with
                // factor 1.2 grows by 100 at both ends, to 1200. The smaller end is moved down and
                // the larger up, whichever corner holds it. Tiles get no border, since they would
                // then overlap.
                double wa = 0, wb = 0;
                if (!tiles) {
                    wa = std::fabs(a2 - a1) * (bufferFactor - 1) / 2;
                    wb = std::fabs(b2 - b1) * (bufferFactor - 1) / 2;
                    (a1 <= a2 ? a1 : a2) -= wa;
                    (a1 <= a2 ? a2 : a1) += wa;
                    (b1 <= b2 ? b1 : b2) -= wb;
                    (b1 <= b2 ? b2 : b1) += wb;
                }
                // The picture is placed by its upper left corner, moved out by the border. The
                // first coordinate is negated here under s34 too; only the box sent to the service
                // keeps its sign there.
                r.left = -p1.x() - wa;
                r.top = p1.y() + wb;
                // Measured after the widening, so that the extent covers the border as well.
                r.extentX = std::fabs(a2 - a1);
                r.extentY = std::fabs(b2 - b1);
                // Under s34 the box is sent with the second coordinate first. This has to wait
                // until the extents are taken, or width and height would change places.
                if (s34) {
                    std::swap(a1, b1);
                    std::swap(a2, b2);
                }
                // A first coordinate below 180 in size is taken to be degrees and written with
                // geographic decimals.
                const QString bbox = BoxText(a1, b1, a2, b2, std::fabs(a1) < 180);
                // The version follows the separator directly and has no "&" of its own; the parts
                // after it each bring theirs.
                r.url = base + RequestSeparator(base) + version + login.params + crsKey + refSys + servicePar +
                        QStringLiteral("&REQUEST=") + request + QStringLiteral("&BBOX=") + bbox + layersPar +
                        stylesPar + QStringLiteral("&WIDTH=") + QString::number(r.width) +
                        QStringLiteral("&HEIGHT=") + QString::number(r.height) + QStringLiteral("&FORMAT=") +
                        svc.imageType + QStringLiteral("&TRANSPARENT=") + transparent + exceptions + serviceName;
                r.login = login;
                r.layer = svc.sepLayers ? layer : QString();
                r.column = j;
                r.row = k;
                r.fileName = folder + QStringLiteral("/wms_") + SafeFileNamePart(svc.Navn) + QStringLiteral("_") +
                             (svc.sepLayers ? SafeFileNamePart(layer) + QStringLiteral("_") : QString()) +
                             QString::number(j) + QString::number(k) + ext;
                out.push_back(r);
            }
    }
    return out;
}

// Asks for one picture of a given area at a fixed ground size per pixel. The result carries a
// request, or an error text when the picture would be too large. Outside the scale window, or with
// a pixel size of zero or less, it comes back with nothing filled in. The x values have the view's
// sign.
AreaRequest WmsAreaRequest(WMS_Type& svc, const ViewCopy& view, const QString& fileName, double xmin, double ymin,
                           double xmax, double ymax, double pixelSize) {
    AreaRequest out;
    if (OutsideScaleWindow(svc.minScale, svc.maxScale, view.scale) || pixelSize <= 0) return out;
    if (svc.imageType.isEmpty()) svc.imageType = QStringLiteral("image/png");
    MapRequest r;
    // 1000 metres at 0.4 per pixel give 2500 pixels.
    r.width = int(std::lround((xmax - xmin) / pixelSize));
    r.height = int(std::lround((ymax - ymin) / pixelSize));
    const int maxW = IntOrZero(svc.maxWidth), maxH = IntOrZero(svc.maxHeight);
    // A picture over the limit is refused, not shrunk as in WmsViewRequests, since shrinking would
    // change the pixel size that was asked for.
    if (maxW > 0 && maxW < r.width) {
        out.error = QStringLiteral("Kortvinduets bredde er for stor.\n\rMax. er: ") + svc.maxWidth;
        return out;
    }
    if (maxH > 0 && maxH < r.height) {
        out.error = QStringLiteral("Kortvinduets højde er for stor.\n\rMax. er: ") + svc.maxHeight;
        return out;
    }
    const QString base = svc.GetMapURL.isEmpty() ? svc.URL : svc.GetMapURL;
    const QString version = svc.Wmtver.isEmpty() ? QStringLiteral("VERSION=1.1.1") : svc.Wmtver;
    const QString request = version.contains(QStringLiteral("1.0.0")) ? QStringLiteral("map") : QStringLiteral("GetMap");
    const QString crsKey = version.contains(QStringLiteral("1.3.0")) ? QStringLiteral("&CRS=") : QStringLiteral("&SRS=");
    const QString exceptions = Contains(base, QStringLiteral("EXCEPTIONS")) ? QString()
                               : svc.Wmtver.contains(QStringLiteral("1.1.1"))
                                   ? QStringLiteral("&EXCEPTIONS=application/vnd.ogc.se_xml")
                                   : QStringLiteral("&EXCEPTIONS=XML");
    r.login = LoginFor(base, svc.loginString, svc.passwordString);
    // Negating turns the axis round, so the old maximum becomes the new minimum: 10 to 20 becomes
    // -20 to -10.
    const QString bbox = BoxText(-xmax, ymin, -xmin, ymax, std::fabs(xmax) < 180);
    // Styles gets as many commas as Layers: "a,b,c" gives ",,", an empty style for each layer,
    // which in WMS means the default one.
    r.url = base + RequestSeparator(base) + version + r.login.params + crsKey +
            RefSysValue(view.coordSystem, view.utmZone, svc.RefSys) +
            ServiceParam(base, QStringLiteral("WMS"), QStringLiteral("&SERVICE=WMS")) + QStringLiteral("&REQUEST=") +
            request + QStringLiteral("&BBOX=") + bbox + QStringLiteral("&Layers=") + svc.Layers +
            QStringLiteral("&Styles=") + QString(svc.Layers.count(QLatin1Char(',')), QLatin1Char(',')) +
            QStringLiteral("&WIDTH=") + QString::number(r.width) + QStringLiteral("&HEIGHT=") +
            QString::number(r.height) + QStringLiteral("&FORMAT=") + svc.imageType + QStringLiteral("&TRANSPARENT=") +
            (svc.Transparent ? QStringLiteral("TRUE") : QStringLiteral("FALSE")) + exceptions +
            Optional(QStringLiteral("&Servicename="), svc.ServiceName);
    r.fileName = fileName;
    // Placed by the upper left corner, which after the negation is at -xmax.
    r.left = -xmax;
    r.top = ymax;
    r.extentX = xmax - xmin;
    r.extentY = ymax - ymin;
    out.request = r;
    return out;
}

// Finds the bounding boxes of the closed shapes in a run of points. A kind found in the opening
// text ends a shape, so the point after it starts a new box; the previous kind is tested, not the
// current one, so the ending point still counts. Kinds 1, 1, 8 at (0,0), (50,0), (50,40) give the
// box 0 to 50 by 0 to 40.
std::vector<AreaBox> SelectedAreaBoxes(const std::vector<KindPoint>& points) {
    std::vector<AreaBox> out;
    static const QString opening = QStringLiteral("980 7");
    // Starting with an ending kind makes the very first point open a box.
    QChar previous = QLatin1Char('9');
    AreaBox box;
    for (const KindPoint& p : points) {
        if (opening.contains(previous)) {
            box = {p.x, p.y, p.x, p.y};
        } else {
            box.xmin = std::min(box.xmin, p.x);
            box.xmax = std::max(box.xmax, p.x);
            box.ymin = std::min(box.ymin, p.y);
            box.ymax = std::max(box.ymax, p.y);
        }
        // Only kind 8 delivers a box; the other ending kinds drop theirs. Boxes of 10 units or
        // less in either direction are ignored.
        if (p.kind == QLatin1Char('8') && box.xmax - box.xmin > 10 && box.ymax - box.ymin > 10) out.push_back(box);
        previous = p.kind;
    }
    return out;
}

// Named by the lower y and the negated lower x in hundreds, so ymin 6175300 and xmin -724800 give
// "_61753_7248" after the service name. Boxes whose corners fall close together can therefore
// share a name, which SelectedAreaPictureNames sorts out.
QString SelectedAreaPictureName(const WMS_Type& svc, const AreaBox& box) {
    const auto hundreds = [](double v) { return FormatRealWD(12, 0, v / 100).trimmed(); };
    return SafeFileNamePart(svc.Navn) + QStringLiteral("_") + hundreds(box.ymin) + QStringLiteral("_") +
           hundreds(-box.xmin) + ImageExtension(svc.imageType.isEmpty() ? QStringLiteral("image/png") : svc.imageType);
}

// Gives one name per box, in the order of the boxes, so the two lists can be read side by side.
std::vector<QString> SelectedAreaPictureNames(const WMS_Type& svc, const std::vector<AreaBox>& boxes) {
    std::vector<QString> names;
    QSet<QString> taken;
    for (const AreaBox& box : boxes) {
        const QString name = SelectedAreaPictureName(svc, box);
        QString unique = name;
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // The number goes before the extension and starts at 2: a second "a_1_2.png" becomes
        // "a_1_2_2.png". Names are compared in lower case, because some file systems treat names
        // differing only in case as one file.
        for (int n = 2; taken.contains(unique.toLower()); ++n)
            unique = dot < 0 ? name + u'_' + QString::number(n)
                             : name.left(dot) + u'_' + QString::number(n) + name.mid(dot);
        taken.insert(unique.toLower());
        names.push_back(unique);
    }
    return names;
}

QString InfoFormatText(int infoFormat) {
    switch (infoFormat) {
    case 1: return QStringLiteral("text/xml");
    case 2: return QStringLiteral("text/html");
    case 3: return QStringLiteral("application/vnd.ogc.gml");
    default: return QStringLiteral("text/plain");
    }
}

// Asks what lies at one pixel of the view. Gives nullopt when no service is both active and
// queryable; the scale window plays no part here.
std::optional<FeatureInfoRequest> WmsFeatureInfoRequest(const std::vector<WMS_Type>& services, const ViewCopy& view,
                                                        int x, int y) {
    int index = -1;
    // The loop does not stop at a match, so the last suitable service in the list is the one
    // asked.
    for (int i = 0; i < int(services.size()); ++i)
        if (services[size_t(i)].Aktiv && services[size_t(i)].queryable) index = i;
    if (index < 0) return std::nullopt;
    const WMS_Type& svc = services[size_t(index)];
    const QString base = svc.GetMapURL.isEmpty() ? svc.URL : svc.GetMapURL;
    const QString version = svc.Wmtver.isEmpty() ? QStringLiteral("VERSION=1.1.1") : svc.Wmtver;
    const bool v130 = version.contains(QStringLiteral("1.3.0"));
    // The box and size describe the whole view without border or tiles, so x and y can be sent as
    // plain view pixels.
    const QPointF p1 = view.toWorld(0, 0), p2 = view.toWorld(view.pixelWidth, view.pixelHeight);
    // Here the view's axis order decides the sign, not the name of its coordinate system.
    const bool negate = view.axisOrder == QStringLiteral("NE");
    const double a1 = negate ? -p1.x() : p1.x(), a2 = negate ? -p2.x() : p2.x();
    const Login login = LoginFor(base, svc.loginString, svc.passwordString);
    FeatureInfoRequest out;
    out.serviceIndex = index;
    out.url = base + RequestSeparator(base) + version + login.params + (v130 ? QStringLiteral("&CRS=") : QStringLiteral("&SRS=")) +
              RefSysValue(view.coordSystem, view.utmZone, svc.RefSys) +
              ServiceParam(base, QStringLiteral("WMS"), QStringLiteral("&SERVICE=WMS")) + QStringLiteral("&REQUEST=") +
              (version.contains(QStringLiteral("1.0.0")) ? QStringLiteral("feature_info") : QStringLiteral("GetFeatureInfo")) +
              QStringLiteral("&BBOX=") + BoxText(a1, p1.y(), a2, p2.y(), std::fabs(a1) < 180) +
              QStringLiteral("&WIDTH=") + QString::number(view.pixelWidth) + QStringLiteral("&HEIGHT=") +
              QString::number(view.pixelHeight) + (v130 ? QStringLiteral("&I=") : QStringLiteral("&X=")) +
              QString::number(x) + (v130 ? QStringLiteral("&J=") : QStringLiteral("&Y=")) + QString::number(y) +
              QStringLiteral("&LAYERS=") + svc.Layers + (svc.Layers.isEmpty() ? QString() : QStringLiteral("&Styles=")) +
              QStringLiteral("&QUERY_LAYERS=") + svc.Layers + QStringLiteral("&INFO_FORMAT=") +
              InfoFormatText(svc.infoFormat) + QStringLiteral("&FORMAT=") +
              // A server refuses an empty FORMAT; the map requests' default holds here too.
              (svc.imageType.isEmpty() ? QStringLiteral("image/png") : svc.imageType) +
              QStringLiteral("&FEATURE_COUNT=10") + Optional(QStringLiteral("&Servicename="), svc.ServiceName);
    return out;
}

// Asked at the service's main address, even when a separate GetMapURL is set.
QString WmsCapabilitiesUrl(const WMS_Type& svc) {
    const QString version = svc.Wmtver.isEmpty() ? QStringLiteral("VERSION=1.1.1") : svc.Wmtver;
    const QString request =
        version.contains(QStringLiteral("1.0.0")) ? QStringLiteral("capabilities") : QStringLiteral("GetCapabilities");
    return svc.URL + QuerySeparator(svc.URL) + version + QStringLiteral("&REQUEST=") + request +
           ServiceParam(svc.URL, QStringLiteral("WMS"), QStringLiteral("&service=WMS")) +
           Optional(QStringLiteral("&servicename="), svc.ServiceName) +
           LoginParamsWhenKeyValue(svc.loginString, svc.passwordString);
}

QString WcsCapabilitiesUrl(const WCS_Type& svc) {
    const QString version = svc.Wmtver.isEmpty() ? QStringLiteral("VERSION=1.0.0") : svc.Wmtver;
    return svc.URL + QuerySeparator(svc.URL) + version + QStringLiteral("&REQUEST=GetCapabilities") +
           ServiceParam(svc.URL, QStringLiteral("WCS"), QStringLiteral("&service=WCS")) +
           Optional(QStringLiteral("&servicename="), svc.ServiceName) +
           LoginParamsWhenKeyValue(svc.loginString, svc.passwordString);
}

// A version passed in goes before the service's own, so a caller can try another one without
// changing the settings. Like the setting, it is the whole "VERSION=..." parameter.
QString WfsCapabilitiesUrl(const WFS_Type& svc, const QString& version) {
    const QString v = !version.isEmpty()      ? version
                      : !svc.Wmtver.isEmpty() ? svc.Wmtver
                                              : QStringLiteral("VERSION=1.0.0");
    return svc.URL + QuerySeparator(svc.URL) + v + LoginParamsWhenKeyValue(svc.loginString, svc.passwordString) +
           ServiceParam(svc.URL, QStringLiteral("WFS"), QStringLiteral("&SERVICE=WFS")) +
           QStringLiteral("&REQUEST=GetCapabilities") + Optional(QStringLiteral("&ServiceName="), svc.ServiceName);
}

// Falls back from the address made for this request to the GetFeature one and then to the main
// one. The plural TYPENAMES belongs to WFS 2.0.0 and is chosen only when the version text matches
// exactly.
QString WfsDescribeFeatureTypeUrl(const WFS_Type& svc) {
    const QString version = svc.Wmtver.isEmpty() ? QStringLiteral("VERSION=1.0.0") : svc.Wmtver;
    const QString base = !svc.DescribeFeatureTypeURL.isEmpty() ? svc.DescribeFeatureTypeURL
                         : !svc.GetFeatureURL.isEmpty()        ? svc.GetFeatureURL
                                                               : svc.URL;
    return base + QuerySeparator(base) + version +
           ServiceParam(base, QStringLiteral("WFS"), QStringLiteral("&SERVICE=WFS")) +
           QStringLiteral("&REQUEST=DescribeFeatureType") + LoginFor(base, svc.loginString, svc.passwordString).params +
           Optional(QStringLiteral("&ServiceName="), svc.ServiceName) +
           (version == QStringLiteral("VERSION=2.0.0") ? QStringLiteral("&TYPENAMES=") : QStringLiteral("&TYPENAME=")) +
           svc.Layers;
}

// Gives one request per layer when the layers are kept apart, otherwise a single one for the whole
// list. An inactive service, or a scale outside its window, gives none.
std::vector<FeatureRequest> WfsRequests(const WFS_Type& svc, int serviceIndex, const ViewCopy& view, double x1,
                                        double y1, double x2, double y2, const QString& folder) {
    std::vector<FeatureRequest> out;
    if (!svc.Aktiv || OutsideScaleWindow(svc.minScale, svc.maxScale, view.scale)) return out;
    const QString base = svc.GetFeatureURL.isEmpty() ? svc.URL : svc.GetFeatureURL;
    const QString version = svc.Wmtver.isEmpty() ? QStringLiteral("VERSION=1.0.0") : svc.Wmtver;
    const bool v200 = version == QStringLiteral("VERSION=2.0.0");
    const QString refSys = RefSysValue(view.coordSystem, view.utmZone, svc.RefSys);
    const bool geo = std::fabs(x1) < 180;
    // The corners may come in any order; they are sorted after the negation, which would otherwise
    // swap smallest and largest.
    const double amin = std::min(-x1, -x2), amax = std::max(-x1, -x2);
    const double bmin = std::min(y1, y2), bmax = std::max(y1, y2);
    QString restriction;
    // Without a filter the area is not limited at all, and only the maximum number of features
    // holds the answer down.
    if (svc.noFilter) {
    } else if (svc.simpleFilter) {
        // From WFS 1.1.0 on the box may name its reference system as a fifth item; 1.0.0 takes the
        // four numbers alone.
        restriction = QStringLiteral("&BBOX=") + BoxText(amin, bmin, amax, bmax, false) +
                      (version == QStringLiteral("VERSION=1.0.0") ? QString() : QStringLiteral(",") + refSys);
    } else {
        // In this older GML form a comma parts the two numbers of a corner and a space parts the
        // corners.
        restriction = QStringLiteral("&Filter=<Filter xmlns=\"http://www.opengis.net/ogc\"><BBOX><PropertyName>") +
                      svc.GeomFields +
                      QStringLiteral("</PropertyName><gml:Box xmlns:gml=\"http://www.opengis.net/gml\"><gml:coordinates>") +
                      Num(amin, geo) + QLatin1Char(',') + Num(bmin, geo) + QLatin1Char(' ') + Num(amax, geo) +
                      QLatin1Char(',') + Num(bmax, geo) +
                      QStringLiteral("</gml:coordinates></gml:Box></BBOX></Filter>");
    }
    const Login login = LoginFor(base, svc.loginString, svc.passwordString);
    const QStringList layers = svc.sepLayers ? svc.Layers.split(QLatin1Char(',')) : QStringList{svc.Layers};
    // The cap protects the numbering below: one layer more would get the number of the next
    // service's first layer.
    const int usable = std::min(int(layers.size()), layersPerService);
    for (int i = 0; i < usable; ++i) {
        FeatureRequest r;
        r.typeName = layers[i];
        // Service and layer in one number, recovered by division and remainder. If
        // layersPerService were 10, layer 3 of service 2 would be 23.
        r.idx = serviceIndex * layersPerService + i;
        r.login = login;
        // WFS 2.0.0 renamed the type and limit parameters, so both follow the version. With no
        // maximum set, 1000 is asked for.
        r.url = base + RequestSeparator(base) + version + login.params +
                ServiceParam(base, QStringLiteral("WFS"), QStringLiteral("&SERVICE=WFS")) +
                QStringLiteral("&REQUEST=GetFeature") + Optional(QStringLiteral("&servicename="), svc.ServiceName) +
                (v200 ? QStringLiteral("&TYPENAMES=") : QStringLiteral("&TYPENAME=")) + r.typeName + restriction +
                QStringLiteral("&srsName=") + refSys + Optional(QStringLiteral("&"), svc.extraParams) +
                (v200 ? QStringLiteral("&Count=") : QStringLiteral("&MAXFEATURES=")) +
                (svc.maxFeatures.isEmpty() ? QStringLiteral("1000") : svc.maxFeatures);
        r.fileName = folder + QStringLiteral("/wfs_") + SafeFileNamePart(svc.Navn) +
                     (svc.sepLayers ? QStringLiteral("_") + SafeFileNamePart(r.typeName) : QString()) +
                     QStringLiteral(".gml");
        out.push_back(r);
    }
    return out;
}

// Fits a grid of square cells to an area, starting at its upper left corner. The cell must be
// above zero, as it is divided by.
CoverageGrid CoverageGridFor(double x0, double y0, double dx, double dy, double cell, int maxWidth, int maxHeight) {
    CoverageGrid g;
    double c = cell;
    // Too many cells make the cell larger, not the area smaller. An area of 1000 by 600 with cell
    // 0.4 would be 2500 wide; a width limit of 1000 makes the cell 1, and a height limit of 300
    // then makes it 2, for 500 by 300. The second step can only enlarge the cell, so the width
    // limit still holds.
    if (maxWidth > 0 && maxWidth < std::lround(dx / c)) c = dx / maxWidth;
    if (maxHeight > 0 && maxHeight < std::lround(dy / c)) c = dy / maxHeight;
    g.cell = c;
    g.nx = int(std::lround(dx / c));
    g.ny = int(std::lround(dy / c));
    g.x0 = x0;
    g.y0 = y0;
    // The far corner is reckoned back from whole cells and can differ from the area asked for by
    // up to half a cell. y falls from the top edge downwards.
    g.x1 = x0 + g.nx * c;
    g.y1 = y0 - g.ny * c;
    return g;
}

// Accepts a decimal comma, and falls back to 0.4 when the text is empty, unreadable, zero or
// negative.
double CellSizeOf(const WCS_Type& svc) {
    bool ok = false;
    const double c = QString(svc.CellSize).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok && c > 0 ? c : 0.4;
}

std::optional<CoverageRequest> WcsRequest(WCS_Type& svc, const ViewCopy& view, double xmin, double ymin,
                                          double xmax, double ymax, double cell) {
    // Written as "not greater" so that a cell that is not a number is refused too.
    if (OutsideScaleWindow(svc.minScale, svc.maxScale, view.scale) || !(cell > 0.01)) return std::nullopt;
    if (svc.imageType.isEmpty()) svc.imageType = QStringLiteral("tif");
    CoverageRequest r;
    r.grid = CoverageGridFor(-xmax, ymax, std::fabs(xmax - xmin), std::fabs(ymax - ymin), cell,
                             IntOrZero(svc.maxWidth), IntOrZero(svc.maxHeight));
    // An area narrower than half a cell rounds to no cells, and there is nothing to ask for.
    if (r.grid.nx <= 0 || r.grid.ny <= 0) return std::nullopt;
    const QString version = svc.Wmtver.isEmpty() ? QStringLiteral("VERSION=1.0.0") : svc.Wmtver;
    // Here a key=value login is added even when the address already carries it.
    r.login = LoginFor(svc.URL, svc.loginString, svc.passwordString, false);
    const CoverageGrid& g = r.grid;
    // The box comes from the grid, not from the area passed in, so that it divided by WIDTH and
    // HEIGHT gives exactly the grid's cell.
    r.url = svc.URL + QuerySeparator(svc.URL) + version + r.login.params + QStringLiteral("&CRS=") +
            RefSysValue(view.coordSystem, view.utmZone, svc.RefSys) +
            ServiceParam(svc.URL, QStringLiteral("WCS"), QStringLiteral("&service=WCS")) +
            QStringLiteral("&REQUEST=GetCoverage&BBOX=") + BoxText(g.x0, g.y0, g.x1, g.y1, std::fabs(g.x0) < 180) +
            QStringLiteral("&Coverage=") + svc.Layers + QStringLiteral("&WIDTH=") + QString::number(g.nx) +
            QStringLiteral("&HEIGHT=") + QString::number(g.ny) + QStringLiteral("&FORMAT=") + svc.imageType +
            Optional(QStringLiteral("&servicename="), svc.ServiceName);
    return r;
}

} // namespace kvp::web
