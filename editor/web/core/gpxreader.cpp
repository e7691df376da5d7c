/*
 * Turns the elements of a GPX file into drawing points while the XML is scanned once. The file
 * reader hands its bytes to the byte reader, which drives a Reader over an XmlScanner. A start tag
 * resets or flags state, the content in between fills in name, height and code, and the end tag
 * makes the point from what was gathered. The first failure stops the loop, and points made before
 * it remain in the drawing.
 */
#include "editor/web/core/gpxreader.h"

#include "common/data/codes.h"
#include "common/data/undef.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/web/core/kmlgeo.h"
#include "editor/web/core/xmlscanner.h"
#include "platform/debuglog.h"

#include <QFile>

#include <cmath>
#include <utility>

namespace kvp {

namespace {

// The names are compared in upper case, so the caller must pass the name in that form.
bool isPointElement(const QString& name) {
    return name == QLatin1String("WPT") || name == QLatin1String("TRKPT") || name == QLatin1String("RTEPT");
}

// Holds the state of one reading: the flags tell which element the next content belongs to, and
// m_result.ok set to false ends the run. Use one Reader per file, since codes and the point count
// carry over.
class Reader {
  public:
    Reader(DrawingState& d, const QString& system) : m_d(d), m_system(system), m_code(d.activeCode) {}

    GpxReadResult run(XmlScanner& xml) {
        while (m_result.ok && xml.scan()) {
            const QString& name = xml.name();
            if (xml.part() != XmlPart::Content) platform::logWrite(name);
            switch (xml.part()) {
            case XmlPart::StartTag:
            case XmlPart::EmptyTag:
                start(xml);
                // An empty tag such as a trkpt with just lat and lon has no end tag of its own, so
                // the end step runs here or its point would never be made.
                if (xml.part() == XmlPart::EmptyTag) end(name);
                break;
            case XmlPart::EndTag:
                end(name);
                break;
            case XmlPart::Content:
                content(xml.content());
                break;
            }
        }
        // An error already set by fail() is kept, as it tells why the reading stopped.
        if (xml.hasError() && m_result.ok) {
            m_result.ok = false;
            m_result.error = xml.error();
        }
        // This also runs after a failure, because the points made until then stay in the drawing.
        if (m_result.points > 0) {
            markBlocksOutdated(m_d);
            m_d.drawingChanged = true;
        }
        return m_result;
    }

  private:
    void start(const XmlScanner& xml) {
        const QString& name = xml.name();
        if (isPointElement(name)) {
            // Each point has its own position, name and height.
            m_hasLat = m_hasLon = false;
            m_height = undefReal;
            m_name.clear();
            for (const XmlAttribute& a : xml.attributes()) {
                const QString upper = xmlCompareName(a.name);
                // The name need only contain LAT or LON, so "latitude" is read as well as "lat".
                const bool lat = upper.contains(QLatin1String("LAT")), lon = upper.contains(QLatin1String("LON"));
                if (!lat && !lon) continue;
                bool ok = false;
                const double v = a.value.trimmed().toDouble(&ok);
                if (!ok || !std::isfinite(v)) {
                    fail(QStringLiteral("'%1' er ikke et gyldigt tal").arg(a.value));
                    return;
                }
                if (lat) m_lat = v, m_hasLat = true;
                if (lon) m_lon = v, m_hasLon = true;
            }
        } else if (name == QLatin1String("NAME")) {
            m_inName = true;
        } else if (name == QLatin1String("SYM")) {
            m_inSym = true;
        } else if (name == QLatin1String("ELE")) {
            m_inEle = true;
        }
    }

    void end(const QString& name) {
        // An empty tag whose position failed in start() still comes here; without this return
        // make() could replace the error with its own.
        if (!m_result.ok) return;
        if (isPointElement(name)) {
            make(name);
        } else if (name == QLatin1String("TRKSEG") || name == QLatin1String("TRK") || name == QLatin1String("RTE")) {
            // A track's last segment already ended its line.
            if (m_lineOpen && m_last) {
                // The code the point was made with is used, since m_code may already have moved on
                // to the point's sym. The digit is held in both pkode and gkod, so the two change
                // together.
                m_last->pkode = MakePktnr(m_lastCode, QLatin1Char('9'), QLatin1Char('0'));
                m_last->gkod = 9;
            }
            m_lineOpen = false;
        } else if (name == QLatin1String("ELE")) {
            m_inEle = false;
        } else if (name == QLatin1String("NAME")) {
            m_inName = false;
        } else if (name == QLatin1String("SYM")) {
            m_inSym = false;
        }
    }

    void content(const QString& text) {
        if (m_inEle) {
            bool ok = false;
            const double v = text.trimmed().toDouble(&ok);
            // Unlike a bad position, an unreadable height does not end the reading; the point just
            // gets no height.
            m_height = ok && std::isfinite(v) ? v : undefReal;
        } else if (m_inName) {
            // Text is appended, so a name delivered in several pieces is joined. A name outside a
            // point, such as a track's, is dropped when the next point starts.
            m_name += text;
        } else if (m_inSym) {
            m_nextCode = text.trimmed();
        }
    }

    // Runs at the end tag, when name, height and sym within the point have been read. The values
    // go to newPoint() through the drawing's cur fields, so these must be set first.
    void make(const QString& element) {
        if (!m_hasLat || !m_hasLon) {
            fail(QStringLiteral("Punkt uden position (%1)").arg(element));
            return;
        }
        double x = 0, y = 0, z = 0;
        const bool noHeight = IsUndef(m_height);
        // The transformation needs a number, so a missing height goes in as 0; curZ below is then
        // set to undefined instead of the resulting z.
        const TransformStatus s = kmlFromGeo(m_system, m_lat, m_lon, noHeight ? 0 : m_height, x, y, z);
        if (s != TransformStatus::Ok) {
            fail(TransformStatusMessage(s, QStringLiteral("geo"), m_system));
            return;
        }
        const bool waypoint = element == QLatin1String("WPT");
        const QString name = m_name.trimmed();
        m_d.curPktnr = !name.isEmpty()  ? name
                       : m_d.pointTail ? nextPointNumber(m_d, m_d.pointTail->pktnr, false)
                                       : QStringLiteral("1");
        m_d.curX = x;
        m_d.curY = y;
        m_d.curZ = noHeight ? undefReal : z;
        m_d.curOprind = element;
        m_d.curPkode = MakePktnr(m_code, waypoint ? QLatin1Char('0') : QLatin1Char('1'), QLatin1Char('0'));
        punkttype* after = m_d.pointTail;
        m_last = newPoint(m_d, after);
        m_lastCode = m_code;
        // A point's sym codes the points after it.
        if (!m_nextCode.isEmpty()) m_code = std::exchange(m_nextCode, QString());
        m_lineOpen = !waypoint;
        ++m_result.points;
    }

    void fail(const QString& why) {
        m_result.ok = false;
        m_result.error = why;
    }

    DrawingState& m_d;
    QString m_system;
    QString m_code, m_nextCode, m_lastCode, m_name;
    double m_lat = 0, m_lon = 0, m_height = undefReal;
    bool m_hasLat = false, m_hasLon = false;
    bool m_inEle = false, m_inName = false, m_inSym = false;
    bool m_lineOpen = false;
    // Points into the drawing and is not owned here. It stays set after a line has ended;
    // m_lineOpen tells whether the point still needs its 9.
    punkttype* m_last = nullptr;
    GpxReadResult m_result;
};

} // namespace

GpxReadResult readGPXBytes(DrawingState& d, QByteArrayView bytes, const QString& systemName) {
    XmlScanner xml(bytes.toByteArray());
    Reader reader(d, systemName);
    return reader.run(xml);
}

GpxReadResult readGPX(DrawingState& d, const QString& fileName, const QString& systemName) {
    QFile file(fileName);
    // A file that cannot be opened gives a result with no points and leaves the drawing untouched.
    if (!file.open(QIODevice::ReadOnly)) {
        GpxReadResult r;
        r.ok = false;
        r.error = QStringLiteral("Filen %1 kan ikke åbnes !").arg(fileName);
        return r;
    }
    return readGPXBytes(d, file.readAll(), systemName);
}

} // namespace kvp
