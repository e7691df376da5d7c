/*
 * Tests the folder and file checks and the functions that name the suite's folders, using
 * temporary folders. A probe for writability must leave the folder as it was, and asking for the
 * settings folder must create it with access for its owner only. The last test changes an
 * environment variable of the whole process and puts the old value back at its end.
 */
#include "platform/dirs.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

#include "qtprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

using namespace kvp::platform;

TEST(Dirs, DirExistsTrimsAndNeedsAFolder) {
    QTemporaryDir tmp;
    QFile(tmp.filePath("file")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(DirExists(tmp.path()));
    EXPECT_TRUE(DirExists("  " + tmp.path() + " "));
    EXPECT_FALSE(DirExists("  "));
    EXPECT_FALSE(DirExists(""));
    EXPECT_FALSE(DirExists(tmp.filePath("file")));
    EXPECT_FALSE(DirExists(tmp.filePath("gone")));
}

TEST(Dirs, DirWritableLeavesNothingAndSparesAnExistingProbeName) {
    QTemporaryDir tmp;
    EXPECT_TRUE(DirWritable(tmp.path()));
    EXPECT_TRUE(QDir(tmp.path()).isEmpty());
    EXPECT_FALSE(DirWritable(tmp.filePath("gone")));

    // A file the user already has under this name must keep its content, and no second file may
    // stay behind the probe.
    QFile mine(tmp.filePath("chk.tmp"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("user data");
    mine.close();
    EXPECT_TRUE(DirWritable(tmp.path()));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), QByteArray("user data"));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"chk.tmp"});
}

TEST(Dirs, FileReadOnlyFollowsTheWritePermission) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath("a.par");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(FileReadOnly(path));
    ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(FileReadOnly(path)); // also for root, as the read-only attribute would be
    // A missing file does not count as read-only.
    EXPECT_FALSE(FileReadOnly(tmp.filePath("missing.par")));
}

TEST(Paths, FoldersOfTheSuite) {
    EXPECT_EQ(tempFolder(), QDir::tempPath());
    const QString program = programFolder();
    EXPECT_TRUE(QFileInfo(program).isDir());
    EXPECT_FALSE(program.endsWith(u'/'));

    QTemporaryDir tmp;
    const QByteArray saved = qgetenv("KVP_CONFIG_DIR");
    // Neither "deep" nor "Kvp" exists yet, so configFolder has to create the parent as well.
    const QString wanted = tmp.filePath("deep/Kvp");
    qputenv("KVP_CONFIG_DIR", wanted.toLocal8Bit());
    EXPECT_EQ(configFolder(), wanted);
    EXPECT_TRUE(QFileInfo(wanted).isDir());
    // The mask picks out the read and write bits of group and others; the result must be empty.
    EXPECT_EQ(QFileInfo(wanted).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup |
                                                 QFile::WriteGroup),
              QFile::Permissions());
    qputenv("KVP_CONFIG_DIR", saved);
}
