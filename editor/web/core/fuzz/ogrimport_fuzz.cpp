// The OGR import of a GeoJSON or GML byte string (the first byte chooses): every layer read
// into a fresh drawing.
#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"
#include "editor/web/core/ogrutil.h"

#include <cpl_vsi.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char* name = (data[0] & 1) ? "/vsimem/kvp_fuzz.gml" : "/vsimem/kvp_fuzz.json";
    VSILFILE* f = VSIFileFromMemBuffer(name, const_cast<GByte*>(data + 1), vsi_l_offset(size - 1), FALSE);
    if (!f) return 0;
    VSIFCloseL(f);
    kvp::resetDrawing();
    kvp::suite().coordSystem = QStringLiteral("UTM");
    bool ok = false;
    const QString ds = QString::fromLatin1(name);
    for (const QString& layer : kvp::ogr::getShapeLayers(ds, ok)) {
        kvp::ogr::ImportOptions o;
        o.code = QStringLiteral("100");
        o.infoLines = true;
        kvp::ogr::getShapeFile(kvp::drawing(), ds, layer, o);
        kvp::ogr::getShapeFields(ds, layer);
    }
    VSIUnlink(name);
    kvp::resetDrawing();
    return 0;
}
