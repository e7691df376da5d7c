// A catalogue added to the scene: its extent over points and texts, and its records moved to
// the target by the three centre choices, with or without a new code.
#include "viewer3d/core/dataimport.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Takes y before x, the order of the fields in the record. r1 is set to 7.5 only as a mark, so
// that a test can see a field unrelated to position survive the move.
QString point(const QString& number, const QString& code, double y, double x, double z) {
    PointFields f;
    f.number = number;
    f.code = code;
    f.origin = QStringLiteral("-");
    f.y = y, f.x = x, f.z = z;
    f.r1 = 7.5;
    return FormatPointRecordFixed(f);
}

// The code is fixed at 5 so that a test giving a new code can show that texts are left out of it.
QString text(double y, double x, double z, const QString& t) {
    TextFields f;
    f.code = QStringLiteral("5");
    f.y = y, f.x = x, f.z = z;
    f.text = t;
    return FormatTextRecord(f);
}

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
// After a failed parse the test therefore runs on with whatever fields were filled.
PointFields read(const QString& line) {
    PointFields f;
    EXPECT_TRUE(ParsePointRecord(line, f)) << line.toStdString();
    return f;
}

// The suite tables are global and the tests change their axis order, so they are copied before
// each test and put back afterwards; otherwise one test's settings would leak into the next.
class DataImport : public ::testing::Test {
protected:
    void SetUp() override {
        saved = suite();
        suite().codeSystemType = 3;
    }
    void TearDown() override { suite() = saved; }
    SuiteTables saved;
};

} // namespace

TEST_F(DataImport, HeightsTenAndTwentyLandByTheCentreChoice) {
    // The same results are expected for both axis orders: the order may change how records are
    // written and read, but not where they land.
    for (const char* order : {"NW", "NE"}) {
        suite().axisOrder = QString::fromLatin1(order);
        const QStringList lines{point("1", "12.0", 0, 0, 10), point("2", "12.0", 4, 2, 20)};
        const ImportExtent e = ReadImportExtent(lines);
        const ImportTarget target{1000, 5000, 100};
        // Each row holds the choice, the two heights and the first point's y. The extent is 0–4,
        // 0–2 and 10–20, with its middle at 2, 1 and 15. Centre gives 0 − 2 + 1000 = 998 and 10 −
        // 15 + 100 = 95; CentreLowest takes 10 off the heights instead, giving 100; None just adds
        // the target.
        const std::tuple<ImportCentre, double, double, double> cases[] = {
            {ImportCentre::CentreLowest, 100, 110, 998}, {ImportCentre::Centre, 95, 105, 998}, {ImportCentre::None, 110, 120, 1000}};
        for (const auto& [centre, first, second, easting] : cases) {
            const QStringList out = PlaceImportLines(lines, e, target, centre, QString());
            ASSERT_EQ(out.size(), 2);
            EXPECT_NEAR(read(out[0]).z, first, 1e-6) << order;
            EXPECT_NEAR(read(out[1]).z, second, 1e-6) << order;
            EXPECT_NEAR(read(out[0]).y, easting, 1e-6) << order;
            EXPECT_NEAR(read(out[1]).x, centre == ImportCentre::None ? 5002 : 5001, 1e-6) << order;
            EXPECT_EQ(read(out[1]).code, u"12.0");
            EXPECT_NEAR(read(out[1]).r1, 7.5, 1e-6);
        }
    }
}

TEST_F(DataImport, ExtentCountsEveryRecordAndSkipsUndefinedHeights) {
    suite().axisOrder = QStringLiteral("NW");
    const QStringList lines{QStringLiteral(" 8 header"), point("1", "12.0", 10, 20, 5), point("2", "12.0", -50, 90, undefReal),
                            text(30, -4, undefReal, "flat"), text(11, 21, 9, "high"), QStringLiteral(" 3 junk")};
    const ImportExtent e = ReadImportExtent(lines);
    EXPECT_EQ(e.records, 4);
    // The point without a height widens nothing: its −50 and 90 are absent from both plane ranges,
    // yet it is among the four records counted.
    EXPECT_NEAR(e.lowA, 10, 1e-9);
    EXPECT_NEAR(e.highA, 30, 1e-9); // the flat text widens the plane
    EXPECT_NEAR(e.lowB, -4, 1e-9);
    EXPECT_NEAR(e.highB, 21, 1e-9);
    EXPECT_NEAR(e.lowH, 5, 1e-9);
    EXPECT_NEAR(e.highH, 9, 1e-9);
    const ImportExtent none = ReadImportExtent({QStringLiteral(" 8 only a comment")});
    EXPECT_EQ(none.records, 0);
    // With no records the limits keep their starting values, the low one above the high one, so
    // `records` must be looked at before a middle is computed from them.
    EXPECT_EQ(none.lowA, 9999999);
    EXPECT_EQ(none.highH, -9999999);
}

TEST_F(DataImport, NewCodeKeepsTheSuffixTextsKeepTheirCodeOtherLinesStay) {
    suite().axisOrder = QStringLiteral("NW");
    const QStringList lines{point("1", "12.1", 0, 0, 10), point("2", "12.9", 1, 1, undefReal), text(2, 2, undefReal, "t"),
                            QStringLiteral(" 8 comment")};
    // Only the part before the dot is replaced: 12.1 becomes 77.1.
    const QStringList out = PlaceImportLines(lines, ReadImportExtent(lines), {100, 200, 50}, ImportCentre::None, "77");
    EXPECT_EQ(read(out[0]).code, u"77.1");
    EXPECT_EQ(read(out[1]).code, u"77.9");
    // The target height of 50 must not be added to an undefined height, which would turn it into
    // an ordinary-looking number.
    EXPECT_TRUE(IsUndef(read(out[1]).z));
    TextFields t;
    ASSERT_TRUE(ParseTextRecord(out[2], t));
    EXPECT_EQ(t.code, u"5");
    EXPECT_NEAR(t.y, 102, 1e-6);
    EXPECT_TRUE(IsUndef(t.z));
    EXPECT_EQ(out[3], lines[3]);
}
