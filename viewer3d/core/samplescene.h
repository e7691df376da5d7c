#pragma once
// The sample scene shown when the viewer starts without a point file: a 4 by 6 box of
// height 3 (bottom, four walls and top of code 140), a ridge line of code 201 at height 4.5
// and six single points of code 102 at the top corners and the ridge ends, as 34 point lines.
#include <QStringList>

namespace kvp::viewer3d {

QStringList SampleSceneLines();

} // namespace kvp::viewer3d
