/*
 * Decodes LAS bytes at fixed offsets, first into a header and then into points. open() must
 * succeed before next() is called: it parses the header, moves the stream to the first record and
 * settles where colour sits. next() hands out records from a block that fill() reloads. Both lean
 * on ParseLasHeader, whose lower limit on the record length keeps next() inside the block and
 * fill() from dividing by zero.
 */
#include "tools/cloudconv/lasreader.h"

#include <cstdio>
#include <cstring>

namespace kvp::las {

namespace {

// Copies the bytes because fields such as the record length at offset 105 are not aligned for
// their type. The caller must know that sizeof(T) bytes are there.
template <typename T> T Read(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v); // LAS is little-endian, as the hosts we build for
    return v;
}

// A text may fill its whole field without a terminator, so the length comes from n.
std::string Text(const char* p, std::size_t n) {
    std::string s(p, n);
    const auto end = s.find('\0');
    if (end != std::string::npos) s.resize(end);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Where the red value sits in a record of the format; -1 when it has no colour.
int RgbOffset(int format) {
    // Formats 3 and 5 have eight bytes of GPS time between the 20 common bytes and the colour,
    // hence 28. Formats 7, 8 and 10 build on a 30-byte record.
    switch (format) {
    case 2: return 20;
    case 3:
    case 5: return 28;
    case 7:
    case 8:
    case 10: return 30;
    default: return -1;
    }
}

// Room for 52428 records of 20 bytes.
constexpr std::size_t blockBytes = 1 << 20;

std::string Number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

} // namespace

int PointRecordBaseLength(int pointFormat) {
    // Indexed by format; format 2, for instance, is format 0 with three 16-bit colours, 20 + 6 =
    // 26.
    static const int lengths[] = {20, 28, 26, 34, 57, 63, 30, 36, 38, 59, 67};
    return pointFormat >= 0 && pointFormat <= 10 ? lengths[pointFormat] : 0;
}

// Fills h while it checks, so after a failure h is only partly set and must not be used.
bool ParseLasHeader(const std::string& bytes, LasHeader& h, std::string& message) {
    if (bytes.size() < 4 || bytes.compare(0, 4, "LASF") != 0) {
        message = "not a LAS file (no LASF signature)";
        return false;
    }
    if (bytes.size() < static_cast<std::size_t>(lasHeaderMinimum)) {
        message = "the file ends inside the LAS header (" + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    const char* p = bytes.data();
    h.versionMajor = static_cast<unsigned char>(p[24]);
    h.versionMinor = static_cast<unsigned char>(p[25]);
    h.systemIdentifier = Text(p + 26, 32);
    h.generatingSoftware = Text(p + 58, 32);
    h.creationDay = Read<std::uint16_t>(p + 90);
    h.creationYear = Read<std::uint16_t>(p + 92);
    h.headerSize = Read<std::uint16_t>(p + 94);
    h.pointDataOffset = Read<std::uint32_t>(p + 96);
    h.variableRecordCount = Read<std::uint32_t>(p + 100);
    const int formatByte = static_cast<unsigned char>(p[104]);
    h.pointRecordLength = Read<std::uint16_t>(p + 105);
    h.pointCount = Read<std::uint32_t>(p + 107);
    // Scale and offset are stored as three values in a row, the bounds as maximum and minimum for
    // each axis, hence the steps of 8 and 16. The last read, the minimum of z at 219, ends at 227,
    // exactly lasHeaderMinimum.
    for (int i = 0; i < 3; ++i) {
        h.scale[i] = Read<double>(p + 131 + 8 * i);
        h.offset[i] = Read<double>(p + 155 + 8 * i);
        h.maximum[i] = Read<double>(p + 179 + 16 * i);
        h.minimum[i] = Read<double>(p + 187 + 16 * i);
    }
    if (h.versionMajor != 1 || h.versionMinor > 4) {
        message = "unsupported LAS version " + std::to_string(h.versionMajor) + "." + std::to_string(h.versionMinor);
        return false;
    }
    // The two high bits of the format mark compressed (LAZ) points.
    if (formatByte & 0xC0) {
        message = "compressed LAZ points are not supported";
        return false;
    }
    h.pointFormat = formatByte;
    if (h.headerSize < lasHeaderMinimum) {
        message = "header size " + std::to_string(h.headerSize) + " is too small";
        return false;
    }
    // A full 1.4 header has a 64-bit count at 247. It replaces the 32-bit one unless it is 0 while
    // the old one is not: old 500 and new 0 stays 500.
    if (h.versionMinor >= 4 && h.headerSize >= 375) {
        if (bytes.size() < 375) {
            message = "the file ends inside the LAS 1.4 header";
            return false;
        }
        const std::uint64_t count = Read<std::uint64_t>(p + 247);
        if (count != 0 || h.pointCount == 0) h.pointCount = count;
    }
    const int base = PointRecordBaseLength(h.pointFormat);
    if (base == 0) {
        message = "unsupported point format " + std::to_string(h.pointFormat);
        return false;
    }
    // Longer records are accepted; next() steps over their extra bytes.
    if (h.pointRecordLength < base) {
        message = "point record length " + std::to_string(h.pointRecordLength) + " is shorter than format " +
                  std::to_string(h.pointFormat) + " needs (" + std::to_string(base) + ")";
        return false;
    }
    if (h.pointDataOffset < static_cast<std::uint32_t>(h.headerSize)) {
        message = "the point data starts inside the header";
        return false;
    }
    // NaN differs from 0, so only the comparison with itself finds it.
    for (int i = 0; i < 3; ++i)
        if (!(h.scale[i] != 0) || h.scale[i] != h.scale[i]) {
            message = "a scale factor is zero or not a number";
            return false;
        }
    return true;
}

bool LasPointReader::open(std::string& message) {
    std::string head(375, '\0');
    m_in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(m_in.gcount()));
    // A file shorter than 375 bytes leaves the stream failed, and seekg would then do nothing.
    m_in.clear();
    if (!ParseLasHeader(head, m_header, message)) return false;
    m_in.seekg(static_cast<std::streamoff>(m_header.pointDataOffset));
    // A file stream may accept a seek past its end; the first fill() then gets no record and sets
    // m_truncated.
    if (!m_in) {
        message = "the point data offset lies past the end of the file";
        return false;
    }
    m_rgbOffset = RgbOffset(m_header.pointFormat);
    return true;
}

// Called with points left and the last block used up. The block is sized by blockBytes and not by
// the header's count, so a huge count costs no memory.
bool LasPointReader::fill() {
    const std::uint64_t left = m_header.pointCount - m_read;
    const std::size_t length = static_cast<std::size_t>(m_header.pointRecordLength);
    std::uint64_t records = blockBytes / length;
    if (records == 0) records = 1;
    // Keeps bytes that follow the last counted point from being read as points.
    if (records > left) records = left;
    m_block.resize(static_cast<std::size_t>(records) * length);
    m_in.read(m_block.data(), static_cast<std::streamsize>(m_block.size()));
    const std::size_t got = static_cast<std::size_t>(m_in.gcount());
    // A record cut off by the end of the data is dropped: 50 bytes where three 20-byte records
    // were due give two, which are still handed out.
    m_blockRecords = got / length;
    m_blockPos = 0;
    if (m_blockRecords < records) m_truncated = true;
    return m_blockRecords > 0;
}

bool LasPointReader::next(LasPoint& point) {
    if (m_read >= m_header.pointCount) return false;
    if (m_blockPos >= m_blockRecords) {
        if (m_truncated || !fill()) return false;
    }
    const char* r = m_block.data() + m_blockPos * static_cast<std::size_t>(m_header.pointRecordLength);
    // Coordinates are stored as whole steps: 1234 with scale 0.01 and offset 500000 gives
    // 500012.34.
    point.x = Read<std::int32_t>(r) * m_header.scale[0] + m_header.offset[0];
    point.y = Read<std::int32_t>(r + 4) * m_header.scale[1] + m_header.offset[1];
    point.z = Read<std::int32_t>(r + 8) * m_header.scale[2] + m_header.offset[2];
    point.intensity = Read<std::uint16_t>(r + 12);
    // Up to format 5 the class shares its byte with three flag bits, so 0x22 is class 2; later
    // formats give it a byte of its own.
    point.classification =
        m_header.pointFormat <= 5 ? (static_cast<unsigned char>(r[15]) & 0x1F) : static_cast<unsigned char>(r[16]);
    point.hasColour = m_rgbOffset >= 0;
    if (point.hasColour) {
        point.red = Read<std::uint16_t>(r + m_rgbOffset);
        point.green = Read<std::uint16_t>(r + m_rgbOffset + 2);
        point.blue = Read<std::uint16_t>(r + m_rgbOffset + 4);
    } else {
        point.red = point.green = point.blue = 0;
    }
    ++m_blockPos;
    ++m_read;
    return true;
}

// Labels are padded to 28 characters so that the values line up. The signature can be fixed text
// because ParseLasHeader accepts no other.
std::vector<std::string> HeaderReport(const LasHeader& h) {
    std::vector<std::string> lines;
    lines.push_back("file signature:             'LASF'");
    lines.push_back("version major.minor:        " + std::to_string(h.versionMajor) + "." + std::to_string(h.versionMinor));
    lines.push_back("system identifier:          '" + h.systemIdentifier + "'");
    lines.push_back("generating software:        '" + h.generatingSoftware + "'");
    lines.push_back("file creation day/year:     " + std::to_string(h.creationDay) + "/" + std::to_string(h.creationYear));
    lines.push_back("header size:                " + std::to_string(h.headerSize));
    lines.push_back("offset to point data:       " + std::to_string(h.pointDataOffset));
    lines.push_back("number var. length records: " + std::to_string(h.variableRecordCount));
    lines.push_back("point data format:          " + std::to_string(h.pointFormat));
    lines.push_back("point data record length:   " + std::to_string(h.pointRecordLength));
    lines.push_back("number of point records:    " + std::to_string(h.pointCount));
    lines.push_back("scale factor x y z:         " + Number(h.scale[0]) + " " + Number(h.scale[1]) + " " + Number(h.scale[2]));
    lines.push_back("offset x y z:               " + Number(h.offset[0]) + " " + Number(h.offset[1]) + " " +
                    Number(h.offset[2]));
    lines.push_back("min x y z:                  " + Number(h.minimum[0]) + " " + Number(h.minimum[1]) + " " +
                    Number(h.minimum[2]));
    lines.push_back("max x y z:                  " + Number(h.maximum[0]) + " " + Number(h.maximum[1]) + " " +
                    Number(h.maximum[2]));
    return lines;
}

} // namespace kvp::las
