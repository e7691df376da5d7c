// Fuzz target of the binary glTF model reader: the bytes become a .glb file, which is read; a
// model read has a finite extent.
#include "platform/fuzz/qt_fuzz_support.h"
#include "viewer3d/scene/assimpmodel.h"

#include <osg/ComputeBoundsVisitor>

#include <cstdint>

using namespace kvp;
using namespace kvp::viewer3d;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QString file = fuzz::input_file("fuzz.glb", data, size);
    if (osg::ref_ptr<osg::Node> model = ReadAssimpModel(file)) {
        osg::ComputeBoundsVisitor bounds;
        model->accept(bounds);
        fuzz::expect(bounds.getBoundingBox().valid(), "a model read has an extent");
    }
    return 0;
}
