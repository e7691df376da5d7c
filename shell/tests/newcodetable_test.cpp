// The new code table: codes counted by their base, the master's rows copied, the table read
// back by the suite's code-table reader and the overview in the result file.
#include "shell/core/newcodetable.h"

#include "common/data/codetable.h"
#include "shell/core/resultfile.h"
#include "shell/tests/shelltest.h"

using namespace kvp;
using namespace kvp::shell;

namespace {

class NewCodeTableTest : public ShellTest {
  protected:
    QString folder;
    void SetUp() override {
        ShellTest::SetUp();
        folder = root.path();
        // With this type the code is cut at the ".", so 1000.1 and 1000.2 are both counted under
        // 1000.
        suite().codeSystemType = 3; // base "." digits
        QFile::copy(QStringLiteral(KVP_SOURCE_DIR "/demo/SDI.KOD"), folder + QStringLiteral("/master.kod"));
        ASSERT_TRUE(WriteText(folder + QStringLiteral("/k.pkt"),
                              " 8 1==> hoved\r\n"
                              " 6 1 1000.1 10.0 20.0\r\n"
                              " 6 2 1000.2 11.0 21.0\r\n"   // the same base
                              " 6 3 2000 12.0 22.0\r\n"
                              " 6 4 - 13.0 23.0\r\n"        // no code
                              " 6 5 77-1 13.0 23.0\r\n"     // a "-" in the code
                              "12 6000 1.0 2.0 3.0 0 100 1 Tekst\r\n"
                              "10 7777 1.0 2.0 0 100 1 ukendt\r\n"
                              " 3 1 K 1 2 3 4 5 6\r\n"
                              "xx\r\n"));
    }
};

TEST_F(NewCodeTableTest, CodesCountedByBaseWithTheMastersRows) {
    NewCodeTableFiles files{folder + QStringLiteral("/k.pkt"), folder + QStringLiteral("/master.kod"),
                            folder + QStringLiteral("/ny.kod"), folder + QStringLiteral("/k.res"), false};
    const auto codes = MakeNewCodeTable(files);
    ASSERT_TRUE(codes.has_value()) << Joined(Errors());
    EXPECT_EQ(codes->read, 7);
    EXPECT_EQ(codes->withoutCode, 2);
    ASSERT_EQ(codes->rows.size(), 4);
    const QStringList expected = {"1000", "2000", "6000", "7777"};
    // The counts add up to five; with the two lines without code they make the seven that were
    // read.
    const int counts[] = {2, 1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(codes->rows[i].kode, expected[i]);
        EXPECT_EQ(codes->rows[i].antal, counts[i]);
    }
    // The summary's first number is the lines read, including those without code. The second is
    // the number of different codes, not of coded lines.
    EXPECT_EQ(NewCodeTableSummary(*codes), QStringLiteral("Der er læst 7 punkter/tekster.#Der er fundet 4 koder."));

    // The suite's reader reads the new table back: the master's symbology, the template row
    // for the unknown code.
    resetSuite();
    // The suite was reset just before, so what is checked below can only come from the written
    // file and not from values left in memory.
    ASSERT_TRUE(ReadCodeTableFile(folder + QStringLiteral("/ny.kod")));
    ASSERT_EQ(suite().codeCount, 4);
    // The suite's table counts its codes from 1, while codes->rows starts at 0: rows[0] is
    // codeTable[1], and 7777 in rows[3] is codeTable[4].
    EXPECT_EQ(suite().codeTable[1].beskriv.trimmed(), QStringLiteral("Bygning"));
    EXPECT_EQ(suite().codeTable[2].beskriv.trimmed(), QStringLiteral("Vejkant"));
    EXPECT_EQ(suite().codeTable[2].color_org, 9);
    EXPECT_EQ(suite().codeTable[3].beskriv.trimmed(), QStringLiteral("Tekst"));
    EXPECT_EQ(suite().codeTable[4].kode, QStringLiteral("7777"));
    EXPECT_EQ(suite().codeTable[4].beskriv.trimmed(), QStringLiteral("Ikke i kodetabel"));
    // Compares only up to the bracket, which leaves the rest of the heading line free to vary.
    EXPECT_TRUE(ReadAll(folder + QStringLiteral("/ny.kod")).startsWith(QStringLiteral("999   Kvp kodetabel V6 (")));

    // The overview: header of 14 lines, then the block, the count and the codes.
    const QStringList lines = ReadAll(folder + QStringLiteral("/k.res")).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 24);
    // The left margin is kept apart from the texts, so the columns of the heading and of the code
    // rows can be compared by eye below.
    const QString pad(7, u' ');
    EXPECT_EQ(lines[15], pad + QStringLiteral("Kodeoversigt for fil:") + folder + QStringLiteral("/k.pkt"));
    EXPECT_EQ(lines[18], pad + QStringLiteral("Der er fundet: 2 punkter uden kode."));
    EXPECT_EQ(lines[20], pad + QStringLiteral("Kode   DSFL              Kodetekst            Antal"));
    EXPECT_EQ(lines[21], pad + QString(60, u'-'));
    // The 2 at the end is the sum for the base code, made up of points 1 and 2.
    EXPECT_EQ(lines[22], pad + QStringLiteral("1000   -        -        Bygning              2"));
    EXPECT_EQ(lines[25], pad + QStringLiteral("7777   -        -        Ikke i kodetabel     1"));
}

TEST_F(NewCodeTableTest, WithoutMasterAndWithAMissingCatalogue) {
    // "-" in place of the master's name means that there is none. Every code found then gets the
    // template row's text, and this is not reported as an error.
    NewCodeTableFiles files{folder + QStringLiteral("/k.pkt"), QStringLiteral("-"), folder + QStringLiteral("/ny.kod"),
                            folder + QStringLiteral("/k.res"), false};
    const auto codes = MakeNewCodeTable(files);
    ASSERT_TRUE(codes.has_value());
    for (const table_type& row : codes->rows)
        EXPECT_EQ(row.beskriv.trimmed(), QStringLiteral("Ikke i kodetabel"));
    EXPECT_TRUE(Errors().isEmpty()) << Joined(Errors());

    files.catalogue = folder + QStringLiteral("/mangler.pkt");
    // A fresh name is needed here: ny.kod was already written by the first call, so its presence
    // would say nothing about the failing one.
    files.newTable = folder + QStringLiteral("/andet.kod");
    EXPECT_FALSE(MakeNewCodeTable(files).has_value());
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/andet.kod")));
    // Stops the test here if there is no error, since the next line reads the first one. Exactly
    // one also shows that the failure is reported once.
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].contains(QStringLiteral("mangler.pkt")));
}

} // namespace

namespace {

// The table's room: codes beyond it are counted as not collected and said, never written
// past the table's end.
TEST_F(NewCodeTableTest, CodesBeyondTheTablesRoomAreSaid) {
    QStringList lines;
    // Runs up to and including maxCodes, which makes one line more than the table has room for.
    // The codes 10000, 10001 and so on are all different, so each needs a row of its own.
    for (int i = 0; i <= maxCodes; ++i)
        lines << QStringLiteral(" 6 P%1 %2 1.0 2.0").arg(i).arg(10000 + i);
    CodeTableRows master{};
    // Row 0 is the template for codes that the master does not have, as all of these are.
    master[0] = DefaultCodeRow();
    const CollectedCodes codes = CountCatalogueCodes(lines, master, 0);
    // The line whose code found no room still counts as read. It shows up in notCollected and not
    // in rows.
    EXPECT_EQ(codes.read, maxCodes + 1);
    EXPECT_EQ(codes.rows.size(), maxCodes);
    EXPECT_EQ(codes.notCollected, 1);
    EXPECT_TRUE(NewCodeTableSummary(codes).endsWith(u'#' + codeTableFullMessage));
}

} // namespace
