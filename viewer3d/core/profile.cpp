/*
 * Samples heights along a line at a fixed plan interval, projects nearby points onto it and hands
 * the result on as catalogue lines or view data. SampleProfile comes first, since it fills the
 * chainages that ProjectPointsOnProfile adds to; both widen the same lowest and highest values.
 * FinishProfile then scales those two limits, after which the view data can be taken. Distances
 * are measured in scene units and stored as chainage in world units by multiplying with the cell
 * size.
 */
#include "viewer3d/core/profile.h"

#include "common/data/codes.h"
#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "platform/debuglog.h"
#include "viewer3d/core/sceneaxes.h"
#include "viewer3d/core/scenerecords.h"

#include <cmath>

namespace kvp::viewer3d {

namespace {

// Height is left out, so a slope adds nothing to the chainage: from the origin to (3, 100, 4) is
// 5.
double plan(const Point3& a, const Point3& b) {
    return std::hypot(double(b[0]) - a[0], double(b[2]) - a[2]);
}

// The height is interpolated too, which gives a sample the line's own height when there is no
// terrain.
Point3 along(const Point3& a, const Point3& b, double f) {
    return {float(a[0] + (b[0] - a[0]) * f), float(a[1] + (b[1] - a[1]) * f), float(a[2] + (b[2] - a[2]) * f)};
}

} // namespace

// An empty line gives an empty profile. A single node gives one chainage of 0 and no samples, and
// leaves lowest and highest at their starting values.
TerrainProfile SampleProfile(const std::vector<Point3>& nodes, double strokeDistance, float cellSize,
                             const TerrainHeight& terrainZ, int capacity) {
    TerrainProfile p;
    if (nodes.empty()) return p;
    const double c = cellSize > 0 ? cellSize : 1;
    const double step = strokeDistance / c;
    p.vertexChainage.push_back(0);
    auto height = [&](Point3 at) {
        if (terrainZ) at[1] = terrainZ(at[0], at[2]);
        return at;
    };
    double o = 0, lengthScene = 0;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const Point3 &a = nodes[i], &b = nodes[i + 1];
        const double g = plan(a, b);
        // A step of no length would never end: the segment then gets its closing record only.
        if (g > 0 && step > 0) {
            // The end counts as part of the segment. With a step of 5 and a length of 10, samples
            // fall at 0, 5 and 10, and the next segment then starts at 5, so the shared vertex is
            // not sampled twice.
            for (; o <= g; o += step) {
                if (int(p.samples.size()) >= capacity) break;
                const ProfilePoint s{height(along(a, b, o / g)), (lengthScene + o) * c};
                p.lowest = std::min(p.lowest, double(s.scene[1]));
                p.highest = std::max(p.highest, double(s.scene[1]));
                p.samples.push_back(s);
                p.records.push_back({s, u'1'});
            }
            while (o <= g) o += step; // samples past the cap keep the interval
            // Carries the rest of the interval over the vertex. With a step of 5 and a length of
            // 12, o leaves the loop at 15 and becomes 3, so the next sample has chainage 15.
            o -= g;
        } else if (g > 0) {
            o = 0;
        } else {
            o = std::max(0.0, o - g);
        }
        lengthScene += g;
        p.vertexChainage.push_back(lengthScene * c);
        // The segment ends at its vertex, whatever the interval left over.
        const bool last = i + 2 == nodes.size();
        const ProfilePoint end{height(b), lengthScene * c};
        p.records.push_back({end, last ? u'9' : u'1'});
        // The line's end becomes a sample only when the last interval fell short of it. The cap
        // limits samples alone; closing records are still added when it is reached.
        if (last && (p.samples.empty() || p.samples.back().chainage < end.chainage) && int(p.samples.size()) < capacity) {
            p.lowest = std::min(p.lowest, double(end.scene[1]));
            p.highest = std::max(p.highest, double(end.scene[1]));
            p.samples.push_back(end);
        }
    }
    p.length = lengthScene * c;
    return p;
}

// Needs the nodes and cell size that SampleProfile was given. A point near several segments is
// projected once for each of them.
void ProjectPointsOnProfile(TerrainProfile& profile, const std::vector<Point3>& nodes, const SceneModel& model,
                            const Code3DTable& table, double searchWidth, float cellSize, int capacity) {
    const double c = cellSize > 0 ? cellSize : 1;
    const double width = searchWidth / c; // scene units
    auto project = [&](std::size_t i, float x, float y, float z, uint32_t colour) {
        // False means the list is full and ends the whole projection; a point that is merely too
        // far away returns true, and the search goes on.
        if (int(profile.projected.size()) >= capacity) return false;
        const Point3 &a = nodes[i], &b = nodes[i + 1];
        const double dx = double(b[0]) - a[0], dz = double(b[2]) - a[2], len2 = dx * dx + dz * dz;
        if (len2 <= 0) return true;
        const double t = ((x - a[0]) * dx + (z - a[2]) * dz) / len2;
        const double fx = a[0] + t * dx, fz = a[2] + t * dz;
        if (std::hypot(x - fx, z - fz) > width) return true;
        const double da = (fx - a[0]) * (fx - a[0]) + (fz - a[2]) * (fz - a[2]);
        const double db = (fx - b[0]) * (fx - b[0]) + (fz - b[2]) * (fz - b[2]);
        // The foot must lie between both ends, or it is farther from one of them than the segment
        // is long. On a length of 10, a foot at 12 gives da = 144 > 100, and one at -2 gives db =
        // 144.
        if (da > len2 || db > len2) return true;
        profile.projected.push_back({y, (std::sqrt(da) + profile.vertexChainage[i] / c) * c, colour});
        profile.lowest = std::min(profile.lowest, double(y));
        profile.highest = std::max(profile.highest, double(y));
        return true;
    };
    for (std::size_t i = 0; i + 1 < nodes.size() && i < profile.vertexChainage.size(); ++i) {
        for (const SceneObject& o : model.list(SceneKind::Cube)) {
            if (o.deleted() || !o.visible || o.nodes.empty()) continue;
            const SceneNode& n = o.nodes.front();
            const uint32_t colour = o.tag >= 1 && o.tag <= table.count() ? uint32_t(table.entry(o.tag).mat_color) : 255u;
            if (!project(i, n.x, n.y, n.z, colour)) return;
        }
        for (const SceneObject& o : model.list(SceneKind::PointCloud)) {
            if (o.deleted() || !o.visible) continue;
            for (const SceneNode& n : o.nodes)
                if (!project(i, n.x, n.y, n.z, 255u)) return;
        }
    }
    platform::logWrite(QStringLiteral("Profil nDrw2 ") + QString::number(profile.projected.size()));
}

// Divides in place, so it must run once, after sampling and projecting; a second call would divide
// again. A factor of 0 counts as 1.
void FinishProfile(TerrainProfile& profile, float heightFactor) {
    const double f = heightFactor != 0 ? heightFactor : 1;
    profile.lowest /= f;
    profile.highest /= f;
}

QStringList ProfileRecordLines(const TerrainProfile& profile, const SceneFrame& frame, const QString& axisOrder,
                               const QString& drawCode) {
    QStringList lines;
    for (const ProfileRecordPoint& r : profile.records)
        lines << ScenePointRecord(frame, axisOrder, TrimBlanks(FormatCoord(r.point.chainage)),
                                  MakePktnr(drawCode, r.digit, QChar()), r.point.scene[0], r.point.scene[1], r.point.scene[2],
                                  QStringLiteral("Profil"));
    return lines;
}

ProfileData ProfileViewData(const TerrainProfile& profile, const std::vector<Point3>& nodes, const SceneFrame& frame,
                            const QString& axisOrder, const TerrainHeight& terrainZ) {
    ProfileData d;
    d.heightFactor = frame.heightFactor;
    const double f = frame.heightFactor != 0 ? frame.heightFactor : 1;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Point3& n = nodes[i];
        WorldPosition w;
        // An unknown axis order leaves w untouched, so the position is worked out again as "NW".
        if (!ScreenToWorld(frame, axisOrder, n[0], n[2], n[1], w)) ScreenToWorld(frame, QStringLiteral("NW"), n[0], n[2], n[1], w);
        ProfileVertex v;
        // The view's internal axes: x westward, y northward (first and second plane coordinate).
        v.y = w.first;
        v.x = -w.second;
        v.z = terrainZ ? terrainZ(n[0], n[2]) / f : w.height;
        v.dist = i < profile.vertexChainage.size() ? profile.vertexChainage[i] : 0;
        d.vertices.push_back(v);
    }
    for (const ProfilePoint& s : profile.samples) {
        ProfileSample ps;
        ps.x = s.scene[0];
        // The sample's y is scene z and its z is the height, unlike the scene's own order.
        ps.y = s.scene[2];
        ps.z = s.scene[1];
        ps.dist = s.chainage;
        d.samples.push_back(ps);
    }
    for (const ProjectedPoint& p : profile.projected) d.marks.push_back({p.chainage, p.colour, p.height});
    d.totalLength = profile.length;
    // The limits are copied as they stand, in world heights only once FinishProfile has run.
    d.minHeight = float(profile.lowest);
    d.maxHeight = float(profile.highest);
    return d;
}

} // namespace kvp::viewer3d
