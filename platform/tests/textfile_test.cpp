#include "platform/textfile.h"

#include <gtest/gtest.h>

#include "filebytes.h"
#include "qtprint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <string>
#include <vector>

using namespace kvp::platform;

namespace {

// A missing file reads as a text no writer makes, so that it differs from an empty one.
QByteArray readBytes(const QString& path) {
    return kvp::test::readBytes(path, "<unreadable>");
}
using kvp::test::writeBytes;

} // namespace

TEST(TextFile, SplitsLfCrLfAndCrLines) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"lf", "a\nb\n", {"a", "b"}},
        {"mixed, last line without newline", "a\r\nb\nc", {"a", "b", "c"}},
        {"empty lines kept", "\r\n\nx\r\n\r\n", {"", "", "x", ""}},
        {"cr only at the very end", "a\r\nb\r", {"a", "b"}},
        {"lone cr ends a line", "a\rb\r\n", {"a", "b"}},
        {"cr only", "6 1 K 1 2\r6 2 K 3 4\r", {"6 1 K 1 2", "6 2 K 3 4"}},
        {"cr only, empty lines", "\r\rx\r", {"", "", "x"}},
        {"cr before cr lf", "a\r\r\nb", {"a", "", "b"}},
        {"lf cr is two line ends", "a\n\rb", {"a", "", "b"}},
        {"windows-1252", "\xE6\xF8\xE5 \x80\r\n", {QStringLiteral("æøå €")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitTextLines(c.bytes), c.lines) << c.name;
}

TEST(TextFile, WriteThenReadRoundTripsWithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tovr.par");
    const QStringList lines = {"  1 x", "", QStringLiteral("Ærø € ‰"), "last"};
    ASSERT_EQ(writeTextFile(path, lines), FileError::None);
    EXPECT_EQ(readBytes(path), QByteArray("  1 x\r\n\r\n\xC6r\xF8 \x80 \x89\r\nlast\r\n"));
    const ReadLinesResult read = readTextFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.lines, lines);
}

TEST(TextFile, RewriteTruncatesAndKeepsBackup) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tovr.par");
    writeBytes(path, QByteArray("old long content\r\n").repeated(50));
    const QByteArray old = readBytes(path);
    ASSERT_EQ(writeTextFile(path, {"new"}, WriteOptions{true}), FileError::None);
    EXPECT_EQ(readBytes(path), QByteArray("new\r\n"));
    EXPECT_EQ(readBytes(dir.filePath("tovr.bak")), old);
    // Without a backup request the .bak stays as it was.
    ASSERT_EQ(writeTextFile(path, {"newer"}), FileError::None);
    EXPECT_EQ(readBytes(dir.filePath("tovr.bak")), old);
}

TEST(TextFile, BackupKeepsTheOldBytesWhateverHappensToTheFileAfterwards) {
    QTemporaryDir dir;
    const QString path = dir.filePath("job.pkt"), bak = dir.filePath("job.bak");
    const auto append = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(bytes);
    };
    // Rewritten twice: the backup is always the version before, and a later change of the
    // file in place does not reach it.
    writeBytes(path, "v1\r\n");
    ASSERT_EQ(writeTextFile(path, {"v2"}, WriteOptions{true}), FileError::None);
    EXPECT_EQ(readBytes(bak), QByteArray("v1\r\n"));
    ASSERT_EQ(writeTextFile(path, {"v3"}, WriteOptions{true}), FileError::None);
    EXPECT_EQ(readBytes(bak), QByteArray("v2\r\n"));
    append(path, "appended\r\n");
    EXPECT_EQ(readBytes(bak), QByteArray("v2\r\n"));

    // A rewrite that fails after the backup: the file stays, and an append to it afterwards
    // leaves the backup as it was.
    ASSERT_EQ(backupFile(path), FileError::None);
    EXPECT_EQ(readBytes(bak), readBytes(path));
    ASSERT_EQ(detachBackup(path), FileError::None);
    append(path, "more\r\n");
    EXPECT_EQ(readBytes(bak), QByteArray("v3\r\nappended\r\n"));

    // A symbolic link: the backup holds the bytes, not a second link.
    const QString real = dir.filePath("real.pkt"), linked = dir.filePath("linked.pkt");
    writeBytes(real, "real\r\n");
    ASSERT_TRUE(QFile::link(real, linked));
    ASSERT_EQ(backupFile(linked), FileError::None);
    writeBytes(real, "changed\r\n");
    EXPECT_EQ(readBytes(dir.filePath("linked.bak")), QByteArray("real\r\n"));

    EXPECT_EQ(backupFile(dir.filePath("none.pkt")), FileError::NotFound);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).filter(".kvp-link"), QStringList());
}

TEST(TextFile, BackupNameReplacesTheExtension) {
    EXPECT_EQ(backupPathFor("/p/tovr.par"), "/p/tovr.bak");
    EXPECT_EQ(backupPathFor("/p/a.b.kod"), "/p/a.b.bak");
    EXPECT_EQ(backupPathFor("/p.x/noext"), "/p.x/noext.bak");
    EXPECT_EQ(backupPathFor("rel.txt"), "rel.bak");
}

TEST(TextFile, FailuresAreReportedAndLeaveTheOldFile) {
    QTemporaryDir dir;
    // Missing, unreadable (a folder), and unwritable (missing folder, or a folder in the way).
    EXPECT_EQ(readTextFile(dir.filePath("none.par")).error, FileError::NotFound);
    EXPECT_EQ(readTextFile(dir.path()).error, FileError::CannotOpen);
    EXPECT_EQ(writeTextFile(dir.filePath("no/such/x.par"), {"a"}), FileError::CannotWrite);
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.par"));
    EXPECT_EQ(writeTextFile(dir.filePath("taken.par"), {"a"}), FileError::CannotWrite);

    // The backup cannot be written: nothing is rewritten.
    const QString path = dir.filePath("keep.par");
    writeBytes(path, "precious\r\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir("keep.bak"));
    EXPECT_EQ(writeTextFile(path, {"x"}, WriteOptions{true}), FileError::CannotWrite);
    EXPECT_EQ(readBytes(path), QByteArray("precious\r\n"));

    EXPECT_EQ(fileErrorMessage(FileError::CannotOpen, "/p/tovr.par"), QStringLiteral("Filen /p/tovr.par kan ikke åbnes !"));
    EXPECT_EQ(fileErrorMessage(FileError::NotFound, "x"), QStringLiteral("Filen x kan ikke åbnes !"));
    EXPECT_EQ(fileErrorMessage(FileError::CannotWrite, "x"), QStringLiteral("Filen x kan ikke gemmes !"));
}

TEST(TextFile, ArbitraryBytesSplitAndRewriteStably) {
    // Whatever the bytes: one line per line end (LF, CR LF or CR, plus an unterminated last
    // one), no line holds a LF or CR, and writing the lines and reading them again gives
    // them back.
    std::mt19937 rng(1252);
    std::uniform_int_distribution<int> byte(0, 255), pick(0, 3);
    for (int round = 0; round < 300; ++round) {
        QByteArray in;
        for (int i = 0; i < round % 64; ++i) {
            const int p = pick(rng);
            in.append(p == 0 ? '\n' : p == 1 ? '\r' : static_cast<char>(byte(rng)));
        }
        const QStringList lines = splitTextLines(in);
        QByteArray ends = in;
        ends.replace("\r\n", "\n").replace('\r', '\n');
        EXPECT_EQ(lines.size(), ends.count('\n') + (ends.isEmpty() || ends.endsWith('\n') ? 0 : 1));
        for (const QString& line : lines)
            EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r'));
        EXPECT_EQ(splitTextLines(joinTextLines(lines)), lines);
    }
}

TEST(TextFile, BlockwiseSplittingGivesTheLinesOfTheWhole) {
    // Bytes that arrive in blocks of any size, CR LF pairs torn apart included, give the same
    // lines as the whole bytes at once.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 5);
    for (int round = 0; round < 200; ++round) {
        std::string in;
        for (int i = 0; i < 80; ++i) {
            const int p = pick(rng);
            in += p == 0 ? '\n' : p == 1 ? '\r' : char('a' + p);
        }
        std::vector<std::string> whole, blocks;
        LineSplitter all(in);
        for (std::string_view l; all.next(l);)
            whole.emplace_back(l);

        const std::size_t block = 1 + std::size_t(round % 9);
        std::string buffer;
        std::size_t carried = 0; // bytes of the buffer known to hold no line end
        for (std::size_t at = 0;; at += block) {
            const bool final = at >= in.size();
            if (!final) buffer += in.substr(at, block);
            LineSplitter part(buffer, final, carried);
            for (std::string_view l; part.next(l);)
                blocks.emplace_back(l);
            if (final) break;
            const std::string rest(part.rest());
            carried = rest.size() - (!rest.empty() && rest.back() == '\r' ? 1 : 0);
            buffer = rest;
        }
        EXPECT_EQ(blocks, whole) << "round " << round;
    }
}
