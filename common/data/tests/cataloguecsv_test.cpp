// Point lines in the full comma form, given a CSV header, are a CSV file that GDAL reads
// with the same points: an outside check of the layout, the quoting and the axis order.
#include "common/data/cataloguelines.h"
#include "common/data/cataloguelists.h"
#include "common/data/suitestate.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <random>

namespace kvp {
namespace {

// Checks the catalogue writer's full comma form against GDAL's own CSV reader. The test builds
// points in internal axes and gathers the extent of their eastings and northings. For two axis
// orders it sets the order in the shared suite state, formats the lists behind a header line and
// saves them to a temporary file. A helper runs ogrinfo on that file and turns its printed summary
// into a count and an extent to compare. The order must be set before the lists are formatted.
struct Extent {
    double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
};

// A count of -1 means that no summary was read. It cannot equal the number of points, so a failed
// run also fails the count checks.
struct OgrSummary {
    long long features = -1;
    Extent extent;
};

// Waits at most 60 seconds for ogrinfo and picks the numbers out of its text. On failure it
// records a test failure and returns the default summary, since the fatal ASSERT macros cannot be
// used in a function that returns a value.
OgrSummary runOgrinfo(const QString& ogrinfo, const QString& file, const char* xColumn, const char* yColumn,
                      const QString& where = QString()) {
    // The options -al and -so together give a summary of the layers without listing the features.
    // The -oo pairs tell the CSV driver which columns hold x and y, and the extent is built from
    // them.
    QStringList args = {QStringLiteral("-ro"),
                        QStringLiteral("-so"),
                        QStringLiteral("-al"),
                        QStringLiteral("-oo"),
                        QStringLiteral("X_POSSIBLE_NAMES=") + QString::fromLatin1(xColumn),
                        QStringLiteral("-oo"),
                        QStringLiteral("Y_POSSIBLE_NAMES=") + QString::fromLatin1(yColumn)};
    if (!where.isEmpty()) args << QStringLiteral("-where") << where;
    QProcess p;
    p.start(ogrinfo, args << file);
    OgrSummary s;
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "ogrinfo failed: " << p.readAllStandardError().toStdString();
        return s;
    }
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const auto count = QRegularExpression(QStringLiteral("Feature Count: (\\d+)")).match(out);
    const auto ext =
        QRegularExpression(
            QStringLiteral("Extent: \\(([-0-9.]+), ([-0-9.]+)\\) - \\(([-0-9.]+), ([-0-9.]+)\\)"))
            .match(out);
    if (!count.hasMatch() || !ext.hasMatch()) {
        ADD_FAILURE() << "unexpected ogrinfo output:\n" << out.toStdString();
        return s;
    }
    s.features = count.captured(1).toLongLong();
    s.extent = {ext.captured(1).toDouble(), ext.captured(2).toDouble(), ext.captured(3).toDouble(),
                ext.captured(4).toDouble()};
    return s;
}

TEST(CatalogueCsv, FullCommaLinesAreReadByGdalWithTheSamePointsAndExtent) {
    const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    if (ogrinfo.isEmpty()) GTEST_SKIP() << "ogrinfo (gdal-bin) is not on PATH";

    resetSuite();
    // Points in internal axes: xp the negated easting, yp the northing (EN and NE).
    CatalogueLists lists;
    std::mt19937 rng(5);
    Extent en; // easting and northing of the points
    const int n = 250;
    for (int i = 0; i < n; ++i) {
        auto p = std::make_unique<punkttype>();
        // Point 7 is the one the attribute query below picks out: 7 % 3 is 1, so its origin is GPS
        // RTK, and 7 % 7 is 0, so its first integer is 0. Changing these formulas means changing
        // the query too.
        p->pktnr = i == 7 ? QStringLiteral("7,a") : QString::number(1000 + i); // one number needs quotes
        p->pkode = QStringLiteral("K%1").arg(i % 4);
        p->oprind = i % 3 ? QStringLiteral("GPS RTK") : QString();
        const double e = 500000 + double(rng() % 10000000) / 1000.0;
        const double nn = 6100000 + double(rng() % 10000000) / 1000.0;
        p->xp = -e;
        p->yp = nn;
        p->zp = i % 5 ? double(rng() % 100000) / 1000.0 : undefReal;
        p->rval1 = p->rval2 = p->rval3 = p->rval4 = undefReal;
        p->iRot = int(i % 7);
        lists.appendPoint(std::move(p));
        en.xmin = std::min(en.xmin, e), en.xmax = std::max(en.xmax, e);
        en.ymin = std::min(en.ymin, nn), en.ymax = std::max(en.ymax, nn);
    }

    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    CatalogueWriteOptions o;
    o.header = o.viewLines = o.infoLines = false;
    o.fullCommaForm = true;
    // The header swaps its two coordinate columns with the order, while the x and y names stay the
    // same. If the writer ignored the order, eastings near 500000 would land in the northing
    // column and the extent would be off by millions.
    const struct {
        const char* order;
        const char* header;
        const char* xColumn;
        const char* yColumn;
    } cases[] = {
        {"EN", "type,number,code,easting,northing,height,origin,r1,r2,r3,i1,i2,i3,r4", "easting", "northing"},
        {"NE", "type,number,code,northing,easting,height,origin,r1,r2,r3,i1,i2,i3,r4", "easting", "northing"},
    };
    for (const auto& c : cases) {
        suite().axisOrder = QString::fromLatin1(c.order);
        const QString path = tmp.filePath(QStringLiteral("punkter_%1.csv").arg(QString::fromLatin1(c.order)));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(c.header) + "\r\n" + FormatCatalogue(lists, o));
        f.close();

        const OgrSummary s = runOgrinfo(ogrinfo, path, c.xColumn, c.yColumn);
        EXPECT_EQ(s.features, n) << c.order;
        // Coordinates are written with three decimals.
        EXPECT_NEAR(s.extent.xmin, en.xmin, 6e-4) << c.order;
        EXPECT_NEAR(s.extent.xmax, en.xmax, 6e-4) << c.order;
        EXPECT_NEAR(s.extent.ymin, en.ymin, 6e-4) << c.order;
        EXPECT_NEAR(s.extent.ymax, en.ymax, 6e-4) << c.order;
        // Quoted fields stay one field each: the point numbered "7,a" with its origin.
        const OgrSummary quoted =
            runOgrinfo(ogrinfo, path, c.xColumn, c.yColumn,
                       QStringLiteral("number = '7,a' AND origin = 'GPS RTK' AND i1 = '0'"));
        EXPECT_EQ(quoted.features, 1) << c.order;
    }
    resetSuite();
}

} // namespace
} // namespace kvp
