#pragma once
// The angle formats of geographic coordinates in the transformation program:
//   "GMS" degrees, minutes and seconds written DDDMMSS.sss (561347.604 is 56°13'47.604")
//   "GM"  degrees and minutes written DDDMM.mmm
//   "G"   decimal degrees (also any other text)
// The small 1e-10 added before each cut keeps a value such as 56.999999999 from losing a
// whole minute or degree to the binary representation.
#include <QString>

namespace kvp::trans {

// A value written in the angle format, in radians.
double AngleFormatToRad(double x, const QString& format);
// Radians written in the angle format (one number, as the catalogue lines hold it).
double RadToAngleFormat(double x, const QString& format);

// Radians as whole degrees, whole minutes and seconds.
struct DegMinSec {
    double degrees = 0, minutes = 0, seconds = 0;
};
DegMinSec RadToDegMinSec(double x);
// Radians as whole degrees and decimal minutes (seconds 0).
DegMinSec RadToDegMin(double x);

} // namespace kvp::trans
