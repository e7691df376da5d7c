/*
 * Builds LAS files in memory as byte strings, so a test can change or cut bytes before saving
 * them. LasFileBytes finds the bounds of the points, has LasHeaderBytes make the header and
 * appends one record from LasRecordBytes for each point; WriteLasFile then saves any such string.
 * One FixtureLayout steers both header and records, which keeps format, scale, offset and record
 * length in agreement. Numbers are copied in the machine's own byte order, which is that of LAS on
 * little-endian machines.
 */
#pragma once
// LAS files written from the public ASPRS layout, for the tests: a header of version 1.0 to
// 1.4 and point records of any format 0..10, with the fields the converter reads.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace kvp::las::test {

struct FixturePoint {
    double x = 0, y = 0, z = 0;
    int classification = 0;
    std::uint16_t red = 0, green = 0, blue = 0;
};

struct FixtureLayout {
    int minor = 2;
    int format = 1;
    double scale = 0.01;
    double offset[3] = {0, 0, 0};
    int extraBytes = 0;          // beyond the format's record length
    std::int64_t countOverride = -1; // a header count other than the points given
};

// Indexed by point format. Another number gets the length of format 0, so a string can still be
// built.
inline int FixtureRecordLength(int format) {
    static const int lengths[] = {20, 28, 26, 34, 57, 63, 30, 36, 38, 59, 67};
    return format >= 0 && format <= 10 ? lengths[format] : 20;
}

// Copies bytes because fields such as the one at 105 are not aligned. The string does not grow:
// the caller must have sized it to hold at + sizeof v.
template <typename T> void Put(std::string& b, std::size_t at, T v) {
    std::memcpy(b.data() + at, &v, sizeof v);
}

inline std::string LasHeaderBytes(const FixtureLayout& l, std::uint64_t count, const double mins[3], const double maxs[3]) {
    const int headerSize = l.minor >= 4 ? 375 : l.minor == 3 ? 235 : 227;
    std::string b(static_cast<std::size_t>(headerSize), '\0');
    std::memcpy(b.data(), "LASF", 4);
    b[24] = 1;
    b[25] = static_cast<char>(l.minor);
    std::memcpy(b.data() + 26, "kvp test", 8);
    std::memcpy(b.data() + 58, "lasfixture", 10);
    Put<std::uint16_t>(b, 90, 1);
    Put<std::uint16_t>(b, 92, 2026);
    Put<std::uint16_t>(b, 94, static_cast<std::uint16_t>(headerSize));
    // The points start right after the header, as the number of variable length records written
    // next is zero.
    Put<std::uint32_t>(b, 96, static_cast<std::uint32_t>(headerSize));
    Put<std::uint32_t>(b, 100, 0);
    b[104] = static_cast<char>(l.format);
    Put<std::uint16_t>(b, 105, static_cast<std::uint16_t>(FixtureRecordLength(l.format) + l.extraBytes));
    const std::uint64_t stated = l.countOverride >= 0 ? static_cast<std::uint64_t>(l.countOverride) : count;
    // The old 32-bit count stays 0 for formats 6 and up; their count goes into the 64-bit field at
    // 247.
    Put<std::uint32_t>(b, 107, l.format >= 6 ? 0u : static_cast<std::uint32_t>(stated));
    for (int i = 0; i < 3; ++i) {
        Put<double>(b, 131 + 8 * static_cast<std::size_t>(i), l.scale);
        Put<double>(b, 155 + 8 * static_cast<std::size_t>(i), l.offset[i]);
        // The maximum comes before the minimum on each axis: max x at 179, min x at 187, max y at
        // 195.
        Put<double>(b, 179 + 16 * static_cast<std::size_t>(i), maxs[i]);
        Put<double>(b, 187 + 16 * static_cast<std::size_t>(i), mins[i]);
    }
    if (l.minor >= 4) Put<std::uint64_t>(b, 247, stated);
    return b;
}

inline std::string LasRecordBytes(const FixtureLayout& l, const FixturePoint& p) {
    std::string r(static_cast<std::size_t>(FixtureRecordLength(l.format) + l.extraBytes), '\0');
    auto raw = [&](double v, int axis) {
        const double q = (v - l.offset[axis]) / l.scale;
        // The cast cuts towards zero, so half a unit is added away from zero first: 2.6 gives 3
        // and -2.6 gives -3.
        return static_cast<std::int32_t>(q < 0 ? q - 0.5 : q + 0.5);
    };
    Put<std::int32_t>(r, 0, raw(p.x, 0));
    Put<std::int32_t>(r, 4, raw(p.y, 1));
    Put<std::int32_t>(r, 8, raw(p.z, 2));
    Put<std::uint16_t>(r, 12, 100);
    if (l.format <= 5) {
        r[14] = 0x09;                                            // return 1 of 1
        r[15] = static_cast<char>((p.classification & 0x1F) | 0x80); // the withheld bit above the class
    } else {
        r[14] = 0x11;
        r[15] = 0;
        r[16] = static_cast<char>(p.classification);
    }
    // The colour's place depends on what precedes it: byte 20 in format 2, 28 after the time in 3
    // and 5, 30 in the newer formats. -1 stands for no colour.
    int rgb = -1;
    switch (l.format) {
    case 2: rgb = 20; break;
    case 3:
    case 5: rgb = 28; break;
    case 7:
    case 8:
    case 10: rgb = 30; break;
    default: break;
    }
    if (rgb >= 0) {
        Put<std::uint16_t>(r, static_cast<std::size_t>(rgb), p.red);
        Put<std::uint16_t>(r, static_cast<std::size_t>(rgb) + 2, p.green);
        Put<std::uint16_t>(r, static_cast<std::size_t>(rgb) + 4, p.blue);
    }
    return r;
}

inline std::string LasFileBytes(const FixtureLayout& l, const std::vector<FixturePoint>& points) {
    double mins[3] = {1e300, 1e300, 1e300}, maxs[3] = {-1e300, -1e300, -1e300};
    for (const FixturePoint& p : points) {
        const double v[3] = {p.x, p.y, p.z};
        for (int i = 0; i < 3; ++i) {
            mins[i] = std::min(mins[i], v[i]);
            maxs[i] = std::max(maxs[i], v[i]);
        }
    }
    // Without points the starting values of 1e300 would otherwise end up in the header.
    if (points.empty()) mins[0] = mins[1] = mins[2] = maxs[0] = maxs[1] = maxs[2] = 0;
    std::string bytes = LasHeaderBytes(l, points.size(), mins, maxs);
    for (const FixturePoint& p : points) bytes += LasRecordBytes(l, p);
    return bytes;
}

inline bool WriteLasFile(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // False if the file could not be opened, as the stream then stays in its failed state.
    return static_cast<bool>(f);
}

} // namespace kvp::las::test
