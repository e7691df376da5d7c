/*
 * Works out the distances and the slope between two scene points, the lines and labels that show
 * them, and whether terrain blocks the view. Measure comes first: its slope distance sets how many
 * samples SightLineFree takes.
 */
#include "viewer3d/core/measure.h"

#include "common/data/numformat.h"
#include "common/data/textutil.h"

#include <cmath>
#include <numbers>

namespace kvp::viewer3d {

Measurement Measure(const Point3& s, const Point3& t, float c, float f) {
    Measurement m;
    // Heights are divided by the height factor and plan distances multiplied by the cell size:
    // with c = 10, offsets of 3 and 4 give a dXY of 50.
    m.dZ = (double(t[1]) - s[1]) / (f != 0 ? f : 1);
    const double dx = (double(t[0]) - s[0]) * c, dz = (double(t[2]) - s[2]) * c;
    m.dXY = std::sqrt(dx * dx + dz * dz);
    m.dXYZ = std::sqrt(dx * dx + dz * dz + m.dZ * m.dZ);
    // With no plan distance there is nothing to divide by, so the sign of dZ alone chooses 90, -90
    // or 0.
    if (m.dXY > 0) m.slope = std::atan(m.dZ / m.dXY) * 180 / std::numbers::pi;
    else m.slope = m.dZ > 0 ? 90 : m.dZ < 0 ? -90 : 0;

    const bool higher = t[1] > s[1];
    // The vertical leg stands under the higher of the two.
    if (higher) m.legZ = {s, Point3{s[0], t[1], s[2]}};
    else m.legZ = {Point3{t[0], s[1], t[2]}, t};
    m.labelZ = {m.legZ[1][0], (m.legZ[0][1] + m.legZ[1][1]) / 2, m.legZ[1][2]};
    const float h = std::max(s[1], t[1]);
    m.legXY = {Point3{s[0], h, s[2]}, Point3{t[0], h, t[2]}};
    m.labelXY = {(s[0] + t[0]) / 2, h, (s[2] + t[2]) / 2};
    m.legXYZ = {s, t};
    m.labelXYZ = {(s[0] + t[0]) / 2, (s[1] + t[1]) / 2, (s[2] + t[2]) / 2};
    m.triangle = {t, s, higher ? Point3{s[0], t[1], s[2]} : Point3{t[0], s[1], t[2]}};
    return m;
}

MeasureTexts MeasureFieldTexts(const Measurement& m) {
    return {TrimBlanks(FormatReal12(m.dZ)), TrimBlanks(FormatReal12(m.dXY)), TrimBlanks(FormatReal12(m.dXYZ)),
            TrimBlanks(FormatReal12(m.slope))};
}

bool SightLineFree(const Point3& s, const Point3& t, const Measurement& m, float cellSize,
                   const TerrainHeight& terrainZ) {
    if (!terrainZ) return true;
    const double length = m.dXYZ;
    // A step of no length would never end; the start alone is then the whole line.
    const double step = cellSize > 0 ? cellSize : 1;
    // Steps are world units, turned into a fraction of the line: length 25 and step 10 test 0, 10
    // and 20.
    for (double d = 0; d <= length || d == 0; d += step) {
        const double f = length > 0 ? d / length : 0;
        const float x = float(s[0] + (t[0] - s[0]) * f), y = float(s[1] + (t[1] - s[1]) * f),
                    z = float(s[2] + (t[2] - s[2]) * f);
        if (terrainZ(x, z) - 0.1f > y) return false;
        if (length <= 0) break;
    }
    return true;
}

} // namespace kvp::viewer3d
