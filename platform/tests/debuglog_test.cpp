/*
 * Runs the debug log against real files in a temporary folder. The log file doubles as the switch:
 * for the name "mav", open looks for mav_debug.txt, reports Missing without creating it, or
 * empties it and reports Enabled. The first test takes one log through missing, enabled and
 * closed. The second plants unsuitable things under that name one after another and checks that
 * open refuses them and that no write gets through.
 */
#include "platform/debuglog.h"

#include <gtest/gtest.h>

#include "filebytes.h"
#include "qtprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace kvp::platform;

namespace {

using kvp::test::readBytes;
using kvp::test::writeBytes;

} // namespace

TEST(DebugLog, OnOnlyWhenTheFileExistsThenEmptiedAndWrittenLineByLine) {
    QTemporaryDir tmp;
    DebugLog log;
    EXPECT_EQ(log.open("mav", tmp.path()), DebugLog::OpenResult::Missing);
    EXPECT_FALSE(log.enabled());
    log.write("ignored");
    EXPECT_FALSE(QFile::exists(tmp.filePath("mav_debug.txt")));

    const QString path = tmp.filePath("mav_debug.txt");
    // Twelve bytes repeated 100 times make the old content far longer than the new lines, so a
    // file that was not emptied would show.
    writeBytes(path, QByteArray("an old run\r\n").repeated(100));
    ASSERT_EQ(log.open("mav", tmp.path()), DebugLog::OpenResult::Enabled);
    EXPECT_EQ(log.path(), path);
    EXPECT_EQ(readBytes(path), QByteArray());
    log.write("start");
    log.write(QStringLiteral("punkt æ X=1.000"));
    // Each line is on disk at once, without closing.
    const QByteArray bytes = readBytes(path);
    // Two lines that both end in a line feed split into three pieces, the last one empty.
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].isEmpty());
    // The milliseconds carry no leading zeros: 7 ms is written as ".7", not ".007".
    const QRegularExpression form(QStringLiteral(R"(^\d\d:\d\d:\d\d\.(0|[1-9]\d{0,2}) \* (.*)\r$)"));
    const QByteArray texts[] = {"start", "punkt \xE6 X=1.000"};
    for (int i = 0; i < 2; ++i) {
        const auto m = form.match(QString::fromLatin1(lines[i]));
        ASSERT_TRUE(m.hasMatch()) << lines[i].toStdString();
        EXPECT_EQ(m.captured(2).toLatin1(), texts[i]);
    }
    log.close();
    log.write("after close");
    EXPECT_EQ(readBytes(path), bytes);
}

TEST(DebugLog, RefusesWhatIsNotTheUsersOwnRegularFile) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath("mav_debug.txt");
    const QString target = tmp.filePath("victim.txt");
    struct Case {
        const char* name;
        std::function<void()> plant;
        bool needsRoot;
    };
    const Case cases[] = {
        {"symlink to a file of ours",
         [&] {
             writeBytes(target, "keep me");
             QFile::link(target, path);
         },
         false},
        {"dangling symlink", [&] { QFile::link(tmp.filePath("made-by-us"), path); }, false},
        {"fifo", [&] { ::mkfifo(QFile::encodeName(path).constData(), 0600); }, false},
        {"folder", [&] { QDir(tmp.path()).mkdir("mav_debug.txt"); }, false},
        {"file of another user",
         [&] {
             writeBytes(path, "keep me");
             ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
         },
         true},
    };
    for (const Case& c : cases) {
        // Only root can give a file to another user, so this case is left out for others.
        if (c.needsRoot && ::geteuid() != 0) {
            std::cout << "skipped (needs root to plant): " << c.name << "\n";
            continue;
        }
        // The previous case may have left a file, a link, a fifo or a folder; the first call
        // removes the former kinds, rmdir the empty folder.
        QFile::remove(path);
        QDir(tmp.path()).rmdir("mav_debug.txt");
        QFile::remove(target);
        c.plant();
        DebugLog log;
        EXPECT_EQ(log.open("mav", tmp.path()), DebugLog::OpenResult::Refused) << c.name;
        EXPECT_FALSE(log.enabled()) << c.name;
        log.write("x");
        if (QFile::exists(target)) {
            EXPECT_EQ(readBytes(target), QByteArray("keep me")) << c.name;
        }
        EXPECT_FALSE(QFile::exists(tmp.filePath("made-by-us"))) << c.name;
        // isFile follows links, hence the second condition. The fifo must not get here, since
        // reading it would block until a writer came.
        if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink()) {
            EXPECT_EQ(readBytes(path), QByteArray("keep me")) << c.name;
        }
    }
}
