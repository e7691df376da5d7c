/*
 * Keeps a table of point pairs, local against system, fits a transformation to them and applies it
 * to the selection or to a picture. Picks, typed numbers, fetched pairs and loaded files end up as
 * cell text, and compute parses that text again, so the table is the single source for the fit.
 * compute leaves the result in m_kind and the parameters belonging to it, which apply reads. The
 * methods that change the pairs set m_stale, and applyToSelection and applyToPicture refuse to
 * work until compute has succeeded again.
 */
#include "editor/calc/core/commonpointtransform.h"

#include "common/data/cataloguelines.h"
#include "common/data/fieldreaders.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/picturerotation.h"
#include "editor/procedures/viewtransform.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <optional>
#include <numbers>

namespace kvp {

namespace {

// Text the reader rejects comes out as undefReal, the value storedPair and the height checks test
// for, so an unreadable cell counts as missing and not as 0.
double readReal(const QString& text) {
    double v = undefReal;
    int pos = 1, status = 0;
    ReadRealField(text, v, pos, status);
    return status == fieldOk ? v : undefReal;
}

QString trimmedFormat(int width, int decimals, double v) {
    return QString::asprintf("%*.*f", width, decimals, v).trimmed();
}

void showError(const QString& text) { dialogServices().ShowError(text); }

// The user's (first, second) of a stored position.
std::pair<double, double> userPair(double xp, double yp) {
    // toUserAxes works in place on the stored order. The user's first coordinate is the second of
    // the two, hence the exchanged return; storedPair below makes the same exchange in the other
    // direction.
    double a = xp, b = yp;
    toUserAxes(a, b);
    return {b, a};
}

// The stored position of the user's (first, second); false when either is undefined.
bool storedPair(double first, double second, double& xp, double& yp) {
    // xp and yp are left untouched in this case, so a caller has to test the result before using
    // them.
    if (IsUndef(first) || IsUndef(second)) return false;
    double a = second, b = first;
    fromUserAxes(a, b);
    xp = a;
    yp = b;
    return true;
}

// A catalogue line's coordinates in line order; the single-record parser exchanges the two
// under "NE", so do the same here to keep column 2 as the line's first coordinate.
bool lineOrderNE() { return suite().axisOrder == QLatin1String("NE"); }

} // namespace

// Row 0 holds the headings and the data rows start at 1, so a row index here equals the number the
// user sees.
CommonPointTransform::CommonPointTransform() {
    for (int c = 0; c < transformTableColumns; ++c) m_cells[0][std::size_t(c)] = heading(c);
    for (int r = 1; r <= transformTableRows; ++r) m_cells[std::size_t(r)][colRow] = QString::number(r);
}

QString CommonPointTransform::heading(int column) {
    const SuiteTables& s = suite();
    // A blank entry counts as missing and gives the fallback. With the fallbacks, column 2 reads
    // "Y-lok" and column 6 "Y-sys", the padding being trimmed off.
    const auto entry = [&s](int e, const char* fallback) {
        const QString t = s.tovrPar[std::size_t(e)].value;
        return t.trimmed().isEmpty() ? QString::fromLatin1(fallback) : t;
    };
    const QString nr = entry(37, "   Pktnr"), first = entry(39, "   Y"), second = entry(40, "   X"),
                  third = entry(41, "   Z");
    switch (column) {
    case 0: return QStringLiteral("Punkt");
    case 1: return QStringLiteral("Lok-") + nr.trimmed();
    case 2: return first.trimmed() + QStringLiteral("-lok");
    case 3: return second.trimmed() + QStringLiteral("-lok");
    case 4: return third.trimmed() + QStringLiteral("-lok");
    case 5: return QStringLiteral("Sys-") + nr.trimmed();
    case 6: return first.trimmed() + QStringLiteral("-sys");
    case 7: return second.trimmed() + QStringLiteral("-sys");
    case 8: return third.trimmed() + QStringLiteral("-sys");
    case 9: return QStringLiteral("dif-") + first;
    case 10: return QStringLiteral("dif-") + second;
    case 11: return QStringLiteral("dif-") + third;
    case 12: return QStringLiteral("ImgX");
    case 13: return QStringLiteral("ImgY");
    default: return {};
    }
}

void CommonPointTransform::setCell(int column, int row, const QString& text) {
    // Writes outside the data rows are dropped without a message. This also protects the headings
    // in row 0, which the constructor writes directly.
    if (row < 1 || row > transformTableRows || column < 0 || column >= transformTableColumns) return;
    m_cells[std::size_t(row)][std::size_t(column)] = text;
}

// The exclusion has no flag of its own: it is the star in front of the row label, so code that
// rewrites the label also takes the row back into the calculation.
bool CommonPointTransform::excluded(int row) const { return cell(colRow, row).startsWith(QLatin1Char('*')); }

bool CommonPointTransform::picked(int column, int row) const {
    if (row < 1 || row > transformTableRows) return false;
    // There is one flag per side of the pair, so any column of a side will do: columns above 4
    // mean the system point, the others the local one.
    return column > 4 ? m_systemPicked[std::size_t(row)] : m_localPicked[std::size_t(row)];
}

void CommonPointTransform::setPicked(int column, int row, bool on) {
    if (row < 1 || row > transformTableRows) return;
    (column > 4 ? m_systemPicked : m_localPicked)[std::size_t(row)] = on;
}

// Column 0 is left out, since a row label is there without any point data.
bool CommonPointTransform::anyData() const {
    for (int r = 1; r <= transformTableRows; ++r)
        for (int c = 1; c < transformTableColumns; ++c)
            if (!cell(c, r).isEmpty()) return true;
    return false;
}

// column is the number column of the side; the three coordinates go into the cells to its right.
// The fit later reads this formatted text and not the doubles given here.
void CommonPointTransform::updateXYZ(int column, int row, double xp, double yp, double zp) {
    const auto [first, second] = userPair(xp, yp);
    setCell(column + 1, row, FormatCoord(first).trimmed());
    setCell(column + 2, row, FormatCoord(second).trimmed());
    setCell(column + 3, row, FormatReal12(zp).trimmed());
}

void CommonPointTransform::pointPicked(int column, int row, const punkttype* point, double xp, double yp, double zp) {
    setCell(colRow, row, QString::number(row));
    if (point) {
        setCell(column, row, point->pktnr.trimmed());
    } else {
        // A free position gets a made-up number from its row: in row 3 it is "3S" on the local
        // side and "3T" on the system side.
        setCell(column, row, QString::number(row) + (column > 4 ? QLatin1Char('T') : QLatin1Char('S')));
    }
    // The flag is set only when an existing drawing point stands behind the cells, not for a free
    // position.
    setPicked(column, row, point != nullptr);
    updateXYZ(column, row, xp, yp, zp);
    m_stale = true;
}

bool CommonPointTransform::numberTyped(DrawingState& d, int column, int row) {
    const QString number = cell(column, row);
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        // The comparison is exact, and the first live point in list order wins when a number
        // occurs more than once.
        if (p->slettet != 0 || p->pktnr != number) continue;
        updateXYZ(column, row, p->xp, p->yp, p->zp);
        setPicked(column, row, true);
        m_stale = true;
        return true;
    }
    // An unknown number only clears the flag; the coordinates in the row stay as they were, so
    // they can belong to a point the drawing does not hold.
    setPicked(column, row, false);
    return false;
}

void CommonPointTransform::fillPair(int row, const QString& localNumber, double lx, double ly, double lz,
                                    const QString& systemNumber, double sx, double sy, double sz) {
    // Writing the plain row number also removes an exclusion star. The picked flags and m_stale
    // are left to the caller.
    setCell(colRow, row, QString::number(row));
    setCell(colLocalNumber, row, localNumber);
    updateXYZ(colLocalNumber, row, lx, ly, lz);
    setCell(colSystemNumber, row, systemNumber);
    updateXYZ(colSystemNumber, row, sx, sy, sz);
}

int CommonPointTransform::fetchPairsByNumber(const DrawingState& d) {
    // Selected points are the local side and unselected ones the system side. Indexing the
    // unselected points by number first avoids a walk through the whole list for each selected
    // point.
    QMultiHash<QString, const punkttype*> unselected;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->vis && !p->selected) unselected.insert(p->pktnr, p);
    int row = 0;
    for (const punkttype* p = d.pointHead; p && row < transformTableRows; p = p->next) {
        if (!p->vis || !p->selected) continue;
        // QMultiHash gives the values of a key with the latest inserted first, so they are
        // reversed. One selected point "12" and two unselected points "12" give two rows with the
        // same local point.
        QList<const punkttype*> same = unselected.values(p->pktnr);
        std::reverse(same.begin(), same.end()); // list order
        for (const punkttype* q : same) {
            if (row >= transformTableRows) break;
            ++row;
            fillPair(row, p->pktnr.trimmed(), p->xp, p->yp, p->zp, q->pktnr.trimmed(), q->xp, q->yp, q->zp);
            setPicked(colLocalNumber, row, true);
            setPicked(colSystemNumber, row, true);
        }
    }
    m_stale = true;
    // Filling starts at row 1 and overwrites what was there; rows after the returned number keep
    // their content.
    return row;
}

void CommonPointTransform::toggleExcluded(int row) {
    if (row < 1 || row > transformTableRows) return;
    // Row 3 changes between "3" and "*3". The cells of the pair stay, so the row can be taken in
    // again without a new pick.
    setCell(colRow, row, excluded(row) ? QString::number(row) : QStringLiteral("*") + QString::number(row));
    m_stale = true;
}

void CommonPointTransform::clearRow(int row) {
    // Column 0 is kept, so an excluded row is still excluded after its data is gone.
    for (int c = 1; c < transformTableColumns; ++c) setCell(c, row, QString());
    setPicked(colLocalNumber, row, false);
    setPicked(colSystemNumber, row, false);
    m_stale = true;
}

void CommonPointTransform::clearAll() {
    for (int r = 1; r <= transformTableRows; ++r)
        for (int c = 0; c < transformTableColumns; ++c) setCell(c, r, QString());
    m_localPicked.fill(false);
    m_systemPicked.fill(false);
    m_stale = true;
}

// Gathers the usable rows, chooses the calculation by their number and the options, and writes the
// log, the fields and the difference columns. One pair gives a plain shift whatever the options
// say; with more, space goes before affine, and plain Helmert is the default. m_stale is cleared
// only on the two successful ways out.
bool CommonPointTransform::compute(const TransformOptions& options, TransformFields& fields) {
    fields = {};
    DialogServices& log = dialogServices();
    log.writeResultHeading(QStringLiteral("Koordinat-transformation"));
    log.writeResultLine(QStringLiteral("Fælles-punkter"), 0);

    CommonPointArrays points;
    std::vector<int> rows;
    std::vector<QString> numbers;
    for (int r = 1; r <= transformTableRows; ++r) {
        if (excluded(r)) continue;
        double lx = 0, ly = 0, sx = 0, sy = 0;
        // A pair needs its four plane coordinates; without one of them the row is passed over
        // silently. Heights may be missing here and are dealt with later.
        if (!storedPair(readReal(cell(2, r)), readReal(cell(3, r)), lx, ly)) continue;
        if (!storedPair(readReal(cell(6, r)), readReal(cell(7, r)), sx, sy)) continue;
        const double lz = readReal(cell(4, r)), sz = readReal(cell(8, r));
        log.writeResultPoint(QString::number(r) + QStringLiteral(". lok. punkt"), cell(1, r), lx, ly, lz);
        log.writeResultPoint(QString::number(r) + QStringLiteral(". sys. punkt"), cell(5, r), sx, sy, sz);
        const std::size_t i = rows.size();
        points.locX[i] = lx, points.locY[i] = ly, points.locZ[i] = lz;
        points.sysX[i] = sx, points.sysY[i] = sy, points.sysZ[i] = sz;
        // The arrays have no gaps while the table may: with rows 1 and 3 usable, index 0 belongs
        // to row 1 and index 1 to row 3. The differences find their way back through this list.
        rows.push_back(r);
        numbers.push_back(cell(5, r));
    }
    const int n = int(rows.size());
    if (n == 0) {
        showError(QStringLiteral("Der er ikke udpeget punkter !"));
        return false;
    }
    fields.count = QString::asprintf("%2d", n);
    log.writeResultLine(QStringLiteral(" Antal fælles-punkter i beregning = ") + fields.count.trimmed(), 0);
    log.writeResultLine(QStringLiteral(" "), 0);

    m_fixedScale = options.fixedScale;
    const int decimals = suite().coordDecimals;
    if (n == 1) {
        m_kind = TransformFitKind::Shift;
        // Local (100, 200) and system (150, 180) give a shift of 50 and -20.
        m_shiftX = points.sysX[0] - points.locX[0];
        m_shiftY = points.sysY[0] - points.locY[0];
        const bool heights = !IsUndef(points.sysZ[0]) && !IsUndef(points.locZ[0]);
        // Without a height on both sides the shift leaves heights unchanged.
        m_shiftZ = heights ? points.sysZ[0] - points.locZ[0] : 0.0;
        const auto [d1, d2] = userPair(m_shiftX, m_shiftY);
        log.writeResultLine(QStringLiteral("Flytning:"), 0);
        log.writeResultLine(QStringLiteral(" d1 = ") + trimmedFormat(12, decimals, d1), 0);
        log.writeResultLine(QStringLiteral(" d2 = ") + trimmedFormat(12, decimals, d2), 0);
        m_stale = false;
        return true;
    }

    // Setting the kind to None discards any earlier result, so apply changes nothing and both
    // apply commands refuse. It returns false so that a caller can pass the result straight on.
    const auto refused = [&](FitStatus s, int minimum) {
        showError(QString::fromStdString(FitStatusMessage(s, minimum)));
        m_kind = TransformFitKind::None;
        return false;
    };
    // The fits divide by the spread of the local points: coinciding points (and, for the
    // affine fit, points on one line) determine no transformation.
    {
        // The sums are taken about the mean, so they measure how far the points spread and not how
        // far they lie from the origin.
        double mx = 0, my = 0;
        for (int i = 0; i < n; ++i) mx += points.locX[std::size_t(i)] / n, my += points.locY[std::size_t(i)] / n;
        double sxx = 0, syy = 0, sxy = 0;
        for (int i = 0; i < n; ++i) {
            const double dx = points.locX[std::size_t(i)] - mx, dy = points.locY[std::size_t(i)] - my;
            sxx += dx * dx, syy += dy * dy, sxy += dx * dy;
        }
        // The sums are squared lengths, so the limit is squared as well: a spread below 0.0001
        // coordinate units counts as one single point.
        const double tolerance = 0.0001 * 0.0001;
        if (sxx + syy < tolerance) return refused(FitStatus::Degenerate, helmertMinPoints);
        // The determinant is zero for points on one line: (0,0), (1,1), (2,2) give sxx = syy = sxy
        // = 2 and 4 - 4 = 0. The limit grows with the square of the total spread, so the test does
        // not depend on the size of the area. With too few points the decision is left to
        // AffineFit.
        if (options.affine && !options.space && n >= affineMinPoints && sxx * syy - sxy * sxy <= 1e-12 * (sxx + syy) * (sxx + syy))
            return refused(FitStatus::Degenerate, affineMinPoints);
    }
    double meanError = 0, scale = 0;
    // Both values are captured by reference, so this has to run after the chosen branch has set
    // them and before the log lines that use the texts.
    const auto fieldsOf = [&] {
        fields.meanError = trimmedFormat(9, 4, meanError);
        fields.scale = trimmedFormat(9, 6, scale);
    };
    if (options.space) {
        // This changes only the arrays; the table keeps its empty height cells. The height
        // differences further down are calculated from these zeros.
        for (int i = 0; i < n; ++i) {
            // Pairs without heights take part at height 0 on both sides.
            if (IsUndef(points.locZ[std::size_t(i)]) || IsUndef(points.sysZ[std::size_t(i)]))
                points.locZ[std::size_t(i)] = points.sysZ[std::size_t(i)] = 0;
        }
        if (n < helmert3DMinPoints) return refused(FitStatus::TooFewPoints, helmert3DMinPoints);
        const FitStatus s = Helmert3DFit(points, n, options.fixedScale, m_space);
        if (s != FitStatus::Ok) return refused(s, helmert3DMinPoints);
        m_kind = TransformFitKind::Helmert3D;
        meanError = m_space.sigma;
        scale = m_space.scale;
        fieldsOf();
        log.writeResultLine(QString(), 0);
        log.writeResultLine(QStringLiteral("3D Transformation"), 0);
        log.writeResultLine(QString(), 0);
        log.writeResultLine(QStringLiteral(" Vmid.    = ") + fields.meanError, 0);
        if (options.fixedScale) log.writeResultLine(QStringLiteral(" Målestok fastholdt i beregning = 1.00"), 0);
    } else if (options.affine) {
        const FitStatus s = AffineFit(points, n, m_affine);
        if (s != FitStatus::Ok) return refused(s, affineMinPoints);
        m_kind = TransformFitKind::Affine;
        meanError = m_affine.sigma;
        // The mean scale of the affine map: the square root of its areal scale.
        scale = std::sqrt(std::fabs(m_affine.a1 * m_affine.b2 - m_affine.b1 * m_affine.a2));
        // With a1 = 2, b2 = 8 and a2 = b1 = 0 the mean scale is the square root of 16, shown as
        // "4.000000".
        fieldsOf();
        log.writeResultLine(QString(), 0);
        log.writeResultLine(QStringLiteral("2D affin Transformation"), 0);
        log.writeResultLine(QString(), 0);
        log.writeResultLine(QStringLiteral(" Målestok = ") + fields.scale, 0);
        log.writeResultLine(QStringLiteral(" Vmid.    = ") + fields.meanError, 0);
        // The log line above needed the text, so it is emptied only now; the caller gets no scale
        // for an affine fit.
        fields.scale.clear();
    } else {
        const FitStatus s = HelmertFit(points, n, options.fixedScale, m_helmert);
        if (s != FitStatus::Ok) return refused(s, helmertMinPoints);
        m_kind = TransformFitKind::Helmert;
        meanError = m_helmert.sigma;
        scale = m_helmert.scale;
        fieldsOf();
        log.writeResultLine(QString(), 0);
        log.writeResultLine(QStringLiteral("2D Transformation"), 0);
        log.writeResultLine(QString(), 0);
        log.writeResultLine(QStringLiteral(" Vmid.    = ") + fields.meanError, 0);
        log.writeResultLine(QStringLiteral(" Målestok = ") + fields.scale, 0);
        if (options.fixedScale) log.writeResultLine(QStringLiteral(" Målestok fasholdt i beregning = 1.00"), 0);
    }
    log.writeResultLine(QString(), 0);
    log.writeResultLine(QStringLiteral("Beregnede differencer"), 0);
    log.writeResultLine(QString(), 0);

    for (int i = 0; i < n; ++i) {
        const std::size_t k = std::size_t(i);
        double x = points.locX[k], y = points.locY[k], z = points.locZ[k];
        // apply follows m_kind, which the branch above has set, so the differences come from the
        // same calculation the drawing will get. They are system minus transformed local: 105.02
        // against 105.00 gives 0.02.
        apply(x, y, z);
        double dx = points.sysX[k] - x, dy = points.sysY[k] - y;
        const int r = rows[k];
        const bool space = m_kind == TransformFitKind::Helmert3D;
        if (space) {
            const auto [first, second] = userPair(dx, dy);
            dx = second;
            dy = first;
        }
        setCell(9, r, trimmedFormat(9, decimals, dy));
        setCell(10, r, trimmedFormat(9, decimals, dx));
        // Only the 3D fit calculates heights. For the plane fits the difference is undefined and
        // its cell is emptied, which removes the value of an earlier 3D run.
        const double dz = space ? points.sysZ[k] - z : undefReal;
        setCell(11, r, space ? trimmedFormat(9, decimals, dz) : QString());
        log.writeResultPoint(QString(), numbers[k], dx, dy, dz);
    }
    m_stale = false;
    return true;
}

// Works in place and leaves the position alone when there is no result. An undefined height stays
// undefined in each case, and the two plane fits do not touch zp at all.
void CommonPointTransform::apply(double& xp, double& yp, double& zp) const {
    switch (m_kind) {
    case TransformFitKind::None: return;
    case TransformFitKind::Shift:
        xp += m_shiftX;
        yp += m_shiftY;
        if (!IsUndef(zp)) zp += m_shiftZ;
        return;
    case TransformFitKind::Helmert: {
        double X = 0, Y = 0;
        HelmertTransform(m_helmert, xp, yp, X, Y);
        xp = X, yp = Y;
        return;
    }
    case TransformFitKind::Affine: {
        double X = 0, Y = 0;
        AffineTransform(m_affine, xp, yp, X, Y);
        xp = X, yp = Y;
        return;
    }
    case TransformFitKind::Helmert3D: {
        double X = 0, Y = 0, Z = 0;
        // The formula needs a number, so a missing height enters as 0. The plane position is then
        // moved, but the calculated height is not handed out.
        Helmert3DTransform(m_space, xp, yp, IsUndef(zp) ? 0.0 : zp, X, Y, Z);
        xp = X, yp = Y;
        if (!IsUndef(zp)) zp = Z;
        return;
    }
    }
}

bool CommonPointTransform::applyToSelection(DrawingState& d) const {
    // Both conditions are needed: m_stale catches a table changed after the calculation, and None
    // a fit that was refused.
    if (m_stale || m_kind == TransformFitKind::None) {
        showError(QStringLiteral("Tryk \"Beregn\" først"));
        return false;
    }
    if (d.selCount <= 0) {
        showError(QStringLiteral("Udvælg punkter først"));
        return false;
    }
    d.commandName = QStringLiteral("Transformation");
    // The undo copy has to be taken before the first point is moved, and after the checks, so a
    // refused command leaves no undo step.
    shellServices().copyUndoData(d, d.commandName);
    const bool space = m_kind == TransformFitKind::Helmert3D;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->orto) continue;
        // In 3D a point without a height is left where it is, although pairs without heights do
        // take part in the fit.
        if (space && IsUndef(p->zp)) continue;
        double x = p->xp, y = p->yp, z = p->zp;
        apply(x, y, z);
        p->xp = x, p->yp = y;
        // The plane fits give no new height, so the stored one is not written.
        if (space || m_kind == TransformFitKind::Shift) p->zp = z;
    }
    if (!space) {
        for (txt_type* t = d.textHead; t; t = t->next) {
            if (!t->selected) continue;
            // Texts are moved in the plane only. The undefined height keeps the shift from adding
            // its height part.
            double z = undefReal;
            apply(t->xp, t->yp, z);
        }
    }
    d.drawingChanged = true;
    markBlocksOutdated(d);
    return true;
}

bool CommonPointTransform::applyToPicture(DrawingState& d) const {
    if (m_stale || m_kind == TransformFitKind::None) {
        showError(QStringLiteral("Tryk \"Beregn\" først"));
        return false;
    }
    if (m_kind == TransformFitKind::Affine || m_kind == TransformFitKind::Helmert3D) {
        // The picture is kept as an upright rectangle, which can be moved, scaled evenly and
        // turned, but cannot show different scales along its axes.
        showError(QStringLiteral("Et billede transformeres kun med en 2D-transformation (ikke affin eller 3D)"));
        return false;
    }
    const int slot = d.activePict;
    // Picture slots count from 1, so 0 means that none is active.
    if (slot < 1 || slot > d.pictureCount) {
        showError(QStringLiteral("Udpeg billede i liste først"));
        return false;
    }
    Picture_type& pic = d.pictures[std::size_t(slot)];
    view_type& f = pic.Rect;
    double cx = 0, cy = 0;
    // The mean of the four transformed corners is the new centre: for a square from 0 to 10 and a
    // shift of (5, 5) it is (10, 10). It has to be found before the rectangle is changed.
    for (const auto& [x, y] : {std::pair{f.xmin, f.ymin}, {f.xmax, f.ymin}, {f.xmax, f.ymax}, {f.xmin, f.ymax}}) {
        double tx = x, ty = y, tz = undefReal;
        apply(tx, ty, tz);
        cx += tx / 4;
        cy += ty / 4;
    }
    // These values stand for no turn and scale 1, which is what a plain shift needs.
    double a = 1, b = 0;
    if (m_kind == TransformFitKind::Helmert) a = m_helmert.a, b = m_helmert.b;
    // With a fixed scale the applied a, b are already of unit length.
    const double m = std::hypot(a, b);
    // asin covers only -90 to 90 degrees, so a negative a is mirrored into the other half: a =
    // -0.6 and b = 0.8 give 53.13 and then 126.87. The clamp keeps rounding from pushing the
    // argument outside the range of asin.
    double phi = std::asin(std::clamp(b / m, -1.0, 1.0)) * 180.0 / std::numbers::pi;
    if (a < 0) phi = 180.0 - phi;
    // The size is first scaled about the picture's own centre: from 0 to 10 with m = 2 becomes -5
    // to 15. The move to the new place follows after the rotation.
    const double hx = (f.xmax - f.xmin) / 2 * m, hy = (f.ymax - f.ymin) / 2 * m;
    const double ox = (f.xmax + f.xmin) / 2, oy = (f.ymax + f.ymin) / 2;
    f.xmin = ox - hx, f.xmax = ox + hx, f.ymin = oy - hy, f.ymax = oy + hy;
    if (std::fabs(phi) > 1e-9 && pic.Bitmap) rotatePictureSlot(d, slot, true, QColor(Qt::transparent), phi);
    // The centre is measured again instead of reusing ox and oy, so a change the rotation makes to
    // the rectangle is taken into account.
    const double dx = cx - (f.xmax + f.xmin) / 2, dy = cy - (f.ymax + f.ymin) / 2;
    f.xmin += dx, f.xmax += dx, f.ymin += dy, f.ymax += dy;
    pic.TransP = true;
    // Copied last, so that it holds the scaled, turned and moved rectangle.
    pic.RectOrig = pic.Rect;
    d.drawingChanged = true;
    return true;
}

QStringList CommonPointTransform::savedLines(bool pictureMode) const {
    // Counts the unbroken run of rows with a local number from row 1: with rows 1, 2 and 4 filled
    // it gives 2. load skips this header line, as it does not begin with 6.
    int leading = 0;
    while (leading < transformTableRows && !cell(1, leading + 1).isEmpty()) ++leading;
    QStringList lines{QStringLiteral(" 8 Antal=") + QString::number(leading)};
    const bool ne = lineOrderNE();
    const auto line = [&](int row, int column, const char* code) {
        PointFields f;
        f.number = cell(column, row);
        f.code = QString::fromLatin1(code);
        f.origin = QStringLiteral("----------");
        const double first = readReal(cell(column + 1, row)), second = readReal(cell(column + 2, row));
        (ne ? f.x : f.y) = first;
        (ne ? f.y : f.x) = second;
        f.z = readReal(cell(column + 3, row));
        if (pictureMode) {
            // Image positions are stored as whole numbers, so 12.6 becomes 13; an empty cell
            // leaves the field at its default.
            const double ix = readReal(cell(colImgX, row)), iy = readReal(cell(colImgY, row));
            if (!IsUndef(ix)) f.i1 = int32_t(std::lround(ix));
            if (!IsUndef(iy)) f.i2 = int32_t(std::lround(iy));
        }
        return FormatPointRecordFixed(f);
    };
    // Stricter than compute: the height must be there too, so a pair used in a plane fit can be
    // left out of the file. Exclusion is neither tested nor written.
    const auto complete = [&](int row, int column) {
        return !cell(column, row).isEmpty() && !IsUndef(readReal(cell(column + 1, row))) &&
               !IsUndef(readReal(cell(column + 2, row))) && !IsUndef(readReal(cell(column + 3, row)));
    };
    for (int r = 1; r <= transformTableRows; ++r) {
        if (!complete(r, colLocalNumber)) continue;
        lines << line(r, colLocalNumber, "SRS");
        if (complete(r, colSystemNumber)) lines << line(r, colSystemNumber, "TGT");
    }
    return lines;
}

bool CommonPointTransform::save(const QString& path, bool pictureMode) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&file);
    for (const QString& l : savedLines(pictureMode)) out << l << '\n';
    return out.status() == QTextStream::Ok;
}

int CommonPointTransform::load(const QStringList& paths) {
    // New pairs are added from the first row without a local number. From there the rows are taken
    // one after another, without a test whether a later one is filled.
    int row = 1;
    while (row <= transformTableRows && !cell(1, row).isEmpty()) ++row;
    int pairs = 0;
    const bool ne = lineOrderNE();
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        // Declared per file, so a last line without a partner is dropped and cannot pair up with
        // the first line of the next file.
        std::optional<PointFields> local;
        while (!file.atEnd() && row <= transformTableRows) {
            const QString text = QString::fromUtf8(file.readLine()).trimmed();
            if (!text.startsWith(QLatin1Char('6'))) continue;
            PointFields f;
            int pos = 1, status = 0;
            int32_t type = 0;
            ReadIntField(text, type, pos, status);
            // The first character alone would also let a type such as 60 through, so the whole
            // number is read and compared.
            if (status != fieldOk || type != 6 || !ParsePointRecord(text, f)) continue;
            // Records are taken in twos, the first as the local point and the second as the system
            // point. Their order decides; the codes SRS and TGT are not looked at.
            if (!local) {
                local = f;
                continue;
            }
            // Makes the same choice between x and y as savedLines, so a file comes back with its
            // columns in place when the axis order is unchanged.
            const auto fill = [&](int column, const PointFields& p) {
                setCell(column, row, p.number);
                setCell(column + 1, row, FormatCoord(ne ? p.x : p.y).trimmed());
                setCell(column + 2, row, FormatCoord(ne ? p.y : p.x).trimmed());
                setCell(column + 3, row, FormatReal12(p.z).trimmed());
            };
            setCell(colRow, row, QString::number(row));
            fill(colLocalNumber, *local);
            fill(colSystemNumber, f);
            // The image position is taken from the local record alone. When it is undefined the
            // cell is left as it is.
            if (local->i1 != undefInt) setCell(colImgX, row, QString::number(local->i1));
            if (local->i2 != undefInt) setCell(colImgY, row, QString::number(local->i2));
            local.reset();
            ++row;
            ++pairs;
        }
    }
    m_stale = true;
    return pairs;
}

} // namespace kvp
