#pragma once
// The terrain profile along a line: samples at a fixed interval of plan chainage, the interval
// kept across the line's vertices; each sample's height from the terrain (or from the line
// itself without one). The samples become point records of a new coded line, each segment
// closed by a record at its end vertex ("<code>.9" after the last, "<code>.1" before). Point
// boxes and cloud points near the line are projected onto it. The lists grow as samples come,
// up to their caps.
#include "common/geometry/profile_data.h"
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/flight.h"

#include <QStringList>

#include <functional>

namespace kvp::viewer3d {

inline const QString noProfileLineMessage = QStringLiteral("Udpeg først profil-linje ...");
inline constexpr int profileSampleCapacity = profileTableCapacity;

struct ProfilePoint {
    Point3 scene{};       // scene x, height, scene z
    double chainage = 0;  // world units from the line's start
};
// A record of the profile line: a sample, or the closing one of a segment.
struct ProfileRecordPoint {
    ProfilePoint point;
    QChar digit = u'1';
};
struct ProjectedPoint {
    float height = 0;     // scene height units
    double chainage = 0;  // world units
    uint32_t colour = 0;  // Windows colour value
};

struct TerrainProfile {
    std::vector<ProfilePoint> samples;
    std::vector<ProfileRecordPoint> records;
    std::vector<double> vertexChainage; // world units, one a vertex
    std::vector<ProjectedPoint> projected;
    double lowest = 9999999, highest = -9999999; // scene height units until finished
    double length = 0;                           // world units
};

// Samples the line of nodes (scene units) every strokeDistance world units; terrainZ gives the
// terrain's scene height (none: the line's own heights). capacity bounds the samples.
TerrainProfile SampleProfile(const std::vector<Point3>& nodes, double strokeDistance, float cellSize,
                             const TerrainHeight& terrainZ, int capacity = profileSampleCapacity);

// Projects the shown point boxes and the points of shown point clouds within searchWidth (world
// units, plan) of a segment onto the line: boxes in their code's colour, cloud points red.
void ProjectPointsOnProfile(TerrainProfile& profile, const std::vector<Point3>& nodes, const SceneModel& model,
                            const Code3DTable& table, double searchWidth, float cellSize,
                            int capacity = profileSampleCapacity);

// lowest and highest into world height units.
void FinishProfile(TerrainProfile& profile, float heightFactor);

// The catalogue lines of the profile line: number the chainage, code drawCode + "." + digit,
// origin "Profil".
QStringList ProfileRecordLines(const TerrainProfile& profile, const SceneFrame& frame, const QString& axisOrder,
                               const QString& drawCode);

// What the profile view draws: vertices in world coordinates with their heights (the terrain's
// where there is one) and chainages, samples and marks in scene heights.
ProfileData ProfileViewData(const TerrainProfile& profile, const std::vector<Point3>& nodes, const SceneFrame& frame,
                            const QString& axisOrder, const TerrainHeight& terrainZ);

} // namespace kvp::viewer3d
