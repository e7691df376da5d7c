/*
 * Moves an object along a scene point cloud, one stored point a step. FindPathCloud finds the
 * cloud for a code, PathRun::start takes its points and works out camera heights of the same
 * count, and each step then reads the point reached and the one after it. All offsets go through
 * StationOffsetPoint, so they follow the path's direction in plan. The index reached is the only
 * state that changes between steps.
 */
#include "viewer3d/core/pathmove.h"

#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "platform/debuglog.h"
#include "viewer3d/core/sunutil.h"

#include <cmath>

namespace kvp::viewer3d {

// From a (0, 0) toward b (10, 0) in x–z, along 2 and across 3 give (2, 3). The test !(l > 0) also
// catches a length that is not a number, before the division.
PathPoint StationOffsetPoint(const PathPoint& a, const PathPoint& b, double along, double across) {
    if (IsUndef(across)) across = 0;
    const double dx = b.x - a.x, dz = b.z - a.z, l = std::hypot(dx, dz);
    if (!(l > 0)) return a;
    const double ux = dx / l, uz = dz / l;
    // u turned by +90° from x toward z.
    const double vx = -uz, vz = ux;
    return {a.x + along * ux + across * vx, a.y, a.z + along * uz + across * vz};
}

QStringList PathCodeItems(const Code3DTable& table) {
    QStringList items;
    for (int i = 1; i <= table.count(); ++i) {
        const table_data_3d& e = table.entry(i);
        if (TrimBlanks(e.mat_type) == u"POINT")
            items << TrimBlanks(e.mat_code) + QStringLiteral(" | ") + TrimBlanks(e.mat_theme) + QStringLiteral(" | POINT");
    }
    return items;
}

QString PathCodeOfItem(const QString& item) {
    return TrimBlanks(item.section(u'|', 0, 0));
}

// Deleted clouds are skipped but still counted, so the result stays a valid position in the full
// list.
int FindPathCloud(const SceneModel& model, const QString& code) {
    int found = 0;
    const auto& clouds = model.list(SceneKind::PointCloud);
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        if (clouds[i].deleted()) continue;
        const QString cloudCode = TrimBlanks(clouds[i].hint.isEmpty() ? clouds[i].code : getFromHint(clouds[i].hint, 0));
        platform::logWrite(code + u'-' + cloudCode);
        if (cloudCode == code) found = int(i) + 1;
    }
    return found;
}

QString PathNotDefinedMessage(const QString& code) {
    return QStringLiteral("Sti er ikke defineret, kode=") + code;
}

double PathStepSeconds(int speed) {
    return 1.0 - double(speed) / 100.0;
}

std::vector<double> PathHeights(const std::vector<PathPoint>& points, bool smooth) {
    const int n = int(points.size());
    std::vector<double> h(points.size());
    for (int k = 0; k < n; ++k) {
        h[std::size_t(k)] = points[std::size_t(k)].y;
        // A window is averaged only where all 31 points exist. With 32 points just k = 16
        // qualifies, reading 1 to 31; shorter paths keep their raw heights.
        if (!smooth || k <= 15 || k >= n - 15) continue;
        double sum = 0;
        for (int j = k - 15; j <= k + 15; ++j) sum += points[std::size_t(j)].y;
        h[std::size_t(k)] = sum / 31;
    }
    return h;
}

void PathRun::start(std::vector<PathPoint> points, bool smooth) {
    m_points = std::move(points);
    m_heights = PathHeights(m_points, smooth);
    m_reached = -1;
}

void PathRun::clear() {
    m_points.clear();
    m_heights.clear();
    m_reached = -1;
}

PathStep PathRun::step(const PathOptions& o) {
    PathStep s;
    if (m_points.empty()) return s;
    const int c = ++m_reached;
    const int n = int(m_points.size());
    // A step needs a following point to aim at, so the last point is never a position: three
    // points give two moves, then the ending step. The points stay loaded, and the next step
    // starts from the first one.
    if (c + 1 >= n) {
        m_reached = -1;
        s.ended = !o.repeat;
        return s;
    }
    const PathPoint& p = m_points[std::size_t(c)];
    const PathPoint& next = m_points[std::size_t(c + 1)];
    const PathPoint m = StationOffsetPoint(p, next, o.dx, o.dy);
    s.moved = true;
    s.position = {m.x, p.y + o.dz, m.z};
    if (o.level) {
        double a = 0, b = 0;
        switch (o.rotation) {
        case 0:
        case 360: a = 1; break;
        case 90: b = 1; break;
        case 180: a = -1; break;
        case 270: b = -1; break;
        default: break;
        }
        s.aim = StationOffsetPoint(p, next, o.dx + a, o.dy + b);
        s.aim.y = p.y + o.dz;
    } else {
        // Looking back from next to p turns both axes round; negating dy keeps the aim on the
        // object's side of the path.
        s.aim = StationOffsetPoint(next, p, o.dx, -o.dy);
        s.aim.y = next.y + o.dz;
    }
    const double h = m_heights[std::size_t(c + 1)] + o.dz;
    if (o.camera && o.follow) {
        const PathPoint r = StationOffsetPoint(next, p, o.dx, -o.dy);
        // With p at x 0, next at x 10, no object offsets and cx = -20, the camera lands at x -10,
        // behind the object.
        s.camera = StationOffsetPoint(r, m, -o.cx, -o.cy);
        s.camera.y = h + o.cz;
        s.target = {m.x, h, m.z};
        s.cameraMoved = s.cameraAims = true;
    } else if (o.camera) {
        s.camera = {s.position.x + o.dx, h, s.position.z + o.dy};
        s.cameraMoved = true;
    }
    return s;
}

} // namespace kvp::viewer3d
