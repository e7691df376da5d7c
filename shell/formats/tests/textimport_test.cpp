// The text-file import: splitting, the field types of the layout table, automatic numbers,
// several files, append and replace, byte-order marks, a CSV made by GDAL read back at the
// coordinates ogrinfo reports, and the layout file csvpar.txt.
#include "shell/formats/textimport.h"
#include "shell/formats/textlayoutfile.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "shell/formats/tests/formatstest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

using namespace kvp;
using namespace kvp::formats;
using namespace kvp::formats::test;

namespace {

class TextImport : public testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so every test has its own directory,
    // removed when the object is destroyed.
    QTemporaryDir dir;
    // The project settings behind suite() are shared by the whole process. Tests below change them
    // without putting them back and rely on this reset before the next one.
    void SetUp() override { resetSuite(); }
    QString path(const char* name) const { return dir.path() + u'/' + QString::fromLatin1(name); }

    // Turns a comma-separated list of type names into the column table, in order. A misspelt name
    // does not fail: it becomes Unused and its column is silently dropped.
    static QList<TextFieldType> Layout(const QString& names) {
        QList<TextFieldType> l;
        for (const QString& n : names.split(u','))
            l << TextFieldTypeOf(n);
        return l;
    }
    // The stream layer on one file.
    static QStringList Import(const QByteArray& text, const TextImportOptions& o, int64_t* count = nullptr) {
        std::istringstream in(text.toStdString());
        std::ostringstream out;
        RecordLineWriter w(out);
        // The 0 is the file's index and a.csv its name; together they give the first line " 8
        // Input0: a.csv". The records of the text therefore start at index 1 of the returned list.
        const int64_t n = ImportTextStream(in, w, 0, QStringLiteral("a.csv"), o);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a list.
        EXPECT_TRUE(w.finish());
        if (count) *count = n;
        return Lines(out.str());
    }
};

TEST_F(TextImport, SplittingBySeparatorText) {
    // Most separators keep empty fields, so "1,,2" has three and "a;b c;" ends with an empty one.
    // A blank as separator joins runs of blanks and tabs and drops those at the ends: "  a  b\tc "
    // gives a, b and c. An empty separator also splits at the blank, and a tab is spelled <TAB>.
    struct Case {
        const char* separator;
        const char* line;
        QStringList fields;
    } cases[] = {
        {",", "1,,2", {"1", "", "2"}},
        {";", "a;b c;", {"a", "b c", ""}},
        {"<TAB>", "a\tb|c", {"a", "b|c"}},
        {" ", "  a  b\tc ", {"a", "b", "c"}},
        {"", "a b", {"a", "b"}},
        {"|", "x|y", {"x", "y"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFieldSplitter(QString::fromLatin1(c.separator)).split(QString::fromLatin1(c.line)), c.fields)
            << c.separator << " " << c.line;
    // Fixes both the spelling and the order of the names; the layout file stores types by these
    // names.
    EXPECT_EQ(TextFieldTypeNames().join(u','),
              QStringLiteral("-,PKT,KOD,K1,K2,K3,OPR,RVAL1,RVAL2,RVAL3,RVAL4,IVAL1,IVAL2,IVAL3,INFO"));
    EXPECT_EQ(TextFieldTypeOf(QStringLiteral("nonsense")), TextFieldType::Unused);
}

TEST_F(TextImport, FieldTypesDefaultsAndAutomaticNumbers) {
    TextImportOptions o;
    o.separator = QStringLiteral(";");
    o.decimalSign = QStringLiteral(",");
    // Both header lines are passed over and use up no automatic numbers: the first data line is
    // number 500.
    o.skipLines = 2;
    o.defaultCode = QStringLiteral("77");
    o.startNumber = QStringLiteral("500");
    o.layout = Layout(QStringLiteral("PKT,K1,K2,K3,KOD,OPR,INFO,IVAL1,RVAL1"));
    int64_t count = 0;
    const QStringList lines = Import("header one\r\nheader two\r\n"
                                     "\"P1\";100,5;200,25;3;K;O;note;7;1,5\r\n"
                                     ";1;2;x;;;;7.5;y\r\n"
                                     "\n",
                                     o, &count);
    // The count is of points, not of lines written. The six lines are the file's head line, two
    // INFO lines and three points; the blank input line has no INFO field and so adds only its
    // point.
    EXPECT_EQ(count, 3);
    ASSERT_EQ(lines.size(), 6) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral(" 8 Input0: a.csv"));
    // The INFO field comes before its line's point record.
    EXPECT_EQ(lines[1], QStringLiteral(" 8 note"));
    PointFields p;
    ASSERT_TRUE(ParsePointRecord(lines[2], p)) << lines[2].toStdString();
    // The quotes around the field are not part of the number.
    EXPECT_EQ(p.number, "P1");
    EXPECT_EQ(p.code, "K");
    EXPECT_EQ(p.origin, "O");
    // K1, K2 and K3 go to y, x and z, and the decimal comma of 100,5 is read as 100.5.
    EXPECT_NEAR(p.y, 100.5, 1e-9);
    EXPECT_NEAR(p.x, 200.25, 1e-9);
    EXPECT_NEAR(p.z, 3, 1e-9);
    EXPECT_NEAR(p.r1, 1.5, 1e-9);
    EXPECT_EQ(p.i1, 7);
    // An INFO field is written as it stands, also when empty.
    EXPECT_EQ(lines[3], QStringLiteral(" 8 "));
    // An empty number takes the line's automatic number, an empty code the default; a height
    // and an integer that do not read are undefined.
    ASSERT_TRUE(ParsePointRecord(lines[4], p));
    // 501 and not 500: the first data line used up 500 although it brought its own number P1.
    EXPECT_EQ(p.number, "501");
    EXPECT_EQ(p.code, "77");
    // The text x in the K3 column does not stop the import; the height just becomes undefined.
    EXPECT_TRUE(IsUndef(p.z));
    // 7.5 is a number but not an integer, so it is not cut to 7.
    EXPECT_TRUE(IsUndefInt(p.i1));
    // A blank line is a line too: the automatic number, the default code, no coordinates.
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral(" 6 502"))) << lines[5].toStdString();
}

TEST_F(TextImport, FieldsPastTheLayoutTableAreNotUsed) {
    TextImportOptions o;
    o.layout = Layout(QStringLiteral("PKT,K1"));
    int64_t count = 0;
    // The first line has three fields more than the table, the second has just as many as the
    // table. Separator, default code and start number are left at their defaults.
    const QStringList lines = Import("1,10,20,30,40\n2,11\n", o, &count);
    ASSERT_EQ(count, 2);
    ASSERT_EQ(lines.size(), 3);
    const QStringList w = Words(lines[1]);
    // Word 0 is the record type 6. The code 100 is the default, and the second coordinate is
    // dashes because no column of type K2 exists, although the line has a further number.
    EXPECT_EQ(w.mid(1, 4), QStringList({"1", "100", "10.000", "------------"}));
    // With no table at all every line is still one point.
    o.layout.clear();
    // The file's head line and two points.
    EXPECT_EQ(Import("a,b\nc\n", o, &count).size(), 3);
    EXPECT_EQ(count, 2);
}

TEST_F(TextImport, FirstFieldIsTheFirstColumnUnderEveryAxisOrder) {
    TextImportOptions o;
    o.layout = Layout(QStringLiteral("PKT,K1,K2"));
    // The order of the axes must not swap the columns: K1 stays the first coordinate, at word 3,
    // in all three settings.
    for (const char* order : {"NW", "EN", "NE"}) {
        suite().axisOrder = QString::fromLatin1(order);
        const QStringList w = Words(Import("7,1.5,2.5\n", o)[1]);
        EXPECT_EQ(w.mid(3, 2), QStringList({"1.500", "2.500"})) << order;
    }
}

TEST_F(TextImport, CompactRecordsAndGeographicDecimals) {
    TextImportOptions o;
    o.layout = Layout(QStringLiteral("PKT,K1,K2"));
    o.compact = true;
    // A compact record has its fields separated by commas without padding, so it is compared as
    // text and not through Words(), as the other tests do.
    const QString compact = Import("7,1.5,2.5\n", o)[1];
    EXPECT_TRUE(compact.startsWith(QStringLiteral("6,7,100,1.500,2.500,"))) << compact.toStdString();

    // Geographic: the geographic decimals for the import only.
    o.compact = false;
    o.geographic = true;
    // Set to a known system, so that a change made for the geographic import and not undone would
    // show in the check after it.
    suite().coordSystem = QStringLiteral("UTM32");
    const QString in = path("geo.csv"), out = path("geo.pkt");
    WriteBytes(in, "1,12.1234567,55.7654321\n");
    const ConversionResult r = ImportTextFiles({in}, out, false, o);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(suite().coordSystem, QStringLiteral("UTM32"));
    const QStringList w = Words(QString::fromLatin1(ReadBytes(out)).split(QStringLiteral("\r\n"))[1]);
    // The expected text is built from the project's own setting, so the check holds for another
    // number of geographic decimals too. Without them the value would have the three decimals seen
    // in the tests above.
    EXPECT_EQ(w[3], QString::number(12.1234567, 'f', suite().geoDecimals));
}

TEST_F(TextImport, SeveralFilesRestartTheNumberingAppendAndReplace) {
    const QString a = path("a.txt"), b = path("b.txt"), out = path("ud.pkt");
    // The last line has no line end and must still give a point. Both files have a header line,
    // since skipLines applies to each file separately.
    WriteBytes(a, "h\n1 2\n3 4");
    WriteBytes(b, "h\n5 6\n");
    TextImportOptions o;
    o.separator = QStringLiteral(" ");
    o.skipLines = 1;
    o.layout = Layout(QStringLiteral("K1,K2"));
    ConversionResult r = ImportTextFiles({a, b}, out, false, o);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.records, 3);
    EXPECT_EQ(r.message, QStringLiteral("3 punkter gemt"));
    QStringList lines = QString::fromLatin1(ReadBytes(out)).split(QStringLiteral("\r\n"));
    // Two head lines, three points, and the empty piece after the last line end, which this split
    // keeps.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], " 8 Input0: " + a);
    EXPECT_EQ(Words(lines[1])[1], "1");
    EXPECT_EQ(Words(lines[2])[1], "2");
    EXPECT_EQ(lines[3], " 8 Input1: " + b);
    // The numbering starts again at 1 in the second file; going on from the first would give 3.
    EXPECT_EQ(Words(lines[4])[1], "1");

    // Append keeps what was there (a last line without its line end gets one).
    WriteBytes(out, " 8 old");
    r = ImportTextFiles({b}, out, true, o);
    ASSERT_TRUE(r.ok);
    lines = QString::fromLatin1(ReadBytes(out)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0], " 8 old");
    // The file index counts the inputs of this call, so it is Input0 again whatever the catalogue
    // already holds.
    EXPECT_EQ(lines[1], " 8 Input0: " + b);

    // An input that cannot be read leaves the catalogue as it was, also when appending.
    const QByteArray before = ReadBytes(out);
    // The readable file comes first, so the error turns up when there is already something to
    // write. Comparing all bytes shows that none of it reached the catalogue, in either mode.
    for (bool append : {false, true}) {
        r = ImportTextFiles({b, path("missing.txt")}, out, append, o);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, "Filen " + path("missing.txt") + " kan ikke åbnes !");
        EXPECT_EQ(ReadBytes(out), before);
    }
    // No input files: nothing written.
    r = ImportTextFiles({}, path("none.pkt"), false, o);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.records, 0);
    EXPECT_FALSE(QFile::exists(path("none.pkt")));
}

TEST_F(TextImport, ByteOrderMarksChooseTheDecoding) {
    TextImportOptions o;
    o.layout = Layout(QStringLiteral("PKT,KOD"));
    const QString expected = QStringLiteral("Ø1");
    // Picks the code, word 2, of the first point. value() gives an empty string when the word is
    // missing, so a bad record fails the comparison instead of ending the program.
    const auto code = [&](const QByteArray& bytes) { return Words(Import(bytes, o)[1]).value(2); };
    // The literal is split because a hex escape takes all hex digits that follow: "\xd81" would be
    // read as one character that is out of range.
    EXPECT_EQ(code("1,\xd8" "1\r\n"), expected);                     // Windows-1252
    EXPECT_EQ(code("\xef\xbb\xbf" "1,\xc3\x98" "1\r\n"), expected);  // UTF-8 with its mark
    // The bytes FF FE mark UTF-16 with the low byte first.
    QByteArray utf16("\xff\xfe");
    const QString text = QStringLiteral("1,Ø1\r\n2,B\r\n");
    // Copies the string's 16-bit units as they lie in memory, two bytes each, which agrees with
    // the mark on a little-endian machine.
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QStringList lines = Import(utf16, o);
    // The line ends are 16-bit units too, so the text has to be decoded before it is split into
    // lines.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(Words(lines[1]).value(2), expected);
    EXPECT_EQ(Words(lines[2]).value(1), "2");
}

TEST_F(TextImport, PreviewOfTheSampleLine) {
    // The last line has no line end and is counted all the same.
    std::istringstream in("\"navn\",x,y\nP1,10,20\nP2,11,21");
    const QStringList lines = ReadSampleLines(in);
    ASSERT_EQ(lines.size(), 3);
    const TextFieldSplitter comma(QStringLiteral(","));
    // Sample lines are numbered from 1, so 3 is the last line here.
    EXPECT_EQ(PreviewFields(lines, 3, false, comma), QStringList({"P2", "11", "21"}));
    EXPECT_EQ(PreviewFields(lines, 2, true, comma)[0], QStringLiteral("navn").leftJustified(20) + " | P1");
    // Line 1 is shown plain even with the names on.
    EXPECT_EQ(PreviewFields(lines, 1, true, comma), QStringList({"navn", "x", "y"}));
    // A line number past the end gives an empty list and not an error.
    EXPECT_TRUE(PreviewFields(lines, 4, false, comma).isEmpty());
    // However long the file, the sample ends at 1001 lines; blank lines count.
    std::istringstream many(std::string(5000, '\n'));
    EXPECT_EQ(ReadSampleLines(many).size(), 1001);
}

// A point file made by GDAL, turned into CSV by ogr2ogr, gives as many points as ogrinfo
// reports features, at the coordinates ogrinfo gives.
TEST_F(TextImport, CsvMadeByGdalReadsBackAtOgrinfosCoordinates) {
    if (QStandardPaths::findExecutable(QStringLiteral("ogr2ogr")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("ogrinfo")).isEmpty())
        GTEST_SKIP() << "GDAL is not installed";
    // The steps of 13.25 and 7.375 keep every coordinate exact in three decimals, so writing the
    // file rounds nothing. Point P1, for example, lies at 575013.375 6219993.125.
    QByteArray json = "{\"type\":\"FeatureCollection\",\"features\":[";
    const int n = 25;
    for (int i = 0; i < n; ++i) {
        if (i) json += ',';
        json += "{\"type\":\"Feature\",\"properties\":{\"name\":\"P" + QByteArray::number(i) +
                "\"},\"geometry\":{\"type\":\"Point\",\"coordinates\":[" + QByteArray::number(575000.125 + i * 13.25, 'f', 3) +
                "," + QByteArray::number(6220000.5 - i * 7.375, 'f', 3) + "]}}";
    }
    json += "]}";
    const QString geojson = path("pts.geojson"), csv = path("pts.csv"), out = path("pts.pkt");
    WriteBytes(geojson, json);
    QProcess p;
    // AS_XY makes ogr2ogr write the coordinates as two columns ahead of the attributes, hence the
    // layout K1,K2,PKT below.
    p.start(QStringLiteral("ogr2ogr"), {"-f", "CSV", "-lco", "GEOMETRY=AS_XY", csv, geojson});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Reads the GeoJSON and not the CSV, so the expected coordinates do not depend on the file
    // that is imported.
    p.start(QStringLiteral("ogrinfo"), {"-al", geojson});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression count(QStringLiteral("Feature Count: (\\d+)"));
    const QRegularExpression point(QStringLiteral("POINT \\(([-0-9.]+) ([-0-9.]+)\\)"));
    ASSERT_TRUE(count.match(info).hasMatch()) << info.toStdString();
    const int features = count.match(info).captured(1).toInt();
    QList<QPair<double, double>> expected;
    for (auto it = point.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        expected.append({m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    // Makes sure that the pattern found every point; otherwise the loop at the end would compare
    // against the wrong entry or past the list.
    ASSERT_EQ(expected.size(), features);

    TextImportOptions o;
    o.skipLines = 1; // the column names
    o.layout = Layout(QStringLiteral("K1,K2,PKT"));
    const ConversionResult r = ImportTextFiles({csv}, out, false, o);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.records, features);
    QStringList lines = QString::fromLatin1(ReadBytes(out)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Drops the Input0 line, so that index i is point Pi.
    lines.removeFirst();
    ASSERT_EQ(lines.size(), features);
    for (int i = 0; i < features; ++i) {
        const QStringList w = Words(lines[i]);
        EXPECT_EQ(w[1], "P" + QString::number(i));
        // Half a unit of the third decimal, the most that rounding to the catalogue's three
        // decimals can change.
        EXPECT_NEAR(w[3].toDouble(), expected[i].first, 0.0005);
        EXPECT_NEAR(w[4].toDouble(), expected[i].second, 0.0005);
    }
}

TEST(TextLayoutFileTest, SavedAndLoadedRestoresTheLayout) {
    TextLayoutFile l;
    l.separator = QStringLiteral("<TAB>");
    l.decimalSign = QStringLiteral(",");
    l.skipLines = 3;
    l.sampleLine = 12;
    l.defaultCode = QStringLiteral("Ø5");
    l.startNumber = QStringLiteral("1000");
    l.geographic = true;
    // The rows cover a plain field, one that contains the = sign itself, and an empty one with the
    // unused type.
    l.rows = {{"navn | P1", "PKT"}, {"a=b", "K1"}, {"", "-"}};
    std::ostringstream out;
    WriteTextLayout(out, l);
    // Eight lines come first, the last of them the number of rows, then one field=type line per
    // row. The row a=b=K1 can only be read back by splitting at the last =. The Ø is one
    // Windows-1252 byte, and the literal is split after it so that the 5 is not taken into the hex
    // escape.
    EXPECT_EQ(out.str(), "<TAB>\r\n,\r\n3\r\n12\r\n\xd8" "5\r\n1000\r\n1\r\n3\r\nnavn | P1=PKT\r\na=b=K1\r\n=-\r\n");
    std::istringstream in(out.str());
    const std::optional<TextLayoutFile> back = ReadTextLayout(in);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->separator, l.separator);
    EXPECT_EQ(back->decimalSign, l.decimalSign);
    EXPECT_EQ(back->skipLines, 3);
    EXPECT_EQ(back->sampleLine, 12);
    EXPECT_EQ(back->defaultCode, l.defaultCode);
    EXPECT_EQ(back->startNumber, l.startNumber);
    EXPECT_TRUE(back->geographic);
    EXPECT_EQ(back->rowCount, 3);
    ASSERT_EQ(back->rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back->rows[i].field, l.rows[i].field);
        EXPECT_EQ(back->rows[i].type, l.rows[i].type);
    }

    // Files of the wrong form; rows past n are not read.
    std::istringstream seven(",\n.\n0\n1\n100\n1\n0\n");
    EXPECT_FALSE(ReadTextLayout(seven));
    // The row count is 1 but two rows follow, and the second is left alone. The lines end in a
    // bare line feed, which the reader takes as well as CR LF.
    std::istringstream extra(",\n.\n0\n1\n100\n1\n2\n1\na=PKT\nb=K1\n");
    const auto cut = ReadTextLayout(extra);
    ASSERT_TRUE(cut);
    EXPECT_FALSE(cut->geographic); // only "1" is yes
    EXPECT_EQ(cut->rows.size(), 1);

    QTemporaryDir dir;
    QString message;
    const QString file = dir.path() + QStringLiteral("/csvpar.txt");
    ASSERT_TRUE(SaveTextLayout(file, l, message)) << message.toStdString();
    EXPECT_TRUE(LoadTextLayout(file, message));
    // A file that exists but is too short gives another message than one that cannot be opened,
    // checked next.
    WriteBytes(file, "1\n2\n");
    EXPECT_FALSE(LoadTextLayout(file, message));
    EXPECT_EQ(message, QStringLiteral("Parameterfil er ikke i korrekt format"));
    EXPECT_FALSE(LoadTextLayout(dir.path() + QStringLiteral("/none.txt"), message));
    EXPECT_EQ(message, "Filen " + dir.path() + "/none.txt kan ikke åbnes !");
}

} // namespace
