// The Trimble DINI reader: values by their tags and columns, the held foresight, info lines.
#include "shell/formats/trimbledini.h"

#include "shell/formats/tests/formatstest.h"

#include <QTemporaryDir>

using namespace kvp;
using namespace kvp::formats;
using namespace kvp::formats::test;

namespace {

// A DINI line: kind in columns 18-20, text from 22, tagged values at the given columns.
std::string Dini(const std::string& kind, const std::string& text, std::initializer_list<std::pair<int, std::string>> tags) {
    // In these tests a tag stands at column 50, 73 or 96 and its value three columns further on,
    // at 53, 76 or 99.
    std::string line = Columns("For M5|Adr     1", {{18, kind}, {22, text}});
    return Columns(line, tags);
}

// Runs the converter on strings alone. The check inside is EXPECT because GoogleTest's ASSERT
// macros return without a value, which a function returning a list can't do.
QStringList Convert(const std::vector<std::string>& lines) {
    std::string dini;
    for (const std::string& l : lines)
        dini += l + "\r\n";
    std::istringstream in(dini);
    std::ostringstream out;
    EXPECT_TRUE(ConvertTrimbleDini(in, out).ok);
    return Lines(out.str());
}

// The run of dashes differs by column: nine for Z, ten for dz and eight for the others.
const QString dash8 = QStringLiteral("--------"), dash9 = QStringLiteral("---------"), dash10 = QStringLiteral("----------");

TEST(TrimbleDini, TaggedValuesGoToTheirPlacesAndAbsentOnesPrintDashes) {
    const QStringList out = Convert({
        Dini("KD1", "p100 x", {{50, "Rb"}, {53, "1.23456"}, {73, "HD"}, {76, "12.34"}, {96, "Z "}, {99, "10.000"}}),
        Dini("KD2", "102", {{50, "Sh"}, {53, "0.001"}, {73, "dz"}, {76, "-0.0002"}}),
        Dini("XX ", "skipped", {{50, "Rb"}, {53, "9"}}),
        "   ",
    });
    // Four lines go in and two come out: the "XX " line gives nothing although it carries an Rb
    // tag, and neither does the blank one.
    ASSERT_EQ(out.size(), 2);
    // Number upper-cased; Rb, Rf, Rz, HD, Z, dz, Sh, Db.
    EXPECT_EQ(Words(out[0]), QStringList({"11", "P100", "1.235", dash8, dash8, "12.340", "10.000", dash10, dash8, dash8}));
    // Rounding to three decimals keeps the sign, so -0.0002 is expected as "-0.000".
    EXPECT_EQ(Words(out[1]), QStringList({"11", "102", dash8, dash8, dash8, dash8, dash9, "-0.000", "0.001", dash8}));
    // The word lists above ignore spacing; this prefix also pins the column positions.
    EXPECT_TRUE(out[0].startsWith(QStringLiteral("11 P100             1.235  --------")));
}

TEST(TrimbleDini, AForesightIsHeldAndWrittenWithTheNextLine) {
    const std::string rf = Dini("KD1", "101", {{50, "Rf"}, {53, "1.11111"}, {73, "HD"}, {76, "12.30"}});
    const std::string next = Dini("KD2", "102", {{50, "Rb"}, {53, "1.5"}, {96, "Z "}, {99, "11.2"}});
    QStringList out = Convert({rf, next});
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(Words(out[0]), QStringList({"11", "102", "1.500", "1.111", dash8, "12.300", "11.200", dash10, dash8, dash8}));

    // A "TO " line after the foresight is written, and the held values are dropped after it.
    out = Convert({rf, Dini("TO ", "Linie A-B", {}), next});
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0], QStringLiteral(" 8 Linie A-B"));
    EXPECT_EQ(Words(out[1]), QStringList({"11", "102", "1.500", dash8, dash8, dash8, "11.200", dash10, dash8, dash8}));
}

TEST(TrimbleDini, AMissingRawFileIsReportedAndNothingWritten) {
    QTemporaryDir dir;
    const QString raw = dir.filePath(QStringLiteral("level.dat"));
    const QString out = dir.filePath(QStringLiteral("level.obs"));
    // The raw file has not been created at this point.
    const ConversionResult r = ReadTrimbleDini(raw, out);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("Datafilen: %1 findes ikke ....").arg(raw));
    EXPECT_FALSE(QFile::exists(out));

    WriteBytes(raw, QByteArray::fromStdString(Dini("TO ", "Start", {})));
    // The old content is longer than the new, so a tail left over from it would show in the
    // comparison.
    WriteBytes(out, "an older and much longer catalogue\r\n");
    ASSERT_TRUE(ReadTrimbleDini(raw, out).ok);
    EXPECT_EQ(ReadBytes(out), QByteArray(" 8 Start\r\n"));

    // The raw file is readable by now, so the failure can come only from the output's folder,
    // which does not exist.
    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/level.obs"));
    const ConversionResult failed = ReadTrimbleDini(raw, nowhere);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.message, QStringLiteral("Filen %1 kan ikke gemmes !").arg(nowhere));
}

} // namespace
