#include "viewer3d/core/wmsdrape.h"

#include "common/data/numformat.h"
#include "common/data/textutil.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace kvp::viewer3d {

double WmsPixelSize(double e1, double n1, double e2, double n2, double cellSize) {
    const double p = std::max(std::fabs(n2 - n1), std::fabs(e2 - e1)) / 4000;
    return std::max(p, cellSize / 2);
}

QString WmsDrapeFileName(const WMS_Type& service, const QString& folder) {
    const QString type = TextToUpper(service.imageType);
    QString name = service.Navn;
    if (type.contains(u"PNG"))
        name += QStringLiteral(".png");
    else if (type.contains(u"JPEG"))
        name += QStringLiteral(".jpg");
    return QDir(folder).filePath(name);
}

namespace {

bool limited(const QString& limit, int value) {
    const QString t = limit.trimmed();
    if (t.isEmpty() || t == u"0") return false;
    bool ok = false;
    const int max = t.toInt(&ok);
    return ok && max < value;
}

// A value from the service list as it goes into the address: every character that could end
// the value or the address ("&", "=", "#", "+", "%", blanks, letters beyond ASCII) encoded,
// only the separators of the values themselves kept.
QString encoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value, ",:/"));
}

// A "name=value" parameter of the service list with its value encoded.
QString encodedParameter(const QString& parameter) {
    const qsizetype eq = parameter.indexOf(u'=');
    return eq < 0 ? encoded(parameter) : parameter.left(eq + 1) + encoded(parameter.mid(eq + 1));
}

QString boxNumber(double v, bool geographic) {
    return TrimBlanks(geographic ? FormatGeo(v) : FormatCoord(v));
}

} // namespace

WmsDrapeRequest BuildWmsDrapeRequest(const WMS_Type& s, double c1x, double c1y, double c2x, double c2y,
                                     double pixelSize, const QString& epsg) {
    WmsDrapeRequest r;
    const QString base = s.GetMapURL.isEmpty() ? s.URL : s.GetMapURL;
    const QString baseUpper = TextToUpper(base);
    const QString servicePart = baseUpper.contains(u"SERVICE=WMS") ? QString() : QStringLiteral("&SERVICE=WMS");
    QString exceptionsPart;
    if (!base.contains(u"EXCEPTIONS"))
        exceptionsPart = s.Wmtver.contains(u"1.1.1") ? QStringLiteral("&EXCEPTIONS=application/vnd.ogc.se_xml")
                                                     : QStringLiteral("&EXCEPTIONS=XML");
    if (pixelSize > 0 && std::isfinite(pixelSize)) {
        r.width = int(std::nearbyint((c2x - c1x) / pixelSize));
        r.height = int(std::nearbyint((c2y - c1y) / pixelSize));
    }
    if (r.width <= 0 || r.height <= 0 || limited(s.maxWidth, r.width) || limited(s.maxHeight, r.height)) {
        r.refused = true;
        return r;
    }
    const QString version = s.Wmtver.isEmpty() ? QStringLiteral("VERSION=1.1.1") : s.Wmtver;
    const QString srsKey = version.contains(u"1.3.0") ? QStringLiteral("&CRS=") : QStringLiteral("&SRS=");
    const QString srs = epsg == u"-" || epsg.isEmpty() ? s.RefSys : epsg;
    const QString requestName = version.contains(u"1.0.0") ? QStringLiteral("map") : QStringLiteral("GetMap");
    // A login written as a parameter ("user=...") goes in the address unless the address has it
    // already; a bare login name is sent by basic authentication in the header.
    QString loginPart, passwordPart;
    const bool loginParameter = !s.loginString.isEmpty() && s.loginString.contains(u'=');
    if (loginParameter && !baseUpper.contains(TextToUpper(s.loginString))) {
        loginPart = u'&' + encodedParameter(s.loginString);
        if (!s.passwordString.isEmpty()) passwordPart = u'&' + encodedParameter(s.passwordString);
    }
    r.basicAuth = !s.loginString.isEmpty() && !loginParameter;
    const QString serviceNamePart = s.ServiceName.isEmpty() ? QString() : QStringLiteral("&Servicename=");
    QString layersPart, stylesPart;
    if (!s.Layers.isEmpty()) {
        layersPart = QStringLiteral("&Layers=");
        stylesPart = QStringLiteral("&Styles=") + QString(s.Layers.count(u','), u',');
    }
    r.contentType = s.imageType.isEmpty() ? QStringLiteral("image/png") : s.imageType;
    QString separator = QStringLiteral("?");
    if (base.contains(u'?')) separator = base.endsWith(u'?') || base.endsWith(u'&') ? QString() : QStringLiteral("&");
    const bool geographic = std::fabs(c1x) < 180;
    const QString box = boxNumber(std::min(c1x, c2x), geographic) + u',' + boxNumber(std::min(c1y, c2y), geographic) +
                        u',' + boxNumber(std::max(c1x, c2x), geographic) + u',' +
                        boxNumber(std::max(c1y, c2y), geographic);
    // The service list's values are encoded; the base address is the service's own.
    r.url = base + separator + encodedParameter(version) + loginPart + passwordPart + srsKey + encoded(srs) +
            servicePart + QStringLiteral("&REQUEST=") + requestName + QStringLiteral("&BBOX=") + box + layersPart +
            encoded(s.Layers) + stylesPart + QStringLiteral("&WIDTH=") + QString::number(r.width) +
            QStringLiteral("&HEIGHT=") + QString::number(r.height) + QStringLiteral("&FORMAT=") +
            encoded(r.contentType) + QStringLiteral("&TRANSPARENT=") +
            (s.Transparent ? QStringLiteral("TRUE") : QStringLiteral("FALSE")) + exceptionsPart + serviceNamePart +
            encoded(s.ServiceName);
    r.loggedUrl = RedactCredentials(RedactCredentials(r.url, s.loginString, s.passwordString),
                                    encodedParameter(s.loginString), encodedParameter(s.passwordString));
    return r;
}

QString WmsTooLargeText(const WmsDrapeRequest& request) {
    return QStringLiteral("Området er for stort til WMS-tjenesten (%1 x %2 pixels)").arg(request.width).arg(request.height);
}

QString RedactCredentials(const QString& url, const QString& login, const QString& password) {
    QString out = url;
    // User information before the host: scheme://user:password@host.
    static const QRegularExpression userInfo(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*://)[^/@?#]*@"));
    out.replace(userInfo, QStringLiteral("\\1***@"));
    for (const QString& credential : {login, password}) {
        if (credential.isEmpty()) continue;
        const qsizetype eq = credential.indexOf(u'=');
        if (eq >= 0) {
            const QString name = credential.left(eq + 1);
            const QString value = credential.mid(eq + 1);
            if (!value.isEmpty()) out.replace(name + value, name + QStringLiteral("***"), Qt::CaseInsensitive);
        } else {
            // A bare name or password that appears in the address anyway.
            out.replace(credential, QStringLiteral("***"));
        }
    }
    return out;
}

} // namespace kvp::viewer3d
