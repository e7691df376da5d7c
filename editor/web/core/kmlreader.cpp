/*
 * Streams through KML and adds its coordinates to the drawing as new points. The XML loop notes
 * which geometry element is open, gathers the coordinates text, and splits it into tuples at the
 * closing tag. Each tuple is then transformed, stored in the drawing's current-point fields and
 * added by newPoint. The first failed transformation stops the reading, and points made up to then
 * stay in the drawing.
 */
#include "editor/web/core/kmlreader.h"

#include "common/data/codes.h"
#include "common/data/undef.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/web/core/kmlgeo.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>

#include <vector>

namespace kvp {

namespace {

// A height of undefReal means that the tuple had none.
struct Tuple {
    double lon = 0, lat = 0, height = undefReal;
};

// The tuples of a coordinates text up to the first one that does not read.
std::vector<Tuple> readTuples(const QString& text, bool& complete) {
    std::vector<Tuple> tuples;
    complete = true;
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QStringList f = part.split(QLatin1Char(','));
        bool okLon = false, okLat = false, okH = true;
        Tuple t;
        if (f.size() >= 2) {
            t.lon = f[0].toDouble(&okLon);
            t.lat = f[1].toDouble(&okLat);
        }
        if (f.size() >= 3) t.height = f[2].toDouble(&okH);
        // In "9.5,56.1,12 9.6,56.2 9.7" the first two tuples are kept, the second without a
        // height, and 9.7 ends the list. A trailing comma also fails, as the empty third field is
        // not a number.
        if (f.size() < 2 || f.size() > 3 || !okLon || !okLat || !okH || std::abs(t.lat) > 90 || std::abs(t.lon) > 360) {
            complete = false;
            break;
        }
        tuples.push_back(t);
    }
    return tuples;
}

// Holds the state of one reading; the result adds up over all geometries, so a new reading needs a
// new Reader.
class Reader {
  public:
    Reader(DrawingState& d, const QString& systemName) : m_d(d), m_system(systemName) {}

    // One point with geometry digit g; false when it cannot be transformed.
    bool make(const Tuple& t, QChar g) {
        double x = 0, y = 0, z = 0;
        // The undefined marker must not go through the transformation as a height, so 0 stands in
        // and the marker is put back below.
        const bool noHeight = IsUndef(t.height);
        const TransformStatus s = kmlFromGeo(m_system, t.lat, t.lon, noHeight ? 0 : t.height, x, y, z);
        if (s != TransformStatus::Ok) {
            m_result.ok = false;
            m_result.error = TransformStatusMessage(s, QStringLiteral("geo"), m_system);
            return false;
        }
        // newPoint is handed just the drawing and a place, so number, coordinates, origin and code
        // have to be set in the cur fields first. Numbering goes on from the last point, or starts
        // at 1 in an empty drawing.
        m_d.curPktnr = m_d.pointTail ? nextPointNumber(m_d, m_d.pointTail->pktnr, m_result.points == 0)
                                     : QStringLiteral("1");
        m_d.curX = x;
        m_d.curY = y;
        m_d.curZ = noHeight ? undefReal : z;
        m_d.curOprind = getDefaultOrigin(m_d);
        m_d.curPkode = MakePktnr(m_d.activeCode, g, QLatin1Char('0'));
        punkttype* after = m_d.pointTail;
        newPoint(m_d, after);
        ++m_result.points;
        return true;
    }
    // A line or the rings of an area: digit 1, each run's last point `last` (the last run's
    // lastOfAll).
    bool makeRuns(const std::vector<std::vector<Tuple>>& runs, QChar last, QChar lastOfAll) {
        // Empty runs are not counted, so the closing digit still lands on the last ring that has
        // points: rings of 4, 0 and 3 tuples get 1,1,1,6 and 1,1,8.
        std::size_t nonEmpty = 0;
        for (const auto& r : runs)
            if (!r.empty()) ++nonEmpty;
        std::size_t seen = 0;
        for (const auto& r : runs) {
            if (r.empty()) continue;
            ++seen;
            for (std::size_t i = 0; i < r.size(); ++i) {
                const bool end = i + 1 == r.size();
                const QChar g = !end ? QLatin1Char('1') : (seen == nonEmpty ? lastOfAll : last);
                if (!make(r[i], g)) return false;
            }
        }
        return true;
    }

    KmlReadResult run(QXmlStreamReader& xml) {
        bool inPolygon = false, inLine = false, inPoint = false, inCoordinates = false;
        QString text;
        std::vector<std::vector<Tuple>> rings;
        while (!xml.atEnd() && m_result.ok) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                // Names are compared in capitals and without a namespace prefix, so Point, POINT
                // and kml:Point are alike.
                const QString name = xml.name().toString().toUpper();
                if (name == QLatin1String("POLYGON")) {
                    inPolygon = true;
                    rings.clear();
                } else if (name == QLatin1String("LINESTRING")) {
                    inLine = true;
                } else if (name == QLatin1String("POINT")) {
                    inPoint = true;
                } else if (name == QLatin1String("COORDINATES")) {
                    inCoordinates = true;
                    text.clear();
                }
            } else if (token == QXmlStreamReader::Characters) {
                // One text can arrive in several tokens, so the pieces are joined.
                if (inCoordinates) text += xml.text();
            } else if (token == QXmlStreamReader::EndElement) {
                const QString name = xml.name().toString().toUpper();
                if (name == QLatin1String("COORDINATES") && inCoordinates) {
                    inCoordinates = false;
                    bool complete = true;
                    std::vector<Tuple> tuples = readTuples(text, complete);
                    if (inPoint) {
                        if (!tuples.empty()) make(tuples.front(), QLatin1Char('0'));
                    } else if (inPolygon) {
                        // Rings wait for the closing Polygon tag, since which one is last is not
                        // known sooner. Their order in the file decides the digits, not whether
                        // they are inner or outer.
                        rings.push_back(std::move(tuples));
                    } else if (inLine) {
                        makeRuns({tuples}, QLatin1Char('9'), QLatin1Char('9'));
                    }
                } else if (name == QLatin1String("POLYGON")) {
                    if (inPolygon) makeRuns(rings, QLatin1Char('6'), QLatin1Char('8'));
                    inPolygon = false;
                    rings.clear();
                } else if (name == QLatin1String("LINESTRING")) {
                    inLine = false;
                } else if (name == QLatin1String("POINT")) {
                    inPoint = false;
                }
            }
        }
        // A transformation error is kept; the parser's message does not replace it.
        if (xml.hasError() && m_result.ok) {
            m_result.ok = false;
            m_result.error = xml.errorString();
        }
        // Also after a failure, because the points made before it are in the drawing.
        if (m_result.points > 0) markBlocksOutdated(m_d);
        return m_result;
    }

  private:
    DrawingState& m_d;
    QString m_system;
    KmlReadResult m_result;
};

} // namespace

KmlReadResult readKMLBytes(DrawingState& d, QByteArrayView bytes, const QString& systemName) {
    QXmlStreamReader xml(bytes.toByteArray());
    Reader reader(d, systemName);
    return reader.run(xml);
}

KmlReadResult readKML(DrawingState& d, const QString& kmlFileName, const QString& systemName) {
    QFile file(kmlFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        KmlReadResult r;
        r.ok = false;
        r.error = QStringLiteral("Filen %1 kan ikke åbnes !").arg(kmlFileName);
        return r;
    }
    QXmlStreamReader xml(&file);
    Reader reader(d, systemName);
    return reader.run(xml);
}

} // namespace kvp
