#pragma once
// Movement of an object along a path: the path is a point cloud of the scene (its points in
// their stored order), one point a step. Each step gives the object's position, the point it
// faces, and where the camera and the target go when the camera rides along. The run keeps
// the index reached; past the last point it ends (or starts again when it repeats).
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/scenemodel.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kvp::viewer3d {

struct PathPoint {
    double x = 0, y = 0, z = 0;
};

// a + along·u + across·v in the plane x–z, u the unit vector from a toward b and v u turned by
// +90° from the x axis toward the z axis; y is a's. An undefined across counts as 0; a and b at
// one place give a.
PathPoint StationOffsetPoint(const PathPoint& a, const PathPoint& b, double along, double across);

// The path code list: "<code> | <theme> | POINT" for every entry of type POINT.
QStringList PathCodeItems(const Code3DTable& table);
// The code of a list item: its text up to the first "|", trimmed.
QString PathCodeOfItem(const QString& item);
// The position (from 1) of the last cloud whose code (hint field 0) is code; 0 for none.
int FindPathCloud(const SceneModel& model, const QString& code);
// "Sti er ikke defineret, kode=<code>".
QString PathNotDefinedMessage(const QString& code);
// The cadencer's smallest step of a speed 1..100: 1 − speed / 100 seconds.
double PathStepSeconds(int speed);

// The height used for the camera at each point: the point's y, or with smooth the mean of the
// 31 heights around it for points more than 15 from both ends.
std::vector<double> PathHeights(const std::vector<PathPoint>& points, bool smooth);

struct PathOptions {
    bool level = false;   // "Altid vandret"
    int rotation = 0;     // "Obj rotation", degrees
    double dx = 0, dy = 0, dz = 0; // object offsets: along, across, height
    bool camera = false;  // "Kamera"
    bool follow = false;  // "Følg"
    double cx = 0, cy = 0, cz = 0; // camera offsets
    bool repeat = false;  // "Gentag"
};

struct PathStep {
    bool moved = false;        // a next point existed: the object moves
    PathPoint position, aim;   // the object's place and the point it faces
    bool cameraMoved = false;
    bool cameraAims = false;   // the camera is turned to the target (following)
    PathPoint camera, target;
    bool ended = false;        // past the last point without repeating: the run stops
};

class PathRun {
public:
    // A run over points (scene coordinates), heights from PathHeights.
    void start(std::vector<PathPoint> points, bool smooth);
    // One cadencer step: the index grows by one; at the end it goes back to -1.
    PathStep step(const PathOptions& options);
    void clear();

    bool running() const { return !m_points.empty(); }
    int reached() const { return m_reached; }
    const std::vector<double>& heights() const { return m_heights; }

private:
    std::vector<PathPoint> m_points;
    std::vector<double> m_heights;
    int m_reached = -1;
};

} // namespace kvp::viewer3d
