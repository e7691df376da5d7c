// The result file of the shell's own listings: its header lines, the line count after them,
// page breaks by the settings, appending, and a file that cannot be written.
#include "shell/core/resultfile.h"

#include "common/data/textutil.h"
#include "shell/tests/shelltest.h"

using namespace kvp;
using namespace kvp::shell;

namespace {

// Each test gets a new temporary root, so path names a file that does not exist until a test opens
// or writes it.
class ResultFileTest : public ShellTest {
  protected:
    QString path;
    void SetUp() override {
        // The base set-up must run first: it resets the suite, which would wipe the header values
        // filled in below.
        ShellTest::SetUp();
        path = root.path() + QStringLiteral("/list.res");
        SuiteTables& s = suite();
        s.admLines[1] = QStringLiteral("Projekt med et meget langt navn der bliver skaaret af her");
        s.admLines[2] = QStringLiteral("Linje 2");
        s.admLines[5] = QStringLiteral("Linje 5");
        s.admLines[7] = QStringLiteral("J-17");
        s.admLines[8] = QStringLiteral("ABC");
        s.coordSystem = QStringLiteral("UTM");
    }
};

TEST_F(ResultFileTest, HeaderLinesAndTheCountAfterThem) {
    ASSERT_TRUE(ResultFileOpen(path, false));
    // The count is one ahead of the lines written: 13 header lines give 14, and the four lines of
    // the block below take it to 18.
    EXPECT_EQ(ResultFileLineCount(), 14);
    EXPECT_EQ(ResultFilePage(), 1);
    const QString pad(7, u' ');
    const QString dashes = pad + QString(60, u'-');
    const QStringList l = ResultFileLines();
    ASSERT_EQ(l.size(), 13);
    EXPECT_EQ(l[0], dashes);
    // The version text is 23 characters, so 28 spaces bring "Side:" to column 51 after the margin.
    // Its 9 characters then end at 60, the width of the dashes.
    EXPECT_EQ(l[1], pad + QStringLiteral("Kvp version: 2026.06.01") + QString(51 - 23, u' ') + QStringLiteral("Side:   1"));
    EXPECT_EQ(l[2], dashes);
    EXPECT_EQ(l[3], pad + QStringLiteral("Projekt med et meget langt navn der blivDato : ") + TodayStr());
    EXPECT_EQ(l[4], pad + PadRight(QStringLiteral("Linje 2"), 40) + QStringLiteral("Tid  : ") + NowTimeStr());
    EXPECT_EQ(l[5], pad + QString(40, u' ') + QStringLiteral("Init.: ABC"));
    EXPECT_EQ(l[6], pad + QString(40, u' ') + QStringLiteral("Jnr. : J-17"));
    EXPECT_EQ(l[7], pad + QStringLiteral("Linje 5"));
    EXPECT_EQ(l[9], pad + QStringLiteral("Gradsystem             : 400 GON"));
    EXPECT_EQ(l[10], pad + QStringLiteral("Koordinatsystem        : UTM"));
    EXPECT_EQ(l[12], pad);
    ResultFileBlock(QStringLiteral("Blok"));
    EXPECT_EQ(ResultFileLineCount(), 18);
    ASSERT_TRUE(ResultFileClose());
    EXPECT_FALSE(ResultFileIsOpen());
    const QString text = ReadAll(path);
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n       Blok\r\n       \r\n")));
    // 13 header lines and 4 from the block, each with its own line end.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 17);
    // Lines after the close are dropped.
    ResultFileLine(QStringLiteral("efter"));
    ResultFileDashes();
    EXPECT_FALSE(ReadAll(path).contains(QStringLiteral("efter")));
}

TEST_F(ResultFileTest, PageBreaksOnlyWhenTheSettingAsks) {
    const struct {
        const char* setting;
        int pages;
    } cases[] = {{"JA", 3}, {"J", 3}, {"S1", 3}, {"NEJ", 1}};
    // The page length has to be small for 30 lines to need several pages. It is set once and holds
    // for each case, while setting 35 changes.
    suite().tovrPar[10].value = QStringLiteral("20");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        suite().tovrPar[35].value = QString::fromLatin1(c.setting);
        ASSERT_TRUE(ResultFileOpen(path, false));
        for (int i = 0; i < 30; ++i)
            ResultFileLine(QStringLiteral("linje %1").arg(i));
        EXPECT_EQ(ResultFilePage(), c.pages);
        // The header is repeated on each page, so the number of version lines must agree with the
        // page number.
        const int headers = int(ResultFileLines().filter(QStringLiteral("Kvp version")).size());
        EXPECT_EQ(headers, c.pages);
        ResultFileLine(QStringLiteral("ny side"), 1); // forced
        // A forced break also obeys the setting: with "NEJ" the page stays 1, while the other
        // cases go from 3 to 4.
        EXPECT_EQ(ResultFilePage(), c.pages == 1 ? 1 : c.pages + 1);
        ASSERT_TRUE(ResultFileClose());
    }
}

TEST_F(ResultFileTest, AppendKeepsTheFileAndAnUnwritableOneIsReported) {
    // The old text has no line end, so the check below shows that appending adds one before the
    // new header.
    ASSERT_TRUE(WriteText(path, "gammel linje"));
    ASSERT_TRUE(ResultFileOpen(path, true));
    ResultFileLine(QStringLiteral("ny"));
    ASSERT_TRUE(ResultFileClose());
    const QString text = ReadAll(path);
    EXPECT_TRUE(text.startsWith(QStringLiteral("gammel linje\r\n       ---"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("       ny\r\n")));

    ASSERT_TRUE(ResultFileOpen(path, false));
    ASSERT_TRUE(ResultFileClose());
    EXPECT_FALSE(ReadAll(path).contains(QStringLiteral("gammel")));

    // The parent folder is missing, and opening must not create it. The failed open leaves no file
    // open, so the next line is dropped and the close still returns true.
    EXPECT_FALSE(ResultFileOpen(root.path() + QStringLiteral("/mangler/list.res"), false));
    EXPECT_FALSE(ResultFileIsOpen());
    ResultFileLine(QStringLiteral("tabt"));
    EXPECT_TRUE(ResultFileClose());
    // The presenter gathers errors over the whole test, so one error also shows that the earlier
    // opens and the later close reported nothing.
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_EQ(Errors()[0], QStringLiteral("Fejl: Resultat fil ikke åbnet"));
    EXPECT_FALSE(QFileInfo::exists(root.path() + QStringLiteral("/mangler")));
}

} // namespace
