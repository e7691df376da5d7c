/*
 * Adds points, texts, info lines and base-line relations to the linked lists of DrawingState,
 * works out point numbers, and deletes and restores points and texts. The figure procedures fill
 * the cur fields and call newPoint once per corner, numbering on from the list's tail, so the
 * order of calls decides the numbers. Auxiliary points and points read from text lines are built
 * without newPoint. Points and texts share one deletion counter, which undeleteLast steps back.
 * Info lines open sequences that later points and texts refer to.
 */
#include "editor/procedures/creation.h"

#include "common/data/codes.h"
#include "common/data/fieldreaders.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/geometry/plane_geometry.h"
#include "common/geometry/projection_scale.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/drawingservices.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <span>

namespace kvp {

namespace {

// Digits plus one, leading zeros dropped first ("0009" gives "10"); any length.
QString incrementDigits(const QString& digits) {
    QString s = digits;
    // One digit is kept, so "000" becomes "0" and then "1".
    while (s.size() > 1 && s.front() == QLatin1Char('0'))
        s.remove(0, 1);
    // Carries from the right: in "199" both nines turn to 0 and the 1 becomes 2, giving "200".
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        if (s[i] != QLatin1Char('9')) {
            s[i] = QChar(s[i].unicode() + 1);
            return s;
        }
        s[i] = QLatin1Char('0');
    }
    // Reached when the carry runs off the front: "99" has become "00" and gives "100". An empty
    // string gives "1".
    return QLatin1Char('1') + s;
}

bool allDigits(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// n + 1 for a whole number with an optional sign; false when t is not one.
bool incrementWholeNumber(const QString& t, QString& result) {
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    if (!whole.match(t).hasMatch()) return false;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    // The guard keeps n + 1 from overflowing. A number at or beyond the top of the range goes on
    // to the digit-by-digit increment below.
    if (ok && n < std::numeric_limits<qlonglong>::max()) {
        result = QString::number(n + 1);
        return true;
    }
    // Adding one to the digits of a negative number would move it away from zero, so one too long
    // for qlonglong is refused here.
    if (t.front() == QLatin1Char('-')) return false;
    result = incrementDigits(t.front() == QLatin1Char('+') ? t.mid(1) : t);
    return true;
}

void deselect(DrawingState& d, bool& selected) {
    // The count falls only when the flag was set, so deselecting twice does not count twice.
    if (!selected) return;
    selected = false;
    d.selCount = std::max(0, d.selCount - 1);
}

int32_t digitValue(QChar c) {
    return c.isDigit() ? c.digitValue() : 0;
}

// The figure procedures: origin, numbers from the last point, one point per position.
void appendFigure(DrawingState& d, std::span<const FigurePoint> points, std::span<const char> digits) {
    // digits must hold at least as many entries as points, since both are read with the same index
    // and no check.
    d.curOprind = getDefaultOrigin(d);
    d.curPktnr = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
    for (std::size_t i = 0; i < points.size(); ++i) {
        d.curPkode = MakePktnr(d.activeCode, QLatin1Char(digits[i]), QLatin1Char('0'));
        d.curX = points[i].x;
        d.curY = points[i].y;
        d.curZ = points[i].z;
        punkttype* after = d.pointTail;
        newPoint(d, after);
        // Skipped after the last corner, so curPktnr ends as the number of the last point made,
        // not of one still to come.
        if (i + 1 < points.size()) d.curPktnr = nextPointNumber(d, d.pointTail->pktnr, false);
    }
}

void newPointNumberAndOrigin(DrawingState& d) {
    // Sets two of the defaults that newPoint copies; code and position are left to the caller. The
    // number follows the tail without a uniqueness check, so it may already occur earlier in the
    // list.
    d.curOprind = getDefaultOrigin(d);
    d.curPktnr = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
}

} // namespace

punkttype* newPoint(DrawingState& d, punkttype*& after) {
    // Must be taken before linking, which moves the tail. In an empty list both pointers are null,
    // which also counts as the tail.
    const bool atTail = after == d.pointTail;
    auto owned = std::make_unique<punkttype>();
    punkttype* p = owned.release();
    p->pktnr = d.curPktnr;
    p->pkode = d.curPkode;
    p->oprind = d.curOprind;
    p->xp = d.curX;
    p->yp = d.curY;
    p->zp = d.curZ;
    p->rval1 = p->rval2 = p->rval3 = p->rval4 = undefReal;
    p->iRot = d.curIRot;
    p->grp = d.curGrp;
    p->photoIdx = d.curPhotoIdx;
    // The photo index serves one point and is then cleared, while the rotation and group stay for
    // the following points.
    d.curPhotoIdx = undefInt;
    // A point at either end of the list takes the current info sequence; one put in between takes
    // that of the point before it, so it stays with its neighbours.
    if (d.infoHead) p->info = (atTail || !after) ? d.infoSeqStart : after->info;
    applyPointCodeAttributes(*p);
    p->vis = true;
    p->scaleOK = true;

    if (!d.pointHead) {
        d.pointHead = d.pointTail = p;
    } else if (!after) {
        p->next = d.pointHead;
        d.pointHead->prev = p;
        d.pointHead = p;
    } else {
        // The old successor must be read before after->next is overwritten, or the rest of the
        // list would be lost. Without a successor the new point becomes the tail.
        punkttype* successor = after->next;
        p->prev = after;
        p->next = successor;
        after->next = p;
        if (successor)
            successor->prev = p;
        else
            d.pointTail = p;
    }
    // Calling again with the same variable therefore builds a run of points in the order of the
    // calls.
    after = p;
    ++d.pointCount;
    d.extendExtents(p->xp, p->yp, p->zp);
    d.drawingChanged = true;
    // Ends the run of info lines, so the next newInfoLine opens a new sequence.
    d.lastWasInfo = false;
    return p;
}

txt_type* newText(DrawingState& d) {
    auto t = std::make_unique<txt_type>();
    const txt_type& c = d.curText;
    t->txt = c.txt;
    t->pkode = c.pkode;
    t->xp = c.xp;
    t->yp = c.yp;
    t->zp = c.zp;
    t->size = c.size;
    t->rot = c.rot;
    t->just = c.just;
    t->grp = d.curGrp;
    t->info = d.infoHead ? d.infoSeqStart : nullptr;
    applyTextCodeAttributes(*t);
    d.extendExtents(t->xp, t->yp, 0);
    // The list takes the record over and t is empty afterwards, so the returned pointer is the one
    // to use.
    txt_type* r = d.appendText(std::move(t));
    d.lastWasInfo = false;
    return r;
}

infotype* newInfoLine(DrawingState& d, int32_t kind, const QString& text) {
    auto i = std::make_unique<infotype>();
    int32_t k = 0;
    int pos = 1, status = 0;
    // Looks for a kind number at the start of the text: "85 abc" is stored as it is with kind 85,
    // while "12 abc" with kind 8 is stored as "8 12 abc".
    ReadIntField(text, k, pos, status);
    if (status == fieldOk && (k == 8 || (k >= 80 && k <= 90))) {
        i->info = text;
        i->infoType = k;
    } else {
        i->info = QString::number(kind) + QLatin1Char(' ') + text;
        i->infoType = kind;
    }
    // A line directly after another info line continues its sequence. infoSeqStart moves only at
    // the first line, so points and texts refer to the head of the sequence and not to its last
    // line.
    i->seqStart = !d.lastWasInfo;
    infotype* r = d.appendInfo(std::move(i));
    if (r->seqStart) d.infoSeqStart = r;
    d.lastWasInfo = true;
    return r;
}

punkttype* makeTempPoint(DrawingState& d, const QString& number, double x, double y, double z) {
    auto* p = new punkttype();
    p->pktnr = number;
    p->pkode = QStringLiteral("0");
    p->xp = x;
    p->yp = y;
    p->zp = z;
    // A lone point keeps digit 1. A further point turns the old tail into 1 and takes 9 itself, so
    // three points read 1, 1, 9. Numbering, point count and extents of the drawing are not
    // touched.
    p->gkod = 1;
    p->vis = p->scaleOK = true;
    if (d.auxTail) {
        d.auxTail->gkod = 1;
        p->gkod = 9;
        p->prev = d.auxTail;
        d.auxTail->next = p;
    } else {
        d.auxHead = p;
    }
    d.auxTail = p;
    ++d.auxCount;
    return p;
}

bool pointNumberExists(const DrawingState& d, const QString& number) {
    // Blanks around the number are ignored on both sides. Deleted points count because
    // undeleteLast can bring them back with their numbers.
    const QString n = number.trimmed();
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->pktnr.trimmed() == n) return true;
    return false;
}

QString nextPointNumber(const DrawingState& d, const QString& number, bool unique) {
    const QString t = number.trimmed();
    QString result;
    bool madeUp = false;
    // pointCount leaves out deleted points, so numbering starts again at "1" once all are deleted,
    // even though the list still holds records.
    if (d.pointCount <= 0) {
        // The call itself fills result, so this branch has nothing left to do.
        result = QStringLiteral("1");
    } else if (incrementWholeNumber(t, result)) {
    } else if (const qsizetype dot = t.indexOf(QLatin1Char('.')); dot < 0) {
        result = t + QStringLiteral(".1");
    } else {
        const QString suffix = t.mid(dot + 1).trimmed();
        if (allDigits(suffix)) {
            result = t.left(dot + 1) + incrementDigits(suffix);
        } else if (suffix.isEmpty()) {
            result = t + QLatin1Char('1'); // "12." counts as "12.0"
            madeUp = true;
        } else {
            result = t + QStringLiteral(".1");
            madeUp = true;
        }
    }
    // Without unique or a made-up number the list is not searched, which keeps long series quick.
    // The plain ".1" added to a number without a dot is not checked either unless unique is set.
    if (!(unique || madeUp) || !pointNumberExists(d, result)) return result;
    // Collected once, so trying many candidates does not walk the list again for each. If "7"
    // exists, "7.1" is tried, then "7.2".
    QSet<QString> taken;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        taken.insert(p->pktnr.trimmed());
    // At most one candidate per existing number can be taken, so this ends.
    for (qsizetype i = 1;; ++i) {
        const QString candidate = result + QLatin1Char('.') + QString::number(i);
        if (!taken.contains(candidate)) return candidate;
    }
}

QString getDefaultOrigin(const DrawingState& d) {
    const SuiteTables& s = suite();
    switch (d.originMode) {
    case 0:
        return s.currentJob;
    case 1:
        return s.admLines[8];
    case 2:
        return TodayStr();
    case 3:
        return d.specialOrigin;
    // Callers assign the result to curOprind, so an unlisted mode leaves the last origin text
    // standing.
    default:
        return d.curOprind;
    }
}

void setGeometryDigit(DrawingState& d, punkttype& p, QChar digit) {
    // The second digit comes from the drawing, not from the point, so curSecondDigit must hold the
    // wanted digit before the call. gkod repeats the digit as a number and has to change together
    // with pkode.
    p.pkode = MakePktnr(PktnrBase(p.pkode), digit, d.curSecondDigit);
    p.gkod = digitValue(digit);
    // The caller may hold p from before the last redraw: a change of the points all the same.
    ++d.pointChanges;
}

void deletePoint(DrawingState& d, punkttype& p, bool noQuestion) {
    if (!noQuestion) {
        const CodeSuffix suffix = SplitPktnrSuffix(p.pkode);
        // Set from the point before the question is asked, so curSecondDigit changes even when the
        // answer is no.
        d.curSecondDigit = suffix.second;
        const QChar g = suffix.geometry;
        if ((g == QLatin1Char('6') || g == QLatin1Char('8') || g == QLatin1Char('9')) &&
            dialogServices().accept_win(QStringLiteral("Skal Geomtrikode flyttes til før-punkt"))) {
            punkttype* before = p.prev;
            // The digit moves only to a live neighbour of the same base code; otherwise the
            // deletion goes on without moving it. With digits 1, 1, 8, deleting the last point
            // leaves 1, 8.
            if (before && before->slettet == 0 && PktnrBase(before->pkode) == PktnrBase(p.pkode)) {
                before->pkode = MakePktnr(PktnrBase(before->pkode), g, d.curSecondDigit);
                before->gkod = digitValue(g);
            }
        }
    }
    // A new number per call makes each deletion its own step for undeleteLast. The record stays
    // linked, so code walking the list must test slettet.
    ++d.deleteGeneration;
    p.slettet = d.deleteGeneration;
    p.vis = false;
    deselect(d, p.selected);
    d.pointCount = std::max(0, d.pointCount - 1);
    d.drawingChanged = true;
}

void deleteText(DrawingState& d, txt_type& t) {
    // Uses the same counter as deletePoint, so undo goes back through points and texts in the
    // order they were deleted.
    ++d.deleteGeneration;
    t.slettet = d.deleteGeneration;
    t.vis = false;
    deselect(d, t.selected);
    d.textCount = std::max(0, d.textCount - 1);
}

void undeleteLast(DrawingState& d) {
    // Zero means that nothing is left to restore; it is also the mark of a live record, so going
    // on would match all of those.
    if (d.deleteGeneration <= 0) return;
    const int32_t g = d.deleteGeneration;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != g) continue;
        p->vis = true;
        p->slettet = 0;
        p->selected = false;
        ++d.pointCount;
    }
    for (txt_type* t = d.textHead; t; t = t->next) {
        if (t->slettet != g) continue;
        t->vis = true;
        t->slettet = 0;
        t->selected = false;
        ++d.textCount;
    }
    // Stepping back lets the next call restore the deletion before this one. A new deletion takes
    // the freed number again.
    --d.deleteGeneration;
}

void addLineSegment(DrawingState& d, const FigurePoint& a, const FigurePoint& b) {
    const std::array<FigurePoint, 2> pts{a, b};
    static constexpr std::array<char, 2> digits{'1', '9'};
    appendFigure(d, pts, digits);
}

void addClosedQuadrangle(DrawingState& d, bool closed, const std::array<FigurePoint, 4>& c) {
    // The first corner is added again as a point of its own, so a quadrangle uses five numbers:
    // after point 10 it takes 11 to 15.
    const std::array<FigurePoint, 5> pts{c[0], c[1], c[2], c[3], c[0]};
    const std::array<char, 5> digits{'1', '1', '1', '1', closed ? '8' : '9'};
    appendFigure(d, pts, digits);
}

void addClosedTriangle(DrawingState& d, const std::array<FigurePoint, 3>& c) {
    // Three corners give four points, the last at the position of the first, where digit 8 closes
    // the figure.
    const std::array<FigurePoint, 4> pts{c[0], c[1], c[2], c[0]};
    static constexpr std::array<char, 4> digits{'1', '1', '1', '8'};
    appendFigure(d, pts, digits);
}

void addFourPointLine(DrawingState& d, const std::array<FigurePoint, 4>& p) {
    static constexpr std::array<char, 4> digits{'1', '1', '1', '9'};
    appendFigure(d, p, digits);
}

punkttype* addCodedPoint(DrawingState& d, QChar digit, const QString& code, double x, double y, double z) {
    // Resolved before the code is built, so "-" itself does not end up in a point's code.
    const QString base = code == QLatin1String("-") ? d.activeCode : code;
    d.curPkode = MakePktnr(base, digit, QLatin1Char('0'));
    newPointNumberAndOrigin(d);
    d.curX = x;
    d.curY = y;
    d.curZ = z;
    punkttype* after = d.pointTail;
    return newPoint(d, after);
}

bool addPointFromLine(DrawingState& d, const QString& line, bool selected, bool geographic) {
    double c1 = undefReal, c2 = undefReal, c3 = undefReal;
    int pos = 1, s1 = 0, s2 = 0, s3 = 0;
    ReadRealField(line, c1, pos, s1);
    ReadRealField(line, c2, pos, s2);
    ReadRealField(line, c3, pos, s3);
    // The third number may be missing and then leaves the height undefined. The drawing is not
    // changed before this point or by the geographic failures below, so a false result leaves it
    // as it was.
    if (s1 != fieldOk || s2 != fieldOk) return false;
    const QString& order = suite().axisOrder;
    if (geographic) {
        double north = undefReal, east = undefReal, h = undefReal;
        // A missing height goes into the transformation as 0 but is not replaced by the computed
        // one, so it stays missing in the point.
        if (GeoToGrid(north, east, h, c1, c2, IsUndef(c3) ? 0.0 : c3) != TransformStatus::Ok) return false;
        if (IsUndef(north) || IsUndef(east)) return false;
        // Puts the transformed pair back in the project's axis order, so the axis step below
        // serves both kinds of input.
        if (order == QLatin1String("EN")) {
            c1 = east;
            c2 = north;
        } else {
            c1 = north;
            c2 = east;
        }
        if (!IsUndef(c3)) c3 = h;
    }

    d.curPkode = MakePktnr(d.activeCode, QLatin1Char('0'), QLatin1Char('0'));
    newPointNumberAndOrigin(d);
    // Built here without newPoint, so the rotation, group, photo index and info sequence of the
    // drawing are not copied to it.
    auto owned = std::make_unique<punkttype>();
    punkttype& p = *owned;
    p.pktnr = d.curPktnr;
    p.pkode = d.curPkode;
    p.oprind = d.curOprind;
    // Internal x runs westward, so an easting changes sign: "100 200" in EN and "200 100" in NE
    // both give xp -100 and yp 200.
    if (order == QLatin1String("EN")) {
        p.xp = -c1;
        p.yp = c2;
    } else if (order == QLatin1String("NE")) {
        p.xp = -c2;
        p.yp = c1;
    } else {
        p.xp = c2;
        p.yp = c1;
    }
    p.zp = c3;
    p.vis = p.scaleOK = true;
    p.selected = selected;
    if (selected) ++d.selCount;
    d.extendExtents(p.xp, p.yp, p.zp);
    d.appendPoint(std::move(owned));
    return true;
}

int addFacesAsObjects(DrawingState& d) {
    const auto n = qsizetype(d.importVertices.size());
    const auto vertex = [&](int32_t i) {
        const XYZType& v = d.importVertices[std::size_t(i)];
        return FigurePoint{v.x, v.y, v.z};
    };
    // Indices count from 0: with four vertices, 0 to 3 are valid.
    const auto valid = [&](int32_t i) { return i >= 0 && i < n; };
    const std::vector<TriangleType> faces = d.importFaces;
    int skipped = 0;
    for (const TriangleType& f : faces) {
        // An n of -1 marks a triangle; any other n outside the vertices skips the face. The test
        // comes before vertex() is called, which does not check its index.
        if (!valid(f.i) || !valid(f.j) || !valid(f.k) || (f.n != -1 && !valid(f.n)))
            ++skipped;
        else if (f.n == -1)
            addClosedTriangle(d, {vertex(f.i), vertex(f.j), vertex(f.k)});
        else
            addClosedQuadrangle(d, true, {vertex(f.i), vertex(f.j), vertex(f.k), vertex(f.n)});
    }
    return skipped;
}

void addCloudPoints(DrawingState& d) {
    const std::vector<XYZType> vertices = d.importVertices;
    // Colours are matched to vertices by index, so unequal lists are not used at all and rval1 to
    // rval3 stay undefined from newPoint.
    const bool coloured = d.importColours.size() == vertices.size();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        punkttype* p = addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), vertices[i].x, vertices[i].y,
                                     vertices[i].z);
        if (coloured) {
            p->rval1 = d.importColours[i].r;
            p->rval2 = d.importColours[i].g;
            p->rval3 = d.importColours[i].b;
        }
    }
}

void addOrthoRelation(DrawingState& d, const punkttype& p, const punkttype& b1, const punkttype& b2) {
    auto o = std::make_unique<ortotype>();
    // The relation keeps numbers, not pointers, and getOrthoPoint looks the points up by them, so
    // a base point given another number is no longer found.
    o->pnr1 = b1.pktnr;
    o->pnr2 = b2.pktnr;
    o->pnr = p.pktnr;
    d.appendOrto(std::move(o));
}

bool getOrthoPoint(const DrawingState& d, const QString& number, double offset, double along, double& x,
                   double& y) {
    const ortotype* rel = nullptr;
    const QString n = number.trimmed();
    // The first relation with this number wins if there are several.
    for (const ortotype* o = d.ortoHead; o; o = o->next)
        if (o->pnr.trimmed() == n) {
            rel = o;
            break;
        }
    if (!rel) return false;
    const QString n1 = rel->pnr1.trimmed(), n2 = rel->pnr2.trimmed();
    const punkttype *p1 = nullptr, *p2 = nullptr;
    // Stops once both base points are found. Deleted points are passed over, and of live points
    // sharing a number the first in the list is taken.
    for (const punkttype* p = d.pointHead; p && !(p1 && p2); p = p->next) {
        if (p->slettet != 0) continue;
        const QString pn = p->pktnr.trimmed();
        if (!p1 && pn == n1) p1 = p;
        if (!p2 && pn == n2) p2 = p;
    }
    if (!p1 || !p2) return false;
    int flag = 0;
    const double theta = Direction(flag, p2->xp - p1->xp, p2->yp - p1->yp);
    if (flag != 0) return false; // coinciding base points give no direction
    if (along <= -1000) along = -Dist2D(p1->xp, p1->yp, p2->xp, p2->yp) * (along + 1000) / 100;
    const double ux = std::cos(theta), uy = std::sin(theta);
    // The normal turns with the sign of offset and its size is applied below. For a line going
    // north from (0, 0), offset 2 and along 5 give x = -2, y = 5, which is east of the line
    // because x runs westward.
    const double nx = offset >= 0 ? -uy : uy, ny = offset >= 0 ? ux : -ux;
    x = p1->xp + along * ux + std::fabs(offset) * nx;
    y = p1->yp + along * uy + std::fabs(offset) * ny;
    return true;
}

void addOrthoFigure(DrawingState& d, const punkttype& b1, const punkttype& b2) {
    const auto three = [&](const punkttype& a, const punkttype& b) {
        struct Corner {
            double side, along;
            char digit;
        };
        // The apex lies in the middle of the run: side 2 and along 5 give (2, 5), (0, 0), (-2, 5).
        const std::array<Corner, 3> corners{
            {{d.orthoFigSide, d.orthoFigAlong, '1'},
             {0, 0, '1'},
             {-d.orthoFigSide, d.orthoFigAlong, d.orthoFigClosed ? '8' : '9'}}};
        for (const Corner& c : corners) {
            newPointNumberAndOrigin(d);
            d.curPkode = MakePktnr(d.activeCode, QLatin1Char(c.digit), QLatin1Char('0'));
            // These are the offset and the distance along the base line, not a map position; the
            // orto flag set below marks the point as such.
            d.curX = c.side;
            d.curY = c.along;
            d.curZ = undefReal;
            punkttype* after = d.pointTail;
            punkttype* p = newPoint(d, after);
            p->orto = true;
            // Comes after newPoint because the relation copies the number the point has just
            // received.
            addOrthoRelation(d, *p, a, b);
        }
    };
    three(b1, b2);
    // Swapping the base points measures from b2 towards b1, so the second figure mirrors the first
    // at the other end and is numbered on from it.
    if (d.orthoFigBoth) three(b2, b1);
}

} // namespace kvp
