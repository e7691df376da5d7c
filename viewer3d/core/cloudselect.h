#pragma once
// Point-cloud functions of the viewer: the points of a region copied into a selection (box,
// sphere, a picked face, box or sphere, a corridor along a picked line, a height interval),
// the selection turned into catalogue lines of a new code, colouring by height through a
// colour scale, and snapping the target to a cloud point. All work on the scene model's clouds
// in scene coordinates (y up); a cloud takes part when it is visible, not deleted and of the
// chosen group.
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/sceneframe.h"
#include "viewer3d/core/scenemodel.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace kvp::viewer3d {

// The group entry that takes every cloud.
inline const QString allCloudGroups = QStringLiteral("Alle");

// The inputs of the point-cloud functions: held by the main window, set by the point-function
// window.
struct CloudFunctionInputs {
    QString group = allCloudGroups; // the point-group filter
    double size = 10;               // box side, sphere radius, distance or corridor width
    QString newCode, newType;       // what "Kopiér" makes
    bool area = false, heightInterval = false;
    double minHeight = 0, maxHeight = 0;
    int region = 0;                 // "Valg område": 0 box, 1 sphere, 2 the picked object
    bool threeD = false;            // "Dimension"
};

// The group list: "Alle | Alle Punktgrupper", then "<code> | <theme> | POINT" a POINT entry.
QStringList CloudGroupItems(const Code3DTable& table);
// The new-code list: "<code> | <theme> | <type>" for every SPHERE, CUBE, POINT or SPRITE
// entry, sorted.
QStringList CloudNewCodeItems(const Code3DTable& table);
// The trimmed index-th "|"-field of a list item.
QString CloudItemField(const QString& item, int index);

// The cloud is visible, live and of group (its code, field 0 of its hint; or every code with
// "Alle").
bool CloudInGroup(const SceneObject& cloud, const QString& group);

struct CloudPoint {
    float x = 0, y = 0, z = 0;
    uint32_t colour = noPointColour; // Windows colour
};

// The selected points, in the order taken (a point taken twice is there twice). It grows as
// points come, up to capacity; a full selection takes no more.
class CloudSelection {
public:
    static constexpr std::size_t capacity = 10'000'000;
    explicit CloudSelection(std::size_t limit = capacity) : m_limit(std::min(limit, capacity)) {}

    void clear() { m_points.clear(); }
    // False when the selection is full (the point is not taken).
    bool add(const SceneNode& node, uint32_t colour);
    bool full() const { return m_points.size() >= m_limit; }
    std::size_t size() const { return m_points.size(); }
    bool empty() const { return m_points.empty(); }
    const std::vector<CloudPoint>& points() const { return m_points; }

private:
    std::vector<CloudPoint> m_points;
    std::size_t m_limit;
};

struct ScenePoint3 {
    double x = 0, y = 0, z = 0;
};

// The region of the area step, the first that applies.
struct CloudRegion {
    enum class Kind {
        None,    // nothing to select by
        Box,     // the selection box: strictly inside its faces
        Sphere,  // the selection sphere: strictly inside its radius
        Face,    // a picked face: inside its nodes' ring in plan (x, z)
        Solid,   // a picked box or sphere: within size of its position (3D or in plan)
        Line,    // a picked line: inside the corridor of width size along each segment
        Unsupported, // a picked object of another class
    };
    Kind kind = Kind::None;
    ScenePoint3 centre;                // box, sphere, solid
    double width = 0, height = 0, depth = 0; // box: along x, z and y
    double size = 0;                   // sphere radius; solid distance; corridor width
    bool threeD = false;               // solid and line: the "Dimension" choice
    std::vector<ScenePoint3> nodes;    // face ring (not closed) or line nodes
    QString className;                 // Unsupported: the object's scene class
};

// "Objekttype: <class> er ikke understøttet".
QString UnsupportedRegionMessage(const QString& className);

// Appends the points of the group's clouds inside region; the number taken. An unsupported
// region or none takes nothing.
std::size_t SelectInRegion(const SceneModel& model, const QString& group, const CloudRegion& region,
                           CloudSelection& selection);
// Appends the points whose scene height lies strictly between low and high.
std::size_t SelectInHeightInterval(const SceneModel& model, const QString& group, double low, double high,
                                   CloudSelection& selection);

// The kind of objects "Kopiér" makes of a 3D code-table type; nullopt for another type.
std::optional<SceneKind> CopyKindOfType(const QString& type);
// The message that refuses making count objects of type when, with the live objects of its
// kind already in the scene, they would pass its limit (9,999 spheres, 99,999 boxes and
// sprites; clouds have none); empty when they may be made.
QString CopyLimitMessage(const QString& type, std::size_t count, const SceneModel& model);

// What the catalogue lines of a copy carry besides the positions.
struct CopyLineOptions {
    QString newCode;                // the code without geometry digit
    QString axisOrder = QStringLiteral("NW");
    bool colourInExtras = false;    // clouds: the point colour as R1..R3, as the build reads it
};
// One point line a selected point: numbers from after lastNumber on (the last one used is left
// there), code newCode + ".0", origin "NEW", the world position of the point.
QStringList CopyCatalogueLines(const CloudSelection& selection, const SceneFrame& frame,
                               const CopyLineOptions& options, QString& lastNumber);
// The highest whole point number of the model's nodes ("0" without one): where new numbers
// start.
QString HighestPointNumber(const SceneModel& model);

// Colours the group's points whose height (scene height / heightFactor) lies in low..high with
// the scale's colours (Windows colours, left to right): column round(w (h - low) / (high -
// low)), at most w - 1; with low equal to high the first column. The number coloured; the
// clouds changed are marked in changed (by list position).
std::size_t ColourCloudsByHeight(SceneModel& model, const QString& group, double heightFactor, double low,
                                 double high, const std::vector<uint32_t>& scale, std::vector<int>* changed = nullptr);

// Snapping the target to a cloud point.
enum class CloudSnap { Nearest3D, Lowest2D, Highest2D };
struct CloudSnapHit {
    int cloud = 0; // list position
    int index = 0; // point of the cloud
    ScenePoint3 point;
};
// Among every visible cloud's points within distance metres (cellSize metres a scene unit):
// the nearest in space, or the lowest or highest (by scene height / heightFactor, starting
// from dataMax resp. dataMin) of those within distance in plan. Nothing when none qualifies.
std::optional<CloudSnapHit> SnapToCloud(const SceneModel& model, const ScenePoint3& target, double distance,
                                        double cellSize, CloudSnap mode, double heightFactor, double dataMin,
                                        double dataMax);

} // namespace kvp::viewer3d
