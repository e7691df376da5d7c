#pragma once
// The picture-size edit of a background picture: its placement rectangle takes a new width
// and height about its corner (xmax, ymin), which stays where it is.
#include "common/data/records.h"

namespace kvp {

// xmin := xmax − width, ymax := ymin + height; rot unchanged.
view_type resizedPictureRect(view_type rect, double width, double height);
// The rectangle's turn (radians) as whole degrees.
int pictureRotationDegrees(const view_type& rect);

} // namespace kvp
