#pragma once
// Records of the user's web services (map, coverage, tile and feature services) and of the
// files downloaded from them. Text fields hold the values as written in the list files;
// numeric limits (maxWidth, minScale, ...) are kept as text. Bounding boxes are reals in the
// service's reference system.
#include <QString>

#include <array>
#include <cstdint>

namespace kvp {

struct WMS_Type {
    QString Navn, URL, GetMapURL, loginString, passwordString, Wmtver, RefSys, ServiceName, Layers, Styles,
        format, maxWidth, maxHeight, minScale, maxScale, imageType;
    double maxx = 0, maxy = 0, minx = 0, miny = 0;
    bool Transparent = false, useTiles = false, sepLayers = false, queryable = false;
    int32_t infoFormat = 0;
    bool Aktiv = false;
    QString fileName;
    bool ok = false;
};

struct WCS_Type {
    QString Navn, URL, loginString, passwordString, Wmtver, RefSys, ServiceName, Layers, Styles, format,
        maxWidth, maxHeight, minScale, maxScale, CellSize, imageType;
    double maxx = 0, maxy = 0, minx = 0, miny = 0;
    bool Aktiv = false;
};

struct WFS_Type {
    QString Navn, URL, DescribeFeatureTypeURL, GetFeatureURL, loginString, passwordString, Wmtver, RefSys,
        ServiceName, Layers, GeomFields, minScale, maxScale, maxFeatures, extraParams;
    bool simpleFilter = false, noFilter = false, Aktiv = false, d3 = false, FnameToCode = false,
         sepLayers = false;
    QString kode;
};

// Tile matrices are indexed 0 to 20.
struct WMTS_Type {
    static constexpr int matrixCount = 21;
    QString Navn, URL, loginString, passwordString, Wmtver, RefSys, ServiceName, Layer, Style, format,
        TileMatrixSet;
    double tileCol = 0, tileRow = 0;
    int32_t numScales = 0;
    std::array<QString, matrixCount> TileMatrixNames{};
    std::array<double, matrixCount> TileMatrixPixelSizes{};
    std::array<double, matrixCount> TileMatrixScaleDenominators{};
    std::array<double, matrixCount> tileMatrixMinXs{};
    std::array<double, matrixCount> tileMatrixMaxYs{};
    QString imageType;
    bool Aktiv = false;
};

// One reference system of a service with its bounding box.
struct SRS_Type {
    QString RefSys;
    double maxx = 0, maxy = 0, minx = 0, miny = 0;
};

// One downloaded map picture.
struct WmsImageFile_Type {
    QString fileName;
    bool Transparent = false;
    int32_t Width = 0, Height = 0, idx = 0;
    bool ok = false;
};

// One downloaded feature file.
struct WfsImageFile_Type {
    QString fileName;
    int32_t idx = 0;
    QString kode, typename_, iproj;
    bool d3 = false, FnameToCode = false, ok = false;
};

} // namespace kvp
