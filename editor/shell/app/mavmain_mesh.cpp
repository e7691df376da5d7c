// Triangle meshes: importing a PLY or OBJ file into the mesh store that the map shows over the
// drawing, and turning the stored mesh into points or into closed faces.
#include "common/data/filekinds.h"
#include "common/data/projectfolder.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/meshimport.h"
#include "editor/procedures/objreader.h"
#include "editor/procedures/plyreader.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace kvp {

// Adds the menu entries for bringing a triangle mesh in from a PLY or OBJ file and for turning the
// stored mesh into drawing data. An import asks for a file, reads it into a MeshImport and hands
// that to importMesh, which stores it in the drawing state, refits the view and redraws. The two
// conversions work later on what the import left there: Punkter needs importVertices, Flader needs
// importFaces, and each ends quietly when its list is empty.
void TMavMainForm::buildMeshEntries() {
    QMenu* special = topMenu(menuBar(), "&Special");
    QMenu* import = subMenuOrNew(special, "&Import");
    import->addAction(QStringLiteral("&Ply 3D - Beta"), this, &TMavMainForm::Ply3D1Click);
    import->addAction(QStringLiteral("&Obj 3D - Beta"), this, &TMavMainForm::Obj3D1Click);
    QMenu* convert = subMenuOrNew(special, "Konvertér til Punkter/flader");
    convert->addAction(QStringLiteral("Punkter"), this, &TMavMainForm::Punkter1Click);
    convert->addAction(QStringLiteral("Flader"), this, &TMavMainForm::Flader1Click);
}

// Gives no value both when the dialog is cancelled and when the chosen name doesn't exist on disk,
// so the callers end without a message in either case.
std::optional<QString> TMavMainForm::chooseMeshFile(const QString& title) {
    QString name;
    SuiteFileDialog dialog;
    dialog.title = title;
    dialog.kind = kind3DSymbol;
    if (!SelectSuiteFile(name, dialog) || !QFileInfo::exists(name)) return std::nullopt;
    return name;
}

void TMavMainForm::importMesh(MeshImport&& mesh) {
    DrawingState& d = drawing();
    if (!mesh.error.isEmpty()) {
        dialogServices().ShowErrorUnsilenced(mesh.error);
        return;
    }
    // Read before the move below, since the mesh gives up its contents to storeImportedMesh and
    // must not be used afterwards.
    const int skipped = mesh.skippedFaces;
    storeImportedMesh(d, std::move(mesh));
    renderer.settings.meshCode = d.curPkode;
    fitViewToDrawingAndMesh(d);
    // Only a mesh above the limit marks the cells outdated: 5001 vertices do, 5000 don't.
    if (d.importVertices.size() > 5000) d.cellsOutdated = true;
    plotpunkter(0);
    if (skipped > 0) dialogServices().ShowError(skippedFacesMessage(skipped));
}

void TMavMainForm::Ply3D1Click() {
    if (machine.checkDrawing()) return;
    const std::optional<QString> file = chooseMeshFile(QStringLiteral("Indlæs Ply 3D-data (*.ply)"));
    if (!file) return;
    importMesh(readPlyMesh(*file));
    LogWrite(QStringLiteral("<< Ply "));
}

void TMavMainForm::Obj3D1Click() {
    if (machine.checkDrawing()) return;
    const std::optional<QString> file = chooseMeshFile(QStringLiteral("Indlæs Obj 3D-data (*.obj)"));
    if (!file) return;
    importMesh(readObjMesh(*file));
}

void TMavMainForm::Punkter1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    // Tested before the undo copy, so an empty mesh store neither costs an undo step nor changes
    // the current function name.
    if (d.importVertices.empty()) return;
    machine.FunctionText = QStringLiteral("Punkter");
    d.commandName = machine.FunctionText;
    copyUndoData(d, machine.FunctionText);
    addCloudPoints(d);
    markBlocksOutdated(d);
    plotpunkter(0);
}

void TMavMainForm::Flader1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    if (d.importFaces.empty()) return;
    machine.FunctionText = QStringLiteral("Flader");
    d.commandName = machine.FunctionText;
    copyUndoData(d, machine.FunctionText);
    const int skipped = addFacesAsObjects(d);
    markBlocksOutdated(d);
    plotpunkter(0);
    // Faces that could not be made into objects are counted and reported in one message, after the
    // redraw.
    if (skipped > 0) dialogServices().ShowError(skippedFacesMessage(skipped));
}

} // namespace kvp
