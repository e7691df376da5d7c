/*
 * Points and texts of a drawing are moved between coordinate systems in two passes: the new
 * positions are first computed into lists, then written back in the same order. An axis rule is
 * checked before anything is computed. The transformation leaves the project's own system setting
 * alone; switchProjectSystem changes that separately. The remaining functions give the user a text
 * about converting a selection and put together the name of the current system.
 */
#include "editor/calc/core/systemtransform.h"

#include "common/data/suitestate.h"
#include "common/data/tovrfiles.h"
#include "common/data/undef.h"
#include "common/geometry/reference_systems.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"

#include <algorithm>
#include <numbers>
#include <vector>

namespace kvp {

namespace {

constexpr double degPerRad = 180.0 / std::numbers::pi;

// The match is case-sensitive, so names must already be in lower case, as
// transformDrawingBetweenSystems makes them.
bool isGeo(const QString& name) { return name.contains(QLatin1String("geo")); }

// The national grids (S34, S45): their texts keep the easting itself as x.
bool isNationalGrid(const QString& name) {
    return !isGeo(name) && !name.contains(QLatin1String("utm")) && !name.contains(QLatin1String("kp2000")) &&
           !name.contains(QLatin1String("dktm"));
}

struct Moved {
    double x = 0, y = 0;
};

// One stored position from source to target; false with the status on failure.
TransformStatus movePosition(const QString& source, const QString& target, double xp, double yp, double h,
                             bool text, Moved& out) {
    double a = 0, b = 0;
    if (isGeo(source)) {
        // Geographic positions are stored in degrees but transformed in radians, so a stored 180
        // goes in as π.
        a = yp / degPerRad;
        b = -xp / degPerRad;
    } else {
        // The stored x is the negated easting: x = -500000, y = 6200000 goes in as a = 6200000, b
        // = 500000.
        a = yp;
        b = -xp;
    }
    double o1 = 0, o2 = 0, o3 = 0;
    const TransformStatus s = TransformPointBetweenSystems(source, target, a, b, h, o1, o2, o3);
    if (s != TransformStatus::Ok) return s;
    // An Ok status does not suffice: an undefined coordinate counts as a failure too, so it never
    // reaches the drawing.
    if (IsUndef(o1) || IsUndef(o2)) return TransformStatus::PointFailed;
    if (isGeo(target)) {
        out.x = -o2 * degPerRad;
        out.y = o1 * degPerRad;
    } else {
        // With o2 = 200000 a point gets x = -200000 in any grid, while a text in a national grid
        // gets 200000.
        out.x = text && isNationalGrid(target) ? o2 : -o2;
        out.y = o1;
    }
    return TransformStatus::Ok;
}

} // namespace

QString systemAxisMismatch(const QString& source, const QString& axisOrder) {
    struct Rule {
        const char* name;
        const char* order;
        const char* message;
    };
    static const Rule rules[] = {
        {"utm", "NE", "Aktivt koordinatsystem skal være UTM"},
        {"kp2000", "NE", "Aktivt koordinatsystem skal være KP2000x"},
        {"dktm", "EN", "Aktivt koordinatsystem skal være DKTMx"},
        {"s34", "NW", "Aktivt koordinatsystem skal være S34j/S34s/S34b"},
    };
    const QString s = source.toLower();
    // The first rule whose name occurs in the system name decides: "utm32" passes with "NE" and
    // gives the message with "EN". A name that no rule knows is accepted with any axis order.
    for (const Rule& r : rules) {
        if (!s.contains(QLatin1String(r.name))) continue;
        if (axisOrder == QLatin1String(r.order)) return {};
        return QString::fromUtf8(r.message);
    }
    return {};
}

SystemTransformResult transformDrawingBetweenSystems(DrawingState& d, const QString& sourceName,
                                                     const QString& targetName, bool heights) {
    SystemTransformResult r;
    const QString source = sourceName.toLower().trimmed();
    const QString target = targetName.toLower().trimmed();
    if (target.isEmpty()) return r;
    r.message = systemAxisMismatch(source, suite().axisOrder);
    if (!r.message.isEmpty()) {
        r.outcome = SystemTransformOutcome::AxisMismatch;
        return r;
    }

    // Every new position first: a failure must leave the drawing untouched.
    std::vector<Moved> points, texts;
    const auto fail = [&](TransformStatus s) {
        r.outcome = SystemTransformOutcome::Failed;
        r.message = TransformStatusMessage(s, sourceName.trimmed().toUpper(), targetName.trimmed().toUpper());
        return r;
    };
    for (punkttype* p = d.pointHead; p; p = p->next) {
        // The writing pass must skip the same points, because its index counts only the entries
        // pushed here.
        if (p->orto) continue;
        // The height is only input to the computation, 0 when undefined or not wanted; the stored
        // height is not changed.
        const double h = heights && !IsUndef(p->zp) ? p->zp : 0.0;
        Moved m;
        const TransformStatus s = movePosition(source, target, p->xp, p->yp, h, false, m);
        if (s != TransformStatus::Ok) return fail(s);
        points.push_back(m);
    }
    for (txt_type* t = d.textHead; t; t = t->next) {
        Moved m;
        const TransformStatus s = movePosition(source, target, t->xp, t->yp, 0.0, true, m);
        if (s != TransformStatus::Ok) return fail(s);
        texts.push_back(m);
    }

    // The undo copy is made after the last possible failure and before the first write, so it
    // holds the old positions and a failed run makes none.
    shellServices().copyUndoData(d, d.commandName.isEmpty() ? QStringLiteral("System transformation") : d.commandName);
    // The extents are built anew from the moved points alone; skipped points and texts do not
    // extend them.
    d.resetExtents();
    std::size_t i = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (p->orto) continue;
        p->xp = points[i].x;
        p->yp = points[i].y;
        ++i;
        d.extendExtents(p->xp, p->yp, p->zp);
    }
    i = 0;
    for (txt_type* t = d.textHead; t; t = t->next) {
        t->xp = texts[i].x;
        t->yp = texts[i].y;
        ++i;
    }
    storeCurrentView(d);
    computeViewScale(d);
    d.drawingChanged = true;
    markBlocksOutdated(d);
    r.outcome = SystemTransformOutcome::Done;
    r.points = int(points.size());
    r.texts = int(texts.size());
    r.message.clear();
    return r;
}

void switchProjectSystem(const QString& targetName) {
    SuiteTables& s = suite();
    const QString target = targetName.trimmed().toLower();
    // These two names are split into the system "UTM" and its zone, so "utm32" stores "UTM" and
    // "32"; presetSourceSystem joins them again. Other names are stored whole in capitals.
    if (target == QLatin1String("utm32") || target == QLatin1String("utm33")) {
        s.tovrPar[2].value = QStringLiteral("UTM");
        s.tovrPar[240].value = target.right(2);
    } else {
        s.tovrPar[2].value = target.toUpper();
    }
    ApplyTovrSettings(s);
    // The new system applies in memory either way; it is saved only when the files already exist.
    if (TovrFilesExist(s)) SaveTovrPar(s);
}

// The drawing is only read: each path ends in a text for the user. The selection is checked first,
// then the axis order that the direction asks for.
QString convertSelectionNational(const DrawingState& d, int zone, int direction) {
    if (d.selCount <= 0) return QStringLiteral("Der er ikke valgt punkter !");
    const QString& order = suite().axisOrder;
    if (direction < 0 && order != QLatin1String("NW")) return QStringLiteral("Aktivt koordinatsystem skal være S34x/LOK");
    if (direction > 0 && order != QLatin1String("NE")) return QStringLiteral("Aktivt koordinatsystem skal være UTM");
    static const char* const national[] = {"S34J", "S34S", "S45B"};
    // Clamping keeps the table index valid: 0 is taken as 1 and 7 as 3. Zone 3 pairs S45B with
    // UTM33, the other two go with UTM32.
    const int z = std::clamp(zone, 1, 3);
    const QString grid = QString::fromLatin1(national[z - 1]);
    const QString utm = z == 3 ? QStringLiteral("UTM33") : QStringLiteral("UTM32");
    return direction < 0 ? TransformStatusMessage(TransformStatus::NotSupported, grid, utm)
                         : TransformStatusMessage(TransformStatus::NotSupported, utm, grid);
}

QString presetSourceSystem() {
    const SuiteTables& s = suite();
    if (s.coordSystem == QLatin1String("UTM")) {
        const QString zone = s.utmZone.trimmed();
        // The zone is joined on only when it is 32 or 33; with any other the plain "UTM" is
        // returned.
        if (zone == QLatin1String("32") || zone == QLatin1String("33")) return QStringLiteral("UTM") + zone;
    }
    return s.coordSystem;
}

} // namespace kvp
