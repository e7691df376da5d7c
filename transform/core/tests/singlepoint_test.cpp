/*
 * Exercises the transformation of one point at a time, the result file it feeds, and the table
 * that says which input fields each coordinate system shows. The transformation cases build a
 * request, pass it with the typed values to TransformSinglePoint, and compare the status, the
 * split output fields and the finished text lines. Two cases take their reference from the cs2cs
 * program and skip themselves where it cannot be run. Cases on the fixture reset the suite-wide
 * state before and after running, so settings cannot leak from one to the next.
 */
#include "common/data/suitestate.h"
#include "common/geometry/tests/tool_runner.h"
#include "transform/core/commands.h"
#include "transform/core/singlepoint.h"
#include "transform/core/systemlayout.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace kvp;
using namespace kvp::trans;

namespace {

// Fills only the system name on each side and leaves the other two strings empty; a test that
// needs a height system sets it on the returned request.
TransformRequest Request(const char* from, const char* to, const char* format = "G") {
    TransformRequest r;
    r.from = {QLatin1String(from), QString(), QString()};
    r.to = {QLatin1String(to), QString(), QString()};
    r.angleFormat = QLatin1String(format);
    return r;
}

class SinglePoint : public ::testing::Test {
  protected:
    void SetUp() override { resetSuite(); }
    void TearDown() override { resetSuite(); }
};

} // namespace

TEST_F(SinglePoint, SampleUtmPointToGeographic) {
    // The %.5f format makes cs2cs print the five decimals of the expected strings, so the
    // comparison can be made on text.
    const auto cs2cs = testing_tools::RunTool(QStringLiteral("cs2cs"),
                                              {QStringLiteral("EPSG:25832"), QStringLiteral("EPSG:4326"),
                                               QStringLiteral("-f"), QStringLiteral("%.5f")},
                                              "595254.044 6232728.280\n");
    if (!cs2cs) GTEST_SKIP() << "cs2cs is not installed";
    // simplified() folds tabs and line ends into single blanks, so latitude, longitude and height
    // split cleanly. EPSG:4326 puts latitude first, hence value(0) against r.first.
    const QStringList expected = QString::fromUtf8(cs2cs->out).simplified().split(u' ');
    const SideLayout sample = LayoutOf(QStringLiteral("UTM32N"), QStringLiteral("G"));
    // The point comes from the layout's own sample, so the case also fails if that sample drifts
    // from the coordinates given to cs2cs above.
    SinglePointInput in{QStringLiteral("5"), QString(), sample.sampleFirst.toDouble(), sample.sampleSecond.toDouble(), 0};
    const SinglePointResult r = TransformSinglePoint(Request("UTM32N", "GEO"), in);
    ASSERT_EQ(r.status, TransformStatus::Ok);
    EXPECT_EQ(r.first, QStringList{expected.value(0)});
    EXPECT_EQ(r.second, QStringList{expected.value(1)});
    // The literals pin the result as well, so a shift shared by cs2cs and the library would still
    // be noticed.
    EXPECT_EQ(r.first, QStringList{QStringLiteral("56.22989")});
    EXPECT_EQ(r.second, QStringList{QStringLiteral("10.53650")});
    EXPECT_EQ(r.fromCode, 25832);
    EXPECT_EQ(r.toCode, 4326);
    // ASSERT rather than EXPECT, because the lines below index the list.
    ASSERT_EQ(r.resultLines.size(), 2);
    EXPECT_EQ(r.resultLines[0], QStringLiteral(" 8 EPSG:25832 --> EPSG:4326"));
    // An empty code becomes "1".
    EXPECT_EQ(r.resultLines[1], QStringLiteral(" 6 5            1              56.22989      10.53650         0.000"));
}

TEST_F(SinglePoint, DegreesMinutesSecondsStayPut) {
    // The fields are packed into one number as DDMMSS: 56 * 10000 + 13 * 100 + 47.604 =
    // 561347.604.
    const double value = AngleFieldsValue(QStringLiteral("GMS"), 56, 13, 47.604);
    EXPECT_DOUBLE_EQ(value, 561347.604);
    const SinglePointInput in{QStringLiteral("1"), QStringLiteral("1"), value,
                              AngleFieldsValue(QStringLiteral("GMS"), 10, 32, 11.4), 0};
    // With the same system on both sides the position cannot change, so only the packing and
    // splitting of the angle is tested.
    const SinglePointResult r = TransformSinglePoint(Request("GEO", "GEO", "GMS"), in);
    ASSERT_EQ(r.status, TransformStatus::Ok) << r.message.toStdString();
    EXPECT_EQ(r.first, (QStringList{QStringLiteral("56"), QStringLiteral("13"), QStringLiteral("47.60400")}));
    EXPECT_EQ(r.second, (QStringList{QStringLiteral("10"), QStringLiteral("32"), QStringLiteral("11.40000")}));
    EXPECT_TRUE(r.resultLines[1].contains(QStringLiteral("561347.60400"))) << r.resultLines[1].toStdString();

    // The GM format packs degrees and decimal minutes: 5613.7934 splits into 56 and 13.79340.
    const SinglePointResult gm = TransformSinglePoint(Request("GEO", "GEO", "GM"),
                                                      {QStringLiteral("1"), {}, 5613.7934, 1032.19, 0});
    EXPECT_EQ(gm.first, (QStringList{QStringLiteral("56"), QStringLiteral("13.79340")}));
}

TEST_F(SinglePoint, FailureShowsTheReasonAndWritesNothing) {
    const SinglePointResult r =
        TransformSinglePoint(Request("S34J", "UTM32N"), {QStringLiteral("1"), {}, 200000, 200000, 0});
    EXPECT_EQ(r.status, TransformStatus::NotSupported);
    // Comparing with TransformStatusMessage ties the test to the status and the two system names,
    // not to a copy of the wording.
    EXPECT_EQ(r.message, TransformStatusMessage(TransformStatus::NotSupported, QStringLiteral("S34J"),
                                                QStringLiteral("UTM32N")));
    EXPECT_TRUE(r.resultLines.isEmpty());
    EXPECT_TRUE(r.first.isEmpty());
}

TEST_F(SinglePoint, ResultFileIsCreatedAndAppended) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("punkter.res"));
    // An empty return value means success; any other text is the message for the user.
    EXPECT_TRUE(AppendResultLines(file, {QStringLiteral(" 8 a"), QStringLiteral(" 6 b")}).isEmpty());
    EXPECT_TRUE(AppendResultLines(file, {QStringLiteral(" 8 c")}).isEmpty());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is opened without text translation, so the CRLF line ends are compared byte for
    // byte, and the third line shows that the second call appended.
    EXPECT_EQ(f.readAll(), QByteArray(" 8 a\r\n 6 b\r\n 8 c\r\n"));
    EXPECT_TRUE(AppendResultLines(QStringLiteral("-"), {QStringLiteral("x")}).isEmpty());
    // The folder "ingen" does not exist in the temporary directory, so opening the file fails and
    // the message has to carry the full path.
    const QString blocked = dir.filePath(QStringLiteral("ingen/mappe.res"));
    EXPECT_EQ(AppendResultLines(blocked, {QStringLiteral("x")}),
              QStringLiteral("Resultatfilen %1 kan ikke åbnes !").arg(blocked));
}

TEST(SystemLayout, SidesFollowTheSystem) {
    // The same system is asked for with two angle formats: GMS gives three fields per angle, G
    // gives one plain pair.
    const SideLayout gms = LayoutOf(QStringLiteral("GEO"), QStringLiteral("GMS"));
    EXPECT_EQ(gms.fields, FieldSet::DegMinSec);
    EXPECT_FALSE(gms.clipboardButton);
    EXPECT_FALSE(gms.heightEnabled);
    EXPECT_EQ(gms.datum, QStringLiteral("ETRS89"));
    const SideLayout g = LayoutOf(QStringLiteral("GEO"), QStringLiteral("G"));
    EXPECT_EQ(g.fields, FieldSet::PlainPair);
    EXPECT_EQ(g.sampleFirst, QStringLiteral("56.22989"));
    EXPECT_EQ(g.sampleSecond, QStringLiteral("10.53650"));
    const SideLayout crt = LayoutOf(QStringLiteral("CRT"), QStringLiteral("G"));
    EXPECT_TRUE(crt.showZ);
    EXPECT_FALSE(crt.heightEnabled);
    EXPECT_FALSE(LayoutOf(QStringLiteral("KP2000B"), QStringLiteral("G")).hasSample);
    const SideLayout dktm = LayoutOf(QStringLiteral("DKTM2"), QStringLiteral("G"));
    EXPECT_FALSE(dktm.datumEnabled);
    EXPECT_EQ(dktm.firstLabel, QStringLiteral("Easting"));
    // Adding or removing a system means changing this count too.
    EXPECT_EQ(SystemNames().size(), 15);
}

TEST(SystemLayout, ProjVersionIsTheReleaseInUse) {
    const auto cs2cs = testing_tools::RunTool(QStringLiteral("cs2cs"), {});
    if (!cs2cs) GTEST_SKIP() << "cs2cs is not installed";
    // "Rel. 9.1.1, December 1st, 2022"
    const QString release = QString::fromUtf8(cs2cs->err + cs2cs->out).section(u',', 0, 0).section(u' ', 1);
    // For the banner above, the cut at the first comma leaves "Rel. 9.1.1" and the cut after the
    // first blank leaves "9.1.1". Both output streams are searched, whichever one the banner is
    // printed to.
    EXPECT_EQ(ProjVersionLabel(), QStringLiteral("Proj version:  ") + release);
}

TEST_F(SinglePoint, HeightSystemsNeedTheirGeoidModel) {
    // DVR90 heights to ellipsoidal heights go through the geoid model; without it in PROJ's
    // search path the point is refused, never given a height that was not transformed.
    TransformRequest r = Request("UTM32N", "UTM32N");
    r.heightMode = true;
    r.from.heightSystem = QStringLiteral("DVR90");
    r.to.heightSystem = QStringLiteral("ELLIPSOIDE");
    const SinglePointResult res = TransformSinglePoint(r, {QStringLiteral("1"), {}, 6232728.280, 595254.044, 10.0});
    // Either outcome is accepted, since it depends on the geoid model being installed; what must
    // not happen is an Ok with the height still at 10.000.
    if (res.status == TransformStatus::Ok) {
        // A machine with the geoid model: the height changes by the geoid height.
        EXPECT_TRUE(res.showGeoidHeight);
        EXPECT_NE(res.z, QStringLiteral("10.000"));
    } else {
        EXPECT_EQ(res.status, TransformStatus::NoTransformation);
        EXPECT_FALSE(res.message.isEmpty());
        EXPECT_TRUE(res.resultLines.isEmpty());
    }
}
