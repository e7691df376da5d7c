/*
 * Derives new lines and points from existing objects: sideways copies and buffers, strokes at a
 * fixed spacing, and the pieces of a cutting line that lie inside an area. Copies and strokes are
 * appended at the list's tail through the drawing's current-value fields, while a cut also inserts
 * its crossings into the outline itself. Stroking and cutting share objPoints as working storage,
 * so each empties it before gathering and they cannot be interleaved. Only parallelCopyCommand
 * takes an undo copy here; callers of the other functions must see to it themselves.
 */
#include "editor/procedures/parallelcopy.h"

#include "common/data/codes.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/chainage.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/pointinpolygon.h"
#include "platform/debuglog.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kvp {

namespace {

const QString notALine = QStringLiteral("Kun liniefølger/flader");
constexpr double nearTolerance = 1e-6;
constexpr int maxCrossings = 99;
constexpr double samePlaceTolerance = 1e-6; // stroke marks closer than this are one point

struct Pos {
    double x = 0, y = 0;
};

// The segment P-N moved sideways by d, each end moved e outwards along it.
std::array<Pos, 2> offsetSegment(const punkttype& p, const punkttype& n, double d, double e) {
    // Positions are given as distance along P-N and distance sideways. For a segment of length 10
    // with e = 2 the ends lie at -2 and 12 along it; a negative d puts them on the other side.
    std::array<Pos, 2> o;
    const double length = Dist2D(p.xp, p.yp, n.xp, n.yp);
    PerpendicularPoint(o[0].x, o[0].y, p.xp, p.yp, n.xp, n.yp, -e, d);
    PerpendicularPoint(o[1].x, o[1].y, p.xp, p.yp, n.xp, n.yp, length + e, d);
    return o;
}

// Where the offset segments a and b meet; the end of a when they are parallel (a straight
// run through the vertex).
Pos corner(const std::array<Pos, 2>& a, const std::array<Pos, 2>& b) {
    const std::array<double, 4> X{a[0].x, a[1].x, b[0].x, b[1].x}, Y{a[0].y, a[1].y, b[0].y, b[1].y};
    Pos c;
    int flag = 0;
    LineIntersection(X, Y, c.x, c.y, flag);
    return flag == 0 ? c : a[1];
}

// A vertex of the copy, held outside the drawing until the whole shape is known.
struct NewVertex {
    Pos at;
    QString code;
    double z;
};

// Changes the digit in the code text and in gkod together, since both are read elsewhere and must
// agree. The base code and the second suffix character are kept.
void recode(punkttype& p, int32_t digit) {
    const CodeSuffix s = SplitPktnrSuffix(p.pkode);
    p.pkode = MakePktnr(PktnrBase(p.pkode), QChar(u'0' + digit), s.second);
    p.gkod = digit;
}

// newPoint takes its values from the cur fields, so they are all set first. curIRot and curGrp are
// not touched: a caller that needs particular values sets them before the call, as the stroking
// functions do.
punkttype* append(DrawingState& d, const QString& number, const QString& code, double x, double y, double z,
                  const QString& origin) {
    d.curPktnr = number;
    d.curPkode = code;
    d.curOprind = origin;
    d.curX = x;
    d.curY = y;
    d.curZ = z;
    punkttype* after = d.pointTail;
    return newPoint(d, after);
}

// Asked again for each vertex, so every number continues from the point appended just before it.
QString numberAfterLast(const DrawingState& d) {
    return d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
}

} // namespace

// On success first is changed to the first point of the copy; on refusal it is left alone. Callers
// that need the source again therefore pass a local pointer.
bool parallelCopy(DrawingState& d, punkttype*& first, bool extend, bool reverse, double distance) {
    punkttype* a = first;
    if (!a || !a->next) {
        dialogServices().ShowError(notALine);
        return false;
    }
    // The sign of distance only chooses the side, so the lengthening uses its absolute value.
    const double e = extend ? std::fabs(distance) : 0;
    // All vertices are worked out before any is appended, so every refusal below leaves the
    // drawing unchanged.
    std::vector<NewVertex> out;
    if (a->next->gkod == 9) {
        const auto o = offsetSegment(*a, *a->next, distance, e);
        out.push_back({o[0], a->pkode, a->zp});
        out.push_back({o[1], a->next->pkode, a->next->zp});
    } else {
        // The source is the run up to the first digit 8 or 9. Reaching the list's end without one
        // means it is neither a line nor an area.
        std::vector<const punkttype*> v;
        for (const punkttype* p = a; p; p = p->next) {
            v.push_back(p);
            if (p->gkod == 8 || p->gkod == 9) break;
        }
        const punkttype* last = v.back();
        if (last->gkod != 8 && last->gkod != 9) {
            dialogServices().ShowError(notALine);
            return false;
        }
        const std::size_t m = v.size();
        if (last->gkod == 9) {
            // The free ends come straight from the first and last offset segments. Each vertex
            // between them is placed where two neighbouring offset segments meet, so the segment
            // just computed is carried over as previous.
            std::array<Pos, 2> previous = offsetSegment(*v[0], *v[1], distance, e);
            out.push_back({previous[0], v[0]->pkode, v[0]->zp});
            for (std::size_t i = 0; i + 2 < m; ++i) {
                const auto next = offsetSegment(*v[i + 1], *v[i + 2], distance, e);
                out.push_back({corner(previous, next), v[i]->pkode, v[i]->zp});
                previous = next;
            }
            out.push_back({previous[1], last->pkode, last->zp});
        } else {
            // An area: the corners between consecutive offset sides around the ring, the last
            // at the first vertex, where the closing side meets the first side.
            const bool explicitlyClosed = Dist2D(last->xp, last->yp, a->xp, a->yp) < 0.01;
            // A repeated closing point is left out, as its side would have no length and no
            // direction. A square stored as five points gives a ring of 4.
            const std::size_t ring = explicitlyClosed ? m - 1 : m;
            if (ring < 3) {
                dialogServices().ShowError(notALine);
                return false;
            }
            for (std::size_t i = 0; i < ring; ++i) {
                const punkttype& p = *v[i];
                // The indices wrap round the ring: with four vertices, i = 3 uses the sides 3-0
                // and 0-1 and so gives the corner at vertex 0.
                const punkttype& n = *v[(i + 1) % ring];
                const punkttype& mm = *v[(i + 2) % ring];
                QString code = p.pkode;
                // The dropped closing point carried the end digit, so the last vertex that remains
                // is given digit 8; otherwise the copy would have no end.
                if (explicitlyClosed && i + 1 == ring) {
                    const CodeSuffix s = SplitPktnrSuffix(p.pkode);
                    code = MakePktnr(PktnrBase(p.pkode), QLatin1Char('8'), s.second);
                }
                out.push_back({corner(offsetSegment(p, n, distance, e), offsetSegment(n, mm, distance, e)), code,
                               p.zp});
            }
        }
    }
    // The codes keep their order while the positions are reversed, so the end digit still comes
    // last. With five vertices, 0 and 4 change places, then 1 and 3, and the middle one stays.
    if (reverse)
        for (std::size_t i = 0; i < out.size() / 2; ++i) std::swap(out[i].at, out[out.size() - 1 - i].at);
    const QString origin = getDefaultOrigin(d);
    punkttype* copyStart = nullptr;
    for (const NewVertex& nv : out) {
        punkttype* p = append(d, numberAfterLast(d), nv.code, nv.at.x, nv.at.y, nv.z, origin);
        if (!copyStart) copyStart = p;
    }
    first = copyStart;
    return true;
}

// Gives the number of copies made, 0 when a question is cancelled. A buffer counts as 2, one for
// each side.
int parallelCopyCommand(DrawingState& d, punkttype* first) {
    const std::optional<double> distance = inputReal(QStringLiteral(" Parallel afstand: "), 5, 9, 3);
    if (!distance) return 0;
    if (dialogServices().accept_win(QStringLiteral(" Buffer J/N ?"))) {
        // Taken only after the questions are answered, so a cancelled command makes no undo step.
        shellServices().copyUndoData(d, d.commandName);
        punkttype* p = first;
        if (!parallelCopy(d, p, true, false, *distance)) return 0;
        // The end of the first side becomes an ordinary line point, so the outline runs on into
        // the second side. That side is appended in reverse and ended with 8, which closes both
        // into one area. A line from 0 to 10 with distance 2 becomes a rectangle from -2 to 12, 4
        // wide.
        recode(*d.pointTail, 1);
        p = first;
        if (!parallelCopy(d, p, true, true, -*distance)) return 1;
        recode(*d.pointTail, 8);
        return 2;
    }
    const std::optional<int> count = inputInteger(QStringLiteral("Antal parallel-linjer"), 1);
    if (!count || *count < 1) return 0;
    shellServices().copyUndoData(d, d.commandName);
    int made = 0;
    for (int i = 1; i <= *count; ++i) {
        punkttype* p = first;
        // Each copy is made from the original object and not from the copy before. A distance of
        // 2.5 and a count of 3 give offsets 2.5, 5 and 7.5.
        if (!parallelCopy(d, p, false, false, i * *distance)) break;
        ++made;
    }
    return made;
}

namespace {

// Appends point p to the object gathered in objPoints; an area (or a ring of an area group,
// ending in 6) that began with a line point gets its closing entry made explicit, so that its
// last edge is stroked too.
void gatherStrokePoint(DrawingState& d, const punkttype& p, int32_t& startDigit, QString& objectCode) {
    // startDigit and objectCode belong to the caller and must live through all calls for one
    // object. They are set anew when objPoints is empty, so emptying it is what begins the next
    // object.
    const int32_t dg = p.gkod;
    if (dg != 1 && dg != 2 && dg != 3 && dg != 6 && dg != 8 && dg != 9) return;
    if (d.objPoints.empty()) {
        startDigit = dg;
        objectCode = p.pkode;
    }
    coord_type c;
    c.xp = p.xp;
    c.yp = p.yp;
    c.zp = p.zp;
    c.kod = dg;
    appendObjPoint(d, c);
    // An entry begins a ring when it is the first of all or follows a 6.
    const bool ringStart = d.objPoints.size() == 1 || d.objPoints[d.objPoints.size() - 2].kod == 6;
    if (ringStart) startDigit = dg;
    // Digits 1, 1, 1, 8 become 1, 1, 1, 1, 8, the last entry lying at the first one's position. A
    // ring of a single point is left as it is.
    if ((dg == 8 || dg == 6) && startDigit == 1 && !ringStart) {
        d.objPoints.back().kod = 1;
        std::size_t first = d.objPoints.size() - 1;
        while (first > 0 && d.objPoints[first - 1].kod != 6)
            --first;
        // A copy, so that giving it the end digit leaves the ring's first entry unchanged.
        coord_type closing = d.objPoints[first];
        closing.kod = dg;
        appendObjPoint(d, closing);
    }
}

// Strokes the object gathered in objPoints into new points and empties objPoints. lastGiven
// is the number given last to a vertex of the source ("#"); with ringEnds a ring gathered
// alone (its last entry 6) ends in 6. Gives the number of points added.
int strokeGathered(DrawingState& d, const StrokeOptions& o, const QString& objectCode, QString& lastGiven,
                   const QString& origin, bool ringEnds) {
    platform::logWrite(QStringLiteral("StrokeSelected coordantal ") + QString::number(d.objPoints.size()));
    // The last entry is not examined, because no segment starts there.
    bool curved = false;
    for (std::size_t i = 0; i + 1 < d.objPoints.size(); ++i)
        curved = curved || d.objPoints[i].kod == 2 || d.objPoints[i].kod == 3;
    int added = 0;
    if (d.objPoints.size() >= 2 && (curved || !o.onlyArcs)) {
        const int32_t lastDigit = d.objPoints.back().kod;
        chainageMarks(d, o.minPoints, o.use3D, o.distance);
        const QString base = o.keepCodes ? PktnrBase(objectCode) : d.activeCode;
        const std::vector<coord_type>& marks = d.stationMarks;
        // A vertex at a multiple of the distance is marked twice (the label and the vertex):
        // one point there, the vertex's where it is kept, so no segment of length 0 is made.
        std::vector<std::size_t> kept;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const bool vertex = marks[i].pktnr == QLatin1String("#");
            // With onlyNew the source's vertices are left out, except a final one, which is needed
            // to end the object.
            if (vertex && o.onlyNew && i + 1 < marks.size()) continue;
            if (!kept.empty() && Dist2D(marks[kept.back()].xp, marks[kept.back()].yp, marks[i].xp, marks[i].yp) <
                                     samePlaceTolerance) {
                // The vertex takes the label's place. With spacing 5 and a vertex at 10, the marks
                // 5, 10, # become 5, #.
                if (vertex) kept.back() = i;
                continue;
            }
            kept.push_back(i);
        }
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const coord_type& mark = marks[kept[k]];
            // Judged on the kept marks, so the end digit goes to a point that is really made.
            const bool isLast = k + 1 == kept.size();
            const bool vertex = mark.pktnr == QLatin1String("#");
            QString number = mark.pktnr;
            // Source vertices are numbered on from lastGiven, which passes back to the caller for
            // its next object. The other marks use their own label as point number.
            if (vertex) {
                number = lastGiven.isEmpty() ? QStringLiteral("1") : nextPointNumber(d, lastGiven, false);
                lastGiven = number;
            }
            const QChar digit = o.asPoints                             ? QLatin1Char('0')
                                : isLast && ringEnds && lastDigit == 6 ? QLatin1Char('6')
                                : isLast ? (lastDigit == 8 ? QLatin1Char('8') : QLatin1Char('9'))
                                                                       : QLatin1Char('1');
            // Each point gets its mark's rotation, which is why the callers save curIRot and
            // restore it afterwards.
            d.curIRot = mark.irot;
            append(d, number, MakePktnr(base, digit, QLatin1Char('0')), mark.xp, mark.yp, mark.zp, origin);
            ++added;
        }
    }
    // Done even when nothing was stroked, or the skipped object's points would become part of the
    // next one.
    clearObjPoints(d);
    return added;
}

} // namespace

int strokeSelected(DrawingState& d, const StrokeOptions& o) {
    // The points are listed before stroking starts, so the ones appended meanwhile are not walked.
    std::vector<punkttype*> originals;
    for (punkttype* p = d.pointHead; p; p = p->next) originals.push_back(p);
    const int32_t savedRotation = d.curIRot;
    d.curGrp = o.group;
    clearObjPoints(d);
    int32_t startDigit = -1;
    QString objectCode;
    QString lastGiven = d.pointTail ? d.pointTail->pktnr : QString();
    int added = 0;
    const QString origin = getDefaultOrigin(d);
    for (const punkttype* p : originals) {
        if (!p->selected || p->slettet != 0) continue;
        gatherStrokePoint(d, *p, startDigit, objectCode);
        if (p->gkod == 8 || p->gkod == 9) added += strokeGathered(d, o, objectCode, lastGiven, origin, false);
    }
    d.curIRot = savedRotation;
    d.curGrp = 0;
    return added;
}

int strokeObject(DrawingState& d, const std::vector<punkttype*>& object, const StrokeOptions& o) {
    const int32_t savedRotation = d.curIRot;
    d.curGrp = o.group;
    clearObjPoints(d);
    int32_t startDigit = -1;
    QString objectCode;
    // Numbering goes on from the number kept by an earlier call, and from the list's tail only
    // when there is none.
    QString lastGiven = d.lastNewPktnr.isEmpty() && d.pointTail ? d.pointTail->pktnr : d.lastNewPktnr;
    StrokeOptions every = o;
    every.onlyArcs = false; // the user picked this object to have it stroked
    const QString origin = getDefaultOrigin(d);
    int added = 0;
    // Each ring of an area group is stroked by itself: no points on the step between rings.
    for (const punkttype* p : object) {
        if (p->slettet != 0) continue;
        gatherStrokePoint(d, *p, startDigit, objectCode);
        if (p->gkod == 6) added += strokeGathered(d, every, objectCode, lastGiven, origin, true);
    }
    // Strokes what is left after the last 6, such as the final ring or a plain line.
    if (!d.objPoints.empty()) added += strokeGathered(d, every, objectCode, lastGiven, origin, true);
    // The number is kept for the next call only when points were really added.
    if (added > 0) d.lastNewPktnr = lastGiven;
    d.curIRot = savedRotation;
    return added;
}

// Sorts the records first to last, both included; a range outside the vector or with fewer than
// two records is left alone. Records at equal distance keep their order.
void sortByDistance(int first, int last, std::vector<CutRecord>& records) {
    if (first < 0 || last >= int(records.size()) || first >= last) return;
    std::stable_sort(records.begin() + first, records.begin() + last + 1,
                     [](const CutRecord& a, const CutRecord& b) { return a.distance < b.distance; });
}

// Cuts the outline at first by the line between the two picked positions. Every crossing becomes a
// vertex of the outline, and the stretches of the line inside the area are added as separate
// lines. Gives the number of crossings; with none, no line is added.
int cutAreaByLine(DrawingState& d, punkttype* first) {
    if (!first) return 0;
    const double sx = d.pickX1, sy = d.pickY1, ex = d.pickX2, ey = d.pickY2;
    const double cutLength = Dist2D(sx, sy, ex, ey);
    // Written as a negation so that a length that is not a number is refused too.
    if (!(cutLength > 0)) return 0;
    // The cut's start is record 0, so a size of 1 later means that nothing was crossed.
    std::vector<CutRecord> records{{sx, sy, 0, 0}};
    clearObjPoints(d);
    const auto keep = [&](const punkttype& p) {
        coord_type c;
        c.xp = p.xp;
        c.yp = p.yp;
        c.zp = p.zp;
        c.kod = p.gkod;
        appendObjPoint(d, c);
    };
    punkttype* ringStart = first;
    int32_t previous = -1;
    // A last digit of 8 ends the walk once its closing side has been tested, and so does the 99th
    // crossing.
    for (punkttype* p = first; p && previous != 8 && int(records.size()) <= maxCrossings;) {
        keep(*p);
        const int32_t dg = p->gkod;
        punkttype* n = dg == 8 ? ringStart : dg == 6 || dg == 9 || dg == 0 ? nullptr : p->next;
        punkttype* handled = p;
        if (n) {
            const double segment = Dist2D(p->xp, p->yp, n->xp, n->yp);
            const std::array<double, 4> X{sx, ex, p->xp, n->xp}, Y{sy, ey, p->yp, n->yp};
            double ix = 0, iy = 0;
            int flag = 0;
            LineIntersection(X, Y, ix, iy, flag);
            const double fromP = Dist2D(ix, iy, p->xp, p->yp), fromN = Dist2D(ix, iy, n->xp, n->yp);
            // The intersection is known to lie on the endless line, so being nearer to both ends
            // than the cut is long places it between them. On a cut of 10, a point 12 from the
            // start and 2 from the end is rejected.
            const bool onCut = Dist2D(ix, iy, sx, sy) < cutLength && Dist2D(ix, iy, ex, ey) < cutLength;
            // A vertex on the cut is recorded from the segment that starts there; the segment
            // ending there is excluded by the fromN test below, so it is not counted twice.
            if (flag == 0 && onCut && fromP <= nearTolerance) {
                records.push_back({p->xp, p->yp, p->zp, 0}); // through the vertex
            } else if (flag == 0 && onCut && fromP < segment && fromN < segment && fromN > nearTolerance) {
                // Height is interpolated along the segment: from 10 to 14 over a length of 8, a
                // crossing 2 from P gets 11. If either height is missing, so is the result.
                const double z = IsUndef(p->zp) || IsUndef(n->zp) ? undefReal
                                                                   : p->zp + (n->zp - p->zp) * fromP / segment;
                d.curPktnr = nextPointNumber(d, p->pktnr, false);
                // Must be read before P is recoded below: on the closing side the new point
                // inherits digit 8 and P then becomes 1.
                d.curPkode = p->pkode;
                d.curOprind = p->oprind;
                d.curX = ix;
                d.curY = iy;
                d.curZ = z;
                punkttype* after = p;
                punkttype* inserted = newPoint(d, after);
                if (dg == 8) {
                    // On the closing side: the area now ends at the crossing.
                    recode(*p, 1);
                    // P was already copied with its old digit, so the copy is corrected too;
                    // otherwise the ring would end before the crossing.
                    d.objPoints.back().kod = 1;
                }
                keep(*inserted);
                records.push_back({ix, iy, z, 0});
                // The walk goes on after the inserted point, so the rest of the split segment is
                // not tested again.
                handled = inserted;
            }
        }
        previous = handled->gkod;
        if (dg == 6) ringStart = handled->next;
        p = handled->next;
    }
    if (records.size() == 1) return 0;
    const int crossings = int(records.size()) - 1;
    records.push_back({ex, ey, 0, 0});
    // Crossings were found in outline order. Their distance from the start puts them in order
    // along the cut, with the cut's end last.
    for (CutRecord& r : records) r.distance = Dist2D(r.x, r.y, sx, sy);
    sortByDistance(0, int(records.size()) - 1, records);

    // The outline closed explicitly for the inside test.
    coord_type closing;
    closing.xp = ringStart->xp;
    closing.yp = ringStart->yp;
    closing.kod = 8;
    appendObjPoint(d, closing);
    const bool startInside = pointInPolygonRings(d, int(d.objPoints.size()), sx, sy);
    // Inside and outside alternate at the crossings. A start outside with two crossings gives
    // records 0 to 3, and only 1-2 is drawn; a start inside with one crossing draws 0-1.
    for (std::size_t k = startInside ? 0 : 1; k + 1 < records.size(); k += 2) {
        addCodedPoint(d, QLatin1Char('1'), QStringLiteral("-"), records[k].x, records[k].y, records[k].z);
        addCodedPoint(d, QLatin1Char('9'), QStringLiteral("-"), records[k + 1].x, records[k + 1].y, records[k + 1].z);
    }
    return crossings;
}

} // namespace kvp
