#pragma once
// Least-squares transformations from common points: the six-parameter affine and the
// four-parameter similarity (Helmert) transformation in the plane, and the seven-parameter
// similarity transformation in space. Coordinates are (first, second, height) in the caller's
// axis order; angles are radians.
//
// The estimators only read the common points. On a failure (too few points, coinciding or
// collinear points) they give a status and leave the result untouched: no NaN parameters.
#include <array>
#include <string>

namespace kvp {

inline constexpr int maxCommonPoints = 1000;

// Entry i of every array belongs to common point i: sys* in the target (project) system,
// loc* in the source (local) system.
struct CommonPointArrays {
    std::array<double, maxCommonPoints> sysX{}, sysY{}, sysZ{};
    std::array<double, maxCommonPoints> locX{}, locY{}, locZ{};
};

// The program's common points (filled by the caller before an estimator runs).
CommonPointArrays& commonPoints();
void ResetCommonPoints();

enum class FitStatus {
    Ok,
    TooFewPoints,  // fewer than the estimator needs
    TooManyPoints, // more than maxCommonPoints
    Degenerate,    // coinciding or collinear points, or no finite solution
};

inline constexpr int affineMinPoints = 3;
inline constexpr int helmertMinPoints = 2;
inline constexpr int helmert3DMinPoints = 3;

// The Danish text a caller shows for a failed fit; minPoints is the estimator's minimum.
// Empty for Ok.
std::string FitStatusMessage(FitStatus status, int minPoints);

// X = tX + a1·x + b1·y, Y = tY + a2·x + b2·y. sigma is the standard deviation of one
// coordinate (the plain sum of squares with n = 3, which leaves no redundancy),
// sigmaPoint = √2·sigma.
struct AffineParams {
    double a1 = 0, a2 = 0, b1 = 0, b2 = 0, tX = 0, tY = 0, sigma = 0, sigmaPoint = 0;
};
FitStatus AffineFit(const CommonPointArrays& points, int n, AffineParams& result);
FitStatus AffineFit(int n, AffineParams& result); // on commonPoints()
void AffineTransform(const AffineParams& p, double x, double y, double& X, double& Y);

// X = tX + a·x − b·y, Y = tY + b·x + a·y; scale = √(a² + b²), rot the counter-clockwise
// rotation (from the first towards the second axis) in [0, 2π). With fixScale a and b are
// divided by the scale, which still reports the fitted value. sigma = √(S/(2n − 4)), the plain
// sum of squares S with n = 2.
struct HelmertParams {
    double a = 0, b = 0, tX = 0, tY = 0, sigma = 0, scale = 0, rot = 0;
};
FitStatus HelmertFit(const CommonPointArrays& points, int n, bool fixScale, HelmertParams& result);
FitStatus HelmertFit(int n, bool fixScale, HelmertParams& result); // on commonPoints()
void HelmertTransform(const HelmertParams& p, double x, double y, double& X, double& Y);

// One rotation angle of the space fit: [1] sine and [2] cosine of the angle, [3..5] one column
// of the rotation matrix M (how one source coordinate enters the target first, second and third
// coordinate), [6..14] that column differentiated by ω, φ and κ. The ω record carries the column
// of the source first coordinate, φ the second, κ the third.
using RotationRecord = std::array<double, 15>;

// (X, Y, Z) = (tX, tY, tZ) + scale·M·(x, y, z), M = Rᵀ with R = Rx(ω)·Ry(φ)·Rz(κ), each a
// counter-clockwise rotation about the first, second and third axis. Solved by Gauss-Newton
// iteration, 5 to 13 passes. With fixScale the scale is given as 1. sigma = √(S/(3n − 7)).
struct Helmert3DParams {
    RotationRecord rotOmega{}, rotPhi{}, rotKappa{};
    double omega = 0, phi = 0, kappa = 0;
    double tX = 0, tY = 0, tZ = 0, scale = 1, sigma = 0;
    int passes = 0;
};
FitStatus Helmert3DFit(const CommonPointArrays& points, int n, bool fixScale, Helmert3DParams& result);
FitStatus Helmert3DFit(int n, bool fixScale, Helmert3DParams& result); // on commonPoints()
void Helmert3DTransform(const Helmert3DParams& p, double x, double y, double z, double& X, double& Y,
                        double& Z);

} // namespace kvp
