// Terrain grid: ASCII grids (header forms, zipped), GeoTIFF through GDAL (block-wise, the same
// grid as GDAL writes it in either format), interpolation with no-data, the three writers read
// back by gdalinfo, box loads, raster information, and damaged files.
#include "common/geometry/terrain_grid.h"

#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "common/geometry/gdal_support.h"
#include "common/geometry/geometry_state.h"
#include "tool_runner.h"

#include <cpl_vsi.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvp {
namespace {

using testing_tools::RunTool;

// Builds one small synthetic terrain, a tilted plane with four no-data holes, and sends it through
// TGrd's loaders and writers, checking the results against the plane's formula rather than stored
// sample files. PlaneAsc renders the plane as text, the fixture's Write puts it in a temporary
// folder, and ExpectPlaneGrid or ExpectSameGrid examines what was loaded. gdal_translate and
// gdalinfo, started through RunTool, act as an independent writer and reader; checks that need
// them are left out when the tool cannot be run. The suite settings, the geometry state and
// gridNoData are global, so the fixture resets them before and after a test.
constexpr int W = 50, H = 37;   // columns, rows: more than one 16 × 16 block each way
constexpr double X0 = 512000.0; // lower-left corner
constexpr double Y0 = 6200000.0;
constexpr double CS = 2.0; // cell size
// A whole number that a float holds exactly, so a hole survives text and Float32 storage
// unchanged.
constexpr double noData = -9999.0;

// Height of the test grid at column c, row r (row 0 southernmost): a plane, exact in floats.
double Plane(int c, int r) {
    // Heights are multiples of 0.25, so the two decimals in PlaneAsc lose nothing: column 3, row 2
    // gives 20 + 1.5 - 0.5 = 21. They rise eastwards and fall northwards at different rates, so a
    // flipped row order or swapped indices show up as wrong heights.
    return 20.0 + 0.5 * c - 0.25 * r;
}
// The pairs are in the opposite order to the index pts[row][column]. Two holes sit in opposite
// corners and two inside, and with 16 × 16 blocks counted from the north-west they fall in four
// different blocks.
const std::set<std::pair<int, int>> holes = {{10, 12}, {0, 0}, {49, 36}, {33, 5}}; // (column, row)

// An ESRI ASCII grid of the test plane, written the way other programs write one.
QByteArray PlaneAsc(const char* lineEnd = "\n") {
    QByteArray t;
    // The line end is a parameter so that the same grid can be loaded with LF and with CRLF.
    const auto line = [&](const QByteArray& s) { t += s + lineEnd; };
    line("ncols        " + QByteArray::number(W));
    line("nrows        " + QByteArray::number(H));
    // Fixed notation is needed: the default format keeps six significant digits and could turn a
    // corner such as 6200000 into 6.2e+06.
    line("xllcorner    " + QByteArray::number(X0, 'f', 3));
    line("yllcorner    " + QByteArray::number(Y0, 'f', 3));
    line("cellsize     " + QByteArray::number(CS, 'f', 3));
    line("NODATA_value " + QByteArray::number(noData, 'f', 0));
    // The format lists the northernmost row first while Plane and pts count from the south, so the
    // loop runs from row 36 down to row 0.
    for (int r = H - 1; r >= 0; --r) {
        QByteArray row;
        for (int c = 0; c < W; ++c)
            row += ' ' + QByteArray::number(holes.count({c, r}) ? noData : Plane(c, r), 'f', 2);
        line(row);
    }
    return t;
}

// Gives a test its own temporary folder and log. The callback set in SetUp writes to this object's
// log, so TearDown resets the geometry state while log still exists.
class TerrainGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        ResetGeometryState();
        // Installed after the reset, so that the reset cannot undo it.
        geometryState().logWrite = [this](const std::string& line) { log.push_back(line); };
        // One test changes this global to -999.999; setting it at both ends keeps the tests
        // independent of their order.
        gridNoData = -9999.0;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // folder to write in.
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        resetSuite();
        ResetGeometryState();
        gridNoData = -9999.0;
    }
    QString Path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    // Opening for writing truncates, so a test may reuse one name for several contents. The file
    // is flushed and closed when f goes out of scope, before the caller can load it.
    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return Path(name);
    }
    // Searches for a part of a line among the lines logged since the test began, so a message from
    // an earlier load in the same test also counts.
    bool Logged(const std::string& part) const {
        for (const std::string& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // gdal_translate with the arguments; false when the tool is missing or fails.
    static bool Translate(const QStringList& args) {
        const auto r = RunTool(QStringLiteral("gdal_translate"), QStringList{QStringLiteral("-q")} + args);
        return r && r->exitCode == 0;
    }

    // The folder and its files are deleted together with the fixture object, so tests leave their
    // files lying.
    QTemporaryDir dir;
    std::vector<std::string> log;
};

// The sizes are asserted first because the loops index both grids by a's size. An ASSERT here
// leaves only this helper, not the calling test; the first differing height therefore ends the
// comparison, and the test goes on.
void ExpectSameGrid(const TGrd& a, const TGrd& b) {
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    EXPECT_DOUBLE_EQ(a.originX, b.originX);
    EXPECT_DOUBLE_EQ(a.OriginY, b.OriginY);
    EXPECT_FLOAT_EQ(a.cellsize, b.cellsize);
    EXPECT_FLOAT_EQ(a.null, b.null);
    EXPECT_FLOAT_EQ(a.minz, b.minz);
    EXPECT_FLOAT_EQ(a.maxz, b.maxz);
    for (int r = 0; r < a.height; ++r)
        for (int c = 0; c < a.width; ++c)
            ASSERT_FLOAT_EQ(a.pts[r][c], b.pts[r][c]) << "row " << r << ", column " << c;
}

// Compares with the formula and not with another loaded grid, so a fault that two formats share
// still shows.
void ExpectPlaneGrid(const TGrd& g) {
    ASSERT_EQ(g.width, W);
    ASSERT_EQ(g.height, H);
    EXPECT_DOUBLE_EQ(g.originX, X0);
    EXPECT_DOUBLE_EQ(g.OriginY, Y0);
    EXPECT_FLOAT_EQ(g.cellsize, CS);
    EXPECT_FLOAT_EQ(g.null, noData);
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c)
            ASSERT_FLOAT_EQ(g.pts[r][c], holes.count({c, r}) ? noData : Plane(c, r))
                << "row " << r << ", column " << c;
    // No-data is left out of the extremes (the hole at column 49, row 36 would be the highest).
    EXPECT_FLOAT_EQ(g.maxz, Plane(49, 0));
    // Here 20 - 9 = 11, against 20 + 24.5 = 44.5 for the maximum. If the holes were counted, the
    // minimum would be -9999.
    EXPECT_FLOAT_EQ(g.minz, Plane(0, 36));
}

TEST_F(TerrainGrid, AsciiGridLoads) {
    // CRLF line ends here; the other tests load the same text with plain LF.
    const QString file = Write(QStringLiteral("plane.asc"), PlaneAsc("\r\n"));
    TGrd g;
    ASSERT_EQ(g.Loadfromfile(file), GridStatus::Ok);
    ExpectPlaneGrid(g);
    EXPECT_EQ(g.fname, file);
    // Integer halves: 37 / 2 = 18 and 50 / 2 = 25.
    EXPECT_EQ(g.heightDiv2, H / 2);
    EXPECT_EQ(g.widthDiv2, W / 2);
    // One extra row and column of no-data.
    ASSERT_EQ(g.pts.size(), std::size_t(H + 1));
    // The row count was asserted just before, since pts[H] would lie outside the vector without
    // the extra row. The whole array is 38 rows by 51 columns.
    EXPECT_EQ(g.pts[H].size(), std::size_t(W + 1));
    EXPECT_FLOAT_EQ(g.pts[H][W], noData);
    EXPECT_TRUE(Logged("Tgrd.Loadfromfile Start") && Logged("NODATA") && Logged("Tgrd.Loadfromfile End"));
}

TEST_F(TerrainGrid, AsciiHeaderForms) {
    struct Case {
        const char* what;
        const char* text;
        double originX, originY;
        float null;
        bool hasNull;
        float firstHeight; // pts[1][0], the northern row's first value
    };
    // In the cell-centre case the corner lies half a cell further out: 10 - 4 / 2 = 8 and 20 - 4 /
    // 2 = 18. Without a NODATA line null is 0, which is also a possible height, so hasNull must
    // tell the two situations apart. Keywords are matched in any case, and line breaks between
    // heights carry no meaning.
    const Case cases[] = {
        {"corner", "ncols 2\nnrows 2\nxllcorner 10\nyllcorner 20\ncellsize 4\nNODATA_value -1\n1 2\n3 4\n",
         10, 20, -1, true, 1},
        {"cell centre",
         "ncols 2\nnrows 2\nxllcenter 10\nYLLCENTER 20\ncellsize 4\nnodata_value -1\n1 2\n3 4\n", 8, 18, -1,
         true, 1},
        {"no NODATA line: line 6 holds data",
         "ncols 2\nnrows 2\nxllcorner 10\nyllcorner 20\ncellsize 4\n0 2\n3 4\n", 10, 20, 0, false, 0},
        {"values across lines",
         "ncols 2\nnrows 2\nxllcorner 10\nyllcorner 20\ncellsize 4\nNODATA_value -1\n1\n2 3\n\t4", 10, 20, -1,
         true, 1},
        {"values after the last ignored",
         "ncols 2\nnrows 2\nxllcorner 10\nyllcorner 20\ncellsize 4\nNODATA_value -1\n1 2\n3 4 5 6\n", 10, 20,
         -1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new grid for each case, so that null and hasNull cannot carry over from the case
        // before.
        TGrd g;
        ASSERT_EQ(g.Loadfromfile(Write(QStringLiteral("h.asc"), c.text)), GridStatus::Ok);
        EXPECT_DOUBLE_EQ(g.originX, c.originX);
        EXPECT_DOUBLE_EQ(g.OriginY, c.originY);
        EXPECT_FLOAT_EQ(g.null, c.null);
        EXPECT_EQ(g.hasNull, c.hasNull);
        // The file's first value belongs to the northern row, pts[1], and its fourth to the
        // southern row, pts[0]. Checking both catches a flipped row order as well as a miscounted
        // value.
        EXPECT_FLOAT_EQ(g.pts[1][0], c.firstHeight);
        EXPECT_FLOAT_EQ(g.pts[0][1], 4);
    }
    // Without a NODATA line a height of 0 is a height, not no-data.
    TGrd g;
    ASSERT_EQ(g.Loadfromfile(Write(QStringLiteral("z.asc"),
                                   "ncols 2\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\n0 0\n0 4\n")),
              GridStatus::Ok);
    // The point is midway between samples 0, 0, 0 and 4, whose mean is 1. If 0 were taken for
    // no-data, the result would be undefined.
    EXPECT_NEAR(g.getTerrainZ(0.5, 0.5), 1.0, 1e-12);
    EXPECT_FLOAT_EQ(g.minz, 0);
}

TEST_F(TerrainGrid, BilinearHeightsAndNoData) {
    TGrd g;
    ASSERT_EQ(g.Loadfromfile(Write(QStringLiteral("plane.asc"), PlaneAsc())), GridStatus::Ok);
    // Exact on a plane wherever the four samples are data; samples sit on the cell corners.
    const auto planeAt = [](double east, double north) {
        // The plane's formula with fractional columns and rows: 3 m east of the corner is column
        // 1.5 and adds 0.75.
        return Plane(0, 0) + 0.5 * (east - X0) / CS - 0.25 * (north - Y0) / CS;
    };
    // The steps are not multiples of the 2 m cell, so the points fall at varying places within the
    // cells. The limits stop before the last sample column and row, since interpolation needs a
    // neighbour to the east and to the north.
    for (double e = X0 + 2.3; e < X0 + CS * (W - 1); e += 7.1)
        for (double n = Y0 + 2.9; n < Y0 + CS * (H - 1); n += 5.3) {
            // The northing comes first in getTerrainZ, the easting second.
            const double z = g.getTerrainZ(n, e);
            // The offsets are positive here, so the cast rounds down and gives the sample to the
            // south-west of the point.
            const int c = int((e - X0) / CS), r = int((n - Y0) / CS);
            // One no-data sample among the four corners is enough to make the height undefined;
            // the interpolation does not fall back on the remaining three.
            const bool nearHole = holes.count({c, r}) || holes.count({c + 1, r}) || holes.count({c, r + 1}) ||
                                  holes.count({c + 1, r + 1});
            if (nearHole)
                EXPECT_TRUE(IsUndef(z)) << e << " " << n;
            else
                EXPECT_NEAR(z, planeAt(e, n), 1e-5) << e << " " << n;
        }
    struct Case {
        const char* what;
        double north, east;
    };
    // The last samples lie at offsets 98 m east and 72 m north. A point half a metre beyond them
    // is still within the outermost cells but has no data on its far side, so it is undefined. The
    // point beside the hole lies at column 9.95, row 12.05, so the hole is its south-east corner
    // and still takes part.
    const Case undefinedCases[] = {
        {"west of the grid", Y0 + 10, X0 - 0.01},
        {"south of the grid", Y0 - 0.01, X0 + 10},
        {"last column of cells", Y0 + 10, X0 + CS * (W - 1) + 0.5},
        {"last row of cells", Y0 + CS * (H - 1) + 0.5, X0 + 10},
        {"beside the no-data sample at column 10, row 12", Y0 + 12 * CS + 0.1, X0 + 10 * CS - 0.1},
        {"on the no-data sample itself", Y0 + 12 * CS, X0 + 10 * CS},
        {"not a number", NAN, X0 + 10},
    };
    for (const Case& c : undefinedCases)
        EXPECT_TRUE(IsUndef(g.getTerrainZ(c.north, c.east))) << c.what;
    // A sample of its own exactly.
    EXPECT_DOUBLE_EQ(g.getTerrainZ(Y0 + 3 * CS, X0 + 4 * CS), Plane(4, 3));
}

// The same grid written by gdal_translate as an ASCII grid, as a tiled Float32 GeoTIFF (blocks
// cut at the right and bottom edges) and as a striped one loads identically.
TEST_F(TerrainGrid, GdalFormatsLoadIdentically) {
    const QString src = Write(QStringLiteral("plane.asc"), PlaneAsc());
    // The upper-case extension also checks that the file type is recognised in any case.
    const QString tiled = Path(QStringLiteral("tiled.tif")), striped = Path(QStringLiteral("striped.TIF")),
                  asc = Path(QStringLiteral("again.asc"));
    // 50 columns are three blocks of 16 and 2 left over, 37 rows are two blocks and 5 left over,
    // so the last blocks are only partly filled with grid data. This first call also decides
    // whether the tool is there; after it, a failing call is an error and no longer a reason to
    // skip.
    if (!Translate({QStringLiteral("-of"), QStringLiteral("GTiff"), QStringLiteral("-ot"),
                    QStringLiteral("Float32"), QStringLiteral("-co"), QStringLiteral("TILED=YES"),
                    QStringLiteral("-co"), QStringLiteral("BLOCKXSIZE=16"), QStringLiteral("-co"),
                    QStringLiteral("BLOCKYSIZE=16"), src, tiled}))
        GTEST_SKIP() << "gdal_translate is not installed";
    ASSERT_TRUE(Translate({QStringLiteral("-of"), QStringLiteral("GTiff"), QStringLiteral("-ot"),
                           QStringLiteral("Float32"), src, striped}));
    // Made from the tiled file, so both the header and the number format of this text are GDAL's
    // own.
    ASSERT_TRUE(Translate({QStringLiteral("-of"), QStringLiteral("AAIGrid"), tiled, asc}));

    TGrd fromTiled, fromStriped, fromAsc;
    ASSERT_EQ(fromTiled.Loadfromfile(tiled), GridStatus::Ok);
    ASSERT_EQ(fromStriped.Loadfromfile(striped), GridStatus::Ok);
    ASSERT_EQ(fromAsc.Loadfromfile(asc), GridStatus::Ok);
    // Only the tiled grid is compared with the formula; the two comparisons after it tie the
    // others to the same plane.
    ExpectPlaneGrid(fromTiled);
    ExpectSameGrid(fromTiled, fromAsc);
    ExpectSameGrid(fromTiled, fromStriped);
    // Shows that the file really had the requested tiles, since the heights alone would be the
    // same with any block layout.
    EXPECT_TRUE(Logged("Block size 16 x 16"));
}

TEST_F(TerrainGrid, GeoTiffRules) {
    const QString src = Write(QStringLiteral("plane.asc"), PlaneAsc());
    const QString int16 = Path(QStringLiteral("int16.tif")), bare = Path(QStringLiteral("bare.tif"));
    if (!Translate({QStringLiteral("-ot"), QStringLiteral("Int16"), src, int16}))
        GTEST_SKIP() << "gdal_translate is not installed";
    // Removes the no-data entry from the file but leaves the stored -9999 values where they are.
    ASSERT_TRUE(Translate({QStringLiteral("-ot"), QStringLiteral("Float32"), QStringLiteral("-a_nodata"),
                           QStringLiteral("none"), src, bare}));

    TGrd g;
    // A known grid is loaded first, so that the refused loads have something they could damage.
    ASSERT_EQ(g.Loadfromfile(src), GridStatus::Ok);
    // Refused and logged; the grid keeps what it held.
    EXPECT_EQ(g.Loadfromfile(int16), GridStatus::WrongDataType);
    EXPECT_TRUE(Logged("Error in rasterDataType"));
    // Run again after each refusal: a load that had already changed the size, the origin or some
    // heights would fail here.
    ExpectPlaneGrid(g);
    EXPECT_EQ(g.Loadfromfile(Path(QStringLiteral("missing.tif"))), GridStatus::OpenFailed);
    EXPECT_TRUE(Logged("Error: Could not open file: "));
    ExpectPlaneGrid(g);

    // Without a no-data value the grid's null is 9999.
    ASSERT_EQ(g.Loadfromfile(bare), GridStatus::Ok);
    // Positive 9999, so the stored -9999 no longer matches null and counts as a height.
    EXPECT_FLOAT_EQ(g.null, 9999);
    EXPECT_FLOAT_EQ(g.pts[12][10], noData); // the former hole is an ordinary value now
}

// A zipped grid is the archive's entry named like the archive (any case), read through GDAL.
TEST_F(TerrainGrid, ZippedAsciiGrid) {
    // The letter æ checks that the path goes to GDAL as UTF-8.
    const QString zip = Path(QStringLiteral("Terræn.zip"));
    {
        // The entry differs from the archive's name in the case of both the first letter and the
        // extension. The braces mark where the archive's own path ends.
        const QByteArray entry = "/vsizip/{" + zip.toUtf8() + "}/terræn.ASC";
        // No grid has been loaded yet, so GDAL is set up before the test calls its file functions
        // directly.
        gdal::EnsureGdal();
        VSILFILE* f = VSIFOpenL(entry.constData(), "wb");
        ASSERT_NE(f, nullptr);
        const QByteArray text = PlaneAsc();
        ASSERT_EQ(VSIFWriteL(text.constData(), 1, text.size(), f), std::size_t(text.size()));
        // The zip directory is written on closing, so the archive can be read only after a
        // successful close.
        ASSERT_EQ(VSIFCloseL(f), 0);
    }
    TGrd g;
    ASSERT_EQ(g.Loadfromfile(zip), GridStatus::Ok);
    ExpectPlaneGrid(g);

    // An archive without such an entry.
    {
        // A valid archive with a grid-like name inside, but not the archive's own name: other.zip
        // would need other.asc.
        const QByteArray entry = "/vsizip/{" + Path(QStringLiteral("other.zip")).toUtf8() + "}/grid.asc";
        VSILFILE* f = VSIFOpenL(entry.constData(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(VSIFCloseL(f), 0);
    }
    EXPECT_EQ(g.Loadfromfile(Path(QStringLiteral("other.zip"))), GridStatus::OpenFailed);
    // The failed load leaves the grid from the first archive in place.
    ExpectPlaneGrid(g);
}

// The part of gdalinfo's report that the tests compare. GDAL places a raster by its upper-left
// corner, so top is the northern edge and cellY is negative for a north-up grid; the lower-left
// corner must be computed as top minus height times cell size.
struct GdalInfo {
    int width = 0, height = 0;
    double originX = 0, top = 0, cellX = 0, cellY = 0, minimum = 0, maximum = 0, noData = 0;
};

// The option -stats makes gdalinfo compute the extremes from the pixels, leaving no-data out. A
// missing tool and a failing one both give nullopt, which the callers treat as a reason to skip.
std::optional<GdalInfo> GdalInfoStats(const QString& file) {
    const auto r =
        RunTool(QStringLiteral("gdalinfo"), {QStringLiteral("-json"), QStringLiteral("-stats"), file});
    if (!r || r->exitCode != 0) return std::nullopt;
    // Text that is not valid JSON gives an empty object, and missing keys then give zeros, so a
    // bad report fails the comparisons without a crash.
    const QJsonObject o = QJsonDocument::fromJson(r->out).object();
    const QJsonArray size = o.value(QStringLiteral("size")).toArray();
    const QJsonArray gt = o.value(QStringLiteral("geoTransform")).toArray();
    const QJsonObject band = o.value(QStringLiteral("bands")).toArray().at(0).toObject();
    GdalInfo i;
    i.width = size.at(0).toInt();
    i.height = size.at(1).toInt();
    // The six numbers are origin x, cell width, a rotation term, top y, a rotation term and cell
    // height, hence the indices 0, 1, 3 and 5.
    i.originX = gt.at(0).toDouble();
    i.cellX = gt.at(1).toDouble();
    i.top = gt.at(3).toDouble();
    i.cellY = gt.at(5).toDouble();
    i.minimum = band.value(QStringLiteral("minimum")).toDouble();
    i.maximum = band.value(QStringLiteral("maximum")).toDouble();
    i.noData = band.value(QStringLiteral("noDataValue")).toDouble();
    return i;
}

// Grids saved as an ASCII grid and as a new GeoTIFF are read by gdalinfo with the grid's size,
// origin, extremes and no-data value; the no-data value −999.999 is written as a number.
TEST_F(TerrainGrid, SavedGridsAreReadByGdal) {
    TGrd g;
    ASSERT_EQ(g.Loadfromfile(Write(QStringLiteral("plane.asc"), PlaneAsc())), GridStatus::Ok);
    // The same four holes as in the plane, but written as (row, column).
    for (const auto& [r, c] : std::vector<std::pair<int, int>>{{12, 10}, {0, 0}, {36, 49}, {5, 33}})
        g.pts[r][c] = -999.999f;
    // The samples, null and gridNoData are changed together so that they agree on what no-data is.
    // The extremes from the load stay valid, since the holes were never part of them.
    g.null = -999.999f;
    gridNoData = -999.999;

    const QString asc = Path(QStringLiteral("saved.asc")), tif = Path(QStringLiteral("saved.tif"));
    ASSERT_EQ(g.savefile(asc), GridStatus::Ok);
    ASSERT_EQ(g.saveNewTiffFile(tif), GridStatus::Ok);
    QFile f(asc);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // Dashes in place of a height would not be a number to another reader.
    EXPECT_FALSE(text.contains("---"));
    // Fixes the header byte for byte, with its padding, CRLF line ends, three decimals and
    // lower-case last keyword.
    EXPECT_TRUE(
        text.startsWith("ncols        50\r\nnrows        37\r\nxllcorner    512000.000\r\n"
                        "yllcorner    6200000.000\r\ncellsize     2.000\r\nnodata_value -999.999\r\n"));
    EXPECT_TRUE(text.contains(" -999.999"));

    for (const QString& file : {asc, tif}) {
        SCOPED_TRACE(file.toStdString());
        const auto info = GdalInfoStats(file);
        // Skipping leaves the whole test, so without gdalinfo the read-back further down does not
        // run either.
        if (!info) GTEST_SKIP() << "gdalinfo is not installed";
        EXPECT_EQ(info->width, W);
        EXPECT_EQ(info->height, H);
        EXPECT_NEAR(info->originX, X0, 1e-9);
        // The lower edge is 37 rows of 2 m, or 74 m, below the top.
        EXPECT_NEAR(info->top - H * CS, Y0, 1e-9);
        EXPECT_NEAR(info->cellX, CS, 1e-9);
        EXPECT_NEAR(info->cellY, -CS, 1e-9);
        EXPECT_NEAR(info->minimum, g.minz, 1e-4);
        EXPECT_NEAR(info->maximum, g.maxz, 1e-4);
        // Floats near 1000 lie about 0.00006 apart, so -999.999 is not held exactly; the tolerance
        // allows for that.
        EXPECT_NEAR(info->noData, -999.999, 1e-3);
    }

    // And back into the grid: heights to the height decimals.
    for (const QString& file : {asc, tif}) {
        TGrd back;
        ASSERT_EQ(back.Loadfromfile(file), GridStatus::Ok);
        // Also compares null and the extremes, so these have to survive the round trip too.
        ExpectSameGrid(g, back);
    }
}

// Corners and cell sizes that the project's decimals cannot hold (binary fractions, geographic
// cells) are written whole: the grid reads back identical, and gdalinfo places it the same.
TEST_F(TerrainGrid, SavedHeaderKeepsTheGridsOwnPlacement) {
    // The fractions 1/32, 1/128 and 1/16 are exact in binary but need up to seven decimals in
    // text. With three decimals the northing would move by about 2 mm, and the geographic cell of
    // 0.000005 would become 0.000, which is no valid cell size.
    const struct {
        const char* name;
        double x0, y0;
        float cell;
        const char* system;
    } cases[] = {
        {"binary fractions", 575000.03125, 6224000.0078125, 0.0625f, "UTM"},
        {"geographic cells", 9.1234567, 56.000005, 0.000005f, "GEO"},
        {"whole metres", 512000, 6200000, 2, "UTM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before saving, because the writer works with the project's current coordinate
        // system.
        suite().coordSystem = QString::fromLatin1(c.system);
        TGrd g;
        // Seven columns by five rows; the unequal sizes make an exchange of the two visible.
        g.CreateBase(7, 5, c.x0, c.y0, c.cell, 0);
        for (int r = 0; r < 5; ++r)
            for (int col = 0; col < 7; ++col)
                g.pts[r][col] = static_cast<float>(Plane(col, r));
        const QString asc = Path(QStringLiteral("placed.asc"));
        ASSERT_EQ(g.savefile(asc), GridStatus::Ok);
        TGrd back;
        ASSERT_EQ(back.Loadfromfile(asc), GridStatus::Ok);
        // Plain equality and not a tolerance: the text must hold enough digits to give back the
        // very same number.
        EXPECT_EQ(back.originX, c.x0);
        EXPECT_EQ(back.OriginY, c.y0);
        EXPECT_EQ(back.cellsize, c.cell);
        for (int r = 0; r < 5; ++r)
            for (int col = 0; col < 7; ++col)
                EXPECT_FLOAT_EQ(back.pts[r][col], g.pts[r][col]);

        const auto info = GdalInfoStats(asc);
        if (!info) GTEST_SKIP() << "gdalinfo is not installed";
        EXPECT_EQ(info->width, 7);
        EXPECT_EQ(info->height, 5);
        EXPECT_EQ(info->originX, c.x0);
        // The cell size is a float while gdalinfo reads the text as a double, so they may differ
        // by a float's relative rounding, about 6e-8.
        EXPECT_NEAR(info->cellX, c.cell, std::fabs(c.cell) * 1e-7);
        // The tolerance follows the size of the coordinate, because the same check serves degrees
        // near 56 and northings near 6.2 million.
        EXPECT_NEAR(info->top - 5 * info->cellX, c.y0, 1e-9 * std::fabs(c.y0));
    }
}

// A header that the reader would refuse is not written: the old file stays.
TEST_F(TerrainGrid, AHeaderThatWouldNotReadBackIsNotSaved) {
    // The content need not be a grid; it only has to be recognisable afterwards.
    const QString asc = Write(QStringLiteral("old.asc"), "old grid\r\n");
    const struct {
        const char* name;
        double x0;
        float cell;
    } cases[] = {
        {"zero cell size", 0, 0},
        {"negative cell size", 0, -1},
        {"corner not a number", std::nan(""), 1},
        {"infinite corner", INFINITY, 1},
    };
    // The cases share one target file, so the old content must survive four refused saves in a
    // row.
    for (const auto& c : cases) {
        TGrd g;
        g.CreateBase(3, 3, c.x0, 0, c.cell, 1);
        EXPECT_EQ(g.savefile(asc), GridStatus::BadHeader) << c.name;
        QFile f(asc);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Merely opening the file for writing would have emptied it, so equal bytes show that the
        // header was judged before that.
        EXPECT_EQ(f.readAll(), QByteArray("old grid\r\n")) << c.name;
    }
}

TEST_F(TerrainGrid, NewTiffCarriesTheProjectReferenceSystem) {
    struct Case {
        const char* system;
        const char* zone;
        const char* authority; // empty: no reference system
    };
    // The zone matters for UTM: 32 gives 25832 and 33 gives 25833. The expected text includes the
    // final bracket, so it matches the code of the whole system and not one belonging to a datum
    // or unit inside it.
    const Case cases[] = {{"UTM", "32", "AUTHORITY[\"EPSG\",\"25832\"]]"},
                          {"UTM", "33", "AUTHORITY[\"EPSG\",\"25833\"]]"},
                          {"DKTM2", "32", "AUTHORITY[\"EPSG\",\"4094\"]]"},
                          {"GEO", "32", "AUTHORITY[\"EPSG\",\"4326\"]]"},
                          {"LOK", "32", ""},
                          {"S34J", "32", ""}};
    TGrd g;
    // One grid serves the whole loop, since the reference system comes from the suite settings at
    // the time of saving.
    g.CreateBase(4, 3, 1000, 2000, 1, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        suite().coordSystem = QLatin1String(c.system);
        suite().utmZone = QLatin1String(c.zone);
        // Both UTM cases get the same file name, so the second also replaces an existing file.
        const QString file = Path(QStringLiteral("crs-%1.tif").arg(QLatin1String(c.system)));
        ASSERT_EQ(g.saveNewTiffFile(file), GridStatus::Ok);
        const RasterInfo info = GetRasterInfo(file);
        ASSERT_TRUE(info.ok);
        // Tests the first character; an empty string means that no reference system is expected.
        if (*c.authority)
            EXPECT_TRUE(info.projection.endsWith(QLatin1String(c.authority)))
                << info.projection.toStdString();
        else
            EXPECT_TRUE(info.projection.isEmpty()) << info.projection.toStdString();
    }
    // The loop ends on a system without a reference, so UTM is set again before the name at the
    // start of the description is checked.
    suite().coordSystem = QStringLiteral("UTM");
    suite().utmZone = QStringLiteral("32");
    const QString file = Path(QStringLiteral("utm.tif"));
    ASSERT_EQ(g.saveNewTiffFile(file), GridStatus::Ok);
    EXPECT_TRUE(
        GetRasterInfo(file).projection.startsWith(QLatin1String("PROJCS[\"ETRS89 / UTM zone 32N\",")));
}

TEST_F(TerrainGrid, SaveIntoAnExistingTiff) {
    TGrd g;
    g.CreateBase(20, 18, 1000, 2000, 0.5f, 7);
    const QString file = Path(QStringLiteral("existing.tif"));
    ASSERT_EQ(g.saveNewTiffFile(file), GridStatus::Ok);
    // Each sample gets a value of its own, with row 17, column 19 becoming 1719, so a misplaced
    // one can be recognised.
    for (int r = 0; r < g.height; ++r)
        for (int c = 0; c < g.width; ++c)
            g.pts[r][c] = float(100 * r + c);
    // Writes the heights into a file that must already exist and have the same size.
    ASSERT_EQ(g.saveTiffFile(file), GridStatus::Ok);
    TGrd back;
    ASSERT_EQ(back.Loadfromfile(file), GridStatus::Ok);
    EXPECT_FLOAT_EQ(back.pts[0][0], 0);
    // With the rows flipped this corner would read 19 and the other one 1700.
    EXPECT_FLOAT_EQ(back.pts[17][19], 1719);
    EXPECT_DOUBLE_EQ(back.OriginY, 2000);
    EXPECT_TRUE(Logged("saveTiffFile"));

    TGrd other;
    other.CreateBase(5, 5, 0, 0, 1, 0);
    // 5 × 5 samples do not fit a file of 20 × 18.
    EXPECT_EQ(other.saveTiffFile(file), GridStatus::SizeMismatch);
    // Saving into an existing file fails at opening when there is none, while the two calls that
    // create files report a failed write when the folder is absent.
    EXPECT_EQ(g.saveTiffFile(Path(QStringLiteral("missing.tif"))), GridStatus::OpenFailed);
    EXPECT_EQ(g.savefile(Path(QStringLiteral("no-such-folder/x.asc"))), GridStatus::WriteFailed);
    EXPECT_EQ(g.saveNewTiffFile(Path(QStringLiteral("no-such-folder/x.tif"))), GridStatus::WriteFailed);
}

// A box loads the cells of the full grid inside it, from an ASCII grid and from a GeoTIFF.
TEST_F(TerrainGrid, BoxLoad) {
    const QString asc = Write(QStringLiteral("plane.asc"), PlaneAsc());
    const QString tif = Path(QStringLiteral("plane.tif"));
    // Without the tool the test is not skipped; it then runs on the ASCII grid alone.
    const bool haveTif = Translate({QStringLiteral("-ot"), QStringLiteral("Float32"), asc, tif});
    TGrd full;
    ASSERT_EQ(full.Loadfromfile(asc), GridStatus::Ok);
    for (const QString& file : haveTif ? QStringList{asc, tif} : QStringList{asc}) {
        SCOPED_TRACE(file.toStdString());
        TGrd b;
        // Northing from row 4.5 to row 14.5, easting from column 6.5 to column 26.5 (the
        // box's easting is given negated, as the drawing holds it).
        b.outXMin = Y0 + 4.5 * CS;
        b.outXMax = Y0 + 14.5 * CS;
        // Negation swaps the ends: the eastern limit, column 26.5, gives the smaller number and so
        // becomes outYMin.
        b.outYMin = -(X0 + 26.5 * CS);
        b.outYMax = -(X0 + 6.5 * CS);
        ASSERT_EQ(b.LoadfromfileBox(file), GridStatus::Ok);
        // The counts are the differences 14.5 - 4.5 and 26.5 - 6.5.
        EXPECT_EQ(b.outHeight, 10);
        EXPECT_EQ(b.outWidth, 20);
        EXPECT_EQ(b.height, 10);
        EXPECT_EQ(b.width, 20);
        // The start is rounded down, from column 6.5 to 6 and from row 4.5 to 4. With the counts
        // above, the box holds columns 6 to 25 and rows 4 to 13 of the full grid.
        EXPECT_DOUBLE_EQ(b.originX, X0 + 6 * CS);
        EXPECT_DOUBLE_EQ(b.OriginY, Y0 + 4 * CS);
        for (int r = 0; r < b.height; ++r)
            for (int c = 0; c < b.width; ++c)
                ASSERT_FLOAT_EQ(b.pts[r][c], full.pts[r + 4][c + 6]) << r << " " << c;
        // The extremes are those of the box and not of the file: 20 + 12.5 - 1 = 31.5 here and 20
        // + 3 - 3.25 = 19.75 for the lowest.
        EXPECT_FLOAT_EQ(b.maxz, Plane(6 + 19, 4));
        EXPECT_FLOAT_EQ(b.minz, Plane(6, 4 + 9));
        // The hole at column 10, row 12 lies inside the box.
        EXPECT_TRUE(IsUndef(b.getTerrainZ(Y0 + 12 * CS, X0 + 10 * CS)));
    }
}

TEST_F(TerrainGrid, RasterInformation) {
    const QString asc = Write(QStringLiteral("plane.asc"), PlaneAsc());
    // Reads an ASCII grid, so the information is available for both file types, not only for
    // GeoTIFF.
    const RasterInfo info = GetRasterInfo(asc);
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.width, W);
    EXPECT_EQ(info.height, H);
    EXPECT_EQ(info.bandCount, 1);
    EXPECT_DOUBLE_EQ(info.cellSize, CS);
    EXPECT_DOUBLE_EQ(info.lowerLeftX, X0);
    EXPECT_DOUBLE_EQ(info.lowerLeftY, Y0);
    EXPECT_TRUE(info.hasNoData);
    EXPECT_DOUBLE_EQ(info.noData, noData);
    EXPECT_FALSE(info.driver.isEmpty());

    const QString bareAsc =
        Write(QStringLiteral("bare.asc"), "ncols 1\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 1\n5\n");
    const RasterInfo none = GetRasterInfo(bareAsc);
    ASSERT_TRUE(none.ok);
    EXPECT_FALSE(none.hasNoData);
    EXPECT_DOUBLE_EQ(none.noData, 9999);

    EXPECT_FALSE(GetRasterInfo(Path(QStringLiteral("missing.tif"))).ok);
    EXPECT_TRUE(Logged("Fejl i bitmap-fil"));
}

// Damaged files give a status and leave the grid as it was; nothing is allocated for sizes a
// header merely claims.
TEST_F(TerrainGrid, DamagedFilesAreRefused) {
    TGrd g;
    const QByteArray good = PlaneAsc();
    ASSERT_EQ(g.Loadfromfile(Write(QStringLiteral("plane.asc"), good)), GridStatus::Ok);
    // Taken before the first damaged file, and compared with the grid after each refusal.
    const TGrd before = g;

    // Leaves out ncols and nrows, so that a case can put its own damaged size lines in front.
    const QByteArray header = "xllcorner 0\nyllcorner 0\ncellsize 1\nNODATA_value -9999\n";
    struct Case {
        const char* what;
        QByteArray text;
        GridStatus status;
    };
    // Two billion fits a 32-bit integer, but the product of two such sizes is 4e18 cells, which is
    // refused as such. 20000 × 20000 passes that limit and is refused because the file holds only
    // three heights. The endless token is a number of 100000 digits, far beyond a float.
    const Case cases[] = {
        {"absurd sizes", "ncols 2000000000\nnrows 2000000000\n" + header + "1 2 3\n", GridStatus::TooLarge},
        {"sizes beyond what the file holds", "ncols 20000\nnrows 20000\n" + header + "1 2 3\n",
         GridStatus::Truncated},
        {"negative size", "ncols -3\nnrows 2\n" + header + "1 2 3\n", GridStatus::BadHeader},
        {"size not a number", "ncols three\nnrows 2\n" + header, GridStatus::BadHeader},
        {"size too big for an integer", "ncols 99999999999999999999\nnrows 2\n" + header,
         GridStatus::BadHeader},
        {"zero cell size", "ncols 1\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 0\n1\n",
         GridStatus::BadHeader},
        {"header cut short", "ncols 1\nnrows 1\n", GridStatus::BadHeader},
        {"height not a number", "ncols 2\nnrows 1\n" + header + "1 x\n", GridStatus::BadValue},
        {"endless token", "ncols 2\nnrows 1\n" + header + "1 " + QByteArray(100000, '7'),
         GridStatus::BadValue},
        {"empty file", "", GridStatus::BadHeader},
        {"binary", QByteArray(3000, '\0'), GridStatus::BadHeader},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.Loadfromfile(Write(QStringLiteral("bad.asc"), c.text)), c.status) << c.what;
        ExpectSameGrid(g, before);
    }

    // Cut at every tenth byte: a status, or (cut inside the last value) the grid read so far.
    for (qsizetype n = 0; n < good.size() - 1; n += 10) {
        TGrd t;
        const GridStatus s = t.Loadfromfile(Write(QStringLiteral("cut.asc"), good.left(n)));
        if (s == GridStatus::Ok) {
            // The file ends with the height 44.50, so a cut inside it can leave 44, which is still
            // a number. An earlier cut leaves too few heights.
            EXPECT_GT(n, good.size() - 12) << "cut at " << n;
        } else {
            // A failed load into a new grid leaves it empty, without the part that was read before
            // the cut.
            EXPECT_TRUE(t.pts.empty()) << "cut at " << n;
        }
    }

    // A GeoTIFF cut short opens or not; either way no crash and a status.
    const QString tif = Path(QStringLiteral("plane.tif"));
    TGrd small;
    small.CreateBase(40, 40, 0, 0, 1, 3);
    // Written by the grid itself, so this part needs no outside tool.
    ASSERT_EQ(small.saveNewTiffFile(tif), GridStatus::Ok);
    QFile f(tif);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray tiff = f.readAll();
    // The lengths keep the 8-byte file header alone, a little more than it, half of the file, and
    // the file without its last 100 bytes.
    for (qsizetype n : {qsizetype(8), qsizetype(200), tiff.size() / 2, tiff.size() - 100}) {
        TGrd t;
        const GridStatus s = t.Loadfromfile(Write(QStringLiteral("cut.tif"), tiff.left(n)));
        // Whether GDAL can open a shortened file depends on where its directory lies, so both
        // outcomes are accepted.
        EXPECT_TRUE(s == GridStatus::Ok || s == GridStatus::OpenFailed) << "cut at " << n;
    }
}

} // namespace
} // namespace kvp
