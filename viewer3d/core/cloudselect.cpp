/*
 * Picks points out of the scene's point clouds and works on them: regions and height intervals
 * fill a CloudSelection, which CopyCatalogueLines turns into catalogue records. Selecting and
 * colouring share one filter, CloudInGroup, so hidden and deleted clouds take no part in either.
 * Heights lie in y and the plan is x and z. Colouring and the height modes of snapping divide y by
 * the height factor first, while selection compares y as it stands.
 */
#include "viewer3d/core/cloudselect.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/geometry/plane_geometry.h"
#include "viewer3d/core/objecttypes3d.h"
#include "viewer3d/core/pathmove.h"
#include "viewer3d/core/sceneaxes.h"
#include "viewer3d/core/sunutil.h"

#include <algorithm>
#include <cmath>

namespace kvp::viewer3d {

namespace {

// A cloud with a hint goes by the hint's field 0, even when its own code differs.
QString cloudCode(const SceneObject& cloud) {
    return cloud.hint.isEmpty() ? cloud.code.trimmed() : getFromHint(cloud.hint, 0).trimmed();
}

// Calls take(node, colour) for every point of the group's clouds.
template <typename Take> void forEachPoint(const SceneModel& model, const QString& group, Take take) {
    // The colour list may be shorter than the node list; points beyond its end are passed with
    // noPointColour instead of being read out of range.
    for (const SceneObject& cloud : model.list(SceneKind::PointCloud)) {
        if (!CloudInGroup(cloud, group)) continue;
        for (std::size_t i = 0; i < cloud.nodes.size(); ++i)
            take(cloud.nodes[i], i < cloud.colours.size() ? cloud.colours[i] : noPointColour);
    }
}

// The 3D distance of p to the line through a and b (to a when they coincide).
double distanceToLine3D(const ScenePoint3& p, const ScenePoint3& a, const ScenePoint3& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double l2 = dx * dx + dy * dy + dz * dz;
    // t is the foot of the perpendicular as a fraction of a to b. It is not limited to 0..1, so
    // the line runs on past both ends. For a (0, 0, 0), b (10, 0, 0) and p (4, 3, 0), t is 0.4 and
    // the distance 3.
    const double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / l2 : 0;
    const double fx = a.x + t * dx - p.x, fy = a.y + t * dy - p.y, fz = a.z + t * dz - p.z;
    return std::sqrt(fx * fx + fy * fy + fz * fz);
}

// The strip around one segment of a line: x and z hold its four corners in plan, low and high the
// height limits, a and b the segment's ends.
struct Corridor {
    std::vector<double> x, z;
    double low = 0, high = 0;
    ScenePoint3 a, b;
};

// One strip for each pair of neighbouring nodes, so fewer than two nodes give none. The size is
// the full width in plan but the full margin in height: size 2 with ends at heights 5 and 8
// reaches 1 to each side and from 3 to 10.
std::vector<Corridor> corridors(const CloudRegion& r) {
    std::vector<Corridor> out;
    const double half = r.size / 2;
    for (std::size_t i = 0; i + 1 < r.nodes.size(); ++i) {
        const ScenePoint3 &a = r.nodes[i], &b = r.nodes[i + 1];
        const double length = Dist2D(a.x, a.z, b.x, b.z);
        Corridor c;
        c.a = a;
        c.b = b;
        c.x.resize(4);
        c.z.resize(4);
        // The corners go round the strip: both ends on one side, then back along the other.
        // Another order would make the outline cross itself in the polygon test.
        PerpendicularPoint(c.x[0], c.z[0], a.x, a.z, b.x, b.z, 0, half);
        PerpendicularPoint(c.x[1], c.z[1], a.x, a.z, b.x, b.z, length, half);
        PerpendicularPoint(c.x[2], c.z[2], a.x, a.z, b.x, b.z, length, -half);
        PerpendicularPoint(c.x[3], c.z[3], a.x, a.z, b.x, b.z, 0, -half);
        c.low = std::min(a.y, b.y) - r.size;
        c.high = std::max(a.y, b.y) + r.size;
        out.push_back(std::move(c));
    }
    return out;
}

} // namespace

QStringList CloudGroupItems(const Code3DTable& table) {
    QStringList items{QStringLiteral("Alle | Alle Punktgrupper")};
    items << PathCodeItems(table);
    return items;
}

// Offers just the entries whose type CopyKindOfType can turn into objects. Table entries count
// from 1. Each item reads code, theme, type, the fields CloudItemField takes apart again.
QStringList CloudNewCodeItems(const Code3DTable& table) {
    QStringList items;
    for (int i = 1; i <= table.count(); ++i) {
        const table_data_3d& e = table.entry(i);
        const QString type = TrimBlanks(e.mat_type);
        if (type == u"SPHERE" || type == u"CUBE" || type == u"POINT" || type == u"SPRITE")
            items << TrimBlanks(e.mat_code) + QStringLiteral(" | ") + TrimBlanks(e.mat_theme) + QStringLiteral(" | ") + type;
    }
    items.sort();
    return items;
}

// Fields count from 0: index 2 of "K1 | Trees | CUBE" gives "CUBE". An index past the last field
// gives an empty text.
QString CloudItemField(const QString& item, int index) {
    return TrimBlanks(item.section(u'|', index, index));
}

// Visibility is tested before the group, so even the choice of all groups leaves hidden clouds
// out.
bool CloudInGroup(const SceneObject& cloud, const QString& group) {
    if (!cloud.visible || cloud.deleted()) return false;
    return group == allCloudGroups || cloudCode(cloud) == group;
}

// A full selection drops the point and returns false. Points are not compared with those already
// held, so selecting the same region again adds them again.
bool CloudSelection::add(const SceneNode& node, uint32_t colour) {
    if (full()) return false;
    m_points.push_back({node.x, node.y, node.z, colour});
    return true;
}

QString UnsupportedRegionMessage(const QString& className) {
    return QStringLiteral("Objekttype: %1 er ikke understøttet").arg(className);
}

// Adds to what the selection already holds and returns how many points were really added, which is
// fewer than the region contains once the selection is full.
std::size_t SelectInRegion(const SceneModel& model, const QString& group, const CloudRegion& r,
                           CloudSelection& selection) {
    const std::size_t before = selection.size();
    using K = CloudRegion::Kind;
    switch (r.kind) {
    case K::Box:
        forEachPoint(model, group, [&](const SceneNode& n, uint32_t c) {
            // Width runs along x, depth along the vertical y and height along z. The limits are
            // strict: width 4 around x = 10 takes 8 < x < 12.
            if (std::fabs(n.x - r.centre.x) < r.width / 2 && std::fabs(n.y - r.centre.y) < r.depth / 2 &&
                std::fabs(n.z - r.centre.z) < r.height / 2)
                selection.add(n, c);
        });
        break;
    case K::Sphere:
        forEachPoint(model, group, [&](const SceneNode& n, uint32_t c) {
            if (Dist3D(n.x, n.y, n.z, r.centre.x, r.centre.y, r.centre.z) < r.size) selection.add(n, c);
        });
        break;
    case K::Face: {
        std::vector<double> x, z;
        for (const ScenePoint3& p : r.nodes) x.push_back(p.x), z.push_back(p.z);
        // The first node is repeated to close the outline. Heights play no part: points above and
        // below the face are taken too.
        if (!r.nodes.empty()) x.push_back(r.nodes.front().x), z.push_back(r.nodes.front().z);
        forEachPoint(model, group, [&](const SceneNode& n, uint32_t c) {
            if (PointInPolygon(int(x.size()), x, z, n.x, n.z)) selection.add(n, c);
        });
        break;
    }
    case K::Solid:
        forEachPoint(model, group, [&](const SceneNode& n, uint32_t c) {
            // In 3D this is a ball, otherwise an upright cylinder of unlimited height. Unlike the
            // sphere above, points exactly at the radius count. The plan case compares squares and
            // so needs no root.
            const bool near = r.threeD ? Dist3D(n.x, n.y, n.z, r.centre.x, r.centre.y, r.centre.z) <= r.size
                                       : Dist2DSqr(n.x, n.z, r.centre.x, r.centre.z) <= r.size * r.size;
            if (near) selection.add(n, c);
        });
        break;
    case K::Line:
        for (const Corridor& k : corridors(r))
            forEachPoint(model, group, [&](const SceneNode& n, uint32_t c) {
                if (!PointInPolygon(4, k.x, k.z, n.x, n.z)) return;
                // The plan test bounds the strip at its ends, which the distance to an endless
                // line cannot do. Without threeD the plan test alone decides.
                if (r.threeD && (n.y < k.low || n.y > k.high || distanceToLine3D({n.x, n.y, n.z}, k.a, k.b) > r.size))
                    return;
                selection.add(n, c);
            });
        break;
    case K::None:
    case K::Unsupported:
        break;
    }
    return selection.size() - before;
}

// Both limits are exclusive and are compared with the scene's y, so a caller with heights in data
// units must scale them first.
std::size_t SelectInHeightInterval(const SceneModel& model, const QString& group, double low, double high,
                                   CloudSelection& selection) {
    const std::size_t before = selection.size();
    forEachPoint(model, group, [&](const SceneNode& n, uint32_t c) {
        if (n.y > low && n.y < high) selection.add(n, c);
    });
    return selection.size() - before;
}

std::optional<SceneKind> CopyKindOfType(const QString& type) {
    if (type == u"SPHERE") return SceneKind::Sphere;
    if (type == u"CUBE") return SceneKind::Cube;
    if (type == u"SPRITE") return SceneKind::Sprite;
    if (type == u"POINT") return SceneKind::PointCloud;
    return std::nullopt;
}

// An empty result means the copies fit or the type has no limit here, as with POINT. Deleted
// objects do not count. With 9990 spheres present, 9 more fit the 9999, while 10 give the message.
QString CopyLimitMessage(const QString& type, std::size_t count, const SceneModel& model) {
    struct Limit {
        SceneKind kind;
        std::size_t most;
        const char* noun;
    };
    std::optional<Limit> limit;
    if (type == u"SPHERE") limit = Limit{SceneKind::Sphere, 9999, "kugler"};
    else if (type == u"CUBE") limit = Limit{SceneKind::Cube, 99999, "punkter"};
    else if (type == u"SPRITE") limit = Limit{SceneKind::Sprite, 99999, "sprites"};
    if (!limit) return {};
    std::size_t existing = 0;
    for (const SceneObject& o : model.list(limit->kind)) existing += o.deleted() ? 0 : 1;
    if (count + existing <= limit->most) return {};
    return QStringLiteral("Der kan ikke oprettes %1 %2.").arg(count).arg(QLatin1String(limit->noun));
}

// lastNumber is both input and output: each point advances it through NextFreeCode, and afterwards
// it holds the last number given out, ready for a following call.
QStringList CopyCatalogueLines(const CloudSelection& selection, const SceneFrame& frame,
                               const CopyLineOptions& options, QString& lastNumber) {
    QStringList lines;
    lines.reserve(qsizetype(selection.size()));
    const bool ne = suite().axisOrder == u"NE";
    for (const CloudPoint& p : selection.points()) {
        PointFields f;
        lastNumber = NextFreeCode(lastNumber);
        f.number = lastNumber;
        f.code = options.newCode + QStringLiteral(".0");
        f.origin = QStringLiteral("NEW");
        WorldPosition w;
        // The scene's height is y, so it goes in last, after x and z. If the given axis order is
        // refused, the position is computed under "NW" instead.
        if (!ScreenToWorld(frame, options.axisOrder, p.x, p.z, p.y, w))
            ScreenToWorld(frame, QStringLiteral("NW"), p.x, p.z, p.y, w);
        // The formatter takes (easting, northing) and exchanges them under the project's "NE".
        if (ne) f.x = w.first, f.y = w.second;
        else f.y = w.first, f.x = w.second;
        // An undefined height must stay undefined in the record, not become a converted number.
        f.z = IsUndef(p.y) ? undefReal : w.height;
        if (options.colourInExtras && p.colour != noPointColour) {
            // The lowest byte goes first: colour 0x332211 gives 17, 34 and 51.
            f.r1 = p.colour & 0xFF;
            f.r2 = (p.colour >> 8) & 0xFF;
            f.r3 = (p.colour >> 16) & 0xFF;
        }
        lines << FormatPointRecordFixed(f);
    }
    return lines;
}

// Goes through the nodes of every kind, deleted objects included. Numbers that are not whole
// numbers, such as "P12", are passed over; with none left the result is "0".
QString HighestPointNumber(const SceneModel& model) {
    long long best = 0;
    for (int k = 0; k < sceneKindCount; ++k)
        for (const SceneObject& o : model.list(SceneKind(k)))
            for (const SceneNode& n : o.nodes) {
                bool ok = false;
                const long long v = n.record.number.trimmed().toLongLong(&ok);
                if (ok) best = std::max(best, v);
            }
    return QString::number(best);
}

std::size_t ColourCloudsByHeight(SceneModel& model, const QString& group, double heightFactor, double low,
                                 double high, const std::vector<uint32_t>& scale, std::vector<int>* changed) {
    if (scale.empty() || !(heightFactor != 0)) return 0;
    const double w = double(scale.size());
    std::size_t coloured = 0;
    auto& clouds = model.list(SceneKind::PointCloud);
    for (std::size_t c = 0; c < clouds.size(); ++c) {
        SceneObject& cloud = clouds[c];
        if (!CloudInGroup(cloud, group)) continue;
        // Gives every node a colour entry before writing by index. Points outside the interval
        // keep the colour they had, or noPointColour if they had none.
        cloud.colours.resize(cloud.nodes.size(), noPointColour);
        std::size_t before = coloured;
        for (std::size_t i = 0; i < cloud.nodes.size(); ++i) {
            const double h = cloud.nodes[i].y / heightFactor;
            if (!(h >= low && h <= high)) continue;
            // With 10 colours over 0 to 100, height 37 gives 3.7 and so column 4. Height 100 gives
            // 10, which the clamp brings back to 9, the last column. An interval of no width uses
            // column 0 and avoids dividing by zero.
            const double column = high > low ? std::nearbyint(w * (h - low) / (high - low)) : 0;
            cloud.colours[i] = scale[std::size_t(std::clamp(column, 0.0, w - 1))];
            ++coloured;
        }
        // Reports the cloud's index in the model's list, once per cloud and only if a point was
        // coloured. Earlier contents of the vector stay.
        if (changed && coloured > before) changed->push_back(int(c));
    }
    return coloured;
}

// One pass over the visible clouds in which each better point replaces the hit, so the last one
// stored is the best. Comparisons are strict, so the first of equal points wins. Without a
// candidate the result is empty.
std::optional<CloudSnapHit> SnapToCloud(const SceneModel& model, const ScenePoint3& t, double distance,
                                        double cellSize, CloudSnap mode, double heightFactor, double dataMin,
                                        double dataMax) {
    if (!(cellSize > 0) || !(heightFactor != 0)) return std::nullopt;
    // The reach is counted in cells and squared to match the squared distances: distance 5 with
    // cell size 2 gives 6.25.
    double limit = (distance / cellSize) * (distance / cellSize);
    double bestHeight = mode == CloudSnap::Lowest2D ? dataMax : dataMin;
    std::optional<CloudSnapHit> hit;
    const auto& clouds = model.list(SceneKind::PointCloud);
    for (std::size_t c = 0; c < clouds.size(); ++c) {
        const SceneObject& cloud = clouds[c];
        if (!cloud.visible || cloud.deleted()) continue;
        for (std::size_t i = 0; i < cloud.nodes.size(); ++i) {
            const SceneNode& n = cloud.nodes[i];
            if (mode == CloudSnap::Nearest3D) {
                const double dx = n.x - t.x, dy = n.y - t.y, dz = n.z - t.z;
                const double d = dx * dx + dy * dy + dz * dz;
                if (!(d < limit)) continue;
                limit = d; // the nearest so far bounds the rest
            } else {
                // In the height modes the reach is a fixed circle in plan; only bestHeight
                // tightens, downward for Lowest2D and upward otherwise.
                if (!(Dist2DSqr(n.x, n.z, t.x, t.z) < limit)) continue;
                const double h = n.y / heightFactor;
                if (mode == CloudSnap::Lowest2D ? !(h < bestHeight) : !(h > bestHeight)) continue;
                bestHeight = h;
            }
            hit = CloudSnapHit{int(c), int(i), {n.x, n.y, n.z}};
        }
    }
    return hit;
}

} // namespace kvp::viewer3d
