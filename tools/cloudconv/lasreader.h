#pragma once
// A reader of uncompressed LAS point clouds, versions 1.0 to 1.4, by the public ASPRS layout:
// the public header block, then point records of formats 0 to 10 from the offset the header
// gives. Whatever the bytes, the reader gives a header or a message, and points until the data
// ends; it never reads past the end nor keeps more than one block of records.
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace kvp::las {

struct LasHeader {
    int versionMajor = 0;
    int versionMinor = 0;
    std::string systemIdentifier;
    std::string generatingSoftware;
    int creationDay = 0;
    int creationYear = 0;
    int headerSize = 0;
    std::uint32_t pointDataOffset = 0;
    std::uint32_t variableRecordCount = 0;
    int pointFormat = 0;
    int pointRecordLength = 0;
    std::uint64_t pointCount = 0;
    double scale[3] = {1, 1, 1};
    double offset[3] = {0, 0, 0};
    double maximum[3] = {0, 0, 0};
    double minimum[3] = {0, 0, 0};
};

struct LasPoint {
    double x = 0, y = 0, z = 0;
    int classification = 0;
    std::uint16_t intensity = 0;
    std::uint16_t red = 0, green = 0, blue = 0;
    bool hasColour = false;
};

// The length in bytes of a record of point format 0..10 without extra bytes; 0 for others.
int PointRecordBaseLength(int pointFormat);

// The number of bytes a header needs at least (a 1.0 to 1.2 header).
inline constexpr int lasHeaderMinimum = 227;

// Reads the public header block from the start of bytes (as many as there are, at most 375
// are used). False with a message when they are no LAS header the reader can use: too short,
// not "LASF", compressed (LAZ), an unknown point format, a record shorter than its format.
bool ParseLasHeader(const std::string& bytes, LasHeader& header, std::string& message);

// The points of one stream, read block by block.
class LasPointReader {
public:
    // The stream is positioned at the start of the file; open() reads the header.
    explicit LasPointReader(std::istream& in) : m_in(in) {}
    bool open(std::string& message);
    const LasHeader& header() const { return m_header; }
    // The next point; false at the end of the points, or when the data ends before the
    // header's count (truncated() then tells so).
    bool next(LasPoint& point);
    std::uint64_t pointsRead() const { return m_read; }
    bool truncated() const { return m_truncated; }

private:
    bool fill();

    std::istream& m_in;
    LasHeader m_header;
    std::vector<char> m_block;
    std::size_t m_blockRecords = 0;
    std::size_t m_blockPos = 0;
    std::uint64_t m_read = 0;
    bool m_truncated = false;
    int m_rgbOffset = -1;
};

// The header as text lines: version, point format, count, scale, offset and bounds.
std::vector<std::string> HeaderReport(const LasHeader& header);

} // namespace kvp::las
