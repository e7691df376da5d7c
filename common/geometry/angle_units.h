#pragma once
// Angle units of the project: angles are computed in radians and typed and shown in the
// project's unit.
#include <string_view>

namespace kvp {

enum class AngleUnit {
    Gon,     // "400 GON": 400 to the full circle (the default)
    Degrees, // "360 GRAD": decimal degrees
    Dms,     // "360 GMS": degrees written dd.mmss (12.3045 is 12° 30' 45")
    Radians, // "RAD"
};

// The unit named by a settings text, recognised by substring as the settings files write it:
// "360 GMS" → Dms, "360 GRAD" → Degrees, "RAD" → Radians, anything else → Gon.
AngleUnit ParseAngleUnit(std::string_view text);

// The settings text of a unit: "400 GON", "360 GRAD", "360 GMS" or "RAD".
std::string_view AngleUnitText(AngleUnit unit);

// An angle in the given unit to radians. A negative result has 2π added once; there is no
// other reduction (500 gon gives 5π/2).
double AngleToRad(double a, AngleUnit unit);

// Radians to the given unit, without wrapping (a negative angle stays negative).
// In Dms the result is dd.mmss with the seconds' fraction in the following decimals.
double RadToAngle(double r, AngleUnit unit);

// The same in the project's current unit (suite().angleUnit, see CurrentAngleUnit()).
double AngleToRad(double a);
double RadToAngle(double r);

} // namespace kvp
