/*
 * Carries a coordinate pair from line order to the order of the transformation and back.
 * PointStepsIn converts angles, swaps, then sets the sign; PointStepsOut undoes this in reverse
 * order. TransformPair runs both around a single point, while the versions taking a StepPlan spare
 * repeated name tests when many points share a request.
 */
#include "transform/core/pointsteps.h"

#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "transform/core/angleformats.h"

#include <utility>

namespace kvp::trans {

bool IsGeoSystem(const QString& name) {
    return name == QLatin1String("GEO");
}

bool IsDktmSystem(const QString& name) {
    return name.startsWith(QLatin1String("DKTM"));
}

bool IsS34System(const QString& name) {
    return TextToLower(name).contains(QLatin1String("s34"));
}

// Keeps a reference to r, not a copy, so the request must outlive the plan.
StepPlan::StepPlan(const TransformRequest& r)
    : request(r), fromGeo(IsGeoSystem(r.from.name)), fromDktm(IsDktmSystem(r.from.name)),
      fromS34(IsS34System(r.from.name)), toGeo(IsGeoSystem(r.to.name)), toDktm(IsDktmSystem(r.to.name)),
      toS34(IsS34System(r.to.name)) {}

StepsIn PointStepsIn(const StepPlan& p, double c1, double c2, double h, const StepOptions& o) {
    const TransformRequest& r = p.request;
    double a = c1, b = c2;
    if (o.angleConversion && p.fromGeo) {
        a = AngleFormatToRad(a, r.angleFormat);
        b = AngleFormatToRad(b, r.angleFormat);
    }
    // The return below turns the pair once more, so northing comes first. A plane pair (6200000,
    // 550000) is swapped here and returned as (6200000, 550000); a DKTM pair (550000, 6200000) is
    // not swapped and gives the same.
    if (!p.fromDktm) std::swap(a, b);
    if (o.swaps && r.inputSwap) std::swap(a, b);
    const double height = !o.heightRules ? 0.0 : (r.heightMode ? h : 0.0);
    // Done after the swaps, so the sign falls on the second value handed over, whatever its place
    // in the line.
    if (p.fromS34) a = -a;
    return StepsIn{b, a, height};
}

StepsIn PointStepsIn(const TransformRequest& r, double c1, double c2, double h, const StepOptions& o) {
    return PointStepsIn(StepPlan(r), c1, c2, h, o);
}

StepsOut PointStepsOut(const StepPlan& p, double o1, double o2, double oz, double h, const StepOptions& o,
                       bool toAngleFormat) {
    const TransformRequest& r = p.request;
    // The sign is turned back before any swap, while o2 is still the second value of the
    // transformation.
    if (p.toS34) o2 = -o2;
    if (o.heightRules) {
        // Plan mode returns the input height untouched; an undefined input height stays undefined
        // in both modes.
        if (!r.heightMode) oz = h;
        if (IsUndef(h)) oz = undefReal;
    }
    if (o.swaps && r.outputSwap) std::swap(o1, o2);
    if (!p.toDktm) std::swap(o1, o2);
    if (o.angleConversion && toAngleFormat && p.toGeo) {
        o1 = RadToAngleFormat(o1, r.angleFormat);
        o2 = RadToAngleFormat(o2, r.angleFormat);
    }
    return StepsOut{o2, o1, oz};
}

StepsOut PointStepsOut(const TransformRequest& r, double o1, double o2, double oz, double h,
                       const StepOptions& o, bool toAngleFormat) {
    return PointStepsOut(StepPlan(r), o1, o2, oz, h, o, toAngleFormat);
}

TransformStatus TransformPair(const TransformRequest& r, double c1, double c2, double h, const StepOptions& o,
                              StepsOut& out, bool toAngleFormat) {
    const StepsIn in = PointStepsIn(r, c1, c2, h, o);
    double o1 = 0, o2 = 0, oz = 0;
    const TransformStatus s = TransformPointBetweenSystems(r.from, r.to, in.first, in.second, in.height, o1, o2, oz);
    // On failure out keeps what the caller had in it.
    if (s != TransformStatus::Ok) return s;
    out = PointStepsOut(r, o1, o2, oz, h, o, toAngleFormat);
    return s;
}

} // namespace kvp::trans
