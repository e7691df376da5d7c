/*
 * Checks the GML reader on files converted by GDAL, whose vertices ogrinfo lists independently,
 * and on small hand-written documents. Each case reads into the fixture's drawing and then walks
 * its linked points or compares their digits and code bases as text. The digit tells a point's
 * role: 0 stands alone, 1 continues, 6 ends a hole, 8 ends an outer ring and 9 ends a line. Tests
 * that loop over cases reset the drawing each time so that the counts start from nothing.
 */
#include "editor/web/core/gmlreader.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "editor/procedures/tests/drawingfixture.h"
#include "kmltools.h"
#include "readerfixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kvp::test {
namespace {

class GmlReaderTest : public ReaderFileTest {};

// The vertices ogrinfo lists for the layer: (easting, northing) in file order, rings in
// stored order, with the number of vertices of each geometry part.
std::vector<std::pair<double, double>> ogrVertices(const QString& path) {
    const ToolRun r = runProgram(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-q"), path});
    std::vector<std::pair<double, double>> out;
    // Matches only the indented geometry lines, so attribute lines are passed over, and so are
    // types that begin with MULTI.
    static const QRegularExpression geometry(QStringLiteral("^\\s+(POINT|LINESTRING|POLYGON)\\s*(.*)$"));
    // Two numbers with one blank between them. Commas and brackets separate the pairs, so all
    // rings run together in one flat list and the caller must know the ring sizes.
    static const QRegularExpression pair(QStringLiteral("(-?[0-9.]+) (-?[0-9.]+)"));
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = geometry.match(line);
        if (!m.hasMatch()) continue;
        auto it = pair.globalMatch(m.captured(2));
        while (it.hasNext()) {
            const QRegularExpressionMatch p = it.next();
            out.emplace_back(p.captured(1).toDouble(), p.captured(2).toDouble());
        }
    }
    return out;
}

TEST_F(GmlReaderTest, Gml2AndGml3FromGdalGiveEveryVertexWithHolesEndingInSix) {
    // The polygon has an outer ring of 5 vertices and two holes of 4, the line has 3 and the point
    // 1.
    const QString csv = file(QStringLiteral("in.csv"), R"csv(id,name,WKT
1,Hus,"POLYGON((500000 6200000,500100 6200000,500100 6200100,500000 6200100,500000 6200000),(500010 6200010,500020 6200010,500020 6200020,500010 6200010),(500050 6200050,500060 6200050,500060 6200060,500050 6200050))"
2,Vej,"LINESTRING(500000 6200000,500200 6200300,500400 6200300)"
3,Brønd,"POINT(500001 6200002)"
)csv");
    for (const char* format : {"GML2", "GML3"}) {
        SCOPED_TRACE(format);
        resetDrawing();
        const QString gml = dir.filePath(QStringLiteral("out_%1.gml").arg(QLatin1String(format)));
        // GEOM_POSSIBLE_NAMES makes the WKT column the geometry. The layer name "ting" is what the
        // points must later carry, upper-cased, as their origin.
        const ToolRun conv = runProgram(
            QStringLiteral("ogr2ogr"),
            {QStringLiteral("-f"), QStringLiteral("GML"), gml, csv, QStringLiteral("-oo"),
             QStringLiteral("GEOM_POSSIBLE_NAMES=WKT"), QStringLiteral("-dsco"),
             QStringLiteral("FORMAT=%1").arg(QLatin1String(format)), QStringLiteral("-nln"), QStringLiteral("ting")});
        ASSERT_EQ(conv.exitCode, 0) << conv.err.toStdString();
        const auto vertices = ogrVertices(gml);
        // Proves the reference list first: 5 + 4 + 4 + 3 + 1 = 17. If the tool or the pattern
        // failed, an empty list would leave the point loop below nothing to compare.
        ASSERT_EQ(vertices.size(), 5u + 4 + 4 + 3 + 1);

        GmlReadOptions o;
        // The data has no heights, and without this a position list that does not state its
        // dimension would be read in threes.
        o.heights = false;
        const GmlReadResult r = readGML(d, gml, o);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(r.points, int(vertices.size()));
        EXPECT_EQ(d.pointCount, int(vertices.size()));
        // The two holes first, each ending in 6, then the outer ring (8); the line; the point.
        EXPECT_EQ(digits(), QStringLiteral("1116") + "1116" + "11118" + "119" + "0");
        // Holes come before the outer ring: put ogrinfo's rings in that order.
        std::vector<std::pair<double, double>> expected(vertices.begin() + 5, vertices.begin() + 13);
        expected.insert(expected.end(), vertices.begin(), vertices.begin() + 5);
        expected.insert(expected.end(), vertices.begin() + 13, vertices.end());
        std::size_t i = 0;
        // The second condition keeps the index inside expected even if the reader produced too
        // many points, since the count checks above do not stop the test.
        for (punkttype* p = d.pointHead; p && i < expected.size(); p = p->next, ++i) {
            // The drawing stores the easting negated, so the sign is turned before comparing.
            EXPECT_DOUBLE_EQ(-p->xp, expected[i].first);
            EXPECT_DOUBLE_EQ(p->yp, expected[i].second);
            EXPECT_EQ(p->oprind, QStringLiteral("TING"));
        }
    }
}

TEST_F(GmlReaderTest, PosListDimensionFollowsTheHeightsFlagUnlessTheFileGivesIt) {
    // Six numbers make three pairs or two triples. The heights flag chooses when the file is
    // silent, and srsDimension overrides it. In the third case the numbers are grouped in threes
    // but the height is dropped because the flag is off. In the last, the bad fifth number leaves
    // the pairs 1 2 and 3 4.
    struct Case {
        const char* posList;
        bool heights;
        int points;
        double lastZ;
    } cases[] = {
        {R"(<gml:posList>1 2 3 4 5 6</gml:posList>)", false, 3, undefReal},
        {R"(<gml:posList>1 2 3 4 5 6</gml:posList>)", true, 2, 6},
        {R"(<gml:posList srsDimension="3">1 2 3 4 5 6</gml:posList>)", false, 2, undefReal},
        {R"(<gml:posList srsDimension="2">1 2 3 4 5 6</gml:posList>)", true, 3, undefReal},
        {R"(<gml:posList>1 2 3 4 x 6</gml:posList>)", false, 2, undefReal}, // a bad number ends it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.posList);
        resetDrawing();
        const QByteArray xml = QByteArray(R"(<c xmlns:gml="g"><gml:LineString>)") + c.posList + "</gml:LineString></c>";
        GmlReadOptions o;
        o.heights = c.heights;
        const GmlReadResult r = readGMLBytes(d, xml, o);
        EXPECT_EQ(r.points, c.points);
        // Must stop the test when nothing was read, because the lines below use the last point.
        ASSERT_TRUE(d.pointTail);
        EXPECT_EQ(d.pointTail->gkod, 9);
        if (IsUndef(c.lastZ)) EXPECT_TRUE(IsUndef(d.pointTail->zp));
        else EXPECT_DOUBLE_EQ(d.pointTail->zp, c.lastZ);
    }
}

TEST_F(GmlReaderTest, ThemesSelectWholeFeatureNamesAndEmptyFeaturesEnd) {
    // Codes made from feature names are cut to this length, so Road gives "ROA" and BuildingPart
    // "BUI".
    suite().codeLength = 3;
    // An empty Building, a Road with a line, a line outside any feature, and a pos-named
    // feature list that must not take the pos elements for features.
    const QByteArray xml = R"(<core:CityModel xmlns:core="c" xmlns:bldg="b" xmlns:tran="t" xmlns:gml="g">
 <core:cityObjectMember><bldg:Building gml:id="B0"/></core:cityObjectMember>
 <core:cityObjectMember><tran:Road gml:id="R1"><gml:LineString><gml:posList>10 20 30 40</gml:posList></gml:LineString></tran:Road></core:cityObjectMember>
 <gml:LineString><gml:posList>50 60 70 80</gml:posList></gml:LineString>
 <bldg:BuildingPart><gml:Point><gml:pos>1 2</gml:pos></gml:Point></bldg:BuildingPart>
</core:CityModel>)";
    // Names are separated by blanks or commas and compared without regard to case, but only as a
    // whole: BUILDING does not take BuildingPart, and ROADS finds nothing yet still reads
    // successfully. "-" takes everything under the active code: 2 points of the road, 2 of the
    // loose line and 1 of the part make 5.
    struct Case {
        const char* themes;
        int points;
        const char* codes;
    } cases[] = {
        {"BUILDING ROAD", 2, "ROA,ROA"},
        {"building,road,postnummer", 2, "ROA,ROA"},
        {"BUILDINGPART", 1, "BUI"},
        {"ROADS", 0, ""},
        {"-", 5, "100,100,100,100,100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.themes);
        resetDrawing();
        d.activeCode = QStringLiteral("100");
        GmlReadOptions o;
        o.themes = QString::fromLatin1(c.themes);
        o.heights = false;
        const GmlReadResult r = readGMLBytes(d, xml, o);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(r.points, c.points);
        EXPECT_EQ(bases().join(QLatin1Char(',')), QString::fromLatin1(c.codes));
    }
}

TEST_F(GmlReaderTest, CityGmlTexturesWriteTheCodeTableLines) {
    // Targets both before and after their polygons, one polygon without texture.
    const QByteArray xml = R"(<core:CityModel xmlns:core="c" xmlns:bldg="b" xmlns:app="a" xmlns:gml="g">
 <app:appearanceMember><app:Appearance><app:surfaceDataMember>
  <app:ParameterizedTexture gml:id="T1"><app:imageURI>tex/Roof Tile.JPG</app:imageURI>
   <app:target uri="#P1"><app:TexCoordList/></app:target></app:ParameterizedTexture>
 </app:surfaceDataMember></app:Appearance></app:appearanceMember>
 <core:cityObjectMember><bldg:Building gml:id="B1">
  <gml:Polygon gml:id="P1"><gml:exterior><gml:LinearRing><gml:posList>0 0 1 1 0 1 1 1 1 0 0 1</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon>
  <gml:Polygon gml:id="P2"><gml:exterior><gml:LinearRing><gml:posList>0 0 2 1 0 2 1 1 2 0 0 2</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon>
  <gml:Polygon gml:id="P10"><gml:exterior><gml:LinearRing><gml:posList>0 0 3 1 0 3 1 1 3 0 0 3</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon>
 </bldg:Building></core:cityObjectMember>
 <app:appearanceMember><app:Appearance><app:surfaceDataMember>
  <app:ParameterizedTexture><app:imageURI>wall.png</app:imageURI><app:target>#P10</app:target></app:ParameterizedTexture>
 </app:surfaceDataMember></app:Appearance></app:appearanceMember>
</core:CityModel>)";
    GmlReadOptions o;
    // With a code table file given, each polygon gets its own code, counted up from 100 in file
    // order.
    o.themes = QStringLiteral("BUILDING");
    o.codeTableFile = dir.filePath(QStringLiteral("tex.kod"));
    const GmlReadResult r = readGMLBytes(d, xml, o);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    // Each of the three polygons has 12 numbers, read as 4 vertices with height.
    EXPECT_EQ(r.points, 12);
    EXPECT_EQ(bases().join(QLatin1Char(',')), QStringLiteral("100,100,100,100,101,101,101,101,102,102,102,102"));
    EXPECT_EQ(digits(), QStringLiteral("111811181118"));
    ASSERT_TRUE(r.codeTableWritten);
    QFile f(o.codeTableFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only 100 and 102 get a line, as the polygon with code 101 has no texture. Target P1 must not
    // also match P10. The image name loses its folder, is lower-cased and has its blank replaced
    // by "#". The comparison is byte for byte, so column spacing and the CR LF endings count.
    EXPECT_EQ(f.readAll(),
              "   PLANE      100 $00000000 roof#tile.jpg 1.00 1.00 0.00 0.00 0.00 0.00 1.00 0.00 1.00 1.00 0.00 1.00\r\n"
              "   PLANE      102 $00000000 wall.png 1.00 1.00 0.00 0.00 0.00 0.00 1.00 0.00 1.00 1.00 0.00 1.00\r\n");
}

TEST_F(GmlReaderTest, MalformedXmlKeepsWhatWasRead) {
    // The second point's closing tag does not match. Its coordinates are already complete by then,
    // yet the point is not kept.
    const QByteArray xml = R"(<c xmlns:gml="g"><gml:Point><gml:pos>1 2</gml:pos></gml:Point><gml:Point><gml:pos>3 4</gml:Point>)";
    const GmlReadResult r = readGMLBytes(d, xml, GmlReadOptions{});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(r.points, 1);
    EXPECT_EQ(d.pointCount, 1);
}

} // namespace
} // namespace kvp::test
