// Plane geometry and angle units of the module library.
//
// Plane frame: a point is (x, y) in metres with x to the north and y to the east; a bearing
// is in radians from +x towards +y, in [0, 2*pi). Array arguments hold point i at index i-1
// of an x array and a y array; the order of the two arrays is part of each routine (note
// `offset_`, `cutlin_` and `tancir_` take y first). Only `frrad_` and `torad_` use the
// user's angle unit. The routines use the library's pi (3.14159265358979) from `siv1`.
// Status: 0 success, 1 two points that must differ coincide, 2 no solution.
#pragma once

#include <cstdint>

namespace kvp::modlib {

// True when the value lies within 0.0001 of -999.999.
bool miss_real_(double value);
// True when the value is -999.
bool miss_int_(int32_t value);

// Distance between (x1, y1) and (x2, y2).
double afstan_(double x1, double y1, double x2, double y2);
// Bearing from point 1 to point 2 in radians, [0, 2*pi); 0 and status 1 when they coincide.
double alfa_(double x1, double y1, double x2, double y2, int32_t& status);
// The point at `chainage` along the line from point 1 towards point 2 and `offset` at right
// angles, positive to the right. A missing offset is set to 0 in the caller's variable.
void ortogo_(double x1, double y1, double x2, double y2, double chainage, double& offset, double& x,
             double& y);
// Moves (y, x) by `distance` along `bearing` (radians). Note: y first.
void offset_(double& y, double& x, double bearing, double distance);
// Intersection of the line through points 1, 2 with the line through points 3, 4.
void intll_(const double* x, const double* y, double& xs, double& ys, int32_t& status);
// Foot of the perpendicular from point 3 on the line through points 1, 2; writes point 4.
void projp_(double* x, double* y, double& xp, double& yp);
// Circle through points 1 to 3; overwrites elements 1 and 4 of both arrays with the two
// chord midpoints.
void circle_(double* x, double* y, double& xc, double& yc, double& radius, int32_t& status);
// Corner cut of `cut_length` between the line through points 1, 2 and that through 3, 4.
void cutlin_(const double* y, const double* x, double cut_length, double& ya, double& xa, double& yb,
             double& xb, int32_t& status);
// Intersections of the line through points 1, 2 with the circle of `radius` about point 3;
// the first lies further along from point 1 towards point 2.
void intcl_(const double* x, const double* y, double radius, double& x1, double& y1, double& x2, double& y2,
            int32_t& status);
// Fillet of `radius` touching the line through points 1, 2 and that through 3, 4: the two
// touching points and the centre. The arrays are used as scratch and restored.
void tancir_(double* y, double* x, double radius, double& t1y, double& t1x, double& t2y, double& t2x,
             double& cy, double& cx, int32_t& status);
// Polar reduction of one observation (angles in radians): the point's x, y and height. The
// folded zenith angle and the horizontal distance are written back into the caller's
// `zenith_angle` and `slope_distance`.
void polret_(double station_x, double station_y, double station_height, double& slope_distance,
             double& zenith_angle, double horizontal_direction, double eccentricity_along,
             double eccentricity_across, double instrument_height, double target_height, double orientation,
             double& x, double& y, double& height);
// Radians to the settings' angle unit (not brought into any range). "RAD" counts half a
// turn as 1; "360 GMS" is the packed form d + m/100 + s/10000.
double frrad_(double angle);
// The settings' angle unit to radians; a negative result gets 2*pi added once.
double torad_(double angle);

} // namespace kvp::modlib
