// The LandXML and HeXML readers: points, set-ups and raw observations, the geometry codes of
// plan features, empty tags, and files that cannot be read.
#include "shell/formats/landxmlreader.h"

#include "shell/formats/tests/formatstest.h"

#include "common/data/suitestate.h"

#include <QDir>
#include <QTemporaryDir>

using namespace kvp;
using namespace kvp::formats;
using namespace kvp::formats::test;

namespace {

// Checks the LandXML and HeXML readers, mostly on text in memory and, for messages and file
// replacement, on files in a temporary directory. This one survey is read in coordinates,
// observations and geometry mode, and each test expects only the lines of its own mode. It
// therefore mixes cases that must give a line with cases that must not, such as an empty CgPoint,
// a Feature with three numbers and a point list too short for a triple. Changing an element here
// can alter the expected lines of several tests.
const char* const survey = R"(<?xml version="1.0" encoding="UTF-8"?>
<LandXML xmlns="http://www.landxml.org/schema/LandXML-1.2" xmlns:lx="urn:x" version="1.2">
<CgPoints>
<CgPoint name="1001" code="K1" desc=" skel sten;a,b ">6170000.123 575000.456 12.5</CgPoint>
<CgPoint name="1002" desc="x y" code="K2">6170010 575010 13</CgPoint>
<lx:CgPoint lx:name="1003" code="K3"><![CDATA[6170020 575020 14]]></lx:CgPoint>
<CgPoint name="1004" code="E"/>
<Feature>7 8 9</Feature>
</CgPoints>
<Survey>
<InstrumentSetup id="IS1" stationName="1001" instrumentHeight="1.55" orientationAzimuth="0">
<TargetPoint name="1001">6170000.123 575000.456 12.5</TargetPoint>
</InstrumentSetup>
<ObservationGroup id="OG1">
<RawObservation targetHeight="1.3" horizAngle="123.4567" zenithAngle="99.8765" slopeDistance="14.142">
<TargetPoint name="x" pntRef="1002"></TargetPoint>
</RawObservation>
</ObservationGroup>
</Survey>
<PlanFeatures>
<PlanFeature name="300_skel_a">
<CoordGeom>
<Line><Start>6170000 575000 10</Start><End>6170010 575010 11</End></Line>
<Curve rot="cw"><Start>1 2 3</Start><Center>4 5 6</Center><End>7 8 9</End></Curve>
<IrregularLine><PntList3D>10 20 30 40 50 60 70 80</PntList3D></IrregularLine>
</CoordGeom>
</PlanFeature>
<PlanFeature name="400">
<CoordGeom>
<Line><Start pntRef="1003"></Start><End>1 1 1</End></Line>
<IrregularLine><PntList3D>1 2</PntList3D></IrregularLine>
</CoordGeom>
</PlanFeature>
</PlanFeatures>
</LandXML>
)";

// The lines are handed back even when the conversion fails, and Lines then still demands that the
// output ends with a whole line. The name is used for messages only, as no file is opened.
ConversionResult Convert(const std::string& xml, bool observations, bool geometry, QStringList& lines) {
    std::istringstream in(xml);
    std::ostringstream out;
    const ConversionResult r = ConvertLandXml(in, out, {observations, geometry}, QStringLiteral("survey.xml"));
    lines = Lines(out.str());
    return r;
}

// Number, code and the three coordinates of each point line.
QStringList PointWords(const QString& line) { return Words(line).mid(1, 5); }

// Point 1001 has desc after code, so desc wins: its outer blanks go and the inner blank, semicolon
// and comma become "_". Point 1002 has them the other way round and keeps K2.
TEST(LandXmlReader, CoordinatesModeWritesEachCgPointWithTheLaterOfCodeAndDesc) {
    QStringList lines;
    const ConversionResult r = Convert(survey, false, false, lines);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    // The empty <CgPoint/> of 1004 runs no end action: no point line for it.
    ASSERT_EQ(lines.size(), 3);
    // The whole line is compared once to pin the columns, including the dashes of the fields
    // without a value. The other points are compared by words.
    EXPECT_EQ(lines[0], QStringLiteral(" 6 1001         skel_sten_a_b  6170000.123    575000.456        12.500 ---------- ---- ----------"));
    EXPECT_EQ(PointWords(lines[1]), QStringList({"1002", "K2", "6170010.000", "575010.000", "13.000"}));
    // Namespace prefixes dropped; coordinates from CDATA.
    EXPECT_EQ(PointWords(lines[2]), QStringList({"1003", "K3", "6170020.000", "575020.000", "14.000"}));
}

TEST(LandXmlReader, ObservationsModeWritesStationAndObservationLines) {
    QStringList lines;
    ASSERT_TRUE(Convert(survey, true, false, lines).ok);
    // One line comes from the target point inside the set-up and one from the RawObservation. The
    // target point inside the observation only names its target and adds no station line.
    ASSERT_EQ(lines.size(), 2);
    // The set-up of the station gives its height and code.
    EXPECT_EQ(Words(lines[0]), QStringList({"2", "1001", "IS1", "1.55", "1", "1", "1", "1"}));
    // The later of name and pntRef is the target; its CgPoint gives the code.
    EXPECT_EQ(Words(lines[1]), QStringList({"4", "1002", "K2", "123.4567", "99.8765", "1.30", "14.142", "0.000", "0.000"}));
}

// The nine codes are two from the first Line, three from the Curve, two from the first point list
// and two from the second Line. The base of "300_skel_a" is 300.
TEST(LandXmlReader, GeometryCodingGivesLineCurveAndPointListCodes) {
    QStringList lines;
    ASSERT_TRUE(Convert(survey, false, true, lines).ok);
    QStringList codes;
    // Word 0 is the record type and word 1 the number, so the code is word 2.
    for (const QString& l : lines)
        codes << Words(l)[2];
    // The second Line has K3 on both ends although only its Start refers to point 1003: the code
    // found there also replaces the feature name 400 for the End.
    EXPECT_EQ(codes, QStringList({"300.1", "300.9", "300.3", "300.3", "300.9", "300.2", "300.9", "K3.1", "K3.9"}));
    // mid(2) drops number and code, leaving the three coordinates.
    EXPECT_EQ(PointWords(lines[0]).mid(2), QStringList({"6170000.000", "575000.000", "10.000"}));
    EXPECT_EQ(PointWords(lines[3]).mid(2), QStringList({"4.000", "5.000", "6.000"}));
    // The list's two complete triples; the incomplete third is dropped.
    EXPECT_EQ(PointWords(lines[5]).mid(2), QStringList({"10.000", "20.000", "30.000"}));
    // Eight numbers make two triples with 70 and 80 left over, so 40 50 60 is the last point and
    // gets ".9".
    EXPECT_EQ(PointWords(lines[6]).mid(2), QStringList({"40.000", "50.000", "60.000"}));
    // A Start that names a known CgPoint takes its coordinates and code; the list without a
    // complete triple leaves the line before it alone.
    EXPECT_EQ(PointWords(lines[7]), QStringList({"1003", "K3.1", "6170020.000", "575020.000", "14.000"}));
    // The End takes over the code of the Start but keeps its own coordinates.
    EXPECT_EQ(PointWords(lines[8]), QStringList({"1", "K3.9", "1.000", "1.000", "1.000"}));
}

TEST(LandXmlReader, BadFilesGiveAMessageAndLeaveTheOutputAlone) {
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("survey.xml"));
    const QString out = dir.filePath(QStringLiteral("survey.obs"));
    // The old content must survive all four failing cases, which share this output file.
    WriteBytes(out, "old\r\n");
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    const std::string text(survey);
    // The binary case gives its length because the text begins with a zero byte. In the last case
    // the decimal comma makes "1,5" no number, and the empty tag shows that attributes are checked
    // at the start tag.
    const Case cases[] = {
        {"truncated", text.substr(0, text.size() / 2), "kan ikke læses"},
        {"empty", "", "kan ikke læses"},
        {"binary", std::string("\x00\x01\xff\xfe<", 5), "kan ikke læses"},
        {"bad number", R"(<LandXML><InstrumentSetup stationName="1" instrumentHeight="1,5"/></LandXML>)",
         "instrumentHeight=\"1,5\" er ikke et tal"},
    };
    for (const Case& c : cases) {
        WriteBytes(xml, QByteArray::fromStdString(c.bytes));
        const ConversionResult r = ReadLandXml(xml, out, true, false);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_TRUE(r.message.startsWith(QStringLiteral("Datafilen: ") + xml)) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QString::fromUtf8(c.says), Qt::CaseInsensitive)) << r.message.toStdString();
        EXPECT_EQ(ReadBytes(out), QByteArray("old\r\n")) << c.what;
    }
    // The two files are survey.xml and survey.obs.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left behind";

    // The same output is now read with the whole survey, which shows that the old content is
    // replaced once a read succeeds.
    WriteBytes(xml, QByteArray(survey));
    const ConversionResult r = ReadLandXml(xml, out, true, false);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    // One station line and one observation line.
    EXPECT_EQ(r.records, 2);
    EXPECT_TRUE(ReadBytes(out).startsWith(" 2 1001 "));
    // Only the message is checked here; the output still holds the lines of the read before.
    const ConversionResult missing = ReadLandXml(dir.filePath(QStringLiteral("none.xml")), out, true, false);
    EXPECT_EQ(missing.message, QStringLiteral("Datafilen: %1 findes ikke ....").arg(dir.filePath(QStringLiteral("none.xml"))));
}

TEST(LandXmlReader, NoEntityOrCharacterReferenceBreaksARecordLine) {
    QStringList lines;
    // A line feed or carriage return given as a character reference is not normalised by the XML
    // parser and reaches the reader as a real control character. Written unchanged, it would split
    // the record.
    const std::string xml = R"(<?xml version="1.0"?>
<!DOCTYPE LandXML [<!ENTITY big "aaaaaaaaaa"><!ENTITY ext SYSTEM "file:///etc/passwd">]>
<LandXML><CgPoint name="a&#10;b&#13;c&amp;&big;" code="K">1 2 3</CgPoint><CgPoint name="e">&ext;</CgPoint></LandXML>)";
    const ConversionResult r = Convert(xml, false, false, lines);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    ASSERT_EQ(lines.size(), 2);
    // Both line breaks have become blanks, while the reference for "&" and the internal entity are
    // expanded into the name.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral(" 6 a b c&aaaaaaaaaa K "))) << lines[0].toStdString();
    // The external entity is not loaded: the point keeps the coordinates it had.
    EXPECT_EQ(PointWords(lines[1]), QStringList({"e", "K", "1.000", "2.000", "3.000"}));
}

TEST(LandXmlReader, EmptyTagsAreToldApartAcrossTheParsersBlocks) {
    // Tags with ">" in their values, long enough that many fall across the blocks the
    // parser is fed in.
    std::string xml = "<LandXML><CgPoints>";
    for (int i = 0; i < 20000; ++i) {
        // The value itself contains "/>", so a plain search for those characters would find the
        // end of the tag too early.
        xml += "<CgPoint name=\"e>" + std::to_string(i) + "\" code=\"x/>\"/>";
        // The counterpart with content: its code ends in ">", and both tags have a blank before
        // their closing bracket.
        xml += "<CgPoint code=\"k>\" name=\"p>" + std::to_string(i) + "\" >" + std::to_string(i) + " 2 3</CgPoint >";
    }
    xml += "</CgPoints></LandXML>";
    QStringList lines;
    ASSERT_TRUE(Convert(xml, false, false, lines).ok);
    // There are 40000 CgPoints but only the second of each pair has an end action, so a single
    // empty tag misread as a start tag changes the count.
    ASSERT_EQ(lines.size(), 20000);
    // Line i belongs to pair i, so name and first coordinate must both show i. A step of 997
    // samples 21 lines from start to end, with the last at 19940.
    for (int i = 0; i < 20000; i += 997)
        EXPECT_EQ(PointWords(lines[i]).mid(0, 3), QStringList({QStringLiteral("p>%1").arg(i), "k>", QStringLiteral("%1.000").arg(i)}));
}

TEST(HeXmlReader, PointsWithCodesGridsAndAttributes) {
    // NE and codeDesc are decoys: they contain the names of wanted attributes and must not replace
    // N, E or code.
    const std::string hexml = R"(<?xml version="1.0"?>
<HeXML xmlns="urn:hexml">
<Point uniqueID="P 1"><PointCode code="K1" codeDesc="no"/><Attribute name="Dato" value="2026-12-31"/>
<Grid N="6170000.1" E="575000.2" hghtE="12.3" NE="9"/></Point>
<Point uniqueID="P2"></Point>
<Point uniqueID="P3"/>
</HeXML>)";
    std::istringstream in(hexml);
    std::ostringstream out;
    const ConversionResult r = ConvertHeXml(in, out);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    const QStringList lines = Lines(out.str());
    // One attribute line and two point lines. The attribute line comes first because a point is
    // written when its element ends.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("80 Dato: 2026-12-31"));
    EXPECT_EQ(PointWords(lines[1]), QStringList({"P_1", "K1", "6170000.100", "575000.200", "12.300"}));
    // Code and coordinates carry over; the empty <Point/> gives no line.
    EXPECT_EQ(PointWords(lines[2]), QStringList({"P2", "K1", "6170000.100", "575000.200", "12.300"}));

    // The number is checked as soon as Grid is read, and the message must name both the attribute
    // and its value.
    std::istringstream bad(R"(<HeXML><Point uniqueID="a"><Grid N="x"/></Point></HeXML>)");
    std::ostringstream none;
    const ConversionResult e = ConvertHeXml(bad, none, QStringLiteral("h.xml"));
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.message.contains(QStringLiteral("N=\"x\" er ikke et tal"))) << e.message.toStdString();
}

} // namespace
