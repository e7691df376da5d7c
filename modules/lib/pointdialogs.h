// The console dialogues of a construction: a number, a point (by number or by coordinates),
// a line of two points, a circle, and the store of a constructed point in the point list with
// the dialogue for a number already there. Key codes: 0 typed, 1 to 4 the special keys; every
// dialogue returns when the console has nothing but ENTER (key code 4) to give.
#pragma once

#include <cstdint>

#include "modules/lib/text.h"

namespace kvp::modlib {

// value 0 unless a single number was answered; key: 2, 3 or 4 when the question was left,
// else the status of the read after the number.
void askreal_(CText prompt, double& value, int32_t& key);
// A point number or a coordinate pair (the number is then `missing_text`); key 5 for "-",
// 1 to 4 when the question was left.
void askpkt_(Text point_number, double& y, double& x, CText prompt, int32_t& key);
void asklin_(Text number_1, Text number_2, double& y1, double& x1, double& y2, double& x2, CText name,
             int32_t& key);
void askcir_(Text centre_number, double& y, double& x, double& radius, CText name, int32_t& key);
// Stores the point (y, x; the height kept, or averaged with the points of that number) under
// the number answered; the number and code come back as stored, or as `missing_text`.
void putpkt_(Text point_number, Text point_code, double& y, double& x, double& h, int32_t& key);

} // namespace kvp::modlib
