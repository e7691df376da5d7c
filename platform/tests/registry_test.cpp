/*
 * Tests a store modelled on the Windows registry: a tree of keys with typed values, kept in one
 * text file. Many checks open a second Registry on the same path, so that they see what reached
 * the disk and not what the first object remembers. Further tests cover what must hold when the
 * file is shared, locked, edited by hand or filled with random bytes. Key and value names are
 * matched without regard to case throughout. The last test uses the store in the settings folder,
 * whose place has to be set before its first use.
 */
#include "platform/paths.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

#include "qtprint.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <random>

using namespace kvp::platform;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    // The initialiser uses tmp, which must therefore stay declared first. The file itself does not
    // exist when a test begins.
    QString ini = tmp.filePath("registry.ini");
};

} // namespace

TEST_F(RegistryTest, ValuesSurviveAReopenWithTheirKinds) {
    // Values that a shortened decimal form would damage: 0.1 and 1/3 have no exact binary form,
    // and 5e-324 is the smallest positive double. The comparison after the reopen is exact.
    const double reals[] = {0.1, -1e300, 5e-324, 1.0 / 3.0, std::numeric_limits<double>::infinity()};
    const QByteArray blob = QByteArray::fromHex("00ff01fe0d0a3d5b5d");
    {
        Registry reg(ini);
        ASSERT_TRUE(reg.writeText("Software\\Kvp", "Lastproj", "/home/u/Projekt æøå"));
        // The text is full of characters with a meaning in such a file, with spaces at both ends
        // and a line break. "%41" must come back as these three characters and not as "A".
        ASSERT_TRUE(reg.writeText("Software\\Kvp", "Odd", " =[x]; %41 \r\n\t# "));
        ASSERT_TRUE(reg.writeInteger("Software\\Kvp\\mav", "Num", std::numeric_limits<qint32>::min()));
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(reg.writeReal("Software\\Kvp\\mav", QStringLiteral("r%1").arg(i), reals[i]));
        ASSERT_TRUE(reg.writeBinary("Software\\Kvp\\winstate\\mav", "geometry", blob));
        ASSERT_TRUE(reg.writeReal("Software\\Kvp\\mav", "nan", std::nan("")));
    }
    Registry reg(ini);
    EXPECT_EQ(reg.readText("software\\KVP", "LASTPROJ"), QStringLiteral("/home/u/Projekt æøå"));
    EXPECT_EQ(reg.readText("Software\\Kvp", "Odd"), QStringLiteral(" =[x]; %41 \r\n\t# "));
    EXPECT_EQ(reg.readInteger("Software\\Kvp\\mav", "Num"), std::numeric_limits<qint32>::min());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(reg.readReal("Software\\Kvp\\mav", QStringLiteral("r%1").arg(i)), reals[i]) << i;
    // NaN is not equal to itself, so it is kept out of the array above. A missing value becomes 0
    // here and fails the check.
    EXPECT_TRUE(std::isnan(reg.readReal("Software\\Kvp\\mav", "nan").value_or(0)));
    EXPECT_EQ(reg.readBinary("Software\\Kvp\\winstate\\mav", "Geometry"), blob);
}

TEST_F(RegistryTest, MissingOrOtherKindReadsFail) {
    Registry reg(ini);
    ASSERT_TRUE(reg.writeText("Software\\kvp", "Defproj", "12"));
    ASSERT_TRUE(reg.writeInteger("Software\\kvp", "Num", 12));
    // Kinds are not converted into each other: the text "12" is no integer, and the integer 12 is
    // no real.
    EXPECT_EQ(reg.readInteger("Software\\kvp", "Defproj"), std::nullopt);
    EXPECT_EQ(reg.readReal("Software\\kvp", "Num"), std::nullopt);
    EXPECT_EQ(reg.readText("Software\\kvp", "Num"), std::nullopt);
    EXPECT_EQ(reg.readBinary("Software\\kvp", "Num"), std::nullopt);
    EXPECT_EQ(reg.readText("Software\\kvp", "Lastproj"), std::nullopt);
    EXPECT_EQ(reg.readText("Software\\other", "Defproj"), std::nullopt);
    EXPECT_EQ(reg.valueKind("Software\\kvp", "num"), RegistryValueKind::Integer);
    // A write replaces the kind.
    ASSERT_TRUE(reg.writeText("Software\\kvp", "NUM", "tolv"));
    EXPECT_EQ(reg.readText("Software\\kvp", "Num"), QStringLiteral("tolv"));
    // Writing "NUM" replaced the value but kept the name as first spelled, and its place in the
    // order.
    EXPECT_EQ(reg.valueNames("Software\\kvp"), (QStringList{"Defproj", "Num"}));
}

TEST_F(RegistryTest, PathsAsValueNamesKeepOrderAndCase) {
    Registry reg(ini);
    // Value names may hold backslashes, "=", brackets or nothing at all. A backslash in a value
    // name does not split it into keys as it does in a key path, and the names must be listed in
    // the order written.
    const QStringList history = {"C:\\KVP6\\Data\\a.pkt", "/home/u/b.pkt", "x=y;[z]", "", " lead", "%20"};
    for (const QString& name : history)
        ASSERT_TRUE(reg.writeInteger("Software\\Kvp\\mav\\recentfiles", name, 1));
    EXPECT_EQ(Registry(ini).valueNames("software\\kvp\\MAV\\RecentFiles"), history);
    ASSERT_TRUE(reg.deleteValue("Software\\Kvp\\mav\\recentfiles", "/HOME/U/B.PKT"));
    // The value went with the line above in another spelling, and deleting what is gone reports
    // failure.
    EXPECT_FALSE(reg.deleteValue("Software\\Kvp\\mav\\recentfiles", "/home/u/b.pkt"));
    EXPECT_FALSE(Registry(ini).valueExists("Software\\Kvp\\mav\\recentfiles", "/home/u/b.pkt"));
    EXPECT_EQ(Registry(ini).valueNames("Software\\Kvp\\mav\\recentfiles").size(), history.size() - 1);
}

TEST_F(RegistryTest, KeysCreateListAndDeleteWithSubkeys) {
    Registry reg(ini);
    EXPECT_FALSE(reg.keyExists("Software\\Kvp"));
    ASSERT_TRUE(reg.createKey("Software\\Kvp\\editor\\print"));
    ASSERT_TRUE(reg.createKey("software\\kvp\\Mav"));
    ASSERT_TRUE(reg.writeText("Software\\Kvp\\openprj", "x", "y"));
    EXPECT_TRUE(reg.keyExists("SOFTWARE\\KVP\\EDITOR"));
    // Leading, doubled and trailing backslashes in a key path do not count.
    EXPECT_TRUE(reg.keyExists("\\Software\\Kvp\\\\editor\\"));
    QStringList subkeys = Registry(ini).subkeyNames("Software\\kvp");
    // Sorted because the order of subkeys is not part of what is checked here.
    subkeys.sort(Qt::CaseInsensitive);
    EXPECT_EQ(subkeys, (QStringList{"editor", "Mav", "openprj"}));
    // The empty path names the root of the tree, which can be listed but, as checked below, not
    // deleted.
    EXPECT_EQ(reg.subkeyNames(""), QStringList{"Software"});

    // The subkey "print" must go together with its parent.
    ASSERT_TRUE(reg.deleteKey("software\\KVP\\Editor"));
    EXPECT_FALSE(reg.keyExists("Software\\Kvp\\editor\\print"));
    EXPECT_FALSE(reg.deleteKey("Software\\Kvp\\editor"));
    EXPECT_FALSE(reg.deleteKey(""));
    EXPECT_TRUE(Registry(ini).keyExists("Software\\Kvp\\Mav"));
    // Deleting a key does not touch a sibling that shares its prefix.
    ASSERT_TRUE(reg.createKey("Software\\Kvp\\Mav2"));
    ASSERT_TRUE(reg.deleteKey("Software\\Kvp\\Mav"));
    EXPECT_TRUE(reg.keyExists("Software\\Kvp\\Mav2"));

    // The flag says whether a missing key is created: without it open gives nothing, with it a key
    // that can be written to.
    EXPECT_FALSE(RegistryKey::open("Software\\Kvp\\none", false, reg).has_value());
    auto key = RegistryKey::open("Software\\Kvp\\none", true, reg);
    ASSERT_TRUE(key.has_value());
    EXPECT_TRUE(key->writeText("Lastproj", "/p"));
    EXPECT_EQ(Registry(ini).readText("Software\\Kvp\\None", "lastproj"), QStringLiteral("/p"));
}

TEST_F(RegistryTest, ReadsSeeAnotherWritersChanges) {
    Registry a(ini), b(ini);
    ASSERT_TRUE(a.writeText("Software\\Kvp", "Lastproj", "first"));
    EXPECT_EQ(b.readText("Software\\Kvp", "Lastproj"), QStringLiteral("first"));
    // "first" and "other" have five letters each, so the file keeps its size and a reader that
    // compared sizes alone would miss the change.
    ASSERT_TRUE(a.writeText("Software\\Kvp", "Lastproj", "other")); // same size
    EXPECT_EQ(b.readText("Software\\Kvp", "Lastproj"), QStringLiteral("other"));
    // b writes a value of its own without losing a's.
    ASSERT_TRUE(b.writeInteger("Software\\Kvp", "Num", 3));
    // The write by b had to start from the file's present content; a copy b remembered from
    // earlier would have undone a's value.
    EXPECT_EQ(a.readText("Software\\Kvp", "Lastproj"), QStringLiteral("other"));
    EXPECT_EQ(a.readInteger("Software\\Kvp", "Num"), 3);
}

TEST_F(RegistryTest, HandEditedAndDamagedLinesAreKept) {
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Line endings are mixed on purpose. 99999999999 is beyond the 32-bit limit of 2147483647
        // and "***" is no binary data, so both values are read as plain text, prefix included.
        f.write("junk before any key\n; comment\n[Software\\Kvp\\mav]\r\nLastproj=/plain/text\r\n"
                "Num=int:99999999999\nBlob=bin:***\nnoequals\n[unterminated\nLost=1\n");
    }
    Registry reg(ini);
    EXPECT_EQ(reg.readText("Software\\Kvp\\mav", "Lastproj"), QStringLiteral("/plain/text"));
    EXPECT_EQ(reg.readInteger("Software\\Kvp\\mav", "Num"), std::nullopt);
    EXPECT_EQ(reg.readText("Software\\Kvp\\mav", "Num"), QStringLiteral("int:99999999999"));
    EXPECT_TRUE(reg.keyExists("Software\\Kvp")); // parents of a section exist
    // A write makes the store save the file again, which is when lines it could not interpret
    // might get lost.
    ASSERT_TRUE(reg.writeInteger("Software\\Kvp\\mav", "New", 1));
    EXPECT_EQ(Registry(ini).readText("Software\\Kvp\\mav", "Blob"), QStringLiteral("bin:***"));
    EXPECT_EQ(Registry(ini).readText("Software\\Kvp\\mav", "Num"), QStringLiteral("int:99999999999"));
}

TEST_F(RegistryTest, AWriteFailsWhileAnotherProcessHoldsTheLock) {
    Registry reg(ini);
    ASSERT_TRUE(reg.writeText("Software\\Kvp", "Lastproj", "kept"));
    // This second lock on the ".lock" file beside the store plays the part of another process.
    QLockFile other(ini + ".lock");
    ASSERT_TRUE(other.tryLock(0));
    // With a timeout of 0 the write gives up at once and does not wait for the lock.
    reg.setLockTimeout(0);
    EXPECT_FALSE(reg.writeText("Software\\Kvp", "Lastproj", "lost"));
    // Reading works while the lock is held by someone else.
    EXPECT_EQ(Registry(ini).readText("Software\\Kvp", "Lastproj"), QStringLiteral("kept"));
    other.unlock();
    EXPECT_TRUE(reg.writeText("Software\\Kvp", "Lastproj", "now"));
}

TEST_F(RegistryTest, AFailedWriteIsReportedAndLeavesTheFile) {
    // The path uses registry.ini as a folder. The next line makes it a plain file, so the store's
    // file can be neither created nor read.
    Registry bad(tmp.filePath("registry.ini/inside.ini"));
    QFile(tmp.filePath("registry.ini")).open(QIODevice::WriteOnly); // a file where a folder must be
    EXPECT_FALSE(bad.writeText("Software\\Kvp", "x", "y"));
    EXPECT_FALSE(bad.keyExists("Software\\Kvp"));
}

TEST_F(RegistryTest, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int kCount = 40;
    QProcess first, second;
    for (QProcess* p : {&first, &second})
        p->setProcessChannelMode(QProcess::ForwardedChannels);
    // Both children are started before either is waited for, so that their writes overlap. They
    // use different keys of one file: a write that ignored the other's latest save would drop some
    // of its 40 values.
    first.start(KVP_TEST_CHILD, {"regwrite", ini, "Software\\Kvp\\a", QString::number(kCount)});
    second.start(KVP_TEST_CHILD, {"regwrite", ini, "Software\\kvp\\B", QString::number(kCount)});
    ASSERT_TRUE(first.waitForFinished(-1));
    ASSERT_TRUE(second.waitForFinished(-1));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(second.exitCode(), 0);
    Registry reg(ini);
    EXPECT_EQ(reg.valueNames("Software\\Kvp\\A").size(), kCount);
    EXPECT_EQ(reg.valueNames("Software\\Kvp\\b").size(), kCount);
    // The values run from v0, so the last of the 40 is v39 and holds 39.
    EXPECT_EQ(reg.readInteger("Software\\Kvp\\b", QStringLiteral("v%1").arg(kCount - 1)), kCount - 1);
}

TEST_F(RegistryTest, AnyFileContentReadsAndTakesNewValues) {
    // The fixed seed repeats the same contents from run to run, so a failing round can be
    // reproduced.
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> byte(0, 255), pick(0, 9);
    const char alphabet[] = "[]=\\%:;#\n\r text:int:real:bin:";
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        // About six bytes in ten come from the characters the format itself uses, the rest from
        // the full range. The length grows from 0 to 398 bytes, so the first round is an empty
        // file. The "- 1" leaves out the string's closing zero.
        for (int i = 0; i < round * 2; ++i)
            bytes.append(pick(rng) < 6 ? alphabet[byte(rng) % (sizeof alphabet - 1)] : static_cast<char>(byte(rng)));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        Registry reg(ini);
        // The result is not looked at; the call only has to return, whatever the file holds.
        reg.subkeyNames("");
        ASSERT_TRUE(reg.writeInteger("Software\\Kvp", "Num", round));
        const QStringList before = Registry(ini).valueNames("Software\\Kvp");
        EXPECT_EQ(Registry(ini).readInteger("Software\\Kvp", "Num"), round);
        // A rewrite of a rewritten file changes nothing more.
        ASSERT_TRUE(reg.writeInteger("Software\\Kvp", "Num", round));
        // The random content may have brought names of its own under this key, so the list is
        // compared with the one before and not with a fixed one.
        EXPECT_EQ(Registry(ini).valueNames("Software\\Kvp"), before);
    }
}

TEST(UserRegistry, LivesInTheConfigFolder) {
    // The user's store is fixed at its first use; nothing in this program used it before.
    QTemporaryDir config;
    qputenv("KVP_CONFIG_DIR", QFile::encodeName(config.path()));
    Registry& reg = Registry::user();
    EXPECT_EQ(reg.filePath(), configFolder() + "/registry.ini");
    ASSERT_TRUE(reg.writeText("Software\\kvp", "Lastproj", "/p"));
    // A separate object on the expected path shows that the value went to that file.
    EXPECT_EQ(Registry(configFolder() + "/registry.ini").readText("Software\\Kvp", "LastProj"), QStringLiteral("/p"));
}
