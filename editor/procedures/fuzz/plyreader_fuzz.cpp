// Fuzz target of the PLY mesh reader: the bytes become the file, and the mesh read goes
// into a drawing and out again as points and faces.
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/meshimport.h"
#include "editor/procedures/plyreader.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <cstdint>
#include <memory>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QString file = fuzz::input_file("mesh.ply", data, size);
    auto d = std::make_unique<DrawingState>();
    MeshImport mesh = readPlyMesh(file);
    storeImportedMesh(*d, std::move(mesh));
    fitViewToDrawingAndMesh(*d);
    addCloudPoints(*d);
    (void)addFacesAsObjects(*d);
    return 0;
}
