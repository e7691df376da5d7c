#pragma once
// Saving the scene model as a point catalogue: the header, then each list in a fixed order
// as point records (type 6) and text records (types 10 and 12), positions back in catalogue
// coordinates (ScreenToWorld). Objects read from a catalogue keep their point numbers,
// origins and extra values; a node without a number gets the next one of a running number.
// Faces with holes and meshes are written as the very lines they were read from. Deleted
// objects, and hidden ones unless asked, are left out; so are what the build made by itself
// (face edges, code texts, the back of a plane).
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/sceneframe.h"
#include "viewer3d/core/scenemodel.h"
#include "viewer3d/core/startup.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

namespace kvp::viewer3d {

struct SceneSaveOptions {
    QString axisOrder = QStringLiteral("NW");
    bool saveInVisible = true;
    QString job, journal, initials; // the header's second line
    QDate date;                     // null: today
    QTime time;                     // null: now
};

// " 8 1==> Kvp 3D" padded to 30, " , Katalog oprettet: <date>,<time>".
QString SceneHeaderLine1(const QDate& date, const QTime& time);

// The catalogue lines of the scene. inputList: the lines the scene was built from (for the
// lines copied unchanged).
QStringList SceneCatalogueLines(const SceneModel& model, const Code3DTable& table, const SceneFrame& frame,
                                const QStringList& inputList, const SceneSaveOptions& options);

// Writes the lines to name: through a temporary file that then takes the name, the old file
// kept as its ".bak". False (the old file untouched) when it cannot be written; message then
// says why.
bool WriteSceneCatalogue(const QString& name, const QStringList& lines, QString& message);

// The ten lines of a start-up file that reopens the scene: project folder, terrain, drape
// picture, point file, start x and y, start height, the two box sides, the 3D code table.
QStringList SceneSetupLines(const StartValues& start);

} // namespace kvp::viewer3d
