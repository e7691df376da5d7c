// Transformation fits from common points, checked against PROJ's Helmert operation (cct) and
// against transformations built from standard rotation matrices.
#include "common/geometry/transformation_fits.h"

#include "common/geometry/geometry_state.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace kvp {
namespace {

// Checks three least-squares fits from common points: a plane similarity, a plane affine and a
// spatial similarity transformation. Fill copies source and target points into the global arrays
// of commonPoints(), and a fit called with the point count reads them there, fills a result struct
// and returns a FitStatus; the arrays must therefore be filled before the call. The expected
// answers come from parameters applied by the test itself, from PROJ's cct program, or from the QR
// and quaternion solvers written out below. Those solvers share no code with the fits, so
// agreement on noisy points also confirms the reported mean errors.
constexpr double pi = std::numbers::pi;

// The common points are global and Fill overwrites only as many as it is given, so SetUp clears
// them. TearDown resets the geometry state because a test may have installed a log callback that
// refers to one of its local variables.
class TransformationFits : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGeometryState();
        ResetCommonPoints();
    }
    void TearDown() override { ResetGeometryState(); }
};

struct Point3 {
    double x, y, z;
};

// Source points of a small site: not collinear, not coplanar.
std::vector<Point3> SitePoints() {
    // Seven points give 14 plane or 21 space equations, well above the 4, 6 or 7 unknowns. The
    // heights spread from 3.7 to 25.4, which the space fit needs to determine its tilts.
    return {{1012.31, 2034.77, 12.5}, {1187.02, 2011.40, 14.1}, {1203.66, 2190.35, 9.8},
            {1044.90, 2201.18, 11.2}, {1110.15, 2105.62, 25.4}, {1150.48, 2060.03, 3.7},
            {1075.83, 2150.91, 18.9}};
}

// Runs PROJ's cct with the operation on "x y z 0" lines and gives back the first three columns.
std::vector<Point3> RunCct(const QStringList& operation, const std::vector<Point3>& in) {
    // A missing program, a failed start and incomplete output all give an empty vector, which the
    // callers take as a reason to skip.
    const QString cct = QStandardPaths::findExecutable(QStringLiteral("cct"));
    if (cct.isEmpty()) return {};
    QProcess p;
    // Twelve decimals, so that the printed result does not limit the tolerances of the tests.
    p.start(cct, QStringList{QStringLiteral("-d"), QStringLiteral("12")} + operation);
    if (!p.waitForStarted()) return {};
    std::ostringstream text;
    // 17 significant digits carry a double through text without change.
    text.precision(17);
    for (const Point3& q : in)
        text << q.x << ' ' << q.y << ' ' << q.z << " 0\n";
    p.write(QByteArray::fromStdString(text.str()));
    // cct reads until its input ends, so without this the wait below would not return.
    p.closeWriteChannel();
    p.waitForFinished(-1);
    std::istringstream out(p.readAllStandardOutput().toStdString());
    std::vector<Point3> result;
    Point3 q;
    double t;
    // The fourth column is the time coordinate and is dropped. Reading stops at the first token
    // that is not a number.
    while (out >> q.x >> q.y >> q.z >> t)
        result.push_back(q);
    // A short result would make Fill read past the end of the targets, so it is turned into an
    // empty one.
    return result.size() == in.size() ? result : std::vector<Point3>{};
}

// Needs at least as many targets as sources, and no more points than the arrays hold. Entries
// after the last source point keep their old values, so the count given to the fit must match.
void Fill(const std::vector<Point3>& source, const std::vector<Point3>& target) {
    CommonPointArrays& p = commonPoints();
    for (std::size_t i = 0; i < source.size(); ++i) {
        p.locX[i] = source[i].x;
        p.locY[i] = source[i].y;
        p.locZ[i] = source[i].z;
        p.sysX[i] = target[i].x;
        p.sysY[i] = target[i].y;
        p.sysZ[i] = target[i].z;
    }
}

TEST_F(TransformationFits, PureShiftIsIdentityPlusShift) {
    std::vector<Point3> source = SitePoints(), target;
    for (const Point3& q : source)
        target.push_back({q.x + 512000.25, q.y + 6200000.5, q.z + 40});
    Fill(source, target); // the targets carry the rounding of 6.2e6 (1e-9 m)
    const int n = static_cast<int>(source.size());
    std::vector<std::string> log;
    // The callback refers to the local log, so it may be used only while this test body runs.
    geometryState().logWrite = [&log](const std::string& line) { log.push_back(line); };

    HelmertParams h;
    ASSERT_EQ(HelmertFit(n, false, h), FitStatus::Ok);
    EXPECT_NEAR(h.a, 1, 1e-10);
    EXPECT_NEAR(h.b, 0, 1e-10);
    EXPECT_NEAR(h.scale, 1, 1e-10);
    // The rotation is reported from 0 up to a full turn, so a rounding error just below zero
    // appears as nearly 2π; the remainder brings it back to about 0.
    EXPECT_NEAR(std::remainder(h.rot, 2 * pi), 0, 1e-10);
    // Looser than the tolerance for the coefficients, because an error of 1e-10 in a at a
    // coordinate of 2200 already moves the shift by 2e-7.
    EXPECT_NEAR(h.tX, 512000.25, 1e-6);
    EXPECT_NEAR(h.tY, 6200000.5, 1e-6);
    EXPECT_NEAR(h.sigma, 0, 1e-6);
    // Compared before the other fits run, so the list holds what the plane similarity logged and
    // nothing else.
    EXPECT_EQ(log, std::vector<std::string>{"Helmert, n=7"});

    AffineParams a;
    ASSERT_EQ(AffineFit(n, a), FitStatus::Ok);
    EXPECT_NEAR(a.a1, 1, 1e-10);
    EXPECT_NEAR(a.b2, 1, 1e-10);
    EXPECT_NEAR(a.a2, 0, 1e-10);
    EXPECT_NEAR(a.b1, 0, 1e-10);
    EXPECT_NEAR(a.sigma, 0, 1e-6);

    Helmert3DParams s;
    ASSERT_EQ(Helmert3DFit(n, false, s), FitStatus::Ok);
    EXPECT_NEAR(s.scale, 1, 1e-10);
    EXPECT_NEAR(s.omega, 0, 1e-10);
    EXPECT_NEAR(s.phi, 0, 1e-10);
    EXPECT_NEAR(s.kappa, 0, 1e-10);
    EXPECT_NEAR(s.tZ, 40, 1e-6);
    EXPECT_NEAR(s.sigma, 0, 1e-6);
}

// The 2D fit recovers the parameters of PROJ's four-parameter Helmert transformation
// (x' = x0 + s·(x·cos θ + y·sin θ), y' = y0 + s·(−x·sin θ + y·cos θ), θ in arc seconds and
// clockwise, so the fit's counter-clockwise rotation is −θ).
TEST_F(TransformationFits, HelmertFitRecoversCctHelmert2D) {
    struct Case {
        double x0, y0, s, thetaSeconds;
    };
    // The values have no more decimals than the option texts below print, so cct works with
    // exactly the numbers that the fit is compared with.
    const Case cases[] = {
        {512.345, -1234.5, 1.000123, -4321.5},
        {-80000.0, 250000.0, 0.99995, 1234567.0}, // more than a quarter turn
        {0.0, 0.0, 1.0, 324000.0 - 6.0},          // 6" short of 100 gon: not rounded to the axis
    };
    const std::vector<Point3> source = SitePoints();
    for (const Case& c : cases) {
        const QStringList op{QStringLiteral("+proj=helmert"), QStringLiteral("+x=%1").arg(c.x0, 0, 'f', 6),
                             QStringLiteral("+y=%1").arg(c.y0, 0, 'f', 6),
                             QStringLiteral("+s=%1").arg(c.s, 0, 'f', 9),
                             QStringLiteral("+theta=%1").arg(c.thetaSeconds, 0, 'f', 6)};
        const std::vector<Point3> target = RunCct(op, source);
        if (target.empty()) GTEST_SKIP() << "cct (proj-bin) is not available";
        Fill(source, target);
        HelmertParams h;
        ASSERT_EQ(HelmertFit(static_cast<int>(source.size()), false, h), FitStatus::Ok);
        // The sign changes because the two rotations turn opposite ways. For 1234567" the angle is
        // 342.94° clockwise, which becomes 17.06° here; for 323994" it is -89.998°, which the fit
        // reports as 270.002°.
        const double rot = std::remainder(-c.thetaSeconds / 3600 * pi / 180, 2 * pi);
        EXPECT_NEAR(h.scale, c.s, 1e-11);
        // The two angles may differ by a full turn, so their difference is reduced before it is
        // compared.
        EXPECT_NEAR(std::remainder(h.rot - rot, 2 * pi), 0, 1e-11) << c.thetaSeconds;
        // The reported rotation is at least 0 and less than a full turn; together with the check
        // above this leaves only one valid value.
        EXPECT_GE(h.rot, 0);
        EXPECT_LT(h.rot, 2 * pi);
        EXPECT_NEAR(h.tX, c.x0, 1e-6);
        EXPECT_NEAR(h.tY, c.y0, 1e-6);
        EXPECT_LT(h.sigma, 1e-8);

        // The affine fit of the same points is the same similarity transformation.
        AffineParams a;
        ASSERT_EQ(AffineFit(static_cast<int>(source.size()), a), FitStatus::Ok);
        // The similarity is x' = a·x - b·y + tX and y' = b·x + a·y + tY, so b1 has to equal -b
        // while a2 equals b.
        EXPECT_NEAR(a.a1, h.a, 1e-9);
        EXPECT_NEAR(a.b1, -h.b, 1e-9);
        EXPECT_NEAR(a.a2, h.b, 1e-9);
        EXPECT_NEAR(a.b2, h.a, 1e-9);
        EXPECT_LT(a.sigma, 1e-8);
    }
}

// The target is twice the size of the source, so holding the scale at 1 makes a clear difference.
TEST_F(TransformationFits, FixedScaleKeepsRotationAndReportsFittedScale) {
    const std::vector<Point3> source = SitePoints();
    std::vector<Point3> target;
    const double r = 0.7;
    for (const Point3& q : source)
        target.push_back({100 + 2 * (q.x * std::cos(r) - q.y * std::sin(r)),
                          -50 + 2 * (q.x * std::sin(r) + q.y * std::cos(r)), q.z});
    Fill(source, target);
    HelmertParams h;
    ASSERT_EQ(HelmertFit(static_cast<int>(source.size()), true, h), FitStatus::Ok);
    // The coefficients are those of a pure rotation, while scale still reports the 2 that a free
    // fit would find. In this mode scale is therefore not the scale contained in a and b.
    EXPECT_NEAR(h.a * h.a + h.b * h.b, 1, 1e-12);
    EXPECT_NEAR(h.scale, 2, 1e-12);
    EXPECT_NEAR(h.rot, r, 1e-12);
    EXPECT_GT(h.sigma, 1); // a unit-scale transformation cannot fit these points
}

TEST_F(TransformationFits, MinimalPointSetsReportThePlainSumOfSquares) {
    // Two points 10 apart mapped onto two points 12 apart: with the scale held at 1 each point
    // is 1 off along the line, so the sum of squares is 2, reported as it stands.
    Fill({{0, 0, 0}, {10, 0, 0}}, {{100, 200, 0}, {100, 212, 0}});
    HelmertParams h;
    ASSERT_EQ(HelmertFit(2, true, h), FitStatus::Ok);
    // About their midpoints the points lie at ±5 and the targets at ±6, which gives 1² + 1² = 2.
    // With two points the redundancy 2n - 4 is zero, so no mean error can be formed from the sum.
    EXPECT_NEAR(h.sigma, 2, 1e-9);
    // The source line runs along x and the target line along y, a quarter turn counter-clockwise.
    EXPECT_NEAR(h.rot, pi / 2, 1e-12);
    ASSERT_EQ(HelmertFit(2, false, h), FitStatus::Ok);
    EXPECT_NEAR(h.sigma, 0, 1e-12);
    // The length of 10 becomes 12.
    EXPECT_NEAR(h.scale, 1.2, 1e-12);

    // Three points determine an affine transformation exactly.
    Fill({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {{5, 5, 0}, {25, 8, 0}, {1, 30, 0}});
    AffineParams a;
    ASSERT_EQ(AffineFit(3, a), FitStatus::Ok);
    EXPECT_NEAR(a.sigma, 0, 1e-12);
    // The first axis point moves from (5, 5) to (25, 8), that is (20, 3) for 10 units, which gives
    // a1 = 2 and a2 = 0.3. The second moves by (-4, 25), which gives b1 = -0.4 and b2 = 2.5.
    EXPECT_NEAR(a.a1, 2, 1e-12);
    EXPECT_NEAR(a.a2, 0.3, 1e-12);
    EXPECT_NEAR(a.b1, -0.4, 1e-12);
    EXPECT_NEAR(a.b2, 2.5, 1e-12);
}

// Standard counter-clockwise rotation matrices: M = (Rx(ω)·Ry(φ)·Rz(κ))ᵀ.
using Matrix = std::array<std::array<double, 3>, 3>;

Matrix Multiply(const Matrix& a, const Matrix& b) {
    // Must start at zero, because the products are added to it.
    Matrix c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                c[i][j] += a[i][k] * b[k][j];
    return c;
}

// Builds the expected matrix from the three axis rotations, independently of how the fit forms its
// own.
Matrix ModelMatrix(double omega, double phi, double kappa) {
    const Matrix rx{
        {{1, 0, 0}, {0, std::cos(omega), -std::sin(omega)}, {0, std::sin(omega), std::cos(omega)}}};
    const Matrix ry{{{std::cos(phi), 0, std::sin(phi)}, {0, 1, 0}, {-std::sin(phi), 0, std::cos(phi)}}};
    const Matrix rz{
        {{std::cos(kappa), -std::sin(kappa), 0}, {std::sin(kappa), std::cos(kappa), 0}, {0, 0, 1}}};
    const Matrix r = Multiply(Multiply(rx, ry), rz);
    Matrix m{};
    // The transpose of a rotation is its inverse, so the angles describe the turn from target axes
    // to source axes. Without this step the recovered angles would not match.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = r[j][i];
    return m;
}

TEST_F(TransformationFits, SpaceFitRecoversRotationAnglesScaleAndShift) {
    // Two small tilts and a large turn of about 69° about the vertical axis, which the fit has to
    // find without a starting value from the caller.
    const double omega = 0.012, phi = -0.02, kappa = 1.2, m = 1.00005;
    const Point3 T{350000.0, 6100000.0, 42.0};
    const Matrix M = ModelMatrix(omega, phi, kappa);
    const std::vector<Point3> source = SitePoints();
    std::vector<Point3> target;
    for (const Point3& q : source) {
        const double v[3] = {q.x, q.y, q.z};
        double w[3];
        for (int r = 0; r < 3; ++r)
            w[r] = M[r][0] * v[0] + M[r][1] * v[1] + M[r][2] * v[2];
        // The scale multiplies the rotated point before the shift is added, the same order as in
        // the model being fitted.
        target.push_back({T.x + m * w[0], T.y + m * w[1], T.z + m * w[2]});
    }
    Fill(source, target);
    Helmert3DParams s;
    ASSERT_EQ(Helmert3DFit(static_cast<int>(source.size()), false, s), FitStatus::Ok);
    EXPECT_NEAR(s.omega, omega, 1e-10);
    EXPECT_NEAR(s.phi, phi, 1e-10);
    // Compared modulo a full turn, since the fit may give the angle about the vertical axis in
    // another turn.
    EXPECT_NEAR(std::remainder(s.kappa - kappa, 2 * pi), 0, 1e-10);
    EXPECT_NEAR(s.scale, m, 1e-10);
    EXPECT_NEAR(s.tX, T.x, 1e-5);
    EXPECT_NEAR(s.tY, T.y, 1e-5);
    EXPECT_NEAR(s.tZ, T.z, 1e-5);
    EXPECT_LT(s.sigma, 1e-6);
    // The space fit is iterative. Points already in place take 5 passes, as a later test shows,
    // and 13 is the most accepted here.
    EXPECT_GE(s.passes, 5);
    EXPECT_LE(s.passes, 13);
    // The records hold sine and cosine of their angle and the columns of M.
    EXPECT_NEAR(s.rotOmega[1], std::sin(omega), 1e-10);
    // Within a record, index 1 is the sine and index 2 the cosine.
    EXPECT_NEAR(s.rotPhi[2], std::cos(phi), 1e-10);
    // Indices 3 to 5 hold one matrix column: the first in rotOmega, the second in rotPhi and the
    // third in rotKappa.
    for (int r = 0; r < 3; ++r) {
        EXPECT_NEAR(s.rotOmega[3 + r], M[r][0], 1e-10);
        EXPECT_NEAR(s.rotPhi[3 + r], M[r][1], 1e-10);
        EXPECT_NEAR(s.rotKappa[3 + r], M[r][2], 1e-10);
    }

    // With the scale held, the scale is given as 1 and the fit no longer closes.
    Helmert3DParams fixed;
    ASSERT_EQ(Helmert3DFit(static_cast<int>(source.size()), true, fixed), FitStatus::Ok);
    EXPECT_EQ(fixed.scale, 1);
    EXPECT_NEAR(std::remainder(fixed.kappa - kappa, 2 * pi), 0, 1e-9);
    // Leaving out the scale of 1.00005 displaces a point 100 m from the centre by about 5 mm, well
    // above this limit.
    EXPECT_GT(fixed.sigma, 1e-3);
}

// The space fit reproduces PROJ's seven-parameter Helmert transformation (exact rotation
// matrix, position-vector convention, scale in ppm).
TEST_F(TransformationFits, SpaceFitReproducesCctHelmert3D) {
    // The angles are in arc seconds, so the rotations are 1°, -2° and 10°. They are kept apart
    // from the shift so that they can also be run alone.
    const QStringList rotation{QStringLiteral("+proj=helmert"),
                               QStringLiteral("+exact"),
                               QStringLiteral("+convention=position_vector"),
                               QStringLiteral("+rx=3600"),
                               QStringLiteral("+ry=-7200"),
                               QStringLiteral("+rz=36000")};
    const QStringList shift{QStringLiteral("+x=-312.25"), QStringLiteral("+y=85.5"),
                            QStringLiteral("+z=121.75"), QStringLiteral("+s=35.5")};
    const std::vector<Point3> source = SitePoints();
    const std::vector<Point3> target = RunCct(rotation + shift, source);
    // Without shift and scale the images of the three unit vectors are the columns of PROJ's
    // rotation matrix, which allows a direct comparison with the records.
    const std::vector<Point3> axes =
        RunCct(rotation + QStringList{QStringLiteral("+x=0")}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    if (target.empty() || axes.empty()) GTEST_SKIP() << "cct (proj-bin) is not available";
    Fill(source, target);
    Helmert3DParams s;
    ASSERT_EQ(Helmert3DFit(static_cast<int>(source.size()), false, s), FitStatus::Ok);
    // 35.5 ppm is the factor 1.0000355.
    EXPECT_NEAR(s.scale, 1 + 35.5e-6, 1e-11);
    EXPECT_NEAR(s.tX, -312.25, 1e-5);
    EXPECT_NEAR(s.tY, 85.5, 1e-5);
    EXPECT_NEAR(s.tZ, 121.75, 1e-5);
    EXPECT_LT(s.sigma, 1e-6);
    const RotationRecord* cols[3] = {&s.rotOmega, &s.rotPhi, &s.rotKappa};
    const double images[3][3] = {{axes[0].x, axes[0].y, axes[0].z},
                                 {axes[1].x, axes[1].y, axes[1].z},
                                 {axes[2].x, axes[2].y, axes[2].z}};
    for (int j = 0; j < 3; ++j)
        for (int r = 0; r < 3; ++r)
            EXPECT_NEAR((*cols[j])[3 + r], images[j][r], 1e-10) << j << r;
    // Applies the fitted parameters to the source points, so the transformation function is
    // checked against the same results as the fit.
    for (std::size_t i = 0; i < source.size(); ++i) {
        double X, Y, Z;
        Helmert3DTransform(s, source[i].x, source[i].y, source[i].z, X, Y, Z);
        EXPECT_NEAR(X, target[i].x, 1e-6);
        EXPECT_NEAR(Y, target[i].y, 1e-6);
        EXPECT_NEAR(Z, target[i].z, 1e-6);
    }
}

TEST_F(TransformationFits, IdenticalPointsEndAfterFivePasses) {
    const std::vector<Point3> source = SitePoints();
    Fill(source, source);
    Helmert3DParams s;
    ASSERT_EQ(Helmert3DFit(static_cast<int>(source.size()), false, s), FitStatus::Ok);
    // An exact count, so that a change of the stopping rule is noticed even when the parameters
    // stay right.
    EXPECT_EQ(s.passes, 5);
    EXPECT_NEAR(s.scale, 1, 1e-14);
    EXPECT_NEAR(s.omega, 0, 1e-14);
    EXPECT_NEAR(s.phi, 0, 1e-14);
    EXPECT_NEAR(s.kappa, 0, 1e-14);
    EXPECT_NEAR(s.sigma, 0, 1e-9);
}

// Independent least-squares solutions for the noisy cases below: a Householder QR solution of
// the full, uncentred observation equations (plane fits), and Horn's closed-form solution by
// unit quaternions with a Jacobi eigen solver (space fit).
using Rows = std::vector<std::vector<double>>;

// Minimises |A·p − l| by Householder reflections; A has more rows than columns.
std::vector<double> SolveByQR(Rows A, std::vector<double> l) {
    const std::size_t m = A.size(), u = A[0].size();
    // Step k turns column k into zeros below the diagonal and leaves the rows above k as they are.
    for (std::size_t k = 0; k < u; ++k) {
        double norm = 0;
        for (std::size_t i = k; i < m; ++i)
            norm += A[i][k] * A[i][k];
        norm = std::sqrt(norm);
        // The sign opposite to the diagonal element makes the subtraction below add magnitudes,
        // which avoids cancellation. For a column (3, 4) the norm is 5 and alpha -5, so v = (8,
        // 4); the reflection gives (-5, 0).
        const double alpha = A[k][k] > 0 ? -norm : norm;
        std::vector<double> v(m, 0);
        for (std::size_t i = k; i < m; ++i)
            v[i] = A[i][k];
        v[k] -= alpha;
        double vv = 0;
        for (std::size_t i = k; i < m; ++i)
            vv += v[i] * v[i];
        // The column is passed as a function that returns a reference, so the same code changes a
        // column of A or the right-hand side. v is a separate copy and stays valid while column k
        // itself is changed.
        const auto reflect = [&](auto column) {
            double dot = 0;
            for (std::size_t i = k; i < m; ++i)
                dot += v[i] * column(i);
            for (std::size_t i = k; i < m; ++i)
                column(i) -= 2 * dot / vv * v[i];
        };
        // Columns left of k are already zero from row k down, so the reflection would not change
        // them.
        for (std::size_t j = k; j < u; ++j)
            reflect([&](std::size_t i) -> double& { return A[i][j]; });
        // The right-hand side must get the same reflections, or the triangular system would belong
        // to other observations.
        reflect([&](std::size_t i) -> double& { return l[i]; });
    }
    std::vector<double> p(u);
    // Back substitution from the last unknown to the first. The test before the decrement lets the
    // unsigned index reach 0 and then stop.
    for (std::size_t k = u; k-- > 0;) {
        double s = l[k];
        for (std::size_t j = k + 1; j < u; ++j)
            s -= A[k][j] * p[j];
        p[k] = s / A[k][k];
    }
    return p;
}

// The eigenvector of the largest eigenvalue of a symmetric 4×4 matrix (cyclic Jacobi).
std::array<double, 4> LargestEigenvector(std::array<std::array<double, 4>, 4> a) {
    // Starts as the identity and collects the rotations, so that in the end column i of v is the
    // eigenvector for a[i][i].
    std::array<std::array<double, 4>, 4> v{};
    for (int i = 0; i < 4; ++i)
        v[i][i] = 1;
    // The limit only guards against an endless loop; the normal way out is the break below.
    for (int sweep = 0; sweep < 50; ++sweep) {
        double off = 0;
        for (int p = 0; p < 4; ++p)
            for (int q = p + 1; q < 4; ++q)
                off += a[p][q] * a[p][q];
        // Both sides are sums of squares, so 1e-30 means off-diagonal elements of about 1e-15
        // relative to the diagonal.
        if (off < 1e-30 * (a[0][0] * a[0][0] + a[1][1] * a[1][1] + a[2][2] * a[2][2] + a[3][3] * a[3][3]))
            break;
        for (int p = 0; p < 4; ++p)
            for (int q = p + 1; q < 4; ++q) {
                // An element that is zero needs no rotation, and theta would divide by it.
                if (a[p][q] == 0) continue;
                const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                // Takes the smaller of the two possible tangents, at most 1 in size, so the
                // rotation is no more than 45°. With both diagonal elements 2 and the element
                // between them 1, theta is 0 and t is 1, and the diagonal becomes 1 and 3.
                const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                // The columns are rotated first and the rows afterwards on the changed values;
                // together this keeps the matrix symmetric and makes element (p, q) zero.
                for (int k = 0; k < 4; ++k) {
                    const double akp = a[k][p], akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                for (int k = 0; k < 4; ++k) {
                    const double apk = a[p][k], aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
                // The eigenvectors take only the column rotation, since v is the product of the
                // rotations and not a transformed matrix.
                for (int k = 0; k < 4; ++k) {
                    const double vkp = v[k][p], vkq = v[k][q];
                    v[k][p] = c * vkp - s * vkq;
                    v[k][q] = s * vkp + c * vkq;
                }
            }
    }
    int best = 0;
    // The largest by signed value, not by magnitude. The vector's sign is arbitrary, which does no
    // harm here because q and -q describe the same rotation.
    for (int i = 1; i < 4; ++i)
        if (a[i][i] > a[best][best]) best = i;
    return {v[0][best], v[1][best], v[2][best], v[3][best]};
}

// T belongs to the fitted scale s. The shift for scale 1 is different and is used only to compute
// Sunit.
struct SpaceSolution {
    Matrix R{}; // X = T + s·R·x
    double s = 1;
    Point3 T{};
    double S = 0, Sunit = 0; // sums of squares with the fitted scale and with the scale 1
};

// Finds the rotation from centred points first, then the scale, then the shift. The rotation does
// not depend on the scale, so one solution serves both the free fit and the fit with the scale
// held.
SpaceSolution HornSolution(const std::vector<Point3>& src, const std::vector<Point3>& dst) {
    const std::size_t n = src.size();
    Point3 cs{0, 0, 0}, cd{0, 0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        cs = {cs.x + src[i].x / n, cs.y + src[i].y / n, cs.z + src[i].z / n};
        cd = {cd.x + dst[i].x / n, cd.y + dst[i].y / n, cd.z + dst[i].z / n};
    }
    double M[3][3] = {}, ss = 0; // M[a][b] = Σ source_a · target_b, centred
    for (std::size_t i = 0; i < n; ++i) {
        const double a[3] = {src[i].x - cs.x, src[i].y - cs.y, src[i].z - cs.z};
        const double b[3] = {dst[i].x - cd.x, dst[i].y - cd.y, dst[i].z - cd.z};
        for (int j = 0; j < 3; ++j) {
            // Sums the squared centred source coordinates, the denominator of the scale.
            ss += a[j] * a[j];
            for (int k = 0; k < 3; ++k)
                M[j][k] += a[j] * b[k];
        }
    }
    const double Sxx = M[0][0], Sxy = M[0][1], Sxz = M[0][2], Syx = M[1][0], Syy = M[1][1], Syz = M[1][2],
                 Szx = M[2][0], Szy = M[2][1], Szz = M[2][2];
    // The best rotation is the unit quaternion that makes the quadratic form of this symmetric
    // matrix largest, that is, its eigenvector for the largest eigenvalue.
    const std::array<double, 4> q =
        LargestEigenvector({{{Sxx + Syy + Szz, Syz - Szy, Szx - Sxz, Sxy - Syx},
                             {Syz - Szy, Sxx - Syy - Szz, Sxy + Syx, Szx + Sxz},
                             {Szx - Sxz, Sxy + Syx, -Sxx + Syy - Szz, Syz + Szy},
                             {Sxy - Syx, Szx + Sxz, Syz + Szy, -Sxx - Syy + Szz}}});
    const double w = q[0], x = q[1], y = q[2], z = q[3];
    SpaceSolution r;
    // These formulas give a pure rotation only for a quaternion of length 1. That holds because
    // the eigenvector is a column of a product of rotations.
    r.R = {{{w * w + x * x - y * y - z * z, 2 * (x * y - w * z), 2 * (x * z + w * y)},
            {2 * (y * x + w * z), w * w - x * x + y * y - z * z, 2 * (y * z - w * x)},
            {2 * (z * x - w * y), 2 * (z * y + w * x), w * w - x * x - y * y + z * z}}};
    const auto rotate = [&](const Point3& p) {
        return Point3{r.R[0][0] * p.x + r.R[0][1] * p.y + r.R[0][2] * p.z,
                      r.R[1][0] * p.x + r.R[1][1] * p.y + r.R[1][2] * p.z,
                      r.R[2][0] * p.x + r.R[2][1] * p.y + r.R[2][2] * p.z};
    };
    double dot = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point3 a = rotate({src[i].x - cs.x, src[i].y - cs.y, src[i].z - cs.z});
        dot += a.x * (dst[i].x - cd.x) + a.y * (dst[i].y - cd.y) + a.z * (dst[i].z - cd.z);
    }
    // With the rotation fixed this is the least-squares scale, treating the source as free of
    // error; exchanging source and target would not give exactly the inverse.
    r.s = dot / ss;
    const Point3 rc = rotate(cs);
    // Makes the transformation carry the source's centroid onto the target's.
    r.T = {cd.x - r.s * rc.x, cd.y - r.s * rc.y, cd.z - r.s * rc.z};
    // With the scale 1 the translation moves the rotated centroid onto the target's.
    const Point3 unitT{cd.x - rc.x, cd.y - rc.y, cd.z - rc.z};
    // Uses the original coordinates and not the centred ones, so an error in the shift would show
    // in the sum as well.
    const auto squares = [&](const Point3& t, double scale) {
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Point3 a = rotate(src[i]);
            const double dx = dst[i].x - t.x - scale * a.x, dy = dst[i].y - t.y - scale * a.y,
                         dz = dst[i].z - t.z - scale * a.z;
            sum += dx * dx + dy * dy + dz * dz;
        }
        return sum;
    };
    r.S = squares(r.T, r.s);
    r.Sunit = squares(unitT, 1.0);
    return r;
}

// Reproducible noise of a few centimetres.
struct Noise {
    // The fixed seed gives the same numbers in each run, and the C++ standard prescribes the
    // sequence of this generator. The values are scaled by hand because the standard distributions
    // may differ between libraries.
    std::mt19937 gen{20240611};
    // The quotient lies between 0 and 1, so the result lies between -0.03 and 0.03 with a standard
    // deviation of about 0.017.
    double operator()() { return (static_cast<double>(gen()) / 4294967295.0 - 0.5) * 0.06; }
};

// Redundant, noisy common points: each fit gives the least-squares parameters and the mean
// error of a coordinate √(S/r) with the redundancy r = 2n − 6 (affine), 2n − 4 (plane
// similarity) and 3n − 7 (space similarity), as the independent solutions give them.
TEST_F(TransformationFits, NoisyFitsAgreeWithIndependentLeastSquares) {
    const std::vector<Point3> source = SitePoints();
    const std::size_t n = source.size();
    Noise noise;
    // Residuals of coordinates of 6.1e6 m carry rounding of about 1e-9 m; a wrong redundancy
    // changes these mean errors of about 2 cm by a tenth.
    constexpr double kSigmaTolerance = 1e-8;

    // Plane fits: observation equations in the uncentred coordinates, unknowns in the fits'
    // parameter order.
    std::vector<Point3> affineTarget, similarTarget;
    for (const Point3& q : source) {
        // Values in braces are evaluated from left to right, so x gets its noise before y and the
        // data do not depend on the compiler.
        affineTarget.push_back({512000 + 1.0002 * q.x + 0.0031 * q.y + noise(),
                                6100000 - 0.0017 * q.x + 0.9991 * q.y + noise(), 0});
        similarTarget.push_back(
            {-3000 + 0.8 * q.x - 0.6 * q.y + noise(), 250 + 0.6 * q.x + 0.8 * q.y + noise(), 0});
    }
    {
        Fill(source, affineTarget);
        Rows A;
        std::vector<double> l;
        for (std::size_t i = 0; i < n; ++i) { // unknowns a1, b1, tX, a2, b2, tY
            // A point gives two equations, one for each target coordinate. The x equation holds
            // only a1, b1 and tX, the y equation only a2, b2 and tY.
            A.push_back({source[i].x, source[i].y, 1, 0, 0, 0});
            l.push_back(affineTarget[i].x);
            A.push_back({0, 0, 0, source[i].x, source[i].y, 1});
            l.push_back(affineTarget[i].y);
        }
        const std::vector<double> p = SolveByQR(A, l);
        double S = 0;
        for (std::size_t i = 0; i < A.size(); ++i) {
            // The residual is computed value minus observed value, formed from the untouched A and
            // l.
            double v = -l[i];
            for (std::size_t j = 0; j < p.size(); ++j)
                v += A[i][j] * p[j];
            S += v * v;
        }
        AffineParams a;
        ASSERT_EQ(AffineFit(static_cast<int>(n), a), FitStatus::Ok);
        EXPECT_NEAR(a.a1, p[0], 1e-10);
        EXPECT_NEAR(a.b1, p[1], 1e-10);
        EXPECT_NEAR(a.tX, p[2], 1e-6);
        EXPECT_NEAR(a.a2, p[3], 1e-10);
        EXPECT_NEAR(a.b2, p[4], 1e-10);
        EXPECT_NEAR(a.tY, p[5], 1e-6);
        ASSERT_GT(S, 1e-4); // the noise is there
        // The redundancy is 14 - 6 = 8.
        EXPECT_NEAR(a.sigma, std::sqrt(S / (2 * n - 6)), kSigmaTolerance);
        // The mean error of a point combines both coordinates and so is √2 times that of one
        // coordinate.
        EXPECT_NEAR(a.sigmaPoint, std::sqrt(2 * S / (2 * n - 6)), kSigmaTolerance);
    }
    {
        Fill(source, similarTarget);
        Rows A;
        std::vector<double> l;
        for (std::size_t i = 0; i < n; ++i) { // unknowns a, b, tX, tY
            // The unknowns a and b appear in both equations, as x' = a·x - b·y + tX and y' = a·y +
            // b·x + tY, which ties the two coordinates together.
            A.push_back({source[i].x, -source[i].y, 1, 0});
            l.push_back(similarTarget[i].x);
            A.push_back({source[i].y, source[i].x, 0, 1});
            l.push_back(similarTarget[i].y);
        }
        const std::vector<double> p = SolveByQR(A, l);
        double S = 0;
        for (std::size_t i = 0; i < A.size(); ++i) {
            double v = -l[i];
            for (std::size_t j = 0; j < p.size(); ++j)
                v += A[i][j] * p[j];
            S += v * v;
        }
        HelmertParams h;
        ASSERT_EQ(HelmertFit(static_cast<int>(n), false, h), FitStatus::Ok);
        EXPECT_NEAR(h.a, p[0], 1e-12);
        EXPECT_NEAR(h.b, p[1], 1e-12);
        EXPECT_NEAR(h.tX, p[2], 1e-7);
        EXPECT_NEAR(h.tY, p[3], 1e-7);
        ASSERT_GT(S, 1e-4);
        // The redundancy is 14 - 4 = 10.
        EXPECT_NEAR(h.sigma, std::sqrt(S / (2 * n - 4)), kSigmaTolerance);
    }

    // Space fit: a rotation of some degrees about every axis, a scale and a shift.
    const Matrix M = ModelMatrix(0.05, -0.03, 2.1);
    std::vector<Point3> target;
    for (const Point3& q : source) {
        const double v[3] = {q.x, q.y, q.z};
        double w[3];
        for (int r = 0; r < 3; ++r)
            w[r] = M[r][0] * v[0] + M[r][1] * v[1] + M[r][2] * v[2];
        target.push_back({350000 + 1.0004 * w[0] + noise(), 6100000 + 1.0004 * w[1] + noise(),
                          42 + 1.0004 * w[2] + noise()});
    }
    Fill(source, target);
    // Solved from the same noisy points as the fit, not from the parameters used to make them,
    // since the noise shifts the best solution slightly.
    const SpaceSolution horn = HornSolution(source, target);
    ASSERT_GT(horn.S, 1e-4);
    Helmert3DParams s;
    ASSERT_EQ(Helmert3DFit(static_cast<int>(n), false, s), FitStatus::Ok);
    EXPECT_NEAR(s.scale, horn.s, 1e-10);
    EXPECT_NEAR(s.tX, horn.T.x, 1e-5);
    EXPECT_NEAR(s.tY, horn.T.y, 1e-5);
    EXPECT_NEAR(s.tZ, horn.T.z, 1e-5);
    const RotationRecord* cols[3] = {&s.rotOmega, &s.rotPhi, &s.rotKappa};
    // The records hold columns while R is indexed by row first, hence the exchanged indices.
    for (int j = 0; j < 3; ++j)
        for (int r = 0; r < 3; ++r)
            EXPECT_NEAR((*cols[j])[3 + r], horn.R[r][j], 1e-9) << j << r;
    // The redundancy is 21 - 7 = 14.
    EXPECT_NEAR(s.sigma, std::sqrt(horn.S / (3 * n - 7)), kSigmaTolerance);

    // With the scale held the rotation is the same and the sum of squares is taken at scale 1.
    Helmert3DParams fixed;
    ASSERT_EQ(Helmert3DFit(static_cast<int>(n), true, fixed), FitStatus::Ok);
    EXPECT_EQ(fixed.scale, 1);
    // The divisor is 3n - 7 here too, although the scale is no longer an unknown.
    EXPECT_NEAR(fixed.sigma, std::sqrt(horn.Sunit / (3 * n - 7)), kSigmaTolerance);
}

// Degenerate point sets give a failure and leave the result as it was: no NaN parameters.
TEST_F(TransformationFits, DegeneratePointSetsFail) {
    // Holds one expected status for each fit, because the same points can be enough for one and
    // not for another.
    struct Case {
        const char* name;
        std::vector<Point3> source;
        FitStatus affine, helmert, space;
    };
    // With large coordinates, rounding can leave a tiny spread around the computed centre of equal
    // points, so a plain comparison with zero may not recognise them.
    const Point3 far{612345.678, 6212345.678, 50.1};
    // Points on a line fix a plane similarity, but they leave the affine scale across the line and
    // the rotation in space about the line undetermined. Two points are enough for the plane
    // similarity, while the other two fits need three.
    const std::vector<Case> cases = {
        {"one point", {{1, 2, 3}}, FitStatus::TooFewPoints, FitStatus::TooFewPoints, FitStatus::TooFewPoints},
        {"two points",
         {{1, 2, 3}, {5, 7, 1}},
         FitStatus::TooFewPoints,
         FitStatus::Ok,
         FitStatus::TooFewPoints},
        {"coinciding",
         {{10, 20, 3}, {10, 20, 3}, {10, 20, 3}, {10, 20, 3}},
         FitStatus::Degenerate,
         FitStatus::Degenerate,
         FitStatus::Degenerate},
        {"coinciding far out",
         {far, far, far, far},
         FitStatus::Degenerate,
         FitStatus::Degenerate,
         FitStatus::Degenerate},
        {"collinear",
         {{0.1, 0.2, 0.3}, {1.1, 2.2, 3.3}, {2.1, 4.2, 6.3}, {7.7, 15.4, 23.1}},
         FitStatus::Degenerate,
         FitStatus::Ok,
         FitStatus::Degenerate},
    };
    for (const Case& c : cases) {
        std::vector<Point3> target;
        // A pure shift, so a fit that succeeds must find the scale 1.
        for (const Point3& q : c.source)
            target.push_back({q.x + 3, q.y - 4, q.z + 1});
        // Cases differ in length, so points from a longer one before must not remain.
        ResetCommonPoints();
        Fill(c.source, target);
        const int n = static_cast<int>(c.source.size());
        AffineParams a;
        // A marker value set before the call; it must still be there after a failed fit.
        a.a1 = 123;
        HelmertParams h;
        h.a = 123;
        Helmert3DParams s;
        s.scale = 123;
        EXPECT_EQ(AffineFit(n, a), c.affine) << c.name;
        EXPECT_EQ(HelmertFit(n, false, h), c.helmert) << c.name;
        EXPECT_EQ(Helmert3DFit(n, false, s), c.space) << c.name;
        if (c.affine != FitStatus::Ok) {
            EXPECT_EQ(a.a1, 123) << c.name;
        }
        if (c.helmert != FitStatus::Ok) {
            EXPECT_EQ(h.a, 123) << c.name;
        }
        if (c.space != FitStatus::Ok) {
            EXPECT_EQ(s.scale, 123) << c.name;
        }
        if (c.helmert == FitStatus::Ok) {
            // Two points have no redundancy, so this also catches a division by zero in the mean
            // error.
            EXPECT_TRUE(std::isfinite(h.sigma) && std::isfinite(h.rot)) << c.name;
            EXPECT_NEAR(h.scale, 1, 1e-9) << c.name;
        }
    }
    // Coinciding target points leave no rotation to hold at unit scale.
    Fill({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {{5, 5, 0}, {5, 5, 0}, {5, 5, 0}});
    HelmertParams h;
    // The centred targets are zero, so a and b both become 0 and have no direction that could be
    // scaled to length 1.
    EXPECT_EQ(HelmertFit(3, true, h), FitStatus::Degenerate);
    AffineParams a;
    // The count is one more than the arrays can hold and must be refused before any point is read;
    // a negative count falls under too few points.
    EXPECT_EQ(AffineFit(maxCommonPoints + 1, a), FitStatus::TooManyPoints);
    EXPECT_EQ(AffineFit(-5, a), FitStatus::TooFewPoints);
    EXPECT_EQ(FitStatusMessage(FitStatus::TooFewPoints, helmert3DMinPoints),
              "Der skal bruges min. 3 punkter");
    EXPECT_FALSE(FitStatusMessage(FitStatus::Degenerate, 3).empty());
    // Success has no message, so callers can take an empty text as nothing to report.
    EXPECT_TRUE(FitStatusMessage(FitStatus::Ok, 3).empty());
}

} // namespace
} // namespace kvp
