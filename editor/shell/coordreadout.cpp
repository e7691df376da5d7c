/*
 * Builds the status-bar texts from a pointer position and the drawing's current view.
 * coordinateReadout branches on the mode: the map and geographic kinds turn the pixel into a world
 * point through screenToWorldSnap, while the pixel kind prints the request's own values. World
 * points carry the first coordinate in x and the second in y. Nothing is kept between calls; the
 * axis order and the coordinate system are read from suite() each time.
 */
#include "editor/shell/coordreadout.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "common/geometry/projection_scale.h"
#include "editor/procedures/viewtransform.h"

#include <cmath>

namespace kvp {

namespace {

// Whole numbers of the status bar: halves to even.
QString rounded(double v) {
    return QString::number(qint64(std::nearbyint(v)));
}

bool eastNorth() {
    return suite().axisOrder == QLatin1String("EN");
}

QString dms(double degrees) {
    // Tested before the split, since the undefined value would otherwise be broken up as if it
    // were an angle.
    if (IsUndef(degrees)) return FormatGeo(undefReal);
    double d = 0, m = 0, s = 0;
    DegToDms(degrees, d, m, s);
    return QString::number(qint64(d)) + u' ' + QString::number(qint64(m)) + u' ' + FormatRealWD(6, 3, s);
}

QString mapReadout(const DrawingState& d, const ReadoutRequest& r) {
    const QPointF p = screenToWorldSnap(d, r.column, r.row);
    QString a = formatCoordinate(1, p.y());
    QString b = formatCoordinate(2, p.x());
    const QString c = formatCoordinate(3, r.height);
    // The finished texts are exchanged, not the numbers, so each keeps the format of its own kind
    // (1 for y, 2 for x) wherever it is shown.
    if (eastNorth()) std::swap(a, b);
    QString text = u'[' + a + QStringLiteral(" , ") + b + QStringLiteral(" , ") + c + QStringLiteral("][V=") +
                   rounded(currentView(d).rot) + u']';
    if (r.rectangleStart) {
        const QPointF s = screenToWorldSnap(d, r.rectangleStart->x(), r.rectangleStart->y());
        // The absolute difference lets the rectangle be picked in any direction. From (10, 20) to
        // (40, 60) gives "[30x40m]", or "[40x30m]" under "EN".
        QString w = rounded(std::fabs(s.x() - p.x())), h = rounded(std::fabs(s.y() - p.y()));
        if (eastNorth()) std::swap(w, h);
        text += u'[' + w + u'x' + h + QStringLiteral("m]");
    }
    return text;
}

QString geographicReadout(const DrawingState& d, const ReadoutRequest& r) {
    const QPointF p = screenToWorldSnap(d, r.column, r.row);
    double first = p.x();
    // The first coordinate enters the conversion negated unless the system's name begins with S,
    // blanks and case ignored.
    if (!suite().coordSystem.trimmed().toUpper().startsWith(u'S')) first = -first;
    double lat = undefReal, lon = undefReal, h = undefReal;
    // An undefined height is converted as 0, but the text still shows r.height itself. The results
    // start out undefined, so one that is left unset is shown as such.
    GridToGeo(lat, lon, h, p.y(), first, IsUndef(r.height) ? 0.0 : r.height);
    const bool asDms = r.mode == ReadoutMode::GeographicDms;
    const QString la = asDms ? dms(lat) : FormatGeo(lat);
    const QString lo = asDms ? dms(lon) : FormatGeo(lon);
    return u'[' + la + QStringLiteral(" , ") + lo + QStringLiteral(" , ") + formatCoordinate(3, r.height) + u']';
}

} // namespace

QString coordinateReadout(const DrawingState& d, const ReadoutRequest& r) {
    switch (r.mode) {
    case ReadoutMode::Map: return mapReadout(d, r);
    case ReadoutMode::GeographicDms:
    case ReadoutMode::GeographicDegrees: return geographicReadout(d, r);
    case ReadoutMode::Pixel:
        return QStringLiteral("[%1 , %2][RGB=(%3,%4,%5)]")
            .arg(r.column)
            .arg(r.row)
            .arg(qRed(r.pixel))
            .arg(qGreen(r.pixel))
            .arg(qBlue(r.pixel));
    }
    return {};
}

QString coordinatePanelHint(const QString& coordSystemName, bool gridShown, double gridInterval) {
    QString hint = QStringLiteral("Projektion: ") + coordSystemName.trimmed();
    // An interval of 2.5 reads "2m", as halves go to even.
    if (gridShown) hint += QStringLiteral(", Grid: ") + rounded(gridInterval) + u'm';
    return hint;
}

QStringList readoutChoices(const QString& coordSystemName) {
    return {QStringLiteral("Kort koord. (") + coordSystemName + u')', QStringLiteral("Geografiske koord. (GMS)"),
            QStringLiteral("Geografiske koord. (G)"), QStringLiteral("Billede koord. (x,y)")};
}

} // namespace kvp
