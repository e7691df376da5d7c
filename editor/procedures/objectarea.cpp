/*
 * Measures areas, perimeters and lengths from the drawing's points and turns a clicked polygon
 * into a new object. Vertices come either from the auxiliary list or from the parallel polygon
 * arrays in DrawingState, and both are converted to MeasureVertex before measureVertices does the
 * arithmetic. That function needs the chord polygon's sign before it can measure an arc, so it
 * walks the vertices twice. The procedures that use the auxiliary list empty it when they finish
 * or refuse. polygonCentroid works on the arrays collectObjectPolygon fills and may reverse their
 * order.
 */
#include "editor/procedures/objectarea.h"

#include "common/data/codes.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/search.h"
#include "platform/debuglog.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace kvp {

namespace {

constexpr double pi = std::numbers::pi;

const QString tooFewPoints = QStringLiteral("For få punkter defineret !");
const QString squareMetres = QStringLiteral(" m") + QChar(0x00B2);

// The field width has no effect after trimming: 7 gives "7", while a number wider than five digits
// is kept whole.
QString formatCount(int n) {
    return QString::asprintf("%5d", n).trimmed();
}

QString formatLength(double v) {
    return QString::asprintf("%12.3f", v).trimmed();
}

// Result lines go to the log without their leading blanks; the information window shows
// them as built, one per "#".
void reportLines(const QStringList& lines) {
    for (const QString& l : lines) {
        int i = 0;
        while (i < l.size() && l.at(i) == QLatin1Char(' '))
            ++i;
        dialogServices().writeResultLine(l.mid(i), 0);
    }
    commandServices().info_win(lines.join(QLatin1Char('#')));
}

bool shown(const punkttype& p) {
    return p.vis && p.scaleOK;
}

// 8 closes an area and 9 an open line, as addAuxAsObject writes them; 0 ends an object too, so a
// point with digit 0 that follows an end forms an object by itself.
bool endsObject(int32_t digit) {
    return digit == 0 || digit == 8 || digit == 9;
}

// A digit outside 0 to 9 becomes '0', which keeps the character arithmetic within the ten digit
// characters.
QChar digitChar(int32_t digit) {
    return digit >= 0 && digit <= 9 ? QChar(QLatin1Char(char('0' + digit))) : QChar(QLatin1Char('0'));
}

// An indexed copy lets the measuring code look at the vertices before and after the current one,
// which the singly linked list cannot do backwards.
std::vector<MeasureVertex> auxVertices(const DrawingState& d) {
    std::vector<MeasureVertex> v;
    for (const punkttype* p = d.auxHead; p; p = p->next)
        v.push_back(MeasureVertex{p->xp, p->yp, p->zp, p->gkod});
    return v;
}

// Arc middle points: a 3 with a next vertex of another digit, never the first vertex (an
// arc needs the vertex before it as its start).
std::vector<bool> arcMiddles(std::span<const MeasureVertex> v) {
    std::vector<bool> middle(v.size(), false);
    // Writing the bound as i + 1 < size avoids the unsigned wrap that size - 1 would give for an
    // empty list. With digits 1 3 3 1 only index 2 is a middle: index 1 is followed by another 3
    // and so stays a corner, the start of that arc.
    for (std::size_t i = 1; i + 1 < v.size(); ++i)
        middle[i] = v[i].digit == 3 && v[i + 1].digit != 3;
    return middle;
}

double heightDifference(const MeasureVertex& a, const MeasureVertex& b) {
    // A missing height counts as level, so the 3D length of such a piece equals its plan length.
    if (a.z == undefReal || b.z == undefReal) return 0;
    return b.z - a.z;
}

} // namespace

// --- Polygon arrays -----------------------------------------------------------------------------

void clearPolygon(DrawingState& d) {
    // The five arrays are parallel, with index i naming the same vertex in each, so they have to
    // be emptied and extended together.
    d.polyX.clear();
    d.polyY.clear();
    d.polyDigit.clear();
    d.polySeg.clear();
    d.polyCell.clear();
}

void appendPolygonVertex(DrawingState& d, double x, double y, QChar digit, int32_t segment, int32_t cell) {
    d.polyX.push_back(x);
    d.polyY.push_back(y);
    d.polyDigit.push_back(digit);
    d.polySeg.push_back(segment);
    d.polyCell.push_back(cell);
}

// Adds the trapezoids between each edge and the y axis. The closed rectangle (0,0) (2,0) (2,1)
// (0,1) (0,0) gives 0 + 2 + 0 + 0 = 2, and the reverse order gives -2. Fewer than two entries give
// 0.
double signedAreaSum(std::span<const double> x, std::span<const double> y) {
    const std::size_t n = std::min(x.size(), y.size());
    double s = 0;
    for (std::size_t i = 1; i < n; ++i)
        s += (x[i - 1] + x[i]) * (y[i] - y[i - 1]) / 2;
    return s;
}

double polygonAreaSum(const DrawingState& d, int count) {
    // A negative count must become 0 before the cast; as an unsigned value it would turn huge and
    // select the whole array.
    const std::size_t n = std::min<std::size_t>(std::size_t(std::max(count, 0)), d.polyX.size());
    return signedAreaSum(std::span<const double>(d.polyX.data(), n), std::span<const double>(d.polyY.data(), n));
}

// --- Measuring ----------------------------------------------------------------------------------

ArcMeasure arcSegment(double ax, double ay, double px, double py, double nx, double ny, bool chordSumNegative) {
    ArcMeasure m;
    const std::array<double, 3> X{ax, px, nx}, Y{ay, py, ny};
    double cx = 0, cy = 0, r = 0;
    int flag = 0;
    Circle3Points(X, Y, cx, cy, r, flag);
    if (flag != 0) {
        // Three points on one line: a straight piece.
        m.length = Dist2D(ax, ay, nx, ny);
        return m;
    }
    m.circle = true;
    m.radius = r;

    // The sign tells on which side of the chord from A to N the middle point lies. Taking the sine
    // makes the test independent of a jump of 2π between the two directions.
    double s = std::sin(Direction(px - ax, py - ay) - Direction(nx - ax, ny - ay)) > 0 ? -1 : 1;
    if (chordSumNegative) s = -s;
    // This is the angle at P between the two ends. It is obtuse for an arc under a half circle and
    // acute for one over it; the second test catches an acute angle that appears as its complement
    // to 2π. At exactly π/2 the arc is a half circle and k stays 1.
    const double atMiddle = std::fabs(Direction(nx - px, ny - py) - Direction(ax - px, ay - py));
    const double k = (atMiddle < pi / 2 || atMiddle > 3 * pi / 2) ? -1 : 1; // -1: over a half circle
    // The difference between the two radius directions may be the arc's angle or the rest of the
    // circle, and k picks the right one: a difference of π/2 stays π/2 when k is 1 but becomes
    // 3π/2 when k is -1.
    double theta = std::fabs(Direction(nx - cx, ny - cy) - Direction(ax - cx, ay - cy));
    if (theta > pi && k > 0) theta = 2 * pi - theta;
    if (theta < pi && k < 0) theta = 2 * pi - theta;
    const double c = Dist2D(ax, ay, nx, ny) / 2;
    // Area of the triangle between the chord and the centre, negative for an arc over a half
    // circle so that the subtraction below adds it. A quarter arc with r = 1 gives π/4 - 0.5,
    // about 0.285. The max stops rounding from giving a negative root when the chord is a
    // diameter.
    const double triangle = k * c * std::sqrt(std::max(0.0, r * r - c * c));

    m.angle = theta;
    m.segment = s * std::fabs(r * r * theta / 2 - triangle);
    m.length = r * theta;
    return m;
}

ObjectMeasure measureVertices(std::span<const MeasureVertex> v) {
    ObjectMeasure m;
    if (v.empty()) return m;
    const std::vector<bool> middle = arcMiddles(v);

    // The chord polygon first: its sense decides on which side an arc adds.
    std::vector<double> cx, cy;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (middle[i]) continue;
        cx.push_back(v[i].x);
        cy.push_back(v[i].y);
    }
    m.chordSum = signedAreaSum(cx, cy);

    std::size_t a = 0; // the previous corner
    bool arcEnd = false;
    // An arc is measured in full when its middle point is reached, from corner a to the vertex
    // after it. The corner a stays put for that step, and arcEnd makes the next step skip the
    // chord, which would otherwise be counted on top of the arc.
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (middle[i]) {
            const MeasureVertex& n = v[i + 1];
            const ArcMeasure arc = arcSegment(v[a].x, v[a].y, v[i].x, v[i].y, n.x, n.y, m.chordSum < 0);
            m.segments += arc.segment;
            m.length += arc.length;
            // The arc is treated as rising evenly along its length: an arc of 3 m that climbs 4 m
            // counts as 5 m.
            m.length3D += std::hypot(arc.length, heightDifference(v[a], n));
            m.hasArc = true;
            arcEnd = true;
            continue;
        }
        if (!arcEnd) {
            m.length += Dist2D(v[a].x, v[a].y, v[i].x, v[i].y);
            m.length3D += Dist3D(v[a].x, v[a].y, v[a].z, v[i].x, v[i].y, v[i].z);
        }
        arcEnd = false;
        a = i;
    }
    // The segments already carry their sign relative to the polygon's sense, so only the chord sum
    // loses its sign. A 2 by 2 square with a half circle of radius 1 bulging out of one side gives
    // 4 + 1.571.
    m.area = std::fabs(m.chordSum) + m.segments;
    return m;
}

ObjectMeasure measurePolygon(const DrawingState& d, int count) {
    const std::size_t n = std::min<std::size_t>(std::size_t(std::max(count, 0)), d.polyX.size());
    std::vector<MeasureVertex> v(n);
    for (std::size_t i = 0; i < n; ++i) {
        // A vertex without a stored digit is read as 1, and a character that is no digit as 0;
        // measureVertices treats both as corners.
        const QChar c = i < d.polyDigit.size() ? d.polyDigit[i] : QChar(QLatin1Char('1'));
        v[i] = MeasureVertex{d.polyX[i], d.polyY[i], undefReal, c.isDigit() ? c.digitValue() : 0};
    }
    return measureVertices(v);
}

// --- The procedures -----------------------------------------------------------------------------

void areaOfDrawnPolygon(DrawingState& d) {
    DialogServices& dlg = dialogServices();
    if (d.auxCount < 4) {
        dlg.ShowError(tooFewPoints);
        return;
    }
    d.commandName = QStringLiteral("Arealberegning");
    dlg.writeResultHeading(d.commandName);

    // The first point takes part in the sum but is not written to the log, since the loop starts
    // at its successor; the count reported below leaves out one entry in the same way.
    const punkttype* first = d.auxHead;
    double sum = 0;
    const punkttype* last = first;
    for (const punkttype* p = first->next; p; p = p->next) {
        dlg.writeResultPoint(QStringLiteral("Pkt.: "), p->pktnr, p->xp, p->yp, p->zp);
        sum += (last->xp + p->xp) * (p->yp - last->yp) / 2;
        last = p;
    }
    // The closing edge back to the first point. It adds nothing when the last entry already
    // repeats the first, because the y difference is then 0.
    sum += (last->xp + first->xp) * (first->yp - last->yp) / 2;

    const QString count = QStringLiteral(" Antal = ") + formatCount(d.auxCount - 1);
    const QString area = QStringLiteral(" Areal = ") + formatLength(std::fabs(sum)) + squareMetres;
    dlg.writeResultLine(count.trimmed(), 0);
    dlg.writeResultLine(area.trimmed(), 0);
    if (dlg.accept_2(count, area, QStringLiteral(" Opret ny flade J/N ?"))) {
        // The undo copy has to be taken before the new object changes the drawing. The auxiliary
        // list is released only after that, since addAuxAsObject reads it.
        shellServices().copyUndoData(d, QStringLiteral("Arealberegning"));
        addAuxAsObject(d, 2, 1);
    }
    freePointBuffer(d);
}

void get_areal_objekt(DrawingState& d, int kind, const punkttype* picked, bool& ok) {
    DialogServices& dlg = dialogServices();
    ok = true;
    platform::logWrite(QStringLiteral("get_areal_objekt ENTER"));
    // No picked point, or one with digit 0, ends the call without a message and with ok still
    // true.
    if (!picked || picked->gkod == 0) return;

    freePointBuffer(d);
    d.commandName = QStringLiteral("Arealberegning (flade)");
    dlg.writeResultHeading(d.commandName);
    if (dlg.resultLogActive()) {
        const std::optional<QString> heading =
            dlg.InputText(QStringLiteral(" "), QStringLiteral("Overskrift til Resultat fil"));
        // Cancelling the heading only sets ok to false; the object is still measured and reported.
        ok = heading.has_value();
        if (heading) dlg.writeResultLine(*heading, 0);
    }

    const bool closed = getSelectObject(d, picked);
    platform::logWrite(QStringLiteral("get_areal_objekt newantal=") + QString::number(d.auxCount));
    // Each refusal after the object has been loaded goes through here, so the auxiliary list does
    // not stay filled behind an error message.
    const auto refuse = [&](const QString& message) {
        dlg.ShowError(message);
        freePointBuffer(d);
    };
    if (kind == 1 && !closed) return refuse(QStringLiteral("Areal skal være en flade !"));
    // An area repeats its first vertex at the end, so a triangle has 4 entries and 3 or fewer
    // enclose nothing.
    if (kind == 1 && d.auxCount <= 3) return refuse(tooFewPoints);

    const std::vector<MeasureVertex> v = auxVertices(d);
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i].digit == 2)
            return refuse(QStringLiteral(
                "Der må ikke være spline-kurver i objekt, Benyt evt. stroke-funktion !"));
        if (kind == 1 && i + 2 < v.size() && v[i].digit == 3 && v[i + 1].digit == 3 && v[i + 2].digit == 3)
            return refuse(QStringLiteral(
                "Der må ikke være forbundne cirkel-buer i flade, Benyt evt. stroke-funktion !"));
    }

    ObjectMeasure m;
    // Four vertices with digit 3 on the second are measured as a full circle through the first
    // three, not as an arc. Heights are ignored here: a radius of 10 gives 62.832 for both lengths
    // and an area of 314.159.
    if (v.size() == 4 && v[1].digit == 3) {
        dlg.writeResultLine(QStringLiteral("Cirkel"), 0);
        const std::array<double, 3> X{v[0].x, v[1].x, v[2].x}, Y{v[0].y, v[1].y, v[2].y};
        double cx = 0, cy = 0, r = 0;
        int flag = 0;
        Circle3Points(X, Y, cx, cy, r, flag);
        m.area = pi * r * r;
        m.length = m.length3D = 2 * pi * r;
        m.hasArc = true;
    } else {
        for (const punkttype* p = d.auxHead; p; p = p->next) {
            const QString next = p->next ? QString(digitChar(p->next->gkod)) : QStringLiteral("0");
            platform::logWrite(QStringLiteral("Pkt.: ") + p->pktnr);
            dlg.writeResultPoint(QStringLiteral("Pkt.: "), p->pktnr, p->xp, p->yp, p->zp);
            platform::logWrite(QStringLiteral("kod.: ") + digitChar(p->gkod));
            platform::logWrite(QStringLiteral("nextkod.: ") + next);
            if (next == QLatin1String("3")) dlg.writeResultLine(QStringLiteral("Cirkelbue"), 0);
        }
        m = measureVertices(v);
    }
    platform::logWrite(QStringLiteral("mark_sel_line ENTER"));

    QStringList lines;
    const int n = int(v.size());
    if (kind == 1) {
        // The repeated closing vertex of an area is left out of the count, while a line counts
        // each vertex.
        lines << QStringLiteral(" Antal     = ") + formatCount(n - 1)
              << QStringLiteral(" Omkreds   = ") + formatLength(m.length) + QStringLiteral(" m")
              << QStringLiteral(" Areal     = ") + formatLength(m.area) + squareMetres;
    } else {
        lines << QStringLiteral(" Antal     = ") + formatCount(n)
              << QStringLiteral(" Længde    = ") + formatLength(m.length) + QStringLiteral(" m")
              << QStringLiteral(" 3D længde = ") + formatLength(m.length3D) + QStringLiteral(" m");
    }
    reportLines(lines);
    freePointBuffer(d);
}

int collectObjectPolygon(DrawingState& d, const punkttype* picked, int& pickedIndex) {
    clearPolygon(d);
    pickedIndex = -1;
    int32_t object = 0;
    // Starting with an end digit makes the first shown point open object 1. With shown digits 1 1
    // 9 1 1 8, the first three points are object 1 and the rest object 2; hidden points do not
    // affect the numbering.
    int32_t previous = 9;
    QChar lastDigit;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!shown(*p)) continue;
        if (endsObject(previous)) ++object;
        if (object > d.objectCounter) break;
        if (object == d.objectCounter) {
            // The array size before the append is the index this vertex is about to get.
            if (p == picked) pickedIndex = int(d.polyX.size());
            lastDigit = digitChar(p->gkod);
            appendPolygonVertex(d, p->xp, p->yp, lastDigit);
        }
        previous = p->gkod;
    }
    if (!d.polyX.empty()) appendPolygonVertex(d, d.polyX.front(), d.polyY.front(), lastDigit);
    const int count = int(d.polyX.size());
    if (count <= 3) {
        dialogServices().ShowError(tooFewPoints);
        return count;
    }
    const ObjectMeasure m = measurePolygon(d, count);
    reportLines({QStringLiteral(" Antal   = ") + formatCount(count - 1),
                 QStringLiteral(" Omkreds = ") + formatLength(m.length) + QStringLiteral(" m"),
                 QStringLiteral(" Areal   = ") + formatLength(m.area) + squareMetres});
    return count;
}

bool polygonCentroid(DrawingState& d, int count, double& x, double& y) {
    const int m = std::min<int>(count, int(d.polyX.size()));
    if (m < 3) return false;
    // Reversal changes what an index means: with m = 5, the vertex at index 1 moves to index 3, so
    // a pickedIndex obtained earlier has to be converted. A closed polygon stays closed, as its
    // first and last entries are equal.
    if (polygonAreaSum(d, m) < 0) {
        for (int i = 0; i < m / 2; ++i) {
            const auto a = std::size_t(i), b = std::size_t(m - 1 - i);
            std::swap(d.polyX[a], d.polyX[b]);
            std::swap(d.polyY[a], d.polyY[b]);
            if (b < d.polyDigit.size()) std::swap(d.polyDigit[a], d.polyDigit[b]);
            if (b < d.polySeg.size()) std::swap(d.polySeg[a], d.polySeg[b]);
            if (b < d.polyCell.size()) std::swap(d.polyCell[a], d.polyCell[b]);
        }
    }
    const double x0 = d.polyX[0], y0 = d.polyY[0];
    double sx = 0, sy = 0, total = 0;
    for (int i = 1; i <= m - 2; ++i) {
        const auto j = std::size_t(i);
        const double xi = d.polyX[j], yi = d.polyY[j], xn = d.polyX[j + 1], yn = d.polyY[j + 1];
        // Signed area of the fan triangle from vertex 0, negative for counter-clockwise order:
        // (0,0) (1,0) (0,1) gives -0.5. The sign cancels in the division by total, and triangles
        // outside a concave polygon cancel against the others.
        const double t = ((yi - y0) * (xn - x0) - (yn - y0) * (xi - x0)) / 2;
        sx += t * (x0 + xi + xn) / 3;
        sy += t * (y0 + yi + yn) / 3;
        total += t;
    }
    // Leaving here keeps x and y untouched and avoids dividing by zero.
    if (total == 0) return false;
    x = sx / total;
    y = sy / total;
    return true;
}

void addAuxAsObject(DrawingState& d, int endKind, int renumber) {
    const QChar endDigit = QLatin1Char(endKind == 1 ? '9' : '8');
    d.curPkode = MakePktnr(d.activeCode, QLatin1Char('1'), QLatin1Char('0'));
    // Records are handed to newPoint through the cur fields, whose earlier values are not put
    // back. The last record swaps digit 1 for the end digit, so a list of one record gets the end
    // digit at once.
    for (const punkttype* r = d.auxHead; r; r = r->next) {
        if (!r->next) d.curPkode = MakePktnr(d.activeCode, endDigit, QLatin1Char('0'));
        // The number follows the drawing's tail as it stands for this record, so the numbers run
        // on as points are appended; an empty drawing starts at "1".
        if (renumber == 1)
            d.curPktnr = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
        else
            d.curPktnr = r->pktnr;
        d.curOprind = getDefaultOrigin(d);
        d.curX = r->xp;
        d.curY = r->yp;
        d.curZ = r->zp;
        punkttype* after = d.pointTail;
        newPoint(d, after);
    }
}

} // namespace kvp
