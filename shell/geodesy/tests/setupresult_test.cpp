// A set-up's block of the result listing, its detail point lines and the order of new fixed
// points.
#include "shell/geodesy/setupresult.h"

#include "common/data/suitestate.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace kvp::geodesy {
namespace {

// Checks what a computed set-up leaves behind: its block in the result listing, its detail point
// lines or new fixed points, and the order of those points. No survey is read or computed; Obs and
// FreeSetup build a small state by hand, with signs, gaps and an inactive observation chosen to
// reach the special cases. Each test resets the shared suite state first and then sets the
// parameters it depends on, since page headers and the job text are taken from there. Expected
// texts are compared by column position, so a changed field width shows up as a failure.
Observation Obs(const char* number, int fiksIdx, double xp, double yp) {
    Observation o;
    o.pktnr = QString::fromLatin1(number);
    o.fiksIdx = fiksIdx;
    o.xp = xp;
    o.yp = yp;
    o.zp = 10;
    return o;
}

// A free station on two fixed points with three detail observations, the second inactive.
SetupState FreeSetup() {
    SetupState s;
    Setup st;
    st.pktnr = QStringLiteral("ST1");
    st.obsIdx1 = 0;
    st.obsIdx2 = 4;
    s.setups.push_back(st);
    // Indexes 0 and 1 point at fixed points through fiksIdx; -1 marks the detail observations at 2
    // to 4.
    s.observations = {Obs("F1", 0, 100, 200), Obs("F2", 1, 150, 260), Obs("D1", -1, 120, 210),
                      Obs("D2", -1, 121, 211), Obs("D3", -1, 122, 212)};
    s.observations[3].aktiv = false;
    s.observations[4].detdob = true;
    // The sightings are copies, so the local coordinates and deviations set below do not reach
    // s.observations.
    s.sightings = {s.observations[0], s.observations[1]};
    for (Observation& o : s.sightings) {
        o.xl = 1;
        o.yl = 2;
    }
    // The undefined direction must leave F1's direction deviation blank, while the distance and
    // height deviations are still printed.
    s.sightings[0].rph = undefReal;
    s.sightings[0].aafv = 0.012;
    s.sightings[0].kafv = -0.004;
    s.stationE = -50;
    s.stationN = 300;
    s.setupHelmertA = -0.5;
    s.setupHelmertB = 0.25;
    // Set by hand to match the active detail observations, D1 and D3; the listing prints this
    // number.
    s.detailCount = 2;
    // A position is the number of observations read before the line: 3 puts it after D1 at index
    // 2, and 4 after D2 at index 3.
    s.infoLines = {{QStringLiteral(" 8 foer alt"), 0}, {QStringLiteral(" 8 efter D1"), 3},
                   {QStringLiteral(" 8 efter D2"), 4}};
    return s;
}

QString LineStarting(const QStringList& lines, const QString& start) {
    for (const QString& l : lines)
        if (l.startsWith(start)) return l;
    // An empty string makes the column checks fail on their values instead of stopping the test.
    return {};
}

TEST(SetupResult, TransformationBlockSignsAndDeviationColumns) {
    resetSuite();
    suite().tovrPar[35].value = QStringLiteral("NEJ");
    SetupState s = FreeSetup();
    SetupResult r;
    r.freeStation = r.viaTransformation = true;
    ResultListing L;
    L.Start(false);
    WriteSetupResult(s, r, L);
    const QStringList& lines = L.lines();
    ASSERT_TRUE(lines.contains(QStringLiteral(" Fri opstilling")));
    const QString yt = LineStarting(lines, QStringLiteral(" Yt ="));
    const QString xt = LineStarting(lines, QStringLiteral(" Xt ="));
    // A negative a turns the second operator of Yt; a negative station first coordinate the third.
    EXPECT_EQ(yt.mid(30, 1), QStringLiteral("-"));
    // The sign has moved into the operator at column 30, so a = -0.5 is printed as "-" and 0.5.
    EXPECT_EQ(yt.mid(32, 18).trimmed(), QStringLiteral("0.500000000"));
    EXPECT_EQ(yt.mid(56, 1), QStringLiteral("-"));
    EXPECT_EQ(yt.mid(58, 18).trimmed(), QStringLiteral("50.000000000"));
    // As the first term, a has no operator before it and keeps its own sign.
    EXPECT_EQ(xt.mid(6, 18).trimmed(), QStringLiteral("-0.500000000"));
    EXPECT_EQ(xt.mid(30, 1), QStringLiteral("+")); // -b is negative
    EXPECT_EQ(xt.mid(32, 18).trimmed(), QStringLiteral("0.250000000"));
    // A sighting without a direction: distance and height deviations only.
    const int table = int(lines.indexOf(
        QStringLiteral(" Opst. punkt      faste punkter     retn.afv. g/m     afst.afv.    kote afv.")));
    // indexOf gives -1 when the heading is absent, and the rows below are found by counting from
    // it.
    ASSERT_GE(table, 0);
    const QString row = lines[table + 1];
    EXPECT_EQ(row.mid(1, 3), QStringLiteral("ST1"));
    EXPECT_EQ(row.mid(18, 2), QStringLiteral("F1"));
    EXPECT_EQ(row.mid(36, 10).trimmed(), QString());
    EXPECT_EQ(row.mid(54, 7), QStringLiteral("  0.012"));
    EXPECT_EQ(row.mid(67, 7), QStringLiteral(" -0.004"));
    EXPECT_EQ(lines[table + 2].mid(1, 3).trimmed(), QString()); // the station on the first row only
    EXPECT_TRUE(lines.contains(QStringLiteral(" Detailpunkter beregnes gennem transformation")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" Der er udregnet 2 detailpunkter.")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Måling med dobbeltprisme:")));
    // The inactive detail observation is neither in the observations nor in the coordinate list.
    int d2 = 0;
    // The whole listing is searched, so the info line " 8 efter D2" must be absent as well.
    for (const QString& l : lines)
        d2 += l.contains(QStringLiteral("D2"));
    EXPECT_EQ(d2, 0);
}

TEST(SetupResult, CoordinateListStartsANewPageFromSixteenObservations) {
    // With the two sightings this makes 5 and 16 observations, one case below the limit and one
    // exactly on it.
    for (int details : {3, 14}) {
        SCOPED_TRACE(details);
        resetSuite();
        suite().tovrPar[35].value = QStringLiteral("JA");
        SetupState s = FreeSetup();
        // Keeps only F1 and F2, which also removes the inactive and the double-prism observation.
        s.observations.resize(2);
        for (int k = 0; k < details; ++k)
            s.observations.push_back(Obs("D", -1, 1, 2));
        // The range has to follow the new list; obsIdx2 is inclusive, hence the minus one.
        s.setups[0].obsIdx2 = int(s.observations.size()) - 1;
        ResultListing L;
        L.title = QStringLiteral("Polær detailmåling");
        L.Start(false);
        WriteSetupResult(s, SetupResult{}, L);
        const QStringList& lines = L.lines();
        const int list = int(lines.indexOf(QStringLiteral(" Koordinatliste:")));
        ASSERT_GT(list, 0);
        // A dashed line directly above the heading is taken as the end of a page header.
        const bool newPage = lines[list - 1].startsWith(QStringLiteral(" ----"));
        EXPECT_EQ(newPage, details + 2 >= 16);
    }
}

TEST(SetupResult, DetailOutputKeepsInfoLinesOfActiveObservationsOnly) {
    resetSuite();
    suite().admLines[6] = QStringLiteral("JOB7");
    SetupState s = FreeSetup();
    QStringList out;
    CollectDetailOutput(s, out);
    // Five lines: the opening info line, D1 with its info line, and the double-prism text with D3.
    // The sightings give none, and D2 takes the info line after it along.
    ASSERT_EQ(out.size(), 5);
    EXPECT_EQ(out[0], QStringLiteral(" 8 foer alt"));
    EXPECT_TRUE(out[1].contains(QStringLiteral("D1")) && out[1].contains(QStringLiteral("JOB7"))) << out[1].toStdString();
    EXPECT_EQ(out[2], QStringLiteral(" 8 efter D1"));
    EXPECT_EQ(out[3], QStringLiteral(" 8 Måling med dobbeltprisme"));
    EXPECT_TRUE(out[4].contains(QStringLiteral("D3")));

    // Reusing computed points: new fixed points instead of lines, none past a full list.
    SetupState reuse = FreeSetup();
    // In this mode D1 is already in the list and is not added again, and D2 is inactive, so only
    // D3 is new and lands at index 2.
    reuse.saveMode = 2;
    reuse.fixPoints.resize(2);
    reuse.fixPoints[0].pktnr = QStringLiteral("D1");
    QStringList none;
    CollectDetailOutput(reuse, none);
    ASSERT_EQ(reuse.fixPoints.size(), 3u);
    EXPECT_EQ(reuse.fixPoints[2].pktnr, QStringLiteral("D3"));
    EXPECT_EQ(reuse.fixPoints[2].oprind, QStringLiteral("JOB7"));
    SetupState full = FreeSetup();
    full.saveMode = 2;
    // The list is exactly at its limit, so neither D1 nor D3 may be added.
    full.fixPoints.resize(std::size_t(fixPointListLimit));
    CollectDetailOutput(full, none);
    EXPECT_EQ(full.fixPoints.size(), std::size_t(fixPointListLimit));
}

TEST(SetupResult, SortNewFixPointsKeepsTheReadPartAndEqualKeysInOrder) {
    resetSuite();
    SetupState s;
    const char* numbers[] = {"900", "200", "-5", "100", "100"};
    for (const char* n : numbers) {
        FixPoint p;
        p.pktnr = QString::fromLatin1(n);
        // Stores the place in the original order, which tells the two points numbered 100 apart
        // after sorting.
        p.pkode = QString::number(s.fixPoints.size());
        s.fixPoints.push_back(p);
    }
    // The range runs from index 1 up to, but not including, 5; 900 at index 0 stays first although
    // its number is the highest.
    SortNewFixPoints(s, 1, 5);
    QStringList got;
    for (const FixPoint& p : s.fixPoints)
        got << p.pktnr + u'/' + p.pkode;
    EXPECT_EQ(got.join(u' '), QStringLiteral("900/0 100/3 100/4 200/1 -5/2"));
    SortNewFixPoints(s, 4, 5); // a single entry stays
    EXPECT_EQ(s.fixPoints[4].pktnr, QStringLiteral("-5"));
}

TEST(SetupResult, SavedListingReadsBackThroughIconv) {
    resetSuite();
    QTemporaryDir dir;
    ResultListing L;
    L.title = QStringLiteral("Polær detailmåling");
    L.Start(false);
    WriteSetupResult(FreeSetup(), SetupResult{}, L);
    const QString file = dir.filePath(QStringLiteral("res.txt"));
    ASSERT_TRUE(L.Save(file));
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"), QStringLiteral("-t"),
                                          QStringLiteral("UTF-8"), file});
    // A program that cannot start, takes over ten seconds or returns an error skips the test
    // instead of failing it.
    if (!iconv.waitForFinished(10000) || iconv.exitCode() != 0) GTEST_SKIP() << "iconv not available";
    const QString text = QString::fromUtf8(iconv.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Polær detailmåling (2026.06.01)")));
    EXPECT_TRUE(text.contains(QStringLiteral(" Instrumenthøjde ikke registreret !")));
}

} // namespace
} // namespace kvp::geodesy
