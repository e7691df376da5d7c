/*
 * Parameter files are written and read here as plain lines, and a grid of two variables is turned
 * into coded points. The placement works in stages that each may stop with a text in the error
 * field: limits read as numbers, the grid size checked, the formulas prepared, the points gathered
 * in a local list. The drawing is touched only by the last loop, which copies that list into it.
 */
#include "editor/calc/core/parametricobject.h"

#include "editor/calc/core/calcexpress.h"
#include "editor/procedures/creation.h"

#include <array>
#include <vector>

namespace kvp {

namespace {

// An index past the end gives an empty string instead of a failed access, so a short list still
// yields a full file; at placement number() then refuses the empty text.
QString lineOf(const QStringList& l, int i) {
    return i < l.size() ? l[i] : QString();
}

std::optional<double> number(const QString& text, QString& error) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok) {
        error = QStringLiteral("'%1' er ikke et gyldigt tal").arg(text);
        return std::nullopt;
    }
    return v;
}

struct Walk {
    long double min = 0, max = 0, delta = 0;
    // Counts the grid values from min to max with both ends included: 0 to 1 by 0.25 gives 4 + 1 =
    // 5, and min equal to max gives 1. Delta must be above zero, as it is a divisor.
    long long count() const { return min > max ? 0 : (long long)((max - min) / delta) + 1; }
};

} // namespace

QStringList parametricFileLines(const ParametricSettings& s) {
    QStringList l{s.description, s.xExpr, s.yExpr, s.zExpr};
    for (int i = 0; i < 2; ++i)
        l << lineOf(s.vars, i) << lineOf(s.mins, i) << lineOf(s.maxs, i) << lineOf(s.deltas, i);
    l << QString::number(int(s.type));
    return l;
}

std::optional<ParametricSettings> parametricFromLines(const QStringList& lines, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    // The size is tested before any access, since the indexes below go up to 12.
    if (lines.size() < 13) return fail(QStringLiteral("Parameterfilen har for få linier"));
    bool ok = false;
    const int type = lines[12].trimmed().toInt(&ok);
    // The range is tested before the cast: a 3 would become an enum value for which the placement
    // has no case.
    if (!ok || type < 0 || type > 2) return fail(QStringLiteral("Ukendt type i parameterfilen"));
    ParametricSettings s;
    s.description = lines[0];
    s.xExpr = lines[1];
    s.yExpr = lines[2];
    s.zExpr = lines[3];
    s.vars = {lines[4], lines[8]};
    s.mins = {lines[5], lines[9]};
    s.maxs = {lines[6], lines[10]};
    s.deltas = {lines[7], lines[11]};
    s.type = ParametricType(type);
    return s;
}

ParametricOutcome addParametricObject(DrawingState& d, const ParametricSettings& s, double x0, double y0,
                                      double z0) {
    ParametricOutcome out;
    if (s.vars.size() != 2) {
        out.error = QStringLiteral("Fejl.");
        return out;
    }
    std::array<Walk, 2> walk;
    for (int i = 0; i < 2; ++i) {
        // Each field is read only if the one before it was valid, so the error names the first bad
        // one and a missing step stands for any of the three failing.
        const auto lo = number(lineOf(s.mins, i), out.error);
        const auto hi = lo ? number(lineOf(s.maxs, i), out.error) : std::nullopt;
        const auto step = hi ? number(lineOf(s.deltas, i), out.error) : std::nullopt;
        if (!step) return out;
        // The walk adds delta until past max: it needs a positive step to end.
        if (!(*step > 0)) {
            out.error = QStringLiteral("Variabel delta skal være større end 0");
            return out;
        }
        walk[std::size_t(i)] = {*lo, *hi, *step};
    }
    // The limit is on grid points, not stored points: 1001 by 1000 values are refused, while an
    // allowed surface stores five points for each grid point.
    if (walk[0].count() * walk[1].count() > parametricGridLimit) {
        out.error = QStringLiteral("For mange punkter (over %1)").arg(parametricGridLimit);
        return out;
    }
    std::array<CalcExpress, 3> f;
    const std::array<const QString*, 3> formulas{&s.xExpr, &s.yExpr, &s.zExpr};
    for (std::size_t k = 0; k < 3; ++k) {
        f[k].setFormula(*formulas[k]);
        f[k].setVariables(s.vars);
    }
    struct Added {
        double x, y, z;
        char digit;
    };
    std::vector<Added> points;
    // Evaluates the three formulas at (u, v) and appends the result shifted by the origin. False
    // means a formula gave no value, and the caller must then leave the walk.
    const auto at = [&](long double u, long double v, char digit) {
        const std::array<double, 2> values{double(u), double(v)};
        std::array<double, 3> r{};
        for (std::size_t k = 0; k < 3; ++k) {
            const std::optional<double> value = f[k].calculate(values, &out.error);
            if (!value) return false;
            r[k] = *value;
        }
        points.push_back({x0 + r[0], y0 + r[1], z0 + r[2], digit});
        return true;
    };
    const Walk& a = walk[0];
    const Walk& b = walk[1];
    // Adding up in long double keeps the rounding of many small steps low, which matters because
    // max itself belongs to the walk.
    for (long double u = a.min; u <= a.max; u += a.delta)
        for (long double v = b.min; v <= b.max; v += b.delta) {
            bool ok = true;
            switch (s.type) {
            case ParametricType::Surface:
                // Walks round the cell and closes it on its first corner with digit 8. The far
                // corners lie one delta on, so with max 1 and delta 0.25 the last cell reaches
                // 1.25.
                ok = at(u, v, '1') && at(u, v + b.delta, '1') && at(u + a.delta, v + b.delta, '1') &&
                     at(u + a.delta, v, '1') && at(u, v, '8');
                break;
            case ParametricType::Line:
                // Only the last point of the whole walk gets digit 9, when neither variable has a
                // further step. With both running 0 to 1 by 1, three points get 1 and (1, 1) gets
                // 9.
                ok = at(u, v, v + b.delta > b.max && u + a.delta > a.max ? '9' : '1');
                break;
            case ParametricType::Points:
                ok = at(u, v, '0');
                break;
            }
            if (!ok) return out;
        }
    for (const Added& p : points)
        addCodedPoint(d, QLatin1Char(p.digit), QStringLiteral("-"), p.x, p.y, p.z);
    out.added = int(points.size());
    return out;
}

} // namespace kvp
