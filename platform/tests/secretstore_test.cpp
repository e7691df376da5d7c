/*
 * Checks that a store turns text into sealed values marked "enc1:" and gives the text back only
 * while both the value and the key file are sound. Each test works in its own temporary folder and
 * lets the first protect() call create the key there. The tests then change one thing at a time,
 * such as the key, a byte of the value, or the key file's mode or owner, and expect refusal:
 * nullopt from protect(), ok false from unprotect().
 */
#include "platform/secretstore.h"

#include <gtest/gtest.h>

#include "qtprint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace kvp::platform;

namespace {

// Uses lstat so that a link reports its own mode, not its target's. A missing file gives 0, which
// no comparison with 0600 accepts.
mode_t modeOf(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

} // namespace

TEST(SecretStore, ProtectedValuesRoundTripAndFitTheServiceLists) {
    QTemporaryDir tmp;
    SecretStore store(tmp.filePath("cfg/secret.key"));
    const QString secrets[] = {"hemmeligt", QStringLiteral("pass;word æøå €"), " ", QString(1000, u'x')};
    for (const QString& plain : secrets) {
        const auto stored = store.protect(plain);
        ASSERT_TRUE(stored.has_value());
        EXPECT_TRUE(stored->startsWith("enc1:"));
        EXPECT_FALSE(stored->contains(u';'));
        EXPECT_FALSE(stored->contains(plain));
        const UnprotectResult back = store.unprotect(*stored);
        EXPECT_TRUE(back.ok);
        EXPECT_EQ(back.plain, plain);
    }
    EXPECT_NE(store.protect("same"), store.protect("same")) << "a fresh nonce each time";
    // Empty text comes back as an empty string without the prefix. A nullopt, which means failure,
    // would not compare equal here.
    EXPECT_EQ(store.protect(""), QString());
    EXPECT_EQ(modeOf(store.keyFile()) & 07777, 0600u);
    // The key survives: a second store on the same file reads what the first wrote.
    EXPECT_EQ(SecretStore(store.keyFile()).unprotect(*store.protect("x")).plain, "x");
}

TEST(SecretStore, PlainOldValuesStandAndBadOnesFail) {
    QTemporaryDir tmp;
    SecretStore store(tmp.filePath("secret.key"));
    SecretStore other(tmp.filePath("other.key"));
    const QString sealed = *store.protect("hemmeligt");

    // The upper-case "ENC1:" shows that the prefix is matched by case, so such text passes through
    // unchanged as an old plain value.
    for (const QString& old : {QString("gammelt kodeord"), QString(), QString("ENC1:not ours")}) {
        const UnprotectResult r = store.unprotect(old);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.plain, old);
    }
    // Another key, damage to any byte of nonce, tag or ciphertext, or a broken form: refused.
    const auto expectRefused = [](const SecretStore& by, const QString& value) {
        const UnprotectResult r = by.unprotect(value);
        EXPECT_FALSE(r.ok) << value.toStdString();
        EXPECT_TRUE(r.plain.isEmpty()) << value.toStdString();
    };
    expectRefused(other, sealed);
    // Five is the length of "enc1:"; the rest is Base64 of the sealed bytes.
    const QByteArray raw = QByteArray::fromBase64(sealed.mid(5).toLatin1());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        QByteArray damaged = raw;
        damaged[i] = static_cast<char>(damaged[i] ^ 0x01);
        expectRefused(store, "enc1:" + QString::fromLatin1(damaged.toBase64()));
    }
    // In turn: nothing after the prefix, characters outside Base64, 16 characters that decode to
    // only 12 bytes, and a real value short of its last byte.
    for (const QString& value : {QString("enc1:"), QString("enc1:***"), "enc1:" + QString("AAAA").repeated(4),
                                 "enc1:" + QString::fromLatin1(raw.left(raw.size() - 1).toBase64())})
        expectRefused(store, value);
}

TEST(SecretStore, RefusesAKeyFileOthersCanReadOrThatIsALink) {
    QTemporaryDir tmp;
    const QString keyPath = tmp.filePath("secret.key");
    SecretStore store(keyPath);
    const QString sealed = *store.protect("hemmeligt");

    ASSERT_EQ(::chmod(QFile::encodeName(keyPath).constData(), 0644), 0);
    EXPECT_EQ(store.protect("x"), std::nullopt);
    EXPECT_FALSE(store.unprotect(sealed).ok);
    // With the mode restored the same store object accepts the key again, so a refusal does not
    // stick.
    ASSERT_EQ(::chmod(QFile::encodeName(keyPath).constData(), 0600), 0);
    EXPECT_TRUE(store.unprotect(sealed).ok);

    SecretStore linked(tmp.filePath("link.key"));
    ASSERT_TRUE(QFile::link(keyPath, linked.keyFile()));
    EXPECT_FALSE(linked.unprotect(sealed).ok);
    EXPECT_EQ(linked.protect("x"), std::nullopt);

    // Giving a file to another user normally needs root, so other users skip this part. The mode
    // is still 0600, which leaves the owner as the only ground for refusal.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(keyPath).constData(), 65534, 65534), 0);
        EXPECT_FALSE(store.unprotect(sealed).ok);
        EXPECT_EQ(store.protect("x"), std::nullopt);
    }
    // A refused key file is never replaced by a new key.
    EXPECT_TRUE(QFile::exists(keyPath));
}
