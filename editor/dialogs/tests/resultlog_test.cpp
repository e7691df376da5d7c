/*
 * Checks the result log from beginning to saving: the opening lines, the layout of point lines,
 * where pages break, and when a line is recorded or dropped. The fixture ties one log to a set of
 * suite tables, which several tests change before they begin a log, and to a scripted presenter
 * that answers the file chooser. Lines are compared in memory through log.lines(), and the saved
 * file byte by byte as well. A log has to be begun before it records. A successful save closes and
 * empties it, while a cancelled or failed one leaves it as it was.
 */
#include "editor/dialogs/resultlog.h"

#include "common/dialogs/tests/dialogtest.h"
#include "platform/messages.h"
#include "platform/tests/filebytes.h"

#include <QDateTime>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <memory>

namespace kvp {
namespace {

using platform::FileChoice;
using platform::ScriptedPresenter;

// A fixed time keeps the opening lines the same on every run. The one-digit hour and minute show
// the two paddings: the hour gets a blank (" 9:05"), the minute, month and day a zero.
const QDateTime when(QDate(2026, 3, 7), QTime(9, 5));
// The left margin of seven blanks that log lines carry; expected lines written without it get it
// added before comparing.
const QString indent(7, QLatin1Char(' '));

class ResultLogTest : public testing::Test {
  protected:
    ResultLogTest() : scope(presenter) {}

    // The order of these members matters: log is built from *s and scope from presenter, so s and
    // presenter must come first. They are destroyed in reverse, so what is referred to outlives
    // its user.
    std::unique_ptr<SuiteTables> s = std::make_unique<SuiteTables>();
    ResultLog log{*s};
    ScriptedPresenter presenter;
    platform::ScopedPresenter scope;
    QTemporaryDir dir;

    // Counts the page titles by their "Side: " text, so a page without a printed header adds
    // nothing.
    int titleCount() const {
        int n = 0;
        for (const QString& l : log.lines()) n += l.contains(QLatin1String("Side: "));
        return n;
    }
};

TEST_F(ResultLogTest, LogIsSavedByteExactThroughTheResultChooserAndClosed) {
    // The coordinate system goes into the opening lines, so it has to be set before
    // beginResultLog. The job name is used at the end, for the proposed file name.
    s->currentJob = QStringLiteral("SAG7");
    s->coordSystem = QStringLiteral("UTM32");
    s->axisOrder = QStringLiteral("NE");
    log.beginResultLog(QStringLiteral("/projekt/kort.pkt"), when);
    log.writeResultHeading(QStringLiteral("Skæring"));
    // A stored point comes with the westward value first and the northing second. With axis order
    // "NE" the northing is printed first and the other value negated, so -512345.678 appears as
    // 512345.678 in the second column.
    log.writeStoredPoint(QStringLiteral("1. Cirkel, 1. pkt.: "), QStringLiteral("P1"), -512345.678, 6123456.789,
                         12.3);

    const QString file = dir.filePath(QStringLiteral("sag7.res"));
    // The chooser is asked inside endResultLog, so its answer has to be queued first. The chosen
    // name is in small letters and the proposed one in capitals, which shows that the file is
    // written under the chosen one.
    presenter.answerFiles(FileChoice{{file}, 1});
    EXPECT_EQ(log.endResultLog(), ResultSaveStatus::Saved);

    const platform::FileRequest& r = *presenter.lastFileRequest();
    EXPECT_EQ(r.mode, platform::FileRequest::Mode::Save);
    EXPECT_EQ(r.caption, QStringLiteral("Resultat fil"));
    EXPECT_EQ(r.fileName, QStringLiteral("SAG7.RES"));
    EXPECT_TRUE(r.filter.startsWith(QStringLiteral("Resultatfiler (")));
    EXPECT_TRUE(r.filter.endsWith(QStringLiteral("|Alle filer (*.*)|*.*")));
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_TRUE(r.confirmOverwrite);

    // Fourteen opening lines, four for the heading and two for the point. The label loses its
    // trailing blank, but a blank line keeps its margin.
    const char* expected[] = {
        "       ------------------------------------------------------------",
        "       Kvp Grafisk Editor, version: 2026.06.01            Side:   1",
        "       ------------------------------------------------------------",
        "                                               Dato : 2026.03.07",
        "                                               Tid  :  9:05",
        "                                               Init.:",
        "                                               Jnr. :",
        "       ",
        "       ------------------------------------------------------------",
        "       Katalog          : /projekt/kort.pkt",
        "       Gradsystem       : 400 GON",
        "       Koordinatsystem  : UTM32",
        "       ------------------------------------------------------------",
        "       ",
        "       ",
        "       ",
        "       Funktion: Sk\xe6ring", // Windows-1252
        "       ",
        "       1. Cirkel, 1. pkt.:",
        "       # P1            6123456.789  512345.678      12.300",
    };
    // The last line ends in CR LF too, so the file has as many line ends as lines.
    QByteArray bytes;
    for (const char* line : expected) bytes += QByteArray(line) + "\r\n";
    EXPECT_EQ(test::readBytes(file), bytes);
    EXPECT_FALSE(log.isOpen());
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(ResultLogTest, PointLinesFollowTheAxisOrderAndTheirFieldRules) {
    // A point line is "# ", the name in 12 places, a blank, then fields 12 wide. 6123456.789 has
    // 11 characters and gets one more blank in front; 12345678.123 fills its field, so two of them
    // touch. An empty label adds no line, whereas one of blanks adds an empty one.
    const struct {
        const char* what;
        const char* axisOrder;
        int planeDecimals, heightDecimals;
        const char* label;
        const char* name;
        double c1, c2, h;
        QStringList lines; // without the indent
    } cases[] = {
        {"NE negates the second value", "NE", 3, 3, "", "P1", 6123456.789, -512345.678, 12.3,
         {"# P1            6123456.789  512345.678      12.300"}},
        {"EN prints the easting first, positive", "EN", 3, 3, "", "P1", 6123456.789, -512345.678, 12.3,
         {"# P1             512345.678 6123456.789      12.300"}},
        {"undefined height left out, long name cut, wide values run together", "NW", 3, 3, "",
         "ABCDEFGHIJKLMNOP", 12345678.123, 12345678.123, undefReal, {"# ABCDEFGHIJKL 12345678.12312345678.123"}},
        {"own decimals, a negated zero prints plainly, blank label gives an empty line", "NE", 2, 1, "   ", "7",
         1.5, 0.0, 100.26, {"", "# 7                    1.50        0.00       100.3"}},
    };
    for (const auto& c : cases) {
        s->axisOrder = QString::fromLatin1(c.axisOrder);
        s->listCoordDecimals = c.planeDecimals;
        s->listHeightDecimals = c.heightDecimals;
        log.beginResultLog(QStringLiteral("k.pkt"), when);
        // The lines present after beginning are skipped, so that only what writeResultPoint adds
        // is compared.
        const qsizetype before = log.lines().size();
        log.writeResultPoint(QString::fromLatin1(c.label), QString::fromLatin1(c.name), c.c1, c.c2, c.h);
        QStringList expected;
        for (const QString& l : c.lines) expected << indent + l;
        EXPECT_EQ(log.lines().mid(before), expected) << c.what;
    }
}

TEST_F(ResultLogTest, PageHeadersFollowEntry35) {
    const struct {
        const char* entry;
        // "JA" and "J" print the header on every page, "S1" on the first page only and "NEJ"
        // nowhere.
        int titles; // after 200 lines with page length 63
    } cases[] = {{"JA", 4}, {"J", 4}, {"S1", 1}, {"NEJ", 0}};
    for (const auto& c : cases) {
        s->printHeader = QString::fromLatin1(c.entry);
        // Beginning again drops the earlier lines; otherwise the titles of the previous case would
        // be counted here as well.
        log.beginResultLog(QStringLiteral("k.pkt"), when);
        // The 14 opening lines count towards the 200. With "JA" the titles then stand at indexes
        // 1, 64, 128 and 192, which makes four.
        for (int i = 0; i < 200 - 14; ++i) log.writeResultLine(QStringLiteral("x"));
        EXPECT_EQ(titleCount(), c.titles) << c.entry;
    }

    // Every page: page 1 holds 63 lines from its first separator, later pages 64 with their
    // 3-line header; newPage = 1 breaks at once.
    s->printHeader = QStringLiteral("JA");
    log.beginResultLog(QStringLiteral("k.pkt"), when);
    for (int i = 0; i < 150; ++i) log.writeResultLine(QStringLiteral("x"));
    const QStringList& lines = log.lines();
    // Stops the test before the fixed indexes below could reach past the end of the list.
    ASSERT_GT(lines.size(), 129);
    EXPECT_TRUE(lines[64].endsWith(QStringLiteral("Side:   2")));
    EXPECT_TRUE(lines[128].endsWith(QStringLiteral("Side:   3")));
    EXPECT_EQ(lines[63], lines[0]); // the separator that opens a page
    // Page 3 starts at index 127 and the log has 170 lines here (14 + 150 + two headers of 3), so
    // the page is far from full and the break comes from the argument alone.
    log.writeResultLine(QStringLiteral("ny side"), 1);
    EXPECT_EQ(log.pageNo(), 4);
    // The last four lines are separator, title, separator and the new line, so the title is third
    // from the end.
    EXPECT_TRUE(log.lines().at(log.lines().size() - 3).endsWith(QStringLiteral("Side:   4")));
    EXPECT_EQ(log.lines().last(), indent + QStringLiteral("ny side"));
}

TEST_F(ResultLogTest, PagesShorterThanTheirHeaderStillEnd) {
    s->printHeader = QStringLiteral("JA");
    // A header takes three lines, so at these lengths it alone fills a page. Breaking again for
    // that reason would never finish; each of the 20 lines must still come out exactly once.
    for (int length : {-3, 0, 1, 2}) {
        s->pageLength = length;
        log.beginResultLog(QStringLiteral("k.pkt"), when);
        for (int i = 0; i < 20; ++i) log.writeResultLine(QStringLiteral("x"));
        EXPECT_EQ(log.lines().count(indent + QStringLiteral("x")), 20) << length;
    }
}

TEST_F(ResultLogTest, OnlyAnOpenActiveLogRecords) {
    // Nothing has been begun yet: the writes are dropped, and ending the log reports NotOpen
    // without showing the user anything.
    log.writeResultLine(QStringLiteral("x"));
    log.writeResultHeading(QStringLiteral("f"));
    EXPECT_EQ(log.endResultLog(), ResultSaveStatus::NotOpen);
    EXPECT_TRUE(presenter.shown().isEmpty());
    EXPECT_EQ(log.hint(), QStringLiteral("Resultatfil IKKE aktiv"));

    EXPECT_TRUE(log.toggleActive(QStringLiteral("k.pkt"), when)); // begins
    EXPECT_EQ(log.hint(), QStringLiteral("Resultatfil aktiv"));
    const qsizetype header = log.lines().size();
    // toggleActive returns whether the log records afterwards. Pausing keeps the log open with its
    // lines, but writes in the meantime are lost, not held back for later.
    EXPECT_FALSE(log.toggleActive(QStringLiteral("k.pkt"), when)); // paused
    EXPECT_TRUE(log.isOpen());
    log.writeResultPoint(QStringLiteral("l"), QStringLiteral("p"), 1, 2, 3);
    log.writeResultSeparator();
    EXPECT_EQ(log.lines().size(), header);
    EXPECT_TRUE(log.toggleActive(QStringLiteral("k.pkt"), when)); // recording again, same log
    log.writeResultLine(QStringLiteral("y"));
    EXPECT_EQ(log.lines().size(), header + 1);
}

TEST_F(ResultLogTest, CancelAndWriteFailureKeepTheLog) {
    log.beginResultLog(QStringLiteral("k.pkt"), when);
    log.writeResultLine(QStringLiteral("vigtig"));
    const QStringList lines = log.lines();

    // No value stands for a cancelled chooser.
    presenter.answerFiles(std::nullopt);
    EXPECT_EQ(log.endResultLog(), ResultSaveStatus::Cancelled);
    EXPECT_TRUE(log.isActive());
    EXPECT_EQ(log.lines(), lines);

    // The folder "mangler" is never created, so the file cannot be opened for writing.
    const QString unwritable = dir.filePath(QStringLiteral("mangler/r.res"));
    presenter.answerFiles(FileChoice{{unwritable}, 1});
    EXPECT_EQ(log.endResultLog(), ResultSaveStatus::Failed);
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().last().kind, ScriptedPresenter::Kind::Error);
    EXPECT_TRUE(presenter.shown().last().text.contains(QStringLiteral("kan ikke gemmes")));
    EXPECT_FALSE(QFileInfo::exists(unwritable));
    EXPECT_TRUE(log.isOpen());
    EXPECT_EQ(log.lines(), lines);

    // The same log can be saved after both failed attempts, with the lines it had before them.
    const QString file = dir.filePath(QStringLiteral("r.res"));
    presenter.answerFiles(FileChoice{{file}, 1});
    EXPECT_EQ(log.endResultLog(), ResultSaveStatus::Saved);
    EXPECT_EQ(platform::readTextFile(file).lines, lines);
}

TEST_F(ResultLogTest, EditWindowReplacesTheLinesOnOk) {
    log.beginResultLog(QStringLiteral("k.pkt"), when);
    // The handler runs once editResultLog has opened its window, so it has to be set up before
    // that call. It keeps the first two lines and puts "rettet" in place of the rest.
    whenModal([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Resultater"));
        auto* memo = w->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        ASSERT_NE(memo, nullptr);
        memo->setPlainText(memo->toPlainText().section(QLatin1Char('\n'), 0, 1) + QStringLiteral("\nrettet"));
        buttonWithText(w, QStringLiteral("OK"))->click();
    });
    // Copied before the window opens, since its OK replaces the log's lines.
    const QString first = log.lines().at(0), second = log.lines().at(1);
    ASSERT_TRUE(editResultLog(nullptr, log));
    EXPECT_EQ(log.lines(), (QStringList{first, second, QStringLiteral("rettet")}));
}

} // namespace
} // namespace kvp
