// The shell's own network plot: which points, lines, ellipses and levelling lines reach
// KVPPLOT.PAR, how the lines are coded by what was observed from which end, and the stops.
#include "shell/core/networkplot.h"

#include "common/data/suitestate.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

using namespace kvp;
using namespace kvp::shell;

namespace {

class NetworkPlotTest : public testing::Test {
  protected:
    QTemporaryDir dir;
    void SetUp() override {
        // The reset has to come first, or it would wipe the settings made below.
        resetSuite();
        suite().settingsFolder = dir.path();
        suite().codeSystemType = 1;
        suite().angleUnit = QStringLiteral("400 GON");
    }
    // Gives the full path, so that a call can stand directly in an input list. The file is closed
    // when f goes out of scope, so the bytes are written before the plot reads them.
    QString write(const QString& name, const QByteArray& text) {
        const QString path = dir.path() + u'/' + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    // A plot that cannot be opened gives no lines. Otherwise the last line feed is dropped before
    // the split, which would else leave an empty line at the end.
    QStringList plot() const {
        QFile f(NetworkPlotPath(suite()));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QString t = QString::fromLatin1(f.readAll());
        t.remove(u'\r');
        if (t.endsWith(u'\n')) t.chop(1);
        return t.split(u'\n');
    }
    // The records with this code, in file order.
    static QStringList withCode(const QStringList& lines, const QString& code) {
        QStringList out;
        // The code starts at column 16, counted from 0, after three characters of record type and
        // 13 for the number. Lines such as "51 F1" are too short to reach it and so do not match.
        for (const QString& l : lines)
            if (l.mid(16, 10).trimmed() == code) out << l;
        return out;
    }
    // Fields count from 0 with runs of blanks taken as one: record type, number, code, then the
    // two coordinates at 3 and 4. A field that is not there reads as 0.
    static double real(const QString& line, int field) {
        return line.split(u' ', Qt::SkipEmptyParts).value(field).toDouble();
    }
};

TEST_F(NetworkPlotTest, PointsLinesAndEllipsesOfASmallNetwork) {
    NetworkPlotInput in;
    // F3 is in no observation and N1 stands in the new catalogue too, so only F1 and F2 may come
    // out as FIX0.
    in.fixedCatalogues = {write("fix.pkt", " 6 F1 FIX 1000.000 2000.000 10.000\r\n"
                                            " 6 F2 FIX 1100.000 2000.000 11.000\r\n"
                                            " 6 F3 FIX 1200.000 2000.000 12.000\r\n"
                                            " 6 N1 FIX 1.000 1.000 1.000\r\n")};
    // N1 in both: the new entry wins. Semi-axes 0.01 and 0.02 m, 100 gon.
    in.newCatalogues = {write("ny.pkt", " 6 N1 NYT 1050.000 2100.000 5.000 - 0.010 0.020 100.0\r\n"
                                         " 6 N2 NYT 1300.000 2100.000 5.000 - 0.010 0.010 0.0\r\n")};
    // The " 3 " and " 7 " records belong to the " 2 " station above them: F1 sights N1 and F2,
    // then N1 sights back to F1 and levels to F2. The distance 111.8 fits the coordinates, the
    // root of 50 * 50 + 100 * 100; "-----" is a sight without a distance.
    in.observationCatalogues = {write("net.obs", " 2 F1 ST 1.5\r\n"
                                                 " 3 N1 P 10.0 100.0 1.5 111.8 0 0\r\n"
                                                 " 3 F2 P 50.0 100.0 1.5 ----- 0 0\r\n"
                                                 " 2 N1 ST 1.5\r\n"
                                                 " 3 F1 P 210.0 100.0 1.5 111.8 0 0\r\n"
                                                 " 7 F2 P 0.123 0.001\r\n")};
    const NetworkPlotResult r = WriteNetworkPlot(in);
    ASSERT_TRUE(r.written) << r.messages.join(u'|').toStdString();
    EXPECT_TRUE(r.messages.isEmpty());
    const QStringList lines = plot();
    // Used fixed points only, the fixed N1 hidden by the new one.
    const QStringList fix = withCode(lines, "FIX0");
    ASSERT_EQ(fix.size(), 2);
    EXPECT_TRUE(fix[0].startsWith(" 6 F1           FIX0       "));
    EXPECT_TRUE(fix[1].startsWith(" 6 F2 "));
    EXPECT_EQ(withCode(lines, "NYT0").size(), 1); // N2 is named by no observation
    // Two ellipses of 37 points each, closed.
    const QStringList ell1 = withCode(lines, "ELL1"), ell9 = withCode(lines, "ELL9");
    // Each ellipse is 36 ELL1 records and one ELL9 that repeats the first position. 2 * 36 = 72
    // means that N2 has its ellipse too, though it gets no NYT0 record.
    ASSERT_EQ(ell1.size(), 72);
    ASSERT_EQ(ell9.size(), 2);
    EXPECT_EQ(ell1[0].mid(28), ell9[0].mid(28));
    // First point: A (0.01 * 100 = 1 m) along 100 gon from the first axis: the second axis.
    EXPECT_NEAR(real(ell1[0], 3), 1050.0, 1e-3);
    EXPECT_NEAR(real(ell1[0], 4), 2101.0, 1e-3);
    // The line F1-N1 seen from both ends with distances, F1-F2 from F1 only without one.
    const int a = int(lines.indexOf("51 F1")), b = int(lines.lastIndexOf("51 F1"));
    // indexOf gives -1 when nothing is found, and stopping here keeps that from being used as an
    // index below. a and b differ only when more than one line starts at F1.
    ASSERT_GE(a, 0);
    ASSERT_NE(a, b);
    EXPECT_EQ(lines[a + 1], "52 N1");
    EXPECT_EQ(lines[a + 2].mid(3, 24).simplified(), "1 AFS1");
    EXPECT_NEAR(real(lines[a + 2], 3), -1000.0, 1e-9);
    EXPECT_EQ(lines[a + 3].mid(3, 24).simplified(), "1 AFS9");
    EXPECT_NEAR(real(lines[a + 3], 3), -1100.0, 1e-9);
    EXPECT_NEAR(real(lines[a + 4], 4), -5.0, 1e-9); // the tick
    EXPECT_NEAR(real(lines[a + 5], 4), 5.0, 1e-9);
    EXPECT_EQ(lines[b + 1], "52 F2");
    QStringList codes;
    // Takes the four records after "52 F2". This sight has no distance and comes from F1 alone,
    // and its codes are RET and REX where the first line has AFS.
    for (int k = b + 2; k < b + 6; ++k)
        codes << lines[k].mid(3, 24).simplified();
    EXPECT_EQ(codes, QStringList({"2 RET1", "2 RET9", "2 REX1", "2 REX9"}));
    // The levelling line from the station N1 to F2.
    const QStringList niv1 = withCode(lines, "NIV1"), niv9 = withCode(lines, "NIV9");
    ASSERT_EQ(niv1.size(), 1);
    ASSERT_EQ(niv9.size(), 1);
    EXPECT_NEAR(real(niv1[0], 3), 1050.0, 1e-9);
    EXPECT_NEAR(real(niv9[0], 3), 1100.0, 1e-9);
}

TEST_F(NetworkPlotTest, PlotCodesByCodeSystemType) {
    struct Case {
        const char* object;
        char digit;
        const char* extra;
        int type;
        const char* code;
    };
    // In types 1 and 3 the extra "0" has no effect. In type 4 it follows the digit, so 1 gives
    // "10", but 9 becomes "98" and 8 becomes "99" whether or not there is an extra. The blanks
    // around " ELL " are dropped.
    for (const Case& c : {Case{"FIX", '0', "0", 1, "FIX0"}, Case{"AFX", '9', "0", 1, "AFX9"},
                          Case{" ELL ", '1', "", 2, "ELL1"}, Case{"AFX", '1', "0", 3, "AFX.1"},
                          Case{"AFX", '1', "0", 4, "AFX.10"}, Case{"AFX", '9', "0", 4, "AFX.98"},
                          Case{"AFX", '8', "0", 4, "AFX.99"}, Case{"ELL", '1', "", 4, "ELL.1"},
                          Case{"ELL", '9', "", 4, "ELL.98"}})
        EXPECT_EQ(ComposePlotCode(c.object, QLatin1Char(c.digit), c.extra, c.type), QString::fromLatin1(c.code))
            << c.object << c.digit << c.type;
}

TEST_F(NetworkPlotTest, MissingCoordinatesAreReportedAndTheirLinesLeftOut) {
    NetworkPlotInput in;
    in.fixedCatalogues = {write("fix.pkt", " 6 F1 FIX 1000.0 2000.0 10.0\r\n 6 F2 FIX 1100.0 2000.0 10.0\r\n")};
    in.newCatalogues = {write("ny.pkt", "")};
    // X9 is named three times, twice under S3 and once under F1, yet is reported once, after the
    // stations. Only the sight from F1 to F2 has coordinates at both ends, so it is the one line
    // left.
    const QByteArray threeMissing = " 2 S1 ST 1.5\r\n 3 F1 P 1 100 1.5 10 0 0\r\n"
                                    " 2 S2 ST 1.5\r\n 3 F1 P 1 100 1.5 10 0 0\r\n"
                                    " 2 S3 ST 1.5\r\n 3 X9 P 1 100 1.5 10 0 0\r\n 7 X9 P 0.1 0.1\r\n"
                                    " 2 F1 ST 1.5\r\n 3 F2 P 1 100 1.5 10 0 0\r\n 7 X9 P 0.1 0.1\r\n";
    in.observationCatalogues = {write("three.obs", threeMissing)};
    NetworkPlotResult r = WriteNetworkPlot(in);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.messages, QStringList({"Der er ikke koordinater til opstilling: S1",
                                       "Der er ikke koordinater til opstilling: S2",
                                       "Der er ikke koordinater til opstilling: S3",
                                       "Der er ikke koordinater til sigtepunkt: X9"}));
    QStringList lines = plot();
    EXPECT_EQ(lines.filter(QRegularExpression("^5[12] ")), QStringList({"51 F1", "52 F2"}));
    EXPECT_TRUE(withCode(lines, "NIV1").isEmpty());

    // S0 in front makes four stations without coordinates: the first three are named as before,
    // and a summary message takes the place of S3.
    in.observationCatalogues = {write("four.obs", " 2 S0 ST 1.5\r\n 3 F1 P 1 100 1.5 10 0 0\r\n" + threeMissing)};
    r = WriteNetworkPlot(in);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.messages.mid(0, 4), QStringList({"Der er ikke koordinater til opstilling: S0",
                                                 "Der er ikke koordinater til opstilling: S1",
                                                 "Der er ikke koordinater til opstilling: S2",
                                                 "Der er ikke koordinater til > 3 opstillinger"}));
}

TEST_F(NetworkPlotTest, StopsLeaveNoPlotBehind) {
    NetworkPlotInput in;
    in.fixedCatalogues = {write("fix.pkt", " 6 F1 FIX 1000.0 2000.0 10.0\r\n")};
    // missing.obs does not exist and empty.obs holds only a " 8 " line; together they give the
    // single message that there are no observations.
    in.observationCatalogues = {write("empty.obs", " 8 nothing\r\n"), dir.path() + "/missing.obs"};
    // An earlier plot must be gone after a stop, or it could pass for the result of this run.
    write("KVPPLOT.PAR", " 6 STALE\r\n");
    NetworkPlotResult r = WriteNetworkPlot(in);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.messages, QStringList({"Der er ingen observationer!"}));
    EXPECT_FALSE(QFile::exists(NetworkPlotPath(suite())));

    in.observationCatalogues = {write("one.obs", " 2 F1 ST 1.5\r\n 3 F1 P 1 100 1.5 10 0 0\r\n")};
    // The observations are usable now, so the stop comes from the scale: a comma is not taken as a
    // decimal sign.
    in.ellipseScale = QStringLiteral("1,5");
    // Written again because the first run removed it; otherwise the last check would hold whatever
    // the second run did.
    write("KVPPLOT.PAR", " 6 STALE\r\n");
    r = WriteNetworkPlot(in);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.messages, QStringList({"'1,5' er ikke en gyldig talværdi"}));
    EXPECT_FALSE(QFile::exists(NetworkPlotPath(suite())));
}

} // namespace

namespace {

// Under the axis order "NE" the lines hold the northing first: the plot keeps the order of
// the catalogues, and the ellipse's first semi-axis still turns from the easting axis.
TEST_F(NetworkPlotTest, NorthingFirstCataloguesKeepTheirOrder) {
    suite().axisOrder = QStringLiteral("NE");
    NetworkPlotInput in;
    in.fixedCatalogues = {write("fix.pkt", " 6 F1 FIX 2000.000 1000.000 10.000\r\n")};
    in.newCatalogues = {write("ny.pkt", " 6 N1 NYT 2100.000 1050.000 5.000 - 0.010 0.020 0.0\r\n")};
    in.observationCatalogues = {write("net.obs", " 2 F1 ST 1.5\r\n 3 N1 P 10.0 100.0 1.5 111.8 0 0\r\n")};
    ASSERT_TRUE(WriteNetworkPlot(in).written);
    const QStringList lines = plot();
    const QStringList fix = withCode(lines, "FIX0"), ell = withCode(lines, "ELL1");
    ASSERT_EQ(fix.size(), 1);
    EXPECT_NEAR(real(fix[0], 3), 2000.0, 1e-9);
    EXPECT_NEAR(real(fix[0], 4), 1000.0, 1e-9);
    ASSERT_FALSE(ell.isEmpty());
    // θ = 0: A (1 m at scale 100) along the easting, which stands second in the line.
    EXPECT_NEAR(real(ell[0], 3), 2100.0, 1e-3);
    // 1050 + 0.010 * 100 = 1051 in the second field; an axis laid along the first field would give
    // 2101 and 1050 instead.
    EXPECT_NEAR(real(ell[0], 4), 1051.0, 1e-3);
}

} // namespace
