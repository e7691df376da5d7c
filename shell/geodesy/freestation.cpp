/*
 * Places a survey station by iterated weighted least squares. Friopst keeps the sightings that
 * have plane coordinates, turns project settings into weights, then repeats a loop: form a
 * direction and a distance equation per point, build the 3 × 3 normal matrix, let MATINV invert
 * it, and shift the station and orientation. Once the shift is small, one more pass turns the last
 * inverse into mean errors. Lengths inside the loop are in millimetres and angles in thousandths
 * of the project's unit, while the parameters stay in metres and radians.
 */
#include "shell/geodesy/freestation.h"

#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/geometry/angle_units.h"
#include "common/geometry/geometry_state.h"
#include "shell/geodesy/setupcomputations.h"

#include <cmath>
#include <numbers>

namespace kvp::geodesy {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

// A blank project value gives way to the default text. A value that is present but does not parse
// goes straight to the caller's fallback, without trying the default text.
double SettingReal(int entry, double fallback) {
    QString v = suite().tovrPar[std::size_t(entry)].value.trimmed();
    if (v.isEmpty()) v = TovrParDefault(entry).trimmed();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : fallback;
}
bool Setting170() {
    QString v = suite().tovrPar[170].value.trimmed();
    if (v.isEmpty()) v = TovrParDefault(170).trimmed();
    return v.startsWith(u'J');
}

// Bearing of (dE, dN) as the adjustment forms it (dN offset by 1e-9 against division by 0).
double Bearing(double dE, double dN) {
    // The arctangent covers only half a circle, so the signs choose the quadrant. For dE = 1000,
    // dN = -1000 it gives -π/4, and adding π makes 3π/4. For dE = -1000, dN = 1000 it gives -π/4
    // again, but the second branch adds 2π and makes 7π/4.
    double t = std::atan(dE / (dN - 1e-9));
    if (dN <= 1e-9)
        t += std::numbers::pi;
    else if (dE <= 1e-9)
        t += twoPi;
    return t;
}

// The project's angle unit per radian: the design rows and misclosures are in thousandths of
// it. A linear measure: under "360 GMS" the degrees (d.mmss is no unit to differentiate in).
double UnitPerRadian() {
    const double u = RadToAngle(1.0);
    return CurrentAngleUnit() == AngleUnit::Dms ? 180 / std::numbers::pi : u;
}

} // namespace

// Inverts in place inside result, so on false result holds a half-reduced matrix and must not be
// used. For n = 2 and rows (0, 2), (4, 0) the first pivot is the 4. Its row is swapped to the top,
// the reduction leaves 0.25 and 0.5 on the diagonal, and the final column swap gives rows (0,
// 0.25), (0.5, 0).
bool MATINV(const Matrix3& matrix, Matrix3& result, int n) {
    result = matrix;
    std::array<int, 3> pivotUsed{0, 0, 0}, pivotRow{}, pivotCol{};
    for (int pass = 0; pass < n; ++pass) {
        double big = -1;
        int row = -1, col = -1;
        for (int j = 0; j < n; ++j) {
            // A row that has already served as pivot is passed over, so each pass reduces a new
            // row and column.
            if (pivotUsed[std::size_t(j)] == 1) continue;
            for (int k = 0; k < n; ++k) {
                if (pivotUsed[std::size_t(k)] > 1) return false;
                if (pivotUsed[std::size_t(k)] == 0 &&
                    std::fabs(result[std::size_t(j)][std::size_t(k)]) > big) {
                    big = std::fabs(result[std::size_t(j)][std::size_t(k)]);
                    row = j;
                    col = k;
                }
            }
        }
        // big starts at -1, so a remainder of zeros is rejected here by its zero pivot, and one of
        // NaN because no comparison succeeded. The test is for exact zero: a nearly singular
        // matrix still gets through, with large elements in its inverse.
        if (col < 0 || big <= 0) return false;
        ++pivotUsed[std::size_t(col)];
        // Brings the pivot onto the diagonal. The swap is recorded below because it has to be
        // undone on the inverse.
        if (row != col) std::swap(result[std::size_t(row)], result[std::size_t(col)]);
        pivotRow[std::size_t(pass)] = row;
        pivotCol[std::size_t(pass)] = col;
        auto& pr = result[std::size_t(col)];
        const double inv = 1 / pr[std::size_t(col)];
        // The pivot's place is reused for the inverse: set to 1 before the scaling, it ends as 1 /
        // pivot. Dividing first and storing afterwards would lose that column of the inverse.
        pr[std::size_t(col)] = 1;
        for (int k = 0; k < n; ++k)
            pr[std::size_t(k)] *= inv;
        for (int j = 0; j < n; ++j) {
            if (j == col) continue;
            auto& rj = result[std::size_t(j)];
            const double f = rj[std::size_t(col)];
            // The same reuse in the other rows: f is saved first, and the cleared element then
            // receives -f / pivot from the subtraction.
            rj[std::size_t(col)] = 0;
            for (int k = 0; k < n; ++k)
                rj[std::size_t(k)] -= pr[std::size_t(k)] * f;
        }
    }
    // Rows swapped in the matrix correspond to columns swapped in its inverse, so the recorded
    // swaps are undone on columns, last one first.
    for (int pass = n - 1; pass >= 0; --pass) {
        const int r = pivotRow[std::size_t(pass)], c = pivotCol[std::size_t(pass)];
        if (r == c) continue;
        for (int k = 0; k < n; ++k)
            std::swap(result[std::size_t(k)][std::size_t(r)], result[std::size_t(k)][std::size_t(c)]);
    }
    return true;
}

// The station and orientation are updated in place after every solve, so a failed call can leave
// them changed. Callers that need the old values must pass copies. The result stays marked failed
// on every exit except the closing pass after convergence.
FreeStationResult Friopst(double& stationN, double& stationE, double stationZ,
                          const FreeStationSighting* sightings, int count, int directionRepetitions,
                          int distanceRepetitions, double& orientation) {
    LogWrite(QStringLiteral("Friopst"));
    FreeStationResult res;
    const double sDir = SettingReal(12, 10), sCentDir = SettingReal(13, 1), sDist = SettingReal(14, 5),
                 sCentDist = SettingReal(15, 1);
    std::array<FreeStationSighting, maxFreeStationPoints> pts{};
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const FreeStationSighting& p = sightings[i];
        if (IsUndef(p.first) || IsUndef(p.second)) continue;
        // A further usable sighting beyond the array's capacity fails the whole call instead of
        // being dropped silently.
        if (n == maxFreeStationPoints) return res;
        pts[std::size_t(n++)] = p;
    }
    const double unit = UnitPerRadian();
    // The variances are in the squared units of the misclosures, with the centring part of a
    // direction divided by the squared distance later. For distances, settings of 5 and 1 give at
    // 100 m (s = 100,000 mm) 0.5² + 100 = 100.25 mm², so the centring dominates short sights.
    const double dirVar = std::pow(0.1 * sDir, 2);
    const double centDir = std::pow(unit * 1000, 2) * std::pow(0.1 * sCentDir, 2) * 10000;
    const double distVar = std::pow(sDist * 1e-6, 2);
    const double centDist = std::pow(0.1 * sCentDist, 2) * 10000;
    const double earth = SettingReal(19, 6378388.0);
    const bool reduce = Setting170();
    // A repetition count of zero or less counts as one, since a zero weight would remove the
    // observations.
    const double wDir = std::max(1, directionRepetitions), wDist = std::max(1, distanceRepetitions);

    // Equations 0..n-1 directions, n..2n-1 distances.
    std::array<std::array<double, 3>, 2 * maxFreeStationPoints> A{};
    std::array<double, 2 * maxFreeStationPoints> l{}, w{};
    std::array<bool, 2 * maxFreeStationPoints> counted{};
    Matrix3 Q{};
    bool converged = false;
    // Nine solves at most: the tenth pass is entered only when the ninth solve converged, and then
    // only closes the calculation.
    for (int iter = 1;; ++iter) {
        if (!converged && iter == 10) return res;
        for (int k = 0; k < n; ++k) {
            const FreeStationSighting& p = pts[std::size_t(k)];
            const double dE = (p.first - stationE) * 1000, dN = (p.second - stationN) * 1000;
            const double s2 = dE * dE + dN * dN, s = std::sqrt(s2);
            // A station lying on a fixed point has no bearing and would divide by zero in the rows
            // below.
            if (std::fabs(dE) < 1e-9 && std::fabs(dN) < 1e-9) return res;
            const double t = Bearing(dE, dN);
            const bool hasDir = !IsUndef(p.rph);
            const double dir =
                hasDir ? ArcToChordCorrection(AngleToRad(p.rph), p.first, stationE, p.second, stationN) : 0;
            // The orientation starts as bearing minus direction of the first kept sighting,
            // brought into one turn: bearing 1 and direction 3 give 1 - 3 + 2π = 4.28. If that
            // sighting has no direction, the caller's value is used as the start.
            if (iter == 1 && k == 0 && hasDir) {
                orientation = t - dir + twoPi;
                if (orientation > twoPi) orientation -= twoPi;
            }
            auto& row = A[std::size_t(k)];
            // Derivatives of the bearing by station E, station N and orientation, in that order.
            // The solution vector x is read in the same order below.
            row = {-dN / s2 * unit * 1000, dE / s2 * unit * 1000, -1};
            if (hasDir) {
                // Computed minus measured, brought within half a turn. A bearing of 0.01 against a
                // measured 6.28 would otherwise count as -6.27 rather than 0.013 and throw the
                // solution far off.
                double m = t - dir - orientation;
                while (m > std::numbers::pi)
                    m -= twoPi;
                while (m < -std::numbers::pi)
                    m += twoPi;
                l[std::size_t(k)] = m * unit * 1000;
                w[std::size_t(k)] = wDir / (dirVar + centDir / s2);
            } else {
                // A missing observation keeps its row but gets weight 0, so it adds nothing to the
                // normal equations. The counted flag keeps it out of the redundancy as well.
                l[std::size_t(k)] = 0;
                w[std::size_t(k)] = 0;
            }
            counted[std::size_t(k)] = hasDir;

            auto& drow = A[std::size_t(n + k)];
            drow = {-dE / s, -dN / s, 0};
            if (!IsUndef(p.aph)) {
                // Share by which the distance shrinks from the mean height of both ends to the
                // reference radius. At a mean height of 63.78 m it is about 0.00001, or 1 mm per
                // 100 m. It needs both heights.
                const double f = reduce && !IsUndef(stationZ) && !IsUndef(p.height)
                                     ? ((stationZ + p.height) / 2) / earth
                                     : 0;
                double h = p.aph;
                if (!IsUndef(p.vph)) {
                    double z = AngleToRad(p.vph);
                    // A zenith angle beyond half a turn is mirrored so that its sine, and with it
                    // the horizontal distance, is positive. Without a zenith angle the distance is
                    // taken as horizontal already.
                    if (z > std::numbers::pi) z = twoPi - z;
                    h = std::sin(z) * p.aph;
                }
                h -= h * f;
                l[std::size_t(n + k)] = s - h * 1000;
                w[std::size_t(n + k)] = wDist / (distVar * s2 + centDist);
                counted[std::size_t(n + k)] = true;
            } else {
                l[std::size_t(n + k)] = 0;
                w[std::size_t(n + k)] = 0;
                counted[std::size_t(n + k)] = false;
            }
        }
        if (converged) {
            // Q and the unit weight error come from the last solve, and this pass adds no further
            // correction. The factor 0.001 brings millimetres back to metres.
            const double m02 = res.unitWeightError * res.unitWeightError;
            res.meanErrorE = std::sqrt(std::fabs(m02 * Q[0][0])) * 0.001;
            res.meanErrorN = std::sqrt(std::fabs(m02 * Q[1][1])) * 0.001;
            res.failed = false;
            return res;
        }
        Matrix3 N{};
        std::array<double, 3> u{};
        for (int e = 0; e < 2 * n; ++e) {
            const auto& row = A[std::size_t(e)];
            const double we = w[std::size_t(e)];
            for (int i = 0; i < 3; ++i) {
                u[std::size_t(i)] += row[std::size_t(i)] * we * l[std::size_t(e)];
                for (int j = 0; j < 3; ++j)
                    N[std::size_t(i)][std::size_t(j)] += row[std::size_t(i)] * we * row[std::size_t(j)];
            }
        }
        // Too few independent observations, or no usable sighting, end here with a singular
        // matrix.
        if (!MATINV(N, Q, 3)) return res;
        std::array<double, 3> x{};
        // The minus sign belongs to misclosures formed as computed minus measured: x makes A·x + l
        // smallest in the weighted sense.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                x[std::size_t(i)] -= Q[std::size_t(i)][std::size_t(j)] * u[std::size_t(j)];
        ++res.solves;
        stationE += x[0] * 0.001;
        stationN += x[1] * 0.001;
        orientation += x[2] * 0.001 / unit;
        // Only the two coordinate corrections decide. The orientation correction is applied but
        // not tested.
        converged = std::fabs(x[0]) < 1 && std::fabs(x[1]) < 1;
        double vv = 0;
        int equations = 0;
        for (int e = 0; e < 2 * n; ++e) {
            if (!counted[std::size_t(e)]) continue;
            const auto& row = A[std::size_t(e)];
            const double v = row[0] * x[0] + row[1] * x[1] + row[2] * x[2] + l[std::size_t(e)];
            vv += w[std::size_t(e)] * v * v;
            ++equations;
        }
        // Three unknowns need three equations, so only the surplus says something about accuracy.
        // Two points with direction and distance give four equations and a divisor of 1. With
        // exactly three the error is 0, and so are the mean errors derived from it.
        res.unitWeightError = equations > 3 ? std::sqrt(vv / (equations - 3)) : 0;
    }
}

} // namespace kvp::geodesy
