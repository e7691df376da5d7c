// The LandXML writer: the file's lines, escaping, the run's UTC time, xmllint's verdict, and
// the points read back through the LandXML reader.
#include "shell/formats/landxmlwriter.h"

#include "shell/formats/landxmlreader.h"
#include "shell/formats/tests/formatstest.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "platform/cp1252.h"

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace kvp;
using namespace kvp::formats;
using namespace kvp::formats::test;

namespace {

struct Tool {
    // Stays -1 when the program cannot start, runs out of time or crashes, so a check against 0
    // fails in those cases too.
    int exitCode = -1;
    QString out, err;
};

// Runs a program to its end and returns its exit code and both output streams. The streams are
// read after the wait, when QProcess has buffered the whole output.
Tool RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    Tool t;
    // A program that did not start and one still running after 60 seconds both leave here with the
    // default Tool and empty texts.
    if (!p.waitForFinished(60000)) return t;
    // exitCode() has a meaning only after a normal exit; a crash is mapped to -1.
    t.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    t.out = QString::fromUtf8(p.readAllStandardOutput());
    t.err = QString::fromUtf8(p.readAllStandardError());
    return t;
}

// A catalogue of n points with the given names and codes, between other records.
QByteArray Catalogue(const QList<PointFields>& points) {
    // Records of types 8, 2, 10 and 4 surround the points, so the count of 3 expected further down
    // also shows that the writer passes over them.
    QByteArray c = " 8 1==> Kvp Grafisk Editor            , Katalog oprettet: 2026.12.31,17:00\r\n";
    c += " 2 100          ST          1.55 1 1 1 1\r\n";
    for (const PointFields& p : points) {
        c += platform::encodeCp1252(FormatPointRecordFixed(p)) + "\r\n";
        c += "10 TXT        1.000        2.000   0   100  1 a text\r\n";
    }
    c += " 4 201          SK        100.1234   99.5000  1.70    12.345 ------ ------\r\n";
    return c;
}

// Fields that are not parameters keep the defaults of PointFields; the origin is empty unless
// given.
PointFields Point(const QString& number, const QString& code, double y, double x, double z, const QString& origin = {}) {
    PointFields p;
    p.number = number;
    p.code = code;
    p.y = y;
    p.x = x;
    p.z = z;
    p.origin = origin;
    return p;
}

TEST(LandXmlWriter, WrittenFileIsValidXmlAndReadsBackTheSamePoints) {
    QTemporaryDir dir;
    const QString pkt = dir.filePath(QStringLiteral("job.pkt"));
    const QString xml = dir.filePath(QStringLiteral("job.xml"));
    // The first code has a part after the dot, and the second point has the characters &, < and >
    // that XML must escape in an attribute.
    const QList<PointFields> points = {
        Point("1001", "K1.1", 575000.123, 6170000.456, 12.5),
        Point("A&B<1>", "R&D", 1.5, 2.25, -3.125),
        Point("1003", "K3", 10, 20, 30),
    };
    WriteBytes(pkt, Catalogue(points));
    // Taken before the conversion, so that the time written in the file can be bounded from below
    // and above.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const ConversionResult r = WriteLandXml(pkt, xml);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(r.records, 3);

    // With --noout xmllint parses the file and prints only errors; no schema is given, so exit
    // code 0 means well-formed. The test needs xmllint on the path: without it the exit code is -1
    // and the test fails instead of being skipped.
    const Tool lint = RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), xml});
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    // local-name() matches the element whatever its namespace, so no prefix has to be bound for
    // the query.
    const Tool count = RunTool(QStringLiteral("xmllint"), {QStringLiteral("--xpath"),
                                                       QStringLiteral("count(//*[local-name()=\"CgPoint\"])"), xml});
    EXPECT_EQ(count.out.trimmed(), QStringLiteral("3")) << count.err.toStdString();
    // XPath returns the attribute's value with the entities resolved, so getting the raw name back
    // shows that it was escaped exactly once.
    const Tool name = RunTool(QStringLiteral("xmllint"), {QStringLiteral("--xpath"),
                                                      QStringLiteral("string(//*[local-name()=\"CgPoint\"][2]/@name)"), xml});
    EXPECT_EQ(name.out.trimmed(), QStringLiteral("A&B<1>"));

    // Twelve head lines, one line per point and two closing tags, 17 in all. The points are
    // therefore at index 12 to 14, and the fixed indexes below depend on this form.
    const QStringList lines = QString::fromUtf8(ReadBytes(xml)).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 12 + 3 + 2);
    EXPECT_EQ(lines[0], QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_EQ(lines[11], QStringLiteral("<CgPoints>"));
    EXPECT_EQ(lines[15], QStringLiteral("</CgPoints>"));
    EXPECT_EQ(lines[16], QStringLiteral("</LandXML>"));
    // The base code of code system 3, the coordinates with the project's decimals.
    EXPECT_TRUE(lines[12].startsWith(QStringLiteral("<CgPoint name=\"1001\" oID=\"1001\" code=\"K1\" desc=\"\" role=\"measured\" timeStamp=\"")))
        << lines[12].toStdString();
    // A height of 12.5 is written as 12.500: the three decimals are filled up with zeros.
    EXPECT_TRUE(lines[12].endsWith(QStringLiteral("\">575000.123 6170000.456 12.500</CgPoint>"))) << lines[12].toStdString();

    // The run's time in UTC, the same in the head and in every point.
    const QRegularExpression stamp(QStringLiteral("timeStamp=\"(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3})Z\""));
    const QRegularExpressionMatch m = stamp.match(lines[9]);
    ASSERT_TRUE(m.hasMatch()) << lines[9].toStdString();
    // Without the Z the text is parsed as local time; setTimeSpec then relabels the same clock
    // reading as UTC without shifting it. Converting with toUTC() instead would move it by the
    // machine's offset.
    QDateTime written = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    written.setTimeSpec(Qt::UTC);
    // msecsTo() is positive when the written time is the later one: it may lie up to 5 seconds
    // after the start of the run and at most 1 second before it.
    EXPECT_LE(before.msecsTo(written), 5000);
    EXPECT_GE(before.msecsTo(written), -1000);
    EXPECT_TRUE(lines[3].contains(QStringLiteral("date=\"%1\"").arg(written.date().toString(Qt::ISODate))));
    for (int i = 12; i < 15; ++i)
        EXPECT_EQ(stamp.match(lines[i]).captured(1), m.captured(1));

    // Read back in coordinates mode: the same numbers, codes and coordinates.
    const QString back = dir.filePath(QStringLiteral("back.pkt"));
    const ConversionResult read = ReadLandXml(xml, back, false, false);
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    CatalogueLists lists;
    CatalogueParseState state;
    const QByteArray bytes = ReadBytes(back);
    QStringList backLines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Three lines and no more: the reader adds no head or information lines of its own here.
    ASSERT_EQ(backLines.size(), 3);
    for (int i = 0; i < 3; ++i) {
        PointFields p;
        ASSERT_TRUE(ParsePointRecord(backLines[i], p)) << backLines[i].toStdString();
        EXPECT_EQ(p.number, points[i].number.toUpper());
        // The first code went out as K1, so the part after the dot of K1.1 cannot come back.
        EXPECT_EQ(p.code, i == 0 ? QStringLiteral("K1") : points[i].code);
        // The points have at most three decimals, so nothing is lost in the text. Near 6170000
        // neighbouring doubles are about 9e-10 apart, which makes this tolerance almost an
        // equality.
        EXPECT_NEAR(p.y, points[i].y, 1e-9);
        EXPECT_NEAR(p.x, points[i].x, 1e-9);
        EXPECT_NEAR(p.z, points[i].z, 1e-9);
    }
}

TEST(LandXmlWriter, EmptyCatalogueUndefinedHeightAndOrigins) {
    std::ostringstream out;
    std::istringstream empty(" 8 nothing here\r\n");
    // A fixed time, handed to the stream layer, lets whole lines be compared. Its 89 milliseconds
    // show whether the fraction is padded to three digits.
    const QDateTime t(QDate(2026, 12, 31), QTime(16, 5, 7, 89), Qt::UTC);
    ASSERT_TRUE(ConvertCatalogueToLandXml(empty, out, t).ok);
    QStringList lines = QString::fromStdString(out.str()).split(u'\n', Qt::SkipEmptyParts);
    // A catalogue without point records still gives a complete document: 12 head lines and 2
    // closing tags.
    ASSERT_EQ(lines.size(), 14);
    // The head's time ends in .00, while the timeStamp further down carries the milliseconds as
    // .089.
    EXPECT_EQ(lines[3], QStringLiteral("version=\"1.2\" date=\"2026-12-31\" time=\"16:05:07.00\" readOnly=\"false\" language=\"English\">"));
    EXPECT_TRUE(lines[9].contains(QStringLiteral("timeStamp=\"2026-12-31T16:05:07.089Z\"")));

    std::ostringstream one;
    // One record without a line end, with an undefined height and an origin that has both a letter
    // outside ASCII and a character to escape.
    std::istringstream cat(QByteArray(platform::encodeCp1252(FormatPointRecordFixed(Point("7", "K", 1, 2, undefReal, "Målt<")))) .toStdString());
    ASSERT_TRUE(ConvertCatalogueToLandXml(cat, one, t).ok);
    lines = QString::fromUtf8(one.str()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 15);
    // The origin ends up in desc. Two spellings are accepted, one of them with the ASCII letters
    // in upper case; in both the å is valid UTF-8 and the < is escaped.
    EXPECT_TRUE(lines[12].contains(QStringLiteral(" desc=\"MåLT&lt;\" ")) || lines[12].contains(QStringLiteral(" desc=\"Målt&lt;\" ")))
        << lines[12].toStdString();
    // An undefined height is written as twelve dashes, so the point still has three values.
    EXPECT_TRUE(lines[12].endsWith(QStringLiteral(">1.000 2.000 ------------</CgPoint>"))) << lines[12].toStdString();

    QTemporaryDir dir;
    // An input that cannot be opened must be reported before the output is created, as the last
    // check on x.xml shows.
    const ConversionResult missing = WriteLandXml(dir.filePath(QStringLiteral("none.pkt")), dir.filePath(QStringLiteral("x.xml")));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, QStringLiteral("Filen %1 kan ikke åbnes !").arg(dir.filePath(QStringLiteral("none.pkt"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.xml"))));
}

} // namespace
