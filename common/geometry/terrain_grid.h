#pragma once
// The terrain grid: a regular raster of heights over a rectangle of the project's plane
// coordinates, read from an ESRI ASCII grid (.asc), from such a grid inside a zip archive (.zip,
// read through GDAL's /vsizip/) or from a single-band 32-bit float GeoTIFF (.tif), queried by
// bilinear interpolation and written back as an ASCII grid or a GeoTIFF. GDAL does all GeoTIFF
// and zip access.
//
// Coordinates: originX, OriginY are the easting and northing of the lower-left corner; pts[r][c]
// is the height at (originX + c·cellsize, OriginY + r·cellsize), row 0 the southernmost. pts
// holds one row and one column more than the data, filled with the no-data value.
//
// The readers are safe for damaged files: a header that is not numbers, sizes that are not
// positive or cannot be allocated, a file that ends before its last value, all give a status and
// leave the grid as it was.
#include <QString>

#include <limits>
#include <vector>

namespace kvp {

// The no-data value that the writers put into saved files; the terrain commands set it (to the
// grid's null, normally) before they save.
extern double gridNoData;

enum class GridStatus {
    Ok,
    OpenFailed,    // the file (or the archive's grid entry) cannot be opened
    WrongDataType, // a GeoTIFF whose band 1 is not 32-bit float
    BadHeader,     // a header value is not a number, or a size or cell size is not positive
    TooLarge,      // more cells than can be held
    Truncated,     // the file ends before width × height values
    BadValue,      // a height that is not a number
    WriteFailed,   // the file cannot be created or written
    SizeMismatch,  // saveTiffFile into a GeoTIFF of another size
};

// A Danish text for a failed load or save of the file; empty for Ok.
QString GridStatusMessage(GridStatus status, const QString& file);

// The most cells a grid may hold (a bound on what a damaged header can make us allocate).
inline constexpr long long maxGridCells = 1LL << 29;

class TGrd {
  public:
    std::vector<std::vector<float>> pts; // heights [row][column], row 0 the southernmost
    int height = 0;                      // rows
    int width = 0;                       // columns
    int heightDiv2 = 0, widthDiv2 = 0;
    float maxz = -std::numeric_limits<float>::infinity(); // highest height loaded (no-data left out)
    float minz = std::numeric_limits<float>::infinity();  // lowest height loaded (no-data left out)
    float null = 0;                                       // the grid's no-data value
    // False for an ASCII grid without a NODATA line: null is then 0 but no height is no-data.
    bool hasNull = true;
    float cellsize = 0; // map units
    double originX = 0; // lower-left corner, easting
    double OriginY = 0; // lower-left corner, northing
    bool box = false;   // not used by the grid itself
    // The box that LoadfromfileBox loads, set by the caller: outXMin, outXMax along the
    // northing, −outYMax, −outYMin along the easting (internal coordinates of the drawing).
    double outXMin = 0, outXMax = 0, outYMin = 0, outYMax = 0;
    int outHeight = 0, outWidth = 0;       // rows and columns of the loaded box
    double outOriginX = 0, outOriginY = 0; // lower-left corner of the loaded box
    QString fname;                         // the file the grid was loaded from
    QString Proj;                          // projection text (not filled by the grid)

    // widthI × heightI cells with the given corner and cell size, all zValue.
    void CreateBase(int widthI, int heightI, double originXI, double originYI, float cellSizeI, float zValue);

    // Loads a whole grid by the file's extension: ".tif" GeoTIFF, ".zip" the archive's entry
    // "<archive name>.asc", anything else an ASCII grid. Failures are logged and leave the grid
    // unchanged.
    GridStatus Loadfromfile(const QString& filename);
    // Loads the part of the grid inside the box fields; height, width and the corner become
    // those of the box.
    GridStatus LoadfromfileBox(const QString& filename);

    // Height at northing AY, easting AX by bilinear interpolation of the four surrounding
    // samples; the undefined real (−999.999) outside the samples or when any of the four is
    // no-data.
    double getTerrainZ(double AY, double AX) const;

    // True when a stored height is no-data (equal to null within 1e-5, or not finite).
    bool IsNoData(float v) const;

    // ESRI ASCII grid: header, then the rows from the northernmost, heights with the project's
    // height decimals as plain numbers. The corner and cell size have the project's coordinate
    // decimals and more where they need them to read back the same. CR LF line ends; the old
    // file is replaced only when the whole grid has been written. BadHeader (nothing written)
    // when the header would not read back as this grid's (a cell size that is not positive, a
    // corner that is not a number).
    GridStatus savefile(const QString& filename) const;
    // Writes the heights into band 1 of an existing GeoTIFF of the same size.
    GridStatus saveTiffFile(const QString& filename) const;
    // Creates a new single-band 32-bit float GeoTIFF with the grid's georeferencing, the
    // project's reference system (TextToEpsg of coordSystem and utmZone; none when the system has
    // no EPSG code PROJ knows) and gridNoData as the band's no-data value.
    GridStatus saveNewTiffFile(const QString& fileName) const;
};

// Size, georeferencing and no-data value of any raster GDAL can open.
struct RasterInfo {
    bool ok = false;
    int width = 0, height = 0, bandCount = 0;
    QString projection;    // the dataset's projection text (WKT)
    double cellSize = 0;   // geotransform[1]
    double cellHeight = 0; // |geotransform[5]|, the cell size when it is 0
    double lowerLeftX = 0; // geotransform[0]
    double lowerLeftY = 0; // geotransform[3] − height · cell height
    double noData = 9999;  // band 1's no-data value, 9999 when it has none
    bool hasNoData = false;
    QString driver; // the driver's long name
};
RasterInfo GetRasterInfo(const QString& name);

} // namespace kvp
