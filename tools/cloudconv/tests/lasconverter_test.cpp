// The converter stand-in run as a program, on LAS files written from the layout; GDAL's CSV
// driver reads the catalogues it writes.
#include "tools/cloudconv/lasconverter.h"
#include "tools/cloudconv/tests/lasfixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sstream>

namespace {

using namespace kvp::las;
using namespace kvp::las::test;

// A code of -1 means the program did not start or finish in time, -2 that it crashed. Both differ
// from the tool's own 0 and 1, so a check for exit code 1 cannot be met by a crash.
struct ToolRun {
    int code = -1;
    QString err;
};

ToolRun RunTool(const char* name, const QStringList& arguments) {
    QProcess p;
    p.start(QString(KVP_CONVERTER_DIR) + "/" + name, arguments);
    ToolRun r;
    // Also false when the program could not be started, which leaves the code at -1 and the error
    // text empty.
    if (!p.waitForFinished(60000)) return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Splits at CRLF only and drops empty parts, so the line end after the last record adds no entry.
// A file that cannot be opened gives an empty list, just as an empty file does; tests that care
// about the difference ask QFile::exists.
QStringList Lines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
}

// A count of -1 means that no count was read, as opposed to 0 for a catalogue without lines.
struct CsvSummary {
    qint64 count = -1;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// ogrinfo's summary of a catalogue: x is the fifth field, y the fourth.
CsvSummary ReadWithGdal(const QString& path) {
    QProcess p;
    // HEADERS=NO keeps the first line as data and names the columns field_1 onwards, which the two
    // coordinate options rely on. Without them GDAL would have no geometry and so no extent to
    // report.
    p.start("ogrinfo", {"-ro", "-so", "-al", "CSV:" + path, "-oo", "HEADERS=NO", "-oo", "X_POSSIBLE_NAMES=field_5", "-oo",
                        "Y_POSSIBLE_NAMES=field_4"});
    CsvSummary s;
    // If ogrinfo is not installed the count stays at -1 and the comparison in the test fails.
    if (!p.waitForFinished(30000)) return s;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const auto count = QRegularExpression("Feature Count: (\\d+)").match(out);
    if (count.hasMatch()) s.count = count.captured(1).toLongLong();
    const auto extent = QRegularExpression("Extent: \\(([-\\d.]+), ([-\\d.]+)\\) - \\(([-\\d.]+), ([-\\d.]+)\\)").match(out);
    if (extent.hasMatch()) {
        s.minX = extent.captured(1).toDouble();
        s.minY = extent.captured(2).toDouble();
        s.maxX = extent.captured(3).toDouble();
        s.maxY = extent.captured(4).toDouble();
    }
    return s;
}

// A cloud over a small area: classes 0..9 in turn, colours from the index.
std::vector<FixturePoint> Cloud(int n) {
    std::vector<FixturePoint> points;
    for (int i = 0; i < n; ++i) {
        FixturePoint p;
        // The steps have at most two decimals, so the points lie on the grid of scale 0.01 as well
        // as 0.001, and the written values can be compared with these within 1e-6.
        p.x = 512000.25 + i * 1.5;
        p.y = 6170000.5 + (i % 7) * 2.25;
        p.z = 10.0 + (i % 13) * 0.37;
        p.classification = i % 10;
        // Kept within 16 bits for the sizes used: at i = 99 red is 25443, green 55635 and blue
        // 809.
        p.red = static_cast<std::uint16_t>(i * 257);
        p.green = static_cast<std::uint16_t>(65535 - i * 100);
        p.blue = static_cast<std::uint16_t>(i * 3 + 512);
        points.push_back(p);
    }
    return points;
}

// Each test gets its own temporary directory, so the same file name can be used in several tests
// without one seeing the other's output.
class LasConverter : public testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    QString Write(const QString& name, const FixtureLayout& layout, const std::vector<FixturePoint>& points) {
        EXPECT_TRUE(WriteLasFile(Path(name).toStdString(), LasFileBytes(layout, points)));
        return Path(name);
    }
    // For bytes a test has altered or cut itself, where Write would build a well-formed file.
    QString WriteBytes(const QString& name, const std::string& bytes) {
        EXPECT_TRUE(WriteLasFile(Path(name).toStdString(), bytes));
        return Path(name);
    }
};

// The E in the parse string puts out the -extra text, which itself holds three comma-separated
// fields. So y is field 4, x field 5, z field 6 and the class field 7, or indexes 3 to 6 after a
// split.
const QStringList catalogueOptions = {"-parse", "Eyxzc", "-sep", "comma", "-extra", "6,1,700.0"};

// The chosen classes at the scaled coordinates, for a LAS 1.2 file of format 1 and a LAS 1.4
// file of format 7 (the class a byte of its own there, 5 bits of a byte before).
TEST_F(LasConverter, KeepsTheChosenClassesAtTheScaledCoordinates) {
    const std::vector<FixturePoint> points = Cloud(100);
    FixtureLayout las12;
    las12.minor = 2;
    las12.format = 1;
    // With the offset, y = 6170000.5 at scale 0.01 is stored as 17000050.
    las12.offset[0] = 500000;
    las12.offset[1] = 6000000;
    FixtureLayout las14;
    las14.minor = 4;
    las14.format = 7;
    las14.scale = 0.001;
    // Makes each record 39 bytes instead of 36, so a reader that steps by the format's own length
    // rather than the header's goes wrong from the second point.
    las14.extraBytes = 3;
    // Needed at this scale: without an offset y = 6170000.5 would be stored as 6170000500, more
    // than a signed 32-bit integer holds. With it the stored value is 500.
    las14.offset[0] = 512000;
    las14.offset[1] = 6170000;
    for (const FixtureLayout& layout : {las12, las14}) {
        const QString in = Write(QString("cloud_%1.las").arg(layout.format), layout, points);
        const QString out = Path(QString("cloud_%1_2_6.pkt").arg(layout.format));
        const ToolRun run = RunTool("conv_las_pkt", QStringList{"-i", in, "-o", out} + catalogueOptions + QStringList{"-keep_class", "2", "6"});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        // The expected count and extent come from the source points, not from the tool: 20 of the
        // 100 points have class 2 or 6.
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        qint64 kept = 0;
        for (const FixturePoint& p : points)
            if (p.classification == 2 || p.classification == 6) {
                ++kept;
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            }
        const CsvSummary s = ReadWithGdal(out);
        EXPECT_EQ(s.count, kept) << layout.format;
        EXPECT_NEAR(s.minX, minX, 1e-6);
        EXPECT_NEAR(s.maxX, maxX, 1e-6);
        EXPECT_NEAR(s.minY, minY, 1e-6);
        EXPECT_NEAR(s.maxY, maxY, 1e-6);
        const QStringList lines = Lines(out);
        ASSERT_EQ(lines.size(), kept);
        // The first kept point is number 2: x = 512000.25 + 3, y = 6170000.5 + 4.5, z = 10 + 0.74.
        // The number of decimals follows the file's scale, two for 0.01 and three for 0.001.
        EXPECT_EQ(lines[0], layout.format == 1 ? "6,1,700.0,6170005.00,512003.25,10.74,2" : "6,1,700.0,6170005.000,512003.250,10.740,2");
    }
}

TEST_F(LasConverter, ColoursScaledDownToEightBits) {
    FixtureLayout layout;
    layout.minor = 4;
    layout.format = 7;
    const std::vector<FixturePoint> points = Cloud(20);
    const QString in = Write("rgb.las", layout, points);
    const ToolRun run = RunTool("conv_las_pkt", {"-i", in, "-o", Path("rgb.pkt"), "-parse", "EyxzcRGB", "-sep", "comma",
                                                 "-scale_rgb_down", "-extra", "6,1,5"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QStringList lines = Lines(Path("rgb.pkt"));
    ASSERT_EQ(lines.size(), 20);
    for (int i = 0; i < 20; ++i) {
        const QStringList f = lines[i].split(',');
        // Three fields from -extra, then y, x, z and class, then the colours at indexes 7 to 9.
        ASSERT_EQ(f.size(), 10) << lines[i].toStdString();
        EXPECT_EQ(f[7].toInt(), points[i].red / 256);
        // Whole-number division, so the low byte is cut and not rounded: point 1 has green 65435,
        // which gives 255.
        EXPECT_EQ(f[8].toInt(), points[i].green / 256);
        EXPECT_EQ(f[9].toInt(), points[i].blue / 256);
        EXPECT_LE(f[8].toInt(), 255);
    }
    // A format without colour has no colour fields to write.
    FixtureLayout plain;
    plain.format = 1;
    Write("plain.las", plain, points);
    ASSERT_EQ(RunTool("conv_las_pkt", {"-i", Path("plain.las"), "-o", Path("plain.pkt"), "-parse", "EyxzcRGB", "-sep", "comma",
                                       "-scale_rgb_down", "-extra", "6,1,5"})
                  .code,
              0);
    // Seven fields are left when the three colours are gone. If nothing was written, value(0)
    // gives an empty string, which splits into one field and fails the check without reading past
    // the list.
    EXPECT_EQ(Lines(Path("plain.pkt")).value(0).split(',').size(), 7);
}

TEST_F(LasConverter, WindowsThinningHeaderAndMergedFiles) {
    FixtureLayout layout;
    const std::vector<FixturePoint> points = Cloud(60);
    const QString a = Write("a.las", layout, points);
    const QString b = Write("b.las", layout, Cloud(10));

    // Height window, horizontal window and every third point of what they keep.
    const ToolRun run = RunTool("conv_las_pkt", QStringList{"-i", a, "-o", Path("w.pkt")} + catalogueOptions +
                                                    QStringList{"-keep_z", "10.5", "12", "-keep_xy", "512010", "6170000",
                                                                "512060", "6170010", "-keep_every_nth", "3"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // The same bounds as on the command line, with both ends included.
    int inside = 0;
    for (const FixturePoint& p : points)
        if (p.z >= 10.5 && p.z <= 12 && p.x >= 512010 && p.x <= 512060 && p.y >= 6170000 && p.y <= 6170010) ++inside;
    // Makes sure that enough points pass the windows for the thinning to show.
    ASSERT_GT(inside, 6);
    const QStringList kept = Lines(Path("w.pkt"));
    // Thinning counts only the points that passed the windows, and the quotient is rounded up: 7
    // points inside give (7 + 2) / 3 = 3 lines, as when the 1st, 4th and 7th are kept.
    EXPECT_EQ(kept.size(), (inside + 2) / 3);
    for (const QString& line : kept) {
        const QStringList f = line.split(',');
        EXPECT_GE(f[5].toDouble(), 10.5);
        EXPECT_LE(f[5].toDouble(), 12);
        EXPECT_GE(f[4].toDouble(), 512010);
    }

    // The header as "#" lines first; two files merged into one catalogue.
    ASSERT_EQ(RunTool("conv_las_pkt", QStringList{"-i", a, b, "-merged", "-o", Path("m.pkt")} + catalogueOptions +
                                          QStringList{"-header", "pound"})
                  .code,
              0);
    const QStringList merged = Lines(Path("m.pkt"));
    ASSERT_FALSE(merged.isEmpty());
    EXPECT_TRUE(merged[0].startsWith("#"));
    // Each input contributes its own header, so the number of "#" lines is twice that of one
    // report. An empty header serves for the count, so the report must have the same number of
    // lines whatever its values are.
    EXPECT_EQ(merged.filter(QRegularExpression("^#")).size(), 2 * int(HeaderReport(LasHeader{}).size()));
    // 60 points from the first file and 10 from the second.
    EXPECT_EQ(merged.filter(QRegularExpression("^6,1,700.0,")).size(), 70);
    // The count is the first file's own, not the 70 of the merged catalogue.
    EXPECT_TRUE(merged.contains("# number of point records:    60"));
    // Several files without -merged are refused.
    EXPECT_NE(RunTool("conv_las_pkt", QStringList{"-i", a, b, "-o", Path("x.pkt")} + catalogueOptions).code, 0);
}

TEST_F(LasConverter, InfoWritesTheHeaderAsText) {
    FixtureLayout layout;
    // Version, format and the x offset differ from the fixture's defaults, so a report that did
    // not read them from the file would not match.
    layout.minor = 3;
    layout.format = 3;
    layout.offset[0] = 512000;
    const QString in = Write("info.las", layout, Cloud(42));
    const ToolRun run = RunTool("las_info", {"-i", in, "-o", Path("info.txt")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QStringList lines = Lines(Path("info.txt"));
    // Whole lines are compared, so the padding after the colon is part of what is checked.
    EXPECT_TRUE(lines.contains("version major.minor:        1.3"));
    EXPECT_TRUE(lines.contains("point data format:          3"));
    EXPECT_TRUE(lines.contains("number of point records:    42"));
    EXPECT_TRUE(lines.contains("scale factor x y z:         0.01 0.01 0.01"));
    EXPECT_TRUE(lines.contains("offset x y z:               512000 0 0"));
    // These are the minima the fixture took from the points themselves; y and z are reported in
    // full although their offsets are 0.
    EXPECT_TRUE(lines.contains("min x y z:                  512000.25 6170000.5 10"));
}

TEST_F(LasConverter, CompressedFilesAreRefusedByName) {
    FixtureLayout layout;
    // The content is an ordinary uncompressed file, so the name alone must lead to the refusal.
    const QString laz = Write("cloud.laz", layout, Cloud(5));
    const ToolRun run = RunTool("conv_las_pkt", QStringList{"-i", laz, "-o", Path("cloud.pkt")} + catalogueOptions);
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(laz)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("LAZ")) << run.err.toStdString();
    // The refusal has to come before the output is opened, or an empty catalogue would be left
    // behind.
    EXPECT_FALSE(QFile::exists(Path("cloud.pkt")));
    // Compressed points under a .las name: the format's high bits say so.
    std::string bytes = LasFileBytes(layout, Cloud(5));
    // Byte 104 of the header is the point format; format 1 becomes 0x81 here while the records
    // stay as they were.
    bytes[104] = static_cast<char>(bytes[104] | 0x80);
    const QString hidden = WriteBytes("hidden.las", bytes);
    const ToolRun second = RunTool("conv_las_pkt", QStringList{"-i", hidden, "-o", Path("hidden.pkt")} + catalogueOptions);
    EXPECT_EQ(second.code, 1);
    EXPECT_TRUE(second.err.contains("hidden.las: compressed LAZ")) << second.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("hidden.pkt")));
}

// Broken files: the reader's message and whatever points it could read, never a crash.
TEST_F(LasConverter, BrokenFilesGiveAMessageAndWhatCouldBeRead) {
    FixtureLayout layout;
    layout.format = 1;
    const std::string good = LasFileBytes(layout, Cloud(10));
    FixtureLayout tooMany = layout;
    // Fits an unsigned 32-bit count but not a signed one, so a reader using a signed type would
    // not report this number.
    tooMany.countOverride = 4000000000LL;
    std::string format11 = good;
    // The first number above the range 0 to 10.
    format11[104] = 11;
    std::string offsetPast = good;
    const std::uint32_t far = 1u << 30;
    // Bytes 96 to 99 hold the offset to the first point. The new value, 1073741824, lies far
    // beyond the 507 bytes of the file (227 + 10 * 28).
    std::memcpy(offsetPast.data() + 96, &far, 4);
    struct Case {
        const char* name;
        std::string bytes;
        int points;       // lines written; -1: no catalogue
        const char* said; // in the message
    };
    // The truncated case keeps the 227-byte header, four whole records of 28 bytes and 11 bytes of
    // the fifth, so four points can be read. The last two cases have a header that can be read, so
    // the catalogue is opened even if, as with the offset, no point follows.
    const Case cases[] = {
        {"empty", std::string(), -1, "not a LAS file"},
        {"junk", std::string("PK\x03\x04 this is no point cloud", 28), -1, "not a LAS file"},
        {"short_header", good.substr(0, 100), -1, "ends inside the LAS header"},
        {"truncated", good.substr(0, 227 + 28 * 4 + 11), 4, "ends after 4 of 10 points"},
        {"count_too_large", LasFileBytes(tooMany, Cloud(10)), 10, "ends after 10 of 4000000000 points"},
        {"format11", format11, -1, "unsupported point format 11"},
        {"offset_past_end", offsetPast, 0, "ends after 0 of 10 points"},
    };
    for (const Case& c : cases) {
        const QString in = WriteBytes(QString(c.name) + ".las", c.bytes);
        const QString out = Path(QString(c.name) + ".pkt");
        const ToolRun run = RunTool("conv_las_pkt", QStringList{"-i", in, "-o", out} + catalogueOptions);
        // Points written before the fault do not make the run a success: the code is 1 in every
        // case.
        EXPECT_EQ(run.code, 1) << c.name;
        EXPECT_TRUE(run.err.contains(in)) << c.name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << c.name << ": " << run.err.toStdString();
        if (c.points < 0)
            EXPECT_FALSE(QFile::exists(out)) << c.name;
        else
            EXPECT_EQ(Lines(out).size(), c.points) << c.name;
    }
}

TEST(LasReader, EveryPointFormatHasItsRecordLengthAndClass) {
    for (int format = 0; format <= 10; ++format) {
        FixtureLayout layout;
        // The fixture stores the count for formats 6 and up in the 1.4 header only, so they need
        // minor version 4.
        layout.minor = format >= 6 ? 4 : 2;
        layout.format = format;
        const std::vector<FixturePoint> points = Cloud(format >= 6 ? 40 : 31); // classes above 31 only from 6 on
        std::vector<FixturePoint> wide = points;
        // Shows that the whole byte is read: cut to five bits, 200 would come out as 8.
        if (format >= 6) wide[3].classification = 200;
        std::istringstream in(LasFileBytes(layout, wide));
        LasPointReader reader(in);
        std::string message;
        ASSERT_TRUE(reader.open(message)) << format << ": " << message;
        // Compares two separate tables, the fixture's lengths as stored in the header and the
        // converter's own.
        EXPECT_EQ(reader.header().pointRecordLength, PointRecordBaseLength(format));
        LasPoint p;
        std::size_t i = 0;
        while (reader.next(p)) {
            EXPECT_NEAR(p.x, wide[i].x, 1e-6);
            // In formats 0 to 5 the fixture sets the top bit of the same byte, so class 2 is
            // stored as 0x82 and the reader has to mask it.
            EXPECT_EQ(p.classification, wide[i].classification) << format;
            const bool colour = format == 2 || format == 3 || format == 5 || format == 7 || format == 8 || format == 10;
            EXPECT_EQ(p.hasColour, colour);
            if (colour) {
                EXPECT_EQ(p.red, wide[i].red);
            }
            ++i;
        }
        // Catches a reader that stops early, since the checks in the loop cover only the points it
        // returned.
        EXPECT_EQ(i, wide.size());
        EXPECT_FALSE(reader.truncated());
    }
}

TEST(LasConverterOptions, ReadsTheWindowsOptionsAndRefusesOthers) {
    ConverterOptions o;
    std::string message;
    ASSERT_TRUE(ParseConverterArguments({"-i", "a.las", "b.las", "-merged", "-o", "out.pkt", "-parse", "EyxzcRGB", "-sep",
                                         "comma", "-scale_rgb_down", "-extra", "6,1,700.0", "-keep_class", "0", "2", "-keep_z",
                                         "-1.5", "20", "-keep_xy", "1", "2", "3", "4", "-keep_every_nth", "3", "-header", "pound"},
                                        o, message))
        << message;
    EXPECT_EQ(o.inputs, (std::vector<std::string>{"a.las", "b.las"}));
    EXPECT_TRUE(o.merged);
    EXPECT_EQ(o.keepClasses, (std::vector<int>{0, 2}));
    // The value begins with a dash like an option, but must be read as the lower height limit.
    EXPECT_EQ(o.zMin, -1.5);
    // The order after -keep_xy is x min, y min, x max, y max, so the last of 1 2 3 4 is yMax.
    EXPECT_EQ(o.yMax, 4);
    EXPECT_EQ(o.everyNth, 3u);
    EXPECT_TRUE(o.headerPound && o.scaleRgbDown && o.keepXy && o.keepZ);
    // One fault in each: too few bounds, bounds that are no numbers, a step of zero, an unknown
    // parse letter, an unknown option and no input at all.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"-i", "a.las", "-keep_xy", "1", "2", "3"},
             {"-i", "a.las", "-keep_xy", "1;touch", "x", "3", "4"},
             {"-i", "a.las", "-keep_every_nth", "0"},
             {"-i", "a.las", "-parse", "xyzQ"},
             {"-i", "a.las", "-rm"},
             {"-o", "x.pkt"}}) {
        ConverterOptions none;
        EXPECT_FALSE(ParseConverterArguments(bad, none, message)) << bad.back();
    }
}

} // namespace
