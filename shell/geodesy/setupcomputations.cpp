/*
 * Turns the sightings of one polar set-up into station, orientation, scale and height, and from
 * these computes the detail points. calcOpstLocal comes first, since it places the sightings in a
 * system with the station at the origin; FitFreeStation, calcOpstPar and calcOpstZMid read those
 * places. calcOpstCheckAng0 supplies the two flags that calcOpstPar needs, and calcDetail uses
 * what the others found, partly through the fit kept in SetupState. Observed angles are in the
 * project's unit and become radians on use.
 */
#include "shell/geodesy/setupcomputations.h"

#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/geometry/angle_units.h"
#include "common/geometry/geometry_state.h"
#include "common/geometry/plane_geometry.h"
#include "common/geometry/projection_scale.h"
#include "common/geometry/transformation_fits.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace kvp::geodesy {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

QString Setting(int entry) {
    const QString v = suite().tovrPar[std::size_t(entry)].value.trimmed();
    return v.isEmpty() ? TovrParDefault(entry).trimmed() : v;
}
bool StartsWithJ(int entry) {
    return Setting(entry).startsWith(u'J');
}
double EarthRadius() {
    bool ok = false;
    const double r = Setting(19).toDouble(&ok);
    return ok && r > 0 ? r : 6378388.0;
}
bool Defined(double v) {
    return !IsUndef(v);
}

// Bearing from (e0, n0) to (e1, n1), clockwise from the second axis, in [0, 2π).
double Bearing(double e0, double n0, double e1, double n1) {
    return Direction(n1 - n0, e1 - e0);
}

// The project's full circle less one unit, in whole units: 399 for gon, 359 for degrees.
int FullCircleLessOne() {
    return int(std::lround(RadToAngle(twoPi) - 1));
}

} // namespace

// Does not stop at a match, so index is that of the last one and coordinateCount adds up over
// duplicates: a number listed twice with three coordinates gives 6. With saveMode 3 the search
// ends at fixCountRead, so points added behind those read are not found.
FixPointMatch FindFixPoint(const SetupState& s, const QString& number) {
    FixPointMatch m;
    const int last = s.saveMode == 3 ? s.fixCountRead : int(s.fixPoints.size());
    for (int i = 0; i < last && i < int(s.fixPoints.size()); ++i) {
        const FixPoint& f = s.fixPoints[std::size_t(i)];
        if (f.pktnr != number) continue;
        m.found = true;
        m.index = i;
        if (Defined(f.xp) && Defined(f.yp)) m.coordinateCount += 2;
        if (Defined(f.zp)) m.coordinateCount += 1;
    }
    return m;
}

void getOpstInfo(SetupState& s) {
    LogWrite(QStringLiteral("getOpstInfo"));
    s.numAfs = s.numRet = s.numFls = 0;
    for (const Observation& o : s.sightings) {
        if (!o.aktiv) continue;
        s.numAfs += Defined(o.aph);
        s.numRet += Defined(o.rph);
        s.numFls += Defined(o.aph) && Defined(o.rph);
    }
}

// Without a distance all three results stay undefined. Without a zenith angle the distance is
// taken as horizontal and no height is given.
void PolarFromStation(double stationSecond, double stationFirst, double stationHeight, double d,
                      double zenith, double direction, double fl, double ft, double instrumentHeight,
                      double signalHeight, double orientation, double& second, double& first,
                      double& height) {
    second = first = height = undefReal;
    if (!Defined(d)) return;
    const bool heightsRequired = StartsWithJ(215);
    double h = d;
    if (Defined(zenith)) {
        const bool missing = !Defined(instrumentHeight) || !Defined(signalHeight);
        // A missing instrument or signal height counts as 0, unless setting 215 demands both; then
        // the height stays undefined while the position is still computed. Station 10.0, a level
        // sight, instrument 1.5 and signal 2.0 give 9.5.
        if (Defined(stationHeight) && !(missing && heightsRequired))
            height = stationHeight + d * std::cos(zenith) +
                     (Defined(instrumentHeight) ? instrumentHeight : 0) -
                     (Defined(signalHeight) ? signalHeight : 0);
        // A second-face zenith angle such as 300 gon is mirrored to 100 so that the horizontal
        // distance stays positive. The cosine is the same for both, so the height needs no
        // mirroring.
        h = d * std::sin(zenith > std::numbers::pi ? twoPi - zenith : zenith);
    }
    if (StartsWithJ(170)) {
        const double r = EarthRadius();
        double mean = 0;
        if (Defined(stationHeight) && Defined(height))
            mean = (stationHeight + height) / 2;
        else if (Defined(stationHeight))
            mean = stationHeight;
        // Earth curvature lifts the height by h²/2r, about 0.078 m at 1000 m. This needs h as it
        // was before the next line reduces it, by about 0.016 m in 1000 m at a mean height of 100
        // m.
        if (Defined(height)) height += h * h / (2 * r);
        h -= h * mean / r;
    }
    const double t = direction + orientation;
    const double along = Defined(fl) ? fl : 0, across = Defined(ft) ? ft : 0;
    // Bearing t turns clockwise from the second axis; fl lengthens the sight and ft steps to its
    // right. With t = 0, h = 50, fl = 2 and ft = 1 the point lies 52 along the second axis and 1
    // along the first.
    second = stationSecond + (h + along) * std::cos(t) - across * std::sin(t);
    first = stationFirst + (h + along) * std::sin(t) + across * std::cos(t);
}

// Station and orientation are zero here, so zl is the height difference from the station point,
// instrument height included. It has to run again after a change of instrument height, before
// calcOpstZMid.
void calcOpstLocal(SetupState& s, double instrumentHeight) {
    LogWrite(QStringLiteral("calcOpstLocal"));
    for (Observation& o : s.sightings) {
        if (!o.aktiv) continue;
        double d = o.aph;
        if (Defined(o.hd_offset) && Defined(o.aph)) d = o.aph + o.hd_offset;
        const double dir = Defined(o.rph) ? AngleToRad(o.rph) : 0;
        const double zen = Defined(o.vph) ? AngleToRad(o.vph) : undefReal;
        PolarFromStation(0, 0, 0, d, zen, dir, o.fl, o.ft, instrumentHeight, o.shph, 0, o.yl, o.xl, o.zl);
    }
}

// Tells whether the orientation differences straddle the zero of the circle. Truncation makes
// anything within one unit of 0 count as zero, so 0.01 and 399.99 gon set both flags. calcOpstPar
// then knows that a plain mean, here 200, would point the wrong way.
void calcOpstCheckAng0(const SetupState& s, double stationE, double stationN, bool& nearZero,
                       bool& nearFull) {
    LogWrite(QStringLiteral("calcOpstCheckAng0"));
    nearZero = nearFull = false;
    const int full = FullCircleLessOne();
    for (const Observation& o : s.sightings) {
        if (!o.aktiv || !Defined(o.rph) || !Defined(o.xp) || !Defined(o.yp)) continue;
        const long c =
            long(std::trunc(RadToAngle(Bearing(stationE, stationN, o.xp, o.yp) - AngleToRad(o.rph))));
        if (c == 0) nearZero = true;
        if (c == full || c == -full) nearFull = true;
    }
}

// The first pass gathers distance ratios and orientation differences, the second turns the
// differences into residuals from their mean. Without a usable distance the scale comes back
// undefined; without a usable direction the orientation is 0.
void calcOpstPar(SetupState& s, bool nearZero, bool nearFull, double stationE, double stationN,
                 double& orientation, double& scale) {
    LogWrite(QStringLiteral("calcOpstPar"));
    orientation = 0;
    scale = 0;
    const bool weightDirections = TextIsYes(Setting(164));
    const bool weightScale = TextIsYes(Setting(181));
    const int full = FullCircleLessOne();
    double scaleSum = 0, scaleWeights = 0, oriSum = 0, oriWeights = 0;
    for (Observation& o : s.sightings) {
        if (!o.aktiv) continue;
        const bool known = Defined(o.xp) && Defined(o.yp);
        if (Defined(o.aph) && Defined(o.xl) && Defined(o.yl) && known) {
            const double computed = Dist2D(stationE, stationN, o.xp, o.yp);
            const double measured = std::hypot(o.xl, o.yl);
            o.aafv = computed - measured;
            o.vgtmfak = weightScale ? computed : 1;
            // A zero length would divide by zero, so it has no part in the scale. Weighted by
            // distance, ratios 1.0001 at 100 m and 1.0003 at 300 m give 1.00025 instead of 1.0002.
            if (measured > 0) {
                scaleSum += o.vgtmfak * computed / measured;
                scaleWeights += o.vgtmfak;
            }
        } else {
            o.aafv = undefReal;
        }
        if (Defined(o.rph) && known) {
            const double diff = Bearing(stationE, stationN, o.xp, o.yp) - AngleToRad(o.rph);
            const long c = long(std::trunc(RadToAngle(diff)));
            double candidate = diff;
            // Brings the candidates to one turn before the mean. With both flags set, 399.99 gon
            // becomes -0.01 and averages with 0.01 to 0. With no difference near zero, -150
            // becomes 250, the same direction. With nearZero set, a small negative value stays
            // negative so that it averages with the small positive ones.
            if (c == full && nearZero && nearFull)
                candidate = diff - twoPi;
            else if ((c == -full && nearZero && nearFull) || (diff < 0 && !nearZero))
                candidate = diff + twoPi;
            o.rafv1 = candidate;
            o.vgtret = weightDirections ? Dist2D(stationE, stationN, o.xp, o.yp) : 1;
            oriSum += o.vgtret * candidate;
            oriWeights += o.vgtret;
        } else {
            o.rafv1 = undefReal;
        }
    }
    if (oriWeights > 0) orientation = oriSum / oriWeights;
    scale = scaleWeights > 0 ? scaleSum / scaleWeights : undefReal;
    for (Observation& o : s.sightings) {
        if (!o.aktiv) continue;
        o.rafv2 = undefReal;
        if (!Defined(o.rafv1)) continue;
        // Until here rafv1 held the sighting's own orientation; now it is the residual in radians.
        // rafv2 is the same as an offset across the sight, 0.2 m for 0.001 at 200 m.
        o.rafv1 -= orientation;
        if (Defined(o.xp) && Defined(o.yp))
            o.rafv2 = std::sin(o.rafv1) * Dist2D(stationE, stationN, o.xp, o.yp);
    }
    // The wrap waits until the residuals are formed, since a mean wrapped earlier would put them a
    // full circle off.
    if (orientation < 0) orientation += twoPi;
}

// stationHeight goes both ways: a defined value is kept and checked, an undefined one is filled
// with the mean when there is one. zp - zl is the station height by one sighting, because
// calcOpstLocal worked from height 0.
void calcOpstZMid(SetupState& s, double& stationHeight, int& count, double& meanDifference) {
    LogWrite(QStringLiteral("calcOpstZMid"));
    count = 0;
    meanDifference = undefReal;
    double sum = 0;
    for (Observation& o : s.sightings) {
        if (!o.aktiv) continue;
        o.kafv = undefReal;
        if (Defined(o.zp) && Defined(o.zl)) {
            o.kafv = o.zp - o.zl;
            sum += o.kafv;
            ++count;
        }
    }
    if (Defined(stationHeight)) {
        for (Observation& o : s.sightings)
            if (o.aktiv && Defined(o.kafv)) o.kafv = stationHeight - o.kafv;
        // With a given height of 20.00 and sightings that yield 20.02 and 20.04, the mean
        // difference is 0.03.
        if (count > 0) meanDifference = sum / count - stationHeight;
    } else if (count > 0) {
        stationHeight = sum / count;
        for (Observation& o : s.sightings)
            if (o.aktiv && Defined(o.kafv)) o.kafv -= stationHeight;
    }
}

// Solves the triangle of the two points and the station by the sine rule, from the angle between
// the directions and at least one distance. A0 is the angle at point 0 and faces distance 1; A1 is
// the angle at point 1 and faces distance 0. On false the outputs are untouched.
bool ResectTwoPoints(const double second[2], const double first[2], const double directions[2],
                     const double distances[2], double& stationN, double& stationE) {
    LogWrite(QStringLiteral("ResectTwoPoints"));
    int flag = 0;
    Direction(flag, second[1] - second[0], first[1] - first[0]);
    if (flag || !Defined(directions[0]) || !Defined(directions[1]) ||
        (!Defined(distances[0]) && !Defined(distances[1])))
        return false;
    const double d01 = Dist2D(first[0], second[0], first[1], second[1]);
    // Bearings between the points (clockwise from the second axis), so that the triangle's
    // angles, read off clockwise directions, turn the same way.
    const double a01 = Direction(second[1] - second[0], first[1] - first[0]);
    const double a10 = Direction(second[0] - second[1], first[0] - first[1]);
    const double r0 = AngleToRad(directions[0]), r1 = AngleToRad(directions[1]);
    // The sign k is 1 when point 1 follows point 0 clockwise within half a circle, and -1 the
    // other way round. Directions 380 and 30 gon differ by 350, give k = 1, and the angle is then
    // folded to 50.
    double sAngle = directions[0] > directions[1] ? r0 - r1 : r1 - r0;
    int k = 0;
    if ((directions[1] > directions[0] && sAngle < std::numbers::pi) ||
        (directions[0] > directions[1] && sAngle > std::numbers::pi))
        k = 1;
    else if ((directions[1] > directions[0] && sAngle > std::numbers::pi) ||
             (directions[0] > directions[1] && sAngle < std::numbers::pi))
        k = -1;
    if (k == 0) return false; // the two points and the station on one line
    if (sAngle > std::numbers::pi) sAngle = twoPi - sAngle;
    const double D0 = Defined(distances[0]) ? distances[0] : 0, D1 = Defined(distances[1]) ? distances[1] : 0;
    double A0 = undefReal, A1 = undefReal;
    if (D1 > 0.001) {
        const double ratio = std::sin(sAngle) * D1 / d01;
        if (ratio > -1 && ratio < 1) A0 = std::asin(ratio);
    }
    if (D0 > 0.001) {
        const double ratio = std::sin(sAngle) * D0 / d01;
        if (ratio > -1 && ratio < 1) A1 = std::asin(ratio);
    }
    if (Defined(A0) && !Defined(A1) && A0 > 0.001) A1 = std::numbers::pi - A0 - sAngle;
    if (Defined(A1) && !Defined(A0)) A0 = std::numbers::pi - A1 - sAngle;
    if (!Defined(A0) || !Defined(A1)) return false; // no triangle can be formed
    // These are the bearings from the points to the station. Take points (0, 10) and (10, 0),
    // first coordinate first, directions 0 and 100 gon and distance 1 of 10: A0 is 50 gon, t1 is
    // 350 - 50 = 300, and the station falls on (0, 0).
    const double t0 = k * A0 + a01, t1 = a10 - k * A1;
    if (D1 > 0.001) {
        stationN = second[1] + D1 * std::cos(t1);
        stationE = first[1] + D1 * std::sin(t1);
    } else {
        stationN = second[0] + D0 * std::cos(t0);
        stationE = first[0] + D0 * std::sin(t0);
    }
    return true;
}

bool ResectThreePoints(const double second[3], const double first[3], const double directions[3],
                       double& stationN, double& stationE) {
    LogWrite(QStringLiteral("ResectThreePoints"));
    for (int i = 0; i < 3; ++i)
        if (!Defined(directions[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
            int flag = 0;
            Direction(flag, second[j] - second[i], first[j] - first[i]);
            if (flag) return false;
        }
    const double R0 = AngleToRad(directions[0]), R1 = AngleToRad(directions[1]),
                 R2 = AngleToRad(directions[2]);
    double alpha = R1 - R0, beta = R2 - R0;
    if (alpha < 0) alpha += twoPi;
    if (beta < 0) beta += twoPi;
    const double gamma = beta - alpha;
    const double cotA = 1 / std::tan(alpha), cotG = 1 / std::tan(gamma);
    // The formula's angles turn counter-clockwise from its "E" towards its "N" axis; the
    // directions turn clockwise from the second axis, so its "N" is the first coordinate and
    // its "E" the second.
    const double N0 = first[0], N1 = first[1], N2 = first[2], E0 = second[0], E1 = second[1], E2 = second[2];
    const double A = (N1 - N0) * cotA + (E1 - E0);
    const double B = (N1 - N0) - (E1 - E0) * cotA;
    const double C = (E1 - E2) - (N1 - N2) * cotG;
    const double D = (N1 - N2) + (E1 - E2) * cotG;
    const double den = (B - D) * (B - D) + (A - C) * (A - C);
    // The denominator vanishes when the station lies on the circle through the three points, where
    // the angles fix no position. Written as a negation, the test also refuses NaN, which an
    // infinite cotangent can cause.
    if (!(den > 0) || !std::isfinite(den)) return false;
    const double k = (B * (A - C) - A * (B - D)) / den;
    // Points (0, 10), (10, 0) and (0, -10), first coordinate first, seen at 0, 100 and 200 gon
    // give A = -10, B = C = D = 10, k = -0.5 and the station (0, 0).
    stationE = N1 - k * (A - C);
    stationN = E1 + k * (B - D);
    return std::isfinite(stationN) && std::isfinite(stationE);
}

double ProjectionScaleFactor(double e1, double e2) {
    // LineScaleFactor takes the editor's internal first coordinate, which holds the negated
    // easting under the axis orders "NE" and "EN"; the shell's first coordinate is the easting
    // itself, so it is handed over in that convention.
    const QString& order = suite().axisOrder;
    const double r = order == QLatin1String("NE") || order == QLatin1String("EN") ? -1.0 : 1.0;
    return LineScaleFactor(r * e1, r * e2);
}

// noScale drops the projection scale but not the height reduction. An undefined zenith angle
// counts as a right angle, so the distance is taken as horizontal. The second coordinates have no
// influence.
double ReduceDistance(bool noScale, double d, double zenith, double /*second1*/, double first1,
                      double height1, double /*second2*/, double first2, double height2) {
    LogWrite(QStringLiteral("ReduceDistance"));
    if (!Defined(d)) return undefReal;
    if (!Defined(zenith)) zenith = std::numbers::pi / 2;
    const double s = noScale ? 1.0 : ProjectionScaleFactor(first1, first2);
    const double h = std::fabs(std::sin(zenith)) * d * s;
    double w = 0;
    if (TextIsYes(Setting(170))) {
        const double r = EarthRadius();
        if (Defined(height1) && Defined(height2))
            w = ((height1 + height2) / 2) / r;
        else if (Defined(height1))
            w = height1 / r;
        else if (Defined(height2))
            w = height2 / r;
    }
    return h - h * w;
}

// Needs two complete active sightings; those beyond maxCommonPoints are left out. On false neither
// the state nor the outputs have changed.
bool FitFreeStation(SetupState& s, double& meanError, double& scale, bool fixScale) {
    LogWrite(QStringLiteral("FitFreeStation"));
    auto arrays = std::make_unique<CommonPointArrays>();
    int n = 0;
    for (const Observation& o : s.sightings) {
        if (!o.aktiv || !Defined(o.xl) || !Defined(o.yl) || !Defined(o.xp) || !Defined(o.yp)) continue;
        if (n == maxCommonPoints) break;
        arrays->locX[std::size_t(n)] = o.xl;
        arrays->locY[std::size_t(n)] = o.yl;
        arrays->sysX[std::size_t(n)] = o.xp;
        arrays->sysY[std::size_t(n)] = o.yp;
        ++n;
    }
    HelmertParams p;
    if (n < 2 || HelmertFit(*arrays, n, fixScale, p) != FitStatus::Ok) return false;
    // first' = a·first − b·second + tE, second' = b·first + a·second + tN
    s.setupHelmertA = p.a;
    s.setupHelmertB = p.b;
    // The station is the origin of the local system, so the shift found by the fit is its
    // position.
    s.stationE = p.tX;
    s.stationN = p.tY;
    meanError = p.sigma;
    scale = p.scale;
    return true;
}

void calcDetail(SetupState& s, bool free, bool viaTransformation, bool scaleIsOne, double stationE,
                double stationN, double stationZ, double instrumentHeight, double orientation, double scale) {
    LogWrite(QStringLiteral("calcDetail"));
    if (s.sightings.empty()) {
        scale = undefReal;
        orientation = 0;
    }
    if (s.currentSetup < 0 || s.currentSetup >= int(s.setups.size())) return;
    const Setup& setup = s.setups[std::size_t(s.currentSetup)];
    bool secondPrism = false;
    const bool throughFit = free && viaTransformation && s.freeStationMethod == 1;
    for (int i = setup.obsIdx1; i <= setup.obsIdx2 && i < int(s.observations.size()); ++i) {
        Observation& o = s.observations[std::size_t(i)];
        const double dir = Defined(o.rph) ? AngleToRad(o.rph) : 0;
        const double zen = Defined(o.vph) ? AngleToRad(o.vph) : undefReal;
        double d = o.aph;
        if (Defined(o.aph) && Defined(scale) && !scaleIsOne) d = o.aph * scale;
        double signal = o.shph;
        bool pairEnds = false;
        if (o.detdob) {
            // Two successive double-prism observations form a pair; the flag flips on each, so
            // pairEnds is true at the second. The signal height is 0 because shph serves as a
            // length along the line of the prisms, used below.
            signal = 0;
            secondPrism = !secondPrism;
            pairEnds = !secondPrism;
        }
        if (Defined(o.det_offset) && Defined(d)) d += o.det_offset;
        double ori = orientation, sE = stationE, sN = stationN;
        if (throughFit) {
            d = o.aph;
            // The fit's a and b carry rotation and scale, so the point is first computed in the
            // local system. When scale 1 is wanted the distance is divided beforehand: 100 /
            // 1.0002 times 1.0002 is 100 again.
            if (Defined(o.aph) && Defined(scale) && scaleIsOne) d = o.aph / scale;
            ori = 0;
            sE = sN = 0;
        }
        double second = 0, first = 0, height = 0;
        PolarFromStation(sN, sE, stationZ, d, zen, dir, o.fl, o.ft, instrumentHeight, signal, ori, second,
                         first, height);
        if (throughFit && Defined(first) && Defined(second)) {
            const double a = s.setupHelmertA, b = s.setupHelmertB;
            const double n2 = b * first + a * second + s.stationN;
            const double e2 = a * first - b * second + s.stationE;
            second = n2;
            first = e2;
        }
        o.xp = first;
        o.yp = second;
        o.zp = height;
        if (pairEnds && i > setup.obsIdx1) {
            const Observation& p1 = s.observations[std::size_t(i - 1)];
            const double k = Dist3D(p1.xp, p1.yp, p1.zp, o.xp, o.yp, o.zp);
            if (Defined(p1.xp) && Defined(o.xp) && k > 0 && Defined(o.shph)) {
                const double f = o.shph / k;
                const double gz = Defined(p1.zp) && Defined(o.zp) ? p1.zp + (p1.zp - o.zp) * f : undefReal;
                // Extends the line from the second prism through the first by shph. With the first
                // prism at height 2, the second 1 m straight above it and shph 2, the ground is at
                // 0. The second observation gets the ground point; the first keeps its prism's
                // position.
                o.xp = p1.xp + (p1.xp - o.xp) * f;
                o.yp = p1.yp + (p1.yp - o.yp) * f;
                o.zp = gz;
            } else {
                o.xp = o.yp = o.zp = undefReal; // coinciding prisms give no ground point
            }
        }
    }
}

double ArcToChordCorrection(double direction, double pointFirst, double stationFirst, double pointSecond,
                            double stationSecond) {
    const QString sys = suite().coordSystem.trimmed().toUpper();
    if (!StartsWithJ(74) || sys == QLatin1String("LOK") || sys == QLatin1String("SITE") ||
        sys == QLatin1String("F54") || sys == QLatin1String("F89"))
        return direction;
    struct Constants {
        const char* name;
        double e0;
    };
    static const Constants table[] = {{"UTM", 500000},     {"SBF", 500000},     {"S34J", 265000},
                                      {"S34S", 119000},    {"S45B", 50000},     {"KP2000J", 200000},
                                      {"KP2000S", 500000}, {"KP2000B", 900000}, {"DKTM1", 200000},
                                      {"DKTM2", 400000},   {"DKTM3", 600000},   {"DKTM4", 800000}};
    for (const Constants& c : table) {
        if (sys != QLatin1String(c.name)) continue;
        const double K = sys == QLatin1String("UTM") ? 1.225e-14 : 1.226e-14;
        const bool eastFirst = sys == QLatin1String("UTM") || sys == QLatin1String("SBF") ||
                               sys.startsWith(QLatin1String("DKTM")) ||
                               sys.startsWith(QLatin1String("KP2000"));
        // The station's distance from e0 counts twice, the point's once. In UTM, with both at
        // 600000 and a second-axis difference of 10000, the direction drops by 1.225e-5. For S34J,
        // S34S and S45B the axes change roles and the distance from e0 is counted the other way.
        if (eastFirst)
            return direction -
                   (pointSecond - stationSecond) * (2 * (stationFirst - c.e0) + (pointFirst - c.e0)) / 3 * K;
        return direction -
               (pointFirst - stationFirst) * (2 * (c.e0 - stationSecond) + (c.e0 - pointSecond)) / 3 * K;
    }
    return direction;
}

} // namespace kvp::geodesy
