/*
 * Marks points and texts as selected by various criteria and keeps d.selCount in step with the
 * marks. The criteria functions walk the lists from their heads and add to the selection already
 * there through one small helper; only selectAll and invertSelection take marks away, and
 * selectDoublePoints may start by calling selectAll to clear. Functions that work on a picked
 * object rely on d.objectCounter, which must be set beforehand, and turn it into points through
 * objectPoints. Code masks go through a wildcard matcher that ignores case.
 */
#include "editor/procedures/selection.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"

#include <QHash>

#include <cmath>

namespace kvp {

namespace {

bool endsObject(int32_t digit) {
    return digit == 0 || digit == 8 || digit == 9;
}

bool shown(const punkttype& p) {
    return p.vis && p.scaleOK;
}

// Counts only the change from unselected to selected, so a record that meets a criterion twice is
// counted once. Setting the flag directly elsewhere would make selCount drift; selectAll and
// invertSelection do so but adjust the count themselves.
template <typename R> void select(DrawingState& d, R& r) {
    if (r.selected) return;
    r.selected = true;
    ++d.selCount;
}

// Reads the digit out of the code text, where the object functions use the stored gkod.
QChar geometryDigit(const QString& code) {
    return SplitPktnrSuffix(code).geometry;
}

// Matches text from position i against mask from position j; "*" backtracks.
bool matchFrom(const QString& text, const QString& mask) {
    const qsizetype n = text.size(), m = mask.size();
    // starMask is the mask position after the latest "*", or -1 before one is met; starText is
    // where the text taken up again after that "*" begins.
    qsizetype i = 0, j = 0, starMask = -1, starText = 0;
    // One element of the mask at j against the character c: true when it matches; width
    // receives the number of mask characters it takes.
    const auto element = [&](qsizetype at, QChar c, qsizetype& width) {
        const QChar k = mask[at];
        if (k == QLatin1Char('?')) {
            width = 1;
            return true;
        }
        if (k == QLatin1Char('[')) {
            qsizetype p = at + 1;
            bool negate = false;
            if (p < m && (mask[p] == QLatin1Char('!') || mask[p] == QLatin1Char('^'))) {
                negate = true;
                ++p;
            }
            const qsizetype setStart = p;
            bool found = false;
            // A "]" directly after the opening or the negation sign is a member of the set, so
            // "[]]" matches "]".
            while (p < m && (mask[p] != QLatin1Char(']') || p == setStart)) {
                const QChar lo = LowCaseChar(mask[p]);
                // A "-" forms a range only with a character other than "]" after it: "[a-c]" takes
                // a to c, while "[a-]" takes "a" or "-".
                if (p + 2 < m && mask[p + 1] == QLatin1Char('-') && mask[p + 2] != QLatin1Char(']')) {
                    const QChar hi = LowCaseChar(mask[p + 2]);
                    if (c >= lo && c <= hi) found = true;
                    p += 3;
                } else {
                    if (c == lo) found = true;
                    ++p;
                }
            }
            if (p < m) { // a closed set
                width = p + 1 - at;
                return found != negate;
            }
            // No closing bracket: "[" stands for itself.
        }
        width = 1;
        return LowCaseChar(k) == c;
    };
    while (i < n) {
        if (j < m && mask[j] == QLatin1Char('*')) {
            starMask = ++j;
            starText = i;
            continue;
        }
        qsizetype width = 0;
        if (j < m && element(j, LowCaseChar(text[i]), width)) {
            ++i;
            j += width;
            continue;
        }
        // On a mismatch the latest "*" swallows one more character and matching resumes behind it.
        // With text "12125" and mask "1*2?", the first try ends with "5" left over; the star then
        // takes "21" and "2?" fits "25". Without a star there is nothing to retry.
        if (starMask < 0) return false;
        j = starMask;
        i = ++starText;
    }
    // Trailing stars may match nothing, so an empty text fits an empty mask or one made of stars
    // alone.
    while (j < m && mask[j] == QLatin1Char('*'))
        ++j;
    return j == m;
}

} // namespace

// Objects are numbered from 1, since previous starts at 9 and the first shown point raises count.
// Shown digits 1, 1, 9, 1, 9 give object 1 the first three points and object 2 the last two. A
// number below 1 or beyond the last object gives an empty vector. The pointers refer to the list's
// own records.
std::vector<punkttype*> objectPoints(const DrawingState& d, int32_t object) {
    std::vector<punkttype*> points;
    int32_t count = 0, previous = 9;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        // Skipped before previous is updated, so an end digit on a point that is not shown does
        // not split the object.
        if (!shown(*p)) continue;
        if (endsObject(previous)) ++count;
        if (count > object) break;
        if (count == object) points.push_back(p);
        previous = p->gkod;
    }
    return points;
}

void selectAll(DrawingState& d, bool select) {
    // The count is rebuilt from zero, so records already selected are counted again here; the
    // select helper would pass over them.
    d.selCount = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        // Clearing includes hidden points, whereas selecting takes visible ones whether or not the
        // scale shows them.
        if (select && !p->vis) continue;
        p->selected = select;
        if (select) ++d.selCount;
    }
    if (d.textHead && d.textsShown) {
        for (txt_type* t = d.textHead; t; t = t->next) {
            if (!t->vis) continue;
            t->selected = select;
            if (select) ++d.selCount;
        }
    }
}

// With five visible points of which two are selected and no texts, the count goes from 2 to 3:
// three added, two taken off.
void invertSelection(DrawingState& d) {
    const auto toggle = [&d](auto& r) {
        r.selected = !r.selected;
        d.selCount += r.selected ? 1 : -1;
    };
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->vis) toggle(*p);
    if (d.textsShown)
        for (txt_type* t = d.textHead; t; t = t->next)
            if (t->vis) toggle(*t);
    if (d.selCount < 0) d.selCount = 0;
}

// Both answers are needed before anything is marked, so false leaves the selection untouched. The
// limits themselves are excluded: with 0 and 10, a point at height 10 is not taken.
bool selectHeightInterval(DrawingState& d) {
    QString label = suite().colThird.trimmed();
    if (label.isEmpty()) label = QStringLiteral("Z");
    const std::optional<double> lo = inputReal(QStringLiteral("Min. ") + label + QStringLiteral(": "), -100);
    if (!lo) return false;
    const std::optional<double> hi = inputReal(QStringLiteral("Max. ") + label + QStringLiteral(": "), 100);
    if (!hi) return false;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (shown(*p) && p->zp > *lo && p->zp < *hi) select(d, *p);
    return true;
}

// A point exactly at the given distance stays out, so distance 0 selects nothing. z matters only
// with use3D.
void selectNearPosition(DrawingState& d, bool use3D, double distance, double x, double y, double z) {
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!shown(*p)) continue;
        double dist = 0;
        if (use3D) {
            // Without a height there is no meaningful distance in space.
            if (IsUndef(p->zp)) continue;
            dist = Dist3D(p->xp, p->yp, p->zp, x, y, z);
        } else {
            dist = Dist2D(p->xp, p->yp, x, y);
        }
        if (dist < distance) select(d, *p);
    }
}

void selectPickedObject(DrawingState& d) {
    for (punkttype* p : objectPoints(d, d.objectCounter))
        select(d, *p);
}

// On success p is replaced by the first shown point of object d.objectCounter; on false it keeps
// its value. The incoming p does not choose the object, it only lets objectsOnly turn down a point
// with digit 0.
bool findObjectStart(const DrawingState& d, punkttype*& p, bool objectsOnly) {
    if (objectsOnly && p && p->gkod == 0) return false;
    const std::vector<punkttype*> points = objectPoints(d, d.objectCounter);
    if (points.empty()) return false;
    p = points.front();
    return true;
}

void selectObjectStarts(DrawingState& d) {
    int32_t previous = 9;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != 0) continue; // a deleted record is never selected
        const int32_t g = p->gkod;
        // Digit 7 also counts as an end here, unlike in endsObject, and hidden points take part.
        // Digits 1, 1, 9, 0, 1, 9 select the first and the fifth point; the single point with
        // digit 0 is passed over.
        if (g != 0 && (previous == 0 || previous == 7 || previous == 8 || previous == 9)) select(d, *p);
        previous = g;
    }
}

// Looks at the selected points in list order, ignoring those between them. Digits 1, 1, 8 pass
// with lastDigit 8, while 1, 9 fails at the 9. With nothing selected the answer is true and
// lastDigit stays -1, so callers can tell that case apart.
bool isTriangleSelection(const DrawingState& d, int32_t& lastDigit) {
    int32_t before1 = -1, before2 = -1; // digits of the two selected points before
    lastDigit = -1;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected) continue;
        const int32_t g = p->gkod;
        lastDigit = g;
        if (g != 1 && g != 8) return false;
        if (g == 8 && before1 != 1 && before2 != 1) return false;
        before2 = before1;
        before1 = g;
    }
    return true;
}

int selectDoublePoints(DrawingState& d) {
    DialogServices& dialogs = dialogServices();
    CommandServices& command = commandServices();
    ShellServices& shell = shellServices();
    if (d.selCount > 0 && dialogs.accept_win(QStringLiteral("Skal alle punkter fravælges ?")))
        selectAll(d, false);
    DoublePointOptions o;
    if (const std::optional<DoublePointOptions> chosen = command.askDoublePointOptions()) {
        o = *chosen;
    } else {
        // Zero tolerances switch off both searches below, so without chosen options only the
        // closing message with the count remains.
        o = DoublePointOptions{0, 0, false, false, false, false, false};
    }
    // Taken after the possible clearing, so the returned number covers only what this search adds.
    const int before = d.selCount;
    const auto candidate = [](const punkttype& p) { return p.vis && !p.orto; };

    // Points by cells of the plane tolerance, so that each point meets only its neighbours;
    // the result is that of comparing every pair.
    const double cellSize = o.planeTolerance > 0 ? o.planeTolerance : 1;
    // Two points closer than the tolerance differ by at most one cell along each axis, which is
    // why the 3 by 3 cells around a point suffice. With tolerance 0.5, x = 0.9 and x = 1.1 fall in
    // cells 1 and 2.
    const auto cellOf = [cellSize](double v) { return qint64(std::floor(v / cellSize)); };
    QHash<QPair<qint64, qint64>, std::vector<punkttype*>> cells;
    if (o.planeTolerance > 0)
        for (punkttype* q = d.pointHead; q; q = q->next)
            if (candidate(*q) && q->scaleOK && (!o.pointObjectsOnly || q->gkod == 0))
                cells[qMakePair(cellOf(q->xp), cellOf(q->yp))].push_back(q);

    int processed = 0;
    for (punkttype* p = d.pointHead; p && o.planeTolerance > 0; p = p->next) {
        // Points already marked as someone's double are not examined again. For A, B and C at one
        // place, A marks B and C, which are then skipped, so skipFirst leaves just A unselected.
        if (!candidate(*p) || p->selected) continue;
        if (++processed % 100 == 0) {
            shell.wr_status(QString::number(processed) + QStringLiteral(" Punkter behandlet..."));
            command.processMessages();
            // An abort keeps the marks made so far and leaves out the texts and the closing
            // message.
            if (shell.abortRequested()) return d.selCount - before;
        }
        if (o.pointObjectsOnly && p->gkod != 0) continue;
        bool doubled = false;
        const qint64 cx = cellOf(p->xp), cy = cellOf(p->yp);
        for (qint64 i = cx - 1; i <= cx + 1; ++i)
            for (qint64 j = cy - 1; j <= cy + 1; ++j) {
                const auto it = cells.constFind(qMakePair(i, j));
                if (it == cells.constEnd()) continue;
                for (punkttype* q : *it) {
                    if (q == p) continue;
                    if (!(Dist2D(p->xp, p->yp, q->xp, q->yp) < o.planeTolerance)) continue;
                    const double dz = o.checkHeight ? std::fabs(p->zp - q->zp) : 0;
                    if (!(dz < o.heightTolerance)) continue;
                    if (o.sameNumber && q->pktnr != p->pktnr) continue;
                    select(d, *q);
                    doubled = true;
                }
            }
        if (doubled && !o.skipFirst) select(d, *p);
    }
    // Texts are compared pair by pair on plane position alone; their contents, heights and numbers
    // play no part.
    if (o.texts && o.planeTolerance > 0) {
        for (txt_type* t = d.textHead; t; t = t->next) {
            if (!t->vis || t->selected) continue;
            bool doubled = false;
            for (txt_type* u = d.textHead; u; u = u->next) {
                if (u == t || !u->vis || !u->scaleOK) continue;
                if (!(Dist2D(t->xp, t->yp, u->xp, u->yp) < o.planeTolerance)) continue;
                select(d, *u);
                doubled = true;
            }
            if (doubled && !o.skipFirst) select(d, *t);
        }
    }
    command.showMessage(QStringLiteral("I alt ") + QString::number(d.selCount) + QStringLiteral(" valgte !"));
    return d.selCount - before;
}

void selectGapEnds(DrawingState& d) {
    for (punkttype* q = d.pointHead; q && q->next; q = q->next) {
        punkttype* p = q->next;
        if (geometryDigit(p->pkode) != QLatin1Char('1') || geometryDigit(q->pkode) != QLatin1Char('9'))
            continue;
        // A two-point line between two gaps therefore gives only the first gap: its start was just
        // selected as p, and it is the predecessor of the line's end when that becomes q.
        if (q->prev && q->prev->selected) continue;
        if (Dist2D(q->xp, q->yp, p->xp, p->yp) < d.snapDistance) {
            select(d, *q);
            select(d, *p);
        }
    }
    commandServices().showMessage(QString::number(d.selCount) + QStringLiteral(" punkter valgt"));
    d.drawingChanged = true;
}

void selectByOrigin(DrawingState& d, const QString& origin, const QString& baseCode) {
    const QString o = origin.trimmed();
    const QString code = baseCode.trimmed();
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != 0 || p->oprind.trimmed() != o) continue;
        // An empty base code accepts points of any code.
        if (!code.isEmpty() && PktnrBase(p->pkode) != code) continue;
        select(d, *p);
    }
}

void selectByBlock(DrawingState& d, int32_t block, bool quiet) {
    // Scales a four-digit block number down to the digits given: block 12 uses divisor 100 and
    // takes 1200 to 1299, block 5 takes 5000 to 5999. Block 0 takes the numbers below 1000.
    const int32_t divisor = block <= 9 ? 1000 : block <= 99 ? 100 : block <= 999 ? 10 : 1;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0 && p->bloknr / divisor == block) select(d, *p);
    if (!quiet) commandServices().showMessage(QString::number(d.selCount) + QStringLiteral(" punkter valgt"));
}

bool codeMatchesMask(const QString& code, const QString& mask) {
    return matchFrom(code, mask);
}

// With full the mask must fit the whole code, otherwise just its base part. The webOnly condition
// is applied to points; texts go by the mask.
void selectByCodeMask(DrawingState& d, const QString& mask, bool full, bool webOnly) {
    const auto codeOf = [full](const QString& c) { return full ? c : PktnrBase(c); };
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != 0 || p->selected) continue;
        if (webOnly && p->oprind.trimmed() != QLatin1String("wfs")) continue;
        if (codeMatchesMask(codeOf(p->pkode), mask)) select(d, *p);
    }
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->slettet == 0 && !t->selected && codeMatchesMask(codeOf(t->pkode), mask)) select(d, *t);
}

} // namespace kvp
