#include "common/geometry/geometry_state.h"

#include "common/data/suitestate.h"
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

AngleUnit CurrentAngleUnit() {
    // Angle conversions run in tight loops; the settings text changes rarely. Main thread only,
    // like every user of the suite state.
    static QString cachedText = QStringLiteral("400 GON");
    static AngleUnit cachedUnit = AngleUnit::Gon;
    const QString& text = suite().angleUnit;
    if (text != cachedText) {
        cachedUnit = ParseAngleUnit(text.toStdString());
        cachedText = text;
    }
    return cachedUnit;
}

} // namespace kvp
