/*
 * Reports one computed set-up and passes its detail points on; coordinates, orientation and scale
 * must already be in the state and the result when these functions run. WriteSetupResult only
 * reads them and sends a Danish text report, row by row, to the listing. CollectDetailOutput walks
 * the same set-up and either appends point records to the output or, in the other save modes, adds
 * the points to the fixed-point list. Both take their observations from SetupRange, which follows
 * currentSetup, and know a detail by its negative fixed-point index. SortNewFixPoints then puts a
 * caller-chosen stretch of the fixed-point list in order.
 */
#include "shell/geodesy/setupresult.h"

#include "common/data/codes.h"
#include "common/data/cataloguelines.h"
#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/geometry/angle_units.h"

#include <algorithm>

namespace kvp::geodesy {

namespace {

bool Defined(double v) {
    return !IsUndef(v);
}
// The format must take exactly one double, since asprintf does not check it against the argument.
QString Num(const char* format, double v) {
    return QString::asprintf(format, v);
}
// Pads on the left to the width but never cuts: Fixed(7, 3, 1.5) gives two blanks and 1.500, while
// a longer number pushes past its column. The clamp keeps a decimals setting outside 0 to 18 from
// reaching the formatting.
QString Fixed(int width, int decimals, double v) {
    return QString::number(v, 'f', std::clamp(decimals, 0, 18)).rightJustified(width);
}

// Overwrites text into line from the 1-based column on, widening the line when needed.
void Put(QString& line, int column, const QString& text) {
    // Column 7 is index 6. A line of 5 characters that gets 3 characters there grows to 9, with a
    // blank left in column 6.
    const int start = column - 1;
    if (line.size() < start + text.size()) line.resize(start + text.size(), u' ');
    line.replace(start, text.size(), text);
}

// Reads a decimals count from the settings table; a blank or non-integer text yields the fallback.
// The range is not checked here but in Fixed.
int Decimals(int entry, int fallback) {
    bool ok = false;
    const int v = suite().tovrPar[std::size_t(entry)].value.trimmed().toInt(&ok);
    return ok ? v : fallback;
}

// Sightings of fixed points carry an index of 0 or more into fixPoints, so the sign alone
// separates the two kinds of observation.
bool IsDetail(const Observation& o) {
    return o.fiksIdx < 0;
}

// The observations of the current set-up, or none when there is no current set-up.
std::pair<int, int> SetupRange(const SetupState& s) {
    // The pair is inclusive at both ends, so {0, -1} makes a loop from first to last run zero
    // times. The upper end is also held to the last stored observation, so a set-up whose range
    // reaches past the list is cut short.
    if (s.currentSetup < 0 || s.currentSetup >= int(s.setups.size())) return {0, -1};
    const Setup& st = s.setups[std::size_t(s.currentSetup)];
    return {st.obsIdx1, std::min(st.obsIdx2, int(s.observations.size()) - 1)};
}

// The shared start of a sighting row as column and text pairs, to which the callers append their
// deviations. The station number appears only when first is set, so it stands once above a block
// of rows.
QList<std::pair<int, QString>> SightingPrefix(const QString& station, bool first, const Observation& o) {
    QList<std::pair<int, QString>> f;
    if (first) f.append({2, station});
    f.append({14, QStringLiteral(" --> ")});
    f.append({19, o.pktnr});
    return f;
}

} // namespace

void WriteSetupResult(const SetupState& s, const SetupResult& r, ResultListing& L) {
    LogWrite(QStringLiteral("WriteSetupResult"));
    if (s.currentSetup < 0 || s.currentSetup >= int(s.setups.size())) return;
    const Setup& setup = s.setups[std::size_t(s.currentSetup)];
    const auto [from, to] = SetupRange(s);
    const int pl = L.pageLength();
    const QString blank = QStringLiteral(" ");
    // Two counts are kept because they steer different things: the total decides whether the
    // set-up has observations and how the coordinate list starts, the active count whether that
    // list has any detail rows.
    int detailObservations = 0, activeDetails = 0;
    for (int i = from; i <= to; ++i) {
        const Observation& o = s.observations[std::size_t(i)];
        if (!IsDetail(o)) continue;
        ++detailObservations;
        activeDetails += o.aktiv;
    }
    const bool hasSightings = !s.sightings.empty();

    L.Line(blank, L.page() >= 2, pl);
    if (r.freeStation) {
        L.Line(QStringLiteral(" Fri opstilling"));
        L.Line(QStringLiteral(" --------------"));
    } else {
        L.Line(QStringLiteral(" Opstilling"));
        L.Line(QStringLiteral(" ----------"));
    }
    L.Line(blank);
    L.Line(QStringLiteral(" Opstillingspunkt : ") + setup.pktnr);
    // With neither sightings nor details there is nothing to tabulate, so the report ends here,
    // before any section that reads results.
    if (!hasSightings && detailObservations == 0) {
        L.Line(blank);
        L.Line(QStringLiteral(" Der er ingen observationer fra opstilling !"), true, pl);
        return;
    }
    if (!hasSightings) {
        L.Line(blank);
        L.Line(QStringLiteral(" Der beregnes lokale koordinater"), true, pl);
        L.Line(blank);
    }

    const int coordDec = Decimals(7, 3), heightDec = Decimals(123, 3);
    if (r.freeStation && s.freeStationMethod == 1) {
        L.Line(blank);
        L.Line(QStringLiteral(" Beregning af opstillingspkt. (transformation)"));
        L.Line(blank);
        L.Line(L.Columns({{2, QStringLiteral("Opst.punkt")},
                          {19, QStringLiteral("Faste punkter")},
                          {43, QStringLiteral("dY")},
                          {56, QStringLiteral("dX")},
                          {69, QStringLiteral("dZ")}}));
        // Local copies, so the swap below leaves the stored coefficients alone; the equations
        // printed further down read them from the state.
        double a = s.setupHelmertA, b = s.setupHelmertB;
        if (suite().axisOrder == QLatin1String("NE")) std::swap(a, b);
        bool first = true;
        for (const Observation& o : s.sightings) {
            if (!o.aktiv) continue;
            auto f = SightingPrefix(setup.pktnr, first, o);
            // Cleared only after a row is kept, so the station number lands on the first active
            // sighting even when earlier ones are inactive.
            first = false;
            if (Defined(o.xp) && Defined(o.yp) && Defined(o.xl) && Defined(o.yl)) {
                // Given coordinate minus transformed local coordinate. Without the swap, a = 1, b
                // = 0, a station at 1000 and a local value of 50 give 1050, so a fixed point at
                // 1050.012 shows 0.012.
                const double dY = o.xp - (a * o.xl - b * o.yl + s.stationE);
                const double dX = o.yp - (b * o.xl + a * o.yl + s.stationN);
                f.append({41, Fixed(7, coordDec, dY)});
                f.append({54, Fixed(7, coordDec, dX)});
            }
            if (Defined(o.kafv)) f.append({67, Fixed(7, heightDec, o.kafv)});
            L.Line(L.Columns(f));
        }
        L.Line(blank);
        L.Line(QStringLiteral(" Transformations ligninger :"));
        // The signs of the second and third terms sit in the line; a negative value is
        // written positive with its operator turned.
        QString yt = QStringLiteral(" Yt =                    * Xp +                    * Yp +                   ");
        // This first coefficient has no operator in front of it, so it keeps its own sign, unlike
        // the two that follow.
        Put(yt, 7, Num("%18.9f", -s.setupHelmertB));
        Put(yt, 33, Num("%18.9f", std::fabs(s.setupHelmertA)));
        if (s.setupHelmertA < 0) Put(yt, 31, QStringLiteral("-"));
        Put(yt, 59, Num("%18.9f", std::fabs(s.stationE)));
        if (s.stationE < 0) Put(yt, 57, QStringLiteral("-"));
        L.Line(yt);
        QString xt = QStringLiteral(" Xt =                    * Xp -                    * Yp +                   ");
        Put(xt, 7, Num("%18.9f", s.setupHelmertA));
        Put(xt, 33, Num("%18.9f", std::fabs(s.setupHelmertB)));
        // The template holds a minus here because the term is written as minus (-B). For B = 0.5
        // the operator turns to plus and the line reads + 0.5 * Yp; for B = -0.5 the minus stays,
        // which matches b * xl + a * yl in the deviations above.
        if (-s.setupHelmertB < 0) Put(xt, 31, QStringLiteral("+"));
        Put(xt, 59, Num("%18.9f", std::fabs(s.stationN)));
        if (s.stationN < 0) Put(xt, 57, QStringLiteral("-"));
        L.Line(xt);
        L.Line(blank);
        // Two points give four coordinates for the four unknowns A, B and the two station
        // coordinates, so the fit is exact and a mean error would say nothing.
        if (s.sightings.size() > 2) {
            L.Line(QStringLiteral(" Koordinatmiddelfejl : ") + Num("%9.6f", r.helmertMeanError));
            L.Line(blank);
        }
        if (Defined(r.computedScale)) {
            L.Line(QStringLiteral(" Målestoksfaktor : ") + Num("%9.6f", r.helmertScale));
            L.Line(blank);
        }
    }
    if (r.freeStation && s.freeStationMethod == 2) {
        L.Line(blank);
        L.Line(QStringLiteral(" Beregning af opstillingspkt. (udjævning)"));
        L.Line(blank);
        L.Line(L.CoordLine(setup.pktnr, setup.pkode, setup.xp, setup.yp, setup.zp));
        L.Line(blank);
        L.Line(QStringLiteral(" Middelfejl retning       ") + Num("%4.1f", r.sigmaDirection) +
               QStringLiteral(" cc"));
        L.Line(QStringLiteral(" Middelfejl cen. retning  ") + Num("%4.2f", r.sigmaCentringDirection) +
               QStringLiteral(" cm"));
        L.Line(QStringLiteral(" Middelfejl afstand       ") + Num("%3.1f", r.sigmaDistance) +
               QStringLiteral(" ppm"));
        L.Line(QStringLiteral(" Middelfejl cen. afstand  ") + Num("%4.2f", r.sigmaCentringDistance) +
               QStringLiteral(" cm"));
        L.Line(blank);
        L.Line(QStringLiteral(" Middelfejl på vægtenheden = ") + Num("%9.6f", r.unitWeightError));
        L.Line(QStringLiteral(" Middelfejl Y = ") + Num("%9.6f", r.meanErrorE));
        L.Line(QStringLiteral(" Middelfejl X = ") + Num("%9.6f", r.meanErrorN));
    }

    L.Line(blank);
    L.Line(QStringLiteral(" Opst. punkt      faste punkter     retn.afv. g/m     afst.afv.    kote afv."));
    bool first = true;
    for (const Observation& o : s.sightings) {
        if (!o.aktiv) continue;
        auto f = SightingPrefix(setup.pktnr, first, o);
        first = false;
        // The deviation across the line is printed only together with the angular one, which is
        // stored in radians and converted to the project's angle unit.
        if (Defined(o.rafv1)) {
            f.append({37, Num("%8.4f", RadToAngle(o.rafv1))});
            f.append({45, QStringLiteral("/")});
            if (Defined(o.rafv2)) f.append({46, Num("%7.4f", o.rafv2)});
        }
        if (Defined(o.aafv)) f.append({55, Num("%7.3f", o.aafv)});
        if (Defined(o.kafv)) f.append({68, Num("%7.3f", o.kafv)});
        L.Line(L.Columns(f));
    }

    L.Line(blank);
    if (Defined(r.computedScale)) {
        L.Line(QStringLiteral(" Beregnet målestoksfaktor : ") + Num("%9.6f", r.computedScale));
        L.Line(blank);
    }
    if (s.noDistanceScale) {
        L.Line(QStringLiteral(" Afstande justeres ikke med målestoksfaktor"));
        L.Line(blank);
    } else if (Defined(r.usedScale)) {
        L.Line(QStringLiteral(" Benyttet målestoksfaktor : ") + Num("%9.6f", r.usedScale));
        L.Line(blank);
    }
    // The mean direction is left out only when a free station by method 1 gets its details through
    // the transformation, where the rotation already lies in A and B.
    if (!r.freeStation || !r.viaTransformation || s.freeStationMethod == 2) {
        L.Line(blank);
        if (Defined(r.orientation)) {
            L.Line(QStringLiteral(" Middelretning   : ") + Num("%9.4f", RadToAngle(r.orientation)));
            L.Line(blank);
        }
    }
    if (r.freeStation) {
        L.Line(r.viaTransformation && s.freeStationMethod == 1
                   ? QStringLiteral(" Detailpunkter beregnes gennem transformation")
                   : QStringLiteral(" Detailpunkter beregnes udfra vinkler/afstande"));
        L.Line(blank);
    }
    if (IsUndef(s.instrumentHeight)) {
        L.Line(QStringLiteral(" Instrumenthøjde ikke registreret !"));
    } else {
        L.Line(QStringLiteral(" Instrumenthøjde : ") + L.FormatPrismHeight6(s.instrumentHeight));
        L.Line(blank);
        if (r.heightAdjusted) L.Line(QStringLiteral(" NB: Målt instrumenthøjde justeret !"));
    }
    L.Line(blank);
    L.Line(QStringLiteral(" Der er udregnet ") + QString::number(s.detailCount) +
           QStringLiteral(" detailpunkter."));
    L.Line(blank);

    const QString noDetails = QStringLiteral(" Der er ingen observationer til detailpunkter !");
    L.Line(QStringLiteral(" Observationer:"), false, pl - 5);
    L.Line(L.ObsHeaderLine());
    // The station row has no observation of its own, so its six observation columns are passed as
    // undefined. Its coordinates come from the state, not from the set-up record.
    L.Line(L.ObsLine(setup.pktnr, setup.pkode, undefReal, undefReal, undefReal, undefReal, undefReal, undefReal,
                     s.stationE, s.stationN, s.stationZ));
    // Inactive sightings are listed here as well, unlike in the deviation tables above; inactive
    // details are not.
    for (const Observation& o : s.sightings)
        L.Line(L.ObsLine(o.pktnr, o.pkode, o.rph, o.vph, o.aph, o.shph, o.fl, o.ft, o.xp, o.yp, o.zp));
    if (detailObservations > 0) {
        for (int i = from; i <= to; ++i) {
            const Observation& o = s.observations[std::size_t(i)];
            if (!IsDetail(o) || !o.aktiv) continue;
            if (o.detdob) L.Line(QStringLiteral("Måling med dobbeltprisme: "));
            L.Line(L.ObsLine(o.pktnr, o.pkode, o.rph, o.vph, o.aph, o.shph, o.fl, o.ft, o.xp, o.yp, o.zp));
        }
    } else {
        L.Line(blank);
        L.Line(noDetails, true, pl);
    }

    // Only list types 1 to 4 get the coordinate list; for other types the report ends with the
    // observations.
    if (L.listType() < 1 || L.listType() > 4) return;
    // The count includes inactive observations. For example, 4 sightings and 11 details make 15
    // and take the first branch, while one more detail makes 16 and takes the second.
    if (int(s.sightings.size()) + detailObservations < 16) {
        L.Line(blank, false, pl - 5);
        L.Line(QStringLiteral(" Koordinatliste:"));
        L.Line(blank);
    } else {
        L.SetLineCounter(2);
        L.Line(blank);
        L.Line(QStringLiteral(" Koordinatliste:"), true, pl);
        L.Line(blank);
    }
    L.Line(L.CoordHeaderLine());
    L.Line(L.CoordLine(setup.pktnr, setup.pkode, s.stationE, s.stationN, s.stationZ));
    for (const Observation& o : s.sightings)
        L.Line(L.CoordLine(o.pktnr, o.pkode, o.xp, o.yp, o.zp));
    if (activeDetails == 0) {
        L.Line(blank);
        L.Line(noDetails, true, pl);
        return;
    }
    for (int i = from; i <= to; ++i) {
        const Observation& o = s.observations[std::size_t(i)];
        if (IsDetail(o) && o.aktiv) L.Line(L.CoordLine(o.pktnr, o.pkode, o.xp, o.yp, o.zp));
    }
}

void CollectDetailOutput(SetupState& s, QStringList& output) {
    LogWrite(QStringLiteral("CollectDetailOutput"));
    // Info lines record how many observations were read before them: those that follow the
    // 0-based observation i carry i + 1.
    auto infoAfter = [&](int position) {
        for (const InfoLine& l : s.infoLines)
            if (l.position == position) output << l.text;
    };
    // Info lines read before the first observation belong to no observation, so they are written
    // with the first set-up only and do not repeat for later ones.
    if (s.currentSetup == 0) infoAfter(0);
    const auto [from, to] = SetupRange(s);
    for (int i = from; i <= to; ++i) {
        const Observation& o = s.observations[std::size_t(i)];
        if (!o.aktiv) continue;
        if (!IsDetail(o)) {
            if (s.saveMode == 1) infoAfter(i + 1);
            continue;
        }
        // An observation's own precision value takes the place of the project-wide origin text
        // when it is set.
        const QString origin = IsUndefInt(o.jt_prec) ? suite().admLines[6] : QString::number(o.jt_prec);
        if (s.saveMode == 1) {
            // A point without both plane coordinates gives no record, yet the info lines that
            // follow it are still written. A missing height does not hold the record back.
            if (Defined(o.xp) && Defined(o.yp)) {
                if (o.detdob) output << QStringLiteral(" 8 Måling med dobbeltprisme");
                PointFields f;
                f.number = o.pktnr;
                f.code = o.pkode;
                f.origin = origin;
                // The axes change names here: xp is the east-type coordinate, which the record
                // calls y, and yp the north-type one, which it calls x.
                f.y = o.xp;
                f.x = o.yp;
                f.z = o.zp;
                f.r1 = o.rval1;
                f.r2 = o.rval2;
                f.r3 = o.rval3;
                f.r4 = o.rval4;
                f.i1 = o.ival1;
                f.i2 = o.ival2;
                f.i3 = o.ival3;
                output << FormatPointRecordFixed(f);
            }
            // Save modes 2 and 3 write no record but make the point available as a fixed point. An
            // existing number is left untouched, and since the list grows inside this loop, the
            // first of two new details with the same number wins. A full list drops further points
            // silently.
            infoAfter(i + 1);
        } else if (!FindFixPoint(s, o.pktnr).found && int(s.fixPoints.size()) < fixPointListLimit) {
            FixPoint p;
            p.pktnr = o.pktnr;
            p.pkode = o.pkode;
            p.oprind = origin;
            p.xp = o.xp;
            p.yp = o.yp;
            p.zp = o.zp;
            p.rval1 = o.rval1;
            p.rval2 = o.rval2;
            p.rval3 = o.rval3;
            p.rval4 = o.rval4;
            p.ival1 = o.ival1;
            p.ival2 = o.ival2;
            p.ival3 = o.ival3;
            s.fixPoints.push_back(p);
        }
    }
}

// Sorts the half-open range from first up to but not including last, after holding last to the
// list size; a negative first or fewer than two points changes nothing. Entries change position,
// so any fiksIdx that points into the range no longer matches its point afterwards.
void SortNewFixPoints(SetupState& s, int first, int last) {
    last = std::min(last, int(s.fixPoints.size()));
    if (first < 0 || last - first < 2) return;
    // Keys compare as text with the suffix ahead of the base, so points sharing a suffix stay
    // together. All numbers that begin with a minus share one key, and the stable sort keeps them
    // in their existing order among themselves.
    auto key = [](const FixPoint& p) {
        if (p.pktnr.startsWith(u'-')) return QStringLiteral("9999999999");
        return QString(SplitPktnrSuffix(p.pktnr).second) + PktnrBase(p.pktnr);
    };
    std::stable_sort(s.fixPoints.begin() + first, s.fixPoints.begin() + last,
                     [&](const FixPoint& a, const FixPoint& b) { return key(a) < key(b); });
}

} // namespace kvp::geodesy
