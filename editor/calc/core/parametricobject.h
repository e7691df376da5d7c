#pragma once
// Parametric objects: x(u, v), y(u, v), z(u, v) over a grid of two variables, added at a placed
// position as areas (a closed cell per grid point), one line, or single points; and their
// parameter files (".frm": 13 lines of plain text).
#include "editor/procedures/drawingstate.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kvp {

enum class ParametricType { Surface = 0, Line = 1, Points = 2 }; // "Flade", "Linie", "Punkt"

struct ParametricSettings {
    QString description;
    QString xExpr = QStringLiteral("(1 - 0.5 * cos(v)) * cos(u)");
    QString yExpr = QStringLiteral("(1 - 0.5 * cos(v)) * sin(u)");
    QString zExpr = QStringLiteral("0.5 * (sin(v) + 1.5 * u / 3.14)");
    QStringList vars{QStringLiteral("u"), QStringLiteral("v")};
    // Line i belongs to variable i; kept as typed, read at placement.
    QStringList mins{QStringLiteral("0"), QStringLiteral("0")};
    QStringList maxs{QStringLiteral("6.28"), QStringLiteral("6.28")};
    QStringList deltas{QStringLiteral("0.314"), QStringLiteral("0.314")};
    ParametricType type = ParametricType::Surface;
};

// The 13 lines of the parameter file: description, the three formulas, name, min, max and
// delta of each variable, the type as 0, 1 or 2 (missing memo lines are written empty).
QStringList parametricFileLines(const ParametricSettings& s);
// The settings of the 13 lines; nullopt with the reason when there are fewer lines or the
// thirteenth is not a type. Further lines are ignored.
std::optional<ParametricSettings> parametricFromLines(const QStringList& lines, QString* error = nullptr);

// The largest number of grid points one placement evaluates: a tiny delta would otherwise
// fill the memory.
constexpr long long parametricGridLimit = 1'000'000;

struct ParametricOutcome {
    int added = 0;
    QString error; // empty on success: "Fejl.", a number or formula error, a refused delta
};
// Adds the object with its formulas' origin at (x0, y0, z0), coded with activeCode and the
// type's digits, numbered on from the last point. Every value is evaluated before the first
// point is added, so an error adds nothing.
ParametricOutcome addParametricObject(DrawingState& d, const ParametricSettings& s, double x0, double y0,
                                      double z0);

} // namespace kvp
