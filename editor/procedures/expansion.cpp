/*
 * Expands field codes into ordinary points in one walk over the point list, and turns symbols
 * towards their direction points. The walk remembers the two points before the current one; when
 * their digits together form a known figure, the missing points are computed, the old ones recoded
 * and the new ones inserted. The remembered digits are rewritten along with the codes, so a
 * finished figure does not start another. In both jobs aboutToChange must come before the first
 * edit of a point, and finish closes the change.
 */
#include "editor/procedures/expansion.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingchange.h"
#include "editor/procedures/drawingservices.h"

#include <cmath>
#include <numbers>

namespace kvp {

namespace {

// A point of the walk with the digits it counts with.
struct Walked {
    punkttype* p = nullptr;
    char kind = '0';
    char second = '0';
    // False without a point, so the empty slots at the start of the walk match no figure.
    bool is(char k, char s) const { return p && kind == k && second == s; }
};

// An undefined end makes the mean undefined; averaging the undefined marker would give a false
// height.
double meanHeight(double a, double b) {
    if (IsUndef(a) || IsUndef(b)) return undefReal;
    return (a + b) / 2;
}

// Holds the state of a single walk: m_p1 is the last point walked, m_p2 the one before it. Deleted
// points and orthogonal points without a position enter neither slot, so a figure may reach across
// them.
class Expander {
  public:
    explicit Expander(DrawingState& d) : m_d(d), m_change(d, QStringLiteral("Auto beregn")) {}

    AutoComputeResult run() {
        if (m_d.pointHead) {
            const QString label = TrimBlanks(suite().colPktnr);
            m_numberToDash = dialogServices().accept_win(QStringLiteral("Sæt ") + label +
                                                         QStringLiteral(" til \"-\" (orto. pkt.)?"));
        }
        punkttype* following = nullptr; // points inserted after c are not walked
        for (punkttype* c = m_d.pointHead; c && m_result.completed; c = following) {
            following = c->next;
            if (c->slettet == 0) visit(*c);
        }
        // Also reached after an arc error, so that the changes made before it are closed properly.
        m_change.finish(DrawingChange::noRedraw);
        return m_result;
    }

  private:
    // One point of the walk. An orthogonal point that cannot be placed is passed over: it does
    // not become P1.
    void visit(punkttype& c) {
        if (c.orto) {
            double x = 0, y = 0;
            // Until the point is placed, xp and yp hold its measures, so the position goes to x
            // and y first. Placing comes before the code is read, because the figure below needs
            // real coordinates.
            if (!getOrthoPoint(m_d, c.pktnr, c.xp, c.yp, x, y)) return;
            m_change.aboutToChange();
            c.xp = x;
            c.yp = y;
            c.orto = false;
            if (m_numberToDash) c.pktnr = QStringLiteral("-");
            m_d.extendExtents(c.xp, c.yp, c.zp);
            ++m_result.orthoPlaced;
        }
        const CodeSuffix s = SplitPktnrSuffix(c.pkode);
        const char second = s.second.toLatin1();
        // A blank or absent second digit counts as '0', so both spellings compare equal.
        Walked cur{&c, s.geometry.toLatin1(), second == ' ' || second == 0 ? '0' : second};
        if (!expand(cur)) return;
        // Shift only after expand, which still needs both earlier points and may rewrite their
        // digits.
        m_p2 = m_p1;
        m_p1 = cur;
    }

    // Expands the figure that ends at cur, if any; cur then has the digits it counts with.
    // False when the walk stops.
    bool expand(Walked& cur) {
        // Tested point by point, so the two corner codes may be mixed; with 4 the second digit
        // does not matter.
        const auto rectangleCorner = [](const Walked& w) { return w.is('1', '2') || (w.p && w.kind == '4'); };
        if (rectangleCorner(cur) && rectangleCorner(m_p1) && rectangleCorner(m_p2)) {
            rectangleFromCorners(cur);
        } else if (cur.is('1', '1') && m_p1.is('1', '1')) {
            rectangleFromBaseLine(cur);
        } else if (cur.kind == '3' && m_p1.p && m_p1.kind == '3' && cur.second == m_p1.second &&
                   (cur.second == '1' || cur.second == '5' || cur.second == '6')) {
            return arcThroughTwo(cur);
        } else if (cur.is('3', '2') || (cur.is('3', '3') && m_p1.is('3', '3')) ||
                   (cur.is('3', '4') && m_p1.is('3', '4'))) {
            circleFromCentre(cur);
        } else if (cur.is('3', '7') && m_p1.is('3', '7') && m_p2.is('3', '7')) {
            // Three points already fix the circle, so nothing is computed or inserted. The digits
            // of m_p2 need no update, since the shift in visit drops it. Here 8 marks the last
            // point of a closed figure, and 9 that of an open arc.
            m_change.aboutToChange();
            recode(*m_p2.p, '3');
            recode(*m_p1.p, '3');
            recode(*cur.p, '8');
            m_p1.kind = '3';
            m_p1.second = '0';
            cur.kind = '8';
            cur.second = '0';
            ++m_result.expanded;
        }
        return true;
    }

    // P2, P1, C three corners; the fourth lies on the perpendicular to P2-P1 through P2, on
    // C's side, at the distance P1-C.
    void rectangleFromCorners(Walked& cur) {
        punkttype &p2 = *m_p2.p, &p1 = *m_p1.p, &c = *cur.p;
        const double width = Dist2D(p1.xp, p1.yp, c.xp, c.yp);
        // All refusals come before aboutToChange, so a degenerate figure leaves the drawing and
        // its codes untouched.
        if (Dist2D(p2.xp, p2.yp, p1.xp, p1.yp) < epsilon || width < epsilon) return;
        const int side = SideOfLine(p2.xp, p2.yp, p1.xp, p1.yp, c.xp, c.yp);
        // With C on the line P2-P1 there is no side to put the fourth corner on.
        if (side == 0) return;
        double x = 0, y = 0;
        // For P2 (0,0), P1 (10,0), C (10,5) the width is 5 and the new corner (0,5). C itself is
        // not moved, so an angle at P1 that is not quite right stays as measured.
        PerpendicularPoint(x, y, p2.xp, p2.yp, p1.xp, p1.yp, 0, side > 0 ? width : -width);
        m_change.aboutToChange();
        recode(p2, '1');
        recode(p1, '1');
        recode(c, '1');
        // The new corner closes the outline after C and takes its height from P2, the corner it
        // stands next to.
        insertAfter(c, nextNumber(c.pktnr), MakePktnr(PktnrBase(c.pkode), QLatin1Char('8'), QLatin1Char('0')),
                    x, y, p2.zp);
        m_p1.kind = m_p2.kind = '1';
        m_p1.second = m_p2.second = '0';
        cur.kind = '8';
        cur.second = '0';
        ++m_result.expanded;
    }

    // P1-C a base line, -rval1 of P1 the width: the corners at C and at P1 follow C.
    void rectangleFromBaseLine(Walked& cur) {
        punkttype &p1 = *m_p1.p, &c = *cur.p;
        const double length = Dist2D(p1.xp, p1.yp, c.xp, c.yp);
        if (IsUndef(p1.rval1) || length < epsilon) return;
        const double w = -p1.rval1;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // The distance along the base line picks the end: length gives the corner beside C, 0 the
        // one beside P1. With P1 (0,0), C (10,0) and a width of 4 they lie 4 off (10,0) and 4 off
        // (0,0).
        PerpendicularPoint(x1, y1, p1.xp, p1.yp, c.xp, c.yp, length, w);
        PerpendicularPoint(x2, y2, p1.xp, p1.yp, c.xp, c.yp, 0, w);
        m_change.aboutToChange();
        recode(p1, '1');
        recode(c, '1');
        const QString base = PktnrBase(c.pkode);
        const QString n1 = nextNumber(c.pktnr);
        // The corner beside C must come first: P1, C, e1 and the last corner then run round the
        // outline without crossing it. The last number is sought from n1 once e1 exists, so the
        // two differ.
        punkttype* e1 = insertAfter(c, n1, MakePktnr(base, QLatin1Char('1'), QLatin1Char('0')), x1, y1, c.zp);
        insertAfter(*e1, nextNumber(n1), MakePktnr(base, QLatin1Char('8'), QLatin1Char('0')), x2, y2, p1.zp);
        m_p1.kind = '1';
        m_p1.second = '0';
        cur.kind = '8';
        cur.second = '0';
        ++m_result.expanded;
    }

    // P1 and C the ends of an arc (second digit 1) or two points of a circle (5, 6) whose
    // size is rval1 of P1: the crown of the shorter arc goes in between.
    bool arcThroughTwo(Walked& cur) {
        punkttype &p1 = *m_p1.p, &c = *cur.p;
        // True lets the walk go on with the codes unchanged; only a radius that is too small stops
        // it.
        if (IsUndef(p1.rval1)) return true;
        double r = p1.rval1;
        char end = '9';
        if (cur.second == '5') {
            // Circumference to radius: 31.416 gives about 5. The diameter case below halves, so 10
            // gives 5 too.
            r = p1.rval1 / (2 * std::numbers::pi);
            end = '8';
        } else if (cur.second == '6') {
            r = p1.rval1 / 2;
            end = '8';
        }
        const double chord = Dist2D(p1.xp, p1.yp, c.xp, c.yp);
        const double h = chord / 2;
        // No circle of radius |r| passes through points more than 2|r| apart: a chord of 10 has h
        // = 5, so a radius of 4 stops here. The sign of r only selects the side, hence the
        // absolute value.
        if (h > std::fabs(r)) {
            dialogServices().ShowError(QStringLiteral("Fejl: R for lille: (") + c.pktnr.trimmed() +
                                       QStringLiteral(") ") + QString::number(std::fabs(r), 'f', 3));
            m_result.completed = false;
            return false;
        }
        // Coinciding points have no direction, and the division by chord below would fail.
        if (chord < epsilon) return true;
        // The unit normal to the +pi/2 side of P1 -> C: the right of the chord on the map.
        const double ux = (c.xp - p1.xp) / chord, uy = (c.yp - p1.yp) / chord;
        const double nx = -uy, ny = ux;
        const double sign = r < 0 ? -1 : 1;
        // Height of the crown over the chord: r = 5 and h = 4 give 5 - 3 = 2.
        const double sagitta = std::fabs(r) - std::sqrt(std::max(0.0, r * r - h * h));
        // A positive r moves the crown against the normal, to the left. From (0,0) to (8,0), due
        // north, with r = 5 the normal is (0,1) and the crown (4,-2), that is 2 to the west.
        const double mx = (p1.xp + c.xp) / 2 - sign * sagitta * nx;
        const double my = (p1.yp + c.yp) / 2 - sign * sagitta * ny;
        m_change.aboutToChange();
        recode(p1, '3');
        recode(c, end);
        // Inserted after P1, not C, so the list runs start, crown, end. The walk is already past
        // this place and does not meet the new point.
        insertAfter(p1, nextNumber(p1.pktnr),
                    MakePktnr(PktnrBase(p1.pkode), QLatin1Char('3'), QLatin1Char('0')), mx, my,
                    meanHeight(p1.zp, c.zp));
        m_p1.kind = '3';
        m_p1.second = '0';
        cur.kind = end;
        cur.second = '0';
        ++m_result.expanded;
        return true;
    }

    // A circle around a centre: three points after C, with the active code.
    void circleFromCentre(Walked& cur) {
        punkttype& c = *cur.p;
        const char digit = cur.second;
        double cx = c.xp, cy = c.yp, cz = c.zp, r = 0;
        // Digit 2 needs no partner, so m_p1 may be empty here and must not be touched; digits 3
        // and 4 are let in by expand only with a matching P1.
        if (digit == '2') {
            if (IsUndef(c.rval1)) return;
            r = std::fabs(c.rval1) / 2;
        } else {
            punkttype& p1 = *m_p1.p;
            const double dist = Dist2D(p1.xp, p1.yp, c.xp, c.yp);
            if (digit == '3') {
                r = dist;
            } else {
                // The two points are ends of a diameter: the centre lies midway, and its height is
                // their mean.
                cx = (p1.xp + c.xp) / 2;
                cy = (p1.yp + c.yp) / 2;
                cz = meanHeight(p1.zp, c.zp);
                r = dist / 2;
            }
        }
        if (r < epsilon) return;
        m_change.aboutToChange();
        // The measured points become single points; the circle is carried by the three new ones
        // alone.
        recode(c, '0');
        cur.kind = '0';
        cur.second = '0';
        if (digit != '2') {
            recode(*m_p1.p, '0');
            m_p1.kind = '0';
            m_p1.second = '0';
        }
        // Three points a quarter turn apart: centre (100,200) and r = 5 give (105,200), (100,205)
        // and (95,200). The last has digit 8 and closes the circle.
        const struct {
            double x, y;
            char kind;
        } corners[] = {{cx + r, cy, '3'}, {cx, cy + r, '3'}, {cx - r, cy, '8'}};
        punkttype* after = &c;
        QString number = c.pktnr;
        for (const auto& k : corners) {
            number = nextNumber(number);
            // Moving `after` along keeps the points in this order; inserting each behind C would
            // reverse them.
            after =
                insertAfter(*after, number, MakePktnr(m_d.activeCode, QLatin1Char(k.kind), QLatin1Char('0')),
                            k.x, k.y, cz);
        }
        ++m_result.expanded;
    }

    // The code rebuilt with another geometry digit and no second digit.
    static void recode(punkttype& p, char kind) {
        // The code text and gkod hold the same digit and must change together, since
        // rotatePointsFromDirection goes by gkod.
        p.pkode = MakePktnr(PktnrBase(p.pkode), QLatin1Char(kind), QLatin1Char('0'));
        p.gkod = kind - '0';
    }

    QString nextNumber(const QString& number) const { return nextPointNumber(m_d, number, true); }

    // A new point after `after`; the defaults of the user's next point stay as they were.
    punkttype* insertAfter(punkttype& after, const QString& number, const QString& code, double x, double y,
                           double z) {
        DrawingState& d = m_d;
        // newPoint builds the point from the cur fields, which are therefore lent to it and put
        // back afterwards. A further field set here must be saved and restored as well.
        const QString pktnr = d.curPktnr, pkode = d.curPkode, oprind = d.curOprind;
        const double cx = d.curX, cy = d.curY, cz = d.curZ;
        const int32_t rot = d.curIRot, grp = d.curGrp, photo = d.curPhotoIdx;
        d.curPktnr = number;
        d.curPkode = code;
        d.curOprind = getDefaultOrigin(d);
        d.curX = x;
        d.curY = y;
        d.curZ = z;
        d.curIRot = 0;
        d.curGrp = after.grp;
        d.curPhotoIdx = undefInt;
        punkttype* link = &after;
        punkttype* p = newPoint(d, link);
        d.curPktnr = pktnr;
        d.curPkode = pkode;
        d.curOprind = oprind;
        d.curX = cx;
        d.curY = cy;
        d.curZ = cz;
        d.curIRot = rot;
        d.curGrp = grp;
        d.curPhotoIdx = photo;
        return p;
    }

    DrawingState& m_d;
    DrawingChange m_change;
    AutoComputeResult m_result;
    bool m_numberToDash = false;
    Walked m_p1, m_p2;
};

} // namespace

AutoComputeResult autoCompute(DrawingState& d) {
    return Expander(d).run();
}

double rotationFromDirectionPoint(double qx, double qy, double dx, double dy) {
    // Takes the direction from the direction point back to the point. A result pointing downwards
    // is turned by half a circle: 150 becomes 330 and 200 becomes 20. The limits swap, 90 to 270
    // and 270 to 90.
    double c = 180 - Direction(qx - dx, qy - dy) * 180 / std::numbers::pi;
    if (c < 0) c += 360;
    if (c < 90 || c > 270) return c;
    if (c <= 180) return c + 180;
    return c - 180;
}

int rotatePointsFromDirection(DrawingState& d) {
    d.commandName = QStringLiteral("Punkt rotation ud fra retningspunkt");
    shellServices().wr_status(d.commandName);
    commandServices().info_win(QStringLiteral("Punkter med geom.kode=7 skal være udvalgt"));
    // Returns before a DrawingChange exists, so an empty selection opens no change.
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return -1;
    }
    DrawingChange change(d);
    int pairs = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != 0 || !p->selected || p->gkod != 7) continue;
        // Deleted points stay linked in the list, so step back over them to the nearest live one.
        punkttype* q = p->prev;
        while (q && q->slettet != 0)
            q = q->prev;
        // Of two direction points in a row the second finds the first, digit 7, and is passed
        // over.
        if (!q || q->gkod != 0) continue;
        // Counted before the distance test: a pair on the same spot is in the reported number
        // although it gives no direction and its symbol stays.
        ++pairs;
        if (Dist2D(q->xp, q->yp, p->xp, p->yp) <= epsilon) continue;
        change.aboutToChange();
        // Stored in tenths of a degree: 330 becomes 3300.
        q->iRot = int32_t(std::lround(10 * rotationFromDirectionPoint(q->xp, q->yp, p->xp, p->yp)));
        // Deselecting q cannot disturb the loop, which acts on points of digit 7 while q has digit
        // 0. The selection count must follow the flag.
        if (q->selected) {
            q->selected = false;
            d.selCount = std::max(0, d.selCount - 1);
        }
    }
    commandServices().info_win(QStringLiteral("Antal punkter roteret: ") + QString::number(pairs));
    change.finish(0);
    return pairs;
}

} // namespace kvp
