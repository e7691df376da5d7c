#include "platform/secretstore.h"

#include "platform/paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvp::platform {

namespace {

constexpr char kPrefix[] = "enc1:";

// Wipes the key when it goes out of scope.
struct Key {
    std::array<unsigned char, crypto_secretbox_KEYBYTES> bytes{};
    ~Key() { sodium_memzero(bytes.data(), bytes.size()); }
};

bool readExact(int fd, unsigned char* buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    unsigned char extra;
    return ::read(fd, &extra, 1) == 0; // exactly the key, nothing after it
}

bool writeAll(int fd, const unsigned char* buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

enum class Load { Ok, Missing, Refused };

Load loadKey(const QByteArray& path, Key& key) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT ? Load::Missing : Load::Refused;
    struct stat st;
    const bool sound = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                       (st.st_mode & 077) == 0 && readExact(fd, key.bytes.data(), key.bytes.size());
    ::close(fd);
    return sound ? Load::Ok : Load::Refused;
}

// Makes a new key file. It is written under a temporary name and linked into place, so a
// second process never sees half a key; when another process won the race, its key is used.
bool createKey(const QByteArray& path, Key& key) {
    const QString folder = QFileInfo(QFile::decodeName(path)).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    crypto_secretbox_keygen(key.bytes.data());
    QByteArray temp = path + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC); // mode 0600
    if (fd < 0)
        return false;
    const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, key.bytes.data(), key.bytes.size()) &&
                         ::fsync(fd) == 0;
    ::close(fd);
    const bool linked = written && ::link(temp.constData(), path.constData()) == 0;
    const int linkError = errno;
    ::unlink(temp.constData());
    if (linked)
        return true;
    return written && linkError == EEXIST && loadKey(path, key) == Load::Ok;
}

bool obtainKey(const QString& keyFile, bool create, Key& key) {
    if (keyFile.isEmpty() || sodium_init() < 0)
        return false;
    const QByteArray path = QFile::encodeName(keyFile);
    switch (loadKey(path, key)) {
    case Load::Ok:
        return true;
    case Load::Missing:
        return create && createKey(path, key);
    case Load::Refused:
        return false;
    }
    return false;
}

} // namespace

SecretStore::SecretStore(QString keyFile) : m_keyFile(std::move(keyFile)) {}

SecretStore& SecretStore::user() {
    static SecretStore store(configFolder().isEmpty() ? QString()
                                                      : configFolder() + QStringLiteral("/secret.key"));
    return store;
}

bool SecretStore::isProtected(const QString& stored) {
    return stored.startsWith(QLatin1String(kPrefix));
}

std::optional<QString> SecretStore::protect(const QString& plain) const {
    if (plain.isEmpty())
        return QString();
    Key key;
    if (!obtainKey(m_keyFile, true, key))
        return std::nullopt;
    const QByteArray message = plain.toUtf8();
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.constData()),
                          static_cast<unsigned long long>(message.size()), nonce, key.bytes.data());
    return QLatin1String(kPrefix) + QString::fromLatin1(sealed.toBase64());
}

UnprotectResult SecretStore::unprotect(const QString& stored) const {
    if (!isProtected(stored))
        return {stored, true};
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(int(sizeof kPrefix) - 1).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    constexpr qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    Key key;
    if (!decoded || decoded.decoded.size() < overhead || !obtainKey(m_keyFile, false, key))
        return {};
    const auto* nonce = reinterpret_cast<const unsigned char*>(decoded.decoded.constData());
    QByteArray message(decoded.decoded.size() - overhead, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(decoded.decoded.size() - crypto_secretbox_NONCEBYTES),
                                   nonce, key.bytes.data()) != 0)
        return {};
    UnprotectResult result{QString::fromUtf8(message), true};
    sodium_memzero(message.data(), static_cast<size_t>(message.size()));
    return result;
}

std::optional<QString> protectSecret(const QString& plain) {
    return SecretStore::user().protect(plain);
}

UnprotectResult unprotectSecret(const QString& stored) {
    return SecretStore::user().unprotect(stored);
}

} // namespace kvp::platform
