/*
 * Turns point and observation catalogues into the text records of one plot file. NetworkPlotWriter
 * loads the fixed points, then the new ones, then the observations, and each step relies on the
 * one before: observation records look up their points as they are read and mark them as used.
 * buildLines then merges the sights between the same two points into one line, and records()
 * formats all tables as text for a single write. The tables refer to one another by index, with
 * index 0 meaning that the point is not there.
 */
#include "shell/core/networkplot.h"

#include "common/data/cataloguelines.h"
#include "common/data/fieldreaders.h"
#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "common/data/undef.h"
#include "common/geometry/angle_units.h"
#include "platform/textfile.h"

#include <QFile>

#include <cmath>
#include <numbers>
#include <vector>

namespace kvp::shell {

namespace {

// The point, set-up and observation tables begin with an unused entry, so their limits are tested
// with size() > max: 4999 real points make a size of 5000, and the next one is refused. m_pairs
// and m_lines have no such entry and are tested against the plain size.
constexpr std::size_t maxPoints = 4999;
constexpr std::size_t maxSetups = 1000;
constexpr std::size_t maxObservations = 5000;
constexpr std::size_t maxPairs = 4999;
constexpr std::size_t maxLines = 5000;

// first holds the record's y and second its x, whatever the suite's axis order; only pointRecord
// swaps them on output.
struct PlotPoint {
    QString number, code, origin;
    double first = undefReal, second = undefReal, height = undefReal;
    double r1 = undefReal, r2 = undefReal, r3 = undefReal;
    bool used = false;
};

struct Setup {
    QString number;
    std::size_t obsIdx2 = 0; // the last observation of the set-up (1-based; 0: none)
    std::size_t fiksIdx = 0; // the station in the point table (1-based; 0: not there)
};

struct Observation {
    QString number;
    bool direction = false, distance = false;
    std::size_t fiksIdx = 0;
};

// Both are indices into the point table and are non-zero, because a pair is stored only after both
// ends were found.
struct Pair {
    std::size_t from = 0, to = 0;
};

// Holds point numbers, not indices; records() looks them up and drops the vector when an end is
// unknown.
struct VectorLine {
    QString from, to;
};

struct PlotLine {
    std::size_t start = 0, end = 0;
    int directionKind = 0; // 0 none, 2 at the start, 3 at the end, 1 at both
    int distanceKind = 1;  // 1 none, 3 once, 2 more than once
};

// One object serves one run: run() adds to the tables and does not clear them first.
class NetworkPlotWriter {
  public:
    NetworkPlotWriter(const NetworkPlotInput& in, const SuiteTables& s) : m_in(in), m_s(s) {
        m_points.emplace_back(); // the tables count from 1
        m_setups.emplace_back();
        m_observations.emplace_back();
    }

    NetworkPlotResult run() {
        NetworkPlotResult result;
        result.plotFile = NetworkPlotPath(m_s);
        QFile::remove(result.plotFile);
        bool scaleOk = false, tickOk = false;
        m_scale = m_in.ellipseScale.trimmed().toDouble(&scaleOk);
        m_tick = m_in.tickLength.trimmed().toDouble(&tickOk);
        if (!scaleOk || !tickOk) {
            // When both fields fail, the message quotes the ellipse scale.
            result.messages << QStringLiteral("'%1' er ikke en gyldig talværdi")
                                   .arg(scaleOk ? m_in.tickLength : m_in.ellipseScale);
            return result;
        }
        for (const QString& name : m_in.fixedCatalogues)
            readPoints(name, kindFixCatalogue);
        // Must stand between the two loops: entries 1 to m_fixedCount get the code FIX and all
        // later ones NYT. With two fixed points the size is 3, the count 2, and new points start
        // at index 3.
        m_fixedCount = m_points.size() - 1;
        for (const QString& name : m_in.newCatalogues)
            readPoints(name, kindCatalogue);
        for (const QString& name : m_in.observationCatalogues)
            readObservations(name);
        // A size of 1 is only the unused first entry. Levelling and vector lines do not fill the
        // observation table, so a run with nothing but those ends here too.
        if (m_setups.size() < 2 || m_observations.size() < 2) {
            result.messages << QStringLiteral("Der er ingen observationer!");
            return result;
        }
        // Missing coordinates are reported but do not stop the run; buildLines leaves out the
        // sights concerned.
        reportMissing(result.messages);
        buildLines();
        const platform::FileError e = platform::writeTextFile(result.plotFile, records());
        if (e != platform::FileError::None) {
            result.messages << QStringLiteral("Filen: %1 kan ikke skrives").arg(result.plotFile);
            return result;
        }
        result.written = true;
        return result;
    }

  private:
    struct Found {
        std::size_t index = 0;
        int count = 0;
    };

    // The last entry with the number, and 2 for each entry with both plane coordinates plus 1
    // for each with a height.
    Found findPoint(const QString& number) const {
        Found f;
        for (std::size_t i = 1; i < m_points.size(); ++i) {
            const PlotPoint& p = m_points[i];
            if (p.number != number) continue;
            f.index = i;
            if (!IsUndef(p.first) && !IsUndef(p.second)) f.count += 2;
            if (!IsUndef(p.height)) f.count += 1;
        }
        return f;
    }

    // Returns the index even when the point is not marked: a number found once with a height only
    // has count 1, so it gets no point record of its own. An unknown number gives 0. Because new
    // points follow the fixed ones in the table, a number present in both marks the new entry.
    std::size_t markUsed(const QString& number) {
        const Found f = findPoint(number);
        if (f.index && f.count >= 2) m_points[f.index].used = true;
        return f.index;
    }

    // Any read error gives an empty list and no message, so the callers' loops simply do nothing
    // for that file.
    QStringList linesOf(const QString& name, int kind) const {
        const platform::ReadLinesResult file = platform::readTextFile(ExpandSuiteFileName(name, kind, m_s));
        return file.ok() ? file.lines : QStringList();
    }

    // Keeps records of type 6 that parse. Fixed and new catalogues share one limit, so points read
    // early take the room of later ones. Duplicates are stored as they come; findPoint settles on
    // the last.
    void readPoints(const QString& name, int kind) {
        for (const QString& line : linesOf(name, kind)) {
            if (m_points.size() > maxPoints) return;
            if (FieldToInt(line) != 6) continue;
            PointFields f;
            if (!ParsePointRecord(line, f)) continue;
            PlotPoint p;
            p.number = f.number;
            p.code = f.code;
            p.origin = f.origin;
            p.first = f.y;
            p.second = f.x;
            p.height = f.z;
            p.r1 = f.r1;
            p.r2 = f.r2;
            p.r3 = f.r3;
            m_points.push_back(p);
        }
    }

    // Returns up to n fields from the start of the line, the record type being word 0. pos is
    // carried from one read to the next, and a line that ends early gives a shorter list, which is
    // why callers test the size before they use w[1] or w[2].
    static QStringList words(const QString& line, int n) {
        QStringList out;
        int pos = 1;
        for (int k = 0; k < n; ++k) {
            QString word;
            int status = 0;
            ReadTextField(line, word, pos, status);
            if (status == fieldEnd) break;
            out << word;
        }
        return out;
    }

    // Set-ups (2) open a station, and the sights (3, 4) and levelling lines (7) that follow belong
    // to the latest one. Vector lines (60) name both their ends and need no station.
    void readObservations(const QString& name) {
        for (const QString& line : linesOf(name, kindObservation)) {
            switch (FieldToInt(line)) {
            case 2: {
                SetupFields f;
                if (!ParseSetupRecord(line, f) || f.number.isEmpty()) break;
                if (m_setups.size() > maxSetups) break;
                // Closes the previous set-up's range before the new one is added. If three
                // observations have been read, the size is 4 and the range ends at 3. For the
                // first set-up the write lands in the unused entry 0, which is why back() is valid
                // here.
                m_setups.back().obsIdx2 = m_observations.size() - 1;
                Setup s;
                s.number = f.number;
                s.fiksIdx = markUsed(f.number);
                m_setups.push_back(s);
                break;
            }
            case 3:
            case 4: {
                if (m_observations.size() > maxObservations) break;
                ObservationFields f;
                ParseObservationRecord(line, f); // kept whatever the status: a missing value is undefined
                Observation o;
                o.number = f.number;
                // Only the horizontal angle and the slope distance decide how the line is drawn. A
                // sight with neither is still kept and still gives a line.
                o.direction = !IsUndef(f.horizontalAngle);
                o.distance = !IsUndef(f.slopeDistance);
                o.fiksIdx = markUsed(f.number);
                m_observations.push_back(o);
                break;
            }
            case 7: {
                // Every line of type 7 counts towards the limit, over all catalogues, also those
                // that are then passed over.
                if (++m_levellingLines >= 5000) break;
                const QStringList w = words(line, 2);
                if (w.size() < 2) break;
                // Done before the check below, so a target with coordinates gets its point record
                // even when no levelling line is drawn to it.
                const std::size_t target = markUsed(w[1]);
                // A levelling line before any station, or one whose ends have no coordinates,
                // has nothing to draw.
                if (m_setups.size() < 2 || !m_setups.back().fiksIdx || !target) break;
                if (m_pairs.size() < maxPairs) m_pairs.push_back({m_setups.back().fiksIdx, target});
                break;
            }
            case 60: {
                if (++m_vectorLines >= 5000) break;
                const QStringList w = words(line, 3);
                if (w.size() < 3) break;
                markUsed(w[1]);
                markUsed(w[2]);
                m_vectors.push_back({w[1], w[2]});
                break;
            }
            default:
                break;
            }
        }
        // No further set-up record closes the last range of a catalogue, so it is closed here.
        m_setups.back().obsIdx2 = m_observations.size() - 1;
    }

    // At most three messages of each kind; the summary only when there are more than three.
    void reportMissing(QStringList& messages) const {
        // The counter goes on past three because the summary depends on it. Records are counted,
        // not distinct numbers: one unknown target sighted four times gives three messages and the
        // summary.
        int missing = 0;
        for (std::size_t i = 1; i < m_setups.size(); ++i)
            if (!m_setups[i].fiksIdx && ++missing <= 3)
                messages << QStringLiteral("Der er ikke koordinater til opstilling: ") + m_setups[i].number;
        if (missing > 3) messages << QStringLiteral("Der er ikke koordinater til > 3 opstillinger");
        missing = 0;
        for (std::size_t i = 1; i < m_observations.size(); ++i)
            if (!m_observations[i].fiksIdx && ++missing <= 3)
                messages << QStringLiteral("Der er ikke koordinater til sigtepunkt: ") + m_observations[i].number;
        if (missing > 3) messages << QStringLiteral("Der er ikke koordinater til > 3 sigtepunkt");
    }

    // Compares point numbers in the given direction only, so buildLines asks twice, with the ends
    // exchanged the second time. Line indices start at 0, so "not found" is m_lines.size() and not
    // 0.
    std::size_t findLine(const QString& a, const QString& b) const {
        for (std::size_t i = 0; i < m_lines.size(); ++i)
            if (m_points[m_lines[i].start].number == a && m_points[m_lines[i].end].number == b) return i;
        return m_lines.size();
    }

    // Counts one more distance: none (1) becomes once (3), and once or more (2 or 3) becomes more
    // than once (2).
    static int withDistance(int kind) { return kind == 2 || kind == 3 ? 2 : 3; }

    // Gives one line for each pair of points, directed as it was first sighted. Example: A sights
    // B with angle and distance, which stores A-B with directionKind 2 and distanceKind 3. B then
    // sights A with an angle only; the reverse search finds the line, directionKind becomes 1 and
    // distanceKind stays 3.
    void buildLines() {
        std::size_t first = 1;
        for (std::size_t i = 1; i < m_setups.size(); ++i) {
            const Setup& setup = m_setups[i];
            for (std::size_t k = first; k <= setup.obsIdx2 && k < m_observations.size(); ++k) {
                const Observation& o = m_observations[k];
                // A line needs both its ends in the point table.
                if (!setup.fiksIdx || !o.fiksIdx) continue;
                const QString& a = m_points[setup.fiksIdx].number;
                const QString& b = m_points[o.fiksIdx].number;
                const std::size_t f = findLine(a, b);
                if (f < m_lines.size()) {
                    PlotLine& l = m_lines[f];
                    // A sight from the line's start: 0 becomes 2, 3 becomes 1, while 1 and 2
                    // already include the start.
                    if (o.direction) l.directionKind = l.directionKind == 3 ? 1 : l.directionKind == 0 ? 2 : l.directionKind;
                    if (o.distance) l.distanceKind = withDistance(l.distanceKind);
                    continue;
                }
                const std::size_t r = findLine(b, a);
                if (r < m_lines.size()) {
                    PlotLine& l = m_lines[r];
                    // A sight from the line's end: 1 and 2 become 1, while 0 and 3 become 3.
                    if (o.direction) l.directionKind = l.directionKind == 1 || l.directionKind == 2 ? 1 : 3;
                    if (o.distance) l.distanceKind = withDistance(l.distanceKind);
                    continue;
                }
                // Reached only by new lines, so lines already in the table go on gathering
                // directions and distances when it is full.
                if (m_lines.size() >= maxLines) continue;
                m_lines.push_back({setup.fiksIdx, o.fiksIdx, o.direction ? 2 : 0, o.distance ? 3 : 1});
            }
            // The next set-up's range starts after this one. A set-up without sights has the same
            // obsIdx2 as the one before it, so its loop does not run.
            first = std::max(first, setup.obsIdx2 + 1);
        }
    }

    // Ellipse codes go without the extra "0". This shows only in code system 4, where digit 1
    // gives "ELL.1" but "FIX" with digit 0 gives "FIX.00".
    QString code(const char* object, char digit, bool ellipse = false) const {
        return ComposePlotCode(QString::fromLatin1(object), QLatin1Char(digit),
                               ellipse ? QString() : QStringLiteral("0"), m_s.codeSystemType);
    }

    static QString fixed(const QString& text, int width) { return text.left(width).leftJustified(width); }

    // The one place where axisOrder takes effect: callers pass y before x, and "NE" exchanges
    // them. Text fields are cut or padded to fixed widths, and a blank origin becomes ten dashes.
    QString pointRecord(const QString& number, const QString& plotCode, const QString& origin, double first,
                        double second, double height) const {
        if (m_s.axisOrder == QStringLiteral("NE")) std::swap(first, second);
        const QString o = origin.trimmed().isEmpty() ? QStringLiteral("----------") : fixed(origin, 10);
        return QStringLiteral(" 6 ") + fixed(number, 12) + u' ' + fixed(plotCode, 10) + u' ' + FormatCoord(first) +
               QStringLiteral("  ") + FormatCoord(second) + QStringLiteral("  ") + FormatReal12(height) + u' ' + o +
               u' ' + FormatInt(0, 4) + u' ' + FormatInt(0, 10);
    }

    QString pointRecord(const PlotPoint& p, const QString& plotCode) const {
        return pointRecord(p.number, plotCode, p.origin, p.first, p.second, p.height);
    }

    // Chainage and offset refer to the base line, not to the map axes, so they are not exchanged
    // by axisOrder.
    static QString orthoRecord(const QString& name, const QString& plotCode, double chainage, double offset) {
        return QStringLiteral(" 5 ") + fixed(name, 12) + u' ' + fixed(plotCode, 10) + u' ' + FormatCoord(chainage) +
               QStringLiteral("  ") + FormatCoord(offset) + QStringLiteral("  ") + FormatReal12(0.0);
    }

    // Writes the base line's ends (51, 52) first, then the orthogonal points that refer to it, all
    // named by a running line number. Each stroke is a pair of records, digit 1 where it begins
    // and digit 9 where it ends.
    void lineRecords(const PlotLine& l, QStringList& out) {
        out << QStringLiteral("51 ") + m_points[l.start].number << QStringLiteral("52 ") + m_points[l.end].number;
        const QString name = QString::number(++m_lineCounter);
        // R marks the part next to an end the direction was observed from, X the part next to an
        // end without one. A measured distance changes the pair from RET/REX to AFS/AFX.
        const char* R = l.distanceKind == 1 ? "RET" : "AFS";
        const char* X = l.distanceKind == 1 ? "REX" : "AFX";
        auto ortho = [&](const char* object, char digit, double chainage, double offset = 0.0) {
            out << orthoRecord(name, code(object, digit), chainage, offset);
        };
        switch (l.directionKind) {
        case 0:
            ortho("AFX", '1', -1000);
            ortho("AFX", '9', -1100);
            break;
        case 1:
            ortho(R, '1', -1000);
            ortho(R, '9', -1100);
            break;
        // Direction from the start only: the line is split at -1050, midway between -1000 and
        // -1100, with R on the start's half and X on the other. The default case (3) mirrors this.
        case 2:
            ortho(R, '1', -1000);
            ortho(R, '9', -1050);
            ortho(X, '1', -1050);
            ortho(X, '9', -1100);
            break;
        default:
            ortho(X, '1', -1000);
            ortho(X, '9', -1050);
            ortho(R, '1', -1050);
            ortho(R, '9', -1100);
            break;
        }
        if (l.distanceKind != 1) {
            // A cross stroke at the line's middle, shown only when a distance was measured. A tick
            // length of 1.0 gives offsets from -5 to 5.
            ortho("AFS", '1', -1050, -5 * m_tick);
            ortho("AFS", '9', -1050, 5 * m_tick);
        }
    }

    // Needs both axes and the orientation, otherwise nothing is written. Steps of 10 degrees from
    // k = 0 to 36 bring the last point back to the first, which closes the curve.
    void ellipseRecords(const PlotPoint& p, QStringList& out) const {
        const double A = p.r1, B = p.r2;
        if (IsUndef(A) || IsUndef(B) || IsUndef(p.r3)) return;
        const double theta = AngleToRad(p.r3);
        for (int k = 0; k <= 36; ++k) {
            const double t = 10.0 * k * std::numbers::pi / 180.0;
            const double d = std::sqrt(A * A * std::sin(t) * std::sin(t) + B * B * std::cos(t) * std::cos(t));
            // The polar form of an ellipse with half-axes A and B. With A = 0.02, B = 0.01 and
            // scale 100, t = 0 gives d = 0.01 and r = 2.0, and t = 90 degrees gives d = 0.02 and r
            // = 1.0. When both axes are zero d is 0, and the test avoids the division.
            const double r = d > 0 ? m_scale * A * B / d : 0.0;
            out << pointRecord(QStringLiteral("-"), code("ELL", k < 36 ? '1' : '9', true), QStringLiteral("-"),
                               p.first + r * std::cos(t + theta), p.second + r * std::sin(t + theta), 0.0);
        }
    }

    // Not const, because lineRecords advances the line counter.
    QStringList records() {
        QStringList out;
        for (std::size_t i = 1; i <= m_fixedCount; ++i)
            if (m_points[i].used) out << pointRecord(m_points[i], code("FIX", '0'));
        for (std::size_t i = m_fixedCount + 1; i < m_points.size(); ++i) {
            if (m_points[i].used) out << pointRecord(m_points[i], code("NYT", '0'));
            // Outside the test on purpose of the loop's two outputs: a new point's ellipse does
            // not depend on whether an observation uses the point.
            ellipseRecords(m_points[i], out);
        }
        for (const PlotLine& l : m_lines)
            lineRecords(l, out);
        for (const Pair& p : m_pairs) {
            const PlotPoint& a = m_points[p.from];
            const PlotPoint& b = m_points[p.to];
            out << pointRecord(QStringLiteral("1"), code("NIV", '1'), a.origin, a.first, a.second, a.height);
            out << pointRecord(QStringLiteral("1"), code("NIV", '9'), b.origin, b.first, b.second, b.height);
        }
        for (const VectorLine& v : m_vectors) {
            const std::size_t from = findPoint(v.from).index, to = findPoint(v.to).index;
            if (!from || !to) continue;
            out << pointRecord(m_points[from], code("VEC", '1'));
            out << pointRecord(m_points[to], code("VEC", '9'));
        }
        return out;
    }

    // References to the caller's arguments; the writer is a temporary inside WriteNetworkPlot and
    // is gone before they are.
    const NetworkPlotInput& m_in;
    const SuiteTables& m_s;
    double m_scale = 100.0, m_tick = 1.0;
    // Set-ups, observations, pairs and lines keep indices into this table, so its entries must not
    // be moved or removed once observations are being read.
    std::vector<PlotPoint> m_points;
    std::size_t m_fixedCount = 0;
    std::vector<Setup> m_setups;
    std::vector<Observation> m_observations;
    std::vector<Pair> m_pairs;
    std::vector<VectorLine> m_vectors;
    std::vector<PlotLine> m_lines;
    int m_levellingLines = 0, m_vectorLines = 0, m_lineCounter = 0;
};

} // namespace

QString NetworkPlotPath(const SuiteTables& s) {
    return s.settingsFolder + QStringLiteral("/KVPPLOT.PAR");
}

QString ComposePlotCode(const QString& objectCode, QChar digit, const QString& extra, int codeSystemType) {
    const QString object = objectCode.trimmed();
    switch (codeSystemType) {
    case 3:
        return object + u'.' + digit;
    case 4: {
        // In system 4 the digits 8 and 9 both become 9 and are told apart by the second digit,
        // which replaces extra: 8 gives "AFX.99" and 9 gives "AFX.98". Other digits keep extra, as
        // in "AFX.10".
        const QChar d1 = digit == u'8' || digit == u'9' ? QChar(u'9') : digit;
        const QString d2 = digit == u'8' ? QStringLiteral("9") : digit == u'9' ? QStringLiteral("8") : extra;
        return object + u'.' + d1 + d2;
    }
    default:
        return object + digit + (extra == QStringLiteral("0") ? QString() : extra);
    }
}

NetworkPlotResult WriteNetworkPlot(const NetworkPlotInput& input, const SuiteTables& s) {
    return NetworkPlotWriter(input, s).run();
}

} // namespace kvp::shell
