// OGR import and export checked against GDAL's own tools: fixtures are made by ogr2ogr from
// small CSV files, and what is written is read back by ogrinfo.
#include "editor/web/core/ogrutil.h"

#include "common/data/codes.h"
#include "editor/procedures/tests/drawingfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kvp::test {
namespace {

using namespace kvp::ogr;

// Gives stdout followed by stderr, so a tool's error text shows up in failure messages. The exit
// code and a timeout are not reported; the caller sees a failed run as a missing file, a count of
// -1 or an empty list.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

bool haveGdalTools() { return !QStandardPaths::findExecutable(QStringLiteral("ogr2ogr")).isEmpty(); }

// The "Feature Count" ogrinfo reports for the layer, with extra arguments (-where, -spat).
int ogrCount(const QString& ds, const QString& layer, const QStringList& extra = {}) {
    // extra stands among the options, before the data source, so a -where or -spat narrows the
    // count. Without a count in the output the result is -1, which stays apart from a true 0.
    const QString out = run(QStringLiteral("ogrinfo"),
                            QStringList{QStringLiteral("-ro"), QStringLiteral("-so"), QStringLiteral("-al")} + extra +
                                QStringList{ds, layer});
    const auto m = QRegularExpression(QStringLiteral("Feature Count: (\\d+)")).match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The values of one SQLite-dialect query over the file ("name (type) = value" lines).
QStringList ogrSql(const QString& ds, const QString& sql) {
    const QString out = run(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-q"),
                                                       QStringLiteral("-dialect"), QStringLiteral("SQLite"),
                                                       QStringLiteral("-sql"), sql, ds});
    // Keeps only what follows the equals sign, column by column and row by row: two rows of three
    // columns give six values. A failed query gives an empty list, so tests check the size before
    // they index.
    QStringList values;
    static const QRegularExpression field(QStringLiteral("^\\s+\\S+ \\(\\w+\\) = (.*)$"),
                                          QRegularExpression::MultilineOption);
    for (auto it = field.globalMatch(out); it.hasNext();) values << it.next().captured(1).trimmed();
    return values;
}

class OgrTest : public DrawingTest {
  protected:
    // Zone 32 matches the EPSG:25832 of the fixtures. GTEST_SKIP returns from here and keeps the
    // test body from running, so a missing ogr2ogr skips the test instead of failing it.
    void SetUp() override {
        DrawingTest::SetUp();
        if (!haveGdalTools()) GTEST_SKIP() << "gdal-bin is not installed";
        ASSERT_TRUE(tmp.isValid());
        suite().coordSystem = QStringLiteral("UTM");
        suite().utmZone = QStringLiteral("32");
    }
    QString path(const QString& name) const { return tmp.filePath(name); }
    // A layer made by ogr2ogr from CSV lines (a WKT column makes the geometry), EPSG:25832.
    QString layerFromCsv(const QString& name, const QString& csv, const QString& format = QStringLiteral("GPKG"),
                         const QString& ext = QStringLiteral(".gpkg")) {
        // The name serves for the CSV file, the output file and the layer alike. AUTODETECT_TYPE
        // turns columns of whole numbers into integer fields, which CSV input would otherwise give
        // as text.
        const QString src = path(name + QStringLiteral(".csv"));
        QFile f(src);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(csv.toUtf8());
        f.close();
        const QString out = path(name + ext);
        run(QStringLiteral("ogr2ogr"), {QStringLiteral("-f"), format, QStringLiteral("-a_srs"),
                                        QStringLiteral("EPSG:25832"), QStringLiteral("-nln"), name,
                                        QStringLiteral("-oo"), QStringLiteral("AUTODETECT_TYPE=YES"), out, src});
        EXPECT_TRUE(QFile::exists(out)) << out.toStdString();
        return out;
    }
    std::vector<const punkttype*> points() const {
        // Keeps the order of the list, on which the ring order checks rest. The pointers still
        // belong to the drawing.
        std::vector<const punkttype*> v;
        for (const punkttype* p = d.pointHead; p; p = p->next) v.push_back(p);
        return v;
    }
    // One digit per point. In the expected strings 1 goes on with the figure, 6 ends an inner
    // ring, 8 an outer ring and 9 a line, while 0 is a single point; "1116" is an inner ring of
    // four points.
    QString kinds() const {
        QString s;
        for (const punkttype* p : points()) s += QString::number(p->gkod);
        return s;
    }
    void selectAll() {
        for (punkttype* p = d.pointHead; p; p = p->next) p->selected = true;
        for (txt_type* t = d.textHead; t; t = t->next) t->selected = true;
    }
    QTemporaryDir tmp;
};

// The outer ring is 100 by 100 m and the holes 10 by 10 and 20 by 20 m, which leaves 10000 - 100 -
// 400 = 9500 m². Each ring repeats its first point, so three rings give 15 points.
const char* twoHoles =
    "ID,WKT\n1,\"POLYGON ((500000 6200000,500100 6200000,500100 6200100,500000 6200100,500000 6200000),"
    "(500010 6200010,500020 6200010,500020 6200020,500010 6200020,500010 6200010),"
    "(500050 6200050,500070 6200050,500070 6200070,500050 6200070,500050 6200050))\"\n";

TEST_F(OgrTest, PolygonWithTwoHolesImportsInnerRingsFirstAndExportsAsOnePolygon) {
    const QString src = layerFromCsv(QStringLiteral("flade"), QString::fromLatin1(twoHoles));
    ImportOptions o;
    o.code = QStringLiteral("500");
    ASSERT_EQ(getShapeFile(d, src, QStringLiteral("flade"), o), 15);
    // The second hole, the first hole, then the outer ring.
    EXPECT_EQ(kinds(), QStringLiteral("111161111611118"));
    // The second hole starts at 500050 6200050, so the first point tells which hole came first;
    // the code string can't, as both holes have five points.
    const auto pts = points();
    EXPECT_DOUBLE_EQ(pts[0]->xp, -500050); // projected: xp is the negated easting
    EXPECT_DOUBLE_EQ(pts[0]->yp, 6200050);
    EXPECT_TRUE(pts[0]->info && pts[0]->info->info.contains(QStringLiteral("CAD/GIS Import")));

    selectAll();
    ExportOptions e;
    e.code = QStringLiteral("500");
    e.dsName = path(QStringLiteral("ud.shp"));
    e.layer = QStringLiteral("ud");
    e.driver = QStringLiteral("ESRI Shapefile");
    e.kind = 10;
    ASSERT_EQ(putShapeFile(d, e), 1) << fake.errors.join(QLatin1Char('|')).toStdString();
    // The GeoPackage names its geometry column geom, while a shapefile has no name for it and the
    // SQLite dialect calls it geometry. Both areas come from the same function, so they are
    // compared exactly.
    const QStringList src2 = ogrSql(src, QStringLiteral("SELECT ST_Area(geom) AS a FROM flade"));
    const QStringList out =
        ogrSql(e.dsName, QStringLiteral("SELECT ST_Area(geometry) AS a, NumInteriorRing(geometry) AS n, "
                                        "ST_IsValid(geometry) AS v FROM ud"));
    ASSERT_EQ(out.size(), 3);
    ASSERT_EQ(src2.size(), 1);
    EXPECT_DOUBLE_EQ(out[0].toDouble(), src2[0].toDouble());
    EXPECT_EQ(out[1], QStringLiteral("2"));
    EXPECT_EQ(out[2], QStringLiteral("1"));
}

// GML 2 and GML 3 use different elements for outer and inner rings, so the same polygon is written
// both ways and must come in with the same codes.
TEST_F(OgrTest, GmlInteriorRingsEndWithSixInEitherGmlVersion) {
    const QString gpkg = layerFromCsv(QStringLiteral("flade"), QString::fromLatin1(twoHoles));
    for (const char* format : {"GML2", "GML3"}) {
        const QString gml = path(QStringLiteral("flade_%1.gml").arg(QString::fromLatin1(format)));
        run(QStringLiteral("ogr2ogr"), {QStringLiteral("-f"), QStringLiteral("GML"), QStringLiteral("-dsco"),
                                        QStringLiteral("FORMAT=") + QString::fromLatin1(format), gml, gpkg});
        // Without the reset the first pass's points would still be in the list and kinds() would
        // give 30 digits in the second.
        resetDrawing();
        ImportOptions o;
        o.code = QStringLiteral("500");
        ASSERT_EQ(getShapeFile(d, gml, QStringLiteral("flade"), o), 15) << format;
        EXPECT_EQ(kinds(), QStringLiteral("111161111611118")) << format;
    }
}

TEST_F(OgrTest, MultiPolygonMembersKeepTheirHolesAndLinesEndWithNine) {
    const QString src = layerFromCsv(
        QStringLiteral("multi"),
        QStringLiteral("ID,WKT\n1,\"MULTIPOLYGON (((0 0,10 0,10 10,0 0),(1 1,2 1,2 2,1 1)),((20 20,30 20,30 30,20 20)))\"\n"
                       "2,\"LINESTRING (0 0,5 5,9 9)\"\n3,\"POINT (3 4)\"\n"));
    ImportOptions o;
    o.code = QStringLiteral("500");
    ASSERT_EQ(getShapeFile(d, src, QStringLiteral("multi"), o), 16);
    // The literals join into one string, one per figure: 4 + 4 + 4 + 3 + 1 = 16 points. The first
    // member's hole stands right before its own outer ring; the second member has no hole and is
    // an outer ring alone.
    EXPECT_EQ(kinds(), QStringLiteral("1116" "1118" "1118" "119" "0"));
}

TEST_F(OgrTest, PointExportWritesTheChosenFieldsAndUnknownCodeText) {
    // Code 300 is left out of the table, so its point tests the lookup that finds nothing and must
    // be written as Ukendt.
    codeTable({{"200", 1, true, 3, 2, 1, 1, "Skelpunkt"}});
    point("7", "200", -500001.5, 6200002.25, 12.5)->selected = true;
    point("8", "300", -500003, 6200004, 13)->selected = true;
    // Both points are selected in each pass, so a result of 1 shows that e.code also narrows what
    // is written.
    for (const char* code : {"200", "300"}) {
        ExportOptions e;
        e.code = QString::fromLatin1(code);
        e.dsName = path(QStringLiteral("p%1.gpkg").arg(e.code));
        e.layer = QStringLiteral("p");
        e.driver = QStringLiteral("GPKG");
        e.kind = 2;
        // These flags bring in PNR, KODE, KTEXT, OPR and Z; OBJNO is expected without a flag and
        // starts at 0.
        e.pointNumber = e.codeField = e.codeText = e.origin = e.height = true;
        ASSERT_EQ(putShapeFile(d, e), 1);
    }
    const QString info200 = run(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), path(QStringLiteral("p200.gpkg"))});
    for (const char* line : {"OBJNO (String) = 0", "PNR (String) = 7", "KODE (String) = 200",
                             "KTEXT (String) = Skelpunkt", "OPR (String)", "Z (Real) = 12.5",
                             "POINT Z (500001.5 6200002.25 12.5)"})
        EXPECT_TRUE(info200.contains(QString::fromLatin1(line))) << line << "\n" << info200.toStdString();
    const QString info300 = run(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), path(QStringLiteral("p300.gpkg"))});
    EXPECT_TRUE(info300.contains(QStringLiteral("KTEXT (String) = Ukendt"))) << info300.toStdString();
}

TEST_F(OgrTest, DanishLettersSurviveEveryFileFormat) {
    const struct {
        const char* driver;
        const char* ext;
    } formats[] = {{"ESRI Shapefile", ".shp"}, {"GeoJSON", ".json"}, {"GML", ".gml"}, {"GPKG", ".gpkg"}};
    for (const auto& f : formats) {
        resetDrawing();
        d.curOprind = QStringLiteral("-");
        // The part before the colon becomes the field name in capitals, NAVN, and the part after
        // it the value.
        newInfoLine(d, 80, QStringLiteral("Navn: Æblevej"));
        point("1", "200", -512345.5, 6170000.5)->selected = true;
        ExportOptions e;
        e.code = QStringLiteral("200");
        e.dsName = path(QStringLiteral("vej") + QString::fromLatin1(f.ext));
        e.layer = QStringLiteral("vej");
        e.driver = QString::fromLatin1(f.driver);
        e.kind = 1;
        e.info = true;
        ASSERT_EQ(putShapeFile(d, e), 1) << f.driver << fake.errors.join(QLatin1Char('|')).toStdString();
        const QString shown = run(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), e.dsName});
        // GML trims the blank after the colon; the letters must arrive whole everywhere.
        EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("NAVN \\(String\\) = \\s?Æblevej\n"))))
            << f.driver << shown.toStdString();
        if (QString::fromLatin1(f.ext) == QLatin1String(".shp")) {
            // Readers learn the encoding of the DBF file from this side file; without it the UTF-8
            // bytes could be taken for another character set.
            QFile cpg(path(QStringLiteral("vej.cpg")));
            ASSERT_TRUE(cpg.open(QIODevice::ReadOnly));
            EXPECT_EQ(cpg.readAll().trimmed(), QByteArray("UTF-8"));
        }
        // And back: the value arrives as an info line, the position where it was.
        resetDrawing();
        ImportOptions o;
        o.code = QStringLiteral("200");
        o.infoLines = true;
        ASSERT_EQ(getShapeFile(d, e.dsName, QStringLiteral("vej"), o), 1) << f.driver;
        bool found = false;
        // The import can add lines of its own, such as the "CAD/GIS Import" note, so the whole
        // list is searched.
        for (const infotype* i = d.infoHead; i; i = i->next) found |= i->info.contains(QStringLiteral("Æblevej"));
        EXPECT_TRUE(found) << f.driver;
        // GeoJSON and GML hold coordinates as decimal text, so 1 mm of rounding is allowed.
        EXPECT_NEAR(d.pointHead->xp, -512345.5, 0.001) << f.driver;
        EXPECT_NEAR(d.pointHead->yp, 6170000.5, 0.001) << f.driver;
    }
}

TEST_F(OgrTest, AppendContinuesTheIdsAndMapsFieldsByName) {
    // A layer of 12 features whose fields stand in another order than the export makes them.
    QString csv = QStringLiteral("KODE,PNR,OBJNO,WKT\n");
    // The one argument fills every %1: row 3 reads 900,P3,3,"POINT (3 0)". The P keeps PNR a text
    // field and keeps 77 from matching an old row.
    for (int i = 0; i < 12; ++i) csv += QStringLiteral("900,P%1,%1,\"POINT (%1 0)\"\n").arg(i);
    const QString ds = layerFromCsv(QStringLiteral("tolv"), csv);
    point("77", "200", -10, 20)->selected = true;
    ExportOptions e;
    e.code = QStringLiteral("200");
    e.dsName = ds;
    e.layer = QStringLiteral("tolv");
    e.driver = QStringLiteral("GPKG");
    // Append keeps the layer with its twelve rows, so the new values must go into fields that are
    // already there; placed by position, OBJNO would land in KODE.
    e.mode = WriteMode::Append;
    e.kind = 1;
    e.pointNumber = e.codeField = true;
    ASSERT_EQ(putShapeFile(d, e), 1) << fake.errors.join(QLatin1Char('|')).toStdString();
    const QStringList last = ogrSql(ds, QStringLiteral("SELECT OBJNO, PNR, KODE, ST_X(geom) FROM tolv WHERE PNR = '77'"));
    ASSERT_EQ(last.size(), 4);
    // The old rows hold OBJNO 0 to 11, yet 13 is expected: GeoPackage feature ids start at 1, so
    // the twelve rows have ids 1 to 12 and the next is 13.
    EXPECT_EQ(last[0].toInt(), 13);
    EXPECT_EQ(last[2].toInt(), 200);
    EXPECT_DOUBLE_EQ(last[3].toDouble(), 10);
}

TEST_F(OgrTest, AttributeAndAreaFiltersReadWhatOgrinfoCounts) {
    QString csv = QStringLiteral("NAVN,TYPE,WKT\n");
    const char* names[] = {"Vej", "Sti", "O'Brien", "Vej", "Plads", "O'Brien"};
    for (int i = 0; i < 6; ++i)
        csv += QStringLiteral("\"%1\",%2,\"POINT (%3 %4)\"\n").arg(QString::fromLatin1(names[i])).arg(i).arg(i * 10).arg(i * 5);
    const QString ds = layerFromCsv(QStringLiteral("veje"), csv);
    QString type;
    int width = 0, precision = 0;
    ASSERT_TRUE(getShapeFieldType(ds, QStringLiteral("veje"), QStringLiteral("TYPE"), type, width, precision));
    EXPECT_EQ(type, QStringLiteral("Integer"));

    // The last argument says whether the value is text and needs quotes. Vej is in rows 0 and 3,
    // and TYPE > 3 holds for rows 4 and 5, so the OR gives 4 rows.
    const QString vejOrType = filterCondition(QStringLiteral("NAVN"), QStringLiteral("="), QStringLiteral("Vej"), true) +
                              QStringLiteral(" OR ") +
                              filterCondition(QStringLiteral("TYPE"), QStringLiteral(">"), QStringLiteral("3"), false);
    const QString obrien =
        filterCondition(QStringLiteral("NAVN"), QStringLiteral("="), QStringLiteral("O'Brien"), true);
    // Taken as one text value this matches no row; if its quotes ended the value, 1=1 would let in
    // all six. The quote in O'Brien needs the same escaping to find rows 2 and 5.
    const QString injected =
        filterCondition(QStringLiteral("NAVN"), QStringLiteral("="), QStringLiteral("x' OR 1=1 OR NAVN='"), true);
    for (const QString& filter : {vejOrType, obrien, injected}) {
        resetDrawing();
        ImportOptions o;
        o.code = QStringLiteral("300");
        o.attributeFilter = filter;
        const int n = getShapeFile(d, ds, QStringLiteral("veje"), o);
        EXPECT_EQ(n, ogrCount(ds, QStringLiteral("veje"), {QStringLiteral("-where"), filter})) << filter.toStdString();
        EXPECT_TRUE(fake.errors.isEmpty()) << fake.errors.join(QLatin1Char('|')).toStdString();
    }
    // Fixed counts stand beside the comparison above, since import and ogrinfo would also agree if
    // both gave -1.
    EXPECT_EQ(ogrCount(ds, QStringLiteral("veje"), {QStringLiteral("-where"), vejOrType}), 4);
    EXPECT_EQ(ogrCount(ds, QStringLiteral("veje"), {QStringLiteral("-where"), obrien}), 2);
    EXPECT_EQ(ogrCount(ds, QStringLiteral("veje"), {QStringLiteral("-where"), injected}), 0);

    resetDrawing();
    ImportOptions area;
    area.code = QStringLiteral("300");
    area.areaFilter = true;
    // The points lie at (10i, 5i), so x from 5 to 35 takes i = 1, 2 and 3, with y at most 15. The
    // corners are in the file's coordinates, without the negated easting, as -spat has them.
    area.p1X = 5, area.p1Y = 0, area.p2X = 35, area.p2Y = 30;
    EXPECT_EQ(getShapeFile(d, ds, QStringLiteral("veje"), area),
              ogrCount(ds, QStringLiteral("veje"),
                       {QStringLiteral("-spat"), QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("35"),
                        QStringLiteral("30")}));
    EXPECT_EQ(d.pointCount, 3);
}

TEST_F(OgrTest, TextLayerWritesAngleAsRealAndLayerListingShowsCounts) {
    d.curText.txt = QStringLiteral("Skovvej");
    d.curText.pkode = QStringLiteral("200");
    d.curText.xp = -100;
    d.curText.yp = 200;
    d.curText.rot = 45;
    d.curText.size = 3;
    newText(d)->selected = true;
    ExportOptions e;
    e.code = QStringLiteral("200");
    e.dsName = path(QStringLiteral("tekst.shp"));
    e.layer = QStringLiteral("tekst");
    e.driver = QStringLiteral("ESRI Shapefile");
    e.kind = 20;
    ASSERT_EQ(putShapeFile(d, e), 1);
    const QString shown = run(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), e.dsName});
    // The type is part of the check: an angle written as text would show as (String).
    EXPECT_TRUE(shown.contains(QStringLiteral("ANGLE (Real) = 45"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("TEXT (String) = Skovvej")));

    bool ok = false;
    EXPECT_EQ(getShapeLayers(e.dsName, ok), QStringList{QStringLiteral("tekst")});
    EXPECT_TRUE(ok);
    ShapeFileInfo info;
    ASSERT_TRUE(getShapeFileInfo(e.dsName, QStringLiteral("tekst"), info));
    EXPECT_EQ(info.count, ogrCount(e.dsName, QStringLiteral("tekst")));
    EXPECT_EQ(info.driver, QStringLiteral("ESRI Shapefile"));
    EXPECT_EQ(info.geometryType, QStringLiteral("Point"));
    // ok is still true here, so the call has to set it to false itself. A missing file is told
    // through ok alone, with no error message.
    getShapeLayers(path(QStringLiteral("mangler.shp")), ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(fake.errors.isEmpty());
    // A layer that isn't in the file gives -1 and one message. The error list was empty until now,
    // so it can be compared whole.
    EXPECT_EQ(getShapeFile(d, e.dsName, QStringLiteral("andet"), ImportOptions{}), -1);
    EXPECT_EQ(fake.errors, QStringList{QStringLiteral("Kan ikke åbne layer andet")});
}

TEST_F(OgrTest, SwapAndSignOptionsRoundTrip) {
    // By default xp is the negated easting and yp the northing. swap exchanges the two values,
    // giving xp = -6200000 and yp = 500000; sign1 alone turns the sign of xp, sign2 alone that of
    // yp. With all three the point becomes 6200000, -500000.
    const struct {
        bool swap, s1, s2;
        double xp, yp;
    } cases[] = {{false, false, false, -500000, 6200000}, {true, false, false, -6200000, 500000},
                 {false, true, false, 500000, 6200000},   {false, false, true, -500000, -6200000},
                 {true, true, true, 6200000, -500000}};
    const QString src = layerFromCsv(QStringLiteral("pkt"), QStringLiteral("ID,WKT\n1,\"POINT (500000 6200000)\"\n"));
    for (const auto& c : cases) {
        resetDrawing();
        ImportOptions o;
        o.code = QStringLiteral("200");
        o.swap = c.swap, o.sign1 = c.s1, o.sign2 = c.s2;
        ASSERT_EQ(getShapeFile(d, src, QStringLiteral("pkt"), o), 1);
        EXPECT_DOUBLE_EQ(d.pointHead->xp, c.xp);
        EXPECT_DOUBLE_EQ(d.pointHead->yp, c.yp);
        selectAll();
        ExportOptions e;
        e.code = QStringLiteral("200");
        e.dsName = path(QStringLiteral("igen.gpkg"));
        e.layer = QStringLiteral("igen");
        e.driver = QStringLiteral("GPKG");
        // The same file is written in each pass; Overwrite removes the former point, or the query
        // below would return more than two values.
        e.mode = WriteMode::Overwrite;
        // Given the import's own options, the export must undo them and write the source point
        // again.
        e.swap = c.swap, e.sign1 = c.s1, e.sign2 = c.s2;
        ASSERT_EQ(putShapeFile(d, e), 1);
        EXPECT_EQ(ogrSql(e.dsName, QStringLiteral("SELECT ST_X(geom), ST_Y(geom) FROM igen")),
                  (QStringList{QStringLiteral("500000"), QStringLiteral("6200000")}));
    }
}

TEST(OgrTexts, ConnectionTextQuotesValuesAndHidesThePassword) {
    EXPECT_EQ(pgConnectionText(QStringLiteral("kort"), QStringLiteral("localhost"), QStringLiteral("5432"),
                               QStringLiteral("bo"), QStringLiteral("hemmelig")),
              QStringLiteral("PG:dbname=kort host=localhost port=5432 user=bo password=hemmelig"));
    // Values with a blank, a quote or a backslash go into single quotes, with a backslash before
    // each quote or backslash inside. Unquoted, the password would end at its first blank and
    // host=evil would be read as a second host setting.
    const QString tricky = pgConnectionText(QStringLiteral("mit kort"), QStringLiteral("h"), QStringLiteral("5432"),
                                            QStringLiteral("O'Brien"), QStringLiteral("a b host=evil\\"));
    EXPECT_EQ(tricky, QStringLiteral("PG:dbname='mit kort' host=h port=5432 user='O\\'Brien' "
                                     "password='a b host=evil\\\\'"));
    // The quoted password goes as a whole, not just up to its first blank.
    EXPECT_EQ(withoutPassword(tricky), QStringLiteral("PG:dbname='mit kort' host=h port=5432 user='O\\'Brien'"));
    // An empty value is written as '', since after a bare dbname= the next word would be taken as
    // the value.
    EXPECT_EQ(pgConnectionText({}, QStringLiteral("h"), QStringLiteral("1"), QStringLiteral("u"), {}),
              QStringLiteral("PG:dbname='' host=h port=1 user=u password=''"));
    EXPECT_EQ(withoutPassword(QStringLiteral("/data/veje.shp")), QStringLiteral("/data/veje.shp"));
}

TEST(OgrTexts, FeatureNamesBecomeOneSafePathComponent) {
    // Slashes, backslashes and colons become underscores, and leading dots go: ../etc/passwd gives
    // _etc_passwd. A name with nothing left, such as blanks or two dots, falls back to the code.
    const struct {
        const char* name;
        const char* code;
        const char* expected;
    } cases[] = {{"Bygning", "100", "Bygning"}, {"", "210", "210"},         {"../etc/passwd", "1", "_etc_passwd"},
                 {"a/b\\c", "1", "a_b_c"},      {"  ", "300", "300"},       {"..", "400", "400"},
                 {"Vej:1", "1", "Vej_1"}};
    for (const auto& c : cases)
        EXPECT_EQ(safeFileComponent(QString::fromLatin1(c.name), QString::fromLatin1(c.code)),
                  QString::fromLatin1(c.expected))
            << c.name;
}

} // namespace
} // namespace kvp::test
