// The catalogue command against PROJ's own cs2cs on the same points.
#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "common/geometry/tests/tool_runner.h"
#include "transform/core/cataloguetransform.h"
#include "transform/core/commands.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

using namespace kvp;
using namespace kvp::trans;

namespace {

struct Utm {
    const char* number;
    double north, east, height;
};

// The set covers a number with a letter, fractions of a metre, a zero height and a negative one.
// The first point is also the position of both texts in the catalogue.
const Utm points[] = {
    {"1", 6232728.280, 595254.044, 12.5},
    {"2", 6100000.000, 500000.000, 0.0},
    {"A17", 6400000.125, 720000.875, -3.25},
    {"4", 6180000.000, 450000.000, 100.0},
};

// Line order matters to the tests: indexes 0 and 1 are header and info lines, 2 to 5 the points, 6
// the text without height, 7 the text with height and 8 an empty line. A new line put before the
// points would shift the offsets used below.
QStringList UtmCatalogue() {
    QStringList lines = {QStringLiteral(" 8 1==> Kvp Grafisk Editor            , Katalog oprettet: 2026.01.01,12:00"),
                         QStringLiteral(" 8 Målt med GPS")};
    for (const Utm& p : points)
        lines << QStringLiteral(" 6 %1 KODE %2 %3 %4 OPR")
                     .arg(QLatin1String(p.number))
                     .arg(p.north, 0, 'f', 3)
                     .arg(p.east, 0, 'f', 3)
                     .arg(p.height, 0, 'f', 3);
    lines << QStringLiteral("10 TXT 6232728.280 595254.044 0 100 1 Vej")
          << QStringLiteral("12 TXT 6232728.280 595254.044 4.5 0 100 1 Høj tekst") << QString();
    return lines;
}

TransformRequest UtmToDktm2() {
    TransformRequest r;
    r.from = {QStringLiteral("UTM32N"), QStringLiteral("ETRS89"), QString()};
    r.to = {QStringLiteral("DKTM2"), QString(), QString()};
    return r;
}

// Splits at runs of white space and drops the empty part before a leading blank. A point line then
// gives the record type at 0, the number at 1, the code at 2, the coordinates at 3 and 4, the
// height at 5 and what follows from 6.
QStringList Fields(const QString& line) {
    return line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// cs2cs's (easting, northing) of each UTM point in the target code.
std::optional<std::vector<std::pair<double, double>>> Cs2cs(const QString& target) {
    QByteArray in;
    // Easting goes first, as EPSG:25832 defines its axes, with one point per line so that the
    // output can be matched to the points by index.
    for (const Utm& p : points) in += QByteArray::number(p.east, 'f', 3) + ' ' + QByteArray::number(p.north, 'f', 3) + '\n';
    const auto out = testing_tools::RunTool(QStringLiteral("cs2cs"),
                                            {QStringLiteral("EPSG:25832"), target, QStringLiteral("-f"),
                                             QStringLiteral("%.6f")},
                                            in);
    // No result or a failing exit code gives nullopt, which the callers turn into a skipped test
    // instead of a failure.
    if (!out || out->exitCode != 0) return std::nullopt;
    std::vector<std::pair<double, double>> r;
    for (const QString& l : QString::fromUtf8(out->out).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList f = Fields(l);
        // value() gives an empty text for an absent field, which reads as 0, so a short output
        // line fails the later comparison rather than the indexing.
        r.emplace_back(f.value(0).toDouble(), f.value(1).toDouble());
    }
    return r;
}

// Tests here change the shared suite settings (axisOrder, geoDecimals). Resetting before and after
// keeps those values from reaching the next test, whatever the order.
class CatalogueTransform : public ::testing::Test {
  protected:
    void SetUp() override { resetSuite(); }
    void TearDown() override { resetSuite(); }
};

} // namespace

TEST_F(CatalogueTransform, UtmToDktm2EqualsCs2csAfterTheHeader) {
    const auto expected = Cs2cs(QStringLiteral("EPSG:4094"));
    if (!expected) GTEST_SKIP() << "cs2cs is not installed";
    CatalogueHeader h = HeaderOf(UtmToDktm2());
    // The trailing blank must be gone in the header, which is expected to read "Job 7,".
    h.job = QStringLiteral("Job 7 ");
    h.journal = QStringLiteral("J12");
    h.initials = QStringLiteral("ABC");
    h.date = QDate(2026, 3, 4);
    // A one-digit hour is padded with a blank, so the header shows " 9:05" after the comma.
    h.time = QTime(9, 5);
    h.projDataFolder = QStringLiteral("/usr/share/proj/");
    const QStringList input = UtmCatalogue();
    const CatalogueResult r = TransformCatalogueLines(input, UtmToDktm2(), CatalogueHeaderLines(h));
    // Five header lines come before the nine input lines, so input[k] stands at r.lines[5 + k].
    // The assert guards the indexing that follows.
    ASSERT_EQ(r.lines.size(), 5 + input.size());
    EXPECT_EQ(r.lines[0], QStringLiteral(" 8 1==> Kvp Trans 2026                , Katalog oprettet: 2026.03.04, 9:05"));
    EXPECT_EQ(r.lines[1], QStringLiteral(" 8 2==> Opgave: Job 7, Jnr.: J12, Init.: ABC"));
    EXPECT_EQ(r.lines[2], QStringLiteral(" 8 3==> Fra koordinatsystem: EPSG:25832"));
    EXPECT_EQ(r.lines[3], QStringLiteral(" 8 3==> Til koordinatsystem: EPSG:4094"));
    EXPECT_EQ(r.lines[4], QStringLiteral(" 8 4==> Geoide: /usr/share/proj/"));
    // Header and info lines of the input, the text with height and the empty line are copied.
    EXPECT_EQ(r.lines[5], input[0]);
    EXPECT_EQ(r.lines[6], input[1]);
    EXPECT_EQ(r.lines[5 + 7], input[7]);
    EXPECT_EQ(r.lines[5 + 8], input[8]);
    for (std::size_t i = 0; i < std::size(points); ++i) {
        // Offset 7 is five header lines plus the two header and info lines of the input.
        const QStringList f = Fields(r.lines[qsizetype(7 + i)]);
        ASSERT_GE(f.size(), 7) << r.lines[qsizetype(7 + i)].toStdString();
        EXPECT_EQ(f[1], QLatin1String(points[i].number));
        EXPECT_EQ(f[2], QStringLiteral("KODE"));
        // DKTM lines hold the easting first.
        EXPECT_NEAR(f[3].toDouble(), (*expected)[i].first, 0.001);
        EXPECT_NEAR(f[4].toDouble(), (*expected)[i].second, 0.001);
        EXPECT_NEAR(f[5].toDouble(), points[i].height, 1e-9); // plan mode keeps the height
        EXPECT_EQ(f[6], QStringLiteral("OPR"));
    }
    // The text moves with the first point and stays a text without height.
    const QStringList t = Fields(r.lines[11]);
    // Index 11 is 5 + 6, the type 10 record. Its coordinates stand one field earlier than in a
    // point line, at 2 and 3.
    ASSERT_GE(t.size(), 8);
    EXPECT_EQ(t[0], QStringLiteral("10"));
    EXPECT_NEAR(t[2].toDouble(), (*expected)[0].first, 0.001);
    EXPECT_NEAR(t[3].toDouble(), (*expected)[0].second, 0.001);
    EXPECT_EQ(t.last(), QStringLiteral("Vej"));
    // Four points and the type 10 text make five. The type 12 text is passed through unchanged but
    // does not add to copied.
    EXPECT_EQ(r.transformed, 5);
    EXPECT_EQ(r.copied, 0);
    EXPECT_EQ(CatalogueEndMessage(r, UtmToDktm2()), QStringLiteral("Slut..."));
}

TEST_F(CatalogueTransform, AxisOrderOfTheProjectDoesNotMatter) {
    const QStringList header = {QStringLiteral(" 8 h")};
    // The setting is changed between two otherwise equal runs; the lines must come out the same
    // because the coordinate order follows the system, not the project.
    suite().axisOrder = QStringLiteral("NE");
    const CatalogueResult ne = TransformCatalogueLines(UtmCatalogue(), UtmToDktm2(), header);
    suite().axisOrder = QStringLiteral("EN");
    const CatalogueResult en = TransformCatalogueLines(UtmCatalogue(), UtmToDktm2(), header);
    EXPECT_EQ(ne.lines, en.lines);
    EXPECT_EQ(ne.transformed, 5);
}

TEST_F(CatalogueTransform, SameSystemGivesTheInputBack) {
    TransformRequest r;
    r.from = r.to = {QStringLiteral("UTM32N"), QStringLiteral("ETRS89"), QString()};
    const QStringList input = UtmCatalogue();
    const CatalogueResult out = TransformCatalogueLines(input, r, {});
    ASSERT_EQ(out.lines.size(), input.size());
    for (std::size_t i = 0; i < std::size(points); ++i) {
        const QStringList f = Fields(out.lines[qsizetype(2 + i)]);
        EXPECT_NEAR(f[3].toDouble(), points[i].north, 1e-6);
        EXPECT_NEAR(f[4].toDouble(), points[i].east, 1e-6);
        EXPECT_EQ(f[6], QStringLiteral("OPR"));
    }
}

TEST_F(CatalogueTransform, HeightModeKeepsAnUndefinedHeightUndefined) {
    TransformRequest r = UtmToDktm2();
    r.heightMode = true;
    // The second record ends after its coordinates. Its missing height must come out as twelve
    // dashes, not as 0, which would pass for a real height.
    const CatalogueResult out = TransformCatalogueLines(
        {QStringLiteral(" 6 1 K 6232728.280 595254.044 12.5"), QStringLiteral(" 6 2 K 6232728.280 595254.044")}, r,
        {});
    EXPECT_NEAR(Fields(out.lines[0])[5].toDouble(), 12.5, 1e-9);
    EXPECT_EQ(Fields(out.lines[1])[5], QStringLiteral("------------"));
}

TEST_F(CatalogueTransform, UntransformableRecordsAreCopiedAndCounted) {
    TransformRequest r;
    // S34J to UTM32N is a pair the transformation refuses with NotSupported, so the run must
    // return the input lines as they were.
    r.from = {QStringLiteral("S34J"), QString(), QString()};
    r.to = {QStringLiteral("UTM32N"), QStringLiteral("ETRS89"), QString()};
    const QStringList input = {QStringLiteral(" 6 1 K 200000.00 200000.00 1.0"),
                               QStringLiteral("10 T 200000.00 200000.00 0 100 1 Tekst"), QStringLiteral(" 8 info")};
    const CatalogueResult out = TransformCatalogueLines(input, r, {});
    EXPECT_EQ(out.lines, input);
    // The point and the text count as copied; the info line does not, as it holds no coordinates.
    EXPECT_EQ(out.copied, 2);
    EXPECT_EQ(out.transformed, 0);
    EXPECT_EQ(out.failure, TransformStatus::NotSupported);
    const QString message = CatalogueEndMessage(out, r);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Slut...#2 punkter"))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(TransformStatusMessage(TransformStatus::NotSupported, QStringLiteral("S34J"),
                                                        QStringLiteral("UTM32N"))));

    // A point whose coordinates do not read is copied too, beside points that go through.
    const QStringList mixed = {QStringLiteral(" 6 1 K abc 595254.044 1.0"),
                               QStringLiteral(" 6 2 K 6232728.280 595254.044 1.0")};
    // The unreadable northing stops just that record: the first line stays as it was and the
    // second is transformed.
    const CatalogueResult m = TransformCatalogueLines(mixed, UtmToDktm2(), {});
    EXPECT_EQ(m.lines[0], mixed[0]);
    EXPECT_NE(m.lines[1], mixed[1]);
    EXPECT_EQ(m.copied, 1);
    EXPECT_EQ(m.transformed, 1);
}

TEST_F(CatalogueTransform, BlocksGiveTheSinglePointsResult) {
    // More points than one block: every point equals its own transformation.
    QStringList input;
    const int n = int(catalogueBlockSize) + 10;
    for (int i = 0; i < n; ++i)
        input << QStringLiteral(" 6 %1 K %2 %3 1.0").arg(i).arg(6100000.0 + i * 7.5, 0, 'f', 3).arg(500000.0 + i * 3.25, 0, 'f', 3);
    const CatalogueResult out = TransformCatalogueLines(input, UtmToDktm2(), {});
    ASSERT_EQ(out.transformed, n);
    // The indexes take both sides of the block boundary as well as the first and last points,
    // where a wrong offset would show.
    for (int i : {0, 1, int(catalogueBlockSize) - 1, int(catalogueBlockSize), n - 1}) {
        double o1 = 0, o2 = 0, oz = 0;
        ASSERT_EQ(TransformPointBetweenSystems(QStringLiteral("utm32n"), QStringLiteral("dktm2"), 6100000.0 + i * 7.5,
                                               500000.0 + i * 3.25, 0.0, o1, o2, oz),
                  TransformStatus::Ok);
        const QStringList f = Fields(out.lines[i]);
        // The single-point call returns northing in o1 and easting in o2, while the DKTM line has
        // easting first, hence the crossed comparison. The tolerance of 0.0005 is half a unit of
        // the third decimal.
        EXPECT_NEAR(f[3].toDouble(), o2, 0.0005) << i;
        EXPECT_NEAR(f[4].toDouble(), o1, 0.0005) << i;
    }
}

TEST_F(CatalogueTransform, CommaFormAndTabsAreRecordsToo) {
    const CatalogueResult out = TransformCatalogueLines(
        {QStringLiteral("6,1,K,6232728.280,595254.044,1.0"), QStringLiteral("\t6 2 K 6232728.280 595254.044 1.0")},
        UtmToDktm2(), {});
    EXPECT_EQ(out.transformed, 2);
    // The two numbers differ, so the comparison starts at field 3, the first coordinate.
    EXPECT_EQ(Fields(out.lines[0]).mid(3), Fields(out.lines[1]).mid(3));
}

TEST_F(CatalogueTransform, ThreadsGiveTheSameBytes) {
    QByteArray bytes;
    const int n = 3 * int(catalogueBlockSize) + 7;
    for (int i = 0; i < n; ++i) {
        // Indexes 3, 5003, 10003 and so on get a record that cannot be read, ended by a bare line
        // feed; the other lines end in CR LF.
        if (i % 5000 == 3)
            bytes += " 6 " + QByteArray::number(i) + " K nix 595254.044\n"; // unreadable: copied
        else if (i % 7000 == 5)
            bytes += " 8 info " + QByteArray::number(i) + "\r\n";
        else
            bytes += " 6 " + QByteArray::number(i) + " K " + QByteArray::number(6100000.0 + i * 7.5, 'f', 3) + ' ' +
                     QByteArray::number(500000.0 + i * 3.25, 'f', 3) + " 1.5\r\n";
    }
    // The view points into bytes, which must stay alive and unchanged until both runs are done.
    const std::string_view in(bytes.constData(), std::size_t(bytes.size()));
    const CatalogueBytesResult one = TransformCatalogueBytes(in, UtmToDktm2(), {QStringLiteral(" 8 h")}, suite(), 1);
    const CatalogueBytesResult four = TransformCatalogueBytes(in, UtmToDktm2(), {QStringLiteral(" 8 h")}, suite(), 4);
    EXPECT_EQ(one.bytes, four.bytes);
    EXPECT_EQ(one.transformed, four.transformed);
    EXPECT_EQ(one.copied, four.copied);
    // Counts the i below n with i % 5000 == 3 by rounding up: n = 5003 gives 9999 / 5000 = 1, and
    // n = 5004 gives 2.
    EXPECT_EQ(one.copied, (n + 4996) / 5000);
    // One header line plus n input lines. The records that came in with a bare line feed are
    // counted too, so they must leave with CR LF.
    EXPECT_EQ(one.bytes.count("\r\n"), n + 1);
}

// Whole blocks only, and a sink that gives up: every line once, and no worker left waiting.
TEST_F(CatalogueTransform, WholeBlocksAndAFailingSink) {
    QByteArray bytes;
    const int n = 2 * int(catalogueBlockSize);
    for (int i = 0; i < n; ++i)
        bytes += " 6 " + QByteArray::number(i) + " K " + QByteArray::number(6100000.0 + i * 7.5, 'f', 3) + ' ' +
                 QByteArray::number(500000.0 + i * 3.25, 'f', 3) + " 1.5\r\n";
    const std::string_view in(bytes.constData(), std::size_t(bytes.size()));
    for (const int threads : {1, 4}) {
        const CatalogueBytesResult out =
            TransformCatalogueBytes(in, UtmToDktm2(), {QStringLiteral(" 8 h")}, suite(), threads);
        EXPECT_EQ(out.transformed, n) << threads;
        EXPECT_EQ(out.bytes.count("\r\n"), n + 1) << threads;
        int calls = 0;
        CatalogueCounts counts;
        // The sink accepts its first call and refuses the second. The function must then return
        // false and leave the sink alone, which the count of 2 shows for one thread and for four.
        EXPECT_FALSE(TransformCatalogueToSink(in, UtmToDktm2(), {QStringLiteral(" 8 h")}, suite(), threads,
                                              [&](const QByteArray&) { return ++calls < 2; }, counts))
            << threads;
        EXPECT_EQ(calls, 2) << threads;
    }
}

TEST_F(CatalogueTransform, GeographicTargetLines) {
    const auto expected = Cs2cs(QStringLiteral("EPSG:4326"));
    if (!expected) GTEST_SKIP() << "cs2cs is not installed";
    TransformRequest r = UtmToDktm2();
    r.to = {QStringLiteral("GEO"), QStringLiteral("ETRS89"), QString()};
    r.angleFormat = QStringLiteral("G");
    const CatalogueResult out = TransformCatalogueLines({QStringLiteral(" 6 1 KODE 6232728.280 595254.044 12.5")}, r, {});
    const QStringList f = Fields(out.lines[0]);
    ASSERT_EQ(f.size(), 6);
    // cs2cs gives latitude, longitude for EPSG:4326.
    EXPECT_NEAR(f[3].toDouble(), (*expected)[0].first, 0.000006);
    // The line is written with five decimals and cs2cs with six, so rounding alone can cost
    // 0.000005 + 0.0000005; the tolerance lies just above that.
    EXPECT_NEAR(f[4].toDouble(), (*expected)[0].second, 0.000006);
    EXPECT_EQ(f[3], QStringLiteral("56.22989"));
    EXPECT_EQ(f[4], QStringLiteral("10.53650"));
}

TEST_F(CatalogueTransform, GeographicCataloguesGoBackWithTheirAngleFormat) {
    for (const char* format : {"GMS", "GM", "G"}) {
        TransformRequest there = UtmToDktm2();
        there.to = {QStringLiteral("GEO"), QStringLiteral("ETRS89"), QString()};
        there.angleFormat = QLatin1String(format);
        suite().geoDecimals = 9; // enough for a millimetre in any of the formats
        const CatalogueResult geo = TransformCatalogueLines(UtmCatalogue(), there, {});
        TransformRequest back = there;
        // Swapping the sides keeps angleFormat, so the packed values are read in the format they
        // were written in.
        std::swap(back.from, back.to);
        const CatalogueResult utm = TransformCatalogueLines(geo.lines, back, {});
        ASSERT_EQ(utm.transformed, 5) << format;
        for (std::size_t i = 0; i < std::size(points); ++i) {
            const QStringList f = Fields(utm.lines[qsizetype(2 + i)]);
            EXPECT_NEAR(f[3].toDouble(), points[i].north, 0.001) << format << " " << i;
            EXPECT_NEAR(f[4].toDouble(), points[i].east, 0.001) << format << " " << i;
        }
    }
    // 56°13'47.604" in "GMS" is written as 561347.604.
    suite().geoDecimals = 5;
    TransformRequest r;
    r.from = r.to = {QStringLiteral("GEO"), QStringLiteral("ETRS89"), QString()};
    r.angleFormat = QStringLiteral("GMS");
    // 561347.604 must return as 56 degrees, 13 minutes and 47.604 seconds in packed form with five
    // decimals, not as a decimal angle.
    const CatalogueResult same = TransformCatalogueLines({QStringLiteral(" 6 1 K 561347.604 103211.4 0")}, r, {});
    const QStringList f = Fields(same.lines[0]);
    EXPECT_EQ(f[3], QStringLiteral("561347.60400"));
    EXPECT_EQ(f[4], QStringLiteral("103211.40000"));
}

TEST_F(CatalogueTransform, CommandChecksAndFiles) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("ind.pkt"));
    {
        // The inner block ends the life of f, which closes and flushes the file before the command
        // reads it.
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(" 6 1 K 6232728.280 595254.044 12.5\r\n");
    }
    const QString out = dir.filePath(QStringLiteral("ud.pkt"));
    EXPECT_EQ(RunCatalogueCommand(UtmToDktm2(), dir.filePath(QStringLiteral("mangler.pkt")), out).error,
              QStringLiteral("Fra-system Kvp katalog findes ikke"));
    EXPECT_EQ(RunCatalogueCommand(UtmToDktm2(), in, QStringLiteral("  ")).error,
              QStringLiteral("Angiv Til-system Kvp katalog"));
    // Neither refused call may leave an output file behind.
    EXPECT_FALSE(QFile::exists(out));
    const CatalogueOutcome ok = RunCatalogueCommand(UtmToDktm2(), in, out);
    EXPECT_TRUE(ok.written) << ok.error.toStdString();
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Five header lines and one point.
    EXPECT_EQ(written.readAll().count("\r\n"), 6);
    // An output that cannot be written is reported and nothing counts as done.
    const QString blocked = dir.filePath(QStringLiteral("mappe/findes/ikke/ud.pkt"));
    const CatalogueOutcome bad = RunCatalogueCommand(UtmToDktm2(), in, blocked);
    EXPECT_FALSE(bad.written);
    EXPECT_EQ(bad.error, QStringLiteral("Filen %1 kan ikke gemmes !").arg(blocked));

    TransformRequest none;
    // Both names are empty here, and the source is reported first; the target message appears once
    // the source has a name.
    EXPECT_EQ(CheckSystems(none), QStringLiteral("Fra-system findes ikke"));
    none.from.name = QStringLiteral("GEO");
    EXPECT_EQ(CheckSystems(none), QStringLiteral("Til-system findes ikke"));
}
