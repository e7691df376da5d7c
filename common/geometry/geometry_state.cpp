#include "common/geometry/geometry_state.h"

#include "platform/debuglog.h"

#include <QString>

namespace kvp {

GeometryState& geometryState() {
    static GeometryState state;
    return state;
}

void ResetGeometryState() {
    geometryState() = GeometryState{};
}

void GeometryLog(const std::string& text) {
    const auto& sink = geometryState().logWrite;
    if (sink)
        sink(text);
    else
        platform::logWrite(QString::fromStdString(text));
}

} // namespace kvp
