#include "tools/changeKVPPaths/pathrewrite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

using kvp::tools::DecodeFileText;
using kvp::tools::EncodeFileText;
using kvp::tools::RunPathRewrite;
using kvp::tools::TextEncoding;

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct RewriteRun {
    int code = 0;
    QString output;
};

RewriteRun RewriteIn(const QString& folder, const QStringList& arguments, const QString& typed = QString()) {
    QString input = typed;
    QTextStream in(&input, QIODevice::ReadOnly);
    RewriteRun run;
    QTextStream out(&run.output, QIODevice::WriteOnly);
    run.code = RunPathRewrite(QStringList{QStringLiteral("/opt/kvp/changeKVPPaths")} + arguments, folder, in, out);
    out.flush();
    return run;
}

// Installation paths in any case become the new folder; a longer folder name that only starts
// like the old one stays, and every other byte of the file (Windows-1252 letters, CR LF, a last
// line without its end) stays as it was.
TEST(PathRewrite, ReplacesTheFolderInAnyCaseAndNothingElse) {
    QTemporaryDir dir;
    const QByteArray before = "51 C:\\Old\\\r\n52 c:\\OLD\\data\\\r\n53 C:\\Older\\\r\n54 M\xE5ling C:\\old\\x";
    const QByteArray expected = "51 D:\\New\\\r\n52 D:\\New\\data\\\r\n53 C:\\Older\\\r\n54 M\xE5ling D:\\New\\x";
    ASSERT_TRUE(WriteAll(dir.filePath("tovr.par"), before));
    const RewriteRun run = RewriteIn(dir.path(), {"tovr.par", "C:\\Old", "D:\\New"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.output, "Reading file...\nSaving file...\nSuccess!\n");
    EXPECT_EQ(ReadAll(dir.filePath("tovr.par")), expected);
}

TEST(PathRewrite, KeepsAByteOrderMarkAndItsEncoding) {
    for (const TextEncoding encoding : {TextEncoding::Utf8Bom, TextEncoding::Utf16LeBom, TextEncoding::Utf16BeBom}) {
        QTemporaryDir dir;
        const QString before = QStringLiteral("sti C:\\Old\\ æøå\r\n");
        const QByteArray bytes = EncodeFileText(before, encoding);
        EXPECT_EQ(DecodeFileText(bytes).encoding, encoding);
        ASSERT_TRUE(WriteAll(dir.filePath("kvp.ini"), bytes));
        EXPECT_EQ(RewriteIn(dir.path(), {"kvp.ini", "c:\\old", "E:\\Ny"}).code, 0);
        EXPECT_EQ(ReadAll(dir.filePath("kvp.ini")), EncodeFileText(QStringLiteral("sti E:\\Ny\\ æøå\r\n"), encoding));
    }
}

TEST(PathRewrite, AsksForBothTextsWhenTheyAreNotGiven) {
    QTemporaryDir dir;
    ASSERT_TRUE(WriteAll(dir.filePath("tovr.par"), "a x:\\kvp b\r\n"));
    const RewriteRun run = RewriteIn(dir.path(), {"tovr.par", "ignored"}, "X:\\KVP\ny:\\\n");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.output, "File found: tovr.par\nEnter the string to find: Enter the replacement string: "
                          "Reading file...\nSaving file...\nSuccess!\n");
    EXPECT_EQ(ReadAll(dir.filePath("tovr.par")), "a y:\\ b\r\n");
}

// Every error ends with a non-zero exit code and leaves the file alone.
TEST(PathRewrite, ErrorsExitNonZero) {
    QTemporaryDir dir;
    ASSERT_TRUE(WriteAll(dir.filePath("tovr.par"), "C:\\Old\\\r\n"));

    const RewriteRun usage = RewriteIn(dir.path(), {});
    EXPECT_EQ(usage.code, 1);
    const QString rule(55, '-');
    EXPECT_EQ(usage.output, rule + "\nError: Missing parameter.\nUsage: changeKVPPaths <filename> [SearchText] "
                                   "[ReplaceText]\n" + rule + "\n");

    const RewriteRun missing = RewriteIn(dir.path(), {"nofile.par", "a", "b"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.output, "Error: File does not exist at: " + dir.filePath("nofile.par") + "\n");

    const RewriteRun empty = RewriteIn(dir.path(), {"tovr.par"}, "\nD:\\\n");
    EXPECT_EQ(empty.code, 1);
    EXPECT_TRUE(empty.output.endsWith("Operation cancelled. Search string cannot be empty.\n")) << empty.output.toStdString();
    EXPECT_EQ(ReadAll(dir.filePath("tovr.par")), "C:\\Old\\\r\n");

    // Input that ends before the answers counts as an empty search text.
    EXPECT_EQ(RewriteIn(dir.path(), {"tovr.par"}).code, 1);

    // A folder that cannot take the new file: the error is said and the file stays.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!QFileInfo(dir.path()).isWritable()) {
        const RewriteRun readOnly = RewriteIn(dir.path(), {"tovr.par", "C:\\Old", "D:\\New"});
        EXPECT_EQ(readOnly.code, 1);
        EXPECT_TRUE(readOnly.output.contains("An error occurred: ")) << readOnly.output.toStdString();
        EXPECT_EQ(ReadAll(dir.filePath("tovr.par")), "C:\\Old\\\r\n");
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The program itself, copied into a folder of its own: the file name counts from there, and
// cmp-style equality with the expected bytes shows that nothing else changed.
TEST(PathRewrite, TheProgramRewritesTheFileBesideIt) {
    QTemporaryDir dir;
    const QString program = dir.filePath("changeKVPPaths");
    ASSERT_TRUE(QFile::copy(KVP_CHANGEPATHS_PROGRAM, program));
    ASSERT_TRUE(WriteAll(dir.filePath("tovr.par"), "C:\\OLD\\a\r\nC:\\Older\\b\r\n"));
    QProcess p;
    p.start(program, {"tovr.par", "C:\\Old", "D:\\New"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardOutput(), "Reading file...\nSaving file...\nSuccess!\n");
    EXPECT_EQ(ReadAll(dir.filePath("tovr.par")), "D:\\New\\a\r\nC:\\Older\\b\r\n");

    QProcess none;
    none.start(program, {});
    ASSERT_TRUE(none.waitForFinished(10000));
    EXPECT_NE(none.exitCode(), 0);
    EXPECT_TRUE(none.readAllStandardOutput().contains("Usage: changeKVPPaths <filename> [SearchText] [ReplaceText]"));
}

} // namespace
