#pragma once
// Transverse Mercator inverse (plane coordinates to latitude and longitude) and its UTM
// wrapper. Angles are radians. The unit holds one set of projection parameters, replaced by
// each set-up; every UtmToGeodetic call sets them anew.

#include <QString>

namespace kvp::viewer3d {

// Stores the projection parameters and derives the meridian-arc coefficients. lon0 is
// brought into (-pi, pi]. No argument is checked.
void SetTransverseMercator(double a, double f, double lat0, double lon0, double falseEasting,
                           double falseNorthing, double scale);

double MeridianArc(double lat);
double PrimeVerticalRadius(double lat);
double MeridianRadius(double lat);

// The inverse with the parameters of the last set-up; longitude in [-pi, pi].
void TransverseMercatorToGeodetic(double easting, double northing, double& lat, double& lon);

// Result codes of UtmToGeodetic (single values, the last failed check decides).
enum UtmResult {
    utmOk = 0,
    utmEastingError = 4,   // easting outside 100000..900000
    utmNorthingError = 8,  // northing outside 0..10000000, or latitude outside -80.5..84.5 degrees
    utmZoneError = 10,     // zone outside 1..60
    utmHemisphereError = 20, // hemisphere neither "N" nor "S"
};

// UTM (GRS80/WGS84 ellipsoid) to latitude and longitude. Zone, hemisphere and easting
// failures return at once without coordinates; a latitude out of range gives
// utmNorthingError with the computed coordinates handed back.
int UtmToGeodetic(int zone, const QString& hemisphere, double easting, double northing, double& lat,
                  double& lon);

} // namespace kvp::viewer3d
