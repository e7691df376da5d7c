#pragma once
// Services of the 3D viewer: the sun's position for a date, time and place, UTM to geographic
// for the scene, and small helpers for hints, polygons, planes, kernels and world files.
// Angles are degrees unless said otherwise.
#include "common/data/suitestate.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>


namespace kvp::viewer3d {

double CosDeg(double deg);
double SinDeg(double deg);
double TanDeg(double deg);

// 1 January is 1.
int DayOfYear(const QDate& date);
// Hours the sun runs ahead of the clock on day n.
double EquationOfTime(int n);
// Hours of a time-zone list item ("GMT+01:00 ...", "GMT-03:30 Newfoundland" gives -3.5).
double TimeZoneOffset(const QString& zone);

struct SunResult {
    double azimuth = 0;  // from north, clockwise, 0..360
    double altitude = 0; // above the horizon
    std::array<double, 3> direction{}; // cos and sin of the azimuth; the third is unused
};
// Day n, zone offset z hours, clock time t hours, latitude, longitude (east positive).
SunResult SunPosition(int n, double zoneHours, double clockHours, double lat, double lon);

// UTM of the project (zone and hemisphere of s) to latitude and longitude in degrees; the
// UtmToGeodetic code (0 when the values mean something).
int transFormToGeo(double northing, double easting, double& lat, double& lon, const SuiteTables& s = suite());
// The grid convergence in degrees at a point of the project's UTM zone.
double GridConvergence(double northing, double easting, const SuiteTables& s = suite());

// The index-th "|"-separated field of text (from 0); empty when there is none.
QString getFromHint(const QString& text, int index);
// text with its index-th field replaced (missing fields are added empty).
QString SetHintField(const QString& text, int index, const QString& value);

// Even-odd rule over the first count vertices (at most 10000), the ring closed.
bool PointInPolygon(int count, const std::vector<double>& first, const std::vector<double>& second,
                    double x, double y);

using Vec3 = std::array<double, 3>;
// The four corners of a w by h plane at p spanned by b (height) and a x b (width), last first.
std::array<Vec3, 4> PlaneCorners(const Vec3& p, const Vec3& a, const Vec3& b, double w, double h);

// A size by size Gaussian kernel (size made odd) whose entries sum to 1, row by row.
std::vector<double> GaussKernel(int& size, double sigma);

// The world-file name of a picture: ".JPG" gives ".jgw", ".tif" gives ".tfw"; the name (not
// its folder) lower-cased.
QString WorldFileName(const QString& picture);
// Writes the world file of a picture of columns cells over width units whose upper-left corner
// is (left, top). True when it was written.
bool WriteWorldFile(const QString& picture, int columns, double width, double left, double top,
                    const SuiteTables& s = suite());

} // namespace kvp::viewer3d
