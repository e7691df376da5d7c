/*
 * Reads GML and CityGML in one pass over the scanner's tags and turns points, lines and polygons
 * into drawing points, with attributes and texts as information lines. Reader::run sends each part
 * to start, end or content. Coordinate text is gathered between a coordinate element's start and
 * end and only then parsed. Points and lines are made at once, while polygon rings wait until the
 * outermost polygon or surface ends, because inner rings must come before outer ones. Texture
 * targets are collected along the way and matched with the polygon ids after the last tag.
 */
#include "editor/web/core/gmlreader.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/web/core/xmlscanner.h"
#include "platform/textfile.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <vector>

namespace kvp {

namespace {

// Feature names are remembered this deep; deeper levels are only counted, so that their end tags
// still match.
constexpr int maxFeatureDepth = 10;
constexpr int maxCodeTableEntries = 1024;
constexpr int firstPolygonCode = 100;

struct Tuple {
    double x = 0, y = 0, z = undefReal;
};

// The code is stored with the ring because the rings are made later, when m_code may already
// belong to another polygon of the same surface.
struct Ring {
    bool inner = false;
    QString code;
    std::vector<Tuple> tuples;
};

// The numbers of a coordinate text, up to the first that does not read.
std::vector<double> numbersOf(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    std::vector<double> out;
    for (const QString& f : text.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const double v = f.toDouble(&ok);
        if (!ok || !std::isfinite(v)) break;
        out.push_back(v);
    }
    return out;
}

// GML 2: tuples divided by whitespace, their numbers by commas.
std::vector<Tuple> coordinatesTuples(const QString& text, bool heights) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    std::vector<Tuple> out;
    for (const QString& part : text.split(blanks, Qt::SkipEmptyParts)) {
        const QStringList f = part.split(QLatin1Char(','));
        bool okX = false, okY = false;
        Tuple t;
        if (f.size() >= 2) {
            t.x = f[0].toDouble(&okX);
            t.y = f[1].toDouble(&okY);
        }
        if (!okX || !okY || f.size() > 3 || !std::isfinite(t.x) || !std::isfinite(t.y)) break;
        if (heights && f.size() == 3) {
            bool okZ = false;
            const double z = f[2].toDouble(&okZ);
            if (!okZ || !std::isfinite(z)) break;
            t.z = z;
        }
        out.push_back(t);
    }
    return out;
}

// pos and posList: runs of `dimension` numbers.
std::vector<Tuple> posTuples(const QString& text, int dimension, bool heights) {
    const std::vector<double> n = numbersOf(text);
    std::vector<Tuple> out;
    // The dimension must be at least 2, as n[i + 1] is read and the loop steps by it; start and
    // coordinates give values from 2 to 4. An incomplete run at the end is dropped: 7 numbers of
    // dimension 3 give 2 tuples. A fourth number is skipped.
    for (std::size_t i = 0; i + std::size_t(dimension) <= n.size(); i += std::size_t(dimension)) {
        Tuple t{n[i], n[i + 1], undefReal};
        if (dimension >= 3 && heights) t.z = n[i + 2];
        out.push_back(t);
    }
    return out;
}

// The words are upper-cased to match the element names they are compared with. A lone dash means
// no themes, which makes run treat the whole document as inside a feature.
QStringList themeWords(const QString& themes) {
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    QStringList words = TextToUpper(themes).split(separators, Qt::SkipEmptyParts);
    words.removeAll(QStringLiteral("-"));
    return words;
}

// The code of the code-table row whose feature name is name (upper-cased), or empty.
QString codeOfFeature(const QString& name) {
    const SuiteTables& s = suite();
    // Row 0 is left out of the search. When several rows carry the same feature name, the lowest
    // one with a non-blank code wins.
    for (int i = 1; i < codeTableRows; ++i) {
        const table_type& row = s.codeTable[std::size_t(i)];
        if (!TrimBlanks(row.kode).isEmpty() && TextToUpper(TrimBlanks(row.feature)) == name)
            return TrimBlanks(row.kode);
    }
    return {};
}

QString fileNamePart(const QString& text) {
    const QString t = text.trimmed();
    // With neither separator in the text both searches give -1, so the cut falls at 0 and the
    // whole text is kept; textures/roof.jpg gives roof.jpg.
    const qsizetype cut = std::max(t.lastIndexOf(QLatin1Char('/')), t.lastIndexOf(QLatin1Char('\\')));
    return t.mid(cut + 1);
}

QString fixed2(double v) {
    return QString::number(v, 'f', 2);
}

// Holds the state of one run, so a new Reader is needed for each document. It refers to the
// drawing and the options without copying them, and both must outlive it.
class Reader {
  public:
    Reader(DrawingState& d, const GmlReadOptions& o) : m_d(d), m_o(o), m_themes(themeWords(o.themes)) {}

    GmlReadResult run(XmlScanner& xml) {
        // Without themes this stays true to the end, since no element then counts as a feature
        // whose end could clear it.
        m_insideFeature = m_themes.isEmpty();
        m_code = m_themes.isEmpty() ? m_d.activeCode : m_o.defaultCode;
        while (xml.scan()) {
            switch (xml.part()) {
            case XmlPart::StartTag:
                start(xml);
                break;
            // Handled as a start and an end at once, which keeps the depth counters and the
            // feature stack balanced.
            case XmlPart::EmptyTag:
                start(xml);
                end(xml.name());
                break;
            case XmlPart::EndTag:
                end(xml.name());
                break;
            case XmlPart::Content:
                content(xml.content());
                break;
            }
        }
        // A document that breaks off inside a polygon still gives the rings read so far. After a
        // normal end the list is empty and nothing happens.
        flushRings();
        // An error does not undo anything: the points made before it stay in the drawing and in
        // the count.
        if (xml.hasError()) {
            m_result.ok = false;
            m_result.error = xml.error();
        }
        if (m_result.points > 0) {
            markBlocksOutdated(m_d);
            m_d.drawingChanged = true;
        }
        if (!m_o.codeTableFile.isEmpty()) writeCodeTable();
        return m_result;
    }

  private:
    bool isFeature(const QString& name) const { return m_themes.contains(name); }

    QString codeFromName(const QString& name) const {
        // With code length 3, BUILDING gives BUI.
        if (m_o.codeFromName) return TrimBlanks(name.left(suite().codeLength));
        return m_o.defaultCode;
    }

    void info(const QString& text) { newInfoLine(m_d, 80, QStringLiteral("80 ") + text); }

    void start(const XmlScanner& xml) {
        const QString& name = xml.name();
        m_element = name;
        // Tested before the geometry names, so an element named as a theme is handled as a feature
        // and nothing else.
        if (isFeature(name)) {
            m_insideFeature = true;
            if (m_features.size() < maxFeatureDepth) m_features.push_back(name);
            else ++m_overflow;
            m_featureName = name;
            const QString c = codeOfFeature(name);
            m_code = !c.isEmpty() ? c : codeFromName(name);
            for (const XmlAttribute& a : xml.attributes()) info(a.name + QStringLiteral(": ") + a.value);
            return;
        }
        // Dimension of the coordinates that follow: a coordinate element's own, else the
        // nearest one given on a geometry of the feature.
        const bool coordinateElement = name == QLatin1String("COORDINATES") || name == QLatin1String("POS") ||
                                       name == QLatin1String("POSLIST");
        // Cleared for each coordinate element, so that a dimension given on one pos does not carry
        // over to the next.
        if (coordinateElement) m_coordinateDimension = 0;
        for (const XmlAttribute& a : xml.attributes())
            if (xmlCompareName(a.name) == QLatin1String("SRSDIMENSION")) {
                bool ok = false;
                const int dim = a.value.trimmed().toInt(&ok);
                // Values outside 2 to 4 are ignored and the earlier dimension stays in force. One
                // given on another element holds until a feature or feature member ends.
                if (ok && dim >= 2 && dim <= 4) (coordinateElement ? m_coordinateDimension : m_dimension) = dim;
            }
        if (name == QLatin1String("POLYGON")) {
            // Polygons and surfaces share one depth counter. Only the outermost clears the list,
            // so the polygons inside a surface gather their rings together.
            if (m_polygonDepth++ == 0) m_rings.clear();
            m_newRing = true;
            QString id;
            for (const XmlAttribute& a : xml.attributes()) {
                info(QStringLiteral("POLYGON, ") + a.name + QStringLiteral(": ") + a.value);
                if (TextToUpper(a.name).contains(QLatin1String("ID"))) id = a.value.trimmed();
            }
            // When a code table is asked for, each polygon gets a code of its own in place of the
            // feature's: the first 100, the next 101. The number moves on for a polygon without an
            // id too, and a repeated id keeps its first code in the table.
            if (!m_o.codeTableFile.isEmpty()) {
                m_code = QString::number(firstPolygonCode + m_polygonCount++);
                if (!id.isEmpty() && !m_polygonCodes.count(id)) {
                    m_polygonOrder.push_back(id);
                    m_polygonCodes[id] = m_code;
                }
            }
        } else if (name == QLatin1String("SURFACE")) {
            if (m_polygonDepth++ == 0) m_rings.clear();
            m_newRing = true;
        } else if (name == QLatin1String("FEATUREMEMBER")) {
            m_nameFollows = true;
        } else if (name == QLatin1String("LINESTRING")) {
            ++m_lineDepth;
            // Lets end see whether this line made any points.
            m_lineStart = m_result.points;
        } else if (name == QLatin1String("POINT")) {
            ++m_pointDepth;
        } else if (name == QLatin1String("OUTERBOUNDARYIS") || name == QLatin1String("EXTERIOR")) {
            m_inner = false;
        } else if (name == QLatin1String("INNERBOUNDARYIS") || name == QLatin1String("INTERIOR")) {
            m_inner = true;
        } else if (name == QLatin1String("LINEARRING")) {
            m_newRing = true;
        } else if (coordinateElement) {
            m_coordinates = name;
            m_text.clear();
        } else if (name == QLatin1String("IMAGEURI")) {
            m_inImage = true;
        } else if (name == QLatin1String("TARGET")) {
            for (const XmlAttribute& a : xml.attributes()) {
                info(QStringLiteral("TARGET, ") + a.name + QStringLiteral(": ") + a.value);
                // Pairs the polygon with the texture named last, so an image URI must come before
                // its targets. Until one is read the texture is a dash.
                if (TextToUpper(a.name).contains(QLatin1String("URI"))) m_targets.push_back({a.value.trimmed(), m_texture});
            }
            m_inTarget = true;
            m_targetText.clear();
        } else if (name == QLatin1String("PARAMETERIZEDTEXTURE")) {
            for (const XmlAttribute& a : xml.attributes())
                info(QStringLiteral("PARAMETERIZEDTEXTURE, ") + a.name + QStringLiteral(": ") + a.value);
        } else if (m_nameFollows) {
            info(name);
            m_featureName = name;
            m_nameFollows = false;
        }
    }

    void end(const QString& name) {
        // Text that follows a child's end tag therefore has no element name and gives no
        // information line.
        m_element.clear();
        if (isFeature(name) || name == QLatin1String("FEATUREMEMBER")) m_dimension = 0;
        if (isFeature(name)) {
            // The uncounted levels lie deepest and end first. With 12 nested features 10 names are
            // kept, so the first two ends only lower the counter and the third removes a name.
            if (m_overflow > 0) --m_overflow;
            else if (!m_features.empty()) m_features.pop_back();
            if (!m_features.empty()) {
                m_featureName = m_features.back();
                const QString c = codeOfFeature(m_featureName);
                // Back in the enclosing feature its code is worked out again, since the inner
                // feature replaced it.
                m_code = !c.isEmpty() ? c : codeFromName(m_featureName);
            } else {
                m_insideFeature = false;
                m_featureName.clear();
            }
            return;
        }
        if (name == QLatin1String("POLYGON") || name == QLatin1String("SURFACE")) {
            if (m_polygonDepth > 0 && --m_polygonDepth == 0) flushRings();
        } else if (name == QLatin1String("LINESTRING")) {
            // The line's points were made as ordinary ones, and the last is now turned into an end
            // point. The count is compared because, for a line without points, m_last would belong
            // to an earlier object.
            if (m_lineDepth > 0 && --m_lineDepth == 0 && m_insideFeature && m_result.points > m_lineStart)
                endWith(QLatin1Char('9'));
        } else if (name == QLatin1String("POINT")) {
            if (m_pointDepth > 0) --m_pointDepth;
        } else if (name == m_coordinates) {
            coordinates(name);
            m_coordinates.clear();
        } else if (name == QLatin1String("IMAGEURI")) {
            m_inImage = false;
        } else if (name == QLatin1String("TARGET")) {
            // CityGML 2: the polygon's URI is the element's text
            if (m_inTarget && !m_targetText.trimmed().isEmpty()) m_targets.push_back({m_targetText.trimmed(), m_texture});
            m_inTarget = false;
        }
    }

    // The order of the tests decides who gets the text: coordinates first, then the texture name,
    // then a target, and what is left becomes an information line when inside a feature.
    void content(const QString& text) {
        if (!m_coordinates.isEmpty()) {
            m_text += text;
            return;
        }
        if (m_inImage) {
            m_texture = fileNamePart(text);
            return;
        }
        if (m_inTarget) {
            m_targetText += text;
            return;
        }
        if (m_insideFeature && !m_element.isEmpty()) info(m_element + QStringLiteral(": ") + text);
    }

    // The end of a coordinates, pos or posList element.
    void coordinates(const QString& element) {
        if (!m_insideFeature) return;
        // The element's own dimension comes first, then the geometry's, then a guess from the
        // options. Without either, 1 2 3 4 5 6 gives two points with heights on and three with
        // heights off.
        const int dimension = m_coordinateDimension > 0 ? m_coordinateDimension
                              : m_dimension > 0         ? m_dimension
                              : m_o.heights             ? 3
                                                        : 2;
        std::vector<Tuple> tuples;
        if (element == QLatin1String("COORDINATES")) {
            tuples = coordinatesTuples(m_text, m_o.heights);
        } else if (m_pointDepth > 0 && m_polygonDepth == 0 && m_lineDepth == 0) {
            // A point takes what it has: x and y, and z when there is one.
            const std::vector<double> n = numbersOf(m_text);
            if (n.size() >= 2)
                tuples.push_back({n[0], n[1], m_o.heights && dimension >= 3 && n.size() >= 3 ? n[2] : undefReal});
        } else {
            tuples = posTuples(m_text, dimension, m_o.heights);
        }
        // The polygon is tested first, so line or point elements nested in a surface add to its
        // rings and make no objects of their own.
        if (m_polygonDepth > 0) {
            // a ring may come as a run of pos elements: they join the ring opened last
            if (!m_newRing && !m_rings.empty()) {
                m_rings.back().tuples.insert(m_rings.back().tuples.end(), tuples.begin(), tuples.end());
                return;
            }
            m_rings.push_back({m_inner, m_code, std::move(tuples)});
            m_newRing = false;
        } else if (m_lineDepth > 0) {
            for (const Tuple& t : tuples) make(t, QLatin1Char('1'), m_code);
        } else if (m_pointDepth > 0 && !tuples.empty()) {
            make(tuples.front(), QLatin1Char('0'), m_code);
        }
    }

    // The rings of the polygon just ended: inner rings (ending in 6), then outer (8).
    void flushRings() {
        // Holds pointers into m_rings, so that list must not change until the points are made.
        std::vector<const Ring*> order;
        for (const Ring& r : m_rings)
            if (r.inner && !r.tuples.empty()) order.push_back(&r);
        for (const Ring& r : m_rings)
            if (!r.inner && !r.tuples.empty()) order.push_back(&r);
        bool anyOuter = false;
        for (const Ring* r : order) anyOuter = anyOuter || !r->inner;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const Ring& r = *order[k];
            const bool last = k + 1 == order.size();
            // Without an outer ring the last inner one takes the 8, so the polygon still has its
            // closing digit. A hole of 4 tuples and an outer ring of 5 give 1 1 1 6 1 1 1 1 8; two
            // holes alone end in 6 and 8.
            const QChar endDigit = (r.inner && !(last && !anyOuter)) ? QLatin1Char('6') : QLatin1Char('8');
            for (std::size_t i = 0; i < r.tuples.size(); ++i)
                make(r.tuples[i], i + 1 == r.tuples.size() ? endDigit : QLatin1Char('1'), r.code);
        }
        m_rings.clear();
        m_newRing = true;
    }

    // The values go into the drawing's current fields before newPoint, which is passed only the
    // drawing and the place. The number follows that of the last point, or is 1 in an empty
    // drawing. X is stored negated. With heights on, a tuple without a height stays undefined and
    // does not take the active height.
    void make(const Tuple& t, QChar digit, const QString& code) {
        m_d.curPktnr = m_d.pointTail ? nextPointNumber(m_d, m_d.pointTail->pktnr, false) : QStringLiteral("1");
        m_d.curX = -t.x;
        m_d.curY = t.y;
        m_d.curZ = m_o.heights ? t.z : m_d.activeHeight;
        if (!m_o.keepOrigin) m_d.curOprind = m_featureName;
        m_d.curPkode = MakePktnr(code, digit, QLatin1Char('0'));
        punkttype* after = m_d.pointTail;
        m_last = newPoint(m_d, after);
        ++m_result.points;
    }

    void endWith(QChar digit) {
        if (!m_last) return;
        // Code text and geometry digit are changed together, as both hold the digit.
        m_last->pkode = MakePktnr(m_code, digit, QLatin1Char('0'));
        m_last->gkod = digit.digitValue();
    }

    void writeCodeTable() {
        QStringList lines;
        // Follows the list and not the map, which would sort by id, so the lines come in document
        // order. A polygon without a target gets no line, and the first target that matches wins;
        // a leading # is removed, so #p1 finds p1.
        for (const QString& id : m_polygonOrder) {
            if (int(lines.size()) >= maxCodeTableEntries) break;
            for (const auto& [uri, texture] : m_targets) {
                const QString target = uri.startsWith(QLatin1Char('#')) ? uri.mid(1) : uri;
                if (target == id) {
                    lines << gmlCodeTableLine(m_polygonCodes[id], texture);
                    break;
                }
            }
        }
        // Set before the write, so the count is given even when the file could not be written.
        m_result.codeTableEntries = int(lines.size());
        m_result.codeTableWritten = platform::writeTextFile(m_o.codeTableFile, lines) == platform::FileError::None;
    }

    DrawingState& m_d;
    const GmlReadOptions& m_o;
    QStringList m_themes;
    GmlReadResult m_result;

    std::vector<QString> m_features;
    // Must return to 0 before a name is taken off m_features.
    int m_overflow = 0; // feature levels past the deepest kept
    bool m_insideFeature = false, m_nameFollows = false;
    QString m_featureName, m_code, m_element;
    int m_polygonDepth = 0, m_lineDepth = 0, m_pointDepth = 0, m_lineStart = 0;
    int m_dimension = 0, m_coordinateDimension = 0;
    // m_newRing tells whether the next coordinates open a ring or continue the last one.
    bool m_inner = false, m_newRing = true;
    std::vector<Ring> m_rings;
    QString m_coordinates, m_text;
    bool m_inImage = false, m_inTarget = false;
    QString m_texture = QStringLiteral("-"), m_targetText;
    int m_polygonCount = 0;
    std::vector<QString> m_polygonOrder;
    std::map<QString, QString> m_polygonCodes;
    std::vector<std::pair<QString, QString>> m_targets; // polygon URI, texture file
    // The point made last; it belongs to the drawing's list and is not freed here.
    punkttype* m_last = nullptr;
};

} // namespace

QString gmlCodeTableLine(const QString& code, const QString& textureFile) {
    QStringList f;
    // The fields are separated by blanks, so blanks in the texture name become # to keep it one
    // field: Red Roof.jpg is written as red#roof.jpg. An empty name is written as a dash.
    f << PadLeft(QStringLiteral("PLANE"), 8) << PadLeft(code, 8) << QStringLiteral("$00000000")
      << TextToLower(textureFile.isEmpty() ? QStringLiteral("-") : textureFile).replace(QLatin1Char(' '), QLatin1Char('#'))
      << fixed2(1.0) << fixed2(1.0) << fixed2(0) << fixed2(0);
    for (double v : {0.0, 0.0, 1.0, 0.0, 1.0, 1.0, 0.0, 1.0}) f << fixed2(v);
    return f.join(QLatin1Char(' '));
}

GmlReadResult readGMLBytes(DrawingState& d, QByteArrayView bytes, const GmlReadOptions& options) {
    // The bytes are copied, so the scanner does not depend on the caller's buffer.
    XmlScanner xml(bytes.toByteArray());
    Reader reader(d, options);
    return reader.run(xml);
}

GmlReadResult readGML(DrawingState& d, const QString& fileName, const GmlReadOptions& options) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // Returned before a Reader exists, so the drawing is left as it was.
        GmlReadResult r;
        r.ok = false;
        r.error = QStringLiteral("Filen %1 kan ikke åbnes !").arg(fileName);
        return r;
    }
    return readGMLBytes(d, file.readAll(), options);
}

} // namespace kvp
