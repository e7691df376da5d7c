#pragma once
// Scene building: catalogue lines (the scene's inputList) become objects of the scene model
// by their codes' 3D code-table entries. Only point records (type 6) and texts (types 10 and
// 12) are read, through the suite's record parsers; every other line is skipped. Points are
// collected by object code until a geometry digit ends the object: "8" a closed figure, "9" a
// line, "0" a single point.
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/sceneframe.h"
#include "viewer3d/core/scenemodel.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kvp::viewer3d {

class TerrainModel;

struct SceneBuildSettings {
    QString axisOrder = QStringLiteral("NW");
    double startZ = 0;            // the height of texts without one, and of points without one
    bool showObjectCodes = false; // code texts on faces and planes
    bool loadEdges = false;       // face edges with polygons
    bool showEdges = false;
    float pointScale = 1;         // box size
    float defaultLineWidth = 1;
    double gridConvergence = 0;   // added to an eye point's turn
    double textExtrusion = 0.2;   // depth of 3D texts
    float dataHeightScale = 1;    // the "Data" height scaling: drawn heights of the data times this
    // objects39: the "Objekter" page's switches.
    bool checkCollisions = false; // point boxes collide with the camera
    bool wireModel = false;       // faces, planes and meshes drawn as their outlines
};

// What one build reports; the caller shows the messages.
struct SceneBuildResult {
    int64_t numDataRecords = 0;
    bool circleWarning = false;
    // "For mange objekter forsøgt indlæst." once for each list that filled up.
    std::vector<SceneKind> fullLists;
    // "Data kan ikke vises, Kode = <code> Linje: <n>" for each record that could not be read.
    QStringList errors;
    // Long lines split into several objects, unfinished objects left out.
    QStringList warnings;
};

inline const QString tooManyObjectsMessage = QStringLiteral("For mange objekter forsøgt indlæst.");

// The most points one object collects; a longer unterminated line goes on in a new object.
inline constexpr int maxObjectPoints = 9999;

class SceneBuilder {
public:
    // The frame's extents widen with the data when no terrain is given; terrain gives heights
    // to points without one inside the grid.
    SceneBuilder(SceneModel& model, Code3DTable& table, SceneFrame& frame, const SceneBuildSettings& settings,
                 const TerrainModel* terrain = nullptr);

    // Builds objects from lines and appends them to the model's lists (never removing any).
    SceneBuildResult build(const QStringList& lines);
    // Builds from lines[from..] only; the objects' source lines are their indices in lines (the
    // lines appended to the scene's input for an object drawn in the viewer).
    SceneBuildResult build(const QStringList& lines, int from);

    // The smallest and largest catalogue height met (world units).
    double dataMinHeight = 9999999, dataMaxHeight = -9999999;

private:
    struct Entry {
        bool found = false;
        int index = 0;
        bool textured = false;
    };
    struct RecordInHand; // the text fields of the record in hand
    struct Prefix;       // the first four hint fields, made only for a new object

    Entry lookup(const QString& code);
    bool textureExists(int index);
    bool finishFigure(const Entry& e, const Prefix& prefix, SceneBuildResult& r);
    bool finishLine(const Entry& e, const Prefix& prefix, SceneBuildResult& r);
    bool finishSingle(const Entry& e, const Prefix& prefix, const RecordInHand& rec);
    SceneObject* add(SceneKind kind, const Entry& e, const Prefix& prefix, bool withHint = true);
    const table_data_3d* entry(const Entry& e) const;

    SceneModel& m_model;
    Code3DTable& m_table;
    SceneFrame& m_frame;
    SceneBuildSettings m_settings;
    const TerrainModel* m_terrain;
    std::vector<SceneNode> m_buffer;
    QString m_previousCode;
    Entry m_previousEntry;
    bool m_hasPrevious = false;
    std::vector<signed char> m_textureKnown; // per slot: -1 unknown, 0 none, 1 exists
    bool m_full = false;
};

// The 3D code-table entry of an unknown code: a red box of theme "NAN".
table_data_3d UnknownCodeEntry(const QString& code);

} // namespace kvp::viewer3d
