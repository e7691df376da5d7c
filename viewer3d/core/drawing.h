#pragma once
// Drawing new coded objects in the scene: the points collected one at a time (at the target or
// on a box, snap point or sphere), the rules by which some object types finish by themselves,
// and finishing, which appends the object's catalogue lines to the scene's input and builds
// the object from exactly those lines, so a later rebuild of the scene gives the same object.
// Also the snap points on the vertices of lines, areas and pipes, and the downhill walk.
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/scenebuilder.h"
#include "viewer3d/core/sceneframe.h"
#include "viewer3d/core/scenemodel.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace kvp::viewer3d {

class TerrainModel;

struct DrawPoint {
    float x = 0, y = 0, z = 0;
};

// The kind of object a snap point sits on (its owner).
enum class SnapOwnerKind { None = 0, Area = 1, Line = 2, Pipe = 3 };

// The geometry digits of a drawn object's catalogue lines by its type keyword, and the kind of
// snap points it gets.
struct DrawDigits {
    QChar middle; // first and middle points
    QChar last;   // the last point
    SnapOwnerKind snap = SnapOwnerKind::None;
};
DrawDigits DrawTypeDigits(const QString& drawType);

// Types that are written as text records (one a point) instead of point records.
bool IsTextDrawType(const QString& drawType);

// What adding a point asks for.
enum class DrawPath { Target, Mouse };
enum class Completion {
    None,           // wait for more points or "Afslut objekt"
    FinishContinue, // finish the object and go on drawing with the same code
    FinishLeave,    // finish the object and leave drawing
    FinishKeep,     // finish the object, drawing stays on (a symbol placed with the mouse)
};
// The rule for a buffer that has just reached count points.
Completion CompletionRule(const QString& drawType, int count, DrawPath path, bool triangulate);

// Three corners p0, p1, p2 become a rectangle: p1 moves to the foot of the perpendicular from
// p2 on the line p0–p1 and p3 = p0 + p2 − p1 is added. Other counts are left alone.
void CompleteRectangle(std::vector<DrawPoint>& points);

// The types a code of the drawing window's list can be drawn as.
bool IsDrawableType(const QString& keyword);

// One row of the drawing window's code list.
struct DrawCodeRow {
    QString code, theme, typeName;
};
// The table's codes in table order up to the last one of a drawable type (the others before
// it are listed too and drawn as lines).
std::vector<DrawCodeRow> DrawableCodeRows(const Code3DTable& table);
// Sorts rows ascending by column 0 (code), 1 (theme) or 2 (type) in the grid's cell order.
void SortCodeRows(std::vector<DrawCodeRow>& rows, int column);

// A snap point: a small box on a vertex that drawing snaps to.
struct SnapPoint {
    QString number;  // the point number, or "SnapPoly", "SnapLine", "SnapPipe" after a rebuild
    int owner = 0;   // position (from 1) of the owner in its list
    SnapOwnerKind kind = SnapOwnerKind::None;
    int vertex = 0;  // from 1 while drawing, from 0 after a rebuild
    DrawPoint at;
};
inline constexpr int snapPointCapacity = 99999;

// The scene's data a finish writes into.
struct DrawTarget {
    SceneModel& model;
    Code3DTable& table;
    SceneFrame frame; // a copy: drawing never widens the scene's frame
    SceneBuildSettings settings;
    const TerrainModel* terrain = nullptr;
    QStringList& inputList;
};

struct FinishResult {
    bool written = false;         // catalogue lines were appended and an object built
    QString message;              // shown to the user (a full object list)
    std::vector<ObjectRef> objects; // the objects built, in list order
    int firstLine = -1, lineCount = 0;
};

// The drawing state of the main window for the whole run (main thread only).
class DrawingState {
public:
    bool drawMode = false;
    QString drawCode = QStringLiteral("100");
    QString drawType = QStringLiteral("CUBE");
    std::vector<DrawPoint> buffer;
    double drawDeltaZ = 0; // height units, times heightFactor in the scene
    bool snapToGrid = false, snapToCloud = false;
    double cloudSnapDistance = 1;
    bool autoPick = false, triangulate = false;
    QString text = QStringLiteral("Tekst");
    int textSize = 10;        // percent
    double textRotation = 0;  // degrees
    QString lastPnr = QStringLiteral("0");
    int firstRecordLine = 0;
    std::vector<SnapPoint> snapPoints;
    bool showSnapPoints = false;

    // Adds a point (y raised by drawDeltaZ × heightFactor) and applies the completion rule of
    // the path; a plane's third point completes the rectangle first.
    Completion addPoint(DrawPoint p, float heightFactor, DrawPath path);
    // The last point placed; true when a target at (x, z) lies more than 0.01 from it in x or
    // z (or none was placed yet), so a key press there places a new point.
    bool targetMoved(float x, float z) const;
    const DrawPoint& lastPlacedPoint() const { return m_lastPlaced; }

    // Turns the buffer into catalogue lines and objects and empties it. Nothing when not
    // drawing or the buffer is empty. When the object's list has no room, or the object could
    // not be built from its lines, nothing is written (message says so for a full list).
    FinishResult finish(DrawTarget& target);

    // Rebuilds every snap point from the areas, lines and pipes of model (deleted ones left out).
    void resetSnapPoints(const SceneModel& model);

private:
    DrawPoint m_lastPlaced;
    bool m_placedAny = false;
};

// A point box of code at scene (x, y, z) in the Cube list, named by number, as a catalogue
// point would give it; an invalid ref when the list is full.
ObjectRef AddPointBox(SceneModel& model, const Code3DTable& table, const SceneBuildSettings& settings,
                      const QString& code, const QString& number, int firstRecordLine, DrawPoint at);

// The downhill walk from scene (x, z): among the 5 × 5 positions around the current one the
// lowest strictly below the previous height (the current position first, then dx outer and dz
// inner from −2 to 2) gets a box and becomes current; it stops when no position is lower, or
// the new height is within 0.01 of the previous one or of noData. The boxes' positions.
std::vector<DrawPoint> DownhillWalk(const std::function<float(float x, float z)>& height, float noData, float x,
                                    float z);

} // namespace kvp::viewer3d
