// The Trimble text export reader with the form's default layout: separators, decimal sign,
// the three line kinds, the count it reports, and the errors of its index lists.
#include "shell/formats/trimbletext.h"

#include "shell/formats/tests/formatstest.h"

#include <QTemporaryDir>

using namespace kvp;
using namespace kvp::formats;
using namespace kvp::formats::test;

namespace {

// A line of the default layout: fields at the given positions (0-based), the rest empty.
QString Fields(std::initializer_list<std::pair<int, QString>> values, int count = 29) {
    // The default count of 29 just reaches index 28, the highest one used by the fixtures. An
    // index at or above count would be outside the list.
    QStringList f(count);
    for (const auto& [i, v] : values)
        f[i] = v;
    return f.join(u'\t');
}

// Fields 10 to 12 hold the coordinates here, whereas the observation line below has them in 5 to
// 7. Field 23 is a height and 25 the origin in both.
const QString setupLine = Fields({{0, QStringLiteral("Stationeringsopsætning")}, {2, "100"}, {4, "ST"}, {10, "1000,5"},
                                  {11, "2000,25"}, {12, "10,0"}, {23, "1,55"}, {25, "Ref"}});
const QString topoLine = Fields({{0, "Topo"}, {2, "201"}, {4, "SK"}, {5, "1,1"}, {6, "2,2"}, {7, "3,3"}, {23, "1,7"},
                                 {25, "Org"}, {26, "100,1234"}, {27, "99,5"}, {28, "12,345"}});
const QString commentLine = QStringLiteral("Overskrift\tJob 1\tTest");

// Hands back the result and the output lines separately, so that a test can check the message as
// well as the records.
ConversionResult Convert(const QByteArray& text, const TrimbleTextOptions& options, QStringList& lines) {
    std::istringstream in(text.toStdString());
    std::ostringstream out;
    const ConversionResult r = ConvertTrimbleText(in, out, options);
    lines = Lines(out.str());
    return r;
}

// Keeps the low byte of each character: "æ" is U+00E6 and becomes 0xE6, its Windows-1252 code too.
// A character above U+00FF would lose its high byte.
QByteArray Cp1252(const QString& t) {
    QByteArray b;
    for (QChar c : t)
        b.append(char(c.unicode())); // the fixtures' letters are all in Latin-1
    return b;
}

TEST(TrimbleText, DefaultLayoutGivesStationObservationAndCommentLines) {
    QStringList lines;
    const QByteArray text = Cp1252(commentLine + "\r\n" + setupLine + "\r\n" + topoLine + "\r\n");
    const ConversionResult r = Convert(text, {}, lines);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    // Three lines are written but only two counted: the comment line is no point.
    EXPECT_EQ(r.message, QStringLiteral("2 punkter gemt"));
    ASSERT_EQ(lines.size(), 3);
    // The leading keyword is left out and the remaining fields are joined by blanks.
    EXPECT_EQ(lines[0], QStringLiteral(" 8  Job 1 Test"));
    EXPECT_EQ(Words(lines[1]), QStringList({"2", "100", "ST", "1.55", "1", "1", "1", "1"}));
    // Direction 26, zenith angle 27, target height 23, slope distance 28.
    EXPECT_EQ(Words(lines[2]), QStringList({"4", "201", "SK", "100.1234", "99.5000", "1.70", "12.345", "------", "------"}));
}

TEST(TrimbleText, TabAndBarSplitAlikeAndALastLineWithoutLineFeedIsRead) {
    QStringList tabbed, barred;
    TrimbleTextOptions coordinates;
    // With this data type both line kinds give coordinate records of kind 6 instead of 2 and 4.
    coordinates.dataType = 1;
    ASSERT_TRUE(Convert(Cp1252(setupLine + "\n" + topoLine), coordinates, tabbed).ok);
    // Made from the same fixtures, so that the separator is the sole difference between the two
    // inputs.
    QString bars = setupLine + "\n" + topoLine;
    bars.replace(u'\t', u'|');
    ASSERT_TRUE(Convert(Cp1252(bars), coordinates, barred).ok);
    EXPECT_EQ(tabbed, barred);
    ASSERT_EQ(tabbed.size(), 2);
    // Only the first seven words are compared; what follows the origin in the record is left
    // unchecked here.
    EXPECT_EQ(Words(tabbed[0]).mid(0, 7), QStringList({"6", "100", "ST", "1000.500", "2000.250", "10.000", "Ref"}));
    EXPECT_EQ(Words(tabbed[1]).mid(0, 7), QStringList({"6", "201", "SK", "1.100", "2.200", "3.300", "Org"}));
}

TEST(TrimbleText, BlankSeparatorDecimalSignAndUtf16) {
    QStringList lines;
    TrimbleTextOptions o;
    o.separator = QStringLiteral(" ");
    o.decimalSign = QStringLiteral(".");
    // Splitting at blanks leaves no empty fields, so the indexes close up: in the line below 201
    // is field 1, SK 2, the target height 1.5 field 6, the direction 10.25 field 7 and the slope
    // distance 12.5 field 9.
    o.observationIndexes = QStringLiteral("1,2,3,4,5,6,7,8,9,10");
    ASSERT_TRUE(Convert("Topo   201  SK 1 2 3  1.5   10.25 99.75  12.5  O\n\nOverskrift  a   b\n", o, lines).ok);
    // The empty line between the two gives no output.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(Words(lines[0]), QStringList({"4", "201", "SK", "10.2500", "99.7500", "1.50", "12.500", "------", "------"}));
    EXPECT_EQ(lines[1], QStringLiteral(" 8  a b"));

    // UTF-16 with a byte-order mark: the mark and the zero bytes are dropped.
    QStringList utf16, plain;
    const QString text = commentLine + "\r\n" + topoLine + "\r\n";
    QByteArray wide("\xff\xfe", 2);
    for (QChar c : text) {
        // Low byte first, then a zero high byte, as the mark FF FE announces. This holds for the
        // fixtures because their letters all lie below U+0100.
        wide.append(char(c.unicode()));
        wide.append('\0');
    }
    ASSERT_TRUE(Convert(wide, {}, utf16).ok);
    ASSERT_TRUE(Convert(Cp1252(text), {}, plain).ok);
    EXPECT_EQ(utf16, plain);
    EXPECT_EQ(utf16.size(), 2);
}

TEST(TrimbleText, BadIndexListsStopWithoutWritingTheFile) {
    QTemporaryDir dir;
    const QString raw = dir.filePath(QStringLiteral("export.txt"));
    const QString out = dir.filePath(QStringLiteral("export.obs"));
    WriteBytes(raw, Cp1252(setupLine + "\r\n" + QStringLiteral("Topo\t\t201\r\n")));
    WriteBytes(out, "old\r\n");
    // The short observation line has no field 26.
    ConversionResult r = ReadTrimbleText(raw, out, {});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Linie 2:"))) << r.message.toStdString();
    // The setup line before the bad one was valid, yet nothing of it may reach the existing file.
    EXPECT_EQ(ReadBytes(out), QByteArray("old\r\n"));

    TrimbleTextOptions o;
    // The item that is not a number must be quoted in the message, so that the user can find it in
    // the list.
    o.setupIndexes = QStringLiteral("2,x");
    r = ReadTrimbleText(raw, out, o);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(QStringLiteral("\"x\""))) << r.message.toStdString();
    EXPECT_EQ(ReadBytes(out), QByteArray("old\r\n"));

    // The same output path now gets a valid input, which shows that the old content is replaced
    // once a run succeeds.
    WriteBytes(raw, Cp1252(setupLine));
    r = ReadTrimbleText(raw, out, {});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("1 punkter gemt"));
    EXPECT_TRUE(ReadBytes(out).startsWith(" 2 100 "));
}

} // namespace
