/*
 * Least-squares fits that carry source points (loc) over to target points (sys): a plane affine, a
 * plane similarity and a seven-parameter similarity in space. A fit checks the point count, moves
 * both point sets to their centroids, rejects geometry that determines nothing, solves normal
 * equations and finishes with the residual sigma. The plane fits solve in closed form, while the
 * spatial one iterates from an approximate rotation. Results are built in a local and copied out
 * only on success, so the caller's parameters stay untouched on any other status. The overloads
 * without a point argument read the shared set behind commonPoints(), which must be filled first.
 */
#include "common/geometry/transformation_fits.h"

#include "common/geometry/geometry_state.h"
#include "common/geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvp {

namespace {

// Lower case is the source system and upper case the target system, a convention the fits below
// follow for their coordinates and sums.
struct Centroid {
    double x = 0, y = 0, z = 0, X = 0, Y = 0, Z = 0;
};

// Needs n of at least 1 because of the divisions; the fits call CheckCount first.
Centroid CentroidOf(const CommonPointArrays& p, int n) {
    Centroid c;
    for (int i = 0; i < n; ++i) {
        c.x += p.locX[i];
        c.y += p.locY[i];
        c.z += p.locZ[i];
        c.X += p.sysX[i];
        c.Y += p.sysY[i];
        c.Z += p.sysZ[i];
    }
    c.x /= n;
    c.y /= n;
    c.z /= n;
    c.X /= n;
    c.Y /= n;
    c.Z /= n;
    return c;
}

// Must run before any array is indexed by n. The upper limit also protects the fixed-size local
// arrays in Helmert3DFit.
FitStatus CheckCount(int n, int minPoints) {
    if (n < minPoints) return FitStatus::TooFewPoints;
    if (n > maxCommonPoints) return FitStatus::TooManyPoints;
    return FitStatus::Ok;
}

// Source points that all lie within the suite tolerance of their centroid determine nothing
// (the sums would only hold rounding noise).
bool SourceCoincides(double sumOfSquares, int n) {
    // Compares the mean squared distance from the centroid with the squared tolerance. The negated
    // comparison makes a NaN sum count as coinciding too.
    const double tol = geometryState().suiteTolerance;
    return !(sumOfSquares / n > tol * tol);
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Direction of (a, b) in [0, 2π) from the full-precision angle (Direction() would round a
// rotation within 1e-4 of ±100 gon, or any rotation of a fit at a small scale, to the axis).
double RotationOf(double a, double b) {
    // atan2 gives (-π, π], so a negative angle is moved up one turn: a = 0, b = -1 gives -π/2 and
    // returns 3π/2.
    double r = std::atan2(b, a);
    if (r < 0) r += 2 * std::numbers::pi;
    return r;
}

} // namespace

CommonPointArrays& commonPoints() {
    // Constructed on the first call and then shared by all callers, so changes made through the
    // reference are seen by the next fit.
    static CommonPointArrays points;
    return points;
}

void ResetCommonPoints() {
    // Assigns into the existing object, so references obtained earlier from commonPoints() remain
    // valid and see the reset values.
    commonPoints() = CommonPointArrays{};
}

// minPoints is used only for TooFewPoints and should be the minimum of the fit that returned the
// status. Ok gives an empty text.
std::string FitStatusMessage(FitStatus status, int minPoints) {
    switch (status) {
    case FitStatus::Ok:
        return {};
    case FitStatus::TooFewPoints:
        return "Der skal bruges min. " + std::to_string(minPoints) + " punkter";
    case FitStatus::TooManyPoints:
        return "Der kan højst bruges " + std::to_string(maxCommonPoints) + " punkter";
    case FitStatus::Degenerate:
        break;
    }
    return "Punkterne bestemmer ikke en transformation (sammenfaldende punkter eller punkter på en linje)";
}

// With centred coordinates the translation drops out, leaving two 2×2 systems, one for X and one
// for Y, that share a matrix and are solved by determinants. For sources (±1, ±1) and X = 2x, Sxx
// = Syy = 4, Sxy = 0, SxX = 8 and D = 16, so a1 = 4 · 8 / 16 = 2.
FitStatus AffineFit(const CommonPointArrays& p, int n, AffineParams& result) {
    if (const FitStatus s = CheckCount(n, affineMinPoints); s != FitStatus::Ok) return s;
    const Centroid c = CentroidOf(p, n);
    double Sxx = 0, Syy = 0, Sxy = 0, SxX = 0, SyX = 0, SxY = 0, SyY = 0;
    for (int i = 0; i < n; ++i) {
        const double x = p.locX[i] - c.x, y = p.locY[i] - c.y;
        const double X = p.sysX[i] - c.X, Y = p.sysY[i] - c.Y;
        Sxx += x * x;
        Syy += y * y;
        Sxy += x * y;
        SxX += x * X;
        SyX += y * X;
        SxY += x * Y;
        SyY += y * Y;
    }
    const double D = Sxx * Syy - Sxy * Sxy;
    // Collinear source points leave D at rounding level of Sxx·Syy.
    if (SourceCoincides(Sxx + Syy, n) || !(D > 1e-12 * Sxx * Syy)) return FitStatus::Degenerate;
    AffineParams r;
    r.a1 = (Syy * SxX - Sxy * SyX) / D;
    r.b1 = (Sxx * SyX - Sxy * SxX) / D;
    r.a2 = (Syy * SxY - Sxy * SyY) / D;
    r.b2 = (Sxx * SyY - Sxy * SxY) / D;
    // The translation maps the source centroid exactly onto the target centroid, so it needs the
    // finished coefficients.
    r.tX = c.X - r.a1 * c.x - r.b1 * c.y;
    r.tY = c.Y - r.a2 * c.x - r.b2 * c.y;
    double S = 0;
    for (int i = 0; i < n; ++i) {
        double X, Y;
        AffineTransform(r, p.locX[i], p.locY[i], X, Y);
        S += (p.sysX[i] - X) * (p.sysX[i] - X) + (p.sysY[i] - Y) * (p.sysY[i] - Y);
    }
    // Two equations per point less six unknowns: four points leave 2. Three points leave none, so
    // S itself, then only rounding noise, is stored instead of dividing by zero.
    r.sigma = 2 * n - 6 > 0 ? std::sqrt(S / (2 * n - 6)) : S;
    r.sigmaPoint = std::sqrt(2.0) * r.sigma;
    // Overflowing or NaN input can pass the earlier tests; it is stopped here before result is
    // written.
    if (!AllFinite({r.a1, r.a2, r.b1, r.b2, r.tX, r.tY, r.sigma})) return FitStatus::Degenerate;
    result = r;
    return FitStatus::Ok;
}

FitStatus AffineFit(int n, AffineParams& result) {
    return AffineFit(commonPoints(), n, result);
}

// x and y are taken by value, so X and Y may be the same variables as the caller's inputs.
void AffineTransform(const AffineParams& p, double x, double y, double& X, double& Y) {
    X = p.tX + p.a1 * x + p.b1 * y;
    Y = p.tY + p.a2 * x + p.b2 * y;
}

// Here a and b are the scale times the cosine and sine of the rotation, found directly from the
// centred sums. Sources (±1, 0) with targets (0, ±1) give Q = 2 and SxY = 2, hence a = 0, b = 1,
// scale 1 and rot π/2.
FitStatus HelmertFit(const CommonPointArrays& p, int n, bool fixScale, HelmertParams& result) {
    // Logged before the count check, so rejected attempts appear in the log as well.
    GeometryLog("Helmert, n=" + std::to_string(n));
    if (const FitStatus s = CheckCount(n, helmertMinPoints); s != FitStatus::Ok) return s;
    const Centroid c = CentroidOf(p, n);
    double Q = 0, SxX = 0, SyY = 0, SxY = 0, SyX = 0;
    for (int i = 0; i < n; ++i) {
        const double x = p.locX[i] - c.x, y = p.locY[i] - c.y;
        const double X = p.sysX[i] - c.X, Y = p.sysY[i] - c.Y;
        Q += x * x + y * y;
        SxX += x * X;
        SyY += y * Y;
        SxY += x * Y;
        SyX += y * X;
    }
    if (SourceCoincides(Q, n)) return FitStatus::Degenerate;
    HelmertParams r;
    r.a = (SxX + SyY) / Q;
    r.b = (SxY - SyX) / Q;
    r.scale = std::hypot(r.a, r.b);
    if (fixScale) {
        // Target points that coincide leave no rotation to keep.
        if (!(r.scale > 0)) return FitStatus::Degenerate;
        // Brings (a, b) to unit length and keeps its direction. r.scale still holds the estimated
        // scale, but HelmertTransform reads only a and b. This must precede the translation, which
        // depends on both.
        r.a /= r.scale;
        r.b /= r.scale;
    }
    r.tX = c.X - r.a * c.x + r.b * c.y;
    r.tY = c.Y - r.b * c.x - r.a * c.y;
    r.rot = RotationOf(r.a, r.b);
    double S = 0;
    for (int i = 0; i < n; ++i) {
        double X, Y;
        HelmertTransform(r, p.locX[i], p.locY[i], X, Y);
        S += (p.sysX[i] - X) * (p.sysX[i] - X) + (p.sysY[i] - Y) * (p.sysY[i] - Y);
    }
    // Two equations per point less four unknowns. Two points fit exactly, so the divisor would be
    // zero and S is stored as it is.
    r.sigma = n > 2 ? std::sqrt(S / (2 * n - 4)) : S;
    if (!AllFinite({r.a, r.b, r.tX, r.tY, r.sigma, r.scale, r.rot})) return FitStatus::Degenerate;
    result = r;
    return FitStatus::Ok;
}

FitStatus HelmertFit(int n, bool fixScale, HelmertParams& result) {
    return HelmertFit(commonPoints(), n, fixScale, result);
}

void HelmertTransform(const HelmertParams& p, double x, double y, double& X, double& Y) {
    X = p.tX + p.a * x - p.b * y;
    Y = p.tY + p.b * x + p.a * y;
}

namespace {

using Vec = std::array<double, 3>;

// The three columns of M and their derivatives by ω, φ and κ.
struct Columns {
    Vec col[3];    // col[j][r]: how source coordinate j enters target coordinate r
    Vec dOmega[3]; // the columns differentiated by ω, φ, κ
    Vec dPhi[3];
    Vec dKappa[3];
};

// Angles are in radians. With omega and phi zero, a kappa of π/2 makes column 0 equal (0, -1, 0),
// so source (1, 0, 0) goes to (0, -1, 0). The derivatives must be changed together with the
// columns, since the iteration in Helmert3DFit relies on them matching.
Columns ColumnsOf(double omega, double phi, double kappa) {
    const double so = std::sin(omega), co = std::cos(omega);
    const double sp = std::sin(phi), cp = std::cos(phi);
    const double sk = std::sin(kappa), ck = std::cos(kappa);
    Columns c;
    c.col[0] = {cp * ck, -cp * sk, sp};
    c.col[1] = {co * sk + so * sp * ck, co * ck - so * sp * sk, -so * cp};
    c.col[2] = {so * sk - co * sp * ck, so * ck + co * sp * sk, co * cp};
    c.dOmega[0] = {0, 0, 0};
    c.dOmega[1] = {-so * sk + co * sp * ck, -so * ck - co * sp * sk, -co * cp};
    c.dOmega[2] = {co * sk + so * sp * ck, co * ck - so * sp * sk, -so * cp};
    c.dPhi[0] = {-sp * ck, sp * sk, cp};
    c.dPhi[1] = {so * cp * ck, -so * cp * sk, so * sp};
    c.dPhi[2] = {-co * cp * ck, co * cp * sk, -co * sp};
    c.dKappa[0] = {-cp * sk, -cp * ck, 0};
    c.dKappa[1] = {co * ck - so * sp * sk, -co * sk - so * sp * ck, 0};
    c.dKappa[2] = {so * ck + co * sp * sk, -so * sk + co * sp * ck, 0};
    return c;
}

// Row r of a set of columns applied to a source point.
double RowTimes(const Vec (&cols)[3], int r, double x, double y, double z) {
    return cols[0][r] * x + cols[1][r] * y + cols[2][r] * z;
}

// Layout: 1 and 2 hold sine and cosine, 3 to 5 column j, and then three entries each for its
// derivatives by ω, φ and κ, ending at 14. Index 0 stays zero. Helmert3DTransform depends on the
// position of the column.
RotationRecord RecordOf(const Columns& c, int j, double angle) {
    RotationRecord rec{};
    rec[1] = std::sin(angle);
    rec[2] = std::cos(angle);
    for (int r = 0; r < 3; ++r) {
        rec[3 + r] = c.col[j][r];
        rec[6 + r] = c.dOmega[j][r];
        rec[9 + r] = c.dPhi[j][r];
        rec[12 + r] = c.dKappa[j][r];
    }
    return rec;
}

// This order is also the index order of a, d, rhs and colScale in the spatial fit.
constexpr int unknowns = 7; // m, ω, φ, κ, tX, tY, tZ

// Solves N·d = b by Gaussian elimination with partial pivoting; false when N is singular.
// colScale brings the columns to a common size first so that the pivot test is relative.
bool SolveNormals(std::array<std::array<double, unknowns>, unknowns> N, std::array<double, unknowns> b,
                  const std::array<double, unknowns>& colScale, std::array<double, unknowns>& d) {
    // N and b are copies, so scaling and elimination leave the caller's arrays alone. Scaling rows
    // and columns alike keeps N symmetric.
    for (int i = 0; i < unknowns; ++i) {
        for (int j = 0; j < unknowns; ++j)
            N[i][j] *= colScale[i] * colScale[j];
        b[i] *= colScale[i];
    }
    double maxDiag = 0;
    for (int i = 0; i < unknowns; ++i)
        maxDiag = std::max(maxDiag, N[i][i]);
    if (!(maxDiag > 0)) return false;
    for (int k = 0; k < unknowns; ++k) {
        int piv = k;
        for (int i = k + 1; i < unknowns; ++i)
            if (std::fabs(N[i][k]) > std::fabs(N[piv][k])) piv = i;
        // After scaling, one limit suits all unknowns. The negated test also rejects a NaN pivot.
        if (!(std::fabs(N[piv][k]) > 1e-12 * maxDiag)) return false;
        std::swap(N[k], N[piv]);
        std::swap(b[k], b[piv]);
        for (int i = k + 1; i < unknowns; ++i) {
            const double f = N[i][k] / N[k][k];
            for (int j = k; j < unknowns; ++j)
                N[i][j] -= f * N[k][j];
            b[i] -= f * b[k];
        }
    }
    // Back substitution runs from the last unknown upwards because row k needs the d[j] with j >
    // k.
    for (int k = unknowns - 1; k >= 0; --k) {
        double s = b[k];
        for (int j = k + 1; j < unknowns; ++j)
            s -= N[k][j] * d[j];
        d[k] = s / N[k][k];
    }
    // The solved values belong to the scaled columns; multiplying by the same factors returns them
    // to the original units.
    for (int i = 0; i < unknowns; ++i)
        d[i] *= colScale[i];
    return true;
}

} // namespace

// Gauss-Newton adjustment on centred coordinates: each pass linearises around the current scale,
// angles and translation, and subtracts the solved corrections.
FitStatus Helmert3DFit(const CommonPointArrays& p, int n, bool fixScale, Helmert3DParams& result) {
    if (const FitStatus s = CheckCount(n, helmert3DMinPoints); s != FitStatus::Ok) return s;
    const Centroid c = CentroidOf(p, n);
    // Only the first n entries are filled; the rest are uninitialised and must not be read.
    std::array<double, maxCommonPoints> x, y, z, X, Y, Z;
    double spread = 0;
    for (int i = 0; i < n; ++i) {
        x[i] = p.locX[i] - c.x;
        y[i] = p.locY[i] - c.y;
        z[i] = p.locZ[i] - c.z;
        X[i] = p.sysX[i] - c.X;
        Y[i] = p.sysY[i] - c.Y;
        Z[i] = p.sysZ[i] - c.Z;
        spread += x[i] * x[i] + y[i] * y[i] + z[i] * z[i];
    }
    if (SourceCoincides(spread, n)) return FitStatus::Degenerate;

    // Start: no tilt, κ from the points of smallest and largest X + Y.
    int lo = 0, hi = 0;
    for (int i = 1; i < n; ++i) {
        if (X[i] + Y[i] < X[lo] + Y[lo]) lo = i;
        if (X[i] + Y[i] > X[hi] + Y[hi]) hi = i;
    }
    double m = 1, omega = 0, phi = 0;
    // The starting κ is the difference between the directions of the same point pair in the two
    // systems. A pair far apart in the target makes that direction less sensitive to point errors.
    double kappa = QuadrantAngle(X[lo] - X[hi], Y[lo] - Y[hi]) - QuadrantAngle(x[lo] - x[hi], y[lo] - y[hi]);
    double T[3] = {0, 0, 0};

    // Angles and scale enter the equations multiplied by coordinates of the size of the
    // spread, translations by 1: scale the columns alike before the singularity test.
    const double L = std::sqrt(spread / n);
    // For four points with L = 1000, the scale's diagonal term in N is 4e6 and becomes 4, the same
    // as that of a translation.
    const std::array<double, unknowns> colScale{1 / L, 1 / L, 1 / L, 1 / L, 1, 1, 1};

    const double* src[3] = {x.data(), y.data(), z.data()};
    const double* dst[3] = {X.data(), Y.data(), Z.data()};
    double S = 0;
    int pass = 0;
    while (true) {
        ++pass;
        const Columns cols = ColumnsOf(omega, phi, kappa);
        std::array<std::array<double, unknowns>, unknowns> N{};
        std::array<double, unknowns> rhs{};
        S = 0;
        for (int i = 0; i < n; ++i) {
            for (int r = 0; r < 3; ++r) {
                const double g = RowTimes(cols.col, r, src[0][i], src[1][i], src[2][i]);
                // Computed minus given coordinate, which is why the corrections are subtracted
                // below.
                const double w = m * g + T[r] - dst[r][i];
                std::array<double, unknowns> a{};
                a[0] = g;
                a[1] = m * RowTimes(cols.dOmega, r, src[0][i], src[1][i], src[2][i]);
                a[2] = m * RowTimes(cols.dPhi, r, src[0][i], src[1][i], src[2][i]);
                a[3] = m * RowTimes(cols.dKappa, r, src[0][i], src[1][i], src[2][i]);
                // Target coordinate r involves only its own translation: r = 1 sets a[5], the
                // column of tY.
                a[4 + r] = 1;
                for (int j = 0; j < unknowns; ++j) {
                    rhs[j] += a[j] * w;
                    for (int k = 0; k < unknowns; ++k)
                        N[j][k] += a[j] * a[k];
                }
                // With fixScale the residuals are summed at scale 1, the scale finally returned,
                // while the equations still solve for m. S belongs to the parameters at the start
                // of the pass, before this pass's corrections.
                const double wS = fixScale ? g + T[r] - dst[r][i] : w;
                S += wS * wS;
            }
        }
        std::array<double, unknowns> d{};
        if (!SolveNormals(N, rhs, colScale, d)) return FitStatus::Degenerate;
        m -= d[0];
        omega -= d[1];
        phi -= d[2];
        kappa -= d[3];
        for (int r = 0; r < 3; ++r)
            T[r] -= d[4 + r];
        const bool moving = std::fabs(d[4]) > 1e-5 || std::fabs(d[5]) > 1e-5 || std::fabs(d[6]) > 1e-5 ||
                            std::fabs(d[1]) > 1.6e-6 || std::fabs(d[2]) > 1.6e-6 || std::fabs(d[3]) > 1.6e-6;
        // At least 5 and at most 13 passes. Reaching 13 ends the loop without an error even if
        // corrections still exceed the limits; the change in scale is not part of the test.
        if (pass >= 13 || (pass >= 5 && !moving)) break;
    }

    Helmert3DParams r;
    // Three equations per point less seven unknowns, so three points leave a divisor of 2.
    r.sigma = std::sqrt(S / (3 * n - 7));
    if (fixScale) m = 1;
    // Computed again because the angles were corrected after the last pass built its columns.
    const Columns cols = ColumnsOf(omega, phi, kappa);
    // Undoes the centring: T is the small shift left between the centred sets, and the rotated,
    // scaled source centroid is taken off the target centroid.
    r.tX = c.X - m * RowTimes(cols.col, 0, c.x, c.y, c.z) + T[0];
    r.tY = c.Y - m * RowTimes(cols.col, 1, c.x, c.y, c.z) + T[1];
    r.tZ = c.Z - m * RowTimes(cols.col, 2, c.x, c.y, c.z) + T[2];
    r.scale = m;
    r.omega = omega;
    r.phi = phi;
    r.kappa = kappa;
    r.rotOmega = RecordOf(cols, 0, omega);
    r.rotPhi = RecordOf(cols, 1, phi);
    r.rotKappa = RecordOf(cols, 2, kappa);
    r.passes = pass;
    if (!AllFinite({r.tX, r.tY, r.tZ, r.scale, r.sigma, omega, phi, kappa})) return FitStatus::Degenerate;
    result = r;
    return FitStatus::Ok;
}

FitStatus Helmert3DFit(int n, bool fixScale, Helmert3DParams& result) {
    return Helmert3DFit(commonPoints(), n, fixScale, result);
}

// Works from the columns stored in the records and does not read omega, phi or kappa, so changing
// those angles alone has no effect here.
void Helmert3DTransform(const Helmert3DParams& p, double x, double y, double z, double& X, double& Y,
                        double& Z) {
    // The records hold the columns of M: index 3 + r is target row r.
    const RotationRecord* col[3] = {&p.rotOmega, &p.rotPhi, &p.rotKappa};
    double out[3];
    for (int r = 0; r < 3; ++r)
        out[r] = p.scale * ((*col[0])[3 + r] * x + (*col[1])[3 + r] * y + (*col[2])[3 + r] * z);
    X = p.tX + out[0];
    Y = p.tY + out[1];
    Z = p.tZ + out[2];
}

} // namespace kvp
