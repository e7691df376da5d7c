/*
 * Resizing recomputes two sides of the rectangle from the kept corner, and the turn is rounded to
 * the nearest degree.
 */
#include "editor/calc/core/picturesize.h"

#include <cmath>
#include <numbers>

namespace kvp {

view_type resizedPictureRect(view_type rect, double width, double height) {
    rect.xmin = rect.xmax - width;
    rect.ymax = rect.ymin + height;
    return rect;
}

int pictureRotationDegrees(const view_type& rect) {
    return int(std::lround(rect.rot * 180.0 / std::numbers::pi));
}

} // namespace kvp
