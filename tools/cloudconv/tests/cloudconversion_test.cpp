/*
 * Checks how converter runs are planned, and then runs some against the real converter. The
 * planning tests compare argument lists and command lines word for word, so the order of the
 * options is part of what they hold fast. The last test writes LAS files to a temporary folder and
 * starts conv_las_pkt from KVP_CONVERTER_DIR, so that program must have been built.
 */
#include "tools/cloudconv/cloudconversion.h"
#include "tools/cloudconv/tests/lasfixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace kvp::tools;

// Never started; only the planned text is compared, so no file need exist at this path.
const QString program = QStringLiteral("/opt/kvp/conv_las_pkt");

// Without an output file each input gets a run of its own. The .laz input is planned like the
// other, as refusing it is left to the converter.
TEST(CloudConversion, OneCatalogueForEachFileNamedAfterItAndTheClasses) {
    CloudOptions o;
    o.useClasses = true;
    o.classes = {2, 6};
    const QList<ConverterRun> runs = PlanConversion(program, {"/data/a.las", "/data/b.laz"}, "  ", QString(), o);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].output, "/data/a_2_6.pkt");
    EXPECT_EQ(runs[1].output, "/data/b_2_6.pkt");
    // The arguments carry no quotes, since each is a word of its own; the command line quotes the
    // files and the -extra text.
    EXPECT_EQ(runs[0].arguments, QStringList({"-i", "/data/a.las", "-o", "/data/a_2_6.pkt", "-parse", "Eyxzc", "-sep", "comma",
                                              "-extra", "6,1,700.0", "-keep_class", "2", "6"}));
    EXPECT_EQ(runs[1].commandLine, "/opt/kvp/conv_las_pkt -i \"/data/b.laz\" -o \"/data/b_2_6.pkt\" -parse Eyxzc -sep comma "
                                   "-extra \"6,1,700.0\" -keep_class 2 6");
    // An output folder takes the catalogues; the classes only count with their switch.
    o.useClasses = false;
    // Only the last extension is replaced, so a.b.las becomes a.b.pkt.
    const QList<ConverterRun> inFolder = PlanConversion(program, {"/data/a.b.las"}, QString(), "/out", o);
    EXPECT_EQ(inFolder[0].output, "/out/a.b.pkt");
    EXPECT_FALSE(inFolder[0].arguments.contains("-keep_class"));
    CloudOptions ground;
    ground.useClasses = true;
    // Class 0 must not be taken for no class at all.
    ground.classes = {0};
    EXPECT_TRUE(PlanConversion(program, {"/d/x.las"}, QString(), QString(), ground)[0].commandLine.endsWith(" -keep_class 0"));
}

TEST(CloudConversion, AnOutputFileMergesAllFilesInOneRun) {
    CloudOptions o;
    // The blanks must be gone when the code ends up in the -extra text, 6,1,12.5.
    o.code = " 12.5 ";
    o.rgb = true;
    o.thinning = 3;
    o.header = true;
    o.zMin = "-2";
    o.zMax = "40";
    o.xMin = "512000";
    o.yMin = "6170000";
    o.xMax = "513000";
    o.yMax = "6171000";
    const QList<ConverterRun> runs = PlanConversion(program, {"/d/a b.las", "/d/c.las"}, "/d/all.pkt", QString(), o);
    ASSERT_EQ(runs.size(), 1);
    // The rectangle follows the order -keep_xy reads: both minimums, then both maximums.
    EXPECT_EQ(runs[0].arguments,
              QStringList({"-i", "/d/a b.las", "/d/c.las", "-merged", "-o", "/d/all.pkt", "-parse", "EyxzcRGB", "-sep", "comma",
                           "-scale_rgb_down", "-extra", "6,1,12.5", "-keep_z", "-2", "40", "-keep_xy", "512000", "6170000",
                           "513000", "6171000", "-keep_every_nth", "3", "-header", "pound"}));
    EXPECT_EQ(runs[0].commandLine,
              "/opt/kvp/conv_las_pkt -i  \"/d/a b.las\" \"/d/c.las\" -merged -o \"/d/all.pkt\" -parse EyxzcRGB -sep comma "
              "-scale_rgb_down -extra \"6,1,12.5\" -keep_z -2 40 -keep_xy 512000 6170000 513000 6171000 -keep_every_nth 3 "
              "-header pound");
}

// Window fields from the clipboard are outside input: they must read as numbers before a run.
TEST(CloudConversion, ClipboardFieldsAndTheNumericCheck) {
    // Tabs, blanks, commas, quotes and line ends all divide fields; the fifth field, 99, is
    // dropped.
    EXPECT_EQ(ClipboardWindowFields("512000\t6170000, 513000 \"6171000\"\n99"),
              QStringList({"512000", "6170000", "513000", "6171000"}));
    // A semicolon does not divide, letters come back in upper case, and empty fields fill the list
    // up to four.
    EXPECT_EQ(ClipboardWindowFields("1;touch x"), QStringList({"1;TOUCH", "X", "", ""}));
    EXPECT_EQ(ClipboardWindowFields("\"a b\",,c"), QStringList({"A B", "C", "", ""}));

    CloudOptions o;
    // Fields left empty are allowed; a false result means there is no complaint.
    EXPECT_FALSE(CheckNumericFields(o));
    const QStringList f = ClipboardWindowFields("1;touch x");
    o.xMin = f[0];
    o.yMin = f[1];
    o.xMax = f[2];
    o.yMax = f[3];
    EXPECT_EQ(CheckNumericFields(o), QString("Fejl i numerisk input"));
    CloudOptions height;
    // A decimal comma is refused, and the converter's own ReadDouble would not read it either.
    height.zMax = "12,5";
    EXPECT_EQ(CheckNumericFields(height), QString("Fejl i numerisk input"));
    height.zMax = " 12.5 ";
    EXPECT_FALSE(CheckNumericFields(height));
}

// Each file needs its own run, because las_info refuses several inputs for one output file.
TEST(CloudConversion, LasInfoWritesATextFileForEachFile) {
    const QList<ConverterRun> runs = PlanLasInfo("/opt/kvp/las_info", {"/d/a.las", "/d/b.laz"});
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[1].arguments, QStringList({"-i", "/d/b.laz", "-o", "/d/b.txt"}));
    EXPECT_EQ(runs[0].commandLine, "/opt/kvp/las_info -i \"/d/a.las\" -o \"/d/a.txt\"");
}

// The real converter: a failed run (a LAZ file) says why, and only converted files count.
TEST(CloudConversion, FailedRunsAreReportedAndNotCounted) {
    QTemporaryDir dir;
    kvp::las::test::FixtureLayout layout;
    std::vector<kvp::las::test::FixturePoint> points(5);
    for (int i = 0; i < 5; ++i) points[i].x = i, points[i].y = 2 * i, points[i].classification = 2;
    const std::string bytes = kvp::las::test::LasFileBytes(layout, points);
    ASSERT_TRUE(kvp::las::test::WriteLasFile(dir.filePath("good.las").toStdString(), bytes));
    // Both files hold the same bytes, so only the .laz extension can make the converter refuse
    // this one.
    ASSERT_TRUE(kvp::las::test::WriteLasFile(dir.filePath("packed.laz").toStdString(), bytes));
    const QString converter = QString(KVP_CONVERTER_DIR) + "/conv_las_pkt";
    // The refused file goes first, which shows that a failed run does not stop the next.
    const QList<ConverterRun> runs =
        PlanConversion(converter, {dir.filePath("packed.laz"), dir.filePath("good.las")}, QString(), QString(), CloudOptions());
    QStringList announced;
    const ConversionReport report = RunAll(runs, RunAndWait, [&](const ConverterRun& r) { announced << r.output; });
    EXPECT_EQ(announced.size(), 2);
    EXPECT_EQ(report.converted, 1);
    ASSERT_EQ(report.failures.size(), 1);
    EXPECT_TRUE(report.failures[0].contains(dir.filePath("packed.laz"))) << report.failures[0].toStdString();
    // The converter opens its inputs before its output, so the refused file leaves nothing behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("packed.pkt")));
    EXPECT_TRUE(QFile::exists(dir.filePath("good.pkt")));

    // A program that cannot start stops the runs.
    const QList<ConverterRun> missing = PlanConversion(dir.filePath("nothere"), {"a.las", "b.las"}, QString(), QString(), {});
    const ConversionReport none = RunAll(missing, RunAndWait);
    EXPECT_TRUE(none.stopped);
    EXPECT_EQ(none.converted, 0);
    // Two runs were planned, but the first that cannot start ends them, so there is one message
    // and not two.
    ASSERT_EQ(none.failures.size(), 1);
    EXPECT_EQ(none.failures[0], "Kan ikke starte program. Error Code 2");
}

} // namespace
