// The walk over marked set-ups and the two output files of a run, replaced or appended.
#include "shell/geodesy/setupsequence.h"

#include "common/data/suitestate.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace kvp::geodesy {
namespace {

// Checks the walk from one marked set-up to the next and the saving of a run's catalogue and
// result listing. The save tests call the same function repeatedly with one growing list or one
// unchanged listing, as several runs of a single load would, and read the file back after the
// saves. The catalogue's line counter is kept by the caller between calls and decides what an
// appending save still has to add. FileLines decodes CP1252 and cuts the final CR LF, so no empty
// last entry appears; a file that cannot be opened gives an empty list.
QStringList FileLines(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString t = platform::decodeCp1252(f.readAll());
    t.chop(2);
    return t.split(QStringLiteral("\r\n"));
}

TEST(SetupSequence, RunVisitsMarkedSetupsAndAlwaysTheLast) {
    const struct {
        const char* marks; // one character per set-up, "x" marked
        const char* visits;
    } cases[] = {{"..x..", "0 2 4"}, {"xxxxx", "0 1 2 3 4"}, {".....", "0 4"}, {"x", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marks);
        SetupState s;
        for (const char* m = c.marks; *m; ++m) {
            geodesy::Setup st;
            st.aktiv = *m == 'x';
            s.setups.push_back(st);
        }
        // The walk starts at the first set-up whether it is marked or not, which is why "....."
        // gives "0 4".
        QStringList visits = {QStringLiteral("0")};
        // For "..x.." k goes 0, 2, 4 and stops at the last index; with a single set-up
        // NextMarkedSetup is not called at all.
        for (int k = 0; k < int(s.setups.size()) - 1;) {
            k = NextMarkedSetup(s, k);
            visits << QString::number(k);
        }
        EXPECT_EQ(visits.join(u' '), QString::fromLatin1(c.visits));
    }
}

TEST(SetupSequence, AppendedCatalogueTakesARunsLinesOnce) {
    resetSuite();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ny.pkt"));
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // A line from before the load, which appending must leave first in the file.
    old.write(" 6 gammel K 1 2 3\r\n");
    old.close();
    QStringList lines = {QStringLiteral(" 6 A K 10 20 30"), QStringLiteral(" 6 B K 11 21 31")};
    int written = 0;
    ASSERT_TRUE(SaveNewCatalogue(lines, written, file, true));
    EXPECT_EQ(written, 2);
    // The counter already stands at 2, the length of the list, so nothing is added.
    ASSERT_TRUE(SaveNewCatalogue(lines, written, file, true)); // a second run of the same load
    EXPECT_EQ(FileLines(file),
              QStringList({" 6 gammel K 1 2 3", " 6 A K 10 20 30", " 6 B K 11 21 31"}));
    lines << QStringLiteral(" 6 C K 1 1 1"); // a third run adds a point
    ASSERT_TRUE(SaveNewCatalogue(lines, written, file, true));
    // The old line plus A, B and C: only the line past the counter was appended.
    EXPECT_EQ(FileLines(file).size(), 4);
    EXPECT_EQ(FileLines(file).last(), QStringLiteral(" 6 C K 1 1 1"));
    QStringList replace = {QStringLiteral(" 6 C K 1 1 1")};
    int none = 0;
    // Without append the old content goes, leaving one line of the four.
    ASSERT_TRUE(SaveNewCatalogue(replace, none, file, false));
    EXPECT_EQ(FileLines(file), QStringList({" 6 C K 1 1 1"}));
}

// Replaced, a later run of the same load keeps the points of the earlier runs.
TEST(SetupSequence, ReplacedCatalogueKeepsEarlierRunsOfTheLoad) {
    resetSuite();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ny.pkt"));
    QStringList lines = {QStringLiteral(" 6 A K 10 20 30")};
    int written = 0;
    ASSERT_TRUE(SaveNewCatalogue(lines, written, file, false));
    lines << QStringLiteral(" 6 B K 11 21 31");
    // Replacing writes the whole list again; writing only what lies past the counter would lose A.
    ASSERT_TRUE(SaveNewCatalogue(lines, written, file, false));
    EXPECT_EQ(FileLines(file), QStringList({" 6 A K 10 20 30", " 6 B K 11 21 31"}));
}

TEST(SetupSequence, AppendedResultFileFollowsItsLastLineOnce) {
    resetSuite();
    // Without page headers the listing holds just the one line written below.
    suite().tovrPar[35].value = QStringLiteral("NEJ");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("res.txt"));
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("forrige beregning\r\n");
    old.close();
    ResultListing L;
    L.Start(false);
    L.Line(QStringLiteral(" Polær detailmåling"));
    ASSERT_TRUE(SaveResultFile(L, file, true));
    // The same listing saved again must not repeat its lines.
    ASSERT_TRUE(SaveResultFile(L, file, true));
    const QStringList got = FileLines(file);
    EXPECT_EQ(got.first(), QStringLiteral("forrige beregning"));
    EXPECT_EQ(got.last(), QStringLiteral(" Polær detailmåling"));
    EXPECT_EQ(got.count(QStringLiteral(" Polær detailmåling")), 1);
}

TEST(SetupSequence, NewFixPointsAfterTheReadOnesBecomeLines) {
    resetSuite();
    SetupState s;
    s.fixPoints.resize(3);
    // Only points from this index on count as new, so LAES gives no line.
    s.fixCountRead = 1;
    s.fixPoints[0].pktnr = QStringLiteral("LAES");
    s.fixPoints[1].pktnr = QStringLiteral("300");
    s.fixPoints[2].pktnr = QStringLiteral("200");
    for (FixPoint& p : s.fixPoints) {
        p.xp = 1;
        p.yp = 2;
    }
    const QStringList lines = NewFixPointLines(s, true);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("200")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("300")));
    // Unsorted, the same two points are expected; only their number is checked.
    EXPECT_EQ(NewFixPointLines(s, false).size(), 2);
}

} // namespace
} // namespace kvp::geodesy
