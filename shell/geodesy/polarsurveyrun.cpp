/*
 * Drives a polar detail survey from loading to the saved files. Load reads settings and input,
 * ShowSetup prepares one set-up, ComputeStation finds its position and orientation, and
 * ComputeDetailPoints computes the points seen from it. Next gathers the output and moves on, and
 * FinishRun writes the catalogue and the result file. The steps share the members state, result
 * and listing, so each relies on the ones before it. Points found at one set-up can serve as fixed
 * points for later ones.
 */
#include "shell/geodesy/polarsurveyrun.h"

#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/geometry/angle_units.h"
#include "shell/geodesy/freestation.h"
#include "shell/geodesy/setupsequence.h"

#include <algorithm>

namespace kvp::geodesy {

namespace {

// A blank project value counts as not set and is replaced by the default text.
QString Setting(int entry) {
    const QString v = suite().tovrPar[std::size_t(entry)].value.trimmed();
    return v.isEmpty() ? TovrParDefault(entry).trimmed() : v;
}
// A setting that is not a number becomes undefined here, with no numeric fallback.
double SettingReal(int entry) {
    bool ok = false;
    const double v = Setting(entry).toDouble(&ok);
    return ok ? v : undefReal;
}
bool Defined(double v) {
    return !IsUndef(v);
}
void Trace(const char* name, double v) {
    LogWrite(QString::fromLatin1(name) + QString::asprintf("%15.4f", v));
}

} // namespace

std::vector<SetupRow> PolarSurveyRun::Load(const SurveyInput& in) {
    LogWrite(QStringLiteral("BeregningEnter"));
    resultPath = in.resultPath;
    appendCatalogue = in.appendCatalogue;
    appendResult = in.appendResult;
    scaleMode = Setting(43).toInt();
    // The whole state is replaced before the settings are put into it. The other way round they
    // would be lost.
    state = SetupState{};
    // Text that is not a number converts to 0 and is raised to mode 1 by the clamp.
    state.saveMode = std::clamp(Setting(45).toInt(), 1, 3);
    state.freeStationMethod = in.freeStationMethod == 2 ? 2 : 1;
    viaTransformation = Setting(144) == QLatin1String("JA");
    result = SetupResult{};
    pointsComputed = 0;
    setupComputed = detailComputed = runFinished = false;

    listing = ResultListing{};
    listing.title = QStringLiteral("Polær detailmåling");
    newCatalogueLines = CatalogueHeadLines(listing.title);
    // These two counters belong to the catalogue lines collected since this load. They let
    // repeated saves tell what has already been handled, so they start again together with the
    // lines.
    newCatalogueLinesWritten = 0;
    newFixPointsListed = 0;
    listing.Start(false);
    if (Setting(35) != QLatin1String("NEJ")) {
        listing.Raw(QStringLiteral(" "));
        listing.Raw(QStringLiteral(" Katalog oversigt:"));
        for (const QString& name : in.catalogueNames)
            listing.Raw(QStringLiteral(" Fikspunktkatalog    : ") + name);
        listing.Raw(QStringLiteral(" Observationskatalog : ") + in.observationName);
        listing.Raw(QStringLiteral(" Punktkatalog        : ") + in.newCatalogueName);
        listing.Raw(QStringLiteral(" Resultatkatalog     : ") + in.resultName);
        listing.Raw(QStringLiteral(" -----------------"));
        listing.Raw(QStringLiteral(" "));
    }
    // The fixed points have to be in place before the observations, which look up their points
    // while being read.
    ReadFixPointCatalogues(state, in.cataloguePaths);
    return ReadObservationFile(state, in.observationPath);
}

// Clears what was computed for the previous set-up, then fills the sightings and station values
// for this one. With no valid set-up it stops after clearing, so no old result stays on view.
void PolarSurveyRun::ShowSetup(int index) {
    LogWrite(QStringLiteral("VisOpstilling"));
    state.currentSetup = index;
    state.sightings.clear();
    result = SetupResult{};
    result.viaTransformation = viaTransformation;
    setupComputed = detailComputed = runFinished = false;
    outcome = StationOutcome::NotFound;
    heightCheckDiff = undefReal;
    stationFound = false;
    if (!hasSetup()) return;
    // The lookup made while loading is repeated for all observations, because the list of fixed
    // points may have grown at earlier set-ups. It also makes every observation active again.
    for (Observation& o : state.observations) {
        const FixPointMatch m = FindFixPoint(state, o.pktnr);
        o.fiksIdx = m.found ? m.index : -1;
        const FixPoint* f = m.found ? &state.fixPoints[std::size_t(m.index)] : nullptr;
        o.xp = f ? f->xp : undefReal;
        o.yp = f ? f->yp : undefReal;
        o.zp = f ? f->zp : undefReal;
        o.aktiv = true;
    }
    Setup& st = setup();
    const FixPointMatch m = FindFixPoint(state, st.pktnr);
    // A station that is not in the list keeps the coordinates held in its set-up, such as those
    // computed on an earlier visit. stationFound tells the two cases apart.
    if (m.found) {
        const FixPoint& f = state.fixPoints[std::size_t(m.index)];
        st.xp = f.xp;
        st.yp = f.yp;
        st.zp = f.zp;
        stationFound = true;
    }
    const int last = std::min(st.obsIdx2, int(state.observations.size()) - 1);
    // The sightings are copies of the observations whose point is known. Changes made to them
    // later do not reach the observation list.
    for (int i = st.obsIdx1; i <= last; ++i)
        if (state.observations[std::size_t(i)].fiksIdx >= 0)
            state.sightings.push_back(state.observations[std::size_t(i)]);
    // What is left in the set-up are detail points: indexes 5 to 8 with three sightings leave 8 +
    // 1 - 5 - 3 = 1.
    state.detailCount = st.obsIdx2 + 1 - st.obsIdx1 - int(state.sightings.size());
    getOpstInfo(state);
    state.instrumentHeight = st.stahd;
    state.stationE = st.xp;
    state.stationN = st.yp;
    state.stationZ = st.zp;
}

bool PolarSurveyRun::isFreeStationSetup() const {
    return hasSetup() && !stationFound && state.numFls > 1;
}

// Handles the two cases with just enough measurements for a direct solution, and returns false for
// every other combination. Only the first two or three sightings are used. The station is changed
// only when the solution succeeds.
bool PolarSurveyRun::ResectStation() {
    SetupState& s = state;
    const bool two = s.numRet == 2 && s.numAfs == 1 && s.numFls == 1 && s.sightings.size() >= 2;
    const bool three = s.numRet == 3 && s.numAfs == 0 && s.sightings.size() >= 3;
    if (!two && !three) return false;
    double second[3], first[3], directions[3], distances[3];
    for (std::size_t k = 0; k < (two ? 2u : 3u); ++k) {
        const Observation& o = s.sightings[k];
        second[k] = o.yp;
        first[k] = o.xp;
        directions[k] = o.rph;
        // The station's position is still unknown, so the sighted point's own coordinates are
        // passed for both ends of the line.
        distances[k] =
            ReduceDistance(s.noDistanceScale, o.aph, Defined(o.vph) ? AngleToRad(o.vph) : undefReal, o.yp,
                           o.xp, o.zp, o.yp, o.xp, o.zp);
    }
    double n = undefReal, e = undefReal;
    // Set before the solution is attempted. If that fails and no coordinates exist, ComputeStation
    // puts it back to NotFound.
    outcome = two ? StationOutcome::TwoDirectionsOneDistance : StationOutcome::ThreeDirections;
    const bool ok = two ? ResectTwoPoints(second, first, directions, distances, n, e)
                        : ResectThreePoints(second, first, directions, n, e);
    if (!ok) return false;
    s.stationE = e;
    s.stationN = n;
    return true;
}

// Chooses the method by what is available: existing coordinates first, then a fit when numFls is
// at least 2, otherwise a resection. Returns false when the station still has no coordinates.
// ShowSetup must have filled the sightings and the station values before.
bool PolarSurveyRun::ComputeStation(bool scaleOne) {
    LogWrite(QStringLiteral("CalcOpstillingClick"));
    SetupState& s = state;
    detailComputed = false;
    setupComputed = true;
    runFinished = false;
    // This flag survives the reset because the adjusted height itself stays in the set-up. If it
    // were lost, a later AdjustInstrumentHeight(true) would add the difference a second time.
    const bool heightAdjusted = result.heightAdjusted;
    result = SetupResult{};
    result.viaTransformation = viaTransformation;
    result.heightAdjusted = heightAdjusted;
    if (!hasSetup()) return false;
    Setup& st = setup();
    // Counted afresh, so that the choice of method below follows the sightings as they are now.
    getOpstInfo(s);
    calcOpstLocal(s, s.instrumentHeight);
    s.noDistanceScale = scaleOne || scaleMode == 1;
    outcome = StationOutcome::NotFound;
    bool computed = false;
    // Coordinates left by an earlier successful resection also count as known. ResetStation clears
    // them when the station is to be computed again.
    if (Defined(s.stationE) && Defined(s.stationN)) {
        outcome = StationOutcome::Known;
    } else if (s.numFls >= 2) {
        result.freeStation = true;
        outcome = s.freeStationMethod == 2 ? StationOutcome::Adjustment : StationOutcome::Transformation;
        double meanError = undefReal, scale = undefReal;
        // Scale 1 chosen for the project holds for every set-up's fit, not only from the
        // first set-up on whose result the box got checked.
        if (FitFreeStation(s, meanError, scale, s.noDistanceScale)) {
            result.helmertMeanError = meanError;
            result.helmertScale = scale;
            Trace("Helmert A", s.setupHelmertA);
            Trace("Helmert B", s.setupHelmertB);
            Trace("Helmert xo", s.stationE);
            Trace("Helmert yo", s.stationN);
            // The transformation is needed for this method too, since its station is the starting
            // point for the adjustment.
            if (s.freeStationMethod == 2) {
                std::vector<FreeStationSighting> points;
                for (const Observation& o : s.sightings)
                    if (o.aktiv && Defined(o.xl) && Defined(o.yl) && Defined(o.xp) && Defined(o.yp))
                        points.push_back({o.xp, o.yp, o.zp, o.rph, o.vph, o.aph});
                // Friopst works on copies, because it may have moved its arguments before failing.
                // In that case the station from the transformation stays in force.
                double n = s.stationN, e = s.stationE, orientation = 0;
                const FreeStationResult r = Friopst(n, e, s.stationZ, points.data(), int(points.size()),
                                                    std::max(st.arr, 1), std::max(st.ara, 1), orientation);
                // The a priori deviations go into the result whether or not the adjustment
                // succeeds.
                result.sigmaDirection = SettingReal(12);
                result.sigmaCentringDirection = SettingReal(13);
                result.sigmaDistance = SettingReal(14);
                result.sigmaCentringDistance = SettingReal(15);
                if (!r.failed) {
                    s.stationN = n;
                    s.stationE = e;
                    result.unitWeightError = r.unitWeightError;
                    result.meanErrorE = r.meanErrorE;
                    result.meanErrorN = r.meanErrorN;
                    Trace("Udj xo", e);
                    Trace("Udj yo", n);
                }
            }
            computed = true;
        }
    } else {
        computed = ResectStation();
    }
    // The set-up stores the station in its own fields, from which ShowSetup reads it on a later
    // visit.
    if (computed) {
        st.xp = s.stationE;
        st.yp = s.stationN;
    }
    if (!Defined(st.xp) || !Defined(st.yp)) {
        outcome = StationOutcome::NotFound;
        return false;
    }
    // Purely local work ends here, so orientation and scale keep the values of the fresh result.
    if (localOnly()) return true;

    // The check has to come first, as its two flags are passed on to the calculation of
    // orientation and scale.
    bool nearZero = false, nearFull = false;
    calcOpstCheckAng0(s, s.stationE, s.stationN, nearZero, nearFull);
    calcOpstPar(s, nearZero, nearFull, s.stationE, s.stationN, result.orientation, result.computedScale);
    // The scale of the fit is used only for a free station placed by transformation, with the
    // via-transformation setting on. The other cases use the scale computed together with the
    // orientation.
    result.usedScale = result.freeStation && viaTransformation && s.freeStationMethod == 1
                           ? result.helmertScale
                           : result.computedScale;
    // Starts from the set-up's own height, and the value after calcOpstZMid is what the next line
    // may store.
    s.stationZ = st.zp;
    int count = 0;
    calcOpstZMid(s, s.stationZ, count, heightCheckDiff);
    // A known station keeps its given height. A computed one takes over stationZ, but only when
    // the instrument height is defined.
    if (outcome != StationOutcome::Known && Defined(st.stahd)) st.zp = s.stationZ;
    LogWrite(QStringLiteral("zo ") + QString::number(s.stationZ, 'f', 4));
    return true;
}

// Relies on the orientation, scale and station left by ComputeStation. Without an orientation it
// uses 0.
void PolarSurveyRun::ComputeDetailPoints(const QString& job) {
    LogWrite(QStringLiteral("CalcDetailPointsClick"));
    if (!hasSetup()) return;
    SetupState& s = state;
    Setup& st = setup();
    detailComputed = true;
    // A station without coordinates (local coordinates) does not become a fixed point.
    const bool placed = Defined(s.stationE) && Defined(s.stationN);
    // The station joins the fixed points before the details are computed, so later set-ups can
    // sight it. One already listed is not added twice, and a full list leaves it out without
    // stopping the calculation.
    if (placed && !FindFixPoint(s, st.pktnr).found && int(s.fixPoints.size()) < fixPointListLimit) {
        FixPoint p;
        p.pktnr = st.pktnr;
        p.pkode = st.pkode;
        p.oprind = job;
        p.xp = s.stationE;
        p.yp = s.stationN;
        p.zp = s.stationZ;
        s.fixPoints.push_back(p);
    }
    // Local coordinates have the station at the origin.
    calcDetail(s, result.freeStation, viaTransformation, s.noDistanceScale, placed ? s.stationE : 0,
               placed ? s.stationN : 0, s.stationZ, s.instrumentHeight,
               Defined(result.orientation) ? result.orientation : 0, result.usedScale);
    pointsComputed += s.detailCount;
    // Next and FinishRun write a result block only for set-ups that carry this mark.
    st.beregnet = true;
}

// Clears the position in both the working state and the set-up. If either kept it, the next
// ComputeStation could take the old coordinates for a result.
void PolarSurveyRun::ResetStation() {
    state.stationE = state.stationN = state.stationZ = undefReal;
    if (!hasSetup()) return;
    Setup& st = setup();
    st.xp = st.yp = st.zp = undefReal;
    st.beregnet = false;
    stationFound = false;
}

// Adds the height difference to the instrument height or takes it off again. With 1.500 and a
// difference of 0.012, on gives 1.512 and off gives 1.500 again. It returns false when a needed
// value is undefined, and true without a change when the wanted state already holds, which
// prevents adding twice.
bool PolarSurveyRun::AdjustInstrumentHeight(bool on) {
    if (!hasSetup()) return false;
    Setup& st = setup();
    if (!Defined(st.stahd) || !Defined(st.zp) || !Defined(heightCheckDiff)) return false;
    if (on == result.heightAdjusted) return true;
    st.stahd += on ? heightCheckDiff : -heightCheckDiff;
    result.heightAdjusted = on;
    state.instrumentHeight = st.stahd;
    return true;
}

// Returns true when it has moved on to another set-up, and false when the caller should finish the
// run.
bool PolarSurveyRun::Next() {
    LogWrite(QStringLiteral("Next1Click"));
    if (!hasSetup()) return false;
    // Has to happen before ShowSetup, which changes the current set-up and clears the sightings.
    CollectDetailOutput(state, newCatalogueLines);
    if (allSetupsMode && !isLastSetup()) {
        // Also before ShowSetup, which empties result. The block of the set-up where the run stops
        // is not written here but in FinishRun, so it appears once.
        if (setup().beregnet) WriteSetupResult(state, result, listing);
        ShowSetup(NextMarkedSetup(state, state.currentSetup));
        return true;
    }
    return false;
}

// Can be called several times for one load. The catalogue lines are put together in a local copy,
// so the new fixed points are not added to the collected lines again at each call.
bool PolarSurveyRun::FinishRun(const QString& newCataloguePath, bool sortByCode) {
    const bool reuse = state.saveMode == 2 || state.saveMode == 3;
    // The new fixed points follow the collected lines; those of earlier runs of this load keep
    // their place, so that an appending save can tell the lines it already wrote.
    QStringList lines = newCatalogueLines;
    if (reuse) {
        const int total = int(state.fixPoints.size());
        // Sorts only the points added since the last call. With 100 catalogue points and 10 listed
        // before, a total of 115 sorts indexes 110 to 114 and leaves the earlier ones in the order
        // in which they were written.
        if (sortByCode) SortNewFixPoints(state, state.fixCountRead + newFixPointsListed, total);
        newFixPointsListed = total - state.fixCountRead;
        lines += NewFixPointLines(state, false);
    }
    bool ok = SaveNewCatalogue(lines, newCatalogueLinesWritten, newCataloguePath, appendCatalogue);
    if (hasSetup() && setup().beregnet) WriteSetupResult(state, result, listing);
    if (reuse) {
        listing.Line(QStringLiteral(" "), false, listing.pageLength());
        listing.Line(QStringLiteral(" "), false, listing.pageLength());
        listing.SetLineCounter(2);
        listing.Line(QStringLiteral(" Koordinatliste (nye punkter):"), true, listing.pageLength());
        listing.Line(QStringLiteral(" "));
        listing.Line(listing.CoordHeaderLine());
        // Unlike the sorting, the printed list starts at the first new point of the load, so
        // points of earlier runs appear in it again.
        for (std::size_t i = std::size_t(state.fixCountRead); i < state.fixPoints.size(); ++i) {
            const FixPoint& p = state.fixPoints[i];
            listing.Line(listing.CoordLine(p.pktnr, p.pkode, p.xp, p.yp, p.zp));
        }
    }
    // The save stands before && so that the result file is written even when saving the catalogue
    // failed. The return value is true only if both succeeded.
    ok = SaveResultFile(listing, resultPath, appendResult) && ok;
    setupComputed = false;
    runFinished = true;
    return ok;
}

// Transformation and adjustment share one text. NotFound leaves the switch and gets the text at
// the end.
QString PolarSurveyRun::stationStatusText() const {
    switch (outcome) {
    case StationOutcome::Known:
        return QStringLiteral("Opstillingspunkt fundet");
    case StationOutcome::Transformation:
    case StationOutcome::Adjustment:
        return QStringLiteral("Opstillingspunkt beregnet ved transformation/udjævning");
    case StationOutcome::TwoDirectionsOneDistance:
        return QStringLiteral("Opstillingspunkt beregnet ved 2 retninger + 1 afstand");
    case StationOutcome::ThreeDirections:
        return QStringLiteral("Opstillingspunkt beregnet ved 3 retninger");
    case StationOutcome::NotFound:
        break;
    }
    return QStringLiteral("Opstillingspunkt er ikke fundet og kan ikke beregnes");
}

QString PolarSurveyRun::freeStationTitle() const {
    return state.freeStationMethod == 2 ? QStringLiteral("Opstillingspunkt beregnet ved udjævning")
                                        : QStringLiteral("Opstillingspunkt beregnet ved transformation");
}

// Residuals are given point minus transformed point. With a = 1, b = 0, a station at 1000, 2000
// and local coordinates 10, 5, the point 1010.02, 2004.99 gives 0.02 and -0.01. Both stay
// undefined for an inactive sighting or one lacking a coordinate.
void PolarSurveyRun::FitResiduals(const Observation& o, double& first, double& second) const {
    first = second = undefReal;
    if (!o.aktiv || !Defined(o.xl) || !Defined(o.yl) || !Defined(o.xp) || !Defined(o.yp)) return;
    const double a = state.setupHelmertA, b = state.setupHelmertB;
    first = o.xp - a * o.xl + b * o.yl - state.stationE;
    second = o.yp - b * o.xl - a * o.yl - state.stationN;
}

} // namespace kvp::geodesy
