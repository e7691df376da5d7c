// Sorting and reformatting of catalogue lines.
#include "common/dialogs/texteditor/core/catalogueformat.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"

#include <gtest/gtest.h>

#include <ostream>

// These printers stay in the global namespace, where QString and QStringList live, since
// googletest finds PrintTo by argument-dependent lookup. Inside kvp they would not be found and a
// failed comparison would not show the text readably.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(" | ").toStdString() << ']';
}

namespace kvp {
namespace {

// The suite state is shared by the whole program, so it is reset both before and after each test;
// the code sort test, for one, changes codeSystemType.
class CatalogueFormat : public testing::Test {
  protected:
    void SetUp() override { resetSuite(); }
    void TearDown() override { resetSuite(); }
};

// By number 2 comes before 10, where a text sort would put "10" first. The info line has no point
// number of its own and moves with the point above it.
TEST_F(CatalogueFormat, NumericSortMovesInfoLinesWithTheirPoint) {
    const QStringList lines = {" 6 10 K 1 2", " 8 info om 10", " 6 2 K 3 4"};
    EXPECT_EQ(SortPktnrNumeric(lines),
              QStringList({" 8 Punktnr-sorteret ....", " 6 2 K 3 4", " 6 10 K 1 2", " 8 info om 10"}));
}

// A12 stands after point 5 in the input and so lands behind 5, and also behind 5.05, which falls
// between the two.
TEST_F(CatalogueFormat, ANumberThatIsNoNumberSortsJustAboveTheLineBeforeIt) {
    const QStringList lines = {" 6 5 K 1 2", " 6 A12 K 1 2", " 6 3 K 1 2", " 6 5.05 K 1 2"};
    EXPECT_EQ(SortPktnrNumeric(lines), QStringList({" 8 Punktnr-sorteret ....", " 6 3 K 1 2", " 6 5 K 1 2",
                                                    " 6 5.05 K 1 2", " 6 A12 K 1 2"}));
}

// As text "10" sorts before "2". The two points numbered 2 keep their input order, A before B.
// Unlike in the numeric sort, the info line does not follow the point above it: it goes first, and
// the empty line last.
TEST_F(CatalogueFormat, TextSortComparesCharacterCodesAndIsStable) {
    const QStringList lines = {" 6 2 A 1 2", " 8 note", " 6 10 K 1 2", "", " 6 2 B 1 2"};
    EXPECT_EQ(SortPktnrAlpha(lines), QStringList({" 8 Punktnr-sorteret ....", " 8 note", " 6 10 K 1 2",
                                                  " 6 2 A 1 2", " 6 2 B 1 2", ""}));
}

TEST_F(CatalogueFormat, CodeSortKeepsRunsAndTheHeadingOnTop) {
    suite().codeSystemType = 3;
    const QStringList lines = {
        " 8 hoved",                      // before the first record: stays on top
        " 6 1 4100.1 1 2",               // key "4100" (no second digit)
        " 8 info om 1",                  // travels with point 1
        " 6 2 1000.1 1 2",               // key "1000"
        "10 1000.12 1 2 0 100  1 tekst", // second digit 2: key "21000"
        " 6 3 4100.12 1 2",              // key "24100"
        " 6 4 1000.2 1 2",               // key "1000" again: a run of its own, after the first "1000" run
    };
    // Keys by character code: "!" < "1000" < "21000" < "24100" < "4100".
    EXPECT_EQ(SortKode(lines), QStringList({" 8 Kode-sorteret ....", " 8 hoved", " 6 2 1000.1 1 2",
                                            " 6 4 1000.2 1 2", "10 1000.12 1 2 0 100  1 tekst",
                                            " 6 3 4100.12 1 2", " 6 1 4100.1 1 2", " 8 info om 1"}));
    // This list comes back as it is, without even the heading line.
    EXPECT_EQ(SortKode({" 6 1 K 1 2"}), QStringList({" 6 1 K 1 2"}));
}

TEST_F(CatalogueFormat, SwappingXYTwiceGivesTheFixedFormBack) {
    const QStringList lines = {"6,1001,K1,512345.678,6123456.789,12.5", " 8 kommentar", "tekst"};
    const QStringList swapped = ReformatLines(lines, reformatSwapXY);
    PointFields f;
    ASSERT_TRUE(ParsePointRecord(swapped[0], f));
    // The record's first coordinate is read into y and the second into x, so after the swap y
    // holds the 6123456.789 that stood second.
    EXPECT_NEAR(f.y, 6123456.789, 1e-6);
    EXPECT_NEAR(f.x, 512345.678, 1e-6);
    // The swap also writes the fixed form, so swapping back gives the fixed form of the input and
    // not its comma-separated text.
    EXPECT_EQ(ReformatLines(swapped, reformatSwapXY), ReformatLines(lines, reformatFixed));
    EXPECT_EQ(swapped[1], lines[1]);
    EXPECT_EQ(swapped[2], lines[2]);
}

TEST_F(CatalogueFormat, ReformatKeepsSetUpCountsObservationTypesAndUnreadableLines) {
    const QStringList lines = {
        " 2 100 STA 1.55 2 3 0 1",
        " 3 12 K 123.4567 99.5 1.6 45.678 0 0",
        " 4 13 K 1 2 3 4 0 0",
        " 6 1001 K1 abc 6123456.789", // does not read: kept as it is
        "10 TXT 100 200 12.6 250 7 Skel nord",
    };
    const QStringList out = ReformatLines(lines, reformatFixed);
    SetupFields s;
    ASSERT_TRUE(ParseSetupRecord(out[0], s));
    EXPECT_EQ(s.repetitions, (std::array<int32_t, 4>{2, 3, 0, 1}));
    EXPECT_TRUE(out[1].startsWith(" 3 ")) << out[1].toStdString();
    EXPECT_TRUE(out[2].startsWith(" 4 "));
    EXPECT_EQ(out[3], lines[3]);
    TextFields t;
    ASSERT_TRUE(ParseTextRecord(out[4], t));
    EXPECT_NEAR(t.angle, 12.6, 1e-9);
    EXPECT_EQ(t.text, "Skel nord");
    // Reformatting is idempotent.
    EXPECT_EQ(ReformatLines(out, reformatFixed), out);
}

TEST_F(CatalogueFormat, CompressedFormsByTag) {
    const QString point = " 6 1001 K1 10.5 20.25 3.125 GPS";
    EXPECT_EQ(ReformatLines({point}, reformat2D), QStringList({"6,1001,K1,10.500,20.250"}));
    EXPECT_EQ(ReformatLines({point}, reformat3D), QStringList({"6,1001,K1,10.500,20.250,3.125"}));
    EXPECT_EQ(ReformatLines({point}, reformatOrigin), QStringList({"6,1001,K1,10.500,20.250,3.125,GPS"}));
}

// An element that holds only text stays on one line, and nothing follows the last tag. JSON
// members keep their order, z before a, and braces inside a string do not open a new level.
TEST_F(CatalogueFormat, XmlAndJsonAreIndentedOrRefused) {
    const FormattedText xml = FormatXmlText("<?xml version=\"1.0\"?><a><b x=\"1\">tekst æ</b><c/></a>");
    ASSERT_TRUE(xml.ok) << xml.error.toStdString();
    EXPECT_EQ(xml.text,
              QString::fromUtf8("<?xml version=\"1.0\"?>\n<a>\n  <b x=\"1\">tekst æ</b>\n  <c/>\n</a>"));
    EXPECT_EQ(FormatXmlText(xml.text).text, xml.text);
    EXPECT_FALSE(FormatXmlText("<a><b></a>").ok);

    const FormattedText json = FormatJsonText("{\"z\":1,\"a\":[1, 2,{}],\"s\":\"x, {y}\"}");
    ASSERT_TRUE(json.ok);
    EXPECT_EQ(json.text, "{\n    \"z\": 1,\n    \"a\": [\n        1,\n        2,\n        {}\n    ],\n"
                         "    \"s\": \"x, {y}\"\n}");
    EXPECT_EQ(FormatJsonText(json.text).text, json.text);
    // Valid JSON, but the formatter takes no array at the top level.
    EXPECT_FALSE(FormatJsonText("[1, 2]").ok);
    EXPECT_FALSE(FormatJsonText("{\"a\": }").ok);
}

} // namespace
} // namespace kvp
