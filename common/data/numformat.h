#pragma once
// Number formatters of the suite's files and lists, printf-style "%<width>.<decimals>f" and
// "%<width>d" with "." as decimal mark whatever the locale. A value that has no value
// (IsUndef, IsUndefInt) is written as dashes of the field's width.
//
// The fixed-width formatters take their decimals from the project's working values in
// suite() (SuiteTables::coordDecimals etc., filled from tovr.par). Decimals outside 0..18
// are taken as the nearer bound (a double carries no more digits), a negative width as 0.
#include <QString>

#include <cstdint>

namespace kvp {

// Coordinate (metres, or degrees under "GEO"): "%12.<coordDecimals>f", or
// "%12.<geoDecimals>f" when the coordinate system is "GEO"; undefined gives 12 dashes.
QString FormatCoord(double x);
// Geographic coordinate in degrees: "%12.<geoDecimals>f"; 12 dashes when undefined.
QString FormatGeo(double x);
// Height in metres: "%12.<heightDecimals>f"; 12 dashes when undefined.
QString FormatReal12(double x);
// Height in metres: "%12.<heightDecimals>f"; "0.0" when undefined.
QString FormatReal12Zero(double x);
// Distance in metres: "%9.<distanceDecimals>f"; 9 dashes when undefined.
QString FormatReal9(double x);
// Angle in the project's angle unit: "%8.<angleDecimals>f"; 8 dashes when undefined.
QString FormatReal8(double x);
// Instrument or prism height in metres: "%6.<instrHeightDecimals>f"; 6 dashes when undefined.
QString FormatReal6(double x);

// "%<width>.<decimals>f"; width dashes when undefined.
QString FormatRealWD(int width, int decimals, double x);
// "%<width>d"; width dashes when undefined.
QString FormatInt(int32_t n, int width);
// "%<width>.<decimals>f" with blanks trimmed, but only the whole part of x when its fraction
// is smaller than 10^-decimals ("12" for 12.0004 with 3 decimals); with 0 decimals the
// rounded whole number ("13" for 12.6); "-" when undefined.
QString FormatRealTrim(int width, int decimals, double x);
// n in decimal; "-" when undefined.
QString IntOrDash(int32_t n);

// x in fixed notation with at least minDecimals decimals, and more where it takes them to read
// back as the same double (575000.03125 with 3 decimals is "575000.03125", not "575000.031").
// For files whose readers need the value itself: never dashes, and no blanks.
QString FormatRealExact(double x, int minDecimals);
// The same for a 4-byte real: the digits that read back as the same float (0.000005f with 3
// decimals is "0.000005", 0.0625f "0.0625", 2.0f "2.000").
QString FormatFloatExact(float x, int minDecimals);

} // namespace kvp
