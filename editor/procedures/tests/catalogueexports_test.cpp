/*
 * Builds small drawings in memory and checks the lines that the SK, GPF, KMS and text list exports
 * make of them. The functions that return lines carry the format, so it is compared without files;
 * the export commands add prompts, a file dialog, a backup and an error report, and run against a
 * temporary folder. Their answers come from fake.textAnswers and the scripted presenter and must
 * be queued before the command is called.
 */
#include "editor/procedures/catalogueexports.h"

#include "drawingfixture.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kvp::test {
namespace {

using platform::ScriptedPresenter;

class CatalogueExportsTest : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        suite().codeSystemType = 1; // "1009": base "100", geometry digit 9
    }
    // A line of n points ending with digit 9 (codes "<base>1", last "<base>9").
    void line(const char* base, int n, double x0, double y0) {
        for (int i = 0; i < n; ++i) {
            // Base "200" with n = 3 gives 2001, 2001 and 2009; the 9 closes the object.
            const QByteArray code = QByteArray(base) + (i + 1 == n ? "9" : "1");
            // pointCount is read before the point is added, so the numbers run on over several
            // calls.
            punkttype* p = point(QByteArray::number(int(d.pointCount) + 1).constData(), code.constData(), x0 + i, y0 + i);
            p->selected = true;
        }
    }
    static QStringList fileLines(const QString& path) { return platform::readTextFile(path).lines; }
    QTemporaryDir dir;
    ScriptedPresenter presenter;
    // Declared after presenter, so it is destroyed before the presenter it refers to.
    platform::ScopedPresenter presenterScope{presenter};
};

TEST_F(CatalogueExportsTest, SkWritesTextsThenPointsWithFourCharacterCodesAndEndsIn99999) {
    axes("NE");
    suite().coordDecimals = 2;
    suite().heightDecimals = 1;
    suite().currentJob = QStringLiteral("Sag");
    EXPECT_EQ(skExportLines(d), (QStringList{QStringLiteral("SK-fil: Sag, Jnr.:        , Init.:       "),
                                             QStringLiteral("99999")}));
    // The line has y first and then x with its sign turned: (-512000.5, 6125000.25) gives
    // 6125000.25 and 512000.50. Code 41001 is cut to 4100 and the text loses its trailing blanks.
    text("Skilt   ", "41001", -512000.5, 6125000.25)->zp = 12.5;
    point("1", "10010", -512001, 6125001, 3.5);
    // Marked as deleted, so it gives no line: header, text, one point and end mark make 4.
    point("2", "300", -512002, 6125002, 4)->slettet = 1;
    const QStringList lines = skExportLines(d);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral(" 4100  6125000.25   512000.50     12.5Skilt"));
    EXPECT_EQ(lines[2], QStringLiteral(" 1001  6125001.00   512001.00      3.5"));
    EXPECT_EQ(lines[3], QStringLiteral("99999"));
}

TEST_F(CatalogueExportsTest, GpfWritesEveryObjectWithItsCountAndKind) {
    // The object with this base code gets kind 1 in its header, the one with base 100 kind 0.
    d.polyGroup2Code = QStringLiteral("200");
    line("100", 3, 0, 0);
    line("200", 3, 10, 10);
    point("7", "101", 50, 50)->selected = true; // after the last end point: no header of its own
    const QStringList lines = gpfExportLines(d);
    ASSERT_EQ(lines.size(), 1 + 2 + 3 + 2 + 3 + 1);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"2", "3", "0"}));
    // Index 6 comes after the object count (1 line), the first header (2) and its three points.
    EXPECT_EQ(lines.mid(6, 2), (QStringList{"3", "1"}));
    EXPECT_EQ(lines[3], QStringLiteral("       0.000       0.000"));
    EXPECT_EQ(lines.last(), QStringLiteral("      50.000      50.000"));

    // Far more objects than a fixed table of 999 would hold.
    resetDrawing();
    for (int i = 0; i < 1200; ++i)
        line("100", 2, i, i);
    const QStringList many = gpfExportLines(d);
    EXPECT_EQ(many[0], QStringLiteral("1200"));
    // An object here is a count line, a kind line and two points, so the fourth line from the end
    // is the last object's count.
    EXPECT_EQ(many.size(), 1 + 1200 * 4);
    EXPECT_EQ(many[many.size() - 4], QStringLiteral("2"));
}

TEST_F(CatalogueExportsTest, KmsListSplitsDescriptionsIntoColumns) {
    codeTable({{"100", 1, true, 3, 2, 1, 1, "Skel_Sten"}});
    suite().coordSystem = QStringLiteral("UTM");
    point("12 ", "1000", 1.5, 2.5)->selected = true;
    point("13", "555", 3, 4)->selected = true;
    point("14", "1000", 3, 4);
    const QStringList lines = kmsListLines(d, QStringLiteral("R1"), QStringLiteral("J2"));
    // The underscore in the description becomes a tab, code 555 has no table row and leaves its
    // description empty, and the unselected point 14 is left out.
    EXPECT_EQ(lines, (QStringList{"R1", "J2", "UTM", "12\t2.500\t1.500\tSkel\tSten", "13\t4.000\t3.000\t"}));
}

TEST_F(CatalogueExportsTest, TextListSkipsDeletedTexts) {
    text("a  ", "100", 0, 0);
    text("b", "100", 0, 0)->slettet = 2;
    // A hidden text is still listed; it is slettet that keeps a text out.
    text("c", "100", 0, 0)->vis = false;
    text("d", "100", 0, 0)->selected = true;
    EXPECT_EQ(textListLines(d, QStringLiteral("<"), QStringLiteral(">")), (QStringList{"<a>", "<c>", "<d>"}));
    EXPECT_EQ(textListLines(d, QString(), QString(), true), QStringList{"d"});
}

TEST_F(CatalogueExportsTest, ExportsKeepABackupAndReportATargetThatCannotBeWritten) {
    const QString target = dir.filePath(QStringLiteral("ud.gpf"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
    old.close();
    line("100", 2, 0, 0);
    EXPECT_TRUE(exportGPF(d, target));
    EXPECT_EQ(fileLines(dir.filePath(QStringLiteral("ud.bak"))), QStringList{"old"});
    EXPECT_EQ(fileLines(target).first(), QStringLiteral("1"));
    EXPECT_TRUE(fake.errors.isEmpty());

    const QString missing = dir.filePath(QStringLiteral("no/such/folder/ud.gpf"));
    EXPECT_FALSE(exportGPF(d, missing));
    ASSERT_EQ(fake.errors.size(), 1);
    EXPECT_EQ(fake.errors[0], QStringLiteral("Filen %1 kan ikke gemmes !").arg(missing));
}

TEST_F(CatalogueExportsTest, DialogsAskAndACancelWritesNothing) {
    const QString target = dir.filePath(QStringLiteral("liste.kms"));
    point("1", "100", 0, 0)->selected = true;
    // Starts as true so that the false below proves the cancelled export sets it.
    bool saved = true;
    fake.textAnswers = {QStringLiteral("R"), QString()};
    exportKMSList(d, saved);
    EXPECT_FALSE(saved);
    EXPECT_EQ(fake.prompts, (QStringList{"Indtast RekvirentId", "Indtast Journalnr."}));

    fake.textAnswers = {QStringLiteral("R"), QStringLiteral("J")};
    presenter.answerFiles(platform::FileChoice{{target}, 2});
    exportKMSList(d, saved);
    EXPECT_TRUE(saved);
    EXPECT_EQ(fileLines(target).mid(0, 2), (QStringList{"R", "J"}));

    const QString sk = dir.filePath(QStringLiteral("ud.sk"));
    presenter.answerFiles(platform::FileChoice{{sk}, 1});
    exportSK(d, saved);
    EXPECT_TRUE(saved);
    EXPECT_EQ(fileLines(sk).last(), QStringLiteral("99999"));
}

} // namespace
} // namespace kvp::test
