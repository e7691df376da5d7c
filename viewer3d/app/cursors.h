#pragma once
// The scene view's cursors 1 to 5: fly, pan, eye, info, draw.
#include <QCursor>

#include <array>
#include <functional>

namespace kvp::viewer3d {

enum class ViewerCursor { Fly, Pan, Eye, Info, Draw };
std::array<QCursor, 5> viewerCursors();

} // namespace kvp::viewer3d
