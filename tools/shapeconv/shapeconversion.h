#pragma once
// The two shape converters of the suite, shp2kvp (shape files to a point catalogue) and
// kvp2shp (a point catalogue to a shape file), as functions the programs and the tests call.
// They go through GDAL's Shapefile driver.
//
// Axes: the catalogue's first coordinate is shape X and its second shape Y; "Ombyt X & Y"
// exchanges the two, and the sign changes act on the catalogue's first and second coordinate.
// kvp2shp changes the signs and then exchanges, shp2kvp exchanges and then changes the signs,
// so a file written and read back with the same flags keeps its coordinates.
//
// Codes are of the code system with "." (base "." geometry digit): 0 a single point, 1 a
// vertex, 9 the last vertex of a line, 8 the last vertex of an area's outer ring and 6 the
// last vertex of an inner ring (inner rings come before their outer ring).
//
// Attributes: kvp2shp writes PKTNR, KODE and Z (and ORIGIN when asked) into the dBase file,
// TEKST, VINKEL and STR for texts; shp2kvp, when asked to read attributes, takes a point's
// number, height and origin from PKTNR, Z and ORIGIN and writes every other attribute as an
// info line " 8 <name>: <value>" after the feature's first point.
#include <QString>
#include <QStringList>

#include <optional>

namespace kvp::shapeconv {

// The programs' exit codes.
enum ExitCode : int {
    exitOk = 0,
    exitBadArguments = 1,
    exitInputUnreadable = 2,
    exitOutputUnwritable = 3,
};

// The shape types kvp2shp writes, by the number its command line passes.
enum class ShapeType : int {
    Point = 1,
    PointZ = 2,
    Arc = 7,
    ArcZ = 8,
    Polygon = 10,
    PolygonZ = 11,
    Text = 20,
};

struct ShapeToCatalogue {
    QString shapeFile;
    QString catalogue; // appended to when it exists
    int code = 100;    // the base code of the file's points
    bool swap = false;
    bool attributes = false;
    bool sign1 = false, sign2 = false;
};

struct CatalogueToShape {
    QString catalogue;
    QString shapeFile; // replaced with its sibling files when it exists
    ShapeType type = ShapeType::Point;
    bool swap = false;
    bool dbase = true;  // write the dBase file (without it the .dbf is left out)
    bool origin = false; // ORIGIN among the attributes
    bool sign1 = false, sign2 = false;
};

struct Outcome {
    int exitCode = exitOk;
    QString message; // what went wrong, for standard error
    int records = 0; // points written (shp2kvp) or features written (kvp2shp)
};

// The command lines: shape file, catalogue, code, and the flags "Ombyt", "Indlæs attribut-data",
// "Skift fortegn" 1 and 2, each "1" or "0"; and catalogue, shape file, type number, and the
// flags "Ombyt", "Dan dBase-fil", "Oprindelse som attribut", "Skift fortegn" 1 and 2. nullopt,
// with error set, when the list does not fit.
std::optional<ShapeToCatalogue> ParseShp2KvpArguments(const QStringList& arguments, QString& error);
std::optional<CatalogueToShape> ParseKvp2ShpArguments(const QStringList& arguments, QString& error);

Outcome ConvertShapeToCatalogue(const ShapeToCatalogue& job);
Outcome ConvertCatalogueToShape(const CatalogueToShape& job);

// A program's whole run: the arguments without the program name; the message, if any, goes to
// standard error. Gives the exit code.
int RunShp2Kvp(const QStringList& arguments);
int RunKvp2Shp(const QStringList& arguments);

} // namespace kvp::shapeconv
