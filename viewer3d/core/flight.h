#pragma once
// The eye and target point lists and the flight through them. An eye point ("VPO<n>") keeps
// where the camera stood, its zoom and its view direction; a target point ("TPO<n>") a place to
// look at. Both are point boxes of the scene and point records of its catalogue lines, so they
// are saved with the data and rebuilt by the scene builder. The flight steps through the lists
// on the flight timer, an eye point reached in equal intermediate steps from the one before it.
#include "viewer3d/core/scenemodel.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace kvp::viewer3d {

struct SceneFrame;

using Point3 = std::array<float, 3>;
// The terrain's scene height under scene (x, z).
using TerrainHeight = std::function<float(float x, float z)>;

inline const QString sameEyeAndTargetMessage = QStringLiteral("Øje- og sigte-punkt må ikke være ens!");
inline const QString noEyePointsMessage = QStringLiteral("Der skal være mindst 1 punkt i listen med øjepunkter");
inline const QString noTargetPointsMessage = QStringLiteral("Der skal være mindst 1 punkt i listen med sigtepunkter");

// Eye and target closer than this (3D, scene units) are the same place.
inline constexpr float sameEyeAndTargetDistance = 0.01f;
bool SamePlace(const Point3& a, const Point3& b);

// The view direction from eye to target (degrees): turn from scene x toward z (-180..180, the
// quadrant of dx < 0 and dz > 0 reading 450..540), pitch up from the horizontal.
struct ViewDirection {
    double turn = 0, pitch = 0;
};
ViewDirection DirectionOf(const Point3& eye, const Point3& target);
// The point at distance from eye along turn and pitch.
Point3 AlongDirection(const Point3& eye, double turn, double pitch, double distance);

// The next point numbers: "VPO" / "TPO" followed by the list's entries + 1.
QString NextEyePointNumber(const SceneModel& model);
QString NextTargetPointNumber(const SceneModel& model);

// The catalogue record of a new eye point at the camera: origin the focal length rounded,
// extra reals pitch, turn - gridConvergence and undefined.
QString EyePointRecord(const SceneModel& model, const SceneFrame& frame, const QString& axisOrder, const Point3& camera,
                       const Point3& target, double focalLength, double gridConvergence);
// The catalogue record of a new target point at the target: origin "Supp".
QString TargetPointRecord(const SceneModel& model, const SceneFrame& frame, const QString& axisOrder,
                          const Point3& target);
// The 3D distance of camera and target, kept with an eye point added in the viewer.
double EyeTargetDistance(const Point3& camera, const Point3& target);

// The position of a box of the Cube list (from 1); nullptr when there is none.
const SceneNode* BoxNode(const SceneModel& model, int boxIndex);

// One position on the way to an eye point: the camera there, the target when it moves with
// the view direction, the focal length when the eye point has one.
struct EyeStep {
    Point3 camera{};
    bool moveTarget = false;
    Point3 target{};
    int32_t focalLength = undefInt;
};
// The positions that go to eye point index: with intermediate > 0 while flying and an eye point
// before it, intermediate + 1 positions in equal steps from the previous eye point's box to
// this one's (the last the box itself); else the box alone. The target follows the eye point's
// view direction unless a target point is chosen or the direction is undefined.
std::vector<EyeStep> EyePointSteps(const SceneModel& model, int index, int intermediate, bool flying,
                                   bool targetChosen);

// Removes entry index of the eye or the target list: its box is marked deleted (negative tag,
// hidden), so that a save leaves it out; the entries after it move up. The box's ref; invalid
// when index is no entry.
ObjectRef RemoveEyePoint(SceneModel& model, int index);
ObjectRef RemoveTargetPoint(SceneModel& model, int index);
// Renames target point index: the list entry and the box's point number (hint field 2).
bool RenameTargetPoint(SceneModel& model, int index, const QString& number);

// List moves: index + 100 (the last entry when that is not below the last), index - 100 (the
// first when below 0); the entry whose text equals text, letter case ignored (-1 when none).
int HundredForward(int index, int count);
int HundredBack(int index, int count);
int FindListEntry(const QStringList& list, const QString& text);

// The flight through the lists: which lists move, whether it starts again at the end.
struct FlightOptions {
    bool eyePoints = false, targetPoints = false, repeat = false;
};
// The chosen entries of the two lists (-1: none).
struct FlightChoice {
    int eye = -1, target = -1;
};
// Starting a flight: the message when a list to fly is empty (nothing starts), else the first
// entry is chosen where none is. False when nothing starts.
bool StartFlight(const FlightOptions& options, int eyeCount, int targetCount, FlightChoice& choice, QString& message);
// What one tick of the flight timer does.
struct FlightTick {
    int goToEye = -1, goToTarget = -1; // the entries to go to (-1: none)
    bool stop = false;                 // the timer stops
    bool frame = false;                // a recording takes the current frame
};
FlightTick FlightStep(const FlightOptions& options, int eyeCount, int targetCount, FlightChoice& choice);

} // namespace kvp::viewer3d
