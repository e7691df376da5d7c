#pragma once
// Typing the next point of an object instead of clicking it (the drawing pop-up's "&Indtast",
// "Indtast &dx,dy,dz" and "Vi&nkel, afstand"): as coordinates, as offsets from the last point,
// or as an angle and a distance; with the right-angle lock, as the distance of the square
// construction. The values are shown and typed in the project's axis order; the dialogs come
// pre-filled from the pointer's position, so that confirming them places the point under the
// pointer. A typed point is numbered, coded and linked as a clicked one; it is not snapped.
#include <QPoint>

namespace kvp {

class NewObjectCommand;

// Offsets ("Forskydning": dX, dY, dZ) or angle and distance ("Vinkel/afstand").
enum class RelativeEntry { Offsets = 1, AngleDistance = 2 };

// "&Indtast" with the pointer at `mouse` (canvas pixels): in state 2 the next point; in a state
// without keyboard entry the error "Indtastning ikke understøttet".
void enterTypedPoint(NewObjectCommand& c, QPoint mouse);
// "Indtast &dx,dy,dz" and "Vi&nkel, afstand": the next point relative to the last one, once
// the object has a point (otherwise nothing).
void enterRelativePoint(NewObjectCommand& c, RelativeEntry kind, QPoint mouse);

} // namespace kvp
