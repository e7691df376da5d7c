// The shape converters: catalogue -> shape -> catalogue round trips, GDAL's ogrinfo as the
// outside reader of what kvp2shp writes, shapes made by ogr2ogr read by shp2kvp, and the
// programs' command lines and exit codes.
#include "tools/shapeconv/shapeconversion.h"

#include "common/data/cataloguelines.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace kvp;
using namespace kvp::shapeconv;

namespace {

// Shared by the tests as input and only read. The expected counts, digits, coordinates and heights
// below depend on its contents and must change with it.
const QString demoCatalogue = QStringLiteral(KVP_SOURCE_DIR "/demo/demo.pkt");

// The exit code stays at -1 for a program that did not start, ran past the time limit or crashed,
// so it cannot be taken for one of the converters' own codes.
struct ToolRun {
    int exitCode = -1;
    QString out;
};

ToolRun Tool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000)) return {};
    // Both streams are joined, so the message a program gives on standard error can be checked and
    // shown in the same way as its normal output.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

// The points of a catalogue in file order.
QList<PointFields> Points(const QString& catalogue) {
    QList<PointFields> out;
    for (const QString& line : platform::readTextFile(catalogue).lines) {
        if (FieldToInt(line) != 6) continue;
        PointFields p;
        // A record that does not parse is reported but still appended, so the list keeps one entry
        // for each point record.
        EXPECT_TRUE(ParsePointRecord(line, p)) << line.toStdString();
        out.append(p);
    }
    return out;
}

// The summary has the geometry type, feature count and field list but not the features; tests that
// look for coordinates run ogrinfo without -so.
QString Summary(const QString& shape) {
    return Tool(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-so"), shape}).out;
}

// Gives -1 when the line is missing, so a failed ogrinfo run is not mistaken for an empty shape
// file.
int FeatureCount(const QString& summary) {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Feature Count: (\\d+)")).match(summary);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

class ShapeConversionTest : public testing::Test {
  protected:
    // Each test gets a new fixture and with it an empty folder, which is removed when the test
    // ends.
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.path() + u'/' + QString::fromLatin1(name); }
};

TEST_F(ShapeConversionTest, PointsGoOutAsPointsAndComeBackWithNumbersAndHeights) {
    const QList<PointFields> before = Points(demoCatalogue);
    ASSERT_EQ(before.size(), 35);
    CatalogueToShape out;
    out.catalogue = demoCatalogue;
    out.shapeFile = path("demo points.shp"); // a blank in the name
    out.origin = true;
    const Outcome written = ConvertCatalogueToShape(out);
    ASSERT_EQ(written.exitCode, exitOk) << written.message.toStdString();
    EXPECT_EQ(written.records, 35);

    const QString summary = Summary(out.shapeFile);
    EXPECT_TRUE(summary.contains(QStringLiteral("Geometry: Point"))) << summary.toStdString();
    EXPECT_EQ(FeatureCount(summary), 35) << summary.toStdString();
    for (const char* field : {"KODE: String", "PKTNR: String", "Z: Real", "ORIGIN: String"})
        EXPECT_TRUE(summary.contains(QString::fromLatin1(field))) << field;
    // The catalogue's first coordinate is shape X.
    const QString all = Tool(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"), out.shapeFile}).out;
    EXPECT_TRUE(all.contains(QStringLiteral("POINT (6224020 575020)"))) << all.left(2000).toStdString();

    ShapeToCatalogue back;
    back.shapeFile = out.shapeFile;
    back.catalogue = path("back.pkt");
    // Differs from the codes in the demo catalogue, so the "7.0" expected below can only come from
    // the job: base 7 with digit 0 for a single point.
    back.code = 7;
    back.attributes = true;
    const Outcome read = ConvertShapeToCatalogue(back);
    ASSERT_EQ(read.exitCode, exitOk) << read.message.toStdString();
    EXPECT_EQ(read.records, 35);
    const QList<PointFields> after = Points(back.catalogue);
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(before[i].number.toStdString());
        EXPECT_EQ(after[i].number, before[i].number);
        EXPECT_EQ(after[i].code, QStringLiteral("7.0"));
        // The first coordinate is held in y, so this compares first with first; the next line does
        // the same for the second.
        EXPECT_DOUBLE_EQ(after[i].y, before[i].y);
        EXPECT_DOUBLE_EQ(after[i].x, before[i].x);
        // The shapes are flat points here, so the height has gone through the Z attribute, which
        // is written with three decimals.
        EXPECT_NEAR(after[i].z, before[i].z, 1e-9);
        EXPECT_EQ(after[i].origin, before[i].origin);
    }
    // KODE is no point field: it comes back as the point's info line.
    EXPECT_TRUE(platform::readTextFile(back.catalogue).lines.contains(QStringLiteral(" 8 KODE: 1000.1")));
}

TEST_F(ShapeConversionTest, LinesAndAreasFollowTheGeometryDigits) {
    // The digits are put together from one string for each feature, in file order. For arcs the
    // area's ring counts as a line and ends in 9; as a polygon its 5 vertices are stored with a
    // closing sixth, which is dropped again on reading, giving 11118.
    const struct {
        ShapeType type;
        const char* geometry;
        int features;
        // the geometry digits read back, in order
        const char* digits;
    } cases[] = {
        // The area 1..5 (ending .8), two lines of 2000 and one of 3000.
        {ShapeType::Arc, "Line String", 4, "11119" "11111119" "11111119" "11119"},
        {ShapeType::ArcZ, "3D Line String", 4, "11119" "11111119" "11111119" "11119"},
        {ShapeType::Polygon, "Polygon", 1, "11118"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.geometry);
        CatalogueToShape out;
        out.catalogue = demoCatalogue;
        // All cases write to the same name, so from the second one on an existing shape set is
        // replaced by one of another type.
        out.shapeFile = path("lines.shp");
        out.type = c.type;
        ASSERT_EQ(ConvertCatalogueToShape(out).exitCode, exitOk);
        const QString summary = Summary(out.shapeFile);
        EXPECT_TRUE(summary.contains(QStringLiteral("Geometry: ") + QLatin1String(c.geometry))) << summary.toStdString();
        EXPECT_EQ(FeatureCount(summary), c.features);

        ShapeToCatalogue back;
        back.shapeFile = out.shapeFile;
        back.catalogue = path("lines.pkt");
        // The converter appends to an existing catalogue, so without this the digits of the case
        // before would come first.
        QFile::remove(back.catalogue);
        ASSERT_EQ(ConvertShapeToCatalogue(back).exitCode, exitOk);
        QString digits;
        for (const PointFields& p : Points(back.catalogue)) {
            // The job keeps its default base code, 100, whatever codes the demo points had.
            EXPECT_TRUE(p.code.startsWith(QStringLiteral("100."))) << p.code.toStdString();
            digits += p.code.right(1);
        }
        EXPECT_EQ(digits, QString::fromLatin1(c.digits));
    }
}

TEST_F(ShapeConversionTest, SwapAndSignsAreUndoneByTheSameFlags) {
    CatalogueToShape out;
    out.catalogue = demoCatalogue;
    out.shapeFile = path("swapped.shp");
    out.swap = true;
    out.sign1 = true;
    // Without the dBase file the shape must still be readable, as the conversion back shows.
    out.dbase = false;
    ASSERT_EQ(ConvertCatalogueToShape(out).exitCode, exitOk);
    EXPECT_FALSE(QFileInfo::exists(path("swapped.dbf")));
    const QString all = Tool(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"), out.shapeFile}).out;
    // The first demo point, (6224020, 575020), has its first coordinate negated and is then
    // exchanged with the second. The other order would negate 575020 instead.
    EXPECT_TRUE(all.contains(QStringLiteral("POINT (575020 -6224020)"))) << all.left(1500).toStdString();

    ShapeToCatalogue back;
    back.shapeFile = out.shapeFile;
    back.catalogue = path("swapped.pkt");
    // The same flags are given again, not inverted ones; the way back applies them in the opposite
    // order.
    back.swap = true;
    back.sign1 = true;
    ASSERT_EQ(ConvertShapeToCatalogue(back).exitCode, exitOk);
    const QList<PointFields> before = Points(demoCatalogue), after = Points(back.catalogue);
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        EXPECT_DOUBLE_EQ(after[i].y, before[i].y);
        EXPECT_DOUBLE_EQ(after[i].x, before[i].x);
        EXPECT_EQ(after[i].number, QString::number(i + 1)); // no attributes: counted
    }
}

TEST_F(ShapeConversionTest, ShapesOfOgr2ogrAreAppendedToOneCatalogue) {
    // Three files of two points each, made by GDAL itself.
    for (int k = 1; k <= 3; ++k) {
        const QString csv = dir.path() + QStringLiteral("/p%1.csv").arg(k);
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // For k = 2 the rows are 200,10,a2 and 200,20,b2, so the x value tells later which file a
        // point came from.
        f.write(QStringLiteral("x,y,NAVN\n%1,10,a%2\n%1,20,b%2\n").arg(k * 100).arg(k).toLatin1());
        f.close();
        // The two open options name the CSV columns that hold the coordinates, which makes GDAL
        // build point shapes from a plain table.
        const ToolRun r = Tool(QStringLiteral("ogr2ogr"),
                           {QStringLiteral("-f"), QStringLiteral("ESRI Shapefile"),
                            dir.path() + QStringLiteral("/p%1.shp").arg(k), csv, QStringLiteral("-oo"),
                            QStringLiteral("X_POSSIBLE_NAMES=x"), QStringLiteral("-oo"), QStringLiteral("Y_POSSIBLE_NAMES=y")});
        ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
    }
    ShapeToCatalogue job;
    job.catalogue = path("all.pkt");
    job.attributes = true;
    // The three runs share one catalogue and only the shape file and code change, so the numbering
    // must continue from run to run.
    for (int k = 1; k <= 3; ++k) {
        job.shapeFile = dir.path() + QStringLiteral("/p%1.shp").arg(k);
        job.code = 100 + k;
        ASSERT_EQ(ConvertShapeToCatalogue(job).exitCode, exitOk);
    }
    const QList<PointFields> points = Points(job.catalogue);
    ASSERT_EQ(points.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(points[i].number, QString::number(i + 1));
        // Integer division maps the six points to their files in pairs: i = 3 gives 101 + 1, so
        // the code is 102.0 and the first coordinate 200.
        EXPECT_EQ(points[i].code, QStringLiteral("%1.0").arg(101 + i / 2));
        EXPECT_NEAR(points[i].y, 100.0 * (1 + i / 2), 1e-9);
    }
    // NAVN is not one of the fields a point record takes, so it comes back as an info line.
    EXPECT_TRUE(platform::readTextFile(job.catalogue).lines.contains(QStringLiteral(" 8 NAVN: b3")));
}

TEST_F(ShapeConversionTest, ProgramsTakeTheirArgumentListsAndSayHowTheyEnded) {
    const QString kvp2shp = QStringLiteral(KVP_KVP2SHP_PROGRAM), shp2kvp = QStringLiteral(KVP_SHP2KVP_PROGRAM);
    const QString shape = path("prog.shp"), catalogue = path("prog.pkt");
    // After the type come the flags for swap, dBase, origin and the two signs. Type 2 writes 3D
    // points, which the height check below needs.
    ToolRun r = Tool(kvp2shp, {demoCatalogue, shape, QStringLiteral("2"), "0", "1", "0", "0", "0"});
    EXPECT_EQ(r.exitCode, exitOk) << r.out.toStdString();
    EXPECT_TRUE(Summary(shape).contains(QStringLiteral("Geometry: 3D Point")));
    // The attribute flag is 0, so numbers are counted and no height is taken from the Z field. A
    // code with a minus sign must get through as a number.
    r = Tool(shp2kvp, {shape, catalogue, QStringLiteral("-5"), "0", "0", "0", "0"});
    EXPECT_EQ(r.exitCode, exitOk) << r.out.toStdString();
    const QList<PointFields> points = Points(catalogue);
    ASSERT_EQ(points.size(), 35);
    EXPECT_EQ(points[0].code, QStringLiteral("-5.0"));
    EXPECT_NEAR(points[0].z, 42.0, 1e-9); // from the 3D points

    // The shape and catalogue made above serve as the good arguments, so each row has one thing
    // wrong. The third row does not cost the later rows their shape file, because kvp2shp reads
    // its catalogue before it removes old output.
    const struct {
        const QString* program;
        QStringList arguments;
        int exitCode;
    } failures[] = {
        {&kvp2shp, {demoCatalogue, shape, "3", "0", "1", "0", "0", "0"}, exitBadArguments}, // no such type
        {&kvp2shp, {demoCatalogue, shape, "1", "0", "1", "0", "0"}, exitBadArguments},      // one flag short
        {&kvp2shp, {path("none.pkt"), shape, "1", "0", "1", "0", "0", "0"}, exitInputUnreadable},
        {&kvp2shp, {demoCatalogue, path("no/folder.shp"), "1", "0", "1", "0", "0", "0"}, exitOutputUnwritable},
        {&shp2kvp, {shape, catalogue, "x", "0", "0", "0", "0"}, exitBadArguments},
        {&shp2kvp, {shape, catalogue, "1", "0", "2", "0", "0"}, exitBadArguments},
        {&shp2kvp, {path("none.shp"), catalogue, "1", "0", "0", "0", "0"}, exitInputUnreadable},
        {&shp2kvp, {shape, path("no/folder.pkt"), "1", "0", "0", "0", "0"}, exitOutputUnwritable},
    };
    // The trace shows the arguments of the failing row, since all rows share the same two checks.
    for (const auto& f : failures) {
        SCOPED_TRACE(f.arguments.join(u' ').toStdString());
        r = Tool(*f.program, f.arguments);
        EXPECT_EQ(r.exitCode, f.exitCode) << r.out.toStdString();
        EXPECT_FALSE(r.out.trimmed().isEmpty()); // it says why
    }
}

} // namespace
