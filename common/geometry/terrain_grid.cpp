/*
 * Loads height grids from 32-bit GeoTIFF files or ASCII grids (plain or zipped), whole or cut to a
 * box, looks up heights in them, and saves them in either format. A load fills a separate result
 * and commits it to the grid only when all of it succeeded, so a failed load leaves the grid as it
 * was. In memory row 0 is the southernmost, while both file formats start in the north, so the
 * readers and writers turn the row order. Loaded grids carry one extra row and column of fill
 * beyond the data. Failures travel as a status that can be turned into a user message.
 */
#include "common/geometry/terrain_grid.h"

#include "common/data/crsnames.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "common/geometry/gdal_support.h"
#include "common/geometry/geometry_state.h"
#include "platform/filelookup.h"

#include <cpl_error.h>
#include <cpl_string.h>
#include <cpl_vsi.h>

#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <system_error>

namespace kvp {

// The marker that savefile and saveNewTiffFile declare as no-data. It is separate from a grid's
// own null, which comes from the file that was loaded.
double gridNoData = -9999.0;

namespace {

using Rows = std::vector<std::vector<float>>;

void Log(const QString& text) {
    GeometryLog(text.toStdString());
}

// Fifteen significant digits, for log lines only; numbers in grid files go through AppendNumber or
// the exact formatters instead.
QString Num(double v) {
    return QString::number(v, 'g', 15);
}

// --- Reading through GDAL's virtual file layer (plain files and /vsizip/ alike) --------------

struct VsiCloser {
    // The result of closing is dropped because these handles are only read from, so there is no
    // unwritten data to lose.
    void operator()(VSILFILE* f) const noexcept { (void)VSIFCloseL(f); }
};
using VsiFile = std::unique_ptr<VSILFILE, VsiCloser>;

// Bytes of a file through a 32-kilobyte buffer.
class ChunkReader {
  public:
    // The handle is borrowed, so the VsiFile that owns it must outlive the reader.
    explicit ChunkReader(VSILFILE* f) : f_(f) {}

    // Next byte as 0 to 255, or −1 when nothing more can be read. The unsigned cast matters: a
    // byte such as 0xFF would otherwise come back as −1 and look like the end of the file.
    int get() {
        if (pos_ == len_ && !fill()) return -1;
        return static_cast<unsigned char>(buf_[pos_++]);
    }

    // One line without its CR LF; false at the end of the file or for a line longer than
    // maxLength.
    bool readLine(std::string& line, std::size_t maxLength) {
        line.clear();
        // The first byte is fetched outside the loop to tell an empty line (true, with empty text)
        // from the end of the file (false). A last line without a line feed still counts as a
        // line.
        int c = get();
        if (c < 0) return false;
        for (; c >= 0 && c != '\n'; c = get()) {
            // The characters read so far are used up at this point, so a caller cannot retry the
            // same line with a larger limit.
            if (line.size() >= maxLength) return false;
            line.push_back(static_cast<char>(c));
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }

  private:
    // Replaces the whole buffer, so it may run only when every buffered byte has been handed out.
    // At the end both positions are 0, and a further get() simply tries again and gives −1 again.
    bool fill() {
        len_ = VSIFReadL(buf_.data(), 1, buf_.size(), f_);
        pos_ = 0;
        return len_ > 0;
    }
    VSILFILE* f_;
    std::array<char, 32768> buf_{};
    std::size_t pos_ = 0, len_ = 0;
};

// A fixed set that does not depend on the locale. It takes an int so that the end mark −1 can be
// passed in and counts as not blank.
bool IsBlank(int c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// "." decimal mark whatever the locale; the whole text must be the number.
bool ParseReal(std::string_view t, double& v) {
    while (!t.empty() && IsBlank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back()))
        t.remove_suffix(1);
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Both tests are needed: from_chars stops quietly at the first character it cannot use, so
    // "1,5" would otherwise be read as 1. Words like "nan" and "inf" do parse, which is why the
    // header values are tested for being finite later.
    return ec == std::errc() && end == t.data() + t.size();
}

// Same rules as ParseReal but for whole numbers: "100.0" fails, because reading stops at the point
// and text is left over.
bool ParseInt(std::string_view t, long long& v) {
    while (!t.empty() && IsBlank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back()))
        t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && end == t.data() + t.size();
}

bool ContainsNoCase(const std::string& text, std::string_view word) {
    const auto it = std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        // toupper is undefined for negative values, which a plain char can hold for bytes above
        // 127, hence the casts.
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

std::string_view From(const std::string& line, std::size_t position) {
    // A line shorter than the position gives an empty view, which the parsers reject, so a short
    // header line ends as BadHeader instead of an exception from substr. The view points into the
    // line and must not outlive it.
    return position < line.size() ? std::string_view(line).substr(position) : std::string_view();
}

// Header of an ASCII grid with the corner already moved from a cell centre.
struct AsciiHeader {
    long long width = 0, height = 0;
    double originX = 0, originY = 0, cellsize = 0, null = 0;
    bool hasNull = false;
    std::string firstDataLine; // line 6 when it is not the NODATA line
};

// Limit for the first five lines, so that a file without line breaks is refused early and not
// gathered into one huge string.
constexpr std::size_t maxHeaderLine = 4096;

GridStatus ReadAsciiHeader(ChunkReader& in, long long fileSize, AsciiHeader& h) {
    // The order of the five lines is fixed and their keys are not compared; only the values behind
    // them are tested.
    std::array<std::string, 5> lines;
    for (std::string& line : lines)
        if (!in.readLine(line, maxHeaderLine)) return GridStatus::BadHeader;
    // Values from fixed positions, right after the keys "ncols", "nrows", "xllcorner" or
    // "xllcenter", "yllcorner" or "yllcenter", "cellsize".
    if (!ParseInt(From(lines[0], 5), h.width) || !ParseInt(From(lines[1], 5), h.height) ||
        !ParseReal(From(lines[2], 9), h.originX) || !ParseReal(From(lines[3], 9), h.originY) ||
        !ParseReal(From(lines[4], 8), h.cellsize))
        return GridStatus::BadHeader;
    // The fourth line decides for both axes whether the file gives the centre of the corner cell.
    const bool centre = ContainsNoCase(lines[3], "YLLCENTER");

    // Line 6 is either the NODATA line or, without one, the first data line (one row of text,
    // no longer than the file).
    std::string line6;
    if (in.readLine(line6, static_cast<std::size_t>(std::max<long long>(fileSize, 0)) + 1)) {
        if (ContainsNoCase(line6, "NODATA")) {
            // The value starts after the 12 characters of "nodata_value"; the blanks that follow
            // are trimmed by ParseReal.
            if (!ParseReal(From(line6, 12), h.null)) return GridStatus::BadHeader;
            h.hasNull = true;
            Log(QStringLiteral("NODATA"));
        } else {
            h.null = 0;
            h.hasNull = false;
            // This line has already been taken from the reader, so it is kept here and
            // ReadAsciiValues goes through it before reading on. Without that the northernmost
            // heights would be lost.
            h.firstDataLine = std::move(line6);
            Log(QStringLiteral("NO NODATA"));
        }
    }
    // Written as !(cellsize > 0) so that NaN is refused too. The cell size must also fit a float,
    // since TGrd stores it as one: 1e39 is a finite double but lies beyond the float range.
    if (h.width < 1 || h.height < 1 || !(h.cellsize > 0) || !std::isfinite(h.cellsize) ||
        !std::isfinite(h.originX) || !std::isfinite(h.originY) ||
        !std::isfinite(static_cast<float>(h.cellsize)))
        return GridStatus::BadHeader;
    // Each side is tested alone first, so the product is formed only from bounded numbers. The + 1
    // counts the extra row and column that LoadAscii allocates.
    if (h.width > maxGridCells || h.height > maxGridCells || (h.width + 1) * (h.height + 1) > maxGridCells)
        return GridStatus::TooLarge;
    // Every value takes at least one character and one separator.
    if (fileSize >= 0 && h.width * h.height > fileSize / 2 + 1) return GridStatus::Truncated;
    // From the centre of the corner cell to its outer corner: a centre at 100 with cells of 10
    // gives an origin of 95.
    if (centre) {
        h.originX -= h.cellsize / 2;
        h.originY -= h.cellsize / 2;
    }
    return GridStatus::Ok;
}

// The values of an ASCII grid, blank-separated across any number of lines, from the northernmost
// row (height − 1) to row 0; store(row, column, value) for each. Values after the last are
// ignored; a file that ends before them is Truncated.
template <typename Store> GridStatus ReadAsciiValues(ChunkReader& in, const AsciiHeader& h, Store&& store) {
    // With height 3 and width 2 the values land in (2,0), (2,1), (1,0), (1,1), (0,0), (0,1). Line
    // breaks in the file have no meaning for this; only the count of values does.
    long long row = h.height - 1, column = 0;
    std::string token;
    std::size_t linePos = 0;
    const std::string& first = h.firstDataLine;
    bool ended = false;
    // Hands out the saved first data line and then continues with the reader. The line feed in
    // between replaces the one readLine removed; without it a line ending in 12 followed by a line
    // starting with 34 would give the number 1234.
    const auto next = [&]() -> int {
        if (linePos < first.size()) return static_cast<unsigned char>(first[linePos++]);
        if (linePos == first.size() && !first.empty()) {
            ++linePos;
            return '\n';
        }
        return in.get();
    };
    while (row >= 0) {
        token.clear();
        int c = next();
        while (c >= 0 && IsBlank(c))
            c = next();
        // The end was reached while rows were still missing. After the last value row is −1, so
        // the loop ends without looking at the rest of the file.
        if (c < 0) {
            ended = true;
            break;
        }
        while (c >= 0 && !IsBlank(c)) {
            // Bounds the memory for one value when the input is a long run without blanks.
            if (token.size() >= 64) return GridStatus::BadValue;
            token.push_back(static_cast<char>(c));
            c = next();
        }
        double v;
        if (!ParseReal(token, v)) return GridStatus::BadValue;
        store(row, column, static_cast<float>(v));
        // A full row moves on to the next one further south.
        if (++column == h.width) {
            column = 0;
            --row;
        }
    }
    return ended ? GridStatus::Truncated : GridStatus::Ok;
}

// A grid path as GDAL's virtual file layer reads it: the ".asc" entry of a zip archive named
// like the archive (compared without case), or the file itself.
GridStatus VirtualPath(const QString& file, QByteArray& path) {
    // Only the last suffix counts, compared without case; any other name is passed on unchanged as
    // UTF-8.
    if (QFileInfo(file).suffix().toUpper() != QLatin1String("ZIP")) {
        path = file.toUtf8();
        return GridStatus::Ok;
    }
    // Braces keep a ".zip" in a folder name from being taken as the archive.
    const QByteArray archive = "/vsizip/{" + file.toUtf8() + "}";
    // completeBaseName cuts only the last suffix, so "dem.v2.zip" looks for "dem.v2.asc".
    const std::string wanted = (QFileInfo(file).completeBaseName() + QStringLiteral(".asc")).toStdString();
    // The list is null when the archive cannot be read. The loop then does nothing, CSLDestroy
    // accepts null, and the empty name below reports the failure.
    char** entries = VSIReadDir(archive.constData());
    std::string found;
    for (char** e = entries; e && *e; ++e)
        if (platform::namesEqualNoCase(*e, wanted)) {
            // Copied because the list owns the text and is freed right after the loop.
            found = *e;
            break;
        }
    CSLDestroy(entries);
    if (found.empty()) {
        Log(QStringLiteral("Error: no entry ") + QString::fromStdString(wanted) + QStringLiteral(" in ") +
            file);
        return GridStatus::OpenFailed;
    }
    // Uses the entry's name as spelled in the archive, not the wanted one, because the two may
    // differ in case.
    path = archive + "/" + QByteArray::fromStdString(found);
    return GridStatus::Ok;
}

// Throws std::bad_alloc when memory runs out; the two load methods of TGrd turn that into
// TooLarge.
Rows AllocateRows(long long rows, long long columns, float fill) {
    return Rows(static_cast<std::size_t>(rows), std::vector<float>(static_cast<std::size_t>(columns), fill));
}

// An index computed from a coordinate, when it is a number within reach of a grid.
bool ToIndex(double v, long long& index) {
    // The limit keeps the conversion to long long defined and the later sums and products of
    // indices small. Truncation goes towards zero, so 3.9 gives 3.
    if (!std::isfinite(v) || std::fabs(v) > 4.0e9) return false;
    index = static_cast<long long>(std::trunc(v));
    return true;
}

struct BoxCells {
    // r0 to r1 and c0 to c1 are indices in the source grid and may lie outside it, even below 0;
    // outHeight and outWidth are the size of the grid the caller gets.
    long long r0 = 0, r1 = 0, c0 = 0, c1 = 0, outHeight = 0, outWidth = 0;
    long long rows = 0, columns = 0; // allocation of the box (with the extra row and column)
};

// The box's X runs along the grid's rows and its Y, with the sign turned, along the columns. With
// originX 500, cells of 10 and Y from −700 to −600, c0 = (600 − 500) / 10 = 10, c1 = (700 − 500) /
// 10 = 20 and outWidth = 10. Because of the sign, the largest Y gives the first column.
GridStatus BoxOf(const TGrd& g, double cellsize, double originX, double originY, BoxCells& b) {
    if (!ToIndex(std::fabs(g.outXMax - g.outXMin) / cellsize, b.outHeight) ||
        !ToIndex(std::fabs(g.outYMax - g.outYMin) / cellsize, b.outWidth) ||
        !ToIndex((-g.outYMax - originX) / cellsize, b.c0) ||
        !ToIndex((-g.outYMin - originX) / cellsize, b.c1) ||
        !ToIndex((g.outXMin - originY) / cellsize, b.r0) || !ToIndex((g.outXMax - originY) / cellsize, b.r1))
        return GridStatus::TooLarge;
    // The size and the index span are truncated separately and can differ, so the larger one is
    // allocated. In the example above that is max(10, 20 − 10 + 1) + 1 = 12 columns. The ASCII
    // reader fills up to and including r1 and c1, the GeoTIFF reader outHeight by outWidth cells,
    // and both must fit.
    b.rows = std::max(b.outHeight, b.r1 - b.r0 + 1) + 1;
    b.columns = std::max(b.outWidth, b.c1 - b.c0 + 1) + 1;
    if (b.rows > maxGridCells || b.columns > maxGridCells || b.rows * b.columns > maxGridCells)
        return GridStatus::TooLarge;
    return GridStatus::Ok;
}

// What a load has read, put into the grid only when it succeeded.
struct Loaded {
    Rows pts;
    long long width = 0, height = 0;
    double originX = 0, originY = 0, cellsize = 0, null = 0;
    bool hasNull = true;
};

// --- GeoTIFF ---------------------------------------------------------------------------------

struct TiffHeader {
    int width = 0, height = 0;
    // GDAL's six numbers: left edge, cell width, row rotation, top edge, column rotation and row
    // step. These defaults are what GDAL itself uses for a raster without placement.
    std::array<double, 6> gt{0, 1, 0, 0, 0, 1};
    double null = 9999;
};

void ReadTiffHeader(GDALDatasetH ds, GDALRasterBandH band, TiffHeader& t) {
    t.width = GDALGetRasterXSize(ds);
    t.height = GDALGetRasterYSize(ds);
    // Set again on failure, because GDAL may have written to the array before reporting that there
    // is no placement.
    if (GDALGetGeoTransform(ds, t.gt.data()) != CE_None) t.gt = {0, 1, 0, 0, 0, 1};
    int has = FALSE;
    const double nd = GDALGetRasterNoDataValue(band, &has);
    // Without a declared marker 9999 is assumed, and both GeoTIFF loaders then treat it as
    // no-data.
    t.null = has ? nd : 9999.0;
}

GridStatus LoadTiff(const QString& file, Loaded& out) {
    const QByteArray path = file.toUtf8();
    gdal::Dataset ds = gdal::OpenRaster(path.constData(), GA_ReadOnly);
    if (!ds) {
        Log(QStringLiteral("Error: Could not open file: ") + file);
        return GridStatus::OpenFailed;
    }
    GDALRasterBandH band = GDALGetRasterCount(ds.get()) >= 1 ? GDALGetRasterBand(ds.get(), 1) : nullptr;
    if (!band) {
        Log(QStringLiteral("Error: Could not open file: ") + file);
        return GridStatus::OpenFailed;
    }
    // GDALReadBlock delivers raw values in the band's own type and the buffer below holds floats,
    // so another type would be misread. LoadTiffBox needs no such test, since GDALRasterIO
    // converts to the type it is asked for.
    if (GDALGetRasterDataType(band) != GDT_Float32) {
        Log(QStringLiteral("Error in rasterDataType"));
        return GridStatus::WrongDataType;
    }
    TiffHeader t;
    ReadTiffHeader(ds.get(), band, t);
    Log(QStringLiteral("Overviews ") + QString::number(GDALGetOverviewCount(band)));
    Log(QStringLiteral("GeoTransform %1 %2 %3 %4 %5 %6")
            .arg(Num(t.gt[0]), Num(t.gt[1]), Num(t.gt[2]), Num(t.gt[3]), Num(t.gt[4]), Num(t.gt[5])));
    Log(QString::fromUtf8(GDALGetProjectionRef(ds.get())));
    int bw = 0, bh = 0;
    GDALGetBlockSize(band, &bw, &bh);
    Log(QStringLiteral("Block size %1 x %2").arg(bw).arg(bh));
    const long long w = t.width, h = t.height;
    if (w < 1 || h < 1 || !(t.gt[1] > 0) || !std::isfinite(t.gt[1])) return GridStatus::BadHeader;
    // The block size is tested as well because one whole block is allocated as the read buffer.
    if ((w + 1) * (h + 1) > maxGridCells || bw < 1 || bh < 1 ||
        static_cast<long long>(bw) * bh > maxGridCells)
        return GridStatus::TooLarge;

    out.width = w;
    out.height = h;
    out.cellsize = t.gt[1];
    out.originX = t.gt[0];
    // The file gives the top edge and the grid wants the bottom: a top of 1500 with 50 rows of 10
    // gives 1000.
    out.originY = t.gt[3] - h * t.gt[1];
    out.null = t.null;
    out.hasNull = true;
    const float null = static_cast<float>(t.null);
    out.pts = AllocateRows(h + 1, w + 1, null);

    // Block by block in the file's own block size through one buffer. A block that cannot be
    // read is left no-data (never filled with the previous block's heights).
    std::vector<float> buffer(static_cast<std::size_t>(bw) * bh);
    // Rounded up so that a partly filled last block is included: a width of 1000 in blocks of 256
    // gives (1000 + 255) / 256 = 4.
    const long long blocksAcross = (w + bw - 1) / bw, blocksDown = (h + bh - 1) / bh;
    for (long long by = 0; by < blocksDown; ++by)
        for (long long bx = 0; bx < blocksAcross; ++bx) {
            std::fill(buffer.begin(), buffer.end(), null);
            if (GDALReadBlock(band, static_cast<int>(bx), static_cast<int>(by), buffer.data()) != CE_None) {
                Log(QStringLiteral("GDALReadBlock error"));
                // A failed read may have written part of the buffer, so it is cleared once more
                // before the copy.
                std::fill(buffer.begin(), buffer.end(), null);
            }
            // Blocks at the right and bottom edges are full size in the buffer but only partly
            // data. With width 1000 and blocks of 256 the fourth has 1000 − 768 = 232 valid
            // columns; copying more would run past the grid row.
            const long long validW = std::min<long long>(bw, w - bx * bw);
            const long long validH = std::min<long long>(bh, h - by * bh);
            for (long long k = 0; k < validH; ++k) {
                std::vector<float>& row = out.pts[static_cast<std::size_t>(h - by * bh - k - 1)];
                std::copy_n(buffer.begin() + k * bw, validW, row.begin() + bx * bw);
            }
        }
    return GridStatus::Ok;
}

GridStatus LoadTiffBox(const QString& file, const TGrd& g, Loaded& out, BoxCells& b) {
    const QByteArray path = file.toUtf8();
    gdal::Dataset ds = gdal::OpenRaster(path.constData(), GA_ReadOnly);
    GDALRasterBandH band = ds && GDALGetRasterCount(ds.get()) >= 1 ? GDALGetRasterBand(ds.get(), 1) : nullptr;
    if (!band) {
        Log(QStringLiteral("Error: Could not open file: ") + file);
        return GridStatus::OpenFailed;
    }
    TiffHeader t;
    ReadTiffHeader(ds.get(), band, t);
    if (t.width < 1 || t.height < 1 || !(t.gt[1] > 0) || !std::isfinite(t.gt[1]))
        return GridStatus::BadHeader;
    out.cellsize = t.gt[1];
    out.originX = t.gt[0];
    out.originY = t.gt[3] - static_cast<double>(t.height) * t.gt[1];
    out.null = t.null;
    out.hasNull = true;
    // The size limit is applied to the box and not to the whole raster, so a box can be cut from a
    // file that is too large to load whole.
    if (GridStatus s = BoxOf(g, out.cellsize, out.originX, out.originY, b); s != GridStatus::Ok) return s;
    out.pts = AllocateRows(b.rows, b.columns, static_cast<float>(t.null));

    // The box's rows r0 .. r0 + outHeight − 1 and columns c0 .. c0 + outWidth − 1, clipped to
    // the raster.
    const long long colFrom = std::max<long long>(b.c0, 0);
    const long long colTo = std::min<long long>(b.c0 + b.outWidth, t.width);
    const long long rowFrom = std::max<long long>(b.r0, 0);
    const long long rowTo = std::min<long long>(b.r0 + b.outHeight, t.height);
    // The column test skips the reading when the box lies wholly beside the raster, where the
    // width asked for would be zero or negative.
    for (long long row = rowFrom; colFrom < colTo && row < rowTo; ++row) {
        // Shifts the target to the box's own indices: with c0 = −3 reading starts at raster column
        // 0, which is column 3 of the box.
        float* target = out.pts[static_cast<std::size_t>(row - b.r0)].data() + (colFrom - b.c0);
        const int line = static_cast<int>(t.height - 1 - row);
        if (GDALRasterIO(band, GF_Read, static_cast<int>(colFrom), line, static_cast<int>(colTo - colFrom), 1,
                         target, static_cast<int>(colTo - colFrom), 1, GDT_Float32, 0, 0) != CE_None)
            Log(QStringLiteral("GDALRasterIO error"));
    }
    return GridStatus::Ok;
}

// --- ASCII grid ------------------------------------------------------------------------------

struct OpenedText {
    VsiFile file;
    // Stays −1 when the size cannot be found, which ReadAsciiHeader takes as unknown.
    long long size = -1;
};

GridStatus OpenText(const QString& name, OpenedText& t) {
    // Comes first because VirtualPath already uses GDAL's file layer to list a zip archive.
    gdal::EnsureGdal();
    QByteArray path;
    if (GridStatus s = VirtualPath(name, path); s != GridStatus::Ok) return s;
    VSIStatBufL st;
    // For an entry in a zip archive this is the unpacked size, which is what the header check
    // compares with the number of values.
    if (VSIStatL(path.constData(), &st) == 0) t.size = static_cast<long long>(st.st_size);
    t.file.reset(VSIFOpenL(path.constData(), "rb"));
    if (!t.file) {
        Log(QStringLiteral("Error: Could not open file: ") + name);
        return GridStatus::OpenFailed;
    }
    return GridStatus::Ok;
}

// The origin, cell size and no-data value of an ASCII grid's header.
void TakePlacement(const AsciiHeader& h, Loaded& out) {
    out.originX = h.originX;
    out.originY = h.originY;
    out.cellsize = h.cellsize;
    out.null = h.null;
    out.hasNull = h.hasNull;
}

GridStatus LoadAscii(const QString& name, Loaded& out) {
    OpenedText text;
    if (GridStatus s = OpenText(name, text); s != GridStatus::Ok) return s;
    ChunkReader in(text.file.get());
    AsciiHeader h;
    if (GridStatus s = ReadAsciiHeader(in, text.size, h); s != GridStatus::Ok) return s;
    out.width = h.width;
    out.height = h.height;
    TakePlacement(h, out);
    // The extra row and column keep this fill, since ReadAsciiValues stores only indices below
    // height and width.
    out.pts = AllocateRows(h.height + 1, h.width + 1, static_cast<float>(h.null));
    return ReadAsciiValues(in, h, [&out](long long row, long long column, float v) {
        out.pts[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = v;
    });
}

GridStatus LoadAsciiBox(const QString& name, const TGrd& g, Loaded& out, BoxCells& b) {
    OpenedText text;
    if (GridStatus s = OpenText(name, text); s != GridStatus::Ok) return s;
    ChunkReader in(text.file.get());
    AsciiHeader h;
    if (GridStatus s = ReadAsciiHeader(in, text.size, h); s != GridStatus::Ok) return s;
    TakePlacement(h, out);
    if (GridStatus s = BoxOf(g, h.cellsize, h.originX, h.originY, b); s != GridStatus::Ok) return s;
    out.pts = AllocateRows(b.rows, b.columns, static_cast<float>(h.null));
    // Text cannot be skipped by position, so the whole file is read and values outside the box are
    // passed over. A bad value or an early end outside the box therefore fails the load too.
    return ReadAsciiValues(in, h, [&out, &b](long long row, long long column, float v) {
        // Inclusive at both ends; BoxOf allocates at least r1 − r0 + 1 rows and c1 − c0 + 1
        // columns, so the shifted indices fit.
        if (row >= b.r0 && row <= b.r1 && column >= b.c0 && column <= b.c1)
            out.pts[static_cast<std::size_t>(row - b.r0)][static_cast<std::size_t>(column - b.c0)] = v;
    });
}

QString ResolvedPath(const QString& name) {
    // When nothing is found the name is kept as given, so the later open fails in the normal way
    // and the log shows the name the caller used.
    const QString resolved = platform::resolvePathNoCase(name);
    return resolved.isEmpty() ? name : resolved;
}

bool IsTiff(const QString& name) {
    // Decided by the suffix "tif" alone, in upper or lower case; every other name goes to the
    // ASCII reader.
    return QFileInfo(name).suffix().toUpper() == QLatin1String("TIF");
}

// Plain number with the given decimals ("." whatever the locale); never the dashes of a missing
// value, which no grid reader accepts.
void AppendNumber(QByteArray& out, double v, int decimals) {
    std::array<char, 64> buf;
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed,
                                 std::clamp(decimals, 0, 12));
    // Any finite float fits the 64 characters in fixed notation, at most 39 digits before the
    // point and 12 after. A much larger double, such as 1e300, does not and is written with an
    // exponent instead.
    if (r.ec == std::errc())
        out.append(buf.data(), static_cast<qsizetype>(r.ptr - buf.data()));
    else
        out.append(QByteArray::number(v, 'g', 17));
}

// Whether the ASCII reader takes the size and placement of g from header, exactly.
bool HeaderReadsBack(const QByteArray& header, const TGrd& g) {
    // Gives each call its own name in GDAL's shared memory file system, so that saves running at
    // the same time do not read each other's header.
    static std::atomic<unsigned> serial{0};
    const std::string name = "/vsimem/kvp_grid_header_" + std::to_string(++serial) + ".asc";
    // FALSE leaves the bytes owned by the caller, so header must stay alive and unchanged until
    // the file is closed. The cast is only for GDAL's signature; the file is just read.
    VsiFile f(VSIFileFromMemBuffer(name.c_str(),
                                   reinterpret_cast<GByte*>(const_cast<char*>(header.constData())),
                                   static_cast<vsi_l_offset>(header.size()), FALSE));
    if (!f) return false;
    ChunkReader in(f.get());
    AsciiHeader h;
    // Without its values the header reads as that of a file that ends early: all else is checked.
    const GridStatus read = ReadAsciiHeader(in, header.size(), h);
    // The origins must match as doubles to the last bit. The cell size is compared as a float
    // because the grid holds it as one, and its text need only lead back to that float.
    const bool ok = (read == GridStatus::Ok || read == GridStatus::Truncated) && h.hasNull && h.width == g.width &&
                    h.height == g.height && h.originX == g.originX && h.originY == g.OriginY &&
                    static_cast<float>(h.cellsize) == g.cellsize;
    // Closed before the name is removed, as the handle still refers to the in-memory file.
    f.reset();
    VSIUnlink(name.c_str());
    return ok;
}

int CoordDecimals() {
    const SuiteTables& s = suite();
    // Geographic coordinates are in degrees, where one decimal covers a far longer distance than
    // in metres, so they have their own setting.
    return s.coordSystem == QLatin1String("GEO") ? s.geoDecimals : s.coordDecimals;
}

// The project's reference system as WKT 1, or empty when it has none GDAL knows.
QByteArray ProjectWkt() {
    const QString epsg = TextToEpsg(suite().coordSystem, suite().utmZone);
    // From a text such as "EPSG:25832" the part behind the colon is used. Without a colon ok stays
    // false, and the empty result makes saveNewTiffFile write the file without a reference system.
    const qsizetype colon = epsg.indexOf(QLatin1Char(':'));
    bool ok = false;
    const int code = colon < 0 ? 0 : epsg.mid(colon + 1).trimmed().toInt(&ok);
    if (!ok || code <= 0) return {};
    gdal::EnsureGdal();
    gdal::SpatialRef srs(OSRNewSpatialReference(nullptr));
    if (!srs || OSRImportFromEPSG(srs.get(), code) != OGRERR_NONE) {
        Log(QStringLiteral("saveNewTiffFile: no reference system for ") + epsg);
        return {};
    }
    char* wkt = nullptr;
    QByteArray result;
    // The text is copied into result before CPLFree releases GDAL's own copy.
    if (OSRExportToWkt(srs.get(), &wkt) == OGRERR_NONE && wkt) result = wkt;
    CPLFree(wkt);
    return result;
}

} // namespace

QString GridStatusMessage(GridStatus status, const QString& file) {
    // There is no default case, so a compiler can warn when a new status lacks its text. The
    // return after the switch covers values outside the enumeration.
    switch (status) {
    case GridStatus::Ok:
        return {};
    case GridStatus::OpenFailed:
        return QStringLiteral("Filen %1 kan ikke åbnes !").arg(file);
    case GridStatus::WrongDataType:
        return QStringLiteral("Filen %1 er ikke en GeoTIFF med 32-bit kommatal").arg(file);
    case GridStatus::BadHeader:
        return QStringLiteral("Fejl i hovedet af grid-filen %1").arg(file);
    case GridStatus::TooLarge:
        return QStringLiteral("Grid-filen %1 er for stor").arg(file);
    case GridStatus::Truncated:
        return QStringLiteral("Grid-filen %1 slutter før sidste kote").arg(file);
    case GridStatus::BadValue:
        return QStringLiteral("Ugyldig kote i grid-filen %1").arg(file);
    case GridStatus::WriteFailed:
        return QStringLiteral("Filen %1 kan ikke gemmes !").arg(file);
    case GridStatus::SizeMismatch:
        return QStringLiteral("Filen %1 har en anden størrelse end griddet").arg(file);
    }
    return {};
}

void TGrd::CreateBase(int widthI, int heightI, double originXI, double originYI, float cellSizeI,
                      float zValue) {
    // Sets only size, placement and heights; null, hasNull, minz, maxz and fname keep their
    // earlier values.
    width = widthI;
    height = heightI;
    heightDiv2 = height / 2;
    widthDiv2 = width / 2;
    originX = originXI;
    OriginY = originYI;
    cellsize = cellSizeI;
    // Has the same extra row and column as a loaded grid. Negative sizes are taken as 0 for the
    // allocation only.
    pts = AllocateRows(std::max(heightI, 0) + 1, std::max(widthI, 0) + 1, zValue);
}

bool TGrd::IsNoData(float v) const {
    // NaN and infinity count as no-data even in a grid without a marker, so callers may calculate
    // with any height that passes.
    if (!std::isfinite(v)) return true;
    // Near 9999 neighbouring floats are about 0.001 apart, so the tolerance amounts to an exact
    // match there; it has an effect only for markers close to zero.
    return hasNull && std::fabs(static_cast<double>(v) - null) < 1e-5;
}

namespace {

// Called only after a successful read. It empties l.pts, while size and origin come as arguments
// because a box load places the grid differently from the file.
void Commit(TGrd& g, Loaded& l, long long width, long long height, double originX, double originY) {
    g.pts = std::move(l.pts);
    g.width = static_cast<int>(width);
    g.height = static_cast<int>(height);
    g.heightDiv2 = g.height / 2;
    g.widthDiv2 = g.width / 2;
    g.originX = originX;
    g.OriginY = originY;
    g.cellsize = static_cast<float>(l.cellsize);
    // null and hasNull must be set before the search for the extremes below, which calls IsNoData.
    g.null = static_cast<float>(l.null);
    g.hasNull = l.hasNull;
    // Highest and lowest heights of the data, no-data and values beyond ±1000000 left out, the
    // same for every format.
    g.maxz = -std::numeric_limits<float>::infinity();
    g.minz = std::numeric_limits<float>::infinity();
    // Limited to width and height so that the extra row and column are not searched.
    const std::size_t rows =
        std::min<std::size_t>(g.pts.size(), static_cast<std::size_t>(std::max(g.height, 0)));
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t columns =
            std::min<std::size_t>(g.pts[r].size(), static_cast<std::size_t>(std::max(g.width, 0)));
        for (std::size_t c = 0; c < columns; ++c) {
            const float v = g.pts[r][c];
            if (g.IsNoData(v)) continue;
            if (v > g.maxz && v < 1000000.0f) g.maxz = v;
            if (v < g.minz && v > -1000000.0f) g.minz = v;
        }
    }
}

} // namespace

GridStatus TGrd::Loadfromfile(const QString& filename) {
    Log(QStringLiteral("Tgrd.Loadfromfile Start"));
    const QString name = ResolvedPath(filename);
    Loaded l;
    GridStatus s;
    // A header can pass the size limit and still ask for more memory than there is; that is
    // reported as TooLarge like any other failed load.
    try {
        s = IsTiff(name) ? LoadTiff(name, l) : LoadAscii(name, l);
    } catch (const std::bad_alloc&) {
        s = GridStatus::TooLarge;
    }
    if (s != GridStatus::Ok) {
        Log(QStringLiteral("Tgrd.Loadfromfile failed: ") + GridStatusMessage(s, name));
        return s;
    }
    Commit(*this, l, l.width, l.height, l.originX, l.originY);
    // Keeps the name as the caller gave it, not the resolved path.
    fname = filename;
    if (IsTiff(name))
        Log(QStringLiteral("Tgrd.Loadfromfile ") + Num(null) + QStringLiteral(" ") + Num(minz));
    else
        Log(QStringLiteral("Tgrd.Loadfromfile End"));
    return GridStatus::Ok;
}

GridStatus TGrd::LoadfromfileBox(const QString& filename) {
    // The caller must have set outXMin, outXMax, outYMin and outYMax first; BoxOf reads them from
    // this grid.
    const QString name = ResolvedPath(filename);
    Loaded l;
    BoxCells b;
    GridStatus s;
    try {
        s = IsTiff(name) ? LoadTiffBox(name, *this, l, b) : LoadAsciiBox(name, *this, l, b);
    } catch (const std::bad_alloc&) {
        s = GridStatus::TooLarge;
    }
    if (s != GridStatus::Ok) {
        Log(QStringLiteral("Tgrd.LoadfromfileBox failed: ") + GridStatusMessage(s, name));
        return s;
    }
    outHeight = static_cast<int>(b.outHeight);
    outWidth = static_cast<int>(b.outWidth);
    // The origin follows the cell borders of the file and not the box asked for: column 10 with
    // cells of 10 and an origin of 500 gives 600, also when the box began at 604.
    outOriginX = b.c0 * l.cellsize + l.originX;
    outOriginY = b.r0 * l.cellsize + l.originY;
    // From here on the grid is the box: width, height and origin describe the cut part, and
    // getTerrainZ works on it unchanged.
    Commit(*this, l, b.outWidth, b.outHeight, outOriginX, outOriginY);
    fname = filename;
    return GridStatus::Ok;
}

// Bilinear height between the four samples around the point, with sample (r, c) taken to lie at
// the origin plus r and c cells. Gives undefReal when the point has no four valid samples. The
// northing comes first in the arguments.
double TGrd::getTerrainZ(double AY, double AX) const {
    if (!(cellsize > 0)) return undefReal;
    const double fx = (AX - originX) / cellsize;
    const double fy = (AY - OriginY) / cellsize;
    if (!std::isfinite(fx) || !std::isfinite(fy)) return undefReal;
    // floor and not truncation: a point 0.3 cells outside gives −1 and is refused, where
    // truncation would give 0 and accept it.
    const double cf = std::floor(fx), rf = std::floor(fy);
    // The four samples must lie within the data (the extra row and column are not data).
    const double rows = std::min<double>(height, static_cast<double>(pts.size()));
    // Must come before pts[r] and pts[r + 1] are touched. With 100 rows the largest accepted r is
    // 98, so that row 99 is the upper neighbour.
    if (cf < 0 || rf < 0 || rf + 1 > rows - 1) return undefReal;
    const auto r = static_cast<std::size_t>(rf);
    const double columns = std::min<double>({static_cast<double>(width), static_cast<double>(pts[r].size()),
                                             static_cast<double>(pts[r + 1].size())});
    if (cf + 1 > columns - 1) return undefReal;
    const auto c = static_cast<std::size_t>(cf);
    const float z00 = pts[r][c], z01 = pts[r][c + 1], z10 = pts[r + 1][c], z11 = pts[r + 1][c + 1];
    // A no-data sample would mix its marker value (−9999, 9999 ...) into the height.
    if (IsNoData(z00) || IsNoData(z01) || IsNoData(z10) || IsNoData(z11)) return undefReal;
    const double u = fx - cf, v = fy - rf;
    const auto lerp = [](double t, double a, double b) { return (1 - t) * a + t * b; };
    // First along the columns in both rows, then between the rows. With 10 and 20 below, 30 and 40
    // above, u = 0.25 and v = 0.5, the rows give 12.5 and 32.5 and the result is 22.5.
    return lerp(v, lerp(u, z00, z01), lerp(u, z10, z11));
}

namespace {

// True when every row within height holds at least width values. The three save methods call it
// first and then index pts without further checks.
bool HasRows(const TGrd& g) {
    if (g.width < 1 || g.height < 1 || g.pts.size() < static_cast<std::size_t>(g.height)) return false;
    for (int i = 0; i < g.height; ++i)
        if (g.pts[static_cast<std::size_t>(i)].size() < static_cast<std::size_t>(g.width)) return false;
    return true;
}

GridStatus WriteRows(GDALDatasetH ds, const TGrd& g) {
    GDALRasterBandH band = GDALGetRasterBand(ds, 1);
    if (!band) return GridStatus::WriteFailed;
    for (int i = 0; i < g.height; ++i) {
        // pts is not const in GDAL's signature; the write only reads it.
        auto* row = const_cast<float*>(g.pts[static_cast<std::size_t>(i)].data());
        // Row 0 is the southernmost and goes to the last raster line, the reverse of the turn made
        // when loading.
        if (GDALRasterIO(band, GF_Write, 0, g.height - i - 1, g.width, 1, row, g.width, 1, GDT_Float32, 0,
                         0) != CE_None)
            return GridStatus::WriteFailed;
    }
    return GridStatus::Ok;
}

// Flushes and closes; a failure GDAL reports while doing so is a failed write.
GridStatus Close(gdal::Dataset& ds) {
    // Clears older errors first, so that only those from the flush and the close are judged. The
    // close must come before the test, because a full disk may show only then and ds.reset()
    // returns nothing.
    CPLErrorReset();
    GDALFlushCache(ds.get());
    ds.reset();
    return CPLGetLastErrorType() == CE_Failure || CPLGetLastErrorType() == CE_Fatal ? GridStatus::WriteFailed
                                                                                    : GridStatus::Ok;
}

} // namespace

GridStatus TGrd::savefile(const QString& filename) const {
    if (!HasRows(*this)) return GridStatus::WriteFailed;
    const int cd = CoordDecimals();
    const int hd = suite().heightDecimals;
    QByteArray text;
    // Pads each key to 13 characters, so there is at least one blank even after "nodata_value"
    // with its 12, and the values line up where the reader looks for them.
    const auto key = [&text](const char* k) { text.append(QByteArray(k).leftJustified(13, ' ')); };
    // The corner and the cell size with the project's decimals, and more where the grid's own
    // values need them: rounded, they would move or stretch the grid (0.0625, or geographic
    // cells of 0.000005 degrees).
    key("ncols");
    text.append(QByteArray::number(width)).append("\r\n");
    key("nrows");
    text.append(QByteArray::number(height)).append("\r\n");
    key("xllcorner");
    text.append(FormatRealExact(originX, cd).toLatin1()).append("\r\n");
    key("yllcorner");
    text.append(FormatRealExact(OriginY, cd).toLatin1()).append("\r\n");
    key("cellsize");
    text.append(FormatFloatExact(cellsize, cd).toLatin1()).append("\r\n");
    key("nodata_value");
    AppendNumber(text, gridNoData, hd);
    text.append("\r\n");
    // Tested before the target is opened, so a header that fails leaves an existing file
    // untouched.
    if (!HeaderReadsBack(text, *this)) {
        Log(QStringLiteral("savefile: the grid's header would not read back: ") + filename);
        return GridStatus::BadHeader;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so each early
    // return below keeps the old file.
    QSaveFile file(filename);
    if (!file.open(QIODevice::WriteOnly)) return GridStatus::WriteFailed;
    // Northernmost row first, the order in which ReadAsciiValues fills the grid.
    for (int r = height - 1; r >= 0; --r) {
        const std::vector<float>& row = pts[static_cast<std::size_t>(r)];
        for (int c = 0; c < width; ++c) {
            const float v = row[static_cast<std::size_t>(c)];
            text.append(' ');
            // Text such as "nan" would not be a usable height, so values that are not finite are
            // written as the marker from the header.
            AppendNumber(text, std::isfinite(v) ? v : gridNoData, hd);
        }
        text.append("\r\n");
        // Written out in parts of about 1 MiB to keep memory use level for large grids. The header
        // is still in text at this point and leaves with the first part.
        if (text.size() > (1 << 20)) {
            if (file.write(text) != text.size()) return GridStatus::WriteFailed;
            text.clear();
        }
    }
    if (file.write(text) != text.size() || !file.commit()) return GridStatus::WriteFailed;
    return GridStatus::Ok;
}

GridStatus TGrd::saveTiffFile(const QString& filename) const {
    Log(QStringLiteral("saveTiffFile"));
    Log(filename);
    Log(QString::number(height) + QStringLiteral(" ") + QString::number(width));
    if (!HasRows(*this)) return GridStatus::WriteFailed;
    const QByteArray path = filename.toUtf8();
    // Opens an existing file for update and replaces only the heights of band 1; placement,
    // reference system and no-data marker stay as the file has them.
    gdal::Dataset ds = gdal::OpenRaster(path.constData(), GA_Update);
    if (!ds || GDALGetRasterCount(ds.get()) < 1) return GridStatus::OpenFailed;
    // WriteRows addresses width by height cells from the grid, so the raster must have exactly
    // that size.
    if (GDALGetRasterXSize(ds.get()) != width || GDALGetRasterYSize(ds.get()) != height)
        return GridStatus::SizeMismatch;
    if (GridStatus s = WriteRows(ds.get(), *this); s != GridStatus::Ok) return s;
    return Close(ds);
}

GridStatus TGrd::saveNewTiffFile(const QString& fileName) const {
    Log(QStringLiteral("saveNewTiffFile"));
    if (!HasRows(*this)) return GridStatus::WriteFailed;
    gdal::EnsureGdal();
    GDALDriverH driver = GDALGetDriverByName("GTiff");
    if (!driver) return GridStatus::WriteFailed;
    const QByteArray path = fileName.toUtf8();
    gdal::Dataset ds(GDALCreate(driver, path.constData(), width, height, 1, GDT_Float32, nullptr));
    if (!ds) return GridStatus::WriteFailed;
    // Turns the lower left corner into the upper left one GDAL expects: OriginY 1000 with 50 rows
    // of 10 gives a top of 1500 and a row step of −10. LoadTiff does the reverse.
    std::array<double, 6> gt = {originX, cellsize, 0, height * static_cast<double>(cellsize) + OriginY,
                                0,       -cellsize};
    if (GDALSetGeoTransform(ds.get(), gt.data()) != CE_None) return GridStatus::WriteFailed;
    const QByteArray wkt = ProjectWkt();
    // A project without a known reference system still gives a file; only a failure to store one
    // that is known stops the save.
    if (!wkt.isEmpty() && GDALSetProjection(ds.get(), wkt.constData()) != CE_None)
        return GridStatus::WriteFailed;
    if (GDALSetRasterNoDataValue(GDALGetRasterBand(ds.get(), 1), gridNoData) != CE_None)
        return GridStatus::WriteFailed;
    if (GridStatus s = WriteRows(ds.get(), *this); s != GridStatus::Ok) return s;
    return Close(ds);
}

RasterInfo GetRasterInfo(const QString& name) {
    // Returned with its default values when the file cannot be opened; callers tell the cases
    // apart by ok, which is set as soon as the file opens, even if it has no bands.
    RasterInfo info;
    Log(name);
    const QString resolved = ResolvedPath(name);
    const QByteArray path = resolved.toUtf8();
    gdal::Dataset ds = gdal::OpenRaster(path.constData(), GA_ReadOnly);
    if (!ds) {
        Log(QStringLiteral("Fejl i bitmap-fil"));
        return info;
    }
    info.ok = true;
    info.driver = QString::fromUtf8(GDALGetDriverLongName(GDALGetDatasetDriver(ds.get())));
    Log(info.driver);
    info.width = GDALGetRasterXSize(ds.get());
    info.height = GDALGetRasterYSize(ds.get());
    info.bandCount = GDALGetRasterCount(ds.get());
    GDALRasterBandH band = info.bandCount >= 1 ? GDALGetRasterBand(ds.get(), 1) : nullptr;
    if (band) Log(QStringLiteral("Overviews ") + QString::number(GDALGetOverviewCount(band)));
    info.projection = QString::fromUtf8(GDALGetProjectionRef(ds.get()));
    std::array<double, 6> gt = {0, 1, 0, 0, 0, 1};
    if (GDALGetGeoTransform(ds.get(), gt.data()) != CE_None) gt = {0, 1, 0, 0, 0, 1};
    Log(QStringLiteral("GeoTransform %1 %2 %3 %4 %5 %6")
            .arg(Num(gt[0]), Num(gt[1]), Num(gt[2]), Num(gt[3]), Num(gt[4]), Num(gt[5])));
    Log(info.projection);
    info.cellSize = gt[1];
    info.lowerLeftX = gt[0];
    // Cells need not be square: the lower edge lies the rows' own heights below the top.
    info.cellHeight = gt[5] != 0 ? std::abs(gt[5]) : info.cellSize;
    info.lowerLeftY = gt[3] - info.height * info.cellHeight;
    int has = FALSE;
    // Without a band has stays FALSE, so the 9999 below is reported, the same fallback as in
    // ReadTiffHeader.
    const double nd = band ? GDALGetRasterNoDataValue(band, &has) : 0;
    info.hasNoData = has != FALSE;
    info.noData = info.hasNoData ? nd : 9999.0;
    Log(QStringLiteral("NoData ") + (info.hasNoData ? QStringLiteral("yes ") : QStringLiteral("no ")) +
        Num(info.noData));
    return info;
}

} // namespace kvp
