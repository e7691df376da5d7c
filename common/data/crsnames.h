#pragma once
// Coordinate-system names of the suite's files ("DKTM2", "UTM" with a zone, "S34J", "LOK",
// "EPSG:25832" ...): their axis order and their EPSG codes for the GDAL and PROJ calls.
//
// Some names map to codes that the installed PROJ database lacks (S34J, S34S, S45B and their
// 10160/10250/10254, the 34003/34005/45001 of TextToEpsg); they are returned as they stand
// here, and the reference-system layer reports them as unsupported.
#include <QString>

namespace kvp {

// Axis order of a system: which plane coordinate a file gives first.
//   "NE": northing first, then easting ("UTM", "KP2000J", "EPSG:25832", "GEO" ...).
//   "EN": easting first, then northing ("DKTM1".."DKTM4", "FOTM", "PSEUDO-MERCATOR" ...).
//   "NW": the local systems, every other name (also "EPSG:4326", "LOK").
// The name is compared exactly as given (upper case): "utm" is a local system here.
QString AxisOrderOf(const QString& systemName);

// EPSG code of a system as text ("EPSG:25832"), or "-" when the name has none. The name is
// upper-cased first; zone is the UTM zone text (tovr.par entry 240), compared untrimmed: only
// "31", "32", "33" (ETRS89) and "24", "29" (WGS 84) are known. A name containing "EPSG" is
// returned upper-cased as it stands.
QString TextToEpsg(const QString& systemName, const QString& zone);

// EPSG code of a system given by name, datum and height system, as an integer. name and
// datum compare in lower case, heightSystem as given ("dvr90"). Names are matched first
// ("utm32n" 25832, "dktm2" 4094, "epsg:25833" 25833 ...), then datum "ed50" and height system
// "dvr90" override for UTM 32/33, "geo" and DKTM1..4. A name that matches nothing, or an
// "epsg" name without a number after its ":", leaves code as the caller set it.
void EpsgCodeOf(const QString& systemName, const QString& datum, const QString& heightSystem, int& code);

} // namespace kvp
